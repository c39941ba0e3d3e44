/*
 * Checks two passes that repair noun groups after they have been formed. Each test builds a short
 * sentence with chosen word classes, readings and group borders, runs AdjustNounGroups or
 * MarkPronominalEin once, and compares the words, their readings and the borders afterwards. The
 * passes may merge words, so an index used after a step need not mean the same word as before it.
 */
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"

#include <gtest/gtest.h>

namespace wf::noun_group_repairs_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;
using testing::wordTexts;

const int StepAdjustNounGroups = testing::germanStep(u"AdjustNounGroups");
const int StepMarkPronominalEin = testing::germanStep(u"MarkPronominalEin");

// Returns a function for the builder's set call that appends one reading to the word, so the order
// of the set calls is the order of the readings. The values are captured by copy and stay valid
// after this call returns. Without a base form, the reading takes the word's own text.
auto reading(TWordClass wordClass, int gender, const QString& base = QString(), TCategory category = CatNoun) {
    return [=](TBaseExprWord& w) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.WordClass = wordClass;
        m.Gender = gender;
        m.Category = category;
        m.BaseForm = base.isEmpty() ? w.Text : base;
    };
}

// Writes the groups as first-last:case, separated by spaces. A group with no case code ends in a
// bare colon, as in "0-1:", so one string compares the borders, the number of groups and the
// codes.
QString groups(TExpressionDe& s) {
    QStringList items;
    TBaseExprWords& words = *s.GetWords();
    for (int g = 0; g < words.GetGroupCount(); ++g) {
        const TBaseExprGroup* group = words.GetGroup(g);
        items << QStringLiteral("%1-%2:%3").arg(group->First).arg(group->Last).arg(group->CaseText);
    }
    return items.join(u' ');
}

TExprWordDe* wordAt(TExpressionDe& s, int i) { return s.GetWords()->GetWord(i); }

TEST(GermanNounGroupRepairs, Salutation) {
    GermanSentences g;
    // Liebe Anna, ...: Anna is a name kept as written, Liebe reads "lieb" and joins Anna's group.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Liebe"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 2, u"Liebe"_s))
            .set(reading(ClassDeAdjectiveE, -1, u"lieb"_s, CatAdjective))
            .word(u"Anna"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 2))
            .after(u","_s)
            .word(u","_s, ClassDeLocution, CatNone)
            .group(1, 1, GroupTypeNoun);
    });
    // The step meets the word in lower case, while its noun reading still has the base form
    // "Liebe". The adjective reading "lieb" must win.
    wordAt(s, 0)->Text = u"liebe"_s;
    g.runStep(s, StepAdjustNounGroups);
    EXPECT_EQ(wordAt(s, 0)->BaseForm, u"lieb"_s);
    // Only one of the two readings may be raised to user priority; the other stays normal.
    EXPECT_EQ(wordAt(s, 0)->Meanings.GetItem(0).Priority, PriorityUser);
    EXPECT_EQ(wordAt(s, 0)->Meanings.GetItem(1).Priority, PriorityNormal);
    EXPECT_EQ(wordAt(s, 1)->Translate, 0);
    EXPECT_TRUE(wordAt(s, 1)->HasFeature(FeatLastName));
    EXPECT_TRUE(wordAt(s, 1)->HasFeature(FeatPerson));
    // The group was built as 1-1 around "Anna" and now begins at word 0. The comma remains
    // outside.
    EXPECT_EQ(groups(s), u"0-1:"_s);
}

TEST(GermanNounGroupRepairs, DasAndereBecomesOneWord) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"das"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"andere"_s, ClassDeAdjectiveE, CatAdjective)
            .group(0, 1, GroupTypeNoun);
    });
    g.runStep(s, StepAdjustNounGroups);
    // Two words become a single one with a space inside it, so the list has one entry.
    EXPECT_EQ(wordTexts(*s.GetWords()), QStringList{u"das andere"_s});
}

TEST(GermanNounGroupRepairs, LinksAloneAndInAGroup) {
    {
        GermanSentences g;
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            b.word(u"links"_s, ClassDeAdverb, CatAdverb)
                .set(reading(ClassDeAdverb, -1, u"links"_s, CatAdverb))
                .group(0, 0);
        });
        g.runStep(s, StepAdjustNounGroups);
        // Standing alone in its sentence, the adverb is given a capital letter and its reading is
        // fixed with user priority.
        EXPECT_EQ(wordAt(s, 0)->Text, u"Links"_s);
        EXPECT_EQ(wordAt(s, 0)->Meanings.GetItem(0).Priority, PriorityUser);
    }
    {
        GermanSentences g;
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            // Here "links" can also be a form of the noun "Link", and that reading comes first.
            // After a pronoun and a verb the adverb must be chosen instead.
            b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"geht"_s, ClassDeThirdSingularOnly, CatVerb)
                .word(u"links"_s, ClassDeAdverb, CatAdverb)
                .set(reading(ClassDeNounSingular, 1, u"Link"_s))
                .set(reading(ClassDeAdverb, -1, u"links"_s, CatAdverb))
                .group(2, 2);
        });
        g.runStep(s, StepAdjustNounGroups);
        EXPECT_EQ(wordAt(s, 2)->BaseForm, u"links"_s);
        EXPECT_EQ(wordAt(s, 2)->WordClass, ClassDeAdverb);
        // The group consisted of this word alone, and an adverb does not head a noun group, so the
        // group has to go.
        EXPECT_FALSE(s.IsWordInGroup(2));
    }
}

