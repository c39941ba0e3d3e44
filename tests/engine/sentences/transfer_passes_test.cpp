// The common transfer passes over builder sentences: German article kinds and declension, the English
// article before country names and after "many"/"most", predeterminers, and the Polish and Italian passes.
#include "engine/sentences/base_expression.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// A word of a test group: its source text, category, main translation, features and derived value.
struct W {
    QString text;
    TCategory category = CatNone;
    // Goes into FixedRendering. When it is empty, addWords leaves that field alone, as for "miles"
    // in the unit test.
    QString rendering;
    std::vector<TFeature> features = {};
    bool noun = false; // has a noun reading
    // False gives a word that has a rendering but is not written out. The tests use it for source
    // articles that must not appear as words while the passes can still read them.
    bool output = true;
    // The degree of an adjective: the superlative row uses 2. The default -1 is written to the
    // word as it stands.
    int derived = -1;
};

// Appends the words with no groups; the callers form those afterwards by index. The source
// language is needed just for words that get a noun reading.
void addWords(SentenceBuilder& b, const std::vector<W>& words, quint8 source) {
    for (const W& w : words) {
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            for (TFeature f : w.features)
                word.AddFeature(f);
            if (!w.rendering.isEmpty()) word.FixedRendering = w.rendering;
            word.ProducesOutput = w.output ? 1 : 0;
            word.DerivedValue = w.derived;
            // A category alone gives a word no dictionary reading. Nouns therefore get one meaning
            // with a single subentry; the unit test later finds the converted unit in exactly that
            // subentry.
            if (w.noun) {
                word.Meanings.SourceLanguage = source;
                TMeaning& meaning = word.Meanings.GetItem(word.Meanings.Add());
                meaning.Entry.Subentries.Items(meaning.Entry.Subentries.Add())->Code = u"0"_s;
            }
        });
    }
}

// A list passed in replaces the default, so a caller that adds a feature must name FeatGroupHead
// again, as the rows with FeatPredicativeUse do.
W noun(const QString& text, const QString& rendering, std::vector<TFeature> features = {FeatGroupHead}) {
    return W{text, CatNoun, rendering, std::move(features), true};
}
W adjective(const QString& text, const QString& rendering, int derived = -1) {
    return W{text, CatAdjective, rendering, {}, false, true, derived};
}
W determiner(const QString& text, const QString& rendering, bool output = true) {
    return W{text, CatDeterminer, rendering, {}, false, output};
}

// The rows fill these fields by position, so a new field belongs at the end with a default;
// anywhere else it would shift the values of the existing rows.
struct GermanRow {
    const char* name;
    std::vector<W> words;
    int first = 0; // the examined group: first..last of the words
    int last = 0;
    int article = -1; // the group's values before the pass
    int declension = -1;
    // 1 is singular and 2 is plural. It is written to the group's target number, which the pass
    // reads instead of the form of the noun.
    int number = 1;
    TCase grammaticalCase = CaseNominative;
    QString caseText = {};
    std::vector<TGroupFlag> flags = {};
    // For the article kind -1 is undecided, 0 none, 1 definite and 2 indefinite. For the
    // declension 1 is the weak and 2 the mixed one.
    int expectedArticle = -1;
    int expectedDeclension = -1;
    // When set, this range is grouped before the examined one. Whether the pass looks back to it
    // depends on the flags of the examined group.
    std::optional<std::pair<int, int>> earlier = {}; // an earlier flag-18 group
};

