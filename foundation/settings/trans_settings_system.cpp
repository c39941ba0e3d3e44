// The settings object's services that touch the desktop: the updater, the log-on entry, the system-wide
// hot keys and the key maps of the special letters.

#include "foundation/settings/trans_settings.h"

#include "foundation/base/ask_interface.h"
#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/io/file_routines.h"
#include "foundation/io/registry_routines.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "platform/desktop_services.h"
#include "platform/registry_accessor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace wf {

namespace {

const QString UpdateAutoCheckName = QStringLiteral("UpdateAutoCheck");
const QString UpdateAutoCheckDaysName = QStringLiteral("UpdateAutoCheckDays");
const QString UpdateLastCheckName = QStringLiteral("UpdateLastCheck");
constexpr int DefaultUpdateDays = 30;

// Qt can name the program's folder only while an application object exists, so without one the
// current directory stands in for it.
QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// An empty result means the product names no updater; IsUpdaterPresent() tests for that before it
// looks at the disk.
QString updaterPath() {
    const QString file = CurrentAppConst().UpdaterFile;
    return file.isEmpty() ? QString() : QDir(programFolder()).filePath(file);
}

// A value of the product key, from the user's values, else the machine's.
template <typename Read>
bool readProductValue(const QString& name, Read read) {
    // The search runs for each value name on its own, so the switch may come from the user's key
    // and the date from the machine's. The first key that holds the name ends it. On false, read
    // was not called and the caller's variable keeps what it had before.
    for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        RegistryAccessor registry(root, RegistryAccessor::Access::Read);
        if (registry.openKey(CurrentAppConst().ProductKey, false) && registry.valueExists(name)) {
            read(registry);
            return true;
        }
    }
    return false;
}

// The date the updater wrote: the user's short date form, else ISO 8601; an unreadable one is now.
QDateTime parseLastCheck(const QString& text, const QDateTime& now) {
    const QLocale locale = QLocale::system();
    QDateTime parsed = locale.toDateTime(text, locale.dateTimeFormat(QLocale::ShortFormat));
    if (!parsed.isValid()) {
        // A text with a date but no time fails the parse above. It counts as the start of that
        // day.
        const QDate date = locale.toDate(text, QLocale::ShortFormat);
        if (date.isValid()) parsed = date.startOfDay();
    }
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid()) parsed = date.startOfDay();
    }
    // Falling back to now makes the elapsed time zero, so with an interval of one day or more an
    // unreadable date does not start the updater.
    return parsed.isValid() ? parsed : now;
}

} // namespace

