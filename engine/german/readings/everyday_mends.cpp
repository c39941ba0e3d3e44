// Mends for everyday German sentences read into English: a noun that is its own headword before the plural
// of another ("der Laden", not the plural of "Lade"), an adverb that is also the form of a rare verb once
// the clause has its finite verb ("muss heute lange arbeiten"), and the English order and wording of a few
// German constructions: adverbs of frequency and "bitte" before the verb, "gern" with a verb ("liest gern"
// likes reading), "leid tun" (I am sorry) and no comma before "that".

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "morphology/english_comparison.h"
#include "morphology/english_verb_forms.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Adverbs English writes before the full verb (and behind an auxiliary): frequency, focus, "bitte".
const QString MidAdverbs =
    u"<oft><häufig><immer><nie><niemals><noch nie><manchmal><meistens><gewöhnlich><normalerweise><selten>"
    u"<kaum><schon><bereits><auch><wirklich><bitte><fast><sogar><eben><gerade><fast nie><immer noch>"_s;

// Finite forms that English keeps before such an adverb ("is often", "can always", "has never").
const QString AuxiliaryBases =
    u"<sein><sein1><haben><werden><werden1><werden2><können><müssen><sollen><wollen><dürfen><mögen>"_s;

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

bool isSentenceOrClauseMark(TExpressionDe& s, int i) {
    return s.WordInList(i, u"<,><;><:><und><oder><aber>"_s) || s.WordHasFeature(i, FeatClauseStart);
}

// A verb form other than the finite one in the clause of word i (a participle or an infinitive).
bool hasNonFiniteVerb(TExpressionDe& s, int i) {
    int first = -1, last = -1;
    s.GetClauseBounds(i, first, last);
    for (int k = first; k <= last; ++k)
        if (k != i &&
            s.WordClassInSet(k, WordClassSetOf({98, 99, 100, 115, 170, 176, 177, 178, 179, 197, 198})))
            return true;
    return false;
}

// "gut", "schlecht" ... standing alone in the clause first..last: how one is doing ("es geht ihm schlecht").
bool hasMannerWord(TExpressionDe& s, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (s.WordInList(k, u"<gut><schlecht><besser><schlechter><prima><super>"_s, true) &&
            !s.IsWordInGroup(k + 1))
            return true;
    return false;
}

// Words first..last go to the end of their clause when only adverbs and prepositional phrases follow
// them there: English puts the length of time last ("lives in Berlin for five years").
void moveToClauseEnd(TExpressionDe& s, int first, int last) {
    int c0 = -1, c1 = -1;
    s.GetClauseBounds(first, c0, c1);
    while (c1 > last && s.WordInList(c1, u"<,><;>"_s))
        --c1;
    if (c1 <= last) return;
    for (int k = last + 1; k <= c1; ++k)
        if (!s.WordCategoryIs(k, CatAdverb) && !s.IsInPrepositionalGroup(k) &&
            !s.WordCategoryIs(k, CatPreposition))
            return;
    TExprWordsDe* words = s.GetWords();
    words->MoveWordRange(first, last, c1 + 1);
    // A comma after the moved words follows them without a blank.
    if (s.WordIs(c1 + 1, u","_s)) {
        words->GetBeforeAfter(c1 + 1).Before.remove(u' ');
        words->GetBeforeAfter(c1).After.remove(u' ');
    }
}

} // namespace

