// The late word rules of the English analysis: the site memory of a text, and per word "there is/are"
// (German "es gibt"), "very much" (German "sehr"), "not yet" ("noch nicht"), "near", "continue",
// "need not", "I like" (German "gefällt mir"), the tense taken over by clause-tense words, the number
// of noun modifiers, the tense codes of participles, and for Polish "it is ... who", "it rains" and
// "English painting".

#include "engine/english/analysis.h"

#include <algorithm>

#include <QHash>

#include "dictionary/grammar/grammar_codes.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

constexpr int GermanNominalIngForm = 19;

const TTagList LateRulesWordsObjectPronouns{u"<me><you><you2><thee><him><her><it><it2><us><them>"};
const TTagList LateRulesWordsBeForms{u"<is><are><was><wast><wert><were>"};
const TTagList FutureForms{u"<will><willt><shall><shalt><would><wouldest><wouldst>"};
const TTagList LikeSubjects{u"<I><you1><thou><he><she><we><they><it1><it11>"};
const TTagList PlaceBeforeGroup{u"<under><in><on><at>"};
const TTagList RelativeAfterCleft{u"<who1><who2><which><which1><which1S><which2>"};
const TTagList ItForms{u"<it><it1><it11>"};
const TTagList ImpersonalVerbs{u"<provide><rain><hail>"};
const TTagList NationalArtWords{u"<English><Dutch>"};
const TTagList ArtNouns{u"<painting><paintings><art><arts>"};
// German verbs whose prepositional object a "dass" clause fills through "da(r)" and the preposition.
const TTagList CorrelativeVerbs{
    u"<hinweisen><bestehen><beschweren><beklagen><achten><sorgen><verlassen><ausgehen><kümmern><beitragen>"
    u"<führen><abhängen><gewöhnen><zweifeln><aufmerksam machen><einigen><freuen><rechnen>"};

// "darauf", "dafür": the pronominal adverb of a German preposition (empty for one that has none).
QString PronominalAdverb(const QString& preposition) {
    static const TTagList withDa{
        u"<bei><durch><für><gegen><hinter><mit><nach><neben><von><vor><zu><zwischen>"};
    static const TTagList withDar{u"<an><auf><aus><in><über><um><unter>"};
    if (IsWordInTagList(preposition, withDa, false, false)) return u"da"_s + preposition;
    if (IsWordInTagList(preposition, withDar, false, false)) return u"dar"_s + preposition;
    return {};
}

} // namespace

