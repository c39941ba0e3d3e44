// Collocations of the English analysis: which line of a headword applies to a word (mark, conditions,
// pattern around the word), what a match does, and that the pass leaves the dictionary's own lines alone.

#include "engine/english/analysis.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::collocations_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The plain renderings that a word keeps when no collocation line applies, so a row that expects
// "machen" or "Seite" is a row without a match. Both "make" and "made" have an entry, since words
// are looked up by their text and a past form must still fall back to "machen".
const QStringList Lexicon = {
    u"make_6 machen *40t"_s,     u"made_6 machen *40t"_s, u"decision_1 Entscheidung *21"_s,
    u"lie_6 liegen *50i"_s,      u"lay_6 liegen *50i"_s,  u"house_1 Haus *11"_s,
    u"number_1 Zahl *21"_s,      u"it_50 es *60"_s,       u"side_1 Seite *21"_s,
    u"avoid_6 vermeiden *50t"_s, u"go_6 gehen *50s"_s,    u"late_4 spät *70"_s};

// A builder over an analysis sentence whose words are looked up in the text's dictionary (their text,
// base form, class and category stay as the test gives them).
struct Sentence {
    // The expression is built on the list that the text object holds and is then handed over to
    // the builder. The list stays with the text object, so a test declares its EnglishText before
    // the Sentence and keeps it alive as long as the Sentence.
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    // Adds one word and returns the sentence itself, so that calls can be chained in sentence
    // order. The position in that order, counted from 0, is the index that w, main and the groups
    // use. An empty base means that the text is its own base form: "make" gets "make", while
    // "made" has to be given "make".
    Sentence& word(const QString& text, TWordClass wordClass, TCategory category, const QString& base = {}) {
        b.word(text, wordClass, category);
        TBaseExprWord* last = b.last();
        // The lookup has to come before the four assignments, since it may fill the same fields
        // from the dictionary entry; in the reverse order the test's class and category could be
        // lost.
        last->LookUpText();
        last->Text = text;
        last->BaseForm = base.isEmpty() ? text : base;
        last->WordClass = wordClass;
        last->Category = category;
        return *this;
    }
    // The first rendering of word i.
    QString main(int i) {
        QString text;
        w(i)->GetMainTranslation(false, text);
        return text;
    }
    EnglishBuilder b;
};

// "we make a decision": we (subject), make, a decision (object, head "decision").
void weMakeADecision(Sentence& t) {
    t.word(u"we"_s, ClassEnPronoun, CatPronoun)
        .word(u"make"_s, ClassEnVerbBase, CatVerb)
        .word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
    t.word(u"decision"_s, ClassEnNounSingular, CatNoun);
    t.b.group(0, 0, GroupTypeNoun, KindSubject).group(2, 3, GroupTypeNoun, KindObject);
    // The pattern "make_decision" is compared with the head of the object group, words 2 to 3, so
    // the mark belongs on "decision" and not on the article in front of it.
    t.w(0)->AddFeature(FeatGroupHead);
    t.w(3)->AddFeature(FeatGroupHead);
    t.w(1)->AddFeature(FeatTransitive);
}