bool TTransSettings::IsUpdaterPresent() const {
    const QString path = updaterPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Does nothing without an updater. With both flags set the parameters read "/lang:", the
// two-letter code, then " /s /showres"; the leading blanks keep the switches apart.
void TTransSettings::StartUpdater(bool silent, bool showResult) {
    if (!IsUpdaterPresent()) return;
    QString parameters = QStringLiteral("/lang:") + LangConsts(GUILang).Code2;
    if (silent) parameters += QLatin1String(" /s");
    if (showResult) parameters += QLatin1String(" /showres");
    ShellOpen(updaterPath(), parameters);
}

void TTransSettings::CheckUpdatesIfDue(bool silent, bool showResult) {
    CheckUpdatesIfDue(silent, showResult, QDateTime::currentDateTime());
}

// Starts the updater only if the switch is on and both the last date and the interval are stored.
// A missing value ends the check here; DefaultUpdateDays is not used. The time comes in as a
// parameter, so the result depends on the stored values and not on the clock.
void TTransSettings::CheckUpdatesIfDue(bool silent, bool showResult, const QDateTime& now) {
    if (!IsUpdaterPresent()) return;
    bool autoCheck = false;
    QString lastText;
    qint32 days = 0;
    readProductValue(UpdateAutoCheckName, [&](const RegistryAccessor& r) { autoCheck = r.readBool(UpdateAutoCheckName); });
    if (!autoCheck) return;
    if (!readProductValue(UpdateLastCheckName, [&](const RegistryAccessor& r) { lastText = r.readString(UpdateLastCheckName); }))
        return;
    if (!readProductValue(UpdateAutoCheckDaysName,
                          [&](const RegistryAccessor& r) { days = r.readInteger(UpdateAutoCheckDaysName); }))
        return;
    const QDateTime last = parseLastCheck(lastText, now);
    // Days are counted with their fraction: 36 hours are 129,600,000 ms, or 1.5 days, which is due
    // for an interval of 1 but not of 2. A last check that lies in the future gives a negative
    // number, which no positive interval accepts.
    const double elapsedDays = static_cast<double>(last.msecsTo(now)) / (24.0 * 60 * 60 * 1000);
    if (elapsedDays >= days) StartUpdater(silent, showResult);
}

// Both results are set before anything is read, so a missing updater or a missing value leaves the
// check off and the interval at 30 days.
void TTransSettings::GetUpdateCheckOptions(bool& autoCheck, int& days) const {
    autoCheck = false;
    days = DefaultUpdateDays;
    if (!IsUpdaterPresent()) return;
    readProductValue(UpdateAutoCheckName, [&](const RegistryAccessor& r) { autoCheck = r.readBool(UpdateAutoCheckName); });
    readProductValue(UpdateAutoCheckDaysName, [&](const RegistryAccessor& r) { days = r.readInteger(UpdateAutoCheckDaysName); });
}

void TTransSettings::SetUpdateCheckOptions(bool autoCheck, int days) {
    if (!IsUpdaterPresent()) return;
    // The user's key comes first, as in readProductValue(). If the machine's key then cannot be
    // opened, the user's values are already stored and are the ones found on reading.
    for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        RegistryAccessor registry(root, RegistryAccessor::Access::Full);
        if (!registry.openKey(CurrentAppConst().ProductKey, true)) return;
        registry.writeBool(UpdateAutoCheckName, autoCheck);
        registry.writeInteger(UpdateAutoCheckDaysName, days);
        if (!registry.closeKey()) return; // the machine's values only after the user's were stored
    }
}

// The product id is part of the name, so products with different ids keep separate entries in the
// same autostart folder.
QString TTransSettings::AutostartFileName() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/autostart/Dictionary%1.desktop").arg(CurrentProductId());
}

void TTransSettings::SetRunOnStartup(bool value, const QString& programPath) {
    // In any mode but the dictionary the wish is turned into false, and the branch below then
    // deletes an existing entry as well.
    RunOnStartup = ProgramMode() == ProgramModeDictionary ? value : false;
    const QString fileName = AutostartFileName();
    if (!RunOnStartup) {
        if (QFileInfo::exists(fileName)) QFile::remove(fileName);
        return;
    }
    const QString program = programPath.isEmpty() && QCoreApplication::instance()
                                ? QCoreApplication::applicationFilePath()
                                : programPath;
    if (program.isEmpty()) return; // no program to name: no entry rather than one that starts nothing
    QString exec;
    // The command line is built before the file is touched. If an argument cannot be quoted and an
    // exception comes out, an entry from an earlier call stays as it was.
    try {
        exec = QuoteDesktopExecArgument(program) + u' ' +
               QuoteDesktopExecArgument(BuildModeSwitch(ProgramModeDictionary, TranslationPairDict)) +
               QLatin1String(" /m");
    } catch (const std::exception&) {
        return;
    }
    // QSaveFile does not create folders, so the autostart folder has to exist before open(). It
    // writes to a temporary file and replaces the old entry only on commit, so a failed write does
    // not leave half an entry.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    const QString name = ApplicationTitle.isEmpty() ? QStringLiteral("Dictionary") : ApplicationTitle;
    // Exec is protected twice: each argument was quoted for the command line, and the whole is now
    // escaped as a value of the file, which a reader undoes in the opposite order. Both texts go
    // into one arg() call because chained calls would also replace a "%2" that occurs in the name.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(EscapeDesktopValue(name), EscapeDesktopValue(exec));
    WriteAndCommitSaveFile(file, entry.toUtf8()); // errors are ignored: the program runs on without the entry
}

