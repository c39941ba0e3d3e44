// Subject groups, vocatives, subject agreement and the person code of the verb.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

namespace wf::subjects_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// "you1" and "you2" are the subject and the object form of one English word, translated "du" and
// "dich"; the passes swap one for the other by changing the word's text.
const QStringList Lexicon = {u"you1_50 du *60"_s, u"you2_50 dich *60"_s, u"it1_50 es *60"_s};

TExpressionEn& en(EnglishBuilder& b) {
    return static_cast<TExpressionEn&>(b.sentence());
}

// KindNone stands for a word outside a group, while KindNoFunction is the kind of a group that has
// no role yet. Keeping them apart stops a missing group from passing as an undecided one.
TGroupKind kindOf(EnglishBuilder& b, int i) {
    TBaseExprGroup* g = b.words().WordAt(i)->GetGroup();
    return g ? g->Kind : KindNone;
}

// Callbacks for the builder's group call. Agreement reads the group's number for nouns, so rows
// whose result depends on it must set it.
auto singular = [](TBaseExprGroup& g) { g.Number = 1; };
auto plural = [](TBaseExprGroup& g) { g.Number = 2; };

// Each row names one word, and the kind of the group holding it is compared after the subject
// pass. Rows expecting KindNoFunction are as important as the others, as they show which groups
// the pass must leave alone.
TEST(EnglishSubjects, SubjectKinds) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int word;
        testing::TKindArg kind;
    };
    const std::vector<Row> rows = {
        {"Is he coming?",
         [](EnglishBuilder& b) {
             // The marks apply to the word added last, so they must follow "Is" directly. An
             // inverted auxiliary makes the group after it the subject, although it precedes the
             // main verb.
             b.word(u"Is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .aux()
                 .inverted()
                 .word(u"he"_s, ClassEnPronoun, CatPronoun);
             b.group(1, 1).word(u"coming"_s, ClassEnIngForm, CatVerb).end(u"?"_s);
         },
         1, KindSubject},
        {"Is the man coming? (inverted auxiliary before a noun group)",
         [](EnglishBuilder& b) {
             // The same inversion with a group of two words; index 1 is its first word, and the
             // kind belongs to the whole group.
             b.word(u"Is"_s, ClassEnVerbThirdPerson, CatVerb).aux().inverted();
             b.word(u"the"_s, ClassEnNumeral, CatNone)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .group(1, 2);
             b.word(u"coming"_s, ClassEnIngForm, CatVerb).end(u"?"_s);
         },
         1, KindSubject},
        {"John saw Mary: the object stays",
         [](EnglishBuilder& b) {
             // The group after the verb must stay without a function here, as assigning objects is
             // not the work of this pass.
             b.word(u"John"_s, ClassEnNounSingular, CatNoun).group(0, 0);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).tense(2);
             b.word(u"Mary"_s, ClassEnNounSingular, CatNoun).group(2, 2);
         },
         2, KindNoFunction},
        {"John saw Mary: the subject",
         [](EnglishBuilder& b) {
             // The same sentence is built again to look at the other end: the group before the
             // finite verb becomes the subject.
             b.word(u"John"_s, ClassEnNounSingular, CatNoun).group(0, 0);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).tense(2);
             b.word(u"Mary"_s, ClassEnNounSingular, CatNoun).group(2, 2);
         },
         0, KindSubject},
        {"O friend, help me: vocative after o",
         [](EnglishBuilder& b) {
             // The opening "O" marks the address, so no comma is needed before "friend"; the
             // person feature shows that the noun can be addressed.
             b.word(u"O"_s, ClassEnPreposition, CatNone)
                 .word(u"friend"_s, ClassEnNounSingular, CatNoun)
                 .features({FeatPerson});
             b.group(1, 1).word(u","_s).word(u"help"_s, ClassEnVerbBase, CatVerb).tense(7);
         },
         1, KindVocative},
        {"Come here, my dear friend.: vocative at the end after a comma",
         [](EnglishBuilder& b) {
             b.word(u"Come"_s, ClassEnVerbBase, CatVerb)
                 .tense(7)
                 .word(u"here"_s, ClassEnAdverb, CatAdverb)
                 .word(u","_s);
             // The group runs from 3 to 5 between the comma and the end of the sentence. The
             // person feature sits on its last word, which is enough for the whole group.
             b.word(u"my"_s, ClassEnFiniteOrParticiple, CatPronoun)
                 .word(u"dear"_s, ClassEnAdjective, CatAdjective);
             b.word(u"friend"_s, ClassEnNounSingular, CatNoun).features({FeatPerson}).group(3, 5).end(u"."_s);
         },
         5, KindVocative},
        {"Yes, sir, I will.: vocative after the opening yes",
         [](EnglishBuilder& b) {
             // "sir" carries the title feature instead of the person feature and is enclosed by
             // commas after the opening "Yes". Without the vocative it would compete with "I" for
             // the subject role.
             b.word(u"Yes"_s, ClassEnAdverb, CatAdverb)
                 .word(u","_s)
                 .word(u"sir"_s, ClassEnNounSingular, CatNoun);
             b.features({FeatTitle})
                 .group(2, 2)
                 .word(u","_s)
                 .word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .group(4, 4);
             b.word(u"will"_s, ClassNoOutput, CatVerb).aux().end(u"."_s);
         },
         2, KindVocative},
        {"a first name is no vocative",
         [](EnglishBuilder& b) {
             // The position matches that of "my dear friend", after a comma and at the end, and
             // the person feature is set too. The first-name feature alone makes the difference
             // and keeps the group undecided.
             b.word(u"Come"_s, ClassEnVerbBase, CatVerb).tense(7).word(u","_s);
             b.word(u"John"_s, ClassEnNounSingular, CatNoun)
                 .features({FeatPerson, FeatFirstName})
                 .group(2, 2);
             b.end(u"."_s);
         },
         2, KindNoFunction},
        {"He came with Bob, the boss, and left.: apposition",
         [](EnglishBuilder& b) {
             // The words built start at "Bob", so the apposition is the group 2 to 3 between the
             // commas. It must not become the subject of "left", although it stands closest before
             // that verb.
             b.word(u"Bob"_s, ClassEnNounSingular, CatNoun).group(0, 0).word(u","_s);
             b.word(u"the"_s, ClassEnNumeral)
                 .word(u"boss"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3)
                 .word(u","_s);
             b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         2, KindNoClauseRole},
        {"me is object-like",
         [](EnglishBuilder& b) {
             // An object form is not made a subject merely by standing first; there is no verb
             // here that would need one.
             b.word(u"me"_s, ClassEnPronoun, CatPronoun).group(0, 0).word(u"too"_s, ClassEnAdverb, CatAdverb);
         },
         0, KindNoFunction},
        {"He said the dog barked: the subject of the verb after it",
         [](EnglishBuilder& b) {
             // The group 2 to 3 stands between two finite verbs and could be the object of "said"
             // or the subject of "barked" at 4. The second verb lacks a subject otherwise, so it
             // gets the group.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"said"_s, ClassEnPastForm, CatVerb).tense(2);
             b.word(u"the"_s, ClassEnNumeral).word(u"dog"_s, ClassEnNounSingular, CatNoun).group(2, 3);
             b.word(u"barked"_s, ClassEnPastForm, CatVerb).tense(2).set([](TExprWordEn& w) {
                 w.CategoryMark1 = 2;
             });
         },
         2, KindSubject},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        row.build(b);
        en(b).AssignSubjectGroups();
        EXPECT_EQ(kindOf(b, row.word), row.kind) << testing::englishState(b.sentence()).toStdString();
    }
}