void TExpressionEn::ApplyLateWordRules() {
    TBaseExprWords* words = GetWords();
    const bool german = TargetLanguage == TargetGerman;
    const bool italian = TargetLanguage == TargetItalian;
    const bool polish = TargetLanguage == TargetPolish;

    // The sites a text speaks of, for the noun rules of later sentences (base forms, each once).
    for (int i = 0; i < words->GetCount(); ++i)
        if (baseFormIn(i, SiteWords) && Owner && !Owner->Terms.contains(wordOf(i)->BaseForm))
            Owner->Terms.append(wordOf(i)->BaseForm);

    const auto nonPrepositionalGroup = [this](int k) {
        TBaseExprGroup* g = nounGroupOf(k);
        return g && !g->InKindSet0() ? g : nullptr;
    };

    // "there" + be at i and d.
    const auto thereIs = [&](int i, int d) {
        TBaseExprWord* there = wordOf(i);
        TBaseExprWord* be = wordOf(d);
        if (german) {
            there->FixedRendering = u"es"_s;
            there->TargetGender = GenderNeuterGerman;
            be->ReplaceTranslations(u"geben *52"_s, false);
            be->TargetPersonNumber = PersonThird;
            const int e = SkipAdverbialsAndNot(std::max(d, i) + 1);
            if (TBaseExprGroup* g = nonPrepositionalGroup(e)) {
                g->TargetCase = CaseAccusative;
                // "There are many books here": es gibt hier viele Bücher, the place word before the object.
                const int place = g->Last + 1;
                if (g->First == e && textIn(place, u"<here><there>"_tags) && categoryOf(place) == CatAdverb &&
                    !IsValidIndex(place + 1))
                    GetWords()->MoveWord(place, e, true, true);
            }
        } else if (italian) {
            there->ReplaceTranslations(u"ci"_s, true);
            there->TargetGender = GenderNeuter;
            if (be->Negation1 > 0) {
                be->Negation2 = 0;
                there->Negation2 = 1;
            }
        } else if (polish) {
            int e = SkipAdverbials(d + 1);
            TBaseExprGroup* g = nonPrepositionalGroup(e);
            if (g && g->First == e && !textIs(e, u"no2") && !there->HasFeature(FeatReportedClauseOpener)) {
                const int after = SkipAdverbials(g->Last + 1);
                const bool place = (textIn(after, PlaceBeforeGroup) && realGroupOf(after + 1) &&
                                    realGroupOf(after + 1)->InKindSet0()) ||
                                   (wordClassOf(after) == ClassEnLocution && textIn(after, PlaceBeforeGroup));
                if (place) {
                    there->ProducesOutput = 0;
                    g->SetKind(KindSubject);
                    if (be->PersonNumber == PersonUndecidedThird) be->AddFeature(FeatSubjectAfterVerb);
                    return;
                }
            }
            const int a = d + 1;
            const bool nothing = textIs(a, u"nothing");
            const bool negative = textIn(a, u"<no><no2>"_tags) && nonPrepositionalGroup(a + 1);
            const bool article = textIs(a, u"a") && nonPrepositionalGroup(a + 1);
            TBaseExprGroup* ag = nonPrepositionalGroup(a);
            const bool plural = ag && categoryOf(a) != CatDeterminer && ag->Number == 2;
            if (!(nothing || negative || article || plural)) {
                there->ProducesOutput = 0;
                return;
            }
            if (negative)
                e = a + 1;
            else
                e = a;
            if (negative || nothing) {
                if (textIn(d, u"<is><are>"_tags) ||
                    (textIn(d, u"<was><were>"_tags) && be->TargetFormCode == 1))
                    be->ReplaceTranslations(u"mieć *8"_s, false);
            }
            if (!there->HasFeature(FeatReportedClauseOpener)) {
                there->ProducesOutput = 0;
                if (TBaseExprGroup* eg = realGroupOf(e)) eg->SetKind(KindSubject);
            }
            if (negative || nothing) {
                if (TBaseExprGroup* eg = realGroupOf(e)) eg->TargetCase = CaseGenitive;
                be->TargetGender = GenderNeuter;
                be->RuleValue8 = GenderNeuter;
            }
        }
    };

    // The subject of the "may" at i names a thing or an event, not a person.
    const auto mayOfPossibility = [&](int i) {
        const int subject = FindClauseSubject(i, false);
        if (!IsValidIndex(subject) || subject > i) return false;
        const int head = IsInNounGroup(subject) ? GetNounGroupHead(subject) : subject;
        return IsValidIndex(head) && !WordHasFeature(head, FeatPerson) && !HasNameFeature(wordOf(head)) &&
               !textIn(head, u"<I><you1><you><we><they><he><she><one1>"_tags);
    };

    for (int i = 0; i < words->GetCount(); ++i) {
        // Each rule of this chain starts from one of these texts or base forms: other words are passed
        // over with two list look-ups.
        if (!textIn(i, u"<,><enough><very><near><there><not><may>"_tags) &&
            !baseFormIn(i, u"<continue><need>"_tags))
            continue;
        TBaseExprWord* w = wordOf(i);
        if (textIs(i, u",") && textIs(i + 1, u"and")) {
            w->ProducesOutput = 0;
        } else if (textIs(i, u"enough") && IsAdjectivalGroup(i - 1) && !german) {
            words->MoveWord(i, i - 1, true, true);
        } else if (textIs(i, u"very") && textIs(i + 1, u"much")) {
            int back = i - 1;
            while (textIn(back, LateRulesWordsObjectPronouns))
                --back;
            int ahead = i + 2;
            while (textIn(ahead, LateRulesWordsObjectPronouns))
                ++ahead;
            const bool afterVerb = IsVerbWord(back) && (wordClassOf(i + 2) == ClassEnEdForm ||
                                                        wordClassOf(i + 2) == ClassEnPastParticiple);
            const bool beforeEnd = ahead >= words->GetCount() || textIn(ahead, u"<a><an><the><,>"_tags);
            if (afterVerb || beforeEnd) {
                w->SetText(u"verymuch1"_s);
                words->DeleteWord(i + 1);
                --i; // the same word again
            }
        } else if (textIs(i, u"near") && nonPrepositionalGroup(i + 1) &&
                   (!nounGroupOf(i) || nounGroupOf(i)->First == i)) {
            if (nounGroupOf(i)) RemoveFromNounGroup(i);
            w->SetWordClass(ClassEnPreposition);
            // Near water one lives "am Meer", "am See".
            const bool byWater = TargetLanguage == TargetGerman && IsInNounGroup(i + 1) &&
                                 BaseFormInCategory(GetNounGroupHead(i + 1), u"bywater$"_s);
            if (byWater) w->ReplaceTranslations(u"an *61 $3"_s, false);
            if (TBaseExprGroup* g = realGroupOf(i + 1)) g->TargetCase = byWater ? CaseDative : CaseGenitive;
        } else if (textIs(i, u"there")) {
            int d = SkipAdverbials(i + 1);
            bool existence = textIn(d, LateRulesWordsBeForms);
            if (!existence && textIn(d, HaveForms)) {
                const int k = SkipAdverbialsAndNot(d + 1);
                if (textIs(k, u"been")) existence = true, d = k;
            }
            if (!existence && textIn(d, FutureForms)) {
                const int k = SkipAdverbialsAndNot(d + 1);
                if (textIs(k, u"be")) existence = true, d = k;
            }
            // "Is there a bank near here?": the be-form that opens the question ("Gibt es ...?").
            if (!existence && german && textIn(i - 1, LateRulesWordsBeForms) && SentenceEndContains(u"?"_s) &&
                (i - 1 == 0 || textIs(i - 2, u",") || WordInList(i - 2, u"<and><or><but>"_tags, true) ||
                 categoryOf(i - 2) == CatPronoun))
                existence = true, d = i - 1;
            if (existence) thereIs(i, d);
            if (textIs(i + 1, u"was")) {
                TBaseExprWord* was = wordOf(i + 1);
                TBaseExprGroup* g = realGroupOf(i + 2);
                if (g && g->InKindSet1()) {
                    was->AddFeature(FeatSubjectAfterVerb);
                } else if (polish) {
                    was->RuleValue8 = GenderNeuter;
                    was->RuleValue7 = 1;
                } else if (german) {
                    was->RuleValue8 = GenderNeuterGerman;
                    was->RuleValue7 = 1;
                }
            }
        } else if (baseFormIs(i, u"continue")) {
            const int r = FindInfinitiveAfterTo(SkipAdverbialsAndNot(i + 1));
            if (r < 1) {
                if (german && IsNominalVerbForm(i + 1) && !WordHasFeature(i + 1, FeatNominalIng)) {
                    wordOf(i + 1)->TargetFormCode = GermanNominalIngForm;
                    wordOf(i + 1)->AddFeature(FeatVerbFormDecided);
                }
            } else if (polish) {
                TBaseExprWord* inf = wordOf(r);
                if (IsNominalVerbForm(i)) {
                    w->ReplaceTranslations(u"dalszy *5"_s, false);
                    inf->AddFeature(FeatRelatedCaseBack);
                } else {
                    w->ReplaceTranslations(u"nadal"_s, false);
                }
                inf->FormCode = w->FormCode;
                inf->PersonNumber = w->PersonNumber;
                inf->TargetFormCode = w->TargetFormCode;
                inf->Negation1 = w->Negation1;
                inf->CategoryMark2 = w->CategoryMark2;
                if (inf->HasFeature(FeatBeOfPassive))
                    wordOf(FindChainTail(r, true))->AddFeature(FeatImperfectiveOfPair);
                else
                    inf->AddFeature(FeatImperfectiveOfPair);
            }
        } else if (baseFormIs(i, u"need") && german && categoryOf(i) == CatVerb && w->Negation1 <= 0 &&
                   textIs(i + 1, u"to") && categoryOf(i + 2) == CatVerb) {
            // "The battery needs to be replaced", "You need to restart": German says "müssen"; "brauchen zu"
            // stays with the negation ("You don't need to wait" Sie brauchen nicht zu warten).
            w->ReplaceTranslations(u"müssen *50"_s, false);
        } else if (textIs(i, u"may") && german && categoryOf(i) == CatVerb && w->Negation1 <= 0 &&
                   !SentenceEndContains(u"?"_s) && mayOfPossibility(i)) {
            // "A power drill may damage the thread", "Late payment may result in charges": what a thing or
            // an event may do is possible, "können"; a person's "may" is leave given ("You may go": dürfen)
            // and "may not" forbids ("darf nicht").
            w->ReplaceTranslations(u"können *50"_s, false);
        } else if (baseFormIs(i, u"need") && polish && w->Negation1 > 0 && textIs(i + 1, u"not")) {
            w->ReplaceTranslations(u"musieć *8"_s, false);
        } else if (textIs(i, u"not") && textIs(i + 1, u"yet") && w->ProducesOutput) {
            words->MoveWord(i, i + 2, true, true);
            ++i; // on after both
        } else if (textIs(i, u"not") && w->ProducesOutput && categoryOf(i + 1) == CatVerb) {
            // "has not come yet", "has not been seen yet": "yet" joins the negation ("noch nicht").
            int k = i + 1;
            while (categoryOf(k) == CatVerb && !IsFiniteVerb(k))
                ++k;
            if (k > i + 1 && textIs(k, u"yet") && words->MoveWord(k, i, true, true)) ++i;
        }
    }

    // "I like": German and Romance targets say "it pleases me".
    if (german || TargetLanguage == TargetFrench || italian || TargetLanguage == TargetSpanish ||
        TargetLanguage == TargetPortuguese) {
        for (int i = 0; i < words->GetCount(); ++i) {
            if (!baseFormIs(i, u"like1")) continue;
            // "I like swimming" has its German verb already: Ich schwimme gern.
            if (german && MainTranslationOf(i).startsWith(u"gern "_s)) continue;
            const int subject = FindClauseSubject(i, false);
            if (!textIn(subject, LikeSubjects)) continue;
            if (TBaseExprGroup* g = realGroupOf(subject)) {
                g->SetKind(KindInfinitiveClauseSubject);
                g->TargetCase = CaseDative;
            }
            LookUpWordAs(i, u"like1a"_s, QString(), ClassNotSet);
            TBaseExprWord* like = wordOf(i);
            like->AddFeature(FeatPersonFromSubjectNumber);
            like->AddFeature(FeatSubjectSearchForward);
            like->TargetPersonNumber = PersonUndecidedThird;
            int k = i + 1;
            while (IsValidIndex(k) && !realGroupOf(k))
                ++k;
            if (TBaseExprGroup* g = realGroupOf(k); g && g->Kind == KindObject)
                g->TargetCase = CaseNominative;
        }
    }

    if (german) RenderBeSorryGerman();
    if (german) RenderStandaloneOrdinalsGerman();

    // "point out that", "insist that", "complain that": a German verb that governs a preposition takes its
    // clause with "dass" through the pronominal adverb of that preposition ("darauf hinweisen, dass", "darauf
    // bestehen, dass", "sich darüber beschweren, dass"), written before the clause's verb parts.
    for (int i = 0; german && i + 1 < words->GetCount(); ++i) {
        if (categoryOf(i) != CatVerb || !textIs(i + 1, u"that4")) continue;
        const QString verb = MainTranslationOf(i).section(u' ', -1);
        if (!IsWordInTagList(verb, CorrelativeVerbs, false, false)) continue;
        QString preposition;
        TRection governed;
        if (!wordOf(i)->GetRection(preposition, governed) || preposition.isEmpty()) continue;
        const QString adverb = PronominalAdverb(preposition);
        if (adverb.isEmpty() || !words->InsertWord(i + 1, adverb, QString(), false, false, false)) continue;
        TBaseExprWord* a = wordOf(i + 1);
        a->ReplaceTranslations(adverb + u" *69"_s, true);
        a->SetWordClass(ClassEnAdverb);
        ++i; // on "that"
    }

    // "Most people", "most smartphones": the greater part, "die meisten" declined by the group's case, not
    // the superlative of "groß".
    for (int i = 0; german && i + 1 < words->GetCount(); ++i) {
        if (!textIs(i, u"most")) continue;
        TBaseExprGroup* g = nounGroupOf(i);
        if (!g || g->First != i || g->Last <= i || textIs(i - 1, u"the")) continue;
        const int head = GetNounGroupHead(i);
        if (!IsValidIndex(head) || head == i || (g->Number != 2 && wordClassOf(head) != ClassEnNounPlural))
            continue;
        const TCase c = g->TargetCase > CaseNone ? g->TargetCase : g->Case;
        wordOf(i)->FixedRendering = c == CaseDative     ? u"den meisten"_s
                                    : c == CaseGenitive ? u"der meisten"_s
                                                        : u"die meisten"_s;
        g->DeclensionKind = 1; // weak after the article "die"
    }

    // "that" standing alone for a thing or a fact is the demonstrative "das" ("Ich weiß das", "Wer hat dir
    // das gesagt?"), not the determiner's "diesen".
    for (int i = 0; german && i < words->GetCount(); ++i) {
        if (!textIs(i, u"that1")) continue;
        TBaseExprGroup* g = nounGroupOf(i);
        if (!g || g->First != i || g->Last != i) continue;
        LookUpWordAs(i, u"that2"_s, wordOf(i)->Text, ClassNotSet);
        if ((g = nounGroupOf(i))) {
            g->Gender = GroupGenderNeuter;
            g->TargetGender = GenderNeuterGerman;
            g->Number = 1;
        }
    }

    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // Tense and person from the nearest earlier verb that is output.
        if (w->HasFeature(FeatTenseFromVerbBefore) || w->HasFeature(FeatPersonFromVerbBefore)) {
            int v = i - 1;
            while (v >= 0 && !(IsVerbWord(v) && wordOf(v)->ProducesOutput))
                --v;
            if (v >= 0) {
                TBaseExprWord* verb = wordOf(v);
                if (w->HasFeature(FeatTenseFromVerbBefore)) {
                    w->FormCode = verb->FormCode;
                    w->TargetFormCode = verb->TargetFormCode;
                }
                if (w->HasFeature(FeatPersonFromVerbBefore)) {
                    w->PersonNumber = verb->PersonNumber;
                    w->TargetPersonNumber = verb->TargetPersonNumber;
                }
            }
        }
        // The number of a noun modifier.
        TBaseExprGroup* g = nounGroupOf(i);
        if (g && categoryOf(i) == CatNoun && !w->HasFeature(FeatGroupHead) &&
            !w->HasFeature(FeatOwnNumberFixed) && w->TargetNumber <= 0) {
            const TWordClass c = wordClassOf(i);
            if (c == ClassEnNounPlural || c == ClassEnCollectiveNoun || c == ClassEnPluralNominal ||
                c == ClassEnPluralNominalGenitive || c == ClassEnGenitivePlural) {
                w->TargetNumber = 2;
            } else {
                QString main;
                w->GetMainTranslation(true, main);
                const int star = main.indexOf(u'*');
                const QStringView code = star >= 0 ? QStringView(main).mid(star) : QStringView();
                w->TargetNumber =
                    GrammarCodeNumber(code, Owner ? Owner->TargetLanguage : 0, true) == 2 ? 2 : 1;
            }
        }
    }

    // Polish "it is X who ...": "właśnie X ..." without the relative word.
    if (polish && textIs(0, u"it1") && textIs(1, u"is")) {
        TBaseExprGroup* g = nonPrepositionalGroup(2);
        if (g && g->First == 2 && textIn(g->Last + 1, RelativeAfterCleft) && IsValidIndex(g->Last + 2)) {
            wordOf(1)->ReplaceTranslations(u"właśnie"_s, false);
            wordOf(g->Last + 1)->ProducesOutput = 0;
        }
    }

    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // "be" between a subject noun and "that4".
        if (baseFormIs(i, u"be") && IsVerbWord(i) && categoryOf(i - 1) == CatNoun && realGroupOf(i - 1) &&
            realGroupOf(i - 1)->InKindSet1() && textIs(i + 1, u"that4"))
            w->AddFeature(FeatMarkedBe);
        // "hardly" goes before the word that governs the next one.
        if (textIs(i, u"hardly") && WordHasFeature(i - 1, FeatModalGoverning) &&
            WordHasFeature(i + 1, FeatGovernedByModal))
            words->MoveWord(i, i - 1, true, true);
        // The tense codes of participles.
        if (w->TargetFormCode <= 0) {
            const int ed = EdUseOf(w);
            const int ing = IngUseOf(w);
            if (ed == EdUseAdjectival && !w->HasFeature(FeatNoNominativeSubject) &&
                !w->HasFeature(FeatPassiveWithAgent))
                w->FormCode = 31;
            else if (ed == EdUseVerbal)
                w->FormCode = 2;
            else if (ing == IngUseNominal)
                w->FormCode = 32;
            else if (w->HasFeature(FeatParticipleAfterHaving) &&
                     (ing == IngUseAdjectival || ing == IngUseAdverbial))
                w->FormCode = 34;
            else if (ing == IngUseAdjectival)
                w->FormCode = 30;
            else if (ing == IngUseAdverbial)
                w->FormCode = 33;
            if (w->FormCode == 33 && german) RenderTrailingParticipleClause(i);
        }
        // "been" after "having" after a noun or pronoun.
        if (textIs(i, u"been") && wordClassOf(i) == ClassEnPastParticiple && textIs(i - 1, u"having") &&
            (categoryOf(i - 2) == CatNoun || categoryOf(i - 2) == CatPronoun))
            w->ProducesOutput = 0;
        // A finite verb before its subject.
        if (IsFiniteVerb(i) && !(w->PersonNumber == 2 && w->FormCode == TenseFiniteUnlessDependent)) {
            const int subject = FindClauseSubject(i, false);
            TBaseExprGroup* g = realGroupOf(SkipAdverbialsAndNot(i + 1));
            if (subject > i && g && g->InKindSet1()) w->AddFeature(FeatSubjectAfterVerb);
        }
    }

    if (german) RenderModalPerfectGerman();
    if (german) RenderStillGerman();
    if (german) RenderAllGerman();
    if (german) RenderOtherwiseGerman();

    if (!polish) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        // Polish weather and "it provides": the verb alone ("pada").
        if (baseFormIn(i, ItForms)) {
            TBaseExprGroup* g = realGroupOf(i);
            const int v = g ? SkipAdverbials(g->Last + 1) : -1;
            if (g && g->InKindSet1() && IsFiniteVerb(v) &&
                baseFormIn(FindMainVerbOfChain(v, true), ImpersonalVerbs))
                wordOf(i)->ProducesOutput = 0;
        }
        // "English painting" → "malarstwo angielskie": the nationality goes behind the art noun.
        if (textIn(i, NationalArtWords) && textIn(i + 1, ArtNouns)) {
            TBaseExprGroup* g = nounGroupOf(i + 1);
            if (!g || g->Last != i + 1 || !words->MoveWord(i, i + 2, true, true)) continue;
            // The art noun now at i, the nationality behind it.
            if (!realGroupOf(i + 1) && g->Last == i) {
                g->SetLast(i + 1);
                wordOf(i + 1)->SetGroup(g);
            }
            ++i;
        }
    }
}

