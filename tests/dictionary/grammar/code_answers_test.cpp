#include "dictionary/grammar/code_answers.h"

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/language/language_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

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

// Every code of one to three ASCII digits has a cell of its own per language ("7", "07" and "007" apart),
// answered as the function answers it from every thread; the first answer is kept. Any other code or a
// language outside the table has no cell.
TEST(DigitCodeAnswers, OneCellPerCodeAndLanguage) {
    QStringList codes;
    for (int length = 1; length <= 3; ++length)
        for (int n = 0, end = length == 1 ? 10 : length == 2 ? 100 : 1000; n < end; ++n)
            codes << QString::number(n).rightJustified(length, u'0');
    const int languages[] = {LanguagePolish, LanguageEnglish, LanguageGerman, LanguageArabic,
                             TDigitCodeAnswers::Languages - 1};
    std::set<int> cells;
    for (const int language : languages)
        for (const QString& code : codes)
            cells.insert(TDigitCodeAnswers::CellOf(code, language));
    EXPECT_EQ(cells.size(), size_t(codes.size()) * std::size(languages));
    EXPECT_GE(*cells.begin(), 0);

    const QStringList outside = {u""_s, u"1234"_s, u"0000"_s, u"1a"_s, u"a1"_s, u"*1"_s, u" 1"_s,
                                 u"5s"_s, u"\u0663"_s, u"\uff11"_s, u"1/2"_s};
    for (const QString& code : outside)
        EXPECT_EQ(TDigitCodeAnswers::CellOf(code, LanguageGerman), -1) << code.toStdString();
    EXPECT_EQ(TDigitCodeAnswers::CellOf(u"1"_s, -1), -1);
    EXPECT_EQ(TDigitCodeAnswers::CellOf(u"1"_s, TDigitCodeAnswers::Languages), -1);

    static TDigitCodeAnswers table;
    const auto mismatches = [&](int language) {
        int wrong = 0;
        for (const QString& code : codes) {
            const quint8 expected = ClassifyGrammarCode(code, quint8(language), true, true);
            const auto compute = [&] { return ClassifyGrammarCode(code, quint8(language), true, true); };
            if (table.Get(TDigitCodeAnswers::CellOf(code, language), compute) != expected) ++wrong;
        }
        return wrong;
    };
    std::vector<int> byThread(4, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { byThread[size_t(t)] = mismatches(languages[t % 3]) + mismatches(LanguagePolish); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(byThread, std::vector<int>(4, 0));
    int computed = 0;
    const int cell = TDigitCodeAnswers::CellOf(u"07"_s, LanguageEnglish);
    EXPECT_EQ(table.Get(cell, [&] { return ++computed, quint8(200); }),
              ClassifyGrammarCode(u"07"_s, LanguageEnglish, true, true));
    EXPECT_EQ(computed, 0);
}

} // namespace
} // namespace wf
