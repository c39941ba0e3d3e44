// The English target rules over builder sentences: each word gets one rendering, the transfer stores it
// as the word's output, and a rule (or the whole transfer) turns word-by-word English into English word
// order.
#include "engine/target/target_rules.h"

#include "engine/engine_codes.h"
#include "engine/german/common/sets.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::english_rules_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// The verbs stand in the infinitive class: the rules read any German verb.
                               // class alike

// A word: source text, its rendering (empty: the word writes nothing), category, grammar class, features.
struct W {
    QString text;
    // This text becomes the word's only translation candidate.
    QString output;
    TCategory category = CatNone;
    // Left unset where the rule under test goes by the category or the output text.
    TWordClass wordClass = ClassNotSet;
    std::vector<TFeature> features = {};
    QString main = {}; // the main translation when it differs from the output
};

// A group by word positions; the defaults make a subject noun group, so verb groups and attributes
// give type and kind themselves.
struct G {
    int first;
    int last;
    int type = GroupTypeNoun;
    testing::TKindArg kind = KindSubject;
};

using Pass = std::function<void(TBaseExpression&)>;

// Builds the sentence, stores every rendering as the word's output and runs the pass.
struct Sentence {
    // Brings a sentence to the state the rules expect: words with a chosen translation, groups
    // over them, and the output texts stored. The three loops depend on each other in that order.
    Sentence(int source, int target, const std::vector<W>& words, const std::vector<G>& groups = {})
        : list(source, target, nullptr, testing::makeSnapshot()),
          b(list, std::make_unique<testing::TestSentence>(&list)) {
        for (const W& w : words) {
            b.word(w.text, w.wordClass, w.category).set([&](TBaseExprWord& word) {
                for (TFeature f : w.features)
                    word.AddFeature(f);
                // The main rendering is kept apart from the output, so that a word can write "is"
                // and still have "be" as its main translation.
                word.FixedRendering = w.main.isEmpty() ? w.output : w.main;
                // A silent word gets no translation candidate and stays in the list as an empty
                // place. The return leaves the lambda, not the loop.
                if (w.output.isEmpty()) {
                    word.ProducesOutput = 0;
                    return;
                }
                TTranslation& t = word.Translations.GetItem(word.Translations.Add());
                t.FixedText = w.output;
                // Selects the candidate just added; it is the first and only one, hence index 0.
                word.CurrentTranslation = 0;
            });
        }
        // Groups refer to words by index, so all words must exist by now.
        for (const G& g : groups)
            b.group(g.first, g.last, g.type, g.kind);
        // Fills OutputText, which the rules change and outputs() reads. The first word is expected
        // with a capital even where a rule moves nothing: the rendering "he" reads "He" in the
        // rows.
        for (int i = 0; i < b.words()->GetCount(); ++i)
            b.words()->WordAt(i)->StoreTranslationText();
    }

    // The output texts of the words, "|" between them.
    QString outputs() const {
        // Every word keeps its place between the bars, so a silent or emptied word shows as
        // nothing between two bars, as in "So|has he||been", and a bar at the end means an empty
        // last word.
        QStringList texts;
        for (int i = 0; i < b.words()->GetCount(); ++i)
            texts << b.words()->WordAt(i)->OutputText;
        return texts.join(u'|');
    }

    // The sentence as written, after the blank clean-up.
    QString written() const {
        // Although written() is const, this changes the blanks in the builder's sentence. Outputs
        // that a test compares separately are best read first.
        b.words()->FixPunctuationSpacing();
        QString text;
        for (int i = 0; i < b.words()->GetCount(); ++i)
            text += b.words()->WordAt(i)->GetOutputText();
        // The last word still has the blank that word() put behind it; trimming takes it off.
        return text.trimmed();
    }

    TBaseExpression& sentence() const { return *b.sentence(); }
    TBaseExprWord* word(int i) const { return b.words()->WordAt(i); }

    // Declared before the builder because the builder keeps a reference to it and adds its
    // sentence to it while being constructed. Members are initialised in this order and destroyed
    // in the reverse one.
    TExpressions list;
    SentenceBuilder b;
};

// One sentence and the outputs expected after a single rule; the source is German unless the row
// says otherwise.
struct Row {
    const char* name;
    std::vector<W> words;
    std::vector<G> groups;
    QString expected; // the outputs, "|" between them
    int source = LanguageGerman;
};

