// The page and mail packages installed into the profiles of a temporary home, the host manifests, their
// removal, a German interface without the mail package, the record's limits, and the process routine.

#include "installation/browser_plugins.h"

#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "platform/registry_store.h"
#include "setup_test_support.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

using testing::readFile;
using testing::writeFile;

// Each path hangs below one temporary directory, with home, programs and packages as siblings. A
// listing of home therefore shows only what a test or the tested routines put there.
class BrowserPluginsTest : public ::testing::Test {
protected:
    BrowserPluginsTest() {
        store = std::make_shared<MemoryRegistryStore>();
        // The registry routines reach the store through this process-wide setting, so it must be
        // in place before the first install records its files. GoogleTest builds a new fixture for
        // each test, so no record carries over.
        setRegistryStore(store);
        home = dir.path() + u"/home"_s;
        // The folders are passed to the routines as an argument. That is what keeps them on this
        // home and off the profiles of the user who runs the tests.
        folders.Home = home;
        folders.ConfigHome = home + u"/.config"_s;
        programs = dir.path() + u"/opt/bin"_s;
        packages = dir.path() + u"/opt/share/wrenfield/plugins"_s;
        writeFile(programs + u"/wrenfield-native-host"_s, "host");
        writeFile(packages + u"/"_s + QLatin1String(PagePackageFile), "page package");
        writeFile(packages + u"/"_s + QLatin1String(MailPackageFile), "mail package");
        QDir().mkpath(home);
    }
    // The setting outlives the fixture, so it is cleared here; otherwise the next user of the
    // registry routines would find this test's values.
    ~BrowserPluginsTest() override { setRegistryStore(nullptr); }

    // Two browser profiles named by profiles.ini (one relative, one absolute), one more folder it does
    // not name, a mail profile found by its prefs.js, and Chromium's configuration.
    void makeProfiles() {
        // Path=abcd.default-esr is relative to the folder of profiles.ini and so means
        // .mozilla/firefox/abcd.default-esr. The second path is taken as it stands, which is why
        // the real home path is written into the file.
        writeFile(home + u"/.mozilla/firefox/profiles.ini"_s,
                  "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\n"
                  "Path=abcd.default-esr\n\n[Profile1]\nName=work\nIsRelative=0\nPath=" +
                      QFile::encodeName(home) + "/work-profile\n");
        QDir().mkpath(home + u"/.mozilla/firefox/abcd.default-esr"_s);
        QDir().mkpath(home + u"/work-profile"_s);
        // This folder looks like a profile but is missing from profiles.ini, so a search that went
        // by prefs.js would wrongly count three Firefox profiles.
        writeFile(home + u"/.mozilla/firefox/stray/prefs.js"_s, "");
        writeFile(home + u"/.thunderbird/xyz.default/prefs.js"_s, "");
        QDir().mkpath(folders.ConfigHome + u"/chromium"_s);
    }

    // Every file and folder of the home folder.
    QStringList tree() const {
        QStringList list;
        // Hidden is needed because .mozilla, .thunderbird and .config start with a dot; without it
        // the comparison would miss nearly everything an install writes.
        QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) list.append(it.next().mid(home.size()));
        // QDirIterator promises no order, so two listings can be compared only after sorting.
        list.sort();
        return list;
    }

    // Leaves folders out, so a test can tell a leftover file from a leftover empty folder. Paths
    // are cut to the part after home, for example "/work-profile/extensions/...".
    QStringList files() const {
        QStringList list;
        QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) list.append(it.next().mid(home.size()));
        list.sort();
        return list;
    }

    // The constructor builds the other paths from this directory, and its destructor deletes the
    // tree with all that the test left in it.
    QTemporaryDir dir;
    std::shared_ptr<MemoryRegistryStore> store;
    QString home;
    QString programs;
    QString packages;
    TBrowserFolders folders;
    const int product = CurrentProductId();
};

