/*
 * Tests the word counting table TFrequencyList and TFrequency, which owns a numbered set of such
 * tables and saves, loads and reports them. Words are added in dictionary order until
 * SortByFrequency reorders a table by count, and that order must survive a save and load. The file
 * tests compare exact bytes and feed in cut or oversized data; the report tests compare lines and
 * bytes. The helper entries turns a table into word and count pairs for comparison.
 */
#include "foundation/io/word_frequency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace wf::word_frequency_test {
using ::testing::ElementsAre;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Order is part of the result, so comparing two such lists checks the sorting as well as the
// counts.
std::vector<std::pair<QString, int>> entries(const TFrequencyList& list) {
    std::vector<std::pair<QString, int>> out;
    for (int i = 0; i < list.Count(); ++i)
        out.emplace_back(list.GetWord(i), list.GetFrequency(i));
    return out;
}

} // namespace

TEST(TFrequencyList, CountsWordsAndAnswersExactly) {
    TFrequencyList list;
    list.AddWord("house");
    list.AddWord("house");
    list.AddCount("tree", 5);
    list.SetFrequency("arm", 3);
    // SetFrequency replaces the count, so 5 becomes 1, where AddCount would have made it 6.
    list.SetFrequency("tree", 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FrequencyOf("house"), 2);
    EXPECT_EQ(list.FrequencyOf("House"), 0);
    EXPECT_EQ(list.FrequencyOf("tree"), 1);
    // An index outside the table gives an empty word, a count of 0 or false, with no error raised.
    EXPECT_EQ(list.GetWord(3), "");
    EXPECT_EQ(list.GetFrequency(-1), 0);
    EXPECT_FALSE(list.Delete(3));
    EXPECT_EQ(list.GetWord(0), "arm"); // kept in dictionary order
}

TEST(TFrequencyList, DeleteRareAndSortByFrequency) {
    TFrequencyList list;
    for (const char* w : {"a", "b", "b", "c", "c", "c", "d", "e", "e"})
        list.AddWord(w);
    // Words counted fewer than 2 times go: "a" and "d" with 1 each. A count equal to the limit
    // stays, as "b" and "e" do.
    list.DeleteRare(2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FrequencyOf("a"), 0);
    list.SortByFrequency();
    // "b" and "e" tie at 2 and are expected in dictionary order.
    EXPECT_EQ(entries(list), (std::vector<std::pair<QString, int>>{{"c", 3}, {"b", 2}, {"e", 2}}));

    TFrequencyList one;
    one.SortByFrequency(); // empty and single tables sort without touching anything
    one.AddWord("x");
    one.SortByFrequency();
    EXPECT_EQ(one.GetWord(0), "x");
}

TEST(TFrequencyList, SortIsDescendingForManyOrders) {
    // A quicksort whose scans run over the whole list can step outside it; check many shapes.
    for (int n : {2, 3, 7, 50}) {
        // The four patterns are rising counts, falling counts, all equal and a mixed order with
        // repeats.
        for (int pattern = 0; pattern < 4; ++pattern) {
            TFrequencyList list;
            for (int i = 0; i < n; ++i) {
                const int count = pattern == 0   ? i
                                  : pattern == 1 ? n - i
                                  : pattern == 2 ? 5
                                                 : (i * 7919) % 13;
                // The number is padded to three digits, as in "w007", so dictionary order equals
                // the order of i. The table therefore holds the counts in exactly the chosen
                // pattern before it is sorted.
                list.SetFrequency(QString("w%1").arg(i, 3, 10, QLatin1Char('0')), count);
            }
            list.SortByFrequency();
            for (int i = 1; i < n; ++i)
                ASSERT_GE(list.GetFrequency(i - 1), list.GetFrequency(i)) << n << "/" << pattern;
        }
    }
}

TEST(TFrequency, AnEmptyTableFileIs11Bytes) {
    QTemporaryDir dir;
    TFrequency frequency;
    frequency.AddList();
    ASSERT_TRUE(frequency.SaveToFile(dir.filePath("f.dat")));
    // The parts are a table count of 1, a word block length of 3 and the UTF-8 byte order mark,
    // which is the whole block when there are no words: 4 + 4 + 3 = 11.
    EXPECT_EQ(fileBytes(dir.filePath("f.dat")), QByteArray::fromHex("01000000"
                                                                    "03000000"
                                                                    "EFBBBF"));
}

