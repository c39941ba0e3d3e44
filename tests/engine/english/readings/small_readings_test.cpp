// The readings of like, left, one, little and the way.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/english/english_pass_sentence.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::small_readings_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::englishState;
using testing::EnglishText;

// "left" has its own entries for two readings, left0 and left4, while its verb readings go to the
// entry "leave", so the tests expect the Text "leave" there. The renderings are German even in the
// tests that run for Polish, which lets a Polish wording in a result show that a rule supplied it.
const QStringList Lexicon = {
    u"like1_6 mögen *50"_s,      u"like2_51 wie *62"_s,
    u"leave_6 verlassen *51t"_s, u"left0_1 Linke *20o"_s,
    u"left4_4 übrig *70"_s,      u"one1_50 man *60"_s,
    u"it2_50 es *60"_s,          u"you2_50 dich *60"_s,
    u"little_4 klein *70"_s,     u"a little_5 ein wenig *69"_s,
    u"umbrella_1 Schirm *10"_s,  u"way_1 Weg *10"_s,
};

// A sentence assembled word by word through the builder, so that a single reading method can be
// called on it without the rest of the analysis. The builder takes over the expression through the
// unique_ptr, whereas the list stays with the text, whose raw pointer is passed in. That is why
// each test declares its EnglishText first.
struct Sentence {
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    // The static_cast holds because the constructor hands the builder a TExpressionEn and nothing
    // else.
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    // Takes a word index, not a group index: g(3) is the group that word 3 belongs to. After a
    // split or a merge the same index can therefore lead to another group.
    TBaseExprGroup* g(int i) { return b.words().GetWord(i)->GetGroup(); }
    EnglishBuilder b;
};

// Adds a word that is a noun group by itself, the usual shape of a pronoun or bare noun in these
// tests. The kind can be given as a code or left out, in which case the group starts without a
// function.
void grouped(EnglishBuilder& b, const QString& t, TWordClass cls, TCategory cat,
             testing::TKindArg kind = KindNoFunction) {
    const int at = b.words().GetCount();
    b.word(t, cls, cat).group(at, at, GroupTypeNoun, kind);
}

// In all rows "like" starts with the same undecided class and category, so the result rests on its
// neighbours alone. A group of kind 7 before it, or the auxiliary "do", leads to the verb like1; a
// noun group without a function or a form of "be" leads to the preposition like2.
TEST(EnglishLike, Readings) {
    const struct {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int at;
        QString text;
        TWordClass wordClass;
    } rows[] = {
        {"I like music",
         [](EnglishBuilder& b) {
             grouped(b, u"I"_s, ClassEnPronoun, CatPronoun, 7);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
             grouped(b, u"music"_s, ClassEnNounSingular, CatNoun);
         },
         1, u"like1"_s, ClassEnVerbBase},
        {"they do like",
         [](EnglishBuilder& b) {
             grouped(b, u"they"_s, ClassEnPronoun, CatPronoun, 7);
             // The auxiliary stands between the subject and "like", so the verb reading must be
             // found even though the word directly before is not a noun group, and although no
             // object follows.
             b.word(u"do"_s, ClassNoOutput, CatVerb).aux();
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
         },
         2, u"like1"_s, ClassEnVerbBase},
        {"a man like him",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
             b.word(u"man"_s, ClassEnNounSingular, CatNoun).group(0, 1);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
             grouped(b, u"him"_s, ClassEnPronoun, CatPronoun);
         },
         2, u"like2"_s, ClassEnPreposition},
        {"he is like",
         [](EnglishBuilder& b) {
             grouped(b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
         },
         2, u"like2"_s, ClassEnPreposition},
        {"dogs like bones",
         [](EnglishBuilder& b) {
             // The plural noun carries kind 7, unlike "man" in the row with "him", whose group has
             // no function. Both sentences have a noun group right after "like", so that alone
             // does not settle the reading.
             grouped(b, u"dogs"_s, ClassEnNounPlural, CatNoun, 7);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
             grouped(b, u"bones"_s, ClassEnNounPlural, CatNoun);
         },
         1, u"like1"_s, ClassEnVerbBase},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        r.build(t.b);
        // The method is called directly with the word's index. Text and WordClass are checked
        // together because a reading consists of both: the numbered entry and the decided class.
        t.s().ResolveLike(r.at);
        EXPECT_EQ(t.w(r.at)->Text, r.text);
        EXPECT_EQ(t.w(r.at)->WordClass, r.wordClass);
    }
}

