/*
 * Checks which preposition and which case German groups get for the target language. Sentences
 * come from layout strings, and one step at a time runs on them: the government of prepositions,
 * dative objects, numerals, the general assignment of cases, and the English "to". The steps share
 * their results through the groups and words, mainly TargetCase, TextsBefore and FixedRendering,
 * and a later step respects what is already there. Values that an earlier step would leave are
 * therefore set by hand where a test needs them. Verb government comes from dictionary entries,
 * which have to be looked up on the verb before the step runs.
 */
#include "engine/german/expression.h"

#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::target_cases_test {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;

// Steps are looked up by name, and each test runs just the one it needs, so a failure points to a
// single step and not to the whole sequence.
const int StepApplyPrepositionGovernment = testing::germanStep(u"ApplyPrepositionGovernment");
const int StepMarkDativeVerbObjects = testing::germanStep(u"MarkDativeVerbObjects");
const int StepApplyNumeralGovernment = testing::germanStep(u"ApplyNumeralGovernment");
const int StepAssignTargetCases = testing::germanStep(u"AssignTargetCases");
const int StepAddEnglishDativeTo = testing::germanStep(u"AddEnglishDativeTo");

// The index is that of a word, not of a group: any word inside a group leads to it, and the tests
// mostly use the first one.
TBaseExprGroup* groupAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i)->GetGroup();
}

TBaseExprWord* wordAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i);
}

// The built-in time and place rules: the rendering of the preposition and the group's target case, per
// target.
TEST(GermanGovernment, BuiltInRules) {
    struct Row {
        const char* name;
        const char16_t* layout;
        // As the row names show, 0 is Polish, 1 English and 3 French. The number selects both the
        // pair and the target of the sentence.
        int target;
        const char16_t* rendering; // the preposition's fixed rendering; "~" when silent
        // CaseNone is a real expectation here: the rule must leave the group without a target
        // case, even where it fixes the preposition, as with "on" for "am Montag".
        TCase targetCase;
    } rows[] = {
        {"am Montag, Polish", u"an1:241 { dem:247 Montag:11 }@3m:5", 0, u"w", CaseAccusative},
        {"am Montag, English", u"an1:241 { dem:247 Montag:11 }@3m:5", 1, u"on", CaseNone},
        {"am Tag, Polish", u"an1:241 { dem:247 Tag:11 }@3m:5", 0, u"w", CaseLocative},
        {"am 5. Mai, English says on the date", u"an1:241 { 5.:201+27 Mai:11 }@3m:5", 1, u"on", CaseNone},
        {"am 5. Mai, French", u"an1:241 { 5.:201+27 Mai:11 }@3m:5", 3, u"~", CaseGenitive},
        {"am 5. Mai, Polish", u"an1:241 { 5.:201+27 Mai:11 }@3m:5", 0, u"~", CaseGenitive},
        {"um 5 Uhr, English", u"um1:241 { 5:201 Uhr:16 }@4f:5", 1, u"at", CaseNone},
        {"um 5 Uhr, French", u"um1:241 { 5:201 Uhr:16 }@4f:5", 3, u"à", CaseNone},
        {"um 5 Uhr, Polish", u"um1:241 { 5:201 Uhr:16 }@4f:5", 0, u"o", CaseLocative},
        {"in die Schule, English", u"in2:241 { die:247 Schule:16 }@4f:5", 1, u"to", CaseNone},
        {"ins Haus keeps its sense in English", u"in2:241 { das:247 Haus:13 }@4n:5", 1, u"", CaseNone},
        {"ins Haus, Polish", u"in2:241 { das:247 Haus:13 }@4n:5", 0, u"do", CaseGenitive},
        {"in der Schule is no direction", u"in1:241 { der:247 Schule:16 }@3f:5", 1, u"", CaseNone},
        {"zur Zeit, English", u"zu:241 { der:247 Zeit:16 }@3f:5", 1, u"in", CaseNone},
        {"gegen 5 Uhr, Polish", u"gegen:241 { 5:201 Uhr:16 }@4f:5", 0, u"około", CaseGenitive},
        {"für einen Monat only Polish", u"für:241 { einen:246 Monat:11 }@4m:5", 1, u"", CaseNone},
    };
    for (const Row& r : rows) {
        InMemoryPair pair(LanguageGerman, r.target);
        // The rules recognise days and months through these lists. "Montag" is a listed weekday
        // and gives the accusative in Polish, while "Tag" is not listed and gives the locative,
        // with "w" in both cases.
        pair.categories({u"weekday$=Montag,Dienstag"_s, u"month$=Mai,Juni"_s});
        GermanSentences g(pair.subset(), nullptr, r.target);
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        g.runStep(s, StepApplyPrepositionGovernment);
        TBaseExprWord* p = wordAt(s, 0);
        const QString expected = QString::fromUtf16(r.rendering);
        // For a silent preposition just the missing output counts; its fixed rendering is not
        // looked at. An empty expected string means something else: no rule fixed a rendering and
        // the word keeps its own sense.
        if (expected == u"~"_s)
            EXPECT_FALSE(p->ProducesOutput) << r.name;
        else
            EXPECT_EQ(p->FixedRendering, expected) << r.name;
        // The preposition stands at 0 outside the group, so word 1 opens the group it governs.
        EXPECT_EQ(groupAt(s, 1)->TargetCase, r.targetCase) << r.name;
    }
}

