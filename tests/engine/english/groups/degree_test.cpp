// Degree and comparison: word-form codes from the grammar class, "more"/"most" as degree adverbs,
// analytic comparatives, "the more ... the more", "both ... and" and "a little more".

#include "engine/english/analysis.h"

#include "engine/sentences/sentence_state.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::degree_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// An entry's key is the rewritten word text plus a numeric suffix, so "themore2_5" serves the text
// "themore2". The marked texts expected in this file (more1, themore4, both3, and2 and so on) have
// their entries here; a test for a new marked text needs one too.
const QStringList Lexicon = {
    u"more1_5 mehr *69"_s,          u"most1_5 am meisten *69"_s,    u"themore1_5 je *69;desto *69"_s,
    u"themore2_5 je *69"_s,         u"themore3_5 desto *69"_s,      u"themore4_5 je mehr *69"_s,
    u"themost1_5 am meisten *69"_s, u"themost2_5 am meisten *69"_s, u"both3_52 sowohl *62"_s,
    u"and2_52 als auch *62"_s,
};

// A one-word sentence goes through SetWordFormCodes and five of the word's fields are compared.
// The category is CatNoun in all rows, so a difference in the result comes from the class, the
// target language or the perfect mark alone.
TEST(EnglishDegree, WordFormCodesFromTheClass) {
    struct Row {
        const char* name;
        int target;
        TWordClass wordClass;
        // Adds FeatPerfect before the pass. The two past participle rows differ only in this:
        // without it CategoryMark1 becomes EdUseAdjectival, with it the mark stays 0.
        bool perfect;
        int output;
        int edUse;
        // Expected DerivedValue: 1 for the comparative class, 2 for the superlative, 0 for the
        // other classes in the table.
        int degree;
        // For form and gender, -1 means the pass leaves the code unset, as in the English and
        // Russian rows.
        int form;
        int gender;
    };
    // The same class can give different codes by target: ClassEnNeuterNominal yields form 50 and
    // gender 3 for German, form 30 and gender 4 for Spanish, and nothing for Russian.
    const Row rows[] = {
        {"Polish article silent", TargetPolish, ClassEnDefiniteArticle, false, 0, 0, 0, -1, -1},
        {"German article speaks", TargetGerman, ClassEnIndefiniteArticle, false, 1, 0, 0, -1, -1},
        {"participle adjectival", TargetGerman, ClassEnPastParticiple, false, 1, EdUseAdjectival, 0, -1, -1},
        {"perfect participle open", TargetGerman, ClassEnPastParticiple, true, 1, 0, 0, -1, -1},
        {"comparative", TargetGerman, ClassEnComparative, false, 1, 0, 1, -1, -1},
        {"superlative", TargetGerman, ClassEnSuperlative, false, 1, 0, 2, -1, -1},
        {"60 Polish", TargetPolish, ClassEnPluralNominal, false, 1, 0, 0, 9, 4},
        {"61 German", TargetGerman, ClassEnNeuterNominal, false, 1, 0, 0, 50, 3},
        {"62 French", TargetFrench, ClassEnPluralNominalGenitive, false, 1, 0, 0, 10, 4},
        {"60 Italian", TargetItalian, ClassEnPluralNominal, false, 1, 0, 0, 9, 4},
        {"61 Spanish", TargetSpanish, ClassEnNeuterNominal, false, 1, 0, 0, 30, 4},
        {"62 Portuguese", TargetPortuguese, ClassEnPluralNominalGenitive, false, 1, 0, 0, 30, 4},
        {"60 English: unset", TargetEnglish, ClassEnPluralNominal, false, 1, 0, 0, -1, -1},
        {"61 Russian: unset", TargetRussian, ClassEnNeuterNominal, false, 1, 0, 0, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target);
        // A lambda's simple capture can name a variable but not a member such as r.perfect, hence
        // the local copy.
        const bool perfect = r.perfect;
        Sentence t(text,
                   {{u"x", r.wordClass, CatNoun,
                     [perfect](TExprWordEn& w) {
                         if (perfect) w.AddFeature(FeatPerfect);
                         // A leftover value that matches no row. Rows expecting degree 0 therefore
                         // prove that the pass resets the field, not merely that nobody set it.
                         w.DerivedValue = 7;
                     }}},
                   {});
        t.s->SetWordFormCodes();
        EXPECT_EQ(t.word(0)->ProducesOutput, r.output);
        EXPECT_EQ(t.word(0)->CategoryMark1, r.edUse);
        EXPECT_EQ(t.word(0)->DerivedValue, r.degree);
        EXPECT_EQ(t.word(0)->TargetFormCode, r.form);
        EXPECT_EQ(t.word(0)->TargetGender, r.gender);
    }
}

