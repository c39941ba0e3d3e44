/*
 * Checks five early steps of the German sentence analysis, each looked up by name and run on small
 * sentences. All tests but the last build their words by hand with SentenceBuilder, giving them
 * the classes, readings and marks the step should find, so that one step can be run alone through
 * GermanSentences. The step rewrites the expression in place, and the test then reads words,
 * readings or groups back from it by index. InMemoryPair supplies dictionary entries or categories
 * where the outcome depends on them. The last test starts from plain text and runs a range of
 * steps, which shows that they also work in sequence.
 */
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::early_passes_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::groupsOf;
using testing::InMemoryPair;
using testing::SentenceBuilder;
using testing::wordTexts;

// Steps are found by name, so a change in their order does not touch the tests that run one step
// alone. These are namespace-scope constants: a lookup cannot rely on anything a test body sets
// up.
const int StepResolveCapitalization = testing::germanStep(u"ResolveCapitalization");
const int StepSplitContractedPrepositions = testing::germanStep(u"SplitContractedPrepositions");
const int StepFormNounGroups = testing::germanStep(u"FormNounGroups");
const int StepSetTargetArticles = testing::germanStep(u"SetTargetArticles");
const int StepMarkArticlesAndNumerals = testing::germanStep(u"MarkArticlesAndNumerals");

// Returns a function for SentenceBuilder::set that appends one reading to the word and leaves the
// word's own WordClass alone. Readings keep the order of the set calls, so the first one added is
// Meanings item 0, which several tests check. The values are captured by copy because the function
// is used after this call has returned. Verb and adverb readings are given gender -1.
auto reading(TWordClass wordClass, int gender, TCategory category = CatNoun) {
    return [=](TBaseExprWord& w) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.WordClass = wordClass;
        m.Gender = gender;
        m.Category = category;
    };
}

// Sets the mark by hand for tests that run the capitalization step alone; turning an infinitive
// into a noun is expected to put it back to 0.
auto capitalized() {
    return [](TBaseExprWord& w) { w.CapitalizedMark = 1; };
}

// The index counts the words as they stand now. A step that inserts words shifts those behind it:
// once "zum" at 2 is split, "Arzt" moves from 3 to 4.
TExprWordDe* wordAt(TExpressionDe& s, int i) { return s.GetWords()->GetWord(i); }

// "Ihr" is built as a personal pronoun and becomes a possessive only after an ordinary word. A
// dash, a number with a dot or a quote mark in front of it keeps the pronoun; each of the last
// three rows tries one of these alone.
TEST(GermanCapitalization, IhrInMidSentence) {
    struct Row {
        QString before;
        bool withDot, quote;
        TWordClass expected;
    };
    const Row rows[] = {
        {u"habe"_s, false, false, ClassDePossessive},
        {u"-"_s, false, false, ClassDePersonalPronoun},
        {u"habe"_s, true, false, ClassDePersonalPronoun},
        {u"habe"_s, false, true, ClassDePersonalPronoun},
    };
    for (const Row& row : rows) {
        // A new fixture for each row, since the step changes the words in place and nothing should
        // carry over.
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            // The preceding word has the same class in all rows, so the dash row differs from the
            // first one by its text alone.
            b.word(u"Ich"_s, ClassDePersonalPronoun, CatPronoun)
                .word(row.before, ClassDeFirstSingularOrSubjunctive, CatVerb);
            // Features go to the word added last, so this has to come before "Ihr" is added. The
            // quote below belongs to "Ihr" and has to come after it.
            if (row.withDot) b.features({FeatNumberWithDot});
            b.word(u"Ihr"_s, ClassDePersonalPronoun, CatPronoun);
            if (row.quote) b.before(u"\""_s);
        });
        g.runStep(s, StepResolveCapitalization);
        // The exact search also proves that "Ihr" kept its capital. If it is not found the index
        // is -1, and the assertion ends the test before wordAt could use it.
        const int ihr = wordTexts(*s.GetWords()).indexOf(u"Ihr"_s);
        ASSERT_GE(ihr, 0);
        EXPECT_EQ(wordAt(s, ihr)->WordClass, row.expected) << row.before.toStdString();
    }
}

