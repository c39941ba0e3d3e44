/*
 * Copies a staged tree into an installation root, stores where it went, and writes the menu and
 * desktop entries, registers the servers and adds the office extension. An Installation object
 * does this in one pass, driven by run(): each step adds what it made to m_manifest and its
 * problems to the report. Errors make the installation fail, whereas notes only inform. The
 * manifest is written last, also after a failed step, so that what was done up to then can be
 * removed. The free functions give the folder layout and undo the office extensions that a
 * manifest records.
 */
#include "installation/installer.h"

#include "foundation/desktop/shell_routines.h"
#include "foundation/io/byte_scrambler.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/install_folders.h"
#include "platform/registry_accessor.h"
#include "installation/edition_tables.h"
#include "installation/install_files.h"
#include "installation/install_manifest.h"
#include "installation/shortcut_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

namespace wf {

namespace {

// The scrambling variant of the recorded installation folder (the one GetInstallFolder decodes).
constexpr int InstallFolderScrambleVariant = 5;
// The first product whose data folder lies in the user's XDG data folder (GetDataFolder).
constexpr int FirstUserDataProductId = 13;
// Readable by all and writable by the owner (0644); the launchers below add the execute bits
// (0755).
constexpr QFileDevice::Permissions EntryPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions LauncherPermissions =
    EntryPermissions | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// An empty path has to stay empty: QDir would take it as the current folder, and a missing source
// or target would go unnoticed.
QString absoluteClean(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

// Both paths must be absolute and clean, since only their texts are compared. The added slash
// keeps "/opt/ab" from counting as inside "/opt/a"; the folder "/" already ends in one and gets no
// second.
bool inside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder == QLatin1String("/") ? folder : folder + u'/');
}

// Meant for one run: the record and the report only grow, so a second run() would add everything
// again. It keeps references to the options and the report, which have to outlive it.
class Installation {
public:
    Installation(const TInstallOptions& options, TInstallReport& report)
        : m_options(options), m_report(report) {}

    // The order matters. Failed options end the run before anything is written. The entries and
    // servers refer to files that copyTree has put in place, and they are left out when the copy
    // or the stored values failed.
    void run() {
        if (!checkOptions()) return;
        readEarlierManifest();
        const bool copied = copyTree();
        if (copied && recordValues()) {
            makeUserFolders();
            writeEntries();
            registerServers();
            addOfficeExtension();
        }
        // Comes before Ok is set, so that a manifest that cannot be written also makes the
        // installation fail.
        writeManifest();
        m_report.Ok = m_report.Errors.isEmpty();
    }

private:
    // Returns false so that a step can note its error and give up in one statement.
    bool fail(const QString& message) {
        m_report.Errors.append(message);
        return false;
    }

    // Fills the paths, the product record and the head of the manifest that the later steps read.
    // It touches no file, so a refusal here leaves the system as it was.
    bool checkOptions() {
        m_source = absoluteClean(m_options.SourceRoot);
        if (m_source.isEmpty() || !QFileInfo(m_source).isDir())
            return fail(QStringLiteral("The staged tree \"%1\" is not a folder").arg(m_options.SourceRoot));
        if (!QFileInfo(m_source + QStringLiteral("/bin")).isDir())
            return fail(QStringLiteral("The staged tree \"%1\" has no bin folder").arg(m_source));
        if (m_options.AllUsers && ::geteuid() != 0)
            return fail(QStringLiteral("Installing for all users needs administrator rights"));
        // Besides checking the id this fills m_record, from which recordValues takes the settings
        // key and the update address.
        if (!GetAppConst(m_options.ProductId, m_record))
            return fail(QStringLiteral("No product has the id %1").arg(m_options.ProductId));
        m_root = absoluteClean(m_options.TargetRoot.isEmpty() ? DefaultInstallRoot(m_options.AllUsers)
                                                              : m_options.TargetRoot);
        if (m_root.isEmpty() || m_root == QLatin1String("/"))
            return fail(QStringLiteral("No folder to install into"));
        // Either nesting is refused: a root inside the source would be walked as part of the tree
        // being copied, and a source inside the root could be overwritten while it is read. This
        // also rules out "/" as the source, which copyTree relies on when it cuts the prefix off.
        if (inside(m_root, m_source) || inside(m_source, m_root))
            return fail(QStringLiteral("The staged tree \"%1\" and the installation folder \"%2\" overlap")
                            .arg(m_source, m_root));
        m_programs = InstallProgramFolder(m_root);
        m_report.TargetRoot = m_root;
        m_report.InstallFolder = m_programs;
        m_report.ManifestPath = InstallManifestPath(m_root);
        m_manifest.ProductId = m_options.ProductId;
        m_manifest.AllUsers = m_options.AllUsers;
        m_manifest.Root = m_root;
        m_manifest.InstallFolder = m_programs;
        return true;
    }

