/*
 * Checks which numbered sense of a German preposition the engine step ChoosePrepositionSenses
 * settles on, and what else is then found on the sentence: group fields, clause marks, word
 * features and word order. The table tests hand their rows to checkSenses, which builds a clause
 * from its layout, runs that single step and compares the outcome. Tests that look at marks,
 * features or hand-made readings build their clauses themselves. SenseEntries is the shared
 * dictionary, except that the um ... willen test works without one and the last test brings its
 * own and sends plain text through the earlier steps too. Word indexes in the checks count the
 * words as they stand after the step.
 */
#include "engine/german/expression.h"

#include "foundation/language/language_table.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::clauseMarks;
using testing::GermanSentences;
using testing::groupFields;
using testing::InMemoryPair;
using testing::readingTexts;

// The step is looked up by name, so the tests hold no fixed step number. The last test also uses
// it as the end of a range of steps.
const int StepChoosePrepositionSenses = testing::germanStep(u"ChoosePrepositionSenses");

// The numbered senses the pass chooses, as the core lexicon has them.
const QStringList SenseEntries = {
    u"von1_61 of *51 $3"_s,
    u"von2_61 by *51 $3"_s,
    u"von3_61 from *51 $3"_s,
    u"nach6_61 to *51 $3"_s,
    u"nach7_61 according to *51 $3;by *51 $3"_s,
    u"während1_61 during *51 $2"_s,
    u"während2_62 while *52"_s,
    u"während3_62 while *52;whereas *52"_s,
    u"seit1_61 for *51 $3"_s,
    u"seit2_62 since *52"_s,
    u"seit3_62 ever since *52;since *52"_s,
    u"um2_62 in order *5"_s,
    u"um11_61 at *51 $4"_s,
    u"um12_61 at *51 $4;around *51 $4"_s,
    u"bis1_61 until *51 $4;to *51 $4"_s,
    u"bis2_61 by *51 $4;until *51 $4"_s,
    u"bis3_62 until *52;till *52"_s,
    u"bis3a_61 up to *51 $4;until *51 $4"_s,
    u"bis4_61 as far as *51 $4;up to *51 $4"_s,
    u"bis4a_61 up to *51 $4"_s,
    u"laut1_61 according to *51 $2"_s,
    u"laut2_61 according to *51 $3"_s,
    u"laut3_61 according to *51 $2"_s,
    u"Laut0_112 sound *1"_s,
    u"zu2_69 too *5"_s,
    u"zu3_63 to be *54"_s,
    u"in1_61 in *51 $3"_s,
    u"in2_61 into *51 $4"_s,
    u"über1_61 above *51 $3;over *51 $3"_s,
    u"über2_61 over *51 $4;across *51 $4"_s,
    u"über3_61 about *51 $4"_s,
    u"vor1_61 in front of *51 $3;before *51 $3"_s,
    u"vor2_61 in front of *51 $4"_s,
    u"vor3_61 ago *51 $3;before *51 $3"_s,
};

// One clause layout with its expected outcome. The group check is optional, so rows that are only
// about the chosen sense leave out the last two fields.
struct SenseRow {
    const char* name;
    QString sentence;
    // The words in their final order, a chosen sense shown as a number on its word: "in2" is the
    // entry in2_61, while a plain "in" means that no numbered sense was taken.
    QString readings;
    // A word of the group to check, counted after the step; -1 skips the check and group is then
    // not read.
    int groupWord = -1;
    QString group{};
};

// The dictionary is built once, but each row gets its own GermanSentences, so no sentence of one
// row is there in the next. The checks are EXPECTs: a failing row is reported by its name and the
// remaining rows still run.
void checkSenses(const std::vector<SenseRow>& rows) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(SenseEntries);
    for (const SenseRow& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = buildGermanClauseSentence(g, row.sentence);
        g.runStep(s, StepChoosePrepositionSenses);
        EXPECT_EQ(readingTexts(s), row.readings) << row.name;
        if (row.groupWord >= 0) {
            EXPECT_EQ(groupFields(s, row.groupWord), row.group) << row.name;
        }
    }
}