// A noun read both as its own headword and as a form of another headword ("Laden" the shop and the
// plural of "Lade") takes its own headword first: the groups choose the first reading that agrees, and
// preferred it stays the only one where both agree with the article. A headword used only in the plural
// comes after the plural of an ordinary noun ("Tage" periods, "Bücher" accounts: "Tagen" days, "Bücher"
// books) and is no headword of its own for the first rule.
void TExpressionDe::PreferHeadwordNounReadings() {
    const auto pluralOnly = [](const TMeaning& meaning) {
        const TTransDictionarySubentry* first = meaning.Entry.Subentries.Items(0);
        return first && first->Code.startsWith(u'0');
    };
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        TMeanings& meanings = word->Meanings;
        int own = -1, other = -1, plural = -1, ordinary = -1;
        for (int m = 0; m < meanings.GetCount(); ++m) {
            const TMeaning& meaning = meanings.GetItem(m);
            if (meaning.WordClass < 1 || meaning.WordClass > 49) continue;
            if (pluralOnly(meaning)) {
                if (plural < 0) plural = m;
                continue;
            }
            if (ordinary < 0) ordinary = m;
            const bool same = meaning.BaseForm.compare(word->Text, Qt::CaseInsensitive) == 0;
            if (same && own < 0) own = m;
            if (!same && other < 0) other = m;
        }
        int chosen = -1, before = -1;
        if (own >= 0 && other >= 0) {
            chosen = own;
            before = std::min(own, other);
        } else if (plural >= 0 && ordinary >= 0) {
            chosen = ordinary;
            before = std::min(plural, ordinary);
        }
        if (chosen < 0) continue;
        if (meanings.GetItem(chosen).Priority < PriorityUser)
            meanings.GetItem(chosen).Priority = PriorityUser;
        if (chosen == before) continue;
        meanings.Move(chosen, before);
        if (before == 0) word->SetWordClass(meanings.GetItem(0).WordClass);
    }
}

// A word read as a finite verb that is also an adverb ("lange" of "langen") or adjective ("lang") is the
// adverb or adjective once its clause has a finite verb before it: a main clause has one finite verb.
void TExpressionDe::PreferAdverbAfterFiniteVerb() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& finite = german::FiniteVerbClasses();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, finite)) continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        int adverb = -1;
        for (int m = 0; m < meanings.GetCount() && adverb < 0; ++m)
            if (meanings.GetItem(m).Category == CatAdverb) adverb = m;
        int adjective = -1;
        for (int m = 0; m < meanings.GetCount() && adjective < 0; ++m)
            if (meanings.GetItem(m).Category == CatAdjective) adjective = m;
        if (adverb < 0 && adjective < 0) continue;
        int verbBefore = -1;
        for (int k = i - 1; k >= 0 && verbBefore < 0; --k) {
            if (isSentenceOrClauseMark(*this, k)) break;
            // "haben", "können" ... may still be read as the infinitive too ("wir haben lange gewartet").
            if (WordClassInSet(k, finite) ||
                (BaseFormInList(k, AuxiliaryBases) && WordClassInSet(k, german::VerbFormClasses())))
                verbBefore = k;
        }
        if (verbBefore < 0) continue;
        // Without an adverb, the adjective after a copula: "Der Weg ist lang" (long, not "lang" of
        // "langen"); after "hat" and "wurde" the word stays the participle it may be ("hat es vergessen",
        // "wurde geöffnet").
        if (adverb < 0 && !BaseFormInList(verbBefore, u"<sein><sein1><bleiben>"_s)) continue;
        ChooseMeaningOfClass(i, meanings.GetItem(adverb >= 0 ? adverb : adjective).WordClass);
    }
    // A word read as a manner adverb that ends its clause right after a copula is the predicate adjective
    // when it has that reading: "Das Haus ist sauber" clean, not "cleanly".
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatAdverb) || IsWordInGroup(i)) continue;
        if (IsValidIndex(i + 1) && !WordInList(i + 1, u"<.><!><?><,><;>"_s)) continue;
        int k = i - 1;
        while (k > 0 &&
               WordInList(k, u"<sehr><so><zu><ganz><ziemlich><wirklich><nicht><immer><noch>"_s, true))
            --k;
        if (!WordClassInSet(k, finite) || !BaseFormInList(k, u"<sein><sein1><werden><werden1><bleiben>"_s))
            continue;
        // Only where the two readings say the same ("sauber": clean, cleanly): "allein" stays "alone", not
        // the adjective "unescorted".
        TExprWordDe* w = words->GetWord(i);
        const auto mainText = [w] {
            QString main;
            w->GetMainTranslation(true, main);
            return main.section(u'*', 0, 0).replace(u'|', u' ').trimmed();
        };
        const QString adverbText = mainText();
        const int adverbClass = w->WordClass;
        TMeanings& meanings = w->Meanings;
        for (int m = 0; m < meanings.GetCount(); ++m)
            if (meanings.GetItem(m).Category == CatAdjective) {
                ChooseMeaningOfClass(i, meanings.GetItem(m).WordClass);
                const QString adjectiveText = mainText();
                if (adjectiveText != adverbText && DeriveEnglishAdverb(adjectiveText) != adverbText &&
                    DeriveEnglishAdverb(adverbText) != adjectiveText)
                    ChooseMeaningOfClass(i, adverbClass);
                break;
            }
    }
}