// Each row gets a fresh sentence, so no row sees the changes of another, and the trace names the
// row in a failure message.
void runRows(const Pass& pass, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Sentence s(row.source, LanguageEnglish, row.words, row.groups);
        pass(s.sentence());
        EXPECT_EQ(s.outputs(), row.expected);
    }
}

// A German verb that no row needs to tell apart by class. The inversion mark or the mark of the
// perfect comes in through the features.
W verb(const QString& text, const QString& output, std::vector<TFeature> features = {}) {
    return W{text, output, CatVerb, ClassDeInfinitive, std::move(features)};
}
// Takes a class instead of features, since some rules look for ClassDeAdverb and not for the
// category alone.
W adverb(const QString& text, const QString& output, TWordClass wordClass = ClassNotSet) {
    return W{text, output, CatAdverb, wordClass};
}
// Also used for subjects and objects of more than one word, such as "the cake", which then count
// as one place.
W pronoun(const QString& text, const QString& output, std::vector<TFeature> features = {}) {
    return W{text, output, CatPronoun, ClassNotSet, std::move(features)};
}

// The rule works on output texts, not on word order: it cuts the auxiliary off the verb's output
// and attaches it to another word. It needs the inversion mark on the verb, an auxiliary as first
// token, and a subject group that may be passed.
TEST(EnglishRules, QuestionInversion) {
    // With "so", "he", "has been" and the subject group before the verb, "has" goes in front of
    // "he" and "been" stays: "So|has he|been". With the subject behind the verb it is the rest
    // that moves: "has" stays and "been" goes behind "he", giving "So|has|he been". An attribute
    // group between subject and verb is passed over, so "has" reaches "the house" and not "of the
    // man". At the start of the sentence the capital changes over, "He" and "has been" giving "Has
    // he|been". "there is" needs no subject: its two parts change places within one word.
    const std::vector<Row> rows = {
        {"there are becomes are there",
         {W{u"gibt"_s, u"there are"_s, CatVerb, ClassDeInfinitive, {FeatNeedsInversion}},
          W{u"Probleme"_s, u"problems"_s, CatNoun}},
         {},
         u"Are there|problems"_s},
        {"inside the sentence",
         {W{u"x"_s, u"so"_s, CatAdverb},
          W{u"gibt"_s, u"there was"_s, CatVerb, ClassDeInfinitive, {FeatNeedsInversion}}, W{u"x"_s, u"a"_s}},
         {},
         u"So|was there|a"_s},
        {"There inside the sentence is a name, not the sentence's capital",
         {W{u"x"_s, u"so"_s, CatAdverb},
          W{u"x"_s, u"There is"_s, CatVerb, ClassDeInfinitive, {FeatNeedsInversion}}},
         {},
         u"So|There is"_s},
        {"there before a word that is no auxiliary is left alone",
         {pronoun(u"es"_s, u"it"_s), verb(u"geht"_s, u"there goes"_s, {FeatNeedsInversion})},
         {},
         u"It|there goes"_s},
        {"a verb that needs no inversion is left alone",
         {pronoun(u"er"_s, u"he"_s), verb(u"ist"_s, u"has been"_s)},
         {{0, 0}, {1, 1, GroupTypeVerb, 0}},
         u"He|has been"_s},
        {"subject before the verb: the auxiliary goes in front of its group",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1}, {2, 2, GroupTypeVerb, 0}},
         u"So|has he|been"_s},
        {"subject after the verb: the rest goes behind its group",
         {W{u"x"_s, u"so"_s, CatAdverb}, verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion}),
          pronoun(u"er"_s, u"he"_s)},
         {{1, 1, GroupTypeVerb, 0}, {2, 2}},
         u"So|has|he been"_s},
        {"a verb outside any group takes itself as the word before its group",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1}},
         u"So|he|has been"_s},
        {"words without output before the verb's group are passed over",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s), W{u"x"_s, QString()},
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1}, {3, 3, GroupTypeVerb, 0}},
         u"So|has he||been"_s},
        {"a prepositional group before the verb is no subject",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"it"_s),
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1, GroupTypeNoun, KindPrepositional}},
         u"So|it|has been"_s},
        {"at the sentence's start the auxiliary takes the capital",
         {pronoun(u"er"_s, u"he"_s), verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{0, 0}, {1, 1, GroupTypeVerb, 0}},
         u"Has he|been"_s},
        {"an attribute group after the subject is stepped over",
         {W{u"x"_s, u"so"_s, CatAdverb}, W{u"Haus"_s, u"the house"_s, CatNoun},
          W{u"Mannes"_s, u"of the man"_s, CatNoun}, verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1}, {2, 2, GroupTypeNoun, KindAttribute}, {3, 3, GroupTypeVerb, 0}},
         u"So|has the house|of the man|been"_s},
        {"a question word as subject keeps its place",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"wer"_s, u"who"_s, {FeatQuestionWord}),
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {{1, 1}, {2, 2, GroupTypeVerb, 0}},
         u"So|who|has been"_s},
        {"a subject outside any group stays in front",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
          verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
         {},
         u"So|he|has been"_s},
        {"a first token that is no auxiliary moves nothing",
         {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
          verb(u"geht"_s, u"goes away"_s, {FeatNeedsInversion})},
         {{1, 1}, {2, 2, GroupTypeVerb, 0}},
         u"So|he|goes away"_s},
    };
    runRows(InvertEnglishQuestion, rows);
}

