#pragma once

// The host programs the plug-in configuration offers and what it does for each. The host list has one
// "name=value" line per host; a line of the office suite is a line of DetectOfficeSuites
// ("LibreOffice 7.4=/usr/bin/unopkg"), whose value is the suite's package manager. A line of no known kind
// shows unchecked and nothing is done for it.

#include "installation/browser_plugins.h"
#include "installation/office_plugins.h"
#include "installation/server_registration.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wf {

// Host bits of the edition's installation data (InstallData.PlugIns holds them as bits 0-3).
inline constexpr int HostBitOffice = 1;
inline constexpr int HostBitBrowser = 2;
inline constexpr int HostBitSecondBrowser = 4;
inline constexpr int HostBitMailLauncher = 8;

// Where the hosts' tools are looked for and how they are called. The defaults are the machine's.
struct TPluginHostEnvironment {
    QString OfficeSearchPath; // empty: PATH
    QStringList OfficeSuiteFolders = DefaultOfficeSuiteFolders();
    TUnopkgOptions Unopkg;
    int ServerTimeLimitMs = ServerRegistrationTimeLimitMs;
    TBrowserFolders Browsers = TBrowserFolders::FromEnvironment();
    // A host list given in place of the one found on the machine.
    std::optional<QStringList> HostList;
};

enum class THostKind { Unknown, OfficeSuite, Browser, MailClient };

// The host bits of the product's edition.
int ProductHostBits(int productId);
// The host list of the product's edition: with the office bit, one line per office suite found and the
// mail client's line when the user has mail profiles; with the browser bit, the browsers' line when the
// user has browser profiles or Chromium's configuration (the environment's own list when it gives one).
QStringList BuildHostList(int productId, const TPluginHostEnvironment& environment);

THostKind HostKindOfLine(const QString& line);
// The line's name (the text before the first "="), as the list shows it.
QString HostName(const QString& line);

// The folder of the plug-in packages of an installation folder (the programs' folder): the folder itself
// when it holds the office package, else "share/wrenfield/plugins" beside it, where the installer puts it.
QString PluginPackageFolder(const QString& installFolder);

// What an installation did for one program behind a host line (the browsers' line stands for two).
enum class TProgramOutcome {
    Installed, // the plug-in is in place
    Failed,    // it is not
    ByHand,    // the host is prepared; the user adds the extension (Chromium loads it unpacked from Folder)
};
struct THostProgramResult {
    QString Program;
    TProgramOutcome Outcome = TProgramOutcome::Failed;
    QString Folder;
    bool operator==(const THostProgramResult&) const = default;
};

// The folder of the unpacked page extension of an installation folder, which Chromium loads.
QString UnpackedPageExtensionFolder(const QString& installFolder);

// Whether the host's plug-in is installed (false for an unknown host or a failed test).
bool IsHostPluginInstalled(const QString& line, const TPluginHostEnvironment& environment);
// Installs the host's plug-in from the packages of the installation folder. An office extension already
// installed counts as installed without any work. False for an unknown host; reasons go into messages;
// programs, when given, receives what was done for each program of the line (the line's name for a
// host of one program).
bool InstallHostPlugin(const QString& line, int productId, int language, const QString& installFolder,
                       const TPluginHostEnvironment& environment, QStringList* messages = nullptr,
                       std::vector<THostProgramResult>* programs = nullptr);
// Removes the host's plug-in (every language's).
bool RemoveHostPlugin(const QString& line, int productId, const TPluginHostEnvironment& environment,
                      QStringList* messages = nullptr);

} // namespace wf
