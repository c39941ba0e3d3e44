// The closing punctuation pass: the Spanish opening marks and the comma before a subordinate clause,
// written after the blank clean-up as the transfer runs them.
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::target_punctuation_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// Checks the closing punctuation pass by the text it leaves around the words. The Spanish marks
// are read from the text in front of the sentence, for a single word with given surroundings. The
// clause commas go through runPass, which builds a row's sentence, repairs the blanks unless the
// working mode skips that, runs the pass and joins the output into one string. The last test
// reaches the same pass through Transfer in several working modes.
TEST(TargetPunctuation, SpanishOpeningMarks) {
    struct Row {
        QString before;
        QString after;
        QString expected;
    };
    // The opening mark goes in front of what is already there, so a quote gives ¿ before the
    // quote, and a mark already present is not doubled. For "!?" with nothing in front ¡ is
    // written; when ¡ is already there, ¿ is added before it. A full stop calls for no mark.
    const std::vector<Row> rows = {
        {QString(), u"?"_s, u"¿"_s},    {QString(), u"!"_s, u"¡"_s}, {u"¿"_s, u"?"_s, u"¿"_s},
        {QString(), u"!?"_s, u"¡"_s},   {u"¡"_s, u"!?"_s, u"¿¡"_s},  {u"\""_s, u"?\""_s, u"¿\""_s},
        {QString(), u"."_s, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.before + u'|' + row.after).toStdString());
        TExpressions list(LanguageEnglish, LanguageSpanish, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        b.word(u"come"_s).sentenceTexts(row.before, row.after);
        b.sentence()->FinishTargetPunctuation();
        EXPECT_EQ(b.words()->GetSentenceBefore(), row.expected);
    }
    // Other targets get no opening mark.
    TExpressions list(LanguageEnglish, LanguageFrench, nullptr, testing::makeSnapshot());
    // The same word and question mark that give ¿ for Spanish, so the target alone makes the
    // difference.
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    b.word(u"come"_s).sentenceTexts(QString(), u"?"_s);
    b.sentence()->FinishTargetPunctuation();
    EXPECT_EQ(b.words()->GetSentenceBefore(), QString());
}

// A word: its text (also its output; empty output for none), category and features.
struct W {
    QString text;
    TCategory category = CatNone;
    std::vector<TFeature> features = {};
    // The FixedRendering, where it differs from the text; left empty, the text serves for both.
    QString main = {};
    // False gives the word an empty OutputText and sets ProducesOutput to 0, while it still holds
    // its place in the sentence.
    bool output = true;
};

// The defaults stand for a German target in automatic mode without groups. The fields are filled
// by position, so a row that sets the working mode must also spell out the target and the groups.
struct Row {
    const char* name;
    std::vector<W> words;
    QString expected;
    int target = LanguageGerman;
    // First and last word index of each prepositional group, both included.
    std::vector<std::pair<int, int>> prepositionalGroups = {};
    TWorkMode workMode = WorkModeContextAutomatic;
};

QString runPass(const Row& row) {
    TExpressions list(LanguageEnglish, row.target, nullptr, testing::snapshotForMode(row.workMode));
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    // A comma must not be the first word of a row: the blank after its predecessor is cleared at
    // GetCount() - 2, which is index 1 when the comma is the third word and would be -1 for a lone
    // comma.
    for (const W& w : row.words) {
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            for (TFeature f : w.features)
                word.AddFeature(f);
            word.FixedRendering = w.main.isEmpty() ? w.text : w.main;
            word.OutputText = w.output ? w.text : QString();
            word.ProducesOutput = w.output ? 1 : 0;
        });
        // The splitter keeps a comma as a word of its own, glued to the word before.
        if (w.text == u","_s) b.words()->GetBeforeAfter(b.words()->GetCount() - 2).After.clear();
    }
    // Clears the blank behind the last word and gives the sentence its full stop, so a row ends in
    // "kommt." without a gap.
    b.after(QString()).sentenceTexts(QString(), u"."_s);
    for (const auto& [first, last] : row.prepositionalGroups)
        b.group(first, last, GroupTypeNoun, KindPrepositional);
    // The blanks are repaired before the comma is written. Where the mode skips the repair, the
    // blank before the clause stays and the result is "weiß , dass".
    if (!SkipsSpacingFix(row.workMode)) b.words()->FixPunctuationSpacing();
    b.sentence()->FinishTargetPunctuation();
    QString text;
    // Adds no separators of its own: blanks and commas come with each word's output text, so a
    // misplaced one shows in the result.
    for (int i = 0; i < b.words()->GetCount(); ++i)
        text += b.words()->WordAt(i)->GetOutputText();
    return text + b.words()->GetSentenceAfter();
}

W conj(const QString& text, std::vector<TFeature> features = {}) {
    return W{text, CatConjunction, std::move(features)};
}
// A word marked as opening a clause. The category can differ, as for the relative pronoun "dem",
// since the feature is what matters for the German rows.
W opens(const QString& text, TCategory category = CatConjunction) {
    return W{text, category, {FeatCommaClauseStart}};
}

