#pragma once

// Entry stores: the lines of one dictionary data file, each a key and a value joined by the dictionary's
// separator. The stores sort nothing themselves; files come sorted by their normalised keys in the
// dictionary order (CompareForLanguage), and editors insert at the position FindKey reports.
//
// Every store has its own re-entrant Lock. It is taken after the lock of a dictionary set and after the
// lock of a dictionary object, never before them.

#include <QDateTime>
#include <QLatin1StringView>
#include <QFile>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace wf {

class TPreparedCompare;
class TProbeKeyCache;

// The UTF-16 text of one key of a key index, copied out of the index's bytes (most keys fit the room the
// object holds itself, so that reading a key allocates nothing).
class TKeyText {
public:
    TKeyText() = default;
    TKeyText(const TKeyText& other) { copyFrom(other); }
    TKeyText& operator=(const TKeyText& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }
    QStringView View() const { return QStringView(m_data, m_size); }
    QString ToString() const { return View().toString(); }

private:
    friend struct TKeyIndex;
    static constexpr qsizetype Room = 64;
    // Room for size units (contents not kept), the text's size set to it.
    char16_t* resize(qsizetype size) {
        if (size > m_capacity) {
            m_heap = std::make_unique_for_overwrite<char16_t[]>(static_cast<std::size_t>(size));
            m_data = m_heap.get();
            m_capacity = size;
        }
        m_size = size;
        return m_data;
    }
    void copyFrom(const TKeyText& other) {
        char16_t* units = resize(other.m_size);
        std::copy(other.m_data, other.m_data + other.m_size, units);
    }
    char16_t m_room[Room];
    std::unique_ptr<char16_t[]> m_heap;
    char16_t* m_data = m_room;
    qsizetype m_capacity = Room;
    qsizetype m_size = 0;
};

// The normalised keys of a store that does not change while it is open, decoded once into one buffer,
// with the collation traits of each key (CollationTextTraits) packed beside its start so that a probe of
// a binary search touches one entry and the key's text. It is never changed after it is built, so any
// number of threads read it without a lock. Its arrays are either its own (decoded when the store was
// opened) or read from the store's key-index file (written beside the store when it was built).
//
// A key-index file is not mapped: every page of a mapping a search touches (with the pages the system
// maps around it) would count towards the program's resident memory, and a few thousand searches touch
// the whole file. Its parts are read with positioned reads instead, a block at a time, into a small cache
// of blocks each thread keeps (TKeyIndexBlocks); only the probe tree is read at open and held. The file's
// pages stay in the system's page cache. The arrays are then empty (Paged) and every key, entry and
// prefix is read through the accessors below; a file cut short after it was opened gives empty keys.
//
// A key's text is one byte a character (Latin-1) where every character of the key fits one, which halves
// the pages a run of lookups touches; the few other keys are UTF-16 (WideKey, in the byte order of the
// machine, little-endian in a file).
struct TKeyIndex {
    static constexpr int OffsetBits = 28;                   // the traits take the 4 bits above the start
    static constexpr quint32 WideKey = 1u << (OffsetBits - 1); // the key's text is UTF-16
    static constexpr quint32 OffsetMask = WideKey - 1;
    static constexpr std::size_t MaxText = OffsetMask;

    TKeyIndex() : Serial(newSerial()) {}
    TKeyIndex(const TKeyIndex&) = delete;
    TKeyIndex& operator=(const TKeyIndex&) = delete;
    ~TKeyIndex();

    // A number of its own among the key indexes of the process (what is kept elsewhere about its keys is
    // kept under it).
    const quint64 Serial;
    std::span<const char> Text;       // the bytes of every key, one after the other
    std::span<const quint32> Entries; // Count + 1: start in Text | WideKey | traits << OffsetBits
    // Count or none: CollationWalkPrefix of each key in PrefixLanguage, so that most probes of a search
    // compare two numbers and leave the key's text unread.
    std::span<const quint64> Prefixes;
    // Count or none: CollationWalkPrefixNext of each key, for the probes whose prefix is the text's.
    std::span<const quint64> NextPrefixes;
    int PrefixLanguage = -1;
    // Only in a language the German folding folds (CollationFoldsGerman), or none: the keys outside ASCII
    // with their CollationGermanFoldedWalkPrefix in PrefixLanguage, so that a walk under the folding tells
    // most such keys by numbers instead of folding and comparing their text. FoldedBlocks: two numbers for
    // each 64 keys (block b: keys 64 b .. 64 b + 63), the keys of the block that have folded prefixes (bit
    // k for key 64 b + k) and the number of such keys in the blocks before; FoldedPrefixes: the folded
    // prefix and the next one of each such key, in the order of the keys.
    static constexpr int FoldedBlockKeys = 64;
    std::span<const quint64> FoldedBlocks;
    std::span<const quint64> FoldedPrefixes;
    // ProbeNodes or none: the prefixes of the keys a search probes on its first levels, in the order of
    // the probe tree (the children of node k are 2k + 1, probed when the text sorts before node k's key,
    // and 2k + 2; 0 where the search never comes): every search probes the same keys first, and here their
    // prefixes lie together instead of one to a page.
    static constexpr int ProbeLevels = 12;
    static constexpr std::size_t ProbeNodes = (std::size_t(1) << ProbeLevels) - 1;
    std::span<const quint64> ProbePrefixes;

