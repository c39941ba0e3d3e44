// The -ing forms: adjective ("an interesting book"), noun ("reading books is fun") or adverbial clause
// ("walking home, he saw ..."). The decision is stored in the word's -ing use mark and the noun groups
// around the word are rebuilt to match; the object kind of the group after a verbal form follows.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/io/data_table.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// The two targets number their genders differently, so neuter is 4 for Polish and 3 for German.
// applyIngCommonSteps picks the constant by TargetLanguage, and the two must not be swapped.
constexpr int OwnGenderPolishNeuter = 4;
constexpr int OwnGenderGermanNeuter = 3;

// A noun group opening with one of these pronouns is taken as the subject of its own clause, so it
// never becomes the object of the -ing form before it.
const TTagList IngFormsSubjectPronouns{u"<I><you1><thou><he><she><we><they><it1><it11>"};
// Tested against the verb before the -ing form, not the -ing form itself: after one of these the
// form describes the subject, as in "came running".
const TTagList MotionAndCopula{u"<go><come><stand><sit><become><remain><seem><return><tell><look><sound>"};
// Compared with the base form of the -ing word. Before a noun these count as if they were
// intransitive, so "with increasing costs" gets an adjective although "increase" can also take an
// object.
const TTagList IngFormsChangeVerbs{u"<interest><neighbor><neighbour><drip><increase><decrease><decline>"};
// Exceptions to the intransitive rule in classifyIngInContext: a noun after one of these may be
// its complement rather than the noun it describes, so the decision is left to the later rules.
const TTagList LinkingVerbs{u"<be><become><feel><grow><appear><lay><lie><stand><remain><seem>"};
const TTagList SurprisingWords{u"<surprising><alarming><astonishing><stunning><astounding><threatening>"};
const TTagList DegreeWords{u"<more><less><most><the most><themost1>"};
const TTagList IndefinitePronouns{
    u"<nothing><anything><something><nobody><anybody><somebody><everybody><no one><noone><anyone>"
    u"<any one><someone><some one><everyone>"};

// The word lists of the classification, read once from the engine data.
struct IngLists {
    // Each string is a tag list to be handed to textIn. A list with no row in the table stays
    // empty.
    QString Adjectival, Detaching, Compound, AfterNoun, InGroup, Object1, Object2, Intransitive, Dashes;
};

const IngLists& ingLists() {
    // The static local is filled on the first call and shared from then on, so later changes to
    // the table have no effect in a running program. Rows with fewer than two columns and rows
    // with unknown names are passed over; if a name occurs twice, the later row wins.
    static const IngLists lists = [] {
        IngLists l;
        for (const QStringList& row : ReadDataTable(u":/engine_english/ing_forms.tsv"_s)) {
            if (row.size() < 2) continue;
            const QString& name = row.at(0);
            QString* slot = name == u"adjectival"     ? &l.Adjectival
                            : name == u"detaching"    ? &l.Detaching
                            : name == u"compound"     ? &l.Compound
                            : name == u"afternoun"    ? &l.AfterNoun
                            : name == u"ingroup"      ? &l.InGroup
                            : name == u"object1"      ? &l.Object1
                            : name == u"object2"      ? &l.Object2
                            : name == u"intransitive" ? &l.Intransitive
                            : name == u"dashes"       ? &l.Dashes
                                                      : nullptr;
            if (slot) *slot = row.at(1);
        }
        return l;
    }();
    return lists;
}

} // namespace

bool TExpressionEn::IsNounBeforeIng(int i) {
    // The word looked at is the one after i, where i is the -ing form itself. Nouns for persons
    // are left out, because "visiting friends" and "smiling friends" look alike and need other
    // evidence than the word lists.
    const TWordClass c = wordClassOf(i + 1);
    return (c == ClassEnNounSingular || c == ClassEnNounPlural) && !WordHasFeature(i + 1, FeatPerson);
}

void TExpressionEn::SetIngUse(int i, int use) {
    // The value is narrowed to quint8, so only real use codes may be passed; the -1 that
    // IngClausePosition can return must be kept out. Only the mark changes here, the groups are
    // rebuilt by applyIngCommonSteps.
    if (IsValidIndex(i)) wordOf(i)->CategoryMark2 = quint8(use);
}

