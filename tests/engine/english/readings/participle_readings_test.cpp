// The readings of ambiguous -ed, -ing and adjective-class words, passive "believed" as a Polish
// parenthesis, the clause an "unless" opens, and first names inside the sentence.

#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// The word's readings, in this order, one per class (as the lookup gives one per reference).
std::function<void(TExprWordEn&)> readings(std::initializer_list<TWordClass> classes,
                                           std::function<void(TExprWordEn&)> more = {}) {
    // The list is copied because an initializer_list does not own its elements, and the setter
    // runs later, when the sentence is filled.
    const std::vector<TWordClass> list(classes);
    return [list, more](TExprWordEn& w) {
        // Starts from an empty list, so the word has exactly the readings named, in the order
        // given. The order matters to the cases, which often put the reading that must not win
        // first.
        w.Meanings.Clear();
        for (TWordClass c : list) {
            TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
            m.WordClass = c;
            // Takes the word's text as the base form, so the text has to be in place before the
            // setter runs.
            m.BaseForm = w.Text;
        }
        // The extra setter runs last, on a word that already has its readings. Without one the
        // function object is empty, and calling it would throw, hence the test.
        if (more) more(w);
    };
}
// Copies the features into the setter for the same reason as readings() does its classes.
std::function<void(TExprWordEn&)> features(std::initializer_list<TFeature> bits) {
    const std::vector<TFeature> list(bits);
    return [list](TExprWordEn& w) {
        for (TFeature b : list)
            w.AddFeature(b);
    };
}
// Sets the voice alone. The participle mark of a passive chain is separate, and cases that need it
// add it themselves.
std::function<void(TExprWordEn&)> passive() {
    return [](TExprWordEn& w) { w.Voice = 2; };
}
// The use marks in the cases below are 1 for adjectival, 2 for nominal and 3 for adverbial use.
std::function<void(TExprWordEn&)> ingUse(int use) {
    return [use](TExprWordEn& w) { w.CategoryMark2 = use; };
}

// One sentence with one word to check; the index counts from 0. Category and class are those
// expected after the pass, not those the word starts with.
struct Case {
    const char* name;
    std::vector<Word> words;
    int word;     // the word checked
    TCategory category; // its category afterwards
    TWordClass wordClass;
};

// Runs RenderGerundsAndParticiples on each case in a sentence of its own. A case differs from
// another in its words, their readings and their marks only, as the target is fixed to German.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(TargetGerman);
        Sentence t(text, {}, {});
        // No groups are given, so the outcome has to come from the words around the checked one
        // and from its own marks.
        t.add(c.words, {});
        t.s->RenderGerundsAndParticiples();
        // Both values are compared because a word can keep its category and still change class:
        // "closed" after "had" stays a verb but goes from the joint -ed form to the past
        // participle.
        EXPECT_EQ(t.word(c.word)->Category, c.category);
        EXPECT_EQ(t.word(c.word)->WordClass, c.wordClass);
    }
}

