/*
 * Checks how German determiners, adjectives and nouns agree, with the result written as a string
 * of case digits. Digits 1 to 4 are nominative, genitive, dative and accusative singular, 5 to 8
 * the same cases in the plural, and a letter m, f or n ties the singular digits just before it to
 * a gender. The first tests take the codes that a single class or word gives; the GermanAgreement
 * tests then combine them over a determiner, an adjective and a noun and keep what they share.
 * When asked to, the same calls also write the outcome into the noun by moving the agreeing
 * reading to the front.
 */
#include "engine/german/common/case_codes.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// A noun reading of the class and gender, with the priority.
auto reading(TWordClass wordClass, int gender, int priority = PriorityNormal) {
    // Captures by copy, because the setter runs after reading() has returned and its parameters
    // are gone.
    return [=](TBaseExprWord& w) {
        // Readings are appended, so the order of the set() calls is the order of the readings. The
        // tests that check which reading stands first depend on this.
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.WordClass = wordClass;
        m.Gender = gender;
        m.Priority = priority;
        m.Category = CatNoun;
    };
}

// DeclensionCodes gets class, gender and text as arguments and no word index, so the one-word
// sentence only supplies an object to call it on. Its result carries no gender letters, since the
// gender is already given.
TEST(GermanCaseCodes, DeclensionCodes) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    struct Row {
        TWordClass wordClass;
        // 1 is masculine, 2 feminine and 3 neuter: "das" gives "14" with 3 and nothing with 1 or
        // 2. 255 leaves the gender open.
        int gender;
        // The text matters where one class holds several forms. ClassDePossessive with gender 2
        // gives "236" for "der" but "23" for "einer", because the indefinite article has no
        // plural. In the rows with "x" the class and gender decide alone.
        QString text, code;
    };
    // Order of the rules shows in the "Sie" row: with gender 1 it still gets the digits 14, which
    // the strong ending -e has in the feminine only ("14f58"). For gender 255, "das" gives nothing
    // as masculine or feminine and "14" as neuter, so the union is "14".
    const Row rows[] = {
        // Nouns: the class alone.
        {ClassDeNounSingular, 1, u"Haus"_s, u"1234"_s},
        {ClassDeNounSingular, 255, u"sie"_s, u"1234"_s},
        {ClassDeNounOrErAdjective, 3, u"x"_s, u"134568"_s},
        {ClassDeNominalMasculineEn, 1, u"x"_s, u"247"_s},
        {ClassDeLastNounClass, 1, u"x"_s, u""_s},
        // "sie" before the pronoun, article and adjective rules.
        {ClassDePersonalPronoun, 2, u"sie"_s, u"1458"_s},
        {ClassDeAdjectiveE, 1, u"Sie"_s, u"1458"_s},
        // Pronouns.
        {ClassDePronounSingularCases, 1, u"dessen"_s, u"2"_s},
        {ClassDePronounSingularCases, 1, u"denen"_s, u"7"_s},
        {ClassDePronounSingularCases, 1, u"derer"_s, u"26"_s},
        {ClassDePronounSingularCases, 1, u"deren"_s, u"26"_s},
        {ClassDePronounDativeOrAccusative, 1, u"ihm"_s, u"34"_s},
        {ClassDeLastPronounClass, 1, u"x"_s, u"2"_s},
        // Gender 255: the union over the three genders.
        {ClassDeAdjectiveEn, 255, u"guten"_s, u"247"_s},
        {ClassDeAdjectiveE, 255, u"gute"_s, u"1458"_s},
        {ClassDePossessive, 255, u"das"_s, u"14"_s},
        // Adjectives and participles by ending.
        {ClassDeAdjectiveE, 2, u"gute"_s, u"1458"_s},
        {ClassDeAdjectiveEr, 1, u"guter"_s, u"16"_s},
        {ClassDeAdjectiveEs, 2, u"gutes"_s, u""_s},
        {ClassDePresentParticipleEm, 3, u"x"_s, u"3"_s},
        {ClassDeZuParticipleEmOrPrefixKey, 4, u"x"_s, u""_s},
        {ClassDePastSingularOpen, 1, u"x"_s, u""_s},
        {ClassDeAdjective, 1, u"gut"_s, u""_s},
        // Articles.
        {ClassDePossessive, 1, u"das"_s, u""_s},
        {ClassDePossessive, 2, u"das"_s, u""_s},
        {ClassDePossessive, 3, u"das"_s, u"14"_s},
        {ClassDePossessive, 2, u"der"_s, u"236"_s},
        {ClassDePossessive, 1, u"den"_s, u"47"_s},
        {ClassDePossessive, 4, u"ein"_s, u""_s},
        {ClassDePossessive, 3, u"ein"_s, u"14"_s},
        {ClassDePossessive, 2, u"einer"_s, u"23"_s},
        // Numerals.
        {ClassDeOrdinalNumeral, 1, u"x"_s, u"12345678"_s},
        {ClassDeCardinalOne, 4, u"x"_s, u"1234"_s},
        {ClassDeNumeralLikeDeterminer, 1, u"x"_s, u"578"_s},
        {ClassDeGenitiveNumeral, 1, u"x"_s, u"6"_s},
        {ClassDeCardinalNumeral, 2, u"drei"_s, u"5678"_s},
        // A row per determiner class.
        {ClassDePossessive, 1, u"x"_s, u"1"_s},
        {ClassDeDeterminerEr, 2, u"x"_s, u"236"_s},
        {ClassDeQuantifierEr, 4, u"x"_s, u"6"_s},
        {ClassDeMasculineNominativeDeterminer, 1, u"x"_s, u"1"_s},
        {ClassDeSingularDeterminerEr, 2, u"x"_s, u"23"_s},
        {ClassDeDeterminerE, 2, u"x"_s, u"1458"_s},
        {ClassDeSingularDeterminerE, 2, u"x"_s, u"14"_s},
        {ClassDePluralNominativeAccusativeDeterminer, 3, u"x"_s, u"58"_s},
        {ClassDeDeterminerEn, 1, u"x"_s, u"47"_s},
        {ClassDeSingularDeterminerEn, 1, u"x"_s, u"4"_s},
        {ClassDePossessiveEr, 2, u"x"_s, u"236"_s},
        {ClassDeFeminineGenitiveDativeDeterminer, 2, u"x"_s, u"23"_s},
        {ClassDePossessiveEs, 3, u"x"_s, u"2"_s},
        {ClassDeDeterminerEs, 3, u"x"_s, u"124"_s},
        {ClassDeNeuterNominativeAccusativeDeterminer, 3, u"x"_s, u"14"_s},
        {ClassDeDeterminerEm, 1, u"x"_s, u"3"_s},
        {ClassDePluralGenitiveDeterminer, 2, u"x"_s, u"6"_s},
        {ClassDePluralDativeDeterminer, 4, u"x"_s, u"7"_s},
        {ClassDeIndefiniteArticle, 1, u"x"_s, u""_s},
        {ClassDePreposition, 1, u"x"_s, u""_s},
    };
    // The message names class, gender and text, since many rows expect the same code and the two
    // strings alone would not tell which row failed.
    for (const Row& row : rows)
        EXPECT_EQ(s.DeclensionCodes(row.wordClass, row.gender, row.text), row.code)
            << ClassCode(row.wordClass) << " " << row.gender << " " << row.text.toStdString();
}

