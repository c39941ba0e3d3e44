/*
 * Tests the uninstall window by clicking through it as a user would and then comparing disk,
 * registry and the calls made to the office suite and server with what should be left. In
 * UninstallWindowTest a suite is installed before the test body, the body alters the installation
 * or the user's data, and uninstall() opens the window, sets the check box and starts the removal.
 * The window's Result() and labels then tell what was reported, while the fixture's helpers show
 * what really happened. The window works with members of the fixture, so m_undeletable has to be
 * filled before the window opens, whereas m_answer may change between clicks. The home round trip
 * builds its window itself and compares listings of the home from before and after. The last test
 * calls PathLiesInside directly on a temporary folder.
 */
#include "setup/uninstall/uninstall_window.h"

#include "dictionary/sets/installed_dictionaries.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/product_record.h"
#include "installation/install_routines.h"
#include "installation/install_texts.h"
#include "program-ui/ask_dialog_install.h"
#include "program-ui/language_buttons.h"
#include "uninstall/installed_suite_fixture.h"
#include "tests/form_parts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace wf::uninstall_window_test {
using namespace wf::testing;

namespace {

class UninstallWindowTest : public InstalledSuiteFixture {
protected:
    // Installing here gives every test of this class a complete suite to remove. A test that has
    // to look at the state before the installation derives from InstalledSuiteFixture directly and
    // calls install() itself, as HomeRoundTripTest does.
    void SetUp() override {
        InstalledSuiteFixture::SetUp();
        install();
    }

    // Packages of the browser and mail plug-ins, outside the installation.
    const QString m_sourcePackages = staged(QStringLiteral("packages"));

    // Returns the window in step 1, with nothing removed yet. The environment names suiteA() as
    // the place to search for an office suite and empties the list of suite folders, so the
    // extension checks can be made against that one suite.
    std::unique_ptr<TfrmMainDeinstall> open() {
        TUninstallEnvironment environment;
        environment.OfficeSearchPath = suiteA();
        environment.OfficeSuiteFolders = {};
        environment.Unopkg.TimeLimitMs = 10000;
        environment.ServerTimeLimitMs = 10000;
        // The choice is made once, when the window is opened. Tests that leave m_undeletable empty
        // keep the environment's own way of deleting; a file added to an empty list after this
        // point would have no effect on the open window.
        if (m_undeletable.size()) environment.Files = &m_files;
        auto window = std::make_unique<TfrmMainDeinstall>(environment);
        window->SetAsk(&m_ask);
        window->show();
        return window;
    }
    // Opens the window and runs the removal, with or without the user's files.
    std::unique_ptr<TfrmMainDeinstall> uninstall(bool userFiles = false) {
        auto window = open();
        FormPart<QCheckBox>(window, "chbUsunSU")->setChecked(userFiles);
        FormPart<QPushButton>(window, "btnDalej")->click();
        // The step is checked directly after the click, so the whole removal is expected to run
        // inside click(), and callers may read Result() at once. EXPECT is used because ASSERT
        // cannot return from a function that has a return value.
        EXPECT_EQ(window->Step(), 2);
        return window;
    }
    // English only, which suits windows opened without a stored interface language. The language
    // test asks GetInstallText for the German text itself.
    static QString text(TInstallText id) { return GetInstallText(LanguageEnglish, id); }
    static bool valueExists(const QString& name) {
        return RegValueExists(HKEY_CURRENT_USER, ProductKey, name);
    }