// Here the auxiliary is the verb's whole output, so moving it leaves nothing behind.
TEST(EnglishRules, QuestionInversionLeavesAnAuxiliaryOnlyWordSilent) {
    Sentence s(LanguageGerman, LanguageEnglish,
               {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
                verb(u"hat"_s, u"has"_s, {FeatNeedsInversion}), W{u"gesehen"_s, u"seen"_s, CatVerb}},
               {{1, 1}, {2, 2, GroupTypeVerb, 0}});
    InvertEnglishQuestion(s.sentence());
    // "has" went to word 1 and word 2 is empty, which gives the two bars in a row.
    EXPECT_EQ(s.outputs(), u"So|has he||seen"_s);
    // An empty output is not enough: the word must be marked as silent too.
    EXPECT_FALSE(s.word(2)->ProducesOutput);
    // The silent word must not leave a second blank between "he" and "seen".
    EXPECT_EQ(s.written(), u"So has he seen"_s);
}

// The same sentence as in the row with the subject before the verb, where "has" does move, so the
// difference comes from the flag alone.
TEST(EnglishRules, QuestionInversionGroupFlagBlocksIt) {
    Sentence s(LanguageGerman, LanguageEnglish,
               {W{u"x"_s, u"so"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s),
                verb(u"ist"_s, u"has been"_s, {FeatNeedsInversion})},
               {{1, 1}, {2, 2, GroupTypeVerb, 0}});
    // The flag belongs to the subject's group, not to the verb, and can be set only after the
    // constructor has added the groups.
    s.word(1)->GetGroup()->IncludeFlag(GFlagQuestionWordNotSubject);
    InvertEnglishQuestion(s.sentence());
    EXPECT_EQ(s.outputs(), u"So|he|has been"_s);
}

// The auxiliary joins the output of the adverb before it, so the two words keep their places and
// only their texts change. Most rows have no groups, as this rule can work from neighbouring
// words.
TEST(EnglishRules, AdverbAndAuxiliarySwap) {
    // "always" and "can go" become "can always" and "go". "was not" is taken as a whole, so "here"
    // becomes "was not here" and the verb is left empty. In the question the target is the pronoun
    // before the adverb: "he" becomes "can he" and "always" stays. For "has" or "have" the German
    // word decides: "hat" without the mark of the perfect is possession and stays, "haben" with
    // FeatPerfOper moves, and "x" is no form of haben and moves as well.
    const std::vector<Row> rows = {
        {"always can go",
         {pronoun(u"wir"_s, u"we"_s), adverb(u"immer"_s, u"always"_s), verb(u"x"_s, u"can go"_s)},
         {},
         u"We|can always|go"_s},
        {"an auxiliary-only output goes silent",
         {pronoun(u"wir"_s, u"we"_s), adverb(u"oft"_s, u"often"_s), verb(u"x"_s, u"have"_s)},
         {},
         u"We|have often|"_s},
        {"a negated auxiliary takes its not along",
         {pronoun(u"er"_s, u"he"_s), adverb(u"hier"_s, u"here"_s), verb(u"gewesen"_s, u"was not"_s)},
         {},
         u"He|was not here|"_s},
        {"so is never split",
         {pronoun(u"es"_s, u"it"_s), adverb(u"so"_s, u"so"_s), verb(u"ist"_s, u"is"_s)},
         {},
         u"It|so|is"_s},
        {"a question: the auxiliary goes before the pronoun",
         {W{u"x"_s, u"why"_s, CatAdverb}, pronoun(u"er"_s, u"he"_s), adverb(u"immer"_s, u"always"_s),
          verb(u"x"_s, u"can go"_s, {FeatNeedsInversion})},
         {},
         u"Why|can he|always|go"_s},
        {"the sentence's first word is not swapped",
         {adverb(u"immer"_s, u"always"_s), verb(u"x"_s, u"can go"_s)},
         {},
         u"Always|can go"_s},
        {"no auxiliary, no swap",
         {pronoun(u"wir"_s, u"we"_s), adverb(u"immer"_s, u"always"_s), verb(u"x"_s, u"go"_s)},
         {},
         u"We|always|go"_s},
        {"German haben of possession is the full verb",
         {pronoun(u"er"_s, u"he"_s), adverb(u"nie"_s, u"never"_s), verb(u"hat"_s, u"has"_s)},
         {},
         u"He|never|has"_s},
        {"German haben of the perfect is the auxiliary",
         {pronoun(u"wir"_s, u"we"_s), adverb(u"oft"_s, u"often"_s),
          verb(u"haben"_s, u"have"_s, {FeatPerfOper})},
         {},
         u"We|have often|"_s},
    };
    runRows(SwapEnglishAdverbAndAuxiliary, rows);
}

