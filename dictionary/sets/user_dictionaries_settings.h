#pragma once

// The user dictionaries registered for one language pair: text files anywhere on disk, each with a
// description, one of them active (the one the translator reads and edits). The list lives in the
// settings store under the pair's key:
//   <pair key>\Dictionary<n>  "Location" (string), "Description" (string), for n = 0, 1, 2, ...
//   <pair key>                "Active" (integer)
// The dictionary set reads it when it loads (always listing the pair's default file) and writes it back
// with the user data when it changed; the dictionary window adds, renames and removes entries.

#include <QString>

#include <memory>
#include <vector>

namespace wf {

struct TUserDictionarySettings {
    QString Location;    // the full file name
    QString Description; // shown to the user
    bool IsDefault = false;
};

// Told when RenameDictionary gave an entry another file: the owner of a store open on the old file moves it
// to the new one.
class TUserDictionaryFileOwner {
public:
    virtual ~TUserDictionaryFileOwner() = default;
    virtual void UserDictionaryFileRenamed(const QString& oldName, const QString& newName) = 0;
};

class TUserDictionariesSettings {
public:
    // LastError codes (their messages: GetUserDictionaryErrorText).
    static constexpr int ErrorNone = 0;
    static constexpr int ErrorAlreadyListed = 1;
    static constexpr int ErrorCannotRead = 2;
    static constexpr int ErrorCannotWrite = 3;

    // The entry at index, or null outside 0 .. Count() - 1.
    TUserDictionarySettings* Items(int index);
    const TUserDictionarySettings* Items(int index) const;
    int Count() const { return static_cast<int>(Entries.size()); }

    // List editing without any file or Modified change: Add appends an empty entry and gives its index;
    // Insert puts an empty entry at 0 .. Count() (other indexes ignored); Delete removes one entry (other
    // indexes ignored); Clear removes all, Active := -1, LastError := 0.
    int Add();
    void Insert(int index);
    void Delete(int index);
    void Clear();

    // Any index is accepted; a different one marks the list modified.
    void SetActive(int index);
    // The first entry whose Location equals the name ignoring case, else -1.
    int IndexOfFile(const QString& fileName) const;

    // Whether a user dictionary can be kept under the name. A file that exists is never opened for
    // writing: it must be a writable regular file. Otherwise an empty UTF-8 text file (byte-order mark
    // only) is written there and deleted again.
    static bool IsValidFile(const QString& fileName);

    // Appends an entry. Fails with ErrorAlreadyListed when the file is listed (ignoring case), or with
    // ErrorCannotWrite when skipCheck is off and IsValidFile refuses the name.
    bool AddDictionary(const QString& fileName, const QString& description, bool skipCheck);
    // Gives entry index a new file and description. The same file in other letter case (or another
    // spelling of its path) only changes the description. Another listed file fails with
    // ErrorAlreadyListed; a file that exists on disk but is not listed is never replaced and fails with
    // ErrorCannotWrite. An existing old file is copied byte for byte to the new name, the copy read back and
    // compared, and only then is the old file deleted; when the copy cannot be made the entry and both
    // files stay as they were and the result is ErrorCannotWrite. An invalid index gives false. After a
    // move the file owner is told the old and the new name.
    bool RenameDictionary(int index, const QString& fileName, const QString& description);
    // Removes entry index and, unless keepFile, deletes its file (errors ignored). Active keeps pointing
    // at the same dictionary: it moves down when an entry before it goes; when the active entry itself
    // goes, the default dictionary (index 0) becomes active (-1 when the list is empty). An invalid index
    // gives false.
    bool RemoveDictionary(int index, bool keepFile);
    // The message of LastError in the interface language; "" for code 0.
    QString LastErrorText(int languageIndex) const;

    // Reads the list under key (once per object unless force): the Dictionary<n> keys in order until the
    // first missing one; the default file is put first when it is not listed; entry 0 is the default one;
    // "Active" outside the list becomes 0. A store that cannot be read leaves only the default file.
    void LoadFromRegistry(const QString& key, const QString& defaultFile, const QString& defaultDescription,
                          bool force);
    // Writes the list when it was modified, under key (or the key it was read from when key is empty):
    // every Dictionary<n> key below it is deleted first (also ones after a gap), then the entries and
    // "Active" are written. Store errors are ignored entry by entry.
    void SaveToRegistry(const QString& key = QString());

    // The one told of renamed files (the dictionary set the list belongs to); none by default.
    void SetFileOwner(TUserDictionaryFileOwner* owner) { m_fileOwner = owner; }

    std::vector<std::unique_ptr<TUserDictionarySettings>> Entries;
    int Active = -1;
    int LastError = ErrorNone;
    bool Modified = false;
    bool LoadedOnce = false;
    QString Key;

private:
    TUserDictionaryFileOwner* m_fileOwner = nullptr;
};

// The number of lines of the entry's file read as UTF-8 text; 0 when the file does not exist, -1 when it
// cannot be read.
int CountUserDictionaryLines(const TUserDictionarySettings& entry);

} // namespace wf
