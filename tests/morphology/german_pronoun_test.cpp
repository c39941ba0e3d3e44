/*
 * Checks the inflected forms of German pronouns, possessives, articles and numerals, and what
 * comes back when no form exists. Table rows pass through generate, which hands them to
 * GenerateGermanForm; the possessive stem, article and numeral functions are also called directly.
 * An entry is a lemma followed by a starred code, and a letter after the code can select another
 * paradigm of the same word. Genders count masculine, feminine, neuter from 1, number 2 is the
 * plural, and cases count nominative, genitive, dative, accusative from 1.
 */
#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf::german_pronoun_test {

namespace {

// The case stands before the person: the values 2, 1, 2, 3 ask for the feminine singular genitive
// in the third person. Persons 4 to 6 are the plural ones.
struct PronounCase {
    const char* entry;
    int gender;
    int number;
    int grammaticalCase;
    int person;
    int possessorGender;
    const char* expected;
};

// Case and person change places here, because GenerateGermanForm takes the person first. The
// expected text is not read, so direct calls can leave it empty.
QString generate(const PronounCase& c, bool predicative = false) {
    return GenerateGermanForm(c.entry, c.gender, c.number, c.person, c.grammaticalCase, 0, 0,
                              c.possessorGender, 0, 0, 0, 0, predicative, false, false, false);
}

} // namespace

// The suffix decides how a lemma declines: in the feminine genitive "der *60" is the article "der"
// and "der *60b" the relative "deren".
TEST(GermanPronoun, ArticlesRelativesAndDemonstratives) {
    const PronounCase cases[] = {
        {"der *60", 2, 1, 2, 3, 0, "der"},
        {"der *60b", 2, 1, 2, 3, 0, "deren"},
        {"der *60b", 1, 1, 2, 3, 0, "dessen"},
        {"der *60b", 1, 2, 3, 3, 0, "denen"},
        {"der *60", 1, 2, 3, 3, 0, "den"},
        {"der *60", 3, 1, 4, 3, 0, "das"},
        {"die *60b", 2, 1, 3, 3, 0, "den"}, // always the plural column
        {"die *60a", 1, 1, 3, 3, 0, "der"}, // always the feminine column
        {"die *60", 1, 1, 3, 3, 0, "die"},
        {"das *60a", 1, 1, 3, 3, 0, "dem"},
        {"dessen *60b", 2, 1, 3, 3, 0, "der"},
        {"dessen *60b", 2, 1, 1, 3, 0, "dessen"}, // the nominative stays
        {"derselbe *60", 2, 1, 3, 3, 0, "derselben"},
        {"derjenige *60", 1, 1, 4, 3, 0, "denjenigen"},
        {"dieser *60", 3, 1, 1, 3, 0, "dieses"},
        {"dieser *60", 1, 2, 3, 3, 0, "diesen"},
        {"ein *60", 1, 1, 3, 3, 0, "einem"},
        {"ein *60", 2, 1, 2, 3, 0, "einer"},
        {"ein *60b", 1, 2, 1, 3, 0, "einen"}, // "die einen"
        {"eins *60c", 3, 1, 1, 3, 0, "eins"},
        {"eins *60b", 1, 1, 3, 3, 0, "einem"},
        {"eins *60", 1, 1, 3, 3, 0, "eins"},
    };
    for (const PronounCase& c : cases)
        EXPECT_EQ(generate(c), c.expected) << c.entry << " case " << c.grammaticalCase;
}

