#pragma once

// TTransSettings, the options object of every translating program (one instance, TransSettings): the
// option values of TTransOptions, the lists and collections around them, loading and saving in the
// settings store, change events and listeners, and the interface language with its cached texts.
//
// The object is created, loaded, changed and saved on the main thread. A translation run takes a
// snapshot (TakeSnapshot) on the main thread when it starts and reads only that copy.

#include "foundation/product/gui_text_ids.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/settings_lists.h"
#include "foundation/settings/trans_options.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace wf {

class AskInterface;
class RegistryAccessor;
class TTransSettings;
struct TOptionInfo;

// A parameterless listener.
using TObjProc = std::function<void()>;
// A change event: the settings object as sender.
using TNotifyEvent = std::function<void(TTransSettings* sender)>;

// One working mode that the product offers.
struct TTrybRecord {
    quint8 Mode = 0;
    QString Name;
};

// The cached interface texts, refilled at every change of the interface language.
struct TTekstyW {
    QString OK; // the literal "OK"
    // Ids 21-33, 56, 101-105, 138, 106-117 ...: button captions, common questions and messages.
    std::array<QString, 45> Common;
    // Menu captions, element 0 then element 1.
    std::array<QString, 2> FormatToolbarCaptions;               // format toolbar shown / hidden
    std::array<QString, 2> EditorStatusBarCaptions;             // editor status bars
    std::array<QString, 2> StatusBarCaptions;                   // application status bar
    std::array<QString, 2> ToolbarCaptions;                     // toolbar
    std::array<QString, 2> SpeechToolbarCaptions;               // speech toolbar
    std::array<QString, 2> IconCaptions;                        // graphic / standard icons
    std::array<QString, 2> LettersCaptions;                     // letters shown / hidden
    std::array<QString, 2> ViewCaptions;                        // horizontal / vertical view
    std::array<QString, SettingsLanguageCount> LanguageNames;   // by language index
    std::array<QString, SettingsLanguageCount> LanguageNamesIn; // the form used after "in"
    // Ids 128, 129, 146, 132, 133, 134, 148, 136, 137, 142, 144, 145, 147.
    std::array<QString, 13> Messages;

    // The cached text of an interface text id, empty when the record holds no such id.
    QString Text(TGuiText id) const;
};

// The text ids of the positions of TTekstyW (position 0 is "OK", id 0).
extern const std::array<TGuiText, 45> TextsCommonIds;
extern const std::array<std::array<TGuiText, 2>, 8> TextsCaptionIds;
extern const std::array<TGuiText, SettingsLanguageCount> TextsLanguageNameIds;
extern const std::array<TGuiText, SettingsLanguageCount> TextsLanguageNameInIds;
extern const std::array<TGuiText, 13> TextsMessageIds;

// What a translation run reads, copied when the run starts.
struct TSettingsSnapshot : TTransOptions {
    ByteSet ChosenTopicCodes;
    // The chosen topic is the one the text's own words gave it (the user chose none): its meanings are
    // preferred, the first of them taken without offering the others.
    bool TopicFromText = false;
    TTranslationWindowDefaults WindowDefaults;
    std::vector<int> PairNumbers;
    // The lookup also searches the main dictionaries of other pairs (the extra dictionaries).
    bool UseExtraDictionaries = true;
    // The measurement-unit conversions of every pair.
    TLanguagePairUnitConversionCollection UnitConversions;
    // Two switches of the English analysis that no stored option loads: the Polish moves of words before
    // names and of noun modifiers (on), and the case test of predicates with a nationality word (off).
    bool MoveWordsBeforeNames = true;
    bool NationalityPredicateCase = false;
    // German "you" by the text while the option for it holds its first choice ("du"): "Sie" in letters
    // to Mr or Mrs X and in instructions. Off when the user's own choice is to be kept as it is.
    bool YouByContextEnDe = true;
};

