/*
 * Gives a test a user's installation to work on, made by running the real installer over a small
 * staged tree. SetUp first turns the environment and the settings store to temporary ones, then
 * writes the staged programs and suite A; install() builds on all of that and so has to come after
 * it. Tests and scripts talk through files alone: logs tell what was called, and the presence of a
 * flag file sets a suite's state or makes a step fail.
 */
#pragma once

// A suite installed by the installer into a temporary home: its XDG folders, an in-memory settings store,
// a stand-in for the plug-in server (it logs its arguments and fails while a flag file exists) and for the
// office suite's package manager (it keeps the added extension in a state file beside it and fails an
// "add" while a flag file exists). Nothing of the real home is touched.

#include "foundation/product/install_folders.h"
#include "platform/registry_store.h"
#include "installation/install_manifest.h"
#include "installation/installer.h"
#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace wf::testing {

// SetUp does not install, so a test or derived fixture calls install() itself and can change the
// stage before that.
class InstalledSuiteFixture : public ::testing::Test {
protected:
    static inline const QString ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");
    static inline const QString ExtensionId = QStringLiteral("example.orbelianworks.wrenfield.OBWMarlowen");

    // The variables come first, before anything asks for a standard folder, and the store before
    // anything reads a setting.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_env.set("HOME", home());
        m_env.set("XDG_DATA_HOME", dataHome());
        m_env.set("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
        m_env.set("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
        // The system-wide folders are moved as well, so that entries installed on the machine are
        // not found through them.
        m_env.set("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system/share")));
        m_env.set("XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("system/etc")));
        setRegistryStore(m_store);
        ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Desktop")));
        stage();
        makeSuite(suiteA());
    }
    // Withdraws only the store; the variables are put back later, when m_env is destroyed with the
    // fixture.
    void TearDown() override { setRegistryStore(nullptr); }

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    QString root() const { return dataHome() + QStringLiteral("/wrenfield"); }
    QString programs() const { return root() + QStringLiteral("/bin"); }
    // Without an argument this is the root of the staged tree; "bin/Wrenfield" gives
    // stage/bin/Wrenfield in the temporary folder.
    QString staged(const QString& relative = QString()) const {
        return m_dir.filePath(QStringLiteral("stage")) + (relative.isEmpty() ? QString() : u'/' + relative);
    }
    QString serverLog() const { return m_dir.filePath(QStringLiteral("server.log")); }
    QString serverFailFlag() const { return m_dir.filePath(QStringLiteral("server.fail")); }
    QString menuFolder() const {
        return dataHome() + QStringLiteral("/applications/Orbelianworks/Wrenfield");
    }
    QString desktopEntry() const { return home() + QStringLiteral("/Desktop/wrenfield.desktop"); }
    QString dataFolder() const { return dataHome() + QStringLiteral("/OrbelianworksMarlowen"); }

