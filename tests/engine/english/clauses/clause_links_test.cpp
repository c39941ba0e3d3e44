// Clause links: relative clauses without a relative word and double objects.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::clause_links_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The entries cover only the nouns and some of the pronouns used below. The verbs have none, so a
// row that depends on transitivity has to set it on the word itself through the finite callback.
const QStringList Lexicon = {
    u"man_0 Mann"_s,   u"book_0 Buch"_s,     u"I_50 ich *60"_s,
    u"he_50 er *60"_s, u"who_50 der *60b"_s, u"it_50 es *60"_s,
};

// Builds a setup callback for one verb. The inner lambda captures the flag by value because it is
// stored in a Word and runs after finite has returned. It gives the word form code 2 and exactly
// one of the two transitivity features, so finite(false) is a positive statement that the verb is
// intransitive, not just a missing mark.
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
        // First word, last word and kind, with positions counted from 0 in words: {0, 1, 0} spans
        // "the man" and {2, 2, 0} the single word "I". The list must not be empty and its order
        // matters, since the loop takes the word to ask about from the first entry.
        std::vector<Group> groups;
        bool expected;
    };
    // "talked" and "slept" are both set up as intransitive, yet only the first is accepted: the
    // "to" left before "is" can take the missing object, while "slept" has no place for one. The
    // "who" row keeps the words and groups of the accepted first row except for the pronoun, so
    // the relative word alone must turn the answer to false.
    const std::vector<Row> rows = {
        {"the man I saw is old",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb, finite(true)},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         true},
        {"the man I saw: one verb only",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb, finite(true)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"the man who saw: a relative word",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"who", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb, finite(true)},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"the man I talked to: a stranded preposition",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"talked", ClassEnPastForm, CatVerb, finite(false)},
          {u"to", ClassNoOutput, CatPreposition},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         true},
        {"the man I slept: intransitive",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"slept", ClassEnPastForm, CatVerb, finite(false)},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(false)}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"no finite verb after the second group",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun}},
         {{0, 1, 0}, {2, 2, 0}},
         false},
        {"not the first word of its group",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb, finite(true)}},
         {{1, 1, 0}, {2, 2, 0}},
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // The sentence starts with no words and no groups; add then supplies both from the row. It
        // is built on text, so text has to be declared first and outlive it.
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        // This gives 0, the word "the", for the rows whose first group is {0, 1, 0}, and 1, the
        // word "man", for the last row, where the article stays outside the group.
        const int n = r.groups.front().first;
        EXPECT_EQ(t.s->IsContactRelativeClause(n), r.expected);
        EXPECT_EQ(t.s->IsContactRelativeClauseStart(n), r.expected);
    }
}

// The first row is the accepted pattern and each later row changes one thing in it: the verb, the
// second word or the kind of the second group. A failing row therefore points straight at the
// condition that broke. Keep to one change per row when adding cases.
TEST(EnglishClauseLinks, DoubleObject) {
    struct Row {
        const char* name;
        const char16_t* verb;
        const char16_t* second;
        // Kind given to the group of the third word before the question is asked. The group of
        // "him" is KindFirstObject in all rows, so only this side varies.
        testing::TKindArg secondKind;
        bool expected;
    };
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
        // The third word is entered as a singular noun in all rows, even for "he". That row must
        // therefore be refused because of the word itself, not because of its class or category.
        Sentence t(text,
                   {{r.verb, ClassEnVerbBase, CatVerb, finite(true)},
                    {u"him", ClassEnPronoun, CatPronoun},
                    {r.second, ClassEnNounSingular, CatNoun}},
                   {{1, 1, KindFirstObject}, {2, 2, r.secondKind}});
        // The arguments are word positions, not group numbers: 0 is the verb, 1 is "him" and 2 the
        // candidate for the second object.
        EXPECT_EQ(t.s->IsDoubleObject(0, 1, 2), r.expected);
    }
}

