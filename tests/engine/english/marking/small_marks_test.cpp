// Small marking passes: time and animal nouns, countability, the pronoun before "what" with the removal
// of words marked for deletion, and object pronouns.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::small_marks_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Runs single marking passes on short sentences put together by hand and reads back what they
// changed. EnglishBuilder appends the words one by one, with chained calls for base form, tense,
// aspect and group, so the order of the calls fixes the word indexes that groups and checks refer
// to. englishSentence() then gives access to the pass, and the checks look at word features,
// classes, form codes or group kinds. Where a pass inserts or deletes words, texts() shows the
// resulting word list. The sentence must be complete before the pass is called, as the passes look
// at neighbouring and closing words.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    // The builder hands out the sentence through its base class, while the passes are called on
    // TExpressionEn. Casting the address gives null for another type, where casting a reference
    // would throw.
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// Joins the texts in word order with one space between them. No words at all give an empty string,
// which the row with every word marked for deletion relies on.
QString texts(TBaseExprWords& words) {
    QStringList items;
    for (int i = 0; i < words.GetCount(); ++i)
        items << words.WordAt(i)->Text;
    return items.join(u' ');
}

// "day" and "hen" have a category entry and "table" has none, so "table" shows that a plain noun
// gets neither feature. "day" is also checked against the animal feature, so one category must not
// set both.
TEST(EnglishSmallMarks, TimeAndAnimalNounsFromCategories) {
    EnglishText text(TargetGerman, {.Categories = {u"day=time$"_s, u"hen=animal$"_s}});
    EnglishBuilder b(text);
    b.word(u"day"_s, ClassEnNounSingular, CatNoun).base(u"day"_s);
    b.word(u"hen"_s, ClassEnNounSingular, CatNoun).base(u"hen"_s);
    b.word(u"table"_s, ClassEnNounSingular, CatNoun).base(u"table"_s);
    englishSentence(b).MarkTimeAndAnimalNouns();
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatTimeExpression));
    EXPECT_FALSE(b.words().WordAt(0)->HasFeature(FeatAnimal));
    EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatAnimal));
    EXPECT_FALSE(b.words().WordAt(2)->HasFeature(FeatTimeExpression));
    EXPECT_FALSE(b.words().WordAt(2)->HasFeature(FeatAnimal));
}

// "after" starts as a preposition with "the meeting" as its prepositional group. Only the past
// form later in the sentence turns it into a conjunction; no verb, a participle after "being" or
// an -ing form leaves it alone.
TEST(EnglishSmallMarks, BeforeAfterSinceAsConjunction) {
    struct Row {
        const char* name;
        bool verbAfter;
        const char* before; // word before the verb ("" none)
        TWordClass verbClass;
        bool conjunction;
    };
    const Row rows[] = {
        {"after the meeting ended", true, "", ClassEnPastForm, true},
        {"after the meeting alone", false, "", ClassNoOutput, false},
        {"after the meeting being held", true, "being", ClassEnPastParticiple, false},
        {"after the meeting, running", true, "", ClassEnIngForm, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"after"_s, ClassEnPreposition, CatPreposition);
        b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
            .word(u"meeting"_s, ClassEnNounSingular, CatNoun);
        b.group(1, 2, GroupTypeNoun, KindPrepositional);
        // "being" goes between the noun and the verb and moves the verb from index 3 to 4. The
        // words checked below, 0 and 1, keep their places.
        if (row.before[0]) b.word(QString::fromUtf8(row.before), ClassEnIngForm, CatVerb).ing(IngUseNominal);
        // The text is "ended" and the tense 2 in each row with a verb, even the one named
        // "running", so the word class and the word before it make the difference.
        if (row.verbAfter) b.word(u"ended"_s, row.verbClass, CatVerb).tense(2);
        englishSentence(b).ResolveBeforeAfterSince();
        EXPECT_EQ(b.words().WordAt(0)->WordClass == ClassEnConjunction, row.conjunction);
        // Class and group kind have to change together: once "after" is a conjunction, "the
        // meeting" is the subject of its clause; otherwise the group must not become a subject.
        EXPECT_EQ(b.sentence().GroupKindIs(1, KindSubject), row.conjunction);
    }
}

// The same pass also settles "could" after a main verb. With tense 2 and aspect 1 on "said", the
// code of "could" goes from 6 to 2.
TEST(EnglishSmallMarks, CouldAfterPastMainVerbIsPast) {
    struct Row {
        int mainTense;
        int mainAspect;
        int couldTense;
    };
    // The second and third rows each change one value of the first, the tense or the aspect, and
    // "could" keeps its 6. Both conditions are therefore needed.
    for (const Row row : {Row{2, 1, 2}, Row{1, 1, 6}, Row{2, 2, 6}}) {
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"He"_s, ClassEnPronoun, CatPronoun);
        b.word(u"said"_s, ClassEnPastForm, CatVerb).tense(row.mainTense).aspect(row.mainAspect);
        b.word(u"he"_s, ClassEnPronoun, CatPronoun);
        b.word(u"could"_s, ClassEnVerbBase, CatVerb).tense(6).aux();
        englishSentence(b).ResolveBeforeAfterSince();
        EXPECT_EQ(b.words().WordAt(3)->FormCode, row.couldTense) << row.mainTense << " " << row.mainAspect;
    }
}

