/*
 * Keeps parsed entries by index for one signature at a time, in a table guarded by a single lock.
 * Put moves the cache to a new signature, while Get only compares and answers null on a
 * difference. Each restart swaps the current table into the retired one and empties the other, so
 * entries outlive one restart inside the cache.
 */
#include "dictionary/lookup/parsed_entry_cache.h"

#include "dictionary/entry/dictionary_entry.h"
#include "foundation/text/text_hash.h"

#include <cstdint>
#include <new>
#include <utility>

namespace wf {

std::size_t TParsedEntryCache::hashOf(int index) {
    return QuickTextHashEnd(std::uint64_t(quint32(index)) * 0x9e3779b97f4a7c15ULL);
}

void TParsedEntryCache::restart() {
    std::swap(m_retired, m_entries);
    m_entries.Clear();
}

std::shared_ptr<const TTransDictionaryEntry>
TParsedEntryCache::Get(const TPhraseStartMemo::Signature& signature, int index) {
    std::lock_guard lock(m_lock);
    if (m_signature != signature) return nullptr;
    const auto* kept = m_entries.Find(hashOf(index), [index](int held) { return held == index; });
    return kept ? *kept : nullptr;
}

void TParsedEntryCache::Put(const TPhraseStartMemo::Signature& signature, int index,
                            std::shared_ptr<const TTransDictionaryEntry> entry) {
    std::lock_guard lock(m_lock);
    try {
        if (m_signature != signature) {
            restart();
            m_signature = signature;
        }
        // The size is tested before the index is looked up, so at 2000 entries even replacing a
        // kept one starts the cache again.
        if (m_entries.Size() >= Limit) restart();
        const std::size_t hash = hashOf(index);
        if (auto* kept = m_entries.Find(hash, [index](int held) { return held == index; }))
            *kept = std::move(entry);
        else
            m_entries.Add(hash, index, std::move(entry));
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
    return int(m_entries.Size());
}

} // namespace wf
