/*
 * Checks how the homograph steps of the English analysis settle words whose class is ambiguous,
 * one step at a time. Input comes in two kinds: sentences built word by word with chosen classes,
 * readings and features, and plain text that is split and looked up in a small lexicon. Built rows
 * that need only classes go through one helper, which runs a named step and flattens the sentence
 * to "text:class" pairs, so a single comparison covers the changed word and its neighbours. Tests
 * on marks, renderings or the order of meanings build their sentence themselves. Table rows share
 * no state, since each creates its own dictionary pair.
 */
#include "engine/english/analysis.h"
#include "engine/english/tokens/homographs.h"

#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::homographs_test {
namespace {

using namespace Qt::StringLiterals;

// A reading of the class and category with one subentry per code.
std::function<void(TBaseExprWord&)> reading(TWordClass wordClass, TCategory category,
                                            const QStringList& codes = {u"1"_s}) {
    // The closure runs later, when the builder applies it to a word, so it must own copies of its
    // arguments. A capture by reference would leave codes dangling, above all the default list,
    // which is a temporary.
    return [=](TBaseExprWord& w) {
        // Appends a meaning and leaves those already there, so applying several readings to one
        // word stacks them in call order.
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.DictionaryKind = DictKindMain;
        m.WordClass = wordClass;
        m.Category = category;
        // The base form is taken from the word itself, so the text has to be set before the
        // reading is applied. An inflected word such as "saw" gets "saw" as its base, not "see".
        m.BaseForm = w.Text;
        // An empty list of codes would leave the meaning without a subentry; the default gives it
        // exactly one, with code "1". No translation text is stored, so a rendering found after a
        // step doesn't come from here.
        for (const QString& code : codes)
            m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = code;
    };
}

// One word of a built sentence, with trailing members optional: a comma is written as its text
// alone and keeps ClassNotSet and CatNone. The values function runs after the word is added and
// supplies readings, features or an alternative class.
struct W {
    QString text;
    TWordClass wordClass = ClassNotSet;
    TCategory category = CatNone;
    std::function<void(TBaseExprWord&)> values = {};
};

// "text:class" of every word after the step ran over the built sentence.
QString afterStep(QStringView step, const std::vector<W>& built, int target = LanguageGerman) {
    // A fresh pair for each call, with German as target unless the caller names another.
    testing::EnglishPair en(target);
    testing::SentenceBuilder b(en.list());
    for (const W& w : built) {
        b.word(w.text, w.wordClass, w.category);
        // Has to come straight after b.word, because the change goes to the word added last. An
        // empty std::function would throw if called, hence the test.
        if (w.values) b.set(w.values);
    }
    // Runs the named step alone, so a row must state the classes that the step is meant to meet.
    testing::runEnglishStep(b, step);
    QStringList out;
    TBaseExprWords* words = b.words();
    // The check returns a description of what is broken, and empty text means the word list is
    // still consistent. It is an expectation and not an assertion, so the classes are still
    // compared when it fails.
    EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
    for (int i = 0; i < words->GetCount(); ++i)
        out << u"%1:%2"_s.arg(words->WordAt(i)->Text).arg(ClassCode(words->WordAt(i)->WordClass));
    return out.join(u' ');
}

// Marks a word as the opening of its sentence. The "pray" tests need it because a built word gets
// the mark only if a row sets it.
const auto sentenceStart = [](TBaseExprWord& w) { w.SentenceStart = 1; };

TEST(EnglishHomographs, MixedReadingClasses) {
    // Makes a setter that adds one meaning per class, in list order, all with category
    // CatUndecided. A repeated class gives repeated meanings.
    const auto readings = [](std::initializer_list<TEnClass> list, int priority = PriorityNormal) {
        // The array behind an initializer_list dies with the full expression that created it,
        // while the closure lives on in the table. Copying into a vector gives the closure classes
        // of its own.
        const std::vector<TEnClass> classes(list);
        return [=](TBaseExprWord& w) {
            for (TEnClass c : classes)
                reading(c, CatUndecided)(w);
            // Only the first meaning gets the priority. The list must name at least one class,
            // since item 0 is read without a check.
            w.Meanings.GetItem(0).Priority = priority;
        };
    };
    // Braces in a row's name give the set of class codes among the readings, repeats left out: the
    // "saw" row named {4, 52} really holds 4, 4 and 52. "shot" is 11 from a lone reading 1, so
    // that result can't come from a mix. The last row has the readings of the first, 1 and 51, but
    // the word's own class 4 is not one of them, so it stays 4 where the first row gives 11.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"{1, 51} gives 11",
         {{u"cut"_s, ClassEnNounSingular, CatUndecided, readings({ClassEnNounSingular, ClassEnEdForm})}},
         u"cut:11"_s},
        {"{1, 52} gives 10",
         {{u"saw"_s, ClassEnPastForm, CatUndecided, readings({ClassEnNounSingular, ClassEnPastForm})}},
         u"saw:10"_s},
        {"{15, 32} gives 17",
         {{u"works"_s, ClassEnNounPlural, CatUndecided,
           readings({ClassEnNounPlural, ClassEnVerbThirdPerson})}},
         u"works:17"_s},
        // A noun headword of its own beside the plural and third-person readings of another.
        {"{1, 17} gives 17",
         {{u"works"_s, ClassEnNounSingular, CatUndecided,
           readings({ClassEnNounSingular, ClassEnPluralNounOrThirdPerson})}},
         u"works:17"_s},
        {"{1, 15, 17} gives 17",
         {{u"leaves"_s, ClassEnNounSingular, CatUndecided,
           readings({ClassEnNounSingular, ClassEnNounPlural, ClassEnPluralNounOrThirdPerson})}},
         u"leaves:17"_s},
        // A noun and verb headword beside the past of another verb ("saw": "see").
        {"{4, 52} gives 10",
         {{u"saw"_s, ClassEnNounOrVerb, CatUndecided,
           readings({ClassEnNounOrVerb, ClassEnNounOrVerb, ClassEnPastForm})}},
         u"saw:10"_s},
        {"{4, 51} gives 11",
         {{u"felt"_s, ClassEnNounOrVerb, CatUndecided, readings({ClassEnNounOrVerb, ClassEnEdForm})}},
         u"felt:11"_s},
        {"{1, 35} gives 4",
         {{u"set"_s, ClassEnVerbBaseOrPresent, CatUndecided,
           readings({ClassEnNounSingular, ClassEnVerbBaseOrPresent})}},
         u"set:4"_s},
        {"shot is 11",
         {{u"shot"_s, ClassEnNounSingular, CatUndecided, readings({ClassEnNounSingular})}},
         u"shot:11"_s},
        {"a class not among the readings stays",
         {{u"cut"_s, ClassEnNounOrVerb, CatUndecided, readings({ClassEnNounSingular, ClassEnEdForm})}},
         u"cut:4"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveMixedReadingClasses", c.words).toStdString(), c.expected.toStdString());
    }
    // The rule's class carries feature 244.
    testing::EnglishPair en;
    // Built by hand and not through afterStep, because the feature on the word doesn't show in the
    // "text:class" string.
    testing::SentenceBuilder b(en.list());
    b.word(u"cut"_s, ClassEnNounSingular, CatUndecided).set(readings({ClassEnNounSingular, ClassEnEdForm}));
    testing::runEnglishStep(b, u"ResolveMixedReadingClasses");
    EXPECT_TRUE(b.words()->WordAt(0)->HasFeature(FeatClassDecidedByRule));
    // The readings of the other verb's past go first, the verb's renderings; the noun's stay after them.
    testing::SentenceBuilder saw(en.list());
    // The class is 4 and the readings are 51, 4, 4, 51, 51, so readings of the past stand both
    // before and after the others. A step that moved only the first or the last one would be
    // caught.
    saw.word(u"saw"_s, ClassEnNounOrVerb, CatUndecided)
        .set(readings({ClassEnEdForm, ClassEnNounOrVerb, ClassEnNounOrVerb, ClassEnEdForm, ClassEnEdForm}));
    testing::runEnglishStep(saw, u"ResolveMixedReadingClasses");
    TMeanings& meanings = saw.words()->WordAt(0)->Meanings;
    QStringList order;
    for (int m = 0; m < meanings.GetCount(); ++m)
        order << QString::number(ClassCode(meanings.GetItem(m).WordClass));
    // All three meanings of class 51 come before both of class 4, and none is lost or added. The
    // check sees classes only, so it doesn't tell in which order equal classes stand.
    EXPECT_EQ(order.join(u' ').toStdString(), "51 51 51 4 4");
}

