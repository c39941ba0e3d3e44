// -ed forms read as participle or finite verb: the rules by their context, reported speech across the
// sentence boundary, the test-only promise, the two threshold tests and the regrouping of the decision.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::participles_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::englishState;
using testing::EnglishText;

// Checks how an -ed form is settled as participle or finite verb, and what that decision changes
// around it. Sentence pairs a builder with the TExpressionEn it fills; the tests add words, call
// the rules and read the score and CategoryMark1. The score runs towards finite: 100 is a clear
// verb, 0 a clear participle, 10 a weak verb. With true as its second argument ResolveParticiple
// only reports; with false it also writes the use and may change groups and neighbouring words.
// Sentences made from one EnglishText share its list, so one can be judged by the end of another.
struct Sentence {
    // The builder is given a TExpressionEn explicitly, which is what makes the static cast in s()
    // valid. The sentence is built on the list held by text, so each test declares text first and
    // lets it outlive the sentence.
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    EnglishBuilder b;
};

// Shorthands for the words the cases need.
void noun(EnglishBuilder& b, const QString& t, TWordClass c = ClassEnNounSingular) {
    b.word(t, c, CatNoun);
}
// Leaving out the features makes the form transitive only, which the "wanted" row relies on; a
// verb that can also stand without an object must be given both features.
void ed(EnglishBuilder& b, const QString& t, const QString& base,
        std::initializer_list<TFeature> f = {FeatTransitive}) {
    b.word(t, ClassEnEdForm, CatVerb).base(base).features(f);
}

// A use of 0 means that CategoryMark1 stays unsettled even after the applying call. Score and use
// are separate: 10 and 100 both go with EdUseVerbal.
struct Case {
    const char* name;
    std::function<void(EnglishBuilder&)> build;
    int at;    // the -ed form
    int use;   // the use it gets
    int score; // the score the call returns
};