TEST(EnglishCollocations, VerbLinesInDictionaryOrder) {
    // The sentence starts out the same in each row; the lines or one edit differ. With several
    // lines their order counts: "make_a decision" is passed over, the next line gives "treffen",
    // and "fällen" from the third line is not taken although its pattern is the same.
    const struct {
        const char* name;
        QStringList lines;
        std::function<void(Sentence&)> edit;
        QString expected; // rendering of "make" afterwards
    } rows[] = {
        {"a line that names the object's head", {u"make_decision = treffen *50t"_s}, {}, u"treffen"_s},
        {"the first line that matches wins",
         {u"make_a decision = eine Entscheidung treffen"_s, u"make_decision = treffen *50t"_s,
          u"make_decision = fällen *40t"_s},
         {},
         u"treffen"_s},
        {"a pattern word that is not there", {u"make_mistake = begehen *50t"_s}, {}, u"machen"_s},
        {"an empty pattern matches on the mark alone", {u"make_ v. = tun *50t"_s}, {}, u"tun"_s},
        {"vi on a transitive use", {u"make_decision vi = treffen *50t"_s}, {}, u"machen"_s},
        {"intransitive use without vi",
         {u"make_decision = treffen *50t"_s},
         [](Sentence& t) { t.w(1)->AddFeature(FeatIntransitive); },
         u"machen"_s},
        {"{neg} on a verb without negation", {u"make_decision {neg} = treffen *50t"_s}, {}, u"machen"_s},
        {"{neg} on a negated verb",
         {u"make_decision {neg} = treffen *50t"_s},
         [](Sentence& t) { t.w(1)->Negation1 = 1; },
         u"treffen"_s},
        {"{question} outside a question", {u"make_decision {question} = treffen *50t"_s}, {}, u"machen"_s},
        {"{cont} needs the continuous aspect",
         {u"make_decision {cont} = treffen *50t"_s},
         [](Sentence& t) { t.w(1)->Aspect = 2; },
         u"treffen"_s},
        {"a word-form filter that leaves the text out",
         {u"make_decision {F:makes} = treffen *50t"_s},
         {},
         u"machen"_s},
        {"a word-form filter that holds the text",
         {u"make_decision {F:make} = treffen *50t"_s},
         {},
         u"treffen"_s},
        {"an adjective mark on a verb", {u"make_decision a. = treffen *50t"_s}, {}, u"machen"_s},
        {"a rendering fixed by a rule",
         {u"make_decision = treffen *50t"_s},
         [](Sentence& t) { t.w(1)->AddFeature(FeatRenderingFixedByRule); },
         u"machen"_s},
        {"an auxiliary taken into a chain",
         {u"make_decision = treffen *50t"_s},
         [](Sentence& t) { t.w(1)->AddFeature(FeatModalGoverning); },
         u"machen"_s},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = r.lines});
        Sentence t(text);
        weMakeADecision(t);
        // An empty std::function throws when called, so rows without an edit have to be skipped
        // here. The edit needs the words in place and must precede the pass, which reads features,
        // negation and aspect from them.
        if (r.edit) r.edit(t);
        t.s().ApplyCollocations();
        EXPECT_EQ(t.main(1), r.expected) << r.name;
        // The mark is set exactly when a line has matched. As no line in the rows renders
        // "machen", any other rendering tells that one did.
        EXPECT_EQ(t.w(1)->HasFeature(FeatTranslationSetByRule), r.expected != u"machen") << r.name;
        EXPECT_EQ(t.main(3), u"Entscheidung") << r.name;
    }
}

TEST(EnglishCollocations, TheBaseFormsLinesHideTheTexts) {
    for (bool baseHasLines : {true, false}) {
        QStringList lines = {u"made_decision = traf *50t"_s};
        // "mistake" is not in the sentence, so this line cannot match. Its presence is enough to
        // keep the lines of "made" from being used, and the verb ends up with "machen" from the
        // main dictionary; without it the pass goes on to "made" and finds "traf".
        if (baseHasLines) lines << u"make_mistake = begehen *50t"_s;
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = lines});
        Sentence t(text);
        t.word(u"we"_s, ClassEnPronoun, CatPronoun)
            .word(u"made"_s, ClassEnPastForm, CatVerb, u"make"_s)
            .word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer);
        t.word(u"decision"_s, ClassEnNounSingular, CatNoun);
        t.b.group(0, 0, GroupTypeNoun, KindSubject).group(2, 3, GroupTypeNoun, KindObject);
        t.w(3)->AddFeature(FeatGroupHead);
        t.s().ApplyCollocations();
        EXPECT_EQ(t.main(1), baseHasLines ? u"machen"_s : u"traf"_s) << baseHasLines;
    }
}

TEST(EnglishCollocations, PassiveVerbFindsItsObjectAsSubject) {
    // "the decision was made": "D" of a passive verb without "vi" or "S" is sought as the subject.
    for (int voice : {2, 0}) {
        // "D" stands for the verb's object. The sentence has no object group, only the subject
        // group "the decision", so the line can match in one way: by taking that subject for "D",
        // which happens for voice 2, the passive, and not for voice 0.
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {u"make_D = getroffen *50t"_s}});
        Sentence t(text);
        t.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"decision"_s, ClassEnNounSingular, CatNoun);
        t.word(u"was"_s, ClassEnPastForm, CatVerb, u"be"_s)
            .word(u"made"_s, ClassEnPastParticiple, CatVerb, u"make"_s);
        t.b.group(0, 1, GroupTypeNoun, KindSubject);
        t.w(1)->AddFeature(FeatGroupHead);
        t.w(3)->Voice = voice;
        t.s().ApplyCollocations();
        EXPECT_EQ(t.main(3), voice == 2 ? u"getroffen"_s : u"machen"_s) << voice;
    }
}