// "still" by what it modifies (German target): opening its clause before a comma it sets the clause against
// what was said ("Still, I like him": Trotzdem mag ich ihn); before a comparative, a number or a quantity
// it is "noch" ("still better", "still ten minutes"); with a verb, its negation or a state it says that
// something goes on: "immer noch" ("It is still raining": Es regnet immer noch).
void TExpressionEn::RenderStillGerman() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!textIs(i, u"still") || categoryOf(i) != CatAdverb || IsWordInGroup(i)) continue;
        TBaseExprWord* w = wordOf(i);
        if (w->HasFeature(FeatRenderingFixedByRule) || w->HasFeature(FeatTranslationSetByRule)) continue;
        const bool opens = i == 0 || textIn(i - 1, u"<;><:><and><but>"_tags);
        if (opens && textIs(i + 1, u",")) {
            w->ReplaceTranslations(u"trotzdem *69"_s, false);
            continue;
        }
        const int n = i + 1;
        // "Sit still", "Keep still": the adjective of keeping quiet.
        if (baseFormIn(i - 1, u"<sit><stand><keep><hold><lie><stay>"_tags) && !IsVerbReading(n)) {
            w->ReplaceTranslations(u"still *70"_s, false);
            continue;
        }
        // A negation in its verb chain ("still hasn't called": immer noch nicht) or a progressive ("is still
        // raining") goes on: "immer noch".
        bool negated = false;
        for (int k = n; k <= i + 3 && IsValidIndex(k) && !negated; ++k)
            negated = textIn(k, u"<not><never><cannot><no><nobody><nothing><no one>"_tags);
        const bool progressive = WordHasFeature(n, FeatProgressive) || wordClassOf(n) == ClassEnIngForm;
        if (negated || progressive) {
            w->ReplaceTranslations(u"immer noch *69"_s, false);
            continue;
        }
        // After "and" or "but" before its verb it sets against what was said ("runs a bakery and still finds
        // time": und findet trotzdem Zeit).
        if (textIn(i - 1, u"<and><but>"_tags) && IsVerbReading(n) && !IsVerbReading(i - 2)) {
            w->ReplaceTranslations(u"trotzdem *69"_s, false);
            continue;
        }
        // Behind its subject before the verb, in a sentence that concedes something first ("Although he was
        // tired, he still went": ging er trotzdem; "It rained, but we still played"), it sets the clause
        // against it as well.
        bool concedes = false;
        for (int k = 0; k < i - 1 && !concedes; ++k)
            concedes = textIn(k, u"<although><though><but><despite><even if><even though>"_tags);
        if (concedes && IsVerbReading(n) && categoryOf(i - 1) == CatPronoun)
            w->ReplaceTranslations(u"trotzdem *69"_s, false);
    }
}

