// The history list of the dictionary window without a window: adding, equal entries, the limit and the
// entries read back from the settings.

#include "translator/dictionary-window/dictionary_history.h"

#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

class DictionaryHistoryTest : public ::testing::Test {
protected:
    testing::ProductRecordGuard record{ThisBuildAppConst()};
    TDictionaryHistory history;
};

TEST_F(DictionaryHistoryTest, EntriesCarryThePairCode) {
    EXPECT_EQ(TDictionaryHistory::MakeEntry(PairEnglishGerman, u"house"_s), u"[ende] house"_s);
    EXPECT_EQ(TDictionaryHistory::MakeEntry(PairGermanEnglish, u"Haus"_s), u"[deen] Haus"_s);
    int pair = 0;
    QString word;
    ASSERT_TRUE(TDictionaryHistory::ParseEntry(u"[deen] Haus am See"_s, pair, word));
    EXPECT_EQ(pair, PairGermanEnglish);
    EXPECT_EQ(word, u"Haus am See"_s);
}

TEST_F(DictionaryHistoryTest, AddDropsAnEqualEntryAndTheEntriesAfterThePosition) {
    history.Add(PairEnglishGerman, u"house"_s, 20);
    history.Add(PairEnglishGerman, u"tree"_s, 20);
    history.Add(PairGermanEnglish, u"Haus"_s, 20);
    EXPECT_EQ(history.Position(), 2);
    // The same word again moves to the end.
    history.Add(PairEnglishGerman, u"house"_s, 20);
    EXPECT_EQ(history.Items(), (QStringList{u"[ende] tree"_s, u"[deen] Haus"_s, u"[ende] house"_s}));
    // The same word in the other direction is another entry.
    history.Add(PairGermanEnglish, u"house"_s, 20);
    EXPECT_EQ(history.Count(), 4);
    // After going back, a new word replaces what came after the position.
    history.SetPosition(1);
    history.Add(PairEnglishGerman, u"water"_s, 20);
    EXPECT_EQ(history.Items(), (QStringList{u"[ende] tree"_s, u"[deen] Haus"_s, u"[ende] water"_s}));
    EXPECT_EQ(history.Position(), 2);
    EXPECT_TRUE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoNext());
}

TEST_F(DictionaryHistoryTest, NothingIsAddedWhileNavigating) {
    history.Add(PairEnglishGerman, u"house"_s, 20);
    history.SetNavigating(true);
    history.Add(PairEnglishGerman, u"tree"_s, 20);
    EXPECT_EQ(history.Count(), 1);
}

TEST_F(DictionaryHistoryTest, TheOldestGoBeyondTheMaximumHeldTo1To1000) {
    for (const QString& word : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        history.Add(PairEnglishGerman, word, 3);
    EXPECT_EQ(history.Items(), (QStringList{u"[ende] b"_s, u"[ende] c"_s, u"[ende] d"_s}));
    // A maximum below 1 keeps one entry, not none.
    history.Add(PairEnglishGerman, u"e"_s, 0);
    EXPECT_EQ(history.Items(), QStringList{u"[ende] e"_s});
    history.Add(PairEnglishGerman, u"f"_s, -5);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(ClampHistoryMax(5000), 1000);
    EXPECT_EQ(ClampHistoryMax(20), 20);
}

TEST_F(DictionaryHistoryTest, BadStoredEntriesAreSkipped) {
    const QStringList stored = {
        u"[ende] house"_s,
        u"[ende]"_s,      // shorter than eight characters
        u"[ende] "_s,     // no word
        u"[xxyy] word"_s, // no language
        u"[plen] dom"_s,  // a pair the product does not offer
        u"ende] house"_s, // no bracket
        u"[ende]house"_s, // no blank
        u"x"_s,
        u""_s,
        u"[deen] Baum"_s,
    };
    history.Load(stored, 20);
    EXPECT_EQ(history.Items(), (QStringList{u"[ende] house"_s, u"[deen] Baum"_s}));
    EXPECT_EQ(history.Position(), 1);
    int pair = 7;
    QString word = u"kept"_s;
    for (const QString& bad : stored.mid(1, 8)) {
        EXPECT_FALSE(TDictionaryHistory::ParseEntry(bad, pair, word)) << qPrintable(bad);
        EXPECT_EQ(pair, 7);
        EXPECT_EQ(word, u"kept"_s);
    }
    // The newest of a longer stored list are kept.
    history.Load({u"[ende] a"_s, u"[ende] b"_s, u"[ende] c"_s}, 2);
    EXPECT_EQ(history.Items(), (QStringList{u"[ende] b"_s, u"[ende] c"_s}));
    history.Clear();
    EXPECT_EQ(history.Position(), -1);
    EXPECT_FALSE(history.CanGoBack());
}

} // namespace
} // namespace wf
