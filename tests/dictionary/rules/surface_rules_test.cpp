/*
 * Calls the text rules with literal words and sentences and compares the results exactly, mostly
 * as small tables of input and expected output. Spelling conversion, Spanish address, homonym
 * numbers and German codes return a result, whereas placeholder marking rewrites both of its
 * sentences in place, so its tests assign new strings before another call. One test takes its
 * words from the two spelling tables themselves and so follows whatever rows they hold.
 */
#include "dictionary/rules/surface_rules.h"
#include "foundation/io/data_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(ConvertEnglishSpelling, ExactLookupPerVariant) {
    // Variant 0 uses the US-to-UK list and variant 1 the UK-to-US list. With 2 or -1 the word
    // comes back unchanged.
    EXPECT_EQ(ConvertEnglishSpelling(u"color", 0), u"colour");
    // The lookup is case-sensitive: "color" has an entry for variant 0, but "Color" comes back as
    // it was.
    EXPECT_EQ(ConvertEnglishSpelling(u"Color", 0), u"Color");
    EXPECT_EQ(ConvertEnglishSpelling(u"colour", 1), u"color");
    EXPECT_EQ(ConvertEnglishSpelling(u"color", 2), u"color");
    EXPECT_EQ(ConvertEnglishSpelling(u"colour", -1), u"colour");
    EXPECT_EQ(ConvertEnglishSpelling(u"valor", 0), u"valour");
    EXPECT_EQ(ConvertEnglishSpelling(u"catalyse", 1), u"catalyze");
    // The lists also hold whole-word replacements, not just spelling variants.
    EXPECT_EQ(ConvertEnglishSpelling(u"milliard", 1), u"billion");
    // Each direction has its own list.
    EXPECT_EQ(ConvertEnglishSpelling(u"grey", 0), u"grey");
    EXPECT_EQ(ConvertEnglishSpelling(u"grey", 1), u"gray");
    EXPECT_EQ(ConvertEnglishSpelling(u"color", 1), u"color");
    // "insure" and "ensure" are different words, not spellings of one.
    EXPECT_EQ(ConvertEnglishSpelling(u"insure", 0), u"insure");
    EXPECT_EQ(ConvertEnglishSpelling(u"inclosure", 0), u"enclosure");
}

