/*
 * Reads and writes single registry values and turns the accessor's exceptions into results. One
 * group takes a root and key and does the whole round of open, access and close through readOne
 * and writeOne; the other works on an accessor the caller has already opened and leaves it open.
 * Both groups of readers share the same small lambdas. Opening and closing catch every
 * std::exception, whereas the accesses to values catch RegistryError alone.
 */
#include "foundation/io/registry_routines.h"

namespace wf {

namespace {

// True means that the value exists, not that it was read: with a value of another type the result
// is still true and the variable is unchanged. Callers should therefore set their default in the
// variable beforehand.
template <typename T, typename Read>
bool readOne(RegistryRoot root, const QString& key, const QString& name, T& value, Read read) {
    std::unique_ptr<RegistryAccessor> registry;
    bool result = false;
    if (OpenRegistryKey(registry, root, key, true) && registry->valueExists(name)) {
        result = true;
        try {
            value = read(*registry, name);
        } catch (const RegistryError&) {
            // a value of another type: the variable keeps what it held
        }
    }
    // Reached after a failed open too, when the accessor may exist without an open key;
    // CloseRegistryKey also accepts an empty pointer.
    CloseRegistryKey(registry);
    return result;
}

template <typename Write>
bool writeOne(RegistryRoot root, const QString& key, const QString& name, Write write) {
    std::unique_ptr<RegistryAccessor> registry;
    bool result = false;
    if (OpenRegistryKey(registry, root, key, false)) {
        try {
            write(*registry, name);
            result = true;
        } catch (const RegistryError&) {}
    }
    // The value is only written once the store has taken it.
    const bool closed = CloseRegistryKey(registry);
    return result && closed;
}

// Unlike readOne, this gives no sign of whether the value or the default was returned.
template <typename T, typename Read>
T valueOr(const RegistryAccessor& registry, const QString& name, T defaultValue, Read read) {
    try {
        return read(registry, name);
    } catch (const RegistryError&) {
        return defaultValue;
    }
}

template <typename Write>
void setIgnoringFailure(Write write) {
    try {
        write();
    } catch (const RegistryError&) {}
}

const auto readBool = [](const RegistryAccessor& r, const QString& n) { return r.readBool(n); };
const auto readInteger = [](const RegistryAccessor& r, const QString& n) { return r.readInteger(n); };
const auto readString = [](const RegistryAccessor& r, const QString& n) { return r.readString(n); };

} // namespace

// Reading asks for read access only, so keys the user may not change can still be read. On false
// the pointer may hold an accessor (openKey refused) or be as it was before (the constructor
// threw), so callers pass it to CloseRegistryKey in either case.
bool OpenRegistryKey(std::unique_ptr<RegistryAccessor>& registry, RegistryRoot root, const QString& key,
                     bool readOnly) {
    try {
        registry = std::make_unique<RegistryAccessor>(root, readOnly ? RegistryAccessor::Access::Read
                                                                     : RegistryAccessor::Access::Full);
        return registry->openKey(key, !readOnly);
    } catch (const std::exception&) {
        return false;
    }
}

// The accessor is destroyed whatever closeKey reports, so the pointer is empty afterwards and a
// second call does nothing and returns true. The result matters after writing, where false means
// that the values may not have been stored.
bool CloseRegistryKey(std::unique_ptr<RegistryAccessor>& registry) {
    if (!registry) return true;
    bool ok = false;
    try {
        ok = registry->closeKey();
    } catch (const std::exception&) {
        ok = false;
    }
    registry.reset();
    return ok;
}

bool RegReadBool(RegistryRoot root, const QString& key, const QString& name, bool& value) {
    return readOne(root, key, name, value, readBool);
}

bool RegReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value) {
    return readOne(root, key, name, value, readInteger);
}

bool RegReadString(RegistryRoot root, const QString& key, const QString& name, QString& value) {
    return readOne(root, key, name, value, readString);
}

