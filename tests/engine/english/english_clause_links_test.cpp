// Clause links: relative clauses without a relative word and double objects.

#include "engine/english/english_analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Only some of the test words have an entry. "the", "saw" and "give" have none, and their class
// and category come from the rows, because Sentence sets both again after the lookup.
const QStringList Lexicon = {
    u"man_0 Mann"_s, u"book_0 Buch"_s, u"I_50 ich *60"_s, u"he_50 er *60"_s, u"who_50 der *60b"_s,
    u"it_50 es *60"_s,
};

// Builds the callback that Sentence runs last for a word, after the lookup and after class and
// category are set. The inner lambda captures the flag by value, since it is called long after
// this outer call has returned.
const auto finite = [](bool transitive) {
    return [transitive](TExprWordEn& w) {
        w.FormCode = 2;
        w.AddFeature(transitive ? FeatTransitive : FeatIntransitive);
    };
};

TEST(EnglishClauseLinks, ContactRelativeClause) {
    struct Row {
        const char* name;
        std::vector<Word> words;
        std::vector<Group> groups;
        bool expected;
    };
    // The rows vary the first sentence. It is accepted with a transitive "saw" followed by a
    // second finite verb, and it fails once "is" is dropped or "I" becomes "who". An intransitive
    // verb passes only with a preposition after it: "talked to is" is accepted, "slept is" is not.
    const std::vector<Row> rows = {
        {"the man I saw is old",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun},
          {u"saw", ClassPastForm, CatVerb, finite(true)}, {u"is", ClassVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         true},
        {"the man I saw: one verb only",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun},
          {u"saw", ClassPastForm, CatVerb, finite(true)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"the man who saw: a relative word",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"who", 82, CatPronoun},
          {u"saw", ClassPastForm, CatVerb, finite(true)}, {u"is", ClassVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"the man I talked to: a stranded preposition",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun},
          {u"talked", ClassPastForm, CatVerb, finite(false)}, {u"to", 0, CatPreposition}, {u"is", ClassVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         true},
        {"the man I slept: intransitive",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun},
          {u"slept", ClassPastForm, CatVerb, finite(false)}, {u"is", ClassVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"no finite verb after the second group",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"not the first word of its group",
         {{u"the", 116, CatDeterminer}, {u"man", 1, CatNoun}, {u"I", 82, CatPronoun},
          {u"saw", ClassPastForm, CatVerb, finite(true)}},
         {{1, 1, 0}, {2, 2, 0}},
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // The constructor takes initializer lists but a row holds vectors, so the sentence starts
        // empty and add fills it. The first word still lands at index 0 and so gets
        // FeatClauseStart.
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        const int n = r.groups.front().first;
        // Both queries must give the same answer for each row, so a change to one of them has to
        // be matched in the other.
        EXPECT_EQ(t.s->IsContactRelativeClause(n), r.expected);
        EXPECT_EQ(t.s->IsContactRelativeClauseStart(n), r.expected);
    }
}

TEST(EnglishClauseLinks, DoubleObject) {
    struct Row {
        const char* name;
        const char16_t* verb;
        const char16_t* second;
        int secondKind;
        bool expected;
    };
    // Each refused row differs from the first in one thing: the verb, the second word or the kind
    // of the second group. The second word is entered as class 1 and CatNoun in all rows, so "he"
    // can be told from "book" only by its text or its lookup.
    const Row rows[] = {
        {"give him the book", u"give", u"book", KindObject, true},
        {"have: never", u"have", u"book", KindObject, false},
        {"say: never", u"say", u"book", KindObject, false},
        {"a subject pronoun second", u"give", u"he", KindObject, false},
        {"a subject group second", u"give", u"book", KindSubject, false},
        {"a time adverbial second", u"give", u"book", KindTimeAdverbial, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{r.verb, 31, CatVerb, finite(true)}, {u"him", 82, CatPronoun}, {r.second, 1, CatNoun}},
                   {{1, 1, KindFirstObject}, {2, 2, r.secondKind}});
        // The arguments are word indexes: the verb, then the first object "him", then the second
        // object.
        EXPECT_EQ(t.s->IsDoubleObject(0, 1, 2), r.expected);
    }
}

TEST(EnglishClauseLinks, BareNounNotWho) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"who", 82, CatPronoun}, {u"man", 1, CatNoun}, {u"with", 0, CatPreposition}, {u"book", 1, CatNoun},
                {u"here", 0, CatAdverb}},
               {{0, 0, KindSubject}, {1, 1, KindObject}, {3, 3, KindPrepositional}});
    // One value per word, in sentence order. "man" and "book" are both nouns in a group of their
    // own, but only "man" at index 1 passes, because the group of "book" is prepositional.
    const bool expected[] = {false, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.s->IsBareNounNotWho(i), expected[i]) << i;
    // Index 9 lies past the five words; the query must answer false for it instead of failing.
    EXPECT_FALSE(t.s->IsBareNounNotWho(9));
}

} // namespace
} // namespace wf
