#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace wf::entry_stores_test {
namespace {

using namespace Qt::StringLiterals;
using testing::readBytes;
using testing::writeBytes;

constexpr int English = 2; // language number of English

template <typename Store>
void configure(Store& store, bool scrambled = false, int productId = 0, int variant = 0) {
    store.SetIdentity(19, 0, LanguageEnglish, LanguageGerman);
    store.SetKeyOptions(productId, scrambled, variant, u"|"_s);
    store.SetKeyNormalization(English, QString(), QString(), false);
}

void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// ---- FindKey ----

TEST(FindKey, TableOfPositions) {
    TDictionaryEntriesLocalList store;
    configure(store);
    testing::fillList(store, {u"a|1"_s, u"b|2"_s, u"b|3"_s, u"c|4"_s});
    struct Case {
        QString text;
        bool found;
        int position;
    };
    const Case cases[] = {
        {u"b"_s, true, 1},                                          // the first of the run of equal keys
        {u"a"_s, true, 0},  {u"c"_s, true, 3}, {u"bb"_s, false, 3}, // between "b" and "c"
        {u"0"_s, false, 0},                                         // before "a"
        {u"d"_s, false, 4},                                         // after "c"
    };
    for (const Case& c : cases) {
        int position = -7;
        EXPECT_EQ(store.FindKey(c.text, position), c.found) << c.text.toStdString();
        EXPECT_EQ(position, c.position) << c.text.toStdString();
    }
}

TEST(FindKey, EmptyStoreReportsNotFoundAtZero) {
    TDictionaryEntriesLocalList list;
    TDictionaryEntriesLocalFile file;
    int position = -7;
    EXPECT_FALSE(list.FindKey(u"x"_s, position));
    EXPECT_EQ(position, 0);
    position = -7;
    EXPECT_FALSE(file.FindKey(u"x"_s, position));
    EXPECT_EQ(position, 0);
}

TEST(FindKey, LongRunsOfEqualKeysGiveTheFirst) {
    TDictionaryEntriesLocalList store;
    configure(store);
    QStringList lines{u"a|0"_s};
    for (int i = 0; i < 9; ++i)
        lines.append(u"m|%1"_s.arg(i));
    lines.append(u"z|0"_s);
    testing::fillList(store, lines);
    int position = -1;
    EXPECT_TRUE(store.FindKey(u"m"_s, position));
    EXPECT_EQ(position, 1);
}

// ---- Key normalisation ----

TEST(NormalizeKey, TrimsCutsStripsAndCollapses) {
    TDictionaryEntriesLocalList store;
    configure(store);
    store.SetKeyNormalization(English, u"([~"_s, u"*#"_s, false);
    EXPECT_EQ(store.NormalizeKey(u"  dog  "_s, false), u"dog"_s);
    EXPECT_EQ(store.NormalizeKey(u"hot dog (food)"_s, false), u"hot dog"_s);
    EXPECT_EQ(store.NormalizeKey(u"hot dog (food)"_s, true), u"hot dog (food)"_s);
    EXPECT_EQ(store.NormalizeKey(u"hot * dog#"_s, false), u"hot dog"_s);
    EXPECT_EQ(store.NormalizeKey(u"(all cut"_s, false), QString());
}

// The store's key of a line and the key the entry parser gives it must agree, or FindKey misses the
// line: both collapse a double space whenever strip characters are set, also when the key holds none.
TEST(NormalizeKey, CollapsesDoubleSpacesWithoutStripCharacters) {
    TDictionaryEntriesLocalList store;
    configure(store);
    store.SetKeyNormalization(English, u"~"_s, u"*"_s, false);
    EXPECT_EQ(store.NormalizeKey(u"hot  dog"_s, false), u"hot dog"_s);
    EXPECT_EQ(store.NormalizeKey(u"hot dog"_s, false), u"hot dog"_s);
    store.SetKeyNormalization(English, u"~"_s, QString(), false);
    EXPECT_EQ(store.NormalizeKey(u"hot  dog"_s, false), u"hot  dog"_s);
}

TEST(NormalizeKey, GetNormalizedKeyCutsTheStoredKey) {
    TDictionaryEntriesLocalList store;
    configure(store);
    store.SetKeyNormalization(English, u"~"_s, QString(), false);
    store.Add(u" run~1 |value"_s);
    EXPECT_EQ(store.GetKey(0), u" run~1 "_s);
    EXPECT_EQ(store.GetNormalizedKey(0), u"run"_s);
}

// ---- Text store ----

TEST(TextStore, KeyAndValueOfLines) {
    TDictionaryEntriesLocalList store;
    configure(store);
    testing::fillList(store, {u"dog|Hund|x"_s, u"no separator"_s, u"|empty key"_s});
    EXPECT_EQ(store.GetKey(0), u"dog"_s);
    EXPECT_EQ(store.GetValue(0), u"Hund|x"_s);
    EXPECT_EQ(store.GetKey(1), QString());
    EXPECT_EQ(store.GetValue(1), u"no separator"_s);
    EXPECT_EQ(store.GetKey(2), QString());
    EXPECT_EQ(store.GetValue(2), u"empty key"_s);
    EXPECT_EQ(store.GetEntry(5), QString());
}

TEST(TextStore, EditingOperations) {
    TDictionaryEntriesLocalList store;
    configure(store);
    EXPECT_EQ(store.Add(u"b|2"_s), 0);
    EXPECT_EQ(store.Add(u"d|4"_s), 1);
    store.Insert(1, u"c|3"_s);
    store.Insert(0, u"a|1"_s);
    store.SetEntry(3, u"d|5"_s);
    ASSERT_EQ(store.Count(), 4);
    EXPECT_EQ(store.GetEntry(0), u"a|1"_s);
    EXPECT_EQ(store.GetEntry(2), u"c|3"_s);
    EXPECT_EQ(store.GetEntry(3), u"d|5"_s);
    store.Delete(0);
    store.Delete(10); // ignored
    EXPECT_EQ(store.Count(), 3);
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
}

TEST(TextStore, SavesUtf8WithMarkAndCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    TDictionaryEntriesLocalList store;
    configure(store);
    testing::fillList(store, {u"Straße|street"_s, u"dog|Hund"_s});
    EXPECT_TRUE(store.Save(path, false));
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBFStra\xC3\x9F"
                                          "e|street\r\ndog|Hund\r\n"));
    EXPECT_TRUE(store.FileAge.isValid());
}

