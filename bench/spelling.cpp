// The spelling tools: the plausible single-edit candidates of a 12-letter English and German word (aim:
// under 10 ms a word), and the line-joining edits of a text of about 1 MB broken at every line (aim: under
// 100 ms).

#include "dictionary/spelling/line_joining.h"
#include "dictionary/spelling/spelling_check.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

void BM_CandidatesEnglish(benchmark::State& state) {
    QStringList list;
    for (auto _ : state) {
        wf::GenerateSpellingCandidates(QStringLiteral("acommodation"), wf::LanguageEnglish, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["candidates"] = double(list.size());
}
BENCHMARK(BM_CandidatesEnglish)->Unit(benchmark::kMillisecond);

void BM_CandidatesGerman(benchmark::State& state) {
    QStringList list;
    for (auto _ : state) {
        wf::GenerateSpellingCandidates(QStringLiteral("Wiederholumg"), wf::LanguageGerman, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["candidates"] = double(list.size());
}
BENCHMARK(BM_CandidatesGerman)->Unit(benchmark::kMillisecond);

void BM_LineJoiningOneMegabyte(benchmark::State& state) {
    QString text;
    const QString lines[] = {QStringLiteral("The committee met on Monday and agreed that the report\r"),
                             QStringLiteral("should be sent to every member before the end of the\r"),
                             QStringLiteral("month. Questions may be put to the secretary.\r\r"),
                             QStringLiteral("- first point of the list\r- second point\r")};
    while (text.size() < 1'000'000)
        text += lines[(text.size() / 50) % 4];
    for (auto _ : state) {
        auto edits = wf::LineJoinEdits(text, wf::LanguageEnglish);
        benchmark::DoNotOptimize(edits);
        auto joined = wf::ApplyLineJoinEdits(text, edits);
        benchmark::DoNotOptimize(joined);
    }
}
BENCHMARK(BM_LineJoiningOneMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