// A word inside a longer text is looked up in place; no other spelling is nullptr.
TEST(ConvertEnglishSpelling, OtherSpellingOfAWordInsideAText) {
    const QStringView text = u"the color red";
    // The view covers "color" at offset 4 and is not terminated at the word's end, so the lookup
    // must respect its length. With length 4 it is "colo", which has no entry.
    const QString* other = OtherEnglishSpelling(text.sliced(4, 5), 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(*other, u"colour");
    EXPECT_EQ(OtherEnglishSpelling(text.sliced(4, 4), 0), nullptr);
    EXPECT_EQ(OtherEnglishSpelling(text.sliced(4, 5), 2), nullptr);
    // An empty view has no first letter, so the early test by letter and length must cope with
    // that too.
    EXPECT_EQ(OtherEnglishSpelling(u"", 1), nullptr);
}

// Every word of both spelling lists has its other spelling (a word is turned away early by its first
// letter and length only when no listed word shares them).
TEST(ConvertEnglishSpelling, EveryListedWordIsFound) {
    const struct {
        int variant;
        const char* table;
    } lists[] = {{0, ":/dictionary/rules/spelling_us_to_uk.tsv"}, {1, ":/dictionary/rules/spelling_uk_to_us.tsv"}};
    for (const auto& list : lists) {
        const QList<QStringList> rows = ReadDataTable(QString::fromLatin1(list.table));
        // Without this check an empty or unreadable table would let the loop pass without testing
        // a single word.
        ASSERT_FALSE(rows.isEmpty()) << list.table;
        for (const QStringList& row : rows)
            if (row.size() == 2) {
                EXPECT_NE(OtherEnglishSpelling(row[0], list.variant), nullptr) << row[0].toStdString();
            }
    }
}

TEST(SpanishPluralAddress, LatinAmericanForms) {
    EXPECT_EQ(SpanishPluralAddress(u"vosotros", u"", u"wy", 0), u"vosotros");
    // The last argument switches the Latin American forms on; with 0 the same word stays
    // "vosotros".
    EXPECT_EQ(SpanishPluralAddress(u"vosotros", u"", u"wy", 1), u"ustedes");
    EXPECT_EQ(SpanishPluralAddress(u"el vuestro", u"", u"wasz", 1), u"el suyo");
    EXPECT_EQ(SpanishPluralAddress(u"os", u"", u"wy", 1), u"les");
    // The second argument decides the form: after "el" the possessive becomes "suyo", after "con"
    // it becomes the short "su".
    EXPECT_EQ(SpanishPluralAddress(u"vuestro", u"el", u"wasz", 1), u"suyo");
    EXPECT_EQ(SpanishPluralAddress(u"vuestro", u"con", u"wasz", 1), u"su");
    EXPECT_EQ(SpanishPluralAddress(u"mejicanos", u"", u"wy", 1), u"mejicanos");
    // The source-word test is case-sensitive; other source words get the "mexicano" spellings.
    EXPECT_EQ(SpanishPluralAddress(u"vosotros", u"", u"Wy", 1), u"vosotros");
    EXPECT_EQ(SpanishPluralAddress(u"mejicanas", u"", u"kot", 1), u"mexicanas");
    EXPECT_EQ(SpanishPluralAddress(u"mejicano", u"", u"", 0), u"mejicano");
}

TEST(KeepProtectedToken, HomonymNumbersAndTokens) {
    struct Case {
        QStringView word;
        QStringView result;
    };
    // Trailing digits are cut from "bank2" and "x12", but a word that is just "2" stays, so the
    // result does not become empty. Protected tokens are matched by case: "mp3" and "MP3" keep
    // their digit, "Mp3" loses it.
    const Case cases[] = {
        {u"bank2", u"bank"}, {u"bank", u"bank"},     {u"x12", u"x"},       {u"mp3", u"mp3"},
        {u"mp4", u"mp4"},    {u"Base64", u"Base64"}, {u"Ada95", u"Ada95"}, {u"km2", u"km2"},
        {u"MP3", u"MP3"},    {u"A4", u"A4"},         {u"F-16", u"F-16"},   {u"item 3", u"item 3"},
        {u"v1.2", u"v1.2"},  {u"a/2", u"a/2"},       {u"2", u"2"},         {u"", u""},
        {u"Mp3", u"Mp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepProtectedToken(c.word), c.result) << c.word.toString().toStdString();
}

TEST(DeriveGermanInflectionCode, PlainCodesByEnding) {
    // The leading digit stays and the ending adds another: "Haus" with "1n" gives "19", "Pelz"
    // with "3" gives "39", "Katze" with "1nn" gives "15". Letters in the code drop out, as in
    // "1xn" to "19".
    EXPECT_EQ(DeriveGermanInflectionCode(u"Haus", u"1n"), u"19");
    EXPECT_EQ(DeriveGermanInflectionCode(u"Pelz", u"3"), u"39");
    EXPECT_EQ(DeriveGermanInflectionCode(u"Katze", u"1nn"), u"15");
    EXPECT_EQ(DeriveGermanInflectionCode(u"Hund", u"1"), u"1");
    EXPECT_EQ(DeriveGermanInflectionCode(u"HAUS", u"1"), u"1");
    EXPECT_EQ(DeriveGermanInflectionCode(u"Kreuz", u"1xn"), u"19");
    EXPECT_EQ(DeriveGermanInflectionCode(u"Haus", u""), u"");
}

TEST(DeriveGermanInflectionCode, SyllableCount) {
    struct Case {
        QStringView headword;
        QStringView code;
        QStringView result;
    };
    // For a listed code and a headword of several syllables, the first digit is kept and the rest
    // becomes "13": "28" gives "213" and "0961" gives "013". One-syllable words keep their code.
    const Case cases[] = {
        {u"Kind", u"02", u"02"},  // one vowel
        {u"Hase", u"02", u"013"}, // two syllables
        {u"Haus", u"02", u"02"},  // a diphthong is one syllable
        {u"Eis", u"021", u"021"}, // also when it is capitalised
        {u"Fisch", u"21", u"21"}, // one vowel
        {u"Geschenk", u"28", u"213"},   {u"Erdbeere", u"0961", u"013"},
        {u"Amtsdeutsch", u"01", u"01"}, // ends in "sch"
        {u"Hase", u"05", u"05"},        // not one of the listed codes
        {u"Hase", u"0x2n", u"013"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeriveGermanInflectionCode(c.headword, c.code), c.result)
            << c.headword.toString().toStdString() << " " << c.code.toString().toStdString();
}

TEST(GrammarCodeFormFlag, NounCodesOnly) {
    // The third argument is the default for a plain noun code; a digit after "$" replaces it, so
    // "2$1" gives 1 instead of 7. Codes that do not qualify give 0, not the default.
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"21", 7), 7);
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"2$1", 7), 1);
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"0", 5), 5);
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"96", 7), 0);  // a noun code, but not one of 0..3
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"51", 7), 0);  // a verb
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"<21", 7), 0); // the mark comes first
    EXPECT_EQ(GrammarCodeFormFlag(u"", u"", 7), 0);
}

