// Loading and saving the options of the settings object in the settings store.
//
// Every value is read and written on its own: a value that cannot be read (missing, or of another type)
// keeps its option's current value and the loader goes on with the next one; a failed write does not
// stop the saver, which writes every value it can. A first run of a program mode writes the defaults
// before anything is read.

#include "foundation/product/app_functions.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/option_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/io/registry_routines.h"
#include "foundation/text/text_primitives.h"
#include "foundation/settings/trans_settings.h"

#include <QFileInfo>

#include <algorithm>

namespace wf {

namespace {

// The option of a value name this code names itself. A name missing from the table (the code and the
// table out of step) is refused with a warning: it is neither read nor written.
const TOptionInfo* option(const char16_t* name) {
    const TOptionInfo* info = FindOption(QStringView(name));
    if (!info) qWarning("No stored option is named %s", qPrintable(QString::fromUtf16(name)));
    return info;
}

// A null info counts as a failed write, so a name that option() refused shows up in the result of
// the saver instead of passing unnoticed.
bool writeOption(RegistryAccessor& registry, const TOptionInfo* info, const TTransOptions& options) {
    return info && WriteOptionValue(registry, *info, options);
}

QString productKey() {
    return CurrentAppConst().ProductKey;
}

// Ties a font member to its name in the store and to the parts of it that are kept. Loading and
// saving walk the same table, so a font added there is handled by both.
struct FontEntry {
    // A pointer to member, so the one constant table works for whichever options object is being
    // loaded or saved.
    TFontSpec TTransOptions::*Font;
    const char16_t* Name;
    int Parts;
    bool Dictionary; // also kept by the dictionary program
};

// The first four fonts are kept by name and size. The last three mark words within a text and are
// kept by style and colour only, so they have no name or size of their own in the store.
const FontEntry Fonts[] = {
    {&TTransOptions::FontInterface, u"FontInterface", FontPartName | FontPartSize, true},
    {&TTransOptions::FontDictionary, u"FontDictionary", FontPartName | FontPartSize, true},
    {&TTransOptions::FontWordlist, u"FontWordlist", FontPartName | FontPartSize, true},
    {&TTransOptions::FontEdition, u"FontEdition", FontPartName | FontPartSize, false},
    {&TTransOptions::FontUnknown, u"FontUnknown", FontPartStyle | FontPartColour, false},
    {&TTransOptions::FontNotTranslated, u"FontNotTranslated", FontPartStyle | FontPartColour, false},
    {&TTransOptions::FontPolysemantic, u"FontPolysemantic", FontPartStyle | FontPartColour, false},
};

// Reads a value without applying it. The result is overwritten on failure too, so a value left
// from the previous option cannot be applied to this one. A null info reads as missing, which is
// why callers may use *option(name) once this has returned true.
bool readApplyable(const RegistryAccessor& registry, const TOptionInfo* info,
                   std::optional<QVariant>& value) {
    value = info ? ReadOptionValue(registry, *info) : std::nullopt;
    return value.has_value();
}

bool readApplyable(const RegistryAccessor& registry, const TOptionInfo& info,
                   std::optional<QVariant>& value) {
    return readApplyable(registry, &info, value);
}

} // namespace

// Puts a value that was read into the settings. Plain options are assigned; those with a setter go
// through it, so that loading has the same effect as a change made while the program runs.
void TTransSettings::applyOption(const TOptionInfo& info, const QVariant& value) {
    switch (info.Apply) {
    case OptionApply::Assign: SetOptionValue(*this, info, value); break;
    case OptionApply::SetWorkMode:
        // Numbers from 20 up are ignored and the current mode stays. Whether the product offers
        // the mode is checked later, in LoadMainOptions.
        if (value.toInt() < 20) SetWorkMode(static_cast<quint8>(value.toInt()));
        break;
    case OptionApply::SetToolbarTools: SetToolbarTools(value.toBool()); break;
    case OptionApply::SetHotKeysActive: SetHotKeysActive(value.toBool()); break;
    case OptionApply::SetAutosave: SetAutosave(value.toBool()); break;
    case OptionApply::SetAutosaveInterval: SetAutosaveInterval(value.toInt()); break;
    case OptionApply::SetDictToolbarLetters: SetDictToolbarLetters(value.toBool()); break;
    case OptionApply::SetDictStayOnTop: SetDictStayOnTop(value.toBool()); break;
    }
}

// ---- product key ----

void TTransSettings::LoadCommonOptions() {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
    // Without the product key the options simply keep their present values.
    if (!registry.openKey(productKey(), false)) return;
    std::optional<QVariant> value;
    // The option is read only where the Cyrillic switch applies; SaveCommonOptions has the same
    // condition, so both sides agree on which values belong to the key.
    if (CyrillicSwitch() && readApplyable(registry, option(u"RusSpellingWarning"), value))
        applyOption(*option(u"RusSpellingWarning"), *value);
    // Only these two modes keep this option; the others neither read nor write it.
    const int mode = ProgramMode();
    if ((mode == ProgramModeTranslator || mode == ProgramModeDictionary) &&
        readApplyable(registry, option(u"DontLoadDictsToMemory"), value))
        applyOption(*option(u"DontLoadDictsToMemory"), *value);
}

// Saves the options that all program modes share under the product key. The interface language is
// written here as well, though LoadCommonOptions does not read it: LoadGuiLanguages does, as it
// must check it against the offered languages.
bool TTransSettings::SaveCommonOptions() {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    if (!registry.openKey(productKey(), true)) return false;
    bool ok = writeOption(registry, option(u"GUILang"), *this);
    // The write stands to the left of && so that it is carried out even after an earlier failure.
    // The other savers follow the same pattern, and turning the operands round would skip the
    // remaining writes after the first error.
    if (CyrillicSwitch()) ok = writeOption(registry, option(u"RusSpellingWarning"), *this) && ok;
    const int mode = ProgramMode();
    if (mode == ProgramModeTranslator || mode == ProgramModeDictionary)
        ok = writeOption(registry, option(u"DontLoadDictsToMemory"), *this) && ok;
    // closeKey comes first for the same reason: the key is closed whatever the result so far, and
    // a failure to close counts as well.
    return registry.closeKey() && ok;
}

// ---- shared pieces ----

void TTransSettings::loadRecentFiles(const RegistryAccessor& registry) {
    // The list is replaced, not extended, so files from before the load do not remain.
    RecentFiles.clear();
    for (int i = 0; i < 4; ++i) {
        QString file;
        // Missing and empty entries are left out and the rest move up. If only File0 and File2
        // hold names, the list has two entries.
        if (RegTryReadString(registry, QStringLiteral("File%1").arg(i), file) && !file.isEmpty())
            RecentFiles.append(file);
    }
    // Sent even when nothing was read, since the list may have become empty.
    fire(OnRecentFilesChange);
}

// Writes all four entries each time. For numbers past the end of the list value() gives an empty
// string, which overwrites an older name, and the loader skips it. Files after the fourth are not
// stored.
bool TTransSettings::saveRecentFiles(RegistryAccessor& registry) {
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = RegTryWrite(
                 [&] { registry.writeString(QStringLiteral("File%1").arg(i), RecentFiles.value(i)); }) &&
             ok;
    return ok;
}

// The argument points at the first of four rows that stand next to each other in the option table;
// the three after it are reached by index. The table must keep such a group together.
void TTransSettings::loadWindowGroup(const RegistryAccessor& registry, const TOptionInfo* first) {
    // All four are collected before anything is applied, otherwise a window could end up with a
    // new position and an old size.
    std::optional<QVariant> values[4];
    for (int i = 0; i < 4; ++i) {
        if (!readApplyable(registry, first[i], values[i])) return; // all four or none
    }
    for (int i = 0; i < 4; ++i)
        applyOption(first[i], *values[i]);
}

void TTransSettings::loadFontsAndHistory(const RegistryAccessor& registry, bool dictionaryProgram) {
    for (const FontEntry& entry : Fonts) {
        // The dictionary program keeps only the fonts marked for it; the others retain their
        // current values.
        if (dictionaryProgram && !entry.Dictionary) continue;
        LoadFontFromRegistry(registry, this->*(entry.Font), QString::fromUtf16(entry.Name), entry.Parts);
    }
    DictHistory.clear();
    qint32 count = 0;
    // If the count cannot be read it stays 0 and the history ends up empty.
    RegTryReadInteger(registry, QStringLiteral("DictHistoryCount"), count);
    // A stored count above DictHistoryMax is cut to it. A negative one needs no check, as the loop
    // then does not run.
    count = std::min(count, DictHistoryMax);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("DictHistory%1").arg(i);
        // A missing entry is left out and the following ones move up. An entry that exists but
        // cannot be read is added as an empty text instead, so the two cases differ.
        if (!registry.valueExists(name)) continue;
        QString entry;
        try {
            entry = registry.readString(name);
        } catch (const RegistryError&) {}
        DictHistory.append(entry);
    }
}

