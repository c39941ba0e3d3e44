// English renderings of German predicates for an English target: verbs whose experiencer is a dative (the
// one who likes or misses something is the English subject, what is liked or missed the object: "Das Buch
// gefällt mir" I like the book, "Die Suppe schmeckt mir nicht" I do not like the soup, "Du fehlst mir" I miss
// you), and a bare noun of a person after "sein", "werden" or "bleiben", which takes "a" ("Er ist Lehrer"
// he is a teacher, "Sie will Ärztin werden" she wants to become a doctor); and the end of something
// ("keine Zeit mehr" no more time, "raucht nicht mehr" no longer smokes); the present of what is going on
// now or arranged for a coming time is the English present progressive ("Wir gehen heute Abend ins Kino"
// we are going to the cinema tonight).

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "morphology/english_verb_forms.h"

#include <array>
#include <iterator>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// A dative pronoun with the English subject pronoun and its person-number (1 I ... 6 they).
struct ExperiencerPronoun {
    QStringView Dative;
    QStringView Subject;
    int Person;
};

constexpr ExperiencerPronoun ExperiencerPronouns[] = {
    {u"mir", u"I", 1},  {u"dir", u"you", 2},  {u"ihm", u"he", 3},     {u"ihr", u"she", 3},
    {u"uns", u"we", 4}, {u"euch", u"you", 5}, {u"ihnen", u"they", 6}, {u"Ihnen", u"you", 5},
};

// Determiners that mark a noun group as a dative ("meinem Vater", "dem Kind").
const TTagList ExperiencerDeterminers{
    u"<dem><einem><meinem><deinem><seinem><ihrem><unserem><eurem><Ihrem><diesem><jedem><keinem>"};

// German subject pronouns with their English object form.
struct ExperiencedObject {
    QStringView Subject;
    QStringView Object;
};

constexpr ExperiencedObject ExperiencedObjects[] = {
    {u"ich", u"me"}, {u"du", u"you"}, {u"er", u"him"}, {u"es", u"it"},   {u"wir", u"us"},
    {u"ihr", u"you"}, {u"Sie", u"you"}, {u"das", u"that"}, {u"dies", u"this"},
};

// The verbs and their English verb: "gefallen" and "schmecken" like, "fehlen" miss (only a person is
// missed; "Mir fehlt das Geld" is no missing of someone).
struct ExperiencerVerb {
    QStringView Base;
    QStringView English;
    bool PersonOnly;
};

constexpr ExperiencerVerb ExperiencerVerbs[] = {
    {u"gefallen", u"like", false},
    {u"schmecken", u"like", false},
    {u"fehlen", u"miss", true},
};

// A group's words take the case and kind of its new function.
void setExperiencerFunction(TExpressionDe& s, int first, int last, TCase targetCase, TGroupKind kind) {
    TExprWordsDe* words = s.GetWords();
    for (int k = first; k <= last; ++k) {
        TExprWordDe* w = words->GetWord(k);
        for (int m = 0; m < w->Meanings.GetCount(); ++m)
            w->Meanings.GetItem(m).TargetCaseCode = targetCase;
    }
    if (s.IsWordInGroup(first)) {
        TBaseExprGroup* group = words->GetWord(first)->GetGroup();
        group->CaseText = QString::number(CaseCode(targetCase));
        group->TargetCase = targetCase;
        group->SetKind(kind);
    }
}

int indexOfWord(TExpressionDe& s, const TExprWordDe* word) {
    for (int k = 0; k < s.GetWords()->GetCount(); ++k)
        if (s.GetWords()->GetWord(k) == word) return k;
    return -1;
}

// A verb's main rendering, its first variant only and without a form note ("stop smoking*...|quit" is
// "stop smoking").
QString mainVerbRendering(TExprWordDe* word) {
    QString main;
    word->GetMainTranslation(true, main);
    return main.section(u'*', 0, 0).section(u'|', 0, 0).trimmed();
}

// The rendering with its first word in an English verb form (EnIng, EnParticiple ...) and the rest kept
// ("give up" -> "giving up"); empty when the verb has no such form.
QString withVerbForm(const QString& rendering, int form) {
    const QString head = rendering.section(u' ', 0, 0);
    const QString rest = rendering.section(u' ', 1);
    const QString formed = BuildEnglishVerbForms(head, false, 0)[form].trimmed();
    if (formed.isEmpty()) return {};
    return rest.isEmpty() ? formed : formed + u' ' + rest;
}

} // namespace

