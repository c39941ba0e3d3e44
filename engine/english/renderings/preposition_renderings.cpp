// Renderings of prepositions chosen from the noun group after them and from the verb of their clause:
// time prepositions by tense and aspect, "to" and "with" as a bare Polish dative or instrumental, "by" as
// agent, means of transport or author, "from" before numbers, "over" after a noun, and a few more. A
// preposition that no rule settles takes the first of its collocations whose template the end of the
// following noun group satisfies.

#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/late/german_word_choice.h"
#include "engine/english/word_lists.h"

#include "dictionary/archive/collocation.h"
#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_match.h"

#include <array>
#include <vector>

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

constexpr int TenseFutureCode = 3;
constexpr int GroupNumberSingular = 1;
constexpr int PolishPresentTenseForm = 1;
constexpr int OwnGenderMasculine = 1;
constexpr int TenseCodeEstimatedBe = 9;

const TTagList ThankYouPhrases{
    u"<thank you><thank you very much><thank you so much><to thank you><to thank you very much>"
    u"<to thank you so much>"};
const TTagList ForSkippedWords{u"<about><about1><about2><above><below><under><over>"};
const TTagList ForQuantityWords{u"<thousands><hundreds><the first half><half>"};
const TTagList CookingVerbs{u"<cook><simmer><roast><allow to rest>"};
const TTagList IndefiniteOne{u"<a><an><one><1>"};
const TTagList PrepositionRenderingsGivingVerbs{
    u"<offer><lend><pay><grant><hand><lend><owe><send><show><tell><pass><pay><promise><read><sell>"};
// Verbs whose "to" person is a bare German dative besides those above ("give it to me": gib es mir).
const TTagList GermanDativeGivingVerbs{u"<give><bring>"};
const TTagList InstrumentVerbs{u"<fill><cover><endow><load><stuff>"};
const TTagList HardWork{u"<work><hard work>"};
// Verbs whose "for" and a length of time name a time set aside, German "für" ("für drei Nächte gebucht").
const TTagList ForIntendedTimeVerbs{
    u"<book><reserve><rent><hire><let><lease><borrow><lend><go><go away><leave><come><travel><fly><plan>"
    u"<invite><employ><elect><appoint><sentence><ban><suspend><close><postpone><delay><move><pay><buy><"
    u"sell>"};
const TTagList MeansOfTransport{u"<rail><tram><tramway><radio><plane><steamer><sea><train>"};
const TTagList DayAndNight{u"<night><day>"};
// Nouns that name a point in time a deadline can be set to besides the time words.
const TTagList DeadlineNouns{
    u"<end><beginning><start><middle><deadline><weekend><evening><morning><afternoon>"};
const TTagList AgeVerbs{u"<die><come of age>"};
const TTagList SideOwners{u"<by><at><on>"};
// Verbs that move or place something somewhere: a two-way preposition after them names where to, the German
// accusative ("Put the pan in the oven": in den Ofen; "She fell on the floor": auf den Boden).
const TTagList PlacingVerbs{
    u"<put><place><lay><set><hang><pour><throw><drop><stick><insert><plug><pack><push><pull><slide><spill>"
    u"<tip><empty><load><fall><jump><climb><step><sit down><lie down><get><move><carry><bring><take><send>"
    u"<stuff><tuck><squeeze><fit><hammer><screw><glue><paste><copy><save><drag><lean><kick><shove>"};
// The two-way prepositions with their German accusative rendering.
struct TwoWayPreposition {
    QStringView English;
    QStringView German;
};
constexpr std::array<TwoWayPreposition, 9> TwoWayPrepositions = {{
    {u"in", u"in *61 $4"},
    {u"on", u"auf *61 $4"},
    {u"under", u"unter *61 $4"},
    {u"behind", u"hinter *61 $4"},
    {u"between", u"zwischen *61 $4"},
    {u"beside", u"neben *61 $4"},
    {u"next to", u"neben *61 $4"},
    {u"in front of", u"vor *61 $4"},
    {u"over", u"über *61 $4"},
}};
// Every text the rules of SelectPrepositionTranslations ask of the preposition itself: a word not among
// them skips those questions.
const TTagList PrepositionRenderingsRuleWords{
    u"<around><at><by><concerning><for><from><in><of><on><out of><over><since><till><to><until><with>"};

