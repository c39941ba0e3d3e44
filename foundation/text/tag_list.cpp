#include "foundation/text/tag_list.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QString>
#include <QVarLengthArray>

#include <link.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace wf {

namespace {

bool isBracket(QChar ch) {
    return ch == u'<' || ch == u'>';
}

quint64 itemLetterBit(QChar ch) {
    return quint64(1) << (ch.unicode() & 63);
}

QChar lowered(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return LowerChar(ch);
}

} // namespace

namespace {

// A word read four characters at a time, as 64-bit chunks (character k of a chunk in bits 16k..16k+15):
// a word of four characters or more as the chunks at 0, 4, 8, ... and a last one ending at its end (which
// may overlap the one before it); a shorter word as one chunk with zero above its characters. Two words of
// one length are equal exactly when their chunks are, and a word is hashed and compared a chunk at a time.
std::uint64_t load64(const QChar* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The one chunk of a word of fewer than four characters.
[[gnu::always_inline]] inline std::uint64_t smallChunk(const QChar* p, qsizetype n) {
    if (n == 0) return 0;
    if (n == 1) return p[0].unicode();
    std::uint32_t low;
    std::memcpy(&low, p, sizeof low);
    return n == 3 ? low | std::uint64_t(p[2].unicode()) << 32 : low;
}

std::uint64_t chunkAt(const QChar* p, qsizetype n, qsizetype k) {
    if (n >= 4) return load64(p + (k * 4 + 4 <= n ? k * 4 : n - 4));
    return smallChunk(p, n);
}

constexpr std::uint64_t EveryLane(std::uint16_t v) {
    return std::uint64_t(v) * 0x0001000100010001ULL;
}

// Bit 15 of every lane of a chunk that holds '<' or '>' (a zero lane, padding, holds neither), and maybe of
// a lane above one that does (the borrow): not zero exactly when the chunk holds a bracket.
std::uint64_t bracketLanes(std::uint64_t c) {
    const std::uint64_t z = (c | EveryLane(2)) ^ EveryLane(u'>');
    return (z - EveryLane(1)) & ~z & EveryLane(0x8000);
}

// f(chunk) for the chunks of the n characters at p, in order (as chunkAt numbers them).
template <typename F>
inline void forEachChunk(const QChar* p, qsizetype n, const F& f) {
    if (n < 4) {
        f(chunkAt(p, n, 0));
        return;
    }
    for (qsizetype at = 0; at < n - 4; at += 4)
        f(load64(p + at));
    f(load64(p + n - 4));
}

// Whether the n characters at a and at b are the same.
inline bool sameChunks(const QChar* a, const QChar* b, qsizetype n) {
    if (n < 4) return chunkAt(a, n, 0) == chunkAt(b, n, 0);
    for (qsizetype at = 0; at < n - 4; at += 4)
        if (load64(a + at) != load64(b + at)) return false;
    return load64(a + n - 4) == load64(b + n - 4);
}

// Whether the n characters at p hold '<' or '>'.
inline bool holdsBracket(const QChar* p, qsizetype n) {
    std::uint64_t any = 0;
    forEachChunk(p, n, [&](std::uint64_t c) { any |= bracketLanes(c); });
    return any != 0;
}

// loweredChunk of a chunk holding a character above ASCII: through the letter tables.
[[gnu::noinline]] std::uint64_t loweredWideChunk(std::uint64_t c) {
    std::uint64_t out = 0;
    for (int lane = 0; lane < 4; ++lane) {
        const char16_t ch = char16_t(c >> (16 * lane));
        out |= std::uint64_t(lowered(QChar(ch)).unicode()) << (16 * lane);
    }
    return out;
}

// The chunk with every character lower-cased as lowered() does: ASCII capitals all at once (inline, the
// usual case), a chunk with any character above ASCII through the letter tables.
inline std::uint64_t loweredChunk(std::uint64_t c) {
    if (!(c & EveryLane(0xFF80))) {
        // Lanes below 0x80: adding 0x3F sets bit 7 from 'A' up, adding 0x25 from '[' up; no carry leaves a lane.
        const std::uint64_t capitals = (c + EveryLane(0x3F)) & ~(c + EveryLane(0x25)) & EveryLane(0x80);
        return c | capitals >> 2;
    }
    return loweredWideChunk(c);
}

// The hash of a word from its chunks: a multiply and a shift per chunk, a final mix so that the low bits
// (the table slot) and the high bits (the slot's tag) both depend on every character.
struct TChunkHash {
    std::uint64_t H;
    explicit TChunkHash(qsizetype n) : H((std::uint64_t(n) + 1) * 0x9e3779b97f4a7c15ULL) {}
    void Add(std::uint64_t chunk) {
        H = (H ^ chunk) * 0xbf58476d1ce4e5b9ULL;
        H ^= H >> 29;
    }
    std::size_t End() const {
        std::uint64_t h = H;
        h ^= h >> 32;
        h *= 0x94d049bb133111ebULL;
        h ^= h >> 31;
        return std::size_t(h);
    }
};

// The hash of the n characters at p.
std::size_t chunkHash(const QChar* p, qsizetype n) {
    TChunkHash h(n);
    forEachChunk(p, n, [&h](std::uint64_t c) { h.Add(c); });
    return h.End();
}

} // namespace

// Not in the unnamed namespace: TTagList::Index, a type of the library, holds it.
namespace tag_list_sets {

// A slot of a TViewSet: an item's length, the high half of its hash, and the item itself: an item of up
// to four characters (most are) as its one chunk, which a look-up compares without reading the item's
// text; a longer one as the address of its text.
struct TItemSlot {
    static constexpr std::uint32_t FreeSize = ~std::uint32_t(0);
    std::uint64_t Item = 0;
    std::uint32_t Size = FreeSize; // FreeSize: a free slot
    std::uint32_t Tag = 0;

