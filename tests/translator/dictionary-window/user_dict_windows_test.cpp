// The user word dialog, the user-dictionary editor, the input box and the export/import dialog over the
// fixture dictionaries.

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/input_box.h"
#include "translator/dictionary-window/user_dict_editor.h"
#include "translator/dictionary-window/user_dict_export.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "translator/dictionary-window/user_word_tables.h"
#include "program-ui/option_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Runs the user-dictionary windows with nobody at the screen. A function given to SetModalRun
// takes the place of the modal loop: it fills or checks controls, found by object name through
// FormPart, and returns accepted or rejected. The outcome is then read from the user dictionary
// fetched by user(), from the window's lists, or from the messages collected in env->Ask. The
// windows are built on the settings and the ask object that come with env, so env is made first
// and goes last.
class UserDictWindowsTest : public ::testing::Test {
protected:
    // Lets a derived fixture alter the product record. SetUp hands it to the environment, not a
    // constructor, so the derived override is the one reached.
    virtual void changeRecord(TOBWAppConst& record) { (void)record; }

    void SetUp() override {
        env = std::make_unique<FixtureEnvironment>([this](TOBWAppConst& record) { changeRecord(record); });
        // A fatal assert returns from SetUp with the windows still unmade. The test body is then
        // skipped but TearDown runs, and its resets accept null pointers.
        ASSERT_TRUE(env->Valid());
        SetUserDictAsk(&env->Ask);
        dialog = std::make_unique<TfrmUserDictAdd>(*TransSettings);
        // The dialog asks by signal for the dictionary set of a language pair, and the environment
        // answers by opening it.
        QObject::connect(dialog.get(), &TfrmUserDictAdd::openDictionarySetRequested,
                         [this](int source, int target) { env->OpenDictionarySet(source, target); });
        env->LoadSettings();
        env->SetInterfaceLanguage(LanguageEnglish);
    }

    // Undoes SetUp from the outside in. The ask hook points into env, so it is taken away first;
    // the editor was given the dialog's address, so it goes before the dialog; env goes last.
    void TearDown() override {
        SetUserDictAsk(nullptr);
        editor.reset();
        dialog.reset();
        env.reset();
    }

    // Opens the set for the pair first and then looks for its editing subset, so it also works
    // before a window has asked for that pair. The pointer is borrowed from the subset, which owns
    // the dictionary; it is null when the pair has no such subset.
    TTransMainDictionary* user(int source = LanguageEnglish, int target = LanguageGerman) {
        env->OpenDictionarySet(source, target);
        TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(source, target, UserEditingSubset);
        return subset ? subset->UserDictionary.get() : nullptr;
    }

    // Runs AddWord with the dialog filled in by fill; accepted when fill returns true.
    int addWord(int pair, const QString& headword, const std::function<bool(TfrmUserDictAdd&)>& fill) {
        // fill is captured by copy, so the stored function does not hang on the caller's
        // reference. AddWord answers with the index of the entry, or -1 when nothing was added.
        dialog->SetModalRun(
            [this, fill](QDialog*) { return fill(*dialog) ? QDialog::Accepted : QDialog::Rejected; });
        return dialog->AddWord(pair, headword);
    }

