/*
 * Builds short German sentences by hand, word by word with chosen classes and categories, and
 * checks what TExpressionDe answers about them: which pronoun is the subject of a verb, which
 * verbs stand near a word, whether verb and subject agree, and how an inflected form is read
 * through its reference line. Words are addressed by zero-based position, so inserting a word
 * shifts the expected numbers after it. Some checks change the words between two questions, so the
 * statements of a test depend on their order.
 */
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "dictionary/lookup/reference_line.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/sets.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

TEST(GermanVerbTests, PronounIsSubjectOf) {
    GermanSentences g;
    // Kommst du?
    TExpressionDe& question = g.build([](SentenceBuilder& b) {
        b.word(u"Kommst"_s, ClassDePresentSecondSingular, CatVerb)
            .word(u"du"_s, ClassDePersonalPronoun, CatPronoun)
            .after(u"?"_s);
    });
    // The verb is at 0 and "du" at 1, so the pronoun has to be found after the verb, as in a
    // question.
    EXPECT_TRUE(question.PronounIsSubjectOf(0, u"<du>"_tags, german::DuForms()));
    EXPECT_FALSE(question.PronounIsSubjectOf(0, u"<wir>"_tags, german::WirForms()));
    // du sagst, dass er kommt: "er" stops the scan back from "kommt" before "du".
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"du"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"glaubst"_s, ClassDePresentSecondSingular, CatVerb)
            .word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"kommt"_s, ClassDeThirdSingular, CatVerb);
    });
    EXPECT_TRUE(s.PronounIsSubjectOf(1, u"<du>"_tags, german::DuForms()));
    EXPECT_FALSE(s.PronounIsSubjectOf(3, u"<du>"_tags, german::DuForms()));
    EXPECT_TRUE(s.PronounIsSubjectOf(3, u"<er><man>"_tags, german::ErForms()));
    // A position of -1 is answered with false, so a caller may pass on the result of a failed
    // search.
    EXPECT_FALSE(s.PronounIsSubjectOf(-1, u"<du>"_tags, german::DuForms()));
}