// Unlike DeclensionCodes, DeterminerCodes reads the word from the sentence, does not know the
// gender and so marks it by letters. The word to the left counts too: "allen" is "7" after a
// pronoun, but "74m" after "mit", where the masculine accusative is added.
TEST(GermanCaseCodes, DeterminerCodes) {
    struct Row {
        // Stands at index 0, directly before the tested word, with its class left unset. What
        // varies between the rows is the text and whether the category is a preposition.
        QString before;
        TCategory beforeCategory;
        QString text;
        TWordClass wordClass;
        // Compared as plain text, so the order of the digits is part of the result: "74m" and
        // "4m7" name the same cases but would not pass for one another.
        QString code;
    };
    // Rows that repeat a class with another text show that the class is not enough.
    // ClassDeDeterminerE gives "14f58" for "meine", "58" for "alle", which is read as plural here,
    // and nothing for "viele". ClassDeQuantifierEr likewise separates "aller", "einiger" and
    // "dieser".
    const Row rows[] = {
        {u"er"_s, CatPronoun, u"allen"_s, ClassDeDeterminerEn, u"7"_s},
        {u"mit"_s, CatPreposition, u"allen"_s, ClassDeDeterminerEn, u"74m"_s},
        {u"er"_s, CatPronoun, u"diesen"_s, ClassDeDeterminerEn, u"4m7"_s},
        {u"er"_s, CatPronoun, u"aller"_s, ClassDeQuantifierEr, u"61m23f6"_s},
        {u"er"_s, CatPronoun, u"einiger"_s, ClassDeQuantifierEr, u"6"_s},
        {u"er"_s, CatPronoun, u"dieser"_s, ClassDeQuantifierEr, u""_s},
        {u"er"_s, CatPronoun, u"eins"_s, ClassDeCardinalOne, u"14n"_s},
        {u"er"_s, CatPronoun, u"ein"_s, ClassDePossessive, u"1m14n"_s},
        {u"er"_s, CatPronoun, u"sein2"_s, ClassDePossessive, u"1m14n"_s},
        {u"er"_s, CatPronoun, u"ihr6"_s, ClassDePronounDative, u"3f"_s},
        {u"er"_s, CatPronoun, u"der"_s, ClassDePossessive, u"1m23f6"_s},
        {u"er"_s, CatPronoun, u"die"_s, ClassDePossessive, u"14f58"_s},
        {u"er"_s, CatPronoun, u"des"_s, ClassDePossessive, u"2m2n"_s},
        {u"er"_s, CatPronoun, u"einen"_s, ClassDePossessive, u"4m"_s},
        {u"er"_s, CatPronoun, u"eines"_s, ClassDePossessive, u"14n2m2n"_s},
        {u"er"_s, CatPronoun, u"meine"_s, ClassDeDeterminerE, u"14f58"_s},
        {u"er"_s, CatPronoun, u"alle"_s, ClassDeDeterminerE, u"58"_s},
        {u"er"_s, CatPronoun, u"viele"_s, ClassDeDeterminerE, u""_s},
        {u"er"_s, CatPronoun, u"x"_s, ClassDePluralGenitiveDeterminer, u"6"_s},
        {u"in"_s, CatPreposition, u"x"_s, ClassDePluralGenitiveDeterminer, u"623f"_s},
        {u"in"_s, CatPreposition, u"x"_s, ClassDeNumeralLikeDeterminer, u"5782"_s},
        {u"er"_s, CatPronoun, u"zweier"_s, ClassDeGenitiveNumeral, u"6"_s},
        {u"er"_s, CatPronoun, u"meiner"_s, ClassDePossessiveEr, u"1m23f6"_s},
        {u"er"_s, CatPronoun, u"derselben"_s, ClassDePossessiveEr, u"23f6"_s},
        {u"er"_s, CatPronoun, u"einer jeden"_s, ClassDeFeminineGenitiveDativeDeterminer, u"23f"_s},
        {u"er"_s, CatPronoun, u"seines"_s, ClassDePossessiveEs, u"14n"_s},
        {u"von"_s, CatPreposition, u"seines"_s, ClassDePossessiveEs, u"14n2m2n"_s},
        {u"er"_s, CatPronoun, u"keins"_s, ClassDeDeterminerEs, u"14n"_s},
        {u"er"_s, CatPronoun, u"jedes"_s, ClassDeDeterminerEs, u"2m2n"_s},
        {u"er"_s, CatPronoun, u"x"_s, ClassDeOrdinalNumeral, u"12345678"_s},
        {u"er"_s, CatPronoun, u"drei"_s, ClassDeCardinalNumeral, u"5678"_s},
        {u"er"_s, CatPronoun, u"x"_s, ClassDePreposition, u""_s},
    };
    for (const Row& row : rows) {
        // A new sentence for each row, because the method takes both the determiner and its left
        // neighbour from the sentence.
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(row.before, ClassNotSet, row.beforeCategory).word(row.text, row.wordClass, CatDeterminer);
        });
        // The second argument must make no difference for these rows; both values are checked
        // against the same code.
        EXPECT_EQ(s.DeterminerCodes(1, false), row.code) << row.text.toStdString();
        EXPECT_EQ(s.DeterminerCodes(1, true), row.code) << row.text.toStdString();
    }
}

