// The dictionary window with this build's product record (two pairs, no word list on screen) on the
// fixture dictionaries: pairs, the entry points, the search and the history.

#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/language/language_table.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// Drives the dictionary window through its entry points, its search field, its buttons and its
// history, then reads back the search text, the article, the list rows and the current pair.
// ShowWord and FindAndShow give their result at once, while typed text and key steps go through a
// wait timer, so those tests call settle() before they look. The list model is worked even where
// no list is on screen, because the window steps through entries by its rows. Small fixtures at
// the end change the pairs in the product record, which decides between direction buttons and a
// combo box.
TEST_F(DictionaryWindowTest, ShowWordFindsTheWordWithFastSearchOnAndOff) {
    show();
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast search on" : "fast search off");
        actSzybkieSzukanie()->setChecked(fast);
        EXPECT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
        EXPECT_EQ(searchText(), u"tree"_s);
        EXPECT_EQ(articleHeadword(), u"tree"_s);
        EXPECT_TRUE(article().contains(u"Baum"_s));
        // ShowWord must do its lookup itself even with fast search on. A timer left running here
        // would repeat the search later and could replace what the next call shows.
        EXPECT_FALSE(window->SearchWait()->isActive()) << "nothing left to wait for";
        // The same word again is shown again.
        window->ClearArticle();
        EXPECT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
        EXPECT_TRUE(article().contains(u"Baum"_s));
        // Another pair.
        EXPECT_TRUE(window->ShowWord(u"Wasser"_s, GermanEnglish));
        EXPECT_EQ(window->CurrentPair(), GermanEnglish);
        EXPECT_TRUE(article().contains(u"water"_s));
        EXPECT_FALSE(window->ShowWord(u"xylophone"_s, EnglishGerman));
        EXPECT_FALSE(window->ArticleShown());
        // Leaves the window on the other pair, so the second round's first ShowWord has to switch
        // back to English-German as well as find the word.
        window->SelectLanguagePair(GermanEnglish);
    }
}

TEST_F(DictionaryWindowTest, TwoPairsGiveTheDirectionButtonsAndTheDirectionFollowsThePair) {
    show();
    EXPECT_TRUE(btnSlownikAng()->isVisible());
    EXPECT_TRUE(btnSlownikPol()->isVisible());
    EXPECT_FALSE(cmbLanguagePair()->isVisible());
    // Both directions are selected in turn, so each button and menu item is seen taking over the
    // check mark and not merely starting with it.
    window->SelectLanguagePair(GermanEnglish);
    EXPECT_TRUE(btnSlownikPol()->isChecked());
    EXPECT_FALSE(btnSlownikAng()->isChecked());
    EXPECT_TRUE(mniSlownik2()->isChecked());
    window->SelectLanguagePair(EnglishGerman);
    EXPECT_TRUE(btnSlownikAng()->isChecked());
    EXPECT_TRUE(mniSlownik1()->isChecked());
    EXPECT_EQ(TransSettings->TranslationPairDict, EnglishGerman) << "the pair is written back";
}

