/*
 * Pins the installation tables built in for edition 19 and the lookups that pick from them by
 * edition and language. EditionTables() hands out the tables as a constant reference, so the tests
 * share them without affecting one another. Row order is part of what is checked, because several
 * tests address rows by index. A deliberate change to a table needs the matching change here.
 */
#include "installation/edition_tables.h"

#include "foundation/language/language_table.h"
#include "installation/install_routines.h"

#include <gtest/gtest.h>

namespace wf::edition_tables_test {

// A wrong count shows a lost or added row, and the loops then show rows meant for another edition.
TEST(EditionTables, RowCountsAndEveryRowOfThisEdition) {
    const TEditionTables& t = EditionTables();
    EXPECT_EQ(t.MenuStartFolders.size(), 1u);
    EXPECT_EQ(t.Shortcuts.size(), 6u);
    EXPECT_EQ(t.ServerFiles.size(), 1u);
    // The three office rows are one row for the office suite's extension package here.
    EXPECT_EQ(t.Plugins.size(), 5u);
    EXPECT_EQ(t.IEButtons.size(), 3u);
    EXPECT_EQ(t.OutlookAddIns.size(), 1u);
    EXPECT_TRUE(t.MailLaunchers.empty());
    // Both halves are needed: a count of one alone would accept a set holding some other edition,
    // and membership alone would accept a row shared by several.
    auto onlyThisEdition = [](const TEditionSet& set) { return set.count() == 1 && InEditionSet(set, 19); };
    for (const auto& row : t.Shortcuts) EXPECT_TRUE(onlyThisEdition(row.Editions)) << row.TargetFile.toStdString();
    for (const auto& row : t.Plugins) EXPECT_TRUE(onlyThisEdition(row.Editions)) << row.File.toStdString();
    for (const auto& row : t.IEButtons) EXPECT_TRUE(onlyThisEdition(row.Editions));
    EXPECT_TRUE(onlyThisEdition(t.ServerFiles[0].Editions));
    EXPECT_EQ(t.ServerFiles[0].FileName, QStringLiteral("WrenfieldExt"));
}

// The sets are completely filled, so a false can only come from the range check. Editions run from
// 0 to 255 and languages end at 31; numbers outside, negative ones included, are simply not
// members.
TEST(EditionTables, SetMembershipOutsideTheRanges) {
    TEditionSet all;
    all.set();
    EXPECT_TRUE(InEditionSet(all, 0));
    EXPECT_TRUE(InEditionSet(all, 255));
    EXPECT_FALSE(InEditionSet(all, 256));
    EXPECT_FALSE(InEditionSet(all, -1));
    TLanguageSet languages;
    languages.set();
    EXPECT_TRUE(InInstallLanguageSet(languages, 31));
    EXPECT_FALSE(InInstallLanguageSet(languages, 32));
    EXPECT_FALSE(InInstallLanguageSet(languages, -1));
}

// No matching row gives an empty string, not an error. Edition 18 fails because no row names it,
// edition 300 because it lies beyond the set's range.
TEST(EditionTables, MenuFolderByLanguage) {
    const QString folder = QStringLiteral("Orbelianworks\\Wrenfield");
    EXPECT_EQ(GetMenuStartFolder(19, LanguageEnglish), folder);
    EXPECT_EQ(GetMenuStartFolder(19, LanguageGerman), folder);
    // The one row holds English and German only.
    EXPECT_EQ(GetMenuStartFolder(19, LanguagePolish), QString());
    EXPECT_EQ(GetMenuStartFolder(19, LanguageFrench), QString());
    EXPECT_EQ(GetMenuStartFolder(18, LanguageEnglish), QString());
    EXPECT_EQ(GetMenuStartFolder(300, LanguageEnglish), QString());
}

TEST(EditionTables, ShortcutRowsAndPlacement) {
    const auto& rows = EditionTables().Shortcuts;
    const QStringList targets{QStringLiteral("Wrenfield"),     QStringLiteral("WrenfieldFile"),
                              QStringLiteral("WrenfieldPlugIn"), QStringLiteral("manual_en.pdf"),
                              QStringLiteral("trans_en.chm"),  QStringLiteral("WrenfieldUnInstall")};
    // This must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(targets.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].TargetFile, targets[static_cast<qsizetype>(i)]);
        EXPECT_TRUE(rows[i].InMenu());
        EXPECT_EQ(rows[i].OnDesktop(), i == 0) << "only the main program is on the desktop";
    }
    // Captions hold the texts of several languages in one value, and PickLanguageText takes out
    // one of them. The rows are addressed by the order checked above, so row 1 is WrenfieldFile
    // and row 5 the uninstaller.
    EXPECT_EQ(PickLanguageText(rows[1].Captions, LanguageGerman), QStringLiteral("Datei-Übersetzer"));
    EXPECT_EQ(PickLanguageText(rows[2].Captions, LanguageItalian), QStringLiteral("Configurazione dei supplementi"));
    EXPECT_EQ(PickLanguageText(rows[4].Captions, LanguageSpanish), QStringLiteral("Archivo de ayuda"));
    EXPECT_EQ(PickLanguageText(rows[5].Captions, LanguageFrench), QStringLiteral("Désinstaller"));
}

