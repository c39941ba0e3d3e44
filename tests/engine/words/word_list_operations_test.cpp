// Inserting, deleting, splitting and moving words and groups: each sequence of operations runs on a
// builder sentence and every step is checked against the words with their punctuation, the groups, the
// first-word mark and the sentence-start flag, with the list's invariants holding after each step.
#include "engine/pair_factory.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// "before<text>after" of every word, with the sentence's own texts around them.
QString render(TBaseExprWords& words) {
    QString text = words.TextBefore;
    for (int i = 0; i < words.GetCount(); ++i) {
        // Punctuation is fetched by place and the word separately, so the text shows whether an
        // operation carried both along or left the punctuation where it was.
        const TBeforeAfter& record = words.GetBeforeAfter(i);
        text += record.Before + u'<' + words.GetWord(i)->Text + u'>' + record.After;
    }
    return text + words.TextAfter;
}

// "59:i" for each word with the first-word mark, "S:i" for each with the sentence-start flag.
QString marks(TBaseExprWords& words) {
    // Two loops put the first-word marks before the sentence-start flags, so the string has a
    // fixed order. The two can sit on different words: after "So" is inserted in front of "The"
    // without taking the mark, the result is "59:1 S:0".
    QStringList items;
    for (int i = 0; i < words.GetCount(); ++i)
        if (words.GetWord(i)->HasFeature(FeatClauseStart)) items << QStringLiteral("59:%1").arg(i);
    for (int i = 0; i < words.GetCount(); ++i)
        if (words.GetWord(i)->SentenceStart) items << QStringLiteral("S:%1").arg(i);
    return items.join(u' ');
}

// One operation with the complete state expected after it. The groups are written as
// first-last:type, so "0-3:0 4-4:1" is a noun group over words 0 to 3 and a verb group on word 4;
// type 2 is a plain group. An operation that returns false is listed with the unchanged state of
// the step before.
struct Step {
    const char* what;
    std::function<bool(TBaseExprWords&)> op;
    bool result;
    QString text;
    QString groups;
    QString marks;
};

struct Sequence {
    const char* name;
    // The groups of "The old house is red.": 0-2 (type given), 3-3 verb.
    int nounGroupType;
    // The steps share one sentence, so their indices count the words left by the steps before.
    // Inserting or dropping a step shifts the expected texts and groups of those after it.
    std::vector<Step> steps;
};

void runSequence(const Sequence& sequence) {
    SCOPED_TRACE(sequence.name);
    // Word and group operations need neither a dictionary nor a snapshot, so both are null here.
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    SentenceBuilder b(list);
    b.word(u"The"_s).word(u"old"_s).word(u"house"_s).word(u"is"_s).word(u"red"_s).after(u"."_s);
    b.group(0, 2, sequence.nounGroupType).group(3, 3, GroupTypeVerb);
    TBaseExprWords& words = *b.words();
    // Stops the sequence if the starting sentence is already inconsistent, since later failures
    // would then say nothing about the operations.
    ASSERT_EQ(words.CheckInvariants(), QString());
    for (const Step& step : sequence.steps) {
        SCOPED_TRACE(step.what);
        // A failed check does not end the loop, and the next step runs on whatever state is there.
        // The first step reported is therefore the one to look at, and those after it may only be
        // consequences.
        EXPECT_EQ(step.op(words), step.result);
        EXPECT_EQ(render(words).toStdString(), step.text.toStdString());
        EXPECT_EQ(testing::groupsOf(words).toStdString(), step.groups.toStdString());
        EXPECT_EQ(marks(words).toStdString(), step.marks.toStdString());
        EXPECT_EQ(words.CheckInvariants().toStdString(), "");
    }
}

