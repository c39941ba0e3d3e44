#include "dictionary/stores/dictionary_entries.h"

#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/probe_key_cache.h"
#include "dictionary/stores/store_read_blocks.h"
#include "foundation/collation/collation.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wf {

bool HasLatinInternalSpelling(int languageIndex) {
    return languageIndex == LanguageFrench || languageIndex == LanguageItalian ||
           languageIndex == LanguageSwedish || languageIndex == LanguageTurkish;
}

QString NormalizeHeadwordKey(QStringView text, QStringView cutDelimiters, QStringView stripChars,
                             bool transliterate, int languageIndex) {
    QStringView key = textmatch::trimmed(text);
    for (qsizetype i = 0; i < key.size() && !cutDelimiters.isEmpty(); ++i) {
        if (cutDelimiters.contains(key[i])) {
            key = textmatch::trimmed(key.first(i));
            break;
        }
    }
    // The key is trimmed, so without a strip character and without a double space collapsing changes
    // nothing and the copy is saved (FindKey normalises a key at every step of its search).
    QString result;
    if (!stripChars.isEmpty() && (ContainsCharOfSet(key, stripChars) || key.contains(u"  ")))
        result = CollapseSpaces(RemoveCharsOfSet(key, stripChars));
    else
        result = key.toString();
    if (transliterate && HasLatinInternalSpelling(languageIndex))
        result = TranslitToScriptIdx(result, languageIndex);
    return result;
}

void TBaseDictionaryEntries::SetKeyOptions(int productId, bool scrambled, int variant,
                                           const QString& separator) {
    ProductId = productId;
    Scrambled = scrambled;
    ScrambleVariant = variant;
    Separator = separator;
    SeparatorLength = static_cast<int>(separator.size());
}

void TBaseDictionaryEntries::SetKeyNormalization(int compareLanguage, const QString& cutDelimiters,
                                                 const QString& stripChars, bool transliterate) {
    CompareLanguage = compareLanguage;
    CutDelimiters = cutDelimiters;
    StripChars = stripChars;
    Transliterate = transliterate;
}

void TBaseDictionaryEntries::SetIdentity(int productId, int kind, int firstLanguage, int secondLanguage) {
    Kind = kind;
    FirstLanguage = firstLanguage;
    SecondLanguage = secondLanguage;
    FirstLanguageNumber = LanguageIndexToNumber(firstLanguage);
    Identity = BuildStoreId(productId, kind, firstLanguage, secondLanguage);
}

QString TBaseDictionaryEntries::NormalizeKey(const QString& text, bool keepWhole) const {
    return NormalizeHeadwordKey(text, keepWhole ? QStringView() : QStringView(CutDelimiters), StripChars,
                                Transliterate, FirstLanguage);
}

QString TBaseDictionaryEntries::GetNormalizedKey(int index) {
    return NormalizeKey(GetKey(index), false);
}

namespace {

// The probes of FindKeyInIndex's binary search over lo .. hi: the middle, then the lower part with it
// (the text sorts before it) or the upper part without it.
struct ProbeRange {
    int Lo;
    int Hi;
    int Mid() const { return Lo + (Hi - Lo) / 2; }
};

// Latin-1 bytes widened to UTF-16, sixteen at a time where the machine has the instructions for it.
void widenLatin1(const char* bytes, std::size_t size, char16_t* out) {
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= size; k += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k + 8), _mm_unpackhi_epi8(chunk, zero));
    }
    if (k + 8 <= size) {
        const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_unpacklo_epi8(chunk, zero));
        k += 8;
    }
#endif
    for (; k < size; ++k)
        out[k] = static_cast<unsigned char>(bytes[k]);
}

} // namespace

quint64 TKeyIndex::newSerial() {
    static std::atomic<quint64> serial{0};
    return ++serial;
}