    // The folder of a stand-in suite; its package manager is <folder>/unopkg.
    QString suiteA() const { return m_dir.filePath(QStringLiteral("suite-a")); }
    QString suiteB() const { return m_dir.filePath(QStringLiteral("suite-b")); }
    static QString unopkgOf(const QString& suite) { return suite + QStringLiteral("/unopkg"); }
    // Builds a line of the host list: "Suite A" with the folder /tmp/x/suite-a gives "Suite
    // A=/tmp/x/suite-a/unopkg".
    static QString hostLine(const QString& name, const QString& suite) {
        return name + u'=' + unopkgOf(suite);
    }
    // The file "added" is the suite's whole state: the script creates it on add, deletes it on
    // remove and answers list from it.
    static bool extensionAdded(const QString& suite) {
        return QFileInfo::exists(suite + QStringLiteral("/added"));
    }
    // Goes past the script, so the change leaves no line in calls.log, as if it had been made by
    // someone else.
    static void setExtensionAdded(const QString& suite, bool added) {
        if (added)
            writeFile(suite + QStringLiteral("/added"), "");
        else
            QFile::remove(suite + QStringLiteral("/added"));
    }
    // One line of arguments for each run. The log is not cleared by install(), so suite A's also
    // holds the calls made during the installation.
    static QStringList unopkgCalls(const QString& suite) {
        return QString::fromLocal8Bit(readFile(suite + QStringLiteral("/calls.log")))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList serverCalls() const {
        return QString::fromLocal8Bit(readFile(serverLog())).split(u'\n', Qt::SkipEmptyParts);
    }

    // The script logs first, then looks for the failure flag, then changes its state; a refused
    // add (status 3) or remove (status 4) therefore leaves the state as it was. A list without the
    // extension prints nothing but still ends with 0, through the last line. Paths stand between
    // single quotes, so the folder's name must not contain one.
    void makeSuite(const QString& folder) {
        const QByteArray f = QFile::encodeName(folder);
        ASSERT_TRUE(writeScript(unopkgOf(folder),
                                "echo \"$*\" >> '" + f +
                                    "/calls.log'\n"
                                    "case \"$1\" in\n"
                                    "  add) [ -f '" +
                                    f + "/fail' ] && exit 3; touch '" + f +
                                    "/added' ;;\n"
                                    "  list) [ -f '" +
                                    f + "/added' ] && echo '  Identifier: " + ExtensionId.toLatin1() +
                                    "' ;;\n"
                                    "  remove) [ -f '" +
                                    f + "/fail-remove' ] && exit 4; rm -f '" + f +
                                    "/added' ;;\n"
                                    "esac\nexit 0\n"));
    }

    void stage() {
        const QByteArray log = QFile::encodeName(serverLog());
        const QByteArray fail = QFile::encodeName(serverFailFlag());
        for (const char* program : {"Wrenfield", "WrenfieldFile", "WrenfieldPlugIn", "WrenfieldUnInstall"})
            ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/") + QLatin1String(program)), "exit 0\n"));
        // Logs before looking at the flag, so a failed registration is recorded too.
        ASSERT_TRUE(writeScript(staged(QStringLiteral("bin/WrenfieldExt")),
                                "echo \"$*\" >> '" + log + "'\n[ -f '" + fail + "' ] && exit 1\nexit 0\n"));
        ASSERT_TRUE(writeFile(staged(QStringLiteral("bin/manual_en.pdf")), "%PDF-1.4 manual"));
        ASSERT_TRUE(writeFile(staged(QStringLiteral("share/wrenfield/eng1.so")), QByteArray(500, 'd')));
        ASSERT_TRUE(
            writeFile(staged(QStringLiteral("share/wrenfield/plugins/OBWWrenfield.oxt")), "PK package"));
        // The link's target is relative, so it still leads to the program beside it once the tree
        // is installed elsewhere. The two names differ only in case, which the file system has to
        // tell apart.
        ASSERT_TRUE(QFile::link(QStringLiteral("Wrenfield"), staged(QStringLiteral("bin/wrenfield"))));
    }

    // Installs the staged tree for the user; the office suite A receives the extension.
    void install() {
        TInstallOptions options;
        options.SourceRoot = staged();
        options.Language = 1;
        options.ServerTimeLimitMs = 10000;
        // Together with the empty folder list below, this limits the installer to suite A.
        options.OfficeSearchPath = suiteA();
        options.OfficeSuiteFolders = {};
        options.Unopkg.TimeLimitMs = 10000;
        const TInstallReport report = RunInstallation(options);
        ASSERT_TRUE(report.Ok) << report.Errors.join(u'\n').toStdString();
        ASSERT_EQ(GetInstallFolder(19), programs());
        ASSERT_TRUE(extensionAdded(suiteA()));
        // Drops what the installation itself logged, so serverCalls() starts empty for the test.
        QFile::remove(serverLog());
    }

    // Reads the file anew at each call. If it cannot be parsed the test is marked as failed, but
    // the result is still returned and the test goes on.
    TInstallManifest manifest() const {
        TInstallManifest result;
        QString error;
        EXPECT_TRUE(TInstallManifest::FromJson(readFile(InstallManifestPath(root())), result, error))
            << error.toStdString();
        return result;
    }

    // Stands before m_env because members are destroyed in reverse order: the variables are put
    // back while the folder still exists.
    QTemporaryDir m_dir;
    EnvironmentGuard m_env;
    // GoogleTest builds a new fixture object for each test, so settings do not carry over from one
    // to the next.
    std::shared_ptr<MemoryRegistryStore> m_store = std::make_shared<MemoryRegistryStore>();
};

} // namespace wf::testing
