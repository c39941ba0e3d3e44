// Relative pronouns (their pseudo-words, groups, number and the moved preposition) and the bounds of
// relative clauses.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace wf::relative_clauses_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The keys are the pseudo-words that recognition writes into the sentence, not the English
// spellings the tests put in. A new pseudo-word expected by a test belongs here with its
// translation.
const QStringList Lexicon = {u"who1_50 der *60b"_s,   u"who2_50 der *60b"_s,   u"whom1_50 der *60b"_s,
                             u"which1_50 der *60b"_s, u"which1S_50 was *60"_s, u"which2_50 welcher *60"_s};

// The cast is unchecked and relies on the builder holding an English sentence; it gives the tests
// access to the passes declared on the English class.
TExpressionEn& en(EnglishBuilder& b) {
    return static_cast<TExpressionEn&>(b.sentence());
}

TBaseExprWord* word(EnglishBuilder& b, int i) {
    return b.words().WordAt(i);
}

// Returns null unless the word list accepts the group as a real one, so a test can tell a pronoun
// that received its own group from one that did not.
TBaseExprGroup* groupOf(EnglishBuilder& b, int i) {
    TBaseExprGroup* g = word(b, i)->GetGroup();
    return b.words().IsRealGroup(g) ? g : nullptr;
}

// Fills positions 0 and 1 and groups them as a subject, so the next word a test adds has index 2.
// The indexes used after this call depend on that.
void theNoun(EnglishBuilder& b, const QString& noun) {
    b.word(u"the"_s, ClassEnNumeral)
        .word(noun, ClassEnNounSingular, CatNoun)
        .group(0, 1, GroupTypeNoun, KindSubject);
}

