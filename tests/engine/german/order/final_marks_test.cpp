/*
 * Runs single steps of the German analysis over short sentences and checks the marks they leave:
 * silent words, features, reordered words and group values. A layout string describes the
 * sentence, buildGermanClauseSentence turns it into a TExpressionDe, and the test sets by hand the
 * values that the step under test expects. Then one step runs and the result is read back by word
 * index. Where a rule depends on dictionary entries or word categories, these go into an
 * InMemoryPair before its subset is handed to GermanSentences. The last tests cover the analysis
 * markers and the listing of compounds.
 */
#include "engine/german/expression.h"

#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf::final_marks_test {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::makeSnapshot;

// The steps are found by name when the program starts, so the tests hold no step numbers and keep
// working when a step changes its place in the sequence.
const int StepFinalizeWordMarks = testing::germanStep(u"FinalizeWordMarks");
const int StepMarkPerfectForWerden = testing::germanStep(u"MarkPerfectForWerden");
const int StepAddAnalysisMarkers = testing::germanStep(u"AddAnalysisMarkers");

TBaseExprWord* wordAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i);
}

// Silent words are included, so a word that a rule suppresses still shows up here; whether it is
// written has to be checked separately through ProducesOutput.
QString order(TExpressionDe& s) {
    return testing::wordTexts(*s.GetWords()).join(u' ');
}

TEST(GermanFinalMarks, WordMarks) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"{ er:231 }@1:7 [ hat:111+126 ] [ gelesen:170+127 ] xy:0 { gebaut:197 } besser:60 schnell:50+131"_s);
    // "gelesen" stands in a verb group of its own, so this form applies to word 2 alone and the
    // group of "hat" stays without the mark.
    s.GetWords()->GetWord(2)->GetGroup()->VerbForm = 6;
    g.runStep(s, StepFinalizeWordMarks);
    // A perfect verb group takes the special rendering mark; a word without class writes nothing.
    EXPECT_TRUE(s.WordHasFeature(2, FeatPerfectiveOfPair));
    EXPECT_FALSE(s.WordHasFeature(1, FeatPerfectiveOfPair));
    EXPECT_FALSE(wordAt(s, 3)->ProducesOutput);
    // Class 197: tense and group verb code 25, output features 138 and 141.
    EXPECT_EQ(wordAt(s, 4)->FormCode, 25);
    EXPECT_EQ(wordAt(s, 4)->GetGroup()->VerbForm, 25);
    EXPECT_TRUE(s.WordHasFeature(4, FeatGenderFromSubject));
    EXPECT_TRUE(s.WordHasFeature(4, FeatOwnNumeralKind));
    EXPECT_EQ(wordAt(s, 5)->RuleValue5, 1);
    EXPECT_TRUE(wordAt(s, 6)->HasEntryOption(EntryOptionGermanAdverbial));
    // The first word of a verb group agreeing with its subject.
    TExpressionDe& agree = buildGermanClauseSentence(g, u"{ er:231 }@1:7 [ kommt:111 ]"_s);
    // Both words need the same person for the agreement check; the flag is then expected on the
    // verb's group, not on that of the subject.
    wordAt(agree, 0)->PersonNumber = 3;
    wordAt(agree, 1)->PersonNumber = 3;
    g.runStep(agree, StepFinalizeWordMarks);
    EXPECT_TRUE(agree.GroupHasFlag(1, GFlagPersonFromSubjectNumber));
}

TEST(GermanFinalMarks, EnglishRules) {
    GermanSentences g;
    // "es geht mir gut": the dative becomes the subject of "be".
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ es:231 }@1:7 [ geht:111/gehen ] { mir:231 }@3:17 gut:50+131"_s);
    g.runStep(s, StepFinalizeWordMarks);
    // The indices below count the new order: "mir" has moved from 2 to 1 and "geht" from 1 to 2.
    // "es" keeps its place at 0 and is merely silenced. The verb then takes person 1 from "mir",
    // no longer the third person of "es".
    EXPECT_EQ(order(s), u"es mir geht gut"_s);
    EXPECT_FALSE(wordAt(s, 0)->ProducesOutput);
    EXPECT_EQ(wordAt(s, 1)->GetGroup()->Kind, KindSubject);
    EXPECT_EQ(wordAt(s, 1)->RuleValue2, CaseNominative);
    EXPECT_EQ(wordAt(s, 2)->TargetPersonNumber, 1);
    // "um" of an infinitive construction and a bare "sich" write nothing; "sich" after a preposition stays.
    TExpressionDe& um = buildGermanClauseSentence(g, u"um2:242 sich:231 zu:243 waschen:148 für:241 { sich:231 }@4:5"_s);
    g.runStep(um, StepFinalizeWordMarks);
    EXPECT_FALSE(wordAt(um, 0)->ProducesOutput);
    EXPECT_FALSE(wordAt(um, 1)->ProducesOutput);
    // Word 5 is the second "sich", inside the group behind "für". It is still written, and its
    // group is flagged to take the gender from the subject.
    EXPECT_TRUE(wordAt(um, 5)->ProducesOutput);
    EXPECT_TRUE(um.GroupHasFlag(5, GFlagGenderFromSubject));
    // Polish keeps both.
    GermanSentences polish(nullptr, nullptr, LanguagePolish);
    // The words match the start of the English case, so the different result comes from the target
    // language alone.
    TExpressionDe& p = buildGermanClauseSentence(polish, u"um2:242 sich:231 zu:243 waschen:148"_s);
    polish.runStep(p, StepFinalizeWordMarks);
    EXPECT_TRUE(wordAt(p, 0)->ProducesOutput);
    EXPECT_TRUE(wordAt(p, 1)->ProducesOutput);
}

