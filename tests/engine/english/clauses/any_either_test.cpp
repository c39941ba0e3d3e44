// get, any, either, neither, if and the nationality words.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::any_either_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The tests in this file load this list as the main dictionary for Polish as well as German. Each
// numbered word in an expected text, such as "any2" or "either1", has its key here, so a new
// reading in a row needs an entry too.
const QStringList Lexicon = {
    u"havegot0_6 haben *50t"_s,   u"get1_7 werden *50s"_s,          u"any2_56 kein *60"_s,
    u"anything2_50 nichts *60"_s, u"anylonger2_5 nicht mehr *69"_s, u"either1_52 entweder *62"_s,
    u"either2_5 auch *69"_s,      u"neither1_52 weder *62"_s,       u"if1_52 ob *62"_s,
};

// The code is captured by value because the callback runs later, when the sentence is built. It
// sets Negation1 alone; tests that watch Negation2 seed that field themselves.
std::function<void(TExprWordEn&)> negated(int code) {
    return [code](TExprWordEn& w) { w.Negation1 = code; };
}
std::function<void(TExprWordEn&)> base(const char16_t* form, std::initializer_list<TFeature> features = {}) {
    const QString b = QString::fromUtf16(form);
    // An initializer_list does not own its elements, and the array behind it ends with the calling
    // expression. The copy keeps the features alive until the lambda runs.
    const std::vector<TFeature> f(features);
    return [b, f](TExprWordEn& w) {
        w.BaseForm = b;
        for (TFeature bit : f)
            w.AddFeature(bit);
    };
}

// A "-" after a word marks it as silent, so one string checks both the text and ProducesOutput:
// "longer-" is still in the sentence but gives no output. The count is read after the pass, so an
// inserted word would show up too. A "not" of class ClassNoOutput prints without the dash, because
// the mark follows ProducesOutput and not the word class.
QString texts(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i) {
        QString item = t.word(i)->Text;
        if (!t.word(i)->ProducesOutput) item += u'-';
        out << item;
    }
    return out.join(u' ');
}

// Groups name their first and last word, both inclusive, and then the kind: {4, 5, 0} covers "any
// money" in the first row. The indexes count the row's words as entered, so adding a word to a row
// means moving its groups.
struct Row {
    const char* name;
    int target;
    std::vector<Word> words;
    std::vector<Group> groups;
    const char16_t* expected;
};

