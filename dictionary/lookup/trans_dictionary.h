#pragma once

// The dictionary object: reads one entry store, knows its kind, languages and the characters that
// structure its lines, and answers the lookup the translation engine makes for every word.
//
// The lookup is a binary search of the normalised headwords followed, when the word is not found as
// written, by relaxed searches (first letter's case, whole case, accent and umlaut folding chosen by the
// request), a check that a relaxed hit is acceptable, and for German a retry with ae, oe, ue turned into
// umlauts. The object also runs the wildcard search of the dictionary window into its own result list,
// which can stand in for the store.
//
// Locks: the lookup takes no lock of its own (each store read takes the store's lock, except where the
// store's keys are read from its immutable key index); the pattern search
// takes the object's Lock around each transfer of a line, with the store's lock inside it. CurrentIndex and
// CachedIndex are not protected: one thread at a time uses a dictionary object.

#include "dictionary/entry/line_syntax.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/recent_lookups.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/collation/collation.h"
#include "foundation/settings/trans_options.h"

#include <QString>

#include <bitset>
#include <memory>
#include <mutex>
#include <optional>

namespace wf {

class TLookupKeyFilter;
class TLookupMemo;

// Members of TDictFindOptions::RequestFlags that choose the folding of the second series of relaxed
// searches; member 8 also allows the German umlaut retry.
inline constexpr int FindFoldHeadwordAccents = 1; // comparison option 4
inline constexpr int FindFoldAccents = 2;         // comparison option 8
inline constexpr int FindSharpS = 7;              // comparison option 16
inline constexpr int FindUmlauts = 8;             // comparison option 32

// Request and result of one lookup.
struct TDictFindOptions {
    QString Word;   // in: the word, optionally followed by "÷" and a tail; out: the headword found
    QString Suffix; // out: the part of the word from its first "÷" on (empty without one)
    int Index = 0;  // out: the entry found, or where the search ended
    bool CapitalStartAllowed = false;    // in
    bool FirstLetterCaseIgnored = false; // in, out
    bool CaseIgnored = false;            // in, out
    std::bitset<16> RequestFlags;        // in
    bool DerivedAnalysis = false;        // in, out (reference dictionary)
    bool PrefixAnalysis = false;         // in (reference dictionary)
    // Filled only by the reference dictionary's derived find.
    std::bitset<8> AppliedRuleKinds;
    QString SurfaceWord;
    QString RuleInputWord;
    QString BaseKey;
    int GenderCode = -1;
    int Degree = 0;
    FeatureSet Features;
    std::bitset<32> ResultFlags;
    QString TextBefore;
    QString TextAfter;
    QString WordsBefore;
    QString WordsAfter;
    // in: the English analysis is testing an archaic form (with the archaic-text option, member 6)
    bool ArchaicFormTest = false;
};

// Word and capitalStartAllowed set, every other input off, the results reset.
void InitFindOptions(const QString& word, bool capitalStartAllowed, TDictFindOptions& request);
// Sets the seven inputs and resets the results (Suffix, the rule texts and sets empty, GenderCode -1,
// Degree 0); Index is left as it was.
void InitFindOptionsEx(const QString& word, bool capitalStartAllowed, bool firstLetterCaseIgnored,
                       bool caseIgnored, std::bitset<16> requestFlags, bool derivedAnalysis,
                       bool prefixAnalysis, TDictFindOptions& request);
// The request of a word of the language with the user's options of the run: the first letter's case is
// ignored for German or with "TranslateCapitalized", the whole case with "TranslateUppercase", and the
// language's request members are set (Polish 3, 4; English 5 with the archaic-text option, and 6 when
// archaicFormTest too; German 10, 11, 12 with 7, 8, 9 from its writing options; French 13 with 1, 2 or 1
// from its accent options; Italian 14 with 1, 2; Spanish 1, 2). Every result is reset.
void InitFindOptionsFromSettings(int language, const QString& word, bool capitalStartAllowed,
                                 const TTransOptions& settings, bool archaicFormTest,
                                 TDictFindOptions& request);

// A text prepared for the comparisons of FindNearestUnkept (with the options they were prepared for), kept
// by a caller that asks several dictionaries about the same text.
struct TNearestPreparation {
    std::optional<TPreparedCompare> Compare;
    unsigned Options = 0;
};

// The line settings (kind, languages, separators, markup) are the fields of TLineSyntax, so the entry
// parser reads them from the dictionary itself.
class TTransDictionary : public TLineSyntax, public TParseDictionary {
public:
    // Stores the arguments; CachedIndex -1, Scrambled off, no store. Sets the source language with this
    // class's SetLanguage (a kind that overrides SetLanguage calls its own in its constructor). Creates
    // Results, a text store with the identity of kind 23 and the two languages.
    TTransDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage,
                     QChar keySeparator, QChar subentrySeparator, QChar itemSeparator, QChar phraseSeparator,
                     QChar rectionMark, const QString& keywordMarker = QString(),
                     const QString& headwordTailChars = QString(),
                     const QString& headwordBracketChars = QString(),
                     const QString& grammarOpenChars = QString(), const QString& contextBrackets = QString(),
                     const QString& skipBrackets = QString());
    // Puts the real store back when Results stands in for it; frees Results (never the store).
    ~TTransDictionary() override;
    TTransDictionary(const TTransDictionary&) = delete;
    TTransDictionary& operator=(const TTransDictionary&) = delete;

    // The normalised key of the entry (a kind may override); empty outside 0 .. Count - 1.
    virtual QString GetEntryText(int index);
    // The value part of the entry; empty outside the entries.
    QString GetLine(int index) override;
    // SourceLanguage, SourceNumber and CompareLanguage.
    virtual void SetLanguage(int languageIndex);
    void SetTargetLanguage(int languageIndex);
    const TLineSyntax& LineSyntax() const override { return *this; }

