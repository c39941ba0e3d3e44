#pragma once

// The table behind the bounded look-up caches: keys and values are kept in place, in order of
// insertion, and an open-addressed index of slots finds them. A slot holds the upper half of its key's
// hash and the entry's place, so a look-up reads one slot (mostly in a run of neighbours) and touches an
// entry only when the hash halves agree; a node-based map instead follows a bucket to a node and, on
// the way, reads the keys of the nodes it passes. The caches never take one answer out: they keep
// answers until full and then start again (Clear), so the table has no erase.
// Each entry keeps its hash, so the slots grow without reading a key. Entries stay where they are until
// Clear: they live in blocks that never move, so a pointer to a value stays valid while other keys are
// added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace wf {

template <typename Key, typename Value>
class TFlatCacheTable {
public:
    struct Entry {
        Key First;
        Value Second;
        std::size_t Hash = 0; // kept for the growth of the slots, which then reads no key
    };

    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    // Changes with every Add and Clear: a caller that made a value after a failed Find, in the course of
    // which the table may have been asked again, finds out whether the key can have come meanwhile.
    std::uint64_t Changes() const { return m_changes; }

    // The value of the key the predicate accepts among those with the hash, or null.
    template <typename Match>
    Value* Find(std::size_t hash, Match match) {
        if (m_size == 0) return nullptr;
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot slot = m_slots[at];
            if (slot.Place == 0) return nullptr;
            if (slot.Tag == tag) {
                Entry& entry = entryAt(slot.Place - 1);
                if (match(entry.First)) return &entry.Second;
            }
        }
    }
    template <typename Match>
    const Value* Find(std::size_t hash, Match match) const {
        return const_cast<TFlatCacheTable*>(this)->Find(hash, std::move(match));
    }

    // A new entry for a key the table does not hold (the caller asked Find first), its value made
    // from the arguments.
    template <typename... Args>
    Value& Add(std::size_t hash, Key key, Args&&... args) {
        return AddEntry(hash, std::move(key), std::forward<Args>(args)...).Second;
    }
    // The same, giving the entry (its key stays in place with the value).
    template <typename... Args>
    Entry& AddEntry(std::size_t hash, Key key, Args&&... args) {
        if (2 * (m_size + 1) > m_slots.size()) grow();
        const std::size_t place = m_size;
        if ((place & (BlockSize - 1)) == 0 && place / BlockSize == m_blocks.size()) {
            std::vector<Entry> block;
            block.reserve(BlockSize);
            m_blocks.push_back(std::move(block));
        }
        std::vector<Entry>& block = m_blocks[place / BlockSize];
        block.push_back(Entry{std::move(key), Value(std::forward<Args>(args)...), hash});
        ++m_size;
        ++m_changes;
        std::size_t at = hash & m_mask;
        while (m_slots[at].Place != 0)
            at = (at + 1) & m_mask;
        m_slots[at] = Slot{tagOf(hash), std::uint32_t(place + 1)};
        return block.back();
    }

    // Forgets every entry; the slots and the blocks keep their room for the next answers.
    void Clear() {
        ++m_changes;
        if (m_size == 0) return;
        for (std::vector<Entry>& block : m_blocks)
            block.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_size = 0;
    }

private:
    static constexpr std::size_t BlockSize = 256;
    struct Slot {
        std::uint32_t Tag = 0;
        std::uint32_t Place = 0; // the entry's place + 1; 0 for an empty slot
    };
    static std::uint32_t tagOf(std::size_t hash) { return std::uint32_t(std::uint64_t(hash) >> 32); }
    Entry& entryAt(std::size_t place) { return m_blocks[place / BlockSize][place & (BlockSize - 1)]; }

    // Twice the slots (at least 64), each entry in its place there.
    void grow() {
        std::vector<Slot> grown(m_slots.empty() ? 64 : 2 * m_slots.size());
        const std::size_t mask = grown.size() - 1;
        for (std::size_t place = 0; place < m_size; ++place) {
            const std::size_t hash = entryAt(place).Hash;
            std::size_t at = hash & mask;
            while (grown[at].Place != 0)
                at = (at + 1) & mask;
            grown[at] = Slot{tagOf(hash), std::uint32_t(place + 1)};
        }
        m_slots = std::move(grown);
        m_mask = mask;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::vector<std::vector<Entry>> m_blocks;
    std::size_t m_size = 0;
    std::uint64_t m_changes = 0;
};

} // namespace wf