// "all" standing alone for what it names (German target): no noun, article or "of" after it and no pronoun
// before it ("we all", "them all" keep "alle" behind the pronoun). Before a plural verb it counts people,
// "alle" ("All are welcome": Alle sind willkommen); otherwise it is everything, "alles" ("All is well":
// Alles ist gut; "That is all": Das ist alles; "She gave all she had").
void TExpressionEn::RenderAllGerman() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!textIs(i, u"all") || !IsOneWordNounGroup(i)) continue;
        TBaseExprWord* w = wordOf(i);
        if (w->HasFeature(FeatRenderingFixedByRule) || w->HasFeature(FeatTranslationSetByRule)) continue;
        if (categoryOf(i - 1) == CatPronoun || categoryOf(i - 1) == CatPreposition ||
            categoryOf(i - 1) == CatDeterminer || textIn(i + 1, u"<of><the><this><that><these><those>"_tags))
            continue;
        const bool plural = textIn(i + 1, u"<are><were><have><agree><want><know><need>"_tags);
        w->ReplaceTranslations(plural ? u"alle *60"_s : u"alles *60"_s, false);
        w->AddFeature(FeatTranslationSetByRule);
        if (TBaseExprGroup* g = realGroupOf(i); g && plural) g->TargetNumber = 2;
    }
}

