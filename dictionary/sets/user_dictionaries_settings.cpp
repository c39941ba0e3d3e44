/*
 * Keeps the list of user dictionaries of one registry key, with the index of the active one, and
 * carries out the file work behind adding, renaming and removing them. LoadFromRegistry fills the
 * list, the edits set Modified, and SaveToRegistry writes only when that flag is set. Files are
 * copied or deleted at once, while the registry keeps the old list until the save. A refused add
 * or rename leaves its reason in LastError for LastErrorText.
 */
#include "dictionary/sets/user_dictionaries_settings.h"

#include "dictionary/sets/dictionary_texts.h"
#include "foundation/io/file_routines.h"
#include "foundation/text/letter_classes.h"
#include "foundation/io/registry_routines.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace wf {

namespace {

const QString DictionaryKeyPrefix = QStringLiteral("Dictionary");

QString dictionaryKeyName(int n) {
    return DictionaryKeyPrefix + QString::number(n);
}

// The absolute path of a key below the pair key.
QString absoluteKey(const QString& key, const QString& subKey = QString()) {
    QString path = QLatin1Char('\\') + key;
    if (!subKey.isEmpty()) path += QLatin1Char('\\') + subKey;
    return path;
}

// Names are compared without regard to case, as in IndexOfFile; the two must agree, or a rename
// could collide with its own entry.
bool sameFileName(const QString& a, const QString& b) {
    return LowerText(a) == LowerText(b);
}

// Whether both names lead to one file on disk (another spelling of the path, a link).
bool sameFileOnDisk(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file; without the first test two missing files
    // would count as the same one.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// An empty file and a failed read both give no bytes, so the caller must look at ok to tell them
// apart.
QByteArray readWholeFile(const QString& path, bool& ok) {
    QFile file(path);
    ok = false;
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    ok = file.error() == QFileDevice::NoError;
    return bytes;
}

// Copies the file's bytes to the target (replacing it atomically) and reads the copy back; true only when
// the copy holds exactly the source's bytes.
bool copyFileVerified(const QString& source, const QString& target) {
    bool ok = false;
    const QByteArray bytes = readWholeFile(source, ok);
    if (!ok) return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size() || !CommitSaveFile(out)) return false;
    const QByteArray copy = readWholeFile(target, ok);
    return ok && copy == bytes;
}

} // namespace

TUserDictionarySettings* TUserDictionariesSettings::Items(int index) {
    return index >= 0 && index < Count() ? Entries[static_cast<size_t>(index)].get() : nullptr;
}

const TUserDictionarySettings* TUserDictionariesSettings::Items(int index) const {
    return index >= 0 && index < Count() ? Entries[static_cast<size_t>(index)].get() : nullptr;
}

int TUserDictionariesSettings::Add() {
    Entries.push_back(std::make_unique<TUserDictionarySettings>());
    return Count() - 1;
}

// An index equal to Count() appends. Insert and Delete leave Active and Modified alone, so the
// caller must adjust them; RemoveDictionary does both itself.
void TUserDictionariesSettings::Insert(int index) {
    if (index < 0 || index > Count()) return;
    Entries.insert(Entries.begin() + index, std::make_unique<TUserDictionarySettings>());
}

void TUserDictionariesSettings::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    Entries.erase(Entries.begin() + index);
}

void TUserDictionariesSettings::Clear() {
    Entries.clear();
    Active = -1;
    LastError = ErrorNone;
}

// Choosing the active dictionary again does not set Modified, so it causes no registry write.
void TUserDictionariesSettings::SetActive(int index) {
    if (index == Active) return;
    Active = index;
    Modified = true;
}

int TUserDictionariesSettings::IndexOfFile(const QString& fileName) const {
    const QString lower = LowerText(fileName);
    for (int i = 0; i < Count(); ++i)
        if (LowerText(Entries[static_cast<size_t>(i)]->Location) == lower) return i;
    return -1;
}

