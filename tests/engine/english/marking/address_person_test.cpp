// The person, gender and number of "you" by the chosen form of address, per target and context.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// These tests build short English sentences by hand, run one step of the analysis on them and
// compare what it leaves on "you". The target language and the address option come in through the
// EnglishText settings, which have to be complete before an EnglishBuilder is made from them. The
// first two tests call SetYouPersonFromOptions and read the person, gender, number and plural mark
// back from the words and groups. The last asks YouChoice for the option value in effect and needs
// neither groups nor tenses. Untouched is a marker outside the values the table expects, so a
// field that was not written can be told from one set to 0.
constexpr int Untouched = -9;

// The cast yields the same object the builder holds, so what an analysis step changes through this
// reference is what b.words() shows afterwards. The reference is only good while the builder
// lives.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// One run of the first test. When person is Untouched, gender and number of the row are not read,
// and the zeros there are mere filler.
struct Row {
    int target;
    const char* option;
    int value;
    bool allOf; // "all of you" rather than "you are"
    int person; // Untouched: the group keeps its values
    int gender;
    int number;
};

// The same option value is run with and without "all of" to show that context can override it.
// German value 0 gives person 2, number 1 for "you are" but person 5, number 2 for "all of you",
// while value 2 gives 6 and 2 both ways. In Polish, value 4 moves from 3 and 1 to 6 and 2 and
// keeps gender 3.
TEST(EnglishAddressPerson, YouByTargetOptionAndContext) {
    const Row rows[] = {
        {TargetGerman, "EnPronounYouEnDe", 0, false, 2, 0, 1},
        {TargetGerman, "EnPronounYouEnDe", 1, false, 5, 0, 2},
        {TargetGerman, "EnPronounYouEnDe", 2, false, 6, 0, 2},
        {TargetGerman, "EnPronounYouEnDe", 0, true, 5, 0, 2},
        {TargetGerman, "EnPronounYouEnDe", 1, true, 5, 0, 2},
        {TargetGerman, "EnPronounYouEnDe", 2, true, 6, 0, 2},
        {TargetGerman, "EnPronounYouEnDe", 3, false, Untouched, 0, 0},
        {TargetPolish, "EnPronounYouEnPl", 4, false, 3, 3, 1},
        {TargetPolish, "EnPronounYouEnPl", 4, true, 6, 3, 2},
        {TargetPolish, "EnPronounYouEnPl", 1, false, 2, 3, 1},
        {TargetPolish, "EnPronounYouEnPl", 7, false, 6, 0, 2},
        {TargetPolish, "EnPronounYouEnPl", 8, false, Untouched, 0, 0},
        {TargetSpanish, "EnPronounYouEnEs", 2, false, 5, 3, 2},
        {TargetItalian, "EnPronounYouEnIt", 2, true, 6, 0, 2},
        {TargetFrench, "EnPronounYouEnFr", 2, false, Untouched, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(u"%1 %2=%3 %4"_s.arg(row.target)
                         .arg(QString::fromUtf8(row.option))
                         .arg(row.value)
                         .arg(row.allOf)
                         .toStdString());
        // ASSERT_TRUE inside the lambda leaves only the lambda, so an option name that is not
        // accepted is reported and the rest of the row still runs.
        EnglishText text(row.target, {}, [&](TSettingsSnapshot& s) {
            ASSERT_TRUE(EnglishText::SetByName(s, QString::fromUtf8(row.option), row.value));
        });
        EnglishBuilder b(text);
        // Index of "you" in the sentence: 0 when it comes first, 2 after "all" and "of". The group
        // and all later lookups go by it.
        int you = 0;
        if (row.allOf) {
            // "all" gets a group of its own and "of" stays outside any, so "you" is still a
            // one-word group here. The plural reading has to be found from the words before that
            // group.
            b.word(u"all"_s, ClassEnAdjectivalPronoun, CatPronoun)
                .group(0, 0)
                .word(u"of"_s, ClassEnPreposition, CatPreposition);
            you = 2;
        }
        b.word(u"you"_s, ClassEnPronoun, CatPronoun)
            .group(you, you, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) {
                // The marker goes into all three fields before the step runs. Left at their
                // defaults, a row that expects no change could pass although the step had written
                // those same values.
                g.TargetPersonNumber = Untouched;
                g.Gender = Untouched;
                g.Number = Untouched;
            });
        b.word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
        // The step runs once the verb is in place, so it sees the whole sentence.
        englishSentence(b).SetYouPersonFromOptions();
        // The group is reached through its word because its position differs: it is the first
        // group in "you are" but the second after "all".
        TBaseExprGroup* group = b.words().WordAt(you)->GetGroup();
        ASSERT_NE(group, nullptr);
        if (row.person == Untouched) {
            EXPECT_EQ(group->TargetPersonNumber, Untouched);
            EXPECT_EQ(group->Gender, Untouched);
            EXPECT_EQ(group->Number, Untouched);
        } else {
            EXPECT_EQ(group->TargetPersonNumber, row.person);
            EXPECT_EQ(group->Gender, row.gender);
            EXPECT_EQ(group->Number, row.number);
            // The person must reach the word as well as its group.
            EXPECT_EQ(b.words().WordAt(you)->TargetPersonNumber, row.person);
        }
        // The plural mark follows the context and not the option: German value 1 gives number 2 in
        // both contexts, yet only "all of you" carries the feature.
        EXPECT_EQ(b.words().WordAt(you)->HasFeature(FeatPluralYou), row.allOf);
    }
}

