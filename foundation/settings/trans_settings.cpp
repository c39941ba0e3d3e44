/*
 * Creates, fills, changes and saves the one settings object of a translating program, and copies
 * it for translation runs. SetDefaults has to come before loading, because it fixes the program
 * mode and the language pairs and resets the option values that the loaders then overwrite from
 * the store. The program mode picks one of two load paths; both read the options first, then open
 * dictionaries and load topics, then call the load listeners and apply the interface language
 * last. Both save paths call the save listeners before any option is written.
 */
#include "foundation/settings/trans_settings.h"

#include "platform/registry_store.h"

#include "foundation/product/app_functions.h"
#include "foundation/encodings/encodings.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/text/text_primitives.h"

#include <QCoreApplication>
#include <QLocale>

namespace wf {

TTransSettings* TransSettings = nullptr;

// A second call keeps the existing object, so pointers to it stay valid.
void CreateTransSettings() {
    if (!TransSettings) TransSettings = new TTransSettings();
}

void FreeTransSettings() {
    // The destructor runs while TransSettings still points at the object; clearing the pointer
    // afterwards lets CreateTransSettings build a new one.
    delete TransSettings;
    TransSettings = nullptr;
}

namespace {

// The numeric ANSI code page of a converter name ("windows-1252" 1252, "GBK" 936, "Shift_JIS" 932).
int codePageNumber(const QByteArray& name) {
    // Skips the 8 characters of "windows-", so "windows-1250" gives 1250; toInt gives 0 when the
    // rest is not a number.
    if (name.startsWith("windows-")) return name.mid(8).toInt();
    if (name == "GBK") return 936;
    if (name == "Shift_JIS") return 932;
    return 1252;
}

} // namespace

TTransSettings::TTransSettings() {
    KeyboardLayoutChoice.fill(1);
    // A provisional folder: SetDefaults replaces it with the data folder of the product. HelpFile,
    // in contrast, is carried through that reset.
    DataFolder = GetProgramFolder();
    HelpFile = AppFunctions().GetHelpFileName(ProgramMode(), CurrentAppConst().DefaultGuiLanguage);
}

TTransSettings::~TTransSettings() {
    SetHotKeysActive(false);
}

bool TTransSettings::CyrillicSwitch() const {
    return CurrentAppConst().ProductLanguages.test(LanguageRussian);
}

QString TTransSettings::ModeKey() const {
    const int mode = ProgramMode();
    return IsValidProgramMode(mode) ? AppFunctions().GetModeKey(mode) : QString();
}

// Each of the two programs has its own option, and the option of the other one is ignored. In any
// other mode the answer is false.
bool TTransSettings::UsesAllDictionaries() const {
    const int mode = ProgramMode();
    return (mode == ProgramModeTranslator && TransAllDictionaries) ||
           (mode == ProgramModeDictionary && ExtDictAllDictionaries);
}

// ---- lifecycle ----

void TTransSettings::SetDefaults(int defaultMode) {
    QStringList arguments;
    // Without an application object there is no command line to read; the empty list then leads to
    // the default mode and the fallback pair.
    if (QCoreApplication::instance()) arguments = QCoreApplication::arguments().mid(1);
    SetDefaults(defaultMode, arguments);
}

void TTransSettings::SetDefaults(int defaultMode, const QStringList& arguments) {
    const TOBWAppConst& record = CurrentAppConst();

    // Every option to its default first; the steps below then set what depends on the product, the
    // command line and the store.
    const QString helpFile = HelpFile;
    // Assigns the base part only: every TTransOptions field returns to its initialiser, while
    // lists, hooks, events and listeners of the derived class stay. HelpFile belongs to the base,
    // hence the copy kept around this line.
    static_cast<TTransOptions&>(*this) = TTransOptions();
    HelpFile = helpFile;
    // Declared in the derived class, so the assignment above does not reach it.
    EnPronounYouEnDeSet = false;

    UserDictChangeSent = false;
    EndOfTranslationMessage = true;
    AskCyrillicLayout = false;

    // Program mode and start pair from the first argument. Without a switch, or with a switch for the
    // dictionary program when the product refuses it there, the default mode with the fallback pair.
    int mode = defaultMode;
    int startPair = record.UseDefaultPair ? record.DefaultPair : NoLanguagePair;
    // Parsed into separate variables, so that a refused switch changes neither the mode nor the
    // start pair.
    int switchMode = 0;
    int switchPair = 0;
    if (!arguments.isEmpty() && ParseModeSwitch(arguments.first(), switchMode, switchPair) &&
        !(HasAppFeature(FeatureNoDictionaryModeSwitch) && switchMode == ProgramModeDictionary)) {
        mode = switchMode;
        startPair = switchPair;
    }
    // Must precede the steps below that ask ProgramMode(), such as the application title and icon.
    SetProgramMode(mode);

    LastTranslationPairExt = 0;
    LoadPairs(startPair);
    LoadGuiLanguages(record.DefaultGuiLanguage);
    ArticleDisplayFlag = record.ArticleDisplayFlag ? 1 : 0;
    LoadHelpFiles();
    BuildUnitConversionPairs();

    if (!RunsInsideLibrary) updateApplicationTitleAndIcon(TranslationPairTrans);

    topUpTopics();
    buildWorkModes();
    LoadGuiTexts();

    // "/m" counts as first or second argument, so it can follow a mode switch. value() gives an
    // empty string for a missing argument, so short lists need no check.
    StartedHidden = mode == ProgramModeDictionary && (arguments.value(0) == QStringLiteral("/m") ||
                                                      arguments.value(1) == QStringLiteral("/m"));

    RecentFiles.clear();
    DictHistory.clear();
    StartThreadLocale = static_cast<qint32>(QLocale::system().language());
    StartAnsiCodePage = codePageNumber(DefaultAnsiCodePage(SystemLanguageIndex()));
    ToolbarSpeech = HasAppFeature(FeatureSpeechOutput);
    DictWordlist = !HasAppFeature(FeatureNoHeadwordList);
    DontLoadDictsToMemory = !(defaultMode == ProgramModeTranslator || defaultMode == ProgramModeDictionary);
    DefaultExt = QStringLiteral("_trans");

    setDefaultFonts();

    resetKeyMaps();

    BuildFormatLists(mode);

    // The reset above emptied this field, so it has to be set again.
    DataFolder = GetDataFolder(CurrentProductId());
    NextDocumentNumber = 1;
    DefaultsApplied = true;
}

// Returns the first name, in list order, that equals the preferred one or offers the Russian
// character set. The preferred name has no priority: for "Tahoma,Arial,Verdana" with "Verdana"
// preferred, Tahoma wins if it offers the set.
QString TTransSettings::pickFont(const QString& list, const QString& preferred) const {
    const QStringList names = list.split(u',');
    for (const QString& name : names) {
        if ((!preferred.isEmpty() && name == preferred) ||
            (FontHasCharsetHook && FontHasCharsetHook(name, RussianCharset)))
            return name;
    }
    // Nothing matched, for instance because no hook is installed: the first name is the fallback.
    return names.value(0);
}

QString TTransSettings::fontRule(const QString& list) const {
    if (!CyrillicSwitch()) return list.section(u',', 0, 0);
    return pickFont(list, CyrillicFontName);
}

void TTransSettings::setDefaultFonts() {
    // Has to be set first, because fontRule passes it to pickFont as the preferred name for the
    // fonts below.
    CyrillicFontName = pickFont(QStringLiteral("Verdana,Tahoma,Arial"), QString());
    FontInterface = TFontSpec{fontRule(QStringLiteral("Tahoma,Arial,Verdana")), 8};
    FontDictionary = TFontSpec{fontRule(QStringLiteral("Verdana,Arial,Tahoma")), 12};
    FontWordlist = FontInterface;
    FontEdition = TFontSpec{fontRule(QStringLiteral("Verdana,Tahoma,Arial")), 10};
    FontUnknown = TFontSpec{FontEdition.Name, 10};
    FontUnknown.Colour = clRed;
    // Copied after the colour is set, so both kinds of word start out red.
    FontNotTranslated = FontUnknown;
    FontPolysemantic = TFontSpec{FontEdition.Name, 10};
    FontPolysemantic.Colour = clTeal;
}

void TTransSettings::topUpTopics() {
    const TOBWAppConst& record = CurrentAppConst();
    // The clamp keeps the index into TopicCodes below MaxTopicCodes and turns a negative count
    // into no topics.
    const int count = std::clamp(record.TopicCount, 0, MaxTopicCodes);
    // The current count is also the index of the next code: with 3 topics present and a count of
    // 5, codes 3 and 4 are added.
    while (Topics.Count() < count)
        Topics.Add(QString(), record.TopicCodes[static_cast<std::size_t>(Topics.Count())]);
}

bool TTransSettings::IsWorkModeAllowed(int mode) const {
    // The range check comes before the bit test, which must not get a negative or too large
    // position.
    if (mode < 0 || mode > 31) return false;
    if (CurrentAppConst().WorkModes.test(static_cast<std::size_t>(mode))) return true;
    // With both test features on, modes 16-19 are allowed even if the product does not list them.
    return HasTestFeature(TestFeatureTestTools) && HasTestFeature(TestFeatureAnyWorkMode) && mode >= 16 &&
           mode <= 19;
}

void TTransSettings::buildWorkModes() {
    WorkModes.clear();
    for (int mode = 0; mode <= 19; ++mode) {
        if (IsWorkModeAllowed(mode)) WorkModes.push_back({static_cast<quint8>(mode), QString()});
    }
}

void TTransSettings::updateApplicationTitleAndIcon(int pair) {
    ApplicationTitle = GetApplicationTitle(ProgramMode(), CurrentAppConst().DefaultGuiLanguage,
                                           TranslationPairTrans, true, false);
    ApplicationIcon = AppFunctions().GetInstanceCode(ProgramMode(), pair);
}

void TTransSettings::LoadForProgram(bool full) {
    if (ProgramMode() == ProgramModeDictionary)
        LoadDictionaryWindowSettings(full);
    else
        LoadAll(full);
}

void TTransSettings::LoadAll(bool full) {
    if (!RunsInsideLibrary)
        ApplicationIcon = AppFunctions().GetInstanceCode(ProgramMode(), TranslationPairTrans);
    LoadCommonOptions();
    LoadMainOptions(full);
    // Asked after the options are loaded, since UsesAllDictionaries depends on them. The current
    // pair is opened first; if Pairs holds it too, the hook is called for it a second time.
    if (OpenPairDictionariesHook && (CurrentAppConst().OpenPairAtStart || UsesAllDictionaries())) {
        OpenPairDictionariesHook(TranslationPairTrans);
        if (UsesAllDictionaries()) {
            for (int pair : Pairs.PairNumbers())
                OpenPairDictionariesHook(pair);
        }
    }
    // Emptied first, so that a repeated load does not start from the topics of the previous one.
    Topics.Clear();
    Topics.LoadFromRegistry(AppFunctions().GetProfilesKey());
    ResetDefaultTopics();
    UnitConversions.LoadAll();
    callListeners(LoadListeners);
    ApplyGuiLanguage();
}

// Unlike LoadAll, opens the current pair whenever the hook is installed, without asking
// OpenPairAtStart, and loads no unit conversions.
void TTransSettings::LoadDictionaryWindowSettings(bool full) {
    if (!RunsInsideLibrary)
        ApplicationIcon = AppFunctions().GetInstanceCode(ProgramMode(), TranslationPairDict);
    LoadCommonOptions();
    LoadDictionaryOptions(full);
    if (OpenPairDictionariesHook) {
        OpenPairDictionariesHook(TranslationPairDict);
        if (UsesAllDictionaries()) {
            for (int pair : Pairs.PairNumbers())
                OpenPairDictionariesHook(pair);
        }
    }
    Topics.Clear();
    Topics.LoadFromRegistry(AppFunctions().GetProfilesKey());
    ResetDefaultTopics();
    callListeners(LoadListeners);
    ApplyGuiLanguage();
}

void TTransSettings::SaveAll() {
    // Every group below closes its own keys; the store's files are written once, at the end.
    RegistryBatch batch;
    callListeners(SaveListeners);
    SaveCommonOptions();
    SaveMainOptions();
    // In other modes this path leaves unit conversions and user data unwritten.
    if (ProgramMode() == ProgramModeTranslator) {
        UnitConversions.SaveAll();
        if (SaveUserDataHook) SaveUserDataHook(true, false);
    }
}

void TTransSettings::SaveAllForDictionary() {
    RegistryBatch batch;
    callListeners(SaveListeners);
    SaveCommonOptions();
    SaveDictionaryOptions();
    const bool dictionaryProgram = ProgramMode() == ProgramModeDictionary;
    // The dictionary program passes (false, true), notes only; any other program passes (true,
    // false), a full save.
    if (SaveUserDataHook) SaveUserDataHook(!dictionaryProgram, dictionaryProgram);
}

// ---- setters and events ----

void TTransSettings::fire(const TNotifyEvent& event) {
    // Calling an empty std::function would throw, so an event without a handler is skipped.
    if (event) event(this);
}

void TTransSettings::callListeners(const std::vector<TObjProc>& listeners) {
    // By index: a listener may register further listeners while the list runs.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i]) listeners[i]();
    }
}

