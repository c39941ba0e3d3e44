#pragma once

// A per-thread memory of word forms already generated. The German form routines are pure functions of
// their arguments (their tables are constant), and a translation asks for the same few forms again and
// again (articles, pronouns, the sentence's verbs for every candidate rendering). The memory is keyed by
// every argument the form reads (a caller may leave out, as 0, values its form provably does not read), so
// an answer is never stale; it belongs to the calling thread alone and needs no lock.
// When it holds `Capacity` forms it starts afresh.

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace wf {

template <typename Value, std::size_t Numbers, std::size_t Capacity = 4096>
class TFormMemo {
public:
    struct Key {
        QString First;
        QString Second;
        std::array<int, Numbers> Values{};
        // The hash, computed once by get(): the look-up and the insertion of a new form both use it.
        mutable std::size_t HashCode = 0;

        bool operator==(const Key& other) const {
            return Values == other.Values && First == other.First && Second == other.Second;
        }
    };

    // The value for the key, made by make() the first time it is asked for.
    template <typename Make>
    Value get(const Key& key, Make make) {
        key.HashCode = hashOf(key);
        if (Slots.empty()) {
            // Made at their full size at once: nothing is rebuilt as the memory fills.
            Slots.assign(SlotCount, Slot{});
            Forms.reserve(Capacity);
        }
        if (const Slot* slot = find(key); slot->Form != 0) return Forms[slot->Form - 1].second;
        Value value = make();
        if (Forms.size() >= Capacity) {
            Forms.clear();
            std::fill(Slots.begin(), Slots.end(), Slot{});
        }
        // Looked for again: make() may have asked this memory for other forms (or made it start afresh).
        Slot* slot = find(key);
        if (slot->Form == 0) {
            Forms.emplace_back(key, value);
            *slot = Slot{tagOf(key.HashCode), quint16(Forms.size())};
        }
        return value;
    }

private:
    // The forms are kept in the order made; the slots, an open-addressed table at most half full, lead to
    // them. A slot (four bytes) holds the top 16 bits of its key's hash, so that a look-up compares the
    // keys of other forms (and reads the forms at all) only when those agree; a look-up for a form not kept
    // mostly ends at the first empty slot. Form is the form's place plus 1, 0 for an empty slot.
    struct Slot {
        quint16 Tag = 0;
        quint16 Form = 0;
    };
    static_assert(Capacity < 65536, "a slot holds a form's place in 16 bits");
    static constexpr std::size_t SlotCount = [] {
        std::size_t n = 1;
        while (n < 2 * Capacity)
            n *= 2;
        return n;
    }();

    static quint16 tagOf(std::size_t hash) { return quint16(quint64(hash) >> 48); }

    // The key's slot, or the empty slot where it goes.
    Slot* find(const Key& key) {
        const quint16 tag = tagOf(key.HashCode);
        for (std::size_t at = key.HashCode & (SlotCount - 1);; at = (at + 1) & (SlotCount - 1)) {
            Slot& slot = Slots[at];
            if (slot.Form == 0 || (slot.Tag == tag && Forms[slot.Form - 1].first == key)) return &slot;
        }
    }

    static std::size_t hashOf(const Key& key) {
        // Most keys have no second text: its hash is left out rather than computed for nothing.
        quint64 h = qHash(key.First) * 31u + (key.Second.isEmpty() ? 0u : qHash(key.Second));
        for (const int v : key.Values)
            h = h * 1000003u ^ quint64(unsigned(v));
        // Mixed, so that the low bits (the slot) and the high bits (the tag) each depend on every bit.
        h ^= h >> 31;
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return std::size_t(h);
    }

    std::vector<Slot> Slots;
    std::vector<std::pair<Key, Value>> Forms;
};

} // namespace wf