TEST(GermanCapitalization, CapitalisedInfinitiveBecomesANoun) {
    GermanSentences g;
    // Laufen opening the sentence stays the verb; das Laufen: a neuter noun.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Both words have the same class, mark and verb reading. They differ in position and in
        // the extra adverb reading of the second, which is there to show what happens to readings
        // that are not infinitives.
        b.word(u"Laufen"_s, ClassDeInfinitive, CatVerb)
            .set(capitalized())
            .set(reading(ClassDeInfinitive, -1, CatVerb))
            .word(u"macht"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"Laufen"_s, ClassDeInfinitive, CatVerb)
            .set(capitalized())
            .set(reading(ClassDeInfinitive, -1, CatVerb))
            .set(reading(ClassDeAdverb, -1, CatAdverb));
    });
    g.runStep(s, StepResolveCapitalization);
    EXPECT_EQ(wordAt(s, 0)->WordClass, ClassDeInfinitive);
    TExprWordDe* noun = wordAt(s, 2);
    EXPECT_EQ(noun->WordClass, ClassDeNominalizedVerb);
    EXPECT_EQ(noun->Category, CatNoun);
    EXPECT_EQ(noun->CapitalizedMark, 0);
    EXPECT_TRUE(noun->HasEntryOption(EntryOptionFromVerb));
    EXPECT_TRUE(noun->HasEntryOption(EntryOptionNominalizedVerb));
    // The infinitive reading is turned into the noun reading at the same index and gets gender 3
    // in place of -1. The adverb reading behind it keeps its class and its place.
    EXPECT_EQ(noun->Meanings.GetItem(0).WordClass, ClassDeNominalizedVerb);
    EXPECT_EQ(noun->Meanings.GetItem(0).Gender, 3);
    EXPECT_EQ(noun->Meanings.GetItem(1).WordClass, ClassDeAdverb);
}

TEST(GermanCapitalization, SentenceStartFunctionWordIsLowerCased) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // "Ich" comes in as a guessed name, and the test supplies no dictionary pair. "Kaffee",
        // further on in the sentence, must keep its capital.
        b.word(u"Ich"_s, ClassDeGuessedName, CatNoun)
            .word(u"trinke"_s, ClassDeFirstSingularOrSubjunctive, CatVerb)
            .word(u"Kaffee"_s, ClassDeNounSingular, CatNoun);
    });
    g.runStep(s, StepResolveCapitalization);
    EXPECT_EQ(wordAt(s, 0)->Text, u"ich"_s);
    EXPECT_EQ(wordAt(s, 0)->CapitalizedMark, 0);
    EXPECT_EQ(wordAt(s, 2)->Text, u"Kaffee"_s);
}

// The lower-cased word takes the class of its new first reading, though the capitalised one had been
// chosen already ("Ich" the noun, "ich" the pronoun).
TEST(GermanCapitalization, LowerCasedWordTakesItsNewReading) {
    // Declared before the sentences that use its subset, so it is destroyed after them.
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // Both spellings are listed with different translations, so the result shows which of the two
    // entries the word ended up with.
    pair.main({u"ich_60 I *50"_s, u"Ich_31 ego *1"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Ich"_s, ClassDeNounLikeMann, CatNoun)
            .set(reading(ClassDeNounLikeMann, 3))
            .set([](TBaseExprWord& w) { w.ReadingChosen = 1; })
            .word(u"komme"_s, ClassDeFirstSingularOrSubjunctive, CatVerb);
    });
    g.runStep(s, StepResolveCapitalization);
    EXPECT_EQ(wordAt(s, 0)->Text, u"ich"_s);
    EXPECT_EQ(wordAt(s, 0)->Category, CatPronoun);
    // Only the category is pinned exactly; for the class it is enough that the old noun class is
    // gone.
    EXPECT_NE(wordAt(s, 0)->WordClass, ClassDeNounLikeMann);
}

