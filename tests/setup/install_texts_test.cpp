/*
 * Pins the setup texts, which are looked up by language and id, and the product name used in
 * window titles. An id without a text gives an empty string, while a language without a column of
 * its own falls back to Polish. For the listed ids, seven languages must each have a text with as
 * many percent signs as the English one.
 */
#include "installation/install_texts.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf::install_texts_test {

TEST(InstallTexts, IdsOutsideTheTableAreEmpty) {
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        EXPECT_EQ(GetInstallText(language, 0), QString());
        EXPECT_EQ(GetInstallText(language, 330), QString());
        EXPECT_EQ(GetInstallText(language, -5), QString());
    }
    EXPECT_FALSE(GetInstallText(LanguageEnglish, 5).isEmpty());
    EXPECT_EQ(GetInstallText(LanguageEnglish, 329), QString()) << "an id no program shows has no text";
}

TEST(InstallTexts, LanguagesWithoutAColumnReadPolish) {
    EXPECT_EQ(GetInstallText(LanguageDutch, 181), QStringLiteral("Uwaga"));
    EXPECT_EQ(GetInstallText(LanguageDutch, 6), GetInstallText(LanguagePolish, 6));
    EXPECT_EQ(GetInstallText(LanguageCzech, 182), QStringLiteral("Tak"));
    // A number that stands for no language is treated like a known language without a column, not
    // as an error.
    EXPECT_EQ(GetInstallText(99, 183), QStringLiteral("Nie"));
}

TEST(InstallTexts, EnglishAndGermanAsTheProgramsShowThem) {
    // The texts are held as UTF-8 bytes and decoded before comparing, because the German ones
    // contain umlauts.
    struct Case {
        int id;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {5, "Close", "Schließen"},
        {21, "Step %d of %d: %s", "Schritt %d von %d: %s"},
        {241, "%s - Uninstallation", "Deinstallationsprogramm - %s"},
        {246, "Uninstall options:", "Optionen der Deinstallation"},
        {256, "Uninstallation process has finished successfully. Press \"Finish\" to exit the program.",
         "Deinstallation erfolgreich beendet. Drücken Sie \"Beenden\", um das Programm zu schließen."},
        {258, "The program could not delete the following files. They need to be deleted manually.",
         "Das Programm konnte folgende Dateien und Verzeichnisse nicht löschen:"},
        {323, "An error occured during updating plug-in for %s.",
         "Fehler während Aktualisierung des Zusatzes für %s."},
    };
    // The texts are compared letter for letter, so a change of wording in the table needs the same
    // change in the row here.
    for (const Case& c : cases) {
        EXPECT_EQ(GetInstallText(LanguageEnglish, c.id), QString::fromUtf8(c.english)) << c.id;
        EXPECT_EQ(GetInstallText(LanguageGerman, c.id), QString::fromUtf8(c.german)) << c.id;
    }
    // The colon is part of the text and differs by language: English has it for id 246, German
    // does not. Code that shows the text can neither count on it nor add one for all languages.
    EXPECT_FALSE(GetInstallText(LanguageGerman, 246).endsWith(u':'));
    EXPECT_TRUE(GetInstallText(LanguageEnglish, 246).endsWith(u':'));
}

TEST(InstallTexts, EveryShownIdHasAllSevenColumns) {
    // An id that a program newly shows belongs in this list too, or its translations are not
    // checked.
    const int ids[] = {5,   6,   7,   10,  21,  42,  181, 182, 183, 241, 243, 244, 245, 246,
                       247, 251, 252, 253, 256, 257, 258, 259, 264, 320, 321, 322, 323};
    const int languages[] = {LanguagePolish, LanguageEnglish, LanguageFrench, LanguageGerman,
                             LanguageItalian, LanguageSpanish, LanguageRussian};
    for (int id : ids) {
        // The English text sets the number: id 21, "Step %d of %d: %s", has 3. A translation with
        // fewer would drop a value, and one with more would ask for an argument that the caller
        // does not pass.
        const int placeholders = GetInstallText(LanguageEnglish, id).count(u'%');
        for (int language : languages) {
            const QString text = GetInstallText(language, id);
            EXPECT_FALSE(text.isEmpty()) << id << " in language " << language;
            EXPECT_EQ(text.count(u'%'), placeholders) << id << " in language " << language;
        }
    }
    // The captions the Polish forms carry.
    EXPECT_EQ(GetInstallText(LanguagePolish, 6), QStringLiteral("Anuluj"));
    EXPECT_EQ(GetInstallText(LanguagePolish, 182), QStringLiteral("Tak"));
}

TEST(InstallTexts, ProductNameForWindowTitles) {
    EXPECT_EQ(GetInstallProductName(LanguageEnglish), QStringLiteral("Wrenfield English-German Translator"));
    EXPECT_EQ(GetInstallProductName(LanguageGerman), QStringLiteral("Wrenfield Übersetzer Englisch-Deutsch"));
    // Polish gets the same name as German here, so the fallback to Polish seen in the texts is not
    // the rule for the product name.
    EXPECT_EQ(GetInstallProductName(LanguagePolish), QStringLiteral("Wrenfield Übersetzer Englisch-Deutsch"));
}

} // namespace wf::install_texts_test
