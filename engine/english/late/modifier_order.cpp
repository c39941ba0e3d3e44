// The order of noun modifiers for Polish and the Romance targets: English stacks nouns and names in front
// of the head ("the city council", "a tree-lined street"), these languages put most of them behind it as a
// genitive or a prepositional phrase ("rada miasta", "le conseil de la ville", "une rue bordée par des
// arbres"). This file holds the pass with its small parts: "a friend of mine", Polish "raport o ...", and
// the noun-hyphen-participle compounds, and the later step that puts the adjectives behind their noun;
// the per-group decisions are in late/modifier_order_groups.cpp.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/target/romance_order.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

const TTagList PossessivePronouns{u"<mine><yours><hers><his><its><ours><theirs>"};

} // namespace

void TExpressionEn::ReorderNounModifiers() {
    const bool polish = TargetLanguage == TargetPolish;
    const bool romance = TargetLanguage >= TargetFrench && TargetLanguage <= TargetPortuguese;
    if (!romance && !(polish && Settings().MoveWordsBeforeNames)) return;
    MovePossessiveAfterOf();
    OrderNounGroupModifiers();
    PutAboutAfterReport();
    RenderNounParticipleCompounds();
}

void TExpressionEn::PlaceAdjectivesAfterNouns() {
    // Once the modifiers are in their places, the adjectives of each noun group go behind the noun as the
    // French, Italian and Spanish targets want them; the shared operation does nothing for other targets.
    wf::PlaceAdjectivesAfterNouns(*this);
}

void TExpressionEn::MovePossessiveAfterOf() {
    // "a friend of mine" → "of mine a friend": the pronoun is then rendered as a possessive in front.
    TBaseExprWords* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!textIs(i, u"of") || wordOf(i)->ProducesOutput || categoryOf(i - 1) != CatNoun) continue;
        TBaseExprGroup* group = nounGroupOf(i - 1);
        TBaseExprGroup* pronoun = nounGroupOf(i + 1);
        if (!group || !pronoun || pronoun->First != i + 1 || pronoun->Last != i + 1 ||
            !textIn(i + 1, PossessivePronouns))
            continue;
        wordOf(i)->AddFeature(FeatKeptInPlace);
        wordOf(i + 1)->AddFeature(FeatKeptInPlace);
        words->DeleteGroupOfWord(i + 1);
        const int first = group->First;
        if (!words->MoveWord(i, first, true, true) || !words->MoveWord(i + 1, first + 1, true, true))
            continue;
        group->SetFirst(first);
        i += 1; // on after the pronoun, now where it stood
    }
}

void TExpressionEn::PutAboutAfterReport() {
    // Polish "raport o ...": a report or information followed by words moved behind it.
    if (TargetLanguage != TargetPolish) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TBaseExprGroup* group = nounGroupOf(i);
        if (!group || !WordHasFeature(i, FeatGroupHead) || !baseFormIn(i, u"<report><information>"_tags)) continue;
        const int a = i + 1;
        if (!WordHasFeature(a, FeatMovedByRule)) continue;
        int run = a;
        while (WordHasFeature(run + 1, FeatMovedByRule) || WordHasFeature(run + 1, FeatMovedNameModifier))
            ++run;
        if (run <= group->Last) continue; // the moved words do not reach beyond the group
        wordOf(a)->AddTextBefore(u"o"_s);
        TBaseExprGroup* end = realGroupOf(run);
        const int last = end ? end->Last : run;
        for (int k = a; k <= last; ++k)
            if (!WordHasFeature(k, FeatNameModifier) && !WordHasFeature(k, FeatMovedNameModifier))
                wordOf(k)->RuleValue2 = CaseLocative;
        i = last;
    }
}

void TExpressionEn::RenderNounParticipleCompounds() {
    // "tree-lined": the noun becomes the agent of the participle ("przez drzewa", "par des arbres").
    QString agent;
    switch (TargetLanguage) {
    case TargetPolish: agent = u"przez"_s; break;
    case TargetFrench: agent = u"par"_s; break;
    case TargetItalian: agent = u"da"_s; break;
    case TargetSpanish:
    case TargetPortuguese: agent = u"por"_s; break;
    default: return;
    }
    TBaseExprWords* words = GetWords();
    for (int j = 0; j + 2 < words->GetCount(); ++j) {
        TBaseExprGroup* group = realGroupOf(j);
        if (categoryOf(j) != CatNoun || !IsHyphenCompound(j) || GetCompoundFirst(j) != j ||
            !textIs(j + 1, u"-") || !ParticipleUseIs(j + 2, EdUseAdjectival) || !group ||
            realGroupOf(j + 2) != group)
            continue;
        wordOf(j)->AddTextBefore(agent);
        if (TargetLanguage == TargetPolish) wordOf(j)->RuleValue2 = CaseAccusative;
        wordOf(j + 1)->ProducesOutput = 0;
        const int b = group->Last;
        if (b == j + 2) {
            // A participle closing its group goes in front of its agent.
            if (!words->MoveWord(j + 2, j, true, true)) continue;
            if (!realGroupOf(j) && group->First == j + 1) group->SetFirst(j);
            j += 2;
            continue;
        }
        // Behind the group's last word; the agent behind it, each a postnominal group.
        if (!words->MoveWord(j + 2, b + 1, true, true)) continue;
        const int participle = words->AddGroup(b, GroupTypeNoun);
        if (TBaseExprGroup* g = words->GetGroup(participle)) g->SetKind(KindPostposedAttribute);
        wordOf(b)->AddFeature(FeatRelatedGenderCaseNumberBack);
        if (!words->MoveWordRange(j, j + 1, b + 1)) continue;
        const int agentGroup = words->AddGroup(b - 1, GroupTypeNoun);
        if (TBaseExprGroup* g = words->GetGroup(agentGroup)) {
            g->SetLast(b);
            g->SetKind(KindPostposedAttribute);
            SetGroupHead(b - 1, true);
        }
        j = b;
    }
}

} // namespace wf