// A pair with the core entries of the lexical homographs.
void fillLexicon(testing::EnglishPair& en) {
    // Spellings with a digit, such as May1, will2, can1 and no2, are headwords of their own. The
    // step switches a word to one of them by changing its text, and the tests below compare that
    // text. "this time" is one headword of two words, which lets the step join them.
    en.pair.main(
        {u"May1_1 Mai *11"_s,     u"May_1 Mai *11"_s,   u"may_8 dürfen *50"_s,        u"will2_1 Wille *191"_s,
         u"will_8 werden *50s"_s, u"can1_1 Dose *27"_s, u"can_8 können *50"_s,        u"I_50 ich *60"_s,
         u"the_56 der *60"_s,     u"a_56 ein *60"_s,    u"is_8 sein *50"_s,           u"warm_4 warm *70"_s,
         u"no1_53 nein *64"_s,    u"no2_56 kein *60"_s, u"no_56 kein *60"_s,          u"money_1 Geld *61"_s,
         u"have_6 haben *50"_s,   u"say_6 sagen *50"_s, u"this time_5 diesmal *69"_s, u"this_56 dieser *60"_s,
         u"time_1 Zeit *27"_s,    u"at_51 an *61"_s});
}

TEST(EnglishHomographs, LexicalHomographsLookedUp) {
    const struct {
        QString text;
        int word;
        QString expected;
    } cases[] = {
        {u"May I go?"_s, 0, u"may"_s},
        {u"May, the month."_s, 0, u"May"_s},
        {u"May 5 is warm."_s, 0, u"May"_s},
        {u"May is warm."_s, 0, u"May1"_s},
        {u"The will is clear."_s, 1, u"will2"_s},
        {u"I have a can."_s, 3, u"can1"_s},
        {u"I have no money."_s, 2, u"no2"_s},
        {u"I say no, thanks."_s, 2, u"no1"_s},
        {u"I go this time."_s, 2, u"this time"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        testing::EnglishPair en;
        fillLexicon(en);
        TExpressionEn* s = en.analyseStep(c.text, u"ResolveLexicalHomographs");
        ASSERT_NE(s, nullptr);
        // Joining words shortens the list, so the index is checked before WordAt reads it.
        ASSERT_LT(c.word, s->GetWords()->GetCount());
        EXPECT_EQ(s->GetWords()->WordAt(c.word)->Text.toStdString(), c.expected.toStdString());
    }
    // "at this time": one word, and the preposition falls silent.
    testing::EnglishPair en;
    // The pair made inside the loop is gone by now, so the lexicon has to be loaded into this one
    // again.
    fillLexicon(en);
    TExpressionEn* s = en.analyseStep(u"I go at this time."_s, u"ResolveLexicalHomographs");
    ASSERT_NE(s, nullptr);
    // "this time" sits at index 3 because "at" keeps its place at index 2. The preposition is
    // muted and not removed, which leaves the other indexes alone; "diesmal" has no use for a
    // preposition.
    ASSERT_EQ(s->GetWords()->WordAt(3)->Text, u"this time"_s);
    EXPECT_EQ(s->GetWords()->WordAt(2)->ProducesOutput, 0);
}

TEST(EnglishHomographs, LexicalHomographClasses) {
    // Each word under test starts with a class other than the expected one, so a step that does
    // nothing fails every row. "past" shows the range: 2 after "the", 21 before a number and 90
    // before "the". "next" is 90 before "the" but 80 before a noun.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"I last",
         {{u"I"_s, ClassEnPronoun, CatPronoun}, {u"last"_s, ClassEnAdjective, CatUndecided}},
         u"I:82 last:99"_s},
        {"the past",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer}, {u"past"_s, ClassEnPreposition, CatUndecided}},
         u"the:116 past:2"_s},
        {"past 5",
         {{u"past"_s, ClassEnPreposition, CatUndecided},
          {u"5"_s, ClassEnNumeral, CatNumeral, [](TBaseExprWord& w) { w.AddFeature(FeatNumberLike); }}},
         u"past:21 5:80"_s},
        {"past the house",
         {{u"past"_s, ClassEnNounOrAdjective, CatUndecided},
          {u"the"_s, ClassEnDefiniteArticle, CatDeterminer}},
         u"past:90 the:116"_s},
        {"next before the",
         {{u"next"_s, ClassEnAdjective, CatUndecided}, {u"the"_s, ClassEnDefiniteArticle, CatDeterminer}},
         u"next:90 the:116"_s},
        {"next alone",
         {{u"next"_s, ClassEnAdjective, CatUndecided}, {u"week"_s, ClassEnNounSingular, CatNoun}},
         u"next:80 week:1"_s},
        {"plane passengers",
         {{u"plane"_s, ClassEnNounOrVerb, CatUndecided}, {u"passengers"_s, ClassEnNounPlural, CatNoun}},
         u"plane:1 passengers:15"_s},
        {"a modal verb is 31",
         {{u"they"_s, ClassEnPronoun, CatPronoun}, {u"must"_s, ClassEnNounAdjectiveOrModifier, CatVerb}},
         u"they:82 must:31"_s},
        {"other", {{u"other"_s, ClassEnAdjective, CatUndecided}}, u"other:81"_s},
        {"use of",
         {{u"use"_s, ClassEnNounOrVerb, CatUndecided}, {u"of"_s, ClassEnPreposition, CatPreposition}},
         u"use:1 of:90"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveLexicalHomographs", c.words).toStdString(), c.expected.toStdString());
    }
}

