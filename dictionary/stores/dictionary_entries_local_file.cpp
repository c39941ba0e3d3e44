#include "dictionary/stores/dictionary_entries_local_file.h"

#include "dictionary/stores/store_read_blocks.h"

#include "foundation/collation/collation.h"
#include "foundation/io/byte_scrambler.h"
#include "foundation/io/file_routines.h"

#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <new>
#include <system_error>
#include <thread>

namespace wf {

namespace {

constexpr qint64 TripleSize = 12;

// The key-index file (little-endian): KeyFileHeader; the cut delimiters and the characters to strip
// (UTF-16), padded to four bytes; Count + 1 entries of TKeyIndex (quint32); four bytes of padding when
// the entries end off a multiple of eight; Count walk prefixes (quint64, CollationWalkPrefix in the
// header's PrefixLanguage); Count next walk prefixes (quint64, CollationWalkPrefixNext); the probe tree of
// the prefixes (TKeyIndex::ProbeNodes quint64); in a language the German folding folds the blocks of the
// folded prefixes (TKeyIndex::FoldedBlocks, FoldedBlockCount pairs of quint64) and the FoldedKeyCount pairs
// of folded prefixes (TKeyIndex::FoldedPrefixes); the store's record bounds (TRecordBounds::Section of the
// store's index triples, BoundsSize bytes), padded to eight bytes; the key text (TKeyIndex::Text: Latin-1,
// or UTF-16 for a key marked TKeyIndex::WideKey). The record bounds name the store only, not the key
// handling: a store takes them from a file written for it whatever its key handling.
constexpr char KeyFileMagic[8] = {'W', 'F', 'K', 'E', 'Y', 'I', 'D', 'X'};
// Raised whenever the layout, the normalised keys, their collation traits, their prefixes or the record
// bounds would come out otherwise: files of another version are not read (the store decodes its keys and
// reads its record bounds as without a file, and the importer writes the file again).
constexpr quint32 KeyFileVersion = 6;

struct KeyFileHeader {
    char Magic[8];
    quint32 Version;
    quint32 HeaderSize; // bytes before the entries
    quint64 StoreSize;
    quint64 StoreHash;
    qint32 ProductId;
    qint32 Scrambled;
    qint32 ScrambleVariant;
    qint32 FirstLanguage;
    qint32 Transliterate;
    quint32 CutLength;   // UTF-16 units
    quint32 StripLength; // UTF-16 units
    quint32 Count;
    quint32 TextLength; // bytes
    qint32 PrefixLanguage; // the collation language number of the prefixes
    quint64 BoundsSize;    // bytes of the record bounds
    quint64 FoldedBlockCount; // 0 (no folded prefixes), or one for each TKeyIndex::FoldedBlockKeys keys
    quint64 FoldedKeyCount;   // the keys with folded prefixes
};
static_assert(sizeof(KeyFileHeader) == 96);

// The blocks of folded prefixes of a key index of count keys (TKeyIndex::FoldedBlocks).
quint64 foldedBlockCount(quint32 count) {
    return (quint64(count) + TKeyIndex::FoldedBlockKeys - 1) / TKeyIndex::FoldedBlockKeys;
}

// Where the parts of a key-index file lie by its header; Size is the size of the whole file.
struct KeyFileLayout {
    quint64 SettingsEnd;
    quint64 PrefixesAt;
    quint64 NextPrefixesAt;
    quint64 TreeAt;
    quint64 FoldedBlocksAt;
    quint64 FoldedAt;
    quint64 BoundsAt;
    quint64 TextAt;
    quint64 Size;
};

KeyFileLayout keyFileLayout(const KeyFileHeader& header) {
    KeyFileLayout layout;
    layout.SettingsEnd = sizeof header + 2 * (quint64(header.CutLength) + header.StripLength);
    const quint64 entriesBytes = 4 * (quint64(header.Count) + 1);
    layout.PrefixesAt = (quint64(header.HeaderSize) + entriesBytes + 7) / 8 * 8;
    layout.NextPrefixesAt = layout.PrefixesAt + 8 * quint64(header.Count);
    layout.TreeAt = layout.NextPrefixesAt + 8 * quint64(header.Count);
    layout.FoldedBlocksAt = layout.TreeAt + 8 * quint64(TKeyIndex::ProbeNodes);
    // (Both counts are checked against Count before the layout is used.)
    layout.FoldedAt = layout.FoldedBlocksAt + 16 * std::min<quint64>(header.FoldedBlockCount, header.Count);
    layout.BoundsAt = layout.FoldedAt + 16 * std::min<quint64>(header.FoldedKeyCount, header.Count);
    // BoundsSize comes from the file: held far below the overflow of the sums.
    layout.TextAt = layout.BoundsAt + (std::min<quint64>(header.BoundsSize, quint64(1) << 40) + 7) / 8 * 8;
    layout.Size = layout.TextAt + quint64(header.TextLength);
    return layout;
}

// Opens the key-index file and reads its header: true when this version wrote it for a store of this size
// and record count and its parts fit its size. The key handling and the store hash it names are the
// caller's to compare.
bool openKeyFileFor(QFile& file, quint64 storeSize, int count, KeyFileHeader& header, KeyFileLayout& layout) {
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    if (TStoreReadBlocks::ReadAt(file.handle(), 0, sizeof header, reinterpret_cast<char*>(&header)) !=
        static_cast<qint64>(sizeof header))
        return false;
    if (std::memcmp(header.Magic, KeyFileMagic, sizeof KeyFileMagic) != 0 ||
        header.Version != KeyFileVersion || header.StoreSize != storeSize ||
        header.Count != static_cast<quint32>(count) || header.TextLength > TKeyIndex::MaxText ||
        (header.FoldedBlockCount != 0 && header.FoldedBlockCount != foldedBlockCount(header.Count)) ||
        header.FoldedKeyCount > (header.FoldedBlockCount != 0 ? header.Count : 0) ||
        header.HeaderSize % 4 != 0)
        return false;
    layout = keyFileLayout(header);
    return header.HeaderSize >= layout.SettingsEnd && quint64(file.size()) == layout.Size &&
           header.BoundsSize <= layout.TextAt - layout.BoundsAt;
}

// Keys of a mapped index compared with the store's own records at open: a file that does not say what
// the store says is not used.
constexpr int KeyFileSamples = 64;
// The folded prefixes a key-index file holds for a key (TKeyIndex::FoldedPrefixes): those of a key outside
// ASCII; none (0) for an ASCII key, which no folding changes.
quint64 foldedKeyPrefix(QStringView key, int language, quint64& next) {
    next = 0;
    if (!(CollationTextTraits(key) & TPreparedCompare::NonAsciiTrait)) return 0;
    return CollationGermanFoldedWalkPrefix(key, language, next);
}

// Records whose bounds in a key-index file are compared with the store's own index triples at open.
constexpr int BoundsSamples = 16;

// The parts of one key of a key-index file read straight from the file, not through its mapping nor the
// thread's blocks: the checks at open then leave the mapping untouched (each page a fault touches brings
// the pages around it, so 64 sampled keys made up to 16 MB of a file resident) and allocate no blocks on
// the opening thread, which seldom searches. False when the key could not be read or its bounds do not
// fit the text.
struct DirectKey {
    quint32 Entry = 0;
    quint64 Prefix = 0;
    quint64 NextPrefix = 0;
    QString Text;
};

bool readDirect(int handle, qint64 at, qint64 size, void* out) {
    return TStoreReadBlocks::ReadAt(handle, at, size, static_cast<char*>(out)) == size;
}

bool readKeyDirect(const TKeyIndex::TPagedFile& file, int index, DirectKey& key) {
    quint32 entries[2] = {0, 0};
    if (!readDirect(file.Handle, file.EntriesAt + qint64(index) * 4, 8, entries) ||
        !readDirect(file.Handle, file.PrefixesAt + qint64(index) * 8, 8, &key.Prefix) ||
        !readDirect(file.Handle, file.NextPrefixesAt + qint64(index) * 8, 8, &key.NextPrefix))
        return false;
    key.Entry = entries[0];
    const quint32 begin = entries[0] & TKeyIndex::OffsetMask;
    const quint32 end = entries[1] & TKeyIndex::OffsetMask;
    const bool wide = (entries[0] & TKeyIndex::WideKey) != 0;
    if (end < begin || end > file.TextLength || (wide && (end - begin) % 2 != 0)) return false;
    QByteArray bytes(qsizetype(end - begin), Qt::Uninitialized);
    if (!readDirect(file.Handle, file.TextAt + begin, bytes.size(), bytes.data())) return false;
    if (wide) {
        key.Text.resize(bytes.size() / 2);
        std::memcpy(key.Text.data(), bytes.constData(), std::size_t(bytes.size()));
    } else {
        key.Text = QString::fromLatin1(bytes);
    }
    return true;
}

} // namespace

TKeyIndex::~TKeyIndex() = default;

qint32 TDictionaryEntriesLocalFile::indexValue(std::size_t at) const {
    if (m_data) return qFromLittleEndian<qint32>(m_data + 4 + at * 4);
    return Index[at];
}

QString TDictionaryEntriesLocalFile::KeyIndexFileName(const QString& storeFileName) {
    return storeFileName + QStringLiteral(".keys");
}

quint64 TDictionaryEntriesLocalFile::storeIndexHash() const {
    if (m_storeHashKnown) return m_storeHash;
    // FNV-1a over 8-byte words of the size, the count and pages of the index triples: the first and the
    // last page and every 16th between them (the file's other pages stay unread; the samples of keys
    // compared at open look at the records themselves).
    constexpr qint64 Page = 4096;
    const qint64 length = std::min(m_size, 4 + TripleSize * RecordCount.load(std::memory_order_relaxed));
    quint64 hash = 14695981039346656037ull;
    const auto mix = [&hash](quint64 word) { hash = (hash ^ word) * 1099511628211ull; };
    mix(static_cast<quint64>(m_size));
    // Read through the handle where there is one, so that opening leaves the mapped pages untouched.
    char page[Page];
    const auto mixRange = [&](qint64 from, qint64 to) {
        const char* bytes = m_data + from;
        if (m_readHandle >= 0) {
            const qint64 read = readBytes(from, to - from, page);
            std::memset(page + read, 0, static_cast<std::size_t>(to - from - read));
            bytes = page;
        }
        qint64 at = 0;
        for (; at + 8 <= to - from; at += 8) {
            quint64 word = 0;
            std::memcpy(&word, bytes + at, 8);
            mix(word);
        }
        for (; at < to - from; ++at)
            mix(static_cast<unsigned char>(bytes[at]));
    };
    const qint64 pages = (length + Page - 1) / Page;
    for (qint64 page = 0; page < pages; ++page)
        if (page == 0 || page == pages - 1 || page % 16 == 0)
            mixRange(page * Page, std::min(length, (page + 1) * Page));
    m_storeHash = hash;
    m_storeHashKnown = true;
    return hash;
}

void TDictionaryEntriesLocalFile::openRecordBounds() {
    const int count = RecordCount.load(std::memory_order_relaxed);
    std::unique_ptr<QFile> file;
    const char* section = nullptr;
    qint64 sectionSize = 0;
    // A failure leaves the triples to be read from the store.
    try {
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            file = std::make_unique<QFile>(KeyIndexFileName(FileName));
            KeyFileHeader header;
            KeyFileLayout layout;
            if (!FileName.isEmpty() && count > 0 &&
                openKeyFileFor(*file, static_cast<quint64>(m_size), count, header, layout) &&
                header.StoreHash == storeIndexHash()) {
                // Read, not mapped: a mapped section would fault the process when the file is cut short
                // while the store is open, and its pages become resident as lookups touch them anyway.
                const auto size = static_cast<qint64>(header.BoundsSize);
                auto bytes = std::make_unique_for_overwrite<char[]>(
                    static_cast<std::size_t>(std::max<qint64>(size, 1)));
                if (TStoreReadBlocks::ReadAt(file->handle(), static_cast<qint64>(layout.BoundsAt), size,
                                             bytes.get()) == size) {
                    m_boundsBytes = std::move(bytes);
                    section = m_boundsBytes.get();
                    sectionSize = size;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        section = nullptr;
    }
    m_bounds.Open(m_readHandle, count, section, sectionSize);
    // A few records as the store's own index gives them.
    for (int k = 0; m_bounds.InSection() && k < BoundsSamples; ++k) {
        const int i = static_cast<int>(static_cast<qint64>(count - 1) * k / (BoundsSamples - 1));
        char triple[TripleSize];
        qint64 offset = 0, keyLength = 0, valueLength = 0;
        if (readBytes(4 + TripleSize * i, TripleSize, triple) != TripleSize ||
            (m_bounds.FindIfRead(i, offset, keyLength, valueLength) &&
             (offset != qFromLittleEndian<qint32>(triple) ||
              keyLength != qFromLittleEndian<qint32>(triple + 4) ||
              valueLength != qFromLittleEndian<qint32>(triple + 8))))
            m_bounds.Open(m_readHandle, count);
    }
    if (!m_bounds.InSection()) m_boundsBytes.reset();
}

std::unique_ptr<const TKeyIndex> TDictionaryEntriesLocalFile::mapKeyIndexFile() const {
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return nullptr;
    if (!IsOpen || !m_data || FileName.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(KeyIndexFileName(FileName));
    // The header and the key handling it names are read before the file is mapped: while a store's key
    // handling is being set (opening, then each setting) the file does not match it yet, and refusing it
    // then costs a read rather than mapping the file, faulting its first pages and unmapping it again.
    const int count = RecordCount.load(std::memory_order_relaxed);
    KeyFileHeader header;
    KeyFileLayout layout;
    if (!openKeyFileFor(*file, static_cast<quint64>(m_size), count, header, layout)) return nullptr;
    if (header.ProductId != ProductId || header.Scrambled != (Scrambled ? 1 : 0) ||
        header.ScrambleVariant != ScrambleVariant || header.FirstLanguage != FirstLanguage ||
        header.Transliterate != (Transliterate ? 1 : 0))
        return nullptr;
    if (header.CutLength != static_cast<quint32>(CutDelimiters.size()) ||
        header.StripLength != static_cast<quint32>(StripChars.size()))
        return nullptr;
    QVarLengthArray<char16_t, 64> settings(static_cast<qsizetype>(header.CutLength + header.StripLength));
    const qint64 settingsBytes = static_cast<qint64>(settings.size()) * 2;
    if (TStoreReadBlocks::ReadAt(file->handle(), sizeof header, settingsBytes,
                                 reinterpret_cast<char*>(settings.data())) != settingsBytes)
        return nullptr;
    if (QStringView(settings.constData(), header.CutLength) != CutDelimiters ||
        QStringView(settings.constData() + header.CutLength, header.StripLength) != StripChars)
        return nullptr;
    if (header.StoreHash != storeIndexHash()) return nullptr;
    auto keys = std::make_unique<TKeyIndex>();
    if (!TKeyIndex::ReadInPlace()) {
        const uchar* data = file->map(0, static_cast<qint64>(layout.Size));
        if (!data) return nullptr;
        keys->Entries = std::span(reinterpret_cast<const quint32*>(data + header.HeaderSize),
                                  static_cast<std::size_t>(header.Count) + 1);
        keys->Prefixes = std::span(reinterpret_cast<const quint64*>(data + layout.PrefixesAt), header.Count);
        keys->NextPrefixes =
            std::span(reinterpret_cast<const quint64*>(data + layout.NextPrefixesAt), header.Count);
        keys->Text = std::span(reinterpret_cast<const char*>(data + layout.TextAt), header.TextLength);
        if (header.FoldedBlockCount != 0) {
            keys->FoldedBlocks = std::span(reinterpret_cast<const quint64*>(data + layout.FoldedBlocksAt),
                                           2 * header.FoldedBlockCount);
            keys->FoldedPrefixes = std::span(reinterpret_cast<const quint64*>(data + layout.FoldedAt),
                                             2 * header.FoldedKeyCount);
        }
    }
    // Read in place (see TKeyIndex): the probe tree is read now, the rest as searches ask for it.
    keys->Paged.Handle = file->handle();
    keys->Paged.Count = count;
    keys->Paged.EntriesAt = static_cast<qint64>(header.HeaderSize);
    keys->Paged.PrefixesAt = static_cast<qint64>(layout.PrefixesAt);
    keys->Paged.NextPrefixesAt = static_cast<qint64>(layout.NextPrefixesAt);
    keys->Paged.TextAt = static_cast<qint64>(layout.TextAt);
    keys->Paged.TextLength = header.TextLength;
    if (header.FoldedBlockCount != 0) {
        keys->Paged.FoldedBlocksAt = static_cast<qint64>(layout.FoldedBlocksAt);
        keys->Paged.FoldedPrefixesAt = static_cast<qint64>(layout.FoldedAt);
        keys->Paged.FoldedCount = header.FoldedKeyCount;
    }
    keys->PrefixLanguage = header.PrefixLanguage;
    keys->OwnProbePrefixes.resize(TKeyIndex::ProbeNodes);
    const auto treeBytes = static_cast<qint64>(TKeyIndex::ProbeNodes * sizeof(quint64));
    if (TStoreReadBlocks::ReadAt(file->handle(), static_cast<qint64>(layout.TreeAt), treeBytes,
                                 reinterpret_cast<char*>(keys->OwnProbePrefixes.data())) != treeBytes)
        return nullptr;
    keys->ProbePrefixes = keys->OwnProbePrefixes;
    // The checks below read the file directly (readKeyDirect), whether the index is mapped or read in place.
    // The last entry ends the text (every key is checked against the text as it is read: TKeyIndex::Key).
    quint32 lastEntry = 0;
    if (!readDirect(keys->Paged.Handle, keys->Paged.EntriesAt + qint64(count) * 4, 4, &lastEntry) ||
        (lastEntry & TKeyIndex::OffsetMask) != header.TextLength)
        return nullptr;
    // A few keys as the store itself gives them.
    const int samples = std::min(count, KeyFileSamples);
    DirectKey sample;
    for (int k = 0; k < samples; ++k) {
        const int i = samples < 2 ? 0 : static_cast<int>(static_cast<qint64>(count - 1) * k / (samples - 1));
        const QString key = NormalizeKey(recordKey(i), false);
        if (!readKeyDirect(keys->Paged, i, sample) || sample.Text != key ||
            (sample.Entry >> TKeyIndex::OffsetBits) != CollationTextTraits(key) ||
            sample.Prefix != CollationWalkPrefix(key, keys->PrefixLanguage) ||
            sample.NextPrefix != CollationWalkPrefixNext(key, keys->PrefixLanguage))
            return nullptr;
        if (keys->HasFoldedPrefixes()) {
            quint64 next = 0;
            quint64 expectedNext = 0;
            const quint64 folded = keys->FoldedPrefix(i, next);
            const quint64 expected = foldedKeyPrefix(key, keys->PrefixLanguage, expectedNext);
            if (folded != expected || next != expectedNext) return nullptr;
        }
    }
    // The first levels of the probe tree as the prefixes give them.
    std::size_t lo = 0;
    std::size_t hi = static_cast<std::size_t>(count) - 1;
    for (std::size_t node = 0; count > 0 && node < 64; node = 2 * node + 2) {
        const std::size_t mid = lo + (hi - lo) / 2;
        quint64 prefix = 0;
        if (!readDirect(keys->Paged.Handle, keys->Paged.PrefixesAt + qint64(mid) * 8, 8, &prefix) ||
            keys->ProbePrefixes[node] != prefix)
            return nullptr;
        if (lo >= hi) break;
        lo = mid + 1;
    }
    if (keys->IsPaged() && !keys->ReadSamples()) return nullptr;
    keys->MappedFile = std::move(file);
    return keys;
}

bool TDictionaryEntriesLocalFile::WriteKeyIndexFile() {
    std::lock_guard guard(Lock);
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return false;
    if (!IsOpen || !m_keyIndex || !m_data || FileName.isEmpty()) return false;
    const TKeyIndex& keys = *m_keyIndex;
    KeyFileHeader header{};
    std::memcpy(header.Magic, KeyFileMagic, sizeof KeyFileMagic);
    header.Version = KeyFileVersion;
    header.StoreSize = static_cast<quint64>(m_size);
    header.StoreHash = storeIndexHash();
    header.ProductId = ProductId;
    header.Scrambled = Scrambled ? 1 : 0;
    header.ScrambleVariant = ScrambleVariant;
    header.FirstLanguage = FirstLanguage;
    header.Transliterate = Transliterate ? 1 : 0;
    header.CutLength = static_cast<quint32>(CutDelimiters.size());
    header.StripLength = static_cast<quint32>(StripChars.size());
    header.Count = static_cast<quint32>(keys.Count());
    header.TextLength = static_cast<quint32>(keys.Text.size());
    header.PrefixLanguage = CompareLanguage;
    std::vector<quint64> prefixes;
    std::vector<quint64> nextPrefixes;
    std::vector<quint64> foldedBlocks;
    std::vector<quint64> folded;
    const bool foldedPrefixes = CollationFoldsGerman(CompareLanguage);
    prefixes.reserve(static_cast<std::size_t>(keys.Count()));
    nextPrefixes.reserve(static_cast<std::size_t>(keys.Count()));
    if (foldedPrefixes) foldedBlocks.assign(2 * foldedBlockCount(static_cast<quint32>(keys.Count())), 0);
    TKeyText text;
    for (int i = 0; i < keys.Count(); ++i) {
        const QStringView key = keys.Key(i, text);
        prefixes.push_back(CollationWalkPrefix(key, CompareLanguage));
        nextPrefixes.push_back(CollationWalkPrefixNext(key, CompareLanguage));
        const auto block = static_cast<std::size_t>(i / TKeyIndex::FoldedBlockKeys);
        if (foldedPrefixes && i % TKeyIndex::FoldedBlockKeys == 0)
            foldedBlocks[2 * block + 1] = folded.size() / 2;
        if (foldedPrefixes && (keys.Traits(i) & TPreparedCompare::NonAsciiTrait)) {
            quint64 next = 0;
            folded.push_back(CollationGermanFoldedWalkPrefix(key, CompareLanguage, next));
            folded.push_back(next);
            foldedBlocks[2 * block] |= quint64(1) << (i % TKeyIndex::FoldedBlockKeys);
        }
    }
    header.FoldedBlockCount = foldedBlocks.size() / 2;
    header.FoldedKeyCount = folded.size() / 2;
    const std::vector<quint64> tree = TKeyIndex::BuildProbePrefixes(prefixes);
    if (tree.size() != static_cast<std::size_t>(TKeyIndex::ProbeNodes)) return false;
    const QByteArray bounds = TRecordBounds::Section(m_data + 4, RecordCount.load(std::memory_order_relaxed));
    header.BoundsSize = static_cast<quint64>(bounds.size());
    const QByteArray boundsPadding((bounds.size() + 7) / 8 * 8 - bounds.size(), '\0');
    QByteArray settings;
    settings.append(reinterpret_cast<const char*>(CutDelimiters.constData()), CutDelimiters.size() * 2);
    settings.append(reinterpret_cast<const char*>(StripChars.constData()), StripChars.size() * 2);
    while (settings.size() % 4 != 0)
        settings.append('\0');
    header.HeaderSize = static_cast<quint32>(sizeof header + settings.size());
    QSaveFile file(KeyIndexFileName(FileName));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto write = [&file](const void* data, qint64 size) {
        return file.write(static_cast<const char*>(data), size) == size;
    };
    const quint64 entriesEnd = header.HeaderSize + keys.Entries.size_bytes();
    const QByteArray padding((entriesEnd + 7) / 8 * 8 - entriesEnd, '\0');
    if (!write(&header, sizeof header) || !write(settings.constData(), settings.size()) ||
        !write(keys.Entries.data(), static_cast<qint64>(keys.Entries.size_bytes())) ||
        !write(padding.constData(), padding.size()) ||
        !write(prefixes.data(), static_cast<qint64>(prefixes.size() * sizeof(quint64))) ||
        !write(nextPrefixes.data(), static_cast<qint64>(nextPrefixes.size() * sizeof(quint64))) ||
        !write(tree.data(), static_cast<qint64>(tree.size() * sizeof(quint64))) ||
        !write(foldedBlocks.data(), static_cast<qint64>(foldedBlocks.size() * sizeof(quint64))) ||
        !write(folded.data(), static_cast<qint64>(folded.size() * sizeof(quint64))) ||
        !write(bounds.constData(), bounds.size()) ||
        !write(boundsPadding.constData(), boundsPadding.size()) ||
        !write(keys.Text.data(), static_cast<qint64>(keys.Text.size_bytes()))) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

TDictionaryEntriesLocalFile::TDictionaryEntriesLocalFile() {
    Clear();
}

TDictionaryEntriesLocalFile::~TDictionaryEntriesLocalFile() {
    Clear();
}

QString TDictionaryEntriesLocalFile::DecodeBytes(const char* data, qsizetype size) const {
    if (!Scrambled) return QString::fromUtf8(data, size);
    if (ProductId > 0 && TKod::UsesUtf8(ProductId)) {
        // As DecodeString, through one buffer of unscrambled bytes the thread keeps.
        thread_local QByteArray plain;
        GlobalKod.UnscrambleInto(QByteArrayView(data, size), ProductId, ScrambleVariant, false, plain);
        return QString::fromUtf8(plain);
    }
    return GlobalKod.DecodeString(QByteArray::fromRawData(data, size), ProductId, ScrambleVariant, false);
}

bool TDictionaryEntriesLocalFile::Utf8Bytes(QByteArrayView raw, QByteArray& buffer, QByteArrayView& bytes) const {
    if (!Scrambled) {
        bytes = raw;
        return true;
    }
    if (ProductId <= 0 || !TKod::UsesUtf8(ProductId)) return false;
    GlobalKod.UnscrambleInto(raw, ProductId, ScrambleVariant, false, buffer);
    bytes = buffer;
    return true;
}

namespace {

// Decodes UTF-8 bytes of characters up to U+FFFF into out, as QString::fromUtf8 decodes them; the end
// of what was written, or null at the first byte of anything else (four-byte or broken sequences,
// surrogates, noncharacters, a byte-order mark), which is left to fromUtf8.
char16_t* decodeUtf8(QByteArrayView bytes, char16_t* out) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    while (at < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - at >= 8) {
            quint64 word;
            std::memcpy(&word, at, 8);
            if (word & 0x8080808080808080ull) break;
            for (int k = 0; k < 8; ++k)
                out[k] = at[k];
            out += 8;
            at += 8;
        }
        if (at == end) break;
        const unsigned lead = *at;
        if (lead < 0x80) {
            *out++ = static_cast<char16_t>(lead);
            ++at;
        } else if (lead >= 0xC2 && lead <= 0xDF && end - at >= 2 && (at[1] & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (at[1] & 0x3F));
            at += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && end - at >= 3 && (at[1] & 0xC0) == 0x80 &&
                   (at[2] & 0xC0) == 0x80) {
            const unsigned code = ((lead & 0x0F) << 12) | ((at[1] & 0x3Fu) << 6) | (at[2] & 0x3Fu);
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0xFDD0 && code <= 0xFDEF) ||
                code >= 0xFEFF)
                return nullptr;
            *out++ = static_cast<char16_t>(code);
            at += 3;
        } else {
            return nullptr;
        }
    }
    return out;
}

} // namespace

QString TDictionaryEntriesLocalFile::DecodeEntry(QByteArrayView key, QByteArrayView value) const {
    // The records' characters are decoded straight into the one string of the entry, where decoding each
    // part and appending them makes three strings.
    thread_local QByteArray keyBuffer;
    thread_local QByteArray valueBuffer;
    QByteArrayView keyText;
    QByteArrayView valueText;
    if (Utf8Bytes(key, keyBuffer, keyText) && Utf8Bytes(value, valueBuffer, valueText)) {
        // A character of UTF-8 takes at least one byte.
        const qsizetype most = keyText.size() + Separator.size() + valueText.size();
        if (most > 0) {
            QString entry(most, Qt::Uninitialized);
            char16_t* const start = reinterpret_cast<char16_t*>(entry.data());
            char16_t* out = decodeUtf8(keyText, start);
            if (out) {
                out = std::copy(Separator.utf16(), Separator.utf16() + Separator.size(), out);
                out = decodeUtf8(valueText, out);
            }
            if (out) {
                entry.resize(out - start);
                return entry;
            }
        }
        QString entry = key.isEmpty() ? QString() : QString::fromUtf8(keyText);
        entry += Separator;
        if (!value.isEmpty()) entry += QString::fromUtf8(valueText);
        return entry;
    }
    QString entry = key.isEmpty() ? QString() : DecodeBytes(key.data(), key.size());
    entry += Separator;
    if (!value.isEmpty()) entry += DecodeBytes(value.data(), value.size());
    return entry;
}

qint64 TDictionaryEntriesLocalFile::readBytes(qint64 offset, qint64 length, char* buffer) const {
    return TStoreReadBlocks::ReadAt(m_readHandle, offset, length, buffer);
}

bool TDictionaryEntriesLocalFile::recordBounds(int index, qint64& offset, qint64& keyLength,
                                               qint64& valueLength, bool readChunk) const {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    if (m_readHandle >= 0) {
        if (readChunk ? m_bounds.Find(index, offset, keyLength, valueLength)
                      : m_bounds.FindIfRead(index, offset, keyLength, valueLength))
            return true;
        const QByteArrayView bytes = TStoreReadBlocks::Read(m_readHandle, m_readSerial,
                                                            4 + static_cast<qint64>(at) * 4, TripleSize,
                                                            TStoreReadBlocks::Pool::Index);
        if (bytes.size() != TripleSize) return false;
        const char* triple = bytes.data();
        offset = qFromLittleEndian<qint32>(triple);
        keyLength = qFromLittleEndian<qint32>(triple + 4);
        valueLength = qFromLittleEndian<qint32>(triple + 8);
    } else {
        offset = indexValue(at);
        keyLength = indexValue(at + 1);
        valueLength = indexValue(at + 2);
    }
    return offset >= 0 && keyLength >= 0 && valueLength >= 0;
}

QString TDictionaryEntriesLocalFile::ReadPart(int index, bool value) {
    if (!IsOpen || index < 0 || index >= RecordCount.load(std::memory_order_relaxed)) return QString();
    qint64 keyOffset = 0, keyLength = 0, valueLength = 0;
    if (!recordBounds(index, keyOffset, keyLength, valueLength)) return QString();
    const qint64 offset = value ? keyOffset + keyLength : keyOffset;
    qint64 length = value ? valueLength : keyLength;
    // Only the bytes inside the file are read; a record reaching past its end gives what is there.
    if (offset >= m_size) return QString();
    length = std::min(length, m_size - offset);
    if (length == 0) return QString();
    if (m_readHandle >= 0) return readRecordBytes(offset, length);
    if (m_data) return DecodeBytes(m_data + offset, static_cast<qsizetype>(length));
    if (!m_stream || !m_stream->seek(offset)) return QString();
    m_buffer.resize(static_cast<qsizetype>(length));
    const qint64 read = m_stream->read(m_buffer.data(), length);
    if (read <= 0) return QString();
    return DecodeBytes(m_buffer.constData(), static_cast<qsizetype>(read));
}

QByteArrayView TDictionaryEntriesLocalFile::readView(qint64 offset, qint64 length) const {
    return TStoreReadBlocks::Read(m_readHandle, m_readSerial, offset, length);
}

QString TDictionaryEntriesLocalFile::readRecordBytes(qint64 offset, qint64 length) const {
    const QByteArrayView bytes = readView(offset, length);
    return bytes.isEmpty() ? QString() : DecodeBytes(bytes.data(), bytes.size());
}

QString TDictionaryEntriesLocalFile::recordKey(int index) const {
    if (m_readHandle < 0) {
        const QByteArrayView raw = KeyBytes(index);
        return raw.isEmpty() ? QString() : DecodeBytes(raw.data(), raw.size());
    }
    qint64 offset = 0, keyLength = 0, valueLength = 0;
    if (!recordBounds(index, offset, keyLength, valueLength, false) || offset >= m_size) return QString();
    const qint64 length = std::min(keyLength, m_size - offset);
    return length > 0 ? readRecordBytes(offset, length) : QString();
}

QByteArrayView TDictionaryEntriesLocalFile::KeyBytes(int index) const {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    const qint64 offset = indexValue(at);
    qint64 length = indexValue(at + 1);
    if (offset < 0 || length < 0 || indexValue(at + 2) < 0 || offset >= m_size) return {};
    length = std::min(length, m_size - offset);
    return QByteArrayView(m_data + offset, static_cast<qsizetype>(length));
}

bool TDictionaryEntriesLocalFile::appendPlainKey(QByteArrayView raw, std::vector<char>& text,
                                                 QByteArray& plain) const {
    QByteArrayView bytes = raw;
    if (Scrambled && ProductId > 0) {
        if (!TKod::UsesUtf8(ProductId)) return false;
        GlobalKod.UnscrambleInto(raw, ProductId, ScrambleVariant, false, plain);
        bytes = plain;
    }
    // ASCII only: the Latin-1 text is the bytes.
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) return false;
    // Already normalised: nothing to trim at either end, no cut delimiter, no character to strip and no
    // double space, no internal spelling to convert.
    if (!bytes.isEmpty() &&
        (static_cast<unsigned char>(bytes.front()) <= ' ' || static_cast<unsigned char>(bytes.back()) <= ' '))
        return false;
    if (Transliterate && HasLatinInternalSpelling(FirstLanguage)) return false;
    for (const char b : bytes) {
        const QChar ch(static_cast<char16_t>(static_cast<unsigned char>(b)));
        if (CutDelimiters.contains(ch) || StripChars.contains(ch)) return false;
    }
    if (!StripChars.isEmpty() && bytes.contains("  ")) return false;
    text.insert(text.end(), bytes.begin(), bytes.end());
    return true;
}

