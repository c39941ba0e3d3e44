/*
 * Checks how numeric and textual codes drive German word forms: decoding a form type into a
 * record, turning noun codes into short ending notes, membership of two word lists, and building
 * an inflection table from a lemma and a code. The decoder cases use decode(), which checks the
 * return value and hands back the record for field checks. The table cases use build(), which
 * gives the builder a table that already holds a row; rows() then flattens the result to strings,
 * and expectRows() compares them one by one. The tests share no state, so their order does not
 * matter.
 */
#include "morphology/german_form_tables.h"
#include "morphology/german_form_type.h"
#include "morphology/german_word_lists.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wf::german_form_tables_test {

namespace {

// EXPECT_EQ does not end the function, so the record comes back even when the return value is
// wrong, and the caller's field checks still run. The streamed type names the failing number,
// since callers loop over many.
GermanFormTypeInfo decode(int type, bool expectValid = true) {
    GermanFormTypeInfo info;
    EXPECT_EQ(DecodeGermanFormType(u"Wort"_qs, type, info), expectValid) << type;
    return info;
}

} // namespace

TEST(GermanFormType, ValidRanges) {
    // The numbers sit on the edges of the accepted ranges: 90 passes and 91 fails, 97 fails and 98
    // passes, and likewise around 150, 160, 170, 179, 191 and 195. Whoever changes a range has to
    // move the pair at its edge.
    for (int type : {1, 49, 90, 98, 100, 150, 160, 169, 171, 179, 191, 195})
        decode(type, true);
    for (int type : {-1, 0, 91, 97, 151, 159, 170, 180, 190, 196, 1000}) {
        const GermanFormTypeInfo info = decode(type, false);
        // A refused type still leaves a defined record. "Not given" is -1 for gender and number
        // but 0 for the other three fields, so one test for zero does not fit them all.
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
        // With -1 the type says nothing about that field: 171 gives gender 2 and no number, 172
        // gives number 2 and no gender.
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
        // Adds the type to each failure message of this pass, as the checks below do not print it.
        SCOPED_TRACE(c.type);
        const GermanFormTypeInfo info = decode(c.type);
        EXPECT_EQ(info.FormCategory, c.category);
        EXPECT_EQ(info.VerbFormKind, c.kind);
        EXPECT_EQ(info.GenderCode, c.gender);
        // In the noun rows the number follows from the digit: type 17 has digit 2, within 1-4, so
        // number 1, while type 23 has digit 5 and so number 2.
        EXPECT_EQ(info.Number, c.number);
        EXPECT_EQ(info.CaseDigit, c.digit);
    }
    // The word plays no part; a reused record is reset.
    GermanFormTypeInfo info;
    // Type 52 sets a number but no gender, so this 3 would survive if the decoder wrote only the
    // fields it has a value for.
    info.GenderCode = 3;
    EXPECT_TRUE(DecodeGermanFormType(QString(), 52, info));
    EXPECT_EQ(info.GenderCode, -1);
}

TEST(GermanNounForms, NotesOfCodes) {
    // The note gives the genitive ending, then the plural ending. A colon marks an umlaut, so
    // "-:er" turns Mann into Männer and "-:" turns Mutter into Mütter; a letter in brackets is
    // optional, as in Mannes and Manns.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112"_qs, false), "-es,-e");
    EXPECT_EQ(FormatGermanNounForms(u"Mann"_qs, u"121"_qs, false), "-(e)s,-:er");
    EXPECT_EQ(FormatGermanNounForms(u"Mutter"_qs, u"241"_qs, false), "-,-:");
    EXPECT_EQ(FormatGermanNounForms(u"Beamter"_qs, u"10"_qs, false), "dekl. adj.");
    // Several codes: every note, joined; with the flag only the first.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112/10"_qs, false), "-es,-e ; dekl. adj.");
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"112/10"_qs, true), "-es,-e");
    // The marks around the codes and the empty piece after the last slash leave no trace: the
    // result equals that of "112/10", with no dangling separator.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"†112‡†10/"_qs, false), "-es,-e ; dekl. adj.");
    // "n" and "*" are dropped from a code.
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, u"*11n2"_qs, false), "-es,-e");
    // A third character "0": no plural note.
    EXPECT_EQ(FormatGermanNounForms(u"Mutter"_qs, u"220"_qs, false), "-s");
    // Codes that are not noun codes give nothing.
    EXPECT_EQ(FormatGermanNounForms(u"Leute"_qs, u"03"_qs, false), "");
    EXPECT_EQ(FormatGermanNounForms(u"alt"_qs, u"70/1"_qs, false), "");
    // The flag takes the first code, not the first usable one: 112 alone would give a note, but 70
    // stands before it.
    EXPECT_EQ(FormatGermanNounForms(u"alt"_qs, u"70/112"_qs, true), "");
    EXPECT_EQ(FormatGermanNounForms(u"Tisch"_qs, QString(), false), "");
    EXPECT_EQ(FormatGermanNounForms(QString(), u"112"_qs, false), "");
}