    // Adds an entry to the manifest's list (files, folders or desktopEntries).
    void addToManifest(const QString& list, const QString& path) {
        // The manifest is read, changed and written back on each call, so several calls add up. It
        // has to happen before the window runs the removal.
        QJsonObject object = QJsonDocument::fromJson(readFile(InstallManifestPath(root()))).object();
        QJsonArray array = object.value(list).toArray();
        // Folders are listed as plain strings, files and desktop entries as objects with a path
        // and a checksum of 64 characters, the length of a SHA-256 in hexadecimal.
        if (list == QLatin1String("folders"))
            array.append(path);
        else
            array.append(
                QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("sha256"), QString(64, u'0')}});
        // The array taken from the object is a copy, so the longer list must be put back or the
        // new entry would be lost.
        object.insert(list, array);
        // A failing ASSERT leaves only this helper. The calling test goes on, though it is marked
        // as failed.
        ASSERT_TRUE(writeFile(InstallManifestPath(root()), QJsonDocument(object).toJson()));
    }

    QStringList m_questions;
    // 7 leaves the window open at the question about cancelling and 6 lets it close; the test of
    // the two steps uses both.
    int m_answer = 7;
    // Files whose deletion fails (as it does in a folder without write permission, which does not stop the
    // administrator).
    QStringList m_undeletable;

    // The questions, recorded as "kind:text" and answered with m_answer.
    struct RecordingAsk : AskInterface {
        // The constructor only stores the reference, as the fixture is still being built at that
        // time. The fixture's members are read later, when a question comes.
        UninstallWindowTest& Test;
        explicit RecordingAsk(UninstallWindowTest& test) : Test(test) {}
        int AskUser(const QString& text, int kind, int, bool, bool) override {
            Test.m_questions.append(QStringLiteral("%1:%2").arg(kind).arg(text));
            // Read at the moment of the question, so a test can give different answers to two
            // clicks on the same window.
            return Test.m_answer;
        }
        bool IsDontShowAgainChecked() const override { return false; }
        void HideQuestion() override {}
        bool StopRequested() const override { return false; }
    } m_ask{*this};
    // Deletes all but the undeletable files.
    struct StuckFiles : UninstallFiles {
        // Refers to the fixture's list rather than copying it, so it must not outlive the fixture.
        const QStringList& Undeletable;
        explicit StuckFiles(const QStringList& undeletable) : Undeletable(undeletable) {}
        bool DeleteFile(const QString& file) override {
            // A listed file yields false before DeleteFileIfPresent is reached, so it stays on the
            // disk untouched and the uninstaller sees an ordinary failure.
            return !Undeletable.contains(file) && DeleteFileIfPresent(file);
        }
    } m_files{m_undeletable};
};

// exists() follows links and is false for one whose target is gone. The second check counts such a
// link as present, so a dangling link left by the removal does not pass as deleted.
bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

TEST_F(UninstallWindowTest, RemovesExactlyTheInstallationAndKeepsTheUsersOwnFiles) {
    // Taken before the removal, which deletes the manifest along with the files it lists;
    // afterwards there would be nothing left to compare with.
    const TInstallManifest recorded = manifest();
    // The user's own things: a file in the programs' folder, settings under the product key, a log-on entry
    // of the dictionary program and an entry of another program in the menu folder.
    ASSERT_TRUE(writeFile(programs() + QStringLiteral("/my notes.txt"), "mine"));
    RegWriteInteger(HKEY_CURRENT_USER, ProductKey, QStringLiteral("GUILang"), LanguageEnglish);
    RegWriteString(HKEY_CURRENT_USER, ProductKey + QStringLiteral("\\Trans"), QStringLiteral("Font"),
                   QStringLiteral("Serif"));
    const QString logOn = home() + QStringLiteral("/.config/autostart/Dictionary19.desktop");
    // The Exec line points into the programs' folder, which ties this entry to the installation.
    // The entry in the menu folder starts /usr/bin/other and has to survive, although it lies
    // among the shortcuts that are removed.
    ASSERT_TRUE(writeFile(logOn, "[Desktop Entry]\nType=Application\nExec=" + QFile::encodeName(programs()) +
                                     "/Wrenfield /extdict\n"));
    const QString foreign = menuFolder() + QStringLiteral("/other.desktop");
    ASSERT_TRUE(writeFile(foreign, "[Desktop Entry]\nType=Application\nExec=/usr/bin/other\n"));

    auto window = uninstall();
    EXPECT_TRUE(window->Result().Failures.isEmpty()) << window->Result().Failures.join(u'\n').toStdString();
    EXPECT_TRUE(window->Result().ManifestUsed);
    EXPECT_EQ(FormPart<QLabel>(window, "lblKoniec")->text(), text(TInstallText::UninstallSucceeded));
    // This says something only because open() has shown the window: a child of a window that was
    // never shown is not visible in any case.
    EXPECT_FALSE(FormPart<QPlainTextEdit>(window, "memPliki")->isVisible());
    EXPECT_EQ(FormPart<QPushButton>(window, "btnZamknij")->text(), text(TInstallText::Finish));

    for (const TManifestFile& file : recorded.Files)
        EXPECT_FALSE(present(file.Path)) << file.Path.toStdString();
    for (const TManifestFile& entry : recorded.DesktopEntries)
        EXPECT_FALSE(present(entry.Path)) << entry.Path.toStdString();
    EXPECT_FALSE(present(InstallManifestPath(root())));
    EXPECT_FALSE(present(logOn));
    EXPECT_TRUE(present(foreign));
    // The user's file keeps its folder and that one's parent; the empty share folders went.
    EXPECT_EQ(readFile(programs() + QStringLiteral("/my notes.txt")), "mine");
    EXPECT_FALSE(present(root() + QStringLiteral("/share")));

    // The settings stay; the installation's values go.
    EXPECT_TRUE(valueExists(QStringLiteral("GUILang")));
    QString font;
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, ProductKey + QStringLiteral("\\Trans"),
                              QStringLiteral("Font"), font));
    EXPECT_FALSE(valueExists(QStringLiteral("UpdateFileLink")));
    EXPECT_FALSE(valueExists(QStringLiteral("AllUsers")));
    EXPECT_EQ(GetInstallFolder(19), QString());

    // The server unregistered, the extension removed.
    EXPECT_EQ(serverCalls(), QStringList{QStringLiteral("/unregserver")});
    EXPECT_FALSE(extensionAdded(suiteA()));
    // The status lines of the steps.
    EXPECT_EQ(FormPart<QLabel>(window, "lblDeinstaluj")->text(),
              text(TInstallText::DeletingShortcuts) + u'\n' + text(TInstallText::DeletingRegistry) + u'\n' +
                  text(TInstallText::DeletingFiles) + u'\n');
}

