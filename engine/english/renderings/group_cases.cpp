// The target case of every noun group that has none yet, from the group's kind: subjects nominative,
// objects accusative (Polish: genitive after a negated verb, used up by the first object), indirect
// objects dative, nominal predicates nominative or instrumental; predicative adjective groups take gender
// and number from their subject. The case numbers are the Polish ones and every target reads them
// (German generation reads a case outside 1-4 as the nominative).

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_primitives.h"
#include "foundation/text/text_scanning.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

const TTagList GroupCasesSubjectPronouns{u"<I><you1><thou><he><she><it1><it11><we><they>"};
const TTagList GroupCasesObjectPronouns{u"<me><you2><thee><him><her2><it2><us><them><whom>"};
// Unlike GroupCasesObjectPronouns, which gives a group without function its accusative, this list
// is read after the kind has been turned into a case and moves a nominative back to the
// accusative.
const TTagList ObjectPronounsLate{u"<us><me><him><it><them>"};
const TTagList ComparisonWords{u"<as><as good as><like><like2><than>"};
const TTagList GroupCasesRelativeWords{u"<RELAT1><RELAT1co><RELAT1kto><RELAT2>"};
// These verbs count as negated only for Polish and only when their main translation begins with
// "nie", so the translation decides and not the English meaning.
const TTagList NegatingVerbs{u"<fail><succeed><succeed in><break><ground><lose><mind><miss>"};
const TTagList GroupCasesCoordinators{u"<and><or><&>"};
const TTagList CoordinatorsOrComma{u"<and><or><,><&>"};
const TTagList SingularBe{u"<is><was><wast><wert>"};
// One of these words anywhere before a predicative group keeps agreePredicativeGroup from making
// it plural, as "are" and "have" after them prove nothing about number.
const TTagList PluralHints{u"<you1><thou><police><crew><dozen><party>"};
const TTagList PersonSubjects{u"<I><you1><thou><he><she><we><they>"};
const TTagList GroupCasesArticles{u"<a><an>"};
const TTagList ArticlesAndThe{u"<a><an><the>"};
const TTagList BareHeads{u"<it><more><most><the more><the most><themore><themost>"};
const TTagList AfterVerbWords{u"<of><a lot of><as><as1>"};
const TTagList VagueSubjects{u"<nobody><nothing><no one><noone><no-one><it><it1><it11><it2><this><that2>"};

bool isIn(TGroupKind value, std::initializer_list<TGroupKind> values) {
    for (TGroupKind v : values)
        if (v == value) return true;
    return false;
}

// The text without the homograph number at its end ("it2" is "it").
QString withoutHomographNumber(QString text) {
    // The digits come off one at a time, so "it11" gives "it" just as "it1" does.
    // nominalPredicateCase needs this to find a numbered head in BareHeads, whose entries carry no
    // numbers.
    while (!text.isEmpty() && text.back().isDigit())
        text.chop(1);
    return text;
}

} // namespace