// English word order and wording once the German verbs stand in English order (run after step 71).
void TExpressionDe::MendEnglishClauses() {
    if (TargetLanguage != LanguageEnglish) return;
    RenderGernWithVerb();
    RenderLeidTun();
    RenderSeitWithDuration();
    MoveTimePhrasesToClauseEnd();
    RenderWerdenWithAdjective();
    MovePredicateAfterCopula();
    RenderMeasureOf();
    MoveMidAdverbsBeforeVerb();
    MendEverydayReadings();
    TExprWordsDe* words = GetWords();
    // A comma follows its word without a blank, also where the verb before it has moved away ("weil er
    // hier ist, ..." because he is here, ...).
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !words->GetWord(i)->ProducesOutput) continue;
        words->GetBeforeAfter(i).Before.remove(u' ');
        words->GetBeforeAfter(i - 1).After.remove(u' ');
    }
    // No comma between a "was" or "wer" clause and the verb it is the subject of ("Was er sagt, ist
    // wahr" what he says is true).
    if (words->GetCount() > 3 && WordInList(0, u"<was><wer>"_s, true)) {
        for (int i = 2; i + 1 < words->GetCount(); ++i) {
            if (!WordIs(i, u","_s)) continue;
            if (WordClassInSet(i - 1, german::FiniteVerbClasses()) &&
                WordClassInSet(i + 1, german::FiniteVerbClasses())) {
                words->GetWord(i)->ProducesOutput = 0;
                TBeforeAfter& record = words->GetBeforeAfter(i);
                record.Before.remove(u' ');
                record.After.remove(u' ');
                words->GetBeforeAfter(i - 1).After.remove(u' ');
            }
            break;
        }
    }
    // No comma before "that" ("Ich glaube, dass ..." I think that ...).
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !WordInList(i + 1, u"<dass><daß>"_s)) continue;
        words->GetWord(i)->ProducesOutput = 0;
        TBeforeAfter& record = words->GetBeforeAfter(i);
        record.Before.remove(u' ');
        record.After.remove(u' ');
        words->GetBeforeAfter(i - 1).After.remove(u' ');
    }
}

// "oft", "immer", "bitte" ... standing behind a verb form with more of the clause after them go before
// it: "Könnten Sie bitte das Fenster öffnen?" could you please open the window, "Er liest oft Bücher" he
// often reads books. A finite auxiliary keeps the adverb behind it ("ist oft", "hat nie").
void TExpressionDe::MoveMidAdverbsBeforeVerb() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& verbs = german::VerbFormClasses();
    static const TWordClassSet participles = WordClassSetOf({170, 176, 177, 178, 179, 197, 198});
    static const TWordClassSet infinitives = WordClassSetOf({98, 99, 100, 115});
    for (int i = 2; i + 1 < words->GetCount(); ++i) {
        if (!WordInList(i, MidAdverbs, true) || IsWordInGroup(i) || !WordCategoryIs(i, CatAdverb)) continue;
        const int v = i - 1;
        const bool nonFinite = WordClassInSet(v, participles) || WordClassInSet(v, infinitives);
        if (!nonFinite && !WordClassInSet(v, verbs)) continue;
        if (!nonFinite && (BaseFormInList(v, u"<sein><sein1>"_s) || WordHasFeature(v, FeatGermanModal) ||
                           (BaseFormInList(v, AuxiliaryBases) && hasNonFiniteVerb(*this, v))))
            continue;
        // Something of the clause follows, and a subject or auxiliary stands before the verb.
        if (isSentenceOrClauseMark(*this, i + 1) || WordInList(i + 1, u"<.><!><?>"_s)) continue;
        if (isSentenceOrClauseMark(*this, v) || v == 0 || WordHasFeature(v, FeatNeedsInversion)) continue;
        words->MoveWord(i, v, true, false);
    }
    // "nie" goes before the clause's verb ("kommt nie" never comes, "habe ihn nie gesehen" never saw him);
    // behind "sein" it stays after the verb ("war nie dort").
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<nie><niemals><noch nie>"_s, true) || IsWordInGroup(i)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int verb = -1;
        for (int k = first; k < i && verb < 0; ++k)
            if (WordClassInSet(k, verbs) || WordClassInSet(k, participles) || WordClassInSet(k, infinitives))
                verb = k;
        if (verb <= first || WordHasFeature(verb, FeatNeedsInversion)) continue;
        const int to = BaseFormInList(verb, u"<sein><sein1>"_s) ? verb + 1 : verb;
        if (to < i) words->MoveWord(i, to, true, false);
    }
}

