#pragma once

// The English sentence's shared vocabulary: the overrides of the base sentence's predicates, the small
// English word tests and index-stepping operations every English pass asks, and the noun-group editing
// operations. The English sentence derives from this class; its analysis driver and passes live apart.
//
// Every test answers false and every search -1 for an index outside the sentence (the word list hands
// out its placeholder word and group there), so rules probe i-1 and i+1 freely. Stepping operations may
// return an index one outside the sentence: use it as a probe, never as a container index.
//
// The tests allocate nothing: lists are QStringView tag lists tested with IsWordInTagList.
//
// Source files: common/helpers_verbs.cpp (verb forms, chains, stepping to verbs),
// common/helpers_words.cpp (numerals, degree, groups and persons), common/helpers_clauses.cpp
// (skipping, questions, clause marks, word edit), common/helpers_groups.cpp (noun-group editing).

#include "engine/english/classes.h"
#include "engine/sentences/base_expression.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <memory>
#include <typeinfo>

namespace wf {

class TExpressions;

namespace english {

// Tense codes of English verbs (the word's FormCode).
inline constexpr int TenseFiniteFirst = 1;
inline constexpr int TenseFiniteLast = 6;
inline constexpr int TenseFiniteUnlessDependent = 7;
inline constexpr int TenseModal = 8;
inline constexpr int TenseInfinitive = 9;
inline constexpr int TenseInfinitive2 = 11;
inline constexpr int TenseNominal = 32;

// Target verb form code of a Polish verbal noun.
inline constexpr int TargetFormVerbalNoun = 9;

// -ed form use (the word's CategoryMark1) and -ing form use (CategoryMark2).
inline constexpr int EdUseAdjectival = 1;
inline constexpr int EdUseVerbal = 2;
inline constexpr int IngUseAdjectival = 1;
inline constexpr int IngUseNominal = 2;
inline constexpr int IngUseAdverbial = 3;

// Person codes of an English subject group (the group's PersonNumber).
inline constexpr int PersonFirst = 1;
inline constexpr int PersonSecond = 2;
inline constexpr int PersonThird = 3;
inline constexpr int PersonFirstPlural = 4;
inline constexpr int PersonThirdPlural = 6;
inline constexpr int PersonUndecidedThird = 36;

// Group genders the noun-group editing derives.
inline constexpr int GroupGenderHe = 0;
inline constexpr int GroupGenderShe = 3;
inline constexpr int GroupGenderNeuter = 4;

// The -ed and -ing marks, the dependent-form flag and the auxiliary marks of a word (0 for a word that
// is not English, such as the placeholder of a plain list).
inline int EdUseOf(const TBaseExprWord* w) {
    return w ? w->CategoryMark1 : 0;
}
inline int IngUseOf(const TBaseExprWord* w) {
    return w ? w->CategoryMark2 : 0;
}
inline int DependentFormOf(const TBaseExprWord* w) {
    return w ? w->RuleValue6 : 0;
}

// Whether the classes of the word's readings are exactly the given (distinct) ones: each at least once
// and no other (the set of the readings' classes equals them), read without building that set.
bool ReadingClassesAre(TBaseExprWord* w, std::initializer_list<TWordClass> classes);

// The class is one of the given ones.
inline bool ClassIn(TWordClass c, std::initializer_list<TWordClass> classes) {
    for (const TWordClass k : classes)
        if (k == c) return true;
    return false;
}

// The word is marked as a title, a first or last name, or another word of a person's name.
inline bool HasNameFeature(const TBaseExprWord* w) {
    return w->HasFeature(FeatTitle) || w->HasFeature(FeatFirstName) || w->HasFeature(FeatLastName) ||
           w->HasFeature(FeatNameRelated);
}

} // namespace english

class TExpressionEnHelpers : public TBaseExpression {
public:
    // Creates the English word list through the owner's pair factory and installs OnGroupChanged as
    // its group-change callback.
    explicit TExpressionEnHelpers(TExpressions* owner);
    ~TExpressionEnHelpers() override;

    TBaseExprWords* GetWords() final { return WordList.get(); }

