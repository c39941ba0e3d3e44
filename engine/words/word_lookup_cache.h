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

class TWordLookupCache {
public:
    // Most bytes the answers keep (EstimatedBytes of each), forgotten oldest first; 0 for no bound.
    // Chosen by measurement on 100,000 words of real text each way (hit rate English/German): none
    // 80/78% (about 30 MB), 6 MB 62/62%, 8 MB 65/65%, 16 MB 72/72%, 32 MB 78/77%; the heap it costs is
    // in TParsedEntries::DefaultEntryBytes.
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
    struct Answer {
        std::vector<std::unique_ptr<TMeaning>> Readings;
        std::vector<Step> Steps;
        // For a word without readings before: what the language's FilterReadings and PrepareMeanings
        // made of Readings, and the word's Text they read (kept once, when HasFiltered).
        std::vector<std::unique_ptr<TMeaning>> Filtered;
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
