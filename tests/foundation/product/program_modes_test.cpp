/*
 * Checks the command-line switches that choose a program mode and a language pair, in both
 * directions: "/transende" parses to mode 1 and pair 14, and the same numbers build that text
 * again. Which pairs are accepted depends on the current product record, so the tests that expect
 * a pair install one through ProductRecordGuard first. The last tests cover the log switches,
 * which take effect only when the record is a test build.
 */
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "product_record_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wf {
namespace {

using testing::ProductRecordGuard;
using testing::testBuildRecord;

struct SwitchCase {
    const char* argument;
    int mode;
    int pair;
};

// A pair that is missing, unknown or not enabled gives 0, but the switch still counts.
// "/transenpl" names the real pair 1, which this build does not offer, so the result is mode 1
// with pair 0.
TEST(ModeSwitches, ParsesSwitchAndPair) {
    ProductRecordGuard guard(ThisBuildAppConst());
    const SwitchCase cases[] = {
        {"/TRANSende", 1, 14},       {"/trans", 1, 0},        {"/transdeen", 1, 13},   {"/trfiledeen", 7, 13},
        {"/trintpluginende", 3, 14}, {"/extdictende", 5, 14}, {"/ExtDictDEEN", 5, 13}, {"/transenpl", 1, 0},
        {"/trfilexxyy", 7, 0},       {"/trintplugin", 3, 0},  {"/TrFileEnDe", 7, 14},
    };
    for (const SwitchCase& c : cases) {
        // Starts at -1 because 0 is a proper result for the pair.
        int mode = -1, pair = -1;
        EXPECT_TRUE(ParseModeSwitch(QString::fromUtf8(c.argument), mode, pair)) << c.argument;
        EXPECT_EQ(mode, c.mode) << c.argument;
        EXPECT_EQ(pair, c.pair) << c.argument;
    }
}

// Near misses: no slash, another sign, a leading space or a name cut short. Both outputs keep
// their values, so only the return value tells whether they were filled.
TEST(ModeSwitches, OtherArgumentsAreNoSwitch) {
    for (const char* argument : {"", "/m", "trans", "/tr", "/log", "-transende", "/ext", "/s", " /trans"}) {
        int mode = 42, pair = 43;
        EXPECT_FALSE(ParseModeSwitch(QString::fromUtf8(argument), mode, pair)) << argument;
        EXPECT_EQ(mode, 42) << argument;
        EXPECT_EQ(pair, 43) << argument;
    }
}

// With UseDefaultPair set, a refused pair and a missing one both become DefaultPair, here 14. An
// enabled pair such as 13 is kept.
TEST(ModeSwitches, RefusedPairFallsBackToDefaultPairWhenRecordSaysSo) {
    TOBWAppConst record = ThisBuildAppConst();
    record.UseDefaultPair = true;
    ProductRecordGuard guard(record);
    int mode = 0, pair = 0;
    ASSERT_TRUE(ParseModeSwitch("/transplen", mode, pair));
    EXPECT_EQ(pair, 14);
    ASSERT_TRUE(ParseModeSwitch("/extdict", mode, pair));
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(pair, 14);
    ASSERT_TRUE(ParseModeSwitch("/transdeen", mode, pair));
    EXPECT_EQ(pair, 13);
}

// Pair 1 is enabled only for callers who ask for extra pairs, so this shows that the parser does
// ask.
TEST(ModeSwitches, ExtraPairsAreAcceptedInTestBuilds) {
    ProductRecordGuard guard(testBuildRecord());
    int mode = 0, pair = 0;
    ASSERT_TRUE(ParseModeSwitch("/transenpl", mode, pair));
    EXPECT_EQ(pair, 1);
}

TEST(ModeSwitches, DictionaryModeSwitchIsBarredInThisBuild) {
    // Start-up refuses a mode-5 switch when the record has feature 7.
    ProductRecordGuard guard(ThisBuildAppConst());
    // Only the record's feature is checked. The parser itself accepts "/extdictende" under this
    // record, as the first test shows.
    EXPECT_TRUE(HasAppFeature(FeatureNoDictionaryModeSwitch));
}

// Key names keep their mixed case, while a built switch is all lower case: a slash, the name and
// the pair code. Pair 0 adds no code.
TEST(ModeSwitches, KeyNamesAndSwitches) {
    EXPECT_EQ(GetModeKeyName(1), "Trans");
    EXPECT_EQ(GetModeKeyName(3), "TrIntPlugin");
    EXPECT_EQ(GetModeKeyName(5), "ExtDict");
    EXPECT_EQ(GetModeKeyName(7), "TrFile");
    EXPECT_EQ(BuildModeSwitch(1, 14), "/transende");
    EXPECT_EQ(BuildModeSwitch(3, 13), "/trintplugindeen");
    EXPECT_EQ(BuildModeSwitch(5, 14), "/extdictende");
    EXPECT_EQ(BuildModeSwitch(7, 13), "/trfiledeen");
    EXPECT_EQ(BuildModeSwitch(1, 0), "/trans");
}

TEST(ModeSwitches, BuiltSwitchParsesBack) {
    ProductRecordGuard guard(ThisBuildAppConst());
    for (int mode : {1, 3, 5, 7}) {
        // Only these two pairs come back in this build; any other would be built into the switch
        // but parsed as 0.
        for (int pair : {13, 14}) {
            int parsedMode = 0, parsedPair = 0;
            ASSERT_TRUE(ParseModeSwitch(BuildModeSwitch(mode, pair), parsedMode, parsedPair));
            EXPECT_EQ(parsedMode, mode);
            EXPECT_EQ(parsedPair, pair);
        }
    }
}

// The two functions throw the same type with different texts, so an error from one can be told
// from the other. ADD_FAILURE catches the case where a call returns normally, which would
// otherwise pass unnoticed.
TEST(ModeSwitches, UnknownModesThrow) {
    for (int mode : {0, 2, 4, 6, 8, -1}) {
        try {
            GetModeKeyName(mode);
            ADD_FAILURE() << "mode " << mode;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Error !!!");
        }
        try {
            BuildModeSwitch(mode, 14);
            ADD_FAILURE() << "mode " << mode;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Error");
        }
    }
}

// The guard's second argument is the command line, program file first. Both forms of the switch
// are given, and neither has any effect here.
TEST(LogSwitches, IgnoredOutsideTestBuilds) {
    ProductRecordGuard guard(ThisBuildAppConst(), {"/opt/wf/Wrenfield", "/log", "/log:/tmp/wf.log"});
    EXPECT_FALSE(CurrentAppConst().LogEnabled);
    EXPECT_TRUE(CurrentAppConst().LogFileName.isEmpty());
}

// Without a name the log file is the program file plus ".log". The last switch wins, so "/log"
// after "/Log:/tmp/a.log" returns to the default name. "/logfile" counts as plain "/log".
TEST(LogSwitches, TestBuildsReadThem) {
    struct Case {
        QStringList commandLine;
        bool enabled;
        QString file;
    };
    const Case cases[] = {
        {{"/opt/wf/Wrenfield"}, false, QString()},
        {{"/opt/wf/Wrenfield", "/log"}, true, "/opt/wf/Wrenfield.log"},
        {{"/opt/wf/Wrenfield", "/LOG"}, true, "/opt/wf/Wrenfield.log"},
        {{"/opt/wf/Wrenfield", "/transende", "/log:/tmp/wf.log"}, true, "/tmp/wf.log"},
        {{"/opt/wf/Wrenfield", "/Log:/tmp/a.log", "/log"}, true, "/opt/wf/Wrenfield.log"},
        {{"/opt/wf/Wrenfield", "/log", "/log:/tmp/b.log"}, true, "/tmp/b.log"},
        {{"/opt/wf/Wrenfield", "/logfile"}, true, "/opt/wf/Wrenfield.log"},
        {{"/log"}, false, QString()}, // the program file itself is no argument
    };
    for (const Case& c : cases) {
        ProductRecordGuard guard(testBuildRecord(), c.commandLine);
        EXPECT_EQ(CurrentAppConst().LogEnabled, c.enabled) << c.commandLine.join(' ').toStdString();
        EXPECT_EQ(CurrentAppConst().LogFileName, c.file) << c.commandLine.join(' ').toStdString();
    }
}

TEST(LogSwitches, ReinstallingSwitchesLoggingOff) {
    ProductRecordGuard guard(testBuildRecord(), {"/opt/wf/Wrenfield", "/log"});
    ASSERT_TRUE(CurrentAppConst().LogEnabled);
    // Logging is worked out afresh from the given list, so a list without a log switch turns off
    // what an earlier one turned on.
    ApplyLogSwitches({"/opt/wf/Wrenfield"});
    EXPECT_FALSE(CurrentAppConst().LogEnabled);
}

} // namespace
} // namespace wf
