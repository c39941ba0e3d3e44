// The case of the ambiguous English pronouns: "her" and the reflexives become numbered words with their
// own dictionary entries.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace wf::pronoun_case_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// There are entries for "her1" and "her2" but none for plain "her", so meanings found after the
// pass point to the numbered word. "you1" and "you2" share one translation, as do "it1" and "it2",
// which is why the tests compare the word's text and not its translation.
const QStringList Lexicon = {
    u"her1_56 ihr *60"_s,     u"her2_50 sie *60a"_s,     u"self1_50 sich *60"_s,   u"self1V_50 sich *60"_s,
    u"self2_50 selbst *69"_s, u"hurt_6 verletzen *50"_s, u"wash_71 waschen *50"_s, u"you1_50 du *60"_s,
    u"you2_50 du *60"_s,      u"it1_50 es *60"_s,        u"it2_50 es *60"_s,
};

// MarkPronounCase is called on TExpressionEn, so the cast also checks that the builder made an
// English sentence; on any other type it yields null and the expectation fails.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// The place inside the group decides: "her" as the last word of its group becomes "her2", and
// "her" before a noun in the same group becomes "her1".
TEST(EnglishPronounCase, HerByPlaceInItsGroup) {
    struct Row {
        const char* name;
        bool noun; // a noun follows "her" in its group
        const char* text;
    };
    for (const Row& row : {Row{"I know her", false, "her2"}, Row{"I know her book", true, "her1"}}) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0);
        b.word(u"know"_s, ClassEnVerbBase, CatVerb).tense(1);
        b.word(u"her"_s, ClassEnPronoun, CatPronoun);
        if (row.noun) b.word(u"book"_s, ClassEnNounSingular, CatNoun);
        b.group(2, b.words().GetCount() - 1);
        englishSentence(b).MarkPronounCase();
        TBaseExprWord* her = b.words().WordAt(2);
        EXPECT_EQ(her->Text, QString::fromUtf8(row.text));
        EXPECT_GT(her->Meanings.GetCount(), 0); // looked up again under the new text
        // Renaming the pronoun must leave its neighbour in the group alone.
        if (row.noun) {
            EXPECT_EQ(b.words().WordAt(3)->Text, u"book"_s);
        }
    }
    // "her" outside any noun group and "Her" capitalised are left.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    b.word(u"her"_s, ClassEnPronoun, CatPronoun);
    b.word(u"Her"_s, ClassEnPronoun, CatPronoun).group(1, 1);
    englishSentence(b).MarkPronounCase();
    EXPECT_EQ(b.words().WordAt(0)->Text, u"her"_s);
    EXPECT_EQ(b.words().WordAt(1)->Text, u"Her"_s);
}

TEST(EnglishPronounCase, NumberedWordMissingFromTheDictionaryKeepsTheText) {
    // The dictionary holds the plain word only. Alone in its group, "her" would become "her2", but
    // that entry does not exist here.
    EnglishText text(TargetGerman, {.Main = {u"her_50 sie *60a"_s}});
    EnglishBuilder b(text);
    b.word(u"her"_s, ClassEnPronoun, CatPronoun).group(0, 0);
    // The meanings are filled before the pass, so the last check shows that a failed change of
    // text does not leave the word without them.
    b.last()->LookUp(u"her"_s, false, false);
    englishSentence(b).MarkPronounCase();
    EXPECT_EQ(b.words().WordAt(0)->Text, u"her"_s);
    EXPECT_GT(b.words().WordAt(0)->Meanings.GetCount(), 0);
}