    // Read before copying and merged at the end. An unreadable manifest gives a note and not an
    // error, so a damaged record does not block a reinstallation; its entries are then missing
    // from the new one.
    void readEarlierManifest() {
        QFile file(InstallManifestPath(m_root));
        if (!file.exists()) return;
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else if (file.size() > TInstallManifest::MaxFileSize)
            error = QStringLiteral("too large");
        else if (TInstallManifest::FromJson(file.readAll(), m_earlier, error))
            m_hasEarlier = true;
        if (!m_hasEarlier)
            m_report.Notes.append(
                QStringLiteral("The earlier manifest \"%1\" cannot be read (%2); the new one replaces it")
                    .arg(file.fileName(), error));
    }

    bool ensureFolder(const QString& base, const QString& folder) {
        QString error;
        QStringList created;
        const bool ok = EnsureInstallFolder(base, folder, created, error);
        // Added before the result is looked at: when a deeper part fails, the parents already
        // created are still recorded for removal.
        m_manifest.Folders += created;
        return ok || fail(error);
    }

    // Stops at the first failure. Each file is recorded only after it was copied, so the manifest
    // then lists exactly the files that arrived.
    bool copyTree() {
        if (!ensureFolder(m_root, m_root)) return false;
        QStringList entries;
        // System makes the iterator list dangling links and special files too. Without
        // FollowSymlinks it does not descend into a linked folder, which is copied as a link.
        QDirIterator it(m_source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next().mid(m_source.size() + 1));
        std::sort(entries.begin(), entries.end()); // a folder comes before what it holds
        const QString manifestName = QFileInfo(InstallManifestPath(m_root)).fileName();
        for (const QString& relative : entries) {
            if (relative == manifestName) continue; // never an earlier installation's record
            const QString from = m_source + u'/' + relative;
            const QString to = m_root + u'/' + relative;
            const QFileInfo info(from);
            QString error;
            // Has to be the first test, because isDir and isFile follow links: a link to a folder
            // would otherwise become a real, empty folder.
            if (info.isSymLink()) {
                if (!ensureFolder(m_root, QFileInfo(to).absolutePath())) return false;
                TManifestFile record{to, QString(), QString()};
                if (!CopyLinkAtomically(from, to, record.LinkTarget, error)) return fail(error);
                m_manifest.Files.push_back(record);
            } else if (info.isDir()) {
                if (!ensureFolder(m_root, to)) return false;
            } else if (info.isFile()) {
                // The folder was normally made by its own entry already; asking again also refuses
                // it if a link stands there by now.
                if (!ensureFolder(m_root, QFileInfo(to).absolutePath())) return false;
                TManifestFile record{to, QString(), QString()};
                if (!CopyFileAtomically(from, to, record.Sha256, error)) return fail(error);
                m_manifest.Files.push_back(record);
                // Counts regular files only; links are in the manifest but not in this number.
                ++m_report.FilesInstalled;
            } else {
                m_report.Notes.append(QStringLiteral("Not a file, folder or link, left out: %1").arg(from));
            }
        }
        return true;
    }

