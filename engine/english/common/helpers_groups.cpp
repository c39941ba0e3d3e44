// The English noun-group editing: the group head with the gender and number it gives the group, the
// group-change callback, and the operations that put a noun, an adjective, an adverb or "that" into a
// group or take a word out of one.
//
// AddGroup and DeleteGroup reorder the group list: no group pointer or index is held across them.

#include "engine/english/common/helpers.h"

#include "dictionary/grammar/word_types.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace english;

namespace {

// The pronoun heads that fix a group's gender or number (every group head is tested).
const TTagList MasculineHeads{
    u"<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one>"
    u"<everybody><everyone>"};
const TTagList NeuterHeads{
    u"<all><it><it1><it11><it2><what><something><anything><nothing><everything><whatever>"
    u"<this><that><the same><PRON1>"};
const TTagList PluralHeads{u"<us><they><them><these><those><ones><both><many><others><some><several>"};
// Every head text SetGroupHead asks about: the three lists, "she", "her", "people", "who", "whom" and
// "which".
const TTagList GroupHeadWords{
    u"<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one><everybody><everyone>"
    u"<all><it><it1><it11><it2><what><something><anything><nothing><everything><whatever><this><that>"
    u"<the same><PRON1><us><they><them><these><those><ones><both><many><others><some><several><she><her>"
    u"<people><who><whom><which>"};

bool isPrepositionalKindWord(TCategory category) {
    return category == CatPreposition;
}

} // namespace

void TExpressionEnHelpers::SetGroupHead(int i, bool reset) {
    TBaseExprGroup* group = realGroupOf(i);
    if (!group) return;
    if (reset) {
        group->Number = 0;
        group->Gender = -1;
    }
    for (int w = group->First; w <= group->Last; ++w)
        wordOf(w)->ExcludeFeature(FeatGroupHead);
    TBaseExprWord* head = wordOf(i);
    head->AddFeature(FeatGroupHead);

    int gender = -1;
    bool plural = false;
    bool noNumber = false;
    const TCategory category = head->Category;
    // One question for the lists below: a head that is none of their words (and holds no bracket, which
    // could match a run of items) is in none of them.
    if ((category == CatNoun || category == CatPronoun) &&
        (textIn(i, GroupHeadWords) || textmatch::hasChar(head->Text, u'<') ||
         textmatch::hasChar(head->Text, u'>'))) {
        if (textIn(i, MasculineHeads))
            gender = GroupGenderHe;
        else if (textIn(i, u"<she><her>"_tags))
            gender = GroupGenderShe;
        else if (textIn(i, NeuterHeads))
            gender = GroupGenderNeuter;
        if (textIn(i, PluralHeads)) plural = true;
        // "people" is the plural of "person" ("Many people came": viele Leute kamen); "a people" is a nation.
        else if (textIs(i, u"people") && !textIn(group->First, u"<a><an><another><one>"_tags))
            plural = true;
        else if (textIn(i, u"<who><whom><which>"_tags))
            noNumber = true;
    }
    const TWordClass wordClass = head->WordClass;
    if (gender < 0) {
        if (head->HasEntryOption(EntryOptionEnglishFeminine))
            gender = GroupGenderShe;
        else if ((wordClass == ClassEnIngForm && IngUseOf(head) == IngUseNominal) ||
                 wordClass == ClassEnPluralNominal || wordClass == ClassEnNeuterNominal ||
                 wordClass == ClassEnPluralNominalGenitive)
            gender = GroupGenderNeuter;
        else
            gender = head->GetTargetGender();
    }
    if (gender >= 0) group->Gender = gender;

    if (plural || wordClass == ClassEnNounPlural || wordClass == ClassEnPluralNounOrThirdPerson ||
        wordClass == ClassEnPluralNominal || wordClass == ClassEnPluralNominalGenitive) {
        group->Number = 2;
    } else if (wordClass == ClassEnIngForm) {
        group->Number = 1;
    } else if (IsCardinalNumeral(i) && !head->HasFeature(FeatYear) &&
               ParseNumberText(head->Text, SourceLanguage, -1.0) > 1.0) {
        group->Number = 2;
    } else {
        group->Number = noNumber ? 0 : 1;
    }
}

