// A word pasted into the dictionary window's search edit comes without the blanks around it, and the
// clipboard keeps the trimmed word: by key and by the edit's own menu.

#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace wf::search_paste_test {

using namespace Qt::StringLiterals;

// Pastes through the real application clipboard into the search edit of the dictionary window,
// once by key presses and once by the edit's context menu, and after each paste checks the edit.
// What is left on the clipboard is checked as well, since the trimming must reach both. The tests
// rely on the state SetUp leaves: window shown, English-German chosen, focus in an empty search
// edit.
class SearchPasteTest : public testing::DictionaryWindowTest {
protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a window that may not be there.
        if (HasFailure()) return;
        show();
        window->SelectLanguagePair(EnglishGerman);
        settle();
        edtSzukajZew()->setFocus();
        edtSzukajZew()->clear();
        settle();
    }
};

TEST_F(SearchPasteTest, PastedWordLosesItsBlanksByEveryKey) {
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {{Qt::Key_V, Qt::ControlModifier},
                                                                   {Qt::Key_Insert, Qt::ShiftModifier}};
    const QStringList offered = {u"  house \n"_s, u"\thouse"_s, u"house"_s};
    for (const auto& [key, modifiers] : keys) {
        for (const QString& text : offered) {
            // Each round expects the same "house", so the word of the round before must go first;
            // otherwise a paste that did nothing would still pass.
            edtSzukajZew()->clear();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edtSzukajZew(), key, modifiers);
            settle();
            EXPECT_EQ(searchText(), u"house"_s) << text.toStdString();
            EXPECT_EQ(QApplication::clipboard()->text(), u"house"_s) << text.toStdString();
        }
    }
    // Blanks inside a phrase stay.
    edtSzukajZew()->clear();
    QApplication::clipboard()->setText(u" green house "_s);
    QTest::keyClick(edtSzukajZew(), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(searchText(), u"green house"_s);
}

TEST_F(SearchPasteTest, TheEditsMenuPastesTrimmedToo) {
    QApplication::clipboard()->setText(u"  garden  "_s);
    // The signal is emitted by hand in place of a right click. The handler has to open the menu
    // without blocking: with exec() the emit would not return until the menu was closed.
    emit edtSzukajZew()->customContextMenuRequested(QPoint(4, 4));
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* item : menu->actions())
        if (item->shortcut() == QKeySequence::Paste || item->text().startsWith(u"&Paste"_s)) paste = item;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    settle();
    EXPECT_EQ(searchText(), u"garden"_s);
    EXPECT_EQ(QApplication::clipboard()->text(), u"garden"_s);
}

} // namespace wf::search_paste_test