// Decides the use from the -ing word and its neighbours alone. The first matching test wins, so
// the listed words come before the general tests of transitive and intransitive verbs. On false
// nothing has been changed and the caller sets its own default.
bool TExpressionEn::ClassifyIngByWordLists(int i) {
    const IngLists& l = ingLists();
    const bool n = IsNounBeforeIng(i);
    TBaseExprWord* w = wordOf(i);
    const bool prevNoun = wordClassOf(i - 1) == ClassEnNounSingular && !WordHasFeature(i - 1, FeatPerson);
    if (n && textIn(i, l.Adjectival)) {
        SetIngUse(i, IngUseAdjectival);
    } else if (n && textIn(i, l.Compound)) {
        SetIngUse(i, IngUseNominal);
        // FeatNominalIng marks a compound whose parts stay together: without it
        // applyIngCommonSteps would split the noun off into a group of its own and treat it as the
        // object.
        w->AddFeature(FeatNominalIng);
        w->AddFeature(FeatNounModifier);
    } else if (n && textIn(i, l.Object1)) {
        SetIngUse(i, IngUseNominal);
    } else if (n && wordOf(i + 1)->IsCapitalized() && !WordHasFeature(i + 1, FeatTitle) &&
               IsTransitiveVerb(i, true)) {
        // A capitalized noun that is no title, after a verb that can take an object, is read as
        // that object: "visiting London" is the act of visiting, not a London that visits.
        SetIngUse(i, IngUseNominal);
    } else if (n && textIn(i, l.Object2)) {
        SetIngUse(i, IngUseNominal);
    } else if (n && textIn(i, l.Detaching)) {
        SetIngUse(i, IngUseAdjectival);
        // The use has to be set first, since DetachAdjectivalIngForm does nothing for a form that
        // is not marked adjectival.
        DetachAdjectivalIngForm(i);
    } else if (textIs(i, u"speaking") && textIs(i + 1, u"truth")) {
        SetIngUse(i, IngUseNominal);
    } else if (n && IsIntransitiveVerb(i, true)) {
        // A verb without an object cannot govern the noun after it, so the noun must be what it
        // describes, as in "falling prices".
        SetIngUse(i, IngUseAdjectival);
    } else if (prevNoun && !n && textIn(i, l.AfterNoun)) {
        SetIngUse(i, IngUseNominal);
    } else if (prevNoun && !n && (IsIntransitiveVerb(i, true) || textIn(i, l.Intransitive))) {
        SetIngUse(i, IngUseAdjectival);
    } else {
        return false;
    }
    return true;
}

// Fixed word pairs, asked after a verb or preposition once ClassifyIngByWordLists has found
// nothing. On false the caller makes most forms nominal, so the adjectival pairs here are the
// exceptions to that default. Unlike IsNounBeforeIng, the test of the next word lets persons
// through, which "teaching assistant" needs.
bool TExpressionEn::ClassifyIngCollocations(int i) {
    // The table names singular and plural nouns alike ("teaching assistant", "spending cuts").
    const TWordClass next = wordClassOf(i + 1);
    if (next != ClassEnNounSingular && next != ClassEnNounPlural) return false;
    const bool adjectival =
        (textIs(i, u"grazing") && (baseFormIs(i + 1, u"animal") || WordHasFeature(i + 1, FeatAnimal))) ||
        (textIs(i, u"devastating") && baseFormIn(i + 1, u"<drought><wind>"_tags)) ||
        (textIs(i, u"fascinating") && !WordHasFeature(i + 1, FeatPerson)) ||
        (textIs(i, u"teaching") && baseFormIs(i + 1, u"assistant")) ||
        textIn(i, u"<leading><willing>"_tags) ||
        (textIs(i, u"appalling") && WordHasFeature(i + 1, FeatThing)) ||
        (textIs(i, u"breaking") && textIs(i + 1, u"news")) ||
        WordSequenceInList(i, 2, u"<accounting rules><pricing inefficiencies><non-performing loans>"_tags);
    if (adjectival) {
        SetIngUse(i, IngUseAdjectival);
        return true;
    }
    if (WordSequenceInList(i, 2,
                           u"<training purposes><logging concessions><lending decisions><lending standards>"
                           u"<spending cut><spending cuts>"_tags)) {
        SetIngUse(i, IngUseNominal);
        // Keeps the pair in one noun group; otherwise "purposes" in "training purposes" would be
        // split off as the object of "training".
        wordOf(i)->AddFeature(FeatNominalIng);
        return true;
    }
    return false;
}

