/*
 * Checks the functions that fold accented letters to plain ones, separate stress marks, or turn
 * digraphs back into umlauts. RemoveAccents goes through one parameterized test fed by three
 * tables, whose rows give the language and the switches that decide which letters change. The
 * other functions have direct checks, and DigraphsToUmlauts is also compared with a plain
 * step-by-step version on all short texts of a small alphabet.
 */
#include "foundation/text/accent_folding.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace wf {

using namespace Qt::StringLiterals;
namespace {

// Rows are filled by position, and the three switches are neighbours of the same type, so swapping
// two of them still compiles.
struct FoldCase {
    const char16_t* text;
    int language;
    bool yo, polish, czech;
    const char16_t* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FoldCase; without it a failing case is shown as raw bytes.
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text).toStdString() << " / language " << c.language << " yo " << c.yo
        << " polish " << c.polish << " czech " << c.czech;
}

class RemoveAccentsTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(RemoveAccentsTest, Folds) {
    const FoldCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    const QString before = text;
    EXPECT_EQ(RemoveAccents(text, c.language, c.yo, c.polish, c.czech), QString::fromUtf16(c.expected));
    EXPECT_EQ(text, before);
}

// For a capital umlaut the added e is small when a small letter follows or the text ends, as in
// Aepfel and BAe, and capital before a capital or a digit, as in AEPFEL and AE1. ß follows the
// case of the letter before it and becomes small ss when there is none.
INSTANTIATE_TEST_SUITE_P(
    German, RemoveAccentsTest,
    ::testing::Values(FoldCase{u"Straße", LanguageGerman, false, false, false, u"Strasse"},
                      FoldCase{u"STRAßE", LanguageGerman, false, false, false, u"STRASSE"},
                      FoldCase{u"ß", LanguageGerman, false, false, false, u"ss"},
                      FoldCase{u"Äpfel", LanguageGerman, false, false, false, u"Aepfel"},
                      FoldCase{u"ÄPFEL", LanguageGerman, false, false, false, u"AEPFEL"},
                      FoldCase{u"BÄ", LanguageGerman, false, false, false, u"BAe"},
                      FoldCase{u"Ä1", LanguageGerman, false, false, false, u"AE1"},
                      FoldCase{u"ÜBÖ", LanguageGerman, false, false, false, u"UEBOe"},
                      FoldCase{u"Größe Füße", LanguageGerman, false, false, false, u"Groesse Fuesse"},
                      // ß after an expanded umlaut looks at the letter written before it.
                      FoldCase{u"GRÜß", LanguageGerman, false, false, false, u"GRUESS"},
                      FoldCase{u"grüß", LanguageGerman, false, false, false, u"gruess"},
                      FoldCase{u"café", LanguageGerman, false, false, false, u"cafe"},
                      FoldCase{u"señor", LanguageGerman, false, false, false, u"señor"}));

// Language and switch decide together. Polish text stays untouched until the polish switch is on;
// in English ó becomes o anyway, and for the row of capitals the switch adds just Ę. In Czech ď,
// ě, ň and ť fold without a switch, while č, ř, š and ž need the czech one. ñ folds for Spanish
// but not for English.
INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, RemoveAccentsTest,
    ::testing::Values(
        FoldCase{u"łódź", LanguagePolish, false, false, false, u"łódź"},
        FoldCase{u"łódź", LanguagePolish, false, true, false, u"lodz"},
        FoldCase{u"łódź", LanguageEnglish, false, false, false, u"łodź"},
        FoldCase{u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż", LanguagePolish, false, true, false, u"ACELNOSZZacelnoszz"},
        FoldCase{u"ĄĆĘŁŃÓŚŹŻ", LanguageEnglish, false, false, false, u"ACĘŁŃOŚŹŻ"},
        FoldCase{u"ĄĆĘŁŃÓŚŹŻ", LanguageEnglish, false, true, false, u"ACEŁŃOŚŹŻ"},
        FoldCase{u"señor", LanguageEnglish, false, false, false, u"señor"},
        FoldCase{u"señor", LanguageSpanish, false, false, false, u"senor"},
        FoldCase{u"Straße Äpfel", LanguageEnglish, false, false, false, u"Straße Apfel"},
        FoldCase{u"àáâçèéêëìíîïòôőùúůűýỳ", LanguageFrench, false, false, false, u"aaaceeeeiiiiooouuuuyy"},
        FoldCase{u"ÀÁÂÇÈÉÊËÌÍÎÏÒÔŐÙÚŮŰÝỲ", LanguageItalian, false, false, false, u"AAACEEEEIIIIOOOUUUUYY"},
        FoldCase{u"ďěňť čřšž", LanguageCzech, false, false, false, u"dent čřšž"},
        FoldCase{u"ĎĚŇŤ ČŘŠŽ", LanguageCzech, false, false, true, u"DENT CRSZ"},
        FoldCase{u"ďěňť čřšž", LanguageEnglish, false, false, true, u"ďěňť čřšž"},
        FoldCase{u"ÃÕÅÆØÐÞŞĞİıŢ", LanguagePortuguese, false, false, false, u"ÃÕÅÆØÐÞŞĞİıŢ"},
        FoldCase{u"", LanguageFrench, false, false, false, u""},
        // An index outside the table gets the common rules.
        FoldCase{u"Ça ñ", 200, false, false, false, u"Ca ñ"}));

