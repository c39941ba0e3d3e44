// The capital that opens a sentence: a pronoun, article, preposition or auxiliary written with it is read
// as the closed-class word, not as a capitalised entry of the same spelling; and the pronoun "it" renders
// without an antecedent.

#include "engine/english/classes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

namespace wf::sentence_capital_test {
namespace {

using namespace Qt::StringLiterals;

const QStringList Lexicon = {
    u"She_1 She"_s,       u"she_50 sie *60a"_s, u"As_1 Arsen"_s,
    u"as_52 als *62"_s,   u"Bush_1 Bush"_s,     u"bush_1 Busch *11"_s,
    u"I_50 ich *60"_s,    u"i_1 I"_s,           u"it_50 es *60;er *60b"_s,
    u"is_1 ist"_s,        u"here_5 da *69"_s,   u"he_50 er *60"_s,
    u"then_5 dann *69"_s, u"came_1 kam"_s,
};

// Splits the text as the start of a text (its first word opens a sentence).
TBaseExprWords* splitAtStart(testing::EnglishPair& en, const QString& text) {
    en.list().SplitText(text, true, 0, QString(), QString(), false, -1);
    return en.list().GetCount() > 0 ? en.list().GetItem(0)->GetWords() : nullptr;
}

TEST(EnglishSentenceCapital, ClosedClassWordsAreReadInLowerCase) {
    struct Case {
        const char* name;
        QString text;
        int word;
        QString expectedText;
        QString expectedBase;
        QStringList user;
    };
    const std::vector<Case> cases = {
        {"pronoun with a capitalised namesake", u"She is here."_s, 0, u"she"_s, u"she"_s, {}},
        {"conjunction with a capitalised namesake", u"As he came."_s, 0, u"as"_s, u"as"_s, {}},
        {"pronoun without a capitalised entry", u"He is here."_s, 0, u"he"_s, u"he"_s, {}},
        {"a content word keeps its capitalised entry", u"Bush is here."_s, 0, u"Bush"_s, u"Bush"_s, {}},
        {"a capitalised closed-class entry stands", u"I came."_s, 0, u"I"_s, u"I"_s, {}},
        {"a capital inside the sentence is the word's own", u"Then She came."_s, 1, u"She"_s, u"She"_s, {}},
        {"the user's capitalised entry stands", u"She is here."_s, 0, u"She"_s, u"She"_s, {u"She_1 She"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EnglishPair en;
        en.pair.main(Lexicon);
        if (!c.user.isEmpty()) en.pair.user(c.user);
        TBaseExprWords* words = splitAtStart(en, c.text);
        ASSERT_NE(words, nullptr);
        ASSERT_GT(words->GetCount(), c.word);
        TBaseExprWord* w = words->WordAt(c.word);
        EXPECT_EQ(w->Text, c.expectedText);
        EXPECT_EQ(w->BaseForm, c.expectedBase);
    }
}

TEST(EnglishSentenceCapital, LowerCaseReadingKeepsTheCapitalMarks) {
    testing::EnglishPair en;
    en.pair.main(Lexicon);
    TBaseExprWords* words = splitAtStart(en, u"She is here."_s);
    ASSERT_NE(words, nullptr);
    TBaseExprWord* she = words->WordAt(0);
    EXPECT_EQ(she->Category, CatPronoun);
    EXPECT_EQ(she->SurfaceText, u"She"_s);
    EXPECT_EQ(she->SourceToken, u"She"_s);
    EXPECT_EQ(she->SentenceStart, 1);
    // The same marks as a pronoun that only a relaxed search finds ("He").
    TBaseExprWords* other = splitAtStart(en, u"He is here."_s);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(she->CapitalizedMark, other->WordAt(0)->CapitalizedMark);
}

// The German text of the first sentence after the analysis and the transfer.
QString translated(const QString& text) {
    testing::EnglishPair en;
    en.pair.main(Lexicon);
    TBaseExprWords* words = splitAtStart(en, text);
    if (!words) return QString();
    TBaseExpression* sentence = en.list().GetItem(0);
    sentence->Analyze(0);
    sentence->Transfer();
    QString out = words->TextBefore;
    for (int i = 0; i < words->GetCount(); ++i)
        out += words->WordAt(i)->GetOutputText();
    return out + words->TextAfter;
}

TEST(EnglishSentenceCapital, PronounsAtTheSentenceStartInGerman) {
    const struct {
        const char16_t* source;
        const char16_t* start;
    } rows[] = {
        {u"She is here.", u"Sie "},
        {u"she is here.", u"sie "},
        // No antecedent: "it" is "es".
        {u"It is here.", u"Es "},
    };
    for (const auto& r : rows) {
        const QString out = translated(QString::fromUtf16(r.source));
        EXPECT_TRUE(out.startsWith(QString::fromUtf16(r.start)))
            << QString::fromUtf16(r.source).toStdString() << " -> " << out.toStdString();
    }
}

} // namespace
} // namespace wf::sentence_capital_test
