// Repairs of the noun groups once they are built: finite verbs the group builder took in leave their
// group, "nearly"/"almost" before a number joins the number's group, "lead" before a person is an
// adjective, "what" before a noun is a determiner, "the red one" is one group, and "the rich" are people.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TWordClassSet FiniteVerbClasses =
    WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnVerbBaseOrPresent, ClassEnPastForm});

// Adjectives that mean people after "the" wherever the group stands. Other adjectives need "among"
// or "between" before the group, as MarkAdjectivesAsPeople checks.
const TTagList PeopleAdjectives{u"<curious><dead><rich><poor><powerful>"};
// What may follow "what" used as a determiner. The indefinite article is included for "what a
// day".
const TWordClassSet DeterminedClasses =
    WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural, ClassEnAdjective, ClassEnIndefiniteArticle});

const TWordClassSet NounClassesAfterTime = WordClassSetOf(
    {ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnPluralNominal,
     ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});

} // namespace

// Settles compass words first, then words that can be an adjective or a preposition, then time
// words in hyphenated measures. It judges by the neighbouring words alone and asks about no
// groups.
void TExpressionEn::ResolveCompassAndTimeModifiers() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if ((WordCategoryIs(i - 1, CatPreposition) || WordIs(i - 1, u"for"_s)) &&
            (BaseFormInCategory(i, u"east$"_s) || BaseFormInCategory(i, u"northeast$"_s))) {
            w->WordClass = ClassEnNounOrAdjective;
            continue;
        }
        // "past" is sent into the first branch on purpose: it is not in the list of time words
        // there, so it keeps its class.
        const bool adjectiveOrPreposition = ReadingClassesAre(w, {ClassEnAdjective, ClassEnPreposition});
        if (!adjectiveOrPreposition || WordIs(i, u"past"_s)) {
            // "a 3-day trip": the time word after a number and a hyphen modifies the noun.
            if (WordInList(i, u"<day><week><month><year>"_tags) && WordIs(i - 1, u"-"_s) &&
                WordHasFeature(i - 2, FeatNumberLike) && WordClassInSet(i + 1, NounClassesAfterTime))
                w->WordClass = ClassEnModifier;
        } else if (WordIs(i, u"toward"_s)) {
            w->WordClass = ClassEnPreposition;
        } else {
            // A following adjective or determiner starts the object of a preposition, so the word
            // is read as one. Before anything else it is an adjective.
            w->WordClass = WordCategoryIs(i + 1, CatAdjective) || WordCategoryIs(i + 1, CatDeterminer)
                               ? ClassEnPreposition
                               : ClassEnAdjective;
        }
    }
}

// In "for more than two years" (words 0 to 4) the group "two years" starts at 3 and is stretched
// back to 1, so the preposition governs the whole measure. The loop starts at 1 because every case
// needs a preposition before the word.
void TExpressionEn::JoinComparativePrepositionalGroups() {
    TBaseExprWords* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i - 1, CatPreposition)) continue;
        if (WordIs(i, u"more"_s) && WordIs(i + 1, u"than"_s) && IsInNounGroup(i + 2) &&
            !InSameGroup(i, i + 2)) {
            // The group of "more" goes first. Otherwise the stretched group would overlap it.
            if (IsInNounGroup(i)) words->DeleteGroupOfWord(i);
            if (TBaseExprGroup* group = nounGroupOf(i + 2)) {
                group->SetFirst(i);
                group->SetKind(KindPrepositional);
            }
        } else if (WordIs(i, u"no longer than"_s) && IsInNounGroup(i + 1)) {
            // "no longer than" is a single word of the list, so its measure starts at i + 1, not
            // at i + 2.
            if (TBaseExprGroup* group = nounGroupOf(i + 1)) {
                group->SetFirst(i);
                group->SetKind(KindPrepositional);
            }
        }
    }
}

// The three cases exclude each other, and the first that fits a word is applied.
void TExpressionEn::DetachVerbsFromNounGroups() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (IsInNounGroup(i) && WordClassInSet(i, FiniteVerbClasses)) {
            RemoveFromNounGroup(i);
        } else if (!IsWordInGroup(i) && WordInList(i, u"<nearly><almost>"_tags) && IsInNounGroup(i + 1) &&
                   IsCardinalNumeral(i + 1)) {
            if (TBaseExprGroup* group = nounGroupOf(i + 1)) group->SetFirst(i);
        } else if (WordInList(i, u"<outside><inside><upstairs><downstairs>"_tags) && IsInNounGroup(i) &&
                   IsNounGroupLast(i) && !IsNounGroupFirst(i) &&
                   (!IsValidIndex(i + 1) || WordCategoryIs(i + 1, CatNone)) &&
                   WordInList(GetGroupFirst(i) - 1, u"<is><are><was><were><be><been><am><'s><'re>"_tags)) {
            // "It is cold outside": the adverb after a predicate adjective, not "kaltes Äußere".
            RemoveFromNounGroup(i);
            // Once out of the group the word needs both changes, since its meaning and its class
            // are chosen separately. In "It is cold outside" the group is words 2-3 and the word
            // before it, 1, is "is".
            words->GetWord(i)->ChooseMeaningOfCategory(CatAdverb);
            words->GetWord(i)->SetWordClass(ClassEnAdverb);
        }
    }
}

