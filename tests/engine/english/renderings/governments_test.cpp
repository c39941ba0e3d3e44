// Cases from governments: objects and prepositional objects take the target case (and the target
// preposition) that the dictionary stores with the rendering of the governing word.

#include "engine/english/analysis.h"

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace wf::governments_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The renderings with the governments the cases below need.
const QStringList Lexicon = {
    u"wait_7 warten *40i $for:auf4"_s, u"await_7 erwarten *40t $for:4"_s,
    u"give_6 geben *50t $34"_s,        u"hand_6 reichen *40t $42"_s,
    u"send_6 schicken *40t $32"_s,     u"accuse_6 anklagen *40t $4 $of:2"_s,
    u"like_6 gefallen *40i $S:3"_s,    u"due1_51 wegen *61 $2"_s,
    u"with_51 mit *61 $3"_s,
};

// Builds the edit for a verb of a sentence: it sets the voice, 0 when none is given, and marks the
// use transitive. The inner function runs after this one has returned, so it must hold a copy of
// voice and not a reference to it.
const auto verb = [](int voice = 0) {
    return [voice](TExprWordEn& w) {
        w.Voice = voice;
        w.AddFeature(FeatTransitive);
    };
};

// In a government such as "$for:auf4", "for" is the English preposition, "auf" its replacement and
// 4 the accusative. "$for:4" names no replacement, so "for" falls silent and only the case
// remains. "hope" has no entry in the lexicon, and a word without a government leaves preposition
// and object as they are.
TEST(EnglishGovernments, PrepositionalObjectsTakeTheTargetPreposition) {
    struct Row {
        const char* name;
        const char16_t* verb;
        int target;
        int prepositionOutput;
        const char16_t* fixed;
        TCase objectCase;
    };
    const Row rows[] = {
        {"wait for him: auf + accusative", u"wait", TargetGerman, 1, u"auf", CaseAccusative},
        {"an empty target preposition makes for silent", u"await", TargetGerman, 0, u"", CaseAccusative},
        {"no government: nothing changes", u"hope", TargetGerman, 1, u"", CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {r.verb, ClassEnVerbBase, CatVerb, verb()},
                    {u"for", ClassNoOutput, CatPreposition},
                    {u"him", ClassEnPronoun, CatPronoun}},
                   {{0, 0, KindSubject}, {3, 3, KindNoFunction}});
        t.s->AssignGovernedCases();
        EXPECT_EQ(t.word(2)->ProducesOutput, r.prepositionOutput);
        EXPECT_EQ(t.word(2)->FixedRendering, QString::fromUtf16(r.fixed));
        EXPECT_EQ(t.groupCase(3), r.objectCase);
        EXPECT_EQ(t.groupCase(0), CaseNone); // "wait" has no subject government
    }
}