TEST_F(DictionaryWindowTest, TheDirectionButtonsKeepTheTextAndFindItAgain) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    // "bald" is an entry in both directions, with "kahl" on the English side and "soon" on the
    // German side. The headword alone could not tell the two apart, so the translation shows which
    // dictionary answered.
    type(u"bald"_s);
    EXPECT_EQ(articleHeadword(), u"bald"_s);

    QTest::mouseClick(btnSlownikPol(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(searchText(), u"bald"_s);
    EXPECT_EQ(articleHeadword(), u"bald"_s) << "found again in the other direction";
    EXPECT_TRUE(article().contains(u"soon"_s));
    // Clicking the button that is down already changes nothing.
    QTest::mouseClick(btnSlownikPol(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);

    // Without fast search the lookup runs at once.
    actSzybkieSzukanie()->setChecked(false);
    // No settle() follows this click: with fast search off the article must be there as soon as
    // the click returns.
    QTest::mouseClick(btnSlownikAng(), Qt::LeftButton);
    EXPECT_EQ(window->CurrentPair(), EnglishGerman);
    EXPECT_EQ(searchText(), u"bald"_s);
    EXPECT_TRUE(article().contains(u"kahl"_s));

    // The reverse-direction command starts empty.
    actReverseDirection()->trigger();
    settle();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(searchText(), QString());
    EXPECT_EQ(article(), QString());
    EXPECT_TRUE(btnSlownikPol()->isChecked());
}

TEST_F(DictionaryWindowTest, HidingAndShowingClearsSearchAndArticle) {
    show();
    ASSERT_TRUE(window->ShowWord(u"house"_s, EnglishGerman));
    // Makes sure there is something to clear; an article that was empty from the start would let
    // the checks after the second showing pass for nothing.
    ASSERT_FALSE(article().isEmpty());
    window->hide();
    EXPECT_FALSE(window->isVisible());
    window->show();
    settle();
    EXPECT_EQ(searchText(), QString());
    EXPECT_EQ(article(), QString());
    EXPECT_EQ(window->CurrentPair(), EnglishGerman) << "the pair stays";
    // Esc only hides the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DictionaryWindowTest, TheFirstShowingTakesTheStoredPair) {
    // Set before show(), since the stored pair is taken up at the first showing.
    TransSettings->TranslationPairDict = GermanEnglish;
    show();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(window->windowTitle(), u"Dictionary"_s);
}

TEST_F(DictionaryWindowTest, TypingLooksTheWordUpAfterTheWait) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    // A minute is far longer than the test runs, so the timer cannot fire while the letters are
    // typed and the state during the wait can be checked. Setting 1 ms and starting it again then
    // lets settle() see it expire.
    window->SearchWait()->setInterval(60000);
    QTest::keyClicks(edtSzukajZew(), u"water"_s);
    EXPECT_TRUE(window->SearchWait()->isActive());
    EXPECT_EQ(article(), QString()) << "nothing before the wait is over";
    window->SearchWait()->setInterval(1);
    window->SearchWait()->start();
    settle();
    EXPECT_EQ(articleHeadword(), u"water"_s);
    EXPECT_TRUE(window->ArticleShown());
    // Without fast search typing only enables the search button.
    actSzybkieSzukanie()->trigger();
    EXPECT_FALSE(TransSettings->FastSearch);
    edtSzukajZew()->clear();
    QTest::keyClicks(edtSzukajZew(), u"tree"_s);
    EXPECT_FALSE(window->SearchWait()->isActive());
    EXPECT_TRUE(btnSzukajZew()->isEnabled());
    EXPECT_EQ(articleHeadword(), u"water"_s) << "the article stays until the search";
    // The button searches directly, so the new article is expected without settle().
    QTest::mouseClick(btnSzukajZew(), Qt::LeftButton);
    EXPECT_EQ(articleHeadword(), u"tree"_s);
}

TEST_F(DictionaryWindowTest, AUserDictionaryEntryStandsBeforeTheMainEntryItLandsOn) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    ASSERT_TRUE(window->ShowWord(u"house"_s, EnglishGerman));
    // The user dictionary is looked at first.
    EXPECT_TRUE(article().contains(u"Eigenheim"_s));
    EXPECT_EQ(selectedRowText(), u"house  [user dict.]"_s);
    const QStringList shown = rows();
    const int user = shown.indexOf(u"house  [user dict.]"_s);
    ASSERT_GE(user, 0);
    // Guards the plain indexing below, which needs two more rows after the user entry. If "house"
    // were the last row on view, the test would stop here instead of reading past the list.
    ASSERT_LT(user + 2, shown.size());
    EXPECT_EQ(shown[user + 1], u"house"_s);
    EXPECT_EQ(shown[user + 2], u"houseboat"_s);
    const QStringList all = allRows();
    // value() gives an empty string for an index outside the list. Should the user entry be
    // missing, indexOf returns -1, the index becomes -2 and the comparison fails without a crash.
    EXPECT_EQ(all.value(all.indexOf(u"house  [user dict.]"_s) - 1), u"hose"_s);
    // A user word the main dictionary lacks stands where its lookup lands.
    ASSERT_TRUE(window->ShowWord(u"gizmo"_s, EnglishGerman));
    EXPECT_EQ(selectedRowText(), u"gizmo  [user dict.]"_s);
    const QStringList merged = allRows();
    // allRows() covers the merged list and not just the rows on view, so both neighbours can be
    // checked wherever the view stands. "gizmo" sorts after "garden" and before "go", which is the
    // place its lookup gives it.
    const int gizmo = merged.indexOf(u"gizmo  [user dict.]"_s);
    ASSERT_GT(gizmo, 0);
    EXPECT_EQ(merged.value(gizmo - 1), u"garden"_s);
    EXPECT_EQ(merged.value(gizmo + 1), u"go"_s);
    // Down in the search field steps to the main entry.
    ASSERT_TRUE(window->ShowWord(u"house"_s, EnglishGerman));
    // Both rows carry the headword "house", so the search text does not change with this step.
    // Only the row text and the translation, "Haus" in place of "Eigenheim", prove that the
    // selection moved.
    QTest::keyClick(edtSzukajZew(), Qt::Key_Down);
    settle();
    EXPECT_EQ(selectedRowText(), u"house"_s);
    EXPECT_TRUE(article().contains(u"Haus"_s));
    EXPECT_FALSE(article().contains(u"Eigenheim"_s));
    EXPECT_EQ(searchText(), u"house"_s);
}