    static constexpr qsizetype ChunkedUpTo = 4;
    bool Free() const { return Size == FreeSize; }
    // The chunk of an item of up to four characters.
    std::uint64_t Chunk() const { return Item; }
    // The text of an item of more than four characters.
    const QChar* Text() const { return reinterpret_cast<const QChar*>(static_cast<std::uintptr_t>(Item)); }
    // Whether the item is the n characters at w (of the item's length).
    bool SameAs(const QChar* w, qsizetype n) const {
        return n <= ChunkedUpTo ? Chunk() == chunkAt(w, n, 0) : sameChunks(Text(), w, n);
    }
};

// The items (or units) of a list while its index is made: on the stack for the usual list.
using TItemViews = QVarLengthArray<QStringView, 64>;

// A set of views into constant text, built once: open addressing over a power-of-two table with a hash of
// the word's chunks (the items are short words: one or two chunks; Qt's seeded string hash costs more
// than the probe). A slot keeps part of its item's hash, so a probe compares items only when that part and
// the length match.
class TViewSet {
public:
    void Build(std::span<const QStringView> items) {
        std::size_t size = 16;
        while (size < items.size() * 2)
            size *= 2;
        Slots.assign(size, TItemSlot());
        Last = size - 1;
        for (QStringView item : items) {
            const qsizetype n = item.size();
            const std::size_t hash = chunkHash(item.data(), n);
            std::size_t at = hash & (size - 1);
            while (!Slots[at].Free() && !(Slots[at].Tag == tagOf(hash) && Slots[at].Size == std::size_t(n) &&
                                          Slots[at].SameAs(item.data(), n)))
                at = (at + 1) & (size - 1);
            // An empty item may come without text of its own: its chunk is zero, read from no text.
            Slots[at] = {n <= TItemSlot::ChunkedUpTo
                             ? chunkAt(item.data(), n, 0)
                             : std::uint64_t(reinterpret_cast<std::uintptr_t>(item.data())),
                         std::uint32_t(n), tagOf(hash)};
        }
    }
    // Whether an item of n characters with this hash is one equal(its slot) accepts.
    template <typename Equal>
    bool Find(std::size_t hash, qsizetype n, const Equal& equal) const {
        return Find(Slots.data(), Last, hash, n, equal);
    }
    // The same in a table (last + 1 slots) a list keeps at hand (Table() and LastSlot()).
    template <typename Equal>
    static bool Find(const TItemSlot* table, std::size_t last, std::size_t hash, qsizetype n,
                     const Equal& equal) {
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t at = hash & last; !table[at].Free(); at = (at + 1) & last)
            if (table[at].Tag == tag && table[at].Size == std::size_t(n) && equal(table[at])) return true;
        return false;
    }
    const TItemSlot* Table() const { return Slots.data(); }
    std::size_t LastSlot() const { return Last; }

private:
    static std::uint32_t tagOf(std::size_t hash) { return std::uint32_t(std::uint64_t(hash) >> 32); }
    // Last before Slots: a look-up reads it and the table's address from the first 16 bytes.
    std::size_t Last = 0; // Slots.size() - 1
    std::vector<TItemSlot> Slots;
};

} // namespace tag_list_sets

