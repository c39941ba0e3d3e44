// A main clause behind a fronted subordinate clause puts its finite verb before its subject; "when" read
// as "als" opens a verb-final clause. Builder sentences whose words already carry their German output.
#include "engine/target/german_rules.h"

#include "engine/sentences/expressions.h"
#include "engine/target/target_rules.h"
#include "engine/words/base_expr_group.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::german_fronted_clauses_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// The list goes to the builder and, by address, to the sentence, so a fixture must be declared
// before the builder it makes and outlive it. The tests create a new one per row, so features and
// moved words of one row can't reach the next.
struct Fixture {
    Fixture() : list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot()) {}
    SentenceBuilder make() { return SentenceBuilder(list, std::make_unique<testing::TestSentence>(&list)); }
    TExpressions list;
};

// A word: source text, category, German output, main translation, features, whether it writes output.
struct W {
    QString text;
    TCategory category = CatNone;
    // A null string, the default, makes build() write the source text instead. A string that is
    // merely empty isn't null and is taken as the output.
    QString output = {};
    QString rendering = {};
    std::vector<TFeature> features = {};
    bool producesOutput = true;
};

// A verb word's recorded parts: auxiliary (empty for a simple form) and main form.
struct Verb {
    // Zero-based position in the row's words. With an auxiliary, one word carries both parts: "go"
    // at 6 holds "werde" and "gehen", while "will" at 5 writes no output.
    int word;
    QString auxiliary;
    QString main;
};

struct Row {
    const char* name;
    std::vector<W> words;
    std::vector<Verb> verbs;
    std::vector<int> subjects; // one-word subject groups
    QString expected;
};

// Words come first because groups and verbs address them by position. Verbs come last because
// their parts overwrite the output text the word loop set, which is why rows can leave a verb's
// output unset.
void build(SentenceBuilder& b, const Row& row) {
    for (const W& w : row.words)
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            word.OutputText = w.output.isNull() ? w.text : w.output;
            if (!w.rendering.isEmpty()) word.FixedRendering = w.rendering;
            word.ProducesOutput = w.producesOutput ? 1 : 0;
            for (TFeature f : w.features)
                word.AddFeature(f);
        });
    for (int s : row.subjects)
        b.group(s, s, GroupTypeNoun, KindSubject);
    for (const Verb& v : row.verbs) {
        TBaseExprWord* w = b.words()->GetWord(v.word);
        w->TranslationInfo.Auxiliary = v.auxiliary;
        w->TranslationInfo.MainForm = v.main;
        // Auxiliary and main form start side by side, as in "werde gehen". The passes have to pull
        // them apart to reach "Wenn er kommt, werde ich gehen".
        w->OutputText = v.auxiliary.isEmpty() ? v.main : v.auxiliary + u' ' + v.main;
    }
}

// Joins the outputs in the current word order, so a moved word shows up at its new place. Runs of
// blanks collapse first, so a single replacement of " ," is enough: "kommt , gehe" becomes "kommt,
// gehe".
QString text(TBaseExprWords& words) {
    QString out;
    for (int i = 0; i < words.GetCount(); ++i)
        out += words.WordAt(i)->GetOutputText();
    // The builder parts every word by a blank, the comma too.
    return out.simplified().replace(u" ,"_s, u","_s);
}