// For "sich" the person picks the pronoun and the case its form: person 1 gives "mir" in case 3
// and "mich" in case 4. "sichD" stays dative even when case 4 is requested.
TEST(GermanPronoun, PersonalAndReflexive) {
    const PronounCase cases[] = {
        {"ich *60", 1, 1, 3, 1, 0, "mir"},
        {"du *60", 1, 1, 4, 2, 0, "dich"},
        {"Du *60", 1, 1, 3, 2, 0, "Dir"},
        {"er *60", 1, 1, 4, 3, 0, "ihn"},
        {"sie *60", 1, 1, 3, 3, 0, "ihr"},
        {"sie *60a", 1, 1, 2, 3, 0, "ihrer"},
        {"sie *60b", 1, 1, 3, 3, 0, "ihnen"},
        {"sie2 *60", 1, 1, 3, 3, 0, "ihnen"},
        {"Sie *60", 1, 1, 3, 3, 0, "Ihnen"},
        {"Sie *60b", 1, 1, 3, 3, 0, "Ihnen"},
        {"es *60", 3, 1, 3, 3, 0, "ihm"},
        {"wir *60", 1, 2, 4, 4, 0, "uns"},
        {"ihr *60a", 1, 2, 3, 5, 0, "euch"},
        {"ihrZ *60", 1, 2, 2, 5, 0, "eurer"},
        {"IhrZ *60", 1, 2, 3, 5, 0, "Euch"},
        {"wer *60", 1, 1, 3, 3, 0, "wem"},
        {"irgendwer *60", 1, 1, 4, 3, 0, "irgendwen"},
        {"sich *60", 1, 1, 3, 1, 0, "mir"},
        {"sich *60", 1, 1, 4, 1, 0, "mich"},
        {"sich *60", 1, 1, 4, 5, 0, "euch"},
        {"sich *60", 1, 1, 3, 3, 0, "sich"},
        {"sich *60", 1, 1, 4, 9, 0, "sich"}, // a person outside 1-6 is the third
        {"sichD *60", 1, 1, 4, 2, 0, "dir"},
    };
    for (const PronounCase& c : cases)
        EXPECT_EQ(generate(c), c.expected) << c.entry << " case " << c.grammaticalCase;

    // "er" as a relative reference takes the gender of its noun, in every case.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(generate({"er *60b", 3, 1, k, 3, 0, ""}), "es");
        EXPECT_EQ(generate({"er *60b", 2, 1, k, 3, 0, ""}), "sie");
        // The plural wins over the gender: a masculine noun gives "sie" here, not "er".
        EXPECT_EQ(generate({"er *60b", 1, 2, k, 3, 0, ""}), "sie");
        EXPECT_EQ(generate({"er *60b", 1, 1, k, 3, 0, ""}), "er");
    }
}

// "sein *60" joins a stem chosen by the possessor to the ending of the possessed noun: person 4 in
// the masculine dative gives "unser" plus "em". With the suffix b the stem stays "sein" even for
// person 1.
TEST(GermanPronoun, PossessivesAndPronominalWords) {
    const PronounCase cases[] = {
        {"mein *60", 1, 1, 3, 1, 0, "meinem"},
        {"mein *60", 3, 1, 1, 1, 0, "mein"},
        {"mein *60", 1, 2, 2, 1, 0, "meiner"},
        {"unser *60", 2, 1, 1, 4, 0, "unsere"},
        {"euer *60", 1, 1, 4, 5, 0, "euren"},
        {"jeder *60", 3, 1, 1, 3, 0, "jedes"},
        {"kein *60", 3, 1, 1, 3, 0, "kein"},
        {"kein *60", 1, 2, 3, 3, 0, "keinen"},
        {"ihr *60", 1, 1, 3, 3, 0, "ihrem"},
        // "sein" follows the person and, in the third person, the possessor's gender.
        {"sein *60", 2, 1, 1, 1, 0, "meine"},
        {"sein *60", 1, 1, 3, 4, 0, "unserem"},
        {"sein *60", 1, 1, 3, 3, 2, "ihrem"},
        {"sein *60", 1, 1, 3, 3, 1, "seinem"},
        {"sein *60b", 1, 1, 3, 1, 0, "seinem"},
        {"solcher *60", 3, 1, 4, 3, 0, "solches"},
    };
    for (const PronounCase& c : cases)
        EXPECT_EQ(generate(c), c.expected) << c.entry << " person " << c.person;

    EXPECT_EQ(GetGermanPossessiveStem(1, 0), "mein");
    EXPECT_EQ(GetGermanPossessiveStem(2, 0), "dein");
    EXPECT_EQ(GetGermanPossessiveStem(3, 1), "sein");
    EXPECT_EQ(GetGermanPossessiveStem(3, 2), "ihr");
    EXPECT_EQ(GetGermanPossessiveStem(4, 2), "unser");
    EXPECT_EQ(GetGermanPossessiveStem(5, 0), "euer");
    EXPECT_EQ(GetGermanPossessiveStem(6, 1), "ihr");
    // Persons outside 1 to 6 count as the third singular, so the possessor's gender decides: 0
    // with feminine gives "ihr", 7 with neuter gives "sein".
    EXPECT_EQ(GetGermanPossessiveStem(0, 2), "ihr");
    EXPECT_EQ(GetGermanPossessiveStem(7, 3), "sein");
}