TEST(GermanFinalMarks, SieAsIt) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"sie1_60 she *50"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ die:247 Lampe:16 }@1f:7 brennt:111 und:242+59 { sie1:231 }@1:7 leuchtet:111"_s);
    // The pronoun can point back to "Lampe" only if both groups agree, so gender 2 and number 1
    // are set on the two of them, and the noun is marked as the head of its group. With that
    // "sie1" at index 4 gets target gender 4.
    wordAt(s, 1)->GetGroup()->Gender = 2;
    wordAt(s, 1)->GetGroup()->Number = 1;
    wordAt(s, 1)->AddFeature(FeatGroupHead);
    wordAt(s, 4)->GetGroup()->Gender = 2;
    wordAt(s, 4)->GetGroup()->Number = 1;
    g.runStep(s, StepFinalizeWordMarks);
    EXPECT_EQ(wordAt(s, 4)->TargetGender, 4);
    // A person is no "it".
    TExpressionDe& person =
        buildGermanClauseSentence(g, u"{ die:247 Frau:16+170 }@1f:7 kam:120 und:242+59 { sie1:231 }@1:7 sah:120"_s);
    // Gender, number and head mark are the same as for "Lampe", which shows that agreement alone
    // does not turn "sie1" into "it"; the noun's extra +170 in the layout sets it apart.
    wordAt(person, 1)->GetGroup()->Gender = 2;
    wordAt(person, 1)->GetGroup()->Number = 1;
    wordAt(person, 1)->AddFeature(FeatGroupHead);
    wordAt(person, 4)->GetGroup()->Gender = 2;
    wordAt(person, 4)->GetGroup()->Number = 1;
    g.runStep(person, StepFinalizeWordMarks);
    EXPECT_NE(wordAt(person, 4)->TargetGender, 4);
}

TEST(GermanFinalMarks, QuestionWordsAndZu3) {
    GermanSentences g;
    TExpressionDe& q = buildGermanClauseSentence(g, u"was:231 [ machst:106 ] { du:231 }@1:7 ?"_s);
    g.runStep(q, StepFinalizeWordMarks);
    EXPECT_TRUE(q.WordHasFeature(0, FeatQuestionWord));
    EXPECT_TRUE(q.WordHasFeature(1, FeatQuestionVerb));
    EXPECT_TRUE(q.WordHasFeature(1, FeatNeedsInversion));
    // Not a question: nothing.
    TExpressionDe& statement = buildGermanClauseSentence(g, u"was:231 [ machst:106 ] { du:231 }@1:7"_s);
    // The words are the same as above and just the "?" is gone, so the question mark decides, not
    // the leading "was".
    g.runStep(statement, StepFinalizeWordMarks);
    EXPECT_FALSE(statement.WordHasFeature(1, FeatQuestionVerb));
    TExpressionDe& zu = buildGermanClauseSentence(g, u"er:231 geht:111 zu3:250 { dem:247 Bahnhof:11 }@3:5 heute:250"_s);
    g.runStep(zu, StepFinalizeWordMarks);
    // "zu3" jumps over the whole group "dem Bahnhof" but stops before "heute": it goes behind its
    // noun, not to the end of the sentence.
    EXPECT_EQ(order(zu), u"er geht dem Bahnhof zu3 heute"_s);
}

