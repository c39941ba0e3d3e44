/*
 * Saves, loads and restores archives of user dictionary files, and checks the bytes, the files on
 * disk and the registry entries that result. The fixture points the data folder and the registry
 * store at temporary ones, so each test starts from an empty setup. Small helpers build archive
 * bytes field by field, which lets a test spoil a single field while the rest stays valid. One
 * stored archive of three records serves both as the expected output of a save and as the input of
 * a restore. Loading only fills the list in memory; files appear in the data folder when Restore
 * is called on an item.
 */
#include "dictionary/sets/installed_dictionaries.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "platform/registry_store.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>

#include <gtest/gtest.h>

namespace wf {
namespace {

// The archive does not store these numbers but the two languages: a record with source 1 and
// target 2 comes back as PairEnDe.
constexpr int PairEnDe = 14;
constexpr int PairDeEn = 13;

// A file that cannot be opened gives "<missing>" and not empty bytes, so a comparison with an
// empty QByteArray also proves that the file exists.
QByteArray readAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but goes on.
// The file is flushed and closed when it goes out of scope, so the bytes can be read on return.
void writeAll(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// QDataStream writes big-endian unless told otherwise, while the archive is little-endian: 7 must
// become 07 00 00 00.
QByteArray int32(qint32 value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << value;
    return bytes;
}

// The length counts UTF-8 bytes, not characters, and no terminator follows: "Wörter" is stored as
// 7 and then seven bytes.
QByteArray str(const QByteArray& utf8) {
    return int32(static_cast<qint32>(utf8.size())) + utf8;
}

// Builds one record in file order: source, target, name, an empty description, kind, content size,
// content. The size normally follows from the content; passing another value makes the field
// disagree with the bytes. INT_MIN stands for "not given", so that a negative size such as -5 can
// still be written.
QByteArray archived(int source, int target, const QByteArray& name, int kind, const QByteArray& content,
                    qint32 size = INT_MIN) {
    return int32(source) + int32(target) + str(name) + str("") + int32(kind) +
           int32(size == INT_MIN ? static_cast<qint32>(content.size()) : size) + content;
}

// Twelve bytes come before the first record: the product number and two further integers, both
// zero here.
QByteArray header(qint32 productId = ThisProductId) {
    return int32(productId) + int32(0) + int32(0);
}

// A private data folder (through XDG_DATA_HOME) and settings store for the product of this build.
class InstalledDictionaries : public ::testing::Test {
protected:
    // The variable must be set before GetDataFolder is called, since the folder is derived from
    // it. The startsWith check then stops the test before it could write into the real data folder
    // of whoever runs it. hadHome is kept apart because qgetenv gives empty bytes both for an
    // unset and for an empty variable.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("XDG_DATA_HOME");
        hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.filePath("share").toLocal8Bit());
        setRegistryStore(store);
        dataFolder = GetDataFolder(ThisProductId);
        ASSERT_TRUE(dataFolder.startsWith(home.path()));
        ASSERT_TRUE(GetAppConst(ThisProductId, record));
    }
    // The environment belongs to the whole process, so later tests would inherit the temporary
    // folder if it were not put back. A variable that was unset before is removed again, not left
    // empty.
    void TearDown() override {
        setRegistryStore(nullptr);
        if (hadHome)
            qputenv("XDG_DATA_HOME", savedHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    // The name is the same on each call, so a new archive replaces the one before; load it before
    // building the next.
    QString archive(const QByteArray& bytes) {
        const QString name = home.filePath("test.asu");
        writeAll(name, bytes);
        return name;
    }
    // Reads the stored list afresh, so it shows what reached the registry. The default file is put
    // in when it is not listed, so a count of 1 can mean that nothing was registered. Its name is
    // fixed to the en-de file, which suits only PairEnDe.
    TUserDictionariesSettings listOf(int pair) {
        TUserDictionariesSettings list;
        list.LoadFromRegistry(GetProductPairKey(ThisProductId, pair), dataFolder + "engdeu1.su", "default",
                              true);
        return list;
    }
    // Every file below the temporary home, by path relative to it.
    QStringList filesUnderHome() {
        // Two folders are listed, neither of them recursively: the home folder itself and the data
        // folder, whose names get the prefix "data/".
        QStringList files;
        QDir root(home.path());
        const auto list =
            root.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : list)
            files << info.fileName();
        QDir data(dataFolder);
        for (const QFileInfo& info : data.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            files << "data/" + info.fileName();
        // Sorting makes two lists comparable whatever order the folders were read in.
        files.sort();
        return files;
    }

    std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();
    QTemporaryDir home;
    QByteArray savedHome;
    bool hadHome = false;
    QString dataFolder;
    TOBWAppConst record;
};

TEST_F(InstalledDictionaries, StandardNamesFollowPairKindAndDataVersion) {
    EXPECT_EQ(BuildInstalledFileName(record, PairDeEn, 0), "deueng1.su");
    EXPECT_EQ(BuildInstalledFileName(record, PairEnDe, 1), "engdeu1.suz");
    EXPECT_EQ(BuildInstalledFileName(record, PairEnDe, 2), "engdeu1.not");
    EXPECT_EQ(BuildInstalledFileName(record, PairEnDe, 3), "engdeu1.szd");
    EXPECT_EQ(BuildInstalledFileName(record, PairEnDe, 4), "engdeu1.snt");
    EXPECT_EQ(BuildInstalledFileName(record, PairEnDe, 5), "");
}

TEST_F(InstalledDictionaries, ScanFindsListedAndStandardFilesThatExistAndTheArchiveMatchesTheFixture) {
    // A user dictionary listed for en-de and kept outside the data folder, a listed one that is missing,
    // the notes of de-en that do not exist and the sentence archive of en-de that does.
    const QString outside = home.filePath("elsewhere");
    QDir().mkpath(outside);
    const QString mine = outside + "/engdeu1.su";
    // The literal is split after \xbf because a hex escape takes in every hex digit that follows,
    // and the "a" would become part of it.
    writeAll(mine, "\xef\xbb\xbf"
                   "a;b\r\n");
    {
        TUserDictionariesSettings list = listOf(PairEnDe);
        list.Items(0)->Location = mine;
        list.Items(0)->Description = QString::fromUtf8("Wörter");
        ASSERT_TRUE(list.AddDictionary(home.filePath("gone.su"), "gone", true));
        // SaveToRegistry writes nothing for a list that is not marked as modified, and the fields
        // above were changed directly.
        list.Modified = true;
        list.SaveToRegistry();
    }
    writeAll(dataFolder + "engdeu1.szd", "x");

    TInstalledDictionaries scanned;
    scanned.ScanFolder(record, dataFolder, 1);
    // gone.su is listed but does not exist, so it is left out; engdeu1.szd is not listed but is
    // found by its standard name.
    ASSERT_EQ(scanned.Count(), 2);
    EXPECT_EQ(scanned.GetItem(0)->FileName, mine);
    EXPECT_EQ(scanned.GetItem(0)->Kind, 0);
    EXPECT_EQ(scanned.GetItem(1)->Kind, 3);
    EXPECT_EQ(scanned.GetItem(2), nullptr);

    // The notes of de-en added by hand while their file is missing: archived with no bytes.
    TInstalledDictionary* notes = scanned.GetItem(scanned.Add());
    notes->Pair = PairDeEn;
    notes->Kind = 2;
    notes->FileName = dataFolder + "deueng1.not";
    // Add appends, so the notes stand third. The swap gives the order of kinds 0, 2, 3 that the
    // stored archive has; without it the byte comparison below would fail.
    std::swap(scanned.Items[1], scanned.Items[2]);
    // An unchecked item stays out of the archive.
    TInstalledDictionary* left = scanned.GetItem(scanned.Add());
    left->Pair = PairDeEn;
    left->Kind = 4;
    // This file exists, so only the cleared Checked flag can keep the item out.
    left->FileName = mine;
    left->Checked = false;

    const QString name = home.filePath("out.asu");
    ASSERT_TRUE(scanned.SaveToFile(name));
    EXPECT_EQ(readAll(name), readAll(WRENFIELD_TEST_DATA "/user_data_three_records.asu"));

    TInstalledDictionaries read;
    ASSERT_TRUE(read.LoadFromFile(name, 1));
    EXPECT_EQ(read.ProductId, ThisProductId);
    ASSERT_EQ(read.Count(), 3);
    // The file was archived from the "elsewhere" folder but comes back under the data folder: the
    // archive carries the bare name, and loading puts the current folder in front.
    EXPECT_EQ(read.GetItem(0)->FileName, dataFolder + "engdeu1.su");
    EXPECT_EQ(read.GetItem(0)->Description, QString::fromUtf8("Wörter"));
    EXPECT_EQ(read.GetItem(0)->Pair, PairEnDe);
    EXPECT_EQ(*read.GetItem(0)->Content, QByteArray("\xef\xbb\xbf"
                                                    "a;b\r\n"));
    EXPECT_EQ(read.GetItem(1)->Kind, 2);
    EXPECT_EQ(read.GetItem(1)->Pair, PairDeEn);
    EXPECT_TRUE(read.GetItem(1)->Content->isEmpty());
    EXPECT_EQ(*read.GetItem(2)->Content, "x");
    EXPECT_EQ(read.GetItem(0)->GetDisplayName(), "Standard user dictionary (English -> German) [Wörter]");
}

TEST_F(InstalledDictionaries, RestoreWritesIntoTheDataFolderAndRegistersANewUserDictionary) {
    TInstalledDictionaries read;
    ASSERT_TRUE(read.LoadFromFile(WRENFIELD_TEST_DATA "/user_data_three_records.asu", 1));
    ASSERT_EQ(read.Count(), 3);
    for (int i = 0; i < read.Count(); ++i)
        EXPECT_TRUE(read.GetItem(i)->Restore(1)) << i;
    EXPECT_EQ(readAll(dataFolder + "engdeu1.su"), QByteArray("\xef\xbb\xbf"
                                                             "a;b\r\n"));
    // Restoring a record without bytes still creates the file; readAll would give "<missing>"
    // otherwise.
    EXPECT_EQ(readAll(dataFolder + "deueng1.not"), QByteArray()); // missing when archived: empty
    EXPECT_EQ(readAll(dataFolder + "engdeu1.szd"), "x");
    // The default file is listed already: only overwritten, its description kept.
    TUserDictionariesSettings list = listOf(PairEnDe);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Description, "default");

    // A kind-0 dictionary of any name is restored and registered with its description.
    TInstalledDictionaries mine;
    // Put together by hand because archived() always writes an empty description, and "Meins" has
    // to arrive in the registry.
    ASSERT_TRUE(mine.LoadFromFile(archive(header() + int32(1) + int32(2) + str("mine.suz") + str("Meins") +
                                          int32(0) + int32(3) + "abc"),
                                  1));
    ASSERT_EQ(mine.Count(), 1);
    ASSERT_TRUE(mine.GetItem(0)->Restore(1));
    EXPECT_EQ(readAll(dataFolder + "mine.suz"), "abc");
    list = listOf(PairEnDe);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1)->Location, dataFolder + "mine.suz");
    EXPECT_EQ(list.Items(1)->Description, "Meins");
    // Restored again: still listed once.
    ASSERT_TRUE(mine.GetItem(0)->Restore(1));
    EXPECT_EQ(listOf(PairEnDe).Count(), 2);
}

