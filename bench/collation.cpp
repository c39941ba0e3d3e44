// Speed of the dictionary order: CompareForLanguage runs on every probe of every binary search, about
// twenty times per dictionary lookup.

#include "foundation/collation/collation.h"
#include "foundation/collation/sorted_string_list.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

// Pairs of typical dictionary keys that differ early, late, only in accent or case, or not at all.
struct KeyPair {
    QString first;
    QString second;
    int language;
};

const std::vector<KeyPair>& keyPairs() {
    static const std::vector<KeyPair> pairs = {
        {u"house"_qs, u"household"_qs, 2},
        {u"translation"_qs, u"translator"_qs, 2},
        {u"cafe"_qs, u"café"_qs, 2},
        {u"Polish"_qs, u"polish"_qs, 2},
        {u"don't"_qs, u"dont"_qs, 2},
        {u"abandon"_qs, u"abandon"_qs, 2},
        {u"Haus"_qs, u"Hausarbeit"_qs, 3},
        {u"Straße"_qs, u"Strasse"_qs, 3},
        {u"Übersetzung"_qs, u"Ubersicht"_qs, 3},
        {u"Bundesrat"_qs, u"Bundestag"_qs, 3},
    };
    return pairs;
}

void BM_CompareForLanguage(benchmark::State& state) {
    const KeyPair& pair = keyPairs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            wf::CompareForLanguage(pair.first, pair.second, pair.language, wf::DefaultCompareOptions));
    state.SetLabel((pair.first + u" / "_qs + pair.second).toStdString());
}
BENCHMARK(BM_CompareForLanguage)->DenseRange(0, 9);

void BM_CompareRelaxed(benchmark::State& state) {
    const unsigned options =
        wf::DefaultCompareOptions | wf::MakeCompareFlags(true, true, false, true, true, true);
    const QString first = u"Übersetzung"_qs;
    const QString second = u"uebersetzung"_qs;
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::CompareForLanguage(first, second, 3, options));
}
BENCHMARK(BM_CompareRelaxed);

// A binary search over a sorted list of 65536 generated keys.
void BM_SortedStringListFind(benchmark::State& state) {
    wf::TSortedStringList list(2);
    for (int k = 0; k < 65536; ++k) {
        const QString key = u"key"_qs + QString::number(k, 36).rightJustified(4, u'0');
        qsizetype index = 0;
        list.Find(key, index);
        list.insert(index, key);
    }
    const QString probe = u"key0zzz"_qs;
    qsizetype index = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Find(probe, index));
}
BENCHMARK(BM_SortedStringListFind);

} // namespace