TEST(EnglishAnyEither, Readings) {
    const auto finiteNegated = [](TExprWordEn& w) {
        w.Negation1 = 1;
        w.FormCode = 1;
    };
    // Rows that expect their own words back fix the conditions of a rule: "any" needs a negation,
    // "get" does not change before "a book", and "if" needs a fitting verb before it. "either"
    // takes two readings: "either1" with a following "or", "either2" after a negated word or at
    // the end of a negated clause.
    const std::vector<Row> rows = {
        {"I haven't got any money: havegot0 and any2",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"have", ClassEnVerbBase, CatVerb, negated(1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"got", ClassEnPastParticiple, CatVerb, negated(1)},
          {u"any", ClassEnPronoun, CatDeterminer},
          {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {4, 5, 0}},
         u"I have not havegot0 any2 money"},
        {"any without a negation stays",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"have", ClassEnVerbBase, CatVerb},
          {u"any", ClassEnPronoun, CatDeterminer},
          {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 0}},
         u"I have any money"},
        {"not any longer: anylonger2, longer silent",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"works", ClassEnVerbThirdPerson, CatVerb, negated(1)},
          {u"any", ClassEnPronoun, CatDeterminer},
          {u"longer", ClassEnComparative, CatAdverb}},
         {{0, 0, 7}},
         u"he works anylonger2 longer-"},
        {"anything after a negated preposition's verb",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"thinks", ClassEnVerbThirdPerson, CatVerb, negated(1)},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"anything", ClassEnPronoun, CatPronoun}},
         {{0, 0, 7}, {3, 3, 5}},
         u"he thinks of anything2"},
        {"It is getting cold: get1",
         TargetGerman,
         {{u"it1", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"getting", ClassEnIngForm, CatVerb},
          {u"cold", ClassEnAdjective, CatAdjective}},
         {{0, 0, 7}, {3, 3, 0}},
         u"it1 is get1 cold"},
        {"get a book: nothing changes",
         TargetGerman,
         {{u"get", ClassEnVerbBase, CatVerb},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"book", ClassEnNounSingular, CatNoun}},
         {{1, 2, 0}},
         u"get a book"},
        {"either you or me: either1",
         TargetGerman,
         {{u"either", ClassEnPronoun, CatDeterminer},
          {u"you", ClassEnPronoun, CatPronoun},
          {u"or", ClassNoOutput, CatConjunction},
          {u"me", ClassEnPronoun, CatPronoun}},
         {{0, 1, 0}, {3, 3, 0}},
         u"either1 you or me"},
        {"I don't like it either: either2 at the end of a negated clause",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"do", ClassEnVerbBase, CatVerb, finiteNegated},
          {u"not", ClassNoOutput, CatAdverb},
          {u"like", ClassEnVerbBase, CatVerb, negated(1)},
          {u"it", ClassEnPronoun, CatPronoun},
          {u"either", ClassNoOutput, CatAdverb}},
         {{0, 0, 7}, {4, 4, 12}},
         u"I do not like it either2"},
        {"either after a negated word: either2",
         TargetGerman,
         {{u"not", ClassNoOutput, CatAdverb, negated(1)},
          {u"either", ClassNoOutput, CatAdverb},
          {u"way", ClassEnNounSingular, CatNoun}},
         {},
         u"not either2 way"},
        {"I wonder if he comes: if1",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"wonder", ClassEnVerbBase, CatVerb},
          {u"if", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"comes", ClassEnVerbThirdPerson, CatVerb, base(u"come")}},
         {{0, 0, 7}, {3, 3, 7}},
         u"I wonder if1 he comes"},
        {"if he comes: no such verb before it",
         TargetGerman,
         {{u"if", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"comes", ClassEnVerbThirdPerson, CatVerb, base(u"come")}},
         {{1, 1, 7}},
         u"if he comes"},
        {"I don't know if: a negated know",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"know", ClassEnVerbBase, CatVerb, negated(1)},
          {u"if", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun}},
         {{0, 0, 7}, {3, 3, 7}},
         u"I know if1 he"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The pass rewrites words in place, so each row gets its own text and sentence and no row
        // sees the changes of the one before.
        EnglishText text(r.target, {.Main = Lexicon});
        // The sentence starts empty because the words and groups come from the row's vectors;
        // add() fills it before the pass runs.
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
    }
}

TEST(EnglishAnyEither, AnyTakesTheNegationOverForGerman) {
    // Both targets turn "any" into "any2". What differs is the verb: it gives up its Negation2 for
    // German and keeps it for Polish.
    for (int target : {TargetGerman, TargetPolish}) {
        SCOPED_TRACE(target);
        EnglishText text(target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {u"have", ClassEnVerbBase, CatVerb, negated(1)},
                    {u"any", ClassEnPronoun, CatDeterminer},
                    {u"money", ClassEnNounSingular, CatNoun}},
                   {{0, 0, 7}, {2, 3, 0}});
        // The value 5 is a marker set after construction. If the pass clears the field it reads 0,
        // and if the pass leaves it alone it still reads 5, so the two outcomes cannot be
        // confused.
        t.word(1)->Negation2 = 5;
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_EQ(t.word(2)->Text, u"any2"_s);
        EXPECT_EQ(t.word(1)->Negation2, target == TargetGerman ? 0 : 5);
    }
}