TEST(GermanFinalMarks, SollteOpensACondition) {
    InMemoryPair pair(LanguageGerman, LanguagePolish);
    pair.main({u"sollte_50 powinien *8"_s});
    GermanSentences g(pair.subset(), nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(g, u"sollte:111 { es:231 }@1:7 regnen:100"_s);
    // The entry of the pair is looked up on the word before the step runs, because the rule under
    // test chooses a translation for "sollte".
    wordAt(s, 0)->LookUp(u"sollte"_s, false, false);
    g.runStep(s, StepFinalizeWordMarks);
    EXPECT_TRUE(s.WordHasFeature(0, FeatTranslationSetByRule));
    // The verb comes first in a question too, so the same words with "?" must not be taken for a
    // condition.
    TExpressionDe& question = buildGermanClauseSentence(g, u"sollte:111 { es:231 }@1:7 regnen:100 ?"_s);
    question.GetWords()->GetWord(0)->LookUp(u"sollte"_s, false, false);
    g.runStep(question, StepFinalizeWordMarks);
    EXPECT_FALSE(question.WordHasFeature(0, FeatTranslationSetByRule));
}

TEST(GermanFinalMarks, PerfectForWerden) {
    const QString layout = u"{ er:231 }@1:7 [ wird:111 ] [ kommen:99 ] [ reduzieren:100 ] am:241 montags:250"_s;
    for (bool on : {true, false}) {
        InMemoryPair pair(LanguageGerman, LanguageEnglish);
        pair.categories({u"onweekday$=montags"_s});
        GermanSentences g(pair.subset(), makeSnapshot([on](TSettingsSnapshot& s) { s.DePerfectForWerden = on; }));
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        // The two infinitives get different verb forms, 8 for "kommen" and 2 for "reduzieren". The
        // first gets its mark only with the setting on, the second in both runs of the loop.
        wordAt(s, 2)->GetGroup()->VerbForm = 8;
        wordAt(s, 3)->GetGroup()->VerbForm = 2;
        // "reduzieren" followed by a weekday word.
        s.GetWords()->MoveWord(5, 4, true, true);
        g.runStep(s, StepMarkPerfectForWerden);
        EXPECT_EQ(s.WordHasFeature(2, FeatPerfectiveOfPair), on);
        EXPECT_TRUE(s.WordHasFeature(3, FeatPerfectiveOfPair)) << on;
    }
}

TEST(GermanAnalysisMarkers, OnlyInTestBuilds) {
    {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, u"weil:242 { er:231 }@1:7 müde:50"_s);
        g.runStep(s, StepAddAnalysisMarkers);
        EXPECT_TRUE(wordAt(s, 0)->DebugMarkers.isEmpty());
    }
    // The block above has to come first: from here to the end of the test the record of a test
    // build is in force, and both sentences below get markers.
    testing::ProductRecordGuard guard(testing::testBuildRecord());
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"weil:242 { er:231 }@1:7 müde:50"_s);
    g.runStep(s, StepAddAnalysisMarkers);
    EXPECT_TRUE(wordAt(s, 0)->DebugMarkers.contains(u"[WEIL+BRAKFO]"_s));
    TExpressionDe& und = buildGermanClauseSentence(g, u"er:231 kam:120 und:242 sah:120 { Leute:16 }@4"_s);
    g.runStep(und, StepAddAnalysisMarkers);
    // The marker sits on "sah", the word behind "und", whereas the one for "weil" sits on the
    // conjunction itself.
    EXPECT_TRUE(wordAt(und, 3)->DebugMarkers.contains(u"[UO+FO+GNB]"_s));
}

TEST(GermanCompoundListing, Lines) {
    GermanSentences g;
    TExpressionDe& none = buildGermanClauseSentence(g, u"das:247 Haus:13"_s);
    none.ListCompoundAnalyses();
    // Without a compound the listing consists of the opening "×" line alone; the listing below
    // starts with the same line.
    EXPECT_EQ(none.AnalysisText, u"×\r\n"_s);
    TExpressionDe& s = buildGermanClauseSentence(g, u"die:247 Haustür:16/Tür"_s);
    TBaseExprWord* w = wordAt(s, 1);
    w->CompoundPrefix = u"haus"_s;
    // The word owns its list of parts. Just "Haus" is added here; "Tür" in the expected line is
    // the base form given in the layout.
    w->Parts = std::make_unique<TExprWordsDe>(nullptr, nullptr, LanguageGerman, LanguageEnglish);
    w->Parts->AddWord(u"Haus"_s, QString(), u" "_s, u"Haus"_s, false, 0, 0, {});
    s.ListCompoundAnalyses();
    QString translation;
    // The translation is read from the word itself, so the expected line does not depend on any
    // dictionary text. The same line, without its line end, also has to replace the word's output
    // text.
    w->GetCurrentTranslationText(translation);
    const QString line = u"haustür _ "_s + translation + u" (Haustür) [÷ Haus ÷ Tür]"_s;
    EXPECT_EQ(s.AnalysisText, u"×\r\n"_s + line + u"\r\n"_s);
    EXPECT_EQ(w->OutputText, line);
}

} // namespace
} // namespace wf::final_marks_test
