// The dictionary help of a translation tab: hints over the source, the dictionary panel with its typed
// lookup and history, the meanings popup of the translation with its user-dictionary entries and unit
// conversions, and the automatic correction in the window.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/dictionary-window/dictionary_window_interface.h"
#include "translator/main/main_form.h"
#include "translator/main/meanings_lookup.h"
#include "translator/main/translation_window.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// The dictionary window as the tab sees it: articles for the words it knows, every request recorded.
class PanelDictionaryWindow : public DictionaryWindowInterface {
public:
    void SelectLanguagePair(int pair) override { Pair = pair; }
    // Every request is recorded, found or not. A miss empties the article and returns false, which
    // is the tab's cue to try another form of the word: "houses" fails, then "house" is asked for.
    bool ShowWord(const QString& word, int pair) override {
        Shown << word;
        Pair = pair;
        m_found = Articles.contains(word);
        m_article.setPlainText(m_found ? Articles.value(word) : QString());
        return m_found;
    }
    void ChangePairKeepingText(int) override {}
    void GoToEntry(const QString&) override {}
    void ShowText(const QString&) override {}
    void MinimizeWindow() override { ++Minimized; }
    void RefreshArticle() override {}
    bool ShowExactWord(const QString&) override { return false; }
    int CurrentPair() const override { return Pair; }
    bool ArticleShown() const override { return m_found; }
    void ShowWindow() override { Visible = true; }
    bool IsWindowVisible() const override { return Visible; }
    // The word is recorded before it is looked up, so a retry shows as a second item in Hinted. An
    // unknown word gives an empty string.
    QString GetArticleForWindow(const QString& word, int, int, int) override {
        Hinted << word;
        return Hints.value(word);
    }
    // Each call is counted, which lets a test tell how often the panel loaded an article. The
    // counter is mutable and the article's constness is cast away because the interface wants an
    // editable widget from a const method.
    QTextEdit* ArticleEditor() const override {
        ++Copies;
        return const_cast<QTextEdit*>(&m_article);
    }
    // One fixed range, so that a test can recognise it in the panel and in the record of a copy.
    QList<QPair<int, int>> ArticleHiddenRanges() const override { return {{0, 1}}; }
    // The length comes before the start in the parameters, but the record is written as
    // start+length. Nothing reaches the clipboard.
    bool CopyPanelText(QTextEdit*, const QList<QPair<int, int>>& hidden, int length, int start) override {
        Copied << u"%1+%2 hidden %3"_s.arg(start).arg(length).arg(hidden.size());
        return true;
    }

    QHash<QString, QString> Articles;
    QHash<QString, QString> Hints;
    QStringList Shown;
    QStringList Hinted;
    QStringList Copied;
    mutable int Copies = 0;
    int Pair = 0;
    int Minimized = 0;
    bool Visible = false;

private:
    QTextEdit m_article;
    bool m_found = false;
};

// The word-form record as the translation stores it for a target word (nothing recorded).
std::array<quint8, TrackWordFormDataSize> noForms() {
    // The array starts as zeros, so bytes behind the last number written below stay zero.
    std::array<quint8, TrackWordFormDataSize> bytes{};
    const TGenerationValues values;
    // The order of this list is the layout of the record. Thirteen numbers of four bytes take 52
    // bytes, so the record must be at least that long, and a number moved here would be read back
    // as another value.
    const int numbers[] = {values.Number,        values.Case,         values.Gender,   values.SourceVerbForm,
                           values.PersonNumber,  values.VerbFormCode, values.SubjectGender,
                           values.SubjectNumber, values.WordClass,    values.Voice,    values.RuleValue,
                           values.Negation,      values.Comparison};
    std::size_t at = 0;
    // Each number is written with its lowest byte first: 300 becomes 44, 1, 0, 0. The conversion
    // to unsigned makes the shifts well defined for negative numbers, and -1 becomes four bytes of
    // 255.
    for (const int number : numbers)
        for (int b = 0; b < 4; ++b)
            bytes[at++] = quint8(quint32(number) >> (8 * b));
    return bytes;
}

