// The Italian and Spanish rules: enclitic pronouns, articulated prepositions and contractions, elisions,
// clitics joined to infinitives, "non" in front of "ti"/"mi", and the questions of the analysis.

#include "engine/target/italian_rules.h"
#include "engine/target/target_codes.h"
#include "engine/target/spanish_rules.h"
#include "engine/target/target_rules.h"

#include "foundation/language/language_table.h"
#include "tests/engine/target/rule_sentence.h"

#include <gtest/gtest.h>

namespace wf::italian_spanish_rules_test {
namespace {

using namespace Qt::StringLiterals;
using testing::RuleGroup;
using testing::RuleSentence;
using testing::RuleWord;

// Runs the Italian and Spanish word passes one at a time on small hand-made sentences. The table
// tests give each word a source text and an output, and runRows() compares the outputs after the
// pass, separated by "|". The pronoun and question tests call the pass directly and then read
// order(), which shows the source texts in their new order, and the marks left on words and
// groups. The passes are tested apart, so marks that one pass would leave for another, such as
// PronounPosition, are set by hand in the rows.
struct Row {
    const char* name;
    std::vector<RuleWord> words;
    QString expected;
    QString written = {};
};

// Builds a fresh sentence for each row, so no row sees the changes of another. In the expected
// text a word whose output was emptied still has its field: "dammi|" means that the verb took over
// the pronoun and the second word is now empty.
void runRows(int target, const std::vector<Row>& rows, testing::RulePass pass) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RuleSentence s(LanguageEnglish, target, row.words);
        EXPECT_EQ(s.run(pass), row.expected);
        // An empty "written" means that the row does not check the written text, so a row cannot
        // use it to expect an empty one. The check matters where words are glued: outputs
        // "all'|amico" are written "all'amico", without a space.
        if (!row.written.isEmpty()) {
            EXPECT_EQ(s.written(), row.written);
        }
    }
}

// 4 is the value the pronoun placement tests below expect for a pronoun governed by a verb. The
// enclitic rows set it directly instead of running that pass first.
const auto conjoint = [](TBaseExprWord& w) { w.PronounPosition = 4; };
// The two infinitive marks are not interchangeable here: rows for AttachItalianEnclitics set
// RuleValue6, while rows for the passes that join clitics to infinitives set WordClass.
const auto infinitive = [](TBaseExprWord& w) { w.RuleValue6 = 1; };
const auto infinitiveClass = [](TBaseExprWord& w) { w.WordClass = ClassInfinitive; };
// The source text is "it" whatever the output is; these rows tell pronouns apart by their output.
RuleWord clitic(const QString& output) {
    return {u"it"_s, output, CatPronoun, {}, conjoint};
}

// The verb's ending decides the join. "da'" loses its apostrophe and doubles the consonant, giving
// "dammi", but "gli" is not doubled. "portare" loses "e" and "porre" loses "re" before "lo", while
// "guarda" is joined unchanged. "loro", a pronoun with FeatMovedByRule and a word behind a noun
// stay separate.
TEST(ItalianRules, Enclitics) {
    const std::vector<Row> rows = {
        {"dammi", {{u"give"_s, u"da'"_s, CatVerb}, clitic(u"mi"_s)}, u"dammi|"_s},
        {"dagli: gli is not doubled", {{u"give"_s, u"da'"_s, CatVerb}, clitic(u"gli"_s)}, u"dagli|"_s},
        {"dillo", {{u"say"_s, u"di'"_s, CatVerb}, clitic(u"lo"_s)}, u"dillo|"_s},
        {"portarlo", {{u"carry"_s, u"portare"_s, CatVerb, {}, infinitive}, clitic(u"lo"_s)}, u"portarlo|"_s},
        {"porlo", {{u"put"_s, u"porre"_s, CatVerb, {}, infinitive}, clitic(u"lo"_s)}, u"porlo|"_s},
        {"guardalo", {{u"look"_s, u"guarda"_s, CatVerb}, clitic(u"lo"_s)}, u"guardalo|"_s},
        {"loro stays apart", {{u"give"_s, u"dà"_s, CatVerb}, clitic(u"loro"_s)}, u"dà|loro"_s},
        {"a pronoun already moved",
         {{u"give"_s, u"da'"_s, CatVerb}, {u"me"_s, u"mi"_s, CatPronoun, {FeatMovedByRule}, conjoint}},
         u"da'|mi"_s},
        {"not after a noun", {{u"car"_s, u"auto"_s, CatNoun}, clitic(u"mi"_s)}, u"auto|mi"_s},
    };
    runRows(LanguageItalian, rows, AttachItalianEnclitics);
}

