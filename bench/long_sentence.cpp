// One long text without full stops, translated as the headless translate tool does it (the German or the
// English sentence classes through the plain worker) on the real dictionaries (the folder named by
// WRENFIELD_DICTIONARY_DIR, else the program folder of the release build, build/release/translator).
//
// The text is a single sentence of 1,600, 3,200 and 6,400 words: everyday clauses joined by commas and
// conjunctions, as a pasted text without its full stops gives one. The cost per word must not grow with the
// length: the complexity fit (BigO) is to come out as N, and the counter per_word (seconds per word) stays
// about the same across the three lengths. Without the real dictionaries the benchmarks report an error and
// measure nothing.

#include "bench/support/bench_support.h"
#include "foundation/product/language_pairs.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <random>

namespace {

using namespace wf;
using namespace Qt::StringLiterals;

// A text of exactly `words` words without a full stop: clauses joined by a comma or a conjunction.
QString longText(bool german, int words) {
    static const QStringList englishClauses = {u"the man reads a book"_s,
                                               u"my sister drinks a cup of coffee"_s,
                                               u"the children go to the market"_s,
                                               u"our neighbour buys fresh bread every morning"_s,
                                               u"the old woman writes a long letter"_s,
                                               u"her brother opens the window"_s,
                                               u"the teacher waits for the bus after work"_s,
                                               u"my friends cook dinner on Sunday"_s};
    static const QStringList germanClauses = {u"der Mann liest ein Buch"_s,
                                              u"meine Schwester trinkt eine Tasse Kaffee"_s,
                                              u"die Kinder gehen auf den Markt"_s,
                                              u"unser Nachbar kauft jeden Morgen frisches Brot"_s,
                                              u"die alte Frau schreibt einen langen Brief"_s,
                                              u"ihr Bruder öffnet das Fenster"_s,
                                              u"der Lehrer wartet nach der Arbeit auf den Bus"_s,
                                              u"meine Freunde kochen am Sonntag das Abendessen"_s};
    static const QStringList englishJoins = {u","_s, u" and"_s, u" but"_s};
    static const QStringList germanJoins = {u","_s, u" und"_s, u" aber"_s};
    const QStringList& clauses = german ? germanClauses : englishClauses;
    const QStringList& joins = german ? germanJoins : englishJoins;
    std::mt19937 random(german ? 64 : 46);
    QStringList tokens;
    while (tokens.size() < words) {
        tokens << clauses[qsizetype(random() % unsigned(clauses.size()))].split(u' ');
        const QString join = joins[qsizetype(random() % unsigned(joins.size()))];
        if (join.startsWith(u','))
            tokens.last() += join;
        else
            tokens << join.trimmed();
    }
    tokens.resize(words);
    QString text = tokens.join(u' ');
    if (text.endsWith(u',')) text.chop(1);
    return text;
}

// Both directions' dictionaries opened once for the process; an empty string when they are there.
QString openDictionaries() {
    for (const int pair : {PairEnglishGerman, PairGermanEnglish})
        if (QString problem = OpenBenchDictionaries(pair); !problem.isEmpty()) return problem;
    return QString();
}

void translateLongText(benchmark::State& state, int pair) {
    if (const QString problem = openDictionaries(); !problem.isEmpty()) {
        state.SkipWithError(LastingMessage(problem));
        return;
    }
    const int words = int(state.range(0));
    const QString text = longText(pair == PairGermanEnglish, words);
    const auto settings = BenchSettings();
    const QStringList lines = {text};
    qint64 output = 0;
    for (auto _ : state) {
        if (!TranslateBenchLines(pair, lines, settings, output)) {
            state.SkipWithError("the worker failed");
            return;
        }
    }
    benchmark::DoNotOptimize(output);
    state.SetComplexityN(words);
    // Seconds of CPU per source word (the iteration-invariant rate inverted), shown with its SI prefix.
    state.counters["per_word"] = benchmark::Counter(
        double(words), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LongSentenceGermanEnglish(benchmark::State& state) {
    translateLongText(state, PairGermanEnglish);
}
void BM_LongSentenceEnglishGerman(benchmark::State& state) {
    translateLongText(state, PairEnglishGerman);
}

BENCHMARK(BM_LongSentenceGermanEnglish)
    ->Arg(1600)
    ->Arg(3200)
    ->Arg(6400)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LongSentenceEnglishGerman)
    ->Arg(1600)
    ->Arg(3200)
    ->Arg(6400)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Complexity(benchmark::oN);

} // namespace
