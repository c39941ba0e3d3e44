/*
 * Checks how a German clause gets its subject and what follows from it: verbs joined by "und",
 * groups that could be subject or object, relative pronouns, the readings of "sie" and "ihre",
 * forms of address and "man". A test builds a sentence from a layout, adds by hand the person,
 * gender and number the case depends on, runs one step and reads the words or groups. Those values
 * are input to the step, so they must be set before runStep. Sentences in one test may share a
 * GermanSentences object and its target language.
 */
#include "engine/german/expression.h"

#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::groupFields;
using testing::InMemoryPair;
using testing::readingTexts;

const int StepLinkCoordinatedClauses = testing::germanStep(u"LinkCoordinatedClauses");
const int StepDecideSubjectOrObject = testing::germanStep(u"DecideSubjectOrObject");
const int StepMarkFormsOfAddress = testing::germanStep(u"MarkFormsOfAddress");
const int StepLinkRelativePronouns = testing::germanStep(u"LinkRelativePronouns");
const int StepChooseSieIhrReadings = testing::germanStep(u"ChooseSieIhrReadings");
const int StepMarkImpersonalMan = testing::germanStep(u"MarkImpersonalMan");

// The word must belong to a group, because the result of GetGroup is used without a check.
TGroupKind kindOf(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i)->GetGroup()->Kind;
}

TEST(GermanClauseSubjects, ErKamUndSah) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 kam:120 und:242+59 sah:120"_s);
    // "sah" fits both "ich" and "er", so its person cannot be told from the form. The step has to
    // carry the 3 over from "kam", which is why it is set here and left open on "sah".
    s.GetWords()->GetWord(1)->PersonNumber = 3;
    g.runStep(s, StepLinkCoordinatedClauses);
    EXPECT_TRUE(s.WordHasFeature(2, FeatSubjectFromPreviousClause));
    EXPECT_EQ(s.GetWords()->GetWord(3)->PersonNumber, 3);
    // A verb that does not agree with the previous subject is not linked.
    TExpressionDe& other = buildGermanClauseSentence(g, u"{ er:231 }@1:7 kam:120 und:242+59 kamen:124"_s);
    g.runStep(other, StepLinkCoordinatedClauses);
    EXPECT_FALSE(other.WordHasFeature(2, FeatSubjectFromPreviousClause));
}

TEST(GermanClauseSubjects, SubjectOrObjectInASubjectlessClause) {
    // The test build's record is in place while the sentences are processed, and the DebugMarkers
    // below are read under it.
    testing::ProductRecordGuard guard(testing::testBuildRecord());
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ die:247 Frau:16 }@14f:16 sieht:111 { das:247 Kind:13 }@14n:16"_s);
    g.runStep(s, StepDecideSubjectOrObject);
    // Both groups come in as kind 14, still open between subject and object, and "die Frau" and
    // "das Kind" look the same in nominative and accusative. Here the first becomes the subject
    // and the second the object, and the marker on the first word records the choice.
    EXPECT_EQ(kindOf(s, 0), KindSubject);
    EXPECT_EQ(kindOf(s, 3), KindObject);
    EXPECT_TRUE(s.GetWords()->GetWord(0)->DebugMarkers.contains(u"[GN_SD>S]"_s));
    // Only the first group names a year: it is the object.
    TExpressionDe& year =
        buildGermanClauseSentence(g, u"{ 2010:201+39 }@14:16 sah:120 { die:247 Frau:16 }@14f:16"_s);
    g.runStep(year, StepDecideSubjectOrObject);
    // The order of the groups is overruled: "2010" stands first but becomes the object, which
    // leaves "die Frau" behind the verb as the subject.
    EXPECT_EQ(kindOf(year, 0), KindObject);
    EXPECT_TRUE(year.GetWords()->GetWord(0)->DebugMarkers.contains(u"[GN_SD>D]"_s));
    EXPECT_EQ(kindOf(year, 2), KindSubject);
    // A clause linked to the previous one takes its subject: its SD groups are objects.
    TExpressionDe& linked = buildGermanClauseSentence(
        g, u"{ er:231 }@1:7 kam:120 und:242+59+142 sah:120 { die:247 Frau:16 }@14f:16"_s);
    // The link to the previous clause is written into the layout as +142 on "und", so
    // StepLinkCoordinatedClauses does not have to run first.
    g.runStep(linked, StepDecideSubjectOrObject);
    EXPECT_EQ(kindOf(linked, 4), KindObject);
}