TEST(GermanGovernment, VerbGovernmentRetriedWithoutDigit) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The entry names plain "auf", but the sentence has "auf2", so the government is found only
    // after the digit is dropped. "for4" then supplies both results: the rendering "for" and,
    // through the 4, the accusative.
    pair.main({u"warten_50 wait $auf:for4"_s});
    GermanSentences g(pair.subset());
    const QString layout = u"{ er:231 }@1:7 [ wartet:111/warten ] auf2:241 { den:247 Bus:11 }@4m:5"_s;
    TExpressionDe& s = buildGermanClauseSentence(g, layout);
    wordAt(s, 1)->LookUp(u"warten"_s, false, false);
    g.runStep(s, StepApplyPrepositionGovernment);
    EXPECT_EQ(wordAt(s, 2)->FixedRendering, u"for"_s);
    EXPECT_EQ(groupAt(s, 3)->TargetCase, CaseAccusative);
    // Feature 207 on the preposition keeps it from the verb's government.
    TExpressionDe& marked = buildGermanClauseSentence(g, layout);
    wordAt(marked, 1)->LookUp(u"warten"_s, false, false);
    // Everything else is as above, including the looked-up verb, so the mark alone must keep "for"
    // and the accusative away.
    wordAt(marked, 2)->AddFeature(FeatNoGovernmentLookup);
    g.runStep(marked, StepApplyPrepositionGovernment);
    EXPECT_NE(wordAt(marked, 2)->FixedRendering, u"for"_s);
    EXPECT_NE(groupAt(marked, 3)->TargetCase, CaseAccusative);
}

