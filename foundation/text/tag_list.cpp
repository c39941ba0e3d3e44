#include "foundation/text/tag_list.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_match.h"

#include <QString>
#include <QVarLengthArray>

#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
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

// Not in the unnamed namespace: TTagList::Index, a type of the library, holds it.
namespace tag_list_sets {

// A set of views into constant text, built once: open addressing over a power-of-two table with the quick
// text hash, taken a character at a time so that a word is hashed while it is read or lower-cased (the
// items are short words; Qt's seeded string hash costs more than the probe), and a mask of the item
// lengths up to 63 that turns most words away before any hashing. A slot keeps part of its item's hash,
// so a probe compares texts only when that part and the length match.
class TViewSet {
public:
    void Build(const std::vector<QStringView>& items) {
        std::size_t size = 16;
        while (size < items.size() * 2)
            size *= 2;
        Slots.assign(size, TSlot());
        for (QStringView item : items) {
            LengthMask |= maskOf(item.size());
            std::uint64_t h = QuickTextHashStart(item.size());
            for (QChar ch : item)
                h = QuickTextHashStep(h, ch.unicode());
            const std::size_t hash = QuickTextHashEnd(h);
            std::size_t at = hash & (size - 1);
            while (Slots[at].Data && !Slots[at].Holds(item, tagOf(hash)))
                at = (at + 1) & (size - 1);
            // An empty item may come without text of its own: it still takes a slot.
            static constexpr QChar NoText{};
            Slots[at] = {item.data() ? item.data() : &NoText, std::uint32_t(item.size()), tagOf(hash)};
        }
    }
    // Some item is n characters long (always true past 62).
    bool MayHoldLength(qsizetype n) const { return LengthMask & maskOf(n); }
    // Whether an item of n characters with this hash is one equal(item characters) accepts.
    template <typename Equal>
    bool Find(std::size_t hash, qsizetype n, const Equal& equal) const {
        const std::uint32_t tag = tagOf(hash);
        const std::size_t last = Slots.size() - 1;
        for (std::size_t at = hash & last; Slots[at].Data; at = (at + 1) & last)
            if (Slots[at].Tag == tag && Slots[at].Size == std::size_t(n) && equal(Slots[at].Data)) return true;
        return false;
    }

private:
    struct TSlot {
        const QChar* Data = nullptr; // null: a free slot
        std::uint32_t Size = 0;
        std::uint32_t Tag = 0;
        bool Holds(QStringView word, std::uint32_t tag) const {
            // An empty word may have no text at all: memcmp is never given a null pointer.
            return Tag == tag && Size == std::size_t(word.size()) &&
                   (Size == 0 || std::memcmp(Data, word.data(), Size * sizeof(QChar)) == 0);
        }
    };
    static quint64 maskOf(qsizetype length) { return length < 63 ? quint64(1) << length : quint64(1) << 63; }
    static std::uint32_t tagOf(std::size_t hash) { return std::uint32_t(std::uint64_t(hash) >> 32); }
    std::vector<TSlot> Slots;
    quint64 LengthMask = 0;
};

} // namespace tag_list_sets

struct TTagList::Index {
    // Bit (c & 63) of the first letter of every item, as written and lower-cased ('>' for an empty item):
    // a match, even one spanning several units, starts with one of them.
    quint64 FirstLetters = 0;
    quint64 LoweredFirstLetters = 0;
    tag_list_sets::TViewSet Items;
    qsizetype Longest = 0;
    // The set of the lower-cased items, made when the list is first asked with ignoreCase (most lists
    // never are): written once under LoweredOnce, read after LoweredReady.
    mutable std::once_flag LoweredOnce;
    mutable std::atomic<bool> LoweredReady{false};
    // The items lower-cased character by character, one after the other; LoweredItems views it.
    mutable QString LoweredText;
    mutable tag_list_sets::TViewSet LoweredItems;

    // LoweredItems, made on the first call from the plain list text.
    const tag_list_sets::TViewSet& Lowered(QStringView text) const {
        if (LoweredReady.load(std::memory_order_acquire)) return LoweredItems;
        std::call_once(LoweredOnce, [this, text] {
            // The text is a plain list (it has this index): "<" item ">" units one after the other.
            std::vector<qsizetype> sizes;
            LoweredText.reserve(text.size());
            for (qsizetype pos = 0; pos < text.size();) {
                const qsizetype end = text.indexOf(u'>', pos + 1);
                for (qsizetype k = pos + 1; k < end; ++k)
                    LoweredText.append(lowered(text[k]));
                sizes.push_back(end - pos - 1);
                pos = end + 1;
            }
            // Views into the finished text only: it is not appended to any more.
            std::vector<QStringView> items;
            items.reserve(sizes.size());
            qsizetype at = 0;
            for (const qsizetype size : sizes) {
                items.push_back(QStringView(LoweredText).sliced(at, size));
                at += size;
            }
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
    std::call_once(Once, [this] {
        const QStringView Text = View();
        if (Text.size() < IndexFrom) return;
        // Plain lists only: "<" item ">" units with bracket-free items, nothing between them.
        std::vector<QStringView> items;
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
        for (QStringView item : items) {
            const QChar first = item.isEmpty() ? QChar(u'>') : item.front();
            index->FirstLetters |= itemLetterBit(first);
            index->LoweredFirstLetters |= itemLetterBit(lowered(first));
            index->Longest = qMax(index->Longest, item.size());
        }
        index->Items.Build(items);
        FirstLetters = index->FirstLetters;
        LoweredFirstLetters = index->LoweredFirstLetters;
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
    const QChar* w = word.data();
    if (n > 0 && !((ignoreCase ? found->LoweredFirstLetters : found->FirstLetters) &
                   letterBit(ignoreCase ? lowered(w[0]).unicode() : w[0].unicode())))
        return false;
    // A word with a bracket can match a run of units ("a><b"): the scan answers. Without one it matches
    // a whole item or nothing, so its length must be an item's.
    if (n > found->Longest || !found->Items.MayHoldLength(n)) {
        for (qsizetype k = 0; k < n; ++k)
            if (isBracket(w[k])) return ScanTagList(word, View(), ignoreCase, false);
        return false;
    }
    // The hash and the bracket test in one reading of the word.
    std::uint64_t h = QuickTextHashStart(n);
    bool bracket = false;
    if (!ignoreCase) {
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t ch = w[k].unicode();
            bracket |= (ch | 2) == u'>'; // '<' or '>'
            h = QuickTextHashStep(h, ch);
        }
        if (bracket) return ScanTagList(word, View(), false, false);
        return found->Items.Find(QuickTextHashEnd(h), n, [w, n](const QChar* item) {
            for (qsizetype k = 0; k < n; ++k)
                if (item[k] != w[k]) return false;
            return true;
        });
    }
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t ch = lowered(w[k]).unicode();
        bracket |= (ch | 2) == u'>';
        h = QuickTextHashStep(h, ch);
    }
    if (bracket) return ScanTagList(word, View(), true, false);
    return found->Lowered(View()).Find(QuickTextHashEnd(h), n, [w, n](const QChar* item) {
        for (qsizetype k = 0; k < n; ++k)
            if (item[k] != lowered(w[k])) return false;
        return true;
    });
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
