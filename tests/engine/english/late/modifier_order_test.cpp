// The order of noun modifiers for Polish and the Romance targets: marks and genitive cases, the move
// behind the head ("the city council" → "council city"), what keeps a group as written, "a friend of
// mine", "year" with its numeral, Polish "raport o ...", and noun-hyphen-participle compounds.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::modifier_order_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// One sentence under test, built word by word through b. The expression works on a raw pointer to
// the text's List, so the EnglishText has to be declared before the Sentence and outlive it, as
// the tests here do.
struct Sentence {
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    // Looks up by present position, so after ReorderNounModifiers the same index can give a
    // different word: in "the city council" index 1 is "city" before the move and "council" after
    // it.
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    TBaseExprGroup* g(int i) { return b.words().GetWord(i)->GetGroup(); }
    // Words without output stay in the list and therefore in this string, which is why the silent
    // "of" and "-" show up in the expected texts below.
    QString texts() {
        QStringList out;
        for (int i = 0; i < b.words().GetCount(); ++i)
            out << w(i)->Text;
        return out.join(u' ');
    }
    // Word i's text, group bounds and group kind: "city[2-2:21]".
    QString grouped(int i) {
        TBaseExprGroup* group = g(i);
        if (!b.words().IsRealGroup(group)) return w(i)->Text;
        return u"%1[%2-%3:%4]"_s.arg(w(i)->Text)
            .arg(group->First)
            .arg(group->Last)
            .arg(GroupKindCode(group->Kind));
    }
    EnglishBuilder b;
};

// "the city council meets": "city" a noun modifier (68 and 70) before the head.
void cityCouncil(Sentence& t, const std::function<void(EnglishBuilder&)>& city = {}) {
    // Positions the tests rely on: "the" 0, "city" 1, "council" 2, "meets" 3. The group covers 0
    // to 2 with "council" as its head.
    t.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"city"_s, ClassEnNounSingular, CatNoun)
        .features({FeatNameModifier, FeatNounModifier});
    // The hook has to run here: its builder calls name no index and act on the word added last, so
    // after the next statement they would change a later word instead of "city".
    if (city) city(t.b);
    t.b.word(u"council"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .group(0, 2, GroupTypeNoun, KindSubject);
    t.b.word(u"meets"_s, ClassEnVerbThirdPerson, CatVerb).tense(1);
}

// Polish takes both the case and the move only with MoveWordsBeforeNames on, while French gets
// them with it off. The move setting governs the move alone: with it off, Polish and Portuguese
// still mark the genitive but leave "city" in front. German, English and Russian do neither.
TEST(EnglishModifierOrder, TargetsSwitchAndMoveSetting) {
    const struct {
        int target;
        bool moveWordsBeforeNames; // the switch of the Polish moves
        bool changeOrder;          // the move setting
        bool marked;               // the genitive case is given
        bool moved;
        QString prefix;
    } rows[] = {
        {TargetPolish, true, true, true, true, u""_s},
        {TargetPolish, false, true, false, false, u""_s},
        {TargetPolish, true, false, true, false, u""_s},
        {TargetFrench, false, true, true, true, u"de "_s},
        {TargetItalian, true, true, true, true, u"di "_s},
        {TargetSpanish, true, true, true, true, u"de "_s},
        {TargetPortuguese, true, false, true, false, u""_s},
        {TargetGerman, true, true, false, false, u""_s},
        {TargetEnglish, true, true, false, false, u""_s},
        {TargetRussian, true, true, false, false, u""_s},
    };
    for (const auto& r : rows) {
        // The move setting also governs the Romance rows, despite the ending of its name:
        // Portuguese, with it off, keeps the order. The lambda may hold r by reference because
        // text lives no longer than one pass of the loop.
        EnglishText text(r.target, {}, [&r](TSettingsSnapshot& s) {
            s.MoveWordsBeforeNames = r.moveWordsBeforeNames;
            s.EnChangeOrderObjectQualifierEnPl = r.changeOrder;
        });
        Sentence t(text);
        cityCouncil(t);
        t.s().ReorderNounModifiers();
        const std::string row = std::to_string(r.target) + " " + std::to_string(r.moveWordsBeforeNames) +
                                std::to_string(r.changeOrder);
        EXPECT_EQ(t.texts(), r.moved ? u"the council city meets"_s : u"the city council meets"_s) << row;
        const int city = r.moved ? 2 : 1;
        EXPECT_EQ(t.w(city)->RuleValue2, r.marked ? CaseGenitive : CaseUnset) << row;
        // A moved modifier trades its front mark for the moved mark.
        EXPECT_EQ(t.w(city)->HasFeature(FeatNameModifier), !r.moved) << row;
        EXPECT_TRUE(t.w(city)->HasFeature(FeatNounModifier)) << row;
        if (!r.moved) {
            // Left in place, "city" still belongs to the undivided group 0 to 2, whether or not it
            // got the genitive. The remaining checks describe the split and hold for moved rows
            // only.
            EXPECT_EQ(t.grouped(1), u"city[0-2:7]"_s) << row;
            continue;
        }
        // The head's group ends at the head; the moved word is a genitive group of its own.
        EXPECT_EQ(t.grouped(1), u"council[0-1:7]"_s) << row;
        // The old group 0-2 is cut in two without a gap: 0-1 keeps kind 7, and 2-2 gets kind 21.
        // "city" needs its own FeatGroupHead since it is now the only word of its group.
        EXPECT_EQ(t.grouped(2), u"city[2-2:21]"_s) << row;
        EXPECT_TRUE(t.g(2)->HasFlag(GFlagChainWalkThrough)) << row;
        EXPECT_TRUE(t.w(2)->HasFeature(FeatMovedNameModifier)) << row;
        EXPECT_TRUE(t.w(2)->HasFeature(FeatGroupHead)) << row;
        // The preposition hangs on the new group and not on the word; Polish has none and relies
        // on the genitive alone. In the title test below no group is split off, and the word
        // itself carries it.
        EXPECT_EQ(t.g(2)->TextsBefore, r.prefix.isEmpty() ? QStringList() : QStringList{r.prefix}) << row;
    }
}

