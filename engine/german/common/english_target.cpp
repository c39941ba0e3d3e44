/*
 * Answers questions about a German clause that is to become English, and adjusts its word order
 * and punctuation. The tests read word classes, groups and base forms by index and return a flag,
 * an index or a small struct, with -1 where nothing is found. MoveToClauseEnd and SilenceCommaAt
 * change the shared word list itself, so an index taken before a move may name another word
 * afterwards. A start word and the result of AccusativeOfTimeLast form the inclusive span that
 * MoveToClauseEnd expects. RenderingNegatesItself works on plain strings alone.
 */
#include "engine/german/common/english_target.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace german {

const TTagList& MidClauseAdverbs() {
    return u"<oft><häufig><immer><nie><niemals><noch nie><manchmal><meistens><gewöhnlich><normalerweise><selten>"
           u"<kaum><schon><bereits><auch><wirklich><bitte><fast><sogar><eben><gerade><fast nie><immer noch>"_tags;
}

const TTagList& AuxiliaryVerbBases() {
    return u"<sein><sein1><haben><werden><werden1><werden2><können><müssen><sollen><wollen><dürfen><mögen>"_tags;
}

const TTagList& TimeNouns() {
    return u"<Sommer><Winter><Frühling><Herbst><Morgen><Vormittag><Mittag><Nachmittag>"
        u"<Abend><Nacht><Wochenende><Tag><Woche><Monat><Jahr><Jahrhundert><Zeit>"
        u"<Stunde><Minute><Semester><Saison>"_tags;
}

const TTagList& TimeDeterminers() {
    return u"<jeden><jede><jedes><diesen><diese><dieses><nächsten><nächste><nächstes><letzten><letzte><letztes>"
        u"<vorigen><vorige><voriges><kommenden><kommende><kommendes>"_tags;
}

bool IsClauseSeparator(TExpressionDe& s, int i) {
    return s.WordInList(i, u"<,><;><:><und><oder><aber>"_tags) || s.WordHasFeature(i, FeatClauseStart);
}

bool IsAnyVerbForm(TExpressionDe& s, int i) {
    // VerbFormClasses and the other verb forms, in one set.
    static const TWordClassSet verbForms =
        german::VerbFormClasses() | german::InfinitivesOrUndeclinedParticiples();
    return s.WordClassInSet(i, verbForms);
}

TVerbsOfClause VerbsOfClause(TExpressionDe& s, int first, int last) {
    TVerbsOfClause verbs;
    // A word counts once even if it fits more than one of the three tests. With first greater than
    // last the loop does not run, which leaves Count 0 and Last -1.
    for (int k = first; k <= last; ++k)
        if (s.WordClassInSet(k, VerbFormClasses()) || s.WordClassInSet(k, InfinitiveClasses()) ||
            s.WordClassIs(k, ClassDePastParticiple)) {
            ++verbs.Count;
            verbs.Last = k;
        }
    return verbs;
}

int AccusativeOfTimeLast(TExpressionDe& s, int i) {
    // (A separable particle joined to its verb, "zieht ... aus", is no preposition of the phrase.)
    if (!s.IsNounGroupFirst(i) || s.IsInPrepositionalGroup(i) ||
        (s.WordCategoryIs(i - 1, CatPreposition) && !s.WordClassIs(i - 1, ClassNoOutput)))
        return -1;
    const int last = s.GetGroupLast(i);
    // A group of one word ends where it begins and is turned away. For "jeden Tag" at words 3 and
    // 4, i is 3, last is 4 and 4 is returned.
    if (last <= i || !s.BaseFormInList(last, german::TimeNouns())) return -1;
    if (s.WordInList(i, german::TimeDeterminers(), true)) return last;
    // A plain article is weak evidence, since "den Tag" can be an ordinary object, so
    // IsWholeTimeSpan has to confirm the noun.
    if (s.WordInList(i, u"<den><die><das>"_tags, true) && s.IsWholeTimeSpan(last)) return last;
    return -1;
}