// The verbs that take an instrument after "with" without a preposition in Polish, each with its nouns.
struct VerbInstrumentPair {
    QStringView Verb;
    QStringView Nouns;
};

constexpr std::array<VerbInstrumentPair, 11> VerbInstrumentPairs = {{
    {u"write", u"<pen><pencil>"},
    {u"raise", u"<hand>"},
    {u"fill", u"<water><sand>"},
    {u"cover", u"<dust><snow>"},
    {u"load", u"<timber><wood>"},
    {u"stuff", u"<straw>"},
    {u"cut", u"<knife>"},
    {u"see", u"<eye><telescope>"},
    {u"hear", u"<ear>"},
    {u"sweep", u"<broom>"},
    {u"kick", u"<heels>"},
}};

} // namespace

// The renderings of prepositions.
void TExpressionEn::SelectPrepositionTranslations() {
    TBaseExprWords* words = GetWords();
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    const bool german = target == TargetGerman;
    auto word = [&](int k) -> TBaseExprWord* { return IsValidIndex(k) ? words->GetWord(k) : nullptr; };
    auto baseIn = [&](int k, const auto& list) {
        return IsValidIndex(k) && BaseFormInList(k, list);
    };
    auto textIn = [&](int k, const auto& list) { return IsValidIndex(k) && WordInList(k, list); };
    auto head = [&](int k) { return GetNounGroupHead(k); };
    auto groupOf = [&](int k) -> TBaseExprGroup* {
        TBaseExprWord* w = word(k);
        return w && IsInNounGroup(k) ? w->GetGroup() : nullptr;
    };
    auto startsUpper = [](const QString& t) { return !t.isEmpty() && t.front().isUpper(); };
    auto startsLower = [](const QString& t) { return !t.isEmpty() && t.front().isLower(); };
    auto isPerson = [&](int k) {
        return WordHasFeature(k, FeatPerson) || WordHasFeature(head(k), FeatPerson);
    };

    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->HasFeature(FeatRenderingFixedByRule) || w->HasFeature(FeatTranslationSetByRule)) continue;
        const int p = i - 1;
        const int n = i + 1;
        bool settled = false;
        // Renders word i for one target; true when the sentence has that target.
        auto renderFor = [&](int forTarget, const QString& text) {
            if (target != forTarget) return false;
            w->ReplaceTranslations(text, false);
            return true;
        };
        const bool nInGroup = IsValidIndex(n) && IsInNounGroup(n);
        // WordIs(i, text), answered false at once for a word that is none of the texts.
        const bool ruleWord = WordInList(i, PrepositionRenderingsRuleWords);
        auto is = [&](QStringView text) {
            Q_ASSERT(ruleWord ||
                     !WordIs(i, text)); // every text asked here belongs in PrepositionRenderingsRuleWords
            return ruleWord && WordIs(i, text);
        };
        // The preposition's collocations: the first whose template the end of the group after it fits.
        const auto renderByCollocations = [&] {
            if (!WordCategoryIs(i, CatPreposition) || !nInGroup) return;
            const int l = GetGroupLast(n);
            if (w->BaseForm.isEmpty()) return;
            const auto lines = CollocationRecords(w->BaseForm);
            if (!lines) return;
            for (const TCollocation& c : *lines) {
                if (c.Parts.isEmpty() || !MatchTemplateToken(l, c.Parts.front())) continue;
                w->ReplaceTranslations(c.Translation, false);
                break;
            }
        };
        // A two-way preposition after a verb that places or moves something, with its object or right after
        // it, names the goal: the German accusative. The verb must be the clause's, before the preposition.
        if (german && nInGroup && WordCategoryIs(i, CatPreposition)) {
            const TwoWayPreposition* twoWay = nullptr;
            for (const TwoWayPreposition& t : TwoWayPrepositions)
                if (WordIs(i, t.English.toString())) twoWay = &t;
            if (twoWay) {
                int v = p;
                // Back over the verb's object group, its particle or an adverb to the verb.
                if (IsValidIndex(v) && IsInNounGroup(v)) v = GetGroupFirst(v) - 1;
                while (IsValidIndex(v) && (WordCategoryIs(v, CatAdverb) || WordCategoryIs(v, CatParticle)) &&
                       !WordHasFeature(v, FeatClauseStart))
                    --v;
                const int h = head(n);
                const bool timeHead =
                    BaseFormInCategory(h, u"time$"_s) || BaseFormInCategory(h, u"timespan$"_s) ||
                    BaseFormInCategory(h, u"fraction$"_s) || BaseFormInCategory(h, u"month$"_s) ||
                    BaseFormInCategory(h, u"weekday$"_s);
                if (!timeHead && IsValidIndex(v) && IsVerbReading(v) && BaseFormInList(v, PlacingVerbs) &&
                    !(BaseFormIs(v, u"get"_s) && !WordIs(i, u"in"_s) && !WordIs(i, u"on"_s))) {
                    w->ReplaceTranslations(twoWay->German.toString(), false);
                    continue;
                }
            }
        }
        // Every rule before the collocations asks for one of the rule words (the side owners, "by" and "to"
        // among them): any other word goes to its collocations at once (one holding a bracket could match a
        // run of items of a shorter list, and takes the rules).
        if (!ruleWord && !textmatch::hasChar(w->Text, u'>')) {
            renderByCollocations();
            continue;
        }

        // "at" a temperature, speed or pressure is "bei" ("at temperatures between 2 °C and 8 °C", "at 100 degrees
        // Celsius", "at high speed").
        if (german && is(u"at") && WordCategoryIs(i, CatPreposition) && nInGroup && GetGroupFirst(n) == n) {
            bool measure = false;
            for (int k = n; k <= GetGroupLast(n) && !measure; ++k)
                measure = BaseFormInList(k, u"<temperature><speed><pressure><degree><degree Celsius><degree Fahrenheit>"_tags) ||
                          word(k)->Text == u"C"_s || word(k)->Text == u"F"_s;
            if (measure) {
                renderFor(TargetGerman, u"bei $3"_s);
                w->FixedRendering = u"bei"_s;
                if (TBaseExprGroup* g = groupOf(n)) g->TargetCase = CaseDative;
                continue;
            }
        }

        // A change in amount: "by" the difference is "um", "to" the new amount "auf" ("Prices rose by 5 per
        // cent to 2.4 per cent": um 5 Prozent auf 2,4 Prozent).
        if (german && WordCategoryIs(i, CatPreposition) && WordInList(i, u"<by><to>"_tags) && nInGroup &&
            (IsCardinalNumeral(n) || WordHasFeature(n, FeatNumberLike) ||
             (WordInList(n, u"<a><an>"_tags, true) && WordHasFeature(head(n), FeatTimeExpression))) &&
            GetGroupFirst(n) == n && baseIn(FindClauseMainVerb(i, false), ChangeVerbs)) {
            renderFor(TargetGerman, is(u"by") ? u"um $4"_s : u"auf $4"_s);
            w->FixedRendering = is(u"by") ? u"um"_s : u"auf"_s;
            if (TBaseExprGroup* g = groupOf(n)) g->TargetCase = CaseAccusative;
            continue;
        }

        if (is(u"since") && WordCategoryIs(i, CatPreposition) && nInGroup && target == TargetGerman) {
            // "since" with a perfect: the German verb goes to the present or the past as with "for" ("He has
            // been living in Berlin since 2010": Er lebt seit 2010 in Berlin).
            TBaseExprWord* vw = word(FindClauseMainVerb(i, false));
            if (vw && vw->GetIndex() < i && (vw->Aspect == 3 || vw->Aspect == 4) && vw->Voice != VoicePassive &&
                (vw->FormCode == 1 || vw->FormCode == 2) && vw->Negation1 <= 0)
                vw->TargetFormCode = vw->FormCode;
        } else if (is(u"at") && WordCategoryIs(i, CatPreposition) && nInGroup && target == TargetGerman &&
                   BaseFormIs(SkipAdverbials(p, true), u"work"_s) && BaseFormInCategory(head(n), u"employer$"_s)) {
            // Working at a firm is working for it: "bei der Bank arbeiten".
            settled = renderFor(TargetGerman, u"bei $3"_s);
        } else if (is(u"for")) {
            if (textIn(SkipAdverbials(p, true), ThankYouPhrases)) {
                renderFor(TargetPolish, u"za $4"_s);
            } else if (const int span = ForDurationGroupGerman(*this, i); span >= 0) {
                // A length of time in German: "seit" with a perfect, whose verb goes to the present or
                // the past ("He has lived here for five years": Er lebt seit fünf Jahren hier); the
                // accusative with "lang" after a verb of lasting ("We waited for an hour": eine Stunde
                // lang, "Hold the button for ten seconds": zehn Sekunden lang); "für" after a verb that
                // sets a time aside ("She went away for a week", "I booked a room for three nights").
                // A word of degree before the amount stays before its article ("mindestens eine Stunde
                // lang", "für fast eine Woche", not "eine mindestens Stunde").
                if (TBaseExprGroup* g = groupOf(span); g && g->First < span) g->SetFirst(span);
                TBaseExprWord* vw = word(FindClauseMainVerb(i, false));
                const bool perfect = vw && (vw->Aspect == 3 || vw->Aspect == 4) && vw->Voice != VoicePassive &&
                                     (vw->FormCode == 1 || vw->FormCode == 2) && vw->Negation1 <= 0;
                if (perfect) {
                    settled = renderFor(TargetGerman, u"seit $3"_s);
                    vw->TargetFormCode = vw->FormCode;
                } else if (vw && (BaseFormInCategory(vw->GetIndex(), u"durative$"_s) ||
                                  !baseIn(vw->GetIndex(), ForIntendedTimeVerbs))) {
                    w->ProducesOutput = 0;
                    if (TBaseExprGroup* g = groupOf(span)) g->TargetCase = CaseAccusative;
                    word(GetGroupLast(span))->AddTextAfter(u" lang"_s);
                    settled = true;
                }
            } else {
                int e = n;
                while (textIn(e, ForSkippedWords))
                    ++e;
                if (textIn(e, ForQuantityWords) && WordIs(e + 1, u"of"_s)) e += 2;
                if (IsValidIndex(e) && IsInNounGroup(e) && WordHasFeature(head(e), FeatTimeExpression)) {
                    int v = FindClauseMainVerb(i, false);
                    if (TBaseExprWord* vw = word(v)) {
                        if (vw->HasFeature(FeatGovernedByModal))
                            v = FindClauseFiniteVerb(i);
                        else if (vw->Voice == VoicePassive)
                            v = v - 1;
                    }
                    if (TBaseExprWord* vw = word(v)) {
                        const int tense = vw->FormCode;
                        const int aspect = vw->Aspect;
                        const int voice = vw->Voice;
                        if (baseIn(v, CookingVerbs)) {
                            renderFor(TargetPolish, u"przez $4"_s);
                        } else if (tense == 2 && voice < 1) {
                            renderFor(TargetPolish, u"przez $4"_s);
                        } else if ((tense == 1 || tense == 2 || tense == 9) && (aspect == 3 || aspect == 4) &&
                                   voice != VoicePassive) {
                            settled = renderFor(TargetPolish, u"od $2"_s);
                            if (settled && tense == 1) vw->TargetFormCode = PolishPresentTenseForm;
                        } else if ((tense == 1 && (aspect == 1 || aspect == 2) && voice < 1) || tense == 3) {
                            settled = renderFor(TargetPolish, vw->Negation1 > 0 ? u"przez $4"_s : u"na $4"_s);
                        } else if ((tense == 4 || tense == 6) && voice <= 0) {
                            settled = renderFor(TargetPolish, u"przez $4"_s);
                        }
                    }
                }
            }
        } else if (is(u"in")) {
            if (nInGroup && WordHasFeature(head(n), FeatTimeExpression)) {
                const int l = GetGroupLast(n);
                const TBaseExprGroup* g = groupOf(l);
                const int number = g ? g->Number : 0;
                if ((number == GroupNumberPlural && n < l && IsCardinalNumeral(l - 1)) ||
                    (number == GroupNumberSingular && textIn(n, IndefiniteOne))) {
                    TBaseExprWord* v = word(FindClauseMainVerb(i, false));
                    if (v && v->FormCode == TenseFutureCode) settled = renderFor(TargetPolish, u"za $4"_s);
                }
            }
        } else if (is(u"from")) {
            if (nInGroup) {
                const int l = GetGroupLast(n);
                if (WordHasFeature(l, FeatPerson)) {
                    settled = renderFor(TargetPolish, u"od $2"_s);
                } else if (WordHasFeature(n, FeatYear) && WordIs(i + 2, u"to"_s) &&
                           WordHasFeature(i + 3, FeatYear)) {
                    settled = renderFor(TargetPolish, u"od $2"_s) || renderFor(TargetGerman, u"ab"_s) ||
                              renderFor(TargetFrench, u"à partir de"_s);
                } else if (startsUpper(word(l)->BaseForm)) {
                    settled = renderFor(TargetPolish, u"z $2"_s);
                } else if (WordHasFeature(n, FeatYear)) {
                    settled = renderFor(TargetGerman, u"ab"_s) || renderFor(TargetFrench, u"à partir de"_s);
                }
            }
        } else if (is(u"to")) {
            if (nInGroup) {
                const int v = FindClauseMainVerb(i, false);
                TBaseExprWord* vw = word(v);
                if (vw) {
                    const bool giving = baseIn(v, PrepositionRenderingsGivingVerbs) ||
                                        (german && baseIn(v, GermanDativeGivingVerbs));
                    // "send a letter to her" gives to her (dative); "send the children to their aunt"
                    // sends people to a place: "zu".
                    const int sent = SkipAdverbialsAndNot(v + 1);
                    const bool sendToThing =
                        BaseFormIs(v, u"send"_s) &&
                        (!isPerson(head(n)) ||
                         (IsValidIndex(sent) && GroupKindIs(sent, KindObject) && isPerson(head(sent))));
                    if (!giving || sendToThing) {
                        TBaseExprWord* nw = word(n);
                        if (BaseFormIs(v, u"be"_s) && vw->Aspect == 3 && startsUpper(nw->Text) &&
                            !nw->HasFeature(FeatTitle) && !nw->HasFeature(FeatFirstName) &&
                            !nw->HasFeature(FeatLastName) && polish) {
                            w->FixedRendering = u"w"_s;
                            if (TBaseExprGroup* g = groupOf(n)) g->TargetCase = CaseLocative;
                        }
                    } else {
                        const int l = SkipAdverbialsAndNot(v + 1);
                        const bool object = IsValidIndex(l) && GroupKindIs(l, KindObject);
                        if (((vw->Voice == VoicePassive && !object) || (vw->Voice == 0 && object)) &&
                            (polish || german)) {
                            w->ProducesOutput = 0;
                            if (TBaseExprGroup* g = groupOf(n)) g->TargetCase = CaseDative;
                            settled = true;
                            // A German dative goes before a noun object ("gibt ihrer Mutter das Buch"); an
                            // object pronoun stays first ("gibt es mir").
                            if (german && object && GetGroupLast(l) + 1 == i && !WordCategoryIs(head(l), CatPronoun))
                                words->MoveWordRange(i, GetGroupLast(n), GetGroupFirst(l));
                        }
                    }
                }
            }
        } else if (is(u"with")) {
            if (nInGroup) {
                const int v = FindClauseMainVerb(i, false);
                if (TBaseExprWord* vw = word(v)) {
                    const int l = SkipAdverbialsAndNot(v + 1);
                    const bool object = IsValidIndex(l) && GroupKindIs(l, KindObject);
                    if ((vw->Voice == VoicePassive && !object) || (vw->Voice == 0 && object)) {
                        const int h = GetGroupLast(n);
                        // The verb's row ends the search, whether or not the noun is one of its nouns.
                        for (const VerbInstrumentPair& row : VerbInstrumentPairs) {
                            if (vw->BaseForm != row.Verb) continue;
                            settled = WordInList(h, row.Nouns);
                            break;
                        }
                        if (!settled) {
                            const TBaseExprGroup* g = groupOf(n);
                            settled = baseIn(v, InstrumentVerbs) && !WordCategoryIs(n, CatDeterminer) &&
                                      !(g && g->Number == GroupNumberPlural) && startsLower(word(h)->Text);
                        }
                        if (settled && polish) {
                            w->ProducesOutput = 0;
                            if (TBaseExprGroup* g = groupOf(n)) g->TargetCase = CaseInstrumental;
                        }
                    }
                }
                if (w->ProducesOutput && !w->HasFeature(FeatTranslationSetByRule)) {
                    if (WordIs(n, u"no2"_s)) {
                        renderFor(TargetPolish, u"bez $2"_s);
                    } else if (WordIs(n, u"over"_s) && WordIs(head(n), u"years"_s)) {
                        const int after = GetGroupLast(n) + 2;
                        if (IsValidIndex(after) && IsInPrepositionalGroup(after) &&
                            textIn(head(after), HardWork))
                            renderFor(TargetPolish, u"po $6"_s);
                    }
                }
            }
        } else if (is(u"out of")) {
            if (nInGroup) {
                const int v = FindClauseMainVerb(i, false);
                if (baseIn(v, u"<be><live>"_tags) && SkipAdverbialsAndNot(v + 1) == i)
                    settled = renderFor(TargetPolish, u"poza $5"_s);
            }
        } else if (is(u"by")) {
            // "by" before an -ing form names the means: "durch" ("by pressing the button": durch das Drücken
            // des Knopfes).
            const auto ingForm = [&](int k) {
                if (!IsValidIndex(k)) return false;
                if (wordClassOf(k) == ClassEnIngForm) return true;
                const QString t = word(k)->Text.toLower();
                return t.size() > 5 && t.endsWith(u"ing"_s) && !BaseFormInCategory(k, u"time$"_s) &&
                       !textIn(
                           k,
                           u"<thing><nothing><something><anything><everything><spring><string><ceiling>"
                           u"<building><meeting><wedding><evening><morning><sibling><during><ring><king>"_tags);
            };
            // "by" a point in time is the deadline, after a passive too: "bis zu" with the dative after an
            // article ("by the end of the month": bis zum Ende des Monats, "by the weekend"), "bis" before
            // "next" or "this" ("by next week": bis nächste Woche).
            const int deadline = nInGroup ? head(n) : -1;
            const bool pointInTime =
                IsValidIndex(deadline) && GetGroupFirst(n) == n &&
                (BaseFormInList(deadline, DeadlineNouns) || WordHasFeature(deadline, FeatTimeExpression)) &&
                !BaseFormIs(deadline, u"time"_s);
            if (german && ingForm(n)) {
                settled = renderFor(TargetGerman, u"durch *61 $4"_s);
            } else if (german && pointInTime && WordIs(n, u"the"_s)) {
                settled = renderFor(TargetGerman, u"bis zu *61 $3"_s);
            } else if (german && ((pointInTime && WordInList(n, u"<next><this>"_tags, true)) ||
                                  (nInGroup && GetGroupFirst(n) == n &&
                                   (word(n)->Text.startsWith(u"next "_s, Qt::CaseInsensitive) ||
                                    word(n)->Text.startsWith(u"this "_s, Qt::CaseInsensitive))))) {
                settled = renderFor(TargetGerman, u"bis *61 $4"_s);
            } else if (nInGroup) {
                const int h = head(n);
                const TBaseExprGroup* g = groupOf(n);
                QString r;
                int rTarget = -1;
                if (baseIn(h, MeansOfTransport) && !textIn(n, Articles)) {
                    r = u"$5"_s, rTarget = TargetPolish;
                } else if (WordHasFeature(h, FeatTimeExpression) && WordIs(n, u"the"_s)) {
                    r = u"przez $4 / do"_s, rTarget = TargetPolish;
                } else if (!baseIn(h, DayAndNight) || textIn(n, Articles) || (g && g->Number > 1)) {
                    if ((i == 0 || BaseFormInCategory(p, u"opus$"_s)) &&
                        (isPerson(n) || IsUnknownCapitalized(n))) {
                        r = u"autorstwa $2"_s, rTarget = TargetPolish;
                    } else {
                        const int k = SkipAdverbialPhrases(p, true);
                        if (IsValidIndex(k) && (ParticipleUseIs(k, 1) || IsPassive(k)))
                            r = u"von $3"_s, rTarget = TargetGerman;
                    }
                } else {
                    r = u"$5"_s, rTarget = TargetPolish;
                }
                if (!r.isEmpty()) settled = renderFor(rTarget, r);
            }
        } else if (is(u"at")) {
            if (nInGroup) {
                const int h = head(n);
                if (startsUpper(word(h)->Text)) {
                    settled = renderFor(TargetPolish, u"w $6"_s);
                } else if (IsCardinalNumeral(n) && IsNounGroupLast(n) &&
                           baseIn(FindClauseMainVerb(i, false), AgeVerbs)) {
                    if (renderFor(TargetPolish, u"w wieku $2"_s)) {
                        TBaseExprWord* nw = word(n);
                        nw->TargetGender = OwnGenderMasculine;
                        nw->AddTextAfter(u" lat"_s);
                        settled = true;
                    }
                }
            }
        } else if (is(u"concerning")) {
            if (IsValidIndex(p) && IsInNounGroup(p) && nInGroup) {
                renderFor(TargetPolish, u"dotyczący *5 $2"_s);
                w->AddFeature(FeatRelatedGenderCaseNumberBack);
                w->TargetGender = GetTargetGender(p);
                if (const TBaseExprGroup* pg = groupOf(p)) {
                    w->TargetNumber = pg->Number;
                    w->RuleValue2 = pg->TargetCase;
                }
            }
        } else if (is(u"of")) {
            if (IsValidIndex(p) &&
                (BaseFormInCategory(p, u"east$"_s) || BaseFormInCategory(p, u"northeast$"_s)) &&
                WordCategoryIs(p, CatAdverb) && polish) {
                w->ProducesOutput = 1;
                settled = renderFor(TargetPolish, u"od $2"_s);
            }
        } else if (is(u"around")) {
            if (WordHasFeature(n, FeatNumberLike) || WordCategoryIs(n, CatNumeral))
                renderFor(TargetPolish, u"około $2"_s);
        } else if (is(u"over")) {
            if (target == TargetGerman && WordCategoryIs(p, CatNoun)) {
                renderFor(TargetGerman, u"über $4"_s);
            } else if (WordHasFeature(n, FeatNumberLike) || WordCategoryIs(n, CatNumeral)) {
                if (renderFor(TargetPolish, u"ponad $4"_s) && BaseFormIs(p, u"be"_s) && IsToInfinitive(p) &&
                    WordIs(i - 3, u"estimated"_s)) {
                    TBaseExprWord* pw = word(p);
                    pw->ReplaceTranslations(u"na"_s, false);
                    pw->FormCode = TenseCodeEstimatedBe;
                }
            }
        }

        // "on/by/at sb's side": Polish "po stronie", "u boku".
        if (!settled && textIn(i, SideOwners) && nInGroup) {
            const int h = head(n);
            if (WordIs(h, u"side"_s) && MatchTemplateToken(h - 1, u"sb's"_s) && polish) {
                if (is(u"on")) {
                    w->ReplaceTranslations(u"po $6"_s, false);
                    word(h)->ReplaceTranslations(u"strona *2"_s, false);
                } else {
                    w->ReplaceTranslations(u"u $2"_s, false);
                    word(h)->ReplaceTranslations(u"bok *11"_s, false);
                }
                settled = true;
                SetGroupHead(h, false);
            }
        }
        // "on" a day or a part of it is "an" with the dative, as before a weekday ("am Morgen ihrer
        // Hochzeit", "am ersten Tag", "an einem kalten Abend"); the night is left to its own renderings (in
        // der Nacht).
        if (!settled && german && is(u"on") && WordCategoryIs(i, CatPreposition) && nInGroup &&
            baseIn(head(n), u"<morning><afternoon><evening><day>"_tags)) {
            w->ReplaceTranslations(u"an *61 $3"_s, false);
            settled = true;
        }
        // "to" a town, a country or a continent: nach with the dative ("der Flug nach München", "nach
        // Spanien", "nach Europa"); a country named with its article takes "in" and the accusative ("in die
        // USA"). A name stands without a noun group of its own, so the collocations below would not see it.
        // "at" a town is "in" ("Hält dieser Zug in Köln?").
        if (!settled && german && is(u"at") && WordCategoryIs(i, CatPreposition) &&
            IsValidIndex(n) && !nInGroup && BaseFormInCategory(n, u"city$"_s)) {
            w->ReplaceTranslations(u"in *61 $3"_s, false);
            settled = true;
        }
        if (!settled && german && is(u"to") && WordCategoryIs(i, CatPreposition) &&
            IsValidIndex(n)) {
            const int place = nInGroup ? GetGroupLast(n) : n;
            // The German names some countries with their article as the English does not ("to Switzerland":
            // in die Schweiz).
            QString placeRendering;
            word(place)->GetMainTranslation(false, placeRendering);
            placeRendering = placeRendering.section(u" *"_s, 0, 0).trimmed();
            const bool germanArticle = Subset && Subset->TargetCategories && !placeRendering.isEmpty() &&
                                       Subset->TargetCategories->HasCategory(u"landart$"_s, placeRendering);
            if (BaseFormInCategory(place, u"landthe$"_s) || germanArticle) {
                w->ReplaceTranslations(u"in *61 $4"_s, false);
                settled = true;
            } else if (BaseFormInCategory(place, u"city$"_s) || BaseFormInCategory(place, u"country$"_s) ||
                       BaseFormInCategory(place, u"continent$"_s)) {
                w->ReplaceTranslations(u"nach *61 $3"_s, false);
                settled = true;
            }
        }
        // "until the end", "until the weekend": bis with an article is "bis zu" with the dative ("bis zum
        // Ende"); before a bare time or date it stays "bis" ("bis Montag", "bis 5 Uhr").
        if (!settled && german && (is(u"until") || is(u"till")) && WordCategoryIs(i, CatPreposition) &&
            nInGroup && GetGroupFirst(n) == n &&
            WordInList(n, u"<the><this><that><these><those>"_tags, true)) {
            w->ReplaceTranslations(u"bis zu *61 $3"_s, false);
            settled = true;
        }
        if (!settled) renderByCollocations();
    }
}

} // namespace wf
