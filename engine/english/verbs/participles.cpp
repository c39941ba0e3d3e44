// -ed forms that may be a past tense or a past participle (called, used, said): the decision from the
// words around the form, the inverted speech verbs of reported speech ("...," said John), and the
// regrouping that follows the decision. The same decision serves as a test: with testOnly set the
// sentence stays as it was and only the score comes back.
//
// The rules run in a fixed order; each step below sets the decision (q) or leaves it open for the next.
// Steps that only read are safe in test mode; every write is guarded by testOnly.

#include "engine/english/verbs/participles.h"
#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"

#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

namespace wf {

using namespace english;

namespace {

// Decides whether one -ed form is the verb of its clause or a participle. ResolveParticiple fills
// a TParticipleDecision with the positions to the left of the form, tries the quotation rule, then
// the clause rules, and the fallback if q is still 0. The first rule that decides ends the search,
// so moving a rule changes results. ApplyParticipleUse then writes the outcome to the word and its
// noun group. IsFiniteEdForm and IsParticipleEdForm run the same search in test mode and compare
// the score with a threshold.
constexpr int ScoreFinite = 100;
// The two scores are the ends of one scale; IsParticipleEdForm reads it from the other end as 100
// minus the score.
constexpr int ScoreParticiple = 0;

// Speech verbs by base form: at the sentence start, and elsewhere.
const TTagList SpeechVerbsAtStart{
    u"<say><ask><tell><suggest><answer><reply><report><cry><acknowledge><explain><demand><exclaim><call out>"
    u"<announce><recall><observe>"};
// The same verbs without "observe", which counts as a speech verb only at the sentence start.
const TTagList SpeechVerbs{
    u"<say><ask><tell><suggest><answer><reply><report><cry><acknowledge><explain><demand><exclaim><call out>"
    u"<announce><recall>"};
const TTagList ParticiplesSubjectPronouns{u"<I><you1><thou><he><she><we><they><it1><it11>"};
// "occured" is how the word is often misspelt; both spellings are read.
const TTagList ThereVerbs{u"<appeared><remained><seemed><existed><occured><occurred><ensued><followed>"};
// The characters a quotation may close with.
constexpr QStringView QuotationClosers = u"'\"\u201c\u201d\u201e\u00ab\u00bb?!";

// Prepositions, compared with the first part of a multi-word token.
const QString& prepositionList() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QString list = QStringLiteral(
        "<aboard><about><above><across><after><against><agin><along><alongside><amid><amidst><among><amongst>"
        "<ana><anent><around><at><athwart><barring><bating><before><behind><below><beneath><beside><besides>"
        "<between><betwixt><beyond><by><circa><concerning><considering><cum><despite><down><durante><during>"
        "<ere><except><excepting><for><from><gainst><in><inside><into><lest><maugre><mongst><natheless>"
        "<nathless><neath><notwithstanding><o'><of><off><on><onto><opposite><out><outside><over><past>"
        "<pending><per><regarding><respecting><round><sans><since><through><throughout><'til><till><to>"
        "<toward><towards><under><underneath><unlike><until><unto><up><upon><versus><via><vs><with><within>"
        "<without><de><von>");
    return list;
}

// Handed over in d.removed when a noun group follows as object; the feature is cleared only in
// ApplyParticipleUse, so a test run leaves the word as it was.
FeatureSet intransitiveOnly() {
    FeatureSet set;
    IncludeInSet(set, FeatIntransitive);
    return set;
}

// The classes in which the choice is still open. A plain past form or past participle is already
// settled and is not accepted by the two tests.
bool isEdClass(TWordClass c) {
    return c == ClassEnEdForm || c == ClassEnFiniteOrParticiple;
}

} // namespace

// ---- the entry ----

