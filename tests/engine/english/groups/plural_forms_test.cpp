// Plural noun or third-person verb: a clause-final "-s" word after "be" and a noun, and one after a
// prepositional group that follows the object of a finite verb, are plural nouns.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

namespace wf::plural_forms_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// ResolvePluralAndThirdPersonForms is called through TExpressionEn, so the builder's sentence has
// to be cast first. The pointer form of the cast gives null on a mismatch, which the expectation
// can then report.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

TEST(EnglishPluralForms, AfterBeAndANounAtTheClauseEnd) {
    struct Row {
        const char* name;
        const char* verb;
        const char* base;
        bool adverb; // "really" between the verb and the group
        TWordClass expected;
    };
    // The last row is the control: it differs from the others only in the verb and its base, so
    // the undecided class must survive when the base is not "be".
    const Row rows[] = {
        {"it is the oil prices", "is", "be", false, ClassEnNounPlural},
        {"it was the oil prices", "was", "be", false, ClassEnNounPlural},
        {"it sees the oil prices: no be before the group", "sees", "see", false,
         ClassEnPluralNounOrThirdPerson},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"it"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(QString::fromUtf8(row.verb), ClassEnVerbThirdPerson, CatVerb)
            .base(QString::fromUtf8(row.base))
            .tense(1);
        if (row.adverb) b.word(u"really"_s, ClassEnAdverb, CatAdverb);
        // Position of "the", taken before the group goes in. "it" and the verb hold 0 and 1, so
        // first is 2 and "prices" lands at 4.
        const int first = b.words().GetCount();
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"oil"_s, ClassEnNounSingular, CatNoun);
        // The "-s" word goes in with both readings open, so a plural afterwards comes from the
        // pass and not from the setup.
        b.word(u"prices"_s, ClassEnPluralNounOrThirdPerson, CatUndecided).group(first, first + 2);
        englishSentence(b).ResolvePluralAndThirdPersonForms();
        EXPECT_EQ(b.words().WordAt(first + 2)->WordClass, row.expected);
    }
}

TEST(EnglishPluralForms, AfterAPrepositionalGroupAfterAnObject) {
    struct Row {
        const char* name;
        bool verb;   // "he sold" before the object
        bool ending; // a prepositional group follows the word
        TWordClass expected;
    };
    // The second row shows that a further group after the word does not undo the plural. The last
    // row drops only "he sold", and without a finite verb the word stays undecided.
    const Row rows[] = {
        {"he sold the house with the gardens", true, false, ClassEnNounPlural},
        {"he sold the house with the gardens in town: the clause ends after the group", true, true,
         ClassEnNounPlural},
        {"the house with the gardens: no verb before the object", false, false,
         ClassEnPluralNounOrThirdPerson},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        if (row.verb) {
            b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
            b.word(u"sold"_s, ClassEnPastForm, CatVerb).tense(2);
        }
        // Later positions are counted from the object because "he sold" shifts it: o is 2 with the
        // verb and 0 without, which puts "gardens" at 6 or 4.
        const int o = b.words().GetCount();
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .group(o, o + 1);
        b.word(u"with"_s, ClassEnPreposition, CatPreposition);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"gardens"_s, ClassEnPluralNounOrThirdPerson, CatUndecided);
        // The preposition at o + 2 stays outside the span; the kind is what marks the group as
        // prepositional.
        b.group(o + 3, o + 4, GroupTypeNoun, KindPrepositional);
        if (row.ending) {
            b.word(u"in"_s, ClassEnPreposition, CatPreposition).word(u"town"_s, ClassEnNounSingular, CatNoun);
            // "in" is at o + 5 and "town" at o + 6, so "gardens" is no longer the last word here.
            b.group(o + 6, o + 6, GroupTypeNoun, KindPrepositional);
        }
        englishSentence(b).ResolvePluralAndThirdPersonForms();
        EXPECT_EQ(b.words().WordAt(o + 4)->WordClass, row.expected);
    }
}

} // namespace
} // namespace wf::plural_forms_test
