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

TEST(WordListRandom, InvariantsHoldAfterEveryOperation) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 60; ++round) {
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
        testing::SentenceBuilder b(list);
        for (int k = 0; k < 6; ++k)
            b.word(QString(QChar(u'a' + k)))
                .before(k % 3 == 1 ? u"“"_s : QString())
                .after(k % 2 ? u"” "_s : u" "_s);
        TBaseExprWords& words = *b.words();
        for (int step = 0; step < 80; ++step) {
            const int count = words.GetCount();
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
            if (words.GetCount() == 0) break;
        }
    }
}

} // namespace
} // namespace wf