TEST(EnglishRules, HyphenPrefixJoinsTheNextWord) {
    // The word after the prefix has a class that joins it (HyphenJoiningClasses; German source).
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "prefix ends the group" : "prefix inside the group");
        // The group covers words 1 to 1 or 1 to 2. The hyphen feature is set by hand, because the
        // builder does not derive it from the text "Selbst-".
        Sentence s(LanguageGerman, LanguageEnglish,
                   {pronoun(u"x"_s, u"the"_s),
                    W{u"Selbst-"_s, u"self-"_s, CatNoun, ClassNotSet, {FeatEndsWithHyphen}},
                    W{u"vertrauen"_s, u"confidence"_s, CatNoun, ClassDeDependentInfinitive}},
                   {{1, last ? 1 : 2, GroupTypeNoun, 0}});
        JoinEnglishHyphenPrefix(s.sentence());
        // The joining shows in the blank between the words, not in their outputs, so the written
        // sentence is compared. A prefix that ends its group keeps the blank: "self- confidence".
        EXPECT_EQ(s.written(), last ? u"The self- confidence"_s : u"The self-confidence"_s);
    }
}

// Which "to" goes depends on the distance between the two verbs.
TEST(EnglishRules, DoubleToIsRemoved) {
    // Side by side, "want to" and "to go" lose the later one and read "Want to|go". With "quickly"
    // between them the earlier one goes, which leaves "want", "quickly" and "to go". The pronoun
    // "it" ends the search, so both stay, and "going" has no "to" to double.
    const std::vector<Row> rows = {
        {"want to + to go", {verb(u"x"_s, u"want to"_s), verb(u"x"_s, u"to go"_s)}, {}, u"Want to|go"_s},
        {"an adverb between: the earlier to goes",
         {pronoun(u"ich"_s, u"I"_s), verb(u"x"_s, u"want to"_s), adverb(u"x"_s, u"quickly"_s),
          verb(u"x"_s, u"to go"_s)},
         {},
         u"I|want|quickly|to go"_s},
        {"no to before", {verb(u"x"_s, u"going"_s), verb(u"x"_s, u"to go"_s)}, {}, u"Going|to go"_s},
        {"a word that is no adverb stops the search",
         {verb(u"x"_s, u"want to"_s), pronoun(u"x"_s, u"it"_s), verb(u"x"_s, u"to go"_s)},
         {},
         u"Want to|it|to go"_s},
    };
    runRows(RemoveDoubleEnglishTo, rows);
}

