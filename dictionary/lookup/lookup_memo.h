#pragma once

// Answers of headword lookups kept while a caller asks one dictionary about many related words (the
// German compound splitting asks about every beginning of an unknown word, and the affix analysis of
// each asks again about the same stems). A lookup depends only on the dictionary's store, the word and
// the request's case and folding switches, so while the store does not change an answer can be given
// again instead of searching. A dictionary uses the memo only while its LookupMemo points at one.

#include "foundation/base/flat_cache_table.h"

#include <QHash>
#include <QHashFunctions>
#include <QString>

#include <cstddef>

#include <memory>
#include <mutex>
#include <vector>

namespace wf {

struct TDictFindOptions;
class TLookupKeyFilter;

class TLookupMemo {
public:
    // What a lookup leaves behind: its result and the request members and the position it sets.
    struct Outcome {
        bool Found = false;
        QString Word;
        QString Suffix;
        int Index = 0;
        bool FirstLetterCaseIgnored = false;
        bool CaseIgnored = false;
        int CurrentIndex = 0;
    };

    // What a lookup's answer depends on: the store (its identity and size), the request's switches
    // (its flags, and the three case switches above them) and the word.
    struct TKey {
        const void* Store = nullptr;
        int Count = 0;
        quint32 Switches = 0;
        QString Word;
        friend bool operator==(const TKey&, const TKey&) = default;
        friend size_t qHash(const TKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.Store, key.Count, key.Switches, key.Word);
        }
    };

    // The key of a lookup of request in the store (its identity and size) of a dictionary.
    static TKey Key(const void* store, int count, const TDictFindOptions& request);
    bool Get(const TKey& key, Outcome& outcome) const;
    void Put(const TKey& key, const Outcome& outcome);
    int Count() const;

    // Lets Get answer "not found" for a lookup in the store (its identity and size) that the filter
    // shows cannot find anything, without a search. Such an answer leaves the request as a failed search
    // does, except that it tells no position (Index and CurrentIndex 0): for callers that read no
    // position after a failed lookup.
    void SetKeyFilter(const void* store, int count, std::shared_ptr<const TLookupKeyFilter> filter);

private:
    struct KeyFilter {
        const void* Store = nullptr;
        int Count = 0;
        std::shared_ptr<const TLookupKeyFilter> Filter;
    };
    // The quick text hash of the word, started from the store, its size and the switches.
    static std::size_t hashOf(const TKey& key);
    mutable std::mutex m_lock; // one run's sentences may be analysed on several threads
    TFlatCacheTable<TKey, Outcome> m_outcomes;
    std::vector<KeyFilter> m_filters;
};

} // namespace wf