using tag_list_sets::TItemViews;

namespace {

// The bit of a word of n characters (up to eight) whose first chunk is given, among 256: from its length
// and its first two characters (the chunk holds zero above a one-character word's character), so that
// most words the set does not hold are turned away with a multiply and a bit test, before any hashing.
std::size_t startBit(std::uint64_t firstChunk, qsizetype n) {
    const std::uint64_t start = (firstChunk & 0xFFFFFFFFu) | std::uint64_t(n) << 32;
    return std::size_t((start * 0x9e3779b97f4a7c15ULL) >> 56);
}

// Sets in starts the startBit of every run of units of up to eight characters in a plain list text: the
// text from the start of one unit's item to the end of a later unit's item ("a><b"), which a word holding
// brackets matches as a whole, each character taken through fold (lower-casing keeps brackets). The units
// are the items as views into the text, in order.
template <typename Fold>
void markRuns(std::span<const QStringView> units, std::array<quint64, 4>& starts, const Fold& fold) {
    for (std::size_t k = 0; k < units.size(); ++k) {
        const QChar* begin = units[k].data();
        for (std::size_t m = k + 1; m < units.size(); ++m) {
            // A run holds "><": two characters at least.
            const qsizetype n = units[m].data() + units[m].size() - begin;
            if (n > 8) break;
            const std::uint64_t chunk =
                std::uint64_t(fold(begin[0]).unicode()) | std::uint64_t(fold(begin[1]).unicode()) << 16;
            const std::size_t bit = startBit(chunk, n);
            starts[bit / 64] |= quint64(1) << (bit % 64);
        }
    }
}

} // namespace

// The list keeps what a question as written reads (filters, the item table's address); the index owns the
// item tables and holds what a question ignoring case reads, together in its first cache line.
struct alignas(64) TTagList::Index {
    // The set of the lower-cased items, made when the list is first asked with ignoreCase (most lists
    // never are): written once under LoweredOnce, read after LoweredReady.
    mutable std::atomic<bool> LoweredReady{false};
    // The startBit of every item of up to eight characters, lower-cased, and of every run of units as long
    // (markRuns), made with LoweredItems (read after Lowered()); the list keeps those as written (Starts).
    mutable std::array<quint64, 4> LoweredStarts{};
    bool MayStartLowered(std::size_t bit) const { return (LoweredStarts[bit / 64] >> (bit % 64)) & 1; }
    mutable tag_list_sets::TViewSet LoweredItems;
    mutable std::once_flag LoweredOnce;
    // The items lower-cased character by character, one after the other; LoweredItems views it.
    mutable QString LoweredText;
    tag_list_sets::TViewSet Items;

    // LoweredItems, made on the first call from the plain list text.
    const tag_list_sets::TViewSet& Lowered(QStringView text) const {
        if (LoweredReady.load(std::memory_order_acquire)) return LoweredItems;
        std::call_once(LoweredOnce, [this, text] {
            // The text is a plain list (it has this index): "<" item ">" units one after the other, each
            // closed by the first ">" after its "<". The lower-cased items are written straight into a
            // text as long as the list (the items' characters take less), cut to their length at the end.
            TItemViews units;
            QVarLengthArray<qsizetype, 64> sizes;
            LoweredText.resize(text.size());
            QChar* out = LoweredText.data();
            const QChar* in = text.data();
            qsizetype written = 0;
            for (qsizetype pos = 0; pos < text.size();) {
                qsizetype end = pos + 1;
                while (in[end] != u'>')
                    ++end;
                for (qsizetype k = pos + 1; k < end; ++k)
                    out[written++] = lowered(in[k]);
                sizes.push_back(end - pos - 1);
                units.push_back(text.sliced(pos + 1, end - pos - 1));
                pos = end + 1;
            }
            LoweredText.truncate(written);
            // Views into the finished text only: it is not written to any more.
            TItemViews items;
            qsizetype at = 0;
            for (const qsizetype size : sizes) {
                const QStringView item = QStringView(LoweredText).sliced(at, size);
                items.push_back(item);
                if (size <= 8) {
                    const std::size_t bit = startBit(size < 4 ? smallChunk(item.data(), size) : load64(item.data()), size);
                    LoweredStarts[bit / 64] |= quint64(1) << (bit % 64);
                }
                at += size;
            }
            markRuns(units, LoweredStarts, lowered);
            LoweredItems.Build(items);
        });
        LoweredReady.store(true, std::memory_order_release);
        return LoweredItems;
    }
};