    static QStringList comboTexts(const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Made on demand, since only the editor tests need it. The direction is set last, when the
    // signal is already connected, so a dictionary set requested during the change reaches the
    // environment.
    void makeEditor() {
        editor = std::make_unique<TfrmUserDict>(*TransSettings);
        QObject::connect(editor.get(), &TfrmUserDict::openDictionarySetRequested,
                         [this](int source, int target) { env->OpenDictionarySet(source, target); });
        editor->SetAddDialog(dialog.get());
        editor->SetDirection(PairEnglishGerman);
    }

    // Reads the rows in the order shown, so comparing the result checks the sorting as well as the
    // contents.
    QStringList headwords() const {
        QStringList words;
        for (int i = 0; i < FormPart<QListWidget>(editor, "lsbSlownik")->count(); ++i)
            words << FormPart<QListWidget>(editor, "lsbSlownik")->item(i)->text();
        return words;
    }

    // Declared before the windows and therefore destroyed after them, even if TearDown's resets
    // were not reached.
    std::unique_ptr<FixtureEnvironment> env;
    std::unique_ptr<TfrmUserDictAdd> dialog;
    std::unique_ptr<TfrmUserDict> editor;
};

// ---- the word dialog ----

TEST_F(UserDictWindowsTest, EnglishWordHasNoGendersAndStoresItsClassDefaultCode) {
    // English offers no gender to pick, so the word side is expected to carry the default code of
    // the noun class. It is taken from the table here and compared with the stored entry below.
    const QString sourceDefault = CategoryCodeList(CategoryNoun, LanguageEnglish);
    int entry = addWord(PairEnglishGerman, QString(), [&](TfrmUserDictAdd& d) {
        EXPECT_EQ(FormPart<QComboBox>(&d, "cmbRodzajWyraz")->count(), 0);
        EXPECT_FALSE(FormPart<QComboBox>(&d, "cmbRodzajWyraz")->isEnabled());
        EXPECT_EQ(FormPart<QComboBox>(&d, "cmbCzescMowyWyraz")->count(), 12);
        EXPECT_EQ(comboTexts(FormPart<QComboBox>(&d, "cmbRodzajTlum")),
                  (QStringList{u"masculine"_s, u"feminine"_s, u"neuter"_s, u"plural"_s}));
        // The pattern table has no German rows: only "do not inflect".
        EXPECT_EQ(comboTexts(FormPart<QComboBox>(&d, "cmbOdmianaTlum")), QStringList{u"(do not inflect)"_s});
        // Adding is off while both texts are empty and comes on once the word and the translation
        // are filled.
        EXPECT_FALSE(FormPart<QPushButton>(&d, "btnDodaj")->isEnabled());
        EXPECT_EQ(FormPart<QLabel>(&d, "lblWyraz")->text(), u"English &word:"_s);
        FormPart<QLineEdit>(&d, "edtWyraz")->setText(u"teapot"_s);
        FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Teekanne"_s);
        EXPECT_TRUE(FormPart<QPushButton>(&d, "btnDodaj")->isEnabled());
        // Row 1, feminine, is stored as the code "2", which is checked on the meaning below.
        FormPart<QComboBox>(&d, "cmbRodzajTlum")->setCurrentIndex(1);
        return true;
    });
    // The index is used for GetEntry next, so a refused add, which gives -1, has to end the test
    // here.
    ASSERT_GE(entry, 0);
    // The edits keep their text after an accepted run.
    EXPECT_EQ(FormPart<QLineEdit>(dialog, "edtTlumaczenie")->text(), u"Teekanne"_s);
    TTransMainDictionary* dictionary = user();
    const TTransDictionaryEntry* stored = dictionary->GetEntry(entry);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Headword, u"teapot"_s);
    ASSERT_EQ(stored->Subentries.Count(), 1);
    const TTransDictionarySubentry* subentry = stored->Subentries.Items(0);
    EXPECT_EQ(subentry->UserInfo.qual, sourceDefault);
    EXPECT_EQ(subentry->UserInfo.pos, ClassifyGrammarCode(sourceDefault, LanguageEnglish, true, true));
    ASSERT_EQ(subentry->Meanings.Count(), 1);
    EXPECT_EQ(subentry->Meanings.Items(0)->TranslationsText(), u"Teekanne"_s);
    EXPECT_EQ(subentry->Meanings.Items(0)->UserInfo.qual, u"2"_s);
    // German offers only "do not inflect", and that choice is stored as an empty code.
    EXPECT_TRUE(subentry->Meanings.Items(0)->UserInfo.inflqual.isEmpty());
}

TEST_F(UserDictWindowsTest, GermanVerbClassesAndCancel) {
    const int entry = addWord(PairEnglishGerman, QString(), [](TfrmUserDictAdd& d) {
        FormPart<QComboBox>(&d, "cmbCzescMowyTlum")->setCurrentIndex(1); // verb
        EXPECT_EQ(
            comboTexts(FormPart<QComboBox>(&d, "cmbRodzajTlum")),
            (QStringList{u"regular"_s, u"irregular"_s, u"regular separable"_s, u"irregular separable"_s}));
        // The choices listed belong to the class picked above, so the class has to be set before
        // the row. Row 3, irregular separable, gives the code "91".
        FormPart<QComboBox>(&d, "cmbRodzajTlum")->setCurrentIndex(3);
        EXPECT_EQ(d.TranslationGenderCode(), u"91"_s);
        // The code alone must be enough to tell the class, because the class of a stored word is
        // expected to match what ClassifyGrammarCode reads from its code.
        EXPECT_EQ(ClassifyGrammarCode(d.TranslationGenderCode(), LanguageGerman, true, true), CategoryVerb);
        FormPart<QLineEdit>(&d, "edtWyraz")->setText(u"x"_s);
        FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"y"_s);
        return false;
    });
    // Both edits were filled, so the -1 comes from the cancelled run and not from a missing text.
    EXPECT_EQ(entry, -1);
}

