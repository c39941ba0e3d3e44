/*
 * Drives the help functions through real widgets and looks at where each request ends up. A
 * request carries a book and a context, given directly or taken from the focused control; it ends
 * either in the one help viewer or as an address passed to the shell launcher. The fixture's
 * recording launcher keeps those addresses, so a test can tell the two ways apart and no desktop
 * program is started. Viewer, launcher and viewer availability are global, which is why the
 * fixture resets them after each test.
 */
#include "help/help_topics.h"

#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_viewer.h"
#include "platform/desktop_services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace wf {
namespace {

// Books as the program has them compiled in (no help folder lies beside the test program).
const QString kEnglishBook = QStringLiteral("/nonexistent/help/trans_en/index.html");
const QString kGermanBook = QStringLiteral("/nonexistent/help/trans_de/index.html");

// Tests must work on the viewer through ExistingHelpViewer(), which gives null as long as no
// request has opened one.
class HelpTopics : public testing::Test {
protected:
    void SetUp() override { InstallShellLauncher(&launcher); }
    // The viewer closes while the launcher is still installed. Availability is reset because one
    // test switches it off, and the launcher pointer is cleared before the member it points to is
    // destroyed.
    void TearDown() override {
        CloseHelpViewer();
        ResetHelpViewerAvailable();
        InstallShellLauncher(nullptr);
    }
    // Empty without a viewer, so a comparison with an expected page fails plainly instead of
    // following a null pointer.
    QString shownPage() const {
        const THelpViewer* viewer = ExistingHelpViewer();
        return viewer ? viewer->CurrentPage().toString() : QString();
    }
    RecordingShellLauncher launcher;
};

TEST_F(HelpTopics, TheWalkTakesTheNearestContextUpToTheWindow) {
    QWidget window;
    SetHelpContext(&window, 4800);
    auto* panel = new QWidget(&window);
    auto* list = new QListWidget(panel);
    EXPECT_EQ(HelpContextOf(list), 4800); // a list without a context of its own
    SetHelpContext(panel, 2700);
    // The panel lies between the list and the window, so its 2700 now hides the window's 4800.
    EXPECT_EQ(HelpContextOf(list), 2700);
    SetHelpContext(list, 2850);
    EXPECT_EQ(HelpContextOf(list), 2850);

    // Nothing on the path names one; and a dialog's owner explains another window.
    QWidget bare;
    auto* edit = new QWidget(&bare);
    // 1 is the answer for "no context found", and ShowHelpTopic treats it as a small context.
    EXPECT_EQ(HelpContextOf(edit), 1);
    EXPECT_EQ(HelpContextOf(nullptr), 1);
    // The dialog's parent carries 4800, yet the walk ends at the dialog, because a dialog is a
    // window itself.
    QDialog dialog(&window);
    auto* button = new QWidget(&dialog);
    EXPECT_EQ(HelpContextOf(button), 1);
    // A negative number counts as no context, so the walk still ends with 1.
    SetHelpContext(&bare, -5);
    EXPECT_EQ(HelpContextOf(edit), 1);
}

TEST_F(HelpTopics, SmallContextsOpenTheFileWithTheDesktop) {
    // 999 is the upper edge: 1000 is the lowest context the tests see opening the viewer.
    for (int context : {1, 0, -3, 999}) {
        launcher.Urls.clear();
        ShowHelpTopic(kEnglishBook, context, false);
        ASSERT_EQ(launcher.Urls.size(), 1u) << context;
        // The address is the book's path as given, not its compiled-in copy, although nothing
        // exists at that path.
        EXPECT_EQ(launcher.Urls[0], QUrl::fromLocalFile(kEnglishBook));
        EXPECT_EQ(ExistingHelpViewer(), nullptr);
    }
    // Without the viewer a window's context also goes to the desktop.
    SetHelpViewerAvailable(false);
    launcher.Urls.clear();
    ShowHelpTopic(kEnglishBook, 1000, false);
    ASSERT_EQ(launcher.Urls.size(), 1u);
    EXPECT_EQ(ExistingHelpViewer(), nullptr);
}

TEST_F(HelpTopics, WindowContextsOpenTheViewerAtTheirPage) {
    ShowHelpTopic(kEnglishBook, 1000, false);
    EXPECT_TRUE(launcher.Urls.empty());
    ASSERT_NE(ExistingHelpViewer(), nullptr);
    EXPECT_TRUE(ExistingHelpViewer()->isVisible());
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/main_window.html#top");
    EXPECT_EQ(ExistingHelpViewer()->windowTitle(), "The translator window - Help");

    ShowHelpTopic(kEnglishBook, 2020, false);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/find_replace.html#replace");
    // A context the book does not list shows its contents.
    ShowHelpTopic(kEnglishBook, 4711, false);
    // The index comes without an anchor, as there is no row to take one from.
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/index.html");
}

TEST_F(HelpTopics, TheViewerStaysOnASmallScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The screen must be smaller than 1000 in one direction, otherwise the viewer would fit anyway
    // and the test would prove nothing.
    const QRect area = screen->availableGeometry();
    // The viewer's own size does not fit this screen in one direction at least.
    ASSERT_TRUE(area.width() < 1000 || area.height() < 1000);
    ShowHelpTopic(kEnglishBook, 1000, false);
    THelpViewer* viewer = ExistingHelpViewer();
    ASSERT_NE(viewer, nullptr);
    // The frame geometry includes the title bar and borders, so these have to fit as well.
    EXPECT_TRUE(area.contains(viewer->frameGeometry())) << viewer->frameGeometry().width() << "x"
                                                        << viewer->frameGeometry().height();
    // Moved partly off the screen, it comes back whole when asked for again.
    viewer->move(area.right() - 100, area.bottom() - 100);
    // The viewer's corner now lies about 100 pixels from the bottom right of the screen, so the
    // rest hangs over the edge. A request to an open viewer must fit it to the screen again, not
    // only the first one.
    ShowHelpTopic(kEnglishBook, 2020, false);
    EXPECT_TRUE(area.contains(viewer->frameGeometry()));
}

TEST_F(HelpTopics, TheGermanBookSpeaksGerman) {
    ShowHelpTopic(kGermanBook, 1000, false);
    THelpViewer* viewer = ExistingHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_de/main_window.html#top");
    // The captions follow the language of the book shown, not that of the interface: this test
    // creates no settings.
    EXPECT_EQ(viewer->BackAction()->text(), "Zurück");
    EXPECT_EQ(viewer->ContentsAction()->text(), "Inhalt");
    EXPECT_TRUE(viewer->windowTitle().endsWith(" - Hilfe"));
    // Switching back to the English book renews the captions and the contents.
    ShowHelpTopic(kEnglishBook, 1000, false);
    EXPECT_EQ(viewer->BackAction()->text(), "Back");
    // Row 0 stands for the index page, so its text shows that the list was rebuilt from the
    // English book.
    EXPECT_EQ(viewer->ContentsList()->item(0)->text(), "Wrenfield Help");
}

TEST_F(HelpTopics, TheContextComesFromTheFocusedControl) {
    QWidget window;
    SetHelpContext(&window, 2330);
    auto* list = new QListWidget(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(list);
    window.show();
    // The application's focus widget belongs to the active window, so the window is activated
    // before the list takes the focus.
    QApplication::setActiveWindow(&window);
    list->setFocus();
    // Activation and focus can arrive through the event loop, so the test waits for them. Without
    // the focus on the list the request below would find another context.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }));
    // With true the context comes from the focused control and replaces the 0, which on its own
    // would go to the desktop. The list has none, so the window's 2330 is used.
    ShowHelpTopic(kEnglishBook, 0, true);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/words_not_translated.html#top");
}

TEST_F(HelpTopics, F1OpensTheHelpOfTheFocusedWindow) {
    InstallHelpKey();
    InstallHelpKey(); // installed once: one key press opens the help once
    QWidget window;
    SetHelpContext(&window, 2310);
    auto* edit = new QWidget(&window);
    edit->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));