// In a two-digit government the tens digit is for the first object and the units digit for the
// second: "$34" gives "him" the dative (3) and "the book" the accusative (4). In the passive only
// the units digit is used, and it goes to the first group. In the rows with "him" as the single
// object the tens digit is taken if it is 3, as in "$32", but not if it is 4, as in "$42".
TEST(EnglishGovernments, TwoDigitDirectGovernments) {
    struct Row {
        const char* name;
        const char16_t* verb;
        int voice;
        bool secondObject;
        TCase firstCase;
        TCase secondCase;
    };
    const Row rows[] = {
        {"give him the book: tens to the first, units to the second", u"give", 0, true, CaseDative,
         CaseAccusative},
        {"passive: the units digit alone", u"give", 2, false, CaseAccusative, CaseNone},
        {"passive with two groups: units on the first only", u"give", 2, true, CaseAccusative, CaseNone},
        {"one object, tens digit 4: left to the later steps", u"hand", 0, false, CaseNone, CaseNone},
        {"one object, tens digit 3: the tens digit", u"send", 0, false, CaseDative, CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        std::initializer_list<Word> two = {{u"we", ClassEnPronoun, CatPronoun},
                                           {r.verb, ClassEnVerbBase, CatVerb, verb(r.voice)},
                                           {u"him", ClassEnPronoun, CatPronoun},
                                           {u"the", ClassNoOutput, CatDeterminer},
                                           {u"book", ClassEnNounSingular, CatNoun}};
        std::initializer_list<Word> one = {{u"we", ClassEnPronoun, CatPronoun},
                                           {r.verb, ClassEnVerbBase, CatVerb, verb(r.voice)},
                                           {u"him", ClassEnPronoun, CatPronoun}};
        Sentence t =
            r.secondObject
                ? Sentence(text, two, {{0, 0, KindSubject}, {2, 2, KindFirstObject}, {3, 4, KindObject}})
                : Sentence(text, one, {{0, 0, KindSubject}, {2, 2, KindObject}});
        t.s->AssignGovernedCases();
        EXPECT_EQ(t.groupCase(2), r.firstCase);
        if (r.secondObject) {
            EXPECT_EQ(t.groupCase(4), r.secondCase);
        }
    }
}

// A Hungarian case number past 9 is one case ("enter the house": the illative, 11), never the two
// objects' cases that two digits name for the other targets.
TEST(EnglishGovernments, HungarianCaseNumbersPastNineAreOneCase) {
    // Split into digits, "$11" would mean case 1 for a first and for a second object. Hungarian as
    // the target makes it a single number, which the one object group "the house" receives whole.
    EnglishText text(TargetHungarian, {.Main = {u"enter_6 bemegy *40t $11"_s}});
    Sentence t(text,
               {{u"we", ClassEnPronoun, CatPronoun},
                {u"enter", ClassEnVerbBase, CatVerb, verb()},
                {u"the", ClassNoOutput, CatDeterminer},
                {u"house", ClassEnNounSingular, CatNoun}},
               {{0, 0, KindSubject}, {2, 3, KindObject}});
    t.s->AssignGovernedCases();
    EXPECT_EQ(t.groupCase(3), CaseFromCode(11));
}

// The objects' cases set beforehand differ from what the verbs would give: "give" asks for dative
// and accusative but finds nominative and genitive, "wait" asks for the accusative but finds the
// dative. A pass that wrote over a case would therefore show in one of the checks.
TEST(EnglishGovernments, ASetCaseIsNeverChanged) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"we", ClassEnPronoun, CatPronoun},
                {u"give", ClassEnVerbBase, CatVerb, verb()},
                {u"him", ClassEnPronoun, CatPronoun},
                {u"the", ClassNoOutput, CatDeterminer},
                {u"book", ClassEnNounSingular, CatNoun},
                {u"wait", ClassEnVerbBase, CatVerb, verb()},
                {u"for", ClassNoOutput, CatPreposition},
                {u"her", ClassEnPronoun, CatPronoun}},
               {{0, 0, KindSubject, CaseNominative},
                {2, 2, KindFirstObject, CaseNominative},
                {3, 4, KindObject, CaseGenitive},
                {7, 7, 0, CaseDative}});
    t.s->AssignGovernedCases();
    EXPECT_EQ(t.groupCase(0), CaseNominative);
    EXPECT_EQ(t.groupCase(2), CaseNominative);
    EXPECT_EQ(t.groupCase(4), CaseGenitive);
    EXPECT_EQ(t.groupCase(7), CaseDative);
    EXPECT_EQ(t.word(6)->FixedRendering, QString()); // the object was decided: "for" is left alone
}

TEST(EnglishGovernments, SubjectGovernment) {
    for (const auto& [verbText, expected] : {std::pair{u"like", CaseDative}, std::pair{u"wait", CaseNone}}) {
        SCOPED_TRACE(QString::fromUtf16(verbText).toStdString());
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {verbText, ClassEnVerbBase, CatVerb, verb()},
                    {u"it", ClassEnPronoun, CatPronoun}},
                   {{0, 0, KindSubject}, {2, 2, KindObject}});
        // Word 1 is the governing verb and word 0 the governed subject. The call gives false in
        // both rounds, even where "$S:3" has put the subject into the dative, so its result does
        // not tell whether a case was set.
        EXPECT_FALSE(t.s->ApplyObjectGovernment(1, 0));
        EXPECT_EQ(t.groupCase(0), expected);
    }
}

// The verb's "$4" serves "him" and its "$of:2" serves "theft", with the first "of" silent because
// no target preposition is named. The government is then used up: the second "of" keeps its output
// and "fraud" gets no case.
TEST(EnglishGovernments, AccuseOfAndASecondOf) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // accuse him of theft again of fraud: the verb governs the first "of" only
    Sentence t(text,
               {{u"accuse", ClassEnVerbBase, CatVerb, verb()},
                {u"him", ClassEnPronoun, CatPronoun},
                {u"of", ClassNoOutput, CatPreposition},
                {u"theft", ClassEnNounSingular, CatNoun},
                {u"again", ClassNoOutput, CatAdverb},
                {u"of", ClassNoOutput, CatPreposition},
                {u"fraud", ClassEnNounSingular, CatNoun}},
               {{1, 1, KindObject}, {3, 3, 0}, {6, 6, 0}});
    t.s->AssignGovernedCases();
    EXPECT_EQ(t.groupCase(1), CaseAccusative);
    EXPECT_EQ(t.word(2)->ProducesOutput, 0);
    EXPECT_EQ(t.groupCase(3), CaseGenitive);
    EXPECT_EQ(t.word(5)->ProducesOutput, 1);
    EXPECT_EQ(t.groupCase(6), CaseNone);
}