TEST(GermanWordLists, FirstList) {
    // Case is ignored, so "Die" and "DAS" match, but blanks are not trimmed: "der " is refused
    // below.
    for (const char* word :
         {"der",  "Die",  "DAS",   "und",   "Aber",  "oder",  "zum",   "Im",  "dass", "daß",
          "weil", "hier", "Jetzt", "heute", "nicht", "Dabei", "womit", "Ist", "ich",  "über"})
        EXPECT_TRUE(IsInFirstGermanWordList(QString::fromUtf8(word))) << word;
    // Nouns, the words of the second list and the forms of address are not in it.
    for (const char* word : {"Haus", "Morgen", "Essen", "Sie", "Ihr", "Ihnen", "Würde", "Aus", "", "der "})
        EXPECT_FALSE(IsInFirstGermanWordList(QString::fromUtf8(word))) << word;
}

TEST(GermanWordLists, SecondList) {
    // Case is ignored here too. "morgen" and "Morgen" differ in meaning yet both match, so a
    // caller that cares has to look at the capital itself.
    for (const char* word : {"morgen", "Morgen", "ESSEN", "Leben", "Dank", "laut", "Falls", "Gut", "Recht",
                             "Rot", "Deutsch", "Acht", "Würde", "hintern", "Sein"})
        EXPECT_TRUE(IsInSecondGermanWordList(QString::fromUtf8(word))) << word;
    // "der", "und" and "jetzt" are in the first list, so a word found there need not be found
    // here.
    for (const char* word : {"der", "und", "Haus", "Tisch", "jetzt", ""})
        EXPECT_FALSE(IsInSecondGermanWordList(QString::fromUtf8(word))) << word;
}

namespace {

// One row as "caption|singular|plural".
QStringList rows(const TConjugatorTabArray& table) {
    QStringList out;
    // Empty cells keep their bars, so a section heading shows as "Präsens||" and cannot be
    // mistaken for a row of forms.
    for (const TConjugatorTab& row : table)
        out.append(row.Caption + u'|' + row.Singular + u'|' + row.Plural);
    return out;
}

// Row by row, so that a failure names the row.
void expectRows(const QStringList& actual, const QStringList& expected) {
    // A wrong row count is reported without ending the function, and the loop stops at the shorter
    // list, so the shared rows are still compared and no index runs past either end.
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "row " << i;
}

// Each call checks clearing as well: a builder that only appended would leave the first row on top
// and shift all the others, and one that returned early on a refused code would fail the isEmpty()
// checks further down.
TConjugatorTabArray build(const QString& lemma, const QString& code, bool expected = true) {
    TConjugatorTabArray table;
    AddConjugatorRow(table, u"stale"_qs, u"row"_qs, QString()); // the builder starts from an empty table
    EXPECT_EQ(BuildGermanInflectionTable(lemma, code, table), expected) << code.toStdString();
    return table;
}

} // namespace

