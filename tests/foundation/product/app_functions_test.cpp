/*
 * Checks the texts, registry keys, file names and instance codes that are derived from a product
 * record. A ProductRecordGuard puts a chosen record in force, and AppFunctions() answers from it
 * while the guard lives; a test that needs other values edits a copy and sets up another guard.
 * The data folder is separate state of the process, so the test that changes it also clears it
 * again.
 */
#include "foundation/product/app_functions.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_scanning.h"
#include "product_record_guard.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <stdexcept>

namespace wf {
namespace {

using testing::ProductRecordGuard;

TEST(AppFunctionsVersion, VersionText) {
    ProductRecordGuard guard(ThisBuildAppConst());
    EXPECT_EQ(AppFunctions().GetVersionText(true), " 1.0 English<>German");
    EXPECT_EQ(AppFunctions().GetVersionText(false), " 1.0 English<>German");

    TOBWAppConst record = ThisBuildAppConst();
    record.VersionMajor = 2;
    record.VersionMinor = 13;
    record.VersionRelease = 4;
    // Guards may nest: this one is set up while the first still lives, and its record is the one
    // that answers.
    ProductRecordGuard withRelease(record);
    // The flag adds the release part: 2, 13 and 4 give "2.13.4" with it and "2.13" without. The
    // text starts with a blank either way.
    EXPECT_EQ(AppFunctions().GetVersionText(true), " 2.13.4 English<>German");
    EXPECT_EQ(AppFunctions().GetVersionText(false), " 2.13 English<>German");

    record.EditionCaption.clear();
    ProductRecordGuard noEdition(record);
    EXPECT_EQ(AppFunctions().GetVersionText(true), " 2.13.4");
}

TEST(AppFunctionsNames, ProductNameAndTitleByLanguage) {
    TOBWAppConst record = ThisBuildAppConst();
    record.ProductName = "Name-en";
    record.ProductNameOther = "Name-other";
    record.Titles = {"Title-source", "Title-other", "Title-english"};
    {
        ProductRecordGuard guard(record);
        // ProductName goes with the source language of the default pair, ProductNameOther with the
        // other language.
        EXPECT_EQ(AppFunctions().GetProductName(LanguageEnglish), "Name-en");
        EXPECT_EQ(AppFunctions().GetProductName(LanguageGerman), "Name-other");
        // English has a title slot of its own, the third, which wins over the source and other
        // titles while it is filled.
        EXPECT_EQ(AppFunctions().GetProductTitle(LanguageEnglish), "Title-english");
        EXPECT_EQ(AppFunctions().GetProductTitle(LanguageGerman), "Title-other");
    }
    record.DefaultPair = 13; // de>en: German is now the default pair's source
    record.Titles[2].clear();
    ProductRecordGuard guard(record);
    EXPECT_EQ(AppFunctions().GetProductName(LanguageGerman), "Name-en");
    EXPECT_EQ(AppFunctions().GetProductName(LanguageEnglish), "Name-other");
    EXPECT_EQ(AppFunctions().GetProductTitle(LanguageGerman), "Title-source");
    // With the third slot empty, English falls back to the choice between source and other, and
    // under pair 13 it is the other language.
    EXPECT_EQ(AppFunctions().GetProductTitle(LanguageEnglish), "Title-other");
}

TEST(AppFunctionsKeys, KeysBelowTheProductKey) {
    ProductRecordGuard guard(ThisBuildAppConst());
    const QString k = "SOFTWARE\\Orbelianworks\\Marlowen\\";
    const TOBWAppFunctions& f = AppFunctions();
    EXPECT_EQ(f.GetModeKey(1), k + "Trans");
    EXPECT_EQ(f.GetModeKey(3), k + "TrIntPlugin");
    EXPECT_EQ(f.GetModeKey(5), k + "ExtDict");
    EXPECT_EQ(f.GetModeKey(7), k + "TrFile");
    // Mode 2 has no key and is refused with an exception rather than given a default.
    EXPECT_THROW(f.GetModeKey(2), std::invalid_argument);
    EXPECT_EQ(f.GetPairKey(14), k + "ende");
    EXPECT_EQ(f.GetUnitsPairKey(13), k + "deen");
    EXPECT_EQ(f.GetPairKeyOfLanguages(LanguageGerman, LanguageEnglish), k + "deen");
    EXPECT_EQ(f.GetLanguageKey(LanguageGerman), k + "de");
    // The suffix is "jp" and not the ISO code "ja", so these keys must not be built from a
    // standard code list.
    EXPECT_EQ(f.GetLanguageKey(LanguageJapanese), k + "jp");
    EXPECT_EQ(f.GetProfilesKey(), k + "Profiles");

    // A key that already ends in a delimiter gets no second one.
    TOBWAppConst record = ThisBuildAppConst();
    record.ProductKey = "SOFTWARE\\Other\\";
    ProductRecordGuard other(record);
    EXPECT_EQ(AppFunctions().GetProfilesKey(), "SOFTWARE\\Other\\Profiles");
}

TEST(AppFunctionsKeys, OtherProductsPairKeys) {
    // No guard here: the product is chosen by its number, not by the record in force.
    EXPECT_EQ(GetProductPairKey(19, 14), "SOFTWARE\\Orbelianworks\\Marlowen\\ende");
    EXPECT_EQ(GetProductPairKey(20, 13), "\\deen"); // a product without a record has no key
    EXPECT_EQ(GetProductPairKey(5, 13), "\\deen");
}

TEST(AppFunctionsFiles, HelpAndTemplateNames) {
    const TOBWAppFunctions& f = AppFunctions();
    // The program folder is where this test program lies, not the working folder.
    EXPECT_TRUE(QFileInfo::exists(GetProgramFolder() + "foundation_tests"));
    // The help books lie in the data folder, which is the program folder unless a program set another.
    EXPECT_EQ(f.GetHelpFileName(1, LanguageGerman), GetProgramFolder() + "help/trans_de/index.html");
    // Modes 1 and 7 share the "trans" help book; mode 5 has "extdict".
    EXPECT_TRUE(f.GetHelpFileName(7, LanguageEnglish).endsWith("/help/trans_en/index.html"));
    EXPECT_TRUE(f.GetHelpFileName(5, LanguageEnglish).endsWith("/help/extdict_en/index.html"));
    SetProgramDataFolder(QStringLiteral("/opt/wrenfield/share/wrenfield/"));
    EXPECT_EQ(f.GetHelpFileName(1, LanguageEnglish), "/opt/wrenfield/share/wrenfield/help/trans_en/index.html");
    // Clears the folder so that the path above does not stay set for later tests in the same
    // process.
    SetProgramDataFolder(QString());
    // The flag chooses "top" or "bot"; the source and target codes follow, "ende" for English to
    // German.
    EXPECT_EQ(f.GetRtfTemplateName(LanguageEnglish, LanguageGerman, true), "topende.rtf");
    EXPECT_EQ(f.GetRtfTemplateName(LanguageGerman, LanguageEnglish, false), "botdeen.rtf");
}

TEST(AppFunctionsFiles, InstanceCode) {
    {
        ProductRecordGuard guard(ThisBuildAppConst());
        EXPECT_EQ(AppFunctions().GetInstanceCode(1, 14), "TRWRENF1");
        // For this record the pair plays no part: 14 and 13 both end in "WRENF1". The prefix
        // follows the mode, TR for 1 and 7, SL for 5.
        EXPECT_EQ(AppFunctions().GetInstanceCode(7, 13), "TRWRENF1");
        EXPECT_EQ(AppFunctions().GetInstanceCode(5, 14), "SLWRENF1");
    }
    TOBWAppConst record = ThisBuildAppConst();
    record.ProductId = 21;
    ProductRecordGuard guard(record);
    // Under this product number the ending is the pair in capitals, so the two directions get
    // different codes.
    EXPECT_EQ(AppFunctions().GetInstanceCode(1, 14), "TRENDE");
    EXPECT_EQ(AppFunctions().GetInstanceCode(5, 13), "SLDEEN");
}

} // namespace
} // namespace wf