    // ---- overrides of the base sentence ----
    bool IsVerb(int i) override;
    bool IsInfinitive(int i) override;
    bool IsOrdinal(int i) override;
    // Some clause of the sentence is a question with inverted order.
    bool IsQuestion() override;
    bool IsFiniteVerb(int i) override;
    int FindInfinitiveVerb(int i) override { return FindInfinitiveAfterTo(i); }
    bool IsVerbWord(int i) override;
    bool HasIngFormMark3(int i) override { return IsAdverbialIngForm(i); }
    bool IsPredicativeGroup(int i) override { return IsAdjectivalGroup(i); }
    int FindSubjectBackward(int i, bool continueSearch) override;
    // The analysis dump in the German sentence's layout (noun and verb groups bracketed, every word with
    // its class and marks), for the test build's code displays.
    void DumpAnalysis() override;
    void SetGroupHead(int i) override { SetGroupHead(i, false); }

    // ---- verb form tests ----
    bool IsPredicate(int i, bool /*flag*/) { return IsFiniteVerb(i); }
    bool IsVerbOrAuxiliary(int i);
    bool IsVerbReading(int i);
    bool IsNonInfinitiveVerb(int i);
    bool IsVerbalWord(int i);
    bool IsNominalVerbForm(int i);
    bool IsAdverbialIngForm(int i);
    bool ParticipleUseIs(int i, int code);
    bool IngFormUseIs(int i, int code);
    bool IsTransitiveVerb(int i, bool strict);
    bool IsIntransitiveVerb(int i, bool strict);
    bool IsAmbitransitiveVerb(int i);
    bool IsToInfinitive(int i);
    bool IsToBeforeInfinitive(int i);
    // Word j can be the auxiliary of word i's verb form.
    bool IsAuxiliaryForVerbForm(int i, int j);
    static bool VerbAgreesWithSubject(TWordClass subjectClass, TWordClass verbClass, QStringView verbText);

    // ---- verb chains ----
    bool HasChainHeadFeature(int i);
    bool HasChainTailFeature(int i);
    bool ChainFeaturesMatch(int i, int j);
    int FindChainPartner(int i, bool stopAtFirst);
    int FindChainTail(int i, bool matching);
    int FindChainHeadInClause(int i);
    int FindMainVerbOfChain(int i, bool infinitive);
    int FindClauseMainVerb(int i, bool infinitive);
    int FindInfinitiveAfterTo(int i);
    int FindInfinitiveAfterBeTo(int i);

    // ---- stepping to verbs ----
    int FindVerbOrAuxiliary(int i, bool auxiliary, bool backward);
    int StepToVerbOrAuxiliary(int i, bool backward);
    int StepToVerbReading(int i, bool backward);
    int StepToNonInfinitiveVerb(int i, bool backward);
    int FindNearestVerbInClause(int i);
    bool HasVerbBeforeInClause(int i);

    // ---- numerals, degree, ordinals ----
    bool IsCardinalNumeral(int i);
    bool IsCardinalAboveOne(int i);
    bool IsComparative(int i);
    bool IsSuperlative(int i);
    bool IsAdjectivalNoun(int i);
    bool IsAdjectivalWord(int i);

    // ---- groups and persons ----
    bool IsAdjectivalGroup(int i);
    bool HasNominalGroupHead(int i, bool mixed, bool nounsOnly);
    bool IsPersonGroup(int i);
    bool IsNonPersonGroup(int i);
    bool IsTimePrepositionalGroup(int i);
    int GetPrecedingSubjectPerson(int i);
    bool IsNounGroupSeries(int i, int n);
    bool IsObjectLikeGroup(int i);
    bool IsSilentReflexive(int i);
    bool HasSubjectGroupBefore(int i);
    bool HasBareNounGroupBefore(int i, bool clauseOnly);
    int FindBareNounGroupStart(int i, bool backward);
    int FindClauseStart(int i);

    // ---- skipping ----
    bool IsConjunctionOrComma(int i);
    int SkipAdverbials(int i, bool backward = false);
    int SkipAdverbialsAndNot(int i, bool backward = false);
    int SkipPrepositionalPhrases(int i, bool backward, bool adverbs, bool mixedPrepositions);
    int SkipAdverbialPhrases(int i, bool backward = false);
    int SkipAdverbialPhrasesAndCommas(int i, bool backward = false);
    int SkipTimePrepositionalGroups(int i, bool backward = false);
    int SkipBareNounGroups(int i, bool backward, bool coordination);
    int SkipInvertedSubject(int v, int i);