// Insertion takes any index up to the word count: with ten words, 10 appends "ok", and with
// eleven, 12 is refused. For moves the target is a gap counted before the word is taken out, so
// moving word 0 to 5 in a sentence of five words puts it last, and moving it to 1 changes nothing
// and returns false.
TEST(WordListOperations, Sequences) {
    // A word inserted inside a group joins it, while at its edges the flags decide: "now" at 6
    // leaves the group at 1-5, "here" at 6 widens it to 1-6. Deleting the first word passes on the
    // sentence start but not the first-word mark, so "59:0 S:0" becomes "S:0". Moving a word into
    // a noun group widens it, but cuts a plain group short, from 0-2 to 0-0. A group can be named
    // by any of its words, and a range may cut one: moving words 0 to 1 takes "The" out of 1-3.
    const Sequence sequences[] = {
        {"insert inside, at the start, after a group",
         GroupTypeNoun,
         {
             {"inside a group joins it",
              [](TBaseExprWords& w) { return w.InsertWord(1, u"very"_s, u"very"_s, false, false, false); },
              true, u"<The> <very> <old> <house> <is> <red>."_s, u"0-3:0 4-4:1"_s, u"59:0 S:0"_s},
             {"at a group's first word without joining shifts it",
              [](TBaseExprWords& w) { return w.InsertWord(0, u"So"_s, u"So"_s, false, false, false); }, true,
              u"<So> <The> <very> <old> <house> <is> <red>."_s, u"1-4:0 5-5:1"_s, u"59:1 S:0"_s},
             {"at a group's first word joining it, taking the first-word mark",
              [](TBaseExprWords& w) { return w.InsertWord(1, u"and"_s, u"and"_s, false, true, true); }, true,
              u"<So> <and> <The> <very> <old> <house> <is> <red>."_s, u"1-5:0 6-6:1"_s, u"59:1 S:0"_s},
             {"after a group's last word without widening",
              [](TBaseExprWords& w) { return w.InsertWord(6, u"now"_s, u"now"_s, false, false, false); },
              true, u"<So> <and> <The> <very> <old> <house> <now> <is> <red>."_s, u"1-5:0 7-7:1"_s,
              u"59:1 S:0"_s},
             {"after a group's last word widening it",
              [](TBaseExprWords& w) { return w.InsertWord(6, u"here"_s, u"here"_s, true, false, false); },
              true, u"<So> <and> <The> <very> <old> <house> <here> <now> <is> <red>."_s, u"1-6:0 8-8:1"_s,
              u"59:1 S:0"_s},
             {"at the end after a dot",
              [](TBaseExprWords& w) { return w.InsertWord(10, u"ok"_s, u"ok"_s, true, false, false); }, true,
              u"<So> <and> <The> <very> <old> <house> <here> <now> <is> <red>. <ok>"_s, u"1-6:0 8-8:1"_s,
              u"59:1 S:0"_s},
             {"beyond the end",
              [](TBaseExprWords& w) { return w.InsertWord(12, u"x"_s, u"x"_s, false, false, false); }, false,
              u"<So> <and> <The> <very> <old> <house> <here> <now> <is> <red>. <ok>"_s, u"1-6:0 8-8:1"_s,
              u"59:1 S:0"_s},
         }},
        {"delete",
         GroupTypeNoun,
         {
             {"a word inside a group", [](TBaseExprWords& w) { return w.DeleteWord(1); }, true,
              u"<The> <house> <is> <red>."_s, u"0-1:0 2-2:1"_s, u"59:0 S:0"_s},
             {"the last word hands its dot on", [](TBaseExprWords& w) { return w.DeleteWord(3); }, true,
              u"<The> <house> <is> ."_s, u"0-1:0 2-2:1"_s, u"59:0 S:0"_s},
             {"a word alone in its group takes the group", [](TBaseExprWords& w) { return w.DeleteWord(2); },
              true, u"<The> <house> ."_s, u"0-1:0"_s, u"59:0 S:0"_s},
             {"the first word hands on the capital", [](TBaseExprWords& w) { return w.DeleteWord(0); }, true,
              u"<house> ."_s, u"0-0:0"_s, u"S:0"_s},
             {"a bad index", [](TBaseExprWords& w) { return w.DeleteWord(1); }, false, u"<house> ."_s,
              u"0-0:0"_s, u"S:0"_s},
             {"the only word", [](TBaseExprWords& w) { return w.DeleteWord(0); }, true, u"."_s, u""_s, u""_s},
         }},
        {"move words",
         GroupTypeNoun,
         {
             {"to the next place changes nothing",
              [](TBaseExprWords& w) { return w.MoveWord(0, 1, true, true); }, false,
              u"<The> <old> <house> <is> <red>."_s, u"0-2:0 3-3:1"_s, u"59:0 S:0"_s},
             {"to its own place changes nothing",
              [](TBaseExprWords& w) { return w.MoveWord(2, 2, true, true); }, false,
              u"<The> <old> <house> <is> <red>."_s, u"0-2:0 3-3:1"_s, u"59:0 S:0"_s},
             {"into a noun group joins it", [](TBaseExprWords& w) { return w.MoveWord(4, 1, true, true); },
              true, u"<The> <red> .<old> <house> <is> "_s, u"0-3:0 4-4:1"_s, u"59:0 S:0"_s},
             {"the first word forward hands on both marks",
              [](TBaseExprWords& w) { return w.MoveWord(0, 5, true, true); }, true,
              u"<red> .<old> <house> <is> <The> "_s, u"0-2:0 3-3:1"_s, u"59:0 S:0"_s},
             {"backward onto the first word takes both marks",
              [](TBaseExprWords& w) { return w.MoveWord(4, 0, true, true); }, true,
              u"<The> <red> .<old> <house> <is> "_s, u"1-3:0 4-4:1"_s, u"59:0 S:0"_s},
             {"a word alone in its group moves with the group into another, which is cut",
              [](TBaseExprWords& w) { return w.MoveWord(4, 2, true, true); }, true,
              u"<The> <red> .<is> <old> <house> "_s, u"1-1:0 2-2:1"_s, u"59:0 S:0"_s},
         }},
        {"a plain group does not take a moved word in",
         GroupTypePlain,
         {
             {"the group ends before it", [](TBaseExprWords& w) { return w.MoveWord(4, 1, true, true); },
              true, u"<The> <red> .<old> <house> <is> "_s, u"0-0:2 4-4:1"_s, u"59:0 S:0"_s},
         }},
        {"move groups and ranges",
         GroupTypeNoun,
         {
             {"a group to the end", [](TBaseExprWords& w) { return w.MoveGroupOfWord(1, 5); }, true,
              u"<is> <red>. <The> <old> <house> "_s, u"0-0:1 2-4:0"_s, u"59:0 S:0"_s},
             {"a group onto itself", [](TBaseExprWords& w) { return w.MoveGroupOfWord(3, 2); }, false,
              u"<is> <red>. <The> <old> <house> "_s, u"0-0:1 2-4:0"_s, u"59:0 S:0"_s},
             {"a word without a group", [](TBaseExprWords& w) { return w.MoveGroupOfWord(1, 0); }, false,
              u"<is> <red>. <The> <old> <house> "_s, u"0-0:1 2-4:0"_s, u"59:0 S:0"_s},
             {"a range backward: a word alone, then a whole group",
              [](TBaseExprWords& w) { return w.MoveWordRange(1, 4, 0); }, true,
              u"<red>. <The> <old> <house>  <is> "_s, u"1-3:0 4-4:1"_s, u"59:0 S:0"_s},
             {"a range forward", [](TBaseExprWords& w) { return w.MoveWordRange(0, 1, 5); }, true,
              u"<old> <house>  <is> <red>. <The> "_s, u"0-1:0 2-2:1"_s, u"59:0 S:0"_s},
         }},
    };
    // Each sequence gets a fresh sentence inside runSequence, so the order of the sequences does
    // not matter.
    for (const Sequence& sequence : sequences)
        runSequence(sequence);
}