// The end is exclusive: in "Das Haus" the word Haus has start 4 and end 8. The source and base
// texts are what the meanings and conversions work from, so a word that is only there for its
// position can leave them empty.
TTrackWord targetWord(int start, int end, const QString& source, const QString& base) {
    TTrackWord word;
    word.start = start;
    word.end = end;
    word.sourceText = source;
    word.baseText = base;
    word.formData = noForms();
    return word;
}

class TabDictionaryTest : public TranslatorWindowTest {
protected:
    // The base class makes the window and its tab, so it goes first. The dictionary is given to
    // both, since the window and the tab each keep their own link to it.
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        window().SetDictionaryWindow(&dictionary);
        tab().SetDictionaryWindow(&dictionary);
        dictionary.Articles = {{u"house"_s, u"house\nHaus"_s}, {u"garden"_s, u"garden\nGarten"_s}};
        dictionary.Hints = {{u"house"_s, u"(from: house) Haus"_s}};
    }

    // A point of an editor's viewport inside the character at position.
    static QPoint pointAt(QTextEdit* editor, int position) {
        // A cursor of its own on the document leaves the editor's caret and selection alone. The
        // rectangle is the caret's place before the character, so three pixels to the right lands
        // inside the letter rather than on its edge.
        QTextCursor cursor(editor->document());
        cursor.setPosition(position);
        const QRect rect = editor->cursorRect(cursor);
        return QPoint(rect.left() + 3, rect.center().y());
    }
    // Setting the position without an anchor also drops any selection, so the tab sees a plain
    // caret move.
    void caretAt(int position) {
        QTextCursor cursor = tab().sourceEditor()->textCursor();
        cursor.setPosition(position);
        tab().sourceEditor()->setTextCursor(cursor);
    }
    // The target "Das Haus HAUS haus ." linked to the source "The house house house .", and the pair's
    // dictionaries: "house" with the nouns "Haus", "Gebäude" and "Heim" and the verb "haus".
    void translatedTab() {
        scriptedPair().Dictionaries().main({u"house_#1 Haus;Gebäude;Heim#6 haus"_s});
        scriptedPair().Dictionaries().subset(3);
        TfraTranslationWindow& frame = tab();
        frame.SourceView().setText(u"The house house house ."_s);
        frame.TargetView().setText(u"Das Haus HAUS haus ."_s);
        frame.SourceTrack().Clear();
        frame.TargetTrack().Clear();
        // The segment spans the whole text, 23 characters, and the three words match the target's
        // three by their order. "The" and the full stop get no word of their own.
        frame.SourceTrack().AddSegment(0, 23, {targetWord(4, 9, {}, {}), targetWord(10, 15, {}, {}),
                                               targetWord(16, 21, {}, {})});
        // All three target words come from "house" and differ only in place and case. That lets
        // the tests tell apart what depends on the meaning and what depends on the word clicked.
        frame.TargetTrack().AddSegment(0, 20, {targetWord(4, 8, u"house"_s, u"house"_s),
                                               targetWord(9, 13, u"house"_s, u"house"_s),
                                               targetWord(14, 18, u"house"_s, u"house"_s)});
        frame.SourceTrack().SetTextLength(23);
        frame.TargetTrack().SetTextLength(20);
    }
    // Reads the meanings at the top of the popup and stops at the first fixed command. The bare
    // word is kept in a property of the item, so the result does not depend on how the caption is
    // written.
    QStringList popupItems() {
        QStringList items;
        for (QAction* item : part<QMenu>(tab(), "pmnZnaczenia")->actions()) {
            if (item == part<QAction>(tab(), "pmiPrzerwa")) break;
            items << item->property("meaningText").toString();
        }
        return items;
    }

    PanelDictionaryWindow dictionary;
};

// ---- hints ----

