#include "installation/install_texts.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf::install_texts_test {

TEST(InstallTexts, IdsOutsideTheTableAreEmpty) {
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        EXPECT_EQ(GetInstallText(language, TInstallText::None), QString());
        EXPECT_EQ(GetInstallText(language, static_cast<TInstallText>(330)), QString());
        EXPECT_EQ(GetInstallText(language, static_cast<TInstallText>(-5)), QString());
    }
    EXPECT_FALSE(GetInstallText(LanguageEnglish, TInstallText::Close).isEmpty());
    EXPECT_EQ(GetInstallText(LanguageEnglish, static_cast<TInstallText>(329)), QString())
        << "an id no program shows has no text";
}

TEST(InstallTexts, LanguagesWithoutAColumnReadPolish) {
    EXPECT_EQ(GetInstallText(LanguageDutch, TInstallText::Attention), QStringLiteral("Uwaga"));
    EXPECT_EQ(GetInstallText(LanguageDutch, TInstallText::Cancel),
              GetInstallText(LanguagePolish, TInstallText::Cancel));
    EXPECT_EQ(GetInstallText(LanguageCzech, TInstallText::Yes), QStringLiteral("Tak"));
    EXPECT_EQ(GetInstallText(99, TInstallText::No), QStringLiteral("Nie"));
}

TEST(InstallTexts, EnglishAndGermanAsTheProgramsShowThem) {
    struct Case {
        TInstallText id;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {TInstallText::Close, "Close", "Schließen"},
        {TInstallText::Step, "Step %d of %d: %s", "Schritt %d von %d: %s"},
        {TInstallText::UninstallTitle, "%s - Uninstallation", "Deinstallationsprogramm - %s"},
        {TInstallText::UninstallOptions, "Uninstall options:", "Optionen der Deinstallation"},
        {TInstallText::UninstallSucceeded,
         "Uninstallation process has finished successfully. Press \"Finish\" to exit the program.",
         "Deinstallation erfolgreich beendet. Drücken Sie \"Beenden\", um das Programm zu schließen."},
        {TInstallText::FilesRemain,
         "The program could not delete the following files. They need to be deleted manually.",
         "Das Programm konnte folgende Dateien und Verzeichnisse nicht löschen:"},
        {TInstallText::PluginUpdateFailed, "An error occured during updating plug-in for %s.",
         "Fehler während Aktualisierung des Zusatzes für %s."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetInstallText(LanguageEnglish, c.id), QString::fromUtf8(c.english))
            << static_cast<int>(c.id);
        EXPECT_EQ(GetInstallText(LanguageGerman, c.id), QString::fromUtf8(c.german))
            << static_cast<int>(c.id);
    }
    EXPECT_FALSE(GetInstallText(LanguageGerman, TInstallText::UninstallOptions).endsWith(u':'));
    EXPECT_TRUE(GetInstallText(LanguageEnglish, TInstallText::UninstallOptions).endsWith(u':'));
}

TEST(InstallTexts, EveryShownIdHasAllSevenColumns) {
    // Every named id.
    const TInstallText ids[] = {
        TInstallText::Close,
        TInstallText::Cancel,
        TInstallText::Finish,
        TInstallText::Language,
        TInstallText::Step,
        TInstallText::CancelUninstallQuestion,
        TInstallText::Attention,
        TInstallText::Yes,
        TInstallText::No,
        TInstallText::UninstallTitle,
        TInstallText::Uninstall,
        TInstallText::UninstallOptionsStep,
        TInstallText::UninstallFinishedStep,
        TInstallText::UninstallOptions,
        TInstallText::DeleteUserDictionaries,
        TInstallText::DeletingFiles,
        TInstallText::DeletingShortcuts,
        TInstallText::DeletingRegistry,
        TInstallText::UninstallSucceeded,
        TInstallText::UninstallEnded,
        TInstallText::FilesRemain,
        TInstallText::FolderMissing,
        TInstallText::Update,
        TInstallText::PluginsTitle,
        TInstallText::PluginsInstruction,
        TInstallText::PluginUpdated,
        TInstallText::PluginUpdateFailed,
    };
    const int languages[] = {LanguagePolish, LanguageEnglish, LanguageFrench, LanguageGerman,
                             LanguageItalian, LanguageSpanish, LanguageRussian};
    for (TInstallText id : ids) {
        const int placeholders = GetInstallText(LanguageEnglish, id).count(u'%');
        for (int language : languages) {
            const QString text = GetInstallText(language, id);
            EXPECT_FALSE(text.isEmpty()) << static_cast<int>(id) << " in language " << language;
            EXPECT_EQ(text.count(u'%'), placeholders) << static_cast<int>(id) << " in language " << language;
        }
    }
    // The captions the Polish forms carry.
    EXPECT_EQ(GetInstallText(LanguagePolish, TInstallText::Cancel), QStringLiteral("Anuluj"));
    EXPECT_EQ(GetInstallText(LanguagePolish, TInstallText::Yes), QStringLiteral("Tak"));
}

TEST(InstallTexts, ProductNameForWindowTitles) {
    EXPECT_EQ(GetInstallProductName(LanguageEnglish), QStringLiteral("Wrenfield English-German Translator"));
    EXPECT_EQ(GetInstallProductName(LanguageGerman), QStringLiteral("Wrenfield Übersetzer Englisch-Deutsch"));
    EXPECT_EQ(GetInstallProductName(LanguagePolish), QStringLiteral("Wrenfield Übersetzer Englisch-Deutsch"));
}

} // namespace wf::install_texts_test