TEST(GermanVerbTests, VerbsNearAWord) {
    GermanSentences g;
    // weil wir gehen wollen | und er kann schwimmen
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Positions used below: "weil" 0, "wir" 1, "gehen" 2, "wollen" 3, "und" 4, "er" 5, "kann"
        // 6, "schwimmen" 7, "zu" 8, "gehen" 9.
        b.word(u"weil"_s, ClassDeConjunction, CatConjunction)
            .word(u"wir"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"gehen"_s, ClassDeInfinitiveOrParticiple, CatVerb)
            .word(u"wollen"_s, ClassDeInfinitiveOrParticiple, CatVerb)
            .features({FeatGermanModal})
            .word(u"und"_s, ClassDeConjunction, CatConjunction)
            .features({FeatClauseStart})
            .word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"kann"_s, ClassDeFirstSingularOrSubjunctive, CatVerb)
            .features({FeatGermanModal, FeatBzuLabel})
            .word(u"schwimmen"_s, ClassDeInfinitive, CatVerb)
            .word(u"zu"_s, ClassDeParticle, CatParticle)
            .word(u"gehen"_s, ClassDeInfinitiveWithZu, CatVerb);
    });
    EXPECT_TRUE(s.FollowsModalVerb(4)); // "wollen" itself
    EXPECT_TRUE(s.FollowsModalVerb(7));
    // The word before 7 is "kann", which carries FeatBzuLabel; the word before 4 is "wollen",
    // which does not.
    EXPECT_TRUE(s.FollowsInfinitiveVerb(7));
    EXPECT_FALSE(s.FollowsInfinitiveVerb(4));
    EXPECT_FALSE(s.FollowsModalVerb(8)); // "schwimmen" stops the scan
    // A class-115 form is passed over; any other verb form stops the scan.
    TExprWordsDe* words = s.GetWords();
    // The modal feature moves from "wollen" at 3 to "gehen" at 2, so a scan back from 4 must get
    // past 3 to find it.
    words->WordAt(3)->ExcludeFeature(FeatGermanModal);
    words->WordAt(2)->AddFeature(FeatGermanModal);
    words->WordAt(2)->WordClass = ClassDeFirstSingularOrSubjunctive;
    EXPECT_TRUE(s.FollowsModalVerb(4));
    words->WordAt(3)->WordClass = ClassDeInfinitive;
    EXPECT_FALSE(s.FollowsModalVerb(4));
    // Both classes go back to their built values because the searches below depend on them:
    // position 2 must again be found as ClassDeInfinitiveOrParticiple. The modal feature stays
    // moved, which none of the later checks ask about.
    words->WordAt(3)->WordClass = ClassDeInfinitiveOrParticiple;
    words->WordAt(2)->WordClass = ClassDeInfinitiveOrParticiple;
    // Near n: forwards first or backwards first.
    EXPECT_EQ(s.FindVerbOfClassNear(6, DeClassSetOf({ClassDeInfinitive}), true), 7);
    // -1 means not found: from "und" at 4 the search does not arrive at "kann" at 6, while from
    // "er" at 5 it does.
    EXPECT_EQ(s.FindVerbOfClassNear(4, DeClassSetOf({ClassDeFirstSingularOrSubjunctive}), true), -1);
    EXPECT_EQ(s.FindVerbOfClassNear(5, DeClassSetOf({ClassDeFirstSingularOrSubjunctive}), true), 6);
    EXPECT_EQ(s.FindVerbOfClassNear(7, DeClassSetOf({ClassDeFirstSingularOrSubjunctive}), false), 6);
    // The search passes the particle "zu" at 8 and ends at "gehen" at 9.
    EXPECT_EQ(s.FindVerbOfClassNear(7, DeClassSetOf({ClassDeInfinitiveWithZu}), true), 9);
    EXPECT_EQ(
        s.FindVerbWithBaseFormNear(5, DeClassSetOf({ClassDeFirstSingularOrSubjunctive}), true, u"<kann>"_s),
        6);
    // Class and position fit "kann" as before; only the list of base forms rules it out.
    EXPECT_EQ(
        s.FindVerbWithBaseFormNear(5, DeClassSetOf({ClassDeFirstSingularOrSubjunctive}), true, u"<muss>"_s),
        -1);
    EXPECT_EQ(s.FindClassBeforeOrAfter(7, DeClassSetOf({ClassDeFirstSingularOrSubjunctive})), 6);
    // "schwimmen" at 7 has the class but is two words away from 5, and it is not reached.
    EXPECT_EQ(s.FindClassBeforeOrAfter(5, DeClassSetOf({ClassDeInfinitive})), -1);
    EXPECT_EQ(s.FindClassBeforeOrAfter(1, DeClassSetOf({ClassDeInfinitiveOrParticiple})), 2);
    EXPECT_FALSE(s.HabenInClause(7, 7));
    // The label goes on "zu", a particle, so the answer turns on the feature and not on the word's
    // text or category.
    s.GetWords()->WordAt(8)->AddFeature(FeatHabLabel);
    EXPECT_TRUE(s.HabenInClause(7, 7));
    s.GetWords()->WordAt(5)->AddFeature(FeatWerLabel);
    EXPECT_TRUE(s.WerdenInClause(6, 0));
    // The label sits on "er" at 5, behind the clause start at 4, so it counts for "kann" at 6 but
    // not for "gehen" at 2.
    EXPECT_FALSE(s.WerdenInClause(2, 0));
}