TEST_F(TabDictionaryTest, HintShowsTheWordsShortArticleRetriedWithoutItsPunctuationAndNothingWhenOff) {
    TransSettings->ShowDictionaryHints = true;
    setSource(u"My house. Your house"_s);
    TfraTranslationWindow& frame = tab();
    // In this text "house" covers positions 3 to 7 and the dot is at 8, so position 5 is well
    // inside the word.
    const QPoint dotted = pointAt(frame.sourceEditor(), 5);
    frame.ShowSourceWordHint(dotted.x(), dotted.y());
    EXPECT_EQ(frame.sourceHint(), u"(from: house) Haus"_s);
    EXPECT_EQ(frame.sourceEditor()->viewport()->toolTip(), u"(from: house) Haus"_s);
    EXPECT_EQ(dictionary.Hinted, (QStringList{u"house."_s, u"house"_s})) << "retried without the dot";
    // The hover record counts from 0, the word under the point from 1.
    EXPECT_EQ(frame.editorData(0).Hover.Start, 3);
    // The length is that of the word which gave the hint, five letters without the dot.
    EXPECT_EQ(frame.editorData(0).Hover.Length, 5);
    // The same point asks nothing again.
    const qsizetype asked = dictionary.Hinted.size();
    frame.ShowSourceWordHint(dotted.x(), dotted.y());
    EXPECT_EQ(dictionary.Hinted.size(), asked);
    // A word without an article gives no hint.
    const QPoint your = pointAt(frame.sourceEditor(), 11);
    frame.ShowSourceWordHint(your.x(), your.y());
    EXPECT_TRUE(frame.sourceHint().isEmpty());
    // Hints off: nothing is asked and the hint text goes.
    frame.sourceEditor()->viewport()->setToolTip(u"old"_s);
    // Both the editor and its viewport get an old text, because switching the hints off must clear
    // the two of them.
    frame.sourceEditor()->setToolTip(u"old"_s);
    TransSettings->ShowDictionaryHints = false;
    dictionary.Hinted.clear();
    // One pixel further on, so that the silence comes from the setting and not from the point
    // being an earlier one.
    frame.ShowSourceWordHint(dotted.x() + 1, dotted.y());
    EXPECT_TRUE(dictionary.Hinted.isEmpty());
    EXPECT_TRUE(frame.sourceEditor()->toolTip().isEmpty());
    EXPECT_TRUE(frame.sourceEditor()->viewport()->toolTip().isEmpty());
}

// ---- the panel ----

TEST_F(TabDictionaryTest, WordTypedKeyByKeyIsLookedUpOnceAfterTheLastKey) {
    TfraTranslationWindow& frame = tab();
    frame.SetDictionaryPanel(1);
    // Drops whatever opening the panel has looked up, so that only the typing counts.
    dictionary.Shown.clear();
    // The wait after a key is the panel's timer (300 ms, once); the test runs its time-out itself, so the
    // speed of the machine cannot make it fire between two keys.
    ASSERT_EQ(part<QTimer>(frame, "tmrSlownik")->interval(), 300);
    ASSERT_TRUE(part<QTimer>(frame, "tmrSlownik")->isSingleShot());
    for (const QChar letter : u"house"_s) {
        // The wait of the key before is over without having run out: only the new key may start it again.
        part<QTimer>(frame, "tmrSlownik")->stop();
        QTest::keyClicks(part<QLineEdit>(frame, "edtSlownik"), QString(letter));
        EXPECT_TRUE(part<QTimer>(frame, "tmrSlownik")->isActive()) << "every key starts the wait again";
        EXPECT_TRUE(dictionary.Shown.isEmpty()) << "no lookup while typing goes on";
    }
    part<QTimer>(frame, "tmrSlownik")->stop();
    // A signal can be invoked by its name like a slot. The connected handlers run before the call
    // returns, so the lookup can be checked on the next line without processing events.
    ASSERT_TRUE(QMetaObject::invokeMethod(part<QTimer>(frame, "tmrSlownik"), "timeout")); // the wait runs out
    EXPECT_EQ(dictionary.Shown, QStringList{u"house"_s});
    EXPECT_EQ(frame.dictionaryPanelArticle()->toPlainText(), u"house\nHaus"_s);
    EXPECT_EQ(frame.panelHiddenRanges(), (QList<QPair<int, int>>{{0, 1}}));
}

