// The blank clean-up around a word without output that stands right before closing punctuation.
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

struct Word {
    QString text;
    QString output; // "-": no output
    QString after = u" "_s;
};

QString shown(const std::vector<Word>& words) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    TExpressions list(LanguageGerman, LanguageEnglish, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list);
    for (const Word& w : words)
        b.word(w.text).after(w.after).set([&](TBaseExprWord& word) {
            if (w.output == u"-"_s)
                word.ProducesOutput = 0;
            else
                word.OutputText = w.output;
        });
    TBaseExprWords& ws = *b.words();
    ws.FixPunctuationSpacing();
    QString text;
    for (int i = 0; i < ws.GetCount(); ++i) {
        TBaseExprWord* w = ws.GetWord(i);
        text += ws.GetBeforeAfter(i).GetBefore() + (w->ProducesOutput ? w->OutputText : QString()) +
                ws.GetBeforeAfter(i).GetAfter();
    }
    return ws.TextBefore + text + ws.TextAfter;
}

TEST(BlankCleanupClosing, SilentWordBeforeClosingPunctuationTakesItsBlankAlong) {
    // "Er fängt morgen an.": the joined particle writes nothing, the full stop follows the adverb.
    EXPECT_EQ(shown({{u"fängt"_s, u"begins"_s},
                     {u"morgen"_s, u"tomorrow"_s},
                     {u"an"_s, u"-"_s, {}},
                     {u"."_s, u"."_s, {}}}),
              u"begins tomorrow."_s);
    EXPECT_EQ(shown({{u"sieht"_s, u"watches"_s},
                     {u"fern"_s, u"-"_s, {}},
                     {u","_s, u","_s},
                     {u"weil"_s, u"because"_s, {}}}),
              u"watches, because"_s);
    // Not closing punctuation: one blank stays between the neighbours.
    EXPECT_EQ(shown({{u"a"_s, u"one"_s}, {u"b"_s, u"-"_s}, {u"c"_s, u"two"_s, {}}}), u"one two"_s);
}

} // namespace
} // namespace wf