// Takes a snapshot of the home folder, installs both packages, removes them in turn and compares
// with the snapshot. Files and folders are compared separately.
TEST_F(BrowserPluginsTest, InstalledIntoEveryProfileAndRemovedLeavingNothing) {
    makeProfiles();
    // Both snapshots must come after makeProfiles() and before the first install, or the profiles
    // themselves would count as leftovers.
    const QStringList before = files();
    const QStringList foldersBefore = tree();
    QStringList browsers;
    EXPECT_EQ(ListFirefoxProfileFolders(browsers, folders), 2);

    EXPECT_FALSE(IsIEPluginInstalled(product, folders));
    ASSERT_TRUE(InstallIEPlugin(product, LanguageEnglish, packages, programs, folders));
    ASSERT_TRUE(InstallOutlookPlugin(product, LanguageEnglish, packages, programs, folders));
    EXPECT_TRUE(IsIEPluginInstalled(product, folders));
    EXPECT_TRUE(IsOutlookPluginInstalled(product, folders));
    // In a profile the package bears the extension's id plus ".xpi", the same id that the Mozilla
    // manifest allows further down.
    const QString page = u"/extensions/page-translator@orbelianworks.example.xpi"_s;
    EXPECT_EQ(readFile(home + u"/.mozilla/firefox/abcd.default-esr"_s + page), "page package");
    EXPECT_EQ(readFile(home + u"/work-profile"_s + page), "page package");
    EXPECT_FALSE(QFileInfo::exists(home + u"/.mozilla/firefox/stray"_s + page));
    EXPECT_EQ(readFile(home + u"/.thunderbird/xyz.default/extensions/mail-translator@orbelianworks.example.xpi"_s),
              "mail package");

    // The manifests start the installation's host and name only this product's extensions.
    const QJsonObject mozilla = QJsonDocument::fromJson(readFile(folders.MozillaHostManifest())).object();
    EXPECT_EQ(folders.MozillaHostManifest(), home + u"/.mozilla/native-messaging-hosts/com.orbelianworks.wrenfield.json"_s);
    EXPECT_EQ(mozilla["name"].toString(), u"com.orbelianworks.wrenfield"_s);
    EXPECT_EQ(mozilla["path"].toString(), programs + u"/wrenfield-native-host"_s);
    EXPECT_EQ(mozilla["type"].toString(), u"stdio"_s);
    EXPECT_EQ(mozilla["allowed_extensions"].toArray(),
              (QJsonArray{u"page-translator@orbelianworks.example"_s, u"mail-translator@orbelianworks.example"_s}));
    const QJsonObject chromium = QJsonDocument::fromJson(readFile(folders.ChromiumHostManifest())).object();
    EXPECT_EQ(folders.ChromiumHostManifest(),
              home + u"/.config/chromium/NativeMessagingHosts/com.orbelianworks.wrenfield.json"_s);
    // Chromium names its callers by origin, with a trailing slash, where Firefox and Thunderbird
    // use extension ids under another key. Each manifest must therefore carry its own list.
    EXPECT_EQ(chromium["allowed_origins"].toArray(),
              QJsonArray{u"chrome-extension://dakcdomedeafbldcifeobcnnkbmechka/"_s});
    EXPECT_FALSE(chromium.contains(u"allowed_extensions"_s));
    // Five files: the page package in two profiles, the mail package in one, and the two host
    // manifests. The shared Mozilla manifest is recorded once although both installs need it.
    EXPECT_EQ(RecordedPluginFiles(product).size(), 5);

    // The mail add-in goes first: the shared manifest stays for the browser.
    EXPECT_TRUE(RemoveOutlookPlugin(product, folders));
    EXPECT_FALSE(IsOutlookPluginInstalled(product, folders));
    EXPECT_TRUE(QFileInfo::exists(folders.MozillaHostManifest()));
    EXPECT_TRUE(RemoveIEPlugin(product, folders));
    EXPECT_FALSE(IsIEPluginInstalled(product, folders));
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(RecordedPluginFiles(product).isEmpty());
    // The folders made for the packages and manifests (the profiles' extensions/, the manifests' folders)
    // went with them.
    EXPECT_EQ(tree(), foldersBefore);
}

// A folder goes only if the installation made it and it is empty at removal. Each of the two
// conditions is broken once here.
TEST_F(BrowserPluginsTest, AFolderThatWasThereOrIsNotEmptyStays) {
    makeProfiles();
    // The first profile had an extensions folder of its own; the user puts a file into Chromium's folder.
    QDir().mkpath(home + u"/.mozilla/firefox/abcd.default-esr/extensions"_s);
    ASSERT_TRUE(InstallIEPlugin(product, LanguageEnglish, packages, programs, folders));
    // Written after the install, so the folder is one the installation made and would otherwise
    // have removed.
    writeFile(folders.ConfigHome + u"/chromium/NativeMessagingHosts/other.json"_s, "{}");
    EXPECT_TRUE(RemoveIEPlugin(product, folders));
    EXPECT_TRUE(QFileInfo(home + u"/.mozilla/firefox/abcd.default-esr/extensions"_s).isDir());
    // The counterpart: these two folders were made by the install and hold nothing after it, so
    // they do go.
    EXPECT_FALSE(QFileInfo::exists(home + u"/work-profile/extensions"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"/.mozilla/native-messaging-hosts"_s));
    EXPECT_EQ(readFile(folders.ConfigHome + u"/chromium/NativeMessagingHosts/other.json"_s), "{}");
}