// MarkDegreeMoreMost renames "more" or "most" when an adverb follows, and takes the word out of
// its group unless that adverb is grouped as well. Before an adjective it changes nothing, because
// ResolveComparatives handles that case.
TEST(EnglishDegree, MoreAndMostBeforeAdverbs) {
    struct Row {
        const char* name;
        const char16_t* word;
        TCategory nextCategory;
        // True puts the second word into a group of its own (1-1); otherwise only word 0 is
        // grouped.
        bool nextInGroup;
        const char16_t* expected;
        // Whether word 0 still belongs to a group after the pass, independently of the renaming:
        // "more" before a grouped adverb becomes "more1" and yet stays grouped.
        bool groupKept;
    };
    const Row rows[] = {
        {"more often", u"more", CatAdverb, false, u"more1", false},
        {"most often", u"most", CatAdverb, false, u"most1", false},
        {"more with a grouped adverb keeps its group", u"more", CatAdverb, true, u"more1", true},
        {"more beautiful: left to the comparative pass", u"more", CatAdjective, false, u"more", true},
        {"More is exact", u"More", CatAdverb, false, u"More", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // A conditional expression cannot choose between bare braced lists, so both variants are
        // named; the names also keep their elements alive until the sentence is built.
        std::initializer_list<Group> grouped = {{0, 0, 0}, {1, 1, 0}};
        std::initializer_list<Group> alone = {{0, 0, 0}};
        Sentence t(text, {{r.word, ClassNoOutput, CatAdverb}, {u"often", ClassNoOutput, r.nextCategory}},
                   r.nextInGroup ? grouped : alone);
        t.s->MarkDegreeMoreMost();
        EXPECT_EQ(t.word(0)->Text, QString::fromUtf16(r.expected));
        // A word outside the groups still returns a group object here, one with a negative index,
        // so membership is read from the index and not from a null check.
        EXPECT_EQ(t.word(0)->GetGroup()->GetIndex() >= 0, r.groupKept);
    }
}

// The sentence's words after the pass: "text" or "text-" for a silent word, "text^degree" for a degree.
QString after(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i) {
        const TBaseExprWord* w = t.word(i);
        QString item = w->Text;
        // The silent mark comes before the degree, so a silent word with degree 1 would read
        // "more-^1".
        if (!w->ProducesOutput) item += u'-';
        // Zero and negative degrees are not printed; the plain text stands for them.
        if (w->DerivedValue > 0) item += u'^' + QString::number(w->DerivedValue);
        out << item;
    }
    return out.join(u' ');
}