void TExpressionEn::DetachAdjectivalIngForm(int i) {
    // Something must remain in the group once the -ing form has left, so a form that ends its
    // group stays where it is.
    if (!IngFormUseIs(i, IngUseAdjectival) || !IsInNounGroup(i) || IsNounGroupLast(i)) return;
    const TCategory before = categoryOf(i - 1);
    if (!IsValidIndex(i - 1) || (before != CatNoun && before != CatPronoun)) return;
    TBaseExprGroup* following = nounGroupOf(i);
    // The old group gives up word i before the new one is added, so the two do not overlap. In
    // "the man reading books", the group "reading books" becomes "reading" and "books".
    following->SetFirst(i + 1);
    TBaseExprWords* ws = GetWords();
    TBaseExprGroup* own = ws->GetGroup(ws->AddGroup(i, GroupTypeNoun));
    following = nounGroupOf(i + 1);
    if (own && following && following->HasFlag(GFlagTwoObjectPair)) {
        // The detached form now stands in the place the whole group had in the pair of objects, so
        // the kind and the pair flag move to it and the flag is cleared on the rest.
        own->SetKind(following->Kind);
        own->IncludeFlag(GFlagTwoObjectPair);
        following->ExcludeFlag(GFlagTwoObjectPair);
    }
}

