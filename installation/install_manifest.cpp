/*
 * Turns the installation record into JSON and back, and joins the records of two installations.
 * ToJson and FromJson mirror each other key by key, so a key renamed or added in one has to change
 * in the other, while a manifest already on disk still has to parse. FromJson accepts a text as a
 * whole or not at all. MergeEarlier runs on a record that is already filled, and checks files and
 * folders against the disk, so its result depends on what still stands there at that moment.
 */
#include "installation/install_manifest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace wf {

namespace {

// These two words are stored in the manifest; FromJson compares against the same literals and
// refuses any other.
QString rootName(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? QStringLiteral("machine") : QStringLiteral("user");
}

// An entry gets either "link" or "sha256", never both. A non-empty LinkTarget decides, so a link
// needs its text filled in before it is written, or it would be stored as a regular file with an
// empty digest.
QJsonArray filesToJson(const std::vector<TManifestFile>& files) {
    QJsonArray array;
    for (const TManifestFile& file : files) {
        QJsonObject object{{QStringLiteral("path"), file.Path}};
        if (!file.LinkTarget.isEmpty())
            object.insert(QStringLiteral("link"), file.LinkTarget);
        else
            object.insert(QStringLiteral("sha256"), file.Sha256);
        array.append(object);
    }
    return array;
}

// Appends to files while it checks, so on false the list may hold the entries before the bad one;
// FromJson therefore passes a list it can throw away. An item that is no object reads as an empty
// object, has an empty path and is refused.
bool filesFromJson(const QJsonValue& value, std::vector<TManifestFile>& files) {
    if (!value.isArray()) return false;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject object = item.toObject();
        TManifestFile file{object.value(QStringLiteral("path")).toString(),
                           object.value(QStringLiteral("sha256")).toString(),
                           object.value(QStringLiteral("link")).toString()};
        // Only the path is checked. A relative path would depend on the current folder of
        // whichever program reads the manifest, so one such entry refuses the whole list.
        if (file.Path.isEmpty() || !QDir::isAbsolutePath(file.Path)) return false;
        files.push_back(file);
    }
    return true;
}

// Used for folders and servers. Like filesFromJson it fails at the first bad item; a number or
// null in the list reads as an empty text and counts as bad.
bool stringsFromJson(const QJsonValue& value, QStringList& list) {
    if (!value.isArray()) return false;
    for (const QJsonValue& item : value.toArray()) {
        const QString text = item.toString();
        if (text.isEmpty() || !QDir::isAbsolutePath(text)) return false;
        list.append(text);
    }
    return true;
}

// Something (a link included) still stands at the path.
bool present(const QString& path) {
    // exists() follows a link and is false for a dangling one, so isSymLink() is asked as well;
    // otherwise a dangling link would drop out of the merged record and never be removed.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Entries are matched by path alone, not with operator==: a file installed again with new contents
// has another digest, and the entry in mine has to win. Comparing whole entries would list that
// path twice, once with an outdated digest. Earlier files that are gone from the disk are dropped.
void mergeFiles(std::vector<TManifestFile>& mine, const std::vector<TManifestFile>& earlier) {
    for (const TManifestFile& file : earlier) {
        const bool known = std::any_of(mine.begin(), mine.end(),
                                       [&](const TManifestFile& f) { return f.Path == file.Path; });
        if (!known && present(file.Path)) mine.push_back(file);
    }
}

} // namespace

// cleanPath drops a trailing slash, so "/opt/a/" and "/opt/a" both give
// "/opt/a/install-manifest.json".
QString InstallManifestPath(const QString& root) {
    return QDir::cleanPath(root) + QStringLiteral("/install-manifest.json");
}

