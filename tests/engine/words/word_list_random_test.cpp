// Random sequences of word-list operations, bad indexes included: the list's invariants hold after every
// step, whatever the rules ask for.
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Applies seeded random edits to word lists and has the list check itself after each one. The
// first test starts from six words, some with quotes, and passes indexes that may lie outside the
// list. The second starts from forty-eight words cut into random groups and makes only moves with
// positions inside the list, so the word count must stay the same. Both build a fresh list per
// round while one generator runs on through all rounds, so the edits of a round depend on the
// draws of the rounds before it.
TEST(WordListRandom, InvariantsHoldAfterEveryOperation) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 60; ++round) {
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
        testing::SentenceBuilder b(list);
        // Words 1 and 4 get an opening quote and words 1, 3 and 5 a closing one, so the moves meet
        // a quoted word as well as quotes without a partner.
        for (int k = 0; k < 6; ++k)
            b.word(QString(QChar(u'a' + k)))
                .before(k % 3 == 1 ? u"“"_s : QString())
                .after(k % 2 ? u"” "_s : u" "_s);
        TBaseExprWords& words = *b.words();
        for (int step = 0; step < 80; ++step) {
            const int count = words.GetCount();
            // The remainder is shifted down by one to reach both sides of the list: with 6 words
            // index(0) gives -1 to 6 and index(1) gives -1 to 7. The divisor is at least 2, even
            // for an empty list.
            auto index = [&](int extra) { return int(random() % unsigned(count + 2 + extra)) - 1; };
            const int op = int(random() % 10);
            const int i = index(0);
            const int j = index(1);
            switch (op) {
            case 0: words.InsertWord(j, u"n"_s, u"n"_s, random() % 2, random() % 2, random() % 2); break;
            case 1: words.DeleteWord(i); break;
            case 2: words.MoveWord(i, j, random() % 2, random() % 2); break;
            case 3: words.MoveGroupOfWord(i, j); break;
            case 4: words.MoveWordRange(i, i + int(random() % 3), j); break;
            case 5: {
                const int g = words.AddGroup(i, int(random() % 3));
                // The group is stretched over the next word only if that word exists and is in no
                // real group, so two groups do not come to overlap.
                if (g >= 0 && i + 1 < count && !words.IsRealGroup(words.GetWord(i + 1)->GetGroup()))
                    words.GetGroup(g)->SetLast(i + 1);
                break;
            }
            case 6: words.DeleteGroupOfWord(i); break;
            case 7:
                if (TBaseExprWord* w = words.WordAt(i)) w->Text = u"x y"_s;
                words.SplitAtSpaces(i);
                break;
            case 8: words.EnsureSpaces(i, true, true); break;
            default: words.MoveQuotes(i, j, index(1)); break;
            }
            ASSERT_EQ(words.CheckInvariants().toStdString(), "")
                << "round " << round << " step " << step << " op " << op;
            // The empty list has passed the check above before the round ends.
            if (words.GetCount() == 0) break;
        }
    }
}

TEST(WordListRandom, MovesInALongSentenceKeepEveryGroupsBounds) {
    // A move measures again only the groups near the words it shifted: in a sentence of many groups of
    // every type, the bounds of all of them, near the move and far from it, and every word's index stay
    // right after every move.
    std::mt19937 random(20261214);
    for (int round = 0; round < 8; ++round) {
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
        testing::SentenceBuilder b(list);
        constexpr int Count = 48;
        for (int k = 0; k < Count; ++k)
            b.word(u"w%1"_s.arg(k)).after(u" "_s);
        TBaseExprWords& words = *b.words();
        // i advances by size whether or not a group was made, so groups cannot overlap. A stretch
        // that would run past word 47 stays without one.
        for (int i = 0; i < Count;) {
            const int size = 1 + int(random() % 4);
            if (random() % 4 != 0 && i + size <= Count) {
                const int g = words.AddGroup(i, int(random() % 3));
                // The new group holds word i alone, so only longer ones need their end set: i = 5
                // and size = 3 give words 5 to 7.
                if (size > 1) words.GetGroup(g)->SetLast(i + size - 1);
            }
            i += size;
        }
        ASSERT_EQ(words.CheckInvariants().toStdString(), "");
        for (int step = 0; step < 150; ++step) {
            const int count = words.GetCount();
            const int i = int(random() % unsigned(count));
            const int j = int(random() % unsigned(count + 1));
            const int op = int(random() % 3);
            switch (op) {
            case 0: words.MoveWord(i, j, random() % 2, random() % 2); break;
            case 1: words.MoveGroupOfWord(i, j); break;
            // The end is held to the last word: i = 46 with a draw of 3 gives 47, not 49.
            default: words.MoveWordRange(i, std::min(i + int(random() % 4), count - 1), j); break;
            }
            ASSERT_EQ(words.CheckInvariants().toStdString(), "")
                << "round " << round << " step " << step << " op " << op << " " << i << "->" << j;
            ASSERT_EQ(words.GetCount(), Count);
            for (int k = 0; k < count; ++k)
                ASSERT_EQ(words.IndexOfWord(words.WordAt(k)), k) << "round " << round << " step " << step;
        }
    }
}

} // namespace
} // namespace wf