// Judges an -ing form that opens its group by its place in the clause. A positive result is the
// use to set, 0 means undecided so that the word lists are asked next, and -1 means the use and
// the groups have already been set here and the caller must leave them alone.
int TExpressionEn::IngClausePosition(int i) {
    const bool last = IsNounGroupLast(i);
    // The word after the bare noun group at x (over adverbials), or -1.
    const auto afterBare = [&](int x) {
        return IsInBareNounGroup(x) ? SkipAdverbials(GetGroupLast(x) + 1) : -1;
    };
    const auto thirdPersonVerbAfter = [&](int x) {
        const int y = afterBare(x);
        return y >= 0 && IsVerbOrAuxiliary(y) && PersonNumberMatches(y, PersonThird);
    };
    // Steps back over conjunctions, so that an -ing form after an opening "and" or "when" still
    // counts as standing at the start of the clause.
    int e = i;
    while (!WordHasFeature(e, FeatClauseStart) && categoryOf(e - 1) == CatConjunction)
        --e;
    int v = SkipAdverbialPhrasesAndCommas(i - 1, true);
    if (!IsValidIndex(v)) v = 0;

    if (WordHasFeature(e, FeatClauseStart) || (textIs(i - 2, u",") && textIs(i - 1, u"but"))) {
        if (last) {
            // The pronoun can only open the main clause, so the -ing form before it is a clause of
            // its own: "Walking he saw ...".
            if (textIn(i + 1, u"<I><he><she><we><they>"_tags)) return IngUseAdverbial;
            // A preposition is stepped over to reach its noun. In "Living in London is expensive",
            // x is the group "London", the verb after it is third person, and the whole phrase is
            // therefore the subject.
            const int x = categoryOf(i + 1) == CatPreposition ? i + 2 : i + 1;
            if (thirdPersonVerbAfter(x)) return IngUseNominal;
            if (IsInBareNounGroup(x)) {
                // Two bare groups in a row before a verb are the object and then the subject of
                // the main clause. In "Leaving the house Tom saw ...", x is "the house", second is
                // "Tom" and "saw" follows, so the -ing form is adverbial.
                const int second = GetGroupLast(x) + 1;
                if (IsInBareNounGroup(second) && IsVerbOrAuxiliary(GetGroupLast(second) + 1))
                    return IngUseAdverbial;
            }
            if (textIs(i, u"consisting") && textIs(i + 1, u"of")) return IngUseAdjectival;
            const int y = afterBare(SkipAdverbials(i + 1));
            if (y >= 0) {
                // "Eating too much salt can lead to ...": the -ing form with its object and no comma before
                // the modal or verb is the subject; an -ing clause of its own ends with a comma.
                if (IsVerbOrAuxiliary(y))
                    return WordInList(
                               y, u"<can><could><may><might><must><should><will><would><shall><cannot>"_tags,
                               true)
                               ? IngUseNominal
                               : IngUseAdverbial;
                // Looks past adverbials and one comma for the main clause. In "Opening the door,
                // Tom saw ...", y is the comma, z moves on to "Tom" and the word after that group
                // is the verb "saw". Without such a subject and verb the form falls through to the
                // nominal reading.
                int z = SkipAdverbialPhrases(y);
                if (textIs(z, u",")) z = SkipAdverbialPhrases(z + 1);
                const int after = afterBare(z);
                if (after >= 0 && IsVerbOrAuxiliary(after)) return IngUseAdverbial;
            }
            return IngUseNominal;
        }
        // From here on the -ing form shares its group with a following word, and agreement decides
        // between adjective and verb with object. "Growing plants need water": plural head and
        // base form agree, so "plants" is the subject and "growing" an adjective. "Growing plants
        // needs water": they disagree, so the subject is the act of growing.
        const int h = GetNounGroupHead(i);
        const TWordClass hc = wordClassOf(h);
        if (hc != ClassEnNounSingular && hc != ClassEnNounPlural) return IngUseAdjectival;
        const int m = SkipAdverbialPhrases(GetGroupLast(h) + 1);
        const TWordClass mc = wordClassOf(m);
        if (mc == ClassEnVerbBase || mc == ClassEnVerbThirdPerson)
            return (hc == ClassEnNounSingular && mc == ClassEnVerbThirdPerson) ||
                           (hc == ClassEnNounPlural && mc == ClassEnVerbBase)
                       ? IngUseAdjectival
                       : IngUseNominal;
        // Where the verb shows no agreement, as in "Making mistakes can help", these four verbs
        // with a plural noun are read as verb and object.
        if (baseFormIn(i, u"<attempt><make><keep><limit>"_tags) && hc == ClassEnNounPlural &&
            IsVerbOrAuxiliary(m))
            return IngUseNominal;
        return textIs(i, u"excluding") ? IngUseAdverbial : IngUseAdjectival;
    }

    const bool subjectTest = IsInBareNounGroup(i + 1) && IsNounGroupFirst(i + 1) &&
                             !textIn(i + 1, IngFormsSubjectPronouns) &&
                             PersonNumberMatches(SkipAdverbials(GetGroupLast(i + 1) + 1), PersonThird);
    if (WordHasFeature(v, FeatClauseStart) && last && subjectTest) return IngUseNominal;
    if (textIs(i - 1, u",") && baseFormIs(i, u"visit") && last && subjectTest) {
        SetIngUse(i, IngUseNominal);
        // The group loses its function and its clause start so that SetVerbalFormObjectKind will
        // accept it as the object; a group that opens a clause as subject would be refused there.
        if (TBaseExprGroup* g = nounGroupOf(i + 1)) g->SetKind(KindNoFunction);
        wordOf(i + 1)->ExcludeFeature(FeatClauseStart);
        return -1;
    }
    if (WordHasFeature(v, FeatClauseStart) && last && categoryOf(i + 1) == CatPreposition &&
        IsPrepositionBeforeGroup(i + 1, false) &&
        PersonNumberMatches(SkipAdverbials(GetGroupLast(i + 2) + 1), PersonThird))
        return IngUseNominal;
    // The comma is looked for behind any adverbs: in "He left the room, quietly closing the door",
    // p is the comma and "room" stands before it, giving an adverbial clause. An intransitive form
    // before a noun is excepted, since it may be an adjective in an enumeration.
    const int p = SkipAdverbials(i - 1, true);
    const TCategory beforeComma = categoryOf(p - 1);
    if (textIs(p, u",") && IsValidIndex(p - 1) &&
        (beforeComma == CatNoun || beforeComma == CatVerb || beforeComma == CatPronoun) &&
        !(IsIntransitiveVerb(i, true) && IsNounBeforeIng(i)))
        return IngUseAdverbial;
    if (textIn(i - 1, u"<and><or><&>"_tags)) {
        // After "and" or "or" only a form that ends its group is compared with what precedes the
        // conjunction; one followed by its noun goes to the word lists.
        if (!last) return 0;
        const int b = SkipAdverbialPhrases(i - 2, true);
        if (IsInBareNounGroup(b)) {
            // Coordinated forms share one use. In "reading and writing", the group before "and"
            // opens with "reading", whose mark is copied; in "singing songs and dancing", it is
            // the word before "songs" that carries the adverbial mark. This relies on the earlier
            // form having been classified already.
            const int f = GetGroupFirst(b);
            if (wordClassOf(f) == ClassEnIngForm && IngUseOf(wordOf(f)) > 0) return IngUseOf(wordOf(f));
            if (IngFormUseIs(f - 1, IngUseAdverbial)) return IngUseAdverbial;
        }
        if (textIs(i - 2, u",") && textIs(i - 1, u"and")) {
            // The search begins before word i, so the form cannot find itself, and it stops at the
            // nearest earlier -ing form whatever its use.
            int k = i - 1;
            while (k >= 0 && wordClassOf(k) != ClassEnIngForm)
                --k;
            if (k >= 0 && IngFormUseIs(k, IngUseAdverbial)) return IngUseAdverbial;
        }
        if (categoryOf(i - 2) == CatNoun || IngFormUseIs(i - 2, IngUseNominal)) return IngUseNominal;
        return 0;
    }
    if (textIs(p, u",") && !IsInNounGroup(p - 1) && IsInNounGroup(SkipAdverbials(i + 1)))
        return IngUseAdverbial;
    if (textIs(i - 1, u"worth") && last) return IngUseNominal;
    return 0;
}