// The strong codes say which cases an ending can mark when no determiner is taken into account.
// Words 0 to 2 count as ending in -e, word 3 in -en, and word 4 is uninflected.
TEST(GermanCaseCodes, StrongEndingsAndSameEnding) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"gute"_s, ClassDeAdjectiveE)
            .word(u"lesende"_s, ClassDePresentParticipleE)
            .word(u"kommende"_s, ClassDePastSingularOpen)
            .word(u"guten"_s, ClassDeAdjectiveEn)
            .word(u"gut"_s, ClassDeAdjective);
    });
    // "gute" can be nominative or accusative, either feminine singular (14f) or plural of any
    // gender (58).
    EXPECT_EQ(s.StrongAdjectiveCodes(0), u"14f58"_s);
    // "guten" covers genitive and accusative masculine (24m), genitive neuter (2n) and dative
    // plural (7).
    EXPECT_EQ(s.StrongAdjectiveCodes(3), u"24m2n7"_s);
    EXPECT_EQ(s.StrongAdjectiveCodes(4), u""_s);
    // The sentence has five words; an index past its end gives an empty code, just as the
    // uninflected "gut" does.
    EXPECT_EQ(s.StrongAdjectiveCodes(9), u""_s);
    // Participles and superlatives share the sets of the adjectives: the ending decides, not the
    // kind of word. The form in -er gives "1m23f6", the same code as the article "der".
    EXPECT_EQ(s.StrongAdjectiveCodesOfClass(ClassDePresentParticipleEr), u"1m23f6"_s);
    EXPECT_EQ(s.StrongAdjectiveCodesOfClass(ClassDeZuParticipleEs), u"14n"_s);
    EXPECT_EQ(s.StrongAdjectiveCodesOfClass(ClassDeSuperlativeEm), u"3m3n"_s);
    // The verb classes 121 and 131 count in the -e set here.
    EXPECT_EQ(s.StrongAdjectiveCodesOfClass(ClassDePastSubjunctiveSingularOpen), u"14f58"_s);
    // Compares the endings, not the classes: an adjective and a present participle, both in -e,
    // match.
    EXPECT_TRUE(s.SameEndingClass(0, 1));
    // Word 2 has a class for which DeclensionCodes gives no digits, yet it counts as an -e form
    // here.
    EXPECT_TRUE(s.SameEndingClass(0, 2));
    EXPECT_FALSE(s.SameEndingClass(0, 3));
    // A word without an ending does not match even itself, so a true answer implies that both
    // words have a known ending.
    EXPECT_FALSE(s.SameEndingClass(4, 4));
    // An adjective is no noun class, so its code is empty.
    EXPECT_EQ(s.NounClassCodes(0), u""_s);
}