// A preposition without a numbered sense ("von") takes the verb's government when the case its group
// shows is the one the government names.
TEST(GermanGovernment, VerbGovernmentOfAnUnnumberedPreposition) {
    struct Row {
        const char* name;
        const char16_t* layout;
        const char16_t* rendering;
        TCase targetCase;
    } rows[] = {
        {"träumt von einem Haus", u"{ er:231 }@1:7 [ träumt:111/träumen ] von:241 { einem:246 Haus:13 }@3n:5",
         u"of", CaseNominative},
        {"a group of another case keeps the preposition's own sense",
         u"{ er:231 }@1:7 [ träumt:111/träumen ] von:241 { das:247 Haus:13 }@4n:5", u"", CaseNone},
        {"another preposition", u"{ er:231 }@1:7 [ träumt:111/träumen ] mit:241 { einem:246 Haus:13 }@3n:5",
         u"", CaseNone},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The 3 behind "von" is the case the German group has to show. "einem Haus" is coded 3n and
    // matches, "das Haus" is coded 4n and does not, and "mit" is not named at all. No digit
    // follows "of", and the group ends up in the nominative.
    pair.main({u"träumen_40i dream $von3:of"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        // The verb's government is part of its dictionary entry, so the entry has to be on the
        // verb before the step looks for it.
        wordAt(s, 1)->LookUp(u"träumen"_s, false, false);
        g.runStep(s, StepApplyPrepositionGovernment);
        EXPECT_EQ(wordAt(s, 2)->FixedRendering, QString::fromUtf16(r.rendering)) << r.name;
        // Unlike in the table of built-in rules, CaseNone here means that the case is not checked;
        // such rows test the rendering alone.
        if (r.targetCase > CaseNone) {
            EXPECT_EQ(groupAt(s, 3)->TargetCase, r.targetCase) << r.name;
        }
    }
}

TEST(GermanGovernment, SplitGroupSharesItsCase) {
    InMemoryPair pair(LanguageGerman, LanguagePolish);
    pair.categories({u"weekday$=Montag"_s});
    GermanSentences g(pair.subset(), nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(g, u"an1:241 { dem:247 Montag:11 }@3m:5 kam:120 { er:231 }@1:7 { spät:50 }"_s);
    // The two flags tie the group of "Montag" to that of "spät" across the verb and the subject.
    // The preposition stands before the first part only, yet the accusative for a Polish weekday
    // has to reach both.
    groupAt(s, 1)->IncludeFlag(GFlagChainContinuesLater);
    groupAt(s, 5)->IncludeFlag(GFlagChainContinuesEarlier);
    g.runStep(s, StepApplyPrepositionGovernment);
    EXPECT_EQ(groupAt(s, 1)->TargetCase, CaseAccusative);
    EXPECT_EQ(groupAt(s, 5)->TargetCase, CaseAccusative);
}

TEST(GermanGovernment, DativeObjectsAndEnglishTo) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 hilft:111/helfen { dem:247 Mann:11 }@47"_s);
    g.runStep(s, StepMarkDativeVerbObjects);
    EXPECT_EQ(groupAt(s, 2)->Kind, KindFirstObject);
    // The layout gives the group the case text "47"; the step settles the ambiguity and leaves
    // just the 7.
    EXPECT_EQ(groupAt(s, 2)->CaseText, u"7"_s);
    // Another verb leaves the group alone.
    TExpressionDe& other = buildGermanClauseSentence(g, u"{ er:231 }@1:7 sieht:111/sehen { dem:247 Mann:11 }@47"_s);
    g.runStep(other, StepMarkDativeVerbObjects);
    EXPECT_NE(groupAt(other, 2)->Kind, KindFirstObject);
    // English: a dative object takes "to".
    TExpressionDe& to = buildGermanClauseSentence(g, u"{ er:231 }@1:7 gibt:111 { dem:247 Mann:11 }@3m:17 { das:247 Buch:13 }@4n:12"_s);
    g.runStep(to, StepAddEnglishDativeTo);
    // The text goes to the group and not to the article, and the flag records that the group has a
    // preposition of its own. AssignTargetCases relies on this pair of values when it decides
    // about a genitive standing before such a group.
    EXPECT_EQ(groupAt(to, 2)->TextsBefore, QStringList{u"to"_s});
    EXPECT_TRUE(groupAt(to, 2)->HasFlag(GFlagTargetPreposition));
    // Polish has no such preposition.
    GermanSentences polish(nullptr, nullptr, LanguagePolish);
    TExpressionDe& p = buildGermanClauseSentence(polish, u"{ er:231 }@1:7 gibt:111 { dem:247 Mann:11 }@3m:17"_s);
    polish.runStep(p, StepAddEnglishDativeTo);
    EXPECT_TRUE(groupAt(p, 2)->TextsBefore.isEmpty());
}

TEST(GermanTargetCases, Numerals) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ fünf:201/fünf Männer:11 }@5:7 kamen:124"_s);
    g.runStep(s, StepApplyNumeralGovernment);
    EXPECT_EQ(wordAt(s, 1)->RuleValue2, CaseGenitive);
    EXPECT_EQ(groupAt(s, 0)->TargetPersonNumber, 3);
    // The field belongs to the German group type, while GetGroup returns the base type. The cast
    // is unchecked and relies on a German sentence holding German groups.
    EXPECT_EQ(static_cast<TExprGroupDe*>(groupAt(s, 0))->NumeralSubjectValue, 4);
    // "zwei Jahre lang": for two years.
    TExpressionDe& lang =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 wartete:130 { zwei:201 Jahre:20+176 }@58 lang:50+80"_s);
    g.runStep(lang, StepApplyNumeralGovernment);
    EXPECT_FALSE(wordAt(lang, 4)->ProducesOutput);
    EXPECT_TRUE(lang.WordHasFeature(4, FeatGermanAdverbialUse));
    EXPECT_FALSE(lang.WordHasFeature(4, FeatPredicativeUse));
    // "lang" falls silent and its meaning moves to the front: "for " is put before "zwei" at index
    // 2. This text carries its own trailing space, unlike the entries in TextsBefore.
    EXPECT_EQ(wordAt(lang, 2)->WordsBefore, u"for "_s);
    // "drei" governs nothing.
    TExpressionDe& three = buildGermanClauseSentence(g, u"{ drei:201/drei Männer:11 }@5:7 kamen:124"_s);
    g.runStep(three, StepApplyNumeralGovernment);
    // "fünf" above puts "Männer" into the genitive; with "drei" in the same layout the noun must
    // not get it.
    EXPECT_NE(wordAt(three, 1)->RuleValue2, CaseGenitive);
}