// The article may stand in the preposition's own output or at the start of the next one. "in" +
// "lo studio" gives "nello|studio": the article leaves the second word and merges into the first.
// "ci" is elided before "è" but not before "andiamo", so a following vowel alone is not enough.
TEST(ItalianRules, ArticulatedPrepositionsAndElisions) {
    const auto determiner = [](TBaseExprWord& w) { w.Category = CatDeterminer; };
    const std::vector<Row> rows = {
        {"di il libro in one output", {{u"of the book"_s, u"di il libro"_s}}, u"del libro"_s},
        {"in + lo studio", {{u"in"_s, u"in"_s}, {u"the study"_s, u"lo studio"_s}}, u"nello|studio"_s},
        {"a + l' over two words, glued",
         {{u"to"_s, u"a"_s}, {u"the friend"_s, u"l'amico"_s}},
         u"all'|amico"_s,
         u"all'amico"_s},
        {"Su il capitalised", {{u"On"_s, u"Su il tavolo"_s}}, u"Sul tavolo"_s},
        {"lo amico", {{u"the friend"_s, u"lo amico"_s}}, u"l'amico"_s},
        {"lo + amico over two words",
         {{u"the"_s, u"lo"_s}, {u"friend"_s, u"amico"_s}},
         u"l'|amico"_s,
         u"l'amico"_s},
        {"ci è", {{u"there is"_s, u"ci è"_s}}, u"c'è"_s},
        {"ci andiamo is not elided", {{u"we go there"_s, u"ci andiamo"_s}}, u"ci andiamo"_s},
        {"questo of a determiner before its noun",
         {{u"this"_s, u"questo"_s, CatNone, {}, determiner}, {u"friend"_s, u"amico"_s, CatNoun}},
         u"quest'|amico"_s},
        {"con i", {{u"with the"_s, u"con i"_s}, {u"friends"_s, u"amici"_s}}, u"coi|amici"_s},
        {"nothing to do", {{u"the book"_s, u"il libro"_s}}, u"il libro"_s},
    };
    runRows(LanguageItalian, rows, ContractItalianWords);
}

// Here the pronoun carries no PronounPosition; the verb's class and the exact neighbours decide.
// "portare" + "lo" becomes "portarlo|", but with a verb of the given class behind the pronoun all
// three words stay as they are, since the pronoun may belong to that next verb.
TEST(ItalianRules, CliticsToInfinitiveAndNon) {
    const std::vector<Row> clitics = {
        {"portarlo",
         {{u"carry"_s, u"portare"_s, CatVerb, {}, infinitiveClass}, {u"it"_s, u"lo"_s}},
         u"portarlo|"_s},
        {"porlo", {{u"put"_s, u"porre"_s, CatVerb, {}, infinitiveClass}, {u"it"_s, u"lo"_s}}, u"porlo|"_s},
        {"a verb follows",
         {{u"carry"_s, u"portare"_s, CatVerb, {}, infinitiveClass},
          {u"it"_s, u"lo"_s},
          {u"go"_s,
           u"va"_s,
           CatVerb,
           {},
           [](TBaseExprWord& w) { w.WordClass = ClassRomanceFirstOfSecondVerbForms; }}},
         u"portare|lo|va"_s},
        {"not class 80", {{u"carry"_s, u"portare"_s, CatVerb}, {u"it"_s, u"lo"_s}}, u"portare|lo"_s},
    };
    runRows(LanguageItalian, clitics, AttachItalianCliticsToInfinitive);
    // The words keep their positions; only the text "non" passes from the verb's output to the
    // pronoun's. "ti" + "non piace" gives "Non ti|piace" with a capital at the sentence start, and
    // after "ma" the same step gives "non mi" in lower case.
    const std::vector<Row> non = {
        {"Non ti piace at the start", {{u"you"_s, u"ti"_s}, {u"like"_s, u"non piace"_s}}, u"Non ti|piace"_s},
        {"non mi in the middle",
         {{u"but"_s, u"ma"_s}, {u"me"_s, u"mi"_s}, {u"like"_s, u"non piace"_s}},
         u"ma|non mi|piace"_s},
        {"no non", {{u"you"_s, u"ti"_s}, {u"like"_s, u"piace"_s}}, u"ti|piace"_s},
    };
    runRows(LanguageItalian, non, PlaceItalianNon);
}