    // Where the parts of a key-index file read in place lie (Handle is the open file's; -1 when the
    // index is held in its arrays).
    struct TPagedFile {
        int Handle = -1;
        int Count = 0;
        qint64 EntriesAt = 0;
        qint64 PrefixesAt = 0;
        qint64 NextPrefixesAt = 0;
        qint64 FoldedBlocksAt = -1; // -1: none
        qint64 FoldedPrefixesAt = 0;
        quint64 FoldedCount = 0; // keys with folded prefixes
        qint64 TextAt = 0;
        quint64 TextLength = 0;
    };
    TPagedFile Paged;
    // Whether the index is read in place (its arrays empty), and whether it comes from a key-index file
    // (mapped or read in place).
    bool IsPaged() const { return Paged.Handle >= 0 && Entries.empty(); }
    bool ReadsFile() const { return Paged.Handle >= 0; }
    // How key-index files opened from now on are read: mapped (the default: a search touches the pages of
    // the mapping, which count towards the program's resident memory, but costs no system call), or in
    // place with positioned reads through the thread's blocks (resident memory stays small, and a file cut
    // short while open cannot fault the program, but every block a thread has not read yet costs a read;
    // on real text that is a fifth to a third more CPU time than the mapping).
    static void SetReadInPlace(bool inPlace);
    static bool ReadInPlace();
    // Read in place: the prefix and the next prefix of every SampleStep-th key (key k * SampleStep is
    // sample k), read at open and held, so that a search below the probe tree that probes a sample reads
    // nothing for it (a search probes the same keys as the search of the store read as text: the
    // comparison is no strict weak order, and a search probing other keys may end elsewhere).
    static constexpr int SampleStep = 16;
    std::vector<quint64> SamplePrefixes;
    std::vector<quint64> SampleNextPrefixes;
    // Reads the samples from the file (false when it could not be read).
    bool ReadSamples();

    int Count() const {
        if (IsPaged()) return Paged.Count;
        return Entries.empty() ? 0 : static_cast<int>(Entries.size() - 1);
    }
    // Whether every key has its prefix, and its next prefix.
    bool HasPrefixes() const { return IsPaged() || Prefixes.size() == static_cast<std::size_t>(Count()); }
    bool HasNextPrefixes() const {
        return IsPaged() || NextPrefixes.size() == static_cast<std::size_t>(Count());
    }
    bool HasFoldedPrefixes() const { return IsPaged() ? Paged.FoldedBlocksAt >= 0 : !FoldedBlocks.empty(); }
    bool HasProbeTree() const { return ProbePrefixes.size() == ProbeNodes; }
    // The bytes of the keys' text.
    std::size_t TextSize() const { return IsPaged() ? Paged.TextLength : Text.size(); }
    // Entry at (0 .. Count): start in the text | WideKey | traits.
    quint32 Entry(std::size_t at) const {
        return IsPaged() ? pagedWord<quint32>(Paged.EntriesAt, at) : Entries[at];
    }
    // The key's text, in into (valid while into lives and reads no other key). A key whose bounds do not
    // fit the text (only a damaged file gives one) is empty.
    QStringView Key(int index, TKeyText& into) const;
    TKeyText Key(int index) const {
        TKeyText text;
        Key(index, text);
        return text;
    }
    QString KeyString(int index) const;
    // Key (index) == text, without copying the key.
    bool KeyEquals(int index, QStringView text) const;
    // The key's last character (0 for an empty key), without copying the key.
    char16_t LastUnit(int index) const;
    // The key's text as it lies in the index, when it is Latin-1; false for a UTF-16 key. The view stays
    // valid as long as the index, or (read in place) until the thread's next Latin1Key.
    bool Latin1Key(int index, QLatin1StringView& text) const;
    unsigned Traits(int index) const { return Entry(static_cast<std::size_t>(index)) >> OffsetBits; }
    quint64 Prefix(int index) const {
        return IsPaged() ? pagedWord<quint64>(Paged.PrefixesAt, static_cast<std::size_t>(index))
                         : Prefixes[static_cast<std::size_t>(index)];
    }
    quint64 NextPrefix(int index) const {
        return IsPaged() ? pagedWord<quint64>(Paged.NextPrefixesAt, static_cast<std::size_t>(index))
                         : NextPrefixes[static_cast<std::size_t>(index)];
    }
    // The folded prefix of a key (where HasFoldedPrefixes), and its next prefix; 0 (both) for a key
    // without them.
    quint64 FoldedPrefix(int index, quint64& next) const;
    // The prefixes of the keys first .. first + count - 1 into out (read at once where read in place).
    void PrefixRange(int first, int count, quint64* out) const;
    // The probe tree of a search over prefixes (one per key), as ProbePrefixes holds it.
    static std::vector<quint64> BuildProbePrefixes(std::span<const quint64> prefixes);
    // Appends a key's bytes to text (Latin-1 where it fits, else UTF-16); the key's WideKey bit.
    static quint32 AppendKey(QStringView key, std::vector<char>& text);

