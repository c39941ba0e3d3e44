// The by-ear spelling converter of Russian over the small fixture dictionary of its tests: typical heard
// words (found and not found) and long ones. The counters give the end-of-word look-ups and the
// dictionary look-ups per word, their maximum, and the share of words whose search reached the bound.

#include "dictionary/rules/russian_heard_spelling.h"
#include "tests/dictionary/rules/russian_heard_fixture.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

// Heard words as a listener writes them; the first ones are in the fixture dictionary.
const QStringList TypicalWords = {
    u"eta"_s,         u"z"_s,           u"pożałsta"_s,       u"chata"_s,        u"szyna"_s,
    u"Moskwa"_s,      u"objom"_s,       u"idziot"_s,         u"juk"_s,          u"dup"_s,
    u"abiet"_s,       u"małako"_s,      u"spasiba"_s,        u"zdrastwujtie"_s, u"mysz"_s,
    u"reż"_s,         u"docz"_s,        u"wieszcz"_s,        u"charaszo"_s,     u"bacha"_s,
    // not in the fixture
    u"siewodnia"_s,   u"izwinitie"_s,   u"czełowiek"_s,      u"kartoszka"_s,    u"dziewuszka"_s,
    u"prijatnawa"_s,  u"daswidanja"_s,  u"pażałujsta"_s,     u"sztoby"_s,       u"gawarit"_s,
};

const QStringList LongWords = {
    u"dastaprimieczatielnasti"_s, // in the fixture
    u"dastaprimieczatielnastiami"_s,
    u"wysokaprewaschaditielstwa"_s,
    u"czełowiekanienawistniczestwa"_s,
    u"pabakadagahajakalamanapasatawazabakadagahajakalamanapasatawa"_s, // sixty letters
};

void runWords(benchmark::State& state, const QStringList& words) {
    wf::testing::RussianHeardFixture fixture;
    std::int64_t converted = 0, endLookUps = 0, dictionaryLookUps = 0, gaveUp = 0, maxEnd = 0;
    std::int64_t searched = 0;
    for (auto _ : state) {
        for (const QString& word : words) {
            wf::THeardSpellingContext context;
            context.Subset = fixture.Subset;
            QString spelling;
            const bool found = wf::ConvertHeardSpelling(word, 1, spelling, 0, wf::HeardModeTop, wf::HeardModeTop,
                                                        context);
            benchmark::DoNotOptimize(spelling);
            converted += found ? 1 : 0;
            endLookUps += context.EndOfWordLookUps;
            dictionaryLookUps += context.DictionaryLookUps;
            gaveUp += context.GaveUp ? 1 : 0;
            maxEnd = std::max<std::int64_t>(maxEnd, context.EndOfWordLookUps);
            ++searched;
        }
    }
    const double n = double(std::max<std::int64_t>(searched, 1));
    state.SetItemsProcessed(searched);
    state.counters["found_share"] = double(converted) / n;
    state.counters["end_lookups_per_word"] = double(endLookUps) / n;
    state.counters["dict_lookups_per_word"] = double(dictionaryLookUps) / n;
    state.counters["max_end_lookups"] = double(maxEnd);
    state.counters["bound_share"] = double(gaveUp) / n;
    state.counters["us_per_word"] =
        benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HeardSpellingTypicalWords(benchmark::State& state) {
    runWords(state, TypicalWords);
}
void BM_HeardSpellingLongWords(benchmark::State& state) {
    runWords(state, LongWords);
}

BENCHMARK(BM_HeardSpellingTypicalWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeardSpellingLongWords)->Unit(benchmark::kMillisecond);

} // namespace
