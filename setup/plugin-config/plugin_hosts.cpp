/*
 * Finds the hosts an edition can serve and tests, installs or removes the plug-in of one host at a
 * time. BuildHostList turns the edition's bits and what is found on the machine into "name=value"
 * lines, and those lines are the handle the other functions work with. HostKindOfLine reads the
 * kind back from the value, and a switch on it leads to the office, browser or mail functions. No
 * state is kept here between calls; the folders and tools come in through TPluginHostEnvironment.
 * An unknown line ends in false on each of these paths.
 */
#include "setup/plugin-config/plugin_hosts.h"

#include "foundation/product/product_record.h"
#include "installation/edition_tables.h"

#include <QDir>
#include <QFileInfo>

namespace wf {

namespace {

// One matching row is enough. The two table tests come first, so the disk is looked at just for
// office packages of this edition.
bool hasOfficePackage(const QString& folder, int productId) {
    for (const TPluginData& row : EditionTables().Plugins)
        if (row.HostKind == PluginHostOffice && InEditionSet(row.Editions, productId) &&
            QFileInfo(folder + u'/' + row.File).isFile())
            return true;
    return false;
}

} // namespace

// For the running product the record already in use is taken; another one is looked up. A product
// without a record gives 0, which leaves BuildHostList with no hosts to look for.
int ProductHostBits(int productId) {
    TOBWAppConst record;
    if (productId == CurrentProductId())
        record = CurrentAppConst();
    else if (!GetAppConst(productId, record))
        return 0;
    // Bits above the four host bits are cut off: a PlugIns value of binary 10011 gives 3, the
    // office and browser bits.
    return static_cast<int>(record.InstallData.PlugIns.to_ulong() & 0x0f);
}

// A list given in the environment is returned as it is, before the edition's bits are even read.
QStringList BuildHostList(int productId, const TPluginHostEnvironment& environment) {
    if (environment.HostList) return *environment.HostList;
    QStringList list;
    const int bits = ProductHostBits(productId);
    if (bits & HostBitOffice)
        DetectOfficeSuites(list, true, environment.OfficeSearchPath, environment.OfficeSuiteFolders);
    const TBrowserFolders& browsers = environment.Browsers;
    // Either browser is enough for the line, and it is added once even when both are there.
    // InstallHostPlugin tells them apart later.
    if ((bits & HostBitBrowser) && (!ListProfileFolders(browsers.FirefoxRoot()).isEmpty() ||
                                    QFileInfo(browsers.ConfigHome + QStringLiteral("/chromium")).isDir()))
        list.append(QLatin1String(BrowserHostLine));
    // The mail client's line depends on the office bit, not on a bit of its own.
    if ((bits & HostBitOffice) && !ListProfileFolders(browsers.ThunderbirdRoot()).isEmpty())
        list.append(QLatin1String(MailHostLine));
    return list;
}

// Decides by the value alone, so the name shown to the user can change freely. "LibreOffice
// 7.4=/usr/bin/unopkg" has its "=" at 15 and the value "/usr/bin/unopkg", an office suite. A bare
// "unopkg" is not an absolute path and stays Unknown, as does a line with no "=" or with nothing
// before it.
THostKind HostKindOfLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) return THostKind::Unknown;
    const QString value = line.mid(equals + 1);
    if (value == QString::fromLatin1(BrowserHostLine).section(u'=', 1)) return THostKind::Browser;
    if (value == QString::fromLatin1(MailHostLine).section(u'=', 1)) return THostKind::MailClient;
    if (QDir::isAbsolutePath(value) && QFileInfo(value).fileName() == QLatin1String("unopkg"))
        return THostKind::OfficeSuite;
    return THostKind::Unknown;
}

// A line without "=" comes back whole, so an unknown host still has a name to show.
QString HostName(const QString& line) {
    return line.section(u'=', 0, 0);
}

// "/opt/wrenfield/bin" without an office package in it gives
// "/opt/wrenfield/share/wrenfield/plugins". The second folder is returned without testing that it
// exists, and the office package also decides for the browser and mail packages.
QString PluginPackageFolder(const QString& installFolder) {
    const QString folder = QDir::cleanPath(installFolder);
    if (hasOfficePackage(folder, CurrentProductId())) return folder;
    return QDir::cleanPath(folder + QStringLiteral("/../share/wrenfield/plugins"));
}