// The counterpart of the font loop in loadFontsAndHistory, with the same table and the same filter
// for the dictionary program.
bool TTransSettings::saveFonts(RegistryAccessor& registry, bool dictionaryProgram) {
    bool ok = true;
    for (const FontEntry& entry : Fonts) {
        if (dictionaryProgram && !entry.Dictionary) continue;
        ok = SaveFontToRegistry(registry, this->*(entry.Font), QString::fromUtf16(entry.Name), entry.Parts) &&
             ok;
    }
    return ok;
}

// Writes the count and then the entries. When the history has become shorter, old entries with
// higher numbers stay in the store, but the loader stops at the count and does not see them.
bool TTransSettings::saveHistory(RegistryAccessor& registry) {
    bool ok = RegTryWrite([&] {
        registry.writeInteger(QStringLiteral("DictHistoryCount"), static_cast<qint32>(DictHistory.size()));
    });
    for (int i = 0; i < DictHistory.size(); ++i)
        ok = RegTryWrite(
                 [&] { registry.writeString(QStringLiteral("DictHistory%1").arg(i), DictHistory.at(i)); }) &&
             ok;
    return ok;
}

// ---- translator modes ----

void TTransSettings::LoadMainOptions(bool full) {
    const QString key = ModeKey();
    // A program mode without a key of its own stores nothing, so there is nothing to load.
    if (key.isEmpty()) return;
    {
        RegistryAccessor probe(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (!probe.keyExists(QLatin1Char('\\') + key)) {
            // First run of this program mode: the defaults are written at once.
            if (CyrillicSwitch()) AskCyrillicLayout = true;
            // What is written are the current values of the options, so the defaults must be in
            // place before this method is called. The loading below then runs as on any other
            // start.
            SaveMainOptions();
        }
    }
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
    if (!registry.openKey(key, false)) return;

    // The recent files and the three options after them are read in a partial load as well.
    loadRecentFiles(registry);
    std::optional<QVariant> value;
    for (const char16_t* name : {u"DefaultExt", u"TXTEncoding", u"TextFormatIn"}) {
        if (readApplyable(registry, option(name), value)) applyOption(*option(name), *value);
    }
    // A partial load ends here and leaves key maps, window places, fonts and the remaining options
    // as they are.
    if (!full) return;

    // The key maps lie under the language keys and open these themselves; the key opened above is
    // not involved.
    LoadKeyMaps();
    WindowDefaults.Load(registry);

    // The working mode: a stored mode the product does not offer gives 0; missing gives 0.
    if (readApplyable(registry, option(u"WorkMode"), value))
        applyOption(*option(u"WorkMode"), *value);
    else if (!registry.valueExists(QStringLiteral("WorkMode")))
        WorkMode = 0;
    // Checks the mode however it was set, so it also covers a mode kept because its stored value
    // was unreadable or out of range.
    if (!CurrentAppConst().WorkModes.test(WorkMode)) WorkMode = 0;

    const std::span<const TOptionInfo> table = OptionTable();
    // An index loop and not a range loop, because a window group takes up four rows that are
    // consumed in one step.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TOptionInfo& info = table[i];
        if (!(info.Stores & StoreTrans)) continue;
        // Options with this flag are handled by name elsewhere and must not be applied a second
        // time. ToolbarSpeech is the exception: it is read here, but only in a product with speech
        // output.
        if (info.Flags & OptLoadedApart) {
            if (QStringView(info.Name) == u"ToolbarSpeech" && HasAppFeature(FeatureSpeechOutput) &&
                readApplyable(registry, info, value))
                applyOption(info, *value);
            continue;
        }
        // Some options make sense only with a headword list, and a product without one passes over
        // them. The savers use the same test.
        if ((info.Flags & OptNoFeature6) && HasAppFeature(FeatureNoHeadwordList)) continue;
        if (info.Flags & OptGroupOfFour) {
            loadWindowGroup(registry, &info);
            // Together with the loop's own step this moves past the group: one that starts at row
            // 20 is followed by row 24.
            i += 3;
            continue;
        }
        if (readApplyable(registry, info, value)) applyOption(info, *value);
    }
    // Read into a local first, so the member changes only when the value was really there. This
    // value is handled by its name here and not through the option table.
    bool youSet = false;
    if (RegTryReadBool(registry, QStringLiteral("EnPronounYouEnDeSet"), youSet)) EnPronounYouEnDeSet = youSet;
    loadFontsAndHistory(registry, false);
}