// Quotes belong to places in the sentence, not to the words beside them. When "b" moves forward
// past "c", the opening quote stays at the second place and now stands before "c", and the closing
// quote follows "c" directly.
TEST(WordListOperations, QuotesStayPut) {
    struct Case {
        const char* what;
        std::function<bool(TBaseExprWords&)> op;
        QString text;
    };
    const Case cases[] = {
        {"forward", [](TBaseExprWords& w) { return w.MoveWord(1, 3, false, false); }, u"<a> “<c>” <b> <d>"_s},
        {"backward", [](TBaseExprWords& w) { return w.MoveWord(2, 0, false, false); },
         u"<c> <a> “<b> ”<d>"_s},
        {"the whole sentence",
         [](TBaseExprWords& w) {
             // Moves the quotes of the full range to the end and back again without moving words.
             // The two calls must cancel out, so the expected text equals the starting one.
             w.MoveQuotes(0, 3, 4);
             w.MoveQuotes(0, 3, 0);
             return true;
         },
         u"<a> “<b> <c>” <d>"_s},
        {"an ellipsis stays at the end of its place",
         [](TBaseExprWords& w) {
             // The ellipsis has to be set before the move, because the check is that it stays at
             // the end, now behind "c", while "d" goes to the front.
             w.GetBeforeAfter(3).After = u"..."_s;
             return w.MoveWord(3, 0, false, false);
         },
         u"<d><a> “<b> <c>” ..."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The operations change the sentence, so each case needs its own.
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
        SentenceBuilder b(list);
        // The opening quote is stored before "b" and the closing one, with its space, after "c".
        // The empty text after "d" replaces the space that a built word otherwise has behind it,
        // so the rendering ends with the word.
        b.word(u"a"_s).word(u"b"_s).before(u"“"_s).word(u"c"_s).after(u"” "_s).word(u"d"_s).after(QString());
        EXPECT_TRUE(c.op(*b.words()));
        EXPECT_EQ(render(*b.words()).toStdString(), c.text.toStdString());
        EXPECT_EQ(b.words()->CheckInvariants(), QString());
    }
}

// A passage in brackets hangs on a word as nested sentences, so deleting that word must hand them
// to a neighbour. For the first word there is none in front, and they go to the word that follows.
TEST(WordListOperations, DeletingTheFirstWordKeepsItsBracketedPassage) {
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    SentenceBuilder b(list);
    b.word(u"(aside)"_s).nested([](SentenceBuilder& inner) { inner.word(u"inner"_s); }).word(u"rest"_s);
    TBaseExprWords& words = *b.words();
    // Asserted, as are the next two checks, because the line after them reaches through the word
    // into its nested sentence and needs both to exist.
    ASSERT_TRUE(words.DeleteWord(0));
    ASSERT_EQ(words.GetCount(), 1);
    ASSERT_TRUE(words.GetWord(0)->HasSubExpressions());
    EXPECT_EQ(NestedSentences(words.GetWord(0))->GetItem(0)->GetWords()->GetWord(0)->Text, u"inner"_s);
    // The word before index 0 would be GetWord(-1), which yields an object that can be asked. This
    // makes sure the passage was not hung there.
    EXPECT_FALSE(words.GetWord(-1)->HasSubExpressions());
    // A later word's passage goes to the word before it; a sole word's goes with it.
    b.word(u"tail"_s).nested([](SentenceBuilder& inner) { inner.word(u"second"_s); });
    ASSERT_TRUE(words.DeleteWord(1));
    // "rest" already holds the passage of the deleted first word, and the one from "tail" is added
    // to it: 1 + 1 = 2. Replacing the old one would give 1.
    EXPECT_EQ(words.GetWord(0)->SubExpressions->GetCount(), 2);
    // No neighbour is left to take the passages over, so the deletion has to succeed and leave a
    // consistent empty list.
    ASSERT_TRUE(words.DeleteWord(0));
    EXPECT_EQ(words.GetCount(), 0);
    EXPECT_EQ(words.CheckInvariants(), QString());
}

TEST(WordListOperations, SplitAtSpaces) {
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    SentenceBuilder b(list);
    // The double space is deliberate: it has to survive between the parts and must be counted in
    // their positions. The word covers 10 to 24, which matches its 14 characters, with the end
    // lying one past the last one.
    b.word(u"in"_s).word(u"New  York City"_s).after(u", "_s).set([](TBaseExprWord& w) {
        w.StartPos = 10;
        w.EndPos = 24;
        w.UpperCaseMark = 1;
        w.SourceToken = u"New  York City"_s;
    });
    b.word(u"now"_s).group(0, 1, GroupTypeNoun);
    TBaseExprWords& words = *b.words();
    // The result is the number of parts. A word without a space gives 0 and stays whole, and an
    // index outside the sentence gives -1, as checked at the end.
    EXPECT_EQ(words.SplitAtSpaces(1), 3);
    EXPECT_EQ(render(words).toStdString(), u"<in> <New>  <York> <City>, <now> "_s.toStdString());
    QStringList positions;
    // Each part is placed by its offset in the old word: "New" takes 10-13, the two spaces fill 13
    // and 14, "York" takes 15-19, and "City" ends at 24 like the whole word did.
    for (int i = 1; i <= 3; ++i)
        positions << QStringLiteral("%1-%2").arg(words.GetWord(i)->StartPos).arg(words.GetWord(i)->EndPos);
    EXPECT_EQ(positions.join(u' '), u"10-13 15-19 20-24"_s);
    // Checked on the last part, which also receives the comma that followed the whole word.
    EXPECT_EQ(words.GetWord(3)->UpperCaseMark, 1);
    EXPECT_EQ(words.GetWord(2)->SourceToken, u"York"_s);
    EXPECT_EQ(words.CheckInvariants(), QString());
    EXPECT_EQ(words.SplitAtSpaces(0), 0);
    EXPECT_EQ(words.SplitAtSpaces(9), -1);
}

// A word whose normalisation gives a base form (a trailing "s" cut off) and counts its runs.
class CountingWord : public TPlainExprWord {
public:
    using TPlainExprWord::TPlainExprWord;
    void Normalize() override {
        ++normalized;
        // chopped returns a shortened copy, so Text keeps the written form: "widgets" stays as it
        // is while the base form becomes "widget".
        BaseForm = Text.endsWith(u's') ? Text.chopped(1) : Text;
        // The added meaning is a trace for the test. If the count is 0 although the word was
        // normalised, the meanings were cleared afterwards.
        Meanings.Add();
    }
    int normalized = 0;
};

// Supplies the counting words to the list. The static_cast in the next test is valid just because
// words are created here.
class CountingFactory : public TPlainPairFactory {
public:
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override {
        return std::make_unique<CountingWord>(&list);
    }
};

TEST(WordListOperations, AddWord) {
    testing::InMemoryPair pair;
    // The two entries are found in different ways: "gizmo" matches the text as written, while
    // "widgets" matches "widget" only once its base form is known.
    pair.notTranslated({u"gizmo _ "_s, u"widget _ F"_s});
    // Installed before the list and its words are made, so that they are created through this
    // factory. It is kept in a local guard, which ties the replacement to this test.
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<CountingFactory>());
    TExpressions list(nullptr, LanguageEnglish, LanguageGerman, testing::makeSnapshot());
    // The expression must exist before the next line takes a reference to its words.
    ASSERT_GE(list.AddExpression(), 0);
    TBaseExprWords& words = *list.GetItem(0)->GetWords();
    auto count = [&words](int i) { return static_cast<CountingWord*>(words.GetWord(i))->normalized; };
    const FeatureSet none;
    // A bracket is punctuation and does not become a word. As no word exists yet, it goes with its
    // leading space into the text before the sentence.
    words.AddWord(u"("_s, u" "_s, u""_s, u"("_s, false, 0, 1, none);
    EXPECT_EQ(words.GetCount(), 0);
    EXPECT_EQ(words.TextBefore, u" ("_s);
    words.AddWord(u"houses"_s, u"  "_s, u" "_s, u"Houses"_s, true, 1, 7, FeatureSetOf({FeatQuestionWord}));
    // The quotation mark comes after a word, so it ends up in the text behind "houses" together
    // with its own surroundings, as ["]. The call after it, with x and y, leaves nothing in the
    // rendered text.
    words.AddWord(u"\""_s, u"["_s, u"]"_s, u"\""_s, false, 8, 9, none);
    words.AddWord(u""_s, u"x"_s, u"y"_s, u""_s, false, 9, 9, none);
    words.AddWord(u"gizmo"_s, u""_s, u" "_s, u"gizmo"_s, false, 10, 15, none);
    words.AddWord(u"widgets"_s, u""_s, u" "_s, u"widgets"_s, false, 16, 23, none);
    // "+" and "-" are both signs that become words, but only "+" is passed with the feature for
    // words without word characters. That feature is what marks it as not to be translated below.
    words.AddWord(u"+"_s, u""_s, u""_s, u"+"_s, false, 24, 25, FeatureSetOf({FeatWordWithoutWordChars}));
    words.AddWord(u"-"_s, u""_s, u""_s, u"-"_s, false, 25, 26, none);
    EXPECT_EQ(render(words).toStdString(), u" (  <houses> [\"]<gizmo> <widgets> <+><->"_s.toStdString());
    // Eight calls give five words: the bracket, the quotation mark and the call without text add
    // none.
    EXPECT_EQ(words.GetCount(), 5);
    TBaseExprWord* first = words.GetWord(0);
    // The call passed only the question feature. The first-word mark and the sentence start are
    // added by the list, and they go to "houses" although the bracket came earlier.
    EXPECT_TRUE(first->HasFeature(FeatClauseStart));
    EXPECT_TRUE(first->HasFeature(FeatQuestionWord));
    EXPECT_EQ(first->SentenceStart, 1);
    EXPECT_EQ(first->SourceToken, u"Houses"_s);
    EXPECT_EQ(first->StartPos, 1);
    EXPECT_EQ(first->EndPos, 7);
    EXPECT_EQ(count(0), 1);
    EXPECT_FALSE(words.GetWord(1)->HasFeature(FeatClauseStart));
    struct Expect {
        int index;
        bool doNotTranslate;
        int normalized;
        int meanings;
    };
    // "gizmo" is recognised before normalising, so it has 0 runs and no meanings. "widgets" needs
    // one run to get its base form, is recognised then and loses its meaning. "+" is excluded by
    // its feature without a run. "houses" and "-" are ordinary words with one run and one meaning.
    const Expect expected[] = {
        {0, false, 1, 1}, {1, true, 0, 0}, {2, true, 1, 0}, {3, true, 0, 0}, {4, false, 1, 1}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.index);
        TBaseExprWord* word = words.GetWord(e.index);
        EXPECT_EQ(word->HasAllFeatures(DoNotTranslateFeatures()), e.doNotTranslate);
        EXPECT_EQ(count(e.index), e.normalized);
        EXPECT_EQ(word->Meanings.GetCount(), e.meanings);
        // Adding words creates no groups, so each points to the list's shared empty group instead
        // of null.
        EXPECT_EQ(word->GetGroup(), words.GetEmptyGroup());
    }
    EXPECT_EQ(words.CheckInvariants(), QString());
}

