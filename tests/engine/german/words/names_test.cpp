/*
 * Runs single steps of the German analysis over hand-built sentences and checks which name
 * features the words gain or lose and which readings a noun keeps. A test sets the word classes
 * and features a step needs, runs that step alone and reads the words back by index. Two things
 * outlive a sentence and sit in the list behind GermanSentences: the surnames in Names and the
 * category answers in NameCategories. Tests of that carry-over therefore build their sentences, or
 * a nested list, from one and the same GermanSentences object. The last test runs no step and
 * compares the remembered category answers with direct lookups.
 */
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::names_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// Steps are found by name, so these tests hold when a step moves to another position; renaming a
// step means changing the text here.
const int StepMarkNameCategories = testing::germanStep(u"MarkNameCategories");
const int StepMarkPersonNames = testing::germanStep(u"MarkPersonNames");
const int StepUnmarkNamesAfterArticle = testing::germanStep(u"UnmarkNamesAfterArticle");

TExprWordDe* wordAt(TExpressionDe& s, int i) { return s.GetWords()->GetWord(i); }

// Neither "etwas" nor "ihm" has an entry in the categories below, so their thing and person
// features must come from the step itself. "Schulze" has none either and depends on "Doktor"
// directly before it.
TEST(GermanNames, CategoryFeatures) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.categories({u"Anna=femalename$"_s, u"Doktor=title$"_s, u"Mai=month$"_s, u"Montag=weekday$"_s,
                     u"Berlin=city$"_s, u"Hoffnung=femalename$,noname$"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Anna"_s, ClassDeGuessedName, CatNoun)
            .word(u"Doktor"_s, ClassDeNounSingular, CatNoun)
            .word(u"Schulze"_s, ClassDeGuessedName, CatNoun)
            .word(u"Mai"_s, ClassDeNounSingular, CatNoun)
            .word(u"Montag"_s, ClassDeNounSingular, CatNoun)
            .word(u"Berlin"_s, ClassDeNounSingular, CatNoun)
            .word(u"etwas"_s, ClassDeAdverb, CatPronoun)
            .word(u"ihm"_s, ClassDePronounDative, CatPronoun)
            .word(u"Hoffnung"_s, ClassDeNounSingular, CatNoun);
    });
    g.runStep(s, StepMarkNameCategories);
    EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatFirstName));
    EXPECT_TRUE(wordAt(s, 1)->HasFeature(FeatTitle));
    // A capitalised word after a title is a surname kept as written.
    EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatLastName));
    EXPECT_EQ(wordAt(s, 2)->Translate, 0);
    EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatMonthName));
    // One entry, month$, has to yield two features: the month name and the time expression.
    EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatTimeExpression));
    EXPECT_TRUE(wordAt(s, 4)->HasFeature(FeatDayName));
    EXPECT_TRUE(wordAt(s, 5)->HasFeature(FeatProperName));
    EXPECT_TRUE(wordAt(s, 6)->HasFeature(FeatThing));
    EXPECT_TRUE(wordAt(s, 7)->HasFeature(FeatPerson));
    // "Hoffnung" is listed as femalename$ and as noname$ too; the second entry must win, or an
    // ordinary noun would be taken for a first name.
    EXPECT_FALSE(wordAt(s, 8)->HasFeature(FeatFirstName));
}