TEST(EnglishParticiples, DecisionsByContext) {
    const Case cases[] = {
        {"feature 42: finite, untouched",
         [](EnglishBuilder& b) {
             // FeatPerfect on the form already ties it to a perfect, so the answer is 100, yet the
             // applying call leaves the mark at 0.
             b.word(u"has"_s, ClassNoOutput, CatVerb).aux();
             ed(b, u"built"_s, u"build"_s, {FeatTransitive, FeatPerfect});
         },
         1, 0, 100},
        {"Founded in 1900, the firm: participle at the start",
         [](EnglishBuilder& b) {
             ed(b, u"Founded"_s, u"found"_s);
             b.word(u"in"_s, ClassEnPreposition, CatPreposition);
             b.word(u"1900"_s, ClassEnNumeral, CatNumeral).group(2, 2, GroupTypeNoun, KindPrepositional);
             b.word(u","_s, ClassNoOutput, CatNone);
         },
         0, EdUseAdjectival, 0},
        {"He built a house: subject pronoun",
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             ed(b, u"built"_s, u"build"_s);
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
             noun(b, u"house"_s);
             b.group(2, 3);
         },
         1, EdUseVerbal, 100},
        {"the house was built: after a finite verb",
         [](EnglishBuilder& b) {
             // The words count the 0, house 1, was 2, built 3. The finite was already serves as
             // the verb, so the form after it is read as a participle and scores 0.
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"house"_s);
             b.group(0, 1);
             b.word(u"was"_s, ClassEnPastForm, CatVerb).base(u"be"_s).tense(2);
             ed(b, u"built"_s, u"build"_s);
         },
         3, EdUseAdjectival, 0},
        {"a used car: after an article",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
             ed(b, u"used"_s, u"use"_s);
             noun(b, u"car"_s);
         },
         1, EdUseAdjectival, 0},
        {"There occurred a storm: the misspelt list mended",
         [](EnglishBuilder& b) {
             b.word(u"There"_s, ClassEnAdverb, CatAdverb);
             ed(b, u"occurred"_s, u"occur"_s, {FeatIntransitive});
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
             noun(b, u"storm"_s);
         },
         1, EdUseVerbal, 100},
        {"There occured: the misspelling still read",
         [](EnglishBuilder& b) {
             b.word(u"There"_s, ClassEnAdverb, CatAdverb);
             ed(b, u"occured"_s, u"occur"_s, {FeatIntransitive});
         },
         1, EdUseVerbal, 100},
        {"go, said he: speech verb before a subject pronoun",
         [](EnglishBuilder& b) {
             b.word(u"Go"_s, ClassEnVerbBase, CatVerb);
             b.word(u","_s, ClassNoOutput, CatNone);
             ed(b, u"said"_s, u"say"_s);
             b.word(u"he"_s, ClassEnPronoun, CatPronoun);
         },
         2, EdUseVerbal, 100},
        {"the boy said at a closing comma-quote",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.group(0, 1);
             ed(b, u"said"_s, u"say"_s);
             b.splitFlags(false, true, false);
         },
         2, EdUseVerbal, 100},
        {"sold and built: the coordinated past decides",
         [](EnglishBuilder& b) {
             b.word(u"sold"_s, ClassEnPastForm, CatVerb).voice(2).features({FeatPassiveParticiple});
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             ed(b, u"built"_s, u"build"_s);
         },
         2, EdUseVerbal, 100},
        {"the boy called John: participle before a first name",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.features({FeatPerson}).group(0, 1);
             ed(b, u"called"_s, u"call"_s, {FeatTransitive, FeatIntransitive});
             noun(b, u"John"_s);
             // The noun's text and its FeatFirstName are all that separates this row from the
             // next: before a first name the form is a participle with 0, before a common noun it
             // is finite with 100.
             b.features({FeatFirstName}).group(3, 3);
         },
         2, EdUseAdjectival, 0},
        {"the boy called fool: finite before a common noun",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.features({FeatPerson}).group(0, 1);
             ed(b, u"called"_s, u"call"_s, {FeatTransitive, FeatIntransitive});
             noun(b, u"fool"_s);
             b.group(3, 3);
         },
         2, EdUseVerbal, 100},
        {"Mr called John: participle after a title",
         [](EnglishBuilder& b) {
             noun(b, u"Mr"_s);
             b.features({FeatTitle}).group(0, 0);
             ed(b, u"called"_s, u"call"_s, {FeatTransitive, FeatIntransitive});
             noun(b, u"John"_s);
             b.features({FeatFirstName}).group(2, 2);
         },
         1, EdUseAdjectival, 0},
        {"Mr called fool: finite after a title before a common noun",
         [](EnglishBuilder& b) {
             noun(b, u"Mr"_s);
             b.features({FeatTitle}).group(0, 0);
             ed(b, u"called"_s, u"call"_s, {FeatTransitive, FeatIntransitive});
             noun(b, u"fool"_s);
             b.group(2, 2);
         },
         1, EdUseVerbal, 100},
        {"the tool used by him: by after the form",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"tool"_s);
             b.group(0, 1);
             ed(b, u"used"_s, u"use"_s);
             b.word(u"by"_s, ClassEnPreposition, CatPreposition);
             b.word(u"him"_s, ClassEnPronoun, CatPronoun).group(4, 4, GroupTypeNoun, KindPrepositional);
         },
         2, EdUseAdjectival, 0},
        {"these used cars",
         [](EnglishBuilder& b) {
             b.word(u"these"_s, ClassEnAdjectivalPronoun, CatDeterminer);
             ed(b, u"used"_s, u"use"_s);
             noun(b, u"cars"_s, ClassEnNounPlural);
         },
         1, EdUseAdjectival, 0},
        {"the car which washed: which without a finite verb after it",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"car"_s);
             b.group(0, 1);
             b.word(u"which"_s, ClassEnPronoun, CatPronoun);
             ed(b, u"washed"_s, u"wash"_s, {FeatTransitive, FeatIntransitive});
         },
         3, EdUseVerbal, 100},
        {"the boy wanted to go: a to-infinitive after a transitive-only form",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.features({FeatPerson}).group(0, 1);
             ed(b, u"wanted"_s, u"want"_s);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         2, EdUseVerbal, 100},
        {"the plan designed to help: a thing designed is a participle",
         [](EnglishBuilder& b) {
             // Compared with the "wanted" row, the noun has no FeatPerson and the verb is another
             // one; before the same kind of to-infinitive the form is now a participle.
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"plan"_s);
             b.group(0, 1);
             ed(b, u"designed"_s, u"design"_s);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"help"_s, ClassEnVerbBase, CatVerb);
         },
         2, EdUseAdjectival, 0},
        {"the people involved: a word-specific participle",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"people"_s, ClassEnNounPlural);
             b.group(0, 1);
             // Apart from the plural noun, the shape and features are those of the "kicked" row
             // that scores only 10, so the 0 here has to come from the word itself.
             ed(b, u"involved"_s, u"involve"_s, {FeatTransitive, FeatIntransitive});
         },
         2, EdUseAdjectival, 0},
        {"they found the door closed: the object's participle",
         [](EnglishBuilder& b) {
             // found is the finite verb and the door its object, so closed at 4 describes the
             // object. Taken alone, the door closed would have the shape of the weakly finite row.
             b.word(u"they"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"found"_s, ClassEnPastForm, CatVerb).base(u"find"_s).tense(2).features({FeatTransitive});
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"door"_s);
             b.group(2, 3);
             ed(b, u"closed"_s, u"close"_s, {FeatTransitive, FeatIntransitive});
         },
         4, EdUseAdjectival, 0},
        {"nothing decides: weakly finite",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.group(0, 1);
             // With no rule to decide, the form is finite by default with 10, and the applying
             // call still writes EdUseVerbal.
             ed(b, u"kicked"_s, u"kick"_s, {FeatTransitive, FeatIntransitive});
         },
         2, EdUseVerbal, 10},
        {"the boy kicked John: finite before its object",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             noun(b, u"boy"_s);
             b.group(0, 1);
             ed(b, u"kicked"_s, u"kick"_s, {FeatTransitive, FeatIntransitive});
             noun(b, u"John"_s);
             // The noun after the form lifts the score from 10 to 100. John has no FeatFirstName
             // here, so the row does not fall under the "called John" case.
             b.group(3, 3);
         },
         2, EdUseVerbal, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(TargetGerman);
        Sentence t(text);
        c.build(t.b);
        // The mark is read before the first call, as the test-only call has to leave it alone. The
        // applying call must come second: once the use is written, a later call could answer from
        // the mark without going through the rules. Both calls must return the same score.
        const int before = t.w(c.at)->CategoryMark1;
        EXPECT_EQ(t.s().ResolveParticiple(c.at, true), c.score);
        EXPECT_EQ(t.w(c.at)->CategoryMark1, before);
        EXPECT_EQ(t.s().ResolveParticiple(c.at, false), c.score);
        EXPECT_EQ(t.w(c.at)->CategoryMark1, c.use);
    }
}