// Writes in two stages: window places and history if positions are to be remembered, the remaining
// preferences if they are to be saved. Recent files and window defaults are written in either
// case. The result is true only if every write that was attempted succeeded.
bool TTransSettings::SaveMainOptions() {
    const QString key = ModeKey();
    if (key.isEmpty()) return false;
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    if (!registry.openKey(key, true)) return false;
    bool ok = true;
    const std::span<const TOptionInfo> table = OptionTable();

    // With the option off, window places and history already in the store stay untouched.
    if (RememberWindowPosition) {
        for (const TOptionInfo& info : table) {
            if (!(info.Stores & StoreTrans) || !(info.Flags & OptWindowPlace)) continue;
            if ((info.Flags & OptNoFeature6) && HasAppFeature(FeatureNoHeadwordList)) continue;
            ok = WriteOptionValue(registry, info, *this) && ok;
        }
        ok = saveHistory(registry) && ok;
    }
    ok = saveRecentFiles(registry) && ok;
    ok = WindowDefaults.Save(registry) && ok;
    // Written whether it is on or off. If it were part of the block below, switching it off would
    // never be stored and it would be on again at the next start.
    ok = writeOption(registry, option(u"AutosavePreferences"), *this) && ok;

    if (AutosavePreferences) {
        for (const TOptionInfo& info : table) {
            // Window places belong to the first stage and must not be written here when positions
            // are not to be remembered. Options saved apart have their own place.
            if (!(info.Stores & StoreTrans) || (info.Flags & (OptWindowPlace | OptSavedApart))) continue;
            if (QStringView(info.Name) == u"AutosavePreferences") continue;
            ok = WriteOptionValue(registry, info, *this) && ok;
        }
        ok = RegTryWrite([&] { registry.writeBool(QStringLiteral("EnPronounYouEnDeSet"), EnPronounYouEnDeSet); }) && ok;
        ok = saveFonts(registry, false) && ok;
        // Opens the language keys itself while the mode key is still open; they are separate
        // accessors.
        ok = SaveKeyMaps() && ok;
    }
    ok = registry.closeKey() && ok;
    // The topics go under the profiles key, so they are saved after the mode key has been closed.
    // They count as preferences and follow the same switch.
    if (AutosavePreferences) ok = Topics.SaveToRegistry(AppFunctions().GetProfilesKey()) && ok;
    return ok;
}

