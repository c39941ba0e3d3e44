// English renderings of German verb constructions for an English target, made once the clause stands in
// English order: "gern" with a verb (likes reading), "leid tun" and the dative of feeling (I am sorry, I am
// cold), "seit" with a length of time (has lived ... for), "werden" with an adjective (gets cold), the
// present perfect of experience ("Ich war noch nie in Paris" I have never been to Paris), "sich freuen auf"
// (look forward to), a manner adverb behind the object ("spricht sehr gut Deutsch" speaks German very well),
// "lange arbeiten" (work late), a lone "viel" (a lot), the polite imperative ("Bitte schließen Sie die Tür"
// please close the door), "jemandem etwas sagen" (tell) and the present with a coming time (will visit).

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

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The dative pronouns of "tut mir leid" with the English subject and its person: 1 first singular,
// 2 second, 3 third singular, 4 plural.
struct DativeSubject {
    QStringView Dative;
    QStringView Subject;
    int Person;
};

constexpr DativeSubject DativeSubjects[] = {
    {u"mir", u"I", 1},  {u"dir", u"you", 2},  {u"ihm", u"he", 3},     {u"ihr", u"she", 3},
    {u"uns", u"we", 4}, {u"euch", u"you", 2}, {u"ihnen", u"they", 4}, {u"Ihnen", u"you", 2},
};

QString beForm(int person, bool past) {
    if (past) return person == 1 || person == 3 ? u"was"_s : u"were"_s;
    return person == 1 ? u"am"_s : person == 3 ? u"is"_s : u"are"_s;
}

// "gut", "schlecht" ... standing alone in the clause first..last: how one is doing ("es geht ihm schlecht").
bool hasMannerWord(TExpressionDe& s, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (s.WordInList(k, u"<gut><schlecht><besser><schlechter><prima><super>"_tags, true) &&
            !s.IsWordInGroup(k + 1))
            return true;
    return false;
}

// Adverbs that ask for the English present perfect with a German perfect: the experience or state up to
// now ("ist oft gegangen" has often gone, "ist schon gegangen" has already gone), the result reached at
// last ("hat sich endlich entschieden" has finally decided).
const QString PerfectAdverbs =
    u"<oft><häufig><schon oft><noch nie><schon><bereits><jemals><je><bisher><bis jetzt><selten><schon einmal>"
    u"<schon mal><noch nicht><endlich>"_s;

// Adverbs that turn a German simple past of experience into the English present perfect ("war noch nie in
// Paris" has never been to Paris).
const QString ExperienceAdverbs = u"<noch nie><jemals><je><noch niemals>"_s;

// Words that tie a clause to a finished time: with them the simple past stays.
const TTagList PastTimeWords{
    u"<gestern><vorgestern><damals><neulich><vorhin><früher><letzte><letzten><letzter><letztes><vor>"
    u"<am><im><um><als><seit><seitdem>"};

// Verbs after which "gut", "schlecht" ... describe the subject, not the doing: "schmeckt gut" tastes good.
const TTagList LinkingVerbs{
    u"<sein><sein1><werden><werden1><werden2><bleiben><schmecken><riechen><klingen><aussehen><scheinen>"
    u"<wirken><fühlen><finden><gehen><halten>"};

// The German participle classes and the word-class sets the rules test word by word.
const TWordClassSet& ParticipleClasses = german::UndeclinedParticiples();
const TWordClassSet& BareInfinitiveClasses = german::BareInfinitives();
const TWordClassSet& PlainOrZuInfinitiveClasses = german::ModalOrInfinitiveLike();
const TWordClassSet& AnyInfinitiveClasses = german::AnyInfinitives();
const TWordClassSet& InfinitiveOrParticipleClasses = german::InfinitiveLikeOrParticiples();
const TWordClassSet& NonFiniteClasses = german::NonFiniteForms();
const TWordClassSet ReflexiveClasses = DeClassSetOf({ClassDePronounDative, ClassDePronounDativeOrAccusative});

QString mainTranslation(TExpressionDe& s, int i) {
    QString main;
    s.GetWords()->GetWord(i)->GetMainTranslation(true, main);
    return main.replace(u'|', u' ').trimmed();
}

// The first word of a verb's main rendering, the words after it and its English participle (all empty
// when the rendering is, the participle alone when the generator makes none).
struct MainVerbRendering {
    QString Head;
    QString Rest;
    QString Participle;
};

MainVerbRendering mainVerbRendering(TExpressionDe& s, int verb) {
    const QString main = mainTranslation(s, verb).section(u'*', 0, 0).trimmed();
    if (main.isEmpty()) return {};
    MainVerbRendering rendering{main.section(u' ', 0, 0), main.section(u' ', 1), QString()};
    rendering.Participle = BuildEnglishVerbForms(rendering.Head, false, 0)[EnParticiple].trimmed();
    return rendering;
}

bool isClauseEnd(TExpressionDe& s, int i) {
    return !s.IsValidIndex(i) || s.WordInList(i, u"<.><!><?><,><;><:><und><oder><aber>"_tags) ||
           s.WordHasFeature(i, FeatClauseStart);
}

// The verb forms of the clause first..last: the finite one and a participle.
struct ClauseVerbs {
    int Finite = -1;
    int Participle = -1;
    int Others = 0;
};

ClauseVerbs clauseVerbs(TExpressionDe& s, int first, int last) {
    const TWordClassSet& participles = ParticipleClasses;
    const TWordClassSet& infinitives = AnyInfinitiveClasses;
    ClauseVerbs v;
    for (int k = first; k <= last; ++k) {
        if (s.WordClassInSet(k, german::FiniteVerbClasses()) && v.Finite < 0)
            v.Finite = k;
        else if (s.WordClassInSet(k, participles) && v.Participle < 0)
            v.Participle = k;
        else if (s.WordClassInSet(k, infinitives) || s.WordClassInSet(k, german::VerbFormClasses()))
            ++v.Others;
    }
    return v;
}

// "have" or "has" for the subject of a German finite verb form.
QString haveFor(TExpressionDe& s, int finite, int first, int last) {
    const QString text = LowerText(s.GetWords()->GetWord(finite)->Text, LanguageGerman);
    static const TTagList third{u"<hat><ist><war><hatte><wurde>"};
    if (!IsWordInTagList(text, third, false, false)) return u"have"_s;
    if (text == u"war"_s || text == u"hatte"_s)
        for (int k = first; k <= last; ++k)
            if (s.WordIs(k, u"ich"_s, true)) return u"have"_s;
    return u"has"_s;
}

// "in Paris", "in der Schweiz" after "been" is "to": the place one has been to.
void renderBeenTo(TExpressionDe& s, int first, int last) {
    for (int k = first; k < last; ++k) {
        if (TExpressionDe::WithoutSenseNumber(s.GetWords()->GetWord(k)->Text) != u"in"_s ||
            !s.IsInNounGroup(k + 1))
            continue;
        const int head = s.GetGroupLast(k + 1);
        if (s.BaseFormInKnownCategory(head, TExpressionDe::KnownCity) ||
            s.BaseFormInKnownCategory(head, TExpressionDe::KnownCountry) ||
            s.BaseFormInKnownCategory(head, TExpressionDe::KnownContinent))
            s.GetWords()->GetWord(k)->FixedRendering = u"to"_s;
    }
}

// The finite verb or participle that writes the clause's verb gets the English present perfect.
void renderPresentPerfect(TExpressionDe& s, int written, const QString& text) {
    TExprWordDe* w = s.GetWords()->GetWord(written);
    w->ReplaceTranslations(text, true);
    w->SecondCategory = CatLocution;
}

// "Er ist nicht hier gewesen": the negated perfect of "sein" is the English present perfect, he has not
// been here (the state up to now, not a finished time).
bool renderNegatedBeen(TExpressionDe& s, const ClauseVerbs& v, int first, int last) {
    constexpr int NegatedByNicht = 1;
    if (v.Participle < 0 || !s.WordIs(v.Participle, u"gewesen"_s, true) ||
        !s.BaseFormInList(v.Finite, u"<sein><sein1>"_tags) ||
        german::IsPastOrSubjunctiveClass(s.GetWords()->GetWord(v.Finite)->WordClass))
        return false;
    TExprWordDe* participle = s.GetWords()->GetWord(v.Participle);
    if (participle->Negation1 != NegatedByNicht) return false;
    renderPresentPerfect(s, v.Participle, haveFor(s, v.Finite, first, last) + u" not been"_s);
    participle->Negation1 = 0;
    renderBeenTo(s, first, last);
    return true;
}

// "schon einmal" ("schon mal") of the clause, also with the participle already moved between them
// ("schon gewesen einmal"), or the one word "jemals"/"je" (then schon = once); "einmal" may already stand in
// the noun group that follows it ("schon einmal Sushi"). False when the clause has none.
bool findSchonEinmal(TExpressionDe& s, const ClauseVerbs& v, int first, int last, int& schon, int& once) {
    schon = once = -1;
    for (int k = first; k < last && schon < 0; ++k) {
        if (s.WordInList(k, u"<jemals><je><schon einmal><schon mal>"_tags, true) && !s.IsWordInGroup(k) &&
            s.WordCategoryIs(k, CatAdverb)) {
            schon = once = k;
            break;
        }
        if (!s.WordIs(k, u"schon"_s, true) || s.IsWordInGroup(k)) continue;
        const int next = k + 1 == v.Participle ? k + 2 : k + 1;
        if (s.WordInList(next, u"<einmal><mal>"_tags, true) && s.WordCategoryIs(next, CatAdverb)) {
            schon = k;
            once = next;
        }
    }
    return schon >= 0;
}

// The word that says "einmal" falls silent or says "before" at the clause end.
void renderOnceBefore(TExpressionDe& s, int schon, int once, int last) {
    TExprWordsDe* words = s.GetWords();
    words->GetWord(schon)->ProducesOutput = 0;
    words->GetWord(once)->ProducesOutput = 1;
    words->GetWord(once)->ReplaceTranslations(u"before"_s, true);
    int end = last;
    while (end > once && s.WordInList(end, u"<,><;><.><!><?>"_tags))
        --end;
    if (end > once) words->MoveWord(once, end + 1, true, false);
}

// "Ich war schon einmal in Berlin": "schon einmal" with the simple past of "sein" is the experience up to
// now, I have been to Berlin before. "einmal" says "before" at the clause end.
bool renderBeenBefore(TExpressionDe& s, const ClauseVerbs& v, int first, int last) {
    if (!s.BaseFormInList(v.Finite, u"<sein><sein1>"_tags)) return false;
    // The simple past "war", or the perfect "bin ... gewesen".
    const bool past =
        v.Participle < 0 && german::IsPastOrSubjunctiveClass(s.GetWords()->GetWord(v.Finite)->WordClass);
    const bool perfect = v.Participle >= 0 && s.WordIs(v.Participle, u"gewesen"_s, true) &&
                         !german::IsPastOrSubjunctiveClass(s.GetWords()->GetWord(v.Finite)->WordClass);
    if (!past && !perfect) return false;
    int schon = -1, once = -1;
    if (!findSchonEinmal(s, v, first, last, schon, once) || schon == once) return false;
    renderPresentPerfect(s, past ? v.Finite : v.Participle, haveFor(s, v.Finite, first, last) + u" been"_s);
    renderBeenTo(s, first, last);
    renderOnceBefore(s, schon, once, last);
    return true;
}

