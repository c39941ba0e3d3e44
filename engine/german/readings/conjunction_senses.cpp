// der/die/das standing alone (relative or demonstrative pronoun), the number of noun groups, the senses
// of da, damit ... indessen, als and wie, the clause boundaries between two finite verbs, and articles
// after a comma that open a verb-final clause and so are relative pronouns.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/language_table.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

constexpr int GenderOfDessen = 13;

// These are the entries that the relative reading of these pronouns is given in ChooseDerReadings,
// so finding one of them earlier tells a later "und deren" or "oder dessen" that it continues a
// relative.
const QString RelativeDerTags = u"<der4><deren4><dessen4><denen4><derer4>"_s;
const TTagList ArticleForms{u"<der><die><das><des><dem><den>"};
// Each of these words is looked up again with 1, 2 or 3 appended to its text, so a word added here
// needs lexicon entries under those numbered forms.
const TTagList ConjunctionWords{u"<da><damit><seitdem><denn><solange><soweit><soviel><trotzdem><indes><indessen>"};
const QString EsGibtTags = u"<es gibt><es gab><gibt es><gab es>"_s;

} // namespace

// Walks the sentence once from left to right, and the order matters: a pronoun after "und" or
// "oder" is relative only if an earlier one already carries a relative reading. The words der,
// die, das, dem and den become der2 (demonstrative), der4 (relative with a verb form later in its
// clause) or der3 (the same position without such a verb). The words deren, derer, denen and
// dessen get their own text with 4 or 1 appended.
void TExpressionDe::ChooseDerReadings() {
    TExprWordsDe* words = GetWords();
    const TCategorySet prepositions = CategorySetOf({CatPreposition});
    // The trace names the rule that chose the reading of each pronoun (the first that fits).
    const auto taken = [&](int i, QStringView rule, const QString& reading) {
        if (TracingRules()) TraceRule(u"ChooseDerReadings", *this, i, rule.toString() + u" -> "_s + reading);
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        // Steps back over prepositions, so that in ", mit dem" the k for "dem" is the comma two
        // words before it. The pronoun then counts as standing after the comma.
        const int k = SkipCategories(i - 1, prepositions, true);
        // Only an article that is a noun group by itself stands alone; in "der Mann" the group has
        // two words and the article is left as it is.
        if (WordInList(i, ArticleForms) && IsOneWordNounGroup(i) &&
            !GroupHasFlag(i, GFlagChainContinuesLater) && !WordHasFeature(i, FeatGermanArticleSplitOff)) {
            TExprWordDe* word = words->GetWord(i);
            if (WordIs(i, u"des"_s)) {
                word->ProducesOutput = 0;
                taken(i, u"'des' standing alone", u"nothing written"_s);
            } else {
                QStringView rule = u"not after a comma: the demonstrative";
                bool candidate = false;
                if (WordIs(k, u","_s)) {
                    candidate = true;
                    rule = u"after a comma: the relative";
                } else if (IsAndOrComma(i - 1) &&
                           IsValidIndex(FindBaseFormInList(i - 1, u"<der4>"_s, true))) {
                    // A comma directly before the word was already caught through k, so this
                    // branch is reached only after "und" or "oder". It needs an earlier der4; a
                    // der3 does not count.
                    candidate = true;
                    rule = u"after 'und' or 'oder' joining a relative: the relative";
                }
                // In "Ja, das ..." the comma is word 1 and the pronoun word 2, which would
                // otherwise pass as a relative after a comma.
                if (i == 2 && WordIs(1, u","_s) && WordInList(0, u"<ja><nein><jedoch><aber>"_tags)) {
                    candidate = false;
                    rule = u"after 'ja', 'nein', 'jedoch' or 'aber' and a comma: the demonstrative";
                }
                // Right before a finite verb with more of its clause behind it, the word opens a main clause
                // of its own ("..., das hat nichts mit dir zu tun", "..., das hast du dir verdient"): a
                // relative clause puts its finite verb last.
                if (candidate && WordIs(k, u","_s) && k == i - 1 &&
                    WordClassInSet(i + 1, FiniteVerbClasses()) && IsValidIndex(i + 2) &&
                    !WordInList(i + 2, u"<,><;><.><!><?><und><oder>"_tags)) {
                    // In ", das hat nichts" the word after "hat" is no closing mark, so "das"
                    // becomes der2. In ", das hat." the full stop follows and the relative stays.
                    // With a preposition before the pronoun k is not i - 1, and this exception
                    // does not apply.
                    candidate = false;
                    rule =
                        u"before a finite verb with its clause behind it: the demonstrative of a main clause";
                }
                // CorrectRelativeArticles passes over words that already produce output, so a
                // pronoun settled here is not reread there.
                word->ProducesOutput = 1;
                const QString reading = !candidate                                   ? u"der2"_s
                                        : FindNextClassInClause(i, VerbForms()) >= 0 ? u"der4"_s
                                                                                     : u"der3"_s;
                ReplaceReadingByEntry(i, reading);
                taken(i, rule, reading);
            }
        } else if (WordInList(i, u"<deren><derer><denen><dessen>"_tags)) {
            const bool afterComma = WordIs(k, u","_s);
            const bool relative =
                afterComma ||
                (IsAndOrComma(i - 1) && IsValidIndex(FindBaseFormInList(i - 1, RelativeDerTags, true)));
            const QString text = words->GetWord(i)->Text;
            // "dessen" after a comma becomes "dessen4", otherwise "dessen1". The exceptions for
            // "ja" and for a finite verb right behind do not apply to these four words.
            const QString reading = text + (relative ? u'4' : u'1');
            ReplaceReadingByEntry(i, reading);
            taken(i,
                  afterComma ? u"after a comma: the relative"
                  : relative ? u"after 'und' or 'oder' joining a relative: the relative"
                             : u"not after a comma: the demonstrative",
                  reading);
            if (IsOneWordNounGroup(i)) {
                if (WordInList(i, u"<dessen><deren>"_tags) && WordClassInSet(i + 1, NounClasses()) &&
                    IsInNounGroup(i + 1)) {
                    // "dessen Haus" arrives as two groups and leaves as one: the pronoun's own
                    // group is deleted first, then the noun's group is stretched back to begin at
                    // the pronoun. This is done for the demonstrative as well as the relative.
                    TBaseExprGroup* nounGroup = words->GetWord(i + 1)->GetGroup();
                    words->DeleteGroupOfWord(i);
                    nounGroup->SetFirst(i);
                } else if (relative) {
                    // A relative that stays its own group gets its case from its form.
                    // SetNounGroupNumbers reads these digits: "2" gives a singular, "7" a plural,
                    // and "26" holds one digit of each kind, so it leaves the number open.
                    TBaseExprGroup* g = words->GetWord(i)->GetGroup();
                    if (text == u"dessen"_s) {
                        g->Gender = GenderOfDessen;
                        g->CaseText = u"2"_s;
                    } else if (text == u"derer"_s || text == u"deren"_s) {
                        g->Gender = GenderFeminine;
                        g->CaseText = u"26"_s;
                    } else {
                        g->CaseText = u"7"_s;
                    }
                }
            }
        }
        // "den vielen": the article joins the group of "vielen", a dative plural.
        if (WordIs(i, u"den"_s) && BaseFormInList(i, u"<der2><der3><der5>"_tags) && WordIs(i + 1, u"vielen"_s)) {
            // The one-word group of "den" has to go before the group of "vielen" can take the word
            // in. If "den" belongs to a longer group, it is still in a group at the next test and
            // nothing is joined.
            if (IsOneWordGroup(i)) words->DeleteGroupOfWord(i);
            if (!IsWordInGroup(i) && IsWordInGroup(i + 1)) {
                TBaseExprGroup* g = words->GetWord(i + 1)->GetGroup();
                g->SetFirst(i);
                g->CaseText = u"7"_s;
            }
        }
    }
}

