#include "dictionary/lookup/parsed_entry_cache.h"

#include "dictionary/entry/dictionary_entry.h"

#include <new>
#include <utility>

namespace wf {

void TParsedEntryCache::restart() {
    m_retired = std::move(m_entries);
    m_entries = {};
}

std::shared_ptr<const TTransDictionaryEntry>
TParsedEntryCache::Get(const TPhraseStartMemo::Signature& signature, int index) {
    std::lock_guard lock(m_lock);
    if (m_signature != signature) return nullptr;
    const auto it = m_entries.constFind(index);
    return it == m_entries.cend() ? nullptr : *it;
}

void TParsedEntryCache::Put(const TPhraseStartMemo::Signature& signature, int index,
                            std::shared_ptr<const TTransDictionaryEntry> entry) {
    std::lock_guard lock(m_lock);
    try {
        if (m_signature != signature) {
            restart();
            m_signature = signature;
        }
        if (m_entries.size() >= Limit) restart();
        m_entries.insert(index, std::move(entry));
    } catch (const std::bad_alloc&) {
        // The cache is only a saving: start again, keeping what was given out alive.
        restart();
        m_signature.clear();
    }
}

void TParsedEntryCache::Clear() {
    std::lock_guard lock(m_lock);
    restart();
    m_signature.clear();
}

int TParsedEntryCache::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_entries.size());
}

} // namespace wf
