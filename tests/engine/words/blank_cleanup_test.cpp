#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// One word of a test sentence: its source text, what it writes, the text a rule put before it, and
// its punctuation record.
struct W {
    QString text;
    QString output; // "-" for a word that produces no output
    QString before;
    QString after = u" "_s;
    QString wordsBefore;
};

// The sentence as shown: every word's before-text, added text, output and after-text.
QString cleaned(const std::vector<W>& words, int source = LanguageEnglish) {
    InMemoryPair pair(source, LanguageGerman);
    TExpressions list(source, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list);
    for (const W& w : words) {
        b.word(w.text).before(w.before).after(w.after).set([&](TBaseExprWord& word) {
            if (w.output == u"-"_s) {
                word.ProducesOutput = 0;
            } else {
                word.OutputText = w.output;
            }
            word.WordsBefore = w.wordsBefore;
        });
    }
    TBaseExprWords& ws = *b.words();
    ws.FixPunctuationSpacing();
    QString text;
    for (int i = 0; i < ws.GetCount(); ++i) {
        TBaseExprWord* w = ws.GetWord(i);
        text += ws.GetBeforeAfter(i).GetBefore() + w->WordsBefore + (w->ProducesOutput ? w->OutputText : QString()) +
                ws.GetBeforeAfter(i).GetAfter();
    }
    return text;
}

TEST(BlankCleanup, DroppedAndEmptiedWordsLeaveOneBlank) {
    // A dropped article between two blanks.
    EXPECT_EQ(cleaned({{u"in"_s, u"im"_s}, {u"the"_s, u"-"_s}, {u"house"_s, u"Haus"_s, {}, {}}}), u"im Haus"_s);
    // A word that produces output but was emptied by a target rule counts as dropped.
    EXPECT_EQ(cleaned({{u"in"_s, u"im"_s}, {u"the"_s, QString()}, {u"house"_s, u"Haus"_s, {}, {}}}), u"im Haus"_s);
    // A dropped first word.
    EXPECT_EQ(cleaned({{u"the"_s, u"-"_s}, {u"house"_s, u"Haus"_s, {}, {}}}), u"Haus"_s);
    // Two dropped words in a row.
    EXPECT_EQ(cleaned({{u"a"_s, u"ein"_s}, {u"b"_s, u"-"_s}, {u"c"_s, u"-"_s}, {u"d"_s, u"Haus"_s, {}, {}}}),
              u"ein Haus"_s);
    // A word with output keeps its blanks.
    EXPECT_EQ(cleaned({{u"a"_s, u"ein"_s}, {u"d"_s, u"Haus"_s, {}, {}}}), u"ein Haus"_s);
}

TEST(BlankCleanup, CommaPutBeforeAWordFollowsThePreviousWord) {
    EXPECT_EQ(cleaned({{u"sagte"_s, u"sagte"_s, {}, {}}, {u"dass"_s, u"dass"_s, u" "_s, {}, u", "_s}}),
              u"sagte, dass"_s);
    // No before-text: the previous word's trailing blank goes.
    EXPECT_EQ(cleaned({{u"sagte"_s, u"sagte"_s}, {u"dass"_s, u"dass"_s, {}, {}, u", "_s}}), u"sagte, dass"_s);
}

TEST(BlankCleanup, PolishSourceWordsGluedTogetherGetABlank) {
    EXPECT_EQ(cleaned({{u"dom"_s, u"Haus"_s, {}, {}}, {u"duzy"_s, u"groß"_s, {}, {}}}, LanguagePolish),
              u"Haus groß"_s);
    EXPECT_EQ(cleaned({{u"dom"_s, u"Haus"_s, {}, {}}, {u"&"_s, u"&"_s, {}, {}}}, LanguagePolish), u"Haus&"_s);
    EXPECT_EQ(cleaned({{u"dom"_s, u"Haus"_s, {}, {}}, {u"/"_s, u"/"_s, {}, {}}}, LanguagePolish), u"Haus/"_s);
    // Other sources are left as they are.
    EXPECT_EQ(cleaned({{u"dom"_s, u"Haus"_s, {}, {}}, {u"duzy"_s, u"groß"_s, {}, {}}}), u"Hausgroß"_s);
}

} // namespace
} // namespace wf
