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

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/phrase_start_memo.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/lookup/trans_dictionary.h"

#include <QString>
#include <QStringList>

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

    // ---- The merged list of the dictionary window ----
    // The dictionaries of the main kinds take part in it; the entries of a displayed dictionary that is
    // not of kind 0 stand before the main entry at their main position.

    // The entries of the displayed dictionaries.
    int TotalCount() const;
    // A dictionary of the kind is in the list and displayed.
    bool IsKindEnabled(int kind) const;
    // Shows or hides every dictionary of the kind; a dictionary other than the main one that is switched
    // on gets its main positions when they are not valid yet.
    void EnableKind(int kind, bool on);
    // Switches every dictionary to its pattern-search results (on) or back to its store; the main
    // positions of the others are recomputed. Nothing happens when the list already is in that state.
    void SetSecondary(bool on);
    // Runs the pattern search over the displayed dictionaries; the number of lines found in all.
    int CountMatches(const QString& pattern, bool wholeWords, bool caseSensitive);
    // One page of the merged list from the merged position first: at most count headwords, each with
    // "<list index>=<entry index>" in references. Hidden main entries are skipped.
    void CollectEntries(int first, int count, QStringList& headwords, QStringList& references);
    // The merged position of a main entry: the index plus the entries of the other displayed
    // dictionaries placed at or before it (strict: before it).
    int GlobalIndex(int mainIndex, bool strict);
    // The merged position of the entry of the dictionary at the list index.
    int LocalIndex(int listIndex, int entryIndex);

    std::vector<TTransDictionary*> List;

private:
    // The dictionary at the index as a main-kind dictionary, or null.
    TTransMainDictionary* mainKind(int index) const;
    // The displayed main-kind dictionaries other than the one at the index main.
    std::vector<std::pair<int, TTransMainDictionary*>> others(int main) const;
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
    // The entry at a position counted over the first-leg dictionaries, translated on through the
    // second-leg dictionary that starts from the intermediate language (or, without one, rebuilt from
    // the headword). The result is Entry, reused for every answer; a position outside every first-leg
    // dictionary leaves it as it was.
    const TTransDictionaryEntry& GetEntry(int position);

    TTransDictionaryEntry Entry;
    int CachedPosition = -1;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    std::vector<std::unique_ptr<TTransMainDictionary>> FirstLeg;
    std::vector<std::unique_ptr<TTransMainDictionary>> SecondLeg;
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

    std::unique_ptr<TTransMainDictionary> MainDictionary;
    std::unique_ptr<TTransMainDictionary> SzwDictionary;
    std::unique_ptr<TTransMainDictionary> MainDictionary2;
    std::unique_ptr<TTransMainDictionary> SpDictionary;
    std::unique_ptr<TTransMainDictionary> UserDictionary;
    std::unique_ptr<TTransMainDictionary> SnwDictionary;
    std::unique_ptr<TTransMainDictionary> CommonSnwDictionary;
    std::unique_ptr<TTransMainDictionary> SxDictionary;
    std::unique_ptr<TTransMainDictionary> SrDictionary;
    std::unique_ptr<TTransMainDictionary> SzDictionary;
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
    // Word pairs at which the phrase search found no headword beginning in any of the dictionaries.
    std::shared_ptr<TPhraseStartMemo> PhraseStarts = std::make_shared<TPhraseStartMemo>();

private:
    // With a "konw" folder beside the source-categories file: the converted text stores are written into
    // "konw" folders beside their files.
    void saveConvertedStores();
};

} // namespace wf