TEST_F(InstalledDictionaries, ForeignAndTruncatedArchives) {
    TInstalledDictionaries read;
    // A header with no records is a complete archive, and a product number other than this build's
    // is reported, not refused.
    ASSERT_TRUE(read.LoadFromFile(archive(header(7)), 1));
    EXPECT_EQ(read.ProductId, 7);
    EXPECT_FALSE(read.LoadFromFile(home.filePath("none.asu"), 1));
    // The 7 from the load before is gone: a failed load does not leave the old product number
    // behind.
    EXPECT_EQ(read.ProductId, 0);
    EXPECT_FALSE(read.LoadFromFile(archive(int32(19).left(2)), 1));

    const QByteArray full = readAll(WRENFIELD_TEST_DATA "/user_data_three_records.asu");
    // Cut inside the third record: the first two stay.
    EXPECT_FALSE(read.LoadFromFile(archive(full.left(full.size() - 1)), 1));
    EXPECT_EQ(read.ProductId, ThisProductId);
    EXPECT_EQ(read.Count(), 2);
}

TEST_F(InstalledDictionaries, HostileRecordsEndTheReadingAndNothingIsWrittenOutside) {
    // Stands before and after each bad record. A count of 1 then shows that the first was kept and
    // that reading stopped at the bad one instead of skipping to the next.
    const QByteArray good = archived(1, 2, "engdeu1.snt", 4, "ok");
    struct Case {
        const char* what;
        QByteArray record;
    };
    // Each row breaks one rule: a name must be a bare file name that fits its kind, the kind must
    // be 0 to 4, the languages must form a pair, and lengths must fit in the file. The size
    // 0x7ffffff0 is only 15 below the largest qint32, so adding a file position of 16 or more to
    // it in 32 bits would overflow.
    const Case cases[] = {
        {"parent folder", archived(1, 2, "../x.su", 0, "bad")},
        {"absolute name", archived(1, 2, QFile::encodeName(home.filePath("abs.su")), 0, "bad")},
        {"sub-folder", archived(1, 2, "a/b.su", 0, "bad")},
        {"backslash", archived(1, 2, "..\\x.su", 0, "bad")},
        {"dot-dot", archived(1, 2, "..", 0, "bad")},
        {"empty name", archived(1, 2, "", 0, "bad")},
        {"wrong extension for the sentence archive", archived(1, 2, "x.txt", 3, "bad")},
        {"kind above 4", archived(1, 2, "x.su", 5, "bad")},
        {"no pair", archived(1, 1, "x.su", 0, "bad")},
        {"size beyond the file", archived(1, 2, "x.su", 0, "bad", 1000)},
        {"size near 2 GB", archived(1, 2, "x.su", 0, "bad", 0x7ffffff0)},
        {"negative size", archived(1, 2, "x.su", 0, "bad", -5)},
        {"name longer than the file", int32(1) + int32(2) + int32(0x7fffffff) + "x.su"},
    };
    const QStringList before = filesUnderHome();
    for (const Case& c : cases) {
        TInstalledDictionaries read;
        EXPECT_FALSE(read.LoadFromFile(archive(header() + good + c.record + good), 1)) << c.what;
        ASSERT_EQ(read.Count(), 1) << c.what;
        // The list of files was taken before any archive was built, so the archive has to go or
        // the comparison after the loop would differ.
        QFile::remove(home.filePath("test.asu"));
    }
    EXPECT_EQ(filesUnderHome(), before);

    // A restore never writes through a link or outside the data folder.
    TInstalledDictionaries read;
    ASSERT_TRUE(read.LoadFromFile(archive(header() + good), 1));
    QFile::remove(home.filePath("test.asu"));
    const QString victim = home.filePath("victim");
    writeAll(victim, "keep");
    // The link has the very name the record restores to, so plain writing would follow it and
    // replace "keep" with "ok".
    ASSERT_TRUE(QFile::link(victim, dataFolder + "engdeu1.snt"));
    EXPECT_FALSE(read.GetItem(0)->Restore(1));
    EXPECT_EQ(readAll(victim), "keep");
    // Setting the name after loading bypasses the name check of LoadFromFile, so this refusal must
    // come from Restore itself.
    read.GetItem(0)->FileName = home.filePath("engdeu1.snt");
    EXPECT_FALSE(read.GetItem(0)->Restore(1));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("engdeu1.snt")));
}

TEST_F(InstalledDictionaries, AFailedSaveKeepsTheOldArchive) {
    const QString name = archive("old");
    TInstalledDictionaries list;
    list.ProductId = ThisProductId;
    TInstalledDictionary* item = list.GetItem(list.Add());
    item->Pair = PairEnDe;
    // Unlike a missing file, which is archived with no bytes, one that exists but cannot be read
    // makes the whole save fail.
    item->FileName = home.path(); // a folder: cannot be read as a file
    EXPECT_FALSE(list.SaveToFile(name));
    EXPECT_EQ(readAll(name), "old");
    EXPECT_FALSE(list.SaveToFile(home.filePath("no/such/folder/x.asu")));
}

} // namespace
} // namespace wf
