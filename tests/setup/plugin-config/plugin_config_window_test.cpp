/*
 * Runs the plug-in configuration window and the host functions beneath it against a temporary
 * installation, and checks what the user sees along with what reaches the disk, the settings and
 * the scripted programs. A window test opens the window, may replace its host list, changes check
 * marks and calls btnUpdateClick; then it compares the report with the logs written by the server
 * and the package managers. Reports gather in one list of the fixture, so a test that updates
 * twice has to clear it before judging the next report. The browser and mail test calls the host
 * functions without a window, and the last test needs no installation at all.
 */
#include "setup/plugin-config/plugin_config_window.h"

#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "installation/install_texts.h"
#include "program-ui/language_buttons.h"
#include "uninstall/installed_suite_fixture.h"
#include "tests/form_parts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace wf::plugin_config_window_test {
using namespace wf::testing;

namespace {

// The plug-in configuration over an installation whose suite A has the extension; suite B (found only when
// a test lists it) has none.
class PluginConfigWindowTest : public InstalledSuiteFixture {
protected:
    // Suite B is made after the installation, whose search path names only suite A, so it starts
    // without the extension. A failed ASSERT inside install() leaves only that function; the steps
    // after it still run.
    void SetUp() override {
        InstalledSuiteFixture::SetUp();
        install();
        makeSuite(suiteB());
    }

    // The search path names suite A alone and the list of further suite folders is empty, which
    // keeps office suites of the machine out of the window's list. Both limits give the scripts
    // ten seconds.
    std::unique_ptr<TfrmMainPlugins> open() {
        TPluginHostEnvironment environment;
        environment.OfficeSearchPath = suiteA();
        environment.OfficeSuiteFolders = {};
        environment.Unopkg.TimeLimitMs = 10000;
        environment.ServerTimeLimitMs = 10000;
        auto window = std::make_unique<TfrmMainPlugins>(environment);
        window->SetAsk(&m_reportsShown);
        window->show();
        return window;
    }
    // Replaces the list found by the search with two lines of known names. Row 0 starts checked
    // and row 1 unchecked, so a test has one host to remove from and one to add to.
    void openWithTwoSuites() {
        m_window = open();
        m_window->SetHostList(
            {hostLine(QStringLiteral("Suite A"), suiteA()), hostLine(QStringLiteral("Suite B"), suiteB())});
    }

    // The row must exist: QListWidget::item returns null outside the list, and the result is used
    // at once.
    Qt::CheckState state(int row) const {
        return FormPart<QListWidget>(m_window, "clbKonfig")->item(row)->checkState();
    }
    // Changes only the mark, as a user's click would; btnUpdateClick is what carries it out.
    void setState(int row, Qt::CheckState state) {
        FormPart<QListWidget>(m_window, "clbKonfig")->item(row)->setCheckState(state);
    }
    // Takes the expected wording from the same table as the window, so a test fixes the language,
    // the kind of text and the name, but not the sentence itself.
    static QString text(int language, TInstallText id, const QString& host) {
        return GetInstallText(language, id).replace(QLatin1String("%s"), host);
    }
    // The result of the read is ignored; -1 comes back if the read leaves the value alone.
    static int stored(const QString& name) {
        qint32 value = -1;
        RegReadInteger(HKEY_CURRENT_USER, ProductKey, name, value);
        return value;
    }

    // The reports shown, one OK question each.
    struct Reports : AskInterface {
        // A reference to the fixture's list, so tests read the reports there; that list has to
        // outlive this object.
        QStringList& Shown;
        explicit Reports(QStringList& shown) : Shown(shown) {}
        // A question of another kind fails the test but is still recorded and answered, so the
        // window can go on.
        int AskUser(const QString& text, int kind, int, bool, bool) override {
            EXPECT_EQ(kind, AskKindOk);
            Shown.append(text);
            return AskResultYes;
        }
        bool IsDontShowAgainChecked() const override { return false; }
        void HideQuestion() override {}
        bool StopRequested() const override { return false; }
    };

