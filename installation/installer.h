#pragma once

// The installer WrenfieldInstall: installs the tree that "cmake --install" staged (bin/, share/, ...) for
// the current user into "<XDG data folder>/wrenfield", or for all users (as root) into "/opt/wrenfield";
// records the programs' folder where GetInstallFolder reads it, the update list's address and whether the
// installation is for all users; writes a desktop entry per shortcut row of the edition; registers the
// server program; adds the office suite's extension to the suites found (when the tree holds its package);
// makes the suite's folders in the user's home (SuiteUserFolders); and last writes the manifest of everything
// it created, which removal rests on.

#include "foundation/product/product_record.h"
#include "installation/office_plugins.h"
#include "installation/server_registration.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wf {

struct TInstallOptions {
    QString SourceRoot;    // the staged tree
    QString TargetRoot;    // empty: DefaultInstallRoot(AllUsers)
    bool AllUsers = false; // needs administrator rights
    int ProductId = ThisProductId;
    int Language = -1; // interface language of the menu folder; -1: the stored interface language
    int ServerTimeLimitMs = ServerRegistrationTimeLimitMs;
    // The office suite's extension: off leaves the suites alone. Its package manager is looked for on
    // OfficeSearchPath (empty: PATH), then in the suite folders; Unopkg says how it is called (for all
    // users the package is added for every user of the machine).
    bool OfficeExtension = true;
    QString OfficeSearchPath;
    QStringList OfficeSuiteFolders = DefaultOfficeSuiteFolders();
    TUnopkgOptions Unopkg;
};

struct TInstallReport {
    bool Ok = false;
    QString TargetRoot;
    QString InstallFolder;
    QString ManifestPath;
    int FilesInstalled = 0;
    QStringList DesktopEntries;
    QStringList ServersRegistered;
    QStringList OfficeSuites; // the host-list lines of the suites that received the extension
    QStringList Errors;
    QStringList Notes;
};

// The folder of the plug-in packages inside an installation root.
QString InstallPluginFolder(const QString& root);

// "<XDG data folder>/wrenfield" for the user, "/opt/wrenfield" for all users.
QString DefaultInstallRoot(bool allUsers);
// The programs' folder inside an installation root.
QString InstallProgramFolder(const QString& root);

// The folders in the user's home that the suite's programs keep their things in, parents first: the data
// folder (its user dictionaries and stores; products 13 and above) and the suite's cache folder with the
// updates' download folder. A user's installation makes those that are missing and records them, so that
// removal takes them away again when they are empty.
QStringList SuiteUserFolders(int productId);

// Runs the installation. Never raises; failures are in the report's errors (the manifest still records
// what was created before the failure).
TInstallReport RunInstallation(const TInstallOptions& options);

struct TInstallManifest;
struct TManifestOfficeExtension;

// What removal may do for an office extension the manifest records: the package manager of the suite of
// the host list (DetectOfficeSuites, found now) that the record names, links resolved, and the identifier
// of one of the product's office extensions. The record only chooses among these; it is refused (empty)
// when it names another program or identifier, or bootstrap settings other than the caller's own.
struct TOfficeExtensionRemoval {
    QString Unopkg;
    QString Identifier;
};
std::optional<TOfficeExtensionRemoval> CheckOfficeExtensionRecord(const TManifestOfficeExtension& extension,
                                                                  int productId, const QStringList& suites,
                                                                  const QStringList& ownSettings);

// Removes the office extensions the manifest records from the suites of the host list, each as it was
// added (for every user or not), called with the options (their settings the only ones a record may
// name). True when none is left; a refused record and the reasons of failures go into messages.
bool UndoOfficeExtensions(const TInstallManifest& manifest, const QStringList& suites,
                          const TUnopkgOptions& options = {}, QStringList* messages = nullptr);

} // namespace wf
