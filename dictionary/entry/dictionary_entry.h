#pragma once
// A parsed dictionary entry: the headword with its bracket, tail and keyword, the subentries (one per
// grammar code) with their meanings, the phrases of the headword, the entry's features and flags. The
// parser (ParseLine) and the writer (AsLine) of the dictionary line, the queries and the filters.

#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/grammar/grammar_codes.h"
#include "foundation/base/base_list.h"
#include "foundation/base/shared_item_list.h"
#include "foundation/base/thread_blocks.h"

#include <QString>
#include <QStringView>

namespace wf {

class TParseDictionary;
struct TLineSyntax;

// The features that belong to a meaning rather than to the whole entry: SHOW, HIDE and the adjectival and
// adverbial features (1, 2, 237-240). A qualifier group with one of them qualifies its meaning.
const FeatureSet& MeaningFeatureMask();

// A phrase of the headword, from the text after the phrase separator.
class TTransDictionaryPhrase : public TSharedListItem {
public:
    QString Key;  // normalised headword of the phrase
    QString Code; // first word of its article
    QString Text; // the rendering
    QString HiddenFirstItem;
    QString HiddenItem;

    void Assign(const TTransDictionaryPhrase& other) { *this = other; }
    void Parse(QStringView text, const TParseDictionary& dictionary);
};

class TTransDictionaryPhrases : public TSharedItemList<TTransDictionaryPhrase> {
public:
    using TSharedItemList::Add;
    // Parses one phrase text and appends it; its index.
    int Add(QStringView text, const TParseDictionary& dictionary);
    // The phrase at the index, or null for an index outside the list; the non-const one is this list's own.
    const TTransDictionaryPhrase* Items(int index) const { return GetItem(index); }
    TTransDictionaryPhrase* Items(int index) { return GetItem(index); }
};

class TTransDictionarySubentry : public TSharedListItem {
public:
    TTransDictionarySubentry() = default;
    TTransDictionarySubentry(const TTransDictionarySubentry&) = delete;
    TTransDictionarySubentry& operator=(const TTransDictionarySubentry&) = delete;
    // Subentries are parsed and copied by the thousand: their blocks are kept for reuse.
    static void* operator new(std::size_t size) { return TThreadBlocks<TTransDictionarySubentry>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TThreadBlocks<TTransDictionarySubentry>::Free(block, size);
    }

    QString Code;           // grammar code of the part of speech
    QString HomographLabel; // "÷" and the number of the code group
    QString Label;          // label code such as "*r", "*t", "==%"
    QString DisplayText;    // set by the dictionary window
    bool Reflexive = false;
    bool RMarked = false;
    bool DMarked = false;
    TTransDictionaryMeanings Meanings;
    TTransUserDictionaryInfo UserInfo;

    // The category (part of speech) of the code (13 for an unknown code).
    quint8 Category(int language) const;
    void Clear();
    void Assign(const TTransDictionarySubentry& other);
    // Fills the subentry from a segment of the article with the pending default code.
    void Parse(QStringView text, const QString& defaultCode, const TParseDictionary& dictionary);
    // Folds meanings with equal full translations (for an English target and a verb also "x" and
    // "to x") into the earliest of them, which gains their subject fields and preference.
    void MergeDuplicateMeanings(const TLineSyntax& syntax);

private:
    friend class TTransDictionaryEntry;
    // Parse with the character classes of the dictionary, which the line parser looks up once for all
    // its subentries.
    void parse(QStringView text, const QString& defaultCode, const TParseDictionary& dictionary,
               const TMeaningChars& chars);
};

class TTransDictionarySubentries : public TSharedItemList<TTransDictionarySubentry> {
public:
    using TSharedItemList::Add;
    using TSharedItemList::Insert;
    // Appends a subentry, parsed from the text when the text or the default code is non-empty; its index.
    int Add(QStringView text, const QString& defaultCode, const TParseDictionary& dictionary);
    // As Add, at the index when it is 0..Count, else appended; its index.
    int Insert(int index, QStringView text, const TParseDictionary& dictionary,
               const QString& defaultCode);
    bool Move(int from, int to);
    // The subentry at the index, or null for an index outside the list; the non-const one is this list's
    // own (copied first when the list shares it with a copy).
    const TTransDictionarySubentry* Items(int index) const { return GetItem(index); }
    TTransDictionarySubentry* Items(int index) { return GetItem(index); }

protected:
    bool AssignItem(TTransDictionarySubentry& target, const TTransDictionarySubentry& source) override {
        target.Assign(source);
        return true;
    }
};

class TTransDictionaryEntry {
public:
    explicit TTransDictionaryEntry(quint8 dictionaryKind = 0) : DictionaryKind(dictionaryKind) {}
    TTransDictionaryEntry(const TTransDictionaryEntry&) = delete;
    TTransDictionaryEntry& operator=(const TTransDictionaryEntry&) = delete;

