// Cases from governments: the dictionary stores with a verb's, noun's, adjective's or preposition's
// rendering the target case of its object and, for a prepositional object, the target preposition that
// replaces the English one ("wait for" -> "warten auf" + accusative). These operations give the objects
// of the sentence their target case from those governments; the clause pass uses the same operations.

#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/late/german_word_choice.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// The English preposition of a subject government.
const QString SubjectGovernment = u"S"_s;

// Verbs whose object after "of" the verb governs ("accuse somebody of something").
const TTagList OfObjectVerbs{
    u"<accuse><clear><convince><demand><disburden><disburthen><hear><impeach><inform><inquire><instruct>"
    u"<notify><persuade><remind><rid><seek><seise><sicken><sing><solicit><talk><tell><advise><eat><seek>"};
const TTagList TellShowPromise{u"<tell><show><promise>"};
// Verbs whose one person object is the one given or told to (German dative).
const TTagList DativePersonVerbs{
    u"<give><lend><show><send><offer><pass><promise><sell><hand><owe><bring><tell><write>"};
const TTagList GovernmentsSubjectPronouns{u"<I><you1><thou><he><she><it1><it11><we><they>"};
const TTagList GovernmentsObjectPronouns{u"<me><you><you2><thee><him><her><her1><us><them>"};
// Object pronouns that always name a person ("them" may name things).
const TTagList PersonPronouns{u"<me><you><you1><you2><thee><him><her><her1><her2><us><whom><who>"};

bool caseUnset(const TBaseExprGroup* g) {
    return g->TargetCase <= CaseNone;
}

} // namespace

void TExpressionEn::SetObjectCase(int a, TCase grammaticalCase, const QString& text) {
    if (!IsValidIndex(a)) return;
    if (TBaseExprGroup* g = nounGroupOf(a)) {
        g->TargetCase = grammaticalCase;
        if (!text.isEmpty()) {
            g->TextsBefore.append(text);
            g->IncludeFlag(GFlagWordPlacedBefore);
        }
        return;
    }
    TBaseExprWord* w = wordOf(a);
    w->RuleValue2 = grammaticalCase;
    if (!text.isEmpty()) w->AddTextBefore(text);
}

bool TExpressionEn::ApplyPrepositionGovernment(int v, int p, int o) {
    if (!IsValidIndex(v) || !IsValidIndex(p)) return false;
    // "for" before a length of time is no object of the verb ("wait for an hour").
    if (ForDurationGroupGerman(*this, p) >= 0) return false;
    QString text = wordOf(p)->Text;
    TRection rection;
    if (!wordOf(v)->GetRection(text, rection)) return false;
    TBaseExprWord* preposition = wordOf(p);
    preposition->ProducesOutput = text.isEmpty() ? 0 : 1;
    if (!text.isEmpty()) preposition->FixedRendering = text;
    SetObjectCase(o, rection.First, QString());
    return true;
}

bool TExpressionEn::ApplyDirectGovernment(int p, int o) {
    if (!IsValidIndex(p)) return false;
    QString text;
    TRection rection;
    if (!wordOf(p)->GetRection(text, rection)) return false;
    SetObjectCase(o, rection.First, QString());
    return true;
}

// Object a names a person: a person pronoun, a head with the person feature, or a relative word whose
// antecedent is one.
bool TExpressionEn::IsPersonObject(int a) {
    if (textIs(a, u"RELAT1kto")) return true;
    if (textIs(a, u"RELAT1co")) return false;
    int head = nounGroupOf(a) ? GetNounGroupHead(a) : a;
    if (textIs(a, u"RELAT1")) {
        TBaseExprGroup* g = nounGroupOf(a);
        const int antecedent = g ? g->First - 1 : a - 1;
        if (!nounGroupOf(antecedent)) return false;
        head = GetNounGroupHead(antecedent);
    }
    return textIn(head, PersonPronouns) || WordHasFeature(head, FeatPerson);
}

