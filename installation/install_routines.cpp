/*
 * Deletes folders, files and stored values, and picks a text by language, reporting each failure
 * as a result instead of raising. The file routines use the std::filesystem calls that take an
 * error_code, and look at a path with symlink_status, so a link is handled as itself. Success is
 * judged by looking again whether the path is gone, not by the return value of the removal.
 */
#include "installation/install_routines.h"

#include "foundation/io/file_routines.h"
#include "foundation/io/stored_text.h"
#include "foundation/language/language_table.h"
#include "platform/registry_accessor.h"

#include <QFile>

#include <filesystem>
#include <system_error>
#include <vector>

namespace wf {

namespace {

namespace fs = std::filesystem;

// encodeName gives the bytes Qt itself uses for file names, so both libraries address the same
// file.
fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// Whether anything (a link included, dangling or not) stands at the path.
bool presentNoFollow(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Calls itself for sub-folders. Files that can be deleted are deleted even when the result ends up
// false, so a failure may leave the folder partly emptied.
bool deleteFolder(const fs::path& folder, bool withSubFolders) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    // This test comes before the folder test so that a link to a folder loses only the link, not
    // the contents of its destination.
    if (fs::is_symlink(status)) {
        fs::remove(folder, error);
        return !presentNoFollow(folder);
    }
    if (!fs::is_directory(status)) return false;

    // The entries are collected before anything is deleted, because it is unspecified whether a
    // running directory_iterator notices removals.
    std::vector<fs::directory_entry> entries;
    bool result = true;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error) result = false;

    for (const fs::directory_entry& entry : entries) {
        std::error_code entryError;
        const fs::file_status entryStatus = entry.symlink_status(entryError);
        if (fs::is_directory(entryStatus)) {
            // After a failure no further sub-folder is entered, though the remaining files of this
            // folder are still deleted. A sub-folder skipped here makes the final removal of the
            // folder fail, which gives the false result.
            if (withSubFolders && result) result = deleteFolder(entry.path(), true);
            continue;
        }
        // Files, links and anything else that is not a folder: the entry itself goes.
        fs::remove(entry.path(), entryError);
        if (entryError || presentNoFollow(entry.path())) result = false;
    }
    fs::remove(folder, error); // fails while something is left in it
    return result && !presentNoFollow(folder);
}

} // namespace

bool RegValueExists(RegistryRoot root, const QString& key, const QString& name) {
    RegistryAccessor registry(root, RegistryAccessor::Access::Read);
    return registry.openKey(key, false) && registry.valueExists(name);
}

bool RegDeleteValueIfPresent(RegistryRoot root, const QString& key, const QString& name) {
    RegistryAccessor registry(root, RegistryAccessor::Access::Full);
    if (!registry.openKey(key, false)) return false;
    bool result = true;
    if (registry.valueExists(name)) result = registry.deleteValue(name);
    // closeKey stands first so that it runs even when the deletion failed.
    return registry.closeKey() && result;
}

bool DeleteFolder(const QString& folder, bool withSubFolders) {
    if (folder.isEmpty()) return false;
    QString path = folder;
    // A trailing slash makes the system resolve a link: "dir/link/" would be looked at as the
    // folder behind it, and its contents deleted.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return deleteFolder(nativePath(path), withSubFolders);
}

bool DeleteFileIfPresent(const QString& file) {
    if (file.isEmpty()) return true;
    const fs::path path = nativePath(file);
    if (!presentNoFollow(path)) return true;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) return false; // a folder is not a file
    fs::remove(path, error);
    return !presentNoFollow(path);
}

QString PickLanguageText(const QString& list, int language) {
    const QStringList lines = SplitTextLines(list);
    const QString code = LangConsts(language).Code2;
    QString text;
    if (!code.isEmpty()) {
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0) continue;
            // The text starts after the first "=", so later ones belong to it: "en=a=b" gives
            // "a=b". The first line with the code ends the search, even when its text is empty.
            if (QStringView(line).left(equals).compare(code, Qt::CaseInsensitive) == 0) {
                text = line.mid(equals + 1);
                break;
            }
        }
    }
    if (text.isEmpty() && !lines.isEmpty()) {
        const QString& first = lines.first();
        const qsizetype equals = first.indexOf(u'=');
        text = equals < 0 ? first : first.mid(equals + 1);
    }
    return UnescapeLineBreaks(text);
}

} // namespace wf