TEST_F(UninstallWindowTest, WithoutAManifestOnlyTheKnownNamesInTheProgramsFolderGo) {
    // Without the manifest the uninstaller has no list of what was installed and falls back on
    // names it knows.
    ASSERT_TRUE(QFile::remove(InstallManifestPath(root())));
    ASSERT_TRUE(writeFile(programs() + QStringLiteral("/mine.txt"), "mine"));
    auto window = uninstall();
    EXPECT_FALSE(window->Result().ManifestUsed);
    // Parts of the installation stay behind here, the manual and the dictionary library among
    // them, but what the fallback does not know by name does not count as a failure.
    EXPECT_TRUE(window->Result().Failures.isEmpty());
    for (const char* name :
         {"Wrenfield", "WrenfieldExt", "WrenfieldFile", "WrenfieldPlugIn", "WrenfieldUnInstall"})
        EXPECT_FALSE(present(programs() + u'/' + QLatin1String(name))) << name;
    EXPECT_TRUE(present(programs() + QStringLiteral("/mine.txt")));
    EXPECT_TRUE(present(programs() + QStringLiteral("/manual_en.pdf")));
    EXPECT_TRUE(present(root() + QStringLiteral("/share/wrenfield/eng1.so")));
    // The entries of the table's shortcuts that name the installed programs, found by their names.
    EXPECT_FALSE(present(menuFolder() + QStringLiteral("/wrenfield.desktop")));
    EXPECT_FALSE(present(desktopEntry()));
}

TEST_F(UninstallWindowTest, AMissingInstallFolderIsReportedAndShortcutsAndExtensionStillGo) {
    // Takes away the installed files but not the traces outside the folder: the shortcuts, the
    // registry values and the extension in the office suite.
    ASSERT_TRUE(QDir(root()).removeRecursively());
    auto window = uninstall();
    EXPECT_FALSE(window->Result().FolderPresent);
    EXPECT_EQ(FormPart<QLabel>(window, "lblKoniec")->text(), text(TInstallText::UninstallEnded) +
                                                                 QStringLiteral("\n\n") +
                                                                 text(TInstallText::FolderMissing));
    EXPECT_FALSE(present(menuFolder() + QStringLiteral("/wrenfield.desktop")));
    // With no foreign entry in it the menu folder goes too. In the first test other.desktop has to
    // stay, and the folder with it.
    EXPECT_FALSE(present(menuFolder()));
    EXPECT_FALSE(present(desktopEntry()));
    EXPECT_FALSE(extensionAdded(suiteA()));
    EXPECT_FALSE(valueExists(QStringLiteral("UpdateFileLink")));
    // With the installation folder missing, no attempt to unregister the server is expected.
    EXPECT_TRUE(serverCalls().isEmpty());
}

