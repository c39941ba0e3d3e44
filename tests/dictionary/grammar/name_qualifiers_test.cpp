/*
 * Checks how bracketed name qualifiers become feature sets, how a conjugation letter and three
 * features choose a form number, and how the small records for form tables are filled, copied and
 * cleared. The three subjects are independent of each other. Feature sets are compared whole, so
 * an extra feature fails a test just as a missing one does.
 */
#include "dictionary/grammar/form_records.h"
#include "dictionary/grammar/name_qualifiers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace wf {
namespace {

FeatureSet featuresOf(std::initializer_list<int> elements) {
    FeatureSet set;
    for (int element : elements)
        set.set(element);
    return set;
}

// Starts from a set that already holds a feature no row expects, so a parser that merely added to
// its argument would fail on each row, the empty qualifier included.
FeatureSet parsed(const QString& qualifier) {
    FeatureSet features;
    features.set(99); // whatever was there before is replaced
    ParseNameQualifiers(qualifier, features);
    return features;
}

TEST(ParseNameQualifiers, Rows) {
    struct Case {
        const char* qualifier;
        // A list only refers to its elements. They live as long as the table because the rows are
        // initialized in place; a Case copied out of the table must not outlive it.
        std::initializer_list<int> elements;
    };
    // Some qualifiers add to a common base: "(first name)" gives 170 and 181, and the female and
    // male names add 183 or 182 to it. Unrecognised text, including a known word in another case
    // or with an extra letter, leaves the set empty.
    const Case cases[] = {
        {"(female name)", {170, 181, 183}},
        {"(imię żeńskie)", {170, 181, 183}},
        {"{imię mężczyzny}", {170, 181, 182}},
        {"(first name)", {170, 181}},
        {"(surname)", {170, 184}},
        {"(imię i nazwisko)", {170, 184, 185}},
        {"(otczestwo)", {170, 186}},
        {"(osoba)", {170}},
        {"[nw]", {191}},
        {"(proper name)", {191}},
        {"(nazwa miejsca)", {190, 191}},
        {"(departament)", {188, 191}},
        {"(cenzus)", {3, 170, 184}},
        {"(adjposs)", {237}},
        {"(adjmiasto)", {237, 238}},
        {"(adjdenom)", {237, 239}},
        {"(adverbium)", {240}},
        {"<LOWPRIOR>", {4}},
        {"<NOPRIOR>", {5}},
        {"{PREP}", {8}},
        {"{SHOW}", {1}},
        {"{HIDE}", {2}},
        {"{PERS}", {170}},
        {"{ANIM}", {178}},
        {"{IMPERS}", {171}},
        // The bare town word is a town name; followed by more words, or any place word, a place name.
        {"(miasto)", {188, 191}},
        {"(nazwa miasta)", {188, 191}},
        {"(miasto w Polsce)", {188, 189, 191}},
        {"(city)", {188, 189, 191}},
        {"(town in Kent)", {188, 189, 191}},
        {"(miejscowość)", {188, 189, 191}},
        {"(%miejscowość)", {188, 189, 191}},
        {"(place name)", {188, 189, 191}},
        // Case-sensitive and exact.
        {"(Female name)", {}},
        {"(female names)", {}},
        {"(City)", {}},
        {"(pers)", {}},
        {"()", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(QString::fromUtf8(c.qualifier)), featuresOf(c.elements)) << c.qualifier;
}

TEST(ParseNameQualifiers, BracketsAreTrimmedFromBothEndsOnly) {
    // Brackets of different kinds are trimmed together, layer after layer, until "nw" is left; the
    // next line shows that they are not required at all.
    EXPECT_EQ(parsed(QStringLiteral("([nw])")), featuresOf({191}));
    EXPECT_EQ(parsed(QStringLiteral("nw")), featuresOf({191}));
    // A bracket inside the qualifier is part of its text.
    EXPECT_EQ(parsed(QStringLiteral("(n(w)")), featuresOf({}));
}

// The feature numbers 64, 65 and 66 are looked at in different pairs depending on the letter.
TEST(ConjugationLetterToForm, AllFeatureCombinations) {
    // Results for the features {} {a} {b} {a,b} {c} {a,c} {b,c} {a,b,c}, a = 64, b = 65, c = 66.
    struct Case {
        char16_t letter;
        int forms[8];
    };
    // The index into a row is a bit mask: 1 for a, 2 for b, 4 for c. With a and c set the mask is
    // 5, so '@' gives 6, 'A' gives 9 and 'B' gives 6. The letter 'x' has the same row as 'B',
    // showing that 'B' needs no rule of its own.
    const Case cases[] = {
        {u'@', {1, 1, 4, 4, 6, 6, 8, 8}}, // a is not looked at
        {u'A', {2, 5, 2, 5, 7, 9, 7, 9}}, // b is not looked at
        {u'B', {0, 1, 2, 5, 3, 6, 7, 9}},
        {u'x', {0, 1, 2, 5, 3, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        for (int mask = 0; mask < 8; ++mask) {
            FeatureSet features;
            // Any non-zero result of the mask counts as true, so 2 and 4 need no shifting.
            features.set(64, mask & 1);
            features.set(65, mask & 2);
            features.set(66, mask & 4);
            EXPECT_EQ(ConjugationLetterToForm(features, QChar(c.letter)), c.forms[mask])
                << char(c.letter) << " mask " << mask;
        }
    }
}

// Rows are appended in call order. The first has an empty caption, as a heading row does, and must
// still be added; the sizes are asserted before the rows are indexed.
TEST(FormRecords, ConjugatorRows) {
    TConjugatorTabArray rows;
    AddConjugatorRow(rows, QString(), QStringLiteral("Singular"), QStringLiteral("Plural"));
    ASSERT_EQ(rows.size(), 1);
    AddConjugatorRow(rows, QStringLiteral("1."), QStringLiteral("gehe"), QStringLiteral("gehen"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].Caption.isEmpty());
    EXPECT_EQ(rows[0].Singular, u"Singular");
    EXPECT_EQ(rows[0].Plural, u"Plural");
    EXPECT_EQ(rows[1].Caption, u"1.");
    EXPECT_EQ(rows[1].Singular, u"gehe");
    EXPECT_EQ(rows[1].Plural, u"gehen");
}

TEST(FormRecords, GenderCasusClearAndAssign) {
    TGenderCasus source;
    for (const QString& text : source.Texts)
        EXPECT_TRUE(text.isEmpty());
    // A different text in each slot makes a swapped or skipped slot visible after the copy.
    for (int i = 0; i < TGenderCasus::Count; ++i)
        source.Texts[i] = QString::number(i);

    TGenderCasus target;
    target.Assign(source);
    EXPECT_EQ(target.Texts, source.Texts);

    // Assigning an all-empty object empties the target.
    target.Assign(TGenderCasus());
    for (const QString& text : target.Texts)
        EXPECT_TRUE(text.isEmpty());

    // The source still holds its numbers here, since assigning from it left it untouched, so Clear
    // has something to remove.
    source.Clear();
    for (const QString& text : source.Texts)
        EXPECT_TRUE(text.isEmpty());
}

} // namespace
} // namespace wf