// Walks the sentence once from left to right, one word at a time outside noun groups and one group
// at a time inside them. The direction matters: a coordinated group copies case, gender and number
// from a group two or three words back, which must have been handled by then, and a verb's
// negation must be known before its object is reached.
void TExpressionEn::AssignGroupCases() {
    TBaseExprWords* ws = GetWords();
    const int count = ws->GetCount();
    const bool polish = TargetLanguage == TargetPolish;
    // The negation code still waiting for an object, carried from word to word. Verbs set it, and
    // the first object that takes it up sets it back to 0, so a second object of the same verb is
    // accusative again.
    int negation = 0;

    auto groupKindIn = [&](int x, std::initializer_list<TGroupKind> kinds) {
        TBaseExprGroup* g = nounGroupOf(x);
        return g && isIn(g->Kind, kinds);
    };
    // The nearest noun group that ends before word x.
    auto groupBefore = [&](int x) -> TBaseExprGroup* {
        for (int n = x - 1; n >= 0; --n)
            if (TBaseExprGroup* g = nounGroupOf(n)) return g;
        return nullptr;
    };
    // Copies the values as they stand now and also marks the group as chained, so the source must
    // already have its final gender and number.
    auto takeAgreement = [](TBaseExprGroup* to, const TBaseExprGroup* from) {
        to->Gender = from->Gender;
        to->Number = from->Number;
        to->IncludeFlag(GFlagChainGender1);
        to->IncludeFlag(GFlagChainNumber1);
    };
    // The word before the group at x is "being" in a postposed attribute group.
    auto afterBeing = [&](int x) {
        return textIs(x - 1, u"being") && groupKindIn(x - 1, {KindPostposedAttribute});
    };

    int i = 0;
    while (i < count) {
        TBaseExprGroup* g = nounGroupOf(i);
        if (!g || WordHasFeature(i, FeatPerfect) || WordHasFeature(i, FeatProgressive)) {
            const int code = wordOf(i)->Negation1;
            // A finite verb overwrites the code even with 0, which ends the negation of an earlier
            // verb. The tail of a verb chain can only bring a negation in, since its 0 must not
            // wipe out what the finite verb before it said.
            if (IsFiniteVerb(i) || (HasChainTailFeature(i) && code > 0)) negation = code;
            if (polish && negation < 1 && categoryOf(i) == CatVerb && baseFormIn(i, NegatingVerbs) &&
                TrimAndCutAt(wordOf(i)->GetMainTranslation(), u" ") == u"nie")
                negation = 1;
            ++i;
            continue;
        }

        // In "tired and hungry", with i at "hungry", p is "and" and pp is "tired". With a comma as
        // well, as in "tired, and hungry", pp is the comma and the partner stands at i - 3.
        const int p = i - 1;
        const int pp = i - 2;
        // Taking the larger of the two makes the loop advance even if the group's last word lies
        // before i.
        const int last = std::max(i, int(g->Last));
        // Read before step 2, so that step 4 can tell a case given earlier by a government from a
        // nominative that step 2 has just set for a pronoun.
        const bool caseWasSet = g->TargetCase >= CaseNominative;

        // 1. a subject word inside an object group
        if (wordClassOf(i) == ClassEnFirstPronoun && isIn(g->Kind, {KindObject, KindFirstObject})) {
            // The kind must change before it is read into the local variable below, as the later
            // steps go by that copy and would otherwise treat the subject as an object.
            g->SetKind(KindSubject);
            SetSubjectPerson(g->GetIndex());
        }
        const TGroupKind kind = g->Kind;

        // 2. subject pronouns
        if (textIn(i, GroupCasesSubjectPronouns) && kind != KindDativeSubject &&
            !WordHasFeature(FindClauseMainVerb(i, false), FeatNoNominativeSubject))
            g->TargetCase = CaseNominative;

        if (g->TargetCase < CaseNominative) {
            // 3. the case by kind
            TCase c = CaseNone;
            bool comparison = false;
            // This test comes before the kinds, so a compared group is nominative whatever its
            // kind, unless it belongs to kind set 1. For "taller than me" the nominative stays in
            // German, while for the other targets the pronoun check after the chain turns "me"
            // accusative.
            if (textIn(p, ComparisonWords) && !g->InKindSet1() && !baseFormIs(p, u"like1")) {
                c = CaseNominative;
                comparison = true;
            } else if (kind == KindNoFunction && textIn(i, GroupCasesObjectPronouns)) {
                c = CaseAccusative;
            } else if (isIn(kind, {KindNoClauseRole, KindSubject, KindInfinitiveClauseSubject,
                                   KindItPredicate, KindRetainedObject})) {
                c = CaseNominative;
            } else if (kind == KindAttribute) {
                c = CaseGenitive;
            } else if (kind == KindNominalObject || kind == KindNominalPredicative) {
                // For targets other than Polish and German no case is chosen here, and the group's
                // case stays unset.
                if (polish || TargetLanguage == TargetGerman) c = CaseGenitive;
            } else if (isIn(kind, {KindPolishZebySubject, KindVerbalObject, KindVerbalPredicative})) {
                c = CaseAccusative;
            } else if (kind == KindObject) {
                // A passive participle or a relative word keeps the accusative under negation and
                // leaves the code standing, so the next ordinary object can still take it up.
                if (negation < 1 || WordHasFeature(i, FeatPassiveParticiple) ||
                    textIn(i, GroupCasesRelativeWords)) {
                    c = CaseAccusative;
                    if (TargetLanguage == TargetFrench &&
                        tenseOf(FindClauseMainVerb(i, false)) == TenseFiniteUnlessDependent)
                        c = CaseInstrumental;
                } else {
                    // The negation is used up for every target, though only Polish changes the
                    // case for it.
                    c = polish ? CaseGenitive : CaseAccusative;
                    negation = 0;
                }
            } else if (kind == KindTimeAdverbial || kind == KindMeasureAdverbial) {
                c = CaseAccusative;
            } else if (kind == KindFirstObject) {
                c = CaseDative;
            } else if (kind == KindPredicative) {
                // A second predicative after "and" gets only the chain flag and no case of its
                // own, while the first one is nominative.
                if ((textIn(p, GroupCasesCoordinators) && groupKindIn(pp, {KindPredicative})) ||
                    afterBeing(i))
                    g->IncludeFlag(GFlagChainCase1);
                else
                    c = CaseNominative;
            } else if (kind == KindStandaloneAdjectival) {
                if (textIn(p, GroupCasesCoordinators) &&
                    groupKindIn(pp, {KindPredicative, KindStandaloneAdjectival}))
                    g->IncludeFlag(GFlagChainCase1);
                else
                    c = CaseNominative;
            } else if (kind == KindPredicativeNoun) {
                // This call can also change groups further on: when it returns the instrumental,
                // later coordinated predicates become KindNoClauseRole, and this loop then makes
                // them nominative instead of chaining them.
                c = nominalPredicateCase(i);
            } else if (isIn(kind, {KindCoordinatedPrepositional, KindCoordinatedObject,
                                   KindCoordinatedAttribute, KindCoordinatedPredicativeNoun, KindOD,
                                   KindCoordinatedI, KindCoordinatedGI, KindPostposedAttribute})) {
                g->IncludeFlag(GFlagChainCase1);
            } else if (kind >= KindCoordinatedWithPrepositional && kind <= KindCoordinatedWithGI) {
                // The range test relies on the order of the enumeration: the kinds between these
                // two must stay together and must all look two groups back.
                g->IncludeFlag(GFlagChainCaseTwoBack);
            } else if (kind == KindVocative) {
                c = CaseVocative;
            } else if (kind == KindNoFunction && IsAdjectivalGroup(i)) {
                const std::initializer_list<TGroupKind> sources = {
                    KindPredicative, KindPostposedAttribute, KindVerbalPredicative, KindNominalPredicative};
                if (textIn(p, CoordinatorsOrComma) && groupKindIn(pp, sources)) {
                    // The partner's case is copied as well as chained. If the partner itself has
                    // only a chain flag, the copied case is none and the flag alone remains.
                    c = nounGroupOf(pp)->TargetCase;
                    g->IncludeFlag(GFlagChainCase1);
                } else if (textIn(p, GroupCasesCoordinators) && textIs(pp, u",") &&
                           (groupKindIn(i - 3, sources) ||
                            (nounGroupOf(i - 3) && IsAdjectivalGroup(i - 3)))) {
                    c = nounGroupOf(i - 3)->TargetCase;
                    g->IncludeFlag(GFlagChainCase1);
                } else if (g->HasFlag(GFlagCoordinatedWithNounGroup)) {
                    g->IncludeFlag(GFlagChainCase1);
                }
            } else if (kind == KindNoFunction && g->HasFlag(GFlagCoordinatedWithNounGroup)) {
                g->IncludeFlag(GFlagChainCase1);
            }
            // A group that got only a chain flag must not have its unset case overwritten.
            if (c > CaseNone) g->TargetCase = c;
            // German compares in the nominative: "taller than me" is "größer als ich"
            const bool germanComparison = comparison && TargetLanguage == TargetGerman;
            if (textIn(i, ObjectPronounsLate) && g->TargetCase == CaseNominative && !germanComparison &&
                !isIn(g->Kind, {KindSubject, KindInfinitiveClauseSubject, KindItPredicate}))
                g->TargetCase = CaseAccusative;
        } else if (caseWasSet) {
            // 4. a governed object case after a negated verb (Polish)
            if (polish && kind == KindObject && g->TargetCase == CaseAccusative &&
                !g->HasFlag(GFlagWordPlacedBefore) && negation >= 1 &&
                !WordHasFeature(i, FeatPassiveParticiple) && !textIn(i, GroupCasesRelativeWords)) {
                // SetObjectCase sets GFlagWordPlacedBefore when the government puts a word before
                // the object, and such an object keeps its accusative. A governed case other than
                // the accusative is also kept, and it leaves the negation for the next object.
                g->TargetCase = CaseGenitive;
                negation = 0;
            }
        }

        // 5. agreement of predicative groups
        if (isIn(kind, {KindPredicative, KindVerbalPredicative, KindNominalPredicative})) {
            agreePredicativeGroup(i);
        } else if (kind == KindPostposedAttribute) {
            if (TBaseExprGroup* before = groupBefore(i)) takeAgreement(g, before);
        } else if (kind == KindStandaloneAdjectival) {
            if (textIn(p, CoordinatorsOrComma) &&
                groupKindIn(pp, {KindPredicative, KindStandaloneAdjectival}))
                takeAgreement(g, nounGroupOf(pp));
            else
                g->Number = NumberPlural;
        } else if (kind == KindNoFunction && IsAdjectivalGroup(i)) {
            // This list is shorter than the one used for the case: a verbal or nominal predicative
            // directly before the coordinator lends its case but not its gender and number.
            const std::initializer_list<TGroupKind> sources = {KindPredicative, KindPostposedAttribute};
            if (textIn(p, CoordinatorsOrComma) && groupKindIn(pp, sources))
                takeAgreement(g, nounGroupOf(pp));
            else if (textIn(p, GroupCasesCoordinators) && textIs(pp, u",") &&
                     (groupKindIn(i - 3, sources) || (nounGroupOf(i - 3) && IsAdjectivalGroup(i - 3))))
                takeAgreement(g, nounGroupOf(i - 3));
        }

        i = last + 1;
    }
}

