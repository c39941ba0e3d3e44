// English time adverbs go before the objects and the predicate for German.
#include "engine/target/adverb_placement.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::german_time_adverbs_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// Checks where MoveTimeAdverbsForwardGerman puts an English time adverb when the target is German.
// A row gives the words and noun groups by hand; moved() builds a sentence from them, runs the
// pass once and joins the word texts with spaces, so the expected string shows the new order.
// Words keep their English text, since only order is tested. After the table, one sentence runs
// with French as the target and must come back in its old order.
struct W {
    QString text;
    TCategory category = CatNone;
    std::vector<TFeature> features = {};
    bool output = true;
};

// Both ends are word positions counted from 0 and are inclusive: {0, 1, KindSubject} over "the
// weather is" covers "the weather".
struct G {
    int first;
    int last;
    testing::TKindArg kind;
};

// A word with output false still takes a position, so groups must count it, and its text still
// shows in the expected string.
const W the{u"the"_s, CatDeterminer, {}, false};
const W today{u"today"_s, CatAdverb};

// Words go in before groups, because a group names word positions, and the pass runs only when
// both are in place.
QString moved(const std::vector<W>& words, const std::vector<G>& groups, int target = LanguageGerman) {
    // The list must outlive the builder and the test sentence, which holds its address, so it is
    // declared first and destroyed last.
    TExpressions list(LanguageEnglish, target, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    for (const W& w : words)
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            word.OutputText = w.text;
            word.ProducesOutput = w.output ? 1 : 0;
            for (TFeature f : w.features)
                word.AddFeature(f);
        });
    for (const G& g : groups)
        b.group(g.first, g.last, GroupTypeNoun, g.kind);
    MoveTimeAdverbsForwardGerman(*b.sentence());
    // An empty string means that no invariant is broken. EXPECT lets the function go on, so a
    // wrong order is reported too.
    EXPECT_EQ(b.words()->CheckInvariants(), QString());
    return testing::wordTexts(*b.words()).join(u' ');
}

// In the first row "today" goes from position 4 to 3: behind the verb at 2 and ahead of the
// predicate group {3, 3}. A pronoun object, an inverted subject and a comma each keep their place
// in front of it, and without a verb before it the adverb stays put.
TEST(GermanTimeAdverbs, GoBeforeObjectsAndPredicates) {
    const struct {
        const char* name;
        std::vector<W> words;
        std::vector<G> groups;
        QString expected;
    } rows[] = {
        {"before the predicative adjective",
         {the, {u"weather"_s, CatNoun}, {u"is"_s, CatVerb}, {u"good"_s, CatAdjective}, today},
         {{0, 1, KindSubject}, {3, 3, 18}},
         u"the weather is today good"_s},
        {"before the object, a phrase the dictionary joins",
         {{u"she"_s, CatPronoun}, {u"reads"_s, CatVerb}, {u"a"_s, CatDeterminer, {}, false},
          {u"book"_s, CatNoun}, {u"every evening"_s, CatAdverb}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         u"she reads every evening a book"_s},
        {"before a preposition and its group, behind all verb words",
         {{u"I"_s, CatPronoun}, {u"will"_s, CatVerb}, {u"go"_s, CatVerb}, {u"to"_s, CatPreposition},
          {u"school"_s, CatNoun}, {u"tomorrow"_s, CatAdverb}},
         {{0, 0, KindSubject}, {4, 4, KindPrepositional}},
         u"I will go tomorrow to school"_s},
        {"before a preposition and a name outside groups",
         {{u"he"_s, CatPronoun}, {u"was"_s, CatVerb}, {u"in"_s, CatPreposition}, {u"London"_s, CatLocution},
          {u"yesterday"_s, CatAdverb}},
         {{0, 0, KindSubject}},
         u"he was yesterday in London"_s},
        {"a pronoun object stays before it",
         {{u"I"_s, CatPronoun}, {u"saw"_s, CatVerb}, {u"him"_s, CatPronoun}, {u"yesterday"_s, CatAdverb}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         u"I saw him yesterday"_s},
        {"an inverted subject stays before it",
         {{u"is"_s, CatVerb}, the, {u"weather"_s, CatNoun}, {u"good"_s, CatAdjective}, today},
         {{1, 2, KindSubject}, {3, 3, 18}},
         u"is the weather today good"_s},
        {"a comma stops it",
         {{u"he"_s, CatPronoun}, {u"reads"_s, CatVerb}, {u"books"_s, CatNoun}, {u","_s}, today},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         u"he reads books , today"_s},
        {"no verb before it",
         {{u"the"_s, CatDeterminer}, {u"news"_s, CatNoun}, today},
         {{0, 1, KindSubject}},
         u"the news today"_s},
        {"another adverb does not move",
         {{u"he"_s, CatPronoun}, {u"reads"_s, CatVerb}, {u"books"_s, CatNoun}, {u"quietly"_s, CatAdverb}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         u"he reads books quietly"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(moved(row.words, row.groups).toStdString(), row.expected.toStdString());
    }
    // Only for German.
    EXPECT_EQ(moved({the, {u"weather"_s, CatNoun}, {u"is"_s, CatVerb}, {u"good"_s, CatAdjective}, today},
                    {{0, 1, KindSubject}, {3, 3, 18}}, LanguageFrench)
                  .toStdString(),
              "the weather is good today");
}

} // namespace
} // namespace wf::german_time_adverbs_test