TEST(EnglishPronounCase, ReflexiveAfterVerbPrepositionOrNoun) {
    struct Row {
        const char* name;
        const char* verb; // "" for a preposition before the reflexive
        const char* reflexive;
        // The code goes straight into the group's PersonNumber; 0 rules out no reflexive.
        int subjectPerson; // person code of the subject group (0 unset)
        const char* text;  // the reflexive's text afterwards
        bool silent;
    };
    // The first two rows differ only in the verb, so its dictionary entry is what makes the
    // reflexive silent. "myself" appears twice: with subject person 3 it keeps its text, with
    // person 0 it becomes "self1V". After a preposition the result is "self1", without the V.
    const Row rows[] = {
        {"He hurt himself", "hurt", "himself", 3, "self1V", false},
        {"He washed himself: a reflexive verb", "wash", "himself", 3, "himself", true},
        {"He hurt myself: no person matches", "hurt", "myself", 3, "myself", false},
        {"they hurt themselves, third singular or plural", "hurt", "themselves", 36, "self1V", false},
        {"no subject person known", "hurt", "myself", 0, "self1V", false},
        {"He spoke to himself", "", "himself", 3, "self1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        b.word(u"He"_s, ClassEnPronoun, CatPronoun)
            .group(0, 0, GroupTypeNoun, KindSubject, {},
                   [&](TBaseExprGroup& g) { g.PersonNumber = row.subjectPerson; });
        // An empty verb string starts with its terminating zero, so that row takes the branch with
        // "spoke to".
        if (row.verb[0]) {
            b.word(QString::fromUtf8(row.verb), ClassEnPastForm, CatVerb).tense(2);
        } else {
            b.word(u"spoke"_s, ClassEnPastForm, CatVerb)
                .tense(2)
                .word(u"to"_s, ClassEnPreposition, CatPreposition);
        }
        // The reflexive is at 2 after "He hurt" and at 3 after "He spoke to".
        const int j = b.words().GetCount();
        b.word(QString::fromUtf8(row.reflexive), ClassEnPronoun, CatPronoun).group(j, j);
        if (row.verb[0]) {
            // the verb's readings come from the dictionary
            TBaseExprWord* verb = b.words().WordAt(1);
            verb->LookUp(QString::fromUtf8(row.verb), false, false);
            // The category is set again after the lookup, so the word enters the pass as a verb
            // whatever the lookup put there.
            verb->Category = CatVerb;
        }
        englishSentence(b).MarkPronounCase();
        EXPECT_EQ(b.words().WordAt(j)->Text, QString::fromUtf8(row.text));
        // One flag drives three checks: a silent reflexive produces no output, turns into a
        // particle and hands the reflexive feature to the word before it. In the preposition row
        // that word is "to", which must not get the feature.
        EXPECT_EQ(b.words().WordAt(j)->ProducesOutput == 0, row.silent);
        EXPECT_EQ(b.words().WordAt(j)->WordClass == ClassEnParticle, row.silent);
        EXPECT_EQ(b.words().WordAt(j - 1)->HasFeature(FeatReflexiveVerb), row.silent);
    }
}

TEST(EnglishPronounCase, YouAndItBySubjectOrObjectPlace) {
    struct Row {
        const char* name;
        std::vector<std::tuple<const char*, TWordClass, TCategory>> before; // text, class, category
        const char* pronoun;
        std::vector<std::tuple<const char*, TWordClass, TCategory>> after;
        const char* text;
    };
    const Row rows[] = {
        {"for you",
         {{"this", ClassEnAdjectivalPronoun, CatPronoun},
          {"is", ClassEnVerbThirdPerson, CatVerb},
          {"for", ClassEnPreposition, CatPreposition}},
         "you",
         {},
         "you2"},
        {"you go: a base verb follows", {}, "you", {{"go", ClassEnVerbBase, CatVerb}}, "you1"},
        {"I love you",
         {{"I", ClassEnPronoun, CatPronoun}, {"love", ClassEnVerbBase, CatVerb}},
         "you",
         {},
         "you2"},
        {"I think you know: a finite verb follows",
         {{"I", ClassEnPronoun, CatPronoun}, {"think", ClassEnVerbBase, CatVerb}},
         "you",
         {{"know", ClassEnVerbBaseOrPresent, CatVerb}},
         "you1"},
        {"I think you will: an auxiliary follows",
         {{"I", ClassEnPronoun, CatPronoun}, {"think", ClassEnVerbBase, CatVerb}},
         "you",
         {{"will", ClassEnVerbBase, CatVerb}},
         "you1"},
        {"let you go",
         {{"let", ClassEnVerbBase, CatVerb}},
         "you",
         {{"go", ClassEnVerbBase, CatVerb}},
         "you2"},
        {"it rains", {}, "it", {{"rains", ClassEnVerbThirdPerson, CatVerb}}, "it1"},
        {"I saw it", {{"I", ClassEnPronoun, CatPronoun}, {"saw", ClassEnPastForm, CatVerb}}, "it", {}, "it2"},
        {"with it", {{"with", ClassEnPreposition, CatPreposition}}, "it", {}, "it2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        for (const auto& [t, c, k] : row.before) {
            b.word(QString::fromUtf8(t), c, k);
            // Each verb gets a tense, whether it stands before or after the pronoun; other words
            // get none.
            if (k == CatVerb) b.tense(1);
        }
        // The pronoun's position equals the number of words before it: 3 for "for you" and 0 for
        // "you go".
        const int j = b.words().GetCount();
        b.word(QString::fromUtf8(row.pronoun), ClassEnPronoun, CatPronoun).group(j, j);
        for (const auto& [t, c, k] : row.after) {
            b.word(QString::fromUtf8(t), c, k);
            if (k == CatVerb) b.tense(1);
        }
        englishSentence(b).MarkPronounCase();
        EXPECT_EQ(b.words().WordAt(j)->Text, QString::fromUtf8(row.text));
    }
}

TEST(EnglishPronounCase, EmphaticReflexiveAfterNounGroup) {
    struct Row {
        const char* name;
        const char* noun;
        int number;
        const char* reflexive;
        bool agrees;
    };
    // Number 0 does not count as agreement with "themselves", unlike the unset person in the test
    // of reflexives after verbs, which lets the change through.
    const Row rows[] = {
        {"the king himself", "king", 1, "himself", true},
        {"the kings themselves", "kings", 2, "themselves", true},
        {"the kings himself", "kings", 2, "himself", false},
        {"the king themselves", "king", 0, "themselves", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        // Both "king" and "kings" go in with the singular class; the group's Number, set in the
        // callback below, carries the difference.
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(QString::fromUtf8(row.noun), ClassEnNounSingular, CatNoun);
        b.group(0, 1, GroupTypeNoun, KindNoFunction, {}, [&](TBaseExprGroup& g) { g.Number = row.number; });
        b.word(QString::fromUtf8(row.reflexive), ClassEnPronoun, CatPronoun).group(2, 2);
        englishSentence(b).MarkPronounCase();
        // The text changes in every row, whether or not the numbers agree.
        EXPECT_EQ(b.words().WordAt(2)->Text, u"self2"_s);
        TExpressionEnHelpers& s = b.sentence();
        // The gender flag is likewise expected in every row, while the number flag and the
        // postposed attribute kind depend on agreement. The argument 2 is the reflexive's word
        // position; its group is only the second one built.
        EXPECT_TRUE(s.GroupHasFlag(2, GFlagChainGender1));
        EXPECT_EQ(s.GroupHasFlag(2, GFlagChainNumber1), row.agrees);
        EXPECT_EQ(s.GroupKindIs(2, KindPostposedAttribute), row.agrees);
        // The link is recorded on the reflexive's group alone, so the noun group keeps the kind it
        // was built with.
        EXPECT_TRUE(s.GroupKindIs(0, KindNoFunction));
    }
}

} // namespace
} // namespace wf::pronoun_case_test
