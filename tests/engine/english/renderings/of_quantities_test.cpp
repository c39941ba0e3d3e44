// Of-phrases, quantities, numerals and ages of the English analysis: "last year" with the inserted
// "praep1", "a table of wood", the genitive and German amounts ("zwei Kilo Äpfel"), "many", "a lot of",
// "He is 30.", "a 5-year-old boy", "at 5 o'clock", "two hundred and five", "one thousand", and the
// year-old mark that holds for its own group only.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::of_quantities_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Dictionary handed to the sentences whose renderings are checked. Its translations are German, so
// a Polish or French result such as "wiele", "mieć" or "beaucoup" shows that a rule replaced the
// entry. For German "viel" the entry and the rule give the same text, and FeatTranslationSetByRule
// has to tell them apart. Words without an entry, such as "he" and "boy", are not checked for
// their rendering.
const QStringList Lexicon = {
    u"of_51 von *61 $3"_s,     u"many_56 viel *70"_s,       u"much_56 viel *70"_s,
    u"a lot of_56 viel *70"_s, u"is_6 sein *50s"_s,         u"and_52 und *62"_s,
    u"year_1 Jahr *31"_s,      u"last_4 letzt *70"_s,       u"two_55 zwei *65"_s,
    u"five_55 fünf *65"_s,     u"hundred_55 hundert *65"_s, u"thousand_55 tausend *65"_s,
    u"one_55 ein *65"_s,       u"percent_1 Prozent *31"_s,  u"table_1 Tisch *11"_s,
    u"wood_1 Holz *31"_s,      u"roof_1 Dach *31"_s,        u"house_1 Haus *31"_s,
    u"the_56 der *60"_s,       u"half_56 halb *70"_s,       u"cake_1 Kuchen *11"_s,
    u"kilo_1 Kilo *31"_s,      u"apple_1 Apfel *11"_s,      u"money_1 Geld *31"_s,
    u"people_1 Leute *15"_s,   u"who1_50 der *60b"_s,       u"at_51 an *61 $3"_s,
};

