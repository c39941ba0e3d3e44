// Adjective, adverb and infinitive order for French, Italian and Spanish targets, and the item counts of
// their word lists.

#include "engine/target/romance_lists.h"
#include "engine/target/romance_order.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "tests/engine/target/rule_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::RuleGroup;
using testing::RuleSentence;
using testing::RuleWord;

// Builds short sentences from word rows, runs one ordering rule on each and reads the result back
// from the sentence. Moves are checked through order(), which joins the source words, so a French
// or Italian result shows up as shuffled English. Preposition choices are read from RuleList1 and
// a feature instead, because that rule adds text rather than moving words. The small builders det,
// adj and noun fill in category and features, and movable sets the entry option on a word once it
// exists. The last test builds no sentence and pins the word lists themselves.
const auto movable = [](TBaseExprWord& w) { w.IncludeEntryOption(EntryOptionHyphenStartOrMovableAdjective); };

RuleWord det(const QString& text, const QString& output) {
    return {text, output, CatDeterminer};
}
// With option false the callback is an empty std::function, which RuleSentence tests before
// calling, so the word goes in without the movable option. That is how a row says that the
// dictionary entry itself does not allow the move.
RuleWord adj(const QString& text, const QString& output, bool option = true) {
    return {text, output, CatAdjective, {}, option ? std::function<void(TBaseExprWord&)>(movable) : nullptr};
}
// FeatGroupHead marks the noun as the head of its group, which a bare CatNoun word would not be.
RuleWord noun(const QString& text, const QString& output) {
    return {text, output, CatNoun, {FeatGroupHead}};
}

