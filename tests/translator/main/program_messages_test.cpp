// What reaches the main window from outside its editors: the global hot keys, the clipboard import,
// dropped files and the end of the session.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "tests/form_parts.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/dictionary-window/dictionary_window_interface.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/options_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

class HotKeyDictionaryWindow : public DictionaryWindowInterface {
public:
    void SelectLanguagePair(int pair) override { Pair = pair; }
    bool ShowWord(const QString& word, int) override {
        Words << word;
        return true;
    }
    void ChangePairKeepingText(int) override {}
    void GoToEntry(const QString&) override {}
    void ShowText(const QString&) override {}
    void MinimizeWindow() override {}
    void RefreshArticle() override {}
    bool ShowExactWord(const QString&) override { return false; }
    int CurrentPair() const override { return Pair; }
    bool ArticleShown() const override { return true; }
    void ShowWindow() override { ++Shown; }
    // Visible from the first ShowWindow on; nothing here hides it again.
    bool IsWindowVisible() const override { return Shown > 0; }

    QStringList Words;
    int Pair = 0;
    int Shown = 0;
};

// The functions given to the fake system read active and foreign when called, so a test can change
// either in the middle.
class ProgramMessagesTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        TfrmMain& main = window();
        main.SetDictionaryWindow(&dictionary);
        FakeSystem(main).ApplicationActive = [this] { return active; };
        FakeSystem(main).CopyForeignText = [this] {
            ++copies;
            return foreign;
        };
        TransSettings->HotKeyEnabled = true;
        TransSettings->HotKeyActivateWindow = false;
    }

    HotKeyDictionaryWindow dictionary;
    bool active = false;
    // The spaces around the word show that the hot key trims what it copies.
    QString foreign = u"  house  "_s;
    // Counts the attempts to copy, so a test can tell that none was made.
    int copies = 0;
};

TEST_F(ProgramMessagesTest, HotKeyWithAHotKeyEditFocusedOnlyUpdatesTheEdit) {
    TfrmOptionsTrans options(*TransSettings);
    options.show();
    options.activateWindow();
    (void)QTest::qWaitForWindowActive(&options);
    auto* hotKeyEdit = testing::FormPart<QLineEdit>(&options, "edtHotKey");
    hotKeyEdit->setFocus();
    QApplication::processEvents();
    // Focus needs an active window, hence the wait above. Without the focus the key would take
    // another path, so the test stops here.
    ASSERT_EQ(QApplication::focusWidget(), hotKeyEdit);
    // Differs from the text of the set key, so the comparison below shows that the edit was really
    // rewritten.
    hotKeyEdit->setText(u"typed"_s);
    active = true;
    window().HandleHotKey(1);
    EXPECT_EQ(hotKeyEdit->text(), TransSettings->GetHotKeyText(1));
    EXPECT_EQ(copies, 0);
    EXPECT_TRUE(dictionary.Words.isEmpty());
}

TEST_F(ProgramMessagesTest, HotKeyLooksTheSelectionUpAndTheTranslatorKeyWaitsForTheRun) {
    TransSettings->HotKeyDictionary = true;
    // The copied "  house  " is looked up as "house", and the window is shown once.
    window().HandleHotKey(1);
    EXPECT_EQ(dictionary.Words, QStringList{u"house"_s});
    EXPECT_EQ(dictionary.Shown, 1);

    // The translator's key: nothing while a translation runs.
    TransSettings->HotKeyDictionary = false;
    TransSettings->HotKeyTranslator = true;
    setSource(u"Start."_s);
    // Sets only the running state, without a worker, which is enough to hold the key back.
    window().SetTranslating(true);
    window().HandleHotKey(1);
    window().SetTranslating(false);
    EXPECT_EQ(tab().SourceView().text(), u"Start."_s);
    window().HandleHotKey(1);
    // The trimmed word follows the text directly, with no space put between them.
    EXPECT_EQ(tab().SourceView().text(), u"Start.house"_s);
    // Nothing copied, nothing done (unless the window is always shown).
    foreign.clear();
    window().HandleHotKey(1);
    EXPECT_EQ(tab().SourceView().text(), u"Start.house"_s);
    // Still the one word from the start: none of the translator key presses reached the
    // dictionary.
    EXPECT_EQ(dictionary.Words.size(), 1);
}