void TExpressionDe::RenderDativeExperiencers() {
    TExprWordsDe* words = GetWords();
    // Nothing to render without a word of one of the verbs' base forms (nothing moves before one is found).
    bool experiencer = false;
    for (int k = 0; k < words->GetCount() && !experiencer; ++k) {
        const QString& base = words->WordAt(k)->BaseForm;
        for (const ExperiencerVerb& v : ExperiencerVerbs)
            experiencer = experiencer || base == v.Base;
    }
    if (!experiencer) return;
    for (TClauseWalk clause(*this); clause.Next();) {
        const int first = clause.First, last = clause.Last;
        // The clause's verb of the list (finite, or the participle of its perfect) and its finite verb.
        int verb = -1, finite = -1;
        const ExperiencerVerb* kind = nullptr;
        for (int k = first; k <= last; ++k) {
            if (WordClassInSet(k, german::FiniteVerbClasses()) && finite < 0) finite = k;
            // The base form is compared in place (a German source compares it as written).
            const TBaseExprWord* word = words->WordAt(k);
            for (const ExperiencerVerb& v : ExperiencerVerbs)
                if (word && word->BaseForm == v.Base &&
                    (WordClassInSet(k, german::FiniteVerbClasses()) ||
                     WordClassIs(k, ClassDePastParticiple))) {
                    verb = k;
                    kind = &v;
                }
        }
        if (verb < 0 || finite < 0) continue;
        // Only the verb itself, or its perfect with "haben": no modal, no passive, no second verb.
        if (finite != verb && !BaseFormIs(finite, u"haben"_s)) continue;
        // The dative and the subject.
        int dative = -1, dativeLast = -1, subject = -1, subjectLast = -1;
        const ExperiencerPronoun* pronoun = nullptr;
        for (int k = first; k <= last; ++k) {
            if (IsInPrepositionalGroup(k) || WordCategoryIs(k - 1, CatPreposition)) continue;
            if (dative < 0)
                for (const ExperiencerPronoun& p : ExperiencerPronouns)
                    if (WordIs(k, p.Dative, p.Person != 6 && p.Person != 5 && p.Dative != u"ihr"_s) &&
                        !WordIs(k + 1, u"selbst"_s) &&
                        !(IsWordInGroup(k) && GetGroupLast(k) > k)) {
                        dative = dativeLast = k;
                        pronoun = &p;
                    }
            // "gefallen" and "schmecken" take no accusative: a noun group beside the subject is the dative.
            const bool plainGroup = IsInNounGroup(k) && GetGroupFirst(k) == k &&
                                    words->GetWord(k)->GetGroup()->Kind != KindSubject &&
                                    german::AccusativeOfTimeLast(*this, k) < 0 && !kind->PersonOnly;
            if (dative < 0 && IsInNounGroup(k) && GetGroupFirst(k) == k &&
                (WordInList(k, ExperiencerDeterminers) || plainGroup)) {
                dative = k;
                dativeLast = GetGroupLast(k);
            }
            if (subject < 0 && IsWordInGroup(k) && words->GetWord(k)->GetGroup()->Kind == KindSubject &&
                k != dative) {
                subject = GetGroupFirst(k);
                subjectLast = GetGroupLast(k);
            }
        }
        if (dative < 0 || subject < 0 || (dative <= subjectLast && dativeLast >= subject)) continue;
        // A question word as the subject ("Was gefällt dir?") keeps its place: left as it is.
        if (WordInList(subject, u"<was><wer><welche><welcher><welches>"_tags, true)) continue;
        // The thing missed must be a person: a personal pronoun or a name or noun of a person.
        QString object;
        if (subject == subjectLast)
            for (const ExperiencedObject& p : ExperiencedObjects)
                if (WordIs(subject, p.Subject, p.Subject != u"Sie"_s && p.Subject != u"ihr"_s)) object = p.Object.toString();
        if (WordInList(subject, u"<sie><Sie><ihr><Ihr>"_tags) && subject == subjectLast) {
            // The reading the analysis chose: she, they or you.
            QString main;
            words->GetWord(subject)->GetMainTranslation(true, main);
            main = main.section(u'*', 0, 0).replace(u'|', u' ').trimmed().toLower();
            object = main == u"she"_s ? u"her"_s : main == u"they"_s ? u"them"_s : u"you"_s;
        }
        if (kind->PersonOnly && (object.isEmpty() || object == u"it"_s || object == u"that"_s ||
                                 object == u"this"_s))
            continue;
        // The perfect asked ("Hat dir das Konzert gefallen?") is the simple past asked: did you like.
        const bool question = SentenceEndContains(u"?"_s);
        if (finite != verb && question && !pronoun) continue;
        // The English verb: the German verb's own tense, the dative's person.
        TExprWordDe* v = words->GetWord(verb);
        v->ReplaceTranslations(kind->English.toString(), true);
        const int person = pronoun ? pronoun->Person : 3;
        v->TargetPersonNumber = person;
        words->GetWord(finite)->TargetPersonNumber = person;
        // "gut" with "gefallen" says no more than the liking ("hat mir gut gefallen" I liked it); "sehr gut"
        // is very much.
        // A lone "sehr" is very much ("fehlt mir sehr" I miss ... very much).
        for (int k = first; k <= last; ++k) {
            TExprWordDe* w = words->GetWord(k);
            if (WordIs(k, u"sehr gut"_s, true) && !IsWordInGroup(k)) {
                w->ReplaceTranslations(u"very much"_s, true);
                w->FixedRendering = u"very much"_s;
            } else if (WordIs(k, u"gut"_s, true) && !IsWordInGroup(k) && kind->Base != u"fehlen"_s) {
                if (WordIs(k - 1, u"sehr"_s, true)) {
                    words->GetWord(k - 1)->ProducesOutput = 0;
                    w->ReplaceTranslations(u"very much"_s, true);
                    w->FixedRendering = u"very much"_s;
                } else {
                    w->ProducesOutput = 0;
                }
            } else if (WordIs(k, u"sehr"_s, true) && !IsWordInGroup(k) && !IsWordInGroup(k + 1) &&
                       !WordIs(k + 1, u"gut"_s, true) && !WordCategoryIs(k + 1, CatAdjective) &&
                       !WordCategoryIs(k + 1, CatAdverb)) {
                w->ReplaceTranslations(u"very much"_s, true);
                w->FixedRendering = u"very much"_s;
            }
        }

        // The dative is the subject, the old subject the object.
        // A question word before the verb ("Wie gefällt Ihnen Berlin?"): do and the verb after the
        // subject (how do you like Berlin).
        const bool whQuestion = question && verb == finite && verb > first && pronoun &&
                                IsWordInTagList(WithoutSenseNumber(LowerText(words->GetWord(first)->Text,
                                                                             LanguageGerman)),
                                                u"<wie><was><warum><wieso><weshalb><wo><wann>"_tags, false, false) &&
                                dative > verb;
        if (whQuestion) {
            const bool past = german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass);
            v->FixedRendering = past ? u"did"_s : person == 3 ? u"does"_s : u"do"_s;
            bool negated = v->Negation1 == 1;
            for (int k = first; k <= last; ++k)
                if (WordIs(k, u"nicht"_s, true) && !IsWordInGroup(k) && words->GetWord(k)->ProducesOutput) {
                    words->GetWord(k)->ProducesOutput = 0;
                    negated = true;
                }
            v->Negation1 = 0;
            // "Why do you not like that?": the "not" behind the subject.
            words->GetWord(dative)->ReplaceTranslations(
                pronoun->Subject.toString() + (negated ? u" not "_s : u" "_s) + kind->English.toString(), true);
            words->GetWord(dative)->SecondCategory = CatLocution;
        } else if (pronoun && finite != verb && question) {
            // The participle asks with "did", the full verb follows the subject.
            v->FixedRendering = u"did"_s;
            words->GetWord(dative)->ReplaceTranslations(pronoun->Subject.toString() + u" "_s + kind->English.toString(), true);
            words->GetWord(dative)->SecondCategory = CatLocution;
        } else if (pronoun) {
            words->GetWord(dative)->ReplaceTranslations(pronoun->Subject.toString(), true);
            words->GetWord(dative)->SecondCategory = CatLocution;
        }
        setExperiencerFunction(*this, dative, dativeLast, CaseNominative, KindSubject);
        if (!object.isEmpty()) {
            words->GetWord(subject)->ReplaceTranslations(object, true);
            words->GetWord(subject)->SecondCategory = CatLocution;
        }
        setExperiencerFunction(*this, subject, subjectLast, CaseAccusative, KindObject);
        // The order: the experiencer where the subject stood, the thing liked right behind the verb ("Das
        // Buch gefällt mir", "dass dir das Buch gefällt" I like the book); a question keeps its verb first.
        TExprWordDe* subjectWord = words->GetWord(subject);
        TExprWordDe* lastVerb = words->GetWord(std::max(verb, finite));
        const int subjectSize = subjectLast - subject + 1;
        if (dative > subject) words->MoveWordRange(dative, dativeLast, subject);
        const int s0 = indexOfWord(*this, subjectWord), end = indexOfWord(*this, lastVerb);
        if (s0 >= 0 && end > s0) words->MoveWordRange(s0, s0 + subjectSize - 1, end + 1);
    }
}

