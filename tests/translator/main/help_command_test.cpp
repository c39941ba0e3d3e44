// The main window's help: its context, "Help topics" (F1) opening the viewer on the main window's page in
// the interface language, and F1 in another window opening that window's page.

#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "help/help_viewer.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/dictionary-window/user_dict_editor.h"
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "translator/dictionary-window/user_dictionaries_list.h"
#include "translator/main/find_replace_dialog.h"
#include "translator/main/main_form.h"
#include "translator/side-windows/sentence_archive_window.h"
#include "translator/side-windows/sentence_pair_dialog.h"
#include "translator/side-windows/words_not_translated_window.h"
#include "program-ui/html_file_dialogs.h"
#include "program-ui/options_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// The viewer is closed after each test, also after a failed assertion.
struct HelpViewerCloser {
    // An ASSERT can return before any help was opened, so CloseHelpViewer also gets called with no
    // viewer there.
    ~HelpViewerCloser() { CloseHelpViewer(); }
};

// Gives an empty string when no viewer exists, so the endsWith checks in the tests fail with an
// empty message instead of dereferencing null.
QString helpPageShown() {
    const THelpViewer* viewer = ExistingHelpViewer();
    return viewer ? viewer->CurrentPage().toString() : QString();
}

TEST_F(TranslatorWindowTest, HelpTopicsOpensTheMainWindowPageInTheInterfaceLanguage) {
    HelpViewerCloser closer;
    TfrmMain& main = window();
    EXPECT_EQ(HelpContextOfWidget(&main), 1000);
    QAction* help = main.Command(TMainCommand::actPomoc);
    // ASSERT returns from the test here, while the language is still unchanged; the later checks
    // use EXPECT so that the reset to English at the end is reached even when one fails.
    ASSERT_TRUE(help->isEnabled());
    // Looks for F1 among the shortcuts, so the action may carry further keys.
    EXPECT_TRUE(help->shortcuts().contains(QKeySequence(Qt::Key_F1)));

    press(Qt::Key_F1);
    EXPECT_TRUE(helpPageShown().endsWith(u"/help/trans_en/main_window.html#top"_s)) << helpPageShown().toStdString();
    TransSettings->SetGuiLanguage(LanguageGerman);
    // The viewer from the key press is still open, so this checks that a repeated call moves from
    // the trans_en page to the trans_de one. It triggers the action directly, without the key.
    help->trigger();
    EXPECT_TRUE(helpPageShown().endsWith(u"/help/trans_de/main_window.html#top"_s)) << helpPageShown().toStdString();
    TransSettings->SetGuiLanguage(LanguageEnglish);
}

TEST_F(TranslatorWindowTest, F1InAnotherWindowOpensItsPage) {
    // Declared before the dialog and so destroyed after it: the dialog goes first, then the viewer
    // is closed.
    HelpViewerCloser closer;
    window();
    InstallHelpKey();
    QDialog dialog;
    // Only the dialog gets a context, while the key goes to the field inside it, so the lookup has
    // to get from the field to its dialog. 2330 is also the context of the words-not-translated
    // window in the next test, hence the page expected below.
    SetHelpContext(&dialog, 2330);
    auto* edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    // Focus may arrive only once events are processed; qWaitFor runs the event loop until it does,
    // or gives false after its timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(helpPageShown().endsWith(u"/help/trans_en/words_not_translated.html#top"_s)) << helpPageShown().toStdString();
}

TEST_F(TranslatorWindowTest, EveryWindowNamesTheContextOfItsPage) {
    window();
    TTransSettings& settings = *TransSettings;
    struct Case {
        const char* Window;
        // Owns the window until the test ends, so all the windows in the table exist at the same
        // time.
        std::unique_ptr<QWidget> Made;
        int Context; // what the walk gives for the window
    };
    // Contexts need not be unique: the sentence archive and the sentence pair dialog both expect
    // 2320.
    Case cases[] = {
        {"find", std::make_unique<TfrmFindTextDialog>(), 2010},
        {"replace", std::make_unique<TfrmReplaceTextDialog>(), 2020},
        {"HTML file", std::make_unique<TfrmTranslateHTMLFileDialog>(), 1910},
        {"dictionary window", std::make_unique<TfrmExtDict>(), 2400},
        {"pattern search", std::make_unique<TfrmDictSearchDialog>(), 1}, // named in the dictionary program only
        {"notes", std::make_unique<TfrmDictNotes>(), 1},                  // likewise
        {"user dictionary", std::make_unique<TfrmUserDict>(settings), 2500},
        {"user dictionaries", std::make_unique<TfrmUserDictionaries>(settings, nullptr), 2310},
        {"backup", std::make_unique<TfrmUserDictionariesBackup>(settings, nullptr), 2340},
        {"sentence archive", std::make_unique<TfrmSentenceArchive>(), 2320},
        {"sentence pair", std::make_unique<TfrmSentenceArchiveAdd>(), 2320},
        {"words not translated", std::make_unique<TfrmWordsNotTranslated>(), 2330},
        {"options", std::make_unique<TfrmOptionsTrans>(settings), 2700},
    };
    // Runs once all windows are built, so the contexts compared below are those in force after the
    // language has been applied.
    settings.ApplyGuiLanguage();
    // Taken by reference because the unique_ptr makes a Case uncopyable. EXPECT lets the loop go
    // on after a mismatch, and the window's name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(HelpContextOf(c.Made.get()), c.Context) << c.Window;
}

} // namespace
} // namespace wf::testing