// The cases after "@" decide between the senses. For "in", 4n gives in2, 3n gives in1, and 3n4n
// gives in1 while the group keeps both cases. A group with 1m alone fits neither, so "in" stays
// unnumbered and the group has kind 0 instead of the 5 of the governed ones.
TEST(GermanPrepositionSenses, TwoWayPrepositions) {
    checkSenses({
        {"an accusative-only group: the direction", u"er:231 geht:111 in:241#34 { das:247 Haus:13 }@14n"_s,
         u"er geht in2 das Haus"_s, 3, u"kind:5 fall:4n lba:0 casus:0 gender:-1"_s},
        {"a dative group: the place", u"er:231 ist:111 in:241#34 { dem:247 Haus:13 }@3n"_s,
         u"er ist in1 dem Haus"_s, 3, u"kind:5 fall:3n lba:0 casus:0 gender:-1"_s},
        {"dative or accusative: the place first, the accusative after it",
         u"er:231 ist:111 in:241#34 { Häusern:13 }@3n4n"_s, u"er ist in1 Häusern"_s, 3,
         u"kind:5 fall:3n4n lba:0 casus:0 gender:-1"_s},
        {"über before a time noun in the accusative", u"über:241#34 { eine:246 Stunde:16+176 }@4f"_s,
         u"über3 eine Stunde"_s, 1, u"kind:5 fall:4f lba:0 casus:0 gender:-1"_s},
        {"vor before a time noun in the dative", u"vor:241#34 { einer:246 Stunde:16+176 }@3f"_s,
         u"vor3 einer Stunde"_s, 1, u"kind:5 fall:3f lba:0 casus:0 gender:-1"_s},
        {"a group the preposition cannot govern keeps its code", u"in:241#34 { der:247 Mann:11 }@1m"_s,
         u"in der Mann"_s, 1, u"kind:0 fall:1m lba:0 casus:0 gender:-1"_s},
    });
}

// The same preposition appears here in contrasting surroundings, so a change to one rule shows up
// in its neighbour. "seit einem Jahr" takes seit1 at a clause start but stays plain behind "hier",
// and "bis auf" is bis3a at the start and bis4a behind "alle". The "auf2" in those rows has no
// entry in SenseEntries, so that number does not depend on the table.
TEST(GermanPrepositionSenses, VonSeitWaehrendUmBis) {
    checkSenses({
        {"von between two nouns: a genitive, von silent", u"{ das:247 Haus:13 } von:241#3 { Peter:12 }@3"_s,
         u"das Haus von1 Peter"_s, 3, u"kind:5 fall:3 lba:0 casus:2 gender:-1"_s},
        {"von ... nach between places", u"von:241#3 Berlin:12+189 nach:241#3 Hamburg:12+188"_s,
         u"von3 Berlin nach6 Hamburg"_s},
        {"von with werden: the agent", u"er:231 wird:111/werden1 von:241#3 { ihr:231 }@3 gesehen:170"_s,
         u"er wird1 von2 ihr gesehen"_s},
        {"von before a passive participle", u"von:241#3 { allen:231 }@7 geliebt:170"_s,
         u"von2 allen geliebt"_s},
        {"seit away from a clause start keeps its plain entry",
         u"er:231 wohnt:111 hier:250 seit:241#3 { einem:246 Jahr:13+176 }@3n"_s,
         u"er wohnt hier seit einem Jahr"_s},
        {"seit at a clause start before a time noun",
         u"^seit:241#3 { einem:246 Jahr:13+176 }@3n wohnt:111 er:231 hier:250"_s,
         u"seit1 einem Jahr wohnt er hier"_s},
        {"seit opening a clause", u"^seit:241#3 er:231 hier:250 wohnt:111"_s, u"seit3 er hier wohnt"_s},
        {"während before a genitive", u"während:241#2 { des:247 Tages:11 }@2m"_s, u"während1 des Tages"_s},
        {"um before a number", u"er:231 kommt:111 um:241#4 5:201"_s, u"er kommt um12 5"_s},
        {"um before a time noun", u"um:241#4 { diese:220 Zeit:16+176 }@4f"_s, u"um11 diese Zeit"_s},
        {"um with a zu-infinitive", u"er:231 kam:120 , um:241#4 zu:243 helfen:100"_s,
         u"er kam , um2 zu helfen"_s},
        {"bis before a date", u"bis:241#4 Montag:11+35"_s, u"bis1 Montag"_s},
        {"bis before an accusative group at a clause start", u"^bis:241#4 { nächsten:50 Montag:11 }@4m"_s,
         u"bis2 nächsten Montag"_s},
        {"bis auf at a clause start", u"^bis:241#4 auf:241#34 { einen:246 }@4m"_s, u"bis3a auf2 einen"_s},
        {"bis auf within a clause", u"alle:220 bis:241#4 auf:241#34 { einen:246 }@4m"_s,
         u"alle bis4a auf2 einen"_s},
        {"bis opening a clause within it", u"warte:103 , bis:241#4 er:231 kommt:111"_s,
         u"warte , bis3 er kommt"_s},
    });
}

