// Quantifiers and particles: "due to", partitives, "some", correlatives, "a" meaning "per", "well",
// "too", "no use", the subjunctive "were" and the deleting of merged words.

#include "engine/english/analysis.h"

#include "engine/sentences/sentence_state.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::quantifiers_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Numbered keys such as some1 to some5 or due1 and due2 are the readings the pass can choose
// between; the tests see the choice as the word's new Text. The plain "some" entry holds two
// renderings, einige and etwas, and belongs to the rows where the word keeps its Text and gets a
// rendering by rule instead. A row that expects a new numbered reading normally needs its entry
// here as well.
const QStringList Lexicon = {
    u"some_56 einige *60;etwas *60"_s,
    u"some1_56 etwas *60"_s,
    u"some2_56 einige *60"_s,
    u"some3_50 einige *60"_s,
    u"some4_50 manche *60"_s,
    u"some5_5 etwa *69"_s,
    u"of_51 von *61 $3"_s,
    u"while_52 während *62"_s,
    u"due1_51 wegen *61 $2"_s,
    u"due2_8 sollen *50"_s,
    u"the2_5 je *69"_s,
    u"the3_5 desto *69"_s,
    u"too1_5 zu *69"_s,
    u"too2_5 auch *69"_s,
    u"a2_51 pro *61 $4"_s,
    u"well2_1 Brunnen *13"_s,
    u"all3_5 umso *69"_s,
    u"as1_52 als *62"_s,
    u"no use_5 es ist zwecklos *69"_s,
    u"a1_56 ein *60"_s,
};
// These lists carry part of the decisions: "water" is listed as uncountable, which the some1 row
// relies on, and "day" is listed under time, which suits "three times a day". "money" stands in
// two lists at once. A test that passes no Categories runs without any of them.
const QStringList Categories = {u"time$=day,hour,week"_s, u"money$=money,dollar"_s,
                                u"uncountable$=money,water"_s};

// Builds the per-word setup that a Word entry takes as its last member. The base form and features
// are copied into the returned lambda, because the array behind an initializer_list is gone once
// the full expression ends, while the lambda runs later, when the word is added.
std::function<void(TExprWordEn&)> with(const char16_t* base, std::initializer_list<TFeature> features = {}) {
    const QString b = base ? QString::fromUtf16(base) : QString();
    const std::vector<TFeature> f(features);
    return [b, f](TExprWordEn& w) {
        // A null base ends up as an empty QString and leaves BaseForm untouched, so with(nullptr,
        // {FeatNumberLike}) sets a feature and nothing else.
        if (!b.isEmpty()) w.BaseForm = b;
        for (TFeature bit : f)
            w.AddFeature(bit);
    };
}

// "text" per word, "-" for a silent one, "*" for a rendering set by a rule; then the groups as
// "first-last:kind" with "c<case>" and "a<article>" when set.
QString state(Sentence& t) {
    // Folds a whole sentence into one line that a row can compare at once. In "some of- the houses
    // | 0-0:0n2 2-3:5c2a1n2", "of" is silent, and the second group covers words 2 to 3 with kind
    // code 5, case code 2, article 1 and number 2.
    QStringList out;
    TBaseExprWords* ws = t.s->GetWords();
    for (int i = 0; i < ws->GetCount(); ++i) {
        const TBaseExprWord* w = t.word(i);
        QString item = w->Text;
        // The marks are appended in a fixed order, silence before rule rendering, so a word with
        // both would read "text-*". Expected strings must follow that order.
        if (!w->ProducesOutput) item += u'-';
        if (w->HasFeature(FeatTranslationSetByRule)) item += u'*';
        out << item;
    }
    // The bar is written even when no group follows, so the expected text of a sentence without
    // groups still ends in " |", as in "he came |".
    out << u"|"_s;
    for (int g = 0; g < ws->GetGroupCount(); ++g) {
        const TBaseExprGroup* group = ws->GetGroup(g);
        // Groups with a negative First are left out, so the printed list can be shorter than
        // GetGroupCount() and its positions need not match group indices.
        if (group->First < 0) continue;
        QString item = QString::number(group->First) + u'-' + QString::number(group->Last) + u':' +
                       QString::number(GroupKindCode(group->Kind));
        // Case, article and number appear just when they are set, in the order c, a, n. A missing
        // letter in an expected string is therefore a check too: "3-4:5n2" also states that no
        // case and no article were given.
        if (group->TargetCase != CaseNone) item += u'c' + QString::number(CaseCode(group->TargetCase));
        if (group->ArticleKind) item += u'a' + QString::number(group->ArticleKind);
        if (group->Number) item += u'n' + QString::number(group->Number);
        out << item;
    }
    return out.join(u' ');
}

