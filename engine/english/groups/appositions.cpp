// Noun groups corrected where names, places, titles, years and measures meet right after the groups are
// built: "the city of" a place joins the name, "by 1990" is a prepositional group of its own, "a couple
// weeks" and "two cups flour" make the measured noun a group of its own, "page 5" takes its number, a
// title between two names goes with the second.

#include "engine/english/analysis.h"
#include "engine/english/common/group_cuts.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/recognisers.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int YearLow = 1001;
constexpr int YearHigh = 2050;

const TWordClassSet NounClassesBeforeDay = WordClassSetOf(
    {ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnIngForm, ClassEnPluralNominal,
     ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});
const TWordClassSet NounSingularOrPlural = WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural});
const TWordClassSet AdjectiveOrParticiple = WordClassSetOf({ClassEnAdjective, ClassEnPastParticiple});
const TWordClassSet PastFormOrParticiple = WordClassSetOf({ClassEnEdForm, ClassEnPastParticiple});
const FeatureSet NameFeatures = [] {
    FeatureSet set;
    IncludeInSet(set, FeatFirstName);
    IncludeInSet(set, FeatLastName);
    IncludeInSet(set, FeatNameRelated);
    return set;
}();

bool hasReadingOfClass(TBaseExprWord* w, TWordClass wordClass) {
    for (int m = 0; m < w->Meanings.GetCount(); ++m)
        if (w->Meanings.GetItem(m).WordClass == wordClass) return true;
    return false;
}

class TAppositionRules {
public:
    explicit TAppositionRules(TExpressionEn& sentence) : s(sentence), words(sentence.GetWords()) {}

    void Word(int i);

private:
    TWordClass cls(int i) { return words ? words->WordClassAt(i) : TWordClass(ClassNotSet); }
    // The sentence's own words straight from the list (the placeholder out of range).
    TBaseExprWord* w(int i) { return words->WordOrPlaceholder(i); }
    TBaseExprGroup* group(int i) { return NounGroupAt(s, i); }
    bool opens(int i) { return s.IsNounGroupFirst(i); }
    bool ends(int i) { return s.IsNounGroupLast(i); }
    void becomePronoun(int i) {
        TBaseExprWord* word = w(i);
        word->ExcludeFeature(FeatUsedAsDeterminer);
        word->AddFeature(FeatUsedAsPronoun);
        word->Category = CatPronoun;
    }
    // The group of word i gets the kind, flag 1 and word i as head with a reset.
    void measuredGroup(int i) {
        if (TBaseExprGroup* g = group(i)) {
            g->SetKind(KindAttribute);
            g->IncludeFlag(GFlagMeasureGroup);
        }
        s.SetGroupHead(i, true);
    }
    bool yearAfterBy(int i);
    bool adjectivesJoinedByBut(int i);
    bool otherRules(int i);

    TExpressionEn& s;
    TBaseExprWords* words;
    // The noun group of the word in turn, read once by Word: no rule changes a group before it fires,
    // and the first rule that fires ends the word's turn.
    bool grouped = false;       // in a noun group
    bool first = false;         // its first word
    bool last = false;          // its last word
    bool oneWord = false;       // the group's only word
    bool prepositional = false; // a prepositional group
};

void TAppositionRules::Word(int i) {
    const TBaseExprGroup* g = group(i);
    grouped = g != nullptr;
    first = grouped && g->First == i;
    last = grouped && g->Last == i;
    oneWord = grouped && g->First == g->Last;
    prepositional = grouped && g->InKindSet0();
    if (s.WordInList(i, u"<capital><town><city>"_tags) && s.WordHasFeature(i + 1, FeatPlaceName)) {
        w(i)->SetWordClass(ClassEnNounSingular);
        w(i)->AddFeature(FeatKeptInPlace);
        w(i + 1)->AddFeature(FeatKeptInPlace);
        if (s.WordHasFeature(i + 1, FeatGroupHead)) s.SetGroupHead(i, false);
        return;
    }
    if (last && s.WordInList(i, u"<kind><precedent><capital>"_tags) && s.WordIs(i - 1, u"that"_s)) {
        w(i)->SetWordClass(ClassEnNounSingular);
        return;
    }
    if (oneWord && s.WordHasFeature(i, FeatDayName) && s.IsInNounGroup(i - 1) &&
        s.WordClassInSet(i - 1, NounClassesBeforeDay)) {
        group(i)->SetKind(KindTimeAdverbial);
        return;
    }
    if (yearAfterBy(i)) return;
    if (adjectivesJoinedByBut(i)) return;
    if (s.WordIs(i, u"that"_s) && s.WordCategoryIs(i - 1, CatPreposition) && s.WordIs(i + 1, u"of"_s)) {
        if (!s.IsWordInGroup(i)) {
            const int g = words->AddGroup(i, GroupTypeNoun);
            if (g >= 0) words->GetGroup(g)->SetKind(KindPrepositional);
        }
        return;
    }
    otherRules(i);
}

