#pragma once

// The global collection of dictionary sets, one per language pair asked for. It lives for the whole run
// of a program; a set is created empty the first time its pair is asked for. The collection is emptied
// only as a whole: the pivot dictionaries of one set's subsets read other sets' stores.
//
// Lock is held only while a set is looked up or created, never while a set's own lock is taken.

#include "dictionary/sets/dictionaries_set.h"

#include <memory>
#include <mutex>
#include <vector>

namespace wf {

struct TDictionariesSetItem {
    TDictionariesSetItem(int sourceLanguage, int targetLanguage);

    int SourceLanguage = 0;
    int TargetLanguage = 0;
    std::unique_ptr<TDictionariesSet> Set;
};

class TDictionariesSets {
public:
    TDictionariesSets() = default;
    ~TDictionariesSets();
    TDictionariesSets(const TDictionariesSets&) = delete;
    TDictionariesSets& operator=(const TDictionariesSets&) = delete;

    // The set of the two languages, created (empty) and appended on first use. Never fails.
    TDictionariesSet* SetForLanguages(int sourceLanguage, int targetLanguage);
    // The set of a language-pair number.
    TDictionariesSet* SetForPair(int pair);
    TDictionariesSubset* SubsetForLanguages(int sourceLanguage, int targetLanguage, int subsetId);
    TDictionariesSubset* SubsetForPair(int pair, int subsetId);
    int NewSubsetId(int sourceLanguage, int targetLanguage);
    // SaveUserData of every set in collection order; false when some set left a file unwritten.
    bool SaveAll(bool full, bool notesOnly);

    // The item at index, or null outside the collection.
    TDictionariesSetItem* Items(int index);
    int Count();
    // Frees every set: first every subset of every set (they may read other sets' stores), then the sets.
    void Clear();

    std::recursive_mutex Lock;

private:
    std::vector<std::unique_ptr<TDictionariesSetItem>> m_items;
};

// The collection of the running program.
TDictionariesSets& DictionariesSets();

} // namespace wf