    // Creates the product's key when it is missing. Callers pass strings and integers; anything
    // that is no string is written as an integer.
    bool writeValue(RegistryRoot root, const QString& name, const RegistryValue& value) {
        RegistryAccessor registry(root, RegistryAccessor::Access::Full);
        const QString key = m_record.ProductKey;
        bool ok = registry.openKey(key, true);
        if (ok) {
            try {
                if (value.type() == RegistryValueType::String)
                    registry.writeString(name, *value.string());
                else
                    registry.writeInteger(name, *value.integer());
            } catch (const RegistryError&) {
                ok = false;
            }
        }
        // closeKey stands first so that the key is closed after a failed write as well, and a
        // failure to close counts as a failure to store.
        ok = registry.closeKey() && ok;
        if (!ok)
            return fail(QStringLiteral("Cannot store \"%1\" in the %2 settings")
                            .arg(name, root == RegistryRoot::LocalMachine ? QStringLiteral("machine's")
                                                                          : QStringLiteral("user's")));
        m_manifest.Values.push_back({root, key, name});
        return true;
    }

    // With AllUsers the folder and the update address go to the machine's settings, otherwise to
    // the user's. The first failure ends it, and run() then skips the entries, servers and
    // extension; values stored before that stay in the manifest.
    bool recordValues() {
        const int id = m_options.ProductId;
        const RegistryRoot root = m_options.AllUsers ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
        // The flag goes into both the encoding and the name of the value, so the two have to be
        // given the same one.
        const bool strong = InstallFolderStrongFlag(id);
        const QString folderValue =
            GlobalKod.EncodeToText(m_programs, id, InstallFolderScrambleVariant, strong);
        if (!writeValue(root, InstallFolderValueName(id, strong), RegistryValue::fromString(folderValue)))
            return false;
        const QString updateList = m_record.InstallData.UpdateListAddress;
        if (!updateList.isEmpty() &&
            !writeValue(root, QStringLiteral("UpdateFileLink"), RegistryValue::fromString(updateList)))
            return false;
        // Stored for the current user even when the installation is for everyone.
        if (!writeValue(RegistryRoot::CurrentUser, QStringLiteral("AllUsers"),
                        RegistryValue::fromInteger(m_options.AllUsers ? 1 : 0)))
            return false;
        // Asks for the folder the way the programs do. Another answer means that an older recorded
        // installation takes precedence, which is worth a note but does not make this one fail.
        if (GetInstallFolder(id) != m_programs)
            m_report.Notes.append(
                QStringLiteral("Another installation recorded for this user (\"%1\") comes first")
                    .arg(GetInstallFolder(id)));
        return true;
    }

    // A failure is reported and the entry left out of the record, but the caller goes on with the
    // other entries.
    void writeEntry(const QString& base, const QString& folder, const QString& fileName,
                    const QByteArray& data, QFileDevice::Permissions permissions) {
        if (!ensureFolder(base, folder)) return;
        const QString path = QDir::cleanPath(folder + u'/' + fileName);
        QString error;
        TManifestFile record{path, QString(), QString()};
        if (!WriteFileAtomically(path, data, permissions, error, &record.Sha256)) {
            fail(error);
            return;
        }
        m_manifest.DesktopEntries.push_back(record);
        m_report.DesktopEntries.append(path);
    }

    // Made before the server's registration runs a program of the suite, which would make the data folder
    // unrecorded. Only for the user: another user's folders are theirs.
    void makeUserFolders() {
        if (m_options.AllUsers) return;
        for (const QString& folder : SuiteUserFolders(m_options.ProductId)) {
            QString error;
            QStringList created;
            // The base is the folder's own parent, so only the parent and the folder itself must
            // be real folders; parts above them may be links, as in a home folder that is reached
            // through one.
            const bool ok = EnsureInstallFolder(QFileInfo(folder).absolutePath(), folder, created, error);
            m_manifest.Folders += created;
            // The programs make or refuse it themselves when they need it.
            if (!ok) m_report.Notes.append(error);
        }
    }