TEST_F(DictionaryWindowTest, WordFormsShowTheirBaseForms) {
    show();
    ASSERT_TRUE(window->ShowWord(u"went"_s, EnglishGerman));
    EXPECT_EQ(articleHeadword(), u"went"_s);
    EXPECT_TRUE(article().contains(u"of: "_s));
    EXPECT_TRUE(article().contains(u"gehen"_s));
    // The typed form and the list part ways here: the article is headed "went", but the selected
    // row is "go", because the list holds entries and not their forms.
    EXPECT_EQ(selectedRowText(), u"go"_s) << "the list goes to the base form";
    ASSERT_TRUE(window->ShowWord(u"Häuser"_s, GermanEnglish));
    EXPECT_TRUE(article().contains(u"house"_s));
    // A word that is an entry and a form of itself shows its entry once.
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    EXPECT_EQ(article().count(u"Baum"_s), 1);
}

TEST_F(DictionaryWindowTest, UpAndDownStepThroughTheEntriesWithoutAList) {
    show();
    EXPECT_FALSE(lsbSlownik()->isVisible()) << "this product shows no word list";
    EXPECT_FALSE(tbrLitery()->isVisible());
    EXPECT_FALSE(actPokazListeHasel()->isVisible());
    // Stepping needs a row count above one although no list is drawn, so the count has to come
    // from the window's size.
    EXPECT_GT(window->WordListModel()->VisibleRows(), 1) << "rows counted from the window's height";
    window->SelectLanguagePair(EnglishGerman);
    QTest::keyClick(edtSzukajZew(), Qt::Key_Down);
    settle();
    EXPECT_EQ(articleHeadword(), u"apple"_s) << "the first row when none was selected";
    QTest::keyClick(edtSzukajZew(), Qt::Key_Down);
    settle();
    EXPECT_EQ(articleHeadword(), u"bald"_s);
    QTest::keyClick(edtSzukajZew(), Qt::Key_Up);
    settle();
    EXPECT_EQ(articleHeadword(), u"apple"_s);
}