TEST(EnglishCollocations, FormsOfLie) {
    const struct {
        const char* text;
        bool applies;
    } rows[] = {{"lay", true}, {"lies", false}, {"lain", false}};
    for (const auto& r : rows) {
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {u"lie_ v. {lay} = lag *50i"_s}});
        Sentence t(text);
        // The three forms get the same class and the same base form "lie", so the line is found
        // for each of them and the filter "{lay}" is left to decide by the text.
        t.word(u"it"_s, ClassEnPronoun, CatPronoun)
            .word(QString::fromLatin1(r.text), ClassEnPastForm, CatVerb, u"lie"_s);
        t.s().ApplyCollocations();
        EXPECT_EQ(t.main(1) == u"lag", r.applies) << r.text;
    }
}

// "the house number": noun lines ask for the group's head unless their first token is a literal word.
TEST(EnglishCollocations, NounLines) {
    const struct {
        const char* name;
        QString line;
        int number; // of "house"
        bool applies;
    } rows[] = {
        {"a literal first word passes the head test", u"house_W number s. = Hausnummer *21"_s, 1, true},
        {"another pattern needs the head", u"house_number s. = Hausnummer *21"_s, 1, false},
        {"{plur} never on a singular word", u"house_W number {plur} s. = Hausnummern *21"_s, 1, false},
        {"{plur} on a plural word", u"house_W number {plur} s. = Hausnummern *21"_s, 2, true},
        {"{sing} on a plural word", u"house_W number {sing} s. = Hausnummer *21"_s, 2, false},
        {"C needs a countable word", u"house_W number C s. = Hausnummer *21"_s, 1, false},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {r.line}});
        Sentence t(text);
        t.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .word(u"number"_s, ClassEnNounSingular, CatNoun);
        t.b.group(0, 2, GroupTypeNoun, KindObject);
        // The head is "number", so "house" fails the head test in every row. The line
        // "house_number" is refused for that reason, while "house_W number" gets past the test and
        // is then subject to its number and countability conditions.
        t.w(2)->AddFeature(FeatGroupHead);
        t.w(1)->Number = r.number;
        t.s().ApplyCollocations();
        // The prefix covers the singular "Hausnummer" and the plural "Hausnummern" alike, and the
        // plain rendering "Haus" does not start with it.
        EXPECT_EQ(t.main(1).startsWith(u"Hausnummer"), r.applies) << r.name;
    }
}

// "he is late": adjective lines by their conditions; feature 10 lets a word of another category take them.
TEST(EnglishCollocations, AdjectiveLines) {
    const struct {
        const char* name;
        QString line;
        testing::TKindArg kind;
        TCategory category;
        bool nationalityAsPersonNoun;
        bool applies;
    } rows[] = {
        {"{be} in a predicative group", u"late_ a. {be} = verspätet *70"_s, KindPredicative, CatAdjective,
         false, true},
        {"{be} elsewhere", u"late_ a. {be} = verspätet *70"_s, KindObject, CatAdjective, false, false},
        {"{AT} in a predicative group", u"late_ a. {AT} = verspätet *70"_s, KindPredicative, CatAdjective,
         false, false},
        {"{compar} on the base degree", u"late_ a. {compar} = verspätet *70"_s, KindPredicative, CatAdjective,
         false, false},
        {"another category with feature 10", u"late_ a. = verspätet *70"_s, KindPredicative, CatAdverb, true,
         true},
        {"another category without it", u"late_ a. = verspätet *70"_s, KindPredicative, CatAdverb, false,
         false},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {r.line}});
        Sentence t(text);
        t.word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s)
            .word(u"late"_s, ClassEnAdjective, r.category);
        t.b.group(0, 0, GroupTypeNoun, KindSubject).group(2, 2, GroupTypeNoun, r.kind);
        // With the category adverb the word is refused by an adjective line. This feature lets it
        // through, as the last two rows show with the same line and kind.
        if (r.nationalityAsPersonNoun) t.w(2)->AddFeature(FeatNationalityAsPersonNoun);
        t.s().ApplyCollocations();
        EXPECT_EQ(t.main(2) == u"verspätet", r.applies) << r.name;
    }
}