// "due1" carries "$2" and stands two words before the group it governs, with "to" between them.
// For German and Polish the pass silences "to" and gives the genitive to "the rain".
TEST(EnglishGovernments, DueToAndPrepositionCases) {
    struct Row {
        const char* name;
        int target;
        int toOutput;
        TCase rainCase;
    };
    const Row rows[] = {
        {"German: to silent, genitive", TargetGerman, 0, CaseGenitive},
        {"Polish: to silent, genitive", TargetPolish, 0, CaseGenitive},
        {"English: untouched", TargetEnglish, 1, CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"we", ClassEnPronoun, CatPronoun},
                    {u"stayed", ClassEnPastForm, CatVerb},
                    {u"due1", ClassNoOutput, CatPreposition},
                    {u"to", ClassNoOutput, CatPreposition},
                    {u"the", ClassNoOutput, CatDeterminer},
                    {u"rain", ClassEnNounSingular, CatNoun},
                    {u"with", ClassNoOutput, CatPreposition},
                    {u"them", ClassEnPronoun, CatPronoun}},
                   {{0, 0, KindSubject}, {4, 5, KindPrepositional}, {7, 7, KindPrepositional}});
        t.s->AssignGovernedCases();
        EXPECT_EQ(t.word(3)->ProducesOutput, r.toOutput);
        EXPECT_EQ(t.groupCase(5), r.rainCase);
        // Expected in the English row as well: "with" governs its object by "$3" for all three
        // targets, so "untouched" there refers to "to" and "rain" alone.
        EXPECT_EQ(t.groupCase(7), CaseDative); // a preposition's own government
    }
}

// "reading" has no entry in the lexicon, so the genitive does not come from a stored government
// but from the use of the -ing form. It takes the nominal use, a group of kind object and a target
// such as German or Polish; each of the last three rows breaks one of these conditions.
TEST(EnglishGovernments, NominalIngObjectTakesTheGenitive) {
    struct Row {
        const char* name;
        int target;
        int ingUse;
        testing::TKindArg kind;
        TCase expected;
    };
    const Row rows[] = {
        {"German", TargetGerman, IngUseNominal, KindObject, CaseGenitive},
        {"Polish", TargetPolish, IngUseNominal, KindObject, CaseGenitive},
        {"French: no", TargetFrench, IngUseNominal, KindObject, CaseNone},
        {"adverbial -ing: no", TargetGerman, IngUseAdverbial, KindObject, CaseNone},
        {"first-object kind: no", TargetGerman, IngUseNominal, KindFirstObject, CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"reading", ClassEnIngForm, CatNoun,
                     [&](TExprWordEn& w) { w.CategoryMark2 = quint8(r.ingUse); }},
                    {u"books", ClassEnNounPlural, CatNoun}},
                   {{0, 0, KindNoFunction}, {1, 1, r.kind}});
        t.s->ApplyObjectGovernment(0, 1);
        EXPECT_EQ(t.groupCase(1), r.expected);
    }
}

TEST(EnglishGovernments, SetObjectCasePlacesTheTextBefore) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text, {{u"him", ClassEnPronoun, CatPronoun}, {u"home", ClassNoOutput, CatAdverb}},
               {{0, 0, KindObject}});
    // "him" belongs to a group, so the case and the text go to the group, where "zu" is one entry
    // of TextsBefore.
    t.s->SetObjectCase(0, CaseDative, u"zu"_s);
    // "home" has no group. The case goes to the word's RuleValue2 instead, and the text to the
    // word's WordsBefore with a space added: "nach" becomes "nach ".
    t.s->SetObjectCase(1, CaseAccusative, u"nach"_s);
    t.s->SetObjectCase(5, CaseAccusative, u"x"_s); // outside the sentence: nothing
    EXPECT_EQ(t.groupCase(0), CaseDative);
    EXPECT_EQ(t.word(0)->GetGroup()->TextsBefore, QStringList{u"zu"_s});
    EXPECT_TRUE(t.word(0)->GetGroup()->HasFlag(GFlagWordPlacedBefore));
    EXPECT_EQ(t.word(1)->RuleValue2, CaseAccusative);
    EXPECT_EQ(t.word(1)->WordsBefore, u"nach "_s);
}