    // Owned arrays (Text and Entries point into them; ProbePrefixes into OwnProbePrefixes where the index
    // is read in place), and the key-index file read in place.
    std::vector<char> OwnText;
    std::vector<quint32> OwnEntries;
    std::vector<quint64> OwnPrefixes;
    std::vector<quint64> OwnProbePrefixes;
    std::unique_ptr<QFile> MappedFile;

    // Bytes [offset, offset + size) of the key-index file read in place, through the thread's blocks;
    // zeros past the file's end. For the tests: the reads the calling thread made of such files.
    void ReadPaged(qint64 offset, std::size_t size, void* out) const;
    // The same bytes read directly, for a pass over a large part of the file (zeros past its end).
    void ReadPagedBulk(qint64 offset, std::size_t size, void* out) const;
    static quint64 PagedFileReads();

    // Calls visit (index, latin1, wide, isWide) for every key in order: the key's text as Latin-1
    // (isWide false) or UTF-16 (isWide true), empty for a key whose bounds do not fit the text. From a
    // key-index file (mapped or read in place) the entries and text are read from the file a run of keys
    // at a time (not through the thread's blocks, which keep serving the searches, nor through the
    // mapping, whose every page the walk would make resident). The views are valid during the call.
    template <typename Visit>
    void ForEachKey(Visit&& visit) const;

private:
    static quint64 newSerial();
    template <typename T>
    T pagedWord(qint64 at, std::size_t index) const {
        T value{};
        ReadPaged(at + static_cast<qint64>(index * sizeof(T)), sizeof(T), &value);
        return value;
    }
    // The bounds of a key's bytes in the text and whether they are UTF-16; false for bounds that do not
    // fit the text.
    bool keyBounds(int index, quint32& begin, std::size_t& size, bool& wide) const {
        if (index < 0 || index >= Count()) return false;
        const auto at = static_cast<std::size_t>(index);
        const quint32 entry = Entry(at);
        begin = entry & OffsetMask;
        const quint32 end = Entry(at + 1) & OffsetMask;
        wide = (entry & WideKey) != 0;
        if (end < begin || end > TextSize() || (wide && (end - begin) % 2 != 0)) [[unlikely]]
            return false;
        size = end - begin;
        return true;
    }
    // The bytes of a key held in the arrays (not read in place).
    bool keyBytes(int index, const char*& bytes, std::size_t& size, bool& wide) const {
        quint32 begin = 0;
        if (!keyBounds(index, begin, size, wide)) return false;
        bytes = Text.data() + begin;
        return true;
    }
};