int TExpressionEn::ResolveParticiple(int i, bool testOnly) {
    // The early returns write nothing, even outside test mode. An invalid index counts as finite.
    if (!IsValidIndex(i)) return ScoreFinite;
    if (WordHasFeature(i, FeatPerfect)) return ScoreFinite;
    // A use decided earlier stands: the rules are not run again, and the groups are not changed a
    // second time.
    if (const int use = EdUseOf(wordOf(i)); use != 0)
        return use == EdUseAdjectival ? ScoreParticiple : ScoreFinite;

    TParticipleDecision d;
    d.i = i;
    d.testOnly = testOnly;
    // d.f is the nearest word on the left that is no adverbial: in "the recently founded firm" it
    // is "the".
    d.f = SkipAdverbials(i - 1, true);
    // d.e goes back over adverbs, conjunctions and commas to where the phrase begins, but not past
    // a clause start. In "Recently founded, the firm grew" the form is word 1 and d.e becomes 0.
    d.e = i;
    while (
        d.e > 0 && !WordHasFeature(d.e, FeatClauseStart) &&
        (categoryOf(d.e - 1) == CatAdverb || categoryOf(d.e - 1) == CatConjunction || textIs(d.e - 1, u",")))
        --d.e;

    // Reported speech at the sentence start: ' "..." ' said John, ' "..." ' whispered the old man.
    if (i == 0 && (baseFormIn(i, SpeechVerbsAtStart) || (IsReportingVerb(i) && !IsPerceptionVerb(i)))) {
        // A following word that is neither capitalized nor in a person group is hardly the
        // speaker. With no word behind the form, this objection falls away.
        const bool unlikely =
            IsValidIndex(i + 1) && wordOf(i + 1)->CapitalizedMark == 0 && !IsPersonGroup(i + 1);
        if (!unlikely) {
            if (TExpressionEn* previous = GetPreviousEn()) {
                // The sentence before may already show its German marks, the comma behind the closing one
                // („Komm her“,).
                QStringView closing = QStringView(previous->GetWords()->TextAfter).trimmed();
                if (closing.endsWith(u',')) closing.chop(1);
                if (CharFromEndInSet(QuotationClosers, closing, 0)) {
                    d.decide(EdUseVerbal);
                    // The quotation is what was said: the subject behind the verb is no object of it, and a
                    // verb with a reading of its own without one takes that (flüsterte Paul, not plauderte
                    // aus).
                    if (WordHasFeature(i, FeatIntransitive)) IncludeInSet(d.removed, FeatTransitive);
                }
            }
        }
    }
    if (d.q == 0) decideParticipleClauseRules(d);
    if (d.q == 0) decideParticipleFallback(d);

    // An adjectival decision returns 0 whatever score the rules left; other outcomes return the
    // score held in d.
    if (d.q == EdUseAdjectival) d.score = ScoreParticiple;
    if (!testOnly) ApplyParticipleUse(i, d.q, d.removed);
    return d.score;
}

bool TExpressionEn::IsFiniteEdForm(int i, int threshold) {
    if (!IsValidIndex(i) || !isEdClass(wordClassOf(i))) return false;
    // A stored decision answers at once; otherwise the rules run in test mode, so asking doesn't
    // change the sentence.
    return ParticipleUseIs(i, EdUseVerbal) || ResolveParticiple(i, true) >= threshold;
}

bool TExpressionEn::IsParticipleEdForm(int i, int threshold) {
    if (!IsValidIndex(i) || !isEdClass(wordClassOf(i))) return false;
    // A score of 0 counts here as 100. The two tests are not strict opposites: a score of 50 with
    // a threshold of 50 would satisfy both.
    return ParticipleUseIs(i, EdUseAdjectival) || 100 - ResolveParticiple(i, true) >= threshold;
}

// ---- applying the decision ----