class TTransSettings : public TTransOptions {
public:
    // Creates every owned list; reads nothing from the store.
    TTransSettings();
    ~TTransSettings();
    TTransSettings(const TTransSettings&) = delete;
    TTransSettings& operator=(const TTransSettings&) = delete;

    // ---- state and collections ----
    bool DefaultsApplied = false;
    bool UserDictChangeSent = false;
    TAppLog Log;
    bool AskCyrillicLayout = false;
    QStringList RecentFiles; // newest first, at most 4
    // The user chose the German "you" in the options (stored as "EnPronounYouEnDeSet" beside it). Until
    // then the first choice of EnPronounYouEnDe stands for "by the text" (TSettingsSnapshot::YouByContextEnDe);
    // once set, every choice, "du" too, is kept as it is.
    bool EnPronounYouEnDeSet = false;
    // The word lookup also searches the pair's dictionaries through an intermediate language (on from
    // start-up; the translation comparison of test builds switches it off for its runs).
    bool UseExtraDictionaries = true;
    TProfileTekstu Topics;
    bool KeyMapped = false;
    bool InsertingMappedKey = false;
    TTranslationPairs Pairs;
    TPlikiTymczasowe TempFiles;
    TPlikiPomocy HelpFiles;
    TLanguagePairUnitConversionCollection UnitConversions;
    TJezyki PairLanguages;
    TJezyki GuiLanguages;
    TTranslationWindowDefaults WindowDefaults;
    QStringList DictHistory;
    bool StartedHidden = false;
    TFormatyPlikow DocumentOpenFormats;
    TFormatyPlikow DocumentSaveFormats;
    TFormatyPlikow WebOpenFormats;
    TFormatyPlikow WebSaveFormats;
    TFormatyPlikow ExportOpenFormats;
    TFormatyPlikow ExportSaveFormats;
    TTekstyW Texts;
    qint32 NextDocumentNumber = 1;
    std::array<QStringList, SettingsLanguageCount> KeyMapShortcuts;
    std::array<QStringList, SettingsLanguageCount> KeyMapAltShortcuts;
    std::array<bool, SettingsLanguageCount> KeyMapEnabled{};
    std::array<qint32, SettingsLanguageCount> KeyboardLayoutChoice{};
    std::vector<TTrybRecord> WorkModes;
    quint64 SavedKeyboardLayout = 0;

    // The title and icon resource name the program shows (set by SetDefaults and LoadAll).
    QString ApplicationTitle;
    QString ApplicationIcon;
    // Set by a program that runs the settings object inside a loaded library (no title, no icon).
    bool RunsInsideLibrary = false;

    // ---- change events ----
    TNotifyEvent OnWorkModeChange;
    TNotifyEvent OnToolbarToolsChange;
    TNotifyEvent OnRecentFilesChange;
    TNotifyEvent OnAutosaveChange;
    TNotifyEvent OnUserDictChange;
    TNotifyEvent OnDictToolbarLettersChange;
    TNotifyEvent OnDictStayOnTopChange;

    // ---- hooks the dictionary layer installs ----
    // Opens the dictionaries of a pair quietly (called by the loaders).
    std::function<void(int pair)> OpenPairDictionariesHook;
    // Saves the user data of every loaded dictionary set.
    std::function<void(bool full, bool notesOnly)> SaveUserDataHook;
    // Whether a font family offers a character set; without it no family counts as offering one.
    std::function<bool(const QString& family, int charset)> FontHasCharsetHook;

    // ---- lifecycle ----
    // The program mode and start pair from the first argument (arguments without the program file),
    // and every default. The overload without arguments reads the running application's.
    void SetDefaults(int defaultMode, const QStringList& arguments);
    void SetDefaults(int defaultMode);
    // LoadDictionaryWindowSettings in program mode 5, else LoadAll.
    void LoadForProgram(bool full);
    void LoadAll(bool full);
    void LoadDictionaryWindowSettings(bool full);
    void SaveAll();
    void SaveAllForDictionary();

