/*
 * Tests the list of text converters and the conversion of Word documents through an external
 * office program. The lookup functions work on whichever converter set was last installed
 * globally, so the tests install their own set and take it out again when they end. The filter and
 * extension lists are checked with a fixed set that runs nothing. The office tests run a small
 * shell script in place of the suite, whose behaviour is switched by an environment variable.
 */
#include "foundation/ui/office_converters.h"
#include "foundation/ui/rich_text_files.h"
#include "foundation/ui/text_converters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Converters as listed, without running anything.
class ListedConverters : public NoTextConverters {
public:
    QList<TTextConverterInfo> importers, exporters;
    QStringList ConverterNames(bool import) const override {
        QStringList names;
        for (const auto& c : import ? importers : exporters) names << c.Name;
        return names;
    }
    QList<TTextConverterInfo> Converters(bool import) const override { return import ? importers : exporters; }
};

// Ties the global registration to a scope. Declare it after the converters it installs: it is then
// destroyed first, and the global pointer is reset before they go.
struct InstalledConverters {
    explicit InstalledConverters(TextConverters& converters) { InstallTextConverters(&converters); }
    ~InstalledConverters() { InstallTextConverters(nullptr); }
};

TEST(TextConverters, FiltersExtensionsAndTheConverterOfAName) {
    // The empty machine.
    EXPECT_EQ(BuildConverterFilter(1), QString());
    EXPECT_EQ(ListConverterExtensions(0), QString());
    QStringList names;
    EXPECT_TRUE(ListTextConverters(1, &names));
    EXPECT_TRUE(names.isEmpty());
    // Without a list to fill the call fails, whereas an empty result is still a success.
    EXPECT_FALSE(ListTextConverters(1, nullptr));

    ListedConverters listed;
    listed.importers = {{u"Word 97"_s, u"doc dot"_s, u"/a"_s}, {u"Write"_s, u"wri"_s, u"/b"_s},
                        {u"Word 97"_s, u"doc"_s, u"/c"_s}};
    listed.exporters = {{u"Word 97"_s, u"doc dot"_s, u"/d"_s}};
    InstalledConverters installed(listed);
    // The blanks between extensions become semicolons in the pattern, and two converters of one
    // name both stay in the list.
    EXPECT_EQ(BuildConverterFilter(1), u"Word 97 (*.doc;*.dot)|*.doc;*.dot|Write (*.wri)|*.wri|Word 97 (*.doc)|*.doc"_s);
    // For export only the first extension is offered: "doc dot" gives *.doc alone.
    EXPECT_EQ(BuildConverterFilter(0), u"Word 97 (*.doc)|*.doc"_s);
    // Only the first extension of each converter is listed, each closed by CR LF, and the repeated
    // .doc is kept.
    EXPECT_EQ(ListConverterExtensions(1), u".doc\r\n.wri\r\n.doc\r\n"_s);
    EXPECT_TRUE(ListTextConverters(0, &names));
    EXPECT_EQ(names, QStringList{u"Word 97"_s});

    EXPECT_EQ(LoadConverter(u"Word 97"_s, 1).Path, u"/c"_s); // the later of two with one name
    EXPECT_EQ(LoadConverter(u"Nothing"_s, 1).Path, QString());
    // This name is not among the listed importers; it is resolved from the folder given as the
    // third argument.
    EXPECT_EQ(LoadConverter(u"WordPad document"_s, 1, u"/wordpad"_s).Path, u"/wordpad/mswd6_32.wpc"_s);
    EXPECT_EQ(LoadConverter(u"Windows Write"_s, 0, u"/wordpad"_s).Path, u"/wordpad/write32.wpc"_s);
    EXPECT_EQ(LoadConverter(u"WordPad document"_s, 1).Path, QString()); // no such folder here
}

// A stand-in for the office suite: converts by copying a fixed document, fails, or hangs, as the
// variable FAKE_OFFICE says.
class OfficeConvertersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(u"soffice"_s);
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Options other than the two with values are skipped, and the last plain argument is the
        // input. For rtf it writes a fixed text, for doc it copies the input, so an export shows
        // what was handed to the program. The raw string ends at the first closing bracket
        // followed by a double quote, so the script must not contain that pair.
        script.write(R"(#!/bin/sh
case "$FAKE_OFFICE" in
  fail) exit 3 ;;
  hang) sleep 30; exit 0 ;;