void TDictionaryEntriesLocalFile::BuildKeyIndex() {
    if (m_keyIndex) m_retiredIndexes.push_back(std::move(m_keyIndex));
    if (!IsOpen || !m_data) return;
    try {
        if ((m_keyIndex = mapKeyIndexFile())) return;
    } catch (const std::bad_alloc&) {}
    if (!m_inMemory) return;
    const int count = RecordCount.load(std::memory_order_relaxed);
    // The keys of one run of records, decoded and normalised.
    struct Part {
        std::vector<char> Text;
        std::vector<quint32> Ends; // end in Text | WideKey | traits << OffsetBits
        bool Failed = false;
    };
    const auto decodePart = [this](int from, int to, Part& part) {
        try {
            std::size_t bytes = 0;
            for (int i = from; i < to; ++i)
                bytes += static_cast<std::size_t>(KeyBytes(i).size());
            part.Text.reserve(bytes); // a UTF-8 key has no more Latin-1 characters than bytes
            part.Ends.reserve(static_cast<std::size_t>(to - from));
            QByteArray plain; // one buffer for the unscrambled bytes of every key
            QVarLengthArray<char16_t, 64> units; // a plain key's text as UTF-16
            for (int i = from; i < to; ++i) {
                const QByteArrayView raw = KeyBytes(i);
                const std::size_t start = part.Text.size();
                unsigned traits = 0;
                quint32 wide = 0;
                if (appendPlainKey(raw, part.Text, plain)) {
                    units.resize(static_cast<qsizetype>(part.Text.size() - start));
                    std::copy(part.Text.begin() + static_cast<std::ptrdiff_t>(start), part.Text.end(),
                              units.begin());
                    traits = CollationTextTraits(QStringView(units.constData(), units.size()));
                } else {
                    const QString key =
                        NormalizeKey(raw.isEmpty() ? QString() : DecodeBytes(raw.data(), raw.size()), false);
                    wide = TKeyIndex::AppendKey(key, part.Text);
                    traits = CollationTextTraits(key);
                }
                if (part.Text.size() > TKeyIndex::MaxText) {
                    part.Failed = true;
                    return;
                }
                part.Ends.push_back(static_cast<quint32>(part.Text.size()) | wide |
                                    (traits << TKeyIndex::OffsetBits));
            }
        } catch (const std::bad_alloc&) {
            part.Failed = true;
        }
    };
    // Large stores are decoded on a few threads at once (the open of a pair's set waits for them).
    constexpr int KeysPerThread = 100000;
    const int threads = std::clamp(
        std::min(count / KeysPerThread, static_cast<int>(std::thread::hardware_concurrency())), 1, 4);
    std::vector<Part> parts;
    std::vector<std::thread> workers;
    try {
        parts.resize(static_cast<std::size_t>(threads));
        workers.reserve(static_cast<std::size_t>(threads));
    } catch (const std::bad_alloc&) {
        return;
    }
    const auto bound = [&](int t) { return static_cast<int>(static_cast<qint64>(count) * t / threads); };
    try {
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(decodePart, bound(t), bound(t + 1),
                                 std::ref(parts[static_cast<std::size_t>(t)]));
    } catch (const std::exception&) {
        // Without threads the rest is decoded here.
        for (auto& worker : workers)
            worker.join();
        workers.clear();
        parts.assign(1, Part());
    }
    const int firstEnd = parts.size() == 1 ? count : bound(1);
    decodePart(0, firstEnd, parts[0]);
    for (auto& worker : workers)
        worker.join();

    try {
        auto keys = std::make_unique<TKeyIndex>();
        std::size_t total = 0;
        for (const Part& part : parts) {
            if (part.Failed) return; // the store keeps working without the index
            total += part.Text.size();
        }
        if (total > TKeyIndex::MaxText) return;
        keys->OwnText.reserve(total);
        keys->OwnEntries.reserve(static_cast<std::size_t>(count) + 1);
        // Each entry: the start of its key (the end of the one before) with the key's traits.
        quint32 start = 0;
        for (const Part& part : parts) {
            const auto base = static_cast<quint32>(keys->OwnText.size());
            for (const quint32 end : part.Ends) {
                keys->OwnEntries.push_back(start | (end & ~TKeyIndex::OffsetMask));
                start = base + (end & TKeyIndex::OffsetMask);
            }
            keys->OwnText.insert(keys->OwnText.end(), part.Text.begin(), part.Text.end());
        }
        keys->OwnEntries.push_back(start);
        keys->Text = keys->OwnText;
        keys->Entries = keys->OwnEntries;
        m_keyIndex = std::move(keys);
    } catch (const std::bad_alloc&) {
        m_keyIndex.reset();
    }
}

