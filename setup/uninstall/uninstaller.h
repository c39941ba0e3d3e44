#pragma once

// The removal of an installation, as WrenfieldUnInstall runs it: the desktop entries of the shortcuts and
// the log-on entry, the installation's settings values, the plug-ins, the server registration, the
// installed files and, when asked, the user's own files in the data folder.
//
// Removal takes exactly what the installation recorded. The manifest the installer wrote beside the
// programs' folder lists every file, folder and desktop entry; it is outside input, so an entry is taken
// only when it lies inside the recorded installation (or, for desktop entries, inside the folders of
// application entries or the desktop), with links resolved. Without a manifest only the installation's
// known file names directly in the programs' folder go. A desktop entry goes only when its Exec line names
// a file of the installation. Nothing outside the data folder is ever deleted as user data. The only
// program removal runs for the office suite is the package manager of the suite it finds itself (as the
// installer looks for it), with arguments it builds from a known extension identifier: a recorded office
// extension that names another program, another identifier or bootstrap settings of its own is refused.
//
// A step that fails does not end the removal: the later steps still run, and what remains (files that
// could not be deleted, a plug-in not removed, a registration not removed) is listed in the result.

#include "installation/browser_plugins.h"
#include "installation/install_manifest.h"
#include "installation/install_routines.h"
#include "installation/install_texts.h"
#include "installation/office_plugins.h"
#include "installation/server_registration.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace wf {

// How the removal deletes a file of the installation, its desktop entries or the user's files (a test
// puts in one that cannot delete some).
class UninstallFiles {
public:
    virtual ~UninstallFiles() = default;
    // True when the file is gone.
    virtual bool DeleteFile(const QString& file) { return DeleteFileIfPresent(file); }
};

// Where the hosts' tools are looked for and how they are called. The defaults are the machine's.
struct TUninstallEnvironment {
    QString OfficeSearchPath; // empty: PATH
    QStringList OfficeSuiteFolders = DefaultOfficeSuiteFolders();
    TUnopkgOptions Unopkg;
    int ServerTimeLimitMs = ServerRegistrationTimeLimitMs;
    TBrowserFolders Browsers = TBrowserFolders::FromEnvironment();
    // The deletion of files (not owned); null: deleted from the disk.
    UninstallFiles* Files = nullptr;
};

struct TUninstallResult {
    QString InstallFolder;
    bool FolderPresent = false;
    bool ManifestUsed = false;
    QStringList Failures; // what remains, one line each (shown under install text 258)
    QStringList Refused;  // manifest entries outside the installation, left alone
    QStringList Removed;  // what went (files, entries, folders)
};

// The fixed file names an installation without a manifest may have left in its programs' folder,
// followed by the record's installed files (a tag list "<name>...").
QString UninstallDeletionList(int productId);

// The full paths of the user's own files of the product (user dictionaries and stores) that the scan of
// installed user data finds, scanned with the build's default interface language; empty when not wanted.
QStringList ListUserFileNames(int productId, bool wanted);

// Whether path (made absolute and clean) lies strictly inside folder, or is folder itself when allowSelf
// is set, with links in the folders above path resolved: a link that leads out of the folder does not
// count as inside.
bool PathLiesInside(const QString& path, const QString& folder, bool allowSelf = false);

// Whether the Exec line of a desktop entry names a file inside the folder (the program, or the document
// it opens); with exactTarget, that very file.
bool DesktopEntryNamesFile(const QString& entryFile, const QString& folder,
                           const QString& exactTarget = QString());

class TUninstaller : public QObject {
    Q_OBJECT
public:
    TUninstaller(int productId, int language, const TUninstallEnvironment& environment = {});

    // Also delete the user's own files found in the data folder.
    void SetDeleteUserFiles(bool on) { m_deleteUserFiles = on; }

    // Runs every step in order and returns what happened.
    TUninstallResult Run();

    // The install texts of the failure lines (authored here: the installation texts have none).
    static QString PluginNotRemovedText(int language, const QString& what);
    static QString RegistrationNotRemovedText(int language, const QString& what);

signals:
    // The step that begins (the status line in the interface language).
    void stepStarted(const QString& line);

private:
    bool m_deleteUserFiles = false;
    void readManifest();
    void removeShortcuts();
    void removeLogOnEntry();
    void removeRegistryEntries();
    void removePlugins();
    void unregisterServers();
    void deleteInstalledFiles();
    void deleteManifestFiles();
    void removeCreatedFolders();
    void deleteListedFiles(const QString& folder, const QString& tagList);
    void deleteUserFiles(const QStringList& files);
    void removeFolderChain(const QString& base, QString group);
    bool deleteEntryIfOurs(const QString& entry, const QString& exactTarget);
    void status(TInstallText text);
    bool deleteFile(const QString& file);

    int m_product;
    int m_language;
    TUninstallEnvironment m_environment;
    TUninstallResult m_result;
    QString m_installFolder; // clean, without trailing "/"
    QString m_root;          // the folder above it, where the manifest lies
    bool m_allUsers = false;
    std::optional<TInstallManifest> m_manifest;
};

} // namespace wf
