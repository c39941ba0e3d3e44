#include "dictionary/lookup/phrase_start_memo.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"

#include <algorithm>
#include <new>

namespace wf {

TPhraseStartMemo::Part TPhraseStartMemo::PartOf(const TTransDictionary* dictionary) {
    Part part;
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

void TPhraseStartMemo::reset() {
    m_refused.clear();
    m_probes.clear();
    m_signature.clear();
    ++m_stamp;
}

void TPhraseStartMemo::bind(std::span<const Part> signature) {
    if (std::equal(m_signature.begin(), m_signature.end(), signature.begin(), signature.end())) return;
    reset();
    m_signature.assign(signature.begin(), signature.end());
}

void TPhraseStartMemo::remember(QStringView key) {
    try {
        if (m_refused.size() >= size_t(Limit)) m_refused.clear();
        m_refused.insert(key.toString());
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
    return stamp == m_stamp && m_refused.contains(key);
}

void TPhraseStartMemo::Remember(quint64 stamp, QStringView key) {
    std::lock_guard lock(m_lock);
    if (stamp == m_stamp) remember(key);
}

bool TPhraseStartMemo::ProbesOf(quint64 stamp, quint32 kind, const QString& words, Probes& probes) {
    std::lock_guard lock(m_lock);
    if (stamp != m_stamp) return false;
    const auto found = m_probes.find(ProbeKey{words, kind});
    if (found == m_probes.end()) return false;
    probes = found->second;
    return true;
}

void TPhraseStartMemo::KeepProbes(quint64 stamp, quint32 kind, const QString& words, const Probes& probes) {
    std::lock_guard lock(m_lock);
    if (stamp != m_stamp) return;
    try {
        ProbeKey key{words, kind};
        if (m_probes.size() >= size_t(Limit) && !m_probes.contains(key)) m_probes.clear();
        Probes& kept = m_probes[std::move(key)];
        for (int i = 0; i < ProbeSlots; ++i) {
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
    return int(m_probes.size());
}

void TPhraseStartMemo::Clear() {
    std::lock_guard lock(m_lock);
    reset();
}

int TPhraseStartMemo::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_refused.size());
}

} // namespace wf
