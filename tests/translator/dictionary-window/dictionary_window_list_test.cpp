// The word list of the dictionary window where the product shows it (a record without feature 6): the
// rows on view, keys, wheel, scroll bar, letters and the refresh.

#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/language/language_table.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

class WordListOnScreenTest : public DictionaryWindowListTest {
protected:
    void SetUp() override {
        DictionaryWindowListTest::SetUp();
        if (HasFailure()) return;
        // Fewer rows on view than entries, so the list scrolls.
        window->resize(500, 300);
        show();
        window->SelectLanguagePair(EnglishGerman);
        settle();
    }

    // The rows on view (large change of the scroll bar) as the list now counts them.
    int visible() const { return window->WordListModel()->VisibleRows(); }

    int scroll() const { return window->WordListModel()->ScrollPosition(); }
    int maximum() const { return window->WordListModel()->Maximum(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(lsbSlownik(), Qt::Key(k), modifiers);
        settle();
    }
    void wheel(int delta) {
        const QPoint at = lsbSlownik()->viewport()->rect().center();
        QWheelEvent event(at, lsbSlownik()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(lsbSlownik()->viewport(), &event);
        settle();
    }
};

TEST_F(WordListOnScreenTest, TheListAndItsCommandsAreShown) {
    EXPECT_TRUE(lsbSlownik()->isVisible());
    EXPECT_TRUE(scbSlownik()->isVisible());
    EXPECT_TRUE(actPokazListeHasel()->isVisible());
    EXPECT_TRUE(actLitery()->isVisible());
    ASSERT_GT(visible(), 2);
    EXPECT_LT(visible(), window->WordListModel()->Total()) << "the fixture is longer than the view";
    EXPECT_EQ(window->WordListModel()->RowCount(), visible());
    EXPECT_EQ(window->WordListModel()->Total(), 45) << "43 main entries and 2 user entries";
    EXPECT_EQ(maximum(), 45 - visible());
    EXPECT_EQ(scbSlownik()->maximum(), maximum());
    EXPECT_EQ(rows().value(0), u"apple"_s);
    // The word-list command hides and shows it.
    actPokazListeHasel()->trigger();
    EXPECT_FALSE(lsbSlownik()->isVisible());
    EXPECT_FALSE(TransSettings->DictWordlist);
    actPokazListeHasel()->trigger();
    EXPECT_TRUE(lsbSlownik()->isVisible());
}

TEST_F(WordListOnScreenTest, KeysMoveTheViewAndShowTheRowReached) {
    // Down inside the view moves the selection.
    key(Qt::Key_Down);
    EXPECT_EQ(window->SelectedRow(), 0) << "no row was selected: the first";
    key(Qt::Key_Down);
    EXPECT_EQ(window->SelectedRow(), 1);
    EXPECT_EQ(articleHeadword(), u"bald"_s);
    // End, then Down at the last row scrolls by one.
    key(Qt::Key_End);
    EXPECT_EQ(window->SelectedRow(), visible() - 1);
    key(Qt::Key_Down);
    EXPECT_EQ(scroll(), 1);
    EXPECT_EQ(window->SelectedRow(), visible() - 1);
    EXPECT_EQ(articleHeadword(), window->WordListModel()->Headword(visible() - 1));
    // Page Down keeps the row and moves the view a page.
    key(Qt::Key_PageDown);
    EXPECT_EQ(scroll(), std::min(1 + visible(), maximum()));
    // Ctrl+End: the last entry.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(scroll(), maximum());
    EXPECT_EQ(selectedRowText(), u"write"_s);
    EXPECT_EQ(articleHeadword(), u"write"_s);
    // Page Down on the last row at the end is not the list's rule: nothing changes.
    EXPECT_FALSE(window->WordListKeyDown(Qt::Key_PageDown, Qt::NoModifier));
    EXPECT_EQ(scroll(), maximum());
    EXPECT_EQ(selectedRowText(), u"write"_s);
    // Ctrl+Home: back to the top.
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(scroll(), 0);
    EXPECT_EQ(window->SelectedRow(), 0);
    EXPECT_EQ(articleHeadword(), u"apple"_s);
    // Up at the top is not the list's rule either.
    EXPECT_FALSE(window->WordListKeyDown(Qt::Key_Up, Qt::NoModifier));
}

TEST_F(WordListOnScreenTest, KeyRepeatsShowOnlyTheRowWhereTheyStop) {
    key(Qt::Key_Down);
    EXPECT_EQ(articleHeadword(), u"apple"_s);
    window->ListWait()->setInterval(60000);
    QTest::keyClick(lsbSlownik(), Qt::Key_Down);
    QTest::keyClick(lsbSlownik(), Qt::Key_Down);
    EXPECT_TRUE(window->ListWait()->isActive());
    EXPECT_EQ(articleHeadword(), u"apple"_s) << "the wait runs";
    window->ListWait()->setInterval(1);
    window->ListWait()->start();
    settle();
    EXPECT_EQ(articleHeadword(), u"bank"_s);
    EXPECT_EQ(searchText(), u"bank"_s) << "the headword goes into the search field";
    // A mouse press shows at once.
    window->ListWait()->setInterval(60000);
    const QRect fourth = lsbSlownik()->visualRect(window->WordListModel()->index(3));
    QTest::mouseClick(lsbSlownik()->viewport(), Qt::LeftButton, Qt::NoModifier, fourth.center());
    EXPECT_FALSE(window->ListWait()->isActive());
    EXPECT_EQ(articleHeadword(), window->WordListModel()->Headword(3));
    window->ListWait()->setInterval(1);
}

TEST_F(WordListOnScreenTest, TheWheelAndTheScrollBarMoveTheView) {
    wheel(-120);
    EXPECT_EQ(scroll(), visible());
    wheel(120);
    EXPECT_EQ(scroll(), 0);
    wheel(120);
    EXPECT_EQ(scroll(), 0) << "held at the top";
    for (int i = 0; i < 10; ++i)
        wheel(-120);
    EXPECT_EQ(scroll(), maximum()) << "held at the end";
    scbSlownik()->setValue(3);
    EXPECT_EQ(scroll(), 3);
    EXPECT_EQ(rows().value(0), window->WordListModel()->Headword(0));
    EXPECT_EQ(window->WordListModel()->RowCount(), visible());
}

TEST_F(WordListOnScreenTest, LettersGoToTheirFirstEntry) {
    TransSettings->SetDictToolbarLetters(true);
    EXPECT_TRUE(tbrLitery()->isVisible());
    int shownButtons = 0;
    QToolButton* letterH = nullptr;
    QToolButton* letterW = nullptr;
    for (QToolButton* button : window->LetterBarButtons()) {
        if (!button->isVisible()) continue;
        ++shownButtons;
        if (button->text() == u"H") letterH = button;
        if (button->text() == u"W") letterW = button;
    }
    EXPECT_EQ(shownButtons, 26);
    ASSERT_TRUE(letterH && letterW);
    QTest::mouseClick(letterH, Qt::LeftButton);
    settle();
    EXPECT_EQ(rows().value(0), u"hand"_s);
    EXPECT_EQ(window->SelectedRow(), 0);
    EXPECT_EQ(articleHeadword(), u"hand"_s) << "shown at once";
    // Near the end the list cannot scroll so far: the letter's row is selected where it stands.
    QTest::mouseClick(letterW, Qt::LeftButton);
    settle();
    EXPECT_EQ(scroll(), maximum());
    EXPECT_EQ(selectedRowText(), u"water"_s);
    EXPECT_EQ(articleHeadword(), u"water"_s);
    // German letters are the same 26.
    window->SelectLanguagePair(GermanEnglish);
    shownButtons = 0;
    for (QToolButton* button : window->LetterBarButtons())
        shownButtons += button->isVisible() ? 1 : 0;
    EXPECT_EQ(shownButtons, 26);
    TransSettings->SetDictToolbarLetters(false);
    EXPECT_FALSE(tbrLitery()->isVisible());
    EXPECT_EQ(actLitery()->text(), u"&Show letters"_s);
}

TEST_F(WordListOnScreenTest, TheRefreshKeepsTheSelectedEntryOnView) {
    // The selected entry near the bottom of a tall list, then the window gets shorter.
    window->resize(500, 600);
    settle();
    const int tall = window->WordListModel()->VisibleRows();
    ASSERT_GT(tall, 5);
    window->SelectRow(tall - 2);
    const QString selected = selectedRowText();
    window->resize(500, 300);
    settle();
    EXPECT_LT(window->WordListModel()->VisibleRows(), tall);
    EXPECT_EQ(selectedRowText(), selected) << "the entry, not the row index, stays";
    EXPECT_EQ(window->SelectedRow(), window->WordListModel()->VisibleRows() - 1) << "it became the last row";
    // Taller again: the entry stays where it is.
    window->resize(500, 600);
    settle();
    EXPECT_EQ(selectedRowText(), selected);
}

TEST_F(WordListOnScreenTest, RefreshArticleAfterAScrollKeepsTheEntryShown) {
    ASSERT_TRUE(window->ShowWord(u"bank"_s, EnglishGerman));
    const int row = window->SelectedRow();
    const int scrolled = scroll() + visible();
    wheel(-120);
    ASSERT_NE(window->WordListModel()->Headword(row), u"bank"_s) << "the row now names another entry";
    window->RefreshArticle();
    EXPECT_EQ(articleHeadword(), u"bank"_s);
    EXPECT_TRUE(article().contains(u"Ufer"_s));
    EXPECT_EQ(scroll(), scrolled) << "the view stays where the user put it";
}

TEST_F(WordListOnScreenTest, ThePatternViewShowsOnlyTheMatches) {
    ASSERT_GT(window->PairSubset()->Displayed->CountMatches(u"house*"_s, false, false), 0);
    window->SetPatternView(true);
    EXPECT_TRUE(btnPokazWszystkie()->isVisible());
    const QStringList matches = rows();
    EXPECT_TRUE(matches.contains(u"house"_s));
    EXPECT_TRUE(matches.contains(u"houseboat"_s));
    EXPECT_FALSE(matches.contains(u"apple"_s));
    settle();
    EXPECT_FALSE(article().isEmpty()) << "the first match is shown";
    QTest::mouseClick(btnPokazWszystkie(), Qt::LeftButton);
    EXPECT_FALSE(btnPokazWszystkie()->isVisible());
    EXPECT_EQ(rows().value(0), u"apple"_s);
}

TEST_F(WordListOnScreenTest, StoredBoundsAndListWidthComeBack) {
    splSlownik()->setSizes({180, 320});
    TransSettings->RememberWindowPosition = true;
    window->StoreSettings();
    EXPECT_EQ(TransSettings->DictWidth, window->width());
    EXPECT_EQ(TransSettings->DictWordlistWidth, pnlListaSlow()->width());
    EXPECT_GT(TransSettings->DictWordlistWidth, 0);
}

} // namespace
} // namespace wf::testing
