/*
 * Remembers lookup outcomes under a key made of the store, its size, the case switches and the
 * word. A caller builds the key with Key and asks Get; after a miss it searches itself and hands
 * the result to Put. When no outcome is kept, Get turns to the key filter set for that store,
 * which can prove a word absent. One mutex guards both the kept outcomes and the filters.
 */
#include "dictionary/lookup/lookup_memo.h"

#include "dictionary/lookup/lookup_key_filter.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/text/text_hash.h"

#include <cstdint>

namespace wf {

TLookupMemo::TKey TLookupMemo::Key(const void* store, int count, const TDictFindOptions& request) {
    // The flags keep the low 16 bits and the case switches sit above them: flags 0x0005 with only
    // CaseIgnored set give 0x40005.
    const quint32 switches =
        quint32(request.RequestFlags.to_ulong() & 0xFFFF) | (request.CapitalStartAllowed ? 1u << 16 : 0u) |
        (request.FirstLetterCaseIgnored ? 1u << 17 : 0u) | (request.CaseIgnored ? 1u << 18 : 0u);
    return {store, count, switches, request.Word};
}

std::size_t TLookupMemo::hashOf(const TKey& key) {
    std::uint64_t h = QuickTextHashStart(key.Word.size());
    h ^= std::uint64_t(reinterpret_cast<std::uintptr_t>(key.Store)) * 0x9e3779b97f4a7c15ULL;
    // The count fills the high 32 bits and the switches the low 32, so neither overlaps the other.
    h ^= ((std::uint64_t(quint32(key.Count)) << 32) | key.Switches) * 0xff51afd7ed558ccdULL;
    for (const QChar ch : key.Word)
        h = QuickTextHashStep(h, ch.unicode());
    return QuickTextHashEnd(h);
}

bool TLookupMemo::Get(const TKey& key, Outcome& outcome) const {
    std::lock_guard lock(m_lock);
    if (const Outcome* kept = m_outcomes.Find(hashOf(key), [&key](const TKey& held) { return held == key; })) {
        outcome = *kept;
        return true;
    }
    for (const KeyFilter& filter : m_filters) {
        if (filter.Store != key.Store || filter.Count != key.Count) continue;
        // The filter proves absence only: a word it cannot rule out is a miss, and the caller has
        // to search.
        if (!filter.Filter->CannotBeFound(key.Word)) return false;
        // A search that finds nothing leaves the word and the case switches as they came.
        outcome = Outcome();
        outcome.Word = key.Word;
        outcome.FirstLetterCaseIgnored = (key.Switches & (1u << 17)) != 0;
        outcome.CaseIgnored = (key.Switches & (1u << 18)) != 0;
        return true;
    }
    return false;
}

void TLookupMemo::SetKeyFilter(const void* store, int count, std::shared_ptr<const TLookupKeyFilter> filter) {
    std::lock_guard lock(m_lock);
    // At most one filter is held per store, whatever its size; a null filter just removes the old
    // one.
    for (auto it = m_filters.begin(); it != m_filters.end(); ++it)
        if (it->Store == store) {
            m_filters.erase(it);
            break;
        }
    if (filter) m_filters.push_back({store, count, std::move(filter)});
}

void TLookupMemo::Put(const TKey& key, const Outcome& outcome) {
    std::lock_guard lock(m_lock);
    const std::size_t hash = hashOf(key);
    if (Outcome* kept = m_outcomes.Find(hash, [&key](const TKey& held) { return held == key; }))
        *kept = outcome;
    else
        m_outcomes.Add(hash, key, outcome);
}

int TLookupMemo::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_outcomes.Size());
}

} // namespace wf