QString TDictionaryEntriesLocalFile::GetEntry(int index) {
    std::unique_lock guard(Lock, std::defer_lock);
    if (!m_data) guard.lock();
    if (!IsOpen || index < 0 || index >= RecordCount.load(std::memory_order_relaxed)) return QString();
    qint64 offset = 0, keyLength = 0, valueLength = 0;
    if (m_readHandle >= 0 && recordBounds(index, offset, keyLength, valueLength)) {
        // Key and value in one read: the value follows its key.
        if (offset < m_size) {
            const qint64 length = std::min(keyLength + valueLength, m_size - offset);
            const QByteArrayView bytes = readView(offset, length);
            const qint64 read = bytes.size();
            const qint64 keyRead = std::min(read, keyLength);
            return DecodeEntry(bytes.first(static_cast<qsizetype>(keyRead)),
                               read > keyLength ? bytes.sliced(static_cast<qsizetype>(keyLength))
                                                : QByteArrayView());
        }
    }
    QString entry = ReadPart(index, false);
    entry += Separator;
    entry += ReadPart(index, true);
    return entry;
}

void TDictionaryEntriesLocalFile::SetEntry(int, const QString&) {}

QString TDictionaryEntriesLocalFile::GetNormalizedKey(int index) {
    if (m_keyIndex && index >= 0 && index < m_keyIndex->Count()) return m_keyIndex->KeyString(index);
    std::unique_lock guard(Lock, std::defer_lock);
    if (!m_data) guard.lock();
    return NormalizeKey(ReadPart(index, false), false);
}