TEST(EnglishParticiples, SaidAtTheStartAfterAQuotation) {
    const struct {
        const char* name;
        QString previousEnd;
        bool capital;
        int use;
    } rows[] = {
        {"after a closing quote", u".\u201d"_s, true, EdUseVerbal},
        {"after a straight quote and a blank", u"!\" "_s, true, EdUseVerbal},
        {"after a plain full stop: a participle at the start", u"."_s, true, EdUseAdjectival},
        {"small word after it, no person: the quote does not count", u".\""_s, false, EdUseAdjectival},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        Sentence first(text);
        // This sentence is built first on the shared text, and its end string is what the rule
        // looks back at when said opens the next one.
        first.b.word(u"Go"_s, ClassEnVerbBase, CatVerb).end(r.previousEnd);
        Sentence t(text);
        ed(t.b, u"said"_s, u"say"_s);
        // The flag changes both the text and the capital mark. The noun gets no person feature in
        // either case, so in the last row nothing shows john to be a speaker, and the quote before
        // it is not enough.
        noun(t.b, r.capital ? u"John"_s : u"john"_s);
        if (r.capital) t.b.capital();
        t.b.group(1, 1);
        t.s().ResolveParticiple(0, false);
        EXPECT_EQ(t.w(0)->CategoryMark1, r.use);
    }
}