TEST(GermanCapitalization, OpenCapitalLowerCasedOnlyWhenKnown) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // "blorf" is the only form listed. "Zwurbel" is missing on purpose, as the case where the
    // capital has to stay.
    pair.main({u"blorf_70 blorfy"_s});
    GermanSentences g(pair.subset());
    // A word whose capital the tokeniser left open (at the sentence start, after a quote): lower-cased
    // when the dictionaries know the form, else left with its readings.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Blorf"_s, ClassDeNounSingular, CatNoun)
            .features({FeatCapitalOpen})
            .set(reading(ClassDeNounSingular, 1))
            .word(u"sagt"_s, ClassDeThirdOrIhr, CatVerb)
            .word(u"Blorf"_s, ClassDeNounSingular, CatNoun)
            .features({FeatCapitalOpen})
            .before(u"\""_s)
            .set(reading(ClassDeNounSingular, 1))
            .word(u"Zwurbel"_s, ClassDeNounSingular, CatNoun)
            .features({FeatCapitalOpen})
            .before(u"\""_s)
            .set(reading(ClassDeNounSingular, 1));
    });
    g.runStep(s, StepResolveCapitalization);
    EXPECT_EQ(wordAt(s, 0)->Text, u"blorf"_s);
    EXPECT_EQ(wordAt(s, 0)->CapitalizedMark, 0);
    EXPECT_EQ(wordAt(s, 2)->Text, u"blorf"_s);
    // The text is lower-cased in both places, but the mark differs: 0 for the word that opens the
    // sentence, 1 for the one after the quote in mid-sentence. Code that needs to know about the
    // capital there has to ask the mark, not the text.
    EXPECT_EQ(wordAt(s, 2)->CapitalizedMark, 1);
    EXPECT_EQ(wordAt(s, 3)->Text, u"Zwurbel"_s);
    // The unknown word still has the single reading it was built with.
    EXPECT_EQ(wordAt(s, 3)->Meanings.GetCount(), 1);
}

TEST(GermanContractions, SplitIntoPrepositionAndArticle) {
    struct Row {
        QString token;
        QString words;
    };
    // The article comes from the contraction and not from the noun: "ins" gives "das" even before
    // "Arzt". The match is case-sensitive, so "Zum" stays one word.
    const Row rows[] = {
        {u"zum"_s, u"er|geht|zu|dem|Arzt"_s},    {u"am"_s, u"er|geht|an|dem|Arzt"_s},
        {u"zur"_s, u"er|geht|zu|der|Arzt"_s},    {u"hintern"_s, u"er|geht|hinter|den|Arzt"_s},
        {u"ins"_s, u"er|geht|in|das|Arzt"_s},    {u"Zum"_s, u"er|geht|Zum|Arzt"_s},
        {u"vom"_s, u"er|geht|von|dem|Arzt"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"geht"_s, ClassDeThirdSingularOnly, CatVerb)
                .word(row.token, ClassDePreposition, CatPreposition)
                .word(u"Arzt"_s, ClassDeNounSingular, CatNoun);
        });
        g.runStep(s, StepSplitContractedPrepositions);
        EXPECT_EQ(wordTexts(*s.GetWords()).join(u'|'), row.words) << row.token.toStdString();
        // Four words are built, so five means that a split took place, with the preposition at 2
        // and the new article at 3. The "Zum" row stays at four and skips these checks. A split
        // that wrongly fails is still caught by the comparison above.
        if (s.GetWords()->GetCount() == 5) {
            EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatGermanArticleSplitOff));
            // The preposition remembers the token it was split from, so "zu" can still be traced
            // back to "zum".
            EXPECT_EQ(wordAt(s, 2)->ContractedForm, row.token);
        }
    }
    // Two contracted forms in a row: the scan goes on with the inserted article.
    GermanSentences g;
    // After the first split the words are "von", "dem", "zum", so the second contraction has moved
    // from index 1 to 2 and must still be reached.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"vom"_s, ClassDePreposition, CatPreposition)
            .word(u"zum"_s, ClassDePreposition, CatPreposition);
    });
    g.runStep(s, StepSplitContractedPrepositions);
    EXPECT_EQ(wordTexts(*s.GetWords()).join(u'|'), u"von|dem|zu|dem"_s);
}

