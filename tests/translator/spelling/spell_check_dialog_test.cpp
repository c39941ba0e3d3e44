/*
 * Plays the user of the spell check dialog: a test puts text in an edit, starts the check, then
 * clicks the dialog's buttons and list and reads back the selected word, the suggestions and the
 * questions asked. The dictionary, the answers and the settings store are in-memory ones that the
 * fixture installs before a check and removes once the dialog is hidden. Suggestions may arrive
 * through the event loop, so tests wait before relying on them. Tests without the fixture cover
 * the case and range rules of a correction and the window that joins broken lines.
 */
#include "translator/spelling/line_join_window.h"
#include "translator/spelling/spell_check_dialog.h"

#include "dictionary/spelling/spelling_check.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "tests/form_parts.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Runs the event loop until done (at most 10 s).
template <typename Done>
void waitUntil(Done done) {
    // Running out of time is not reported here: the function just returns, so the caller has to
    // check its condition again afterwards.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QTest::qWait(2);
}

// A dictionary of a few English words; suggestions are the words it knows.
class TWordListLookup : public TSpellingLookup {
public:
    // Lower case on purpose, since the lookups below lower the word before they search.
    // Misspellings used in the tests, such as teh or wrok, must stay out of this list or the check
    // will not stop at them.
    QSet<QString> Words{u"the"_s, u"cat"_s, u"and"_s, u"dog"_s, u"house"_s, u"work"_s, u"here"_s,
                        u"a"_s,   u"is"_s,  u"it"_s,  u"we"_s,  u"go"_s,    u"walk"_s, u"wore"_s};
    bool IsKnownWord(int, const QString& word, bool) override {
        // Recorded before the answer and in the text's own case, so a test can prove that a word
        // was skipped without the dictionary being asked.
        Asked.append(word);
        return Words.contains(word.toLower());
    }
    bool IsKnownCandidate(int, const QString& word) override { return Words.contains(word.toLower()); }
    QString SuggestionKey(int, const QString& candidate, bool, bool user, bool main,
                          bool reference) override {
        // With the three sources switched off no candidate has a key, which leaves the suggestion
        // list with nothing but its note.
        if (!user && !main && !reference) return {};
        // As the dictionaries do: any case of a candidate finds the key, which comes in its own case.
        if (KeysInOwnCase) return Words.contains(candidate.toLower()) ? candidate.toLower() : QString();
        // Exact case here: the candidate "The" finds nothing, while "the" does. With KeysInOwnCase
        // set, "The" gives the key "the".
        return Words.contains(candidate) ? candidate : QString();
    }
    QStringList Asked;
    bool KeysInOwnCase = false;
};

// The members' order matters: the dialog is declared last and so destroyed first, while the edit,
// the ask object and the lookup it was given still exist.
class SpellCheckDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The memory store goes in before the settings are created, so that they are created with
        // it in place.
        setRegistryStore(std::make_shared<MemoryRegistryStore>());
        CreateTransSettings();
        // The tests compare English texts such as EndMessage and the "no suggestions" note, so the
        // interface language is fixed.
        TransSettings->GUILang = LanguageEnglish;
        SetSpellingLookup(&lookup);
        dialog.SetAsk(&ask);
    }
    void TearDown() override {
        // The dialog is a member and outlives this method, so it is hidden before the lookup and
        // the settings are taken away.
        dialog.hide();
        SetSpellingLookup(nullptr);
        FreeTransSettings();
        setRegistryStore(nullptr);
    }
    // Positions are character offsets in which a paragraph break counts as one, so an indexOf on
    // the text can be passed directly. A negative selectionEnd means a bare caret.
    void start(const QString& text, int caret = 0, int selectionEnd = -1) {
        edit.setPlainText(text);
        QTextCursor cursor = edit.textCursor();
        // The cursor has to be in place before StartCheck, because the caret or selection decides
        // where the check begins and whether the continue question comes.
        cursor.setPosition(caret);
        if (selectionEnd >= 0) cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        dialog.StartCheck(&edit, EncodeLanguagePair(LanguageEnglish, LanguageGerman));
    }
    // The dialog selects the word it asks about in the edit, so this tells where the check has
    // stopped.
    QString selected() const { return edit.textCursor().selectedText(); }
    void waitForSuggestions() {
        waitUntil([this] { return !dialog.LookingForSuggestions(); });
        // A failed assertion leaves only this helper, not the test that called it; the test goes
        // on with the failure recorded.
        ASSERT_FALSE(dialog.LookingForSuggestions());
    }
    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < testing::FormPart<QListWidget>(&dialog, "lsbZmien")->count(); ++i)
            items.append(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->item(i)->text());
        return items;
    }
    QStringList questions() const {
        QStringList texts;
        for (const auto& q : ask.Questions())
            texts.append(q.text);
        return texts;
    }

    TWordListLookup lookup;
    // Yes to three questions. A check begun in mid-text asks to continue and then shows the end
    // message, which uses two.
    ScriptedAsk ask{{AskResultYes, AskResultYes, AskResultYes}};
    QTextEdit edit;
    TfrmSpellCheckNew dialog;
};

