/*
 * Checks the short texts that grammar numbers turn into: category names and abbreviations in the
 * language of the text, gender labels, role labels and property lists. Each text check passes
 * literal arguments to a free function and compares the whole string, so blanks and punctuation
 * count. An empty string is the expected answer where a language or number has no text. The last
 * test goes from option bits and a category to a set of numbers instead of a text.
 */
#include "dictionary/grammar/part_of_speech_texts.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf::part_of_speech_texts_test {
namespace {

// The first argument is the category and the second the language of the name. Gaps differ by
// language: 11 is "modifier" in English but empty in German, and 12 is "zwrot" in Polish but empty
// in French.
TEST(PartOfSpeechName, NamesPerTextLanguage) {
    EXPECT_EQ(PartOfSpeechName(0, LanguagePolish), u"rzeczownik");
    EXPECT_EQ(PartOfSpeechName(26, LanguagePolish), u"zwrot");
    EXPECT_EQ(PartOfSpeechName(12, LanguagePolish), u"zwrot");
    EXPECT_EQ(PartOfSpeechName(23, LanguagePolish), u"liczebnik porządkowy");
    EXPECT_EQ(PartOfSpeechName(8, LanguageGerman), u"Pronomen");
    EXPECT_EQ(PartOfSpeechName(5, LanguageGerman), u"Präposition");
    EXPECT_EQ(PartOfSpeechName(12, LanguageFrench), u"");
    EXPECT_EQ(PartOfSpeechName(26, LanguageSpanish), u"locución");
    EXPECT_EQ(PartOfSpeechName(23, LanguageHungarian), u"számnév");
    EXPECT_EQ(PartOfSpeechName(11, LanguageEnglish), u"modifier");
    EXPECT_EQ(PartOfSpeechName(11, LanguageGerman), u"");
    EXPECT_EQ(PartOfSpeechName(13, LanguageEnglish), u"");
    EXPECT_EQ(PartOfSpeechName(39, LanguageEnglish), u"");
    // Russian text uses the Polish names of categories 0 to 11 only.
    EXPECT_EQ(PartOfSpeechName(9, LanguageRussian), u"liczebnik");
    EXPECT_EQ(PartOfSpeechName(11, LanguageRussian), u"przydawka");
    EXPECT_EQ(PartOfSpeechName(26, LanguageRussian), u"");
    EXPECT_EQ(PartOfSpeechName(12, LanguageRussian), u"");
    EXPECT_EQ(PartOfSpeechName(0, LanguagePortuguese), u"");
    EXPECT_EQ(PartOfSpeechName(0, LanguageDutch), u"");
    // Both arguments are masked to seven bits.
    EXPECT_EQ(PartOfSpeechName(130, LanguageEnglish), PartOfSpeechName(2, LanguageEnglish));
    // 0x81 masked to seven bits is 1, which reads as English here.
    EXPECT_EQ(PartOfSpeechName(2, 0x81), u"adjective");
    // 255 masks to 127, which has no English name, so the answer is empty and not the name of some
    // other category.
    EXPECT_EQ(PartOfSpeechName(255, LanguageEnglish), u"");
}

// The gaps are not those of the names: Hungarian 23 has a name but no abbreviation, French 12 has
// an abbreviation but no name. One being empty says nothing about the other.
TEST(PartOfSpeechAbbreviation, AbbreviationsPerTextLanguage) {
    EXPECT_EQ(PartOfSpeechAbbreviation(0, LanguagePolish), u"rzecz.");
    EXPECT_EQ(PartOfSpeechAbbreviation(26, LanguageEnglish), u"phrase");
    EXPECT_EQ(PartOfSpeechAbbreviation(12, LanguageFrench), u"loc.");
    EXPECT_EQ(PartOfSpeechAbbreviation(5, LanguageGerman), u"Präp.");
    EXPECT_EQ(PartOfSpeechAbbreviation(7, LanguageSpanish), u"excl.");
    EXPECT_EQ(PartOfSpeechAbbreviation(3, LanguageHungarian), u"hat.");
    EXPECT_EQ(PartOfSpeechAbbreviation(23, LanguageHungarian), u"");
    EXPECT_EQ(PartOfSpeechAbbreviation(0, LanguageRussian), u"");
    EXPECT_EQ(PartOfSpeechAbbreviation(0, LanguagePortuguese), u"");
    EXPECT_EQ(PartOfSpeechAbbreviation(0x82, 0x81), u"adj.");
}

// The code is text; the second argument is the language it is read in and the third the language
// of the answer, so German "41" gives Polish "czas.". An unknown or empty code gives no text, not
// a default category.
TEST(GrammarCodeAbbreviation, ClassifiesWithUnknownAsNone) {
    EXPECT_EQ(GrammarCodeAbbreviation(u"4", LanguageEnglish, LanguageEnglish), u"adj.");
    EXPECT_EQ(GrammarCodeAbbreviation(u"41", LanguageGerman, LanguagePolish), u"czas.");
    EXPECT_EQ(GrammarCodeAbbreviation(u"zz", LanguageEnglish, LanguageEnglish), u"");
    EXPECT_EQ(GrammarCodeAbbreviation(u"", LanguageEnglish, LanguageEnglish), u"");
    // The star is kept, so a Polish reflexive verb code is a verb.
    EXPECT_EQ(GrammarCodeAbbreviation(u"*R", LanguagePolish, LanguagePolish), u"czas.");
}

TEST(GenderLabel, PerLanguage) {
    struct Case {
        const char16_t* code;
        int language;
        const char16_t* label;
    };
    // The same code differs by language: "3" is "mf" in Spanish but "n" in Polish, Russian and
    // German, so a code has no label without its language.
    const Case cases[] = {
        {u"3", LanguageSpanish, u"mf"},    {u"0", LanguageFrench, u"pl"},    {u"01", LanguageFrench, u"m pl"},
        {u"02", LanguageItalian, u"f pl"}, {u"2", LanguagePortuguese, u"f"}, {u"5", LanguageFrench, u""},
        {u"409", LanguagePolish, u"pl"},   {u"10", LanguagePolish, u"m"},    {u"11", LanguagePolish, u"m"},
        {u"2", LanguagePolish, u"f"},      {u"3", LanguagePolish, u"n"},     {u"5", LanguagePolish, u""},
        {u"20", LanguageRussian, u"f"},    {u"10", LanguageRussian, u"m"},   {u"3", LanguageRussian, u"n"},
        {u"4", LanguageRussian, u"pl"},    {u"1", LanguageGerman, u"m"},     {u"2", LanguageGerman, u"f"},
        {u"3", LanguageGerman, u"n"},      {u"0", LanguageGerman, u"pl"},    {u"963", LanguageGerman, u"n"},
        {u"04", LanguageEnglish, u"pl"},   {u"1", LanguageEnglish, u""},     {u"1", LanguageDutch, u""},
        {u"", LanguageGerman, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenderLabel(c.code, quint8(c.language), false), QString::fromUtf16(c.label))
            << QString::fromUtf16(c.code).toStdString() << " " << c.language;
    // The last argument decides whether a leading star is skipped. With true "*2" is read as "2"
    // and gives "f"; with false the star stays and no label matches.
    EXPECT_EQ(GenderLabel(u"*2", LanguageGerman, true), u"f");
    EXPECT_EQ(GenderLabel(u"*2", LanguageGerman, false), u"");
}

// The second argument picks a variant within a role: 12 gives "Ddz", "Dący" or "Dinf" for 5, 2 and
// 4. The blank after the bracket is part of each label.
TEST(GrammarCategoryAbbreviation, RoleLabels) {
    EXPECT_EQ(GrammarCategoryAbbreviation(46, 0), u"(GN?) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(21, 1), u"(GR) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(21, 0), u"(G) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(12, 5), u"(Ddz) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(12, 2), u"(Dący) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(12, 4), u"(Dinf) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(7, 5), u"(Sdz) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(45, 0), u"(ID ) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(0, 0), u"(-) ");
    EXPECT_EQ(GrammarCategoryAbbreviation(59, 0), u"(WD2) ");
    // These numbers share the text of role 46, while 59, right among them, has its own. 127 is the
    // highest number the seven-bit mask lets through.
    for (int role : {55, 56, 57, 58, 60, 127})
        EXPECT_EQ(GrammarCategoryAbbreviation(quint8(role), 0), u"(GN?) ");
    // masked to seven bits
    EXPECT_EQ(GrammarCategoryAbbreviation(128 + 7, 0), u"(S) ");
}

// A set keeps no insertion order, so the order of tags expected below comes from
// WordPropertiesText and not from the braces.
FeatureSet featuresOf(std::initializer_list<int> members) {
    FeatureSet set;
    for (int m : members)
        set.set(size_t(m));
    return set;
}

// The second argument gives the "@" mark and the third the "#" mark; both stand before the tags,
// with one blank between parts. Zero gives no mark.
TEST(WordPropertiesText, MarksAndTagGroups) {
    EXPECT_EQ(WordPropertiesText(featuresOf({64, 65, 181}), 0, 0), u"TI IMIE");
    EXPECT_EQ(WordPropertiesText(featuresOf({}), 0, 0), u"");
    EXPECT_EQ(WordPropertiesText(featuresOf({}), 1, 2), u"@A #V");
    // A number without a letter drops the whole mark, so 9 leaves no bare "@".
    EXPECT_EQ(WordPropertiesText(featuresOf({}), 9, 0), u"");
    EXPECT_EQ(WordPropertiesText(featuresOf({180, 58, 68}), 3, 0), u"@D ZW Sa TYT");
    EXPECT_EQ(WordPropertiesText(featuresOf({43, 42}), 0, 1), u"#A PERF CONT");
    EXPECT_EQ(WordPropertiesText(featuresOf({123, 122}), 0, 0), u"NS2 NS1");
}

TEST(FlagsToPropertySet, OptionBitsAndCategory) {
    auto setOf = [](std::initializer_list<int> members) {
        CategorySet set;
        for (int m : members)
            set.set(size_t(m));
        return set;
    };
    EXPECT_EQ(FlagsToPropertySet(0x20, 45), setOf({14}));
    EXPECT_EQ(FlagsToPropertySet(0, 45), setOf({}));
    // Bit 0x08 gives member 0 in place of category 2; without the bit, category 2 is itself the
    // member.
    EXPECT_EQ(FlagsToPropertySet(0x08, 2), setOf({0}));
    EXPECT_EQ(FlagsToPropertySet(0, 2), setOf({2}));
    // Here the category stays: 0x20 adds 14 beside 3.
    EXPECT_EQ(FlagsToPropertySet(0x20, 3), setOf({14, 3}));
    // 0x1E is 0x02, 0x04, 0x08 and 0x10, four bits for four members. Category 39 adds none, nor
    // does 45 above.
    EXPECT_EQ(FlagsToPropertySet(0x1E, 39), setOf({0, 1, 2, 9}));
    EXPECT_EQ(FlagsToPropertySet(0x01, 5), setOf({5}));
}

} // namespace
} // namespace wf::part_of_speech_texts_test
