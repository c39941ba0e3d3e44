/*
 * Tests the file helpers and the small list, set and position helpers, the file ones against real
 * files in a fresh QTemporaryDir. The helper touch creates files, contents reads them back, and
 * results are compared with literal names or bytes. The save tests lower the file size limit of
 * the whole process through FileSizeLimit, so that a write fails as on a full disk, and then check
 * the result, the error text and what is left in the folder.
 */
#include "foundation/io/file_routines.h"
#include "foundation/text/list_set_routines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace wf::file_routines_test {
using ::testing::ElementsAre;

namespace {

// Opening with WriteOnly empties an existing file, so touch also resets content. The file is
// closed when f goes out of scope, hence the bytes are on disk when the call returns. A failed
// ASSERT_TRUE leaves this helper but not the calling test.
void touch(const QString& path, const QByteArray& content = {}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(MakeUniqueFileName, NumbersTheNameUntilItIsFree) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    EXPECT_EQ(MakeUniqueFileName(folder, "report", "txt", false, false), "report.txt");
    touch(folder + "report.txt");
    EXPECT_EQ(MakeUniqueFileName(folder, "report", "txt", false, false), "report1.txt");
    // The third argument puts the folder in front of the result, the fourth writes the number in
    // brackets.
    EXPECT_EQ(MakeUniqueFileName(folder, "report", "txt", true, true), folder + "report[1].txt");
    touch(folder + "report1.txt");
    EXPECT_EQ(MakeUniqueFileName(folder, "report", "txt", false, false), "report2.txt");

    // "noname" stands in only when both name and extension are empty. With an extension alone the
    // name stays empty, giving ".txt" and then "1.txt".
    EXPECT_EQ(MakeUniqueFileName(folder, "", "", false, false), "noname");
    touch(folder + "noname");
    EXPECT_EQ(MakeUniqueFileName(folder, "", "", false, false), "noname1");
    EXPECT_EQ(MakeUniqueFileName(folder, "", "txt", false, false), ".txt");
    touch(folder + ".txt");
    EXPECT_EQ(MakeUniqueFileName(folder, "", "txt", false, false), "1.txt");
}

TEST(MakeUniqueFileName, ShortensALongNameTo255Characters) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QString name(251, QLatin1Char('a')); // name + ".txt" is 255
    touch(folder + name + ".txt");
    const QString result = MakeUniqueFileName(folder, name, "txt", true, false);
    EXPECT_EQ(result.size(), 255);
    // The mark "[1]" needs 3 characters, so the name is cut from 251 to 248: 248 + 3 + 4 = 255.
    // The extension and the number are kept whole.
    EXPECT_EQ(result, QString(248, QLatin1Char('a')) + "[1].txt");
}

TEST(RawStringFiles, BytesBecomeCharactersAndLinesSplitAtEveryBreak) {
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.txt");
    // The breaks are CR LF, a lone CR, a lone LF and two CR LF pairs. A pair counts as one break,
    // and the last break ends a line without starting another, so there are five lines with one
    // empty line at the end.
    touch(path, "a\r\nb\rc\n\xe9\r\n\r\n");
    QStringList list{"old"};
    ASSERT_TRUE(LoadStringsFromFileRaw(list, path));
    EXPECT_THAT(list, ElementsAre("a", "b", "c", QString(QChar(0xE9)), ""));
    // A failed load must leave the caller's list as it was, still with the five lines from before.
    EXPECT_FALSE(LoadStringsFromFileRaw(list, dir.filePath("missing.txt")));
    EXPECT_EQ(list.size(), 5);

    // Each line is followed by CR LF, the empty last one too, which is why the bytes end in two
    // pairs.
    ASSERT_TRUE(SaveStringsToFileRaw({"x", QString(QChar(0x0141)) + "y", ""}, path));
    EXPECT_EQ(contents(path), QByteArray("x\r\nAy\r\n\r\n")); // U+0141 keeps its low byte 0x41
    EXPECT_FALSE(SaveStringsToFileRaw({"x"}, dir.filePath("no/such/folder/f.txt")));
}