// The category step is not run here, so "Ludwig" gets its first-name feature from the build. The
// person-name step must then reach over the particle "v." to find the surname at index 2.
TEST(GermanNames, FirstNameAndSurnameRecordedForLaterSentences) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Ludwig"_s, ClassDeGuessedName, CatNoun)
            .features({FeatFirstName, FeatPerson})
            .word(u"v."_s, ClassDeAdverb, CatAdverb)
            .word(u"Beethoven"_s, ClassDeGuessedName, CatNoun)
            .set([](TBaseExprWord& w) { w.SourceToken = u"Beethoven"_s; })
            .word(u"komponiert"_s, ClassDeThirdOrIhr, CatVerb);
    });
    g.runStep(s, StepMarkPersonNames);
    TExprWordDe* surname = wordAt(s, 2);
    EXPECT_TRUE(surname->HasFeature(FeatLastName));
    EXPECT_EQ(surname->Translate, 0);
    EXPECT_TRUE(surname->HasFeature(FeatSplitLastPart));
    EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatSplitFirstPart));
    // The name is one span from word 0 to word 2, and the particle in the middle belongs to it
    // although it is neither the first nor the last part.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(wordAt(s, i)->HasFeature(FeatSplitPart)) << i;
    EXPECT_FALSE(wordAt(s, 3)->HasFeature(FeatSplitPart));
    // The record is kept in the list, not in the sentence, which is why it can serve the next
    // build. Only a count above zero is required, not an exact number.
    EXPECT_GT(g.list().Names.FrequencyOf(u"Beethoven"_s), 0);

    // The next sentence finds the name again.
    TExpressionDe& next = g.build([](SentenceBuilder& b) {
        // No first name or title stands before the word this time, so the surname feature is
        // expected on the strength of the record from the first sentence.
        b.word(u"Beethoven"_s, ClassDeGuessedName, CatNoun)
            .set([](TBaseExprWord& w) {
                w.SourceToken = u"Beethoven"_s;
                w.CapitalizedMark = 1;
            })
            .word(u"lebte"_s, ClassDePastSingular, CatVerb);
    });
    g.runStep(next, StepMarkPersonNames);
    EXPECT_TRUE(wordAt(next, 0)->HasFeature(FeatLastName));
}

TEST(GermanNames, LowerCaseWordAfterAFirstNameIsNoSurname) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Anna"_s, ClassDeGuessedName, CatNoun)
            .features({FeatFirstName})
            .word(u"kommt"_s, ClassDeThirdOrIhr, CatVerb);
    });
    g.runStep(s, StepMarkPersonNames);
    EXPECT_FALSE(wordAt(s, 1)->HasFeature(FeatLastName));
    // Without a surname there is no span to mark, so the first name must not be left as a lone
    // split part.
    EXPECT_FALSE(wordAt(s, 0)->HasFeature(FeatSplitPart));
}

TEST(GermanNames, NameAfterAnArticleLosesItsFeatures) {
    GermanSentences g;
    // der Wagner: the head of a group opened by an article is no name.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Both nouns are group heads with person features; they differ in their groups. "Wagner"
        // shares group 0 to 1 with the article, while "Anna" is alone in group 2 to 2 and shows
        // that the article's effect stops at the end of its own group.
        b.word(u"der"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"Wagner"_s, ClassDeNounSingular, CatNoun)
            .features({FeatPerson, FeatLastName, FeatGroupHead})
            .word(u"Anna"_s, ClassDeGuessedName, CatNoun)
            .features({FeatPerson, FeatFirstName, FeatGroupHead})
            .group(0, 1)
            .group(2, 2);
    });
    g.runStep(s, StepUnmarkNamesAfterArticle);
    EXPECT_FALSE(wordAt(s, 1)->HasFeature(FeatLastName));
    EXPECT_FALSE(wordAt(s, 1)->HasFeature(FeatPerson));
    EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatFirstName));
}

