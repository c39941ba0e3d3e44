#pragma once

// German compound splitting: an unknown word read as a head word with one or two modifier words in front
// ("Haustür" as "Haus" and "Tür"). The part tests search the reference dictionary (with the affix
// analysis) and the main dictionary; their answers are kept for the run, because one unknown word may
// ask about the same candidate parts many times.

#include "dictionary/lookup/lookup_memo.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/affix_analysis.h"
#include "engine/german/words/compound_hyphens.h"

#include <QHash>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace wf {

// The answers of the part tests of one run, keyed by the text, its role (head or modifier), whether
// the token is a noun token and the sentence-start flag. The dictionaries are not changed during a
// run, so an answer holds for the whole of it.
class TCompoundPartCache {
public:
    struct Answer {
        bool Accepted = false;
        QString Found; // the found form the search record took
    };
    // The text and what else decides the answer: the role, the noun token, the sentence start and
    // whether the whole case of the text is ignored.
    struct TKey {
        QString Text;
        quint8 Switches = 0;
        friend bool operator==(const TKey&, const TKey&) = default;
        friend size_t qHash(const TKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.Text, key.Switches);
        }
    };
    bool Get(const TKey& key, Answer& answer) const;
    void Put(const TKey& key, const Answer& answer);
    static TKey Key(const QString& text, bool isHead, bool noun, bool sentenceStart,
                    bool caseIgnored = false);
    int Count() const;
    // The headword lookups of the part tests' searches, answered again for the run.
    TLookupMemo& Lookups() { return m_lookups; }
    // The suffix analyses of the part tests' searches that found nothing, for the run.
    TAffixFailures& AffixFailures() { return m_affixFailures; }
    // The keys of the run's dictionaries that end in a hyphen, read once the tries with a hyphen that were
    // searched (each call counts one) have cost about what reading the keys costs; null before that, and
    // when they cannot be read.
    const TCompoundHyphenKeys* HyphenKeys(TTransDictionary* main, TTransReferenceDictionary* reference);
    // Lets the run's lookup memo refuse, without a search, the lookups in the main and reference
    // dictionaries that their key filters show cannot find anything: once the part tests the program has
    // asked (each call counts one) have cost about what reading the dictionaries' keys costs, or at once
    // when the filters were read before for the program.
    void UseKeyFilters(TTransDictionary* main, TTransDictionary* reference);

private:
    TLookupMemo m_lookups;
    TAffixFailures m_affixFailures;
    std::unique_ptr<TCompoundHyphenKeys> m_hyphenKeys;
    std::atomic<const TCompoundHyphenKeys*> m_hyphenKeysReady = nullptr;
    std::atomic<int> m_hyphenTries = 0;
    std::atomic<bool> m_hyphenKeysTried = false; // set after m_hyphenKeysReady
    std::atomic<bool> m_keyFiltersTried = false;
    // The keys reading the filters would read, as last counted, and the main and reference dictionaries
    // counted (under m_lock); -1 before the first count.
    qint64 m_keysToRead = -1;
    std::array<const TTransDictionary*, 2> m_keysCountedFor = {};
    mutable std::recursive_mutex m_lock;
    QHash<TKey, Answer> m_answers;
};

// Two vowels among "aäeoöuüyé" (case ignored; "au" and "äu" count once, "i" not at all).
bool CompoundPartHasTwoVowels(const QString& text);

// The text from 1-based character position `from` on (empty past the end).
QString TextFromCharacter(const QString& text, int from);

} // namespace wf
