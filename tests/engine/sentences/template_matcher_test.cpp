// The collocation-template matcher over built sentences: the conditions of an entry, the position code
// of its first token, the ranges and candidate checks of the codes, the token table and the whole match.
#include "engine/sentences/base_expression.h"

#include "dictionary/archive/collocation.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::template_matcher_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// Records the group heads the match sets.
class RecordingSentence : public testing::TestSentence {
public:
    using TestSentence::TestSentence;
    // The index is noted before the call goes on to the base class, so the sentence still behaves
    // as a plain test sentence and the record is only a side effect.
    void SetGroupHead(int i) override {
        heads.push_back(i);
        TestSentence::SetGroupHead(i);
    }
    // Holds the indexes in the order of the calls, with repeats, and is not cleared between
    // matches. A test that compares the whole vector therefore also checks that no earlier match
    // on the same sentence set a head.
    std::vector<int> heads;
};

// Owns an English-German expression list with no dictionary behind it (the null argument), so what
// a test sees comes from the built words, the entry line and the settings. The sentences receive a
// pointer to the list, so a fixture has to outlive the builders made from it; the tests declare it
// first for that reason.
struct Fixture {
    // The change function goes into the making of the snapshot, so the altered settings are in
    // place before the list is constructed. TokenTable uses this to choose a topic.
    explicit Fixture(const std::function<void(TSettingsSnapshot&)>& change = {})
        : list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot(change)) {}
    // The sentence is created as a RecordingSentence here, which is what makes the cast in
    // recording() valid for builders that come from a fixture.
    SentenceBuilder make() { return SentenceBuilder(list, std::make_unique<RecordingSentence>(&list)); }
    TExpressions list;
};

// Turns a dictionary line into an entry, with the underscore as the separator after the headword.
// The tokens end up in Parts: "go_to + school = x" gives "to", "+", "school". Conditions do not
// stay among them, as "care_vi sth = x" gives just "sth", and "W home" is joined to "W:home".
TCollocation entry(const QString& line) {
    TCollocation c;
    c.Parse(line, u'_');
    return c;
}

// The cast is unchecked, so the builder must have been given a RecordingSentence. Fixture::make()
// does that, and the tests that build their own expression list pass one in explicitly.
RecordingSentence& recording(SentenceBuilder& b) {
    return static_cast<RecordingSentence&>(*b.sentence());
}

// 0 He | 1 gave | 2 the 3 book | 4 to | 5 her 6 friend | 7 yesterday
SentenceBuilder gave(Fixture& f) {
    // The tests address these words by the indexes in the line above. "to" (4) and "yesterday" (7)
    // are left outside the groups, which the preposition and same-group checks depend on.
    SentenceBuilder b = f.make();
    // Each features() call applies to the word added just before it, so "He", "book" and "friend"
    // become group heads. The verb gets no such feature, and WholeMatch relies on that when it
    // expects no recorded head.
    b.word(u"He"_s, ClassEnPronoun, CatPronoun)
        .features({FeatGroupHead})
        .word(u"gave"_s, ClassEnPastForm, CatVerb)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"book"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"her"_s, ClassEnPronoun, CatDeterminer)
        .word(u"friend"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .word(u"yesterday"_s, ClassEnAdverb, CatAdverb)
        .group(0, 0, GroupTypeNoun, KindSubject)
        .group(1, 1, GroupTypeVerb)
        .group(2, 3, GroupTypeNoun, KindObject)
        .group(5, 6, GroupTypeNoun, KindPrepositional);
    return b;
}