// The lexicon has no "tell", so these cases do not come from a stored government. "him" takes the
// dative whatever clause follows in its row. For "Paris" the next word decides: before "he" it is
// the accusative, before "that4" the dative as a fallback, which the French target does not have.
TEST(EnglishGovernments, TellShowPromiseBeforeAClause) {
    struct Row {
        const char* name;
        const char16_t* object;
        const char16_t* next;
        int target;
        TCase expected;
    };
    const Row rows[] = {
        {"object pronoun: dative", u"him", u"that4", TargetGerman, CaseDative},
        {"no person, a subject pronoun next: accusative", u"Paris", u"he", TargetGerman, CaseAccusative},
        {"no person before that: dative", u"Paris", u"that4", TargetGerman, CaseDative},
        {"French: no dative fallback", u"Paris", u"that4", TargetFrench, CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"tell", ClassEnVerbBase, CatVerb, verb()},
                    {r.object, ClassEnNounSingular, CatNoun},
                    {r.next, ClassEnConjunction, CatConjunction}},
                   {{1, 1, KindObject}});
        EXPECT_TRUE(t.s->ApplyObjectGovernment(0, 1));
        EXPECT_EQ(t.groupCase(1), r.expected);
    }
}

// The object stands before the subject and the verb that governs it. From "$34" a thing takes the
// units digit, the accusative, and a person the tens digit, the dative. The flag
// GFlagFrontedObject alone is not enough: a prepositional group that carries it gets no case, and
// the verb is not made transitive.
TEST(EnglishGovernments, FrontedObjectTakesTheCaseOfTheFollowingVerb) {
    struct Row {
        const char* name;
        const char16_t* fronted;
        testing::TKindArg kind;
        TCase expected;
        bool transitiveAdded;
    };
    const Row rows[] = {
        {"this book I give: the thing is the accusative object", u"book", KindObject, CaseAccusative, true},
        {"him I give: the person is the dative object", u"him", KindObject, CaseDative, true},
        {"a fronted prepositional group: left alone", u"book", KindPrepositional, CaseNone, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // The verb is entered without the transitive feature, so finding it there after the pass
        // shows that the pass has added it.
        Sentence t(text,
                   {{r.fronted, ClassEnNounSingular, CatNoun},
                    {u"I", ClassEnPronoun, CatPronoun},
                    {u"give", ClassEnVerbBase, CatVerb}},
                   {{0, 0, r.kind, CaseNone, {GFlagFrontedObject}}, {1, 1, KindSubject, CaseNominative}});
        t.s->AssignGovernedCases();
        EXPECT_EQ(t.groupCase(0), r.expected);
        EXPECT_EQ(t.groupCase(1), CaseNominative); // the subject after a fronted object is no second object
        EXPECT_EQ(t.word(2)->HasFeature(FeatTransitive), r.transitiveAdded);
    }
}

} // namespace
} // namespace wf::governments_test

namespace wf::governments_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// "$34" offers two cases and the sentence has one object, so the kind of object chooses: the
// dative (3) for a person, the accusative (4) for the rest. "him" counts as a person by itself,
// the noun "man" is marked with FeatPerson, and "them" is treated like a thing since it may mean
// either.
TEST(EnglishGovernments, TheOneObjectOfGiveIsDativeOnlyForAPerson) {
    const auto person = [](TExprWordEn& w) { w.AddFeature(FeatPerson); };
    struct Row {
        const char* name;
        Word object;
        TCase expected;
    };
    const Row rows[] = {
        {"Ich gebe ihm.", {u"him", ClassEnPronoun, CatPronoun}, CaseDative},
        {"Ich gebe es.", {u"it", ClassEnPronoun, CatPronoun}, CaseAccusative},
        {"a person noun: dative", {u"man", ClassEnNounSingular, CatNoun, person}, CaseDative},
        {"a thing: accusative", {u"book", ClassEnNounSingular, CatNoun}, CaseAccusative},
        {"them may be things: accusative", {u"them", ClassEnPronoun, CatPronoun}, CaseAccusative},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = {u"give_6 geben *50t $34"_s}});
        Sentence t(
            text,
            {{u"we", ClassEnPronoun, CatPronoun},
             {u"give", ClassEnVerbBase, CatVerb, [](TExprWordEn& w) { w.AddFeature(FeatTransitive); }}},
            {{0, 0, KindSubject, CaseNominative}});
        // Adds the object behind the two words that are there. Its group is given by the index in
        // the whole sentence, 2, and not by the index in the added list.
        t.add({r.object}, {{2, 2, KindObject}});
        t.s->AssignGovernedCases();
        EXPECT_EQ(t.groupCase(2), r.expected);
    }
}

} // namespace
} // namespace wf::governments_test