TEST(WordListOperations, FeaturesCapitalAndGroupTexts) {
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    SentenceBuilder b(list);
    b.word(u"a"_s)
        .set([](TBaseExprWord& w) { w.ProducesOutput = 0; })
        .word(u"b"_s)
        .features({FeatProductCode, FeatParticipleAfterHaving});
    b.word(u"c"_s).features({FeatParticipleAfterHaving, FeatPerfect}).word(u"d"_s).group(1, 3, GroupTypeNoun);
    TBaseExprWords& words = *b.words();
    // Gathers features from words 1 to 2 into word 3, limited to the given set. The product code
    // comes from word 1 and the perfect from word 2, while the participle feature that both carry
    // is outside the set and must not arrive.
    words.CollectFeatures(1, 2, 3, FeatureSetOf({FeatProductCode, FeatPerfect, FeatProgressive}));
    EXPECT_TRUE(words.GetWord(3)->HasAllFeatures(FeatureSetOf({FeatProductCode, FeatPerfect})));
    EXPECT_FALSE(words.GetWord(3)->HasFeature(FeatParticipleAfterHaving));
    // The range runs past the four words, so nothing is copied, although word 1 inside it has the
    // feature.
    words.CollectFeatures(1, 9, 0, FeatureSetOf({FeatProductCode}));
    EXPECT_FALSE(words.GetWord(0)->HasFeature(FeatProductCode));

    // Word 0 produces no output, so the capital has to pass to word 1, the first one that is
    // written.
    words.MoveSentenceCapital();
    EXPECT_EQ(words.GetWord(1)->SentenceStart, 1);

    TBaseExprGroup* group = words.GetGroup(0);
    // The texts are joined with a space and trimmed at the outer ends only: " zu " and "dem"
    // become "zu  dem", with the inner double space kept.
    group->TextsBefore = {u" zu "_s, u"dem"_s};
    group->TextsAfter = {u"hin"_s};
    // Word 1 opens the group but is no longer written, so the texts before the group must move to
    // word 2, the first with output. Otherwise they would be lost with the silent word. "hin"
    // stays with the last word, 3.
    words.GetWord(1)->ProducesOutput = 0;
    struct Case {
        int word;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {0, u""_s, u""_s}, {1, u""_s, u""_s}, {2, u"zu  dem"_s, u""_s}, {3, u""_s, u"hin"_s}};
    for (const Case& c : cases) {
        // The values start as "old" to prove that both are overwritten even for a word that has no
        // text to receive, such as word 0.
        QString before = u"old"_s;
        QString after = u"old"_s;
        words.GetGroupPrefixSuffix(c.word, before, after);
        EXPECT_EQ(before, c.before) << c.word;
        EXPECT_EQ(after, c.after) << c.word;
    }
    // A one-word group of a word without output still hands out its texts.
    words.AddGroup(0, GroupTypeNoun);
    // Index 0 now means the new group at word 0 and no longer the group of words 1 to 3, so the
    // group is fetched again.
    words.GetGroup(0)->TextsBefore = {u"x"_s};
    QString before;
    QString after;
    words.GetGroupPrefixSuffix(0, before, after);
    EXPECT_EQ(before, u"x"_s);

    words.TextBefore = u"("_s;
    words.TextAfter = u")."_s;
    EXPECT_EQ(words.GetSentenceBefore(), u"("_s);
    // Replacing the text before the sentence must leave the text after it alone, which the last
    // check confirms.
    words.SetSentenceBefore(u""_s);
    EXPECT_EQ(words.GetSentenceBefore(), u""_s);
    EXPECT_EQ(words.GetSentenceAfter(), u")."_s);
}

} // namespace
} // namespace wf