quint64 RewrittenKeyPrefix(const TKeyIndex& keys, int index, quint64& next) {
    struct Slot {
        quint64 Serial = 0; // none is 0
        int Index = -1;
        quint64 Prefix = 0;
        quint64 Next = 0;
    };
    static constexpr int SlotBits = 10;
    thread_local std::array<Slot, std::size_t(1) << SlotBits> table;
    const quint64 mixed = (quint64(quint32(index)) + (keys.Serial << 32)) * 0x9E3779B97F4A7C15ull;
    Slot& slot = table[static_cast<std::size_t>(mixed >> (64 - SlotBits))];
    if (slot.Serial != keys.Serial || slot.Index != index) {
        TKeyText text;
        slot.Prefix = CollationRewrittenWalkPrefix(keys.Key(index, text), keys.PrefixLanguage, slot.Next);
        slot.Serial = keys.Serial;
        slot.Index = index;
    }
    next = slot.Next;
    return slot.Prefix;
}

namespace {

// The blocks of key-index files read in place that the calling thread read last: a cache of 1 KB blocks,
// two ways to a set, each block named by the index's serial and its place in the file. A search reads a
// few prefixes, entries and key texts that lie together, and real text asks for the same keys again and
// again: most reads are served here, the rest by one positioned read of the block from the page cache.
// The blocks' bytes are made with the thread's first read (KeyBlockSets x 2 x KeyBlockSize: 8 MB,
// touched as they fill). Sized by measurement on real text: 2 MB of 4 KB blocks missed about one read in
// twenty and cost a quarter more CPU time than the mapped file; 8 MB of 1 KB blocks hold more of the
// scattered keys a run asks for (a search uses a few hundred bytes of each block it reads).
constexpr qint64 KeyBlockSize = 256;
constexpr std::size_t KeyBlockSets = 16384;

struct KeyBlockTag {
    quint64 Serial = 0; // 0: empty
    qint64 Block = -1;
    qint64 Length = 0; // bytes read (fewer at the file's end)
};

struct KeyBlocks {
    KeyBlockTag Tags[KeyBlockSets][2];
    quint8 Older[KeyBlockSets] = {}; // the way to replace next in each set
    std::unique_ptr<char[]> Bytes;
    std::vector<char> Latin1; // the key Latin1Key gave last
    std::vector<char> Run;    // a run of blocks read at once
    quint64 LastMissSerial = 0;
    qint64 LastMissBlock = -2;
    int SequentialMisses = 0; // misses each of the block after the one before
    quint64 FileReads = 0;
};

// Made with the thread's first read of a key-index file: most threads never read one.
thread_local std::unique_ptr<KeyBlocks> t_keyBlocks;

KeyBlocks& threadKeyBlocks() {
    if (!t_keyBlocks) t_keyBlocks = std::make_unique<KeyBlocks>();
    return *t_keyBlocks;
}

std::size_t keyBlockSet(quint64 serial, qint64 block) {
    return static_cast<std::size_t>(
               ((quint64(block) * 0x9E3779B97F4A7C15ull) ^ (serial * 0xC2B2AE3D27D4EB4Full)) >> 32) %
           KeyBlockSets;
}

// A walk over every key (the not-found filters, the hyphen keys) reads block after block: after a few
// misses each on the block after the one before, a miss reads this many at once.
constexpr qint64 KeyRunBlocks = 128;

// The bytes of block of the file (the index's serial names it), read when the thread does not hold them;
// their length in length (0 where nothing could be read).
const char* keyBlock(int handle, quint64 serial, qint64 block, qint64& length) {
    KeyBlocks& blocks = threadKeyBlocks();
    const std::size_t set = keyBlockSet(serial, block);
    KeyBlockTag* tags = blocks.Tags[set];
    for (int way = 0; way < 2; ++way) {
        if (tags[way].Serial == serial && tags[way].Block == block) {
            blocks.Older[set] = quint8(1 - way);
            length = tags[way].Length;
            return blocks.Bytes.get() + (set * 2 + std::size_t(way)) * KeyBlockSize;
        }
    }
    // Left uncleared, so that only the blocks a thread fills become resident (a block is read only once
    // its tag names it, and the tag is set when it is filled).
    if (!blocks.Bytes) blocks.Bytes = std::make_unique_for_overwrite<char[]>(KeyBlockSets * 2 * KeyBlockSize);
    // (A search's few neighbouring blocks make runs of two or three.)
    blocks.SequentialMisses = blocks.LastMissSerial == serial && blocks.LastMissBlock + 1 == block
                                  ? blocks.SequentialMisses + 1
                                  : 0;
    const bool run = blocks.SequentialMisses >= 4;
    blocks.LastMissSerial = serial;
    blocks.LastMissBlock = block;
    if (run) {
        // The blocks of the run go to their own sets; this one is the first.
        if (blocks.Run.empty()) blocks.Run.resize(std::size_t(KeyRunBlocks * KeyBlockSize));
        ++blocks.FileReads;
        const qint64 read = TStoreReadBlocks::ReadAt(handle, block * KeyBlockSize,
                                                     KeyRunBlocks * KeyBlockSize, blocks.Run.data());
        const char* first = nullptr;
        for (qint64 k = 0; k < KeyRunBlocks && (k == 0 || k * KeyBlockSize < read); ++k) {
            const std::size_t at = keyBlockSet(serial, block + k);
            const int way = blocks.Older[at];
            char* bytes = blocks.Bytes.get() + (at * 2 + std::size_t(way)) * KeyBlockSize;
            const qint64 part = std::clamp<qint64>(read - k * KeyBlockSize, 0, KeyBlockSize);
            std::memcpy(bytes, blocks.Run.data() + k * KeyBlockSize, std::size_t(part));
            blocks.Tags[at][way] = KeyBlockTag{serial, block + k, part};
            blocks.Older[at] = quint8(1 - way);
            if (k == 0) {
                first = bytes;
                length = part;
            }
        }
        // The next miss of the walk is the block after the run.
        blocks.LastMissBlock = block + KeyRunBlocks - 1;
        return first;
    }
    const int way = blocks.Older[set];
    char* bytes = blocks.Bytes.get() + (set * 2 + std::size_t(way)) * KeyBlockSize;
    ++blocks.FileReads;
    length = TStoreReadBlocks::ReadAt(handle, block * KeyBlockSize, KeyBlockSize, bytes);
    tags[way] = KeyBlockTag{serial, block, length};
    blocks.Older[set] = quint8(1 - way);
    return bytes;
}

} // namespace

