#include "morphology/german_form_tables.h"
#include "morphology/german_form_type.h"
#include "morphology/german_word_lists.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace wf;

namespace {

GermanFormTypeInfo decode(int type, bool expectValid = true) {
    GermanFormTypeInfo info;
    EXPECT_EQ(DecodeGermanFormType(u"Wort"_qs, type, info), expectValid) << type;
    return info;
}

} // namespace

TEST(GermanFormType, ValidRanges) {
    for (int type : {1, 49, 90, 98, 100, 150, 160, 169, 171, 179, 191, 195})
        decode(type, true);
    for (int type : {-1, 0, 91, 97, 151, 159, 170, 180, 190, 196, 1000}) {
        const GermanFormTypeInfo info = decode(type, false);
        EXPECT_EQ(info.FormCategory, 0);
        EXPECT_EQ(info.VerbFormKind, 0);
        EXPECT_EQ(info.GenderCode, -1);
        EXPECT_EQ(info.Number, -1);
        EXPECT_EQ(info.CaseDigit, 0);
    }
}

TEST(GermanFormType, VerbFormsGendersAndNumbers) {
    struct Case {
        int type;
        int category, kind, gender, number, digit;
    };
    const Case cases[] = {
        {171, 0, 25, 2, -1, 0},
        {172, 0, 25, -1, 2, 0},
        {173, 0, 25, 1, -1, 0},
        {174, 0, 25, 3, -1, 0},
        {175, 0, 25, -1, -1, 0},
        {52, 0, 0, -1, 2, 0},
        {51, 0, 0, 2, -1, 0},
        {58, 0, 0, 2, -1, 0},
        {57, 0, 0, 1, -1, 0},
        {74, 0, 0, 3, -1, 0},
        {101, 1, 1, -1, -1, 0},
        {107, 2, 1, -1, -1, 0},
        {112, 3, 1, -1, -1, 0},
        {116, 4, 1, -1, -1, 0},
        {118, 5, 1, -1, -1, 0},
        {121, 1, 2, 2, -1, 0},
        {122, 2, 2, -1, -1, 0},
        {126, 5, 2, -1, -1, 0},
        {127, 2, 4, -1, -1, 0},
        {131, 1, 16, 2, -1, 0},
        {136, 5, 16, -1, -1, 0},
        {140, 1, 5, -1, -1, 0},
        {145, 1, 4, -1, -1, 0},
        {149, 2, 3, -1, -1, 0},
        {100, 0, 17, -1, -1, 0},
        {160, 0, 30, -1, -1, 0},
        {161, 0, 30, 2, -1, 0},
        {192, 0, 0, -1, 2, 0},
        // Noun types: the first case slot (1-4 singular, 5-8 plural).
        {12, 0, 0, -1, 1, 1},
        {2, 0, 0, -1, 1, 2},
        {23, 0, 0, -1, 2, 5},
        {17, 0, 0, -1, 1, 2},
        {24, 0, 0, -1, -1, 0}, // a type without slots leaves number and digit alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const GermanFormTypeInfo info = decode(c.type);
        EXPECT_EQ(info.FormCategory, c.category);
        EXPECT_EQ(info.VerbFormKind, c.kind);
        EXPECT_EQ(info.GenderCode, c.gender);
        EXPECT_EQ(info.Number, c.number);
        EXPECT_EQ(info.CaseDigit, c.digit);
    }
    // The word plays no part; a reused record is reset.
    GermanFormTypeInfo info;
    info.GenderCode = 3;
    EXPECT_TRUE(DecodeGermanFormType(QString(), 52, info));
    EXPECT_EQ(info.GenderCode, -1);
}

TEST(GermanNounForms, NotesOfCodes) {
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112"_qs, false), "-es,-e");
    EXPECT_EQ(FormatGermanNounForms(u"Mann"_qs, u"121"_qs, false), "-(e)s,-:er");
    EXPECT_EQ(FormatGermanNounForms(u"Mutter"_qs, u"241"_qs, false), "-,-:");
    EXPECT_EQ(FormatGermanNounForms(u"Beamter"_qs, u"10"_qs, false), "dekl. adj.");
    // Several codes: every note, joined; with the flag only the first.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112/10"_qs, false), "-es,-e ; dekl. adj.");
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112/10"_qs, true), "-es,-e");
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"†112‡†10/"_qs, false), "-es,-e ; dekl. adj.");
    // "n" and "*" are dropped from a code.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"*11n2"_qs, false), "-es,-e");
    // A third character "0": no plural note.
    EXPECT_EQ(FormatGermanNounForms(u"Mutter"_qs, u"220"_qs, false), "-s");
    // Codes that are not noun codes give nothing.
    EXPECT_EQ(FormatGermanNounForms(u"Leute"_qs, u"03"_qs, false), "");
    EXPECT_EQ(FormatGermanNounForms(u"alt"_qs, u"70/1"_qs, false), "");
    EXPECT_EQ(FormatGermanNounForms(u"alt"_qs, u"70/112"_qs, true), "");
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, QString(), false), "");
    EXPECT_EQ(FormatGermanNounForms(QString(), u"112"_qs, false), "");
}

TEST(GermanWordLists, FirstList) {
    for (const char* word :
         {"der",  "Die",  "DAS",   "und",   "Aber",  "oder",  "zum",   "Im",  "dass", "daß",
          "weil", "hier", "Jetzt", "heute", "nicht", "Dabei", "womit", "Ist", "ich",  "über"})
        EXPECT_TRUE(IsInFirstGermanWordList(QString::fromUtf8(word))) << word;
    // Nouns, the words of the second list and the forms of address are not in it.
    for (const char* word : {"Haus", "Morgen", "Essen", "Sie", "Ihr", "Ihnen", "Würde", "Aus", "", "der "})
        EXPECT_FALSE(IsInFirstGermanWordList(QString::fromUtf8(word))) << word;
}

TEST(GermanWordLists, SecondList) {
    for (const char* word : {"morgen", "Morgen", "ESSEN", "Leben", "Dank", "laut", "Falls", "Gut", "Recht",
                             "Rot", "Deutsch", "Acht", "Würde", "hintern", "Sein"})
        EXPECT_TRUE(IsInSecondGermanWordList(QString::fromUtf8(word))) << word;
    for (const char* word : {"der", "und", "Haus", "Tisch", "jetzt", ""})
        EXPECT_FALSE(IsInSecondGermanWordList(QString::fromUtf8(word))) << word;
}
