// Object and predicative kinds of the noun groups after verbs.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::object_kinds_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Checks the two passes that write a kind onto noun groups already in the sentence:
// SetObjectGroupKinds for groups after a verb, SetPredicativeGroupKinds for groups after verbs
// such as "become", "seem" and "be". A table row holds the words and the groups with the kinds
// they start from; the pass runs on a fresh Sentence, and groups() prints the group list as one
// string to compare with the expected one. The starting kind counts as much as the words, since
// some kinds must be kept and others replaced. Rows use base() where the verb's text is not its
// base form. The last test goes one step further and reads the translation the subject gets from
// the predicate's kind.
std::function<void(TExprWordEn&)> base(const char16_t* form) {
    const QString b = QString::fromUtf16(form);
    return [b](TExprWordEn& w) { w.BaseForm = b; };
}

// The groups as "first-last:kind" plus "f0"/"f23" for the flags asked about.
QString groups(Sentence& t) {
    QStringList out;
    TBaseExprWords* ws = t.s->GetWords();
    for (int g = 0; g < ws->GetGroupCount(); ++g) {
        const TBaseExprGroup* group = ws->GetGroup(g);
        // A group with a negative First is left out of the string, so it can neither satisfy nor
        // break an expectation.
        if (group->First < 0) continue;
        // First and Last are word indexes from 0, both inclusive: "a book" in "give him a book"
        // prints as 2-3, followed by the numeric code of its kind.
        QString item = QString::number(group->First) + u'-' + QString::number(group->Last) + u':' +
                       QString::number(GroupKindCode(group->Kind));
        // The flags are appended without a separator and in this fixed order. An item without a
        // suffix therefore also asserts that both flags are off: "1-1:17" fails if the pair flag
        // is set.
        if (group->HasFlag(GFlagTwoObjectPair)) item += u"f0"_s;
        if (group->HasFlag(GFlagChainGender2)) item += u"f23"_s;
        out << item;
    }
    return out.join(u' ');
}

// The groups are the state before the pass, as first word, last word and kind; expected is the
// state after it, in the format of groups().
struct Row {
    const char* name;
    std::vector<Word> words;
    std::vector<Group> groups;
    const char16_t* expected;
};

// An open group (kind 0) after a verb becomes 12. With two of them, "him" gets 17 and "a book" 12,
// and both get f0; "tell me that he comes" gives 17 without f0, as no second object group follows.
// Kinds already set, here 7 and 51, are kept. In the last two rows the verb closes group 0-1 both
// times, and only the -ing form makes "money" an object.
TEST(EnglishObjectKinds, ObjectRun) {
    const std::vector<Row> rows = {
        {"give him a book: a double object",
         {{u"give", ClassEnVerbBase, CatVerb},
          {u"him", ClassEnPronoun, CatPronoun},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"book", ClassEnNounSingular, CatNoun}},
         {{1, 1, 0}, {2, 3, 0}},
         u"1-1:17f0 2-3:12f0"},
        {"tell me that ...: the person told is the first object",
         {{u"tell", ClassEnVerbBase, CatVerb},
          {u"me", ClassEnPronoun, CatPronoun},
          {u"that", ClassNoOutput, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"comes", ClassEnVerbThirdPerson, CatVerb}},
         {{1, 1, 0}, {3, 3, 7}},
         u"1-1:17 3-3:7"},
        {"tell the story: the object",
         {{u"tell", ClassEnVerbBase, CatVerb},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"story", ClassEnNounSingular, CatNoun}},
         {{1, 2, 0}},
         u"1-2:12"},
        {"over an adverb and not",
         {{u"did", ClassEnPastForm, CatVerb},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"often", ClassNoOutput, CatAdverb},
          {u"films", ClassEnNounPlural, CatNoun}},
         {{4, 4, 0}},
         u"4-4:12"},
        {"a group with a kind keeps it",
         {{u"saw", ClassEnPastForm, CatVerb}, {u"yesterday", ClassEnNounSingular, CatNoun}},
         {{1, 1, 51}},
         u"1-1:51"},
        {"an -ing form that closes its group takes an object",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"making", ClassEnIngForm, CatVerb},
          {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}, {2, 2, 0}},
         u"0-1:0 2-2:12"},
        {"a verb inside a noun group is passed",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"run", ClassEnVerbBase, CatVerb},
          {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}, {2, 2, 0}},
         u"0-1:0 2-2:0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row has its own text and sentence, so marks left by one row cannot reach the next,
        // and the group indexes of the row count from its own first word.
        EnglishText text(TargetGerman);
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->SetObjectGroupKinds();
        EXPECT_EQ(groups(t), QString::fromUtf16(r.expected));
        // A later run (the pass runs three times in the analysis) changes nothing.
        t.s->SetObjectGroupKinds();
        // The same string is expected again because the second run meets groups that now have
        // kinds. A run that chose afresh, for example 12 for "him" in place of 17, would show up
        // here.
        EXPECT_EQ(groups(t), QString::fromUtf16(r.expected));
    }
}