// Derives the number of a noun group from its case digits, 1 to 4 being singular and 5 to 8
// plural. "14" gives singular and "58" plural, while "26" or an empty text leaves the number at 0,
// undecided.
void TExpressionDe::SetNounGroupNumbers() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        TBaseExprGroup* g = words->GetWord(i)->GetGroup();
        // A number that is already set is kept, even if the case digits would say something else.
        if (g->Number != 0) continue;
        const bool singular = SharesDigit(g->CaseText, u"1234"_s);
        const bool plural = SharesDigit(g->CaseText, u"5678"_s);
        if (singular && !plural)
            g->Number = NumberSingular;
        else if (plural && !singular)
            g->Number = NumberPlural;
    }
}

// Whether the clause that ends before the comma at c has a verb that asks or tells how ("wissen",
// "fragen", "zeigen", "erklären" ...) as its verb: the "wie" after the comma opens an indirect question.
bool TExpressionDe::AsksHowBefore(int c) {
    static const TTagList askingVerbs{
        u"<wissen><fragen><zeigen><erklären><sagen><erzählen><beschreiben><sehen>"
        u"<verstehen><lernen><überlegen><vorstellen><herausfinden><beobachten>"
        u"<erinnern><begreifen><untersuchen><prüfen><entscheiden><staunen><merken>"
        u"<hören><zeigen><wundern><nachdenken><klären><ahnen><vergessen>"};
    // Walks back from the comma to the previous comma or the start of the clause. The word that
    // carries the clause mark is itself tested before the walk stops. In "Ich weiß nicht, wie" the
    // comma is word 3, "nicht" is passed and "weiß" at word 1 matches.
    for (int k = c - 1; k >= 0 && !WordIs(k, u","_s); --k) {
        if (WordCategoryIs(k, CatVerb) && BaseFormInList(k, askingVerbs)) return true;
        if (WordHasFeature(k, FeatClauseStart)) break;
    }
    return false;
}