// One sentence with its target language and the state() line expected after the pass. Words and
// groups are listed separately; a group is given by first word, last word and kind code, with word
// indices counted from 0.
struct Row {
    const char* name;
    int target;
    std::vector<Word> words;
    std::vector<Group> groups;
    const char16_t* expected;
    // Optional last touch on the built sentence. Left empty by default, so runRows has to test it
    // first: calling an empty std::function throws.
    std::function<void(Sentence&)> prepare = {};
};

// Each row gets its own text and sentence, so nothing one row changes can reach the next. The
// comparison is an EXPECT, so a failing row is reported under its name and the remaining rows
// still run.
void runRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon, .Categories = Categories});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        // Has to come after add(), since the setup functions look up groups by index, and before
        // the pass, which reads what they set.
        if (r.prepare) r.prepare(t);
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(state(t), QString::fromUtf16(r.expected));
    }
}

// Marks a group as plural by setting its Number to 2. The argument is the position in the row's
// group list, not a word index: in "some of the houses" plural(1) means the second group, words 2
// to 3. Rows that show n2 on the first group as well prove that the pass carried the number over.
const auto plural = [](int g) { return [g](Sentence& t) { t.s->GetWords()->GetGroup(g)->Number = 2; }; };

// The houses and money rows differ in the noun and its number, and that turns the result: with the
// plural group "of" falls silent and the noun gets case 2 with article 1, without it "of" stays
// spoken, the noun gets case 3 and "some" a rendering by rule. In the Polish row "of" is silent
// too, but the noun's group gets no case. With "them" after it, "of" stays spoken.
TEST(EnglishQuantifiers, Partitives) {
    const std::vector<Row> rows = {
        {"German some of the houses: the genitive with its article, of silent",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatPronoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"houses", ClassEnNounPlural, CatNoun}},
         {{0, 0, 0}, {2, 3, 5}},
         u"some of- the houses | 0-0:0n2 2-3:5c2a1n2",
         plural(1)},
        {"German some of the money: etwas, of kept, the dative",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatPronoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 0, 0}, {2, 3, 5}},
         u"some* of the money | 0-0:0 2-3:5c3"},
        {"Polish some of the houses after a preposition: flag on the group, no case",
         TargetPolish,
         {{u"with", ClassEnPreposition, CatPreposition},
          {u"some", ClassEnPronoun, CatPronoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"houses", ClassEnNounPlural, CatNoun}},
         {{1, 1, 0}, {3, 4, 5}},
         u"with some* of- the houses | 1-1:0n2 3-4:5n2",
         plural(1)},
        {"all of them: the plural goes to all's group",
         TargetGerman,
         {{u"all", ClassEnPronoun, CatPronoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"them", ClassEnPronoun, CatPronoun}},
         {{0, 0, 0}, {2, 2, 5}},
         u"all of them | 0-0:0n2 2-2:5n2",
         plural(1)},
    };
    runRows(rows);
}

// What stands after "some" selects the reading: a plural noun gives some2, a numeral some5, a verb
// some4, an uncountable noun some1 and nothing at all some3. "some man" is the case without a new
// number: Text stays "some" and the rendering is set by rule. In the water and man rows the noun's
// group starts after "some", and the pass leaves it that way.
TEST(EnglishQuantifiers, SomeReadings) {
    const std::vector<Row> rows = {
        {"some people came: some2",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatDeterminer},
          {u"people", ClassEnNounPlural, CatNoun},
          {u"came", ClassEnPastForm, CatVerb}},
         {{0, 1, 7}},
         u"some2 people came | 0-1:7n2",
         plural(0)},
        {"some 20 people: some5",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatDeterminer},
          {u"20", ClassEnNumeral, CatNumeral, with(nullptr, {FeatNumberLike})},
          {u"people", ClassEnNounPlural, CatNoun}},
         {{0, 2, 7}},
         u"some5 20 people | 0-2:7n2",
         plural(0)},
        {"Some say: some4",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatPronoun},
          {u"say", ClassEnVerbBase, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }}},
         {{0, 0, 7}},
         u"some4 say | 0-0:7n2",
         plural(0)},
        {"some water: some1 (uncountable)",
         TargetGerman,
         {{u"want", ClassEnVerbBase, CatVerb},
          {u"some", ClassEnPronoun, CatDeterminer},
          {u"water", ClassEnNounSingular, CatNoun}},
         {{2, 2, 0}},
         u"want some1 water | 2-2:0"},
        {"some man (German): etwas",
         TargetGerman,
         {{u"some", ClassEnPronoun, CatDeterminer}, {u"man", ClassEnNounSingular, CatNoun}},
         {{1, 1, 0}},
         u"some* man | 1-1:0"},
        {"some alone: some3",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"want", ClassEnVerbBase, CatVerb},
          {u"some", ClassEnPronoun, CatPronoun}},
         {},
         u"I want some3 |"},
    };
    runRows(rows);
}

