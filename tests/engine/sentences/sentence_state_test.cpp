// The printable state of a sentence (a line per word, codes by their names) and the traced step that
// writes the words a step changed, old and new.

#include "engine/sentences/sentence_state.h"

#include "engine/engine_code_names.h"
#include "engine/english/analysis.h"
#include "engine/english/classes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishBuilder;
using testing::EnglishText;

struct StateSentence {
    EnglishText text{TargetGerman};
    EnglishBuilder b{text, std::make_unique<TExpressionEn>(text.List.get())};

    StateSentence() {
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).features({FeatClauseStart});
        b.word(u"think"_s, ClassEnVerbBase, CatVerb);
        b.word(u"that"_s, ClassEnNumeral, CatDeterminer).set([](TExprWordEn& w) { w.BaseForm = u"that4"_s; });
        b.group(0, 0, GroupTypeNoun, KindSubject);
    }
    TBaseExprWord& word(int i) { return *b.words().WordAt(i); }
};

TEST(SentenceState, NamesTheCodesOfEveryWord) {
    StateSentence s;
    s.word(1).FormCode = 1;
    s.word(1).FixedRendering = u"finde"_s;
    EXPECT_EQ(SentenceStateText(s.b.sentence()), u"0 I c82 Pronoun {ClauseStart} Noun 0-0 Subject\n"
                                                 u"1 think c31 Verb vt1 {} => \"finde\"\n"
                                                 u"2 that [that4] c80 Determiner {}"_s);
    // A value without a name is written as its number.
    EXPECT_EQ(FeatureName(FeatClauseStart), u"ClauseStart"_s);
    EXPECT_EQ(GroupKindName(KindObject), u"Object"_s);
    EXPECT_EQ(GroupKindName(63), u"63"_s);
    EXPECT_EQ(CategoryName(CatConjunction), u"Conjunction"_s);
}

// The details of a group the word lines leave out, as the trace's final state writes them under the
// group's first word; a verb group adds its person and form.
TEST(SentenceState, AGroupsDetails) {
    StateSentence s;
    s.b.group(1, 1, GroupTypeVerb, KindObject);
    TBaseExprGroup& subject = *s.word(0).GetGroup();
    subject.CaseText = u"1"_s;
    subject.TargetCaseText = u"N"_s;
    subject.Gender = 2;
    subject.TargetNumber = 1;
    subject.ArticleKind = 1;
    EXPECT_EQ(GroupStateText(subject), u"group 0-0 type Noun kind Subject case 1/N gender 2/-1 number 0/1 "
                                       u"article 1 declension 0 rendered -1/0"_s);
    TBaseExprGroup& verb = *s.word(1).GetGroup();
    verb.PersonNumber = 3;
    verb.VerbForm = 7;
    EXPECT_EQ(GroupStateText(verb), u"group 1-1 type Verb kind Object case / gender -1/-1 number 0/0 "
                                    u"article 0 declension 0 rendered -1/0 person 3/0 form 7/0"_s);
}

struct Written {
    TStepTrace trace;
    QStringList blocks;
    Written() {
        trace.Write = [this](const QString& text) { blocks << text; };
    }
};

TEST(SentenceState, ATracedStepWritesTheWordsItChangedOldAndNew) {
    StateSentence s;
    Written out;
    {
        TTracedStep step(out.trace, s.b.sentence(), 12, u"Unchanged", u"English analysis");
        step.Finish();
    }
    EXPECT_TRUE(out.blocks.isEmpty()) << "a step that changes nothing writes nothing";
    {
        TTracedStep step(out.trace, s.b.sentence(), 57, u"ResolveThat", u"English analysis");
        s.word(2).WordClass = ClassEnConjunction;
        s.word(2).Category = CatConjunction;
        step.Finish();
    }
    ASSERT_EQ(out.blocks.size(), 1);
    EXPECT_EQ(out.blocks[0], u"sentence: I think that\n"
                             u"English analysis step 57 ResolveThat\n"
                             u"  - 2 that [that4] c80 Determiner {}\n"
                             u"  + 2 that [that4] c91 Conjunction {}\n"_s);
    {
        // A removed word shows alone, not every word after it; the sentence is named once.
        TTracedStep step(out.trace, s.b.sentence(), 3, u"JoinWords", u"target rules");
        s.b.words().DeleteWord(1);
        step.Finish();
    }
    ASSERT_EQ(out.blocks.size(), 2);
    EXPECT_EQ(out.blocks[1], u"target rules step 3 JoinWords\n  - 1 think c31 Verb {}\n"_s);
}