// "otherwise" opening its clause links it to what went before: what follows if that does not happen ("Leave
// now, otherwise you will miss the train": sonst verpassen Sie den Zug) or what holds apart from it
// ("Otherwise, the plan is good": Sonst ist der Plan gut): "sonst". After a verb or in a fixed phrase it
// keeps its manner ("I think otherwise": anders).
void TExpressionEn::RenderOtherwiseGerman() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!textIs(i, u"otherwise") || categoryOf(i) != CatAdverb || IsWordInGroup(i)) continue;
        TBaseExprWord* w = wordOf(i);
        if (w->HasFeature(FeatRenderingFixedByRule) || w->HasFeature(FeatTranslationSetByRule)) continue;
        const bool opens = i == 0 || textIn(i - 1, u"<,><;><:><and><or><but><\u2013><\u2014><->"_tags);
        if (opens && IsValidIndex(i + 1) && !textIn(i + 1, u"<.><!><?>"_tags))
            w->ReplaceTranslations(u"sonst *69"_s, false);
    }
}

// "be sorry" (German target): it grieves the one who is sorry, "es tut mir leid". A subject pronoun
// becomes the dative after the verb with "es" in its place ("Es tut uns leid, das zu hören"); any other
// subject is the dative itself ("Der Firma tut es leid"). "leid tun" is one verb with "leid" trailing as a
// separated part does ("Es tut mir sehr leid"); the no-break space keeps it one rendering line.
void TExpressionEn::RenderBeSorryGerman() {
    static const QHash<QString, QString> datives = {
        {u"ich"_s, u"mir"_s}, {u"du"_s, u"dir"_s},   {u"er"_s, u"ihm"_s},   {u"es"_s, u"ihm"_s},
        {u"wir"_s, u"uns"_s}, {u"ihr"_s, u"euch"_s}, {u"Sie"_s, u"Ihnen"_s}};
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* verb = wordOf(i);
        if (categoryOf(i) != CatVerb || !verb->Text.endsWith(u" sorry"_s) || !verb->ProducesOutput) continue;
        QString main;
        verb->GetMainTranslation(true, main);
        if (!main.startsWith(u"leidtun"_s)) continue;
        const int subject = FindClauseSubject(i, false);
        TBaseExprGroup* g = realGroupOf(subject);
        if (!g || subject > i) continue;
        QString pronoun;
        if (g->First == g->Last && categoryOf(subject) == CatPronoun) {
            wordOf(subject)->GetMainTranslation(true, pronoun);
            pronoun = pronoun.section(u' ', 0, 0);
        }
        QString dative = datives.value(pronoun);
        if (pronoun == u"sie"_s) dative = g->Number == 2 ? u"ihnen"_s : u"ihr"_s;
        if (!dative.isEmpty()) {
            TBaseExprWord* s = wordOf(subject);
            s->FixedRendering = u"es"_s;
            g->TargetGender = GenderNeuterGerman;
            g->TargetNumber = 1;
            verb->ReplaceTranslations(dative + u" leid\u00A0tun *50i"_s, false);
        } else {
            g->SetKind(KindInfinitiveClauseSubject);
            g->TargetCase = CaseDative;
            verb->ReplaceTranslations(u"es leid\u00A0tun *50i"_s, false);
        }
        verb->TargetPersonNumber = PersonThird;
    }
}