bool TUserDictionariesSettings::IsValidFile(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    const QFileInfo info(fileName);
    // An existing file (or a link, also a dangling one) is only inspected, never written or deleted.
    if (info.exists() || info.isSymLink()) return info.isFile() && info.isWritable();
    // NewOnly makes the open fail if the file has appeared since the test above, so a file made by
    // another program is not overwritten. The probe writes three bytes to prove that the place
    // accepts data, and is removed whether or not that worked.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    static const char bom[] = "\xEF\xBB\xBF";
    const bool written = file.write(bom, 3) == 3 && file.flush();
    file.close();
    file.remove();
    return written;
}

bool TUserDictionariesSettings::AddDictionary(const QString& fileName, const QString& description,
                                              bool skipCheck) {
    LastError = ErrorNone;
    // The duplicate test runs even with skipCheck, which leaves out only the probe of the file.
    if (IndexOfFile(fileName) >= 0) {
        LastError = ErrorAlreadyListed;
        return false;
    }
    if (!skipCheck && !IsValidFile(fileName)) {
        LastError = ErrorCannotWrite;
        return false;
    }
    auto entry = std::make_unique<TUserDictionarySettings>();
    entry->Location = fileName;
    entry->Description = description;
    Entries.push_back(std::move(entry));
    Modified = true;
    return true;
}

// The entry changes only after all checks and the copy have succeeded, so a refused rename leaves
// its location and description as they were.
bool TUserDictionariesSettings::RenameDictionary(int index, const QString& fileName,
                                                 const QString& description) {
    LastError = ErrorNone;
    TUserDictionarySettings* entry = Items(index);
    if (!entry) return false;
    QString oldName;
    // A name that differs only in case counts as unchanged: the file and Location stay, and only
    // the description is updated.
    if (!sameFileName(fileName, entry->Location)) {
        if (IndexOfFile(fileName) >= 0) {
            LastError = ErrorAlreadyListed;
            return false;
        }
        // When the new name is another path to the same file, copying and removing are skipped;
        // otherwise the removal could delete the only copy.
        const bool sameFile = sameFileOnDisk(entry->Location, fileName);
        // Someone else's file (or another dictionary not in the list) is never replaced.
        const QFileInfo target(fileName);
        if (!sameFile && (target.exists() || target.isSymLink())) {
            LastError = ErrorCannotWrite;
            return false;
        }
        // If the old file does not exist there is nothing to copy, and only the listed location
        // changes.
        if (QFileInfo::exists(entry->Location) && !sameFile) {
            // The old file goes only once the new one is known to hold the same bytes.
            if (!copyFileVerified(entry->Location, fileName)) {
                LastError = ErrorCannotWrite;
                return false;
            }
            QFile::remove(entry->Location);
        }
        oldName = entry->Location;
        entry->Location = fileName;
    }
    entry->Description = description;
    Modified = true;
    // Told last, when the entry already holds the new location and description; oldName is empty
    // if the location did not change.
    if (!oldName.isEmpty() && m_fileOwner) m_fileOwner->UserDictionaryFileRenamed(oldName, fileName);
    return true;
}

bool TUserDictionariesSettings::RemoveDictionary(int index, bool keepFile) {
    LastError = ErrorNone;
    const TUserDictionarySettings* entry = Items(index);
    if (!entry) return false;
    // The file goes immediately, even if the changed list is never saved.
    if (!keepFile && !entry->Location.isEmpty()) QFile::remove(entry->Location);
    Entries.erase(Entries.begin() + index);
    // Keeps Active on the same dictionary: with Active 2, removing entry 0 gives 1. Removing the
    // active entry selects the first one left, or -1 when the list is empty.
    if (index < Active)
        --Active;
    else if (index == Active)
        Active = Count() > 0 ? 0 : -1;
    Modified = true;
    return true;
}

QString TUserDictionariesSettings::LastErrorText(int languageIndex) const {
    return GetUserDictionaryErrorText(languageIndex, LastError);
}

