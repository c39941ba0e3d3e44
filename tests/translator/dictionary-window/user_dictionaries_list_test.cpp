// The user-dictionary list, its file dialog and the backup dialog over the fixture dictionaries.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/installed_dictionaries.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "translator/dictionary-window/user_dictionaries_list.h"
#include "translator/dictionary-window/user_word_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace wf::testing {
namespace {

// Drives the user-dictionary list form and the backup dialog over fixture folders without real
// modal windows or message boxes. The SetModalRun and SetArchiveChooser callbacks stand in for the
// person at the keyboard, and the scripted ask object records each question and supplies the
// answer. The tests call the button handlers directly, then compare the tree's cells, the list
// object behind it and the files on disk, which have to agree. The list's Active member is a row
// index, so much of the checking is about what happens to it when rows go away.
class UserDictionariesListTest : public ::testing::Test {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body but still run TearDown. The
    // interface language is fixed to English because the tests compare question texts fetched for
    // LanguageEnglish.
    void SetUp() override {
        env = std::make_unique<FixtureEnvironment>();
        ASSERT_TRUE(env->Valid());
        SetUserDictAsk(&ask);
        env->LoadSettings();
        env->SetInterfaceLanguage(LanguageEnglish);
        form = std::make_unique<TfrmUserDictionaries>(*TransSettings, env->Opening.get());
        env->OpenDictionarySet(LanguageEnglish, LanguageGerman);
        form->SetPair(PairEnglishGerman);
        ASSERT_NE(form->List(), nullptr);
    }
    // The ask pointer is global while ask itself is a member, so it is cleared before the fixture
    // dies. The form goes before env because it was given the raw pointer of env->Opening.
    // Resetting an empty pointer is harmless when SetUp stopped early.
    void TearDown() override {
        SetUserDictAsk(nullptr);
        form.reset();
        env.reset();
    }
    QString path(const QString& name) const { return env->UserFolder() + u'/' + name; }
    // Runs a command of the file dialog with the file and description entered and OK pressed.
    void enter(const std::function<void()>& command, const QString& file, const QString& description) {
        // Instead of showing the dialog, the callback fills both edits and reports Accepted only
        // if the OK button is enabled at that moment, so input the dialog refuses comes back to
        // the command as a cancel.
        form->AddDialog()->SetModalRun([&](QDialog*) {
            FormPart<QLineEdit>(form->AddDialog(), "edtPlik")->setText(file);
            FormPart<QLineEdit>(form->AddDialog(), "edtOpis")->setText(description);
            return FormPart<QPushButton>(form->AddDialog(), "btnDodaj")->isEnabled() ? int(QDialog::Accepted)
                                                                                     : int(QDialog::Rejected);
        });
        command();
    }
    // The row given here is the one the next Remove, Change or set-active handler works on; row 0
    // is the default dictionary.
    void select(int row) { form->FillList(row); }
    QString cell(int row, int column) const {
        // topLevelItem gives null for a row that is not there; the marker text turns that into a
        // readable mismatch and keeps it apart from a cell that is merely empty.
        QTreeWidgetItem* item = FormPart<QTreeWidget>(form, "lsvSlowniki")->topLevelItem(row);
        return item ? item->text(column) : QStringLiteral("<none>");
    }

