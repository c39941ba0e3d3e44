// One long text without full stops, translated as the headless translate tool does it (the German or the
// English sentence classes through the plain worker) on the real dictionaries (the folder named by
// WRENFIELD_DICTIONARY_DIR, else the program folder of the release build, build/release/translator).
//
// The text is a single sentence of 1,600, 3,200 and 6,400 words: everyday clauses joined by commas and
// conjunctions, as a pasted text without its full stops gives one. The cost per word must not grow with the
// length: the complexity fit (BigO) is to come out as N, and the counter per_word (seconds per word) stays
// about the same across the three lengths. Without the real dictionaries the benchmarks report an error and
// measure nothing.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/target/target_rules.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <random>

namespace {

using namespace wf;
using namespace Qt::StringLiterals;

QString dataFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QString();
    return QString::fromStdString((exe.parent_path().parent_path() / "release" / "translator").string());
}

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

// The plain worker translating one line.
class LineWorker : public TCustomTransThreadPlain {
public:
    QString Line;
    qint64 OutputCharacters = 0;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        SourceText = Line;
        TranslateText();
        OutputCharacters = ResultText.size();
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
};

// Both directions' dictionaries opened once for the process; an empty string when they are there.
const QString& openDictionaries() {
    static const QString problem = [] {
        const QString folder = QFileInfo(dataFolder()).absoluteFilePath();
        for (const char* name : {"engdeu1.sg", "deueng1.sg", "eng1.so", "deu1.so"})
            if (!QFileInfo::exists(folder + u'/' + QString::fromLatin1(name)))
                return u"the real dictionaries are not in %1 (set WRENFIELD_DICTIONARY_DIR)"_s.arg(folder);
        TOBWAppConst record = CurrentAppConst();
        record.TestBuild = true;
        record.TestDataFolder = folder;
        SetAppConst(record, QStringList());
        for (const int pair : {PairEnglishGerman, PairGermanEnglish}) {
            int source = LanguageEnglish;
            int target = LanguageGerman;
            DecodeLanguagePair(pair, source, target);
            TDictionariesSet* set = DictionariesSets().SetForLanguages(source, target);
            set->Load(true, false, GetLanguagePairCode(pair), QString(), false, false);
            // As the translate tool: the sentence classes of the source language.
            auto rules = std::make_shared<TStandardTargetRules>();
            if (source == LanguageEnglish)
                InstallPairFactory(source, target, std::make_shared<TEnglishPairFactory>(rules));
            else
                InstallPairFactory(source, target, std::make_shared<TGermanPairFactory>(rules));
        }
        return QString();
    }();
    return problem;
}

void translateLongText(benchmark::State& state, int pair) {
    if (!openDictionaries().isEmpty()) {
        state.SkipWithError(openDictionaries().toStdString().c_str());
        return;
    }
    const int words = int(state.range(0));
    const QString text = longText(pair == PairGermanEnglish, words);
    auto settings = std::make_shared<TSettingsSnapshot>();
    settings->DataFolder = CurrentAppConst().TestDataFolder + u'/';
    qint64 output = 0;
    for (auto _ : state) {
        LineWorker worker;
        worker.SetLanguagePair(pair);
        worker.Settings = settings;
        worker.SynchronizeEvents = false;
        worker.ReportWords = false;
        worker.Line = text;
        worker.Start();
        worker.WaitFor();
        if (worker.ErrorCode != 0) {
            state.SkipWithError("the worker failed");
            return;
        }
        output = worker.OutputCharacters;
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
