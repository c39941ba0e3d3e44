// An object and its infinitive as a subordinate clause: Polish says "chcę, żeby poszedł" where English
// says "I want him to go", so the object becomes the clause's subject and the infinitive its verb, with
// the conjunction in the subject's person. "pretend to" and "threaten to" read as a that-clause.

#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int AspectPerfectInfinitive = 3;
constexpr int TensePastForm = 2;
constexpr int GovernedByAuxiliary = 1;

// Target form codes of the clause's verb in infinitive mode.
constexpr int PolishClauseVerbForm = 11;
constexpr int HungarianClauseVerbForm = 7;
constexpr int PolishPastForm = 2;
constexpr int PolishPresentForm = 3;

// Verbs of wanting and causing that take an object and a to-infinitive.
const TTagList WantingVerbs{
    u"<require><want><get><give><order><like><enable><warn><expect><prefer><would like>"
    u"<desire><like3><allow>"};
// Verbs of wanting whose object and infinitive German says as a dass-clause.
const TTagList GermanDassVerbs{u"<want><would like><wish><expect><prefer>"};
// A verb and its preposition before an object and a to-infinitive.
const TTagList PrepositionalVerbs{
    u"<count on><rely upon><arrange for><long for><wait for><depend on><depend upon><egg on><rely on>"};

} // namespace

void TExpressionEn::MakeSubordinateClause(const QString& conjunction, int a, bool infinitiveMode, int v,
                                          int s) {
    if (!IsValidIndex(a) || !IsValidIndex(v) || !IsValidIndex(s)) return;
    TBaseExprWord* governing = wordOf(a);
    TBaseExprWord* verb = wordOf(v);
    const bool passive = governing->Voice == VoicePassiveParticiple;
    const bool prepositional = conjunction == u"żebyP";
    const bool dative = conjunction == u"żebyC";

    if (TBaseExprGroup* g = realGroupOf(s)) {
        if (!passive) g->SetKind(prepositional ? KindPolishZebySubject : KindInfinitiveClauseSubject);
        SetSubjectAgreement(g->GetIndex());
        if (dative) g->TargetCase = CaseDative;
    }

    int person = PersonThird;
    QString text;
    PolishConjunctionForPerson(conjunction, s, person, text);
    if (TargetLanguage == TargetPolish) {
        verb->RuleList1.removeAll(u"by "_s);
    } else if (TargetLanguage == TargetHungarian) {
        text = u"hogy"_s;
    } else {
        text.clear();
    }
    const QString before = text.isEmpty() ? u","_s : u", "_s + text;
    if (passive || dative || prepositional)
        verb->AddTextBefore(before);
    else
        wordOf(s)->AddTextBefore(before);

    verb->PersonNumber = person;
    if (person == PersonFirst) wordOf(s)->ProducesOutput = 0;

    if (infinitiveMode) {
        if (TargetLanguage == TargetPolish)
            verb->TargetFormCode = PolishClauseVerbForm;
        else if (TargetLanguage == TargetHungarian)
            verb->TargetFormCode = HungarianClauseVerbForm;
        else
            verb->TargetFormCode = MapCaseCode(SourceLanguage, TargetLanguage, 0, false, 0, 0, TensePastForm);
    } else {
        verb->TargetFormCode =
            MapCaseCode(SourceLanguage, TargetLanguage, 0, false, 0, governing->Aspect, governing->FormCode);
    }
}

void TExpressionEn::RenderWantSomebodyTo() {
    if (TargetLanguage != TargetPolish) return;
    // The to-infinitive after word k ("to" there and a verb after it), or -1.
    const auto infinitiveAfter = [this](int k) {
        if (!textIs(k, u"to")) return -1;
        return FindInfinitiveVerb(k);
    };
    const auto objectGroup = [this](int k) -> TBaseExprGroup* {
        TBaseExprGroup* g = nounGroupOf(k);
        if (!g || WordInList(GetNounGroupHead(k), ReflexiveList, true)) return nullptr;
        return g;
    };
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if ((baseFormIn(i, WantingVerbs) || textIn(i, WantingVerbs))) {
            if (TBaseExprGroup* g = objectGroup(i + 1)) {
                const int v = infinitiveAfter(g->Last + 1);
                if (v >= 0) {
                    MakeSubordinateClause(u"żeby"_s, i, true, v, g->First);
                    continue;
                }
            }
        }
        if (baseFormIs(i, u"make")) {
            if (TBaseExprGroup* g = objectGroup(i + 1)) {
                const int x = g->Last + 1;
                if (wordClassOf(x) == ClassEnVerbBase && DependentFormOf(wordOf(x)) == GovernedByAuxiliary) {
                    wordOf(i)->ReplaceTranslations(u"sprawić *9"_s, false);
                    MakeSubordinateClause(u"żeby"_s, i, true, x, g->First);
                    continue;
                }
            }
        }
        if (IsValidIndex(i + 1)) {
            const TBaseExprWord* w = wordOf(i);
            const QString base = w->BaseForm.isEmpty() ? w->Text : w->BaseForm;
            if (IsWordInTagList(base + u' ' + wordOf(i + 1)->Text, PrepositionalVerbs, true, false) &&
                IsInPrepositionalGroup(i + 2)) {
                if (TBaseExprGroup* g = realGroupOf(i + 2)) {
                    const int v = infinitiveAfter(g->Last + 1);
                    if (v >= 0) MakeSubordinateClause(u"żebyP"_s, i, true, v, g->First);
                }
            }
        }
    }
}