TEST_F(DictionaryWindowTest, TheRowsOnViewAreCountedBeforeTheWindowWasEverShown) {
    // The tab's panel may ask for a word while the window is hidden.
    EXPECT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    // show() is left out on purpose in this test: the model must already hold at least one row for
    // the word to be selected and its article built.
    EXPECT_GE(window->WordListModel()->VisibleRows(), 1);
    EXPECT_GE(window->WordListModel()->RowCount(), 1);
    EXPECT_TRUE(article().contains(u"Baum"_s));
}

// One row of the table below: what is typed for a pair and which row must be reached. The texts
// are UTF-8 and are decoded with fromUtf8, as several hold umlauts or accents.
struct NearestCase {
    int pair;
    const char* typed;
    const char* nearest; // the row the list goes to
};

TEST_F(DictionaryWindowTest, TheNearestEntryCutsTheWordUntilSomeEntryBeginsWithIt) {
    show();
    // Letters are dropped from the end until some entry begins with the rest. "gardxyz" loses
    // three and "gard" leads to "garden". "Muelx" is cut to "Mue", which begins "Müesli" once "ü"
    // counts as "u", while "Mül" counts as "Mul" and reaches "Mulde" uncut. "cafe" needs no cut
    // either, yet the search still reports the word as not found.
    const NearestCase cases[] = {
        {EnglishGerman, "housx", "house  [user dict.]"}, // cut to "hous"; the user entry stands first
        {EnglishGerman, "brx", "bread"},                 // cut to "br"
        {EnglishGerman, "cafe", "café"},                 // accents ignored
        {EnglishGerman, "gardxyz", "garden"},
        {EnglishGerman, "q", "river"},   // one letter: where the lookup lands
        {GermanEnglish, "Mül", "Mulde"}, // "ü" sorts as "u": not "Müesli" by "ue"
        {GermanEnglish, "Müllx", "Müller"},
        {GermanEnglish, "Muelx", "Müesli"}, // "ue" as typed
        {GermanEnglish, "Hausx", "Haus  [user dict.]"},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.typed);
        window->SelectLanguagePair(c.pair);
        // Two calls per word. With false the list only moves so that the nearest entry is on view
        // and the pane names the missing word; with true that entry is also selected and its
        // article shown. Both return false, and ArticleShown() stays false, because the word
        // itself was not found.
        EXPECT_FALSE(window->FindAndShow(QString::fromUtf8(c.typed), false));
        EXPECT_TRUE(rows().contains(QString::fromUtf8(c.nearest))) << "on view";
        EXPECT_EQ(article().trimmed(), u"Cannot find '%1'"_s.arg(QString::fromUtf8(c.typed)))
            << "no article without the nearest-entry option, only the word not found";
        EXPECT_FALSE(window->FindAndShow(QString::fromUtf8(c.typed), true));
        EXPECT_FALSE(window->ArticleShown());
        EXPECT_EQ(selectedRowText(), QString::fromUtf8(c.nearest));
        EXPECT_FALSE(article().isEmpty()) << "the nearest entry is shown";
    }
    // Beyond the last entry the list shows its end.
    window->SelectLanguagePair(EnglishGerman);
    // No entry begins with "z", and the lookup lands behind the last one, so the final row has to
    // be taken instead of a row that does not exist.
    EXPECT_FALSE(window->FindAndShow(u"zzz"_s, true));
    EXPECT_EQ(rows().last(), u"write"_s);
    EXPECT_EQ(selectedRowText(), u"write"_s);
}