TEST_F(UserDictWindowsTest, PolishNounPatternsThenDoNotInflect) {
    addWord(EncodeLanguagePair(LanguageEnglish, LanguagePolish), QString(), [](TfrmUserDictAdd& d) {
        EXPECT_EQ(FormPart<QComboBox>(&d, "cmbRodzajTlum")->count(), 5);
        EXPECT_EQ(d.TranslationGenderCode(), u"1"_s);
        // The patterns are those for the first gender, whose code is "1"; the closing row for no
        // inflection follows them.
        EXPECT_EQ(comboTexts(FormPart<QComboBox>(&d, "cmbOdmianaTlum")),
                  (QStringList{u"aptekarz"_s, u"adresat, alergolog"_s, u"generał"_s, u"albatros"_s, u"ogon"_s,
                               u"list"_s, u"(do not inflect)"_s}));
        // The code comes from the pattern's table row and not from its position: row 2, "generał",
        // gives "01", while the last row, 6, gives an empty code.
        FormPart<QComboBox>(&d, "cmbOdmianaTlum")->setCurrentIndex(2);
        EXPECT_EQ(d.InflectionCode(), u"01"_s);
        FormPart<QComboBox>(&d, "cmbOdmianaTlum")->setCurrentIndex(6);
        EXPECT_EQ(d.InflectionCode(), QString());
        return false;
    });
}

// Picking the unknown class does not by itself store CategoryNone. The entry gets that class's
// default code, and its pos is whatever ClassifyGrammarCode reads from the code.
TEST_F(UserDictWindowsTest, UnknownClassStoresTheClassOfItsDefaultCode) {
    const QString code = CategoryCodeList(CategoryNone, LanguageEnglish);
    const int entry = addWord(PairEnglishGerman, QString(), [](TfrmUserDictAdd& d) {
        // Row 11 is the last of the twelve word classes and stands for the unknown one.
        FormPart<QComboBox>(&d, "cmbCzescMowyWyraz")->setCurrentIndex(11);
        EXPECT_EQ(d.WordClass(), CategoryNone);
        FormPart<QLineEdit>(&d, "edtWyraz")->setText(u"whatsit"_s);
        FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Dingsda"_s);
        return true;
    });
    ASSERT_GE(entry, 0);
    const TTransDictionarySubentry* subentry = user()->GetEntry(entry)->Subentries.Items(0);
    EXPECT_EQ(subentry->UserInfo.pos, ClassifyGrammarCode(code, LanguageEnglish, true, true));
}

TEST_F(UserDictWindowsTest, FixedHeadwordIsReadOnlyAndFocusStartsInTranslation) {
    addWord(PairEnglishGerman, u"house"_s, [](TfrmUserDictAdd& d) {
        EXPECT_TRUE(FormPart<QLineEdit>(&d, "edtWyraz")->isReadOnly());
        EXPECT_EQ(FormPart<QLineEdit>(&d, "edtWyraz")->text(), u"house"_s);
        // Keyboard focus exists only in an active window, so this run really shows the dialog,
        // waits for it to become active and hides it again before returning.
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), FormPart<QLineEdit>(&d, "edtTlumaczenie"));
        d.hide();
        return false;
    });
    addWord(PairEnglishGerman, QString(), [](TfrmUserDictAdd& d) {
        EXPECT_FALSE(FormPart<QLineEdit>(&d, "edtWyraz")->isReadOnly());
        return false;
    });
}

TEST_F(UserDictWindowsTest, RefusedTranslationIsExplainedAndNothingStored) {
    // Counted before the dialog runs, so the comparison below does not depend on how many words
    // the fixture starts with.
    const int before = user()->Count();
    const int entry = addWord(PairEnglishGerman, QString(), [](TfrmUserDictAdd& d) {
        FormPart<QLineEdit>(&d, "edtWyraz")->setText(u"pair"_s);
        // In entry lines ";" parts one meaning from the next, so a translation containing one
        // cannot be stored as a single text.
        FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Paar; Zweier"_s);
        return true;
    });
    // The run itself was accepted, so this -1 is the refusal of the text and not a cancel.
    EXPECT_EQ(entry, -1);
    EXPECT_EQ(user()->Count(), before);
    // constLast() may not be called on an empty list, so the check has to be fatal.
    ASSERT_FALSE(env->Ask.Questions().isEmpty());
    EXPECT_FALSE(env->Ask.Questions().constLast().text.isEmpty());
}