// Past participles that are also adjectives: a verb after "have" and in the fixed passives, an
// adjective elsewhere.
TEST(EnglishParticipleReadings, VerbOrAdjective) {
    // The readings are mostly ordered against the result: "advised" after "has" lists the
    // adjective first and must be the verb, "tired" before "man" lists the participle first and
    // must be the adjective. Several cases form pairs that differ in one point. "was given" is a
    // verb with the passive voice and an adjective without it; passive "forbidden" is a verb only
    // when "to" and an infinitive follow. "wounded" has a noun reading too, which takes it out of
    // the choice, so it stays as it was.
    runCases({
        {"after has: the verb",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"has", ClassEnVerbThirdPerson, CatVerb},
          {u"advised", ClassEnPastParticiple, CatVerb, readings({ClassEnAdjective, ClassEnPastParticiple})}},
         2,
         CatVerb,
         ClassEnPastParticiple},
        {"after has not and an adverb",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"has", ClassEnVerbThirdPerson, CatVerb},
          {u"not", ClassEnAdverb, CatAdverb},
          {u"always", ClassEnAdverb, CatAdverb},
          {u"advised", ClassEnPastParticiple, CatVerb, readings({ClassEnAdjective, ClassEnPastParticiple})}},
         4,
         CatVerb,
         ClassEnPastParticiple},
        {"after had: a joint past form becomes the participle",
         {{u"she", ClassEnPronoun, CatPronoun},
          {u"had", ClassEnPastForm, CatVerb},
          {u"closed", ClassEnEdForm, CatVerb, readings({ClassEnAdjective, ClassEnEdForm})}},
         2,
         CatVerb,
         ClassEnPastParticiple},
        {"before a noun: the adjective",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"tired", ClassEnPastParticiple, CatVerb, readings({ClassEnPastParticiple, ClassEnAdjective})},
          {u"man", ClassEnNounSingular, CatNoun}},
         1,
         CatAdjective,
         ClassEnAdjective},
        {"after be without the passive exceptions: the adjective",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"tired", ClassEnPastParticiple, CatVerb, readings({ClassEnPastParticiple, ClassEnAdjective})}},
         2,
         CatAdjective,
         ClassEnAdjective},
        {"a passive given stays a verb",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"was", ClassEnPastForm, CatVerb},
          {u"given", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, passive())}},
         2,
         CatVerb,
         ClassEnPastParticiple},
        {"the participle closing a passive chain stays a verb",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"door", ClassEnNounSingular, CatNoun},
          {u"was", ClassEnPastForm, CatVerb, features({FeatBeOfPassive})},
          {u"closed", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple},
                    [](TExprWordEn& w) {
                        // The voice alone does not keep every word a verb, as "forbidden" without
                        // an infinitive shows.
                        w.Voice = 2;
                        // Together with the mark on "was" this makes "closed" the end of a passive
                        // chain, and that is what outweighs the adjective listed first.
                        w.AddFeature(FeatPassiveParticiple);
                    })}},
         3,
         CatVerb,
         ClassEnPastParticiple},
        {"the same word not passive is the adjective",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"was", ClassEnPastForm, CatVerb},
          {u"given", ClassEnPastParticiple, CatVerb, readings({ClassEnAdjective, ClassEnPastParticiple})}},
         2,
         CatAdjective,
         ClassEnAdjective},
        {"passive forbidden before to and an infinitive",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"forbidden", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, passive())},
          {u"to", ClassEnParticle, CatNone},
          {u"smoke", ClassEnVerbBase, CatVerb}},
         2,
         CatVerb,
         ClassEnPastParticiple},
        {"passive forbidden without an infinitive",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"forbidden", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, passive())}},
         2,
         CatAdjective,
         ClassEnAdjective},
        {"a form already decided stays a verb",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"written", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, features({FeatVerbFormDecided}))},
          {u"word", ClassEnNounSingular, CatNoun}},
         1,
         CatVerb,
         ClassEnPastParticiple},
        {"a verbal -ed use stays a verb",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"written", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, [](TExprWordEn& w) { w.CategoryMark1 = 2; })},
          {u"word", ClassEnNounSingular, CatNoun}},
         1,
         CatVerb,
         ClassEnPastParticiple},
        {"advanced with a rendering set by a rule stays a verb",
         {{u"an", ClassEnDefiniteArticle, CatDeterminer},
          {u"advanced", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, features({FeatTranslationSetByRule}))},
          {u"course", ClassEnNounSingular, CatNoun}},
         1,
         CatVerb,
         ClassEnPastParticiple},
        {"after having",
         {{u"having", ClassEnIngForm, CatVerb},
          {u"finished", ClassEnPastParticiple, CatVerb,
           readings({ClassEnAdjective, ClassEnPastParticiple}, features({FeatParticipleAfterHaving}))}},
         1,
         CatVerb,
         ClassEnPastParticiple},
        {"no participle reading: the adjective",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"open", ClassEnAdjective, CatAdjective, readings({ClassEnVerbBase, ClassEnAdjective})},
          {u"door", ClassEnNounSingular, CatNoun}},
         1,
         CatAdjective,
         ClassEnAdjective},
        {"one reading only is left alone",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"has", ClassEnVerbThirdPerson, CatVerb},
          {u"gone", ClassEnPastParticiple, CatVerb, readings({ClassEnPastParticiple})}},
         2,
         CatVerb,
         ClassEnPastParticiple},
        {"a noun reading as well: not a verb-or-adjective word",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"wounded", ClassEnPastParticiple, CatVerb,
           readings({ClassEnPastParticiple, ClassEnAdjective, ClassEnNounSingular})},
          {u"left", ClassEnPastForm, CatVerb}},
         1,
         CatVerb,
         ClassEnPastParticiple},
    });
}