    // Without a settings object there is no book: nothing opens.
    QTest::keyClick(edit, Qt::Key_F1);
    // The key press carries no book of its own; the book comes from the settings.
    EXPECT_EQ(ExistingHelpViewer(), nullptr);
    EXPECT_TRUE(launcher.Urls.empty());

    // The settings' book follows the interface language: German opens the German book.
    CreateTransSettings();
    // Frees the global settings on each way out of the test, also when an ASSERT below returns
    // early, so that later tests start without them.
    struct SettingsFreed {
        ~SettingsFreed() { FreeTransSettings(); }
    } freed;
    TransSettings->GUILang = LanguageGerman;
    // HelpFile is worked out from GUILang by this call, so it has to follow each change of the
    // language.
    TransSettings->UpdateHelpFile();
    // Only the tail is compared, because the front of the path depends on where the test program
    // lies.
    EXPECT_TRUE(TransSettings->HelpFile.endsWith("/help/trans_de/index.html"));
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_de/user_dictionaries.html#top");
    TransSettings->GUILang = LanguageEnglish;
    TransSettings->UpdateHelpFile();
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/user_dictionaries.html#top");
    EXPECT_TRUE(launcher.Urls.empty());

    // F1 in the viewer goes to its contents.
    THelpViewer* viewer = ExistingHelpViewer();
    // The key goes to the focused window's help, so the viewer has to be active and its browser
    // focused before F1 means the viewer itself.
    QApplication::setActiveWindow(viewer);
    viewer->Browser()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == viewer->Browser(); }));
    QTest::keyClick(viewer->Browser(), Qt::Key_F1);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/index.html");
    EXPECT_TRUE(launcher.Urls.empty());
}

