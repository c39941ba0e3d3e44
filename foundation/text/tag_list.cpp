#include "foundation/text/tag_list.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QString>
#include <QVarLengthArray>

#include <link.h>

#include <cstdint>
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

QChar lowered(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return LowerChar(ch);
}

} // namespace

// Not in the unnamed namespace: TTagList::Index, a type of the library, holds it.
namespace tag_list_sets {

// A set of views into constant text, built once: open addressing over a power-of-two table with a cheap
// hash of the characters (the items are short words; Qt's seeded string hash costs more than the probe),
// and a mask of the item lengths up to 63 that turns most words away before any hashing.
class TViewSet {
public:
    void Build(const std::vector<QStringView>& items) {
        std::size_t size = 16;
        while (size < items.size() * 2)
            size *= 2;
        Slots.assign(size, QStringView());
        Used.assign(size, false);
        for (QStringView item : items) {
            LengthMask |= maskOf(item.size());
            std::size_t at = hashOf(item) & (size - 1);
            while (Used[at] && Slots[at] != item)
                at = (at + 1) & (size - 1);
            Slots[at] = item;
            Used[at] = true;
        }
    }
    bool Contains(QStringView word) const {
        if (!(LengthMask & maskOf(word.size()))) return false;
        const std::size_t last = Slots.size() - 1;
        for (std::size_t at = hashOf(word) & last; Used[at]; at = (at + 1) & last)
            if (Slots[at] == word) return true;
        return false;
    }

private:
    static quint64 maskOf(qsizetype length) { return length < 63 ? quint64(1) << length : quint64(1) << 63; }
    static std::size_t hashOf(QStringView text) { return QuickTextHash(text); }
    std::vector<QStringView> Slots;
    std::vector<bool> Used;
    quint64 LengthMask = 0;
};

} // namespace tag_list_sets

struct TTagList::Index {
    tag_list_sets::TViewSet Items;
    // The items lower-cased character by character, one after the other; LoweredItems views it.
    QString LoweredText;
    tag_list_sets::TViewSet LoweredItems;
    qsizetype Longest = 0;
};

TTagList::~TTagList() {
    delete Built;
}

const TTagList::Index* TTagList::index() const {
    if (Ready.load(std::memory_order_acquire)) return Built;
    std::call_once(Once, [this] {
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
        index->LoweredText.reserve(Text.size());
        for (QStringView item : items) {
            index->Longest = qMax(index->Longest, item.size());
            for (QChar ch : item)
                index->LoweredText.append(lowered(ch));
        }
        index->Items.Build(items);
        // Views into the finished text only: it is not appended to any more.
        std::vector<QStringView> loweredItems;
        loweredItems.reserve(items.size());
        qsizetype at = 0;
        for (QStringView item : items) {
            loweredItems.push_back(QStringView(index->LoweredText).sliced(at, item.size()));
            at += item.size();
        }
        index->LoweredItems.Build(loweredItems);
        Built = index.release();
    });
    Ready.store(true, std::memory_order_release);
    return Built;
}

bool TTagList::Contains(QStringView word, bool ignoreCase, bool stripDigits) const {
    const Index* found = index();
    if (!found) return ScanTagList(word, Text, ignoreCase, stripDigits);
    if (stripDigits) word = textmatch::withoutTrailingDigits(word);
    const qsizetype n = word.size();
    if (n > found->Longest) {
        // Longer than every item: only a word spanning several units could match, and that needs brackets.
        for (QChar ch : word)
            if (isBracket(ch)) return ScanTagList(word, Text, ignoreCase, false);
        return false;
    }
    QVarLengthArray<QChar, 64> lower;
    if (ignoreCase) lower.resize(n);
    for (qsizetype k = 0; k < n; ++k) {
        const QChar ch = word[k];
        // A word with a bracket can match a run of units ("a><b"): the scan answers.
        if (isBracket(ch)) return ScanTagList(word, Text, ignoreCase, false);
        if (ignoreCase) lower[k] = lowered(ch);
    }
    if (!ignoreCase) return found->Items.Contains(word);
    return found->LoweredItems.Contains(QStringView(lower.constData(), n));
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
    static constexpr std::size_t Limit = 4096;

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

TPreparedLists& preparedLists() {
    static TPreparedLists* lists = new TPreparedLists; // never destroyed: threads may ask until the end
    return *lists;
}

// Each thread's own table of the lists it asked for, so that a question takes no lock: a few slots probed
// from the text's address, the first of them given up when all are taken.
struct TRecentList {
    const QChar* Data;
    qsizetype Size;
    const TTagList* List;
};
constexpr std::size_t RecentListSlots = 1024;
constexpr std::size_t RecentListProbes = 4;
thread_local TRecentList recentLists[RecentListSlots];

} // namespace

const TTagList* PreparedTagList(QStringView constantText) {
    const QChar* data = constantText.data();
    const qsizetype size = constantText.size();
    if (!data) return nullptr;
    const std::uint64_t hash = (reinterpret_cast<std::uintptr_t>(data) ^ std::uint64_t(size)) * 0x9e3779b97f4a7c15ULL;
    const std::size_t start = std::size_t(hash >> 54); // ten bits: RecentListSlots
    for (std::size_t k = 0; k < RecentListProbes; ++k) {
        TRecentList& slot = recentLists[(start + k) & (RecentListSlots - 1)];
        if (slot.Data == data && slot.Size == size) return slot.List;
        if (!slot.Data) {
            if (!inProgramConstantData(constantText)) return nullptr;
            slot = {data, size, preparedLists().Find(constantText)};
            return slot.List;
        }
    }
    if (!inProgramConstantData(constantText)) return nullptr;
    TRecentList& slot = recentLists[start];
    slot = {data, size, preparedLists().Find(constantText)};
    return slot.List;
}

} // namespace wf
