#pragma once

// A per-thread memory of word forms already generated. The German form routines are pure functions of
// their arguments (their tables are constant), and a translation asks for the same few forms again and
// again (articles, pronouns, the sentence's verbs for every candidate rendering). The memory is keyed by
// every argument the form reads (a caller may leave out, as 0, values its form provably does not read), so
// an answer is never stale; it belongs to the calling thread alone and needs no lock.
// When it holds `Capacity` forms it starts afresh.

#include "foundation/base/flat_cache_table.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstddef>

namespace wf {

template <typename Value, std::size_t Numbers, std::size_t Capacity = 4096>
class TFormMemo {
public:
    struct Key {
        QString First;
        QString Second;
        std::array<int, Numbers> Values{};

        bool operator==(const Key& other) const {
            return Values == other.Values && First == other.First && Second == other.Second;
        }
    };

    // The value for the key, made by make() the first time it is asked for.
    template <typename Make>
    Value get(const Key& key, Make make) {
        // The hash, computed once: the look-up and the insertion of a new form both use it.
        const std::size_t hash = hashOf(key);
        const auto same = [&](const Key& kept) { return kept == key; };
        if (const Value* found = Forms.Find(hash, same)) return *found;
        const auto changes = Forms.Changes();
        Value value = make();
        // make() may have asked for forms itself, this one among them.
        if (Forms.Changes() != changes && Forms.Find(hash, same)) return value;
        if (Forms.Size() >= Capacity) Forms.Clear();
        Forms.Add(hash, key, value);
        return value;
    }

private:
    static std::size_t hashOf(const Key& key) {
        // Most keys have no second text: its hash is left out rather than computed for nothing.
        std::size_t h = qHash(key.First) * 31u + (key.Second.isEmpty() ? 0u : qHash(key.Second));
        for (const int v : key.Values)
            h = h * 1000003u ^ std::size_t(unsigned(v));
        return h;
    }
    TFlatCacheTable<Key, Value> Forms;
};

} // namespace wf