void TDictionaryEntriesLocalFile::SetKeyOptions(int productId, bool scrambled, int variant,
                                                const QString& separator) {
    std::lock_guard guard(Lock);
    const bool decodingChanges =
        productId != ProductId || scrambled != Scrambled || variant != ScrambleVariant;
    TBaseDictionaryEntriesLocal::SetKeyOptions(productId, scrambled, variant, separator);
    if (decodingChanges) BuildKeyIndex();
}

void TDictionaryEntriesLocalFile::SetKeyNormalization(int compareLanguage, const QString& cutDelimiters,
                                                      const QString& stripChars, bool transliterate) {
    std::lock_guard guard(Lock);
    const bool keysChange =
        cutDelimiters != CutDelimiters || stripChars != StripChars || transliterate != Transliterate;
    TBaseDictionaryEntriesLocal::SetKeyNormalization(compareLanguage, cutDelimiters, stripChars,
                                                     transliterate);
    if (keysChange) BuildKeyIndex();
}

QString TDictionaryEntriesLocalFile::GetKey(int index) {
    std::unique_lock guard(Lock, std::defer_lock);
    if (!m_data) guard.lock();
    return ReadPart(index, false);
}

QString TDictionaryEntriesLocalFile::GetValue(int index) {
    std::unique_lock guard(Lock, std::defer_lock);
    if (!m_data) guard.lock();
    return ReadPart(index, true);
}

