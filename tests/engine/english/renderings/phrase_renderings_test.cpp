// Renderings of function words and fixed phrases: "whose", "since", "called", "even", "ago", names with
// "Cup", "for a long time", "peoples", and the order of the chain (first match only, the mid-sentence
// capital that skips the second half).

#include "engine/english/analysis.h"

#include "engine/sentences/sentence_state.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::phrase_renderings_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The renderings are German whatever the target language, which lets a test tell a rule at work
// from a word left as it was: under TargetFrench "whose" still reads "dessen", and under
// TargetPolish an untouched "cup" reads "Tasse". Where a rule produces the same text as the
// lexicon, the test has to look at features or cases instead. "peoples" holds two sub-entries,
// "Leute" and, behind #1, "Völker".
const QStringList Lexicon = {
    u"whose_56 dessen *60"_s,
    u"man_0 Mann"_s,
    u"house_0 Haus"_s,
    u"car_0 Auto"_s,
    u"roof_0 Dach"_s,
    u"called_6 rufen *40t"_s,
    u"even_5 sogar *69"_s,
    u"if_52 wenn *62"_s,
    u"better_4 besser *70"_s,
    u"ago_5 her *69"_s,
    u"since_52 da *62"_s,
    u"cup_0 Tasse"_s,
    u"for a long time_5 lange *69"_s,
    u"intellectual life_0 Geistesleben"_s,
    u"peoples_0 Leute#1 Völker"_s,
    u"year_0 Jahr"_s,
};

QString rendering(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

// Builds the setter that a word row carries as its last field, so that text and grammar are given
// apart: the token "left" gets the base form "leave" and tense 2. In these tests tense 1 is the
// present, 2 the past and 3 the future. The closure copies the pointer and not the characters, so
// base has to outlive the returned function, as a string literal does.
std::function<void(TExprWordEn&)> verb(const char16_t* base, int tense, int aspect = 1) {
    return [=](TExprWordEn& w) {
        w.BaseForm = QString::fromUtf16(base);
        w.FormCode = tense;
        w.Aspect = aspect;
    };
}
using Values = std::function<void(TExprWordEn&)>;
const Values thing = [](TExprWordEn& w) { w.AddFeature(FeatThing); };
const Values comparative = [](TExprWordEn& w) { w.DerivedValue = 1; };
const Values capitalised = [](TExprWordEn& w) { w.CapitalizedMark = 1; };
// An empty std::function throws when it is called, so this means "no setter" and not one that does
// nothing. Its type lets it be the other arm of a conditional such as the one that picks between
// thing and none.
const Values none = {};

TEST(EnglishPhraseRenderings, Whose) {
    struct Row {
        const char* name;
        int target;
        bool thingBefore; // "the house whose roof" else "the man whose car"
        bool closesGroup; // "whose" is a group of its own
        const char16_t* expected;
        TCase ownCase;
        bool related; // features 105 and 109
    };
    // German and French both expect "dessen", the text from the lexicon, so case and features tell
    // them apart: German gets the genitive and both features, French gets neither. In Polish a
    // person before "whose" gives "czyj" and a thing gives "który". With "czyj" the genitive and
    // the features appear only in the row where "whose" closes its group.
    const Row rows[] = {
        {"German", TargetGerman, false, false, u"dessen", CaseGenitive, true},
        {"Polish after a person, inside its group", TargetPolish, false, false, u"czyj", CaseUnset, false},
        {"Polish after a person, closing its group", TargetPolish, false, true, u"czyj", CaseGenitive, true},
        {"Polish after a thing", TargetPolish, true, false, u"który", CaseGenitive, true},
        {"French: nothing", TargetFrench, false, false, u"dessen", CaseUnset, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(
            text,
            {{u"the", ClassEnDeterminingPronoun, CatDeterminer},
             {r.thingBefore ? u"house" : u"man", ClassEnNounSingular, CatNoun, r.thingBefore ? thing : none},
             {u"whose", ClassEnDeterminingPronoun, CatDeterminer},
             {r.thingBefore ? u"roof" : u"car", ClassEnNounSingular, CatNoun}},
            {{0, 1, 7}});
        // Group bounds count from the start of the sentence and not from the words of this call.
        // So {2, 2, 0} covers "whose" alone, while {2, 3, 7} in the other branch also takes in the
        // noun, and "whose" no longer ends its group.
        if (r.closesGroup)
            t.add({}, {{2, 2, 0}, {3, 3, 7}});
        else
            t.add({}, {{2, 3, 7}});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(2)), QString::fromUtf16(r.expected));
        EXPECT_EQ(t.word(2)->RuleValue2, r.ownCase);
        // The two features are tested as one result: true needs both on the word, and false is met
        // as soon as one of them is absent.
        EXPECT_EQ(t.word(2)->HasFeature(FeatRelatedGenderBack) &&
                      t.word(2)->HasFeature(FeatRelatedNumberBack),
                  r.related);
    }
}

