/*
 * Checks how noun groups get their function in a clause: subject, object, attribute, predicate
 * noun or part of a prepositional phrase. Each test writes a clause in a compact layout, with
 * groups in braces and their case code after the @ sign, runs one pass on it and reads back the
 * kind, case code, number and flags of the groups. The case digits decide most results: 1 is
 * nominative, 2 genitive, 3 dative and 4 accusative, with 5, 6 and 8 used for plural readings.
 * Word indexes in the checks run through the whole clause and not within a group.
 */
#include "engine/german/expression.h"

#include "engine/german/common/case_codes.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::groupFields;
using testing::readingTexts;

// The steps are found by name, so these tests need no change when a step moves to another place in
// the table.
const int StepJoinCoordinatedPrepositionalGroups = testing::germanStep(u"JoinCoordinatedPrepositionalGroups");
const int StepInsertPartitivePreposition = testing::germanStep(u"InsertPartitivePreposition");
const int StepSetRelativeDieNumber = testing::germanStep(u"SetRelativeDieNumber");
const int StepMarkGenitivePluralGroups = testing::germanStep(u"MarkGenitivePluralGroups");
const int StepAssignSubjectAndObjectKinds = testing::germanStep(u"AssignSubjectAndObjectKinds");

// True when both digits occur and the first low one stands before the first high one; letters
// between them do not matter. In "41m4" the first 4 is at 0 and the first 1 at 1, so the answer is
// false although another 4 follows. In "5878" the first 8 comes before the 7, so that fails too.
TEST(GermanGroupKinds, CaseCodeHasPairReadsTheFirstOccurrencesInOrder) {
    struct Row {
        const char* code;
        char low, high;
        bool expected;
    } rows[] = {
        {"14f58", '1', '4', true}, {"14f58", '5', '8', true}, {"4m1", '1', '4', false},
        {"1m4f1", '1', '4', true}, {"41m4", '1', '4', false}, {"1", '1', '4', false},
        {"34", '3', '4', true},    {"2m3f", '2', '3', true},  {"7", '6', '7', false},
        {"", '1', '4', false},     {"5878", '7', '8', false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(german::CaseCodeHasPair(QString::fromLatin1(r.code), QChar::fromLatin1(r.low),
                                          QChar::fromLatin1(r.high)),
                  r.expected)
            << r.code << " " << r.low << r.high;
}

TEST(GermanGroupKinds, KindsFromCaseCodes) {
    // The order of the digits counts: 14f58 can be subject or object, while 4m1, with the same 1
    // and 4 turned round, is expected to get kind 0.
    struct Row {
        QString code;
        testing::TKindArg kind;
    } rows[] = {
        {u"1m"_s, KindSubject}, {u"14f58"_s, KindSD},     {u"58"_s, KindSD},
        {u"34f"_s, 15},         {u"23f"_s, KindGC},       {u"4m"_s, KindObject},
        {u"3m"_s, 17},          {u"2m"_s, KindAttribute}, {u"4m1"_s, 0},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        // No finite verb: a nominative-or-accusative group is then the subject, so check with a verb.
        TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1 sieht:111 { Leute:16 }@"_s + r.code);
        // Word 1 is the verb. It needs a person here, or the clause would count as having no
        // finite verb.
        s.GetWords()->GetWord(1)->PersonNumber = 3;
        g.runStep(s, StepAssignSubjectAndObjectKinds);
        // For 14f58 the table says KindSD, but "er" is already the subject, so the group must end
        // as KindObject. The other rows are compared as written.
        const TGroupKind expected =
            r.kind == KindSD ? KindObject : TGroupKind(r.kind); // the subject "er" settles SD groups
        EXPECT_EQ(s.GetWords()->GetWord(2)->GetGroup()->Kind, expected) << r.code.toStdString();
    }
    GermanSentences g;
    // A genitive pronoun becomes an attribute even though this clause has no other group and its
    // verb has no person set.
    TExpressionDe& ihrer = buildGermanClauseSentence(g, u"{ ihrer:231 }@2 gedenken:100"_s);
    g.runStep(ihrer, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(ihrer.GetWords()->GetWord(0)->GetGroup()->Kind, KindAttribute);
}

TEST(GermanGroupKinds, SubjectlessClauses) {
    testing::ProductRecordGuard guard(testing::testBuildRecord());
    GermanSentences g;
    // A clause without a finite verb makes its SD group a subject.
    TExpressionDe& none = buildGermanClauseSentence(g, u"{ die:247 Frau:16 }@14f"_s);
    g.runStep(none, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(groupFields(none, 0), u"kind:7 fall:14f lba:0 casus:0 gender:-1"_s);
    // Two SD groups: the first stays the chosen subject, the second is the object.
    TExpressionDe& two =
        buildGermanClauseSentence(g, u"{ die:247 Frau:16 }@14f sieht:111 { das:247 Kind:13 }@14n"_s);
    // Word 2 is "sieht": "die" and "Frau" are 0 and 1, and the second group begins at 3.
    two.GetWords()->GetWord(2)->PersonNumber = 3;
    g.runStep(two, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(two.GetWords()->GetWord(0)->GetGroup()->Kind, KindSD);
    EXPECT_EQ(two.GetWords()->GetWord(3)->GetGroup()->Kind, KindObject);
    // The marker names the rule that made the group an object, so the test fails if the right kind
    // comes about by another route.
    EXPECT_TRUE(two.GetWords()->GetWord(3)->DebugMarkers.contains(u"GN_SD>D2"_s))
        << two.GetWords()->GetWord(3)->DebugMarkers.toStdString();
    // "Den Mann sieht die Frau": the accusative is the object, the woman the subject.
    TExpressionDe& fronted =
        buildGermanClauseSentence(g, u"{ den:247 Mann:11 }@4m sieht:111 { die:247 Frau:16 }@14f"_s);
    fronted.GetWords()->GetWord(2)->PersonNumber = 3;
    g.runStep(fronted, StepAssignSubjectAndObjectKinds);
    // The code 4m has no nominative, so "den Mann" cannot be the subject although it stands first.
    EXPECT_EQ(fronted.GetWords()->GetWord(0)->GetGroup()->Kind, KindObject);
    EXPECT_EQ(fronted.GetWords()->GetWord(3)->GetGroup()->Kind, KindSD);
    // A plural verb takes the plural nominative as its subject.
    TExpressionDe& plural =
        buildGermanClauseSentence(g, u"{ das:247 Kind:13 }@14n sehen:116 { die:247 Leute:16 }@5"_s);
    // The value 6 goes with the plural "sehen", where 3 went with "sieht".
    plural.GetWords()->GetWord(2)->PersonNumber = 6;
    g.runStep(plural, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(plural.GetWords()->GetWord(0)->GetGroup()->Kind, KindObject);
    // The code 5 has no accusative reading, so the group becomes a plain KindSubject. A chosen
    // subject with 14f, as in the clauses above, keeps KindSD.
    EXPECT_EQ(plural.GetWords()->GetWord(3)->GetGroup()->Kind, KindSubject);
}

TEST(GermanGroupKinds, TheCopulaMakesPredicateNouns) {
    GermanSentences g;
    // The base form after the slash makes the difference: the same group 14n ends as KindM after
    // "sein" and as KindObject after "sehen".
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1 ist:111/sein { das:247 Haus:13 }@14n"_s);
    g.runStep(s, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(s.GetWords()->GetWord(2)->GetGroup()->Kind, KindM);
    // Another verb keeps the object.
    TExpressionDe& o =
        buildGermanClauseSentence(g, u"{ er:231 }@1 sieht:111/sehen { das:247 Haus:13 }@14n"_s);
    g.runStep(o, StepAssignSubjectAndObjectKinds);
    EXPECT_EQ(o.GetWords()->GetWord(2)->GetGroup()->Kind, KindObject);
}

TEST(GermanGroupKinds, CoordinatedPrepositionalGroups) {
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"mit:241 { dem:247 Mann:11 }@3m:5 und:242 { der:247 Frau:16 }@23f"_s);
    g.runStep(s, StepJoinCoordinatedPrepositionalGroups);
    // The first group is dative (3m) and the second may be genitive or dative (23f). The case they
    // share is 3, so 23f shrinks to 3f and the gender letter stays.
    EXPECT_EQ(groupFields(s, 4), u"kind:6 fall:3f lba:0 casus:0 gender:-1"_s);
    EXPECT_TRUE(s.GroupHasFlag(4, GFlagGermanCommaEnclosed));
    EXPECT_TRUE(s.GroupHasFlag(4, GFlagChainCase1));
    // Without a comma or conjunction between them the later group is left alone.
    TExpressionDe& apart =
        buildGermanClauseSentence(g, u"mit:241 { dem:247 Mann:11 }@3m:5 { der:247 Frau:16 }@23f"_s);
    g.runStep(apart, StepJoinCoordinatedPrepositionalGroups);
    // The index is 3 and not 4, because this clause has no "und". Kind and case code must both be
    // as they were built.
    EXPECT_EQ(groupFields(apart, 3), u"kind:0 fall:23f lba:0 casus:0 gender:-1"_s);
    // A group that cannot share the case is left alone too.
    TExpressionDe& other =
        buildGermanClauseSentence(g, u"mit:241 { dem:247 Mann:11 }@3m:5 und:242 { die:247 Frau:16 }@14f"_s);
    g.runStep(other, StepJoinCoordinatedPrepositionalGroups);
    // The code 14f has no 3 in it, so the dative of the first group cannot be passed on even with
    // "und" between them.
    EXPECT_EQ(groupFields(other, 4), u"kind:0 fall:14f lba:0 casus:0 gender:-1"_s);
}

TEST(GermanGroupKinds, PartitivePrepositionAndGenitivePlural) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ einer:246 } { der:247 Frauen:16 }@6f kommt:111"_s);
    g.runStep(s, StepInsertPartitivePreposition);
    // The inserted word takes index 1 and moves "der Frauen" from 1 to 2, which is why the group
    // is read at word 2 below.
    EXPECT_EQ(readingTexts(s), u"einer praep1 der Frauen kommt"_s);
    EXPECT_TRUE(s.GroupHasFlag(0, GFlagChainGender2));
    EXPECT_EQ(groupFields(s, 2), u"kind:5 fall:6 lba:0 casus:0 gender:-1"_s);
    // A genitive-or-nominative plural group after a noun is the genitive.
    TExpressionDe& h = buildGermanClauseSentence(g, u"{ die:247 Hälfte:16 } { der:247 Leute:16 }@16"_s);
    g.runStep(h, StepMarkGenitivePluralGroups);
    // The nominative reading is dropped, so 16 becomes 6; the kind remains 0, as this step settles
    // only the case.
    EXPECT_EQ(groupFields(h, 2), u"kind:0 fall:6 lba:0 casus:0 gender:-1"_s);
}

TEST(GermanGroupKinds, RelativeDieNumber) {
    GermanSentences g;
    TExpressionDe& plural =
        buildGermanClauseSentence(g, u"{ die:247 Leute:16 } ,+59 { die:247/der4 } kommen:116"_s);
    g.runStep(plural, StepSetRelativeDieNumber);
    // The relative "die" is built without a case code. Beside "Leute" and "kommen" it gets the
    // plural code 58 and number 2.
    EXPECT_EQ(groupFields(plural, 3), u"kind:0 fall:58 lba:2 casus:0 gender:2"_s);
    TExpressionDe& singular =
        buildGermanClauseSentence(g, u"{ die:247 Frau:16 } ,+59 { die:247/der4 } kommt:111"_s);
    g.runStep(singular, StepSetRelativeDieNumber);
    // Beside "Frau" and "kommt" the same word gets 14, and its number stays 0.
    EXPECT_EQ(groupFields(singular, 3), u"kind:0 fall:14 lba:0 casus:0 gender:2"_s);
}

// Follows the group pointer without a test, so the word must belong to a group.
TGroupKind groupKindOfWord(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i)->GetGroup()->Kind;
}

// Which group is the subject of a clause that opens with "was".
TEST(GermanGroupKinds, WasIsTheObjectOfItsClause) {
    // In the first row both groups start with the same code and kind, so only the pass can tell
    // them apart. The pass must move "was" to object and leave "er" as subject.
    struct Row {
        const char* name;
        const char16_t* layout;
        testing::TKindArg was; // the kind "was" (word 0) ends with
        int other; // the word of the other group
        testing::TKindArg kind; // and its kind
    } rows[] = {
        {"was er sagt", u"{ was:231 }@1:7 { er:231 }@1:7 sagt:111", KindObject, 1, KindSubject},
        {"was machen Sie", u"{ was:231 }@1:7 machen:117 { Sie:232 }@1458:16 ?", KindObject, 2, KindSubject},
        // The verb agrees with "was" and no pronoun stands between: "was" stays the subject.
        {"was sagt er", u"{ was:231 }@1:7 sagt:111 { er:231 }@1:7 ?", KindSubject, 2, KindSubject},
        {"was ist das", u"{ was:231 }@1:7 ist:111/sein { das:247 }@14n:16 ?", KindSubject, 2, KindObject},
    };
    // Declared before the sentences, which are built on its subset, so that it outlives them.
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        // Called directly and not through a numbered step, on groups that already carry kinds from
        // the layout.
        s.DecideSubjectOrObject();
        EXPECT_EQ(groupKindOfWord(s, 0), r.was) << r.name;
        EXPECT_EQ(groupKindOfWord(s, r.other), r.kind) << r.name;
    }
}

} // namespace
} // namespace wf
