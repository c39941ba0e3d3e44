/*
 * Runs detection, installation, query and removal of the office plug-in against small shell
 * scripts that stand in for unopkg, so no office suite is needed. A script logs its arguments and
 * marks the package as added with a file, which lets the tests check the calls made as well as the
 * results. Suites are passed along as lines of the form name=path of unopkg; detection writes them
 * and the other routines read them. A last test, built only when a package path is defined, goes
 * through the same steps with the real unopkg and a temporary profile.
 */
#include "installation/office_plugins.h"

#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "installation/install_texts.h"

#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace wf::office_plugins_test {
using namespace wf::testing;

namespace {

// The package goes by two names: it is added by the path of its file, but listed and removed by
// this identifier. The script prints it in its listing, and the removal has to pass exactly this
// text.
const QString Identifier = QStringLiteral("example.orbelianworks.wrenfield.OBWMarlowen");

// A stand-in for the office suite's package manager: logs its arguments, keeps whether the package is
// added in a state file beside it, and then does what the extra body says.
class FakeUnopkgTest : public ::testing::Test {
protected:
    // Writes a script into a folder of its own and returns its path. The log and the state file
    // lie beside it, so scripts with different names do not disturb each other. The extra body
    // runs after the logging and before the command is carried out: with "exit 1" in it, the call
    // is logged but nothing is added, listed or removed.
    QString unopkg(const QString& name, const QByteArray& extra = QByteArray()) {
        const QString file = m_dir.filePath(name + QStringLiteral("/unopkg"));
        const QByteArray folder = QFile::encodeName(m_dir.filePath(name));
        // All arguments of a call go on one log line, joined by spaces. The closing "exit 0"
        // matters for a listing without the package: there the file test fails and would otherwise
        // leave the status 1, so that "not added" would look like a failed call.
        const QByteArray body = "echo \"$*\" >> '" + folder + "/calls.log'\n" + extra +
                                "\ncase \"$1\" in\n"
                                "  add) touch '" +
                                folder +
                                "/added' ;;\n"
                                "  list) echo 'All deployed user extensions:'; [ -f '" +
                                folder + "/added' ] && echo '  Identifier: " + Identifier.toLatin1() +
                                "' ;;\n"
                                "  remove) rm -f '" +
                                folder +
                                "/added' ;;\n"
                                "esac\nexit 0\n";
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(writeScript(file, body));
        return file;
    }
    // Gives one entry per call, oldest first. A script that was never run has no log and gives an
    // empty list, which the tests use to show that nothing was called.
    QStringList calls(const QString& name) const {
        return QString::fromLocal8Bit(readFile(m_dir.filePath(name + QStringLiteral("/calls.log"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    bool added(const QString& name) const {
        return QFileInfo::exists(m_dir.filePath(name + QStringLiteral("/added")));
    }
    // A source folder holding the package.
    QString source() {
        const QString folder = m_dir.filePath(QStringLiteral("source"));
        // The script never opens the package, so a file of the right name is enough.
        EXPECT_TRUE(writeFile(folder + QStringLiteral("/OBWWrenfield.oxt"), "PK"));
        return folder;
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FakeUnopkgTest, DetectionFindsTheSuiteOnThePathOrInItsFolder) {
    // A suite folder with its bootstrap file and unopkg; a folder on the search path with a link to it.
    const QString suite = m_dir.filePath(QStringLiteral("suite/program"));
    // The ProductKey value becomes the name before the "=" in the suite's line.
    ASSERT_TRUE(writeFile(suite + QStringLiteral("/bootstraprc"), "[Bootstrap]\nProductKey=Suite 9.1\n"));
    ASSERT_TRUE(writeScript(suite + QStringLiteral("/unopkg"), "exit 0\n"));
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The bin folder holds no bootstrap file, so the suite's name can only be found by following
    // this link. The line still keeps the path of the link, not that of its target.
    ASSERT_TRUE(QFile::link(suite + QStringLiteral("/unopkg"), bin + QStringLiteral("/unopkg")));
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));

    QStringList list{QStringLiteral("old=line")};
    EXPECT_EQ(DetectOfficeSuites(list, true, bin, {}), 1);
    EXPECT_EQ(list, QStringList{QStringLiteral("Suite 9.1=") + bin + QStringLiteral("/unopkg")});
    EXPECT_EQ(UnopkgOfHostLine(list[0]), bin + QStringLiteral("/unopkg"));

    // Not on the path: found in the suite's folder.
    EXPECT_EQ(DetectOfficeSuites(list, true, empty, {m_dir.filePath(QStringLiteral("none")), suite}), 1);
    EXPECT_EQ(list, QStringList{QStringLiteral("Suite 9.1=") + suite + QStringLiteral("/unopkg")});

    // Nowhere: no line; without clearing, the list keeps its lines.
    list = QStringList{QStringLiteral("kept=1")};
    // Nothing is found, yet the result is 1: it counts the lines in the list, including those kept
    // from before, not the suites just found.
    EXPECT_EQ(DetectOfficeSuites(list, false, empty, {m_dir.filePath(QStringLiteral("none"))}), 1);
    EXPECT_EQ(list, QStringList{QStringLiteral("kept=1")});
}

TEST_F(FakeUnopkgTest, InstallTestAndRemoveCallUnopkgWithArgumentVectors) {
    const QStringList suites{QStringLiteral("Suite 9.1=") + unopkg(QStringLiteral("a"))};
    const QString folder = source();
    TUnopkgOptions options;
    // The setting contains a space and has to reach unopkg as one argument, without being split.
    options.Settings = {QStringLiteral("-env:UserInstallation=file:///tmp/some profile")};

    EXPECT_FALSE(IsOfficePluginInstalled(UnopkgOfHostLine(suites[0]), options));
    QStringList messages;
    EXPECT_TRUE(InstallOfficePlugin(ThisProductId, LanguageGerman, folder, suites, options, &messages))
        << messages.join(u'\n').toStdString();
    EXPECT_TRUE(added(QStringLiteral("a")));
    EXPECT_TRUE(IsOfficePluginInstalled(UnopkgOfHostLine(suites[0]), options));
    EXPECT_TRUE(RemoveOfficePlugin(ThisProductId, suites, false, 0, options, &messages));
    EXPECT_FALSE(added(QStringLiteral("a")));
    // Nothing left to remove: a listing, no removal, success.
    EXPECT_TRUE(RemoveOfficePlugin(ThisProductId, suites, false, 0, options, &messages));

    const QStringList log = calls(QStringLiteral("a"));
    const QString profile = QStringLiteral("-env:UserInstallation=file:///tmp/some profile");
    // The six calls in order: the first query lists (0), the installation adds (1), the second
    // query lists (2), the first removal lists (3) and removes (4), and the second removal only
    // lists (5). ASSERT, because the lines below index into the log.
    ASSERT_EQ(log.size(), 6) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], QStringLiteral("list ") + profile);
    // The order is the command, its flags, the settings and last the package file.
    EXPECT_EQ(log[1], QStringLiteral("add --suppress-license ") + profile + u' ' + folder +
                          QStringLiteral("/OBWWrenfield.oxt"));
    EXPECT_EQ(log[4], QStringLiteral("remove ") + profile + u' ' + Identifier);
    EXPECT_EQ(log[5], QStringLiteral("list ") + profile);

    // The package is added a second time, now for all users: --shared comes before the other flag.
    options.Shared = true;
    EXPECT_TRUE(InstallOfficePlugin(ThisProductId, LanguageEnglish, folder, suites, options));
    EXPECT_TRUE(
        calls(QStringLiteral("a")).last().startsWith(QStringLiteral("add --shared --suppress-license ")));
}

TEST_F(FakeUnopkgTest, FailuresAreCombinedAndReported) {
    const QString folder = source();
    struct Case {
        const char* name;
        QByteArray behaviour;
        int timeLimitMs;
        const char* messagePart;
    };
    // In the "hangs" row, exec puts sleep in the place of the shell, so stopping the process stops
    // the sleep itself and leaves no child behind. The limit of 500 ms appears in the message as
    // 0.5 seconds.
    const Case cases[] = {
        {"fails", "echo 'ERROR: something broke' >&2; exit 1", 20000,
         "failed with exit status 1: ERROR: something broke"},
        {"hangs", "exec sleep 30", 500, "did not finish within 0.5 seconds"},
        // The refusal of a running suite fails even with the exit status 0.
        {"busy",
         "echo 'ERROR: unopkg cannot be started. The lock file indicates it is already running. If this does "
         "not "
         "apply, delete the lock file at: /home/u/.config/suite/4/.lock'; exit 0",
         20000, "refused while the office suite runs"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // A working suite after the failing one: its success does not hide the failure.
        const QStringList suites{QStringLiteral("Failing=") + unopkg(name, c.behaviour),
                                 QStringLiteral("Working=") + unopkg(name + QStringLiteral("-ok"))};
        TUnopkgOptions options;
        // The limit holds for each suite called with these options, so in the "hangs" row the
        // working script has to finish within 500 ms too.
        options.TimeLimitMs = c.timeLimitMs;
        QStringList messages;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(InstallOfficePlugin(ThisProductId, LanguageEnglish, folder, suites, options, &messages))
            << c.name;
        // The bound lies well below the 30 seconds of the sleeping script, so passing it shows
        // that the call was cut off and not waited for.
        EXPECT_LT(timer.elapsed(), 15000) << c.name;
        EXPECT_TRUE(added(name + QStringLiteral("-ok")))
            << c.name << ": the other suite still gets the package";
        // Only the failing suite leaves a message; the working one adds none. ASSERT, because the
        // first message is read next.
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.messagePart)))
            << c.name << ": " << messages[0].toStdString();
        // The extra body runs for every command, so the listing that a removal starts with fails
        // as well.
        EXPECT_FALSE(RemoveOfficePlugin(ThisProductId, suites, false, 0, options, &messages)) << c.name;
        QString why;
        // A listing that fails also gives false, just like a package that is not there. Only the
        // reason text tells the two apart.
        EXPECT_FALSE(IsOfficePluginInstalled(UnopkgOfHostLine(suites[0]), options, &why)) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
        // Wrapped in QByteArray to compare the characters; two plain char pointers would compare
        // their addresses.
        if (QByteArray(c.name) == "busy") {
            EXPECT_TRUE(
                messages[0].contains(GetInstallText(LanguageEnglish, TInstallText::PluginsInstruction)))
                << "asks to close the programs";
        }
    }
}

TEST_F(FakeUnopkgTest, MissingPackageOrSuiteFails) {
    const QStringList suites{QStringLiteral("Suite=") + unopkg(QStringLiteral("a"))};
    QStringList messages;
    // The missing package is noticed before any suite is called, as the empty log shows.
    EXPECT_FALSE(InstallOfficePlugin(ThisProductId, LanguageEnglish,
                                     m_dir.filePath(QStringLiteral("nowhere")), suites, {}, &messages));
    EXPECT_TRUE(calls(QStringLiteral("a")).isEmpty());
    // Here the package is there but the list of suites is empty, which counts as a failure and not
    // as nothing to do.
    EXPECT_FALSE(InstallOfficePlugin(ThisProductId, LanguageEnglish, source(), {}, {}, &messages));
    // A language the office rows do not hold installs nothing and succeeds.
    EXPECT_TRUE(InstallOfficePlugin(ThisProductId, LanguageRussian, source(), suites, {}, &messages));
    EXPECT_TRUE(calls(QStringLiteral("a")).isEmpty());
    // A program that cannot be started reads as not installed.
    EXPECT_FALSE(IsOfficePluginInstalled(m_dir.filePath(QStringLiteral("no/unopkg"))));
}

#ifdef WRENFIELD_OFFICE_EXTENSION
// The suite's own package manager adds, lists and removes the built package in a profile of the test's own
// (for the administrator, whose own profile unopkg refuses, in a shared cache of the test's own). Skipped
// without an office suite.
TEST(RealUnopkg, AddsListsAndRemovesThePackage) {
    QStringList suites;
    // With no folders given, detection looks in its default places. GTEST_SKIP leaves the test at
    // once, so below this point the list has at least one line.
    if (DetectOfficeSuites(suites, true) == 0)
        GTEST_SKIP() << "no office suite (libreoffice-*-nogui) is installed";
    const QString package = QStringLiteral(WRENFIELD_OFFICE_EXTENSION);
    ASSERT_TRUE(QFileInfo(package).isFile()) << package.toStdString();
    // Holds the profile and, for the administrator, the shared cache; both are deleted with it at
    // the end of the test.
    QTemporaryDir dir;
    TUnopkgOptions options;
    // The setting takes a file URL and not a plain path, hence the conversion.
    options.Settings = {QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString()};
    if (::geteuid() == 0) {
        options.Shared = true;
        // Shared packages do not go into the user's profile, so their cache needs a redirection of
        // its own; otherwise the test would change the machine's shared packages.
        options.Settings.append(QStringLiteral("-env:UNO_SHARED_PACKAGES_CACHE=") +
                                QUrl::fromLocalFile(dir.filePath(QStringLiteral("shared"))).toString());
    }
    const QString unopkg = UnopkgOfHostLine(suites[0]);
    QString message;
    EXPECT_FALSE(IsOfficePluginInstalled(unopkg, options, &message)) << message.toStdString();
    QStringList messages;
    // The routine takes the folder and finds the package in it by name, so the built file has to
    // keep the expected name. ASSERT, because the query and removal below mean nothing without the
    // package.
    ASSERT_TRUE(InstallOfficePlugin(ThisProductId, LanguageEnglish, QFileInfo(package).absolutePath(), suites,
                                    options, &messages))
        << messages.join(u'\n').toStdString();
    EXPECT_TRUE(IsOfficePluginInstalled(unopkg, options, &message)) << message.toStdString();
    // Needs the same options as the installation, or unopkg would look in another profile and not
    // find the package.
    EXPECT_TRUE(RemoveOfficePlugin(ThisProductId, suites, false, 0, options, &messages))
        << messages.join(u'\n').toStdString();
    EXPECT_FALSE(IsOfficePluginInstalled(unopkg, options, &message)) << message.toStdString();
}
#endif

} // namespace wf::office_plugins_test
