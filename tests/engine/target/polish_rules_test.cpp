// The Polish surface rules: vocalic prepositions and adjectives rendered by a prepositional phrase.

#include "engine/target/target_rules.h"

#include "foundation/language/language_table.h"
#include "tests/engine/target/rule_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::RuleSentence;
using testing::RuleWord;

// Checks surface rules for Polish, Russian and Hungarian in which a word's form or place depends
// on its neighbours. Each row builds an English sentence with ready target outputs, runs the rule
// and compares the outputs separated by "|". The short prepositions and the Hungarian article are
// chosen by the next word's output, so the rows vary what counts as next: in Polish, empty and
// silent words are passed over, as in "w", "", "wtorek", which gives "we||wtorek". The adjective
// rule instead changes the word order inside a noun group, and its test also checks that the group
// still holds the moved word.
TEST(PolishRules, VocalicPrepositions) {
    struct Row {
        const char* name;
        std::vector<RuleWord> words;
        QString expected;
    };
    const auto silent = [](TBaseExprWord& w) { w.ProducesOutput = 0; };
    const std::vector<Row> rows = {
        {"w before wtorek", {{u"on"_s, u"w"_s}, {u"Tuesday"_s, u"wtorek"_s}}, u"we|wtorek"_s},
        {"z before mną", {{u"with"_s, u"z"_s}, {u"me"_s, u"mną"_s}}, u"ze|mną"_s},
        {"a capital stays", {{u"On"_s, u"W"_s}, {u"Tuesday"_s, u"wtorek"_s}}, u"We|wtorek"_s},
        {"an empty output is not the next word",
         {{u"on"_s, u"w"_s}, {u"the"_s, QString()}, {u"Tuesday"_s, u"wtorek"_s}},
         u"we||wtorek"_s},
        {"a word without output is not the next word",
         {{u"on"_s, u"w"_s}, {u"the"_s, u"domu"_s, CatNone, {}, silent}, {u"Tuesday"_s, u"wtorek"_s}},
         u"we|domu|wtorek"_s},
        {"w before a vowel stays", {{u"in"_s, u"w"_s}, {u"house"_s, u"domu"_s}}, u"w|domu"_s},
        {"the last word has nothing after it", {{u"in"_s, u"w"_s}}, u"w"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, LanguagePolish, row.words);
        EXPECT_EQ(s.run(UsePolishVocalicPrepositions), row.expected);
    }
}

// An adjective whose output is a phrase with a preposition changes places with its noun. "Z
// drewna" + "stół" becomes "Stół|z drewna": the capital belongs to the sentence start, so the noun
// gains it and the adjective loses it. Either GFlagWordPlacedBefore on the group or
// FeatKeptInPlace on the adjective is enough to stop the move.
TEST(PolishRules, PrepositionalAdjectiveGoesBehindItsNoun) {
    struct Row {
        const char* name;
        std::vector<RuleWord> words;
        // These go on the one group that covers both words, not on the words themselves.
        std::vector<TGroupFlag> flags;
        QString expected;
    };
    const std::vector<Row> rows = {
        {"sentence start: the capital moves to the noun",
         {{u"Wooden"_s, u"Z drewna"_s, CatAdjective}, {u"table"_s, u"stół"_s, CatNoun}},
         {},
         u"Stół|z drewna"_s},
        {"an adjective without a preposition stays",
         {{u"Wooden"_s, u"Drewniany"_s, CatAdjective}, {u"table"_s, u"stół"_s, CatNoun}},
         {},
         u"Drewniany|stół"_s},
        {"a group with flag 43 keeps its first output word",
         {{u"Wooden"_s, u"Z drewna"_s, CatAdjective}, {u"table"_s, u"stół"_s, CatNoun}},
         {GFlagWordPlacedBefore},
         u"Z drewna|stół"_s},
        {"a word kept in place blocks it",
         {{u"Wooden"_s, u"Z drewna"_s, CatAdjective, {FeatKeptInPlace}}, {u"table"_s, u"stół"_s, CatNoun}},
         {},
         u"Z drewna|stół"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, LanguagePolish, row.words,
                       {{0, 1, GroupTypeNoun, KindSubject, row.flags}});
        EXPECT_EQ(s.run(PlacePolishPrepositionalAdjectives), row.expected);
    }
    // After a determiner in the middle of a sentence; the moved adjective stays in the noun's group.
    RuleSentence s(LanguageEnglish, LanguagePolish,
                   {{u"see"_s, u"widzę"_s, CatVerb},
                    {u"this"_s, u"ten"_s, CatDeterminer},
                    {u"wooden"_s, u"z drewna"_s, CatAdjective},
                    {u"table"_s, u"stół"_s, CatNoun}},
                   {{1, 3, GroupTypeNoun, KindObject}});
    // The adjective goes from position 2 to 3, and the determiner at 1 stays in front. No capital
    // changes, because the verb holds the sentence start.
    EXPECT_EQ(s.run(PlacePolishPrepositionalAdjectives), u"widzę|ten|stół|z drewna"_s);
    // After the move word(3) is the adjective and word(2) the noun. Both must point to the same
    // group, whose range still ends at 3; otherwise later steps that go by the group would miss
    // the adjective.
    EXPECT_EQ(s.word(3).GetGroup(), s.word(2).GetGroup());
    EXPECT_EQ(s.word(2).GetGroup()->Last, 3);
}