// This also goes through the ask object, so it appears among the questions, even after a No to the
// continue question.
const QString EndMessage = u"The program has finished the spell-checking in this document"_s;
const QString ContinueQuestion =
    u"The selected text has been checked. Do you want to check the rest of the document?"_s;

TEST_F(SpellCheckDialog, AKnownTextFromTheStartShowsOnlyTheEndMessage) {
    // NASA is not in the word list, so this passes only while the newly created settings ignore
    // uppercase words. The empty paragraph must not stop the check either.
    start(u"The cat and the dog.\n\nIt is here, 42 NASA."_s);
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(questions(), QStringList{EndMessage});
}

TEST_F(SpellCheckDialog, ChangesKeepLaterWordsInPlaceAndChangeAllTakesTheHitsCase) {
    // Offsets shift as words change: wroking starts at 24, moves to 26 when hse becomes house, and
    // wrok then goes from 34 to 31 when wroking becomes walk. A stale offset would select the
    // wrong characters.
    start(u"teh cat hse and Teh dog\nwroking wrok here teh"_s);
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"teh"_s);
    EXPECT_EQ(testing::FormPart<QLabel>(&dialog, "lblSlowo")->text(), u"teh"_s);
    waitForSuggestions();
    EXPECT_EQ(listed().value(0), u"the"_s);
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZmien")->text(), u"the"_s);
    // Change all also settles the later Teh and the last teh, which is why neither shows up as a
    // stop below.
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmienAll"), Qt::LeftButton);
    // Longer: hse -> house.
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"hse"_s);
    testing::FormPart<QLineEdit>(&dialog, "edtZmien")->setText(u"house"_s);
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmien"), Qt::LeftButton);
    // Teh was changed without a question, in its own case; the next paragraph's word is found in place.
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"wroking"_s);
    testing::FormPart<QLineEdit>(&dialog, "edtZmien")->setText(u"walk"_s); // shorter
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmien"), Qt::LeftButton);
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"wrok"_s);
    waitForSuggestions();
    EXPECT_EQ(listed().value(0), u"work"_s);
    // A single click copies a suggestion, a double click changes with it.
    QListWidgetItem* work =
        testing::FormPart<QListWidget>(&dialog, "lsbZmien")->findItems(u"work"_s, Qt::MatchExactly).value(0);
    ASSERT_TRUE(work);
    // Emptied first, so that the text found after the click can only have come from the list.
    testing::FormPart<QLineEdit>(&dialog, "edtZmien")->clear();
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the list widget itself.
    const QRect rect = testing::FormPart<QListWidget>(&dialog, "lsbZmien")->visualItemRect(work);
    QTest::mouseClick(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->viewport(), Qt::LeftButton, {},
                      rect.center());
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZmien")->text(), u"work"_s);
    QTest::mouseDClick(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->viewport(), Qt::LeftButton, {},
                       rect.center());
    EXPECT_FALSE(dialog.Running());
    // The last teh became "the" without a stop, so the double click on work was the final answer
    // and ended the check.
    EXPECT_EQ(edit.toPlainText(), u"the cat house and The dog\nwalk work here the"_s);
    EXPECT_EQ(questions(), QStringList{EndMessage});
}