template <typename Visit>
void TKeyIndex::ForEachKey(Visit&& visit) const {
    const int count = Count();
    constexpr int RunKeys = 16384;
    std::vector<quint32> runEntries;
    std::vector<char> runText;
    TKeyText wide;
    for (int first = 0; first < count; first += RunKeys) {
        const int run = std::min(RunKeys, count - first);
        const quint32* entries = nullptr;
        const char* text = nullptr;
        std::size_t textBase = 0;
        std::size_t textEnd = 0;
        if (ReadsFile()) {
            runEntries.resize(static_cast<std::size_t>(run) + 1);
            ReadPagedBulk(Paged.EntriesAt + static_cast<qint64>(first) * 4, runEntries.size() * 4,
                          runEntries.data());
            entries = runEntries.data();
            const std::size_t begin = entries[0] & OffsetMask;
            const std::size_t end = entries[run] & OffsetMask;
            // (A damaged run's keys are read one by one below.)
            if (begin <= end && end <= TextSize() && end - begin <= (std::size_t(64) << 20)) {
                runText.resize(end - begin);
                ReadPagedBulk(Paged.TextAt + static_cast<qint64>(begin), runText.size(), runText.data());
                text = runText.data();
                textBase = begin;
                textEnd = end;
            }
        } else {
            entries = Entries.data() + first;
            text = Text.data();
            textEnd = Text.size();
        }
        for (int k = 0; k < run; ++k) {
            const std::size_t begin = entries[k] & OffsetMask;
            const std::size_t end = entries[k + 1] & OffsetMask;
            const bool isWide = (entries[k] & WideKey) != 0;
            if (begin < textBase || end > textEnd || end < begin || (isWide && (end - begin) % 2 != 0)) {
                if (!text) {
                    const QStringView key = Key(first + k, wide);
                    visit(first + k, QLatin1StringView(), key, true);
                } else {
                    visit(first + k, QLatin1StringView(), QStringView(), false);
                }
                continue;
            }
            const char* bytes = text + (begin - textBase);
            if (isWide) {
                char16_t* units = wide.resize(static_cast<qsizetype>((end - begin) / 2));
                std::memcpy(units, bytes, end - begin);
                visit(first + k, QLatin1StringView(), wide.View(), true);
            } else {
                visit(first + k, QLatin1StringView(bytes, static_cast<qsizetype>(end - begin)), QStringView(),
                      false);
            }
        }
    }
}

// The last full comparisons (those the prefixes of the keys could not tell) of one prepared text with
// keys of an index: the key's place and the comparison's result. A walk from where a search ended, with
// the same prepared text, takes them instead of comparing the same keys again.
struct TKeyComparisons {
    static constexpr unsigned Size = 4;
    unsigned Count = 0; // all ever noted; the last Size are kept
    int Index[Size];
    int Result[Size];
    void Clear() { Count = 0; }
    void Note(int index, int result) {
        Index[Count % Size] = index;
        Result[Count % Size] = result;
        ++Count;
    }
    bool Find(int index, int& result) const {
        for (unsigned k = 0, n = Count < Size ? Count : Size; k < n; ++k)
            if (Index[k] == index) {
                result = Result[k];
                return true;
            }
        return false;
    }
};

// CollationRewrittenWalkPrefix (and its next prefix) of a key, in the index's PrefixLanguage: for the keys
// whose own prefixes are 0 because a rewriting step changes them (titles in quotes, words with ß), where
// TPreparedCompare::TakesRewrittenPrefix (the key's traits). Kept per thread for the keys read last: the
// same few keys lie on the first levels of many searches.
quint64 RewrittenKeyPrefix(const TKeyIndex& keys, int index, quint64& next);

// The binary search of FindKey over a key index, with the text prepared for CompareLanguage and
// DefaultCompareOptions. With noted, its last full comparisons are noted there.
bool FindKeyInIndex(const TKeyIndex& keys, const TPreparedCompare& text, int& position,
                    TKeyComparisons* noted = nullptr);

// French, Italian, Swedish and Turkish dictionaries hold a few letters of their headwords and texts in the
// internal spelling; a dictionary that asks for it converts them to the native letters.
bool HasLatinInternalSpelling(int languageIndex);

// The lookup key of a headword text: trimmed of spaces and control characters at both ends; cut at the
// first character of cutDelimiters and trimmed again; the stripChars deleted and double spaces collapsed
// (whenever stripChars is not empty); converted from the internal spelling when transliterate is set and
// the language has a Latin internal spelling.
QString NormalizeHeadwordKey(QStringView text, QStringView cutDelimiters, QStringView stripChars,
                             bool transliterate, int languageIndex);

class TBaseDictionaryEntries {
public:
    TBaseDictionaryEntries() = default;
    virtual ~TBaseDictionaryEntries() = default;
    TBaseDictionaryEntries(const TBaseDictionaryEntries&) = delete;
    TBaseDictionaryEntries& operator=(const TBaseDictionaryEntries&) = delete;