// Runs ResolveComparatives on whole phrases and compares texts, silence and degrees in one string.
// "more beautiful" becomes "more- beautiful^1": the adverb falls silent and the adjective carries
// the degree. With "and clever" behind it, "more" is kept as the spoken word "more1" and neither
// adjective gets a degree.
TEST(EnglishDegree, Comparatives) {
    struct Row {
        const char* name;
        int target;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* expected;
    };
    // Neighbouring rows are meant to be read in pairs. "the more" is numbered by its surroundings:
    // themore2 and themore3 for two linked adjectives, themore1 in both places for adverbs,
    // themore4 before a noun, and no change before a comma. Likewise "most used" is a silent
    // superlative for German but "most1 used" for Polish.
    const std::vector<Row> rows = {
        {"more beautiful",
         TargetGerman,
         {{u"more", ClassNoOutput, CatAdverb}, {u"beautiful", ClassEnAdjective, CatAdjective}},
         {},
         u"more- beautiful^1"},
        {"more beautiful and clever: more1",
         TargetGerman,
         {{u"more", ClassNoOutput, CatAdverb},
          {u"beautiful", ClassEnAdjective, CatAdjective},
          {u"and", ClassNoOutput, CatConjunction},
          {u"clever", ClassEnAdjective, CatAdjective}},
         {},
         u"more1 beautiful and clever"},
        {"most beautiful",
         TargetGerman,
         {{u"most", ClassNoOutput, CatAdverb}, {u"beautiful", ClassEnAdjective, CatAdjective}},
         {},
         u"most- beautiful^2"},
        {"the most beautiful",
         TargetGerman,
         {{u"the most", ClassNoOutput, CatAdverb}, {u"beautiful", ClassEnAdjective, CatAdjective}},
         {},
         u"the most- beautiful^2"},
        {"German most + participle",
         TargetGerman,
         {{u"most", ClassNoOutput, CatAdverb}, {u"used", ClassEnPastParticiple, CatAdjective}},
         {},
         u"most- used^2"},
        {"Polish most + participle: most1",
         TargetPolish,
         {{u"most", ClassNoOutput, CatAdverb}, {u"used", ClassEnPastParticiple, CatAdjective}},
         {},
         u"most1 used"},
        {"the more tired, the more careless",
         TargetGerman,
         {{u"the more", ClassNoOutput, CatAdverb},
          {u"tired", ClassEnAdjective, CatAdjective},
          {u",", ClassNoOutput, CatNone},
          {u"the more", ClassNoOutput, CatAdverb},
          {u"careless", ClassEnAdjective, CatAdjective}},
         {{1, 1, 0}, {4, 4, 0}},
         u"themore2 tired , themore3 careless"},
        {"the more quickly, the more often: themore1 twice",
         TargetGerman,
         {{u"the more", ClassNoOutput, CatAdverb},
          {u"quickly", ClassNoOutput, CatAdverb},
          {u",", ClassNoOutput, CatNone},
          {u"the more", ClassNoOutput, CatAdverb},
          {u"often", ClassNoOutput, CatAdverb}},
         {},
         u"themore1 quickly , themore1 often"},
        {"the more before a comma: nothing",
         TargetGerman,
         {{u"the more", ClassNoOutput, CatAdverb}, {u",", ClassNoOutput, CatNone}},
         {},
         u"the more ,"},
        {"the more money",
         TargetGerman,
         {{u"the more", ClassNoOutput, CatAdverb}, {u"money", ClassEnNounSingular, CatNoun}},
         {},
         u"themore4 money"},
        {"the most often",
         TargetGerman,
         {{u"the most", ClassNoOutput, CatAdverb}, {u"often", ClassNoOutput, CatAdverb}},
         {},
         u"themost1 often"},
        {"the most money",
         TargetGerman,
         {{u"the most", ClassNoOutput, CatAdverb}, {u"money", ClassEnNounSingular, CatNoun}},
         {},
         u"themost2 money"},
        {"both John and Mary",
         TargetGerman,
         {{u"both", ClassNoOutput, CatDeterminer},
          {u"John", ClassEnNounSingular, CatNoun},
          {u"and", ClassNoOutput, CatConjunction},
          {u"Mary", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}, {3, 3, 0}},
         u"both3 John and2 Mary"},
        {"both big and small houses",
         TargetGerman,
         {{u"both", ClassNoOutput, CatDeterminer},
          {u"big", ClassEnAdjective, CatAdjective},
          {u"and", ClassNoOutput, CatConjunction},
          {u"small", ClassEnAdjective, CatAdjective},
          {u"houses", ClassEnNounPlural, CatNoun}},
         {{0, 4, 0}},
         u"both3 big and2 small houses"},
        {"both the big and small houses",
         TargetGerman,
         {{u"both", ClassNoOutput, CatDeterminer},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"big", ClassEnAdjective, CatAdjective},
          {u"and", ClassNoOutput, CatConjunction},
          {u"small", ClassEnAdjective, CatAdjective},
          {u"houses", ClassEnNounPlural, CatNoun}},
         {{0, 5, 0}},
         u"both3 the big and2 small houses"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // The rows hold vectors, so the sentence starts empty and receives words and groups
        // afterwards.
        t.add(r.words, r.groups);
        t.s->ResolveComparatives();
        EXPECT_EQ(after(t), QString::fromUtf16(r.expected));
    }
}

