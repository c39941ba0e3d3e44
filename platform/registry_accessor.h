#pragma once

// A handle on one key of the settings store: choose the root, open a key (relative to the open key
// unless the path starts with "\"), read and write its typed values, list and delete keys, close.
// Typed reads raise RegistryError when the value is missing or holds another type, so a loader can
// stop at the first unreadable value; writes raise when the key is not open for writing or the store
// refuses them. Changes are handed to the store for good when the key is closed.

#include "platform/registry_store.h"

#include <memory>
#include <stdexcept>

namespace wf {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryAccessor {
public:
    enum class Access { Read, Full };

    // A null store means the one installed with setRegistryStore().
    explicit RegistryAccessor(RegistryRoot root = RegistryRoot::CurrentUser, Access access = Access::Full,
                              std::shared_ptr<RegistryStore> store = nullptr);
    ~RegistryAccessor();

    RegistryAccessor(const RegistryAccessor&) = delete;
    RegistryAccessor& operator=(const RegistryAccessor&) = delete;

    RegistryRoot root() const { return m_root; }
    // Closes the open key, then switches to the other root.
    void setRoot(RegistryRoot root);
    Access access() const { return m_access; }

    // Opens the key; a missing key is created when canCreate is set and the access is full. With full
    // access a root that refuses changes does not open at all.
    bool openKey(const QString& key, bool canCreate);
    // Closes the open key and stores the changes made through the store; false when they could not
    // be stored. Closing with no key open does nothing and gives true. Inside a RegistryBatch the
    // changes are stored when the batch ends (see RegistryStore::requestFlush).
    bool closeKey();
    bool hasOpenKey() const { return m_open; }
    // The open key's path from the root, its parts joined with "\".
    QString currentPath() const { return m_path.join(QLatin1Char('\\')); }

    // Keys are given relative to the open key unless they start with "\".
    bool keyExists(const QString& key) const;
    bool deleteKey(const QString& key);
    QStringList keyNames() const;
    bool hasSubKeys() const { return !keyNames().isEmpty(); }

    QStringList valueNames() const;
    bool valueExists(const QString& name) const;
    std::optional<RegistryValueType> valueType(const QString& name) const;
    bool deleteValue(const QString& name);

    qint32 readInteger(const QString& name) const;
    bool readBool(const QString& name) const; // an integer, true for any value other than 0
    QString readString(const QString& name) const;
    QByteArray readBinary(const QString& name) const;

    void writeInteger(const QString& name, qint32 value);
    void writeBool(const QString& name, bool value); // written as the integer 0 or 1
    void writeString(const QString& name, const QString& value);
    void writeBinary(const QString& name, const QByteArray& value);

private:
    QStringList resolve(const QString& key) const;
    RegistryValue readValue(const QString& name, RegistryValueType type) const;
    void writeValue(const QString& name, const RegistryValue& value);

    std::shared_ptr<RegistryStore> m_store;
    RegistryRoot m_root;
    Access m_access;
    bool m_open = false;
    bool m_changed = false;
    QStringList m_path;
};

} // namespace wf