TEST_F(UninstallWindowTest, TheUsersDictionariesGoOnlyWhenAskedAndOnlyFromTheDataFolder) {
    // The default user dictionary of the default pair in the data folder, the notes there, and a listed
    // user dictionary the user keeps elsewhere.
    const TOBWAppConst& record = ThisBuildAppConst();
    const int pair = record.DefaultPair;
    const QString standard = dataFolder() + u'/' + BuildInstalledFileName(record, pair, 0);
    const QString notes = dataFolder() + u'/' + BuildInstalledFileName(record, pair, 2);
    const QString elsewhere = m_dir.filePath(QStringLiteral("documents/my words.su"));
    ASSERT_TRUE(writeFile(standard, "a;b\n"));
    ASSERT_TRUE(writeFile(notes, "n"));
    ASSERT_TRUE(writeFile(elsewhere, "c;d\n"));
    {
        TUserDictionariesSettings list;
        list.LoadFromRegistry(GetProductPairKey(19, pair), standard, QStringLiteral("Standard"), true);
        ASSERT_TRUE(list.AddDictionary(elsewhere, QStringLiteral("Mine"), true));
        list.Modified = true;
        list.SaveToRegistry();
    }
    // A precondition for the last check of this test. The list does name the file kept elsewhere,
    // so its survival shows that the removal goes by the folder, not that it never knew of the
    // file.
    ASSERT_EQ(ListUserFileNames(19, true), (QStringList{standard, elsewhere, notes}));
    EXPECT_TRUE(ListUserFileNames(19, false).isEmpty());

    {
        // The block ends the first window's life before the suite is installed again and a second
        // window is opened.
        auto window = uninstall(false);
        EXPECT_TRUE(window->Result().Failures.isEmpty());
    }
    EXPECT_TRUE(present(standard));
    EXPECT_TRUE(present(notes));
    EXPECT_TRUE(present(elsewhere));

    // The first round removed the program, so it is installed anew. The user's files were left in
    // place and now meet a removal with the box checked.
    install();
    auto window = uninstall(true);
    EXPECT_TRUE(window->Result().Failures.isEmpty());
    EXPECT_FALSE(present(standard));
    EXPECT_FALSE(present(notes));
    EXPECT_TRUE(present(elsewhere));
}

TEST_F(UninstallWindowTest, FilesThatCannotBeDeletedAreListedAndTheRestStillRuns) {
    const QString stuck = root() + QStringLiteral("/share/wrenfield/eng1.so");
    // Must come before uninstall(), because open() looks at the list to decide whether deletions
    // go through m_files.
    m_undeletable = {stuck};
    auto window = uninstall();
    // The folders above this file cannot go either while it is there, yet only the file itself is
    // reported.
    EXPECT_EQ(window->Result().Failures, QStringList{stuck});
    EXPECT_EQ(FormPart<QLabel>(window, "lblKoniec")->text(),
              text(TInstallText::UninstallEnded) + QStringLiteral("\n\n") + text(TInstallText::FilesRemain));
    EXPECT_TRUE(FormPart<QPlainTextEdit>(window, "memPliki")->isVisible());
    EXPECT_TRUE(FormPart<QPlainTextEdit>(window, "memPliki")->isEnabled());
    EXPECT_EQ(FormPart<QPlainTextEdit>(window, "memPliki")->toPlainText(), stuck);
    // The other steps ran: programs, entries, values, extension.
    EXPECT_FALSE(present(programs() + QStringLiteral("/Wrenfield")));
    EXPECT_FALSE(present(desktopEntry()));
    EXPECT_FALSE(valueExists(QStringLiteral("UpdateFileLink")));
    EXPECT_FALSE(extensionAdded(suiteA()));
    // The record stays for a later attempt.
    EXPECT_TRUE(present(InstallManifestPath(root())));
}

TEST_F(UninstallWindowTest, APluginOrRegistrationLeftBehindIsListedAndTheFilesStillGo) {
    // Both flags have to be in place before the removal starts. One is meant to make the suite
    // refuse to give up the extension, the other to make the server's unregistration fail.
    ASSERT_TRUE(writeFile(suiteA() + QStringLiteral("/fail-remove"), ""));
    ASSERT_TRUE(writeFile(serverFailFlag(), ""));
    auto window = uninstall();
    const QString server = programs() + QStringLiteral("/WrenfieldExt");
    // The manifest's extension, refused by its suite (tried once, though the suite is also found).
    EXPECT_EQ(window->Result().Failures,
              (QStringList{TUninstaller::PluginNotRemovedText(LanguageEnglish, ExtensionId),
                           TUninstaller::RegistrationNotRemovedText(LanguageEnglish, server)}));
    EXPECT_EQ(unopkgCalls(suiteA()).filter(QStringLiteral("remove")).size(), 1);
    EXPECT_EQ(FormPart<QLabel>(window, "lblKoniec")->text(),
              text(TInstallText::UninstallEnded) + QStringLiteral("\n\n") + text(TInstallText::FilesRemain));
    EXPECT_EQ(FormPart<QPlainTextEdit>(window, "memPliki")->toPlainText(),
              window->Result().Failures.join(u'\n'));
    EXPECT_TRUE(extensionAdded(suiteA()));
    // The server program is deleted even though its unregistration failed; the failure is reported
    // but does not hold up the later steps.
    EXPECT_FALSE(present(server));
    EXPECT_FALSE(present(desktopEntry()));
}

