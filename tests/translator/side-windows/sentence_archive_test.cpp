/*
 * Drives the sentence archive window and the sentence-pair dialog through their own widgets,
 * looked up by object name, and compares what they show with the archive dictionary behind them.
 * Both fixtures take that dictionary from the shared base as a plain pointer, so a test can change
 * the archive directly and then look at the window, or press a button and then look at the
 * archive. The window tests depend on a fixed page of seven rows. The dialog tests replace the
 * modal loop with a function, so a run fills the edits, presses a button and returns a result
 * without waiting for a user.
 */
#include "side_windows_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "tests/form_parts.h"
#include "translator/side-windows/sentence_archive_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include <thread>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// The window and the test work on the same archive: what a test adds through sentences turns up in
// the list, and what a button deletes is gone from sentences.
class SentenceArchiveTest : public SideWindowTest {
protected:
    // The base part comes first because opener() hands the window a function that works on the
    // environment made there. The archive is fetched last and must not be null, since the tests
    // use it without checking.
    void SetUp() override {
        SideWindowTest::SetUp();
        window = std::make_unique<TfrmSentenceArchive>();
        window->SetDictionaryOpener(opener());
        // The page size is fixed so that the expected positions do not depend on fonts or window
        // height. With 1000 sentences the last page starts at 1000 - 7 = 993.
        window->SetFixedRows(7);
        window->SetAsk(&ask);
        loadSettings();
        sentences = archive(LanguageEnglish, LanguageGerman);
        ASSERT_NE(sentences, nullptr);
    }
    // The window has to go before the environment: its dictionary opener points back into the
    // fixture. Left to the member's destructor, it would go after the environment.
    void TearDown() override {
        window.reset();
        SideWindowTest::TearDown();
    }

    // The number is padded to four digits, so text order and numeric order agree, and a search for
    // 0012 matches one sentence out of twenty. Numbering starts at 0, so fill(1000) ends with
    // 0999.
    void fill(int count) {
        for (int i = 0; i < count; ++i)
            sentences->AddSentence(u"Sentence %1 is here."_s.arg(i, 4, 10, QChar(u'0')),
                                   u"Satz %1 ist hier."_s.arg(i, 4, 10, QChar(u'0')));
    }
    // Waits until the window is really on screen, because the tests then set the focus and send
    // keys to it.
    void open() {
        window->Open(PairEnglishGerman);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The index counts visible rows and not archive entries. It must be below the list's count, as
    // item() returns null beyond it.
    QString row(int i) const { return FormPart<QListWidget>(window.get(), "lsbZdania")->item(i)->text(); }
    // The key goes straight to the sentence list, whichever widget has the focus.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(FormPart<QListWidget>(window.get(), "lsbZdania"), Qt::Key(k), modifiers);
    }

    // The window holds the address of this object, so a test assigns a new script to it instead of
    // making another one. It is declared before the window and therefore outlives it.
    ScriptedAsk ask;
    std::unique_ptr<TfrmSentenceArchive> window;
    // Not owned here; it is never deleted by the fixture.
    TTransSentencesDictionary* sentences = nullptr;
};