// Gives each conjunction a numbered text that stands for one sense. The branches are tried in
// order and the first that fits decides, so the narrow patterns stand before the general ones and
// moving a branch changes the result.
void TExpressionDe::ChooseConjunctionSenses() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet comparatives = DeClassSetOf({ClassDeComparativeOrErForm, ClassDeComparative});
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const QString text = word->Text;
        if (WordInList(i, ConjunctionWords)) {
            const bool afterStart = IsValidIndex(i - 1) && words->GetWord(i - 1)->SentenceStart &&
                                    WordInList(i - 1, u"<und><oder><aber>"_tags);
            // Form 1 is the conjunction: ", da er" and "Da er" get da1, as no verb follows
            // directly. After a comma, a verb right behind is accepted if it closes the clause.
            // "Da kommt er" falls through to da2, and "da" after "und" within the sentence to da3
            // if the first test has not taken it.
            if ((WordIs(i - 1, u","_s) && (!IsVerbForm(i + 1, false) || IsClauseEnd(i + 1))) ||
                ((word->SentenceStart || afterStart) && !IsVerbForm(i + 1, false)))
                LookUpWordAs(i, text + u'1', QString(), ClassDeConjunction);
            else if (WordInList(i - 1, u"<und><oder>"_tags))
                LookUpWordAs(i, text + u'3', QString(), ClassNotSet);
            else
                LookUpWordAs(i, text + u'2', QString(), ClassNotSet);
            // Only these three readings mark a clause start here; the other conjunctions of the
            // list get their sense without the mark.
            if (BaseFormInList(i, u"<da1><damit1><soviel1>"_tags)) MarkClauseStart(i, KindRelativeOpener, false);
        } else if (WordIs(i, u"als"_s)) {
            int first = -1, last = -1;
            GetClauseBounds(i, first, last);
            const bool verbFollows = FindNextClassInClause(i, VerbForms()) >= 0;
            // "mehr Strom als Kohlekraftwerke", "weniger Geld als": the noun of the comparison before "als"
            // compares too (than).
            const bool comparedNoun =
                WordCategoryIs(i - 1, CatNoun) &&
                (WordInList(i - 2, u"<mehr><weniger>"_tags, true) ||
                 (WordInList(i - 3, u"<mehr><weniger>"_tags, true) && WordCategoryIs(i - 2, CatAdjective)));
            // The comparison is tested before the position in the sentence, so an "als" behind a
            // comparative is "than" whatever the later branches would make of it.
            if (WordClassInSet(i - 1, comparatives) || WordIs(i - 1, u"mehr"_s) || comparedNoun ||
                (WordClassInSet(i - 2, comparatives) &&
                 (IsAdjectival(i - 1) || WordClassInSet(i - 1, german::PassiveParticiples())))) {
                SetWordText(i, u"als2"_s);
            } else if (word->SentenceStart || IsAndOrComma(i - 1)) {
                // als3 is provisional: it stays if the clause has no verb form, or if its first
                // verb form neither ends the clause nor stands before a comma and another verb.
                SetWordText(i, u"als3"_s);
                const int e = FindNextClassInClause(i, VerbForms());
                if (e < 0) continue;
                // In "Als er kam, ging er" the verb "kam" is word 2, followed by the comma and the
                // verb "ging", so the test holds. The past tense then gives als3b; "Als er kommt,
                // geht er" gives als3a.
                if (IsClauseEnd(e) || (WordIs(e + 1, u","_s) && IsVerbForm(e + 2, false))) {
                    const int tense = words->GetWord(e)->GetGroup()->VerbForm;
                    SetWordText(i, tense == TensePast || tense == TensePluperfect ? u"als3b"_s : u"als3a"_s);
                    words->GetWord(i)->AddFeature(FeatClauseStart);
                    // CorrectRelativeArticles leaves the clause that follows one opened with this
                    // mark alone.
                    words->GetWord(i)->AddFeature(FeatRelativeClauseStart);
                }
            } else if (WordCategoryInSet(i - 1, CategorySetOf({CatNoun, CatPronoun})) &&
                       IsInNounGroup(i + 1) && !verbFollows && FindWordInRange(first, last, EsGibtTags) < 0) {
                // Without a verb form behind it and without "es gibt" in the clause, "als" between
                // a noun or pronoun and a noun group links the two, as in "sein Ruf als Lehrer".
                SetWordText(i, u"als1"_s);
                words->GetWord(i + 1)->GetGroup()->IncludeFlag(GFlagChainCase1);
            } else if (IsInNounGroup(i - 1) && IsInNounGroup(i + 1) &&
                       IsInVerbGroup(GetGroupLast(i + 1) + 1)) {
                // In "Anna als Ärztin weiß" the verb follows the second group directly. The
                // reading is taken only if the first group, together with a preposition before it,
                // opens the clause.
                int start = GetGroupFirst(i - 1);
                if (WordCategoryIs(start - 1, CatPreposition)) --start;
                if (start == first) SetWordText(i, u"als1"_s);
            } else if (IsInNounGroup(i + 1) && !WordIs(i - 1, u","_s) &&
                       BaseFormIs(FindClauseVerbComplement(i, FiniteVerbClasses(), -1, false), u"gelten"_s)) {
                TBaseExprGroup* g = words->GetWord(i + 1)->GetGroup();
                // The Polish wording needs all three changes together: the verb's translation, the
                // fixed word for "als" and the accusative of the group behind it.
                if (TargetLanguage == LanguagePolish) {
                    const int verb = FindClauseVerbComplement(i, FiniteVerbClasses(), -1, false);
                    words->GetWord(verb)->ReplaceTranslations(u"uchodzić *8 $als:za4"_s, true);
                    words->GetWord(i)->FixedRendering = u"za"_s;
                    g->TargetCase = CaseAccusative;
                }
                // This holds for every target language: the group after "als" with "gelten" gets
                // no role of its own in the clause.
                g->SetKind(KindNoClauseRole);
            } else if (WordCategoryIs(i - 1, CatNoun) &&
                       (BaseFormInList(i - 2, u"<größer><besser><mehr>"_tags) ||
                        (IsValidIndex(i - 2) && words->GetWord(i - 2)->DerivedValue == DegreeComparative))) {
                SetWordText(i, u"als2"_s);
                // A group inside a prepositional phrase, as in "als in Berlin", does not get the
                // case flag.
                if (IsInNounGroup(i + 1) && !IsInPrepositionalGroup(i + 1))
                    words->GetWord(i + 1)->GetGroup()->IncludeFlag(GFlagChainCase1);
            }
        } else if (WordIs(i, u"wie"_s) && WordInList(i - 2, u"<so><genauso><ebenso>"_tags) &&
                   (WordCategoryInSet(i - 1, CategorySetOf({CatAdjective, CatAdverb})) ||
                    WordInList(i - 1, u"<viel><viele><wenig><wenige>"_tags))) {
            // An equal comparison, "so groß wie", "genauso oft wie": as big as, just as often as.
            SetWordText(i - 2, words->GetWord(i - 2)->Text + u"2"_s);
            // Both halves of the comparison change together: in "so groß wie" the first word
            // becomes "so2" and this one "wie6".
            SetWordText(i, u"wie6"_s);
        } else if (WordIs(i, u"wie"_s) && WordIs(i - 1, u","_s) && AsksHowBefore(i - 1)) {
            // "Ich weiß nicht, wie das geht", "Er fragte, wie spät es ist": after a verb of knowing, asking
            // or telling "wie" opens an indirect question, how.
            SetWordText(i, u"wie5"_s);
        } else if (WordIs(i, u"wie"_s) && WordInList(i - 1, u"<genau><genauso><ganz><ebenso>"_tags, true) &&
                   IsInNounGroup(i + 1)) {
            // "genau wie ihre Mutter": just like.
            SetWordText(i, u"wie4"_s);
            // "ganz" keeps its own translation; "genau", "genauso" and "ebenso" become "just".
            if (!WordIs(i - 1, u"ganz"_s, true))
                words->GetWord(i - 1)->ReplaceTranslations(u"just *5"_s, true);
        } else if (WordIs(i, u"wie"_s)) {
            const bool question = SentenceEndContains(u"?"_s);
            bool verbGroupBefore = false;
            for (int k = 0; k < i - 1 && !verbGroupBefore; ++k)
                verbGroupBefore = IsInVerbGroup(k);
            // The verb group may stand anywhere before the comma, not only in the clause next to
            // it. Verbs of asking or telling in that clause have already led to wie5 further up.
            if (WordIs(i - 1, u","_s) && !question && verbGroupBefore && !IsInVerbGroup(i + 1)) {
                SetWordText(i, u"wie2"_s);
            } else if (!word->SentenceStart || question || IsInVerbGroup(SkipAdverbs(i + 1, false))) {
                if (word->SentenceStart || IsAndOrComma(i - 1)) {
                    // At the sentence start this is reached only in a question or with a verb
                    // group next, adverbs skipped. The word leaves its group before it gets the
                    // new sense.
                    RemoveFromGroup(i);
                    SetWordText(i, u"wie3"_s);
                } else if (WordIs(i + 1, u"Sitz"_s)) {
                    SetWordText(i, u"wie4"_s);
                }
            } else {
                // Left for a "wie" that opens a statement with no verb group next, as in "Wie er
                // das macht, ...".
                SetWordText(i, u"wie5"_s);
            }
        }
    }
}

