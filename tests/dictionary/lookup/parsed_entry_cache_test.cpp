// The parsed entry cache gives an entry only for the index and the dictionaries' state it was kept for,
// the one kept last for an index, nothing kept before it started again, and keeps what it gave out alive
// until it has started again twice.

#include "dictionary/lookup/parsed_entry_cache.h"
#include "dictionary/entry/dictionary_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wf {
namespace {

std::shared_ptr<const TTransDictionaryEntry> entry() {
    return std::make_shared<const TTransDictionaryEntry>();
}

TEST(ParsedEntryCache, GivesWhatWasKeptForTheIndexAndStateOnly) {
    TParsedEntryCache cache;
    const TPhraseStartMemo::Signature one = {TPhraseStartMemo::Part{nullptr, 1, nullptr, 0, 5, 0}};
    const TPhraseStartMemo::Signature two = {TPhraseStartMemo::Part{nullptr, 2, nullptr, 0, 5, 0}};
    const int limit = TParsedEntryCache::Limit;

    // Kept in the first start (0 .. limit - 1), the second (limit .. 2 limit - 1) and the third.
    std::vector<std::shared_ptr<const TTransDictionaryEntry>> put;
    std::vector<std::weak_ptr<const TTransDictionaryEntry>> given;
    for (int index = 0; index < 2 * limit + 3; ++index) {
        put.push_back(entry());
        given.push_back(put.back());
        cache.Put(one, index, put.back());
        if (index == 2 * limit - 1) put.clear(); // the caller lets go of the first two starts' entries
    }
    const std::shared_ptr<const TTransDictionaryEntry> replaced = entry();
    cache.Put(one, 2 * limit + 1, replaced);

    struct Row {
        int index;
        bool kept;  // given by Get
        bool alive; // still held (by the cache, for the first two starts)
    };
    const Row rows[] = {
        {0, false, false},          {limit - 1, false, false},     {limit, false, true},
        {2 * limit - 1, false, true}, {2 * limit, true, true},     {2 * limit + 2, true, true},
        {2 * limit + 3, false, false},
    };
    for (const Row& row : rows) {
        const auto got = cache.Get(one, row.index);
        if (row.kept) {
            EXPECT_EQ(got, given[std::size_t(row.index)].lock()) << row.index;
        } else {
            EXPECT_EQ(got, nullptr) << row.index;
        }
        if (std::size_t(row.index) < given.size()) {
            EXPECT_EQ(!given[std::size_t(row.index)].expired(), row.alive) << row.index;
        }
    }
    EXPECT_EQ(cache.Get(one, 2 * limit + 1), replaced);
    EXPECT_EQ(cache.Count(), 3);
    EXPECT_EQ(cache.Get(two, 2 * limit), nullptr);

    // Another state starts again: the entries kept before are no longer given, for either state.
    cache.Put(two, 7, entry());
    EXPECT_NE(cache.Get(two, 7), nullptr);
    EXPECT_EQ(cache.Get(one, 2 * limit), nullptr);
    EXPECT_EQ(cache.Get(two, 2 * limit), nullptr);
    EXPECT_EQ(cache.Count(), 1);
    cache.Clear();
    EXPECT_EQ(cache.Get(two, 7), nullptr);
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace
} // namespace wf
