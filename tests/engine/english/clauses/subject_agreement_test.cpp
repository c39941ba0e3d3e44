// Subject agreement (person, number, gender of a subject group) and the subjects found after their verb.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::subject_agreement_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Checks the class at run time, so a builder that holds another kind of sentence is recorded as a
// failure of the test using it.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// One word forms the whole subject group in each row, so person, number and gender can be traced
// to that head, its class, the group's number and the target language.
TEST(EnglishSubjectAgreement, PersonNumberAndGenderFromTheHead) {
    struct Row {
        const char* name;
        const char* head;
        TWordClass wordClass;
        int number; // the group's number before
        int target;
        int person, numberAfter, gender;
    };
    // A gender of -1 is the value the group had before, so it means untouched. Person 36 leaves
    // third person singular and plural both open: "police" keeps group number 1 and still gets 36,
    // while "house" with number 1 gets 3 and "houses" with 2 gets 6. "we" and "they" start with
    // number 0 and are raised to 2.
    const Row rows[] = {
        {"I, German: gender unchanged", "I", ClassEnPronoun, 1, TargetGerman, 1, 1, -1},
        {"I, Polish, male subject by default", "I", ClassEnPronoun, 1, TargetPolish, 1, 1, 0},
        {"you1", "you1", ClassEnPronoun, 0, TargetGerman, 2, 0, -1},
        {"she", "she", ClassEnPronoun, 1, TargetGerman, 3, 1, 3},
        {"it", "it", ClassEnPronoun, 1, TargetGerman, 3, 1, 4},
        {"we are plural, masculine", "we", ClassEnPronoun, 0, TargetGerman, 4, 2, 0},
        {"they, German: gender unchanged", "they", ClassEnPronoun, 0, TargetGerman, 6, 2, -1},
        {"they, Polish: masculine", "they", ClassEnPronoun, 0, TargetPolish, 6, 2, 0},
        {"others are plural", "others", ClassEnPronoun, 0, TargetGerman, 36, 2, -1},
        {"the police", "police", ClassEnNounSingular, 1, TargetGerman, 36, 1, -1},
        {"a crowd of class 16", "crowd", ClassEnCollectiveNoun, 1, TargetGerman, 36, 1, -1},
        {"the houses", "houses", ClassEnNounPlural, 2, TargetGerman, 6, 2, -1},
        {"the house", "house", ClassEnNounSingular, 1, TargetGerman, 3, 1, -1},
        {"which", "which", ClassEnPronoun, 0, TargetGerman, 36, 0, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        b.word(QString::fromUtf8(row.head), row.wordClass, CatNoun).base(QString::fromUtf8(row.head));
        // The number goes in before the call because agreement reads it for nouns and overwrites
        // it for words that are plural by themselves.
        b.group(0, 0, GroupTypeNoun, KindSubject, {}, [&row](TBaseExprGroup& g) { g.Number = row.number; });
        b.words().WordAt(0)->AddFeature(FeatGroupHead);
        TExpressionEn& s = englishSentence(b);
        // SetSubjectAgreement takes the index of a group, not of a word, so the index is looked up
        // from the word's group.
        const int g = b.words().IndexOfGroup(b.words().WordAt(0)->GetGroup());
        s.SetSubjectAgreement(g);
        const TBaseExprGroup* group = b.words().GetGroup(g);
        EXPECT_EQ(group->PersonNumber, row.person);
        EXPECT_EQ(group->Number, row.numberAfter);
        EXPECT_EQ(group->Gender, row.gender);
    }
}

TEST(EnglishSubjectAgreement, OnlySubjectGroupsAndTheOldName) {
    EnglishText text(TargetPolish, {}, [](TSettingsSnapshot& snapshot) {
        // Checks that the option was accepted; otherwise the gender expected below would be tested
        // against the default setting.
        EXPECT_TRUE(EnglishText::SetByName(snapshot, u"MaleSubject"_s, false));
    });
    EnglishBuilder b(text);
    b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindObject);
    b.word(u"me"_s, ClassEnPronoun, CatPronoun).group(1, 1, GroupTypeNoun, KindSubject);
    TExpressionEn& s = englishSentence(b);
    s.SetSubjectAgreement(0);
    // The first group is an object, so its person stays 0 although its head "I" would give 1.
    EXPECT_EQ(b.words().GetGroup(0)->PersonNumber, 0);
    s.SetSubjectPerson(1); // the other name of the same routine
    EXPECT_EQ(b.words().GetGroup(1)->PersonNumber, 1);
    // With MaleSubject off, the Polish first person gets gender 3; with the default setting it
    // gets 0.
    EXPECT_EQ(b.words().GetGroup(1)->Gender, 3);
    s.SetSubjectAgreement(-1);
    s.SetSubjectAgreement(7); // no such group: nothing happens
}