TEST(TextStore, ReadsAnyLineEndWithOrWithoutMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"notes.not"_s);
    const QByteArray variants[] = {
        QByteArray("a|1\r\nb|2\nc|3\rd|4"),
        QByteArray("\xEF\xBB\xBF"
                   "a|1\r\nb|2\nc|3\rd|4\r\n"),
    };
    for (const QByteArray& bytes : variants) {
        writeBytes(path, bytes);
        TDictionaryEntriesLocalList store;
        configure(store);
        ASSERT_TRUE(store.Open(path, false, true));
        ASSERT_EQ(store.Count(), 4);
        EXPECT_EQ(store.GetEntry(0), u"a|1"_s);
        EXPECT_EQ(store.GetEntry(3), u"d|4"_s);
        EXPECT_EQ(store.FileName, path);
    }
}

// A legacy (not UTF-8) file is refused as such also when its only non-ASCII byte ends the last line with no
// line break after it, where a decoder that waits for more input would drop it without an error.
TEST(TextStore, LegacyByteAtTheVeryEndIsNotUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.txt"_s);
    for (const QByteArray& bytes : {QByteArray("cafe|Caf\xE9"), QByteArray("a|1\r\ncafe|Caf\xC3"),
                                    QByteArray("\xEF\xBB\xBF" "a|1\r\nEuro|\xE2\x82")}) {
        SCOPED_TRACE(bytes.toStdString());
        writeBytes(path, bytes);
        TDictionaryEntriesLocalList store;
        configure(store);
        EXPECT_FALSE(store.Open(path, false, true));
        EXPECT_EQ(store.LoadError, TBaseDictionaryEntriesLocal::LoadErrorNotUtf8);
        EXPECT_EQ(store.Count(), 0);
        EXPECT_EQ(readBytes(path), bytes);
    }
}

// An entry given with line breaks stays one line of the file, plain or scrambled.
TEST(TextStore, LineBreaksInsideAnEntryNeverSplitIt) {
    QTemporaryDir dir;
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        const QString path = dir.filePath(scrambled ? u"scrambled.txt"_s : u"plain.txt"_s);
        TDictionaryEntriesLocalList store;
        configure(store, scrambled, 19, 3);
        store.Add(u"dog|Hund\r\nKöter"_s);
        store.Insert(0, u"cat|Katze\nMieze\r"_s);
        store.Add(u"x|y"_s);
        store.SetEntry(2, u"bird|Vogel\r\r\nSpatz"_s);
        EXPECT_EQ(store.GetEntry(0), u"cat|Katze Mieze "_s);
        EXPECT_EQ(store.GetEntry(1), u"dog|Hund Köter"_s);
        EXPECT_EQ(store.GetEntry(2), u"bird|Vogel Spatz"_s);
        ASSERT_TRUE(store.Save(path, false));
        TDictionaryEntriesLocalList again;
        configure(again, scrambled, 19, 3);
        ASSERT_TRUE(again.Open(path, false, true));
        ASSERT_EQ(again.Count(), 3);
        EXPECT_EQ(again.GetEntry(1), u"dog|Hund Köter"_s);
    }
}

TEST(TextStore, ScrambledRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    const QStringList lines{u"Äpfel|apples"_s, u"dog|Hund"_s, u"Ölkanne÷2|oil can"_s};
    TDictionaryEntriesLocalList store;
    configure(store, true, 19, 3);
    testing::fillList(store, lines);
    // Lines stay scrambled in memory and in the file.
    EXPECT_NE(store.List.at(1), u"dog|Hund"_s);
    EXPECT_EQ(store.GetEntry(1), u"dog|Hund"_s);
    ASSERT_TRUE(store.Save(path, false));
    EXPECT_FALSE(readBytes(path).contains("Hund"));

    TDictionaryEntriesLocalList again;
    configure(again, true, 19, 3);
    ASSERT_TRUE(again.Open(path, false, true));
    ASSERT_EQ(again.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again.GetEntry(i), lines[i]);
    EXPECT_EQ(again.GetKey(0), u"Äpfel"_s);
    EXPECT_EQ(again.GetValue(2), u"oil can"_s);
}

TEST(TextStore, OpenOnlyIfNewer) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    writeBytes(path, "a|1\r\nb|2\r\n");
    setModified(path, QDateTime::currentDateTime().addSecs(-100));

    TDictionaryEntriesLocalList store;
    configure(store);
    ASSERT_TRUE(store.Open(path, true, true));
    ASSERT_EQ(store.Count(), 2);

    // Unchanged file: true, and the entries in memory are kept (the edit survives).
    store.Add(u"c|3"_s);
    EXPECT_TRUE(store.Open(path, true, true));
    EXPECT_EQ(store.Count(), 3);

    // Without only-if-newer the file is read again.
    EXPECT_TRUE(store.Open(path, false, true));
    EXPECT_EQ(store.Count(), 2);

    // After Clear the same call loads again (the store is empty).
    store.Clear();
    EXPECT_TRUE(store.Open(path, true, true));
    EXPECT_EQ(store.Count(), 2);

    // A newer file is loaded.
    writeBytes(path, "x|1\r\n");
    setModified(path, QDateTime::currentDateTime());
    EXPECT_TRUE(store.Open(path, true, true));
    EXPECT_EQ(store.Count(), 1);
}

TEST(TextStore, OpenOfAMissingFileKeepsTheContent) {
    QTemporaryDir dir;
    TDictionaryEntriesLocalList store;
    configure(store);
    store.Add(u"a|1"_s);
    EXPECT_FALSE(store.Open(dir.filePath(u"missing.su"_s), false, true));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.FileName, dir.filePath(u"missing.su"_s));
}

TEST(TextStore, SaveSkipWhenEmptyWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    writeBytes(path, "keep|me\r\n");
    TDictionaryEntriesLocalList store;
    configure(store);
    EXPECT_TRUE(store.Save(path, true));
    EXPECT_EQ(readBytes(path), QByteArray("keep|me\r\n"));
    // Without the skip the empty store is written (a file with the mark only).
    EXPECT_TRUE(store.Save(path, false));
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF"));
}

// Files of the process may grow no further than limit bytes while it lives (a full disk that stops the
// administrator too); a write beyond the limit fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