TEST_F(SpellCheckDialog, ACorrectionKeepsTheCaseAndThePunctuationBesideTheWord) {
    // The dictionary now answers "the" even for "The", so the capital expected in the list has to
    // come from the word in the text.
    lookup.KeysInOwnCase = true;
    lookup.Words.insert(u"beautiful"_s);
    start(u"Teh cat is beautifull. 'Wrok' and the dog."_s);
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"Teh"_s);
    waitForSuggestions();
    EXPECT_EQ(listed().value(0), u"The"_s);
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZmien")->text(), u"The"_s);
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmien"), Qt::LeftButton);
    // The full stop is taken with the word to check it, and stays when the word is changed.
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"beautifull."_s);
    waitForSuggestions();
    testing::FormPart<QLineEdit>(&dialog, "edtZmien")->setText(u"beautiful"_s);
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmien"), Qt::LeftButton);
    // The quote before a word stays too.
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"'Wrok'"_s);
    waitForSuggestions();
    EXPECT_EQ(listed().value(0), u"Work"_s);
    // Nothing is typed this time: the field already holds the suggestion, and the quotes around
    // the word survive the change.
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZmien"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(edit.toPlainText(), u"The cat is beautiful. 'Work' and the dog."_s);
}

TEST(SpellingCorrections, CaseOfTheWordAndThePartReplaced) {
    struct CaseRow {
        QString word;
        QString suggestion;
        QString shown;
    };
    // A leading capital or full uppercase carries over to the suggestion, and a mixed word like
    // hoUse does not. A capital of the suggestion's own stays, as in Berlin, a quote before the
    // word is passed over to find its first letter, and an empty suggestion stays empty.
    const CaseRow cases[] = {
        {u"Teh"_s, u"the"_s, u"The"_s},       {u"teh"_s, u"the"_s, u"the"_s},
        {u"TEH"_s, u"the"_s, u"THE"_s},       {u"berlni"_s, u"Berlin"_s, u"Berlin"_s},
        {u"Teh."_s, u"the"_s, u"The"_s},      {u"hoUse"_s, u"house"_s, u"house"_s},
        {u"Sdadt"_s, u"Stadt"_s, u"Stadt"_s}, {u"Teh"_s, QString(), QString()},
        {u"'Wrok'"_s, u"work"_s, u"Work"_s},
    };
    for (const CaseRow& c : cases)
        EXPECT_EQ(SpellingSuggestionInCase(c.word, c.suggestion, LanguageEnglish), c.shown) << c.word.toStdString();

    struct PartRow {
        QString word;
        QString replacement;
        int start;
        int length;
    };
    // Marks at the edges stay out of the range unless the replacement brings its own: "'wrok'"
    // gives 1, 4 for work but 0, 6 for 'work' in quotes. With no word between the marks, as in
    // "'.", the range is empty and sits after the quote.
    const PartRow parts[] = {
        {u"beautifull."_s, u"beautiful"_s, 0, 10}, {u"ect."_s, u"etc."_s, 0, 4},
        {u"'wrok'"_s, u"work"_s, 1, 4},            {u"'wrok'"_s, u"'work'"_s, 0, 6},
        {u"-wrok-"_s, u"work"_s, 1, 4},            {u"teh"_s, u"the"_s, 0, 3},
        {u"teh."_s, QString(), 0, 3},              {u"'."_s, u"x"_s, 1, 0},
    };
    for (const PartRow& p : parts) {
        // No row expects -1, so an output the function leaves unset fails the comparison.
        int start = -1;
        int length = -1;
        SpellingReplacedPart(p.word, p.replacement, start, length);
        EXPECT_EQ(start, p.start) << p.word.toStdString();
        EXPECT_EQ(length, p.length) << p.word.toStdString();
    }
}

TEST_F(SpellCheckDialog, FromTheCaretToTheEndThenFromTheStart) {
    const QString text = u"xa the dog\nxb the cat\nxc here"_s;
    // The caret is at 11, the start of xb. The check runs from there to the end, asks, and then
    // covers the text before the caret, so xb is not met twice.
    start(text, int(text.indexOf(u"xb")));
    QStringList stops;
    while (dialog.Running()) {
        // Also ends the loop when the check runs without waiting, where further clicks would get
        // no answer.
        ASSERT_TRUE(dialog.WaitingForUser());
        stops.append(selected());
        QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnIgnoruj"), Qt::LeftButton);
    }
    EXPECT_EQ(stops, (QStringList{u"xb"_s, u"xc"_s, u"xa"_s}));
    EXPECT_EQ(questions(), (QStringList{ContinueQuestion, EndMessage}));
}