TEST(EnglishParticiples, TestOnlyLeavesTheSentenceAsItWas) {
    const struct {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int at;
        QString afterApply; // a line of the state that only the applying call writes
    } rows[] = {
        {"other used cars: the two groups join",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
             b.word(u"other"_s, ClassEnAdjective, CatAdjective);
             b.group(0, 1, GroupTypeNoun, KindSubject);
             ed(b, u"used"_s, u"use"_s);
             noun(b, u"cars"_s, ClassEnNounPlural);
             // used at 2 lies between the groups 0-1 and 3-3. Applying the participle closes the
             // gap, so cars at the far end reports 0-3 and the kind of the first group, Subject.
             b.group(3, 3);
         },
         2, u"3 cars c15 Noun {} Noun 0-3 Subject"_s},
        {"goods shipped sealed: the next -ed form becomes a participle",
         [](EnglishBuilder& b) {
             noun(b, u"goods"_s, ClassEnNounPlural);
             b.group(0, 0);
             ed(b, u"shipped"_s, u"ship"_s, {FeatTransitive, FeatIntransitive});
             // Resolving shipped at 1 also settles the word after it: sealed gets the use and a
             // group of its own, so a caller must expect changes beyond the word it asked about.
             ed(b, u"sealed"_s, u"seal"_s);
         },
         1, u"2 sealed [seal] c51 Verb #1 {Transitive} Noun 2-2 StandaloneAdjectival"_s},
        {"sold and built: the voice is not copied",
         [](EnglishBuilder& b) {
             b.word(u"sold"_s, ClassEnPastForm, CatVerb).voice(2).features({FeatPassiveParticiple});
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             // built is given only FeatTransitive, yet the expected line also shows
             // PassiveParticiple: applying takes that feature over from the coordinated verb.
             ed(b, u"built"_s, u"build"_s);
         },
         2, u"2 built [build] c51 Verb #2 {PassiveParticiple,Transitive}"_s},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        Sentence t(text);
        r.build(t.b);
        const QString before = englishState(t.s());
        const int first = t.s().ResolveParticiple(r.at, true);
        // The whole state is compared, so a regrouping or a changed neighbour during a test-only
        // call shows up too. The second call must repeat the first one's score, as nothing may be
        // remembered in between.
        EXPECT_EQ(englishState(t.s()), before);
        EXPECT_EQ(t.s().ResolveParticiple(r.at, true), first);
        EXPECT_EQ(t.w(r.at)->Voice == 0 || r.at != 2, true);
        t.s().ResolveParticiple(r.at, false);
        const QString after = englishState(t.s());
        EXPECT_TRUE(after.split(u'\n').contains(r.afterApply)) << after.toStdString();
    }
}

TEST(EnglishParticiples, ThresholdTests) {
    EnglishText text(TargetGerman);
    Sentence t(text);
    // "the boy kicked": nothing decides, the form is weakly finite (10).
    t.b.word(u"the"_s, ClassEnIndefiniteArticle, CatDeterminer);
    noun(t.b, u"boy"_s);
    t.b.group(0, 1);
    ed(t.b, u"kicked"_s, u"kick"_s, {FeatTransitive, FeatIntransitive});
    // The score 10 is compared with a minimum: 10 passes and 11 fails. For a participle the
    // complement 100 - 10 = 90 counts, so 90 passes and 91 fails. These calls must not settle the
    // use, or the verbal mark would let 11 pass.
    EXPECT_TRUE(t.s().IsFiniteEdForm(2, 10));
    EXPECT_FALSE(t.s().IsFiniteEdForm(2, 11));
    EXPECT_TRUE(t.s().IsParticipleEdForm(2, 90));
    EXPECT_FALSE(t.s().IsParticipleEdForm(2, 91));
    EXPECT_EQ(t.s().PastTenseLikelihood(2), 10);
    EXPECT_FALSE(t.s().IsFiniteEdForm(1, 0)); // not an -ed form
    // A settled use answers without the rules.
    t.w(2)->CategoryMark1 = EdUseAdjectival;
    // An adjectival mark acts like a score of 0 and a verbal one like 100, so the highest
    // thresholds pass although the rules alone would still say 10.
    EXPECT_TRUE(t.s().IsParticipleEdForm(2, 100));
    EXPECT_FALSE(t.s().IsFiniteEdForm(2, 1));
    t.w(2)->CategoryMark1 = EdUseVerbal;
    EXPECT_TRUE(t.s().IsFiniteEdForm(2, 100));
}