// Here a kind already set can be replaced: after "become" the 12 of "a teacher" turns into 25,
// while after "seem" and "read" it stays 12. An adjective group after "seem" gets 18. After "it1"
// and "be" a noun group gets 26 and the subject group f23; the time feature on "Monday" prevents
// both.
TEST(EnglishObjectKinds, PredicativeRun) {
    // Marks "will" as an auxiliary, so the verb that decides the first row is "become" behind it.
    const auto aux = [](TExprWordEn& w) { w.AuxiliaryMark = 1; };
    const std::vector<Row> rows = {
        {"He will become a teacher: the text become",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"will", ClassEnNounAdjectiveOrModifier, CatVerb, aux},
          {u"become", ClassEnVerbBase, CatVerb},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {3, 4, 12}},
         u"0-0:7 3-4:25"},
        {"He became a teacher: the base form become",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"became", ClassEnPastForm, CatVerb, base(u"become")},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 12}},
         u"0-0:7 2-3:25"},
        {"He seems happy: an adjectival predicate",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"seems", ClassEnVerbThirdPerson, CatVerb, base(u"seem")},
          {u"happy", ClassEnAdjective, CatAdjective}},
         {{0, 0, 7}, {2, 2, 0}},
         u"0-0:7 2-2:18"},
        {"He seems a fool: seem takes no nominal predicate",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"seems", ClassEnVerbThirdPerson, CatVerb, base(u"seem")},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"fool", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 12}},
         u"0-0:7 2-3:12"},
        {"He read a book: no copula",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"read", ClassEnPastForm, CatVerb},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"book", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 12}},
         u"0-0:7 2-3:12"},
        {"It is a problem: the predicate of an it subject",
         {{u"it1", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, base(u"be")},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"problem", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 0}},
         u"0-0:7f23 2-3:26"},
        {"a time noun is no predicate",
         {{u"it1", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, base(u"be")},
          {u"Monday", ClassEnNounSingular, CatNoun,
           [](TExprWordEn& w) { w.AddFeature(FeatTimeExpression); }}},
         {{0, 0, 7}, {2, 2, 0}},
         u"0-0:7 2-2:0"},
        {"after a clause word the search stops",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, base(u"be")},
          {u"who", ClassEnPronoun, CatPronoun},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {3, 4, 0}},
         u"0-0:7 3-4:0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        // SetObjectGroupKinds is not run first; the rows write the object kind 12 by hand where
        // the pass has to meet it.
        t.s->SetPredicativeGroupKinds();
        EXPECT_EQ(groups(t), QString::fromUtf16(r.expected));
    }
}

// German says "es" before "sein" and a predicate noun whatever the noun's gender ("Es ist ein Hund"), so
// the "it" subject of a kind-26 predicate is rendered "es"; "this" and other targets keep their reading.
TEST(EnglishObjectKinds, ItBeforeBeAndANounIsEsForGerman) {
    const struct {
        const char* name;
        int target;
        const char16_t* subject;
        bool es;
    } rows[] = {
        {"It is a dog", TargetGerman, u"it1", true},
        {"this keeps das", TargetGerman, u"this", false},
        {"Polish keeps its own reading", TargetPolish, u"it1", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The entry of "it1" lists "er" before "es", so the German row shows the predicate
        // choosing "es" over the first translation. The Polish row uses the same entries and
        // changes only the target.
        EnglishText text(r.target, {.Main = {u"it1_50 er *60b;es *60"_s, u"this_50 das *60a"_s,
                                             u"dog_1 Hund *11"_s}});
        Sentence t(text, {}, {});
        t.add({{r.subject, ClassEnPronoun, CatPronoun},
               {u"is", ClassEnVerbThirdPerson, CatVerb, base(u"be")},
               {u"a", ClassEnIndefiniteArticle, CatDeterminer},
               {u"dog", ClassEnNounSingular, CatNoun}},
              {{0, 0, 7}, {2, 3, 0}});
        t.s->SetPredicativeGroupKinds();
        // Word 2 is "a", the first word of the predicate group. The kind is the same in all three
        // rows, so what differs between them is the rendering of the subject, not the marking.
        EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindItPredicate);
        // Compares two truth values: a row with es false only demands that the translation is
        // something other than "es". The streamed text shows what came out instead.
        EXPECT_EQ(t.s->MainTranslationOf(0) == u"es"_s, r.es) << t.s->MainTranslationOf(0).toStdString();
    }
}

} // namespace
} // namespace wf::object_kinds_test
