#include "foundation/collation/sorted_string_list.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TSortedStringList listOf(int language, const QStringList& items) {
    TSortedStringList list(language);
    list.append(items);
    return list;
}

TEST(TSortedStringList, EmptyListGivesIndexZero) {
    const TSortedStringList list(2);
    qsizetype index = 99;
    EXPECT_FALSE(list.Find(u"x"_qs, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.language(), 2);
}

TEST(TSortedStringList, FindGivesTheFirstOfARunOfEqualItems) {
    // Runs of items that compare equal (soft hyphens removed, Russian stress marks ignored), at the
    // start, in the middle and at the end, of odd and even lengths.
    const TSortedStringList english = listOf(
        2, {u"a"_qs, u"b"_qs, u"co\u00ADop"_qs, u"coop"_qs, u"co\u00ADo\u00ADp"_qs, u"coop"_qs, u"d"_qs});
    qsizetype index = -1;
    EXPECT_TRUE(english.Find(u"coop"_qs, index));
    EXPECT_EQ(index, 2);

    const TSortedStringList russian = listOf(10, {u"moloko"_qs, u"molokó"_qs, u"molóko"_qs, u"sup"_qs});
    EXPECT_TRUE(russian.Find(u"moloko"_qs, index));
    EXPECT_EQ(index, 0);

    const TSortedStringList tail = listOf(2, {u"a"_qs, u"x"_qs, u"x"_qs, u"x"_qs, u"x"_qs});
    EXPECT_TRUE(tail.Find(u"x"_qs, index));
    EXPECT_EQ(index, 1);

    const TSortedStringList all = listOf(2, {u"x"_qs, u"x"_qs, u"x"_qs});
    EXPECT_TRUE(all.Find(u"x"_qs, index));
    EXPECT_EQ(index, 0);
}

TEST(TSortedStringList, MissingTextGivesItsInsertionIndex) {
    const TSortedStringList list = listOf(2, {u"b"_qs, u"d"_qs, u"f"_qs, u"h"_qs});
    struct Case {
        QString text;
        qsizetype index;
    };
    for (const Case& c : {Case{u"a"_qs, 0}, Case{u"c"_qs, 1}, Case{u"e"_qs, 2}, Case{u"g"_qs, 3},
                          Case{u"i"_qs, 4}, Case{u""_qs, 4}}) { // the empty text sorts after every other
        qsizetype index = -1;
        EXPECT_FALSE(list.Find(c.text, index)) << c.text.toStdString();
        EXPECT_EQ(index, c.index) << c.text.toStdString();
    }
}

TEST(TSortedStringList, InsertingAtFindKeepsTheDictionaryOrder) {
    // Spanish: ch sorts after every other c, ll after every other l.
    TSortedStringList list(6);
    for (const QString& word :
         {u"llama"_qs, u"chico"_qs, u"luz"_qs, u"cuna"_qs, u"dama"_qs, u"casa"_qs, u"chico"_qs}) {
        qsizetype index = -1;
        if (!list.Find(word, index)) list.insert(index, word);
    }
    EXPECT_EQ(list, (QStringList{u"casa"_qs, u"cuna"_qs, u"chico"_qs, u"dama"_qs, u"luz"_qs, u"llama"_qs}));
}

} // namespace
} // namespace wf