void TKeyIndex::ReadPaged(qint64 offset, std::size_t size, void* out) const {
    char* into = static_cast<char*>(out);
    while (size > 0) {
        const qint64 block = offset / KeyBlockSize;
        const qint64 within = offset - block * KeyBlockSize;
        const std::size_t part = std::min<std::size_t>(size, static_cast<std::size_t>(KeyBlockSize - within));
        qint64 length = 0;
        const char* bytes = keyBlock(Paged.Handle, Serial, block, length);
        // A file cut short since it was opened: zeros where it ends.
        const qint64 available = std::clamp<qint64>(length - within, 0, static_cast<qint64>(part));
        if (available > 0) std::memcpy(into, bytes + within, static_cast<std::size_t>(available));
        if (static_cast<std::size_t>(available) < part)
            std::memset(into + available, 0, part - static_cast<std::size_t>(available));
        into += part;
        offset += static_cast<qint64>(part);
        size -= part;
    }
}

void TKeyIndex::ReadPagedBulk(qint64 offset, std::size_t size, void* out) const {
    const qint64 read =
        TStoreReadBlocks::ReadAt(Paged.Handle, offset, static_cast<qint64>(size), static_cast<char*>(out));
    if (read < static_cast<qint64>(size))
        std::memset(static_cast<char*>(out) + std::max<qint64>(read, 0), 0,
                    size - static_cast<std::size_t>(std::max<qint64>(read, 0)));
}

namespace {
std::atomic<bool> s_readInPlace = false;
} // namespace

void TKeyIndex::SetReadInPlace(bool inPlace) {
    s_readInPlace.store(inPlace, std::memory_order_relaxed);
}

