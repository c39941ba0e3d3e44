// The French rules: hyphenated pronouns, contractions, elisions, adjectives before a vowel, and the
// pronoun positions and questions of the analysis.

#include "engine/target/french_rules.h"
#include "engine/target/target_rules.h"

#include "foundation/language/language_table.h"
#include "tests/engine/target/rule_sentence.h"

#include <gtest/gtest.h>

namespace wf::french_rules_test {
namespace {

using namespace Qt::StringLiterals;
using testing::RuleGroup;
using testing::RuleSentence;
using testing::RuleWord;

// A case lists its words as source text, target output, then optional category, features and a
// callback that sets further fields; a group gives first and last word index, type and kind.
// `expected` holds the outputs after the pass with a bar between words, so a word whose output was
// emptied still leaves its slot, as in "donne-moi|".
struct Row {
    const char* name;
    std::vector<RuleWord> words;
    std::vector<RuleGroup> groups;
    QString expected;
    QString written = {}; // the written sentence, when the row checks it
};

// Builds a new sentence for each row, so nothing a pass changes can reach the next row. The checks
// are EXPECT, not ASSERT: a failing row is reported under its name and the remaining rows still
// run.
void runRows(const std::vector<Row>& rows, testing::RulePass pass) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, LanguageFrench, row.words, row.groups);
        EXPECT_EQ(s.run(pass), row.expected);
        // An empty `written` means "not checked", so a row cannot use it to demand an empty
        // sentence.
        if (!row.written.isEmpty()) {
            EXPECT_EQ(s.written(), row.written);
        }
    }
}

// The attaching pass is given the imperative through the generation record, while PronounPositions
// below sets 8 in TargetFormCode instead. The second AttachPronouns row leaves this out and must
// stay "donne|moi".
const auto imperative = [](TBaseExprWord& w) { w.GenerationRecord.VerbFormCode = 8; };
const auto thirdPresent = [](TBaseExprWord& w) {
    w.TargetPersonNumber = 3;
    w.TargetFormCode = 1;
};

// The pronoun is joined to the verb's output and its own slot is left empty. Imperative rows use
// an object group, question rows a subject group with FeatQuestionVerb on the verb. The linking t
// depends on the verb's ending: "a" + "il" gives "a-t-il", but "est" already ends in t and gives
// "est-il". With "viendra bientôt" the pronoun has to go in before the blank, not at the end of
// the output.
TEST(FrenchRules, AttachPronouns) {
    const std::vector<Row> rows = {
        {"donne-moi",
         {{u"give"_s, u"donne"_s, CatVerb, {}, imperative}, {u"me"_s, u"moi"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindObject}},
         u"donne-moi|"_s},
        {"not after an imperative",
         {{u"gives"_s, u"donne"_s, CatVerb}, {u"me"_s, u"moi"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindObject}},
         u"donne|moi"_s},
        {"a-t-il",
         {{u"has"_s, u"a"_s, CatVerb, {FeatQuestionVerb}, thirdPresent}, {u"he"_s, u"il"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindSubject}},
         u"a-t-il|"_s},
        {"viendra-t-elle before the first blank",
         {{u"will"_s, u"viendra bientôt"_s, CatVerb, {FeatQuestionVerb}, thirdPresent},
          {u"she"_s, u"elle"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindSubject}},
         u"viendra-t-elle bientôt|"_s},
        {"est-il: the output already ends in t",
         {{u"is"_s, u"est"_s, CatVerb, {FeatQuestionVerb}, thirdPresent}, {u"he"_s, u"il"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindSubject}},
         u"est-il|"_s},
        {"avons-nous: no t",
         {{u"have"_s, u"avons"_s, CatVerb, {FeatQuestionVerb}}, {u"we"_s, u"nous"_s, CatPronoun}},
         {{1, 1, GroupTypeNoun, KindSubject}},
         u"avons-nous|"_s},
    };
    runRows(rows, AttachFrenchPronouns);
}