// "By 1990 the company had grown": the year leaves the group after it and is governed by "by".
bool TAppositionRules::yearAfterBy(int i) {
    if (i != 1 || !s.WordIs(0, u"by"_s, true) || !grouped || !s.InSameGroup(i, i + 1)) return false;
    const QString& text = w(i)->Text;
    if (!s.WordHasFeature(i, FeatNumberWord) || text.size() != 4 || !IsYearInRange(text, YearLow, YearHigh))
        return false;
    if (!s.IsFiniteVerbForm(s.GetGroupLast(i) + 1)) return false;
    SplitGroupBefore(s, i + 1, KindNoFunction, i);
    if (TBaseExprGroup* year = group(i)) year->SetKind(KindPrepositional);
    TBaseExprWord* word = w(i);
    word->SetWordClass(ClassEnNounSingular);
    word->AddFeature(FeatDate);
    word->AddFeature(FeatYear);
    word->AddFeature(FeatKeptInPlace);
    return true;
}

// "a small but growing town": the two adjectives and "but" join the group of the noun.
bool TAppositionRules::adjectivesJoinedByBut(int i) {
    if (!first || last || !s.WordCategoryIs(i, CatDeterminer)) return false;
    if (!s.WordClassInSet(i + 1, AdjectiveOrParticiple) || !ends(i + 1) || !s.WordIs(i + 2, u"but"_s))
        return false;
    if (!s.IsInNounGroup(i + 3) || !s.WordClassInSet(i + 3, AdjectiveOrParticiple)) return false;
    const bool prepositional = group(i)->Kind == KindPrepositional;
    words->DeleteGroupOfWord(i);
    w(i + 1)->ExcludeFeature(FeatGroupHead);
    MoveGroupStart(s, i + 3, i);
    if (prepositional) group(i)->SetKind(KindPrepositional);
    return true;
}

