#pragma once

// A subset: one complete group of dictionary objects over the stores of a dictionary set. Every user of a
// pair's dictionaries (the dictionary window, a translation run, a plug-in request) asks the set for a
// subset of its own id and so gets its own positions and caches while the data stays shared. The subset
// creates the objects of every kind with the characters that structure that kind's lines, binds them to
// the set's stores, gives them the markup characters of the pair, keeps the dictionaries the dictionary
// window shows together and those of other pairs through which a word may be translated by way of an
// intermediate language, and after every load of the set resets the caches.
//
// The objects of one subset are used by one thread at a time. Subsets are created and refreshed under the
// set's lock.

#include "dictionary/collocations_dictionary.h"
#include "dictionary/reference_dictionary.h"
#include "dictionary/sentences_dictionary.h"
#include "dictionary/small_dictionaries.h"
#include "dictionary/trans_dictionary.h"

#include <memory>
#include <vector>

namespace wf {

class TDictionariesSet;

// A list of dictionary objects that does not own them.
class TDictionaryList {
public:
    // The dictionary at index, or null outside the list.
    TTransDictionary* Items(int index) const;
    int Count() const { return static_cast<int>(List.size()); }
    void Add(TTransDictionary* dictionary) { List.push_back(dictionary); }
    void Clear() { List.clear(); }
    // The index of the first dictionary of the kind, -1 when none.
    int IndexOfKind(int kind) const;
    // Some dictionary shows pattern-search results instead of its store.
    bool AnySecondary() const;

    std::vector<TTransDictionary*> List;
};

// The dictionaries of the window's merged list (not owned).
class TDisplayedDictionaries : public TDictionaryList {};

// The dictionaries of other pairs through which this pair is translated by way of an intermediate
// language: FirstLeg from the source language to the intermediate one, SecondLeg on from there. Both
// lists own their dictionaries.
class TTranslatedDictionaries {
public:
    TTranslatedDictionaries(int sourceLanguage, int targetLanguage);

    // Frees the dictionaries of both legs; CachedPosition := -1.
    void Reset();
    // Looks the request up in each first-leg dictionary in order, as it came in each time; on the first
    // hit Index becomes the hit's index plus the entries of the dictionaries before it.
    bool Find(TDictFindOptions& request);

    int CachedPosition = -1;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    std::vector<std::unique_ptr<TTransDictionary>> FirstLeg;
    std::vector<std::unique_ptr<TTransDictionary>> SecondLeg;
};

class TDictionariesSubset {
public:
    // Creates and binds the dictionary objects, then applies the pair's markup.
    TDictionariesSubset(TDictionariesSet* set, int sourceLanguage, int targetLanguage, int id);
    ~TDictionariesSubset();
    TDictionariesSubset(const TDictionariesSubset&) = delete;
    TDictionariesSubset& operator=(const TDictionariesSubset&) = delete;

    // Asks the set to free this subset; the object is gone when this returns.
    void Release();

    void CreateDictionaries();
    void FreeDictionaries();
    // Gives every object its scrambling, languages and markup characters, then configures its store.
    void ApplyMarkup();
    // After every load of the set: with text stores, expands the category references and prepares the
    // collocation lines; then resets the cache of every object and the user-dictionary cache.
    void AfterLoad();
    void ResetUserCache();

    // Every dictionary object of the subset (not the pivot dictionaries), in creation order.
    std::vector<TTransDictionary*> Dictionaries() const;

    TDictionariesSet* Set = nullptr;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    int Id = 0;

    std::unique_ptr<TTransDictionary> MainDictionary;
    std::unique_ptr<TTransDictionary> SzwDictionary;
    std::unique_ptr<TTransDictionary> MainDictionary2;
    std::unique_ptr<TTransDictionary> SpDictionary;
    std::unique_ptr<TTransDictionary> UserDictionary;
    std::unique_ptr<TTransDictionary> SnwDictionary;
    std::unique_ptr<TTransDictionary> CommonSnwDictionary;
    std::unique_ptr<TTransDictionary> SxDictionary;
    std::unique_ptr<TTransDictionary> SrDictionary;
    std::unique_ptr<TTransDictionary> SzDictionary;
    std::unique_ptr<TTransReferenceDictionary> ReferenceDictionary;
    std::unique_ptr<TTransCollocationsDictionary> Collocations;
    std::unique_ptr<TTransCollocationsDictionary> Collocations2;
    std::unique_ptr<TTransCategoriesDictionary> SourceCategories;
    std::unique_ptr<TTransCategoriesDictionary> TargetCategories;
    std::unique_ptr<TTransCategoriesDictionary> CommonCategories;
    std::unique_ptr<TTransSentencesDictionary> SentenceArchive;
    std::unique_ptr<TTransWordsNotTranslatedDictionary> NotTranslatedWords;
    std::unique_ptr<TTransNotesDictionary> Notes;
    std::unique_ptr<TTransInfoDictionary> SourceInfo;
    std::unique_ptr<TTransInfoDictionary> TargetInfo;
    std::unique_ptr<TTransInfoDictionary> RussianInfo;
    std::unique_ptr<TTransInfoDictionary> SwmInfo;

    std::unique_ptr<TDisplayedDictionaries> Displayed;
    std::unique_ptr<TTranslatedDictionaries> Translated;

private:
    // With a "konw" folder beside the source-categories file: the converted text stores are written into
    // "konw" folders beside their files.
    void saveConvertedStores();
};

} // namespace wf
