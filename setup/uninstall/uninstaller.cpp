/*
 * Removes one product's installation step by step: shortcuts, registry entries, plug-ins, server
 * registrations, files and finally folders. Run first finds the install folder and reads the
 * manifest the installation left; with a matching manifest the shortcut, file and folder steps
 * follow its records, without one they fall back to built-in tables and name lists. Recorded paths
 * are checked against the folders they may lie in before anything is deleted. The steps share
 * m_installFolder, m_root and m_manifest, which must be set before them, and collect their outcome
 * in m_result. A failure in one step is noted there and does not stop the next.
 */
#include "setup/uninstall/uninstaller.h"

#include "dictionary/sets/installed_dictionaries.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "platform/registry_accessor.h"
#include "installation/edition_tables.h"
#include "installation/installer.h"
#include "installation/shortcut_entries.h"
#include "installation/install_routines.h"
#include "installation/install_texts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace wf {

namespace {

// Bit 0 of the installation flags: the product key (the user's settings) stays on removal.
constexpr quint8 InstallFlagKeepProductKey = 1;
// A desktop entry above 65536 bytes is treated as having no Exec line, so it is not recognised as
// the product's and stays.
constexpr qint64 MaxDesktopEntrySize = 64 * 1024;
constexpr char UninstallKeyParent[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// File names that earlier packagings of the product left in the programs' folder.
constexpr const char* FixedDeletionNames[] = {
    "trans_pl.chm",     "trans_en.chm",     "trans_de.chm",        "trans_fr.chm",        "trans_it.chm",
    "trans_es.chm",     "slzew_pl.chm",     "slzew_en.chm",        "slzew_de.chm",        "slzew_fr.chm",
    "slzew_it.chm",     "slzew_es.chm",     "install.exe",         "instalator.exe",      "deinstall.exe",
    "uninstall.exe",    "deinstalator.exe", "start.exe",           "winieta.bmp",         "splash.bmp",
    "konfigurator.exe", "SAPI51tts.exe",    "troe_translate1.bmp", "troe_translate2.bmp", "troe_options.bmp",
    "oehook.dll",       "oestore.dll",      "oecom.dll",           "oeapiinitcom.dll",    "wPDFView02.dll"};

// Brings paths into one form so that they can be compared as text: "/opt/app//bin/../" becomes
// "/opt/app". An empty path stays empty, and "/" survives because the loop stops at one character.
QString clean(const QString& path) {
    if (path.isEmpty()) return QString();
    QString result = QDir::cleanPath(path);
    while (result.size() > 1 && result.endsWith(u'/'))
        result.chop(1);
    return result;
}

// Compares text only, so both paths must have gone through clean. The added slash makes
// "/opt/app2/x" lie outside "/opt/app"; the root already ends in one and gets no second. For equal
// paths allowSelf decides.
bool textInside(const QString& path, const QString& folder, bool allowSelf) {
    if (path.isEmpty() || folder.isEmpty()) return false;
    if (path == folder) return allowSelf;
    return path.startsWith(folder == QLatin1String("/") ? folder : folder + u'/');
}

// Something (a link included) stands at the path.
bool present(const QString& path) {
    // exists() follows links and is false for a link whose target is gone; the second test still
    // finds such a link.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

TOBWAppConst recordOf(int productId) {
    TOBWAppConst record;
    if (productId == CurrentProductId())
        record = CurrentAppConst();
    else
        GetAppConst(productId, record);
    return record;
}

// Splits the key at the last backslash, so "Software\A\B" opens "Software\A" and deletes "B". True
// means the key is gone or was not there.
bool deleteKeyIfPresent(RegistryRoot root, const QString& key) {
    const qsizetype split = key.lastIndexOf(u'\\');
    // A name without a parent part is refused, so a key directly under the root is not deleted.
    if (split <= 0) return false;
    RegistryAccessor registry(root, RegistryAccessor::Access::Full);
    if (!registry.openKey(key.left(split), false)) return true; // no parent, so no key
    const QString child = key.mid(split + 1);
    bool result = true;
    if (registry.keyExists(child)) result = registry.deleteKey(child);
    // closeKey stands first so that it runs even when the deletion failed.
    return registry.closeKey() && result;
}

// The Exec line of a desktop entry's main group, unescaped; empty when there is none or the file is no
// regular file.
QString desktopExecLine(const QString& entryFile) {
    const QFileInfo info(entryFile);
    if (info.isSymLink() || !info.isFile() || info.size() > MaxDesktopEntrySize) return QString();
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    bool mainGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Each group header switches the flag, so an Exec line of another group, such as a
            // desktop action, is passed over.
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (mainGroup && line.startsWith(QLatin1String("Exec=")))
            return UnescapeDesktopValue(line.mid(5).trimmed());
    }
    return QString();
}

} // namespace

// Builds one string of names in angle brackets, such as "<install.exe><start.exe>", and appends
// the product record's own list, which has to use the same form. The brackets let
// deleteListedFiles match whole names.
QString UninstallDeletionList(int productId) {
    QString list;
    for (const char* name : FixedDeletionNames)
        list += u'<' + QString::fromLatin1(name) + u'>';
    return list + recordOf(productId).InstallData.InstalledFiles;
}

// Returns the file names of the dictionaries found for the product, each once. When they are not
// wanted, it returns before any scan.
QStringList ListUserFileNames(int productId, bool wanted) {
    if (!wanted) return {};
    TInstalledDictionaries list;
    list.ScanInstalled(productId, recordOf(productId).DefaultGuiLanguage);
    QStringList files;
    for (const auto& item : list.Items)
        if (!files.contains(item->FileName)) files.append(item->FileName);
    return files;
}

// Tests the text first, then the folders on disk. With "/opt/app/link" pointing to "/home", the
// path "/opt/app/link/x" passes the text test, but its resolved parent is "/home", so it is
// rejected. The last part of the path is not resolved: a link lying in the folder counts as
// inside, wherever it points.
bool PathLiesInside(const QString& path, const QString& folder, bool allowSelf) {
    if (!QDir::isAbsolutePath(path) || !QDir::isAbsolutePath(folder)) return false;
    const QString target = clean(path);
    const QString base = clean(folder);
    if (!textInside(target, base, allowSelf)) return false;
    // The folders above the target, with links resolved, must still lie in the folder (itself resolved).
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    // A folder that does not exist has no canonical path, so nothing counts as lying in it.
    if (canonicalBase.isEmpty()) return false;
    // Equal paths get this far only when allowSelf permitted them in the text test.
    if (target == base) return true;
    const QString canonicalParent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    // The parent may be the folder itself, which is the case for a file directly in it. A missing
    // parent gives false.
    return !canonicalParent.isEmpty() && textInside(canonicalParent, canonicalBase, true);
}

// Decides from the Exec line whether an entry belongs to the installation. With an exact target
// one argument must equal it; without one, an absolute argument inside the folder is enough. In
// "env /opt/app/run" the relative "env" is skipped and the second argument decides. This is a text
// comparison, without resolving links.
bool DesktopEntryNamesFile(const QString& entryFile, const QString& folder, const QString& exactTarget) {
    const QString exec = desktopExecLine(entryFile);
    if (exec.isEmpty()) return false;
    const QString base = clean(folder);
    const QString target = clean(exactTarget);
    for (const QString& argument : SplitDesktopExec(exec)) {
        if (!QDir::isAbsolutePath(argument)) continue;
        const QString named = clean(argument);
        if (target.isEmpty() ? textInside(named, base, false) : named == target) return true;
    }
    return false;
}

TUninstaller::TUninstaller(int productId, int language, const TUninstallEnvironment& environment)
    : m_product(productId), m_language(language), m_environment(environment) {}

// The file deletions of the steps go through here, so the environment can put its own
// implementation in their place; folders are removed directly with rmdir.
bool TUninstaller::deleteFile(const QString& file) {
    return m_environment.Files ? m_environment.Files->DeleteFile(file) : DeleteFileIfPresent(file);
}

// German for that language, English for all others. The text goes into Failures and so reaches the
// list in the window.
QString TUninstaller::PluginNotRemovedText(int language, const QString& what) {
    return (language == LanguageGerman ? QStringLiteral("Zusatz nicht entfernt: %1")
                                       : QStringLiteral("Plug-in not removed: %1"))
        .arg(what);
}

QString TUninstaller::RegistrationNotRemovedText(int language, const QString& what) {
    return (language == LanguageGerman ? QStringLiteral("Registrierung nicht aufgehoben: %1")
                                       : QStringLiteral("Registration not removed: %1"))
        .arg(what);
}

void TUninstaller::status(TInstallText text) {
    emit stepStarted(GetInstallText(m_language, text));
}

// The order matters. The install folder and the AllUsers value are read before
// removeRegistryEntries deletes them, and the manifest is loaded before deleteManifestFiles
// removes it.
TUninstallResult TUninstaller::Run() {
    m_result = TUninstallResult();
    const TOBWAppConst record = recordOf(m_product);
    m_installFolder = clean(GetInstallFolder(m_product));
    m_result.InstallFolder = m_installFolder;
    bool allUsers = false;
    // Decides between the common and the user's own menu and desktop folders, and which registry
    // root holds the installation's values. When nothing can be read, m_allUsers keeps the value
    // it had.
    if (RegReadBool(HKEY_CURRENT_USER, record.ProductKey, QStringLiteral("AllUsers"), allUsers))
        m_allUsers = allUsers;
    // An empty or relative path and "/" do not count as an installation. Shortcuts, registry and
    // plug-ins are still handled then, but no server, file or folder step runs.
    m_result.FolderPresent = !m_installFolder.isEmpty() && QDir::isAbsolutePath(m_installFolder) &&
                             m_installFolder != QLatin1String("/") && QFileInfo(m_installFolder).isDir();
    // The user's files are found through the installation, which the removal ends: scan them first.
    const QStringList userFiles =
        m_result.FolderPresent ? ListUserFileNames(m_product, m_deleteUserFiles) : QStringList();
    // The root is the folder above the install folder: "/opt/suite/dict" gives "/opt/suite". The
    // manifest is looked for by it, and the recorded files must lie in it.
    if (!m_installFolder.isEmpty()) m_root = clean(QFileInfo(m_installFolder).absolutePath());
    readManifest();

    removeShortcuts();
    removeRegistryEntries();
    removePlugins();
    if (m_result.FolderPresent) {
        // Has to precede the deletion, because a server whose file is gone is skipped.
        unregisterServers();
        deleteInstalledFiles();
        if (!userFiles.isEmpty()) deleteUserFiles(userFiles);
        // Last: the steps before may empty a folder (or, looking for the user's files, make the data folder).
        if (m_manifest) removeCreatedFolders();
    }
    // Refused entries are logged but are not failures, so they do not keep the window from
    // reporting success.
    for (const QString& refused : m_result.Refused)
        qWarning().noquote() << QStringLiteral("Not part of the installation, left alone: %1").arg(refused);
    return m_result;
}

// On each early return m_manifest stays empty, and the later steps use the built-in lists instead.
void TUninstaller::readManifest() {
    m_manifest.reset();
    if (m_root.isEmpty() || m_root == QLatin1String("/")) return;
    QFile file(InstallManifestPath(m_root));
    const QFileInfo info(file.fileName());
    if (info.isSymLink() || !info.isFile() || info.size() > TInstallManifest::MaxFileSize) return;
    if (!file.open(QIODevice::ReadOnly)) return;
    TInstallManifest manifest;
    QString error;
    if (!TInstallManifest::FromJson(file.readAll(), manifest, error)) {
        qWarning().noquote()
            << QStringLiteral("The manifest \"%1\" cannot be read (%2)").arg(file.fileName(), error);
        return;
    }
    // Only the record of this very installation counts.
    if (manifest.ProductId != m_product || clean(manifest.Root) != m_root ||
        clean(manifest.InstallFolder) != m_installFolder)
        return;
    m_manifest = std::move(manifest);
    m_result.ManifestUsed = true;
}

// An entry that is missing or names another program is left alone without a failure; only a
// deletion that was tried and did not work is recorded as one.
bool TUninstaller::deleteEntryIfOurs(const QString& entry, const QString& exactTarget) {
    if (!present(entry)) return false;
    if (!DesktopEntryNamesFile(entry, m_installFolder, exactTarget)) return false;
    if (deleteFile(entry)) {
        m_result.Removed.append(entry);
        return true;
    }
    m_result.Failures.append(entry);
    return false;
}

void TUninstaller::removeShortcuts() {
    status(TInstallText::DeletingShortcuts);
    const QString programs = clean(GetSpecialFolder(m_allUsers ? FolderCommonPrograms : FolderPrograms));
    const QString desktop = clean(GetSpecialFolder(m_allUsers ? FolderCommonDesktop : FolderDesktop));
    QString group;
    if (!programs.isEmpty()) {
        const TLanguageSet languages = recordOf(m_product).GuiLanguages;
        // The menu folder's name depends on the language, so the product's languages are tried in
        // order until one of their folders exists. With bits 0 and 2 set, languages 0 and 2 are
        // tried and 1 is skipped.
        for (int language = 0; language < static_cast<int>(languages.size()) && group.isEmpty(); ++language) {
            if (!languages.test(static_cast<std::size_t>(language))) continue;
            // Forward slashes make a nested group a path that removeFolderChain can shorten part
            // by part.
            const QString candidate = GetMenuStartFolder(m_product, language).replace(u'\\', u'/');
            if (!candidate.isEmpty() && QFileInfo(programs + u'/' + candidate).isDir()) group = candidate;
        }
    }
    if (!m_installFolder.isEmpty()) {
        if (m_manifest) {
            for (const TManifestFile& entry : m_manifest->DesktopEntries) {
                // A recorded entry must lie in the menu or desktop folder, and deleteEntryIfOurs
                // then also requires that it starts something in the install folder.
                const bool allowed = (!programs.isEmpty() && PathLiesInside(entry.Path, programs)) ||
                                     (!desktop.isEmpty() && PathLiesInside(entry.Path, desktop));
                if (!allowed) {
                    m_result.Refused.append(entry.Path);
                    continue;
                }
                deleteEntryIfOurs(entry.Path, QString());
            }
        } else {
            // Without a manifest the names come from the table of the product's edition. A file of
            // the same name could belong to something else, so the entry must start exactly the
            // row's target.
            for (const TShortcutData& row : EditionTables().Shortcuts) {
                if (!InEditionSet(row.Editions, m_product)) continue;
                const QString name = ShortcutEntryFileName(row);
                const QString target = m_installFolder + u'/' + row.TargetFile;
                if (row.InMenu() && !group.isEmpty())
                    deleteEntryIfOurs(programs + u'/' + group + u'/' + name, target);
                if (row.OnDesktop() && !desktop.isEmpty() && QFileInfo(desktop).isDir())
                    deleteEntryIfOurs(desktop + u'/' + name, target);
            }
        }
        removeLogOnEntry();
    }
    // Comes after the entries are deleted, because only an empty group folder can be removed.
    if (!group.isEmpty()) removeFolderChain(programs, group);
}

// Looks in the user's own autostart folder, also for an installation for all users. Product 3
// gives "Dictionary3.desktop", which goes only if it starts something from the install folder.
void TUninstaller::removeLogOnEntry() {
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/autostart/Dictionary%1.desktop").arg(m_product);
    deleteEntryIfOurs(entry, QString());
}

// For the group "A/B" it removes "A/B" and then "A" below the base, but not the base itself. rmdir
// fails on a folder that still holds something, which ends the walk without recording a failure.
void TUninstaller::removeFolderChain(const QString& base, QString group) {
    while (!group.isEmpty()) {
        const QString folder = base + u'/' + group;
        const QFileInfo info(folder);
        if (info.isSymLink() || !info.isDir() || !QDir().rmdir(folder)) return;
        m_result.Removed.append(folder);
        const qsizetype slash = group.lastIndexOf(u'/');
        group = slash < 0 ? QString() : group.left(slash);
    }
}

// Deletes the installation's single values first, because the product key itself may be kept and
// must then not go on naming an installation. The results of these deletions are not recorded in
// Failures.
void TUninstaller::removeRegistryEntries() {
    status(TInstallText::DeletingRegistry);
    const TOBWAppConst record = recordOf(m_product);
    const QString key = record.ProductKey;
    // The installation's own values: where it lies, the update list's address, whether it is for all users.
    const RegistryRoot installRoot = m_allUsers ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    // The install folder can be stored under two value names, one for each setting of the flag, so
    // both are deleted.
    for (bool strong : {false, true})
        RegDeleteValueIfPresent(installRoot, key, InstallFolderValueName(m_product, strong));
    RegDeleteValueIfPresent(installRoot, key, QStringLiteral("UpdateFileLink"));
    RegDeleteValueIfPresent(RegistryRoot::CurrentUser, key, QStringLiteral("AllUsers"));
    // And what the manifest recorded, as long as it is a value of the product's key.
    if (m_manifest) {
        for (const TManifestValue& value : m_manifest->Values) {
            // Registry key names do not distinguish case, so neither does this comparison. A
            // record for another key, or without a value name, is refused.
            if (value.Key.compare(key, Qt::CaseInsensitive) != 0 || value.Name.isEmpty()) {
                m_result.Refused.append(value.Key + u'\\' + value.Name);
                continue;
            }
            RegDeleteValueIfPresent(value.Root, value.Key, value.Name);
        }
    }
    for (RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        // Tests a single bit: flags of 3 keep the key, flags of 2 let it go. The uninstall entry
        // below is deleted in either case, and both roots are visited whatever m_allUsers says.
        if (!(record.InstallData.Flags & InstallFlagKeepProductKey) && !key.isEmpty())
            deleteKeyIfPresent(root, key);
        const QString uninstallName = record.InstallData.Names[0];
        if (!uninstallName.isEmpty())
            deleteKeyIfPresent(root, QLatin1String(UninstallKeyParent) + u'\\' + uninstallName);
    }
}

void TUninstaller::removePlugins() {
    // The suite found now, the way the installation looks for it: only its package manager is ever run.
    QStringList suites;
    DetectOfficeSuites(suites, true, m_environment.OfficeSearchPath, m_environment.OfficeSuiteFolders);
    // The extensions the installation added, each as it was added (for every user or not). The manifest
    // only picks among what the uninstaller trusts anyway: its package manager must be the suite's found
    // now, its identifier one of this product's extensions, and no bootstrap settings but the
    // uninstaller's own; any other entry is refused.
    QStringList handled;
    if (m_manifest) {
        for (const TManifestOfficeExtension& extension : m_manifest->OfficeExtensions) {
            const std::optional<TOfficeExtensionRemoval> removal =
                CheckOfficeExtensionRecord(extension, m_product, suites, m_environment.Unopkg.Settings);
            if (!removal) {
                m_result.Refused.append(extension.Unopkg + u' ' + extension.Identifier);
                continue;
            }
            // Noted before the attempt, so a suite whose recorded extension could not be removed
            // is not tried again by the loop below.
            handled.append(removal->Unopkg);
            TUnopkgOptions options = m_environment.Unopkg;
            options.Shared = extension.Shared;
            QString why;
            if (!RemoveOfficeExtension(removal->Unopkg, removal->Identifier, options, &why)) {
                qWarning().noquote() << why;
                m_result.Failures.append(PluginNotRemovedText(m_language, removal->Identifier));
            }
        }
    }
    // And the extension of every other suite found, whoever added it.
    for (const QString& suite : suites) {
        // Compares package managers, since that is what the handled list holds, not whole suite
        // lines.
        if (handled.contains(UnopkgOfHostLine(suite))) continue;
        QStringList messages;
        if (!RemoveOfficePlugin(m_product, {suite}, false, 0, m_environment.Unopkg, &messages)) {
            for (const QString& message : messages)
                qWarning().noquote() << message;
            // Takes the part before the first equals sign: "Suite=/path" is reported as "Suite".
            m_result.Failures.append(PluginNotRemovedText(m_language, suite.section(u'=', 0, 0)));
        }
    }
    // The page translator and the mail add-in: their packages in the user's profiles, the host manifests
    // and the launcher's log-on entry, each only where this product's files were written.
    if (!RemoveIEPlugin(m_product, m_environment.Browsers))
        m_result.Failures.append(PluginNotRemovedText(m_language, QString::fromLatin1(BrowserHostLine).section(u'=', 0, 0)));
    if (!RemoveOutlookPlugin(m_product, m_environment.Browsers))
        m_result.Failures.append(PluginNotRemovedText(m_language, QString::fromLatin1(MailHostLine).section(u'=', 0, 0)));
    // The launcher is asked for first, so its absence is not reported as a failed removal.
    if (IsMailHelperInstalled(m_product, m_environment.Browsers) && !RemoveMailHelper(m_product, m_environment.Browsers))
        m_result.Failures.append(PluginNotRemovedText(m_language, QStringLiteral("mail launcher")));
}

// Goes by the edition's table, not the manifest. A server that cannot be unregistered is reported,
// but its file is still deleted afterwards.
void TUninstaller::unregisterServers() {
    for (const TDllData& row : EditionTables().ServerFiles) {
        if (!InEditionSet(row.Editions, m_product)) continue;
        const QString server = m_installFolder + u'/' + row.FileName;
        if (!QFileInfo(server).isFile()) continue;
        if (!UnregisterServerFile(server, m_environment.ServerTimeLimitMs))
            m_result.Failures.append(RegistrationNotRemovedText(m_language, server));
    }
}

void TUninstaller::deleteInstalledFiles() {
    status(TInstallText::DeletingFiles);
    if (m_manifest)
        deleteManifestFiles();
    else
        deleteListedFiles(m_installFolder, UninstallDeletionList(m_product));
}

void TUninstaller::deleteManifestFiles() {
    // Earlier steps may already have added failures, so only new ones count. With 2 before and 2
    // after, the manifest is deleted; with 3 after, it stays.
    const int failuresBefore = static_cast<int>(m_result.Failures.size());
    for (const TManifestFile& file : m_manifest->Files) {
        if (!PathLiesInside(file.Path, m_root)) {
            m_result.Refused.append(file.Path);
            continue;
        }
        const QString path = clean(file.Path);
        const QFileInfo info(path);
        // Only what is still what the installation put there: a link stays a link, a file a regular file.
        const bool ours = file.LinkTarget.isEmpty() ? info.isFile() && !info.isSymLink() : info.isSymLink();
        // A file that is already gone, or has changed its kind, is passed over without a failure.
        if (!ours) continue;
        if (deleteFile(path))
            m_result.Removed.append(path);
        else
            m_result.Failures.append(path);
    }
    // The record goes with the files; it stays while some of them remain, for a later attempt.
    if (m_result.Failures.size() == failuresBefore) {
        const QString manifest = InstallManifestPath(m_root);
        if (!deleteFile(manifest)) m_result.Failures.append(manifest);
    }
}

// Needs a manifest, which Run checks before the call. A folder that is not empty stays and is not
// reported as a failure.
void TUninstaller::removeCreatedFolders() {
    // The folders the installation created, children before their parents, each only when empty.
    const QString programs = clean(GetSpecialFolder(m_allUsers ? FolderCommonPrograms : FolderPrograms));
    const QStringList suiteFolders = m_allUsers ? QStringList() : SuiteUserFolders(m_product);
    QStringList folders = m_manifest->Folders;
    // A folder's path is longer than its parent's, so sorting by length is enough: "/opt/a/b" with
    // 8 characters comes before "/opt/a" with 6.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& folder : folders) {
        const QString path = clean(folder);
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isDir()) continue;
        // Folders the installation created above the folder of application entries (the desktop's own
        // data folders, when they were missing) stay: other programs keep their things there. The suite's
        // own folders in the home (its data and cache folders) go as well.
        const bool allowed =
            PathLiesInside(path, m_root, true) || (!programs.isEmpty() && PathLiesInside(path, programs, true)) ||
            std::any_of(suiteFolders.begin(), suiteFolders.end(),
                        [&](const QString& own) { return PathLiesInside(path, own, true); });
        if (!allowed) continue;
        if (QDir().rmdir(path)) m_result.Removed.append(path);
    }
}