// All rows run on the default settings. The "plain" row shows that these allow the move, so in the
// other rows it is the changed separator or word that holds "city" back.
TEST(EnglishModifierOrder, SlashesAmpersandsAndQuotesKeepTheOrder) {
    const struct {
        const char* name;
        std::function<void(EnglishBuilder&)> city;
        bool moved;
    } rows[] = {
        {"plain", {}, true},
        {"slash after", [](EnglishBuilder& b) { b.after(u"/"_s); }, false},
        {"ampersand after", [](EnglishBuilder& b) { b.after(u" & "_s); }, false},
        {"glued slash before",
         [](EnglishBuilder& b) { b.set([](TExprWordEn& w) { w.LeadingText = u"/"_s; }); }, false},
        {"comma and quote", [](EnglishBuilder& b) { b.after(u",\""_s); }, false},
        {"quoted word", [](EnglishBuilder& b) { b.set([](TExprWordEn& w) { w.TrailingText = u"\""_s; }); },
         false},
        {"unknown capitalised word",
         [](EnglishBuilder& b) { b.set([](TExprWordEn& w) { w.Text = u"Cuxby"_s; }).guessed(); }, false},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetPolish);
        Sentence t(text);
        cityCouncil(t, r.city);
        t.s().ReorderNounModifiers();
        // Looking for the head at 1 works for the renamed "Cuxby" row too: if nothing moved,
        // position 1 holds the modifier, whatever its text.
        EXPECT_EQ(t.w(1)->Text == u"council", r.moved) << r.name << " " << t.texts().toStdString();
    }
}

TEST(EnglishModifierOrder, BehindATitleHeadTheRangeStaysInTheGroup) {
    // French "the city mayor Smith": the title is the head, the modifier goes right behind it, inside the
    // group, and "de " goes before the moved word.
    EnglishText text(TargetFrench);
    Sentence t(text);
    t.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"city"_s, ClassEnNounSingular, CatNoun)
        .features({FeatNameModifier, FeatNounModifier});
    // FeatGroupHead is on "Smith", yet the modifier stops behind "mayor": the FeatTitle word in
    // front of the name is what it is placed against.
    t.b.word(u"mayor"_s, ClassEnNounSingular, CatNoun)
        .features({FeatTitle})
        .word(u"Smith"_s, ClassEnNounSingular, CatNoun)
        .features({FeatLastName, FeatGroupHead});
    t.b.group(0, 3, GroupTypeNoun, KindSubject).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
    t.s().ReorderNounModifiers();
    EXPECT_EQ(t.texts(), u"the mayor city Smith came"_s);
    EXPECT_EQ(t.grouped(2), u"city[0-3:7]"_s);
    // No group starts at "city", since "Smith" follows it in the same group, so the preposition
    // sits on the word; on the group it would belong to the whole phrase.
    EXPECT_EQ(t.w(2)->WordsBefore, u"de "_s);
    EXPECT_EQ(t.w(2)->RuleValue2, CaseGenitive);
}

