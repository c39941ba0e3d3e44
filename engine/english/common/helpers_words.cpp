// The English sentence's word and group tests: numerals, degree and ordinals, adjectival words and
// groups, nominal heads, persons and subjects; with the sentence's construction and its small accessors.

#include "engine/english/common/helpers.h"

#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/grouped_dump.h"
#include "engine/sentences/pair_factories.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <typeinfo>

namespace wf {

using namespace english;

// Checks that the readings' classes and the wanted classes are the same set, whatever their order
// or repetition among the readings. An empty list matches a word without readings and no other.
bool english::ReadingClassesAre(TBaseExprWord* w, std::initializer_list<TWordClass> classes) {
    // Each class needs a reading of its own: a word with fewer readings lacks one of them.
    if (w->Meanings.GetCount() < int(classes.size())) return false;
    // Bit k records that the k-th wanted class was met. For two wanted classes A and B and the
    // readings A, B, A, seen goes 1, 3, 3 and equals (1 << 2) - 1 = 3.
    unsigned seen = 0;
    for (int m = 0; m < w->Meanings.GetCount(); ++m) {
        const TWordClass wordClass = w->Meanings.GetItem(m).WordClass;
        unsigned bit = 1;
        bool known = false;
        for (const TWordClass wanted : classes) {
            if (wordClass == wanted) {
                seen |= bit;
                known = true;
            }
            bit <<= 1;
        }
        // One reading of a class outside the list is enough to refuse the word.
        if (!known) return false;
    }
    // The shift limits the list to fewer classes than unsigned has bits.
    return seen == (1u << classes.size()) - 1;
}

// The list comes from the owner's pair factory if there is one. Without an owner or factory, or
// when the factory returns nothing, the standard English list is built, so WordList is set in
// every case.
TExpressionEnHelpers::TExpressionEnHelpers(TExpressions* owner) : TBaseExpression(owner) {
    TPairFactory* factory = owner ? owner->Factory.get() : nullptr;
    if (factory) WordList = factory->CreateWordList(*this);
    if (!WordList)
        WordList = std::make_unique<TExprWordsEn>(this, Subset, SourceLanguage, TargetLanguage, factory);
    // The English list hands out its own words: the word tests may read them without the virtual calls.
    if (typeid(*WordList) == typeid(TExprWordsEn)) FixedWords = WordList.get();
    // The callback captures this, so it must not be called once the sentence is gone; the
    // destructor clears it for that reason.
    WordList->OnGroupChange = [this](TBaseExprWords* list, int groupIndex, int firstWord) {
        OnGroupChanged(list, groupIndex, firstWord);
    };
}

TExpressionEnHelpers::~TExpressionEnHelpers() {
    // Groups deleted with the list must not call back into a sentence that is going.
    FixedWords = nullptr;
    if (WordList) WordList->OnGroupChange = nullptr;
}

void TExpressionEnHelpers::DumpAnalysis() {
    AppendGroupedAnalysis(*this, AnalysisText);
}

// ---- accessors ----

bool TExpressionEnHelpers::textIn(int i, QStringView list) {
    // An index outside the sentence gives false, which lets callers ask about i - 1 or i + 1
    // without a check of their own.
    return IsValidIndex(i) && IsWordInTagList(wordOf(i)->Text, list, false, false);
}

bool TExpressionEnHelpers::baseFormIn(int i, QStringView list) {
    return IsValidIndex(i) && IsWordInTagList(wordOf(i)->BaseForm, list, false, false);
}

// Compares with one exact, case-sensitive text, not with a tag list as baseFormIn does.
bool TExpressionEnHelpers::baseFormIsOutside(int i, QStringView text) {
    return IsValidIndex(i) && QStringView(wordOf(i)->BaseForm) == text;
}

TWordClass TExpressionEnHelpers::wordClassOutside(int i) {
    return IsValidIndex(i) ? wordOf(i)->WordClass : TWordClass(ClassNotSet);
}

TCategory TExpressionEnHelpers::categoryOutside(int i) {
    return IsValidIndex(i) ? wordOf(i)->Category : CatNone;
}

int TExpressionEnHelpers::tenseOf(int i) {
    return IsValidIndex(i) ? wordOf(i)->FormCode : 0;
}

// ---- numerals, degree, ordinals ----

bool TExpressionEnHelpers::IsCardinalNumeral(int i) {
    // One look at the list for the word (asked of most words in several passes).
    TBaseExprWord* w = validWord(i);
    if (!w) return false;
    // Most words are turned away here: a cardinal-like English word is number-like or of the numeral
    // class, and any other cardinal is "one".
    // textIs(i, u"one") on the word already found.
    const auto isOne = [w] { return QStringView(w->Text) == u"one"; };
    if (w->WordClass != ClassEnNumeral && !w->HasFeature(FeatNumberLike) && !isOne()) return false;
    const bool english = typeid(*w) == typeid(TExprWordEn);
    // The numeral test belongs to TExprWordEn, so a word of another type can pass here only
    // through the text "one".
    if (!((english && static_cast<const TExprWordEn*>(w)->IsNumeral()) || isOne())) return false;
    if (w->HasFeature(FeatOrdinal) || w->HasFeature(FeatNumberOfItem)) return false;
    // Code 455 is what IsOrdinal accepts as a sign of an ordinal, so a word with that code is kept
    // out of the cardinals.
    return w->Meanings.FindGrammarCode(w->Category) != u"455";
}

bool TExpressionEnHelpers::IsCardinalAboveOne(int i) {
    return IsCardinalNumeral(i) && !textIn(i, u"<1><one>"_tags);
}

// A numeral is ordinal by its feature or grammar code. The listed words are accepted without being
// numerals, but need the adjective category, so an adverbial "first" is refused.
bool TExpressionEnHelpers::IsOrdinal(int i) {
    if (!IsValidIndex(i)) return false;
    const TExprWordEn* en = englishWordOf(i);
    TBaseExprWord* w = wordOf(i);
    if (en && en->IsNumeral() &&
        (w->HasFeature(FeatOrdinal) || w->Meanings.FindGrammarCode(w->Category) == u"455"))
        return true;
    return w->Category == CatAdjective && textIn(i, u"<first><the first><the First><second><last>"_tags);
}

bool TExpressionEnHelpers::IsComparative(int i) {
    if (!IsValidIndex(i)) return false;
    return wordOf(i)->DerivedValue == 1 || BaseFormInCategory(i, QStringLiteral("comparative$"));
}

bool TExpressionEnHelpers::IsSuperlative(int i) {
    if (!IsValidIndex(i)) return false;
    if (wordOf(i)->DerivedValue == 2 || BaseFormInCategory(i, QStringLiteral("superlative$"))) return true;
    // "the most" is compared with the text of one word, so this works when the two have been
    // joined into a single entry directly before the adjective.
    return wordClassOf(i) == ClassEnAdjective && textIs(i - 1, u"the most");
}

bool TExpressionEnHelpers::IsAdjectivalNoun(int i) {
    if (categoryOf(i) != CatNoun) return false;
    return IsWordInTagList(wordOf(i)->Meanings.FindGrammarCode(CatNoun), u"<04><14><24>"_tags, false, false);
}

bool TExpressionEnHelpers::IsAdjectivalWord(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = wordOf(i);
    const TWordClass c = w->WordClass;
    if (c == ClassEnAdjective || c == ClassEnComparative || c == ClassEnSuperlative ||
        c == ClassEnPastParticiple)
        return true;
    if (EdUseOf(w) == EdUseAdjectival || IngUseOf(w) == IngUseAdjectival) return true;
    const int ing = IngUseOf(w);
    // Inside a noun group, an -ing or -ed form whose use is still undecided is taken as
    // adjectival; a nominal or adverbial -ing use rules it out.
    return nounGroupOf(i) && (c == ClassEnIngForm || c == ClassEnEdForm) && ing != IngUseNominal &&
           ing != IngUseAdverbial;
}

// ---- groups and persons ----

bool TExpressionEnHelpers::IsAdjectivalGroup(int i) {
    TBaseExprGroup* group = nounGroupOf(i);
    if (!group) return false;
    const int last = group->Last;
    int c = group->First;
    // Leading adverbs and determiners are skipped, but not the last word, which must itself pass
    // the test at the end.
    while (c != last && (categoryOf(c) == CatAdverb || categoryOf(c) == CatDeterminer))
        ++c;
    auto sameGroup = [&](int k) { return realGroupOf(k) == group; };
    // Walks over adjectives and the commas, "and" and hyphens between them until it stands on the
    // last word. For "big , red" at 0 to 2, c goes from 0 to 1 to 2, and then "red" is judged
    // below.
    while (c != last) {
        if (IsAdjectivalWord(c) || (textIs(c, u",") && IsAdjectivalWord(c + 1))) {
            c += 1;
        } else if (textIs(c, u",") && textIs(c + 1, u"and") && IsAdjectivalWord(c + 2) && sameGroup(c + 2)) {
            // A jump of two or three could land beyond the group. Without sameGroup, c would pass
            // over last and the loop condition c != last would no longer stop it; steps of one
            // cannot overshoot.
            c += 2;
        } else if (textIs(c, u",") && textIs(c + 1, u"and") && categoryOf(c + 2) == CatAdverb &&
                   IsAdjectivalWord(c + 3) && sameGroup(c + 3)) {
            c += 3;
        } else if (textIs(c, u"-") && WordHasFeature(c + 1, FeatSplitLastPart) && IsAdjectivalWord(c + 1)) {
            c += 1;
        } else {
            break;
        }
    }
    if (c != last) return false;
    const TWordClass cls = wordClassOf(c);
    return IsAdjectivalWord(c) || cls == ClassEnAdjectivalPronoun ||
           cls == ClassEnGroupClosingAdjectivalPronoun || textIs(c, u"such");
}

// nounsOnly shuts out pronoun heads, and mixed lets in a head of undecided category if its class
// allows a noun.
bool TExpressionEnHelpers::HasNominalGroupHead(int i, bool mixed, bool nounsOnly) {
    if (!nounGroupOf(i)) return false;
    const int h = GetNounGroupHead(i);
    const TCategory category = categoryOf(h);
    if (category == CatNoun || (!nounsOnly && category == CatPronoun)) return true;
    return mixed && category == CatUndecided && WordClassAllowsCategory(h, CatNoun);
}

bool TExpressionEnHelpers::IsPersonGroup(int i) {
    return nounGroupOf(i) && WordHasFeature(GetNounGroupHead(i), FeatPerson);
}

// Not the plain opposite of IsPersonGroup: for a word outside a noun group both return false.
bool TExpressionEnHelpers::IsNonPersonGroup(int i) {
    return nounGroupOf(i) && !WordHasFeature(GetNounGroupHead(i), FeatPerson);
}

bool TExpressionEnHelpers::IsTimePrepositionalGroup(int i) {
    return IsInPrepositionalGroup(i) && textIs(GetGroupFirst(i) - 1, u"praeptime1");
}

int TExpressionEnHelpers::GetPrecedingSubjectPerson(int i) {
    // The nearest noun group with a person code wins, searching from i back to the start of the
    // sentence across clause borders. A result of 0 means none was found.
    if (!IsValidIndex(i)) return 0;
    // The person code is kept in a noun group's PersonNumber; a verb group's is its person-number.
    for (int n = i; n >= 0; --n)
        if (TBaseExprGroup* group = nounGroupOf(n); group && group->PersonNumber != 0)
            return group->PersonNumber;
    return 0;
}

// Tells whether i belongs to a series of at least n noun groups, by going back to the first group
// and counting forward. For "cats , dogs and birds" at 0 to 4, with i = 2 and n = 3, j goes back
// to 0 and the count reaches 3 at "birds"; n = 4 would fail.
bool TExpressionEnHelpers::IsNounGroupSeries(int i, int n) {
    if (!IsValidIndex(i) || n <= 0) return false;
    int j = i;
    while (IsConjunctionOrComma(j))
        --j;
    while (HasNominalGroupHead(j, true, true)) {
        const int before = GetGroupFirst(j) - 1;
        if (!IsConjunctionOrComma(before) || !HasNominalGroupHead(before - 1, true, true)) break;
        j = before - 1;
    }
    int counted = 0;
    while (IsValidIndex(j) && counted < n) {
        if (!HasNominalGroupHead(j, true, true)) {
            // After two counted groups, "etc" stands for as many more as are needed, so any n is
            // met. It must follow a comma or conjunction, since the count stops at other words.
            if (counted >= 2 && textIn(j, u"<etc><etc.>"_tags)) counted = n;
            break;
        }
        ++counted;
        j = GetGroupLast(j) + 1;
        if (!IsConjunctionOrComma(j)) break;
        while (IsConjunctionOrComma(j))
            ++j;
    }
    return counted >= n;
}

bool TExpressionEnHelpers::IsObjectLikeGroup(int i) {
    if (!IsValidIndex(i)) return false;
    const int f = GetGroupFirst(i);
    const int l = GetGroupLast(i);
    if (textIn(f, u"<me><him><her2><us><them><whom><RELAT1><RELAT1co><RELAT1kto><RELAT2>"_tags)) return true;
    if (textIn(f, u"<all2><both2>"_tags) && IsNounGroupLast(f)) return true;
    if (IsOneWordNounGroup(f) && textIn(f, ReflexiveList)) return true;
    if (TBaseExprGroup* group = realGroupOf(f);
        group && (group->HasFlag(GFlagQuestionWordNotSubject) || group->HasFlag(GFlagObjectRelative)))
        return true;
    if (textIs(l + 1, u"ago")) return true;
    // These two forms are not object-like by themselves; they need a transitive -ing form directly
    // before the group, as its possible governor.
    return textIn(l, u"<you2><it2>"_tags) && wordClassOf(f - 1) == ClassEnIngForm &&
           WordHasFeature(f - 1, FeatTransitive);
}

bool TExpressionEnHelpers::IsSilentReflexive(int i) {
    return IsOneWordNounGroup(i) && textIn(i, ReflexiveList) && wordOf(i)->ProducesOutput == 0;
}

// Returns the first word met going backward that lies in a subject group, which need not be the
// group's first word, or -1. With continueSearch, marks on the clause's first word decide whether
// an earlier clause is searched too.
int TExpressionEnHelpers::FindSubjectBackward(int i, bool continueSearch) {
    if (!IsValidIndex(i)) return -1;
    const int f = GetClauseFirst(i);
    for (int n = i; n >= f; --n)
        if (TBaseExprGroup* group = realGroupOf(n); group && group->InKindSet1()) return n;
    if (!continueSearch || f <= 0) return -1;
    if (WordHasFeature(f, FeatClauseResumesEarlier)) {
        // The clause in between is skipped whole. With clauses starting at 0, 5 and 9 and the mark
        // at 9, f2 is 5 and the search goes on from 4. If the skipped clause opens the sentence,
        // nothing is left and the result is -1.
        const int f2 = GetClauseFirst(f - 1);
        return f2 <= 0 ? -1 : FindSubjectBackward(f2 - 1, true);
    }
    if (WordHasFeature(f, FeatSubjectFromPreviousClause)) return FindSubjectBackward(f - 1, true);
    return -1;
}

bool TExpressionEnHelpers::HasSubjectGroupBefore(int i) {
    for (int n = i; IsValidIndex(n); --n) {
        if (TBaseExprGroup* group = realGroupOf(n); group && group->InKindSet1()) return true;
        // A clause start normally ends the search, but one marked FeatSubjectFromPreviousClause is
        // crossed, since its subject stands further back. The word itself is tested before the
        // stop.
        if (n == 0 ||
            (WordHasFeature(n, FeatClauseStart) && !WordHasFeature(n, FeatSubjectFromPreviousClause)))
            return false;
    }
    return false;
}

bool TExpressionEnHelpers::HasBareNounGroupBefore(int i, bool clauseOnly) {
    for (int n = i; IsValidIndex(n); --n) {
        if (IsInBareNounGroup(n)) return true;
        if (clauseOnly && IsAtClauseStart(n, TCategorySet(), false)) return false;
    }
    return false;
}

int TExpressionEnHelpers::FindBareNounGroupStart(int i, bool backward) {
    while (IsValidIndex(i) && !IsInBareNounGroup(i))
        i = step(i, backward);
    // On success this is the first word of the group, not the word where the search met it. On
    // failure it is an index outside the sentence, so the caller must check it.
    return IsValidIndex(i) ? GetGroupFirst(i) : i;
}

int TExpressionEnHelpers::FindClauseStart(int i) {
    if (!IsValidIndex(i)) return -1;
    // Index 0 counts as a clause start even without the feature, so a valid i always gets a valid
    // result.
    while (i > 0 && !WordHasFeature(i, FeatClauseStart))
        --i;
    return i;
}

} // namespace wf