TEST(TextStore, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    writeBytes(path, "old|1\r\n");
    TDictionaryEntriesLocalList store;
    configure(store);
    store.Add(u"new|2"_s);
    bool saved = true;
    {
        // The new file cannot be written in full: the save fails and the old file stays, alone.
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.set());
        saved = store.Save(path, false);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(path), QByteArray("old|1\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"user.su"_s});
    // With room again the same save goes through.
    EXPECT_TRUE(store.Save(path, false));
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBFnew|2\r\n"));
}

TEST(TextStore, SaveReplacesTheFileInsteadOfWritingIntoIt) {
    // A second link to the old file keeps the old content: the new file was written beside it and renamed
    // over it, so a crash in between leaves one complete file or the other.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    const QString link = dir.filePath(u"old.su"_s);
    writeBytes(path, "old|1\r\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()),
              0); // a hard link
    TDictionaryEntriesLocalList store;
    configure(store);
    store.Add(u"new|2"_s);
    ASSERT_TRUE(store.Save(path, false));
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBFnew|2\r\n"));
    EXPECT_EQ(readBytes(link), QByteArray("old|1\r\n"));
}

TEST(TextStore, DeleteFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.su"_s);
    writeBytes(path, "a|1\r\n");
    TDictionaryEntriesLocalList store;
    EXPECT_TRUE(store.DeleteFile(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(store.DeleteFile(path));
}

// ---- Indexed file store ----

// Key-index files opened while it lives are read in place (or mapped); the setting before it comes back.
struct TKeysReadInPlace {
    explicit TKeysReadInPlace(bool inPlace) { TKeyIndex::SetReadInPlace(inPlace); }
    ~TKeysReadInPlace() { TKeyIndex::SetReadInPlace(m_before); }
    TKeysReadInPlace(const TKeysReadInPlace&) = delete;
    TKeysReadInPlace& operator=(const TKeysReadInPlace&) = delete;

private:
    const bool m_before = TKeyIndex::ReadInPlace();
};

class IndexedStore : public ::testing::TestWithParam<bool> {
protected:
    bool inMemory() const { return GetParam(); }
    QTemporaryDir dir;
};

TEST_P(IndexedStore, WrittenFileReadsBackInOrder) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(
        path, {u"dog|Hund"_s, u"cat|Katze"_s, u"apple|Apfel"_s, u"Dog|x"_s}, English));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_EQ(store.Count(), 4);
    EXPECT_TRUE(store.IsOpen);
    EXPECT_EQ(store.FileName, path);
    for (int i = 1; i < store.Count(); ++i)
        EXPECT_LE(CompareForLanguage(store.GetKey(i - 1), store.GetKey(i), English, DefaultCompareOptions),
                  0);
    int position = -1;
    ASSERT_TRUE(store.FindKey(u"cat"_s, position));
    EXPECT_EQ(store.GetEntry(position), u"cat|Katze"_s);
    EXPECT_EQ(store.GetValue(position), u"Katze"_s);
    // The store cannot be changed.
    EXPECT_EQ(store.Add(u"x|y"_s), -1);
    store.Delete(0);
    store.SetEntry(0, u"z|z"_s);
    store.Insert(0, u"z|z"_s);
    EXPECT_EQ(store.Count(), 4);
    EXPECT_EQ(store.GetEntry(4), QString());
    EXPECT_EQ(store.GetKey(-1), QString());
}

TEST_P(IndexedStore, ScrambledRoundTrip) {
    const QString path = dir.filePath(u"deueng1.sg"_s);
    const QStringList lines{u"Müll|rubbish"_s, u"Hund|dog"_s, u"Straße|street"_s};
    ASSERT_TRUE(testing::writeIndexedLines(path, lines, 3, true, 19, 1));
    EXPECT_FALSE(readBytes(path).contains("rubbish"));
    TDictionaryEntriesLocalFile store;
    configure(store, true, 19, 1);
    store.SetKeyNormalization(3, QString(), QString(), false);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_EQ(store.Count(), 3);
    int position = -1;
    ASSERT_TRUE(store.FindKey(u"Straße"_s, position));
    EXPECT_EQ(store.GetEntry(position), u"Straße|street"_s);
    ASSERT_TRUE(store.FindKey(u"Müll"_s, position));
    EXPECT_EQ(store.GetValue(position), u"rubbish"_s);
}

TEST_P(IndexedStore, EmptyFileOpensWithNoEntries) {
    const QString path = dir.filePath(u"empty.sg"_s);
    writeBytes(path, testing::rawIndexedFile(0, {}, QByteArray()));
    TDictionaryEntriesLocalFile store;
    configure(store);
    EXPECT_TRUE(store.Open(path, false, inMemory()));
    EXPECT_TRUE(store.IsOpen);
    EXPECT_EQ(store.Count(), 0);
    int position = -1;
    EXPECT_FALSE(store.FindKey(u"a"_s, position));
    EXPECT_EQ(position, 0);
}

TEST_P(IndexedStore, CorruptCountsAreRefused) {
    const QString path = dir.filePath(u"bad.sg"_s);
    const QByteArray files[] = {
        QByteArray(),                                               // no count
        QByteArray("\x01\x00", 2),                                  // short count
        testing::rawIndexedFile(-1, {}, QByteArray()),              // negative
        testing::rawIndexedFile(0x7FFFFFFF, {}, QByteArray()),      // far beyond the file
        testing::rawIndexedFile(2, {{28, 1, 1}}, QByteArray("ab")), // index cut short
        testing::rawIndexedFile(1, {}, QByteArray("12345678901")),  // 11 bytes for a triple of 12
    };
    for (const QByteArray& bytes : files) {
        writeBytes(path, bytes);
        TDictionaryEntriesLocalFile store;
        configure(store);
        EXPECT_FALSE(store.Open(path, false, inMemory())) << bytes.toHex().toStdString();
        EXPECT_FALSE(store.IsOpen);
        EXPECT_EQ(store.Count(), 0);
        EXPECT_EQ(store.GetEntry(0), QString());
    }
}

TEST_P(IndexedStore, RecordsOutsideTheFileYieldWhatIsThere) {
    const QString path = dir.filePath(u"cut.sg"_s);
    // Four records after a 4 + 48 byte header; the record bytes are "abXYZ" at offset 52.
    writeBytes(path, testing::rawIndexedFile(4,
                                             {{52, 2, 3},   // whole: "ab" + "XYZ"
                                              {54, 3, 100}, // value reaches past the end: "" after "XYZ"
                                              {1000, 5, 5}, // key offset past the end
                                              {-4, 2, -3}}, // negative offset and length
                                             QByteArray("abXYZ")));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_EQ(store.Count(), 4);
    EXPECT_EQ(store.GetEntry(0), u"ab|XYZ"_s);
    EXPECT_EQ(store.GetKey(1), u"XYZ"_s);
    EXPECT_EQ(store.GetValue(1), QString());
    EXPECT_EQ(store.GetKey(2), QString());
    EXPECT_EQ(store.GetValue(2), QString());
    EXPECT_EQ(store.GetEntry(3), u"|"_s);
}

TEST_P(IndexedStore, EntriesDecodeAsTheirPartsDecode) {
    // Records of every kind of UTF-8 and of broken bytes: an entry is always its key and value decoded
    // on their own, joined by the separator.
    const std::pair<QByteArray, QByteArray> records[] = {
        {"plain", "ascii"},
        {"Stra\xc3\x9f" "e", "M\xc3\xbcll"},
        {"\xe3\x90\x81x", "\xe2\x82\xac \xe3\x93\xba"},
        {"smile", "\xf0\x9f\x98\x80"},
        {"cut\xc3", "\x80stray"},
        {"overlong", "\xc0\xaf \xe0\x80\xaf"},
        {"surrogate", "\xed\xa0\x80"},
        {"nonchar", "\xef\xbf\xbe \xef\xb7\x90"},
        {"mark", "\xef\xbb\xbf" "after"},
        {"\xef\xbb\xbf" "mark", "a\xef\xbb\xbf" "b"},
        {"", "empty key"},
        {"empty value", ""},
        {"end", "\xe2\x82"},
        {"a key of plain letters", "runs of ASCII \xc3\xbc then more ASCII \xe3\x90\x81 and a cut 0123456789\xc3"},
    };
    const qint32 count = qint32(std::size(records));
    QByteArray index;
    QByteArray bytes;
    qint32 offset = 4 + 12 * count;
    for (const auto& [key, value] : records) {
        for (const qint32 field : {offset, qint32(key.size()), qint32(value.size())}) {
            char le[4];
            qToLittleEndian(field, le);
            index.append(le, 4);
        }
        bytes += key + value;
        offset += qint32(key.size() + value.size());
    }
    const QString path = dir.filePath(u"utf8.sg"_s);
    writeBytes(path, testing::rawIndexedFile(count, {}, index + bytes));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_EQ(store.Count(), count);
    for (int i = 0; i < count; ++i) {
        const auto& [key, value] = records[i];
        const QString expected = (key.isEmpty() ? QString() : QString::fromUtf8(key)) + u'|' +
                                 (value.isEmpty() ? QString() : QString::fromUtf8(value));
        EXPECT_EQ(store.GetEntry(i), expected) << i;
    }
}

TEST_P(IndexedStore, OpenOnlyIfNewerAndClear) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"a|1"_s, u"b|2"_s}, English));
    setModified(path, QDateTime::currentDateTime().addSecs(-100));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, true, inMemory()));
    const QDateTime age = store.FileAge;
    ASSERT_TRUE(age.isValid());

    // Replaced by a file of the same age: only-if-newer keeps the loaded entries.
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"a|1"_s, u"b|2"_s, u"c|3"_s}, English));
    setModified(path, age);
    EXPECT_TRUE(store.Open(path, true, inMemory()));
    EXPECT_EQ(store.Count(), 2);

    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(store.FileName.isEmpty());
    EXPECT_EQ(store.FileAge, age); // survives Clear
    EXPECT_TRUE(store.Open(path, true, inMemory()));
    EXPECT_EQ(store.Count(), 3);
}