TEST(EnglishModifierOrder, FriendOfMineGetsThePossessiveInFront) {
    for (const int target : {TargetPolish, TargetFrench, TargetGerman}) {
        EnglishText text(target);
        Sentence t(text);
        t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"friend"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead});
        t.b.group(0, 1, GroupTypeNoun, KindSubject);
        // "of" lies between the groups 0-1 and 3-3 and belongs to neither. It gives no output but
        // still travels with "mine", so "a friend" shifts from 0-1 to 2-3.
        t.b.word(u"of"_s, ClassEnPreposition, CatPreposition).noOutput();
        t.b.word(u"mine"_s, ClassEnPronoun, CatPronoun).group(3, 3, GroupTypeNoun, KindAttribute);
        t.b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        t.s().ReorderNounModifiers();
        if (target == TargetGerman) {
            EXPECT_EQ(t.texts(), u"a friend of mine came"_s);
            continue;
        }
        EXPECT_EQ(t.texts(), u"of mine a friend came"_s) << target;
        // The pronoun's own group 3-3 is gone: all four words share one group of the subject's
        // kind 7, which reaches back to 0 to take in the moved pair.
        EXPECT_EQ(t.grouped(1), u"mine[0-3:7]"_s) << target;
        EXPECT_TRUE(t.w(0)->HasFeature(FeatKeptInPlace) && t.w(1)->HasFeature(FeatKeptInPlace)) << target;
    }
}

TEST(EnglishModifierOrder, NumeralMovesWithYear) {
    // "a five year plan" → "a plan five year" ("plan pięcioletni" is the target's business).
    EnglishText text(TargetPolish);
    Sentence t(text);
    // "five" has no modifier mark of its own; it goes along because it stands right before the
    // marked "year". Moving "year" alone would leave "a five plan year".
    t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"five"_s, ClassEnNumeral, CatNumeral)
        .features({FeatNumberLike});
    t.b.word(u"year"_s, ClassEnNounSingular, CatNoun)
        .features({FeatNameModifier, FeatNounModifier})
        .word(u"plan"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead});
    t.b.group(0, 3, GroupTypeNoun, KindSubject);
    t.s().ReorderNounModifiers();
    EXPECT_EQ(t.texts(), u"a plan five year"_s);
    EXPECT_EQ(t.grouped(2), u"five[2-3:21]"_s);
    EXPECT_TRUE(t.w(2)->HasFeature(FeatMovedByRule));
    EXPECT_TRUE(t.w(3)->HasFeature(FeatMovedNameModifier));
    // "year" before a year number stays where it is.
    EnglishText other(TargetPolish);
    Sentence u(other);
    u.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"year"_s, ClassEnNounSingular, CatNoun)
        .features({FeatNameModifier, FeatNounModifier});
    u.b.word(u"2000"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike, FeatYear, FeatGroupHead});
    u.b.group(0, 2, GroupTypeNoun, KindSubject);
    u.s().ReorderNounModifiers();
    EXPECT_EQ(u.texts(), u"the year 2000"_s);
    EXPECT_TRUE(u.w(1)->HasFeature(FeatKeptInPlace));
    EXPECT_EQ(u.w(1)->RuleValue2, CaseUnset);
}