bool TKeyIndex::ReadInPlace() {
    return s_readInPlace.load(std::memory_order_relaxed);
}

quint64 TKeyIndex::PagedFileReads() {
    return t_keyBlocks ? t_keyBlocks->FileReads : 0;
}

bool TKeyIndex::ReadSamples() {
    SamplePrefixes.clear();
    SampleNextPrefixes.clear();
    const int count = Count();
    if (!IsPaged() || count <= 0) return false;
    const auto samples = static_cast<std::size_t>((count + SampleStep - 1) / SampleStep);
    // The two arrays read a part at a time (the whole of them passes through this buffer once).
    constexpr std::size_t PartSamples = 4096;
    std::vector<quint64> part(PartSamples * SampleStep);
    std::vector<quint64> prefixes(samples);
    std::vector<quint64> nextPrefixes(samples);
    for (const auto& [at, into] : {std::pair{Paged.PrefixesAt, prefixes.data()},
                                   std::pair{Paged.NextPrefixesAt, nextPrefixes.data()}}) {
        for (std::size_t first = 0; first < samples; first += PartSamples) {
            const std::size_t firstKey = first * SampleStep;
            const std::size_t keys =
                std::min<std::size_t>(PartSamples * SampleStep, std::size_t(count) - firstKey);
            const auto bytes = static_cast<qint64>(keys * sizeof(quint64));
            if (TStoreReadBlocks::ReadAt(Paged.Handle, at + static_cast<qint64>(firstKey * sizeof(quint64)),
                                         bytes, reinterpret_cast<char*>(part.data())) != bytes)
                return false;
            for (std::size_t k = 0; k * SampleStep < keys; ++k)
                into[first + k] = part[k * SampleStep];
        }
    }
    SamplePrefixes = std::move(prefixes);
    SampleNextPrefixes = std::move(nextPrefixes);
    return true;
}

void TKeyIndex::PrefixRange(int first, int count, quint64* out) const {
    if (count <= 0) return;
    if (IsPaged())
        ReadPaged(Paged.PrefixesAt + static_cast<qint64>(first) * 8, static_cast<std::size_t>(count) * 8,
                  out);
    else
        std::copy_n(Prefixes.data() + first, count, out);
}

quint64 TKeyIndex::FoldedPrefix(int index, quint64& next) const {
    next = 0;
    if (index < 0 || index >= Count()) return 0;
    const auto block = static_cast<std::size_t>(index / FoldedBlockKeys);
    const quint64 bit = quint64(1) << (index % FoldedBlockKeys);
    quint64 pair[2] = {0, 0}; // the block's keys, and the keys with folded prefixes before it
    quint64 count = 0;
    if (IsPaged()) {
        ReadPaged(Paged.FoldedBlocksAt + static_cast<qint64>(block * sizeof pair), sizeof pair, pair);
        count = Paged.FoldedCount;
    } else {
        if (2 * block + 1 >= FoldedBlocks.size()) return 0;
        pair[0] = FoldedBlocks[2 * block];
        pair[1] = FoldedBlocks[2 * block + 1];
        count = FoldedPrefixes.size() / 2;
    }
    if (!(pair[0] & bit)) return 0;
    // (A damaged file's count may point past the prefixes: none then.)
    const quint64 at = pair[1] + static_cast<quint64>(std::popcount(pair[0] & (bit - 1)));
    if (at >= count) return 0;
    if (IsPaged()) {
        ReadPaged(Paged.FoldedPrefixesAt + static_cast<qint64>(at * sizeof pair), sizeof pair, pair);
        next = pair[1];
        return pair[0];
    }
    next = FoldedPrefixes[2 * at + 1];
    return FoldedPrefixes[2 * at];
}