// "Ich habe das schon einmal gehört": the perfect of a full verb with "schon einmal" is the experience up to
// now, I have heard that before.
bool renderDoneBefore(TExpressionDe& s, const ClauseVerbs& v, int first, int last) {
    if (v.Participle < 0 || !s.BaseFormInList(v.Finite, u"<haben><sein><sein1>"_tags) ||
        german::IsPastOrSubjunctiveClass(s.GetWords()->GetWord(v.Finite)->WordClass))
        return false;
    int schon = -1, once = -1;
    if (!findSchonEinmal(s, v, first, last, schon, once) || schon == once) return false;
    const QString main = mainTranslation(s, v.Participle);
    if (main.isEmpty()) return false;
    const QString head = main.section(u' ', 0, 0);
    const QString rest = main.section(u' ', 1);
    const QString participle = BuildEnglishVerbForms(head, false, 0)[EnParticiple].trimmed();
    if (participle.isEmpty()) return false;
    renderPresentPerfect(s, v.Participle,
                         haveFor(s, v.Finite, first, last) + u' ' + participle +
                             (rest.isEmpty() ? QString() : u' ' + rest));
    renderOnceBefore(s, schon, once, last);
    return true;
}

} // namespace

// "gern" with a full verb: "Er liest gern Bücher" he likes reading books. The verb renders as "like" with
// the -ing form of its own rendering; "gern" falls silent. Only a finite verb alone in its clause (no
// auxiliary, modal or participle: "hätte gern", "habe gern gelesen" stay as they are).
void TExpressionDe::RenderGernWithVerb() {
    RenderLieberWithVerb();
    if (!MayHoldWordOf(u"<gern><gerne>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    const TWordClassSet& finite = german::FiniteVerbClasses();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<gern><gerne>"_tags) || !WordCategoryIs(i, CatAdverb)) continue;
        // Already part of a phrase of the verb ("gern haben" like).
        if (!words->GetWord(i)->ProducesOutput) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        const auto [verbs, verb] = german::VerbsOfClause(*this, first, last);
        // "würde gern" with its infinitive: would like to ("Ich würde gern mitkommen" I would like to come
        // along).
        if (verbs <= 2) {
            int wuerde = -1, infinitive = -1;
            for (int k = first; k <= last; ++k) {
                if (WordInList(k, u"<würde><würdest><würden><würdet>"_tags, true)) wuerde = k;
                else if (WordClassInSet(k, BareInfinitiveClasses))
                    infinitive = k;
            }
            int others = 0;
            for (int k = first; k <= last; ++k)
                if (k != wuerde && k != infinitive &&
                    (WordClassInSet(k, german::VerbFormClasses()) || WordClassIs(k, ClassDePastParticiple)))
                    ++others;
            if (wuerde >= 0 && infinitive >= 0 && others == 0) {
                const QString main = mainTranslation(*this, infinitive).section(u'*', 0, 0).trimmed();
                if (!main.isEmpty() && !main.startsWith(u"like"_s)) {
                    words->GetWord(infinitive)->ReplaceTranslations(u"like to "_s + main + u" *7"_s, true);
                    words->GetWord(i)->ReplaceTranslations(QString(), true);
                    words->GetWord(i)->ProducesOutput = 0;
                }
                continue;
            }
        }
        if (verbs != 1 || !WordClassInSet(verb, finite) || BaseFormInList(verb, german::AuxiliaryVerbBases()) ||
            WordHasFeature(verb, FeatGermanModal))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        QString main;
        v->GetMainTranslation(true, main);
        main = main.section(u'|', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ') || main == u"like"_s) continue;
        const QString ing = BuildEnglishVerbForms(main, false, 0)[EnIng].trimmed();
        if (ing.isEmpty()) continue;
        v->ReplaceTranslations(u"like "_s + ing, true);
        words->GetWord(i)->ProducesOutput = 0;
    }
}

// The person of a dative pronoun is the English subject where German has "es" or nothing as its subject:
// "Es tut mir leid" I am sorry, "Mir ist kalt" I am cold, "Wie geht es dir?" how are you, "Das ist mir
// egal" I do not care. "es"/"das" before the verb takes the person's place, else the pronoun itself is
// written as the subject; the verb is written as the form of "be" (or "do not care") of that person.
void TExpressionDe::RenderLeidTun() {
    static const TTagList feelings{
        u"<kalt><warm><heiß><schlecht><übel><langweilig><schwindlig><egal><wohl><besser>"};
    // Nothing to do without one of the datives of DativeSubjects.
    if (!MayHoldWordOf(u"<mir><dir><ihm><ihr><uns><euch><ihnen>"_ruleWords)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        int verb = -1, es = -1, dative = -1, person = 0, leid = -1, feeling = -1, nominative = -1;
        QString subject;
        for (int k = first; k <= last; ++k) {
            if (WordClassInSet(k, german::FiniteVerbClasses()) && verb < 0) verb = k;
            if (WordInList(k, u"<es><das>"_tags, true) && !IsInPrepositionalGroup(k) && es < 0) es = k;
            if (WordIs(k, u"leid"_s, true)) leid = k;
            if (WordInList(k, feelings, true) && !IsWordInGroup(k + 1)) feeling = k;
            if (WordClassInSet(k, german::NounClasses()) && !IsInPrepositionalGroup(k)) nominative = k;
            if (WordInList(k, u"<ich><du><er><sie><wir><ihr>"_tags, true) && !WordIs(k, u"Ihr"_s))
                nominative = k;
            for (const DativeSubject& d : DativeSubjects)
                if (dative < 0 && WordIs(k, d.Dative) && !WordCategoryIs(k - 1, CatPreposition)) {
                    dative = k;
                    subject = d.Subject.toString();
                    person = d.Person;
                }
            // A clause with a nominative of its own has no dative subject: nothing more to look for.
            if (nominative >= 0) break;
        }
        if (verb < 0 || dative < 0 || nominative >= 0) continue;
        const QString text = LowerText(words->GetWord(verb)->Text, LanguageGerman);
        bool past = false;
        QString predicate;
        int silent = -1;
        if (leid >= 0 && BaseFormIs(verb, u"tun"_s) && es >= 0) {
            past = text.startsWith(u"tat"_s);
            if (!past && !text.startsWith(u"tu"_s)) continue;
            predicate = u"sorry"_s;
            silent = leid;
            // An intensifier before "leid" goes with "sorry" ("sehr leid" very sorry).
            QString degree;
            if (WordIs(leid - 1, u"sehr"_s))
                degree = u"very"_s;
            else if (WordIs(leid - 1, u"so"_s))
                degree = u"so"_s;
            else if (WordIs(leid - 1, u"wirklich"_s))
                degree = u"really"_s;
            if (!degree.isEmpty()) {
                words->GetWord(leid - 1)->ProducesOutput = 0;
                predicate = degree + u' ' + predicate;
            }
        } else if (words->GetWord(verb)->BaseForm.endsWith(u"gehen"_s) && (es > verb || es == first) &&
                   es >= 0 && WordIs(es, u"es"_s, true)) {
            past = text.startsWith(u"ging"_s);
            // "gut gehen" read as one verb: "be fine" keeps its predicate.
            QString main;
            words->GetWord(verb)->GetMainTranslation(true, main);
            main.replace(u'|', u' ');
            if (main.startsWith(u"be "_s))
                predicate = main.mid(3).trimmed();
            else if (!BaseFormIs(verb, u"gehen"_s))
                continue;
            else if (hasMannerWord(*this, first, last))
                predicate = u"doing"_s; // "Ihm geht es schlecht" he is doing badly
        } else if (feeling >= 0 && BaseFormInList(verb, u"<sein><sein1>"_tags)) {
            past = text.startsWith(u"war"_s);
            if (WordIs(feeling, u"egal"_s, true)) {
                predicate = person == 3 ? u"does not care"_s : u"do not care"_s;
                if (past) predicate = u"did not care"_s;
                silent = feeling;
            }
        } else {
            continue;
        }
        TExprWordDe* v = words->GetWord(verb);
        QString verbText = predicate.endsWith(u"care"_s) ? predicate : beForm(person, past);
        if (!predicate.isEmpty() && !predicate.endsWith(u"care"_s)) verbText += u' ' + predicate;
        v->ReplaceTranslations(verbText, true);
        v->SecondCategory = CatLocution;
        if (silent >= 0) words->GetWord(silent)->ProducesOutput = 0;
        // The subject is written as it stands, not declined as the dative or "es" it replaces.
        const int written = es >= 0 && es < dative ? es : dative;
        const int dropped = written == es ? dative : es;
        words->GetWord(written)->ReplaceTranslations(subject, true);
        words->GetWord(written)->SecondCategory = CatLocution;
        // Written in the nominative: the readings and the group lose the dative's case.
        for (int m = 0; m < words->GetWord(written)->Meanings.GetCount(); ++m)
            words->GetWord(written)->Meanings.GetItem(m).TargetCaseCode = CaseNominative;
        if (IsWordInGroup(written)) {
            words->GetWord(written)->GetGroup()->CaseText = u"1"_s;
            words->GetWord(written)->GetGroup()->SetKind(KindSubject);
            words->GetWord(written)->GetGroup()->TargetCase = CaseNominative;
        }
        if (dropped >= 0) {
            words->GetWord(dropped)->ReplaceTranslations(QString(), true);
            words->GetWord(dropped)->ProducesOutput = 0;
        }
    }
}