TEST(EnglishModifierOrder, CapitalisedModifiers) {
    // "EU farm regulations": "EU" keeps its marks and goes behind; another name written in capitals
    // outside a name group loses them and stays in front.
    for (const QString& name : {u"EU"_s, u"NATO"_s}) {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(name, ClassEnNounSingular, CatNoun)
            .features({FeatNameModifier, FeatNounModifier})
            .word(u"farm"_s, ClassEnNounSingular, CatNoun)
            .features({FeatNameModifier, FeatNounModifier});
        t.b.word(u"regulations"_s, ClassEnNounPlural, CatNoun)
            .features({FeatGroupHead})
            .group(0, 2, GroupTypeNoun, KindSubject);
        t.s().ReorderNounModifiers();
        const bool eu = name == u"EU";
        EXPECT_EQ(t.texts(), eu ? u"farm regulations EU"_s : u"NATO farm regulations"_s);
        TBaseExprWord* w = eu ? t.w(2) : t.w(0);
        EXPECT_EQ(w->RuleValue2, CaseGenitive) << name.toStdString();
        EXPECT_EQ(w->HasFeature(FeatMovedNameModifier) && w->HasFeature(FeatNounModifier), eu)
            << name.toStdString();
        // With || a false result means that both marks are gone, as for "NATO". For "EU" one of
        // them is enough, and the check before this one has shown FeatNounModifier to be there.
        EXPECT_EQ(w->HasFeature(FeatNameModifier) || w->HasFeature(FeatNounModifier), eu)
            << name.toStdString();
        // "farm" after a capitalised word loses its marks: it stays in front.
        EXPECT_FALSE(t.w(eu ? 0 : 1)->HasFeature(FeatNounModifier)) << name.toStdString();
    }
    // A capitalised modifier right before a lower-case head is kept as written, in the genitive.
    EnglishText text(TargetPolish);
    Sentence t(text);
    t.b.word(u"NATO"_s, ClassEnNounSingular, CatNoun).features({FeatNameModifier, FeatNounModifier});
    t.b.word(u"summit"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .group(0, 1, GroupTypeNoun, KindSubject);
    t.s().ReorderNounModifiers();
    EXPECT_EQ(t.texts(), u"NATO summit"_s);
    EXPECT_TRUE(t.w(0)->HasFeature(FeatWrittenForm));
    EXPECT_EQ(t.w(0)->RuleValue2, CaseGenitive);
}

TEST(EnglishModifierOrder, PossessivesTakeTheGenitive) {
    // "my friend's car" → "car my friend's", both words in the genitive.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        // "my" has no modifier mark, only "friend's" has one, yet the phrase must go as a unit:
        // "my" belongs to the friend, not to the car.
        t.b.word(u"my"_s, ClassEnAdjectivalPronoun, CatDeterminer)
            .word(u"friend's"_s, ClassEnGenitiveNoun, CatNoun)
            .features({FeatNameModifier});
        t.b.word(u"car"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(0, 2, GroupTypeNoun, KindSubject);
        t.s().ReorderNounModifiers();
        EXPECT_EQ(t.texts(), u"car my friend's"_s);
        EXPECT_EQ(t.w(1)->RuleValue2, CaseGenitive);
        EXPECT_EQ(t.w(2)->RuleValue2, CaseGenitive);
        EXPECT_EQ(t.w(1)->TargetNumber, 1);
        EXPECT_EQ(t.grouped(1), u"my[1-2:21]"_s);
        EXPECT_TRUE(t.w(1)->HasFeature(FeatMovedByRule) && t.w(2)->HasFeature(FeatMovedNameModifier));
    }
    // A possessive name: case 2.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"John's"_s, ClassEnGenitiveNoun, CatNoun).features({FeatNameModifier, FeatFirstName});
        t.b.word(u"car"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(0, 1, GroupTypeNoun, KindSubject);
        t.s().ReorderNounModifiers();
        // Finds the name on either side of "car", so this block pins the case and leaves the order
        // open.
        TBaseExprWord* john = t.w(0)->Text == u"John's" ? t.w(0) : t.w(1);
        EXPECT_EQ(john->RuleValue2, CaseGenitive);
    }
}

TEST(EnglishModifierOrder, PolishReportAboutMovedWords) {
    // "the new city report" → "report o the new city": the moved words in case 6, the noun kept genitive.
    for (const QString& head : {u"report"_s, u"plan"_s}) {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"new"_s, ClassEnAdjective, CatAdjective);
        t.b.word(u"city"_s, ClassEnNounSingular, CatNoun)
            .features({FeatNameModifier})
            .word(head, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead});
        t.b.group(0, 3, GroupTypeNoun, KindSubject);
        t.s().ReorderNounModifiers();
        // Only "city" is marked, but the article and adjective go with it, so the head ends up at
        // 0. In "the city council" above, "the" stays in front.
        EXPECT_EQ(t.texts(), head + u" the new city"_s);
        // "o " goes on the first moved word, here the article. "plan" is the counterexample: the
        // same move without a preposition. Qt treats null and empty strings as equal, so QString()
        // matches either.
        EXPECT_EQ(t.w(1)->WordsBefore, head == u"report" ? u"o "_s : QString()) << head.toStdString();
        EXPECT_EQ(t.w(1)->RuleValue2, head == u"report" ? CaseLocative : CaseUnset) << head.toStdString();
        EXPECT_EQ(t.w(2)->RuleValue2, head == u"report" ? CaseLocative : CaseUnset) << head.toStdString();
        EXPECT_EQ(t.w(3)->RuleValue2, CaseGenitive) << head.toStdString();
    }
}