TEST_F(TabDictionaryTest, CaretMovesWithinAWordLoadThePanelOnce) {
    TfraTranslationWindow& frame = tab();
    frame.SetDictionaryPanel(2);
    setSource(u"house  garden"_s);
    frame.sourceEditor()->setFocus();
    // Setting the text and the focus may already have loaded a word, so the history and the
    // counter start from nothing here.
    frame.ClearPanelHistory();
    dictionary.Copies = 0;
    // "house" covers positions 0 to 4, and position 5, directly behind its last letter, still
    // belongs to it. All six moves therefore stay with one word and must load one article.
    for (int position : {0, 2, 4, 5, 3, 1})
        caretAt(position);
    EXPECT_EQ(dictionary.Copies, 1);
    EXPECT_EQ(frame.panelHistory(), QStringList{u"house"_s});
    // Between two blanks there is no word to look up.
    dictionary.Shown.clear();
    caretAt(6);
    EXPECT_TRUE(dictionary.Shown.isEmpty());
    caretAt(9);
    EXPECT_EQ(frame.panelHistory().first(), u"garden"_s);
    EXPECT_EQ(frame.dictionaryPanelArticle()->toPlainText(), u"garden\nGarten"_s);
    // With the panel and the dictionary window hidden, caret moves look nothing up.
    frame.SetDictionaryPanel(0);
    dictionary.Shown.clear();
    caretAt(1);
    EXPECT_TRUE(dictionary.Shown.isEmpty());
    // The dictionary window shown follows the caret; the hidden panel's history stays.
    dictionary.Visible = true;
    // The dictionary window follows the caret only when it is visible and this setting is on, so
    // both are set before the next move.
    TransSettings->ShowCurrentWordInDictionary = true;
    caretAt(2);
    EXPECT_EQ(dictionary.Shown, QStringList{u"house"_s});
    EXPECT_EQ(frame.panelHistory().first(), u"garden"_s);
}

TEST_F(TabDictionaryTest, MatchedWordWithoutAnArticleShowsTheBaseFormsAndTheHistoryKeepsTwenty) {
    TfraTranslationWindow& frame = tab();
    frame.SetDictionaryPanel(1);
    setSource(u"two houses"_s);
    // Selects "houses", characters 4 to 9, as the word the panel is to look up.
    QTextCursor cursor = frame.sourceEditor()->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    frame.sourceEditor()->setTextCursor(cursor);
    // No translation has run here, so the base form that one would have left for the matched word
    // is set by hand. The selected "houses" has no article, and this is what the panel tries
    // second.
    TranslationWindowTestAccess::editor(frame, 1).MatchedWord.baseText = u"house"_s;
    dictionary.Shown.clear();
    frame.UpdateDictionaryPanel(true);
    EXPECT_EQ(dictionary.Shown, (QStringList{u"houses"_s, u"house"_s}));
    EXPECT_EQ(frame.dictionaryPanelArticle()->toPlainText(), u"house\nHaus"_s);
    // The search field shows the form that was found, not the one that was selected.
    EXPECT_EQ(part<QLineEdit>(frame, "edtSlownik")->text(), u"house"_s);

    // Together with "house" this makes 26 lookups. The newest goes to the front and the oldest
    // drop off the end, so twenty remain: w24 down to w5.
    for (int i = 0; i < 25; ++i) {
        dictionary.Articles.insert(u"w%1"_s.arg(i), u"article %1"_s.arg(i));
        frame.LookUpInDictionaryPanel(u"w%1"_s.arg(i), QString());
    }
    ASSERT_EQ(frame.panelHistory().size(), 20);
    EXPECT_EQ(frame.panelHistory().first(), u"w24"_s);
    EXPECT_EQ(frame.panelHistory().last(), u"w5"_s);

    // The copy key in the panel copies through the dictionary window, without the hidden pieces.
    frame.dictionaryPanelArticle()->setFocus();
    QTest::keySequence(frame.dictionaryPanelArticle(), QKeySequence::Copy);
    // Nothing is selected in the panel, so start and length are both 0. The one hidden range is
    // passed on for the copying to leave out.
    EXPECT_EQ(dictionary.Copied, QStringList{u"0+0 hidden 1"_s});
}

// ---- the meanings popup ----

