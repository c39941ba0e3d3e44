// The translator window's cost per word beyond the engine's: the same text translated by the window's
// worker into a rich-text target (reading the source paragraph by paragraph, writing every sentence with
// the source's formatting, linking sentences and words in the tracking lists, all through calls on the
// main thread) and by the plain worker into a string, both over the plain sentence classes and a small
// in-memory dictionary, so that the engine's share is small and the same in both.
//
// Counters, in microseconds per word of CPU time of the whole process (both threads): window_us (the
// window's run), engine_us (the plain worker's) and extra_us (their difference: what the window adds to a
// word; aim below 30); extra_wall_us is the difference in elapsed time, which on a busy machine also
// holds the waits for the other thread to be scheduled. The timed value of each iteration is the CPU
// difference. BM_SynchronizedCall gives the cost of one empty call of a worker on the main thread (cpu_us,
// both threads), which a sentence pays once. Runs offscreen.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/pair_factory.h"
#include "engine/target/target_rules.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/base/base_thread.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/tracking/track_window.h"
#include "platform/ui/text_edit_view.h"
#include "translator/main/translator_thread.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

const QStringList Lexicon = {
    u"the_56 der *60"_s,       u"a_56 ein *60"_s,         u"house_1 Haus *1"_s,     u"is_88 sein *50s"_s,
    u"small_4 klein *70"_s,    u"old_4 alt *70"_s,        u"man_1 Mann *11"_s,      u"garden_1 Garten *13"_s,
    u"reads_6 lesen *50t"_s,   u"book_1 Buch *1"_s,       u"in_51 in *61"_s,        u"every_56 jeder *60"_s,
    u"morning_1 Morgen *11"_s, u"my_56 mein *60"_s,       u"sister_1 Schwester *27"_s,
    u"and_52 und *62"_s,       u"green_4 grün *70"_s,     u"near_51 nahe *61"_s,    u"bridge_1 Brücke *27"_s,
};

// Paragraphs of four sentences of seven or eight words.
QString benchText(int paragraphs) {
    const QStringList sentences = {
        u"The old man reads a book in the garden."_s,
        u"Every morning my sister reads a book."_s,
        u"The house is small and the garden is green."_s,
        u"The old bridge is near the small house."_s,
    };
    QStringList lines;
    for (int p = 0; p < paragraphs; ++p)
        lines << sentences.join(u' ');
    return lines.join(u'\r');
}

int wordCount(const QString& text) {
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool letter = c.isLetterOrNumber();
        if (letter && !inWord) ++words;
        inWord = letter;
    }
    return words;
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_translation_window";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void setUpEngine() {
    wf::TOBWAppConst record = wf::CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    wf::SetAppConst(record, {});
    wf::DictionariesSets().Clear();
    wf::TDictionariesSet* set = wf::DictionariesSets().SetForLanguages(wf::LanguageEnglish, wf::LanguageGerman);
    std::vector<QString> lines(Lexicon.begin(), Lexicon.end());
    const int number = wf::LanguageIndexToNumber(wf::LanguageEnglish);
    const auto key = [](const QString& line) { return line.section(u'_', 0, 0); };
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return wf::CompareForLanguage(key(a), key(b), number, 0) < 0;
    });
    set->MainStore->Clear();
    for (const QString& line : lines)
        set->MainStore->Add(line);
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman,
                           std::make_shared<wf::TPlainPairFactory>(std::make_shared<wf::TStandardTargetRules>()));
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(wf::LanguageEnglish, wf::LanguageGerman, 1))
        subset->AfterLoad();
}

void tearDownEngine() {
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, nullptr);
    wf::DictionariesSets().Clear();
}

// CPU time of the whole process (both threads), in microseconds.
double processCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

struct RunTimes {
    double Wall = 0; // microseconds
    double Cpu = 0;
};

class SilentHost : public wf::TTranslationHost {
public:
    void SetProgressMin(qint32) override {}
    void SetProgressMax(qint32) override {}
    void SetProgressPosition(qint32) override {}
    void SetProgressMoved() override {}
    void SetWaitingForUser(bool) override {}
    void ShowMessage(const QString&) override {}
};

