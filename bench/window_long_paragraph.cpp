// The translator window on one long paragraph, on the real dictionaries (the folder named by
// WRENFIELD_DICTIONARY_DIR, else the program folder of the release build, build/release/translator):
// the window's worker translates a paragraph of 1,000, 10,000 or 50,000 words (no line break) into a
// rich-text target, writing every sentence with the source's formatting and linking sentences and words
// in the tracking lists, and the plain worker translates the same paragraph into a string, as the
// translate tool does, in the same process right after. Both pairs.
//
// Counters, in microseconds per word of CPU time of the whole process (both threads): window_us (the
// window's run), engine_us (the plain worker's) and extra_us (their difference: what the window adds to a
// word; aim below 30 at every size, so flat from 1,000 to 50,000 words). peak_MB is the process's peak
// resident memory after the case (it only grows over a program run: run one case per process for the
// peak of one case), engine_peak_MB the peak before the window's run, rss_MB the resident memory at the
// window run's end (its windows closed), window_MB what the window's run added to the resident memory.
// WRENFIELD_PARAGRAPH_DIR names a folder to write each case's paragraph to (paragraph-en-de-10000.txt),
// for tools/translate.
//
//   bench_window_long_paragraph --benchmark_filter='EnglishGerman/10000'
//
// Figures on the development machine: see the notes at the end of this file.

#include "bench/support/bench_support.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/pair_factory.h"
#include "engine/target/target_rules.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/tracking/track_window.h"
#include "platform/heap_pages.h"
#include "platform/ui/text_edit_view.h"
#include "translator/main/background_opening.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