// A noun after an article or determiner keeps only its readings of a word class: a reading coded as a
// bare name (a place of the same spelling) goes, unless it is the only one or no determiner comes first.
TEST(GermanNames, NameReadingDroppedAfterDeterminer) {
    // Appends one reading with a single subentry. Class, category and priority are the same for
    // each reading added, so the subentry code is all that tells the common reading (33) from the
    // name (99).
    const auto reading = [](TBaseExprWord& w, const QString& code, TCategory category) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.BaseForm = w.Text;
        m.WordClass = ClassDeNounLikeMann;
        m.Category = category;
        m.Priority = 100;
        const int k = m.Entry.Subentries.Add();
        m.Entry.Subentries.Items(k)->Code = code;
    };
    struct Row {
        const char16_t* first; // the word before the noun, empty for none
        TWordClass firstClass;
        bool common;  // the noun has a common reading besides the name
        // With a determiner and both readings, two go down to one. With the name alone, one stays
        // one, since a noun must not lose its last reading. With no determiner, both stay.
        int expected; // readings left
    } rows[] = {
        {u"das", ClassDeDefiniteArticle, true, 1},
        {u"ein", ClassDeIndefiniteArticle, true, 1},
        {u"unser", ClassDePossessive, true, 1},
        {u"das", ClassDeDefiniteArticle, false, 1},
        {u"", ClassNoOutput, true, 2},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        // An empty text starts with its terminating zero. The flag also shifts the noun: index 1
        // after a determiner, index 0 without one, and the group's end moves with it.
        const bool article = *r.first != 0;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            if (article) b.word(QString::fromUtf16(r.first), r.firstClass, CatDeterminer);
            b.word(u"Essen"_s, ClassDeNounLikeMann, CatNoun)
                .features({FeatGroupHead})
                .set([&](TBaseExprWord& w) {
                    if (r.common) reading(w, u"33"_s, CatNoun);
                    reading(w, u"99"_s, CatNoun);
                });
            b.group(0, article ? 1 : 0);
            b.word(u"ist"_s, ClassDeThirdSingularOnly, CatVerb)
                .word(u"kalt"_s, ClassDeAdjective, CatAdjective);
        });
        g.runStep(s, StepUnmarkNamesAfterArticle);
        TExprWordDe* noun = s.GetWords()->GetWord(article ? 1 : 0);
        // Stops the test on a wrong count, because the check below reads reading 0.
        ASSERT_EQ(noun->Meanings.GetCount(), r.expected) << ClassCode(r.firstClass);
        // Which reading survived matters only where one of two was dropped. In the row with the
        // name alone the survivor rightly carries 99.
        if (r.expected == 1 && r.common) {
            EXPECT_EQ(noun->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"33"_s);
        }
    }
}

// The category answers are kept for the run per text: a later sentence gets the same features for the
// same words, and an answer for one category says nothing of another.
TEST(GermanNames, CategoryAnswersKeptForTheRun) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.categories({u"Anna=femalename$"_s, u"Mai=month$"_s, u"Montag=weekday$"_s,
                     u"Hoffnung=femalename$,noname$"_s});
    GermanSentences g(pair.subset());
    // Both rounds use the same g, so the second sentence meets the answers kept from the first;
    // the same checks must hold in both.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            b.word(u"Anna"_s, ClassDeGuessedName, CatNoun)
                .word(u"Mai"_s, ClassDeNounSingular, CatNoun)
                .word(u"Montag"_s, ClassDeNounSingular, CatNoun)
                .word(u"Hoffnung"_s, ClassDeNounSingular, CatNoun);
        });
        g.runStep(s, StepMarkNameCategories);
        EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatFirstName));
        // The negative checks matter as much as the positive ones: a yes remembered for one
        // category must not answer for another on the same text.
        EXPECT_FALSE(wordAt(s, 0)->HasFeature(FeatMonthName));
        EXPECT_TRUE(wordAt(s, 1)->HasFeature(FeatMonthName));
        EXPECT_FALSE(wordAt(s, 1)->HasFeature(FeatDayName));
        EXPECT_FALSE(wordAt(s, 1)->HasFeature(FeatFirstName));
        EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatDayName));
        EXPECT_FALSE(wordAt(s, 2)->HasFeature(FeatMonthName));
        EXPECT_FALSE(wordAt(s, 3)->HasFeature(FeatFirstName));
        EXPECT_NE(g.list().NameCategories->Memo, nullptr);
    }
}

