#pragma once

// The parsed dictionary entries of one translation run. A main dictionary keeps only the entry it parsed
// last, and every reading owns a copy of its entry, so a word met again would be parsed again; this cache
// keeps each entry parsed once per run, by dictionary object and entry index, sharing the entry the
// dictionary keeps (which may drop it meanwhile). The sentence list owns it (nested lists share their
// owner's) and it goes with the list. Readings copy from it, sharing its subentries and meanings until they
// write (a write copies what it changes first): what the lookup changes in a reading's entry never reaches
// the cache. The user dictionary is never cached, since the user may edit it while a run goes on.
// Beside the entries it keeps the answers of the run's whole-word lookups (word_lookup_cache.h).
// Bounded in bytes as it goes (EntryBytes: the entries asked least recently go first, within a text as
// well); on request (EntryLimit) also in entries, everything it keeps starting again between texts
// (StartAgainWhenFull), when no word of the run holds an entry it handed out. A reading holds its entry's
// subentries and meanings itself, so an entry forgotten during a text stays alive while a word reads it;
// an entry given out stays in the cache until the cache has turned twice (TBoundedCacheTable), far more
// entries than one lookup parses.

#include "dictionary/entry/dictionary_entry.h"
#include "engine/words/word_lookup_cache.h"
#include "foundation/base/bounded_cache_table.h"
#include "foundation/base/flat_cache_table.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace wf {

class TTransMainDictionary;

class TParsedEntries {
public:
    TParsedEntries();
    // The parsed entry of the index in the dictionary: from the cache, or parsed now and kept. Null for
    // a null dictionary or an index outside its entries. A user dictionary (kind 4) is read directly.
    const TTransDictionaryEntry* Get(TTransMainDictionary* dictionary, int index);
    void Clear();
    // Most entries kept before the run's caches start again between texts (negative: no limit, the
    // default). The bounds in bytes below keep the caches small within a text as well; a limit in entries
    // on top of them only emptied the lookup answers long before their own bound (100,000 words of real
    // text started again every 16,384 entries with 2-3 MB of answers kept).
    int EntryLimit = -1;
    // Most bytes the parsed entries keep (EstimatedEntryBytes of each), forgotten oldest first as the run
    // goes; 0 for no bound. Chosen by measurement on 100,000 words of real text each way (the bound with
    // the lookup answers' bound, the hit rate here English/German, the heap at the end): none 64/47%,
    // 115/125 MB; 4 MB 46/23%, 63/73 MB; 6 MB 47/25%, 64/75 MB; 12 MB 50/29%, 77/91 MB; 24 MB 56/36%,
    // 102/117 MB. An entry not kept here is mostly still kept by its dictionary (TParsedEntryCache).
    static constexpr std::size_t DefaultEntryBytes = std::size_t(6) << 20;
    void SetEntryBytes(std::size_t bytes) { Entries.SetByteBound(bytes); }
    std::size_t EntryBytes() const { return Entries.Bytes(); }
    // The heap an entry holds: the object, its texts, subentries, meanings and phrases (an estimate).
    static std::size_t EstimatedEntryBytes(const TTransDictionaryEntry& entry);
    // Clear once the entries number EntryLimit or more: the lookup answers go too, since they share the
    // entries' meanings. Only while nothing points into the entries: the owning list calls it when it has
    // no sentences and shares the cache with no nested list.
    void StartAgainWhenFull();
    int Count() const { return int(Entries.Size()); }

    // The plain lookup of a key that is to find itself (the found key must be the text): the index of
    // its entry, or -1. The answers are kept for the dictionary in the state it was asked in (object,
    // lookup epoch, store with its generation and count); in another state it is asked again. Not for a
    // user dictionary (kind 4).
    // FindExactIndex: false when no answer is kept; KeepExactIndex keeps the one the dictionary gave.
    bool FindExactIndex(const TTransMainDictionary* dictionary, const QString& key, int& index) const;
    void KeepExactIndex(const TTransMainDictionary* dictionary, const QString& key, int index);
    // Most exact-lookup answers kept before they start again.
    static constexpr int ExactLimit = 4096;

    // The phrase search's lookup of a base form: the index of the entry whose headword is the text up to
    // case (-1 for none) and whether that entry is marked {NOPRIOR}. Kept like the exact lookups, in
    // their own table (the question differs).
    struct BaseFormAnswer {
        int Index = -1;
        bool NoPrior = false;
    };
    const BaseFormAnswer* FindBaseForm(const TTransMainDictionary* dictionary, const QString& key) const;
    void KeepBaseForm(const TTransMainDictionary* dictionary, const QString& key, BaseFormAnswer answer);

    // Entries parsed through this cache, and those given from it (for the benchmark and the tests).
    int Parses = 0;
    qint64 EntryHits = 0;
    // The dictionary steps of the run's lookups of words without readings.
    TWordLookupCache Lookups;

private:
    using Key = std::pair<const void*, int>;
    static std::size_t hashOf(const Key& key);
    TBoundedCacheTable<Key, std::shared_ptr<const TTransDictionaryEntry>> Entries;
    struct ExactKey {
        TWordLookupCache::DictionaryState State;
        QString Text;
        bool operator==(const ExactKey&) const = default;
    };
    static std::size_t hashOf(const ExactKey& key);
    TFlatCacheTable<ExactKey, int> ExactIndexes;
    TFlatCacheTable<ExactKey, BaseFormAnswer> BaseForms;
    // The answer table keeps for key in the dictionary's present state (null for none, and for the user
    // dictionary, which is never kept); keeping one, which takes the place of one kept before (the table
    // starts again once it holds ExactLimit answers).
    template <typename Answer>
    static const Answer* findAnswer(const TFlatCacheTable<ExactKey, Answer>& table,
                                    const TTransMainDictionary* dictionary, const QString& key);
    template <typename Answer>
    static void keepAnswer(TFlatCacheTable<ExactKey, Answer>& table, const TTransMainDictionary* dictionary,
                           const QString& key, Answer answer);
};

} // namespace wf