// The rule searches onward from "let" and takes "to" off the infinitive behind the object.
TEST(EnglishRules, LetTakesTheBareInfinitive) {
    // "let", "the cake" and "to cool" give "cool" in the third place. The comma is part of the
    // output "it,", which shows that the rule has to look into the text of the words it passes.
    // "want" in the same position leaves "to go" whole.
    const std::vector<Row> rows = {
        {"let + object + to cool",
         {verb(u"x"_s, u"let"_s), pronoun(u"x"_s, u"the cake"_s), verb(u"x"_s, u"to cool"_s)},
         {},
         u"Let|the cake|cool"_s},
        {"let us + to talk", {verb(u"x"_s, u"let"_s), pronoun(u"x"_s, u"us"_s), verb(u"x"_s, u"to talk"_s)}, {},
         u"Let|us|talk"_s},
        {"another verb keeps its to",
         {verb(u"x"_s, u"want"_s), pronoun(u"x"_s, u"him"_s), verb(u"x"_s, u"to go"_s)},
         {},
         u"Want|him|to go"_s},
        {"a comma ends the search",
         {verb(u"x"_s, u"let"_s), pronoun(u"x"_s, u"it,"_s), verb(u"x"_s, u"to go"_s)},
         {},
         u"Let|it,|to go"_s},
    };
    runRows(RemoveEnglishToAfterLet, rows);
}

// The German pair, low opening mark and high closing mark, becomes two straight quotation marks;
// outputs with straight marks or none come through unchanged.
TEST(EnglishRules, GermanQuotationMarksBecomeEnglish) {
    const std::vector<Row> rows = {
        {"a quoted word", {verb(u"x"_s, u"select"_s), W{u"x"_s, u"\u201ECopy\u201C"_s, CatNoun}}, {},
         u"Select|\"Copy\""_s},
        {"already English", {verb(u"x"_s, u"select"_s), W{u"x"_s, u"\"Copy\""_s, CatNoun}}, {},
         u"Select|\"Copy\""_s},
        {"no quotation marks", {verb(u"x"_s, u"select"_s), W{u"x"_s, u"Copy"_s, CatNoun}}, {}, u"Select|Copy"_s},
    };
    runRows(UseEnglishQuotationMarks, rows);
}

// Close to the swap of adverb and auxiliary, but with exceptions of its own for "been", "when" and
// the first word. The adverbs here carry ClassDeAdverb.
TEST(EnglishRules, AuxiliaryMovesBeforeTheAdverb) {
    // "often" and "has gone" become "has often" and "gone", and the silent "ist" in between stays
    // an empty place. "has been" and "has not been" stay whole behind the adverb, while "was not"
    // moves completely and empties its word. A single token such as "goes" has nothing to give up.
    // An adverb in first place is left alone for a German source; for an English one "Oft" and
    // "has gone" become "Has oft" and "gone", with the capital passing to the auxiliary.
    const std::vector<Row> rows = {
        {"often has gone",
         {pronoun(u"er"_s, u"he"_s), W{u"ist"_s, QString(), CatVerb},
          adverb(u"oft"_s, u"often"_s, ClassDeAdverb), verb(u"gegangen"_s, u"has gone"_s)},
         {},
         u"He||has often|gone"_s},
        {"one-word output stays",
         {pronoun(u"er"_s, u"he"_s), adverb(u"oft"_s, u"often"_s, ClassDeAdverb), verb(u"geht"_s, u"goes"_s)},
         {},
         u"He|often|goes"_s},
        {"no output follows: the rule ends",
         {pronoun(u"er"_s, u"he"_s), adverb(u"oft"_s, u"often"_s, ClassDeAdverb),
          W{u"x"_s, QString(), CatVerb}},
         {},
         u"He|often|"_s},
        {"a negated auxiliary takes its not along",
         {pronoun(u"er"_s, u"he"_s), adverb(u"hier"_s, u"here"_s, ClassDeAdverb),
          verb(u"gewesen"_s, u"was not"_s)},
         {},
         u"He|was not here|"_s},
        {"not been stays behind the adverb",
         {pronoun(u"er"_s, u"he"_s), adverb(u"oft"_s, u"often"_s, ClassDeAdverb),
          verb(u"x"_s, u"has not been"_s)},
         {},
         u"He|often|has not been"_s},
        {"be and been stay behind the adverb",
         {pronoun(u"er"_s, u"he"_s), adverb(u"oft"_s, u"often"_s, ClassDeAdverb),
          verb(u"x"_s, u"has been"_s)},
         {},
         u"He|often|has been"_s},
        {"when keeps its auxiliary",
         {pronoun(u"x"_s, u"and"_s), adverb(u"wann"_s, u"when"_s, ClassDeAdverb),
          verb(u"x"_s, u"has gone"_s)},
         {},
         u"And|when|has gone"_s},
        {"the first word of a German sentence is not touched",
         {adverb(u"oft"_s, u"often"_s, ClassDeAdverb), verb(u"x"_s, u"has gone"_s)},
         {},
         u"Often|has gone"_s},
        {"the first word of an English sentence is",
         {adverb(u"often"_s, u"oft"_s, ClassDeAdverb), verb(u"x"_s, u"has gone"_s)},
         {},
         u"Has oft|gone"_s,
         LanguageEnglish},
    };
    runRows(MoveEnglishAuxiliaryBeforeAdverb, rows);
}

