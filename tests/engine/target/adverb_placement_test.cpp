// Adverbs between an English subject and its verb words go behind the verbs for German and French.
#include "engine/target/adverb_placement.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// One word of a row. It gets no grammar class, so the passes have its category, features and
// groups to go by.
struct W {
    QString text;
    TCategory category = CatNone;
    std::vector<TFeature> features = {};
};

// One group, by word positions before the pass. The defaults make {0, 0} a subject noun group over
// the first word; other groups name their kind.
struct G {
    int first;
    int last;
    int type = GroupTypeNoun;
    testing::TKindArg kind = KindSubject;
};

// One sentence with its groups and the result expected from a pass.
struct Row {
    const char* name;
    std::vector<W> words;
    std::vector<G> groups;
    QString expected;            // the word texts after the pass
    std::vector<int> moved = {}; // the words (by text index after the pass) that carry feature 74
};

const W he{u"he"_s, CatPronoun};
const W often{u"often"_s, CatAdverb};
const W has{u"has"_s, CatVerb};
const W eaten{u"eaten"_s, CatVerb};
const W bread{u"bread"_s, CatNoun};

// Builds the row's sentence for the given target, runs the pass and compares word order, moved
// marks and consistency. The source language is English throughout.
void run(int target, const Row& row, const std::function<void(TBaseExpression&)>& pass) {
    TExpressions list(LanguageEnglish, target, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    for (const W& w : row.words)
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            // The builder does not fill OutputText, so it is set here to the word's own text.
            word.OutputText = w.text;
            for (TFeature f : w.features)
                word.AddFeature(f);
        });
    for (const G& g : row.groups)
        b.group(g.first, g.last, g.type, g.kind);
    pass(*b.sentence());
    EXPECT_EQ(testing::wordTexts(*b.words()).join(u' '), row.expected) << row.name;
    for (int i = 0; i < b.words()->GetCount(); ++i) {
        // Checked for every word, not just the listed ones: a mark on a word missing from the list
        // fails as well. A word that carried the feature from the start must therefore be listed
        // too, as in "already moved".
        const bool expected = std::find(row.moved.begin(), row.moved.end(), i) != row.moved.end();
        EXPECT_EQ(b.words()->GetWord(i)->HasFeature(FeatMovedByRule), expected) << row.name << " word " << i;
    }
    // Moving words shifts the positions that groups refer to, so the list must still be consistent
    // afterwards.
    EXPECT_EQ(b.words()->CheckInvariants(), QString()) << row.name;
}