// Each row gives the words in English order and the order expected afterwards: "a red car" with
// the output "rouge" must end as "a car red", while "grand" stays in front of its noun. The
// decision hangs on the output word, so rows with the same structure differ in their result.
TEST(RomanceOrder, AdjectivesAfterNouns) {
    struct Row {
        const char* name;
        int target;
        std::vector<RuleWord> words;
        QString expected;   // source words afterwards
        int groupFirst = 0; // the noun group starts here
    };
    // The rows cover moves in both directions: behind the noun, and to the front for "ce" and
    // "bello". The two "bello" rows differ in the movable option and must end alike, which shows
    // that a word brought forward is not sent back in the same run. "plein de vie" moves without
    // the option, although "plein" alone stays even with it.
    const std::vector<Row> rows = {
        {"une voiture rouge",
         LanguageFrench,
         {det(u"a"_s, u"une"_s), adj(u"red"_s, u"rouge"_s), noun(u"car"_s, u"voiture"_s)},
         u"a car red"_s},
        {"un grand homme stays",
         LanguageFrench,
         {det(u"a"_s, u"un"_s), adj(u"great"_s, u"grand"_s), noun(u"man"_s, u"homme"_s)},
         u"a great man"_s},
        {"a long-list adjective stays",
         LanguageFrench,
         {det(u"a"_s, u"un"_s), adj(u"full"_s, u"plein"_s), noun(u"glass"_s, u"verre"_s)},
         u"a full glass"_s},
        {"plein de vie moves though plein alone would not",
         LanguageFrench,
         {det(u"a"_s, u"un"_s), adj(u"lively"_s, u"plein de vie"_s, false), noun(u"man"_s, u"homme"_s)},
         u"a man lively"_s},
        {"two adjectives joined, with their adverb",
         LanguageFrench,
         {det(u"a"_s, u"une"_s),
          {u"very"_s, u"très"_s, CatAdverb},
          adj(u"red"_s, u"rouge"_s),
          {u"and"_s, u"et"_s, CatConjunction},
          adj(u"blue"_s, u"bleue"_s),
          noun(u"car"_s, u"voiture"_s)},
         u"a car very red and blue"_s},
        {"ce behind its noun comes in front",
         LanguageFrench,
         {noun(u"car"_s, u"voiture"_s), det(u"this"_s, u"ce"_s)},
         u"this car"_s},
        {"a short prenominal adjective as the last word comes in front",
         LanguageItalian,
         {det(u"a"_s, u"un"_s), noun(u"house"_s, u"casa"_s), {u"beautiful"_s, u"bello"_s, CatAdjective}},
         u"a beautiful house"_s},
        {"a prenominal adjective brought in front does not go back",
         LanguageItalian,
         {det(u"a"_s, u"una"_s), noun(u"house"_s, u"casa"_s), adj(u"beautiful"_s, u"bello"_s)},
         u"a beautiful house"_s},
        {"an adverb outside the noun group stays",
         LanguageFrench,
         {{u"often"_s, u"souvent"_s, CatAdverb}, adj(u"red"_s, u"rouge"_s), noun(u"cars"_s, u"voitures"_s)},
         u"often cars red"_s,
         1},
        {"an adjective that is not movable stays",
         LanguageSpanish,
         {det(u"a"_s, u"un"_s), adj(u"red"_s, u"rojo"_s, false), noun(u"car"_s, u"coche"_s)},
         u"a red car"_s},
        {"Spanish",
         LanguageSpanish,
         {det(u"the"_s, u"la"_s), adj(u"wet"_s, u"mojada"_s), noun(u"house"_s, u"casa"_s)},
         u"the house wet"_s},
        {"Spanish: blanca precedes",
         LanguageSpanish,
         {det(u"the"_s, u"la"_s), adj(u"white"_s, u"blanca"_s), noun(u"house"_s, u"casa"_s)},
         u"the white house"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The index of the last word, so three words give 2. Rows need at least one word, or the
        // group would end at -1.
        const int last = int(row.words.size()) - 1;
        // The noun group runs from groupFirst to the end of the sentence. In the "often" row it
        // starts at 1, which leaves the adverb at index 0 outside the group, where the rule must
        // not carry it along.
        RuleSentence s(LanguageEnglish, row.target, row.words,
                       {{row.groupFirst, last, GroupTypeNoun, KindSubject}});
        PlaceAdjectivesAfterNouns(s.sentence());
        EXPECT_EQ(s.order(), row.expected);
        // The moved words stay in the noun's group.
        EXPECT_EQ(s.word(row.groupFirst).GetGroup()->First, row.groupFirst);
        // Both bounds are read through whichever word now stands at groupFirst, which may not be
        // the one that stood there before: in the "ce" row "car" is replaced by "this". A rule
        // that took a word out and put it back without repairing the group would show here as a
        // changed First or Last.
        EXPECT_EQ(s.word(row.groupFirst).GetGroup()->Last, last);
    }
}

// The measure keeps its own order, hyphen included: words 1, 2 and 3 end at 3, 4 and 5, "long"
// goes from 4 to 2 and "wall" from 5 to 1.
TEST(RomanceOrder, MeasuredLongGoesBehindTheNoun) {
    // "a two metre long wall": "long" cannot move with the measure in front of it, so it goes behind the
    // noun and the measure follows it.
    RuleSentence s(LanguageEnglish, LanguageFrench,
                   {det(u"a"_s, u"un"_s),
                    {u"two"_s, u"deux"_s, CatNumeral},
                    {u"metre"_s, u"mètres"_s, CatNoun, {FeatTimeExpression, FeatKeptInPlace}},
                    {u"-"_s, u"-"_s},
                    {u"long"_s, u"long"_s, CatAdjective, {FeatSplitPart}, movable},
                    noun(u"wall"_s, u"mur"_s)},
                   {{0, 5, GroupTypeNoun, KindSubject}});
    PlaceAdjectivesAfterNouns(s.sentence());
    EXPECT_EQ(s.order(), u"a wall long two metre -"_s);
    // Four kinds of word have changed places, yet the group must still reach from 0 to 5.
    EXPECT_EQ(s.word(0).GetGroup()->Last, 5);
}

// A compound noun can hold an adjective among its Parts. The rule switches the compound's output
// back on when that part's rendering is one that would follow the noun, and leaves it off for a
// prenominal adjective or determiner.
TEST(RomanceOrder, AdjectivePartOfANounWritesAgain) {
    struct Row {
        const char* name;
        QString part; // the rendering of the adjective part
        int produces;
    };
    const std::vector<Row> rows = {
        {"a movable part", u"rouge"_s, 1},
        {"a prenominal part", u"grand"_s, 0},
        {"a prenominal determiner", u"ce"_s, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, LanguageFrench, {noun(u"redcar"_s, u"voiture"_s)});
        TBaseExprWord& compound = s.word(0);
        // Starts switched off, so the 1 expected in the first row can come from the rule alone.
        compound.ProducesOutput = 0;
        // Parts is a word list of its own, created with the same language pair as the sentence
        // around it.
        compound.Parts = std::make_unique<TBaseExprWords>(nullptr, nullptr, LanguageEnglish, LanguageFrench);
        // The part belongs to this pointer until AppendWord takes it over, so its category and
        // rendering are set before the move and the pointer is not used afterwards.
        std::unique_ptr<TBaseExprWord> part = compound.Parts->CreateWord();
        part->Category = CatAdjective;
        part->FixedRendering = row.part;
        compound.Parts->AppendWord(std::move(part), QString(), QString());
        EnableAdjectivePartOutput(s.sentence(), 0);
        EXPECT_EQ(compound.ProducesOutput, row.produces);
    }
}

// Two rules share this test. The first moves an adverb whose output begins with a preposition, "de
// façon", behind the adjective that follows it; the second picks the preposition written before an
// infinitive.
TEST(RomanceOrder, PrepositionalAdverbsAndInfinitivePrepositions) {
    RuleSentence adverb(LanguageEnglish, LanguageFrench,
                        {det(u"a"_s, u"une"_s),
                         noun(u"car"_s, u"voiture"_s),
                         {u"strangely"_s, u"de façon"_s, CatAdverb},
                         {u"red"_s, u"rouge"_s, CatAdjective}},
                        {{0, 3, GroupTypeNoun, KindSubject}});
    MovePrepositionalAdverbs(adverb.sentence());
    EXPECT_EQ(adverb.order(), u"a car red strangely"_s);
    // Index 3 is the adverb's new place, after "rouge". The feature marks it as already moved.
    EXPECT_TRUE(adverb.word(3).HasFeature(FeatMovedByRule));

    struct Row {
        const char* name;
        int target;
        std::vector<RuleWord> words;
        QString expected; // RuleList1 of the last word
    };
    // The two codes split the rows below. With 11 the choice depends on the target and the word
    // before: Spanish gives "para " after the noun "dinero" but "a " after the verb "va", and
    // French gives "pour ". With 9 it depends on the governing verb: "essayer" takes "de ",
    // "aider" takes "à " and "vouloir" takes nothing.
    const auto purpose = [](TBaseExprWord& w) { w.FormCode = 11; };
    const auto governed = [](TBaseExprWord& w) { w.FormCode = 9; };
    // The infinitive is the last word in each row, and the expected text includes the trailing
    // blank, since the preposition is stored ready to be written in front of the word.
    const std::vector<Row> rows = {
        {"Spanish purpose after a noun",
         LanguageSpanish,
         {noun(u"money"_s, u"dinero"_s), {u"buy"_s, u"comprar"_s, CatVerb, {}, purpose}},
         u"para "_s},
        {"Spanish purpose after a verb",
         LanguageSpanish,
         {{u"goes"_s, u"va"_s, CatVerb}, {u"buy"_s, u"comprar"_s, CatVerb, {}, purpose}},
         u"a "_s},
        {"French purpose",
         LanguageFrench,
         {{u"goes"_s, u"va"_s, CatVerb}, {u"buy"_s, u"acheter"_s, CatVerb, {}, purpose}},
         u"pour "_s},
        {"French essayer de, over an adverb",
         LanguageFrench,
         {{u"tries"_s, u"essayer"_s, CatVerb},
          {u"often"_s, u"souvent"_s, CatAdverb},
          {u"sing"_s, u"chanter"_s, CatVerb, {}, governed}},
         u"de "_s},
        {"French aider à",
         LanguageFrench,
         {{u"helps"_s, u"aider"_s, CatVerb}, {u"sing"_s, u"chanter"_s, CatVerb, {}, governed}},
         u"à "_s},
        {"Italian pensare: the first list wins",
         LanguageItalian,
         {{u"thinks"_s, u"pensare"_s, CatVerb}, {u"go"_s, u"andare"_s, CatVerb, {}, governed}},
         u"a "_s},
        {"Spanish insistir en",
         LanguageSpanish,
         {{u"insists"_s, u"insistir"_s, CatVerb}, {u"go"_s, u"ir"_s, CatVerb, {}, governed}},
         u"en "_s},
        {"a verb of no list",
         LanguageFrench,
         {{u"wants"_s, u"vouloir"_s, CatVerb}, {u"go"_s, u"aller"_s, CatVerb, {}, governed}},
         QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, row.target, row.words);
        ChooseInfinitivePreposition(s.sentence());
        const int last = int(row.words.size()) - 1;
        // An empty RuleList1 joins to an empty string, which compares equal to the QString() of
        // the row without a preposition.
        EXPECT_EQ(s.word(last).RuleList1.join(u'|'), row.expected);
        // The feature and the list entry must go together: set when a preposition was chosen,
        // absent when not.
        EXPECT_EQ(s.word(last).HasFeature(FeatPrepositionInRuleList), !row.expected.isEmpty());
        // Chosen once.
        ChooseInfinitivePreposition(s.sentence());
        // If the second run had appended again, the joined list would read "de |de " and differ
        // from the expected text.
        EXPECT_EQ(s.word(last).RuleList1.join(u'|'), row.expected);
    }
    // The preposition goes in front of the conjoint pronouns placed at the infinitive.
    RuleSentence s(
        LanguageEnglish, LanguageFrench,
        {{u"tries"_s, u"essayer"_s, CatVerb},
         {u"it"_s, u"le"_s, CatPronoun, {FeatMovedByRule}, [](TBaseExprWord& w) { w.PronounPosition = 4; }},
         {u"do"_s, u"faire"_s, CatVerb, {}, governed}});
    // The adverb row above leaves the preposition at the infinitive, but a pronoun already moved
    // there takes it over, so that the output reads "essayer de le faire" and not "essayer le de
    // faire".
    ChooseInfinitivePreposition(s.sentence());
    EXPECT_EQ(s.word(1).RuleList1, QStringList{u"de "_s});
    // The infinitive must not hold a copy as well, or "de" would be written twice.
    EXPECT_TRUE(s.word(2).RuleList1.isEmpty());
}

// The sizes are exact, so adding or dropping an entry in the data means changing the number here
// too.
TEST(RomanceLists, ItemCountsOfTheData) {
    using namespace target;
    EXPECT_EQ(PrenominalAdjectives(TargetFrench).size(), 272);
    EXPECT_EQ(PrenominalAdjectives(TargetItalian).size(), 966);
    EXPECT_EQ(PrenominalAdjectives(TargetSpanish).size(), 349);
    EXPECT_EQ(ShortPrenominalAdjectives(TargetFrench).size(), 14);
    EXPECT_EQ(ShortPrenominalAdjectives(TargetItalian).size(), 15);
    EXPECT_EQ(ShortPrenominalAdjectives(TargetSpanish).size(), 7);
    EXPECT_EQ(PrenominalDeterminers(TargetFrench).size(), 14);
    EXPECT_EQ(PrenominalDeterminers(TargetItalian).size(), 10);
    EXPECT_EQ(PrenominalDeterminers(TargetSpanish).size(), 6);
    EXPECT_EQ(PrenominalGrammarCodes(), (QStringList{u"96"_s, u"90"_s, u"95"_s}));
    // A target without such a list gives an empty one rather than an error.
    EXPECT_TRUE(PrenominalAdjectives(TargetGerman).isEmpty());
    EXPECT_EQ(target::FrenchContractions().size(), 13u);
    EXPECT_EQ(target::FrenchElisions().size(), 16u);
    EXPECT_EQ(target::FrenchElisions().back().Short, u"cet "_s); // the trailing blank is kept
    EXPECT_EQ(target::FrenchPrevocalicAdjectives().size(), 6u);
    // ASSERT ends the test here on a wrong size, because the next check reads the fifth entry.
    ASSERT_EQ(target::ItalianArticulatedPrepositions().size(), 6u);
    EXPECT_EQ(target::ItalianArticulatedPrepositions().at(4).Forms.join(u' '),
              u"nel nello nella nell' nei negli negl' nelle"_s);
    EXPECT_EQ(target::SpanishContractions().size(), 2u);
    // Entries are picked by position, index 9 being the tenth of 16, so a reordering that
    // displaces one of them fails even while the counts still agree.
    EXPECT_EQ(target::FrenchElisions().at(9).Short, u"à l'"_s);
    EXPECT_EQ(target::FrenchPrevocalicAdjectives().back().Masculine, u"vieil"_s);
    EXPECT_EQ(target::FrenchContractions().back().Short, u"s'ils"_s);
    EXPECT_EQ(target::ItalianArticulatedPrepositions().back().Forms.last(), u"sulle"_s);
    EXPECT_EQ(target::SpanishContractions().at(1).Short, u"al"_s);
    // Tallies the rows by target and preposition. Looking up a pair that never occurred inserts a
    // zero, so an absent preposition fails as 0 against the expected number.
    std::map<std::pair<int, QString>, int> counts;
    for (const TInfinitivePreposition& row : InfinitivePrepositions())
        ++counts[{row.Language, row.Preposition}];
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ((counts[{TargetFrench, u"à"_s}]), 16);
    EXPECT_EQ((counts[{TargetFrench, u"de"_s}]), 19);
    EXPECT_EQ((counts[{TargetFrench, u"pour"_s}]), 1);
    EXPECT_EQ((counts[{TargetItalian, u"a"_s}]), 62);
    EXPECT_EQ((counts[{TargetItalian, u"di"_s}]), 90);
    EXPECT_EQ((counts[{TargetSpanish, u"a"_s}]), 12);
    EXPECT_EQ((counts[{TargetSpanish, u"de"_s}]), 7);
    EXPECT_EQ((counts[{TargetSpanish, u"en"_s}]), 3);
    EXPECT_EQ((counts[{TargetSpanish, u"para"_s}]), 2);
    // Asked after the lists above have been read; any names returned are printed with the failure.
    EXPECT_TRUE(MissingDataTables().isEmpty()) << MissingDataTables().join(u' ').toStdString();
}

} // namespace
} // namespace wf