QByteArray TInstallManifest::ToJson() const {
    QJsonArray values;
    for (const TManifestValue& value : Values)
        values.append(QJsonObject{{QStringLiteral("root"), rootName(value.Root)},
                                  {QStringLiteral("key"), value.Key},
                                  {QStringLiteral("name"), value.Name}});
    QJsonArray extensions;
    for (const TManifestOfficeExtension& extension : OfficeExtensions)
        extensions.append(
            QJsonObject{{QStringLiteral("unopkg"), extension.Unopkg},
                        {QStringLiteral("identifier"), extension.Identifier},
                        {QStringLiteral("shared"), extension.Shared},
                        {QStringLiteral("settings"), QJsonArray::fromStringList(extension.Settings)}});
    const QJsonObject object{
        {QStringLiteral("format"), Format},
        {QStringLiteral("product"), ProductId},
        {QStringLiteral("allUsers"), AllUsers},
        {QStringLiteral("root"), Root},
        {QStringLiteral("installFolder"), InstallFolder},
        {QStringLiteral("files"), filesToJson(Files)},
        {QStringLiteral("folders"), QJsonArray::fromStringList(Folders)},
        {QStringLiteral("desktopEntries"), filesToJson(DesktopEntries)},
        {QStringLiteral("values"), values},
        {QStringLiteral("servers"), QJsonArray::fromStringList(Servers)},
        {QStringLiteral("officeExtensions"), extensions},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Everything is read into a local result and moved to manifest only at the end, so on false the
// caller's manifest is unchanged.
bool TInstallManifest::FromJson(const QByteArray& json, TInstallManifest& manifest, QString& error) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        // A JSON array parses without an error but is no object, so that case needs a message of
        // its own.
        error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                             : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject object = document.object();
    // A missing or non-numeric format reads as -1, which never equals Format, so such a text is
    // refused like one of an unknown format.
    if (object.value(QStringLiteral("format")).toInt(-1) != Format) {
        error = QStringLiteral("unknown manifest format");
        return false;
    }
    TInstallManifest result;
    result.ProductId = object.value(QStringLiteral("product")).toInt(0);
    result.AllUsers = object.value(QStringLiteral("allUsers")).toBool(false);
    result.Root = object.value(QStringLiteral("root")).toString();
    result.InstallFolder = object.value(QStringLiteral("installFolder")).toString();
    // The && chain stops at the first malformed list and leaves the later ones empty. That does no
    // harm, because ok is then false and result is discarded.
    bool ok = filesFromJson(object.value(QStringLiteral("files")), result.Files) &&
              stringsFromJson(object.value(QStringLiteral("folders")), result.Folders) &&
              filesFromJson(object.value(QStringLiteral("desktopEntries")), result.DesktopEntries) &&
              stringsFromJson(object.value(QStringLiteral("servers")), result.Servers);
    const QJsonValue values = object.value(QStringLiteral("values"));
    ok = ok && values.isArray();
    for (const QJsonValue& item : values.toArray()) {
        const QJsonObject value = item.toObject();
        const QString root = value.value(QStringLiteral("root")).toString();
        // An unknown root marks the manifest as malformed; the entry is still added below as
        // CurrentUser, but it never leaves this function.
        if (root != QLatin1String("user") && root != QLatin1String("machine")) ok = false;
        result.Values.push_back(
            {root == QLatin1String("machine") ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser,
             value.value(QStringLiteral("key")).toString(), value.value(QStringLiteral("name")).toString()});
    }
    // Manifests written before office extensions were recorded have none.
    const QJsonValue extensions = object.value(QStringLiteral("officeExtensions"));
    // Only an absent key is excused. A null or any other value that is no array makes the manifest
    // malformed.
    ok = ok && (extensions.isUndefined() || extensions.isArray());
    for (const QJsonValue& item : extensions.toArray()) {
        const QJsonObject extension = item.toObject();
        TManifestOfficeExtension record{extension.value(QStringLiteral("unopkg")).toString(),
                                        extension.value(QStringLiteral("identifier")).toString(),
                                        extension.value(QStringLiteral("shared")).toBool(false),
                                        QStringList()};
        for (const QJsonValue& setting : extension.value(QStringLiteral("settings")).toArray())
            record.Settings.append(setting.toString());
        if (!QDir::isAbsolutePath(record.Unopkg) || record.Identifier.isEmpty()) ok = false;
        result.OfficeExtensions.push_back(record);
    }
    if (!ok) {
        error = QStringLiteral("malformed manifest entries");
        return false;
    }
    manifest = std::move(result);
    return true;
}

// Call this once the new record is complete: whatever it already holds takes precedence, and only
// what it lacks is taken over.
void TInstallManifest::MergeEarlier(const TInstallManifest& earlier) {
    mergeFiles(Files, earlier.Files);
    mergeFiles(DesktopEntries, earlier.DesktopEntries);
    // A reinstallation creates only the folders that are missing, so those of the first run are
    // known from the earlier record alone. With earlier [a, a/b] and new [a/c] the result is [a,
    // a/b, a/c], which keeps parents before children; appending the earlier ones would put a/c
    // before a.
    QStringList folders;
    for (const QString& folder : earlier.Folders)
        if (!Folders.contains(folder) && QFileInfo(folder).isDir()) folders.append(folder);
    Folders = folders + Folders; // the earlier ones were created first
    // Values, servers and extensions are taken over without looking whether they still exist.
    // Extensions are compared in every field, so the same identifier added with another Shared or
    // Settings stays a record of its own.
    for (const TManifestValue& value : earlier.Values)
        if (std::find(Values.begin(), Values.end(), value) == Values.end()) Values.push_back(value);
    for (const QString& server : earlier.Servers)
        if (!Servers.contains(server)) Servers.append(server);
    for (const TManifestOfficeExtension& extension : earlier.OfficeExtensions)
        if (std::find(OfficeExtensions.begin(), OfficeExtensions.end(), extension) == OfficeExtensions.end())
            OfficeExtensions.push_back(extension);
}

} // namespace wf