// Determiner and number of the head decide together. "some bread" gives the U condition, but "some
// books" gives C; "a book" gives C; "the money" gives neither and only marks the head as definite.
// The plural rows expect C along with the plural feature.
TEST(EnglishSmallMarks, Countability) {
    struct Row {
        const char* first;
        TCategory firstCategory;
        const char* head;
        TWordClass headClass;
        std::vector<TFeature> present;
        std::vector<TFeature> absent;
    };
    const Row rows[] = {
        {"a",
         CatDeterminer,
         "book",
         ClassEnNounSingular,
         {FeatConditionC},
         {FeatConditionU, FeatDefiniteGroupHead}},
        {"the",
         CatDeterminer,
         "money",
         ClassEnNounSingular,
         {FeatDefiniteGroupHead},
         {FeatConditionC, FeatConditionU}},
        {"much", CatDeterminer, "time", ClassEnNounSingular, {FeatConditionU}, {FeatConditionC}},
        {"some", CatDeterminer, "bread", ClassEnNounSingular, {FeatConditionU}, {FeatConditionC}},
        {"some",
         CatDeterminer,
         "books",
         ClassEnNounPlural,
         {FeatConditionC, FeatPluralNoun},
         {FeatConditionU}},
        {"the",
         CatDeterminer,
         "books",
         ClassEnNounPlural,
         {FeatConditionC, FeatPluralNoun, FeatDefiniteGroupHead},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.head);
        EnglishText text;
        EnglishBuilder b(text);
        // The four determiners share one word class and one category, so the pass can tell "a",
        // "the", "much" and "some" apart only by their text.
        b.word(QString::fromUtf8(row.first), ClassEnAdjectivalPronoun, row.firstCategory);
        // The group spans both words, which makes the noun at index 1 the word to check.
        b.word(QString::fromUtf8(row.head), row.headClass, CatNoun).group(0, 1);
        englishSentence(b).MarkCountability();
        for (TFeature f : row.present)
            EXPECT_TRUE(b.words().WordAt(1)->HasFeature(f)) << FeatureCode(f);
        for (TFeature f : row.absent)
            EXPECT_FALSE(b.words().WordAt(1)->HasFeature(f)) << FeatureCode(f);
    }
}

// "About what he said": about, what (its own group), he (its own group), said; "?" closes a question.
void aboutWhat(EnglishBuilder& b) {
    // "About" stays outside the groups, and "what" and "he" have one each, so a group around an
    // inserted pronoun can be told from theirs.
    b.word(u"About"_s, ClassEnPreposition, CatPreposition);
    b.word(u"what"_s, ClassEnPronoun, CatPronoun).group(1, 1);
    b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(2, 2);
    b.word(u"said"_s, ClassEnPastForm, CatVerb).tense(2);
}

// The new word takes index 1 and pushes "what" to 2. It gets a group of its own with the
// prepositional kind, since it now follows "About", and "what" becomes an object.
TEST(EnglishSmallMarks, PronounBeforeWhatInsertedOnce) {
    EnglishText text;
    EnglishBuilder b(text);
    aboutWhat(b);
    englishSentence(b).InsertPronounBeforeWhat();
    EXPECT_EQ(texts(b.words()), u"About PRON1 what he said"_s);
    EXPECT_TRUE(b.sentence().IsInNounGroup(1));
    EXPECT_FALSE(b.sentence().InSameGroup(1, 2));
    EXPECT_TRUE(b.sentence().GroupKindIs(1, KindPrepositional));
    EXPECT_TRUE(b.sentence().GroupKindIs(2, KindObject));
}

TEST(EnglishSmallMarks, NoPronounBeforeWhatInAQuestion) {
    EnglishText text;
    EnglishBuilder b(text);
    aboutWhat(b);
    // The closing mark is the only difference from the sentence of the test before, and it has to
    // be there before the pass runs.
    b.end(u"?"_s);
    englishSentence(b).InsertPronounBeforeWhat();
    EXPECT_EQ(texts(b.words()), u"About what he said"_s);
}

// InsertPronounBeforeWhat also removes the words marked for deletion. Neighbours are the hard
// case: once w1 is gone, w2 sits at index 1, and a loop that went on to index 2 would leave it in
// the sentence.
TEST(EnglishSmallMarks, MarkedWordsDeletedAlsoInARow) {
    struct Row {
        std::vector<bool> marked;
        const char16_t* left;
    };
    const Row rows[] = {
        {{false, true, true, false}, u"w0 w3"},
        {{true, false, false, true}, u"w1 w2"},
        {{true, true, true, true}, u""},
        {{false, false, false, false}, u"w0 w1 w2 w3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.left).toStdString());
        EnglishText text;
        EnglishBuilder b(text);
        for (int i = 0; i < int(row.marked.size()); ++i) {
            b.word(u"w%1"_s.arg(i), ClassEnNounSingular, CatNoun);
            if (row.marked[i]) b.features({FeatMarkedForDeletion});
        }
        // None of the words is "what", so the inserting half of the pass has nothing to add and
        // the result shows the deletions alone.
        englishSentence(b).InsertPronounBeforeWhat();
        EXPECT_EQ(texts(b.words()), QString::fromUtf16(row.left));
    }
}

// "him" has a group without a function and becomes an object. "them" has the same sort of form but
// already a prepositional kind, which is kept, and "he" is no object form, so its group stays
// without a function.
TEST(EnglishSmallMarks, ObjectPronounsOpenObjectGroups) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"him"_s, ClassEnPronoun, CatPronoun).group(0, 0);
    b.word(u"them"_s, ClassEnPronoun, CatPronoun).group(1, 1, GroupTypeNoun, KindPrepositional);
    b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(2, 2);
    englishSentence(b).MarkObjectPronouns();
    EXPECT_TRUE(b.sentence().GroupKindIs(0, KindObject));
    EXPECT_TRUE(b.sentence().GroupKindIs(1, KindPrepositional));
    EXPECT_TRUE(b.sentence().GroupKindIs(2, KindNoFunction));
}

} // namespace
} // namespace wf::small_marks_test
