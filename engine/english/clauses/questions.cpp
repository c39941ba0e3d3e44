// Questions: the inverted auxiliary and the question's main verb are marked (the German word order
// puts that verb second); the question word's group gets its function; a stranded preposition moves
// before the question word; Polish yes-no questions open with "czy"; German "where" before a motion
// verb reads "wohin".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/target/german_rules.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/case_patterns.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList QuestionsQuestionWords{u"<who><what><which><whose><what kind of><what else><what time><at "
                                      u"what time><whom><where><why><when><how>"
                                      u"<how much><how many><how long><how far><how often><how well>"};
const TTagList LeadingConjunctions{u"<and><or><but>"};
// Conjunctions that join a clause of its own rather than one depending on the question.
const TTagList DependentClauseBlockers{u"<and><or><but><nor><so><for><yet><,>"};
const TTagList BeToForms{u"<be to><be about><be going to>"};
const TTagList HaveAuxiliaryReadings{u"<have1><has1><had1>"};
const TTagList MotionVerbs{u"<go><walk><run><drive><travel><fly><move><head><ride><hurry><rush>"};

} // namespace

// The trace names the rule each question took (the first that fits) at the word it marked.
void TExpressionEn::traceQuestionRule(int word, QStringView rule) {
    if (TracingRules()) TraceRule(u"AnalyzeQuestions", *this, word, rule);
}

// Whether the word at k is an auxiliary.
bool TExpressionEn::questionAuxiliaryAt(int k) {
    const TExprWordEn* e = EnglishWord(k);
    return e && e->AuxiliaryMark;
}

// Whether the clause of the word at k runs to the end of the sentence.
bool TExpressionEn::questionClauseRunsToEnd(int k) {
    int first = -1, last = -1;
    GetClauseBounds(k, first, last);
    return last >= GetWords()->GetCount() - 1;
}

void TExpressionEn::addQuestionFeature(int k, TFeature feature) {
    if (IsValidIndex(k)) wordOf(k)->AddFeature(feature);
}

void TExpressionEn::AnalyzeQuestions() {
    if (!SentenceEndContains(u"?"_s)) return;
    TBaseExprWords* words = GetWords();
    const int count = words->GetCount();
    int a = 0;
    while (a < count && WordInList(a, LeadingConjunctions, true))
        ++a;
    if (a >= count) return;
    // "Tom, are you coming?", "Sorry, could you say that again?": a name, a greeting or an apology before
    // the first comma is no part of the question, which starts behind it.
    for (int k = a; k < count && k <= a + 3; ++k) {
        if (IsVerbWord(k) && !(WordIs(k, u"excuse"_s, true) && WordIs(k + 1, u"me"_s, true))) break;
        if (!WordIs(k, u","_s)) continue;
        const TExprWordEn* after = EnglishWord(k + 1);
        if (k > a && ((after && after->AuxiliaryMark) || WordInList(k + 1, QuestionsQuestionWords, true)))
            a = k + 1;
        break;
    }

    const auto isQuestionWord = [this](int k) { return WordInList(k, QuestionsQuestionWords, true); };

    // "How was the trip, and when did you arrive?": a second question joined by "and" or "or" after a comma,
    // its question word right before its inverted auxiliary, asks on its own ("und wann bist du
    // angekommen?").
    for (int k = a + 3; k + 2 < count; ++k) {
        const TExprWordEn* auxiliary = EnglishWord(k + 1);
        if (WordIs(k - 2, u","_s) && WordInList(k - 1, u"<and><or><but>"_tags, true) && isQuestionWord(k) &&
            (!IsWordInGroup(k) || GetGroupLast(k) == k) && auxiliary && auxiliary->InvertedMark &&
            questionAuxiliaryAt(k + 1)) {
            traceQuestionRule(k, u"a second question after 'and' or 'or'");
            analyzeQuestionWord(k, false);
        }
    }

    // "With whom did you go?", "In which house does she live?": a preposition before the question word
    // opens the question with it; its group stays prepositional and the verb follows the group.
    // The lexicon's pronominal adverb of such a pair ("about what": worum) asks the same way.
    const bool pronominalAdverb = WordCategoryIs(a, CatAdverb) && questionAuxiliaryAt(a + 1) &&
                                  (wordOf(a)->Text.endsWith(u" what"_s, Qt::CaseInsensitive) ||
                                   wordOf(a)->Text.endsWith(u" which"_s, Qt::CaseInsensitive));
    const bool prepositional =
        pronominalAdverb || (!questionAuxiliaryAt(a) && WordCategoryIs(a, CatPreposition) &&
                             isQuestionWord(a + 1) && !IsVerbWord(a + 1));
    if (prepositional && !pronominalAdverb) ++a;
    if (!questionAuxiliaryAt(a) && !isQuestionWord(a) && !pronominalAdverb) {
        int q = a;
        while (q < count && !isQuestionWord(q))
            ++q;
        if (q < count && WordIs(q, u"how"_s, true) && textIs(q - 1, u",") && IsFiniteVerbEn(q + 1)) {
            a = q;
        } else {
            traceQuestionRule(a, u"no auxiliary and no question word opens it: no question to mark");
            return;
        }
    }

    // Only clauses that depend on the question follow its own ("Do you know where he lives?").
    const auto onlyDependentClausesAfter = [this, count](int k) {
        int first = -1, last = -1;
        GetClauseBounds(k, first, last);
        for (int j = last + 1; j < count; ++j)
            if (WordHasFeature(j, FeatClauseStart) &&
                (!(WordCategoryIs(j, CatConjunction) || WordInList(j, QuestionsQuestionWords, true)) ||
                 WordInList(j, DependentClauseBlockers, true)))
                return false;
        return true;
    };

    // A yes-no question.
    if (questionAuxiliaryAt(a)) {
        const int b = FindClauseMainVerb(a, false);
        if (b < a || !(questionClauseRunsToEnd(a) || onlyDependentClausesAfter(a))) {
            traceQuestionRule(a, u"yes-no question: a clause of its own follows, nothing marked");
            return;
        }
        traceQuestionRule(a, u"yes-no question: the auxiliary opens it, its main verb marked");
        addQuestionFeature(a, FeatQuestionAuxiliary);
        addQuestionFeature(b, FeatQuestionVerb);
        if (TargetLanguage == TargetPolish) {
            TBaseExprWord* w = wordOf(a);
            const bool capitalized = w->IsCapitalized() || a == 0 || w->HasFeature(FeatClauseStart);
            const int pattern =
                CasePatternFromFlags(capitalized, w->UpperCaseMark != 0, w->TitleCaseMark != 0);
            w->AddTextBefore(ApplyCasePattern(u"czy "_s, pattern, false));
        }
        return;
    }
    analyzeQuestionWord(a, prepositional);
}

