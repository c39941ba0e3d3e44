/*
 * Pins down the values in this build's product record and the behaviour of the functions that
 * read, look up or replace records. The first tests compare ThisBuildAppConst() with literal
 * values, the next ask GetAppConst for records by id, and the rest go through the current record.
 * That record is shared by the process, so the tests that change it hold a ProductRecordGuard.
 */
#include "foundation/product/app_functions.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "product_record_guard.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace wf {
namespace {

using testing::ProductRecordGuard;
using testing::testBuildRecord;

TEST(ThisBuildRecord, HoldsTheVariantValues) {
    const TOBWAppConst& r = ThisBuildAppConst();
    EXPECT_EQ(r.ProductId, 19);
    EXPECT_FALSE(r.TestBuild);
    EXPECT_TRUE(r.IndexedStores);
    EXPECT_FALSE(r.RenumberCodes);
    // Bit n stands for feature n, so features 2, 4, 6 and 7 give 4 + 16 + 64 + 128 = 212.
    EXPECT_EQ(r.Features.to_ulong(), (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7));
    EXPECT_EQ(r.TestFeatures.to_ulong(), 0b11u);
    EXPECT_EQ(r.DefaultPair, 14);
    EXPECT_FALSE(r.UseDefaultPair);
    EXPECT_FALSE(r.OpenPairAtStart);
    // Indexed by the pair number itself. Numbers go up to 51, too far for a 32-bit value, hence
    // the 64-bit comparison.
    EXPECT_EQ(r.Pairs.to_ullong(), (1ull << 13) | (1ull << 14));
    EXPECT_EQ(r.PivotPairs, r.Pairs);
    EXPECT_EQ(r.ExtraPairs.count(), 15u);
    EXPECT_TRUE(r.ExtraPairs.test(51));
    EXPECT_EQ(r.DefaultGuiLanguage, LanguageEnglish);
    // Bits are language ids: 0b110 sets 1 and 2, English and German.
    EXPECT_EQ(r.GuiLanguages.to_ulong(), 0b110u);
    EXPECT_EQ(r.ProductLanguages.to_ulong(), 0b110u);
    EXPECT_EQ(r.LanguageSets[0].to_ulong(), 0b110u);
    EXPECT_TRUE(r.LanguageSets[1].none() && r.LanguageSets[2].none() && r.LanguageSets[3].none());
    EXPECT_EQ(r.DataVersion, 1);
    EXPECT_EQ(r.UpdateVersionId, "1.0");
    EXPECT_EQ(r.MainProgramFile, "Wrenfield");
    EXPECT_EQ(r.PlugInConfigFile, "WrenfieldPlugIn");
    EXPECT_TRUE(r.UpdaterFile.isEmpty());
    EXPECT_EQ(r.DataFolderName, "OrbelianworksMarlowen");
    EXPECT_EQ(r.ProductKey, "SOFTWARE\\Orbelianworks\\Marlowen");
    EXPECT_EQ(r.MacroSettingsKey, "Software\\VB and VBA Program Settings\\OrbelianworksWrenfield\\Settings");
    // The display texts are only checked for being there or not, so their wording can change
    // without touching this test.
    EXPECT_FALSE(r.ProductName.isEmpty());
    EXPECT_FALSE(r.AboutLine1.isEmpty());
    EXPECT_TRUE(r.AboutLine2.isEmpty());
    EXPECT_FALSE(r.AboutNotice.isEmpty());
    EXPECT_EQ(r.InstallData.Number, 99);
    EXPECT_EQ(r.InstallData.PlugIns.to_ulong(), 0b11u);
    // Only the end is compared, so the test holds whatever host the address names.
    EXPECT_TRUE(r.InstallData.UpdateListAddress.endsWith("/updates/updates.xml"));
}

// Modes 0 to 10 and 13 to 15 are on, which leaves out 11, 12 and everything from 16 up.
TEST(ThisBuildRecord, WorkModesAndFormatSets) {
    const TOBWAppConst& r = ThisBuildAppConst();
    for (int mode = 0; mode < 32; ++mode) {
        const bool expected = mode <= 10 || mode == 13 || mode == 14 || mode == 15;
        EXPECT_EQ(r.WorkModes.test(mode), expected) << "work mode " << mode;
    }
    // Turns a set into an ascending list, so that a failed comparison prints format numbers
    // instead of a row of 256 bits.
    auto members = [](const TFormatSet& set) {
        std::vector<int> result;
        for (int i = 0; i < 256; ++i)
            if (set.test(i)) result.push_back(i);
        return result;
    };
    // Opening and saving differ: format 1 can only be opened and 6 only saved. The file translator
    // adds 7 and 8 to both lists.
    EXPECT_EQ(members(r.TranslatorOpenFormats), (std::vector<int>{1, 3, 4, 10}));
    EXPECT_EQ(members(r.TranslatorSaveFormats), (std::vector<int>{3, 4, 6, 10}));
    EXPECT_EQ(members(r.FileTranslatorOpenFormats), (std::vector<int>{1, 3, 4, 7, 8, 10}));
    EXPECT_EQ(members(r.FileTranslatorSaveFormats), (std::vector<int>{3, 4, 6, 7, 8, 10}));
}

// The order is part of the data. Code 35 stands at entries 10 and 14, and dropping the second
// would shift all later entries.
TEST(ThisBuildRecord, TopicCodesWithDuplicateAndUnusedEntries) {
    const TOBWAppConst& r = ThisBuildAppConst();
    ASSERT_EQ(r.TopicCount, 18);
    const std::vector<qint32> expected = {0,  34, 8,   30, 29, 25, 37,  19, 6,
                                          82, 35, 131, 27, 31, 35, 132, 39, 86};
    EXPECT_EQ(std::vector<qint32>(r.TopicCodes.begin(), r.TopicCodes.begin() + 18), expected);
    // Unused entries hold -1, because 0 is a real code, the one at entry 0.
    for (int i = 18; i < MaxTopicCodes; ++i)
        EXPECT_EQ(r.TopicCodes[i], -1) << "entry " << i;
}

// Looks at a sample of fields, not the whole record. Topic entry 140 is a useful one: it is 0 in
// an empty record but -1 in this build's, so leftovers of the latter show up.
bool isEmptyRecord(const TOBWAppConst& r) {
    return r.ProductId == 0 && !r.TestBuild && !r.IndexedStores && r.Features.none() && r.Pairs.none() &&
           r.GuiLanguages.none() && r.DefaultPair == 0 && r.ProductKey.isEmpty() &&
           r.MainProgramFile.isEmpty() && r.DataFolderName.isEmpty() && r.ProductName.isEmpty() &&
           r.TopicCount == 0 && r.TopicCodes[0] == 0 && r.TopicCodes[140] == 0 && r.VersionMajor == 0 &&
           r.InstallData.Number == 0 && r.InstallData.PlugIns.none();
}

// For these ids the result is false and the caller's record keeps what it held, which the two
// preset fields prove.
TEST(RecordTable, IdsWithoutVariableLeaveTheRecordUnchanged) {
    for (int id : {5, 0, 7, 34, 100, -1}) {
        TOBWAppConst record;
        record.ProductId = 1234;
        record.ProductKey = "untouched";
        EXPECT_FALSE(GetAppConst(id, record)) << "id " << id;
        EXPECT_EQ(record.ProductId, 1234) << "id " << id;
        EXPECT_EQ(record.ProductKey, "untouched") << "id " << id;
    }
}

// A result of true means that the id is known, not that its record holds data. Starting from a
// full record shows that the old values are really overwritten.
TEST(RecordTable, OtherIdsGiveEmptyRecords) {
    for (int id : {1, 2, 3, 4, 6, 8, 12, 13, 18, 20, 29, 33}) {
        TOBWAppConst record = ThisBuildAppConst();
        EXPECT_TRUE(GetAppConst(id, record)) << "id " << id;
        EXPECT_TRUE(isEmptyRecord(record)) << "id " << id;
    }
}

TEST(RecordTable, ThisIdGivesThisBuildsRecord) {
    TOBWAppConst record;
    ASSERT_TRUE(GetAppConst(19, record));
    EXPECT_EQ(record.ProductId, 19);
    EXPECT_EQ(record.ProductKey, ThisBuildAppConst().ProductKey);
    EXPECT_EQ(record.Pairs, ThisBuildAppConst().Pairs);
    EXPECT_EQ(record.TopicCodes, ThisBuildAppConst().TopicCodes);
}

// The expected list repeats the bits 2, 4, 6 and 7 of the record test.
TEST(ProductFeatures, FeatureBitsOfThisBuild) {
    ProductRecordGuard guard(ThisBuildAppConst());
    const bool expected[8] = {false, false, true, false, true, false, true, true};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(HasAppFeature(n), expected[n]) << "feature " << n;
    // Numbers out of range simply answer false, whereas std::bitset::test would throw for -1.
    for (int n : {8, -1, 255})
        EXPECT_FALSE(HasAppFeature(n)) << "feature " << n;
}

// This build's record has test features 0 and 1 set as well, so the first half fails on TestBuild
// alone. The inner block ends the first guard before the second one starts.
TEST(ProductFeatures, TestFeaturesCountOnlyInTestBuilds) {
    {
        ProductRecordGuard guard(ThisBuildAppConst());
        for (int n = 0; n <= 8; ++n)
            EXPECT_FALSE(HasTestFeature(n)) << "test feature " << n;
    }
    ProductRecordGuard guard(testBuildRecord());
    EXPECT_TRUE(HasTestFeature(0));
    EXPECT_TRUE(HasTestFeature(1));
    EXPECT_FALSE(HasTestFeature(2));
    EXPECT_FALSE(HasTestFeature(8));
    EXPECT_FALSE(HasTestFeature(-1));
}

// The first argument is a language id from 0 to 31 and the second a set number from 0 to 3. 32 and
// 4 are the first values past the end, and each range is also tried with -1.
TEST(ProductFeatures, LanguageSets) {
    ProductRecordGuard guard(ThisBuildAppConst());
    EXPECT_TRUE(InAppLanguageSet(LanguageEnglish, 0));
    EXPECT_TRUE(InAppLanguageSet(LanguageGerman, 0));
    EXPECT_FALSE(InAppLanguageSet(LanguagePolish, 0));
    EXPECT_FALSE(InAppLanguageSet(LanguageEnglish, 1));
    EXPECT_FALSE(InAppLanguageSet(32, 0));
    EXPECT_FALSE(InAppLanguageSet(LanguageEnglish, 4));
    EXPECT_FALSE(InAppLanguageSet(-1, 0));
    EXPECT_FALSE(InAppLanguageSet(LanguageEnglish, -1));

    TOBWAppConst record = ThisBuildAppConst();
    // The highest bit of the last set, to show that the range checks do not cut off the last valid
    // values.
    record.LanguageSets[3].set(31);
    ProductRecordGuard inner(record);
    EXPECT_TRUE(InAppLanguageSet(31, 3));
}

// The new record replaces the old one as a whole: feature 5 appears and feature 7 is gone. The
// marker text follows, as it contains the product id.
TEST(CurrentRecord, SetAppConstInstallsRecordAndProductId) {
    ProductRecordGuard guard;
    TOBWAppConst record;
    record.ProductId = 23;
    record.ProductKey = "SOFTWARE\\Other";
    record.Features.set(5);
    SetAppConst(record, QStringList());
    EXPECT_EQ(CurrentProductId(), 23);
    EXPECT_EQ(CurrentAppConst().ProductKey, "SOFTWARE\\Other");
    EXPECT_TRUE(HasAppFeature(5));
    EXPECT_FALSE(HasAppFeature(7));
    EXPECT_TRUE(AppFunctions().TranslatedMarker.startsWith("<!-- Translated: [23:"));

    // Goes back to this build's own record, whatever was set before.
    InstallAppConst();
    EXPECT_EQ(CurrentProductId(), 19);
    EXPECT_EQ(CurrentAppConst().ProductKey, ThisBuildAppConst().ProductKey);
}

TEST(CurrentRecord, TranslatedMarkerFormat) {
    ProductRecordGuard guard(ThisBuildAppConst());
    const QString marker = AppFunctions().TranslatedMarker;
    static const QRegularExpression pattern(QStringLiteral(R"(^<!-- Translated: \[19:(\d+)\] \[.+\] -->$)"));
    // Has to stop here on a mismatch: the capture would then be empty, read as 0 and pass the
    // check below.
    const QRegularExpressionMatch match = pattern.match(marker);
    ASSERT_TRUE(match.hasMatch()) << marker.toStdString();
    EXPECT_LT(match.captured(1).toInt(), 100000);
}

// No guard is used here, so the old mode is saved and put back by hand.
TEST(CurrentRecord, ProgramModeGlobal) {
    const int saved = ProgramMode();
    SetProgramMode(7);
    EXPECT_EQ(ProgramMode(), 7);
    SetProgramMode(saved);
}

} // namespace
} // namespace wf