    // The installed icon of a program: "<program>.svg", or the lower-case name the main program's icon
    // is staged under ("wrenfield.svg" for Wrenfield); empty when there is none.
    QString iconOf(const QString& targetFile) const {
        const QString folder = m_root + QStringLiteral("/share/icons/hicolor/scalable/apps/");
        const QString name = QFileInfo(targetFile).completeBaseName();
        // The name as it is spelled is tried first, then the lower-case one. The installed tree is
        // searched, so copyTree must have run.
        for (const QString& candidate : {name, name.toLower()}) {
            const QString icon = folder + candidate + QStringLiteral(".svg");
            if (QFileInfo(icon).isFile()) return icon;
        }
        return QString();
    }

    void writeEntries() {
        const int id = m_options.ProductId;
        // The group's levels become nested folders. It is appended to menuBase below without a
        // separator being added.
        const QString group = GetMenuStartFolder(id, language()).replace(u'\\', u'/');
        const QString menuBase = GetSpecialFolder(m_options.AllUsers ? FolderCommonPrograms : FolderPrograms);
        const QString desktopBase =
            GetSpecialFolder(m_options.AllUsers ? FolderCommonDesktop : FolderDesktop);
        if (menuBase.isEmpty())
            m_report.Notes.append(QStringLiteral("No folder of application entries: no menu entries"));
        for (const TShortcutData& row : EditionTables().Shortcuts) {
            if (!InEditionSet(row.Editions, id)) continue;
            const QString target = m_programs + u'/' + row.TargetFile;
            // Looks into the installed tree: a partial tree gives a note for each missing program
            // instead of an entry that starts nothing.
            if (!QFileInfo(target).isFile()) {
                m_report.Notes.append(QStringLiteral("%1 is not part of this installation: no desktop entry")
                                          .arg(row.TargetFile));
                continue;
            }
            // Built once and written to both places; only the permissions differ, as many desktops
            // start a launcher on the desktop only when it is executable.
            const QByteArray entry = BuildShortcutEntry(row, target, iconOf(row.TargetFile));
            const QString fileName = ShortcutEntryFileName(row);
            if (row.InMenu() && !menuBase.isEmpty())
                writeEntry(menuBase, menuBase + group, fileName, entry, EntryPermissions);
            // The desktop folder is used when the desktop has one; it is never created here.
            if (row.OnDesktop() && !desktopBase.isEmpty() && QFileInfo(desktopBase).isDir())
                writeEntry(desktopBase, desktopBase, fileName, entry, LauncherPermissions);
        }
    }

    void registerServers() {
        for (const TDllData& row : EditionTables().ServerFiles) {
            if (!InEditionSet(row.Editions, m_options.ProductId)) continue;
            const QString server = m_programs + u'/' + row.FileName;
            if (!QFileInfo::exists(server)) {
                m_report.Notes.append(
                    QStringLiteral("%1 is not part of this installation: not registered").arg(row.FileName));
                continue;
            }
            QString message;
            // This runs the installed program. A failure is an error of the installation, but the
            // remaining servers are still tried.
            if (RegSvrFile(server, RegistrationKindProgram, false, true, &message,
                           m_options.ServerTimeLimitMs)) {
                m_report.ServersRegistered.append(server);
                // Two rows may name the same file; the manifest lists it once, so that removal
                // does not unregister it twice.
                if (!m_manifest.Servers.contains(server)) m_manifest.Servers.append(server);
            } else {
                fail(QStringLiteral("The server could not be registered: %1").arg(message));
            }
        }
    }

    // A negative Language means that none was chosen, and the stored interface language is used.
    int language() const {
        return m_options.Language >= 0 ? m_options.Language : AppFunctions().LoadGuiLanguage(false, 0);
    }