// Under a step trace the chain names, for each word a rule took, the rule (the first that fits), in the
// analysis step that runs it; a word no rule takes has no line.
TEST(EnglishPhraseRenderings, TheTraceNamesTheRuleEachWordTook) {
    struct Row {
        const char* name;
        int target;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* rule;
    };
    // In the expected line the number after the step name is the index of the word, 2 for "whose"
    // and 0 for "since". The number and description of the rule follow the word's text, so moving
    // a word within a row changes the line.
    const std::vector<Row> rows = {
        {"relative whose",
         TargetGerman,
         {{u"the", ClassEnDeterminingPronoun, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"whose", ClassEnDeterminingPronoun, CatDeterminer},
          {u"car", ClassEnNounSingular, CatNoun}},
         {{0, 1, 7}, {2, 3, 7}},
         u"rule SelectPhraseTranslations 2 whose: 2 relative 'whose'"},
        {"since as a conjunction",
         TargetPolish,
         {{u"since", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"left", ClassEnPastForm, CatVerb, verb(u"leave", 2)}},
         {{1, 1, 7}},
         u"rule SelectPhraseTranslations 0 since: 1 'since' as a conjunction"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        const QStringList blocks = t.tracedStep(u"SelectPhraseTranslations");
        // The checks below index blocks[0], so the test has to stop here if the step left no
        // block.
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_TRUE(blocks[0].contains(
            u"English analysis step 91 SelectPhraseTranslations [english/renderings/phrase_renderings.cpp]\n"_s))
            << blocks[0].toStdString();
        // The line break and indent before the rule and the line break after it force a match on
        // the whole line, so a longer description with the same beginning does not pass.
        EXPECT_TRUE(blocks[0].contains(u"\n  "_s + QString::fromUtf16(r.rule) + u'\n'))
            << blocks[0].toStdString();
        EXPECT_EQ(blocks[0].count(u"  rule "_s), 1) << blocks[0].toStdString();
    }
}

// The rendering cannot show whether the relative rule ran, because the lexicon already gives
// "dessen" for German. The test therefore looks for one of the features that the rule sets in the
// German row of the Whose test.
TEST(EnglishPhraseRenderings, WhoseOpeningAQuestionIsLeftAlone) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"whose", ClassEnDeterminingPronoun, CatDeterminer}, {u"car", ClassEnNounSingular, CatNoun}},
               {{0, 1, 7}});
    t.s->GetWords()->WordAt(1)->TrailingText = u"?"_s;
    t.s->SelectPhraseTranslations();
    EXPECT_FALSE(t.word(0)->HasFeature(FeatRelatedGenderBack));
}

TEST(EnglishPhraseRenderings, SinceByTenseAndAspect) {
    struct Row {
        int tense;
        int aspect;
        const char16_t* expected;
    };
    // In the present the aspect decides: 1 gives "ponieważ" and 3 gives "odkąd". With aspect 1 the
    // past gives "odkąd" and the future "ponieważ". The lexicon has "da" for "since", so each row
    // proves that the rendering was replaced.
    const Row rows[] = {{2, 1, u"odkąd"}, {1, 1, u"ponieważ"}, {1, 3, u"odkąd"}, {3, 1, u"ponieważ"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tense * 10 + r.aspect);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text,
                   {{u"since", ClassEnConjunction, CatConjunction},
                    {u"he", ClassEnPronoun, CatPronoun},
                    {u"left", ClassEnPastForm, CatVerb, verb(u"leave", r.tense, r.aspect)}},
                   {{1, 1, 7}});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(0)), QString::fromUtf16(r.expected));
    }
}

