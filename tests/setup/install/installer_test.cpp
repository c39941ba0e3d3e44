/*
 * Runs whole installations from a staged tree into a temporary home and checks the outcome on
 * disk, in the settings store and in the manifest. The fixture first redirects the home and XDG
 * folders and sets the store, then stages small scripts and files; install() runs the installer on
 * them and manifest() reads back what it recorded. Tests that change the stage or plant links and
 * folders do so before the run they are about. Two tests go further: one starts the install
 * program as a process of its own, the other puts a script in the place of the office suite's
 * package manager.
 */
#include "installation/installer.h"

#include "foundation/io/registry_routines.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "platform/registry_store.h"
#include "installation/install_files.h"
#include "installation/install_manifest.h"
#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace wf::installer_test {
using namespace wf::testing;

namespace {

// The settings key the tests read back. It ends in another name than the program files and the
// install folder bear, so it cannot be derived from them.
const QString ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");

// A staged tree as "cmake --install" lays it out, a home folder with its XDG folders (with a blank in the
// data folder's path, which the entries' Exec lines must quote) and an in-memory settings store.
class InstallerTest : public ::testing::Test {
protected:
    // The variables must be set before anything asks for a folder, since the installer finds its
    // target, menu and desktop through them. A run without them would install into the real home.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_env.set("HOME", home());
        m_env.set("XDG_DATA_HOME", dataHome());
        m_env.set("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
        m_env.set("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
        // Points the system-wide data folders to a path that no test fills, so the machine's own
        // files have no part in the result.
        m_env.set("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system/share")));
        setRegistryStore(m_store);
        // Made before the installation, so the desktop is a folder the installer finds and must
        // not record as its own.
        ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Desktop")));
        stage();
    }
    void TearDown() override { setRegistryStore(nullptr); }

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString dataHome() const { return home() + QStringLiteral("/my data"); }
    // Without an argument this is the root of the staged tree; with one, a path inside it.
    QString staged(const QString& relative = QString()) const {
        return m_dir.filePath(QStringLiteral("stage")) + (relative.isEmpty() ? QString() : u'/' + relative);
    }
    // The target the installer chooses when the options name none. install() relies on this and
    // leaves TargetRoot empty.
    QString root() const { return dataHome() + QStringLiteral("/wrenfield"); }
    QString serverLog() const { return m_dir.filePath(QStringLiteral("server.log")); }

    // Stages six regular files and one link. The counts 6 and 7 in the tests come from here, so a
    // file added to the stage changes them.
    void stage() {
        const QByteArray log = QFile::encodeName(serverLog());
        ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/Wrenfield")), "exit 0\n"));
        ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/WrenfieldFile")), "exit 0\n"));
        // This script appends its arguments to the log, one line per call. The tests read from it
        // whether, how often and with what the installer started the server.
        ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/WrenfieldExt")), "echo \"$*\" >> '" + log + "'\n"));
        // Written as a plain file, unlike the scripts, so a test can see that the installer keeps
        // permissions and does not make everything in bin executable.
        ASSERT_TRUE(writeFile(staged(QStringLiteral("bin/manual_en.pdf")), "%PDF-1.4 manual"));
        ASSERT_TRUE(writeFile(staged(QStringLiteral("share/wrenfield/eng1.so")), QByteArray(5000, 'd')));
        ASSERT_TRUE(writeFile(staged(QStringLiteral("share/icons/hicolor/scalable/apps/Wrenfield.svg")),
                              "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
        // The link holds the bare name, not a full path. Copied as it is, it points to the program
        // beside it in the new place and not back into the stage.
        ASSERT_TRUE(QFile::link(QStringLiteral("Wrenfield"), staged(QStringLiteral("bin/wrenfield"))));
    }

    // Installs with the default target and a limit of ten seconds for the server's registration,
    // so a server that hangs fails the test and does not block it.
    TInstallReport install() {
        TInstallOptions options;
        options.SourceRoot = staged();
        options.Language = 1;
        options.ServerTimeLimitMs = 10000;
        return RunInstallation(options);
    }

    // Reads the manifest from the default root, so it suits only tests that install there. The
    // check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    TInstallManifest manifest() {
        TInstallManifest result;
        QString error;
        EXPECT_TRUE(TInstallManifest::FromJson(readFile(InstallManifestPath(root())), result, error)) << error.toStdString();
        return result;
    }

    // The backslash in the menu folder "Orbelianworks\Wrenfield" of the tables becomes a level of
    // folders here.
    QString menuEntry(const QString& name) const {
        return dataHome() + QStringLiteral("/applications/Orbelianworks/Wrenfield/") + name;
    }

    // Declared first and so destroyed last: the tree is still there while the other members are
    // taken down.
    QTemporaryDir m_dir;
    EnvironmentGuard m_env;
    // Made anew with each fixture, so a test starts with no product recorded as installed.
    std::shared_ptr<MemoryRegistryStore> m_store = std::make_shared<MemoryRegistryStore>();
};