// "seit" with a length of time is "for" at the clause end, and the present of its clause is the present
// perfect: "Sie wohnt seit fünf Jahren in Berlin" she has lived in Berlin for five years. A point in time
// ("seit dem Krieg", "seit letztem Jahr", "seit gestern") stays "since", with the present perfect too.
void TExpressionDe::RenderSeitWithDuration() {
    static const TTagList durations{
        u"<Sekunde><Minute><Stunde><Tag><Woche><Monat><Jahr><Jahrzehnt><Jahrhundert><Weile><Ewigkeit>"};
    static const TTagList points{
        u"<dem><der><den><diesem><dieser><jenem><jener><letztem><letzter><vorigem><voriger><meinem><meiner>"
        u"<deinem><deiner><seinem><seiner><ihrem><ihrer><unserem><unserer><eurem><eurer><Ihrem><Ihrer>"};
    TExprWordsDe* words = GetWords();
    // Nothing to render without "seit", "seit wann", "wie lange" or a token opened by "seit".
    if (!MayHoldWordOf(u"<seit><seit1><seit wann><wie lange>"_ruleWords)) {
        bool seitToken = false;
        for (int i = 0; i < words->GetCount() && !seitToken; ++i) {
            // (Its fifth letter is the blank.)
            const QString& text = words->GetWord(i)->Text;
            seitToken =
                text.size() >= 5 && text[4] == u' ' && text.startsWith(u"seit "_s, Qt::CaseInsensitive);
        }
        if (!seitToken) return;
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        const bool seitPhrase = words->GetWord(i)->Text.startsWith(u"seit "_s, Qt::CaseInsensitive);
        const bool sinceWhen = WordIs(i, u"seit wann"_s, true);
        const bool wieLange = WordIs(i, u"wie lange"_s, true);
        // Only "seit", a phrase with it and "wie lange" are rendered here.
        if (!seitPhrase && !sinceWhen && !wieLange && !WordInList(i, u"<seit><seit1>"_tags, true)) continue;
        QString main;
        words->GetWord(i)->GetMainTranslation(true, main);
        // "seit Jahren", "seit langem" read as one adverb with "for".
        const bool joined = seitPhrase && main.startsWith(u"for"_s) && WordCategoryIs(i, CatAdverb);
        // "Seit wann wohnst du hier?", "Wie lange wartest du schon?": how long, with the present perfect
        // (how long have you lived here); "schon" is then no word of its own.
        bool howLong = false;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        if (wieLange && SentenceEndContains(u"?"_s))
            for (int k = i + 1; k <= c1 && !howLong; ++k)
                howLong = WordIs(k, u"schon"_s, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb);
        if (sinceWhen || howLong) {
            if (sinceWhen) words->GetWord(i)->ReplaceTranslations(u"how long"_s, true);
            for (int k = i + 1; k <= c1; ++k)
                if (WordIs(k, u"schon"_s, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                    words->GetWord(k)->ProducesOutput = 0;
        } else if (!joined) {
            // "seit gestern", "seit 2010", "seit dem Krieg": since, with the present perfect all the same.
            if (!WordInList(i, u"<seit><seit1>"_tags, true)) continue;
            // A word of about before the length ("seit über einer Stunde" for over an hour, "seit fast zwei
            // Jahren" for almost two years).
            int at = i + 1;
            const QString about = IsValidIndex(at) ? WithoutSenseNumber(words->GetWord(at)->Text) : QString();
            if (IsWordInTagList(about, u"<über><fast><knapp><etwa><rund><ungefähr><beinahe>"_tags, true,
                                false) &&
                IsInNounGroup(at + 1)) {
                if (about == u"über"_s) words->GetWord(at)->FixedRendering = u"over"_s;
                ++at;
            }
            if (!IsInNounGroup(at) && !WordCategoryIs(at, CatAdverb)) continue;
            const int first = IsInNounGroup(at) ? GetGroupFirst(at) : at;
            const int last = IsInNounGroup(at) ? GetGroupLast(at) : at;
            bool duration = false, point = false;
            for (int k = first; k <= last; ++k) {
                if (BaseFormInList(k, durations)) duration = true;
                if (WordInList(k, points)) point = true;
            }
            if (duration && !point) {
                words->GetWord(i)->ReplaceTranslations(u"for"_s, true);
                german::MoveToClauseEnd(*this, i, GetGroupLast(at));
            }
        } else {
            german::MoveToClauseEnd(*this, i, i);
        }
        // The finite present verb of the clause, when it is the only verb.
        int verb = -1, verbs = 0;
        for (int k = c0; k <= c1; ++k)
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, InfinitiveOrParticipleClasses)) {
                ++verbs;
                verb = k;
            }
        if (verbs != 1 || WordClassInSet(verb, NonFiniteClasses) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass) ||
            WordHasFeature(verb, FeatGermanModal))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        v->GetMainTranslation(true, main);
        main = main.section(u'|', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ')) continue;
        const QString participle = BuildEnglishVerbForms(main, false, 0)[EnParticiple].trimmed();
        if (participle.isEmpty()) continue;
        if (sinceWhen || howLong) {
            // The question's auxiliary goes before the subject as it stands; its person is the German
            // verb's ("wohnt er" has, "wohnst du", "wohnt ihr", "wohnen sie" have).
            const QString finite = LowerText(v->Text, LanguageGerman);
            const bool third = finite.endsWith(u't') && FindWordInRange(c0, c1, u"<ich><du><wir><ihr>"_s) < 0;
            v->FixedRendering = (third ? u"has "_s : u"have "_s) + participle;
            continue;
        }
        // Negated by "nicht": "has not worked", the "not" inside the perfect (no "does not have").
        if (v->Negation1 == 1) {
            v->ReplaceTranslations(u"have not "_s + participle, true);
            v->Negation1 = 0;
            continue;
        }
        v->ReplaceTranslations(u"have "_s + participle, true);
    }
}

// A clause with "seit" ("seit die Kinder in der Schule sind, habe ich mehr Zeit") speaks of a time up to
// now: the present of both clauses is the present perfect in English (since the children have been at
// school, I have had more time). Only a clause with one finite present verb and no other verb form.
void TExpressionDe::RenderSeitClausePerfect() {
    if (!MayHoldWordOf(u"<seit2><seit3><seitdem>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    int opener = -1;
    for (int i = 0; i < words->GetCount() && opener < 0; ++i)
        if (WordInList(i, u"<seit2><seit3><seitdem>"_tags, true) && WordCategoryIs(i, CatConjunction)) opener = i;
    if (opener < 0) return;
    // The "seit" clause and the main clause next to it (before it, or after it when it comes first).
    std::vector<std::pair<int, int>> clauses;
    int own = -1;
    for (TClauseWalk clause(*this); clause.Next();) {
        if (opener >= clause.First && opener <= clause.Last) own = int(clauses.size());
        clauses.emplace_back(clause.First, clause.Last);
    }
    if (own < 0) return;
    const int other = own == 0 ? 1 : own - 1;
    for (const int c : {own, other}) {
        if (c < 0 || c >= int(clauses.size())) continue;
        const auto [first, last] = clauses[size_t(c)];
        int verb = -1, verbs = 0;
        for (int k = first; k <= last; ++k)
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, InfinitiveOrParticipleClasses)) {
                ++verbs;
                verb = k;
            }
        if (verbs != 1 || WordClassInSet(verb, NonFiniteClasses) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass) ||
            WordHasFeature(verb, FeatGermanModal) || words->GetWord(verb)->FormCode > german::TensePresent)
            continue;
        // A state that began once ("seit ich geboren bin") keeps its own tense.
        if (FindWordInRange(first, last, u"<geboren>"_s) >= 0) continue;
        TExprWordDe* v = words->GetWord(verb);
        QString main;
        v->GetMainTranslation(true, main);
        main = main.section(u'*', 0, 0).section(u'|', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ')) continue;
        const QString participle = BuildEnglishVerbForms(main, false, 0)[EnParticiple].trimmed();
        if (participle.isEmpty()) continue;
        v->ReplaceTranslations(u"have "_s + participle, true);
    }
    if (WordIs(opener, u"seit3"_s, true)) words->GetWord(opener)->ReplaceTranslations(u"since"_s, true);
}

// A year standing alone as the time of a clause's verb is "in" the year, behind a participle or
// infinitive (or predicate) that ends the clause right after it: "Das Haus wurde 1990 gebaut" the house was
// built in 1990, "Ich bin 1990 geboren" I was born in 1990, "1990 zog er um" in 1990 he moved. A year after a
// preposition, an article or a noun ("seit 1990", "im Jahr 1990", "Mai 1990") keeps its words.
void TExpressionDe::RenderBareYears() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        const QString& text = w->Text;
        if (text.size() != 4 || (!w->FixedRendering.isEmpty() && w->FixedRendering != text)) continue;
        bool digits = true;
        for (QChar c : text)
            digits = digits && c >= u'0' && c <= u'9';
        if (!digits || text < u"1000"_s || text > u"2099"_s) continue;
        if (IsWordInGroup(i) && !IsOneWordGroup(i)) continue;
        if (IsValidIndex(i - 1) &&
            (WordCategoryIs(i - 1, CatPreposition) || WordCategoryIs(i - 1, CatNoun) ||
             WordCategoryIs(i - 1, CatDeterminer) || WordCategoryIs(i - 1, CatNumeral) ||
             IsWordInTagList(LowerText(words->GetWord(i - 1)->Text, LanguageGerman),
                             u"<im><am><vom><zum><bis><von><ab><seit><um><vor><nach><für><zwischen>"_tags,
                             false, true)))
            continue;
        if (IsValidIndex(i + 1) && (WordCategoryIs(i + 1, CatNoun) || WordIs(i + 1, u"bis"_s))) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool verb = false;
        for (int k = std::max(c0, 0); k <= c1 && !verb; ++k)
            verb = german::IsAnyVerbForm(*this, k) || WordClassInSet(k, InfinitiveOrParticipleClasses);
        // Not an amount: "Das kostet 1500", "Er hat 2000 gezahlt".
        for (int k = std::max(c0, 0); k <= c1 && verb; ++k)
            verb =
                !BaseFormInList(k, u"<kosten><zahlen><bezahlen><verdienen><wiegen><betragen><sparen><zählen>"
                                   u"<ausgeben><kaufen><verkaufen><gewinnen><verlieren>"_tags);
        if (!verb) continue;
        w->FixedRendering = u"in "_s + text;
        const bool lastVerb =
            IsValidIndex(i + 1) &&
            (german::IsAnyVerbForm(*this, i + 1) || WordClassInSet(i + 1, InfinitiveOrParticipleClasses) ||
             (WordCategoryIs(i + 1, CatAdjective) && !IsWordInGroup(i + 1)));
        if (lastVerb &&
            (i + 1 == c1 || !IsValidIndex(i + 2) || WordInList(i + 2, u"<,><.><!><?><;><:>"_tags)))
            words->MoveWord(i + 1, i, true, false);
    }
}

// "geboren" with the present of "sein" is a past in English: "ich bin 1990 geboren" I was born in 1990.
void TExpressionDe::RenderBornAsPast() {
    RenderBareYears();
    if (!MayHoldWordOf(u"<geboren>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"geboren"_s)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        for (int k = c0; k <= c1; ++k) {
            if (WordInList(k, u"<bin><ist>"_tags, true)) words->GetWord(k)->FixedRendering = u"was"_s;
            else if (WordInList(k, u"<bist><sind><seid>"_tags, true)) words->GetWord(k)->FixedRendering = u"were"_s;
        }
    }
}

// The present passive with "gerade" speaks of what is going on now: the English passive progressive, with
// no word for "gerade" ("Das Haus wird gerade renoviert" the house is being renovated).
void TExpressionDe::RenderProgressivePassive() {
    RenderImpersonalPassive();
    RenderLetUs();
    if (!MayHoldWordOf(u"<gerade>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        const int c0 = clause.First, c1 = clause.Last;
        int now = -1, auxiliary = -1, participle = -1, verbs = 0;
        for (int k = c0; k <= c1; ++k) {
            if (WordIs(k, u"gerade"_s, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb)) now = k;
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, InfinitiveOrParticipleClasses)) {
                ++verbs;
                if (BaseFormInList(k, u"<werden><werden1><werden2>"_tags) &&
                    WordClassInSet(k, german::FiniteVerbClasses()))
                    auxiliary = k;
                if (WordClassIs(k, ClassDeWerdenPassiveParticiple)) participle = k;
            }
        }
        if (now < 0 || auxiliary < 0 || participle < 0 || verbs != 2 ||
            german::IsPastOrSubjunctiveClass(words->GetWord(auxiliary)->WordClass) ||
            FindWordInRange(c0, c1, u"<nicht>"_s) >= 0)
            continue;
        words->GetWord(auxiliary)->ReplaceTranslations(u"be being"_s, true);
        words->GetWord(now)->ProducesOutput = 0;
    }
}

