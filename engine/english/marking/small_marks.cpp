// Small marking passes of the English analysis: time and animal nouns, countable, uncountable and
// definite noun groups, the pronoun put before "what" after a preposition (with the removal of words
// marked for deletion), and object pronouns that make their group an object.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const QString PrepositionFirstParts =
    u"<aboard><about><above><across><after><against><agin><along><alongside><amid><amidst><among><amongst>"
    u"<ana><anent><around><at><athwart><barring><bating><before><behind><below><beneath><beside><besides>"
    u"<between><betwixt><beyond><by><circa><concerning><considering><cum><despite><down><durante><during>"
    u"<ere><except><excepting><for><from><gainst><in><inside><into><lest><maugre><mongst><natheless>"
    u"<nathless><neath><notwithstanding><o'><of><off><on><onto><opposite><out><outside><over><past>"
    u"<pending><per><regarding><respecting><round><sans><since><through><throughout><'til><till><to>"
    u"<toward><towards><under><underneath><unlike><until><unto><up><upon><versus><via><vs><with><within>"
    u"<without><de><von>"_s;
const TTagList SmallMarksObjectPronouns{u"<me><him><her2><us><them><whom>"};

bool isCountableNounClass(TWordClass c) {
    return (c >= ClassEnNounSingular && c <= ClassEnNounOrBaseOrParticiple) || c == ClassEnCollectiveNoun;
}
bool isPluralNounClass(TWordClass c) {
    return c == ClassEnNounPlural || c == ClassEnPluralNounOrThirdPerson;
}

// "what" after a preposition at the start of a statement, before a bare noun group it does not
// belong to ("About what he said ...").
bool isPronounBeforeWhatPlace(TExpressionEn& s, int i) {
    if (!s.WordIs(i, u"what"_s)) return false;
    if (!(s.WordCategoryIs(i - 1, CatPreposition) || s.WordIs(i - 1, u"since"_s))) return false;
    if (!s.IsInNounGroup(i) || s.GetGroupLast(i) != i) return false;
    if (!s.IsInBareNounGroup(i + 1) || s.GetGroupLast(i + 1) != i + 1 || s.WordIs(i + 1, u"what"_s))
        return false;
    for (int j = 0; j < i; ++j) {
        const bool fits =
            s.WordCategoryIs(j, CatPreposition) || s.WordCategoryIs(j, CatConjunction) ||
            s.WordCategoryIs(j, CatPrepositionalLocution) ||
            (s.WordCategoryIs(j, CatLocution) && s.WordFirstPartInList(j, PrepositionFirstParts));
        if (!fits) return false;
    }
    return !s.SentenceEndContains(u"?"_s);
}

} // namespace

void TExpressionEn::MarkTimeAndAnimalNouns() {
    TBaseExprWords* words = GetWords();
    // Both asked at once: bit 0 time, bit 1 animal.
    static const QString categories[] = {u"time$"_s, u"animal$"_s};
    for (int i = 0; i < words->GetCount(); ++i) {
        const quint64 in = BaseFormCategories(i, categories);
        if (in & 1)
            words->GetWord(i)->AddFeature(FeatTimeExpression);
        else if (in & 2)
            words->GetWord(i)->AddFeature(FeatAnimal);
    }
}