// A language without a mail package is a success with nothing to do, not an error, so a caller can
// go on with the installation.
TEST_F(BrowserPluginsTest, AGermanInterfaceInstallsNoMailPackageAndSucceeds) {
    makeProfiles();
    const QStringList before = files();
    EXPECT_TRUE(InstallOutlookPlugin(product, LanguageGerman, packages, programs, folders));
    EXPECT_EQ(files(), before);
    // Spanish has the add-in.
    EXPECT_TRUE(InstallOutlookPlugin(product, LanguageSpanish, packages, programs, folders));
    EXPECT_TRUE(IsOutlookPluginInstalled(product, folders));
}

// Here the result is false, unlike the German case: a package exists but there is no profile to
// take it. Even the host manifests must not be written then.
TEST_F(BrowserPluginsTest, WithoutProfilesNothingIsCreated) {
    EXPECT_FALSE(InstallIEPlugin(product, LanguageEnglish, packages, programs, folders));
    EXPECT_FALSE(InstallOutlookPlugin(product, LanguageEnglish, packages, programs, folders));
    QStringList list;
    EXPECT_EQ(ListFirefoxProfileFolders(list, folders), 0);
    EXPECT_FALSE(InstallFirefoxPlugin(1, product, LanguageEnglish, packages, folders));
    EXPECT_TRUE(files().isEmpty());
}

// The two added paths each pass one check and fail the other: prefs.js lies in the home folder
// under a foreign name, and the second file has the right name but lies outside. Removal must ask
// for both.
TEST_F(BrowserPluginsTest, RemovalDeletesOnlyItsOwnFilesInTheHomeFolder) {
    makeProfiles();
    ASSERT_TRUE(InstallIEPlugin(product, LanguageEnglish, packages, programs, folders));
    // A record changed behind the program's back: another file in the home folder, and a file of our
    // name outside it.
    const QString foreign = home + u"/.mozilla/firefox/abcd.default-esr/prefs.js"_s;
    const QString outside = dir.path() + u"/elsewhere/page-translator@orbelianworks.example.xpi"_s;
    writeFile(foreign, "user_pref");
    writeFile(outside, "not ours");
    const QString key = CurrentAppConst().ProductKey + u"\\PlugIns"_s;
    QString recorded;
    ASSERT_TRUE(RegReadString(HKEY_CURRENT_USER, key, u"WebExtensionFiles"_s, recorded));
    // The record is a list with one path per line. The old entries are kept in front, so removal
    // still has real files to delete and must pass over the two added ones without failing.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, key, u"WebExtensionFiles"_s, recorded + u"\n"_s + foreign + u"\n"_s + outside));
    EXPECT_TRUE(RemoveIEPlugin(product, folders));
    EXPECT_EQ(readFile(foreign), "user_pref");
    EXPECT_EQ(readFile(outside), "not ours");
    EXPECT_FALSE(IsIEPluginInstalled(product, folders));
}

// The version is the first number of the range in brackets, so "(1.0-3.x)" gives 1 and "(4.x)"
// gives 4. A name without a number, such as "Firefox ESR=", also gives 1.
TEST(BrowserPlugins, VersionsFromHostListNames) {
    const struct {
        const char* name;
        int version;
    } cases[] = {{"Mozilla Firefox (1.0-3.x)=", 1}, {"Mozilla Firefox (4.x)=", 4}, {"Mozilla Firefox (5.x)=", 5},
                 {"Mozilla Firefox (6.x)=", 6}, {"Firefox ESR=", 1}};
    for (const auto& c : cases) EXPECT_EQ(FirefoxVersionFromName(QString::fromLatin1(c.name)), c.version) << c.name;
}

TEST(BrowserPlugins, TerminatesThisUsersProcessesOfTheName) {
    QTemporaryDir dir;
    const QString sleeper = dir.path() + u"/wf-sleeper-test"_s;
    // A copy under a name of its own keeps the test from ending some other sleep process.
    // QFile::copy carries the permissions over, so the copy can be started.
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, sleeper));
    QProcess process;
    // Thirty seconds is far beyond the five waited for below, so an end within that wait cannot be
    // the program finishing by itself.
    process.start(sleeper, {u"30"_s});
    ASSERT_TRUE(process.waitForStarted());
    // The name is given in capitals on purpose: the match must ignore case.
    EXPECT_TRUE(TerminateProcessesByName(u"WF-SLEEPER-TEST"_s));
    EXPECT_TRUE(process.waitForFinished(5000));
    // On Unix QProcess reports CrashExit for a process ended by a signal, which tells it from a
    // normal exit.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(TerminateProcessesByName(u"wf-no-such-program"_s));
    // An empty name must match no process, not all of them.
    EXPECT_FALSE(TerminateProcessesByName(QString()));
}

} // namespace
} // namespace wf
