#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::blank_cleanup_test {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// One word of a test sentence: its source text, what it writes, the text a rule put before it, and
// its punctuation record. The tables leave out the trailing members a case does not set: those
// default to nothing, except the blank after the word.
struct W {
    QString text;
    QString output; // "-" for a word that produces no output
    QString before{};
    QString after = u" "_s;
    QString wordsBefore{};
    QString wordsAfter{};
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
            word.WordsAfter = w.wordsAfter;
        });
    }
    TBaseExprWords& ws = *b.words();
    ws.FixPunctuationSpacing();
    QString text;
    for (int i = 0; i < ws.GetCount(); ++i) {
        TBaseExprWord* w = ws.GetWord(i);
        text += ws.GetBeforeAfter(i).GetBefore() + w->WordsBefore + (w->ProducesOutput ? w->OutputText : QString()) +
                w->WordsAfter + ws.GetBeforeAfter(i).GetAfter();
    }
    return ws.TextBefore + text + ws.TextAfter;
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

// A word dropped at the end of the sentence or before a comma leaves no blank before the mark ("... ago.":
// "vor drei Jahren.", not "vor drei Jahren .").
TEST(BlankCleanup, DroppedLastWordLeavesNoBlankBeforeTheMark) {
    // Nothing but the sentence's closing text after it.
    EXPECT_EQ(cleaned({{u"years"_s, u"Jahren"_s, {}, {}}, {u"ago"_s, u"-"_s, u" "_s, {}}}), u"Jahren"_s);
    EXPECT_EQ(cleaned({{u"years"_s, u"Jahren"_s, {}, {}},
                       {u"ago"_s, u"-"_s, u" "_s, {}},
                       {u","_s, u","_s, {}, u" "_s},
                       {u"I"_s, u"ich"_s, {}, {}}}),
              u"Jahren, ich"_s);
    // Between two shown words the blank stays once.
    EXPECT_EQ(cleaned({{u"years"_s, u"Jahren"_s, {}, {}}, {u"ago"_s, u"-"_s, u" "_s, {}},
                       {u"I"_s, u"ich"_s, u" "_s, {}}}),
              u"Jahren ich"_s);
}

TEST(BlankCleanup, WordWithOnlyAddedTextsLeavesNoBlankOfItsOwn) {
    // A verb chain gathered on its last word, whose own rendering is empty: one blank before the chain.
    struct Case {
        const char* name;
        std::vector<W> words;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"chain after a written word",
         {{u"you"_s, u"du"_s, {}, {}}, {u"prophesy"_s, QString(), {}, {}},
          {u"happen"_s, QString(), u" "_s, {}, {}, u" vorhersagen werden geschehen"_s}},
         u"du vorhersagen werden geschehen"_s},
        {"chain after a word whose blank is its after-text",
         {{u"who"_s, u"Wer"_s, {}, u" "_s}, {u"may"_s, QString(), {}, {}},
          {u"obtain"_s, QString(), {}, {}, {}, u" sich"_s}},
         u"Wer sich"_s},
        {"chain on the first word",
         {{u"go"_s, QString(), {}, {}, {}, u" geh"_s}, {u"home"_s, u"heim"_s, u" "_s, {}}},
         u"geh heim"_s},
        {"text put before an empty rendering, before a blank",
         {{u"a"_s, u"ein"_s}, {u"b"_s, QString(), {}, u" "_s, u"zwar "_s}, {u"c"_s, u"Haus"_s, {}, {}}},
         u"ein zwar Haus"_s},
        {"text put before an empty rendering at the end",
         {{u"a"_s, u"ein"_s}, {u"b"_s, QString(), {}, {}, u"zwar "_s}},
         u"ein zwar"_s},
        {"texts put on both sides of an empty rendering",
         {{u"a"_s, u"ein"_s}, {u"b"_s, QString(), {}, {}, u"zwar "_s, u" doch"_s}},
         u"ein zwar doch"_s},
        {"a written word keeps the blank before its added text",
         {{u"a"_s, u"ein"_s}, {u"b"_s, u"Haus"_s, {}, {}, {}, u" mehr"_s}},
         u"ein Haus mehr"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleaned(c.words), c.expected) << c.name;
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
} // namespace wf::blank_cleanup_test
