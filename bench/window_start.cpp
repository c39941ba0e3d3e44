// The translator's start, as the program runs it (TTranslatorProgram: Start, then Run), on the real
// dictionaries (the folder named by WRENFIELD_DICTIONARY_DIR, else the program folder of the release
// build, build/release/translator), offscreen, with a settings store and user folder of its own (a first
// start: no stored tabs) or with two stored tabs of the two pairs (a start that brings them back).
//
// Counters, in milliseconds of wall time from the start of the program's start-up function:
// shown_ms (the main window's first paint), idle_ms (the dictionaries of every restored tab and of the
// current pair open, the status message gone; the first idle after that), and start_cpu_ms, the
// process's CPU time until the window's first paint. Warm cache: every case runs twice untimed first.
// process_shown_ms is the time from the process's own start to the first paint of the first (untimed)
// start in it: what a user waits for from starting the program, libraries and the application object
// included (the first start's case only; run it alone for it).
//
//   bench_window_start --benchmark_filter=FirstStart
//
// Figures on the development machine: see the notes at the end of this file.

#include "bench/support/bench_support.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "platform/heap_pages.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"
#include "translator/main/translation_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <filesystem>
#include <functional>

#include <unistd.h>

namespace {

[[maybe_unused]] const bool largeHeapPages = wf::PreferLargeHeapPages();

using namespace wf;
using namespace Qt::StringLiterals;

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_window_start";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Milliseconds since this process started (to the clock tick of /proc).
double processAgeMilliseconds() {
    QFile stat(u"/proc/self/stat"_s);
    QFile uptime(u"/proc/uptime"_s);
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; the start time is the 22nd field of the line.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double started = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return (now - started) * 1e3;
}

double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Notes the main window's first paint (of the window or any widget in it).
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Painted && frmMain && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == frmMain) {
            Painted = true;
            if (OnPaint) OnPaint();
        }
        return false;
    }
    bool Painted = false;
    std::function<void()> OnPaint;
};

struct StartFigures {
    double ProcessAge = -1; // ms since the process started, at the first paint
    double Shown = -1;      // ms
    double Idle = -1;       // ms
    double Cpu = 0;         // ms
};

// One start of the program in a settings folder of its own: until the window's first paint, then until
// the opening of the dictionaries has finished; then the window closes (storing its tabs when it keeps
// them) and the program ends.
StartFigures startOnce(const QString& settingsFolder, const std::function<void()>& beforeClose = {}) {
    qputenv("WRENFIELD_USER_CONFIG_DIR", (settingsFolder + u"/config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (settingsFolder + u"/share"_s).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (settingsFolder + u"/xdg"_s).toLocal8Bit());
    StartFigures figures;
    FirstPaint paint;
    QElapsedTimer clock;
    const double cpuStart = processCpuMilliseconds();
    clock.start();
    qApp->installEventFilter(&paint);
    TStartupOptions options;
    options.DataFolder = QFileInfo(BenchDictionaryFolder()).absoluteFilePath();
    {
        TTranslatorProgram program(options);
        if (!program.Start()) return figures;
        QTimer poll;
        paint.OnPaint = [&] {
            figures.Shown = double(clock.nsecsElapsed()) / 1e6;
            figures.ProcessAge = processAgeMilliseconds();
            figures.Cpu = processCpuMilliseconds() - cpuStart;
            poll.start(1);
        };
        // After the first paint: every zero timer is an idle; the dictionaries are open when the program
        // says so.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (program.DictionariesOpening()) return;
            poll.stop();
            figures.Idle = double(clock.nsecsElapsed()) / 1e6;
            if (beforeClose) beforeClose();
            if (frmMain) frmMain->close();
        });
        program.Run(*qApp);
        qApp->removeEventFilter(&paint);
    }
    return figures;
}

void startCase(benchmark::State& state, bool storedTabs) {
    application();
    if (!QFileInfo::exists(BenchDictionaryFolder() + u"/engdeu1.sg"_s)) {
        state.SkipWithError("the real dictionaries are not there (set WRENFIELD_DICTIONARY_DIR)");
        return;
    }
    double shown = 0, idle = 0, cpu = 0;
    int runs = 0;
    // A run before each timed start leaves a tab of each pair with a sentence in it behind.
    const auto prepare = [&](QTemporaryDir& folder) {
        if (!storedTabs) return;
        startOnce(folder.path(), [] {
            if (!frmMain || !frmMain->currentFrame() || !TransSettings) return;
            TransSettings->AskIfSaveChanges = false;
            frmMain->currentFrame()->SetLanguagePair(PairEnglishGerman);
            frmMain->currentFrame()->sourceEditor()->setPlainText(u"The man reads a book."_s);
            TfraTranslationWindow* second = frmMain->NewTab();
            second->SetLanguagePair(PairGermanEnglish);
            second->sourceEditor()->setPlainText(u"Der Mann liest ein Buch."_s);
        });
    };
    // Untimed first: the files and fonts in the cache, the first layouts of the process done.
    double processShown = -1;
    for (int i = 0; i < 2; ++i) {
        QTemporaryDir folder;
        prepare(folder);
        const StartFigures first = startOnce(folder.path());
        if (processShown < 0) processShown = first.ProcessAge;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        prepare(folder);
        state.ResumeTiming();
        const StartFigures figures = startOnce(folder.path());
        if (figures.Shown < 0 || figures.Idle < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        shown += figures.Shown;
        idle += figures.Idle;
        cpu += figures.Cpu;
        ++runs;
        state.SetIterationTime(figures.Shown / 1e3);
    }
    if (runs == 0) return;
    state.counters["shown_ms"] = shown / runs;
    state.counters["idle_ms"] = idle / runs;
    state.counters["start_cpu_ms"] = cpu / runs;
    if (!storedTabs) state.counters["process_shown_ms"] = processShown;
}

void BM_WindowStart_FirstStart(benchmark::State& state) {
    startCase(state, false);
}
BENCHMARK(BM_WindowStart_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The tabs of the last run (one English-German, one German-English) come back.
void BM_WindowStart_StoredTabsOfBothPairs(benchmark::State& state) {
    startCase(state, true);
}
BENCHMARK(BM_WindowStart_StoredTabsOfBothPairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

// Notes: figures on the development machine
// ------------------------------------------
// Release build, the dictionaries of the test command's import, a shared machine under heavy load (other
// builds and test runs beside it: a start's figures spread by half from one run to the next). Before: the
// dictionaries of the tabs brought back opened on the main thread in the window's first showing, and the
// first start of a mode wrote its every default to the settings store key by key (114 writes of the
// store's file, each with two syncs to the disk). After: the window shows, then the dictionaries open on a
// worker thread behind the status message; start-up writes the store once.
//
//                              shown_ms            idle_ms             start_cpu_ms
//                              before -> after     before -> after     before -> after
//   FirstStart                  165-323 -> 63-358   175-376 -> 255-998   65-98 -> 37-104
//   StoredTabsOfBothPairs     1939-4837 -> 81-362  1953-4857 -> 731-3446 964-1330 -> 80-116
//
// idle_ms after is the time until both pairs' dictionaries are open behind the window; before, a first
// start opened none (the first translation paid for them with the window frozen). process_shown_ms, the
// first start of a fresh process to its window (a first start of the program: no settings yet): 1.6-3.1 s
// before, 0.36-0.52 s after on a quieter moment of the machine and 0.9-2.0 s while four sanitizer tests
// ran beside it. What is left before the window of a first start: loading the program's libraries,
// the application object and its fonts, and making the forty-odd forms (about 60 ms of them in-process).
