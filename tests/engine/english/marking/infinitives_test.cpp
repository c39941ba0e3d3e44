// Infinitive kinds (9 plain, 11 purpose-like) with the silent "to", and infinitive complements: the
// Polish verbal noun, the Italian relative subject and the cleft "it is X that".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::infinitives_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Gives the tests the English sentence type whose passes they call one at a time, since the
// builder hands out its sentence under a base type. The reference is to the builder's own sentence
// and not to a copy, so what a pass changes is read back later through b.words() and b.sentence().
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// Each row builds one sentence, runs SetInfinitiveKinds alone and checks two words: the infinitive
// and the word just before it. Word indexes count from 0, so in "He dared not go" the infinitive
// is 3 and the word before it is "not".
TEST(EnglishInfinitiveKinds, TenseCodeOfTheInfinitive) {
    struct Row {
        const char* name;
        int target;
        std::function<void(EnglishBuilder&)> build;
        int infinitive; // index of the infinitive
        // FormCode expected after the pass: TenseInfinitive for the plain kind, TenseInfinitive2
        // for the purpose kind. The last row expects its own starting value, 1, back.
        int tense;
        // True when the word before the infinitive must end up as a particle that produces no
        // output. Rows without "to" have another word in that place and expect false.
        bool silentTo;
        // Expected FeatImperfectiveOfPair on the infinitive; of these rows only "began to sing"
        // sets it.
        bool imperfective;
    };
    const Row rows[] = {
        {"dared not go", TargetGerman,
         [](EnglishBuilder& b) {
             // No "to" stands here and "not" separates the two verbs, yet "go" must still be taken
             // as the infinitive that depends on "dared".
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).word(u"dared"_s, ClassEnPastForm, CatVerb);
             b.word(u"not"_s, ClassEnNounVerbOrAdjective, CatAdverb).word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         3, TenseInfinitive, false, false},
        // "hard" read as an adjective, as the dictionary gives it first: not skipped as an adverbial.
        {"works hard to earn (German: the last rule)", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun);
             b.word(u"works"_s, ClassEnVerbThirdPerson, CatVerb).base(u"work"_s).tense(1);
             b.word(u"hard"_s, ClassEnAdjective, CatAdjective)
                 .word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"earn"_s, ClassEnVerbBase, CatVerb).word(u"money"_s, ClassEnNounSingular, CatNoun);
         },
         4, TenseInfinitive2, true, false},
        {"works hard to earn (Polish: purpose verb)", TargetPolish,
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun);
             b.word(u"works"_s, ClassEnVerbThirdPerson, CatVerb).base(u"work"_s).tense(1);
             // "hard" is an adverb in this row and an adjective in the German one above. Both
             // readings must lead to the purpose kind, so a change to the skipping of adverbials
             // has to keep both rows passing.
             b.word(u"hard"_s, ClassEnNounVerbOrAdjective, CatAdverb)
                 .word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"earn"_s, ClassEnVerbBase, CatVerb);
         },
         4, TenseInfinitive2, true, false},
        {"began to sing", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"She"_s, ClassEnPronoun, CatPronoun);
             b.word(u"began"_s, ClassEnPastForm, CatVerb).base(u"begin"_s).tense(2);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"sing"_s, ClassEnVerbBase, CatVerb);
         },
         3, TenseInfinitive, true, true},
        {"what to say", TargetGerman,
         [](EnglishBuilder& b) {
             // No verb comes before the "to" here, only the pronoun "what", and the infinitive is
             // still the plain kind with a silent "to".
             b.word(u"what"_s, ClassEnPronoun, CatPronoun).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"say"_s, ClassEnVerbBase, CatVerb);
         },
         2, TenseInfinitive, true, false},
        {"tries again to earn, an adverb skipped: after a verb", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun);
             b.word(u"tries"_s, ClassEnVerbThirdPerson, CatVerb).base(u"try"_s).tense(1);
             // Same shape as the "works late" row below, with an adverb between the verb and "to".
             // Only the verb and the adverb differ, and "tries" gives the plain kind where "works"
             // gives the purpose kind.
             b.word(u"again"_s, ClassEnNounVerbOrAdjective, CatAdverb)
                 .word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"earn"_s, ClassEnVerbBase, CatVerb);
         },
         4, TenseInfinitive, true, false},
        // "work" is a verb of doing: its infinitive says what for ("arbeitet lange, um ... zu verdienen").
        {"works late to earn, an adverb skipped: German purpose verb", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun);
             b.word(u"works"_s, ClassEnVerbThirdPerson, CatVerb).base(u"work"_s).tense(1);
             b.word(u"late"_s, ClassEnNounVerbOrAdjective, CatAdverb)
                 .word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"earn"_s, ClassEnVerbBase, CatVerb);
         },
         4, TenseInfinitive2, true, false},
        {"no to: nothing changes", TargetGerman,
         [](EnglishBuilder& b) {
             // "swim" has the same class, ClassEnVerbBase, as the infinitives above. Without "to"
             // or a governing verb it must keep tense 1, which guards against turning every base
             // form into an infinitive.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).word(u"swim"_s, ClassEnVerbBase, CatVerb).tense(1);
         },
         1, 1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        row.build(b);
        englishSentence(b).SetInfinitiveKinds();
        // The row's index is used after the pass, so it holds only as long as the pass neither
        // inserts nor removes words in front of the infinitive.
        TBaseExprWord* v = b.words().WordAt(row.infinitive);
        EXPECT_EQ(v->FormCode, row.tense);
        EXPECT_EQ(v->HasFeature(FeatImperfectiveOfPair), row.imperfective);
        TBaseExprWord* to = b.words().WordAt(row.infinitive - 1);
        // Both conditions must hold for a silent "to": one that became a particle but is still
        // output, or is muted but still a preposition, counts as not silent.
        EXPECT_EQ(to->WordClass == ClassEnParticle && to->ProducesOutput == 0, row.silentTo);
    }
}