QStringView TKeyIndex::Key(int index, TKeyText& into) const {
    quint32 begin = 0;
    std::size_t size = 0;
    bool wide = false;
    if (!keyBounds(index, begin, size, wide)) {
        into.resize(0);
        return QStringView();
    }
    if (IsPaged()) {
        if (wide) {
            ReadPaged(Paged.TextAt + begin, size, into.resize(static_cast<qsizetype>(size / 2)));
        } else {
            // Read into the upper half of the units, then widened in place from the front.
            char16_t* units = into.resize(static_cast<qsizetype>(size));
            char* bytes = reinterpret_cast<char*>(units) + size;
            ReadPaged(Paged.TextAt + begin, size, bytes);
            for (std::size_t k = 0; k < size; ++k)
                units[k] = static_cast<unsigned char>(bytes[k]);
        }
        return into.View();
    }
    const char* bytes = Text.data() + begin;
    if (wide)
        std::memcpy(into.resize(static_cast<qsizetype>(size / 2)), bytes, size);
    else
        widenLatin1(bytes, size, into.resize(static_cast<qsizetype>(size)));
    return into.View();
}

QString TKeyIndex::KeyString(int index) const {
    if (IsPaged()) {
        TKeyText key;
        return Key(index, key).toString();
    }
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool wide = false;
    if (!keyBytes(index, bytes, size, wide)) return QString();
    if (!wide) return QString::fromLatin1(bytes, static_cast<qsizetype>(size));
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), bytes, size);
    return text;
}

bool TKeyIndex::KeyEquals(int index, QStringView text) const {
    if (IsPaged()) {
        TKeyText key;
        return Key(index, key) == text;
    }
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool wide = false;
    if (!keyBytes(index, bytes, size, wide)) return text.isEmpty();
    if (wide)
        return size / 2 == static_cast<std::size_t>(text.size()) && std::memcmp(bytes, text.data(), size) == 0;
    if (size != static_cast<std::size_t>(text.size())) return false;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
    for (std::size_t k = 0; k < size; ++k)
        if (units[k] != static_cast<unsigned char>(bytes[k])) return false;
    return true;
}

char16_t TKeyIndex::LastUnit(int index) const {
    quint32 begin = 0;
    std::size_t size = 0;
    bool wide = false;
    if (!keyBounds(index, begin, size, wide) || size == 0) return 0;
    const std::size_t end = begin + size;
    if (!wide) {
        char last = 0;
        if (IsPaged())
            ReadPaged(Paged.TextAt + static_cast<qint64>(end - 1), 1, &last);
        else
            last = Text[end - 1];
        return static_cast<unsigned char>(last);
    }
    char16_t last = 0;
    if (IsPaged())
        ReadPaged(Paged.TextAt + static_cast<qint64>(end - 2), 2, &last);
    else
        std::memcpy(&last, Text.data() + end - 2, 2);
    return last;
}

bool TKeyIndex::Latin1Key(int index, QLatin1StringView& text) const {
    quint32 begin = 0;
    std::size_t size = 0;
    bool wide = false;
    if (!keyBounds(index, begin, size, wide)) {
        text = QLatin1StringView();
        return true;
    }
    if (wide) return false;
    if (IsPaged()) {
        std::vector<char>& latin1 = threadKeyBlocks().Latin1;
        latin1.resize(size);
        ReadPaged(Paged.TextAt + begin, size, latin1.data());
        text = QLatin1StringView(latin1.data(), static_cast<qsizetype>(size));
        return true;
    }
    text = QLatin1StringView(Text.data() + begin, static_cast<qsizetype>(size));
    return true;
}

quint32 TKeyIndex::AppendKey(QStringView key, std::vector<char>& text) {
    const char16_t* units = reinterpret_cast<const char16_t*>(key.data());
    const auto size = static_cast<std::size_t>(key.size());
    if (std::all_of(units, units + size, [](char16_t u) { return u < 0x100; })) {
        for (std::size_t k = 0; k < size; ++k)
            text.push_back(static_cast<char>(static_cast<unsigned char>(units[k])));
        return 0;
    }
    const std::size_t at = text.size();
    text.resize(at + 2 * size);
    std::memcpy(text.data() + at, units, 2 * size);
    return WideKey;
}