void TTransSettings::SetWorkMode(quint8 mode) {
    // A mode that is not allowed is dropped silently: WorkMode stays and no event fires.
    if (!IsWorkModeAllowed(mode)) return;
    WorkMode = mode;
    fire(OnWorkModeChange);
}

// Like the setters below, fires even when the value is unchanged, so a handler that calls the same
// setter would recurse.
void TTransSettings::SetToolbarTools(bool value) {
    ToolbarTools = value;
    fire(OnToolbarToolsChange);
}

void TTransSettings::SetDictToolbarLetters(bool value) {
    DictToolbarLetters = value;
    fire(OnDictToolbarLettersChange);
}

void TTransSettings::SetDictStayOnTop(bool value) {
    DictStayOnTop = value;
    fire(OnDictStayOnTopChange);
}

void TTransSettings::SetAutosave(bool value) {
    Autosave = value;
    fire(OnAutosaveChange);
}

void TTransSettings::SetAutosaveInterval(qint32 minutes) {
    AutosaveTimeMin = minutes;
    // Shares the event of SetAutosave, so one handler learns of both the switch and the interval.
    fire(OnAutosaveChange);
}

void TTransSettings::AddRecentFile(const QString& fileName) {
    // Dropping the old entry first moves a known file to the front instead of listing it twice,
    // and the newest spelling is kept. Adding "C" to a, b, c, d gives C, a, b, d; adding e instead
    // pushes out d.
    RecentFiles.removeIf(
        [&](const QString& name) { return name.compare(fileName, Qt::CaseInsensitive) == 0; });
    RecentFiles.prepend(fileName);
    while (RecentFiles.size() > 4)
        RecentFiles.removeLast();
    fire(OnRecentFilesChange);
}