TEST(EditionTables, BrowserButtonsAsGiven) {
    const auto& buttons = EditionTables().IEButtons;
    // Stops the test if a button is missing, because the lines below index up to 2.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].ButtonId, QStringLiteral("{8288107D-A82C-437D-99FD-B7F941B548BF}"));
    EXPECT_EQ(buttons[0].ScriptPage, QStringLiteral("ravelmont_ietranslate.htm"));
    EXPECT_EQ(PickLanguageText(buttons[0].ButtonTexts, LanguageEnglish),
              QStringLiteral("German<>English Wrenfield Translate..."));
    EXPECT_EQ(PickLanguageText(buttons[1].MenuTexts, LanguageGerman),
              QStringLiteral("Wrenfield Englisch<>Deutsch Übersetzen..."));
    // The options button's hot icon is spelt differently, as the files it ships are.
    EXPECT_EQ(buttons[2].Icon, QStringLiteral("wrenfield_ieoptions.ico"));
    EXPECT_EQ(buttons[2].HotIcon, QStringLiteral("wrenfeild_ieoptions.ico"));
    EXPECT_EQ(PickLanguageText(buttons[2].StatusTexts, LanguageGerman),
              QStringLiteral("Zeigt die Einstellungen des Übersetzers"));
    for (const auto& button : buttons) {
        EXPECT_TRUE(button.ExtensionClassId.isEmpty());
        // Menu and button show the same texts. Each text block must end with a line break after
        // its last entry too.
        EXPECT_EQ(button.ButtonTexts, button.MenuTexts);
        EXPECT_TRUE(button.ButtonTexts.endsWith(QStringLiteral("\r\n")));
    }
}

// Collects the second browser's rows in table order, so the comparison below checks their order as
// well as their versions. With the office row in front they make up the five plugin rows.
TEST(EditionTables, BrowserPackagesByVersion) {
    QList<int> versions;
    for (const TPluginData& row : EditionTables().Plugins) {
        if (row.HostKind != PluginHostSecondBrowser) continue;
        versions.append(row.BrowserVersion);
        EXPECT_TRUE(row.Name.contains(u'@')) << "extension ids have the form of an address";
    }
    EXPECT_EQ(versions, (QList<int>{1, 4, 5, 6}));
    const TPluginData& office = EditionTables().Plugins.front();
    EXPECT_EQ(office.HostKind, PluginHostOffice);
    // The office suite has no browser version, and its row carries 0 there.
    EXPECT_EQ(office.BrowserVersion, 0);
}

} // namespace wf::edition_tables_test