// -ing forms: the reading of their use.
TEST(EnglishParticipleReadings, IngForms) {
    // The use mark picks the reading: adjectival "interesting" becomes the adjective, nominal
    // "swimming" the noun, adverbial "freezing" the adverb. Without a mark "running" is the verb
    // although its noun reading comes first. "growing" is an exception and stays a verb with the
    // same mark and readings as "interesting". "building" has neither a mark nor a verb reading,
    // so nothing is chosen and it keeps its -ing class, which is not even among its readings.
    runCases({
        {"adjectival use: the adjective",
         {{u"an", ClassEnDefiniteArticle, CatDeterminer},
          {u"interesting", ClassEnIngForm, CatVerb, readings({ClassEnIngForm, ClassEnAdjective}, ingUse(1))},
          {u"book", ClassEnNounSingular, CatNoun}},
         1,
         CatAdjective,
         ClassEnAdjective},
        {"adjectival growing stays a verb",
         {{u"a", ClassEnDefiniteArticle, CatDeterminer},
          {u"growing", ClassEnIngForm, CatVerb, readings({ClassEnIngForm, ClassEnAdjective}, ingUse(1))},
          {u"town", ClassEnNounSingular, CatNoun}},
         1,
         CatVerb,
         ClassEnIngForm},
        {"after be (progressive): the verb",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"boring", ClassEnIngForm, CatVerb,
           readings({ClassEnAdjective, ClassEnIngForm},
                    [](TExprWordEn& w) {
                        // This mark alone would give the adjective, as it does for "interesting".
                        w.CategoryMark2 = 1;
                        // The progressive mark has to win over the use mark and over the adjective
                        // listed first, since after "is" the form belongs to the verb.
                        w.AddFeature(FeatProgressive);
                    })}},
         2,
         CatVerb,
         ClassEnIngForm},
        {"nominal use: the noun",
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"like", ClassEnVerbBase, CatVerb},
          {u"swimming", ClassEnIngForm, CatVerb, readings({ClassEnIngForm, ClassEnNounSingular}, ingUse(2))}},
         2,
         CatNoun,
         ClassEnNounSingular},
        {"adverbial use: the adverb",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"freezing", ClassEnIngForm, CatVerb, readings({ClassEnIngForm, ClassEnAdverb}, ingUse(3))},
          {u"cold", ClassEnAdjective, CatAdjective}},
         2,
         CatAdverb,
         ClassEnAdverb},
        {"no use mark: the verb",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"likes", ClassEnVerbThirdPerson, CatVerb},
          {u"running", ClassEnIngForm, CatVerb, readings({ClassEnNounSingular, ClassEnIngForm})}},
         2,
         CatVerb,
         ClassEnIngForm},
        {"no verb reading and no use: left alone",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"building", ClassEnIngForm, CatVerb, readings({ClassEnNounSingular, ClassEnAdjective})}},
         1,
         CatVerb,
         ClassEnIngForm},
    });
}

// Turning an -ing form into a noun must also drop the target number and gender it had before, and
// must not cost it its place as head of the group.
TEST(EnglishParticipleReadings, NominalIngHeadsItsGroup) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"the", ClassEnDefiniteArticle, CatDeterminer},
                {u"swimming", ClassEnIngForm, CatVerb,
                 readings({ClassEnIngForm, ClassEnNounSingular},
                          [](TExprWordEn& w) {
                              // Nominal use, the value that makes the pass take the noun reading.
                              w.CategoryMark2 = 2;
                              // Number and gender start from values other than the ones expected
                              // afterwards; otherwise the checks would pass without any reset.
                              w.TargetNumber = 2;
                              w.TargetGender = 1;
                          })}},
               {{0, 1, KindSubject}});
    // The head is set before the pass, so the last check shows that it survives the change of
    // class.
    t.s->SetGroupHead(1);
    t.s->RenderGerundsAndParticiples();
    EXPECT_EQ(t.word(1)->Category, CatNoun);
    // The 2 from the setup is gone; 0 is the value the pass leaves for the number.
    EXPECT_EQ(t.word(1)->TargetNumber, 0);
    // For the gender the value left is -1, not 0, so the two fields cannot be reset with the same
    // number.
    EXPECT_EQ(t.word(1)->TargetGender, -1);
    EXPECT_TRUE(t.s->IsNounGroupHead(1));
}

