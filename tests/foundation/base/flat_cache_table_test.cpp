// The table of the bounded look-up caches: every key added is found with its own value through the
// growth of the slots, keys whose hashes share the slot bits or the whole hash stay apart, a value's
// address holds while other keys come, and Clear forgets every key while the table takes new ones.

#include "foundation/base/flat_cache_table.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstddef>
#include <vector>

namespace wf {
namespace {

struct TKey {
    QString Text;
    std::size_t HashCode = 0;
};
using Table = TFlatCacheTable<TKey, QString>;

QString* find(Table& table, const TKey& key) {
    return table.Find(key.HashCode, [&](const TKey& kept) { return kept.Text == key.Text; });
}

TEST(FlatCacheTable, FindsEveryKeyWithItsValueThroughGrowthAndClear) {
    // How the hashes of the keys are made: spread, one slot bit pattern with other tags, all the same.
    struct Case {
        const char* Name;
        std::size_t (*HashOf)(int);
    };
    const Case cases[] = {
        {"spread", [](int i) { return std::size_t(i) * std::size_t(0x9E3779B97F4A7C15ull); }},
        {"same slot bits", [](int i) { return std::size_t(i) << 40 | std::size_t(7); }},
        {"same hash", [](int) -> std::size_t { return 0x1234567812345678ull; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Table table;
        const int count = 1000; // grows the slots several times, over several blocks
        std::vector<QString*> values;
        for (int i = 0; i < count; ++i) {
            const TKey key{QString::number(i), c.HashOf(i)};
            ASSERT_EQ(find(table, key), nullptr);
            values.push_back(&table.Add(key.HashCode, key, QStringLiteral("v%1").arg(i)));
        }
        EXPECT_EQ(table.Size(), std::size_t(count));
        for (int i = 0; i < count; ++i) {
            QString* value = find(table, TKey{QString::number(i), c.HashOf(i)});
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(value, values[i]) << "a value stays where it was while other keys come";
            EXPECT_EQ(*value, QStringLiteral("v%1").arg(i));
        }
        EXPECT_EQ(find(table, TKey{QStringLiteral("absent"), c.HashOf(count)}), nullptr);

        table.Clear();
        EXPECT_TRUE(table.Empty());
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(find(table, TKey{QString::number(i), c.HashOf(i)}), nullptr) << i;
        // Taken anew: the keys of before, with other values, and no trace of the old ones.
        for (int i = 0; i < count; i += 3)
            table.Add(c.HashOf(i), TKey{QString::number(i), c.HashOf(i)}, QStringLiteral("w%1").arg(i));
        for (int i = 0; i < count; ++i) {
            QString* value = find(table, TKey{QString::number(i), c.HashOf(i)});
            if (i % 3 != 0) {
                EXPECT_EQ(value, nullptr) << i;
            } else {
                ASSERT_NE(value, nullptr) << i;
                EXPECT_EQ(*value, QStringLiteral("w%1").arg(i));
            }
        }
    }
}

} // namespace
} // namespace wf