// "gern" with a full verb: "Er liest gern Bücher" he likes reading books. The verb renders as "like" with
// the -ing form of its own rendering; "gern" falls silent. Only a finite verb alone in its clause (no
// auxiliary, modal or participle: "hätte gern", "habe gern gelesen" stay as they are).
void TExpressionDe::RenderGernWithVerb() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& finite = german::FiniteVerbClasses();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<gern><gerne>"_s) || !WordCategoryIs(i, CatAdverb)) continue;
        // Already part of a phrase of the verb ("gern haben" like).
        if (!words->GetWord(i)->ProducesOutput) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int verb = -1, verbs = 0;
        for (int k = first; k <= last; ++k)
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, german::InfinitiveClasses()) || WordClassIs(k, 170)) {
                ++verbs;
                verb = k;
            }
        if (verbs != 1 || !WordClassInSet(verb, finite) || BaseFormInList(verb, AuxiliaryBases) ||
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
    static const QString feelings =
        u"<kalt><warm><heiß><schlecht><übel><langweilig><schwindlig><egal><wohl><besser>"_s;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        int verb = -1, es = -1, dative = -1, person = 0, leid = -1, feeling = -1, nominative = -1;
        QString subject;
        for (int k = first; k <= last; ++k) {
            if (WordClassInSet(k, german::FiniteVerbClasses()) && verb < 0) verb = k;
            if (WordInList(k, u"<es><das>"_s, true) && !IsInPrepositionalGroup(k) && es < 0) es = k;
            if (WordIs(k, u"leid"_s, true)) leid = k;
            if (WordInList(k, feelings, true) && !IsWordInGroup(k + 1)) feeling = k;
            if (WordClassInSet(k, german::NounClasses()) && !IsInPrepositionalGroup(k)) nominative = k;
            if (WordInList(k, u"<ich><du><er><sie><wir><ihr>"_s, true) && !WordIs(k, u"Ihr"_s))
                nominative = k;
            for (const DativeSubject& d : DativeSubjects)
                if (dative < 0 && WordIs(k, d.Dative) && !WordCategoryIs(k - 1, CatPreposition)) {
                    dative = k;
                    subject = d.Subject.toString();
                    person = d.Person;
                }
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
        } else if (feeling >= 0 && BaseFormInList(verb, u"<sein><sein1>"_s)) {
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
            words->GetWord(written)->Meanings.GetItem(m).TargetCaseCode = 1;
        if (IsWordInGroup(written)) {
            words->GetWord(written)->GetGroup()->CaseText = u"1"_s;
            words->GetWord(written)->GetGroup()->SetKind(KindSubject);
            words->GetWord(written)->GetGroup()->TargetCase = 1;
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
    static const QString durations =
        u"<Sekunde><Minute><Stunde><Tag><Woche><Monat><Jahr><Jahrzehnt><Jahrhundert><Weile><Ewigkeit>"_s;
    static const QString points =
        u"<dem><der><den><diesem><dieser><jenem><jener><letztem><letzter><vorigem><voriger><meinem><meiner>"
        u"<deinem><deiner><seinem><seiner><ihrem><ihrer><unserem><unserer><eurem><eurer><Ihrem><Ihrer>"_s;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        QString main;
        words->GetWord(i)->GetMainTranslation(true, main);
        // "seit Jahren", "seit langem" read as one adverb with "for".
        const bool joined = words->GetWord(i)->Text.startsWith(u"seit "_s, Qt::CaseInsensitive) &&
                            main.startsWith(u"for"_s) && WordCategoryIs(i, CatAdverb);
        if (!joined) {
            // "seit gestern", "seit 2010", "seit dem Krieg": since, with the present perfect all the same.
            if (!WordInList(i, u"<seit><seit1>"_s, true)) continue;
            if (!IsInNounGroup(i + 1) && !WordCategoryIs(i + 1, CatAdverb)) continue;
            const int first = IsInNounGroup(i + 1) ? GetGroupFirst(i + 1) : i + 1;
            const int last = IsInNounGroup(i + 1) ? GetGroupLast(i + 1) : i + 1;
            bool duration = false, point = false;
            for (int k = first; k <= last; ++k) {
                if (BaseFormInList(k, durations)) duration = true;
                if (WordInList(k, points)) point = true;
            }
            if (duration && !point) {
                words->GetWord(i)->ReplaceTranslations(u"for"_s, true);
                moveToClauseEnd(*this, i, GetGroupLast(i + 1));
            }
        } else {
            moveToClauseEnd(*this, i, i);
        }
        // The finite present verb of the clause, when it is the only verb.
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        int verb = -1, verbs = 0;
        for (int k = c0; k <= c1; ++k)
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, WordClassSetOf({98, 99, 115, 170, 197, 198}))) {
                ++verbs;
                verb = k;
            }
        if (verbs != 1 || WordClassInSet(verb, WordClassSetOf({98, 99, 100, 115, 170, 197, 198})) ||
            words->GetWord(verb)->WordClass > 119 || WordHasFeature(verb, FeatGermanModal))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        v->GetMainTranslation(true, main);
        main = main.section(u'|', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ')) continue;
        const QString participle = BuildEnglishVerbForms(main, false, 0)[EnParticiple].trimmed();
        if (participle.isEmpty()) continue;
        v->ReplaceTranslations(u"have "_s + participle, true);
    }
}

