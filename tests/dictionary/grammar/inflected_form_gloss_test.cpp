/*
 * Checks the short Polish note that is shown with a headword, chosen from its grammar code by
 * rules that differ per language. Some notes are fixed texts, others are built from the headword
 * itself, and an empty string means there is nothing to say. Each case passes the code both
 * without its star and as written, since the two can lead to different notes.
 */
#include "dictionary/grammar/inflected_form_gloss.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(InflectedFormGloss, PerLanguage) {
    struct Case {
        const char16_t* headword;
        const char16_t* code;
        // The code as written, star included. German needs it: "*r" gives "(sich ~)", while a
        // plain "r" gives nothing.
        const char16_t* rawCode;
        int language;
        // Chooses the French "s'" over "se".
        bool elided;
        const char16_t* gloss;
    };
    // Italian and Spanish notes are built from the headword and end in a space. "lavare" swaps its
    // last letter for "si", "porre" loses "re" first and becomes "porsi", and "fare la spesa" gets
    // no note. Spanish goes the other way: "lavarse" loses its "se", so "lavar" has nothing to
    // lose and gives an empty note.
    const Case cases[] = {
        {u"myć", u"R", u"*R", LanguagePolish, false, u"(~ się)"},
        {u"myć", u"‰", u"*‰", LanguagePolish, false, u"(~ się)"},
        {u"kupić", u"T", u"*T", LanguagePolish, false, u"(~ sobie)"},
        {u"robiący", u"781", u"781", LanguagePolish, false, u"forma imiesłowu czynnego od"},
        {u"robiony", u"782", u"782", LanguagePolish, false, u"forma imiesłowu biernego od"},
        {u"robienie", u"783", u"783", LanguagePolish, false, u"forma rzeczownika odsłownego od"},
        {u"dom", u"1", u"1", LanguagePolish, false, u""},
        {u"mice", u"91", u"91", LanguageEnglish, false, u"forma pl od"},
        {u"went", u"92", u"92", LanguageEnglish, false, u"forma past simple od"},
        {u"made", u"94", u"94", LanguageEnglish, false, u"forma past simple i past participle od"},
        {u"don't", u"3V", u"3V", LanguageEnglish, false, u"ściągnięcie od"},
        {u"e.g.", u"E", u"E", LanguageEnglish, false, u"skrót od"},
        {u"wash", u"71", u"71", LanguageEnglish, false, u"(~ oneself)"},
        {u"wash", u"6", u"6", LanguageEnglish, false, u""},
        {u"waschen", u"r", u"*r", LanguageGerman, false, u"(sich ~)"},
        {u"gehen", u"s", u"*s", LanguageGerman, false, u"(perf. z sein)"},
        {u"gern", u"d", u"*d", LanguageGerman, false, u"(adv.)"},
        {u"waschen", u"r", u"r", LanguageGerman, false, u""},
        {u"laver", u"6", u"6", LanguageFrench, false, u"(se ~)"},
        {u"habiller", u"R", u"R", LanguageFrench, true, u"(s' ~)"},
        {u"laver", u"7", u"7", LanguageFrench, false, u""},
        {u"lavare", u"71", u"71", LanguageItalian, false, u"(lavarsi) "},
        {u"porre", u"71", u"71", LanguageItalian, false, u"(porsi) "},
        {u"fare la spesa", u"71", u"71", LanguageItalian, false, u""},
        {u"lavare", u"7", u"7", LanguageItalian, false, u""},
        {u"lavarse", u"71", u"71", LanguageSpanish, false, u"(lavar) "},
        {u"lavar", u"71", u"71", LanguageSpanish, false, u""},
        {u"lavarse", u"71", u"71", LanguagePortuguese, false, u"(lavar) "},
        {u"myć", u"R", u"*R", LanguageRussian, false, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InflectedFormGloss(c.headword, c.code, c.rawCode, quint8(c.language), 0, c.elided),
                  QString::fromUtf16(c.gloss))
            << QString::fromUtf16(c.headword).toStdString() << " " << c.language;
}

} // namespace
} // namespace wf
