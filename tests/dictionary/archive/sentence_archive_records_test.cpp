/*
 * Checks how a sentence archive line becomes a record and how that record is searched and edited.
 * Parse cuts the line into a source and its translations, and SetText derives a plain text and
 * three patterns from the placeholder tags in a text. SentenceTextForLevel picks one of these four
 * forms by match level, which decides what a query has to equal in SentenceMatchesAtLevel. The
 * edits work on a parsed record, and BuildLine turns it back into a line.
 */
#include "dictionary/archive/sentence_archive_records.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf::sentence_archive_records_test {
namespace {

constexpr QChar Key(20);
constexpr QChar Item(21);

QString tag(const QString& words, const QString& type) {
    return QStringLiteral("<info tekst=\"%1\" typ=\"%2\">").arg(words, type);
}

TEST(SentenceArchiveRecord, FormsOfEachPlaceholderType) {
    const QString text = tag(u"She"_qs, u"%perspron%"_qs) + u" has "_qs + tag(u"two"_qs, u"%numeral%"_qs) +
                         u" cats in "_qs + tag(u"Paris"_qs, u"%cityname%"_qs) + u" "_qs +
                         tag(u"x"_qs, u"%other%"_qs) + u" <b> 1<2"_qs;
    TTransSentenceDictionarySentenceBase r;
    r.SetText(text, false);
    EXPECT_EQ(r.Text, text);
    EXPECT_EQ(r.PlainText, u"She has two cats in Paris x <b> 1<2");
    // The patterns grow coarser step by step: A replaces only the city name here, B the numeral as
    // well, and C the pronoun too. The %other% tag gives its word in all of them.
    EXPECT_EQ(r.PatternA, u"She has two cats in %cityname% x <b> 1<2");
    EXPECT_EQ(r.PatternB, u"She has %numeral% cats in %cityname% x <b> 1<2");
    EXPECT_EQ(r.PatternC, u"%perspron% has %numeral% cats in %cityname% x <b> 1<2");
    r.SetText(text, true);
    // With the second argument true the placeholders are numbered from left to right. The %other%
    // tag is not replaced, so it uses up no number.
    EXPECT_EQ(r.PatternC, u"%1% has %2% cats in %3% x <b> 1<2");
    // Tag name in any case; an unclosed tag is text.
    r.SetText(u"<INFO tekst=\"5\" typ=\"%number%\"> and <info tekst"_qs, false);
    EXPECT_EQ(r.PlainText, u"5 and <info tekst");
    EXPECT_EQ(r.PatternA, u"%number% and <info tekst");
}

TEST(SentenceArchiveRecord, LevelMapping) {
    TTransSentenceDictionarySentenceBase r;
    r.PlainText = u"plain"_qs;
    r.PatternA = u"a"_qs;
    r.PatternB = u"b"_qs;
    r.PatternC = u"c"_qs;
    // Both ends of each band: pattern C up to 70, B from 71 to 80, A from 81 to 90, and the plain
    // text from 91.
    const std::pair<int, const char16_t*> cases[] = {{0, u"c"},  {70, u"c"}, {71, u"b"},     {80, u"b"},
                                                     {81, u"a"}, {90, u"a"}, {91, u"plain"}, {100, u"plain"}};
    for (const auto& [level, expected] : cases)
        EXPECT_EQ(SentenceTextForLevel(r, level), QString::fromUtf16(expected)) << level;
}

TEST(SentenceArchiveRecord, LineRoundTrip) {
    const QString line = u"A b "_qs + Key + u" x "_qs + Item + u" y"_qs;
    TTransSentenceDictionarySentence s;
    s.Parse(line, Key, Item);
    EXPECT_EQ(s.Text, u"A b");
    ASSERT_EQ(s.Translations.Count(), 2);
    EXPECT_EQ(s.Translations.Items(0)->Text, u"x");
    EXPECT_EQ(s.Translations.Items(1)->Text, u"y");
    // The round trip is exact only because the line already has single blanks around its
    // separators, as BuildLine writes them.
    EXPECT_EQ(s.BuildLine(Key, Item), line);

    // Runs of separators and blank items give no empty translations; no text after the separator gives none.
    s.Parse(u"A "_qs + Key + u" x "_qs + Item + Item + u"  "_qs + Item + u" y "_qs + Item, Key, Item);
    EXPECT_EQ(s.Translations.Count(), 2);
    s.Parse(u"A "_qs + Key + u"  "_qs, Key, Item);
    EXPECT_EQ(s.Translations.Count(), 0);
    // The separator stays even without translations, and the two blanks parsed after it come back
    // as one.
    EXPECT_EQ(s.BuildLine(Key, Item), u"A "_qs + Key + u" "_qs);
    s.Parse(u"no separator"_qs, Key, Item);
    EXPECT_EQ(s.Text, u"no separator");
    EXPECT_EQ(s.Translations.Count(), 0);
}

TEST(SentenceArchiveRecord, TranslationEdits) {
    TTransSentenceDictionarySentence s;
    s.Parse(u"Tom has 5 dogs "_qs + Key + u" Tom hat 5 Hunde"_qs, Key, Item);
    // A translation the record already has is refused, so only the second call raises the count
    // from 1 to 2.
    EXPECT_FALSE(s.AddTranslation(u"Tom hat 5 Hunde"_qs));
    EXPECT_TRUE(s.AddTranslation(u"Tom besitzt 5 Hunde"_qs));
    EXPECT_EQ(s.Translations.Count(), 2);

    // Replacing one of several leaves the source alone.
    EXPECT_TRUE(s.ReplaceTranslation(u"Tom besitzt 5 Hunde"_qs, u"Tom hat fünf Hunde"_qs));
    EXPECT_EQ(s.Text, u"Tom has 5 dogs");
    EXPECT_FALSE(s.ReplaceTranslation(u"missing"_qs, u"x"_qs));
    EXPECT_FALSE(s.DeleteTranslation(u"missing"_qs));
    // This leaves a single translation, which the replacement below needs in order to re-tag the
    // source.
    EXPECT_TRUE(s.DeleteTranslation(u"Tom hat fünf Hunde"_qs));

    // Replacing the only one re-tags the source with what both texts share.
    EXPECT_TRUE(s.ReplaceTranslation(u"Tom hat 5 Hunde"_qs, u"Er hat 5 Hunde"_qs));
    // Source and new translation have only the 5 in common; Tom is missing from the new text and
    // stays untagged.
    EXPECT_EQ(s.Text, u"Tom has "_qs + tag(u"5"_qs, u"%number%"_qs) + u" dogs"_qs);
    EXPECT_EQ(s.Translations.Items(0)->Text, u"Er hat "_qs + tag(u"5"_qs, u"%number%"_qs) + u" Hunde"_qs);
    // A translation carries numbered placeholders even in pattern A, where a source would have
    // %number%.
    EXPECT_EQ(s.Translations.Items(0)->PatternA, u"Er hat %1% Hunde");
    EXPECT_EQ(s.PlainText, u"Tom has 5 dogs");

    TTransSentenceDictionarySentence copy;
    copy.Assign(s);
    EXPECT_EQ(copy.BuildLine(Key, Item), s.BuildLine(Key, Item));
}

TEST(SentenceArchiveRecord, KeyAndMatcher) {
    const int english = LanguageIndexToNumber(LanguageEnglish);
    const QString line = u"I saw "_qs + tag(u"Anna"_qs, u"%propname%"_qs) + u" "_qs +
                         tag(u"3"_qs, u"%number%"_qs) + u" times "_qs + Key + u" x"_qs;
    EXPECT_EQ(SentenceArchiveKey(line, Key), u"I saw Anna 3 times");
    TTransSentenceDictionarySentence s;
    s.Parse(line, Key, Item);
    EXPECT_TRUE(SentenceMatchesAtLevel(u" I saw Anna 3 times"_qs, s, 100, english));
    EXPECT_FALSE(SentenceMatchesAtLevel(u"I saw Anna 4 times"_qs, s, 100, english));
    // Level 90 is the last that compares pattern A; at 91 the plain text counts and the same query
    // fails.
    EXPECT_TRUE(SentenceMatchesAtLevel(u"I saw %propname% %number% times"_qs, s, 90, english));
    EXPECT_FALSE(SentenceMatchesAtLevel(u"I saw %propname% %number% times"_qs, s, 91, english));
    // A tagged query is matched by its plain words.
    EXPECT_TRUE(SentenceMatchesAtLevel(s.Text, s, 100, english));
}

} // namespace
} // namespace wf::sentence_archive_records_test