// The rule replaces the output of the relative pronoun behind certain indefinite pronouns.
TEST(EnglishRules, ThatAfterIndefinitePronouns) {
    // The leading "and" keeps "anybody" out of the first place, where the output has a capital:
    // the comparison is exact, and "Anybody" does not match. A comma between the two is passed
    // over, so "nothing", "," and "which" end in "that". "whom" is not replaced.
    const std::vector<Row> rows = {
        {"anybody who",
         {W{u"x"_s, u"and"_s}, pronoun(u"x"_s, u"anybody"_s), pronoun(u"x"_s, u"who"_s)},
         {},
         u"And|anybody|that"_s},
        {"nothing , which",
         {W{u"x"_s, u"and"_s}, pronoun(u"x"_s, u"nothing"_s), W{u","_s, u","_s}, pronoun(u"x"_s, u"which"_s)},
         {},
         u"And|nothing|,|that"_s},
        {"Anybody is compared exactly",
         {pronoun(u"x"_s, u"Anybody"_s), pronoun(u"x"_s, u"who"_s)},
         {},
         u"Anybody|who"_s},
        {"somebody whom",
         {W{u"x"_s, u"and"_s}, pronoun(u"x"_s, u"somebody"_s), pronoun(u"x"_s, u"whom"_s)},
         {},
         u"And|somebody|whom"_s},
    };
    runRows(UseEnglishThatAfterIndefinite, rows);
}

// The word writes "is" but has "be" as its main translation, which the constructor stores in
// FixedRendering. A form of sein is thus known as such whatever its output says.
W be(const QString& text = u"ist"_s) {
    return W{text, u"is"_s, CatVerb, ClassDeInfinitive, {}, u"be"_s};
}
// Differs from verb() in its class: participles are among the verbs that this rule moves, the
// infinitive class of verb() is not.
W participle(const QString& text, const QString& output) {
    return W{text, output, CatVerb, ClassDePastParticiple};
}

// This rule moves whole words, so the test compares the order of the German words and not their
// outputs.
TEST(EnglishRules, GermanVerbAfterBe) {
    // Runs the rule and then reads the source texts; calling it twice on one sentence would apply
    // the rule twice.
    const auto texts = [](TBaseExpression& s) {
        PlaceEnglishVerbAfterBe(s);
        QStringList list;
        for (int i = 0; i < s.GetWords()->GetCount(); ++i)
            list << s.GetWords()->WordAt(i)->Text;
        return list.join(u' ');
    };
    // A row type of its own, since these sentences need no groups and expect source words divided
    // by blanks.
    struct VerbRow {
        const char* name;
        std::vector<W> words;
        const char* expected;
        int source = LanguageGerman;
    };
    // In "er ist dort gesehen" the participle goes from 3 to 2, right behind "ist". With "nicht"
    // at 2 it goes from 4 to 3, so the negation stays next to the form of be. A participle before
    // "ist" changes places with it: "er gesehen ist dort" gives "er ist gesehen dort". A
    // conjunction or another verb on the way blocks the move. The infinitive "sein" counts only
    // with "zu" before it, and then "gesehen" goes from 3 to 2.
    const std::vector<VerbRow> rows = {
        {"participle at the end goes behind be",
         {pronoun(u"er"_s, u"he"_s), be(), adverb(u"dort"_s, u"there"_s),
          participle(u"gesehen"_s, u"seen"_s)},
         "er ist gesehen dort"},
        {"participle before be goes behind it",
         {pronoun(u"er"_s, u"he"_s), participle(u"gesehen"_s, u"seen"_s), be(),
          adverb(u"dort"_s, u"there"_s)},
         "er ist gesehen dort"},
        {"not stays before the moved verb",
         {pronoun(u"er"_s, u"he"_s), be(), W{u"nicht"_s, u"not"_s, CatAdverb}, adverb(u"dort"_s, u"there"_s),
          participle(u"gesehen"_s, u"seen"_s)},
         "er ist nicht gesehen dort"},
        {"a subordinator before the verb stops it",
         {be(), W{u"dass"_s, u"that"_s, CatConjunction}, participle(u"gesehen"_s, u"seen"_s)},
         "ist dass gesehen"},
        {"a verb between stops it",
         {be(), adverb(u"dort"_s, u"there"_s), verb(u"geht"_s, u"goes"_s),
          participle(u"gesehen"_s, u"seen"_s)},
         "ist dort geht gesehen"},
        {"sein without zu is left alone",
         {W{u"sein"_s, u"be"_s, CatVerb, ClassDeInfinitive}, adverb(u"dort"_s, u"there"_s),
          participle(u"gesehen"_s, u"seen"_s)},
         "sein dort gesehen"},
        {"no verb of the placed classes: nothing moves",
         {pronoun(u"er"_s, u"he"_s), be(), adverb(u"dort"_s, u"there"_s), verb(u"geht"_s, u"goes"_s)},
         "er ist dort geht"},
        {"zu sein moves",
         {W{u"zu"_s, u"to"_s, CatParticle}, W{u"sein"_s, u"be"_s, CatVerb, ClassDeInfinitive},
          adverb(u"dort"_s, u"there"_s), participle(u"gesehen"_s, u"seen"_s)},
         "zu sein gesehen dort"},
        {"not for an English source",
         {pronoun(u"er"_s, u"he"_s), be(), adverb(u"dort"_s, u"there"_s),
          participle(u"gesehen"_s, u"seen"_s)},
         "er ist dort gesehen",
         LanguageEnglish},
    };
    for (const VerbRow& row : rows) {
        SCOPED_TRACE(row.name);
        Sentence s(row.source, LanguageEnglish, row.words);
        EXPECT_EQ(texts(s.sentence()), QString::fromUtf8(row.expected));
        // Also checked for rows in which nothing moves; an empty text means that the word list is
        // still consistent.
        EXPECT_TRUE(s.b.words()->CheckInvariants().isEmpty());
    }
}