TEST_F(SpellCheckDialog, AMiddleSelectionThenTheRestThenTheStart) {
    const QString text = u"xa the\nxb xc the\nxd xe"_s;
    // Selects 7 to 12, which is "xb xc". One Yes covers both remaining parts: what follows the
    // selection first, then the text before it.
    start(text, int(text.indexOf(u"xb")), int(text.indexOf(u"xc")) + 2);
    QStringList stops;
    while (dialog.Running()) {
        ASSERT_TRUE(dialog.WaitingForUser());
        stops.append(selected());
        QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnIgnoruj"), Qt::LeftButton);
    }
    EXPECT_EQ(stops, (QStringList{u"xb"_s, u"xc"_s, u"xd"_s, u"xe"_s, u"xa"_s}));
    EXPECT_EQ(questions(), (QStringList{ContinueQuestion, EndMessage}));
}

TEST_F(SpellCheckDialog, NoToTheContinueQuestionEndsTheCheck) {
    // Assigned into the same member, so the pointer the dialog got in SetUp stays valid.
    ask = ScriptedAsk({AskResultNo});
    const QString text = u"xa the\nxb"_s;
    start(text, int(text.indexOf(u"xb")));
    ASSERT_TRUE(dialog.WaitingForUser());
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnIgnoruj"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Running());
    // The unknown xa before the caret was not visited, yet the end message still comes.
    EXPECT_EQ(questions(), (QStringList{ContinueQuestion, EndMessage}));
}

TEST_F(SpellCheckDialog, IgnoreOptionsAndIgnoreAll) {
    TransSettings->IgnoreUppercase = true;
    TransSettings->IgnoreWithNumbers = true;
    TransSettings->IgnoreRepeated = true;
    start(u"NASA b2b zzq zzq the Zzq zzq"_s);
    // zzq twice in a row: the second is a repetition; Ignore all then takes the later ones in any case.
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"zzq"_s);
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnIgnorujAll"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Running());
    // Must come before the second check, because Asked is not cleared between checks.
    EXPECT_FALSE(lookup.Asked.contains(u"NASA"_s));
    EXPECT_FALSE(lookup.Asked.contains(u"b2b"_s));

    // With both options off, the same two words become stops in a second run of the same dialog.
    TransSettings->IgnoreUppercase = false;
    TransSettings->IgnoreWithNumbers = false;
    start(u"NASA b2b"_s);
    ASSERT_TRUE(dialog.WaitingForUser());
    EXPECT_EQ(selected(), u"NASA"_s);
    // A word the ignore options would take gets no suggestions.
    EXPECT_EQ(listed(), QStringList{u"(no suggestions found)"_s});
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnIgnoruj"), Qt::LeftButton);
    EXPECT_EQ(selected(), u"b2b"_s);
    // Closing ends the check although b2b has not been answered.
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnZamknij"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Running());
}