void TExpressionEn::ApplyParticipleUse(int i, int use, const FeatureSet& removed) {
    if (!IsValidIndex(i)) return;
    TBaseExprWord* w = wordOf(i);
    w->CategoryMark1 = quint8(use);
    w->Features &= ~removed;
    if (w->WordClass == ClassEnFiniteOrParticiple) {
        if (use == EdUseVerbal) {
            // The verb reading moves the word out of the -ed classes, so the mark just stored is
            // cleared again. A participle keeps its mark and becomes a plain -ed form.
            w->SetWordClass(ClassEnVerbBaseOrPresent);
            w->CategoryMark1 = 0;
        } else if (use == EdUseAdjectival) {
            w->SetWordClass(ClassEnEdForm);
        }
    }
    if (use == EdUseAdjectival) {
        // A participle that can be transitive keeps only that reading; the intransitive and
        // linking ones are dropped.
        if (w->HasFeature(FeatTransitive)) {
            w->ExcludeFeature(FeatIntransitive);
            w->ExcludeFeature(FeatLinkingVerb);
        }
        TBaseExprGroup* group = nounGroupOf(i);
        if (group && group->First == i && group->Last != i && w->Voice == VoicePassive) {
            // The participle is split off the front of its noun group: a group from 3 to 5 becomes
            // 4 to 5, and word 3 gets a group of its own. The old group shrinks first, so the two
            // don't overlap.
            group->SetFirst(i + 1);
            GetWords()->AddGroup(i, GroupTypeNoun);
        } else if (!group) {
            GroupAdjective(i);
        }
        // Has to come after the regrouping, as it works on the group the participle has by then.
        SetAdjectivalGroupKind(i);
    } else if (use == EdUseVerbal && nounGroupOf(i)) {
        // The verb of the clause can't remain part of a noun group.
        RemoveFromNounGroup(i);
    }
}

// ---- the nested tests ----

bool TExpressionEn::IsThereVerbForm(TParticipleDecision& d) {
    const int i = d.i;
    // "There" must open the sentence or clause, as in "There appeared a man"; a "there" of place
    // further on doesn't count.
    const bool thereOpens = WordIs(i - 1, QStringLiteral("there"), true) &&
                            (i - 1 == 0 || WordHasFeature(i - 1, FeatClauseStart));
    return thereOpens && textIn(i, ThereVerbs);
}

bool TExpressionEn::IsSpeechVerbBeforePronoun(TParticipleDecision& d) {
    const int i = d.i;
    if (!baseFormIn(i, SpeechVerbs) || !textIn(i + 1, ParticiplesSubjectPronouns)) return false;
    // "Said he" is accepted only if no verb or auxiliary comes later; in "said he would come" the
    // pronoun is the subject of "would".
    return !IsValidIndex(StepToVerbOrAuxiliary(i + 2, false));
}

bool TExpressionEn::FindCoordinatedVerbForm(TParticipleDecision& d) {
    const int i = d.i;
    // What may stand between the conjunction and the partner verb: adverbs, further conjunctions
    // or commas, object groups and prepositional groups with their preposition.
    auto skippable = [this](int k) {
        return categoryOf(k) == CatAdverb || IsConjunctionOrComma(k) || GroupKindIs(k, KindObject) ||
               IsInPrepositionalGroup(k) ||
               (categoryOf(k) == CatPreposition && IsInPrepositionalGroup(k + 1));
    };
    int partner = -1;
    if (const int c = SkipAdverbialsAndNot(i - 1, true); IsConjunctionOrComma(c)) {
        int p = c - 1;
        // Noun groups are jumped whole. In "John opened the door and walked" the search starts at
        // "door", word 3, jumps to before "the" and finds "opened", word 1. The right side is
        // tried only if no conjunction or comma stands on the left.
        while (IsValidIndex(p) && skippable(p))
            p = IsInNounGroup(p) ? GetGroupFirst(p) - 1 : p - 1;
        partner = p;
    } else if (const int c2 = SkipAdverbials(i + 1); IsConjunctionOrComma(c2)) {
        int p = c2 + 1;
        while (IsValidIndex(p) && skippable(p))
            p = IsInNounGroup(p) ? GetGroupLast(p) + 1 : p + 1;
        partner = p;
    }
    if (!IsValidIndex(partner)) return false;
    int use = 0;
    if (baseFormIs(partner, u"be born"))
        use = EdUseAdjectival;
    else if (wordClassOf(partner) == ClassEnPastForm)
        use = EdUseVerbal;
    else if (wordClassOf(partner) == ClassEnPastParticiple)
        use = EdUseAdjectival;
    else if (wordClassOf(partner) == ClassEnEdForm)
        use = EdUseOf(wordOf(partner));
    // An -ed partner that is itself undecided gives 0 and settles nothing.
    if (use == 0) return false;
    d.decide(use);
    // The partner's voice is taken over too, but not by a verb with an intransitive reading. The
    // passive feature is looked at only after the voice has been copied.
    if (!d.testOnly && !WordHasFeature(i, FeatIntransitive)) {
        TBaseExprWord* w = wordOf(i);
        w->Voice = wordOf(partner)->Voice;
        if (w->Voice == VoicePassive && WordHasFeature(partner, FeatPassiveParticiple))
            w->AddFeature(FeatPassiveParticiple);
    }
    return true;
}