TEST_F(SentenceArchiveTest, PagesThroughAThousandSentencesWithTheDictionaryWindowsKeys) {
    fill(1000);
    open();
    // The list widget holds one page of rows, while the status bar reports the size of the whole
    // archive.
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 7);
    EXPECT_EQ(FormPart<QStatusBar>(window.get(), "stbZdania")->currentMessage(),
              u"Number of sentences in archive: 1000"_s);
    FormPart<QListWidget>(window.get(), "lsbZdania")->setFocus();
    // From position 0 a page moves the view by seven, so the rows show 7 to 13. The selection
    // stays on row 6, which is now 7 + 6 = 13.
    window->SelectSentenceRow(6);
    key(Qt::Key_PageDown);
    EXPECT_EQ(window->Position(), 7);
    EXPECT_EQ(window->SelectedSentenceRow(), 6);
    EXPECT_EQ(row(0), u"Sentence 0007 is here."_s);
    EXPECT_EQ(row(6), u"Sentence 0013 is here."_s);
    // Its translation follows the selection.
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->count(), 1);
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->item(0)->text(), u"Satz 0013 ist hier."_s);

    // The last page: Page Down from its first row goes to its last row; again it does nothing.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window->Position(), 993);
    // Going to the first row lets the test tell a moved selection from a key without effect: the
    // position cannot grow past 993, so the key moves the selection to row 6 instead.
    window->SelectSentenceRow(0);
    key(Qt::Key_PageDown);
    EXPECT_EQ(window->Position(), 993);
    EXPECT_EQ(window->SelectedSentenceRow(), 6);
    EXPECT_EQ(row(6), u"Sentence 0999 is here."_s);
    key(Qt::Key_Down);
    EXPECT_EQ(window->SelectedSentenceRow(), 6);

    // Down on the last visible row moves the page by one; Ctrl+Home goes back to the top.
    key(Qt::Key_Home, Qt::ControlModifier);
    window->SelectSentenceRow(6);
    // The position goes from 0 to 1 and the last row shows entry 1 + 6 = 7.
    key(Qt::Key_Down);
    EXPECT_EQ(window->Position(), 1);
    EXPECT_EQ(row(6), u"Sentence 0007 is here."_s);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window->Position(), 0);
    EXPECT_EQ(window->SelectedSentenceRow(), 0);
}

TEST_F(SentenceArchiveTest, SearchWithoutHitKeepsAllSentencesAndAddsDuringResultsLeaveTheList) {
    fill(20);
    open();
    // A failed search changes the status text and leaves the full list in place, instead of
    // showing an empty result.
    FormPart<QLineEdit>(window.get(), "edtSzukaj")->setText(u"nowhere"_s);
    FormPart<QPushButton>(window.get(), "btnSzukaj")->click();
    EXPECT_FALSE(window->InSearchResults());
    EXPECT_EQ(FormPart<QStatusBar>(window.get(), "stbZdania")->currentMessage(),
              u"No matching sentences found"_s);
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 7);
    EXPECT_EQ(row(0), u"Sentence 0000 is here."_s);

    FormPart<QLineEdit>(window.get(), "edtSzukaj")->setText(u"0012"_s);
    FormPart<QPushButton>(window.get(), "btnSzukaj")->click();
    ASSERT_TRUE(window->InSearchResults());
    EXPECT_EQ(FormPart<QStatusBar>(window.get(), "stbZdania")->currentMessage(), u"Found matching: 1"_s);
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 1);
    EXPECT_TRUE(FormPart<QPushButton>(window.get(), "btnPokazWszystkie")->isEnabled());

    sentences->AddSentence(u"A new sentence."_s, u"Ein neuer Satz."_s);
    // Lets a pending update reach the window first; otherwise the unchanged count below could just
    // mean that the update had not run yet.
    QCoreApplication::processEvents();
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 1);
    EXPECT_EQ(row(0), u"Sentence 0012 is here."_s);

    // The sentence added during the search appears now, in front because its text sorts before the
    // others, and the total is 20 + 1 = 21.
    FormPart<QPushButton>(window.get(), "btnPokazWszystkie")->click();
    EXPECT_FALSE(window->InSearchResults());
    EXPECT_EQ(row(0), u"A new sentence."_s);
    EXPECT_EQ(FormPart<QStatusBar>(window.get(), "stbZdania")->currentMessage(),
              u"Number of sentences in archive: 21"_s);
}