TEST(GermanArticles, ArticlesPossessivesAndNumerals) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // "Der" and "einen" start with the same class and category, yet one must become the
        // definite and the other the indefinite article, so the step has to look at the word
        // itself.
        b.word(u"Der"_s, ClassDePossessive, CatDeterminer)
            .word(u"Mann"_s, ClassDeNounLikeMann, CatNoun)
            .word(u"sieht"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"einen"_s, ClassDePossessive, CatDeterminer)
            .word(u"Hund"_s, ClassDeNounSingular, CatNoun)
            .word(u"um"_s, ClassDePreposition, CatPreposition)
            .word(u"drei"_s, ClassDeCardinalNumeral, CatNumeral)
            .word(u"Uhr"_s, ClassDeNounSingular, CatNoun)
            .word(u"am"_s, ClassDePreposition, CatPreposition)
            .word(u"3."_s, ClassDeCardinalNumeral, CatNumeral)
            .word(u"Tag"_s, ClassDeNounSingular, CatNoun)
            .word(u"zwei"_s, ClassDeCardinalNumeral, CatNumeral)
            .word(u"Mann"_s, ClassDeNounLikeMann, CatNoun)
            .set(reading(ClassDeNounLikeMann, 1))
            .word(u"es"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"1"_s, ClassDeCardinalNumeral, CatNumeral);
    });
    g.runStep(s, StepMarkArticlesAndNumerals);
    EXPECT_EQ(wordAt(s, 0)->Text, u"der"_s);
    EXPECT_EQ(wordAt(s, 0)->WordClass, ClassDeDefiniteArticle);
    // An article prints nothing itself after this step. The tests for StepSetTargetArticles start
    // from this state and expect the article in the group's ArticleKind.
    EXPECT_EQ(wordAt(s, 0)->ProducesOutput, 0);
    EXPECT_EQ(wordAt(s, 3)->WordClass, ClassDeIndefiniteArticle);
    EXPECT_EQ(wordAt(s, 3)->ProducesOutput, 0);
    // A numeral before "Uhr" gets this class whatever its value, here "drei"; the "1" at the end
    // of the sentence gets it as well.
    EXPECT_EQ(wordAt(s, 6)->WordClass, ClassDeCardinalOne);
    // "Uhr" after a numeral is given its translation directly, so "um drei Uhr" ends in "o'clock".
    EXPECT_EQ(wordAt(s, 7)->FixedRendering, u"o'clock"_s);
    // Built as a cardinal like "drei"; written with a dot and standing before "Tag", it becomes an
    // ordinal.
    EXPECT_EQ(wordAt(s, 9)->WordClass, ClassDeOrdinalNumeral);
    // After the numeral "zwei" the noun changes class, and its first reading changes with it so
    // that the two stay in agreement. The same noun at index 1, after an article, keeps its class.
    EXPECT_EQ(wordAt(s, 12)->WordClass, ClassDeNominalizedVerb);
    EXPECT_EQ(wordAt(s, 12)->Meanings.GetItem(0).WordClass, ClassDeNominalizedVerb);
    EXPECT_EQ(wordAt(s, 1)->WordClass, ClassDeNounLikeMann);
    EXPECT_EQ(wordAt(s, 14)->WordClass, ClassDeCardinalOne);
}

// "sein" is built as the infinitive and becomes a possessive only if the next word can follow one.
// The text "Haus" and the noun category are the same in all rows, so the class of the next word
// and its genders decide.
TEST(GermanArticles, SeinBeforeANoun) {
    struct Row {
        TWordClass nextClass;
        int gender;
        TWordClass expected;
    };
    const Row rows[] = {
        {ClassDeNounSingular, 1, ClassDePossessive},         // a noun form with the nominative singular
        {ClassDeNounGenitiveOrPlural, 2, ClassDeInfinitive}, // a feminine form without it: the verb stays
        {ClassDeAdjectiveEr, -1, ClassDePossessive},         // an -er adjective
        {ClassDeAdjectiveE, -1, ClassDeInfinitive},          // an -e adjective
        {ClassDeVerbFormWithoutPerson, -1, ClassDeInfinitive},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"sein"_s, ClassDeInfinitive, CatVerb)
                .word(u"Haus"_s, row.nextClass, CatNoun)
                .set([&](TBaseExprWord& w) {
                    // The gender goes into the word's own Genders set here, not into a reading.
                    // Rows with -1 leave the set as it was built. The cast is needed because the
                    // builder hands out the base type, which the German words derive from.
                    if (row.gender > 0) IncludeInSet(static_cast<TExprWordDe&>(w).Genders, row.gender);
                });
        });
        g.runStep(s, StepMarkArticlesAndNumerals);
        EXPECT_EQ(wordAt(s, 0)->WordClass, row.expected) << ClassCode(row.nextClass);
    }
}

