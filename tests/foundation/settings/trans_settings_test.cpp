/*
 * Checks the translation settings object through its life: its values after SetDefaults, the mode
 * and language pair taken from arguments, the setters and their events, and loading, saving and
 * snapshots. Apart from the global one, settings objects come from the fixture's started(), which
 * stops after SetDefaults; a test that needs stored values then calls LoadForProgram, and one that
 * checks persistence calls SaveAll and looks into the fixture's store. Program mode and the
 * product record live outside the settings object, so a test that changes the product holds a
 * guard, and mode checks follow directly on the started() call they concern.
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

using testing::SettingsTest;

// Every stored option with the default it has after SetDefaults in this build (program mode 1).
const std::vector<std::pair<QString, QVariant>>& expectedDefaults() {
    // Names must match the option table letter for letter, odd spellings included, since the
    // covering check compares them as exact strings. Booleans and numbers are both compared as
    // integers, so true stands for 1. Colours are unsigned literals, and the one text value is a
    // string.
    static const std::vector<std::pair<QString, QVariant>> defaults = {
        {"AskIfOverwrite", true},
        {"RemoveTranslated", true},
        {"SaveTemporaryFiles", true},
        {"EndOfTranslationMessage", true},
        {"CopySource", 0},
        {"UseArchive", true},
        {"AddTranslationToArchive", false},
        {"ArchivePercent", 100},
        {"QuickTranslation", false},
        {"TextFormatIn", 0},
        {"HotKey1", 84},
        {"HotKey2", 69},
        {"HotKeyModifier1", 2},
        {"HotKeyModifier2", 2},
        {"HotKeyEnabled", false},
        {"HotKeySeparate", false},
        {"HotKeyActivateWindow", true},
        {"HotKeyAlwaysShowWindow", false},
        {"HotKeyDictionary", true},
        {"HotKeyTranslator", false},
        {"HotKeyTranslationClear", false},
        {"HotKeyTranslateInstantly", false},
        {"HotKeyMinimizeActive", false},
        {"DictColorEntry", 0u},
        {"DictColorPOS", 0xFF0000u},
        {"DictColorGender", 0x800080u},
        {"DictColorOther", 0x808000u},
        {"DictColorTranslation", 0u},
        {"DictColorBackground", 0xFFFFFFu},
        {"WorkMode", 0},
        {"TranslationPairTrans", 14},
        {"TranslationPairDict", 14},
        {"LastTranslationPairExt", 0},
        {"GUILang", 1},
        {"StateBars", false},
        {"ToolbarTools", true},
        {"MainStateBar", true},
        {"ToolbarFormat", true},
        {"ToolbarSpeech", true},
        {"AutosavePreferences", true},
        {"TranslateAfterImport", false},
        {"SencondMeaning", true},
        {"TranslateCapitalized", true},
        {"TranslateUppercase", true},
        {"CursorInBottom", true},
        {"SavePreviousTranslation", false},
        {"FrNoAccents", false},
        {"FrNoAccentsUpper", true},
        {"FrDifferentiateA", false},
        {"ItNoAccents", false},
        {"EnChangeOrderObjectQualifierEnPl", true},
        {"SeparateFormat", false},
        {"BlockKeyboardLayout", true},
        {"CheckTextDirection", true},
        {"PlTyWyZWielkiejXxPl", false},
        {"PlPomijajZaimkiOsoboweXxPl", true},
        {"PlImperativProszeXxPl", false},
        {"EnPronounYouEnPl", 0},
        {"EnPronounYouEnDe", 0},
        {"EnPronounYouEnFr", 0},
        {"EnPronounYouEnIt", 0},
        {"EnPronounYouEnEs", 0},
        {"EnPronounYouEnPt", 0},
        {"MaleSubject", true},
        {"EnArchaicText", false},
        {"EnInsertArticles", true},
        {"PlChangeOrderPlEn", true},
        {"PlChangeOrderPlDe", true},
        {"PlChangeOrderPlFr", true},
        {"PlChangeOrderPlIt", true},
        {"PlChangeOrderPlEs", true},
        {"PlPanPaniPolite", false},
        {"EnOutputText", 0},
        {"DePronounSie", 4},
        {"DeMaleSubject", true},
        {"DeWritingSS", true},
        {"DeWritingTwoLetter", false},
        {"DeArchaicText", false},
        {"DeShortFormE", false},
        {"DeCompounds3Off", false},
        {"DeCompoundsOff", false},
        {"DeCompoundsAll", false},
        {"DeChangeOrder", true},
        {"DePerfectForWerden", true},
        {"DeDuIhrCapitalizeXxDe", false},
        {"FrPronounVousFrPl", 0},
        {"FrPronounVousFrDe", 1},
        {"FrMaleSubject", true},
        {"FrPronounTuMale", true},
        {"FrChangeOrderAdjectiveAttribute", true},
        {"FrTranslateOnAsMyFrPl", false},
        {"FrTranslateOnAsWirFrDe", false},
        {"ItPronounLei", 0},
        {"ItPronounLoro", 0},
        {"ItMaleSubject", true},
        {"ItPronounTuMale", true},
        {"ItApostropheAsAccent", true},
        {"ItOmitPersonalPronounsXxIt", true},
        {"EsPronounUsted", 0},
        {"EsPronounUstedes", 0},
        {"EsMaleSubject", true},
        {"EsPronounTuMale", true},
        {"EsOutputText", 0},
        {"EsOmitPersonalPronounsXxEs", true},
        {"PtOmitPersonalPronounsXxPt", true},
        {"RuPlPronounVy", 0},
        {"RuXxConvertUnknown", 0},
        {"RuXxConvertNotTranslated", 0},
        {"XxRuConvertUnknown", 0},
        {"XxRuConvertNotTranslated", 0},
        {"RuMaleSubject", true},
        {"RuSovetskijRadziecki", true},
        {"RuPronounMyRuPl", 0},
        {"RuPronounOniRuPl", 0},
        {"RuFutureTense", 0},
        {"RusImperativeMood", 0},
        {"PlImperativeMoodPlRu", 0},
        {"PlChangeOrderAdjectiveAttributePlRu", true},
        {"AutodetectTopic", false},
        {"DisplayPronunciation", 0},
        {"FastSearch", true},
        {"ShowPhrases", true},
        {"RuDisplayUnderEntry", 1},
        {"RusSpellingWarning", false},
        {"Left", -1},
        {"Top", -1},
        {"Width", -1},
        {"Height", -1},
        {"DictLeft", 0},
        {"DictTop", 0},
        {"DictWidth", 0},
        {"DictHeight", 0},
        {"DictWordlistWidth", 0},
        {"DictWordlist", false},
        {"DictShowNearestEntry", false},
        {"DictHistoryMax", 20},
        {"TableWindowLeft", 0},
        {"TableWindowTop", 0},
        {"TableWindowWidth", 0},
        {"TableWindowHeight", 0},
        {"UserDictLeft", 0},
        {"UserDictTop", 0},
        {"UserDictWidth", 0},
        {"UserDictHeight", 0},
        {"UserDictWordlistWidth", 0},
        {"UseAutocorrection", true},
        {"ShowCurrentWordInDictionary", true},
        {"HighlightUnknown", true},
        {"HighlightNotTranslated", true},
        {"HighlightPolysemantic", true},
        {"RememberWindowPosition", true},
        {"AskIfSaveChanges", true},
        {"DefaultExt", QStringLiteral("_trans")},
        {"TXTEncoding", 0},
        {"EnPlPerfectForPast", true},
        {"EnPlPerfectForFuture", true},
        {"EnPlPerfectForModal", true},
        {"EnPlPerfectForInfinitive", true},
        {"Autosave", false},
        {"AutosaveOnlyTranslation", true},
        {"AutosaveTimeMin", 10},
        {"ShowDictionaryHints", true},
        {"DictClickToDefine", true},
        {"DontLoadDictsToMemory", false},
        {"TransAllDictionaries", false},
        {"SpeechRecoAutoTranslate", true},
        {"ExtDictAllDictionaries", false},
        {"DictToolbarLetters", false},
        {"DictStayOnTop", false},
        {"PrintEntry", true},
        {"PrintNotes", true},
        {"NotesUnderEntry", true},
        {"EditFindWholeWord", false},
        {"EditFindMatchCase", false},
        {"MinimizeToTray", false},
        {"RunOnStartup", false},
        {"IgnoreUppercase", true},
        {"IgnoreWithNumbers", true},
        {"IgnoreRepeated", false},
        {"SuggestionsFromMainDict", true},
        {"SuggestionsFromInflections", true},
        {"SuggestionsFromUserDict", true},
    };
    return defaults;
}

// Works in both directions. The first loop takes each expected name to the table and compares the
// value; the second takes each table entry back to the list. A new option therefore fails here
// until its default is added above.
TEST_F(SettingsTest, EveryOptionOfTheTableHasItsDefault) {
    auto settings = started();
    std::set<QString> covered;
    for (const auto& [name, expected] : expectedDefaults()) {
        const TOptionInfo* info = FindOption(name);
        // Stops the test at once, because info is dereferenced below.
        ASSERT_NE(info, nullptr) << name.toStdString();
        covered.insert(name);
        const QVariant actual = OptionValue(*settings, *info);
        // The comparison follows the declared type, as a single integer conversion would hide
        // errors: a text such as _trans converts to 0 and would equal any other text that is not a
        // number.
        if (info->Type == OptionType::Colour)
            EXPECT_EQ(actual.toUInt(), expected.toUInt()) << name.toStdString();
        else if (info->Type == OptionType::String)
            EXPECT_EQ(actual.toString(), expected.toString()) << name.toStdString();
        else
            EXPECT_EQ(actual.toInt(), expected.toInt()) << name.toStdString();
    }
    for (const TOptionInfo& info : OptionTable())
        EXPECT_TRUE(covered.count(info.name())) << "no expected default for " << info.name().toStdString();
}

// Covers state after SetDefaults that the walk over the option table does not compare, such as
// ids, fonts, offered modes and topics.
TEST_F(SettingsTest, DefaultsBeyondTheTable) {
    auto settings = started();
    EXPECT_TRUE(settings->DefaultsApplied);
    EXPECT_EQ(ProgramMode(), 1);
    EXPECT_TRUE(settings->EnExtraAnalysis);
    EXPECT_TRUE(settings->InteractiveRun);
    EXPECT_FALSE(settings->PrivateSubsetPerRun);
    EXPECT_FALSE(settings->ClipboardViewerOn);
    EXPECT_EQ(settings->HotKeyId1, 1);
    EXPECT_EQ(settings->HotKeyId2, 2);
    EXPECT_EQ(settings->HotKeyTestId, 111);
    EXPECT_EQ(settings->ArticleDisplayFlag, 1);
    EXPECT_EQ(settings->NextDocumentNumber, 1);
    EXPECT_TRUE(settings->RecentFiles.isEmpty());
    EXPECT_TRUE(settings->DataFolder.endsWith(QStringLiteral("OrbelianworksMarlowen/")));
    for (int choice : settings->KeyboardLayoutChoice)
        EXPECT_EQ(choice, 1);

    // Fonts by the font rule without the Cyrillic switch: the first family of each list.
    EXPECT_EQ(settings->CyrillicFontName, QStringLiteral("Verdana"));
    EXPECT_EQ(settings->FontInterface, (TFontSpec{"Tahoma", 8}));
    EXPECT_EQ(settings->FontDictionary, (TFontSpec{"Verdana", 12}));
    // Expected to equal the interface font, Tahoma 8, so a change to one of the two defaults has
    // to be made for both.
    EXPECT_EQ(settings->FontWordlist, settings->FontInterface);
    EXPECT_EQ(settings->FontEdition, (TFontSpec{"Verdana", 10}));
    // After family and size come charset, style and colour. The marker fonts for unknown and
    // polysemantic words differ in colour alone, red against teal, and the one for untranslated
    // words equals the unknown one.
    EXPECT_EQ(settings->FontUnknown, (TFontSpec{"Verdana", 10, DefaultCharset, 0, clRed}));
    EXPECT_EQ(settings->FontNotTranslated, settings->FontUnknown);
    EXPECT_EQ(settings->FontPolysemantic, (TFontSpec{"Verdana", 10, DefaultCharset, 0, clTeal}));

    // Working modes offered by the product, in ascending order.
    std::vector<int> modes;
    for (const TTrybRecord& entry : settings->WorkModes)
        modes.push_back(entry.Mode);
    // 11 and 12 are absent and nothing above 15 is offered. The SetWorkMode test further down uses
    // 11 and 17 as refused values, which holds only while they stay out of this list.
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}));

    // Topics topped up from the product's codes (35 twice).
    ASSERT_EQ(settings->Topics.Count(), 18);
    // With a count of 18 the items run from 0 to 17, so the count is asserted first to keep these
    // reads in range. Code 35 sits at both 10 and 14, so a code does not identify a single item.
    EXPECT_EQ(settings->Topics.GetItem(10)->Code, 35);
    EXPECT_EQ(settings->Topics.GetItem(14)->Code, 35);
    EXPECT_EQ(settings->Topics.GetItem(17)->Code, 86);
}

// Of the default modes tried, 1 and 5 leave the option off while 3 and 7 turn it on. Each
// started() result is a temporary that lives until its check has read the field.
TEST_F(SettingsTest, DontLoadDictsToMemoryFollowsTheDefaultModeArgument) {
    EXPECT_FALSE(started({}, 1)->DontLoadDictsToMemory);
    EXPECT_FALSE(started({}, 5)->DontLoadDictsToMemory);
    EXPECT_TRUE(started({}, 7)->DontLoadDictsToMemory);
    // A switch does not change it: the argument counts.
    EXPECT_TRUE(started({"/transende"}, 3)->DontLoadDictsToMemory);
}

// The last four letters of a switch choose the pair: deen gives 13 and ende gives 14. The part
// before them sets the program mode, so /TRFILEdeen ends in mode 7 with pair 13, and its capitals
// are accepted.
TEST_F(SettingsTest, ProgramModeAndPairFromTheCommandLine) {
    struct Case {
        QStringList arguments;
        int mode;
        int pair;
    };
    // A row's pair is expected for translation and dictionary alike. An empty argument list and an
    // argument that is no switch, such as a file name, both end with mode 1 and pair 14.
    const Case cases[] = {
        {{}, 1, 14},
        {{"/transdeen"}, 1, 13},
        {{"/TRFILEdeen"}, 7, 13},
        {{"/trintpluginende"}, 3, 14},
        {{"/transplen"}, 1, 14},   // a pair the product lacks: no start pair, the stored or default pair
        {{"/extdictdeen"}, 1, 14}, // feature 7: the dictionary switch is refused
        {{"document.rtf"}, 1, 14},
    };
    // ProgramMode() is global, so each row runs SetDefaults anew and reads the mode before the
    // next row replaces it.
    for (const Case& c : cases) {
        auto settings = started(c.arguments);
        EXPECT_EQ(ProgramMode(), c.mode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(settings->TranslationPairTrans, c.pair) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(settings->TranslationPairDict, c.pair) << c.arguments.join(' ').toStdString();
    }
}

// With the feature bit cleared the /extdict switch works: mode 5 and pair 13 for deen, where the
// product as built keeps mode 1 and pair 14. In these cases StartedHidden is true when the run
// ends in mode 5 and /m stands where it is looked for: second after a switch, first when there is
// none.
TEST_F(SettingsTest, DictionarySwitchWithoutFeature7AndStartedHidden) {
    TOBWAppConst product = ThisBuildAppConst();
    // The bit forbids the switch, so it has to be cleared, not set, to allow it.
    product.Features.reset(FeatureNoDictionaryModeSwitch);
    // The changed copy must be in force before started() runs, because SetDefaults consults the
    // product when it reads the switch.
    testing::ProductRecordGuard guard(product);

    auto settings = started({"/extdictdeen", "/m"});
    EXPECT_EQ(ProgramMode(), 5);
    EXPECT_EQ(settings->TranslationPairDict, 13);
    EXPECT_TRUE(settings->StartedHidden);
    EXPECT_TRUE(started({"/m", "/extdictdeen"})->StartedHidden == false); // "/m" first: no switch, mode 1
    EXPECT_TRUE(started({"/extdictende", "/m"}, 5)->StartedHidden);
    // The flag is matched by case: /M does nothing, although a mode switch such as /TRFILEdeen may
    // be written in capitals.
    EXPECT_FALSE(started({"/extdictende", "/M"})->StartedHidden);
    // /m is second here as well, but the /trans switch does not lead to mode 5, so the start is
    // not hidden.
    EXPECT_FALSE(started({"/transende", "/m"})->StartedHidden);
    // The default mode 5 without a switch: "/m" as the first argument counts.
    EXPECT_TRUE(started({"/m"}, 5)->StartedHidden);
}

// This build starts with pair 14 when there are no arguments. The two fields together make it 13
// and turn the list order from 14, 13 into 13, 14.
TEST_F(SettingsTest, UseDefaultPairGivesTheFallbackPair) {
    TOBWAppConst product = ThisBuildAppConst();
    product.UseDefaultPair = true;
    product.DefaultPair = 13;
    testing::ProductRecordGuard guard(product);
    auto settings = started();
    EXPECT_EQ(settings->TranslationPairTrans, 13);
    // The default pair comes first in the pair list.
    EXPECT_EQ(settings->Pairs.PairNumbers(), (std::vector<int>{13, 14}));
}

// The event count, traced: 17 and 11 are refused and add nothing, 5 is accepted twice for two
// events, and 17 under the test feature gives the third. A refusal is silent: the old mode stays
// and no handler runs.
TEST_F(SettingsTest, WorkModeSetterAcceptsOnlyOfferedModesAndFiresEveryTime) {
    auto settings = started();
    int events = 0;
    // The handler receives the object that changed. It captures locals by reference, so it may run
    // only while this test body is active.
    settings->OnWorkModeChange = [&](TTransSettings* sender) {
        EXPECT_EQ(sender, settings.get());
        ++events;
    };
    settings->SetWorkMode(17);
    EXPECT_EQ(settings->WorkMode, 0);
    EXPECT_EQ(events, 0);
    settings->SetWorkMode(11); // not offered by this product
    EXPECT_EQ(events, 0);
    settings->SetWorkMode(5);
    settings->SetWorkMode(5);
    EXPECT_EQ(settings->WorkMode, 5);
    EXPECT_EQ(events, 2);

    // No new settings object is made after this point, so the acceptance of 17 shows that
    // SetWorkMode asks the product record when it is called and does not rely on a copy taken at
    // the start.
    TOBWAppConst product = testing::testBuildRecord();
    product.TestFeatures.set(TestFeatureAnyWorkMode);
    testing::ProductRecordGuard guard(product);
    settings->SetWorkMode(17);
    EXPECT_EQ(settings->WorkMode, 17);
    EXPECT_EQ(events, 3);
}

// Six setter calls give five events: SetDictionaryPair adds none, and the two autosave setters
// share OnAutosaveChange. Tools and stay-on-top are set to the values they already have, which
// shows that these setters do not filter out unchanged values.
TEST_F(SettingsTest, PlainSettersFireOneEventPerCall) {
    auto settings = started();
    std::vector<QString> events;
    // Builds one handler per event name. The inner lambda copies the name pointer, because the
    // parameter is gone once record returns, but refers to events, which lives as long as the test
    // body.
    auto record = [&](const char* name) {
        return [&events, name](TTransSettings*) { events.push_back(name); };
    };
    settings->OnToolbarToolsChange = record("tools");
    settings->OnDictToolbarLettersChange = record("letters");
    settings->OnDictStayOnTopChange = record("top");
    settings->OnAutosaveChange = record("autosave");
    settings->SetToolbarTools(true); // unchanged value
    settings->SetDictToolbarLetters(true);
    settings->SetDictStayOnTop(false);
    settings->SetAutosave(true);
    settings->SetAutosaveInterval(10);
    settings->SetDictionaryPair(13); // no event
    EXPECT_EQ(events, (std::vector<QString>{"tools", "letters", "top", "autosave", "autosave"}));
    EXPECT_TRUE(settings->Autosave);
    EXPECT_EQ(settings->TranslationPairDict, 13);
}

// Adds and removals alike fire once per call: four adds, then B.RTF and e.rtf, then two removals,
// one of them for a name not in the list, make 8 events.
TEST_F(SettingsTest, RecentFilesKeepFourNewestFirst) {
    auto settings = started();
    int events = 0;
    settings->OnRecentFilesChange = [&](TTransSettings*) { ++events; };
    for (const char* name : {"a.rtf", "b.rtf", "c.rtf", "d.rtf"})
        settings->AddRecentFile(name);
    EXPECT_EQ(settings->RecentFiles, (QStringList{"d.rtf", "c.rtf", "b.rtf", "a.rtf"}));
    // The entry takes the spelling of the latest call, so b.rtf becomes B.RTF and does not just
    // move up.
    settings->AddRecentFile("B.RTF"); // third, compared without case: moves to the top
    EXPECT_EQ(settings->RecentFiles, (QStringList{"B.RTF", "d.rtf", "c.rtf", "a.rtf"}));
    settings->AddRecentFile("e.rtf"); // a fifth distinct name drops the oldest
    EXPECT_EQ(settings->RecentFiles, (QStringList{"e.rtf", "B.RTF", "d.rtf", "c.rtf"}));
    settings->RemoveRecentFile("missing.rtf");
    EXPECT_EQ(settings->RecentFiles.size(), 4);
    // Removal ignores case as well: D.rtf takes out d.rtf, and the rest keep their order.
    settings->RemoveRecentFile("D.rtf");
    EXPECT_EQ(settings->RecentFiles, (QStringList{"e.rtf", "B.RTF", "c.rtf"}));
    EXPECT_EQ(events, 8);
}

TEST_F(SettingsTest, OutputVariantCodesAndUnknownWordFont) {
    auto settings = started();
    // Indexed by EnOutputText from 0 to 3. The codes do not simply ascend: option 0 stands for 143
    // and option 1 for 142.
    const int expected[] = {143, 142, 144, 145};
    for (int option = 0; option < 4; ++option) {
        settings->EnOutputText = option;
        // Comparing the whole set means that exactly one code is present, not just that the
        // expected one is among others.
        EXPECT_EQ(settings->GetOutputVariantCodes(LanguageEnglish), ByteSet().set(expected[option]));
        EXPECT_TRUE(settings->GetOutputVariantCodes(LanguageGerman).none());
    }
    // 4 has no code of its own and gives an empty set.
    settings->EnOutputText = 4;
    EXPECT_TRUE(settings->GetOutputVariantCodes(LanguageEnglish).none());

    // Family, size and style all differ from the marker font, Verdana 10 without style, yet red is
    // enough for a match. Once the marker has a style, the font needs it too: italic fails against
    // bold, bold passes.
    TFontSpec font{"Arial", 11, DefaultCharset, fsItalic, clRed};
    EXPECT_TRUE(settings->IsUnknownWordFont(font)); // no style on the marker font: colour alone
    settings->FontUnknown.Style = fsBold;
    EXPECT_FALSE(settings->IsUnknownWordFont(font));
    font.Style = fsBold;
    EXPECT_TRUE(settings->IsUnknownWordFont(font));
    font.Colour = clBlue;
    EXPECT_FALSE(settings->IsUnknownWordFont(font));
    // The colour goes back to red after the option is turned off, so style and colour match again
    // and the option alone causes the refusal.
    settings->HighlightUnknown = false;
    font.Colour = clRed;
    EXPECT_FALSE(settings->IsUnknownWordFont(font));
}

// Registration alternates between load and language listeners, so the expected order shows that
// LoadForProgram runs the load listeners first and the language listeners after them, each group
// in the order it was added.
TEST_F(SettingsTest, ListenersRunInRegistrationOrderAroundLoadAndSave) {
    auto settings = started();
    std::vector<QString> calls;
    settings->AddLoadListener([&] { calls.push_back("load1"); });
    settings->AddLanguageListener([&] { calls.push_back("language1"); });
    settings->AddLoadListener([&] { calls.push_back("load2"); });
    settings->AddLanguageListener([&] { calls.push_back("language2"); });
    // SaveAll runs these listeners before it writes, so one can still put its own state into the
    // options. The stored value 3 at the end depends on that order.
    settings->AddSaveListener([&] {
        calls.push_back("save1");
        settings->CopySource = 3; // a listener's last change is what gets stored
    });
    settings->AddSaveListener([&] { calls.push_back("save2"); });
    settings->LoadForProgram(true);
    EXPECT_EQ(calls, (std::vector<QString>{"load1", "load2", "language1", "language2"}));
    calls.clear();
    settings->SaveAll();
    EXPECT_EQ(calls, (std::vector<QString>{"save1", "save2"}));
    EXPECT_EQ(stored(testing::TransKey, "CopySource"), RegistryValue::fromInteger(3));
}

// The first choice of the German "you" leaves it to the text until the user has chosen it; the mark that
// the user did is stored beside the option and survives a restart.
TEST_F(SettingsTest, AGermanYouTheUserChoseIsKeptAcrossARestart) {
    // The value 0 alone is ambiguous: it gives YouByContextEnDe true while the mark is off and
    // false once it is on.
    auto settings = started();
    settings->LoadForProgram(true);
    EXPECT_TRUE(settings->TakeSnapshot()->YouByContextEnDe);
    // 0 is already the default, so only the mark changes between the two snapshots.
    settings->EnPronounYouEnDe = 0;
    settings->EnPronounYouEnDeSet = true;
    EXPECT_FALSE(settings->TakeSnapshot()->YouByContextEnDe);
    settings->SaveAll();
    EXPECT_EQ(stored(testing::TransKey, "EnPronounYouEnDeSet"), RegistryValue::fromInteger(1));

    // A second object on the same store plays the restart. It begins from defaults, so the mark it
    // ends up with comes from what SaveAll stored.
    auto again = started();
    again->LoadForProgram(true);
    EXPECT_TRUE(again->EnPronounYouEnDeSet);
    EXPECT_EQ(again->EnPronounYouEnDe, 0);
    EXPECT_FALSE(again->TakeSnapshot()->YouByContextEnDe);
}

TEST_F(SettingsTest, DictionariesAreOpenedOnlyWhenAskedFor) {
    auto settings = started();
    std::vector<int> opened;
    // Set before LoadForProgram, since that call is what reports pairs to the hook.
    settings->OpenPairDictionariesHook = [&](int pair) { opened.push_back(pair); };
    settings->LoadForProgram(true);
    EXPECT_TRUE(opened.empty()); // neither OpenPairAtStart nor the all-dictionaries option

    // Must be in the store before the second object loads, because LoadForProgram takes the option
    // from there in place of the default false.
    putInt(testing::TransKey, "TransAllDictionaries", 1);
    auto all = started();
    all->OpenPairDictionariesHook = [&](int pair) { opened.push_back(pair); };
    all->LoadForProgram(true);
    // The first object recorded nothing, so these entries all come from the second. Pair 14 is
    // reported twice, so a hook has to cope with a repeated pair.
    EXPECT_EQ(opened, (std::vector<int>{14, 14, 13}));
}

TEST_F(SettingsTest, SnapshotIsAConsistentCopy) {
    auto settings = started();
    settings->LoadForProgram(true);
    // Code 19 belongs to a group, and choosing it sets the others of that group too, 40 among
    // them. 8 lies outside the group, so it can tell the later choice from this one.
    settings->Topics.SetChosenCodes(ByteSet().set(19));
    settings->WorkMode = 3;
    // The three changes after this line must stay out of the snapshot: a mode set through the
    // setter, an option written directly, and the topic choice, which sits in a nested object.
    const auto snapshot = settings->TakeSnapshot();
    settings->SetWorkMode(5);
    settings->DeCompoundsOff = true;
    settings->Topics.SetChosenCodes(ByteSet().set(8));
    EXPECT_EQ(snapshot->WorkMode, 3);
    EXPECT_FALSE(snapshot->DeCompoundsOff);
    EXPECT_TRUE(snapshot->ChosenTopicCodes.test(19));
    EXPECT_TRUE(snapshot->ChosenTopicCodes.test(40)); // computers stands for {9, 19, 40, 79}
    EXPECT_FALSE(snapshot->ChosenTopicCodes.test(8));
    EXPECT_EQ(snapshot->PairNumbers, (std::vector<int>{14, 13}));
}

// Needs a null global at the start and leaves one behind. The second create must keep the first
// object, as replacing it would leave holders of the first pointer with a stale one.
TEST_F(SettingsTest, GlobalObjectIsCreatedAndFreedOnce) {
    ASSERT_EQ(TransSettings, nullptr);
    CreateTransSettings();
    TTransSettings* first = TransSettings;
    CreateTransSettings();
    EXPECT_EQ(TransSettings, first);
    FreeTransSettings();
    EXPECT_EQ(TransSettings, nullptr);
}

} // namespace
} // namespace wf
