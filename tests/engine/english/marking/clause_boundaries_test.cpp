// Clause boundaries (where a second finite verb opens a clause) and verb use (linking, transitive,
// intransitive, "lay" as the past of "lie").

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::clause_boundaries_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The tests here check two steps of the English analysis, each on sentences assembled word by word
// with the features and groups the step expects to find. MarkClauseBoundaries is judged by the
// indexes of the words that carry the clause and link marks afterwards. ResolveVerbValency is
// judged by which of the transitive, intransitive and linking features survive on the verb, and in
// some tests also by the kind of the following group or the dictionary entry chosen. Word indexes
// follow the order of the word calls, so adding a word to a sentence shifts the expected numbers.
// Each sentence has a fresh builder, and the step runs only after the sentence is complete.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// The indexes of the words carrying the feature.
std::vector<int> wordsWith(TBaseExprWords& words, TFeature feature) {
    std::vector<int> found;
    // Indexes are collected in ascending order, and the tests compare the whole list. A
    // superfluous mark therefore fails a row just as a missing one does, and expected lists must
    // be written in ascending order.
    for (int i = 0; i < words.GetCount(); ++i)
        if (words.WordAt(i)->HasFeature(feature)) found.push_back(i);
    return found;
}

// A finite verb of the past tense.
void pastVerb(EnglishBuilder& b, const QString& text) {
    // Class and tense are set together because these rows need a verb that counts as finite. The
    // call ends the chain, so words after it start again from b.
    b.word(text, ClassEnPastForm, CatVerb).tense(2);
}

