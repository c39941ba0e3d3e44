/*
 * Sets the stay-on-top flag on a window and hangs an event filter on it that raises and activates
 * it at each show.
 */
#include "plugin-server/ui/front_window.h"

#include <QEvent>
#include <QWidget>

namespace wf {

namespace {

class FrontOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->raise();
            window->activateWindow();
        }
        // The window still has to handle its own show event.
        return false;
    }
};

constexpr char FrontFilterName[] = "wf-keep-in-front";

} // namespace

void KeepInFront(QWidget& window) {
    if (!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The named child marks a window already treated, so a second filter is never added.
    if (window.findChild<QObject*>(QLatin1String(FrontFilterName), Qt::FindDirectChildrenOnly)) return;
    auto* filter = new FrontOnShow(&window);
    filter->setObjectName(QLatin1String(FrontFilterName));
    window.installEventFilter(filter);
}

} // namespace wf
