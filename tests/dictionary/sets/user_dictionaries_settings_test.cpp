#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/language/language_table.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wf::user_dictionaries_settings_test {
namespace {

const QString PairKey = QStringLiteral("Software\\Orbelianworks\\Wrenfield\\ENGDEU");

class UserDictionaries : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(store);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { setRegistryStore(nullptr); }

    QString path(const QString& name) const { return folder.filePath(name); }

    void registerEntry(int n, const QString& location, const QString& description) {
        const QString key = PairKey + "\\Dictionary" + QString::number(n);
        ASSERT_TRUE(store->createKey(RegistryRoot::CurrentUser, key));
        store->setValue(RegistryRoot::CurrentUser, key, "Location", RegistryValue::fromString(location));
        store->setValue(RegistryRoot::CurrentUser, key, "Description",
                        RegistryValue::fromString(description));
    }
    void setActiveValue(const RegistryValue& value) {
        ASSERT_TRUE(store->createKey(RegistryRoot::CurrentUser, PairKey));
        store->setValue(RegistryRoot::CurrentUser, PairKey, "Active", value);
    }
    bool keyExists(int n) {
        return store->keyExists(RegistryRoot::CurrentUser, PairKey + "\\Dictionary" + QString::number(n));
    }
    QString storedString(int n, const QString& name) {
        auto value =
            store->value(RegistryRoot::CurrentUser, PairKey + "\\Dictionary" + QString::number(n), name);
        return value && value->string() ? *value->string() : QString("<none>");
    }

    static void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray fileBytes(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::shared_ptr<MemoryRegistryStore> store;
    QTemporaryDir folder;
};

TEST_F(UserDictionaries, LoadStopsAtTheFirstMissingKeyAndSaveRemovesEveryStaleKey) {
    registerEntry(0, path("a.txt"), "A");
    registerEntry(1, path("b.txt"), "B");
    registerEntry(3, path("d.txt"), "D");
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("a.txt"), "default", false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->Location, path("a.txt"));
    EXPECT_EQ(list.Items(0)->Description, "A");
    EXPECT_TRUE(list.Items(0)->IsDefault);
    EXPECT_FALSE(list.Items(1)->IsDefault);
    EXPECT_EQ(list.Items(2), nullptr);
    EXPECT_EQ(list.Items(-1), nullptr);

    // An unmodified list is not written.
    list.SaveToRegistry();
    EXPECT_TRUE(keyExists(3));

    list.SetActive(1);
    list.SaveToRegistry();
    EXPECT_FALSE(list.Modified);
    EXPECT_EQ(storedString(0, "Location"), path("a.txt"));
    EXPECT_EQ(storedString(1, "Description"), "B");
    // The key after the gap would come back as an entry once the gap is filled: it is removed too.
    EXPECT_FALSE(keyExists(3));
    auto active = store->value(RegistryRoot::CurrentUser, PairKey, "Active");
    ASSERT_TRUE(active && active->integer());
    EXPECT_EQ(*active->integer(), 1);

    // Fewer entries: the keys beyond the list go.
    ASSERT_TRUE(list.RemoveDictionary(1, true));
    list.SaveToRegistry();
    EXPECT_TRUE(keyExists(0));
    EXPECT_FALSE(keyExists(1));
    TUserDictionariesSettings again;
    again.LoadFromRegistry(PairKey, path("a.txt"), "default", false);
    EXPECT_EQ(again.Count(), 1);
    EXPECT_EQ(again.Active, 0);
}

TEST_F(UserDictionaries, DefaultFileAndActiveIndex) {
    registerEntry(0, path("a.txt"), "A");
    registerEntry(1, path("Default.txt"), "mine");
    setActiveValue(RegistryValue::fromInteger(7));
    TUserDictionariesSettings list;
    // The default file, listed as Dictionary1 in other letter case, stays where it is.
    list.LoadFromRegistry(PairKey, path("default.TXT"), "default", false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1)->Description, "mine");
    EXPECT_TRUE(list.Items(0)->IsDefault);
    EXPECT_EQ(list.Active, 0); // 7 is outside the list
    EXPECT_TRUE(list.LoadedOnce);

    // A missing default file is put first; read only once unless forced.
    registerEntry(2, path("c.txt"), "C");
    list.LoadFromRegistry(PairKey, path("other.txt"), "the default", false);
    EXPECT_EQ(list.Count(), 2);
    list.LoadFromRegistry(PairKey, path("other.txt"), "the default", true);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Items(0)->Location, path("other.txt"));
    EXPECT_EQ(list.Items(0)->Description, "the default");
    EXPECT_TRUE(list.Items(0)->IsDefault);
    EXPECT_FALSE(list.Items(1)->IsDefault);
}