std::vector<quint64> TKeyIndex::BuildProbePrefixes(std::span<const quint64> prefixes) {
    std::vector<quint64> tree(ProbeNodes, 0);
    const auto count = static_cast<int>(prefixes.size());
    if (count <= 0) return tree;
    // Node k stands for the range the search probes at it; a range of one key has no children (the
    // search ends there), so their places stay 0 and are never read.
    std::vector<ProbeRange> ranges(ProbeNodes, ProbeRange{0, -1});
    ranges[0] = {0, count - 1};
    for (std::size_t k = 0; k < ProbeNodes; ++k) {
        const ProbeRange range = ranges[k];
        if (range.Hi < range.Lo) continue;
        const int mid = range.Mid();
        tree[k] = prefixes[static_cast<std::size_t>(mid)];
        if (range.Lo >= range.Hi || 2 * k + 2 >= ProbeNodes) continue;
        ranges[2 * k + 1] = {range.Lo, mid};
        ranges[2 * k + 2] = {mid + 1, range.Hi};
    }
    return tree;
}

namespace {

// The full comparisons of a search (the keys whose prefixes do not tell them apart from the text), kept
// out of the search's loop. The key compared last is kept: a key found to sort after the text stays in
// the range and is probed again when the range has shrunk to it.
class TFullComparisons {
public:
    TFullComparisons(const TKeyIndex& keys, const TPreparedCompare& text, TKeyComparisons* noted)
        : m_keys(keys), m_text(text), m_noted(noted) {
        if (m_noted) m_noted->Clear();
    }
    [[gnu::noinline]] int operator()(int index) {
        if (index == m_lastIndex) return m_lastResult;
        const int result = m_text.Compare(m_keys.Key(index, m_key), m_keys.Traits(index));
        m_lastIndex = index;
        m_lastResult = result;
        if (m_noted) m_noted->Note(index, result);
        return result;
    }

private:
    const TKeyIndex& m_keys;
    const TPreparedCompare& m_text;
    TKeyComparisons* m_noted;
    TKeyText m_key; // the text of the key compared last
    int m_lastIndex = -1;
    int m_lastResult = 0;
};

} // namespace

namespace {

// The largest range of keys (less one) whose prefixes a search below the probe tree asks for at once.
constexpr unsigned PrefetchedRange = 256;
// The most bytes of key text of that range asked for at once.
constexpr quint32 PrefetchedText = 2048;

// Asks for the cache lines of the items first .. last (both included).
template <typename T>
void prefetchLines(const T* first, const T* last) {
    const char* const end = reinterpret_cast<const char*>(last);
    for (const char* line = reinterpret_cast<const char*>(first); line < end; line += 64)
        __builtin_prefetch(line);
    __builtin_prefetch(end);
}

} // namespace