TEST(EnglishHomographs, PrayIsPleaseInGerman) {
    {
        // Not before a verb: the verb stays.
        testing::EnglishPair en;
        // The counterexample has the same class, category and subentry code "6" as the case below.
        // What differs is the context: "we" stands before the word, no verb follows and the word
        // doesn't open the sentence.
        testing::SentenceBuilder b(en.list());
        b.word(u"we"_s, ClassEnPronoun, CatPronoun)
            .word(u"pray"_s, ClassEnVerbBase, CatVerb)
            .set(reading(ClassEnVerbBase, CatVerb, {u"6"_s}));
        testing::runEnglishStep(b, u"ResolveLexicalHomographs");
        EXPECT_EQ(b.words()->WordAt(1)->WordClass, ClassEnVerbBase);
    }
    testing::EnglishPair en;
    testing::SentenceBuilder b(en.list());
    b.word(u"pray"_s, ClassEnVerbBase, CatVerb)
        .set(reading(ClassEnVerbBase, CatVerb, {u"6"_s}))
        .set(sentenceStart);
    // The verb right after "pray" is part of the condition; together with the sentence start it
    // turns the word into "please".
    b.word(u"tell"_s, ClassEnVerbBase, CatVerb);
    testing::runEnglishStep(b, u"ResolveLexicalHomographs");
    TBaseExprWord* pray = b.words()->WordAt(0);
    EXPECT_EQ(pray->WordClass, ClassEnAdverb);
    // The feature records that the rule chose the translation. The reading given to the word holds
    // no German text, so the "bitte" found below has to come from the step.
    EXPECT_TRUE(pray->HasFeature(FeatTranslationSetByRule));
    QString rendering;
    pray->GetMainTranslation(true, rendering);
    // Tests for the word inside the rendering, not for equality, so anything else the rendering
    // may carry doesn't fail the test.
    EXPECT_TRUE(rendering.contains(u"bitte"_s)) << rendering.toStdString();
}

