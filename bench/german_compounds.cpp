// Speed of the German compound splitting on the real German-English dictionaries (the import tool's
// folder build/release/translator, or the folder named by WRENFIELD_DICTIONARY_DIR): the split search of
// every word of german_compounds.txt (about 300 real compounds of two and three parts, with linking "s"
// and "-e" modifiers, words that are no compounds and non-words), each pass of the list in a fresh run
// (the part answers are remembered only within a run); and the worst case, a 40-letter non-word in a
// fresh run each time. Counter: us_per_word. Aims: under 100 on average, under 2,000 for the worst.
// The dictionaries are held in memory (the translator's default); WRENFIELD_BENCH_MAPPED=1 reads them
// from the mapped files instead. With WRENFIELD_BENCH_DUMP=1 it prints the split of every word of the
// list (normal settings, then permissive, then without three-part splits) instead of timing: two such
// dumps from before and after a change of the search must be the same.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "engine/german/classes.h"
#include "engine/german/expression.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/pair_factories.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

QString dataFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QString();
    return QString::fromStdString((exe.parent_path() / "translator").string());
}

QStringList compounds() {
    QFile file(QString::fromUtf8(WRENFIELD_BENCH_DIR) + u"/german_compounds.txt"_s);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly)) return words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(u'#')) words << word;
    }
    return words;
}

// The German-English set opened once; null when its files are missing.
wf::TDictionariesSubset* subset() {
    static wf::TDictionariesSubset* opened = []() -> wf::TDictionariesSubset* {
        wf::TOBWAppConst record = wf::CurrentAppConst();
        record.TestBuild = true;
        record.TestDataFolder = QFileInfo(dataFolder()).absoluteFilePath();
        wf::SetAppConst(record, QStringList());
        wf::TDictionariesSet* set =
            wf::DictionariesSets().SetForLanguages(wf::LanguageGerman, wf::LanguageEnglish);
        if (!set) return nullptr;
        const QString main = wf::TDictionariesSet::StoreFileName(*set->MainStore, false, QString(), nullptr);
        const QString reference =
            wf::TDictionariesSet::StoreFileName(*set->ReferenceStore, false, QString(), set->MainStore.get());
        if (!QFileInfo::exists(main) || !QFileInfo::exists(reference)) return nullptr;
        // In memory, as the translator loads them by default; mapped from the files (as the file
        // translator and the translate tool read them) with WRENFIELD_BENCH_MAPPED=1.
        const bool inMemory = qgetenv("WRENFIELD_BENCH_MAPPED") != "1";
        set->Load(true, false, wf::GetLanguagePairCode(wf::PairGermanEnglish), QString(), false, inMemory);
        return wf::DictionariesSets().SubsetForLanguages(wf::LanguageGerman, wf::LanguageEnglish, 1);
    }();
    return opened;
}

// A fresh run (its own memory of part answers) with one German sentence.
struct Run {
    explicit Run(wf::TDictionariesSubset* s,
                 std::shared_ptr<wf::TSettingsSnapshot> settings = std::make_shared<wf::TSettingsSnapshot>())
        : List(wf::LanguageGerman, wf::LanguageEnglish, s, std::move(settings)) {
        List.Factory = std::make_shared<wf::TGermanPairFactory>();
        Sentence.reset(static_cast<wf::TExpressionDe*>(List.Factory->CreateExpression(List).release()));
    }
    bool split(const QString& word) {
        QString modifiers, third, second, first;
        return Sentence->SplitCompound(1, word, int(word.size()), modifiers, third, second, first, false,
                                       word.front().isUpper());
    }
    QString describe(const QString& word, bool sentenceStart) {
        QString modifiers, third, second, first;
        const bool ok = Sentence->SplitCompound(1, word, int(word.size()), modifiers, third, second, first,
                                                sentenceStart, word.front().isUpper());
        return QStringList{word, sentenceStart ? u"start"_s : u"inside"_s, ok ? u"split"_s : u"-"_s,
                           modifiers, first, second, third}
            .join(u'\t');
    }
    wf::TExpressions List;
    std::unique_ptr<wf::TExpressionDe> Sentence;
};

void BM_SplitCompoundList(benchmark::State& state) {
    wf::TDictionariesSubset* s = subset();
    const QStringList words = compounds();
    if (!s || words.isEmpty()) {
        state.SkipWithError("no German-English dictionaries or no word list");
        return;
    }
    int split = 0;
    for (auto _ : state) {
        Run run(s);
        split = 0;
        for (const QString& word : words)
            split += run.split(word) ? 1 : 0;
    }
    state.counters["words"] = double(words.size());
    state.counters["split"] = split;
    state.counters["us_per_word"] =
        benchmark::Counter(double(words.size()) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitCompoundList)->Unit(benchmark::kMillisecond);

void BM_SplitWorstNonWord(benchmark::State& state) {
    wf::TDictionariesSubset* s = subset();
    if (!s) {
        state.SkipWithError("no German-English dictionaries");
        return;
    }
    const QString word = u"Qwertzuiopasdfghjklyxcvbnmqwertzuiopasdf"_s;
    for (auto _ : state) {
        Run run(s);
        benchmark::DoNotOptimize(run.split(word));
    }
    state.counters["us_per_word"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitWorstNonWord)->Unit(benchmark::kMicrosecond);

// The splits of every word of the list, one line each, in three settings and at both positions.
void dumpSplits(wf::TDictionariesSubset* s) {
    const QStringList words = compounds();
    for (int setting = 0; setting < 3; ++setting) {
        auto settings = std::make_shared<wf::TSettingsSnapshot>();
        settings->DeCompoundsAll = setting == 1;
        settings->DeCompounds3Off = setting == 2;
        Run run(s, settings);
        for (const bool start : {false, true})
            for (const QString& word : words)
                std::printf("%d\t%s\n", setting, qPrintable(run.describe(word, start)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("WRENFIELD_BENCH_DUMP") == "1") {
        wf::TDictionariesSubset* s = subset();
        if (!s) return 1;
        dumpSplits(s);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