TEST_F(HelpTopics, BackForwardAndContentsOfTheViewer) {
    ShowHelpTopic(kEnglishBook, 1000, false);
    THelpViewer* viewer = ExistingHelpViewer();
    ASSERT_NE(viewer, nullptr);
    // The first page has nothing before it; the second request is what makes a history.
    EXPECT_FALSE(viewer->BackAction()->isEnabled());
    ShowHelpTopic(kEnglishBook, 2500, false);
    EXPECT_TRUE(viewer->BackAction()->isEnabled());
    viewer->BackAction()->trigger();
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/main_window.html#top");
    EXPECT_TRUE(viewer->ForwardAction()->isEnabled());
    viewer->ForwardAction()->trigger();
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/user_dictionary_editor.html#top");
    viewer->ContentsAction()->trigger();
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/index.html");

    // The contents list every page of the index once, and follow the page shown.
    QListWidget* contents = viewer->ContentsList();
    ASSERT_GT(contents->count(), 10);
    EXPECT_EQ(contents->currentRow(), 0);
    // value(0) gives null when nothing was found, and the ASSERT below reports that instead of the
    // test reading past an empty list.
    QListWidgetItem* options = contents->findItems(QStringLiteral("Options"), Qt::MatchExactly).value(0);
    ASSERT_NE(options, nullptr);
    // The signal is sent directly in place of a mouse click, so the test does not depend on where
    // the item is drawn.
    emit contents->itemClicked(options);
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/options.html");
    ShowHelpTopic(kEnglishBook, 1910, false);
    // The page was opened by its context, not by the list, and still the list moves its selection
    // to it.
    EXPECT_EQ(contents->currentItem()->text(), "Translating an HTML file");

    // Links within the book stay in the viewer, others go to the desktop.
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("options.html#speech")));
    // The link is relative and resolves against the folder of the book: "options.html#speech"
    // becomes the full qrc address.
    EXPECT_EQ(shownPage(), "qrc:/help/trans_en/options.html#speech");
    EXPECT_TRUE(launcher.Urls.empty());
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    ASSERT_EQ(launcher.Urls.size(), 1u);
    EXPECT_EQ(launcher.Urls[0].toString(), "https://example.org/");
}

TEST_F(HelpTopics, TheViewerBelongsToAnOpenModalDialog) {
    // A modal dialog blocks input to other windows but not to its own child windows, so the viewer
    // has to become its child to be usable.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }));
    ShowHelpTopic(kEnglishBook, 2700, false);
    ASSERT_NE(ExistingHelpViewer(), nullptr);
    EXPECT_EQ(ExistingHelpViewer()->parentWidget(), &dialog);
    // With a parent a widget would normally be drawn inside it; the viewer must stay a window of
    // its own.
    EXPECT_TRUE(ExistingHelpViewer()->isWindow());
    dialog.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    ShowHelpTopic(kEnglishBook, 2700, false);
    // The same viewer is detached again. A viewer still owned by the dialog would be deleted with
    // it.
    EXPECT_EQ(ExistingHelpViewer()->parentWidget(), nullptr);
}

TEST_F(HelpTopics, HelpFilesOfTheHelpMenu) {
    // Declared before the menu, so it outlives the menu, whose callback keeps a reference to it.
    TPlikiPomocy files;
    TPlikPomocyItem book;
    book.FileName = kGermanBook;
    book.HelpData = 2040;
    book.Caption = QStringLiteral("Grammatik");
    TPlikPomocyItem other;
    other.FileName = QStringLiteral("/opt/wrenfield/verbs.pdf");
    files.Items = {book, other};

    QMenu menu;
    menu.addAction(QStringLiteral("Help topics"));
    menu.addAction(QStringLiteral("About"));
    // The file items go in at position 1, behind "Help topics". The list is passed as a function,
    // so that it can be asked again each time the menu opens.
    AddHelpFilesToMenu(&menu, 1, [&files] { return &files; });
    AddHelpFilesToMenu(&menu, 1, [&files] { return &files; }); // once per menu
    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_EQ(menu.actions()[1]->text(), "Grammatik");
    EXPECT_EQ(menu.actions()[2]->text(), "/opt/wrenfield/verbs.pdf"); // no caption: its file
    EXPECT_EQ(menu.actions()[3]->text(), "About");

    // Opening the menu again renews the items with the current captions.
    files.Items[0].Caption = QStringLiteral("Grammar");
    emit menu.aboutToShow();
    // Two items of the menu and two files. A count of six would mean that the old file items were
    // not removed before the new ones went in.
    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_EQ(menu.actions()[1]->text(), "Grammar");

    // The book has context 2040 and opens in the viewer; the file below was given no context and
    // goes to the desktop.
    menu.actions()[1]->trigger();
    EXPECT_EQ(shownPage(), "qrc:/help/trans_de/notes.html#top");
    menu.actions()[2]->trigger();
    ASSERT_EQ(launcher.Urls.size(), 1u);
    EXPECT_EQ(launcher.Urls[0], QUrl::fromLocalFile(QStringLiteral("/opt/wrenfield/verbs.pdf")));

    // Without files the menu keeps only its own items.
    QMenu empty;
    empty.addAction(QStringLiteral("Help topics"));
    // A null list is allowed and means no files. The cast gives the lambda the pointer type the
    // function needs.
    AddHelpFilesToMenu(&empty, 1, [] { return static_cast<const TPlikiPomocy*>(nullptr); });
    EXPECT_EQ(empty.actions().size(), 1);
}

} // namespace
} // namespace wf