// The arguments are article kind, gender, number and case. Kind 1 is the definite article and 2
// the indefinite; kinds 0 and 3 give an empty string.
TEST(GermanPronoun, Articles) {
    EXPECT_EQ(GetGermanArticle(1, 1, 1, 1), "der");
    EXPECT_EQ(GetGermanArticle(1, 2, 1, 2), "der");
    EXPECT_EQ(GetGermanArticle(1, 3, 1, 3), "dem");
    EXPECT_EQ(GetGermanArticle(1, 1, 2, 3), "den");
    EXPECT_EQ(GetGermanArticle(1, 2, 2, 2), "der");
    EXPECT_EQ(GetGermanArticle(2, 1, 1, 4), "einen");
    EXPECT_EQ(GetGermanArticle(2, 2, 1, 3), "einer");
    EXPECT_EQ(GetGermanArticle(2, 3, 1, 2), "eines");
    EXPECT_EQ(GetGermanArticle(2, 1, 2, 1), ""); // no plural indefinite article
    EXPECT_EQ(GetGermanArticle(0, 1, 1, 1), "");
    EXPECT_EQ(GetGermanArticle(3, 1, 1, 1), "");
    EXPECT_EQ(GetGermanArticle(1, -1, 1, 1), ""); // no gender in the singular
    EXPECT_EQ(GetGermanArticle(1, -1, 2, 3), "den");
    // Gender 9 falls back to the masculine, while -1 means no gender and gives nothing in the
    // singular, so the two need separate handling.
    EXPECT_EQ(GetGermanArticle(1, 9, 1, 9), "der"); // out of range: masculine nominative
}

// The predicative flag serves here as the switch for the inflected genitive: it changes "zwei" and
// "drei" in case 2 but not "drei" in case 3, nor "vier". "ein" declines without it.
TEST(GermanNumeral, ByCaseAndFlag) {
    EXPECT_EQ(generate({"zwei *65", 1, 2, 2, 3, 0, ""}), "zwei");
    EXPECT_EQ(generate({"zwei *65", 1, 2, 2, 3, 0, ""}, true), "zweier");
    EXPECT_EQ(generate({"drei *65", 1, 2, 2, 3, 0, ""}, true), "dreier");
    EXPECT_EQ(generate({"drei *65", 1, 2, 3, 3, 0, ""}, true), "drei");
    EXPECT_EQ(generate({"ein *65", 1, 1, 2, 3, 0, ""}), "eines");
    EXPECT_EQ(generate({"vier *65", 1, 2, 2, 3, 0, ""}, true), "vier");
    EXPECT_EQ(DeclineGermanNumeral("ein", 0, false), "ein");
}

TEST(GermanWordForm, EmptyResultGivesTheLemma) {
    // "ein" has no plural form: the generator falls back to the lemma rather than to nothing.
    EXPECT_EQ(generate({"ein *60", 1, 2, 1, 3, 0, ""}), "ein");
    // An adjective without comparison asked for the comparative.
    EXPECT_EQ(GenerateGermanForm("tot *75", 1, 1, 3, 1, 0, 0, 0, 0, 0, 1, 0, false, false, false, false),
              "tot");
    // Article kind 1 with degree 1: the umlauted comparative "älter" takes the weak masculine
    // nominative ending "e".
    EXPECT_EQ(GenerateGermanForm("alt *70", 1, 1, 3, 1, 0, 0, 0, 0, 1, 1, 0, false, false, false, false),
              "ältere");
    EXPECT_EQ(
        GenerateGermanForm("unbekannt *99", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, false),
        "unbekannt");
}

} // namespace wf::german_pronoun_test