bool TExpressionEn::ApplyObjectGovernment(int v, int a) {
    if (!IsValidIndex(v) || !IsValidIndex(a)) return false;
    TBaseExprWord* verb = wordOf(v);
    TBaseExprGroup* group = realGroupOf(a);
    QString text;
    TRection rection;

    // 1. the subject
    if (group && group->InKindSet1()) {
        text = SubjectGovernment;
        if (verb->GetRection(text, rection)) SetObjectCase(a, rection.First, text);
        return false;
    }
    const int after = group ? group->Last + 1 : a + 1;
    const bool firstObject = group && group->Kind == KindFirstObject;
    const bool tellShowPromise = baseFormIn(v, TellShowPromise);

    // 2. French: the person told, shown or promised something takes "à"
    if (TargetLanguage == TargetFrench && tellShowPromise && firstObject) {
        if (group->HasFlag(GFlagTwoObjectPair) || textIn(after, u"<that4><CONJ1>"_tags) ||
            WordHasFeature(group->Last, FeatPerson)) {
            if (categoryOf(a) != CatPronoun) SetObjectCase(a, CaseAccusative, u"à"_s);
            return false;
        }
    }
    // 3. tell, show, promise before a clause: the person in the dative
    if (tellShowPromise && (!nounGroupOf(after) || textIn(after, GovernmentsSubjectPronouns))) {
        const bool oneWord = group && group->First == group->Last;
        if (oneWord && textIn(a, GovernmentsObjectPronouns)) {
            SetObjectCase(a, CaseDative, QString());
        } else if (group && !WordHasFeature(group->Last, FeatPerson) && !textIs(after, u"that4")) {
            SetObjectCase(a, CaseAccusative, QString());
        } else if (TargetLanguage != TargetFrench) {
            SetObjectCase(a, CaseDative, QString());
        }
        return true;
    }
    // 4. "call somebody something": Polish accusative and instrumental
    if (baseFormIs(v, u"call") && HasNominalGroupHead(a, false, false) && IsAdjectivalGroup(after)) {
        if (TargetLanguage == TargetPolish) {
            SetObjectCase(a, CaseAccusative, QString());
            SetObjectCase(after, CaseInstrumental, QString());
        }
        return false;
    }
    // 5a. German: a person pronoun as the only object after a verb of giving or telling is the one given to,
    // in the dative ("the book that you lent me": das du mir geliehen hast, "He showed me": Er zeigte mir).
    QString twoObjectText;
    TRection twoObjectRection;
    const bool twoObjects =
        verb->GetRection(twoObjectText, twoObjectRection) && twoObjectRection.TwoObjects();
    if (TargetLanguage == TargetGerman && !twoObjects && verb->Voice != 2 &&
        baseFormIn(v, DativePersonVerbs) && group && group->First == group->Last &&
        textIn(a, u"<me><you><you2><him><her><her1><us>"_tags) && a > v) {
        const int c = SkipAdverbials(after);
        if (!nounGroupOf(c) && !IsNominalVerbForm(c) && !textIs(c, u"that4")) {
            SetObjectCase(a, CaseDative, QString());
            return true;
        }
    }
    // 5. the direct government
    text.clear();
    if (verb->GetRection(text, rection)) {
        if (!rection.TwoObjects()) {
            SetObjectCase(a, rection.First, text);
        } else if (verb->Voice == 2) {
            SetObjectCase(a, rection.Second, QString());
        } else {
            const TCase first = rection.First;
            const TCase second = rection.Second;
            // One object of a verb whose second object is the accusative ("give"): a person is the first
            // object ("Ich gebe ihm."), anything else the second ("Ich gebe es.").
            const bool personOrThing = second == CaseAccusative && first != CaseAccusative;
            // An object before its verb (fronted, or a relative word): the words after it are the
            // clause's subject and verb, never a second object.
            const bool beforeVerb = a < v;
            int c = -1;
            if (!beforeVerb) {
                c = SkipAdverbials(after);
                if (!nounGroupOf(c) && !IsNominalVerbForm(c)) c = FindInfinitiveAfterTo(c);
            }
            const bool secondObject = IsValidIndex(c) && (nounGroupOf(c) || IsNominalVerbForm(c));
            // The one the thing goes to named by "to" after the object ("sent the children to their aunt",
            // "introduced her friend to us"): the object is what is sent or shown, a person too.
            const int to = beforeVerb ? -1 : SkipAdverbials(after);
            const bool toReceiver = IsValidIndex(to) && textIs(to, u"to") &&
                                    WordCategoryIs(to, CatPreposition) && nounGroupOf(to + 1);
            if (secondObject) {
                SetObjectCase(a, first, text);
                SetObjectCase(c, second, QString());
            } else if (personOrThing && toReceiver) {
                SetObjectCase(a, second, QString());
            } else if (personOrThing) {
                SetObjectCase(a, IsPersonObject(a) ? first : second, text);
            } else if (!textIs(a, u"RELAT1") && first != CaseAccusative) {
                SetObjectCase(a, first, text);
            }
        }
        return true;
    }
    // 6. the object of a nominal -ing form: Polish and German genitive
    if (IngUseOf(verb) == IngUseNominal && !textIn(v, u"<being><following>"_tags) &&
        !(group && (group->Kind == KindFirstObject || group->Kind == KindPostposedAttribute)) &&
        (TargetLanguage == TargetPolish || TargetLanguage == TargetGerman))
        SetObjectCase(a, CaseGenitive, QString());
    return false;
}

