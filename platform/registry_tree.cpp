/*
 * Keeps the settings tree in memory and turns it into JSON text and back. Lookups and edits fold
 * the name and run a binary search in a vector sorted by folded names; path walks repeat that step
 * once per part. Writing recurses from the root, while reading rebuilds the tree through the same
 * insert methods, so the sort order holds whatever order the text had. Nothing here locks, so
 * callers must serialise access, and pointers or references to nodes and values last only until
 * the vector holding them changes.
 */
#include "platform/registry_tree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wf {

namespace {

// Reading compares both constants for equality, so changing either makes stores written before the
// change unreadable.
const QString FormatName = QStringLiteral("wrenfield-registry");
constexpr int FormatVersion = 1;

// Gives the first item whose folded name is not less than the key, which is also where a new item
// belongs. The key must already be folded, and the result may be the end or a different name, so
// callers compare before using it.
template <typename Vec>
auto lowerBound(Vec& items, const QString& folded) {
    return std::lower_bound(items.begin(), items.end(), folded,
                            [](const auto& item, const QString& key) { return item.folded < key; });
}

// The folded name is not written, since reading computes it again from the name.
QJsonObject nodeToJson(const RegistryNode& node) {
    QJsonObject object;
    // The root carries no name, so its object gets no such entry.
    if (!node.name.isEmpty()) object.insert(QStringLiteral("name"), node.name);
    QJsonArray values;
    for (const auto& v : node.values) {
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), v.name);
        // type() is the index of the variant, so in each case the matching accessor holds a value
        // and can be dereferenced.
        switch (v.value.type()) {
        case RegistryValueType::Integer:
            entry.insert(QStringLiteral("type"), QStringLiteral("integer"));
            entry.insert(QStringLiteral("data"), *v.value.integer());
            break;
        case RegistryValueType::String:
            entry.insert(QStringLiteral("type"), QStringLiteral("string"));
            entry.insert(QStringLiteral("data"), *v.value.string());
            break;
        case RegistryValueType::Binary:
            entry.insert(QStringLiteral("type"), QStringLiteral("binary"));
            // JSON strings hold text, not arbitrary bytes, so binary data goes out as Base64.
            entry.insert(QStringLiteral("data"), QString::fromLatin1(v.value.binary()->toBase64()));
            break;
        }
        values.append(entry);
    }
    if (!values.isEmpty()) object.insert(QStringLiteral("values"), values);
    QJsonArray keys;
    for (const auto& k : node.keys)
        keys.append(nodeToJson(k));
    if (!keys.isEmpty()) object.insert(QStringLiteral("keys"), keys);
    return object;
}

// Gives nullopt for an unknown type or for data that does not fit its type; the caller then skips
// that one entry and reads on.
std::optional<RegistryValue> valueFromJson(const QJsonObject& entry) {
    const QString type = entry.value(QStringLiteral("type")).toString();
    const QJsonValue data = entry.value(QStringLiteral("data"));
    if (type == QLatin1String("integer")) {
        if (!data.isDouble()) return std::nullopt;
        const double d = data.toDouble();
        // JSON numbers arrive as doubles, and casting one outside the 32-bit range is undefined,
        // so the checks come first: 1.5 fails the floor test and 2147483648 is above the maximum.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<qint32>::min() ||
            d > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return RegistryValue::fromInteger(static_cast<qint32>(d));
    }
    if (type == QLatin1String("string")) {
        if (!data.isString()) return std::nullopt;
        return RegistryValue::fromString(data.toString());
    }
    if (type == QLatin1String("binary")) {
        if (!data.isString()) return std::nullopt;
        // Without the abort option the decoder would skip invalid characters and return altered
        // bytes as if they were good.
        const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        return RegistryValue::fromBinary(*decoded);
    }
    return std::nullopt;
}

// A missing or mistyped "values" or "keys" entry reads as an empty array. Names that differ only
// in case meet in one entry: a later value replaces the earlier one, and later keys merge into the
// first.
void nodeFromJson(const QJsonObject& object, RegistryNode& node, int depth) {
    const QJsonArray values = object.value(QStringLiteral("values")).toArray();
    for (const auto& item : values) {
        const QJsonObject entry = item.toObject();
        const QJsonValue name = entry.value(QStringLiteral("name"));
        // An empty value name is accepted here, unlike an empty key name; only a missing or
        // non-string one is skipped.
        if (!name.isString()) continue;
        if (auto value = valueFromJson(entry)) node.setValue(name.toString(), *value);
    }
    // The root has depth 0, so a key at depth 512 still gets its values but its sub-keys are
    // dropped. This bounds the recursion.
    if (depth >= RegistryMaxDepth) return;
    const QJsonArray keys = object.value(QStringLiteral("keys")).toArray();
    for (const auto& item : keys) {
        const QJsonObject entry = item.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // A key name can neither be empty nor hold the path separator.
        if (name.isEmpty() || name.contains(QLatin1Char('\\'))) continue;
        // The reference stays valid during the call because the recursion changes only the vectors
        // inside that child.
        nodeFromJson(entry, node.ensureChild(name), depth + 1);
    }
}

} // namespace

