#pragma once

// A quick "not found" for lookups in a German store with a key index: a compact bit set of the key
// signatures of every entry, read once for the program while the store keeps that index.
//
// Why the answer is sure: a lookup finds an entry only when the searched text compares equal to its key
// in one of its passes (exact, first letter lowered, fully lowered, with "ß", umlauts and accents folded
// as the request asks), and then only when the key also passes the found-key check; its umlaut retry
// searches the text with "ae", "oe", "ue" as "ä", "ö", "ü". For a searched text made only of the letters
// A-Z, a-z, ä, ö, ü, Ä, Ö, Ü, every character is a letter of the German order, so the comparison's walk
// cannot end equal: two texts compare equal only when their rewritten forms are the same, and the
// rewriting (soft hyphens removed, "ß" as "ss", umlauts as their digraphs, characters lowered) leaves the
// signature alone. The signature (KeySignature) lowers every character (through any chain of case
// mappings), reads "ä", "ö", "ü" as "a", "o", "u", and leaves out "e", "s", "ß" and soft hyphens. A text
// whose signature no key has cannot be found; the bit set may only say "maybe" for a text that cannot.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <vector>

namespace wf {

class TBaseDictionaryEntries;
class TTransDictionary;
struct TKeyIndex;

class TLookupKeyFilter {
public:
    // The filter of the dictionary's store: one read before for the same store and key index, or read
    // now. Null when its lookups cannot be answered so (no key index for all its entries, entry texts that
    // are not the store's keys, search results standing in for the store, or an order other than German).
    static std::shared_ptr<const TLookupKeyFilter> ForDictionary(TTransDictionary* dictionary);
    // The number of keys ForDictionary would read now (what it costs): none when the store's filter was
    // read before or cannot be made.
    static qint64 KeysToRead(TTransDictionary* dictionary);

    // True only when a lookup of word in the store (any case switches and folding flags) cannot find an
    // entry. False for a word with any character other than A-Z, a-z, ä, ö, ü, Ä, Ö, Ü.
    bool CannotBeFound(QStringView word) const;
    // The dictionary's store, key index and size are the ones the filter was read from.
    bool IsFor(const TTransDictionary* dictionary) const;

    // The signature of a text as a number (two texts with the same signature have the same number).
    static quint64 KeySignature(QStringView text);
    static quint64 KeySignature(QLatin1StringView text);
    // Built from the given keys (the tests; ForDictionary reads the store's key index).
    explicit TLookupKeyFilter(const std::vector<QStringView>& keys);
    // The dictionary's entry texts are its store's keys (what the lookups compare with).
    static bool readsStoreKeys(const TTransDictionary& dictionary);

private:
    TLookupKeyFilter() = default;
    void reserve(qsizetype keys);
    void add(quint64 signature);
    bool mayHold(quint64 signature) const;
    quint64 bitsOf(quint64 signature, size_t& word) const;

    std::vector<quint64> m_bits;
    quint64 m_mask = 0;
    const TBaseDictionaryEntries* m_store = nullptr;
    const TKeyIndex* m_index = nullptr;
    int m_count = -1;
};

} // namespace wf