bool FindKeyInIndex(const TKeyIndex& keys, const TPreparedCompare& text, int& position, TKeyComparisons* noted) {
    const int count = keys.Count();
    position = 0;
    if (count <= 0) return false;
    // The probes whose key begins otherwise than the text are told apart by the prefixes alone.
    const bool prefixes = keys.HasPrefixes() && keys.PrefixLanguage == text.Language();
    const quint64 own = prefixes ? text.WalkPrefix() : 0;
    const quint64 ownNext = own != 0 && keys.HasNextPrefixes() ? text.WalkPrefixNext() : 0;
    const bool tree = own != 0 && keys.HasProbeTree();
    const std::size_t treeNodes = tree ? TKeyIndex::ProbeNodes : 0;
    const quint64* const treePrefixes = keys.ProbePrefixes.data();
    const bool paged = keys.IsPaged();
    // The prefixes the probes below the tree read: the index's own array, or (read in place) those of
    // the range below the tree, read at once (rangeFirst is the first one's key).
    const quint64* keyPrefixes = paged ? nullptr : keys.Prefixes.data();
    unsigned rangeFirst = 0;
    unsigned rangeEnd = paged ? 0u : static_cast<unsigned>(count);
    quint64 rangePrefixes[PrefetchedRange + 1];
    TFullComparisons full(keys, text, noted);
    constexpr unsigned rewritten = TPreparedCompare::RewrittenTrait | TPreparedCompare::SharpSTrait;
    const auto compareAt = [&](int index, quint64 other) {
        if (own != 0) {
            bool kept = false; // the key's prefixes are those kept for a rewritten key
            quint64 next = 0;
            if (other == 0) {
                // A key that a rewriting step changes (a title in quotes, a word with ß) by the prefixes
                // of its text as the comparison walks it.
                const unsigned traits = keys.Traits(index);
                if ((traits & rewritten) && text.TakesRewrittenPrefix(traits)) {
                    other = RewrittenKeyPrefix(keys, index, next);
                    kept = true;
                }
            }
            if (other != 0) {
                if (other != own) return own < other ? -1 : 1;
                // The same first letters: the letters after them, where both texts have them.
                if (ownNext != 0) {
                    if (!kept) next = keys.NextPrefix(index);
                    if (next != 0 && next != ownNext) return ownNext < next ? -1 : 1;
                }
            }
        }
        return full(index);
    };
    // (lo <= hi throughout: a probe below hi moves lo at most to hi.)
    unsigned lo = 0;
    unsigned hi = static_cast<unsigned>(count - 1);
    std::size_t node = 0; // in the probe tree
    unsigned mid = 0;
    // The levels of the probe tree, as long as the prefixes alone tell each probe (the loop below takes
    // over at the first probe they do not tell, at the same place): a step left or right without a branch
    // on the comparison.
    while (node < treeNodes) {
        const quint64 other = treePrefixes[node];
        if (other == 0 || other == own) break;
        const bool after = own > other;
        if (lo >= hi) {
            position = static_cast<int>(after ? lo + 1 : lo);
            return false;
        }
        mid = lo + (hi - lo) / 2;
        lo = after ? mid + 1 : lo;
        hi = after ? hi : mid;
        node = 2 * node + 1 + (after ? 1 : 0);
    }
    if (paged && own != 0 && hi - lo < PrefetchedRange) {
        keys.PrefixRange(static_cast<int>(lo), static_cast<int>(hi - lo + 1), rangePrefixes);
        keyPrefixes = rangePrefixes;
        rangeFirst = lo;
        rangeEnd = hi + 1;
    } else if (!paged && node >= treeNodes && own != 0 && hi - lo < PrefetchedRange) {
        // Below the probe tree the range is a few cache lines of prefixes (and of next prefixes and
        // entries, read for the probes whose prefix is the text's and for the key found): they are asked
        // for at once, so that the probes that follow, each of which depends on the one before, find
        // them on the way.
        prefetchLines(keyPrefixes + lo, keyPrefixes + hi);
        if (ownNext != 0) prefetchLines(keys.NextPrefixes.data() + lo, keys.NextPrefixes.data() + hi);
        prefetchLines(keys.Entries.data() + lo, keys.Entries.data() + hi + 1);
        // The texts of the range lie together too, and a search compares one or two of them in full: they
        // are asked for as soon as the range's bounds in the text are known (the first probes below do
        // not wait for them).
        const quint32 textBegin = keys.Entries[lo] & TKeyIndex::OffsetMask;
        const quint32 textEnd = keys.Entries[hi + 1] & TKeyIndex::OffsetMask;
        if (textBegin < textEnd && textEnd <= keys.Text.size() && textEnd - textBegin <= PrefetchedText)
            prefetchLines(keys.Text.data() + textBegin, keys.Text.data() + textEnd - 1);
    }
    while (true) {
        mid = lo + (hi - lo) / 2;
        quint64 other = 0;
        int c = 0;
        bool told = false;
        if (node < treeNodes) {
            // (The tree is read only with a prefix of the text's own.) Most probes of its levels are
            // told by the prefixes alone.
            other = treePrefixes[node];
            if (other != 0 && other != own) {
                c = own < other ? -1 : 1;
                told = true;
            }
        } else {
            // The entries of both possible next probes are fetched while this key is compared: on a
            // large store each probe is a cache miss otherwise.
            const std::size_t left = lo + (mid - lo) / 2;
            const std::size_t right = mid + 1 + (hi > mid ? (hi - mid - 1) / 2 : 0);
            if (own != 0 && mid >= rangeFirst && mid < rangeEnd) {
                if (!paged) {
                    __builtin_prefetch(keyPrefixes + left);
                    __builtin_prefetch(keyPrefixes + right); // one past the end at most: never read
                }
                other = keyPrefixes[mid - rangeFirst];
            } else if (own != 0) {
                // Read in place, a sample's prefix is held; the search probes the keys the search of the
                // store itself probes (no jump to the samples nearest the text), since over keys the
                // comparison orders otherwise than their prefixes (ß, apostrophes) a search that probes
                // other keys may end elsewhere.
                constexpr unsigned step = TKeyIndex::SampleStep;
                const bool sample = paged && mid % step == 0 && mid / step < keys.SamplePrefixes.size();
                other = sample ? keys.SamplePrefixes[mid / step] : keys.Prefix(static_cast<int>(mid));
            } else if (!paged) {
                __builtin_prefetch(&keys.Entries[left]);
                __builtin_prefetch(&keys.Entries[right]);
            }
        }
        if (!told) c = compareAt(static_cast<int>(mid), other);
        if (c == 0) break;
        if (lo >= hi) {
            position = static_cast<int>((lo == hi && c > 0) ? lo + 1 : lo);
            return false;
        }
        if (c < 0) {
            hi = mid;
            node = 2 * node + 1;
        } else {
            lo = mid + 1;
            node = 2 * node + 2;
        }
    }
    position = static_cast<int>(mid);
    while (position > 0 && compareAt(position - 1, own != 0 ? keys.Prefix(position - 1) : 0) == 0)
        --position;
    return true;
}