TEST(EnglishClauseBoundaries, SecondFiniteVerbOpensClause) {
    // One sentence and the marks it should end up with. A row whose second list is empty also
    // asserts that no link mark was set.
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        std::vector<int> clauseStarts; // words with 59 afterwards (word 0 always opens a clause)
        std::vector<int> links;        // words with 142 afterwards
    };
    const Row rows[] = {
        {"one finite verb: no mark",
         [](EnglishBuilder& b) {
             // The control case: "came" at 1 is the only finite verb, so nothing is added beyond
             // word 0.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"came"_s);
             b.word(u"home"_s, ClassEnNounVerbOrAdjective, CatAdverb);
         },
         {0},
         {}},
        {"coordinator right before the verb: 59 and 142",
         [](EnglishBuilder& b) {
             // "and" is word 3 and "sat" word 4, with no subject between them. The conjunction
             // opens the clause and also carries the link, since "sat" shares "He" with the first
             // clause.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"came"_s);
             b.word(u"home"_s, ClassEnNounVerbOrAdjective, CatAdverb)
                 .word(u"and"_s, ClassEnConjunction, CatConjunction);
             pastVerb(b, u"sat"_s);
             b.word(u"down"_s, ClassEnNounVerbOrAdjective, CatAdverb);
         },
         {0, 3},
         {3}},
        {"subject group of the second clause: 59 alone before it",
         [](EnglishBuilder& b) {
             // "she" at 5 is the subject of "sold", so no link is due. The mark goes on "and" at
             // 4, one word before the subject group, and not on the group itself.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"bought"_s);
             b.word(u"a"_s, ClassEnAdjectivalPronoun, CatDeterminer)
                 .word(u"house"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             b.word(u"she"_s, ClassEnPronoun, CatPronoun).group(5, 5, GroupTypeNoun, KindSubject);
             pastVerb(b, u"sold"_s);
         },
         {0, 4},
         {}},
        {"relative word before the subject group takes the mark",
         [](EnglishBuilder& b) {
             // "whom" at 4 stands just before the subject group at 5. The clause has to include
             // the relative word, so the mark is expected on 4.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"know"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
             b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
             b.word(u"whom"_s, ClassEnPronoun, CatPronoun).features({FeatRelativePronoun});
             b.word(u"she"_s, ClassEnPronoun, CatPronoun).group(5, 5, GroupTypeNoun, KindSubject);
             pastVerb(b, u"saw"_s);
         },
         {0, 4},
         {}},
        {"subordinating conjunction gets the mark",
         [](EnglishBuilder& b) {
             // "it" is deliberately left without a group, so the boundary must be found from the
             // conjunction at 2 and not from a subject group.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"said"_s);
             b.word(u"because"_s, ClassEnConjunction, CatConjunction);
             b.word(u"it"_s, ClassEnPronoun, CatPronoun);
             pastVerb(b, u"rained"_s);
         },
         {0, 2},
         {}},
        {"on the grounds: the mark moves back to on",
         [](EnglishBuilder& b) {
             // "that" at 5 is the conjunction next to the second clause, but "on the grounds that"
             // works as one connective. The mark is therefore expected at 2, its first word, and
             // not at 4 or 5.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"refused"_s);
             b.word(u"on"_s, ClassEnPreposition, CatPreposition)
                 .word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer);
             b.word(u"grounds"_s, ClassEnNounPlural, CatNoun)
                 .word(u"that"_s, ClassEnConjunction, CatConjunction);
             b.word(u"it"_s, ClassEnPronoun, CatPronoun);
             pastVerb(b, u"was"_s);
         },
         {0, 2},
         {}},
        {"comma so: the comma opens a linked clause",
         [](EnglishBuilder& b) {
             // Comma at 2, "so" at 3, "stayed" at 4 with no subject of its own. The comma takes
             // both marks, so the verb goes on with the subject of the first clause.
             b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"rained"_s);
             b.word(u","_s, ClassNoOutput, CatNone).word(u"so"_s, ClassEnNounVerbOrAdjective, CatAdverb);
             pastVerb(b, u"stayed"_s);
         },
         {0, 2},
         {2}},
        {"comma please: 59 alone",
         [](EnglishBuilder& b) {
             // The same shape as the row before with "please" in place of "so". The clause still
             // opens at the comma, but the missing subject is not borrowed from the first clause.
             b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"rained"_s);
             b.word(u","_s, ClassNoOutput, CatNone).word(u"please"_s, ClassEnNounVerbOrAdjective, CatAdverb);
             pastVerb(b, u"stayed"_s);
         },
         {0, 2},
         {}},
        {"no method fits: the verb itself opens a linked clause",
         [](EnglishBuilder& b) {
             // With nothing between "said" at 1 and "went" at 2, there is no earlier word to hold
             // the boundary. The second verb takes both marks itself.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"said"_s);
             pastVerb(b, u"went"_s);
         },
         {0, 2},
         {2}},
        {"a clause mark on the way starts a new clause",
         [](EnglishBuilder& b) {
             // "when" at 2 already carries the clause mark before the step runs. "went" at 3 then
             // counts as the first finite verb of its own clause, so no further mark or link is
             // added.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             pastVerb(b, u"said"_s);
             b.word(u"when"_s, ClassEnNounVerbOrAdjective, CatAdverb).features({FeatClauseStart});
             pastVerb(b, u"went"_s);
         },
         {0, 2},
         {}},
        {"pronoun after a fronted noun group",
         [](EnglishBuilder& b) {
             // There is only one finite verb here, so the boundary does not come from a second
             // one. The pronoun at 1 follows a noun group that already opens a clause, and it gets
             // a mark of its own.
             b.word(u"Apples"_s, ClassEnNounPlural, CatNoun).features({FeatClauseStart}).group(0, 0);
             b.word(u"they"_s, ClassEnPronoun, CatPronoun);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatVerb).tense(1);
         },
         {0, 1},
         {}},
        {"a chain is one finite verb: the scan jumps to its tail",
         [](EnglishBuilder& b) {
             // "was" and "sold" are both entered as past forms with tense 2. Counted one by one
             // they would look like "said went" above and put a mark on word 2; the auxiliary and
             // passive features make them a single verb.
             b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"was"_s, ClassEnPastForm, CatVerb).tense(2).aux().features({FeatBeOfPassive});
             b.word(u"sold"_s, ClassEnPastForm, CatVerb).tense(2).features({FeatPassiveParticiple});
         },
         {0},
         {}},
    };
    // Text and builder are made anew for each row, so no marks or settings carry over from one
    // sentence to the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        row.build(b);
        englishSentence(b).MarkClauseBoundaries();
        // On a mismatch the state of the whole sentence is printed, which shows where the marks
        // went instead.
        EXPECT_EQ(wordsWith(b.words(), FeatClauseStart), row.clauseStarts)
            << testing::englishState(b.sentence()).toStdString();
        EXPECT_EQ(wordsWith(b.words(), FeatSubjectFromPreviousClause), row.links);
    }
}

// The verb use features left on word 1 (or the named word).
std::vector<TFeature> useFeatures(TBaseExprWords& words, int i) {
    // The features are gathered in this fixed order and not in the order they were added. An
    // expected list with more than one entry would have to follow it.
    std::vector<TFeature> found;
    for (TFeature f : {FeatTransitive, FeatIntransitive, FeatLinkingVerb})
        if (words.WordAt(i)->HasFeature(f)) found.push_back(f);
    return found;
}

