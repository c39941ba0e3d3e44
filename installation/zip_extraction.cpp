/*
 * Reads zip archives through minizip and writes chosen entries below a destination folder.
 * TZipFile first walks the archive's directory and keeps each entry's decoded name and position;
 * Data later jumps back to that position and unpacks the entry into memory, raising TZipError on
 * trouble. TdmCompress takes the entries in archive order, splits the name into parts, opens the
 * folders part by part through descriptors and hands the unpacked bytes to replaceFile. A fault in
 * one entry turns the result false while the rest goes on; a fault in loading the archive ends the
 * run.
 */
#include "installation/zip_extraction.h"

#include "foundation/text/text_lists.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wf {

TdmCompress* dmCompress = nullptr;

namespace {

constexpr int ReadChunk = 64 * 1024;
// Bounds the retries in replaceFile when a random name is already taken.
constexpr int TemporaryNameAttempts = 100;

unzFile handle(void* zip) {
    return static_cast<unzFile>(zip);
}

// A flagged name is decoded as UTF-8 whatever its bytes. An unflagged one is tried as UTF-8 and
// falls back to Latin-1 on an error: a lone byte 0xE9 is no valid UTF-8 and becomes "é". The
// decoder is stateless so that a sequence cut off at the end counts as an error too.
QString decodeName(const QByteArray& raw, bool utf8Flag) {
    if (utf8Flag) return QString::fromUtf8(raw);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(raw);
    if (!decoder.hasError()) return text;
    return QString::fromLatin1(raw);
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // The source is left at -1, so one object alone closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            m_fd = other.m_fd;
            other.m_fd = -1;
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Opens (creating when missing) each folder of parts below the folder open in base, never through a link.
Descriptor openFolders(const Descriptor& base, const QStringList& parts) {
    // Works on a duplicate, so the caller's descriptor stays open. With no parts the result is the
    // base folder itself; an invalid base gives an invalid result.
    Descriptor current(::fcntl(base.get(), F_DUPFD_CLOEXEC, 0));
    for (const QString& part : parts) {
        if (!current.valid()) return current;
        const QByteArray name = QFile::encodeName(part);
        // EEXIST says that something has the name, not that it is a folder. The openat below
        // settles that: O_DIRECTORY refuses a file and O_NOFOLLOW a link.
        if (::mkdirat(current.get(), name.constData(), 0777) != 0 && errno != EEXIST) return Descriptor();
        // The child is opened while current still holds the parent; the move assignment closes the
        // parent afterwards.
        current = Descriptor(
            ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current;
}

// A write may take fewer bytes than offered, so the loop goes on from where it stopped, and an
// interrupted call is repeated. Empty data gives true without a write, which leaves an empty file.
bool writeAll(int fd, const QByteArray& data) {
    const char* at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(std::min<qsizetype>(left, 1 << 20)));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// Writes the data under a fresh temporary name in the folder and renames it over the name.
bool replaceFile(const Descriptor& folder, const QString& fileName, const QByteArray& data) {
    const QByteArray target = QFile::encodeName(fileName);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const QByteArray temporary =
            ".wrenfield-unzip-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        // O_EXCL makes the call fail if anything, even a link, already has the name; EEXIST then
        // leads to another random name. Other errors would not go away with a new name and end the
        // attempt. The file gets its mode from 0666 and the umask, not from the file it replaces.
        Descriptor file(::openat(folder.get(), temporary.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.valid()) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool written = writeAll(file.get(), data);
        file.reset();
        // The rename stays within one folder, so the name refers to the old file until the
        // complete new one takes its place. On failure the temporary file is removed and an
        // existing target is left as it was.
        if (!written ||
            ::renameat(folder.get(), temporary.constData(), folder.get(), target.constData()) != 0) {
            ::unlinkat(folder.get(), temporary.constData(), 0);
            return false;
        }
        return true;
    }
    return false;
}

// An archive without entries: only the end-of-central-directory record (22 bytes and the archive's
// comment), at the very start of the file.
bool isEmptyArchive(const QString& file) {
    constexpr qint64 RecordSize = 22;
    QFile input(file);
    // The comment's length is a 16-bit field, so the file may hold at most 22 + 65535 = 65557
    // bytes. Checking that first keeps readAll from loading a large file.
    if (!input.open(QIODevice::ReadOnly) || input.size() < RecordSize || input.size() > RecordSize + 0xFFFF)
        return false;
    const QByteArray bytes = input.readAll();
    if (!bytes.startsWith(QByteArray("PK\x05\x06", 4))) return false;
    // Reads two bytes as a little-endian number: 05 00 is 5.
    auto word = [&](int at) { return quint16(quint8(bytes[at])) | quint16(quint8(bytes[at + 1])) << 8; };
    for (int at = 4; at < 20; ++at)
        if (bytes[at] != 0) return false; // disks, entry counts, directory size and offset all 0
    // The comment length at offset 20 must account for the rest of the file: a file of 27 bytes
    // has to say 5 there.
    return word(20) == bytes.size() - RecordSize;
}

// Matches "C:" and also "c:temp", but not "ab:", where the colon is the third character.
bool isDriveLetter(const QString& part) {
    return part.size() >= 2 && part[1] == u':' && part[0].unicode() < 128 && part[0].isLetter();
}

} // namespace

// "a//b/./c.txt" gives a, b, c.txt. A ".." part is refused even where the path would stay inside,
// as in "a/../b". When the result is false, parts may already hold the first segments and must not
// be used. "./" is accepted and leaves parts empty, so callers have to expect that.
bool SplitZipEntryName(const QString& name, QStringList& parts) {
    parts.clear();
    if (name.isEmpty() || name.contains(QChar(0))) return false;
    // Has to be tested on the whole name: the split turns a leading delimiter into an empty
    // segment, which is dropped below, and "/etc" would pass as "etc".
    if (name.startsWith(u'/') || name.startsWith(u'\\')) return false;
    const QStringList segments = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    if (isDriveLetter(segments.first())) return false;
    for (const QString& segment : segments) {
        if (segment == QLatin1String("..")) return false;
        if (segment.isEmpty() || segment == QLatin1String(".")) continue;
        parts.append(segment);
    }
    return true;
}

// ---- TZipFile ----

TZipFile::TZipFile() = default;

TZipFile::~TZipFile() {
    close();
}

// May be called with nothing open. The handle and the list go together: with no entries Data
// raises for its index before it could use a null handle.
void TZipFile::close() {
    if (m_zip) unzClose(handle(m_zip));
    m_zip = nullptr;
    m_entries.clear();
}

// Drops the former archive first, so after a raised error the object is empty and does not still
// show the old entries.
void TZipFile::LoadFromFile(const QString& file) {
    close();
    const QByteArray path = QFile::encodeName(file);
    m_zip = unzOpen64(path.constData());
    if (!m_zip) {
        // Leaves a null handle and a Count of 0, which is a successful load.
        if (isEmptyArchive(file)) return; // the reader refuses an archive that is nothing but its end record
        throw TZipError(QStringLiteral("Cannot open the zip archive \"%1\"").arg(file));
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(handle(m_zip), &global) != UNZ_OK) {
        close();
        throw TZipError(QStringLiteral("Cannot read the zip archive \"%1\"").arg(file));
    }
    if (global.number_entry == 0) return;
    if (global.number_entry > static_cast<ZPOS64_T>(MaxEntries)) {
        close();
        throw TZipError(QStringLiteral("The zip archive \"%1\" lists too many entries").arg(file));
    }
    int status = unzGoToFirstFile(handle(m_zip));
    while (status == UNZ_OK) {
        // The entries are counted during the walk as well, so the list keeps to the cap whatever
        // number the end record states.
        if (static_cast<int>(m_entries.size()) >= MaxEntries) {
            close();
            throw TZipError(QStringLiteral("The zip archive \"%1\" lists too many entries").arg(file));
        }
        unz_file_info64 info{};
        // Asked twice: this call gives the name's length, the next one fills a buffer of that
        // length plus one byte for the closing zero. If this one fails, status is still UNZ_OK,
        // which the check after the loop takes for an error.
        if (unzGetCurrentFileInfo64(handle(m_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        QByteArray raw(static_cast<qsizetype>(info.size_filename) + 1, '\0');
        Entry entry;
        unz64_file_pos position{};
        if (unzGetCurrentFileInfo64(handle(m_zip), &info, raw.data(), static_cast<uLong>(raw.size()), nullptr,
                                    0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(handle(m_zip), &position) != UNZ_OK) {
            status = UNZ_ERRNO;
            break;
        }
        entry.directoryOffset = position.pos_in_zip_directory;
        entry.fileNumber = position.num_of_file;
        raw.truncate(static_cast<qsizetype>(info.size_filename));
        // Bit 11 of the entry's flags marks the name as UTF-8.
        entry.name = decodeName(raw, (info.flag & (1u << 11)) != 0);
        m_entries.push_back(std::move(entry));
        status = unzGoToNextFile(handle(m_zip));
    }
    // Anything but the regular end of the list discards what was read, so a partial list is never
    // kept.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        close();
        throw TZipError(QStringLiteral("Cannot read the zip archive \"%1\"").arg(file));
    }
}

// An index out of range gives a null string here, while Data raises for it.
QString TZipFile::Name(int index) const {
    if (index < 0 || index >= Count()) return QString();
    return m_entries[static_cast<std::size_t>(index)].name;
}

// Although const, this moves the current entry of the shared minizip handle, so two threads must
// not call it on one object at the same time.
QByteArray TZipFile::Data(int index, qint64 maxSize) const {
    if (index < 0 || index >= Count())
        throw TZipError(QStringLiteral("Zip entry index %1 out of range").arg(index));
    const Entry& entry = m_entries[static_cast<std::size_t>(index)];
    unz64_file_pos position{entry.directoryOffset, entry.fileNumber};
    unz_file_info64 info{};
    if (unzGoToFilePos64(handle(m_zip), &position) != UNZ_OK ||
        unzGetCurrentFileInfo64(handle(m_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw TZipError(QStringLiteral("Cannot read the zip entry \"%1\"").arg(entry.name));
    // Bit 0 of the flags marks an encrypted entry.
    if (info.flag & 1u) throw TZipError(QStringLiteral("The zip entry \"%1\" is encrypted").arg(entry.name));
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        throw TZipError(
            QStringLiteral("The zip entry \"%1\" uses an unsupported compression method").arg(entry.name));
    // The stated size is checked before anything is unpacked or reserved. A negative maxSize
    // counts as 0, which still lets empty entries through.
    if (info.uncompressed_size > static_cast<ZPOS64_T>(std::max<qint64>(maxSize, 0)))
        throw TZipError(QStringLiteral("The zip entry \"%1\" is too large").arg(entry.name));
    if (unzOpenCurrentFile(handle(m_zip)) != UNZ_OK)
        throw TZipError(QStringLiteral("Cannot unpack the zip entry \"%1\"").arg(entry.name));

    QByteArray data;
    data.reserve(static_cast<qsizetype>(info.uncompressed_size));
    QByteArray chunk(ReadChunk, Qt::Uninitialized);
    int read = 0;
    while ((read = unzReadCurrentFile(handle(m_zip), chunk.data(), ReadChunk)) > 0) {
        // Checks the bytes really unpacked, before they are added, so the cap does not rest on the
        // stated size.
        if (data.size() + read > maxSize) {
            unzCloseCurrentFile(handle(m_zip));
            throw TZipError(QStringLiteral("The zip entry \"%1\" is too large").arg(entry.name));
        }
        data.append(chunk.constData(), read);
    }
    // minizip reports a CRC mismatch when the entry is closed, so the data may not be returned
    // before this result is known. A failed read is reported first, being the cause of whatever
    // the close says.
    const int closed = unzCloseCurrentFile(handle(m_zip));
    if (read < 0) throw TZipError(QStringLiteral("The zip entry \"%1\" is damaged").arg(entry.name));
    if (closed == UNZ_CRCERROR)
        throw TZipError(QStringLiteral("The zip entry \"%1\" fails its CRC check").arg(entry.name));
    // The size comparison catches a stream that ended early without a read error.
    if (closed != UNZ_OK || static_cast<ZPOS64_T>(data.size()) != info.uncompressed_size)
        throw TZipError(QStringLiteral("The zip entry \"%1\" is damaged").arg(entry.name));
    return data;
}

// ---- TdmCompress ----

bool TdmCompress::ExtractZip(const QString& archiveFile, const QString& destination, bool includeList,
                             const QString& tagList, bool overwrite) {
    TZipFile archive;
    archive.LoadFromFile(archiveFile);
    QString folder = destination;
    if (!folder.endsWith(u'/')) folder += u'/';
    return ExtractEntries(archive, folder, includeList, tagList, overwrite);
}

bool TdmCompress::ExtractEntries(const TZipFile& archive, const QString& destination, bool includeList,
                                 const QString& tagList, bool overwrite) {
    // Nothing to extract is a success, and the destination is not created for it.
    if (archive.Count() == 0) return true;
    bool result = true;
    qint64 total = 0;
    Descriptor root;
    // The destination is the caller's choice (it may be reached through links); below it nothing is.
    auto openRoot = [&]() -> bool {
        // The folder is opened on first need and then reused. An archive from which no entry is
        // taken therefore leaves no destination folder behind.
        if (root.valid()) return true;
        if (destination.isEmpty() || !QDir().mkpath(destination)) return false;
        root = Descriptor(
            ::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return root.valid();
    };

    for (int index = 0; index < archive.Count(); ++index) {
        const QString name = archive.Name(index);
        QStringList parts;
        if (!SplitZipEntryName(name, parts)) {
            result = false;
            continue;
        }
        const bool folderEntry = name.endsWith(u'/') || name.endsWith(u'\\');
        if (folderEntry) {
            // The tag list is not applied to folder entries: they are created whichever way
            // includeList is set.
            if (!openRoot() || !openFolders(root, parts).valid()) result = false;
            continue;
        }
        if (parts.isEmpty()) {
            result = false;
            continue;
        }
        const QString fileName = parts.takeLast();
        const bool listed = IsWordInTagList(fileName, tagList, true, false);
        // With the list "<a.txt>", includeList takes a.txt alone and its absence takes everything
        // but a.txt. Passing over an entry is no failure.
        if (listed != includeList) continue;

        if (!openRoot()) {
            result = false;
            continue;
        }
        // The parents are created before the target is looked at, so they appear even if the file
        // is then skipped or cannot be unpacked.
        const Descriptor folder = openFolders(root, parts);
        if (!folder.valid()) {
            result = false;
            continue;
        }
        struct stat existing {};
        const QByteArray target = QFile::encodeName(fileName);
        // Not following links means that a link at the target counts as existing, even when it
        // leads nowhere. Without overwrite it is kept.
        if (::fstatat(folder.get(), target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!overwrite) continue;
            // A file cannot be renamed over a folder, so this fails before the entry is unpacked.
            if (S_ISDIR(existing.st_mode)) {
                result = false;
                continue;
            }
        }
        QByteArray data;
        try {
            // The cap is the smaller of the entry limit and what is left of the total: with the
            // default limits and 900 MiB unpacked, 124 MiB remain for the next entry.
            data = archive.Data(index, std::min(m_limits.MaxEntrySize, m_limits.MaxTotalSize - total));
        } catch (const TZipError&) {
            result = false;
            continue;
        }
        // Counts unpacked bytes, including those of a file that then cannot be written.
        total += data.size();
        if (!replaceFile(folder, fileName, data)) result = false;
    }
    return result;
}

} // namespace wf