TEST(ItalianRules, PronounPositions) {
    // The form is captured by value, because the returned function is called after rendered() has
    // ended.
    const auto rendered = [](const QString& main) {
        return [main](TBaseExprWord& w) { w.FixedRendering = main; };
    };
    // Governed by a verb: conjoint, moved in front of it.
    RuleSentence s(LanguageEnglish, LanguageItalian,
                   {{u"I"_s, u"io"_s},
                    {u"see"_s, u"vedo"_s, CatVerb},
                    {u"him"_s, u"lo"_s, CatPronoun, {}, rendered(u"egli"_s)}},
                   {{2, 2, GroupTypeNoun, KindObject}});
    PlaceItalianPronouns(s.sentence());
    // The pronoun goes from position 2 to 1. word() counts in the new order, so word(1) below is
    // the pronoun and no longer the verb.
    EXPECT_EQ(s.order(), u"I him see"_s);
    EXPECT_EQ(s.word(1).PronounPosition, 4);
    // This mark matters later: AttachItalianEnclitics leaves a pronoun that has it apart, as the
    // row "a pronoun already moved" shows.
    EXPECT_TRUE(s.word(1).HasFeature(FeatMovedByRule));
    // After an imperative (code 10) it stays behind the verb, to be joined to it.
    RuleSentence imperative(
        LanguageEnglish, LanguageItalian,
        {{u"see"_s, u"vedi"_s, CatVerb, {}, [](TBaseExprWord& w) { w.TargetFormCode = 10; }},
         {u"him"_s, u"lo"_s, CatPronoun, {}, rendered(u"egli"_s)}},
        {{1, 1, GroupTypeNoun, KindObject}});
    PlaceItalianPronouns(imperative.sentence());
    EXPECT_EQ(imperative.order(), u"see him"_s);
    // The value is 4 as for the moved pronoun, although the order did not change: it records that
    // a verb governs the pronoun, not where the pronoun stands.
    EXPECT_EQ(imperative.word(1).PronounPosition, 4);
    // Not governed; "essi" of kind 17 is kept out of the moves.
    RuleSentence plain(
        LanguageEnglish, LanguageItalian,
        {{u"for"_s, u"per"_s, CatPreposition}, {u"them"_s, u"loro"_s, CatPronoun, {}, rendered(u"essi"_s)}},
        {{1, 1, GroupTypeNoun, KindFirstObject}});
    PlaceItalianPronouns(plain.sentence());
    EXPECT_EQ(plain.word(1).PronounPosition, 5);
    EXPECT_TRUE(plain.word(1).HasFeature(FeatKeptInPlace));
}

// Without a question word the verb goes from position 1 to 0. With "where" at 0 it goes from 2 to
// 1 only, so the question word keeps the first place and the subject follows the verb.
TEST(ItalianRules, QuestionVerbMovesToTheStart) {
    RuleSentence s(LanguageEnglish, LanguageItalian,
                   {{u"you"_s, u"tu"_s, CatPronoun},
                    {u"come"_s, u"vieni"_s, CatVerb, {FeatQuestionVerb}},
                    {u"today"_s, u"oggi"_s, CatAdverb}},
                   {{0, 0, GroupTypeNoun, KindSubject}});
    FormItalianQuestion(s.sentence());
    EXPECT_EQ(s.order(), u"come you today"_s);
    // Behind the question word's group.
    RuleSentence w(LanguageEnglish, LanguageItalian,
                   {{u"where"_s, u"dove"_s, CatAdverb, {FeatQuestionWord}},
                    {u"you"_s, u"tu"_s, CatPronoun},
                    {u"go"_s, u"vai"_s, CatVerb, {FeatQuestionVerb}}},
                   {{1, 1, GroupTypeNoun, KindSubject}});
    FormItalianQuestion(w.sentence());
    EXPECT_EQ(w.order(), u"where go you"_s);
}