namespace {

// The heap as the programs set it up.
[[maybe_unused]] const bool largeHeapPages = wf::PreferLargeHeapPages();

using namespace wf;
using namespace Qt::StringLiterals;

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_window_long_paragraph";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

double statusMegabytes(const char* key) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray name(key);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double processCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// One paragraph of everyday sentences from a fixed seed, words words long at least.
QString paragraph(bool german, int words) {
    static const QStringList englishSubjects = {
        u"The man"_s,     u"My sister"_s,   u"The children"_s, u"Our neighbour"_s, u"The old woman"_s,
        u"Her brother"_s, u"The teacher"_s, u"My friends"_s,   u"The doctor"_s,    u"His father"_s};
    static const QStringList englishVerbs = {
        u"reads a book"_s,       u"drinks a cup of coffee"_s, u"goes to the market"_s,
        u"buys fresh bread"_s,   u"writes a long letter"_s,   u"opens the window"_s,
        u"cooks dinner"_s,       u"visits the museum"_s,      u"waits for the bus"_s,
        u"cleans the kitchen"_s, u"plays in the garden"_s};
    static const QStringList englishAdverbials = {u""_s,           u" every morning"_s, u" after work"_s,
                                                  u" on Sunday"_s, u" today"_s,         u" in the evening"_s};
    static const QStringList germanSubjects = {
        u"Der Mann"_s,   u"Meine Schwester"_s, u"Die Kinder"_s,    u"Unser Nachbar"_s, u"Die alte Frau"_s,
        u"Ihr Bruder"_s, u"Der Lehrer"_s,      u"Meine Freunde"_s, u"Der Arzt"_s,      u"Sein Vater"_s};
    static const QStringList germanVerbs = {u"liest ein Buch"_s,
                                            u"trinkt eine Tasse Kaffee"_s,
                                            u"geht auf den Markt"_s,
                                            u"kauft frisches Brot"_s,
                                            u"schreibt einen langen Brief"_s,
                                            u"öffnet das Fenster"_s,
                                            u"kocht das Abendessen"_s,
                                            u"besucht das Museum"_s,
                                            u"wartet auf den Bus"_s,
                                            u"putzt die Küche"_s,
                                            u"spielt im Garten"_s};
    static const QStringList germanAdverbials = {
        u""_s, u" jeden Morgen"_s, u" nach der Arbeit"_s, u" am Sonntag"_s, u" heute"_s, u" am Abend"_s};
    const QStringList& subjects = german ? germanSubjects : englishSubjects;
    const QStringList& verbs = german ? germanVerbs : englishVerbs;
    const QStringList& adverbials = german ? germanAdverbials : englishAdverbials;
    std::mt19937 random(german ? 49 : 29);
    auto pick = [&random](const QStringList& list) {
        return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
    };
    QStringList sentences;
    int count = 0;
    while (count < words) {
        const QString sentence = pick(subjects) + u' ' + pick(verbs) + pick(adverbials) + u'.';
        count += int(sentence.split(u' ', Qt::SkipEmptyParts).size());
        sentences << sentence;
    }
    return sentences.join(u' ');
}

class SilentHost : public TTranslationHost {
public:
    void SetProgressMin(qint32) override {}
    void SetProgressMax(qint32) override {}
    void SetProgressPosition(qint32) override {}
    void SetProgressMoved() override {}
    void SetWaitingForUser(bool) override {}
    void ShowMessage(const QString&) override {}
};

class PlainWorker : public TCustomTransThreadPlain {
public:
    QString Text;
    qint64 OutputCharacters = 0;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        SourceText = Text;
        TranslateText();
        OutputCharacters = ResultText.size();
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
};

struct RunOfWindow {
    double Cpu = 0; // microseconds
    int Result = 0;
    int TargetLength = 0;
};

RunOfWindow windowRun(const QString& text, int pair,
                      const std::shared_ptr<const TSettingsSnapshot>& settings) {
    QTextEdit source;
    QTextEdit target;
    TextEditView(&source).setText(text);
    TTrackWindow sourceTrack;
    TTrackWindow targetTrack;
    SilentHost host;
    TTranslatorThread worker;
    TTranslatorRunSetup setup;
    setup.SourceEdit = &source;
    setup.TargetEdit = &target;
    setup.Host = &host;
    setup.SourceTrack = &sourceTrack;
    setup.TargetTrack = &targetTrack;
    setup.Position = 0;
    setup.End = int(text.size());
    worker.Configure(setup);
    worker.SetLanguagePair(pair);
    worker.Settings = settings;
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const double start = processCpuMicroseconds();
    worker.Start();
    loop.exec();
    return {processCpuMicroseconds() - start, worker.result(), target.document()->characterCount()};
}

void translateParagraph(benchmark::State& state, int pair) {
    application();
    QString problem = OpenBenchDictionaries(pair);
    if (!problem.isEmpty()) {
        state.SkipWithError(LastingMessage(problem));
        return;
    }
    const int words = int(state.range(0));
    const QString text = paragraph(pair == PairGermanEnglish, words);
    auto settings = std::make_shared<TSettingsSnapshot>();
    settings->DataFolder = CurrentAppConst().TestDataFolder + u'/';
    double windowCpu = 0, engineCpu = 0;
    int targetLength = 0;
    // A first run of the engine, untimed, so that both timed runs meet the dictionaries' answers warm.
    const auto engineRun = [&] {
        PlainWorker plain;
        plain.Text = text;
        plain.SetLanguagePair(pair);
        plain.Settings = settings;
        plain.SynchronizeEvents = false;
        plain.ReportWords = false;
        const double start = processCpuMicroseconds();
        plain.Start();
        plain.WaitFor();
        return processCpuMicroseconds() - start;
    };
    engineRun();
    // The window's first run pays for what a program pays once (fonts, the first layouts): a short one.
    windowRun(text.left(300), pair, settings);
    // The text for the translate tool, when asked for.
    const QByteArray textFolder = qgetenv("WRENFIELD_PARAGRAPH_DIR");
    if (!textFolder.isEmpty()) {
        QFile file(
            QString::fromLocal8Bit(textFolder) +
            u"/paragraph-%1-%2.txt"_s.arg(pair == PairGermanEnglish ? u"de-en"_s : u"en-de"_s).arg(words));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8() + '\n');
    }
    for (auto _ : state) {
        const double engine = engineRun();
        const double engineRss = statusMegabytes("VmRSS:");
        state.counters["engine_peak_MB"] = statusMegabytes("VmHWM:");
        const RunOfWindow window = windowRun(text, pair, settings);
        if (window.Result != 0) {
            state.SkipWithError("the window's run failed");
            return;
        }
        targetLength = window.TargetLength;
        state.counters["rss_MB"] = statusMegabytes("VmRSS:");
        state.counters["window_MB"] = statusMegabytes("VmRSS:") - engineRss;
        windowCpu += window.Cpu;
        engineCpu += engine;
        state.SetIterationTime(std::max(window.Cpu - engine, 0.0) / 1e6);
    }
    benchmark::DoNotOptimize(targetLength);
    const double perRun = double(words) * double(state.iterations());
    state.counters["window_us"] = windowCpu / perRun;
    state.counters["engine_us"] = engineCpu / perRun;
    state.counters["extra_us"] = (windowCpu - engineCpu) / perRun;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
}

void BM_LongParagraph_EnglishGerman(benchmark::State& state) {
    translateParagraph(state, PairEnglishGerman);
}
void BM_LongParagraph_GermanEnglish(benchmark::State& state) {
    translateParagraph(state, PairGermanEnglish);
}