TEST(GermanVerbTests, AgreementAndPersons) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"ich"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"gehen"_s, ClassDeInfinitiveOrParticiple, CatVerb)
            .word(u"ich"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"gehe"_s, ClassDePresentFirstSingular, CatVerb)
            .word(u"der"_s, ClassDePossessive, CatDeterminer)
            .word(u"Mann"_s, ClassDeGuessedName, CatNoun)
            .word(u"geht"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"und"_s, ClassDeConjunction, CatConjunction)
            .word(u"wascht"_s, ClassDeParticipleOrIhr, CatVerb)
            .word(u"sich"_s, ClassDePersonalPronoun, CatPronoun)
            .group(4, 5, GroupTypeNoun, KindSubject);
    });
    // No analysis step runs in this test, so the case text of the group "der Mann" is filled in by
    // hand before agreement is asked about.
    s.GetWords()->GetGroup(0)->CaseText = u"1m"_s;
    // "ich" accepts a first person plural form as well.
    EXPECT_TRUE(s.VerbAgreesWithSubject(1, 0));
    EXPECT_TRUE(s.VerbAgreesWithSubject(3, 2));
    EXPECT_FALSE(s.VerbAgreesWithSubject(6, 0));
    // The subject is given by its noun at 5, inside the group 4 to 5; "geht" fits it, while the
    // plural form "gehen" below does not.
    EXPECT_TRUE(s.VerbAgreesWithSubject(6, 5));
    EXPECT_FALSE(s.VerbAgreesWithSubject(1, 5));
    EXPECT_TRUE(s.VerbFormsSharePerson(3, 3));
    // "ich" accepts both "gehen" and "gehe" above, yet the two forms share no person with each
    // other, so agreeing with the same subject does not imply this.
    EXPECT_FALSE(s.VerbFormsSharePerson(1, 3));
    EXPECT_TRUE(s.VerbFormsSharePerson(1, 8));
    // "wascht" stands between "und" and "sich"; "geht" at 6 also ends in "t" but has neither
    // neighbour.
    EXPECT_TRUE(s.IsUndVerbTSich(8));
    EXPECT_FALSE(s.IsUndVerbTSich(6));
}

TEST(GermanVerbTests, LookUpAsReferenceForm) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // A reference line holds the inflected form, a backslash, the class as one character and then
    // the base form, which must have its own entry in the main dictionary.
    pair.main({u"gehen_50i go"_s, u"Gang_13 walk"_s})
        .reference({u"ging\\"_s + ClassToChar(ClassDeVerbFormWithoutPerson) + u"gehen"_s,
                    u"Gänge\\"_s + ClassToChar(ClassDeNounLikeMann) + u"Gang"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"ging"_s).word(u"gänge"_s); });
    TWordClassSet all;
    for (int c = 1; c <= 255; ++c)
        IncludeInSet(all, c);
    // The whole class set: only the dictionary form is read, no class and no feature given.
    EXPECT_TRUE(s.LookUpAsReferenceForm(u"ging"_s, 0, all, ClassNotSet, ClassNotSet, 0, {}));
    TExprWordDe* w = s.GetWords()->GetWord(0);
    EXPECT_EQ(w->BaseForm, u"gehen"_s);
    // Asserted rather than expected, since the next line reads item 0 and must not run on an empty
    // list.
    ASSERT_EQ(w->Meanings.GetCount(), 1);
    EXPECT_EQ(w->WordClass, w->Meanings.GetItem(0).WordClass);
    // Nouns only: the lower-case text is capitalised; class, gender and features are given.
    EXPECT_TRUE(s.LookUpAsReferenceForm(u"gänge"_s, 1, german::NounClasses(), ClassDeNounPluralNominative,
                                        ClassDeNounPluralGenitive, 1, FeatureSetOf({FeatPerson})));
    TExprWordDe* n = s.GetWords()->GetWord(1);
    EXPECT_EQ(n->BaseForm, u"Gang"_s);
    // The two classes passed in differ on purpose of the check: the first lands on the word, the
    // second on its meaning.
    EXPECT_EQ(n->WordClass, ClassDeNounPluralNominative);
    ASSERT_EQ(n->Meanings.GetCount(), 1);
    EXPECT_EQ(n->Meanings.GetItem(0).WordClass, ClassDeNounPluralGenitive);
    EXPECT_EQ(n->Meanings.GetItem(0).Gender, 1);
    EXPECT_TRUE(n->HasFeature(FeatPerson));
    // No reference of the classes, or no reference at all.
    EXPECT_FALSE(
        s.LookUpAsReferenceForm(u"ging"_s, 0, german::NounClasses(), ClassNotSet, ClassNotSet, 0, {}));
    // Even the full class set finds nothing here, because no reference line starts with this text.
    EXPECT_FALSE(s.LookUpAsReferenceForm(u"zorbing"_s, 0, all, ClassNotSet, ClassNotSet, 0, {}));
}

} // namespace
} // namespace wf