esac
out=""; input=""; target=""
while [ $# -gt 0 ]; do
  case "$1" in
    --outdir) out="$2"; shift ;;
    --convert-to) target="$2"; shift ;;
    -*) ;;
    *) input="$1" ;;
  esac
  shift
done
name=$(basename "$input"); name="${name%.*}"
case "$target" in
  rtf) printf '{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 Hello from Word\\par}' > "$out/$name.rtf" ;;
  doc*) cp "$input" "$out/$name.doc" ;;
esac
)");
        // Closed before use, so that the whole script is written out and no longer open for
        // writing when it is started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The blanks check that the path reaches the program as a single argument.
        document = dir.filePath(u"letter with blanks.doc"_s);
        QFile doc(document);
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        // 512 bytes with a signature in front, enough to be accepted for import; the plain text
        // file in the test below is turned away.
        doc.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    }
    // The variable belongs to the whole process and would otherwise decide how the script behaves
    // in later tests.
    void TearDown() override { qunsetenv("FAKE_OFFICE"); }

    QTemporaryDir dir;
    QString program, document;
};

TEST_F(OfficeConvertersTest, ImportsAndExportsThroughTheOfficeSuite) {
    OfficeTextConverters office(program, 5000);
    InstalledConverters installed(office);
    EXPECT_EQ(FindConverterForExtension(u"x.doc"_s), OfficeTextConverters::ImportName);
    EXPECT_EQ(BuildConverterFilter(1), OfficeTextConverters::ImportName + u" (*.doc;*.docx)|*.doc;*.docx"_s);

    RichTextDocument read;
    ASSERT_TRUE(office.ImportFile(OfficeTextConverters::ImportName, document, read));
    EXPECT_TRUE(read.plainText().contains(u"Hello from Word"_s));

    const QString written = dir.filePath(u"out.doc"_s);
    ASSERT_TRUE(office.ExportFile(OfficeTextConverters::ExportName, written, read));
    QFile result(written);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // The script copied its input, so this shows that the export hands over RTF, although the
    // target is named .doc.
    EXPECT_TRUE(result.readAll().startsWith("{\\rtf"));

    // A file that is not a Word document is not handed over at all.
    const QString text = dir.filePath(u"plain.doc"_s);
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("just text");
    plain.close();
    EXPECT_FALSE(office.ImportFile(OfficeTextConverters::ImportName, text, read));
}

TEST_F(OfficeConvertersTest, AFailingOrHangingOfficeSuiteGivesFalse) {
    RichTextDocument read = RichTextDocument::fromPlainText(u"kept"_s);
    qputenv("FAKE_OFFICE", "fail");
    // A lower limit than in the test above, since the hanging script sleeps for 30 seconds.
    OfficeTextConverters office(program, 1000);
    EXPECT_FALSE(office.ImportFile(OfficeTextConverters::ImportName, document, read));
    EXPECT_FALSE(office.ExportFile(OfficeTextConverters::ExportName, dir.filePath(u"x.doc"_s), read));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"x.doc"_s)));
    qputenv("FAKE_OFFICE", "hang");
    EXPECT_FALSE(office.ImportFile(OfficeTextConverters::ImportName, document, read));
    // The document passed in keeps its content when an import fails.
    EXPECT_EQ(read.plainText(), u"kept"_s);
}

TEST_F(OfficeConvertersTest, TheSuiteIsFoundOnTheSearchPath) {
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    EXPECT_EQ(OfficeTextConverters::Detect(), nullptr);
    // The folder with the script goes in front, ahead of any office suite installed on the
    // machine.
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + savedPath);
    auto found = OfficeTextConverters::Detect();
    // Restored before the assertion, which leaves the test at once on failure and would skip
    // anything after it.
    qputenv("PATH", savedPath);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ConverterNames(false), QStringList{OfficeTextConverters::ExportName});
}

} // namespace
} // namespace wf