    QStringList m_reports;
    Reports m_reportsShown{m_reports};
    // Has to stay the last member: members are destroyed in reverse order, so the window goes
    // before the object whose address SetAsk received, and that one before its list.
    std::unique_ptr<TfrmMainPlugins> m_window;
};

// The list comes from the window's own search here, not from SetHostList. The row starts checked
// because the installation gave suite A the extension, and InitialStates holds the same answer.
TEST_F(PluginConfigWindowTest, ShowsTheFoundSuiteWithItsStateAndTheLanguageButtons) {
    m_window = open();
    ASSERT_EQ(FormPart<QListWidget>(m_window, "clbKonfig")->count(), 1);
    EXPECT_EQ(FormPart<QListWidget>(m_window, "clbKonfig")->item(0)->text(),
              QStringLiteral("Office suite (?)"));
    EXPECT_EQ(state(0), Qt::Checked);
    EXPECT_EQ(m_window->InitialStates(), std::vector<bool>{true});
    // The stored plug-in language (none yet: the default, stored at once), its button down.
    EXPECT_EQ(m_window->Language(), LanguageEnglish);
    EXPECT_EQ(stored(QStringLiteral("ExtLang")), LanguageEnglish);
    EXPECT_EQ(FormPart<QLabel>(m_window, "lblJezyk")->text(), QStringLiteral("Language / Sprache"));
    EXPECT_TRUE(
        FormPart<TLanguageButtons>(m_window, "languageButtons")->Button(LanguageEnglish)->isChecked());
    // The title's %s takes the product name, where the report lines take a host name.
    EXPECT_EQ(m_window->windowTitle(),
              text(LanguageEnglish, TInstallText::PluginsTitle, GetInstallProductName(LanguageEnglish)));
    EXPECT_EQ(FormPart<QPushButton>(m_window, "btnUpdate")->text(), QStringLiteral("Update"));
    EXPECT_EQ(m_window->size(), QSize(578, 344));
}

// A host counts as changed when its mark differs from the state read at the last fill, not from
// what the suite holds now. Mark and remembered state are both checked here, so nothing is done
// although the suite has lost the extension.
TEST_F(PluginConfigWindowTest, NothingChangedShowsNoMessageStoresTheLanguageAndRefillsTheList) {
    m_window = open();
    ASSERT_EQ(state(0), Qt::Checked);
    // Meanwhile the extension went: the refilled list shows it.
    setExtensionAdded(suiteA(), false);
    // Opening the window has already stored English; only with another value in its place can the
    // check below show that Update writes the language again.
    RegWriteInteger(HKEY_CURRENT_USER, ProductKey, QStringLiteral("ExtLang"), LanguageGerman);
    m_window->btnUpdateClick();
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("ExtLang")), LanguageEnglish);
    EXPECT_EQ(state(0), Qt::Unchecked);
    // With no host to change, not even the server is registered.
    EXPECT_TRUE(serverCalls().isEmpty());
}

// One click gives one report. Its lines follow the list and are joined by a newline, and a removal
// is worded like an installation.
TEST_F(PluginConfigWindowTest, TwoChangedHostsGiveTwoReportLinesInListOrder) {
    openWithTwoSuites();
    ASSERT_EQ(state(0), Qt::Checked);
    ASSERT_EQ(state(1), Qt::Unchecked);
    setState(0, Qt::Unchecked);
    setState(1, Qt::Checked);
    m_window->btnUpdateClick();
    // Stops the test here if there is no report, since m_reports[0] below would be out of range.
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_reports[0],
              text(LanguageEnglish, TInstallText::PluginUpdated, QStringLiteral("Suite A")) + u'\n' +
                  text(LanguageEnglish, TInstallText::PluginUpdated, QStringLiteral("Suite B")));
    EXPECT_FALSE(extensionAdded(suiteA()));
    EXPECT_TRUE(extensionAdded(suiteB()));
    // The server was registered before the installation, and only for it.
    EXPECT_EQ(serverCalls(), QStringList{QStringLiteral("/regserver")});
    // The script logs whatever it is called with, so the other calls are filtered out before
    // comparing.
    const QStringList adds = unopkgCalls(suiteB()).filter(QRegularExpression(QStringLiteral("^add ")));
    // The package comes from the installed tree under root(), not from the staged one.
    EXPECT_EQ(adds, QStringList{QStringLiteral("add --suppress-license ") + root() +
                                QStringLiteral("/share/wrenfield/plugins/OBWWrenfield.oxt")});
    // The list shows the new states as the initial ones.
    EXPECT_EQ(state(0), Qt::Unchecked);
    EXPECT_EQ(state(1), Qt::Checked);
    // The pair has flipped from true, false to false, true, so marks and remembered states agree
    // again.
    EXPECT_EQ(m_window->InitialStates(), (std::vector<bool>{false, true}));
}

