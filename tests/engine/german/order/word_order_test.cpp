#include "engine/german/expression.h"

#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::makeSnapshot;

const int StepReorderCompoundParts = testing::germanStep(u"ReorderCompoundParts");
const int StepReorderFiniteVerb = testing::germanStep(u"ReorderFiniteVerb");
const int StepReorderVerbComplements = testing::germanStep(u"ReorderVerbComplements");
const int StepFrontZuInfinitives = testing::germanStep(u"FrontZuInfinitives");
const int StepMoveDativePronounAfterVerb = testing::germanStep(u"MoveDativePronounAfterVerb");
const int StepMarkModalWithoutSubject = testing::germanStep(u"MarkModalWithoutSubject");
const int StepJoinSplitGroups = testing::germanStep(u"JoinSplitGroups");

QString order(TExpressionDe& s) {
    return testing::wordTexts(*s.GetWords()).join(u' ');
}

std::shared_ptr<const TSettingsSnapshot> orderSetting(bool on) {
    return makeSnapshot([on](TSettingsSnapshot& settings) { settings.DeChangeOrder = on; });
}

// The German verb-second and verb-final orders turned into the English one, step by step; each row is a
// sentence as the earlier passes leave it and its order after the steps.
TEST(GermanWordOrder, EnglishOrderByStep) {
    struct Row {
        const char16_t* layout;
        int firstStep;
        int lastStep;
        const char16_t* expected;
    } rows[] = {
        // The verb behind its pronoun subject.
        {u"heute:250 [ gehe:103 ] { ich:231 }@1:7", 70, 70, u"heute ich gehe"},
        {u"an:241 { dem:247 Montag:13 }@3:5 [ arbeite:103 ] { ich:231 }@1:7", 70, 70,
         u"an dem Montag ich arbeite"},
        // After a fronted prepositional phrase, behind "es".
        {u"in:241 { dem:247 Mai:13 }@3:5 [ ist:111 ] { es:231 }@1:7 warm:50", 70, 70,
         u"in dem Mai es ist warm"},
        // A noun subject: the walk passes its prepositional attribute; a phrase that ends the clause says
        // where the verb goes and stays behind it.
        {u"heute:250 [ bringt:111 ] { der:247 Mann:11 }@1:7 aus:241 { Berlin:13 }@3:5 { den:247 Brief:11 "
         u"}@14:12",
         70, 70, u"heute der Mann aus Berlin bringt den Brief"},
        {u"heute:250 [ kommt:111 ] { der:247 Mann:11 }@1:7 aus:241 { Berlin:13 }@3:5", 70, 70,
         u"heute der Mann kommt aus Berlin"},
        // A question keeps its order.
        {u"heute:250 [ gehst:106 ] { du:231 }@1:7 ?", 70, 70, u"heute gehst du"},
        // The participle next to its auxiliary, the infinitive next to "wird".
        {u"{ er:231 }@1:7 [ hat:111+126 ] { das:247 Buch:13 }@14:12 [ gelesen:170+127 ]", 70, 71,
         u"er hat gelesen das Buch"},
        {u"{ er:231 }@1:7 [ wird:111+126 ] morgen:250 [ kommen:99+127 ]", 70, 71, u"er wird kommen morgen"},
        // A subordinate clause: the final verb behind the subject, then its participle behind it.
        {u"{ ich:231 }@1:7 [ weiß:104 ] ,+59+123 dass:242+133 { er:231 }@1:7 { das:247 Buch:13 }@14:12 "
         u"[ gelesen:170+127 ] [ hat:111+126 ]",
         70, 71, u"ich weiß , dass er hat gelesen das Buch"},
        // A zu-infinitive goes before its object; the comma before it falls silent.
        {u"{ er:231 }@1:7 [ versucht:111 ] ,+59 { das:247 Buch:13 }@14:12 zu:243 lesen:150", 72, 72,
         u"er versucht , zu lesen das Buch"},
        // The dative pronoun before the subject goes behind the verb.
        {u"{ mir:231 }@3:17 { der:247 Mann:11 }@1:7 [ hilft:111 ]", 73, 73, u"der Mann hilft mir"},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        g.runSteps(s, r.firstStep, r.lastStep);
        EXPECT_EQ(order(s), QString::fromUtf16(r.expected)) << QString::fromUtf16(r.layout).toStdString();
        EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    }
}

TEST(GermanWordOrder, SettingAndTargets) {
    const QString layout = u"heute:250 [ gehe:103 ] { ich:231 }@1:7"_s;
    {
        GermanSentences off(nullptr, orderSetting(false));
        TExpressionDe& s = buildGermanClauseSentence(off, layout);
        off.runSteps(s, StepReorderFiniteVerb, StepReorderVerbComplements);
        EXPECT_EQ(order(s), u"heute gehe ich"_s);
    }
    {
        GermanSentences polish(nullptr, nullptr, LanguagePolish);
        TExpressionDe& s = buildGermanClauseSentence(polish, layout);
        polish.runStep(s, StepReorderFiniteVerb);
        EXPECT_EQ(order(s), u"heute gehe ich"_s);
    }
    {
        GermanSentences french(nullptr, nullptr, LanguageFrench);
        TExpressionDe& s = buildGermanClauseSentence(french, layout);
        french.runStep(s, StepReorderFiniteVerb);
        EXPECT_EQ(order(s), u"heute ich gehe"_s);
    }
    // With the setting off the participle stays at the clause end.
    GermanSentences off(nullptr, orderSetting(false));
    TExpressionDe& s =
        buildGermanClauseSentence(off, u"{ er:231 }@1:7 [ hat:111+126 ] { das:247 Buch:13 }@14:12 [ gelesen:170+127 ]"_s);
    off.runStep(s, StepReorderVerbComplements);
    EXPECT_EQ(order(s), u"er hat das Buch gelesen"_s);
}