// The step's file follows its name; a rule a decision function took inside the step comes before the
// changed words, and no rule is kept once the step is over.
TEST(SentenceState, ATracedStepNamesItsFileAndTheRulesTaken) {
    StateSentence s;
    Written out;
    TraceRule(u"ResolveThat", s.b.sentence(), 2, u"outside any step");
    {
        TTracedStep step(out.trace, s.b.sentence(), 57, u"ResolveThat", u"English analysis",
                         u"english/readings/that.cpp");
        EXPECT_TRUE(TracingRules());
        TraceRule(u"ResolveThat", s.b.sentence(), 2, u"after a verb -> that4");
        s.word(2).WordClass = ClassEnConjunction;
        s.word(2).Category = CatConjunction;
        step.Finish();
    }
    EXPECT_FALSE(TracingRules());
    ASSERT_EQ(out.blocks.size(), 1);
    EXPECT_EQ(out.blocks[0], u"sentence: I think that\n"
                             u"English analysis step 57 ResolveThat [english/readings/that.cpp]\n"
                             u"  rule ResolveThat 2 that: after a verb -> that4\n"
                             u"  - 2 that [that4] c80 Determiner {}\n"
                             u"  + 2 that [that4] c91 Conjunction {}\n"_s);
    {
        // A step that changes no word is written for the rules it took (pruning changes only readings); an
        // inner step's rule shows in the outer step too.
        TTracedStep outer(out.trace, s.b.sentence(), 60, u"Outer", u"English analysis");
        {
            TTracedStep inner(out.trace, s.b.sentence(), 1, u"Inner", u"English clause rule");
            TraceRule(u"Ladder", s.b.sentence(), 0, u"first row", u"english/late/ladder.cpp");
            inner.Finish();
        }
        s.word(0).Text = u"We"_s;
        outer.Finish();
    }
    ASSERT_EQ(out.blocks.size(), 3);
    EXPECT_EQ(
        out.blocks[1],
        u"English clause rule step 1 Inner\n  rule Ladder [english/late/ladder.cpp] 0 I: first row\n"_s);
    EXPECT_TRUE(out.blocks[2].startsWith(
        u"English analysis step 60 Outer\n  rule Ladder [english/late/ladder.cpp] 0 I: first row\n"_s))
        << out.blocks[2].toStdString();
}

TEST(SentenceState, OneStepByNameOrNumber) {
    struct Case {
        const char16_t* only;
        bool wanted;
    };
    for (const Case& c : {Case{u"", true}, Case{u"57", true}, Case{u"resolvethat", true}, Case{u"58", false},
                          Case{u"ResolveThose", false}}) {
        StateSentence s;
        Written out;
        out.trace.OnlyStep = QString::fromUtf16(c.only);
        TTracedStep step(out.trace, s.b.sentence(), 57, u"ResolveThat", u"English analysis");
        s.word(0).Text = u"We"_s;
        step.Finish();
        EXPECT_EQ(out.blocks.size(), c.wanted ? 1 : 0) << QString::fromUtf16(c.only).toStdString();
    }
}

// A sentence that ends is forgotten: the next one, even when made at the same address, opens its block
// with its own words.
TEST(SentenceState, EachTracedSentenceOpensItsFirstBlockWithItsWords) {
    Written out;
    SetActiveStepTrace(&out.trace);
    for (const QString& first : {u"We"_s, u"They"_s}) {
        StateSentence s;
        TTracedStep step(out.trace, s.b.sentence(), 57, u"ResolveThat", u"English analysis");
        s.word(0).Text = first;
        step.Finish();
        EXPECT_EQ(out.trace.LastSentence, &s.b.sentence());
    }
    EXPECT_EQ(out.trace.LastSentence, nullptr);
    SetActiveStepTrace(nullptr);
    ASSERT_EQ(out.blocks.size(), 2);
    EXPECT_TRUE(out.blocks[0].startsWith(u"sentence: We think that\n"_s)) << out.blocks[0].toStdString();
    EXPECT_TRUE(out.blocks[1].startsWith(u"sentence: They think that\n"_s)) << out.blocks[1].toStdString();
}

TEST(SentenceState, TheEnglishDriverTracesItsStepsByTheirNames) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    b.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .features({FeatClauseStart})
        .word(u"sleeps"_s, ClassEnVerbThirdPerson, CatVerb);
    auto& en = static_cast<TExpressionEn&>(b.sentence());
    Written out;
    SetActiveStepTrace(&out.trace);
    en.RunSteps(19, 20); // 20 builds the pronoun's noun group; 19 changes nothing here
    SetActiveStepTrace(nullptr);
    ASSERT_EQ(out.blocks.size(), 1);
    EXPECT_TRUE(out.blocks[0].startsWith(
        u"sentence: he sleeps\nEnglish analysis step 20 BuildNounGroups [english/groups/noun_groups.cpp]\n"_s))
        << out.blocks[0].toStdString();
    // Off, nothing is written.
    b.words().DeleteGroupOfWord(0);
    en.RunStep(u"BuildNounGroups");
    EXPECT_EQ(out.blocks.size(), 1);
}