TEST(TFrequency, SaveAndLoadRoundTripKeepsTablesWordsAndOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    TFrequency saved;
    saved.SetCount(2);
    saved.GetList(0)->AddWord("zebra");
    saved.GetList(0)->AddCount(QString::fromUtf8("Łódź"), 4);
    saved.GetList(0)->AddCount("apple", 2);
    // Sorting before the save makes the order by count 4, 2, 1 rather than by word, so a load that
    // sorted the words again would fail below.
    saved.GetList(0)->SortByFrequency();
    saved.GetList(1)->AddCount("one", -3);
    ASSERT_TRUE(saved.SaveToFile(path));

    TFrequency loaded;
    // Loading replaces the tables already there: five empty ones become the two from the file.
    loaded.SetCount(5);
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(entries(*loaded.GetList(0)), entries(*saved.GetList(0)));
    EXPECT_EQ(entries(*loaded.GetList(1)), (std::vector<std::pair<QString, int>>{{"one", -3}}));
    EXPECT_EQ(loaded.GetList(0)->GetWord(0), QString::fromUtf8("Łódź"));

    // A missing file is not an error, so a caller cannot tell from the result that nothing was
    // loaded.
    EXPECT_TRUE(loaded.LoadFromFile(dir.filePath("missing.dat"))); // missing: true, nothing changes
    EXPECT_EQ(loaded.Count(), 2);
}

TEST(TFrequency, DamagedFilesFailWithoutHugeAllocations) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.dat");
    const QByteArray cases[] = {
        QByteArray::fromHex("FFFFFF7F"), // two billion tables
        QByteArray::fromHex("FFFFFFFF"), // a negative table count
        QByteArray::fromHex("01000000"
                            "FFFFFF7F"
                            "EFBBBF"), // a word block larger than the file
        QByteArray::fromHex("01000000"
                            "07000000"
                            "EFBBBF"
                            "610D0A"), // one word and no count
        QByteArray::fromHex("02000000"
                            "03000000"
                            "EFBBBF"), // the second table is missing
        QByteArray::fromHex("0100"),   // a cut table count
    };
    for (const QByteArray& bytes : cases) {
        writeFile(path, bytes);
        TFrequency frequency;
        EXPECT_FALSE(frequency.LoadFromFile(path)) << bytes.toHex().constData();
        // Two is the largest believable table count among these cases. An announced two billion
        // must not have led to tables being created before the data proved missing.
        EXPECT_LE(frequency.Count(), 2);
    }
}

TEST(TFrequency, ReportOfOneTable) {
    TFrequency frequency;
    frequency.AddList();
    frequency.GetList(0)->AddCount("a", 3);
    QStringList lines;
    frequency.ReportLines(lines, false);
    EXPECT_THAT(lines, ElementsAre("Frekwencja: 1", "", "a - 3", "", QString(37, '=')));

    QTemporaryDir dir;
    ASSERT_TRUE(frequency.SaveReport(dir.filePath("r.txt"), true));
    // On disk the report starts with a byte order mark, and CR LF follows each line, the closing
    // row of 37 signs included.
    EXPECT_EQ(fileBytes(dir.filePath("r.txt")), QByteArray("\xEF\xBB\xBF"
                                                           "Frekwencja: 1\r\n\r\na - 3\r\n\r\n") +
                                                    QByteArray(37, '=') + "\r\n");
    EXPECT_FALSE(frequency.SaveReport(dir.filePath("no/folder/r.txt"), false));
}

TEST(TFrequency, ReportFormatTakesOnlyWordCountAndPercent) {
    TFrequencyList list;
    list.AddCount("w", 2);
    QStringList lines;
    // Here %s becomes the word, %d the count and %% a single percent sign. The unknown %x and %n
    // and the lone sign at the end are copied as they stand, so a format text cannot ask for
    // arguments that do not exist.
    list.ReportLines(lines, false, "%s=%d %% %x %n%");
    EXPECT_THAT(lines, ElementsAre("w=2 % %x %n%"));
}

TEST(TFrequency, SetCountAddsAndFreesTables) {
    TFrequency frequency;
    frequency.SetCount(2);
    frequency.GetList(0)->AddWord("kept");
    // Growing from 2 to 3 keeps the existing tables and their words; the new one at the end is
    // empty.
    frequency.SetCount(3);
    EXPECT_EQ(frequency.Count(), 3);
    EXPECT_EQ(frequency.GetList(0)->Count(), 1);
    EXPECT_EQ(frequency.GetList(2)->Count(), 0);
    frequency.SetCount(0);
    EXPECT_EQ(frequency.Count(), 0);
    // Outside the range the result is null, so callers must check it before use.
    EXPECT_EQ(frequency.GetList(0), nullptr);
    // Deleting at an index that does not exist must simply return.
    frequency.DeleteList(5);
}

} // namespace wf::word_frequency_test