namespace {

// base.startsWith("werden"), letter by letter: most base forms differ in the first.
bool startsWithWerden(const QString& base) {
    static constexpr char16_t werden[] = u"werden";
    if (base.size() < 6) return false;
    for (int k = 0; k < 6; ++k)
        if (base[k].unicode() != werden[k]) return false;
    return true;
}

// The English participle a one-word reading of "nicht" + participle negates with "un-" ("nicht benutzt"
// unused, "nicht abgeholt" unclaimed): "used", "claimed"; empty for any other word.
QString negatedParticipleRendering(TExpressionDe& s, int i) {
    TExprWordDe* w = s.GetWords()->GetWord(i);
    if (!w->Text.startsWith(u"nicht "_s) || w->Text.count(u' ') != 1) return {};
    const QString participle = w->Text.mid(6);
    if (!participle.startsWith(u"ge"_s) && !participle.endsWith(u't') && !participle.endsWith(u"en"_s))
        return {};
    QString main;
    w->GetMainTranslation(true, main);
    main = main.section(u'*', 0, 0).section(u'|', 0, 0).trimmed();
    if (!main.startsWith(u"un"_s) || main.contains(u' ') || main.size() < 6) return {};
    const QString rest = main.mid(2);
    return rest.endsWith(u"ed"_s) || rest.endsWith(u"en"_s) || rest.endsWith(u'n') ? rest : QString();
}

} // namespace

// "werden" with an adjective is "get" ("es wird kalt" it gets cold, "wurde müde" got tired); in the
// present with a later time it is the future of "be" ("wird morgen schöner" will be nicer tomorrow).
void TExpressionDe::RenderWerdenWithAdjective() {
    static const TTagList& later =
        u"<morgen><übermorgen><bald><später><demnächst><nachher><heute Abend><heute Nacht><morgen früh>"_tags;
    static const TWordClassSet adjectives = german::ClassRanges({{ClassDeAdjective, ClassDeSuperlativeEm}});
    TExprWordsDe* words = GetWords();
    // The same one-word "nicht" + participle before "worden" is the passive perfect: "Das Gerät ist nicht
    // benutzt worden" the device has not been used; "sein" is have, "worden" writes nothing.
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i + 1, u"worden"_s)) continue;
        const QString participle = negatedParticipleRendering(*this, i);
        if (participle.isEmpty()) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        int sein = -1;
        for (int k = std::max(c0, 0); k <= c1 && sein < 0; ++k)
            if (BaseFormInList(k, u"<sein><sein1>"_tags) && WordClassInSet(k, german::FiniteVerbClasses()))
                sein = k;
        if (sein < 0) continue;
        words->GetWord(i)->ReplaceTranslations(u"not been "_s + participle, true, true);
        words->GetWord(sein)->ReplaceTranslations(u"have"_s, true);
        TExprWordDe* worden = words->GetWord(i + 1);
        worden->ReplaceTranslations(QString(), true);
        worden->ProducesOutput = 0;
        words->GetBeforeAfter(i + 1).Before.remove(u' ');
    }
    // Both renderings need a verb of the base form "werden" or "werden1" (a base form those items hold
    // starts with "werden").
    bool werden = false;
    for (int k = 0; k < words->GetCount() && !werden; ++k)
        werden = startsWithWerden(words->GetWord(k)->BaseForm);
    if (!werden) return;
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int verb = -1, verbs = 0, adjective = -1, modal = -1;
        bool future = false;
        for (int k = c0; k <= c1; ++k) {
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, InfinitiveOrParticipleClasses)) {
                ++verbs;
                verb = k;
                if (WordHasFeature(k, FeatGermanModal) && WordClassInSet(k, german::FiniteVerbClasses())) modal = k;
            }
            if (WordClassInSet(k, adjectives) && !WordClassInSet(k + 1, german::NounClasses()) &&
                (!IsWordInGroup(k) || GetGroupLast(k) == k))
                adjective = k;
            if (WordInList(k, later, true) && WordCategoryIs(k, CatAdverb)) future = true;
        }
        // After a modal the infinitive "werden" is get before a quality ("kann es sehr heiß werden" it can
        // get very hot) and become before a noun ("will Arzt werden" wants to become a doctor).
        if (verbs == 2 && modal >= 0 && modal != verb && BaseFormInList(verb, u"<werden><werden1>"_tags) &&
            WordClassInSet(verb, PlainOrZuInfinitiveClasses)) {
            bool quality = adjective >= 0, noun = false;
            for (int k = c0; k <= c1; ++k) {
                if (k == verb || k == modal || IsInSubjectGroup(k, true)) continue;
                if (WordCategoryIs(k, CatAdverb) &&
                    !WordInList(k, u"<sehr><so><zu><ganz><ziemlich><nicht><bald>"_tags, true) &&
                    WordClassIs(k, ClassDeAdverb) && !IsWordInGroup(k))
                    quality = true;
                if (WordClassInSet(k, german::NounClasses()) && !IsInPrepositionalGroup(k)) noun = true;
            }
            if (quality != noun) {
                words->GetWord(verb)->ReplaceTranslations(quality ? u"get"_s : u"become"_s, true);
                words->GetWord(verb)->ProducesOutput = 1;
            }
            continue;
        }
        if (verbs != 1 || adjective < 0 || !BaseFormInList(verb, u"<werden><werden1>"_tags) ||
            !WordClassInSet(verb, german::FiniteVerbClasses()))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        // A "nicht" + participle the lexicon reads as one adjective ("nicht benutzt" unused) is the passive
        // with "werden": "Das Gerät wurde nicht benutzt" the device was not used, never "got unused".
        if (const QString participle = negatedParticipleRendering(*this, adjective); !participle.isEmpty()) {
            words->GetWord(adjective)->ReplaceTranslations(u"not "_s + participle, true, true);
            v->ReplaceTranslations(u"be"_s, true);
            continue;
        }
        if (future && !german::IsPastOrSubjunctiveClass(v->WordClass)) {
            v->ReplaceTranslations(u"will be"_s, true);
            v->SecondCategory = CatLocution;
        } else {
            v->ReplaceTranslations(u"get"_s, true);
        }
    }
}

// The German perfect with an adverb of experience or state up to now is the English present perfect ("Er
// ist oft gegangen" he has often gone), as is the simple past with "noch nie" ("Ich war noch nie in Paris"
// I have never been to Paris). The verb that writes the clause's verb takes "have" with the adverb and the
// participle; the adverb falls silent. Questions and clauses tied to a finished time keep their past.
void TExpressionDe::RenderPerfectOfExperience() {
    // Nothing to render without one of the adverbs (PerfectAdverbs, ExperienceAdverbs) or "gewesen".
    if (!MayHoldWordOf(
            u"<oft><häufig><schon oft><noch nie><schon><bereits><jemals><je><bisher><bis jetzt><selten>"
            u"<schon einmal><schon mal><noch nicht><noch niemals><gewesen><endlich>"_ruleWords))
        return;
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        const ClauseVerbs v = clauseVerbs(*this, first, last);
        if (v.Finite < 0 || v.Others > 0 || WordHasFeature(v.Finite, FeatGermanModal)) continue;
        // A passive perfect ("ist noch nicht bezahlt worden") is composed as a whole later on.
        if (FindWordInRange(first, last, u"<worden>"_s) >= 0) continue;
        // The adverbs of the clause that ask for it ("schon oft": often, "schon" alone: already).
        QList<int> adverbs;
        bool finished = false;
        for (int k = first; k <= last; ++k) {
            if (WordInList(k, PastTimeWords, true)) finished = true;
            if (!IsWordInGroup(k) && WordCategoryIs(k, CatAdverb) &&
                WordInList(k, v.Participle >= 0 ? PerfectAdverbs : ExperienceAdverbs, true))
                adverbs.append(k);
        }
        if (finished) continue;
        if (adverbs.isEmpty() && renderNegatedBeen(*this, v, first, last)) continue;
        if (renderBeenBefore(*this, v, first, last)) continue;
        if (renderDoneBefore(*this, v, first, last)) continue;
        if (adverbs.isEmpty()) continue;
        QStringList adverbTexts;
        for (int k : adverbs)
            if (adverbs.size() == 1 || !WordIs(k, u"schon"_s, true))
                adverbTexts.append(mainTranslation(*this, k));
        int written = -1;
        QString participle;
        if (v.Participle >= 0) {
            // The perfect: a present of "haben" or "sein" with the participle.
            if (!BaseFormInList(v.Finite, u"<haben><sein><sein1>"_tags) ||
                german::IsPastOrSubjunctiveClass(words->GetWord(v.Finite)->WordClass))
                continue;
            written = v.Participle;
            QString main = mainTranslation(*this, v.Participle);
            if (main.isEmpty() || main.contains(u' ')) continue;
            participle = BuildEnglishVerbForms(main, false, 0)[EnParticiple].trimmed();
        } else {
            // The simple past of "sein" or "haben" alone.
            if (!BaseFormInList(v.Finite, u"<haben><sein><sein1>"_tags) ||
                !german::IsPastOrSubjunctiveClass(words->GetWord(v.Finite)->WordClass))
                continue;
            written = v.Finite;
            participle = BaseFormIs(v.Finite, u"haben"_s) ? u"had"_s : u"been"_s;
        }
        if (participle.isEmpty()) continue;
        TExprWordDe* w = words->GetWord(written);
        const QString adverbText = adverbTexts.join(u' ').simplified();
        if (adverbText.isEmpty()) continue;
        // Every subentry: a reflexive verb's is chosen by its pronoun only later ("hat sich schon
        // entschieden").
        w->ReplaceTranslations(haveFor(*this, v.Finite, first, last) + u' ' + adverbText + u' ' + participle,
                               true, true);
        w->SecondCategory = CatLocution;
        for (int k : adverbs)
            words->GetWord(k)->ProducesOutput = 0;
        if (participle == u"been"_s) renderBeenTo(*this, first, last);
    }
}

