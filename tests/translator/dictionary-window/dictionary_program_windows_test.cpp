// The dictionary program's pattern search (its dialog and the result view of the window) and its notes
// window, on the fixture dictionaries with the settings started in the dictionary program's mode; and the
// base-form display of a word found as a diminutive.

#include "dictionary_window_fixture.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/polish_diminutives.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/program_modes.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// The dictionary program: the window with its word list and letters, the pattern dialog wired to it.
class DictionaryProgramTest : public DictionaryWindowListTest {
protected:
    int programMode() const override { return ProgramModeDictionary; }

    void SetUp() override {
        DictionaryWindowListTest::SetUp();
        if (HasFailure()) return;
        dialog = std::make_unique<TfrmDictSearchDialog>();
        // The test makes this connection itself and does not register the dialog with the window,
        // so the pattern and both boxes reach SearchByPattern through this lambda.
        QObject::connect(dialog.get(), &TfrmDictSearchDialog::searchRequested,
                         [this](const QString& pattern, bool whole, bool match) {
                             window->SearchByPattern(dialog.get(), pattern, whole, match);
                         });
        window->SetAsk(&env->Ask);
        // The messages and captions are compared as English text, so the language is set once the
        // dialog exists and before any test reads them.
        env->SetInterfaceLanguage(LanguageEnglish);
        window->resize(500, 400);
        show();
        // Each test starts from the same pair with its list already filled. Tests that need German
        // to English change it themselves.
        window->SelectLanguagePair(EnglishGerman);
        settle();
    }

    void TearDown() override {
        // The dialog goes first, because its connection leads to the window that the base takes
        // down.
        dialog.reset();
        DictionaryWindowListTest::TearDown();
    }

    // Searches through the dialog as the user does; the message it gave.
    QString search(const QString& pattern, bool wholeWords = false, bool matchCase = false) {
        // Setting the text also decides whether the button is enabled. With an empty pattern it is
        // disabled, click does nothing, and the method returns an empty text.
        FormPart<QLineEdit>(dialog, "edtSzukaj")->setText(pattern);
        FormPart<QCheckBox>(dialog, "chbWholeWord")->setChecked(wholeWords);
        FormPart<QCheckBox>(dialog, "chbMatchCase")->setChecked(matchCase);
        // The count before the click tells a new message from an old one. With 2 questions before
        // and 3 after, the last text is returned; with 2 before and after, the result is empty and
        // not the text of an earlier search.
        const qsizetype asked = env->Ask.Questions().size();
        FormPart<QPushButton>(dialog, "btnSzukaj")->click();
        settle();
        return env->Ask.Questions().size() > asked ? env->Ask.Questions().last().text : QString();
    }

    std::unique_ptr<TfrmDictSearchDialog> dialog;
};