// "Long before the guests arrived, ...", "Shortly after the film started, ...": an adverb of time that opens
// a clause right before its conjunction says how long before or after, and belongs to the conjunction's
// clause: the German adverb of time ("lange", "kurz", "gleich") with no comma between it and the conjunction
// ("Lange bevor die Gäste kamen, ..."); inside a sentence the comma goes before the adverb.
void TExpressionEn::MarkAdverbsOfConjunctions() {
    TBaseExprWords* words = GetWords();
    for (int a = 0; a + 1 < words->GetCount(); ++a) {
        const int c = a + 1;
        if (!WordCategoryIs(c, CatConjunction) ||
            !WordInList(c, u"<before><after><since><when><once><until><till>"_tags))
            continue;
        if (a > 0 && !WordIs(a - 1, u","_s) && !WordInList(a - 1, u"<and><but><or>"_tags)) continue;
        QString rendering;
        const bool beforeOrAfter = WordInList(c, u"<before><after>"_tags);
        if (WordIs(a, u"long"_s, true) && beforeOrAfter)
            rendering = u"lange *69"_s;
        else if (WordIs(a, u"shortly"_s, true) || (WordIs(a, u"just"_s, true) && beforeOrAfter))
            rendering = u"kurz *69"_s;
        else if (WordIs(a, u"right"_s, true) && WordIs(c, u"after"_s))
            rendering = u"gleich *69"_s;
        else if (!WordInList(a, u"<soon><just><immediately><directly><right><even><only>"_tags, true))
            continue;
        TBaseExprWord* adverb = words->GetWord(a);
        RemoveFromNounGroup(a);
        adverb->Category = CatAdverb;
        adverb->SetWordClass(ClassEnAdverb);
        if (!rendering.isEmpty()) adverb->ReplaceTranslations(rendering, true);
        words->GetWord(c)->AddFeature(FeatNoClauseComma);
        if (a > 0 && !WordIs(a - 1, u","_s)) adverb->AddFeature(FeatCommaClauseStart);
        if (TracingRules())
            TraceRule(u"MarkAdverbsOfConjunctions", *this, a, u"an adverb of time before its conjunction");
    }
}

void TExpressionEn::ResolveBeforeAfterSince() {
    TBaseExprWords* words = GetWords();
    // Adjectival passive participles opening a longer group stand apart ("the arrested man" stays,
    // "damaged goods" read as a participle before its noun group).
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (EdUseOf(w) != EdUseAdjectival || w->Voice != 2 || !IsNounGroupFirst(i) || IsNounGroupLast(i))
            continue;
        w->GetGroup()->SetFirst(i + 1);
        const int g = words->AddGroup(i, GroupTypeNoun);
        if (g < 0) continue;
        // The adjectival kind: postposed after a noun or an indefinite pronoun, standalone otherwise.
        const bool afterNoun =
            WordCategoryIs(i - 1, CatNoun) || WordInList(i - 1, u"<nothing><anything><something>"_tags);
        words->GetGroup(g)->SetKind(afterNoun ? KindPostposedAttribute : KindStandaloneAdjectival);
    }
    // "after the war ended": the preposition is a conjunction and its group the subject.
    for (int j = 0; j < words->GetCount(); ++j) {
        if (!WordInList(j, u"<before><after><since>"_tags) || !WordCategoryIs(j, CatPreposition) ||
            !IsInPrepositionalGroup(j + 1))
            continue;
        const int c = SkipAdverbials(SkipPrepositionalPhrases(GetGroupLast(j + 1) + 1, false, true, false));
        if (!IsVerbReading(c) || WordClassIs(c, ClassEnIngForm)) continue;
        const bool participle = WordClassInSet(c, ParticipleClasses);
        if (participle &&
            (WordIs(c - 1, u"being"_s) || (WordIs(c - 1, u"been"_s) && WordIs(c - 2, u"having"_s))))
            continue;
        words->GetWord(j)->SetWordClass(ClassEnConjunction);
        words->GetWord(j + 1)->GetGroup()->SetKind(KindSubject);
    }
    if (TargetLanguage == TargetGerman) MarkAdverbsOfConjunctions();
    // "could" after a past main verb is past.
    for (int k = 0; k < words->GetCount(); ++k) {
        TBaseExprWord* w = words->GetWord(k);
        if (!WordInList(k, u"<could><couldest><couldst>"_tags) || !w->ProducesOutput || w->FormCode != 6)
            continue;
        // "could not" in a statement tells what was not possible ("The file could not be saved", "I could not
        // sleep"); a condition, a wish or "could not have" keeps the conditional.
        if (WordIs(k + 1, u"not"_s) && !WordIs(k + 2, u"have"_s) && !SentenceEndContains(u"?"_s) &&
            FindWordInRange(0, words->GetCount() - 1,
                            u"<if><if2><would><wish><unless><otherwise><even if>"_tags) < 0) {
            w->FormCode = 2;
            continue;
        }
        int v = k - 1;
        while (v >= 0 && !IsFiniteVerb(v))
            --v;
        if (v < 0) {
            v = k + 1;
            while (IsValidIndex(v) && !IsFiniteVerb(v))
                ++v;
        }
        if (!IsValidIndex(v)) continue;
        const TBaseExprWord* main = words->GetWord(v);
        if (main->FormCode == 2 && main->Aspect == AspectSimple && main->Voice == 0) w->FormCode = 2;
    }
    // "that" + noun + "and"/"or" before a predicate is the determiner.
    for (int l = 0; l < words->GetCount(); ++l) {
        if (!WordIs(l, u"that"_s, false, true) || !WordClassIs(l + 1, ClassEnNounSingular) ||
            !WordInList(l + 2, u"<and><or><&>"_tags) || !IsPredicate(SkipAdverbials(l + 3), false))
            continue;
        if (l != 0) words->GetWord(l)->ExcludeFeature(FeatClauseStart);
        SetWordText(l, u"that1"_s, true);
        GroupThat(l);
    }
}