void TExpressionEn::ResolveLeadAsAdjective() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i)
        if (WordIs(i, u"lead"_s) && WordCategoryIs(i, CatNoun) && WordHasFeature(i + 1, FeatPerson))
            words->GetWord(i)->WordClass = ClassEnAdjective;
}

// Treats a lone "what" in two ways. Directly before a noun group it joins that group ("what
// books"). Before a form of "be" and a possessive ("what are your plans") it keeps its own group
// and copies gender and number from the other.
void TExpressionEn::ResolveWhatAsDeterminer() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"what"_s) || !IsOneWordNounGroup(i)) continue;
        // "what Smith called ..." keeps "what" a pronoun.
        if (words->GetWord(i + 1)->IsCapitalized() && WordInList(i + 2, u"<called><named>"_tags)) continue;
        TBaseExprWord* what = words->GetWord(i);
        // "What do you want?", "What does she see?": the auxiliary of a question, not the noun "do"/"doe".
        const bool auxiliaryAfter = WordInList(i + 1, u"<do><does>"_tags) && IsValidIndex(i + 2) &&
                                    (WordCategoryIs(i + 2, CatPronoun) || IsInNounGroup(i + 2));
        if (!auxiliaryAfter && IsInNounGroup(i + 1) && WordClassInSet(i + 1, DeterminedClasses) &&
            !IsPredicativeGroup(i + 1)) {
            // The one-word group of "what" is deleted before the next group is stretched over it,
            // so the word is never in two groups.
            words->DeleteGroupOfWord(i);
            if (TBaseExprGroup* next = nounGroupOf(i + 1)) next->SetFirst(i);
            what->AddFeature(FeatUsedAsDeterminer);
            what->Category = CatDeterminer;
            continue;
        }
        if (!IsFiniteVerbForm(i + 1)) continue;
        const int verb = FindMainVerb(i + 1, false);
        if (verb < 0 || !BaseFormIs(verb, u"be"_s)) continue;
        const int p = verb + 1;
        // The possessive must open its group and have something after it: in "what are your plans"
        // p is 2 and the group is 2-3. A possessive standing alone gives nothing to agree with.
        if (!IsInBareNounGroup(p) || !IsNounGroupFirst(p) || IsNounGroupLast(p) ||
            !WordInList(p, Possessives))
            continue;
        TBaseExprGroup* own = nounGroupOf(i);
        TBaseExprGroup* possessed = nounGroupOf(p);
        // Both groups are needed, so this is tested before anything on "what" is changed.
        if (!own || !possessed) continue;
        what->AddFeature(FeatUsedAsDeterminer);
        what->Category = CatDeterminer;
        own->IncludeFlag(GFlagChainGender2);
        own->IncludeFlag(GFlagChainNumber2);
        own->Gender = possessed->Gender;
        own->Number = possessed->Number;
    }
}

// In "the red one" the group of "the red" is words 0-1 and "one" is its own group at 2. The first
// group is deleted and the second is stretched back to 0.
void TExpressionEn::JoinAdjectiveWithOne() {
    TBaseExprWords* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<one><ones>"_tags) || !IsOneWordNounGroup(i)) continue;
        if (!IsInNounGroup(i - 1) || !WordCategoryIs(i - 1, CatAdjective)) continue;
        // The start and the kind are read before the deletion, because afterwards the word at i -
        // 1 has no group to ask.
        const int first = GetGroupFirst(i - 1);
        // "with the red one": the joined group keeps the preposition's kind.
        const bool prepositional = GroupKindIs(i - 1, KindPrepositional);
        words->DeleteGroupOfWord(i - 1);
        TBaseExprGroup* group = nounGroupOf(i);
        if (!group) continue;
        group->SetFirst(first);
        // Only a group without a function takes the kind over, so a function already set on "one"
        // survives.
        if (prepositional && group->Kind == KindNoFunction) group->SetKind(KindPrepositional);
    }
}

// Handles a group that opens with "the" and ends in an adjective, such as "the rich". The group
// becomes plural although no plural noun is in it, and the adjective is marked as a person.
void TExpressionEn::MarkAdjectivesAsPeople() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupLast(i) || !WordClassIs(i, ClassEnAdjective)) continue;
        const int first = GetGroupFirst(i);
        if (!WordIs(first, u"the"_s, true)) continue;
        if (!WordInList(i, PeopleAdjectives, true) && !WordInList(first - 1, u"<among><between>"_tags, true))
            continue;
        TBaseExprGroup* group = nounGroupOf(i);
        if (!group) continue;
        group->Number = NumberPlural;
        words->GetWord(i)->AddFeature(FeatPerson);
        if (TargetLanguage == TargetPolish) group->TargetGender = GenderMasculine;
    }
}

} // namespace wf
