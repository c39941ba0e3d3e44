#pragma once

// The keys that FindKey's binary search over a store without a key index compares most often: the
// probes of its first levels. The search always starts in the middle of the store and halves the range
// the same way, so every search of a store of n entries probes the same few entries first (one on the
// first level, at most two on the second ...). Each such key is normalised once, when a search first
// reaches it, and kept with its collation traits; the search reads and normalises only the keys of the
// deeper levels.
//
// The probes and their order are those of the search without the cache, so the search gives the same
// result whether or not the comparison is a strict weak order over the store. The cache belongs to one
// store and is used under the store's lock; it forgets its keys when the store's lines or its key
// handling change (Generation, the key options and the key normalisation).

#include <QString>
#include <QStringView>

#include <vector>

namespace wf {

class TBaseDictionaryEntries;

class TProbeKeyCache {
public:
    // How many levels of the search are kept (at most 2^Levels - 1 keys).
    static constexpr int Levels = 18;

    // FindKey for a store without a key index, the caller holding the store's lock.
    static bool FindKey(TBaseDictionaryEntries& store, const QString& text, int& position);

    // The number of keys held (for tests).
    int Filled() const { return m_filled; }

private:
    struct Node {
        quint32 Start = 0;  // in m_text
        quint32 Length = 0; // of the key
        quint32 Traits = 0; // CollationTextTraits of the key
        bool Known = false;
    };

    bool matches(const TBaseDictionaryEntries& store) const;
    void reset(const TBaseDictionaryEntries& store);
    QStringView key(const Node& node) const {
        return QStringView(m_text.data() + node.Start, static_cast<qsizetype>(node.Length));
    }

    // What the keys were normalised and the tree laid out for.
    int m_count = -1;
    quint64 m_generation = 0;
    int m_productId = 0;
    bool m_scrambled = false;
    int m_variant = 0;
    QString m_separator;
    int m_compareLanguage = 0;
    QString m_cutDelimiters;
    QString m_stripChars;
    bool m_transliterate = false;
    int m_firstLanguage = 0;

    std::vector<Node> m_nodes;   // heap order: the children of node k are 2k + 1 (lower) and 2k + 2
    std::vector<char16_t> m_text; // the keys of the known nodes, one after the other
    int m_filled = 0;
};

} // namespace wf
