#pragma once

// The icon of the dictionary program in the desktop's notification area: shown while the window is hidden
// there, with a menu (open, exit) and the double click that brings the window back. The window talks to it
// through this small interface, so that its tests can put a fake in its place.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIcon;
class QMenu;

namespace wf {

class NotificationIconInterface : public QObject {
    Q_OBJECT
public:
    virtual ~NotificationIconInterface() = default;

    // The desktop has a notification area (without one, hiding there would lose the window).
    virtual bool IsAvailable() const = 0;
    // Puts the icon with its tip into the area (again, with a new icon and tip, when it is there).
    virtual void Show(const QIcon& icon, const QString& tip) = 0;
    // Takes the icon away.
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The menu a right click opens (not owned).
    virtual void SetMenu(QMenu* menu) = 0;

signals:
    // A double click on the icon.
    void doubleClicked();
};

// The desktop's notification area (QSystemTrayIcon).
std::unique_ptr<NotificationIconInterface> MakeSystemNotificationIcon();

// The icon a window makes: the desktop's, or what an installed maker gives (tests install a fake before
// the window is made; null puts the desktop's back).
using NotificationIconMaker = std::function<std::unique_ptr<NotificationIconInterface>()>;
void SetNotificationIconMaker(NotificationIconMaker maker);
std::unique_ptr<NotificationIconInterface> MakeNotificationIcon();

} // namespace wf