// After a determiner that shows case and gender the adjective takes -e or -en ("der gute"); after
// a bare "ein" it has to show the gender itself ("ein guter", "ein gutes"). EndingFitsDeterminer
// decides whether such a pair is possible and returns no cases.
TEST(GermanCaseCodes, EndingFitsDeterminer) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    struct Row {
        TWordClass determinerClass, adjectiveClass;
        // The base form chooses the rule, while the text is the inflected form in the sentence.
        // With the same two classes, "zweier" accepts an adjective in -er and "beide" refuses it.
        QString base, text;
        bool fits;
    };
    // The rows with false mark the limits of a rule. For "ein" an adjective in -es fits the bare
    // form, but not "eines", which already carries an ending of its own.
    const Row rows[] = {
        // 1. Definite article forms (homograph digits dropped).
        {ClassDePossessive, ClassDeAdjectiveE, u"der"_s, u"der"_s, true},
        {ClassDePossessive, ClassDeAdjectiveE, u"der"_s, u"den"_s, false},
        {ClassDePossessive, ClassDeAdjectiveEn, u"der"_s, u"des1"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEr, u"der"_s, u"der"_s, false},
        // 2. Forms of "ein".
        {ClassDePossessive, ClassDeAdjectiveE, u"ein"_s, u"eine"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEn, u"ein"_s, u"einem"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEr, u"ein"_s, u"ein"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEs, u"ein"_s, u"ein"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEs, u"ein"_s, u"eines"_s, false},
        // 3. Possessives and "kein".
        {ClassDeDeterminerE, ClassDeAdjectiveE, u"mein"_s, u"meine"_s, true},
        {ClassDeDeterminerEn, ClassDeAdjectiveEn, u"kein"_s, u"keinen"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEr, u"sein2"_s, u"sein"_s, true},
        {ClassDeDeterminerEn, ClassDeAdjectiveE, u"mein"_s, u"meinen"_s, false},
        // 4. dieser, welcher.
        {ClassDeNeuterNominativeAccusativeDeterminer, ClassDeAdjectiveE, u"dieser"_s, u"dieses"_s, true},
        {ClassDeDeterminerEn, ClassDeAdjectiveEn, u"welcher"_s, u"welchen"_s, true},
        {ClassDePossessive, ClassDeAdjectiveEr, u"dieser"_s, u"dieser"_s, false},
        // 5. derjenige.
        {ClassDeSingularDeterminerE, ClassDeAdjectiveE, u"derjenige"_s, u"diejenige"_s, true},
        {ClassDePluralNominativeAccusativeDeterminer, ClassDeAdjectiveEn, u"derselbe"_s, u"dieselben"_s,
         true},
        {ClassDeDeterminerEr, ClassDeAdjectiveE, u"derselbe"_s, u"derselbe"_s, false},
        // 6. jeder.
        {ClassDeSingularDeterminerEr, ClassDeAdjectiveE, u"jeder"_s, u"jeder"_s, true},
        {ClassDeSingularDeterminerEn, ClassDeAdjectiveEn, u"jeder"_s, u"jeden"_s, true},
        {ClassDeDeterminerE, ClassDeAdjectiveE, u"jeder"_s, u"jede"_s, false},
        // 7. irgendein.
        {ClassDeMasculineNominativeDeterminer, ClassDeAdjectiveEr, u"irgendein"_s, u"irgendein"_s, true},
        {ClassDeNeuterNominativeAccusativeDeterminer, ClassDeAdjectiveEs, u"irgendein"_s, u"irgendein"_s,
         true},
        {ClassDeFeminineGenitiveDativeDeterminer, ClassDeAdjectiveEn, u"irgendein"_s, u"irgendeiner"_s, true},
        // 8. einige.
        {ClassDePluralNominativeAccusativeDeterminer, ClassDeAdjectiveE, u"viele"_s, u"viele"_s, true},
        {ClassDeQuantifierEr, ClassDeAdjectiveEr, u"einige"_s, u"einiger"_s, true},
        {ClassDeDeterminerEn, ClassDeAdjectiveEr, u"einige"_s, u"einigen"_s, false},
        // 9. beide.
        {ClassDeDeterminerE, ClassDeAdjectiveEn, u"beide"_s, u"beiden"_s, true},
        {ClassDeGenitiveNumeral, ClassDeAdjectiveEr, u"zweier"_s, u"zweier"_s, true},
        {ClassDeGenitiveNumeral, ClassDeAdjectiveEr, u"beide"_s, u"beider"_s, false},
        // 10. Numerals, then anything else.
        {ClassDeCardinalNumeral, ClassDeAdjectiveE, u"drei"_s, u"drei"_s, true},
        {ClassDePluralNumeralLike, ClassDeAdjectiveEr, u"x"_s, u"x"_s, true},
        {ClassDeCardinalNumeral, ClassDeAdjectiveEs, u"drei"_s, u"drei"_s, false},
        {ClassDePreposition, ClassDeAdjectiveE, u"mit"_s, u"mit"_s, false},
    };
    // Everything the decision needs is passed in the call; no word index is involved, so one
    // sentence serves all rows.
    for (const Row& row : rows)
        EXPECT_EQ(s.EndingFitsDeterminer(row.determinerClass, row.adjectiveClass, row.base, row.text),
                  row.fits)
            << ClassCode(row.determinerClass) << " " << ClassCode(row.adjectiveClass) << " "
            << row.text.toStdString();
}