bool TExpressionEn::IsAfterAdjectiveAndBe(TParticipleDecision& d) {
    const int i = d.i;
    if (!textIs(i - 1, u"and") || !IsAdjectivalWord(i - 2)) return false;
    // In "He was more tired and bored" with the form at 5, the search starts at "more", word 2, or
    // before the adjective's group if it has one, and must reach a form of "be" or "become".
    const int before = IsInNounGroup(i - 2) ? GetGroupFirst(i - 2) - 1 : i - 3;
    int w = SkipAdverbials(before, true);
    if (textIn(w, u"<more><most><the most>"_tags)) w = SkipAdverbials(w - 1, true);
    return IsVerbWord(w) && baseFormIn(w, u"<be><become>"_tags);
}

// ---- the rules of the clause, in their order ----

bool TExpressionEn::decideParticipleClauseRules(TParticipleDecision& d) {
    // Signs right beside the form come first, then the searches through the sentence, and last
    // what the verb itself allows. Each step relies on the earlier ones having found nothing.
    const int i = d.i;
    // There appeared ...; said he.
    if (IsThereVerbForm(d) || IsSpeechVerbBeforePronoun(d)) {
        d.decide(EdUseVerbal);
        return true;
    }
    // At a clause start: "Founded in 1900, the firm ...".
    if ((d.e == 0 && !AfterCommaQuote) || (d.e > 0 && WordHasFeature(d.e, FeatClauseStart))) {
        // A participle phrase opening a clause describes a subject still to come. After a
        // quotation that ended with a comma, a form at the sentence start is left to the later
        // rules.
        d.decide(EdUseAdjectival);
        return true;
    }
    // After a preposition, an article, a passive voice, more/not/when; "called" after a comma.
    if (WordFirstPartInList(d.f, prepositionList()) ||
        (textIs(i - 1, u"this") && WordFirstPartInList(SkipAdverbials(i - 2, true), prepositionList())) ||
        textIn(d.f, u"<a><an><the>"_tags) || wordOf(i)->Voice == VoicePassive ||
        textIn(i - 1, u"<more><not><when>"_tags) || (textIn(i, CalledNamed) && textIs(i - 1, u","))) {
        // "This" needs a preposition before it, since on its own it may be the subject. The
        // article is looked for at d.f, so adverbs in between don't hide it.
        d.decide(EdUseAdjectival);
        return true;
    }
    // A subject pronoun or a relative pronoun with its own subject before the form.
    if (textIn(i - 1, u"<that3><that5>"_tags)) {
        d.decide(EdUseVerbal);
        return true;
    }
    int s = SkipAdverbials(i - 1, true);
    // In "they all called" the step over "all2" brings s to "they".
    while (textIn(s, u"<all2><both2>"_tags))
        s = SkipAdverbials(s - 1, true);
    if (textIn(s, ParticiplesSubjectPronouns) ||
        (textIn(i, u"<had><hadst>"_tags) && !baseFormIs(i - 1, u"be"))) {
        d.decide(EdUseVerbal);
        return true;
    }
    // Next to a finite verb, or after as.
    if (IsFiniteVerb(i - 1) || IsFiniteVerb(i + 1) || IsVerbReading(d.f) ||
        textIn(i - 1, u"<as><as good as><as to><->"_tags)) {
        // A neighbouring finite verb already serves the clause, as in "was called"; d.f finds it
        // behind adverbs too, as in "was recently called".
        d.decide(EdUseAdjectival);
        return true;
    }
    if (const int c = SkipAdverbialsAndNot(i - 1, true); textIs(c, u",") && realGroupOf(c - 1)) {
        // In "The firm, founded in 1900, grew" the group before the comma starts at 0, so no group
        // precedes it and the form describes the firm. With an earlier group, as in "John left the
        // firm, ...", the question stays open.
        const int first = realGroupOf(c - 1)->First;
        bool groupBefore = false;
        for (int k = 0; k < first && !groupBefore; ++k)
            groupBefore = realGroupOf(k) != nullptr;
        if (!groupBefore) {
            d.decide(EdUseAdjectival);
            return true;
        }
    }
    if (decideReportedSpeech(d)) return true;
    if (decideParticipleContext(d)) return true;
    if (decideBySubjectSearch(d)) return true;
    if (decideByObjectBefore(d)) return true;
    // A speech verb before the noun group, intransitive only, by after the form, that after it.
    if (IsInBareNounGroup(i - 1) && baseFormIn(GetGroupFirst(i - 1) - 1, SpeechVerbs) &&
        categoryOf(GetGroupFirst(i - 1) - 1) == CatVerb) {
        // In "He said the man called" the group behind "said" is the subject of a new clause. For
        // this reason decideByObjectBefore doesn't count speech verbs as governing an object.
        d.decide(EdUseVerbal);
        return true;
    }
    if (IsIntransitiveVerb(i, true)) {
        // A verb without a transitive reading has no passive participle to offer, so "the man
        // arrived" is finite.
        d.decide(EdUseVerbal);
        return true;
    }
    if (textIs(SkipAdverbialsAndNot(i + 1), u"by")) {
        // "By" names the doer of a passive, as in "a house owned by John".
        d.decide(EdUseAdjectival);
        return true;
    }
    if (WordIs(i + 1, QStringLiteral("that"), false, true)) {
        d.decide(EdUseVerbal);
        return true;
    }
    if (IsTransitiveVerb(i, true)) return decideTransitiveOnly(d);
    return decideOtherVerb(d);
}