// Several rows are pairs that share a word and differ in what surrounds it: "due to" before a noun
// group or a verb, "well" after an article or after "as", "too" before an adjective or at the end.
// The group part matters as much as the text: due1 loses its group 0-0, well2 stretches group 1-1
// to 1-2, and the German "while reading" gains a group 1-1 that was not in the input.
TEST(EnglishQuantifiers, ParticlesAndCorrelatives) {
    const std::vector<Row> rows = {
        {"due to the rain: due1 leaves its group",
         TargetGerman,
         {{u"due", ClassEnAdjective, CatAdjective},
          {u"to", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"rain", ClassEnNounSingular, CatNoun}},
         {{0, 0, 0}, {2, 3, 5}},
         u"due1 to the rain | 2-3:5"},
        {"due to arrive: due2",
         TargetGerman,
         {{u"due", ClassEnAdjective, CatAdjective},
          {u"to", ClassEnPreposition, CatPreposition},
          {u"arrive", ClassEnVerbBase, CatVerb}},
         {},
         u"due2 to arrive |"},
        {"the sooner, the better",
         TargetGerman,
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"sooner", ClassEnComparative, CatAdjective, [](TExprWordEn& w) { w.DerivedValue = 1; }},
          {u",", ClassNoOutput, CatNone},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"better", ClassEnComparative, CatAdjective, [](TExprWordEn& w) { w.DerivedValue = 1; }}},
         {{0, 1, 0}, {3, 4, 0}},
         u"the2 sooner , the3 better | 0-1:0 3-4:0"},
        {"into the well: well2 joins the article's group",
         TargetGerman,
         {{u"into", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"well", ClassNoOutput, CatAdverb}},
         {{1, 1, 5}},
         u"into the well2 | 1-2:5n1"},
        {"as well: no noun",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"sings", ClassEnVerbThirdPerson, CatVerb},
          {u"as", ClassNoOutput, CatConjunction},
          {u"well", ClassNoOutput, CatAdverb}},
         {},
         u"he sings as well |"},
        {"too with nothing after it: too2",
         TargetGerman,
         {{u"me", ClassEnPronoun, CatPronoun}, {u"too", ClassNoOutput, CatAdverb}},
         {},
         u"me too2 |"},
        {"too big: too1",
         TargetGerman,
         {{u"too", ClassNoOutput, CatAdverb}, {u"big", ClassEnAdjective, CatAdjective}},
         {},
         u"too1 big |"},
        {"all the more: all3",
         TargetGerman,
         {{u"all", ClassEnPronoun, CatDeterminer}, {u"the more", ClassNoOutput, CatAdverb}},
         {},
         u"all3 the more |"},
        {"German while reading: bei, the nominal form in the dative with its article",
         TargetGerman,
         {{u"while", ClassEnConjunction, CatConjunction},
          {u"reading", ClassEnIngForm, CatVerb, with(u"read")}},
         {},
         u"while* reading | 1-1:0c3a1n1"},
    };
    runRows(rows);

    // Checked field by field instead of through state(), because the change of the article's
    // Category does not show in that string.
    SCOPED_TRACE("three times a day: a means per");
    EnglishText text(TargetPolish, {.Main = Lexicon, .Categories = Categories});
    Sentence t(text,
               {{u"three", ClassEnNumeral, CatNumeral, with(nullptr, {FeatNumberLike})},
                {u"times", ClassEnNounPlural, CatNoun, with(u"time")},
                {u"a", ClassEnIndefiniteArticle, CatDeterminer},
                {u"day", ClassEnNounSingular, CatNoun}},
               {{0, 1, 0}, {2, 3, 0}});
    t.s->ResolveQuantifiersAndParticles();
    EXPECT_EQ(t.word(2)->Text, u"a2"_s);
    // The article turns into a preposition, so it can no longer open the noun's group. The input
    // group 2-3 has to shrink to "day" alone, which the checks on word 3 confirm.
    EXPECT_EQ(t.word(2)->Category, CatPreposition);
    EXPECT_TRUE(t.word(2)->ProducesOutput);
    // An ASSERT, because the lines below read the group of word 3; without a noun group there they
    // would have nothing meaningful to check.
    ASSERT_TRUE(t.s->IsInNounGroup(3));
    EXPECT_EQ(t.word(3)->GetGroup()->First, 3);
    EXPECT_EQ(t.word(3)->GetGroup()->Kind, KindPrepositional);
    EXPECT_EQ(t.word(3)->GetGroup()->TargetCase, CaseAccusative);
}