// Each row builds a sentence by hand and runs the relative pronoun pass alone. The row then states
// which pseudo-word the pronoun turned into, the kind of its group and, where given, one flag on
// that group.
TEST(EnglishRelativePronouns, RecognitionGroupsAndKinds) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int pronoun;
        const char16_t* text;
        testing::TKindArg kind;
        // An empty value means that no flag is checked, not that the group must be free of flags.
        std::optional<TGroupFlag> flag; // a group flag the pronoun's group must carry
    };
    const std::vector<Row> rows = {
        {"the man who came",
         [](EnglishBuilder& b) {
             // The verb follows the pronoun directly, so the pronoun itself is the subject of its
             // clause. A noun as antecedent gives "who1".
             theNoun(b, u"man"_s);
             b.word(u"who"_s, ClassEnPronoun, CatPronoun).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         2, u"who1", KindSubject, GFlagChainGender1},
        {"someone who knows",
         [](EnglishBuilder& b) {
             // The antecedent is a single pronoun, so "who" stands at index 1, and it gives "who2"
             // where a noun gives "who1".
             b.word(u"someone"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"who"_s, ClassEnPronoun, CatPronoun).word(u"knows"_s, ClassEnVerbThirdPerson, CatVerb);
         },
         1, u"who2", KindSubject, GFlagChainGender1},
        {"the house which we bought",
         [](EnglishBuilder& b) {
             // "we" stands between the pronoun and the verb and takes the subject role, which
             // leaves the object role to "which".
             theNoun(b, u"house"_s);
             b.word(u"which"_s, ClassEnPronoun, CatPronoun);
             b.word(u"we"_s, ClassEnPronoun, CatPronoun).group(3, 3);
             b.word(u"bought"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         2, u"which1", KindObject, GFlagObjectRelative},
        {"the house, which we bought: a subject-kind group after its antecedent stays which1",
         [](EnglishBuilder& b) {
             // The comma moves the pronoun to index 3. Its group enters as a subject and must come
             // out as an object, because "we" follows it: a kind set beforehand does not bind the
             // pass.
             theNoun(b, u"house"_s);
             b.word(u","_s)
                 .word(u"which"_s, ClassEnPronoun, CatPronoun)
                 .group(3, 3, GroupTypeNoun, KindSubject);
             b.word(u"we"_s, ClassEnPronoun, CatPronoun).group(4, 4);
             b.word(u"bought"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         3, u"which1", KindObject, GFlagObjectRelative},
        {"he left, which surprised us: a subject \"which\" after no noun",
         [](EnglishBuilder& b) {
             // The word before the comma is a verb, so there is no noun to refer to; "which"
             // stands for the whole statement and becomes "which1S".
             b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2).word(u","_s);
             b.word(u"which"_s, ClassEnPronoun, CatPronoun).group(3, 3, GroupTypeNoun, KindSubject);
             b.word(u"surprised"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         3, u"which1S", KindSubject, std::nullopt},
        {"the book which one fell: which2 inside its group",
         [](EnglishBuilder& b) {
             // "which" shares the group 2 to 3 with the noun "one", so it determines that noun
             // instead of standing alone, and the whole group is the subject of "fell".
             theNoun(b, u"book"_s);
             b.word(u"which"_s, ClassEnPronoun, CatPronoun)
                 .word(u"one"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
             b.word(u"fell"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         2, u"which2", KindSubject, std::nullopt},
        {"the man of whom we spoke",
         [](EnglishBuilder& b) {
             // The preposition already stands before the pronoun at index 3, so nothing has to
             // move and the pronoun's group becomes prepositional.
             theNoun(b, u"man"_s);
             b.word(u"of"_s, ClassEnPreposition, CatPreposition).word(u"whom"_s, ClassEnPronoun, CatPronoun);
             b.word(u"we"_s, ClassEnPronoun, CatPronoun).group(4, 4);
             b.word(u"spoke"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         3, u"whom1", KindPrepositional, GFlagChainGender1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        row.build(b);
        // Only this pass runs. Tense, category and group bounds must therefore be set by the row
        // itself, as no earlier pass fills them in.
        en(b).AnalyzeRelativePronouns();
        TBaseExprWord* p = word(b, row.pronoun);
        EXPECT_EQ(p->Text, QString::fromUtf16(row.text)) << testing::englishState(b.sentence()).toStdString();
        EXPECT_TRUE(p->HasFeature(FeatRelativePronoun));
        // The group is read several times below, so the test stops here if the pronoun has none.
        ASSERT_NE(groupOf(b, row.pronoun), nullptr);
        EXPECT_EQ(groupOf(b, row.pronoun)->Kind, row.kind);
        if (row.flag) {
            EXPECT_TRUE(groupOf(b, row.pronoun)->HasFlag(*row.flag));
        }
    }
}

TEST(EnglishRelativePronouns, SubjectAndObjectOfTheClause) {
    // the house which we bought: "we" is the clause's subject with its agreement.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    theNoun(b, u"house"_s);
    b.word(u"which"_s, ClassEnPronoun, CatPronoun);
    // The clause start is placed on "we" beforehand, so that the test can see it being taken away
    // and given to the pronoun.
    b.word(u"we"_s, ClassEnPronoun, CatPronoun).features({FeatClauseStart}).group(3, 3);
    b.word(u"bought"_s, ClassEnPastForm, CatVerb).tense(2);
    en(b).AnalyzeRelativePronouns();
    // The group of "we" was built without a kind; the pass gives it the subject role and its
    // person in the same run.
    EXPECT_EQ(groupOf(b, 3)->Kind, KindSubject);
    EXPECT_EQ(groupOf(b, 3)->PersonNumber, PersonFirstPlural);
    // The clause start moves from "we" to the pronoun.
    EXPECT_FALSE(word(b, 3)->HasFeature(FeatClauseStart));
    EXPECT_TRUE(word(b, 2)->HasFeature(FeatClauseStart));
    EXPECT_TRUE(word(b, 2)->HasFeature(FeatCommaClauseStart));
}

// The antecedent is the same in each case and is built with a singular class, so the differing
// results come from the verb that follows "who".
TEST(EnglishRelativePronouns, NumberFromTheVerbAfterThePronoun) {
    struct Row {
        const char16_t* verb;
        TWordClass wordClass;
        int person;
        int number;     // the pronoun group's number
        bool unsettled; // the group takes its number from the antecedent
        int verbPerson; // afterwards
    };
    // A person code lists the fitting persons digit by digit. "were" with 245613 and "sing" with
    // 12456 both settle on plural, so the group gets number 2 and the verb 6. "sings" has only 3
    // and gives number 1. "sang" has no code: the number stays 0 and the flag leaves it to the
    // antecedent.
    for (const Row& row : {Row{u"were", ClassEnPastForm, 245613, 2, false, 6},
                           Row{u"sing", ClassEnVerbBase, 12456, 2, false, 6},
                           Row{u"sings", ClassEnVerbThirdPerson, 3, 1, false, 3},
                           Row{u"sang", ClassEnPastForm, 0, 0, true, 0}}) {
        SCOPED_TRACE(QString::fromUtf16(row.verb).toStdString());
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"people"_s);
        b.word(u"who"_s, ClassEnPronoun, CatPronoun);
        b.word(QString::fromUtf16(row.verb), row.wordClass, CatVerb).person(row.person);
        en(b).AnalyzeRelativePronouns();
        TBaseExprGroup* g = groupOf(b, 2);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Number, row.number);
        EXPECT_EQ(g->HasFlag(GFlagChainNumber1), row.unsettled);
        EXPECT_EQ(word(b, 3)->PersonNumber, row.verbPerson);
    }
}

// The words run the 0, man 1, whom 2, I 3, spoke 4, to 5 before the pass, and the, man, to, whom1,
// I, spoke after it.
TEST(EnglishRelativePronouns, StrandedPrepositionMovesBeforeThePronoun) {
    // the man whom I spoke to
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    theNoun(b, u"man"_s);
    b.word(u"whom"_s, ClassEnPronoun, CatPronoun);
    b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(3, 3);
    b.word(u"spoke"_s, ClassEnPastForm, CatVerb).tense(2);
    b.word(u"to"_s, ClassEnPreposition, CatPreposition);
    en(b).AnalyzeRelativePronouns();
    // An unchanged count shows that the preposition was moved and not copied. The check must stop
    // the test, as the indexes below assume six words.
    ASSERT_EQ(b.words().GetCount(), 6);
    EXPECT_EQ(word(b, 2)->Text, u"to"_s);
    EXPECT_EQ(word(b, 3)->Text, u"whom1"_s);
    EXPECT_EQ(groupOf(b, 3)->Kind, KindPrepositional);
    // Words and groups shift together: "I" was at index 3 and must still be in its own group, as
    // subject, at index 4.
    EXPECT_EQ(groupOf(b, 4)->Kind, KindSubject);
    EXPECT_EQ(word(b, 5)->Text, u"spoke"_s);
    // The comma before the clause goes before the preposition.
    EXPECT_TRUE(word(b, 2)->HasFeature(FeatCommaClauseStart));
    EXPECT_FALSE(word(b, 3)->HasFeature(FeatCommaClauseStart));
}

// The mark asks for a comma that the English text lacks, so a comma already written must suppress
// it, or the clause would get two.
TEST(EnglishRelativePronouns, CommaOnlyWhereNoneIs) {
    for (bool comma : {false, true}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"man"_s);
        if (comma) b.word(u","_s);
        b.word(u"who"_s, ClassEnPronoun, CatPronoun).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        en(b).AnalyzeRelativePronouns();
        // With a written comma the pronoun sits at 3 instead of 2; the mark is expected exactly
        // when that comma is absent.
        EXPECT_EQ(word(b, comma ? 3 : 2)->HasFeature(FeatCommaClauseStart), !comma);
    }
    // Other targets get no comma mark.
    EnglishText text(TargetPolish, {.Main = Lexicon});
    EnglishBuilder b(text);
    theNoun(b, u"man"_s);
    b.word(u"who"_s, ClassEnPronoun, CatPronoun).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
    en(b).AnalyzeRelativePronouns();
    EXPECT_FALSE(word(b, 2)->HasFeature(FeatCommaClauseStart));
}

// A pronoun at the start has no antecedent, so it must keep its plain text with either closing
// sign. Rewriting it to a pseudo-word would turn a question into a relative clause.
TEST(EnglishRelativePronouns, QuestionsAndSentenceStartsAreLeft) {
    for (bool question : {true, false}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        b.word(u"who"_s, ClassEnPronoun, CatPronoun).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        b.end(question ? u"?"_s : u"."_s);
        en(b).AnalyzeRelativePronouns();
        EXPECT_EQ(word(b, 0)->Text, u"who"_s);
        EXPECT_FALSE(word(b, 0)->HasFeature(FeatRelativePronoun));
    }
}

// These cases run the bounds pass alone, so marks that recognition would leave behind are set by
// hand where a case needs them.
TEST(EnglishRelativeClauseBounds, RelativeClauseAndContactClause) {
    {
        // The man who came yesterday left.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"man"_s);
        // The pronoun is entered in its finished form, pseudo-word and feature included, because
        // the recognition pass is not called here.
        b.word(u"who1"_s, ClassEnPronoun, CatPronoun).features({FeatRelativePronoun});
        b.group(2, 2, GroupTypeNoun, KindSubject);
        b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        b.word(u"yesterday"_s, ClassEnAdverb, CatAdverb);
        b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
        en(b).MarkRelativeClauseBounds();
        EXPECT_TRUE(word(b, 2)->HasFeature(FeatClauseStart));
        EXPECT_TRUE(word(b, 2)->HasFeature(FeatRelativeClauseStart));
        // "left" at 5 is the second finite verb after the pronoun, so it belongs to "The man"
        // again. It must both start a clause and say that this clause continues an earlier one.
        EXPECT_TRUE(word(b, 5)->HasFeature(FeatClauseStart));
        EXPECT_TRUE(word(b, 5)->HasFeature(FeatClauseResumesEarlier));
        // The adverb before the second verb still belongs to the relative clause; the border lies
        // after it.
        EXPECT_FALSE(word(b, 4)->HasFeature(FeatClauseStart));
    }
    {
        // the man to whom I spoke left: the clause starts at the preposition.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"man"_s);
        b.word(u"to"_s, ClassEnPreposition, CatPreposition);
        // The pronoun has neither a pseudo-word nor the relative feature here, and the clause must
        // still be found, starting at the preposition at index 2.
        b.word(u"whom"_s, ClassEnPronoun, CatPronoun).group(3, 3, GroupTypeNoun, KindObject);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(4, 4, GroupTypeNoun, KindSubject);
        b.word(u"spoke"_s, ClassEnPastForm, CatVerb).tense(2);
        b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
        en(b).MarkRelativeClauseBounds();
        EXPECT_TRUE(word(b, 2)->HasFeature(FeatRelativeClauseStart));
        // "spoke" at 5 and "left" at 6 stand side by side: the first closes the relative clause
        // and the second takes up the main one.
        EXPECT_TRUE(word(b, 6)->HasFeature(FeatClauseResumesEarlier));
    }
    {
        // the book I read is good: a contact clause.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"book"_s);
        // No relative word marks this clause. What shows it is a subject that starts a clause
        // right after a noun group, followed by its own verb.
        b.word(u"I"_s, ClassEnPronoun, CatPronoun)
            .features({FeatClauseStart})
            .group(2, 2, GroupTypeNoun, KindSubject);
        b.word(u"read"_s, ClassEnPastForm, CatVerb).tense(2);
        // "is" already starts a clause; the pass has to add that it resumes the one begun by "the
        // book".
        b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).tense(1).features({FeatClauseStart});
        en(b).MarkRelativeClauseBounds();
        EXPECT_TRUE(word(b, 4)->HasFeature(FeatClauseResumesEarlier));
    }
    {
        // A clause without a relative word is left.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        theNoun(b, u"man"_s);
        // With one verb and no second subject there is nothing to return to, so no word may be
        // marked as resuming.
        b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        en(b).MarkRelativeClauseBounds();
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(word(b, i)->HasFeature(FeatClauseResumesEarlier));
    }
}

} // namespace
} // namespace wf::relative_clauses_test