// The reading of "like" also changes other words. Once it is a verb, the group behind it becomes
// its object, and a modal in front of it is tied to it as the word that governs the infinitive.
TEST(EnglishLike, ObjectAfterTheVerbAndTheModalChain) {
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"I"_s, ClassEnPronoun, CatPronoun, 7);
        t.b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
        // The pronoun goes in as it1 with kind 7, the same kind as the subject, so both the switch
        // to it2 and the change to KindObject must come from ResolveLike.
        grouped(t.b, u"it1"_s, ClassEnPronoun, CatPronoun, 7);
        t.s().ResolveLike(1);
        EXPECT_EQ(t.w(2)->Text, u"it2"_s);
        EXPECT_EQ(t.g(2)->Kind, KindObject);
    }
    {
        // "I can like it": the modal governs the infinitive.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"I"_s, ClassEnPronoun, CatPronoun, 7);
        t.b.word(u"can"_s, ClassNoOutput, CatVerb).aux();
        // The words built here stop at "like", so the infinitive has to be recognised from the
        // modal alone, without an object to support it.
        t.b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
        t.s().ResolveLike(2);
        EXPECT_EQ(t.w(2)->Text, u"like1"_s);
        EXPECT_EQ(t.w(2)->WordClass, ClassEnVerbBase);
        EXPECT_EQ(t.w(2)->FormCode, TenseInfinitive);
        EXPECT_EQ(t.w(2)->PersonNumber, 7);
        // The link is recorded on both ends, one feature on the modal and another on the
        // infinitive. The chain lookups below are expected to agree with it in both directions:
        // from word 2 back to 1 and from word 1 forward to 2.
        EXPECT_TRUE(t.w(1)->HasFeature(FeatModalGoverning));
        EXPECT_TRUE(t.w(2)->HasFeature(FeatGovernedByModal));
        EXPECT_EQ(t.s().FindChainPartner(2, true), 1);
        EXPECT_EQ(t.s().FindChainTail(1, true), 2);
        EXPECT_TRUE(t.s().IsInfinitive(2));
    }
}

// The rows cover the verb "leave" as past form and as participle, the remainder sense left4 and
// the adjective left0. As one form serves them all, the cases differ in what surrounds it: "have"
// before it, another finite verb, a relative clause, a noun after it or a following "by".
TEST(EnglishLeft, Readings) {
    const struct {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int at;
        QString text;
        TWordClass wordClass;
        // Compared with CategoryMark1. It is EdUseAdjectival where "left" describes the noun
        // before it as a participle, and 0 in the other rows, left4 in "the money left is small"
        // among them.
        int edUse;
    } rows[] = {
        {"he has left: the perfect",
         [](EnglishBuilder& b) {
             grouped(b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
             b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
         },
         2, u"leave"_s, ClassEnPastParticiple, 0},
        {"there is nothing left",
         [](EnglishBuilder& b) {
             // "is" already serves as the verb, and "left" is built into one group with "nothing".
             // The result is left4 as an adjectival participle; the test after this one looks at
             // how the shared group is divided.
             b.word(u"there"_s, ClassEnAdverb, CatAdverb);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
             b.word(u"nothing"_s, ClassEnPronoun, CatPronoun);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided).group(2, 3);
         },
         3, u"left4"_s, ClassEnPastParticiple, EdUseAdjectival},
        {"he left the house",
         [](EnglishBuilder& b) {
             grouped(b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             b.word(u"house"_s, ClassEnNounSingular, CatNoun).group(2, 3);
         },
         1, u"leave"_s, ClassEnPastForm, 0},
        {"the left hand",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             // The one row where "left" starts as an adjective and not as an -ed form. The class
             // stays as it was and just the Text changes, to left0.
             b.word(u"left"_s, ClassEnAdjective, CatUndecided);
             b.word(u"hand"_s, ClassEnNounSingular, CatNoun).group(0, 2);
         },
         1, u"left0"_s, ClassEnAdjective, 0},
        {"the parcel left by him",
         [](EnglishBuilder& b) {
             grouped(b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
             // "saw" is the finite verb, so "left" after "parcels" cannot be a second one, and
             // "by" points to a participle. Compare "he left the house", where no other verb
             // exists and the past form is right.
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).tense(2);
             b.word(u"parcels"_s, ClassEnNounPlural, CatNoun).group(2, 2);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
             b.word(u"by"_s, ClassEnPreposition, CatPreposition);
         },
         3, u"leave"_s, ClassEnPastParticiple, EdUseAdjectival},
        {"the man who came yesterday left: the past of leave",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             b.word(u"man"_s, ClassEnNounSingular, CatNoun).group(0, 1);
             b.word(u"who"_s, ClassEnPronoun, CatPronoun);
             // There is a finite verb before "left" here too, but "came" belongs to the clause
             // opened by "who". Counting it as the verb of the main clause would wrongly make
             // "left" a participle.
             b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
             b.word(u"yesterday"_s, ClassEnAdverb, CatAdverb);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
         },
         5, u"leave"_s, ClassEnPastForm, 0},
        {"the man left: the only verb",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             b.word(u"man"_s, ClassEnNounSingular, CatNoun).group(0, 1);
             // No other verb and nothing after it: "left" has to be the past form, or the sentence
             // would have no predicate at all.
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
         },
         2, u"leave"_s, ClassEnPastForm, 0},
        {"the money left is small: what is left",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             b.word(u"money"_s, ClassEnNounSingular, CatNoun).group(0, 1);
             b.word(u"left"_s, ClassEnEdForm, CatUndecided);
             // This verb comes after "left", which makes the difference from "the man left". The
             // reading is left4, yet the class stays ClassEnEdForm, whereas in "there is nothing
             // left" it becomes the past participle.
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
             b.word(u"small"_s, ClassEnAdjective, CatAdjective);
         },
         2, u"left4"_s, ClassEnEdForm, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        r.build(t.b);
        t.s().ResolveLeft(r.at);
        EXPECT_EQ(t.w(r.at)->Text, r.text);
        EXPECT_EQ(t.w(r.at)->WordClass, r.wordClass);
        EXPECT_EQ(t.w(r.at)->CategoryMark1, r.edUse);
    }
}