// An ordinal that ends its group after "the" with no noun of its own is the German nominalised adjective,
// declined after the article ("He was the first": Er war der Erste; "The 3rd is a Monday": Der 3. ist ein
// Montag); its gender is the subject's when it is said of the subject, else masculine.
void TExpressionEn::RenderStandaloneOrdinalsGerman() {
    constexpr int DeclensionWeak = 1;
    constexpr int GenderMasculineGerman = 1;
    static const QString Ordinals = u"<first><second><third><fourth><fifth><sixth><seventh><eighth><ninth>"
                                    u"<tenth><last><next>"_s;
    for (int i = 1; i < GetWords()->GetCount(); ++i) {
        TBaseExprGroup* g = nounGroupOf(i);
        if (!g || g->Last != i || g->First != i - 1 || !textIs(i - 1, u"the")) continue;
        // Only an ordinal that ends its phrase: "the first two weeks" counts what follows.
        const int n = i + 1;
        if (IsValidIndex(n) && !textIn(n, u"<,><.><;><:><!><?><to><and><or><but>"_tags) &&
            categoryOf(n) != CatVerb && categoryOf(n) != CatPreposition && categoryOf(n) != CatConjunction)
            continue;
        // "the first of May" is a date ("der erste Mai", "am 1. Mai").
        if (textIs(n, u"of")) continue;
        const QString text = wordOf(i)->Text.toLower();
        const bool digits = !text.isEmpty() && text.front().isDigit() &&
                            (text.endsWith(u"st"_s) || text.endsWith(u"nd"_s) || text.endsWith(u"rd"_s) ||
                             text.endsWith(u"th"_s));
        const bool word = WordInList(i, Ordinals, true) && categoryOf(i) == CatDeterminer;
        if (!digits && !word) continue;
        g->DeclensionKind = DeclensionWeak;
        if (g->TargetGender < 0) {
            int gender = GenderMasculineGerman;
            if (g->Kind == KindPredicative || g->Kind == KindPredicativeNoun) {
                const int subject = FindClauseSubject(i, false);
                if (TBaseExprGroup* sg = realGroupOf(subject); sg && subject < i) {
                    const int head = GetNounGroupHead(subject);
                    const int own = IsValidIndex(head) ? wordOf(head)->GetTargetGender() : -1;
                    if (own >= 0)
                        gender = own;
                    else if (textIs(subject, u"she"))
                        gender = 2;
                }
            }
            g->TargetGender = gender;
        }
        if (word) {
            QString german = MainTranslationOf(i);
            if (const qsizetype star = german.indexOf(u'*'); star >= 0) german = german.left(star);
            german = german.trimmed();
            if (german.isEmpty() || german.contains(u' ') || !german.front().isLower()) continue;
            german.front() = german.front().toUpper();
            // The weak ending after the article: -e in the nominative and in the accusative of a feminine
            // or neuter, -en in every other case.
            const TCase c = g->TargetCase > CaseNone ? g->TargetCase : g->Case;
            const bool e =
                c <= CaseNominative || (c == CaseAccusative && g->TargetGender != GenderMasculineGerman);
            wordOf(i)->FixedRendering = german + (e ? u"e"_s : u"en"_s);
        }
    }
}