TEST_F(TabDictionaryTest, MeaningsPopupIsBuiltOnceForAWordAndListsEachTranslationOnce) {
    translatedTab();
    TfraTranslationWindow& frame = tab();
    frame.TargetRightPress(pointAt(frame.targetEditor(), 5));
    // The source word comes first, followed by the three nouns. The verb's "haus" differs from
    // "Haus" only in case and adds no item of its own.
    EXPECT_EQ(popupItems(), (QStringList{u"house"_s, u"Haus"_s, u"Gebäude"_s, u"Heim"_s}));
    EXPECT_EQ(part<QMenu>(frame, "pmnZnaczenia")->defaultAction(),
              part<QMenu>(frame, "pmnZnaczenia")->actions().first());
    EXPECT_EQ(frame.targetPopup(), part<QMenu>(frame, "pmnZnaczenia"));
    EXPECT_EQ(part<QMenu>(frame, "pmiTlumaczZawsze")->actions().size(), 4);
    EXPECT_EQ(frame.editorData(1).Hover.Start, 4);
    EXPECT_EQ(frame.editorData(1).Hover.Length, 4);
    // The action itself is kept as a mark: as long as the same one is first, the popup was not
    // built again.
    QAction* first = part<QMenu>(frame, "pmnZnaczenia")->actions().first();
    // The same word again: the items stay.
    frame.TargetRightPress(pointAt(frame.targetEditor(), 6));
    EXPECT_EQ(part<QMenu>(frame, "pmnZnaczenia")->actions().first(), first);
    // Another word rebuilds them.
    frame.TargetRightPress(pointAt(frame.targetEditor(), 10));
    EXPECT_NE(part<QMenu>(frame, "pmnZnaczenia")->actions().first(), first);
    EXPECT_EQ(frame.editorData(1).Hover.Start, 9);
    // Beyond the words: no meanings, the main popup.
    frame.TargetRightPress(pointAt(frame.targetEditor(), 19));
    // Position 19 is the full stop, which lies in the segment but in none of its words.
    EXPECT_EQ(frame.targetPopup(), nullptr);
}

TEST_F(TabDictionaryTest, WithASelectedTargetTheMeaningsGoUnderChange) {
    translatedTab();
    TfraTranslationWindow& frame = tab();
    QTextCursor cursor = frame.targetEditor()->textCursor();
    // Selects "Das", while the click below falls on "Haus" outside the selection. A selection
    // anywhere in the target is enough to bring the main popup.
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    frame.targetEditor()->setTextCursor(cursor);
    frame.TargetRightPress(pointAt(frame.targetEditor(), 5));
    EXPECT_EQ(frame.targetPopup(), nullptr);
    ASSERT_NE(part<QMenu>(window(), "pmiZmien"), nullptr);
    ASSERT_FALSE(part<QMenu>(window(), "pmiZmien")->isEmpty());
    EXPECT_EQ(part<QMenu>(window(), "pmiZmien")->actions().first()->text(), u"house"_s);
    // The copy of the popup's default item is bold, the others are not.
    ASSERT_GE(part<QMenu>(window(), "pmiZmien")->actions().size(), 2);
    EXPECT_TRUE(part<QMenu>(window(), "pmiZmien")->actions().first()->font().bold());
    EXPECT_FALSE(part<QMenu>(window(), "pmiZmien")->actions().at(1)->font().bold());
}

TEST_F(TabDictionaryTest, ReplacedWordKeepsTheCasePatternOfTheWordItReplaces) {
    translatedTab();
    TfraTranslationWindow& frame = tab();
    struct Case {
        int start;
        QString replacement;
        QString expected;
    };
    // The cases go from the last word to the first. Each replacement makes the text three
    // characters longer, which would shift the starts of the words behind it, while those in front
    // keep theirs. The results build up: "haus" gives "gebäude", "HAUS" gives "GEBÄUDE", and
    // "Haus" turns even a replacement in capitals into "Gebäude".
    const Case cases[] = {
        {14, u"gebäude"_s, u"Das Haus HAUS gebäude ."_s},
        {9, u"gebäude"_s, u"Das Haus GEBÄUDE gebäude ."_s},
        {4, u"GEBÄUDE"_s, u"Das Gebäude GEBÄUDE gebäude ."_s},
    };
    for (const Case& c : cases) {
        TEdytorInfo info;
        info.Start = c.start;
        info.Length = 4;
        frame.ReplaceTargetWord(info, c.replacement);
        EXPECT_EQ(frame.TargetView().text(), c.expected);
        // The record is updated in place from 4 to 7, so a later replacement of the same word
        // covers all of it.
        EXPECT_EQ(info.Length, 7);
    }
}