    // ---- the registry store (each value handled on its own: a value that cannot be read keeps the
    // option's current value, saving goes on after a failed write) ----
    void LoadCommonOptions();
    bool SaveCommonOptions();
    void LoadMainOptions(bool full);
    bool SaveMainOptions();
    void LoadDictionaryOptions(bool full);
    bool SaveDictionaryOptions();
    void LoadPairs(int startPair);
    void LoadHelpFiles();
    void BuildUnitConversionPairs();
    // The key maps of the languages of Pairs in their per-language keys.
    void LoadKeyMaps();
    bool SaveKeyMaps();

    // The key of the running program mode.
    QString ModeKey() const;
    // Russian is a language of the product.
    bool CyrillicSwitch() const;
    bool UsesAllDictionaries() const;

    // ---- setters and events ----
    void SetWorkMode(quint8 mode);
    bool IsWorkModeAllowed(int mode) const;
    void SetToolbarTools(bool value);
    void SetDictToolbarLetters(bool value);
    void SetDictStayOnTop(bool value);
    void SetAutosave(bool value);
    void SetAutosaveInterval(qint32 minutes);
    void SetDictionaryPair(quint8 pair) { TranslationPairDict = pair; }
    quint8 GetTextFormat() const { return TextFormatIn; }
    void SetTextFormat(quint8 format) { TextFormatIn = format; }
    // The notice about the Russian pronunciation was shown (once per settings object; not stored).
    bool RussianPronunciationNoticeShown = false;
    void AddRecentFile(const QString& fileName);
    void RemoveRecentFile(const QString& fileName);

    static quint8 EffectiveLanguage(quint8 language) { return language; }
    static int EffectiveLanguage(int language) { return language; }
    // English: {143}, {142}, {144} or {145} by EnOutputText 0-3; otherwise empty.
    ByteSet GetOutputVariantCodes(int language) const;
    bool IsUnknownWordFont(const TFontSpec& font) const;

    // ---- the desktop: updater, log-on entry, hot keys, key maps ----
    // The product names an updater program and it is in the program folder.
    bool IsUpdaterPresent() const;
    // Starts the updater with "/lang:" + the interface language's code, " /s" when silent and
    // " /showres" when it should show its result. Nothing without an updater.
    void StartUpdater(bool silent, bool showResult);
    // Starts the updater when automatic checks are on and the last check (the user's, else the
    // machine's values) is at least the set number of days before now.
    void CheckUpdatesIfDue(bool silent, bool showResult, const QDateTime& now);
    void CheckUpdatesIfDue(bool silent, bool showResult);
    // false and 30 days unless the updater is present and the values are stored.
    void GetUpdateCheckOptions(bool& autoCheck, int& days) const;
    void SetUpdateCheckOptions(bool autoCheck, int days);
    // The dictionary program (mode 5 only) starts at log-on through an autostart entry of the desktop;
    // any other mode removes the entry. programPath defaults to the running program.
    void SetRunOnStartup(bool value, const QString& programPath = QString());
    // The autostart entry's file: "Dictionary" + product id + ".desktop" in the user's autostart folder.
    static QString AutostartFileName();
    // Unregisters both hot keys, then, when active, registers hot key 1 and (separate) hot key 2 with
    // the keyboard service, recording whether the desktop took each.
    void SetHotKeysActive(bool active);
    // Whether the key with the shift state can serve as hot key 1 or 2 (its own current key counts as
    // free; the other hot key does not when they are separate); otherwise the desktop is asked.
    bool IsHotKeyFree(int which, int key, int shiftState, bool separate);
    // Takes both keys when both are free (and registers them again if hot keys were on); false otherwise.
    bool SetHotKeys(int key1, int shiftState1, int key2, int shiftState2);
    QString GetHotKeyText(int which) const;
    void SetBlockKeyboardLayout(bool value);
    // While the layout is locked, makes the remembered layout the current one again (the editors call it
    // when their selection changes); nothing where the desktop cannot switch layouts.
    void RestoreKeyboardLayout();
    // The character the key maps give for a key with a shift state in an edit of the language, or a
    // null character; sets KeyMapped when a character is given.
    QChar MapKeyToCharacter(int editLanguage, int virtualKey, int shiftState);
    // Drops the key press that follows a mapped key.
    bool SuppressMappedKeyPress();
    void ClearKeyMapped() { KeyMapped = false; }
    // Asks once, in programs 1 and 5, which Cyrillic layout the user types with, and stores the answer.
    void AskCyrillicKeyboardLayout(AskInterface& ask);