TEST(GermanTargetCases, CasesByKind) {
    struct Row {
        const char* name;
        const char16_t* layout;
        // For example 3 in the object row is "den": "er" and "sieht" come first at 0 and 1, and
        // the subject's group counts as one word.
        int group; // the word opening the group looked at
        TCase targetCase;
        const char16_t* prepositions;
    } rows[] = {
        {"subject", u"{ der:247 Mann:11 }@1m:7 kommt:111", 0, CaseNominative, u""},
        {"object", u"{ er:231 }@1:7 sieht:111 { den:247 Mann:11 }@4m:12", 3, CaseAccusative, u""},
        {"dative object", u"{ er:231 }@1:7 hilft:111 { dem:247 Mann:11 }@3m:17", 3, CaseDative, u""},
        {"genitive attribute after a noun", u"{ das:247 Buch:13 }@1n:7 { meines:231 Vaters:11 }@2m:21", 2,
         CaseGenitive, u"of"},
        {"a preset case is kept", u"{ er:231 }@1:7 sieht:111 { den:247 Mann:11 }@4m:12", 3, CaseInstrumental,
         u""},
        {"predicate noun after ich bin", u"{ ich:231 }@1:7 bin:101/sein { Lehrer:11 }@1m:23", 2,
         CaseInstrumental, u""},
        {"by the code", u"{ dem:247 Mann:11 }@3m:0", 0, CaseNominative, u""},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        // The layout equals that of the object row, which ends in the accusative, so the
        // instrumental survives only if the step leaves a case that is already set. The row is
        // picked by its name, which has to change in both places; QByteArray makes this a
        // comparison of text, not of pointers.
        if (QByteArray(r.name) == "a preset case is kept") groupAt(s, r.group)->TargetCase = CaseInstrumental;
        g.runStep(s, StepAssignTargetCases);
        EXPECT_EQ(groupAt(s, r.group)->TargetCase, r.targetCase) << r.name;
        // A group without prepositions has an empty list, which joins to an empty string and so
        // matches the empty expectation in the table.
        EXPECT_EQ(groupAt(s, r.group)->TextsBefore.join(u' '), QString::fromUtf16(r.prepositions)) << r.name;
    }
    // Gender from the code; a plural code makes the group plural.
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ die:247 Frauen:16 }@5f:7 kommen:124"_s);
    g.runStep(s, StepAssignTargetCases);
    // Both values come from the code "5f" in the layout: the f gives gender 2 and the 5 gives
    // number 2. Nothing is set by hand.
    EXPECT_EQ(groupAt(s, 0)->Gender, 2);
    EXPECT_EQ(groupAt(s, 0)->Number, 2);
}