TEST(EnglishHomographs, PrayIsPleaseInPolish) {
    // The sentence is the one of the German case, so the target language alone accounts for the
    // other word.
    testing::EnglishPair en(LanguagePolish);
    testing::SentenceBuilder b(en.list());
    b.word(u"pray"_s, ClassEnVerbBase, CatVerb)
        .set(reading(ClassEnVerbBase, CatVerb, {u"6"_s}))
        .set(sentenceStart);
    b.word(u"tell"_s, ClassEnVerbBase, CatVerb);
    testing::runEnglishStep(b, u"ResolveLexicalHomographs");
    QString rendering;
    b.words()->WordAt(0)->GetMainTranslation(true, rendering);
    EXPECT_TRUE(rendering.contains(u"proszę"_s)) << rendering.toStdString();
    // Without this check a rendering that held the German word next to the Polish one would pass.
    EXPECT_FALSE(rendering.contains(u"bitte"_s)) << rendering.toStdString();
}

TEST(EnglishHomographs, PrepositionsAndParticiples) {
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
        // Index of the word whose CategoryMark1 must be 1 after the step, or -1 for no check. A
        // row with -1 says nothing about the mark, not that it is unset.
        int markWord;
    } cases[] = {
        {"till + past form",
         {{u"till"_s, ClassEnPreposition, CatPreposition}, {u"finished"_s, ClassEnEdForm, CatVerb}},
         u"till:90 finished:53"_s,
         1},
        {"please after to",
         {{u"to"_s, ClassEnPreposition, CatPreposition}, {u"please"_s, ClassEnParticle, CatUndecided}},
         u"to:90 please:31"_s,
         -1},
        {"please alone",
         {{u"please"_s, ClassEnVerbBase, CatUndecided}, {u"sit"_s, ClassEnVerbBase, CatVerb}},
         u"please:87 sit:31"_s,
         -1},
        {"past form after a possessive",
         {{u"my"_s, ClassEnNeuterNominal, CatPronoun}, {u"broken"_s, ClassEnEdForm, CatVerb}},
         u"my:61 broken:53"_s,
         1},
        {"that after a preposition",
         {{u"for"_s, ClassEnPreposition, CatPreposition}, {u"that"_s, ClassEnPronounOrNumeral, CatPronoun}},
         u"for:90 that:80"_s,
         -1},
    };
    // The sentence is built here and not by afterStep, because the mark has to be read from the
    // word once the step has run. The two "please" rows start from crossed classes: the particle
    // becomes verb 31 after "to", and the verb becomes 87 when it stands before "sit".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        for (const W& w : c.words)
            b.word(w.text, w.wordClass, w.category);
        testing::runEnglishStep(b, u"ResolvePrepositionsAndParticiples");
        QStringList out;
        for (int i = 0; i < b.words()->GetCount(); ++i)
            out << u"%1:%2"_s.arg(b.words()->WordAt(i)->Text).arg(ClassCode(b.words()->WordAt(i)->WordClass));
        EXPECT_EQ(out.join(u' ').toStdString(), c.expected.toStdString());
        if (c.markWord >= 0) {
            EXPECT_EQ(b.words()->WordAt(c.markWord)->CategoryMark1, 1);
        }
    }
}