// Two things differ from the first fill: an unsaved mark on suite B and an extension removed from
// suite A behind the window's back. Both rows end unchecked because each suite is asked again and
// the marks are not carried over.
TEST_F(PluginConfigWindowTest, ChangingTheLanguageReReadsTheStatesAndDropsUnsavedChecks) {
    openWithTwoSuites();
    setState(1, Qt::Checked);
    setExtensionAdded(suiteA(), false);
    // Goes through the button itself, so its connection to the window is covered too.
    FormPart<TLanguageButtons>(m_window, "languageButtons")->Button(LanguageGerman)->click();
    EXPECT_EQ(m_window->Language(), LanguageGerman);
    EXPECT_TRUE(FormPart<TLanguageButtons>(m_window, "languageButtons")->Button(LanguageGerman)->isChecked());
    EXPECT_FALSE(
        FormPart<TLanguageButtons>(m_window, "languageButtons")->Button(LanguageEnglish)->isChecked());
    EXPECT_EQ(state(0), Qt::Unchecked);
    EXPECT_EQ(state(1), Qt::Unchecked);
    EXPECT_EQ(FormPart<QPushButton>(m_window, "btnUpdate")->text(), QStringLiteral("Aktualisieren"));
    EXPECT_EQ(FormPart<QPushButton>(m_window, "btnZamknij")->text(), QString::fromUtf8("Schließen"));
    // The language counts for the plug-ins only once "Update" is pressed.
    EXPECT_EQ(stored(QStringLiteral("ExtLang")), LanguageEnglish);
    m_window->btnUpdateClick();
    // A new language alone changes no host, so there is nothing to report.
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("ExtLang")), LanguageGerman);
}

// Suite B's mark differs from its remembered state, so it counts as changed; its extension is
// found in place before any add is tried, and the report is the ordinary success text.
TEST_F(PluginConfigWindowTest, AnExtensionAlreadyPresentCountsAsUpdatedWithoutWork) {
    openWithTwoSuites();
    ASSERT_EQ(state(1), Qt::Unchecked);
    setExtensionAdded(suiteB(), true); // added by someone else after the list was filled
    setState(1, Qt::Checked);
    m_window->btnUpdateClick();
    EXPECT_EQ(m_reports,
              QStringList{text(LanguageEnglish, TInstallText::PluginUpdated, QStringLiteral("Suite B"))});
    for (const QString& call : unopkgCalls(suiteB()))
        EXPECT_FALSE(call.startsWith(QStringLiteral("add"))) << call.toStdString();
}