    QString Headword;
    int Index = 0; // line index in the store; set by the dictionary, not by the parser
    QString HeadwordBracket;
    QString BraceTags; // inner texts of the Polish "{T", "{R", "{V" groups
    QString AuxText;
    QString HeadwordTail;
    QString Keyword;
    TTransDictionarySubentries Subentries;
    TTransDictionarySubentries ExtraSubentries;
    bool Modified = false; // subentries were deleted after parsing
    bool Edited = false;
    TTransDictionaryPhrases Phrases;
    FeatureSet Features;
    bool NoPriorityA = false;
    bool NoPriorityB = false;
    quint8 DictionaryKind;
    bool Visible = true;

    // Empties the lists, the texts other than Headword, the flags and Features; Headword, Index,
    // DictionaryKind and Visible stay.
    void Clear();
    void Assign(const TTransDictionaryEntry& other);

    // ---- Line parser and writer ----
    // Fills the entry from a dictionary line; never fails.
    void ParseLine(const QString& line, bool parsePhrases, const TParseDictionary& dictionary);
    // The line of the entry in the user-dictionary form. Notes, rections, labels, homograph labels,
    // phrases, context texts before the first slot's word when no suffix precedes them, features and
    // flags other than Preferred are not written.
    QString AsLine(const TParseDictionary& dictionary) const;

    // Appends the meanings of the source subentry to the target subentry, replaces the target's code by a
    // non-empty new code, folds duplicates and deletes the source; false when an index is invalid or both
    // are the same.
    bool MergeSubentryInto(int target, int source, const QString& newCode, const TLineSyntax& syntax);
    void MergeByCodeLists(QStringView fromList, QStringView exclusionList, bool exclusionMode,
                          QStringView targetList, const TLineSyntax& syntax);
    void MergeByLabelLists(QStringView fromList, bool markLast, bool anyTarget, QStringView targetList,
                           const TLineSyntax& syntax);
    void ApplyLanguageMerges(const TLineSyntax& syntax);
    void MergeLabelledSubentries(const TLineSyntax& syntax);
    void PairSpellingVariants();

    // ---- Queries (-1 when nothing is found) ----
    int IndexOfCode(QStringView code) const;
    int IndexOfCodeInList(QStringView tagList) const;
    int IndexOfCategory(int language, const CategorySet& categories) const;
    bool IsOnlyWholePhrase(int language) const;

    // ---- Filters ----
    void DeleteSubentriesInList(QStringView tagList);
    void KeepHomograph(QStringView label);
    void DeleteHiddenMeanings();
    void DeleteMarkedMeanings();
    void FilterForDirection(int direction);
    void ApplyExtraMerges(const TParseDictionary& dictionary);
    // Rebuilds the meanings of every subentry from a second dictionary (or, without one, from the
    // headword).
    void TranslateThrough(const TParseDictionary& parseDictionary, TParseDictionary* secondDictionary,
                          int secondLanguage, int firstLanguage);
};

} // namespace wf
