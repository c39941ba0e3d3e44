#pragma once

// The German word, group and word list, and the pair factory that makes them and the German sentence.
// The German word adds the case-number digits and genders its readings carry, its own normaliser (quotes,
// "-Halter" after "und", "LehrerInnen", "geht's"), its meaning filter, the verb marks of its readings, the
// subentry choice and the pruning; the group answers the German group-kind tests; the word list hands out
// German words and groups and remembers the ones last fetched.

#include "engine/sentences/pair_factories.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <QString>

#include <memory>

namespace wf {

class TExprWordsDe;

class TExprGroupDe : public TBaseExprGroup {
public:
    using TBaseExprGroup::TBaseExprGroup;
    // Prepositional groups: kinds 5 and 6.
    bool InKindSet0() const override { return IsPrepositionalKind(); }
    // Subject groups: kinds 7 and 9.
    bool InKindSet1() const override { return IsSubjectKind(); }
    bool IsPrepositionalKind() const {
        return Kind == KindPrepositional || Kind == KindCoordinatedPrepositional;
    }
    bool IsSubjectKind() const { return Kind == KindSubject || Kind == KindSE; }
    // Word k of the group counted from its first word (the list's placeholder out of range).
    TBaseExprWord* GetWordAt(int k) const;
    qint32 NumeralSubjectValue = -1; // 4: a subject group counted by a numeral from five on
};

class TExprWordDe : public TBaseExprWord {
public:
    explicit TExprWordDe(TBaseExprWords* wordList) : TBaseExprWord(wordList) {}

    void SetWordClass(TWordClass wordClass) override;
    void Normalize() override;
    void FilterMeanings() override;
    bool FilterReadings() override;
    void FilterWordMarks() override;
    // The verb marks of the readings (run after the filter); they read the subentries' codes and labels
    // only.
    void PrepareMeanings() override { MarkVerbMeanings(); }
    int FindSubentry(int meaning, bool relaxed, int flag, int fallback) override;
    void Reset(const QString& text) override;
    void PruneMeanings() override;

    // The word's group, typed; the core's own link (the list's empty group for an ungrouped word).
    TExprGroupDe* GetGroupDe() const;

    // "geht's" and "kommts": the verb and a new word "es" after it, when the verb is in the reference or
    // main dictionary.
    bool SplitEsSuffix();
    // Of two readings from one entry of one store with one class the one of lower priority goes.
    void DeleteDuplicateMeanings();
    // User readings first, the others by falling priority (stable); user readings that do not fit the
    // text profile go behind when some reading fits it.
    void OrderMeanings();
    // Transitive, intransitive and reflexive marks of the readings from their subentries.
    void MarkVerbMeanings();
    // Steps 4 and 5 of the filter: classes and codes of uncoded readings, hidden and excluded meanings,
    // capitalised locutions; then the readings' case-number digits.
    void CleanReadings();
    // The first reading whose class admits the category (0-39); -1 when none.
    int FindMeaningOfCategory(TCategory category, bool skipUserMeanings);
    // The first reading's entry is a first name (its first meaning's notes say so).
    bool IsFirstNameEntry();

    // Case-number digits "1"-"8" of the readings, each once.
    QString CaseCodes;
    // Gender codes of the readings (1 masculine, 2 feminine, 3 neuter, 255 any).
    FeatureSet Genders;
    // The token as written before a contracted preposition was split.
    QString ContractedForm;
    // The tense and person-number of the participle or finite reading not chosen.
    int AltFormCode = 0;
    int AltPersonNumber = 0;

private:
    // Step 3 of the filter: a capitalised "links" may be the noun "Link".
    void takeLinkReading();
};

class TExprWordsDe : public TBaseExprWords {
public:
    using TBaseExprWords::TBaseExprWords;

    // Every pass reads its words here: a word in the list straight from it (a direct call where the list is
    // known to be German), anything else (the placeholder) out of line.
    TExprWordDe* GetWord(int i) final {
        if (TBaseExprWord* word = WordAt(i)) return CurrentWord = static_cast<TExprWordDe*>(word);
        return wordOutsideList(i);
    }
    void SetWord(int i, TBaseExprWord* word) override;
    TExprGroupDe* GetGroup(int g) override;
    void SetGroup(int g, TBaseExprGroup* group) override;
    std::unique_ptr<TBaseExprWord> CreateWord() override;
    std::unique_ptr<TBaseExprGroup> CreateGroup() override;

    // The word and group last fetched or set (not owned; null at first).
    TExprWordDe* CurrentWord = nullptr;
    TExprGroupDe* CurrentGroup = nullptr;

private:
    TExprWordDe* wordOutsideList(int i);
};

// The factory of the de-xx pairs: German sentences, word lists, words and groups.
class TGermanPairFactory : public TPairFactory {
public:
    explicit TGermanPairFactory(std::shared_ptr<const TTargetRules> targetRules = nullptr) {
        TargetRules = std::move(targetRules);
    }
    std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) override;
    std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) override;
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override;
    std::unique_ptr<TBaseExprGroup> CreateGroup(TBaseExprWords& list) override;
};

} // namespace wf
