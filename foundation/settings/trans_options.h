#pragma once

// The plain option values of the settings object: every option the windows and the translation engine
// read, as named fields with their defaults. TTransSettings derives from TTransOptions, so the fields read
// as TransSettings->WorkMode; a translation run takes a copy of them (TTransSettings::TakeSnapshot) and
// reads that copy while the interface thread goes on changing the live object.

#include <QString>

#include <array>

namespace wf {

// A colour as the registry stores it: red in the low byte, then green, then blue.
using TColor = quint32;

constexpr TColor RgbColour(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

inline constexpr TColor clBlack = RgbColour(0, 0, 0);
inline constexpr TColor clWhite = RgbColour(255, 255, 255);
inline constexpr TColor clRed = RgbColour(255, 0, 0);
inline constexpr TColor clBlue = RgbColour(0, 0, 255);
inline constexpr TColor clPurple = RgbColour(128, 0, 128);
inline constexpr TColor clTeal = RgbColour(0, 128, 128);

// Font styles, a set of bits.
enum TFontStyle : quint8 {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// The character set of a font that has no particular one.
inline constexpr quint8 DefaultCharset = 1;
inline constexpr quint8 RussianCharset = 204;

// A font as a plain value (the windows turn it into their toolkit's font).
struct TFontSpec {
    QString Name;
    qint32 Size = 8; // points
    quint8 Charset = DefaultCharset;
    quint8 Style = 0; // TFontStyle bits
    TColor Colour = clBlack;

    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

// Number of language indexes (rows of the language table).
inline constexpr int SettingsLanguageCount = 17;

struct TTransOptions {
    bool AskIfOverwrite = true;
    bool RemoveTranslated = true;
    bool SaveTemporaryFiles = true;

    // Diagnostic block: used only in test builds and never stored.
    quint8 DiagnosticFlags = 0; // bit 2 grammatical qualifiers, 3 and 6 display switches, 4 word frequency
    std::array<bool, 10> DiagnosticSwitches{};
    QString DiagnosticMarkerFilter;
    bool DiagnosticShowPhrases = false;

    QString CyrillicFontName;
    bool EndOfTranslationMessage = true;

    qint32 CopySource = 0;
    bool UseArchive = true;
    bool AddTranslationToArchive = false;
    qint32 ArchivePercent = 100;
    bool QuickTranslation = false;
    quint8 TextFormatIn = 0; // text format 0-9

    qint32 HotKey1 = 84;        // 'T'
    qint32 HotKey2 = 69;        // 'E'
    qint32 HotKeyModifier1 = 2; // Ctrl
    qint32 HotKeyModifier2 = 2;
    qint32 HotKeyId1 = 1;
    qint32 HotKeyId2 = 2;
    qint32 HotKeyTestId = 111;
    bool HotKeyEnabled = false;
    bool HotKey1Registered = false;
    bool HotKey2Registered = false;
    bool HotKeySeparate = false;
    bool HotKeyActivateWindow = true;
    bool HotKeyAlwaysShowWindow = false;
    bool HotKeyDictionary = true;
    bool HotKeyTranslator = false;
    bool HotKeyTranslationClear = false;
    bool HotKeyTranslateInstantly = false;
    bool HotKeyMinimizeActive = false;

    TColor DictColorEntry = clBlack;
    TColor DictColorPOS = clBlue;
    TColor DictColorGender = clPurple;
    TColor DictColorOther = clTeal;
    TColor DictColorTranslation = clBlack;
    TColor DictColorBackground = clWhite;

    quint8 WorkMode = 0; // 0-19
    quint8 TranslationPairTrans = 0;
    quint8 TranslationPairDict = 0;
    quint8 LastTranslationPairExt = 0;
    quint8 GUILang = 0;
    quint8 ArticleDisplayFlag = 0;

    bool StateBars = false;
    bool ToolbarTools = true;
    bool MainStateBar = true;
    bool ToolbarFormat = true;
    bool ToolbarSpeech = false;
    bool ClipboardViewerOn = false; // never stored
    bool AutosavePreferences = true;
    bool TranslateAfterImport = false;
    bool SencondMeaning = true;
    bool TranslateCapitalized = true;
    bool TranslateUppercase = true;
    bool CursorInBottom = true;
    bool SavePreviousTranslation = false;

    bool FrNoAccents = false;
    bool FrNoAccentsUpper = true;
    bool FrDifferentiateA = false;
    bool ItNoAccents = false;
    bool EnChangeOrderObjectQualifierEnPl = true;
    bool EnExtraAnalysis = true; // never stored
    bool SeparateFormat = false;
    qint32 StartThreadLocale = 0;
    qint32 StartAnsiCodePage = 0;
    bool BlockKeyboardLayout = true;
    bool CheckTextDirection = true;
    bool PlTyWyZWielkiejXxPl = false;
    bool PlPomijajZaimkiOsoboweXxPl = true;
    bool PlImperativProszeXxPl = false;
    quint8 EnPronounYouEnPl = 0;
    quint8 EnPronounYouEnDe = 0;
    quint8 EnPronounYouEnFr = 0;
    quint8 EnPronounYouEnIt = 0;
    quint8 EnPronounYouEnEs = 0;
    quint8 EnPronounYouEnPt = 0;
    bool MaleSubject = true;
    bool EnArchaicText = false;
    bool ArchaicFormTest = false; // never stored: set by the English analysis while it tests an archaic form
    bool EnInsertArticles = true;
    bool PlChangeOrderPlEn = true;
    bool PlChangeOrderPlDe = true;
    bool PlChangeOrderPlFr = true;
    bool PlChangeOrderPlIt = true;
    bool PlChangeOrderPlEs = true;
    bool PlPanPaniPolite = false;
    bool EnAnalysisSwitch = false; // never stored
    qint32 EnOutputText = 0;
    quint8 DePronounSie = 4;
    bool DeMaleSubject = true;
    bool DeWritingSS = true;
    bool DeWritingTwoLetter = false;
    bool DeArchaicText = false;
    bool DeShortFormE = false;
    bool DeCompounds3Off = false;
    bool DeCompoundsOff = false;
    bool DeCompoundsAll = false;
    bool DeChangeOrder = true;
    bool DePerfectForWerden = true;
    bool DeDuIhrCapitalizeXxDe = false;
    quint8 FrPronounVousFrPl = 0;
    quint8 FrPronounVousFrDe = 1;
    bool FrMaleSubject = true;
    bool FrPronounTuMale = true;
    bool FrChangeOrderAdjectiveAttribute = true;
    bool FrTranslateOnAsMyFrPl = false;
    bool FrTranslateOnAsWirFrDe = false;
    quint8 ItPronounLei = 0;
    quint8 ItPronounLoro = 0;
    bool ItMaleSubject = true;
    bool ItPronounTuMale = true;
    bool ItApostropheAsAccent = true;
    bool ItOmitPersonalPronounsXxIt = true;
    quint8 EsPronounUsted = 0;
    quint8 EsPronounUstedes = 0;
    bool EsMaleSubject = true;
    bool EsPronounTuMale = true;
    qint32 EsOutputText = 0;
    bool EsOmitPersonalPronounsXxEs = true;
    bool PtOmitPersonalPronounsXxPt = true;
    quint8 RuPlPronounVy = 0;
    quint8 RuXxConvertUnknown = 0;
    quint8 RuXxConvertNotTranslated = 0;
    quint8 XxRuConvertUnknown = 0;
    quint8 XxRuConvertNotTranslated = 0;
    bool RuMaleSubject = true;
    bool RuSovetskijRadziecki = true;
    quint8 RuPronounMyRuPl = 0;
    quint8 RuPronounOniRuPl = 0;
    quint8 RuFutureTense = 0;
    quint8 RusImperativeMood = 0;
    quint8 PlImperativeMoodPlRu = 0;
    bool PlChangeOrderAdjectiveAttributePlRu = true;
    bool AutodetectTopic = false;

    TFontSpec FontInterface;
    TFontSpec FontDictionary;
    TFontSpec FontEdition;
    TFontSpec FontWordlist;

    quint8 DisplayPronunciation = 0; // 0-2
    bool FastSearch = true;
    bool ShowPhrases = true;
    quint8 RuDisplayUnderEntry = 1;
    bool RusSpellingWarning = false;

    // Window places in pixels; -1 for the main window means that none is stored.
    qint32 Left = -1;
    qint32 Top = -1;
    qint32 Width = -1;
    qint32 Height = -1;
    qint32 DictLeft = 0;
    qint32 DictTop = 0;
    qint32 DictWidth = 0;
    qint32 DictHeight = 0;
    qint32 DictWordlistWidth = 0;
    bool DictWordlist = true;
    bool DictShowNearestEntry = false;
    qint32 DictHistoryMax = 20;
    qint32 TableWindowLeft = 0;
    qint32 TableWindowTop = 0;
    qint32 TableWindowWidth = 0;
    qint32 TableWindowHeight = 0;
    qint32 UserDictLeft = 0;
    qint32 UserDictTop = 0;
    qint32 UserDictWidth = 0;
    qint32 UserDictHeight = 0;
    qint32 UserDictWordlistWidth = 0;

    bool UseAutocorrection = true;
    bool ShowCurrentWordInDictionary = true;
    bool HighlightUnknown = true;
    bool HighlightNotTranslated = true;
    bool HighlightPolysemantic = true;
    TFontSpec FontUnknown;
    TFontSpec FontNotTranslated;
    TFontSpec FontPolysemantic;

    bool RememberWindowPosition = true;
    bool AskIfSaveChanges = true;
    QString DefaultExt = QStringLiteral("_trans"); // suffix of a translated document's file name
    quint8 TXTEncoding = 0;                        // 0 UTF-8, 1 UTF-16LE, 2 ANSI

    bool EnPlPerfectForPast = true;
    bool EnPlPerfectForFuture = true;
    bool EnPlPerfectForModal = true;
    bool EnPlPerfectForInfinitive = true;
    bool Autosave = false;
    bool AutosaveOnlyTranslation = true;
    qint32 AutosaveTimeMin = 10;
    bool ShowDictionaryHints = true;
    bool DictClickToDefine = true;

    bool PrivateSubsetPerRun = false; // never stored
    bool DontLoadDictsToMemory = true;
    bool InteractiveRun = true; // never stored
    bool TransAllDictionaries = false;
    bool SpeechRecoAutoTranslate = true;
    bool ExtDictAllDictionaries = false;
    bool DictToolbarLetters = false;
    bool DictStayOnTop = false;
    bool PrintEntry = true;
    bool PrintNotes = true;
    bool NotesUnderEntry = true;
    bool EditFindWholeWord = false;
    bool EditFindMatchCase = false;
    bool MinimizeToTray = false;
    bool RunOnStartup = false;

    QString DataFolder; // with a trailing delimiter
    QString HelpFile;

    bool IgnoreUppercase = true;
    bool IgnoreWithNumbers = true;
    bool IgnoreRepeated = false;
    bool SuggestionsFromMainDict = true;
    bool SuggestionsFromInflections = true;
    bool SuggestionsFromUserDict = true;
};

} // namespace wf