// Puts an error list on one line for failure messages and for searching it as one text.
QString joined(const QStringList& list) {
    return list.join(QStringLiteral("; "));
}

} // namespace

// Follows one plain installation through each of its results, in the order files, settings, menu
// entries, server and manifest.
TEST_F(InstallerTest, InstallsTheTreeRecordsItAndWritesEntries) {
    const TInstallReport report = install();
    ASSERT_TRUE(report.Ok) << joined(report.Errors).toStdString();
    EXPECT_EQ(report.TargetRoot, root());
    // Six regular files; the link is not counted here, though the manifest below lists it as a
    // seventh item.
    EXPECT_EQ(report.FilesInstalled, 6);

    // The files, with their contents and permissions, and the link as a link.
    EXPECT_EQ(readFile(root() + QStringLiteral("/share/wrenfield/eng1.so")), QByteArray(5000, 'd'));
    EXPECT_TRUE(QFileInfo(root() + QStringLiteral("/bin/WrenfieldExt")).isExecutable());
    EXPECT_FALSE(QFileInfo(root() + QStringLiteral("/bin/manual_en.pdf")).isExecutable());
    // symLinkTarget() gives the resolved absolute path, so this shows that the link leads into the
    // new root.
    EXPECT_EQ(QFileInfo(root() + QStringLiteral("/bin/wrenfield")).symLinkTarget(), root() + QStringLiteral("/bin/Wrenfield"));

    // Where the programs find it.
    EXPECT_EQ(GetInstallFolder(19), root() + QStringLiteral("/bin"));
    EXPECT_TRUE(IsProductInstalled(19));
    QString updateList;
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, ProductKey, QStringLiteral("UpdateFileLink"), updateList));
    EXPECT_EQ(updateList, ThisBuildAppConst().InstallData.UpdateListAddress);
    // Starts as true so that the false checked below must have come from the store and not from
    // the variable's first value.
    bool allUsers = true;
    EXPECT_TRUE(RegReadBool(HKEY_CURRENT_USER, ProductKey, QStringLiteral("AllUsers"), allUsers));
    EXPECT_FALSE(allUsers);

    // One entry per installed shortcut target; the main program also on the desktop.
    const QStringList entries{menuEntry(QStringLiteral("wrenfield.desktop")), menuEntry(QStringLiteral("wrenfieldfile.desktop")),
                              menuEntry(QStringLiteral("manual_en.desktop")), home() + QStringLiteral("/Desktop/wrenfield.desktop")};
    // Compared as sets because the order of the entries does not matter. The shortcut table has
    // six rows, but only three of their targets are staged, and the main program has a second
    // entry on the desktop.
    EXPECT_EQ(QSet<QString>(report.DesktopEntries.begin(), report.DesktopEntries.end()),
              QSet<QString>(entries.begin(), entries.end()));
    EXPECT_FALSE(QFileInfo::exists(menuEntry(QStringLiteral("wrenfieldplugin.desktop")))) << "not part of the tree";
    // Many file managers refuse to start a launcher on the desktop unless it is executable.
    EXPECT_TRUE(QFileInfo(entries[3]).isExecutable());
    const QString main = QString::fromUtf8(readFile(entries[0]));
    // The line break in front ties the match to the start of a line; without it "Name=" would also
    // be found inside "GenericName=".
    EXPECT_TRUE(main.contains(QStringLiteral("\nName=Wrenfield\n")));
    EXPECT_TRUE(main.contains(QStringLiteral("\nName[de]=Wrenfield\n")));
    // The quotes are required because the data folder is called "my data". Unquoted, the Exec line
    // would be split at the blank and name a program that does not exist.
    EXPECT_TRUE(main.contains(QStringLiteral("\nExec=\"") + root() + QStringLiteral("/bin/Wrenfield\"\n"))) << main.toStdString();
    EXPECT_TRUE(main.contains(QStringLiteral("\nIcon=") + root() + QStringLiteral("/share/icons/hicolor/scalable/apps/Wrenfield.svg\n")));
    const QString file = QString::fromUtf8(readFile(entries[1]));
    EXPECT_TRUE(file.contains(QStringLiteral("\nName[de]=Datei-Übersetzer\n")));
    // A document cannot be started itself, so its entry hands the file to xdg-open.
    EXPECT_TRUE(QString::fromUtf8(readFile(entries[2])).contains(QStringLiteral("\nExec=xdg-open \"")));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator counts as a failure and not as a skipped check, so a machine without it
    // cannot pass unnoticed.
    if (validator.isEmpty()) {
        ADD_FAILURE() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
    } else {
        for (const QString& entry : entries) {
            QProcess process;
            // Both output channels are read as one, so the validator's complaint appears in the
            // failure message whichever it used.
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(validator, {entry});
            ASSERT_TRUE(process.waitForFinished(30000));
            const QByteArray output = process.readAll();
            EXPECT_EQ(process.exitCode(), 0) << entry.toStdString() << ": " << output.toStdString();
            EXPECT_FALSE(output.contains("error")) << output.toStdString();
        }
    }

    // The server registered itself.
    EXPECT_EQ(readFile(serverLog()), QByteArray("/regserver\n"));
    EXPECT_EQ(report.ServersRegistered, QStringList{root() + QStringLiteral("/bin/WrenfieldExt")});

    // The manifest: every file with its digest, the created folders, entries, values and the server.
    const TInstallManifest record = manifest();
    EXPECT_EQ(record.ProductId, 19);
    EXPECT_EQ(record.InstallFolder, root() + QStringLiteral("/bin"));
    // The six files and the link.
    EXPECT_EQ(record.Files.size(), 7u);
    // A regular file is recorded with the digest of what now lies on disk, a link with the text it
    // holds.
    for (const TManifestFile& f : record.Files) {
        if (f.LinkTarget.isEmpty())
            EXPECT_EQ(f.Sha256, FileSha256(f.Path)) << f.Path.toStdString();
        else
            EXPECT_EQ(f.LinkTarget, QStringLiteral("Wrenfield"));
    }
    // Folders are recorded level by level and only if the installation made them, so that removal
    // can tell them from folders it found.
    EXPECT_TRUE(record.Folders.contains(root()));
    EXPECT_TRUE(record.Folders.contains(root() + QStringLiteral("/share/icons/hicolor/scalable/apps")));
    EXPECT_TRUE(record.Folders.contains(dataHome() + QStringLiteral("/applications/Orbelianworks/Wrenfield")));
    EXPECT_FALSE(record.Folders.contains(home() + QStringLiteral("/Desktop"))) << "it was there before";
    EXPECT_EQ(record.DesktopEntries.size(), 4u);
    // Stops the test on another count because the lines below index the values. They are expected
    // in a fixed order: install folder, update address, AllUsers.
    ASSERT_EQ(record.Values.size(), 3u);
    EXPECT_EQ(record.Values[0].Key, ProductKey);
    EXPECT_EQ(record.Values[0].Name, InstallFolderValueName(19, false));
    EXPECT_EQ(record.Values[1].Name, QStringLiteral("UpdateFileLink"));
    EXPECT_EQ(record.Values[2].Name, QStringLiteral("AllUsers"));
    EXPECT_EQ(record.Servers, QStringList{root() + QStringLiteral("/bin/WrenfieldExt")});
}