    void addOfficeExtension() {
        if (!m_options.OfficeExtension) return;
        const int id = m_options.ProductId;
        const QString folder = InstallPluginFolder(m_root);
        // Pointers into the edition tables. The rows decide whether there is anything to add and
        // which identifiers go into the manifest; the adding itself is left to
        // InstallOfficePlugin.
        std::vector<const TPluginData*> rows;
        for (const TPluginData& row : EditionTables().Plugins) {
            // Four conditions must hold: a package for the office suite, the product's edition,
            // the interface language, and the package file present in the installed tree.
            if (row.HostKind == PluginHostOffice && InEditionSet(row.Editions, id) &&
                InInstallLanguageSet(row.Languages, language()) &&
                QFileInfo(folder + u'/' + row.File).isFile())
                rows.push_back(&row);
        }
        if (rows.empty()) return; // the tree holds no package for the office suite
        QStringList suites;
        DetectOfficeSuites(suites, true, m_options.OfficeSearchPath, m_options.OfficeSuiteFolders);
        if (suites.isEmpty()) {
            m_report.Notes.append(QStringLiteral("No office suite was found: its extension is not added"));
            return;
        }
        TUnopkgOptions unopkg = m_options.Unopkg;
        // An installation for all users adds the extension for all users too, whatever the
        // caller's options say. The resulting value is recorded, because removal has to use the
        // same one.
        unopkg.Shared = unopkg.Shared || m_options.AllUsers;
        for (const QString& suite : suites) {
            QStringList messages;
            // Each suite gets a call of its own, so that an error names the suite it belongs to
            // and does not keep the others from getting the extension.
            if (!InstallOfficePlugin(id, language(), folder, {suite}, unopkg, &messages)) {
                fail(QStringLiteral("The office extension could not be added to %1: %2")
                         .arg(suite.section(u'=', 0, 0), messages.join(u'\n')));
                continue;
            }
            m_report.OfficeSuites.append(suite);
            for (const TPluginData* row : rows) {
                // One record for each pair of suite and package, made only after the suite
                // accepted the call.
                const TManifestOfficeExtension record{UnopkgOfHostLine(suite),
                                                      OfficeExtensionIdentifier(row->Name), unopkg.Shared,
                                                      unopkg.Settings};
                if (std::find(m_manifest.OfficeExtensions.begin(), m_manifest.OfficeExtensions.end(),
                              record) == m_manifest.OfficeExtensions.end())
                    m_manifest.OfficeExtensions.push_back(record);
            }
        }
    }

    void writeManifest() {
        // When the root could not even be created there is no place for the manifest and nothing
        // in it to record.
        if (m_root.isEmpty() || !QFileInfo(m_root).isDir()) return;
        // Merged only now, when m_manifest is complete, so that this run's entries win. After a
        // failed reinstallation the file still lists what the earlier one left on the disk.
        if (m_hasEarlier) m_manifest.MergeEarlier(m_earlier);
        QString error;
        if (!WriteFileAtomically(InstallManifestPath(m_root), m_manifest.ToJson(), EntryPermissions, error))
            fail(error);
    }

    const TInstallOptions& m_options;
    TInstallReport& m_report;
    TOBWAppConst m_record;
    QString m_source;
    QString m_root;
    QString m_programs;
    TInstallManifest m_manifest;
    TInstallManifest m_earlier;
    bool m_hasEarlier = false;
};

} // namespace

QString DefaultInstallRoot(bool allUsers) {
    if (allUsers) return QStringLiteral("/opt/wrenfield");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/wrenfield");
}

// Parents come before their sub-folders, as the manifest's folder list requires: "wrenfield" in
// the cache folder precedes "wrenfield/updates". Products with an id below 13, or without a data
// folder name, get the cache folders only.
QStringList SuiteUserFolders(int productId) {
    QStringList folders;
    TOBWAppConst record;
    if (productId >= FirstUserDataProductId && GetAppConst(productId, record) &&
        !record.DataFolderName.isEmpty())
        folders.append(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                       u'/' + record.DataFolderName));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        folders << QDir::cleanPath(cache + QStringLiteral("/wrenfield"))
                << QDir::cleanPath(cache + QStringLiteral("/wrenfield/updates"));
    return folders;
}