TEST_F(DictionaryWindowTest, AWordNotFoundIsSaidSoInsteadOfABlankPane) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    EXPECT_FALSE(window->FindAndShow(u"zorbx"_s, false));
    EXPECT_EQ(article().trimmed(), u"Cannot find 'zorbx'"_s);
    EXPECT_FALSE(window->ArticleShown());
    // The message is built from the interface language at the time of the search, so the same word
    // is searched again after the switch.
    env->SetInterfaceLanguage(LanguageGerman);
    EXPECT_FALSE(window->FindAndShow(u"zorbx"_s, false));
    EXPECT_EQ(article().trimmed(), u"„zorbx“ wurde nicht gefunden"_s);
    env->SetInterfaceLanguage(LanguageEnglish);
    // A word found shows its article alone.
    ASSERT_TRUE(window->FindAndShow(u"tree"_s, false));
    EXPECT_FALSE(article().contains(u"Cannot find"_s));
}

TEST_F(DictionaryWindowTest, HistoryKeepsTheWordsShownAndGoesBackAcrossPairs) {
    show();
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    ASSERT_TRUE(window->ShowWord(u"Wasser"_s, GermanEnglish));
    ASSERT_TRUE(window->ShowWord(u"bank"_s, EnglishGerman));
    // Items run from oldest to newest, and each carries its pair as a four-letter prefix. That
    // prefix is what lets a step back change the pair too.
    EXPECT_EQ(window->WordHistory().Items(),
              (QStringList{u"[ende] tree"_s, u"[deen] Wasser"_s, u"[ende] bank"_s}));
    EXPECT_TRUE(actHistoriaBack()->isEnabled());
    EXPECT_FALSE(actHistoriaNext()->isEnabled());

    // From "bank" at index 2 this goes to "Wasser" at index 1. The visit shows a word like any
    // other, so it must neither append an item nor leave fast search switched off.
    actHistoriaBack()->trigger();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(searchText(), u"Wasser"_s);
    EXPECT_TRUE(article().contains(u"water"_s));
    EXPECT_EQ(window->WordHistory().Count(), 3) << "going back adds nothing";
    EXPECT_TRUE(actHistoriaNext()->isEnabled());
    EXPECT_TRUE(actSzybkieSzukanie()->isChecked()) << "fast search is put back";

    // The menus: newest first; older entries behind back, newer behind next.
    window->BuildHistoryMenus();
    QStringList items;
    for (QAction* action : mniHistoria()->actions()) {
        // Only history items carry data; the filter drops the menu's other actions, such as the
        // one that clears the list.
        if (action->data().isValid() && !action->isSeparator()) items << action->text();
    }
    EXPECT_EQ(items, (QStringList{u"bank"_s, u"Wasser"_s, u"tree"_s}));
    // The current word, "Wasser", stands in neither menu, which leaves one word on each side.
    ASSERT_EQ(pmnHistoriaBack()->actions().size(), 1);
    EXPECT_EQ(pmnHistoriaBack()->actions()[0]->text(), u"tree"_s);
    ASSERT_EQ(pmnHistoriaNext()->actions().size(), 1);
    EXPECT_EQ(pmnHistoriaNext()->actions()[0]->text(), u"bank"_s);

    actHistoriaNext()->trigger();
    EXPECT_EQ(window->CurrentPair(), EnglishGerman);
    EXPECT_EQ(searchText(), u"bank"_s);

    // A new word after going back replaces what came after.
    actHistoriaBack()->trigger();
    // The second step back reaches index 0, the oldest word, where the back command has to go off.
    actHistoriaBack()->trigger();
    EXPECT_EQ(searchText(), u"tree"_s);
    EXPECT_FALSE(actHistoriaBack()->isEnabled());
    ASSERT_TRUE(window->ShowWord(u"book"_s, EnglishGerman));
    // "Wasser" and "bank" lay ahead of the position at "tree", so showing "book" drops both and
    // adds itself: three items become two.
    EXPECT_EQ(window->WordHistory().Items(), (QStringList{u"[ende] tree"_s, u"[ende] book"_s}));

    // Clearing.
    mniHistoriaWyczysc()->trigger();
    EXPECT_EQ(window->WordHistory().Count(), 0);
    EXPECT_FALSE(actHistoriaBack()->isEnabled());
}