bool TBaseDictionaryEntries::FindKey(const QString& text, int& position) {
    // The key index is immutable: no lock, no copies of the keys.
    if (const TKeyIndex* keys = KeyIndex())
        return FindKeyInIndex(*keys, TPreparedCompare(text, CompareLanguage, DefaultCompareOptions),
                              position);
    // One lock for the whole search (each read takes it again, cheaply); the keys of the first probes
    // are kept between searches.
    std::lock_guard guard(Lock);
    return TProbeKeyCache::FindKey(*this, text, position);
}

bool TBaseDictionaryEntriesLocal::Open(const QString& name, bool onlyIfNewer, bool inMemory) {
    std::lock_guard guard(Lock);
    // A copy: the caller may pass FileName itself, which loading clears first.
    const QString fileName = name;
    FileName = fileName;
    LoadError = LoadErrorNone;
    try {
        const QFileInfo info(fileName);
        if (!info.exists() || !info.isFile()) {
            LoadError = LoadErrorUnreadable;
            return false;
        }
        const QDateTime age = info.lastModified();
        if (Count() > 0 && onlyIfNewer && FileAge.isValid() && age <= FileAge) return true;
        if (!LoadFromFile(fileName, inMemory)) {
            if (LoadError == LoadErrorNone) LoadError = LoadErrorUnreadable;
            return false;
        }
        FileAge = age;
        ++Generation;
        return true;
    } catch (const std::exception&) {
        LoadError = LoadErrorUnreadable;
        return false;
    }
}

bool TBaseDictionaryEntriesLocal::Save(const QString& fileName, bool skipWhenEmpty) {
    std::lock_guard guard(Lock);
    if (skipWhenEmpty && Count() == 0) return true;
    try {
        if (!SaveToFile(fileName)) return false;
        FileAge = QFileInfo(fileName).lastModified();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TBaseDictionaryEntriesLocal::DeleteFile(const QString& fileName) {
    std::lock_guard guard(Lock);
    QFile file(fileName);
    if (!file.exists()) return false;
    return file.remove();
}

} // namespace wf