// After "let" there is no "to" to silence, but "go" must still get the plain infinitive code,
// together with RuleValue6 set to 1.
TEST(EnglishInfinitiveKinds, BareInfinitiveAfterLetHasPlainForm) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"let"_s, ClassEnVerbBase, CatVerb).word(u"go"_s, ClassEnVerbBase, CatVerb);
    englishSentence(b).SetInfinitiveKinds();
    EXPECT_EQ(b.words().WordAt(1)->FormCode, TenseInfinitive);
    EXPECT_EQ(b.words().WordAt(1)->RuleValue6, 1);
}

// English leaves out the relative pronoun in "men carrying boxes"; for Italian the pass puts one
// in, and the participle becomes a verb with a person of its own. The three words become men,
// RELAT1, carrying, boxes.
TEST(EnglishInfinitiveComplements, ItalianRelativeSubjectInsertedOnce) {
    EnglishText text(TargetItalian);
    EnglishBuilder b(text);
    b.word(u"men"_s, ClassEnNounPlural, CatNoun).group(0, 0);
    b.word(u"carrying"_s, ClassEnIngForm, CatVerb).ing(IngUseAdjectival).group(1, 1);
    b.word(u"boxes"_s, ClassEnNounPlural, CatNoun).group(2, 2);
    englishSentence(b).RenderInfinitiveComplements();
    // An ASSERT, because the checks below use positions after the insertion: "carrying" has moved
    // from 1 to 2. With any other count they would look at the wrong words.
    ASSERT_EQ(b.words().GetCount(), 4);
    EXPECT_EQ(b.words().WordAt(1)->Text, u"RELAT1"_s);
    EXPECT_TRUE(b.sentence().GroupKindIs(1, KindSubject));
    // The inserted subject must stay a group by itself and not be absorbed by the participle's
    // group that follows it.
    EXPECT_FALSE(b.sentence().InSameGroup(1, 2));
    EXPECT_EQ(b.words().WordAt(2)->TargetFormCode, 1);
    // The verb has no fixed person here; the mark makes it depend on the number of its subject, so
    // it can follow the plural "men".
    EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatPersonFromSubjectNumber));
}

// "It is the teachers that ...": it1, is, the teachers (a plural group), that.
void cleft(EnglishBuilder& b) {
    b.word(u"it1"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    // The verb starts in person 3, agreeing with "it1". The test below expects 6 after the pass,
    // so the value cannot be left over from the setup.
    b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).tense(1).person(3);
    b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer).word(u"teachers"_s, ClassEnNounPlural, CatNoun);
    // The plural is set on the group through Number = 2, besides the plural class of "teachers",
    // so the group covering words 2 and 3 is itself plural when the pass runs.
    b.group(2, 3, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) { g.Number = 2; });
    b.word(u"that"_s, ClassEnConjunction, CatConjunction);
}