TEST(EnglishParticiples, ApplyingTheUse) {
    const struct {
        const char* name;
        TWordClass wordClass;
        int use;
        bool inGroup;
        int voice;
        QString expected;
    } rows[] = {
        {"56 finite becomes 35, use open again", ClassEnFiniteOrParticiple, EdUseVerbal, false, 0,
         u"1 x c35 Verb {Transitive,Intransitive} | 2 man c1 Noun {} Noun 2-2 NoFunction"_s},
        {"56 participle becomes 51 and joins the noun", ClassEnFiniteOrParticiple, EdUseAdjectival, false, 0,
         u"1 x c51 Verb #1 {Transitive} Noun 1-2 NoFunction | 2 man c1 Noun {} Noun 1-2 NoFunction"_s},
        {"finite leaves its noun group", ClassEnEdForm, EdUseVerbal, true, 0,
         u"1 x c51 Verb #2 {Transitive,Intransitive} | 2 man c1 Noun {} Noun 2-2 NoFunction"_s},
        {"passive participle opening a group gets its own", ClassEnEdForm, EdUseAdjectival, true, 2,
         u"1 x c51 Verb #1 {Transitive} Noun 1-1 PostposedAttribute | 2 man c1 Noun {} Noun 2-2 NoFunction"_s},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        Sentence t(text);
        noun(t.b, u"box"_s);
        t.b.group(0, 0);
        // Word 1 is the form under test. It stands between box, grouped as 0-0, and man, which
        // shares a group with it only when inGroup is set. It starts with both features, and the
        // participle rows expect Intransitive to be gone.
        t.b.word(u"x"_s, r.wordClass, CatVerb).features({FeatTransitive, FeatIntransitive}).voice(r.voice);
        noun(t.b, u"man"_s);
        if (r.inGroup)
            t.b.group(1, 2);
        else
            t.b.group(2, 2);
        // The use is applied directly, without the rules. A finite 56 becomes 35 and loses its
        // mark, while a finite 51 keeps it as #2. The ungrouped participle with voice 0 joins man
        // as 1-2; the one with voice 2 at the front of a group splits off as 1-1 and leaves man in
        // 2-2.
        t.s().ApplyParticipleUse(1, r.use, FeatureSet());
        const QStringList lines = englishState(t.s()).split(u'\n');
        EXPECT_EQ(lines.value(1) + u" | "_s + lines.value(2), r.expected);
    }
}

TEST(EnglishParticiples, PerfectChainFromHave) {
    EnglishText text(TargetGerman);
    Sentence t(text);
    t.b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0);
    t.b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
    t.b.word(u"not"_s, ClassEnAdverb, CatAdverb);
    ed(t.b, u"left"_s, u"leave"_s);
    // The chain starts at have and passes over not to reach left at 3. has is silenced by
    // ClassNoOutput, and left turns from an -ed form into a past participle that carries
    // FeatPerfect.
    t.s().JoinPerfectChain(1);
    EXPECT_EQ(t.w(1)->WordClass, ClassNoOutput);
    EXPECT_TRUE(t.w(1)->HasFeature(FeatHaveOfPerfect));
    EXPECT_EQ(t.w(3)->WordClass, ClassEnPastParticiple);
    EXPECT_TRUE(t.w(3)->HasFeature(FeatPerfect));
    EXPECT_EQ(t.s().FindChainPartner(3, true), 1);
}

} // namespace
} // namespace wf::participles_test
