// Negation: "not" after auxiliaries, negative words, "not to", "might not", and the second run of the
// pass over the same sentence.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::negation_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Every row loads these same two entries. The Polish and German "no longer" rows build identical
// sentences, so the different text they expect comes from the target language and not from the
// dictionary.
const QStringList Lexicon = {
    u"nolonger1_99 nicht mehr *50"_s,
    u"nomore1_99 nicht mehr *50"_s,
};

// The builder gives the sentence by its base type, while MarkNegation() is called on
// TExpressionEn. The result refers to the builder's own sentence, so both runs of the pass and
// negationState() see the same words.
TExpressionEn& en(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// "text c<class> n<negation> [-]" of every word (n only when the negation is set).
QString negationState(EnglishBuilder& b) {
    QStringList items;
    for (int i = 0; i < b.words().GetCount(); ++i) {
        const TBaseExprWord* w = b.words().WordAt(i);
        // The class goes in as its number because the pass can change it: "not" built as
        // ClassEnAdverb comes out as c87, while "here" and "never" stay at c99.
        QString line = w->Text + u" c"_s + QString::number(ClassCode(w->WordClass));
        // Zero counts as a set negation and a negative value means none. That is why the modal in
        // the "might not" row prints n0 while an untouched word prints no n at all.
        if (w->Negation1 >= 0) line += u" n"_s + QString::number(w->Negation1);
        if (!w->ProducesOutput) line += u" -"_s;
        items << line;
    }
    return items.join(u" | "_s);
}

void pronoun(EnglishBuilder& b, const QString& t, testing::TKindArg kind = KindSubject) {
    // Read the count before adding the word: it is then the index of the new word. In "He saw
    // nobody" two words exist, so "nobody" gets index 2 and the one-word group 2 to 2.
    const int at = b.words().GetCount();
    b.word(t, ClassEnPronoun, CatPronoun).group(at, at, GroupTypeNoun, kind);
}

// A row holds a function and not a finished sentence, because each sentence has to be built inside
// the builder that the loop creates for it.
struct NegationRow {
    const char* name;
    int target;
    std::function<void(EnglishBuilder&)> build;
    QString expected;
};

TEST(EnglishNegation, Cases) {
    const NegationRow rows[] = {
        {"He does not know: the silent does hands 2 to know", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // A silent auxiliary is built with ClassNoOutput, which prints c0, and noOutput(),
             // which prints "-". It keeps its own 2 after the pass, and the verb that carries the
             // meaning gets the same value.
             b.word(u"does"_s, ClassNoOutput, CatVerb).aux().noOutput();
             b.word(u"not"_s, ClassEnAdverb, CatAdverb).word(u"know"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | does c0 n2 - | not c87 - | know c31 n2"_s},
        {"Does he not know?: not after the subject of the question auxiliary", TargetGerman,
         [](EnglishBuilder& b) {
             // The subject stands between the auxiliary and "not" here, so the pass has to look
             // past "he" to find the auxiliary. The marks come out as in the statement above.
             b.word(u"Does"_s, ClassNoOutput, CatVerb).aux().noOutput().features({FeatQuestionAuxiliary});
             pronoun(b, u"he"_s);
             b.word(u"not"_s, ClassEnAdverb, CatAdverb).word(u"know"_s, ClassEnVerbBase, CatVerb);
             b.end(u"?"_s);
         },
         u"Does c0 n2 - | he c82 | not c87 - | know c31 n2"_s},
        {"He is not here: the auxiliary that produces output keeps the negation", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // Without noOutput() the auxiliary is spoken and can carry the negation itself, so
             // the 2 stays on "is" and nothing is handed on to "here".
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).aux();
             b.word(u"not"_s, ClassEnAdverb, CatAdverb).word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         u"He c82 | is c32 n2 | not c87 - | here c99"_s},
        {"Nobody came: the verb after the negative subject gets 5", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"Nobody"_s);
             b.word(u"came"_s, ClassEnPastForm, CatVerb);
         },
         u"Nobody c82 | came c52 n5"_s},
        {"She never sings: 5", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             // Unlike "not", the word "never" keeps its class and its output. The negation is
             // recorded on the verb in addition to the word.
             b.word(u"never"_s, ClassEnAdverb, CatAdverb).word(u"sings"_s, ClassEnVerbThirdPerson, CatVerb);
         },
         u"She c82 | never c99 | sings c32 n5"_s},
        {"He saw nobody: the verb before the negative word gets 6", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb);
             // The negative word comes after the verb, so the mark goes backwards to "saw". The
             // value 6 tells this order from the 5 of "Nobody came".
             pronoun(b, u"nobody"_s, KindObject);
         },
         u"He c82 | saw c52 n6 | nobody c82"_s},
        {"He does nothing but sleep: 6 on the verb before", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"does"_s, ClassEnVerbThirdPerson, CatVerb);
             b.word(u"nothing"_s, ClassEnPronoun, CatPronoun)
                 .word(u"but"_s, ClassEnConjunction, CatConjunction);
             // The second verb after "but" has to stay unmarked: the 6 belongs to "does", the verb
             // in front of "nothing".
             b.word(u"sleep"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | does c32 n6 | nothing c82 | but c91 | sleep c31"_s},
        {"nor does he: nor before a finite verb gives 5", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"nor"_s, ClassEnConjunction, CatConjunction)
                 .word(u"sings"_s, ClassEnVerbThirdPerson, CatVerb);
             pronoun(b, u"he"_s);
         },
         u"nor c91 | sings c32 n5 | he c82"_s},
        {"He is no longer here (Polish): nolonger1", TargetPolish,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s);
             // "no longer" is one word with a space in its text. For Polish the text becomes the
             // dictionary key nolonger1, and the verb before it still gets 6.
             b.word(u"no longer"_s, ClassEnAdverb, CatAdverb).word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         u"He c82 | is c32 n6 | nolonger1 c99 | here c99"_s},
        {"He is no longer here (German): the text is kept", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s);
             b.word(u"no longer"_s, ClassEnAdverb, CatAdverb).word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         u"He c82 | is c32 n6 | no longer c99 | here c99"_s},
        {"He tries not to go: the infinitive gets 1", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"tries"_s, ClassEnVerbThirdPerson, CatVerb);
             // "not" belongs to the infinitive after it, so the mark skips "to" and lands on "go"
             // as 1, while "tries" stays without a negation.
             b.word(u"not"_s, ClassEnAdverb, CatAdverb).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(TenseInfinitive2);
         },
         u"He c82 | tries c32 | not c87 - | to c90 | go c31 n1"_s},
        {"to not go: the infinitive gets 1", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"not"_s, ClassEnAdverb, CatAdverb);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(TenseInfinitive2);
         },
         u"to c90 | not c87 - | go c31 n1"_s},
        {"He might not go: 4 passed on as 2, the modal left at 0", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // The 4 is set before the pass runs. The pass turns it into 2 on "go" and leaves 0 on
             // the modal, so the second run starts from 0 and 2 and must not alter them.
             b.word(u"might"_s, ClassEnVerbBase, CatVerb).aux().negation(4);
             b.word(u"not"_s, ClassEnParticle, CatAdverb).noOutput().word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | might c31 n0 | not c87 - | go c31 n2"_s},
        {"HE DOES NOT KNOW: the words are read ignoring case", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"HE"_s);
             b.word(u"DOES"_s, ClassNoOutput, CatVerb).aux().noOutput();
             b.word(u"NOT"_s, ClassEnAdverb, CatAdverb).word(u"KNOW"_s, ClassEnVerbBase, CatVerb);
         },
         u"HE c82 | DOES c0 n2 - | NOT c87 - | KNOW c31 n2"_s},
        {"He does know, the silent does negated before: no negative word, the negation is handed on",
         TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // No "not" stands in this sentence, so the 2 on "know" can come solely from the value
             // already set on the silent auxiliary.
             b.word(u"does"_s, ClassNoOutput, CatVerb).aux().noOutput().negation(2);
             b.word(u"know"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | does c0 n2 - | know c31 n2"_s},
        {"He does know: nothing to do", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // The same words as in the row before but without the preset 2: a silent auxiliary
             // alone must not create a negation.
             b.word(u"does"_s, ClassNoOutput, CatVerb).aux().noOutput();
             b.word(u"know"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | does c0 - | know c31"_s},
    };
    for (const NegationRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Text and builder are new for each row, so no marks carry over from one sentence to the
        // next. The builder is made from the text and therefore comes second.
        EnglishText text(row.target, {.Main = Lexicon});
        EnglishBuilder b(text);
        row.build(b);
        en(b).MarkNegation();
        // EXPECT lets the loop go on after a mismatch, so the second run and the remaining rows
        // are still checked. The trace above names the row, since all rows share these lines.
        EXPECT_EQ(negationState(b), row.expected);
        // The pass runs twice over the sentence: the second run changes nothing.
        en(b).MarkNegation();
        EXPECT_EQ(negationState(b), row.expected);
    }
}

} // namespace
} // namespace wf::negation_test