// Each row parses one entry line and asks whether its conditions hold for the verb at index 1. The
// tokens after the conditions play no part in the answer, which is why they can all be a plain
// "X".
TEST(TemplateMatcher, Conditions) {
    struct Case {
        const char* name;
        QString line;
        // Changes the verb before the check. An empty function leaves it as built, which gives the
        // failing half of pairs such as "neg holds" and "neg fails".
        std::function<void(TBaseExprWord&)> setup;
        // Decides whether "it" becomes an object group. That group is what makes the use
        // transitive: "vi" alone then fails, while without it "vt" alone fails unless the verb is
        // passive.
        bool withObject;
        bool expected;
    };
    // "vi vt" together accept both uses. With "vt" alone and no object, the entry still holds when
    // Voice is 1, since the object of a passive verb has become its subject. A form list compares
    // the word's own text, so {F:gave} holds for "gave" and {F:gives} does not.
    const Case cases[] = {
        {"no condition", u"give_X = x"_s, {}, false, true},
        {"neg holds", u"give_{neg} X = x"_s, [](TBaseExprWord& w) { w.Negation1 = 1; }, false, true},
        {"neg fails", u"give_{neg} X = x"_s, {}, false, false},
        {"vi and vt, intransitive use", u"give_vi vt X = x"_s, {}, false, true},
        {"vi and vt, transitive use", u"give_vi vt X = x"_s, {}, true, true},
        {"vt alone, intransitive use", u"give_vt X = x"_s, {}, false, false},
        {"vt alone, passive", u"give_vt X = x"_s, [](TBaseExprWord& w) { w.Voice = 1; }, false, true},
        {"vi alone, transitive use", u"give_vi X = x"_s, {}, true, false},
        {"form listed", u"give_{F:gave} X = x"_s, {}, false, true},
        {"form not listed", u"give_{F:gives} X = x"_s, {}, false, false},
        {"U", u"give_U X = x"_s, [](TBaseExprWord& w) { w.AddFeature(FeatConditionU); }, false, true},
        {"U missing", u"give_U X = x"_s, {}, false, false},
        {"compar", u"give_{compar} X = x"_s, [](TBaseExprWord& w) { w.DerivedValue = 1; }, false, true},
        {"superl on comparative", u"give_{superl} X = x"_s, [](TBaseExprWord& w) { w.DerivedValue = 1; },
         false, false},
        {"Uppercase", u"give_{Uppercase} X = x"_s, [](TBaseExprWord& w) { w.CapitalizedMark = 1; }, false,
         true},
        {"prep", u"give_{prep} X = x"_s, [](TBaseExprWord& w) { w.AddFeature(FeatConditionPrep); }, false,
         true},
        {"apos missing", u"give_{apos} X = x"_s, {}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        SentenceBuilder b = f.make();
        b.word(u"He"_s, ClassEnPronoun, CatPronoun).word(u"gave"_s, ClassEnPastForm, CatVerb);
        // This has to run before "it" is added, because set() works on the latest word. One line
        // later it would change the pronoun and leave the verb untouched.
        if (k.setup) b.set(k.setup);
        b.word(u"it"_s, ClassEnPronoun, CatPronoun)
            .group(0, 0, GroupTypeNoun, KindSubject)
            .group(1, 1, GroupTypeVerb);
        if (k.withObject) b.group(2, 2, GroupTypeNoun, KindObject);
        EXPECT_EQ(b.sentence()->MatchTemplateConditions(1, entry(k.line)), k.expected);
    }
}

// The plural and singular conditions look at the word's own number first and turn to the group
// when the word has -1. Each row asks both questions of the same state, and exactly one of them
// holds.
TEST(TemplateMatcher, NumberConditionsReadTheGroup) {
    struct Case {
        int wordNumber;
        int groupNumber;
        bool plural;
        bool singular;
    };
    // With -1 on the word, a group number of 2 gives plural and 0 gives singular. With 2 on the
    // word, a group number of 0 no longer matters, and with 1 on the word even a group number of 2
    // leaves it singular.
    const Case cases[] = {
        {-1, 2, true, false}, // the group decides
        {-1, 0, false, true},
        {2, 0, true, false}, // the word decides
        {1, 2, false, true}, // a singular word is never plural
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wordNumber * 10 + k.groupNumber);
        Fixture f;
        SentenceBuilder b = f.make();
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"sheep"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, GroupTypeNoun, KindSubject);
        // The function writes through GetGroup(), so it must come after group(): until then
        // "sheep" does not belong to the group 0 to 1 whose number the conditions read.
        b.set([&](TBaseExprWord& w) {
            w.Number = k.wordNumber;
            w.GetGroup()->Number = k.groupNumber;
        });
        TBaseExpression& s = *b.sentence();
        EXPECT_EQ(s.MatchTemplateConditions(1, entry(u"sheep_{plur} X = x"_s)), k.plural);
        EXPECT_EQ(s.MatchTemplateConditions(1, entry(u"sheep_{sing} X = x"_s)), k.singular);
    }
}

