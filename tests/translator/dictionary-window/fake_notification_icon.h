#pragma once

// A notification icon for the tests: whether the desktop has the area is set by the test, and what the
// window asked of the icon is kept. Installed as the maker of every icon while an InstalledFakeIcon lives.

#include "translator/dictionary-window/notification_icon.h"

#include <QIcon>
#include <QMenu>

namespace wf::testing {

class FakeNotificationIcon : public NotificationIconInterface {
public:
    bool IsAvailable() const override { return Available; }
    void Show(const QIcon&, const QString& tip) override {
        Shown = true;
        Tip = tip;
        ++ShowCount;
    }
    void Hide() override { Shown = false; }
    bool IsShown() const override { return Shown; }
    void SetMenu(QMenu* menu) override { Menu = menu; }
    // What the desktop does on a double click.
    void DoubleClick() { emit doubleClicked(); }

    bool Available = true;
    bool Shown = false;
    int ShowCount = 0;
    QString Tip;
    QMenu* Menu = nullptr;
};

// Makes fakes (available or not) for the windows made while it lives; the last one made is kept.
class InstalledFakeIcon {
public:
    explicit InstalledFakeIcon(bool available = true) {
        SetNotificationIconMaker([this, available] {
            auto icon = std::make_unique<FakeNotificationIcon>();
            icon->Available = available;
            Last = icon.get();
            return std::unique_ptr<NotificationIconInterface>(std::move(icon));
        });
    }
    ~InstalledFakeIcon() { SetNotificationIconMaker(nullptr); }
    InstalledFakeIcon(const InstalledFakeIcon&) = delete;
    InstalledFakeIcon& operator=(const InstalledFakeIcon&) = delete;

    FakeNotificationIcon* Last = nullptr;
};

} // namespace wf::testing