// Two finite verbs cannot share a clause, so wherever two follow each other with no clause start
// between them, one word is marked as the start of the second clause. A comma, "und" or "oder"
// between them is preferred; without one the start is worked out from the words before the second
// verb.
void TExpressionDe::MarkClauseBoundaries() {
    TExprWordsDe* words = GetWords();
    const int count = words->GetCount();
    for (int i = 0; i < count; ++i) {
        if (!WordClassInSet(i, FiniteForms())) continue;
        int j = -1;
        for (int k = i + 1; k < count; ++k) {
            // The verb is tested before the clause mark, so a second verb that itself opens a
            // clause is still found and then skipped below as already settled.
            if (WordClassInSet(k, FiniteForms())) {
                j = k;
                break;
            }
            if (WordHasFeature(k, FeatClauseStart)) break;
        }
        if (j < 0 || WordHasFeature(j, FeatClauseStart)) continue;
        const int s = FindWordInList(j, AndOrComma(), true);
        // The search runs back from the second verb, so a separator at or before the first verb
        // does not count. In "Er kommt und sie geht" the verbs are words 1 and 4, and "und" at
        // word 2 gets the mark.
        if (IsValidIndex(s) && s > i) {
            words->GetWord(s)->AddFeature(FeatClauseStart);
            // The loop adds one, so the second verb becomes the first of the next pair and a chain
            // of three verbs gets two boundaries.
            i = j - 1;
            continue;
        }
        int v = j;
        // In "gekauft hat" the participle belongs to the same verb as the auxiliary, so the
        // boundary must not fall between them.
        if (WordHasAnyFeature(v, FeatureSetOf({FeatPerfOper, FeatPerfModal, FeatGermanModal})) &&
            WordHasAnyFeature(v - 1, FeatureSetOf({FeatPerfTense, FeatGermanModalInfinitive})))
            --v;
        int start = v;
        // A noun group right before the verb goes with the second clause, along with its
        // preposition and a joining word: before "mit dem Hund" the mark falls on "mit".
        if (IsInNounGroup(v - 1)) {
            start = GetGroupFirst(v - 1);
            if (WordCategoryIs(start - 1, CatPreposition)) --start;
            if (WordInList(start - 1, u"<und><oder><,><als>"_tags)) --start;
        }
        words->GetWord(start)->AddFeature(FeatClauseStart);
        i = j - 1;
    }
}

