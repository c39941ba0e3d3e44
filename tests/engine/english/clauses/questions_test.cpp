// Questions and negation on looked-up sentences: the analysis up to the question pass (and on to the
// second negation run), then the marks the German word order and the generation read.

#include "engine/english/analysis.h"

#include "dictionary/lookup/reference_line.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

namespace wf::questions_test {
namespace {

using namespace Qt::StringLiterals;

// Entries are keyed by base form, so inflected words in the sentences reach them through Forms.
// "where" has just the translation "wo"; a "wohin" therefore has to come from the analysis, not
// from here.
const QStringList Lexicon = {
    u"do_8 tun *50t;machen *40t"_s, u"you_50 du *60;Sie *60b;ihr *60a"_s, u"he_50 er *60"_s,
    u"it_50 es *60;er *60b"_s,       u"who_50 wer *60;der *60b"_s,           u"what_50 was *60#56 welcher *60"_s,
    u"where_52 wo *62"_s,             u"be_8 sein *50s"_s,                    u"go_7 gehen *50s;fahren *50s"_s,
    u"come_7 kommen *50s"_s,          u"see_6 sehen *50t $4"_s,               u"know_6 wissen *50t $4"_s,
    u"like_6 mögen *50t"_s,           u"look_7 sehen *50s"_s,                 u"at_51 an *61 $3"_s,
    u"not_5 nicht *69"_s, u"and_52 und *62"_s, u"nobody_50 niemand *60"_s,       u"never_5 nie *69"_s,                   u"sing_7 singen *50t"_s,
};

// Builds one reference line: the form, a backslash, the class character and the base with nothing
// in between, so "did" becomes did\, its class character, then do.
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// Inflected forms the sentences use.
const QStringList Forms = {
    ref(u"did"_s, ClassEnPastForm, u"do"_s),
    ref(u"does"_s, ClassEnVerbThirdPerson, u"do"_s),
    ref(u"came"_s, ClassEnPastForm, u"come"_s),
    ref(u"going"_s, ClassEnIngForm, u"go"_s),
    ref(u"are"_s, ClassEnVerbBaseOrPresent, u"be"_s),
    ref(u"is"_s, ClassEnVerbThirdPerson, u"be"_s),
    ref(u"sings"_s, ClassEnVerbThirdPerson, u"sing"_s),
    ref(u"looking"_s, ClassEnIngForm, u"look"_s),
};

// "text{features}" of every word, the group kind after a colon, the text written before the word first.
QString questionState(TExpressionEn* s) {
    // Prints each word as one item, so that a whole analysis can be compared as a single string
    // and a mismatch shows every mark at once.
    QStringList items;
    for (int i = 0; i < s->GetWords()->GetCount(); ++i) {
        const TBaseExprWord* w = s->GetWords()->WordAt(i);
        // No separator is added here, so WordsBefore must bring its own trailing space, as "Czy "
        // does before "do".
        QString line = w->WordsBefore + w->Text;
        QStringList bits;
        // The fixed order of features decides the order of the codes: a word that is both
        // auxiliary and verb prints {54,55}, never {55,54}.
        for (TFeature f : {FeatQuestionWord, FeatQuestionAuxiliary, FeatQuestionVerb})
            if (w->HasFeature(f)) bits << QString::number(FeatureCode(f));
        if (!bits.isEmpty()) line += u'{' + bits.join(u',') + u'}';
        if (w->Negation1 > 0) line += u" n"_s + QString::number(w->Negation1);
        if (!w->ProducesOutput) line += u" -"_s;
        // The kind is printed at the group's first word only, so a group of several words shows it
        // once. A word without a group and a group without a function print nothing.
        const TBaseExprGroup* g = w->GetGroup();
        if (g && g->First == i && g->Kind != KindNoFunction)
            line += u":"_s + QString::number(GroupKindCode(g->Kind));
        items << line;
    }
    return items.join(u" | "_s);
}

struct QuestionRow {
    const char* sentence;
    int target;
    QString expected;
};

// The analysis may reorder and rename words, so the expected strings follow its result, not the
// typed sentence. In "What are you looking at?" the stranded "at" ends up first and "what" gets
// the prepositional group; "You like it." is the counter-example that must carry no question
// marks.
TEST(EnglishQuestions, LookedUpSentences) {
    const QuestionRow rows[] = {
        {"Do you like it?", LanguagePolish, u"Czy do{54} - | you:7 | like{55} | it:12"_s},
        {"Do you like it?", LanguageGerman, u"do{54} - | you:7 | like{55} | it:12"_s},
        {"Who came?", LanguageGerman, u"who{12}:7 | came{55}"_s},
        {"Where are you going?", LanguageGerman, u"where{12} | are{54} - | you:7 | going{55}"_s},
        {"What did you see?", LanguageGerman, u"what{12}:12 | did{54} - | you:7 | see{55}"_s},
        {"What are you looking at?", LanguageGerman, u"at | what{12}:5 | are{54} - | you:7 | looking{55}"_s},
        {"What is he like?", LanguageGerman, u"what2:18 | is{54,55} | he:7 | like -"_s},
        {"And who came?", LanguageGerman, u"and | who{12}:7 | came{55}"_s},
        {"You like it.", LanguageGerman, u"you:7 | like | it:12"_s},
    };
    for (const QuestionRow& row : rows) {
        SCOPED_TRACE(row.sentence);
        // The target changes what the analysis writes, such as the Polish "Czy", so each row gets
        // its own pair with the same dictionary lines.
        testing::EnglishPair en(row.target);
        en.pair.main(Lexicon).reference(Forms);
        TExpressionEn* s = en.analyseThrough(QString::fromUtf8(row.sentence), u"AnalyzeQuestions");
        ASSERT_NE(s, nullptr);
        // Both sides are lowered because the capital at the start of a sentence is not part of
        // what is tested.
        EXPECT_EQ(questionState(s).toLower(), row.expected.toLower());
    }
}

// The first word is "where" and "going" leads through Forms to "go", a verb of motion; that verb
// makes the analysis replace the dictionary's "wo".
TEST(EnglishQuestions, WhereBeforeAMotionVerbReadsWohin) {
    testing::EnglishPair en(LanguageGerman);
    en.pair.main(Lexicon).reference(Forms);
    TExpressionEn* s = en.analyseThrough(u"Where are you going?"_s, u"AnalyzeQuestions");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->MainTranslationOf(0), u"wohin"_s);
}

TEST(EnglishQuestions, NegationInAQuestionIsMarkedOnce) {
    testing::EnglishPair en(LanguageGerman);
    en.pair.main(Lexicon).reference(Forms);
    // The run goes on to the second MarkNegation step, since the negation is checked together with
    // the question marks.
    TExpressionEn* s = en.analyse(u"Does he not know?"_s, 1, testing::englishStep(u"MarkNegation", 2));
    ASSERT_NE(s, nullptr);
    const QString state = questionState(s);
    // "not" must stop producing output while the main verb "know" carries the negation. Searching
    // for parts of the string leaves the other words free to change without breaking this test.
    EXPECT_TRUE(state.contains(u"not -"_s)) << state.toStdString();
    EXPECT_TRUE(state.contains(u"know{55} n2"_s)) << state.toStdString();
}

} // namespace
} // namespace wf::questions_test
