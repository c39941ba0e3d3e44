// English wording of everyday German clauses that word-by-word rendering gets wrong: the present perfect of
// experience ("Ich war noch nie in Paris" I have never been to Paris, "Er ist oft gegangen" he has often
// gone), a manner adverb behind the object ("spricht sehr gut Deutsch" speaks German very well), "sich
// freuen auf" (be looking forward to), "lange arbeiten" (work late), first names that are words as well
// ("Ich sehe Karin"), places people go to without an article ("zur Arbeit" to work, "in die Schule" to
// school) and the question "Gibt es ...?" (is there ...?).

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "morphology/english_verb_forms.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Nouns of places one goes to for what happens there: English names them without an article after "to",
// "at", "from" and "after" ("go to work", "at school", "after church", "go to bed").
const QString InstitutionNouns = u"<Arbeit><Schule><Kirche><Bett><Uni><Universität>"_s;

// Adverbs that ask for the English present perfect with a German perfect: the experience or state up to
// now ("ist oft gegangen" has often gone, "ist schon gegangen" has already gone).
const QString PerfectAdverbs =
    u"<oft><häufig><schon oft><noch nie><schon><bereits><jemals><je><bisher><bis jetzt><selten><schon einmal>"
    u"<schon mal>"_s;

// Adverbs that turn a German simple past of experience into the English present perfect ("war noch nie in
// Paris" has never been to Paris).
const QString ExperienceAdverbs = u"<noch nie><jemals><je><noch niemals>"_s;

// Words that tie a clause to a finished time: with them the simple past stays.
const QString PastTimeWords =
    u"<gestern><vorgestern><damals><neulich><vorhin><früher><letzte><letzten><letzter><letztes><vor>"
    u"<am><im><um><als><seit><seitdem>"_s;

// Verbs after which "gut", "schlecht" ... describe the subject, not the doing: "schmeckt gut" tastes good.
const QString LinkingVerbs =
    u"<sein><sein1><werden><werden1><werden2><bleiben><schmecken><riechen><klingen><aussehen><scheinen>"
    u"<wirken><fühlen><finden><gehen><halten>"_s;

// The German participle classes.
const TWordClassSet ParticipleClasses = WordClassSetOf({170, 176, 177, 178, 179, 197, 198});

QString mainTranslation(TExpressionDe& s, int i) {
    QString main;
    s.GetWords()->GetWord(i)->GetMainTranslation(true, main);
    return main.replace(u'|', u' ').trimmed();
}

bool isClauseEnd(TExpressionDe& s, int i) {
    return !s.IsValidIndex(i) || s.WordInList(i, u"<.><!><?><,><;><:><und><oder><aber>"_s) ||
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
    static const TWordClassSet infinitives = WordClassSetOf({98, 99, 100, 115});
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
    static const QString third = u"<hat><ist><war><hatte><wurde>"_s;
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
        if (s.BaseFormInCategory(head, u"city$"_s) || s.BaseFormInCategory(head, u"country$"_s) ||
            s.BaseFormInCategory(head, u"continent$"_s))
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
        !s.BaseFormInList(v.Finite, u"<sein><sein1>"_s) || s.GetWords()->GetWord(v.Finite)->WordClass > 119)
        return false;
    TExprWordDe* participle = s.GetWords()->GetWord(v.Participle);
    if (participle->Negation1 != NegatedByNicht) return false;
    renderPresentPerfect(s, v.Participle, haveFor(s, v.Finite, first, last) + u" not been"_s);
    participle->Negation1 = 0;
    renderBeenTo(s, first, last);
    return true;
}

