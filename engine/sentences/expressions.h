#pragma once

// TExpressions: the sentence list of one text (or of one bracketed passage under a word) for one language
// pair. Besides its sentences it holds what the rules share between the sentences of a text: the
// subjects of recent sentences, the names seen over the last 8000 characters and the terms the language
// rules record. It carries the run's settings snapshot, which words and sentences read instead of the
// live settings object, and the worker whose stop request every pass tests.

#include "dictionary/grammar/grammar_codes.h"
#include "engine/words/word_sentence.h"
#include "foundation/io/word_frequency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace wf {

class TBaseExprWord;
class TBaseExprWords;
class TBaseExpression;
class TBaseThread;
class TDictionariesSubset;
class TPairFactory;
class TParsedEntries;
class TCompoundPartCache;
struct TSettingsSnapshot;
struct TSeparableVerbCache;
struct TNameCategoryMemo;

// The German split-verb keys per base form read during a run (made when first needed). A list and the
// lists nested under its words hold one slot: the keys depend only on the subset's reference dictionary,
// which they share, so a verb of a bracketed passage reads none of its keys again.
struct TSeparableVerbCacheSlot {
    std::shared_ptr<TSeparableVerbCache> Cache;
};

// The answers of the German compound part tests during a run (made when first needed), held the same
// way: a nested list made before the run's first test (a text is split before its sentences are
// analysed) asks the same cache.
struct TCompoundPartCacheSlot {
    std::shared_ptr<TCompoundPartCache> Cache;
};

// The German name-category answers per text during a run (made when first needed), held the same way.
struct TNameCategoryMemoSlot {
    std::shared_ptr<TNameCategoryMemo> Memo;
};

// One subject of a recent sentence.
struct TSentenceSubject {
    QString Text;
    qint32 Gender = 0;
    qint32 Number = 0;
    qint32 TargetGender = 0;
    qint32 TargetNumber = 0;
    qint32 PersonNumber = 0;
    FeatureSet Features;
};

// The subjects of recent sentences, at most 30: a new one pushes out the oldest.
class TSentenceSubjects {
public:
    static constexpr int Capacity = 30;

    int GetCount() const { return int(Items.size()); }
    // In range the item, made current; null out of range.
    const TSentenceSubject* GetItem(int index);
    // The item last returned, or null.
    const TSentenceSubject* GetCurrent() const { return Current; }
    void Add(const TSentenceSubject& subject);

private:
    std::vector<std::unique_ptr<TSentenceSubject>> Items;
    const TSentenceSubject* Current = nullptr;
};

class TExpressions : public TNestedSentences {
public:
    // A list of the run: the pair's shared subset (id 1), or with the snapshot's per-run subset switch a
    // new subset of its own, released when the list goes. A null snapshot reads the default settings.
    TExpressions(TBaseThread* thread, int sourceLanguage, int targetLanguage,
                 std::shared_ptr<const TSettingsSnapshot> settings);
    // A list nested under a word of a sentence of parent: the parent's pair, thread, settings, factory and
    // subset, which it never releases.
    explicit TExpressions(const TExpressions& parent);
    // A list nested under a word that belongs to no list: the given subset, not released.
    TExpressions(int sourceLanguage, int targetLanguage, TDictionariesSubset* subset,
                 std::shared_ptr<const TSettingsSnapshot> settings);
    ~TExpressions() override;
    TExpressions& operator=(const TExpressions&) = delete;

    // Creates a sentence of the source language through the pair's factory, appends it and makes it
    // current; its index, or -1 when the pair has no factory.
    int AddExpression();
    // In range the sentence, made current; null out of range.
    TBaseExpression* GetItem(int index);
    int GetCount() const override { return int(Sentences.size()); }
    // The word list of sentence index (made current, as GetItem does); null out of range.
    TBaseExprWords* WordsOf(int index) override;
    bool Delete(int index);
    void Clear();
    // The sentence before the given one; null for the first and for one not in the list.
    TBaseExpression* GetPreviousOf(const TBaseExpression* sentence) const;
    // The worker asked to stop; never for a list without a worker.
    bool IsTerminated() const;
    // Appends every sentence of other (a sentence list too) to this list, re-parented, and empties other.
    void TakeSentencesOf(TNestedSentences& other) override;
    // Appends a sentence made elsewhere (a test's own sentence class), re-parented; its index.
    int AppendExpression(std::unique_ptr<TBaseExpression> sentence);

    const TSettingsSnapshot& Settings() const;

    // Cuts text into sentences appended to this list and their words (offsets are BaseOffset-based
    // document offsets). Only the text between StartMark and EndMark is split into words in working mode
    // 17; WithSource appends each sentence's source in " {{...}} "; a Limit of 0 or more stops after the
    // sentence that reaches it. The number of characters consumed.
    int SplitText(const QString& text, bool atSentenceStart, int baseOffset, const QString& startMark,
                  const QString& endMark, bool withSource, int limit);

    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    qint32 SubsetId = 1;
    TDictionariesSubset* Subset = nullptr;
    TBaseThread* Thread = nullptr;
    TBaseExpression* Current = nullptr;
    TSentenceSubjects Subjects;
    TFrequencyList Names;
    QStringList Terms;
    std::shared_ptr<const TSettingsSnapshot> SettingsSnapshot;
    // The settings of the text being translated when its own words gave it a subject the user left open
    // (SplitText): SettingsSnapshot with that subject chosen; null otherwise. A nested list shares it.
    std::shared_ptr<const TSettingsSnapshot> TextSubjectSnapshot;
    std::shared_ptr<TPairFactory> Factory;
    // The entries parsed during the run; a nested list shares its owner's.
    std::shared_ptr<TParsedEntries> ParsedEntries;
    // What the German analysis keeps for the run (compound part answers, split-verb keys, name-category
    // answers); a nested list shares its owner's slots.
    std::shared_ptr<TCompoundPartCacheSlot> CompoundParts = std::make_shared<TCompoundPartCacheSlot>();
    std::shared_ptr<TSeparableVerbCacheSlot> SeparableVerbs = std::make_shared<TSeparableVerbCacheSlot>();
    std::shared_ptr<TNameCategoryMemoSlot> NameCategories = std::make_shared<TNameCategoryMemoSlot>();
    // Whether a finished sentence writes its analysis dump (AnalysisText). A worker whose run shows no
    // dump turns it off: the text is built for every sentence and read only by the code displays.
    // A nested list takes its owner's.
    bool KeepsAnalysisText = true;

private:
    std::vector<std::unique_ptr<TBaseExpression>> Sentences;
    bool OwnsSubset = false;
};

// The German preposition-article contractions, built once and shared read-only.
// The sentences nested under word w (its bracketed or quoted passages), or null.
TExpressions* NestedSentences(const TBaseExprWord* w);

struct TTextPair {
    QString Full;
    QString Short;
};
const std::array<TTextPair, 9>& GermanContractions();

} // namespace wf