// Takes gender and number from the subject, then corrects the number where the English verb
// contradicts it: "is", "was" or "has been" makes a plural singular, "are" or "have" makes a
// singular plural. After "being" it only sets the chain flags, and without a subject group it
// changes nothing.
void TExpressionEn::agreePredicativeGroup(int i) {
    TBaseExprGroup* g = nounGroupOf(i);
    if (!g) return;
    const int p = i - 1;
    if (textIs(p, u"being") && nounGroupOf(p) && nounGroupOf(p)->Kind == KindPostposedAttribute) {
        g->IncludeFlag(GFlagChainGender1);
        g->IncludeFlag(GFlagChainNumber1);
        return;
    }
    const int s = FindSubjectBackward(i, true);
    TBaseExprGroup* sg = realGroupOf(s);
    if (!sg) return;
    // The chain flags and the subject flags name two different sources, so one pair is cleared
    // before the other is set.
    g->ExcludeFlag(GFlagChainGender1);
    g->ExcludeFlag(GFlagChainNumber1);
    g->IncludeFlag(GFlagGenderFromSubject);
    g->IncludeFlag(GFlagNumberFromSubject);
    g->Gender = sg->Gender;
    g->Number = sg->Number;
    if (sg->Number == NumberPlural) {
        const int b = SkipAdverbialsAndNot(i - 1, true);
        const bool singularBe = textIn(b, SingularBe) && wordOf(b)->PersonNumber < 4;
        const bool hasBeen = textIs(b, u"been") && textIs(SkipAdverbialsAndNot(b - 1, true), u"has");
        if (singularBe || hasBeen) {
            // The number now comes from the verb, so the flag that ties it to the subject has to
            // go with it.
            g->Number = NumberSingular;
            g->ExcludeFlag(GFlagNumberFromSubject);
        }
    }
    if (g->Number >= NumberPlural) return;
    int v = FindFiniteVerb(p, true);
    // In "have been tired" the number shows on the auxiliary, so the search steps back from "been"
    // to "have".
    if (textIs(v, u"been")) v = SkipAdverbialsAndNot(v - 1, true);
    if (!IsValidIndex(v) || !textIn(v, u"<are><have>"_tags) || WordHasFeature(v, FeatGovernedByModal) ||
        wordOf(v)->RuleValue6 == VerbFormPlainInfinitive)
        return;
    const bool have = textIs(v, u"have");
    for (int n = 0; n < i; ++n)
        if (textIn(n, PluralHints) || (have && textIs(n, u"I"))) return;
    g->Number = NumberPlural;
    g->ExcludeFlag(GFlagNumberFromSubject);
}

