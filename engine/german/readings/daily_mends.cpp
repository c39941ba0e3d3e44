// Everyday German sentences read into English, second round: "soll" the modal rather than the adverb
// "reportedly", "was" as the object of a dependent clause with a subject of its own ("was er will" what he
// wants), the polite imperative ("Bitte schließen Sie die Tür" please close the door), "jemandem etwas
// sagen" tell, no comma before a dependent question or a reported clause, and the accusative of time
// ("nächstes Wochenende", "den ganzen Nachmittag") at the clause end.

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Words that open a dependent question ("Ich weiß nicht, was er will").
const QString QuestionOpeners = u"<was><wer><wen><wem><wessen><wo><wann><warum><weshalb><wieso><wie><wohin>"
                                u"<woher><womit><wofür><worüber><ob><welche><welcher><welches><welchen>"_s;

// Nouns of a length or point of time that stand as an accusative of time without a preposition.
const QString TimeNouns = u"<Sommer><Winter><Frühling><Herbst><Morgen><Vormittag><Mittag><Nachmittag>"
                          u"<Abend><Nacht><Wochenende><Tag><Woche><Monat><Jahr><Jahrhundert><Zeit>"
                          u"<Stunde><Minute><Semester><Saison>"_s;

// The determiners of an accusative of time ("jeden Tag", "nächstes Jahr", "letzten Monat").
const QString TimeDeterminers =
    u"<jeden><jede><jedes><diesen><diese><dieses><nächsten><nächste><nächstes><letzten><letzte><letztes>"
    u"<vorigen><vorige><voriges><kommenden><kommende><kommendes>"_s;

// Conjunctions that open a dependent clause.
const QString Subordinators = u"<weil><wenn><dass><daß><ob><als><da><obwohl><nachdem><bevor><während><falls>"
                              u"<sobald><solange><seit><seitdem><bis><damit><indem><ehe>"_s;

// Verbs of saying and thinking after which English writes a reported clause without a comma.
const QString ReportingVerbs = u"<sagen><meinen><glauben><denken><wissen><hoffen><finden><erzählen>"
                               u"<antworten><schreiben><behaupten><fürchten><vermuten><fragen>"_s;

bool isClauseMark(TExpressionDe& s, int i) {
    return s.WordInList(i, u"<,><;><:><und><oder><aber><.><!><?>"_s) || s.WordHasFeature(i, FeatClauseStart);
}

bool isAnyVerbForm(TExpressionDe& s, int i) {
    return s.WordClassInSet(i, german::VerbFormClasses()) ||
           s.WordClassInSet(i, WordClassSetOf({98, 99, 100, 115, 170, 176, 177, 178, 179, 197, 198}));
}

// The sentence ends with "." or "!": no question.
bool endsAsStatement(TExpressionDe& s) {
    return !s.SentenceEndContains(u"?"_s);
}

// A comma at i falls silent with the blanks around it.
void silenceCommaAt(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    words->GetWord(i)->ProducesOutput = 0;
    words->GetBeforeAfter(i).Before.remove(u' ');
    words->GetBeforeAfter(i).After.remove(u' ');
    // Back over the silent words before it ("weiß nicht," written "do not know") to the last written one.
    int k = i - 1;
    for (; k > 0 && !words->GetWord(k)->ProducesOutput; --k) {
        words->GetBeforeAfter(k).Before.remove(u' ');
        words->GetBeforeAfter(k).After.remove(u' ');
    }
    if (k >= 0) words->GetBeforeAfter(k).After.remove(u' ');
}

// The accusative of time starting at word i: a noun group of a time determiner or "den/die/das ganze"
// and a time noun, not after a preposition. The last word of the phrase, or -1.
int accusativeOfTime(TExpressionDe& s, int i) {
    if (!s.IsNounGroupFirst(i) || s.IsInPrepositionalGroup(i) || s.WordCategoryIs(i - 1, CatPreposition))
        return -1;
    const int last = s.GetGroupLast(i);
    if (last <= i || !s.BaseFormInList(last, TimeNouns)) return -1;
    if (s.WordInList(i, TimeDeterminers, true)) return last;
    if (s.WordInList(i, u"<den><die><das>"_s, true) && s.IsWholeTimeSpan(last)) return last;
    return -1;
}

} // namespace

