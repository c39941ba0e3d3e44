// Every caption the translator's windows show under the German interface is German: one that is the
// English text of the interface text table (and no German text of it) is a caption the window did not
// renew when the language changed, or a text the table lacks in German.

#include "foundation/language/language_table.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "program-ui/trans_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace german_captions {

QString normalized(QString text) {
    text.remove(u'&');
    return text.trimmed();
}

// The English and the German texts of the table, as captions show them.
struct TextTable {
    QSet<QString> English;
    QSet<QString> German;
};

const TextTable& textTable() {
    static const TextTable table = [] {
        TextTable t;
        for (int id = 1; id <= GuiTextMaxId; ++id) {
            const QString english = normalized(GetGuiText(LanguageEnglish, static_cast<TGuiText>(id)));
            const QString german = normalized(GetGuiText(LanguageGerman, static_cast<TGuiText>(id)));
            if (!english.isEmpty()) t.English.insert(english);
            if (!german.isEmpty()) t.German.insert(german);
        }
        return t;
    }();
    return table;
}

QString describe(const QObject* object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty()) name += u' ' + object->objectName();
    for (const QObject* up = object->parent(); up; up = up->parent()) {
        if (const auto* widget = qobject_cast<const QWidget*>(up); widget && widget->isWindow()) {
            name += u" in "_s + QString::fromLatin1(widget->metaObject()->className());
            break;
        }
    }
    return name;
}

// The captions of the object: texts, titles, hints and the items of lists and boxes.
QStringList captionsOf(QObject* object) {
    QStringList texts;
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (action->isSeparator()) return texts;
        texts << action->text() << action->toolTip();
        return texts;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return texts;
    if (widget->isWindow()) texts << widget->windowTitle();
    texts << widget->toolTip();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) texts << box->title();
    if (auto* menu = qobject_cast<QMenu*>(widget)) texts << menu->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->placeholderText();
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i) << bar->tabToolTip(i);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}

// Every English-only caption of every window there is, with where it was found.
std::map<QString, QString> englishCaptions() {
    QSet<QObject*> objects;
    for (QWidget* widget : QApplication::allWidgets()) {
        objects.insert(widget);
        for (QAction* action : widget->actions())
            objects.insert(action);
        for (QAction* action : widget->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            objects.insert(action);
    }
    const TextTable& table = textTable();
    std::map<QString, QString> found;
    for (QObject* object : std::as_const(objects)) {
        for (const QString& caption : captionsOf(object)) {
            const QString text = normalized(caption);
            if (text.isEmpty() || !table.English.contains(text) || table.German.contains(text)) continue;
            found.emplace(text, describe(object));
        }
    }
    return found;
}

TEST_F(TranslatorWindowTest, EveryCaptionOfEveryWindowIsGermanInTheGermanInterface) {
    CreateProgramForms();
    TfrmMain& main = window();
    main.NewTab();
    TransSettings->SetGuiLanguage(LanguageGerman);
    // The shared file dialogs follow the program's one settings object; an earlier case may have made
    // them for another, which their next use corrects.
    TransDialogs();
    QApplication::processEvents();
    const std::map<QString, QString> english = englishCaptions();
    for (const auto& [text, where] : english)
        ADD_FAILURE() << "English caption \"" << text.toStdString() << "\" (" << where.toStdString() << ")";
    // Back in English, no German one stays behind.
    TransSettings->SetGuiLanguage(LanguageEnglish);
    QApplication::processEvents();
    const QString import = normalized(GetGuiText(LanguageEnglish, TGuiText::ImportFromClipboard));
    bool seen = false;
    for (QAction* action : main.findChildren<QAction*>())
        if (normalized(action->text()) == import) seen = true;
    EXPECT_TRUE(seen);
}

// The menu paths ("Options > Direction of translation") the main window's help page names.
QList<QStringList> helpMenuPaths(const QString& book) {
    QFile file(QStringLiteral(WRENFIELD_TEST_DATA "/../../../data/help/%1/main_window.html").arg(book));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString page = QString::fromUtf8(file.readAll());
    QList<QStringList> paths;
    static const QRegularExpression path(u"<b>([^<]+?) &gt; ([^<]+?)</b>"_s);
    for (auto it = path.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        paths.append({match.captured(1), match.captured(2)});
    }
    return paths;
}

TEST_F(TranslatorWindowTest, TheHelpNamesMenusTheWindowHas) {
    TfrmMain& main = window();
    for (const auto& [language, book] : {std::pair{LanguageEnglish, u"trans_en"_s}, {LanguageGerman, u"trans_de"_s}}) {
        TransSettings->SetGuiLanguage(language);
        const QList<QStringList> paths = helpMenuPaths(book);
        EXPECT_FALSE(paths.isEmpty()) << book.toStdString();
        for (const QStringList& path : paths) {
            bool found = false;
            for (QAction* top : main.menuBar()->actions()) {
                if (!top->menu() || normalized(top->text()) != path[0]) continue;
                for (QAction* item : top->menu()->actions())
                    if (normalized(item->text()) == path[1]) found = true;
            }
            EXPECT_TRUE(found) << book.toStdString() << ": " << path.join(u" > "_s).toStdString();
        }
    }
    TransSettings->SetGuiLanguage(LanguageEnglish);
}

} // namespace german_captions
} // namespace wf::testing
