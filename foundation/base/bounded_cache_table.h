#pragma once

// A look-up cache bounded in bytes that forgets its oldest answers as it goes, within a run as well as
// between runs. It keeps two generations of TFlatCacheTable: new answers go to the current one, and once
// that holds half the bound the older one is emptied and becomes the current one. An answer found in the
// older generation moves to the current one (Promote), so the answers asked again and again stay while
// those asked once go. The bytes of an answer are what the caller says it holds (its estimate of the
// heap the answer keeps alive); the bound is met to within the last answer kept.
//
// A value given out stays where it is until the generation holding it is emptied: at least until the
// next turn (Turns), and a value just added or promoted until the turn after it. A caller that holds a
// value across a call that may keep other answers compares Turns before and after.

#include "foundation/base/flat_cache_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace wf {

template <typename Key, typename Value>
class TBoundedCacheTable {
public:
    // The bound in bytes (0: none; then it never forgets, as a TFlatCacheTable).
    void SetByteBound(std::size_t bytes) { m_bound = bytes; }
    std::size_t ByteBound() const { return m_bound; }
    // The bytes of the answers held in both generations.
    std::size_t Bytes() const { return m_bytes[0] + m_bytes[1]; }
    std::size_t Size() const { return m_tables[0].Size() + m_tables[1].Size(); }
    bool Empty() const { return Size() == 0; }
    // How often the older generation was emptied.
    std::uint64_t Turns() const { return m_turns; }
    // Changes with every Add, Promote that moves, turn and Clear (as TFlatCacheTable::Changes).
    std::uint64_t Changes() const { return m_changes; }

    // The value of the key the predicate accepts, in either generation, where it lies; or null.
    template <typename Match>
    Value* Find(std::size_t hash, Match match) {
        if (Held* held = m_tables[m_current].Find(hash, match)) return &held->Item;
        if (Held* held = m_tables[1 - m_current].Find(hash, match); held && !held->Moved) return &held->Item;
        return nullptr;
    }
    template <typename Match>
    const Value* Find(std::size_t hash, Match match) const {
        return const_cast<TBoundedCacheTable*>(this)->Find(hash, std::move(match));
    }
    // Find, moving a value found in the older generation into the current one (the key is made again by
    // makeKey, since the older generation keeps its own until it is emptied).
    template <typename Match, typename MakeKey>
    Value* Promote(std::size_t hash, Match match, MakeKey makeKey) {
        if (Held* held = m_tables[m_current].Find(hash, match)) return &held->Item;
        Held* old = m_tables[1 - m_current].Find(hash, match);
        if (!old || old->Moved) return nullptr;
        // Out of the older generation first: adding may empty it.
        Held moved{std::move(old->Item), old->Bytes, false};
        old->Moved = true;
        m_bytes[1 - m_current] -= std::min(m_bytes[1 - m_current], moved.Bytes);
        ++m_changes;
        return &addHeld(hash, makeKey(), std::move(moved));
    }

    // A new value for a key neither generation holds (the caller asked Find first), holding bytes.
    template <typename... Args>
    Value& Add(std::size_t hash, Key key, std::size_t bytes, Args&&... args) {
        return addHeld(hash, std::move(key), Held{Value(std::forward<Args>(args)...), bytes, false});
    }
    // The bytes the value of the key (in either generation) grew by since it was kept, counted in its
    // generation (the next Add turns when that is more than half the bound).
    template <typename Match>
    void Grew(std::size_t hash, Match match, std::size_t bytes) {
        for (int at : {m_current, 1 - m_current}) {
            Held* held = m_tables[at].Find(hash, match);
            if (!held || held->Moved) continue;
            held->Bytes += bytes;
            m_bytes[at] += bytes;
            return;
        }
    }

    // Forgets everything; both generations keep their room.
    void Clear() {
        m_tables[0].Clear();
        m_tables[1].Clear();
        m_bytes[0] = m_bytes[1] = 0;
        ++m_changes;
    }

private:
    struct Held {
        Value Item;
        std::size_t Bytes = 0;
        bool Moved = false; // promoted to the current generation; this one is hollow
    };

    Value& addHeld(std::size_t hash, Key key, Held held) {
        if (m_bound > 0 && !m_tables[m_current].Empty() && m_bytes[m_current] + held.Bytes > m_bound / 2) {
            m_current = 1 - m_current;
            m_tables[m_current].Clear();
            m_bytes[m_current] = 0;
            ++m_turns;
        }
        m_bytes[m_current] += held.Bytes;
        ++m_changes;
        return m_tables[m_current].Add(hash, std::move(key), std::move(held)).Item;
    }

    TFlatCacheTable<Key, Held> m_tables[2];
    std::size_t m_bytes[2] = {0, 0};
    int m_current = 0;
    std::size_t m_bound = 0;
    std::uint64_t m_turns = 0;
    std::uint64_t m_changes = 0;
};

} // namespace wf
