/*
 * Tests how zip archives are unpacked, with archives written on the spot, some of them
 * deliberately malformed. ZipBuilder writes the archive into the fixture's temporary folder,
 * extract() unpacks it into "out" beside it, and the checks read the files found there. The
 * archive must be closed before it is read, which the builder's destructor sees to at the end of
 * the statement. Two kinds of failure are kept apart: a bad entry makes ExtractZip return false
 * while good entries are still written, and an archive that cannot be loaded raises TZipError.
 */
#include "installation/zip_extraction.h"

#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

namespace wf::zip_extraction_test {
using namespace wf::testing;

namespace {

// Builds a zip archive entry by entry with minizip's writer.
class ZipBuilder {
public:
    explicit ZipBuilder(const QString& file) : m_file(file) {
        m_zip = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_CREATE);
        EXPECT_NE(m_zip, nullptr);
    }
    ~ZipBuilder() { close(); }

    // Method 0 stores the data unpacked, and the level is then 0 too. Returning the builder lets a
    // test chain its entries.
    ZipBuilder& add(const char* name, const QByteArray& data, int method = Z_DEFLATED) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip64(m_zip, name, &info, nullptr, 0, nullptr, 0, nullptr, method,
                                        method ? Z_DEFAULT_COMPRESSION : 0, 0),
                  ZIP_OK);
        if (!data.isEmpty()) {
            EXPECT_EQ(zipWriteInFileInZip(m_zip, data.constData(), static_cast<unsigned>(data.size())), ZIP_OK);
        }
        EXPECT_EQ(zipCloseFileInZip(m_zip), ZIP_OK);
        return *this;
    }
    // The name has to end in a slash, which is what marks a folder in a zip archive; callers
    // supply it.
    ZipBuilder& folder(const char* name) { return add(name, QByteArray(), 0); }
    // A stored entry whose recorded CRC-32 and size are the given ones rather than the data's.
    ZipBuilder& addRaw(const char* name, const QByteArray& data, uLong crc, uLong size) {
        zip_fileinfo info{};
        // The last argument switches minizip to raw mode, in which it takes size and checksum from
        // the closing call instead of working them out.
        EXPECT_EQ(zipOpenNewFileInZip2(m_zip, name, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1), ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(m_zip, data.constData(), static_cast<unsigned>(data.size())), ZIP_OK);
        // minizip wants the size before the checksum, the reverse of this method's own parameters.
        EXPECT_EQ(zipCloseFileInZipRaw(m_zip, size, crc), ZIP_OK);
        return *this;
    }
    void close() {
        if (m_zip) zipClose(m_zip, nullptr);
        // Cleared so that the destructor does nothing after an explicit close().
        m_zip = nullptr;
    }

private:
    QString m_file;
    zipFile m_zip = nullptr;
};

uLong crcOf(const QByteArray& data) {
    return crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size()));
}

class ZipExtractionTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString archive() const { return path(QStringLiteral("archive.zip")); }
    // Without an argument the path ends in a slash. extracted() cuts off exactly that length,
    // which leaves names such as "a/Readme.TXT".
    QString out(const QString& relative = QString()) const { return path(QStringLiteral("out/") + relative); }
    // With the defaults the tags name files to leave out and there are none, so the whole archive
    // is unpacked.
    bool extract(bool includeList = false, const QString& tags = QString(), bool overwrite = true) {
        return m_compress.ExtractZip(archive(), out(), includeList, tags, overwrite);
    }
    void deleteOut() { QDir(out()).removeRecursively(); }
    QStringList extracted() const {
        QStringList files;
        // Hidden and System are included so that leftover temporary files and broken links show up
        // in the list too.
        QDirIterator it(out(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) files.append(it.next().mid(out().size()));
        files.sort();
        return files;
    }

    QTemporaryDir m_dir;
    TdmCompress m_compress;
};

} // namespace

TEST_F(ZipExtractionTest, EmptyArchiveCreatesNothing) {
    ZipBuilder(archive()).close();
    EXPECT_TRUE(extract());
    // Even the target folder is not made when there is nothing to put into it.
    EXPECT_FALSE(QFileInfo::exists(out()));
}