QString InstallPluginFolder(const QString& root) {
    return QDir::cleanPath(root) + QStringLiteral("/share/wrenfield/plugins");
}

// Uses the record for comparison only: the identifier returned comes from the edition tables and
// the program path from the suites passed in. A manifest that was changed by hand therefore cannot
// name another program to run or another extension to remove. No value means that something did
// not match.
std::optional<TOfficeExtensionRemoval> CheckOfficeExtensionRecord(const TManifestOfficeExtension& extension,
                                                                  int productId, const QStringList& suites,
                                                                  const QStringList& ownSettings) {
    // Recorded settings must equal the caller's own in content and order; a record without
    // settings passes.
    if (!extension.Settings.isEmpty() && extension.Settings != ownSettings) return std::nullopt;
    std::optional<TOfficeExtensionRemoval> removal;
    // The loop goes on after a match, which changes nothing, as each match has the same
    // identifier.
    for (const TPluginData& row : EditionTables().Plugins)
        if (row.HostKind == PluginHostOffice && InEditionSet(row.Editions, productId) &&
            OfficeExtensionIdentifier(row.Name) == extension.Identifier)
            removal = TOfficeExtensionRemoval{QString(), OfficeExtensionIdentifier(row.Name)};
    // canonicalFilePath resolves links and is empty when the file does not exist. A relative path
    // is refused, as it would depend on the current folder.
    const QString recorded =
        QDir::isAbsolutePath(extension.Unopkg) ? QFileInfo(extension.Unopkg).canonicalFilePath() : QString();
    if (!removal || recorded.isEmpty()) return std::nullopt;
    for (const QString& suite : suites) {
        const QString unopkg = UnopkgOfHostLine(suite);
        // Resolved paths are compared, so a suite found through a link in a program folder matches
        // a record of the real file. A suite whose program is missing gives an empty path and
        // never matches, since recorded is not empty here.
        if (QFileInfo(unopkg).canonicalFilePath() != recorded) continue;
        removal->Unopkg = unopkg;
        return removal;
    }
    return std::nullopt;
}

// Goes through all records even after a failure and returns true only when each extension was
// removed; a manifest without extensions gives true. The messages may be null.
bool UndoOfficeExtensions(const TInstallManifest& manifest, const QStringList& suites,
                          const TUnopkgOptions& options, QStringList* messages) {
    bool result = true;
    for (const TManifestOfficeExtension& extension : manifest.OfficeExtensions) {
        const std::optional<TOfficeExtensionRemoval> removal =
            CheckOfficeExtensionRecord(extension, manifest.ProductId, suites, options.Settings);
        if (!removal) {
            if (messages)
                messages->append(
                    QStringLiteral("Not an extension of this installation in a suite found here: %1 %2")
                        .arg(extension.Unopkg, extension.Identifier));
            result = false;
            continue;
        }
        // Shared comes from the record, because an extension has to be removed in the same scope
        // it was added to; the other options stay the caller's.
        TUnopkgOptions own = options;
        own.Shared = extension.Shared;
        QString why;
        const bool done = RemoveOfficeExtension(removal->Unopkg, removal->Identifier, own, &why);
        if (!done && messages) messages->append(why);
        result = done && result;
    }
    return result;
}

// checkOptions demands a "bin" folder in the staged tree, and copyTree carries it over to this
// place.
QString InstallProgramFolder(const QString& root) {
    return QDir::cleanPath(root) + QStringLiteral("/bin");
}

// Does not raise for a failed step: the caller has to look at Ok and Errors. Some paths in the
// report stay empty when the options were refused.
TInstallReport RunInstallation(const TInstallOptions& options) {
    TInstallReport report;
    Installation(options, report).run();
    return report;
}

} // namespace wf