void TExpressionEn::ClassifyIngForm(int i) {
    // A progressive such as "is reading" belongs to its verb and gets no -ing use at all.
    if (!IsValidIndex(i) || WordHasFeature(i, FeatProgressive)) return;
    TBaseExprWord* w = wordOf(i);
    TBaseExprWords* ws = GetWords();
    const auto use = [&] { return int(IngUseOf(w)); };

    if (textIs(i, u"being") && IsNounGroupLast(i) &&
        (wordClassOf(i + 1) == ClassEnEdForm || wordClassOf(i + 1) == ClassEnPastParticiple) &&
        IsOneWordGroup(i + 1)) {
        const TCategory before = categoryOf(SkipAdverbials(i - 1, true));
        const bool nounBefore =
            IsValidIndex(SkipAdverbials(i - 1, true)) && (before == CatNoun || before == CatPronoun);
        if (nounBefore) {
            SetIngUse(i, IngUseAdjectival);
            // "the house being built": the participle alone carries the meaning, so "being" is
            // silenced.
            w->ProducesOutput = 0;
        } else if (textIs(i - 1, u",")) {
            SetIngUse(i, IngUseAdverbial);
        } else {
            SetIngUse(i, IngUseNominal);
            if (TBaseExprGroup* g = realGroupOf(i + 1)) g->IncludeFlag(GFlagChainGender1);
        }
        wordOf(i + 1)->AddFeature(FeatImperfectiveOfPair);
    } else if (textIs(i - 1, u"worth") && IsInNounGroup(i) && !IsNounGroupFirst(i) && IsNounGroupLast(i)) {
        TBaseExprGroup* g = nounGroupOf(i);
        // "worth reading" is cut in two: "worth" keeps the old group, now a plain predicative
        // without a noun, and the -ing form gets its own group as an attribute. The old group is
        // shortened before the new one is added.
        g->SetLast(i - 1);
        if (g->Kind == KindPredicativeNoun) g->SetKind(KindPredicative);
        TBaseExprGroup* own = ws->GetGroup(ws->AddGroup(i, GroupTypeNoun));
        if (own) own->SetKind(KindAttribute);
        SetIngUse(i, IngUseNominal);
    } else if (use() == 0) {
        // Runs only while the mark is still 0, so a use decided earlier is kept. The common steps
        // below are applied in either case.
        classifyIngInContext(i);
    }
    if (!IsValidIndex(i)) return;
    applyIngCommonSteps(i);
}