// EditMeaning addresses a meaning by entry, subentry and meaning index. The word side is shown but
// locked; the test alters it all the same to show that only the translation side is written back.
TEST_F(UserDictWindowsTest, EditMeaningReplacesTranslationGenderAndProfilesOnly) {
    TTransMainDictionary* dictionary = user();
    int house = -1;
    // Entry indexes move when words are added or removed, so the entry is searched for by its
    // headword.
    for (int i = 0; i < dictionary->Count(); ++i)
        if (dictionary->GetEntry(i)->Headword == u"house"_s) house = i;
    ASSERT_GE(house, 0);
    // Kept as a copy, to be compared with the word's code after the edit.
    const QString wordCode = dictionary->GetEntry(house)->Subentries.Items(0)->Code;
    dialog->SetModalRun([](QDialog* d) {
        auto* add = static_cast<TfrmUserDictAdd*>(d);
        EXPECT_EQ(FormPart<QLineEdit>(add, "edtWyraz")->text(), u"house"_s);
        EXPECT_EQ(FormPart<QLineEdit>(add, "edtTlumaczenie")->text(), u"Eigenheim"_s);
        EXPECT_TRUE(FormPart<QLineEdit>(add, "edtWyraz")->isReadOnly());
        EXPECT_FALSE(FormPart<QComboBox>(add, "cmbCzescMowyWyraz")->isEnabled());
        EXPECT_EQ(FormPart<QPushButton>(add, "btnDodaj")->text(), u"OK"_s);
        FormPart<QLineEdit>(add, "edtTlumaczenie")->setText(u"Wohnhaus"_s);
        // The fixture's meaning has no code: its class is unknown until the user picks one.
        EXPECT_EQ(add->TranslationClass(), CategoryNone);
        // Class first, gender second: the gender rows offered depend on the class.
        FormPart<QComboBox>(add, "cmbCzescMowyTlum")->setCurrentIndex(0);
        FormPart<QComboBox>(add, "cmbRodzajTlum")->setCurrentIndex(2); // neuter
        // A disabled combo box still accepts a change from code. This tries to make the word a
        // verb, and the unchanged Code below shows that it had no effect.
        FormPart<QComboBox>(add, "cmbCzescMowyWyraz")->setCurrentIndex(1);
        if (FormPart<TCheckListBox>(add, "lsbProfile")->count() > 0)
            FormPart<TCheckListBox>(add, "lsbProfile")->SetChecked(0, true);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(dialog->EditMeaning(PairEnglishGerman, house, 0, 0));
    // The same dialog serves AddWord afterwards, so the lock on the word class has to be lifted
    // when the edit ends.
    EXPECT_TRUE(FormPart<QComboBox>(dialog, "cmbCzescMowyWyraz")->isEnabled());
    const TTransDictionaryEntry* entry = dictionary->GetEntry(house);
    const TTransDictionaryMeaning* meaning = entry->Subentries.Items(0)->Meanings.Items(0);
    EXPECT_EQ(meaning->TranslationsText(), u"Wohnhaus"_s);
    // Row 2, neuter, is stored as "3".
    EXPECT_EQ(meaning->UserInfo.qual, u"3"_s);
    EXPECT_EQ(entry->Subentries.Items(0)->Code, wordCode); // the word side is not stored
    // The first row of the profile list stands for the first topic, and ticking it sets the bit
    // numbered by that topic's code. With no topics nothing was ticked, so there is nothing to
    // check.
    if (TransSettings->Topics.Count() > 0) {
        const int code = TransSettings->Topics.GetItem(0)->Code;
        // A negative code turned into size_t would become a huge index, so the range is checked
        // before the bit is read.
        if (code >= 0 && code <= 255) {
            EXPECT_TRUE(meaning->Qualifiers.test(std::size_t(code)));
        }
    }
    dialog->SetModalRun([](QDialog*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(dialog->EditMeaning(PairEnglishGerman, house, 0, 0));
    EXPECT_FALSE(dialog->EditMeaning(PairEnglishGerman, house, 5, 0));
}

// Repeats the dialog setup with a product id of 10, which is low enough for the word forms and the
// inflection choice to be left out.
class UserDictOldProductTest : public UserDictWindowsTest {
protected:
    void changeRecord(TOBWAppConst& record) override { record.ProductId = 10; }
};

TEST_F(UserDictOldProductTest, BelowFifteenHidesFormsAndInflection) {
    const int entry =
        addWord(EncodeLanguagePair(LanguageEnglish, LanguagePolish), QString(), [](TfrmUserDictAdd& d) {
            // isHidden() reports that the control itself was hidden. The dialog is never shown in
            // this run, so isVisible() would be false for every control and prove nothing.
            EXPECT_TRUE(FormPart<QCheckBox>(&d, "chbUwzgledniajFormy")->isHidden());
            // Hiding the box is not enough: it must be unchecked too, or a choice the user cannot
            // see would still count.
            EXPECT_FALSE(FormPart<QCheckBox>(&d, "chbUwzgledniajFormy")->isChecked());
            EXPECT_TRUE(FormPart<QComboBox>(&d, "cmbOdmianaTlum")->isHidden());
            EXPECT_TRUE(FormPart<QLabel>(&d, "lblOdmianaTlum")->isHidden());
            // Under the default record this pair offers Polish patterns, so the empty code comes
            // from the product and not from the language.
            EXPECT_EQ(d.InflectionCode(), QString());
            return false;
        });
    EXPECT_EQ(entry, -1);
}

// ---- the input box ----

TEST_F(UserDictWindowsTest, InputBoxCopiesTextBackButAnswersTrueOnlyForOk) {
    TfrmOBWInputBox box(*TransSettings);
    box.SetModalRun([&box](QDialog*) {
        // The old text starts out selected, so typing replaces it.
        EXPECT_EQ(FormPart<QLineEdit>(&box, "edtText")->selectedText(), u"old"_s);
        FormPart<QLineEdit>(&box, "edtText")->setText(u"new"_s);
        return int(QDialog::Rejected);
    });
    QString text = u"old"_s;
    // The text is written back even on a cancel, so "old" has already become "new" here. A caller
    // must go by the answer and not by whether the text changed.
    EXPECT_FALSE(box.InputText(PairEnglishGerman, text));
    EXPECT_EQ(text, u"new"_s);
    box.SetModalRun([](QDialog*) { return int(QDialog::Accepted); });
    EXPECT_TRUE(box.InputText(PairEnglishGerman, text));
}

// ---- the editor ----

TEST_F(UserDictWindowsTest, EditorListsHeadwordsAndMeanings) {
    makeEditor();
    EXPECT_EQ(headwords(), (QStringList{u"gizmo"_s, u"house"_s}));
    // The first headword is selected without a click, which is why its meaning is already listed
    // below.
    EXPECT_EQ(FormPart<QListWidget>(editor, "lsbSlownik")->currentRow(), 0);
    ASSERT_EQ(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItemCount(), 1);
    EXPECT_EQ(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItem(0)->text(1), u"Dingsbums"_s);
    // The buttons follow two selections. A headword is selected, so it can be deleted; no meaning
    // is selected yet, so editing one stays off until the tree has a current item.
    EXPECT_TRUE(FormPart<QPushButton>(editor, "btnUsun")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(editor, "btnEdytujZnaczenie")->isEnabled());
    FormPart<QTreeWidget>(editor, "lsvZnaczenia")
        ->setCurrentItem(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItem(0));
    EXPECT_TRUE(FormPart<QPushButton>(editor, "btnEdytujZnaczenie")->isEnabled());
    EXPECT_TRUE(FormPart<QPushButton>(editor, "btnUsunZnaczenie")->isEnabled());
}

TEST_F(UserDictWindowsTest, EditorAddsAWordAtItsSortedRow) {
    makeEditor();
    // The editor opens the dialog it was given in makeEditor, so the answers are set on that
    // dialog, and before the click that runs it.
    dialog->SetModalRun([this](QDialog*) {
        FormPart<QLineEdit>(dialog, "edtWyraz")->setText(u"garden"_s);
        FormPart<QLineEdit>(dialog, "edtTlumaczenie")->setText(u"Garten"_s);
        return int(QDialog::Accepted);
    });
    editor->btnDodajClick();
    // "garden" sorts before "gizmo" and so takes row 0. The selection moves to the new word, and
    // the meanings shown are its own.
    EXPECT_EQ(headwords(), (QStringList{u"garden"_s, u"gizmo"_s, u"house"_s}));
    EXPECT_EQ(FormPart<QListWidget>(editor, "lsbSlownik")->currentRow(), 0);
    ASSERT_EQ(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItemCount(), 1);
    EXPECT_EQ(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItem(0)->text(1), u"Garten"_s);
}

TEST_F(UserDictWindowsTest, EditorDeletingTheLastMeaningDeletesTheHeadword) {
    makeEditor();
    FormPart<QListWidget>(editor, "lsbSlownik")->setCurrentRow(0); // gizmo
    FormPart<QTreeWidget>(editor, "lsvZnaczenia")
        ->setCurrentItem(FormPart<QTreeWidget>(editor, "lsvZnaczenia")->topLevelItem(0));
    // "gizmo" has a single meaning, and a headword is not kept without one, so the entry goes with
    // it and only "house" is left.
    editor->btnUsunZnaczenieClick();
    EXPECT_EQ(headwords(), QStringList{u"house"_s});
    EXPECT_EQ(user()->Count(), 1);
    // Emptied by the headword command: nothing selected, the commands off.
    editor->btnUsunClick();
    EXPECT_TRUE(headwords().isEmpty());
    EXPECT_EQ(user()->Count(), 0);
    EXPECT_FALSE(FormPart<QPushButton>(editor, "btnUsun")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(editor, "btnZmien")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(editor, "btnDodajZnaczenie")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(editor, "btnEdytujZnaczenie")->isEnabled());
}

TEST_F(UserDictWindowsTest, EditorRenameIgnoresSameTextAndBlanks) {
    makeEditor();
    TfrmOBWInputBox box(*TransSettings);
    editor->SetInputBox(&box);
    int changes = 0;
    TTransMainDictionary* dictionary = user();
    // The hook holds one handler. The counting one calls the earlier one on, so whoever listened
    // before still hears of each change.
    TEntriesChangedEvent previous = dictionary->OnEntriesChanged;
    dictionary->OnEntriesChanged = [&](TTransMainDictionary* d, int action, int index) {
        ++changes;
        if (previous) previous(d, action, index);
    };
    // Trimmed, the first text equals the present headword and the second is empty. Both must leave
    // the dictionary alone although the box was accepted.
    for (const QString& typed : {u"  gizmo  "_s, u"   "_s}) {
        box.SetModalRun([&box, typed](QDialog*) {
            FormPart<QLineEdit>(&box, "edtText")->setText(typed);
            return int(QDialog::Accepted);
        });
        FormPart<QListWidget>(editor, "lsbSlownik")->setCurrentRow(0);
        editor->btnZmienClick();
        EXPECT_EQ(changes, 0) << typed.toStdString();
    }
    box.SetModalRun([&box](QDialog*) {
        FormPart<QLineEdit>(&box, "edtText")->setText(u"widget"_s);
        return int(QDialog::Accepted);
    });
    // Row 0, "gizmo", is still selected from the loop. As "widget" it sorts behind "house", and
    // the selection moves to row 1 with it.
    editor->btnZmienClick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(headwords(), (QStringList{u"house"_s, u"widget"_s}));
    EXPECT_EQ(FormPart<QListWidget>(editor, "lsbSlownik")->currentItem()->text(), u"widget"_s);
    // The counting handler refers to locals of this test, so it must not stay in the dictionary
    // after they are gone.
    dictionary->OnEntriesChanged = previous;
}

TEST_F(UserDictWindowsTest, QuickAddWithNothingWellFormedAddsNothing) {
    makeEditor();
    editor->ShowQuickPanel(true);
    EXPECT_TRUE(FormPart<QWidget>(editor, "pnlDodajStandard")->isHidden());
    // A quick line is word, class and translation joined by "+", as in "lamp+n+Lampe" below. "foo
    // bar" has no "+" at all and "baz+q" lacks its third part, so neither can be added.
    FormPart<QPlainTextEdit>(editor, "memDodajSzybko")->setPlainText(u"foo bar\nbaz+q"_s);
    editor->btnDodajSzybkoClick();
    EXPECT_EQ(user()->Count(), 2);
    // Refused lines stay in the edit for correction, each now closed with ";".
    const QString left = FormPart<QPlainTextEdit>(editor, "memDodajSzybko")->toPlainText();
    EXPECT_TRUE(left.contains(u"foo bar;"_s)) << left.toStdString();
    EXPECT_TRUE(left.contains(u"baz+q;"_s)) << left.toStdString();
    ASSERT_FALSE(env->Ask.Questions().isEmpty());
    const QString message = env->Ask.Questions().constLast().text;
    EXPECT_TRUE(message.startsWith(u"0 words"_s)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u" Text not added because of mistakes was left in the window."_s));

    // Replaces the leftovers, so this click handles one good line and reports one word.
    FormPart<QPlainTextEdit>(editor, "memDodajSzybko")->setPlainText(u"lamp+n+Lampe"_s);
    editor->btnDodajSzybkoClick();
    EXPECT_TRUE(env->Ask.Questions().constLast().text.startsWith(u"1 words"_s));
    editor->ShowQuickPanel(false);
    EXPECT_TRUE(headwords().contains(u"lamp"_s));
}

// ---- export and import ----

class UserDictExportTest : public UserDictWindowsTest {
protected:
    // Adds "word000" with "Wort0" and so on. Numbering starts at 0 on every call, so a second call
    // repeats the first words.
    void fill(int count) {
        TTransMainDictionary* dictionary = user();
        for (int i = 0; i < count; ++i)
            dictionary->AddEntryRaw(u"word%1"_s.arg(i, 3, 10, QChar(u'0')), u"Wort%1"_s.arg(i), QString(), QString(),
                                    false, QString(), true, false, FeatureSet(), CategoryNoun);
    }
    // Uses a new form each time, so no earlier preview is counted. Splitting an empty text would
    // still give one part, hence the separate answer of 0.
    int previewLines(TTransMainDictionary* dictionary) {
        TfrmUserDictExport form(*TransSettings);
        form.SetMode(0, dictionary);
        form.btnPodgladClick();
        const QString text = FormPart<QPlainTextEdit>(&form, "memPodglad")->toPlainText();
        return text.isEmpty() ? 0 : int(text.split(u'\n').size());
    }
    QTemporaryDir folder;
};

TEST_F(UserDictExportTest, PreviewShowsAtMostTwentyOneLines) {
    TTransMainDictionary* dictionary = user();
    fill(3);
    // Two words from the fixture and three added here.
    EXPECT_EQ(dictionary->Count(), 5);
    EXPECT_EQ(previewLines(dictionary), 5);
    fill(95);
    // Far more words are stored now than the preview may show, so the limit of 21 decides the
    // count.
    EXPECT_EQ(previewLines(dictionary), 21);
}

TEST_F(UserDictExportTest, UmlautsAndSharpSSurviveExportAndImport) {
    TTransMainDictionary* dictionary = user();
    dictionary->AddEntryRaw(u"street"_s, u"Straße"_s, QString(), QString(), false, QString(), true, false,
                            FeatureSet(), CategoryNoun);
    dictionary->AddEntryRaw(u"door"_s, u"Tür"_s, QString(), QString(), false, QString(), true, false, FeatureSet(),
                            CategoryNoun);
    const QString path = folder.filePath(u"export.txt"_s);
    TfrmUserDictExport form(*TransSettings);
    // The chooser takes the place of the file dialog. Its bool is ignored, so the export and the
    // import below use the same path.
    form.SetFileChooser([&](bool) { return path; });
    // The expected bytes below depend on these defaults: a tab after the headword and a comma
    // between meanings.
    EXPECT_TRUE(FormPart<QRadioButton>(&form, "rdbHaslaTabulator")->isChecked());
    EXPECT_TRUE(FormPart<QRadioButton>(&form, "rdbZnaczeniaPrzecinek")->isChecked());
    form.SetMode(0, dictionary);
    form.btnEksportImportClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The export begins with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The literal is split before "e" because that letter is also a hex digit and would be read as
    // part of the \x9F escape.
    EXPECT_TRUE(bytes.contains("street\tStra\xC3\x9F" "e\r\n"));
    EXPECT_TRUE(bytes.contains("door\tT\xC3\xBCr\r\n"));

    // The dictionary is emptied so that all that is found later came from the file. Later entries
    // move up after each deletion, so index 0 is removed until none is left.
    while (dictionary->Count() > 0)
        dictionary->Delete(0);
    form.SetMode(1, dictionary);
    form.btnEksportImportClick();
    // "gizmo" and "house" from the fixture, and "street" and "door" from this test.
    EXPECT_EQ(form.LastImportCount(), 4);
    QStringList translations;
    for (int i = 0; i < dictionary->Count(); ++i)
        translations << dictionary->GetEntry(i)->Subentries.Items(0)->Meanings.Items(0)->TranslationsText();
    EXPECT_TRUE(translations.contains(u"Straße"_s));
    EXPECT_TRUE(translations.contains(u"Tür"_s));

    // A file of another program in windows-1252.
    QFile ansi(folder.filePath(u"ansi.txt"_s));
    ASSERT_TRUE(ansi.open(QIODevice::WriteOnly));
    // There is no byte order mark, and the bytes F6 DF are not valid UTF-8, so the reader has to
    // take the text as windows-1252 to get "Größe".
    ansi.write("size\tGr\xF6\xDF" "e\r\n");
    ansi.close();
    form.SetFileChooser([&](bool) { return ansi.fileName(); });
    form.btnPodgladClick();
    ASSERT_EQ(FormPart<QTreeWidget>(&form, "lsvPodglad")->topLevelItemCount(), 1);
    EXPECT_EQ(FormPart<QTreeWidget>(&form, "lsvPodglad")->topLevelItem(0)->text(1), u"Größe"_s);
}

TEST_F(UserDictExportTest, CancelledImportPreviewLeavesTheListEmpty) {
    TfrmUserDictExport form(*TransSettings);
    // An empty path is what a cancelled file dialog gives.
    form.SetFileChooser([](bool) { return QString(); });
    form.SetMode(1, user());
    form.btnPodgladClick();
    EXPECT_EQ(FormPart<QTreeWidget>(&form, "lsvPodglad")->topLevelItemCount(), 0);
    // A file that cannot be read is told, not thrown.
    form.SetFileChooser([this](bool) { return folder.filePath(u"missing.txt"_s); });
    // Only the difference counts, so messages from earlier steps do not disturb the check.
    const int asked = int(env->Ask.Questions().size());
    form.btnEksportImportClick();
    EXPECT_EQ(int(env->Ask.Questions().size()), asked + 1);
}

TEST_F(UserDictExportTest, LongImportNotifiesOnceAndStopsOnRequest) {
    const QString path = folder.filePath(u"long.txt"_s);
    {
        // The inner scope closes the file, which writes out what is still buffered before the
        // import opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3000; ++i)
            file.write(QStringLiteral("entry%1\tEintrag%1\r\n").arg(i, 4, 10, QChar(u'0')).toUtf8());
    }
    TTransMainDictionary* dictionary = user();
    int notices = 0;
    TEntriesChangedEvent previous = dictionary->OnEntriesChanged;
    dictionary->OnEntriesChanged = [&](TTransMainDictionary* d, int action, int index) {
        ++notices;
        if (previous) previous(d, action, index);
    };
    TfrmUserDictExport form(*TransSettings);
    form.SetFileChooser([&](bool) { return path; });
    form.SetMode(1, dictionary);
    // The import reports its progress while it runs, and the slot is called within that emit, so
    // the stop request is set before the next entry is taken. That is why exactly 1000 are
    // imported.
    const QMetaObject::Connection stopper =
        QObject::connect(&form, &TfrmUserDictExport::importProgress, [&form](int done, int) {
            if (done >= 1000) form.StopImport();
        });
    form.btnEksportImportClick();
    EXPECT_TRUE(form.LastImportStopped());
    EXPECT_EQ(form.LastImportCount(), 1000);
    // The 1000 imported words and the two of the fixture; what came in before the stop is kept.
    EXPECT_EQ(dictionary->Count(), 1002);
    // Listeners hear once of the whole import, not once for each word.
    EXPECT_EQ(notices, 1);
    // The handler must still be in place after an import that was stopped halfway.
    EXPECT_TRUE(bool(dictionary->OnEntriesChanged));

    // Without this the second import would be stopped at 1000 again.
    QObject::disconnect(stopper);
    form.btnEksportImportClick();
    EXPECT_FALSE(form.LastImportStopped());
    // The file is read from its start again, yet the first 1000 words are not doubled: 3000 from
    // the file and two from the fixture.
    EXPECT_EQ(dictionary->Count(), 3002);
    EXPECT_EQ(notices, 2);
    // The handler refers to locals of this test, so the earlier one is put back before they go.
    dictionary->OnEntriesChanged = previous;
}

TEST(UserWordTables, RowCountsAndCaptions) {
    // The sizes are fixed on purpose as a check: adding or dropping a table row means changing the
    // number here too.
    EXPECT_EQ(GenderChoices().size(), 57);
    EXPECT_EQ(InflectionChoices().size(), 17);
    for (const TSlowoRodzajInfo& row : GenderChoices())
        for (const QString& caption : row.Captions)
            EXPECT_FALSE(caption.isEmpty());
    // Every German code of the table is read back as the class it is offered under.
    for (const TSlowoRodzajInfo& row : GenderChoices())
        if (row.Language == LanguageGerman) {
            // A code read back as another class would make a stored word reappear in the dialog
            // under a class other than the one it was chosen from.
            EXPECT_EQ(ClassifyGrammarCode(row.Code, LanguageGerman, true, true), row.WordClass) << row.Code.toStdString();
        }
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// Follows the choices there and back: verb and row 3 are stored as codes, and EditMeaning must
// turn these into the same class, row and code "91" again.
TEST_F(UserDictWindowsTest, EditMeaningShowsTheStoredChoices) {
    const int entry = addWord(PairEnglishGerman, QString(), [](TfrmUserDictAdd& d) {
        FormPart<QLineEdit>(&d, "edtWyraz")->setText(u"depart"_s);
        FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"abfahren"_s);
        FormPart<QComboBox>(&d, "cmbCzescMowyWyraz")->setCurrentIndex(1);
        FormPart<QComboBox>(&d, "cmbCzescMowyTlum")->setCurrentIndex(1);
        FormPart<QComboBox>(&d, "cmbRodzajTlum")->setCurrentIndex(3);
        return true;
    });
    ASSERT_GE(entry, 0);
    // The checks run while the dialog is open, since that is when it shows the stored choices.
    // Rejecting afterwards leaves the entry as it was and makes EditMeaning answer false.
    dialog->SetModalRun([](QDialog* d) {
        auto* add = static_cast<TfrmUserDictAdd*>(d);
        EXPECT_EQ(add->WordClass(), CategoryVerb);
        EXPECT_EQ(add->TranslationClass(), CategoryVerb);
        EXPECT_EQ(FormPart<QComboBox>(add, "cmbRodzajTlum")->currentIndex(), 3);
        EXPECT_EQ(add->TranslationGenderCode(), u"91"_s);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog->EditMeaning(PairEnglishGerman, entry, 0, 0));
}

} // namespace
} // namespace wf::testing