TTagList::~TTagList() {
    delete Built;
}

const TTagList::Index* TTagList::buildIndex() const {
    // What a question reads lies in the list's first cache line.
    static_assert(std::is_standard_layout_v<TTagList> && offsetof(TTagList, Ready) < 64);
    std::call_once(Once, [this] {
        const QStringView Text = View();
        // Even a list of a unit or two: the first-letter test in Contains then refuses most words at once.
        if (Text.size() < 3) return;
        // Plain lists only: "<" item ">" units with bracket-free items, nothing between them.
        TItemViews items;
        qsizetype pos = 0;
        while (pos < Text.size()) {
            if (Text[pos] != u'<') return;
            qsizetype end = pos + 1;
            while (end < Text.size() && !isBracket(Text[end]))
                ++end;
            if (end >= Text.size() || Text[end] != u'>') return;
            items.push_back(Text.sliced(pos + 1, end - pos - 1));
            pos = end + 1;
        }
        auto index = std::make_unique<Index>();
        std::array<quint64, 4> starts{};
        quint32 lengths = 0;
        // Bit (c & 63) of the first letter of every item, as written and lower-cased ('>' for an empty
        // item): a match, even one spanning several units, starts with one of them.
        quint64 firstLetters = 0;
        quint64 loweredFirstLetters = 0;
        for (QStringView item : items) {
            const QChar first = item.isEmpty() ? QChar(u'>') : item.front();
            firstLetters |= itemLetterBit(first);
            loweredFirstLetters |= itemLetterBit(lowered(first));
            lengths |= lengthBit(item.size());
            if (item.size() <= 8) {
                const qsizetype n = item.size();
                const std::size_t bit = startBit(n < 4 ? smallChunk(item.data(), n) : load64(item.data()), n);
                starts[bit / 64] |= quint64(1) << (bit % 64);
            }
        }
        markRuns(items, starts, [](QChar ch) { return ch; });
        index->Items.Build(items);
        for (std::size_t k = 0; k < starts.size(); ++k)
            Starts[k] = starts[k];
        FirstLetters = firstLetters;
        LoweredFirstLetters = loweredFirstLetters;
        Slots = index->Items.Table();
        Lengths = lengths;
        SlotBits = quint8(std::countr_one(index->Items.LastSlot()));
        Built = index.release();
    });
    Ready.store(true, std::memory_order_release);
    return Built;
}

bool TTagList::containsPrepared(QStringView word, bool ignoreCase, bool stripDigits) const {
    const Index* found = index();
    if (!found) return ScanTagList(word, View(), ignoreCase, stripDigits);
    if (stripDigits) word = textmatch::withoutTrailingDigits(word);
    const qsizetype n = word.size();
    if (n > 0 && !((ignoreCase ? LoweredFirstLetters : FirstLetters) &
                   letterBit(ignoreCase ? lowered(word[0]).unicode() : word[0].unicode())))
        return false;
    return findIndexed(found, word, ignoreCase);
}

// A word equal to an item holds no bracket (no item does): a hit answers at once. A miss is the answer
// unless the word holds a bracket (then it may match a run of units, "a><b", and the scan answers).
// Here the usual question: a word of up to eight characters as written, read as one or two chunks; any
// other goes to findIndexed. Every call here is a tail call: the usual question saves no registers.
bool TTagList::containsIndexed(QStringView word, bool ignoreCase) const {
    const qsizetype n = word.size();
    if (ignoreCase || n > 8) return findIndexed(Built, word, ignoreCase);
    const QChar* w = word.data();
    // A word whose start bit no item and no run of units sets is not in the list, brackets or not.
    const std::uint64_t first = n < 4 ? smallChunk(w, n) : load64(w);
    if (!mayStart(startBit(first, n))) return false;
    const std::uint64_t last = n > 4 ? load64(w + n - 4) : 0;
    TChunkHash h(n);
    h.Add(first);
    if (n > 4) h.Add(last);
    if (tag_list_sets::TViewSet::Find(
            Slots, slotMask(), h.End(), n, [n, first, last](const tag_list_sets::TItemSlot& item) {
                if (n <= 4) return item.Chunk() == first;
                return load64(item.Text()) == first && load64(item.Text() + n - 4) == last;
            }))
        return true;
    if (!(bracketLanes(first) | bracketLanes(last))) return false;
    return ScanTagList(word, View(), false, false);
}