TEST_F(SpellCheckDialog, AllSourcesOffListsTheNoteWhichIsNeverCopied) {
    TransSettings->SuggestionsFromMainDict = false;
    TransSettings->SuggestionsFromInflections = false;
    TransSettings->SuggestionsFromUserDict = false;
    start(u"wrok"_s);
    ASSERT_TRUE(dialog.WaitingForUser());
    waitForSuggestions();
    EXPECT_EQ(listed(), QStringList{u"(no suggestions found)"_s});
    const QRect rect = testing::FormPart<QListWidget>(&dialog, "lsbZmien")
                           ->visualItemRect(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->item(0));
    QTest::mouseClick(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->viewport(), Qt::LeftButton, {},
                      rect.center());
    // With no suggestion the field keeps the word itself, and clicking the note must not overwrite
    // it.
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZmien")->text(), u"wrok"_s);
    QTest::mouseDClick(testing::FormPart<QListWidget>(&dialog, "lsbZmien")->viewport(), Qt::LeftButton, {},
                       rect.center());
    EXPECT_TRUE(dialog.WaitingForUser());
    testing::FormPart<QLineEdit>(&dialog, "edtZmien")->clear();
    // An empty field disables both change buttons, so they cannot be used to delete the word.
    EXPECT_FALSE(testing::FormPart<QPushButton>(&dialog, "btnZmien")->isEnabled());
    EXPECT_FALSE(testing::FormPart<QPushButton>(&dialog, "btnZmienAll")->isEnabled());
    // Add: the user word dialog takes the word; a cancel leaves the question open.
    QStringList added;
    // Captured by reference below, so a new value applies to the next click: -1 acts as a cancel,
    // and the 3 set later lets the check move on.
    int answer = -1;
    dialog.SetWordAdder([&](int, const QString& word) {
        added.append(word);
        return answer;
    });
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnDodaj"), Qt::LeftButton);
    EXPECT_TRUE(dialog.WaitingForUser());
    answer = 3;
    QTest::mouseClick(testing::FormPart<QPushButton>(&dialog, "btnDodaj"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(added, (QStringList{u"wrok"_s, u"wrok"_s}));
}

TEST_F(SpellCheckDialog, OptionsDialogShowsAndWritesTheSettings) {
    // Created before the settings are altered, so the boxes can match only if LoadFromSettings
    // reads the current values.
    TfrmSpellCheckOptions options;
    TransSettings->IgnoreRepeated = true;
    TransSettings->SuggestionsFromUserDict = false;
    options.LoadFromSettings();
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&options, "chbIgnorujPowtorzone")->isChecked());
    EXPECT_FALSE(testing::FormPart<QCheckBox>(&options, "chbProponujZSU")->isChecked());
    testing::FormPart<QCheckBox>(&options, "chbIgnorujDuze")->setChecked(false);
    options.SaveToSettings();
    EXPECT_FALSE(TransSettings->IgnoreUppercase);
    EXPECT_EQ(testing::FormPart<QCheckBox>(&options, "chbIgnorujDuze")->text(), u"words in UPPERCASE"_s);
}

TEST(LineJoinWindow, JoinsInOneUndoStepMapsTheRangeAndAbortKeepsTheJoinsMade) {
    QTextEdit edit;
    edit.setPlainText(u"line one\nline two\nthe End.\nNext line\nand more\nof it"_s);
    TfrmSpellCheckOld window;
    int start = int(edit.toPlainText().indexOf(u"Next")), end = int(edit.toPlainText().size());
    // The range is carried along and does not limit the work: lines before it are joined too. Each
    // join swaps a break for one space, so in this text start stays 27 and end stays 51.
    window.RemoveLineBreaksInRange(&edit, EncodeLanguagePair(LanguageEnglish, LanguageGerman), start, end);
    const QString joined = u"line one line two the End.\nNext line\nand more of it"_s;
    EXPECT_EQ(edit.toPlainText(), joined);
    EXPECT_EQ(start, int(joined.indexOf(u"Next")));
    EXPECT_EQ(end, int(joined.size()));
    // A single undo must take back the three joins together, which also restores the text for the
    // second run.
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), u"line one\nline two\nthe End.\nNext line\nand more\nof it"_s);

    // Abort after the first slice: its joins stay.
    window.SetSlice(1);
    int slices = 0;
    QObject::connect(&window, &TfrmSpellCheckOld::SliceDone, [&] {
        if (++slices == 1)
            QTest::mouseClick(testing::FormPart<QPushButton>(&window, "btnPrzerwij"), Qt::LeftButton);
    });
    window.Start(&edit, EncodeLanguagePair(LanguageEnglish, LanguageGerman));
    // This run works in slices from the event loop, so the test has to keep it turning until the
    // window stops.
    waitUntil([&] { return !window.Running(); });
    // A count of 1 shows that no further slice ran after the click made inside the signal.
    EXPECT_EQ(slices, 1);
    EXPECT_TRUE(edit.toPlainText().startsWith(u"line one line two"_s)) << edit.toPlainText().toStdString();
    EXPECT_TRUE(edit.toPlainText().endsWith(u"and more\nof it"_s)) << edit.toPlainText().toStdString();
}

} // namespace
} // namespace wf