// One sentence supplies all the cases: a pronoun with a group of its own, a noun in an object
// group, a preposition, a noun governed by that preposition, and an adverb. "with" and "here"
// belong to no group here, so the predicate must also cope with ungrouped words.
TEST(EnglishClauseLinks, BareNounNotWho) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"who", ClassEnPronoun, CatPronoun},
                {u"man", ClassEnNounSingular, CatNoun},
                {u"with", ClassNoOutput, CatPreposition},
                {u"book", ClassEnNounSingular, CatNoun},
                {u"here", ClassNoOutput, CatAdverb}},
               {{0, 0, KindSubject}, {1, 1, KindObject}, {3, 3, KindPrepositional}});
    // Indexed by word position. Only "man" at 1 qualifies; "book" at 3 is a noun too, but it
    // stands after "with" in a prepositional group.
    const bool expected[] = {false, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.s->IsBareNounNotWho(i), expected[i]) << i;
    // Position 9 lies past the five words, whose last index is 4. The predicate has to answer
    // false for it, so callers may ask about a neighbour without checking the sentence length
    // first.
    EXPECT_FALSE(t.s->IsBareNounNotWho(9));
}

} // namespace
} // namespace wf::clause_links_test

namespace wf::clause_links_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;

// Keys such as RELAT1, RELAT1co, CONJ1, help1, find1 and let1 are the spellings the tests below
// expect to find as an inserted word or as a new base form. Renaming one here means changing those
// expectations as well.
const QStringList PassLexicon = {
    u"man_0 Mann"_s,
    u"I_50 ich *60"_s,
    u"he_50 er *60"_s,
    u"RELAT1_50 der *60b"_s,
    u"RELAT1co_50 was *60"_s,
    u"CONJ1_52 dass *62"_s,
    u"help1_6 helfen *50i $3"_s,
    u"find1_6 finden *50t"_s,
    u"let1_6 lassen *50t $4"_s,
    u"something_50 etwas *60"_s,
    u"see_6 sehen *50t $4"_s,
};

// Joins the current word texts with single spaces. The count is read from the sentence at the time
// of the call, so a word inserted by the pass shows up together with its position, and one
// comparison checks both.
QString texts(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// Does the same as finite above but needs a name of its own: the namespace is only reopened here,
// within one source file, so a second finite would be a redefinition.
const auto finiteVerb = [](bool transitive) {
    return [transitive](TExprWordEn& w) {
        w.FormCode = 2;
        w.AddFeature(transitive ? FeatTransitive : FeatIntransitive);
    };
};

TEST(EnglishClauseLinksPass, InsertedRelativeWord) {
    struct Row {
        const char* name;
        const char16_t* antecedent;
        int target;
        TWorkMode mode;
        const char16_t* expected;
        // CaseUnset doubles as the mark for a row in which nothing is inserted and makes the loop
        // skip the group checks. CaseNone is different: it is a real expectation, namely that the
        // word was inserted but has no case.
        TCase relativeCase;
    };
    const Row rows[] = {
        {"the man I saw is old: German accusative", u"man", TargetGerman, WorkModeContextAutomatic, u"man RELAT1 I saw is",
         CaseAccusative},
        {"Polish accusative", u"man", TargetPolish, WorkModeContextAutomatic, u"man RELAT1 I saw is", CaseAccusative},
        {"English: no case", u"man", TargetEnglish, WorkModeContextAutomatic, u"man RELAT1 I saw is", CaseNone},
        {"something I saw", u"something", TargetGerman, WorkModeContextAutomatic, u"something RELAT1co I saw is", CaseAccusative},
        {"working mode 16: nothing inserted", u"man", TargetGerman, WorkModeNoSpacing, u"man I saw is",
         CaseUnset},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TWorkMode mode = r.mode;
        // The work mode has to be in the settings before the sentence is built and the pass runs,
        // so it is set through the callback handed to the text. The callback holds its own copy of
        // the mode.
        EnglishText text(r.target, {.Main = PassLexicon},
                         [mode](TSettingsSnapshot& s) { s.WorkMode = quint8(WorkModeCode(mode)); });
        Sentence t(text,
                   {{r.antecedent, ClassEnNounSingular, CatNoun},
                    {u"I", ClassEnPronoun, CatPronoun},
                    {u"saw", ClassEnPastForm, CatVerb, finiteVerb(true)},
                    {u"is", ClassEnVerbThirdPerson, CatVerb, finiteVerb(false)}},
                   {{0, 0, 0}, {1, 1, 0}});
        // Both groups are entered with kind 0, so the object and subject kinds checked below are
        // the work of this call.
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
        // Without an insertion, position 1 is still "I" and position 2 is "saw", which has no
        // group, so the checks inside would look at the wrong words.
        if (r.relativeCase != CaseUnset) {
            EXPECT_EQ(t.word(1)->GetGroup()->Kind, KindObject);
            EXPECT_EQ(t.groupCase(1), r.relativeCase);
            EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindSubject);
            // an inserted relative word is never treated again
            t.s->LinkClausesAndComplements();
            EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
        }
    }
}

