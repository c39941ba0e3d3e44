#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

namespace wf {

// The product-variant record: everything that differs between variants of the suite (language pairs,
// interface languages, optional features, version, program file names, registry keys, a few tables).
// Nothing else hard-codes these facts; code asks the current record through the accessors below or
// through TOBWAppFunctions.
//
// Sets are bit sets with bit n for member n. Languages are language indexes (language_table.h), pairs are
// pair numbers (language_pairs.h). A default-constructed record is the empty record: zeros, empty texts
// and empty sets.

using TLanguageSet = std::bitset<32>; // set of 0..31
using TPairSet = std::bitset<56>;     // set of 0..55
using TFeatureSet = std::bitset<8>;   // set of 0..7 (one byte)
using TFormatSet = std::bitset<256>;  // set of 0..255

inline constexpr int MaxTopicCodes = 141;

// What the installation program needs; the programs of the suite read only PlugIns.
struct TOBWAppConstInstallData {
    qint32 Number = 0;
    std::bitset<8> PlugIns; // host plug-ins the plug-in configuration offers
    quint8 Flags = 0;
    QString StartMenuFolder;
    QString InstallerFile;
    QString UninstallerFile;
    std::array<QString, 4> Names; // further names of the installation
    QString InstalledFiles;       // tag list: each file name in angle brackets
    QString UpdateListAddress;
};

struct TOBWAppConst {
    qint32 ProductId = 0;
    bool TestBuild = false;
    bool IndexedStores = false;
    bool RenumberCodes = false;
    QString TestDataFolder;
    TFeatureSet Features;
    TFeatureSet TestFeatures; // count only when TestBuild is set
    qint32 VersionMajor = 0;
    qint32 VersionMinor = 0;
    qint32 VersionRelease = 0;
    QString EditionCaption;
    QString UpdateAppId;
    QString UpdateVersionId;
    qint32 DataVersion = 0;
    TLanguageSet ProductLanguages;
    std::array<TLanguageSet, 4> LanguageSets;
    QString ProductName;           // for the source language of the default pair
    QString ProductNameOther;      // for any other language
    std::array<QString, 3> Titles; // source language of the default pair, any other language, English
    quint8 DefaultPair = 0;
    bool UseDefaultPair = false;
    bool OpenPairAtStart = false;
    TPairSet Pairs;
    TPairSet ExtraPairs; // admitted only in test builds with test feature 1
    TPairSet PivotPairs;
    TLanguageSet PivotExcludedLanguages;
    quint8 DefaultGuiLanguage = 0;
    TLanguageSet GuiLanguages;
    bool ArticleDisplayFlag = false;
    QString MainProgramFile;
    QString UpdaterFile; // empty: the program never starts an updater
    QString PlugInConfigFile;
    QString DataFolderName;
    QString ProductKey;
    QString MacroSettingsKey;
    QString AboutLine1;
    QString AboutLine2;
    QString AboutNotice;
    TLanguageSet WorkModes;
    TFormatSet TranslatorOpenFormats;
    TFormatSet TranslatorSaveFormats;
    TFormatSet FileTranslatorOpenFormats;
    TFormatSet FileTranslatorSaveFormats;
    TLanguageSet ReferenceSourceLanguages;
    TLanguageSet ReferenceTargetLanguages;
    qint32 TopicCount = 0;
    std::array<qint32, MaxTopicCodes> TopicCodes{}; // beyond TopicCount: -1 in a filled record
    TOBWAppConstInstallData InstallData;
    bool LogEnabled = false; // set at run time by the log switches
    QString LogFileName;
};

// Optional features (HasAppFeature). Bit 1 is not used.
inline constexpr int FeatureArticleCopy = 0;
inline constexpr int FeatureSpeechOutput = 2;
inline constexpr int FeatureSpeechRecognition = 3;
inline constexpr int FeatureInflectionTool = 4;
inline constexpr int FeatureUnitConverter = 5;
inline constexpr int FeatureNoHeadwordList = 6;
inline constexpr int FeatureNoDictionaryModeSwitch = 7;

// Test features (HasTestFeature).
inline constexpr int TestFeatureTestTools = 0;
inline constexpr int TestFeatureExtraPairs = 1;
inline constexpr int TestFeatureAnyWorkMode = 2;
inline constexpr int TestFeatureTestControl = 3;

// The product id of this build.
inline constexpr int ThisProductId = 19;

// Names of the two messages the programs of the suite send each other: user dictionaries were saved
// (parameter: product id in the high half, program mode in the low half), and the plug-in host shuts down.
inline constexpr char UserDictChangeMessageName[] = "OBWUserDictChange";
inline constexpr char PluginShutdownMessageName[] = "OBWOEPluginShutdown";

// This build's constant record.
const TOBWAppConst& ThisBuildAppConst();

// Copies the record variable of the product id into record and returns true. Ids 1-4, 6 and 8-33 have a
// variable (2 and 3 share one); only that of this build's id is filled, the others are empty records.
// For any other id (0, 5, 7, above 33, negative) record is left as it was and the result is false.
bool GetAppConst(int productId, TOBWAppConst& record);

// Installs the record as the current record: copies it, applies the log switches of the command line
// (the first item is the program file, as QCoreApplication::arguments gives it) and draws a new
// translated-page marker. The overload without a command line reads the running application's.
void SetAppConst(const TOBWAppConst& record, const QStringList& commandLine);
void SetAppConst(const TOBWAppConst& record);

// Installs this build's record; every program calls it at start-up before anything reads the record.
// Until then the current record is this build's record without the command line applied.
void InstallAppConst();

// The current record and its product id.
const TOBWAppConst& CurrentAppConst();
int CurrentProductId();

// Bit n of the current record's Features; false for n outside 0..7.
bool HasAppFeature(int n);
// TestBuild and bit n of TestFeatures; false for n outside 0..7.
bool HasTestFeature(int n);
// Whether the language (0..31) is in LanguageSets[setIndex] (0..3); false for other arguments.
bool InAppLanguageSet(int language, int setIndex);

// The program mode (1, 3, 5 or 7; see program_modes.h), stored at start-up. 0 until then.
void SetProgramMode(int mode);
int ProgramMode();

namespace detail {
// Write access to the current record for the log switches; start-up only.
TOBWAppConst& currentAppConstForUpdate();
} // namespace detail

} // namespace wf