void TExpressionDe::RenderRoleArticle() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!IsOneWordNounGroup(i) || !WordCategoryIs(i, CatNoun) || IsInPrepositionalGroup(i)) continue;
        if (WordHasFeature(i, FeatFirstName) || WordHasFeature(i, FeatLastName) ||
            WordHasFeature(i, FeatProperName))
            continue;
        TExprWordDe* w = words->GetWord(i);
        if (w->GetGroup()->Number == 2 || w->GetGroup()->Kind == KindSubject) continue;
        if (!BaseFormInKnownCategory(i, KnownHuman)) continue;
        // The copula right before it, past adverbs ("ist jetzt Lehrer", "will Ärztin werden" written
        // "wants to become doctor").
        int k = i - 1;
        while (k > 0 && (WordCategoryIs(k, CatAdverb) || WordCategoryIs(k, CatAdjective)) && !IsWordInGroup(k))
            --k;
        // A question asks "Ist er Arzt?": the subject pronoun between.
        if (k > 0 && WordCategoryIs(k, CatPronoun) && IsOneWordNounGroup(k) &&
            words->GetWord(k)->GetGroup()->Kind == KindSubject)
            --k;
        // A genitive after it makes it the one of something: "Chef der Firma" the head of the company.
        if (IsInNounGroup(i + 1) && !IsInPrepositionalGroup(i + 1)) continue;
        // A plural subject ("Wir sind Freunde") takes no article.
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool plural = false;
        for (int f = c0; f <= c1; ++f)
            if (WordClassInSet(f, german::FiniteVerbClasses()) && words->GetWord(f)->PersonNumber >= 4)
                plural = true;
        if (plural) continue;
        const TTagList copulas{u"<sein><sein1><werden><werden1><werden2><bleiben>"};
        // Or the infinitive or participle of the copula right behind it, where the verb goes last ("will
        // unbedingt Ärztin werden" wants to become a doctor, "ist Lehrerin geworden").
        const int behind = WordIs(i + 1, u"zu"_s) ? i + 2 : i + 1;
        const bool copulaBehind =
            BaseFormInList(behind, copulas) &&
            (WordClassInSet(behind, german::InfinitiveClasses()) ||
             WordClassIs(behind, ClassDePastParticiple) || WordHasFeature(behind, FeatGermanModalInfinitive));
        // An adjective left before the noun outside its group would stand between: "absolute a doctor".
        if (WordCategoryIs(i - 1, CatAdjective) && !IsWordInGroup(i - 1)) continue;
        if (!copulaBehind &&
            (!BaseFormInList(k, copulas) ||
             !(WordClassInSet(k, german::VerbFormClasses()) ||
               WordClassInSet(k, german::InfinitiveClasses()) || WordClassIs(k, ClassDePastParticiple) ||
               WordClassIs(k, ClassDeInfinitiveWithZu) || WordHasFeature(k, FeatGermanModalInfinitive))))
            continue;
        // The German verb form after the noun in a clause whose verb went last: not the predicate's copula.
        const QString english = MainTranslationOf(i).replace(u'|', u' ').section(u'*', 0, 0).trimmed();
        if (english.isEmpty() || english.startsWith(u"a "_s) || english.startsWith(u"an "_s)) continue;
        const bool vowel = QStringView(u"aeio").contains(english.front().toLower());
        w->Prefix = vowel ? u"an"_s : u"a"_s;
        w->GetGroup()->ArticleKind = 0;
    }
}

// "kein ... mehr" is no more before the noun ("Es gibt keine Karten mehr" there are no more tickets);
// "nicht mehr" is no longer, written where "nie" would stand: before the verb, behind "be" and a modal ("Er
// raucht nicht mehr" he no longer smokes, "Das ist nicht mehr nötig" that is no longer necessary).
void TExpressionDe::RenderNoMore() {
    TExprWordsDe* words = GetWords();
    // "kein einziger" is not a single: "Kein einziger Gast kam" not a single guest came.
    if (MayHoldWordOf(u"<einziger><einzige><einziges><einzigen>"_ruleWords)) {
        for (int i = 1; i < words->GetCount(); ++i) {
            if (!BaseFormIs(i, u"einzig"_s) || !BaseFormIs(i - 1, u"kein"_s) || !InSameGroup(i - 1, i))
                continue;
            words->GetWord(i - 1)->ReplaceTranslations(u"not a"_s, true);
            words->GetWord(i - 1)->FixedRendering = u"not a"_s;
            words->GetWord(i)->ReplaceTranslations(u"single"_s, true);
            words->GetWord(i)->FixedRendering = u"single"_s;
        }
    }
    if (!MayHoldWordOf(u"<mehr><nicht mehr>"_ruleWords)) return; // none of the words looked for
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"mehr"_s, true) || IsWordInGroup(i) || !WordCategoryIs(i, CatAdverb)) continue;
        if (!IsInNounGroup(i - 1) || IsInPrepositionalGroup(i - 1) || GetGroupLast(i - 1) != i - 1) continue;
        const int determiner = GetGroupFirst(i - 1);
        if (determiner == i - 1 || !BaseFormIs(determiner, u"kein"_s)) continue;
        words->GetWord(determiner)->ReplaceTranslations(u"no more"_s, true);
        words->GetWord(determiner)->FixedRendering = u"no more"_s;
        words->GetWord(i)->ProducesOutput = 0;
    }
    const TWordClassSet& verbs = german::VerbFormClasses();
    static const TWordClassSet nonFinite = german::InfinitivesOrUndeclinedParticiples();
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"nicht mehr"_s, true) || IsWordInGroup(i)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int verb = -1;
        for (int k = first; k < i && verb < 0; ++k)
            if (WordClassInSet(k, verbs) || WordClassInSet(k, nonFinite)) verb = k;
        if (verb <= first || WordHasFeature(verb, FeatNeedsInversion)) continue;
        // A modal without its infinitive ("Ich kann nicht mehr") is left as it is.
        if (WordHasFeature(verb, FeatGermanModal)) {
            bool infinitive = false;
            for (int k = first; k <= last && !infinitive; ++k)
                infinitive = k != verb && (WordClassInSet(k, nonFinite) || WordClassInSet(k, verbs));
            if (!infinitive) continue;
        }
        TExprWordDe* w = words->GetWord(i);
        w->ReplaceTranslations(u"no longer"_s, true);
        w->FixedRendering = u"no longer"_s;
        // An adverb like "nie" from here on: a full verb after it takes no "to" ("can no longer wait").
        w->Category = CatAdverb;
        // Behind "be" and a modal other than "wollen" and "mögen" (want, like: "no longer wants").
        const bool behind = BaseFormInList(verb, u"<sein><sein1>"_tags) ||
                            (WordHasFeature(verb, FeatGermanModal) && !BaseFormInList(verb, u"<wollen><mögen>"_tags));
        const int to = behind ? verb + 1 : verb;
        if (to < i) words->MoveWord(i, to, true, false);
    }
}