// Joining can add a syllable, and the accent then keeps the stress in place: "dando" + "me" gives
// "dándome", while "da" + "me" has only two vowels and needs none. An accent already there is
// kept, as in "déme". "dámelo" starts from an already joined "dame", so the accent appears only
// with the second pronoun.
TEST(SpanishRules, Enclitics) {
    // In these rows the person number goes with a lost final letter: 5 with "sentad" + "os" to
    // "sentaos", 4 with "sentemos" + "nos" to "sentémonos".
    const auto imperative = [](int personNumber) {
        return [personNumber](TBaseExprWord& w) {
            w.TargetFormCode = 10;
            w.TargetPersonNumber = personNumber;
        };
    };
    const std::vector<Row> rows = {
        {"dándome", {{u"giving"_s, u"dando"_s, CatVerb}, clitic(u"me"_s)}, u"dándome|"_s},
        {"dame: two vowels", {{u"give"_s, u"da"_s, CatVerb}, clitic(u"me"_s)}, u"dame|"_s},
        {"déme keeps its accent", {{u"give"_s, u"dé"_s, CatVerb}, clitic(u"me"_s)}, u"déme|"_s},
        {"sentaos", {{u"sit"_s, u"sentad"_s, CatVerb, {}, imperative(5)}, clitic(u"os"_s)}, u"sentaos|"_s},
        {"vestíos", {{u"dress"_s, u"vestid"_s, CatVerb, {}, imperative(5)}, clitic(u"os"_s)}, u"vestíos|"_s},
        {"sentémonos",
         {{u"sit"_s, u"sentemos"_s, CatVerb, {}, imperative(4)}, clitic(u"nos"_s)},
         u"sentémonos|"_s},
        {"dámelo is two steps", {{u"give"_s, u"dame"_s, CatVerb}, clitic(u"lo"_s)}, u"dámelo|"_s},
        {"not a pronoun of the list", {{u"give"_s, u"da"_s, CatVerb}, clitic(u"él"_s)}, u"da|él"_s},
    };
    runRows(LanguageSpanish, rows, AttachSpanishEnclitics);
}

// "de" + "el libro" gives "del|libro", and when the second word is only "el" its output ends up
// empty, as in "voy al|". Being first does not bring a capital: source "to the" gives "al", source
// "To" gives "Al parque". The comma before "que" becomes a space, not an empty output.
TEST(SpanishRules, ContractionsAndClitics) {
    const std::vector<Row> rows = {
        {"de + el libro", {{u"of"_s, u"de"_s}, {u"the book"_s, u"el libro"_s}}, u"del|libro"_s},
        {"a el inside one output", {{u"to the"_s, u"a el"_s}}, u"al"_s},
        {"A el capitalised", {{u"To"_s, u"a el parque"_s}}, u"Al parque"_s},
        {"a + el", {{u"to"_s, u"voy a"_s}, {u"the"_s, u"el"_s}}, u"voy al|"_s},
        {"a comma before que", {{u","_s, u","_s}, {u"that"_s, u"que"_s}}, u" |que"_s},
        {"de la stays", {{u"of"_s, u"de"_s}, {u"the"_s, u"la casa"_s}}, u"de|la casa"_s},
    };
    runRows(LanguageSpanish, rows, ContractSpanishWords);
    // The whole output is compared with its case, so "lo" is joined to "ver" and "Lo" is not. As
    // in Italian, a following verb of the given class keeps the pronoun separate.
    const std::vector<Row> clitics = {
        {"verlo", {{u"see"_s, u"ver"_s, CatVerb, {}, infinitiveClass}, {u"it"_s, u"lo"_s}}, u"verlo|"_s},
        {"only the exact form",
         {{u"see"_s, u"ver"_s, CatVerb, {}, infinitiveClass}, {u"it"_s, u"Lo"_s}},
         u"ver|Lo"_s},
        {"a verb class follows",
         {{u"see"_s, u"ver"_s, CatVerb, {}, infinitiveClass},
          {u"it"_s, u"lo"_s},
          {u"go"_s,
           u"va"_s,
           CatVerb,
           {},
           [](TBaseExprWord& w) { w.WordClass = ClassRomanceLastOfFirstVerbForms; }}},
         u"ver|lo|va"_s},
    };
    runRows(LanguageSpanish, clitics, AttachSpanishCliticsToInfinitive);
}