TEST(TargetPunctuation, ClauseCommas) {
    // The Polish rows carry no feature: the clause word is known by its main rendering, so "ze"
    // with the main form "że" gets a comma, and "który" gets none when the target is German. With
    // a preposition in front, the comma moves one word to the left, giving "dom, w którym".
    // FeatNoClauseComma wins over FeatCommaClauseStart when a word has both.
    const std::vector<Row> rows = {
        {"Ich weiß, dass er kommt",
         {W{u"Ich"_s}, W{u"weiß"_s}, opens(u"dass"_s), W{u"er"_s}, W{u"kommt"_s}},
         u"Ich weiß, dass er kommt."_s},
        {"in working mode 16 the blanks stay",
         {W{u"Ich"_s}, W{u"weiß"_s}, opens(u"dass"_s), W{u"er"_s}, W{u"kommt"_s}},
         u"Ich weiß , dass er kommt."_s,
         LanguageGerman,
         {},
         WorkModeNoSpacing},
        {"a subordinator at the start gets none",
         {opens(u"Dass"_s), W{u"er"_s}, W{u"kommt"_s}},
         u"Dass er kommt."_s},
        {"after a conjunction none",
         {W{u"er"_s}, W{u"sagt"_s}, conj(u"und"_s), opens(u"dass"_s), W{u"kommt"_s}},
         u"er sagt und dass kommt."_s},
        {"preceded only by conjunctions none",
         {conj(u"Und"_s), W{u"zwar"_s, CatAdverb, {}, {}, false}, opens(u"dass"_s), W{u"kommt"_s}},
         u"Und dass kommt."_s},
        {"a comma before it none",
         {W{u"Ich"_s}, W{u"weiß"_s}, W{u","_s}, opens(u"dass"_s), W{u"er"_s}, W{u"kommt"_s}},
         u"Ich weiß, dass er kommt."_s},
        {"feature 195 suppresses it",
         {W{u"Ich"_s}, W{u"weiß"_s}, W{u"dass"_s, CatConjunction, {FeatCommaClauseStart, FeatNoClauseComma}},
          W{u"er"_s}, W{u"kommt"_s}},
         u"Ich weiß dass er kommt."_s},
        {"a last word without output leaves no blank before the sentence's end",
         {W{u"Ich"_s}, W{u"komme"_s}, W{u"nicht"_s, CatAdverb, {}, {}, false}},
         u"Ich komme."_s},
        {"a word without output before it is passed over",
         {W{u"Ich"_s}, W{u"weiß"_s}, W{u"es"_s, CatPronoun, {}, {}, false}, opens(u"dass"_s), W{u"er"_s},
          W{u"kommt"_s}},
         u"Ich weiß, dass er kommt."_s},
        {"Polish który after a noun",
         {W{u"dom"_s, CatNoun}, W{u"który"_s, CatPronoun}, W{u"stoi"_s}},
         u"dom, który stoi."_s,
         LanguagePolish},
        {"Polish który after a comma",
         {W{u"dom"_s, CatNoun}, W{u","_s}, W{u"który"_s, CatPronoun}, W{u"stoi"_s}},
         u"dom, który stoi."_s,
         LanguagePolish},
        {"Polish że by its main translation",
         {W{u"wiem"_s}, W{u"ze"_s, CatConjunction, {}, u"że"_s}, W{u"jest"_s}},
         u"wiem, ze jest."_s,
         LanguagePolish},
        {"Polish który is no clause word for another target",
         {W{u"dom"_s, CatNoun}, W{u"który"_s, CatPronoun}, W{u"stoi"_s}},
         u"dom który stoi."_s},
        {"the comma goes before the preposition of the group",
         {W{u"dom"_s, CatNoun}, W{u"w"_s, CatPreposition}, W{u"którym"_s, CatPronoun, {}, u"który"_s},
          W{u"mieszkam"_s}},
         u"dom, w którym mieszkam."_s,
         LanguagePolish,
         {{1, 2}}},
        {"and before a preposition standing in front of the word",
         {W{u"Haus"_s, CatNoun}, W{u"in"_s, CatPreposition}, opens(u"dem"_s, CatPronoun), W{u"ich"_s},
          W{u"wohne"_s}},
         u"Haus, in dem ich wohne."_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The whole string is compared, so a doubled comma or a stray blank before the full stop
        // fails as well.
        EXPECT_EQ(runPass(row), row.expected);
    }
}

TEST(TargetPunctuation, TransferRunsItInEveryMode) {
    for (const TWorkMode mode :
         {WorkModeContextAutomatic, WorkModeNoSpacing, WorkModeReducedAnalysis, WorkModeWordCodes}) {
        SCOPED_TRACE(WorkModeCode(mode));
        // Made anew for each mode and released at the end of the round, before the next mode sets
        // up its own list.
        testing::PairFactoryGuard guard(LanguageEnglish, LanguageGerman);
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::snapshotForMode(mode));
        SentenceBuilder b(list);
        // The feature goes to "that", the word added last, which makes it the start of the clause.
        b.word(u"know"_s).word(u"that"_s, ClassNotSet, CatConjunction).features({FeatCommaClauseStart});
        b.sentence()->Transfer();
        // The comma is stored in front of the clause word, not behind "know", and must be there
        // even in the mode that leaves the blanks alone.
        EXPECT_EQ(b.words()->WordAt(1)->WordsBefore, u", "_s);
    }
}

} // namespace
} // namespace wf::target_punctuation_test