void MoveToClauseEnd(TExpressionDe& s, int first, int last) {
    int c0 = -1, c1 = -1;
    s.GetClauseBounds(first, c0, c1);
    while (c1 > last && s.WordInList(c1, u"<,><;>"_tags))
        --c1;
    if (c1 <= last) return;
    // One word of another kind ends the function before the list is touched, so it moves the whole
    // span or changes nothing.
    for (int k = last + 1; k <= c1; ++k)
        if (!s.WordCategoryIs(k, CatAdverb) && !s.IsInPrepositionalGroup(k) &&
            !s.WordCategoryIs(k, CatPreposition))
            return;
    TExprWordsDe* words = s.GetWords();
    // The target is the place before word c1 + 1. With first 2, last 4 and c1 6, words 5 and 6
    // slide to 2 and 3 and the moved span fills 4 to 6, so c1 is now its last word.
    words->MoveWordRange(first, last, c1 + 1);
    // A comma after the moved words follows them without a blank.
    if (s.WordIs(c1 + 1, u","_s)) {
        words->GetBeforeAfter(c1 + 1).Before.remove(u' ');
        words->GetBeforeAfter(c1).After.remove(u' ');
    }
}

void SilenceCommaAt(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    words->GetWord(i)->ProducesOutput = 0;
    words->GetBeforeAfter(i).Before.remove(u' ');
    words->GetBeforeAfter(i).After.remove(u' ');
    // Back over the silent words before it ("weiß nicht," written "do not know") to the last written one.
    int k = i - 1;
    // The loop ends at word 0 at the latest, written or not. For a comma at word 0, k is -1 and
    // the last step is skipped.
    for (; k > 0 && !words->GetWord(k)->ProducesOutput; --k) {
        words->GetBeforeAfter(k).Before.remove(u' ');
        words->GetBeforeAfter(k).After.remove(u' ');
    }
    if (k >= 0) words->GetBeforeAfter(k).After.remove(u' ');
}

bool RenderingNegatesItself(const QString& german, const QString& english) {
    // Only the first rendering counts, up to a "*" or "|".
    const QString en = english.section(u'*', 0, 0).section(u'|', 0, 0).trimmed().toLower();
    // Words that merely begin with these letters are kept out, such as "unified", and so is
    // anything shorter than seven letters, such as "undone".
    if (en.size() < 7 || !en.startsWith(u"un"_s) || en.contains(u' ') || en.startsWith(u"under"_s) ||
        en.startsWith(u"uni"_s))
        return false;
    // The negation of a participle or of a quality: "un" + "forbidden", "settled", "matched", "readable".
    const bool negatedForm = en.endsWith(u"ed"_s) || en.endsWith(u"en"_s) || en.endsWith(u"able"_s) ||
                             en.endsWith(u"ible"_s) || en.endsWith(u"ful"_s);
    if (!negatedForm) return false;
    // A German word that negates too ("ungestört", "nicht gewählt", "narbenlos", "missachtet") says the same.
    const QString de = german.trimmed().toLower();
    return !(de.startsWith(u"un"_s) || de.startsWith(u"nicht"_s) || de.startsWith(u"miss"_s) ||
             de.startsWith(u"in"_s) || de.startsWith(u"ohne"_s) || de.endsWith(u"los"_s) ||
             de.endsWith(u"frei"_s));
}

int FixedAdverbPairAt(TExpressionDe& s, int i, QString* english) {
    struct Pair {
        const char16_t* first;
        const char16_t* second;
        const char16_t* english;
    };
    static const Pair pairs[] = {{u"hin", u"her", u"back and forth"}, {u"vor", u"zurück", u"back and forth"},
                                 {u"auf", u"ab", u"up and down"},     {u"ab", u"zu", u"now and then"},
                                 {u"ab", u"an", u"now and then"},     {u"hin", u"zurück", u"there and back"}};
    // The pair takes words i to i + 2, so the far end is checked first. Where -1 is returned,
    // english keeps its old value.
    if (!s.IsValidIndex(i + 2) || !s.WordIs(i + 1, u"und"_s)) return -1;
    for (const Pair& pair : pairs) {
        if (!s.WordIs(i, QString::fromUtf16(pair.first), true) ||
            !s.WordIs(i + 2, QString::fromUtf16(pair.second), true))
            continue;
        // An article after the second word makes it a preposition ("auf und ab dem ..." is no pair).
        if (s.WordInList(i + 3, GermanArticleForms(), true)) return -1;
        if (english) *english = QString::fromUtf16(pair.english);
        return i + 2;
    }
    return -1;
}

} // namespace german
} // namespace wf