// The page translator's and the mail add-in's packages in the user's profiles and the host manifests go
// with the installation.
TEST_F(UninstallWindowTest, TheBrowserAndMailPackagesGoWithTheInstallation) {
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.mozilla/firefox/p1.default/prefs.js"), ""));
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.thunderbird/t1.default/prefs.js"), ""));
    ASSERT_TRUE(writeFile(m_sourcePackages + QStringLiteral("/OBWWrenfieldPage.xpi"), "page"));
    ASSERT_TRUE(writeFile(m_sourcePackages + QStringLiteral("/OBWWrenfieldMail.xpi"), "mail"));
    // One set of folders serves the installation of the plug-ins and the checks after the removal,
    // so both look in the same places.
    const TBrowserFolders folders = TBrowserFolders::FromEnvironment();
    ASSERT_TRUE(InstallIEPlugin(CurrentProductId(), LanguageEnglish, m_sourcePackages, programs(), folders));
    ASSERT_TRUE(InstallOutlookPlugin(CurrentProductId(), LanguageEnglish, m_sourcePackages, programs(), folders));
    auto window = uninstall();
    EXPECT_TRUE(window->Result().Failures.isEmpty()) << window->Result().Failures.join(u'\n').toStdString();
    EXPECT_FALSE(IsIEPluginInstalled(CurrentProductId(), folders));
    EXPECT_FALSE(IsOutlookPluginInstalled(CurrentProductId(), folders));
    EXPECT_FALSE(present(folders.MozillaHostManifest()));
    // Deleting the packages is not enough: the record of which files were put into the profiles
    // has to be empty as well.
    EXPECT_TRUE(RecordedPluginFiles(CurrentProductId()).isEmpty());
    EXPECT_TRUE(present(home() + QStringLiteral("/.mozilla/firefox/p1.default/prefs.js")));
}

// Installation, the browser and mail plug-ins and removal in a home as a desktop session leaves it (its
// XDG folders, a browser profile, a mail profile, Chromium's configuration): afterwards the home is as it
// was, every file and folder, and only the product's key with the user's settings stays in the store.
class HomeRoundTripTest : public InstalledSuiteFixture {};

// Every file (with its contents) and folder of the folder.
QStringList treeOf(const QString& folder) {
    QStringList list;
    // Hidden is needed because nearly everything of interest in a home starts with a dot, and
    // System because Qt leaves out broken links without it. Links to folders are listed but not
    // entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = info.filePath().mid(folder.size());
        // A folder ends in a slash and a file carries its contents, for example "/.cache/" and
        // "/.mozilla/firefox/p1.default/prefs.js=user_pref". An empty folder left behind or a
        // changed file therefore shows up as a difference.
        list.append(info.isDir() ? path + u'/' : path + u'=' + QString::fromUtf8(readFile(info.filePath())));
    }
    // The iterator promises no order, so two listings of the same tree could differ without
    // sorting.
    list.sort();
    return list;
}