TEST(EnglishPhraseRenderings, EvenIfAndEvenBeforeAComparative) {
    struct Row {
        int target;
        bool beforeIf;
        const char16_t* expected;
    };
    // The Polish rows expect "sogar", the text from the lexicon, so they check that the rendering
    // of "even" stays as it was. German shows the full choice: "selbst" before "if" and "noch"
    // before a comparative.
    const Row rows[] = {
        {TargetGerman, true, u"selbst"}, {TargetFrench, true, u"même"},      {TargetItalian, true, u"anche"},
        {TargetSpanish, true, u"aun"},   {TargetPortuguese, true, u"ainda"}, {TargetPolish, true, u"sogar"},
        {TargetGerman, false, u"noch"},  {TargetFrench, false, u"encore"},   {TargetSpanish, false, u"aún"},
        {TargetPolish, false, u"sogar"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.target) + (r.beforeIf ? " if" : " better"));
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"is", ClassEnVerbThirdPerson, CatVerb, verb(u"be", 1)},
                    {u"even", ClassEnNounVerbOrAdjective, CatAdverb}},
                   {});
        if (r.beforeIf)
            t.add({{u"if", ClassEnConjunction, CatConjunction}}, {});
        else
            t.add({{u"better", ClassEnNounOrVerb, CatAdjective, comparative}}, {});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(2)), QString::fromUtf16(r.expected));
        // For German the step also changes the neighbour of "even": "if" is marked as the start of
        // a clause with its verb at the end. The other rows make sure that the mark stays away.
        EXPECT_EQ(t.word(3)->HasFeature(FeatVerbFinalClauseStart), r.beforeIf && r.target == TargetGerman);
    }
}

// "He came three years ago.": German puts "vor" before the group in the dative; "ago" is silent.
TEST(EnglishPhraseRenderings, AgoGivesVorWithTheDative) {
    for (int target : {TargetGerman, TargetPolish}) {
        SCOPED_TRACE(target);
        EnglishText text(target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"came", ClassEnPastForm, CatVerb, verb(u"come", 2)},
                    {u"three", ClassEnNounSingular, CatNumeral},
                    {u"years", ClassEnNounSingular, CatNoun},
                    {u"ago", ClassEnNounVerbOrAdjective, CatAdverb}},
                   {{0, 0, 7}, {2, 3, 0}});
        t.s->SelectPhraseTranslations();
        // The preposition is stored on the group and not on the word "years", so "vor" belongs in
        // front of the whole of "three years". For Polish the group must come out untouched, with
        // no text before it and CaseNone.
        const TBaseExprGroup* g = t.word(3)->GetGroup();
        const bool german = target == TargetGerman;
        EXPECT_EQ(t.word(4)->ProducesOutput, german ? 0 : 1);
        EXPECT_EQ(g->TextsBefore, german ? QStringList{u"vor"_s} : QStringList{});
        EXPECT_FALSE(g->TextsBefore.contains(u"von"_s));
        EXPECT_EQ(g->TargetCase, german ? CaseDative : CaseNone);
        EXPECT_EQ(g->HasFlag(GFlagWordPlacedBefore), german);
    }
}

// Here the group before "ago" follows "in" and so has a preposition already. A "vor" on it would
// be a second one before "years", so the group gets no text and "ago" keeps its output.
TEST(EnglishPhraseRenderings, AgoAfterAPrepositionalGroupIsLeftAlone) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"in", ClassNoOutput, CatPreposition},
                {u"years", ClassEnNounSingular, CatNoun},
                {u"ago", ClassEnNounVerbOrAdjective, CatAdverb}},
               {{1, 1, 5}});
    t.s->SelectPhraseTranslations();
    EXPECT_EQ(t.word(2)->ProducesOutput, 1);
    EXPECT_TRUE(t.word(1)->GetGroup()->TextsBefore.isEmpty());
}

TEST(EnglishPhraseRenderings, CalledAsANamingParticiple) {
    for (int target : {TargetGerman, TargetPolish, TargetFrench}) {
        SCOPED_TRACE(target);
        EnglishText text(target, {.Main = Lexicon});
        // "a man called Tom"
        Sentence t(text,
                   {{u"a", ClassEnDeterminingPronoun, CatDeterminer},
                    {u"man", ClassEnNounSingular, CatNoun},
                    {u"called", ClassEnEdForm, CatVerb, [](TExprWordEn& w) { w.CategoryMark1 = 1; }},
                    {u"Tom", ClassEnNounSingular, CatNoun}},
                   {{0, 2, 7}, {3, 3, 0}});
        t.s->SelectPhraseTranslations();
        // The rendering is compared in its base form, hence "nennen" and not a German participle.
        // French keeps "rufen" from the lexicon, which shows that the replacement depends on the
        // target language.
        const QString expected = target == TargetGerman   ? u"nennen"_s
                                 : target == TargetPolish ? u"nazywać"_s
                                                          : u"rufen"_s;
        EXPECT_EQ(rendering(t.word(2)), expected);
    }
}

