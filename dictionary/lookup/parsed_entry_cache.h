#pragma once

// Entries a main dictionary parsed, kept across lookups, sentences and runs: the same lines are read,
// decoded, their cross references expanded and parsed again and again. The entries hold for the lines
// and key handling they came from; every question names the dictionaries the parse reads (the
// dictionary itself, its phrase and linked dictionaries: object, lookup epoch, store, generation,
// count), and entries parsed for another state are not given. Bounded: when full it starts again. An
// entry given out stays alive at least until the cache has started again twice, so a caller may read it
// as long as it could read the dictionary's own current entry. Any number of threads may use it at once.

#include "dictionary/lookup/phrase_start_memo.h"
#include "foundation/base/cache_lock.h"
#include "foundation/base/flat_cache_table.h"

#include <cstddef>
#include <memory>
#include <mutex>

namespace wf {

class TTransDictionaryEntry;

class TParsedEntryCache {
public:
    // Most entries kept before the cache starts again.
    static constexpr int Limit = 2000;

    // The entry kept for the index with the dictionaries in this state; null when none is. The shared
    // entry stays valid for as long as the caller holds it.
    std::shared_ptr<const TTransDictionaryEntry> Get(const TPhraseStartMemo::Signature& signature, int index);
    void Put(const TPhraseStartMemo::Signature& signature, int index,
             std::shared_ptr<const TTransDictionaryEntry> entry);
    void Clear();
    int Count() const;

private:
    // Under m_lock: starts again, keeping the entries given out so far alive until the next start.
    void restart();

    mutable TCacheLock m_lock; // taken per lookup: the cheap lock of the lookup caches
    TPhraseStartMemo::Signature m_signature;
    using Entries = TFlatCacheTable<int, std::shared_ptr<const TTransDictionaryEntry>>;
    static std::size_t hashOf(int index);
    Entries m_entries;
    // The entries of the start before (a start swaps the tables and empties the new one, which keeps
    // its room).
    Entries m_retired;
};

} // namespace wf