// German negates an indefinite noun with "kein": "not a" after a negated verb reads "any2", and the
// verb and the silenced "not" give up their "nicht". Other targets, a verb without negation and an "a"
// not right after the verb keep "a".
TEST(EnglishAnyEither, NotABecomesKeinForGerman) {
    // The first row meets all the conditions, and each later row breaks one of them: the target,
    // the negation of the verb, or the article standing directly after "not".
    const struct {
        const char* name;
        int target;
        bool negatedVerb;
        bool adverbBetween;
        bool changes;
    } rows[] = {
        {"She is not a doctor", TargetGerman, true, false, true},
        {"Polish keeps the article", TargetPolish, true, false, false},
        {"She is a doctor: no negation", TargetGerman, false, false, false},
        {"is not only a doctor: a word between", TargetGerman, true, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        std::vector<Word> words = {
            {u"she", ClassEnPronoun, CatPronoun},
            {u"is", ClassEnVerbThirdPerson, CatVerb, r.negatedVerb ? negated(2) : base(u"be")},
            {u"not", ClassNoOutput, CatAdverb}};
        // The extra word goes in after "not", so the verb stays at 1 and "not" at 2 in all rows;
        // just the article and the noun move.
        if (r.adverbBetween) words.push_back({u"only", ClassEnAdverb, CatAdverb});
        words.push_back({u"a", ClassEnIndefiniteArticle, CatDeterminer});
        words.push_back({u"doctor", ClassEnNounSingular, CatNoun});
        // The article is always the last word but one. "she is not a doctor" has 5 words, which
        // gives 3; with "only" there are 6, which gives 4.
        const int a = int(words.size()) - 2;
        t.add(words, {{0, 0, 7}, {a, a + 1, 0}});
        // Both words get the marker in all rows, also in the one whose verb has no Negation1. That
        // row keeps its "a", so a value in Negation2 alone does not set off the rule.
        t.word(1)->Negation2 = 5;
        t.word(2)->Negation2 = 5;
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_EQ(t.word(a)->Text, r.changes ? u"any2"_s : u"a"_s);
        EXPECT_EQ(t.word(1)->Negation2, r.changes ? 0 : 5);
        EXPECT_EQ(t.word(2)->Negation2, r.changes ? 0 : 5);
    }
}

// The words are those of the "getting cold" row above. This test looks at what texts() cannot
// show: the group of "cold" enters with kind 0 and leaves as a predicative.
TEST(EnglishAnyEither, GetCold) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"it1", ClassEnPronoun, CatPronoun},
                {u"is", ClassEnVerbThirdPerson, CatVerb},
                {u"getting", ClassEnIngForm, CatVerb},
                {u"cold", ClassEnAdjective, CatAdjective}},
               {{0, 0, 7}, {3, 3, 0}});
    t.s->ResolveAnyEitherNeitherIf();
    EXPECT_EQ(t.word(3)->GetGroup()->Kind, KindPredicative);
}

TEST(EnglishAnyEither, NeitherNor) {
    struct NeitherRow {
        const char* name;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* expected;
        // The index of the word whose Negation1 must be 5 after the pass, or -1 if no word may
        // have it.
        int negatedVerb;
    };
    // The text and the negation are decided separately. "neither" becomes "neither1" when a "nor"
    // follows, while the negation goes to a verb after it: "came" at 4, or "do" at 1 even without
    // "nor". "lives" stands before "neither" and stays as it is, and so does a passive participle.
    const std::vector<NeitherRow> rows = {
        {"neither John nor Mary came",
         {{u"neither", ClassEnPronoun, CatDeterminer},
          {u"John", ClassEnNounSingular, CatNoun},
          {u"nor", ClassNoOutput, CatConjunction},
          {u"Mary", ClassEnNounSingular, CatNoun},
          {u"came", ClassEnPastForm, CatVerb}},
         {{0, 1, 7}, {3, 3, 7}},
         u"neither1 John nor Mary came",
         4},
        {"neither in London nor in Paris",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"lives", ClassEnVerbThirdPerson, CatVerb},
          {u"neither", ClassNoOutput, CatConjunction},
          {u"in", ClassEnPreposition, CatPreposition},
          {u"London", ClassEnNounSingular, CatNoun},
          {u"nor", ClassNoOutput, CatConjunction},
          {u"in", ClassEnPreposition, CatPreposition},
          {u"Paris", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {4, 4, 5}, {7, 7, 5}},
         u"he lives neither1 in London nor in Paris",
         -1},
        {"neither without nor: the text stays, the next verb is still negated",
         {{u"neither", ClassNoOutput, CatAdverb},
          {u"do", ClassEnVerbBase, CatVerb},
          {u"I", ClassEnPronoun, CatPronoun}},
         {{2, 2, 7}},
         u"neither do I",
         1},
        {"a passive participle is not negated",
         {{u"neither", ClassEnPronoun, CatDeterminer},
          {u"John", ClassEnNounSingular, CatNoun},
          {u"nor", ClassNoOutput, CatConjunction},
          {u"Mary", ClassEnNounSingular, CatNoun},
          {u"seen", ClassEnPastParticiple, CatVerb,
           [](TExprWordEn& w) { w.AddFeature(FeatPassiveParticiple); }}},
         {{0, 1, 7}, {3, 3, 7}},
         u"neither1 John nor Mary seen",
         -1},
    };
    for (const NeitherRow& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
        // All words are checked, so a negation on the wrong word fails as well as a missing one.
        // With -1 the right side is false for each index, and no word may carry 5.
        for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
            EXPECT_EQ(t.word(i)->Negation1 == 5, i == r.negatedVerb) << i;
    }
}