// The three blocks share one text but each has its own sentence, so an insertion in one cannot
// shift positions in another.
TEST(EnglishClauseLinksPass, ComplementsOfHelpFindAndReportingVerbs) {
    EnglishText text(TargetGerman, {.Main = PassLexicon});
    {
        Sentence t(text, {{u"help", ClassEnVerbBase, CatVerb}, {u"cleaning", ClassEnIngForm, CatVerb}}, {});
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(t.word(0)->BaseForm, u"help1"_s); // looked up again: the renderings of "help1"
        EXPECT_EQ(t.word(1)->CategoryMark2, IngUseNominal);
    }
    {
        // Both groups start with kind 0. The pass has to split what follows "find" into an object,
        // "it", and an attribute placed after it, "difficult".
        Sentence t(text,
                   {{u"find", ClassEnVerbBase, CatVerb},
                    {u"it", ClassEnPronoun, CatPronoun},
                    {u"difficult", ClassEnPastParticiple, CatAdjective}},
                   {{1, 1, 0}, {2, 2, 0}});
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(t.word(0)->BaseForm, u"find1"_s);
        EXPECT_EQ(t.word(1)->GetGroup()->Kind, KindObject);
        EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindPostposedAttribute);
    }
    {
        Sentence t(text,
                   {{u"said", ClassEnPastForm, CatVerb,
                     [](TExprWordEn& w) {
                         w.FormCode = 2;
                         // The word is entered as "said", so its base form is set by hand; this is
                         // what ties the row to the verb "say".
                         w.BaseForm = u"say"_s;
                     }},
                    {u"he", ClassEnPronoun, CatPronoun},
                    {u"came", ClassEnPastForm, CatVerb, finiteVerb(false)}},
                   {{1, 1, 0}});
        t.s->LinkClausesAndComplements();
        // The conjunction goes in at 1, so "he" moves from 1 to 2 and "came" from 2 to 3. The two
        // checks that follow use the new positions.
        EXPECT_EQ(texts(t), u"said CONJ1 he came"_s);
        EXPECT_TRUE(t.word(1)->HasFeature(FeatClauseStart));
        EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindSubject);
    }
}

// The same three-word frame is run with a different pronoun or target language. "go" gets no form
// or person from the test, so what is checked on it afterwards shows how the pass read the
// construction.
TEST(EnglishClauseLinksPass, LetUsAndLetHimGo) {
    struct Row {
        const char* name;
        const char16_t* object;
        int target;
        // Expected ProducesOutput of the pronoun at position 1, also in the row with "him": 0
        // means the word is silent in the translation, 1 that it is rendered.
        int usOutput;
        int verbTense;
        int verbPerson;
        testing::TKindArg objectKind;
    };
    // "us" gives "go" a finite form in the first person plural for both targets, but German
    // silences the pronoun and keeps it as object, while Polish renders it and makes it the
    // subject. With "him" the verb becomes an infinitive and its person stays 0.
    const Row rows[] = {
        {"let us go, German: us silent, person 4", u"us", TargetGerman, 0, TenseFiniteUnlessDependent,
         PersonFirstPlural, KindObject},
        {"let us go, Polish: us speaks", u"us", TargetPolish, 1, TenseFiniteUnlessDependent,
         PersonFirstPlural, KindSubject},
        {"let him go, German: infinitive", u"him", TargetGerman, 1, TenseInfinitive, 0, KindObject},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = PassLexicon});
        Sentence t(text,
                   {{u"let", ClassEnVerbBase, CatVerb},
                    {r.object, ClassEnPronoun, CatPronoun},
                    {u"go", ClassEnVerbBase, CatVerb}},
                   {{1, 1, 0}});
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(t.word(0)->BaseForm, u"let1"_s);
        EXPECT_EQ(t.word(1)->ProducesOutput, r.usOutput);
        EXPECT_EQ(t.word(2)->FormCode, r.verbTense);
        EXPECT_EQ(t.word(2)->PersonNumber, r.verbPerson);
        EXPECT_EQ(t.word(1)->GetGroup()->Kind, r.objectKind);
    }
}

} // namespace
} // namespace wf::clause_links_test