// Here "all" follows the pronoun inside the same group, words 0 to 1. Option value 0 would give a
// lone "you" person 2, as in the table above; the closing "all" turns it into 5, the same result
// as "all of you".
TEST(EnglishAddressPerson, YouAllEndingTheGroupIsPlural) {
    EnglishText text(TargetGerman, {},
                     [](TSettingsSnapshot& s) { EnglishText::SetByName(s, u"EnPronounYouEnDe"_s, 0); });
    EnglishBuilder b(text);
    b.word(u"you1"_s, ClassEnPronoun, CatPronoun)
        .word(u"all"_s, ClassEnAdjectivalPronoun, CatPronoun)
        .group(0, 1);
    englishSentence(b).SetYouPersonFromOptions();
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatPluralYou));
    EXPECT_EQ(b.words().GetGroup(0)->TargetPersonNumber, 5);
}

// German "you" by the text while the option holds "du" and the run lets the text decide: a courtesy title
// or an instruction is formal; a first name, an endearment or a request for the speaker keeps "du"; the
// other choices of the option stay as they are.
TEST(EnglishAddressPerson, GermanYouByTheText) {
    struct Case {
        std::vector<std::pair<QString, TWordClass>> words; // text and word class
        int option;
        bool byText;
        int choice;
    };
    // Some cases differ in one point only. "click the button" gives 2 with byText on and 0 with it
    // off, and "Dear Mr Becker" gives 2 from option 0 but stays 1 from option 1. "click it,
    // darling" shows the endearment outweighing the instruction.
    const Case cases[] = {
        {{{u"Dear"_s, ClassEnAdjective}, {u"Mr"_s, ClassEnNounSingular}, {u"Becker"_s, ClassEnNounSingular}},
         0,
         true,
         2},
        {{{u"click"_s, ClassEnVerbBase}, {u"the"_s, ClassEnNumeral}, {u"button"_s, ClassEnNounSingular}},
         0,
         true,
         2},
        {{{u"please"_s, ClassEnAdverb},
          {u"do"_s, ClassEnNumeral},
          {u"not"_s, ClassEnNumeral},
          {u"open"_s, ClassEnVerbBase},
          {u"it"_s, ClassEnPronoun}},
         0,
         true,
         2},
        {{{u"call"_s, ClassEnVerbBase}, {u"me"_s, ClassEnPronoun}}, 0, true, 0},
        {{{u"click"_s, ClassEnVerbBase},
          {u"it"_s, ClassEnPronoun},
          {u","_s, ClassNotSet},
          {u"darling"_s, ClassEnNounSingular}},
         0,
         true,
         0},
        {{{u"can"_s, ClassEnNumeral}, {u"you"_s, ClassEnPronoun}, {u"help"_s, ClassEnVerbBase}}, 0, true, 0},
        {{{u"click"_s, ClassEnVerbBase}, {u"the"_s, ClassEnNumeral}, {u"button"_s, ClassEnNounSingular}},
         0,
         false,
         0},
        {{{u"Dear"_s, ClassEnAdjective}, {u"Mr"_s, ClassEnNounSingular}, {u"Becker"_s, ClassEnNounSingular}},
         1,
         true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front().first.toStdString() + " option " + std::to_string(c.option) +
                     (c.byText ? " by text" : " kept"));
        // Both settings are needed: the option holds the starting choice, and the flag lets the
        // words change it.
        EnglishText text(TargetGerman, {}, [&c](TSettingsSnapshot& s) {
            EnglishText::SetByName(s, u"EnPronounYouEnDe"_s, c.option);
            s.YouByContextEnDe = c.byText;
        });
        EnglishBuilder b(text);
        // Only base verbs get a verb category; "do", "can" and the rest are entered with none. The
        // choice therefore has to come from the texts, the classes and this one category.
        for (const auto& [word, wordClass] : c.words)
            b.word(word, wordClass, wordClass == ClassEnVerbBase ? CatVerb : CatNone);
        // The option is passed as a pointer to member, which tells YouChoice which language's
        // setting to resolve. The result is the choice itself, before any person is written to a
        // word.
        EXPECT_EQ(englishSentence(b).YouChoice(&TTransOptions::EnPronounYouEnDe), c.choice);
    }
}

} // namespace
} // namespace wf