void TExpressionEn::RenderPretendToAsThatClause() {
    // Only Polish writes the clause's conjunction ("udawał, że śpi"); elsewhere the verb would take the
    // tense of "pretend" with neither conjunction nor subject ("Er spielte schlief"): the infinitive stays.
    const bool polish = TargetLanguage == TargetPolish;
    if (!polish) return;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!baseFormIn(i, u"<pretend><threaten>"_tags) || !textIs(i + 1, u"to")) continue;
        const int c = FindInfinitiveVerb(i + 1);
        if (!IsValidIndex(c)) continue;
        wordOf(i + 1)->ProducesOutput = 0;
        TBaseExprWord* verb = wordOf(c);
        if (polish) {
            verb->AddTextBefore(u", że"_s);
            verb->AddFeature(FeatReportedClauseOpener);
            verb->AddFeature(FeatNoClauseComma);
        }
        if (verb->Aspect == AspectPerfectInfinitive) {
            if (polish) verb->TargetFormCode = PolishPastForm;
            verb->AddFeature(FeatPersonFromVerbBefore);
        } else if (!polish || wordOf(i)->FormCode != TensePastForm) {
            verb->AddFeature(FeatTenseFromVerbBefore);
            verb->AddFeature(FeatPersonFromVerbBefore);
        } else {
            verb->TargetFormCode = PolishPresentForm;
            verb->AddFeature(FeatPersonFromVerbBefore);
        }
    }
}

// German has no object with an infinitive after verbs of wanting: "I want him to go" reads "Ich will, dass
// er geht". Word to is the "to" before the infinitive; true when the clause was made (the "to" is then
// silent and no purpose "um").
bool TExpressionEn::RenderGermanDassClause(int to) {
    if (TargetLanguage != TargetGerman || !textIs(to, u"to")) return false;
    const int v = FindInfinitiveVerb(to);
    TBaseExprGroup* g = nounGroupOf(to - 1);
    if (!IsValidIndex(v) || !g || g->Last != to - 1) return false;
    const int a = g->First - 1;
    if (categoryOf(a) != CatVerb || !baseFormIn(a, GermanDassVerbs) ||
        WordInList(GetNounGroupHead(g->First), ReflexiveList, true))
        return false;
    TBaseExprWord* governing = wordOf(a);
    TBaseExprWord* verb = wordOf(v);
    wordOf(to)->ProducesOutput = 0;
    g->SetKind(KindInfinitiveClauseSubject);
    SetSubjectAgreement(g->GetIndex());
    g->TargetCase = CaseNominative;
    for (int k = g->First; k <= g->Last; ++k)
        if (wordOf(k)->RuleValue2 > CaseNone) wordOf(k)->RuleValue2 = CaseNominative;
    // The English article writes nothing of its own (the German one comes with the word after it): the
    // conjunction goes before that word.
    int opener = g->First;
    while (opener < g->Last && textIn(opener, u"<the><a><an>"_tags))
        ++opener;
    wordOf(opener)->AddTextBefore(u", dass"_s);
    TBaseExprWord* first = wordOf(g->First);
    first->AddFeature(FeatClauseStart);
    first->AddFeature(FeatVerbFinalClauseStart);
    int person = PersonThird;
    QString unused;
    PolishConjunctionForPerson(u"dass"_s, g->First, person, unused);
    verb->PersonNumber = person;
    verb->RuleValue6 = 0;
    verb->FormCode = governing->FormCode;
    verb->Aspect = governing->Aspect;
    verb->TargetFormCode =
        MapCaseCode(SourceLanguage, TargetLanguage, 0, false, 0, governing->Aspect, governing->FormCode);
    return true;
}

// A negated zu-infinitive after a full verb is set off by a comma: "He tries not to go" reads "Er versucht,
// nicht zu gehen". Word to is the "to".
void TExpressionEn::MarkGermanInfinitiveComma(int to) {
    if (TargetLanguage != TargetGerman || !textIs(to, u"to") || !textIs(to - 1, u"not")) return;
    const int verb = to - 2;
    const TExprWordEn* e = EnglishWord(verb);
    if (!e || e->AuxiliaryMark || categoryOf(verb) != CatVerb || !wordOf(verb)->ProducesOutput ||
        !wordOf(to - 1)->ProducesOutput || FindInfinitiveVerb(to) < 0)
        return;
    TBaseExprWord* negation = wordOf(to - 1);
    if (!negation->WordsBefore.startsWith(u',')) negation->AddTextBefore(u","_s);
}

} // namespace wf