// Position outweighs form: "you2" before the verb becomes the subject, and its text must change to
// "you1", or the object translation "dich" would be used. The same pass also sets the person,
// without a separate agreement call.
TEST(EnglishSubjects, ObjectPronounAsSubjectBecomesSubjectForm) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    b.word(u"you2"_s, ClassEnPronoun, CatPronoun).group(0, 0);
    b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
    en(b).AssignSubjectGroups();
    EXPECT_EQ(kindOf(b, 0), KindSubject);
    EXPECT_EQ(b.words().WordAt(0)->Text, u"you1"_s);
    EXPECT_EQ(b.words().WordAt(0)->GetGroup()->PersonNumber, PersonSecond);
}

// The group is made a subject by hand and agreement is called directly. Gender -1 means untouched,
// and a number changes only for words plural by themselves: "we" goes from 0 to 2, while "police"
// stays at 0 and leaves the choice to the verb with 36.
TEST(EnglishSubjects, SubjectAgreementByHead) {
    struct Row {
        const char16_t* head;
        TWordClass wordClass;
        int number;
        int person;
        int gender;
        int groupNumber;
    };
    for (const Row& row :
         {Row{u"I", ClassEnPronoun, 0, 1, -1, 0}, Row{u"he", ClassEnPronoun, 0, 3, 0, 0},
          Row{u"she", ClassEnPronoun, 0, 3, 3, 0}, Row{u"it1", ClassEnPronoun, 0, 3, 4, 0},
          Row{u"we", ClassEnPronoun, 0, 4, 0, 2}, Row{u"they", ClassEnPronoun, 0, 6, -1, 2},
          Row{u"police", ClassEnCollectiveNoun, 0, 36, -1, 0},
          Row{u"house", ClassEnNounSingular, 1, 3, -1, 1}, Row{u"houses", ClassEnNounPlural, 2, 6, -1, 2},
          Row{u"which1", ClassEnPronoun, 0, 36, 4, 0}}) {
        SCOPED_TRACE(QString::fromUtf16(row.head).toStdString());
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(QString::fromUtf16(row.head), row.wordClass, CatNoun);
        b.group(0, 0, GroupTypeNoun, KindSubject, {}, [&](TBaseExprGroup& g) { g.Number = row.number; });
        en(b).SetSubjectAgreement(0);
        TBaseExprGroup* g = b.words().WordAt(0)->GetGroup();
        EXPECT_EQ(g->PersonNumber, row.person);
        EXPECT_EQ(g->Gender, row.gender);
        EXPECT_EQ(g->Number, row.groupNumber);
    }
    // Not a subject group: nothing changes.
    EnglishText text(TargetGerman);
    EnglishBuilder b(text);
    // "he" would give person 3, so the 0 below shows that the object kind stopped the call.
    b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindObject);
    en(b).SetSubjectAgreement(0);
    EXPECT_EQ(b.words().WordAt(0)->GetGroup()->PersonNumber, 0);
}

