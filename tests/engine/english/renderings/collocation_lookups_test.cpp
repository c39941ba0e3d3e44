#include "engine/english/renderings/collocation_lookups.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The lines a sentence's passes share: each pass gets its own copies appended to what it holds, an edited
// copy does not change what the next pass gets, a missing headword leaves the list alone, and another
// dictionary is asked afresh.
TEST(CollocationLookups, SharedLinesAreCopiesOfTheDictionaryAnswer) {
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"a_x = 1", u"take_care of X = sorgen", u"take_part in sth = teilnehmen",
                              u"take_place = stattfinden", u"z_x = 2"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);

    TCollocationLookups lookups;
    std::vector<TCollocation> records(1);
    ASSERT_TRUE(lookups.Find(collocations, u"take"_s, records));
    ASSERT_EQ(records.size(), 4u); // appended behind what the list held
    EXPECT_EQ(records[1].Parts, (QStringList{u"care"_s, u"of"_s, u"X"_s}));
    EXPECT_EQ(records[3].Translation, u"stattfinden");
    records[1].Parts.removeLast();

    std::vector<TCollocation> again;
    ASSERT_TRUE(lookups.Find(collocations, u"take"_s, again));
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].Parts.size(), 3);

    std::vector<TCollocation> none;
    EXPECT_FALSE(lookups.Find(collocations, u"missing"_s, again));
    EXPECT_FALSE(lookups.Find(collocations, u"missing"_s, none));
    EXPECT_EQ(again.size(), 3u);
    EXPECT_TRUE(none.empty());

    TDictionaryEntriesLocalList otherStore;
    otherStore.Add(u"missing_here = da"_s);
    TTransCollocationsDictionary other(10, 0, LanguageEnglish, LanguageGerman);
    other.SetStore(&otherStore);
    ASSERT_TRUE(lookups.Find(other, u"missing"_s, none));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].Translation, u"da");
    EXPECT_FALSE(lookups.Find(other, u"take"_s, none));
}

} // namespace
} // namespace wf