TEST(EnglishHomographs, MiscVerbReadings) {
    // Gives a word one feature, which is how a row states what an earlier step would have marked.
    // "done" moves to 53 with FeatPastAsParticiple set.
    const auto feature = [](TFeature bit) { return [=](TBaseExprWord& w) { w.AddFeature(bit); }; };
    // The class of an adjective-or-adverb word hangs on its neighbours: "still" is 99 before a
    // verb, "fast" is 21 after "the", and "round" is 31 between "to" and "up". The last row leaves
    // the categories at CatNone, so the step has to manage with classes there.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"still before a verb",
         {{u"still"_s, ClassEnAdjectiveOrAdverb, CatUndecided},
          {u"works"_s, ClassEnVerbThirdPerson, CatVerb}},
         u"still:99 works:32"_s},
        {"past form marked as participle",
         {{u"done"_s, ClassEnEdForm, CatVerb, feature(FeatPastAsParticiple)}},
         u"done:53"_s},
        {"27 after the",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer},
          {u"fast"_s, ClassEnAdjectiveOrAdverb, CatUndecided}},
         u"the:116 fast:21"_s},
        {"to round up",
         {{u"to"_s, ClassEnPreposition}, {u"round"_s, ClassEnAdjectiveOrAdverb}, {u"up"_s, ClassEnAdverb}},
         u"to:90 round:31 up:99"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveMiscVerbReadings", c.words).toStdString(), c.expected.toStdString());
    }
    // An undecided word keeps its class as its alternative class.
    testing::EnglishPair en;
    testing::SentenceBuilder b(en.list());
    b.word(u"cut"_s, ClassEnNounOrFiniteOrParticiple, CatUndecided);
    testing::runEnglishStep(b, u"ResolveMiscVerbReadings");
    // Keeping the ambiguous class lets a later step still see it after WordClass has changed. The
    // noun-verb rows below run that later step alone and so fill AltWordClass by hand.
    EXPECT_EQ(b.words()->WordAt(0)->AltWordClass, ClassEnNounOrFiniteOrParticiple);
}

TEST(EnglishHomographs, ClassesAfterDeterminers) {
    // The determiner steers the same word both ways: "works" is the noun 15 after "these", which
    // makes "change" the verb 31, but after "a cook" it is the verb 32. "light" keeps its noun and
    // verb readings as 4 after the noun "cook", and becomes 2 before the plural "cars".
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"these + 17 + mixed",
         {{u"these"_s, ClassEnPluralPronoun, CatDeterminer},
          {u"works"_s, ClassEnPluralNounOrThirdPerson, CatUndecided},
          {u"change"_s, ClassEnNounOrVerb, CatUndecided}},
         u"these:125 works:15 change:31"_s},
        {"a + mixed + 17",
         {{u"a"_s, ClassEnDefiniteArticle, CatDeterminer},
          {u"cook"_s, ClassEnNounOrVerb, CatUndecided},
          {u"works"_s, ClassEnPluralNounOrThirdPerson, CatUndecided}},
         u"a:116 cook:1 works:32"_s},
        {"a + 5 after a noun is 4",
         {{u"a"_s, ClassEnDefiniteArticle, CatDeterminer},
          {u"cook"_s, ClassEnNounSingular, CatNoun},
          {u"light"_s, ClassEnNounVerbOrAdjective, CatUndecided}},
         u"a:116 cook:1 light:4"_s},
        {"those + mixed + plural: the mixed word is its noun reading",
         {{u"those"_s, ClassEnPluralPronoun, CatDeterminer},
          {u"light"_s, ClassEnNounVerbOrAdjective, CatUndecided},
          {u"cars"_s, ClassEnNounPlural, CatNoun}},
         u"those:125 light:2 cars:15"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveClassesAfterDeterminers", c.words).toStdString(), c.expected.toStdString());
    }
    // Calls the helper directly. It takes the verb reading out of a mixed class, so noun-or-verb
    // becomes the singular noun. A class with no other reading to fall back on, such as the plain
    // verb base, comes back unchanged.
    EXPECT_EQ(english::NounReadingOf(ClassEnNounOrVerb), ClassEnNounSingular);
    EXPECT_EQ(english::NounReadingOf(ClassEnAdjectiveModifierOrVerb), ClassEnAdjectiveOrModifier);
    EXPECT_EQ(english::NounReadingOf(ClassEnVerbBase), ClassEnVerbBase);
}