TEST(EnglishCollocations, PronounLinesNeedAPositionMarker) {
    for (const QString& line : {u"it_ z. AF = das *60"_s, u"it_ z. = das *60"_s}) {
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {line}});
        Sentence t(text);
        t.word(u"it"_s, ClassEnPronoun, CatPronoun).word(u"lay"_s, ClassEnPastForm, CatVerb, u"lie"_s);
        t.s().ApplyCollocations();
        // The expected rendering is read off the line itself: "das" where the marker "AF" is
        // present, "es" from the main dictionary where it is not.
        EXPECT_EQ(t.main(0), line.contains(u"AF") ? u"das"_s : u"es"_s) << line.toStdString();
    }
}

// "on the side": a noun line opening with a preposition and "X" drops the "X" on its own copy.
TEST(EnglishCollocations, DroppedTokenStaysInTheDictionary) {
    EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = {u"side_on X s. = Seite2 *21"_s}});
    Sentence t(text);
    t.word(u"on"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"side"_s, ClassEnNounSingular, CatNoun);
    // The preposition stays outside the group, which spans "the side" only. The pattern "on X" is
    // met all the same by the "on" in front of the group whose head is "side".
    t.b.group(1, 2, GroupTypeNoun, KindPrepositional);
    t.w(2)->AddFeature(FeatGroupHead);
    t.s().ApplyCollocations();
    EXPECT_EQ(t.main(2), u"Seite2");
    std::vector<TCollocation> records;
    // Asks the dictionary again after the pass has matched the line. If the pass had shortened the
    // dictionary's own record, Parts would hold "on" alone here and a later sentence would be
    // compared with a changed pattern.
    ASSERT_TRUE(t.s().Subset->Collocations->FindRecords(u"side"_s, records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Parts, (QStringList{u"on"_s, u"X"_s}));

    // Not the head of its group: no match.
    EnglishText second(TargetGerman, {.Main = Lexicon, .Collocations = {u"side_on X s. = Seite2 *21"_s}});
    Sentence u(second);
    u.word(u"on"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"side"_s, ClassEnNounSingular, CatNoun);
    u.word(u"door"_s, ClassEnNounSingular, CatNoun);
    // The group now runs on to "door", which becomes its head, so "side" fails the head test and
    // keeps "Seite".
    u.b.group(1, 3, GroupTypeNoun, KindPrepositional);
    u.w(3)->AddFeature(FeatGroupHead);
    u.s().ApplyCollocations();
    EXPECT_EQ(u.main(2), u"Seite");
}

// "he avoids to go": the infinitive of "{gerundium}" takes the gerund form; "{gerundiumdo2}" adds
// "do " (Polish only).
TEST(EnglishCollocations, InfinitiveForms) {
    const struct {
        int target;
        QString line;
        int negation;
        const char* before;
        bool formSet;
    } rows[] = {
        {TargetPolish, u"avoid_inf$ = unikać *8 {gerundium}"_s, -1, "", true},
        {TargetPolish, u"avoid_inf$ = unikać *8 {gerundiumdo2}"_s, -1, "do ", true},
        {TargetPolish, u"avoid_inf$ = unikać *8 {gerundiumdo2}"_s, 1, "nie do ", true},
        {TargetGerman, u"avoid_inf$ = vermeiden *50t {gerundiumdo2}"_s, -1, "", false},
        {TargetPolish, u"avoid_inf$ = unikać *8 {Inf+by}"_s, -1, "by ", true},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon, .Collocations = {r.line}});
        Sentence t(text);
        t.word(u"they"_s, ClassEnPronoun, CatPronoun).word(u"avoid"_s, ClassEnVerbBase, CatVerb);
        t.word(u"to"_s, ClassEnPreposition, CatParticle).word(u"go"_s, ClassEnVerbBase, CatVerb);
        t.w(3)->FormCode = TenseInfinitive;
        t.w(3)->Negation1 = r.negation;
        t.s().ApplyCollocations();
        // Holds for the German row too: the line matches there as well, so the missing "do " and
        // form come from the target language and not from a failed match.
        EXPECT_TRUE(t.w(1)->HasFeature(FeatTranslationSetByRule)) << r.line.toStdString();
        // The text in front ends in a space. For the negated row it is put together from "nie "
        // and "do ", giving "nie do ".
        EXPECT_EQ(t.w(3)->WordsBefore, QString::fromLatin1(r.before)) << r.line.toStdString();
        EXPECT_EQ(t.w(3)->TargetFormCode != -1, r.formSet) << r.line.toStdString();
        if (r.negation > 0) {
            EXPECT_EQ(t.w(3)->Negation2, 0);
        }
    }
}

} // namespace
} // namespace wf::collocations_test
