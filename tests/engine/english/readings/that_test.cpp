// The readings of "that": each rule by its context, the probe that changes nothing, the re-decision of
// an already numbered reading, and the regrouping of the applying call.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::that_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::englishState;
using testing::EnglishText;

// Every numbered reading the cases expect, that1 to that8, has an entry here, so a decision can be
// followed by a lookup of the chosen form.
const QStringList Lexicon = {
    u"that1_56 jener *60"_s, u"that2_50 das *60a"_s, u"that3_50 der *60b"_s, u"that4_52 dass *62"_s,
    u"that5_50 der *60b"_s,  u"that6_50 was *60"_s,  u"that7_5 so *69"_s,    u"that8_52 erst *69"_s,
};

// Holds one sentence under construction; text must outlive it, because the expression is built
// over the raw pointer text.List.get().
struct Sentence {
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    // The unchecked cast holds because the constructor hands the builder a TExpressionEn and
    // nothing replaces it.
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    EnglishBuilder b;
};

// The count before the append is the index of the new word, so group(at, at) wraps exactly that
// word.
void pronoun(EnglishBuilder& b, const QString& t) {
    const int at = b.words().GetCount();
    b.word(t, ClassEnPronoun, CatPronoun).group(at, at);
}
void noun(EnglishBuilder& b, const QString& t, bool grouped = true) {
    const int at = b.words().GetCount();
    b.word(t, ClassEnNounSingular, CatNoun);
    if (grouped) b.group(at, at);
}
// Class and category stay undecided so that the choice is left to ResolveThat; the text can be
// replaced to try a capital, an already numbered form or another word.
void that(EnglishBuilder& b, const QString& t = u"that"_s) {
    b.word(t, ClassNoOutput, CatUndecided);
}
// For past forms only, tense 2; the cases in the present tense add their verb directly with
// tense(1).
void verb(EnglishBuilder& b, const QString& t, const QString& base, std::initializer_list<TFeature> f = {}) {
    b.word(t, ClassEnPastForm, CatVerb).base(base).tense(2).features(f);
}

// One context and its expected result; at is the zero-based index, in build order, of the word to
// decide.
struct Case {
    const char* name;
    std::function<void(EnglishBuilder&)> build;
    int at;
    QString reading;
};