TEST_F(DictionaryWindowTest, HistoryFromTheSettingsSkipsBadEntriesAndIsStoredBack) {
    // Three of the five are left out: one has no closing bracket, one has codes that name no
    // languages, and one names a pair this product does not have. The other two keep their order.
    TransSettings->DictHistory = {u"[ende] tree"_s, u"[ende"_s, u"[xxyy] word"_s, u"[plen] dom"_s,
                                  u"[deen] Haus"_s};
    TransSettings->DictHistoryMax = 5000;
    window->ApplySettings();
    EXPECT_EQ(window->WordHistory().Items(), (QStringList{u"[ende] tree"_s, u"[deen] Haus"_s}));
    window->BuildHistoryMenus();
    int listed = 0;
    for (QAction* action : mniHistoria()->actions())
        listed += action->data().isValid() ? 1 : 0;
    EXPECT_EQ(listed, 2);
    show();
    // Index 0 is the oldest item, although the menu lists the newest first.
    window->GoToHistoryItem(0);
    EXPECT_EQ(searchText(), u"tree"_s);
    window->GoToHistoryItem(7); // outside the list: nothing
    EXPECT_EQ(searchText(), u"tree"_s);
    window->StoreSettings();
    EXPECT_EQ(TransSettings->DictHistory, window->WordHistory().Items());
}

TEST_F(DictionaryWindowTest, TheTrimKeepsTheNewestWords) {
    // With room for two, the third word pushes out "tree", the oldest.
    TransSettings->DictHistoryMax = 2;
    show();
    for (const QString& word : {u"tree"_s, u"bank"_s, u"water"_s})
        ASSERT_TRUE(window->ShowWord(word, EnglishGerman));
    EXPECT_EQ(window->WordHistory().Items(), (QStringList{u"[ende] bank"_s, u"[ende] water"_s}));
}

TEST_F(DictionaryWindowTest, TheArticleOfARowWhoseEntryIsGoneSaysError) {
    show();
    ASSERT_TRUE(window->ShowWord(u"gizmo"_s, EnglishGerman));
    // Kept from before the deletions: the list is not refreshed, so this row still points at an
    // entry that no longer exists.
    const int row = window->SelectedRow();
    // The user dictionary loses the entry behind the window's back.
    TTransMainDictionary* user = window->PairSubset()->UserDictionary.get();
    const int count = user->Count();
    // Without its callback the dictionary cannot tell the window of the change, and the stale row
    // survives until ShowArticleOfRow reads it.
    user->OnEntriesChanged = nullptr;
    // The last entry goes first, as removing entry 0 would shift the others down and make count -
    // 1 an index outside the dictionary.
    ASSERT_TRUE(user->Delete(count - 1));
    ASSERT_TRUE(user->Delete(0));
    window->ShowArticleOfRow(row, true, false);
    EXPECT_EQ(article().trimmed(), u"Error!"_s);
    EXPECT_FALSE(window->ArticleShown());
}

TEST_F(DictionaryWindowTest, TheUserDictionaryChangeRefreshesTheListAndFindsTheEntryAgain) {
    show();
    ASSERT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
    TTransMainDictionary* user = window->PairSubset()->UserDictionary.get();
    // The callback is taken off so that the explicit UserDictChanged() call is the one refresh
    // being tested. The new "apple" sorts before the main one and shifts the rows, so "tree" must
    // be found again by its entry and not by its old row number.
    user->OnEntriesChanged = nullptr;
    ASSERT_GE(user->AddEntryRaw(u"apple"_s, u"Paradiesapfel"_s, QString(), QString(), false, u"1"_s, true,
                                false, {}, 0),
              0);
    window->UserDictChanged();
    EXPECT_EQ(rows().value(0), u"apple  [user dict.]"_s);
    EXPECT_EQ(articleHeadword(), u"tree"_s) << "the entry shown before";
    EXPECT_TRUE(article().contains(u"Baum"_s));
}