// The rules run from the most specific to the most general and the first match ends the method.
// Rules b, c and d depend on where the form stands in its noun group, and rule e takes what is
// left.
void TExpressionEn::classifyIngInContext(int i) {
    TBaseExprWord* w = wordOf(i);
    const IngLists& l = ingLists();
    const TWordClass next = wordClassOf(i + 1);
    if (WordHasFeature(i, FeatParticipleAfterHaving)) {
        // The word before the whole group is tested, not the word before i, so that a preposition
        // is found even when other words of the group precede the form.
        const int before = IsInNounGroup(i) ? GetGroupFirst(i) - 1 : i - 1;
        SetIngUse(i, categoryOf(before) == CatPreposition ? IngUseNominal : IngUseAdverbial);
        return;
    }
    if (WordHasFeature(i, FeatSplitLastPart) && IsInNounGroup(i) && !IsNounGroupLast(i)) {
        SetIngUse(i, IngUseAdjectival);
        return;
    }
    if (textIn(i - 1, l.Dashes) || textIn(i + 1, l.Dashes)) {
        SetIngUse(i, IngUseNominal);
        return;
    }
    if (textIs(i - 2, u"and") && textIs(i - 1, u",")) {
        SetIngUse(i, IngUseAdverbial);
        return;
    }
    // Outside a noun group the use remains undecided at 0; applyIngCommonSteps still runs
    // afterwards.
    if (!IsInNounGroup(i)) return;

    // a. first part of a compound inside a noun group
    if (textIn(i, l.InGroup) && !IsNounGroupLast(i) &&
        (next == ClassEnNounSingular || next == ClassEnNounPlural || next == ClassEnCollectiveNoun ||
         next == ClassEnPluralNominal || next == ClassEnNeuterNominal ||
         next == ClassEnPluralNominalGenitive || next == ClassEnGenitiveNoun ||
         next == ClassEnGenitivePlural)) {
        SetIngUse(i, IngUseNominal);
        w->AddFeature(FeatNominalIng);
        w->AddFeature(FeatNounModifier);
        return;
    }
    // b. the -ing form opens its noun group
    if (IsNounGroupFirst(i)) {
        // c is the nearest word before the form that is no adverbial, while i - 1 is its direct
        // neighbour. The rules below use one or the other on purpose, as some allow an adverb in
        // between and some do not.
        const int c = SkipAdverbials(i - 1, true);
        const TCategory cc = IsValidIndex(c) ? categoryOf(c) : CatNone;
        const TCategory before = IsValidIndex(i - 1) ? categoryOf(i - 1) : CatNone;
        if (cc == CatVerb || cc == CatPreposition) {
            if (cc == CatVerb && baseFormIn(c, MotionAndCopula)) {
                SetIngUse(i, IngUseAdjectival);
            } else if (cc == CatVerb && baseFormIn(c, u"<find><see>"_tags) && VoiceIs(c, VoicePassive)) {
                SetIngUse(i, IngUseAdjectival);
                // "was found sleeping": the form says something about the subject, so its group
                // becomes the predicative.
                nounGroupOf(i)->SetKind(KindPredicative);
            } else if (IsNounGroupLast(i) && textIn(c, u"<lay><laying><lain>"_tags)) {
                SetIngUse(i, IngUseAdjectival);
            } else if ((next == ClassEnNounSingular || next == ClassEnNounPlural) &&
                       (IsIntransitiveVerb(i, true) || baseFormIn(i, IngFormsChangeVerbs)) &&
                       !baseFormIn(i, LinkingVerbs)) {
                // "with rising prices": the verb takes no object, so it describes the noun,
                // although a preposition before it otherwise favours the nominal reading.
                SetIngUse(i, IngUseAdjectival);
            } else if (next == ClassEnNounPlural && baseFormIs(i, u"match") && baseFormIs(i - 1, u"have1")) {
                SetIngUse(i, IngUseAdjectival);
            } else if (baseFormIn(i - 1, u"<see><hear><feel><watch>"_tags) && VoiceIs(i - 1, VoicePassive)) {
                SetIngUse(i, IngUseAdverbial);
            } else if (IsInPrepositionalGroup(i) && IsNounBeforeIng(i) && textIn(i, SurprisingWords)) {
                SetIngUse(i, IngUseAdjectival);
            } else if (baseFormIs(c, u"emerge")) {
                SetIngUse(i, IngUseAdverbial);
            } else if (textIs(i, u"surprising")) {
                SetIngUse(i, IngUseAdjectival);
            } else if (!ClassifyIngByWordLists(i)) {
                if (textIs(i, u"damaging") && categoryOf(i - 1) == CatPreposition &&
                    next == ClassEnNounPlural)
                    SetIngUse(i, IngUseAdjectival);
                else if (!ClassifyIngCollocations(i))
                    SetIngUse(i, IngUseNominal);
            }
        } else if (before == CatNoun || before == CatPronoun) {
            const bool personBefore = WordHasFeature(i - 1, FeatPerson);
            if (IsNounGroupLast(i) && textIn(i, u"<smuggling><financing><blessing>"_tags) &&
                before == CatNoun) {
                SetIngUse(i, IngUseNominal);
            } else if (IsNounGroupLast(i) && textIn(i, l.InGroup) && before == CatNoun && !personBefore) {
                SetIngUse(i, IngUseNominal);
            } else if (textIn(i - 1, ObjectPronouns)) {
                SetIngUse(i, IngUseAdjectival);
            } else if (!ClassifyIngByWordLists(i)) {
                SetIngUse(i, IngUseAdjectival);
                // "the man reading a book": the form is detached before the kind is set, so that
                // only the form becomes the attribute after the noun and not its object as well.
                DetachAdjectivalIngForm(i);
                if (TBaseExprGroup* g = nounGroupOf(i)) g->SetKind(KindPostposedAttribute);
            }
        } else if (IsVerbReading(i + 1)) {
            SetIngUse(i, IngUseNominal);
        } else {
            // A result of -1 matches neither branch below, which leaves the marks set inside
            // IngClausePosition untouched.
            const int g = IngClausePosition(i);
            if (g > 0) {
                SetIngUse(i, g);
            } else if (g == 0 && !ClassifyIngByWordLists(i)) {
                SetIngUse(i, textIs(i - 1, u",") && IsNounGroupLast(i) ? IngUseAdverbial : IngUseAdjectival);
            }
        }
        return;
    }
    // c. the -ing form ends its noun group
    if (IsNounGroupLast(i)) {
        const bool degreeAfterPronoun = textIn(i - 1, DegreeWords) && textIn(i - 2, IndefinitePronouns);
        const bool degreeOpening = textIn(i - 1, DegreeWords) && IsNounGroupFirst(i - 1) &&
                                   !IsInBareNounGroup(i + 1) && !textIn(i, u"<training><funding>"_tags);
        if (degreeAfterPronoun || degreeOpening) {
            // "something more interesting" or a group opening with "more": the degree word shows
            // that the form is compared like an adjective, so the nominal default for the end of a
            // group does not apply.
            SetIngUse(i, IngUseAdjectival);
        } else if ((textIs(i - 1, u"the") && textIs(i, u"following") && !IsInNounGroup(i + 1)) ||
                   (textIs(i, u"coming") && IsInNounGroup(i + 1) &&
                    WordHasFeature(GetNounGroupHead(i + 1), FeatTimeExpression))) {
            SetIngUse(i, IngUseAdjectival);
            TBaseExprGroup* g = nounGroupOf(i);
            // "the following" with no noun in its group has nothing to take gender and number
            // from, so they are set here as neuter plural.
            g->Gender = GroupGenderNeuter;
            g->Number = GroupNumberPlural;
        } else {
            SetIngUse(i, IngUseNominal);
        }
        return;
    }
    // d. article, -ing form, adjective closing the group
    const TWordClass before = wordClassOf(i - 1);
    if ((before == ClassEnDefiniteArticle || before == ClassEnIndefiniteArticle) &&
        (next == ClassEnAdjective || next == ClassEnComparative || next == ClassEnSuperlative) &&
        IsNounGroupLast(i + 1)) {
        SetIngUse(i, IngUseNominal);
        TBaseExprGroup* g = nounGroupOf(i);
        // The group ends at the form before the adjective gets a group of its own. The head has to
        // be set again, since the -ing form is now the noun of the group, and a predicative group
        // becomes a noun predicative for the same reason.
        g->SetLast(i);
        SetGroupHead(i, true);
        if (g->Kind == KindPredicative) g->SetKind(KindPredicativeNoun);
        TBaseExprWords* ws = GetWords();
        if (TBaseExprGroup* own = ws->GetGroup(ws->AddGroup(i + 1, GroupTypeNoun)))
            own->SetKind(KindPostposedAttribute);
        return;
    }
    // e.
    if (!ClassifyIngByWordLists(i)) SetIngUse(i, IngUseAdjectival);
}

