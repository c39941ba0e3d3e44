#include "dictionary/rules/pronunciation.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Builds an expected text; "\x8C"-style font codes are given as char16_t values.
QString text(std::initializer_list<char16_t> chars) {
    QString result;
    for (char16_t ch : chars)
        result += QChar(ch);
    return result;
}

TEST(PhoneticTranscription, BracketsAndLanguages) {
    EXPECT_EQ(PhoneticTranscription(u"  {haus}\t", LanguageGerman, 0, 0), u"[haus]");
    EXPECT_EQ(PhoneticTranscription(u"{a}", LanguagePolish, 1, 0), u"[a]");
    // English goes through its own rules, French in mode 1 comes back raw, Russian needs a stress.
    EXPECT_EQ(PhoneticTranscription(u" {bi:} ", LanguageEnglish, 0, 0), u"[bi]");
    EXPECT_EQ(PhoneticTranscription(u"{bo~}", LanguageFrench, 1, 0), u"[bo~]");
    EXPECT_EQ(PhoneticTranscription(u"{bo~}", LanguageFrench, 0, 0), text({u'[', u'b', u'~', 151, u']'}));
    EXPECT_EQ(PhoneticTranscription(u"moloko", LanguageRussian, 0, 0), u"");
    EXPECT_EQ(PhoneticTranscription(u" čto ", LanguageRussian, 0, 0), u"szto");
}

TEST(EnglishPronunciation, LongVowelsAndStress) {
    EXPECT_EQ(EnglishPronunciation(u"o:r", 0), u"or");
    EXPECT_EQ(EnglishPronunciation(u"o:r", 1), u"or");
    // A long i after the stress mark keeps its colon; elsewhere it becomes a plain long i.
    EXPECT_EQ(EnglishPronunciation(u"*i:", 0), u"'i:");
    EXPECT_EQ(EnglishPronunciation(u"*i:", 1), u"'ij");
    EXPECT_EQ(EnglishPronunciation(u"bi:", 0), u"bi");
    EXPECT_EQ(EnglishPronunciation(u"bi:", 1), u"bi");
    EXPECT_EQ(EnglishPronunciation(u"*bi:", 0), u"'bi:");
    EXPECT_EQ(EnglishPronunciation(u"*e bi:", 0), u"'e bi");
    // ë after the stress mark is â.
    EXPECT_EQ(EnglishPronunciation(u"*ë", 0), text({u'\'', 175}));
    EXPECT_EQ(EnglishPronunciation(u"ë", 0), u"ú");
    EXPECT_EQ(EnglishPronunciation(u"o:", 0), u"¿:");
    EXPECT_EQ(EnglishPronunciation(u"o:", 1), u"o");
}

TEST(EnglishPronunciation, CharacterTable) {
    struct Case {
        QStringView input;
        int mode;
        QString output;
    };
    const Case cases[] = {
        {u"#", 0, text({140})},
        {u"#", 1, QStringLiteral("a")},
        {u"#", 2, QStringLiteral("#")},
        {u"'", 2, QStringLiteral("ê")},
        {u"ti", 0, QStringLiteral("té")},
        {u"ti", 1, QStringLiteral("ti")},
        {u"oi", 1, QStringLiteral("oj")},
        {u"#i", 1, QStringLiteral("aj")},
        {u"tu", 0, QStringLiteral("tè")},
        {u"au", 1, text({u'a', 163})},
        {u"tu", 1, QStringLiteral("tu")},
        {u"u:", 0, QStringLiteral("u:")},
        {u"u:", 1, text({u'u', 163})},
        {u"u:ë", 0, QStringLiteral("uú")},
        {u"vw", 1, text({u'w', 163})},
        {u"vw", 0, QStringLiteral("vw")},
        {u"ab*y", 0, QStringLiteral("a'bj")},
        {u"*y", 0, QStringLiteral("'j")},
        {u"tš", 0, QStringLiteral("tÆ")},
        {u"tš", 1, QStringLiteral("cz")},
        {u"šip", 1, QStringLiteral("szip")},
        {u"ž", 0, QStringLiteral("ï")},
        {u"ž", 1, QStringLiteral("¿")},
        {u"äňěđţ", 1, text({135, 179, 221, 236, 196})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnglishPronunciation(c.input, c.mode), c.output)
            << c.input.toString().toStdString() << " mode " << c.mode;
    }
}

TEST(FrenchPronunciation, RawAndConverted) {
    EXPECT_EQ(FrenchPronunciation(u"[bo~]", true), u"[bo~]");
    EXPECT_EQ(FrenchPronunciation(u"[pe]", false), u"[pä]");
    EXPECT_EQ(FrenchPronunciation(u"", false), u"[]");
    // The last vowel takes the length mark before a final r, or always when it is open.
    EXPECT_EQ(FrenchPronunciation(u"per", false), u"[pä:r]");
    EXPECT_EQ(FrenchPronunciation(u"pat", false), u"[pa:t]");
    EXPECT_EQ(FrenchPronunciation(u"pet", false), u"[pät]");
    EXPECT_EQ(FrenchPronunciation(u"livr", false), u"[li:vr]");
    EXPECT_EQ(FrenchPronunciation(u"szwa", false), QStringLiteral("[Æva]"));
    EXPECT_EQ(FrenchPronunciation(u"ą", false), text({u'[', u'~', 191, u']'}));
    // A remark in brackets after a blank is copied as it is.
    EXPECT_EQ(FrenchPronunciation(u"a (note) e", false), u"[a (note) ä]");
    EXPECT_EQ(FrenchPronunciation(u"üi", false), u"[ói]");
    EXPECT_EQ(FrenchPronunciation(u"üt", false), u"[yt]");
}

TEST(InsertBeforeStressMark, BeforeAFinalMark) {
    EXPECT_EQ(InsertBeforeStressMark(u"ab´", u'i'), u"abi´");
    EXPECT_EQ(InsertBeforeStressMark(u"ab", u'i'), u"abi");
    EXPECT_EQ(InsertBeforeStressMark(u"", u'j'), u"j");
}

} // namespace
} // namespace wf