// Picks up three of the sentences above to check what the reading does to the words and groups
// around "left", which the table does not look at.
TEST(EnglishLeft, GroupsAfterTheReading) {
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
        t.b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
        t.b.word(u"left"_s, ClassEnEdForm, CatUndecided);
        t.s().ResolveLeft(2);
        // The perfect is marked on both words: "has" as the "have" of the perfect and "left" as
        // its participle.
        EXPECT_TRUE(t.w(1)->HasFeature(FeatHaveOfPerfect));
        EXPECT_TRUE(t.w(2)->HasFeature(FeatPerfect));
        EXPECT_FALSE(t.b.words().IsRealGroup(t.g(2))); // a perfect participle gets no group
    }
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        t.b.word(u"there"_s, ClassEnAdverb, CatAdverb);
        t.b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
        t.b.word(u"nothing"_s, ClassEnPronoun, CatPronoun);
        // "nothing left" goes in as one group, 2 to 3. It must come out as two: "nothing" keeps
        // word 2, and "left" gets a group of its own that begins at 3.
        t.b.word(u"left"_s, ClassEnEdForm, CatUndecided).group(2, 3);
        t.s().ResolveLeft(3);
        // An ASSERT, since the checks that follow read the fields of this group and mean nothing
        // if the word has no real one.
        ASSERT_TRUE(t.b.words().IsRealGroup(t.g(3)));
        EXPECT_EQ(t.g(3)->First, 3);
        EXPECT_EQ(t.g(3)->Kind, KindPostposedAttribute); // adjectival after "nothing"
        EXPECT_EQ(t.g(2)->Last, 2);
    }
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"he"_s, ClassEnPronoun, CatPronoun, 7);
        t.b.word(u"left"_s, ClassEnEdForm, CatUndecided);
        t.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
        // The group is built without a kind, so the object function found afterwards was assigned
        // because "left" was read as the verb that takes "the house".
        t.b.word(u"house"_s, ClassEnNounSingular, CatNoun).group(2, 3);
        t.s().ResolveLeft(1);
        EXPECT_EQ(t.g(3)->Kind, KindObject);
    }
}