// A modal before a perfect "have" (German target). "should/could/ought to/need not have done" speak of
// what did not happen: the modal becomes "hätte" and the verb an infinitive the target rules follow with
// the modal's own infinitive ("Du hättest es mir sagen sollen", "Es hätte schlimmer sein können"). "might"
// and "may" guess at what happened: "könnte ... getan haben"; "must" and "can't" keep their modal.
void TExpressionEn::RenderModalPerfectGerman() {
    constexpr int AspectSimple = 1;
    constexpr int AspectPerfect = 3;
    constexpr int TensePastModal = 6;
    constexpr int GermanSubjunctivePast = 5;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatModalGoverning)) continue;
        const bool counterfactual =
            textIn(i, u"<should><shouldst><could><couldst><ought>"_tags) ||
            (textIs(i, u"need") && (wordOf(i)->Negation1 > 0 || textIs(i + 1, u"not")));
        const bool guess = textIn(i, u"<may><might>"_tags);
        if (!counterfactual && !guess) continue;
        // The perfect "have" the modal governs, then the verb that carries the perfect.
        int h = i + 1;
        while (h <= i + 4 && IsValidIndex(h) && !WordHasFeature(h, FeatHaveOfPerfect))
            ++h;
        if (!IsValidIndex(h) || h > i + 4 || !textIs(h, u"have")) continue;
        int p = -1;
        for (int k = h + 1; k <= h + 6 && IsValidIndex(k) && !WordHasFeature(k, FeatClauseStart); ++k) {
            const TBaseExprWord* w = wordOf(k);
            if (w->ProducesOutput && w->Category == CatVerb && w->Aspect == AspectPerfect) {
                p = k;
                break;
            }
        }
        if (p < 0) continue;
        TBaseExprWord* modal = wordOf(i);
        if (counterfactual) {
            modal->ReplaceTranslations(u"haben *50t"_s, false);
            modal->TargetFormCode = GermanSubjunctivePast;
            wordOf(p)->Aspect = AspectSimple;
        } else {
            modal->ReplaceTranslations(u"können *50"_s, false);
            modal->FormCode = TensePastModal;
        }
    }
}