const Case Cases[] = {
    {"last word before a colon: conjunction",
     [](EnglishBuilder& b) {
         // The colon is passed to end() and not added as a word, so "that" at index 2 is still the
         // last one.
         pronoun(b, u"he"_s);
         verb(b, u"said"_s, u"say"_s);
         that(b);
         b.end(u":"_s);
     },
     2, u"that4"_s},
    {"last word: determiner",
     [](EnglishBuilder& b) {
         pronoun(b, u"I"_s);
         verb(b, u"liked"_s, u"like"_s);
         that(b);
     },
     2, u"that1"_s},
    {"so that at the end: not a determiner",
     [](EnglishBuilder& b) {
         // "that" is last here as in the case above, but the "so" directly before it turns that1
         // into that4.
         pronoun(b, u"he"_s);
         verb(b, u"left"_s, u"leave"_s);
         b.word(u"so"_s, ClassEnAdverb, CatAdverb);
         that(b);
     },
     3, u"that4"_s},
    {"that of",
     [](EnglishBuilder& b) {
         pronoun(b, u"he"_s);
         verb(b, u"took"_s, u"take"_s);
         that(b);
         b.word(u"of"_s, ClassEnPreposition, CatPreposition);
         noun(b, u"John"_s);
     },
     2, u"that1"_s},
    {"because that before a noun group",
     [](EnglishBuilder& b) {
         // What follows decides: the pronoun group "it" gives that1 here, while the verb "was" in
         // the next case gives that2.
         pronoun(b, u"he"_s);
         verb(b, u"left"_s, u"leave"_s);
         b.word(u"because"_s, ClassEnConjunction, CatConjunction);
         that(b);
         pronoun(b, u"it"_s);
         verb(b, u"rained"_s, u"rain"_s);
     },
     3, u"that1"_s},
    {"because that alone",
     [](EnglishBuilder& b) {
         pronoun(b, u"he"_s);
         verb(b, u"left"_s, u"leave"_s);
         b.word(u"because"_s, ClassEnConjunction, CatConjunction);
         that(b);
         verb(b, u"was"_s, u"be"_s);
         b.word(u"late"_s, ClassEnAdjective, CatAdjective);
     },
     3, u"that2"_s},
    {"That is true: demonstrative pronoun",
     [](EnglishBuilder& b) {
         // Only the capital separates this from the next case: "That" comes back unchanged and
         // without a number, "that" becomes that2.
         that(b, u"That"_s);
         b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
         b.word(u"true"_s, ClassEnAdjective, CatAdjective);
     },
     0, u"That"_s},
    {"that is true: demonstrative pronoun",
     [](EnglishBuilder& b) {
         that(b);
         b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
         b.word(u"true"_s, ClassEnAdjective, CatAdjective);
     },
     0, u"that2"_s},
    {"anything that moves",
     [](EnglishBuilder& b) {
         // "anything" is added as a bare word with no group, unlike the pronoun "he" before it.
         pronoun(b, u"he"_s);
         verb(b, u"shot"_s, u"shoot"_s);
         b.word(u"anything"_s, ClassEnPronoun, CatPronoun);
         that(b);
         b.word(u"moves"_s, ClassEnVerbThirdPerson, CatVerb).tense(1);
     },
     3, u"that6"_s},
    {"the man that came: relative before a verb",
     [](EnglishBuilder& b) {
         b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
         b.word(u"man"_s, ClassEnNounSingular, CatNoun).group(0, 1);
         that(b);
         verb(b, u"came"_s, u"come"_s, {FeatIntransitive});
     },
     2, u"that3"_s},
    {"said that he: conjunction",
     [](EnglishBuilder& b) {
         pronoun(b, u"he"_s);
         verb(b, u"said"_s, u"say"_s, {FeatTransitive});
         that(b);
         pronoun(b, u"he"_s);
         verb(b, u"was"_s, u"be"_s);
         b.word(u"ill"_s, ClassEnAdjective, CatAdjective);
     },
     2, u"that4"_s},
    {"the book that he read, read both ways: relative with its own subject",
     [](EnglishBuilder& b) {
         // This case and the two after it share one shape and differ in the verb's features: both
         // features give that5, transitive alone gives that3, intransitive alone gives that4.
         b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
         b.word(u"book"_s, ClassEnNounSingular, CatNoun).group(0, 1);
         that(b);
         pronoun(b, u"he"_s);
         verb(b, u"read"_s, u"read"_s, {FeatTransitive, FeatIntransitive});
     },
     2, u"that5"_s},
    {"the book that he read, read transitively only: relative",
     [](EnglishBuilder& b) {
         b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
         b.word(u"book"_s, ClassEnNounSingular, CatNoun).group(0, 1);
         that(b);
         pronoun(b, u"he"_s);
         verb(b, u"read"_s, u"read"_s, {FeatTransitive});
     },
     2, u"that3"_s},
    {"the fact that he slept: intransitive, conjunction",
     [](EnglishBuilder& b) {
         b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
         b.word(u"fact"_s, ClassEnNounSingular, CatNoun).group(0, 1);
         that(b);
         pronoun(b, u"he"_s);
         verb(b, u"slept"_s, u"sleep"_s, {FeatIntransitive});
     },
     2, u"that4"_s},
    {"it is that big: degree adverb",
     [](EnglishBuilder& b) {
         pronoun(b, u"it"_s);
         b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
         that(b);
         b.word(u"big"_s, ClassEnAdjective, CatAdjective);
     },
     2, u"that7"_s},
    {"not till noon that he came",
     [](EnglishBuilder& b) {
         // "not till" goes in as a single word, so the indexes are it 0, was 1, not till 2, noon
         // 3, that 4.
         pronoun(b, u"it"_s);
         verb(b, u"was"_s, u"be"_s);
         b.word(u"not till"_s, ClassEnConjunction, CatConjunction);
         noun(b, u"noon"_s);
         that(b);
         pronoun(b, u"he"_s);
         verb(b, u"came"_s, u"come"_s, {FeatIntransitive});
     },
     4, u"that8"_s},
    {"I know that man",
     [](EnglishBuilder& b) {
         pronoun(b, u"I"_s);
         b.word(u"know"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
         that(b);
         noun(b, u"man"_s);
     },
     2, u"that1"_s},
    {"those men: a plural group makes it a conjunction",
     [](EnglishBuilder& b) {
         pronoun(b, u"I"_s);
         b.word(u"know"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
         that(b);
         b.word(u"men"_s, ClassEnNounPlural, CatNoun)
             .group(3, 3, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) { g.Number = 2; });
     },
     2, u"that4"_s},
    {"a numbered reading is decided again",
     [](EnglishBuilder& b) {
         // The word enters as that4 and must leave as that1, so a number already on the word may
         // not be taken as settled.
         pronoun(b, u"I"_s);
         b.word(u"know"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
         that(b, u"that4"_s);
         noun(b, u"man"_s);
     },
     2, u"that1"_s},
    {"a word that is no that",
     [](EnglishBuilder& b) {
         // "thatch" shares its first four letters with "that"; its reading must be its own text,
         // so matching a prefix is not enough.
         pronoun(b, u"I"_s);
         that(b, u"thatch"_s);
     },
     1, u"thatch"_s},
};

// The order of the calls matters: probe and ClassifyThat need the undecided sentence, so the
// applying call, which rewrites the word, comes last.
TEST(EnglishThat, ReadingsByContext) {
    for (const Case& c : Cases) {
        // EXPECT failures do not stop the loop, so the trace is what tells which case a message
        // belongs to.
        SCOPED_TRACE(c.name);
        // Text and sentence are built anew for each case, because the applying call leaves the
        // sentence changed.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        c.build(t.b);
        // Taken after building and before the first call, so that any trace left by the probe
        // shows up as a difference.
        const QString before = englishState(t.s());
        QString probed;
        t.s().ResolveThat(c.at, true, probed);
        EXPECT_EQ(probed, c.reading);
        EXPECT_EQ(englishState(t.s()), before); // the probe changes nothing
        EXPECT_EQ(t.s().ClassifyThat(c.at), c.reading);
        QString applied;
        // A separate string keeps the probe's answer from standing in for a result the applying
        // call failed to write.
        t.s().ResolveThat(c.at, false, applied);
        EXPECT_EQ(applied, c.reading);
        EXPECT_EQ(t.w(c.at)->Text, c.reading);
    }
}

// Checks what applying does beyond the word's text; each block has its own sentence, so no block
// sees the groups or features of another.
TEST(EnglishThat, ApplyingTheReading) {
    // that1 joins the noun after it.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        pronoun(t.b, u"I"_s);
        t.b.word(u"know"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
        that(t.b);
        noun(t.b, u"man"_s);
        QString r;
        t.s().ResolveThat(2, false, r);
        // "man" started as a group of its own, 3 to 3; its group must now begin at 2, which takes
        // "that" in.
        EXPECT_EQ(t.s().GetGroupFirst(3), 2);
        EXPECT_TRUE(t.w(2)->HasFeature(FeatUsedAsDeterminer));
    }
    // that2: its own group, neuter singular.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        that(t.b);
        t.b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
        t.b.word(u"true"_s, ClassEnAdjective, CatAdjective);
        QString r;
        t.s().ResolveThat(0, false, r);
        TBaseExprGroup* g = t.w(0)->GetGroup();
        // ASSERT and not EXPECT, because the lines below dereference g; the builder gave "that" no
        // group, so a real one must come from the call.
        ASSERT_TRUE(t.b.words().IsRealGroup(g));
        EXPECT_EQ(g->Kind, KindSubject);
        EXPECT_EQ(g->Gender, GroupGenderNeuter);
        EXPECT_EQ(g->Number, 1);
        EXPECT_TRUE(t.w(0)->HasFeature(FeatGroupHead));
    }
    // that3 before "were": a plural group of the third person.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        t.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
        // The group covers "the men", words 0 and 1, and leaves "that" at index 2 outside, so the
        // group examined below is a separate one.
        t.b.word(u"men"_s, ClassEnNounPlural, CatNoun).group(0, 1);
        that(t.b);
        t.b.word(u"were"_s, ClassEnPastForm, CatVerb).base(u"be"_s).tense(2);
        t.b.word(u"here"_s, ClassEnAdverb, CatAdverb);
        QString r;
        t.s().ResolveThat(2, false, r);
        EXPECT_EQ(r, u"that3"_s);
        TBaseExprGroup* g = t.w(2)->GetGroup();
        ASSERT_TRUE(t.b.words().IsRealGroup(g));
        EXPECT_EQ(g->Number, 2);
        EXPECT_EQ(g->PersonNumber, 6);
    }
    // that4 opens a clause.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        pronoun(t.b, u"he"_s);
        verb(t.b, u"said"_s, u"say"_s);
        that(t.b);
        pronoun(t.b, u"he"_s);
        verb(t.b, u"was"_s, u"be"_s);
        QString r;
        // Checked before the call as well, so that the later true can only be the work of
        // ResolveThat.
        EXPECT_FALSE(t.w(2)->HasFeature(FeatClauseStart));
        t.s().ResolveThat(2, false, r);
        EXPECT_TRUE(t.w(2)->HasFeature(FeatClauseStart));
    }
    // that7 opens the group of the adjective after it.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        pronoun(t.b, u"it"_s);
        t.b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
        that(t.b);
        // Here the adjective has its own group, 3 to 3, unlike in the table case, so there is a
        // group whose start can move to 2.
        t.b.word(u"big"_s, ClassEnAdjective, CatAdjective).group(3, 3, GroupTypeNoun, KindPredicative);
        QString r;
        t.s().ResolveThat(2, false, r);
        EXPECT_EQ(r, u"that7"_s);
        EXPECT_EQ(t.s().GetGroupFirst(3), 2);
        EXPECT_TRUE(t.w(2)->HasFeature(FeatUsedAsDeterminer));
    }
}

} // namespace
} // namespace wf::that_test