// A yes-no question in the perfect asks about the time up to now, the English present perfect: "Hast du
// den Film gesehen?" have you seen the film, "Hast du heute schon was gegessen?" have you eaten anything
// today; "schon" is then no word of its own. A question word ("Wer hat ... gegessen?" who ate) or a
// finished time ("gestern") keeps the simple past.
void TExpressionDe::RenderPerfectQuestions() {
    if (!SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        const int first = clause.First, last = clause.Last;
        const ClauseVerbs v = clauseVerbs(*this, first, last);
        // "schon einmal", "jemals" in a question ask whether ever: "Hast du schon einmal Sushi gegessen?"
        // have you ever eaten sushi, "Warst du schon einmal in Rom?" have you ever been to Rome.
        int schon = -1, once = -1;
        const bool ever =
            v.Finite == first && v.Others == 0 && findSchonEinmal(*this, v, first, last, schon, once);
        if (ever && v.Participle < 0 && BaseFormInList(v.Finite, u"<sein><sein1>"_tags) &&
            german::IsPastOrSubjunctiveClass(words->GetWord(v.Finite)->WordClass)) {
            renderPresentPerfect(*this, v.Finite, haveFor(*this, v.Finite, first, last) + u" ever been"_s);
            renderBeenTo(*this, first, last);
            words->GetWord(schon)->ProducesOutput = 0;
            words->GetWord(once)->ProducesOutput = 0;
            continue;
        }
        if (v.Finite != first || v.Participle < 0 || v.Others > 0 || WordHasFeature(v.Finite, FeatGermanModal))
            continue;
        if (!BaseFormInList(v.Finite, u"<haben><sein><sein1>"_tags) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(v.Finite)->WordClass) ||
            !WordHasFeature(v.Participle, FeatPerfTense))
            continue;
        bool finished = false;
        for (int k = first; k <= last && !finished; ++k)
            finished = WordInList(k, PastTimeWords, true) || WordHasFeature(k, FeatQuestionWord);
        if (finished) continue;
        const QString main = mainTranslation(*this, v.Participle);
        if (main.isEmpty()) continue;
        // A verb of more words inflects its first ("put off" put off).
        const QString head = main.section(u' ', 0, 0);
        const QString rest = main.section(u' ', 1);
        const QString participle = BuildEnglishVerbForms(head, false, 0)[EnParticiple].trimmed();
        if (participle.isEmpty()) continue;
        TExprWordDe* w = words->GetWord(v.Participle);
        w->ReplaceTranslations(haveFor(*this, v.Finite, first, last) + (ever ? u" ever "_s : u" "_s) +
                                   participle + (rest.isEmpty() ? QString() : u' ' + rest),
                               true);
        w->SecondCategory = CatLocution;
        if (ever) {
            words->GetWord(schon)->ProducesOutput = 0;
            words->GetWord(once)->ProducesOutput = 0;
            if (WordIs(v.Participle, u"gewesen"_s, true)) renderBeenTo(*this, first, last);
        }
        for (int k = first; k <= last; ++k)
            if (WordIs(k, u"schon"_s, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                words->GetWord(k)->ProducesOutput = 0;
    }
}

// In a yes-no question "etwas" and "jemand" ask whether there is any: "Hast du etwas gegessen?" have you
// eaten anything, "Kennst du jemanden, der ...?" do you know anyone who ...
void TExpressionDe::RenderAnyInQuestions() {
    if (!SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    // "Wem gehört ...?" asks for the owner: whose is it ("Wem gehört der Schlüssel?" whose is the key),
    // never "whom belongs to".
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"wem"_s, true) || i > 0 || !BaseFormIs(i + 1, u"gehören"_s) ||
            !WordClassInSet(i + 1, german::FiniteVerbClasses()))
            continue;
        words->GetWord(i)->FixedRendering = u"whose"_s;
        words->GetWord(i + 1)->ReplaceTranslations(u"be"_s, true);
    }
    if (words->GetCount() < 3 || !WordClassInSet(0, german::FiniteVerbClasses())) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        if (WordIs(i, u","_s)) break;
        if (!WordCategoryIs(i, CatPronoun) || IsInPrepositionalGroup(i)) continue;
        if (WordInList(i, u"<etwas><irgendwas><irgendetwas>"_tags, true) && !WordIs(i - 1, u"so"_s))
            words->GetWord(i)->ReplaceTranslations(u"anything"_s, true);
        else if (WordInList(i, u"<jemand><jemanden><jemandem><irgendjemand><irgendjemanden>"_tags, true))
            words->GetWord(i)->ReplaceTranslations(u"anyone"_s, true);
    }
}

// The subjunctive of a condition is the English past: "Wenn ich mehr Zeit hätte" if I had more time, "Wenn
// du es mir gesagt hättest" if you had told me; the "would" belongs to the main clause only.
void TExpressionDe::RenderConditionPast() {
    TExprWordsDe* words = GetWords();
    // A condition without "wenn", its subjunctive verb first, before the main clause: "Hätten wir den Zug
    // verpasst, wären wir ..." if we had missed the train. The verb written with a capital opened the
    // sentence.
    int inverted = -1;
    if (!SentenceEndContains(u"?"_s)) {
        for (int k = 0; k < words->GetCount() && !WordIs(k, u","_s); ++k) {
            const TExprWordDe* w = words->GetWord(k);
            if (WordCategoryIs(k, CatConjunction)) break;
            if (w->FormCode == german::TenseSubjunctivePast && WordClassInSet(k, german::FiniteVerbClasses()) &&
                !w->SourceToken.isEmpty() && std::as_const(w->SourceToken).front().isUpper() &&
                !WordHasFeature(k, FeatGermanModal)) {
                inverted = k;
                break;
            }
        }
    }
    if (inverted >= 0) {
        int comma = inverted;
        while (IsValidIndex(comma) && !WordIs(comma, u","_s))
            ++comma;
        bool conditional = false;
        for (int k = comma + 1; IsValidIndex(k) && k < comma + 5 && !conditional; ++k)
            conditional = words->GetWord(k)->FormCode == german::TenseSubjunctivePast ||
                          words->GetWord(k)->FormCode == german::TenseConditional;
        int first = 0;
        while (first < inverted && !words->GetWord(first)->ProducesOutput)
            ++first;
        if (IsValidIndex(comma) && conditional && inverted > 0 && first < inverted) {
            // In front of the whole group, before the article its noun writes.
            TExprWordDe* w = words->GetWord(first);
            if (IsWordInGroup(first) && words->IsRealGroup(w->GetGroup()))
                w->GetGroup()->TextsBefore.prepend(u"if"_s);
            else
                w->Prefix = w->Prefix.isEmpty() ? u"if"_s : u"if "_s + w->Prefix;
        } else {
            inverted = -1;
        }
    }
    for (int c = 0; c < words->GetCount(); ++c) {
        const bool opens = c == 0 && inverted > 0;
        if (!opens && (!WordCategoryIs(c, CatConjunction) || !WordInList(c, u"<wenn><falls>"_tags, true)))
            continue;
        for (int k = opens ? c : c + 1; k < words->GetCount() && !WordInList(k, u"<,><;><.><!><?>"_tags); ++k) {
            TExprWordDe* w = words->GetWord(k);
            // "möchte" is a wish of the present, no past condition: "Wenn Sie möchten" if you would like.
            if (w->FormCode == german::TenseSubjunctivePast &&
                WordClassInSet(k, german::FiniteVerbClasses()) &&
                !w->Text.startsWith(u"möcht"_s, Qt::CaseInsensitive)) {
                w->FormCode = german::TensePast;
                static const std::pair<TDeClass, TDeClass> classes[] = {
                    {ClassDePastSubjunctiveOnlySingular, ClassDePastSingular},
                    {ClassDePastSubjunctiveOnlyDu, ClassDePastDu},
                    {ClassDePastSubjunctiveOnlyPlural, ClassDePastPlural},
                    {ClassDePastSubjunctiveOnlyIhr, ClassDePastIhr}};
                for (const auto& [subjunctive, past] : classes)
                    if (w->WordClass == subjunctive) w->SetWordClass(past);
            }
            // The composite tense of a verb group: the subjunctive pluperfect is the pluperfect.
            if (IsInVerbGroup(k) && words->IsRealGroup(w->GetGroup())) {
                TBaseExprGroup* group = w->GetGroup();
                if (group->VerbForm == german::TenseSubjunctivePluperfect) group->VerbForm = german::TensePluperfect;
                else if (group->VerbForm == german::TenseSubjunctivePast) group->VerbForm = german::TensePast;
            }
        }
    }
}

// "hätte ... fragen können": could have asked, "hätte ... machen sollen" should have done, "hätte ... gehen
// müssen" would have had to go. The full verb writes the whole English verb where it stands; the modal
// falls silent, and "nicht" goes into the English verb (should not have done).
void TExpressionDe::RenderModalPerfect() {
    const TWordClassSet& infinitives = BareInfinitiveClasses;
    TExprWordsDe* words = GetWords();
    // The present of "wollen" and "sollen" with a perfect infinitive reports a claim: "Er will den Täter
    // gesehen haben" he claims to have seen the culprit, "Er soll das Geld gestohlen haben" he is said to
    // have stolen the money.
    for (int m = 1; m < words->GetCount(); ++m) {
        const bool wollen = WordInList(m, u"<will><willst><wollen><wollt>"_tags, true);
        const bool sollen = WordInList(m, u"<soll><sollst><sollen><sollt>"_tags, true);
        if ((!wollen && !sollen) || !WordHasFeature(m, FeatGermanModal) ||
            !WordClassInSet(m, german::FiniteVerbClasses()))
            continue;
        int first = -1, last = -1;
        GetClauseBounds(m, first, last);
        int participle = -1, auxiliary = -1;
        for (int k = m + 1; k <= last; ++k) {
            if (WordClassInSet(k, ParticipleClasses) && WordHasFeature(k, FeatPerfTense)) participle = k;
            if (WordInList(k, u"<haben><sein>"_tags, true) && WordHasFeature(k, FeatPerfOper)) auxiliary = k;
        }
        if (participle < 0 || auxiliary < 0) continue;
        // Negated, the claim is negated: "will es nicht gewusst haben" claims not to have known.
        words->GetWord(m)->ReplaceTranslations(wollen ? u"claim to"_s : u"be said to"_s, true);
        words->GetWord(m)->ProducesOutput = 1;
    }
    for (int m = 1; m < words->GetCount(); ++m) {
        if (!BaseFormInList(m, u"<können><sollen><müssen><dürfen><wollen>"_tags) || !IsInVerbGroup(m)) continue;
        TExprWordDe* modal = words->GetWord(m);
        if (!words->IsRealGroup(modal->GetGroup())) continue;
        const int tense = modal->GetGroup()->VerbForm;
        if (tense != german::TenseSubjunctivePluperfect && tense != german::TenseConditionalPerfect) continue;
        int first = -1, last = -1;
        GetClauseBounds(m, first, last);
        int v = -1, negation = -1;
        bool other = false;
        for (int k = first; k <= last; ++k) {
            if (k != m && WordClassInSet(k, infinitives) && !BaseFormInList(k, u"<haben><sein><werden>"_tags) && v < 0)
                v = k;
            if (WordIs(k, u"nicht"_s, true) && !IsWordInGroup(k) && negation < 0)
                negation = k;
            else if (WordInList(k, u"<nicht><nie><niemals>"_tags, true))
                other = true;
        }
        if (v < 0 || other) continue;
        const MainVerbRendering rendering = mainVerbRendering(*this, v);
        if (rendering.Participle.isEmpty()) continue;
        const QString& head = rendering.Head;
        const QString& rest = rendering.Rest;
        const QString& participle = rendering.Participle;
        const QString modalBase = modal->BaseForm;
        QString text;
        if (modalBase == u"können"_s) text = u"could have "_s + participle;
        else if (modalBase == u"sollen"_s) text = u"should have "_s + participle;
        else if (modalBase == u"müssen"_s) text = u"would have had to "_s + head;
        else if (modalBase == u"dürfen"_s) text = u"would have been allowed to "_s + head;
        else text = u"would have wanted to "_s + head;
        if (!rest.isEmpty()) text += u' ' + rest;
        // "hätte nicht ... sollen": should not have; "nicht" goes into the verb.
        if (negation >= 0) {
            text.insert(text.indexOf(u' '), u" not"_s);
            words->GetWord(negation)->ReplaceTranslations(QString(), true);
            words->GetWord(negation)->ProducesOutput = 0;
        }
        TExprWordDe* verb = words->GetWord(v);
        verb->ReplaceTranslations(text, true);
        verb->SecondCategory = CatLocution;
        modal->ReplaceTranslations(QString(), true);
        modal->ProducesOutput = 0;
    }
}

