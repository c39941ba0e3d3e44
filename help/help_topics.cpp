/*
 * Works out which help context explains a widget and opens the matching page. Both opening
 * routines prefer the built-in viewer and hand the file to the desktop when the viewer is
 * unavailable, declines or is not meant for the request. F1 is caught by an event filter on the
 * application object, and menu items for help files are rebuilt whenever their menu opens. The
 * global settings may be null, which means no help file and no items.
 */
#include "help/help_topics.h"

#include "foundation/settings/trans_settings.h"
#include "help/help_viewer.h"
#include "platform/desktop_services.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace wf {

int HelpContextOf(const QWidget* widget) {
    int context = HelpContextOfWidget(widget);
    // A window is where the walk ends: a dialog's owner explains another window.
    while (widget && context == 0 && !widget->isWindow() && widget->parentWidget()) {
        widget = widget->parentWidget();
        context = HelpContextOfWidget(widget);
    }
    // A negative context also ends the walk and, like a missing one, becomes 1.
    return context <= 0 ? 1 : context;
}

namespace {

// Three states: empty means the automatic answer, while true or false overrides it.
std::optional<bool>& forcedAvailability() {
    static std::optional<bool> forced;
    return forced;
}

} // namespace

bool HelpViewerAvailable() {
    if (forcedAvailability()) return *forcedAvailability();
    // The cast gives null both before an application object exists and for one without widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void SetHelpViewerAvailable(bool available) {
    forcedAvailability() = available;
}

void ResetHelpViewerAvailable() {
    forcedAvailability().reset();
}

void ShowHelpTopic(const QString& file, int context, bool fromActiveControl) {
    if (fromActiveControl) {
        QWidget* start = QApplication::focusWidget();
        if (!start) start = QApplication::activeWindow();
        // With neither a focused widget nor an active window, the caller's context stays in force.
        if (start) context = HelpContextOf(start);
    }
    if (context <= 0) context = 1;
    if (file.isEmpty()) return; // a program without a help book
    // The tests run from left to right, so the viewer is not requested when it is unavailable. If
    // ShowTopic returns false, the desktop opens the file.
    if (context >= 1000 && HelpViewerAvailable() && HelpViewer().ShowTopic(file, context)) return;
    InstalledShellLauncher().OpenUrl(QUrl::fromLocalFile(file));
}

void ShowProgramHelp() {
    // The 0 matters only when no widget can be asked; it then becomes 1.
    ShowHelpTopic(TransSettings ? TransSettings->HelpFile : QString(), 0, true);
}

// ---- F1 ----

namespace {

class THelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt also sends key events to window objects that are not widgets. Skipping those keeps
        // one key press from being handled twice and makes the cast to QWidget below valid.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift+F1 and other combinations pass through, and holding the key down opens help
            // once.
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
                // In the viewer itself F1 goes to the book's contents.
                if (auto* viewer = qobject_cast<THelpViewer*>(static_cast<QWidget*>(watched)->window()))
                    viewer->ContentsAction()->trigger();
                else
                    ShowProgramHelp();
                // Consumes the key, so it does not travel on to the parent widgets.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InstallHelpKey() {
    static QPointer<QObject> installed; // gone with the application it was installed on
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed) return;
    // The application owns the filter. When it goes, the pointer clears itself and a later
    // application can install a new one.
    installed = new THelpKeyFilter(app);
    app->installEventFilter(installed);
}

// ---- the help files of the Help menu ----

void OpenHelpFile(const TPlikPomocyItem& item) {
    // The ending alone decides. Unlike ShowHelpTopic, a book opened here goes to the viewer even
    // with a context below 1000.
    const bool book = item.FileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
                      item.FileName.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
    if (book && HelpViewerAvailable() && HelpViewer().ShowTopic(item.FileName, item.HelpData)) return;
    InstalledShellLauncher().OpenUrl(QUrl::fromLocalFile(item.FileName));
}

namespace {

constexpr const char* kHelpFileItem = "helpFileItem";
constexpr const char* kHelpFilesAdded = "helpFilesAdded";

void renewHelpFileItems(QMenu* menu, int position, const TPlikiPomocy* files) {
    // actions() returns a copy of the list, so deleting entries inside the loop does not disturb
    // it.
    for (QAction* action : menu->actions())
        if (action->property(kHelpFileItem).toBool()) {
            menu->removeAction(action);
            delete action;
        }
    if (!files) return;
    // The position counts the menu's other items, taken after the old file items are gone, so it
    // means the same place at each renewal. In a menu A, B, position 1 inserts before B; a
    // position out of range gives null, which appends.
    const QList<QAction*> rest = menu->actions();
    QAction* before = position >= 0 && position < rest.size() ? rest[position] : nullptr;
    for (const TPlikPomocyItem& file : files->Items) {
        auto* action = new QAction(file.Caption.isEmpty() ? file.FileName : file.Caption, menu);
        action->setProperty(kHelpFileItem, true);
        // The item is captured by value, so the action does not depend on the list staying alive.
        QObject::connect(action, &QAction::triggered, menu, [file] { OpenHelpFile(file); });
        menu->insertAction(before, action);
    }
}

} // namespace

void AddHelpFilesToMenu(QMenu* menu, int position, std::function<const TPlikiPomocy*()> files) {
    // The mark stays on the menu: a second call does nothing, even with another position or
    // function.
    if (!menu || menu->property(kHelpFilesAdded).toBool()) return;
    menu->setProperty(kHelpFilesAdded, true);
    // Captured by value, because the connection outlives this call.
    const auto renew = [menu, position, files] { renewHelpFileItems(menu, position, files ? files() : nullptr); };
    renew();
    QObject::connect(menu, &QMenu::aboutToShow, menu, renew);
}

void AddHelpFilesToMenu(QMenu* menu, int position) {
    AddHelpFilesToMenu(menu, position, []() -> const TPlikiPomocy* {
        // Evaluated at each renewal, so settings created or replaced later are picked up.
        return TransSettings ? &TransSettings->HelpFiles : nullptr;
    });
}

} // namespace wf