TEST_P(IndexedStore, MissingFileAndFailedReopen) {
    TDictionaryEntriesLocalFile store;
    configure(store);
    EXPECT_FALSE(store.Open(dir.filePath(u"missing.sg"_s), false, inMemory()));
    EXPECT_EQ(store.Count(), 0);

    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"a|1"_s}, English));
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    // A broken file read over an open one leaves the store closed, never half open.
    writeBytes(path, testing::rawIndexedFile(-5, {}, QByteArray()));
    EXPECT_FALSE(store.Open(path, false, inMemory()));
    EXPECT_FALSE(store.IsOpen);
    EXPECT_EQ(store.Count(), 0);
}

// Reopening under the store's own FileName (passed by reference) loads the file again: the open must not
// lose the name when loading clears the store.
TEST_P(IndexedStore, ReopensUnderItsOwnFileName) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"a|1"_s, u"b|2"_s}, English));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    EXPECT_TRUE(store.Open(store.FileName, false, inMemory()));
    EXPECT_TRUE(store.IsOpen);
    EXPECT_EQ(store.FileName, path);
    ASSERT_EQ(store.Count(), 2);
    int position = -1;
    EXPECT_TRUE(store.FindKey(u"b"_s, position));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(store.GetValue(position), u"2"_s);
    EXPECT_TRUE(store.LoadFromFile(store.FileName, inMemory()));
    EXPECT_EQ(store.Count(), 2);
}

// Held in memory the store has a key index of the normalised keys; from disk it has none.
TEST_P(IndexedStore, KeyIndexHoldsTheNormalizedKeysInMemory) {
    const QString path = dir.filePath(u"deueng1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u" Haus |house"_s, u"Straße~2|street"_s, u"|empty"_s}, 3,
                                           true, 19, 1));
    TDictionaryEntriesLocalFile store;
    configure(store, true, 19, 1);
    store.SetKeyNormalization(3, u"~"_s, QString(), false);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    const TKeyIndex* keys = store.KeyIndex();
    if (!inMemory()) {
        EXPECT_EQ(keys, nullptr);
        return;
    }
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->Count(), store.Count());
    for (int i = 0; i < store.Count(); ++i) {
        EXPECT_EQ(keys->KeyString(i), store.NormalizeKey(store.GetKey(i), false)) << i;
        EXPECT_EQ(keys->Traits(i), CollationTextTraits(keys->Key(i).View())) << i;
    }
    // Setting the same key handling again (every dictionary object bound to the store does) keeps the
    // index; a change builds a new one.
    store.SetKeyOptions(19, true, 1, u"|"_s);
    store.SetKeyNormalization(3, u"~"_s, QString(), false);
    EXPECT_EQ(store.KeyIndex(), keys);
    store.SetKeyNormalization(3, QString(), QString(), false);
    ASSERT_NE(store.KeyIndex(), keys);
    int position = -1;
    EXPECT_TRUE(store.FindKey(u"Straße~2"_s, position));
    store.Clear();
    EXPECT_EQ(store.KeyIndex(), nullptr);
}

TEST_P(IndexedStore, NormalizedKeysFollowTheKeyHandling) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"run~1|laufen"_s, u"walk|gehen"_s}, English));
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    EXPECT_EQ(store.GetNormalizedKey(0), u"run~1"_s);
    store.SetKeyNormalization(English, u"~"_s, QString(), false);
    EXPECT_EQ(store.GetNormalizedKey(0), u"run"_s);
    int position = -1;
    EXPECT_TRUE(store.FindKey(u"run"_s, position));
    EXPECT_EQ(position, 0);
    store.SetKeyOptions(0, false, 0, u"#"_s);
    EXPECT_EQ(store.GetEntry(1), u"walk#gehen"_s);
    EXPECT_EQ(store.GetNormalizedKey(1), u"walk"_s);
}

TEST_P(IndexedStore, SaveWritesNothing) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"a|1"_s}, English));
    const QByteArray before = readBytes(path);
    TDictionaryEntriesLocalFile store;
    configure(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    EXPECT_TRUE(store.Save(path, false));
    EXPECT_EQ(readBytes(path), before);
}

// ---- Key-index file ----