// ---- dictionary program ----

void TTransSettings::LoadDictionaryOptions(bool full) {
    // The dictionary key is asked for by mode and not through ModeKey(), so these options can also
    // be loaded while another program mode is running.
    const QString key = AppFunctions().GetModeKey(ProgramModeDictionary);
    // Only a full load treats a missing key as a first run and writes the defaults. A partial load
    // leaves the store alone.
    if (full) {
        RegistryAccessor probe(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (!probe.keyExists(QLatin1Char('\\') + key)) {
            if (CyrillicSwitch()) AskCyrillicLayout = true;
            SaveDictionaryOptions();
        }
    }
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
    if (!registry.openKey(key, false)) return;
    std::optional<QVariant> value;
    if (readApplyable(registry, option(u"TextFormatIn"), value))
        applyOption(*option(u"TextFormatIn"), *value);
    // A partial load takes over just the text format.
    if (!full) return;

    LoadKeyMaps();
    const std::span<const TOptionInfo> table = OptionTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TOptionInfo& info = table[i];
        if (!(info.Stores & StoreDict)) continue;
        const QStringView name(info.Name);
        // The named options are dealt with before the flag tests further down, so those flags have
        // no influence on them.
        if (name == u"ToolbarTools" || name == u"DictStayOnTop") {
            // Applied through the setter also when missing (then with the current value).
            const bool read = readApplyable(registry, info, value);
            applyOption(info, read ? *value : OptionValue(*this, info));
            continue;
        }
        if (name == u"DictToolbarLetters") {
            // Without a headword list a stored value is not looked at, but the setter is still
            // called with the current one.
            const bool read = !HasAppFeature(FeatureNoHeadwordList) && readApplyable(registry, info, value);
            applyOption(info, read ? *value : OptionValue(*this, info));
            continue;
        }
        if (info.Flags & OptLoadedApart) continue;
        if ((info.Flags & OptNoFeature6) && HasAppFeature(FeatureNoHeadwordList)) continue;
        if (info.Flags & OptGroupOfFour) {
            loadWindowGroup(registry, &info);
            // Three more rows belong to the group just loaded, as in LoadMainOptions.
            i += 3;
            continue;
        }
        if (readApplyable(registry, info, value)) applyOption(info, *value);
    }
    loadFontsAndHistory(registry, true);
}