// Under a step trace the chain names the rule that took the word (the first that fits), in the analysis
// step that runs it; a word no rule takes names none.
TEST(EnglishDegree, TheTraceNamesTheRuleThatTookTheWord) {
    struct Case {
        const char* name;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* rule; // empty: nothing traced
    };
    // The traced line shows the word's text as the rule leaves it: "themore4" and "both3" are
    // already renamed, while "more" keeps its text because that rule only silences it.
    const std::vector<Case> cases = {
        {"more beautiful",
         {{u"more", ClassNoOutput, CatAdverb}, {u"beautiful", ClassEnAdjective, CatAdjective}},
         {},
         u"rule ResolveComparatives 0 more: 1-3 the analytic comparative or superlative of the adjective "
         u"after it"},
        {"the more money",
         {{u"the more", ClassNoOutput, CatAdverb}, {u"money", ClassEnNounSingular, CatNoun}},
         {},
         u"rule ResolveComparatives 0 themore4: 7 'the more' before a noun"},
        {"both John and Mary",
         {{u"both", ClassNoOutput, CatDeterminer},
          {u"John", ClassEnNounSingular, CatNoun},
          {u"and", ClassNoOutput, CatConjunction},
          {u"Mary", ClassEnNounSingular, CatNoun}},
         {{0, 1, 0}, {3, 3, 0}},
         u"rule ResolveComparatives 0 both3: 10 'both' before a noun group and 'and'"},
        {"the more before a comma",
         {{u"the more", ClassNoOutput, CatAdverb}, {u",", ClassNoOutput, CatNone}},
         {},
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(c.words, c.groups);
        // Runs the named step under a trace and returns the blocks it wrote; a sentence where no
        // rule applies must give an empty list.
        const QStringList blocks = t.tracedStep(u"ResolveComparatives");
        const QString rule = QString::fromUtf16(c.rule);
        if (rule.isEmpty()) {
            EXPECT_TRUE(blocks.isEmpty()) << blocks.join(u"").toStdString();
            continue;
        }
        // Stops the test before blocks[0] is read from an empty list; it also pins the output to a
        // single block.
        ASSERT_EQ(blocks.size(), 1);
        // The step number and the source path are part of the expected text, so reordering the
        // analysis steps or moving the rule's source file means updating this line.
        EXPECT_TRUE(blocks[0].contains(
            u"English analysis step 58 ResolveComparatives [english/groups/degree.cpp]\n"_s))
            << blocks[0].toStdString();
        // The surrounding line breaks and indent make this a match of the complete line; a
        // description with extra words at the end would fail.
        EXPECT_TRUE(blocks[0].contains(u"\n  "_s + rule + u'\n')) << blocks[0].toStdString();
    }
}

// The string built by after() shows no groups, so the change of grouping behind "both3 John and2
// Mary" is checked separately here.
TEST(EnglishDegree, BothLeavesItsGroup) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"both", ClassNoOutput, CatDeterminer},
                {u"John", ClassEnNounSingular, CatNoun},
                {u"and", ClassNoOutput, CatConjunction},
                {u"Mary", ClassEnNounSingular, CatNoun}},
               {{0, 1, 0}, {3, 3, 0}});
    t.s->ResolveComparatives();
    EXPECT_LT(t.word(0)->GetGroup()->GetIndex(), 0);
    // The group began at 0 with "both"; once that word has left, it must start at "John".
    EXPECT_EQ(t.word(1)->GetGroup()->First, 1);
}

TEST(EnglishDegree, ALittleMoreInPolish) {
    // The same phrase with two targets: the numeral mark must appear for Polish and stay absent
    // for German.
    for (int target : {TargetPolish, TargetGerman}) {
        EnglishText text(target, {.Main = Lexicon});
        // "a little more" is a single word of the sentence, its spaces included, and shares group
        // 0-1 with the noun.
        Sentence t(text,
                   {{u"a little more", ClassNoOutput, CatAdverb}, {u"money", ClassEnNounSingular, CatNoun}},
                   {{0, 1, 0}});
        t.s->ResolveComparatives();
        EXPECT_EQ(t.word(0)->HasFeature(FeatNumeralMark), target == TargetPolish);
    }
}

} // namespace
} // namespace wf::degree_test
