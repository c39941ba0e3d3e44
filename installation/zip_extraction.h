#pragma once

// Unpacking zip archives into a folder (the browser extension packages are zip archives). The archive is
// read with minizip; every entry's data is checked against its CRC-32 before anything is written.
//
// Archives come from outside, so each entry name is checked before it becomes a path: names are split at
// "/" and "\", and a name that is absolute, starts with a drive letter, holds a ".." part or a NUL
// character is refused. Folders are created one part at a time below the destination and never entered
// through a symbolic link; a file is written under a temporary name in its folder and then renamed over
// the target, so a link standing at the target is replaced, not followed. Each entry's size and the
// total of an extraction are capped.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace wf {

// An archive that cannot be opened or read, or an entry whose data cannot be unpacked.
class TZipError : public std::runtime_error {
public:
    explicit TZipError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A zip archive opened for reading.
class TZipFile {
public:
    TZipFile();
    ~TZipFile();
    TZipFile(const TZipFile&) = delete;
    TZipFile& operator=(const TZipFile&) = delete;

    // Most entries an archive may list.
    static constexpr int MaxEntries = 65535;

    // Opens the archive and reads its list of entries; raises TZipError when the file cannot be opened or
    // is not a readable zip archive, or lists more than MaxEntries entries.
    void LoadFromFile(const QString& file);

    int Count() const { return static_cast<int>(m_entries.size()); }
    // The entry's stored name as text: UTF-8 when the entry says so or the bytes are valid UTF-8, else
    // Latin-1. A NUL in the stored name is kept as U+0000.
    QString Name(int index) const;
    // The entry's unpacked data. Raises TZipError for an index out of range, an encrypted entry, an
    // unsupported compression method, data larger than maxSize, damaged data or a CRC-32 mismatch.
    QByteArray Data(int index, qint64 maxSize) const;

private:
    struct Entry {
        QString name;
        quint64 directoryOffset = 0; // where the reader finds the entry again
        quint64 fileNumber = 0;
    };
    void close();

    void* m_zip = nullptr;
    std::vector<Entry> m_entries;
};

// Caps of one extraction.
struct TZipLimits {
    qint64 MaxEntrySize = qint64(256) * 1024 * 1024;
    qint64 MaxTotalSize = qint64(1024) * 1024 * 1024;
};

// The zip module of the installation programs (no state but its caps).
class TdmCompress {
public:
    explicit TdmCompress(TZipLimits limits = {}) : m_limits(limits) {}

    // Opens the archive (raising TZipError when it cannot be loaded) and extracts it into the folder
    // with ExtractEntries.
    bool ExtractZip(const QString& archiveFile, const QString& destination, bool includeList,
                    const QString& tagList, bool overwrite);

    // Extracts the entries in archive order. A folder entry creates its folder with the missing parents.
    // A file entry is taken when its file name (the part after the last delimiter) is in the tag list
    // ("<name>" units, compared ignoring case) and includeList is set, or is not in it and includeList is
    // clear; a taken entry is written into its folder (created with its parents) unless the target
    // exists and overwrite is clear, in which case it is skipped. An empty archive gives true. Any entry
    // that fails (a refused name, a folder that cannot be created, damaged data, a cap exceeded, a file
    // that cannot be written) makes the result false, and extraction goes on with the next entry.
    bool ExtractEntries(const TZipFile& archive, const QString& destination, bool includeList,
                        const QString& tagList, bool overwrite);

private:
    TZipLimits m_limits;
};

// The zip module the programs share (created at start-up by CreateInstallModules); null until then.
extern TdmCompress* dmCompress;

// Splits an entry name into its path parts, dropping empty and "." parts; false when the name must be
// refused (empty, absolute, a drive letter, a ".." part or a NUL character).
bool SplitZipEntryName(const QString& name, QStringList& parts);

} // namespace wf