// The build stages the main program's icon under the entry's lower-case name.
TEST_F(InstallerTest, TheMainProgramsEntryGetsTheIconStagedUnderItsLowerCaseName) {
    const QString icons = staged(QStringLiteral("share/icons/hicolor/scalable/apps/"));
    // Renamed and not copied, so the lower-case file is the only icon the installer can find for
    // the main program.
    ASSERT_TRUE(QFile::rename(icons + QStringLiteral("Wrenfield.svg"), icons + QStringLiteral("wrenfield.svg")));
    ASSERT_TRUE(install().Ok);
    const QString main = QString::fromUtf8(readFile(menuEntry(QStringLiteral("wrenfield.desktop"))));
    EXPECT_TRUE(main.contains(QStringLiteral("\nIcon=") + root() + QStringLiteral("/share/icons/hicolor/scalable/apps/wrenfield.svg\n")))
        << main.toStdString();
    // A program without an icon gets no Icon line.
    EXPECT_FALSE(QString::fromUtf8(readFile(menuEntry(QStringLiteral("wrenfieldfile.desktop")))).contains(QStringLiteral("\nIcon=")));
}

// The suite's folders in the home (the data folder, the cache folder with the updates' downloads) are made
// by the installation when missing and recorded as made; one that was there is not.
TEST_F(InstallerTest, TheSuitesFoldersInTheHomeAreMadeAndRecorded) {
    const QString cache = home() + QStringLiteral("/.cache");
    // Makes the middle level only: the cache folder for the suite exists, its "updates" folder
    // does not. The record must therefore leave out the first and hold the second, which shows
    // that each level is judged by itself.
    ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/wrenfield")));
    ASSERT_TRUE(install().Ok);
    const QStringList folders = SuiteUserFolders(19);
    // Fixes both the number and the order of the folders, on which the indexes below rest.
    ASSERT_EQ(folders, (QStringList{dataHome() + QStringLiteral("/OrbelianworksMarlowen"), cache + QStringLiteral("/wrenfield"),
                                    cache + QStringLiteral("/wrenfield/updates")}));
    for (const QString& folder : folders) EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    const TInstallManifest record = manifest();
    EXPECT_TRUE(record.Folders.contains(folders[0]));
    EXPECT_FALSE(record.Folders.contains(folders[1])) << "it was there before";
    EXPECT_TRUE(record.Folders.contains(folders[2]));
}