// Pairs the sentences in which the adverb moves with close variants in which a single condition
// keeps it in place.
TEST(AdverbPlacement, GermanTarget) {
    // In the first row "often" stands at 1, with "has" at 2 and "eaten" at 3; it passes both and
    // ends at 3, which is the index listed as moved. In the row with "cooking" the second verb
    // lies in the object group 3 to 4, so "often" passes only "has" and ends at 2. With two
    // adverbs at 1 and 2 the verbs move up to 1 and 2, and the adverbs keep their order at 3 and
    // 4.
    const Row rows[] = {
        {"behind two verb words",
         {he, often, has, eaten, bread},
         {{0, 0}, {4, 4, GroupTypeNoun, KindObject}},
         u"he has eaten often bread"_s,
         {3}},
        {"a run of adverbs moves together",
         {he, often, {u"gladly"_s, CatAdverb}, has, eaten},
         {{0, 0}},
         u"he has eaten often gladly"_s,
         {3, 4}},
        {"a verb inside a noun group stops it",
         {he, often, has, {u"cooking"_s, CatVerb}, bread},
         {{0, 0}, {3, 4, GroupTypeNoun, KindObject}},
         u"he has often cooking bread"_s,
         {2}},
        {"an adverb inside a group stays", {he, often, has}, {{0, 1}}, u"he often has"_s},
        {"the last word is not examined", {he, has, often}, {{0, 0}}, u"he has often"_s},
        {"already moved",
         {he, {u"often"_s, CatAdverb, {FeatMovedByRule}}, has},
         {{0, 0}},
         u"he often has"_s,
         {1}},
        {"not after a subject",
         {{u"bread"_s, CatNoun}, often, has},
         {{0, 0, GroupTypeNoun, KindObject}},
         u"bread often has"_s},
        {"a first word that allows it",
         {{u"Then"_s, CatNone, {FeatSubjectFromPreviousClause}}, often, has},
         {},
         u"Then has often"_s,
         {2}},
        {"a blocking word before", {he, {u"often"_s, CatAdverb}, has}, {{0, 0}}, u"he often has"_s},
        {"a verb-final clause kept together",
         {{u"that"_s, CatConjunction, {FeatVerbFinalClauseStart, FeatKeepGermanVerbTogether}},
          he,
          often,
          has},
         {{1, 1}},
         u"that he often has"_s},
        {"a verb-final clause alone does not block",
         {{u"that"_s, CatConjunction, {FeatVerbFinalClauseStart}}, he, often, has},
         {{1, 1}},
         u"that he has often"_s,
         {3}},
    };
    for (const Row& row : rows) {
        // This row is picked out by its name, so renaming it in the table would drop its extra
        // feature and it would then run as an ordinary row.
        if (row.name == std::string("a blocking word before")) {
            Row blocked = row;
            // The feature goes on a copy of the row; without it "he often has" offers a subject,
            // an adverb and a verb, and the adverb would be expected to move.
            blocked.words[0].features = {FeatModalGoverning};
            run(TargetGerman, blocked, MoveAdverbsAfterVerbGerman);
            continue;
        }
        run(TargetGerman, row, MoveAdverbsAfterVerbGerman);
    }
}

// For French a comma before the adverb is enough as well: these rows have no subject group, yet
// the adverb moves.
TEST(AdverbPlacement, FrenchTarget) {
    // The comma is a word of its own without a category, so it counts in the positions.
    const W comma{u","_s};
    const W then{u"then"_s, CatAdverb};
    // In the first row "often" stands at 2 behind the comma, passes "has" and "eaten" and ends at
    // 4. In the second "cooking" belongs to the object group, so "often" stops behind "has" at 3.
    const Row rows[] = {
        {"after a comma, one verb at a time",
         {then, comma, often, has, eaten, bread},
         {{5, 5, GroupTypeNoun, KindObject}},
         u"then , has eaten often bread"_s,
         {4}},
        {"a verb inside a noun group stops it",
         {then, comma, often, has, {u"cooking"_s, CatVerb}, bread},
         {{4, 5, GroupTypeNoun, KindObject}},
         u"then , has often cooking bread"_s,
         {3}},
        {"after a subject", {he, often, has}, {{0, 0}}, u"he has often"_s, {2}},
        {"an adverb inside a group stays", {he, often, has}, {{0, 1}}, u"he often has"_s},
    };
    for (const Row& row : rows)
        run(TargetFrench, row, MoveAdverbsAfterVerbFrench);
}

// Each pass must check the target language itself, as it is called here for targets it does not
// serve.
TEST(AdverbPlacement, OtherPairsUnchanged) {
    // A subject, an adverb and free verbs are what the passes act on for their own target, so an
    // unchanged order here comes from the target. The list of moved words is empty, so no word may
    // be marked either.
    const Row row{"any other pair", {he, often, has, eaten}, {{0, 0}}, u"he often has eaten"_s};
    run(TargetItalian, row, MoveAdverbsAfterVerbGerman);
    run(TargetItalian, row, MoveAdverbsAfterVerbFrench);
    run(TargetFrench, row, MoveAdverbsAfterVerbGerman);
    run(TargetGerman, row, MoveAdverbsAfterVerbFrench);
}

} // namespace
} // namespace wf