TEST_F(TabDictionaryTest, InProfileAppendsWithTheChosenCodesAndAlwaysPutsTheTranslationFirst) {
    translatedTab();
    TfraTranslationWindow& frame = tab();
    // A chosen topic is what puts a code into the profile. Its code 17 must appear on meanings
    // added for the profile and be missing on those added for always.
    const int topic = TransSettings->Topics.Add(u"Building"_s, 17);
    TransSettings->Topics.GetItem(topic)->Chosen = true;
    frame.TargetRightPress(pointAt(frame.targetEditor(), 5));
    TTransMainDictionary* user = scriptedPair().Dictionaries().subset(3)->UserDictionary.get();
    // Collects the translations over all subentries in their stored order, which is what the test
    // is about. A word not yet in the user dictionary gives an empty list.
    const auto userMeanings = [user] {
        QStringList texts;
        int index = -1;
        if (!user->FindWord(u"house"_s, index)) return texts;
        const TTransDictionaryEntry* entry = user->GetEntry(index);
        for (int s = 0; entry && s < entry->Subentries.Count(); ++s)
            for (int m = 0; m < entry->Subentries.Items(s)->Meanings.Count(); ++m)
                texts << entry->Subentries.Items(s)->Meanings.Items(m)->TranslationsText();
        return texts;
    };
    // To be called only when "house" is in the user dictionary, since the result of the search is
    // not looked at. The number n counts the meanings of the first subentry.
    const auto qualifiersOf = [user](int n) {
        int index = -1;
        user->FindWord(u"house"_s, index);
        return user->GetEntry(index)->Subentries.Items(0)->Meanings.Items(n)->Qualifiers;
    };
    // The submenu has the popup's order with the source word at 0, so 1 is "Haus", 2 is "Gebäude"
    // and 3 is "Heim".
    part<QMenu>(frame, "pmiTlumaczProfil")->actions().at(2)->trigger();
    EXPECT_EQ(frame.TargetView().text(), u"Das Gebäude HAUS haus ."_s);
    // The target was not clicked again: the menu still stands for the same word, which now reads
    // "Gebäude" and is seven letters long. A stale length of 4 would leave part of it behind.
    part<QMenu>(frame, "pmiTlumaczProfil")->actions().at(1)->trigger();
    EXPECT_EQ(frame.TargetView().text(), u"Das Haus HAUS haus ."_s);
    EXPECT_EQ(userMeanings(), (QStringList{u"Gebäude"_s, u"Haus"_s}));
    EXPECT_TRUE(qualifiersOf(1).test(17));
    part<QMenu>(frame, "pmiTlumaczZawsze")->actions().at(3)->trigger();
    EXPECT_EQ(frame.TargetView().text(), u"Das Heim HAUS haus ."_s);
    // "Heim" goes in front and pushes the two profile meanings back by one without changing their
    // order.
    EXPECT_EQ(userMeanings(), (QStringList{u"Heim"_s, u"Gebäude"_s, u"Haus"_s}));
    EXPECT_FALSE(qualifiersOf(0).test(17));
}

TEST_F(TabDictionaryTest, QuantityListsTheLengthUnitsAndReplacesUnitThenNumber) {
    TfraTranslationWindow& frame = tab();
    frame.TargetView().setText(u"Es sind 5 Meilen."_s);
    frame.TargetTrack().Clear();
    // The number is at 8 and the unit at 10 to 15, and the full stop belongs to neither. The
    // quantity is recognised from the source texts, which is why the menu's title says "5 miles"
    // over a German target.
    frame.TargetTrack().AddSegment(0, 17, {targetWord(8, 9, u"5"_s, u"5"_s),
                                           targetWord(10, 16, u"miles"_s, u"mile"_s)});
    frame.TargetTrack().SetTextLength(17);
    frame.TargetRightPress(pointAt(frame.targetEditor(), 8));
    ASSERT_TRUE(frame.conversionOffered());
    EXPECT_TRUE(part<QMenu>(frame, "pmiKonwersja")->menuAction()->isVisible());
    EXPECT_TRUE(part<QMenu>(frame, "pmiKonwersja")->title().contains(u"5 miles"_s));
    const QList<QAction*> units = part<QMenu>(frame, "pmiKonwersja")->actions();
    ASSERT_GE(units.size(), 4) << "every length unit";
    QAction* kilometres = nullptr;
    // Five miles are 5 × 1.609344 = 8.04672 kilometres, shown as 8.05. The item is found by its
    // number, so the test does not depend on the name of the unit.
    for (QAction* unit : units)
        if (unit->property("meaningText").toString().startsWith(u"8.05 "_s)) kilometres = unit;
    ASSERT_NE(kilometres, nullptr);
    // The item carries the number and the unit as two strings. They are read before the trigger,
    // because the text changes under the menu once the conversion is made.
    const QStringList parts = kilometres->data().toStringList();
    // The unit stands behind the number, so replacing it first leaves the number's position valid:
    // "5" can grow to "8.05" without moving anything still to be replaced.
    kilometres->trigger();
    EXPECT_EQ(frame.TargetView().text(), u"Es sind 8.05 "_s + parts.at(1) + u"."_s);
    // The unit word as the click: the same quantity.
    frame.TargetView().setText(u"Es sind 5 Meilen."_s);
    frame.TargetRightPress(pointAt(frame.targetEditor(), 12));
    ASSERT_TRUE(frame.conversionOffered());
    // A value grouped with blanks stays whole.
    QAction grouped(u"1 609,34 Meter"_s);
    // The blank inside the number is also what separates number and unit in the caption. Passing
    // the two as separate strings keeps "1 609,34" from being split.
    grouped.setData(QStringList{u"1 609,34"_s, u"Meter"_s});
    frame.ConversionItemClick(&grouped);
    EXPECT_EQ(frame.TargetView().text(), u"Es sind 1 609,34 Meter."_s);
}