TEST_F(DictionaryProgramTest, PatternDialogFollowsItsPatternAndStoresItsBoxes) {
    // The two settings differ, so boxes filled from the wrong one would show up in the checks
    // after Execute.
    TransSettings->EditFindMatchCase = true;
    TransSettings->EditFindWholeWord = false;
    dialog->Execute(EnglishGerman);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog->Pair(), EnglishGerman);
    EXPECT_TRUE(FormPart<QCheckBox>(dialog, "chbMatchCase")->isChecked());
    EXPECT_FALSE(FormPart<QCheckBox>(dialog, "chbWholeWord")->isChecked());
    EXPECT_EQ(dialog->windowTitle(), u"Search entries by pattern"_s);
    EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), u"(? - any char; * - any string)"_s);

    // An empty pattern cannot be searched; "*" takes whole words away, deleting it gives them back.
    EXPECT_FALSE(FormPart<QPushButton>(dialog, "btnSzukaj")->isEnabled());
    QTest::keyClicks(FormPart<QLineEdit>(dialog, "edtSzukaj"), u"ho"_s);
    EXPECT_TRUE(FormPart<QPushButton>(dialog, "btnSzukaj")->isEnabled());
    EXPECT_TRUE(FormPart<QCheckBox>(dialog, "chbWholeWord")->isEnabled());
    QTest::keyClicks(FormPart<QLineEdit>(dialog, "edtSzukaj"), u"*"_s);
    EXPECT_FALSE(FormPart<QCheckBox>(dialog, "chbWholeWord")->isEnabled());
    // Backspace takes only the "*" away and leaves "ho", so the box has to follow the present text
    // and not the last key.
    QTest::keyClick(FormPart<QLineEdit>(dialog, "edtSzukaj"), Qt::Key_Backspace);
    EXPECT_TRUE(FormPart<QCheckBox>(dialog, "chbWholeWord")->isEnabled());
    FormPart<QLineEdit>(dialog, "edtSzukaj")->clear();
    EXPECT_FALSE(FormPart<QPushButton>(dialog, "btnSzukaj")->isEnabled());

    // A click on either box stores both.
    FormPart<QCheckBox>(dialog, "chbWholeWord")->setChecked(true);
    FormPart<QCheckBox>(dialog, "chbMatchCase")->setChecked(false);
    EXPECT_TRUE(TransSettings->EditFindMatchCase) << "not stored without a click";
    // The box was just cleared, so the click turns it on again and stores true. EditFindWholeWord
    // becomes true by the same click, although that box was only set from code. The point lies at
    // the left edge, on the check mark, because the middle of a wide box may miss its clickable
    // part.
    QTest::mouseClick(FormPart<QCheckBox>(dialog, "chbMatchCase"), Qt::LeftButton, {},
                      QPoint(4, FormPart<QCheckBox>(dialog, "chbMatchCase")->height() / 2));
    EXPECT_TRUE(TransSettings->EditFindMatchCase);
    EXPECT_TRUE(TransSettings->EditFindWholeWord);

    // German captions follow the interface language; Esc closes the dialog.
    env->SetInterfaceLanguage(LanguageGerman);
    // The dialog is still open here, so its captions must change in place and not just at the next
    // Execute.
    EXPECT_EQ(dialog->windowTitle(), u"Einträge nach Muster suchen"_s);
    EXPECT_EQ(FormPart<QCheckBox>(dialog, "chbWholeWord")->text(), u"Nur ganze &Wörter"_s);
    QTest::keyClick(FormPart<QLineEdit>(dialog, "edtSzukaj"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DictionaryProgramTest, PatternSearchShowsTheMatchingHeadwords) {
    window->SelectLanguagePair(GermanEnglish);
    settle();
    // Without "*" the pattern may stand inside a headword, "?" one character; with "*" it must match whole
    // headwords. The user dictionary's Haus is among the matches.
    EXPECT_EQ(search(u"h?us"_s), u"4 matching entries were found"_s);
    EXPECT_EQ(rows(), (QStringList{u"Haus  [user dict.]"_s, u"Haus"_s, u"Hausboot"_s, u"Haushalt"_s}));
    EXPECT_TRUE(btnPokazWszystkie()->isVisible());
    EXPECT_EQ(window->SelectedRow(), 0);
    EXPECT_EQ(articleHeadword(), u"Haus"_s) << "the first match is shown";
    EXPECT_TRUE(article().contains(u"dwelling"_s)) << "the user dictionary's entry";
    EXPECT_EQ(searchText(), u"Haus"_s) << "the first match is chosen as by a click";
    // With "*" the whole headword has to fit: "Haus" begins with h and ends with s, while
    // "Hausboot" and "Haushalt" end in t and drop out. That leaves 2 of the 4 matches.
    EXPECT_EQ(search(u"h*s"_s), u"2 matching entries were found"_s);
    EXPECT_EQ(rows(), (QStringList{u"Haus  [user dict.]"_s, u"Haus"_s}));
    // Case matters only when asked.
    EXPECT_EQ(search(u"haus"_s, false, true), u"No matching entries were found"_s);
    EXPECT_FALSE(btnPokazWszystkie()->isVisible()) << "a search without matches ends the view";
    EXPECT_EQ(rows().value(0), u"Apfel"_s);

    // Whole words are bounded by blanks or the ends of the headword.
    window->SelectLanguagePair(EnglishGerman);
    // A headword of two words is added, so that a blank and not only the start of the headword can
    // bound the match.
    window->PairSubset()->UserDictionary->AddEntry(u"summer house"_s, u"Gartenhaus"_s, QString(), QString(),
                                                   false, QString(), true, false, {}, 0);
    // Whole words give both "house" entries and "summer house". The search after it, without that
    // limit, adds two headwords that have the letters inside a longer word, which makes 5.
    EXPECT_EQ(search(u"house"_s, true), u"3 matching entries were found"_s);
    EXPECT_EQ(rows(), (QStringList{u"house  [user dict.]"_s, u"house"_s, u"summer house  [user dict.]"_s}));
    EXPECT_EQ(search(u"house"_s, false), u"5 matching entries were found"_s);

    // Show all, a letter and a change of pair end the result view.
    EXPECT_EQ(search(u"b*"_s), u"9 matching entries were found"_s);
    btnPokazWszystkie()->click();
    EXPECT_FALSE(btnPokazWszystkie()->isVisible());
    EXPECT_EQ(window->WordListModel()->Total(), window->PairSubset()->Displayed->TotalCount());
    // Nine matches were listed before, so a larger total rules out that the old result is still
    // being shown.
    EXPECT_GT(window->WordListModel()->Total(), 9);
    search(u"b*"_s);
    ASSERT_TRUE(btnPokazWszystkie()->isVisible());
    // The buttons count from 0, so index 2 is the third letter.
    QToolButton* letter = window->LetterBarButtons().value(2); // "C"
    ASSERT_NE(letter, nullptr);
    letter->click();
    settle();
    EXPECT_FALSE(btnPokazWszystkie()->isVisible());
    EXPECT_EQ(rows().value(0), u"café"_s);
    search(u"b*"_s);
    ASSERT_TRUE(btnPokazWszystkie()->isVisible());
    window->SelectLanguagePair(GermanEnglish);
    EXPECT_FALSE(btnPokazWszystkie()->isVisible());
    // The button is only the visible half of the result view. The new pair's list must also be
    // free of secondary lists, or it would go on showing matches.
    EXPECT_FALSE(window->PairSubset()->Displayed->AnySecondary());
}

TEST_F(DictionaryProgramTest, MoreThanAThousandMatchesShowTheFirstThousand) {
    // The entries go straight into the store of the main dictionary, so the search can pass its
    // limit without a large fixture file.
    TTransMainDictionary& main = *window->PairSubset()->MainDictionary;
    // Headwords after every fixture word, in order: "zz0000" .. "zz1099".
    for (int i = 0; i < 1100; ++i)
        main.Store->Add(u"zz%1_#1 Ding *34"_s.arg(i, 4, 10, QChar(u'0')));
    // The store was filled past the dictionary, so its cached index is reset by hand. Otherwise it
    // could still refer to an entry read before the additions.
    main.CachedIndex = -1;
    EXPECT_EQ(search(u"zz*"_s), u"Over 1000 matching entries were found. 1000 first were displayed."_s);
    // There are 1100 matching headwords, 100 more than the limit. Both the displayed list and the
    // dictionary's own results must stop at 1000.
    EXPECT_EQ(window->PairSubset()->Displayed->TotalCount(), 1000);
    EXPECT_EQ(main.Results->Count(), 1000);
    // Positions count from 0, so 999 is the thousandth match and has to be "zz0999". A list that
    // kept the last matches would have "zz1099" here.
    EXPECT_EQ(main.GetEntryText(999), u"zz0999"_s) << "the first matches are kept";
    EXPECT_EQ(rows().value(0), u"zz0000"_s);
}

// ---- the notes window ----

class NotesWindowTest : public DictionaryProgramTest {
protected:
    void SetUp() override {
        DictionaryProgramTest::SetUp();
        if (HasFailure()) return;
        notes = std::make_unique<TfrmDictNotes>();
        // The notes window does not open dictionaries itself here. It asks by this signal, and the
        // environment opens the set for the pair.
        QObject::connect(notes.get(), &TfrmDictNotes::openDictionarySetRequested,
                         [this](int source, int target) { env->OpenDictionarySet(source, target); });
        // This link lets the notes window reach the dictionary window. The other direction, which
        // puts notes into the list and the article, is set only by the test that needs it.
        notes->SetDictionaryWindow(window.get());
        notes->SetAsk(&env->Ask);
        // The base set the language before the notes window was built, so it is set once more for
        // the new window.
        env->SetInterfaceLanguage(LanguageEnglish);
    }
    void TearDown() override {
        // The notes window goes first, because it holds a pointer to the dictionary window that
        // the base takes down.
        notes.reset();
        DictionaryProgramTest::TearDown();
    }

    // The pointer is followed without a check, so a test has to call SetPair or Open first.
    TTransNotesDictionary& store() { return *notes->NotesDictionary(); }
    // The words are read from the list control and not from the store, so the tests can compare
    // what is shown with what is kept.
    QStringList listed() const {
        QStringList words;
        for (int i = 0; i < FormPart<QListWidget>(notes, "lsbNotatki")->count(); ++i)
            words.append(FormPart<QListWidget>(notes, "lsbNotatki")->item(i)->text());
        return words;
    }
    bool rowControlsEnabled() const {
        return FormPart<QPlainTextEdit>(notes, "memNotatki")->isEnabled() &&
               FormPart<QPushButton>(notes, "btnDoHasla")->isEnabled() &&
               FormPart<QPushButton>(notes, "btnUsun")->isEnabled() &&
               FormPart<QPushButton>(notes, "btnUsunWszystkie")->isEnabled();
    }
    // This is not the opposite of rowControlsEnabled. If three of the four controls are enabled
    // and one is not, both methods return false, so a half-updated window fails either check.
    bool rowControlsDisabled() const {
        return !FormPart<QPlainTextEdit>(notes, "memNotatki")->isEnabled() &&
               !FormPart<QPushButton>(notes, "btnDoHasla")->isEnabled() &&
               !FormPart<QPushButton>(notes, "btnUsun")->isEnabled() &&
               !FormPart<QPushButton>(notes, "btnUsunWszystkie")->isEnabled();
    }

    std::unique_ptr<TfrmDictNotes> notes;
};

TEST_F(NotesWindowTest, AddingAndEditingNotes) {
    notes->Open(EnglishGerman);
    ASSERT_NE(notes->NotesDictionary(), nullptr);
    EXPECT_EQ(notes->windowTitle(), u"Notes"_s);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(rowControlsDisabled());

    notes->AddNote(u"house"_s);
    EXPECT_EQ(listed(), QStringList{u"house"_s});
    EXPECT_TRUE(rowControlsEnabled());
    // Every keystroke is stored at once.
    QTest::keyClicks(FormPart<QPlainTextEdit>(notes, "memNotatki"), u"a roof"_s);
    EXPECT_EQ(notes->GetNote(u"house"_s), u"a roof"_s);
    // The caret is moved to the start, so that its later place at the end must come from AddNote
    // and is not left over from typing.
    FormPart<QPlainTextEdit>(notes, "memNotatki")->moveCursor(QTextCursor::Start);

    // Adding a note to a headword that has one only selects it, the caret at the end of its text.
    notes->AddNote(u"cat"_s);
    EXPECT_EQ(listed(), (QStringList{u"cat"_s, u"house"_s}));
    // The list is in alphabetical order, not in the order of adding: "cat" came second but stands
    // in row 0, and "house" moves to row 1.
    EXPECT_EQ(FormPart<QListWidget>(notes, "lsbNotatki")->currentRow(), 0);
    notes->AddNote(u"house"_s);
    EXPECT_EQ(listed(), (QStringList{u"cat"_s, u"house"_s}));
    EXPECT_EQ(FormPart<QListWidget>(notes, "lsbNotatki")->currentRow(), 1);
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->toPlainText(), u"a roof"_s);
    // "a roof" has six characters, so position 6 is behind the last one.
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->textCursor().position(), 6);
    EXPECT_EQ(notes->GetNote(u"house"_s), u"a roof"_s);
    // Lines of a note survive the store's one-line form.
    QTest::keyClick(FormPart<QPlainTextEdit>(notes, "memNotatki"), Qt::Key_Return);
    QTest::keyClicks(FormPart<QPlainTextEdit>(notes, "memNotatki"), u"and walls"_s);
    // The note is returned with CR LF between its lines, while the editor below shows the same
    // break as a single LF.
    EXPECT_EQ(notes->GetNote(u"house"_s), u"a roof\r\nand walls"_s);
    // Going to the other row and back makes the editor load the note again. Without that the check
    // would only see the text that was typed.
    FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(0);
    FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(1);
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->toPlainText(), u"a roof\nand walls"_s);

    // Go to entry shows the headword in the dictionary window.
    FormPart<QPushButton>(notes, "btnDoHasla")->click();
    settle();
    EXPECT_EQ(articleHeadword(), u"house"_s);

    // The notes are saved with the dictionary program's user data.
    DictionariesSets().SaveAll(false, true);
    QStringList files = QDir(env->UserFolder()).entryList({u"*.not"_s}, QDir::Files);
    // Exactly one notes file is expected, since notes were made for one pair. On failure the
    // message lists what the folder holds instead.
    ASSERT_EQ(files.size(), 1) << QDir(env->UserFolder()).entryList().join(u' ').toStdString();
    QFile saved(QDir(env->UserFolder()).filePath(files.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(content.contains(u"house"_s));
    EXPECT_TRUE(content.contains(u"and walls"_s));
}

TEST_F(NotesWindowTest, SelectingAndFillingNeverChangeANote) {
    notes->SetPair(EnglishGerman);
    // These notes are put into the store directly, past the window, so the list does not show them
    // until it is filled again.
    store().SetNote(u"apple"_s, u"red"_s);
    store().SetNote(u"cat"_s, u"meows"_s);
    store().SetNote(u"dog"_s, u"barks"_s);
    store().Changed = false;
    notes->AddNote(u"bird"_s); // fills the list again
    // Adding "bird" was a real change, so the flag is cleared again. From here on only the
    // selection of rows could set it.
    store().Changed = false;
    // The rows are apple, bird, cat and dog. Each selection loads another text into the editor,
    // and since typing is stored at once, that loading could be mistaken for typing and overwrite
    // a note. The order ends on row 1, the empty one.
    for (int row : {0, 2, 3, 1}) {
        FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(row);
        EXPECT_TRUE(rowControlsEnabled());
    }
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->toPlainText(), QString()) << "bird's empty note";
    FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(2);
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->toPlainText(), u"meows"_s);
    EXPECT_FALSE(store().Changed);
    EXPECT_EQ(notes->GetNote(u"apple"_s), u"red"_s);
    EXPECT_EQ(notes->GetNote(u"dog"_s), u"barks"_s);
}