// The user's value wins, and the machine's is consulted only when the user's key or value is not
// there. As a user value of the wrong type also counts as found, it hides the machine's value and
// leaves the variable unchanged.
bool RegReadBoolUserOrMachine(const QString& key, const QString& name, bool& value) {
    return RegReadBool(HKEY_CURRENT_USER, key, name, value) ||
           RegReadBool(HKEY_LOCAL_MACHINE, key, name, value);
}

bool RegReadIntegerUserOrMachine(const QString& key, const QString& name, qint32& value) {
    return RegReadInteger(HKEY_CURRENT_USER, key, name, value) ||
           RegReadInteger(HKEY_LOCAL_MACHINE, key, name, value);
}

bool RegReadStringUserOrMachine(const QString& key, const QString& name, QString& value) {
    return RegReadString(HKEY_CURRENT_USER, key, name, value) ||
           RegReadString(HKEY_LOCAL_MACHINE, key, name, value);
}

bool RegWriteBool(RegistryRoot root, const QString& key, const QString& name, bool value) {
    return writeOne(root, key, name,
                    [value](RegistryAccessor& r, const QString& n) { r.writeBool(n, value); });
}

bool RegWriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value) {
    return writeOne(root, key, name,
                    [value](RegistryAccessor& r, const QString& n) { r.writeInteger(n, value); });
}

bool RegWriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value) {
    // Capturing by reference avoids a copy and is sound because writeOne calls the lambda before
    // it returns.
    return writeOne(root, key, name,
                    [&value](RegistryAccessor& r, const QString& n) { r.writeString(n, value); });
}

// The user's value is written first, and if that fails the machine's is not tried. There is no
// rollback: when only the second write fails, for instance for lack of rights, the result is false
// but the user's value stays changed.
bool RegWriteBoolUserAndMachine(const QString& key, const QString& name, bool value) {
    return RegWriteBool(HKEY_CURRENT_USER, key, name, value) &&
           RegWriteBool(HKEY_LOCAL_MACHINE, key, name, value);
}

bool RegWriteIntegerUserAndMachine(const QString& key, const QString& name, qint32 value) {
    return RegWriteInteger(HKEY_CURRENT_USER, key, name, value) &&
           RegWriteInteger(HKEY_LOCAL_MACHINE, key, name, value);
}

// For reading several values from one open key, where readOne would open and close the key each
// time.
bool RegValueBool(const RegistryAccessor& registry, const QString& name, bool defaultValue) {
    return valueOr(registry, name, defaultValue, readBool);
}

qint32 RegValueInteger(const RegistryAccessor& registry, const QString& name, qint32 defaultValue) {
    return valueOr(registry, name, defaultValue, readInteger);
}

QString RegValueString(const RegistryAccessor& registry, const QString& name, const QString& defaultValue) {
    return valueOr(registry, name, defaultValue, readString);
}

// The lambda binds the accessor, so RegTryRead needs to know only the name and how to read it; the
// three variants differ in the read call alone.
bool RegTryReadBool(const RegistryAccessor& registry, const QString& name, bool& value) {
    return RegTryRead(name, value, [&](const QString& n) { return registry.readBool(n); });
}

bool RegTryReadInteger(const RegistryAccessor& registry, const QString& name, qint32& value) {
    return RegTryRead(name, value, [&](const QString& n) { return registry.readInteger(n); });
}

bool RegTryReadString(const RegistryAccessor& registry, const QString& name, QString& value) {
    return RegTryRead(name, value, [&](const QString& n) { return registry.readString(n); });
}

// For settings whose loss is acceptable: a RegistryError is dropped and the caller learns nothing
// of it. Where the outcome matters, RegWriteBool and its siblings report it, including the result
// of closing the key.
void RegSetBool(RegistryAccessor& registry, const QString& name, bool value) {
    setIgnoringFailure([&] { registry.writeBool(name, value); });
}

void RegSetInteger(RegistryAccessor& registry, const QString& name, qint32 value) {
    setIgnoringFailure([&] { registry.writeInteger(name, value); });
}

void RegSetString(RegistryAccessor& registry, const QString& name, const QString& value) {
    setIgnoringFailure([&] { registry.writeString(name, value); });
}

} // namespace wf
