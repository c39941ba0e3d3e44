// The main window's help: its context, "Help topics" (F1) opening the viewer on the main window's page in
// the interface language, and F1 in another window opening that window's page.

#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "help/help_viewer.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// The viewer is closed after each test, also after a failed assertion.
struct ViewerCloser {
    ~ViewerCloser() { CloseHelpViewer(); }
};

QString shownPage() {
    const THelpViewer* viewer = ExistingHelpViewer();
    return viewer ? viewer->CurrentPage().toString() : QString();
}

TEST_F(TranslatorWindowTest, HelpTopicsOpensTheMainWindowPageInTheInterfaceLanguage) {
    ViewerCloser closer;
    TfrmMain& main = window();
    EXPECT_EQ(HelpContextOfWidget(&main), 1000);
    QAction* help = main.ActionByName(u"actPomoc"_s);
    ASSERT_TRUE(help->isEnabled());
    EXPECT_TRUE(help->shortcuts().contains(QKeySequence(Qt::Key_F1)));

    press(Qt::Key_F1);
    EXPECT_TRUE(shownPage().endsWith(u"/help/trans_en/main_window.html#top"_s)) << shownPage().toStdString();
    TransSettings->SetGuiLanguage(LanguageGerman);
    help->trigger();
    EXPECT_TRUE(shownPage().endsWith(u"/help/trans_de/main_window.html#top"_s)) << shownPage().toStdString();
    TransSettings->SetGuiLanguage(LanguageEnglish);
}

TEST_F(TranslatorWindowTest, F1InAnotherWindowOpensItsPage) {
    ViewerCloser closer;
    window();
    InstallHelpKey();
    QDialog dialog;
    SetHelpContext(&dialog, 2330);
    auto* edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(shownPage().endsWith(u"/help/trans_en/words_not_translated.html#top"_s)) << shownPage().toStdString();
}

} // namespace
} // namespace wf::testing