// Groups as "first-last" with their case code.
QString nounGroups(TExpressionDe& s) {
    QStringList items;
    TBaseExprWords& words = *s.GetWords();
    for (int g = 0; g < words.GetGroupCount(); ++g) {
        const TBaseExprGroup* group = words.GetGroup(g);
        // Both ends are inclusive: "0-2:1" covers three words. Groups are listed in index order,
        // so a missing, extra or shifted group changes the string.
        items << QStringLiteral("%1-%2:%3").arg(group->First).arg(group->Last).arg(group->CaseText);
    }
    return items.join(u' ');
}

// Compares the complete list of groups for each phrase, so words that must stay outside a group
// are tested too: "er geht" gives only "0-0", with none for the verb.
TEST(GermanNounGroups, FormedGroups) {
    struct Word {
        QString text;
        TWordClass wordClass;
        TCategory category;
        int gender; // gender > 0 (or 255): a noun reading of the class
    };
    struct Row {
        const char* name;
        std::vector<Word> words;
        QString groups;
    };
    // Agreement narrows the case code: "der gute Mann" is left with 1, while a noun without
    // readings keeps all the digits from 1 to 8. "ein paar" is built as one word, so "ein paar
    // Leute" spans 0-1. A conjunction between two adjectives does not break the group, hence 0-3
    // for "gute und schöne Bücher".
    const Row rows[] = {
        {"der gute Mann",
         {{u"der"_s, ClassDeDefiniteArticle, CatDeterminer, 0},
          {u"gute"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"Mann"_s, ClassDeNounSingular, CatNoun, 1}},
         u"0-2:1"_s},
        // Determiner, adjective and noun disagree, adjective and noun agree: two groups.
        {"den gute Frau",
         {{u"den"_s, ClassDeDefiniteArticle, CatDeterminer, 0},
          {u"gute"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"Frau"_s, ClassDeNounSingular, CatNoun, 2}},
         u"0-0:4m7 1-2:14"_s},
        {"ein paar Leute",
         {{u"ein paar"_s, ClassDeAdverb, CatAdverb, 0}, {u"Leute"_s, ClassDeNounOrErAdjective, CatNoun, 4}},
         u"0-1:568"_s},
        {"sehr gute Bücher",
         {{u"sehr"_s, ClassDeAdverb, CatAdverb, 0},
          {u"gute"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"Bücher"_s, ClassDeNounPluralNominativeAccusative, CatNoun, 3}},
         u"0-2:58"_s},
        {"gute und schöne Bücher",
         {{u"gute"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"und"_s, ClassDeConjunction, CatConjunction, 0},
          {u"schöne"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"Bücher"_s, ClassDeNounPluralNominativeAccusative, CatNoun, 3}},
         u"0-3:58"_s},
        // A determiner-first group never reaches back over an adverb.
        {"sehr die Bücher",
         {{u"sehr"_s, ClassDeAdverb, CatAdverb, 0},
          {u"die"_s, ClassDeDefiniteArticle, CatDeterminer, 0},
          {u"Bücher"_s, ClassDeNounPluralNominativeAccusative, CatNoun, 3}},
         u"1-2:58"_s},
        {"er geht",
         {{u"er"_s, ClassDePersonalPronoun, CatPronoun, 0},
          {u"geht"_s, ClassDeVerbFormWithoutPerson, CatVerb, 0}},
         u"0-0:1"_s},
        // A noun without readings.
        {"Xyz", {{u"Xyz"_s, ClassDeGuessedName, CatNoun, 0}}, u"0-0:12345678"_s},
        // A lone -e adjective before a lone noun joins the noun's group.
        {"das gute Haus",
         {{u"das"_s, ClassDeDefiniteArticle, CatDeterminer, 0},
          {u"gute"_s, ClassDeAdjectiveE, CatAdjective, 0},
          {u"Haus"_s, ClassDeNounSingular, CatNoun, 3}},
         u"0-2:14"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            for (const Word& w : row.words) {
                b.word(w.text, w.wordClass, w.category);
                // Words with gender 0 get no reading at all; "Xyz" relies on this.
                if (w.gender > 0) b.set(reading(w.wordClass, w.gender));
            }
        });
        g.runStep(s, StepFormNounGroups);
        EXPECT_EQ(nounGroups(s), row.groups) << row.name;
    }
}