// A contraction over two words lands in the first slot and the article leaves the second: "parle
// de" + "le livre" becomes "parle du|livre", and a word that was only the article ends up empty,
// as in "aux|". For "de" + "des livres" the first word stays as it is and only the article is
// dropped.
TEST(FrenchRules, Contractions) {
    // Sets the word's Text to a comma besides its source and output. Only the "dont" row uses it;
    // the row with "que" gets its comma replaced by a blank without it.
    const auto comma = [](TBaseExprWord& w) { w.Text = u","_s; };
    const std::vector<Row> rows = {
        {"si il inside one output", {{u"if"_s, u"si il"_s}}, {}, u"s'il"_s},
        {"Si il capitalised", {{u"If"_s, u"si il vient"_s}}, {}, u"S'il vient"_s},
        {"de + les over two words", {{u"of"_s, u"de"_s}, {u"the"_s, u"les enfants"_s}}, {}, u"des|enfants"_s},
        {"de + le", {{u"of"_s, u"parle de"_s}, {u"the"_s, u"le livre"_s}}, {}, u"parle du|livre"_s},
        {"à + les", {{u"to"_s, u"à"_s}, {u"the"_s, u"les"_s}}, {}, u"aux|"_s},
        {"de des: the article goes", {{u"of"_s, u"de"_s}, {u"some"_s, u"des livres"_s}}, {}, u"de|livres"_s},
        {", de lequel gives dont",
         {{u","_s, u","_s, CatNone, {}, comma}, {u"of"_s, u"de"_s}, {u"which"_s, u"lequel"_s}},
         {},
         u",|dont|"_s},
        {"de lequel without the comma gives duquel",
         {{u"near"_s, u"près"_s}, {u"of"_s, u"de"_s}, {u"which"_s, u"lequel"_s}},
         {},
         u"près|duquel|"_s},
        {"a comma before que disappears", {{u","_s, u","_s}, {u"that"_s, u"que"_s}}, {}, u" |que"_s},
        {"nothing to contract", {{u"the"_s, u"le"_s}, {u"book"_s, u"livre"_s}}, {}, u"le|livre"_s},
    };
    runRows(rows, ContractFrenchWords);
}

// The apostrophe stays with the first word, so `expected` still shows two slots ("l'|homme") and
// `written` checks that no blank comes between them. An elided word that opens the sentence is
// expected with a capital ("J'", "C'"); several rows therefore start with "vois", which keeps the
// tested word in lower case. "ce" has three outcomes: "cet" as a determiner, unchanged as a plain
// pronoun, "C'" as a pronoun with FeatFrenchCe.
TEST(FrenchRules, Elisions) {
    const std::vector<Row> rows = {
        {"j'ai over two words, glued",
         {{u"I"_s, u"je"_s, CatPronoun}, {u"have"_s, u"ai"_s}},
         {},
         u"J'|ai"_s,
         u"J'ai"_s},
        {"inside one output", {{u"see"_s, u"je le aime"_s}}, {}, u"je l'aime"_s},
        {"l'homme",
         {{u"see"_s, u"vois"_s}, {u"the"_s, u"le"_s}, {u"man"_s, u"homme"_s}},
         {},
         u"vois|l'|homme"_s,
         u"vois l'homme"_s},
        {"an aspirated h keeps le",
         {{u"see"_s, u"vois"_s}, {u"the"_s, u"le"_s}, {u"hero"_s, u"héros"_s}},
         {},
         u"vois|le|héros"_s},
        {"cet homme of a determiner",
         {{u"see"_s, u"vois"_s}, {u"this"_s, u"ce"_s, CatDeterminer}, {u"man"_s, u"homme"_s}},
         {},
         u"vois|cet|homme"_s,
         u"vois cet homme"_s},
        {"ce of a pronoun is not elided",
         {{u"it"_s, u"ce"_s, CatPronoun}, {u"is"_s, u"est"_s}},
         {},
         u"ce|est"_s},
        {"c'est with 252",
         {{u"it"_s, u"ce"_s, CatPronoun, {FeatFrenchCe}}, {u"is"_s, u"est"_s}},
         {},
         u"C'|est"_s,
         u"C'est"_s},
        {"ma amie", {{u"see"_s, u"vois"_s}, {u"my"_s, u"ma amie"_s}}, {}, u"vois|mon amie"_s},
        {"au before a vowel",
         {{u"go"_s, u"va"_s}, {u"to the"_s, u"au"_s}, {u"hotel"_s, u"hôtel"_s}},
         {},
         u"va|à l'|hôtel"_s,
         u"va à l'hôtel"_s},
        {"le inside a word does not count", {{u"see"_s, u"elle"_s}, {u"has"_s, u"a"_s}}, {}, u"elle|a"_s},
    };
    runRows(rows, ElideFrenchWords);
}

