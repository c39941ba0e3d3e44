#include "key_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace wf::shots {

QChar AcceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

namespace {

// One place the keyboard reaches by letters: a menu, a menu bar or a window's controls.
class TLetterScope {
public:
    explicit TLetterScope(QString name) : name_(std::move(name)) {}

    void add(const QString& caption) {
        const QString shown = caption.section(u'\t', 0, 0);
        if (shown.trimmed().isEmpty()) return;
        const QChar letter = AcceleratorOf(shown);
        if (!letter.isNull()) byLetter_[letter] << shown;
    }

    void report(QStringList& faults) const {
        for (auto it = byLetter_.begin(); it != byLetter_.end(); ++it)
            if (it.value().size() > 1)
                faults << QStringLiteral("%1: letter %2 %3 times: %4")
                              .arg(name_, QString(it.key()), QString::number(it.value().size()),
                                   it.value().join(QStringLiteral(", ")));
    }

private:
    QString name_;
    QMap<QChar, QStringList> byLetter_;
};

QString plain(QString caption) {
    caption.remove(u'&');
    return caption.section(u'\t', 0, 0);
}

void checkMenu(const QString& name, const QList<QAction*>& actions, QStringList& faults) {
    TLetterScope scope(name);
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
            scope.add(action->text());
    scope.report(faults);
}

} // namespace

QStringList KeyboardFaults(QWidget& window) {
    QStringList faults;
    // Menus: the window's own and the popups it holds, open or not, and those open on the screen.
    QList<QMenu*> menus = window.findChildren<QMenu*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible() && !menus.contains(menu))
            menus << menu;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->isVisible()) checkMenu(QStringLiteral("menu bar"), bar->actions(), faults);
    for (QMenu* menu : menus) {
        const QString title = plain(menu->title());
        checkMenu(QStringLiteral("menu %1").arg(title.isEmpty() ? menu->objectName() : title),
                  menu->actions(), faults);
    }
    // The window's controls that show a caption: buttons, captioned boxes and the labels of fields.
    // Only those on screen count: the pages of a tab or stack not shown take no keys.
    TLetterScope controls(QStringLiteral("window %1").arg(window.windowTitle()));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* tool = qobject_cast<QToolButton*>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            controls.add(button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget); box && box->isCheckable()) {
            controls.add(box->title());
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            controls.add(label->text());
        }
    }
    controls.report(faults);
    return faults;
}

} // namespace wf::shots
