// Auxiliary and inversion marks: questions, "there is", "neither do I", "may" after a comma, and
// auxiliaries inside statements.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::inversion_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Builds short English sentences word by word, runs MarkInvertedAuxiliaries on them and checks
// which word becomes an auxiliary, whether it counts as inverted and, in one test, how the words
// are reordered for the target language. EnglishBuilder holds the words and their noun groups, and
// the cast here turns its sentence into the TExpressionEn on which the pass is called. Words are
// numbered from 0 in the order they are added, commas included, and the expectations rest on those
// numbers. The sentence must be complete, with groups and end mark, before the pass runs.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// Joins the word texts in their present order, so one comparison shows both a moved word and a
// text replaced by a dictionary headword.
QString texts(TBaseExprWords& words) {
    QStringList items;
    for (int i = 0; i < words.GetCount(); ++i)
        items << words.WordAt(i)->Text;
    return items.join(u' ');
}

TEST(EnglishInversion, AuxiliaryMarksAndInversion) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int aux; // index of the auxiliary
        bool inverted;
        int question; // index of the word that gets the question feature (-1 none)
    };
    const Row rows[] = {
        {"Can you go: opening the sentence",
         [](EnglishBuilder& b) {
             b.word(u"Can"_s, ClassEnVerbBase, CatVerb)
                 .word(u"you1"_s, ClassEnPronoun, CatPronoun)
                 .group(1, 1);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         0, true, -1},
        {"What can you do?",
         [](EnglishBuilder& b) {
             // What is 0, can 1 and you1 2: the auxiliary is inverted because its subject follows
             // it, and the wh-word before it takes the question feature.
             b.word(u"What"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"can"_s, ClassEnVerbBase, CatVerb);
             b.word(u"you1"_s, ClassEnPronoun, CatPronoun)
                 .group(2, 2)
                 .word(u"do"_s, ClassEnVerbBase, CatVerb);
             b.end(u"?"_s);
         },
         1, true, 0},
        {"I think, so what can you do?: the wh-word after a comma",
         [](EnglishBuilder& b) {
             // The comma is a word of its own, so what stands at 3 and can at 4. The question
             // feature must land on 3 although another clause opens the sentence.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"think"_s, ClassEnVerbBase, CatVerb);
             b.word(u","_s, ClassNoOutput, CatNone).word(u"what"_s, ClassEnPronoun, CatPronoun).group(3, 3);
             b.word(u"can"_s, ClassEnVerbBase, CatVerb).word(u"we"_s, ClassEnPronoun, CatPronoun).group(5, 5);
             b.word(u"do"_s, ClassEnVerbBase, CatVerb).end(u"?"_s);
         },
         4, true, 3},
        {"There is a man: no walk over there",
         [](EnglishBuilder& b) {
             b.word(u"There"_s, ClassEnAdverb, CatAdverb).word(u"is"_s, ClassEnVerbThirdPerson, CatVerb);
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
         },
         1, false, -1},
        {"Here is a man: the adverb is walked over",
         [](EnglishBuilder& b) {
             // Classes and groups match the "There" row exactly, so the text of the adverb alone
             // turns the expected result from not inverted to inverted.
             b.word(u"Here"_s, ClassEnAdverb, CatAdverb).word(u"is"_s, ClassEnVerbThirdPerson, CatVerb);
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
         },
         1, true, -1},
        {"I can go: a statement",
         [](EnglishBuilder& b) {
             // With the subject in front, can still gets its auxiliary mark, but no inversion.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0).word(u"can"_s, ClassEnVerbBase, CatVerb);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         1, false, -1},
        {"Lord, may you be happy",
         [](EnglishBuilder& b) {
             b.word(u"Lord"_s, ClassEnNounSingular, CatNoun).group(0, 0).word(u","_s, ClassNoOutput, CatNone);
             b.word(u"may"_s, ClassEnVerbBase, CatVerb)
                 .word(u"you1"_s, ClassEnPronoun, CatPronoun)
                 .group(3, 3);
             b.word(u"be"_s, ClassEnVerbBase, CatVerb);
         },
         2, true, -1},
        {"the sooner shall we know: the and a comparative",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"sooner"_s, ClassEnAdverb, CatAdverb)
                 .degree(1);
             b.word(u"shall"_s, ClassEnVerbBase, CatVerb)
                 .word(u"we"_s, ClassEnPronoun, CatPronoun)
                 .group(3, 3);
             b.word(u"know"_s, ClassEnVerbBase, CatVerb);
         },
         2, true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        row.build(b);
        TExpressionEn& s = englishSentence(b);
        s.MarkInvertedAuxiliaries();
        // The pass must leave InitialWordClass equal to WordClass on each word. A row.question of
        // -1 matches no index, so in those rows no word may carry the question feature.
        for (int i = 0; i < b.words().GetCount(); ++i) {
            EXPECT_EQ(b.words().WordAt(i)->InitialWordClass, b.words().WordAt(i)->WordClass) << i;
            EXPECT_EQ(b.words().WordAt(i)->HasFeature(FeatQuestionWord), i == row.question) << i;
        }
        EXPECT_EQ(s.EnglishWord(row.aux)->AuxiliaryMark, 1);
        // Each row has a word after the auxiliary. It may be the subject, an article or the main
        // verb, and it must not be marked as well.
        EXPECT_EQ(s.EnglishWord(row.aux + 1)->AuxiliaryMark, 0);
        EXPECT_EQ(s.EnglishWord(row.aux)->InvertedMark != 0, row.inverted);
    }
}

TEST(EnglishInversion, NeitherDoI) {
    for (const int target : {TargetPolish, TargetGerman}) {
        SCOPED_TRACE(target);
        // Both entries are offered for either target, so the text left on the word shows which one
        // the pass took: neither2 for Polish, neither1 for German.
        EnglishText text(target, {.Main = {u"neither1_52 weder *62"_s, u"neither2_5 auch nicht *69"_s}});
        EnglishBuilder b(text);
        b.word(u"Neither"_s, ClassEnAdjectivalPronoun, CatPronoun)
            .group(0, 0)
            .word(u"do"_s, ClassEnVerbBase, CatVerb)
            .base(u"do"_s);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(2, 2);
        TExpressionEn& s = englishSentence(b);
        s.MarkInvertedAuxiliaries();
        if (target == TargetPolish) {
            // the pronoun takes the place of "neither", the auxiliary is silent and not inverted
            EXPECT_EQ(texts(b.words()), u"I neither2 do"_s);
            // Moving the pronoun to the front shifts the auxiliary from 1 to 2, so these checks
            // use the new position.
            EXPECT_EQ(b.words().WordAt(2)->ProducesOutput, 0);
            EXPECT_EQ(s.EnglishWord(2)->InvertedMark, 0);
            EXPECT_EQ(s.EnglishWord(2)->AuxiliaryMark, 1);
            EXPECT_EQ(b.words().WordAt(0)->InitialWordClass, ClassEnPronoun);
        } else {
            EXPECT_EQ(texts(b.words()), u"neither1 do I"_s);
            EXPECT_EQ(s.EnglishWord(1)->InvertedMark, 1);
            EXPECT_EQ(b.words().WordAt(1)->ProducesOutput, 1);
        }
        // The word began in a group of its own at 0. It stands at 1 after the Polish reordering
        // and still at 0 in German.
        EXPECT_FALSE(s.IsInNounGroup(target == TargetPolish ? 1 : 0)); // "neither" left its group
    }
}

TEST(EnglishInversion, InvertedNotMark) {
    EnglishText text;
    EnglishBuilder b(text);
    // The adverb stands between the auxiliary at 0 and its subject at 2. It must not hide the
    // inversion, and the negation has to be recorded on the auxiliary itself.
    b.word(u"Do"_s, ClassEnVerbBase, CatVerb).word(u"not"_s, ClassEnAdverb, CatAdverb);
    b.word(u"you1"_s, ClassEnPronoun, CatPronoun)
        .group(2, 2)
        .word(u"see"_s, ClassEnVerbBase, CatVerb)
        .end(u"?"_s);
    TExpressionEn& s = englishSentence(b);
    s.MarkInvertedAuxiliaries();
    EXPECT_EQ(s.EnglishWord(0)->InvertedMark, 1);
    EXPECT_EQ(s.EnglishWord(0)->InvertedNotMark, 1);
}

} // namespace
} // namespace wf::inversion_test