// Weighs two findings: m speaks for the instrumental, f against it, and f wins. Besides returning
// the case it may mark the verb with FeatMarkedBe and change the kind of later groups, so it is no
// plain query and its call has a place in the order of the walk.
TCase TExpressionEn::nominalPredicateCase(int i) {
    TBaseExprGroup* g = nounGroupOf(i);
    const int s = FindSubjectBackward(i, true);
    const int v = FindClauseFiniteVerb(i);
    TBaseExprGroup* sg = realGroupOf(s);
    const int sh = sg ? GetNounGroupHead(s) : s;
    const int ih = GetNounGroupHead(i);
    const int sFirst = sg ? int(sg->First) : s;
    bool m = false;
    if (TargetLanguage == TargetPolish && IsValidIndex(s) && s < i && !textIs(v - 1, u"there")) {
        const bool article = textIn(i, GroupCasesArticles);
        // For "He is a teacher" the first test holds if "teacher" is marked neither as a thing nor
        // as a time: m becomes true, "is" leaves f false, and the result is the instrumental.
        if (textIn(s, PersonSubjects) && !WordHasFeature(ih, FeatThing) &&
            !WordHasFeature(ih, FeatTimeExpression))
            m = true;
        else if (article && sg && sg->Gender == GroupGenderHe)
            m = true;
        else if (article && categoryOf(sFirst) == CatDeterminer && !textIn(sFirst, GroupCasesArticles))
            m = true;
        else if ((WordHasFeature(sh, FeatFirstName) || WordHasFeature(sh, FeatLastName) ||
                  WordHasFeature(sh, FeatProperName)) &&
                 !textIn(sFirst, ArticlesAndThe))
            m = true;
        else if (baseFormIs(sh, u"city") && !WordHasFeature(ih, FeatNoReading) &&
                 !WordHasFeature(ih, FeatProperName) && !wordOf(ih)->WasCapitalized())
            m = true;
        else if (textIs(i, u"one") && textIs(i + 1, u"of"))
            m = true;
        else if (article && categoryOf(sh) == CatNoun && StartsWithUpper(wordOf(sh)->BaseForm) && sg &&
                 groupBeforeIs(sFirst, nullptr) && groupBeforeIs(i, sg))
            m = true;
        else if (categoryOf(ih) == CatNoun && textIs(i, u"the") && IsSuperlative(i + 1))
            m = true;
        // A head "one" that is left unwritten takes the instrumental back.
        if (m && baseFormIs(ih, u"one")) m = wordOf(ih)->ProducesOutput != 0;
    }
    bool f = false;
    if (sg && textIn(v, u"<are><were>"_tags) && sg->Number != NumberPlural &&
        !textIn(sFirst - 1, u"<and><or><&>"_tags)) {
        f = true;
        for (int n = 0; n < sFirst; ++n)
            if (textIs(n, u"if")) f = false;
    }
    if (!m && !f && sg && HasNominalGroupHead(s, false, false) && sg->Kind != KindItPredicate &&
        categoryOf(sh) != CatPronoun && HasNominalGroupHead(i, false, false) && !textIn(ih, BareHeads) &&
        !BareHeads.View().contains(u'<' + withoutHomographNumber(wordOf(ih)->Text) + u'>') &&
        !textIn(v - 1, u"<this><there>"_tags) && !textIn(v + 1, AfterVerbWords) &&
        !textIn(s, VagueSubjects) && !textIn(g ? int(g->Last) : i, u"<many><one>"_tags)) {
        // With "is" or "are" the verb is only marked and the predicate stays nominative. With
        // another verb, as in "My brother was a teacher", an article on the predicate and none on
        // the subject sets m, and this holds for targets other than Polish too.
        if (textIn(v, u"<is><are>"_tags))
            wordOf(v)->AddFeature(FeatMarkedBe);
        else if (textIn(i, GroupCasesArticles) && !textIn(sFirst, GroupCasesArticles))
            m = true;
    }
    if (!(m && !f)) return CaseNominative;
    // coordinated nominal predicates up to the next finite verb become appositions of this one
    const int next = g ? FindFiniteVerb(g->Last + 1, false) : -1;
    // Without a further finite verb the search runs to the end of the sentence.
    const int end = IsValidIndex(next) ? next : GetWords()->GetCount();
    for (int n = g ? g->Last + 1 : i + 1; n < end; ++n)
        if (TBaseExprGroup* other = nounGroupOf(n); other && other->Kind == KindCoordinatedPredicativeNoun)
            other->SetKind(KindNoClauseRole);
    return CaseInstrumental;
}

// The noun group before the one at x (the nearest noun group ending before x) is `before` (null: there is
// none, x's group is the sentence's first).
bool TExpressionEn::groupBeforeIs(int x, const TBaseExprGroup* before) {
    // Words of x's own group are passed over, so x need not be its first word. Groups are compared
    // by identity, not by content.
    for (int n = x - 1; n >= 0; --n)
        if (TBaseExprGroup* g = nounGroupOf(n); g && g != nounGroupOf(x)) return g == before;
    // With no earlier group the answer is true only if the caller asked for none, which is how
    // nominalPredicateCase checks that the subject opens the sentence's groups.
    return before == nullptr;
}

} // namespace wf
