// The most used questions of the rule passes over a 40-word sentence: a tag list of 50 items, a feature,
// a search by group kind and the clause bounds. Each reports its heap allocations per call (none wanted).
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/plain_classes.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts the calls to the operator new below, for the whole process and from any thread. The count
// is never reset: run takes the difference of two readings.
std::atomic<long> allocations{0};

} // namespace

// Replaces the global operator new for the whole program. Only memory asked for through operator
// new is counted; a direct call to malloc is not.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for a lack of memory, so an empty request
    // takes one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form in place of the plain one, so both have to hand the memory
// back to free, as it came from malloc.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace wf;

// 40 words in groups of four (noun, verb, prepositional, noun ...), a clause start every ten words.
struct Sentence {
    Sentence() : sentence(nullptr) {
        TBaseExprWords* words = sentence.GetWords();
        for (int i = 0; i < 40; ++i) {
            auto word = words->CreateWord();
            word->WordList = words;
            // Only seven texts, word0 to word6, recur over the 40 words: word6 stands at 6, 13,
            // 20, 27 and 34.
            word->Text = QStringLiteral("word%1").arg(i % 7);
            word->Category = quint8(i % 6);
            if (i % 10 == 0) word->AddFeature(FeatClauseStart);
            if (i % 4 == 3) word->AddFeature(FeatGroupHead);
            words->AppendWord(std::move(word), QString(), QStringLiteral(" "));
        }
        static const TGroupKind kinds[] = {KindSubject, KindNoFunction, KindPrepositional, KindObject};
        for (int first = 0; first < 40; first += 4) {
            const int g = words->AddGroup(first, (first / 4) % 4 == 1 ? GroupTypeVerb : GroupTypeNoun);
            TBaseExprGroup* group = words->GetGroup(g);
            group->SetLast(first + 2);
            // The ten groups go through the four kinds in turn, so KindObject falls to the groups
            // that start at words 12 and 28.
            group->Kind = kinds[(first / 4) % 4];
        }
        for (int k = 0; k < 50; ++k)
            list += QStringLiteral("<item%1>").arg(k);
        // The only item that is also a word of the sentence comes after fifty that are not.
        list += QStringLiteral("<word6>");
    }
    TPlainExpression sentence;
    QString list;
};

// The sentence is built before the first reading of the counter, so its own allocations stay out
// of the figure. The index runs from 0 to 39 and starts again, which spreads the calls evenly over
// the words.
template <class Fn>
void run(benchmark::State& state, Fn fn) {
    Sentence s;
    int i = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fn(s, i));
        i = (i + 1) % 40;
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void BM_WordInList(benchmark::State& state) {
    run(state, [](Sentence& s, int i) { return s.sentence.WordInList(i, s.list, true, true); });
}
BENCHMARK(BM_WordInList);

void BM_WordHasFeature(benchmark::State& state) {
    run(state, [](Sentence& s, int i) { return s.sentence.WordHasFeature(i, FeatGroupHead); });
}
BENCHMARK(BM_WordHasFeature);

void BM_FindGroupByKind(benchmark::State& state) {
    // Both sets are made once, outside the timed loop, and the lambda only refers to them.
    const TGroupTypeSet nouns = TGroupTypeSet().set(GroupTypeNoun);
    const TGroupKindSet objects = GroupKindSetOf({KindObject});
    run(state,
        [&](Sentence& s, int i) { return s.sentence.FindGroupByKind(i, nouns, objects, i % 2, true, true); });
}
BENCHMARK(BM_FindGroupByKind);

void BM_GetClauseBounds(benchmark::State& state) {
    run(state, [](Sentence& s, int i) {
        int first, last;
        s.sentence.GetClauseBounds(i, first, last);
        return first + last;
    });
}
BENCHMARK(BM_GetClauseBounds);

} // namespace