void TTransSettings::SetHotKeysActive(bool active) {
    KeyboardService& keyboard = InstalledKeyboardService();
    // Whatever is held is released first, so a second call with true does not register an id
    // twice. The two flags record what the keyboard service granted, while HotKeyEnabled records
    // what was asked for and can be true with neither key registered.
    if (HotKey1Registered) keyboard.UnregisterHotKey(HotKeyId1);
    if (HotKey2Registered) keyboard.UnregisterHotKey(HotKeyId2);
    HotKey1Registered = false;
    HotKey2Registered = false;
    if (active) {
        HotKey1Registered = keyboard.RegisterHotKey(HotKeyId1, HotKeyModifier1, HotKey1);
        if (HotKeySeparate) HotKey2Registered = keyboard.RegisterHotKey(HotKeyId2, HotKeyModifier2, HotKey2);
    }
    HotKeyEnabled = active;
}

// Finds out by trying: the combination is registered under a test id and given back at once.
// Before that come the cases that the trial cannot judge, namely keys this object holds itself and
// a clash between its own two keys.
bool TTransSettings::IsHotKeyFree(int which, int key, int shiftState, bool separate) {
    const int modifiers = ShiftStateToHotKeyModifiers(shiftState);
    key &= 0xFFFF;
    // A key that is already registered for this same slot counts as free; the trial below could be
    // refused just because this object holds it.
    if (which == 1 && HotKey1Registered && key == HotKey1 && modifiers == HotKeyModifier1) return true;
    if (which == 2 && HotKey2Registered && key == HotKey2 && modifiers == HotKeyModifier2) return true;
    if (separate && which == 1 && key == HotKey2 && modifiers == HotKeyModifier2) return false;
    if (separate && which == 2 && key == HotKey1 && modifiers == HotKeyModifier1) return false;
    KeyboardService& keyboard = InstalledKeyboardService();
    if (!keyboard.RegisterHotKey(HotKeyTestId, modifiers, key)) return false;
    keyboard.UnregisterHotKey(HotKeyTestId);
    return true;
}

bool TTransSettings::SetHotKeys(int key1, int shiftState1, int key2, int shiftState2) {
    // Both keys are tested before anything changes, so a refusal leaves the old keys stored and
    // registered.
    if (!IsHotKeyFree(1, key1, shiftState1, HotKeySeparate) || !IsHotKeyFree(2, key2, shiftState2, HotKeySeparate))
        return false;
    // Has to be read before the release, because SetHotKeysActive(false) also clears
    // HotKeyEnabled. The new keys must be stored before the last call, which registers from these
    // fields.
    const bool enabled = HotKeyEnabled;
    SetHotKeysActive(false);
    HotKey1 = key1;
    HotKeyModifier1 = ShiftStateToHotKeyModifiers(shiftState1);
    HotKey2 = key2;
    HotKeyModifier2 = ShiftStateToHotKeyModifiers(shiftState2);
    SetHotKeysActive(enabled);
    return true;
}

QString TTransSettings::GetHotKeyText(int which) const {
    if (which == 1) return ShortCutText(HotKey1, HotKeyModifiersToShiftState(HotKeyModifier1));
    if (which == 2) return ShortCutText(HotKey2, HotKeyModifiersToShiftState(HotKeyModifier2));
    return QString();
}

void TTransSettings::SetBlockKeyboardLayout(bool value) {
    BlockKeyboardLayout = value;
    // The layout to return to is the one in use when blocking is switched on;
    // RestoreKeyboardLayout() compares with it and sets it again.
    if (value) SavedKeyboardLayout = InstalledKeyboardService().KeyboardLayout();
}