// Number and gender come from the noun group, not from the words. Singular with gender 0 turns
// "beau" into "bel" before "homme", gender 2 gives "vieille" before "amie", and number 2 leaves
// "beau" alone even before a vowel. In "un nouveau" only the adjective at the end of the output
// changes.
TEST(FrenchRules, PrevocalicAdjectives) {
    // Makes a group over both words. The inner callback captures number and gender by value
    // because it runs after this helper has returned.
    const auto group = [](int number, int gender) {
        return RuleGroup{0, 1, GroupTypeNoun, KindObject, {}, [number, gender](TBaseExprGroup& g) {
                             g.TargetNumber = number;
                             g.TargetGender = gender;
                         }};
    };
    const std::vector<Row> rows = {
        {"bel homme",
         {{u"handsome"_s, u"beau"_s, CatAdjective}, {u"man"_s, u"homme"_s, CatNoun}},
         {group(1, 0)},
         u"bel|homme"_s},
        {"nouvel ami",
         {{u"new"_s, u"un nouveau"_s, CatAdjective}, {u"friend"_s, u"ami"_s, CatNoun}},
         {group(1, 0)},
         u"un nouvel|ami"_s},
        {"feminine",
         {{u"old"_s, u"vieux"_s, CatAdjective}, {u"friend"_s, u"amie"_s, CatNoun}},
         {group(1, 2)},
         u"vieille|amie"_s},
        {"beau arbre in a plural group",
         {{u"fine"_s, u"beau"_s, CatAdjective}, {u"tree"_s, u"arbre"_s, CatNoun}},
         {group(2, 0)},
         u"beau|arbre"_s},
        {"before a consonant",
         {{u"fine"_s, u"beau"_s, CatAdjective}, {u"tree"_s, u"jardin"_s, CatNoun}},
         {group(1, 0)},
         u"beau|jardin"_s},
    };
    runRows(rows, UseFrenchPrevocalicAdjectives);
}

