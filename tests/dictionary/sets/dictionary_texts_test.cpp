/*
 * Checks the texts that three lookup functions return for a language: the default dictionary's
 * description, messages by number and user dictionary errors by code. Expected texts are written
 * out in full, so a change of wording or punctuation fails a test. Two rules recur in the tests: a
 * language without texts of its own reads the Polish ones, and a number without a text gives an
 * empty string.
 */
#include "dictionary/sets/dictionary_texts.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(DictionaryTexts, DefaultDictionaryDescriptionPerLanguage) {
    EXPECT_EQ(GetDictionaryText(LanguagePolish), u"(słownik domyślny)");
    EXPECT_EQ(GetDictionaryText(LanguageEnglish), u"(default dictionary)");
    EXPECT_EQ(GetDictionaryText(LanguageGerman), u"(voreingestelltes Benutzerwörterbuch)");
    EXPECT_EQ(GetDictionaryText(LanguageRussian), u"(словарь по умолцаниу)");
    // A language without a column of its own reads the Polish one.
    EXPECT_EQ(GetDictionaryText(LanguageDutch), u"(słownik domyślny)");
    // Even a number that is no language at all falls back to Polish, so callers need not check the
    // language first.
    EXPECT_EQ(GetDictionaryText(-1), u"(słownik domyślny)");
}

TEST(DictionaryTexts, MessagesByNumber) {
    struct Case {
        int language;
        int number;
        const char16_t* text;
    };
    // Messages 6 and 7 are expected with their %s still in place: the lookup does not fill in the
    // file name, which is left to the caller. Dutch 22 gives "angielski", the Polish word, so the
    // fallback holds for messages too.
    const Case cases[] = {
        {LanguageEnglish, 1, u"Standard user dictionary"},
        {LanguageGerman, 3, u"Notizen-Wörterbuch"},
        {LanguageFrench, 5, u"Dictionnaire des mots non traduits"},
        {LanguageEnglish, 6,
         u"Dictionary file '%s' already exists. Do you want to replace it with the converted dictionary?"},
        {LanguageGerman, 7, u"Fehler beim Dateispeichern \"%s\"."},
        {LanguageItalian, 11, u"polacco"},
        {LanguageSpanish, 14, u"alemán"},
        {LanguageRussian, 17, u"русско"},
        {LanguagePolish, 21, u"polski"},
        {LanguageRussian, 25, u"итальанский"},
        {LanguageGerman, 27, u"russisch"},
        {LanguageDutch, 22, u"angielski"},
        // No text outside 1-30 and in the gaps 8-10, 18-20, 28-30.
        {LanguageEnglish, 0, u""},
        {LanguageEnglish, 31, u""},
        {LanguageEnglish, -5, u""},
        {LanguageEnglish, 8, u""},
        {LanguageEnglish, 9, u""},
        {LanguageEnglish, 10, u""},
        {LanguageEnglish, 18, u""},
        {LanguageEnglish, 20, u""},
        {LanguageEnglish, 28, u""},
        {LanguageEnglish, 30, u""},
    };
    // All rows fail at the same source line, so the language and number are printed to tell which
    // row it was.
    for (const Case& c : cases)
        EXPECT_EQ(GetDictionaryMessage(c.language, c.number), QString::fromUtf16(c.text))
            << c.language << " " << c.number;
}

TEST(DictionaryTexts, UserDictionaryErrorTexts) {
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageEnglish, 1),
              u"Error: the given file already exists. Choose another file.");
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageEnglish, 2), u"Error: cannot read selected file.");
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageEnglish, 3), u"Error: cannot write file.");
    EXPECT_EQ(GetUserDictionaryErrorText(LanguagePolish, 3),
              u"Błąd: nie można zapisać pliku w podanej lokalizacji.");
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageSpanish, 1),
              u"Error: El archivo seleccionado ya existe. Seleccionar otro archivo.");
    // Hungarian has no error texts of its own and reads the Polish one for code 2.
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageHungarian, 2),
              u"Błąd: nie można odczytać pliku w podanej lokalizacji.");
    // Codes 0 and 4 lie just outside the range 1 to 3 and give no text.
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageEnglish, 0), u"");
    EXPECT_EQ(GetUserDictionaryErrorText(LanguageEnglish, 4), u"");
}

} // namespace
} // namespace wf