// The perfect of a modal or of "lassen" with the infinitive in place of its participle ("hat kommen wollen",
// "hat das Auto reparieren lassen") is the English past: wanted to come, had to repair, could go, let the
// children play; "lassen" with a thing as the object of a verb that takes one, or with a reflexive for whom
// it is done, is the causative had ("hat das Auto reparieren lassen" had the car repaired, "hat sich die
// Haare schneiden lassen" had her hair cut). The pluperfect puts "had" before (had wanted to come, had had
// the car repaired). The full verb writes the modal's English verb where it stands, and the modal falls
// silent; "lassen" writes the full verb behind the object instead. "nicht" goes into the English verb.
void TExpressionDe::RenderReplacementInfinitivePerfect() {
    TExprWordsDe* words = GetWords();
    for (int m = 1; m < words->GetCount(); ++m) {
        if (!WordHasFeature(m, FeatPerfModal) ||
            !BaseFormInList(m, u"<können><sollen><müssen><dürfen><wollen><lassen><lassen1>"_tags))
            continue;
        TExprWordDe* modal = words->GetWord(m);
        if (!words->IsRealGroup(modal->GetGroup())) continue;
        const int tense = modal->GetGroup()->VerbForm;
        const bool pluperfect = tense == german::TensePluperfect;
        if (tense != german::TensePerfect && !pluperfect) continue;
        int first = -1, last = -1;
        GetClauseBounds(m, first, last);
        int v = -1, negation = -1;
        bool other = false;
        for (int k = first; k <= last; ++k) {
            if (k != m && WordClassInSet(k, BareInfinitiveClasses) &&
                !BaseFormInList(k, u"<haben><sein><werden>"_tags) && v < 0)
                v = k;
            if (WordIs(k, u"nicht"_s, true) && !IsWordInGroup(k) && negation < 0)
                negation = k;
            else if (WordInList(k, u"<nicht><nie><niemals>"_tags, true))
                other = true;
        }
        if (v < 0 || v > m || other) continue;
        TExprWordDe* verb = words->GetWord(v);
        // A reflexive behind the full verb belongs to "lassen" ("sich schneiden" is not intersect).
        const bool reflexiveAfter = WordInList(v + 1, u"<sich><mir><dir><uns><euch>"_tags, true);
        if (reflexiveAfter && BaseFormInList(m, u"<lassen><lassen1>"_tags)) {
            verb->ExcludeFeature(FeatReflexiveVerb);
            verb->ExcludeFeature(FeatGermanReflexiveBigR);
            verb->AddFeature(FeatTransitive);
        }
        const MainVerbRendering rendering = mainVerbRendering(*this, v);
        if (rendering.Participle.isEmpty()) continue;
        const QString& head = rendering.Head;
        const QString& rest = rendering.Rest;
        const QString& participle = rendering.Participle;
        const bool negated = negation >= 0;
        const bool singular = modal->PersonNumber == 1 || modal->PersonNumber == 3;
        const QString modalBase = modal->BaseForm;
        const auto write = [](TExprWordDe* word, const QString& text) {
            word->ReplaceTranslations(text, true, true);
            word->FixedRendering = text;
            word->SecondCategory = CatLocution;
        };
        if (modalBase.startsWith(u"lassen"_s)) {
            // The object straight behind the full verb, which stands where the English verb goes.
            int reflexive = -1;
            int object = v + 1;
            if (WordInList(object, u"<sich><mir><dir><uns><euch>"_tags, true)) {
                reflexive = object;
                ++object;
            }
            if (!IsInNounGroup(object) || GetGroupFirst(object) != object || GetGroupLast(object) >= m)
                continue;
            const int head_ = GetNounGroupHead(object);
            const bool thing =
                IsValidIndex(head_) && WordCategoryIs(head_, CatNoun) && !WordHasFeature(head_, FeatPerson) &&
                !BaseFormInKnownCategory(head_, KnownHuman) && !WordInKnownCategory(head_, KnownHuman);
            const bool causative = (reflexive >= 0 || thing) && IsTransitiveVerbEntry(v);
            if (reflexive >= 0 && !causative) continue;
            QString lassen = causative ? u"had"_s : u"let"_s;
            if (negated)
                lassen = pluperfect ? u"had not "_s + (causative ? u"had"_s : u"let"_s)
                                    : u"did not "_s + (causative ? u"have"_s : u"let"_s);
            else if (pluperfect)
                lassen = u"had "_s + lassen;
            QString done = causative ? participle : head;
            if (!rest.isEmpty()) done += u' ' + rest;
            write(verb, lassen);
            write(modal, done);
            modal->ProducesOutput = 1;
            if (reflexive >= 0) {
                words->GetWord(reflexive)->ReplaceTranslations(QString(), true);
                words->GetWord(reflexive)->ProducesOutput = 0;
            }
            if (negated) {
                words->GetWord(negation)->ReplaceTranslations(QString(), true);
                words->GetWord(negation)->ProducesOutput = 0;
            }
            const int behind = GetGroupLast(object) + 1;
            if (behind != m) words->MoveWord(m, behind, true, false);
            continue;
        }
        QString text;
        if (modalBase == u"können"_s)
            text = pluperfect ? u"had been able to "_s : u"could "_s;
        else if (modalBase == u"müssen"_s)
            text = pluperfect ? u"had had to "_s : u"had to "_s;
        else if (modalBase == u"dürfen"_s)
            text = pluperfect ? u"had been allowed to "_s
                              : (singular ? u"was allowed to "_s : u"were allowed to "_s);
        else if (modalBase == u"sollen"_s)
            text = pluperfect ? u"had been supposed to "_s
                              : (singular ? u"was supposed to "_s : u"were supposed to "_s);
        else
            text = pluperfect ? u"had wanted to "_s : u"wanted to "_s;
        if (negated) {
            if (text == u"had to "_s)
                text = u"did not have to "_s;
            else if (text == u"wanted to "_s)
                text = u"did not want to "_s;
            else
                text.insert(text.indexOf(u' '), u" not"_s);
            words->GetWord(negation)->ReplaceTranslations(QString(), true);
            words->GetWord(negation)->ProducesOutput = 0;
        }
        text += head;
        if (!rest.isEmpty()) text += u' ' + rest;
        write(verb, text);
        modal->ReplaceTranslations(QString(), true);
        modal->ProducesOutput = 0;
    }
}

// The future of a modal ("werde ... gehen müssen" will have to go): its full verb, left at the clause end,
// goes right behind the modal's English verb.
void TExpressionDe::MoveInfinitiveAfterFutureModal() {
    const TWordClassSet& infinitives = BareInfinitiveClasses;
    TExprWordsDe* words = GetWords();
    for (int m = 1; m + 1 < words->GetCount(); ++m) {
        if (!BaseFormInList(m, u"<können><sollen><müssen><dürfen><wollen>"_tags) || !IsInVerbGroup(m) ||
            !words->IsRealGroup(words->GetWord(m)->GetGroup()) ||
            words->GetWord(m)->GetGroup()->VerbForm != german::TenseFuture)
            continue;
        int first = -1, last = -1;
        GetClauseBounds(m, first, last);
        int v = -1;
        for (int k = m + 1; k <= last; ++k)
            if (WordClassInSet(k, infinitives) && !WordIs(k, u","_s)) v = k;
        while (IsValidIndex(last) && last > m && WordInList(last, u"<.><!><?><,>"_tags))
            --last;
        if (v <= m + 1 || v != last) continue;
        words->MoveWord(v, m + 1, true, false);
    }
}

// "sich freuen auf": be looking forward to ("Ich freue mich auf das Wochenende" I am looking forward to the
// weekend, "habe mich auf den Urlaub gefreut" was looking forward to the holiday).
void TExpressionDe::RenderLookForwardTo() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!BaseFormIs(i, u"freuen"_s) ||
            !(WordClassInSet(i, german::FiniteVerbClasses()) || WordClassInSet(i, ParticipleClasses)))
            continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int auf = -1;
        for (int k = first; k <= last && auf < 0; ++k)
            if (TExpressionDe::WithoutSenseNumber(words->GetWord(k)->Text) == u"auf"_s &&
                WordCategoryIs(k, CatPreposition) &&
                IsInNounGroup(k + 1))
                auf = k;
        // "Ich freue mich darauf." I am looking forward to it (not before a clause it announces).
        int darauf = -1;
        for (int k = first; k <= last && auf < 0 && darauf < 0; ++k)
            if (WordIs(k, u"darauf"_s, true) && WordCategoryIs(k, CatAdverb) && !WordIs(last + 1, u","_s))
                darauf = k;
        if (auf < 0 && darauf < 0) continue;
        words->GetWord(i)->ReplaceTranslations(u"be looking forward"_s, true);
        if (auf >= 0)
            words->GetWord(auf)->FixedRendering = u"to"_s;
        else
            words->GetWord(darauf)->FixedRendering = u"to it"_s;
    }
}

// A manner adverb between a full verb and its object goes behind the object: "Er spricht sehr gut Deutsch"
// he speaks German very well. "sehr gut" done well is "very well" (a lone "gut" is written "well" by the
// adverb forms); after a linking verb it stays "very good" ("schmeckt sehr gut").
void TExpressionDe::RenderMannerAdverbAfterObject() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (IsWordInGroup(i) || !WordCategoryIs(i, CatAdjective)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        const int verb = clauseVerbs(*this, first, i - 1).Finite;
        if (verb < 0 || BaseFormInList(verb, LinkingVerbs) || WordHasFeature(verb, FeatGermanModal)) continue;
        const bool object = verb == i - 1 && IsValidIndex(i + 1) && IsNounGroupFirst(i + 1) &&
                            !IsInPrepositionalGroup(i + 1) && !IsInSubjectGroup(i + 1, true);
        const int end = object ? GetGroupLast(i + 1) : i;
        if (!isClauseEnd(*this, end + 1)) continue;
        if (LowerText(words->GetWord(i)->Text, LanguageGerman) == u"sehr gut"_s)
            words->GetWord(i)->ReplaceTranslations(u"very well"_s, true);
        if (!object) continue;
        words->MoveWord(i, end + 1, true, false);
        i = end;
    }
}

