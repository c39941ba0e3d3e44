/*
 * Keeps runs of readings in a few slots, one for each dictionary signature, and each slot maps a
 * packed key to its run. Get, Restore and Put reach their slot through slotOf under the lock, so
 * even a question may make a slot or empty the oldest. When memory runs out, the whole memo is
 * dropped and a question counts as a miss.
 */
#include "dictionary/lookup/reading_run_memo.h"

#include <new>
#include <utility>

namespace wf {

// The index lies above three flag bits: index 5 with only caseIgnored set gives 5 * 8 + 2 = 42.
quint64 TReadingRunMemo::Key(int index, bool firstLetterRelaxed, bool caseIgnored, bool relaxed) {
    return (quint64(quint32(index)) << 3) | (firstLetterRelaxed ? 1u : 0u) | (caseIgnored ? 2u : 0u) |
           (relaxed ? 4u : 0u);
}

TReadingRunMemo::Slot& TReadingRunMemo::slotOf(const TPhraseStartMemo::Signature& signature) {
    for (Slot& slot : m_slots)
        if (slot.Signature == signature) return slot;
    if (m_slots.size() < size_t(Slots)) {
        m_slots.push_back(Slot{signature, {}});
        return m_slots.back();
    }
    // m_next stays 0 while the slots fill up, so the first one made goes first, then 1, 2, 3 and 0
    // again. A hit does not move it.
    Slot& slot = m_slots[m_next];
    m_next = (m_next + 1) % m_slots.size();
    slot.Signature = signature;
    slot.Runs.clear();
    return slot;
}

bool TReadingRunMemo::Get(const TPhraseStartMemo::Signature& signature, quint64 key, Run& run) {
    std::lock_guard lock(m_lock);
    try {
        const Slot& slot = slotOf(signature);
        const auto it = slot.Runs.constFind(key);
        if (it == slot.Runs.cend()) return false;
        run = *it;
        return true;
    } catch (const std::bad_alloc&) {
        m_slots.clear();
        m_next = 0;
        return false;
    }
}

bool TReadingRunMemo::Restore(const TPhraseStartMemo::Signature& signature, quint64 key,
                              TReferences& references, QString& word) {
    std::lock_guard lock(m_lock);
    const int before = references.Count();
    try {
        const Slot& slot = slotOf(signature);
        const auto it = slot.Runs.constFind(key);
        if (it == slot.Runs.cend()) return false;
        for (const TReference& reference : it->References) {
            TReference* item = references.GetItem(references.Add());
            if (!item) throw std::bad_alloc();
            item->Assign(reference);
        }
        // Set after the steps that can throw, so a failed restore leaves the word as it was.
        if (it->WordTaken) word = it->Word;
        return true;
    } catch (const std::bad_alloc&) {
        // Takes back just what was added here: with 5 readings before, the list returns to 5.
        while (references.Count() > before)
            references.Delete(references.Count() - 1);
        m_slots.clear();
        m_next = 0;
        return false;
    }
}

void TReadingRunMemo::Put(const TPhraseStartMemo::Signature& signature, quint64 key, Run run) {
    std::lock_guard lock(m_lock);
    try {
        Slot& slot = slotOf(signature);
        if (slot.Runs.size() >= Limit) slot.Runs.clear();
        slot.Runs.insert(key, std::move(run));
    } catch (const std::bad_alloc&) {
        m_slots.clear(); // the memo is only a saving
        m_next = 0;
    }
}

void TReadingRunMemo::Clear() {
    std::lock_guard lock(m_lock);
    m_slots.clear();
    m_next = 0;
}

int TReadingRunMemo::Count() const {
    std::lock_guard lock(m_lock);
    int count = 0;
    for (const Slot& slot : m_slots)
        count += int(slot.Runs.size());
    return count;
}

} // namespace wf