    // Lets the base class record the question, ignores its result and hands out the queued answers
    // in order. An empty queue answers No, so a question the test did not expect never confirms a
    // removal or an overwrite.
    struct Ask : ScriptedAsk {
        QList<int> answers;
        int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override {
            ScriptedAsk::AskUser(text, kind, alignment, checkBox, progressBar);
            return answers.isEmpty() ? AskResultNo : answers.takeFirst();
        }
    } ask;
    std::unique_ptr<FixtureEnvironment> env;
    std::unique_ptr<TfrmUserDictionaries> form;
};

TEST_F(UserDictionariesListTest, DefaultRowIsProtectedAndANewDictionaryShowsNoEntries) {
    ASSERT_EQ(FormPart<QTreeWidget>(form, "lsvSlowniki")->topLevelItemCount(), 1);
    EXPECT_EQ(cell(0, 3), "*");
    EXPECT_FALSE(FormPart<QPushButton>(form, "btnEdytuj")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(form, "btnUsun")->isEnabled());
    EXPECT_FALSE(FormPart<QPushButton>(form, "btnUstawBiezacy")->isEnabled());
    EXPECT_TRUE(FormPart<QPushButton>(form, "btnDodaj")->isEnabled());
    EXPECT_TRUE(FormPart<QPushButton>(form, "btnOtworz")->isEnabled());

    enter([&] { form->btnDodajClick(); }, path("mine.suz"), "Mine");
    ASSERT_EQ(FormPart<QTreeWidget>(form, "lsvSlowniki")->topLevelItemCount(), 2);
    // The first column shows the file name and then its folder in brackets, with the platform's
    // own separators: mine.suz in /tmp/u reads "mine.suz (/tmp/u)".
    EXPECT_EQ(cell(1, 0), QStringLiteral("mine.suz (%1)").arg(QDir::toNativeSeparators(env->UserFolder())));
    EXPECT_EQ(cell(1, 1), "Mine");
    EXPECT_EQ(cell(1, 2), "0");
    EXPECT_EQ(cell(1, 3), "");
    // The new row is selected straight away, and that is what enables the three buttons that were
    // disabled on the default row.
    EXPECT_EQ(form->SelectedRow(), 1);
    EXPECT_TRUE(FormPart<QPushButton>(form, "btnEdytuj")->isEnabled());
    EXPECT_TRUE(FormPart<QPushButton>(form, "btnUsun")->isEnabled());
    EXPECT_TRUE(FormPart<QPushButton>(form, "btnUstawBiezacy")->isEnabled());
    // Adding makes only a list record; the file is not on disk yet.
    EXPECT_FALSE(QFileInfo::exists(path("mine.suz")));

    // The same file again: the already-exists message, nothing changed.
    enter([&] { form->btnDodajClick(); }, path("mine.suz"), "Again");
    ASSERT_FALSE(ask.Questions().isEmpty());
    // The form has to show the list's own error text unchanged; the next check then pins down
    // which error it was.
    EXPECT_EQ(ask.Questions().last().text, form->List()->LastErrorText(LanguageEnglish));
    EXPECT_TRUE(ask.Questions().last().text.contains("already exists"));
    EXPECT_EQ(form->List()->Count(), 2);
    EXPECT_EQ(form->List()->Items(1)->Description, "Mine");

    // The OK button needs a file.
    FormPart<QLineEdit>(form->AddDialog(), "edtPlik")->clear();
    EXPECT_FALSE(FormPart<QPushButton>(form->AddDialog(), "btnDodaj")->isEnabled());
}

TEST_F(UserDictionariesListTest, RemovingTheActiveOneMakesTheDefaultActiveFirst) {
    enter([&] { form->btnDodajClick(); }, path("mine.suz"), "Mine");
    // No select call is needed, as the row just added is still the selected one.
    form->btnUstawBiezacyClick();
    ASSERT_EQ(form->List()->Active, 1);
    EXPECT_EQ(cell(1, 3), "*");
    // Adding does not create the file, so it is written by hand; otherwise the check that removal
    // deletes it would pass with nothing to delete.
    QFile file(path("mine.suz"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split after the UTF-8 byte order mark because a hex escape takes in every hex
    // digit that follows it, and the "a" of the entry is one.
    file.write("\xef\xbb\xbf"
               "a;b\r\n");
    file.close();

    // Answered No: nothing happens.
    select(1);
    ask.answers = {AskResultNo};
    form->btnUsunClick();
    EXPECT_EQ(form->List()->Count(), 2);

    select(1);
    ask.answers = {AskResultYes};
    form->btnUsunClick();
    EXPECT_EQ(ask.Questions().last().text, GetGuiText(LanguageEnglish, TGuiText::RemoveDictionaryQuestion));
    ASSERT_EQ(form->List()->Count(), 1);
    // Active pointed at the removed row 1, so it has to fall back to 0, the only row left, and the
    // star moves with it.
    EXPECT_EQ(form->List()->Active, 0);
    EXPECT_FALSE(QFileInfo::exists(path("mine.suz")));
    EXPECT_EQ(cell(0, 3), "*");
}

TEST_F(UserDictionariesListTest, RemovingARecordBeforeTheActiveOneKeepsTheSameFileActive) {
    enter([&] { form->btnDodajClick(); }, path("a.suz"), "A");
    // Open runs the same file dialog as Add, so enter serves both; the list is now default, a.suz,
    // b.suz.
    enter([&] { form->btnOtworzClick(); }, path("b.suz"), "B");
    ASSERT_EQ(form->List()->Count(), 3);
    select(2);
    form->btnUstawBiezacyClick();
    ASSERT_EQ(form->List()->Active, 2);
    select(1);
    ask.answers = {AskResultYes};
    form->btnUsunClick();
    ASSERT_EQ(form->List()->Count(), 2);
    // Removing row 1 moves b.suz from row 2 to row 1, so Active must drop from 2 to 1 to go on
    // meaning the same file.
    EXPECT_EQ(form->List()->Active, 1);
    EXPECT_EQ(form->List()->Items(1)->Location, path("b.suz"));
    EXPECT_EQ(cell(1, 3), "*");

    // Change gives the record a new description.
    select(1);
    // The file name is entered unchanged, so Change must not mistake the record's own path for a
    // duplicate.
    enter([&] { form->btnEdytujClick(); }, path("b.suz"), "Bee");
    EXPECT_EQ(cell(1, 1), "Bee");
}

TEST_F(UserDictionariesListTest, BackupSavesAndRestoresAndRefusesAForeignArchive) {
    TfrmUserDictionariesBackup backup(*TransSettings, env->Opening.get());
    const QString archive = path("backup.asu");
    backup.SetArchiveChooser([&](bool) { return archive; });
    // Starts at -1 so that a dialog that never ran fails the check below just as an empty list
    // does.
    int listed = -1;
    backup.SetModalRun([&](QDialog*) {
        listed = FormPart<QListWidget>(&backup, "clbSlowniki")->count();
        return int(QDialog::Accepted);
    });
    const QString dataFolder = GetDataFolder(CurrentProductId());
    QDir().mkpath(dataFolder);
    QFile notes(dataFolder + BuildInstalledFileName(CurrentAppConst(), PairEnglishGerman, 2));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("note");
    notes.close();

    ASSERT_TRUE(backup.Execute(TfrmUserDictionariesBackup::ModeSave));
    EXPECT_GE(listed, 1);
    ASSERT_TRUE(QFileInfo::exists(archive));

    // Restored over the changed file when the user agrees.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // WriteOnly truncates, so the file holds just this word. It is longer than "note" on purpose
    // of the check below: a restore that overwrote without truncating would leave "noteged".
    notes.write("changed");
    notes.close();
    // An exhausted queue means No, so several Yes answers are queued; any left over are replaced
    // by the next assignment.
    ask.answers = {AskResultYes, AskResultYes, AskResultYes, AskResultYes};
    ASSERT_TRUE(backup.Execute(TfrmUserDictionariesBackup::ModeRestore));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "note");
    notes.close();

    // A file that cannot be written (a folder holds its name) is reported; the others are restored.
    const QString blocked = dataFolder + BuildInstalledFileName(CurrentAppConst(), PairEnglishGerman, 3);
    {
        TInstalledDictionaries two;
        two.ProductId = CurrentProductId();
        // Kind 3, the one that will fail, is put into the archive first, so kind 2 still lies
        // ahead when the failure comes.
        for (int kind : {3, 2}) {
            TInstalledDictionary* item = two.GetItem(two.Add());
            item->Pair = PairEnglishGerman;
            item->Kind = kind;
            item->FileName = kind == 3 ? path(QFileInfo(blocked).fileName()) : notes.fileName();
        }
        ASSERT_TRUE(two.SaveToFile(path("two.asu")));
    }
    // mkpath cannot make a folder where a plain file has the name, so that file goes first.
    QFile::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(blocked));
    backup.SetArchiveChooser([&](bool) { return path("two.asu"); });
    ask.answers = {AskResultYes, AskResultYes, AskResultYes};
    // Questions() keeps the earlier ones too; the count proves that last() below is a new
    // question.
    const qsizetype asked = ask.Questions().size();
    // Execute still returns true when one of the files could not be written; the failure shows
    // only in the message.
    ASSERT_TRUE(backup.Execute(TfrmUserDictionariesBackup::ModeRestore));
    ASSERT_GT(ask.Questions().size(), asked);
    EXPECT_TRUE(
        ask.Questions().last().text.startsWith(GetGuiText(LanguageEnglish, TGuiText::BackupNotRestored)));
    EXPECT_TRUE(ask.Questions().last().text.contains("Sentence archive"));
    EXPECT_FALSE(ask.Questions().last().text.contains("Notes"));
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // Another product's archive.
    QFile foreign(path("foreign.asu"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The length is given because QByteArray would otherwise stop at the first zero byte and hold
    // a single byte.
    foreign.write(QByteArray("\x07\0\0\0\0\0\0\0\0\0\0\0", 12));
    foreign.close();
    backup.SetArchiveChooser([&](bool) { return path("foreign.asu"); });
    EXPECT_FALSE(backup.Execute(TfrmUserDictionariesBackup::ModeRestore));
    EXPECT_EQ(ask.Questions().last().text, GetGuiText(LanguageEnglish, TGuiText::BackupUnknownVersion));
}

} // namespace
} // namespace wf::testing