TEST(EnglishHomographs, ChiefBeforeName) {
    // The name is marked by FeatLastName on the following word. "chief" turns from adjective into
    // noun 1, as a title does, and "Smith" must keep its class.
    EXPECT_EQ(afterStep(u"ResolveChiefBeforeName", {{u"chief"_s, ClassEnAdjective, CatUndecided},
                                                    {u"Smith"_s, ClassEnNounSingular, CatNoun,
                                                     [](TBaseExprWord& w) { w.AddFeature(FeatLastName); }}})
                  .toStdString(),
              "chief:1 Smith:1");
}

TEST(EnglishHomographs, VerbReadingDroppedInPhrase) {
    testing::EnglishPair en;
    // Adds the phrase to a dictionary kind of its own, apart from the main entries, so "fire
    // engine" is the one phrase the step can find.
    en.pair.kind15({u"fire engine_1 Feuerwehrauto *61"_s});
    testing::SentenceBuilder b(en.list());
    b.word(u"fire"_s, ClassEnNounOrVerb, CatUndecided).word(u"engine"_s, ClassEnNounSingular, CatNoun);
    // These two words form no listed phrase. "run" has the class that "fire" has and serves as the
    // control.
    b.word(u"run"_s, ClassEnNounOrVerb, CatUndecided).word(u"fast"_s, ClassEnAdjectiveOrAdverb, CatUndecided);
    TExpressionEn* s = testing::englishSentence(b);
    testing::runEnglishStep(b, u"DropVerbReadingInPhrases");
    EXPECT_EQ(b.words()->WordAt(0)->WordClass,
              ClassWithoutReading(ClassEnNounOrVerb, CatVerb, LanguageEnglish));
    // Needed beside the check above: if ClassWithoutReading handed its argument back unchanged,
    // that check would pass even though the step had done nothing.
    EXPECT_NE(b.words()->WordAt(0)->WordClass, ClassEnNounOrVerb);
    EXPECT_EQ(b.words()->WordAt(2)->WordClass, ClassEnNounOrVerb);
    ASSERT_NE(s->Subset, nullptr);
    ASSERT_NE(s->Subset->ReferenceDictionary, nullptr);
    // The subset and its reference dictionary outlive the step, so a dictionary still linked here
    // would stay in reach of later lookups.
    EXPECT_TRUE(s->Subset->ReferenceDictionary->LinkedDictionaries.isEmpty());
}

TEST(EnglishNounVerb, Resolution) {
    const auto alt = [](TWordClass c) { return [=](TBaseExprWord& w) { w.AltWordClass = c; }; };
    // Several rows differ in one point. "to work" gives 31, but "to set" with alternative 13 gives
    // 35. "cut off" is 56 after "they" and 53 after "by". "the used" becomes the participle 53,
    // while "each used" stays the past form 51. In "the cut" the word starts as 11 with
    // alternative 10 and ends as the noun 1.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"to + mixed",
         {{u"to"_s, ClassEnPreposition, CatPreposition}, {u"work"_s, ClassEnNounOrVerb, CatUndecided}},
         u"to:90 work:31"_s},
        {"the + mixed",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer}, {u"work"_s, ClassEnNounOrVerb, CatUndecided}},
         u"the:116 work:1"_s},
        {"I + mixed",
         {{u"I"_s, ClassEnPronoun, CatPronoun}, {u"work"_s, ClassEnNounOrVerb, CatUndecided}},
         u"I:82 work:31"_s},
        {"he + 17",
         {{u"he"_s, ClassEnPronoun, CatPronoun}, {u"works"_s, ClassEnPluralNounOrThirdPerson, CatUndecided}},
         u"he:82 works:32"_s},
        {"these + 17",
         {{u"these"_s, ClassEnPluralPronoun, CatDeterminer},
          {u"works"_s, ClassEnPluralNounOrThirdPerson, CatUndecided}},
         u"these:125 works:15"_s},
        {"he + auxiliary 17 before not and a verb",
         {{u"he"_s, ClassEnPronoun, CatPronoun},
          {u"does"_s, ClassEnPluralNounOrThirdPerson, CatUndecided},
          {u"not"_s, ClassEnAdverb, CatAdverb},
          {u"know"_s, ClassEnVerbBase, CatVerb}},
         u"he:82 does:32 not:99 know:31"_s},
        {"the + auxiliary 17",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer},
          {u"does"_s, ClassEnPluralNounOrThirdPerson, CatUndecided}},
         u"the:116 does:15"_s},
        {"was + 11",
         {{u"was"_s, ClassEnPastForm, CatVerb}, {u"cut"_s, ClassEnNounOrEdForm, CatUndecided}},
         u"was:52 cut:53"_s},
        {"the + 11 is 10 then a noun",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer},
          {u"cut"_s, ClassEnNounOrEdForm, CatUndecided, alt(ClassEnNounOrPastForm)}},
         u"the:116 cut:1"_s},
        {"cut off",
         {{u"they"_s, ClassEnPronoun, CatPronoun},
          {u"cut"_s, ClassEnNounOrFiniteOrParticiple, CatUndecided, alt(ClassEnNounOrFiniteOrParticiple)},
          {u"off"_s, ClassEnAdverb, CatAdverb}},
         u"they:82 cut:56 off:99"_s},
        {"by + cut off",
         {{u"by"_s, ClassEnPreposition, CatPreposition},
          {u"cut"_s, ClassEnNounOrFiniteOrParticiple, CatUndecided},
          {u"off"_s, ClassEnAdverb, CatAdverb}},
         u"by:90 cut:53 off:99"_s},
        {"alternative 13 gives 35",
         {{u"to"_s, ClassEnPreposition, CatPreposition},
          {u"set"_s, ClassEnNounOrVerb, CatUndecided, alt(ClassEnNounOrFiniteOrParticiple)}},
         u"to:90 set:35"_s},
        {"the + past form",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer}, {u"used"_s, ClassEnEdForm, CatVerb}},
         u"the:116 used:53"_s},
        {"each + past form",
         {{u"each"_s, ClassEnPronounOrNumeral, CatDeterminer}, {u"used"_s, ClassEnEdForm, CatVerb}},
         u"each:81 used:51"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveNounVerbHomographs", c.words).toStdString(), c.expected.toStdString());
    }
}