    // Attaches a store (not owned) and configures its key handling.
    void SetStore(TBaseDictionaryEntries* store);
    // Passes the product id, Scrambled, ScrambleVariant and KeySeparator, then CompareLanguage, the headword
    // tail and bracket characters (cut delimiters), HeadwordStripChars and SourceInternalSpelling to the
    // store. Results gets the same key handling, unscrambled: it holds decoded lines.
    void ConfigureStore();
    int Count() const;

    // The headword of a line: the text before the first KeySeparator (empty without one), trimmed, cut at
    // the first headword tail or bracket character, stripped, and converted from the internal spelling
    // for French, Italian, Swedish and Turkish when SourceInternalSpelling is set.
    QString NormalizeKey(const QString& line) const override;
    // The text after the first KeySeparator; the whole line without one.
    QString ValuePart(const QString& line) const;

    // The lookup. On success Word holds the headword found, Suffix the "÷" tail and Index the entry; on
    // failure Word is as it came in and Index the position where the search ended. False without a store,
    // without entries or for an empty word (Index 0).
    bool Find(TDictFindOptions& request);
    // Find with every relaxation off; index := the request's Index.
    bool FindWord(const QString& word, int& index) override;
    bool Exists(const QString& word);
    // Whether a hit f is acceptable for the searched word s (stage 1; stage 2 is the folded retry).
    bool MatchesFoundKey(const QString& s, const QString& f, int stage,
                         const TDictFindOptions& request) const;
    // Positions the dictionary window's list: true when the word is found (position on it); otherwise
    // false with position on the first headword that begins with the word (or with it trimmed of
    // non-letters at both ends), or -1.
    bool FindNearest(TDictFindOptions& request, int& position);
    // Steps forward from position to the first headword that does not sort before Word; true when it
    // matches Word (Index and Word set). Otherwise false and position stays on a headword that begins with
    // the word, or becomes -1.
    bool FindNextMatch(TDictFindOptions& request, int& position);
    // FindNearest's answers for a text the sentence splitter tries as a phrase, without keeping them among
    // the recent lookups (each run of words at a text position is asked once, and most begin no headword):
    // true when Find finds the text (Word and Index set); otherwise position is where FindNearest puts it
    // (on a headword that begins with the text, or -1). The headwords after the search's end are read from
    // the key index where the store has one. A caller asking several dictionaries about one text passes
    // the same preparation to each: the text is prepared for the comparisons once per language.
    bool FindNearestUnkept(TDictFindOptions& request, int& position, TNearestPreparation* preparation = nullptr);
    // -1 for an empty dictionary, 0 for "A", else the position FindWord gives for the letter.
    int IndexOfLetter(const QString& letter);
    // Fills Results with the lines whose headwords match the pattern: with "*" a whole-headword wildcard
    // match ("?" one character); otherwise the pattern occurs in the headword ("?" any one character),
    // with wholeWords bounded by spaces or the ends. Case is ignored unless caseSensitive. Returns the
    // number of lines in Results.
    int FindPattern(const QString& pattern, bool wholeWords, bool caseSensitive);
    // FindPattern after turning a Russian or Arabic pattern into the internal spelling.
    int FindPatternConverted(const QString& pattern, bool wholeWords, bool caseSensitive);
    // on: Results stands in for the store (a second "on" while it already does is ignored); off: the
    // real store is put back. CachedIndex := -1 either way.
    void UseSecondaryStore(bool on);
    // n >= 0: deletes the last n + 1 lines of Results (as many as there are).
    void TrimResults(int n);
    // Deletes the last n lines of Results (as many as there are; nothing for n <= 0): a pattern search
    // with more matches than the window shows keeps the first ones.
    void TrimUndo(int n);

    TBaseDictionaryEntries* Store = nullptr;
    int CurrentIndex = 0;
    int CachedIndex = -1;
    int CompareLanguage = 0;
    bool Scrambled = false;
    int ScrambleVariant = 0;
    bool Changed = false;
    TBaseDictionaryEntries* SavedStore = nullptr;
    std::unique_ptr<TDictionaryEntriesLocalList> Results;
    bool UsingResults = false;
    std::recursive_mutex Lock;
    TLookupMemo* LookupMemo = nullptr; // not owned: answers of earlier lookups, while a caller sets it
    // Answers of recent lookups (Find, FindNearest) in a store without a key index; may be null.
    std::shared_ptr<TRecentLookups> RecentLookups;
    // A number of its own, new whenever the language or the store's key handling is set: what is kept
    // from this dictionary's answers elsewhere is kept for one epoch.
    quint64 LookupEpoch = 0;

protected:
    friend class TLookupKeyFilter; // reads EntryTextIsStoreKey
    // Whether GetEntryText is the store's normalised key, so that the lookup may read the store's key
    // index instead (a kind whose entry text is something else says no).
    virtual bool EntryTextIsStoreKey() const { return true; }

private:
    bool findImpl(TDictFindOptions& request, bool umlautRetry);
    // The key of the lookup in the buffer; empty: not to be kept.
    QStringView recentLookupKey(QChar kind, const TDictFindOptions& request, TRecentLookups::KeyBuffer& buffer);
    bool findNearestImpl(TDictFindOptions& request, int& position);
    // FindNextMatch over the store's key index (the same comparisons); FindNextMatch itself without one.
    bool findNextMatchInIndex(TDictFindOptions& request, int& position, TNearestPreparation* preparation);
    int compare(const QString& a, const QString& b, unsigned options) const;
    unsigned foldOptions(const TDictFindOptions& request) const;
};

} // namespace wf