bool TAppositionRules::otherRules(int i) {
    // "to Mr John Smith": a first name after a noun opens a group of its own.
    if (prepositional && last && !first && s.WordHasFeature(i, FeatFirstName) &&
        s.WordClassInSet(i - 1, NounSingularOrPlural) && !s.WordHasFeature(i - 1, FeatPerson) &&
        !s.WordHasFeature(i - 1, FeatFirstName) && group(i)->GetIndex() == 0) {
        SplitGroupAfter(s, i, i - 1, i, true);
        s.SetGroupHead(i, true);
        return true;
    }
    // A title at the end of a group goes with the name after it.
    if (prepositional && last && !first && s.WordHasFeature(i, FeatTitle) &&
        s.WordClassInSet(i - 1, NounSingularOrPlural) && opens(i + 1) &&
        s.WordHasAnyFeature(i + 1, NameFeatures)) {
        MoveGroupEnd(s, i, i - 1);
        s.SetGroupHead(i - 1, true);
        w(i)->ExcludeFeature(FeatGroupHead);
        MoveGroupStart(s, i + 1, i);
        return true;
    }
    // "last week President Smith": the time word ends its group, the title opens the name's.
    if (grouped && !first && !last && s.WordHasFeature(i, FeatTitle) &&
        s.WordClassInSet(i - 1, NounSingularOrPlural) && s.BaseFormInCategory(i - 1, u"time$"_s) &&
        s.WordHasAnyFeature(i + 1, NameFeatures)) {
        const int head = s.GetNounGroupHead(i);
        SplitGroupAfter(s, i, i - 1, i, true);
        if (s.InSameGroup(i, head)) s.SetGroupHead(head, true);
        return true;
    }
    // "from 1990 to 2000 ...": the second year is a group of its own.
    if (prepositional && first && !last && s.WordHasFeature(i, FeatYear) && s.WordIs(i - 1, u"to"_s) &&
        s.WordHasFeature(i - 2, FeatYear) && s.WordIs(i - 3, u"from"_s)) {
        MoveGroupStart(s, i, i + 1);
        const int g = words->AddGroup(i, GroupTypeNoun);
        if (g >= 0) words->GetGroup(g)->SetKind(KindPrepositional);
        if (TBaseExprGroup* rest = group(i + 1)) rest->SetKind(KindNoFunction);
        s.SetGroupHead(i, true);
        return true;
    }
    if (grouped && s.WordIs(i, u"one"_s) && !last) {
        const int last = s.GetGroupLast(i);
        TBaseExprWord* lastWord = w(last);
        const bool participle =
            s.WordClassInSet(last, PastFormOrParticiple) ||
            (cls(last) == ClassEnIngForm && !hasReadingOfClass(lastWord, ClassEnNounSingular));
        if (participle) {
            const int first = s.GetGroupFirst(i);
            const bool wasPrepositional = group(i)->Kind == KindPrepositional;
            SplitGroupBefore(s, i + 1, KindNoFunction, first);
            if (wasPrepositional)
                if (TBaseExprGroup* g = group(first)) g->SetKind(KindPrepositional);
            s.SetGroupHead(i, false);
            return true;
        }
    }
    if (s.WordIs(i, u"a"_s) && s.WordIs(i + 1, u"couple"_s) && cls(i + 2) == ClassEnNounPlural &&
        s.InSameGroup(i, i + 2) && ends(i + 2)) {
        SplitGroupAfter(s, i, i + 1, i + 2, true);
        measuredGroup(i + 2);
        if (s.BaseFormInCategory(i + 2, u"time$"_s) && s.TargetLanguage == TargetPolish)
            if (TBaseExprGroup* couple = group(i)) couple->TargetCase = CaseAccusative;
        return true;
    }
    if (cls(i + 2) == ClassEnNounSingular && s.IsCardinalNumber(i) &&
        s.BaseFormInCategory(i + 1, u"measurekitchen$"_s) && s.InSameGroup(i, i + 2) && ends(i + 2)) {
        SplitGroupAfter(s, i, i + 1, i + 2, true);
        measuredGroup(i + 2);
        return true;
    }
    if (grouped && s.WordIs(i, u"half"_s) && first && !last && s.WordCategoryIs(s.GetGroupLast(i), CatNoun)) {
        const bool wasPrepositional = group(i)->Kind == KindPrepositional;
        SplitGroupBefore(s, i + 1, KindAttribute, i);
        if (wasPrepositional)
            if (TBaseExprGroup* g = group(i)) g->SetKind(KindPrepositional);
        s.SetGroupHead(i, false);
        becomePronoun(i);
        return true;
    }
    if (grouped && last && s.WordInList(i, u"<channel><number><book><volume><chapter><page>"_tags) &&
        s.IsOneWordNounGroup(i + 1) && s.IsCardinalNumber(i + 1)) {
        words->DeleteGroupOfWord(i + 1);
        w(i + 1)->ExcludeFeature(FeatGroupHead);
        group(i)->SetLast(i + 1);
        return true;
    }
    if (grouped && first && s.WordInList(i, u"<all><both>"_tags) && s.IsInNounGroup(i - 1) &&
        cls(s.GetGroupLast(i)) == ClassEnEdForm) {
        MoveGroupEnd(s, i, i);
        becomePronoun(i);
        return true;
    }
    if (grouped && last && !first && s.BaseFormInCategory(i, u"time$"_s) && cls(i) == ClassEnNounPlural &&
        s.WordClassInSet(i - 1, NounSingularOrPlural) &&
        s.WordInList(i + 1, u"<before><after><ago><later>"_tags)) {
        SplitGroupAfter(s, i, i - 1, i, true);
        return true;
    }
    if (!s.IsWordInGroup(i) && s.WordIs(i, u"at least"_s) && s.IsInNounGroup(i + 1) &&
        s.IsCardinalNumber(i + 1)) {
        MoveGroupStart(s, i + 1, i);
        return true;
    }
    if (grouped && s.WordIs(i, u"titled"_s)) {
        MoveGroupEnd(s, i, i);
        return true;
    }
    return false;
}

} // namespace

void TExpressionEn::SplitAppositionGroups() {
    TAppositionRules rules(*this);
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        rules.Word(i);
}

} // namespace wf