TEST(GermanAgreement, DeterminerAdjectiveNoun) {
    GermanSentences g;
    // der alten Frau (class 11, feminine): "236" of der + -en meets "1234".
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Indexes are 0 determiner, 1 adjective and 2 noun. The noun's gender comes from its
        // reading, which is why one is added besides the word's class.
        b.word(u"der"_s, ClassDePossessive, CatDeterminer)
            .word(u"alten"_s, ClassDeAdjectiveEn, CatAdjective)
            .word(u"Frau"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 2));
    });
    // "der" as a feminine or plural form gives "236". The noun's class allows "1234", so the
    // genitive plural 6 finds no partner and "23" remains. The letter is gone because the noun has
    // fixed the gender.
    EXPECT_EQ(s.DeterminerAdjectiveNounCodes(0, 1, false, 2), u"23"_s);
    // Without a noun the gender stays open and keeps its letter. Of the "1m23f6" for "der", 1m
    // drops out, since the masculine nominative takes -e and not -en.
    EXPECT_EQ(s.DeterminerAdjectiveCodes(0, 1), u"23f6"_s);
}

TEST(GermanAgreement, AgreeingReadingGoesFirst) {
    GermanSentences g;
    // der gute Leiter: a feminine reading first, a masculine one second; only the masculine agrees.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"der"_s, ClassDePossessive, CatDeterminer)
            .word(u"gute"_s, ClassDeAdjectiveE, CatAdjective)
            .word(u"Leiter"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 2))
            .set(reading(ClassDeNounLikeMann, 1));
    });
    // "der" with an adjective in -e leaves only the nominative masculine. The feminine reading of
    // "Leiter" has no part in that, so the code comes from the second reading.
    EXPECT_EQ(s.DeterminerAdjectiveNounCodes(0, 1, false, 2), u"1"_s);
    // The pointer names the word, not a reading. The readings change places inside it, so each
    // check below fetches its reading by index again.
    TExprWordDe* noun = s.GetWords()->GetWord(2);
    EXPECT_EQ(noun->Meanings.GetItem(0).Gender, 2); // without the flag nothing moves
    // With the flag set the returned code is the same, but the noun is rewritten, as the following
    // checks show. Callers that only want to ask must pass false.
    EXPECT_EQ(s.DeterminerAdjectiveNounCodes(0, 1, true, 2), u"1"_s);
    EXPECT_EQ(noun->Meanings.GetItem(0).Gender, 1);
    // The agreeing reading stores the code and gets PriorityUser, so the outcome stays visible on
    // the reading after the call.
    EXPECT_EQ(noun->Meanings.GetItem(0).CaseDigits, u"1"_s);
    EXPECT_EQ(noun->Meanings.GetItem(0).Priority, PriorityUser);
    // The feminine reading is kept, now second, and receives no digits.
    EXPECT_EQ(noun->Meanings.GetItem(1).CaseDigits, u""_s);
    // The word's own class and gender set follow the chosen reading; gender 2 is removed from the
    // set although its reading still exists.
    EXPECT_EQ(noun->WordClass, ClassDeNounLikeMann);
    EXPECT_TRUE(InSet(noun->Genders, 1));
    EXPECT_FALSE(InSet(noun->Genders, 2));
}