bool TExpressionEn::decideReportedSpeech(TParticipleDecision& d) {
    const int i = d.i;
    const int b = SkipAdverbialsAndNot(i - 1, true);
    const bool bareBefore = IsInBareNounGroup(b);
    // For "said" a bare noun group before it is enough if a comma follows or the sentence ends in
    // a comma quotation.
    if (textIs(i, u"said") && bareBefore && (EndsCommaQuote || textIs(i + 1, u","))) {
        d.decide(EdUseVerbal);
        return true;
    }
    if (baseFormIn(i, SpeechVerbs)) {
        bool found = bareBefore && textIs(GetGroupFirst(b) - 1, u",");
        if (!found && textIs(b, u",") && IsInBareNounGroup(b - 1)) {
            // A name and its apposition between commas.
            const int comma = GetGroupFirst(b - 1) - 1;
            // In ", John, the driver, replied" with the first comma at 0, b is the comma at 5, the
            // apposition starts at 3, comma is 2, and the comma at 0 before "John" completes the
            // pattern.
            found = textIs(comma, u",") && IsInBareNounGroup(comma - 1) &&
                    textIs(GetGroupFirst(comma - 1) - 1, u",");
        }
        if (!found && IsInPrepositionalGroup(b)) {
            // Steps from "London" back to "the man" in ", the man from London replied", whether or
            // not the group itself includes the preposition.
            int p = GetGroupFirst(b) - 1;
            if (categoryOf(p) == CatPreposition) --p;
            found = IsInBareNounGroup(p) && textIs(GetGroupFirst(p) - 1, u",");
        }
        if (found) {
            d.decide(EdUseVerbal);
            return true;
        }
    }
    if (textIs(i, u"said") && bareBefore && IsPersonGroup(b)) {
        d.decide(EdUseVerbal);
        return true;
    }
    // "There is" or "there has been" behind a speech verb opens the clause that reports what was
    // said.
    if (baseFormIn(i, SpeechVerbs) && textIs(i + 1, u"there") &&
        (textIn(i + 2, u"<is><was><are><were>"_tags) ||
         (textIn(i + 2, u"<have><has><had>"_tags) && textIs(i + 3, u"been")))) {
        d.decide(EdUseVerbal);
        return true;
    }
    return false;
}