// A predicate at the clause end after "sein" goes right behind it, with the degree and frequency words
// before it ("ist heute oft sehr müde" is often very tired today): "Der
// Laden ist am Sonntag geschlossen" the shop is closed on Sunday. Not in questions, where the subject
// stands after the verb.
void TExpressionDe::MovePredicateAfterCopula() {
    if (SentenceEndContains(u"?"_s)) return;
    static const TWordClassSet predicates = WordClassSetOf({50, 51, 60, 70, 71, 74, 75, 170});
    static const QString degree =
        u"<sehr><so><zu><ganz><ziemlich><recht><nicht><gar nicht><wirklich><immer>"_s;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int p = c1;
        while (p > c0 && WordInList(p, u"<,><.><!><;>"_s))
            --p;
        if (!WordClassInSet(p, predicates) || (IsWordInGroup(p) && GetGroupLast(p) != p)) continue;
        int c = -1;
        for (int k = c0 + 1; k < p && c < 0; ++k)
            if (BaseFormInList(k, u"<sein><sein1>"_s) && WordClassInSet(k, german::VerbFormClasses())) c = k;
        if (c < 0) continue;
        int q = p;
        while (q - 1 > c &&
               (WordInList(q - 1, degree, true, true) || WordInList(q - 1, MidAdverbs, true, true)))
            --q;
        if (q == c + 1) continue;
        // Only across adverbs and prepositional phrases: an object or a second verb stays where it is.
        bool plain = true;
        for (int k = c + 1; k < q && plain; ++k)
            plain = WordCategoryIs(k, CatAdverb) || IsInPrepositionalGroup(k) ||
                    WordCategoryIs(k, CatPreposition);
        if (!plain) continue;
        // The adverbials go behind the predicate (the predicate may share a group with them).
        words->MoveWordRange(c + 1, q - 1, p + 1);
    }
}

// "werden" with an adjective is "get" ("es wird kalt" it gets cold, "wurde müde" got tired); in the
// present with a later time it is the future of "be" ("wird morgen schöner" will be nicer tomorrow).
void TExpressionDe::RenderWerdenWithAdjective() {
    static const QString later =
        u"<morgen><übermorgen><bald><später><demnächst><nachher><heute Abend><heute Nacht><morgen früh>"_s;
    static const TWordClassSet adjectives = german::ClassRanges({{50, 75}});
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int verb = -1, verbs = 0, adjective = -1;
        bool future = false;
        for (int k = c0; k <= c1; ++k) {
            if (WordClassInSet(k, german::VerbFormClasses()) ||
                WordClassInSet(k, WordClassSetOf({98, 99, 115, 170, 197, 198}))) {
                ++verbs;
                verb = k;
            }
            if (WordClassInSet(k, adjectives) && !WordClassInSet(k + 1, german::NounClasses()) &&
                (!IsWordInGroup(k) || GetGroupLast(k) == k))
                adjective = k;
            if (WordInList(k, later, true) && WordCategoryIs(k, CatAdverb)) future = true;
        }
        if (verbs != 1 || adjective < 0 || !BaseFormInList(verb, u"<werden><werden1>"_s) ||
            !WordClassInSet(verb, german::FiniteVerbClasses()))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        if (future && v->WordClass <= 119) {
            v->ReplaceTranslations(u"will be"_s, true);
            v->SecondCategory = CatLocution;
        } else {
            v->ReplaceTranslations(u"get"_s, true);
        }
    }
}