TEST(GermanAgreement, CodesPerDeterminerAndNoun) {
    struct Row {
        // The base is set apart from the text because the rules go by it: "diese" has to be
        // recognised through "dieser".
        QString determiner, base;
        TWordClass determinerClass;
        QString adjective;
        TWordClass adjectiveClass;
        TWordClass nounClass;
        int gender;
        QString code;
    };
    // For "ein kleines", "ein" gives "1m14n" and the ending -es leaves 14n. A neuter noun keeps
    // "14", while the same phrase with a masculine noun has nothing in common and yields an empty
    // code. An open gender (255) after "der gute" also gives an empty code here.
    const Row rows[] = {
        {u"ein"_s, u"ein"_s, ClassDePossessive, u"kleines"_s, ClassDeAdjectiveEs, ClassDeNounSingular, 3,
         u"14"_s},
        {u"ein"_s, u"ein"_s, ClassDePossessive, u"kleines"_s, ClassDeAdjectiveEs, ClassDeNounSingular, 1,
         u""_s},
        {u"ein"_s, u"ein"_s, ClassDePossessive, u"kleiner"_s, ClassDeAdjectiveEr, ClassDeNounSingular, 1,
         u"1"_s},
        {u"der"_s, u"der"_s, ClassDePossessive, u"gute"_s, ClassDeAdjectiveE, ClassDeNounSingular, 255,
         u""_s},
        {u"diese"_s, u"dieser"_s, ClassDeDeterminerE, u"guten"_s, ClassDeAdjectiveEn,
         ClassDeNounOrErAdjective, 4, u"58"_s},
        {u"solche"_s, u"solcher"_s, ClassDeDeterminerE, u"gute"_s, ClassDeAdjectiveE,
         ClassDeNounGenitiveOrPlural, 2, u"58"_s},
        {u"viele"_s, u"viele"_s, ClassDePluralNominativeAccusativeDeterminer, u"gute"_s, ClassDeAdjectiveE,
         ClassDeNounPluralNominativeAccusative, 3, u"58"_s},
        {u"drei"_s, u"drei"_s, ClassDeCardinalNumeral, u"guten"_s, ClassDeAdjectiveEn, ClassDeInnenPlural, 1,
         u"5678"_s},
        // A nominalised noun takes the modifiers' code alone: der Gute (class 31, masculine -e).
        {u"der"_s, u"der"_s, ClassDePossessive, u"alte"_s, ClassDeAdjectiveE, ClassDeNominalMasculineE, 1,
         u"1"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            // The category has to suit the class: "drei" is entered as a numeral, the other first
            // words as determiners.
            b.word(row.determiner, row.determinerClass,
                   row.determinerClass == ClassDeCardinalNumeral ? CatNumeral : CatDeterminer)
                .set([&](TBaseExprWord& w) { w.BaseForm = row.base; })
                .word(row.adjective, row.adjectiveClass, CatAdjective)
                .word(u"Ding"_s, row.nounClass, CatNoun)
                .set(reading(row.nounClass, row.gender));
        });
        // The flag is false, so only the returned code is under test.
        EXPECT_EQ(s.DeterminerAdjectiveNounCodes(0, 1, false, 2), row.code) << row.determiner.toStdString();
    }
}