TEST_F(NotesWindowTest, DeletingNotes) {
    notes->SetPair(EnglishGerman);
    // Each note is its own headword in capitals, so a text that ends up under the wrong word can
    // be recognised.
    for (const QString& word : {u"apple"_s, u"cat"_s, u"dog"_s})
        store().SetNote(word, word.toUpper());
    notes->AddNote(u"bird"_s);
    ASSERT_EQ(listed(), (QStringList{u"apple"_s, u"bird"_s, u"cat"_s, u"dog"_s}));

    // Deleting the last row selects the new last row; a row inside selects the row at its place.
    FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(3);
    FormPart<QPushButton>(notes, "btnUsun")->click();
    EXPECT_EQ(listed(), (QStringList{u"apple"_s, u"bird"_s, u"cat"_s}));
    // Of rows 0 to 3 the last was deleted, so row 2 is the new last one. The editor has to follow
    // and show the note of "cat".
    EXPECT_EQ(FormPart<QListWidget>(notes, "lsbNotatki")->currentRow(), 2);
    EXPECT_EQ(FormPart<QPlainTextEdit>(notes, "memNotatki")->toPlainText(), u"CAT"_s);
    EXPECT_EQ(notes->GetNote(u"dog"_s), QString());
    FormPart<QListWidget>(notes, "lsbNotatki")->setCurrentRow(0);
    FormPart<QPushButton>(notes, "btnUsun")->click();
    EXPECT_EQ(listed(), (QStringList{u"bird"_s, u"cat"_s}));
    // Row 0 held "apple". After its deletion "bird" has moved up, so the same row number now
    // selects another word.
    EXPECT_EQ(FormPart<QListWidget>(notes, "lsbNotatki")->currentRow(), 0);
    EXPECT_EQ(notes->GetNote(u"cat"_s), u"CAT"_s) << "no note written back on the way";

    // Delete all asks; No keeps every note.
    FormPart<QPushButton>(notes, "btnUsunWszystkie")->click();
    // The last question is read below, which needs a list that is not empty.
    ASSERT_FALSE(env->Ask.Questions().isEmpty());
    EXPECT_EQ(env->Ask.Questions().last().text, u"Do you want to delete all notes ?"_s);
    EXPECT_EQ(env->Ask.Questions().last().kind, AskKindYesNo);
    EXPECT_EQ(listed(), (QStringList{u"bird"_s, u"cat"_s}));
    EXPECT_EQ(store().Count(), 2);
    // The environment's object left the notes in place, so one with a scripted Yes takes over to
    // let the same button delete them.
    ScriptedAsk yes({AskResultYes});
    notes->SetAsk(&yes);
    FormPart<QPushButton>(notes, "btnUsunWszystkie")->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(store().Count(), 0);
    EXPECT_TRUE(rowControlsDisabled());

    // Deleting the only row leaves the note and the buttons disabled.
    notes->AddNote(u"cat"_s);
    EXPECT_TRUE(rowControlsEnabled());
    FormPart<QPushButton>(notes, "btnUsun")->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(rowControlsDisabled());
    EXPECT_EQ(store().Count(), 0);
}