// "soll", "sollst" read as the adverb "reportedly" of the lexicon are the modal verb: the adverb reading
// stands for the modal's sense, and the clause needs its finite verb.
void TExpressionDe::PreferModalOverAdverb() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatAdverb) || !WordInList(i, u"<soll><sollst><sollt>"_s, true)) continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        for (int m = 0; m < meanings.GetCount(); ++m) {
            const TMeaning& meaning = meanings.GetItem(m);
            if (meaning.Category != CatVerb || !meaning.BaseForm.startsWith(u"sollen"_s)) continue;
            ChooseMeaningOfClass(i, meaning.WordClass);
            // The features the verb readings gave the other modal forms.
            words->GetWord(i)->AddFeature(FeatBzuLabel);
            words->GetWord(i)->AddFeature(FeatGermanModal);
            break;
        }
    }
}

// A sentence opened by a verb in -en with "Sie" behind it, or by "Bitte" and such a verb, is a request:
// the capitalised verb is the verb, not its noun ("Schließen Sie die Tür!"), and "bitte" is the adverb
// "please", not the noun.
void TExpressionDe::ReadPoliteRequests() {
    TExprWordsDe* words = GetWords();
    if (words->GetCount() < 3) return;
    const int v = WordIs(0, u"Bitte"_s) ? 1 : 0;
    if (v + 1 >= words->GetCount() || !WordIs(v + 1, u"Sie"_s) || !words->GetWord(v)->Text.endsWith(u"en"_s))
        return;
    if (!isAnyVerbForm(*this, v)) {
        // The capitalised verb at the sentence start was read as its noun only ("das Schließen"): read it
        // again in small letters; without a verb reading it is read as written again.
        TExprWordDe* word = words->GetWord(v);
        const QString text = word->Text;
        const QString lowered = LowerText(text, LanguageGerman);
        if (!LowerCaseFormKnown(lowered, true)) return;
        const int wordClass = word->WordClass;
        if (!LookUpWordAs(v, lowered, text, 0) || !ChooseMeaningOfClassSet(v, german::VerbFormClasses())) {
            LookUpWordAs(v, text, QString(), 0);
            if (!ChooseMeaningOfClass(v, wordClass) && word->Meanings.GetCount() > 0)
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            return;
        }
    }
    if (v == 0 || !isAnyVerbForm(*this, v)) return;
    const auto chooseAdverb = [&] {
        TMeanings& meanings = words->GetWord(0)->Meanings;
        for (int m = 0; m < meanings.GetCount(); ++m)
            if (meanings.GetItem(m).Category == CatAdverb)
                return ChooseMeaningOfClass(0, meanings.GetItem(m).WordClass);
        return false;
    };
    // Read as the noun only at the sentence start: read "bitte" again in small letters.
    if (!chooseAdverb() && (!LookUpWordAs(0, u"bitte"_s, u"Bitte"_s, 0) || !chooseAdverb())) {
        LookUpWordAs(0, u"Bitte"_s, QString(), 0);
        if (words->GetWord(0)->Meanings.GetCount() > 0)
            words->GetWord(0)->SetWordClass(words->GetWord(0)->Meanings.GetItem(0).WordClass);
    }
}

// "(Bitte) schließen Sie die Tür.": a verb in -en at the start of a statement with "Sie" behind it.
bool TExpressionDe::IsPoliteImperative(int v) {
    TExprWordsDe* words = GetWords();
    if (v < 0 || v > 1 || v + 1 >= words->GetCount() || !endsAsStatement(*this)) return false;
    if (v == 1 && !WordIs(0, u"Bitte"_s, true)) return false;
    return WordIs(v + 1, u"Sie"_s) && isAnyVerbForm(*this, v) && words->GetWord(v)->Text.endsWith(u"en"_s) &&
           !WordHasFeature(v, FeatGermanModal) &&
           !BaseFormInList(v, u"<sein><sein1><werden><werden1><werden2>"_s);
}