void TExpressionEnHelpers::OnGroupChanged(TBaseExprWords* list, int groupIndex, int /*firstWord*/) {
    if (!list) return;
    TBaseExprGroup* group = list->GetGroup(groupIndex);
    if (!list->IsRealGroup(group)) return;
    const int first = group->First;
    if (group->HasFlag(GFlagTwoObjectPair) && group->Kind != KindObject) {
        TBaseExprGroup* before = list->GetWord(first - 1)->GetGroup();
        if (list->IsValidIndex(first - 1) && list->IsRealGroup(before) &&
            before->GroupType == GroupTypeNoun && before->HasFlag(GFlagTwoObjectPair) &&
            before->Kind == KindFirstObject) {
            // Both flags go first: SetKind calls back for the group before.
            group->ExcludeFlag(GFlagTwoObjectPair);
            before->ExcludeFlag(GFlagTwoObjectPair);
            before->SetKind(KindObject);
        }
    }
    if (group->Kind == KindPostposedAttribute && list->IsValidIndex(group->First))
        list->GetWord(group->First)->ExcludeFeature(FeatClauseStart);
}

void TExpressionEnHelpers::GroupNoun(int i) {
    if (!IsValidIndex(i) || realGroupOf(i)) return;
    const TWordClass wordClass = wordClassOf(i);
    if (!(wordClass == ClassEnNounSingular || wordClass == ClassEnNounPlural ||
          (wordClass == ClassEnIngForm && IngUseOf(wordOf(i)) == IngUseNominal)))
        return;
    if (TBaseExprGroup* before = nounGroupOf(i - 1); before && wordClassOf(i - 1) == ClassEnNounSingular) {
        before->SetLast(i);
        wordOf(i - 1)->AddFeature(FeatNounModifier);
    } else {
        const int g = GetWords()->AddGroup(i, GroupTypeNoun);
        if (g < 0) return;
        TBaseExprGroup* group = GetWords()->GetGroup(g);
        if (isPrepositionalKindWord(categoryOf(i - 1))) group->SetKind(KindPrepositional);
        if (wordClass == ClassEnNounPlural) group->Number = 2;
    }
    SetGroupHead(i, false);
}

bool TExpressionEnHelpers::IsAdjectiveBeforeNounGroup(int i) {
    if (!IsValidIndex(i) || nounGroupOf(i)) return false;
    TBaseExprWord* w = wordOf(i);
    const TWordClass wordClass = w->WordClass;
    const bool adjectival = w->Category == CatAdjective || EdUseOf(w) == EdUseAdjectival ||
                            IngUseOf(w) == IngUseAdjectival || wordClass == ClassEnAdjectiveOrVerb ||
                            (wordClass == ClassEnEdForm && EdUseOf(w) != EdUseVerbal) ||
                            (wordClass == ClassEnIngForm && IngUseOf(w) == 0);
    if (!adjectival) return false;
    auto adjectiveLike = [this](int k) {
        TBaseExprWord* x = wordOf(k);
        return IsValidIndex(k) && (x->Category == CatAdjective || EdUseOf(x) == EdUseAdjectival ||
                                   IngUseOf(x) == IngUseAdjectival);
    };
    const int c = textIn(i + 1, u"<and><or><&>"_tags) && adjectiveLike(i + 2) ? i + 2 : i + 1;
    if (textIn(i, u"<called><named>"_tags)) return false;
    if (!nounGroupOf(c)) return false;
    const TCategory category = categoryOf(c);
    TBaseExprWord* x = wordOf(c);
    const bool fits = category == CatNoun || category == CatAdjective || category == CatModifier ||
                      EdUseOf(x) == EdUseAdjectival || IngUseOf(x) == IngUseAdjectival;
    return fits && !IsAdjectivalGroup(c);
}

void TExpressionEnHelpers::GroupAdjective(int i) {
    if (!IsValidIndex(i) || nounGroupOf(i)) return;
    TBaseExprWord* w = wordOf(i);
    if (!(w->Category == CatAdjective || EdUseOf(w) == EdUseAdjectival || IngUseOf(w) == IngUseAdjectival))
        return;
    const int c = textIn(i + 1, u"<and><or><&>"_tags) && categoryOf(i + 2) == CatAdjective ? i + 1 : i;
    const bool calledOrNamed = textIn(i, u"<called><named>"_tags);
    if (!calledOrNamed) {
        const TCategory category = categoryOf(c + 1);
        if (TBaseExprGroup* group = nounGroupOf(c + 1);
            group && (category == CatNoun || category == CatAdjective || category == CatModifier) &&
            !IsAdjectivalGroup(c + 1)) {
            group->SetFirst(i);
            if (categoryOf(i - 1) == CatAdverb) MoveAdverbIntoNextGroup(i - 1);
            if (TBaseExprGroup* now = nounGroupOf(i); now && categoryOf(now->First - 1) == CatPreposition)
                now->SetKind(KindPrepositional);
            return;
        }
    }
    const TGroupKind kind = categoryOf(i - 1) == CatPreposition              ? KindPrepositional
                            : calledOrNamed && nounGroupOf(i - 1) != nullptr ? KindPostposedAttribute
                                                                             : KindPredicative;
    const int g = GetWords()->AddGroup(i, GroupTypeNoun);
    if (g < 0) return;
    GetWords()->GetGroup(g)->SetKind(kind);
}