// Rebuilds the groups to fit the use. The order matters: C1 and C3 separate the form from its
// object, C4 can name that object only once it stands in another group, and C6 reads the kinds C4
// has set.
void TExpressionEn::applyIngCommonSteps(int i) {
    TBaseExprWord* w = wordOf(i);
    TBaseExprWords* ws = GetWords();
    const auto use = [&] { return int(IngUseOf(w)); };
    // C1: an adverbial -ing form leaves the noun group it opens
    if (use() == IngUseAdverbial && IsInNounGroup(i) && IsNounGroupFirst(i) && !IsNounGroupLast(i) &&
        categoryOf(GetNounGroupHead(i + 1)) == CatNoun)
        nounGroupOf(i)->SetFirst(i + 1);
    // C2
    if (use() == IngUseNominal && IsOneWordNounGroup(i)) nounGroupOf(i)->Gender = GroupGenderNeuter;
    // C3: the nominal form is a singular neuter noun heading a group of its own
    if (use() == IngUseNominal) {
        w->TargetNumber = OwnNumberSingular;
        if (TargetLanguage == TargetPolish) w->TargetGender = OwnGenderPolishNeuter;
        if (TargetLanguage == TargetGerman) w->TargetGender = OwnGenderGermanNeuter;
        if (!IsInNounGroup(i)) {
            ws->AddGroup(i, GroupTypeNoun);
        } else if (IsNounGroupFirst(i) && !IsNounGroupLast(i) && !w->HasFeature(FeatNominalIng)) {
            TBaseExprGroup* g = nounGroupOf(i);
            // The kind is read before the split because the new group of the form inherits it. In
            // "likes reading books", "reading" takes over the object role of the whole group, and
            // "books" is left for C4 to mark as the object of "reading".
            const TGroupKind kind = g->Kind;
            g->SetFirst(i + 1);
            TBaseExprGroup* own = ws->GetGroup(ws->AddGroup(i, GroupTypeNoun));
            TBaseExprGroup* following = nounGroupOf(i + 1);
            if (kind != KindSubject) {
                if (own) own->SetKind(kind);
            } else if (i > 0) {
                w->ExcludeFeature(FeatClauseStart);
                wordOf(i + 1)->AddFeature(FeatClauseStart);
            }
            if (following && following->InKindSet0()) following->SetKind(KindNoFunction);
        }
        if (IsOneWordNounGroup(i) || w->HasFeature(FeatGroupHead)) {
            // The form is now the noun of its group, so it becomes the head, and a predicative
            // group is changed to the kind for nouns.
            SetGroupHead(i, true);
            TBaseExprGroup* g = nounGroupOf(i);
            if (g && g->Kind == KindPredicative) g->SetKind(KindPredicativeNoun);
        }
    }
    // C4
    SetVerbalFormObjectKind(i);
    // C5
    if (IsOneWordNounGroup(i) && IsValidIndex(i - 1) && categoryOf(i - 1) == CatNoun &&
        !IsInNounGroup(i + 1) && textIs(i, u"building")) {
        SetIngUse(i, IngUseNominal);
        // "building" after a noun is the thing, not the act. Its one-word group is deleted first
        // so that GroupNoun can build the grouping anew.
        ws->DeleteGroupOfWord(i);
        GroupNoun(i);
    } else if (use() == IngUseAdjectival && IsAdjectivalGroup(i)) {
        SetAdjectivalGroupKind(i);
    }
    // C6: the verb-use features
    if (use() == IngUseAdjectival && IsInNounGroup(i) && !IsNounGroupLast(i)) {
        // As an adjective inside the group the form has no object, so where both features are
        // present the intransitive one prevails.
        if (w->HasFeature(FeatIntransitive)) w->ExcludeFeature(FeatTransitive);
        return;
    }
    const int after = IsInNounGroup(i) ? GetGroupLast(i) + 1 : i + 1;
    if (use() == IngUseNominal && IsNounGroupLast(i) &&
        (GroupKindIs(after, KindNominalObject) || GroupKindIs(after, KindNominalPredicative)) &&
        w->HasFeature(FeatTransitive)) {
        // An object found by C4 settles that the verb is used transitively, so the intransitive
        // feature is dropped and the verb form counts as decided.
        w->AddFeature(FeatVerbFormDecided);
        w->ExcludeFeature(FeatIntransitive);
    } else if (use() == IngUseAdjectival && IsValidIndex(i - 1) && categoryOf(i - 1) == CatNoun &&
               IsInNounGroup(i + 1) &&
               (categoryOf(i + 1) == CatPronoun || categoryOf(i + 1) == CatDeterminer)) {
        // "the man reading the book": a pronoun or determiner right after the form opens a new
        // group, which shows that the form governs it as a verb.
        w->AddFeature(FeatVerbFormDecided);
    }
}