// The typed accessors never convert: asking a string value for its integer gives nullopt, even for
// "5".
std::optional<qint32> RegistryValue::integer() const {
    if (const auto* v = std::get_if<qint32>(&m_data)) return *v;
    return std::nullopt;
}

std::optional<QString> RegistryValue::string() const {
    if (const auto* v = std::get_if<QString>(&m_data)) return *v;
    return std::nullopt;
}

std::optional<QByteArray> RegistryValue::binary() const {
    if (const auto* v = std::get_if<QByteArray>(&m_data)) return *v;
    return std::nullopt;
}

// An empty path or a lone "\" gives an empty list, which find() and ensure() take as the starting
// node itself.
QStringList splitRegistryPath(const QString& path) {
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

const RegistryNode* RegistryNode::child(const QString& name) const {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(keys, folded);
    return it != keys.end() && it->folded == folded ? &*it : nullptr;
}

RegistryNode* RegistryNode::child(const QString& name) {
    // The cast is allowed because this overload runs on a non-const node; both share one search.
    return const_cast<RegistryNode*>(std::as_const(*this).child(name));
}

// An existing key keeps its spelling: with "Fonts" present, asking for "FONTS" returns that node
// unchanged. Otherwise the new node goes in at the search position, which keeps the vector sorted.
RegistryNode& RegistryNode::ensureChild(const QString& name) {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(keys, folded);
    if (it != keys.end() && it->folded == folded) return *it;
    RegistryNode node;
    node.folded = folded;
    node.name = name;
    return *keys.insert(it, std::move(node));
}

bool RegistryNode::removeChild(const QString& name) {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(keys, folded);
    if (it == keys.end() || it->folded != folded) return false;
    // The node owns its values and sub-keys, so the whole branch goes with it.
    keys.erase(it);
    return true;
}

const RegistryValue* RegistryNode::value(const QString& name) const {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(values, folded);
    return it != values.end() && it->folded == folded ? &it->value : nullptr;
}

void RegistryNode::setValue(const QString& name, const RegistryValue& value) {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(values, folded);
    if (it != values.end() && it->folded == folded) {
        it->value = value; // the name keeps the case it was created with
        return;
    }
    values.insert(it, NamedValue{folded, name, value});
}

bool RegistryNode::removeValue(const QString& name) {
    const QString folded = name.toCaseFolded();
    auto it = lowerBound(values, folded);
    if (it == values.end() || it->folded != folded) return false;
    values.erase(it);
    return true;
}

// Names come in the order of their folded forms, not of creation.
QStringList RegistryNode::keyNames() const {
    QStringList names;
    names.reserve(qsizetype(keys.size()));
    for (const auto& k : keys)
        names.append(k.name);
    return names;
}

QStringList RegistryNode::valueNames() const {
    QStringList names;
    names.reserve(qsizetype(values.size()));
    for (const auto& v : values)
        names.append(v.name);
    return names;
}

const RegistryNode* RegistryNode::find(const QStringList& parts) const {
    const RegistryNode* node = this;
    for (const auto& part : parts) {
        node = node->child(part);
        if (!node) return nullptr;
    }
    return node;
}

RegistryNode* RegistryNode::find(const QStringList& parts) {
    return const_cast<RegistryNode*>(std::as_const(*this).find(parts));
}

// Each step inserts only into the vector of the node just reached, so the pointer to that node
// stays valid along the walk.
RegistryNode& RegistryNode::ensure(const QStringList& parts) {
    RegistryNode* node = this;
    for (const auto& part : parts)
        node = &node->ensureChild(part);
    return *node;
}

QByteArray registryTreeToJson(const RegistryNode& root) {
    QJsonObject document;
    document.insert(QStringLiteral("format"), FormatName);
    document.insert(QStringLiteral("version"), FormatVersion);
    document.insert(QStringLiteral("root"), nodeToJson(root));
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

std::optional<RegistryNode> registryTreeFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != FormatName ||
        object.value(QStringLiteral("version")).toInt(-1) != FormatVersion ||
        !object.value(QStringLiteral("root")).isObject())
        return std::nullopt;
    RegistryNode root;
    // A name on the root object is ignored, since names are read only for its descendants.
    nodeFromJson(object.value(QStringLiteral("root")).toObject(), root, 0);
    return root;
}

} // namespace wf