void TExpressionEnHelpers::GroupThat(int i) {
    if (!textIn(i, u"<that><that1>"_tags) || nounGroupOf(i)) return;
    if (TBaseExprGroup* next = nounGroupOf(i + 1)) {
        const int head = GetNounGroupHead(i + 1);
        if (categoryOf(head) == CatNoun || wordClassOf(head) == ClassEnIngForm) {
            next->SetFirst(i);
            wordOf(i)->AddFeature(FeatUsedAsDeterminer);
            return;
        }
    }
    const int g = GetWords()->AddGroup(i, GroupTypeNoun);
    if (g < 0) return;
    wordOf(i)->AddFeature(FeatUsedAsPronoun);
    TBaseExprGroup* group = GetWords()->GetGroup(g);
    group->Gender = GroupGenderNeuter;
    group->Number = 1;
}

void TExpressionEnHelpers::MoveAdverbIntoNextGroup(int i) {
    if (!IsValidIndex(i)) return;
    if (TBaseExprGroup* group = nounGroupOf(i); group && group->Last == i) {
        if (group->First != i)
            group->SetLast(i - 1);
        else
            GetWords()->DeleteGroup(group->GetIndex());
    }
    if (nounGroupOf(i) || !nounGroupOf(i + 1) || categoryOf(i) != CatAdverb || IsAdjectivalGroup(i + 1))
        return;
    int b = i;
    while (textIn(b - 1, CoordinationList) && categoryOf(b - 2) == CatAdverb)
        b -= 2;
    if (categoryOf(b - 1) == CatPreposition) {
        TBaseExprGroup* next = nounGroupOf(i + 1);
        next->SetFirst(b);
        next->SetKind(KindPrepositional);
    }
}

void TExpressionEnHelpers::RemoveFromNounGroup(int i) {
    TBaseExprGroup* group = nounGroupOf(i);
    if (!group) return;
    if (group->First == group->Last) {
        DissolveOneWordNounGroup(i);
    } else if (group->First == i) {
        group->SetFirst(i + 1);
    } else if (group->Last == i) {
        const int head = GetNounGroupHead(i);
        int b = i - 1;
        while (b != group->First && categoryOf(b) == CatAdverb)
            --b;
        group->SetLast(b);
        NominalizeAdjectiveHead(b);
        if (head == i) {
            wordOf(i)->ExcludeFeature(FeatGroupHead);
            SetGroupHead(b, false);
        }
    } else {
        const int last = group->Last;
        wordOf(i)->ExcludeFeature(FeatGroupHead);
        group->SetLast(i - 1);
        SetGroupHead(i - 1, false);
        const int g = GetWords()->AddGroup(i + 1, GroupTypeNoun);
        if (g < 0) return;
        GetWords()->GetGroup(g)->SetLast(last);
        SetGroupHead(last, false);
    }
}

void TExpressionEnHelpers::DissolveOneWordNounGroup(int i) {
    if (!IsOneWordNounGroup(i)) return;
    TBaseExprGroup* group = nounGroupOf(i);
    TBaseExprGroup* before = realGroupOf(i - 1);
    if (group->HasFlag(GFlagTwoObjectPair) && before && before->HasFlag(GFlagTwoObjectPair) &&
        before->Kind == KindFirstObject) {
        before->ExcludeFlag(GFlagTwoObjectPair);
        before->SetKind(KindObject);
    }
    if (TBaseExprGroup* own = nounGroupOf(i)) GetWords()->DeleteGroup(own->GetIndex());
}

void TExpressionEnHelpers::NominalizeAdjectiveHead(int a) {
    if (!IsValidIndex(a)) return;
    TBaseExprWord* w = wordOf(a);
    const TWordClass alternative = w->AltWordClass;
    if (alternative != ClassEnNounOrAdjective && alternative != ClassEnNounVerbOrAdjective) return;
    if (w->WordClass != ClassEnAdjective || EdUseOf(wordOf(a + 1)) != EdUseVerbal || !IsValidIndex(a + 1))
        return;
    TBaseExprGroup* group = nounGroupOf(a);
    if (!group || categoryOf(group->First) != CatDeterminer) return;
    // The adjective itself must be read as one ("the rich paid": the word before it is the article).
    if (w->Category != CatAdjective) return;
    w->SetWordClass(ClassOfReading(alternative, CatNoun, SourceLanguage));
    SetGroupHead(a, false);
}

} // namespace wf