TEST_F(HomeRoundTripTest, InstallAndUninstallLeaveTheHomeAsItWas) {
    // These exist before the listing is taken, some of them empty. The removal must therefore keep
    // folders that the installation found rather than made, even when nothing is left in them.
    for (const char* folder : {"/.config", "/.local/share", "/.cache"})
        ASSERT_TRUE(QDir().mkpath(home() + QLatin1String(folder)));
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.mozilla/firefox/p1.default/prefs.js"), "user_pref"));
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.thunderbird/t1.default/prefs.js"), "user_pref"));
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/.config/chromium/Default")));
    // Has to be taken before install(), since this is the state that the end of the test compares
    // with.
    const QStringList before = treeOf(home());

    install();
    const QString packages = staged(QStringLiteral("packages"));
    ASSERT_TRUE(writeFile(packages + QStringLiteral("/OBWWrenfieldPage.xpi"), "page"));
    ASSERT_TRUE(writeFile(packages + QStringLiteral("/OBWWrenfieldMail.xpi"), "mail"));
    const TBrowserFolders folders = TBrowserFolders::FromEnvironment();
    ASSERT_TRUE(InstallIEPlugin(CurrentProductId(), LanguageEnglish, packages, programs(), folders));
    ASSERT_TRUE(InstallOutlookPlugin(CurrentProductId(), LanguageEnglish, packages, programs(), folders));
    // The programs use the suite's folders (the data folder is made again by a program that needs it).
    EXPECT_TRUE(QFileInfo(GetDataFolder(CurrentProductId())).isDir());
    ASSERT_TRUE(QFileInfo(home() + QStringLiteral("/.cache/wrenfield/updates")).isDir());
    // Guards against an empty success: had the installation written nothing into the home, the
    // comparison at the end would prove nothing.
    ASSERT_NE(treeOf(home()), before);
    RegWriteInteger(HKEY_CURRENT_USER, ProductKey, QStringLiteral("GUILang"), LanguageEnglish);

    TUninstallEnvironment environment;
    environment.OfficeSearchPath = suiteA();
    environment.OfficeSuiteFolders = {};
    environment.Unopkg.TimeLimitMs = 10000;
    environment.ServerTimeLimitMs = 10000;
    TfrmMainDeinstall window(environment);
    ScriptedAsk no({AskResultNo, AskResultNo});
    window.SetAsk(&no);
    window.show();
    // The check box is left as it is, unchecked by default, so this removal does not ask for the
    // user's dictionaries to go.
    FormPart<QPushButton>(&window, "btnDalej")->click();
    // ASSERT, because neither the result nor the state of the home means anything until the
    // removal has run.
    ASSERT_EQ(window.Step(), 2);
    EXPECT_TRUE(window.Result().Failures.isEmpty()) << window.Result().Failures.join(u'\n').toStdString();

    EXPECT_EQ(treeOf(home()), before);
    EXPECT_TRUE(RegValueExists(HKEY_CURRENT_USER, ProductKey, QStringLiteral("GUILang")));
    EXPECT_EQ(GetInstallFolder(CurrentProductId()), QString());
}

TEST_F(UninstallWindowTest, ManifestEntriesOutsideTheInstallationAreRefused) {
    const QString outside = m_dir.filePath(QStringLiteral("precious"));
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/a.txt"), "a"));
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/b.txt"), "b"));
    // The Exec line names the installed program, so only the place of this entry can be the reason
    // for refusing it.
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/c.desktop"),
                          "[Desktop Entry]\nExec=" + QFile::encodeName(programs()) + "/Wrenfield\n"));
    // A plain path outside, one that climbs out, one through a link that leads out, a desktop entry
    // outside the entry folders, and the outside folder itself.
    ASSERT_TRUE(QFile::link(outside, root() + QStringLiteral("/share/escape")));
    addToManifest(QStringLiteral("files"), outside + QStringLiteral("/a.txt"));
    // The number of ".." steps has to match the depth of root() below m_dir for this to arrive at
    // precious/b.txt, so it depends on the fixture's folder layout.
    addToManifest(QStringLiteral("files"), root() + QStringLiteral("/../../../../precious/b.txt"));
    // By its text this path lies below root(); only following the link shows that it ends in the
    // outside folder.
    addToManifest(QStringLiteral("files"), root() + QStringLiteral("/share/escape/b.txt"));
    addToManifest(QStringLiteral("desktopEntries"), outside + QStringLiteral("/c.desktop"));
    addToManifest(QStringLiteral("folders"), outside);

    auto window = uninstall();
    EXPECT_TRUE(present(outside + QStringLiteral("/a.txt")));
    EXPECT_TRUE(present(outside + QStringLiteral("/b.txt")));
    EXPECT_TRUE(present(outside + QStringLiteral("/c.desktop")));
    // Five entries were added and four refusals are expected, so the list does not hold one
    // refusal for each bad entry.
    EXPECT_EQ(window->Result().Refused.size(), 4);
    // Refused entries are not the user's to delete by hand.
    for (const QString& failure : window->Result().Failures)
        EXPECT_FALSE(failure.startsWith(outside));
    EXPECT_FALSE(present(programs() + QStringLiteral("/Wrenfield")));
}