// Looks only at files directly in the folder and does not go into subfolders. Both sides are put
// in lower case, so "Start.EXE" matches "<start.exe>".
void TUninstaller::deleteListedFiles(const QString& folder, const QString& tagList) {
    const QString tags = tagList.toLower();
    const QFileInfoList files = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : files) {
        // With the brackets in the search, "start.exe" cannot match inside "<restart.exe>".
        if (!tags.contains(u'<' + info.fileName().toLower() + u'>')) continue;
        const QString path = folder + u'/' + info.fileName();
        if (deleteFile(path))
            m_result.Removed.append(path);
        else
            m_result.Failures.append(path);
    }
    // Works only when nothing is left, so a file not on the list keeps the folder; that is not
    // counted as a failure.
    if (QDir().rmdir(folder)) m_result.Removed.append(folder);
}

// Takes the list collected before the removal began, since the scan depends on the installation.
void TUninstaller::deleteUserFiles(const QStringList& files) {
    // Only files of the data folder, by their full path: a user dictionary kept elsewhere is the user's.
    const QString dataFolder = clean(GetDataFolder(m_product));
    for (const QString& file : files) {
        if (!PathLiesInside(file, dataFolder)) continue;
        const QFileInfo info(file);
        // An earlier step may already have deleted the file, which is no failure. The link test
        // keeps a link with a missing target in the run.
        if (!info.isFile() && !info.isSymLink()) continue;
        if (deleteFile(file))
            m_result.Removed.append(clean(file));
        else
            m_result.Failures.append(clean(file));
    }
}

} // namespace wf