void TTransSettings::RestoreKeyboardLayout() {
    if (!BlockKeyboardLayout) return;
    KeyboardService& keyboard = InstalledKeyboardService();
    if (keyboard.KeyboardLayout() != SavedKeyboardLayout) keyboard.SetKeyboardLayout(SavedKeyboardLayout);
}

// Turns a key press into a special letter, or a null QChar when the key is not mapped. The
// shortcut's place in the user's list is also its place in the key map: a match in third place
// gives n = 3 and takes Entry(2), with Shift choosing between Upper and Lower.
QChar TTransSettings::MapKeyToCharacter(int editLanguage, int virtualKey, int shiftState) {
    if (virtualKey <= 30) return QChar();
    // A nonzero TextFormatIn forces the Polish map, whatever the edit language, and also passes
    // over the KeyMapEnabled switch below.
    const int language = TextFormatIn != 0 ? LanguagePolish : EffectiveLanguage(editLanguage);
    if (language < 0 || language >= SettingsLanguageCount) return QChar();
    const std::size_t l = static_cast<std::size_t>(language);
    const TMapKeysInfo& languageMap = AppLangConsts(language).KeyMap;
    if (!languageMap.Exists) return QChar();
    if (!KeyMapEnabled[l] && TextFormatIn == 0) return QChar();

    const bool withShift = (shiftState & ShiftStateShift) != 0;
    const QString withState = ShortCutText(virtualKey, shiftState);
    // Shift normally only selects the capital, so the shortcut is looked up without it and one
    // list entry serves both cases.
    const QString withoutShift = ShortCutText(virtualKey, shiftState & ~ShiftStateShift);
    const auto position = [](const QStringList& list, const QString& text) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].compare(text, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
        }
        return 0;
    };
    const TMapKeysInfo* map = &languageMap;
    int n = 0;
    if (language == LanguageRussian) {
        const int choice = KeyboardLayoutChoice[l];
        const QStringList& list = choice == 2 ? KeyMapAltShortcuts[l] : KeyMapShortcuts[l];
        // The alternative Russian list is searched with Shift included first, since a shortcut
        // there may contain Shift itself. Only when that fails is Shift taken as the sign for a
        // capital.
        if (choice == 2) {
            map = &RussianAltKeyMap();
            n = position(list, withState);
        }
        if (n == 0) n = position(list, withoutShift);
    } else {
        n = position(KeyMapShortcuts[l], withoutShift);
    }
    // An empty shortcut text would match an empty place in the list, so it is refused. The upper
    // bound keeps a list longer than the map from reading past its entries.
    if (withoutShift.isEmpty() || n < 1 || n > map->Count) return QChar();
    const TMapKeyInfo& entry = map->Entry(n - 1);
    if (entry.Upper.isNull()) return QChar();
    // Leaves a note for SuppressMappedKeyPress(), so that the key press belonging to this key can
    // be dropped and the letter does not come with a second character.
    KeyMapped = true;
    return withShift ? entry.Upper : entry.Lower;
}

// Answers true once for each mapped key: reading the note clears it, so the next ordinary key
// press goes through.
bool TTransSettings::SuppressMappedKeyPress() {
    if (!KeyMapped) return false;
    KeyMapped = false;
    return true;
}

void TTransSettings::AskCyrillicKeyboardLayout(AskInterface& ask) {
    const int mode = ProgramMode();
    // In other modes the question stays open, because AskCyrillicLayout is cleared only after an
    // answer.
    if (!AskCyrillicLayout || (mode != ProgramModeTranslator && mode != ProgramModeDictionary)) return;
    const int answer = ask.AskUser(GetGuiText(GUILang, TGuiText::CyrillicLayoutQuestion), AskKindYesNo,
                                   AskAlignLeft, false, false);
    // Choice 2 is the value for which MapKeyToCharacter() takes the alternative list and map. Any
    // answer other than yes counts as 1.
    KeyboardLayoutChoice[static_cast<std::size_t>(LanguageRussian)] = answer == AskResultYes ? 2 : 1;
    SaveKeyMaps();
    AskCyrillicLayout = false;
}

} // namespace wf
