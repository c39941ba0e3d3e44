/*
 * Settings are written through accessors or directly into a store, then read back through another
 * accessor, another store or the file itself. A contract suite runs the same steps over the
 * in-memory and the file-backed store, and the tests after it cover the JSON form of the tree and
 * what is special to files: merging, damage, rights and locations. Closing a changed key flushes
 * the store unless a batch is open, in which case the outermost batch flushes at its end. Stores
 * given the same two paths share nothing but the files, so a fresh store shows what really reached
 * the disk.
 */
#include "platform/file_registry_store.h"
#include "platform/registry_accessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

namespace wf::registry_store_test {
using ::testing::ElementsAre;

namespace {

// The two files lie in subfolders that a new temporary folder does not have, so a store has to
// make them before it can write.
FileRegistryLocations locationsIn(const QTemporaryDir& dir) {
    return {dir.filePath("user/user-registry.json"), dir.filePath("machine/machine-registry.json")};
}

// Runs the same contract tests against the in-memory and the file-backed store.
class RegistryContract : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // store.
        ASSERT_TRUE(dir.isValid());
        if (GetParam())
            store = std::make_shared<FileRegistryStore>(locationsIn(dir));
        else
            store = std::make_shared<MemoryRegistryStore>();
    }
    // Declared before the store, so it is destroyed after it: the folder still exists while the
    // store goes away.
    QTemporaryDir dir;
    std::shared_ptr<RegistryStore> store;
};

} // namespace

