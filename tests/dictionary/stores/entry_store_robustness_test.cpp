// Damaged store files: indexed files with flipped bits, cut short or with random index triples, and text
// files of random bytes. Opening either succeeds or fails cleanly, and every record read stays within
// the file.

#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"
#include "tests/foundation/random_input.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::RandomInput;

// Runs pseudo-random damage through the two local entry stores and through dictionary searches
// over an indexed store, checking bounds and not exact contents. Each round writes a file, opens
// it in a fresh store and then reads or searches that store whether or not the open succeeded,
// since a refused file must leave a store that still answers calls. The file and the store's key
// options have to agree on scrambling wherever the damage starts from a properly written file. The
// seeds are constants, one for each test and open mode.
constexpr int English = 2; // language number of English

template <typename Store>
void configure(Store& store, bool scrambled) {
    store.SetIdentity(19, 0, LanguageEnglish, LanguageGerman);
    // The 19 and 1 repeat the last two arguments DamagedWrittenFiles gives writeIndexedLines, so
    // scrambled records are read with the options they were written with.
    store.SetKeyOptions(19, scrambled, 1, u"|"_s);
    // Normalising cuts a key at ~ and strips each -, so the sample key run~1 becomes run.
    store.SetKeyNormalization(English, u"~"_s, u"-"_s, false);
}

// Reads every record and searches a few keys; the texts are bounded by the file's size.
template <typename Store>
void readEverything(Store& store, qsizetype fileSize, RandomInput& random) {
    const int count = store.Count();
    ASSERT_GE(count, 0);
    // Starts one below the first record and ends one past the last, so an empty store is still
    // asked for records -1 and 0.
    for (int i = -1; i <= count; ++i) {
        // An entry is key, separator and value, and the separator is not in the record's bytes:
        // hence one more than the file size.
        ASSERT_LE(store.GetEntry(i).size(), fileSize + 1);
        ASSERT_LE(store.GetKey(i).size(), fileSize);
        ASSERT_LE(store.GetValue(i).size(), fileSize);
        ASSERT_LE(store.GetNormalizedKey(i).size(), fileSize);
    }
    for (const QString& key : {u"dog"_s, QString(), u"zz"_s, random.textFrom(u"abcdz-~ ", 5)}) {
        // FindKey must overwrite this -1 even when nothing matches, or the check for 0 below
        // fails.
        int position = -1;
        store.FindKey(key, position);
        ASSERT_GE(position, 0);
        // Count itself is allowed: it is the position of a key that sorts after the last record.
        ASSERT_LE(position, count);
    }
}

QStringList sampleLines(RandomInput& random) {
    // The fixed lines cover a non-ASCII key, a key that normalising shortens, an empty value and
    // an empty key.
    QStringList lines{u"apple|Apfel"_s,  u"dog|Hund"_s, u"Müll|rubbish"_s,
                      u"run~1|laufen"_s, u"x|"_s,       u"|y"_s};
    const int extra = random.below(12);
    for (int i = 0; i < extra; ++i)
        lines.append(random.textFrom(u"abcdefgöß |~-", 10));
    return lines;
}

class IndexedStoreRobustness : public ::testing::TestWithParam<bool> {
protected:
    bool inMemory() const { return GetParam(); }
    QTemporaryDir dir;
};

TEST_P(IndexedStoreRobustness, DamagedWrittenFiles) {
    RandomInput random(inMemory() ? 0x1d01u : 0x1d02u);
    const QString source = dir.filePath(u"source.sg"_s);
    const QString path = dir.filePath(u"damaged.sg"_s);
    bool scrambled = false;
    QByteArray written;
    for (int i = 0; i < 400; ++i) {
        // Eight rounds share one source file. Round 0 writes the first, so written and scrambled
        // are set before they are used.
        if (i % 8 == 0) {
            scrambled = random.chance(30);
            ASSERT_TRUE(testing::writeIndexedLines(source, sampleLines(random), English, scrambled, 19, 1));
            written = testing::readBytes(source);
        }
        // Each round damages the intact bytes anew, so damage does not add up.
        const QByteArray bytes = random.mutateBytes(written);
        testing::writeBytes(path, bytes);
        TDictionaryEntriesLocalFile store;
        configure(store, scrambled);
        if (store.Open(path, false, inMemory())) {
            // The file needs 4 bytes for the count and 12 for each index triple: 6 records take at
            // least 76 bytes. Widening before the multiplication keeps a huge count from
            // overflowing int.
            ASSERT_LE(qsizetype(store.Count()) * 12 + 4, bytes.size());
        } else {
            ASSERT_EQ(store.Count(), 0);
            ASSERT_FALSE(store.IsOpen);
        }
        readEverything(store, bytes.size(), random);
        // A failed ASSERT in readEverything only returns from that function, so the loop has to
        // stop itself.
        if (HasFatalFailure()) return;
    }
}