// The present progressive of the present: a full verb in the present with a word of now ("gerade",
// "jetzt", "zurzeit") unless it names a state ("weiß", "gehört"), or a verb of going, meeting or working
// with a coming time ("heute Abend", "morgen", "am Wochenende", "nächsten Monat"). Not in a clause of
// condition or time ("wenn du jetzt gehst" if you go now).
void TExpressionDe::RenderPresentProgressive() {
    static const TTagList& nowWords =
        u"<gerade><jetzt><zurzeit><momentan><derzeit><im Moment><gerade eben><soeben><grade>"_tags;
    static const TTagList& comingWords =
        u"<heute Abend><heute Nachmittag><heute Nacht><morgen><morgen früh>"
        u"<morgen Abend><übermorgen><bald><gleich><nachher>"_tags;
    static const TTagList& comingDeterminers =
        u"<nächsten><nächste><nächstes><kommenden><kommende><kommendes><diese><diesen><dieses>"_tags;
    static const TTagList& states =
        u"<wissen><kennen><glauben><meinen><denken><lieben><mögen><hassen><gehören><brauchen><verstehen>"
        u"<sehen><hören><heißen><kosten><bedeuten><gefallen><schmecken><riechen><fehlen><bestehen>"
        u"<enthalten><gelten><scheinen><aussehen><wiegen><passen><stimmen><besitzen><hoffen><wünschen>"
        u"<finden><sein><sein1><haben><werden><werden1><werden2><geben><liegen><stehen><hängen><wohnen>"_tags;
    static const TTagList& arranged =
        u"<treffen><heiraten><feiern><arbeiten><spielen><essen>"
        u"<übernachten>"_tags;
    static const TTagList& conditions =
        u"<wenn><falls><sobald><bevor><bis><als><nachdem><solange><sofern><ehe><seit><seitdem>"_tags;
    static const TTagList& activities =
        u"<schlafen><arbeiten><duschen><baden><telefonieren><spielen><kochen><essen><frühstücken><lesen>"
        u"<schreiben><lernen><duschen><tanzen><singen><warten><regnen><schneien><laufen><fernsehen>"_tags;
    const bool stillHeld = MayHoldWordOf(u"<noch>"_ruleWords);
    // Nothing to do without a word of "now" or of a coming time ("am Wochenende" holds "an").
    static const TRuleWordList nowRuleWords(nowWords);
    static const TRuleWordList comingRuleWords(comingWords);
    static const TRuleWordList comingDeterminerRuleWords(comingDeterminers);
    // (Each list asked of the words only where the sentence may hold it.)
    const bool nowHeld = MayHoldWordOf(nowRuleWords);
    const bool comingHeld = MayHoldWordOf(comingRuleWords);
    const bool determinerHeld = MayHoldWordOf(comingDeterminerRuleWords);
    if (!nowHeld && !comingHeld && !determinerHeld && !stillHeld && !MayHoldWordOf(u"<an>"_ruleWords)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        const int c0 = clause.First, c1 = clause.Last;
        int verb = -1, verbs = 0;
        bool now = false, coming = false, condition = false;
        for (int k = std::max(c0, 0); k <= c1; ++k) {
            if (german::IsAnyVerbForm(*this, k)) {
                ++verbs;
                verb = k;
            }
            if (nowHeld && WordInList(k, nowWords, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                now = true;
            if (comingHeld && WordInList(k, comingWords, true) && !IsWordInGroup(k) &&
                WordCategoryIs(k, CatAdverb))
                coming = true;
            if (determinerHeld && WordInList(k, comingDeterminers, true) &&
                german::AccusativeOfTimeLast(*this, k) > k)
                coming = true;
            // "am Wochenende"
            if (WordCategoryIs(k, CatPreposition) && WithoutSenseNumber(words->GetWord(k)->Text) == u"an"_s &&
                IsInNounGroup(k + 1) && BaseFormIs(GetGroupLast(k + 1), u"Wochenende"_s))
                coming = true;
            if (WordInList(k, conditions, true) && WordHasFeature(k, FeatVerbFinalClauseStart))
                condition = true;
            // A condition or a second verb form rules the clause out: the rest need not be read.
            if (condition || verbs > 1) break;
        }
        // "noch" with an activity that has nothing else in its clause is still going on: "Papa schläft noch"
        // Dad is still sleeping, "Sie arbeitet noch" she is still working.
        if (!now && !coming && !condition && verbs == 1 && stillHeld) {
            bool still = false, other = false;
            for (int k = std::max(c0, 0); k <= c1; ++k) {
                if (WordIs(k, u"noch"_s, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                    still = true;
                else if (k != verb && (IsInNounGroup(k) || WordCategoryIs(k, CatPreposition)) &&
                         !(IsInNounGroup(k) && words->GetWord(k)->GetGroup()->Kind == KindSubject))
                    other = true;
            }
            now = still && !other && BaseFormInList(verb, activities);
        }
        if ((!now && !coming) || condition || verbs != 1) continue;
        if (!WordClassInSet(verb, german::FiniteVerbClasses()) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass) ||
            WordClassIs(verb, ClassDeImperativeSingular) || WordHasFeature(verb, FeatGermanModal))
            continue;
        const QString base = words->GetWord(verb)->BaseForm;
        if (BaseFormInList(verb, states)) continue;
        // The verb in its English place: right behind its subject, or right before it in a question. A
        // German inversion or final verb left standing ("morgen bleibt die Kantine", "ob Jonas heute auch
        // kommt") is not written as a progressive.
        int before = verb - 1;
        while (before > c0 && WordCategoryIs(before, CatAdverb) && !IsWordInGroup(before) &&
               (WordInList(before, german::MidClauseAdverbs(), true) || WordInList(before, nowWords, true)))
            --before;
        const bool afterSubject = IsInNounGroup(before) && !IsInPrepositionalGroup(before) &&
                                  words->GetWord(before)->GetGroup()->Kind == KindSubject;
        const bool beforeSubject = SentenceEndContains(u"?"_s) && IsInNounGroup(verb + 1) &&
                                   !IsInPrepositionalGroup(verb + 1) &&
                                   words->GetWord(verb + 1)->GetGroup()->Kind == KindSubject;
        if (!afterSubject && !beforeSubject) continue;
        if (!now) {
            const bool going = base.endsWith(u"gehen"_s) || base.endsWith(u"kommen"_s) ||
                               base.endsWith(u"fahren"_s) || base.endsWith(u"fliegen"_s) ||
                               base.endsWith(u"reisen"_s) || base.endsWith(u"ziehen"_s);
            if (!going && !BaseFormInList(verb, arranged)) continue;
        }
        TExprWordDe* v = words->GetWord(verb);
        const QString main = mainVerbRendering(v);
        if (main.isEmpty() || main.startsWith(u"be "_s) || main.startsWith(u"will "_s)) continue;
        const QString ing = withVerbForm(main, EnIng);
        if (ing.isEmpty()) continue;
        v->ReplaceTranslations(u"be "_s + ing, true, true);
        // "gerade" says no more than the progressive does ("arbeite gerade" am working).
        for (int k = std::max(c0, 0); k <= c1; ++k)
            if (WordInList(k, u"<gerade><grade>"_tags, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                words->GetWord(k)->ProducesOutput = 0;
    }
}

// Abbreviations of two letters with their dots that the tokens split ("d. h." that is, "u. a." among
// others): the first letter writes the English, the second falls silent, their dots go.
void TExpressionDe::RenderLetterAbbreviations() {
    struct Abbreviation {
        QStringView First, Second, English;
    };
    static constexpr Abbreviation abbreviations[] = {
        {u"d", u"h", u"i.e."},         {u"u", u"a", u"among others"}, {u"z", u"T", u"partly"},
        {u"u", u"U", u"possibly"},     {u"o", u"Ä", u"or similar"},   {u"v", u"a", u"above all"},
        {u"s", u"o", u"see above"},    {u"s", u"u", u"see below"},
    };
    TExprWordsDe* words = GetWords();
    // The letter and whether its dot is in its text ("h." before a capital) or behind it.
    const auto letterAt = [&](int k, QStringView letter, bool& dotInText, bool& dotAfter, bool firstCase) {
        const QString& text = words->GetWord(k)->Text;
        dotInText = text.size() == 2 && text.endsWith(u'.');
        const QStringView bare = dotInText ? QStringView(text).left(1) : QStringView(text);
        dotAfter = words->GetBeforeAfter(k).After.startsWith(u'.');
        const bool last = k + 1 == words->GetCount() && words->TextAfter.startsWith(u'.');
        if (!dotInText && !dotAfter && !last) return false;
        return firstCase ? bare.compare(letter, Qt::CaseInsensitive) == 0 : bare == letter;
    };
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        // Every first letter is one letter, alone or with its dot: any other word opens none.
        const QString& first = words->GetWord(i)->Text;
        if (first.size() != 1 && !(first.size() == 2 && first.endsWith(u'.'))) continue;
        // An ASCII character other than the first letters (in either case) is none of them: commas and
        // full stops are let go here, without a look at each abbreviation.
        const char16_t letter = first.front().unicode();
        if (letter < 0x80) {
            const char16_t lower = letter >= u'A' && letter <= u'Z' ? char16_t(letter + 32) : letter;
            if (lower != u'd' && lower != u'u' && lower != u'z' && lower != u'o' && lower != u'v' &&
                lower != u's')
                continue;
        }
        for (const Abbreviation& a : abbreviations) {
            bool firstInText = false, firstAfter = false, secondInText = false, secondAfter = false;
            if (!letterAt(i, a.First, firstInText, firstAfter, true) ||
                !letterAt(i + 1, a.Second, secondInText, secondAfter, false))
                continue;
            TExprWordDe* w = words->GetWord(i);
            QString english = a.English.toString();
            if (std::as_const(w->Text).front().isUpper()) english[0] = english[0].toUpper();
            w->ReplaceTranslations(english, true);
            w->FixedRendering = english;
            w->ExcludeFeature(FeatNoReading);
            if (firstAfter) words->GetBeforeAfter(i).After.remove(0, 1);
            if (secondAfter) words->GetBeforeAfter(i + 1).After.remove(0, 1);
            words->GetWord(i + 1)->ProducesOutput = 0;
            break;
        }
    }
}

// The zu-infinitive after a verb that English follows with the -ing form: "Hör auf, deine Schwester zu
// ärgern" stop annoying your sister, "wir empfehlen, ... zu aktivieren" we recommend enabling, "Würde es dir
// etwas ausmachen, mich ... zu fahren" would you mind driving me.
void TExpressionDe::RenderGerundComplements() {
    static const TTagList gerundVerbs{u"<aufhören><vermeiden><empfehlen><genießen><vorschlagen><ausmachen>"
                                      u"<aufgeben><bereuen><riskieren><erwägen><üben>"};
    TExprWordsDe* words = GetWords();
    int converted = -1;
    for (int i = 1; i < words->GetCount(); ++i) {
        // "zu" and the infinitive, or the one word of a separable verb ("auszuschalten").
        if (!WordClassIs(i, ClassDeInfinitiveWithZu) && !WordClassIs(i, ClassDeOneWordZuInfinitive)) continue;
        // The governing verb: the last verb form before, with no other zu-infinitive or verb between; a
        // zu-infinitive joined by "und" to one made -ing goes with it ("enabling ... and changing").
        int governing = -1;
        bool joined = false;
        for (int k = i - 1; k >= 0 && governing < 0; --k) {
            if (WordInList(k, u"<und><oder>"_tags)) joined = true;
            if (WordClassIs(k, ClassDeInfinitiveWithZu) || WordClassIs(k, ClassDeOneWordZuInfinitive)) {
                if (k == converted && joined) governing = k;
                break;
            }
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, german::InfinitiveClasses()) || WordClassIs(k, ClassDePastParticiple) ||
                WordClassIs(k, ClassDeImperativeSingular))
                governing = k;
            else if (WordHasFeature(k, FeatClauseStart) && !WordIs(k, u","_s))
                break;
        }
        // "ohne ... zu", "statt ... zu": without saying, instead of learning.
        int opener = -1, infinitive = -1;
        GetInfinitiveClause(i, opener, infinitive);
        const bool withoutOrInstead =
            opener >= 0 && infinitive == i &&
            IsWordInTagList(WithoutSenseNumber(LowerText(words->GetWord(opener)->Text, LanguageGerman)),
                            u"<ohne><statt><anstatt>"_tags, false, false);
        if (!withoutOrInstead &&
            (governing < 0 || (governing != converted && !BaseFormInList(governing, gerundVerbs))))
            continue;
        converted = i;
        if (withoutOrInstead && WordIs(opener - 1, u","_s) &&
            WithoutSenseNumber(LowerText(words->GetWord(opener)->Text, LanguageGerman)) == u"ohne"_s)
            german::SilenceCommaAt(*this, opener - 1);
        // "etwas" in the clause of "ohne" is anything ("ohne etwas zu sagen" without saying anything).
        if (withoutOrInstead)
            for (int k = opener + 1; k < words->GetCount() && !WordIs(k, u","_s) && !WordIs(k, u"."_s); ++k)
                if (WordIs(k, u"etwas"_s, true) && !IsWordInGroup(k + 1))
                    words->GetWord(k)->ReplaceTranslations(u"anything"_s, true);
        TExprWordDe* w = words->GetWord(i);
        QString main = mainVerbRendering(w);
        if (main.startsWith(u"to "_s)) main = main.mid(3);
        if (main.isEmpty()) continue;
        const QString text = withVerbForm(main, EnIng);
        if (text.isEmpty()) continue;
        w->ReplaceTranslations(text, true);
        w->FixedRendering = text;
    }
}

// "Verspätung haben" is being late: "Der Zug hat zwanzig Minuten Verspätung" the train is twenty minutes
// late. Only the bare noun, with "haben" as the full verb of its clause.
void TExpressionDe::RenderBeingLate() {
    if (!MayHoldWordOf(u"<Verspätung>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int haben = -1, late = -1, verbs = 0;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k) {
            if (german::IsAnyVerbForm(*this, k)) {
                ++verbs;
                if (BaseFormIs(k, u"haben"_s) && WordClassInSet(k, german::FiniteVerbClasses())) haben = k;
            }
            if (WordIs(k, u"Verspätung"_s) && IsOneWordNounGroup(k) && !IsInPrepositionalGroup(k)) late = k;
        }
        if (haben < 0 || late < 0 || verbs != 1) continue;
        words->GetWord(haben)->ReplaceTranslations(u"be"_s, true);
        TExprWordDe* w = words->GetWord(late);
        w->ReplaceTranslations(u"late"_s, true);
        w->FixedRendering = u"late"_s;
        w->GetGroup()->ArticleKind = 0;
    }
}

// "gar nicht" and "überhaupt nicht" negate the verb like "nicht" and say "at all" at the clause end: "Sie
// hat es gar nicht bemerkt" she did not notice it at all. Not with "sein" ("war gar nicht so schlimm").
void TExpressionDe::RenderNotAtAll() {
    if (!MayHoldWordOf(u"<gar nicht><überhaupt nicht>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<gar nicht><überhaupt nicht>"_tags, true) || IsWordInGroup(i)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int finite = -1, participle = -1, verbs = 0;
        for (int k = first; k <= last; ++k) {
            if (!german::IsAnyVerbForm(*this, k)) continue;
            ++verbs;
            if (WordClassInSet(k, german::FiniteVerbClasses()) && finite < 0) finite = k;
            else if (WordClassIs(k, ClassDePastParticiple))
                participle = k;
        }
        if (finite < 0 || finite > i || verbs > 2 || BaseFormInList(finite, u"<sein><sein1>"_tags) ||
            words->GetWord(finite)->Negation1 > 0)
            continue;
        constexpr int NegatedByNicht = 1;
        words->GetWord(finite)->Negation1 = NegatedByNicht;
        if (participle >= 0) words->GetWord(participle)->Negation1 = NegatedByNicht;
        TExprWordDe* w = words->GetWord(i);
        w->ReplaceTranslations(u"at all"_s, true);
        w->FixedRendering = u"at all"_s;
        german::MoveToClauseEnd(*this, i, i);
    }
}

// A question tag after a statement ("..., oder?", "..., nicht?", "..., ne?", "..., gell?") is "right?":
// "Das war nicht so schlimm, oder?" that was not so bad, right?
void TExpressionDe::RenderQuestionTag() {
    TExprWordsDe* words = GetWords();
    const int n = words->GetCount();
    if (n < 4 || !SentenceEndContains(u"?"_s)) return;
    int last = n - 1;
    while (last > 0 && WordInList(last, u"<?><.><!>"_tags))
        --last;
    if (!WordInList(last, u"<oder><nicht><ne><gell><nich><wa>"_tags, true) || !WordIs(last - 1, u","_s)) return;
    // A statement before it: its verb is not first.
    if (WordClassInSet(0, german::FiniteVerbClasses()) || WordHasFeature(0, FeatQuestionWord)) return;
    TExprWordDe* w = words->GetWord(last);
    w->ReplaceTranslations(u"right"_s, true);
    w->FixedRendering = u"right"_s;
    w->ProducesOutput = 1;
}

// The future perfect: "werden" with a participle and "haben" or "sein" is "will have" and the participle
// ("Bis Freitag werde ich das Buch gelesen haben" by Friday I will have read the book).
void TExpressionDe::RenderFuturePerfect() {
    if (!MayHoldWordOf(u"<haben><sein>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    if (SentenceEndContains(u"?"_s)) return;
    for (TClauseWalk clause(*this); clause.Next();) {
        int finite = -1, participle = -1, auxiliary = -1, verbs = 0;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k) {
            if (WordClassInSet(k, german::FiniteVerbClasses()) && finite < 0) finite = k;
            if (WordClassIs(k, ClassDePastParticiple)) {
                participle = k;
                ++verbs;
            }
            if (WordInList(k, u"<haben><sein>"_tags, true) && k != finite && !WordClassInSet(k, german::FiniteVerbClasses()))
                auxiliary = k;
        }
        if (finite < 0 || participle < 0 || auxiliary < 0 || verbs != 1 || auxiliary < participle ||
            !BaseFormInList(finite, u"<werden><werden1><werden2>"_tags) || finite > participle)
            continue;
        TExprWordDe* w = words->GetWord(participle);
        QString main = mainVerbRendering(w);
        if (main.startsWith(u"will "_s)) main = main.mid(5);
        if (main.isEmpty()) continue;
        const QString done = withVerbForm(main, EnParticiple);
        if (done.isEmpty()) continue;
        const bool negated = w->Negation1 == 1 || words->GetWord(finite)->Negation1 == 1;
        const QString text = (negated ? u"will not have "_s : u"will have "_s) + done;
        w->ReplaceTranslations(text, true);
        w->FixedRendering = text;
        w->Negation1 = 0;
        words->GetWord(finite)->Negation1 = 0;
    }
}

namespace {

// Whether the clause names a finished time: a year, "gestern", "damals", "letzte Woche", "vor drei Jahren",
// or asks for one ("wann").
bool passiveTimeIsPast(TExpressionDe& s, int first, int last) {
    for (int k = std::max(first, 0); k <= last; ++k) {
        const QString& text = s.GetWords()->GetWord(k)->Text;
        if (text.size() == 4 && text >= u"1000"_s && text <= u"2099"_s && text.at(0).isDigit() &&
            text.at(3).isDigit())
            return true;
        if (s.WordInList(k,
                         u"<gestern><vorgestern><damals><letzte><letzten><letztes><letzter><vorige><vorigen>"
                         u"<voriges><vergangene><vergangenen><vergangenes><vorhin><neulich><wann>"_tags,
                         true))
            return true;
        if (s.WordIs(k, u"vor"_s, true) && s.IsValidIndex(k + 2) &&
            s.WordInList(k + 2, u"<Jahren><Monaten><Wochen><Tagen><Stunden><Minuten>"_tags))
            return true;
    }
    return false;
}

} // namespace

// The passive perfect as one tense: "sein" with the participle and the passive "worden" is have, "worden"
// "been" right before the participle ("Das Problem ist gelöst worden" the
// problem has been solved, "Die Tür war geöffnet worden" the door had been opened, "Ist die Rechnung
// bezahlt worden?" has the bill been paid?, "Er ist nicht verletzt worden" he has not been injured). Words
// between the verbs stay where they are. With a finished time it is the simple past (was built in 1990).
void TExpressionDe::RenderPassivePerfect() {
    if (!MayHoldWordOf(u"<worden>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int sein = -1, worden = -1, participle = -1;
        bool negated = false;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k) {
            if (sein < 0 && BaseFormInList(k, u"<sein><sein1>"_tags) &&
                WordClassInSet(k, german::FiniteVerbClasses()))
                sein = k;
            if (worden < 0 && WordIs(k, u"worden"_s) && BaseFormIs(k, u"werden1"_s)) worden = k;
            if (WordClassIs(k, ClassDeWerdenPassiveParticiple) && words->GetWord(k)->Voice == VoicePassive)
                participle = k;
            if (words->GetWord(k)->Negation1 == 1) negated = true;
        }
        // "worden" stands behind its participle, or right before it where the verbs of a clause are in
        // English order already ("dass im Sommer das Haus gebaut worden ist").
        if (sein < 0 || worden < 0 || participle < 0 || participle > worden + 1) continue;
        TExprWordDe* w = words->GetWord(sein);
        if (mainVerbRendering(w).section(u' ', 0, 0) != u"be"_s) continue;
        // With a finished time ("1990", "gestern", "letzte Woche") the present of "sein" is the English
        // simple past: "Das Haus ist 1990 gebaut worden" the house was built in 1990.
        if (w->FormCode == TensePresent && passiveTimeIsPast(*this, clause.First, clause.Last)) {
            const bool plural = w->PersonNumber >= 4 || w->PersonNumber == 2 ||
                                WordInList(sein, u"<sind><seid><bist>"_tags, true);
            QString was = plural ? u"were"_s : u"was"_s;
            if (negated) was += u" not"_s;
            w->ReplaceTranslations(was, true);
            w->FixedRendering = was;
            TExprWordDe* b = words->GetWord(worden);
            b->ReplaceTranslations(QString(), true);
            b->ProducesOutput = 0;
            words->GetBeforeAfter(worden).Before.remove(u' ');
            for (int k = std::max(clause.First, 0); k <= clause.Last; ++k)
                words->GetWord(k)->Negation1 = 0;
            continue;
        }
        // "worden" says "been" right before the participle, whose rendering the building of the translations
        // chooses as in every passive ("gemeldet" reported).
        w->ReplaceTranslations(u"have"_s, true);
        // The negation goes with "been": "have" here takes no do ("has not been paid").
        int notYet = -1;
        for (int k = std::max(clause.First, 0); k <= clause.Last && notYet < 0; ++k)
            if (WordIs(k, u"noch nicht"_s, true)) notYet = k;
        if (notYet >= 0) words->GetWord(notYet)->ProducesOutput = 0;
        const QString been = notYet >= 0 ? u"not yet been"_s : negated ? u"not been"_s : u"been"_s;
        TExprWordDe* b = words->GetWord(worden);
        b->ReplaceTranslations(been, true);
        b->FixedRendering = been;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k)
            words->GetWord(k)->Negation1 = 0;
        if (participle < worden) words->MoveWord(worden, participle, true, true);
    }
}

// "sein" with a zu-infinitive is a passive of what must or may be done, "haben" with one what one has to do:
// "Die Miete ist bis zum dritten Werktag zu zahlen" the rent is to be paid by the third working day, "Der
// Antrag ist schriftlich einzureichen" the application is to be submitted in writing. The infinitive says "to
// be" and its participle right behind the finite "sein"; the clause has no other verb.
void TExpressionDe::RenderSeinZuInfinitive() {
    if (!MayHoldWordOf(u"<ist><sind><war><waren><hat><haben><hatte><hatten>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int sein = -1, infinitive = -1, verbs = 0;
        bool haben = false;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k) {
            if ((WordClassIs(k, ClassDeInfinitiveWithZu) && WordIs(k - 1, u"zu"_s)) ||
                WordClassIs(k, ClassDeOneWordZuInfinitive)) {
                infinitive = k;
                ++verbs;
                continue;
            }
            if (!german::IsAnyVerbForm(*this, k)) continue;
            ++verbs;
            if (sein < 0 && BaseFormInList(k, u"<sein><sein1><haben>"_tags) &&
                WordClassInSet(k, german::FiniteVerbClasses())) {
                sein = k;
                haben = BaseFormIs(k, u"haben"_s);
            }
        }
        if (sein < 0 || infinitive < sein || verbs != 2) continue;
        // "um ... zu", "ohne ... zu" and "statt ... zu" open a clause of their own.
        // Nor with a comma or an adjective between: "ist verpflichtet, ... zu melden" (obliged to report),
        // "war leicht aufzubauen" (was easy to assemble).
        bool opener = false;
        for (int k = sein + 1; k < infinitive && !opener; ++k)
            opener = WordInList(k, german::InfinitiveOpeners()) || WordIs(k, u","_s) ||
                     (!haben && WordCategoryIs(k, CatAdjective) && !IsInNounGroup(k) &&
                      !IsInPrepositionalGroup(k));
        if (opener) continue;
        // "haben" with a zu-infinitive is what one has to do, with its object: "Der Käufer hat die Ware zu
        // prüfen" the buyer has to check the goods. Not "nichts zu tun haben" and the like.
        TExprWordDe* w = words->GetWord(infinitive);
        if (haben && (FindWordInRange(std::max(clause.First, 0), clause.Last,
                                      u"<nichts><viel><etwas><genug><wenig>"_s) >= 0 ||
                      w->BaseForm.contains(u' ')))
            continue;
        // The "zu" before the infinitive is its mark, not a particle of the verb ("zu zahlen" pay, not
        // "zuzahlen" pay extra).
        if (WordIs(infinitive - 1, u"zu"_s) && w->BaseForm == u"zu"_s + w->Text.toLower())
            ReplaceReadingByEntry(infinitive, w->Text.toLower());
        const QString main = mainVerbRendering(w);
        if (main.isEmpty() || main.startsWith(u"be "_s)) continue;
        const QString bare = main.startsWith(u"to "_s) ? main.mid(3) : main;
        QString text;
        if (haben) {
            text = bare;
            words->GetWord(sein)->ReplaceTranslations(u"have to"_s, true);
        } else {
            const QString done = withVerbForm(bare, EnParticiple);
            if (done.isEmpty()) continue;
            text = u"to be "_s + done;
        }
        w->ReplaceTranslations(text, true);
        w->FixedRendering = text;
        if (WordIs(infinitive - 1, u"zu"_s)) words->GetWord(infinitive - 1)->ProducesOutput = 0;
        if (infinitive > sein + 1) words->MoveWord(infinitive, sein + 1, true, true);
    }
}

// "sich lassen" with an infinitive is what can be done: "Das Buch lässt sich leicht lesen" the book can be
// read easily, "Die Tür lässt sich nicht öffnen" the door cannot be opened ("ließ sich" could be). "lassen"
// with a thing as its object and the infinitive of a verb that takes one is the causative have: "Er ließ
// das Auto reparieren" he had the car repaired. A person as the object keeps let ("Ich lasse die Kinder
// spielen"). Only a finite "lassen" with one infinitive in its clause.
void TExpressionDe::RenderLassen() {
    if (!MayHoldWordOf(u"<lässt><lassen><ließ><ließen><lasse><lasst>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int lassen = -1, infinitive = -1, infinitives = 0, reflexive = -1, object = -1, lassenInfinitive = -1;
        bool negated = false;
        for (int k = std::max(clause.First, 0); k <= clause.Last; ++k) {
            if (lassen < 0 && BaseFormInList(k, u"<lassen><lassen1>"_tags) &&
                WordClassInSet(k, german::FiniteVerbClasses()))
                lassen = k;
            else if (lassenInfinitive < 0 && BaseFormInList(k, u"<lassen><lassen1>"_tags) &&
                     WordClassInSet(k, german::InfinitiveLike()) &&
                     WordHasFeature(k, FeatGermanModalInfinitive))
                lassenInfinitive = k;
            else if (WordClassInSet(k, german::InfinitiveLike()) &&
                     !BaseFormInList(k, u"<lassen><lassen1>"_tags)) {
                infinitive = k;
                ++infinitives;
            }
            if (WordIs(k, u"sich"_s) && reflexive < 0) reflexive = k;
            if (object < 0 && IsInNounGroup(k) && IsNounGroupFirst(k) && GroupKindIs(k, KindObject) &&
                !WordIs(k, u"sich"_s))
                object = k;
            if (words->GetWord(k)->Negation1 == 1 || WordInList(k, u"<nicht><nie><niemals>"_tags, true))
                negated = true;
        }
        // The infinitive "lassen" after a modal ("muss das Dach reparieren lassen"): the other infinitive,
        // which stands behind the modal by now, says have with a thing its verb is done to (must have the
        // roof repaired), let with a person (wants to let the children play); "lassen" writes the full verb
        // behind the object.
        if (lassen < 0 && lassenInfinitive >= 0) {
            if (infinitives != 1 || infinitive > lassenInfinitive || reflexive >= 0 || negated ||
                !WordHasFeature(infinitive, FeatGermanModalInfinitive) || object < infinitive ||
                object > lassenInfinitive || SentenceEndContains(u"?"_s))
                continue;
            const int head = GetNounGroupHead(object);
            if (!IsValidIndex(head) || !WordCategoryIs(head, CatNoun)) continue;
            const bool person = WordHasFeature(head, FeatPerson) ||
                                BaseFormInKnownCategory(head, KnownHuman) ||
                                WordInKnownCategory(head, KnownHuman);
            TExprWordDe* verb = words->GetWord(infinitive);
            const QString main = mainVerbRendering(verb);
            if (main.isEmpty() || (!person && !IsTransitiveVerbEntry(infinitive))) continue;
            const QString full = person ? main : withVerbForm(main, EnParticiple);
            if (full.isEmpty()) continue;
            verb->ReplaceTranslations(person ? u"let"_s : u"have"_s, true);
            TExprWordDe* l = words->GetWord(lassenInfinitive);
            l->ReplaceTranslations(full, true);
            l->FixedRendering = full;
            continue;
        }
        if (lassen < 0 || infinitives != 1 || infinitive < lassen) continue;
        if (SentenceEndContains(u"?"_s) || WordHasFeature(lassen, FeatNeedsInversion)) continue;
        TExprWordDe* verb = words->GetWord(infinitive);
        const QString main = mainVerbRendering(verb);
        if (main.isEmpty()) continue;
        const QString done = withVerbForm(main, EnParticiple);
        if (done.isEmpty()) continue;
        TExprWordDe* l = words->GetWord(lassen);
        const bool past = WordInList(lassen, u"<ließ><ließen><ließt><ließest>"_tags, true);
        if (reflexive > lassen && reflexive < infinitive && (object < 0 || object == reflexive)) {
            // Can be done; the negation goes with "can".
            const QString text = past ? (negated ? u"could not be"_s : u"could be"_s)
                                      : (negated ? u"cannot be"_s : u"can be"_s);
            l->ReplaceTranslations(text, true);
            l->FixedRendering = text;
            for (int k = std::max(clause.First, 0); k <= clause.Last; ++k)
                words->GetWord(k)->Negation1 = 0;
            words->GetWord(reflexive)->ProducesOutput = 0;
            // "leicht" there says how the thing is done: easily, not slightly ("lässt sich leicht ändern").
            for (int k = reflexive + 1; k < infinitive; ++k)
                if (BaseFormIs(k, u"leicht"_s) && !IsInNounGroup(k + 1)) {
                    words->GetWord(k)->ReplaceTranslations(u"easily"_s, true);
                    words->GetWord(k)->FixedRendering = u"easily"_s;
                }
            verb->ReplaceTranslations(done, true);
            verb->FixedRendering = done;
            // The participle right behind "can be", what stood between behind it ("can be adjusted via
            // the menu").
            if (infinitive > lassen + 1) words->MoveWord(infinitive, lassen + 1, true, true);
            continue;
        }
        // Not the imperative ("Lassen Sie den Kuchen abkühlen" let the cake cool), nor with a pronoun for
        // whom it is done ("Wir lassen uns eine Küche einbauen").
        if (reflexive >= 0 || object < lassen || object > infinitive || !IsTransitiveVerbEntry(infinitive) ||
            lassen == std::max(clause.First, 0) || WordIs(lassen - 1, u","_s) || IsPoliteImperative(lassen))
            continue;
        bool pronoun = false;
        for (int k = lassen + 1; k < infinitive && !pronoun; ++k)
            pronoun =
                WordInList(k, u"<mir><dir><uns><euch><ihm><ihr><ihnen><mich><dich>"_tags, true) &&
                !(IsInNounGroup(k) && GetGroupFirst(k) == k && GetGroupLast(k) > k); // not "ihr Fahrrad"
        if (pronoun) continue;
        const int head = GetNounGroupHead(object);
        if (!IsValidIndex(head) || !WordCategoryIs(head, CatNoun) || WordHasFeature(head, FeatPerson) ||
            BaseFormInKnownCategory(head, KnownHuman) || WordInKnownCategory(head, KnownHuman))
            continue;
        l->ReplaceTranslations(u"have"_s, true);
        verb->ReplaceTranslations(done, true);
        verb->FixedRendering = done;
    }
}

} // namespace wf