// Reads the translation through an output parameter. If the call writes nothing, the string stays
// empty, which is how a silent "of" shows up; Qt compares a null and an empty QString as equal.
QString rendering(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

// Builds the sentence from the current word list, so words inserted by a pass appear in it at
// their new position.
QString texts(const Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// Returns a setup callback that adds several features to one word, for example FeatMeasureUnit to
// "kilos".
std::function<void(TExprWordEn&)> with(std::initializer_list<TFeature> features) {
    // Copied into a vector because an initializer_list does not own its elements. Capturing the
    // list itself would leave the callback pointing at an array that is gone when it runs.
    const std::vector<TFeature> bits(features);
    return [bits](TExprWordEn& w) {
        for (TFeature b : bits)
            w.AddFeature(b);
    };
}
// Builds a numeral in one of two shapes, chosen by its first character. "30" starts with a digit
// and gets CatNone with FeatNumberLike; "two" becomes a CatDeterminer without that feature. The
// text must not be null.
Word number(const char16_t* text) {
    if (QChar(text[0]).isDigit()) return {text, ClassEnNumeral, CatNone, with({FeatNumberLike})};
    return {text, ClassEnNumeral, CatDeterminer};
}
const auto finite = [](TExprWordEn& w) { w.FormCode = 1; };
// Used for "is" in the age sentence: the surface form differs from the base form, so "be" has to
// be set by hand.
const auto beForm = [](TExprWordEn& w) {
    w.FormCode = 1;
    w.BaseForm = u"be"_s;
};
const auto person = [](TExprWordEn& w) { w.AddFeature(FeatPerson); };

// ---- of-phrases ----

TEST(EnglishOfPhrases, TimeUnitsGetTheInvisiblePreposition) {
    // Both rows contain "saw last year"; the second adds the finite verb "was" behind it. That
    // makes the time phrase a subject, and no preposition may be inserted.
    const struct {
        const char* name;
        std::vector<Word> words;
        bool inserted;
    } rows[] = {
        {"I saw him last year.",
         {{u"saw", ClassEnPastForm, CatVerb, finite},
          {u"last", ClassEnAdjective, CatAdjective},
          {u"year", ClassEnNounSingular, CatNoun}},
         true},
        {"last year was good: a subject",
         {{u"saw", ClassEnPastForm, CatVerb, finite},
          {u"last", ClassEnAdjective, CatAdjective},
          {u"year", ClassEnNounSingular, CatNoun},
          {u"was", ClassEnPastForm, CatVerb, finite}},
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // An empty dictionary is enough, as this test looks at words and groups and not at
        // translations.
        EnglishText text(TargetGerman, {.Main = {}});
        Sentence t(text, {}, {});
        // The group is fixed at words 1 and 2 and starts with kind 0, so a new row has to keep its
        // time phrase at these positions.
        t.add(r.words, {{1, 2, 0}});
        t.s->RenderOfPhrases();
        if (r.inserted) {
            // The first 17 characters end after the "y" of "year". That is enough to show that
            // "praep1" stands between "saw" and "last" and that the later words moved back by one.
            EXPECT_EQ(texts(t).left(17), u"saw praep1 last y"_s);
            // The inserted word is there for the analysis and must not appear in the translation.
            EXPECT_EQ(t.word(1)->ProducesOutput, 0);
            EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindPrepositional);
            // "last" was word 1 and is now word 2. The group moved with it and starts behind the
            // inserted word instead of including it.
            EXPECT_EQ(t.word(2)->GetGroup()->First, 2);
        } else {
            // An unchanged word count shows that nothing was inserted.
            EXPECT_EQ(t.s->GetWords()->GetCount(), int(r.words.size()));
        }
    }
}

// One of-phrase with what is expected of "of" and of the group behind it. A row that leaves out
// targetCase still checks something: the group must end with CaseNone.
struct OfCase {
    const char* name;
    int target;
    std::vector<Word> words;
    std::vector<Group> groups;
    QString of;         // the rendering of "of" (empty: it writes nothing)
    testing::TKindArg kind; // the kind of the group after "of"
    TCase targetCase = CaseNone; // its target case
};

// Checks three results together, since "of" can become a written word, a case on the next group,
// or neither. Polish "a table of wood" writes "z" and sets no case, while "the roof of the house"
// writes nothing and sets the genitive.
TEST(EnglishOfPhrases, RenderingsOfOf) {
    // Finds the first "of" by comparing contents, as the texts are plain char16_t pointers. It
    // returns -1 if there is none, and the result is used directly as a word index, so each case
    // must contain "of".
    const auto ofAt = [](const std::vector<Word>& w) {
        for (int i = 0; i < int(w.size()); ++i)
            if (std::u16string_view(w[size_t(i)].text) == u"of") return i;
        return -1;
    };
    // Kind and case vary independently. "half of the cake" takes the genitive but keeps kind 0,
    // whereas "two kilos of apples" becomes an attribute without a case of its own. The measure
    // row is used again below as cases[4], so adding a row before it means changing that index.
    const OfCase cases[] = {
        {"a table of wood, Polish",
         TargetPolish,
         {{u"a", ClassEnDeterminingPronoun, CatDeterminer},
          {u"table", ClassEnNounSingular, CatNoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"wood", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}, {3, 3, 0}},
         u"z"_s,
         KindAttribute},
        {"the roof of the house, Polish: the genitive alone",
         TargetPolish,
         {{u"roof", ClassEnNounSingular, CatNoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDeterminingPronoun, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun}},
         {{0, 0, 0}, {2, 3, 0}},
         QString(),
         KindAttribute,
         CaseGenitive},
        {"the roof of the house, German",
         TargetGerman,
         {{u"roof", ClassEnNounSingular, CatNoun},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDeterminingPronoun, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun}},
         {{0, 0, 0}, {2, 3, 0}},
         QString(),
         KindAttribute,
         CaseGenitive},
        {"half of the cake, German",
         TargetGerman,
         {{u"half", ClassEnAdjectivalPronoun, CatDeterminer},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"the", ClassEnDeterminingPronoun, CatDeterminer},
          {u"cake", ClassEnNounSingular, CatNoun}},
         {{0, 0, 0}, {2, 3, 0}},
         QString(),
         0,
         CaseGenitive},
        {"two kilos of apples, German",
         TargetGerman,
         {number(u"two"),
          {u"kilos", ClassEnNounPlural, CatNoun, with({FeatMeasureUnit})},
          {u"of", ClassEnPreposition, CatPreposition},
          {u"apples", ClassEnNounPlural, CatNoun}},
         {{0, 1, 12}, {3, 3, 0}},
         QString(),
         KindAttribute},
    };
    for (const OfCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(c.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(c.words, c.groups);
        t.s->RenderOfPhrases();
        // The index comes from the input words, not from the sentence after the pass. It stays
        // valid as long as the pass inserts nothing before "of".
        const int of = ofAt(c.words);
        EXPECT_EQ(rendering(t.word(of)), c.of);
        // The word behind "of" opens the next group: in "a table of wood" "of" is word 2 and word
        // 3 leads to the group of "wood".
        EXPECT_EQ(t.word(of + 1)->GetGroup()->Kind, c.kind);
        EXPECT_EQ(t.groupCase(of + 1), c.targetCase);
    }
    // The measured thing takes the case of the measure.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text, {}, {});
    t.add(cases[4].words, cases[4].groups);
    t.s->RenderOfPhrases();
    // Word 3 is "apples". The table expects CaseNone for it, and this flag shows that its case is
    // taken over and not simply unset.
    EXPECT_TRUE(t.word(3)->GetGroup()->HasFlag(GFlagChainCase1));
}

// ---- quantities, numerals, ages ----

TEST(EnglishQuantities, QuantityWordsPerTarget) {
    // The Polish rows separate two forms of "many": "wiele" before "people" and "wielu" before
    // "who1", where word and group also get target gender 0.
    const struct {
        const char* name;
        int target;
        std::vector<Word> words;
        std::vector<Group> groups;
        QString expected; // the rendering of word 0
        // The default -1 means that the row does not check the gender. 0 is a real expected value,
        // which is why the test below uses >= 0.
        int gender = -1;  // its target gender afterwards
    } rows[] = {
        {"a lot of money, German",
         TargetGerman,
         {{u"a lot of", ClassEnAdjectivalPronoun, CatDeterminer}, {u"money", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}},
         u"viel"_s},
        {"many people, Polish",
         TargetPolish,
         {{u"many", ClassEnAdjectivalPronoun, CatDeterminer}, {u"people", ClassEnNounPlural, CatNoun}},
         {{0, 1, 0}},
         u"wiele"_s},
        {"many who1, Polish",
         TargetPolish,
         {{u"many", ClassEnAdjectivalPronoun, CatDeterminer}, {u"who1", ClassEnPronoun, CatPronoun}},
         {{0, 0, 0}},
         u"wielu"_s,
         0},
        {"many, French",
         TargetFrench,
         {{u"many", ClassEnAdjectivalPronoun, CatDeterminer}},
         {{0, 0, 0}},
         u"beaucoup"_s},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        // The group starts out plural in the Polish rows; this has to be in place before the pass
        // runs.
        if (r.target == TargetPolish) t.word(0)->GetGroup()->Number = 2;
        t.s->RenderQuantitiesAndAges();
        EXPECT_EQ(rendering(t.word(0)), r.expected);
        // Needed beside the text comparison: for German "a lot of" the dictionary already says
        // "viel", so the text alone would not prove that the rule ran.
        EXPECT_TRUE(t.word(0)->HasFeature(FeatTranslationSetByRule));
        if (r.gender >= 0) {
            EXPECT_EQ(t.word(0)->TargetGender, r.gender);
            EXPECT_EQ(t.word(0)->GetGroup()->TargetGender, r.gender);
        }
    }
    // German "many" before a plural group keeps its own rendering.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // Here "many" and "people" are two groups, unlike "a lot of money", which is one.
    Sentence t(text, {}, {});
    t.add({{u"many", ClassEnAdjectivalPronoun, CatDeterminer}, {u"people", ClassEnNounPlural, CatNoun}},
          {{0, 0, 0}, {1, 1, 0}});
    t.word(1)->GetGroup()->Number = 2;
    t.s->RenderQuantitiesAndAges();
    EXPECT_EQ(rendering(t.word(0)), u"viel"_s);
    // The rendering is "viel" with or without the rule, so the clear feature is what shows that
    // the dictionary entry was left alone.
    EXPECT_FALSE(t.word(0)->HasFeature(FeatTranslationSetByRule));
}

TEST(EnglishQuantities, AgesClockTimesAndNumbers) {
    // Polish "He is 30.": "mieć" with the accusative and " lat".
    {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add({{u"he", ClassEnPronoun, CatPronoun, person},
               {u"is", ClassEnVerbThirdPerson, CatVerb, beForm},
               number(u"30")},
              {{0, 0, KindSubject}, {2, 2, 0}});
        t.s->RenderQuantitiesAndAges();
        // The dictionary gives "sein" for "is", so this text can only come from the age rule.
        EXPECT_EQ(rendering(t.word(1)), u"mieć"_s);
        // The leading space belongs to the stored text, as this list supplies what follows the
        // number. The French case below uses RuleList1 for text in front, with the space at the
        // end: "de ".
        EXPECT_EQ(t.word(2)->RuleList2, QStringList{u" lat"_s});
        EXPECT_EQ(t.groupCase(2), CaseAccusative);
    }
    // French "a 5-year-old boy": "de " before the number.
    {
        EnglishText text(TargetFrench, {.Main = Lexicon});
        // "5", "-" and "year-old" are three tokens inside one group, so the number is word 1 and
        // the mark for the age is word 3.
        Sentence t(text, {}, {});
        t.add({{u"a", ClassEnDeterminingPronoun, CatDeterminer},
               number(u"5"),
               {u"-", ClassNoOutput, CatNone},
               {u"year-old", ClassEnAdjective, CatAdjective},
               {u"boy", ClassEnNounSingular, CatNoun}},
              {{0, 4, 0}});
        t.s->RenderQuantitiesAndAges();
        EXPECT_EQ(t.word(1)->RuleList1, QStringList{u"de "_s});
    }
    // "at 5 o'clock": the hour is a clock time; "at 5" too, "at 25" not.
    for (const auto& [hour, after, clock] :
         {std::tuple{u"5", u"o'clock", true}, std::tuple{u"5", u"", true}, std::tuple{u"25", u"", false}}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        std::vector<Word> words = {{u"at", ClassEnPreposition, CatPreposition}, number(hour)};
        // An empty string stands for no following word: its first character is zero, so nothing is
        // added and the sentence ends with the hour.
        if (*after) words.push_back({after, ClassEnNounSingular, CatNoun});
        // The group begins at the hour and ends at the last word. "at 5 o'clock" has three words
        // and gives {1, 2}; "at 5" has two and gives {1, 1}.
        t.add(words, {{1, int(words.size()) - 1, KindPrepositional}});
        t.s->RenderQuantitiesAndAges();
        EXPECT_EQ(t.word(1)->HasFeature(FeatClockTime), clock) << QString::fromUtf16(hour).toStdString();
    }
    // Polish "two hundred and five": the "and" is silent.
    {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // No groups are given, so the rule has to recognise the number from the neighbouring words
        // alone.
        t.add({number(u"two"),
               number(u"hundred"),
               {u"and", ClassEnConjunction, CatConjunction},
               number(u"five")},
              {});
        t.s->RenderQuantitiesAndAges();
        // The dictionary has "und" for this word, so the silence comes from the rule and not from
        // a lack of translation.
        EXPECT_EQ(t.word(2)->ProducesOutput, 0);
    }
    // "one thousand" as one token is singular; "a thousand" before "people" makes "thousand" singular.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // "one thousand" is a single token with a space in it, while "a" and "thousand" are two,
        // so both ways of writing the number are covered in one sentence.
        t.add({{u"one thousand", ClassEnNumeral, CatDeterminer},
               {u"a", ClassEnDeterminingPronoun, CatDeterminer},
               {u"thousand", ClassEnNumeral, CatDeterminer},
               {u"people", ClassEnNounPlural, CatNoun}},
              {{0, 0, 0}, {1, 3, 0}});
        t.s->RenderQuantitiesAndAges();
        EXPECT_EQ(t.word(0)->TargetNumber, 1);
        // "thousand" is singular although "people" in the same group is plural.
        EXPECT_EQ(t.word(2)->TargetNumber, 1);
    }
    // German "five percent": the unit in the nominative.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add({number(u"five"), {u"percent", ClassEnNounSingular, CatNoun}}, {{0, 1, 0}});
        t.s->RenderQuantitiesAndAges();
        // The case is stored on the word in RuleValue2, not read from the target case of the group
        // as in the age sentence above.
        EXPECT_EQ(t.word(1)->RuleValue2, CaseNominative);
    }
}