    // Index outside the entries: an empty text (the text store expects callers to stay inside).
    virtual QString GetEntry(int index) = 0;
    virtual void SetEntry(int index, const QString& text) = 0;
    // The key (text before the first separator; empty when there is none) and the value (text after it;
    // the whole entry when there is none).
    virtual QString GetKey(int index) = 0;
    virtual QString GetValue(int index) = 0;
    virtual void SetKeyOptions(int productId, bool scrambled, int variant, const QString& separator);
    virtual void SetKeyNormalization(int compareLanguage, const QString& cutDelimiters,
                                     const QString& stripChars, bool transliterate);
    virtual int Count() = 0;
    // Appends and returns the new index; -1 when the store cannot be changed.
    virtual int Add(const QString& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Clear() = 0;
    // See TBaseDictionaryEntriesLocal.
    virtual bool Open(const QString& fileName, bool onlyIfNewer, bool inMemory) = 0;
    virtual bool Save(const QString& fileName, bool skipWhenEmpty) = 0;
    virtual bool DeleteFile(const QString& fileName) = 0;

    // Sets Kind, the two languages (language indexes), FirstLanguageNumber and Identity.
    void SetIdentity(int productId, int kind, int firstLanguage, int secondLanguage);
    // NormalizeHeadwordKey with this store's CutDelimiters (none with keepWhole), StripChars, Transliterate
    // and first language.
    QString NormalizeKey(const QString& text, bool keepWhole) const;
    // NormalizeKey of GetKey (index), with the cut. A store may keep the results (the indexed store held
    // in memory does, as its keys never change while it is open).
    virtual QString GetNormalizedKey(int index);
    // Binary search of the normalised keys in the dictionary order (DefaultCompareOptions). Found: the
    // position of the first of a run of equal keys. Not found: the position where the text would be
    // inserted (0 for an empty store). A store with a key index is searched in it without the lock.
    bool FindKey(const QString& text, int& position);
    // The read-only index of the normalised keys (GetNormalizedKey of every entry) when the store has one:
    // only the indexed store held in memory, whose keys cannot change while it is open. Null otherwise.
    virtual const TKeyIndex* KeyIndex() const { return nullptr; }

    QString Identity;
    int ProductId = 0;
    bool Scrambled = false;
    int ScrambleVariant = 0;
    QString Separator;
    int SeparatorLength = 0;
    int Encoding = 0; // text-store files are always UTF-8
    int FirstLanguage = 0;
    int SecondLanguage = 0;
    int FirstLanguageNumber = 0;
    int Kind = 0;
    bool FromFallback = false; // found under the single-language fall-back name; never cleared
    QString FileName;
    int CompareLanguage = 0;
    QString CutDelimiters;
    QString StripChars;
    bool Transliterate = false;
    // Goes up with every change of the lines (an edit, a Clear, a file loaded), under Lock: a reader that
    // keeps something derived from the lines knows when to build it again.
    quint64 Generation = 0;
    std::recursive_mutex Lock;
    std::shared_ptr<TProbeKeyCache> ProbeKeys; // FindKey's first probes without a key index, under Lock
};

// Common file handling of the two concrete stores. Open, Save and DeleteFile hold the store's lock for
// their whole run and never throw.
class TBaseDictionaryEntriesLocal : public TBaseDictionaryEntries {
public:
    // Sets FileName (the name may be FileName itself). A missing file gives false and keeps the content.
    // Otherwise the file is loaded when the store is empty, when onlyIfNewer is off or when the file is newer
    // than FileAge; the result is true when it was loaded or already current.
    bool Open(const QString& fileName, bool onlyIfNewer, bool inMemory) override;
    // With skipWhenEmpty and no entries nothing is written and the result is true.
    bool Save(const QString& fileName, bool skipWhenEmpty) override;
    // True when the file existed and was deleted.
    bool DeleteFile(const QString& fileName) override;

    virtual bool LoadFromFile(const QString& fileName, bool inMemory) = 0;
    virtual bool SaveToFile(const QString& fileName) = 0;

    // Why the last Open did not load its file.
    enum TLoadError {
        LoadErrorNone,
        LoadErrorUnreadable,   // missing, not a file, or reading failed
        LoadErrorNotUtf8,      // a text store's file is not UTF-8 text (a Latin-1 file, for one)
        LoadErrorNotScrambled, // a scrambled store's file holds lines that were never scrambled
    };
    TLoadError LoadError = LoadErrorNone;

    // Last-write time of the file when it was last loaded or saved; survives Clear.
    QDateTime FileAge;
};

} // namespace wf