TEST_F(ProgramMessagesTest, ClipboardImportTakesOnlyCopiesMadeElsewhere) {
    TfrmMain& main = window();
    setSource(u"Start."_s);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The program is not active here, so only the switched-off import can keep this text out.
    clipboard->setText(u" before"_s);
    // The clipboard's change may be reported through the event loop, so pending events are handled
    // before each check.
    QApplication::processEvents();
    EXPECT_EQ(tab().SourceView().text(), u"Start."_s) << "off at start";
    main.SetClipboardImport(true);
    EXPECT_TRUE(part<QAction>(main, "actNarzedziaImportujZeSchowka")->isChecked());
    active = true;
    clipboard->setText(u" own"_s);
    QApplication::processEvents();
    EXPECT_EQ(tab().SourceView().text(), u"Start."_s) << "a copy made while the program is active";
    active = false;
    // The program is inactive again, so only the busy state can hold this copy back.
    main.setModalBusy(true);
    clipboard->setText(u" busy"_s);
    QApplication::processEvents();
    main.setModalBusy(false);
    EXPECT_EQ(tab().SourceView().text(), u"Start."_s);
    QTextCursor cursor = tab().sourceEditor()->textCursor();
    // With the cursor at the end, the imported text is expected as a plain addition. Its leading
    // space is kept, unlike with the hot key.
    cursor.movePosition(QTextCursor::End);
    tab().sourceEditor()->setTextCursor(cursor);
    clipboard->setText(u" imported"_s);
    QApplication::processEvents();
    EXPECT_EQ(tab().SourceView().text(), u"Start. imported"_s);
    main.SetClipboardImport(false);
    clipboard->setText(u" later"_s);
    QApplication::processEvents();
    EXPECT_EQ(tab().SourceView().text(), u"Start. imported"_s);
}

TEST_F(ProgramMessagesTest, DroppedFilesOpenATabEachInDropOrder) {
    TfrmMain& main = window();
    QTemporaryDir folder;
    QList<QUrl> urls;
    for (const QString& name : {u"one.txt"_s, u"two.txt"_s, u"three.txt"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(u"Text %1."_s.arg(name).toUtf8());
        // Closed before the drop, so the whole text is on disk when the window opens the file.
        file.close();
        urls << QUrl::fromLocalFile(file.fileName());
    }
    // A web address among the files is passed over: four addresses dropped, three tabs added.
    urls << QUrl(u"https://example.org/page.txt"_s);
    const int before = part<QTabWidget>(main, "pgcTrans")->count();
    // Opening a file makes its folder the current one: the folder goes with the test.
    const QString current = QDir::currentPath();
    main.DropFiles(urls);
    QDir::setCurrent(current);
    ASSERT_EQ(part<QTabWidget>(main, "pgcTrans")->count(), before + 3);
    int n = 0;
    for (const QString& name : {u"one.txt"_s, u"two.txt"_s, u"three.txt"_s})
        EXPECT_EQ(main.TabFrame(before + n++)->SourceView().text().trimmed(), u"Text %1."_s.arg(name));
}

TEST_F(ProgramMessagesTest, SessionEndIsRefusedWhenASaveQuestionIsCancelled) {
    TfrmMain& main = window();
    // Keeping temporary files is off and asking is on, so unsaved text leads to a question.
    TransSettings->SaveTemporaryFiles = false;
    TransSettings->AskIfSaveChanges = true;
    setSource(u"Unsaved work."_s);
    // Marked as changed by hand, so the question does not depend on how setSource enters the text.
    TranslationWindowTestAccess::editor(tab(), 0).Modified = true;
    answer({AskResultCancel});
    // Cancel refuses the end of the session and leaves the text alone; No, further down, lets the
    // session end without saving.
    EXPECT_FALSE(main.QueryEndSession());
    EXPECT_EQ(tab().SourceView().text(), u"Unsaved work."_s);
    answer({AskResultNo, AskResultNo});
    EXPECT_TRUE(main.QueryEndSession());
}

TEST_F(ProgramMessagesTest, UserDictionaryNoticeOfAnotherProgramAsksToReloadAndTheOwnOneDoesNot) {
    TfrmMain& main = window();
    // The answers first: the opening keeps the stand-in that answers.
    answer({AskResultNo, AskResultNo});
    TDictionaryOpening opening(*TransSettings, DictionariesSets(), ProgramAsk());
    opening.SetInstanceId(u"this"_s);
    SetProgramDictionaryOpening(&opening);
    // The notice carries the same id as the opening, so it counts as the program's own and asks
    // nothing.
    main.HandleNotice(QString::fromLatin1(UserDictChangeNoticeName), CurrentProductId(), 1, -1, u"this"_s);
    EXPECT_TRUE(questions().isEmpty());
    // Comes from another instance but under another name, so it is ignored too. Only the right
    // name together with a foreign id leads to the question.
    main.HandleNotice(u"OtherNotice"_s, CurrentProductId(), 1, -1, u"other"_s);
    EXPECT_TRUE(questions().isEmpty());
    main.HandleNotice(QString::fromLatin1(UserDictChangeNoticeName), CurrentProductId(), 5, -1, u"other"_s);
    EXPECT_EQ(questions().size(), 1);
    // The opening is local, so the program's pointer to it is cleared before it goes out of scope.
    SetProgramDictionaryOpening(nullptr);
}

} // namespace
} // namespace wf::testing
