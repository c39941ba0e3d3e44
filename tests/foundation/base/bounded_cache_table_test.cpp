// The byte-bounded cache table: it never holds more than its bound (to within the last value kept), it
// forgets the oldest values first and keeps those asked again, a value it gives is always the key's own,
// and the values given out stay in place until the generation holding them is emptied.

#include "foundation/base/bounded_cache_table.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstddef>
#include <functional>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

using BoundedTable = TBoundedCacheTable<QString, QString>;

std::size_t boundedHash(const QString& key) {
    return std::hash<QString>()(key);
}
QString* findIn(BoundedTable& table, const QString& key) {
    return table.Find(boundedHash(key), [&](const QString& kept) { return kept == key; });
}
QString* promoteIn(BoundedTable& table, const QString& key) {
    return table.Promote(
        boundedHash(key), [&](const QString& kept) { return kept == key; }, [&] { return key; });
}
void addTo(BoundedTable& table, const QString& key, std::size_t bytes) {
    table.Add(boundedHash(key), key, bytes, u"value of "_s + key);
}

TEST(BoundedCacheTable, StaysWithinItsBoundAndGivesOnlyTheKeysOwnValue) {
    BoundedTable table;
    table.SetByteBound(1000);
    for (int i = 0; i < 500; ++i) {
        const QString key = QString::number(i);
        addTo(table, key, 100);
        EXPECT_LE(table.Bytes(), 1000u) << i;
        // Every key still held answers with its own value, and the last ones are all held.
        for (int k = 0; k <= i; ++k) {
            const QString other = QString::number(k);
            if (const QString* value = findIn(table, other))
                EXPECT_EQ(*value, u"value of "_s + other);
            else
                EXPECT_LT(k, i - 4) << "a key among the last five was forgotten";
        }
    }
    EXPECT_GT(table.Turns(), 0u);
    EXPECT_LE(table.Size(), 10u);
}

TEST(BoundedCacheTable, AValueAskedAgainOutlivesThoseAskedOnce) {
    BoundedTable table;
    table.SetByteBound(400); // two generations of two values
    addTo(table, u"often"_s, 100);
    for (int i = 0; i < 40; ++i) {
        addTo(table, u"once "_s + QString::number(i), 100);
        QString* value = promoteIn(table, u"often"_s);
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(*value, u"value of often"_s);
    }
    EXPECT_EQ(findIn(table, u"once 0"_s), nullptr);
    EXPECT_LE(table.Bytes(), 400u);
}

TEST(BoundedCacheTable, AValueGivenOutStaysInPlaceUntilTheTurnAfterNext) {
    BoundedTable table;
    table.SetByteBound(400);
    addTo(table, u"a"_s, 150);
    const QString* given = findIn(table, u"a"_s);
    const std::uint64_t turns = table.Turns();
    addTo(table, u"b"_s, 150); // the current generation would hold 300: it turns, "a" is now the older
    EXPECT_EQ(table.Turns(), turns + 1);
    EXPECT_EQ(findIn(table, u"a"_s), given);
    EXPECT_EQ(*given, u"value of a"_s);
    addTo(table, u"c"_s, 150); // turns again: "a" goes
    EXPECT_EQ(findIn(table, u"a"_s), nullptr);
    // Growth is counted where the value lies, and Clear forgets everything.
    table.Grew(
        boundedHash(u"c"_s), [](const QString& kept) { return kept == u"c"_s; }, 50);
    EXPECT_EQ(table.Bytes(), 350u);
    table.Clear();
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(table.Bytes(), 0u);
    EXPECT_EQ(findIn(table, u"c"_s), nullptr);
}

TEST(BoundedCacheTable, WithoutABoundItForgetsNothing) {
    BoundedTable table;
    for (int i = 0; i < 3000; ++i)
        addTo(table, QString::number(i), 1000);
    EXPECT_EQ(table.Size(), 3000u);
    EXPECT_EQ(table.Turns(), 0u);
    EXPECT_EQ(*findIn(table, u"0"_s), u"value of 0"_s);
}

} // namespace
} // namespace wf
