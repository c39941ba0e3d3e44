#include "dictionary/lookup/lookup_memo.h"

#include "dictionary/lookup/trans_dictionary.h"

namespace wf {

QString TLookupMemo::Key(const void* store, int count, const TDictFindOptions& request) {
    const auto address = quintptr(store);
    QString key;
    key.reserve(request.Word.size() + 12);
    for (int shift = 0; shift < int(sizeof(quintptr)) * 8; shift += 16)
        key += QChar(char16_t((address >> shift) & 0xFFFF));
    key += QChar(char16_t(count & 0xFFFF));
    key += QChar(char16_t((unsigned(count) >> 16) & 0xFFFF));
    key += QChar(char16_t(request.RequestFlags.to_ulong() & 0xFFFF));
    key += QChar(char16_t(u'0' + (request.CapitalStartAllowed ? 1 : 0) +
                          (request.FirstLetterCaseIgnored ? 2 : 0) + (request.CaseIgnored ? 4 : 0)));
    key += request.Word;
    return key;
}

bool TLookupMemo::Get(const QString& key, Outcome& outcome) const {
    std::lock_guard lock(m_lock);
    const auto it = m_outcomes.constFind(key);
    if (it == m_outcomes.cend()) return false;
    outcome = *it;
    return true;
}

void TLookupMemo::Put(const QString& key, const Outcome& outcome) {
    std::lock_guard lock(m_lock);
    m_outcomes.insert(key, outcome);
}

int TLookupMemo::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_outcomes.size());
}

} // namespace wf