// Each verb starts with the uses its dictionary entry might allow, and the step has to drop those
// the sentence rules out. Every row ends with exactly one use.
TEST(EnglishVerbValency, LinkingTransitiveIntransitive) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        std::vector<TFeature> features; // of word 1
    };
    const Row rows[] = {
        {"it looks nice: linking",
         [](EnglishBuilder& b) {
             // All three uses are on offer. The adjective right after "looks" decides for linking,
             // and the other two must go.
             b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"looks"_s, ClassEnVerbThirdPerson, CatVerb)
                 .base(u"look"_s)
                 .tense(1)
                 .features({FeatTransitive, FeatIntransitive, FeatLinkingVerb});
             b.word(u"nice"_s, ClassEnAdjective, CatAdjective);
         },
         {FeatLinkingVerb}},
        {"I feel cold: feel before cold is not linking",
         [](EnglishBuilder& b) {
             // The adjective after the verb would suggest linking, as with "looks nice". For
             // "feel" before "cold" that reading is rejected, which leaves the intransitive use.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"feel"_s, ClassEnVerbBaseOrPresent, CatVerb)
                 .base(u"feel"_s)
                 .tense(1)
                 .features({FeatIntransitive, FeatLinkingVerb});
             b.word(u"cold"_s, ClassEnAdjective, CatAdjective).group(2, 2);
         },
         {FeatIntransitive}},
        {"grew 5 percent: no object",
         [](EnglishBuilder& b) {
             // A noun group follows the verb, yet it states an amount and is not an object. The
             // transitive use must go, although the group at 2 to 3 is built like one.
             b.word(u"Sales"_s, ClassEnNounPlural, CatNoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"grew"_s, ClassEnPastForm, CatVerb)
                 .base(u"grow"_s)
                 .tense(2)
                 .features({FeatTransitive, FeatIntransitive});
             b.word(u"5"_s, ClassEnNumeral, CatNumeral)
                 .word(u"percent"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
             // The head mark is set by hand, on the last word of the group, because the group call
             // is not given one. Here the head is "percent" at 3, the word that tells a measure
             // from an object.
             b.sentence().GetWords()->GetWord(3)->AddFeature(FeatGroupHead);
         },
         {FeatIntransitive}},
        {"grew tomatoes: object",
         [](EnglishBuilder& b) {
             // The counterpart to "grew 5 percent", with the same verb, tense and starting
             // features. Only the noun group differs, and "tomatoes" is a real object, so the
             // transitive use stays and the intransitive one goes.
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"grew"_s, ClassEnPastForm, CatVerb)
                 .base(u"grow"_s)
                 .tense(2)
                 .features({FeatTransitive, FeatIntransitive});
             b.word(u"tomatoes"_s, ClassEnNounPlural, CatNoun).group(2, 2);
             b.sentence().GetWords()->GetWord(2)->AddFeature(FeatGroupHead);
         },
         {FeatTransitive}},
        {"passive without object keeps the transitive use",
         [](EnglishBuilder& b) {
             // Voice 2 makes this a passive, where the object has become the subject. The absence
             // of a group after the verb must not be read as intransitive use.
             b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"sold"_s, ClassEnPastParticiple, CatVerb)
                 .features({FeatPerfect, FeatTransitive, FeatIntransitive})
                 .voice(2);
         },
         {FeatTransitive}},
        {"care more: neither transitive nor linking",
         [](EnglishBuilder& b) {
             // "more" is entered as an adverb and has no group, so it can't serve as the object.
             // The transitive use is dropped.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"care"_s, ClassEnVerbBaseOrPresent, CatVerb)
                 .base(u"care"_s)
                 .tense(1)
                 .features({FeatTransitive, FeatIntransitive});
             b.word(u"more"_s, ClassEnNounVerbOrAdjective, CatAdverb);
         },
         {FeatIntransitive}},
        {"transitive only and no object keeps 64",
         [](EnglishBuilder& b) {
             // The transitive feature is the only use this verb has. It stays even without an
             // object, so the verb is not left with no use at all.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"bought"_s, ClassEnPastForm, CatVerb).tense(2).features({FeatTransitive});
         },
         {FeatTransitive}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        row.build(b);
        englishSentence(b).ResolveVerbValency();
        EXPECT_EQ(useFeatures(b.words(), 1), row.features)
            << testing::englishState(b.sentence()).toStdString();
    }
}