TEST(EnglishPhraseRenderings, CupInANameAndCapitalsInMidSentence) {
    struct Row {
        const char* name;
        bool capitalPrevious;
        bool capitalCup;
        const char16_t* expected;
    };
    // The first and third rows differ only in the mark on "cup", so together they prove that a
    // capitalised neighbour is not enough for "puchar". "Tasse" is the text from the lexicon.
    const Row rows[] = {
        {"World Cup", true, true, u"puchar"},
        {"a cup", false, false, u"Tasse"},
        {"World cup: the cup itself is not capitalised", true, false, u"Tasse"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        // The two capitals are given in different ways: that of the neighbour by its spelling,
        // "World" against "small", and that of "cup" by CapitalizedMark, with its text in lower
        // case in each row.
        Sentence t(text,
                   {{u"the", ClassEnDeterminingPronoun, CatDeterminer},
                    {r.capitalPrevious ? u"World" : u"small", ClassEnNounSingular, CatNoun},
                    {u"cup", ClassEnNounSingular, CatNoun, r.capitalCup ? capitalised : none}},
                   {{0, 2, 7}});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(2)), QString::fromUtf16(r.expected));
    }
}

TEST(EnglishPhraseRenderings, ForALongTimeAndCapitalisedWordsSkipTheSecondHalf) {
    struct Row {
        const char* name;
        int tense;
        bool capital; // capitalised in mid-sentence
        const char16_t* expected;
    };
    // The first and last rows share tense 2, so the capital alone leaves "lange" from the lexicon
    // in place of "przez długi czas". The tense matters only when the word is not capitalised: the
    // past gives "przez", the present and the future "na".
    const Row rows[] = {
        {"past", 2, false, u"przez długi czas"},
        {"present", 1, false, u"na długi czas"},
        {"future", 3, false, u"na długi czas"},
        {"capitalised in mid-sentence", 2, true, u"lange"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(
            text,
            {{u"he", ClassEnPronoun, CatPronoun},
             {u"waited", ClassEnPastForm, CatVerb, verb(u"wait", r.tense)},
             {u"for a long time", ClassEnNounVerbOrAdjective, CatAdverb, r.capital ? capitalised : none}},
            {{0, 0, 7}});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(2)), QString::fromUtf16(r.expected));
    }
}

TEST(EnglishPhraseRenderings, IntellectualLifeOnlyForPolish) {
    for (int target : {TargetPolish, TargetGerman}) {
        EnglishText text(target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"social", ClassEnAdjective, CatAdjective},
                    {u"and", ClassEnConjunction, CatConjunction},
                    {u"intellectual life", ClassEnNounSingular, CatNoun}},
                   {{0, 2, 7}});
        t.s->SelectPhraseTranslations();
        EXPECT_EQ(rendering(t.word(2)),
                  target == TargetPolish ? u"intelektualne życie"_s : u"Geistesleben"_s);
    }
}

// "peoples": the plural noun sub-entry moves to the front of the word's own copy of its meaning; the
// dictionary's entry keeps its order for the next lookup.
TEST(EnglishPhraseRenderings, PeoplesMovesItsOwnCopyOfTheSubentry) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text, {{u"peoples", ClassEnNounSingular, CatNoun}}, {{0, 0, 7}});
    ASSERT_GT(t.word(0)->Meanings.GetCount(), 0);
    // Fixes the starting order. Without this check, code "1" in front after the step could simply
    // be the order in which the entry was loaded.
    ASSERT_EQ(t.word(0)->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"0"_s);
    t.s->SelectPhraseTranslations();
    EXPECT_EQ(t.word(0)->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"1"_s);
    // This sentence is built from the same text, and so from the same dictionary, after the step
    // has run. Had the step reordered the shared entry, code "1" would come first here as well.
    Sentence again(text, {{u"peoples", ClassEnNounSingular, CatNoun}}, {{0, 0, 7}});
    EXPECT_EQ(again.word(0)->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"0"_s);
}

} // namespace
} // namespace wf::phrase_renderings_test