TEST_F(ZipExtractionTest, TwoLevelsWithoutFolderEntriesAndStoredEntries) {
    ZipBuilder(archive())
        .add("chrome/content/overlay.js", "deflated text, deflated text, deflated text")
        .add("install.rdf", "stored", 0)
        .folder("defaults/preferences/")
        .add("Windows\\style.css", "backslashes part folders too");
    EXPECT_TRUE(extract());
    EXPECT_EQ(readFile(out(QStringLiteral("chrome/content/overlay.js"))),
              QByteArray("deflated text, deflated text, deflated text"));
    EXPECT_EQ(readFile(out(QStringLiteral("install.rdf"))), QByteArray("stored"));
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("defaults/preferences"))).isDir());
    EXPECT_EQ(readFile(out(QStringLiteral("Windows/style.css"))), QByteArray("backslashes part folders too"));
    EXPECT_EQ(extracted().filter(QStringLiteral(".wrenfield-unzip")).size(), 0) << "no temporary file is left";
}

TEST_F(ZipExtractionTest, IncludeListInAnyCaseAndFoldersAllTheSame) {
    ZipBuilder(archive())
        .add("a/Readme.TXT", "1")
        .add("b/c/readme.txt", "2")
        .add("other.txt", "3")
        .folder("empty/");
    // One tag matches both readme files, so the comparison ignores case and looks at the file name
    // without its folders.
    EXPECT_TRUE(extract(true, QStringLiteral("<README.txt>")));
    EXPECT_EQ(extracted(), (QStringList{QStringLiteral("a"), QStringLiteral("a/Readme.TXT"), QStringLiteral("b"),
                                        QStringLiteral("b/c"), QStringLiteral("b/c/readme.txt"), QStringLiteral("empty")}));
    // The list the other way round: every file but the listed ones.
    deleteOut();
    EXPECT_TRUE(extract(false, QStringLiteral("<readme.txt>")));
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("other.txt"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("a/Readme.TXT"))));
}

TEST_F(ZipExtractionTest, NoOverwriteKeepsAnExistingFile) {
    ZipBuilder(archive()).add("kept.txt", "new").add("fresh.txt", "new");
    ASSERT_TRUE(writeFile(out(QStringLiteral("kept.txt")), "old"));
    // Skipping an existing file is not a failure, so the result is still true.
    EXPECT_TRUE(extract(false, QString(), false));
    EXPECT_EQ(readFile(out(QStringLiteral("kept.txt"))), QByteArray("old"));
    EXPECT_EQ(readFile(out(QStringLiteral("fresh.txt"))), QByteArray("new"));
    EXPECT_TRUE(extract(false, QString(), true));
    EXPECT_EQ(readFile(out(QStringLiteral("kept.txt"))), QByteArray("new"));
}

TEST_F(ZipExtractionTest, CrcErrorFailsThatEntryOnly) {
    const QByteArray good = "good data";
    // The changed bits make the recorded checksum wrong for certain, while 7 is the true length of
    // "damaged", so the checksum is the entry's only defect.
    ZipBuilder(archive())
        .addRaw("bad.txt", "damaged", crcOf("damaged") ^ 0x5A5A5A5Au, 7)
        .addRaw("good.txt", good, crcOf(good), static_cast<uLong>(good.size()));
    EXPECT_FALSE(extract());
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("bad.txt")))) << "nothing unchecked is written";
    EXPECT_EQ(readFile(out(QStringLiteral("good.txt"))), good);

    TZipFile zip;
    zip.LoadFromFile(archive());
    ASSERT_EQ(zip.Count(), 2);
    EXPECT_THROW(zip.Data(0, 1000), TZipError);
    // The archive has entries 0 and 1, so index 2 is out of range and raises the same error as a
    // damaged entry.
    EXPECT_THROW(zip.Data(2, 1000), TZipError);
    EXPECT_EQ(zip.Data(1, 1000), good);
}

