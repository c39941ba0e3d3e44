// The tag-list test scans eight positions at a time: it must accept and refuse exactly as a test of every
// position does, wherever the item lies (inside a block of eight, across two, in the tail after the last
// whole block), with and without case, for words of any length.

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <random>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// "<" + word + ">" occurs in the list, the word's and the list's characters lowered when ignoreCase.
bool occursAsItem(const QString& word, const QString& list, bool ignoreCase) {
    const QString needle = u'<' + word + u'>';
    for (qsizetype i = 0; i + needle.size() <= list.size(); ++i) {
        bool same = list[i] == u'<' && list[i + needle.size() - 1] == u'>';
        for (qsizetype k = 1; same && k + 1 < needle.size(); ++k)
            same = ignoreCase ? LowerChar(list[i + k]) == LowerChar(needle[k]) : list[i + k] == needle[k];
        if (same) return true;
    }
    return false;
}

TEST(TagListScan, AcceptsExactlyTheItemsAtEveryPositionAndLength) {
    // Items of one to a dozen characters, capitals, umlauts, ß, blanks and stray brackets.
    const QStringList pieces = {u"a"_s,   u"ab"_s,   u"Ab"_s,  u"AB"_s,        u"über"_s, u"Über"_s,
                                u"ß"_s,   u"a b"_s,  u"<"_s,   u">"_s,         u"the"_s,  u"THE"_s,
                                u"x1"_s,  u"İ"_s,    u"\u212A"_s, u"k"_s,      u"abcdefghijkl"_s};
    std::mt19937 random(67);
    const auto piece = [&] { return pieces[qsizetype(random() % unsigned(pieces.size()))]; };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QString list;
        const int items = int(random() % 9);
        for (int i = 0; i < items; ++i) {
            QString item = piece();
            if (random() % 3 == 0) item += piece();
            list += random() % 7 == 0 ? item : u'<' + item + u'>';
        }
        QString word = piece();
        if (random() % 4 == 0) word += piece();
        if (random() % 5 == 0 && items > 0) word = list.mid(1, qsizetype(random() % 12)); // a piece of the list
        for (const bool ignoreCase : {false, true}) {
            const bool expected = occursAsItem(word, list, ignoreCase);
            EXPECT_EQ(IsWordInTagList(word, list, ignoreCase, false), expected)
                << qPrintable(word) << " in " << qPrintable(list) << " ignoreCase " << ignoreCase;
            accepted += expected ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 500); // the rounds test acceptance, not only refusals
}

TEST(TagListScan, ItemsAroundTheBlocksOfEight) {
    struct Row {
        QString word;
        QString list;
        bool ignoreCase;
        bool expected;
    };
    const Row rows[] = {
        {u"abc"_s, u"<abc>"_s, false, true},                        // shorter than a block
        {u"abcdefg"_s, u"<xyz><abcdefg>"_s, false, true},           // ends on the list's last unit
        {u"ghi"_s, u"<aaaaaa><ghi><zz>"_s, false, true},            // starts at a block's first position
        {u"ghi"_s, u"<aaaaa><ghi><zzzzzzzzzz>"_s, false, true},     // starts at a block's last position
        {u"GHI"_s, u"<aaaaaaaaaaaaaaaaaaaaaa><ghi>"_s, true, true}, // in the tail
        {u"GHI"_s, u"<aaaaaaaaaaaaaaaaaaaaaa><ghi>"_s, false, false},
        {u"gh"_s, u"<aaaaaa><ghi><zzzzzzzzzz>"_s, false, false},   // a piece of an item
        {u"ghi><z"_s, u"<aaaaaa><ghi><z>"_s, false, true},          // a run of items counts as one
        {QString(), u"<aaaaaaa><><bbbbbbbbbbbb>"_s, false, true},   // the empty item
        {QString(), u"<aaaaaaa><b><bbbbbbbbbbbb>"_s, false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsWordInTagList(row.word, row.list, row.ignoreCase, false), row.expected)
            << qPrintable(row.word) << " in " << qPrintable(row.list);
}

} // namespace
} // namespace wf
