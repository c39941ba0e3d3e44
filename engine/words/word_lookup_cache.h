#pragma once

// The dictionary steps of whole-word lookups during one run. Real text repeats its words, and each
// lookup of a word asks the user, kind-6, reference, main and fallback dictionaries anew; the answer of
// those steps depends only on the text (and whether it is the word's own Text, which they change), the
// relaxed and second-call switches, the languages, the sentence start and archaic-form switches of a
// relaxed search, the number of readings the word has already, the run's settings and the dictionaries'
// lines and key handling. What the steps wrote into the word is kept here: the readings they appended
// (sharing their entries until either side writes) and, in order, the found key the first reading adopted
// and the results of a derived-word analysis. Every question names the
// dictionaries (object, lookup epoch, store, its generation and count), so an edit of the user dictionary
// makes the cache start again. The run's parsed entries own it; one thread uses it at a time. Bounded in
// bytes (an estimate of what each answer holds): the answers asked least recently are forgotten first, as
// the run goes.

#include "dictionary/lookup/phrase_start_memo.h"
#include "engine/engine_codes.h"
#include "engine/words/meanings.h"
#include "foundation/base/bounded_cache_table.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wf {

// A reading as the run's lookup answers keep it (word_lookup_cache.h): every field of a TMeaning in about
// a third of its room. The feature sets are kept as the list of their members and the entry as an
// immutable copy that the readings of one answer share where their entries are alike (its subentries,
// meanings and phrases shared with the parsed entry, as a reading's own copy shares them). Immutable once
// made: readings kept alike share one.
class TKeptReading {
public:
    // The entries kept already, to share where one is alike; a new one is added.
    using SharedEntries = std::vector<std::shared_ptr<const TTransDictionaryEntry>>;
    TKeptReading(const TMeaning& reading, SharedEntries& entries);
    TKeptReading(const TKeptReading&) = delete;
    TKeptReading& operator=(const TKeptReading&) = delete;

    // Writes every field of the reading kept into the reading, as TMeaning::Assign would.
    void AssignTo(TMeaning& reading) const;
    // Every field alike, the entries by identity (the readings of one answer share alike entries).
    bool SameAs(const TKeptReading& other) const;
    const std::shared_ptr<const TTransDictionaryEntry>& Entry() const { return m_entry; }
    // The heap the reading holds itself (its entry apart, which its readings share).
    std::size_t OwnBytes() const;
    // The heap a kept entry holds beside what it shares with the parsed entry.
    static std::size_t EntryBytes();

private:
    std::shared_ptr<const TTransDictionaryEntry> m_entry;
    std::array<qint32, 16> m_numbers{};
    TCase m_targetCase = CaseNone;
    TWordClass m_wordClass;
    TCategory m_category = CatNone;
    QString m_baseForm;
    QString m_labels;
    QString m_formText;
    QString m_caseDigits;
    // The members of FormSets, Features and Features2, each as set * 256 + member.
    std::vector<quint16> m_members;
};

// Both entries hold the same texts, numbers and flags and the same subentries and phrases (shared, so
// that neither wrote to them since one was copied from the other).
bool EntriesShareEverything(const TTransDictionaryEntry& a, const TTransDictionaryEntry& b);

class TWordLookupCache {
public:
    // Most bytes the answers keep (EstimatedBytes of each), forgotten oldest first; 0 for no bound.
    // Chosen by measurement on 100,000 words of real text each way (hit rate English/German): none
    // 80/78% (about 30 MB), 6 MB 62/62%, 8 MB 65/65%, 16 MB 72/72%, 32 MB 78/77%; the heap it costs is
    // in TParsedEntries::DefaultEntryBytes. With the readings kept compact (TKeptReading) and each entry
    // copy counted whole, 8 MB hits 44/50% of the benchmark's 100,000 words (docs/performance.md). The
    // answers also start again whenever the words' settings are another object (Bind; 30 times in 2,000
    // English lines), which keeps the hit rate under 60% whatever the bound.
    static constexpr std::size_t DefaultBytes = std::size_t(8) << 20;
    TWordLookupCache() { Answers.SetByteBound(DefaultBytes); }
    void SetByteBound(std::size_t bytes) { Answers.SetByteBound(bytes); }
    std::size_t Bytes() const { return Answers.Bytes(); }

