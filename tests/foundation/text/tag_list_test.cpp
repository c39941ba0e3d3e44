// TTagList answers exactly what the scan of its text answers, whether it indexes the list (plain lists)
// or scans it (the shortest lists, stray brackets, words holding brackets); IsWordInTagList answers a
// literal list through its prepared TTagList and any other text by the scan, alike.

#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Longer than the index threshold, with capitals, digits, blanks, umlauts and the empty item.
constexpr QStringView LongList = u"<the><The><a><an><über><Straße><no one><bank2><><one1><ß><İ><K>"
                                 u"<abcdefghijklmnop><x y z><12>";
// The same length, with text between the units: never indexed.
constexpr QStringView StrayList = u"<the><The><a><an>über<Straße><no one><bank2>x<><one1><ß><İ><K>"
                                  u"<abcdefghijklmnop><x y z><12>";

TEST(TagList, ContainsAnswersAsTheScanForEveryWordAndOption) {
    static const TTagList indexed{LongList};
    static const TTagList stray{StrayList};
    static const TTagList shortList{u"<a><Bb><c2>"};
    static const TTagList tinyList{u"<a><Ab>"}; // shorter than IndexFrom, indexed all the same
    ASSERT_GE(LongList.size(), TTagList::IndexFrom);
    const QStringList words = {u"the"_s,  u"THE"_s,   u"The"_s,     u"tHe"_s,    u"the2"_s,   u"a"_s,
                               u"A"_s,    u"a12"_s,   u"über"_s,    u"ÜBER"_s,   u"straße"_s, u"STRASSE"_s,
                               u"no one"_s, u"No One2"_s, u"bank"_s, u"bank2"_s, u"bank22"_s, QString(),
                               u"2"_s,    u"12"_s,    u"123"_s,     u"one"_s,    u"one1"_s,   u"ONE13"_s,
                               u"ß"_s,    u"i"_s,     u"İ"_s,       u"k"_s,      u"\u212A"_s, u"<>"_s,
                               u"<"_s,    u">"_s,     u"the><The"_s, u"a><an"_s, u"an><über"_s,
                               u"abcdefghijklmnop"_s, u"ABCDEFGHIJKLMNOPQ"_s, u"x y z"_s, u"bb"_s, u"c"_s,
                               u"über<Straße"_s, u"bank2>x<"_s, u"THE><A"_s, u"><one1"_s, u"bank2><"_s,
                               u"BANK2><"_s, u"ß><İ"_s, u"2><><o"_s, u"A><AB"_s, u"ab"_s, u"AB"_s};
    int accepted = 0;
    for (const TTagList* list : {&indexed, &stray, &shortList, &tinyList}) {
        for (const QString& word : words) {
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    const bool expected = ScanTagList(word, *list, ignoreCase, stripDigits);
                    EXPECT_EQ(list->Contains(word, ignoreCase, stripDigits), expected)
                        << qPrintable(word) << " in " << qPrintable(list->View().toString()) << " ignoreCase "
                        << ignoreCase << " stripDigits " << stripDigits;
                    accepted += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 60); // the table tests acceptance, not only refusals
}

TEST(TagList, RandomListsAnswerAsTheScan) {
    const QStringList pieces = {u"a"_s, u"Ab"_s, u"über"_s, u"Über"_s, u"ß"_s,  u"a b"_s, u"<"_s, u">"_s,
                                u"7"_s, u"x1"_s, u"İ"_s,    u"k"_s,    u"KK"_s, u"the"_s, u"THE"_s};
    std::mt19937 random(67);
    const auto piece = [&] { return pieces[qsizetype(random() % unsigned(pieces.size()))]; };
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int items = 12 + int(random() % 12);
        for (int i = 0; i < items; ++i) {
            QString item = random() % 9 == 0 ? QString() : piece();
            if (random() % 3 == 0) item += piece();
            text += random() % 40 == 0 ? item : u'<' + item + u'>';
        }
        const TTagList list{text};
        for (int probe = 0; probe < 12; ++probe) {
            QString word = probe % 6 == 0 ? text.mid(1, qsizetype(random() % 10)) : piece();
            if (random() % 3 == 0) word += piece();
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    const bool expected = ScanTagList(word, text, ignoreCase, stripDigits);
                    EXPECT_EQ(list.Contains(word, ignoreCase, stripDigits), expected)
                        << qPrintable(word) << " in " << qPrintable(text);
                    accepted += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 1000);
}

TEST(TagList, LargeListsWithLongItemsAnswerAsTheScan) {
    // Hundreds of items (many probes share a slot of the table), lengths around and past 63 letters (the
    // longest share one bit of the length mask), and near misses one letter shorter or longer.
    QString text;
    QStringList items;
    for (int i = 0; i < 600; ++i) {
        const int length = i % 7 == 0 ? 60 + i % 9 : 1 + i % 12;
        QString item;
        for (int k = 0; k < length; ++k)
            item += QChar(char16_t(u'a' + (i * 7 + k * 3) % 26));
        if (i % 5 == 0) item[0] = item[0].toUpper();
        items += item;
        text += u'<' + item + u'>';
    }
    const TTagList list{text};
    int accepted = 0;
    for (const QString& item : items) {
        for (const QString& word : {item, item.toUpper(), item.chopped(1), item + u'z', item + u'1'}) {
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    const bool expected = ScanTagList(word, text, ignoreCase, stripDigits);
                    EXPECT_EQ(list.Contains(word, ignoreCase, stripDigits), expected)
                        << qPrintable(word) << " ignoreCase " << ignoreCase << " stripDigits " << stripDigits;
                    accepted += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 2400);
}

TEST(TagList, WordsOfEveryLengthAroundTheIndexReadingAnswerAsTheScan) {
    // The index reads words four characters at a time: items and words of 0 to 13 characters, with a
    // capital, an umlaut or a bracket at every position, and runs of units of such lengths.
    const QString letters = u"abcdefghijklmn"_s;
    QString text = u"<>"_s;
    QStringList words = {QString()};
    for (qsizetype length = 1; length <= 13; ++length) {
        const QString item = letters.left(length);
        text += u'<' + item + u'>';
        words += item;
        words += letters.mid(1, length);
        for (qsizetype at = 0; at < length; ++at) {
            for (const QChar other : {QChar(u'A' + int(at)), QChar(u'ä'), QChar(u'Ä'), QChar(u'<'), QChar(u'>')}) {
                QString changed = item;
                changed[at] = other;
                words += changed;
            }
        }
    }
    text += u"<Ärger><mAÄx>"_s;
    words += {u"ärger"_s, u"ÄRGER"_s, u"maäx"_s, u"MAÄX"_s, u"a><ab"_s, u"ab><abc><abcd"_s, u"><a"_s, u"abcd><"_s};
    const TTagList list{text};
    int accepted = 0;
    for (const QString& word : words) {
        for (const bool ignoreCase : {false, true}) {
            const bool expected = ScanTagList(word, text, ignoreCase, false);
            EXPECT_EQ(list.Contains(word, ignoreCase, false), expected)
                << qPrintable(word) << " ignoreCase " << ignoreCase;
            accepted += expected ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 40);
}

TEST(TagList, LiteralListsArePreparedOnceAndAnswerAsTheScan) {
    // A literal is prepared once for the process; the same text in memory of its own (a copy, which could
    // change or go away) is not, nor a short literal.
    const TTagList* prepared = PreparedTagList(LongList);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(PreparedTagList(LongList), prepared);
    EXPECT_EQ(prepared->View().data(), LongList.data());
    EXPECT_NE(PreparedTagList(StrayList), nullptr); // prepared, answered by the scan inside
    EXPECT_NE(PreparedTagList(LongList.first(LongList.size() - 4)), prepared);
    const QString copy = LongList.toString();
    EXPECT_EQ(PreparedTagList(copy), nullptr);
    const QString literal = u"<the><The><a><an><über><Straße><no one><bank2><><one1><ß><İ><K><x y z>"_s;
    ASSERT_GE(literal.size(), TTagList::IndexFrom);
    EXPECT_NE(PreparedTagList(literal), nullptr); // a QString literal's text is the program's too
    const QStringList words = {u"the"_s, u"THE"_s, u"über"_s, u"ÜBER"_s, u"straße"_s, u"no one"_s, u"bank"_s,
                               u"bank22"_s, QString(), u"12"_s, u"one1"_s, u"ß"_s, u"i"_s, u"İ"_s, u"K"_s,
                               u"the><The"_s, u"x y z"_s, u"<"_s, u"an><über"_s, u"bank2>x<"_s};
    int accepted = 0;
    for (const QStringView list : {LongList, StrayList, QStringView(copy), QStringView(literal)}) {
        for (const QString& word : words) {
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    const bool expected = ScanTagList(word, list, ignoreCase, stripDigits);
                    EXPECT_EQ(IsWordInTagList(word, list, ignoreCase, stripDigits), expected)
                        << qPrintable(word) << " in " << qPrintable(list.toString()) << " ignoreCase "
                        << ignoreCase << " stripDigits " << stripDigits;
                    accepted += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 40);
}

TEST(TagList, TagsLiteralsNameOneListPerTextAndAnswerAsTheScan) {
    const TTagList& list = u"<in><On><über><Straße><a b><x2>"_tags;
    EXPECT_EQ(&list, &u"<in><On><über><Straße><a b><x2>"_tags); // the same text written elsewhere
    EXPECT_NE(&list, &u"<in><On><über><Straße><a b><x3>"_tags);
    EXPECT_EQ(list.View(), u"<in><On><über><Straße><a b><x2>");
    // Asked twice each: the first question prepares the list, the second may be answered by the first
    // letter alone (refusals), in either case as the scan answers.
    const QStringList words = {u"in"_s,  u"IN"_s, u"on"_s,  u"On"_s,   u"ÜBER"_s, u"Über"_s, u"straße"_s,
                               u"a b"_s, u"x"_s,  u"x2"_s,  u"x22"_s,  u"zebra"_s, u"É"_s,   QString(),
                               u"in><On"_s, u">"_s};
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& word : words) {
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    EXPECT_EQ(list.Contains(word, ignoreCase, stripDigits),
                              ScanTagList(word, list, ignoreCase, stripDigits))
                        << qPrintable(word) << " ignoreCase " << ignoreCase << " stripDigits " << stripDigits;
                }
            }
        }
    }
    EXPECT_TRUE(list.Contains(u"ÜBER", true));
    EXPECT_FALSE(list.Contains(u"on"));
    EXPECT_TRUE(list.Contains(u"on", true));
    // A list too short to index answers through the scan.
    EXPECT_TRUE(u"<a>"_tags.Contains(u"A", true));
    EXPECT_FALSE(u"<a>"_tags.Contains(u"b"));
}