TEST_F(UserDictionaries, UnreadableRegistryValuesLeaveDefaults) {
    const QString key = PairKey + "\\Dictionary0";
    ASSERT_TRUE(store->createKey(RegistryRoot::CurrentUser, key));
    store->setValue(RegistryRoot::CurrentUser, key, "Location", RegistryValue::fromInteger(5));
    setActiveValue(RegistryValue::fromString("1"));
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("a.txt"), "", false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->Location, path("a.txt"));
    EXPECT_EQ(list.Items(1)->Location, "");
    EXPECT_EQ(list.Active, 0);

    // No registry data at all: only the default file.
    TUserDictionariesSettings empty;
    empty.LoadFromRegistry(PairKey + "X", path("a.txt"), "d", false);
    EXPECT_EQ(empty.Count(), 1);
    EXPECT_EQ(empty.Active, 0);
}

TEST_F(UserDictionaries, AddChecksTheNameWithoutTouchingExistingFiles) {
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("user.txt"), "", false);

    // Listed in other letter case.
    EXPECT_FALSE(list.AddDictionary(path("USER.txt"), "x", true));
    EXPECT_EQ(list.LastError, 1);
    EXPECT_EQ(list.LastErrorText(LanguageEnglish),
              "Error: the given file already exists. Choose another file.");

    // A new file: the name is tried and nothing is left behind.
    EXPECT_TRUE(list.AddDictionary(path("new.txt"), "new", false));
    EXPECT_EQ(list.LastError, 0);
    EXPECT_TRUE(list.Modified);
    EXPECT_FALSE(QFileInfo::exists(path("new.txt")));
    EXPECT_EQ(list.Count(), 2);

    // An existing file keeps its content even when checked.
    writeFile(path("old.txt"), "kept\r\n");
    const QDateTime age = QFileInfo(path("old.txt")).lastModified();
    EXPECT_TRUE(TUserDictionariesSettings::IsValidFile(path("old.txt")));
    EXPECT_EQ(fileBytes(path("old.txt")), "kept\r\n");
    EXPECT_EQ(QFileInfo(path("old.txt")).lastModified(), age);
    EXPECT_TRUE(list.AddDictionary(path("old.txt"), "old", false));
    EXPECT_EQ(fileBytes(path("old.txt")), "kept\r\n");

    // A folder, a name in a missing folder and an empty name cannot hold a dictionary.
    EXPECT_FALSE(TUserDictionariesSettings::IsValidFile(folder.path()));
    EXPECT_FALSE(TUserDictionariesSettings::IsValidFile(""));
    EXPECT_FALSE(list.AddDictionary(path("missing/x.txt"), "x", false));
    EXPECT_EQ(list.LastError, 3);
    EXPECT_EQ(list.LastErrorText(LanguageEnglish), "Error: cannot write file.");
    EXPECT_EQ(list.Count(), 3);
    // Skipping the check adds it anyway (an existing file the user picked).
    EXPECT_TRUE(list.AddDictionary(path("missing/x.txt"), "x", true));
    EXPECT_EQ(list.LastErrorText(LanguageEnglish), "");
}

TEST_F(UserDictionaries, RenameMovesTheFileOnlyOnceTheCopyIsVerified) {
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("user.txt"), "", false);
    ASSERT_TRUE(list.AddDictionary(path("mine.txt"), "mine", true));
    ASSERT_TRUE(list.AddDictionary(path("other.txt"), "other", true));
    // Scrambled lines are not UTF-8: the copy keeps every byte.
    static const char raw[] = "\xEF\xBB\xBFline\r\n\x81\xFE\xC0 stays\r\n";
    const QByteArray content(raw, sizeof raw - 1);
    writeFile(path("mine.txt"), content);
    list.Modified = false;

    // Same file in other letter case: only the description.
    EXPECT_TRUE(list.RenameDictionary(1, path("MINE.txt"), "renamed"));
    EXPECT_EQ(list.Items(1)->Location, path("mine.txt"));
    EXPECT_EQ(list.Items(1)->Description, "renamed");
    EXPECT_EQ(fileBytes(path("mine.txt")), content);
    EXPECT_TRUE(list.Modified);

    // Another listed file.
    EXPECT_FALSE(list.RenameDictionary(1, path("Other.txt"), "x"));
    EXPECT_EQ(list.LastError, 1);
    EXPECT_EQ(list.Items(1)->Description, "renamed");

    // The new place cannot be written: nothing changes and the old file stays.
    EXPECT_FALSE(list.RenameDictionary(1, path("missing/mine.txt"), "moved"));
    EXPECT_EQ(list.LastError, 3);
    EXPECT_EQ(list.Items(1)->Location, path("mine.txt"));
    EXPECT_EQ(list.Items(1)->Description, "renamed");
    EXPECT_EQ(fileBytes(path("mine.txt")), content);

    // A good rename moves the bytes.
    EXPECT_TRUE(list.RenameDictionary(1, path("moved.txt"), "moved"));
    EXPECT_EQ(list.LastError, 0);
    EXPECT_EQ(list.Items(1)->Location, path("moved.txt"));
    EXPECT_EQ(fileBytes(path("moved.txt")), content);
    EXPECT_FALSE(QFileInfo::exists(path("mine.txt")));

    // Another spelling of the same file: no copy, and the file is not deleted.
    EXPECT_TRUE(list.RenameDictionary(1, folder.path() + "/./moved.txt", "same"));
    EXPECT_EQ(fileBytes(path("moved.txt")), content);

    // No old file: only the entry changes.
    EXPECT_TRUE(list.RenameDictionary(2, path("third.txt"), "third"));
    EXPECT_EQ(list.Items(2)->Location, path("third.txt"));
    EXPECT_FALSE(QFileInfo::exists(path("third.txt")));

    EXPECT_FALSE(list.RenameDictionary(5, path("x.txt"), "x"));
}