// The negation is taken out of the next word's output and put between the two tokens of the verb.
TEST(EnglishRules, NotGoesIntoHaveBeen) {
    // "has been" and "not" become "has not been" and an empty word. From "not here" only the first
    // token is taken, so "here" stays in its place. "is" has no second token to put the negation
    // before, and an English source is left as it is.
    const std::vector<Row> rows = {
        {"has been + not",
         {pronoun(u"er"_s, u"he"_s), verb(u"x"_s, u"has been"_s), W{u"x"_s, u"not"_s}},
         {},
         u"He|has not been|"_s},
        {"had been + not here",
         {pronoun(u"er"_s, u"he"_s), verb(u"x"_s, u"had been"_s), W{u"x"_s, u"not here"_s}},
         {},
         u"He|had not been|here"_s},
        {"is + not stays",
         {pronoun(u"er"_s, u"he"_s), verb(u"x"_s, u"is"_s), W{u"x"_s, u"not"_s}},
         {},
         u"He|is|not"_s},
        {"not for an English source",
         {pronoun(u"he"_s, u"er"_s), verb(u"x"_s, u"has been"_s), W{u"x"_s, u"not"_s}},
         {},
         u"Er|has been|not"_s,
         LanguageEnglish},
    };
    runRows(PlaceEnglishNotAfterHaveBeen, rows);
}

// The emptied word lies between two others here, so its own blank would show as a double one in
// the written sentence.
TEST(EnglishRules, EmptiedNotLeavesOneBlank) {
    Sentence s(LanguageGerman, LanguageEnglish,
               {pronoun(u"er"_s, u"he"_s), verb(u"x"_s, u"has been"_s), W{u"x"_s, u"not"_s},
                adverb(u"hier"_s, u"here"_s)});
    PlaceEnglishNotAfterHaveBeen(s.sentence());
    EXPECT_EQ(s.written(), u"He has not been here"_s);
}