    // ---- listeners, called in registration order ----
    void AddLoadListener(TObjProc listener) { LoadListeners.push_back(std::move(listener)); }
    void AddSaveListener(TObjProc listener) { SaveListeners.push_back(std::move(listener)); }
    void AddLanguageListener(TObjProc listener) { LanguageListeners.push_back(std::move(listener)); }
    void AddUserDictChangingListener(TObjProc listener) {
        UserDictChangingListeners.push_back(std::move(listener));
    }
    void AddUserDictChangedListener(TObjProc listener) {
        UserDictChangedListeners.push_back(std::move(listener));
    }
    std::vector<TObjProc> LoadListeners;
    std::vector<TObjProc> SaveListeners;
    std::vector<TObjProc> LanguageListeners;
    std::vector<TObjProc> UserDictChangingListeners;
    std::vector<TObjProc> UserDictChangedListeners;

    // ---- interface language ----
    void LoadGuiLanguages(int defaultLanguage);
    void SetGuiLanguage(int language);
    void ApplyGuiLanguage();
    void LoadGuiTexts();
    void UpdateHelpFile();
    void NameTopics();
    void ResetDefaultTopics();
    void BuildFormatLists(int programMode);
    static void FillFormatList(TFormatyPlikow& list, const ByteSet& formats);
    void NameFileFormats();
    void NameWorkModes();
    QString GetNewDocumentName();

    // ---- snapshot for a translation run (take it on the main thread) ----
    std::shared_ptr<const TSettingsSnapshot> TakeSnapshot() const;

private:
    void applyOption(const TOptionInfo& info, const QVariant& value);
    void loadFontsAndHistory(const RegistryAccessor& registry, bool dictionaryProgram);
    bool saveFonts(RegistryAccessor& registry, bool dictionaryProgram);
    bool saveHistory(RegistryAccessor& registry);
    void loadRecentFiles(const RegistryAccessor& registry);
    bool saveRecentFiles(RegistryAccessor& registry);
    void loadWindowGroup(const RegistryAccessor& registry, const TOptionInfo* first);
    void topUpTopics();
    void setDefaultFonts();
    void resetKeyMaps();
    void buildWorkModes();
    void updateApplicationTitleAndIcon(int pair);
    void callListeners(const std::vector<TObjProc>& listeners);
    void fire(const TNotifyEvent& event);
    QString pickFont(const QString& list, const QString& preferred) const;
    QString fontRule(const QString& list) const;
};

// The global settings object; null until the program creates it (CreateTransSettings).
extern TTransSettings* TransSettings;
void CreateTransSettings();
void FreeTransSettings();

// "Source -> Target" of the capitalised interface names of the pair's languages (from Texts of the
// global settings object).
QString GetPairDisplayName(int pair);
// "Sou>Tar": the first three letters of those names, capitalised.
QString GetPairShortName(int pair);

// The title of a program: see the definition for the text ids by product and program mode; with
// withVersion the version text is appended.
QString GetApplicationTitle(int programMode, int language, int pair, bool withVersion,
                            bool versionWithRelease);

} // namespace wf
