/*
 * Moves option values between the fields of TTransOptions, QVariant and an open registry key,
 * driven by one constant table. ReadOptionValue turns a stored value into a variant within the
 * row's range, and SetOptionValue puts a variant into the field; the other way, WriteOptionValue
 * fetches the field through OptionValue and passes it to WriteOptionVariant. Registry access goes
 * by the row's Type, field access by the type of its member pointer, so the two must agree in each
 * row. Stores, Flags and Apply are only carried here; acting on them is left to the callers.
 */
#include "foundation/settings/option_table.h"

#include <QStringView>

namespace wf {

namespace {

constexpr quint8 T = StoreTrans;
constexpr quint8 D = StoreDict;
// The stores are bits, 1 | 2 = 3, so a TD row belongs to the translator's key and to the
// dictionary's key.
constexpr quint8 TD = StoreTrans | StoreDict;
constexpr quint8 P = StoreProduct;

// Flags shared by the window rows: 4 | 16 = 20. A row that opens a group of four adds 2 and
// carries 22.
constexpr quint32 Window = OptOnlyRemembered | OptWindowPlace;

// One row: the field's name is also the value name.
#define WF_OPT(type, field, stores, ...)                                                                     \
    TOptionInfo {                                                                                            \
        u"" #field, OptionType::type, stores, &TTransOptions::field, __VA_ARGS__                             \
    }

// After the stores come flags, apply, ClampAbove, ClampTo and NegativeToZero, by position, so a
// row with a range must spell out the flags and OptionApply::Assign before it. The macro turns the
// field's name into the value name: renaming a field also renames its registry value, and settings
// stored under the old name are no longer found. The compiler does not check the type word against
// the field, because the member pointer picks its own variant alternative. OptGroupOfFour stands
// on the left edge, with top, width and height in the next three rows.
const TOptionInfo Options[] = {
    WF_OPT(Bool, AskIfOverwrite, T),
    WF_OPT(Bool, RemoveTranslated, T),
    WF_OPT(Bool, SaveTemporaryFiles, T),
    WF_OPT(Bool, EndOfTranslationMessage, T),
    WF_OPT(Int, CopySource, T),
    WF_OPT(Bool, UseArchive, T),
    WF_OPT(Bool, AddTranslationToArchive, T),
    WF_OPT(Int, ArchivePercent, T),
    WF_OPT(Bool, QuickTranslation, T),
    WF_OPT(Byte, TextFormatIn, TD, OptLoadedApart, OptionApply::Assign, 9, 0),
    WF_OPT(Int, HotKey1, TD),
    WF_OPT(Int, HotKey2, TD),
    WF_OPT(Int, HotKeyModifier1, TD),
    WF_OPT(Int, HotKeyModifier2, TD),
    WF_OPT(Bool, HotKeyEnabled, TD, 0, OptionApply::SetHotKeysActive),
    WF_OPT(Bool, HotKeySeparate, TD),
    WF_OPT(Bool, HotKeyActivateWindow, TD),
    WF_OPT(Bool, HotKeyAlwaysShowWindow, TD),
    WF_OPT(Bool, HotKeyDictionary, T),
    WF_OPT(Bool, HotKeyTranslator, T),
    WF_OPT(Bool, HotKeyTranslationClear, T),
    WF_OPT(Bool, HotKeyTranslateInstantly, T),
    WF_OPT(Bool, HotKeyMinimizeActive, TD),
    WF_OPT(Colour, DictColorEntry, D),
    WF_OPT(Colour, DictColorPOS, D),
    WF_OPT(Colour, DictColorGender, D),
    WF_OPT(Colour, DictColorOther, D),
    WF_OPT(Colour, DictColorTranslation, D),
    WF_OPT(Colour, DictColorBackground, D),
    WF_OPT(Byte, WorkMode, T, OptLoadedApart, OptionApply::SetWorkMode),
    WF_OPT(Byte, TranslationPairTrans, TD, OptLoadedApart),
    WF_OPT(Byte, TranslationPairDict, TD, OptLoadedApart),
    WF_OPT(Byte, LastTranslationPairExt, TD, OptLoadedApart),
    WF_OPT(Byte, GUILang, P, OptLoadedApart | OptSavedApart),
    WF_OPT(Bool, StateBars, T),
    WF_OPT(Bool, ToolbarTools, TD, 0, OptionApply::SetToolbarTools),
    WF_OPT(Bool, MainStateBar, T),
    WF_OPT(Bool, ToolbarFormat, T),
    WF_OPT(Bool, ToolbarSpeech, T, OptLoadedApart),
    WF_OPT(Bool, AutosavePreferences, T),
    WF_OPT(Bool, TranslateAfterImport, T),
    WF_OPT(Bool, SencondMeaning, T),
    WF_OPT(Bool, TranslateCapitalized, T),
    WF_OPT(Bool, TranslateUppercase, T),
    WF_OPT(Bool, CursorInBottom, T),
    WF_OPT(Bool, SavePreviousTranslation, T),
    WF_OPT(Bool, FrNoAccents, T),
    WF_OPT(Bool, FrNoAccentsUpper, T),
    WF_OPT(Bool, FrDifferentiateA, T),
    WF_OPT(Bool, ItNoAccents, T),
    WF_OPT(Bool, EnChangeOrderObjectQualifierEnPl, T),
    WF_OPT(Bool, SeparateFormat, T),
    WF_OPT(Bool, BlockKeyboardLayout, T),
    WF_OPT(Bool, CheckTextDirection, T),
    WF_OPT(Bool, PlTyWyZWielkiejXxPl, T),
    WF_OPT(Bool, PlPomijajZaimkiOsoboweXxPl, T),
    WF_OPT(Bool, PlImperativProszeXxPl, T),
    WF_OPT(Byte, EnPronounYouEnPl, T, 0, OptionApply::Assign, 7, 0),
    WF_OPT(Byte, EnPronounYouEnDe, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Byte, EnPronounYouEnFr, T, 0, OptionApply::Assign, 1, 0),
    WF_OPT(Byte, EnPronounYouEnIt, T, 0, OptionApply::Assign, 3, 0),
    WF_OPT(Byte, EnPronounYouEnEs, T, 0, OptionApply::Assign, 4, 0),
    WF_OPT(Byte, EnPronounYouEnPt, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Bool, MaleSubject, T),
    WF_OPT(Bool, EnArchaicText, T),
    WF_OPT(Bool, EnInsertArticles, T),
    WF_OPT(Bool, PlChangeOrderPlEn, T),
    WF_OPT(Bool, PlChangeOrderPlDe, T),
    WF_OPT(Bool, PlChangeOrderPlFr, T),
    WF_OPT(Bool, PlChangeOrderPlIt, T),
    WF_OPT(Bool, PlChangeOrderPlEs, T),
    WF_OPT(Bool, PlPanPaniPolite, T),
    WF_OPT(Int, EnOutputText, T, 0, OptionApply::Assign, -1, 0, true),
    WF_OPT(Byte, DePronounSie, T, 0, OptionApply::Assign, 4, 4),
    WF_OPT(Bool, DeMaleSubject, T),
    WF_OPT(Bool, DeWritingSS, T),
    WF_OPT(Bool, DeWritingTwoLetter, T),
    WF_OPT(Bool, DeArchaicText, T),
    WF_OPT(Bool, DeShortFormE, T),
    WF_OPT(Bool, DeCompounds3Off, T),
    WF_OPT(Bool, DeCompoundsOff, T),
    WF_OPT(Bool, DeCompoundsAll, T),
    WF_OPT(Bool, DeChangeOrder, T),
    WF_OPT(Bool, DePerfectForWerden, T),
    WF_OPT(Bool, DeDuIhrCapitalizeXxDe, T),
    WF_OPT(Byte, FrPronounVousFrPl, T, 0, OptionApply::Assign, 6, 0),
    WF_OPT(Byte, FrPronounVousFrDe, T, 0, OptionApply::Assign, 1, 1),
    WF_OPT(Bool, FrMaleSubject, T),
    WF_OPT(Bool, FrPronounTuMale, T),
    WF_OPT(Bool, FrChangeOrderAdjectiveAttribute, T),
    WF_OPT(Bool, FrTranslateOnAsMyFrPl, T),
    WF_OPT(Bool, FrTranslateOnAsWirFrDe, T),
    WF_OPT(Byte, ItPronounLei, T, 0, OptionApply::Assign, 1, 0),
    WF_OPT(Byte, ItPronounLoro, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Bool, ItMaleSubject, T),
    WF_OPT(Bool, ItPronounTuMale, T),
    WF_OPT(Bool, ItApostropheAsAccent, T),
    WF_OPT(Bool, ItOmitPersonalPronounsXxIt, T),
    WF_OPT(Byte, EsPronounUsted, T, 0, OptionApply::Assign, 1, 0),
    WF_OPT(Byte, EsPronounUstedes, T, 0, OptionApply::Assign, 3, 0),
    WF_OPT(Bool, EsMaleSubject, T),
    WF_OPT(Bool, EsPronounTuMale, T),
    WF_OPT(Int, EsOutputText, T, 0, OptionApply::Assign, -1, 0, true),
    WF_OPT(Bool, EsOmitPersonalPronounsXxEs, T),
    WF_OPT(Bool, PtOmitPersonalPronounsXxPt, T),
    WF_OPT(Byte, RuPlPronounVy, T, 0, OptionApply::Assign, 6, 0),
    WF_OPT(Byte, RuXxConvertUnknown, T, 0, OptionApply::Assign, 4, 0),
    WF_OPT(Byte, RuXxConvertNotTranslated, T, 0, OptionApply::Assign, 4, 0),
    WF_OPT(Byte, XxRuConvertUnknown, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Byte, XxRuConvertNotTranslated, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Bool, RuMaleSubject, T),
    WF_OPT(Bool, RuSovetskijRadziecki, T),
    WF_OPT(Byte, RuPronounMyRuPl, T, 0, OptionApply::Assign, 1, 0),
    WF_OPT(Byte, RuPronounOniRuPl, T, 0, OptionApply::Assign, 1, 0),
    WF_OPT(Byte, RuFutureTense, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Byte, RusImperativeMood, T, 0, OptionApply::Assign, 6, 0),
    WF_OPT(Byte, PlImperativeMoodPlRu, T, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Bool, PlChangeOrderAdjectiveAttributePlRu, T),
    WF_OPT(Bool, AutodetectTopic, T),
    WF_OPT(Byte, DisplayPronunciation, TD, 0, OptionApply::Assign, 2, 0),
    WF_OPT(Bool, FastSearch, TD),
    WF_OPT(Bool, ShowPhrases, TD),
    WF_OPT(Byte, RuDisplayUnderEntry, TD),
    WF_OPT(Bool, RusSpellingWarning, P, OptLoadedApart | OptSavedApart),
    WF_OPT(Int, Left, T, OptGroupOfFour | Window),
    WF_OPT(Int, Top, T, Window),
    WF_OPT(Int, Width, T, Window),
    WF_OPT(Int, Height, T, Window),
    WF_OPT(Int, DictLeft, TD, OptGroupOfFour | Window),
    WF_OPT(Int, DictTop, TD, Window),
    WF_OPT(Int, DictWidth, TD, Window),
    WF_OPT(Int, DictHeight, TD, Window),
    WF_OPT(Int, DictWordlistWidth, TD, Window),
    WF_OPT(Bool, DictWordlist, TD, OptNoFeature6 | Window),
    WF_OPT(Bool, DictShowNearestEntry, TD, Window),
    WF_OPT(Int, DictHistoryMax, TD, Window),
    WF_OPT(Int, TableWindowLeft, T, OptGroupOfFour | Window),
    WF_OPT(Int, TableWindowTop, T, Window),
    WF_OPT(Int, TableWindowWidth, T, Window),
    WF_OPT(Int, TableWindowHeight, T, Window),
    WF_OPT(Int, UserDictLeft, TD, OptGroupOfFour | Window),
    WF_OPT(Int, UserDictTop, TD, Window),
    WF_OPT(Int, UserDictWidth, TD, Window),
    WF_OPT(Int, UserDictHeight, TD, Window),
    WF_OPT(Int, UserDictWordlistWidth, TD, Window),
    WF_OPT(Bool, UseAutocorrection, T),
    WF_OPT(Bool, ShowCurrentWordInDictionary, T),
    WF_OPT(Bool, HighlightUnknown, T),
    WF_OPT(Bool, HighlightNotTranslated, T),
    WF_OPT(Bool, HighlightPolysemantic, T),
    WF_OPT(Bool, RememberWindowPosition, T),
    WF_OPT(Bool, AskIfSaveChanges, T),
    WF_OPT(String, DefaultExt, T, OptLoadedApart),
    WF_OPT(Byte, TXTEncoding, T, OptLoadedApart),
    WF_OPT(Bool, EnPlPerfectForPast, T),
    WF_OPT(Bool, EnPlPerfectForFuture, T),
    WF_OPT(Bool, EnPlPerfectForModal, T),
    WF_OPT(Bool, EnPlPerfectForInfinitive, T),
    WF_OPT(Bool, Autosave, T, 0, OptionApply::SetAutosave),
    WF_OPT(Bool, AutosaveOnlyTranslation, T),
    WF_OPT(Int, AutosaveTimeMin, T, 0, OptionApply::SetAutosaveInterval),
    WF_OPT(Bool, ShowDictionaryHints, T),
    WF_OPT(Bool, DictClickToDefine, T),
    WF_OPT(Bool, DontLoadDictsToMemory, P, OptLoadedApart | OptSavedApart),
    WF_OPT(Bool, TransAllDictionaries, T),
    WF_OPT(Bool, SpeechRecoAutoTranslate, T),
    WF_OPT(Bool, ExtDictAllDictionaries, D),
    WF_OPT(Bool, DictToolbarLetters, D, OptLoadedApart, OptionApply::SetDictToolbarLetters),
    WF_OPT(Bool, DictStayOnTop, D, OptLoadedApart, OptionApply::SetDictStayOnTop),
    WF_OPT(Bool, PrintEntry, TD),
    WF_OPT(Bool, PrintNotes, TD),
    WF_OPT(Bool, NotesUnderEntry, TD),
    WF_OPT(Bool, EditFindWholeWord, TD),
    WF_OPT(Bool, EditFindMatchCase, TD),
    WF_OPT(Bool, MinimizeToTray, D),
    WF_OPT(Bool, RunOnStartup, D),
    WF_OPT(Bool, IgnoreUppercase, T),
    WF_OPT(Bool, IgnoreWithNumbers, T),
    WF_OPT(Bool, IgnoreRepeated, T),
    WF_OPT(Bool, SuggestionsFromMainDict, T),
    WF_OPT(Bool, SuggestionsFromInflections, T),
    WF_OPT(Bool, SuggestionsFromUserDict, T),
};

#undef WF_OPT

// Calls the visitor with the row's member pointer. The visitor is compiled for each field type in
// OptionField and must return the same type for all of them, as std::visit requires.
template <typename Visitor>
auto visitField(const TOptionInfo& info, Visitor&& visitor) {
    return std::visit(std::forward<Visitor>(visitor), info.Field);
}

} // namespace

// The span views the constant array itself, so it and pointers to its rows stay valid while the
// program runs.
std::span<const TOptionInfo> OptionTable() {
    return Options;
}

// Walks the rows from the top and compares case-sensitively. The result points into the table, so
// the caller must not free it.
const TOptionInfo* FindOption(QStringView name) {
    for (const TOptionInfo& info : Options) {
        if (QStringView(info.Name) == name) return &info;
    }
    return nullptr;
}

QVariant OptionValue(const TTransOptions& options, const TOptionInfo& info) {
    // The return type is written out because the two branches build their variants from different
    // types, and the visit needs one common type.
    return visitField(info, [&](auto member) -> QVariant {
        using Value = std::remove_cvref_t<decltype(options.*member)>;
        // A byte is widened to int, so the variant holds the same type that ReadOptionValue gives
        // for a Byte row.
        if constexpr (std::is_same_v<Value, quint8>)
            return QVariant(int(options.*member));
        else
            return QVariant::fromValue(options.*member);
    });
}

// Converts by the field's own type, not by info.Type, and applies no range: clamping happens only
// in ReadOptionValue, so a value from elsewhere must already be in range. A variant that cannot be
// converted gives false, 0 or an empty string, which overwrites the field. info.Apply is not
// looked at, so an option with a setter gets a plain assignment here.
void SetOptionValue(TTransOptions& options, const TOptionInfo& info, const QVariant& value) {
    visitField(info, [&](auto member) {
        using Value = std::remove_cvref_t<decltype(options.*member)>;
        // The branches are chosen at compile time. The last else takes whatever type is left,
        // which is TColor now; a type added to OptionField needs its own branch before it. The
        // byte branch keeps the low eight bits, so 256 is stored as 0 and -1 as 255.
        if constexpr (std::is_same_v<Value, bool>)
            options.*member = value.toBool();
        else if constexpr (std::is_same_v<Value, qint32>)
            options.*member = value.toInt();
        else if constexpr (std::is_same_v<Value, quint8>)
            options.*member = static_cast<quint8>(value.toInt() & 0xFF);
        else if constexpr (std::is_same_v<Value, QString>)
            options.*member = value.toString();
        else
            options.*member = static_cast<TColor>(value.toUInt());
    });
}

// The key must already be open. Only RegistryError is caught, so any other exception reaches the
// caller.
std::optional<QVariant> ReadOptionValue(const RegistryAccessor& registry, const TOptionInfo& info) {
    const QString name = info.name();
    try {
        // A missing value raises like one of another type.
        switch (info.Type) {
        case OptionType::Bool: return QVariant(registry.readBool(name));
        case OptionType::String: return QVariant(registry.readString(name));
        // The registry holds a signed integer. The cast keeps all 32 bits, so a colour with the
        // top bit set, stored as a negative number, comes back unchanged: -16777211 gives
        // 0xFF000005.
        case OptionType::Colour: return QVariant(static_cast<uint>(registry.readInteger(name)));
        case OptionType::Int: {
            qint32 value = registry.readInteger(name);
            // With NegativeToZero, as for EnOutputText, a stored -1 reads as 0 and a stored 5
            // stays 5. ClampAbove is not applied to Int rows, so a row cannot limit an integer
            // from above.
            if (info.NegativeToZero && value < 0) value = 0;
            return QVariant(value);
        }
        case OptionType::Byte: {
            // The mask comes before the range test, so only the low byte is judged: for
            // EnPronounYouEnPl, with the limit 7, a stored 263 becomes 7 and is kept.
            int value = registry.readInteger(name) & 0xFF;
            // The test for a limit of 0 or more is needed because every byte is above -1, and
            // without it rows with no range would all read as ClampTo. ClampTo need not be 0:
            // DePronounSie has the limit 4 and turns a stored 9 into 4, while TextFormatIn has the
            // limit 9 and turns a stored 12 into 0.
            if (info.ClampAbove >= 0 && value > info.ClampAbove) value = info.ClampTo;
            return QVariant(value);
        }
        }
    } catch (const RegistryError&) {
        // missing or of another type: the option keeps its value
    }
    // Reached after a caught error. An empty result is distinct from a stored false or 0, which
    // comes back as a filled optional.
    return std::nullopt;
}

// Writes the value as given, without the row's range, so an out-of-range number lands in the
// registry and is corrected only when ReadOptionValue reads it. The variant is converted by
// info.Type, and one that does not convert is written as false, 0 or an empty string.
bool WriteOptionVariant(RegistryAccessor& registry, const TOptionInfo& info, const QVariant& value) {
    const QString name = info.name();
    try {
        switch (info.Type) {
        case OptionType::Bool: registry.writeBool(name, value.toBool()); break;
        case OptionType::String: registry.writeString(name, value.toString()); break;
        // The reverse of the cast in ReadOptionValue: the same 32 bits go out as a signed integer.
        case OptionType::Colour: registry.writeInteger(name, static_cast<qint32>(value.toUInt())); break;
        case OptionType::Int:
        // Bytes and integers share the integer form in the registry, which is why reading a byte
        // has to mask it.
        case OptionType::Byte: registry.writeInteger(name, value.toInt()); break;
        }
        return true;
    } catch (const RegistryError&) {
        // The failure becomes a return value, so a caller saving many options can go on with the
        // next one.
        return false;
    }
}

// Writes whatever row it is given: the caller opens the key that fits info.Stores and first checks
// the conditions in info.Flags.
bool WriteOptionValue(RegistryAccessor& registry, const TOptionInfo& info, const TTransOptions& options) {
    return WriteOptionVariant(registry, info, OptionValue(options, info));
}

} // namespace wf