// A guessed noun's reading is no evidence about gender, so the calls return the code of the words
// before it, gender letters included.
TEST(GermanAgreement, GuessedNounTakesTheModifiersCode) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"ein"_s, ClassDePossessive, CatDeterminer)
            .word(u"neues"_s, ClassDeAdjectiveEs, CatAdjective)
            .word(u"Xyz"_s, ClassNotSet, CatNoun)
            .set([](TBaseExprWord& w) { w.SetWordClass(ClassNotSet); })
            .set(reading(ClassDeNounSingular, 1));
    });
    // All results below depend on the noun counting as guessed, hence a fatal check before them.
    ASSERT_TRUE(s.GetWords()->GetWord(2)->Guessed);
    // The noun's only reading is masculine and would rule out 14n if it were used.
    EXPECT_EQ(s.DeterminerAdjectiveNounCodes(0, 1, true, 2), u"14n"_s);
    EXPECT_EQ(s.ModifierNounCodes(1, 2, true), u"14n"_s);
    // "ein" alone allows the masculine nominative as well; it is the ending of "neues" that
    // narrows the longer phrase to 14n.
    EXPECT_EQ(s.DeterminerNounCodes(0, 2, true), u"1m14n"_s);
    // Uses the class passed in, not the word's own: word 1 is an -es form, but the code is that of
    // -er.
    EXPECT_EQ(s.AgreementCodes(1, ClassDeAdjectiveEr, 2), u"1m23f6"_s);
    // Nothing was stored or moved.
    EXPECT_EQ(s.GetWords()->GetWord(2)->Meanings.GetItem(0).CaseDigits, u""_s);
    // The calls above passed true, so this shows that a guessed noun is left unchanged even when a
    // change is allowed.
    EXPECT_EQ(s.GetWords()->GetWord(2)->Meanings.GetItem(0).Priority, PriorityNormal);
}

TEST(GermanAgreement, ModifierDeterminerAndReadAsClass) {
    GermanSentences g;
    // die Kinder (class 9 "58", neuter), das Kind (class 11), dem Gutem: readings of two classes.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"die"_s, ClassDePossessive, CatDeterminer)
            .word(u"Kinder"_s, ClassDeNounPluralNominativeAccusative, CatNoun)
            .set(reading(ClassDeNounPluralNominativeAccusative, 3))
            .word(u"das"_s, ClassDePossessive, CatDeterminer)
            .word(u"Kind"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 3))
            .set(reading(ClassDeNounSingular, 1))
            .word(u"kleine"_s, ClassDeAdjectiveE, CatAdjective);
    });
    // "die" gives "14f58" and the plural class of "Kinder" allows "58"; the singular part falls
    // away.
    EXPECT_EQ(s.DeterminerNounCodes(0, 1, false), u"58"_s);
    // "Kind" has a neuter and a masculine reading. "das" gives 14n, so only the neuter one
    // contributes.
    EXPECT_EQ(s.DeterminerNounCodes(2, 3, false), u"14"_s);
    // The two words are named by index and need not be neighbours or in this order: the adjective
    // is word 4, the noun word 1.
    EXPECT_EQ(s.ModifierNounCodes(4, 1, false), u"58"_s);
    // "das" read as an adjective of class 51 before "Kinder".
    EXPECT_EQ(s.AgreementCodes(2, ClassDeAdjectiveE, 1), u"58"_s);
    // The strong -en set "24m2n7" and the noun's "58" share no digit, so the code is empty.
    EXPECT_EQ(s.AgreementCodes(2, ClassDeAdjectiveEn, 1), u""_s);
}

