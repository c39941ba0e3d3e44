#include "dictionary/lookup/lookup_memo.h"

#include "dictionary/lookup/lookup_key_filter.h"
#include "dictionary/lookup/trans_dictionary.h"

namespace wf {

TLookupMemo::TKey TLookupMemo::Key(const void* store, int count, const TDictFindOptions& request) {
    const quint32 switches =
        quint32(request.RequestFlags.to_ulong() & 0xFFFF) | (request.CapitalStartAllowed ? 1u << 16 : 0u) |
        (request.FirstLetterCaseIgnored ? 1u << 17 : 0u) | (request.CaseIgnored ? 1u << 18 : 0u);
    return {store, count, switches, request.Word};
}

bool TLookupMemo::Get(const TKey& key, Outcome& outcome) const {
    std::lock_guard lock(m_lock);
    const auto it = m_outcomes.constFind(key);
    if (it != m_outcomes.cend()) {
        outcome = *it;
        return true;
    }
    for (const KeyFilter& filter : m_filters) {
        if (filter.Store != key.Store || filter.Count != key.Count) continue;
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
    for (auto it = m_filters.begin(); it != m_filters.end(); ++it)
        if (it->Store == store) {
            m_filters.erase(it);
            break;
        }
    if (filter) m_filters.push_back({store, count, std::move(filter)});
}

void TLookupMemo::Put(const TKey& key, const Outcome& outcome) {
    std::lock_guard lock(m_lock);
    // A run that splits compounds asks about thousands of words: room for them from the start (the
    // buckets are small; the answers take room only as they come).
    if (m_outcomes.isEmpty()) m_outcomes.reserve(8192);
    m_outcomes.insert(key, outcome);
}

int TLookupMemo::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_outcomes.size());
}

} // namespace wf