// "Ich war schon einmal in Berlin": "schon einmal" with the simple past of "sein" is the experience up to
// now, I have been to Berlin before. "einmal" says "before" at the clause end.
bool renderBeenBefore(TExpressionDe& s, const ClauseVerbs& v, int first, int last) {
    if (!s.BaseFormInList(v.Finite, u"<sein><sein1>"_s)) return false;
    // The simple past "war", or the perfect "bin ... gewesen".
    const bool past = v.Participle < 0 && s.GetWords()->GetWord(v.Finite)->WordClass > 119;
    const bool perfect = v.Participle >= 0 && s.WordIs(v.Participle, u"gewesen"_s, true) &&
                         s.GetWords()->GetWord(v.Finite)->WordClass <= 119;
    if (!past && !perfect) return false;
    // "schon einmal", also with the participle already moved between them ("schon gewesen einmal").
    int schon = -1, once = -1;
    for (int k = first; k < last && schon < 0; ++k) {
        if (!s.WordIs(k, u"schon"_s, true) || s.IsWordInGroup(k)) continue;
        const int next = k + 1 == v.Participle ? k + 2 : k + 1;
        if (s.WordInList(next, u"<einmal><mal>"_s, true) && !s.IsWordInGroup(next)) {
            schon = k;
            once = next;
        }
    }
    if (schon < 0) return false;
    TExprWordsDe* words = s.GetWords();
    renderPresentPerfect(s, past ? v.Finite : v.Participle, haveFor(s, v.Finite, first, last) + u" been"_s);
    words->GetWord(schon)->ProducesOutput = 0;
    words->GetWord(once)->ReplaceTranslations(u"before"_s, true);
    renderBeenTo(s, first, last);
    int end = last;
    while (end > once && s.WordInList(end, u"<,><;><.><!><?>"_s))
        --end;
    if (end > once) words->MoveWord(once, end + 1, true, false);
    return true;
}

} // namespace

// Called once the clause stands in English order (step 71), after the other everyday mends.
void TExpressionDe::MendEverydayReadings() {
    if (TargetLanguage != LanguageEnglish) return;
    RenderPerfectOfExperience();
    RenderLookForwardTo();
    RenderMannerAdverbAfterObject();
    RenderInstitutionPlaces();
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        // "lange arbeiten": work late.
        bool work = false;
        for (int k = first; k <= last && !work; ++k)
            work = BaseFormInList(k, u"<arbeiten><aufbleiben>"_s) && WordCategoryIs(k, CatVerb);
        for (int k = first; k <= last && work; ++k)
            if (WordIs(k, u"lange"_s, true) && WordCategoryIs(k, CatAdverb) && !IsWordInGroup(k))
                words->GetWord(k)->ReplaceTranslations(u"late"_s, true);
    }
    // "Wir lernen viel": a lone "viel" behind its verb at the clause end is "a lot" ("zu viel", "viel
    // besser" and "viel Zeit" keep "much").
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"viel"_s, true) || IsWordInGroup(i) || !isClauseEnd(*this, i + 1) ||
            !(WordClassInSet(i - 1, german::VerbFormClasses()) || WordClassInSet(i - 1, ParticipleClasses) ||
              WordClassInSet(i - 1, WordClassSetOf({98, 99, 100, 115}))))
            continue;
        words->GetWord(i)->ReplaceTranslations(u"a lot"_s, true);
        words->GetWord(i)->SecondCategory = CatLocution;
    }
    // A first name alone in its group is the name, also where it is a word as well ("Ich sehe Karin",
    // "Kai", "Horst"): a singular noun without an article is no count noun's ordinary use.
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!IsInNounGroup(i) || GetGroupFirst(i) != i || GetGroupLast(i) != i || w->Text.isEmpty() ||
            !w->Text.front().isUpper() || !(WordCategoryIs(i, CatNoun) || w->Guessed) ||
            !(WordInCategory(i, u"malename$"_s) || WordInCategory(i, u"femalename$"_s)) ||
            BaseFormInCategory(i, u"month$"_s) || WordCategoryIs(i - 1, CatDeterminer))
            continue;
        w->Translate = 0;
        w->AddFeature(FeatKeptUntranslated);
        w->AddFeature(FeatProperName);
    }
    // "Gibt es ein Problem?": is there a problem?
    if (SentenceEndContains(u"?"_s) && words->GetCount() > 0) {
        const QString text = LowerText(words->GetWord(0)->Text, LanguageGerman);
        if (text == u"gibt es"_s || text == u"gab es"_s || WordHasFeature(0, german::FeatEsGibt))
            words->GetWord(0)->AddFeature(FeatNeedsInversion);
    }
}