// Installs twice with a changed stage in between. The second manifest must take over what the
// first recorded and replace entries for the same path, or a later removal would miss files or
// meet them twice.
TEST_F(InstallerTest, ReinstallKeepsOneManifest) {
    ASSERT_TRUE(install().Ok);
    // Read now because the second run writes its manifest to the same path.
    const TInstallManifest first = manifest();

    // The next version drops the manual, changes a program and adds a data file.
    ASSERT_TRUE(QFile::remove(staged(QStringLiteral("bin/manual_en.pdf"))));
    ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/WrenfieldFile")), "exit 1\n"));
    ASSERT_TRUE(writeFile(staged(QStringLiteral("share/wrenfield/deu1.so")), "german"));
    const TInstallReport second = install();
    ASSERT_TRUE(second.Ok) << joined(second.Errors).toStdString();

    // Looks only at files directly in the root. Hidden ones are included so that a temporary file
    // left from writing the manifest would show up too.
    const QStringList inRoot = QDir(root()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(inRoot, QStringList{QStringLiteral("install-manifest.json")}) << "no second manifest, no leftovers";
    const TInstallManifest record = manifest();
    QSet<QString> paths;
    for (const TManifestFile& f : record.Files) {
        EXPECT_FALSE(paths.contains(f.Path)) << "listed twice: " << f.Path.toStdString();
        paths.insert(f.Path);
        if (f.LinkTarget.isEmpty()) {
            // WrenfieldFile has new contents, so an entry carried over from the first manifest
            // would show here as a wrong digest.
            EXPECT_EQ(f.Sha256, FileSha256(f.Path)) << f.Path.toStdString();
        }
    }
    EXPECT_TRUE(paths.contains(root() + QStringLiteral("/share/wrenfield/deu1.so")));
    EXPECT_TRUE(paths.contains(root() + QStringLiteral("/bin/manual_en.pdf"))) << "still there from the first installation";
    EXPECT_EQ(record.Folders.size(), first.Folders.size()) << "the folders of the first installation stay recorded";
    // The manual's menu entry is still among the four, although the second stage no longer has the
    // manual.
    EXPECT_EQ(record.DesktopEntries.size(), 4u);
    EXPECT_EQ(record.Values.size(), 3u);
    EXPECT_EQ(record.Servers.size(), 1);
    // The server is told to register at each installation, yet the manifest lists it once.
    EXPECT_EQ(readFile(serverLog()), QByteArray("/regserver\n/regserver\n"));
}

// Goes through the refusals with one options object, changed from case to case, so the order of
// the steps matters.
TEST_F(InstallerTest, RefusesBadSourcesTargetsAndLinks) {
    TInstallOptions options;
    // A source folder that does not exist.
    options.SourceRoot = m_dir.filePath(QStringLiteral("nothing"));
    EXPECT_FALSE(RunInstallation(options).Ok);

    options.SourceRoot = staged();
    // The target lies inside the source. Copying there would write into the very tree being read,
    // so the installer must refuse and say why.
    options.TargetRoot = staged(QStringLiteral("share"));
    const TInstallReport overlapping = RunInstallation(options);
    EXPECT_FALSE(overlapping.Ok);
    EXPECT_TRUE(joined(overlapping.Errors).contains(QStringLiteral("overlap")));

    // A link where the programs' folder belongs: nothing is written through it.
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(root()));
    // With this link in place, a file written to bin/Wrenfield under the root would land in the
    // outside folder.
    ASSERT_TRUE(QFile::link(outside, root() + QStringLiteral("/bin")));
    // An empty target means the default root again, which is where the link was planted.
    options.TargetRoot.clear();
    const TInstallReport linked = RunInstallation(options);
    EXPECT_FALSE(linked.Ok);
    EXPECT_TRUE(QDir(outside).isEmpty());
    // A failed run leaves a manifest but no product record: the programs must not take a
    // half-finished tree for an installation, while the removal still needs to know what was made.
    EXPECT_FALSE(IsProductInstalled(19)) << "an incomplete installation is not recorded";
    EXPECT_TRUE(QFileInfo::exists(InstallManifestPath(root()))) << "what was created is recorded for removal";

    options.AllUsers = true;
    options.TargetRoot = m_dir.filePath(QStringLiteral("all"));
    // Checked only for an ordinary user, because root has the rights whose absence is tested here.
    if (::geteuid() != 0) {
        EXPECT_FALSE(RunInstallation(options).Ok) << "all users need administrator rights";
    }
}