// Genders 1, 2 and 3 are masculine, feminine and neuter; numbers 1 and 2 are singular and plural.
// A form may fit through any of its cases: "der" fits a feminine singular as a dative but not a
// neuter singular. A reading number makes no difference, so "der4" fits like "der", while
// "welcher" is refused even for a masculine singular.
TEST(GermanClauseSubjects, RelativeAgreesWithTable) {
    struct Row {
        QString pronoun;
        int gender;
        int number;
        bool fits;
    } rows[] = {
        {u"der"_s, 1, 1, true},    {u"der"_s, 2, 1, true},     {u"der"_s, 3, 1, false},
        {u"der"_s, 3, 2, true},    {u"die"_s, 2, 1, true},     {u"die"_s, 1, 1, false},
        {u"die"_s, 1, 2, true},    {u"das"_s, 3, 1, true},     {u"das"_s, 1, 1, false},
        {u"dem"_s, 3, 1, true},    {u"dessen"_s, 2, 1, false}, {u"den"_s, 1, 1, true},
        {u"den"_s, 3, 2, true},    {u"deren"_s, 2, 1, true},   {u"derer"_s, 3, 1, false},
        {u"denen"_s, 2, 1, false}, {u"denen"_s, 1, 2, true},   {u"welcher"_s, 1, 1, false},
        {u"der4"_s, 1, 1, true},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, u"{ Ding:13 }"_s);
        TBaseExprGroup* group = s.GetWords()->GetWord(0)->GetGroup();
        // The noun stays the same in each row and its group is overwritten, so the answer has to
        // come from the group's gender and number and not from the word.
        group->Gender = r.gender;
        group->Number = r.number;
        EXPECT_EQ(s.RelativeAgreesWith(r.pronoun, 0), r.fits)
            << r.pronoun.toStdString() << " " << r.gender << "/" << r.number;
    }
}

TEST(GermanClauseSubjects, RelativePronounTakesItsAntecedent) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ der:247 Mann:11 } , { die:247/der4 } kommen:116"_s);
    TBaseExprGroup* man = s.GetWords()->GetWord(0)->GetGroup();
    man->Gender = 1;
    man->Number = 1;
    // "die" cannot refer to the masculine singular next to it and nothing before that.
    g.runStep(s, StepLinkRelativePronouns);
    // Gender -1 shows that nothing was taken over: with no fitting antecedent the pronoun's group
    // is left undecided rather than given the nearest gender.
    EXPECT_EQ(groupFields(s, 3), u"kind:0 fall: lba:0 casus:0 gender:-1"_s);
    TExpressionDe& f = buildGermanClauseSentence(
        g, u"{ die:247 Frau:16 } mit:241 { dem:247 Hund:11 } , { die:247/der4 } kommt:111"_s);
    TBaseExprGroup* woman = f.GetWords()->GetWord(0)->GetGroup();
    woman->Gender = 2;
    woman->Number = 1;
    // "Hund" is made masculine singular so that "die" has to pass over it. The search then reaches
    // "Frau", and her gender 2 ends up in the pronoun's group.
    f.GetWords()->GetWord(3)->GetGroup()->Gender = 1;
    f.GetWords()->GetWord(3)->GetGroup()->Number = 1;
    g.runStep(f, StepLinkRelativePronouns);
    // The nearer group does not fit; the one before it does, without the nearest-group flag.
    EXPECT_EQ(groupFields(f, 6), u"kind:0 fall: lba:1 casus:0 gender:2"_s);
    EXPECT_FALSE(f.GroupHasFlag(6, GFlagChainGender1));
}

