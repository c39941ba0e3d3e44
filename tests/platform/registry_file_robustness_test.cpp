// Damaged settings-store files: random and mutated JSON documents are either read as a store or refused;
// a store whose file is damaged still answers, and its values keep their types.

#include "platform/file_registry_store.h"
#include "platform/registry_tree.h"
#include "tests/foundation/random_input.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf::registry_file_robustness_test {
using wf::testing::RandomInput;

namespace {

// Builds five nodes, the root and four keys below it, with an integer, a string and a binary
// value, so that a mutation can hit the encoding of each type. Subtracting 500 lets Count be
// negative too.
QByteArray sampleDocument(RandomInput& random) {
    RegistryNode root;
    RegistryNode& key =
        root.ensure({QStringLiteral("SOFTWARE"), QStringLiteral("Wrenfield"), QStringLiteral("Trans")});
    key.setValue(QStringLiteral("Count"), RegistryValue::fromInteger(random.below(1000) - 500));
    // JSON has to escape the quote and the backslash, and ä takes two bytes in UTF-8, so damage
    // can split an escape or a character.
    key.setValue(QStringLiteral("Name"), RegistryValue::fromString(random.textFrom(u"abc\\\"ä", 8)));
    key.setValue(QStringLiteral("Data"), RegistryValue::fromBinary(random.bytes(8)));
    key.ensureChild(QStringLiteral("Sub")).setValue(QStringLiteral("x"), RegistryValue::fromInteger(1));
    return registryTreeToJson(root);
}

// Walks the tree and checks that every value is one of the three types.
int walk(const RegistryNode& node, int depth) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void and
    // this one returns the count.
    EXPECT_LE(depth, RegistryMaxDepth + 1);
    // Nodes are counted, not values: an undamaged sample gives 5.
    int count = 1;
    for (const auto& value : node.values) {
        const RegistryValueType type = value.value.type();
        EXPECT_TRUE(type == RegistryValueType::Integer || type == RegistryValueType::String ||
                    type == RegistryValueType::Binary);
    }
    for (const auto& key : node.keys)
        count += walk(key, depth + 1);
    return count;
}

constexpr QStringView JsonAlphabet =
    u"{}[]\":,0123456789.eE-+ truefalsnul\\uformatversionrootkeysvaluesnametypedata";

} // namespace

TEST(RegistryFileRobustness, RandomAndMutatedDocuments) {
    RandomInput random(0x2e61u);
    for (int i = 0; i < 2500; ++i) {
        QByteArray json;
        switch (random.below(3)) {
        case 0: json = random.mutateBytes(sampleDocument(random)); break;
        // The mutation works on decoded characters here, so ä is one unit, while case 0 works on
        // bytes and can leave a broken UTF-8 sequence.
        case 1: json = random.mutate(QString::fromUtf8(sampleDocument(random)), JsonAlphabet).toUtf8(); break;
        default: json = random.textFrom(JsonAlphabet, 80).toUtf8(); break;
        }
        if (const auto tree = registryTreeFromJson(json)) {
            // A key takes more than one byte to write down, so a tree with more nodes than the
            // input has bytes would hold keys the document never named.
            ASSERT_LE(walk(*tree, 0), json.size());
            // A refusal is a valid outcome, but a tree that was accepted must be written as a
            // document the reader accepts again. Equality of the two trees is not checked here.
            ASSERT_TRUE(registryTreeFromJson(registryTreeToJson(*tree)).has_value());
        }
    }
}

TEST(RegistryFileRobustness, DeeplyNestedDocumentEnds) {
    QByteArray json = R"({"format":"wrenfield-registry","version":1,"root":)";
    const int depth = 5000;
    for (int i = 0; i < depth; ++i)
        json += R"({"keys":[{"name":"k",)";
    json += "\"values\":[]";
    for (int i = 0; i < depth; ++i)
        json += "}]}";
    json += "}";
    if (const auto tree = registryTreeFromJson(json)) walk(*tree, 0);
}

TEST(RegistryFileRobustness, StoreOverDamagedFilesStillAnswers) {
    RandomInput random(0x2e62u);
    QTemporaryDir dir;
    const FileRegistryLocations locations{dir.filePath(QStringLiteral("user.json")),
                                          dir.filePath(QStringLiteral("machine.json"))};
    for (int i = 0; i < 25; ++i) {
        {
            // The inner block closes the file, so its buffered bytes are on disk before the store
            // reads it.
            QFile file(locations.userFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(random.mutateBytes(sampleDocument(random)));
        }
        FileRegistryStore store(locations);
        const QString path = QStringLiteral("SOFTWARE\\Wrenfield\\Trans");
        // The results of these lookups are ignored, since the damage may have kept or lost the
        // key; the calls only have to return.
        store.keyExists(RegistryRoot::CurrentUser, path);
        for (const QString& name : store.valueNames(RegistryRoot::CurrentUser, path))
            store.value(RegistryRoot::CurrentUser, path, name);
        store.subKeyNames(RegistryRoot::CurrentUser, path);
        // The key may be gone from a damaged file: made again, it takes the value.
        ASSERT_TRUE(store.createKey(RegistryRoot::CurrentUser, path));
        ASSERT_TRUE(store.setValue(RegistryRoot::CurrentUser, path, QStringLiteral("Count"),
                                   RegistryValue::fromInteger(i)));
        // Whatever type or value the damaged file held for Count, the integer just set has to
        // replace it.
        EXPECT_EQ(store.value(RegistryRoot::CurrentUser, path, QStringLiteral("Count")),
                  RegistryValue::fromInteger(i));
        ASSERT_TRUE(store.flush()) << i;
        // What was written is in the file: another store over it reads it back, with its type.
        FileRegistryStore reader(locations);
        EXPECT_EQ(reader.value(RegistryRoot::CurrentUser, path, QStringLiteral("Count")),
                  RegistryValue::fromInteger(i))
            << i;
    }
}

} // namespace wf::registry_file_robustness_test