// The plain worker over the text, paragraph by paragraph.
class PlainWorker : public wf::TCustomTransThreadPlain {
public:
    QStringList Paragraphs;
    QString Output;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        for (const QString& paragraph : Paragraphs) {
            SourceText = paragraph;
            TranslateText();
            Output += ResultText + u'\r';
        }
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
};

RunTimes windowRun(const QString& text, const std::shared_ptr<const wf::TSettingsSnapshot>& settings) {
    QTextEdit source;
    QTextEdit target;
    wf::TextEditView(&source).setText(text);
    wf::TTrackWindow sourceTrack;
    wf::TTrackWindow targetTrack;
    SilentHost host;
    wf::TTranslatorThread worker;
    wf::TTranslatorRunSetup setup;
    setup.SourceEdit = &source;
    setup.TargetEdit = &target;
    setup.Host = &host;
    setup.SourceTrack = &sourceTrack;
    setup.TargetTrack = &targetTrack;
    setup.Position = 0;
    setup.End = int(text.size());
    worker.Configure(setup);
    worker.SetLanguagePair(wf::PairEnglishGerman);
    worker.Settings = settings;
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer timer;
    const double cpu = processCpuMicroseconds();
    timer.start();
    worker.Start();
    loop.exec();
    return {double(timer.nsecsElapsed()) / 1000.0, processCpuMicroseconds() - cpu};
}

RunTimes engineRun(const QString& text, const std::shared_ptr<const wf::TSettingsSnapshot>& settings) {
    PlainWorker worker;
    worker.Paragraphs = text.split(u'\r');
    worker.SetLanguagePair(wf::PairEnglishGerman);
    worker.Settings = settings;
    worker.SynchronizeEvents = false;
    worker.ReportWords = false;
    QElapsedTimer timer;
    const double cpu = processCpuMicroseconds();
    timer.start();
    worker.Start();
    worker.WaitFor();
    return {double(timer.nsecsElapsed()) / 1000.0, processCpuMicroseconds() - cpu};
}

void BM_WindowCostPerWord(benchmark::State& state) {
    application();
    setUpEngine();
    const QString text = benchText(int(state.range(0)));
    const int words = wordCount(text);
    auto settings = std::make_shared<wf::TSettingsSnapshot>();
    RunTimes window, engine;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const RunTimes w = windowRun(text, settings);
        const RunTimes e = engineRun(text, settings);
        window.Wall += w.Wall;
        window.Cpu += w.Cpu;
        engine.Wall += e.Wall;
        engine.Cpu += e.Cpu;
        ++runs;
        state.SetIterationTime(std::max(w.Cpu - e.Cpu, 0.0) / 1e6);
    }
    const double perRun = double(words) * double(runs);
    state.SetItemsProcessed(std::int64_t(perRun));
    state.counters["window_us"] = window.Cpu / perRun;
    state.counters["engine_us"] = engine.Cpu / perRun;
    state.counters["extra_us"] = (window.Cpu - engine.Cpu) / perRun;
    state.counters["extra_wall_us"] = (window.Wall - engine.Wall) / perRun;
    tearDownEngine();
}
// One empty call of a worker on the main thread and back (the hand-over every sentence costs once).
class CallingThread : public wf::TBaseThread {
public:
    int Calls = 0;

protected:
    void Execute() override {
        for (int n = 0; n < Calls; ++n)
            Synchronize([] {});
    }
};

void BM_SynchronizedCall(benchmark::State& state) {
    application();
    std::int64_t calls = 0;
    double cpu = 0;
    for (auto _ : state) {
        CallingThread thread;
        thread.Calls = 1000;
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        const double start = processCpuMicroseconds();
        QElapsedTimer timer;
        timer.start();
        thread.Start();
        loop.exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        cpu += processCpuMicroseconds() - start;
        calls += thread.Calls;
    }
    state.SetItemsProcessed(calls);
    state.counters["cpu_us"] = cpu / double(calls);
}
BENCHMARK(BM_SynchronizedCall)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_WindowCostPerWord)->Arg(25)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