TEST(GermanInflectionTable, VerbTableHasTwelveSections) {
    // The header and the twelve sections make 42 rows. The imperative has no third person, and its
    // first person exists in the plural only, with "---" in the singular cell.
    const QStringList expected = {
        "|Singular|Plural",
        "Präsens||",
        "1|mache|machen",
        "2|machst|macht",
        "3|macht|machen",
        "Präteritum||",
        "1|machte|machten",
        "2|machtest|machtet",
        "3|machte|machten",
        "Futur I||",
        "1|werde machen|werden machen",
        "2|wirst machen|werdet machen",
        "3|wird machen|werden machen",
        "Perfekt||",
        "1|habe gemacht|haben gemacht",
        "2|hast gemacht|habt gemacht",
        "3|hat gemacht|haben gemacht",
        "Konjunktiv Präsens||",
        "1|mache|machen",
        "2|machest|machet",
        "3|mache|machen",
        "Konjunktiv Präteritum||",
        "1|machte|machten",
        "2|machtest|machtet",
        "3|machte|machten",
        "Imperativ||",
        "1|---|machen wir",
        "2|mache|macht",
        "Konditional Präsens||",
        "1|würde machen|würden machen",
        "2|würdest machen|würdet machen",
        "3|würde machen|würden machen",
        "Infinitiv||",
        "1|machen|machen",
        "2|machen|machen",
        "3|machen|machen",
        "Infinitiv mit zu||",
        "|zu machen|",
        "Partizip I||",
        "|machend|",
        "Partizip II||",
        "|gemacht|",
    };
    expectRows(rows(build(u"machen"_qs, u"40"_qs)), expected);
}

TEST(GermanInflectionTable, SeparableVerbKeepsItsPrefixApartInTheSimpleTenses) {
    const QStringList table = rows(build(u"anfangen"_qs, u"9"_qs));
    // Ends the test on a wrong size, since the fixed indexes below could otherwise run past the
    // end. Counting as in the machen table, row 4 is the third person of Präsens, 15 the second of
    // Perfekt, 37 the infinitive with zu and 41 the Partizip II.
    ASSERT_EQ(table.size(), 42);
    EXPECT_EQ(table[4], "3|fängt an|fangen an");
    EXPECT_EQ(table[15], "2|hast angefangen|habt angefangen");
    // "zu" goes between prefix and stem, an + zu + fangen, just as "ge" does in an + ge + fangen.
    EXPECT_EQ(table[37], "|anzufangen|");
    EXPECT_EQ(table[41], "|angefangen|");
}

TEST(GermanInflectionTable, NounTableWithArticles) {
    // A second form of the same case follows in brackets, and the article in front serves both.
    expectRows(rows(build(u"Mann"_qs, u"121"_qs)),
               QStringList({"|Singular|Plural", "Nominativ|der Mann|die Männer",
                            "Genitiv|des Mannes (Manns)|der Männer", "Dativ|dem Mann (Manne)|den Männern",
                            "Akkusativ|den Mann|die Männer"}));
    // The singular noun stays the same, so only the article shows the case; the plural adds an n
    // in the dative.
    EXPECT_EQ(
        rows(build(u"Mutter"_qs, u"241"_qs)),
        QStringList({"|Singular|Plural", "Nominativ|die Mutter|die Mütter", "Genitiv|der Mutter|der Mütter",
                     "Dativ|der Mutter|den Müttern", "Akkusativ|die Mutter|die Mütter"}));
    // A plural-only noun: no singular forms, the articles of the plural column.
    expectRows(rows(build(u"Leute"_qs, u"03"_qs)),
               QStringList({"|Singular|Plural", "Nominativ||die Leute", "Genitiv||der Leute",
                            "Dativ||den Leuten", "Akkusativ||die Leute"}));
}

// The return value speaks of the code and not of the rows: true can come with an empty table, so a
// caller that needs rows has to check for them too.
TEST(GermanInflectionTable, RefusedCodesAndUnparsableWords) {
    // Adjective, pronoun and empty codes give no table.
    EXPECT_TRUE(build(u"alt"_qs, u"70"_qs, false).isEmpty());
    EXPECT_TRUE(build(u"der"_qs, u"60"_qs, false).isEmpty());
    EXPECT_TRUE(build(u"alt"_qs, QString(), false).isEmpty());
    // A verb or noun code whose word cannot be parsed: true and an empty table.
    EXPECT_TRUE(build(QString(), u"4"_qs).isEmpty());
    // Blanks count as no word, although 112 itself is a valid noun code.
    EXPECT_TRUE(build(u"  "_qs, u"112"_qs).isEmpty());
}

} // namespace wf::german_form_tables_test
