/*
 * Keeps the facts that describe the product variant and hands them to the rest of the program. The
 * record is built once as a constant; the table by product id and the changeable current record
 * are both copies of it. SetAppConst replaces the current record, and the feature, language and
 * pair questions are answered from that copy. The current record has no lock, so it has to be
 * installed before other threads read it; only the product id and program mode are atomic.
 */
#include "foundation/product/product_record.h"

#include "foundation/product/app_functions.h"
#include "foundation/language/language_table.h"
#include "foundation/product/program_modes.h"

#include <QCoreApplication>

#include <atomic>
#include <initializer_list>

namespace wf {

namespace {

// Each member must be below N, because bitset::set throws std::out_of_range otherwise.
template <std::size_t N>
std::bitset<N> bitsOf(std::initializer_list<int> members) {
    std::bitset<N> set;
    for (int member : members)
        set.set(static_cast<std::size_t>(member));
    return set;
}

// Both ends are included, so 0 to 10 sets eleven bits; a first above last gives an empty set.
template <std::size_t N>
std::bitset<N> bitRange(int first, int last) {
    std::bitset<N> set;
    for (int member = first; member <= last; ++member)
        set.set(static_cast<std::size_t>(member));
    return set;
}

// Starts from an empty record, so a field not assigned here, such as TestDataFolder, keeps its
// default.
TOBWAppConst buildThisRecord() {
    TOBWAppConst r;
    r.ProductId = ThisProductId;
    r.TestBuild = false;
    r.IndexedStores = true;
    r.RenumberCodes = false;
    r.Features = bitsOf<8>(
        {FeatureSpeechOutput, FeatureInflectionTool, FeatureNoHeadwordList, FeatureNoDictionaryModeSwitch});
    // These bits have no effect while TestBuild is false, because HasTestFeature requires both.
    r.TestFeatures = bitsOf<8>({TestFeatureTestTools, TestFeatureExtraPairs});
    r.VersionMajor = 1;
    r.VersionMinor = 0;
    r.VersionRelease = 0;
    r.EditionCaption = QStringLiteral("English<>German");
    r.UpdateAppId = QStringLiteral("endestd");
    r.UpdateVersionId = QStringLiteral("1.0");
    r.DataVersion = 1;
    r.ProductLanguages = bitsOf<32>({LanguageEnglish, LanguageGerman});
    // Only set 0 has members, so InAppLanguageSet answers false for sets 1 to 3 under this record.
    r.LanguageSets = {bitsOf<32>({LanguageEnglish, LanguageGerman}), TLanguageSet(), TLanguageSet(),
                      TLanguageSet()};
    r.ProductName = QStringLiteral("Wrenfield");
    r.ProductNameOther = QStringLiteral("Wrenfield");
    // The order matters. The default pair 14 goes from English to German, so the first title is
    // for English as its source language, the second for any other language and the third is the
    // English one.
    r.Titles = {QStringLiteral("Wrenfield English-German Translator"),
                QStringLiteral("Wrenfield Übersetzer Englisch-Deutsch"),
                QStringLiteral("Wrenfield English-German Translator")};
    r.DefaultPair = 14;
    r.UseDefaultPair = false;
    r.OpenPairAtStart = false;
    r.Pairs = bitsOf<56>({13, 14});
    // Pairs listed here stay disabled under this record, since they count only in a test build.
    r.ExtraPairs = bitsOf<56>({1, 5, 6, 7, 8, 9, 10, 21, 22, 29, 33, 34, 49, 50, 51});
    r.PivotPairs = bitsOf<56>({13, 14});
    r.PivotExcludedLanguages = TLanguageSet();
    r.DefaultGuiLanguage = LanguageEnglish;
    r.GuiLanguages = bitsOf<32>({LanguageEnglish, LanguageGerman});
    r.ArticleDisplayFlag = true;
    r.MainProgramFile = QStringLiteral("Wrenfield");
    r.UpdaterFile = QString();
    r.PlugInConfigFile = QStringLiteral("WrenfieldPlugIn");
    r.DataFolderName = QStringLiteral("OrbelianworksMarlowen");
    r.ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");
    r.MacroSettingsKey =
        QStringLiteral("Software\\VB and VBA Program Settings\\OrbelianworksWrenfield\\Settings");
    r.AboutLine1 = QStringLiteral("Copyright \u00A9 Orbelianworks. All rights reserved.");
    r.AboutLine2 = QString();
    r.AboutNotice = QStringLiteral(
        "This program is protected by copyright law. Copying or distributing it, in whole or in part, "
        "without the permission of Orbelianworks is prohibited.");
    // Gives the modes 0 to 10 and 13 to 15; 11 and 12 are left out.
    r.WorkModes = bitRange<32>(0, 10) | bitsOf<32>({13, 14, 15});
    r.TranslatorOpenFormats = bitsOf<256>({1, 3, 4, 10});
    r.TranslatorSaveFormats = bitsOf<256>({3, 4, 6, 10});
    r.FileTranslatorOpenFormats = bitsOf<256>({1, 3, 4, 7, 8, 10});
    r.FileTranslatorSaveFormats = bitsOf<256>({3, 4, 6, 7, 8, 10});
    r.ReferenceSourceLanguages = TLanguageSet();
    r.ReferenceTargetLanguages = TLanguageSet();

    // Code 35 comes twice: the settings object adds one topic per entry.
    const qint32 topics[] = {0, 34, 8, 30, 29, 25, 37, 19, 6, 82, 35, 131, 27, 31, 35, 132, 39, 86};
    // Taken from the array itself, here 18, so the count follows when a code is added. The list
    // may not grow beyond MaxTopicCodes, the size of the target array.
    r.TopicCount = static_cast<qint32>(std::size(topics));
    // The unused places need -1 because 0 is a real topic code, the first in the list. The fill
    // must come before the copy, or it would wipe the codes.
    r.TopicCodes.fill(-1);
    for (std::size_t i = 0; i < std::size(topics); ++i)
        r.TopicCodes[i] = topics[i];

    // A reference into r, so the assignments below go straight into the record that is returned.
    TOBWAppConstInstallData& install = r.InstallData;
    install.Number = 99;
    install.PlugIns = bitsOf<8>({0, 1});
    install.Flags = 3;
    install.StartMenuFolder = QStringLiteral("Orbelianworks\\Marlowen");
    install.InstallerFile = QStringLiteral("WrenfieldInstall");
    install.UninstallerFile = QStringLiteral("WrenfieldUnInstall");
    install.Names = {QStringLiteral("OrbelianworksWrenfield"), QStringLiteral("WRENFIELDIK"),
                     QStringLiteral("WRENFIELDRES"), QStringLiteral("Wrenfield")};
    install.InstalledFiles = QStringLiteral(
        "<Wrenfield><WrenfieldExt><WrenfieldFile><WrenfieldPlugIn><WrenfieldUnInstall><WrenfieldUpdate>");
    install.UpdateListAddress =
        QStringLiteral("https://www.orbelianworks.example/wrenfield/updates/updates.xml");

    r.LogEnabled = false;
    r.LogFileName = QString();
    return r;
}

// The slot of a product id in the record table, or -1 for an id without a record variable.
int recordSlot(int productId) {
    if (productId == 1) return 0;
    if (productId == 2 || productId == 3) return 1;
    if (productId == 4) return 2;
    if (productId == 6) return 3;
    if (productId >= 8 && productId <= 33) return productId - 4; // 8 -> 4 ... 33 -> 29
    return -1;
}

// Four slots for ids 1 to 6 and twenty-six for ids 8 to 33. It has to grow together with
// recordSlot, whose highest result is 29.
constexpr int RecordTableSize = 30;

// The record table: read-only once built; only the variable of this build's id is filled.
const std::array<TOBWAppConst, RecordTableSize>& recordTable() {
    static const std::array<TOBWAppConst, RecordTableSize> table = [] {
        std::array<TOBWAppConst, RecordTableSize> t{};
        // Id 19 lands in slot 15. ThisProductId must be an id that recordSlot knows, as -1 would
        // become a huge index here.
        t[static_cast<std::size_t>(recordSlot(ThisProductId))] = ThisBuildAppConst();
        return t;
    }();
    return table;
}

TOBWAppConst& currentRecord() {
    // A copy and not a reference, so that run-time changes such as the log switches leave the
    // build's constant record as it was.
    static TOBWAppConst record = ThisBuildAppConst();
    return record;
}

// Held apart from the record so that it can be read without a lock; SetAppConst has to keep the
// two in step.
std::atomic<int> currentProductId{ThisProductId};
std::atomic<int> programMode{0};

} // namespace

const TOBWAppConst& ThisBuildAppConst() {
    static const TOBWAppConst record = buildThisRecord();
    return record;
}

// True means only that the id has a slot. Asking for 20 returns true with an empty record, while 5
// returns false and leaves record alone, so callers also have to look at the fields they need.
bool GetAppConst(int productId, TOBWAppConst& record) {
    const int slot = recordSlot(productId);
    if (slot < 0) return false;
    record = recordTable()[static_cast<std::size_t>(slot)];
    return true;
}

void SetAppConst(const TOBWAppConst& record, const QStringList& commandLine) {
    // The copy must come before the log switches: they write into the current record, and a later
    // copy would overwrite them.
    currentRecord() = record;
    currentProductId.store(record.ProductId);
    ApplyLogSwitches(commandLine);
    AppFunctions().InitTranslatedMarker();
}

void SetAppConst(const TOBWAppConst& record) {
    // QCoreApplication::arguments needs an application object. Before one exists an empty list is
    // passed, so no switch is applied.
    SetAppConst(record, QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

void InstallAppConst() {
    TOBWAppConst record;
    // The result needs no check, because this build's id always has a filled slot.
    GetAppConst(ThisProductId, record);
    SetAppConst(record);
}

// Returns the live record, so a reference kept by the caller shows the new values after a later
// SetAppConst.
const TOBWAppConst& CurrentAppConst() {
    return currentRecord();
}

int CurrentProductId() {
    return currentProductId.load();
}

bool HasAppFeature(int n) {
    // Keeps test() within its eight bits, as it throws for a higher position.
    if (n < 0 || n > 7) return false;
    return currentRecord().Features.test(static_cast<std::size_t>(n));
}

bool HasTestFeature(int n) {
    if (n < 0 || n > 7) return false;
    const TOBWAppConst& record = currentRecord();
    return record.TestBuild && record.TestFeatures.test(static_cast<std::size_t>(n));
}

bool InAppLanguageSet(int language, int setIndex) {
    if (language < 0 || language > 31 || setIndex < 0 || setIndex > 3) return false;
    return currentRecord().LanguageSets[static_cast<std::size_t>(setIndex)].test(
        static_cast<std::size_t>(language));
}

// The mode is stored as given, without a check of its value.
void SetProgramMode(int mode) {
    programMode.store(mode);
}

int ProgramMode() {
    return programMode.load();
}

namespace detail {
// Changes made through this reference are seen at once by every reader of the current record. A
// new ProductId written here would not reach CurrentProductId, which reads its own atomic.
TOBWAppConst& currentAppConstForUpdate() {
    return currentRecord();
}
} // namespace detail

} // namespace wf