    // ---- questions and clause marks ----
    bool IsQuestion(int i);
    bool IsAtQuestionStart(int i);
    bool HasFrontedAuxiliary(int i);
    bool HasRelativeWordBefore(int i);
    bool IsThereWithBe(int i);
    bool IsTheseThoseWithBe(int i);
    bool IsBeAfterThere(int i);
    int FindGroupAfterBe(int i);
    // MarkClauseStart and SetWordText write to the sentence: a probing caller (one that only asks
    // whether a reading would fit) must never reach them.
    void MarkClauseStart(int i);
    // The Polish conjunction form for the subject word i: person (1-6) and text. A target person code
    // outside 1-6 (a "you" of 36) gives the text unchanged.
    void PolishConjunctionForPerson(const QString& conjunction, int i, int& person, QString& text);

    // ---- word edit ----
    void SetWordText(int i, const QString& text, bool keepClass);

    // ---- noun-group editing ----
    void SetGroupHead(int i, bool reset);
    void OnGroupChanged(TBaseExprWords* list, int groupIndex, int firstWord);
    void GroupNoun(int i);
    void GroupAdjective(int i);
    bool IsAdjectiveBeforeNounGroup(int i);
    void GroupThat(int i);
    void MoveAdverbIntoNextGroup(int i);
    void RemoveFromNounGroup(int i);
    void DissolveOneWordNounGroup(int i);
    void NominalizeAdjectiveHead(int a);

    // ---- the other names the analysis uses for the same helpers ----
    bool IsFiniteVerbEn(int i) { return IsFiniteVerb(i); }
    bool IsInfinitiveEn(int i) { return IsInfinitive(i); }
    bool IsOrdinalEn(int i) { return IsOrdinal(i); }
    bool IsQuestionEn(int i) { return IsQuestion(i); }
    bool IsFiniteVerbForm(int i) { return IsVerbOrAuxiliary(i); }
    bool IsFiniteVerbWord(int i) { return IsVerbReading(i); }
    bool IsPredicateVerb(int i) { return IsNonInfinitiveVerb(i); }
    bool IsInfinitiveAfterTo(int i) { return IsToInfinitive(i); }
    bool HasVerbFormMark(int i, int code) { return ParticipleUseIs(i, code); }
    bool HasIngFormMark(int i, int code) { return IngFormUseIs(i, code); }
    static bool NounAgreesWithVerb(TWordClass nounClass, TWordClass verbClass, QStringView verbText) {
        return VerbAgreesWithSubject(nounClass, verbClass, verbText);
    }
    bool HasAuxiliaryFeature(int i) { return HasChainHeadFeature(i); }
    bool HasGovernedFeature(int i) { return HasChainTailFeature(i); }
    int FindGoverningAuxiliary(int i, bool noRecursion) { return FindChainPartner(i, noRecursion); }
    int FindGovernedVerb(int i, bool check) { return FindChainTail(i, check); }
    int FindMainVerb(int i, bool infinitive) { return FindMainVerbOfChain(i, infinitive); }
    int FindVerbForm(int i, bool auxiliary, bool backward) {
        return FindVerbOrAuxiliary(i, auxiliary, backward);
    }
    int FindFiniteVerbForm(int i, bool backward) { return StepToVerbOrAuxiliary(i, backward); }
    int FindFiniteVerbWord(int i, bool backward) { return StepToVerbReading(i, backward); }
    int FindPredicateVerb(int i, bool backward) { return StepToNonInfinitiveVerb(i, backward); }
    int FindClauseFiniteVerbWord(int i) { return FindNearestVerbInClause(i); }
    bool HasFiniteVerbBefore(int i) { return HasVerbBeforeInClause(i); }
    bool IsCardinalNumber(int i) { return IsCardinalNumeral(i); }
    bool IsNumberAboveOne(int i) { return IsCardinalAboveOne(i); }
    bool IsComparativeWord(int i) { return IsComparative(i); }
    bool IsSuperlativeWord(int i) { return IsSuperlative(i); }
    bool IsMeasureNoun(int i) { return IsAdjectivalNoun(i); }
    bool IsNominalGroupHead(int i, bool relaxed, bool strict) {
        return HasNominalGroupHead(i, relaxed, strict);
    }
    bool IsNounEnumeration(int i, int n) { return IsNounGroupSeries(i, n); }
    int FindSubjectPersons(int i) { return GetPrecedingSubjectPerson(i); }
    bool IsQuestionInversion(int i) { return IsAtQuestionStart(i); }
    bool IsAuxiliaryQuestion(int i) { return HasFrontedAuxiliary(i); }
    bool HasRelativeBefore(int i) { return HasRelativeWordBefore(i); }
    bool IsExistentialThere(int i) { return IsThereWithBe(i); }
    bool IsThereBe(int i) { return IsBeAfterThere(i); }
    void MarkClauseStartBefore(int i) { MarkClauseStart(i); }
    void ReplaceWordText(int i, const QString& text, bool keepClass) { SetWordText(i, text, keepClass); }
    void OnGroupChange(TBaseExprWords* list, int groupIndex, int firstWord) {
        OnGroupChanged(list, groupIndex, firstWord);
    }
    void MakeNounGroup(int i) { GroupNoun(i); }
    void AttachAdjectiveToGroup(int i) { GroupAdjective(i); }
    bool IsAdjectivalBeforeGroup(int i) { return IsAdjectiveBeforeNounGroup(i); }
    void DetachAdverbFromGroup(int i) { MoveAdverbIntoNextGroup(i); }
    void DeleteOneWordGroup(int i) { DissolveOneWordNounGroup(i); }

