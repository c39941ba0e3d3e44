/*
 * Opens the real dictionaries for a direction and runs lines of text through a plain worker thread
 * that does only its main step. OpenBenchDictionaries has to succeed first: it writes the
 * dictionary folder into the process-wide app record, from which BenchSettings makes the snapshot
 * that TranslateBenchLines gives the worker. The worker leaves the output length and the cache
 * figures in its own fields, which are copied out once its thread has ended. Opened dictionaries
 * are kept for later calls.
 */
#include "bench/support/bench_support.h"

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/pair_factory.h"
#include "engine/sentences/expressions.h"
#include "engine/words/parsed_entries.h"
#include "engine/target/target_rules.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <QFileInfo>

#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

// The bound of a run cache in bytes from the environment (MB), or -1 to keep the cache's own.
qint64 boundFromEnvironment(const char* name) {
    // An unset, unreadable or negative value gives -1, while 0 is a bound like any other. For
    // example, 1.5 gives 1,572,864 bytes.
    bool ok = false;
    const double megabytes = qEnvironmentVariable(name).toDouble(&ok);
    return ok && megabytes >= 0 ? qint64(megabytes * 1048576.0) : -1;
}

// The plain worker over a list of lines: every step but the main one does nothing.
class TBenchLinesWorker : public TCustomTransThreadPlain {
public:
    // Borrowed from the caller, so the list has to outlive the thread; TranslateBenchLines waits
    // for the thread before it returns.
    const QStringList* Lines = nullptr;
    qint64 OutputCharacters = 0;
    TBenchCacheFigures Figures;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        // Without Expressions there are no caches to bound or measure: the lines are still
        // translated and Figures stays at zero.
        TParsedEntries* run = Expressions ? Expressions->ParsedEntries.get() : nullptr;
        if (run) {
            // The bounds are set before the first line, so that the whole run works under them.
            if (const qint64 bytes = boundFromEnvironment("WRENFIELD_BENCH_ENTRY_MB"); bytes >= 0)
                run->SetEntryBytes(std::size_t(bytes));
            if (const qint64 bytes = boundFromEnvironment("WRENFIELD_BENCH_ANSWER_MB"); bytes >= 0)
                run->Lookups.SetByteBound(std::size_t(bytes));
        }
        for (const QString& line : *Lines) {
            if (Terminated()) break;
            SourceText = line;
            TranslateText();
            OutputCharacters += ResultText.size();
        }
        // Read after the last line, so the byte sizes are those at the end of the run.
        if (run) {
            Figures.EntryHits = run->EntryHits;
            Figures.EntryParses = run->Parses;
            Figures.AnswerHits = run->Lookups.Hits;
            Figures.AnswerMisses = run->Lookups.Misses;
            Figures.EntryMegabytes = double(run->EntryBytes()) / 1048576.0;
            Figures.AnswerMegabytes = double(run->Lookups.Bytes()) / 1048576.0;
        }
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
};

} // namespace

QString BenchDictionaryFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    std::error_code error;
    // The link names the running program: from build/bench/x, two steps up and down again give
    // build/release/translator.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QString();
    return QString::fromStdString((exe.parent_path().parent_path() / "release" / "translator").string());
}

QString OpenBenchDictionaries(int pair) {
    // Runs once, at the first call, whichever pair is asked for, and wants the files of both
    // directions. The answer is kept, a failure too, so a change of the environment after that has
    // no effect.
    static const QString folderProblem = [] {
        const QString folder = QFileInfo(BenchDictionaryFolder()).absoluteFilePath();
        for (const char* name : {"engdeu1.sg", "deueng1.sg", "eng1.so", "deu1.so"})
            if (!QFileInfo::exists(folder + u'/' + QString::fromLatin1(name)))
                return u"the real dictionaries are not in %1 (set WRENFIELD_DICTIONARY_DIR)"_s.arg(folder);
        // WRENFIELD_KEYS_IN_PLACE=0: the key-index files mapped instead of read in place.
        if (qEnvironmentVariableIsSet("WRENFIELD_KEYS_IN_PLACE"))
            TKeyIndex::SetReadInPlace(qEnvironmentVariableIntValue("WRENFIELD_KEYS_IN_PLACE") != 0);
        TOBWAppConst record = CurrentAppConst();
        record.TestBuild = true;
        record.TestDataFolder = folder;
        SetAppConst(record, QStringList());
        return QString();
    }();
    if (!folderProblem.isEmpty()) return folderProblem;
    static std::set<int> opened;
    // A pair is loaded only the first time it is inserted. The set has no lock, so calls must not
    // overlap.
    if (opened.insert(pair).second) {
        int source = LanguageEnglish;
        int target = LanguageGerman;
        DecodeLanguagePair(pair, source, target);
        TDictionariesSet* set = DictionariesSets().SetForLanguages(source, target);
        set->Load(true, false, GetLanguagePairCode(pair), QString(), false, false);
        auto rules = std::make_shared<TStandardTargetRules>();
        // The source language alone chooses the factory: German to English gets the German one.
        if (source == LanguageEnglish)
            InstallPairFactory(source, target, std::make_shared<TEnglishPairFactory>(rules));
        else if (source == LanguageGerman)
            InstallPairFactory(source, target, std::make_shared<TGermanPairFactory>(rules));
        else
            InstallPairFactory(source, target, std::make_shared<TPlainPairFactory>(rules));
    }
    return QString();
}

const char* LastingMessage(const QString& text) {
    static std::mutex lock;
    static std::deque<std::string> messages; // a deque never moves what it holds
    const std::lock_guard<std::mutex> guard(lock);
    // The string is stored in the deque for good, so the pointer stays valid after the lock is
    // released, and each call adds one more string.
    return messages.emplace_back(text.toStdString()).c_str();
}

// Call it after OpenBenchDictionaries, which puts the folder into the app record read here.
std::shared_ptr<TSettingsSnapshot> BenchSettings() {
    auto settings = std::make_shared<TSettingsSnapshot>();
    settings->DataFolder = CurrentAppConst().TestDataFolder + u'/';
    return settings;
}

bool TranslateBenchLines(int pair, const QStringList& lines,
                         const std::shared_ptr<TSettingsSnapshot>& settings, qint64& outputCharacters,
                         TBenchCacheFigures* figures) {
    TBenchLinesWorker worker;
    worker.SetLanguagePair(pair);
    worker.Settings = settings;
    worker.SynchronizeEvents = false;
    worker.ReportWords = false;
    worker.Lines = &lines;
    worker.Start();
    // Until the thread has ended it may still write the worker's fields and read the caller's
    // lines, so nothing is read before this.
    worker.WaitFor();
    outputCharacters = worker.OutputCharacters;
    if (figures) *figures = worker.Figures;
    return worker.ErrorCode == 0;
}

} // namespace wf