// "während" before a clause must become the conjunction sense während3, not the während1 it takes
// before a genitive group.
TEST(GermanPrepositionSenses, ConjunctionSensesOpenClauses) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(SenseEntries);
    GermanSentences g(pair.subset());
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"er:231 schläft:111 , während:241 sie:231 arbeitet:111"_s);
    g.runStep(s, StepChoosePrepositionSenses);
    EXPECT_EQ(readingTexts(s), u"er schläft , während3 sie arbeitet"_s);
    // Word 2 is the comma in front of "während". The layout writes it without marks, yet it must
    // carry them once the clause is recognised.
    EXPECT_EQ(clauseMarks(s, 2), u", [-1] +59 +122"_s);
    // The infinitive of an um-clause is marked.
    TExpressionDe& um = buildGermanClauseSentence(g, u"er:231 kam:120 , um:241#4 zu:243 helfen:100"_s);
    g.runStep(um, StepChoosePrepositionSenses);
    // Word 5 is "helfen": the feature is checked on the infinitive, not on "um" at word 3.
    EXPECT_TRUE(um.WordHasFeature(5, FeatUmOpenerOrUmInfinitive));
}

// A capital "Laut" opening the sentence may be the preposition or the noun, and the group behind
// it decides: 2m gives laut1, 1n gives the noun Laut0. The comparison is case-sensitive, so the
// first outcome also requires the small letter.
TEST(GermanPrepositionSenses, LautAndTheCapitalLaut) {
    checkSenses({
        {"laut before a dative noun", u"laut:241#3 { Bericht:11 }@3m"_s, u"laut2 Bericht"_s, 1,
         u"kind:5 fall:3m lba:0 casus:0 gender:-1"_s},
        {"Laut at the sentence start before a genitive", u"^Laut:11 { des:247 Berichts:11 }@2m"_s,
         u"laut1 des Berichts"_s, 1, u"kind:5 fall:2m lba:0 casus:0 gender:-1"_s},
        {"Laut at the sentence start before a nominative: the noun", u"^Laut:11 { das:247 }@1n ist:111"_s,
         u"Laut0 das ist"_s},
    });
}

// Only the adjective standing outside a group turns "zu" into zu2. Inside a group with its noun it
// leaves "zu" a preposition with its plain entry.
TEST(GermanPrepositionSenses, ZuAsToo) {
    checkSenses({
        {"zu before a bare adjective", u"es:231 ist:111 zu:243 groß:50"_s, u"es ist zu2 groß"_s},
        {"zu before an adjective in a dative group keeps its entry", u"zu:243 { großen:52 Häusern:13 }@7"_s,
         u"zu großen Häusern"_s},
    });
}

// No dictionary is passed, so the rendering of "um" must depend on the target language alone.
// French expects an empty rendering, but the features, the silent "willen" and the genitive group
// are required for all three targets.
TEST(GermanPrepositionSenses, UmWillenByTarget) {
    struct Row {
        int target;
        QString rendering;
    } rows[] = {{LanguageEnglish, u"for"_s}, {LanguagePolish, u"dla"_s}, {LanguageFrench, QString()}};
    for (const Row& r : rows) {
        GermanSentences g(nullptr, nullptr, r.target);
        TExpressionDe& s = buildGermanClauseSentence(g, u"um:241#4 { des:247 Friedens:11 }@2m willen:241"_s);
        g.runStep(s, StepChoosePrepositionSenses);
        EXPECT_EQ(s.GetWords()->GetWord(0)->FixedRendering, r.rendering) << r.target;
        EXPECT_TRUE(s.WordHasFeature(0, FeatUmWillen));
        EXPECT_TRUE(s.WordHasFeature(3, FeatUmWillen));
        // "willen" is word 3 and writes nothing; where there is a fixed rendering, it sits on "um"
        // and covers the pair.
        EXPECT_EQ(s.GetWords()->GetWord(3)->WordClass, ClassNoOutput);
        EXPECT_EQ(groupFields(s, 1), u"kind:5 fall:2m lba:0 casus:2 gender:-1"_s);
    }
}