// The manifest's office extensions only choose among what the uninstaller would run anyway: the package
// manager of the suite it finds itself, called with a known identifier and its own settings.
TEST_F(UninstallWindowTest, RecordedOfficeExtensionsRunOnlyTheSuiteFoundNow) {
    // A program named like the package manager elsewhere on the machine: it leaves a mark when it runs.
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    const QString mark = m_dir.filePath(QStringLiteral("stand-in ran"));
    // If this program were started it would create the mark, so the missing file proves that it
    // never ran. Its exit code of 0 would otherwise look like a successful removal.
    ASSERT_TRUE(writeScript(elsewhere + QStringLiteral("/unopkg"), "touch '" + QFile::encodeName(mark) + "'\nexit 0\n"));
    // And a link to the found suite's package manager, which names that very program.
    ASSERT_TRUE(QFile::link(unopkgOf(suiteA()), m_dir.filePath(QStringLiteral("unopkg-link"))));
    const auto entry = [](const QString& unopkg, const QString& identifier, const QStringList& settings = {}) {
        return QJsonObject{{QStringLiteral("unopkg"), unopkg},
                           {QStringLiteral("identifier"), identifier},
                           {QStringLiteral("shared"), false},
                           {QStringLiteral("settings"), QJsonArray::fromStringList(settings)}};
    };
    // A known identifier with an option appended. It is refused only if the identifier is compared
    // as a whole and not by its beginning.
    const QString strange = ExtensionId + QStringLiteral(" --shared");
    // An option of this form points the suite to another user profile, so passing it on would work
    // on the wrong profile or create a new one.
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile"));
    QJsonObject object = QJsonDocument::fromJson(readFile(InstallManifestPath(root()))).object();
    // Replaces the list written by the installation, so just these five entries count. The first
    // names another program, the second and third a wrong identifier, the fourth brings a setting
    // of its own, and the fifth is sound, though it reaches the package manager by a link.
    object.insert(QStringLiteral("officeExtensions"),
                  QJsonArray{entry(elsewhere + QStringLiteral("/unopkg"), ExtensionId),
                             entry(unopkgOf(suiteA()), strange),
                             entry(unopkgOf(suiteA()), QStringLiteral("example.orbelianworks.wrenfield.Other")),
                             entry(unopkgOf(suiteA()), ExtensionId, {profile}),
                             entry(m_dir.filePath(QStringLiteral("unopkg-link")), ExtensionId)});
    ASSERT_TRUE(writeFile(InstallManifestPath(root()), QJsonDocument(object).toJson()));

    auto window = uninstall();
    EXPECT_FALSE(present(mark));
    // A refused entry is reported as program, space, identifier, in the manifest's order. The
    // fourth entry's setting is not part of that text, so it reads like a plain entry for the
    // right extension.
    EXPECT_EQ(window->Result().Refused,
              (QStringList{elsewhere + QStringLiteral("/unopkg ") + ExtensionId, unopkgOf(suiteA()) + u' ' + strange,
                           unopkgOf(suiteA()) + QStringLiteral(" example.orbelianworks.wrenfield.Other"),
                           unopkgOf(suiteA()) + u' ' + ExtensionId}));
    EXPECT_TRUE(window->Result().Failures.isEmpty()) << window->Result().Failures.join(u'\n').toStdString();
    // The found suite lost the extension, through the entry that names it by a link, and was called with
    // the uninstaller's own arguments only.
    EXPECT_FALSE(extensionAdded(suiteA()));
    const QStringList calls = unopkgCalls(suiteA());
    // Equality with a list of one covers two things: no refused entry led to a call, and the suite
    // that the uninstaller finds by itself was not called a second time.
    EXPECT_EQ(calls.filter(QStringLiteral("remove")), QStringList{QStringLiteral("remove ") + ExtensionId});
    EXPECT_TRUE(calls.filter(QStringLiteral("-env:")).isEmpty()) << calls.join(u'\n').toStdString();
    EXPECT_FALSE(present(m_dir.filePath(QStringLiteral("profile"))));
}

