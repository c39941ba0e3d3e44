#pragma once

// TBaseExprWords: the word list of one sentence. It owns the words in sentence order, one punctuation
// record per word (the text glued before and after it), the groups of consecutive words ordered by their
// first word, the alternative whole-sentence translations and the segment numbering of the interactive
// modes. Rules insert, delete and move words and groups only through its operations, which keep these
// invariants:
//   - the word and punctuation lists have the same length;
//   - every word points to exactly one group, a real one or the empty group;
//   - a real group's words are exactly First..Last, and they point to it;
//   - the groups are ordered by First.
// Getters never answer null: out of range they give the placeholder word, the empty group or the empty
// punctuation record, each returned to its creation state first, so rules may probe i-1 and i+1 freely.
// An operation given a bad index does nothing and answers false.

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/possible_sentences.h"
#include "engine/words/translations.h"
#include "engine/words/word_sentence.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace wf {

class TDictionariesSubset;
struct TSettingsSnapshot;

using TGroupChangeEvent = std::function<void(TBaseExprWords* list, int groupIndex, int firstWord)>;

class TBaseExprWords {
public:
    // A list for the sentence (which may be null for a word's own parts list), its subset and languages.
    TBaseExprWords(TWordSentence* expression, TDictionariesSubset* subset, int sourceLanguage,
                   int targetLanguage, TWordFactory* factory = nullptr);
    virtual ~TBaseExprWords();
    TBaseExprWords(const TBaseExprWords&) = delete;
    TBaseExprWords& operator=(const TBaseExprWords&) = delete;

    // ---- virtual operations ----
    // Word i; the placeholder word out of range.
    virtual TBaseExprWord* GetWord(int i);
    virtual void SetWord(int i, TBaseExprWord* word);
    // Group g; the empty group for -1 or any index out of range.
    virtual TBaseExprGroup* GetGroup(int g);
    virtual void SetGroup(int g, TBaseExprGroup* group);
    // A new word or group of the list's language (through the pair factory; plain ones without it).
    virtual std::unique_ptr<TBaseExprWord> CreateWord();
    virtual std::unique_ptr<TBaseExprGroup> CreateGroup();
    // The target form of candidate n of word i, from the target language's word generator.
    virtual QString GenerateWord(int i, int candidate);
    // The blank clean-up after transfer: around words that write nothing (dropped or merged words) the
    // blanks of the punctuation records are removed so that no doubled blanks remain, and a comma a rule
    // put before a word follows the previous word directly.
    virtual void FixPunctuationSpacing();

    // ---- storage ----
    void Clear();
    int GetCount() const { return int(Words.size()); }
    int GetGroupCount() const { return int(Groups.size()); }
    int IndexOfWord(const TBaseExprWord* word) const;
    int IndexOfGroup(const TBaseExprGroup* group) const;
    // Word i or null (for the list's own operations).
    TBaseExprWord* WordAt(int i) const { return IsValidIndex(i) ? Words[size_t(i)].get() : nullptr; }
    // Word i straight from the list; outside it the list's placeholder (GetWord), without the virtual call
    // for the words of the sentence.
    TBaseExprWord* WordOrPlaceholder(int i) {
        if (TBaseExprWord* word = WordAt(i)) return word;
        return GetWord(i);
    }
    // The word class of word i, -1 outside the list.
    TWordClass WordClassAt(int i) const {
        const TBaseExprWord* word = WordAt(i);
        return word ? word->WordClass : ClassNotSet;
    }
    // The group every ungrouped word points to (not reset).
    TBaseExprGroup* GetEmptyGroup();
    // The punctuation record of word i; the empty record out of range.
    TBeforeAfter& GetBeforeAfter(int i);
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    bool IsRealGroup(const TBaseExprGroup* group) const { return group && group != EmptyGroup.get(); }
    // The settings of the run (defaults without a sentence list).
    const TSettingsSnapshot& Settings() const;
    // The invariants of the header; a description of the first one broken, empty when all hold.
    QString CheckInvariants() const;