// The group of "you1" is given 5 by hand, a value its head would not produce, as that gives 2.
// Finding 5 on "who" therefore shows that the person was copied from the group before it.
TEST(EnglishSubjectAgreement, WhoAfterYouTakesItsPerson) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"you1"_s, ClassEnPronoun, CatPronoun)
        .group(0, 0, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) { g.PersonNumber = 5; });
    b.word(u"who"_s, ClassEnPronoun, CatPronoun).group(1, 1, GroupTypeNoun, KindSubject);
    englishSentence(b).SetSubjectAgreement(1);
    EXPECT_EQ(b.words().GetGroup(1)->PersonNumber, 5);
}

// The first two flags shape the sentence, a closing quotation mark before the comma and a head
// marked as a person; the last one is the expected outcome.
struct Quote {
    const char* name;
    bool quoteMark;
    bool person;
    bool subject;
};

// Either sign is enough to make "John" the subject of "said", but with different marks. The
// quotation mark alone leaves the verb and the borrowed subject as they were; a person also marks
// the verb as preceding its subject and removes the borrowing.
TEST(EnglishInvertedSubjects, SaidJohnAfterAQuotation) {
    const Quote rows[] = {
        {"\u201c...,\u201d said John: a subject after the verb", true, false, true},
        {"..., said John, a person: a subject, the verb reporting", false, true, true},
        {"..., said John without the quote mark: nothing", false, false, false},
    };
    for (const Quote& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"fine"_s, ClassEnAdjective, CatAdjective);
        // This changes the word added last, so it has to come before the comma is added, or the
        // quotation mark would end up on the comma.
        if (row.quoteMark) b.set([](TExprWordEn& w) { w.TrailingText = u"\u201d"_s; });
        // The comma starts out marked as taking its subject from the clause before, so that the
        // test can see whether the pass withdraws that mark.
        b.word(u","_s, ClassNoOutput, CatNone).features({FeatSubjectFromPreviousClause});
        b.word(u"said"_s, ClassEnPastForm, CatVerb).base(u"say"_s).tense(2);
        b.word(u"John"_s, ClassEnGenitiveNoun, CatNoun).group(3, 3);
        b.words().WordAt(3)->AddFeature(FeatGroupHead);
        if (row.person) b.words().WordAt(3)->AddFeature(FeatPerson);
        englishSentence(b).MarkInvertedSubjects();
        // The position is that of the word "John"; the sentence has just one group, so 3 cannot be
        // a group index.
        EXPECT_EQ(b.sentence().GroupKindIs(3, KindSubject), row.subject);
        // The clause start is expected on the comma at 1, not on the verb at 2.
        EXPECT_EQ(b.words().WordAt(1)->HasFeature(FeatClauseStart), row.subject);
        EXPECT_EQ(b.words().WordAt(1)->HasFeature(FeatSubjectFromPreviousClause), !row.person);
        EXPECT_EQ(b.words().WordAt(2)->HasFeature(FeatSubjectAfterVerb), row.person);
    }
}

// "him" already serves as the object of "told", so the noun group at 3 to 4 is free to be the
// subject of "ran" at 8, even though the group "with the dog" at 5 to 7 stands between them.
TEST(EnglishInvertedSubjects, SubjectBeforeAPrepositionalGroupAfterAnObjectPronoun) {
    // they told him the boy with the dog ran away
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"they"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    b.word(u"told"_s, ClassEnPastForm, CatVerb).tense(2);
    b.word(u"him"_s, ClassEnPronoun, CatPronoun).group(2, 2);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"boy"_s, ClassEnNounSingular, CatNoun)
        .group(3, 4);
    b.words().WordAt(4)->AddFeature(FeatGroupHead);
    b.word(u"with"_s, ClassEnPreposition, CatPreposition);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"dog"_s, ClassEnNounSingular, CatNoun);
    b.group(6, 7, GroupTypeNoun, KindPrepositional);
    b.word(u"ran"_s, ClassEnPastForm, CatVerb).tense(2).word(u"away"_s, ClassEnAdverb, CatAdverb);
    // The builder call above leaves the number open, and agreement needs it to settle on the third
    // person singular expected below.
    b.words().WordAt(3)->GetGroup()->Number = 1; // singular, as its head gives it
    englishSentence(b).MarkInvertedSubjects();
    EXPECT_EQ(b.words().CheckInvariants(), QString());
    EXPECT_FALSE(b.sentence().GroupKindIs(2, KindSubject));
    EXPECT_TRUE(b.sentence().GroupKindIs(3, KindSubject));
    EXPECT_EQ(b.words().WordAt(3)->GetGroup()->PersonNumber, PersonThird);
    EXPECT_TRUE(b.words().WordAt(3)->HasFeature(FeatClauseStart));
}

} // namespace
} // namespace wf::subject_agreement_test