bool IsHostPluginInstalled(const QString& line, const TPluginHostEnvironment& environment) {
    switch (HostKindOfLine(line)) {
    case THostKind::OfficeSuite: return IsOfficePluginInstalled(UnopkgOfHostLine(line), environment.Unopkg);
    case THostKind::Browser: return IsIEPluginInstalled(CurrentProductId(), environment.Browsers);
    case THostKind::MailClient: return IsOutlookPluginInstalled(CurrentProductId(), environment.Browsers);
    case THostKind::Unknown: break;
    }
    return false;
}

QString UnpackedPageExtensionFolder(const QString& installFolder) {
    return PluginPackageFolder(installFolder) + QStringLiteral("/page-extension");
}

namespace {

// Handles the hosts that stand for one program. The browsers' line is dealt with in
// InstallHostPlugin before this is called, so its case here just returns false.
bool installOne(const QString& line, int productId, int language, const QString& installFolder,
                const TPluginHostEnvironment& environment, QStringList* messages) {
    switch (HostKindOfLine(line)) {
    case THostKind::OfficeSuite: {
        QString why;
        if (IsOfficePluginInstalled(UnopkgOfHostLine(line), environment.Unopkg, &why)) return true;
        // A reason here means the test itself failed, so whether the extension is there is not
        // known. The installation is then not tried and the reason is passed on.
        if (!why.isEmpty()) {
            if (messages) messages->append(why);
            return false;
        }
        // The list holds this one line, so the other office suites found are left alone.
        return InstallOfficePlugin(productId, language, PluginPackageFolder(installFolder), {line},
                                   environment.Unopkg, messages);
    }
    case THostKind::MailClient:
        return InstallOutlookPlugin(productId, language, PluginPackageFolder(installFolder), installFolder,
                                    environment.Browsers);
    case THostKind::Browser:
    case THostKind::Unknown: break;
    }
    return false;
}

} // namespace

// Returns one result for the line as a whole and, through programs, one per program. New entries
// are appended, so the caller passes an empty vector.
bool InstallHostPlugin(const QString& line, int productId, int language, const QString& installFolder,
                       const TPluginHostEnvironment& environment, QStringList* messages,
                       std::vector<THostProgramResult>* programs) {
    if (HostKindOfLine(line) != THostKind::Browser) {
        const bool done = installOne(line, productId, language, installFolder, environment, messages);
        if (programs)
            programs->push_back({HostName(line), done ? TProgramOutcome::Installed : TProgramOutcome::Failed, QString()});
        return done;
    }
    // The browsers' line: each browser the user has is told apart.
    TPagePluginReport report;
    const bool done = InstallIEPlugin(productId, language, PluginPackageFolder(installFolder), installFolder,
                                      environment.Browsers, &report);
    if (programs) {
        // With neither browser found the line still gets one entry under its own name, so programs
        // is never left empty after an installation.
        if (!report.FirefoxFound && !report.ChromiumFound)
            programs->push_back({HostName(line), done ? TProgramOutcome::Installed : TProgramOutcome::Failed, QString()});
        if (report.FirefoxFound)
            programs->push_back({QStringLiteral("Firefox"),
                                 report.FirefoxProfiles > 0 ? TProgramOutcome::Installed : TProgramOutcome::Failed,
                                 QString()});
        // A prepared Chromium is reported as ByHand together with the folder to load, since the
        // user has to finish the step. The folder stays empty on failure. These outcomes are set
        // apart from done, so a caller that wants the state of one browser has to read programs.
        if (report.ChromiumFound)
            programs->push_back({QStringLiteral("Chromium"),
                                 report.ChromiumHost ? TProgramOutcome::ByHand : TProgramOutcome::Failed,
                                 report.ChromiumHost ? UnpackedPageExtensionFolder(installFolder) : QString()});
    }
    return done;
}

// The messages list is passed on for office suites alone; for the browsers and the mail client the
// returned value is all the caller learns.
bool RemoveHostPlugin(const QString& line, int productId, const TPluginHostEnvironment& environment,
                      QStringList* messages) {
    switch (HostKindOfLine(line)) {
    case THostKind::OfficeSuite:
        return RemoveOfficePlugin(productId, {line}, false, 0, environment.Unopkg, messages);
    case THostKind::Browser: return RemoveIEPlugin(productId, environment.Browsers);
    case THostKind::MailClient: return RemoveOutlookPlugin(productId, environment.Browsers);
    case THostKind::Unknown: break;
    }
    return false;
}

} // namespace wf