// Under a step trace the particle chain names the rule that took the word (the first that fits), in the
// analysis step that runs it.
TEST(EnglishQuantifiers, TheTraceNamesTheRuleOfTheParticleChain) {
    struct Case {
        const char* name;
        std::vector<Word> words;
        std::vector<Group> groups;
        // The trace line without its indent: rule name, index of the word, its Text after the
        // change, then the rule's label. "2 well2" means that word 2, entered as "well", has
        // already become well2.
        const char16_t* rule;
    };
    const std::vector<Case> cases = {
        {"the sooner, the better",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"sooner", ClassEnComparative, CatAdjective, [](TExprWordEn& w) { w.DerivedValue = 1; }},
          {u",", ClassNoOutput, CatNone},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"better", ClassEnComparative, CatAdjective, [](TExprWordEn& w) { w.DerivedValue = 1; }}},
         {{0, 1, 0}, {3, 4, 0}},
         u"rule resolveParticleChain 0 the2: 5a the correlative 'the ..., the ...' opening the sentence"},
        {"into the well",
         {{u"into", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"well", ClassNoOutput, CatAdverb}},
         {{1, 1, 5}},
         u"rule resolveParticleChain 2 well2: 7c 'well' as the noun"},
        {"all the more",
         {{u"all", ClassEnPronoun, CatDeterminer}, {u"the more", ClassNoOutput, CatAdverb}},
         {},
         u"rule resolveParticleChain 0 all3: 7d 'all the more'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(TargetGerman, {.Main = Lexicon, .Categories = Categories});
        Sentence t(text, {}, {});
        t.add(c.words, c.groups);
        // The step is run by name through the tracing helper, so this test makes no direct call to
        // the pass. One step is expected to yield one block.
        const QStringList blocks = t.tracedStep(u"ResolveQuantifiersAndParticles");
        ASSERT_EQ(blocks.size(), 1);
        // The header spells out the step number and the source path. Moving the step within the
        // analysis or its code to another path changes this text, and the expectation has to
        // change with it.
        EXPECT_TRUE(blocks[0].contains(
            u"English analysis step 57 ResolveQuantifiersAndParticles [english/readings/quantifiers.cpp]\n"_s))
            << blocks[0].toStdString();
        // The line break and two spaces in front and the line break behind make this match a
        // complete trace line; a rule label that merely begins with the expected words would not
        // pass.
        EXPECT_TRUE(blocks[0].contains(u"\n  "_s + QString::fromUtf16(c.rule) + u'\n'))
            << blocks[0].toStdString();
    }
}