namespace wf::phrase_renderings_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// Polish renderings of single tokens by what stands around them; each row also runs for German, which
// keeps the dictionary's rendering.
TEST(EnglishPhraseRenderings, PolishTokensByTheirNeighbours) {
    // The tokens of this test are missing from the list at the top. The texts are German here too,
    // so a Polish expectation that equals one of them means that no Polish rendering replaced it.
    const QStringList lexicon = {
        u"too much_5 zu viel"_s,  u"no more_5 nicht mehr"_s,
        u"sorry_4 traurig *70"_s, u"the former_4 erstere *70"_s,
        u"just_5 gerade *69"_s,   u"vice_0 Vize"_s,
        u"No._0 Nummer"_s,        u"money_0 Geld"_s,
    };
    const auto title = [](TExprWordEn& w) { w.AddFeature(FeatTitle); };
    const auto number = [](TExprWordEn& w) { w.AddFeature(FeatNumberLike); };
    struct Row {
        const char* name;
        std::vector<Word> words;
        int checked;
        const char16_t* polish;
        const char16_t* german;
    };
    // Three tokens come in pairs, one sentence where Polish replaces the text and one where it
    // must not. "too much" is replaced before "money" but not at the end, "sorry" only when it
    // stands alone, and "the former" only when no "the latter" follows. In the second row of each
    // pair both languages expect the same text.
    const Row rows[] = {
        {"too much money",
         {{u"too much", ClassEnNounVerbOrAdjective, CatAdverb}, {u"money", ClassEnNounSingular, CatNoun}},
         0,
         u"za dużo",
         u"zu viel"},
        {"too much at the end",
         {{u"eat", ClassEnVerbBase, CatVerb}, {u"too much", ClassEnNounVerbOrAdjective, CatAdverb}},
         1,
         u"zu viel",
         u"zu viel"},
        {"no more than",
         {{u"no more", ClassEnNounVerbOrAdjective, CatAdverb}, {u"than", ClassEnConjunction, CatConjunction}},
         0,
         u"nie więcej",
         u"nicht mehr"},
        {"sorry alone", {{u"sorry", ClassEnNounOrVerb, CatAdjective}}, 0, u"przepraszam", u"traurig"},
        {"sorry in a sentence",
         {{u"I", ClassEnPronoun, CatPronoun}, {u"sorry", ClassEnNounOrVerb, CatAdjective}},
         1,
         u"traurig",
         u"traurig"},
        {"the former alone",
         {{u"the former", ClassEnNounOrVerb, CatAdjective}, {u"money", ClassEnNounSingular, CatNoun}},
         0,
         u"dawny",
         u"erstere"},
        {"the former before the latter",
         {{u"the former", ClassEnNounOrVerb, CatAdjective},
          {u"and", ClassEnConjunction, CatConjunction},
          {u"the latter", ClassEnNounOrVerb, CatAdjective}},
         0,
         u"erstere",
         u"erstere"},
        {"not just",
         {{u"not", ClassEnNounVerbOrAdjective, CatAdverb},
          {u"just", ClassEnNounVerbOrAdjective, CatAdverb},
          {u"money", ClassEnNounSingular, CatNoun}},
         1,
         u"tylko",
         u"gerade"},
        {"vice before a title",
         {{u"vice", ClassEnNounSingular, CatNoun}, {u"president", ClassEnNounSingular, CatNoun, title}},
         0,
         u"wice",
         u"Vize"},
        {"No. before a number",
         {{u"No.", ClassEnNounSingular, CatNoun}, {u"5", ClassEnNounSingular, CatNumeral, number}},
         0,
         u"nr",
         u"Nummer"},
    };
    for (const Row& r : rows) {
        for (int target : {TargetPolish, TargetGerman}) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(target));
            EnglishText text(target, {.Main = lexicon});
            Sentence t(text, {}, {});
            // No groups are given, so the rules tested here have to manage with the words alone.
            t.add(r.words, {});
            t.s->SelectPhraseTranslations();
            EXPECT_EQ(rendering(t.word(r.checked)),
                      QString::fromUtf16(target == TargetPolish ? r.polish : r.german));
        }
    }
}

} // namespace
} // namespace wf::phrase_renderings_test