TEST_F(NotesWindowTest, NotesInTheWordListAndUnderTheArticle) {
    // Without this link the window knows nothing of the notes window, and neither the marks nor
    // the note text could appear.
    window->SetNotesWindow(notes.get());
    notes->SetPair(EnglishGerman);
    notes->AddNote(u"house"_s);
    QTest::keyClicks(FormPart<QPlainTextEdit>(notes, "memNotatki"), u"a roof"_s);
    QTest::keyClick(FormPart<QPlainTextEdit>(notes, "memNotatki"), Qt::Key_Return);
    QTest::keyClicks(FormPart<QPlainTextEdit>(notes, "memNotatki"), u"and walls"_s);
    EXPECT_TRUE(allRows().contains(u"house  [user dict.]"_s));

    window->ShowWord(u"house"_s, EnglishGerman);
    settle();
    EXPECT_TRUE(rows().contains(u"house  [note]"_s)) << rows().join(u'|').toStdString();
    // The mark belongs to the exact headword. A longer word that begins with it must not get one.
    EXPECT_FALSE(rows().contains(u"houseboat  [note]"_s));
    const QString shown = article();
    // The line break typed into the note comes out as a plain LF in the article, with the caption
    // on a line of its own.
    EXPECT_TRUE(shown.contains(u"note:\na roof\nand walls\n"_s)) << shown.toStdString();

    TransSettings->NotesUnderEntry = false;
    // The changed option is applied by building the article again, so the same word can be
    // compared with and without its note.
    window->RefreshArticle();
    EXPECT_FALSE(article().contains(u"note:"_s));
    TransSettings->NotesUnderEntry = true;

    // Deleting the note takes its mark away.
    FormPart<QPushButton>(notes, "btnUsun")->click();
    // Nothing is refreshed or settled after the click, so the deletion itself has to update the
    // list and the article. The rows are joined to look for the mark in all of them at once.
    EXPECT_FALSE(rows().join(u'|').contains(u"[note]"_s));
    EXPECT_FALSE(article().contains(u"note:"_s));
}