// A verb's code lists the persons its form fits. The pass narrows it to the digit shared with the
// subject, as 12456 and the 4 of "we" give 4; the other rows cover subjects that are joined, open
// or absent and codes without a shared digit.
TEST(EnglishVerbAgreement, PersonCodes) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int verb;
        int person;
        // Whether the verb must be marked as taking its person from the subject's number.
        bool collective;
    };
    const std::vector<Row> rows = {
        {"John and Mary were late",
         [](EnglishBuilder& b) {
             // Both groups are singular, yet the verb must get 6: the pass has to see the "and"
             // between them and not just the nearest group, which alone would give 3.
             b.word(u"John"_s, ClassEnNounSingular, CatNoun)
                 .group(0, 0, GroupTypeNoun, KindNoFunction, {}, singular);
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             b.word(u"Mary"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 2, GroupTypeNoun, KindNoFunction, {}, singular);
             b.word(u"were"_s, ClassEnPastForm, CatVerb).tense(2).person(245613);
             b.word(u"late"_s, ClassEnAdjective, CatAdjective);
         },
         3, 6, false},
        {"The police are here",
         [](EnglishBuilder& b) {
             // The subject leaves 36 open and "are" fits 2456; the shared digit 6 settles it. This
             // is the row in which the mark for a person decided through the number is expected.
             b.word(u"The"_s, ClassEnNumeral).word(u"police"_s, ClassEnCollectiveNoun, CatNoun).group(0, 1);
             b.word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1).person(2456);
             b.word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         2, 6, true},
        {"The house is small",
         [](EnglishBuilder& b) {
             // The verb has no code of its own, so it takes the 3 of its singular subject
             // unchanged.
             b.word(u"The"_s, ClassEnNumeral).word(u"house"_s, ClassEnNounSingular, CatNoun);
             b.group(0, 1, GroupTypeNoun, KindNoFunction, {}, singular);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .word(u"small"_s, ClassEnAdjective, CatAdjective);
         },
         2, 3, false},
        {"The houses are small",
         [](EnglishBuilder& b) {
             // The plural group gives 6, which is among the 2456 of "are". The person equals that
             // of the police row, but the subject was never open, so the mark must be absent.
             b.word(u"The"_s, ClassEnNumeral).word(u"houses"_s, ClassEnNounPlural, CatNoun);
             b.group(0, 1, GroupTypeNoun, KindNoFunction, {}, plural);
             b.word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb).person(2456);
         },
         2, 6, false},
        {"We sing (the shared digit)",
         [](EnglishBuilder& b) {
             b.word(u"We"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"sing"_s, ClassEnVerbBase, CatVerb).person(12456);
         },
         1, 4, false},
        {"They demanded that he go",
         [](EnglishBuilder& b) {
             // "he" gives 3, which 12456 does not contain. After "demand" with "that4" this is a
             // subjunctive and no mismatch, so the verb gets the full 123456.
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"demanded"_s, ClassEnPastForm, CatVerb).base(u"demand"_s).tense(2);
             b.word(u"that4"_s, ClassEnConjunction, CatConjunction);
             b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(3, 3);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).person(12456);
         },
         4, 123456, false},
        {"They said that he go: not after demand or order",
         [](EnglishBuilder& b) {
             // The same clause after "say" has no such reading. With no shared digit the verb
             // falls to 6, the plural its form suggests.
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"said"_s, ClassEnPastForm, CatVerb).base(u"say"_s).tense(2);
             b.word(u"that4"_s, ClassEnConjunction, CatConjunction);
             b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(3, 3);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).person(12456);
         },
         4, 6, false},
        {"a verb with no code and no subject",
         [](EnglishBuilder& b) { b.word(u"arrived"_s, ClassEnPastForm, CatVerb).tense(2); }, 0, 3, false},
        {"there is: no subject, 36",
         [](EnglishBuilder& b) {
             // "there" is an adverb and forms no subject group, so number stays open and the verb
             // gets 36, whereas a verb with no code and no subject ends at 3 in the row before.
             b.word(u"there"_s, ClassEnAdverb, CatAdverb)
                 .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .base(u"be"_s);
         },
         1, 36, false},
        {"a governed verb takes the subject's code",
         [](EnglishBuilder& b) {
             // The modal stands between subject and verb. "go" starts with 7, which shares nothing
             // with the 1 of "I", and still must end with 1, because a governed verb takes the
             // subject's code as it is.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"can"_s, ClassNoOutput, CatVerb).aux().features({FeatModalGoverning});
             b.word(u"go"_s, ClassEnVerbBase, CatVerb)
                 .person(7)
                 .tense(9)
                 .dependent(1)
                 .features({FeatGovernedByModal});
         },
         2, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        row.build(b);
        // The order matters: the rows leave their groups without a subject role, so the first call
        // must assign the subjects and their persons before the second can compare them with the
        // verbs.
        en(b).AssignSubjectGroups();
        en(b).ResolveVerbPersonAgreement();
        TBaseExprWord* verb = b.words().WordAt(row.verb);
        EXPECT_EQ(verb->PersonNumber, row.person) << testing::englishState(b.sentence()).toStdString();
        // Compared in every row, so a mark set where it does not belong fails as well.
        EXPECT_EQ(verb->HasFeature(FeatPersonFromSubjectNumber), row.collective);
    }
}

