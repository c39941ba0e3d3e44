/*
 * Checks the setup helpers that pick one language's text out of a list, delete files and folders,
 * and query or delete registry values. The text cases sit in a table that one loop runs through.
 * The file tests work on real files and links in a temporary directory made anew for each test,
 * and look at the disk after each call as well as at the result returned. The registry test puts
 * an in-memory store where the routines look for their keys, and has to take it out again at its
 * end because that setting is not tied to the test.
 */
#include "installation/install_routines.h"

#include "foundation/language/language_table.h"
#include "platform/registry_store.h"
#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace wf::install_routines_test {
using namespace wf::testing;

TEST(PickLanguageText, ChoosesAndFallsBack) {
    struct Case {
        const char* list;
        // A plain number, so that a row can also pass one that stands for no language, such as 99.
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {"en=File\r\nde=Datei\r\n", LanguageGerman, "Datei"},
        {"en=File\r\nde=Datei\r\n", LanguageEnglish, "File"},
        {"en=File\r\nDE=Datei", LanguageGerman, "Datei"},                   // codes compare ignoring case
        {"en=File\r\nde=Datei\r\n", LanguageFrench, "File"},                // no line: the first line's text
        {"en=File\r\nde=\r\n", LanguageGerman, "File"},                     // an empty text: the first line's
        {"Plain text", LanguageGerman, "Plain text"},                       // no code: the first line itself
        {"en=a=b\nde=c", LanguageEnglish, "a=b"},                           // the text runs past a further "="
        {"en=Line one\\nLine two", LanguageEnglish, "Line one\r\nLine two"}, // escaped line breaks
        {"en=\r\nde=", LanguageGerman, ""},                                 // nothing anywhere
        {"", LanguageEnglish, ""},
        {"en=File\rde=Datei", LanguageGerman, "Datei"},                     // CR alone ends a line too
        {"=Nameless\r\nen=File", 99, "Nameless"},                           // an unknown language never matches "="
    };
    // A row that does not match is reported and the loop goes on, so one run shows all failing
    // rows; the list and language printed with it tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(PickLanguageText(QString::fromUtf8(c.list), c.language), QString::fromUtf8(c.expected))
            << c.list << " / " << c.language;
}

class InstallFilesTest : public ::testing::Test {
protected:
    // Only builds the name inside the temporary directory. Nothing is created, so it serves for
    // missing files as well.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // GoogleTest makes a new fixture object for each test, so no test sees another's files, and
    // the directory is removed with its contents when the object goes.
    QTemporaryDir m_dir;
};

TEST_F(InstallFilesTest, DeleteFolderRemovesLinksAndNeverFollowsThem) {
    // A folder to delete with a link to a folder beside it and links to a file and a folder inside it.
    ASSERT_TRUE(writeFile(path(QStringLiteral("keep/precious.txt")), "keep me"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("doomed/a.txt")), "a"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("doomed/sub/b.txt")), "b"));
    // If the deletion went through this link, keep/precious.txt would be lost, which the content
    // check further down would show.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("keep")), path(QStringLiteral("doomed/folder-link"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("keep/precious.txt")), path(QStringLiteral("doomed/sub/file-link"))));
    // The target does not exist, and an existence check follows links, so it would report this
    // entry as missing. It has to be deleted all the same, or the folder would not be empty and
    // could not go.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("doomed/dangling"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("keep")), path(QStringLiteral("beside"))));

    EXPECT_TRUE(DeleteFolder(path(QStringLiteral("doomed")), true));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("doomed"))));
    EXPECT_EQ(readFile(path(QStringLiteral("keep/precious.txt"))), QByteArray("keep me"));
    // isSymLink looks at the entry itself, not at its target, so this shows that the link outside
    // the deleted folder was left alone.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("beside"))).isSymLink());

    // A link standing where the folder is expected goes itself; what it points to stays.
    EXPECT_TRUE(DeleteFolder(path(QStringLiteral("beside")), true));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("beside"))).isSymLink());
    EXPECT_EQ(readFile(path(QStringLiteral("keep/precious.txt"))), QByteArray("keep me"));
}