// In the first row the words are 0 Wenn, 1 er, 2 kommt, 3 comma, 4 ich, 5 gehe. The second clause
// follows a subordinate one, so "gehe" goes before its subject at 4. The row that opens with "Er
// kommt" has the same comma and second clause but no conjunction, and there the order must hold.
TEST(GermanFrontedClauses, MainClauseVerbGoesBeforeItsSubject) {
    const W when{u"When"_s, CatConjunction, u"Wenn"_s, u"wenn"_s, {FeatClauseStart}};
    const W because{u"Because"_s, CatConjunction, u"Weil"_s, u"weil"_s, {FeatClauseStart}};
    const W he{u"he"_s, CatPronoun, u"er"_s};
    const W He{u"He"_s, CatPronoun, u"Er"_s, {}, {FeatClauseStart}};
    const W comes{u"comes"_s, CatVerb};
    const W comma{u","_s, CatNone, u","_s};
    const W I{u"I"_s, CatPronoun, u"ich"_s, {}, {FeatClauseStart}};
    const W go{u"go"_s, CatVerb};
    const Row rows[] = {
        {"simple form", {when, he, comes, comma, I, go}, {{2, {}, u"kommt"_s}, {5, {}, u"gehe"_s}}, {1, 4},
         u"Wenn er kommt, gehe ich"_s},
        {"auxiliary first, the main form at the end",
         {when, he, comes, comma, I, {u"will"_s, CatVerb, u""_s, {}, {}, false}, go},
         {{2, {}, u"kommt"_s}, {6, u"werde"_s, u"gehen"_s}},
         {1, 4},
         u"Wenn er kommt, werde ich gehen"_s},
        {"an adverb between subject and verb stays behind the subject",
         {because, he, comes, comma, I, {u"not"_s, CatAdverb, u"nicht"_s}, go},
         {{2, {}, u"kommt"_s}, {6, {}, u"gehe"_s}},
         {1, 4},
         u"Weil er kommt, gehe ich nicht"_s},
        {"behind a main clause nothing moves",
         {He, comes, comma, I, go},
         {{1, {}, u"kommt"_s}, {4, {}, u"gehe"_s}},
         {0, 3},
         u"Er kommt, ich gehe"_s},
        {"a subordinate clause behind the main clause is verb-final",
         {{u"I"_s, CatPronoun, u"Ich"_s}, go, comma, {u"when"_s, CatConjunction, u"wenn"_s, u"wenn"_s, {FeatClauseStart}},
          he, comes, {u"here"_s, CatAdverb, u"hier"_s}},
         {{1, {}, u"gehe"_s}, {5, {}, u"kommt"_s}},
         {0, 4},
         u"Ich gehe, wenn er hier kommt"_s},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        build(b, row);
        // The whole German pass list runs in its given order, because the result depends on
        // several rules together: the clause has to be marked before a verb can be placed by it.
        for (const TTargetPass& pass : TStandardTargetRules().PassesFor(TargetGerman))
            pass.Run(*b.sentence());
        b.words()->FixPunctuationSpacing();
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// A modal and its infinitive, two verb words: the finite modal ends the verb-final clause.
TEST(GermanFrontedClauses, ModalEndsAVerbFinalClause) {
    const W that{u"that"_s, CatConjunction, u"dass"_s, u"dass"_s, {FeatClauseStart}};
    const W he{u"he"_s, CatPronoun, u"er"_s};
    // Each verb has its own word and an empty auxiliary, so the order can't come from splitting
    // one word's parts. Behind "dass", "kann" at 2 has to pass "schwimmen" at 3; without a
    // conjunction the two stay as they are.
    const Row rows[] = {
        {"verb-final", {that, he, {u"can"_s, CatVerb}, {u"swim"_s, CatVerb}},
         {{2, {}, u"kann"_s}, {3, {}, u"schwimmen"_s}}, {1}, u"dass er schwimmen kann"_s},
        {"main clause keeps the modal second", {{u"He"_s, CatPronoun, u"Er"_s}, {u"can"_s, CatVerb}, {u"swim"_s, CatVerb}},
         {{1, {}, u"kann"_s}, {2, {}, u"schwimmen"_s}}, {0}, u"Er kann schwimmen"_s},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        build(b, row);
        for (const TTargetPass& pass : TStandardTargetRules().PassesFor(TargetGerman))
            pass.Run(*b.sentence());
        b.words()->FixPunctuationSpacing();
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// The source word counts as well as the translation: "als" opens a verb-final clause when it
// renders "when" but not when it renders "as". The "wenn" row shows that the usual reading of
// "when" is still marked.
TEST(GermanFrontedClauses, WhenReadAsAlsOpensAVerbFinalClause) {
    const struct {
        const char* name;
        QString source;
        QString rendering;
        bool verbFinal;
    } rows[] = {
        {"when as als", u"when"_s, u"als"_s, true},
        {"as as als", u"as"_s, u"als"_s, false},
        {"when as wenn", u"when"_s, u"wenn"_s, true},
    };
    for (const auto& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        // The three empty braces are verbs, subjects and expected text. This test looks at a
        // feature and not at word order, so build() needs only the two words.
        build(b, {row.name,
                  {{row.source, CatConjunction, row.rendering, row.rendering, {FeatClauseStart}},
                   {u"he"_s, CatPronoun, u"er"_s}},
                  {},
                  {},
                  {}});
        // Calls the marking rule alone, so the feature checked on word 0 can't come from another
        // pass.
        MarkGermanSubordinateClauses(*b.sentence());
        EXPECT_EQ(b.words()->GetWord(0)->HasFeature(FeatVerbFinalClauseStart), row.verbFinal) << row.name;
    }
}

} // namespace
} // namespace wf::german_fronted_clauses_test