// A list nested under a word of the run (a bracketed passage) keeps its category answers where the run
// keeps them.
TEST(GermanNames, NestedListSharesTheAnswersOfTheRun) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.categories({u"Anna=femalename$"_s});
    GermanSentences g(pair.subset());
    TExpressions nested(g.list());
    // Compares the handles themselves: the nested list must point at the run's own store, not at a
    // copy with equal content.
    ASSERT_EQ(nested.NameCategories, g.list().NameCategories);
    SentenceBuilder builder(nested);
    builder.word(u"Anna"_s, ClassDeGuessedName, CatNoun);
    // The static_cast is unchecked, so it relies on the nested list creating German sentences as
    // the outer one does.
    auto& s = *static_cast<TExpressionDe*>(builder.sentence());
    g.runStep(s, StepMarkNameCategories);
    EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatFirstName));
    // Only a sentence of the nested list was run, yet the memo is looked for through the outer
    // list.
    EXPECT_NE(g.list().NameCategories->Memo, nullptr);
}

// The memo's answers for the known categories are the category dictionaries' own, for every category and
// text, asked in any order and again (a text first asked about a category outside the name categories
// keeps that answer when the name categories are answered, and the other way round).
TEST(GermanNames, KnownCategoryAnswersMatchTheDictionaries) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.categories({u"Anna=femalename$"_s, u"Mai=month$"_s, u"Montag=weekday$,onweekday$"_s,
                     u"Europa=continent$"_s, u"Euro=currency$"_s, u"Schweiz=country$,landthe$"_s,
                     u"Berlin=city$,destination$"_s, u"Tasse=measurekitchen$"_s, u"Lehrer=human$"_s});
    // The order must follow the KnownCategory enumeration, because one index picks both the name
    // and the enumerator. The assertion below catches a missing or extra entry, but not two
    // swapped ones.
    const QString names[] = {u"malename$"_s, u"femalename$"_s, u"noname$"_s,    u"title$"_s,
                             u"human$"_s,    u"month$"_s,      u"weekday$"_s,   u"time$"_s,
                             u"country$"_s,  u"city$"_s,       u"continent$"_s, u"landthe$"_s,
                             u"company$"_s,  u"currency$"_s,   u"measurekitchen$"_s, u"destination$"_s,
                             u"onweekday$"_s};
    static_assert(std::size(names) == TExpressionDe::KnownCategoryCount);
    GermanSentences g(pair.subset());
    // "Haus" has no entry, so the no answers are compared for a wholly unlisted word as well.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        for (const QString& text : {u"Anna"_s, u"Mai"_s, u"Montag"_s, u"Europa"_s, u"Euro"_s, u"Schweiz"_s,
                                    u"Berlin"_s, u"Tasse"_s, u"Lehrer"_s, u"Haus"_s})
            b.word(text, ClassDeNounSingular, CatNoun);
    });
    const int count = s.GetWords()->GetCount();
    // Ten words, seventeen categories and two passes give 340 combinations. In pass 0 word 0 is
    // asked from category 16 down to 0 and word 1 from 0 up to 16; pass 1 swaps the directions, so
    // an answer that depended on the order would show.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < TExpressionDe::KnownCategoryCount; ++k) {
                // Even words from the last category down, odd ones from the first up.
                const int c = (i + pass) % 2 == 0 ? TExpressionDe::KnownCategoryCount - 1 - k : k;
                const auto category = TExpressionDe::KnownCategory(c);
                SCOPED_TRACE((wordAt(s, i)->Text + u" "_s + names[c]).toStdString());
                EXPECT_EQ(s.BaseFormInKnownCategory(i, category), s.BaseFormInCategory(i, names[c]));
                EXPECT_EQ(s.WordInKnownCategory(i, category), s.WordInCategory(i, names[c]));
            }
    // The loop would also pass if both ways of asking said no throughout, so a few answers known
    // to be yes are pinned here.
    EXPECT_TRUE(s.BaseFormInKnownCategory(3, TExpressionDe::KnownContinent));
    EXPECT_TRUE(s.BaseFormInKnownCategory(5, TExpressionDe::KnownLandThe));
    EXPECT_TRUE(s.BaseFormInKnownCategory(2, TExpressionDe::KnownOnWeekday));
    // The index count lies one past the last word; asking there must give no rather than fail.
    EXPECT_FALSE(s.BaseFormInKnownCategory(count, TExpressionDe::KnownMonth));
    EXPECT_NE(g.list().NameCategories->Memo, nullptr);
}

} // namespace
} // namespace wf::names_test