TEST_F(SentenceArchiveTest, DeletingTheOnlyTranslationAsksBeforeTheSentenceGoes) {
    fill(3);
    open();
    window->SelectSentenceRow(1);
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->count(), 1);
    window->SelectTranslationRow(0);

    // The script answers No to the one expected question, and both the archive and the list must
    // stay at three.
    ask = ScriptedAsk({AskResultNo});
    FormPart<QPushButton>(window.get(), "btnUsunTlum")->click();
    ASSERT_EQ(ask.Questions().size(), 1);
    EXPECT_TRUE(ask.Questions()[0].text.startsWith(u"Deleting the only translation"_s));
    EXPECT_EQ(sentences->Count(), 3);
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 3);

    ask = ScriptedAsk({AskResultYes});
    // Both rows are selected again, so the second attempt does not depend on what the refused one
    // left selected.
    window->SelectSentenceRow(1);
    window->SelectTranslationRow(0);
    FormPart<QPushButton>(window.get(), "btnUsunTlum")->click();
    EXPECT_EQ(sentences->Count(), 2);
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 2);
    // Sentence 0001 is gone, so 0002 has moved up to row 1.
    EXPECT_EQ(row(1), u"Sentence 0002 is here."_s);

    // A sentence with two translations loses only the selected one, without a question.
    sentences->AddSentence(u"Sentence 0000 is here."_s, u"Hier ist Satz 0000."_s);
    // Adding a known sentence with another text gave it a second translation, not a second entry,
    // which is why two rows are expected here.
    window->SelectSentenceRow(0);
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->count(), 2);
    window->SelectTranslationRow(0);
    // The empty script also clears the record of earlier questions, so the check below sees just
    // this click.
    ask = ScriptedAsk();
    FormPart<QPushButton>(window.get(), "btnUsunTlum")->click();
    EXPECT_TRUE(ask.Questions().isEmpty());
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->count(), 1);
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbTlum")->item(0)->text(), u"Hier ist Satz 0000."_s);
}

TEST_F(SentenceArchiveTest, ArchiveChangeFromAnotherThreadUpdatesTheList) {
    fill(3);
    open();
    window->SelectSentenceRow(0);
    // The add is complete once join() returns, but the list may follow later through the event
    // loop. The test therefore pumps events until the fourth row appears rather than checking at
    // once.
    std::thread worker([this] { sentences->AddSentence(u"Another sentence."_s, u"Ein anderer Satz."_s); });
    worker.join();
    ASSERT_TRUE(pumpUntil([this] { return FormPart<QListWidget>(window.get(), "lsbZdania")->count() == 4; }));
    EXPECT_EQ(row(0), u"Another sentence."_s);
    EXPECT_EQ(FormPart<QStatusBar>(window.get(), "stbZdania")->currentMessage(),
              u"Number of sentences in archive: 4"_s);

    // Deleting with the button: the list follows the archive.
    window->SelectSentenceRow(0);
    FormPart<QPushButton>(window.get(), "btnUsun")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(sentences->Count(), 3);
    ASSERT_EQ(FormPart<QListWidget>(window.get(), "lsbZdania")->count(), 3);
    EXPECT_EQ(row(0), u"Sentence 0000 is here."_s);
}

TEST_F(SentenceArchiveTest, OptionsGoToTheSettingsAndTheFactorMovesInTens) {
    // Written straight to the settings before the window opens, so the box must take its value
    // from there.
    TransSettings->ArchivePercent = 70;
    open();
    EXPECT_EQ(FormPart<QSpinBox>(window.get(), "updProcent")->value(), 70);
    // One step is ten, and the new value reaches the settings at once: 70 becomes 80.
    FormPart<QSpinBox>(window.get(), "updProcent")->stepUp();
    EXPECT_EQ(TransSettings->ArchivePercent, 80);
    // The range ends at 100 and 50, and a step beyond either end leaves the value as it is.
    FormPart<QSpinBox>(window.get(), "updProcent")->setValue(100);
    FormPart<QSpinBox>(window.get(), "updProcent")->stepUp();
    EXPECT_EQ(FormPart<QSpinBox>(window.get(), "updProcent")->value(), 100);
    FormPart<QSpinBox>(window.get(), "updProcent")->setValue(50);
    FormPart<QSpinBox>(window.get(), "updProcent")->stepDown();
    EXPECT_EQ(FormPart<QSpinBox>(window.get(), "updProcent")->value(), 50);
    // The setting is compared with the box after the click, so the test holds whatever state the
    // box started in.
    FormPart<QCheckBox>(window.get(), "chbTlumaczenieDoArchiwum")->click();
    EXPECT_EQ(TransSettings->AddTranslationToArchive,
              FormPart<QCheckBox>(window.get(), "chbTlumaczenieDoArchiwum")->isChecked());
    FormPart<QCheckBox>(window.get(), "chbUzywajArchiwum")->click();
    EXPECT_EQ(TransSettings->UseArchive, FormPart<QCheckBox>(window.get(), "chbUzywajArchiwum")->isChecked());
}