TEST(GermanNounGroupRepairs, AnDemSuperlative) {
    GermanSentences g;
    // er singt an dem besten -> er singt am besten
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"singt"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"an"_s, ClassDePreposition, CatPreposition)
            .word(u"dem"_s, ClassDeDefiniteArticle, CatDeterminer)
            .features({FeatGermanArticleSplitOff})
            .word(u"besten"_s, ClassDeSuperlativeEn, CatAdjective)
            .group(3, 4);
    });
    g.runStep(s, StepAdjustNounGroups);
    // Five words become four: "an" and the split-off "dem" are joined to "am", so "besten" moves
    // from index 4 to 3.
    EXPECT_EQ(wordTexts(*s.GetWords()).join(u'|'), u"er|singt|am|besten"_s);
    EXPECT_EQ(wordAt(s, 3)->WordClass, ClassDeSuperlative);
    // The joined "am" stays in the sentence but gives no output of its own.
    EXPECT_EQ(wordAt(s, 2)->ProducesOutput, 0);
}

TEST(GermanNounGroupRepairs, QuantitiesAndYears) {
    GermanSentences g;
    // Anfang 2005 | wir alle | drei Prozent | einige
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Anfang"_s, ClassDeNounSingular, CatNoun)
            .word(u"2005"_s, ClassDeCardinalNumeral, CatNumeral)
            .features({FeatYear})
            .word(u"wir"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"alle"_s, ClassDeDeterminerE, CatDeterminer)
            .word(u"einige"_s, ClassDeDeterminerE, CatDeterminer)
            .group(0, 0)
            .group(1, 1)
            .group(2, 2)
            .group(3, 3)
            .group(4, 4);
    });
    g.runStep(s, StepAdjustNounGroups);
    // The changed text and category turn "Anfang" into a preposition, which leaves its noun group,
    // and the year after it becomes a prepositional group.
    EXPECT_EQ(wordAt(s, 0)->Text, u"AnfangP"_s);
    EXPECT_EQ(wordAt(s, 0)->Category, CatPreposition);
    EXPECT_FALSE(s.IsWordInGroup(0));
    EXPECT_EQ(s.GetWords()->GetWord(1)->GetGroup()->Kind, KindPrepositional);
    // Three of the five groups remain: the one around "Anfang" is gone, "wir" and "alle" share
    // 2-3, and "einige" has received the plural code 58.
    EXPECT_EQ(groups(s), u"1-1: 2-3: 4-4:58"_s);
    EXPECT_EQ(s.GetWords()->GetWord(2)->GetGroup()->Number, 2);
}

TEST(GermanNounGroupRepairs, LoneEinIsThePronoun) {
    struct Row {
        QString text, code;
    };
    // A lone "ein" is the nominative masculine or the nominative/accusative neuter, never "einen".
    const Row rows[] = {{u"ein"_s, u"1m14n"_s}, {u"einen"_s, u"4m"_s}, {u"einer"_s, u"1m23f"_s},
                        {u"eines"_s, u"14n2m2n"_s}};
    // In the codes a letter closes a set of cases: 1m23f for "einer" is nominative masculine, or
    // genitive or dative feminine.
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"ich"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"kaufe"_s, ClassDeFirstSingularOrSubjunctive, CatVerb)
                .word(row.text, ClassDeIndefiniteArticle, CatDeterminer)
                .set([](TBaseExprWord& w) { w.ProducesOutput = 0; })
                .group(2, 2);
        });
        g.runStep(s, StepMarkPronominalEin);
        EXPECT_EQ(groups(s), u"2-2:"_s + row.code) << row.text.toStdString();
        EXPECT_EQ(wordAt(s, 2)->Category, CatPronoun);
        // The word was built with 0 here, so the 1 shows that the step switched its output on.
        EXPECT_EQ(wordAt(s, 2)->ProducesOutput, 1);
    }
    // Chained to a later group: left alone.
    GermanSentences g;
    // The flag says that the group continues in a later one, so "einen" is still the article of a
    // noun further on and must remain a determiner.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"einen"_s, ClassDeIndefiniteArticle, CatDeterminer)
            .group(0, 0, GroupTypeNoun, KindNoFunction, {GFlagChainContinuesLater});
    });
    g.runStep(s, StepMarkPronominalEin);
    EXPECT_EQ(wordAt(s, 0)->Category, CatDeterminer);
}

} // namespace
} // namespace wf::noun_group_repairs_test