// Both rows have the same shape and the same word class for word 1; its text and its Category
// differ. With "second" as an adjective the article is spoken again and its group gets gender 3,
// with "piece" as a noun neither happens.
TEST(EnglishQuantifiers, PolishFraction) {
    const struct {
        const char* name;
        const char16_t* ordinal;
        TCategory category;
        bool fraction;
    } rows[] = {{"a second of the cake", u"second", CatAdjective, true},
                {"a piece of the cake", u"piece", CatNoun, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        // The article starts out silent on purpose. Without that, finding it spoken after the pass
        // would not show that the fraction rule had done it.
        Sentence t(
            text,
            {{u"a", ClassEnIndefiniteArticle, CatDeterminer, [](TExprWordEn& w) { w.ProducesOutput = 0; }},
             {r.ordinal, ClassEnAdjective, r.category},
             {u"of", ClassEnPreposition, CatPreposition},
             {u"cake", ClassEnNounSingular, CatNoun}},
            {{0, 1, 0}, {3, 3, 5}});
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(t.word(0)->ProducesOutput, r.fraction ? 1 : 0);
        // The value -1 is what the group still holds when the rule has not touched it, so the
        // second row also guards against the gender being set too widely.
        EXPECT_EQ(t.word(0)->GetGroup()->TargetGender, r.fraction ? 3 : -1);
    }
}

// The counterpart of the German "while reading" row. There the decision lands on a new group in
// the dative; here it is stored on the words: a fixed rendering on "while" and the genitive in
// RuleValue2 of the verb. The lexicon offers just a German word for "while", so "podczas" has to
// come from the pass.
TEST(EnglishQuantifiers, WhileReadingPolish) {
    EnglishText text(TargetPolish, {.Main = Lexicon, .Categories = Categories});
    Sentence t(text,
               {{u"while", ClassEnConjunction, CatConjunction},
                {u"reading", ClassEnIngForm, CatVerb, with(u"read")}},
               {});
    t.s->ResolveQuantifiersAndParticles();
    EXPECT_EQ(t.word(0)->FixedRendering, u"podczas"_s);
    EXPECT_EQ(t.word(1)->CategoryMark2, IngUseNominal);
    EXPECT_TRUE(t.word(1)->HasFeature(FeatVerbFormDecided));
    EXPECT_EQ(t.word(1)->RuleValue2, CaseGenitive);
}

TEST(EnglishQuantifiers, MergedWordsAndSubjunctive) {
    {
        // Two marked words side by side are the hard case: once word 1 is deleted, the second
        // marked word moves into its place, and a loop that simply stepped on would miss it. Four
        // words go in and two must remain.
        SCOPED_TRACE("two merged words in a row are deleted");
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"x", ClassNoOutput, CatNone, with(nullptr, {FeatMarkedForDeletion})},
                    {u"y", ClassNoOutput, CatNone, with(nullptr, {FeatMarkedForDeletion})},
                    {u"came", ClassEnPastForm, CatVerb}},
                   {});
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(state(t), u"he came |"_s);
    }
    {
        // "no2" and "use" become the single word "no use" and one word is deleted, so "crying"
        // moves from index 4 to index 3. The checks that follow use the new index, and the group
        // 3-3 is one the pass has created.
        SCOPED_TRACE("It is no use crying: no use, it and is silent, use deleted");
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text,
                   {{u"it1", ClassEnPronoun, CatPronoun},
                    {u"is", ClassEnVerbThirdPerson, CatVerb},
                    {u"no2", ClassEnPronoun, CatDeterminer},
                    {u"use", ClassEnNounSingular, CatNoun},
                    {u"crying", ClassEnIngForm, CatVerb, with(u"cry")}},
                   {});
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(state(t), u"it1- is- no use crying | 3-3:0n1"_s);
        EXPECT_EQ(t.word(3)->CategoryMark2, IngUseNominal);
        EXPECT_EQ(t.word(3)->TargetFormCode, 27);
    }
    {
        // Without "use" after it, "no2" turns into no1 and nothing is deleted, so "smoking" stays
        // at index 1. The lexicon has no entry for no1; the test expects the new Text all the
        // same.
        SCOPED_TRACE("No smoking: no1, the nominal form an infinitive in Polish");
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(
            text,
            {{u"no2", ClassEnPronoun, CatDeterminer}, {u"smoking", ClassEnIngForm, CatVerb, with(u"smoke")}},
            {});
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(t.word(0)->Text, u"no1"_s);
        EXPECT_EQ(t.word(1)->CategoryMark2, IngUseNominal);
        EXPECT_EQ(t.word(1)->TargetFormCode, 27);
    }
    const struct {
        const char* name;
        int person;
        bool subjunctive;
    } rows[] = {{"If I were", 1, true}, {"if he were", 3, true}, {"if they were", 6, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"if", ClassEnConjunction, CatConjunction},
                    {u"I", ClassEnPronoun, CatPronoun},
                    {u"were", ClassEnPastForm, CatVerb}},
                   {{1, 1, 7}});
        // Set by hand before the pass runs, since the rule is to be judged by the group's person
        // and not by the pronoun's text.
        t.word(1)->GetGroup()->PersonNumber = r.person;
        t.s->ResolveQuantifiersAndParticles();
        EXPECT_EQ(t.word(2)->HasFeature(FeatSubjunctive), r.subjunctive);
    }
}

} // namespace
} // namespace wf::quantifiers_test