// A scrambled store with keys that normalising changes (a cut delimiter, spaces, a non-ASCII key), its
// key index written beside it by a store opened in memory.
QStringList keyFileLines() {
    return {u" Haus |house"_s, u"Straße~2|street"_s, u"run~1|laufen"_s, u"run~2|rennen"_s,
            u"walk|gehen"_s,   u"Ärger|anger"_s,     u"|empty"_s};
}

void configureKeys(TDictionaryEntriesLocalFile& store, const QString& cut = u"~"_s) {
    configure(store, true, 19, 1);
    store.SetKeyNormalization(English, cut, QString(), false);
}

bool writeKeyFileStore(const QString& path) {
    if (!testing::writeIndexedLines(path, keyFileLines(), English, true, 19, 1)) return false;
    TDictionaryEntriesLocalFile writer;
    configureKeys(writer);
    return writer.Open(path, false, true) && writer.WriteKeyIndexFile() &&
           QFile::exists(TDictionaryEntriesLocalFile::KeyIndexFileName(path));
}

TEST_P(IndexedStore, KeyIndexFileIsMappedAndSearchesAsTheDecodedKeys) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    ASSERT_TRUE(writeKeyFileStore(path));
    // A store opened from disk without the file: each probe reads its record.
    const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
    ASSERT_TRUE(QFile::rename(keysFile, keysFile + u".away"_s));
    TDictionaryEntriesLocalFile plain;
    configureKeys(plain);
    ASSERT_TRUE(plain.Open(path, false, false));
    ASSERT_EQ(plain.KeyIndex(), nullptr);
    EXPECT_FALSE(plain.RecordBoundsMapped());
    ASSERT_TRUE(QFile::rename(keysFile + u".away"_s, keysFile));

    // Mapped (the default), then read in place, not held: only the probe tree and the samples in memory.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "read in place" : "mapped");
        const TKeysReadInPlace scope(inPlace);
        TDictionaryEntriesLocalFile store;
        configureKeys(store);
        ASSERT_TRUE(store.Open(path, false, inMemory()));
        ASSERT_TRUE(store.KeyIndexMapped());
        EXPECT_TRUE(store.RecordBoundsMapped());
        const TKeyIndex* keys = store.KeyIndex();
        ASSERT_NE(keys, nullptr);
        ASSERT_EQ(keys->Count(), plain.Count());
        // Each key's walk prefix in the store's compare language, which a search compares first.
        ASSERT_TRUE(keys->HasPrefixes());
        ASSERT_TRUE(keys->HasNextPrefixes());
        EXPECT_EQ(keys->IsPaged(), inPlace);
        EXPECT_EQ(keys->Text.empty(), inPlace);
        EXPECT_TRUE(keys->ReadsFile());
        EXPECT_TRUE(keys->HasProbeTree());
        EXPECT_EQ(keys->PrefixLanguage, store.CompareLanguage);
        QStringList walked;
        keys->ForEachKey([&](int i, QLatin1StringView latin, QStringView wide, bool isWide) {
            EXPECT_EQ(i, walked.size());
            walked << (isWide ? wide.toString() : QString(latin));
        });
        EXPECT_EQ(walked.size(), plain.Count());
        for (int i = 0; i < plain.Count(); ++i) {
            EXPECT_EQ(keys->KeyString(i), plain.GetNormalizedKey(i)) << i;
            if (i < walked.size()) EXPECT_EQ(walked[i], plain.GetNormalizedKey(i)) << i;
            EXPECT_EQ(keys->Traits(i), CollationTextTraits(keys->Key(i).View())) << i;
            EXPECT_EQ(keys->Prefix(i), CollationWalkPrefix(keys->Key(i).View(), keys->PrefixLanguage)) << i;
            EXPECT_EQ(keys->NextPrefix(i), CollationWalkPrefixNext(keys->Key(i).View(), keys->PrefixLanguage))
                << i;
            EXPECT_EQ(store.GetEntry(i), plain.GetEntry(i)) << i;
        }
        for (const QString& probe :
             {u"run"_s, u"Run"_s, u"Haus"_s, u"Strasse"_s, u"Straße"_s, u"ärger"_s, u"walk"_s, u"a"_s,
              u"zzz"_s, QString(), u"runner"_s, u"wal"_s, u"Hausboot"_s, u"-run"_s, u"RUN"_s, u"ärgern"_s}) {
            int expected = -1;
            int position = -2;
            const bool expectedFound = plain.FindKey(probe, expected);
            EXPECT_EQ(store.FindKey(probe, position), expectedFound) << probe.toStdString();
            EXPECT_EQ(position, expected) << probe.toStdString();
        }
        // Other key handling: the file's keys are not used (held in memory the keys are decoded again), its
        // record bounds still are.
        store.SetKeyNormalization(English, QString(), QString(), false);
        EXPECT_FALSE(store.KeyIndexMapped());
        EXPECT_EQ(store.KeyIndex() != nullptr, inMemory());
        EXPECT_TRUE(store.RecordBoundsMapped());
        for (int i = 0; i < plain.Count(); ++i)
            EXPECT_EQ(store.GetEntry(i), plain.GetEntry(i)) << i;
        // Back to the handling it was written for: mapped again.
        store.SetKeyNormalization(English, u"~"_s, QString(), false);
        EXPECT_TRUE(store.KeyIndexMapped());
        store.Clear();
        EXPECT_EQ(store.KeyIndex(), nullptr);
    }
}

// The pages of a file that the process has mapped and holds in its resident memory, in KB (smaps).
qint64 residentKilobytesOfFile(const QString& path) {
    QFile smaps(u"/proc/self/smaps"_s);
    if (!smaps.open(QIODevice::ReadOnly)) return -1;
    const QByteArray wanted = QFileInfo(path).canonicalFilePath().toUtf8();
    qint64 kilobytes = 0;
    bool inFile = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            inFile = fields.size() >= 6 && fields[5] == wanted;
        else if (inFile && fields.size() >= 2 && fields[0] == "Rss:")
            kilobytes += fields[1].toLongLong();
    }
    return kilobytes;
}

// A store of 20,000 keys with its key-index file (hundreds of kilobytes); its keys in keys.
bool writeManyKeysStore(const QString& path, QStringList& keys) {
    QStringList lines;
    for (int i = 0; i < 20000; ++i) {
        QString key;
        for (int n = i + 1; n > 0; n /= 26)
            key += QChar(u'a' + n % 26);
        key += u"word"_s;
        keys << key;
        lines << key + u"|Wort "_s + QString::number(i);
    }
    if (!testing::writeIndexedLines(path, lines, English, true, 19, 1)) return false;
    TDictionaryEntriesLocalFile writer;
    configureKeys(writer);
    return writer.Open(path, false, true) && writer.WriteKeyIndexFile();
}