// Unlike SaveMainOptions, this does not ask whether window positions or preferences are to be
// saved: fonts, history, key maps and all options of the dictionary program are written each time.
bool TTransSettings::SaveDictionaryOptions() {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    if (!registry.openKey(AppFunctions().GetModeKey(ProgramModeDictionary), true)) return false;
    bool ok = true;
    for (const TOptionInfo& info : OptionTable()) {
        if (!(info.Stores & StoreDict) || (info.Flags & OptSavedApart)) continue;
        if ((info.Flags & OptNoFeature6) && HasAppFeature(FeatureNoHeadwordList)) continue;
        // Matches the loader, which does not read this value in a product without a headword list.
        if (QStringView(info.Name) == u"DictToolbarLetters" && HasAppFeature(FeatureNoHeadwordList)) continue;
        ok = WriteOptionValue(registry, info, *this) && ok;
    }
    ok = saveFonts(registry, true) && ok;
    ok = saveHistory(registry) && ok;
    ok = SaveKeyMaps() && ok;
    return registry.closeKey() && ok;
}

// ---- per-language key maps ----

namespace {

// The built-in shortcuts in the order of the map's entries. A list in this order is what
// readShortcuts returns and writeShortcuts expects.
QStringList defaultShortcuts(const TMapKeysInfo& map) {
    QStringList shortcuts;
    for (int j = 0; j < map.Count; ++j)
        shortcuts.append(map.Entry(j).Shortcut);
    return shortcuts;
}

// The stored shortcut texts name + 1 .. name + count, each missing or unreadable one by its default.
QStringList readShortcuts(const RegistryAccessor& registry, const TMapKeysInfo& map, const QString& name) {
    QStringList shortcuts;
    // The stored names count from 1 and the entries from 0: the value ending in 1 belongs to
    // Entry(0).
    for (int j = 1; j <= map.Count; ++j) {
        // The default is put in before the read, and a failed read leaves it there. The list
        // therefore always has map.Count texts.
        QString text = map.Entry(j - 1).Shortcut;
        RegTryReadString(registry, name + QString::number(j), text);
        shortcuts.append(text);
    }
    return shortcuts;
}

// Writes exactly map.Count values. A list that is too short is filled up with defaults: with a
// count of 5 and 3 shortcuts, values 4 and 5 get the built-in ones. Surplus shortcuts are not
// written.
bool writeShortcuts(RegistryAccessor& registry, const TMapKeysInfo& map, const QString& name,
                    const QStringList& shortcuts) {
    bool ok = true;
    for (int j = 1; j <= map.Count; ++j) {
        const QString text = j <= shortcuts.size() ? shortcuts.at(j - 1) : map.Entry(j - 1).Shortcut;
        ok = RegTryWrite([&] { registry.writeString(name + QString::number(j), text); }) && ok;
    }
    return ok;
}

} // namespace

// Sets the built-in state: layout 1 for every language, and for those with a key map the map
// switched on with its default shortcuts.
void TTransSettings::resetKeyMaps() {
    for (int language = 0; language < SettingsLanguageCount; ++language) {
        const std::size_t l = static_cast<std::size_t>(language);
        KeyboardLayoutChoice[l] = 1;
        const TMapKeysInfo& map = AppLangConsts(language).KeyMap;
        if (!map.Exists) continue;
        KeyMapEnabled[l] = true;
        KeyMapShortcuts[l] = defaultShortcuts(map);
        // Russian is the only language with a second map, so the alternative list is filled for it
        // alone.
        if (language == LanguageRussian) KeyMapAltShortcuts[l] = defaultShortcuts(RussianAltKeyMap());
    }
}