TEST(GermanTargetCases, GenitiveBetweenGroupsIsDeferred) {
    GermanSentences g;
    // Between two noun groups the "of" waits for the final pass: it is written only when the following
    // group took a preposition of its own.
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"sieht:111 { des:247 Mannes:11 }@2m:21 { das:247 Haus:13 }@4n:12"_s);
    g.runStep(s, StepAssignTargetCases);
    // The possessive mark sits on the noun "Mannes" at 2, while its group gets no "of". In the
    // table above a genitive directly behind another noun takes "of" at once; here a verb stands
    // before it.
    EXPECT_TRUE(s.WordHasFeature(2, FeatEnglishPossessiveS));
    EXPECT_TRUE(groupAt(s, 1)->TextsBefore.isEmpty());
    TExpressionDe& t = buildGermanClauseSentence(
        g, u"sieht:111 { des:247 Mannes:11 }@2m:21 { dem:247 Haus:13 }@3n:24"_s);
    // Text and flag are what AddEnglishDativeTo leaves on a dative group. They have to be there
    // before the step runs, because the genitive before "dem Haus" is decided by them.
    groupAt(t, 3)->TextsBefore.append(u"to"_s);
    groupAt(t, 3)->IncludeFlag(GFlagTargetPreposition);
    g.runStep(t, StepAssignTargetCases);
    EXPECT_FALSE(t.WordHasFeature(2, FeatEnglishPossessiveS));
    EXPECT_EQ(groupAt(t, 1)->TextsBefore, QStringList{u"of"_s});
}

TEST(GermanTargetCases, CompoundParts) {
    struct Row {
        int target;
        const char16_t* before; // the text a noun part takes before it
        // The expected PartsMark: 1 for Polish, French and Italian, 0 for English.
        int separate;
    } rows[] = {{LanguagePolish, u"", 1}, {LanguageFrench, u"de ", 1}, {LanguageItalian, u"di ", 1},
                {LanguageEnglish, u"", 0}};
    for (const Row& r : rows) {
        GermanSentences g(nullptr, nullptr, r.target);
        TExpressionDe& s = buildGermanClauseSentence(g, u"{ die:247 Haustür:16/Tür }@1f:7"_s);
        TBaseExprWord* w = wordAt(s, 1);
        w->Parts = std::make_unique<TExprWordsDe>(nullptr, nullptr, LanguageGerman, r.target);
        w->Parts->AddWord(u"Haus"_s, QString(), u" "_s, u"Haus"_s, false, 0, 0, {});
        // The part gets its noun class after it has been added, and before the step, since the
        // rule for the text in front applies to noun parts.
        w->Parts->WordAt(0)->SetWordClass(ClassDeNounLikeMann);
        g.runStep(s, StepAssignTargetCases);
        EXPECT_EQ(w->PartsMark, r.separate) << r.target;
        // The first part becomes a genitive for every target in the table, English included; the
        // targets differ in the mark and in the text before the part, such as "de " for French.
        EXPECT_EQ(w->Parts->WordAt(0)->RuleValue2, CaseGenitive) << r.target;
        EXPECT_EQ(w->Parts->WordAt(0)->WordsBefore, QString::fromUtf16(r.before)) << r.target;
    }
    // After a hyphenated word ("Haus- und Gartentür") the parts stay together.
    GermanSentences g(nullptr, nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(g, u"Haus-:13 und:242 { Gartentür:16/Tür }@1f:7"_s);
    TBaseExprWord* w = wordAt(s, 2);
    w->Parts = std::make_unique<TExprWordsDe>(nullptr, nullptr, LanguageGerman, LanguagePolish);
    w->Parts->AddWord(u"Garten"_s, QString(), u" "_s, u"Garten"_s, false, 0, 0, {});
    w->Parts->WordAt(0)->SetWordClass(ClassDeNounSingular);
    g.runStep(s, StepAssignTargetCases);
    // A Polish compound standing alone gets 1 in the loop above, so the 0 here is due to "Haus-"
    // and "und" in front of it.
    EXPECT_EQ(w->PartsMark, 0);
}

} // namespace
} // namespace wf::target_cases_test