TEST(GermanAgreement, NumeralBeforeCurrency) {
    // Declared before the sentences that are given its subset, so it is destroyed after them.
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // "Haus" is not listed here, which is the difference between the two nouns that the checks
    // below rely on.
    pair.categories({u"Euro=currency$"_s, u"Dollar=currency$"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"drei"_s, ClassDeCardinalNumeral, CatNumeral)
            .word(u"Euro"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 1))
            .word(u"drei"_s, ClassDeCardinalNumeral, CatNumeral)
            .word(u"Haus"_s, ClassDeNounSingular, CatNoun)
            .set(reading(ClassDeNounSingular, 3));
    });
    // "Euro" has a singular class ("1234"), which shares nothing with the plural "5678" of "drei".
    // Its currency category lets the numeral's code stand, because German counts money in the
    // singular form.
    EXPECT_EQ(s.DeterminerNounCodes(0, 1, false), u"5678"_s);
    // The same numeral and noun class without the category: no common case, hence an empty code.
    EXPECT_EQ(s.DeterminerNounCodes(2, 3, false), u""_s);
}

TEST(GermanAgreement, PreferMeaningsOfIndexes) {
    // The return type is spelled out, since a lambda without it would deduce a value and not a
    // reference to the expression.
    auto build = [](GermanSentences& g) -> TExpressionDe& {
        return g.build([](SentenceBuilder& b) {
            // The starting state, in the notation used below, is "11:60 14:50 16:70 17:10" for the
            // indexes 0 to 3. 60 and 70 lie above the normal 50, which makes them preferred.
            b.word(u"Bank"_s, ClassDeNounSingular, CatNoun)
                .set(reading(ClassDeNounSingular, 2, 60)) // preferred
                .set(reading(ClassDeNounOrErAdjective, 2))
                .set(reading(ClassDeNounSingularNominativeAccusative, 1, 70)) // preferred
                .set(reading(ClassDeNounGenitiveOrPlural, 3, 10));
        });
    };
    // Writes the readings in their present order as class code and priority, so one string checks
    // both movement and priorities.
    auto priorities = [](TExpressionDe& s) {
        QString out;
        TMeanings& m = s.GetWords()->GetWord(0)->Meanings;
        for (int k = 0; k < m.GetCount(); ++k)
            out += QString::number(ClassCode(m.GetItem(k).WordClass)) + u':' +
                   QString::number(m.GetItem(k).Priority) + u' ';
        return out.trimmed();
    };
    {
        // A preferred reading in the set: it is chosen, the other preferred ones lose their preference.
        GermanSentences g;
        TExpressionDe& s = build(g);
        // The set holds positions before the call, here the readings 14:50 and 16:70.
        s.PreferMeaningsOfIndexes(0, german::TMeaningIndexSet().set(1).set(2));
        // 16 moves to the front and keeps its 70, while 11, preferred but outside the set, falls
        // from 60 to 50. The unpreferred readings keep their values.
        EXPECT_EQ(priorities(s), u"16:70 11:50 14:50 17:10"_s);
        // The word's class follows the reading that is now first.
        EXPECT_EQ(s.GetWords()->GetWord(0)->WordClass, ClassDeNounSingularNominativeAccusative);
    }
    {
        // Only plain readings in the set: the first is chosen, every one gains preference.
        GermanSentences g;
        TExpressionDe& s = build(g);
        // Indexes 1 and 3 are 14:50 and 17:10, neither of them preferred.
        s.PreferMeaningsOfIndexes(0, german::TMeaningIndexSet().set(1).set(3));
        // 14 moves to the front and rises from 50 to 100. The preferred readings outside the set
        // keep 60 and 70 in this case, and 17 stays at 10.
        EXPECT_EQ(priorities(s), u"14:100 11:60 16:70 17:10"_s);
    }
    {
        // The chosen reading already first: preference only, nothing moves; an empty set changes nothing.
        GermanSentences g;
        TExpressionDe& s = build(g);
        s.PreferMeaningsOfIndexes(0, {});
        EXPECT_EQ(priorities(s), u"11:60 14:50 16:70 17:10"_s);
        EXPECT_EQ(s.GetWords()->GetWord(0)->WordClass, ClassDeNounSingular);
        // Runs on the same sentence, which is possible because the call with the empty set left it
        // as built.
        s.PreferMeaningsOfIndexes(0, german::TMeaningIndexSet().set(0));
        // Only 16 changes, from 70 to 50; 11 is already first and keeps its 60.
        EXPECT_EQ(priorities(s), u"11:60 14:50 16:50 17:10"_s);
    }
}

} // namespace
} // namespace wf