TEST(TagList, ListsHeldForTheRunArePreparedWithTheirText) {
    // A list read at run time into a QString that lasts: prepared once, kept with its text, so copies that
    // share the characters find the same list; other characters (a detached copy) another; characters
    // the QString does not own (raw data) never. Every answer is the scan's.
    const QString lasting = LongList.toString() + u"<Haus>"_s;
    const TTagList* prepared = PreparedLastingTagList(lasting);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->View().data(), lasting.constData());
    const QString shared = lasting;
    EXPECT_EQ(PreparedLastingTagList(shared), prepared);
    QString detached = lasting;
    detached.detach();
    EXPECT_NE(PreparedLastingTagList(detached), prepared);
    const std::u16string buffer = lasting.toStdU16String();
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), lasting.size());
    EXPECT_EQ(PreparedLastingTagList(raw), nullptr);
    const QStringList words = {u"Haus"_s, u"haus"_s, u"HAUS2"_s, u"the"_s, u"THE"_s, u"über"_s, u"bank22"_s,
                               QString(), u"an><über"_s, u"Haus>"_s, u"K"_s, u"k"_s};
    int accepted = 0;
    for (const QString& list : {lasting, detached, raw}) {
        for (const QString& word : words) {
            for (const bool ignoreCase : {false, true}) {
                for (const bool stripDigits : {false, true}) {
                    const bool expected = ScanTagList(word, list, ignoreCase, stripDigits);
                    EXPECT_EQ(IsWordInLastingTagList(word, list, ignoreCase, stripDigits), expected)
                        << qPrintable(word) << " ignoreCase " << ignoreCase << " stripDigits " << stripDigits;
                    accepted += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 20);
}

TEST(TagList, ThreadsAskingForPreparedListsTogetherShareOne) {
    static constexpr QStringView Other = u"<alpha><beta><gamma><delta><epsilon><zeta><eta><theta><iota><kappa>";
    std::vector<std::thread> threads;
    std::vector<const TTagList*> seen(8, nullptr);
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            seen[size_t(t)] = PreparedTagList(Other);
            for (int k = 0; k < 200; ++k) {
                if (!IsWordInTagList(u"theta", Other, false, false)) ++wrong[size_t(t)];
                if (!IsWordInTagList(u"KAPPA", Other, true, false)) ++wrong[size_t(t)];
                if (IsWordInTagList(u"the", Other, false, false)) ++wrong[size_t(t)];
                if (IsWordInTagList(u"STRASSE2", LongList, true, true) != ScanTagList(u"STRASSE2", LongList, true, true))
                    ++wrong[size_t(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(wrong[size_t(t)], 0) << "thread " << t;
        EXPECT_NE(seen[size_t(t)], nullptr);
        EXPECT_EQ(seen[size_t(t)], seen[0]);
    }
}

TEST(TagList, ThreadsBuildingTheIndexTogetherAllAnswerRight) {
    const TTagList list{LongList};
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) {
                if (!list.Contains(u"Straße", false, false)) ++wrong[size_t(t)];
                if (list.Contains(u"STRASSE2", true, true) != ScanTagList(u"STRASSE2", LongList, true, true))
                    ++wrong[size_t(t)];
                if (list.Contains(u"bank", false, false)) ++wrong[size_t(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(wrong[size_t(t)], 0) << "thread " << t;
}

} // namespace
} // namespace wf