TEST(EnglishAnyEither, NationalityWords) {
    const auto person = [](TExprWordEn& w) { w.AddFeature(FeatPerson); };
    const auto nationality = [](TExprWordEn& w) { w.AddFeature(FeatNationalityWord); };
    {
        SCOPED_TRACE("Polish He is English: a person noun in the instrumental, unless the switch is on");
        // The switch decides nothing but the case of the group. The change from adjective to
        // person noun is expected with both settings.
        for (bool on : {false, true}) {
            // The third argument edits the settings the text is built with, so the switch is in
            // place before the pass runs.
            EnglishText text(TargetPolish, {.Main = Lexicon},
                             [on](TSettingsSnapshot& s) { s.NationalityPredicateCase = on; });
            Sentence t(text,
                       {{u"he", ClassEnPronoun, CatPronoun, person},
                        {u"is", ClassEnVerbThirdPerson, CatVerb, base(u"be")},
                        {u"English", ClassEnAdjective, CatAdjective, nationality}},
                       {{0, 0, 7}, {2, 2, 18}});
            t.s->ResolveAnyEitherNeitherIf();
            // The word gives up the nationality mark when it becomes a person noun; both features
            // are checked, since they must not stand together here.
            EXPECT_EQ(t.word(2)->WordClass, ClassEnNounSingular);
            EXPECT_TRUE(t.word(2)->HasFeature(FeatPerson));
            EXPECT_FALSE(t.word(2)->HasFeature(FeatNationalityWord));
            EXPECT_EQ(t.word(2)->GetGroup()->TargetCase, on ? CaseNone : CaseInstrumental);
        }
    }
    {
        SCOPED_TRACE("in English: the language, in silent");
        // Here the change goes the other way: the noun after "in" becomes an adjective marked as
        // the Polish language adverb. That form needs no preposition, which is why "in" falls
        // silent.
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text,
                   {{u"say", ClassEnVerbBase, CatVerb},
                    {u"it", ClassEnPronoun, CatPronoun},
                    {u"in", ClassEnPreposition, CatPreposition},
                    {u"English", ClassEnNounSingular, CatNoun, nationality}},
                   {{1, 1, 12}, {3, 3, 5}});
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_FALSE(t.word(2)->ProducesOutput);
        EXPECT_EQ(t.word(3)->WordClass, ClassEnAdjective);
        EXPECT_TRUE(t.word(3)->HasFeature(FeatPolishLanguageAdverb));
    }
    {
        SCOPED_TRACE("the English: the people");
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"the", ClassEnDefiniteArticle, CatDeterminer},
                    {u"English", ClassEnNounSingular, CatNoun, nationality}},
                   {{0, 1, 7}});
        // The word enters as a singular noun. Its own class and the number of its group must
        // change together, or the article and the verb would be given a singular to agree with.
        t.s->ResolveAnyEitherNeitherIf();
        EXPECT_EQ(t.word(1)->WordClass, ClassEnNounPlural);
        EXPECT_EQ(t.word(1)->GetGroup()->Number, 2);
        EXPECT_TRUE(t.word(1)->HasFeature(FeatPerson));
    }
}

} // namespace
} // namespace wf::any_either_test
