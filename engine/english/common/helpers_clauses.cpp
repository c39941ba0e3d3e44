// The English sentence's skipping operations (adverbials, prepositional phrases, noun groups, an
// inverted subject), its question and clause-start tests, the Polish conjunction forms by person and
// the word re-texting the passes use.

#include "engine/english/common/helpers.h"

#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>

namespace wf {

using namespace english;

namespace {

// "że" and "żeby" with the subject's person folded in, persons 1-6.
constexpr std::array<QStringView, 6> PolishZeForms = {u"że ja", u"że ty", u"że", u"że my", u"że", u"że"};
constexpr std::array<QStringView, 6> PolishZebyForms = {u"żebym",   u"żebyś",    u"żeby",
                                                        u"żebyśmy", u"żebyście", u"żeby"};

const TTagList HelpersClausesRelativeWords{
    u"<that3><that5><who><who1><who2><whom><whom1><what><which><which1><which1S>"
    u"<which2><RELAT1><RELAT1co><RELAT1kto><RELAT2>"};

const TTagList ClauseOpeningWords{
    u"<who><whom><what><when><where><why><nor><how><which><whose><from where><till when><which one><what>"
    u"<what kind><what kind of><what size><what time><at what time><what else><how much><how many><how "
    u"far><how long>"};

TCategorySet adverbCategories() {
    static const TCategorySet set = CategorySetOf({CatAdverb});
    return set;
}

} // namespace

// ---- skipping ----

bool TExpressionEnHelpers::IsConjunctionOrComma(int i) {
    return textIn(i, CoordinationList);
}

int TExpressionEnHelpers::SkipAdverbials(int i, bool backward) {
    const bool comma = textIs(i, u",");
    const int start = comma ? step(i, backward) : i;
    const int s = SkipCategories(start, adverbCategories(), backward);
    if (!comma) return s;
    // A comma-enclosed run counts only with its closing comma.
    if (s != start && textIs(s, u",")) return SkipAdverbials(step(s, backward), backward);
    return i;
}

int TExpressionEnHelpers::SkipAdverbialsAndNot(int i, bool backward) {
    const bool isNot = textIs(i, u"not");
    const int d = SkipAdverbials(isNot ? step(i, backward) : i, backward);
    if (!isNot && d != i && textIs(d, u"not")) return step(d, backward);
    return d;
}

int TExpressionEnHelpers::SkipPrepositionalPhrases(int i, bool backward, bool adverbs,
                                                   bool mixedPrepositions) {
    const bool comma = textIs(i, u",");
    const int start = comma ? step(i, backward) : i;
    int p = start;
    while (IsValidIndex(p)) {
        if (adverbs && categoryOf(p) == CatAdverb) {
            p = SkipCategories(p, adverbCategories(), backward);
        } else if (IsInPrepositionalGroup(p)) {
            p = SkipPrepositionalGroups(p, backward);
        } else if (categoryOf(p) == CatPreposition && IsInPrepositionalGroup(p + 1)) {
            p = step(p, backward);
        } else if (mixedPrepositions && categoryOf(p) == CatUndecided && englishWordOf(p) &&
                   englishWordOf(p)->GetEntryCategory() == CatPreposition && IsInNounGroup(p + 1)) {
            p = backward ? p - 1 : GetGroupLast(p + 1) + 1;
        } else {
            break;
        }
    }
    if (!comma) return p;
    if (p != start && textIs(p, u",")) return step(p, backward);
    return i;
}

int TExpressionEnHelpers::SkipAdverbialPhrases(int i, bool backward) {
    // Every round moves on in one direction, so the rounds end within the sentence length.
    for (int guard = GetWords()->GetCount() + 2; guard > 0; --guard) {
        const int j = SkipPrepositionalPhrases(SkipAdverbials(i, backward), backward, true, false);
        if (j == i) break;
        i = j;
    }
    return i;
}

int TExpressionEnHelpers::SkipAdverbialPhrasesAndCommas(int i, bool backward) {
    static const TCategorySet conjunctions = CategorySetOf({CatConjunction});
    for (int guard = GetWords()->GetCount() + 2; guard > 0; --guard) {
        int j = SkipAdverbialPhrases(i, backward);
        j = SkipCategories(j, conjunctions, backward);
        j = SkipWordsInList(j, QStringLiteral("<,>"), backward);
        if (j == i) break;
        i = j;
    }
    return i;
}

int TExpressionEnHelpers::SkipTimePrepositionalGroups(int i, bool backward) {
    if (!backward) {
        while (textIs(i, u"praeptime1") && IsInPrepositionalGroup(i + 1))
            i = GetGroupLast(i + 1) + 1;
    } else {
        while (IsInPrepositionalGroup(i) && textIs(GetGroupFirst(i) - 1, u"praeptime1"))
            i = GetGroupFirst(i) - 2;
    }
    return i;
}

int TExpressionEnHelpers::SkipBareNounGroups(int i, bool backward, bool coordination) {
    while (IsInBareNounGroup(i)) {
        i = backward ? GetGroupFirst(i) - 1 : GetGroupLast(i) + 1;
        if (!coordination) continue;
        int k = i;
        while (IsConjunctionOrComma(k))
            k = step(k, backward);
        if (k != i && IsInBareNounGroup(k)) i = k;
    }
    return i;
}

int TExpressionEnHelpers::SkipInvertedSubject(int v, int i) {
    const TExprWordEn* verb = IsValidIndex(v) ? englishWordOf(v) : nullptr;
    const bool inverted = verb && verb->InvertedMark != 0;
    if (inverted) {
        if (textIs(i, u"that")) ++i;
        if (IsInBareNounGroup(i)) {
            i = GetGroupLast(i) + 1;
            if (textIs(i, u"of") && IsInNounGroup(i + 1)) i = GetGroupLast(i + 1) + 1;
        }
    }
    if (textIs(i, u",") && IsInPrepositionalGroup(i + 2) && textIs(GetGroupLast(i + 2) + 1, u",")) {
        i = GetGroupLast(i + 2) + 2;
    } else if (textIs(i, u",") && textIs(i + 1, u"though") && textIs(i + 2, u",")) {
        i += 3;
    }
    while (textIn(i, u"<all2><both2><in no way>"_tags))
        ++i;
    if (!inverted) return i;
    while (IsValidIndex(i) && !textIn(i, u"<about><as><out>"_tags)) {
        if (categoryOf(i) == CatAdverb) {
            ++i;
            continue;
        }
        int k = i;
        while (IsConjunctionOrComma(k))
            ++k;
        if (k == i || !IsInBareNounGroup(k)) break;
        i = GetGroupLast(k) + 1;
    }
    return i;
}

// ---- questions and clause marks ----

bool TExpressionEnHelpers::IsQuestion(int i) {
    const int h = FindChainHeadInClause(i);
    if (h < 0 || !SentenceEndContains(QStringLiteral("?"))) return false;
    if (h >= FindClauseMainVerb(i, false)) return false;
    TBaseExprGroup* group = realGroupOf(h + 1);
    return group && group->InKindSet1();
}

bool TExpressionEnHelpers::IsQuestion() {
    if (!SentenceEndContains(QStringLiteral("?"))) return false;
    const int count = GetWords()->GetCount();
    for (int i = 0; i < count; ++i)
        if ((i == 0 || WordHasFeature(i, FeatClauseStart)) && IsQuestion(i)) return true;
    return false;
}

bool TExpressionEnHelpers::IsAtQuestionStart(int i) {
    if (!IsValidIndex(i) || !SentenceEndContains(QStringLiteral("?"))) return false;
    int n = i - 1;
    while (n >= 0 && (categoryOf(n) == CatAdverb || categoryOf(n) == CatConjunction ||
                      categoryOf(n) == CatInterjection))
        --n;
    if (n > 0 && textIn(n - 1, u"<well><hey>"_tags) && textIs(n, u",")) n -= 2;
    return n < 0;
}

bool TExpressionEnHelpers::HasFrontedAuxiliary(int i) {
    if (!IsValidIndex(i)) return false;
    int b = SkipBareNounGroups(i - 1, true, true);
    if (textIs(b, u"not")) --b;
    return IsAuxiliaryForVerbForm(i, b) && IsAtQuestionStart(b);
}

bool TExpressionEnHelpers::HasRelativeWordBefore(int i) {
    if (!IsValidIndex(i)) return false;
    for (int n = i; n >= 0; --n)
        if (textIn(n, HelpersClausesRelativeWords)) return true;
    for (int n = i; n >= 0; --n)
        if (textIs(n, u"where")) return !HasVerbBeforeInClause(n);
    return false;
}

bool TExpressionEnHelpers::IsThereWithBe(int i) {
    if (!textIs(i, u"there")) return false;
    const int c = SkipAdverbials(i + 1);
    if (baseFormIn(c, u"<be><be going to>"_tags)) return true;
    if (baseFormIs(c, u"have") && baseFormIn(SkipAdverbialsAndNot(c + 1), u"<be><be going to>"_tags)) return true;
    if (WordHasFeature(c, FeatModalGoverning) || WordHasFeature(c, FeatWillWouldGoverning))
        return baseFormIs(FindChainTail(c, true), u"be");
    return false;
}

bool TExpressionEnHelpers::IsTheseThoseWithBe(int i) {
    if (!textIn(i, u"<these><those>"_tags)) return false;
    const int c = SkipAdverbials(i + 1);
    if (baseFormIs(c, u"be")) return true;
    if (baseFormIs(c, u"have") && baseFormIs(SkipAdverbialsAndNot(c + 1), u"be")) return true;
    if (WordHasFeature(c, FeatModalGoverning) || WordHasFeature(c, FeatWillWouldGoverning))
        return baseFormIs(FindChainTail(c, true), u"be");
    return false;
}

bool TExpressionEnHelpers::IsBeAfterThere(int i) {
    if (!IsValidIndex(i)) return false;
    if (baseFormIs(i, u"be") &&
        (textIs(i - 1, u"there") || (baseFormIs(i - 1, u"have") && textIs(i - 2, u"there"))))
        return true;
    if (WordHasFeature(i, FeatGovernedByModal) || WordHasFeature(i, FeatGovernedWillWould))
        return textIs(FindChainPartner(i, false) - 1, u"there");
    return false;
}

int TExpressionEnHelpers::FindGroupAfterBe(int i) {
    if (!IsValidIndex(i)) return -1;
    int r = SkipAdverbials(i);
    if (baseFormIs(r, u"be")) {
    } else if (const int n = SkipAdverbialsAndNot(r + 1); baseFormIs(r, u"have") && baseFormIs(n, u"be")) {
        r = n;
    } else if (const int t = FindChainTail(r, true);
               (WordHasFeature(r, FeatModalGoverning) || WordHasFeature(r, FeatWillWouldGoverning)) &&
               baseFormIs(t, u"be")) {
        r = t;
    } else {
        return -1;
    }
    return GroupKindIs(r + 1, KindPredicative) || GroupKindIs(r + 1, KindPredicativeNoun) ? r + 1 : -1;
}

void TExpressionEnHelpers::MarkClauseStart(int i) {
    if (!IsValidIndex(i)) return;
    int b;
    if (TBaseExprGroup* group = nounGroupOf(i)) {
        const int a = group->First;
        b = SkipAdverbials(a - 1, true);
        // "how", "why" or "how much" right before the subject, or "how" with its adjective or adverb ("how
        // old he is", "how quickly she ran"), asks indirectly: the clause opens with the question word.
        if ((textIn(a - 1, u"<how><why>"_tags) && categoryOf(a - 1) == CatAdverb) ||
            textIn(a - 1, u"<how much><how many><how long><how far><how often>"_tags)) {
            b = a - 1;
        } else if (textIs(a - 2, u"how") && categoryOf(a - 2) == CatAdverb &&
                   (categoryOf(a - 1) == CatAdjective || categoryOf(a - 1) == CatAdverb)) {
            b = a - 2;
        } else if (!(categoryOf(b) == CatConjunction || textIs(b, u"as"))) {
            TBaseExprGroup* before = nounGroupOf(b);
            if (textIn(a, u"<many><much>"_tags) && textIs(a - 1, u"how"))
                b = a - 1;
            else if (before && textIn(before->First, u"<many><much>"_tags) && textIs(before->First - 1, u"how"))
                b = before->First - 1;
            else
                b = a;
        }
    } else {
        if (categoryOf(i) == CatConjunction && WordHasFeature(i + 1, FeatClauseStart))
            wordOf(i + 1)->ExcludeFeature(FeatClauseStart);
        b = i - 1;
        if (!(textIn(b, u"<and><or><&><as>"_tags) || (textIn(i, ClauseOpeningWords) && textIs(b, u"no matter"))))
            b = i;
    }
    const int c = SkipAdverbials(b - 1, true);
    if (textIs(c, u",")) {
        if (IsValidIndex(c + 1)) wordOf(c + 1)->AddFeature(FeatClauseStart);
    } else if (IsValidIndex(b)) {
        wordOf(b)->AddFeature(FeatClauseStart);
    }
}

void TExpressionEnHelpers::PolishConjunctionForPerson(const QString& conjunction, int i, int& person,
                                                      QString& text) {
    const bool you = textIn(i, u"<you><you1><you2><thou><thee>"_tags);
    person = PersonThird;
    if (you)
        person = PersonSecond;
    else if (textIn(i, u"<I><me>"_tags))
        person = PersonFirst;
    else if (textIn(i, u"<we><us>"_tags))
        person = PersonFirstPlural;
    else if (TBaseExprGroup* group = realGroupOf(i); group && group->Number == 2)
        person = PersonThirdPlural;
    text = conjunction;
    const int index = you ? wordOf(i)->TargetPersonNumber : person;
    // A combined code (36 and the like) names no single row: the text stays as it is.
    if (index < 1 || index > 6) return;
    if (IsWordInTagList(conjunction, u"<żeby><żebyC><żebyP>"_tags, false, false))
        text = PolishZebyForms[size_t(index - 1)].toString();
    else if (conjunction == u"że")
        text = PolishZeForms[size_t(index - 1)].toString();
}

// ---- word edit ----

void TExpressionEnHelpers::SetWordText(int i, const QString& text, bool keepClass) {
    if (!IsValidIndex(i)) return;
    TBaseExprWord* w = wordOf(i);
    const TWordClass previous = w->WordClass;
    w->SetText(text);
    if (keepClass) {
        // The re-looked-up word may have split into parts: the class goes back on the word at i.
        if (IsValidIndex(i)) wordOf(i)->SetWordClass(previous);
    }
}

} // namespace wf
