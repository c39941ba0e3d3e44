/*
 * Checks how a product's installation and data folders are found through the registry store, the
 * environment and the file system. A test writes a scrambled name and folder under ProductKey, or
 * a plain one under LegacyInstallKey, and then asks the lookup functions what they make of it. The
 * store and XDG_DATA_HOME are shared by the whole process, so the fixture sets both before each
 * test and resets them afterwards.
 */
#include "foundation/io/byte_scrambler.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "foundation/io/registry_routines.h"
#include "foundation/text/text_scanning.h"
#include "platform/file_registry_store.h"
#include "platform/registry_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace wf::install_folders_test {
namespace {

// Has to equal the ProductKey in the record of product 19, which product_record_test.cpp pins to
// the same text. With another key the lookups would not find what the tests record.
const QString ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");

// A fresh in-memory settings store and a private XDG data folder for each test.
class InstallFolders : public ::testing::Test {
protected:
    // The old XDG_DATA_HOME is read before it is overwritten. The separate flag is needed because
    // an unset variable and an empty one both read as empty through qgetenv.
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_store = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(m_store);
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.filePath("share").toLocal8Bit());
    }
    // Takes the test's store out of use, so its values cannot reach the next test. A variable that
    // was unset before is removed again, not left behind as an empty one.
    void TearDown() override {
        setRegistryStore(nullptr);
        if (m_hadDataHome) {
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }

    // Records the folder the way the installer does: name and data scrambled.
    static void recordInstallFolder(RegistryRoot root, const QString& folder, int productId = 19,
                                    bool strong = false) {
        // Name and data must be scrambled with the same product id and the same strong flag that
        // the lookup will use. A test that passes strong = true therefore has to write the
        // ForceNewReg marker as well.
        const QString name = InstallFolderValueName(productId, strong);
        const QString data = GlobalKod.EncodeToText(folder, productId, 5, strong);
        // On failure this leaves only the helper, not the calling test, which then goes on with
        // nothing recorded.
        ASSERT_TRUE(RegWriteString(root, ProductKey, name, data));
    }

    // Deleted with its contents when the fixture object is destroyed, which is after TearDown.
    QTemporaryDir m_home;
    std::shared_ptr<MemoryRegistryStore> m_store;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
};

// Ids 19, 29, 30 and 32 use DestFolder as the plain name and the other ids tried here use Katalog.
// The id also goes into the scrambling, and id 1 gives the plain name under both flags.
TEST_F(InstallFolders, ValueNamesByProduct) {
    EXPECT_EQ(InstallFolderValueName(1, false),
              "Katalog"); // the first product's name is not scrambled
    EXPECT_EQ(InstallFolderValueName(1, true), "Katalog");
    const struct {
        int id;
        const char* plain;
    } cases[] = {{19, "DestFolder"}, {29, "DestFolder"}, {30, "DestFolder"}, {32, "DestFolder"},
                 {2, "Katalog"},     {18, "Katalog"},    {20, "Katalog"},    {31, "Katalog"}};
    for (const auto& c : cases) {
        const QString name = InstallFolderValueName(c.id, true);
        EXPECT_EQ(name, GlobalKod.EncodeToText(c.plain, c.id, 5, true)) << "id " << c.id;
        // Needed beside the other two checks: a scrambler that returned its input unchanged would
        // pass both of them.
        EXPECT_NE(name, QString::fromLatin1(c.plain)) << "id " << c.id;
        EXPECT_EQ(GlobalKod.DecodeFromText(name, c.id, 5, true), c.plain) << "id " << c.id;
    }
}

// An unknown folder stays empty even when a delimiter is asked for. A lone "/" would name the root
// directory.
TEST_F(InstallFolders, NothingRecorded) {
    EXPECT_EQ(GetInstallFolder(19), "");
    EXPECT_EQ(GetInstallFolderWithDelimiter(19), "");
    EXPECT_FALSE(IsProductInstalled(19));
    EXPECT_EQ(GetInstallFolder(-1), "");
}

// The machine value stays in the store when the user value is added, so the second half shows
// precedence, not a missing entry. The delimiter is added only where it is lacking: "/opt/machine"
// gains one, "/home/u/wrenfield/" is not doubled.
TEST_F(InstallFolders, UserRootBeforeMachineRoot) {
    recordInstallFolder(HKEY_LOCAL_MACHINE, "/opt/machine");
    EXPECT_EQ(GetInstallFolder(19), "/opt/machine");
    EXPECT_EQ(GetInstallFolderWithDelimiter(19), "/opt/machine/");
    recordInstallFolder(HKEY_CURRENT_USER, "/home/u/wrenfield/");
    EXPECT_EQ(GetInstallFolder(19), "/home/u/wrenfield/");
    EXPECT_EQ(GetInstallFolderWithDelimiter(19), "/home/u/wrenfield/");
}

// The letters ł and ź lie outside Latin-1, so the round trip would fail if the text were narrowed
// to Latin-1 bytes on the way.
TEST_F(InstallFolders, NonAsciiFolderSurvivesTheScrambling) {
    recordInstallFolder(HKEY_CURRENT_USER, QStringLiteral("/home/jürgen/Übersetzer łódź"));
    EXPECT_EQ(GetInstallFolder(19), QStringLiteral("/home/jürgen/Übersetzer łódź"));
}