// The following verb and the target language decide together. With "must", "needs" or "works",
// "one" becomes one1 and the verb is marked impersonal; one1 is then spoken in German but silent
// in the Polish and French rows. "one is" stands apart: Polish switches to one1 without silencing
// it or marking the verb, and German keeps plain "one".
TEST(EnglishOne, Readings) {
    const struct {
        const char* name;
        int target;
        const char16_t* next;
        TWordClass nextClass;
        QString text;
        int output;
        // Whether the verb, word 1, gets FeatImpersonalVerb. It is a separate column because the
        // new Text does not imply it: the Polish "one is" has one1 but no mark.
        bool marked;
    } rows[] = {
        {"One must: German man", TargetGerman, u"must", ClassNoOutput, u"one1"_s, 1, true},
        {"One must: silent for Polish", TargetPolish, u"must", ClassNoOutput, u"one1"_s, 0, true},
        {"one needs: French", TargetFrench, u"needs", ClassEnVerbThirdPerson, u"one1"_s, 0, true},
        {"one works: third person", TargetGerman, u"works", ClassEnVerbThirdPerson, u"one1"_s, 1, true},
        {"one is: only Polish", TargetPolish, u"is", ClassEnVerbThirdPerson, u"one1"_s, 1, false},
        {"one is: not for German", TargetGerman, u"is", ClassEnVerbThirdPerson, u"one"_s, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"one"_s, ClassEnNumeral, CatPronoun, 7);
        t.b.word(QString::fromUtf16(r.next), r.nextClass, CatVerb);
        t.s().ResolveOne(0);
        EXPECT_EQ(t.w(0)->Text, r.text);
        EXPECT_EQ(t.w(0)->ProducesOutput, r.output);
        EXPECT_EQ(t.w(1)->HasFeature(FeatImpersonalVerb), r.marked);
    }
}

// The same sentence is run for both languages to separate the common part from the German one. The
// flag on the group of "one" is expected in either case; the silent "of", the genitive and the
// article are expected for German alone.
TEST(EnglishOne, OneOfTheMenTakesTheGermanGenitive) {
    for (const int target : {TargetGerman, TargetPolish}) {
        SCOPED_TRACE(target);
        EnglishText text(target, {.Main = Lexicon});
        Sentence t(text);
        grouped(t.b, u"one"_s, ClassEnNumeral, CatPronoun, 7);
        t.b.word(u"of"_s, ClassEnPreposition, CatPreposition);
        t.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
        t.b.word(u"men"_s, ClassEnNounPlural, CatNoun).group(2, 3, GroupTypeNoun, KindPrepositional);
        t.s().ResolveOne(0);
        EXPECT_TRUE(t.g(0)->HasFlag(GFlagChainGender2));
        const bool german = target == TargetGerman;
        EXPECT_EQ(t.w(1)->ProducesOutput, german ? 0 : 1);
        // For Polish these two checks make sure that the noun's group is left without a case and
        // without an article while "of" stays spoken.
        EXPECT_EQ(t.g(3)->TargetCase, german ? CaseGenitive : CaseNone);
        EXPECT_EQ(t.g(3)->ArticleKind, german ? 1 : 0);
    }
}

TEST(EnglishOne, GenderFromTheNounItStandsFor) {
    // "I lost my umbrella. I need a new one.": the umbrella of the sentence before.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // Both sentences are built on the same text, and this one first, so that it lies before the
    // sentence with "one" when the noun is looked up.
    Sentence first(text);
    grouped(first.b, u"I"_s, ClassEnPronoun, CatPronoun, 7);
    first.b.word(u"lost"_s, ClassEnPastForm, CatVerb);
    grouped(first.b, u"umbrella"_s, ClassEnNounSingular, CatNoun, 12);
    // grouped() returns nothing, so the gender cannot be chained to it as is done for "car" below
    // and needs a call of its own straight after "umbrella".
    first.b.set([](TExprWordEn& w) { w.TargetGender = 0; });
    Sentence t(text);
    grouped(t.b, u"I"_s, ClassEnPronoun, CatPronoun, 7);
    t.b.word(u"need"_s, ClassEnVerbBaseOrPresent, CatVerb);
    t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
    t.b.word(u"new"_s, ClassEnAdjective, CatAdjective);
    t.b.word(u"one"_s, ClassEnNounSingular, CatNoun).group(2, 4, GroupTypeNoun, KindObject);
    t.s().ResolveOne(4);
    EXPECT_EQ(t.g(4)->Gender, 0);
    // "the red one": the adjective stands for the noun, "one" is silent.
    EXPECT_EQ(t.w(4)->ProducesOutput, 0);

    // Within the sentence, with an adjective before both: the noun is remembered.
    EnglishText text2(TargetGerman, {.Main = Lexicon});
    // A new text keeps the umbrella out of reach: the gender found here can come only from the
    // sentence itself.
    Sentence u(text2);
    u.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
    u.b.word(u"old"_s, ClassEnAdjective, CatAdjective);
    u.b.word(u"car"_s, ClassEnNounSingular, CatNoun).group(0, 2).set([](TExprWordEn& w) {
        // A value different from the 0 given to the umbrella, so the two halves of the test cannot
        // pass on the same leftover gender.
        w.TargetGender = 4;
    });
    u.b.word(u"and"_s, ClassEnConjunction, CatConjunction);
    u.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
    u.b.word(u"new"_s, ClassEnAdjective, CatAdjective);
    u.b.word(u"one"_s, ClassEnNounSingular, CatNoun).group(4, 6);
    u.s().ResolveOne(6);
    EXPECT_EQ(u.g(6)->Gender, 4);
    // Holds the index of the noun within the sentence: "car" is word 2 of "the old car and the new
    // one", and "one" is word 6. In this half both the gender and the link back to the noun are
    // checked.
    EXPECT_EQ(u.s().EnglishWord(6)->ReferredNoun, 2);
}

