// Classifying grammar codes runs for every rendering of every word looked up.
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

// Built on the first call and shared by the three benchmarks. Returning a reference keeps list
// copies out of the timed loops.
const QStringList& sampleCodes() {
    static const QStringList codes = {u"0"_qs,    u"04"_qs, u"14"_qs,    u"341"_qs, u"598"_qs,
                                      u"96"_qs,   u"*R"_qs, u"51"_qs,    u"82"_qs,  u"55"_qs,
                                      u"51†x"_qs, u"zz"_qs, u"<%392"_qs, u"591"_qs};
    return codes;
}

void BM_ClassifyGrammarCode(benchmark::State& state) {
    // The language comes from the Arg values at the registration, which gives one separately
    // reported run for each of the three languages.
    const int language = int(state.range(0));
    for (auto _ : state) {
        for (const QString& code : sampleCodes())
            benchmark::DoNotOptimize(wf::ClassifyGrammarCode(code, quint8(language), false, true));
    }
    // An item is one code, so the 14 samples make 1,000 passes count as 14,000 items and the rate
    // stays comparable if the list grows.
    state.SetItemsProcessed(state.iterations() * sampleCodes().size());
}
BENCHMARK(BM_ClassifyGrammarCode)->Arg(wf::LanguagePolish)->Arg(wf::LanguageEnglish)->Arg(wf::LanguageGerman);

void BM_GrammarCodeToWordType(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& code : sampleCodes())
            benchmark::DoNotOptimize(wf::GrammarCodeToWordType(code, wf::LanguageEnglish, false, true));
    }
    state.SetItemsProcessed(state.iterations() * sampleCodes().size());
}
BENCHMARK(BM_GrammarCodeToWordType);

void BM_GrammarCodeGenderNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& code : sampleCodes()) {
            // Both are set back for each code, so a value from the code before cannot reach the
            // sum below.
            int gender = 0;
            int number = 0;
            wf::GrammarCodeGenderNumber(code, wf::LanguageGerman, true, gender, number);
            // Adding the two makes both outputs needed with a single call.
            benchmark::DoNotOptimize(gender + number);
        }
    }
    state.SetItemsProcessed(state.iterations() * sampleCodes().size());
}
BENCHMARK(BM_GrammarCodeGenderNumber);

} // namespace
