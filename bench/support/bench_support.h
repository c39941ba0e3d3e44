#pragma once

// What the translation benchmarks share: the real dictionaries opened once per direction, and a run of
// the plain worker over lines of text.

#include <QString>
#include <QStringList>

#include <memory>

namespace wf {

struct TSettingsSnapshot;

// The folder of the real dictionaries: WRENFIELD_DICTIONARY_DIR, else the program folder of the release
// build (build/release/translator, beside the build folder of the benchmark).
QString BenchDictionaryFolder();

// Opens the dictionaries of a pair once for the process, with the sentence classes the translate tool uses
// (the English and German analyses for their sources, else the plain classes). An empty string when they
// are open, else what is missing.
QString OpenBenchDictionaries(int pair);

// A settings snapshot reading the opened dictionaries' folder.
std::shared_ptr<TSettingsSnapshot> BenchSettings();

// The text as a C string that lives as long as the process: Google Benchmark 1.7 keeps the pointer that
// State::SkipWithError gets and reads it when the run is reported, after a temporary would be gone.
const char* LastingMessage(const QString& text);

// What a run's caches did: entries given from the cache and parsed, lookup answers given and made, and the
// bytes each holds at the end. WRENFIELD_BENCH_ENTRY_MB and WRENFIELD_BENCH_ANSWER_MB set other bounds (MB,
// 0 for none) for measuring the hit rate against the bound.
struct TBenchCacheFigures {
    qint64 EntryHits = 0;
    qint64 EntryParses = 0;
    qint64 AnswerHits = 0;
    qint64 AnswerMisses = 0;
    double EntryMegabytes = 0;
    double AnswerMegabytes = 0;
};

// Translates the lines one by one with the plain worker of the pair (one TranslateText per line, no
// events, no word reports); false when the worker failed. outputCharacters: the length of all results;
// figures, when given: what the run's caches did.
bool TranslateBenchLines(int pair, const QStringList& lines,
                         const std::shared_ptr<TSettingsSnapshot>& settings, qint64& outputCharacters,
                         TBenchCacheFigures* figures = nullptr);

} // namespace wf