bool TExpressionEn::decideParticipleContext(TParticipleDecision& d) {
    const int i = d.i;
    // Coordinated after prepositional groups with no noun group before them.
    if (textIn(i - 1, u"<and><or><&>"_tags) && IsInPrepositionalGroup(i - 2) &&
        categoryOf(i + 1) == CatNoun) {
        // In "In towns and divided regions" p goes from "towns" over "In" to -1. With no noun
        // group left there is no subject for a finite verb, so the form belongs to the noun behind
        // it.
        int p = i - 2;
        while (IsInPrepositionalGroup(p)) {
            p = GetGroupFirst(p) - 1;
            if (categoryOf(p) == CatPreposition) --p;
        }
        if (!IsInNounGroup(p)) {
            d.decide(EdUseAdjectival);
            return true;
        }
    }
    // Signs in the next words. "This" counts as belonging to the noun only away from a sentence or
    // clause start, where it could be the subject.
    if ((textIn(i - 1, u"<these><those>"_tags) && categoryOf(i + 1) == CatNoun) ||
        (textIs(i - 1, u"this") && !WordHasFeature(i - 1, FeatClauseStart) && i - 1 != 0 &&
         wordClassOf(i + 1) == ClassEnNounSingular) ||
        (textIn(i, u"<associated><charged>"_tags) && textIs(i + 1, u"with")) ||
        (IsInBareNounGroup(i - 1) && IsBeAfterThere(GetGroupFirst(i - 1) - 1)) ||
        textIn(i - 1, u"<as if><if><if2>"_tags)) {
        d.decide(EdUseAdjectival);
        return true;
    }
    if (textIs(i - 1, u"other") && wordClassOf(i + 1) == ClassEnNounPlural) {
        d.decide(EdUseAdjectival);
        TBaseExprGroup* other = nounGroupOf(i - 1);
        TBaseExprGroup* next = nounGroupOf(i + 1);
        if (!d.testOnly && other && next && other != next && other->Last == i - 1 && next->First == i + 1) {
            // First and kind are copied before the deletion, since other must not be used after
            // it. With "other" at 2, the form at 3 and the next group from 4 to 5, the joined
            // group runs from 2 to 5.
            const int first = other->First;
            const TGroupKind kind = other->Kind;
            GetWords()->DeleteGroup(other->GetIndex());
            // The group is fetched again by word after the deletion instead of through next.
            if (TBaseExprGroup* joined = nounGroupOf(i + 1)) {
                joined->SetFirst(first);
                joined->SetKind(kind);
            }
        }
        return true;
    }
    if (categoryOf(i - 1) == CatVerb && baseFormIs(i - 1, u"stay")) {
        d.decide(EdUseAdjectival);
        return true;
    }
    // Comparisons, "tired and bored", a coordination after a sentence-initial group, "by doing".
    if (const int t = SkipAdverbials(i - 1, true); textIs(t, u"than")) {
        if (baseFormIs(FindClauseMainVerb(i, false), u"be") || (textIs(t - 1, u"rather") && [&] {
                // t - 2 is the word before "rather": "calm" in "calm rather than excited". The
                // last test is a range, so it depends on the order in which the adjective classes
                // are declared.
                const TWordClass c = wordClassOf(t - 2);
                return c == ClassEnNounOrAdjective || c == ClassEnNounVerbOrAdjective ||
                       c == ClassEnNounAdjectiveOrModifier || c == ClassEnNounVerbAdjectiveOrModifier ||
                       c == ClassEnAdjective || c == ClassEnAdjectiveOrVerb ||
                       (c >= ClassEnAdjectiveOrModifier && c <= ClassEnSuperlative);
            }())) {
            d.decide(EdUseAdjectival);
            return true;
        }
    }
    // The clause must end at the form; in "was tired and closed the door" the second word is a
    // verb with its own object.
    if (IsAfterAdjectiveAndBe(d) && IsClauseEnd(i)) {
        d.decide(EdUseAdjectival);
        return true;
    }
    // The group opens the sentence and no verb has come yet, as in "Owners and invited guests", so
    // the form goes with the noun behind it.
    if (textIn(i - 1, u"<and><or><but>"_tags) && IsInBareNounGroup(i - 2) &&
        SkipAdverbials(GetGroupFirst(i - 2) - 1, true) < 0) {
        d.decide(EdUseAdjectival);
        // The word behind the participle continues the coordination and so can't begin a clause.
        if (!d.testOnly && IsValidIndex(i + 1)) wordOf(i + 1)->ExcludeFeature(FeatClauseStart);
        return true;
    }
    // Fits "protected by using closed doors": d.f is "using", "by" stands before it, and
    // "protected" must already be decided as a participle.
    if (wordClassOf(d.f) == ClassEnIngForm && IngUseOf(wordOf(d.f)) == IngUseNominal &&
        textIs(d.f - 1, u"by") && ParticipleUseIs(d.f - 2, EdUseAdjectival) &&
        (categoryOf(i + 1) == CatNoun || categoryOf(i + 1) == CatAdjective)) {
        d.decide(EdUseAdjectival);
        return true;
    }
    return false;
}