void TExpressionEn::MarkCountability() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        AddPersonFeatures(i);
        if (!IsInNounGroup(i) || GetGroupLast(i) != i) continue;
        TBaseExprWord* w = words->GetWord(i);
        const int f = GetGroupFirst(i);
        const TWordClass c = w->WordClass;
        const bool before = f < i;
        if (before && WordInList(f, u"<a><an><another>"_tags)) {
            w->AddFeature(FeatConditionC);
        } else if (before && WordInList(f, u"<much><too much>"_tags)) {
            w->AddFeature(FeatConditionU);
        } else if (before && WordInList(f, u"<other><some><some1><any>"_tags) && isCountableNounClass(c)) {
            w->AddFeature(FeatConditionU);
        } else if (isCountableNounClass(c) && !WordCategoryIs(f, CatDeterminer) &&
                   IsValidIndex(FindClauseFiniteVerb(i)) &&
                   IsValidIndex(FindWordInClause(i, u"<a><an><the>"_tags))) {
            w->AddFeature(FeatConditionU);
        } else if (isPluralNounClass(c)) {
            w->AddFeature(FeatConditionC);
        }
        if (isPluralNounClass(c)) w->AddFeature(FeatPluralNoun);
        if (WordIs(f, u"the"_s)) w->AddFeature(FeatDefiniteGroupHead);
    }
}

void TExpressionEn::InsertPronounBeforeWhat() {
    TBaseExprWords* words = GetWords();
    int i = 0;
    while (i < words->GetCount()) {
        if (isPronounBeforeWhatPlace(*this, i)) {
            TBaseExprGroup* group = words->GetWord(i)->GetGroup();
            group->SetKind(KindObject);
            group->IncludeFlag(GFlagFrontedObject);
            if (TargetLanguage == TargetFrench) words->GetWord(i)->ReplaceTranslations(u"que *9"_s, false);
            const bool afterPreposition = WordCategoryIs(i - 1, CatPreposition);
            if (words->InsertWord(i, u"PRON1"_s, QString(), false, false, false)) {
                const int g = words->AddGroup(i, GroupTypeNoun);
                if (afterPreposition && g >= 0) words->GetGroup(g)->SetKind(KindPrepositional);
                SetGroupHead(i);
                ++i; // on at "what"
            }
        }
        if (WordHasFeature(i, FeatMarkedForDeletion))
            words->DeleteWord(i); // the next word moves up to i
        else
            ++i;
    }
}

void TExpressionEn::MarkObjectPronouns() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (IsInNounGroup(i) && GetGroupFirst(i) == i && GroupKindIs(i, KindNoFunction) &&
            WordInList(i, SmallMarksObjectPronouns))
            words->GetWord(i)->GetGroup()->SetKind(KindObject);
    }
}

} // namespace wf