// A question that a question word opens at a (after its preposition when prepositional): the verb after
// the words asked about is marked, and the group of the question word gets its function.
void TExpressionEn::analyzeQuestionWord(int a, bool prepositional) {
    TBaseExprGroup* group = realGroupOf(a);
    // "How many books ...": the question is about the noun group the question word counts.
    const bool counted =
        !group && WordInList(a, u"<how many><how much>"_tags, true) && IsNounGroupFirst(a + 1);
    if (counted) group = realGroupOf(a + 1);
    int b = group ? group->Last : a;
    // "How many grams of flour do I need?": an of-phrase goes with the group asked about.
    while (group && WordIs(b + 1, u"of"_s, true) && IsNounGroupFirst(b + 2))
        b = GetGroupLast(b + 2);
    // "How old is he?", "How often does he come?": "how" asks with the adjective or adverb after it,
    // and the verb follows that.
    if (!group && !counted && WordIs(a, u"how"_s, true) && !IsVerbWord(a + 1) &&
        (WordCategoryIs(a + 1, CatAdjective) || WordCategoryIs(a + 1, CatAdverb))) {
        const TBaseExprGroup* asked = realGroupOf(a + 1);
        b = asked ? asked->Last : a + 1;
    }
    // "Where exactly should we meet?", "Why exactly did you leave?": an adverb right after a question word of
    // place, time or reason qualifies it; the verb follows it.
    if (!group && !counted && WordInList(a, u"<where><when><why><how><what><who>"_tags, true) && b == a &&
        WordCategoryIs(a + 1, CatAdverb) && !IsWordInGroup(a + 1) && !IsVerbWord(a + 1) &&
        (IsVerbWord(a + 2) || questionAuxiliaryAt(a + 2)))
        b = a + 1;
    const int c = b + 1;
    if (WordInList(a, u"<what><which>"_tags, true) && group && group->Last != a)
        addQuestionFeature(a, FeatUsedAsDeterminer);
    addQuestionFeature(a, FeatQuestionWord);
    if (IsVerbWord(c)) addQuestionFeature(c, FeatQuestionVerb);

    if (IsVerb(c) && !questionAuxiliaryAt(c)) {
        traceQuestionRule(a, group && !prepositional
                                 ? u"a full verb after the words asked about: they are the subject"
                                 : u"a full verb after the words asked about");
        if (group && !prepositional) {
            group->SetKind(KindSubject);
            SetSubjectAgreement(group->GetIndex());
        }
        return;
    }
    if (!questionAuxiliaryAt(c)) {
        traceQuestionRule(a, u"no verb after the words asked about: only the question word marked");
        return;
    }

    // "When does he come?": the question asks "wann"; "wenn" is the conjunction.
    if (TargetLanguage == TargetGerman && WordIs(a, u"when"_s, true) && MainTranslationOf(a) != u"wann"_s)
        wordOf(a)->ReplaceTranslations(u"wann"_s, true);
    int s = c + 1;
    if (WordIs(s, u"not"_s, true)) ++s;
    addQuestionFeature(c, FeatQuestionAuxiliary);
    addQuestionFeature(FindGovernedVerb(c, false), FeatQuestionVerb);
    // "Who is responsible for it?", "Who is entitled to a refund?": a form of "be" joined with its adjective
    // and preposition is the verb of the question word, and the group after it its object.
    const TBaseExprWord* auxiliary = wordOf(c);
    const bool joinedBePhrase = auxiliary && auxiliary->BaseForm.startsWith(u"be "_s);
    if (group && (!IsInNounGroup(s) || joinedBePhrase) && !prepositional) {
        traceQuestionRule(
            a, joinedBePhrase
                   ? u"a joined 'be' phrase after the question word: the words asked about are the subject"
                   : u"no noun group after the auxiliary: the words asked about are the subject");
        group->SetKind(KindSubject);
        SetSubjectAgreement(group->GetIndex());
        return;
    }

    if (group) group->IncludeFlag(GFlagQuestionWordNotSubject);
    if (TargetLanguage == TargetFrench) {
        if (WordIs(a, u"what"_s, true)) wordOf(a)->ReplaceTranslations(u"que"_s, true);
        if (WordIs(a, u"when"_s, true)) wordOf(a)->ReplaceTranslations(u"quand"_s, true);
    }
    const int d = FindClauseMainVerb(c, false);
    if (d >= c && questionClauseRunsToEnd(c)) {
        addQuestionFeature(c, FeatQuestionAuxiliary);
        addQuestionFeature(d, FeatQuestionVerb);
        // "Where do you come from?": the verb joined with its "from" (herkommen) asks where from, "wo";
        // no "wohin" of a motion.
        const bool from = wordOf(d)->Text.endsWith(u" from"_s, Qt::CaseInsensitive);
        if (TargetLanguage == TargetGerman && WordIs(a, u"where"_s, true) && !from) {
            UseWohinWithMotionVerb(*this, a, d);
            // The verb's first reading need not be the motion one yet ("go" reads "führen" before the
            // verb renderings are chosen): the English verb decides as well.
            // Putting something somewhere asks "wohin" as well: "Wohin legtest du meine Schlüssel?"
            if ((baseFormIn(d, MotionVerbs) || baseFormIn(d, u"<put><place><lay><send><throw><hang>"_tags)) &&
                MainTranslationOf(a) != u"wohin"_s)
                wordOf(a)->ReplaceTranslations(u"wohin"_s, true);
        }
    }
    // "Where does she come from?", "Where is this train going to?": the stranded "from" or "to" joins the
    // question word: woher, wohin.
    if (TargetLanguage == TargetGerman && WordIs(a, u"where"_s, true) && !realGroupOf(a)) {
        int first = -1, last = -1;
        GetClauseBounds(c, first, last);
        if (last > c + 1 && WordInList(last, u"<from><to>"_tags, true) &&
            categoryOf(last) == CatPreposition) {
            const bool from = WordIs(last, u"from"_s, true);
            wordOf(a)->ReplaceTranslations(from ? u"woher *69"_s : u"wohin *69"_s, false);
            wordOf(a)->AddFeature(FeatTranslationSetByRule);
            wordOf(last)->ProducesOutput = 0;
            wordOf(last)->AddFeature(FeatTranslationSetByRule);
            traceQuestionRule(a, from ? u"'where' ... 'from' at the clause end: 'woher'"
                                      : u"'where' ... 'to' at the clause end: 'wohin'");
        }
    }
    // The prepositional group keeps its function and the case its preposition gives.
    if (prepositional) {
        traceQuestionRule(a, u"a preposition before the question word: its group stays prepositional");
        return;
    }
    if (group) setQuestionGroupKind(a, c, *group, counted);
}