// Inside a step, a decision function names the rule it took for the word: "whom" after the noun group it
// relates to becomes the relative "whom1", and the noun group after it makes it the clause's object.
TEST(SentenceState, TheTraceNamesTheRulesOfTheRelativePronoun) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
        .features({FeatClauseStart})
        .word(u"man"_s, ClassEnNounSingular, CatNoun);
    b.word(u"whom"_s, ClassEnPronoun, CatPronoun)
        .word(u"I"_s, ClassEnPronoun, CatPronoun)
        .word(u"saw"_s, ClassEnPastForm, CatVerb);
    b.group(0, 1, GroupTypeNoun, KindSubject)
        .group(2, 2, GroupTypeNoun)
        .group(3, 3, GroupTypeNoun, KindSubject);
    auto& en = static_cast<TExpressionEn&>(b.sentence());
    Written out;
    SetActiveStepTrace(&out.trace);
    en.RunStep(u"AnalyzeRelativePronouns");
    SetActiveStepTrace(nullptr);
    ASSERT_EQ(out.blocks.size(), 1);
    EXPECT_TRUE(out.blocks[0].contains(
        u"English analysis step 71 AnalyzeRelativePronouns [english/clauses/relative_clauses.cpp]\n"
        u"  rule analyzeRelativePronoun 2 whom1: after a noun group: the relative -> whom1\n"
        u"  rule analyzeRelativePronoun 2 whom1: a noun group after it is the clause's subject: object\n"_s))
        << out.blocks[0].toStdString();
}

// The readings of "that" are a table of named rules: the trace names the rule that decided, with the file
// of ResolveThat beside the step's own. The rules are asked in order; the first that answers wins.
TEST(SentenceState, TheTraceNamesTheRuleThatDecidedTheReadingOfThat) {
    struct Case {
        const char16_t* name;
        std::function<void(EnglishBuilder&)> fill;
        int that;
        const char16_t* rule;
    };
    const Case cases[] = {
        {u"after a verb",
         [](EnglishBuilder& b) {
             b.word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .features({FeatClauseStart})
                 .word(u"think"_s, ClassEnVerbBase, CatVerb);
             b.word(u"that"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .word(u"sleeps"_s, ClassEnVerbThirdPerson, CatVerb);
             b.group(0, 0, GroupTypeNoun, KindSubject).group(3, 3, GroupTypeNoun, KindSubject);
         },
         2, u"the other readings -> that4"},
        {u"opening the sentence before a noun",
         [](EnglishBuilder& b) {
             b.word(u"that"_s, ClassEnNumeral, CatDeterminer)
                 .features({FeatClauseStart})
                 .word(u"book"_s, ClassEnNounSingular, CatNoun);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .word(u"red"_s, ClassEnNounOrModifier, CatAdjective);
             b.group(0, 1, GroupTypeNoun, KindSubject);
         },
         0, u"no verb before, a noun or adjective after -> that1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        c.fill(b);
        auto& en = static_cast<TExpressionEn&>(b.sentence());
        Written out;
        SetActiveStepTrace(&out.trace);
        en.RunStep(u"ResolveQuantifiersAndParticles");
        SetActiveStepTrace(nullptr);
        ASSERT_EQ(out.blocks.size(), 1);
        EXPECT_TRUE(out.blocks[0].contains(
            u"\nEnglish analysis step 57 ResolveQuantifiersAndParticles [english/readings/quantifiers.cpp]\n"_s))
            << out.blocks[0].toStdString();
        EXPECT_TRUE(out.blocks[0].contains(u"\n  rule ResolveThat [english/readings/that.cpp] "_s +
                                           QString::number(c.that) + u" that: "_s +
                                           QString::fromUtf16(c.rule) + u'\n'))
            << out.blocks[0].toStdString();
        // Probing the reading (ClassifyThat) changes nothing and names no rule.
        Written probed;
        SetActiveStepTrace(&probed.trace);
        {
            TTracedStep step(probed.trace, en, 1, u"Probe", u"English analysis");
            en.ClassifyThat(c.that);
            step.Finish();
        }
        SetActiveStepTrace(nullptr);
        EXPECT_TRUE(probed.blocks.isEmpty());
    }
}

} // namespace
} // namespace wf