// The Hungarian article follows the first letter of the next output: "ablak" gives "az", "ház"
// gives "a". Leading spaces do not count, so "  alma" still gives "az", and an empty next output
// gives "a". With no next word the form stays as it was. Capitals follow the old form or the
// source: "V" gives "Vo", and "THE" gives "AZ".
TEST(RussianHungarianRules, PrepositionAndArticleForms) {
    struct Row {
        const char* name;
        int target;
        std::vector<RuleWord> words;
        QString expected;
    };
    // Sets BaseForm for rows whose source is not plain "the": with base "my" a possessive is
    // treated like the article, so "a" before "alma" becomes "az".
    const auto base = [](const QString& form) { return [form](TBaseExprWord& w) { w.BaseForm = form; }; };
    const std::vector<Row> rows = {
        {"v before vtornik",
         LanguageRussian,
         {{u"on"_s, u"v"_s}, {u"Tuesday"_s, u"vtornik"_s}},
         u"vo|vtornik"_s},
        {"o before ostrove",
         LanguageRussian,
         {{u"about"_s, u"o"_s}, {u"island"_s, u"ostrove"_s}},
         u"ob|ostrove"_s},
        {"s before mnoj", LanguageRussian, {{u"with"_s, u"s"_s}, {u"me"_s, u"mnoj"_s}}, u"so|mnoj"_s},
        {"capital kept", LanguageRussian, {{u"On"_s, u"V"_s}, {u"Tuesday"_s, u"vtornik"_s}}, u"Vo|vtornik"_s},
        {"Russian one-word sentence", LanguageRussian, {{u"on"_s, u"v"_s}}, u"v"_s},
        {"A before ablak at the start",
         LanguageHungarian,
         {{u"The"_s, u"a"_s}, {u"window"_s, u"ablak"_s}},
         u"Az|ablak"_s},
        {"az before ház", LanguageHungarian, {{u"the"_s, u"az"_s}, {u"house"_s, u"ház"_s}}, u"a|ház"_s},
        {"a before ő",
         LanguageHungarian,
         {{u"a"_s, u"a"_s}, {u"her"_s, u"ő"_s}},
         u"a|ő"_s}, // "a" is not one of the article sources
        {"possessive before a vowel",
         LanguageHungarian,
         {{u"take"_s, u"vedd"_s}, {u"my"_s, u"a"_s, CatNone, {}, base(u"my"_s)}, {u"apple"_s, u"  alma"_s}},
         u"vedd|az|  alma"_s},
        {"all capitals",
         LanguageHungarian,
         {{u"THE"_s, u"a"_s, CatNone, {}, base(u"the"_s)}, {u"house"_s, u"ablak"_s}},
         u"AZ|ablak"_s},
        {"empty next output",
         LanguageHungarian,
         {{u"x"_s, u"y"_s}, {u"the"_s, u"az"_s}, {u"house"_s, QString()}},
         u"y|a|"_s},
        {"Hungarian one-word sentence", LanguageHungarian, {{u"the"_s, u"az"_s}}, u"az"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, row.target, row.words);
        // Both passes run on each row whatever its target, so the expected text must also survive
        // the pass meant for the other language.
        UseRussianPrepositionForms(s.sentence());
        UseHungarianArticleForm(s.sentence());
        EXPECT_EQ(s.outputs(), row.expected);
    }
}

} // namespace
} // namespace wf