    // One write of the dictionary steps into the word besides its readings.
    struct Step {
        enum Kind : quint8 { Adopted, Derived };
        Kind What = Adopted;
        // Adopted: the found key became Text, the searched text SurfaceText, and Mark tells which case mark
        // the difference set (0 none, 1 capitalised, or all capitals after a word in capitals for a
        // one-letter key, 2 title case, 3 all capitals).
        // Derived: the results of the analysis (Text is its surface word).
        quint8 Mark = 0;
        QString Text;
        QString SurfaceText;
        QString RuleInputWord;
        QString BaseKey;
        QString WordsBefore;
        QString WordsAfter;
        int Degree = 0;
        FeatureSet Features;
        std::bitset<32> ResultFlags;
    };
    // The readings of an answer, kept compact: the readings of one answer share their alike entries, and
    // a filtered reading alike to one of the answer's readings is that reading.
    using Reading = std::shared_ptr<const TKeptReading>;
    struct Answer {
        std::vector<Reading> Readings;
        std::vector<Step> Steps;
        // For a word without readings before: what the language's FilterReadings and PrepareMeanings
        // made of Readings, and the word's Text they read (kept once, when HasFiltered).
        std::vector<Reading> Filtered;
        QString FilteredText;
        bool HasFiltered = false;
    };
    struct Key {
        QString Text;
        quint32 Bits = 0;
        bool operator==(const Key&) const = default;
    };

    // The state of one dictionary the answers depend on: the object, its lookup epoch, its store with the
    // store's generation and count, and its compare language (all zero for none).
    using DictionaryState = TPhraseStartMemo::Part;
    // The state of what the steps ask: the subset (as Dictionary), its nine dictionaries and the reference
    // dictionary's switches (as Epoch and Generation).
    using Signature = std::array<DictionaryState, 11>;
    // Binds the cache to the run's settings and the dictionaries' state; what was kept for another one is
    // forgotten first.
    void Bind(const void* settings, const Signature& signature);
    // The settings and the state it is bound to.
    const void* BoundTo() const { return BoundSettings; }
    const Signature& BoundState() const { return BoundSignature; }
    // The answer kept for the key, or null. The non-const one marks it as asked again (it stays longer).
    const Answer* Find(const Key& key) const;
    Answer* Find(const Key& key);
    // Keeps the answer for the key (forgetting the oldest answers when the bound is reached), in place
    // of one kept for it before.
    Answer& Keep(const Key& key, Answer answer);
    // Keeps the readings from the index on as the answer's readings, or its filtered ones.
    static void KeepReadings(Answer& answer, TMeanings& meanings, int from, bool filtered);
    // The answer of the key, found since, gained its filtered readings: counted in its bytes.
    void KeptFiltered(const Key& key);
    // Changes whenever answers found before may have been forgotten: an answer held across other
    // lookups is written only while this is what it was when it was found.
    std::uint64_t Turns() const { return Answers.Turns(); }
    void Clear();
    int Count() const { return int(Answers.Size()); }
    // The heap an answer holds (an estimate: its readings' own fields, not the entries they share).
    static std::size_t EstimatedBytes(const Key& key, const Answer& answer);

    // Answers given from the cache, and questions it had no answer for (for the tests and the benchmark).
    qint64 Hits = 0;
    qint64 Misses = 0;

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    const void* BoundSettings = nullptr;
    Signature BoundSignature{};
    TBoundedCacheTable<Key, Answer> Answers;
};

} // namespace wf