// Any word, as written or ignoring case.
bool TTagList::findIndexed(const Index* found, QStringView word, bool ignoreCase) const {
    const qsizetype n = word.size();
    const QChar* w = word.data();
    // Most longer words are of no item's length: then only a bracket in the word lets it match (a run of
    // units). Lower-casing keeps the length.
    if (!(Lengths & lengthBit(n))) {
        if (!holdsBracket(w, n)) return false;
        return ScanTagList(word, View(), ignoreCase, false);
    }
    TChunkHash h(n);
    if (ignoreCase && n <= 8) {
        // One or two chunks, lower-cased once and kept for the comparison, after the start bit of the
        // lower-cased items and runs. Lower-casing keeps a bracket a bracket and makes no other character
        // one: the word's own chunks tell.
        const tag_list_sets::TViewSet& lowered = found->Lowered(View());
        const std::uint64_t first = n < 4 ? smallChunk(w, n) : load64(w);
        const std::uint64_t lowFirst = loweredChunk(first);
        if (!found->MayStartLowered(startBit(lowFirst, n))) return false;
        const std::uint64_t last = n > 4 ? load64(w + n - 4) : 0;
        const std::uint64_t lowLast = loweredChunk(last);
        h.Add(lowFirst);
        if (n > 4) h.Add(lowLast);
        if (lowered.Find(h.End(), n, [n, lowFirst, lowLast](const tag_list_sets::TItemSlot& item) {
                if (n <= 4) return item.Chunk() == lowFirst;
                return load64(item.Text()) == lowFirst && load64(item.Text() + n - 4) == lowLast;
            }))
            return true;
        if (!(bracketLanes(first) | bracketLanes(last))) return false;
        return ScanTagList(word, View(), true, false);
    }
    std::uint64_t bracket = 0;
    if (!ignoreCase) {
        forEachChunk(w, n, [&](std::uint64_t c) {
            bracket |= bracketLanes(c);
            h.Add(c);
        });
        if (tag_list_sets::TViewSet::Find(
                Slots, slotMask(), h.End(), n,
                [w, n](const tag_list_sets::TItemSlot& item) { return item.SameAs(w, n); }))
            return true;
    } else {
        // Lower-casing keeps a bracket a bracket and makes no other character one: the word's own chunks
        // tell.
        forEachChunk(w, n, [&](std::uint64_t c) {
            bracket |= bracketLanes(c);
            h.Add(loweredChunk(c));
        });
        if (found->Lowered(View()).Find(h.End(), n, [w, n](const tag_list_sets::TItemSlot& item) {
                // A word of more than eight characters here: the item's text is read.
                bool same = true;
                qsizetype at = 0;
                forEachChunk(w, n, [&](std::uint64_t c) {
                    same = same && chunkAt(item.Text(), n, at++) == loweredChunk(c);
                });
                return same;
            }))
            return true;
    }
    if (!bracket) return false;
    return ScanTagList(word, View(), ignoreCase, false);
}

namespace {

struct TAddressRange {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
};

// The read-only segments of the program itself, where its literals lie. Only the program's own: a
// library could be unloaded and another mapped at its addresses.
const std::vector<TAddressRange>& programConstantData() {
    static const std::vector<TAddressRange> ranges = [] {
        std::vector<TAddressRange> found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) -> int {
                auto& list = *static_cast<std::vector<TAddressRange>*>(data);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
                    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                    list.push_back({begin, begin + segment.p_memsz});
                }
                return 1; // the first object visited is the program
            },
            &found);
        return found;
    }();
    return ranges;
}

bool inProgramConstantData(QStringView text) {
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t end = begin + std::uintptr_t(text.size()) * sizeof(QChar);
    for (const TAddressRange& range : programConstantData())
        if (begin >= range.Begin && end <= range.End) return true;
    return false;
}

// The prepared lists of the process, one per text (start and length), never freed: the texts live as
// long as the program. Bounded, so that views cut from literals at many places cannot grow it without end.
class TPreparedLists {
public:
    static constexpr std::size_t Limit = 16384;