// A group with no function yet can be claimed as the object when the verb's entry is transitive.
// The test checks both sides of that: the use left on the verb and the kind left on the group.
TEST(EnglishVerbValency, BareGroupAfterTransitiveEntryBecomesObject) {
    struct Row {
        const char* name;
        bool transitiveEntry;
        testing::TKindArg kind;
        testing::TKindArg kindAfter;
        std::vector<TFeature> features;
    };
    // The first and last rows differ only in the dictionary entry. With it, the group changes from
    // no function to object; without it, the kind stays and the verb ends up intransitive. The
    // middle row shows that a kind set earlier is not overwritten, though the verb still counts as
    // having its object.
    const Row rows[] = {
        {"kind 0 becomes the object", true, KindNoFunction, KindObject, {FeatTransitive}},
        {"another kind is kept, the verb still has its object",
         true,
         KindNoClauseRole,
         KindNoClauseRole,
         {FeatTransitive}},
        {"no transitive entry: no object", false, KindNoFunction, KindNoFunction, {FeatIntransitive}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The dictionary holds the entry in every row. What varies is whether the verb is looked
        // up in it.
        EnglishText text(TargetGerman, {.Main = {u"see_6 sehen *50t $4"_s}});
        EnglishBuilder b(text);
        b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"saw"_s, ClassEnPastForm, CatVerb).tense(2);
        // "saw" is looked up under its base form "see", as a past form. Skipping the call leaves
        // the verb without this transitive entry.
        if (row.transitiveEntry) b.sentence().LookUpWordAs(1, u"see"_s, u"saw"_s, ClassEnPastForm);
        // Category, form code and both uses are set after the optional lookup, so the rows enter
        // the step alike in these points whether or not the lookup ran.
        b.words().WordAt(1)->Category = CatVerb;
        b.words().WordAt(1)->FormCode = 2;
        b.words().WordAt(1)->IncludeFeatures(FeatureSetOf({FeatTransitive, FeatIntransitive}));
        // The group at 2 gets the kind under test, and no word in it is marked as head, unlike in
        // the "tomatoes" row.
        b.word(u"it"_s, ClassEnPronoun, CatPronoun).group(2, 2, GroupTypeNoun, row.kind);
        englishSentence(b).ResolveVerbValency();
        EXPECT_EQ(useFeatures(b.words(), 1), row.features)
            << testing::englishState(b.sentence()).toStdString();
        EXPECT_TRUE(b.sentence().GroupKindIs(2, row.kindAfter));
    }
}

// "lay" is both the past of "lie" and the base form of another verb. Both sentences enter it as a
// past form with the same two uses, so only the presence of an object can separate them. The
// dictionary needs both entries for the change of verb to have a target.
TEST(EnglishVerbValency, LayWithoutObjectIsThePastOfLie) {
    EnglishText text(TargetGerman, {.Main = {u"lie1_7 liegen"_s, u"lay_7 legen"_s}});
    {
        EnglishBuilder b(text);
        b.word(u"The"_s, ClassEnAdjectivalPronoun, CatDeterminer)
            .word(u"hen"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, GroupTypeNoun, KindSubject);
        b.word(u"lay"_s, ClassEnPastForm, CatVerb).tense(2).features({FeatTransitive, FeatIntransitive});
        b.word(u"in"_s, ClassEnPreposition, CatPreposition)
            .word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
            .word(u"sun"_s, ClassEnNounSingular, CatNoun);
        // The group covers only "the sun", words 4 to 5, and leaves "in" outside. Its
        // prepositional kind keeps it from being taken as the object of "lay".
        b.group(4, 5, GroupTypeNoun, KindPrepositional);
        englishSentence(b).ResolveVerbValency();
        TBaseExprWord* lay = b.words().WordAt(2);
        // The verb behind the word changes, but its class, form code and text stay those of the
        // past form.
        EXPECT_EQ(lay->WordClass, ClassEnPastForm);
        EXPECT_EQ(lay->FormCode, 2);
        EXPECT_EQ(lay->Text, u"lay"_s);
        // The check must stop the test here, since the next line reads the first meaning.
        ASSERT_GT(lay->Meanings.GetCount(), 0);
        // The first meaning must now come from the "lie1" entry. The prefix is compared because
        // the headword may carry more text after it.
        EXPECT_TRUE(lay->Meanings.GetItem(0).Entry.Headword.startsWith(u"lie1"_s))
            << lay->Meanings.GetItem(0).Entry.Headword.toStdString();
    }
    {
        EnglishBuilder b(text);
        b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"lay"_s, ClassEnPastForm, CatVerb).tense(2).features({FeatTransitive, FeatIntransitive});
        // This group directly follows the verb and has no preposition before it, so it can be the
        // object.
        b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
            .word(u"table"_s, ClassEnNounSingular, CatNoun)
            .group(2, 3);
        englishSentence(b).ResolveVerbValency();
        TBaseExprWord* lay = b.words().WordAt(1);
        // With an object the word is the verb "lay" itself. It went in as a past form with code 2
        // and comes out as a base form with code 1.
        EXPECT_EQ(lay->WordClass, ClassEnVerbBase);
        EXPECT_EQ(lay->FormCode, 1);
    }
}

} // namespace
} // namespace wf::clause_boundaries_test