// A key-index file read in place finds every key, and a search of every key leaves next to nothing of the
// file in the process's resident memory (a mapping holds all of it by then).
TEST_P(IndexedStore, KeyIndexFileReadInPlaceFindsEveryKeyAndStaysOutOfResidentMemory) {
    const TKeysReadInPlace scope(true);
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    QStringList keys;
    ASSERT_TRUE(writeManyKeysStore(path, keys));
    const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
    const qint64 fileKilobytes = QFileInfo(keysFile).size() / 1024;
    ASSERT_GT(fileKilobytes, 256);
    TDictionaryEntriesLocalFile store;
    configureKeys(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_TRUE(store.KeyIndexMapped());
    ASSERT_EQ(store.Count(), keys.size());
    int missing = 0;
    for (const QString& key : std::as_const(keys)) {
        int position = -1;
        if (!store.FindKey(key, position) || store.GetNormalizedKey(position) != key) ++missing;
    }
    EXPECT_EQ(missing, 0);
    const qint64 resident = residentKilobytesOfFile(keysFile);
    ASSERT_GE(resident, 0);
    EXPECT_LT(resident, fileKilobytes / 8) << "of " << fileKilobytes << " KB";
}

// Mapped, opening the file (its checks against the store) and a walk over every key read the file, not the
// mapping: every page a fault touches brings the pages around it, and the checks of the sampled keys made
// most of a file this size resident before any search.
TEST_P(IndexedStore, KeyIndexFileMappedStaysOutOfResidentMemoryAtOpenAndInAWalk) {
    const TKeysReadInPlace scope(false);
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    QStringList keys;
    ASSERT_TRUE(writeManyKeysStore(path, keys));
    const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
    const qint64 fileKilobytes = QFileInfo(keysFile).size() / 1024;
    ASSERT_GT(fileKilobytes, 256);
    TDictionaryEntriesLocalFile store;
    configureKeys(store);
    ASSERT_TRUE(store.Open(path, false, inMemory()));
    ASSERT_TRUE(store.KeyIndexMapped());
    const TKeyIndex* index = store.KeyIndex();
    ASSERT_NE(index, nullptr);
    ASSERT_FALSE(index->IsPaged());
    EXPECT_LT(residentKilobytesOfFile(keysFile), fileKilobytes / 8)
        << "after opening, of " << fileKilobytes << " KB";
    QStringList walked;
    index->ForEachKey([&](int, QLatin1StringView latin, QStringView wide, bool isWide) {
        walked << (isWide ? wide.toString() : QString(latin));
    });
    EXPECT_LT(residentKilobytesOfFile(keysFile), fileKilobytes / 8)
        << "after the walk, of " << fileKilobytes << " KB";
    ASSERT_EQ(walked.size(), keys.size());
    int differing = 0;
    for (int i = 0; i < walked.size(); ++i)
        if (walked[i] != store.GetNormalizedKey(i)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_P(IndexedStore, KeyIndexFileOfAnotherStoreOrDamagedIsNotUsed) {
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
    ASSERT_TRUE(writeKeyFileStore(path));
    const QByteArray good = readBytes(keysFile);
    // The entries as the store gives them without the file.
    QStringList entries;
    const auto readEntries = [&] {
        const QByteArray keys = readBytes(keysFile);
        QFile::remove(keysFile);
        TDictionaryEntriesLocalFile plain;
        configureKeys(plain);
        EXPECT_TRUE(plain.Open(path, false, false));
        entries.clear();
        for (int i = 0; i < plain.Count(); ++i)
            entries.append(plain.GetEntry(i));
        writeBytes(keysFile, keys);
    };
    readEntries();
    const auto opensMapped = [&] {
        TDictionaryEntriesLocalFile store;
        configureKeys(store);
        EXPECT_TRUE(store.Open(path, false, inMemory()));
        EXPECT_EQ(store.Count(), keyFileLines().size());
        // Whatever the file holds, each record reads as the store holds it.
        for (int i = 0; i < store.Count() && i < entries.size(); ++i)
            EXPECT_EQ(store.GetEntry(i), entries[i]) << i;
        // Whatever the file holds, every key read is inside the index's text.
        if (const TKeyIndex* keys = store.KeyIndex()) {
            for (int i = 0; i < keys->Count(); ++i)
                EXPECT_LE(keys->Key(i).View().size(), static_cast<qsizetype>(keys->TextSize()));
        }
        int position = -1;
        store.FindKey(u"walk"_s, position);
        return store.KeyIndexMapped();
    };
    EXPECT_TRUE(opensMapped());
    // Cases of damage, each on the good file: (offset from the start, or from the end when negative;
    // bytes written there), or a length to cut the file to.
    struct Damage {
        const char* what;
        qsizetype at;
        QByteArray bytes;
        qsizetype truncate;
    };
    const QList<Damage> damages = {
        {"magic", 0, "XX", -1},
        {"version", 8, QByteArray(4, '\x7f'), -1},
        {"store size", 16, QByteArray(4, '\x01'), -1},
        {"store hash", 24, QByteArray(4, '\x01'), -1},
        {"count", 60, QByteArray(4, '\x7f'), -1},
        {"text length", 64, QByteArray(4, '\x7f'), -1},
        {"truncated", 0, QByteArray(), good.size() - 2},
        {"header only", 0, QByteArray(), 40},
        {"key text", -4, QByteArray("\x41\x00\x41\x00", 4), -1},
    };
    for (const Damage& damage : damages) {
        QByteArray bytes = good;
        if (damage.truncate >= 0) {
            bytes.truncate(damage.truncate);
        } else {
            const qsizetype at = damage.at < 0 ? bytes.size() + damage.at : damage.at;
            bytes.replace(at, damage.bytes.size(), damage.bytes);
        }
        writeBytes(keysFile, bytes);
        EXPECT_FALSE(opensMapped()) << damage.what;
    }
    // Entry bounds that reach outside the text: the keys read stay inside it.
    {
        QByteArray bytes = good;
        const qsizetype entries = qFromLittleEndian<quint32>(bytes.constData() + 12); // header size
        bytes.replace(entries + 4, 4, QByteArray("\xff\xff\xff\x0f", 4));
        writeBytes(keysFile, bytes);
        opensMapped();
    }
    // A damaged walk prefix (the first key's): the file is not used.
    {
        QByteArray bytes = good;
        const quint32 headerSize = qFromLittleEndian<quint32>(bytes.constData() + 12);
        const quint32 count = qFromLittleEndian<quint32>(bytes.constData() + 60);
        const qsizetype prefixes = (headerSize + 4 * (count + 1) + 7) / 8 * 8;
        bytes.replace(prefixes, 8, QByteArray(8, '\x01'));
        writeBytes(keysFile, bytes);
        EXPECT_FALSE(opensMapped()) << "prefix";
    }
    // Record bounds that do not fit their section (a wrong record count): they are read from the store, the
    // keys still come from the file; the whole file as it was written maps both.
    {
        QByteArray bytes = good;
        const quint32 headerSize = qFromLittleEndian<quint32>(bytes.constData() + 12);
        const quint32 count = qFromLittleEndian<quint32>(bytes.constData() + 60);
        const qsizetype bounds = (headerSize + 4 * (count + 1) + 7) / 8 * 8 + 16 * qsizetype(count) +
                                 8 * qsizetype(TKeyIndex::ProbeNodes);
        ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + bounds), count);
        for (const bool damaged : {true, false}) {
            if (damaged) bytes.replace(bounds, 4, QByteArray("\x01\x01\x00\x00", 4));
            writeBytes(keysFile, damaged ? bytes : good);
            TDictionaryEntriesLocalFile store;
            configureKeys(store);
            ASSERT_TRUE(store.Open(path, false, inMemory()));
            EXPECT_TRUE(store.KeyIndexMapped());
            EXPECT_EQ(store.RecordBoundsMapped(), !damaged);
            for (int i = 0; i < store.Count(); ++i)
                EXPECT_EQ(store.GetEntry(i), entries[i]) << i;
        }
    }
    // A store written anew (other lines) does not take the old file.
    writeBytes(keysFile, good);
    QStringList other = keyFileLines();
    other[4] = u"wall|Mauer"_s;
    ASSERT_TRUE(testing::writeIndexedLines(path, other, English, true, 19, 1));
    readEntries();
    EXPECT_FALSE(opensMapped());
}

// A key-index file is read as searches ask for it, so it may change under an open store: cut short (or
// emptied) after the store opened it, the keys past its end read as empty, searches and walks over every
// key end normally and nothing reads outside what was read; the records still read as the store holds them.
TEST_P(IndexedStore, KeyIndexFileCutShortWhileOpenGivesEmptyKeysNotACrash) {
    const TKeysReadInPlace scope(true);
    const QString path = dir.filePath(u"engdeu1.sg"_s);
    const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
    ASSERT_TRUE(writeKeyFileStore(path));
    const QByteArray good = readBytes(keysFile);
    for (const qsizetype keep : {good.size() - 3, good.size() / 2, qsizetype(100), qsizetype(0)}) {
        SCOPED_TRACE(keep);
        writeBytes(keysFile, good);
        TDictionaryEntriesLocalFile store;
        configureKeys(store);
        ASSERT_TRUE(store.Open(path, false, inMemory()));
        ASSERT_TRUE(store.KeyIndexMapped());
        QStringList before;
        for (int i = 0; i < store.Count(); ++i)
            before << store.GetEntry(i);
        // Cut short in place (the open handle sees it; a new file would leave the old one readable).
        QFile file(keysFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(keep));
        file.close();
        const TKeyIndex* keys = store.KeyIndex();
        ASSERT_NE(keys, nullptr);
        for (int i = 0; i < keys->Count(); ++i) {
            const QString key = keys->KeyString(i);
            EXPECT_LE(key.size(), qsizetype(keys->TextSize())) << i;
            EXPECT_EQ(keys->Key(i).View(), key) << i;
            EXPECT_EQ(keys->LastUnit(i), key.isEmpty() ? char16_t(0) : key.back().unicode()) << i;
            QLatin1StringView latin;
            if (keys->Latin1Key(i, latin)) EXPECT_EQ(QString(latin), key) << i;
        }
        for (const QString& probe : {u"run"_s, u"walk"_s, u"zzz"_s, u"a"_s, QString()}) {
            int position = -1;
            store.FindKey(probe, position);
            EXPECT_GE(position, 0) << probe.toStdString();
            EXPECT_LE(position, store.Count()) << probe.toStdString();
        }
        for (int i = 0; i < store.Count(); ++i)
            EXPECT_EQ(store.GetEntry(i), before[i]) << i;
    }
    writeBytes(keysFile, good);
}

// Keys of one byte a character (Latin-1) and keys that need UTF-16 lie side by side in the index's text:
// each reads back as the store gives it, in the index built at open and in the one mapped from the file.
TEST_P(IndexedStore, KeyIndexHoldsLatin1AndWideKeys) {
    const QString path = dir.filePath(u"deueng1.sg"_s);
    const QStringList lines = {u"Bäcker-|baker"_s,  u"Haus|house"_s,        u"Straße|street"_s,
                               u"λ-Kalkül|calculus"_s, u"„Zitat“|quotation"_s, u"Ω|omega"_s,
                               u"zz-|end"_s};
    ASSERT_TRUE(testing::writeIndexedLines(path, lines, 3));
    for (const bool keyFile : {false, true}) {
        SCOPED_TRACE(keyFile ? "mapped" : "built");
        if (keyFile) {
            TDictionaryEntriesLocalFile writer;
            configure(writer);
            writer.SetKeyNormalization(3, QString(), QString(), false);
            ASSERT_TRUE(writer.Open(path, false, true));
            ASSERT_TRUE(writer.WriteKeyIndexFile());
        }
        TDictionaryEntriesLocalFile store;
        configure(store);
        store.SetKeyNormalization(3, QString(), QString(), false);
        ASSERT_TRUE(store.Open(path, false, inMemory()));
        EXPECT_EQ(store.KeyIndexMapped(), keyFile);
        const TKeyIndex* keys = store.KeyIndex();
        if (!keys) {
            EXPECT_FALSE(inMemory() || keyFile);
            continue;
        }
        ASSERT_EQ(keys->Count(), store.Count());
        std::size_t units = 0;
        for (int i = 0; i < keys->Count(); ++i) {
            const QString expected = store.NormalizeKey(store.GetKey(i), false);
            units += static_cast<std::size_t>(expected.size());
            EXPECT_EQ(keys->KeyString(i), expected) << i;
            EXPECT_EQ(keys->Key(i).View(), expected) << i;
            EXPECT_TRUE(keys->KeyEquals(i, expected)) << i;
            EXPECT_FALSE(keys->KeyEquals(i, expected + u'x')) << i;
            EXPECT_EQ(keys->LastUnit(i), expected.back().unicode()) << i;
            const bool latin1 = std::all_of(expected.cbegin(), expected.cend(),
                                            [](QChar c) { return c.unicode() < 0x100; });
            QLatin1StringView narrow;
            EXPECT_EQ(keys->Latin1Key(i, narrow), latin1) << i;
            if (latin1) {
                EXPECT_EQ(QString(narrow), expected) << i;
            }
            int position = -1;
            ASSERT_TRUE(store.FindKey(expected, position)) << i;
            EXPECT_EQ(CompareForLanguage(keys->KeyString(position), expected, 3, DefaultCompareOptions), 0) << i;
        }
        // One byte for each character of a Latin-1 key, two for the others.
        EXPECT_LT(keys->TextSize(), 2 * units);
        // Reading one key into a buffer that held a longer one leaves nothing of it behind.
        TKeyText text;
        for (int i = keys->Count() - 1; i >= 0; --i)
            EXPECT_EQ(keys->Key(i, text), keys->KeyString(i)) << i;
    }
}

// A German store's key-index file holds the folded prefixes of its keys outside ASCII (those that the German
// folding writes with ae, oe, ue and ss, and the others), more than one block of them, read mapped and in
// place; an English store's holds none. A file whose folded prefixes do not say what the keys say is not
// used.
TEST_P(IndexedStore, KeyIndexFileHoldsTheFoldedPrefixesOfGermanKeys) {
    QStringList lines;
    const QStringList stems = {u"Bäcker"_s, u"Haus"_s,      u"Straße"_s,  u"Mühle"_s, u"Café"_s,
                               u"Ärger"_s,  u"Mühlenrad"_s, u"„Zitat“"_s, u"Öl"_s,    u"Zuckerbäckerei"_s};
    for (int i = 0; i < 30; ++i)
        for (const QString& stem : stems)
            lines.append(stem + QString::number(i) + u"|x"_s);
    for (const int language : {3, English}) {
        SCOPED_TRACE(language);
        const QString path = dir.filePath(u"folded%1.sg"_s.arg(language));
        ASSERT_TRUE(testing::writeIndexedLines(path, lines, language));
        const auto open = [&](TDictionaryEntriesLocalFile& store) {
            configure(store);
            store.SetKeyNormalization(language, QString(), QString(), false);
            return store.Open(path, false, inMemory());
        };
        {
            TDictionaryEntriesLocalFile writer;
            configure(writer);
            writer.SetKeyNormalization(language, QString(), QString(), false);
            ASSERT_TRUE(writer.Open(path, false, true));
            ASSERT_TRUE(writer.WriteKeyIndexFile());
        }
        for (const bool inPlace : {false, true}) {
            const TKeysReadInPlace scope(inPlace);
            TDictionaryEntriesLocalFile store;
            ASSERT_TRUE(open(store));
            ASSERT_TRUE(store.KeyIndexMapped());
            const TKeyIndex* keys = store.KeyIndex();
            ASSERT_NE(keys, nullptr);
            ASSERT_GT(keys->Count(), 2 * TKeyIndex::FoldedBlockKeys);
            ASSERT_EQ(keys->HasFoldedPrefixes(), language == 3);
            if (language != 3) continue;
            int told = 0;
            for (int i = 0; i < keys->Count(); ++i) {
                const QString key = keys->KeyString(i);
                quint64 next = 0;
                quint64 expectedNext = 0;
                const quint64 folded = keys->FoldedPrefix(i, next);
                const bool ascii = !(keys->Traits(i) & TPreparedCompare::NonAsciiTrait);
                const quint64 expected = ascii ? 0 : CollationGermanFoldedWalkPrefix(key, 3, expectedNext);
                EXPECT_EQ(folded, expected) << key.toStdString();
                EXPECT_EQ(next, expectedNext) << key.toStdString();
                told += folded != 0 ? 1 : 0;
            }
            EXPECT_GT(told, keys->Count() / 2);
        }
        if (language != 3) continue;
        // The folded prefix of the first key (one of the Ärger keys, which sort first) damaged.
        const QString keysFile = TDictionaryEntriesLocalFile::KeyIndexFileName(path);
        QByteArray bytes = readBytes(keysFile);
        const QByteArray folded = [&] {
            TDictionaryEntriesLocalFile store;
            quint64 next = 0;
            const quint64 prefix =
                open(store) && store.KeyIndex() ? store.KeyIndex()->FoldedPrefix(0, next) : 0;
            return QByteArray(reinterpret_cast<const char*>(&prefix), 8);
        }();
        ASSERT_NE(folded, QByteArray(8, '\0'));
        const qsizetype at = bytes.indexOf(folded);
        ASSERT_GE(at, 0);
        bytes[at + 7] = static_cast<char>(bytes[at + 7] ^ 0x01);
        writeBytes(keysFile, bytes);
        TDictionaryEntriesLocalFile store;
        ASSERT_TRUE(open(store));
        EXPECT_FALSE(store.KeyIndexMapped());
    }
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, IndexedStore, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InMemory" : "FromFile"; });

// Keys longer than the room a key text holds in itself read back whole (Latin-1 and UTF-16 ones), in
// copies too, and a shorter key read into the same text after them leaves nothing of them behind.
TEST(KeyIndexText, KeysOfEveryLengthReadBackWhole) {
    TKeyIndex index;
    const QStringList keys = {u"Haus"_s, QString(70, u'ä') + u"x"_s, QString(90, QChar(0x03A9)), u"Ω"_s,
                              QString(17, u'b'), QString()};
    for (const QString& key : keys) {
        const auto start = static_cast<quint32>(index.OwnText.size());
        index.OwnEntries.push_back(start | TKeyIndex::AppendKey(key, index.OwnText));
    }
    index.OwnEntries.push_back(static_cast<quint32>(index.OwnText.size()));
    index.Text = index.OwnText;
    index.Entries = index.OwnEntries;
    ASSERT_EQ(index.Count(), keys.size());
    TKeyText text;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < index.Count(); ++i) {
            EXPECT_EQ(index.Key(i, text), keys[i]) << i;
            const TKeyText copy = text;
            EXPECT_EQ(copy.View(), keys[i]) << i;
            TKeyText assigned;
            assigned = index.Key(i);
            EXPECT_EQ(assigned.View(), keys[i]) << i;
            EXPECT_EQ(index.KeyString(i), keys[i]) << i;
        }
    }
}

// ---- Writer ----

TEST(IndexedEntryWriter, SortsStablyByTheSortKey) {
    QList<TIndexedEntry> entries = EntriesFromLines({u"b|1"_s, u"a~2|2"_s, u"a~1|3"_s, u"c"_s}, u'|');
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[3].Key, u"c"_s);
    EXPECT_EQ(entries[3].Value, QString());
    TIndexedFileOptions options;
    options.CompareLanguage = English;
    options.SortKey = [](const QString& key) { return key.section(u'~', 0, 0); };
    SortIndexedEntries(entries, options);
    EXPECT_EQ(entries[0].Key, u"a~2"_s); // equal sort keys keep their order
    EXPECT_EQ(entries[1].Key, u"a~1"_s);
    EXPECT_EQ(entries[2].Key, u"b"_s);
}

} // namespace
} // namespace wf::entry_stores_test