TEST_F(NotesWindowTest, GermanTexts) {
    // No pair has been opened yet, so the German texts must not depend on one.
    env->SetInterfaceLanguage(LanguageGerman);
    EXPECT_EQ(notes->windowTitle(), u"Notizen"_s);
    EXPECT_EQ(FormPart<QPushButton>(notes, "btnDoHasla")->text(), u"&Gehe zu Eintrag"_s);
    EXPECT_EQ(FormPart<QPushButton>(notes, "btnUsunWszystkie")->text(), u"&Alle löschen"_s);
}

// ---- windows outside the dictionary program ----

TEST_F(DictionaryWindowTest, DialogsOfTheDictionaryProgramRegisterNoListenersInTheTranslator) {
    TfrmDictSearchDialog dialog;
    TfrmDictNotes notes;
    env->SetInterfaceLanguage(LanguageGerman);
    // Both windows keep the titles they were built with after the change of language. In the
    // dictionary program's mode the same change gives them German titles.
    EXPECT_EQ(dialog.windowTitle(), u"Szukaj według wzorca"_s);
    EXPECT_EQ(notes.windowTitle(), u"Notatki"_s);
}

// A word found as a diminutive shows the form lines of its base forms without their articles.
TEST_F(DictionaryWindowTest, DiminutiveMarkShowsTheFormLineOnly) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    TTransReferenceDictionary& references = *window->PairSubset()->ReferenceDictionary;
    TDictFindOptions request;
    InitFindOptions(u"went"_s, false, request);
    // The word is looked up directly in the reference dictionary, which gives the test the list of
    // references to pass to the window itself.
    ASSERT_TRUE(references.Find(request));
    TReferences found;
    // The result is copied, so that both calls of ShowReferences below work on the same
    // references, whatever the dictionary does in between.
    found.Assign(*references.References);

    window->ClearArticle();
    window->ShowReferences(found, false, false, u"went"_s, &request);
    const QString withBase = article();
    EXPECT_TRUE(withBase.contains(u"gehen"_s)) << withBase.toStdString();

    // The flag is the only difference between the two calls. The article is cleared before each,
    // so each text comes from one call alone.
    request.RequestFlags.set(FindDiminutiveMark);
    window->ClearArticle();
    window->ShowReferences(found, false, false, u"went"_s, &request);
    const QString formOnly = article();
    EXPECT_TRUE(formOnly.startsWith(u"went"_s)) << formOnly.toStdString();
    EXPECT_FALSE(formOnly.contains(u"gehen"_s)) << formOnly.toStdString();
    // Leaving out the article of the base form has to make the text shorter. This also catches an
    // article that is still shown but happens to lack the word looked for.
    EXPECT_LT(formOnly.size(), withBase.size());
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// A Polish to English pair beside the fixture's: nouns with their genders and word forms with their form
// codes, written where the record's data folder makes the dictionaries look for them.
class PolishDiminutiveWindowTest : public DictionaryWindowTest {
protected:
    // The pair is added to those the product offers, because a Polish source is needed and the
    // fixture dictionaries do not bring one.
    void changeRecord(TOBWAppConst& record) override { record.Pairs.set(size_t(PolishEnglish)); }