// An acute marks stress here and is dropped, while grave accents stay. Some letters turn into
// another accented letter, not a bare one: Ä gives Â, Ü gives Ű and Ę gives Ě.
INSTANTIATE_TEST_SUITE_P(
    Russian, RemoveAccentsTest,
    ::testing::Values(FoldCase{u"molokó", LanguageRussian, false, false, false, u"moloko"},
                      FoldCase{u"ÁZ", LanguageRussian, false, false, false, u"AZ"},
                      FoldCase{u"ëlka", LanguageRussian, false, false, false, u"ëlka"},
                      FoldCase{u"ëlka Ë", LanguageRussian, true, false, false, u"elka E"},
                      FoldCase{u"àèç", LanguageRussian, false, false, false, u"àèç"},
                      FoldCase{u"ÁáÄäÉéÍíÓóÚúÜüÝýĘę", LanguageRussian, false, false, false,
                               u"AaÂâEeIiOoUuŰűYyĚě"}));

TEST(SeparateStressMarks, RussianOnly) {
    const QString text = u"molokó ëlka Ä"_s;
    // The first switch asks for a visible mark; the second puts it after the letter or, when
    // false, before it. So ó becomes o, o´ or ´o.
    EXPECT_EQ(SeparateStressMarks(text, LanguageRussian, false, false), u"moloko ëlka Â");
    EXPECT_EQ(SeparateStressMarks(text, LanguageRussian, true, true), u"moloko´ ëlka Â´");
    EXPECT_EQ(SeparateStressMarks(text, LanguageRussian, true, false), u"molok´o ëlka ´Â");
    EXPECT_EQ(SeparateStressMarks(text, LanguageGerman, true, true), text);
    EXPECT_EQ(SeparateStressMarks(text, 99, true, true), text);
    EXPECT_EQ(text, u"molokó ëlka Ä");
}

TEST(StripUmlauts, SharpSOnlyWhenAsked) {
    // No e is added, so Ä gives A here, where RemoveAccents for German gives Ae or AE.
    EXPECT_EQ(StripUmlauts(u"Ärger über Öl, Füße"_s, false), u"Arger uber Ol, Fuße");
    EXPECT_EQ(StripUmlauts(u"Ärger über Öl, Füße"_s, true), u"Arger uber Ol, Fusse");
    EXPECT_EQ(StripUmlauts(u"ÄÖÜäöü"_s, false), u"AOUaou");
    EXPECT_EQ(StripUmlauts(QString(), true), QString());
}

TEST(DigraphsToUmlauts, ReplacesInOrder) {
    EXPECT_EQ(DigraphsToUmlauts(u"AEPFEL Aepfel aepfel"_s), u"ÄPFEL Äpfel äpfel");
    EXPECT_EQ(DigraphsToUmlauts(u"OEL Oel oel UEBER Ueber ueber"_s), u"ÖL Öl öl ÜBER Über über");
    // Lower-case "e" after a capital vowel joins it; "aE" is left.
    EXPECT_EQ(DigraphsToUmlauts(u"aE"_s), u"aE");
    // The digraph is replaced wherever it occurs, with no regard to the word, so both ue in queue
    // become ü. In aee the first e is used up and the second stays.
    EXPECT_EQ(DigraphsToUmlauts(u"queue"_s), u"qüü");
    EXPECT_EQ(DigraphsToUmlauts(u"aee"_s), u"äe");
}

// The one pass gives what replacing each digraph kind in turn gives, on every text of up to four letters
// from an alphabet of the digraph letters, umlauts and one other letter.
TEST(DigraphsToUmlauts, OnePassAsReplacingInTurn) {
    // Each digraph starts with a, o or u and ends in e, so two of them cannot overlap, and an
    // inserted umlaut cannot begin a new one. That is why one pass can match nine replacements.
    const auto inTurn = [](QString text) {
        static const std::array<std::pair<QString, QString>, 9> steps = {{{u"AE"_s, u"Ä"_s},
                                                                          {u"Ae"_s, u"Ä"_s},
                                                                          {u"ae"_s, u"ä"_s},
                                                                          {u"OE"_s, u"Ö"_s},
                                                                          {u"Oe"_s, u"Ö"_s},
                                                                          {u"oe"_s, u"ö"_s},
                                                                          {u"UE"_s, u"Ü"_s},
                                                                          {u"Ue"_s, u"Ü"_s},
                                                                          {u"ue"_s, u"ü"_s}}};
        for (const auto& [from, to] : steps)
            text.replace(from, to);
        return text;
    };
    const QString alphabet = u"aAeEoOuUäx"_s;
    const auto n = alphabet.size();
    for (qsizetype length = 0; length <= 4; ++length) {
        qsizetype total = 1;
        for (qsizetype k = 0; k < length; ++k)
            total *= n;
        // Reads code as a number in base 10 with the first letter as the lowest digit: for length
        // 2, code 20 gives a and then e. Lengths 0 to 4 make 1 + 10 + 100 + 1000 + 10000 = 11111
        // texts.
        for (qsizetype code = 0; code < total; ++code) {
            QString text;
            for (qsizetype k = 0, rest = code; k < length; ++k, rest /= n)
                text += alphabet[rest % n];
            ASSERT_EQ(DigraphsToUmlauts(text), inTurn(text)) << text.toStdString();
        }
    }
}

TEST(ExpandOeLigature, FrenchOnly) {
    // A capital ligature gives Oe with a small e.
    EXPECT_EQ(ExpandOeLigature(u"Œuvre cœur"_s, LanguageFrench), u"Oeuvre coeur");
    EXPECT_EQ(ExpandOeLigature(u"Œuvre cœur"_s, LanguageEnglish), u"Œuvre cœur");
}

} // namespace
} // namespace wf