// Runs the passes for a French target on a sentence with an indefinite pronoun before "who", an
// adverb before "can go", a verb marked for inversion and a later "to go".
TEST(EnglishRules, FirstSixActOnlyForAnEnglishTarget) {
    const Pass passes[] = {InvertEnglishQuestion, SwapEnglishAdverbAndAuxiliary, RemoveDoubleEnglishTo,
                           MoveEnglishAuxiliaryBeforeAdverb, UseEnglishThatAfterIndefinite};
    for (const Pass& pass : passes) {
        Sentence s(LanguageGerman, LanguageFrench,
                   {pronoun(u"x"_s, u"nobody"_s), pronoun(u"x"_s, u"who"_s),
                    adverb(u"x"_s, u"always"_s, ClassDeAdverb),
                    verb(u"x"_s, u"can go"_s, {FeatNeedsInversion}), verb(u"x"_s, u"to go"_s)},
                   {{0, 0}, {3, 3, GroupTypeVerb, 0}});
        // The comparison is with the outputs just before the pass, not with a fixed text, so the
        // test does not depend on how outputs are stored for French.
        const QString before = s.outputs();
        pass(s.sentence());
        EXPECT_EQ(s.outputs(), before);
    }
}

// The whole transfer with the standard target rules of the pair.
struct TransferRow {
    const char* name;
    std::vector<W> words;
    std::vector<G> groups;
    // The written sentence; its last character must be the closing mark, because the test takes
    // that mark from here.
    QString expected;
};

// Checks the rules together, through Transfer, on renderings that still follow the German order.
TEST(EnglishRules, TransferRunsTheRulesInOrder) {
    // Must exist before the lists are made: the builder below asks the pair's factory for its
    // sentence, and the standard target rules come with that sentence.
    testing::PairFactoryGuard guard(LanguageGerman, LanguageEnglish);
    // The first sentence starts from "he", "often" and "has gone"; the auxiliary goes before the
    // adverb, and the silent "ist" leaves no extra blank. In the second "there is" turns round,
    // and "es" writes nothing. In the third "has been" takes in the "not" behind it and "here"
    // follows, giving "has not been here".
    const std::vector<TransferRow> rows = {
        {"Er ist oft gegangen.",
         {pronoun(u"Er"_s, u"he"_s), W{u"ist"_s, QString(), CatVerb},
          adverb(u"oft"_s, u"often"_s, ClassDeAdverb),
          W{u"gegangen"_s, u"has gone"_s, CatVerb, ClassDeInfinitive}},
         {},
         u"He has often gone."_s},
        {"Gibt es ein Problem?",
         {W{u"Gibt"_s, u"there is"_s, CatVerb, ClassDeInfinitive, {FeatNeedsInversion}}, W{u"es"_s, QString()},
          W{u"ein"_s, u"a"_s, CatDeterminer}, W{u"Problem"_s, u"problem"_s, CatNoun}},
         {},
         u"Is there a problem?"_s},
        {"Er ist nicht hier gewesen.",
         {pronoun(u"Er"_s, u"he"_s), W{u"ist"_s, QString(), CatVerb},
          W{u"gewesen"_s, u"has been"_s, CatVerb, ClassDeInfinitive}, W{u"nicht"_s, u"not"_s, CatAdverb},
          adverb(u"hier"_s, u"here"_s)},
         {},
         u"He has not been here."_s},
    };
    for (const TransferRow& row : rows) {
        SCOPED_TRACE(row.name);
        TExpressions list(LanguageGerman, LanguageEnglish, nullptr, testing::makeSnapshot());
        // Made without a sentence of its own, unlike in Sentence, so that the list supplies the
        // German to English one instead of a TestSentence.
        SentenceBuilder b(list);
        for (const W& w : row.words) {
            b.word(w.text, w.wordClass, w.category).set([&](TBaseExprWord& word) {
                for (TFeature f : w.features)
                    word.AddFeature(f);
                if (w.output.isEmpty()) {
                    // Words such as "ist" beside "gegangen" write nothing, because the rendering
                    // of the participle already contains the auxiliary.
                    word.ProducesOutput = 0;
                    return;
                }
                TTranslation& t = word.Translations.GetItem(word.Translations.Add());
                t.FixedText = w.output;
                // Here the output texts are not stored by the test; Transfer does that before its
                // rules run.
                word.CurrentTranslation = 0;
            });
        }
        // The closing mark is text behind the sentence, not a word, so "?" or "." is passed here
        // and does not count among the words.
        b.sentenceTexts(QString(), row.expected.right(1));
        b.sentence()->Transfer();
        QString text;
        for (int i = 0; i < b.words()->GetCount(); ++i)
            text += b.words()->WordAt(i)->GetOutputText();
        // Trimming comes before the closing mark is added; a blank left behind the last word would
        // otherwise stand between "gone" and the full stop.
        EXPECT_EQ(text.trimmed() + b.words()->GetSentenceAfter(), row.expected);
    }
}

} // namespace
} // namespace wf::english_rules_test
