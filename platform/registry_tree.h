#pragma once

// The data model of the settings store: a tree of keys, each holding typed values and sub-keys.
// Key and value names compare without regard to case and keep the case they were created with.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace wf {

enum class RegistryRoot { CurrentUser, LocalMachine };

// The two roots under the names the settings code uses for them.
inline constexpr RegistryRoot HKEY_CURRENT_USER = RegistryRoot::CurrentUser;
inline constexpr RegistryRoot HKEY_LOCAL_MACHINE = RegistryRoot::LocalMachine;

enum class RegistryValueType { Integer, String, Binary };

// One typed value: a signed 32-bit integer, a string or a block of bytes. Booleans are stored as integers.
class RegistryValue {
public:
    RegistryValue() = default;
    static RegistryValue fromInteger(qint32 value) { return RegistryValue(Data(value)); }
    static RegistryValue fromString(const QString& value) { return RegistryValue(Data(value)); }
    static RegistryValue fromBinary(const QByteArray& value) { return RegistryValue(Data(value)); }

    RegistryValueType type() const { return static_cast<RegistryValueType>(m_data.index()); }
    std::optional<qint32> integer() const;
    std::optional<QString> string() const;
    std::optional<QByteArray> binary() const;

    bool operator==(const RegistryValue&) const = default;

private:
    using Data = std::variant<qint32, QString, QByteArray>;
    explicit RegistryValue(Data data) : m_data(std::move(data)) {}
    Data m_data{qint32(0)};
};

// Splits a key path at "\" into its parts; empty parts (leading, trailing or doubled "\") are dropped.
QStringList splitRegistryPath(const QString& path);

// One key of the tree. Sub-keys and values are kept sorted by their case-folded names.
struct RegistryNode {
    struct NamedValue {
        QString folded;
        QString name;
        RegistryValue value;
    };

    QString folded;
    QString name;
    std::vector<NamedValue> values;
    std::vector<RegistryNode> keys;

    const RegistryNode* child(const QString& name) const;
    RegistryNode* child(const QString& name);
    RegistryNode& ensureChild(const QString& name);
    bool removeChild(const QString& name);

    const RegistryValue* value(const QString& name) const;
    void setValue(const QString& name, const RegistryValue& value);
    bool removeValue(const QString& name);

    QStringList keyNames() const;
    QStringList valueNames() const;

    // Walks the parts from this key; null when a part is missing.
    const RegistryNode* find(const QStringList& parts) const;
    RegistryNode* find(const QStringList& parts);
    RegistryNode& ensure(const QStringList& parts);
};

// Deepest key nesting accepted from a file.
inline constexpr int RegistryMaxDepth = 512;

// The tree as a UTF-8 JSON document, and back. Reading fails (nullopt) for a document that is not a
// store of this kind; single malformed values or keys inside a valid document are skipped.
QByteArray registryTreeToJson(const RegistryNode& root);
std::optional<RegistryNode> registryTreeFromJson(const QByteArray& json);

} // namespace wf