TEST(GermanNounGroups, HeadGenderAndPreferredReading) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // The feminine reading is put first although it does not agree with "der gute". The
        // masculine one has to be found behind it, so a step that simply took item 0 would fail.
        b.word(u"der"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"gute"_s, ClassDeAdjectiveE, CatAdjective)
            .word(u"Leiter"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 2))
            .set(reading(ClassDeNounLikeMann, 1));
    });
    g.runStep(s, StepFormNounGroups);
    EXPECT_EQ(nounGroups(s), u"0-2:1"_s);
    EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatGroupHead));
    // The agreeing reading must now come first, since item 0 is where the preferred reading is
    // expected. The test does not say what becomes of the other one.
    EXPECT_EQ(wordAt(s, 2)->Meanings.GetItem(0).Gender, 1);
    EXPECT_EQ(s.GetWords()->GetGroup(0)->Gender, 1);
}

TEST(GermanNounGroups, ComparativeOrErForm) {
    struct Row {
        TWordClass nextClass;
        TCategory nextCategory;
        int gender;
        TWordClass expected;
    };
    // Three outcomes are possible for the ambiguous class: the -er adjective, the comparative, or
    // no decision. A noun that does not agree leaves the class open instead of forcing the
    // comparative.
    const Row rows[] = {
        {ClassDeAdjectiveEr, CatAdjective, 0, ClassDeAdjectiveEr}, // before an -er word
        {ClassDeNounSingular, CatNoun, 1, ClassDeAdjectiveEr},     // before an agreeing noun: "schöner Tag"
        {ClassDeNounSingularNominativeAccusative, CatNoun, 3,
         ClassDeComparativeOrErForm}, // before a noun it does not agree with
        {ClassDeVerbFormWithoutPerson, CatVerb, 0, ClassDeComparative}, // anything else: the comparative
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            // The second word is only "x", so its class and reading have to settle the matter, not
            // its spelling.
            b.word(u"schöner"_s, ClassDeComparativeOrErForm, CatAdjective)
                .word(u"x"_s, row.nextClass, row.nextCategory);
            if (row.gender > 0) b.set(reading(row.nextClass, row.gender));
        });
        g.runStep(s, StepFormNounGroups);
        EXPECT_EQ(wordAt(s, 0)->WordClass, row.expected) << ClassCode(row.nextClass);
    }
    GermanSentences g;
    // With no word after it, the ambiguous -e form is settled at once as an -e adjective. The
    // ambiguous class is kept in AltWordClass, so the other possibility is not lost.
    TExpressionDe& s =
        g.build([](SentenceBuilder& b) { b.word(u"leise"_s, ClassDePositiveOrEForm, CatAdjective); });
    g.runStep(s, StepFormNounGroups);
    EXPECT_EQ(wordAt(s, 0)->WordClass, ClassDeAdjectiveE);
    EXPECT_EQ(wordAt(s, 0)->AltWordClass, ClassDePositiveOrEForm);
}