// Removing from suite A succeeds although the server cannot register, so its line reports success
// while suite B's reports failure. One host's failure does not end the run.
TEST_F(PluginConfigWindowTest, FailuresAreReportedPerHostAndTheOthersStillRun) {
    openWithTwoSuites();
    // Done before the marks are set, because a change of language drops marks not yet carried out.
    m_window->SetLanguage(LanguageGerman);
    // The server does not register: suite B is not touched and fails.
    ASSERT_TRUE(writeFile(serverFailFlag(), ""));
    setState(0, Qt::Unchecked);
    setState(1, Qt::Checked);
    m_window->btnUpdateClick();
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_reports[0],
              text(LanguageGerman, TInstallText::PluginUpdated, QStringLiteral("Suite A")) + u'\n' +
                  text(LanguageGerman, TInstallText::PluginUpdateFailed, QStringLiteral("Suite B")));
    EXPECT_FALSE(extensionAdded(suiteB()));
    for (const QString& call : unopkgCalls(suiteB()))
        EXPECT_FALSE(call.startsWith(QStringLiteral("add")));

    // The server registers, but the suite refuses the package.
    QFile::remove(serverFailFlag());
    // While this file exists the script leaves its add with status 3 before touching its state, so
    // the suite stays without the extension.
    ASSERT_TRUE(writeFile(suiteB() + QStringLiteral("/fail"), ""));
    m_reports.clear();
    // The failed update refilled the list and unchecked this row, so the mark is set anew. Suite A
    // is by now unchecked and without the extension, which is why the second report has one line.
    setState(1, Qt::Checked);
    m_window->btnUpdateClick();
    EXPECT_EQ(m_reports,
              QStringList{text(LanguageGerman, TInstallText::PluginUpdateFailed, QStringLiteral("Suite B"))});
    EXPECT_EQ(state(1), Qt::Unchecked);
}

// The browsers' and the mail client's lines: listed when the user has their profiles, and installing and
// removing the packages there; the German interface has no mail add-in and installs nothing, successfully.
TEST_F(PluginConfigWindowTest, BrowserAndMailLinesInstallAndRemoveTheirPackages) {
    // The files are empty: their places below the temporary home are enough for both programs to
    // be found.
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.mozilla/firefox/p1.default/prefs.js"), ""));
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/.thunderbird/t1.default/prefs.js"), ""));
    // The staged tree carries no browser or mail package, so both are written into the installed
    // folder before anything is installed from it.
    const QString packages = PluginPackageFolder(programs());
    ASSERT_TRUE(writeFile(packages + QStringLiteral("/OBWWrenfieldPage.xpi"), "page"));
    ASSERT_TRUE(writeFile(packages + QStringLiteral("/OBWWrenfieldMail.xpi"), "mail"));
    TPluginHostEnvironment environment;
    environment.OfficeSearchPath = suiteA();
    environment.OfficeSuiteFolders = {};
    const QString browser = QLatin1String(BrowserHostLine);
    const QString mail = QLatin1String(MailHostLine);
    const QStringList list = BuildHostList(CurrentProductId(), environment);
    EXPECT_TRUE(list.contains(browser));
    EXPECT_TRUE(list.contains(mail));
    EXPECT_EQ(HostKindOfLine(browser), THostKind::Browser);
    EXPECT_EQ(HostKindOfLine(mail), THostKind::MailClient);

    // Has to come before the loop: the English installation there adds the mail package, after
    // which the next check could no longer show that German adds nothing.
    EXPECT_TRUE(InstallHostPlugin(mail, CurrentProductId(), LanguageGerman, programs(), environment));
    EXPECT_FALSE(IsHostPluginInstalled(mail, environment));
    for (const QString& line : {browser, mail}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(InstallHostPlugin(line, CurrentProductId(), LanguageEnglish, programs(), environment));
        EXPECT_TRUE(IsHostPluginInstalled(line, environment));
    }
    // A browser extension reaches a native program only through such a manifest, so it has to
    // arrive with the package and, as checked further down, leave with it.
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/.mozilla/native-messaging-hosts/com.orbelianworks.wrenfield.json")));
    for (const QString& line : {browser, mail}) {
        EXPECT_TRUE(RemoveHostPlugin(line, CurrentProductId(), environment));
        EXPECT_FALSE(IsHostPluginInstalled(line, environment));
    }
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/.mozilla/native-messaging-hosts/com.orbelianworks.wrenfield.json")));

    // Without profiles neither line is listed.
    QDir(home() + QStringLiteral("/.mozilla")).removeRecursively();
    QDir(home() + QStringLiteral("/.thunderbird")).removeRecursively();
    EXPECT_FALSE(BuildHostList(CurrentProductId(), environment).contains(browser));
    EXPECT_FALSE(BuildHostList(CurrentProductId(), environment).contains(mail));
}