bool TExpressionEn::decideBySubjectSearch(TParticipleDecision& d) {
    const int i = d.i;
    const bool afterPrepositional = IsInPrepositionalGroup(i - 1) && !WordHasFeature(i - 1, FeatDate);
    // The phrase must stand between two commas. With commas at 2 and 5, "in" at 3, "London" at 4
    // and the form at 6, the group starts at 4, and 4 - 2 gives the opening comma.
    const bool afterCommaPhrase =
        textIs(i - 1, u",") && ((categoryOf(i - 2) == CatPrepositionalLocution && textIs(i - 3, u",")) ||
                                (categoryOf(i - 2) == CatLocution &&
                                 WordFirstPartInList(i - 2, prepositionList()) && textIs(i - 3, u",")) ||
                                (IsInPrepositionalGroup(i - 2) && textIs(GetGroupFirst(i - 2) - 2, u",")));
    if (afterPrepositional || afterCommaPhrase) {
        // These fields keep their values even if this step decides nothing; d.e then holds the
        // place where the search stopped, no longer the start of the phrase.
        d.searched = true;
        int e = i - 1;
        while (e >= 0) {
            if (IsFiniteVerb(e)) {
                d.searchHitVerb = true;
                break;
            }
            if (IsInBareNounGroup(e)) {
                const TWordClass c = wordClassOf(e);
                // A participle after "be", as in "was called", may be grouped like a noun but is
                // no subject, so the search goes on past it.
                if (!((c == ClassEnEdForm || c == ClassEnPastParticiple) && baseFormIs(e - 1, u"be"))) break;
            }
            --e;
        }
        d.e = e;
        if (e < 0) {
            // Without a subject or verb to the left the form is a participle, except "rested" with
            // a determiner and noun group behind it.
            const bool rested =
                textIs(i, u"rested") && categoryOf(i + 1) == CatDeterminer && IsInBareNounGroup(i + 1);
            d.decide(rested ? EdUseVerbal : EdUseAdjectival);
            return true;
        }
        if (d.searchHitVerb) {
            d.decide(EdUseAdjectival);
            return true;
        }
    }
    if ((wordClassOf(i + 1) == ClassEnNounSingular || wordClassOf(i + 1) == ClassEnNounPlural) &&
        IsInBareNounGroup(i - 1) && baseFormIs(GetGroupFirst(i - 1) - 1, u"give")) {
        // In "give the men printed forms" the form belongs to the second object.
        d.decide(EdUseAdjectival);
        return true;
    }
    // Looks for an object behind the form, past time phrases. Most such forms are finite; the
    // cases below pick out the exceptions.
    const int n = SkipTimePrepositionalGroups(i + 1, false);
    if (IsInBareNonTimeNounGroup(n) && !IsAdjectivalGroup(n)) {
        // With "called" and its like, the noun behind may be a name, as in "a man called John", so
        // only an object pronoun counts as an object here.
        if (textIn(i, CalledNamedRelated) && !textIn(i + 1, ObjectPronouns)) return false;
        const TWordClass c1 = wordClassOf(i + 1);
        if (textIs(i, u"limited") && WordHasFeature(i + 1, FeatYear))
            d.decide(EdUseAdjectival);
        else if (isEdClass(wordClassOf(i - 2)) && IsFiniteVerb(i - 2) &&
                 wordClassOf(i - 1) == ClassEnIngForm && c1 == ClassEnNounPlural)
            d.decide(EdUseAdjectival);
        else if (!IsAdverbialIngForm(i - 1))
            d.decide(EdUseVerbal);
        else if (!textIs(i - 1, u"following"))
            d.decide(EdUseVerbal);
        else if (c1 == ClassEnNounSingular || c1 == ClassEnNounPlural)
            d.decide(EdUseAdjectival);
        else
            d.decide(EdUseVerbal);
        // Since a noun group follows, a verb that can be transitive loses its intransitive
        // reading; one that can't keeps it.
        if (WordHasFeature(i, FeatTransitive)) d.removed = intransitiveOnly();
        return true;
    }
    return false;
}