TEST(SpanishRules, PronounPositionsAndQuestions) {
    const auto el = [](TBaseExprWord& w) { w.FixedRendering = u"él"_s; };
    RuleSentence s(
        LanguageEnglish, LanguageSpanish,
        {{u"I"_s, u"yo"_s}, {u"see"_s, u"veo"_s, CatVerb}, {u"him"_s, u"lo"_s, CatPronoun, {}, el}},
        {{2, 2, GroupTypeNoun, KindObject, {GFlagTargetPreposition}, [](TBaseExprGroup& g) {
              // Gives the object group a preposition "a" of its own, as for a full noun phrase, so
              // that the test can see it removed.
              g.TextsBefore << u"a"_s;
          }}});
    PlaceSpanishPronouns(s.sentence());
    EXPECT_EQ(s.order(), u"I him see"_s);
    EXPECT_EQ(s.word(1).PronounPosition, 4);
    // A conjoint pronoun takes no preposition. The text and the flag must go together, or the
    // group would still claim a preposition that it no longer has.
    EXPECT_TRUE(s.word(1).GetGroup()->TextsBefore.isEmpty());
    EXPECT_FALSE(s.word(1).GetGroup()->HasFlag(GFlagTargetPreposition));
    // After a gerund the pronoun keeps its place (it is joined to the verb later).
    RuleSentence g(LanguageEnglish, LanguageSpanish,
                   {{u"seeing"_s, u"viendo"_s, CatVerb, {}, [](TBaseExprWord& w) { w.TargetFormCode = 32; }},
                    {u"him"_s, u"lo"_s, CatPronoun, {}, el}},
                   {{1, 1, GroupTypeNoun, KindObject}});
    // Form code 32 on the verb keeps "him" at position 1, yet the pronoun still gets 4 below, the
    // value the enclitic rows need for the join.
    PlaceSpanishPronouns(g.sentence());
    EXPECT_EQ(g.order(), u"seeing him"_s);
    EXPECT_EQ(g.word(1).PronounPosition, 4);
    // Not governed by a verb.
    RuleSentence p(LanguageEnglish, LanguageSpanish,
                   {{u"for"_s, u"para"_s, CatPreposition}, {u"him"_s, u"él"_s, CatPronoun, {}, el}},
                   {{1, 1, GroupTypeNoun, KindObject}});
    PlaceSpanishPronouns(p.sentence());
    // 5 marks a pronoun that stands alone, here behind "para"; the enclitic rows use 4 instead.
    EXPECT_EQ(p.word(1).PronounPosition, 5);
    // A question without a question word: the verb goes to the start.
    RuleSentence q(LanguageEnglish, LanguageSpanish,
                   {{u"you"_s, u"tú"_s, CatPronoun}, {u"come"_s, u"vienes"_s, CatVerb, {FeatQuestionVerb}}},
                   {{0, 0, GroupTypeNoun, KindSubject}});
    FormSpanishQuestion(q.sentence());
    // The subject group covers only "you", and the verb passes in front of it, from position 1 to
    // 0.
    EXPECT_EQ(q.order(), u"come you"_s);
}

} // namespace
} // namespace wf::italian_spanish_rules_test
