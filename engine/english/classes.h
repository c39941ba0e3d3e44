#pragma once

// The English word, group and word list, and the pair factory that makes them. The English word adds
// its own marks, the English normaliser (quotes, contractions, hyphens, compound prefixes, names with
// apostrophes) and the English meaning filter; the group answers the English group-kind tests.

#include "engine/pair_factory.h"
#include "engine/sentences/plain_classes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <QString>

#include <memory>
#include <vector>

namespace wf {

class TExprWordEn final : public TBaseExprWord {
public:
    explicit TExprWordEn(TBaseExprWords* wordList) : TBaseExprWord(wordList) {}

    void Normalize() override;
    void FilterMeanings() override;
    bool FilterReadings() override;
    void FilterWordMarks() override;
    void PrepareMeanings() override;
    void Reset(const QString& text) override;
    void AddFeature(TFeature bit) override;
    // The subentry of reading i for the word's categories and verb features (auxiliaries take "88").
    int FindSubentry(int meaning, bool relaxed, int flag, int fallback) override;
    // " aux" for an auxiliary of a verb chain, " inv" for an inverted verb.
    QString StateMarks() const override;

    // A found contraction of code "V" or "E" becomes the words of its translation, or is split at "n't" or
    // its apostrophe when it has several meanings.
    void ExpandContraction();
    // Splits at the first apostrophe: "O'X" names, a final apostrophe, "X's" and the like.
    void SplitAtApostrophe();
    // "x-year-old", "al-X" names, then the shared hyphen split.
    void SplitHyphenated();
    // "fireman", "schoolbag": a known noun after "school", "fire", "gun" or "front" is split off; both
    // parts keep their noun readings. True when it split.
    bool SplitCompoundPrefix();
    // Per-reading grammar marks (plural nouns, pronoun subentries); they read the reading's class and
    // subentry codes only.
    void PrepareMeaning(int reading);
    // A sentence-start capital on a word whose lower-case form is a closed-class entry: the word is
    // looked up in lower case, as if no capitalised entry existed. True when it was found so.
    bool LookUpSentenceCapitalInLowerCase();

    // ---- queries of the rule passes ----
    // The category of the first subentry of the first reading not from the user dictionary; CatNone when
    // none.
    TCategory GetPrimaryCategory();
    TCategory GetEntryCategory() { return GetPrimaryCategory(); }
    // GetPrimaryCategory is in the set (categories above 39 never).
    bool PrimaryCategoryInSet(const TCategorySet& set);
    // The word carries a provisional class c.
    bool HasProvisionalClass(TWordClass wordClass) const {
        return ProvisionalMark != 0 && AltWordClass == wordClass;
    }
    // A cardinal number: feature 26 without 35, or class 80 with the numeral code "55" or "455".
    bool IsCardinalLike() const;
    bool IsNumeral() const { return IsCardinalLike(); }
    // Some subentry of some reading has the code "71".
    bool HasCode71Subentry();
    bool HasSubentryCode71() { return HasCode71Subentry(); }

    // The first verb reading not from the user dictionary has a transitive subentry ("6", "67") before
    // any intransitive one.
    bool PrefersValency6();
    bool HasTransitiveEntry() { return PrefersValency6(); }
    // In every main-dictionary reading the first subentry of the category goes to the front; whether
    // any reading had one.
    bool PromoteSubentryOfCategory(TCategory category);
    // The reading of the first category the word's class admits, from the first reading that decides.
    void ChooseCategoryReading();
    void ResolveMixedClass() { ChooseCategoryReading(); }
    // Number, features, form code, person-number and form sets from reading 0 (and later readings).
    void ApplyReadingGrammar();
    // The valency features 64-66 and the conjugation form from the verb subentries of the readings.
    void ComputeConjugationForm();
    void SetValencyFeatures() { ComputeConjugationForm(); }
    // Appends the Polish reflexive "się" to a rendering that does not end with it.
    void AppendReflexive(QStringList& lines) const;
    void BuildTranslations() override;

    quint8 ProvisionalMark = 0;
    quint8 VerbCapableMark = 0;
    TWordClass GroupingClass = ClassNoOutput;
    quint8 AuxiliaryMark = 0;
    quint8 InvertedMark = 0;
    quint8 InvertedNotMark = 0;
    qint32 ReferredNoun = -1; // the noun a pronoun such as "one" stands for

private:
    // Puts a new word after this one's parts; the after-text of the new word is given.
    void addWordAfterThis(int anchor, const QString& text, const QString& before, const QString& after,
                          int startPos, int endPos);
    // The entry of the dictionary under exactly this key (a plain search), or null.
    const TTransDictionaryEntry* exactEntry(TTransMainDictionary* dictionary, const QString& key) const;
};

class TExprGroupEn : public TBaseExprGroup {
public:
    using TBaseExprGroup::TBaseExprGroup;
    // Prepositional groups: kinds 5, 6, 11; 12 and 21 after "of"; 13 and 22 coordinated with such a group.
    bool InKindSet0() const override;
    // Subject groups: kinds 7, 10, 11, 26, 34.
    bool InKindSet1() const override;
};

// The English word list: words and groups are held in vectors, so it needs no cache of its own.
class TExprWordsEn : public TBaseExprWords {
public:
    using TBaseExprWords::TBaseExprWords;
};

class TEnglishPairFactory : public TPlainPairFactory {
public:
    using TPlainPairFactory::TPlainPairFactory;
    // The English sentence with its analysis.
    std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) override;
    std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) override;
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override;
    std::unique_ptr<TBaseExprGroup> CreateGroup(TBaseExprWords& list) override;
};

// The mixed English word type of readings with exactly these classes (sorted, no repeats); ClassNoOutput
// when the set is not one of the mixed-type rows.
TWordClass MixedWordTypeOf(const std::vector<TWordClass>& classes);

} // namespace wf
