/*
 * Translates keys given by the caller into full paths and passes each request on to the store
 * under one root. Changes reach the store at once; m_changed only remembers that a flush is due,
 * which closeKey then requests. Typed reads and writes go through readValue and writeValue, where
 * the checks and the exceptions are. Values need an open key, while testing or deleting a key also
 * works without one.
 */
#include "platform/registry_accessor.h"

namespace wf {

namespace {

QString typeName(RegistryValueType type) {
    switch (type) {
    case RegistryValueType::Integer: return QStringLiteral("integer");
    case RegistryValueType::String: return QStringLiteral("string");
    case RegistryValueType::Binary: return QStringLiteral("binary");
    }
    return {};
}

} // namespace

// The accessor shares ownership of the store it starts with, so a later setRegistryStore() does
// not move it to another one.
RegistryAccessor::RegistryAccessor(RegistryRoot root, Access access, std::shared_ptr<RegistryStore> store)
    : m_store(store ? std::move(store) : registryStore()), m_root(root), m_access(access) {}

// The result of the flush is lost here; a caller that must know whether the changes were stored
// calls closeKey itself.
RegistryAccessor::~RegistryAccessor() {
    closeKey();
}

// The close comes first because the open path belongs to the old root.
void RegistryAccessor::setRoot(RegistryRoot root) {
    closeKey();
    m_root = root;
}

// With "A\B" open, "C" resolves to the parts A, B, C, while "\C" is split on its own. With no key
// open, every key counts from the root.
QStringList RegistryAccessor::resolve(const QString& key) const {
    if (key.startsWith(QLatin1Char('\\')) || !m_open) return splitRegistryPath(key);
    return m_path + splitRegistryPath(key);
}

// The open state changes only after all checks, so a failed call leaves the previous key open. A
// successful one replaces that key without a flush; changes already made stay marked for the next
// closeKey.
bool RegistryAccessor::openKey(const QString& key, bool canCreate) {
    const QStringList path = resolve(key);
    const QString joined = path.join(QLatin1Char('\\'));
    if (m_access == Access::Full && !m_store->isWritable(m_root)) return false;
    if (!m_store->keyExists(m_root, joined)) {
        if (!canCreate || m_access != Access::Full || !m_store->createKey(m_root, joined)) return false;
        // Creating the key is itself a change, so it is flushed even if no value is written.
        m_changed = true;
    }
    m_path = path;
    m_open = true;
    return true;
}

bool RegistryAccessor::closeKey() {
    m_open = false;
    m_path.clear();
    if (!m_changed) return true;
    // Cleared before the flush, so a failure is reported once: a second call finds nothing marked
    // and returns true.
    m_changed = false;
    return m_store->requestFlush();
}

bool RegistryAccessor::keyExists(const QString& key) const {
    return m_store->keyExists(m_root, resolve(key).join(QLatin1Char('\\')));
}

bool RegistryAccessor::deleteKey(const QString& key) {
    if (m_access != Access::Full) return false;
    const QStringList path = resolve(key);
    // The size test also protects std::equal, which reads as many parts from m_path as path has.
    // With "A\B" open, "\a" and "\A\b" are refused, but "\A\B\C" has three parts against two and
    // goes on to the store.
    if (m_open && path.size() <= m_path.size() &&
        std::equal(path.begin(), path.end(), m_path.begin(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }))
        return false; // the open key or one above it
    if (!m_store->deleteKey(m_root, path.join(QLatin1Char('\\')))) return false;
    m_changed = true;
    return true;
}

// An empty list can also mean that no key is open; hasOpenKey tells the two apart.
QStringList RegistryAccessor::keyNames() const {
    return m_open ? m_store->subKeyNames(m_root, currentPath()) : QStringList();
}

QStringList RegistryAccessor::valueNames() const {
    return m_open ? m_store->valueNames(m_root, currentPath()) : QStringList();
}

bool RegistryAccessor::valueExists(const QString& name) const {
    return m_open && m_store->value(m_root, currentPath(), name).has_value();
}

// Gives no type both for a missing value and when no key is open, where readValue would throw.
std::optional<RegistryValueType> RegistryAccessor::valueType(const QString& name) const {
    if (!m_open) return std::nullopt;
    const auto value = m_store->value(m_root, currentPath(), name);
    return value ? std::optional(value->type()) : std::nullopt;
}

// A refusal by the store leaves m_changed as it was, so it causes no flush.
bool RegistryAccessor::deleteValue(const QString& name) {
    if (!m_open || m_access != Access::Full || !m_store->deleteValue(m_root, currentPath(), name))
        return false;
    m_changed = true;
    return true;
}

// Types must match exactly and nothing is converted: an integer asked for as a string throws. The
// typed readers rely on this when they dereference the result without a test.
RegistryValue RegistryAccessor::readValue(const QString& name, RegistryValueType type) const {
    if (!m_open) throw RegistryError("no registry key is open");
    const auto value = m_store->value(m_root, currentPath(), name);
    if (!value)
        throw RegistryError(QStringLiteral("registry value '%1' does not exist").arg(name).toStdString());
    if (value->type() != type)
        throw RegistryError(
            QStringLiteral("registry value '%1' is not of type %2").arg(name, typeName(type)).toStdString());
    return *value;
}

qint32 RegistryAccessor::readInteger(const QString& name) const {
    return *readValue(name, RegistryValueType::Integer).integer();
}

bool RegistryAccessor::readBool(const QString& name) const {
    return readInteger(name) != 0;
}

QString RegistryAccessor::readString(const QString& name) const {
    return *readValue(name, RegistryValueType::String).string();
}

QByteArray RegistryAccessor::readBinary(const QString& name) const {
    return *readValue(name, RegistryValueType::Binary).binary();
}

// Reports every failure by exception, unlike the deleting methods, which return false. The change
// is marked only once the store has accepted the value.
void RegistryAccessor::writeValue(const QString& name, const RegistryValue& value) {
    if (!m_open) throw RegistryError("no registry key is open");
    if (m_access != Access::Full) throw RegistryError("the registry key is open for reading only");
    if (!m_store->setValue(m_root, currentPath(), name, value))
        throw RegistryError(QStringLiteral("registry value '%1' cannot be written").arg(name).toStdString());
    m_changed = true;
}

void RegistryAccessor::writeInteger(const QString& name, qint32 value) {
    writeValue(name, RegistryValue::fromInteger(value));
}

void RegistryAccessor::writeBool(const QString& name, bool value) {
    writeValue(name, RegistryValue::fromInteger(value ? 1 : 0));
}

void RegistryAccessor::writeString(const QString& name, const QString& value) {
    writeValue(name, RegistryValue::fromString(value));
}

void RegistryAccessor::writeBinary(const QString& name, const QByteArray& value) {
    writeValue(name, RegistryValue::fromBinary(value));
}

} // namespace wf