// "was", "wen" ... opening a dependent clause whose own subject follows is the object: "Ich weiß nicht,
// was er will" what he wants (the verb goes behind "er", not behind "was").
void TExpressionDe::MarkInterrogativeObjects() {
    TExprWordsDe* words = GetWords();
    static const QString subjects = u"<ich><du><er><sie><wir><ihr><es><man>"_s;
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i - 1, u","_s) || !WordInList(i, u"<was><wen>"_s, true) || !IsInSubjectGroup(i, false))
            continue;
        if (!WordInList(i + 1, subjects, true) || !IsInSubjectGroup(i + 1, false)) continue;
        words->GetWord(i)->GetGroup()->SetKind(KindObject);
    }
}

// English order and wording of the everyday clauses (after the German verbs stand in English order).
void TExpressionDe::MendDailyClauses() {
    if (TargetLanguage != LanguageEnglish) return;
    RenderPoliteImperative();
    RenderSagenAsTell();
    RenderPresentWithComingTime();
    MoveAccusativeOfTimeToClauseEnd();
    TExprWordsDe* words = GetWords();
    // No comma before a dependent question ("weiß nicht, was er will" know what he wants) or a reported
    // clause after a verb of saying ("hat mir gesagt, ich soll ..." told me I should ...).
    for (int i = 2; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !words->GetWord(i)->ProducesOutput) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i - 1, c0, c1);
        bool reporting = false;
        for (int k = std::max(c0, 0); k < i && !reporting; ++k)
            reporting = isAnyVerbForm(*this, k) && BaseFormInList(k, ReportingVerbs);
        if (!reporting) continue;
        // The clause after the comma: a question word, or a subject and a finite verb (main-clause order).
        const bool question = WordInList(i + 1, QuestionOpeners, true);
        const bool reported = WordInList(i + 1, u"<ich><du><er><sie><wir><ihr><es><man>"_s, true) &&
                              WordClassInSet(i + 2, german::FiniteVerbClasses());
        // Only behind the main clause that opens the sentence, not behind a fronted dependent clause.
        if (c0 > 0 || WordInList(0, Subordinators, true) || WordInList(0, QuestionOpeners, true)) continue;
        if (question || reported) silenceCommaAt(*this, i);
    }
}

// "Schließen Sie die Tür!", "Bitte schließen Sie die Tür": a verb in -en at the start of a statement with
// "Sie" behind it is the polite imperative; "Sie" is not written ("please close the door").
void TExpressionDe::RenderPoliteImperative() {
    if (!endsAsStatement(*this)) return;
    TExprWordsDe* words = GetWords();
    const int v = WordIs(0, u"Bitte"_s, true) ? 1 : 0;
    if (!IsPoliteImperative(v)) return;
    TExprWordDe* sie = words->GetWord(v + 1);
    sie->ReplaceTranslations(QString(), true);
    sie->ProducesOutput = 0;
    words->GetBeforeAfter(v + 1).Before.remove(u' ');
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
        silenceCommaAt(*this, i);
        int c0 = -1, c1 = -1;
        GetClauseBounds(i + 1, c0, c1);
        int end = c1;
        while (end > c0 && WordInList(end, u"<.><!><,>"_s))
            --end;
        if (BaseFormIs(end, u"gehen"_s) && isAnyVerbForm(*this, end) && IsInSubjectGroup(end - 1, false) &&
            end - 2 == i + 1)
            words->GetWord(end)->ReplaceTranslations(u"leave"_s, true);
        break;
    }
}