    // The English word i (null outside the sentence or for a word of another class).
    TExprWordEn* EnglishWord(int i) { return IsValidIndex(i) ? englishWordOf(i) : nullptr; }

    std::unique_ptr<TBaseExprWords> WordList;

protected:
    // Word i (the placeholder out of range) and the same as an English word (null when it is not one).
    TBaseExprWord* wordOf(int i) { return listWord(i); }
    // TExprWordEn is final: a test of the exact class answers as a dynamic_cast, without its walk of the
    // class hierarchy (asked for several times per word and pass, hence inline).
    TExprWordEn* englishWordOf(int i) {
        TBaseExprWord* word = listWord(i);
        return word && typeid(*word) == typeid(TExprWordEn) ? static_cast<TExprWordEn*>(word) : nullptr;
    }
    // Word i's group when it is a real group, else null; the same for noun groups only. The group as set:
    // the empty group is never handed out here, so it is not reset for this question (GetGroup resets it
    // for the one that receives it).
    TBaseExprGroup* realGroupOf(int i) {
        TBaseExprWords* words = wordList();
        const TBaseExprWord* word = words ? words->WordAt(i) : nullptr;
        if (!word) return nullptr;
        const TBaseExprGroup* group = word->AssignedGroup();
        return words->IsRealGroup(group) ? const_cast<TBaseExprGroup*>(group) : nullptr;
    }
    TBaseExprGroup* nounGroupOf(int i) {
        TBaseExprGroup* group = realGroupOf(i);
        return group && group->GroupType == GroupTypeNoun ? group : nullptr;
    }
    // Word i's text is an item of the tag list / equals the text (exact, case-sensitive).
    bool textIn(int i, QStringView list);
    bool textIn(int i, const TTagList& list) {
        const TBaseExprWord* word = validWord(i);
        return word && list.Contains(word->Text);
    }
    // Most texts asked differ in length: that answers without comparing letters.
    bool textIs(int i, QStringView text) {
        const TBaseExprWord* word = validWord(i);
        if (!word || word->Text.size() != text.size()) return false;
        const QChar* own = word->Text.constData();
        const QChar* other = text.data();
        for (qsizetype k = 0; k < text.size(); ++k)
            if (own[k] != other[k]) return false;
        return true;
    }
    bool baseFormIn(int i, QStringView list);
    bool baseFormIn(int i, const TTagList& list) {
        const TBaseExprWord* word = validWord(i);
        return word && list.Contains(word->BaseForm);
    }
    // The base form, class and category of word i, asked of most words by most passes: the word of the
    // sentence is read here, anything else out of line.
    bool baseFormIs(int i, QStringView text) {
        if (const TBaseExprWord* word = validWord(i)) return QStringView(word->BaseForm) == text;
        return baseFormIsOutside(i, text);
    }
    TWordClass wordClassOf(int i) {
        if (const TBaseExprWord* word = validWord(i)) return word->WordClass;
        return wordClassOutside(i);
    }
    TCategory categoryOf(int i) {
        if (const TBaseExprWord* word = validWord(i)) return word->Category;
        return categoryOutside(i);
    }
    bool baseFormIsOutside(int i, QStringView text);
    TWordClass wordClassOutside(int i);
    TCategory categoryOutside(int i);
    int tenseOf(int i);
    // The index one step from i in the direction.
    static int step(int i, bool backward) { return backward ? i - 1 : i + 1; }
};

} // namespace wf