TEST_F(TabDictionaryTest, AutocorrectionLocksAWordReplacesItTwiceAndUnlocks) {
    translatedTab();
    TfraTranslationWindow& frame = tab();
    frame.SetAutocorrection(true);
    // Switching the correction on also opens the panel, since that is where the alternatives are
    // listed.
    EXPECT_EQ(frame.dictionaryInWindow(), 1);
    frame.TargetWordHover(pointAt(frame.targetEditor(), 5));
    EXPECT_EQ(frame.dictionaryPanelArticle()->toPlainText().split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"house"_s, u"Haus"_s, u"Gebäude"_s, u"Heim"_s}));
    bool handled = false;
    // The press is given in screen coordinates, so the point is mapped from the viewport. The same
    // call serves both the target and the panel and has to find out which of them lies under the
    // point.
    frame.EditorMouseDown(frame.targetEditor()->viewport()->mapToGlobal(pointAt(frame.targetEditor(), 5)),
                          handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(frame.wordLocked());
    // Moves over the target change nothing while the word is locked.
    frame.TargetWordHover(pointAt(frame.targetEditor(), 10));
    EXPECT_EQ(frame.editorData(1).Hover.Start, 4);

    // The text is read once and used for both rounds, which works because the locked word's list
    // stays in place after a replacement.
    const QString panel = frame.dictionaryPanelArticle()->toPlainText();
    for (const QString& line : {u"Gebäude"_s, u"Haus"_s}) {
        // The search respects case, so "Haus" is not found in the first line "house" but at the
        // start of the second, at 6. One more position puts the point safely inside the line.
        const QPoint point = pointAt(frame.dictionaryPanelArticle(), int(panel.indexOf(line)) + 1);
        // The hover comes before the press because it is what picks the line; the press then uses
        // the line picked.
        frame.PanelLineHover(point);
        EXPECT_EQ(frame.panelLineText(), line);
        handled = false;
        frame.EditorMouseDown(frame.dictionaryPanelArticle()->viewport()->mapToGlobal(point), handled);
        EXPECT_FALSE(handled);
        // The second round puts four letters back in place of seven, so the locked word's length
        // must have followed the first replacement.
        EXPECT_EQ(frame.TargetView().text(), u"Das "_s + line + u" HAUS haus ."_s);
    }
    // Position 1 is in "Das", outside the locked word, and a press there releases the lock.
    frame.EditorMouseDown(frame.targetEditor()->viewport()->mapToGlobal(pointAt(frame.targetEditor(), 1)),
                          handled);
    EXPECT_FALSE(frame.wordLocked());
    // No panel, no automatic correction.
    frame.SetDictionaryPanel(0);
    EXPECT_FALSE(frame.autocorrection());
    EXPECT_TRUE(frame.dictionaryPanelArticle()->toPlainText().isEmpty());
}

} // namespace
} // namespace wf::testing
