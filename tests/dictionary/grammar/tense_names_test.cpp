/*
 * Checks the name of a tense for a language and a tense code, and the Polish genitive phrase made
 * from it. Codes are numbered per language: 27 is "bezokolicznik" in Polish but "participe passé"
 * in French. A code or language without a name gives an empty string in both functions.
 */
#include "dictionary/grammar/tense_names.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(TenseName, NamesPerLanguage) {
    struct Case {
        int language;
        int code;
        const char* name;
    };
    // The language is a plain int here, so -1 and 99 reach the function as they are and must give
    // an empty name. The names are UTF-8 and are decoded before the comparison.
    const Case cases[] = {
        {LanguagePolish, 1, "czas teraźniejszy"},
        {LanguagePolish, 10, "czas przeszły dwuwyrazowy"},
        {LanguagePolish, 27, "bezokolicznik"},
        {LanguagePolish, 54, "tryb rozkazujący"},
        {LanguagePolish, 79, "imiesłów bierny czasu przeszłego"},
        {LanguagePolish, 11, ""},
        {LanguageRussian, 2, "czas przeszły"},
        {LanguageGerman, 1, "Präsens"},
        {LanguageGerman, 16, "Präteritum/Konjunktiv Präteritum"},
        {LanguageGerman, 20, "Infinitiv Perfekt mit zu"},
        {LanguageGerman, 25, "Partizip II"},
        {LanguageGerman, 30, "Partizip I"},
        {LanguageGerman, 21, ""},
        {LanguageGerman, 50, ""},
        {LanguageFrench, 2, "indicatif imparfait"},
        {LanguageFrench, 27, "participe passé"},
        {LanguageItalian, 16, "congiutivo passato"},
        {LanguageItalian, 12, ""},
        {LanguageSpanish, 3, "pret. perfecto simple (pret. indefinido)"},
        {LanguageSpanish, 27, "participio passivo męski"},
        {LanguagePortuguese, 82, "infinitivo pessoal"},
        {LanguagePortuguese, 8, ""},
        // Names keep their trailing blanks.
        {LanguagePortuguese, 2, "pretérito imperfeito "},
        {LanguageSpanish, 19, "futuro perf. de subjuntivo "},
        {LanguageSpanish, 22, "futur proche passé esp. "},
        // Languages without names.
        {LanguageDutch, 1, ""},
        {LanguageHungarian, 1, ""},
        {-1, 1, ""},
        {99, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TenseName(c.language, c.code), QString::fromUtf8(c.name)) << c.language << " " << c.code;
    // English has no name at any code from 0 to 100, unlike the other languages, whose gaps lie
    // between names.
    for (int code = 0; code <= 100; ++code)
        EXPECT_EQ(TenseName(LanguageEnglish, code), u"") << code;
}

// Polish and Russian names are inflected: "czas przeszły" becomes "czasu przeszłego". German and
// Portuguese names stay as they are behind "czasu ". A missing name gives an empty string, without
// a lone "czasu ".
TEST(TenseName, Genitives) {
    EXPECT_EQ(TenseNameGenitive(LanguagePolish, 2), u"czasu przeszłego");
    EXPECT_EQ(TenseNameGenitive(LanguageRussian, 71), u"trybu rozkazującego");
    EXPECT_EQ(TenseNameGenitive(LanguagePolish, 21), u"forma bezosobowa czasu teraźniejszego");
    EXPECT_EQ(TenseNameGenitive(LanguagePolish, 11), u"");
    EXPECT_EQ(TenseNameGenitive(LanguageGerman, 6), u"czasu Perfekt");
    EXPECT_EQ(TenseNameGenitive(LanguageGerman, 50), u"");
    EXPECT_EQ(TenseNameGenitive(LanguageEnglish, 1), u"");
    EXPECT_EQ(TenseNameGenitive(LanguagePortuguese, 2), u"czasu pretérito imperfeito ");
}

} // namespace
} // namespace wf