bool TExpressionEn::decideByObjectBefore(TParticipleDecision& d) {
    const int i = d.i;
    int p = i - 1;
    // One prepositional group is passed over, so the noun group before it can still be found as
    // the object.
    if (IsInPrepositionalGroup(p)) {
        p = GetGroupFirst(p) - 1;
        if (categoryOf(p) == CatPreposition) --p;
    }
    if (!IsInBareNounGroup(p)) return false;
    const int w = GetGroupFirst(p) - 1;
    // A group governed by "be" or a transitive verb already has its role, and the form describes
    // it: in "He found the door closed" p is 3 and w is 1.
    const bool governs = baseFormIs(w, u"be") ||
                         (IsVerbReading(w) && IsTransitiveVerb(w, false) && !baseFormIn(w, SpeechVerbs));
    if (!governs) return false;
    // In "The plan to save the town failed" w is "save", word 3, and "plan" stands at w - 2 with
    // no verb before it. The main verb is still missing, so the form is left open.
    if (IsToInfinitive(w) && realGroupOf(w - 2) && realGroupOf(w - 2)->InKindSet1() &&
        !HasVerbBeforeInClause(GetGroupFirst(w - 2) - 1))
        return false;
    // "the man that3 saw the dog bitten": the participle belongs to the object.
    const bool objectVerb =
        isEdClass(wordClassOf(w)) && IsFiniteVerb(w) && textIn(w - 1, u"<that3><who>"_tags);
    // With an -ed verb right after "who", as in "the man who called the firm waited", the object
    // lies inside the relative clause and the form is taken as the verb.
    d.decide(objectVerb ? EdUseVerbal : EdUseAdjectival);
    return true;
}

} // namespace wf