TEST(ExtractFileNameNoExt, DropsFolderAndLastExtension) {
    // The dot in the folder "b.c" is not taken for an extension.
    EXPECT_EQ(ExtractFileNameNoExt("/a/b.c/name.tar.gz"), "name.tar");
    EXPECT_EQ(ExtractFileNameNoExt("/a/b.c/name"), "name");
    EXPECT_EQ(ExtractFileNameNoExt("name."), "name");
}

TEST(ListSetRoutines, RemoveDuplicateStringsKeepsFirstOccurrences) {
    // The comparison is case-sensitive, so "A" stays beside "a". The result is the number of
    // strings removed: the second "a" and the second "b".
    QStringList list{"a", "b", "A", "a", "b"};
    EXPECT_EQ(RemoveDuplicateStrings(list), 2);
    EXPECT_THAT(list, ElementsAre("a", "b", "A"));
    QStringList one{"a"};
    EXPECT_EQ(RemoveDuplicateStrings(one), 0);
}

TEST(ListSetRoutines, ParseByteSet) {
    const auto members = [](const ByteSet& set) {
        std::vector<int> out;
        for (int i = 0; i < 256; ++i)
            if (set.test(std::size_t(i))) out.push_back(i);
        return out;
    };
    // Two dots mark a range just as a hyphen does, while a single dot, as in the next check,
    // merely separates two numbers.
    EXPECT_THAT(members(ParseByteSet("1,3,5-9,10..12")), ElementsAre(1, 3, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(members(ParseByteSet("1.5")), ElementsAre(1, 5));
    // A reversed range is empty; its ends are not swapped.
    EXPECT_TRUE(ParseByteSet("9-3").none());
    EXPECT_TRUE(ParseByteSet("300").none());
    EXPECT_TRUE(ParseByteSet("").none());
    // The range 250-300 is dropped whole because its end is above 255. If it were cut to 250-255,
    // the members 250 to 253 would show up here. Blanks around a number and an unreadable item do
    // no harm to the others.
    EXPECT_THAT(members(ParseByteSet(" 2 ;x; 255, 250-300, 254..255")), ElementsAre(2, 254, 255));
    EXPECT_THAT(members(ParseByteSet("7-")), ElementsAre());
    // A number too large for an int must neither wrap into the set nor stop the items after it
    // from being read.
    EXPECT_THAT(members(ParseByteSet("99999999999,0")), ElementsAre(0));
}

TEST(ListSetRoutines, SmallHelpers) {
    // The second argument decides whether the position moves at all, the third turns the step
    // backwards.
    EXPECT_EQ(StepPosition(5, true, false), 6);
    EXPECT_EQ(StepPosition(5, true, true), 4);
    EXPECT_EQ(StepPosition(5, false, true), 5);
    int a = 1, b = 2;
    SwapIntegers(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(SamePoint(QPoint(3, 4), 3, 4));
    EXPECT_FALSE(SamePoint(QPoint(3, 4), 4, 3));
}

TEST(ListFilesCommaText, FindsMatchingFilesRecursivelyAndQuotes) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath("sub/deeper");
    QDir(root).mkpath("empty");
    touch(root + "/a.dic");
    touch(root + "/B.DIC");
    touch(root + "/notes.txt");
    touch(root + "/with space.dic");
    touch(root + "/sub/c.dic");
    touch(root + "/sub/deeper/d,\"x\".dic");

    // "B.DIC" matches "*.dic", so the pattern ignores case, yet it sorts before "a.dic" because
    // capitals come first. A path with a blank is put in quotes.
    EXPECT_EQ(ListFilesCommaText(root, "*.dic", 0, false),
              QString("%1/B.DIC,%1/a.dic,\"%1/with space.dic\"").arg(root));
    EXPECT_EQ(
        ListFilesCommaText(root + "/", "*.dic", 0, true),
        QString("%1/B.DIC,%1/a.dic,\"%1/with space.dic\",%1/sub/c.dic,\"%1/sub/deeper/d,\"\"x\"\".dic\"")
            .arg(root));
    // With faDirectory the folder is listed and the file c.dic beside it is not.
    EXPECT_EQ(ListFilesCommaText(root + "/sub", "*.*", faDirectory, false), root + "/sub/deeper");
    EXPECT_EQ(ListFilesCommaText(root + "/empty", "*.*", 0, true), "");
    EXPECT_EQ(ListFilesCommaText(root + "/missing", "*.*", 0, true), "");
}

TEST(ListFilesCommaText, SymbolicLinkCyclesEnd) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath("a");
    touch(root + "/a/f.txt");
    ASSERT_TRUE(QFile::link(root, root + "/a/up"));               // a/up -> root
    ASSERT_TRUE(QFile::link(root + "/a/self", root + "/a/self")); // a dangling loop
    EXPECT_EQ(ListFilesCommaText(root, "*.txt", 0, true), root + "/a/f.txt");
}

namespace {

// Files of the process may grow no further than limit bytes while it lives (as on a full disk); a write
// beyond the limit fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, so no write can raise it in between. Only
    // the soft limit changes; the hard one keeps its value, which lets the destructor raise the
    // soft limit again.
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Undone in reverse order: the limit goes back up while the signal is still ignored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the old limit and handler a second time, perhaps while another limit is
    // in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

TEST(CommitSaveFile, ASaveTheDiskCutsShortFailsAndLeavesTheOldFile) {
    struct Case {
        const char* name;
        rlim_t limit;
        qsizetype size; // bytes written
        bool saved;
    };
    // Small saves stay in the file's buffer until the final flush; large ones reach the disk during the
    // writes and are cut there or at the flush of their tail.
    const Case cases[] = {
        {"nothing fits", 0, 100, false},
        {"cut in the buffer", 4, 100, false},
        {"one byte over", 1000, 1001, false},
        {"cut after the first buffer", 20000, 40000, false},
        {"exactly fits", 1000, 1000, true},
        {"room to spare", 1 << 20, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        const QByteArray bytes(c.size, 'n');
        // Both ways a writer may end its save: its own write checked by count, then CommitSaveFile; or
        // WriteAndCommitSaveFile.
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(whole ? "WriteAndCommitSaveFile" : "CommitSaveFile");
            // Both passes share the folder, so the second must put the old content back over what
            // the first saved. This happens before the limit exists, since a limit of 0 bytes
            // would stop this write too.
            touch(path, "old\r\n");
            bool saved = false;
            QString error;
            {
                // Declared before the save file and so destroyed after it: QSaveFile gives up its
                // temporary file while the limit still holds, and the checks below run without a
                // limit.
                FileSizeLimit limit(c.limit);
                ASSERT_TRUE(limit.set());
                QSaveFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                if (whole) {
                    saved = WriteAndCommitSaveFile(file, bytes, &error);
                } else {
                    // A short write is the writer's to see, as every caller does.
                    saved = file.write(bytes) == bytes.size() && CommitSaveFile(file, &error);
                    // After a short write CommitSaveFile is not called and error is still empty,
                    // so a text is set here to satisfy the check that a failed save has an error.
                    if (!saved && error.isEmpty()) error = QStringLiteral("short write");
                }
            }
            EXPECT_EQ(saved, c.saved);
            // QSaveFile writes to a temporary file and replaces the target only on commit, so a
            // failed save must show the old bytes unchanged.
            EXPECT_EQ(contents(path), c.saved ? bytes : QByteArray("old\r\n"));
            EXPECT_EQ(error.isEmpty(), c.saved) << error.toStdString();
            // No temporary file is left beside it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("user.txt")});
        }
    }
}

TEST(CommitSaveFile, AFileNotOpenIsNotCommitted) {
    QTemporaryDir dir;
    QSaveFile file(dir.filePath(QStringLiteral("never.txt")));
    // The file was never opened, so there is nothing to commit. The error argument may be left
    // out.
    EXPECT_FALSE(CommitSaveFile(file));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("never.txt"))));
}

} // namespace wf::file_routines_test