TEST_F(InstallFilesTest, DeleteFolderWithoutSubFoldersAndMissingFolders) {
    ASSERT_TRUE(writeFile(path(QStringLiteral("f/a.txt")), "a"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("f/sub/b.txt")), "b"));
    // Without subfolders the call deletes f/a.txt but leaves f/sub, so f cannot go either and the
    // result is false. The next calls build on this half-emptied folder.
    EXPECT_FALSE(DeleteFolder(path(QStringLiteral("f")), false));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("f/a.txt")))) << "files go all the same";
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("f/sub/b.txt"))));
    EXPECT_TRUE(DeleteFolder(path(QStringLiteral("f/")), true)) << "a trailing delimiter is fine";
    EXPECT_FALSE(DeleteFolder(path(QStringLiteral("f")), true)) << "gone already";
    EXPECT_FALSE(DeleteFolder(QString(), true));
    ASSERT_TRUE(writeFile(path(QStringLiteral("plain.txt")), "x"));
    EXPECT_FALSE(DeleteFolder(path(QStringLiteral("plain.txt")), true)) << "a file is no folder";
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("plain.txt"))));
}

TEST_F(InstallFilesTest, DeleteFileIfPresent) {
    // A file that is not there counts as success: the result tells whether the path is free of a
    // file afterwards, not whether something was deleted.
    EXPECT_TRUE(DeleteFileIfPresent(path(QStringLiteral("missing.txt"))));
    ASSERT_TRUE(writeFile(path(QStringLiteral("there.txt")), "x"));
    EXPECT_TRUE(DeleteFileIfPresent(path(QStringLiteral("there.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("there.txt"))));
    // A link to nothing must count as present and be removed; a check that follows the link would
    // take it for missing.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));
    EXPECT_TRUE(DeleteFileIfPresent(path(QStringLiteral("dangling"))));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("dangling"))).isSymLink());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    // A folder is refused, even an empty one.
    EXPECT_FALSE(DeleteFileIfPresent(path(QStringLiteral("folder"))));
}

TEST(InstallRegistryRoutines, ValueExistsAndDeleteIfPresent) {
    auto store = std::make_shared<MemoryRegistryStore>();
    // The routines take no store as an argument, so the test's own has to be set before the first
    // call.
    setRegistryStore(store);
    const QString key = QStringLiteral("Software\\Test");
    // The key is made under CurrentUser only, so the later lookup of the same path under
    // LocalMachine finds nothing.
    store->createKey(RegistryRoot::CurrentUser, key);
    store->setValue(RegistryRoot::CurrentUser, key, QStringLiteral("Run"), RegistryValue::fromString(QStringLiteral("x")));

    // The value was stored as "Run", so value names compare ignoring case.
    EXPECT_TRUE(RegValueExists(RegistryRoot::CurrentUser, key, QStringLiteral("run")));
    EXPECT_FALSE(RegValueExists(RegistryRoot::CurrentUser, key, QStringLiteral("Other")));
    EXPECT_FALSE(RegValueExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Missing"), QStringLiteral("Run")));
    EXPECT_FALSE(RegValueExists(RegistryRoot::LocalMachine, key, QStringLiteral("Run")));

    EXPECT_TRUE(RegDeleteValueIfPresent(RegistryRoot::CurrentUser, key, QStringLiteral("Run")));
    EXPECT_FALSE(RegValueExists(RegistryRoot::CurrentUser, key, QStringLiteral("Run")));
    EXPECT_TRUE(RegDeleteValueIfPresent(RegistryRoot::CurrentUser, key, QStringLiteral("Run"))) << "absent counts as deleted";
    // A missing key is a failure, unlike a missing value in a key that exists, and trying must not
    // create the key.
    EXPECT_FALSE(RegDeleteValueIfPresent(RegistryRoot::CurrentUser, QStringLiteral("Software\\Missing"), QStringLiteral("Run")));
    EXPECT_FALSE(store->keyExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Missing"))) << "never created";
    store->setWritable(RegistryRoot::LocalMachine, false);
    EXPECT_FALSE(RegDeleteValueIfPresent(RegistryRoot::LocalMachine, key, QStringLiteral("Run")));
    // Takes this test's store out of use, so that tests run later in the same process do not meet
    // its keys.
    setRegistryStore(nullptr);
}

} // namespace wf::install_routines_test