// The function of the group a question word asks with (at a, its auxiliary at c): a predicative, an
// object, the subject, or the object of a preposition stranded at the clause end, which moves before it.
void TExpressionEn::setQuestionGroupKind(int a, int c, TBaseExprGroup& questionGroup, bool counted) {
    TBaseExprWords* words = GetWords();
    const int count = words->GetCount();
    TBaseExprGroup* group = &questionGroup;
    const auto isQuestionWord = [this](int k) { return WordInList(k, QuestionsQuestionWords, true); };
    const bool oneWord = group && !counted && group->First == group->Last;
    const bool beForm = baseFormIs(c, u"be") || WordInList(c, u"<am><is><are><was><were>"_tags, true);
    if (oneWord && WordIs(a, u"what"_s, true) && beForm) {
        const int like = SkipBareNounGroups(c + 1, false, false);
        if (like > c + 1 && WordIs(like, u"like"_s, true)) {
            wordOf(like)->SetWordClass(ClassEnParticle);
            wordOf(like)->ProducesOutput = 0;
            const TBaseExprGroup* subject = realGroupOf(c + 1);
            SetWordText(a, u"what2"_s, true);
            traceQuestionRule(a, u"'what is ... like': 'what' the predicative, 'like' silent");
            if (TBaseExprGroup* g = realGroupOf(a)) {
                g->SetKind(KindPredicative);
                if (subject) {
                    g->Gender = subject->Gender;
                    g->Number = subject->Number;
                }
            }
            return;
        }
    }
    if (oneWord && (baseFormIn(c, BeToForms) || WordInList(c, BeToForms, true))) {
        traceQuestionRule(a, u"a question word before 'be to' or 'be going to': the object");
        group->SetKind(KindObject);
    } else if (oneWord && beForm && wordClassOf(c) > ClassNoOutput) {
        traceQuestionRule(a, u"a question word before a be-form: the predicative");
        group->SetKind(WordIs(a, u"who"_s, true) ? KindPredicative : KindPredicativeNoun);
    } else if (oneWord && WordInList(c, HaveAuxiliaryReadings, true) && wordClassOf(c) > ClassNoOutput) {
        if (WordIs(a, u"who"_s, true)) {
            traceQuestionRule(a, u"'who' before a full 'have': the subject");
            group->SetKind(KindSubject);
            group->ExcludeFlag(GFlagQuestionWordNotSubject);
            SetSubjectAgreement(group->GetIndex());
        } else {
            traceQuestionRule(a, u"a question word before a full 'have': the object");
            group->SetKind(KindObject);
        }
    } else {
        // A stranded preposition at the clause end moves before the question word.
        int first = -1, last = -1;
        GetClauseBounds(c, first, last);
        const int verb = last - 1;
        const bool preposition =
            categoryOf(last) == CatPreposition || WordInList(last, u"<in><about>"_tags, true);
        if (last > c && preposition && IsVerbWord(verb)) {
            if (WordInList(last, u"<in><about>"_tags, true)) wordOf(last)->SetWordClass(ClassEnPreposition);
            const int to = group->First;
            if (words->MoveWord(last, to, false, true)) {
                // The question word no longer opens the sentence: no capital of its own ("Mit wem ...?").
                if (to == 0 && isQuestionWord(1)) wordOf(1)->CapitalizedMark = 0;
                TBaseExprGroup* moved = realGroupOf(to + 1);
                if (moved) moved->SetKind(KindPrepositional);
                QString text;
                TRection governed;
                if (wordOf(verb + 1)->GetRection(text, governed)) {
                    if (!text.isEmpty()) wordOf(to)->FixedRendering = text;
                    if (moved && governed.First > CaseNone && !governed.TwoObjects())
                        moved->TargetCase = governed.First;
                }
                traceQuestionRule(to,
                                  u"a preposition stranded at the clause end moves before the question word");
            }
            return;
        }
        traceQuestionRule(a, u"the words asked about before an auxiliary and its subject: the object");
        group->SetKind(KindObject);
        int lastVerb = -1;
        for (int k = count - 1; k > a && lastVerb < 0; --k)
            if (IsVerbWord(k)) lastVerb = k;
        QString text;
        TRection governed;
        if (lastVerb >= 0 && wordOf(lastVerb)->GetRection(text, governed) && governed.First > CaseNone &&
            !governed.TwoObjects()) {
            // A verb joined with its preposition ("wait for": warten auf) puts the German preposition
            // before the question word ("Auf wen wartest du?").
            if (!text.isEmpty() && TargetLanguage == TargetGerman) {
                const QString compound =
                    oneWord && WordIs(a, u"what"_s, true) ? GermanWhereCompound(text) : QString();
                if (!compound.isEmpty()) {
                    // "What are you waiting for?": "was" after a preposition is the compound of "wo" ("Worauf
                    // wartest du?").
                    wordOf(a)->ReplaceTranslations(compound, false);
                    wordOf(a)->AddFeature(FeatTranslationSetByRule);
                    traceQuestionRule(a,
                                      u"'what' with the preposition the verb governs: the compound of 'wo'");
                    return;
                }
                SetObjectCase(group->First, governed.First, text);
                // The preposition opens the sentence now: the question word loses its capital ("Auf wen").
                wordOf(group->First)->CapitalizedMark = 0;
                traceQuestionRule(a, u"the verb governs a preposition: it goes before the question word");
            } else {
                group->TargetCase = governed.First;
            }
        }
    }
}

} // namespace wf