// Handles the articles that ChooseDerReadings leaves out because they were grouped with the words
// behind them. Such an article is cut off as a group of its own and read as der4.
void TExpressionDe::CorrectRelativeArticles() {
    TExprWordsDe* words = GetWords();
    // Starts at the second clause, since the clause must begin with a comma and have another
    // before it.
    int f = GetClauseLast(0) + 1;
    while (IsValidIndex(f)) {
        const int l = GetClauseLast(f);
        const int previousFirst = GetClauseFirst(f - 1);
        // The first verb form has to be the last word of the clause, which makes it the only one
        // and the clause verb-final.
        const int firstVerb = WordClassInSet(f, VerbForms()) ? f : FindNextClassInClause(f, VerbForms());
        if (!WordHasAnyFeature(previousFirst,
                               FeatureSetOf({FeatRelativeClauseStart, FeatClauseCoordination2})) &&
            WordIs(f, u","_s) && firstVerb == l) {
            // After a preposition the article is one word further on, as in ", mit dem".
            const int c = WordCategoryIs(f + 1, CatPreposition) ? f + 2 : f + 1;
            TExprWordDe* word = words->GetWord(c);
            if (IsWordInGroup(c) && WordInList(c, u"<der><die><das><dem><den>"_tags) &&
                !GroupHasFlag(c, GFlagChainContinuesLater) && !WordHasFeature(c, FeatGermanArticleSplitOff) &&
                !word->ProducesOutput && !IsGroupLast(c) && !IsVerbWord(l)) {
                word->ProducesOutput = 1;
                ReplaceReadingByEntry(c, u"der4"_s);
                word->AddDebugMarker(u"[DER_KOREKTA]"_s);
                // The old group is first cut back to the article, which frees the words behind it;
                // only then can they form a noun group of their own. "die Bücher" becomes "die"
                // and "Bücher".
                word->GetGroup()->SetLast(c);
                FormNounGroup(c + 1);
            }
        }
        f = l + 1;
    }
}

} // namespace wf