void TExpressionEn::AssignGovernedCases() {
    int verb = -1;    // the clause verb
    QString governed; // the preposition the clause verb governed last
    int ingWord = -1; // the last -ing word
    const auto unsetNounGroup = [&](int k) {
        TBaseExprGroup* g = nounGroupOf(k);
        return g && caseUnset(g);
    };
    const auto isVerbOutsideGroups = [&](int k) { return categoryOf(k) == CatVerb && !nounGroupOf(k); };

    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        TBaseExprGroup* own = nounGroupOf(i);

        // 1. the word's role: 2 an object-taking noun or adjective, 3 a preposition, 1 a verb
        int role = 0;
        const TCategory cat = categoryOf(i);
        const TWordClass cls = wordClassOf(i);
        if ((cat == CatNoun || cat == CatAdjective || cls == ClassEnIngForm || cls == ClassEnEdForm ||
             cls == ClassEnPastParticiple) &&
            own && own->Last == i) {
            role = 2;
            if (cls == ClassEnIngForm) ingWord = i;
        } else if (cat == CatPreposition && !own &&
                   (w->ProducesOutput || w->HasFeature(FeatTranslationSetByRule))) {
            // A preposition a collocation leaves unwritten still gives its group the case its rendering
            // names ("listen to me": mir zuhören).
            role = 3;
        } else if (cat == CatVerb && !own) {
            role = 1;
        } else if (IngUseOf(w) == IngUseAdverbial) {
            ingWord = i;
        }

        // 2. a fronted object: the first verb after it governs it
        if (own && own->First == i && own->HasFlag(GFlagFrontedObject) && caseUnset(own) &&
            !own->InKindSet1()) {
            for (int k = own->Last + 1; k < GetWords()->GetCount(); ++k) {
                if (WordHasFeature(k, FeatClauseStart)) break;
                if (!isVerbOutsideGroups(k) || HasChainHeadFeature(k)) continue;
                if (!own->InKindSet0()) {
                    if (!WordHasFeature(k, FeatTransitive)) wordOf(k)->AddFeature(FeatTransitive);
                    ApplyObjectGovernment(k, i);
                }
                break;
            }
        }

        // 3. a new clause or an auxiliary: no clause verb
        if (WordHasFeature(i, FeatClauseStart) || HasChainHeadFeature(i)) verb = -1;
        if (verb < 0) governed.clear();

        // 4. the clause verb, and its subject's case
        if (role == 1 && !HasChainHeadFeature(i)) {
            verb = i;
            governed.clear();
            const int subject = FindClauseSubject(i, false);
            if (IsValidIndex(subject)) {
                TBaseExprGroup* sg = realGroupOf(subject);
                if (sg && sg->InKindSet1() && caseUnset(sg)) ApplyObjectGovernment(verb, subject);
            }
        }

        if (role == 0 && verb < 0) continue;

        // 5. the word after i that a government can reach
        int c = FindInfinitiveAfterTo(i + 1);
        if (verb == i && baseFormIs(i, u"be afraid") && IsAtQuestionStart(i) && c < 0 && englishWordOf(i) &&
            englishWordOf(i)->InvertedMark) {
            c = textIs(i + 1, u"not") ? i + 2 : i + 1;
            if (TBaseExprGroup* g = realGroupOf(c); g && g->Kind == KindSubject) c = g->Last + 1;
        }
        if (c < 0) c = i + 1;
        if (c == verb + 1 && WordHasFeature(i, FeatReflexiveVerb) && IsSilentReflexive(c)) ++c;
        while (IsValidIndex(c) && categoryOf(c) == CatAdverb && !nounGroupOf(c) && !IsNominalVerbForm(c) &&
               !WordHasFeature(c, FeatClauseStart) && !textIs(c, u"as"))
            ++c;
        if (!IsValidIndex(c)) continue;

        // a prepositional object
        if (!nounGroupOf(c) && !textIs(i, u"due1") && (categoryOf(c) == CatPreposition || textIs(c, u"as")) &&
            unsetNounGroup(c + 1)) {
            TBaseExprWord* p = wordOf(c);
            const bool of = textIs(c, u"of");
            if (p->ProducesOutput || (of && GroupKindIs(c + 1, KindAttribute))) {
                bool found = false;
                TBaseExprGroup* objectGroup = verb >= 0 ? nounGroupOf(verb + 1) : nullptr;
                if (of && verb >= 0 && objectGroup && objectGroup->Kind == KindObject &&
                    !baseFormIs(verb, u"become") && c == objectGroup->Last + 1 && p->Text != governed) {
                    found = ApplyPrepositionGovernment(verb, c, c + 1);
                } else if ((!of || !nounGroupOf(c - 1)) && p->Text != governed && verb >= 0) {
                    found = ApplyPrepositionGovernment(verb, c, c + 1);
                }
                if (found) governed = p->Text;
                if (!found && (role == 1 || role == 2)) ApplyPrepositionGovernment(i, c, c + 1);
            }
            continue;
        }

        TBaseExprGroup* cg = nounGroupOf(c);
        if (role == 1 && !WordHasFeature(c, FeatClauseStart)) {
            if ((cg && caseUnset(cg) && cg->Kind != KindSubject && cg->Kind != KindInfinitiveClauseSubject) ||
                (IsNominalVerbForm(c) && wordOf(c)->RuleValue2 <= CaseNone)) {
                ApplyObjectGovernment(i, c);
                continue;
            }
        }
        if (textIs(i, u"due1") && textIs(i + 1, u"to") && unsetNounGroup(i + 2)) {
            if (TargetLanguage == TargetPolish || TargetLanguage == TargetGerman) {
                wordOf(i + 1)->ProducesOutput = 0;
                nounGroupOf(i + 2)->TargetCase = CaseGenitive;
            }
        } else if (role == 3 && cg && caseUnset(cg) && cg->Kind != KindSubject &&
                   cg->Kind != KindRetainedObject) {
            const int e = i - 1;
            const bool of = textIs(i, u"of");
            TBaseExprGroup* eg = realGroupOf(e);
            if (verb >= 0 && of && baseFormIn(verb, OfObjectVerbs) && WordHasFeature(verb, FeatTransitive) &&
                eg && eg->Kind == KindObject && eg->First == verb + 1)
                ApplyPrepositionGovernment(verb, i, c);
            if (caseUnset(cg) && ingWord >= 0 && of && baseFormIn(ingWord, OfObjectVerbs) &&
                WordHasFeature(ingWord, FeatTransitive) && eg && eg->Kind == KindVerbalObject &&
                eg->First == ingWord + 1)
                ApplyPrepositionGovernment(ingWord, i, c);
            if (caseUnset(cg)) ApplyDirectGovernment(i, c);
        } else if (role == 2 && cg && caseUnset(cg) && !WordHasFeature(c, FeatClauseStart) &&
                   cg->Kind != KindSubject && cg->Kind != KindInfinitiveClauseSubject) {
            ApplyObjectGovernment(i, c);
        }
    }
}

} // namespace wf
