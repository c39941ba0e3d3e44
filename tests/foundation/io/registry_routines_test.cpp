/*
 * Tests the typed registry helpers against a MemoryRegistryStore instead of a real registry. The
 * fixture installs a new store before each test through setRegistryStore and keeps a shared
 * pointer to it, so a test can write through the helpers and then look into the store directly, or
 * make one root refuse writes. Covered are single values, the user and machine pairs, and keys
 * held open by a RegistryAccessor.
 */
#include "foundation/io/registry_routines.h"

#include <gtest/gtest.h>

namespace wf::registry_routines_test {

namespace {

const QString Key = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");

// Installs a fresh in-memory store for each test and the default again afterwards.
class RegistryRoutines : public ::testing::Test {
protected:
    // The store set here is shared by the whole process, so TearDown must run before other tests
    // use the helpers.
    void SetUp() override {
        store = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(store);
    }
    void TearDown() override { setRegistryStore(nullptr); }
    std::shared_ptr<MemoryRegistryStore> store;
};

} // namespace

TEST_F(RegistryRoutines, WritesAndReadsEachType) {
    EXPECT_TRUE(RegWriteBool(HKEY_CURRENT_USER, Key, "B", true));
    EXPECT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, Key, "I", -12));
    EXPECT_TRUE(RegWriteString(HKEY_CURRENT_USER, Key, "S", "text"));
    bool b = false;
    qint32 i = 0;
    QString s;
    EXPECT_TRUE(RegReadBool(HKEY_CURRENT_USER, Key, "B", b));
    EXPECT_TRUE(RegReadInteger(HKEY_CURRENT_USER, Key, "I", i));
    // Written as "S" and found as "s": value names ignore case.
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, Key, "s", s));
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -12);
    EXPECT_EQ(s, "text");
    // There is no separate stored type for a bool; true is kept as the integer 1.
    EXPECT_EQ(store->value(HKEY_CURRENT_USER, Key, "B"), RegistryValue::fromInteger(1));
}

TEST_F(RegistryRoutines, AWrongTypedValueExistsButKeepsTheVariable) {
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, Key, "Mode", "3"));
    qint32 value = 77;
    // The result says whether the value exists, not whether it was usable. The string "3" is not
    // converted, so the variable keeps 77, and a caller must set its default before the call.
    EXPECT_TRUE(RegReadInteger(HKEY_CURRENT_USER, Key, "Mode", value));
    EXPECT_EQ(value, 77);
    EXPECT_FALSE(RegReadInteger(HKEY_CURRENT_USER, Key, "Missing", value));
    EXPECT_FALSE(RegReadInteger(HKEY_CURRENT_USER, Key + "\\Nowhere", "Mode", value));
    EXPECT_EQ(value, 77);
    EXPECT_FALSE(store->keyExists(HKEY_CURRENT_USER, Key + "\\Nowhere")); // reads never create
}

TEST_F(RegistryRoutines, TheUserValueWinsEvenWhenEmpty) {
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, Key, "Folder", "/opt/machine"));
    QString value = "unchanged";
    EXPECT_TRUE(RegReadStringUserOrMachine(Key, "Folder", value));
    EXPECT_EQ(value, "/opt/machine");
    // An empty string is still a value, so it hides the machine's "/opt/machine" instead of
    // falling through to it.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, Key, "Folder", ""));
    EXPECT_TRUE(RegReadStringUserOrMachine(Key, "Folder", value));
    EXPECT_EQ(value, "");

    qint32 days = 0;
    ASSERT_TRUE(RegWriteInteger(HKEY_LOCAL_MACHINE, Key, "Days", 30));
    EXPECT_TRUE(RegReadIntegerUserOrMachine(Key, "Days", days));
    EXPECT_EQ(days, 30);
    bool flag = true;
    EXPECT_FALSE(RegReadBoolUserOrMachine(Key, "Nothing", flag));
    EXPECT_TRUE(flag);
}

TEST_F(RegistryRoutines, UserAndMachineWriteFailsWhenTheMachineRefuses) {
    store->setWritable(HKEY_LOCAL_MACHINE, false);
    // The user half is written although the call reports failure, so false does not mean that
    // nothing changed.
    EXPECT_FALSE(RegWriteIntegerUserAndMachine(Key, "Days", 14));
    EXPECT_EQ(store->value(HKEY_CURRENT_USER, Key, "Days"), RegistryValue::fromInteger(14));
    EXPECT_FALSE(store->value(HKEY_LOCAL_MACHINE, Key, "Days"));

    store->setWritable(HKEY_LOCAL_MACHINE, true);
    EXPECT_TRUE(RegWriteBoolUserAndMachine(Key, "Auto", true));
    EXPECT_EQ(store->value(HKEY_LOCAL_MACHINE, Key, "Auto"), RegistryValue::fromInteger(1));
}

TEST_F(RegistryRoutines, OpenKeyValuesFallBackToTheDefault) {
    std::unique_ptr<RegistryAccessor> reg;
    // The last argument asks for read-only access; with false a missing key is created.
    ASSERT_TRUE(OpenRegistryKey(reg, HKEY_CURRENT_USER, Key + "\\Trans", false));
    RegSetInteger(*reg, "Count", 5);
    RegSetString(*reg, "Name", "x");
    RegSetBool(*reg, "On", false);
    EXPECT_EQ(RegValueInteger(*reg, "Count", -1), 5);
    // The accessor helpers return the given default for a wrong type as well as for a missing
    // value.
    EXPECT_EQ(RegValueInteger(*reg, "Name", -1), -1);
    EXPECT_EQ(RegValueString(*reg, "Count", "d"), "d");
    EXPECT_FALSE(RegValueBool(*reg, "On", true));
    EXPECT_TRUE(RegValueBool(*reg, "Missing", true));
    EXPECT_TRUE(CloseRegistryKey(reg));
    EXPECT_EQ(reg, nullptr);

    // A read-only key neither opens when missing nor takes writes.
    EXPECT_FALSE(OpenRegistryKey(reg, HKEY_CURRENT_USER, Key + "\\Other", true));
    // The failed open left reg null, and closing a null accessor counts as success.
    EXPECT_TRUE(CloseRegistryKey(reg));
    ASSERT_TRUE(OpenRegistryKey(reg, HKEY_CURRENT_USER, Key + "\\Trans", true));
    // The write is dropped without an error, so the count reads back as 5.
    RegSetInteger(*reg, "Count", 6);
    EXPECT_EQ(RegValueInteger(*reg, "Count", -1), 5);
    CloseRegistryKey(reg);
}

} // namespace wf::registry_routines_test
