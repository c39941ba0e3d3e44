/*
 * Adapts Qt's tray icon to the small icon interface and decides which implementation a caller
 * gets. The installed maker is looked up at each MakeNotificationIcon call, so setting one affects
 * icons made afterwards, not those already handed out.
 */
#include "translator/dictionary-window/notification_icon.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace wf {

namespace {

class SystemNotificationIcon : public NotificationIconInterface {
public:
    SystemNotificationIcon() {
        // Other activation reasons, such as a single click, are dropped here.
        connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick) emit doubleClicked();
        });
    }

    bool IsAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    void Show(const QIcon& icon, const QString& tip) override {
        m_icon.setIcon(icon);
        m_icon.setToolTip(tip);
        m_icon.show();
    }

    void Hide() override { m_icon.hide(); }
    bool IsShown() const override { return m_icon.isVisible(); }
    void SetMenu(QMenu* menu) override { m_icon.setContextMenu(menu); }

private:
    QSystemTrayIcon m_icon;
};

// A function-local static exists from its first use, so a maker can be installed even during
// static initialization. The reference lets the setter and the factory share one object.
NotificationIconMaker& installedMaker() {
    static NotificationIconMaker maker;
    return maker;
}

} // namespace

std::unique_ptr<NotificationIconInterface> MakeSystemNotificationIcon() {
    return std::make_unique<SystemNotificationIcon>();
}

void SetNotificationIconMaker(NotificationIconMaker maker) {
    installedMaker() = std::move(maker);
}

std::unique_ptr<NotificationIconInterface> MakeNotificationIcon() {
    return installedMaker() ? installedMaker()() : MakeSystemNotificationIcon();
}

} // namespace wf
