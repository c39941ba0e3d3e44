/*
 * Pins how a subject qualifier, either an abbreviation or a decimal number, becomes a subject
 * code, and how a set of codes is written as text. Code 0 is the answer for whatever is not
 * recognised, so the cases mix known abbreviations with malformed and out-of-range numbers.
 */
#include "foundation/product/subject_qualifiers.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(SubjectQualifiers, TableAndNumbers) {
    struct Case {
        const char* qualifier;
        int code;
    };
    // Lookup is case-sensitive: "geol" gives 14 but "Geol" gives 0. Numbers must be digits alone,
    // so "007" is 7 while a sign, a space or a trailing letter gives 0.
    const Case cases[] = {
        {"geol", 14},
        {"gl", 14},
        {"Geol", 0},
        {"ar", 1},
        {"archeol", 1},
        {"u", 5},
        {"z", 27},
        {"myśl", 28},
        {"żg", 45},
        {"wędk", 130},
        {"ret", 127},
        {"aus", 145},
        {"cz", 141},
        {"o", 56},
        {"kn", 116},
        {"fm", 82},
        {"xx", 0},
        {"", 0},
        {"127", 127},
        {"0", 0},
        {"255", 255},
        {"007", 7},
        // A number outside the byte range names no subject rather than a wrapped one.
        {"300", 0},
        {"256", 0},
        {"99999999999", 0},
        {"-5", 0},
        {"+5", 0},
        {" 5", 0},
        {"5a", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubjectFieldOfQualifier(19, 1, QString::fromUtf8(c.qualifier)), c.code) << c.qualifier;
    }
}

TEST(SubjectQualifiers, ProductAndLanguageDoNotMatter) {
    for (int product : {0, 19, 33}) {
        for (int language : {0, 1, 2})
            EXPECT_EQ(SubjectFieldOfQualifier(product, language, "mz"), 27);
    }
}

TEST(ByteSetText, MembersInAscendingOrder) {
    ByteSet set;
    EXPECT_EQ(ByteSetToText(set), "");
    set.set(41);
    set.set(3);
    EXPECT_EQ(ByteSetToText(set), "+3 +41 ");
    set.set(0);
    set.set(255);
    EXPECT_EQ(ByteSetToText(set), "+0 +3 +41 +255 ");
    // The range expands to 1, 2, 3 and the 9 named first still comes out last.
    EXPECT_EQ(ByteSetToText(ParseByteSet("9,1-3")), "+1 +2 +3 +9 ");
}

} // namespace
} // namespace wf
