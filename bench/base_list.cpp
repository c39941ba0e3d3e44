// Speed of emptying an owning list: a table of tens of thousands of words is cleared on every reload,
// so the time must grow in proportion to the number of items.

#include "foundation/base/base_list.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ClearIntList(benchmark::State& state) {
    wf::TIntList list;
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < state.range(0); ++i)
            list.Add(int(i));
        state.ResumeTiming();
        list.Clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClearIntList)->Arg(5000)->Arg(50000)->Arg(500000)->Complexity();

} // namespace