// Loads the key maps of the languages that occur in the enabled pairs. PairLanguages must
// therefore be filled first, which LoadPairs does; with an empty list no map would be read.
void TTransSettings::LoadKeyMaps() {
    for (int language = 0; language < SettingsLanguageCount; ++language) {
        const std::size_t l = static_cast<std::size_t>(language);
        const TMapKeysInfo& map = AppLangConsts(language).KeyMap;
        if (PairLanguages.HasLanguage(language) && map.Exists) {
            RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
            // If the language key cannot be opened, the map keeps the state it had, normally the
            // one from resetKeyMaps.
            if (registry.openKey(AppFunctions().GetLanguageKey(language), false)) {
                RegTryReadBool(registry, map.Name, KeyMapEnabled[l]);
                KeyMapShortcuts[l] = readShortcuts(registry, map, map.Name);
                // Emptied for every language and filled again only for Russian, so no other
                // language keeps an alternative list.
                KeyMapAltShortcuts[l].clear();
                if (language == LanguageRussian)
                    KeyMapAltShortcuts[l] =
                        readShortcuts(registry, RussianAltKeyMap(), RussianAltKeyMap().Name);
                const QString tabName = map.Name + QStringLiteral("_TabNo");
                const bool haveChoice = RegTryReadInteger(registry, tabName, KeyboardLayoutChoice[l]);
                // No stored layout means the user has not chosen one yet, so the question is to be
                // asked. This concerns Russian only, the one language with a choice.
                if (!haveChoice && language == LanguageRussian) AskCyrillicLayout = true;
            }
        }
        // Runs for every language, loaded or not, and brings the layout back into range. Russian
        // may have 1 or 2, so a stored 3 becomes 1; all other languages are set to 1 even if
        // something else was stored.
        const bool russianChoice =
            language == LanguageRussian && (KeyboardLayoutChoice[l] == 1 || KeyboardLayoutChoice[l] == 2);
        if (!russianChoice) KeyboardLayoutChoice[l] = 1;
    }
}

bool TTransSettings::SaveKeyMaps() {
    bool ok = true;
    for (int language = 0; language < SettingsLanguageCount; ++language) {
        const std::size_t l = static_cast<std::size_t>(language);
        const TMapKeysInfo& map = AppLangConsts(language).KeyMap;
        // The same selection as in LoadKeyMaps. Stored maps of languages outside the current pairs
        // are left as they are.
        if (!PairLanguages.HasLanguage(language) || !map.Exists) continue;
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!registry.openKey(AppFunctions().GetLanguageKey(language), true)) {
            // One language that cannot be opened makes the result false but does not keep the
            // others from being saved.
            ok = false;
            continue;
        }
        ok = RegTryWrite([&] { registry.writeBool(map.Name, KeyMapEnabled[l]); }) && ok;
        ok = writeShortcuts(registry, map, map.Name, KeyMapShortcuts[l]) && ok;
        if (language == LanguageRussian)
            ok = writeShortcuts(registry, RussianAltKeyMap(), RussianAltKeyMap().Name,
                                KeyMapAltShortcuts[l]) &&
                 ok;
        ok = RegTryWrite([&] {
                 registry.writeInteger(map.Name + QStringLiteral("_TabNo"), KeyboardLayoutChoice[l]);
             }) &&
             ok;
        ok = registry.closeKey() && ok;
    }
    return ok;
}

// ---- pairs, help files, unit conversions ----