TEST(GermanClauseSubjects, IhreBySubject) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The reading number carries the meaning: 301 is "her", 302 "their", and 303 offers "its"
    // before "her" for an owner that is not known.
    pair.main({u"ihr301_60 her *56"_s, u"ihr302_60 their *56"_s, u"ihr303_60 its *56;her *56"_s,
               u"sie501_60 her *50;it *50"_s, u"sie502_60 them *50"_s, u"sie503_60 it *50;her *50"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& plural =
        buildGermanClauseSentence(g, u"{ die:247 Männer:11 }@5:7 lieben:116 { ihre:220 Frauen:16 }@8:12"_s);
    TBaseExprGroup* men = plural.GetWords()->GetWord(0)->GetGroup();
    men->Gender = 1;
    men->Number = 2;
    g.runStep(plural, StepChooseSieIhrReadings);
    // The plural "Männer" own the women, so "ihre" becomes 302. Without a subject, as in the next
    // sentence, it falls back to 303.
    EXPECT_EQ(readingTexts(plural), u"die Männer lieben ihre302 Frauen"_s);
    TExpressionDe& none = buildGermanClauseSentence(g, u"lieben:116 { ihre:220 Frauen:16 }@8:12"_s);
    g.runStep(none, StepChooseSieIhrReadings);
    EXPECT_EQ(readingTexts(none), u"lieben ihre303 Frauen"_s);
    TExpressionDe& woman = buildGermanClauseSentence(
        g,
        u"{ die:247 Frau:16 }@1f:7 liebt:111 { ihre:220 Kinder:13 }@8:12 und:242+59 sieht:111 { sie:231/sie554 }@4:12"_s);
    TBaseExprGroup* her = woman.GetWords()->GetWord(0)->GetGroup();
    her->Gender = 2;
    her->Number = 1;
    // One run settles both pronouns: "ihre" follows the feminine subject and becomes 301, and the
    // object "sie" in the clause after "und" changes from sie554 to sie501.
    g.runStep(woman, StepChooseSieIhrReadings);
    EXPECT_EQ(readingTexts(woman), u"die Frau liebt ihre301 Kinder und sieht sie501"_s);
}

// The name is split over two groups, and both have to become vocative; marking just the one after
// the comma would leave "Müller" without a role.
TEST(GermanClauseSubjects, DankeHerrMueller) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"danke:244 , { Herr:11 } { Müller:12 }"_s);
    g.runStep(s, StepMarkFormsOfAddress);
    EXPECT_EQ(kindOf(s, 2), KindVocative);
    EXPECT_EQ(kindOf(s, 3), KindVocative);
    // Not at the clause end: no address.
    TExpressionDe& later =
        buildGermanClauseSentence(g, u"danke:244 , { Herr:11 Müller:12 } sagte:120 er:231"_s);
    g.runStep(later, StepMarkFormsOfAddress);
    EXPECT_EQ(kindOf(later, 2), KindNoFunction);
}

// The verb is marked impersonal for both targets, but "man" itself is treated by target: for
// English it stays in the output, for French it is silenced.
TEST(GermanClauseSubjects, ImpersonalMan) {
    GermanSentences english;
    TExpressionDe& s = buildGermanClauseSentence(english, u"{ man:231 }@1:7 sagt:111"_s);
    s.GetWords()->GetWord(1)->PersonNumber = 3;
    english.runStep(s, StepMarkImpersonalMan);
    EXPECT_TRUE(s.WordHasFeature(1, FeatImpersonalVerb));
    EXPECT_TRUE(s.GetWords()->GetWord(0)->ProducesOutput);
    GermanSentences french(nullptr, nullptr, LanguageFrench);
    TExpressionDe& f = buildGermanClauseSentence(french, u"{ man:231 }@1:7 sagt:111"_s);
    f.GetWords()->GetWord(1)->PersonNumber = 3;
    french.runStep(f, StepMarkImpersonalMan);
    EXPECT_TRUE(f.WordHasFeature(1, FeatImpersonalVerb));
    EXPECT_FALSE(f.GetWords()->GetWord(0)->ProducesOutput);
}

} // namespace
} // namespace wf
