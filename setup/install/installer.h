#pragma once

// The installer WrenfieldInstall: installs the tree that "cmake --install" staged (bin/, share/, ...) for
// the current user into "<XDG data folder>/wrenfield", or for all users (as root) into "/opt/wrenfield";
// records the programs' folder where GetInstallFolder reads it, the update list's address and whether the
// installation is for all users; writes a desktop entry per shortcut row of the edition; registers the
// server program; and last writes the manifest of everything it created, which removal rests on.

#include "foundation/product/product_record.h"
#include "setup/server_registration.h"

#include <QString>
#include <QStringList>

namespace wf {

struct TInstallOptions {
    QString SourceRoot;   // the staged tree
    QString TargetRoot;   // empty: DefaultInstallRoot(AllUsers)
    bool AllUsers = false; // needs administrator rights
    int ProductId = ThisProductId;
    int Language = -1; // interface language of the menu folder; -1: the stored interface language
    int ServerTimeLimitMs = ServerRegistrationTimeLimitMs;
};

struct TInstallReport {
    bool Ok = false;
    QString TargetRoot;
    QString InstallFolder;
    QString ManifestPath;
    int FilesInstalled = 0;
    QStringList DesktopEntries;
    QStringList ServersRegistered;
    QStringList Errors;
    QStringList Notes;
};

// "<XDG data folder>/wrenfield" for the user, "/opt/wrenfield" for all users.
QString DefaultInstallRoot(bool allUsers);
// The programs' folder inside an installation root.
QString InstallProgramFolder(const QString& root);

// Runs the installation. Never raises; failures are in the report's errors (the manifest still records
// what was created before the failure).
TInstallReport RunInstallation(const TInstallOptions& options);

} // namespace wf