// Calls the pass directly instead of using runRows, since the results are word order and word
// fields, not output text. The expected positions are 4 in front of the verb, 6 after an
// imperative and 5 when no verb governs the pronoun.
TEST(FrenchRules, PronounPositions) {
    const auto il = [](TBaseExprWord& w) { w.FixedRendering = u"il"_s; };
    // Returns a callback that keeps its own copy of the code.
    const auto code = [](int c) { return [c](TBaseExprWord& w) { w.TargetFormCode = c; }; };
    struct PositionRow {
        const char* name;
        std::vector<RuleWord> words;
        int position;  // of the pronoun afterwards
        QString order; // of the source words afterwards
    };
    const std::vector<PositionRow> rows = {
        {"conjoint: moved in front of its verb",
         {{u"I"_s, u"je"_s}, {u"see"_s, u"vois"_s, CatVerb}, {u"him"_s, u"le"_s, CatPronoun, {}, il}},
         4,
         u"I him see"_s},
        {"after an imperative",
         {{u"see"_s, u"vois"_s, CatVerb, {}, code(8)}, {u"him"_s, u"le"_s, CatPronoun, {}, il}},
         6,
         u"see him"_s},
        {"not governed by a verb",
         {{u"for"_s, u"pour"_s, CatPreposition}, {u"him"_s, u"lui"_s, CatPronoun, {}, il}},
         5,
         u"for him"_s},
    };
    for (const PositionRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The object group is built from this index, so each row must have its pronoun as the last
        // word.
        const int pronoun = int(row.words.size()) - 1;
        RuleSentence s(LanguageEnglish, LanguageFrench, row.words,
                       {{pronoun, pronoun, GroupTypeNoun, KindObject}});
        PlaceFrenchPronouns(s.sentence());
        EXPECT_EQ(s.order(), row.order);
        const int at = s.order().split(u' ').indexOf(u"him"_s);
        EXPECT_EQ(s.word(at).PronounPosition, row.position);
    }
    // A negated verb hands its negation to the pronoun; a gerund takes "en".
    RuleSentence s(LanguageEnglish, LanguageFrench,
                   {{u"see"_s,
                     u"voyant"_s,
                     CatVerb,
                     {},
                     [](TBaseExprWord& w) {
                         // The two negation fields get different values so that the check below
                         // can tell them apart: the 2 expected in the pronoun's Negation2 matches
                         // the verb's Negation1, not its -1.
                         w.Negation1 = 2;
                         w.Negation2 = -1;
                         w.TargetFormCode = 32;
                     }},
                    {u"him"_s, u"le"_s, CatPronoun, {}, il}},
                   {{1, 1, GroupTypeNoun, KindObject}});
    PlaceFrenchPronouns(s.sentence());
    // ASSERT, because the checks that follow take word 0 as the pronoun and word 1 as the verb; in
    // any other order they would test the wrong words.
    ASSERT_EQ(s.order(), u"him see"_s);
    EXPECT_EQ(s.word(0).Negation2, 2);
    // French puts "ne" in front of an object pronoun, so the mark is expected on the pronoun that
    // now precedes the verb.
    EXPECT_TRUE(s.word(0).HasFeature(FeatFrenchNeBefore));
    EXPECT_TRUE(s.word(1).HasFeature(FeatNoNegationParticle));
    // "en" is attached to the pronoun for the same reason, giving the order "en le voyant". The
    // blank after it is part of the entry. The verb's form code changes from 32 to 9 in the same
    // pass.
    EXPECT_EQ(s.word(0).RuleList1, QStringList{u"en "_s});
    EXPECT_EQ(s.word(1).TargetFormCode, 9);
    EXPECT_TRUE(s.word(1).HasFeature(FeatAgreesWithNounGroup));
}

// Only word order, features and rule lists are checked here, while the verbs are still
// infinitives. The verb-first order left by inversion, "has he", is the one the question rows of
// AttachPronouns start from when they add the hyphens.
TEST(FrenchRules, Questions) {
    // A pronoun subject before avoir: inversion.
    RuleSentence inverted(
        LanguageEnglish, LanguageFrench,
        {{u"he"_s, u"il"_s, CatPronoun}, {u"has"_s, u"avoir"_s, CatVerb, {FeatQuestionVerb}}},
        {{0, 0, GroupTypeNoun, KindSubject}});
    FormFrenchQuestion(inverted.sentence());
    EXPECT_EQ(inverted.order(), u"has he"_s);
    // After the swap the verb is word 0, so the moved mark is expected on the verb, not on the
    // pronoun.
    EXPECT_TRUE(inverted.word(0).HasFeature(FeatMovedByRule));
    // A noun subject: complex inversion marked.
    RuleSentence complex(
        LanguageEnglish, LanguageFrench,
        {{u"Paul"_s, u"Paul"_s, CatNoun}, {u"has"_s, u"avoir"_s, CatVerb, {FeatQuestionVerb}}},
        {{0, 0, GroupTypeNoun, KindSubject}});
    FormFrenchQuestion(complex.sentence());
    EXPECT_EQ(complex.order(), u"Paul has"_s);
    // With a noun subject the order stays and only the verb, still word 1, is marked.
    EXPECT_TRUE(complex.word(1).HasFeature(FeatComplexInversion));
    // Neither, without a question word: "est-ce que" in front.
    RuleSentence plain(LanguageEnglish, LanguageFrench,
                       {{u"Paul"_s, u"Paul"_s, CatNoun, {}, [](TBaseExprWord& w) { w.Guessed = 1; }},
                        {u"comes"_s, u"venir"_s, CatVerb, {FeatQuestionVerb}}},
                       {{0, 0, GroupTypeNoun, KindSubject}});
    FormFrenchQuestion(plain.sentence());
    // The phrase goes into the rule list of the first word, with its own trailing blank; no extra
    // word is expected in the sentence.
    EXPECT_EQ(plain.word(0).RuleList1, QStringList{u"est-ce que "_s});
}

} // namespace
} // namespace wf::french_rules_test