TEST_F(UserDictionaries, RenameNeverReplacesAFileOutsideTheList) {
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("user.txt"), "", false);
    ASSERT_TRUE(list.AddDictionary(path("mine.txt"), "mine", true));
    writeFile(path("mine.txt"), "mine\r\n");
    writeFile(path("theirs.txt"), "theirs\r\n");
    struct Moves : TUserDictionaryFileOwner {
        std::vector<std::pair<QString, QString>> list;
        void UserDictionaryFileRenamed(const QString& from, const QString& to) override {
            list.emplace_back(from, to);
        }
    } owner;
    auto& moves = owner.list;
    list.SetFileOwner(&owner);

    // With an old file and without one (the entry's file not written yet): refused, nothing changes.
    for (const bool oldFileExists : {true, false}) {
        SCOPED_TRACE(oldFileExists);
        if (!oldFileExists) QFile::remove(path("mine.txt"));
        EXPECT_FALSE(list.RenameDictionary(1, path("theirs.txt"), "x"));
        EXPECT_EQ(list.LastError, 3);
        EXPECT_EQ(list.LastErrorText(LanguageEnglish), "Error: cannot write file.");
        EXPECT_EQ(list.Items(1)->Location, path("mine.txt"));
        EXPECT_EQ(fileBytes(path("theirs.txt")), "theirs\r\n");
        EXPECT_EQ(QFileInfo::exists(path("mine.txt")), oldFileExists);
    }
    // A link to the entry's own file is the same file: allowed, and the file stays.
    writeFile(path("mine.txt"), "mine\r\n");
    ASSERT_TRUE(QFile::link(path("mine.txt"), path("link.txt")));
    EXPECT_TRUE(list.RenameDictionary(1, path("link.txt"), "link"));
    EXPECT_EQ(fileBytes(path("link.txt")), "mine\r\n");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], std::make_pair(path("mine.txt"), path("link.txt")));
}

TEST_F(UserDictionaries, RemoveKeepsTheSameDictionaryActive) {
    TUserDictionariesSettings list;
    list.LoadFromRegistry(PairKey, path("user.txt"), "", false);
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        ASSERT_TRUE(list.AddDictionary(path(name), name, true));
    writeFile(path("a.txt"), "a\r\n");
    writeFile(path("b.txt"), "b\r\n");
    list.SetActive(3); // c.txt

    // An entry before the active one: c.txt stays active.
    EXPECT_TRUE(list.RemoveDictionary(1, false));
    EXPECT_FALSE(QFileInfo::exists(path("a.txt")));
    EXPECT_EQ(list.Items(list.Active)->Location, path("c.txt"));

    // Keeping the file; an entry after the active one changes nothing.
    list.SetActive(1); // b.txt
    EXPECT_TRUE(list.RemoveDictionary(2, true));
    EXPECT_EQ(list.Items(list.Active)->Location, path("b.txt"));

    // The active entry itself: the default dictionary takes over.
    EXPECT_TRUE(list.RemoveDictionary(1, true));
    EXPECT_TRUE(QFileInfo::exists(path("b.txt")));
    EXPECT_EQ(list.Active, 0);

    EXPECT_FALSE(list.RemoveDictionary(1, false));
    EXPECT_FALSE(list.RemoveDictionary(-1, false));
    EXPECT_TRUE(list.RemoveDictionary(0, false));
    EXPECT_EQ(list.Active, -1);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(UserDictionaries, ListEditingLeavesModifiedAlone) {
    TUserDictionariesSettings list;
    EXPECT_EQ(list.Add(), 0);
    list.Insert(0);
    list.Insert(5); // ignored
    list.Delete(7); // ignored
    EXPECT_EQ(list.Count(), 2);
    list.Delete(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Modified);
    list.SetActive(-1); // unchanged
    EXPECT_FALSE(list.Modified);
    list.SetActive(12); // any index is accepted
    EXPECT_TRUE(list.Modified);
    list.LastError = 3;
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Active, -1);
    EXPECT_EQ(list.LastError, 0);
}

TEST_F(UserDictionaries, CountUserDictionaryLines) {
    TUserDictionarySettings entry;
    entry.Location = path("none.txt");
    EXPECT_EQ(CountUserDictionaryLines(entry), 0);
    writeFile(path("three.txt"), "\xEF\xBB\xBF"
                                 "one\r\ntwo\nthree\r\n");
    entry.Location = path("three.txt");
    EXPECT_EQ(CountUserDictionaryLines(entry), 3);
    entry.Location = folder.path();
    EXPECT_EQ(CountUserDictionaryLines(entry), -1);
}

} // namespace
} // namespace wf::user_dictionaries_settings_test