// A measure noun with the thing measured after it takes "of": "ein Glas Wasser" a glass of water, "zwei
// Tassen Kaffee" two cups of coffee. The thing measured stands as a group of its own without an article.
// "aus" before a place name is "from": "Er kommt aus Österreich" he comes from Austria.
void TExpressionDe::RenderMeasureOf() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        const int head = IsInNounGroup(i + 1) ? GetGroupLast(i + 1) : -1;
        if (WordIs(i, u"aus"_s, true) && head >= 0 && GetGroupFirst(i + 1) == i + 1 &&
            (BaseFormInCategory(head, u"country$"_s) || BaseFormInCategory(head, u"city$"_s) ||
             BaseFormInCategory(head, u"continent$"_s) || BaseFormInCategory(head, u"landthe$"_s))) {
            words->GetWord(i)->ReplaceTranslations(u"from"_s, true);
            continue;
        }
        if (!WordClassInSet(i, german::NounClasses()) || !IsInNounGroup(i) || GetGroupLast(i) != i ||
            !BaseFormInCategory(i, u"measurekitchen$"_s) || !IsInNounGroup(i + 1) ||
            GetGroupFirst(i + 1) != i + 1)
            continue;
        // The measured thing: nouns and adjectives only, no determiner of its own.
        bool bare = true;
        for (int k = i + 1; k <= GetGroupLast(i + 1) && bare; ++k)
            bare = WordClassInSet(k, german::NounClasses()) || WordCategoryIs(k, CatAdjective);
        if (!bare || IsInPrepositionalGroup(i + 1)) continue;
        words->GetWord(i + 1)->GetGroup()->TextsBefore.prepend(u"of"_s);
    }
}

// A time phrase behind the verb goes after the phrases of place and direction at the clause end: "Wir
// fahren im Sommer nach Italien" we go to Italy in the summer, "Ich gehe jeden Tag zur Arbeit" I go to
// work every day. A time phrase that opens the clause stays where it is.
void TExpressionDe::MoveTimePhrasesToClauseEnd() {
    static const QString times = u"<Sommer><Winter><Frühling><Herbst><Morgen><Vormittag><Mittag><Nachmittag>"
                                 u"<Abend><Nacht><Wochenende><Uhr><Tag><Woche><Monat><Jahr><Moment>"_s;
    static const QString every =
        u"<jeden><jede><jedes><diesen><diese><dieses><nächsten><nächste><nächstes><letzten><letzte><letztes>"_s;
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        const int last = GetGroupLast(i);
        const bool time = BaseFormInList(last, times) || BaseFormInCategory(last, u"month$"_s) ||
                          BaseFormInCategory(last, u"weekday$"_s);
        if (!time) continue;
        int first = i;
        if (WordCategoryIs(i - 1, CatPreposition) && IsInPrepositionalGroup(i))
            first = i - 1;
        else if (!WordInList(i, every) || IsInPrepositionalGroup(i))
            continue;
        // Behind a verb form: not the clause's opening phrase.
        const int before = first - 1;
        if (before < 0 || isSentenceOrClauseMark(*this, before) ||
            !(WordClassInSet(before, german::VerbFormClasses()) || WordCategoryIs(before, CatAdverb) ||
              WordClassInSet(before, WordClassSetOf({98, 99, 115, 170}))))
            continue;
        // Only before a phrase of place or direction: something with a preposition must follow.
        if (!WordCategoryIs(last + 1, CatPreposition) && !IsInPrepositionalGroup(last + 1)) continue;
        moveToClauseEnd(*this, first, last);
        i = last;
    }
}

} // namespace wf