// ---- the sentence-pair dialog ----

class SentencePairDialogTest : public SideWindowTest {
protected:
    // Two archives are needed, one for each direction of the pair, to see whether a stored pair
    // also went the other way.
    void SetUp() override {
        SideWindowTest::SetUp();
        dialog = std::make_unique<TfrmSentenceArchiveAdd>();
        dialog->SetDictionaryOpener(opener());
        loadSettings();
        forward = archive(LanguageEnglish, LanguageGerman);
        reverse = archive(LanguageGerman, LanguageEnglish);
        ASSERT_TRUE(forward && reverse);
    }
    // Same order as in the window fixture: the dialog goes while the environment still exists.
    void TearDown() override {
        dialog.reset();
        SideWindowTest::TearDown();
    }
    // Runs the dialog: action fills the edits and presses a button.
    int run(int mode, const QString& sentence, const QString& translation,
            const std::function<void(TfrmSentenceArchiveAdd&)>& action) {
        // The action is captured by value because the dialog keeps the runner after this function
        // returns. The result is set to Rejected first since one dialog serves several runs:
        // without that, an Accepted from the previous run could pass for the outcome of a button
        // that did nothing.
        dialog->SetModalRunner([action](TfrmSentenceArchiveAdd& d) {
            d.setResult(QDialog::Rejected);
            action(d);
            return d.result();
        });
        return dialog->Execute(PairEnglishGerman, sentence, mode, translation);
    }
    // Gives the translations in archive order, or an empty list when the sentence is not found.
    // The index is valid only after a successful search, hence the early return.
    QStringList translations(TTransSentencesDictionary* dictionary, const QString& sentence) {
        int index = 0;
        QStringList texts;
        if (!dictionary->FindSentence(sentence, 100, index)) return texts;
        const TTransSentenceDictionarySentence& record = dictionary->GetSentence(index);
        for (int i = 0; i < record.Translations.Count(); ++i)
            texts.append(record.Translations.Items(i)->Text);
        return texts;
    }

    std::unique_ptr<TfrmSentenceArchiveAdd> dialog;
    // Both pointers belong to the dictionaries and are not deleted here.
    TTransSentencesDictionary* forward = nullptr;
    TTransSentencesDictionary* reverse = nullptr;
};

