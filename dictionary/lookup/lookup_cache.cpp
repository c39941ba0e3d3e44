/*
 * Packs everything a lookup depends on into one string and keeps finished answers in a hash under
 * it. A caller builds the key, tries Get, and after a miss runs the lookup and passes its outcome
 * to Put. The key has to be built before the search, because the search may change the request's
 * word and case switches, which Key reads. Key itself uses no cache state and takes no lock; the
 * other methods share the hash under one mutex.
 */
#include "dictionary/lookup/lookup_cache.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"

#include <new>

namespace wf {

namespace {

void appendNumber(QString& key, quint64 value, int units) {
    // Low 16 bits go first: 0x12345 in 2 units becomes 0x2345, 0x0001.
    for (int i = 0; i < units; ++i, value >>= 16)
        key += QChar(char16_t(value & 0xFFFF));
}

// A text of any length as its length and its units, so that texts in a row cannot run into each other.
void appendText(QString& key, const QString& text) {
    appendNumber(key, quint64(text.size()), 2);
    key += text;
}

} // namespace

QString TLookupCache::Key(QChar kind, TBaseDictionaryEntries& store, const QString& settings,
                          const TDictFindOptions& request) {
    QString key;
    key.reserve(request.Word.size() + settings.size() + store.CutDelimiters.size() +
                store.StripChars.size() + store.Separator.size() + 40);
    key += kind;
    appendNumber(key, quint64(quintptr(&store)), 4);
    appendNumber(key, store.Generation, 4);
    appendNumber(key, quint64(quint32(store.Count())), 2);
    // The store's key handling: the keys the search compares depend on it.
    appendNumber(key, quint64(quint32(store.ProductId)), 2);
    appendNumber(key, quint64(quint32(store.ScrambleVariant)), 2);
    appendNumber(key, quint64(quint32(store.CompareLanguage)), 2);
    appendNumber(key, quint64(quint32(store.FirstLanguage)), 2);
    key += QChar(char16_t(u'0' + (store.Scrambled ? 1 : 0) + (store.Transliterate ? 2 : 0)));
    appendText(key, store.Separator);
    appendText(key, store.CutDelimiters);
    appendText(key, store.StripChars);
    appendText(key, settings);
    // The request's inputs.
    appendNumber(key, quint64(request.RequestFlags.to_ulong()), 1);
    key += QChar(char16_t(u'0' + (request.CapitalStartAllowed ? 1 : 0) + (request.FirstLetterCaseIgnored ? 2 : 0) +
                          (request.CaseIgnored ? 4 : 0)));
    // The word needs no length: it comes last, and every part before it has a fixed width or its
    // own length.
    key += request.Word;
    return key;
}

bool TLookupCache::Get(const QString& key, Outcome& outcome) const {
    std::lock_guard lock(m_lock);
    const auto it = m_outcomes.constFind(key);
    if (it == m_outcomes.cend()) return false;
    // Copied while the lock is held, since a Put or Clear elsewhere could invalidate the iterator.
    // A miss leaves outcome untouched.
    outcome = *it;
    return true;
}

void TLookupCache::Put(const QString& key, const Outcome& outcome) {
    std::lock_guard lock(m_lock);
    try {
        // Checked before inserting, so the count never passes Limit.
        if (m_outcomes.size() >= Limit) m_outcomes.clear();
        m_outcomes.insert(key, outcome);
    } catch (const std::bad_alloc&) {
        m_outcomes.clear(); // the answers are only a saving
    }
}

void TLookupCache::Clear() {
    std::lock_guard lock(m_lock);
    m_outcomes.clear();
}

int TLookupCache::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_outcomes.size());
}

} // namespace wf