// "sagen" with a person in the dative is "tell", the person right behind it: "Der Arzt hat mir gesagt"
// the doctor told me.
void TExpressionDe::RenderSagenAsTell() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!BaseFormIs(i, u"sagen"_s) || !isAnyVerbForm(*this, i)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        int person = -1;
        for (int k = std::max(c0, 0); k <= c1 && person < 0; ++k)
            if (WordInList(k, u"<mir><dir><ihm><ihr><uns><euch><ihnen><Ihnen>"_s) && IsInNounGroup(k) &&
                !IsInPrepositionalGroup(k) && !WordCategoryIs(k - 1, CatPreposition) &&
                WordClassInSet(k, WordClassSetOf({233, 234})))
                person = k;
        if (person < 0) continue;
        words->GetWord(i)->ReplaceTranslations(u"tell"_s, true);
        if (person > i + 1 && IsOneWordGroup(person)) words->MoveWord(person, i + 1, true, false);
    }
}

// The present of a full verb with a coming time ("nächstes Wochenende", "kommenden Montag") is the
// English future: "Wir besuchen nächstes Wochenende unsere Großeltern" we will visit our grandparents
// next weekend.
void TExpressionDe::RenderPresentWithComingTime() {
    static const QString coming = u"<nächsten><nächste><nächstes><kommenden><kommende><kommendes>"_s;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int verb = -1, verbs = 0;
        bool future = false;
        for (int k = std::max(c0, 0); k <= c1; ++k) {
            if (isAnyVerbForm(*this, k)) {
                ++verbs;
                verb = k;
            }
            if (WordInList(k, coming, true) && accusativeOfTime(*this, k) > k) future = true;
        }
        if (!future || verbs != 1 || !WordClassInSet(verb, german::FiniteVerbClasses()) ||
            words->GetWord(verb)->WordClass > 119 || WordHasFeature(verb, FeatGermanModal) ||
            BaseFormInList(verb, u"<sein><sein1><haben><werden><werden1><werden2>"_s) ||
            IsClauseVerbNegated(verb))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        QString main;
        v->GetMainTranslation(true, main);
        main = main.section(u'|', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ')) continue;
        v->ReplaceTranslations(u"will "_s + main, true);
        v->SecondCategory = CatLocution;
    }
}

// An accusative of time behind the verb goes to the clause end, behind the objects and the phrases of
// place: "Wir besuchen nächstes Wochenende unsere Großeltern" we visit our grandparents next weekend,
// "spielten den ganzen Nachmittag im Garten" played in the garden all afternoon.
void TExpressionDe::MoveAccusativeOfTimeToClauseEnd() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        const int last = accusativeOfTime(*this, i);
        if (last < 0) continue;
        // Behind a verb form or an adverb: not the phrase opening the clause.
        if (isClauseMark(*this, i - 1) || !(isAnyVerbForm(*this, i - 1) || WordCategoryIs(i - 1, CatAdverb)))
            continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        while (c1 > last && WordInList(c1, u"<,><;><.><!><?>"_s))
            --c1;
        if (c1 <= last) continue;
        // Only across objects, phrases and adverbs: no verb of the clause stands behind it.
        bool plain = true;
        for (int k = last + 1; k <= c1 && plain; ++k)
            plain = !isAnyVerbForm(*this, k) && !WordHasFeature(k, FeatClauseStart) && !WordIs(k, u","_s);
        if (!plain) continue;
        words->MoveWordRange(i, last, c1 + 1);
        if (WordIs(c1 + 1, u","_s)) {
            words->GetBeforeAfter(c1 + 1).Before.remove(u' ');
            words->GetBeforeAfter(c1).After.remove(u' ');
        }
        i = last;
    }
}

// "den ganzen Nachmittag": "ganz" before a noun of time is "all" without an article (all afternoon).
bool TExpressionDe::IsWholeTimeSpan(int head) {
    return head > 0 && BaseFormInList(head, TimeNouns) &&
           WordInList(head - 1, u"<ganzen><ganze><ganzes>"_s, true) && IsInNounGroup(head - 1) &&
           GetGroupFirst(head) == head - 2 && WordInList(head - 2, u"<den><die><das>"_s, true);
}

} // namespace wf