TEST_F(InstallFolders, ScrambledNamesSurviveTheFileStore) {
    const FileRegistryLocations files{m_home.filePath("user.json"), m_home.filePath("machine.json")};
    {
        setRegistryStore(std::make_shared<FileRegistryStore>(files));
        recordInstallFolder(HKEY_CURRENT_USER, QStringLiteral("/opt/Wörterbuch"));
        // Has to come before the second store is created, which knows only what is in the files.
        ASSERT_TRUE(registryStore()->flush());
    }
    setRegistryStore(std::make_shared<FileRegistryStore>(files)); // as another program would read it
    EXPECT_EQ(GetInstallFolder(19), QStringLiteral("/opt/Wörterbuch"));
}

// The value lies in the right key, but under its readable name. The lookup goes by the scrambled
// name and finds nothing.
TEST_F(InstallFolders, PlainValueNameIsNotRead) {
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, ProductKey, "DestFolder",
                               GlobalKod.EncodeToText("/opt/x", 19, 5, true)));
    EXPECT_EQ(GetInstallFolder(19), "");
}

// The marker is written to the machine root and the folder to the user root, so a marker in one
// root also decides how a value in the other is read.
TEST_F(InstallFolders, ForceNewRegValueSelectsTheStrongForm) {
    EXPECT_FALSE(InstallFolderStrongFlag(19));
    ASSERT_TRUE(RegWriteBool(HKEY_LOCAL_MACHINE, ProductKey,
                             GlobalKod.EncodeToText("ForceNewReg", 19, 5, true), false));
    EXPECT_TRUE(InstallFolderStrongFlag(19)); // only the existence counts, not the value
    recordInstallFolder(HKEY_CURRENT_USER, "/opt/strong", 19, true);
    EXPECT_EQ(GetInstallFolder(19), "/opt/strong");
}

// A folder recorded for product 19 must not turn up for other ids. According to
// product_record_test.cpp, ids 1, 12, 13 and 20 have empty records and 5 has none.
TEST_F(InstallFolders, ProductsWithoutRecordHaveNoFolder) {
    recordInstallFolder(HKEY_CURRENT_USER, "/opt/wf");
    for (int id : {1, 12, 13, 20, 5, 40}) {
        EXPECT_EQ(GetInstallFolder(id), "") << "id " << id;
        EXPECT_FALSE(IsProductInstalled(id)) << "id " << id;
    }
}

// Id -1 reads an unscrambled name and unscrambled data from a key of its own.
TEST_F(InstallFolders, LegacyProductReadsPlainFolder) {
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, LegacyInstallKey, "Katalog", "/opt/translator"));
    EXPECT_EQ(GetInstallFolder(-1), "/opt/translator");
    EXPECT_EQ(GetInstallFolderWithDelimiter(-1), "/opt/translator/");
}

TEST_F(InstallFolders, InstalledWhenMainProgramFileIsThere) {
    const QString folder = m_home.filePath("install");
    // Creates the installation folder too, and in it a neighbour whose name merely starts like the
    // program file.
    ASSERT_TRUE(QDir().mkpath(folder + "/Wrenfield.d"));
    recordInstallFolder(HKEY_CURRENT_USER, folder);
    EXPECT_FALSE(IsProductInstalled(19));
    ASSERT_TRUE(QDir().mkpath(folder + "/Wrenfield")); // a folder of that name is no program
    EXPECT_FALSE(IsProductInstalled(19));
    // The folder has to go first, as no file can be created while a folder holds its name.
    ASSERT_TRUE(QDir().rmdir(folder + "/Wrenfield"));
    QFile program(folder + "/Wrenfield");
    // Opening for writing creates an empty file, which is enough: neither content nor execute
    // permission counts.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    EXPECT_TRUE(IsProductInstalled(19));
}

// The "share" folder does not exist yet, so missing parents are created as well. The error text is
// written only on failure, and the second call shows that both pointers may be left out.
TEST_F(InstallFolders, DataFolderIsCreatedInTheXdgDataFolder) {
    recordInstallFolder(HKEY_CURRENT_USER, "/opt/wf");
    bool ok = false;
    QString error = "unchanged";
    const QString expected = m_home.filePath("share") + "/OrbelianworksMarlowen/";
    EXPECT_EQ(GetDataFolder(19, &ok, &error), expected);
    EXPECT_TRUE(ok);
    EXPECT_EQ(error, "unchanged");
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(GetDataFolder(19), expected); // existing folder
}

// Ids 12 and 13 lie on either side of the limit. Product 13 has an empty data folder name, so only
// the delimiter follows the XDG folder.
TEST_F(InstallFolders, DataFolderByProductId) {
    // Below 13 the data stay in the installation folder; product 12 has none recorded, so the program's.
    EXPECT_EQ(GetDataFolder(12), GetProgramFolder());
    EXPECT_EQ(GetDataFolder(1), GetProgramFolder());
    // Product 13 has no record here: its data folder is the XDG data folder
    // itself.
    EXPECT_EQ(GetDataFolder(13), m_home.filePath("share") + "/");
}

TEST_F(InstallFolders, DataFolderThatCannotBeCreatedIsReported) {
    QFile blocker(m_home.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file now stands where the parent folder should be, so creating a folder below it
    // fails whatever rights the user has.
    qputenv("XDG_DATA_HOME", m_home.filePath("blocker").toLocal8Bit());
    // Records a folder that really exists, so that a fallback to it would show in the last check.
    recordInstallFolder(HKEY_CURRENT_USER, m_home.path());
    bool ok = true;
    QString error;
    const QString folder = GetDataFolder(19, &ok, &error);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains("OrbelianworksMarlowen")) << error.toStdString();
    // Not silently the installation or program folder.
    EXPECT_EQ(folder, m_home.filePath("blocker") + "/OrbelianworksMarlowen/");
}

} // namespace
} // namespace wf::install_folders_test
