#include "dictionary/lookup/lookup_memo.h"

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
    if (it == m_outcomes.cend()) return false;
    outcome = *it;
    return true;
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
