// The pairs the phrase start memo remembers as beginning no headword: each is found again exactly (not a
// longer, shorter or differently cased key, however many are kept), until the memo is cleared, bound to
// another state or full.

#include "dictionary/lookup/phrase_start_memo.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

QString pairKey(int n) {
    return u"w%1 x%2"_s.arg(n).arg(n % 7);
}

TEST(PhraseStartMemo, RemembersEachPairExactly) {
    TPhraseStartMemo memo;
    const TPhraseStartMemo::Signature state = {TPhraseStartMemo::Part{nullptr, 1, nullptr, 0, 5, 0}};
    const quint64 stamp = memo.Bind(state);
    // Past several growths of the table.
    constexpr int kept = 5000;
    for (int n = 0; n < kept; ++n)
        memo.Remember(stamp, pairKey(n));
    memo.Remember(stamp, pairKey(3)); // kept once
    EXPECT_EQ(memo.Count(), kept);
    const struct {
        QString key;
        bool refused;
    } cases[] = {
        {pairKey(0), true},         {pairKey(kept - 1), true}, {u"w12 x5"_s, true},  {u"w12 x"_s, false},
        {u"w12 x55"_s, false},      {u"W12 x5"_s, false},      {u"w12x5"_s, false},  {pairKey(kept), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memo.Refused(stamp, c.key), c.refused) << qPrintable(c.key);

    // Another state: the keys kept for the first are forgotten, and an old stamp finds and keeps nothing.
    const quint64 other = memo.Bind({TPhraseStartMemo::Part{nullptr, 2, nullptr, 0, 5, 0}});
    EXPECT_NE(other, stamp);
    EXPECT_FALSE(memo.Refused(other, pairKey(0)));
    memo.Remember(stamp, pairKey(1));
    EXPECT_EQ(memo.Count(), 0);
    memo.Remember(other, pairKey(1));
    EXPECT_TRUE(memo.Refused(other, pairKey(1)));
    EXPECT_FALSE(memo.Refused(stamp, pairKey(1)));

    memo.Clear();
    EXPECT_EQ(memo.Count(), 0);
    EXPECT_FALSE(memo.Refused(memo.Bind(state), pairKey(1)));
}

TEST(PhraseStartMemo, KeepsKeysAsLongAsItsSlotsHold) {
    // A slot holds a key's length + 1 in a byte: keys up to 254 code units are kept, longer ones are
    // asked about again each time.
    TPhraseStartMemo memo;
    const quint64 stamp = memo.Bind({TPhraseStartMemo::Part{nullptr, 1, nullptr, 0, 5, 0}});
    const QString longest(254, u'a');
    const QString longer(255, u'a');
    memo.Remember(stamp, pairKey(1));
    memo.Remember(stamp, longest);
    memo.Remember(stamp, longer);
    EXPECT_EQ(memo.Count(), 2);
    const struct {
        QString key;
        bool refused;
    } cases[] = {
        {pairKey(1), true}, {longest, true}, {longer, false}, {QString(253, u'a'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memo.Refused(stamp, c.key), c.refused) << c.key.size();
}

TEST(PhraseStartMemo, StartsAgainWhenFull) {
    TPhraseStartMemo memo;
    const quint64 stamp = memo.Bind({TPhraseStartMemo::Part{nullptr, 1, nullptr, 0, 5, 0}});
    for (int n = 0; n < TPhraseStartMemo::Limit; ++n)
        memo.Remember(stamp, pairKey(n));
    EXPECT_EQ(memo.Count(), TPhraseStartMemo::Limit);
    EXPECT_TRUE(memo.Refused(stamp, pairKey(TPhraseStartMemo::Limit - 1)));
    memo.Remember(stamp, u"last one"_s);
    EXPECT_EQ(memo.Count(), 1);
    EXPECT_TRUE(memo.Refused(stamp, u"last one"_s));
    EXPECT_FALSE(memo.Refused(stamp, pairKey(0)));
}

} // namespace
} // namespace wf