TEST(EnglishNounVerb, AdjectiveAdverbKeepsItsClass) {
    // "fast" must stay 27 here, though ResolveMiscVerbReadings makes it 21 after "the". "work"
    // still has to come out as a noun with the undecided word between it and the article.
    EXPECT_EQ(afterStep(u"ResolveNounVerbHomographs", {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer},
                                                       {u"fast"_s, ClassEnAdjectiveOrAdverb, CatUndecided},
                                                       {u"work"_s, ClassEnNounOrVerb, CatUndecided}})
                  .toStdString(),
              "the:116 fast:27 work:1");
}

TEST(EnglishNounVerb, ContextTestsAlone) {
    // Pairs of rows pin down what a test looks at. "to school" and "to go" have identical classes
    // but give 1 and 0, so the word itself decides. Beside "work", "stops" counts as a finite verb
    // and "is" does not. "very" between "to" and "work" doesn't break the link to the infinitive
    // marker.
    const struct {
        const char* test;
        std::vector<W> words;
        // Zero-based index of the word the test is asked about; its neighbours are only context.
        int a;
        int expected;
    } cases[] = {
        {"HasNominalLeftContext",
         {{u"the"_s, ClassEnDefiniteArticle, CatDeterminer}, {u"work"_s, ClassEnNounOrVerb}},
         1,
         1},
        {"HasNominalLeftContext",
         {{u"I"_s, ClassEnPronoun, CatPronoun}, {u"work"_s, ClassEnNounOrVerb}},
         1,
         0},
        {"HasNominalLeftContext",
         {{u"is"_s, ClassEnVerbThirdPerson, CatVerb}, {u"work"_s, ClassEnNounOrVerb}},
         1,
         1},
        {"FollowsInfinitiveMarker",
         {{u"to"_s, ClassEnPreposition},
          {u"very"_s, ClassEnAdverb, CatAdverb},
          {u"work"_s, ClassEnNounOrVerb}},
         2,
         1},
        {"FollowsInfinitiveMarker",
         {{u"the"_s, ClassEnDefiniteArticle}, {u"work"_s, ClassEnNounOrVerb}},
         1,
         0},
        {"HasVerbalContext", {{u"we"_s, ClassEnPronoun}, {u"work"_s, ClassEnNounOrVerb}}, 1, 1},
        {"HasVerbalContext", {{u"the"_s, ClassEnDefiniteArticle}, {u"work"_s, ClassEnNounOrVerb}}, 1, 0},
        {"IsBesideFiniteVerb",
         {{u"work"_s, ClassEnNounOrVerb}, {u"is"_s, ClassEnVerbThirdPerson, CatVerb}},
         0,
         0},
        {"IsBesideFiniteVerb",
         {{u"work"_s, ClassEnNounOrVerb}, {u"stops"_s, ClassEnVerbThirdPerson, CatVerb}},
         0,
         1},
        {"IsNounAfterTo", {{u"to"_s, ClassEnPreposition}, {u"school"_s, ClassEnNounOrVerb}}, 1, 1},
        {"IsNounAfterTo", {{u"to"_s, ClassEnPreposition}, {u"go"_s, ClassEnNounOrVerb}}, 1, 0},
        {"IsPluralNounContext",
         {{u"those"_s, ClassEnPluralPronoun}, {u"works"_s, ClassEnPluralNounOrThirdPerson}},
         1,
         1},
        {"IsThirdPersonVerbContext",
         {{u"she"_s, ClassEnPronoun}, {u"works"_s, ClassEnPluralNounOrThirdPerson}},
         1,
         1},
        {"IsBeforeParticiple",
         {{u"works"_s, ClassEnPluralNounOrThirdPerson}, {u"done"_s, ClassEnPastParticiple}},
         0,
         1},
        {"FollowsSingularDeterminer",
         {{u"another"_s, ClassEnPronounOrNumeral}, {u"work"_s, ClassEnNounOrVerb}},
         1,
         1},
        {"IsVerbAfterYouOrIt", {{u"you"_s, ClassEnPronoun}, {u"work"_s, ClassEnNounOrVerb}}, 1, 1},
        {"IsVerbAfterYouOrIt",
         {{u"it"_s, ClassEnPronoun}, {u"works"_s, ClassEnPluralNounOrThirdPerson}},
         1,
         1},
        {"IsCoordinatedAdjective",
         {{u"old"_s, ClassEnAdjective},
          {u","_s},
          {u"light"_s, ClassEnNounVerbOrAdjective},
          {u"and"_s, ClassEnConjunction},
          {u"new"_s, ClassEnAdjective}},
         2,
         1},
        {"IsAdjectivePosition",
         {{u"the"_s, ClassEnDefiniteArticle}, {u"fast"_s, ClassEnAdjectiveOrAdverb}},
         1,
         1},
        {"IsAdjectivePosition",
         {{u"runs"_s, ClassEnVerbThirdPerson}, {u"fast"_s, ClassEnAdjectiveOrAdverb}},
         1,
         1},
        {"IsAdjectivePosition", {{u"to"_s, ClassEnPreposition}, {u"fast"_s, ClassEnAdjectiveOrAdverb}}, 1, 0},
        {"IsNounContextForPastForm",
         {{u"these"_s, ClassEnPluralPronoun}, {u"saw"_s, ClassEnNounOrPastForm}},
         1,
         1},
        {"IsVerbContextForPastForm", {{u"we"_s, ClassEnPronoun}, {u"saw"_s, ClassEnNounOrPastForm}}, 1, 1},
        {"IsVerbContextForPastForm", {{u"old"_s, ClassEnAdjective}, {u"saw"_s, ClassEnNounOrPastForm}}, 1, 0},
    };
    for (const auto& c : cases) {
        // The index is part of the trace because several rows share a test name.
        SCOPED_TRACE(std::string(c.test) + " at " + std::to_string(c.a));
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        for (const W& w : c.words)
            b.word(w.text, w.wordClass, w.category);
        TNounVerbContext t(*testing::englishSentence(b));
        // The test is chosen by name and answers with an int, 1 for yes and 0 for no. No step
        // runs, so the sentence is judged exactly as built.
        EXPECT_EQ(t.CallTest(QString::fromLatin1(c.test), c.a), c.expected);
    }
    // The rows above use fourteen different names. A context test added to the list makes this
    // fail, as a reminder to give it a row too.
    EXPECT_EQ(TNounVerbContext::TestNames().size(), 14);
}