// The participle is built without a person. The auxiliary is narrowed from 245613 to the 6 of
// "They" and hands that on, so both verbs agree with the subject.
TEST(EnglishVerbAgreement, PassiveAuxiliaryPassesItsPersonToTheParticiple) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text);
    b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0);
    b.word(u"were"_s, ClassNoOutput, CatVerb).aux().person(245613).features({FeatBeOfPassive});
    b.word(u"seen"_s, ClassEnPastParticiple, CatVerb).voice(2).features({FeatPassiveParticiple});
    en(b).AssignSubjectGroups();
    en(b).ResolveVerbPersonAgreement();
    EXPECT_EQ(b.words().WordAt(1)->PersonNumber, 6);
    EXPECT_EQ(b.words().WordAt(2)->PersonNumber, 6);
}

// An imperative has no subject to agree with, so its person in the target language comes from the
// form of address chosen in the settings.
TEST(EnglishVerbAgreement, ImperativePersonByFormOfAddress) {
    struct Row {
        int target;
        const char* option;
        int value;
        int person; // 0: left
    };
    // The same value means different persons by language: 2 gives 6 for German and Portuguese, 5
    // for Polish and Spanish, 3 for Italian. The last row sets the German option for a Hungarian
    // target and expects 0, so the target decides which option counts.
    for (const Row& row :
         {Row{TargetGerman, "EnPronounYouEnDe", 0, 2}, Row{TargetGerman, "EnPronounYouEnDe", 1, 5},
          Row{TargetGerman, "EnPronounYouEnDe", 2, 6}, Row{TargetGerman, "EnPronounYouEnDe", 3, 0},
          Row{TargetPolish, "EnPronounYouEnPl", 2, 5}, Row{TargetPolish, "EnPronounYouEnPl", 4, 3},
          Row{TargetPolish, "EnPronounYouEnPl", 7, 6}, Row{TargetFrench, "EnPronounYouEnFr", 1, 5},
          Row{TargetItalian, "EnPronounYouEnIt", 2, 3}, Row{TargetSpanish, "EnPronounYouEnEs", 2, 5},
          Row{TargetSpanish, "EnPronounYouEnEs", 4, 6}, Row{TargetPortuguese, "EnPronounYouEnPt", 2, 6},
          Row{TargetHungarian, "EnPronounYouEnDe", 1, 0}}) {
        SCOPED_TRACE(std::string(row.option) + " " + std::to_string(row.value) + " target " +
                     std::to_string(row.target));
        // The option has to be in the snapshot when the text is created, hence the callback
        // instead of a later change.
        EnglishText text(row.target, {}, [&](TSettingsSnapshot& s) {
            EnglishText::SetByName(s, QString::fromLatin1(row.option), row.value);
        });
        EnglishBuilder b(text);
        b.word(u"Go"_s, ClassEnVerbBase, CatVerb).tense(7).person(2);
        en(b).ResolveVerbPersonAgreement();
        EXPECT_EQ(b.words().WordAt(0)->TargetPersonNumber, row.person);
        // The source person stays 2 whatever the setting; the form of address touches the target
        // person alone.
        EXPECT_EQ(b.words().WordAt(0)->PersonNumber, 2);
    }
}

// The source and target persons are kept apart: "you1" gives 2, which is contained in 12456, while
// the 6 placed on the group beforehand must reach the verb's target person unchanged.
TEST(EnglishVerbAgreement, YouTakesTheTargetPersonOfItsGroup) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text);
    b.word(u"you1"_s, ClassEnPronoun, CatPronoun)
        .group(0, 0, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) { g.TargetPersonNumber = 6; });
    b.word(u"sing"_s, ClassEnVerbBase, CatVerb).person(12456);
    en(b).AssignSubjectGroups();
    en(b).ResolveVerbPersonAgreement();
    EXPECT_EQ(b.words().WordAt(1)->PersonNumber, 2);
    EXPECT_EQ(b.words().WordAt(1)->TargetPersonNumber, 6);
}

} // namespace
} // namespace wf::subjects_test