// A link in place of a file is treated otherwise than one in place of a folder: it is replaced and
// the run succeeds. Opening the path for writing would follow the link and overwrite the outside
// file, so the old entry has to give way first.
TEST_F(InstallerTest, ALinkAtAFilesPlaceIsReplacedNotWrittenThrough) {
    const QString outside = m_dir.filePath(QStringLiteral("outside.txt"));
    ASSERT_TRUE(writeFile(outside, "not yours"));
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::link(outside, root() + QStringLiteral("/bin/Wrenfield")));
    ASSERT_TRUE(install().Ok);
    EXPECT_EQ(readFile(outside), QByteArray("not yours"));
    EXPECT_FALSE(QFileInfo(root() + QStringLiteral("/bin/Wrenfield")).isSymLink());
    EXPECT_EQ(readFile(root() + QStringLiteral("/bin/Wrenfield")), readFile(staged(QStringLiteral("bin/Wrenfield"))));
}

// The second call starts with no root folder at all. It makes the missing levels from the top down
// and adds them to the list, so the root is in it and "a/b" comes last.
TEST_F(InstallerTest, EnsureFolderStaysInsideItsRoot) {
    QStringList created;
    QString error;
    // This path is not below the given root, so the call must fail.
    EXPECT_FALSE(EnsureInstallFolder(root(), m_dir.filePath(QStringLiteral("elsewhere")), created, error));
    EXPECT_TRUE(EnsureInstallFolder(root(), root() + QStringLiteral("/a/b"), created, error)) << error.toStdString();
    EXPECT_EQ(created.last(), root() + QStringLiteral("/a/b"));
    EXPECT_TRUE(created.contains(root()));
}