// A participle clause that closes a sentence of narration after a comma ("said Clara, folding her arms", "She
// sat down, looking at the clouds") tells what the subject did next: German joins it with "und" in the
// main verb's tense and person ("sagte Clara und verschränkte die Arme"). Prepositions made of -ing forms
// ("including", "according") and a clause with a verb or comma of its own after it are left alone.
void TExpressionEn::RenderTrailingParticipleClause(int i) {
    static const TTagList IngPrepositions{
        u"<including><using><according><regarding><concerning><following><depending><considering><excluding>"
        u"<starting><beginning><assuming><given><pending><barring><during><notwithstanding>"};
    if (!textIs(i - 1, u","_s) || wordClassOf(i) != ClassEnIngForm || textIn(i, IngPrepositions)) return;
    const int count = GetWords()->GetCount();
    for (int k = i + 1; k < count; ++k)
        if (textIs(k, u","_s) || IsFiniteVerb(k) || categoryOf(k) == CatConjunction) return;
    // The finite past of the clause before the comma, in the simple aspect ("sat", "said").
    int v = -1;
    for (int k = i - 2; k >= 0 && v < 0; --k) {
        if (textIs(k, u","_s) || categoryOf(k) == CatConjunction) return;
        if (IsFiniteVerb(k)) v = k;
    }
    if (v < 0) return;
    const TBaseExprWord* verb = wordOf(v);
    if (verb->FormCode != TensePast || verb->HasFeature(FeatProgressive) || verb->Voice == VoicePassive)
        return;
    TBaseExprWord* w = wordOf(i);
    w->FormCode = TensePast;
    w->Aspect = verb->Aspect;
    w->PersonNumber = verb->PersonNumber;
    w->TargetPersonNumber = verb->TargetPersonNumber;
    wordOf(i - 1)->ProducesOutput = 0;
    w->AddTextBefore(u" und"_s);
}

} // namespace wf