TEST(GermanWordOrder, ClauseFinalVerbForPolish) {
    // Without step 70 (Polish) the clause-final verb and its participle go behind a pronoun subject.
    GermanSentences g(nullptr, nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"{ ich:231 }@1:7 [ weiß:104 ] ,+59+123 dass:242+133 { er:231 }@1:7 { das:247 Buch:13 }@14:12 "
           u"[ gelesen:170+127 ] [ hat:111+126 ]"_s);
    g.runSteps(s, StepReorderFiniteVerb, StepReorderVerbComplements);
    EXPECT_EQ(order(s), u"ich weiß , dass er hat gelesen das Buch"_s);
}

TEST(GermanWordOrder, ZuInfinitiveBehindUmAndComma) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"{ er:231 }@1:7 [ kommt:111 ] ,+59 um2:242 { das:247 Buch:13 }@14:12 zu:243 lesen:148"_s);
    g.runStep(s, StepReorderVerbComplements);
    EXPECT_EQ(order(s), u"er kommt , um2 zu lesen das Buch"_s);
    TExpressionDe& t =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 [ versucht:111 ] ,+59 { das:247 Buch:13 }@14:12 zu:243 lesen:150"_s);
    g.runStep(t, StepFrontZuInfinitives);
    EXPECT_FALSE(t.GetWords()->GetWord(2)->ProducesOutput);
}

TEST(GermanWordOrder, CompoundParts) {
    // Polish: the head of a two-part compound goes first; a part without a meaning stops it.
    GermanSentences g(nullptr, nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ die:247 Haus:13+157+158 Tür:16+157+159 }@1f:7"_s);
    g.runStep(s, StepReorderCompoundParts);
    EXPECT_EQ(order(s), u"die Tür Haus"_s);
    EXPECT_TRUE(s.WordHasFeature(2, FeatMovedByRule));
    EXPECT_EQ(s.GetWords()->GetWord(2)->RuleValue2, CaseGenitive);
    EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    TExpressionDe& unknown = buildGermanClauseSentence(g, u"{ die:247 Xyz:13+157+158 Tür:16+157+159 }@1f:7"_s);
    unknown.GetWords()->GetWord(1)->Guessed = 1;
    g.runStep(unknown, StepReorderCompoundParts);
    EXPECT_EQ(order(unknown), u"die Xyz Tür"_s);
    EXPECT_TRUE(unknown.WordHasFeature(1, FeatKeptInPlace));
    EXPECT_TRUE(unknown.WordHasFeature(2, FeatKeptInPlace));
    // English leaves compounds alone.
    GermanSentences english;
    TExpressionDe& e = buildGermanClauseSentence(english, u"{ die:247 Haus:13+157+158 Tür:16+157+159 }@1f:7"_s);
    english.runStep(e, StepReorderCompoundParts);
    EXPECT_EQ(order(e), u"die Haus Tür"_s);
}

TEST(GermanWordOrder, SplitGroupJoined) {
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ ein:246 }@4:12 [ habe:103 ] { ich:231 }@1:7 { Buch:13 }@4:12 gekauft:170"_s);
    TExprWordsDe* words = s.GetWords();
    words->GetWord(0)->GetGroup()->IncludeFlag(GFlagChainContinuesLater);
    words->GetWord(3)->GetGroup()->IncludeFlag(GFlagChainContinuesEarlier);
    g.runStep(s, StepJoinSplitGroups);
    EXPECT_EQ(order(s), u"ein Buch habe ich gekauft"_s);
    EXPECT_EQ(words->CheckInvariants(), QString());
}

TEST(GermanWordOrder, TestMarkers) {
    testing::ProductRecordGuard guard(testing::testBuildRecord());
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"lesen:100+130 können:100+129 { es:231 }@1:7"_s);
    g.runStep(s, StepMarkModalWithoutSubject);
    EXPECT_TRUE(s.GetWords()->GetWord(0)->DebugMarkers.contains(u"[CZAS+MODAL_NOSUB]"_s));
    // A clause opened by a subordinating word has its subject: no marker.
    TExpressionDe& sub = buildGermanClauseSentence(g, u"dass:242+133 lesen:100+130 können:100+129"_s);
    g.runStep(sub, StepMarkModalWithoutSubject);
    EXPECT_FALSE(sub.GetWords()->GetWord(1)->DebugMarkers.contains(u"[CZAS+MODAL_NOSUB]"_s));
    TExpressionDe& moved = buildGermanClauseSentence(g, u"heute:250 [ gehe:103 ] { ich:231 }@1:7"_s);
    g.runStep(moved, StepReorderFiniteVerb);
    EXPECT_TRUE(moved.GetWords()->GetWord(2)->DebugMarkers.contains(u"[CZAS_PRZES_ANG]"_s));
}

} // namespace
} // namespace wf