TEST_P(RegistryContract, EachTypeRoundTripsAndAWrongTypedReadRaises) {
    RegistryAccessor reg(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
    ASSERT_TRUE(reg.openKey("SOFTWARE\\Orbelianworks\\Marlowen\\Trans", true));
    reg.writeInteger("Count", -7);
    reg.writeBool("Flag", true);
    reg.writeString("Name", QString::fromUtf8("Łódź"));
    reg.writeString("Empty", "");
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty.
    reg.writeBinary("Blob", QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(reg.closeKey());

    RegistryAccessor again(HKEY_CURRENT_USER, RegistryAccessor::Access::Read, store);
    // A leading backslash and other letter case must lead to the key written above.
    ASSERT_TRUE(again.openKey("\\software\\ORBELIANWORKS\\Marlowen\\Trans", false));
    EXPECT_EQ(again.readInteger("Count"), -7);
    EXPECT_TRUE(again.readBool("Flag"));
    // A bool is kept as an integer, true as 1, so both reads succeed on the same value.
    EXPECT_EQ(again.readInteger("Flag"), 1);
    EXPECT_EQ(again.readString("NAME"), QString::fromUtf8("Łódź"));
    EXPECT_EQ(again.readString("Empty"), "");
    EXPECT_EQ(again.readBinary("Blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(again.valueType("Blob"), RegistryValueType::Binary);

    // These values exist but have another type: the read raises instead of converting, so Count
    // does not come back as the text "-7". A missing value raises as well.
    EXPECT_THROW(again.readInteger("Name"), RegistryError);
    EXPECT_THROW(again.readString("Count"), RegistryError);
    EXPECT_THROW(again.readBool("Name"), RegistryError);
    EXPECT_THROW(again.readBinary("Count"), RegistryError);
    EXPECT_THROW(again.readInteger("Missing"), RegistryError);
    EXPECT_THROW(again.writeInteger("Count", 1), RegistryError); // read access only
}

TEST_P(RegistryContract, KeysOpenRelativelyEnumerateAndDeleteWithSubKeys) {
    RegistryAccessor reg(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
    // With false as the second argument a missing key is reported and not made.
    EXPECT_FALSE(reg.openKey("A\\B", false));
    ASSERT_TRUE(reg.openKey("A", true));
    ASSERT_TRUE(reg.openKey("TempFile1", true)); // relative to A
    EXPECT_EQ(reg.currentPath(), "A\\TempFile1");
    reg.writeString("x", "1");
    // A leading backslash starts from the root instead of the open key. TempFile0 is made on the
    // way to Deep.
    ASSERT_TRUE(reg.openKey("\\A\\TempFile0\\Deep", true));
    reg.writeInteger("y", 2);
    ASSERT_TRUE(reg.openKey("\\A", false));
    reg.writeInteger("z", 3);
    reg.writeInteger("a", 4);
    // Names come sorted and not in order of creation: TempFile1 was made before TempFile0, and z
    // was written before a.
    EXPECT_THAT(reg.keyNames(), ElementsAre("TempFile0", "TempFile1"));
    EXPECT_THAT(reg.valueNames(), ElementsAre("a", "z"));
    EXPECT_TRUE(reg.keyExists("TempFile0\\Deep"));

    // The sub key Deep goes with its parent, and a second delete reports false because nothing is
    // left to remove.
    EXPECT_TRUE(reg.deleteKey("TempFile0"));
    EXPECT_FALSE(reg.keyExists("TempFile0\\Deep"));
    EXPECT_FALSE(reg.deleteKey("TempFile0"));
    EXPECT_THAT(reg.keyNames(), ElementsAre("TempFile1"));
    EXPECT_TRUE(reg.deleteValue("z"));
    EXPECT_FALSE(reg.valueExists("z"));
    EXPECT_FALSE(reg.deleteValue("z"));
    EXPECT_FALSE(reg.deleteKey("\\")); // the root itself
    EXPECT_TRUE(reg.closeKey());
    // The store itself ignores case in paths too, and the two roots are separate trees: A exists
    // under the user root alone.
    EXPECT_TRUE(store->keyExists(HKEY_CURRENT_USER, "a\\tempfile1"));
    EXPECT_FALSE(store->keyExists(HKEY_LOCAL_MACHINE, "A"));
}

TEST_P(RegistryContract, ReadOnlyAccessNeverCreates) {
    RegistryAccessor reg(HKEY_LOCAL_MACHINE, RegistryAccessor::Access::Read, store);
    // Read access outranks the request to create. Not even SOFTWARE, the first part of the path,
    // may be left behind.
    EXPECT_FALSE(reg.openKey("SOFTWARE\\X", true));
    EXPECT_FALSE(store->keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE"));
}

// The lambda turns the flag into the last part of the test name, as in
// Stores/RegistryContract.ReadOnlyAccessNeverCreates/File.
INSTANTIATE_TEST_SUITE_P(Stores, RegistryContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(RegistryTree, JsonKeepsTypesNamesAndCase) {
    RegistryNode root;
    auto& key = root.ensure({"Software", "Key"});
    // Values at the edge of their types: the smallest 32-bit integer, a string that looks like a
    // number, binary data without bytes and a value whose name is empty. Each must come back as
    // what it was.
    key.setValue("Int", RegistryValue::fromInteger(INT32_MIN));
    key.setValue("Str", RegistryValue::fromString("12"));
    key.setValue("Bin", RegistryValue::fromBinary(QByteArray()));
    key.setValue("", RegistryValue::fromString("default"));
    root.ensure({"Software", "Empty"});
    const auto back = registryTreeFromJson(registryTreeToJson(root));
    ASSERT_TRUE(back);
    const RegistryNode* k = back->find({"SOFTWARE", "key"});
    ASSERT_TRUE(k);
    // The search ignores case, but the key keeps the spelling it was made with.
    EXPECT_EQ(k->name, "Key");
    EXPECT_EQ(*k->value("int"), RegistryValue::fromInteger(INT32_MIN));
    EXPECT_EQ(*k->value("Str"), RegistryValue::fromString("12"));
    EXPECT_EQ(*k->value("Bin"), RegistryValue::fromBinary(QByteArray()));
    EXPECT_EQ(*k->value(""), RegistryValue::fromString("default"));
    // A key without values or sub keys must not be dropped from the document.
    EXPECT_TRUE(back->find({"Software", "Empty"}));
}

TEST(RegistryTree, DamagedDocumentsAreRefusedAndBadEntriesSkipped) {
    EXPECT_FALSE(registryTreeFromJson("not json"));
    EXPECT_FALSE(registryTreeFromJson("{\"format\":\"other\",\"version\":1,\"root\":{}}"));
    // A damaged entry costs that entry, not the document. 4294967296 is 2 to the power of 32 and
    // does not fit a 32-bit integer, 1.5 is not whole, "!!" does not decode to bytes and "float"
    // is no known type. Among the keys, an empty name and one holding a backslash, the path
    // separator, are left out.
    const auto tree = registryTreeFromJson(
        R"({"format":"wrenfield-registry","version":1,"root":{"values":[
            {"name":"ok","type":"integer","data":5},
            {"name":"big","type":"integer","data":4294967296},
            {"name":"frac","type":"integer","data":1.5},
            {"name":"bin","type":"binary","data":"!!"},
            {"name":"odd","type":"float","data":1}],
          "keys":[{"name":""},{"name":"a\\b"},{"name":"Fine"}]}})");
    ASSERT_TRUE(tree);
    EXPECT_THAT(tree->valueNames(), ElementsAre("ok"));
    EXPECT_THAT(tree->keyNames(), ElementsAre("Fine"));
}

TEST(FileRegistryStore, ValuesSurviveAReloadWithTheirTypes) {
    QTemporaryDir dir;
    {
        FileRegistryStore store(locationsIn(dir));
        ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, "P\\Q"));
        ASSERT_TRUE(store.setValue(HKEY_CURRENT_USER, "P\\Q", "I", RegistryValue::fromInteger(42)));
        ASSERT_TRUE(store.setValue(HKEY_CURRENT_USER, "P\\Q", "S", RegistryValue::fromString("42")));
        ASSERT_TRUE(store.flush());
    }
    FileRegistryStore reloaded(locationsIn(dir));
    EXPECT_EQ(reloaded.value(HKEY_CURRENT_USER, "P\\Q", "I"), RegistryValue::fromInteger(42));
    EXPECT_EQ(reloaded.value(HKEY_CURRENT_USER, "P\\Q", "S"), RegistryValue::fromString("42"));
    // Nothing was changed under the machine root, so the flush must not make a file for it.
    EXPECT_FALSE(QFile::exists(dir.filePath("machine/machine-registry.json")));
}

TEST(FileRegistryStore, TwoStoresOnOneFileLoseNoValue) {
    QTemporaryDir dir;
    FileRegistryStore first(locationsIn(dir));
    FileRegistryStore second(locationsIn(dir));
    ASSERT_TRUE(first.createKey(HKEY_CURRENT_USER, "Product"));
    ASSERT_TRUE(second.createKey(HKEY_CURRENT_USER, "Product"));
    ASSERT_TRUE(first.setValue(HKEY_CURRENT_USER, "Product", "One", RegistryValue::fromInteger(1)));
    ASSERT_TRUE(second.setValue(HKEY_CURRENT_USER, "Product", "Two", RegistryValue::fromInteger(2)));
    ASSERT_TRUE(first.flush());
    // The second store has not seen the first one's value yet but must not write over it.
    ASSERT_TRUE(second.flush());
    // The second flush has to merge its change with the file. The first store flushed before that,
    // so it finds Two only by noticing that the file has changed since.
    for (FileRegistryStore* s : {&first, &second}) {
        EXPECT_EQ(s->value(HKEY_CURRENT_USER, "Product", "One"), RegistryValue::fromInteger(1));
        EXPECT_EQ(s->value(HKEY_CURRENT_USER, "Product", "Two"), RegistryValue::fromInteger(2));
    }
}

TEST(FileRegistryStore, ConcurrentWritersLoseNoValue) {
    QTemporaryDir dir;
    constexpr int Writers = 4;
    constexpr int PerWriter = 6;
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        // w is copied because the loop changes it while the thread runs. The folder is captured by
        // reference, which holds because the threads are joined before it goes out of scope.
        threads.emplace_back([&, w] {
            // A store per thread means that the writers meet at the file and not in shared memory.
            FileRegistryStore store(locationsIn(dir));
            for (int i = 0; i < PerWriter; ++i) {
                // From the second round on the key exists, and making it again must keep its
                // values.
                store.createKey(HKEY_CURRENT_USER, "K");
                store.setValue(HKEY_CURRENT_USER, "K", QString("w%1_%2").arg(w).arg(i),
                               RegistryValue::fromInteger(i));
                store.flush();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    FileRegistryStore check(locationsIn(dir));
    // 4 writers with 6 differently named values each, w0_0 to w3_5, must leave 24 names. A flush
    // that wrote over another thread's work would leave fewer.
    EXPECT_EQ(check.valueNames(HKEY_CURRENT_USER, "K").size(), Writers * PerWriter);
}

TEST(FileRegistryStore, ADamagedFileIsKeptAsideNotOverwritten) {
    QTemporaryDir dir;
    const auto locations = locationsIn(dir);
    // The test writes the file before any store exists, so it has to make the folder itself.
    QDir().mkpath(dir.filePath("user"));
    {
        QFile f(locations.userFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ damaged");
    }
    FileRegistryStore store(locations);
    // A file that cannot be read counts as an empty tree, and the store stays usable.
    EXPECT_FALSE(store.keyExists(HKEY_CURRENT_USER, "A"));
    ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, "A"));
    ASSERT_TRUE(store.flush());
    // The suffix goes after the full file name: user-registry.json.damaged, in the same folder.
    QFile aside(locations.userFile + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "{ damaged");
    EXPECT_TRUE(FileRegistryStore(locations).keyExists(HKEY_CURRENT_USER, "A"));
}

TEST(FileRegistryStore, AnUnwritableRootRefusesChangesButReads) {
    QTemporaryDir dir;
    // The machine file lies below a plain file, so no folder can be made for it, whatever the rights.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const FileRegistryLocations locations{dir.filePath("user.json"), dir.filePath("blocker/machine.json")};
    auto store = std::make_shared<FileRegistryStore>(locations);
    EXPECT_FALSE(store->isWritable(HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(store->isWritable(HKEY_CURRENT_USER));
    EXPECT_FALSE(store->createKey(HKEY_LOCAL_MACHINE, "SOFTWARE"));
    // The refused key must not linger in memory either, where it would look saved until the next
    // start.
    EXPECT_FALSE(store->keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE"));

    RegistryAccessor full(HKEY_LOCAL_MACHINE, RegistryAccessor::Access::Full, store);
    EXPECT_FALSE(full.openKey("SOFTWARE", true));
    RegistryAccessor read(HKEY_LOCAL_MACHINE, RegistryAccessor::Access::Read, store);
    EXPECT_TRUE(read.openKey("", false)); // the root itself always opens for reading
    // The refused changes left nothing pending, so the flush succeeds although the machine file
    // cannot be written.
    EXPECT_TRUE(store->flush());
}

TEST(FileRegistryStore, DefaultLocationsFollowTheEnvironment) {
    // One folder is given without a closing slash and one with it; both must be joined to the file
    // name with a single slash.
    qputenv(MachineRegistryFolderVariable, "/tmp/wf-machine");
    qputenv(UserRegistryFolderVariable, "/tmp/wf-user/");
    const auto locations = defaultRegistryLocations();
    EXPECT_EQ(locations.machineFile, "/tmp/wf-machine/machine-registry.json");
    EXPECT_EQ(locations.userFile, "/tmp/wf-user/user-registry.json");
    // The environment belongs to the whole process, so the variables are removed before the
    // fallback path is checked and before other tests run.
    qunsetenv(MachineRegistryFolderVariable);
    qunsetenv(UserRegistryFolderVariable);
    EXPECT_EQ(defaultRegistryLocations().machineFile, "/etc/xdg/wrenfield/machine-registry.json");
}

TEST(FileRegistryStore, TheUserFileIsReadableByItsOwnerOnly) {
    QTemporaryDir dir;
    const auto locations = locationsIn(dir);
    FileRegistryStore store(locations);
    for (RegistryRoot root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        ASSERT_TRUE(store.createKey(root, "Recent"));
    ASSERT_TRUE(store.flush());
    // Qt also reports the rights of the current user in bits of their own. Masking with these two
    // sets compares just read and write for owner, group and others.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(locations.userFile) & (ownerOnly | others), ownerOnly);
    // Still so after the next write replaces the file.
    ASSERT_TRUE(store.setValue(HKEY_CURRENT_USER, "Recent", "File1", RegistryValue::fromString("a.txt")));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(QFile::permissions(locations.userFile) & (ownerOnly | others), ownerOnly);
    // The machine's file is for every user to read.
    EXPECT_TRUE(QFile::permissions(locations.machineFile) & QFileDevice::ReadOther);
}

// A store that counts its flushes.
class CountingStore : public MemoryRegistryStore {
public:
    // Counts the call and reports success, which shows how often a flush was asked for without any
    // file.
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

TEST(RegistryBatch, ManyClosedKeysMakeOneFlush) {
    auto store = std::make_shared<CountingStore>();
    {
        RegistryBatch outer(store);
        for (int i = 0; i < 5; ++i) {
            RegistryAccessor key(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
            ASSERT_TRUE(key.openKey(QString("Options\\Group%1").arg(i), true));
            key.writeInteger("Value", i);
            // Inside a batch closing still reports success, though the flush is put off.
            EXPECT_TRUE(key.closeKey());
        }
        {
            RegistryBatch inner(store); // nested: only the outermost flushes
            // Declared after the inner batch, so it is destroyed first: its change is closed while
            // that batch is still open.
            RegistryAccessor key(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
            ASSERT_TRUE(key.openKey("Options", true));
            key.writeString("Name", "x");
        }
        EXPECT_EQ(store->flushes, 0);
        EXPECT_TRUE(outer.finish());
        EXPECT_EQ(store->flushes, 1);
        EXPECT_TRUE(outer.finish()); // once only
    }
    // The destructor of a finished batch must not flush again, and the batch below, which saw no
    // change, must not flush at all.
    EXPECT_EQ(store->flushes, 1);
    { RegistryBatch nothingChanged(store); }
    EXPECT_EQ(store->flushes, 1);
    // Outside a batch every closing key with changes flushes at once.
    RegistryAccessor key(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
    ASSERT_TRUE(key.openKey("Options", false));
    key.writeInteger("Late", 1);
    EXPECT_TRUE(key.closeKey());
    EXPECT_EQ(store->flushes, 2);
}

TEST(FileRegistryStore, ABatchWritesTheFileOnce) {
    QTemporaryDir dir;
    const auto locations = locationsIn(dir);
    auto store = std::make_shared<FileRegistryStore>(locations);
    {
        RegistryBatch batch(store);
        for (int i = 0; i < 3; ++i) {
            RegistryAccessor key(HKEY_CURRENT_USER, RegistryAccessor::Access::Full, store);
            ASSERT_TRUE(key.openKey(QString("G%1").arg(i), true));
            key.writeInteger("V", i);
        }
        // The three accessors have closed by now, but nothing is written until the batch goes out
        // of scope, here without a call to finish.
        EXPECT_FALSE(QFile::exists(locations.userFile));
    }
    FileRegistryStore reloaded(locations);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reloaded.value(HKEY_CURRENT_USER, QString("G%1").arg(i), "V"),
                  RegistryValue::fromInteger(i));
}

} // namespace wf::registry_store_test
