#include "dictionary/lookup/phrase_start_memo.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"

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

TPhraseStartMemo::Signature
TPhraseStartMemo::SignatureOf(std::initializer_list<const TTransDictionary*> dictionaries) {
    Signature signature;
    signature.reserve(dictionaries.size());
    for (const TTransDictionary* dictionary : dictionaries)
        signature.push_back(PartOf(dictionary));
    return signature;
}

void TPhraseStartMemo::bind(const Signature& signature) {
    if (m_signature == signature) return;
    m_refused.clear();
    m_signature = signature;
}

bool TPhraseStartMemo::Refused(const Signature& signature, const QString& key) {
    std::lock_guard lock(m_lock);
    bind(signature);
    return m_refused.contains(key);
}

void TPhraseStartMemo::Remember(const Signature& signature, const QString& key) {
    std::lock_guard lock(m_lock);
    try {
        bind(signature);
        if (m_refused.size() >= size_t(Limit)) m_refused.clear();
        m_refused.insert(key);
    } catch (const std::bad_alloc&) {
        m_refused.clear(); // the memo is only a saving
        m_signature.clear();
    }
}

void TPhraseStartMemo::Clear() {
    std::lock_guard lock(m_lock);
    m_refused.clear();
    m_signature.clear();
}

int TPhraseStartMemo::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_refused.size());
}

} // namespace wf