int TDictionaryEntriesLocalFile::Count() {
    return RecordCount.load(std::memory_order_relaxed);
}

int TDictionaryEntriesLocalFile::Add(const QString&) {
    return -1;
}

void TDictionaryEntriesLocalFile::Delete(int) {}

void TDictionaryEntriesLocalFile::Insert(int, const QString&) {}

void TDictionaryEntriesLocalFile::Clear() {
    std::lock_guard guard(Lock);
    ++Generation;
    m_keyIndex.reset();
    m_retiredIndexes.clear();
    m_data = nullptr;
    m_readHandle = -1;
    m_readSerial = 0;
    m_bounds.Clear();
    m_boundsBytes.reset();
    m_storeHashKnown = false;
    m_storeHash = 0;
    m_stream.reset(); // unmaps the file
    m_memory = QByteArray();
    m_buffer = QByteArray();
    m_inMemory = false;
    m_size = 0;
    IsOpen = false;
    RecordCount.store(0, std::memory_order_relaxed);
    Index = std::vector<qint32>();
    FileName.clear();
}

bool TDictionaryEntriesLocalFile::LoadFromFile(const QString& name, bool inMemory) {
    std::lock_guard guard(Lock);
    // A copy: Clear empties FileName, which the caller may have passed.
    const QString fileName = name;
    Clear();
    try {
        auto file = std::make_unique<QFile>(fileName);
        if (!file->open(QIODevice::ReadOnly)) return false;
        const qint64 size = file->size();
        if (size < 4) return false;
        // Mapped, the pages are shared with the page cache (and with other programs reading the file).
        const char* data = reinterpret_cast<const char*>(file->map(0, size));
        QByteArray memory;
        if (!data && inMemory) {
            memory = file->readAll();
            if (memory.size() != size) return false;
            data = memory.constData();
            file.reset();
        }
        auto readAt = [&](qint64 offset, qint64 length) -> QByteArray {
            if (data) return QByteArray::fromRawData(data + offset, static_cast<qsizetype>(length));
            if (!file->seek(offset)) return QByteArray();
            return file->read(length);
        };
        QByteArray countBytes;
        if (data && memory.isEmpty()) {
            // Mapped, the records are read through the handle (m_readHandle), and so is the count: the
            // mapped pages stay untouched (a fault here maps the pages around the count too).
            countBytes.resize(4);
            if (TStoreReadBlocks::ReadAt(file->handle(), 0, 4, countBytes.data()) != 4) return false;
        } else {
            countBytes = readAt(0, 4);
        }
        if (countBytes.size() != 4) return false;
        const qint32 count = qFromLittleEndian<qint32>(countBytes.constData());
        // The count must fit the file before the index is allocated.
        if (count < 0 || count > (size - 4) / TripleSize) return false;
        // A mapped or copied file is read in place; otherwise the index is read once.
        std::vector<qint32> index;
        if (!data) {
            const QByteArray indexBytes = readAt(4, TripleSize * count);
            if (indexBytes.size() != TripleSize * count) return false;
            index.resize(static_cast<std::size_t>(count) * 3);
            for (std::size_t i = 0; i < index.size(); ++i)
                index[i] = qFromLittleEndian<qint32>(indexBytes.constData() + i * 4);
        }

        Index = std::move(index);
        m_memory = std::move(memory);
        m_stream = std::move(file);
        m_data = data;
        // A mapped store reads its records from the file (see m_readHandle).
        m_readHandle = data && m_memory.isEmpty() && m_stream ? m_stream->handle() : -1;
        m_readSerial = m_readHandle >= 0 ? TStoreReadBlocks::NewSerial() : 0;
        m_size = size;
        m_inMemory = inMemory;
        IsOpen = true;
        RecordCount.store(count, std::memory_order_relaxed);
        FileName = fileName;
        if (m_readHandle >= 0) openRecordBounds();
        BuildKeyIndex();
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}

bool TDictionaryEntriesLocalFile::SaveToFile(const QString&) {
    return true;
}

} // namespace wf