    void SetUp() override {
        DictionaryWindowTest::SetUp();
        if (HasFailure()) return;
        // The separator divides each line into key and value: "dom_10 house *1" becomes the key
        // "dom" and the value "10 house *1".
        ASSERT_TRUE(write(TDictionariesSet::BuildFileName(KindMain, LanguagePolish, LanguageEnglish, QString(),
                                                          LanguageEnglish),
                          {u"dom_10 house *1"_s, u"kot_1 cat *1"_s, u"woda_2 water *1"_s}, u'_'));
        // A reference line leads from a form to its base. "koty" leads to "kot", while the other
        // three forms are their own base.
        const auto ref = [](const QString& form, int code, const QString& base) {
            return BuildReferenceLine(form, code, 0, base, false, DefaultReferencePriority);
        };
        ASSERT_TRUE(write(TDictionariesSet::BuildFileName(KindReference, LanguagePolish, LanguagePolish,
                                                          QString(), LanguageEnglish),
                          {ref(u"dom"_s, 181, u"dom"_s), ref(u"kot"_s, 181, u"kot"_s),
                           ref(u"koty"_s, 240, u"kot"_s), ref(u"woda"_s, 181, u"woda"_s)},
                          ReferenceSeparator));
        show();
    }

    // The method returns a result and does not assert, since an ASSERT can only leave a function
    // that returns nothing. The caller wraps the call in ASSERT_TRUE.
    static bool write(const QString& path, const QStringList& lines, QChar separator) {
        TIndexedFileOptions options;
        // The entries are sorted by the Polish rules of comparison, so letters such as "ó" are
        // placed by language and not by character code.
        options.CompareLanguage = LanguageIndexToNumber(LanguagePolish);
        QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
        SortIndexedEntries(entries, options);
        // These three bytes are the UTF-8 byte order mark. The text after it is written as UTF-8
        // too, with CR LF at the end of each line.
        QByteArray bytes("\xEF\xBB\xBF");
        for (const TIndexedEntry& entry : entries)
            bytes += (entry.Key + separator + entry.Value).toUtf8() + "\r\n";
        QFile file(path);
        // Success means that the file could be opened and the number of bytes written equals the
        // number prepared, so a file cut short counts as a failure.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // The value is set when the fixture object is built, before SetUp runs, so changeRecord can
    // already use it.
    const int PolishEnglish = EncodeLanguagePair(LanguagePolish, LanguageEnglish);
};

TEST_F(PolishDiminutiveWindowTest, DiminutiveShowsItsFormWithoutTheBaseArticle) {
    // A word form of the reference dictionary shows the article of its base.
    EXPECT_TRUE(window->ShowWord(u"koty"_s, PolishEnglish));
    // "koty" is in the reference file with the base "kot", and "cat" comes from that base's entry
    // in the main file. This is the contrast to the diminutives below.
    EXPECT_TRUE(article().contains(u"cat"_s)) << article().toStdString();
    // A diminutive is found through its base, whose article it does not show.
    for (const QString& word : {u"kotka"_s, u"kotkiem"_s, u"domek"_s}) {
        SCOPED_TRACE(word.toStdString());
        EXPECT_TRUE(window->ShowWord(word, PolishEnglish));
        EXPECT_TRUE(window->ArticleShown());
        // The article is headed by the word asked for and not by the base through which it was
        // found.
        EXPECT_EQ(articleHeadword(), word);
        // Both translations are checked for each word, although each has only one base, so that no
        // entry of another base slips in either.
        EXPECT_FALSE(article().contains(u"cat"_s)) << article().toStdString();
        EXPECT_FALSE(article().contains(u"house"_s)) << article().toStdString();
    }
    // No diminutive: the nearest entry only.
    EXPECT_FALSE(window->ShowWord(u"wódka"_s, PolishEnglish));
    // The same word in an English source is no diminutive.
    EXPECT_FALSE(window->ShowWord(u"kotka"_s, EnglishGerman));
}

} // namespace
} // namespace wf::testing