void TUserDictionariesSettings::LoadFromRegistry(const QString& key, const QString& defaultFile,
                                                 const QString& defaultDescription, bool force) {
    // After the first load, later calls return here without looking at the key, unless force is
    // set.
    if (LoadedOnce && !force) return;
    Key = key;
    Clear();
    {
        RegistryAccessor registry(HKEY_CURRENT_USER, RegistryAccessor::Access::Read);
        // Reading stops at the first missing number: with Dictionary0, Dictionary1 and Dictionary3
        // only two entries are loaded.
        for (int n = 0; registry.openKey(absoluteKey(Key, dictionaryKeyName(n)), false); ++n) {
            auto entry = std::make_unique<TUserDictionarySettings>();
            entry->Location = RegValueString(registry, QStringLiteral("Location"), QString());
            entry->Description = RegValueString(registry, QStringLiteral("Description"), QString());
            Entries.push_back(std::move(entry));
            registry.closeKey();
        }
        // Adding a missing default means the list is never empty from here on, which front() below
        // and the fallback to index 0 rely on. Modified is not set, so the added entry reaches the
        // registry only with a later change.
        if (IndexOfFile(defaultFile) < 0) {
            auto entry = std::make_unique<TUserDictionarySettings>();
            entry->Location = defaultFile;
            entry->Description = defaultDescription;
            Entries.insert(Entries.begin(), std::move(entry));
        }
        Entries.front()->IsDefault = true;
        // Lists written before the default dictionary had its description.
        const int defaultIndex = IndexOfFile(defaultFile);
        if (defaultIndex >= 0 && Entries[static_cast<size_t>(defaultIndex)]->Description.isEmpty())
            Entries[static_cast<size_t>(defaultIndex)]->Description = defaultDescription;
        if (registry.openKey(absoluteKey(Key), false))
            Active = RegValueInteger(registry, QStringLiteral("Active"), Active);
        registry.closeKey();
    }
    // A missing or outdated index falls back to the first entry: a stored 5 with two entries
    // becomes 0.
    if (Active < 0 || Active >= Count()) Active = 0;
    LoadedOnce = true;
}

void TUserDictionariesSettings::SaveToRegistry(const QString& key) {
    if (!Modified) return;
    // An empty key means the key of the last load or save.
    if (!key.isEmpty()) Key = key;
    RegistryAccessor registry(HKEY_CURRENT_USER, RegistryAccessor::Access::Full);
    // The new list is written first and the keys it no longer uses are removed after, so a failure half
    // way never leaves the pair without its list.
    for (int i = 0; i < Count(); ++i) {
        if (!registry.openKey(absoluteKey(Key, dictionaryKeyName(i)), true)) continue;
        RegSetString(registry, QStringLiteral("Location"), Entries[static_cast<size_t>(i)]->Location);
        RegSetString(registry, QStringLiteral("Description"), Entries[static_cast<size_t>(i)]->Description);
        registry.closeKey();
    }
    if (registry.openKey(absoluteKey(Key), true)) {
        RegSetInteger(registry, QStringLiteral("Active"), Active);
        // Every Dictionary<n> key beyond the list goes, also ones left after a gap by older writers.
        static const QRegularExpression keyName(QStringLiteral("^Dictionary(\\d+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : registry.keyNames()) {
            const QRegularExpressionMatch match = keyName.match(name);
            if (!match.hasMatch()) continue;
            bool ok = false;
            const int n = match.captured(1).toInt(&ok);
            // A key stays only if its number is in the list and its name is spelled exactly as
            // written here, apart from case. With two entries, Dictionary1 stays while Dictionary2
            // and Dictionary01 go; a number too large for an int fails the conversion and goes
            // too.
            if (ok && n < Count() && name.compare(dictionaryKeyName(n), Qt::CaseInsensitive) == 0) continue;
            registry.deleteKey(name);
        }
    }
    registry.closeKey();
    Modified = false;
}

// A missing file counts as 0 lines, while one that exists but cannot be read gives -1, so callers
// must handle a negative result.
int CountUserDictionaryLines(const TUserDictionarySettings& entry) {
    if (!QFileInfo::exists(entry.Location)) return 0;
    bool ok = false;
    const QByteArray bytes = readWholeFile(entry.Location, ok);
    if (!ok) return -1;
    return static_cast<int>(SplitTextLines(QString::fromUtf8(bytes)).size());
}

} // namespace wf