    const TTagList* Find(QStringView text) {
        const std::lock_guard guard(Lock);
        const auto key = std::make_pair(text.data(), text.size());
        if (const auto found = Lists.find(key); found != Lists.end()) return found->second.get();
        if (Lists.size() >= Limit) return nullptr;
        return Lists.emplace(key, std::make_unique<TTagList>(text)).first->second.get();
    }

private:
    std::mutex Lock;
    std::map<std::pair<const QChar*, qsizetype>, std::unique_ptr<TTagList>> Lists;
};

// The tag lists held in QStrings for the whole run, each kept with a copy of its QString: the copy shares
// the characters, which then neither change nor go away, so the address and length name the text.
class TLastingLists {
public:
    static constexpr std::size_t Limit = 1024;

    const TTagList* Find(const QString& text) {
        const std::lock_guard guard(Lock);
        const auto key = std::make_pair(text.constData(), text.size());
        if (const auto found = Lists.find(key); found != Lists.end()) return &found->second->List;
        if (Lists.size() >= Limit) return nullptr;
        return &Lists.emplace(key, std::make_unique<TLasting>(text)).first->second->List;
    }

private:
    struct TLasting {
        explicit TLasting(const QString& text) : Text(text), List(QStringView(Text)) {}
        const QString Text;
        const TTagList List;
    };
    std::mutex Lock;
    std::map<std::pair<const QChar*, qsizetype>, std::unique_ptr<TLasting>> Lists;
};

TLastingLists& lastingLists() {
    static TLastingLists* lists = new TLastingLists; // never destroyed: threads may ask until the end
    return *lists;
}

TPreparedLists& preparedLists() {
    static TPreparedLists* lists = new TPreparedLists; // never destroyed: threads may ask until the end
    return *lists;
}

// Each thread's own table of the lists it asked for, so that a question takes no lock: a few slots probed
// from the text's address, the first of them given up when all are taken. The rules hold some two thousand
// fixed lists; the table is made when the thread first asks.
struct TRecentList {
    const QChar* Data;
    qsizetype Size;
    const TTagList* List;
};
constexpr std::size_t RecentListSlots = 8192;
constexpr std::size_t RecentListProbes = 4;
thread_local std::unique_ptr<TRecentList[]> recentLists;

} // namespace

namespace {

// The thread's table of the lists it asked for; made when it first asks.
TRecentList* recentListTable() {
    TRecentList* table = recentLists.get();
    if (!table) {
        recentLists = std::make_unique<TRecentList[]>(RecentListSlots);
        table = recentLists.get();
    }
    return table;
}

// The prepared list of the text at data (size long) through the thread's table; prepare makes (or finds)
// it on a miss, or answers null for a text that may change or go away.
template <typename Prepare>
const TTagList* recentList(const QChar* data, qsizetype size, const Prepare& prepare) {
    if (!data) return nullptr;
    const std::uint64_t hash = (reinterpret_cast<std::uintptr_t>(data) ^ std::uint64_t(size)) * 0x9e3779b97f4a7c15ULL;
    const std::size_t start = std::size_t(hash >> 51); // thirteen bits: RecentListSlots
    TRecentList* table = recentListTable();
    for (std::size_t k = 0; k < RecentListProbes; ++k) {
        TRecentList& slot = table[(start + k) & (RecentListSlots - 1)];
        if (slot.Data == data && slot.Size == size) return slot.List;
        if (!slot.Data) {
            const TTagList* list = prepare();
            if (list) slot = {data, size, list};
            return list;
        }
    }
    const TTagList* list = prepare();
    if (list) table[start] = {data, size, list};
    return list;
}

} // namespace

const TTagList* PreparedTagList(QStringView constantText) {
    return recentList(constantText.data(), constantText.size(), [&]() -> const TTagList* {
        if (!inProgramConstantData(constantText)) return nullptr;
        return preparedLists().Find(constantText);
    });
}

const TTagList* PreparedLastingTagList(const QString& text) {
    // A QString over characters it does not own (a literal, raw data) is prepared only as a literal.
    if (!text.data_ptr().isMutable()) return PreparedTagList(text);
    return recentList(text.constData(), text.size(), [&] { return lastingLists().Find(text); });
}

bool IsWordInLastingTagList(QStringView word, const QString& tagList, bool ignoreCase, bool stripDigits) {
    if (tagList.size() >= TTagList::IndexFrom)
        if (const TTagList* prepared = PreparedLastingTagList(tagList))
            return prepared->Contains(word, ignoreCase, stripDigits);
    return ScanTagList(word, tagList, ignoreCase, stripDigits);
}

} // namespace wf