// Two tabs, one of each pair, translating 50,000 words each in one process (both pairs' dictionaries
// open): the process's peak against the translate tool's two peaks together (peak_MB; run it alone).
void BM_TwoPairs_50000Each(benchmark::State& state) {
    application();
    for (const int pair : {PairEnglishGerman, PairGermanEnglish}) {
        const QString problem = OpenBenchDictionaries(pair);
        if (!problem.isEmpty()) {
            state.SkipWithError(LastingMessage(problem));
            return;
        }
    }
    auto settings = std::make_shared<TSettingsSnapshot>();
    settings->DataFolder = CurrentAppConst().TestDataFolder + u'/';
    double cpu = 0;
    for (auto _ : state) {
        for (const int pair : {PairEnglishGerman, PairGermanEnglish}) {
            const RunOfWindow window = windowRun(paragraph(pair == PairGermanEnglish, 50000), pair, settings);
            if (window.Result != 0) {
                state.SkipWithError("the window's run failed");
                return;
            }
            cpu += window.Cpu;
        }
        state.SetIterationTime(cpu / 1e6);
    }
    state.counters["window_us"] = cpu / 100000.0;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
}
BENCHMARK(BM_TwoPairs_50000Each)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The program itself (TTranslatorProgram, its main window and tabs, as Wrenfield runs them): the first
// tab translates 50,000 English words into German, a second tab 50,000 German words into English, each
// with the translate command, one after the other, both tabs kept open. peak_MB is the process's peak
// after both runs (run it alone: against the translate tool's two peaks together), rss_MB the resident
// memory after them, open1_MB and open2_MB the resident memory when each pair's dictionaries have opened
// (before its run), run1_MB and run2_MB after each run, undo_steps the steps the two targets' undo histories
// hold (0 when the runs' writes are not undoable), window_us the CPU time a word of the two runs (the
// engine's included).
void BM_ProgramTwoTabs_50000Each(benchmark::State& state) {
    application();
    const QString folder = QFileInfo(BenchDictionaryFolder()).absoluteFilePath();
    if (!QFileInfo::exists(folder + u"/engdeu1.sg"_s)) {
        state.SkipWithError("the real dictionaries are not there (set WRENFIELD_DICTIONARY_DIR)");
        return;
    }
    QTemporaryDir settingsFolder;
    qputenv("WRENFIELD_USER_CONFIG_DIR", (settingsFolder.path() + u"/config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (settingsFolder.path() + u"/share"_s).toLocal8Bit());
    double cpu = 0;
    double undo = 0;
    bool failed = false;
    for (auto _ : state) {
        TStartupOptions options;
        options.DataFolder = folder;
        TTranslatorProgram program(options);
        if (!program.Start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        TransSettings->AskIfSaveChanges = false;
        TransSettings->SaveTemporaryFiles = false;
        TransSettings->EndOfTranslationMessage = false;
        TransSettings->CheckTextDirection = false;
        QTimer::singleShot(0, frmMain, [&] {
            for (const int pair : {PairEnglishGerman, PairGermanEnglish}) {
                TfraTranslationWindow* tab =
                    pair == PairEnglishGerman ? frmMain->currentFrame() : frmMain->NewTab();
                if (tab->pair() != pair) frmMain->ChangeTabPair(pair);
                tab->sourceEditor()->setPlainText(paragraph(pair == PairGermanEnglish, 50000));
                // The pair's dictionaries open (behind the window) before the run is timed.
                OpenPairDictionariesBehindWindow(pair);
                while (program.DictionariesOpening())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                state.counters[pair == PairEnglishGerman ? "open1_MB" : "open2_MB"] =
                    statusMegabytes("VmRSS:");
                QEventLoop loop;
                const auto connection =
                    QObject::connect(frmMain, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
                const double start = processCpuMicroseconds();
                frmMain->findChild<QAction*>(QStringLiteral("actTlumacz"))->trigger();
                if (frmMain->isTranslating() || program.DictionariesOpening()) loop.exec();
                QObject::disconnect(connection);
                cpu += processCpuMicroseconds() - start;
                if (tab->targetEditor()->document()->characterCount() < 1000) failed = true;
                state.counters[pair == PairEnglishGerman ? "run1_MB" : "run2_MB"] = statusMegabytes("VmRSS:");
                undo += double(tab->targetEditor()->document()->availableUndoSteps());
            }
            state.counters["peak_MB"] = statusMegabytes("VmHWM:");
            state.counters["rss_MB"] = statusMegabytes("VmRSS:");
            QCoreApplication::exit(0);
        });
        program.Run(*qApp);
        state.SetIterationTime(cpu / 1e6);
    }
    if (failed) state.SkipWithError("a run wrote nothing");
    state.counters["window_us"] = cpu / 100000.0;
    state.counters["undo_steps"] = undo;
}
BENCHMARK(BM_ProgramTwoTabs_50000Each)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// About 20,000 words a case (one run of the longest), so that the short ones are not one blip of a busy
// machine.
void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LongParagraph_EnglishGerman)->Apply(sizes)->Arg(1000)->Iterations(20);
BENCHMARK(BM_LongParagraph_EnglishGerman)->Apply(sizes)->Arg(10000)->Iterations(2);
BENCHMARK(BM_LongParagraph_EnglishGerman)->Apply(sizes)->Arg(50000)->Iterations(1);
BENCHMARK(BM_LongParagraph_GermanEnglish)->Apply(sizes)->Arg(1000)->Iterations(20);
BENCHMARK(BM_LongParagraph_GermanEnglish)->Apply(sizes)->Arg(10000)->Iterations(2);
BENCHMARK(BM_LongParagraph_GermanEnglish)->Apply(sizes)->Arg(50000)->Iterations(1);

} // namespace

// Notes: figures on the development machine
// ------------------------------------------
// Release build, the dictionaries of the test command's import, a shared machine under heavy load (a load
// average of 17-21 on 8 cores: a case's figures spread by a third from one run to the next). One series,
// each case in a process of its own, before and after alternating, and tools/translate on the same
// paragraph (written by WRENFIELD_PARAGRAPH_DIR) right after; extra_us in microseconds a word.
//
//                          extra_us           window_us         engine_us    peak_MB           tool
//                          before -> after    before -> after   (both)       before -> after   CPU s / MB
//   English-German  1,000   28.0 -> 13.7       52.0 -> 33.4      20-24        83 -> 83          0.23 / 60
//                  10,000   56.2 -> 13.2       73.1 -> 34.4      17-21       131 -> 130         0.46 / 97
//                  50,000  212.9 -> 21.0      246.0 -> 37.3      16-33       307 -> 290         1.04 / 262
//   German-English  1,000   18.8 -> 13.1       42.6 -> 40.4      24-27        98 -> 107         0.33 / 72
//                  10,000   53.9 -> 11.9       72.4 -> 28.9      17-19       142 -> 141         0.45 / 110
//                  50,000  247.7 -> 12.1      259.7 -> 23.0      11-12       314 -> 312         0.90 / 285
//
// An earlier series the same morning gave 192.5 -> 13.5 (English-German) and 222.1 -> 8.2 (German-English)
// at 50,000 words. Before, the window's cost a word grew with the paragraph (a paragraph of n sentences
// was laid out whole n times, and the caret shown after every insertion, which measures the paragraph's
// text again); now a long paragraph's queue of sentences is written in one edit block whenever it has
// grown to a quarter of what the paragraph holds, so the cost stays flat from 1,000 to 50,000 words. A
// profile of the 50,000-word case now shows the engine's own functions at the top and no layout.
//
// Memory: the window's run adds 18-21 MB at 50,000 words to what the engine holds in the same process
// (window_MB: the target's text and layout, the tracking lists' links of both windows), and the
// process's peak is within 30 MB of the translate tool's peak on the same paragraph. The engine itself
// holds the most on a paragraph that long (its peak grows from 75 MB at 1,000 words to 270-290 MB at
// 50,000, in the tool as in the window).
//
// BM_TwoPairs_50000Each (the two pairs' windows one after the other in one process, no plain run): peak
// 145 MB after 100,000 words, against 262 + 285 MB for the translate tool's two runs on the same
// paragraphs. The tool hands the engine its paragraph whole (one line), the window in chunks of about
// 4,000 characters, so the engine's share of the peak is far smaller in the window; the peaks of the
// single-pair cases above are the plain run's (made in the same process first).
//
// BM_ProgramTwoTabs_50000Each (the program's own window and tabs, both pairs' dictionaries read into
// memory as the program reads them): peak 613 MB before -> 630 MB after in one paired run (a few MB of
// noise from one run to the next), against 261 + 285 = 546 MB for tools/translate on the same two
// paragraphs: within the 100 MB. Where the program's memory goes (after; with MIMALLOC_LARGE_OS_PAGES=0,
// which leaves 2 MiB pages out of the figures): 55 MB the program itself, 100 MB the English-German
// dictionaries, 195 MB the German-English ones (the German reference forms alone are 65 MB of text and
// 52 MB of keys), then a run of 50,000 words keeps 13 MB of documents and links (the two texts, the
// target's formats and layout, the tracking lists; 1 MB of them the links) and 40-50 MB more that
// neither freeing the run's dictionary subset nor the sentence archive's additions gives back (the
// engine's heap as the run left it). The target's undo history held 148 steps of the runs' writes before
// (undo_steps); the runs now write none.