// Chain marks: "is" heads a passive chain that "believed" closes.
std::function<void(TExprWordEn&)> chainHead(int tense, int aspect) {
    // Tense and aspect are parameters because the Polish test expects them to reappear on the
    // infinitive, mapped to a target form.
    return [tense, aspect](TExprWordEn& w) {
        w.BaseForm = u"be"_s;
        w.FormCode = tense;
        w.Aspect = aspect;
        w.AddFeature(FeatBeOfPassive);
    };
}
// The closing half of the chain: chainHead() marks the "be", this marks the participle. The test
// with a passive "believed" needs both.
std::function<void(TExprWordEn&)> believed(int voice) {
    return [voice](TExprWordEn& w) {
        w.Voice = voice;
        w.AddFeature(FeatPassiveParticiple);
    };
}
std::function<void(TExprWordEn&)> infinitive() {
    // Sets the source form code only. The tests look at TargetFormCode, a different field, to see
    // whether the pass gave the infinitive a new form.
    return [](TExprWordEn& w) {
        w.FormCode = 9;
        w.RuleValue6 = 1;
    };
}

// Three sentences share one Polish text. The full passive chain gets the parenthesis, a silent
// "was" and a new form for the infinitive; "believed" after a comma gets the parenthesis only; an
// active "believed" gets nothing.
TEST(EnglishBelievedParenthesis, PolishParenthesis) {
    EnglishText polish(TargetPolish);
    // "He was believed to be rich": the "be" is silent, the infinitive takes its tense and aspect
    Sentence t(polish,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"was", ClassEnPastForm, CatVerb, chainHead(2, 4)},
                {u"believed", ClassEnPastParticiple, CatVerb, believed(2)},
                {u"to", ClassEnParticle, CatNone},
                {u"be", ClassEnVerbBase, CatVerb, infinitive()},
                {u"rich", ClassEnAdjective, CatAdjective}},
               {{0, 0, KindSubject}});
    t.s->RenderBelievedAsParenthesis();
    // The commas and spaces are part of the rendering, so the parenthesis brings its own
    // punctuation.
    EXPECT_EQ(t.word(2)->FixedRendering, u", jak się uważa, ");
    // "was" has to fall silent, because its tense moves to the infinitive; with output from both,
    // the sentence would have two finite verbs.
    EXPECT_EQ(t.word(1)->ProducesOutput, 0);
    // The 2 and 4 are the tense and aspect given to chainHead() above, so the expected form is
    // that of "was" and not one of the infinitive's own.
    EXPECT_EQ(t.word(4)->TargetFormCode, MapCaseCodePolishEnglish(2, 4));
    // Guards the check before it: if the mapping gave 0 for this pair, an untouched infinitive
    // with form 0 would pass as well.
    EXPECT_NE(t.word(4)->TargetFormCode, 0);
    // The infinitive now acts as the finite verb and has to agree with the subject, so it is told
    // to take its person from the verb before it.
    EXPECT_TRUE(t.word(4)->HasFeature(FeatPersonFromVerbBefore));

    // ", believed to be": no passive, but the comma and the infinitive
    Sentence comma(polish,
                   {{u"the", ClassEnDefiniteArticle, CatDeterminer},
                    {u"man", ClassEnNounSingular, CatNoun},
                    {u",", ClassNotSet, CatNone},
                    {u"believed", ClassEnPastForm, CatVerb},
                    {u"to", ClassEnParticle, CatNone},
                    {u"be", ClassEnVerbBase, CatVerb, infinitive()},
                    {u"rich", ClassEnAdjective, CatAdjective}},
                   {{0, 1, KindSubject}});
    // Read before the pass runs, so that the check below compares with the real starting value and
    // need not assume one.
    const int form = comma.word(5)->TargetFormCode;
    comma.s->RenderBelievedAsParenthesis();
    // The word has no passive voice and no participle mark here, only the class of a past form.
    // The comma before it and the infinitive after it are enough for the parenthesis.
    EXPECT_EQ(comma.word(3)->FixedRendering, u", jak się uważa, ");
    EXPECT_EQ(comma.word(5)->TargetFormCode, form) << "no chain partner \"be\": the infinitive keeps its form";
    // With no "be" in a chain there is no verb to take the person from, so the mark must stay off
    // too.
    EXPECT_FALSE(comma.word(5)->HasFeature(FeatPersonFromVerbBefore));

    // an active "believed" is left alone
    Sentence active(polish,
                    {{u"I", ClassEnPronoun, CatPronoun},
                     {u"believed", ClassEnPastForm, CatVerb},
                     {u"him", ClassEnPronoun, CatPronoun}},
                    {{0, 0, KindSubject}, {2, 2, KindObject}});
    // Neither the passive marks nor a comma in front, and an object follows, so this is the
    // ordinary verb.
    active.s->RenderBelievedAsParenthesis();
    EXPECT_TRUE(active.word(1)->FixedRendering.isEmpty());
}