TEST_F(UninstallWindowTest, StepOneClosesOnlyAfterTheQuestionAndStepTwoClosesAtOnce) {
    auto window = open();
    EXPECT_EQ(window->Step(), 1);
    EXPECT_EQ(FormPart<QLabel>(window, "lblKrok")->text(),
              QStringLiteral("Step 1 of 2: ") + text(TInstallText::UninstallOptionsStep));
    EXPECT_EQ(FormPart<QPushButton>(window, "btnDalej")->text(), text(TInstallText::Uninstall));
    EXPECT_EQ(FormPart<QPushButton>(window, "btnZamknij")->text(), text(TInstallText::Close));
    EXPECT_FALSE(FormPart<QCheckBox>(window, "chbUsunSU")->isChecked());
    EXPECT_EQ(FormPart<QLabel>(window, "lblJezyk")->text(), QStringLiteral("Language / Sprache:"));

    m_answer = 7;
    FormPart<QPushButton>(window, "btnZamknij")->click();
    // The kind of the question, here 1, stands before the colon. The list has one element, so the
    // click asked once.
    EXPECT_EQ(m_questions, QStringList{QStringLiteral("1:") + text(TInstallText::CancelUninstallQuestion)});
    EXPECT_TRUE(window->isVisible());
    m_answer = 6;
    FormPart<QPushButton>(window, "btnZamknij")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(present(programs() + QStringLiteral("/Wrenfield"))); // nothing was removed

    // The second click on Close has added another question. Clearing the list lets the check at
    // the end show that step 2 asks none.
    m_questions.clear();
    // The new window is created and does its work before the assignment destroys the old one,
    // which is closed by then but still exists.
    window = uninstall();
    EXPECT_EQ(FormPart<QLabel>(window, "lblKrok")->text(),
              QStringLiteral("Step 2 of 2: ") + text(TInstallText::UninstallFinishedStep));
    EXPECT_FALSE(FormPart<QPushButton>(window, "btnDalej")->isEnabled());
    EXPECT_EQ(FormPart<QPushButton>(window, "btnZamknij")->text(), text(TInstallText::Finish));
    FormPart<QPushButton>(window, "btnZamknij")->click();
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UninstallWindowTest, TheLanguageComesFromTheStoredInterfaceLanguage) {
    // Stored before open(), as the window is expected to come up in this language already.
    RegWriteInteger(HKEY_CURRENT_USER, ProductKey, QStringLiteral("GUILang"), LanguageGerman);
    auto window = open();
    EXPECT_EQ(window->Language(), LanguageGerman);
    EXPECT_TRUE(FormPart<TLanguageButtons>(window, "languageButtons")->Button(LanguageGerman)->isChecked());
    EXPECT_EQ(FormPart<QCheckBox>(window, "chbUsunSU")->text(),
              GetInstallText(LanguageGerman, TInstallText::DeleteUserDictionaries));
    // The open window has to take the new language at once, so the check reads a button that was
    // created while German was set.
    FormPart<TLanguageButtons>(window, "languageButtons")->Button(LanguageEnglish)->click();
    EXPECT_EQ(window->Language(), LanguageEnglish);
    EXPECT_EQ(FormPart<QPushButton>(window, "btnDalej")->text(), text(TInstallText::Uninstall));
    // A stored language the build does not offer gives the default.
    RegWriteInteger(HKEY_CURRENT_USER, ProductKey, QStringLiteral("GUILang"), LanguageRussian);
    // A fresh window is needed, because the old one has already been switched to English by its
    // button.
    window = open();
    EXPECT_EQ(window->Language(), LanguageEnglish);
}

TEST(UninstallPaths, PathsInsideAFolderAreJudgedWithLinksResolved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("base"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("out")), base + QStringLiteral("/link")));
    // The file does not exist, but its folder does, which is enough for a judgement.
    EXPECT_TRUE(PathLiesInside(base + QStringLiteral("/sub/f"), base));
    EXPECT_TRUE(PathLiesInside(base + QStringLiteral("/f"), base));
    // The folder itself does not count as inside unless the third argument allows it.
    EXPECT_FALSE(PathLiesInside(base, base));
    EXPECT_TRUE(PathLiesInside(base, base, true));
    EXPECT_FALSE(PathLiesInside(base + QStringLiteral("/../out/f"), base));
    // "basex/f" begins with the same characters as "base", so a comparison of text without the
    // separator would wrongly accept it.
    EXPECT_FALSE(PathLiesInside(base + QStringLiteral("x/f"), base));
    EXPECT_FALSE(PathLiesInside(base + QStringLiteral("/link/f"), base));
    // Only the folders leading to the last name are resolved, not that name itself. A link inside
    // the folder can thus be removed as an entry, while a path that goes on through it is refused.
    EXPECT_TRUE(PathLiesInside(base + QStringLiteral("/link"), base)); // the link itself is inside
    EXPECT_FALSE(PathLiesInside(QStringLiteral("relative/f"), base));
    // The parent folder is missing, so where the path leads cannot be settled, and the answer is
    // no.
    EXPECT_FALSE(PathLiesInside(base + QStringLiteral("/missing/f"), base));
}

} // namespace

} // namespace wf::uninstall_window_test