// The verb must agree with the plural group in all four targets, going from 3 to 6. What differs
// is "it1": Italian and Spanish drop it, German and Polish still output it.
TEST(EnglishInfinitiveComplements, CleftItIsPluralThat) {
    struct Row {
        int target;
        bool itSilent;
    };
    for (const Row row : {Row{TargetGerman, false}, Row{TargetItalian, true}, Row{TargetSpanish, true},
                          Row{TargetPolish, false}}) {
        SCOPED_TRACE(row.target);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        cleft(b);
        englishSentence(b).RenderInfinitiveComplements();
        EXPECT_EQ(b.words().WordAt(1)->PersonNumber, 6);
        EXPECT_EQ(b.words().WordAt(0)->ProducesOutput == 0, row.itSilent);
    }
}

// "tickets available to buy" becomes a preposition with a verbal noun in Polish, as in "do
// kupienia". A negated verb puts "nie" in front of the preposition, which gives "nie do ".
TEST(EnglishInfinitiveComplements, PolishVerbalNounAfterAvailable) {
    struct Row {
        int negation;
        const char16_t* before;
    };
    for (const Row row : {Row{-1, u"do "}, Row{1, u"nie do "}}) {
        EnglishText text(TargetPolish);
        EnglishBuilder b(text);
        b.word(u"tickets"_s, ClassEnNounPlural, CatNoun).group(0, 0);
        b.word(u"available"_s, ClassEnAdjective, CatAdjective)
            .group(1, 1, GroupTypeNoun, KindPostposedAttribute);
        // The chained negation applies to the word added last, "buy" at index 3, and not to "to".
        // The value -1 is the row without negation, 1 the negated one.
        b.word(u"to"_s, ClassEnPreposition, CatPreposition)
            .word(u"buy"_s, ClassEnVerbBase, CatVerb)
            .negation(row.negation);
        englishSentence(b).RenderInfinitiveComplements();
        TBaseExprWord* buy = b.words().WordAt(3);
        EXPECT_EQ(buy->TargetFormCode, TargetFormVerbalNoun);
        // The comparison is exact, so the space at the end of "do " is part of the expected value.
        EXPECT_EQ(buy->WordsBefore, QString::fromUtf16(row.before));
    }
}

// After "glad" Polish takes "z " and a verbal noun, while FormCode stays the plain infinitive in
// both rows. The German row shows that the rewriting belongs to the target: nothing is put before
// the verb and TargetFormCode stays -1.
TEST(EnglishInfinitiveKinds, PolishGladToTakesGenitiveVerbalNoun) {
    struct Row {
        int target;
        const char16_t* before;
        int targetForm;
    };
    for (const Row row : {Row{TargetPolish, u"z ", TargetFormVerbalNoun}, Row{TargetGerman, u"", -1}}) {
        SCOPED_TRACE(row.target);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).word(u"am"_s, ClassEnVerbBase, CatVerb).tense(1);
        b.word(u"glad"_s, ClassEnAdjective, CatAdjective).word(u"to"_s, ClassEnPreposition, CatPreposition);
        b.word(u"see"_s, ClassEnVerbBase, CatVerb);
        englishSentence(b).SetInfinitiveKinds();
        TBaseExprWord* see = b.words().WordAt(4);
        EXPECT_EQ(see->FormCode, TenseInfinitive);
        EXPECT_EQ(see->WordsBefore, QString::fromUtf16(row.before));
        EXPECT_EQ(see->TargetFormCode, row.targetForm);
    }
}

// In "the problem to be solved" the words are the 0, problem 1, to 2, be 3, solved 4. Polish says
// "problem do rozwiązania", so "be" falls silent and the participle takes over as a verbal noun in
// the genitive after "do ".
TEST(EnglishInfinitiveComplements, PolishProblemToBeSolved) {
    EnglishText text(TargetPolish);
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
        .word(u"problem"_s, ClassEnNounSingular, CatNoun)
        .base(u"problem"_s);
    b.group(0, 1);
    b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"be"_s, ClassEnVerbBase, CatVerb).base(u"be"_s);
    b.word(u"solved"_s, ClassEnEdForm, CatVerb).ed(EdUseAdjectival);
    englishSentence(b).RenderInfinitiveComplements();
    EXPECT_EQ(b.words().WordAt(3)->ProducesOutput, 0);
    EXPECT_EQ(b.words().WordAt(4)->TargetFormCode, TargetFormVerbalNoun);
    EXPECT_EQ(b.words().WordAt(4)->WordsBefore, u"do "_s);
    EXPECT_EQ(b.words().WordAt(4)->RuleValue2, CaseGenitive);
}

} // namespace
} // namespace wf::infinitives_test