TEST(EnglishNounVerb, FixedWordsAfterPluralDeterminers) {
    // Only the first two rows have a plural determiner: "these cook" becomes the verb 31, while
    // "major" is exempt and stays 5. The others hang on the word itself and sometimes on what
    // follows, such as "to" after "point", "with" after "grapple" or "the" after "source". "upset"
    // needs no context and changes from 1 to 21 alone.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"these + mixed",
         {{u"these"_s, ClassEnPluralPronoun}, {u"cook"_s, ClassEnNounOrVerb}},
         u"these:125 cook:31"_s},
        {"major stays",
         {{u"those"_s, ClassEnPluralPronoun}, {u"major"_s, ClassEnNounVerbOrAdjective}},
         u"those:125 major:5"_s},
        {"upset", {{u"upset"_s, ClassEnNounSingular}}, u"upset:21"_s},
        {"point to", {{u"point"_s, ClassEnNounOrVerb}, {u"to"_s, ClassEnPreposition}}, u"point:31 to:90"_s},
        {"grapple with",
         {{u"grapple"_s, ClassEnNounOrVerb}, {u"with"_s, ClassEnPreposition}},
         u"grapple:31 with:90"_s},
        {"source",
         {{u"rivers"_s, ClassEnNounPlural},
          {u"source"_s, ClassEnNounOrVerb},
          {u"the"_s, ClassEnDefiniteArticle}},
         u"rivers:15 source:31 the:116"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterStep(u"ResolveVerbsAfterPluralDeterminers", c.words).toStdString(), c.expected.toStdString());
    }
}

} // namespace
} // namespace wf::homographs_test