// The position code depends on the category of the anchor and on the first tokens of the entry.
// The call may also shorten the entry's token list, so every row checks both the code and the
// tokens that remain.
TEST(TemplateMatcher, ScopeCodePerAnchorCategory) {
    struct Case {
        const char* name;
        TCategory category;
        QString line;
        std::initializer_list<TFeature> features;
        // The code tells GetTemplateTokenRange and CheckTemplateScope where to look for the first
        // token; -1 means that the entry has no position for this anchor.
        int expected;
        QStringList partsAfter;
    };
    // "X" is removed only in the row where a noun that heads its group is followed by "of X";
    // without the head feature the same entry gives -1 and keeps both tokens, and an adjective
    // gets 9 and keeps them too. For a verb the second token can matter: "about sth" gives 18,
    // "about inf$" gives 27. "vi" moves the search for "sth" from code 2 to code 1.
    const Case cases[] = {
        {"noun, of X, head", CatNoun, u"care_of X = x"_s, {FeatGroupHead}, 9, {u"of"_s}},
        {"noun, of X, not head", CatNoun, u"care_of X = x"_s, {}, -1, {u"of"_s, u"X"_s}},
        {"noun, preposition", CatNoun, u"care_of sth = x"_s, {}, 8, {u"of"_s, u"sth"_s}},
        {"noun, W:", CatNoun, u"care_W home = x"_s, {}, 14, {u"W:home"_s}},
        {"noun, Sax", CatNoun, u"care_Sax = x"_s, {}, 7, {u"Sax"_s}},
        {"noun, other", CatNoun, u"care_sth = x"_s, {}, 6, {u"sth"_s}},
        {"verb, preposition then inf$", CatVerb, u"care_about inf$ = x"_s, {}, 27, {u"about"_s, u"inf$"_s}},
        {"verb, preposition", CatVerb, u"care_about sth = x"_s, {}, 18, {u"about"_s, u"sth"_s}},
        {"verb, that", CatVerb, u"care_that = x"_s, {}, 13, {u"that"_s}},
        {"verb, W:", CatVerb, u"care_W home = x"_s, {}, 14, {u"W:home"_s}},
        {"verb, transitive", CatVerb, u"care_sth = x"_s, {}, 2, {u"sth"_s}},
        {"verb, intransitive", CatVerb, u"care_vi sth = x"_s, {}, 1, {u"sth"_s}},
        {"case token", CatVerb, u"care_$1 = x"_s, {}, 16, {u"$1"_s}},
        {"adjective, of X", CatAdjective, u"care_of X = x"_s, {}, 9, {u"of"_s, u"X"_s}},
        {"adjective, plain", CatAdjective, u"care_sth = x"_s, {}, 3, {u"sth"_s}},
        {"preposition", CatPreposition, u"care_sth = x"_s, {}, 15, {u"sth"_s}},
        {"adverb", CatAdverb, u"care_sth = x"_s, {}, 22, {u"sth"_s}},
        {"pronoun", CatPronoun, u"care_sth = x"_s, {}, -1, {u"sth"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        SentenceBuilder b = f.make();
        // The text and word class stay the same in every row, so the differences come from the
        // category, the features and the entry line.
        b.word(u"care"_s, ClassEnNounSingular, k.category)
            .features(k.features)
            .word(u"of"_s, ClassEnPreposition, CatPreposition);
        // A named copy is needed here because the call can change Parts, which the line after it
        // examines.
        TCollocation e = entry(k.line);
        EXPECT_EQ(b.sentence()->GetTemplateScopeCode(0, k.category, e), k.expected);
        EXPECT_EQ(e.Parts, k.partsAfter);
    }
}

// For an anchor and a position code the call gives the first and last word index to search. The
// anchors are the words of gave().
TEST(TemplateMatcher, RangesOfTheCodes) {
    Fixture f;
    SentenceBuilder b = gave(f);
    TBaseExpression& s = *b.sentence();
    struct Case {
        int anchor;
        int code;
        bool found;
        int first;
        int last;
    };
    // From the verb at 1, code 0 covers the sentence 0 to 7, code 1 what lies before it (0 to 0)
    // and code 2 what follows (2 to 7). Code 15 leads from the preposition at 4 to its group 5 to
    // 6, and code 9 from "friend" back to the preposition at 4. Code 22 is cut at the sentence
    // ends: 0 gives 0 to 1, 7 gives 6 to 7. Code 13 is not cut: from 7 it gives 8, one past the
    // last word, and MatchTemplateToken refuses such an index.
    const Case cases[] = {
        {1, 0, true, 0, 7},     {1, 1, true, 0, 0},     {1, 2, true, 2, 7},     {3, 3, true, 3, 3},
        {1, 13, true, 2, 2},    {7, 13, true, 8, 8},    {1, 14, true, 2, 2},    {4, 15, true, 5, 6},
        {3, 15, false, -1, -1}, {6, 9, true, 4, 4},     {3, 9, false, -1, -1},  {0, 22, true, 0, 1},
        {7, 22, true, 6, 7},    {1, 23, true, 0, 0},    {1, 25, true, 1, 1},    {3, 19, false, -1, -1},
        {4, 19, true, 5, 6},    {1, 28, false, -1, -1}, {1, -1, false, -1, -1}, {99, 0, false, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.anchor * 100 + k.code);
        // Both start at 5, a value that no failing row expects. Getting -1 and -1 there shows that
        // the call resets both results even when it returns false.
        int first = 5, last = 5;
        EXPECT_EQ(s.GetTemplateTokenRange(k.anchor, k.code, first, last), k.found);
        EXPECT_EQ(first, k.first);
        EXPECT_EQ(last, k.last);
    }
}

// A word inside the range still has to fit the code: this check takes one anchor and one candidate
// and says whether the candidate may stand there.
TEST(TemplateMatcher, CandidateChecks) {
    Fixture f;
    SentenceBuilder b = gave(f);
    TBaseExpression& s = *b.sentence();
    struct Case {
        int anchor;
        int candidate;
        int code;
        const char16_t* token;
        bool expected;
    };
    // Under code 2 the object is represented by its head, so "book" (3) passes, while "the" (2)
    // and the head "friend" (6) of the prepositional group fail. Under code 18 "to" (4) passes
    // because a prepositional group follows it; "yesterday" (7) has none. Code 0 accepts the
    // article that code 7 refuses.
    const Case cases[] = {
        {1, 0, 1, u"S", true},   // subject head
        {1, 3, 2, u"D", true},   // object head
        {1, 2, 2, u"D", false},  // object word without the head feature
        {1, 6, 2, u"D", false},  // prepositional group
        {1, 4, 18, u"to", true}, // preposition before a prepositional group
        {1, 7, 18, u"to", false}, {1, 4, 27, u"to", true}, {1, 2, 13, u"X", true}, // after the anchor
        {1, 0, 13, u"X", false},  {3, 7, 15, u"X", false}, // not in a prepositional group
        {1, 0, 28, u"X", false},                           // no such code
        {1, 0, -1, u"X", false},  {1, 2, 7, u"X", false},  // never
        {1, 2, 0, u"X", true},                             // always
    };
    for (const Case& k : cases) {
        // The factors keep anchor, candidate and code readable in one number: 10418 is anchor 1,
        // candidate 4, code 18.
        SCOPED_TRACE(k.anchor * 10000 + k.candidate * 100 + k.code);
        EXPECT_EQ(s.CheckTemplateScope(k.anchor, k.candidate, k.code, QString::fromUtf16(k.token)),
                  k.expected);
    }
    // Two ungrouped words share the empty group, so they lie in the same group.
    EXPECT_FALSE(s.CheckTemplateScope(7, 4, 3, u"X"_s));          // word 4 is no group head
    b.set([](TBaseExprWord& w) { w.AddFeature(FeatGroupHead); }); // word 7
    EXPECT_TRUE(s.CheckTemplateScope(4, 7, 3, u"X"_s));
}

// Follows one entry through the whole chain on a passive sentence: position code, range, candidate
// check, match. The "by" group takes the place that the subject has for an active verb.
TEST(TemplateMatcher, AgentOfAPassiveVerb) {
    // 0 The 1 letter | 2 was 3 written | 4 by | 5 the 6 author
    Fixture f;
    SentenceBuilder b = f.make();
    // Two marks carry the test: Voice 1 on "written" makes the verb passive, and the person
    // feature on "author" is what the token "sb" asks for.
    b.word(u"The"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"letter"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .word(u"was"_s, ClassEnPastForm, CatVerb)
        .word(u"written"_s, ClassEnPastParticiple, CatVerb)
        .set([](TBaseExprWord& w) { w.Voice = 1; })
        .word(u"by"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"author"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead, FeatPerson})
        .group(0, 1, GroupTypeNoun, KindSubject)
        .group(2, 3, GroupTypeVerb)
        .group(5, 6, GroupTypeNoun, KindPrepositional);
    TBaseExpression& s = *b.sentence();
    TCollocation e = entry(u"write_vi sb = x"_s);
    // "vi" with a following token gives code 1 for the active verb in ScopeCodePerAnchorCategory.
    // Here the passive voice turns it into code 4.
    EXPECT_EQ(s.GetTemplateScopeCode(3, CatVerb, e), 4);
    int first = -1, last = -1;
    // The range starts at the preposition "by" (4), not at the article of its group, and runs to
    // the end of the group at 6. Picking the right word out of it is left to CheckTemplateScope.
    EXPECT_TRUE(s.GetTemplateTokenRange(3, 4, first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 6);
    EXPECT_FALSE(s.CheckTemplateScope(3, 5, 4, u"sb"_s)); // not the head
    EXPECT_TRUE(s.CheckTemplateScope(3, 6, 4, u"sb"_s));
    // "letter" is a noun head too, but its group opens the sentence and so has no preposition in
    // front of it.
    EXPECT_FALSE(s.CheckTemplateScope(3, 1, 4, u"sb"_s)); // no agent preposition before its group
    EXPECT_TRUE(s.MatchTemplate(3, e, 4));
}

TEST(TemplateMatcher, TokenTable) {
    // The topic has to be chosen before the list is built. It serves the last two rows of the
    // table, where "+geol" holds and "+med" does not.
    Fixture f([](TSettingsSnapshot& s) { s.ChosenTopicCodes.set(14); });
    SentenceBuilder b = f.make();
    // 0 John's | 1 singing | 2 that4 | 3 make2 | 4 look after | 5 $abc | 6 RUNNING
    b.word(u"John's"_s, ClassEnGenitiveNoun, CatNoun)
        .word(u"singing"_s, ClassEnIngForm, CatNoun)
        .set([](TBaseExprWord& w) { w.CategoryMark2 = 2; })
        .word(u"that4"_s, ClassEnPronoun, CatConjunction)
        .word(u"make2"_s, ClassEnVerbBase, CatVerb)
        .word(u"look after"_s, ClassEnVerbBase, CatVerb)
        .word(u"$abc"_s, ClassEnNounSingular, CatNoun)
        .word(u"RUNNING"_s, ClassEnNounSingular, CatNoun)
        .group(6, 6, GroupTypeNoun, KindObject)
        .set([](TBaseExprWord& w) { w.GetGroup()->Case = CaseGenitive; });
    TBaseExpression& s = *b.sentence();
    struct Case {
        // May lie outside the sentence on purpose. Before the first word, at -1, "X" still
        // matches; at 7 and 8, past the last word, it does not.
        int i;
        const char16_t* token;
        bool expected;
    };
    // A trailing digit in the word's text may be left out of the token but must agree when given:
    // "make2" matches "make" and "make2", not "make1". Commas separate alternatives. A token
    // cannot contain a blank, so "look after" is written with "‰". "$2" asks for the case of the
    // group, here genitive, and "$1-3" accepts a span of cases that includes it. "*ing" compares
    // the ending without regard to capitals.
    const Case cases[] = {
        {-1, u"X", true},     {7, u"X", false},         {8, u"X", false},          {0, u"Sax", true},
        {1, u"ger$", true},   {1, u"sax+ger", true},    {0, u"sax+ger", false},    {2, u"that", true},
        {3, u"make", true},   {3, u"take,make", true},  {3, u"make2", true},       {3, u"make1", false},
        {3, u"Make", false},  {4, u"look‰after", true}, {4, u"look after", false}, {5, u"$abc", true},
        {5, u"$abc$", false}, {6, u"$2", true},         {6, u"$3", false},         {6, u"$1-3", true},
        {6, u"*ing", true},   {6, u"run*", false},      {6, u"D", true},           {6, u"W:D", true},
        {1, u"ing$", true},   {6, u"+geol", true},      {6, u"+med", false},
    };
    for (const Case& k : cases) {
        // Tokens and indexes both recur in the table, so the trace shows the pair.
        SCOPED_TRACE((QString::number(k.i) + u" "_s + QString::fromUtf16(k.token)).toStdString());
        EXPECT_EQ(s.MatchTemplateToken(k.i, QString::fromUtf16(k.token)), k.expected);
    }
}

// The named tokens are told by their own tests, never read as base forms or categories: a word whose base
// form is the name matches only "X" (any word) and "that" (its own text), and a word with the feature a
// name asks for matches it.
TEST(TemplateMatcher, NamedTokensAreToldByTheirOwnTests) {
    const QStringList names = u"X P + ODOGNP GNB GN cipher$ datexth$ proc$ ordinal$ time$ year$ hour$ "
                              u"moneynumber$ numeral$ sb sbC sb's Sax sth S DC CC D A$ G$ ger$ ing$ ed$ inf$ "
                              u"infwithoutto$ infbe$ that sax+ger"_s.split(u' ');
    // The loop below would pass just as well with fewer names, so the count is fixed first. A name
    // added to the list needs a new count here.
    ASSERT_EQ(names.size(), 34);
    for (const QString& token : names) {
        Fixture f;
        SentenceBuilder b = f.make();
        // The word's text is the token itself. If a name fell through to the base-form comparison
        // it would match here at once, and the expectation below would fail.
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).word(token, ClassEnNounSingular, CatNoun);
        EXPECT_EQ(b.sentence()->MatchTemplateToken(1, token), token == u"X" || token == u"that")
            << token.toStdString();
    }
    struct Case {
        const char16_t* name;
        TFeature feature;
    };
    const Case cases[] = {
        {u"cipher$", FeatNumberLike},
        {u"datexth$", FeatDateTimeExpression},
        {u"proc$", FeatPercentage},
        {u"time$", FeatTimeExpression},
        {u"year$", FeatYear},
        {u"hour$", FeatClockTime},
        {u"moneynumber$", FeatCurrencyAmount},
        {u"sb", FeatPerson},
        {u"sbC", FeatPerson},
        {u"sth", FeatThing},
    };
    for (const Case& c : cases) {
        Fixture f;
        SentenceBuilder b = f.make();
        // The text "word" equals none of the names, so a match can only come from the single
        // feature given to it.
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"word"_s, ClassEnNounSingular, CatNoun)
            .features({c.feature});
        EXPECT_TRUE(b.sentence()->MatchTemplateToken(1, QString::fromUtf16(c.name)))
            << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(TemplateMatcher, CategoryTokensReadTheCategoryDictionary) {
    testing::InMemoryPair pair;
    // Here the keys are the source words of the sentence, each with one category. The dictionary
    // content is set before the list takes its subset.
    pair.categories({u"him=sbo$"_s, u"it=stho$"_s, u"London=city$"_s});
    // A Fixture has no dictionary, so this test builds its own list. The pair is declared first
    // because the list works on its subset.
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<RecordingSentence>(&list));
    b.word(u"him"_s, ClassEnPronoun, CatPronoun)
        .word(u"it"_s, ClassEnPronoun, CatPronoun)
        .word(u"London"_s, ClassEnNounSingular, CatNoun);
    TBaseExpression& s = *b.sentence();
    EXPECT_TRUE(s.MatchTemplateToken(0, u"sbo$"_s));
    EXPECT_FALSE(s.MatchTemplateToken(0, u"stho$"_s));
    EXPECT_TRUE(s.MatchTemplateToken(1, u"stho$"_s));
    EXPECT_TRUE(s.MatchTemplateToken(2, u"city$"_s));
    EXPECT_FALSE(s.MatchTemplateToken(2, u"City$"_s)); // category names are case-sensitive
    EXPECT_FALSE(s.MatchTemplateToken(2, u"city"_s));  // no "$": a base-form test
}

// Runs the matcher from the verb of gave() with the position code given directly, so that one
// entry can be tried under several codes.
TEST(TemplateMatcher, WholeMatch) {
    Fixture f;
    SentenceBuilder b = gave(f);
    RecordingSentence& s = recording(b);
    // No tokens: a match at the anchor unless there is no position.
    EXPECT_TRUE(s.MatchTemplate(1, entry(u"give_ = x"_s), 6));
    // The entry has no tokens left to fail, so the code alone decides: 6 matches in the line
    // before, -1 does not.
    EXPECT_FALSE(s.MatchTemplate(1, entry(u"give_ = x"_s), -1));
    // "D" sought under code 1 is the subject.
    EXPECT_TRUE(s.MatchTemplate(1, entry(u"give_D = x"_s), 1));
    EXPECT_TRUE(s.MatchTemplate(1, entry(u"give_D = x"_s), 2));
    // ("S" in a line is a code, so the token is put in by hand.)
    TCollocation subject;
    subject.Parts = QStringList{u"S"_s};
    // The subject "He" stands before the verb. Code 2 searches behind it and finds no subject
    // there; code 1 searches in front and does.
    EXPECT_FALSE(s.MatchTemplate(1, subject, 2));
    EXPECT_TRUE(s.MatchTemplate(1, subject, 1));
    // Object, then the preposition, then the head of the prepositional group.
    EXPECT_TRUE(s.MatchTemplate(1, entry(u"give_D to friend = x"_s), 2));
    // "D" is found at "book" and "to" right after it, so this fails at the last token. A partial
    // match does not count.
    EXPECT_FALSE(s.MatchTemplate(1, entry(u"give_D to enemy = x"_s), 2));
    EXPECT_TRUE(s.heads.empty()); // the verb is no group head
}

TEST(TemplateMatcher, PlusTestsTheCurrentWordWithoutMoving) {
    // 0 He | 1 went | 2 to | 3 the 4 school
    Fixture f;
    SentenceBuilder b = f.make();
    // Unlike the verb in gave(), "went" carries the head feature, so a successful match has a head
    // to set and the record at the end is not empty.
    b.word(u"He"_s, ClassEnPronoun, CatPronoun)
        .word(u"went"_s, ClassEnPastForm, CatVerb)
        .features({FeatGroupHead})
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"school"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .group(0, 0, GroupTypeNoun, KindSubject)
        .group(1, 1, GroupTypeVerb)
        .group(3, 4, GroupTypeNoun, KindPrepositional);
    RecordingSentence& s = recording(b);
    TCollocation plus = entry(u"go_to + school = x"_s);
    // "+" must stay a token of its own. Were it lost in parsing, the matches below would no longer
    // test it.
    ASSERT_EQ(plus.Parts, (QStringList{u"to"_s, u"+"_s, u"school"_s}));
    EXPECT_EQ(s.GetTemplateScopeCode(1, CatVerb, plus), 18);
    EXPECT_TRUE(s.MatchTemplate(1, plus, 18));
    // "X" uses up a word where "+" uses none, and "school" is then no longer found.
    EXPECT_FALSE(s.MatchTemplate(1, entry(u"go_to X school = x"_s), 18));
    // The anchor is its group's head: the match sets it again.
    EXPECT_EQ(s.heads, std::vector<int>{1});
}

TEST(TemplateMatcher, DictionaryEntryKeepsItsTokensAcrossSentences) {
    // 0 free | 1 of | 2 charge (head of a prepositional group); the entry drops "X" for the match only.
    const TCollocation record = entry(u"charge_of X = kostenlos"_s);
    Fixture f;
    // The second round would fail if the first had taken "X" out of the shared record. The builder
    // is new each time, so the recorded heads start empty.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SentenceBuilder b = f.make();
        b.word(u"free"_s, ClassEnNounOrPastForm, CatAdjective)
            .word(u"of"_s, ClassEnPreposition, CatPreposition)
            .word(u"charge"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(2, 2, GroupTypeNoun, KindPrepositional);
        RecordingSentence& s = recording(b);
        // "charge" heads its group, so this is the case in which GetTemplateScopeCode removes "X"
        // from the tokens. The record has to come out with both.
        EXPECT_TRUE(s.ApplyTemplate(2, record));
        EXPECT_EQ(record.Parts, (QStringList{u"of"_s, u"X"_s}));
        EXPECT_EQ(s.heads, std::vector<int>{2});
    }
}

TEST(TemplateMatcher, MatchGivesTheHeadWordTheEntrysTranslation) {
    testing::InMemoryPair pair;
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<RecordingSentence>(&list));
    b.word(u"free"_s, ClassEnNounOrPastForm, CatAdjective)
        .word(u"of"_s, ClassEnPreposition, CatPreposition)
        .word(u"charge"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .group(2, 2, GroupTypeNoun, KindPrepositional);
    TBaseExprWord& w = *b.words()->GetWord(2);
    const int i = w.Meanings.Add();
    TMeaning& m = w.Meanings.GetItem(i);
    // Gives the word an ordinary noun reading with the translation "Gebühr". The final check can
    // then tell the entry's translation from the one the word had before.
    m.Entry.ParseLine(u"charge_#"_s + CategoryCodeList(quint8(CategoryCode(CatNoun)), LanguageEnglish) + u" Gebühr"_s, false,
                      *pair.subset()->MainDictionary);
    // These three fields tie the meaning to the main dictionary, to its own index and to the first
    // subentry.
    m.DictionaryKind = DictKindMain;
    m.EntryIndex = i;
    m.SubentryIndex = 0;
    RecordingSentence& s = recording(b);
    // The entry that does not fit comes first: "of" stands before "charge", not "in". After a
    // success the feature would already be set, and the next line could not show that a failed
    // entry leaves the word alone.
    EXPECT_FALSE(s.ApplyTemplate(2, entry(u"charge_in X = x"_s)));
    EXPECT_FALSE(w.HasFeature(FeatTranslationSetByRule));
    EXPECT_TRUE(s.ApplyTemplate(2, entry(u"charge_of X = kostenlos"_s)));
    EXPECT_TRUE(w.HasFeature(FeatTranslationSetByRule));
    QString text;
    w.GetMainTranslation(false, text);
    EXPECT_EQ(text, u"kostenlos"_s);
    // One head for two calls: the entry that failed did not set any.
    EXPECT_EQ(s.heads, std::vector<int>{2});
}

} // namespace
} // namespace wf::template_matcher_test