// Marks the noun group right after a verbal form as its object or predicative. It needs the use
// already set and the form already separated from that group: while both share one group, nothing
// is changed.
void TExpressionEn::SetVerbalFormObjectKind(int i) {
    if (!IsValidIndex(i) || !IsInNounGroup(i + 1)) return;
    if (IsInNounGroup(i) && !IsNounGroupLast(i)) return;
    TBaseExprGroup* g = nounGroupOf(i + 1);
    const TGroupKind kind = g->Kind;
    if (kind != KindNoFunction && kind != KindObject && kind != KindPostposedAttribute) {
        const bool opensClause = WordHasFeature(g->First, FeatClauseStart);
        // A group marked as subject is changed only if it does not open a clause and either the
        // form itself is in a subject group or no verb follows. In "reading books is fun",
        // "reading" is the subject, so "books" can still become its object despite the verb after
        // it.
        const bool keep = kind == KindSubject && !opensClause &&
                          (GroupKindIs(i, KindSubject) || !IsVerbOrAuxiliary(g->Last + 1));
        if (!keep) return;
    }
    if (textIn(i + 1, IngFormsSubjectPronouns)) return;
    const bool adjectival = IsAdjectivalGroup(i + 1);
    const TGroupKind f = adjectival ? KindVerbalPredicative : KindVerbalObject;
    if (IsNominalVerbForm(i)) {
        if (textIn(i, u"<being><be>"_tags)) {
            g->SetKind(f);
            // After "being" the noun is a complement and not an object, hence the nominative.
            g->TargetCase = CaseNominative;
        } else if (IsDoubleObject(i, i + 1, g->Last + 1)) {
            // "giving Tom a book": the group after the form is the first object, and the group
            // following that one takes the kind a single object would have had.
            g->SetKind(KindFirstObject);
            if (TBaseExprGroup* second = nounGroupOf(g->Last + 1)) second->SetKind(KindNominalObject);
        } else {
            g->SetKind(adjectival ? KindNominalPredicative : KindNominalObject);
        }
    } else if (IngFormUseIs(i, IngUseAdverbial) || IngFormUseIs(i, IngUseAdjectival)) {
        g->SetKind(f);
    }
    // A group that depends on the form before it cannot open a clause, so a start mark left on it
    // is removed.
    wordOf(i + 1)->ExcludeFeature(FeatClauseStart);
}

} // namespace wf