// The German perfect with an adverb of experience or state up to now is the English present perfect ("Er
// ist oft gegangen" he has often gone), as is the simple past with "noch nie" ("Ich war noch nie in Paris"
// I have never been to Paris). The verb that writes the clause's verb takes "have" with the adverb and the
// participle; the adverb falls silent. Questions and clauses tied to a finished time keep their past.
void TExpressionDe::RenderPerfectOfExperience() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int first = clause.First, last = clause.Last;
        const ClauseVerbs v = clauseVerbs(*this, first, last);
        if (v.Finite < 0 || v.Others > 0 || WordHasFeature(v.Finite, FeatGermanModal)) continue;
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
        if (adverbs.isEmpty()) continue;
        QStringList adverbTexts;
        for (int k : adverbs)
            if (adverbs.size() == 1 || !WordIs(k, u"schon"_s, true))
                adverbTexts.append(mainTranslation(*this, k));
        int written = -1;
        QString participle;
        if (v.Participle >= 0) {
            // The perfect: a present of "haben" or "sein" with the participle.
            if (!BaseFormInList(v.Finite, u"<haben><sein><sein1>"_s) ||
                words->GetWord(v.Finite)->WordClass > 119)
                continue;
            written = v.Participle;
            QString main = mainTranslation(*this, v.Participle);
            if (main.isEmpty() || main.contains(u' ')) continue;
            participle = BuildEnglishVerbForms(main, false, 0)[EnParticiple].trimmed();
        } else {
            // The simple past of "sein" or "haben" alone.
            if (!BaseFormInList(v.Finite, u"<haben><sein><sein1>"_s) ||
                words->GetWord(v.Finite)->WordClass <= 119)
                continue;
            written = v.Finite;
            participle = BaseFormIs(v.Finite, u"haben"_s) ? u"had"_s : u"been"_s;
        }
        if (participle.isEmpty()) continue;
        TExprWordDe* w = words->GetWord(written);
        const QString adverbText = adverbTexts.join(u' ').simplified();
        if (adverbText.isEmpty()) continue;
        w->ReplaceTranslations(haveFor(*this, v.Finite, first, last) + u' ' + adverbText + u' ' + participle,
                               true);
        w->SecondCategory = CatLocution;
        for (int k : adverbs)
            words->GetWord(k)->ProducesOutput = 0;
        if (participle == u"been"_s) renderBeenTo(*this, first, last);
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
        if (auf < 0) continue;
        words->GetWord(i)->ReplaceTranslations(u"be looking forward"_s, true);
        words->GetWord(auf)->FixedRendering = u"to"_s;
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

// "zur Arbeit" to work, "in die Schule" to school, "bei der Arbeit" at work, "nach der Schule" after
// school, "ins Bett" to bed: the place goes without its article; the preposition says where to or from.
void TExpressionDe::RenderInstitutionPlaces() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatPreposition) || !IsNounGroupFirst(i + 1) || GetGroupLast(i + 1) != i + 2 ||
            !BaseFormInList(i + 2, InstitutionNouns) ||
            !WordInList(i + 1, u"<der><die><das><dem><den>"_s, true))
            continue;
        const QString p =
            TExpressionDe::WithoutSenseNumber(LowerText(words->GetWord(i)->Text, LanguageGerman));
        const bool accusative = NounGroupCaseMatches(i + 1, u"48"_s, true, false);
        const bool bed = BaseFormIs(i + 2, u"Bett"_s);
        QString english;
        if (p == u"zu"_s || (p == u"in"_s && accusative))
            english = u"to"_s;
        else if (p == u"in"_s)
            english = bed ? u"in"_s : u"at"_s;
        else if (p == u"bei"_s)
            english = u"at"_s;
        else if (p == u"von"_s || p == u"aus"_s)
            english = u"from"_s;
        else if (p == u"nach"_s)
            english = u"after"_s;
        if (english.isEmpty()) continue;
        words->GetWord(i)->FixedRendering = english;
    }
}

// The head of such a place after the preposition this pass rendered: its group takes no English article.
bool TExpressionDe::ReadsWithoutEnglishArticle(int head) {
    if (TargetLanguage != LanguageEnglish || head < 2 || !BaseFormInList(head, InstitutionNouns) ||
        !IsInNounGroup(head) || GetGroupFirst(head) != head - 1 || !WordCategoryIs(head - 2, CatPreposition))
        return false;
    return IsWordInTagList(GetWords()->GetWord(head - 2)->FixedRendering, u"<to><at><from><after><in>"_s,
                           false, false);
}

} // namespace wf