TEST_F(SentencePairDialogTest, AddsPairsTranslationsAndTheReversePair) {
    // Mode 0 with the box ticked: both directions.
    EXPECT_EQ(run(0, QString(), QString(),
                  [](TfrmSentenceArchiveAdd& d) {
                      // With both edits empty there is nothing to add, so the button starts
                      // disabled. Mode 0 lets the sentence be typed; mode 1 below locks it.
                      EXPECT_FALSE(FormPart<QPushButton>(&d, "btnDodaj")->isEnabled());
                      EXPECT_FALSE(FormPart<QLineEdit>(&d, "edtZdanie")->isReadOnly());
                      FormPart<QLineEdit>(&d, "edtZdanie")->setText(u"The cat sleeps."_s);
                      FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Die Katze schläft."_s);
                      FormPart<QCheckBox>(&d, "chbDodajDoOdwrotnego")->setChecked(true);
                      FormPart<QPushButton>(&d, "btnDodaj")->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(translations(forward, u"The cat sleeps."_s), QStringList{u"Die Katze schläft."_s});
    // The reverse archive holds the same pair with the roles exchanged.
    EXPECT_EQ(translations(reverse, u"Die Katze schläft."_s), QStringList{u"The cat sleeps."_s});

    // Mode 1: a second translation; the box kept its state.
    EXPECT_EQ(run(1, u"The cat sleeps."_s, QString(),
                  [](TfrmSentenceArchiveAdd& d) {
                      EXPECT_TRUE(FormPart<QCheckBox>(&d, "chbDodajDoOdwrotnego")->isChecked());
                      EXPECT_TRUE(FormPart<QLineEdit>(&d, "edtZdanie")->isReadOnly());
                      // Unticked for this run, so the new translation must go to the forward
                      // archive and not to the reverse one.
                      FormPart<QCheckBox>(&d, "chbDodajDoOdwrotnego")->setChecked(false);
                      FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Die Katze ruht."_s);
                      FormPart<QPushButton>(&d, "btnDodaj")->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(translations(forward, u"The cat sleeps."_s),
              (QStringList{u"Die Katze schläft."_s, u"Die Katze ruht."_s}));
    EXPECT_TRUE(translations(reverse, u"Die Katze ruht."_s).isEmpty());
}

TEST_F(SentencePairDialogTest, EditIgnoresTheReverseBoxAndAGoneTranslationIsCancel) {
    forward->AddSentence(u"The dog barks."_s, u"Der Hund bellt."_s);
    // Ticked before the run to show that mode 2 disables the box and does not act on its tick: the
    // reverse archive stays without the edited pair.
    FormPart<QCheckBox>(dialog.get(), "chbDodajDoOdwrotnego")->setChecked(true);
    EXPECT_EQ(run(2, u"The dog barks."_s, u"Der Hund bellt."_s,
                  [](TfrmSentenceArchiveAdd& d) {
                      EXPECT_FALSE(FormPart<QCheckBox>(&d, "chbDodajDoOdwrotnego")->isEnabled());
                      EXPECT_EQ(FormPart<QPushButton>(&d, "btnDodaj")->text(), u"OK"_s);
                      FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Der Hund kläfft."_s);
                      FormPart<QPushButton>(&d, "btnDodaj")->click();
                  }),
              QDialog::Accepted);
    // The edited text replaces the old one; a list of two would mean it had been added beside it.
    EXPECT_EQ(translations(forward, u"The dog barks."_s), QStringList{u"Der Hund kläfft."_s});
    EXPECT_TRUE(translations(reverse, u"Der Hund kläfft."_s).isEmpty());

    // The translation went meanwhile: nothing stored, and the dialog does not report it as stored.
    EXPECT_EQ(run(2, u"The dog barks."_s, u"Der Hund bellt."_s,
                  [](TfrmSentenceArchiveAdd& d) {
                      // The first run replaced the translation that this run names, so there is no
                      // longer anything to edit, although a new text is typed and the button is
                      // pressed.
                      FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Der Hund jault."_s);
                      FormPart<QPushButton>(&d, "btnDodaj")->click();
                  }),
              QDialog::Rejected);
    EXPECT_EQ(translations(forward, u"The dog barks."_s), QStringList{u"Der Hund kläfft."_s});
}

TEST_F(SentencePairDialogTest, CancelAndEmptyEditsStoreNothing) {
    // The forward archive is compared with its own starting count, so it need not be empty at the
    // start.
    const int before = forward->Count();
    EXPECT_EQ(run(0, QString(), QString(),
                  [](TfrmSentenceArchiveAdd& d) {
                      FormPart<QLineEdit>(&d, "edtZdanie")->setText(u"Typed but cancelled."_s);
                      FormPart<QLineEdit>(&d, "edtTlumaczenie")->setText(u"Getippt, aber abgebrochen."_s);
                      FormPart<QPushButton>(&d, "btnAnuluj")->click();
                  }),
              QDialog::Rejected);
    EXPECT_EQ(run(0, QString(), QString(),
                  [](TfrmSentenceArchiveAdd& d) {
                      FormPart<QLineEdit>(&d, "edtZdanie")->setText(u"Only a sentence."_s);
                      EXPECT_FALSE(FormPart<QPushButton>(&d, "btnDodaj")->isEnabled());
                      // Qt ignores click() on a disabled button, so the result stays at the
                      // Rejected that the runner set.
                      FormPart<QPushButton>(&d, "btnDodaj")->click();
                  }),
              QDialog::Rejected);
    EXPECT_EQ(forward->Count(), before);
    EXPECT_EQ(reverse->Count(), 0);
}

} // namespace
} // namespace wf::testing
