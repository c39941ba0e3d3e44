/*
 * Checks that program settings survive the trip through a registry-like store, and what a load
 * does with absent, wrong-typed or out-of-range values. The usual pattern is to put raw values
 * into the store, build a settings object with started(), call LoadForProgram, and then compare
 * fields or read back what a save wrote. Objects started in one test share the installed store, so
 * a second object sees what the first one saved, and calling order matters. Many checks walk
 * OptionTable() and use each entry's store bits and flags to decide what to expect, so a new
 * option is covered without a new test. Mode 1 stands for the translator and mode 5 for the
 * dictionary program, which saves under its own key.
 */
#include "foundation/language/language_table.h"
#include "foundation/settings/option_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "settings_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace wf {
namespace {

using testing::DictKey;
using testing::ProductKey;
using testing::ProfilesKey;
using testing::SettingsTest;
using testing::TransKey;

// A value of the option different from its current one and within its range.
QVariant otherValue(const TTransOptions& options, const TOptionInfo& info) {
    // Options with a restricted set of valid values come first by name, since a generic change
    // could give a number that the load replaces. Pair 13, for instance, is one of the two pairs
    // of this build, the other being 14.
    const QVariant current = OptionValue(options, info);
    const QString name = info.name();
    if (name == "WorkMode") return 5;
    if (name == "TranslationPairTrans" || name == "TranslationPairDict") return 13;
    if (name == "GUILang") return 2;
    switch (info.Type) {
    case OptionType::Bool: return !current.toBool();
    case OptionType::String: return current.toString() + QStringLiteral("_x");
    // The mask is not zero, so the XOR changes the colour whatever it was.
    case OptionType::Colour: return current.toUInt() ^ 0x123456u;
    case OptionType::Int: return current.toInt() + 7;
    case OptionType::Byte:
        // Wraps within 0 to ClampAbove, so the load has no reason to clamp the result. With
        // ClampAbove 4, a current 4 becomes (4 + 1) % 5 = 0 and a current 2 becomes 3. With
        // ClampAbove 0 the result is the same 0 again.
        if (info.ClampAbove >= 0) return (current.toInt() + 1) % (info.ClampAbove + 1);
        return current.toInt() + 1;
    }
    return {};
}

// The options that the store of the mode keeps and that a load of that mode reads back in this build.
bool roundTrips(const TOptionInfo& info, quint8 store) {
    // These names are excluded before the store bits are looked at, because their bits alone would
    // promise a round trip that does not happen here. Product-key options pass for either mode;
    // the others need the bit of the store under test.
    const QString name = info.name();
    if (name == "RusSpellingWarning") return false; // only with the Cyrillic switch
    if (name == "DictWordlist") return false;       // neither read nor written with feature 6
    if (name == "DictToolbarLetters") return false; // the same
    if (info.Stores & StoreProduct) return true;
    return info.Stores & store;
}

TEST_F(SettingsTest, FirstRunWritesTheDefaults) {
    auto settings = started();
    settings->LoadForProgram(true);
    for (const TOptionInfo& info : OptionTable()) {
        // Options saved apart from the table loop, and those not used with feature 6, have no
        // plain table value to compare here.
        if (!(info.Stores & StoreTrans) || (info.Flags & OptSavedApart)) continue;
        if ((info.Flags & OptNoFeature6)) continue;
        const auto value = stored(TransKey, info.name());
        // Must stay an ASSERT: the value is dereferenced just below, and an empty optional would
        // make that undefined.
        ASSERT_TRUE(value.has_value()) << info.name().toStdString();
        // The fallback of integer() is a number that no default is expected to hold, so a value
        // stored with the wrong type shows up as a mismatch. The option's unsigned value is cast
        // to qint32 because the store hands back signed 32-bit integers.
        if (info.Type == OptionType::String)
            EXPECT_EQ(value->string().value_or(QString()), OptionValue(*settings, info).toString())
                << info.name().toStdString();
        else
            EXPECT_EQ(value->integer().value_or(-12345), qint32(OptionValue(*settings, info).toUInt()))
                << info.name().toStdString();
    }
    EXPECT_EQ(stored(TransKey, "FontInterfaceName"), RegistryValue::fromString("Tahoma"));
    EXPECT_EQ(stored(TransKey, "FontUnknownColour"), RegistryValue::fromInteger(qint32(clRed)));
    EXPECT_EQ(stored(TransKey, "File0"), RegistryValue::fromString(""));
    EXPECT_EQ(stored(TransKey, "DefDictionaryInWindow"), RegistryValue::fromInteger(0));
    EXPECT_TRUE(store->keyExists(RegistryRoot::CurrentUser, ProfilesKey + "\\Topic17"));
    // A translator run leaves the dictionary program's key alone, so the two programs do not see
    // each other's first run as their own.
    EXPECT_FALSE(store->keyExists(RegistryRoot::CurrentUser, DictKey));
    // Not before the save at the end of the run: the product-key values.
    EXPECT_FALSE(stored(ProductKey, "GUILang").has_value());
    // The question about the layout depends on Russian being a product language, which the next
    // test switches on.
    EXPECT_FALSE(settings->AskCyrillicLayout);
}

TEST_F(SettingsTest, FirstRunWithRussianAsksForTheKeyboardLayout) {
    TOBWAppConst product = ThisBuildAppConst();
    product.ProductLanguages.set(LanguageRussian);
    // The guard has to be in place before started(), because the settings object is built from the
    // product record in force at that moment.
    testing::ProductRecordGuard guard(product);
    auto settings = started();
    settings->LoadForProgram(true);
    EXPECT_TRUE(settings->AskCyrillicLayout);
    // The first object has already written its values to the shared store, so this load is no
    // longer a first run and must not ask again.
    auto second = started();
    second->LoadForProgram(true);
    EXPECT_FALSE(second->AskCyrillicLayout);
}

// Changes each option that should persist, saves, and loads into a second object over the same
// store. The two objects share nothing but that store and the process-wide state, so an equal
// value must have been written and read back. The start callback supplies objects for the wanted
// mode; storeBit selects the table entries and mode selects the save method.
void checkRoundTrip(SettingsTest& /*fixture*/, int mode, quint8 storeBit,
                    const std::function<std::unique_ptr<TTransSettings>()>& start) {
    auto first = start();
    first->LoadForProgram(true);
    // Holds pointers to table entries beyond the loop that collects them, so OptionTable() must
    // keep returning the same long-lived entries, not a temporary copy.
    std::vector<std::pair<const TOptionInfo*, QVariant>> changed;
    for (const TOptionInfo& info : OptionTable()) {
        if (!roundTrips(info, storeBit)) continue;
        // Flipping either of these to false would make the save write fewer values, and other
        // options in the list would then fail to come back. They have tests of their own further
        // down.
        if (info.name() == "RememberWindowPosition" || info.name() == "AutosavePreferences") continue;
        const QVariant value = otherValue(*first, info);
        SetOptionValue(*first, info, value);
        changed.emplace_back(&info, value);
    }
    // The history, the recent files and the fonts are changed by hand, in addition to the options
    // taken from the table.
    first->DictHistory = QStringList{"house", "tree"};
    first->AddRecentFile("a.rtf");
    first->FontDictionary = TFontSpec{"Arial", 14};
    first->FontPolysemantic.Style = fsBold | fsUnderline;
    if (mode == ProgramModeDictionary)
        first->SaveAllForDictionary();
    else
        first->SaveAll();

    auto second = start();
    second->LoadForProgram(true);
    for (const auto& [info, value] : changed) {
        const QVariant actual = OptionValue(*second, *info);
        // Strings are compared as text. The rest are compared as 64-bit numbers, so a bool true
        // counts as 1 and an unsigned colour keeps its value without turning negative.
        if (info->Type == OptionType::String)
            EXPECT_EQ(actual.toString(), value.toString()) << info->name().toStdString();
        else
            EXPECT_EQ(actual.toLongLong(), value.toLongLong()) << info->name().toStdString();
    }
    EXPECT_EQ(second->DictHistory, (QStringList{"house", "tree"}));
    EXPECT_EQ(second->FontDictionary.Name, "Arial");
    EXPECT_EQ(second->FontDictionary.Size, 14);
    // Recent files and this font style are expected back only from the translator's save.
    if (mode != ProgramModeDictionary) {
        EXPECT_EQ(second->RecentFiles, QStringList{"a.rtf"});
        EXPECT_EQ(second->FontPolysemantic.Style, fsBold | fsUnderline);
    }
}

TEST_F(SettingsTest, EveryTranslatorOptionSurvivesSaveAndLoad) {
    checkRoundTrip(*this, 1, StoreTrans, [this] { return started(); });
}

TEST_F(SettingsTest, EveryDictionaryProgramOptionSurvivesSaveAndLoad) {
    checkRoundTrip(*this, 5, StoreDict, [this] { return started({}, 5); });
    EXPECT_TRUE(store->keyExists(RegistryRoot::CurrentUser, DictKey));
}

// A memory store that counts how often it is flushed.
class CountingStore : public MemoryRegistryStore {
public:
    // Counts the call and reports success, so the saving code carries on as with a working store;
    // storing and reading stay with the base class.
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

TEST_F(SettingsTest, OneSaveIsOneFlush) {
    for (int mode : {1, 5}) {
        auto counting = std::make_shared<CountingStore>();
        // Each mode gets a store of its own, so the second pass also begins as a first run and
        // finds nothing from the first pass.
        setRegistryStore(counting);
        auto settings = started({}, mode);
        settings->LoadForProgram(true);
        settings->AddRecentFile("a.rtf");
        settings->DictHistory = QStringList{"house"};
        // The load above is a first run and writes defaults, so the count restarts here to cover
        // the save alone.
        counting->flushes = 0;
        if (mode == 5)
            settings->SaveAllForDictionary();
        else
            settings->SaveAll();
        EXPECT_EQ(counting->flushes, 1) << mode;
        // And what was saved is there.
        auto again = started({}, mode);
        again->LoadForProgram(true);
        EXPECT_EQ(again->DictHistory, QStringList{"house"}) << mode;
    }
}

TEST_F(SettingsTest, SwitchesAndFlagsThatAreOffByDefaultSurviveToo) {
    auto first = started();
    first->LoadForProgram(true);
    // The table-driven round trip leaves this option out, so its false value is checked here.
    // False matters because a load that took it for absent would bring back the default, true.
    first->RememberWindowPosition = false;
    first->SaveAll();
    auto second = started();
    second->LoadForProgram(true);
    EXPECT_FALSE(second->RememberWindowPosition);
}

TEST_F(SettingsTest, AWrongTypedValueKeepsOnlyThatOption) {
    auto first = started();
    first->LoadForProgram(true);
    // The three options lie on both sides of HotKey1 in the table. If an unreadable HotKey1 ended
    // the load early, CopySource would still be right, but the two later ones would fall back to
    // their defaults.
    first->CopySource = 4;                  // before HotKey1 in the table
    first->DeCompoundsOff = true;           // after it
    first->SuggestionsFromUserDict = false; // the last one
    first->FontEdition.Name = "Courier";
    first->SaveAll();
    // Written after the save, which would otherwise replace both strings with integers.
    putString(TransKey, "HotKey1", "Ctrl+T");
    putString(TransKey, "DeWritingSS", "yes");

    auto second = started();
    // Set between start and load, so the 99 found afterwards can only mean that the load left the
    // field alone rather than resetting it to a default.
    second->HotKey1 = 99; // its current value stays
    second->LoadForProgram(true);
    EXPECT_EQ(second->HotKey1, 99);
    EXPECT_TRUE(second->DeWritingSS);
    EXPECT_EQ(second->CopySource, 4);
    EXPECT_TRUE(second->DeCompoundsOff);
    EXPECT_FALSE(second->SuggestionsFromUserDict);
    EXPECT_EQ(second->FontEdition.Name, "Courier");

    // The next save keeps the user's stored values and replaces the unreadable one.
    second->SaveAll();
    EXPECT_EQ(stored(TransKey, "DeCompoundsOff"), RegistryValue::fromInteger(1));
    EXPECT_EQ(stored(TransKey, "SuggestionsFromUserDict"), RegistryValue::fromInteger(0));
    // The string "Ctrl+T" is gone: the save writes the field's current value as an integer, which
    // makes the option readable again at the next load.
    EXPECT_EQ(stored(TransKey, "HotKey1"), RegistryValue::fromInteger(99));
}

TEST_F(SettingsTest, ReadValuesAreClampedToTheirRanges) {
    // An integer is first cut to its low byte and then compared with the option's range. 0x103
    // becomes 3 and is kept; -3 becomes 253, lies above the range and turns into 0. What replaces
    // a value that is too high belongs to the option: 9 gives 0 for EnPronounYouEnPl but 4 for
    // DePronounSie. RuDisplayUnderEntry accepts the whole byte, so 0x1FF gives 255.
    struct Case {
        const char* name;
        qint32 stored;
        int expected;
    };
    const Case cases[] = {
        {"EnPronounYouEnPl", 9, 0},  {"EnPronounYouEnPl", 0x103, 3},
        {"DePronounSie", 9, 4},      {"DePronounSie", 0x102, 2},
        {"FrPronounVousFrDe", 5, 1}, {"EnOutputText", -3, 0},
        {"EsOutputText", -1, 0},     {"DisplayPronunciation", 3, 0},
        {"RusImperativeMood", 7, 0}, {"XxRuConvertUnknown", 3, 0},
        {"ItPronounLoro", 2, 2},     {"TextFormatIn", 12, 0},
        {"TextFormatIn", 9, 9},      {"RuDisplayUnderEntry", 0x1FF, 255},
    };
    // The store is not emptied between cases. Earlier values stay behind, and a later case for the
    // same option overwrites them before its own load.
    for (const Case& c : cases) {
        putInt(TransKey, "AutosavePreferences", 1);
        putInt(TransKey, c.name, c.stored);
        auto settings = started();
        settings->LoadForProgram(true);
        EXPECT_EQ(OptionValue(*settings, *FindOption(QString::fromLatin1(c.name))).toInt(), c.expected)
            << c.name << " " << c.stored;
    }
}

TEST_F(SettingsTest, AShortLoadReadsOnlyTheFirstValues) {
    putInt(TransKey, "TextFormatIn", 12);
    putInt(TransKey, "TXTEncoding", 2);
    putString(TransKey, "DefaultExt", "_de");
    putString(TransKey, "File0", "x.rtf");
    putInt(TransKey, "CopySource", 5);
    auto settings = started();
    // With false, the load stops after a first group of values. Clamping still applies to that
    // group, so TextFormatIn 12 becomes 0, while CopySource lies beyond it and keeps its default 0
    // in spite of the stored 5.
    settings->LoadForProgram(false);
    EXPECT_EQ(settings->TextFormatIn, 0);
    EXPECT_EQ(settings->TXTEncoding, 2);
    EXPECT_EQ(settings->DefaultExt, "_de");
    EXPECT_EQ(settings->RecentFiles, QStringList{"x.rtf"});
    EXPECT_EQ(settings->CopySource, 0);
}

TEST_F(SettingsTest, WindowPlacesNeedAllFour) {
    // Three groups of four: the main window lacks Height, the dictionary window is complete, and
    // the user dictionary window has a string where its height should be an integer. A place is
    // applied as a whole or not at all, because half of one would mix stored and default
    // coordinates.
    putInt(TransKey, "Left", 10);
    putInt(TransKey, "Top", 20);
    putInt(TransKey, "Width", 300);
    putInt(TransKey, "DictLeft", 1);
    putInt(TransKey, "DictTop", 2);
    putInt(TransKey, "DictWidth", 3);
    putInt(TransKey, "DictHeight", 4);
    putInt(TransKey, "UserDictLeft", 1);
    putInt(TransKey, "UserDictTop", 2);
    putInt(TransKey, "UserDictWidth", 3);
    putString(TransKey, "UserDictHeight", "4");
    auto settings = started();
    settings->LoadForProgram(true);
    // The fields keep their starting values, which differ by window: -1 for the main window, 0 for
    // the user dictionary.
    EXPECT_EQ(settings->Left, -1);
    EXPECT_EQ(settings->Top, -1);
    EXPECT_EQ(settings->Width, -1);
    EXPECT_EQ(settings->DictLeft, 1);
    EXPECT_EQ(settings->DictHeight, 4);
    EXPECT_EQ(settings->UserDictLeft, 0); // one of them unreadable: none applied
}

TEST_F(SettingsTest, WithoutAutosavePreferencesOnlyTheFixedValuesAreWritten) {
    auto settings = started();
    settings->LoadForProgram(true);
    // A new store is swapped in after the load, so the names found in it come from the save alone
    // and not from the defaults written at the first run.
    store = std::make_shared<MemoryRegistryStore>();
    setRegistryStore(store);
    settings->AutosavePreferences = false;
    settings->SaveMainOptions();
    QStringList expected = {"File0",
                            "File1",
                            "File2",
                            "File3",
                            "DefMatchWords",
                            "DefMatchSentences",
                            "DefHorizontalView",
                            "DefDictionaryInWindow",
                            "AutosavePreferences",
                            "DictHistoryCount"};
    for (const TOptionInfo& info : OptionTable()) {
        // Window places are still written here, because RememberWindowPosition is on and does not
        // depend on AutosavePreferences.
        if ((info.Stores & StoreTrans) && (info.Flags & OptWindowPlace) && !(info.Flags & OptNoFeature6))
            expected << info.name();
    }
    QStringList names = store->valueNames(RegistryRoot::CurrentUser, TransKey);
    // Both lists are sorted, so the order in which the save writes its values does not matter.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(store->keyExists(RegistryRoot::CurrentUser, ProfilesKey));

    settings->RememberWindowPosition = false;
    store = std::make_shared<MemoryRegistryStore>();
    setRegistryStore(store);
    settings->SaveMainOptions();
    // One less than the ten fixed names above, so switching this option off drops at least one of
    // them along with the window places.
    EXPECT_EQ(store->valueNames(RegistryRoot::CurrentUser, TransKey).size(), 9);
    EXPECT_FALSE(stored(TransKey, "Left").has_value());
}

TEST_F(SettingsTest, WorkModeOnLoad) {
    // Traced: 256 + 3 is cut to its low byte 3, which is a valid mode; 25 fails the upper limit;
    // 11 is in range but not offered here, so it also ends as 0.
    struct Case {
        RegistryValue stored;
        int expected;
    };
    const Case cases[] = {
        {RegistryValue::fromInteger(14), 14},     {RegistryValue::fromInteger(11), 0}, // not offered
        {RegistryValue::fromInteger(256 + 3), 3},                                      // low byte
        {RegistryValue::fromInteger(25), 0},                                           // not below 20
        {RegistryValue::fromString("3"), 0}, // unreadable: the current value stays
    };
    for (const Case& c : cases) {
        put(TransKey, "WorkMode", c.stored);
        auto settings = started();
        int events = 0;
        settings->OnWorkModeChange = [&](TTransSettings*) { ++events; };
        settings->LoadForProgram(true);
        EXPECT_EQ(settings->WorkMode, c.expected);
    }
    store->deleteValue(RegistryRoot::CurrentUser, TransKey, "WorkMode");
    auto settings = started();
    // Starts from 4 to tell a reset from an untouched field: an absent WorkMode sets 0, whereas an
    // unreadable one leaves the current value.
    settings->WorkMode = 4;
    settings->LoadForProgram(true);
    EXPECT_EQ(settings->WorkMode, 0); // missing: 0
}

TEST_F(SettingsTest, SettersRunWhileLoading) {
    putInt(TransKey, "Autosave", 1);
    putInt(TransKey, "AutosaveTimeMin", 3);
    putInt(TransKey, "ToolbarTools", 0);
    putInt(TransKey, "HotKeyEnabled", 1);
    auto settings = started();
    int autosave = 0;
    int tools = 0;
    int recent = 0;
    // The handlers have to be attached before the load, since the events counted here are raised
    // during it.
    settings->OnAutosaveChange = [&](TTransSettings*) { ++autosave; };
    settings->OnToolbarToolsChange = [&](TTransSettings*) { ++tools; };
    settings->OnRecentFilesChange = [&](TTransSettings*) { ++recent; };
    settings->LoadForProgram(true);
    // With Autosave and AutosaveTimeMin both stored, the load raises this event twice, so a
    // handler must cope with being called before the load has finished.
    EXPECT_EQ(autosave, 2);
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(recent, 1); // also when no file was read
    EXPECT_TRUE(settings->Autosave);
    EXPECT_EQ(settings->AutosaveTimeMin, 3);
    EXPECT_FALSE(settings->ToolbarTools);
    EXPECT_TRUE(settings->HotKeyEnabled);
}

TEST_F(SettingsTest, DictionaryProgramAppliesItsSettersAlsoWhenMissing) {
    auto settings = started({}, 5);
    int tools = 0;
    int letters = 0;
    int top = 0;
    settings->OnToolbarToolsChange = [&](TTransSettings*) { ++tools; };
    settings->OnDictToolbarLettersChange = [&](TTransSettings*) { ++letters; };
    settings->OnDictStayOnTopChange = [&](TTransSettings*) { ++top; };
    putInt(DictKey, "DictToolbarLetters", 1); // ignored with feature 6
    putInt(DictKey, "DictStayOnTop", 1);
    settings->LoadForProgram(true);
    // ToolbarTools is not in the store at all, yet its event arrives once, so a listening window
    // can set itself up from the event alone.
    EXPECT_EQ(tools, 1);
    // The event is raised although the stored 1 is ignored; the field stays false.
    EXPECT_EQ(letters, 1);
    EXPECT_EQ(top, 1);
    EXPECT_FALSE(settings->DictToolbarLetters);
    EXPECT_TRUE(settings->DictStayOnTop);
    settings->SaveAllForDictionary();
    EXPECT_FALSE(stored(DictKey, "DictWordlist").has_value());
    // The save skips this option entirely. Had it written the field, the stored 1 would have
    // become 0.
    EXPECT_EQ(stored(DictKey, "DictToolbarLetters"), RegistryValue::fromInteger(1)); // left as it was
    EXPECT_EQ(stored(DictKey, "DictColorPOS"), RegistryValue::fromInteger(qint32(clBlue)));
}

TEST_F(SettingsTest, ProductKeyOptionsDependOnModeAndCyrillicSwitch) {
    putInt(ProductKey, "DontLoadDictsToMemory", 1);
    putInt(ProductKey, "RusSpellingWarning", 1);
    auto translator = started();
    translator->LoadForProgram(true);
    EXPECT_TRUE(translator->DontLoadDictsToMemory);
    EXPECT_FALSE(translator->RusSpellingWarning);

    putInt(ProductKey, "DontLoadDictsToMemory", 0);
    // Mode 7 ends with the option on even though the store now says 0, so the stored value does
    // not decide it for the file translator.
    auto fileTranslator = started({"/trfileende"}, 7);
    fileTranslator->LoadForProgram(true);
    EXPECT_TRUE(fileTranslator->DontLoadDictsToMemory);

    TOBWAppConst product = ThisBuildAppConst();
    product.ProductLanguages.set(LanguageRussian);
    // From here on Russian is a product language, and the RusSpellingWarning value stored at the
    // top, ignored by the first object, is now read and also written.
    testing::ProductRecordGuard guard(product);
    auto russian = started();
    russian->LoadForProgram(true);
    EXPECT_TRUE(russian->RusSpellingWarning);
    russian->RusSpellingWarning = false;
    russian->SaveAll();
    EXPECT_EQ(stored(ProductKey, "RusSpellingWarning"), RegistryValue::fromInteger(0));
    EXPECT_EQ(stored(ProductKey, "GUILang"), RegistryValue::fromInteger(1));
}

TEST_F(SettingsTest, DictionaryHistoryIsCappedByItsMaximum) {
    putInt(TransKey, "DictHistoryMax", 2);
    putInt(TransKey, "DictHistoryCount", 30);
    putString(TransKey, "DictHistory0", "one");
    putInt(TransKey, "DictHistory1", 7);
    putString(TransKey, "DictHistory2", "three");
    auto settings = started();
    settings->LoadForProgram(true);
    // The count of 30 is cut to the maximum of 2, so "three" is not read. The integer at index 1
    // is unreadable and becomes an empty entry, which keeps its place in the list instead of
    // moving later ones up.
    EXPECT_EQ(settings->DictHistory, (QStringList{"one", ""}));
}

TEST_F(SettingsTest, StoredPairsAreCheckedAgainstTheProduct) {
    putInt(TransKey, "TranslationPairTrans", 5);
    putInt(TransKey, "TranslationPairDict", 256 + 13);
    putInt(TransKey, "LastTranslationPairExt", 33);
    // There is no LoadForProgram here: the pairs are already read and checked while the object is
    // started.
    auto settings = started();
    // Pair 5 does not belong to this product and falls back to 14. For the dictionary, 269 is cut
    // to its low byte 13, which is valid. LastTranslationPairExt keeps 33 although the pair list
    // does not contain it.
    EXPECT_EQ(settings->TranslationPairTrans, 14);
    EXPECT_EQ(settings->TranslationPairDict, 13);
    EXPECT_EQ(settings->LastTranslationPairExt, 33);
    EXPECT_EQ(settings->Pairs.PairNumbers(), (std::vector<int>{14, 13}));
    EXPECT_EQ(settings->PairLanguages.Languages(), (std::vector<int>{LanguageEnglish, LanguageGerman}));
    // Must stay an ASSERT, because Items[1] is accessed next. There is one conversion entry for
    // each pair, in the order of the pair list.
    ASSERT_EQ(settings->UnitConversions.Items.size(), 2u);
    EXPECT_EQ(settings->UnitConversions.Items[1].Pair, 13);
}

TEST_F(SettingsTest, TestBuildListsTheExtraPairsAndBundles) {
    testing::ProductRecordGuard guard(testing::testBuildRecord());
    auto settings = started();
    const std::vector<int> pairs = settings->Pairs.PairNumbers();
    // Guards the subtraction from end() below, which needs at least three elements.
    ASSERT_GE(pairs.size(), 3u);
    EXPECT_EQ(std::vector<int>(pairs.end() - 3, pairs.end()), (std::vector<int>{49, 50, 51}));
    // IndexOfPair answers -1 for a pair that is not in the list.
    EXPECT_NE(settings->Pairs.IndexOfPair(33), -1);
    EXPECT_EQ(settings->Pairs.IndexOfPair(2), -1);
}

} // namespace
} // namespace wf