// The browsers' line reports each browser: Firefox's profiles receive the package; Chromium gets only the
// host manifest, so its line says what is left to do instead of a success.
TEST_F(PluginConfigWindowTest, TheBrowsersLineReportsWhatEachBrowserGot) {
    const QString packages = PluginPackageFolder(programs());
    ASSERT_TRUE(writeFile(packages + QStringLiteral("/OBWWrenfieldPage.xpi"), "page"));
    const QString unpacked = UnpackedPageExtensionFolder(programs());
    const QString firefox = text(LanguageEnglish, TInstallText::PluginUpdated, QStringLiteral("Firefox"));
    const QString chromium = TfrmMainPlugins::ByHandText(LanguageEnglish, QStringLiteral("Chromium"), unpacked);
    // The expected report is built by the window's own function, so comparing the two proves
    // nothing about its content; this checks that it names the folder to load.
    EXPECT_TRUE(chromium.contains(unpacked));
    // With both browsers the report has two lines, Firefox's success and then Chromium's
    // instruction; with one browser it has that browser's line alone.
    const struct {
        bool firefox;
        bool chromium;
        QStringList report;
    } cases[] = {
        {false, true, {chromium}},
        {true, true, {firefox, chromium}},
        {true, false, {firefox}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "firefox " << c.firefox << ", chromium " << c.chromium);
        // Clears what the case before left behind. Without this the third case, meant for Firefox
        // alone, would still find the Chromium folder of the second.
        QDir(home() + QStringLiteral("/.mozilla")).removeRecursively();
        QDir(home() + QStringLiteral("/.config/chromium")).removeRecursively();
        // Firefox takes a profile to be found, Chromium only its configuration folder.
        if (c.firefox) ASSERT_TRUE(writeFile(home() + QStringLiteral("/.mozilla/firefox/p1.default/prefs.js"), ""));
        if (c.chromium) ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/.config/chromium")));
        m_reports.clear();
        m_window = open();
        m_window->SetHostList({QLatin1String(BrowserHostLine)});
        setState(0, Qt::Checked);
        m_window->btnUpdateClick();
        ASSERT_EQ(m_reports.size(), 1);
        EXPECT_EQ(m_reports[0], c.report.join(u'\n'));
        // Each browser is named by itself, not under a joint name.
        EXPECT_FALSE(m_reports[0].contains(QStringLiteral("Firefox / Chromium")));
        // Unchecked again: the plug-in goes.
        setState(0, Qt::Unchecked);
        // Anything this second update reports is cleared at the start of the next case, so the
        // report has to be judged before it.
        m_window->btnUpdateClick();
    }
    EXPECT_TRUE(TfrmMainPlugins::ByHandText(LanguageGerman, QStringLiteral("Chromium"), unpacked)
                    .contains(QStringLiteral("chrome://extensions")));
}

// A line reads name=package manager. A name with a full path to unopkg is an office suite; the
// same path without a name is unknown, and so is a bare unopkg without a folder.
TEST(PluginHosts, LinesOfTheOfficeSuiteAreKnownByTheirPackageManager) {
    EXPECT_EQ(HostKindOfLine(QStringLiteral("LibreOffice 7.4=/usr/bin/unopkg")), THostKind::OfficeSuite);
    EXPECT_EQ(HostKindOfLine(QStringLiteral("Mozilla Firefox (4.x)=")), THostKind::Unknown);
    EXPECT_EQ(HostKindOfLine(QStringLiteral("Something=unopkg")), THostKind::Unknown);
    EXPECT_EQ(HostKindOfLine(QStringLiteral("=/usr/bin/unopkg")), THostKind::Unknown);
    // An unknown line is refused with false, unlike the German mail line, which installs nothing
    // and succeeds.
    EXPECT_FALSE(
        InstallHostPlugin(QStringLiteral("Mozilla Firefox (4.x)="), 19, 1, QStringLiteral("/nowhere"), {}));
    EXPECT_EQ(HostName(QStringLiteral("LibreOffice 7.4=/usr/bin/unopkg")), QStringLiteral("LibreOffice 7.4"));
}

} // namespace

} // namespace wf::plugin_config_window_test