// Index triples of any value: offsets and lengths near the limits of 32 bits.
TEST_P(IndexedStoreRobustness, RandomIndexTriples) {
    RandomInput random(inMemory() ? 0x1d03u : 0x1d04u);
    const QString path = dir.filePath(u"triples.sg"_s);
    // Offset and length can overflow when added: 0x7FFFFFF0 + 16 is one more than a signed 32-bit
    // value holds. 16 is also where the record bytes begin in a file of one record (4 + 12).
    const qint32 extremes[] = {0, 1, -1, 4, 16, 0x7FFFFFFF, qint32(0x80000000), 0x7FFFFFF0, 0x40000000};
    for (int i = 0; i < 400; ++i) {
        const int count = random.below(4);
        QByteArray bytes;
        testing::appendInt32(bytes, count);
        for (int t = 0; t < 3 * count; ++t)
            testing::appendInt32(bytes, random.chance(50) ? extremes[random.below(std::size(extremes))]
                                                          : qint32(random.below(64)));
        bytes += random.bytes(40);
        testing::writeBytes(path, bytes);
        TDictionaryEntriesLocalFile store;
        configure(store, random.chance(30));
        // The count always matches the triples written, so opening must succeed however wild they
        // are; bad offsets only matter when a record is read.
        ASSERT_TRUE(store.Open(path, false, inMemory()));
        ASSERT_EQ(store.Count(), count);
        readEverything(store, bytes.size(), random);
        if (HasFatalFailure()) return;
    }
}

// Lookups in a main dictionary over a damaged indexed file (records out of order, cut or doubled) with
// random words, relaxation flags and patterns.
TEST_P(IndexedStoreRobustness, LookupsInDamagedDictionaries) {
    RandomInput random(inMemory() ? 0x1d05u : 0x1d06u);
    const QString source = dir.filePath(u"source.sg"_s);
    const QString path = dir.filePath(u"damaged.sg"_s);
    // Has no |, so the first | in a generated line is the one that ends its key.
    constexpr QStringView words = u"aAbBäÄßd -'.*?~";
    QByteArray written;
    for (int i = 0; i < 150; ++i) {
        if (i % 10 == 0) {
            QStringList lines;
            for (int n = 0; n < 12; ++n)
                lines.append(random.textFrom(words, 6) + u'|' + random.textFrom(u"#0 Hund;,", 8));
            ASSERT_TRUE(testing::writeIndexedLines(source, lines, English));
            written = testing::readBytes(source);
        }
        testing::writeBytes(path, random.mutateBytes(written));
        TDictionaryEntriesLocalFile store;
        store.SetIdentity(19, 0, LanguageEnglish, LanguageGerman);
        TTransDictionary dictionary(0, 1, LanguageEnglish, LanguageGerman, u'|', u';', u',', u'/', u'@');
        dictionary.SetStore(&store);
        // The result is ignored on purpose: after a refused open the searches below run on an
        // empty store.
        store.Open(path, false, inMemory());
        for (int k = 0; k < 6; ++k) {
            TDictFindOptions request;
            // The number drawn below 0x10000 can set any combination of the 16 flags.
            InitFindOptionsEx(random.textFrom(words, 6), random.chance(50), random.chance(50),
                              random.chance(50), std::bitset<16>(unsigned(random.below(0x10000))),
                              random.chance(50), random.chance(50), request);
            dictionary.Find(request);
            ASSERT_GE(request.Index, -1);
            ASSERT_LE(request.Index, store.Count());
            // Draws from -1 to Count, one outside the records at either end: with 5 records,
            // below(7) - 1 gives -1 to 5.
            int position = random.below(store.Count() + 2) - 1;
            dictionary.FindNearest(request, position);
            position = random.below(store.Count() + 2) - 1;
            dictionary.FindNextMatch(request, position);
            dictionary.IndexOfLetter(random.textFrom(words, 1));
            ASSERT_LE(dictionary.FindPattern(random.textFrom(words, 8), random.chance(50), random.chance(50)),
                      store.Count());
        }
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, IndexedStoreRobustness, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InMemory" : "FromFile"; });

TEST(TextStoreRobustness, RandomAndDamagedFiles) {
    RandomInput random(0x7e57u);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user.dic"_s);
    // No mark, then the byte order marks of UTF-8, UTF-16 little-endian and UTF-16 big-endian.
    const QByteArray marks[] = {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"),
                                QByteArray("\xFE\xFF")};
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = marks[random.below(4)];
        if (random.chance(50))
            bytes += random.bytes(80);
        else
            bytes += random.mutateBytes(u"dog|Hund\r\ncat|Katze\nMüll|rubbish\r\r\n|x\r\n"_s.toUtf8());
        testing::writeBytes(path, bytes);
        TDictionaryEntriesLocalList store;
        configure(store, random.chance(30));
        if (store.Open(path, false, true)) {
            // Every line but the last uses up at least one line-end byte, so three line feeds make
            // at most four lines.
            ASSERT_LE(store.Count(), bytes.size() + 1);
        }
        readEverything(store, 2 * bytes.size() + 2, random);
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace wf