namespace wf {
namespace {

TEST_F(SettingsTest, KeyMapsOfThePairLanguages) {
    auto settings = started();
    // Defaults from the key maps: German has four keys, English none.
    EXPECT_TRUE(settings->KeyMapEnabled[LanguageGerman]);
    // The shortcut lists are filled before any load, for Russian too, although it is not among the
    // pair languages of this build.
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman].size(), 4);
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman].value(0), "Ctrl+Alt+A");
    EXPECT_FALSE(settings->KeyMapEnabled[LanguageEnglish]);
    EXPECT_EQ(settings->KeyMapAltShortcuts[LanguageRussian].size(), 39);

    settings->LoadForProgram(true); // first run writes them
    const QString germanKey = ProductKey + "\\de";
    // The value names under the language's subkey are the code itself for the on/off switch, the
    // code with a number counted from 1 for the shortcuts, and _TabNo for the layout choice. DE4
    // is therefore list index 3.
    EXPECT_EQ(stored(germanKey, "DE"), RegistryValue::fromInteger(1));
    EXPECT_EQ(stored(germanKey, "DE4"), RegistryValue::fromString("Ctrl+Alt+S"));
    EXPECT_EQ(stored(germanKey, "DE_TabNo"), RegistryValue::fromInteger(1));
    // Polish is not a language of the pairs, so no subkey is created for it.
    EXPECT_FALSE(store->keyExists(RegistryRoot::CurrentUser, ProductKey + "\\pl"));

    settings->KeyMapEnabled[LanguageGerman] = false;
    settings->KeyMapShortcuts[LanguageGerman][1] = "Ctrl+Shift+O";
    settings->SaveAll();
    // Both values are damaged after SaveAll, which would otherwise overwrite them.
    putInt(germanKey, "DE_TabNo", 2); // only Russian may choose the other layout
    putInt(germanKey, "DE3", 5);      // unreadable: the default

    auto loaded = started();
    loaded->LoadForProgram(true);
    EXPECT_FALSE(loaded->KeyMapEnabled[LanguageGerman]);
    // Index 1 is the changed shortcut, stored as DE2. Index 2 comes from the unreadable DE3 and
    // shows its default, without disturbing DE4 after it.
    EXPECT_EQ(loaded->KeyMapShortcuts[LanguageGerman],
              (QStringList{"Ctrl+Alt+A", "Ctrl+Shift+O", "Ctrl+Alt+U", "Ctrl+Alt+S"}));
    EXPECT_EQ(loaded->KeyboardLayoutChoice[LanguageGerman], 1);
}

} // namespace
} // namespace wf