// "lange arbeiten": work late.
void TExpressionDe::RenderLangeAsLate() {
    if (!MayHoldWordOf(u"<lange>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        bool work = false;
        for (int k = first; k <= last && !work; ++k)
            work = BaseFormInList(k, u"<arbeiten><aufbleiben>"_tags) && WordCategoryIs(k, CatVerb);
        for (int k = first; k <= last && work; ++k)
            if (WordIs(k, u"lange"_s, true) && WordCategoryIs(k, CatAdverb) && !IsWordInGroup(k))
                words->GetWord(k)->ReplaceTranslations(u"late"_s, true);
    }
}

// "Wir lernen viel": a lone "viel" behind its verb at the clause end is "a lot" ("zu viel", "viel besser"
// and "viel Zeit" keep "much").
void TExpressionDe::RenderVielAsALot() {
    if (!MayHoldWordOf(u"<viel>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"viel"_s, true) || IsWordInGroup(i) || !isClauseEnd(*this, i + 1) ||
            !(WordClassInSet(i - 1, german::VerbFormClasses()) || WordClassInSet(i - 1, ParticipleClasses) ||
              WordClassInSet(i - 1, AnyInfinitiveClasses)))
            continue;
        words->GetWord(i)->ReplaceTranslations(u"a lot"_s, true);
        words->GetWord(i)->SecondCategory = CatLocution;
    }
}

// The plural "viele" is "many" ("viele kleine Läden" many little shops, "so viele Kabel" so many cables),
// never the "much" of the singular "viel"; "vielen Dank" keeps its own reading.
void TExpressionDe::RenderVieleAsMany() {
    if (!MayHoldWordOf(u"<viele><vielen><vieler>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<viele><vielen><vieler>"_tags, true) || WordIs(i + 1, u"Dank"_s)) continue;
        TExprWordDe* w = words->GetWord(i);
        QString main;
        w->GetMainTranslation(true, main);
        if (main.section(u'*', 0, 0).trimmed() != u"much"_s) continue;
        w->ReplaceTranslations(u"many"_s, true);
    }
}

// Reported speech after a verb of saying in the past moves back a tense in English: the subjunctive
// future is "would" ("Er sagte, er werde kommen" he said he would come), the present subjunctive the past
// ("die Lage sei ernst" the situation was serious), its perfect the pluperfect.
void TExpressionDe::RenderReportedFuture() {
    static const TTagList saying{u"<sagen><meinen><glauben><denken><hoffen><erzählen><antworten><schreiben>"
                                 u"<behaupten><fürchten><vermuten><ankündigen><mitteilen><erklären><betonen>"
                                 u"<versprechen><warnen><berichten><bestätigen>"};
    static const TWordClassSet sayingClasses = DeClassSetOf(
        {ClassDePastSingular, ClassDePastSingularOpen, ClassDePastPluralOpen, ClassDePastPlural,
         ClassDeParticipleOrPastPlural, ClassDePastSubjunctiveSingular, ClassDePastSubjunctiveSingularOpen,
         ClassDePastSubjunctivePluralOpen, ClassDePastSubjunctivePlural, ClassDeParticipleOrPastSubjunctive});
    TExprWordsDe* words = GetWords();
    int reporting = -1;
    for (int i = 0; i < words->GetCount() && reporting < 0; ++i)
        if ((WordClassInSet(i, sayingClasses) || WordClassIs(i, ClassDePastParticiple)) &&
            BaseFormInList(i, saying))
            reporting = i;
    if (reporting < 0) return;
    const auto reported = [](qint32& form) {
        if (form == german::TenseSubjunctiveFuture) form = german::TenseConditional;
        else if (form == german::TenseSubjunctiveFuturePerfect) form = german::TenseConditionalPerfect;
        else if (form == german::TenseSubjunctivePresent) form = german::TensePast;
        else if (form == german::TenseSubjunctivePerfect) form = german::TensePluperfect;
    };
    for (int i = reporting + 1; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        qint32 form = w->FormCode;
        reported(form);
        w->FormCode = form;
        if (TBaseExprGroup* group = w->GetGroup(); words->IsRealGroup(group)) reported(group->VerbForm);
    }
}

// A reflexive of the body or of clothing before the thing is its owner in English: "Er wäscht sich die
// Hände" he washes his hands, "Ich putze mir die Zähne" I brush my teeth, "Zieh dir die Schuhe an" put
// your shoes on. The article becomes the possessive, the reflexive goes, and a verb read as reflexive
// ("wash oneself") takes its plain reading.
void TExpressionDe::RenderReflexiveOwner() {
    static const TTagList owned{
        u"<Hand><Haar><Haare><Zahn><Fuß><Gesicht><Kopf><Nase><Auge><Ohr><Bein><Arm><Finger>"
        u"<Schuh><Jacke><Mantel><Hose><Hemd><Mütze><Handschuh><Socke><Kleid><Brille>"
        u"<Rücken><Knie><Schulter><Hals><Mund><Lippe><Nagel><Stiefel>"};
    if (!MayHoldWordOf(u"<sich><mir><dir><uns><euch>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        if (!WordInList(i, u"<sich><mir><dir><uns><euch>"_tags, true) || !IsInNounGroup(i + 1) ||
            GetGroupFirst(i + 1) != i + 1 || !WordInList(i + 1, u"<die><den><das>"_tags, true))
            continue;
        const int head = GetGroupLast(i + 1);
        if (!BaseFormInList(head, owned)) continue;
        // A dative made the English subject ("Gefällt dir das Kleid?" do you like the dress) owns nothing.
        if (IsWordInGroup(i) && words->GetWord(i)->GetGroup()->Kind == KindSubject) continue;
        // The owner: the clause's subject.
        const int subject = FindClauseSubjectDe(i, false, true);
        QString owner;
        if (WordIs(i, u"mir"_s, true)) owner = u"my"_s;
        else if (WordIs(i, u"dir"_s, true)) owner = u"your"_s;
        else if (WordIs(i, u"uns"_s, true)) owner = u"our"_s;
        else if (WordIs(i, u"euch"_s, true)) owner = u"your"_s;
        else if (const QString english = mainTranslation(*this, subject).section(u'*', 0, 0).trimmed().toLower();
                 WordInList(subject, u"<sie><Sie>"_tags) && (english == u"she"_s || english == u"they"_s))
            owner = english == u"she"_s ? u"her"_s : u"their"_s;
        else if (WordIs(subject, u"er"_s, true)) owner = u"his"_s;
        else if (WordIs(subject, u"es"_s, true)) owner = u"its"_s;
        else if (WordIs(subject, u"Sie"_s)) owner = u"your"_s;
        else if (WordIs(subject, u"sie"_s))
            owner = IsWordInGroup(subject) && words->GetWord(subject)->GetGroup()->Number == 2 ? u"their"_s
                                                                                            : u"her"_s;
        else if (WordIs(subject, u"man"_s, true)) owner = u"your"_s;
        if (owner.isEmpty()) continue;
        TExprWordDe* pronoun = words->GetWord(i);
        pronoun->ProducesOutput = 0;
        pronoun->FixedRendering.clear();
        words->GetWord(i + 1)->GetGroup()->ArticleKind = 0;
        words->GetWord(head)->Prefix = owner;
        // A verb read as reflexive ("wash oneself") without its reflexive.
        for (int v = GetClauseFirst(i); v < i; ++v) {
            QString main;
            words->GetWord(v)->GetMainTranslation(true, main);
            if (!main.contains(u"oneself"_s)) continue;
            QString plain = main.section(u'*', 0, 0).replace(u'|', u' ').remove(u"oneself"_s).simplified();
            if (plain.isEmpty()) continue;
            TExprWordDe* verb = words->GetWord(v);
            verb->ReplaceTranslations(plain + u" *6"_s, true);
            for (int m = 0; m < verb->Meanings.GetCount(); ++m)
                verb->Meanings.GetItem(m).SubentryIndex = 0;
            verb->ExcludeFeature(FeatReflexiveVerb);
            verb->ExcludeFeature(FeatGermanReflexiveBigR);
        }
    }
}

// "lassen" with an infinitive at the clause end: the infinitive follows its object in English, "Lass uns
// morgen darüber reden" let us talk about it tomorrow, "Lassen Sie den Kuchen abkühlen" let the cake cool
// (the English target rules write it without "to").
void TExpressionDe::MoveInfinitiveAfterLassenObject() {
    const TWordClassSet& infinitives = AnyInfinitiveClasses;
    TExprWordsDe* words = GetWords();
    for (int v = 0; v + 2 < words->GetCount(); ++v) {
        if (!BaseFormInList(v, u"<lassen><lassen1>"_tags) || !WordClassInSet(v, german::VerbFormClasses())) continue;
        int first = -1, last = -1;
        GetClauseBounds(v, first, last);
        int k = -1;
        // The infinitive that ends the clause (the last one before a comma).
        for (int j = v + 1; j <= last; ++j) {
            if (WordIs(j, u","_s) || WordIs(j, u":"_s)) break;
            if (WordClassInSet(j, infinitives)) k = j;
        }
        if (k < 0) continue;
        int at = v + 1;
        // "sich etwas machen lassen": have something done ("ließ sich die Haare schneiden" had her hair
        // cut, "lässt sich das Auto reparieren" has the car repaired). "lassen" is have, the reflexive is not
        // written and the infinitive behind the object is its participle.
        // "uns" and "euch" are reflexive with their own subject ("Wir lassen uns eine Küche einbauen" we have
        // a kitchen fitted); without it "lass uns" is let us.
        const auto ownSubject = [&](const QString& subject) {
            for (int j = first; j <= v + 1; ++j)
                if (j != v && WordIs(j, subject, true)) return true;
            return false;
        };
        if ((WordIs(at, u"wir"_s, true) && WordIs(at + 1, u"uns"_s, true)) ||
            (WordIs(at, u"ihr"_s, true) && WordIs(at + 1, u"euch"_s, true)))
            ++at;
        if (WordInList(at, u"<sich><mir><dir>"_tags, true) ||
            (WordIs(at, u"uns"_s, true) && ownSubject(u"wir"_s)) ||
            (WordIs(at, u"euch"_s, true) && ownSubject(u"ihr"_s))) {
            const int object = at + 1;
            if (!IsInNounGroup(object) || GetGroupFirst(object) != object || GroupKindIs(object, KindSubject) ||
                GetGroupLast(object) + 1 != k)
                continue;
            words->GetWord(v)->ReplaceTranslations(u"have *6"_s, true);
            TExprWordDe* reflexive = words->GetWord(at);
            reflexive->ReplaceTranslations(QString(), true);
            reflexive->ProducesOutput = 0;
            TExprWordDe* infinitive = words->GetWord(k);
            // The reflexive belongs to "lassen", not to the infinitive ("sich schneiden" is intersect).
            infinitive->ExcludeFeature(FeatReflexiveVerb);
            infinitive->ExcludeFeature(FeatGermanReflexiveBigR);
            infinitive->AddFeature(FeatTransitive);
            infinitive->TargetFormCode = 91;
            continue;
        }
        // The polite "Sie" of the request is not written.
        if (WordIs(at, u"Sie"_s) && !words->GetWord(at)->ProducesOutput) ++at;
        if (WordInList(at, u"<uns><mich><dich><ihn><sie><es><euch><Sie>"_tags, true))
            ++at;
        else if (IsInNounGroup(at) && GetGroupFirst(at) == at)
            at = GetGroupLast(at) + 1;
        else
            continue;
        if (at >= k) continue;
        words->MoveWord(k, at, true, false);
    }
}