TEST_F(DictionaryWindowTest, InterfaceTextsFollowTheLanguage) {
    show();
    env->SetInterfaceLanguage(LanguageGerman);
    EXPECT_EQ(window->windowTitle(), u"Wörterbuch"_s);
    EXPECT_EQ(mniHistoria()->title(), u"&Verlauf"_s);
    EXPECT_EQ(actSzybkieSzukanie()->text(), u"&Schnellsuche"_s);
    EXPECT_EQ(btnSlownikAng()->toolTip(), u"Englisch -> Deutsch"_s);
    ASSERT_TRUE(window->ShowWord(u"gizmo"_s, EnglishGerman));
    // The tag behind a user entry is part of the row text, so rows already in the list have to
    // change with the language as well; the switch back to English checks that without a new
    // search.
    EXPECT_EQ(selectedRowText(), u"gizmo  [Benutzerwb.]"_s);
    env->SetInterfaceLanguage(LanguageEnglish);
    EXPECT_EQ(window->windowTitle(), u"Dictionary"_s);
    EXPECT_EQ(selectedRowText(), u"gizmo  [user dict.]"_s);
}

// ---- other pair lists ----

class DictionaryWindowOnePairTest : public DictionaryWindowTest {
protected:
    // Replaces the whole set, leaving one pair. The two direction buttons belong to a record with
    // exactly two pairs, so the combo is expected here, as it is with three.
    void changeRecord(TOBWAppConst& record) override { record.Pairs = TPairSet().set(PairEnglishGerman); }
};

TEST_F(DictionaryWindowOnePairTest, OnePairGivesTheCombo) {
    show();
    EXPECT_TRUE(cmbLanguagePair()->isVisible());
    EXPECT_FALSE(btnSlownikAng()->isVisible());
    ASSERT_EQ(cmbLanguagePair()->count(), 1);
    EXPECT_EQ(cmbLanguagePair()->currentData().toInt(), EnglishGerman);
    EXPECT_TRUE(window->ShowWord(u"tree"_s, EnglishGerman));
}

class DictionaryWindowThreePairsTest : public DictionaryWindowTest {
protected:
    // Adds to the pairs already in the record, which makes three; the added one has no
    // dictionaries in the fixture.
    void changeRecord(TOBWAppConst& record) override {
        record.Pairs.set(static_cast<size_t>(EncodeLanguagePair(LanguageEnglish, LanguagePolish)));
    }
};

TEST_F(DictionaryWindowThreePairsTest, ThreePairsGiveTheComboThatKeepsTheText) {
    show();
    EXPECT_TRUE(cmbLanguagePair()->isVisible());
    EXPECT_FALSE(btnSlownikAng()->isVisible());
    ASSERT_EQ(cmbLanguagePair()->count(), 3);
    window->SelectLanguagePair(EnglishGerman);
    type(u"bald"_s);
    const int german = cmbLanguagePair()->findData(GermanEnglish);
    ASSERT_GE(german, 0);
    cmbLanguagePair()->setCurrentIndex(german);
    // setCurrentIndex() called from code does not emit activated, which Qt keeps for a choice made
    // by the user, so the test emits it to play that part.
    emit cmbLanguagePair()->activated(german);
    settle();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(searchText(), u"bald"_s);
    EXPECT_TRUE(article().contains(u"soon"_s));
    // A pair without dictionaries: an empty list, no failure.
    const int polish = cmbLanguagePair()->findData(EncodeLanguagePair(LanguageEnglish, LanguagePolish));
    ASSERT_GE(polish, 0);
    // The signal's index alone names the pair here, as the combo's current index is left
    // unchanged.
    emit cmbLanguagePair()->activated(polish);
    settle();
    EXPECT_EQ(window->WordListModel()->RowCount(), 0);
    EXPECT_FALSE(window->ArticleShown());
}

} // namespace
} // namespace wf::testing