TEST(EnglishModifierOrder, NounHyphenParticipleCompound) {
    // An open row has five words before "is": "a" 0, "tree" 1, "-" 2, "lined" 3, "street" 4. A
    // closing row has only "tree" 0, "-" 1, "lined" 2, and with no noun to pass, the participle
    // just changes places with "tree -".
    const struct {
        int target;
        bool closes; // "the street is tree-lined": the participle closes its group
        QString expected;
        QString agent;
    } rows[] = {
        {TargetPolish, false, u"a street lined tree - is"_s, u"przez "_s},
        {TargetFrench, false, u"a street lined tree - is"_s, u"par "_s},
        {TargetItalian, true, u"lined tree - is"_s, u"da "_s},
        {TargetSpanish, true, u"lined tree - is"_s, u"por "_s},
        {TargetGerman, false, u"a tree - lined street is"_s, u""_s},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        if (!r.closes) t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
        t.b.word(u"tree"_s, ClassEnNounSingular, CatNoun)
            .features({FeatSplitPart, FeatSplitFirstPart})
            .word(u"-"_s, ClassNoOutput, CatNone)
            .features({FeatSplitPart});
        t.b.word(u"lined"_s, ClassEnPastParticiple, CatVerb)
            .ed(EdUseAdjectival)
            .features({FeatSplitPart, FeatSplitLastPart});
        if (!r.closes) t.b.word(u"street"_s, ClassEnNounSingular, CatNoun).features({FeatGroupHead});
        const int last = t.b.words().GetCount() - 1;
        t.b.group(0, last, GroupTypeNoun, r.closes ? KindPostposedAttribute : KindSubject)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .tense(1);
        t.s().ReorderNounModifiers();
        EXPECT_EQ(t.texts(), r.expected) << r.target;
        if (r.target == TargetGerman) continue;
        const int noun = r.closes ? 1 : 3;
        EXPECT_EQ(t.w(noun)->WordsBefore, r.agent) << r.target;
        EXPECT_EQ(t.w(noun + 1)->ProducesOutput, 0) << r.target;
        // Polish needs the accusative after "przez "; the Romance targets express the agent by the
        // preposition alone, so no case is set.
        EXPECT_EQ(t.w(noun)->RuleValue2, r.target == TargetPolish ? CaseAccusative : CaseUnset) << r.target;
        if (r.closes) {
            EXPECT_EQ(t.grouped(0), u"lined[0-2:28]"_s) << r.target;
        } else {
            // The single group 0-4 becomes three that meet without gaps: 0-1 for the article and
            // head, 2-2 for the participle, 3-4 for the agent noun and its silent hyphen.
            EXPECT_EQ(t.grouped(1), u"street[0-1:7]"_s) << r.target;
            EXPECT_EQ(t.grouped(2), u"lined[2-2:28]"_s) << r.target;
            EXPECT_EQ(t.grouped(3), u"tree[3-4:28]"_s) << r.target;
            // "lined" no longer shares a group with "street", so it carries a mark pointing back
            // for gender, case and number. "tree" was not the head of the old group and has to
            // become one in its own.
            EXPECT_TRUE(t.w(2)->HasFeature(FeatRelatedGenderCaseNumberBack)) << r.target;
            EXPECT_TRUE(t.w(3)->HasFeature(FeatGroupHead)) << r.target;
        }
    }
}

TEST(EnglishModifierOrder, StepPlacesAdjectivesBehindTheNounForRomanceTargets) {
    // PlaceAdjectivesAfterNouns: "a red car" → "a car red" (French "une voiture rouge"); the adjective stays
    // in the noun's group, and a German target keeps the English order.
    constexpr int EntryOptionMovable = 26;
    for (const int target : {TargetFrench, TargetSpanish, TargetGerman}) {
        EnglishText text(target);
        Sentence t(text);
        t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"red"_s, ClassEnNounOrModifier, CatAdjective)
            .entryOption(EntryOptionMovable);
        t.b.word(u"car"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(0, 2, GroupTypeNoun, KindSubject);
        t.b.word(u"stops"_s, ClassEnVerbThirdPerson, CatVerb).tense(1);
        // Runs this one step by its name, so no other reordering can account for the result. The
        // name is a plain string, so the compiler won't notice if the step is renamed.
        t.s().RunStep(u"PlaceAdjectivesAfterNouns");
        const bool romance = target != TargetGerman;
        EXPECT_EQ(t.texts(), romance ? u"a car red stops"_s : u"a red car stops"_s) << target;
        // Bounds and kind are the same for all three targets; only the position of "red" differs,
        // 2 after the move and 1 without it. A noun modifier moved behind a plain head, by
        // contrast, gets a group of its own.
        EXPECT_EQ(t.grouped(romance ? 2 : 1), u"red[0-2:7]"_s) << target;
    }
}

} // namespace
} // namespace wf::modifier_order_test
