// Speed of the HTML scans the file translation runs over whole user documents: both must take time in
// proportion to the text, also for crafted input (each size is ten times the one before).

#include "foundation/encodings/html_text.h"

#include <benchmark/benchmark.h>

namespace {

// Meta tags that never close, the worst case for the charset search.
void BM_DetectHtmlCharsetUnclosedMeta(benchmark::State& state) {
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += u"<meta ";
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DetectHtmlCharset(text, 4));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DetectHtmlCharsetUnclosedMeta)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// Meta tags whose http-equiv value never closes its quote.
void BM_DetectHtmlCharsetUnclosedQuotes(benchmark::State& state) {
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += u"<meta http-equiv=\"content-type ";
    text += u'>';
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DetectHtmlCharset(text, 4));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DetectHtmlCharsetUnclosedQuotes)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// A page of ordinary markup with a declaration at its end.
void BM_DetectHtmlCharsetPage(benchmark::State& state) {
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += u"<meta name=\"keywords\" content=\"a, b\"><p class=x>Text &amp; more</p>\n";
    text += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DetectHtmlCharset(text, 4));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DetectHtmlCharsetPage)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// A run made of nothing but references.
void BM_DecodeHtmlEntities(benchmark::State& state) {
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += u"a&#60;";
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DecodeHtmlEntities(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeHtmlEntities)->Arg(20000)->Arg(200000)->Arg(2000000)->Complexity();

void BM_DecodeHtmlEntitiesNamed(benchmark::State& state) {
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += u"caf&eacute; &amp;amp; &lt;b&gt; &unknown; ";
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DecodeHtmlEntities(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeHtmlEntitiesNamed)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

} // namespace