TEST(GermanPrepositionSenses, GerundiveZu) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(SenseEntries);
    GermanSentences g(pair.subset());
    // The layout keeps "der" in a group of its own, with "zu" between it and the group of words 2
    // and 3. This is what makes the later check of the group's first word meaningful.
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"{ der:247 } zu:243 { lesende:161/lesend Text:11 }@1m ist:111 lang:50"_s);
    // SenseEntries has no entry for "Text", so its noun reading is added by hand. It has to be in
    // place before the step runs.
    TMeaning& noun = s.GetWords()->GetWord(3)->Meanings.GetItem(s.GetWords()->GetWord(3)->Meanings.Add());
    noun.WordClass = ClassDeNounSingular;
    noun.Category = CatNoun;
    noun.Gender = 1;
    noun.BaseForm = u"Text"_s;
    g.runStep(s, StepChoosePrepositionSenses);
    EXPECT_EQ(readingTexts(s), u"der zu3 lesende Text ist lang"_s);
    // The determiner joins the group of the participle and its noun.
    EXPECT_EQ(s.GetGroupFirst(3), 0);
    EXPECT_EQ(s.GetWords()->GetWord(2)->TargetFormCode, 98);
}

// A postposition is moved in front of the group it governs, so the indexes shift: "ihm zufolge"
// starts as words 0 and 1 and ends as "zufolge" at 0 and "ihm" at 1. "nach" behind its group takes
// nach7, unlike the nach6 it takes between two places.
TEST(GermanPrepositionSenses, PostpositionMovesBeforeItsGroup) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(SenseEntries);
    GermanSentences g(pair.subset());
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ ihm:231 }@3 zufolge:241#3 ist:111 es:231 so:250"_s);
    g.runStep(s, StepChoosePrepositionSenses);
    EXPECT_EQ(readingTexts(s), u"zufolge ihm ist es so"_s);
    EXPECT_TRUE(s.WordHasFeature(0, FeatMovedPostposition));
    EXPECT_EQ(groupFields(s, 1), u"kind:5 fall:3 lba:0 casus:0 gender:-1"_s);
    // nach after a dative group becomes "according to".
    TExpressionDe& n =
        buildGermanClauseSentence(g, u"{ meiner:220 Meinung:16 }@3f nach:241#3 ist:111 es:231 gut:50"_s);
    g.runStep(n, StepChoosePrepositionSenses);
    EXPECT_EQ(readingTexts(n), u"nach7 meiner Meinung ist es gut"_s);
    EXPECT_TRUE(n.WordHasFeature(0, FeatRenderingFixedByRule));
}

// "in" with the accusative before a place one goes to is "to"; before another place it stays "into", and
// the dative place stays "in".
TEST(GermanPrepositionSenses, InBeforeDestinationIsTo) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // Only "Kino" is put in the destination category, which is the difference between it and
    // "Haus". No entry offers a plain "to", so finding one shows that the engine supplied it.
    pair.main({u"wir_60 we *50"_s, u"gehen_50s go *7"_s, u"sind_50s be *8"_s,
               u"in_61 in *51 $3;into *51 $4"_s, u"in1_61 in *51 $3"_s, u"in2_61 into *51 $4"_s,
               u"Kino_34 cinema *1"_s, u"Haus_324 house *1"_s})
        .categories({u"Kino=destination$"_s});
    struct Row {
        const char16_t* text;
        bool to;
    } rows[] = {
        {u"Wir gehen ins Kino.", true},
        {u"Wir gehen in das Kino.", true},
        {u"Wir gehen ins Haus.", false},
        {u"Wir sind im Kino.", false},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        // Plain text has no groups or cases marked in advance as the layouts do, so the steps
        // before this one have to run first.
        g.runSteps(s, 1, StepChoosePrepositionSenses);
        // The preposition is the third word in all four sentences, whether written "in", "ins" or
        // "im".
        TExprWordDe* in = s.GetWords()->GetWord(2);
        bool to = false;
        // The wanted "to" may sit in any reading, subentry or meaning of the word, so all are
        // searched. It counts only when marked as preferred, and the whole text must equal "to",
        // so "into" is no match.
        for (int m = 0; m < in->Meanings.GetCount(); ++m) {
            TTransDictionarySubentries& subs = in->Meanings.GetItem(m).Entry.Subentries;
            for (int k = 0; k < subs.Count(); ++k)
                for (int n = 0; n < subs.Items(k)->Meanings.Count(); ++n)
                    if (subs.Items(k)->Meanings.Items(n)->EnginePreferred &&
                        subs.Items(k)->Meanings.Items(n)->TranslationsText().simplified() == u"to"_s)
                        to = true;
        }
        EXPECT_EQ(to, r.to) << text.toStdString() << " " << testing::readingTexts(s).toStdString();
    }
}

} // namespace
} // namespace wf