TEST(GermanTargetArticles, ArticleKindPerTarget) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The categories belong to the head noun and are what sets "Mai" and "Berlin" apart from
    // "Hund" in the rows below.
    pair.categories({u"Mai=month$"_s, u"Berlin=city$"_s});
    struct Row {
        QString article;
        TWordClass articleClass;
        QString head;
        int target;
        bool nominalized;
        int expected;
    };
    // The expected value is 0 for no article, 1 for definite and 2 for indefinite. The target
    // language matters as much as the noun: "das Berlin" loses its article in English but keeps it
    // in French, and "ein Hund" has one in French but none in Polish.
    const Row rows[] = {
        {u"der"_s, ClassDeDefiniteArticle, u"Hund"_s, LanguageEnglish, false, 1},
        {u"ein"_s, ClassDeIndefiniteArticle, u"Hund"_s, LanguageEnglish, false, 2},
        {u"dem"_s, ClassDeDefiniteArticle, u"Mai"_s, LanguageEnglish, false, 0},
        {u"das"_s, ClassDeDefiniteArticle, u"Berlin"_s, LanguageEnglish, false, 0},
        {u"das"_s, ClassDeDefiniteArticle, u"Berlin"_s, LanguageFrench, false, 1},
        {u"das"_s, ClassDeDefiniteArticle, u"Laufen"_s, LanguageEnglish, true, 0},
        {u"ein"_s, ClassDeIndefiniteArticle, u"Hund"_s, LanguageFrench, false, 2},
        {u"ein"_s, ClassDeIndefiniteArticle, u"Hund"_s, LanguagePolish, false, 0},
    };
    for (const Row& row : rows) {
        // The same German-English subset serves all rows; only the target language passed here
        // changes.
        GermanSentences g(pair.subset(), nullptr, row.target);
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(row.article, row.articleClass, CatDeterminer)
                .set([](TBaseExprWord& w) { w.ProducesOutput = 0; })
                .word(row.head, ClassDeNounSingular, CatNoun)
                .set([&](TBaseExprWord& w) {
                    // The option that the capitalization step sets on a nominalized infinitive,
                    // given by hand because that step does not run here.
                    if (row.nominalized) w.IncludeEntryOption(EntryOptionNominalizedVerb);
                })
                .group(0, 1, GroupTypeNoun);
        });
        // StepFormNounGroups is not run, so the group and its head are set by hand. The head is
        // word 1, the noun, and it has to be in place before the step runs.
        s.SetGroupHead(1);
        g.runStep(s, StepSetTargetArticles);
        EXPECT_EQ(s.GetWords()->GetGroup(0)->ArticleKind, row.expected)
            << row.head.toStdString() << " " << row.target;
    }
}

// A preposition and article the lexicon lists as one phrase ("mit dem", by which) are split again before
// the noun the article opens; before a pronoun (a relative clause) the phrase stays.
TEST(GermanContractions, JoinedPrepositionAndArticleSplitBeforeANoun) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The phrase is listed next to its parts, so both the joined and the split form can be looked
    // up. "dem" has no entry of its own, only "der" has.
    pair.main({u"mit dem_69 by which *5"_s, u"mit_61 with *51 $3"_s, u"der_60 the *56"_s, u"er_60 he *50"_s,
               u"ich_60 I *50"_s, u"fährt_52s drive *7"_s, u"Zug_111 train *1"_s});
    struct Row {
        const char16_t* text;
        const char16_t* expected; // the words after step 3
        bool split;
    } rows[] = {
        {u"Er fährt mit dem Zug.", u"er fährt mit dem Zug", true},
        {u"Mit dem Zug fährt er.", u"mit dem Zug fährt er", true},
        {u"Er fährt, mit dem ich fahre.", u"er fährt , mit dem ich fahre", false},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        // Runs from the first step on, because the words come from plain text and carry none of
        // the classes that the other tests set by hand.
        g.runSteps(s, 1, StepMarkArticlesAndNumerals);
        EXPECT_EQ(wordTexts(*s.GetWords()).join(u' '), QString::fromUtf16(r.expected)) << text.toStdString();
        // The joined texts cannot tell the two outcomes apart, as "mit dem" looks the same as one
        // word or as two. Searching the list for a word that is exactly "dem" can: it is found
        // only after a split, and gives -1 while the phrase is whole.
        const int article = wordTexts(*s.GetWords()).indexOf(u"dem"_s);
        EXPECT_EQ(article >= 0, r.split) << text.toStdString();
        if (article >= 0) {
            EXPECT_EQ(s.GetWords()->GetWord(article)->WordClass, ClassDeDefiniteArticle)
                << text.toStdString();
            EXPECT_EQ(s.GetWords()->GetWord(article - 1)->WordClass, ClassDePreposition)
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace wf::early_passes_test