// The words carry the same chain marks as in the Polish passive, so it is the target language that
// must stop the pass.
TEST(EnglishBelievedParenthesis, OtherTargetsKeepTheVerb) {
    for (int target : {TargetGerman, TargetFrench}) {
        EnglishText text(target);
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"is", ClassEnVerbThirdPerson, CatVerb, chainHead(1, 1)},
                    {u"believed", ClassEnPastParticiple, CatVerb, believed(2)},
                    {u"to", ClassEnParticle, CatNone},
                    {u"be", ClassEnVerbBase, CatVerb, infinitive()}},
                   {{0, 0, KindSubject}});
        t.s->RenderBelievedAsParenthesis();
        // An empty fixed rendering means the pass has put no parenthesis in place of the verb.
        EXPECT_TRUE(t.word(2)->FixedRendering.isEmpty()) << target;
        // "is" still produces output. Silencing it without writing the parenthesis would lose the
        // finite verb of the sentence.
        EXPECT_EQ(t.word(1)->ProducesOutput, 1) << target;
    }
}

// "I will go unless he comes": read as a phrase, "unless" left the clause start on its subject; as
// "unless1" it opens the clause itself, so the German verb goes to the end ("wenn er nicht kommt").
TEST(EnglishConditionalClauseStart, UnlessOpensItsClause) {
    // The clause start is put on "he" by hand, which is the state the pass has to correct.
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"I", ClassEnPronoun, CatPronoun},
                {u"go", ClassEnVerbBase, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }},
                {u"unless", ClassNoOutput, CatConjunction},
                {u"he", ClassEnPronoun, CatPronoun, features({FeatClauseStart})},
                {u"comes", ClassEnVerbThirdPerson, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }}},
               {{0, 0, KindSubject}, {3, 3, KindSubject}});
    // One call has to do three things: rename the conjunction, move the clause start and negate
    // the verb of the clause.
    t.s->MarkConditionalClauses();
    EXPECT_EQ(t.word(2)->Text, u"unless1");
    // The start must be moved, not copied: this check and the next together allow only one clause
    // start, on the conjunction.
    EXPECT_TRUE(t.word(2)->HasFeature(FeatClauseStart));
    EXPECT_FALSE(t.word(3)->HasFeature(FeatClauseStart));
    // The negation inside "unless" goes to the verb of its own clause, index 4. It is needed there
    // because the German rendering "wenn ... nicht" puts the two parts in different places.
    EXPECT_EQ(t.word(4)->Negation1, 1);

    // a clause start already on the conjunction stays where it is
    Sentence marked(text,
                    {{u"I", ClassEnPronoun, CatPronoun},
                     {u"go", ClassEnVerbBase, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }},
                     {u"unless", ClassNoOutput, CatConjunction, features({FeatClauseStart})},
                     {u"he", ClassEnPronoun, CatPronoun},
                     {u"comes", ClassEnVerbThirdPerson, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }}},
                    {{0, 0, KindSubject}, {3, 3, KindSubject}});
    // Here the mark is on "unless" from the start and "he" has none, so the step that moves it has
    // nothing to fetch and must not take the mark away.
    marked.s->MarkConditionalClauses();
    EXPECT_TRUE(marked.word(2)->HasFeature(FeatClauseStart));
    EXPECT_FALSE(marked.word(3)->HasFeature(FeatClauseStart));
}

