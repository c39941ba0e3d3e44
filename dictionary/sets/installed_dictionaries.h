#pragma once

// The user's own files of a product (its user dictionaries, the dictionary program's user dictionary,
// notes, sentence archive and words not translated), found on disk or read from a backup archive
// (*.asu), and written back from one. The translator's backup dialog and the uninstaller both use it.
//
// Archive: all integers 32-bit little-endian, a string is a 32-bit byte count and that many bytes of UTF-8
// (a count of 0 or less is an empty string):
//   product id, 0, 0, then until the end one record per file:
//   source language, target language, str file name (no folder), str description, backup kind (0-4),
//   content size, the content bytes.
// An archive is outside input: a record whose name is not a plain file name of the kind, whose size goes
// beyond the file, whose kind is above 4 or whose languages make no pair ends the reading.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QDataStream;

namespace wf {

struct TOBWAppConst;
class TInstalledDictionaries;

// Backup kinds 0-4 (their store kinds: 4, 5, 24, 12, 18).
inline constexpr int BackupKindCount = 5;

// The standard file name of a backup kind for a product record and pair: the three-letter codes of the
// pair's languages, the record's data version and the store kind's extension ("deueng1.su"). Empty for a
// kind outside 0-4 or a pair without languages.
QString BuildInstalledFileName(const TOBWAppConst& record, int pair, int kind);

// Whether name is acceptable as the name of a restored file of the kind: a plain file name (no folder
// separator, not "." or "..", not empty, no control characters) and, for kinds 1-4, with the kind's own
// extension. A kind-0 user dictionary may have any extension.
bool IsSafeInstalledFileName(const QString& name, int kind);

class TInstalledDictionary {
public:
    explicit TInstalledDictionary(TInstalledDictionaries* owner) : Owner(owner) {}

    // One archive record. Writing reads the whole file first (a missing file gives no bytes); false when
    // the file exists but cannot be read or the stream fails.
    bool SaveToStream(QDataStream& stream);
    // Reads one record; bytesLeft is the number of bytes after the stream's position. False (the item
    // unchanged in its path) when the record is cut off, too large, of an unknown kind or pair, or names a
    // file it must not.
    bool LoadFromStream(QDataStream& stream, qint64 bytesLeft);
    // Writes the content to the item's path through a temporary file; for kind 0 the file is then listed
    // in the pair's user dictionaries with the item's description unless listed already. False without
    // content, for a path that is a link or a folder, or when writing fails.
    bool Restore(int interfaceLanguage);
    // "<kind caption> (<pair caption>)" and " [<description>]" when there is one.
    QString GetDisplayName() const;

    TInstalledDictionaries* Owner = nullptr;
    int Pair = 0;
    QString FileName; // the full path
    QString Description;
    int Kind = 0;
    bool Checked = true;
    std::optional<QByteArray> Content;
};

class TInstalledDictionaries {
public:
    // Clears the list and collects the existing user files of the product: nothing unless the product is
    // installed or its record is a test build.
    void ScanInstalled(int productId, int interfaceLanguage);
    // The scan itself over a record and a data folder (ending in "/"): for every enabled pair 0-51, kinds
    // 0-4: kind 0 every listed user dictionary that exists, kinds 1-4 the standard file when it exists.
    void ScanFolder(const TOBWAppConst& record, const QString& dataFolder, int interfaceLanguage);

    // Writes the archive with the checked items through a temporary file; false when anything fails (the
    // old file then stays as it was).
    bool SaveToFile(const QString& fileName);
    // Clears the list and reads an archive; the data folder becomes that of the archive's product (see
    // DataFolderForProduct). False when anything fails; the items read before stay.
    bool LoadFromFile(const QString& fileName, int interfaceLanguage);

    int Add();
    void Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(Items.size()); }
    TInstalledDictionary* GetItem(int index);

    qint32 ProductId = 0;
    int InterfaceLanguage = 0;
    QString DataFolder;
    std::vector<std::unique_ptr<TInstalledDictionary>> Items;
};

} // namespace wf