TEST(MarkPlaceholderTokens, NumbersAndNamesSharedByBothSentences) {
    QString source = QStringLiteral("Ich habe 3 Katzen in Berlin.");
    QString target = QStringLiteral("I have 3 cats in Berlin.");
    MarkPlaceholderTokens(source, target);
    // "Katzen" is capitalised but has no equal token in the target, so it stays. The full stop
    // after "Berlin" remains outside the mark.
    EXPECT_EQ(source, QStringLiteral("Ich habe <info tekst=\"3\" typ=\"%number%\"> Katzen in "
                                     "<info tekst=\"Berlin\" typ=\"%propname%\">."));
    EXPECT_EQ(target, QStringLiteral("I have <info tekst=\"3\" typ=\"%number%\"> cats in "
                                     "<info tekst=\"Berlin\" typ=\"%propname%\">."));
}

TEST(MarkPlaceholderTokens, UnmatchedTokensStay) {
    QString source = QStringLiteral("Es kostet 5 Euro");
    QString target = QStringLiteral("It costs five euros");
    MarkPlaceholderTokens(source, target);
    EXPECT_EQ(source, QStringLiteral("Es kostet 5 Euro"));
    EXPECT_EQ(target, QStringLiteral("It costs five euros"));

    // The first token is no name; a token that merely begins with a digit is no number.
    source = QStringLiteral("Berlin hat 3a Teile");
    target = QStringLiteral("Berlin has 3a parts");
    MarkPlaceholderTokens(source, target);
    EXPECT_EQ(source, QStringLiteral("Berlin hat 3a Teile"));
    EXPECT_EQ(target, QStringLiteral("Berlin has 3a parts"));
}

TEST(MarkPlaceholderTokens, TargetSearchMovesForward) {
    QString source = QStringLiteral("Er sah Bob und Tom");
    QString target = QStringLiteral("Tom and Bob were seen by him");
    MarkPlaceholderTokens(source, target);
    // "Bob" matches the third target word and the search goes on behind it, so "Tom" at the start
    // of the target is no longer reachable.
    EXPECT_EQ(source, QStringLiteral("Er sah <info tekst=\"Bob\" typ=\"%propname%\"> und Tom"));
    EXPECT_EQ(target, QStringLiteral("Tom and <info tekst=\"Bob\" typ=\"%propname%\"> were seen by him"));

    // Repeated numbers pair up in order.
    source = QStringLiteral("7 und 7");
    target = QStringLiteral("7 and 7");
    MarkPlaceholderTokens(source, target);
    // A number is marked even as the first token, unlike a name. The second 7 pairs with the
    // second one because the search has moved past the first.
    const QString mark = QStringLiteral("<info tekst=\"7\" typ=\"%number%\">");
    EXPECT_EQ(source, mark + QStringLiteral(" und ") + mark);
    EXPECT_EQ(target, mark + QStringLiteral(" and ") + mark);
}

TEST(MarkPlaceholderTokens, TokenIsEscapedInTheAttribute) {
    QString source = QStringLiteral("Er sagte Foo\"bar>x&<y");
    QString target = QStringLiteral("He said Foo\"bar>x&<y");
    MarkPlaceholderTokens(source, target);
    // The ampersand must be escaped before the other characters, or in the same pass; otherwise
    // "&quot;" would turn into "&amp;quot;".
    const QString mark = QStringLiteral("<info tekst=\"Foo&quot;bar&gt;x&amp;&lt;y\" typ=\"%propname%\">");
    EXPECT_EQ(source, QStringLiteral("Er sagte ") + mark);
    EXPECT_EQ(target, QStringLiteral("He said ") + mark);
}

} // namespace
} // namespace wf