// "Schließen Sie die Tür!", "Bitte schließen Sie die Tür": a verb in -en at the start of a statement with
// "Sie" behind it is the polite imperative; "Sie" is not written ("please close the door").
void TExpressionDe::RenderPoliteImperative() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    const int v = WordIs(0, u"Bitte"_s, true) ? 1 : 0;
    if (!IsPoliteImperative(v)) return;
    TExprWordDe* sie = words->GetWord(v + 1);
    sie->ReplaceTranslations(QString(), true);
    sie->ProducesOutput = 0;
    words->GetBeforeAfter(v + 1).Before.remove(u' ');
    SilenceEsOfTry(v);
    if (v == 1) {
        TExprWordDe* bitte = words->GetWord(0);
        bitte->ReplaceTranslations(u"please"_s, true);
        bitte->SecondCategory = CatLocution;
    }
    // "wenn" after the request is "when" ("..., wenn Sie gehen" when you leave); "gehen" alone at the end
    // of that clause is "leave".
    for (int i = v + 2; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !WordIs(i + 1, u"wenn"_s, true)) continue;
        words->GetWord(i + 1)->ReplaceTranslations(u"when"_s, true);
        german::SilenceCommaAt(*this, i);
        int c0 = -1, c1 = -1;
        GetClauseBounds(i + 1, c0, c1);
        int end = c1;
        while (end > c0 && WordInList(end, u"<.><!><,>"_tags))
            --end;
        if (BaseFormIs(end, u"gehen"_s) && german::IsAnyVerbForm(*this, end) && IsInSubjectGroup(end - 1, false) &&
            end - 2 == i + 1)
            words->GetWord(end)->ReplaceTranslations(u"leave"_s, true);
        break;
    }
}

// A polite request further on in the sentence: "... und wählen Sie „Kopieren“" and select "Copy" (after
// a request), "Um ein Konto anzulegen, tippen Sie auf ..." to create an account, tap ... (after a fronted
// dependent clause). "Sie" is not written, as in the request that opens a sentence.
void TExpressionDe::RenderLaterPoliteImperatives() {
    TExprWordsDe* words = GetWords();
    // "Er versucht es erneut" he tries again.
    for (int v = 1; v + 1 < words->GetCount(); ++v)
        if (WordIs(v + 1, u"es"_s) && german::IsAnyVerbForm(*this, v)) SilenceEsOfTry(v);
    if (!MayHoldWordOf(u"<Sie>"_ruleWords)) return; // none of the words looked for
    if (SentenceEndContains(u"?"_s)) return;
    for (int v = 1; v + 1 < words->GetCount(); ++v) {
        if (!IsLaterPoliteImperative(v)) continue;
        if (v == 1 && IsPoliteImperative(1)) continue; // "Bitte schließen Sie ...": the opening request's
        TExprWordDe* sie = words->GetWord(v + 1);
        if (!sie->ProducesOutput) continue;
        sie->ReplaceTranslations(QString(), true);
        sie->ProducesOutput = 0;
        words->GetBeforeAfter(v + 1).Before.remove(u' ');
        SilenceEsOfTry(v);
    }
}

// "Versuchen Sie es später erneut" try again later: the "es" of a request to try, with no infinitive of what
// to try, is not written.
void TExpressionDe::SilenceEsOfTry(int v) {
    if (!BaseFormInList(v, u"<versuchen><erneut versuchen><probieren><nochmals versuchen>"_tags)) return;
    const int e = WordIs(v + 1, u"es"_s)                              ? v + 1
                  : WordIs(v + 1, u"Sie"_s) && WordIs(v + 2, u"es"_s) ? v + 2
                                                                      : -1;
    if (e < 0) return;
    TExprWordsDe* words = GetWords();
    for (int k = e + 1; k < words->GetCount(); ++k)
        if (WordIs(k, u"zu"_s) || WordClassIs(k, ClassDeInfinitiveWithZu) || WordIs(k, u","_s)) return;
    TExprWordDe* es = words->GetWord(e);
    if (!es->ProducesOutput) return;
    es->ReplaceTranslations(QString(), true);
    es->ProducesOutput = 0;
    words->GetBeforeAfter(e).Before.remove(u' ');
}

// Instructions in the infinitive, a sentence without a finite verb or a subject, are English imperatives:
// "Kühl und trocken lagern" store in a cool, dry place, "Akku vor dem ersten Gebrauch aufladen" charge the
// battery before first use, "Nicht in der Mikrowelle erwärmen" do not heat in the microwave.
void TExpressionDe::RenderInfinitiveInstructions() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    const TWordClassSet& infinitives = AnyInfinitiveClasses;
    int first = -1;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordClassInSet(i, german::FiniteVerbClasses())) return;
        // A comma only between the steps, each opened by its infinitive by now.
        if (WordIs(i, u","_s) && !WordClassInSet(i + 1, infinitives) &&
            !(WordIs(i + 1, u"nicht"_s) && WordClassInSet(i + 2, infinitives)))
            return;
        if (first < 0 && WordClassInSet(i, infinitives)) first = i;
    }
    if (first < 0 || FindClauseSubjectDe(0, true, false) >= 0) return;
    const int negation = WordIs(first - 1, u"nicht"_s, true) ? first - 1 : WordIs(0, u"nicht"_s, true) ? 0 : -1;
    if (first > 0 && negation < 0) return;
    for (int i = first; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, infinitives)) continue;
        TExprWordDe* w = words->GetWord(i);
        w->FormCode = german::TenseImperative;
        if (TBaseExprGroup* group = w->GetGroup(); words->IsRealGroup(group)) group->VerbForm = german::TenseImperative;
    }
    if (negation >= 0) {
        words->GetWord(negation)->FixedRendering = u"do not"_s;
        if (negation != first - 1) words->MoveWord(negation, first, true, false);
    }
}

// "sagen" with a person in the dative is "tell", the person right behind it: "Der Arzt hat mir gesagt"
// the doctor told me.
void TExpressionDe::RenderSagenAsTell() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!BaseFormIs(i, u"sagen"_s) || !german::IsAnyVerbForm(*this, i)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        int person = -1;
        for (int k = std::max(c0, 0); k <= c1 && person < 0; ++k)
            if (WordInList(k, u"<mir><dir><ihm><ihr><uns><euch><ihnen><Ihnen>"_tags) && IsInNounGroup(k) &&
                !IsInPrepositionalGroup(k) && !WordCategoryIs(k - 1, CatPreposition) &&
                WordClassInSet(k, ReflexiveClasses))
                person = k;
        if (person < 0) continue;
        words->GetWord(i)->ReplaceTranslations(u"tell"_s, true);
        if (person > i + 1 && IsOneWordGroup(person)) words->MoveWord(person, i + 1, true, false);
    }
}

// The present of a full verb with a coming time ("nächstes Wochenende", "kommenden Montag", "morgen",
// "bald") is the English future: "Wir besuchen nächstes Wochenende unsere Großeltern" we will visit our
// grandparents next weekend, "Ich rufe dich morgen an" I will call you tomorrow. Arranged goings are the
// progressive already (an earlier step); a clause of condition or time keeps its present ("wenn es morgen
// regnet" if it rains tomorrow).
void TExpressionDe::RenderPresentWithComingTime() {
    static const TTagList& coming =
        u"<nächsten><nächste><nächstes><kommenden><kommende><kommendes>"_tags;
    static const TTagList& comingAdverbs =
        u"<morgen><übermorgen><bald><demnächst><später><morgen früh><morgen Abend><heute Abend>"
        u"<heute Nachmittag><in Kürze>"_tags;
    static const TTagList& conditions =
        u"<wenn><falls><sobald><bevor><bis><als><nachdem><solange><sofern><ehe><seit><seitdem><ob>"_tags;
    // None of the words looked for:
    if (!MayHoldWordOf(
            u"<nächsten><nächste><nächstes><kommenden><kommende><kommendes><morgen><übermorgen><bald>"
            u"<demnächst><später><heute Abend><heute Nachmittag><morgen früh><morgen Abend><in Kürze>"_ruleWords))
        return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int verb = -1, verbs = 0;
        bool future = false, condition = false;
        for (int k = std::max(c0, 0); k <= c1; ++k) {
            if (german::IsAnyVerbForm(*this, k)) {
                ++verbs;
                verb = k;
            }
            if (WordInList(k, coming, true) && german::AccusativeOfTimeLast(*this, k) > k) future = true;
            if (WordInList(k, comingAdverbs, true) && !IsWordInGroup(k) && WordCategoryIs(k, CatAdverb))
                future = true;
            if (WordInList(k, conditions, true) && WordHasFeature(k, FeatVerbFinalClauseStart))
                condition = true;
        }
        if (!future || condition || verbs != 1 || !WordClassInSet(verb, german::FiniteVerbClasses()) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass) ||
            WordHasFeature(verb, FeatGermanModal) ||
            BaseFormInList(verb, u"<sein><sein1><haben><werden><werden1><werden2>"_tags) ||
            IsClauseVerbNegated(verb))
            continue;
        // The verb in its English place: right behind its subject, or right before it in a question (a
        // German inversion left standing, "morgen bleibt die Kantine", is not written with "will").
        int before = verb - 1;
        while (before > c0 && WordCategoryIs(before, CatAdverb) && !IsWordInGroup(before) &&
               WordInList(before, german::MidClauseAdverbs(), true))
            --before;
        const bool afterSubject = IsInNounGroup(before) && !IsInPrepositionalGroup(before) &&
                                  words->GetWord(before)->GetGroup()->Kind == KindSubject;
        const bool beforeSubject = SentenceEndContains(u"?"_s) && IsInNounGroup(verb + 1) &&
                                   !IsInPrepositionalGroup(verb + 1) &&
                                   words->GetWord(verb + 1)->GetGroup()->Kind == KindSubject;
        if (!afterSubject && !beforeSubject) continue;
        TExprWordDe* v = words->GetWord(verb);
        QString main;
        v->GetMainTranslation(true, main);
        main = main.section(u'*', 0, 0).section(u'|', 0, 0).trimmed();
        // A rendering of more words keeps them behind "will" ("get in touch"); one that is a verb group
        // already ("be going", "will ...") is left alone.
        if (main.isEmpty() || main.startsWith(u"be "_s) || main.startsWith(u"will "_s) || main.contains(u'('))
            continue;
        v->ReplaceTranslations(u"will "_s + main, true, true);
        v->SecondCategory = CatLocution;
    }
}

} // namespace wf