TEST(TransferPasses, GermanArticleKindAndDeclension) {
    testing::InMemoryPair pair;
    // The keys are German because the pass looks up the rendering, not the English source word.
    // "Schweiz" has both country categories, and its row expects the definite article, so landart$
    // prevails over land$.
    pair.categories({u"Schweiz=landart$,land$"_s, u"Deutschland=land$"_s, u"Afrika=continent$"_s});
    // "jeder" stands where an article would, so the kind becomes 0 and the declension weak, even
    // if the group came in as definite: 1 and 0 turn into 0 and 1. "ein" gives mixed and "viele"
    // gives 0. A country with land$ takes no article alone, but with an adjective in front and the
    // predicative feature it gets 2 and 2.
    const std::vector<GermanRow> rows = {
        {"jeder",
         {determiner(u"every"_s, u"jeder"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         0,
         1},
        {"jeder over definite",
         {determiner(u"every"_s, u"jeder"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         1,
         0,
         1,
         CaseNominative,
         {},
         {},
         0,
         1},
        {"ein",
         {determiner(u"a"_s, u"ein"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         0,
         2},
        {"viele",
         {determiner(u"many"_s, u"viele"_s), noun(u"houses"_s, u"Häuser"_s)},
         0,
         1,
         -1,
         -1,
         2,
         CaseNominative,
         {},
         {},
         0,
         0},
        // The source's own article, written by no word, declines the adjective: weak after "the" (also in
        // the plural), mixed after "a".
        {"silent the",
         {determiner(u"the"_s, u"der"_s, false), adjective(u"small"_s, u"klein"_s),
          noun(u"village"_s, u"Dorf"_s)},
         0,
         2,
         1,
         0,
         1,
         CaseDative,
         {},
         {},
         1,
         1},
        {"silent the, plural",
         {determiner(u"the"_s, u"der"_s, false), adjective(u"small"_s, u"klein"_s),
          noun(u"children"_s, u"Kinder"_s)},
         0,
         2,
         1,
         0,
         2,
         CaseNominative,
         {},
         {},
         1,
         1},
        {"silent a",
         {determiner(u"a"_s, u"ein"_s, false), adjective(u"small"_s, u"klein"_s),
          noun(u"village"_s, u"Dorf"_s)},
         0,
         2,
         2,
         0,
         1,
         CaseDative,
         {},
         {},
         2,
         2},
        {"landart$", {noun(u"Switzerland"_s, u"Schweiz"_s)}, 0, 0, -1, 2, 1, CaseDative, {}, {}, 1, -1},
        {"land$ keeps declension",
         {noun(u"Germany"_s, u"Deutschland"_s)},
         0,
         0,
         -1,
         2,
         1,
         CaseDative,
         {},
         {},
         0,
         2},
        {"continent$", {noun(u"Africa"_s, u"Afrika"_s)}, 0, 0, 1, 1, 1, CaseDative, {}, {}, 0, 1},
        {"land$ after adjective",
         {adjective(u"whole"_s, u"ganz"_s),
          noun(u"Germany"_s, u"Deutschland"_s, {FeatGroupHead, FeatPredicativeUse})},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         2,
         2},
        {"superlative",
         {determiner(u"the"_s, u"der"_s, false), adjective(u"biggest"_s, u"groß"_s, 2),
          noun(u"house"_s, u"Haus"_s)},
         0,
         2,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         1,
         1},
        {"superlative mark",
         {adjective(u"best"_s, u"best÷"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         1,
         1},
        {"plural",
         {adjective(u"red"_s, u"rot"_s), noun(u"houses"_s, u"Häuser"_s)},
         0,
         1,
         0,
         -1,
         2,
         CaseNominative,
         {},
         {},
         0,
         0},
        // A decided "no article" differing from the group's undecided kind changes nothing.
        {"plural, undecided group",
         {adjective(u"red"_s, u"rot"_s), noun(u"houses"_s, u"Häuser"_s)},
         0,
         1,
         -1,
         2,
         2,
         CaseNominative,
         {},
         {},
         -1,
         2},
        {"feature 80",
         {adjective(u"red"_s, u"rot"_s), noun(u"house"_s, u"Haus"_s, {FeatGroupHead, FeatPredicativeUse})},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         2,
         2},
        {"undecided, same kind",
         {adjective(u"red"_s, u"rot"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         -1,
         1,
         1,
         CaseNominative,
         {},
         {},
         -1,
         -1},
        {"undecided, definite",
         {adjective(u"red"_s, u"rot"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         1,
         1,
         1,
         CaseNominative,
         {},
         {},
         1,
         1},
        {"plural case 1, no article",
         {noun(u"houses"_s, u"Häuser"_s)},
         0,
         0,
         0,
         -1,
         2,
         CaseNominative,
         {},
         {},
         0,
         0},
        {"plural case 4, definite",
         {noun(u"houses"_s, u"Häuser"_s)},
         0,
         0,
         1,
         1,
         2,
         CaseAccusative,
         {},
         {},
         1,
         1},
        {"plural case 3", {noun(u"houses"_s, u"Häusern"_s)}, 0, 0, -1, -1, 2, CaseDative, {}, {}, 1, 1},
        {"dollar mark", {noun(u"sun"_s, u"Sonne$"_s)}, 0, 0, -1, -1, 1, CaseNominative, {}, {}, 1, 1},
        {"capital text", {noun(u"Peter"_s, u"Peter"_s)}, 0, 0, 0, -1, 1, CaseNominative, {}, {}, 0, 0},
        {"capital text, undecided group",
         {noun(u"Peter"_s, u"Peter"_s)},
         0,
         0,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         -1,
         -1},
        {"als",
         {W{u"als"_s, CatConjunction, u"als"_s}, noun(u"teacher"_s, u"Lehrer"_s)},
         1,
         1,
         0,
         -1,
         1,
         CaseNominative,
         {},
         {},
         0,
         0},
        {"case text 7",
         {adjective(u"red"_s, u"rot"_s), noun(u"house"_s, u"Haus"_s, {FeatGroupHead, FeatPredicativeUse})},
         0,
         1,
         0,
         -1,
         1,
         CaseNominative,
         u"7"_s,
         {},
         0,
         2},
        {"flag 17",
         {adjective(u"red"_s, u"rot"_s), noun(u"house"_s, u"Haus"_s, {FeatGroupHead, FeatPredicativeUse})},
         0,
         1,
         0,
         -1,
         1,
         CaseNominative,
         {},
         {GFlagArticleKindZero},
         0,
         2},
        {"flag 5",
         {determiner(u"every"_s, u"jeder"_s), noun(u"house"_s, u"Haus"_s)},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {GFlagSkipGermanArticle},
         -1,
         -1},
        {"feature 26",
         {W{u"3"_s, CatNumeral, u"3"_s, {FeatNumberLike}}, noun(u"houses"_s, u"Häuser"_s)},
         0,
         1,
         -1,
         -1,
         2,
         CaseNominative,
         {},
         {},
         -1,
         -1},
        {"no head noun",
         {determiner(u"every"_s, u"jeder"_s), W{u"one"_s, CatPronoun, u"eins"_s}},
         0,
         1,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         -1,
         -1},
        {"joined range",
         {determiner(u"every"_s, u"jeder"_s), W{u"single"_s, CatAdverb, u"einzeln"_s},
          noun(u"house"_s, u"Haus"_s)},
         2,
         2,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {GFlagChainContinuesEarlier},
         0,
         1,
         std::pair{0, 0}},
        {"unjoined range",
         {determiner(u"every"_s, u"jeder"_s), W{u"single"_s, CatAdverb, u"einzeln"_s},
          noun(u"house"_s, u"Haus"_s)},
         2,
         2,
         -1,
         -1,
         1,
         CaseNominative,
         {},
         {},
         -1,
         -1,
         std::pair{0, 0}},
    };
    for (const GermanRow& row : rows) {
        SCOPED_TRACE(row.name);
        // List and sentence are new for every row, so no article or declension carries over. The
        // dictionary pair is shared.
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, row.words, LanguageEnglish);
        // Both range rows give the earlier group this flag. Only "joined range" also has the
        // matching flag on the later group, and only there does "jeder" at word 0 decide the
        // article of "Haus" at word 2; the other row stays at -1.
        if (row.earlier)
            b.group(row.earlier->first, row.earlier->second, GroupTypeNoun, KindNoFunction,
                    {GFlagChainContinuesLater});
        b.group(row.first, row.last, GroupTypeNoun, KindNoFunction);
        // The group is reached through its first word and exists only after the call above. The
        // presets below must therefore follow group() and precede the passes.
        TBaseExprGroup* group = b.words()->WordAt(row.first)->GetGroup();
        for (TGroupFlag flag : row.flags)
            group->IncludeFlag(flag);
        // Preset because the result depends on the incoming state. "Häuser" after "rot" with kind
        // 0 gets declension 0, while with kind -1 and declension 2 nothing changes.
        group->ArticleKind = row.article;
        group->DeclensionKind = row.declension;
        group->TargetNumber = row.number;
        group->TargetCase = row.grammaticalCase;
        group->CaseText = row.caseText;
        b.sentence()->RunTransferPasses();
        EXPECT_EQ(group->ArticleKind, row.expectedArticle);
        // The declension can change while the article does not: "undecided, same kind" comes in
        // with -1 and 1 and leaves with -1 and -1.
        EXPECT_EQ(group->DeclensionKind, row.expectedDeclension);
    }
}

TEST(TransferPasses, EnglishArticlesAndPredeterminers) {
    // The direction is reversed here: German is the source and English the target, so the category
    // keys are English names.
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // "Netherlands" is both land$ and landthe$. The second category keeps the article that the
    // first alone would remove, as it does for "France".
    pair.categories({u"France=land$"_s, u"Netherlands=land$,landthe$"_s, u"Paris=city$"_s});
    struct Row {
        const char* name;
        std::vector<W> words;
        int article;
        int expected;
    };
    // The definite kind 1 drops to 0 before a country or city when the article is a silent word.
    // An article that is written out keeps its kind, as the fourth row shows. "most" removes the
    // definite kind but leaves the indefinite 2 alone.
    const std::vector<Row> rows = {
        {"land$", {determiner(u"das"_s, u"the"_s, false), noun(u"Frankreich"_s, u"France"_s)}, 1, 0},
        {"landthe$", {determiner(u"die"_s, u"the"_s, false), noun(u"Niederlande"_s, u"Netherlands"_s)}, 1, 1},
        {"city$", {determiner(u"das"_s, u"the"_s, false), noun(u"Paris"_s, u"Paris"_s)}, 1, 0},
        {"article with output", {determiner(u"das"_s, u"the"_s), noun(u"Frankreich"_s, u"France"_s)}, 1, 1},
        {"most", {determiner(u"die meisten"_s, u"most"_s), noun(u"Leute"_s, u"people"_s)}, 1, 0},
        {"most, indefinite", {determiner(u"die meisten"_s, u"most"_s), noun(u"Leute"_s, u"people"_s)}, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TExpressions list(LanguageGerman, LanguageEnglish, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, row.words, LanguageGerman);
        b.group(0, 1, GroupTypeNoun, KindNoFunction);
        TBaseExprGroup* group = b.words()->WordAt(0)->GetGroup();
        // Stands for what the earlier analysis decided. The passes change this value or leave it.
        group->ArticleKind = row.article;
        b.sentence()->RunTransferPasses();
        EXPECT_EQ(group->ArticleKind, row.expected);
    }

    // "viele dieser" → "many of these", asked for once however often the passes run.
    TExpressions list(LanguageGerman, LanguageEnglish, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    addWords(b,
             {determiner(u"viele"_s, u"many"_s), determiner(u"dieser"_s, u"these"_s),
              noun(u"Häuser"_s, u"houses"_s)},
             LanguageGerman);
    // A second group in the same sentence, words 3 to 5, for the predeterminer. Its "a" produces
    // no output, so the article is known from the group's kind, set to 2 below.
    addWords(
        b,
        {determiner(u"solch"_s, u"such"_s), determiner(u"ein"_s, u"a"_s, false), noun(u"Haus"_s, u"house"_s)},
        LanguageGerman);
    b.group(0, 2, GroupTypeNoun, KindNoFunction).group(3, 5, GroupTypeNoun, KindNoFunction);
    b.words()->WordAt(3)->GetGroup()->ArticleKind = 2;
    b.sentence()->RunTransferPasses();
    // The second run must find "of " already requested. If it added the text again, the list
    // compared below would hold two entries.
    b.sentence()->RunTransferPasses();
    // The text hangs on "these", the second determiner, and not on "many", whose list stays empty.
    EXPECT_EQ(b.words()->WordAt(1)->RuleList1, QStringList{u"of "_s});
    EXPECT_TRUE(b.words()->WordAt(0)->RuleList1.isEmpty());
    EXPECT_TRUE(b.words()->WordAt(3)->HasFeature(FeatPredeterminer));
    // With the definite article "such" is no predeterminer.
    b.words()->WordAt(3)->ExcludeFeature(FeatPredeterminer);
    b.words()->WordAt(3)->GetGroup()->ArticleKind = 1;
    // Called alone, so that the new article kind is the only thing this step tests.
    b.sentence()->MarkPredeterminers();
    EXPECT_FALSE(b.words()->WordAt(3)->HasFeature(FeatPredeterminer));
}

// Covers two rules for Polish: numerals that contain thousands or millions take a target gender,
// and the words before a noun such as "dzieci" are marked for the collective numeral. Neither
// needs a dictionary, so the list gets none.
TEST(TransferPasses, PolishNumeralGenderAndCollectiveNouns) {
    struct Row {
        std::vector<QString> numerals;
        std::vector<int> expected; // target gender of each numeral
    };
    // For 0, 3, 2000 the last numeral reaches the thousands and gets gender 1; the walk to the
    // left gives 3 the same and stops at 0, which keeps -1. For 5, 999 the last numeral stays
    // below 1000, so nothing is marked.
    const std::vector<Row> rows = {
        {{u"3"_s, u"2500"_s}, {1, 1}},
        {{u"999"_s}, {-1}},
        {{u"1500000"_s}, {1}},
        {{u"5"_s, u"999"_s}, {-1, -1}},
        {{u"0"_s, u"3"_s, u"2000"_s}, {-1, 1, 1}}, // the walk stops at a value outside 1..999
        {{u"1000000"_s}, {1}},                     // reduced to 1000
    };
    for (const Row& row : rows) {
        TExpressions list(LanguageEnglish, LanguagePolish, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        // The numerals are added first, so word k belongs to the expected value k.
        for (const QString& n : row.numerals)
            b.word(n, ClassNotSet, CatNumeral);
        b.word(u"zlotys"_s, ClassNotSet, CatNoun).features({FeatGroupHead});
        // The noun stands right after the numerals, so its index equals their count: two numerals
        // give the group 0 to 2.
        b.group(0, int(row.numerals.size()), GroupTypeNoun, KindNoFunction);
        b.sentence()->RunTransferPasses();
        for (size_t k = 0; k < row.expected.size(); ++k)
            EXPECT_EQ(b.words()->WordAt(int(k))->TargetGender, row.expected[k])
                << row.numerals[k].toStdString();
    }

    TExpressions list(LanguageEnglish, LanguagePolish, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    addWords(b,
             {determiner(u"these"_s, u"te"_s), adjective(u"two"_s, u"dwa"_s),
              noun(u"children"_s, u"dzieci"_s), noun(u"children"_s, u"dzieci"_s)},
             LanguageEnglish);
    // The same noun appears twice, once with words before it and once alone in its group.
    b.group(0, 2, GroupTypeNoun, KindNoFunction).group(3, 3, GroupTypeNoun, KindNoFunction);
    b.sentence()->RunTransferPasses();
    // The mark goes to the determiner and the numeral in front of the noun. The noun itself, and
    // the one that stands alone, stay without it.
    EXPECT_TRUE(b.words()->WordAt(0)->HasFeature(FeatPolishCollectiveNumeral));
    EXPECT_TRUE(b.words()->WordAt(1)->HasFeature(FeatPolishCollectiveNumeral));
    EXPECT_FALSE(b.words()->WordAt(2)->HasFeature(FeatPolishCollectiveNumeral));
    EXPECT_FALSE(b.words()->WordAt(3)->HasFeature(FeatPolishCollectiveNumeral));
}

TEST(TransferPasses, ItalianPossessiveAndCountryArticles) {
    testing::InMemoryPair pair(LanguageEnglish, LanguageItalian);
    // "Spagna" is left out on purpose: its row shows that the article before a country comes from
    // the category and not from the noun as such.
    pair.categories({u"Francia=land$"_s});
    struct Row {
        std::vector<W> words;
        int expected;
    };
    // The possessive normally brings the definite article, so "mio libro" gets 1. A relative such
    // as "padre" takes none and gets 0.
    const std::vector<Row> rows = {
        {{determiner(u"my"_s, u"mio"_s), noun(u"father"_s, u"padre"_s)}, 0},
        {{determiner(u"my"_s, u"mio"_s), noun(u"book"_s, u"libro"_s)}, 1},
        {{noun(u"France"_s, u"Francia"_s)}, 1},
        {{noun(u"Spain"_s, u"Spagna"_s)}, 0},
    };
    for (const Row& row : rows) {
        TExpressions list(LanguageEnglish, LanguageItalian, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, row.words, LanguageEnglish);
        // The last index is the word count less one, so the country rows form the group 0 to 0.
        // The article kind is not preset here.
        b.group(0, int(row.words.size()) - 1, GroupTypeNoun, KindNoFunction);
        b.sentence()->RunTransferPasses();
        EXPECT_EQ(b.words()->WordAt(0)->GetGroup()->ArticleKind, row.expected)
            << row.words[0].rendering.toStdString();
    }
}

// The settings list conversions for a language pair; the passes then recalculate the number before
// a unit and replace the unit's translation. Each row checks the number and the unit together,
// since one without the other would give a false quantity.
TEST(TransferPasses, MeasureUnitConversion) {
    struct Row {
        const char* name;
        int target;
        std::vector<TUnitConversionItem> conversions;
        QString number; // the number word's rendering afterwards
        bool unitReplaced;
        QString unitRendering; // part of the unit word's rendering afterwards
    };
    // The last value is the number of decimals. Five miles are 8.04672 kilometres, written "8,05"
    // with 2 decimals; in metres they are 8046.72, written "8.047" with 0 decimals, where the
    // point separates the thousands.
    const TUnitConversionItem milesToKilometres{9, 4, 2};
    const TUnitConversionItem milesToMetres{9, 1, 0};
    // With an empty list, or with French as the target, both words keep their state: the number is
    // still "5" and the unit is not marked. A missing unit phrase therefore also stops the change
    // of the number.
    const std::vector<Row> rows = {
        {"one conversion", LanguagePolish, {milesToKilometres}, u"8,05"_s, true, u"kilometr"_s},
        {"the unit twice: the first only",
         LanguagePolish,
         {milesToKilometres, milesToMetres},
         u"8,05"_s,
         true,
         u"kilometr"_s},
        {"thousands", LanguagePolish, {milesToMetres}, u"8.047"_s, true, u"metr"_s},
        {"empty list", LanguagePolish, {}, u"5"_s, false, {}},
        {"German target", LanguageGerman, {milesToKilometres}, u"8,05"_s, true, u"Kilometer"_s},
        {"French target has no unit phrases", LanguageFrench, {milesToKilometres}, u"5"_s, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto snapshot = testing::makeSnapshot([&](TSettingsSnapshot& s) {
            TLanguagePairUnitConversionItem item;
            // The conversions are stored under the encoded pair, so this must name the same
            // languages as the list built below.
            item.Pair = quint8(EncodeLanguagePair(LanguageEnglish, row.target));
            item.Conversions.Items = row.conversions;
            s.UnitConversions.Items.push_back(item);
        });
        testing::InMemoryPair pair(LanguageEnglish, row.target);
        TExpressions list(LanguageEnglish, row.target, pair.subset(), snapshot);
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        // The number needs both settings: the rendering is what the test reads afterwards and
        // stays "5" when nothing is converted, and the value is what the conversion calculates
        // with.
        b.word(u"5"_s, ClassNotSet, CatNumeral).features({FeatNumberWord}).set([](TBaseExprWord& w) {
            w.FixedRendering = w.Text;
            w.SetNumberValue(5);
        });
        // The rendering is left empty, so "miles" has no fixed rendering and its translation comes
        // from its noun reading.
        addWords(b, {noun(u"miles"_s, {})}, LanguageEnglish);
        b.sentence()->RunTransferPasses();
        TBaseExprWord* number = b.words()->WordAt(0);
        TBaseExprWord* unit = b.words()->WordAt(1);
        EXPECT_EQ(number->FixedRendering, row.number);
        EXPECT_EQ(unit->HasFeature(FeatTranslationSetByRule), row.unitReplaced);
        if (row.unitReplaced) {
            // Leads to the subentry that addWords created for the noun. The pass adds the unit
            // phrase to its meanings, so the new one is the last.
            const TTransDictionaryMeanings& added =
                unit->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings;
            // Stops the test on an empty list, where Count() - 1 below would be the index -1.
            ASSERT_GT(added.Count(), 0);
            // Tests for a part of the phrase, as its exact form is not the subject here. "metr" is
            // also contained in "kilometr", so in the metres row it is the number "8.047" that
            // tells the two units apart.
            EXPECT_TRUE(added.Items(added.Count() - 1)->Translations.join(u' ').contains(row.unitRendering));
        }
    }
}

TEST(TransferPasses, SubjunctiveTriggers) {
    struct Row {
        const char* name;
        int target;
        std::vector<W> words;
        // Indexes into the row's words. Every word not listed must keep -1, so a mark on the wrong
        // word fails as well.
        std::vector<int> marked; // words whose MappingValue becomes 1
    };
    const W sinQue{u"without"_s, CatConjunction, u"sin que"_s};
    const W verb{u"comes"_s, CatVerb, u"venga"_s};
    // Put behind the verb in the rows that expect a mark. The second row moves it in front, which
    // leaves the verb at the end of the clause, and then no mark is set.
    const W object{u"it"_s, CatPronoun, u"lo"_s};
    // The trigger is found in the renderings, not in the English words: "Bien que" counts despite
    // its capital. It may also be spread over several words, "volere" and "che" or "è",
    // "necessario" and "che", and the mark falls on the verb after them, word 3 in both rows.
    const std::vector<Row> rows = {
        {"sin que", LanguageSpanish, {sinQue, verb, object}, {1}},
        {"only verb ends the clause", LanguageSpanish, {sinQue, object, verb}, {}},
        {"bien que, any case",
         LanguageFrench,
         {W{u"although"_s, CatConjunction, u"Bien que"_s}, verb, object},
         {1}},
        {"verb and that",
         LanguageItalian,
         {W{u"want"_s, CatVerb, u"volere"_s}, W{u"that4"_s, CatConjunction, u"che"_s},
          W{u"he"_s, CatPronoun, u"lui"_s}, verb, object},
         {3}},
        {"è necessario che",
         LanguageItalian,
         {W{u"is"_s, CatVerb, u"è"_s}, W{u"necessary"_s, CatAdjective, u"necessario"_s},
          W{u"that"_s, CatConjunction, u"che"_s}, verb, object},
         {3}},
        {"Portuguese has no triggers",
         LanguagePortuguese,
         {W{u"without"_s, CatConjunction, u"sem que"_s}, verb, object},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TExpressions list(LanguageEnglish, row.target, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, row.words, LanguageEnglish);
        b.sentence()->RunTransferPasses();
        for (int i = 0; i < int(row.words.size()); ++i) {
            // Turns the list of indexes into an expectation for each word: 1 when listed,
            // otherwise the unset value -1.
            const bool marked = std::find(row.marked.begin(), row.marked.end(), i) != row.marked.end();
            EXPECT_EQ(b.words()->WordAt(i)->MappingValue, marked ? 1 : -1) << i;
        }
    }
}

TEST(TransferPasses, FrenchEnAndCountryArticle) {
    testing::InMemoryPair pair(LanguageEnglish, LanguageFrench);
    // "France" is the only known country here, so "ville" and "le bourg" count as ordinary nouns.
    pair.categories({u"France=land$"_s});
    struct Row {
        const char* name;
        std::vector<W> words;
        bool replaced;      // "dans" rendered "en"
        int countryArticle; // the article kind of the group of word 1
    };
    // Both prepositions have the same source word "in". The rows that use them differ in the
    // rendering, which is what the pass goes by.
    const W in{u"in"_s, CatPreposition, u"dans"_s};
    const W at{u"in"_s, CatPreposition, u"à"_s};
    // "dans" becomes "en" before the bare "ville" but not before "le bourg", whose rendering
    // already starts with an article. Before a country "à" leaves the article kind at 0, while
    // "pour" raises it to 1.
    const std::vector<Row> rows = {
        {"dans before a bare noun", {in, noun(u"town"_s, u"ville"_s)}, true, 0},
        {"dans before le", {in, noun(u"town"_s, u"le bourg"_s)}, false, 0},
        {"à before a country", {at, noun(u"France"_s, u"France"_s)}, false, 0},
        {"a country after another preposition",
         {W{u"for"_s, CatPreposition, u"pour"_s}, noun(u"France"_s, u"France"_s)},
         false,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TExpressions list(LanguageEnglish, LanguageFrench, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, row.words, LanguageEnglish);
        // The preposition's rendering is its own reading here: a fixed rendering would count as fixed output.
        TBaseExprWord* preposition = b.words()->WordAt(0);
        // addWords has just filled this field from the row, so it is emptied here and the
        // rendering is put into the surface text instead.
        preposition->FixedRendering.clear();
        preposition->Translate = 0;
        preposition->SurfaceText = row.words[0].rendering;
        preposition->Meanings.SourceLanguage = LanguageEnglish;
        // addWords gives readings to nouns only, so the preposition gets its meaning and subentry
        // here in the same way.
        TMeaning& meaning = preposition->Meanings.GetItem(preposition->Meanings.Add());
        meaning.Entry.Subentries.Items(meaning.Entry.Subentries.Add())->Code = u"5"_s;
        b.group(1, 1, GroupTypeNoun, KindPrepositional);
        // Starting from 0 makes the 1 in the last row the work of the passes.
        b.words()->WordAt(1)->GetGroup()->ArticleKind = 0;
        b.sentence()->RunTransferPasses();
        EXPECT_EQ(b.words()->WordAt(0)->HasFeature(FeatTranslationSetByRule), row.replaced);
        EXPECT_EQ(b.words()->WordAt(1)->GetGroup()->ArticleKind, row.countryArticle);
    }
}

// "ein verliebter Mann" has to become "a man in love": an adjective whose English rendering begins
// with a preposition cannot stand before its noun.
TEST(TransferPasses, EnglishPrepositionalAdjectiveMovesBehindItsGroup) {
    TExpressions list(LanguageGerman, LanguageEnglish, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    addWords(b,
             {determiner(u"ein"_s, u"a"_s), adjective(u"verliebter"_s, u"in love"_s),
              noun(u"Mann"_s, u"man"_s), W{u"lacht"_s, CatVerb, u"laughs"_s}},
             LanguageGerman);
    // The verb stays outside the group. The adjective must stop behind "Mann" and not move to the
    // end of the sentence.
    b.group(0, 2, GroupTypeNoun, KindSubject);
    b.sentence()->RunTransferPasses();
    // Compares the source texts, which show the word order without depending on the renderings.
    EXPECT_EQ(testing::wordTexts(*b.words()),
              (QStringList{u"ein"_s, u"Mann"_s, u"verliebter"_s, u"lacht"_s}));
    // After the move the adjective is at index 2, where the noun was. This mark is what keeps the
    // second run from moving it again.
    EXPECT_TRUE(b.words()->WordAt(2)->HasFeature(FeatMovedByRule));
    // Marked once: a second run leaves the order alone.
    b.sentence()->RunTransferPasses();
    EXPECT_EQ(testing::wordTexts(*b.words()),
              (QStringList{u"ein"_s, u"Mann"_s, u"verliebter"_s, u"lacht"_s}));
}

TEST(TransferPasses, StopRequestEndsThePasses) {
    // Declared before the list, which holds a plain pointer to it.
    testing::IdleWorker worker;
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    list.Thread = &worker;
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    // The same words as in the row "jeder" of the German test, where the passes change the article
    // kind from -1 to 0. A kind still at -1 therefore means that they did not get that far.
    addWords(b, {determiner(u"every"_s, u"jeder"_s), noun(u"house"_s, u"Haus"_s)}, LanguageEnglish);
    b.group(0, 1, GroupTypeNoun, KindNoFunction);
    TBaseExprGroup* group = b.words()->WordAt(0)->GetGroup();
    group->ArticleKind = -1;
    // The request is made before the passes start, so the outcome does not depend on timing.
    worker.Terminate();
    b.sentence()->RunTransferPasses();
    EXPECT_EQ(group->ArticleKind, -1);
    // The counter-check: without the worker the same sentence gets its article kind, so the -1
    // above was due to the stop request and not to the words.
    list.Thread = nullptr;
    b.sentence()->RunTransferPasses();
    EXPECT_EQ(group->ArticleKind, 0);
}

} // namespace
} // namespace wf
