#pragma once

// The table of the stored options: for every option of TTransOptions that lives in the registry, its
// value name (also the field's name), its type, the keys that keep it, its conditions and its range on
// reading. The settings object loads and saves through it; tests walk it to check every option.

#include "foundation/settings/trans_options.h"
#include "platform/registry_accessor.h"

#include <QVariant>

#include <optional>
#include <span>
#include <variant>

namespace wf {

enum class OptionType { Bool, Int, Byte, String, Colour };

// Where an option is stored.
enum OptionStore : quint8 {
    StoreTrans = 1,   // the key of the running translator mode (1, 3 or 7)
    StoreDict = 2,    // the dictionary program's key (mode 5)
    StoreProduct = 4, // the product key
};

enum OptionFlag : quint32 {
    // Handled by its own code when loading (read early, read by the pair or language loaders, applied
    // through a setter or under a product condition); the generic loop leaves it out.
    OptLoadedApart = 1,
    // The first of four window-place values that are read only when all four are there.
    OptGroupOfFour = 2,
    // The translator writes it only with RememberWindowPosition.
    OptOnlyRemembered = 4,
    // Read and written only when product feature 6 is off.
    OptNoFeature6 = 8,
    // Written by the translator's saver before its AutosavePreferences test (with the window places).
    OptWindowPlace = 16,
    // Saved by its own code (the product-key values).
    OptSavedApart = 32,
};

// How a read value is put into force.
enum class OptionApply {
    Assign,
    SetWorkMode,
    SetToolbarTools,
    SetHotKeysActive,
    SetAutosave,
    SetAutosaveInterval,
    SetDictToolbarLetters,
    SetDictStayOnTop,
};

using OptionField = std::variant<bool TTransOptions::*, qint32 TTransOptions::*, quint8 TTransOptions::*,
                                 QString TTransOptions::*, TColor TTransOptions::*>;

struct TOptionInfo {
    const char16_t* Name;
    OptionType Type;
    quint8 Stores; // OptionStore bits
    OptionField Field;
    quint32 Flags = 0;
    OptionApply Apply = OptionApply::Assign;
    // Range on reading: a byte above ClampAbove becomes ClampTo; an int below 0 becomes 0 when
    // NegativeToZero is set. -1: no upper bound.
    int ClampAbove = -1;
    int ClampTo = 0;
    bool NegativeToZero = false;

    QString name() const { return QString::fromUtf16(Name); }
};

// Every stored option, in the order of the fields of TTransOptions.
std::span<const TOptionInfo> OptionTable();
// The option of a value name (exact), or null.
const TOptionInfo* FindOption(QStringView name);

// The field's value: bool, int (qint32), byte (quint8 as int), string, colour (quint32 as uint).
QVariant OptionValue(const TTransOptions& options, const TOptionInfo& info);
void SetOptionValue(TTransOptions& options, const TOptionInfo& info, const QVariant& value);

// Reads the option's value from the open key with the option's range applied. Empty when the value is
// missing or cannot be read (another type); the caller then keeps the option's current value.
std::optional<QVariant> ReadOptionValue(const RegistryAccessor& registry, const TOptionInfo& info);
// Writes the option's value of options into the open key; false when the write failed.
bool WriteOptionValue(RegistryAccessor& registry, const TOptionInfo& info, const TTransOptions& options);
// Writes a value of the option's type; false when the write failed.
bool WriteOptionVariant(RegistryAccessor& registry, const TOptionInfo& info, const QVariant& value);

} // namespace wf
