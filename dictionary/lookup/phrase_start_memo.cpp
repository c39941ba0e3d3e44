/*
 * Remembers, for one state of a group of dictionaries, which keys were refused and which probes
 * were made. Bind compares the state and returns a stamp; the other questions carry that stamp and
 * do nothing once it is out of date. Any change of state goes through reset, which empties both
 * stores and raises the stamp. Running out of memory is handled the same way, so callers merely
 * lose saved answers.
 */
#include "dictionary/lookup/phrase_start_memo.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"

#include <algorithm>
#include <new>

namespace wf {

TPhraseStartMemo::Part TPhraseStartMemo::PartOf(const TTransDictionary* dictionary) {
    Part part;
    // No dictionary gives the default part, so a missing one still takes its place in a signature
    // and differs from a present one.
    if (!dictionary) return part;
    part.Dictionary = dictionary;
    part.Epoch = dictionary->LookupEpoch;
    part.Store = dictionary->Store;
    part.CompareLanguage = dictionary->CompareLanguage;
    if (dictionary->Store) {
        part.Generation = dictionary->Store->Generation;
        part.Count = dictionary->Store->Count();
    }
    return part;
}

// Needs a table that is not empty and has a power of two of slots, as the mask replaces a
// division. The probing ends because at least half of the slots stay empty. The tag and length are
// compared first, so the text is read only for a likely match.
std::size_t TPhraseStartMemo::refusedSlot(QStringView key, quint64 hash) const {
    const std::size_t mask = m_refusedSlots.size() - 1;
    const quint32 size = quint32(key.size() + 1);
    const quint32 tag = refusedTag(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const RefusedSlot& slot = m_refusedSlots[at];
        if (slot.Place == 0) return at;
        if (slot.Tag == tag && slot.Size() == size &&
            QStringView(m_refusedText.data() + slot.Start(), key.size()) == key)
            return at;
    }
}

void TPhraseStartMemo::clearRefused() {
    m_refusedText.clear();
    std::fill(m_refusedSlots.begin(), m_refusedSlots.end(), RefusedSlot{});
    m_refusedCount = 0;
}

void TPhraseStartMemo::reset() {
    clearRefused();
    m_probes.Clear();
    m_signature.clear();
    ++m_stamp;
}

void TPhraseStartMemo::bind(std::span<const Part> signature) {
    // An unchanged state keeps the stamp, so stamps handed out earlier for it remain good.
    if (std::equal(m_signature.begin(), m_signature.end(), signature.begin(), signature.end())) return;
    reset();
    m_signature.assign(signature.begin(), signature.end());
}

void TPhraseStartMemo::remember(QStringView key) {
    try {
        if (key.size() > MaxRefusedKey) return;
        if (m_refusedCount >= Limit) clearRefused();
        if (m_refusedSlots.empty()) m_refusedSlots.resize(1024);
        const quint64 hash = QuickTextHash(key);
        std::size_t at = refusedSlot(key, hash);
        if (m_refusedSlots[at].Place != 0) return;
        // Room is made before the key goes in: with 1024 slots the 512th key still fits, and the
        // 513th doubles the table to 2048.
        if (2 * (std::size_t(m_refusedCount) + 1) > m_refusedSlots.size()) {
            // Twice the slots, each key in its place there (hashed again from its text).
            std::vector<RefusedSlot> grown(2 * m_refusedSlots.size());
            const std::size_t mask = grown.size() - 1;
            for (const RefusedSlot& slot : m_refusedSlots) {
                if (slot.Place == 0) continue;
                std::size_t to =
                    QuickTextHash(QStringView(m_refusedText.data() + slot.Start(), slot.Size() - 1)) & mask;
                // The keys already kept are all different, so an empty slot is enough here and no
                // texts are compared.
                while (grown[to].Place != 0)
                    to = (to + 1) & mask;
                grown[to] = slot;
            }
            m_refusedSlots = std::move(grown);
            // The slot found before belongs to the old table and must be looked for again.
            at = refusedSlot(key, hash);
        }
        const auto start = quint32(m_refusedText.size());
        m_refusedText.insert(m_refusedText.end(), key.utf16(), key.utf16() + key.size());
        // Start and length share one number: a key of 6 characters starting at 300 gives 300 * 256
        // + 7 = 76807. The added 1 keeps even an empty key at start 0 apart from an empty slot.
        m_refusedSlots[at] = RefusedSlot{refusedTag(hash), start << 8 | quint32(key.size() + 1)};
        ++m_refusedCount;
    } catch (const std::bad_alloc&) {
        reset(); // the memo is only a saving
    }
}

quint64 TPhraseStartMemo::Bind(const Signature& signature) {
    return Bind(std::span<const Part>(signature));
}

quint64 TPhraseStartMemo::Bind(std::span<const Part> signature) {
    std::lock_guard lock(m_lock);
    try {
        bind(signature);
    } catch (const std::bad_alloc&) {
        reset();
    }
    return m_stamp;
}

bool TPhraseStartMemo::Refused(quint64 stamp, QStringView key) {
    std::lock_guard lock(m_lock);
    // The test for a count of 0 also covers the time before the first key, when there are no slots
    // and refusedSlot may not be called.
    if (stamp != m_stamp || m_refusedCount == 0) return false;
    return m_refusedSlots[refusedSlot(key, QuickTextHash(key))].Place != 0;
}

void TPhraseStartMemo::Remember(quint64 stamp, QStringView key) {
    std::lock_guard lock(m_lock);
    if (stamp == m_stamp) remember(key);
}

bool TPhraseStartMemo::ProbesOf(quint64 stamp, quint32 kind, QStringView words, Probes& probes) {
    std::lock_guard lock(m_lock);
    if (stamp != m_stamp) return false;
    const Probes* found = m_probes.Find(hashOf(words, kind), [&](const ProbeKey& key) {
        return key.Kind == kind && key.Words == words;
    });
    if (!found) return false;
    probes = *found;
    return true;
}

void TPhraseStartMemo::KeepProbes(quint64 stamp, quint32 kind, const QString& words, const Probes& probes) {
    std::lock_guard lock(m_lock);
    if (stamp != m_stamp) return;
    try {
        const std::size_t hash = hashOf(words, kind);
        const auto same = [&](const ProbeKey& key) { return key.Kind == kind && key.Words == words; };
        Probes* found = m_probes.Find(hash, same);
        if (!found) {
            // Only the probes are dropped when they are full; the refused keys and the stamp stay.
            if (m_probes.Size() >= size_t(Limit)) m_probes.Clear();
            found = &m_probes.Add(hash, ProbeKey{words, kind});
        }
        Probes& kept = *found;
        for (int i = 0; i < ProbeSlots; ++i) {
            // Merging by slot lets searches that asked different dictionaries about the same words
            // add to one record instead of wiping each other's answers.
            if (!(probes.Flags[i] & Asked)) continue;
            kept.Flags[i] = probes.Flags[i];
            kept.Index[i] = probes.Index[i];
        }
        if (!probes.Base.isNull()) kept.Base = probes.Base;
    } catch (const std::bad_alloc&) {
        reset();
    }
}

int TPhraseStartMemo::ProbeCount() const {
    std::lock_guard lock(m_lock);
    return int(m_probes.Size());
}

void TPhraseStartMemo::Clear() {
    std::lock_guard lock(m_lock);
    reset();
}

int TPhraseStartMemo::Count() const {
    std::lock_guard lock(m_lock);
    return m_refusedCount;
}

} // namespace wf