TEST(EnglishQuantities, YearOldMarkHoldsForItsOwnGroup) {
    // "a 5-year-old boy with his old dogs": the words of the first group are singular, the second group
    // keeps its number.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text, {}, {});
    // The second group contains "old" at index 7 on purpose: an ordinary adjective must not act
    // like "year-old" at index 3. "with" at index 5 lies between the groups and belongs to
    // neither.
    t.add({{u"a", ClassEnDeterminingPronoun, CatDeterminer},
           number(u"5"),
           {u"-", ClassNoOutput, CatNone},
           {u"year-old", ClassEnAdjective, CatAdjective},
           {u"boy", ClassEnNounSingular, CatNoun},
           {u"with", ClassEnPreposition, CatPreposition},
           {u"his", ClassEnPronoun, CatPronoun},
           {u"old", ClassEnAdjective, CatAdjective},
           {u"dogs", ClassEnNounPlural, CatNoun}},
          {{0, 4, 0}, {6, 8, KindPrepositional}});
    t.s->RenderQuantitiesAndAges();
    // Article, hyphen and "year-old" take the singular from the mark. The number itself and "boy"
    // are not compared here.
    for (int i : {0, 2, 3})
        EXPECT_EQ(t.word(i)->TargetNumber, 1) << i;
    // Checks only that the singular did not spread to "his" and "old"; which other value they hold
    // is left open.
    for (int i : {6, 7})
        EXPECT_NE(t.word(i)->TargetNumber, 1) << i;
}

} // namespace
} // namespace wf::of_quantities_test