// A capitalised known first name inside the sentence is the name, whatever the lower-case word means.
TEST(EnglishFirstNames, CapitalisedFirstNameKeptAsWritten) {
    // "May" is listed both as a first name and as a month. Its row expects no name, so a second
    // category of this kind is enough to make the word ambiguous.
    const EnglishText::Data data{.Categories = {u"Tom=malename$"_s, u"Mary=femalename$"_s, u"May=femalename$,monthname$"_s}};
    // The index in a row also selects the sentence: 0 puts the word in front of "the page", 2 puts
    // it after "written by".
    struct Row {
        const char16_t* written;
        int at;          // 0: the sentence's first word
        bool name;       // taken as the name
    };
    // "Tom" and "Mary" pass inside the sentence. The other rows each break one condition: first
    // position, small first letter, capitals throughout, or a second category.
    const Row rows[] = {
        {u"Tom", 2, true},  {u"Mary", 2, true}, {u"Tom", 0, false},
        {u"tom", 2, false}, {u"TOM", 2, false}, {u"May", 2, false},
    };
    for (const Row& row : rows) {
        const QString written = QString::fromUtf16(row.written);
        SCOPED_TRACE((written + u' ' + QString::number(row.at)).toStdString());
        EnglishText text(TargetGerman, data);
        // the lookup found the lower-case noun ("tom", a tomcat) and kept the token as written
        const auto asLooked = [written](TExprWordEn& w) {
            // The token as written is the only place where the capital letter survives, since text
            // and base form are lower-cased on the next line. Without it "Tom" and "tom" would
            // look the same to the pass.
            w.SourceToken = written;
            w.Text = w.BaseForm = written.toLower();
        };
        std::vector<Word> words;
        // The position decides the words around the name: a capital at the start of a sentence
        // proves nothing, so that case needs a following context that speaks against a name.
        if (row.at == 0) {
            // at the start only what follows can show a name: not "the page" ("Mark the page")
            words = {{u"x", ClassEnNounSingular, CatNoun, asLooked},
                     {u"the", ClassEnAdjectivalPronoun, CatDeterminer},
                     {u"page", ClassEnNounSingular, CatNoun}};
        } else {
            // The two words in front put the checked word at index 2, the value the rows use. The
            // "x" is only a filler that asLooked overwrites.
            words = {{u"written", ClassEnPastParticiple, CatVerb},
                     {u"by", ClassEnPreposition, CatPreposition},
                     {u"x", ClassEnNounSingular, CatNoun, asLooked}};
        }
        Sentence t(text, {}, {});
        t.add(words, {});
        t.s->MarkPersonsAndNames();
        // The position in the row serves as the word index as well, so it has to agree with the
        // sentence built above.
        TBaseExprWord* w = t.word(row.at);
        if (row.name) {
            // The text goes back from the lower-case form of the lookup to the spelling in the
            // sentence.
            EXPECT_EQ(w->Text, written);
            // The fixed rendering is the name itself, so it is put out unchanged and the meaning
            // of the lower-case noun is not used.
            EXPECT_EQ(w->FixedRendering, written);
            EXPECT_EQ(w->WordClass, ClassEnNounSingular);
            EXPECT_TRUE(w->HasFeature(FeatFirstName));
            // A first name also counts as a person, so both features are expected.
            EXPECT_TRUE(w->HasFeature(FeatPerson));
        } else {
            // A rejected word keeps what the lookup gave it: the lower-case text and no fixed
            // rendering, which leaves it to be translated as an ordinary noun.
            EXPECT_EQ(w->Text, written.toLower());
            EXPECT_TRUE(w->FixedRendering.isEmpty());
        }
    }
}

} // namespace
} // namespace wf
