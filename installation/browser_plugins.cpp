/*
 * Installs and removes the translator's add-ons for Firefox, Thunderbird and Chromium and the mail
 * launcher's log-on entry, all in the user's own folders. Rows of the edition tables decide what a
 * product and language get. Package files, host manifests and the log-on entry are entered in a
 * per-product registry record once written, and folders created on the way in a second one.
 * Removal deletes a recorded file only if its name and place pass the checks, then drops the
 * shared Mozilla manifest if no package needs it, and last the recorded folders that have become
 * empty, so that order matters.
 */
#include "installation/browser_plugins.h"

#include "foundation/io/file_routines.h"
#include "foundation/io/registry_routines.h"
#include "foundation/product/product_record.h"
#include "platform/instance_channel.h"
#include "installation/edition_tables.h"
#include "installation/install_routines.h"
#include "installation/zip_extraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace wf {

namespace {

constexpr char RecordSubKey[] = "\\PlugIns";
// Both record values hold paths separated by newlines, under the product's own key.
constexpr char RecordValue[] = "WebExtensionFiles";
// The folders the plug-ins' files needed and that were created for them, removed again when empty.
constexpr char FolderRecordValue[] = "WebExtensionFolders";
constexpr char ShutdownNotice[] = "OBWOEPluginShutdown";

// An unknown product gives an empty key; readRecord() then returns an empty list and writeRecord()
// writes nothing, so no entry lands outside a product's key.
QString productKey(int productId) {
    TOBWAppConst record;
    if (productId == CurrentProductId()) return CurrentAppConst().ProductKey;
    if (GetAppConst(productId, record)) return record.ProductKey;
    return QString();
}

QStringList readRecord(int productId, const char* value = RecordValue) {
    QString text;
    const QString key = productKey(productId);
    if (key.isEmpty() ||
        !RegReadString(HKEY_CURRENT_USER, key + QLatin1String(RecordSubKey), QLatin1String(value), text))
        return {};
    // Skipping empty parts makes an emptied record read as no entries instead of one empty path.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

void writeRecord(int productId, QStringList files, const char* value = RecordValue) {
    const QString key = productKey(productId);
    if (key.isEmpty()) return;
    // A repeated installation records the same paths again; each is kept once.
    files.removeDuplicates();
    RegWriteString(HKEY_CURRENT_USER, key + QLatin1String(RecordSubKey), QLatin1String(value),
                   files.join(u'\n'));
}

// Creates the folder and its missing parents, recording each one created (parents first).
bool makeFolder(int productId, const QString& folder) {
    // Worked out before mkpath(), since afterwards every part exists. With only /home/u present,
    // /home/u/.mozilla/native-messaging-hosts gives /home/u/.mozilla and then the full path.
    // Folders that were there before are not recorded, so removal leaves them to the user.
    QStringList missing;
    for (QString part = QDir::cleanPath(folder); !part.isEmpty() && !QFileInfo::exists(part);) {
        missing.prepend(part);
        const QString parent = QFileInfo(part).absolutePath();
        // A path that is its own parent is the root, and the walk would not end there by itself.
        if (parent == part) break;
        part = parent;
    }
    if (!QDir().mkpath(folder)) return false;
    if (!missing.isEmpty())
        writeRecord(productId, readRecord(productId, FolderRecordValue) + missing, FolderRecordValue);
    return true;
}

void record(int productId, const QString& file) {
    QStringList files = readRecord(productId);
    // The cleaned path is the key of an entry; forget() cleans in the same way, so a doubled slash
    // or a dot cannot keep it from finding the entry.
    files.append(QDir::cleanPath(file));
    writeRecord(productId, files);
}

void forget(int productId, const QString& file) {
    QStringList files = readRecord(productId);
    files.removeAll(QDir::cleanPath(file));
    writeRecord(productId, files);
}

bool writeFileAtomically(int productId, const QString& path, const QByteArray& data) {
    // QSaveFile puts its temporary file next to the target, so the folder must exist before it is
    // opened. The target is replaced only on commit; until then an older file stays whole.
    if (!makeFolder(productId, QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return WriteAndCommitSaveFile(file, data);
}

bool copyPackage(int productId, const QString& package, const QString& target) {
    QFile source(package);
    // Checked first, so an unreadable package leaves no new folders behind.
    if (!source.open(QIODevice::ReadOnly)) return false;
    return writeFileAtomically(productId, target, source.readAll());
}

// The names this file writes; removal deletes nothing else.
bool isOurFileName(const QString& path) {
    // Only the last part of the path is compared. The place is checked separately by liesInHome(),
    // and removal requires both.
    const QString name = QFileInfo(path).fileName();
    return name == QLatin1String(PageExtensionId) + QLatin1String(".xpi") ||
           name == QLatin1String(MailExtensionId) + QLatin1String(".xpi") ||
           name == QLatin1String(NativeHostName) + QLatin1String(".json") ||
           name == QLatin1String("wrenfield-mail-launcher.desktop");
}

bool liesInHome(const QString& path, const TBrowserFolders& folders) {
    // The folder above the file with links resolved: a link out of the home folder (or the user's
    // configuration folder) does not count.
    const QString parent = QFileInfo(QFileInfo(QDir::cleanPath(path)).absolutePath()).canonicalFilePath();
    // The canonical path is empty when the folder above does not exist. The file itself may be
    // missing.
    if (parent.isEmpty()) return false;
    for (const QString& root : {folders.Home, folders.ConfigHome}) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        // The added slash keeps neighbours apart: /home/anna2 starts with /home/anna but not with
        // /home/anna/.
        if (!canonical.isEmpty() && (parent == canonical || parent.startsWith(canonical + u'/'))) return true;
    }
    return false;
}

// Removes the recorded folders that are empty now, children before their parents; a recorded folder
// outside the home folder, or a link, is dropped from the record and left alone.
void removeEmptyRecordedFolders(int productId, const TBrowserFolders& folders) {
    const QStringList before = readRecord(productId, FolderRecordValue);
    if (before.isEmpty()) return;
    QStringList recorded = before;
    QStringList deepestFirst = recorded;
    // A folder's path is always longer than its parent's, so sorting by length puts children
    // first: /home/u/a/b goes before /home/u/a, which may be empty only then.
    std::sort(deepestFirst.begin(), deepestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& folder : deepestFirst) {
        const QFileInfo info(folder);
        // exists() follows links and is false for a link whose target is gone; such a link is left
        // to the next test instead of counting as a missing folder.
        if (!info.exists() && !info.isSymLink()) {
            recorded.removeAll(folder);
            continue;
        }
        if (info.isSymLink() || !info.isDir() || !liesInHome(folder, folders)) {
            recorded.removeAll(folder);
            continue;
        }
        // A folder that still holds something stays in the record, so a later removal can try
        // again.
        if (QDir().rmdir(folder)) recorded.removeAll(folder); // only an empty folder goes
    }
    if (recorded != before) writeRecord(productId, recorded, FolderRecordValue);
}

// Deletes the file when it is ours and in the home folder; true when it is gone.
bool removeOurFile(int productId, const QString& path, const TBrowserFolders& folders) {
    if (!isOurFileName(path) || !liesInHome(path, folders)) return false;
    const bool gone = DeleteFileIfPresent(path);
    // A file that could not be deleted keeps its entry, so the next removal finds it again.
    if (gone) forget(productId, path);
    return gone;
}

// A recorded file: deleted when it is ours and in the home folder; any other entry is not ours to touch
// and leaves the record. False only when one of ours could not be deleted.
bool removeRecorded(int productId, const QString& file, const TBrowserFolders& folders) {
    // Tested here as well because removeOurFile() returns false both for a refused path and for a
    // failed deletion, and only the second is a failure for the caller. A file whose folder has
    // vanished also ends here and just leaves the record.
    if (!isOurFileName(file) || !liesInHome(file, folders)) {
        forget(productId, file);
        return true;
    }
    return removeOurFile(productId, file, folders);
}

// Firefox and Thunderbird expect a package placed in a profile to be named after the add-on's id.
QString packageIn(const QString& profile, const char* id) {
    return profile + QStringLiteral("/extensions/") + QLatin1String(id) + QStringLiteral(".xpi");
}

bool anyProfileHolds(const QStringList& profiles, const char* id) {
    for (const QString& profile : profiles)
        if (QFileInfo(packageIn(profile, id)).isFile()) return true;
    return false;
}

bool writeMozillaManifest(int productId, const QString& installFolder, const TBrowserFolders& folders) {
    const QString path = folders.MozillaHostManifest();
    // The manifest is written whole on each call and always names both add-ons, so it does not
    // matter whether the browser's or the mail client's part is installed first.
    if (!writeFileAtomically(productId, path, MozillaHostManifestText(NativeHostProgramPath(installFolder))))
        return false;
    record(productId, path);
    return true;
}

// The browser's and the mail client's shared manifest goes when neither package is left.
void removeMozillaManifestWhenUnused(int productId, const TBrowserFolders& folders) {
    // Looks at the packages on disk, not at the record, so the caller must have deleted its own
    // packages before this. Firefox's package alone is enough to keep the manifest, and so is
    // Thunderbird's.
    if (anyProfileHolds(ListProfileFolders(folders.FirefoxRoot()), PageExtensionId) ||
        anyProfileHolds(ListProfileFolders(folders.ThunderbirdRoot()), MailExtensionId))
        return;
    removeOurFile(productId, folders.MozillaHostManifest(), folders);
}

bool productRowsFor(const TEditionSet& editions, int productId) {
    return InEditionSet(editions, productId);
}

QString autostartEntry(const TBrowserFolders& folders) {
    return folders.ConfigHome + QStringLiteral("/autostart/wrenfield-mail-launcher.desktop");
}

const TPluginData* firstLauncherRow(int productId) {
    // Looks at the edition only: removal and the installed check are not given a language.
    for (const TPluginData& row : EditionTables().Plugins)
        if (row.HostKind == PluginHostMailLauncher && productRowsFor(row.Editions, productId)) return &row;
    return nullptr;
}

} // namespace

TBrowserFolders TBrowserFolders::FromEnvironment() {
    TBrowserFolders folders;
    folders.Home = QDir::homePath();
    // This follows XDG_CONFIG_HOME and may lie outside the home folder, which is why liesInHome()
    // accepts both roots.
    folders.ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folders;
}

QString TBrowserFolders::MozillaHostManifest() const {
    return Home + QStringLiteral("/.mozilla/native-messaging-hosts/") + QLatin1String(NativeHostName) +
           QStringLiteral(".json");
}

// Chromium looks under the configuration folder, unlike the Mozilla programs with their folder
// directly in the home folder.
QString TBrowserFolders::ChromiumHostManifest() const {
    return ConfigHome + QStringLiteral("/chromium/NativeMessagingHosts/") + QLatin1String(NativeHostName) +
           QStringLiteral(".json");
}

QStringList ListProfileFolders(const QString& root) {
    QStringList list;
    const QString ini = root + QStringLiteral("/profiles.ini");
    // When profiles.ini exists it alone decides, even if it yields no usable profile. The search
    // for folders with a prefs.js is used only without it.
    if (QFileInfo(ini).isFile()) {
        QSettings settings(ini, QSettings::IniFormat);
        for (const QString& group : settings.childGroups()) {
            if (!group.startsWith(QLatin1String("Profile"))) continue;
            settings.beginGroup(group);
            const QString path = settings.value(QStringLiteral("Path")).toString();
            // A missing IsRelative counts as relative. With the root /home/u/.mozilla/firefox,
            // Path=ab.default gives /home/u/.mozilla/firefox/ab.default; with IsRelative=0 the
            // path is taken as it stands.
            const bool relative = settings.value(QStringLiteral("IsRelative"), 1).toInt() != 0;
            settings.endGroup();
            if (path.isEmpty()) continue;
            const QString folder = QDir::cleanPath(relative ? root + u'/' + path : path);
            // Leaves out profiles whose folder is gone and folders listed twice, so callers handle
            // each folder once.
            if (QFileInfo(folder).isDir() && !list.contains(folder)) list.append(folder);
        }
        return list;
    }
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(dir.filePath(name) + QStringLiteral("/prefs.js")).isFile())
            list.append(QDir::cleanPath(dir.filePath(name)));
    return list;
}

int ListFirefoxProfileFolders(QStringList& list, const TBrowserFolders& folders) {
    list = ListProfileFolders(folders.FirefoxRoot());
    return static_cast<int>(list.size());
}

// The first match wins, highest version first: a name with both 4.x and 5.x gives 5, and one with
// none of the three gives 1.
int FirefoxVersionFromName(const QString& name) {
    if (name.contains(QLatin1String("6.x"))) return 6;
    if (name.contains(QLatin1String("5.x"))) return 5;
    if (name.contains(QLatin1String("4.x"))) return 4;
    return 1;
}

QString NativeHostProgramPath(const QString& installFolder) {
    // Made absolute because the host manifests need an absolute program path on Linux.
    const QString folder = QDir::cleanPath(QFileInfo(installFolder).absoluteFilePath());
    const QString beside = folder + u'/' + QLatin1String(NativeHostProgram);
    if (QFileInfo(beside).isFile()) return beside;
    // For an install folder /opt/w/bin this is a path in /opt/w/libexec/wrenfield. It is returned
    // without a look at the disk, so a manifest can be written before the program is there.
    return QDir::cleanPath(folder + QStringLiteral("/../libexec/wrenfield/") +
                           QLatin1String(NativeHostProgram));
}

// The name must equal the manifest's file name without .json, and only add-ons listed by id may
// start the program; both come from the same constants as the package names.
QByteArray MozillaHostManifestText(const QString& hostProgram) {
    const QJsonObject manifest{
        {QStringLiteral("name"), QLatin1String(NativeHostName)},
        {QStringLiteral("description"), QStringLiteral("Wrenfield translator")},
        {QStringLiteral("path"), hostProgram},
        {QStringLiteral("type"), QStringLiteral("stdio")},
        {QStringLiteral("allowed_extensions"),
         QJsonArray{QLatin1String(PageExtensionId), QLatin1String(MailExtensionId)}},
    };
    return QJsonDocument(manifest).toJson();
}

// Differs from the Mozilla text in its last entry: Chromium wants origins, not ids, each with the
// chrome-extension scheme and a closing slash.
QByteArray ChromiumHostManifestText(const QString& hostProgram) {
    const QJsonObject manifest{
        {QStringLiteral("name"), QLatin1String(NativeHostName)},
        {QStringLiteral("description"), QStringLiteral("Wrenfield translator")},
        {QStringLiteral("path"), hostProgram},
        {QStringLiteral("type"), QStringLiteral("stdio")},
        {QStringLiteral("allowed_origins"),
         QJsonArray{QStringLiteral("chrome-extension://") + QLatin1String(PageExtensionChromiumId) + u'/'}},
    };
    return QJsonDocument(manifest).toJson();
}

bool InstallIEPlugin(int productId, int language, const QString& sourceFolder, const QString& installFolder,
                     const TBrowserFolders& folders, TPagePluginReport* report) {
    TPagePluginReport done;
    bool wanted = false;
    for (const TPlugInIEData& row : EditionTables().IEButtons)
        if (productRowsFor(row.Editions, productId) && InInstallLanguageSet(row.Languages, language))
            wanted = true;
    // A product or language without a row is a success with an empty report, not a failure.
    if (!wanted) {
        if (report) *report = done;
        return true;
    }
    const QString package = sourceFolder + u'/' + QLatin1String(PagePackageFile);
    const QStringList profiles = ListProfileFolders(folders.FirefoxRoot());
    // Set even when the package is missing, so the report can tell no Firefox from nothing copied.
    done.FirefoxFound = !profiles.isEmpty();
    if (QFileInfo(package).isFile()) {
        for (const QString& profile : profiles) {
            const QString target = packageIn(profile, PageExtensionId);
            // One profile that cannot be written does not keep the others from getting the
            // package.
            if (!copyPackage(productId, package, target)) continue;
            record(productId, target);
            ++done.FirefoxProfiles;
        }
    }
    // Without the manifest the add-on cannot reach the host program, so the copies do not count as
    // installed. They are already in the record, and a removal still finds them.
    if (done.FirefoxProfiles > 0 && !writeMozillaManifest(productId, installFolder, folders))
        done.FirefoxProfiles = 0;
    // Chromium takes the page extension unpacked; its manifest is written for a user who has Chromium.
    done.ChromiumFound = QFileInfo(folders.ConfigHome + QStringLiteral("/chromium")).isDir();
    if (done.ChromiumFound) {
        const QString path = folders.ChromiumHostManifest();
        if (writeFileAtomically(productId, path,
                                ChromiumHostManifestText(NativeHostProgramPath(installFolder)))) {
            record(productId, path);
            done.ChromiumHost = true;
        }
    }
    if (report) *report = done;
    // One of the two browsers is enough. A user with neither gets false, and the report shows that
    // none was found.
    return done.FirefoxProfiles > 0 || done.ChromiumHost;
}

bool RemoveIEPlugin(int productId, const TBrowserFolders& folders) {
    bool result = true;
    // Goes through all profiles listed now, whether recorded or not, and carries on after a
    // failure so that as much as possible is removed.
    for (const QString& profile : ListProfileFolders(folders.FirefoxRoot()))
        if (!removeRecorded(productId, packageIn(profile, PageExtensionId), folders)) result = false;
    if (!removeRecorded(productId, folders.ChromiumHostManifest(), folders)) result = false;
    // What the record names beyond that (a profile dropped from the list since).
    for (const QString& file : readRecord(productId))
        if (QFileInfo(file).fileName() == QLatin1String(PageExtensionId) + QLatin1String(".xpi") &&
            !removeRecorded(productId, file, folders))
            result = false;
    // Has to follow the deletion of the packages, and the folders come after it, since the
    // manifest's folder can be empty only once the manifest is gone.
    removeMozillaManifestWhenUnused(productId, folders);
    removeEmptyRecordedFolders(productId, folders);
    return result;
}

bool IsIEPluginInstalled(int productId, const TBrowserFolders& folders) {
    (void)productId;
    // The files on disk decide, not the record, so the answer is the same for every product id.
    return anyProfileHolds(ListProfileFolders(folders.FirefoxRoot()), PageExtensionId) ||
           QFileInfo(folders.ChromiumHostManifest()).isFile();
}

// Gathers existing extension folders over all profiles and matching rows. The language plays no
// part, so a removal also finds what was installed for another one.
bool FindFirefoxExtensionFolders(int version, int productId, QStringList& list,
                                 const TBrowserFolders& folders) {
    list.clear();
    for (const QString& profile : ListProfileFolders(folders.FirefoxRoot()))
        for (const TPluginData& row : EditionTables().Plugins) {
            if (row.HostKind != PluginHostSecondBrowser || row.BrowserVersion != version ||
                !productRowsFor(row.Editions, productId))
                continue;
            // The id names a folder: it must be one name, not a path.
            if (row.Name.isEmpty() || row.Name.contains(u'/') || row.Name.startsWith(u'.')) continue;
            const QString folder = profile + QStringLiteral("/extensions/") + row.Name;
            if (QFileInfo(folder).isDir()) list.append(folder);
        }
    return !list.isEmpty();
}

bool IsFirefoxPluginInstalled(int version, int productId, const TBrowserFolders& folders) {
    QStringList list;
    return FindFirefoxExtensionFolders(version, productId, list, folders);
}

bool InstallFirefoxPlugin(int version, int productId, int language, const QString& sourceFolder,
                          const TBrowserFolders& folders) {
    bool result = false;
    const QStringList profiles = ListProfileFolders(folders.FirefoxRoot());
    for (const TPluginData& row : EditionTables().Plugins) {
        if (row.HostKind != PluginHostSecondBrowser || row.BrowserVersion != version ||
            !productRowsFor(row.Editions, productId) || !InInstallLanguageSet(row.Languages, language))
            continue;
        // The same test as in FindFirefoxExtensionFolders(): a name with a slash or a leading dot
        // could lead out of the extensions folder.
        if (row.Name.isEmpty() || row.Name.contains(u'/') || row.Name.startsWith(u'.')) continue;
        const QString package = sourceFolder + u'/' + row.File;
        if (!QFileInfo(package).isFile()) continue;
        for (const QString& profile : profiles) {
            const QString folder = profile + QStringLiteral("/extensions/") + row.Name;
            // Records the folder if it is new. The unpacked files are not recorded one by one,
            // because RemoveFirefoxPlugin() deletes the folder as a whole.
            if (!makeFolder(productId, folder)) continue;
            TdmCompress zip;
            // A package that fails to unpack in one profile must not end the loop; the result is
            // true once any profile has received one.
            try {
                if (zip.ExtractZip(package, folder, false, QString(), true)) result = true;
            } catch (...) {}
        }
    }
    return result;
}

bool RemoveFirefoxPlugin(int version, int productId, const TBrowserFolders& folders) {
    QStringList list;
    // The return value is not needed: an empty list skips the loop, and removing what is not there
    // succeeds.
    FindFirefoxExtensionFolders(version, productId, list, folders);
    bool result = true;
    for (const QString& folder : list) {
        // The first folder that cannot be deleted ends the loop; the rest stay for another
        // attempt.
        if (!result) break;
        result = DeleteFolder(folder, true);
    }
    // Drops the deleted folders from the record and removes an extensions folder that was created
    // for them, if it is empty now.
    removeEmptyRecordedFolders(productId, folders);
    return result;
}

bool InstallOutlookPlugin(int productId, int language, const QString& sourceFolder,
                          const QString& installFolder, const TBrowserFolders& folders) {
    // The first row that fits decides, as every path through the body after the test returns.
    for (const TPluginOutlookData& row : EditionTables().OutlookAddIns) {
        if (!productRowsFor(row.Editions, productId) || !InInstallLanguageSet(row.Languages, language))
            continue;
        const QString package = sourceFolder + u'/' + QLatin1String(MailPackageFile);
        if (!QFileInfo(package).isFile()) return false;
        bool installed = false;
        for (const QString& profile : ListProfileFolders(folders.ThunderbirdRoot())) {
            const QString target = packageIn(profile, MailExtensionId);
            if (!copyPackage(productId, package, target)) continue;
            record(productId, target);
            installed = true;
        }
        // The manifest is written only when some profile took the package. No Thunderbird profile
        // therefore means false and no manifest.
        return installed && writeMozillaManifest(productId, installFolder, folders);
    }
    // No add-in row for this language: nothing to do.
    return true;
}

bool RemoveOutlookPlugin(int productId, const TBrowserFolders& folders) {
    bool result = true;
    for (const QString& profile : ListProfileFolders(folders.ThunderbirdRoot()))
        if (!removeRecorded(productId, packageIn(profile, MailExtensionId), folders)) result = false;
    // Catches packages in profiles that Thunderbird no longer lists, known only from the record.
    for (const QString& file : readRecord(productId))
        if (QFileInfo(file).fileName() == QLatin1String(MailExtensionId) + QLatin1String(".xpi") &&
            !removeRecorded(productId, file, folders))
            result = false;
    // The manifest stays while a Firefox profile still holds the page extension.
    removeMozillaManifestWhenUnused(productId, folders);
    removeEmptyRecordedFolders(productId, folders);
    return result;
}

bool IsOutlookPluginInstalled(int productId, const TBrowserFolders& folders) {
    (void)productId;
    return anyProfileHolds(ListProfileFolders(folders.ThunderbirdRoot()), MailExtensionId);
}

bool InstallMailHelper(int productId, int language, const QString& folder, const TBrowserFolders& folders) {
    for (const TPluginData& row : EditionTables().Plugins) {
        if (row.HostKind != PluginHostMailLauncher || !productRowsFor(row.Editions, productId) ||
            !InInstallLanguageSet(row.Languages, language))
            continue;
        const QString program = QDir::cleanPath(folder + u'/' + row.File);
        // A row whose program is missing is passed over for the next one. There is a single log-on
        // entry, so the first program found gets it.
        if (!QFileInfo(program).isFile()) continue;
        // The log-on entry starts the launcher with the user's session.
        QByteArray entry = "[Desktop Entry]\nType=Application\nName=" + row.Name.toUtf8() + "\nExec=\"" +
                           program.toUtf8() + "\"\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
        if (!writeFileAtomically(productId, autostartEntry(folders), entry)) return false;
        record(productId, autostartEntry(folders));
        return true;
    }
    return true;
}

bool RemoveMailHelper(int productId, const TBrowserFolders& folders) {
    const TPluginData* row = firstLauncherRow(productId);
    // False here means that the product has no launcher at all.
    if (!row) return false;
    // The entry goes before the notice, so the launcher is not started again at the next log-on.
    removeOurFile(productId, autostartEntry(folders), folders);
    removeEmptyRecordedFolders(productId, folders);
    // The deliveries finish in the event loop: the channel stays until they have had their time.
    auto* channel = new InstanceChannel(QStringLiteral("WrenfieldSetup"));
    channel->Broadcast(TInstanceNotice{QLatin1String(ShutdownNotice), productId, 0, -1, QString()});
    // Needs a running event loop for these five seconds. The channel is the timer's context and
    // deletes itself; the function returns without waiting for an answer.
    QTimer::singleShot(5000, channel, &QObject::deleteLater);
    return true;
}

bool IsMailHelperInstalled(int productId, const TBrowserFolders& folders) {
    return firstLauncherRow(productId) && QFileInfo(autostartEntry(folders)).isFile();
}

// Sends SIGTERM to the user's processes whose program has this file name or full path, ignoring
// case. It does not wait, so a process may still be running on return. False when none matched.
bool TerminateProcessesByName(const QString& name, const QString& procRoot) {
    if (name.isEmpty()) return false;
    bool result = false;
    bool any = false;
    const uid_t me = getuid();
    const pid_t self = getpid();
    const QDir proc(procRoot);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Only entries with a number are processes. Process 1 and the caller itself are left out,
        // the latter because its own name could match.
        if (!number || pid <= 1 || pid == self) continue;
        struct stat info {};
        const QByteArray dir = proc.filePath(entry).toLocal8Bit();
        // The folder's owner is the process's user; other users' processes are passed over, as are
        // ones that ended since the listing.
        if (::stat(dir.constData(), &info) != 0 || info.st_uid != me) continue;
        const QString path = QFileInfo(proc.filePath(entry) + QStringLiteral("/exe")).symLinkTarget();
        QFile comm(proc.filePath(entry) + QStringLiteral("/comm"));
        QString shortName;
        if (comm.open(QIODevice::ReadOnly)) shortName = QString::fromLocal8Bit(comm.readAll()).trimmed();
        // The exe link is preferred because the kernel cuts comm to 15 characters:
        // wrenfield-launcher would read wrenfield-launc and not match. comm serves only when the
        // link cannot be read.
        const QString fileName = path.isEmpty() ? shortName : QFileInfo(path).fileName();
        if (fileName.compare(name, Qt::CaseInsensitive) != 0 && path.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        any = true;
        result = ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
    }
    return any && result;
}

// Returns the files alone; the created folders are kept in a record of their own. The list is
// empty for an unknown product.
QStringList RecordedPluginFiles(int productId) {
    return readRecord(productId);
}

} // namespace wf