// Three phrases are built on one text, once per language. The Polish run must show the effects,
// and the German run is the control that the same calls leave the same words unmarked.
TEST(EnglishLittleAndTheWay, PolishOnly) {
    for (const int target : {TargetPolish, TargetGerman}) {
        SCOPED_TRACE(target);
        EnglishText text(target, {.Main = Lexicon});
        // "a little boy": a person after it.
        testing::Sentence t(
            text,
            {{u"a", ClassEnDefiniteArticle, CatDeterminer},
             {u"little", ClassEnAdjective, CatAdjective},
             {u"boy", ClassEnNounSingular, CatNoun, [](TExprWordEn& w) { w.AddFeature(FeatPerson); }}},
            {{0, 2, 0}});
        t.s->ResolveLittle(1);
        const bool polish = target == TargetPolish;
        EXPECT_EQ(t.word(1)->HasFeature(FeatTranslationSetByRule), polish);
        // The wording is checked just for Polish. The lexicon gives "klein" for "little", so a
        // translation that starts with "mały" must have been put there by the rule.
        if (polish) {
            QString main;
            t.word(1)->GetMainTranslation(true, main);
            EXPECT_TRUE(main.startsWith(u"mały"_s)) << main.toStdString();
        }

        // "a little tired": the group goes on after "a little", and is adjective-only.
        testing::Sentence tired(
            text, {{u"a little", ClassEnAdverb, CatAdverb}, {u"tired", ClassEnAdjective, CatAdjective}},
            {{0, 1, 18}});
        // Here "a little" is already one word at index 0, so the method has to handle the merged
        // adverb as well as the bare adjective at index 1 of the phrase before.
        tired.s->ResolveLittle(0);
        EXPECT_EQ(tired.word(0)->HasFeature(FeatNoPolishNumberForm), polish);
        if (polish) {
            QString main;
            tired.word(0)->GetMainTranslation(true, main);
            EXPECT_TRUE(main.contains(u"trochę"_s)) << main.toStdString();
        }

        // "the way he talks".
        testing::Sentence w(
            text,
            {{u"the", ClassEnIndefiniteArticle, CatDeterminer},
             {u"way", ClassEnNounSingular, CatNoun},
             {u"he", ClassEnPronoun, CatPronoun},
             {u"talks", ClassEnVerbThirdPerson, CatVerb, [](TExprWordEn& x) { x.FormCode = 1; }}},
            {{0, 1, 0}, {2, 2, 7}});
        // The return value is true in both languages, even though the marks on the next word are
        // set for Polish alone. A true result therefore does not tell that anything was changed.
        EXPECT_TRUE(w.s->ResolveTheWay(1));
        // The marks belong on "he", the word after "way", where the clause begins, and not on
        // "way" itself.
        EXPECT_EQ(w.word(2)->HasFeature(FeatNoContactRelative), polish);
        EXPECT_EQ(w.word(2)->HasFeature(FeatClauseStart), polish);
        // Asked about word 0, the article, the method must decline, although "way" stands right
        // after it: the index has to point at "way" itself.
        EXPECT_FALSE(w.s->ResolveTheWay(0));
    }
}

} // namespace
} // namespace wf::small_readings_test