    // ---- words ----
    // Appends a word made by the caller as it is (no normalisation, no lookup) with its punctuation
    // record, attached to the empty group; its index. For builders of test sentences and the splitter's
    // own tokens.
    int AppendWord(std::unique_ptr<TBaseExprWord> word, const QString& before, const QString& after);
    void AddWord(const QString& text, const QString& before, const QString& after, const QString& sourceToken,
                 bool sentenceStart, int startPos, int endPos, const FeatureSet& features);
    // AddWord, with the new word (and any parts its normalisation splits off) placed right after word
    // index instead of at the end.
    void AddWordAfter(int index, const QString& text, const QString& before, const QString& after,
                      const QString& sourceToken, bool sentenceStart, int startPos, int endPos,
                      const FeatureSet& features);
    bool InsertWord(int index, const QString& text, const QString& sourceToken, bool widenPrecedingGroup,
                    bool joinGroupAtIndex, bool takeFirstWordMark);
    int SplitAtSpaces(int i);
    bool MoveWord(int from, int to, bool spaceBefore, bool spaceAfter);
    bool MoveWordRange(int first, int last, int to);
    bool MoveGroupOfWord(int i, int to);
    bool DeleteWord(int i);
    bool DeleteGroup(int g);
    bool DeleteGroupOfWord(int i);
    // A group of word i alone, placed before the first group whose First is not below i; its index.
    int AddGroup(int i, int groupType);
    void MoveQuotes(int first, int last, int to);
    void EnsureSpaces(int i, bool before, bool after);
    void NotifyGroupChange(TBaseExprGroup* group);
    void CollectFeatures(int first, int last, int target, const FeatureSet& set);
    void MoveSentenceCapital();
    void GetGroupPrefixSuffix(int i, QString& before, QString& after);
    QString GetSentenceBefore() const;
    void SetSentenceBefore(const QString& text);
    QString GetSentenceAfter() const;

    // ---- alternatives and segments ----
    int CountVariants(int first, int last, bool skipNested);
    void BuildPossibleSentences(qint64 limit);
    int NumberWords(int start, bool skipFirst);
    void PreparePossibleSentences();
    void GetPossibleSentenceText(int n, int first, int last, bool skipNested, QString& text);
    void ApplyPossibleSentence(int n, int first, int last, bool skipNested);
    TBaseExprWords* FindNumberedWord(int segment, int& first, int& last);
    int GetSegmentCount() const { return SegmentCount; }
    int CountSegmentVariants(int segment);
    QString GetSegmentVariantText(int segment, int n);
    void ApplySegmentVariant(int segment, int n);
    // The segment of word i: from the nearest word at or before it with feature 63 (or word 0) to the word
    // before the next one with it (or the last word).
    void GetSegmentBounds(int i, int& first, int& last) const;

    // ---- fields ----
    TWordSentence* Expression = nullptr;
    TDictionariesSubset* Subset = nullptr;
    TWordFactory* Factory = nullptr;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    QString TextBefore;
    QString TextAfter;
    QString BeforeOverride;
    bool BeforeOverridden = false;
    TPossibleSentences PossibleSentences;
    qint32 NestedVariant = 0;
    qint32 SegmentCount = 0;
    TGroupChangeEvent OnGroupChange;
    TTranslationChangeEvent OnWordChange;
    // The segment number every word got from NumberWords, by word.
    std::vector<int> WordNumbers;

protected:
    TBaseExprWord* placeholderWord();
    // The word's nested sentence lists, or null.
    static TNestedSentences* nestedOf(TBaseExprWord* word);
    std::unique_ptr<TBaseExprWord> newWord();
    // The real groups of words lo..hi, in order, each once per run of words.
    void collectGroups(int lo, int hi, std::vector<TBaseExprGroup*>& groups) const;
    // The bounds of the touched groups after words lo..hi changed places or groups, nothing else having
    // changed: every group with a word there before or after must be among them. Groups left without words
    // are dropped, the rest kept ordered by their first word.
    void updateGroupBounds(int lo, int hi, std::vector<TBaseExprGroup*>& touched);
    void sortGroups();
    bool isDoNotTranslate(const QString& text, bool withFlags) const;

    std::vector<std::unique_ptr<TBaseExprWord>> Words;
    std::vector<std::unique_ptr<TBeforeAfter>> Punctuation;
    std::vector<std::unique_ptr<TBaseExprGroup>> Groups;
    TBeforeAfter EmptyPunctuation;
    std::unique_ptr<TBaseExprWord> PlaceholderWord;
    std::unique_ptr<TBaseExprGroup> EmptyGroup;
};

} // namespace wf
