#pragma once

// The headwords that end in a hyphen ("Haupt-", "Riesen-"), for a quick answer to the compound
// splitting's modifier tries with a hyphen: such a try can only be found as one of these few keys, so when
// none of them can be what the search of the try finds, the try fails without a search.
//
// Why the answer is sure: a lookup accepts a key only when it equals the searched text up to case, the
// folding of accents, "ß" and umlauts, and the umlaut digraphs ("ae" for "ä"). The search of the
// reference dictionary then tries its affix rules: a suffix rule would have to cut the hyphen (no German
// rule does: the table is refused otherwise), and a prefix rule cuts a known beginning and may put a text
// in front of the rest. So whatever is searched ends in the try's text from the end of the longest prefix
// a rule can cut from it, and every key it can match has the same signature (HyphenKeySignature), which
// is the same for all those spellings of a text.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>

namespace wf {

class TBaseDictionaryEntries;
class TTransDictionary;
class TTransReferenceDictionary;
struct TKeyIndex;

// The keys of a key index whose last unit is a hyphen (TKeyIndex::LastUnit), in their order.
QStringList KeysEndingInHyphen(const TKeyIndex& index);

// A text with its case, accents, umlauts and their digraphs, "e", "s" and "ß" taken out: ASCII letters
// lower-cased, "ä", "ö", "ü" (either case) as "a", "o", "u", the letters "e", "s" and "ß" left out, any
// other character outside ASCII as the wildcard HyphenKeyWildcard (it may stand for any run of
// characters), every other character kept. Two texts that differ only by case, accents, "ß" as "ss" or
// an umlaut as its digraph have the same signature.
QString HyphenKeySignature(QStringView text);
inline constexpr QChar HyphenKeyWildcard = QChar(0xFFFF);

class TCompoundHyphenKeys {
public:
    // From the keys of the dictionaries that end in a hyphen; the longest beginning any of the prefix
    // rules cuts is taken from prefixKeys (the rules' affixes and keys), and a table whose suffix rules
    // can cut a final hyphen (suffixKeys: their affixes and keys, an empty key cutting nothing) refuses
    // nothing.
    TCompoundHyphenKeys(const QStringList& hyphenKeys, const QStringList& prefixKeys,
                        const QStringList& suffixKeys);

    // For the German main and reference dictionaries of a run: their keys ending in a hyphen (read from
    // the stores' key indexes, or from the entries of a small store) and the German affix rules of the
    // reference dictionary for its target language. Null when it cannot be made (a dictionary without
    // entries of its own at hand, a large store without a key index, or a reference dictionary with rules
    // of its own).
    static std::unique_ptr<TCompoundHyphenKeys> ForDictionaries(TTransDictionary* main,
                                                                TTransReferenceDictionary* reference);
    // The number of keys a build from these dictionaries reads (what it costs): none for a store whose
    // keys were read before (they are kept for the program's life while the store keeps them).
    static qint64 KeysToRead(TTransDictionary* main, TTransReferenceDictionary* reference);

    // True only when a text ending in a hyphen can be found as none of the keys, by a lookup or by the
    // affix analysis of the reference dictionary. False for any other text.
    bool CannotBeFound(const QString& text) const;

    // The dictionaries, their stores and sizes the keys were read from.
    bool IsFor(const TTransDictionary* main, const TTransDictionary* reference) const;

private:
    struct Tail {
        QString Text;          // the signature after its last wildcard
        bool Wildcard = false; // the signature holds a wildcard
    };
    static Tail tailOf(QStringView signature);
    // One beginning a prefix rule cuts, as written, lowered and case-folded letter by letter.
    struct Prefix {
        QString Text, Lowered, Folded;
    };

    QList<Tail> m_keys;
    // The keys by the ASCII character before the final hyphen of their tail; keys without one (a tail
    // of the hyphen alone, or one with a wildcard before it) are compared with every text.
    std::array<QList<int>, 128> m_keysByLastLetter;
    QList<int> m_otherKeys;
    QList<Prefix> m_prefixes;
    // The prefixes by their first character as written, lowered and case-folded: a text's beginning can
    // only be one of those whose first character it matches in one of these ways. Each group's prefixes
    // are longest first.
    struct PrefixGroup {
        QChar Text, Lowered, Folded;
        QList<int> Longest;
    };
    QList<PrefixGroup> m_prefixGroups;
    qsizetype m_longestPrefix = 0;
    bool m_refusesNothing = false;
    const TTransDictionary* m_main = nullptr;
    const TTransDictionary* m_reference = nullptr;
    const TBaseDictionaryEntries* m_mainStore = nullptr;
    const TBaseDictionaryEntries* m_referenceStore = nullptr;
    int m_mainCount = -1;
    int m_referenceCount = -1;
};

} // namespace wf
