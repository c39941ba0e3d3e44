#pragma once

// Small helpers over the settings store: read or write one value under a key in one call (the user
// root tried before the machine root where a value may live in either), and typed reads and writes
// on a key the caller has opened. None of them raises.

#include "platform/registry_accessor.h"

#include <memory>

namespace wf {

// Creates an accessor on the root with read access (readOnly) or full access, and opens the key,
// creating it unless readOnly. The result is whether the key opened. The caller always closes with
// CloseRegistryKey, also after a false result.
bool OpenRegistryKey(std::unique_ptr<RegistryAccessor>& registry, RegistryRoot root, const QString& key,
                     bool readOnly);
// Closes the key and frees the accessor, clearing the variable; false when the changes made through it
// could not be stored.
bool CloseRegistryKey(std::unique_ptr<RegistryAccessor>& registry);

// True when the key opened and the value exists. The value is then read; when reading fails (a value of
// another type) the variable keeps what it held and the result stays true. With a false result the
// variable is untouched.
bool RegReadBool(RegistryRoot root, const QString& key, const QString& name, bool& value);
bool RegReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value);
bool RegReadString(RegistryRoot root, const QString& key, const QString& name, QString& value);

// The read under the user root; only when that gives false, under the machine root.
bool RegReadBoolUserOrMachine(const QString& key, const QString& name, bool& value);
bool RegReadIntegerUserOrMachine(const QString& key, const QString& name, qint32& value);
bool RegReadStringUserOrMachine(const QString& key, const QString& name, QString& value);

// Opens the key with full access, creating it, and writes; false when the key did not open or the write
// failed.
bool RegWriteBool(RegistryRoot root, const QString& key, const QString& name, bool value);
bool RegWriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value);
bool RegWriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value);

// The write under the user root and, only when that succeeded, under the machine root; true only when
// both succeeded (an ordinary user gets the user value written and false).
bool RegWriteBoolUserAndMachine(const QString& key, const QString& name, bool value);
bool RegWriteIntegerUserAndMachine(const QString& key, const QString& name, qint32 value);

// On an opened key: the stored value when it exists and has that type, else the default.
bool RegValueBool(const RegistryAccessor& registry, const QString& name, bool defaultValue);
qint32 RegValueInteger(const RegistryAccessor& registry, const QString& name, qint32 defaultValue);
QString RegValueString(const RegistryAccessor& registry, const QString& name, const QString& defaultValue);

// On an opened key: reads the value into the variable and gives true when it exists and has that type;
// otherwise the variable keeps what it held and the result is false.
bool RegTryReadBool(const RegistryAccessor& registry, const QString& name, bool& value);
bool RegTryReadInteger(const RegistryAccessor& registry, const QString& name, qint32& value);
bool RegTryReadString(const RegistryAccessor& registry, const QString& name, QString& value);
// The same with a read of one's own (called with the name; it raises RegistryError for a missing value
// or one of another type), for values that are converted as they are read.
template <typename T, typename Read>
bool RegTryRead(const QString& name, T& value, Read read) {
    try {
        value = read(name);
        return true;
    } catch (const RegistryError&) {
        return false;
    }
}

// On an opened key: makes the writes; false when one of them failed (the ones after it are not made).
template <typename Write>
bool RegTryWrite(Write write) {
    try {
        write();
        return true;
    } catch (const RegistryError&) {
        return false;
    }
}

// On an opened key: writes the value; any failure is ignored.
void RegSetBool(RegistryAccessor& registry, const QString& name, bool value);
void RegSetInteger(RegistryAccessor& registry, const QString& name, qint32 value);
void RegSetString(RegistryAccessor& registry, const QString& name, const QString& value);

} // namespace wf