void TTransSettings::RemoveRecentFile(const QString& fileName) {
    RecentFiles.removeIf(
        [&](const QString& name) { return name.compare(fileName, Qt::CaseInsensitive) == 0; });
    // Fires even if the name was not in the list.
    fire(OnRecentFilesChange);
}

ByteSet TTransSettings::GetOutputVariantCodes(int language) const {
    ByteSet codes;
    if (language != LanguageEnglish) return codes;
    switch (EnOutputText) {
    case 0: codes.set(143); break;
    case 1: codes.set(142); break;
    case 2: codes.set(144); break;
    case 3: codes.set(145); break;
    default: break;
    }
    return codes;
}

bool TTransSettings::IsUnknownWordFont(const TFontSpec& font) const {
    if (!HighlightUnknown) return false;
    // Style 0 in FontUnknown means that any style fits and colour alone decides. Otherwise the
    // bits must be equal: with bold (1) set, bold italic (3) is rejected.
    if (FontUnknown.Style != 0 && FontUnknown.Style != font.Style) return false;
    return font.Colour == FontUnknown.Colour;
}

std::shared_ptr<const TSettingsSnapshot> TTransSettings::TakeSnapshot() const {
    auto snapshot = std::make_shared<TSettingsSnapshot>();
    // Copies the option fields only. A member that TTransSettings itself declares reaches a run
    // only through a line of its own below; snapshot fields not set here keep their initialisers.
    static_cast<TTransOptions&>(*snapshot) = *this;
    snapshot->ChosenTopicCodes = Topics.GetChosenCodes();
    snapshot->WindowDefaults = WindowDefaults;
    snapshot->PairNumbers = Pairs.PairNumbers();
    snapshot->UnitConversions = UnitConversions;
    // Inverted: as long as the user has not chosen a form, the text may decide it.
    snapshot->YouByContextEnDe = !EnPronounYouEnDeSet;
    snapshot->UseExtraDictionaries = UseExtraDictionaries;
    return snapshot;
}

} // namespace wf