// Covers what the other tests pass by: the program's own argument handling, exit code and printed
// summary.
TEST_F(InstallerTest, TheProgramInstallsFromItsCommandLine) {
    // The child starts from this process's environment and so gets the home and XDG folders set up
    // by the fixture.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The in-memory store cannot reach another process. The child keeps its settings in files, and
    // these two variables put them into the temporary folder, where the user's file is read back
    // below.
    environment.insert(QStringLiteral("WRENFIELD_USER_CONFIG_DIR"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("WRENFIELD_MACHINE_CONFIG_DIR"), m_dir.filePath(QStringLiteral("machine")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The program's path is a string macro defined by the build, so the program must be built
    // before this test can run.
    process.start(QStringLiteral(WRENFIELD_INSTALL_PROGRAM), {QStringLiteral("--source"), staged()});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Installed 6 files into ") + root())) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(InstallManifestPath(root())));
    const QByteArray settings = readFile(m_dir.filePath(QStringLiteral("config/user-registry.json")));
    EXPECT_TRUE(settings.contains("UpdateFileLink")) << settings.toStdString();
}

// Installs the extension, tries two manifests or settings that must be refused, undoes the
// extension, and ends with a suite that is running. The steps build on one another through the
// script's log and its state file.
TEST_F(InstallerTest, AddsTheOfficeExtensionAndTheManifestUndoesIt) {
    ASSERT_TRUE(writeFile(staged(QStringLiteral("share/wrenfield/plugins/OBWWrenfield.oxt")), "PK package"));
    // A stand-in for the suite's package manager on a search path of its own.
    const QString folder = m_dir.filePath(QStringLiteral("suite-bin"));
    const QByteArray log = QFile::encodeName(m_dir.filePath(QStringLiteral("unopkg.log")));
    // This file exists exactly while the script counts the extension as added.
    const QByteArray state = QFile::encodeName(m_dir.filePath(QStringLiteral("unopkg.added")));
    const QString identifier = QStringLiteral("example.orbelianworks.wrenfield.OBWMarlowen");
    // Writes the script anew, so a later call changes how the same program behaves. Each call is
    // logged first, then the extra line runs, then "add" makes the state file, "list" prints the
    // identifier if that file exists, and "remove" deletes it. The script ends with 0 in any case.
    auto fakeUnopkg = [&](const QByteArray& extra) {
        ASSERT_TRUE(writeScript(folder + QStringLiteral("/unopkg"),
                                "echo \"$*\" >> '" + log + "'\n" + extra + "\ncase \"$1\" in\n  add) touch '" + state +
                                    "' ;;\n  list) [ -f '" + state + "' ] && echo 'Identifier: " + identifier.toLatin1() +
                                    "' ;;\n  remove) rm -f '" + state + "' ;;\nesac\nexit 0\n"));
    };
    fakeUnopkg("");
    TInstallOptions options;
    options.SourceRoot = staged();
    options.Language = 1;
    options.ServerTimeLimitMs = 10000;
    options.OfficeSearchPath = folder;
    // With no suite folders and a search path of its own, the installer finds the script and not
    // an office suite on the machine.
    options.OfficeSuiteFolders = {};
    options.Unopkg.Settings = {QStringLiteral("-env:UserInstallation=file:///tmp/profile")};

    TInstallReport report = RunInstallation(options);
    ASSERT_TRUE(report.Ok) << joined(report.Errors).toStdString();
    const QString unopkg = folder + QStringLiteral("/unopkg");
    EXPECT_EQ(report.OfficeSuites, QStringList{QStringLiteral("Office suite (?)=") + unopkg});
    const QString package = root() + QStringLiteral("/share/wrenfield/plugins/OBWWrenfield.oxt");
    // The whole log is compared, so the installation made exactly this one call. The package is
    // added from its installed place, since the staged tree may be gone later.
    EXPECT_EQ(readFile(m_dir.filePath(QStringLiteral("unopkg.log"))),
              QByteArray("add --suppress-license -env:UserInstallation=file:///tmp/profile ") + QFile::encodeName(package) + '\n');
    const TInstallManifest record = manifest();
    ASSERT_EQ(record.OfficeExtensions.size(), 1u);
    EXPECT_EQ(record.OfficeExtensions[0],
              (TManifestOfficeExtension{unopkg, identifier, false, {QStringLiteral("-env:UserInstallation=file:///tmp/profile")}}));

    // A record that names a program other than the suite found, or settings other than the caller's, is
    // refused, and nothing runs.
    QStringList suites;
    // The suites are looked up afresh and not taken from the manifest, because the undo compares
    // the manifest against them.
    DetectOfficeSuites(suites, true, folder, {});
    const QString mark = m_dir.filePath(QStringLiteral("stand-in ran"));
    const QString standIn = m_dir.filePath(QStringLiteral("elsewhere/unopkg"));
    // If this program were started, it would leave the mark file, and that is how the test
    // notices.
    ASSERT_TRUE(writeScript(standIn, "touch '" + QFile::encodeName(mark) + "'\n"));
    TInstallManifest foreign = record;
    foreign.OfficeExtensions[0].Unopkg = standIn;
    QStringList messages;
    EXPECT_FALSE(UndoOfficeExtensions(foreign, suites, options.Unopkg, &messages));
    EXPECT_FALSE(UndoOfficeExtensions(record, suites, {}, &messages));
    // One message for each of the two refusals.
    EXPECT_EQ(messages.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(mark));
    // The extension is still counted as added, so neither refused call got as far as removing it.
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(state)));

    // Removal rests on the manifest: the package manager of the suite found is called as it was for the
    // adding.
    messages.clear();
    // The same record, suites and settings as in the installation now agree, and the undo goes
    // through.
    EXPECT_TRUE(UndoOfficeExtensions(record, suites, options.Unopkg, &messages)) << joined(messages).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(state)));
    // The undo asks with "list" whether the extension is there before it calls "remove". Only the
    // end is compared, as the log still begins with the "add" call.
    EXPECT_TRUE(readFile(m_dir.filePath(QStringLiteral("unopkg.log")))
                    .endsWith("list -env:UserInstallation=file:///tmp/profile\nremove -env:UserInstallation=file:///tmp/profile " +
                              identifier.toLatin1() + '\n'));

    // A suite that refuses while it runs: the installation fails and records nothing new (the manifest keeps
    // the earlier installation's record, whose removal finds nothing to remove).
    fakeUnopkg("echo 'ERROR: unopkg cannot be started. The lock file indicates it is already running.'");
    // The script prints the error but still exits with 0, so the installer has to recognise the
    // refusal by the output and not by the exit code.
    report = RunInstallation(options);
    EXPECT_FALSE(report.Ok);
    // Stops here on another count, since the next line reads the first error.
    ASSERT_EQ(report.Errors.size(), 1);
    EXPECT_TRUE(report.Errors[0].contains(QStringLiteral("refused while the office suite runs"))) << report.Errors[0].toStdString();
    // The failed run must neither add a second record nor drop the first one.
    EXPECT_EQ(manifest().OfficeExtensions, record.OfficeExtensions);
}

} // namespace wf::installer_test
