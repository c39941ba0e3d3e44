#include "dictionary/grammar/code_answers.h"

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/language/language_table.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Every answer is the function's own, whether the slot held the code, another code or another language;
// a table of one slot makes every second question take the slot from another code.
TEST(CodeAnswers, AnswerAsTheFunctionDoes) {
    const QStringList codes = {u"10"_s, u"31"_s, u"41"_s, u"51"_s, u"35t"_s, u"*1"_s, u"101r"_s, u""_s, u"x"_s};
    const int languages[] = {LanguageGerman, LanguageEnglish};
    TCodeAnswers<quint8> table;
    TCodeAnswers<quint8, 1> oneSlot;
    for (int round = 0; round < 2; ++round)
        for (const QString& code : codes)
            for (const int language : languages) {
                const quint8 expected = GrammarCodeGender(code, quint8(language), true);
                const auto compute = [&] { return GrammarCodeGender(code, quint8(language), true); };
                EXPECT_EQ(table.Get(code, language, compute), expected) << code.toStdString() << language;
                EXPECT_EQ(oneSlot.Get(code, language, compute), expected) << code.toStdString() << language;
            }
}

// A code asked again (a copy or the same text) is answered from its slot; another text of the same
// length is computed.
TEST(CodeAnswers, KeepsTheAnswerOfItsCode) {
    TCodeAnswers<int> table;
    int computed = 0;
    const auto answer = [&](int value) {
        return [&computed, value] {
            ++computed;
            return value;
        };
    };
    const QString code = u"35t"_s;
    EXPECT_EQ(table.Get(code, LanguageGerman, answer(7)), 7);
    EXPECT_EQ(table.Get(QString(code), LanguageGerman, answer(8)), 7);
    EXPECT_EQ(table.Get(u"35t"_s, LanguageGerman, answer(9)), 7);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(table.Get(u"35T"_s, LanguageGerman, answer(5)), 5);
    EXPECT_EQ(computed, 2);
}

} // namespace
} // namespace wf