TEST_F(ZipExtractionTest, UnsafeNamesAreRefused) {
    ZipBuilder(archive())
        .add("../escaped.txt", "x")
        .add("/absolute.txt", "x")
        .add("C:drive.txt", "x")
        .add("c:\\windows\\drive.txt", "x")
        .add("a/../../escaped2.txt", "x")
        .add("a\\..\\..\\escaped3.txt", "x")
        .add("safe/./inside.txt", "kept");
    EXPECT_FALSE(extract());
    EXPECT_EQ(extracted(), (QStringList{QStringLiteral("safe"), QStringLiteral("safe/inside.txt")}));
    // Names that climb out would land here, beside the archive: "a/../../escaped2.txt" goes from
    // out/a back to out and then one level higher.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("archive.zip")});
}

TEST_F(ZipExtractionTest, NameWithANulCharacterIsRefused) {
    ZipBuilder(archive()).add("evil.txtXhidden", "x").add("fine.txt", "y");
    QByteArray bytes = readFile(archive());
    ASSERT_EQ(bytes.count("evil.txtXhidden"), 2); // the local and the central header
    // The length of 15 is given because a plain string would end at the NUL. Old and new name are
    // equally long, so the lengths and offsets stored in the archive stay right.
    bytes.replace("evil.txtXhidden", QByteArray("evil.txt\0hidden", 15));
    ASSERT_TRUE(writeFile(archive(), bytes));
    EXPECT_FALSE(extract());
    EXPECT_EQ(extracted(), QStringList{QStringLiteral("fine.txt")});

    QStringList parts;
    EXPECT_FALSE(SplitZipEntryName(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), parts));
    EXPECT_TRUE(SplitZipEntryName(QStringLiteral("a//b/./c"), parts));
    EXPECT_EQ(parts, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(ZipExtractionTest, NeverWritesThroughLinks) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("outside"))));
    ASSERT_TRUE(writeFile(path(QStringLiteral("outside/target.txt")), "outside"));
    ASSERT_TRUE(QDir().mkpath(out()));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), out(QStringLiteral("linked"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside/target.txt")), out(QStringLiteral("file.txt"))));
    // The first two entries lead through a linked folder and fail. The third meets a link at its
    // own place, which is replaced, so the file outside keeps its contents.
    ZipBuilder(archive()).add("linked/planted.txt", "x").folder("linked/sub/").add("file.txt", "replaced");
    EXPECT_FALSE(extract());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("outside/planted.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("outside/sub"))));
    EXPECT_EQ(readFile(path(QStringLiteral("outside/target.txt"))), QByteArray("outside"));
    // The link at the file's place was replaced by the file.
    EXPECT_FALSE(QFileInfo(out(QStringLiteral("file.txt"))).isSymLink());
    EXPECT_EQ(readFile(out(QStringLiteral("file.txt"))), QByteArray("replaced"));
}

TEST_F(ZipExtractionTest, SizeCaps) {
    const QByteArray big(1000, 'a');
    ZipBuilder(archive()).add("big.txt", big).add("small1.txt", QByteArray(60, 'b')).add("small2.txt", QByteArray(60, 'c'));
    // big.txt with 1000 bytes exceeds the limit for one entry and uses up none of the total.
    // small1.txt brings the total to 60, and small2.txt would make it 120, above 100.
    m_compress = TdmCompress(TZipLimits{.MaxEntrySize = 100, .MaxTotalSize = 100});
    EXPECT_FALSE(extract());
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("big.txt"))));
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("small1.txt"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("small2.txt")))) << "the total is capped too";

    // An entry that unpacks to more than its header says is cut off and fails.
    ZipBuilder(path(QStringLiteral("lying.zip"))).addRaw("lie.txt", big, crcOf(big), 10);
    // Back to the default limits, so that the caps of 100 cannot be what stops the next entry.
    m_compress = TdmCompress();
    EXPECT_FALSE(m_compress.ExtractZip(path(QStringLiteral("lying.zip")), out(QStringLiteral("lying")), false, QString(), true));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("lying/lie.txt"))));
}

TEST_F(ZipExtractionTest, ArchivesThatCannotBeLoadedRaise) {
    // No archive has been written at this point, so loading itself fails.
    EXPECT_THROW(extract(), TZipError) << "missing";
    ASSERT_TRUE(writeFile(archive(), "this is no zip archive"));
    EXPECT_THROW(extract(), TZipError);
    EXPECT_FALSE(QFileInfo::exists(out()));
}

} // namespace wf::zip_extraction_test