void TTransSettings::LoadPairs(int startPair) {
    // Sets the current pairs of translator and dictionary and then builds the lists of offered
    // pairs and their languages. The key maps and the unit conversions are based on these lists,
    // so it has to run before both.
    const TOBWAppConst& record = CurrentAppConst();
    // The present values are the starting point, so a pair that cannot be read keeps its value and
    // then goes through the same check as a stored one.
    int trans = TranslationPairTrans;
    int dict = TranslationPairDict;
    int ext = LastTranslationPairExt;
    const QString key = ModeKey();
    if (!key.isEmpty()) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (registry.openKey(key, false)) {
            std::optional<QVariant> value;
            if (readApplyable(registry, option(u"TranslationPairTrans"), value)) trans = value->toInt();
            if (readApplyable(registry, option(u"TranslationPairDict"), value)) dict = value->toInt();
            if (readApplyable(registry, option(u"LastTranslationPairExt"), value)) ext = value->toInt();
        }
    }
    // A stored pair may not be enabled in this product; the default pair then replaces it. The
    // pair in ext is taken over without this check.
    if (!IsLanguagePairEnabled(trans, true)) trans = record.DefaultPair;
    if (!IsLanguagePairEnabled(dict, true)) dict = record.DefaultPair;
    // A start pair given by the caller outranks the stored pairs of both translator and
    // dictionary. It is applied after the check, so it is up to the caller to pass an enabled one.
    // The ext pair is not affected.
    if (startPair != 0) {
        trans = startPair;
        dict = startPair;
    }
    TranslationPairTrans = static_cast<quint8>(trans);
    TranslationPairDict = static_cast<quint8>(dict);
    LastTranslationPairExt = static_cast<quint8>(ext);

    Pairs.Clear();
    // Added ahead of the loop so that the default pair heads the list.
    if (record.UseDefaultPair) Pairs.Add(record.DefaultPair);
    for (int source = 0; source < LanguageCount; ++source) {
        for (int target = 0; target < LanguageCount; ++target) {
            const int pair = EncodeLanguagePair(source, target);
            // Not every combination of two languages has a pair number, hence the first test. The
            // last one keeps the default pair, which is already in the list, from being added
            // twice.
            if (pair != NoLanguagePair && IsLanguagePairEnabled(pair, true) && Pairs.IndexOfPair(pair) < 0)
                Pairs.Add(pair);
        }
    }
    // Numbers 49 to 51 are added on the strength of the product record alone, without
    // IsLanguagePairEnabled, and only when the test feature is on.
    if (HasTestFeature(TestFeatureExtraPairs)) {
        const bool anyBundle =
            record.ExtraPairs.test(49) || record.ExtraPairs.test(50) || record.ExtraPairs.test(51);
        if (anyBundle) {
            for (int bundle = 49; bundle <= 51; ++bundle) {
                if (record.ExtraPairs.test(static_cast<std::size_t>(bundle))) Pairs.Add(bundle);
            }
        }
    }

    PairLanguages.Clear();
    // Collects each language once, in the order in which the pairs first mention it, source before
    // target. Polish to English followed by English to Polish gives just Polish and English.
    for (int pair : Pairs.PairNumbers()) {
        int source = 0;
        int target = 0;
        DecodeLanguagePair(pair, source, target);
        if (!PairLanguages.HasLanguage(source)) PairLanguages.Add(source);
        if (!PairLanguages.HasLanguage(target)) PairLanguages.Add(target);
    }
}

// Lists the help files that belong to the running product and are present on disk. The captions
// are not set here; ApplyGuiLanguage updates them through HelpFiles.UpdateCaptions.
void TTransSettings::LoadHelpFiles() {
    HelpFiles.Items.clear();
    const int productId = CurrentProductId();
    const QString folder = GetProgramFolder();
    for (const THelpFileData& entry : HelpFileTable()) {
        if (std::find(entry.ProductIds.begin(), entry.ProductIds.end(), productId) == entry.ProductIds.end())
            continue;
        // Folder and file name are joined without a separator, so the folder has to end with one.
        // A file that is not installed is left out, so the list offers nothing that cannot be
        // opened.
        if (!QFileInfo::exists(folder + entry.FileName)) continue;
        TPlikPomocyItem item;
        item.FileName = folder + entry.FileName;
        item.HelpKind = entry.Kind;
        item.HelpLanguage = entry.Language;
        item.HelpVariant = entry.Variant;
        item.HelpData = entry.Data;
        HelpFiles.Items.push_back(item);
    }
}

// Makes one conversion entry for each offered pair, in the order of Pairs. Existing entries are
// dropped, so settings held in them are lost when the list is rebuilt, and it must be rebuilt
// after LoadPairs has changed the pairs.
void TTransSettings::BuildUnitConversionPairs() {
    UnitConversions.Items.clear();
    for (int pair : Pairs.PairNumbers()) {
        TLanguagePairUnitConversionItem item;
        item.Pair = static_cast<quint8>(pair);
        UnitConversions.Items.push_back(item);
    }
}

} // namespace wf
