// Translation throughput through the plain worker, line by line as the headless translate tool does it,
// on the real dictionaries (the folder named by WRENFIELD_DICTIONARY_DIR, else the program folder of the
// release build, build/release/translator).
//
// Two kinds of text each way:
//  - RealText: ordinary sentences, the example sentences of the installed lexicon (WRENFIELD_LEXICON, else
//    /usr/share/trans/de-en): every part of an entry with five words or more that ends in a full stop and
//    holds none of the dictionary's own marks (braces, brackets, parentheses, slashes, semicolons, "sth.",
//    "etw." ...), drawn with a fixed seed until they hold 20,000 words. Without the lexicon the case
//    reports an error.
//  - Generated: 400 everyday sentences made from a fixed seed out of a small vocabulary (after the first
//    sentences every lookup has been asked before).
//  - LongSentences: the RealText sentences joined into sentences of about 800 words (the cost per word
//    should be that of RealText).
//  - RealText100k: the same selection up to 100,000 words; OneLine16k: its first 16,000 words as one line
//    of one sentence.
//  - OpenOneSentence: the dictionaries of one direction opened and one sentence translated (what a fresh
//    process keeps resident before any longer text).
// Counters: words (source words, counted between spaces, per CPU-second of the whole process, the worker
// thread included), source_words, peak_MB (the process's peak resident memory, VmHWM: what getrusage
// gives as ru_maxrss), and what is resident at the end: anon_MB (heap) and file_MB (mapped dictionary
// pages).
//
// A case opens only the dictionaries of its own direction, so that a run of one direction's cases
// measures the memory of one direction open, as a user of one tab has it:
//   bench_translation_throughput --benchmark_filter='^BM_[A-Za-z]+_EnglishGerman(/|$)'
// The BothOpen cases open both directions first (run them after, or on their own).
//
// Figures on the development machine: see the notes at the end of this file.

#include "bench/support/bench_support.h"
#include "foundation/product/language_pairs.h"
#include "platform/heap_pages.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>
#include <random>
#include <utility>

namespace {

// The heap as the programs set it up.
[[maybe_unused]] const bool largeHeapPages = wf::PreferLargeHeapPages();

using namespace wf;
using namespace Qt::StringLiterals;

// A field of /proc/self/status in MB: VmHWM (the peak resident memory), RssAnon (the heap and other
// memory of the process's own), RssFile (mapped file pages: the dictionaries' key indexes).
double statusMegabytes(const QByteArray& field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
double peakMegabytes() {
    return statusMegabytes("VmHWM");
}

// Everyday sentences from a fixed seed: subject + verb phrase (+ adverbial) + full stop or question.
QStringList sentences(bool german, int count) {
    static const QStringList englishSubjects = {
        u"The man"_s,          u"My sister"_s,       u"The children"_s,    u"Our neighbour"_s,
        u"The old woman"_s,    u"Her brother"_s,     u"The teacher"_s,     u"My friends"_s,
        u"The doctor"_s,       u"His father"_s,      u"The little girl"_s, u"We"_s,
        u"They"_s,             u"The new driver"_s,  u"Your mother"_s,     u"The students"_s};
    static const QStringList englishVerbs = {
        u"reads a book"_s,          u"drinks a cup of coffee"_s,  u"goes to the market"_s,
        u"buys fresh bread"_s,      u"writes a long letter"_s,    u"opens the window"_s,
        u"cooks dinner"_s,          u"visits the museum"_s,       u"waits for the bus"_s,
        u"cleans the kitchen"_s,    u"plays in the garden"_s,     u"sells the old car"_s,
        u"works in a small shop"_s, u"finds the key"_s,           u"helps the neighbours"_s,
        u"sees a big dog"_s,        u"learns German"_s,           u"calls the office"_s,
        u"carries the heavy bag"_s, u"watches the news"_s};
    static const QStringList englishAdverbials = {
        u""_s,          u" every morning"_s,    u" after work"_s,     u" on Sunday"_s,
        u" today"_s,    u" in the evening"_s,   u" with great care"_s, u" again"_s,
        u" quickly"_s,  u" before breakfast"_s, u" in the city"_s,    u" at home"_s};
    static const QStringList germanSubjects = {
        u"Der Mann"_s,         u"Meine Schwester"_s, u"Die Kinder"_s,      u"Unser Nachbar"_s,
        u"Die alte Frau"_s,    u"Ihr Bruder"_s,      u"Der Lehrer"_s,      u"Meine Freunde"_s,
        u"Der Arzt"_s,         u"Sein Vater"_s,      u"Das kleine Mädchen"_s, u"Wir"_s,
        u"Sie"_s,              u"Der neue Fahrer"_s, u"Deine Mutter"_s,    u"Die Studenten"_s};
    static const QStringList germanVerbs = {
        u"liest ein Buch"_s,           u"trinkt eine Tasse Kaffee"_s, u"geht auf den Markt"_s,
        u"kauft frisches Brot"_s,      u"schreibt einen langen Brief"_s, u"öffnet das Fenster"_s,
        u"kocht das Abendessen"_s,     u"besucht das Museum"_s,       u"wartet auf den Bus"_s,
        u"putzt die Küche"_s,          u"spielt im Garten"_s,         u"verkauft das alte Auto"_s,
        u"arbeitet in einem kleinen Laden"_s, u"findet den Schlüssel"_s, u"hilft den Nachbarn"_s,
        u"sieht einen großen Hund"_s,  u"lernt Englisch"_s,           u"ruft das Büro an"_s,
        u"trägt die schwere Tasche"_s, u"sieht die Nachrichten"_s};
    static const QStringList germanAdverbials = {
        u""_s,          u" jeden Morgen"_s,   u" nach der Arbeit"_s, u" am Sonntag"_s,
        u" heute"_s,    u" am Abend"_s,       u" sehr sorgfältig"_s, u" wieder"_s,
        u" schnell"_s,  u" vor dem Frühstück"_s, u" in der Stadt"_s, u" zu Hause"_s};
    const QStringList& subjects = german ? germanSubjects : englishSubjects;
    const QStringList& verbs = german ? germanVerbs : englishVerbs;
    const QStringList& adverbials = german ? germanAdverbials : englishAdverbials;
    std::mt19937 random(german ? 49 : 29);
    auto pick = [&random](const QStringList& list) {
        return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
    };
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << pick(subjects) + u' ' + pick(verbs) + pick(adverbials) + (i % 9 == 8 ? u"!"_s : u"."_s);
    return result;
}

// The example sentences of the installed lexicon: line "German part | ... :: English part | ...", the
// parts of a side separated by " | ". A fixed seed draws them until they hold minWords words.
QStringList realSentences(bool german, qint64 minWords, QString& problem) {
    const QByteArray named = qgetenv("WRENFIELD_LEXICON");
    const QString path = named.isEmpty() ? u"/usr/share/trans/de-en"_s : QString::fromLocal8Bit(named);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = u"no lexicon at %1 (set WRENFIELD_LEXICON)"_s.arg(path);
        return {};
    }
    static const QRegularExpression marks(uR"([{}\[\]()/;<>~…"]|\b(sth|etw|jdn|jdm|jds|sb)\b)"_s);
    QStringList found;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'#')) continue;
        const qsizetype split = line.indexOf(u" :: "_s);
        if (split < 0) continue;
        const QString side = german ? line.left(split) : line.mid(split + 4);
        for (const QString& raw : side.split(u" | "_s)) {
            const QString part = raw.trimmed();
            if (!part.endsWith(u'.') || part.endsWith(u".."_s)) continue;
            if (part.split(u' ', Qt::SkipEmptyParts).size() < 5 || marks.match(part).hasMatch()) continue;
            found << part;
        }
    }
    found.sort();
    found.removeDuplicates();
    // Fisher-Yates with a fixed seed (the standard shuffle may differ between libraries).
    std::mt19937 random(german ? 49 : 29);
    for (qsizetype i = found.size() - 1; i > 0; --i)
        found.swapItemsAt(i, static_cast<qsizetype>(random() % static_cast<unsigned>(i + 1)));
    QStringList result;
    qint64 words = 0;
    for (const QString& sentence : std::as_const(found)) {
        if (words >= minWords) break;
        result << sentence;
        words += sentence.split(u' ', Qt::SkipEmptyParts).size();
    }
    if (result.isEmpty()) problem = u"no example sentences in %1"_s.arg(path);
    return result;
}

qint64 wordCount(const QStringList& lines) {
    qint64 words = 0;
    for (const QString& line : lines)
        words += line.split(u' ', Qt::SkipEmptyParts).size();
    return words;
}

// The sentences joined into sentences of about `words` words each (the full stops inside as commas).
QStringList joinedSentences(const QStringList& lines, qint64 words) {
    QStringList result;
    QStringList parts;
    qint64 count = 0;
    for (const QString& line : lines) {
        parts << line.chopped(1);
        count += line.split(u' ', Qt::SkipEmptyParts).size();
        if (count >= words) {
            result << parts.join(u", "_s) + u'.';
            parts.clear();
            count = 0;
        }
    }
    if (!parts.isEmpty()) result << parts.join(u", "_s) + u'.';
    return result;
}

// With oneLine, the first of the joined sentences alone (a document of one long line).
void translate(benchmark::State& state, int pair, bool real, bool bothOpen, qint64 joinedWords = 0,
               qint64 realWords = 20000, bool oneLine = false) {
    QString problem = OpenBenchDictionaries(pair);
    if (problem.isEmpty() && bothOpen)
        problem = OpenBenchDictionaries(pair == PairEnglishGerman ? PairGermanEnglish : PairEnglishGerman);
    if (!problem.isEmpty()) {
        state.SkipWithError(LastingMessage(problem));
        return;
    }
    const bool german = pair == PairGermanEnglish;
    QStringList lines = real ? realSentences(german, realWords, problem) : sentences(german, 400);
    if (joinedWords > 0) lines = joinedSentences(lines, joinedWords);
    if (oneLine && !lines.isEmpty()) lines = QStringList{lines.front()};
    if (!problem.isEmpty()) {
        state.SkipWithError(LastingMessage(problem));
        return;
    }
    const qint64 words = wordCount(lines);
    const auto settings = BenchSettings();
    qint64 output = 0;
    TBenchCacheFigures figures;
    for (auto _ : state) {
        if (!TranslateBenchLines(pair, lines, settings, output, &figures)) {
            state.SkipWithError("the worker failed");
            return;
        }
    }
    const auto percent = [](qint64 hits, qint64 misses) {
        return hits + misses > 0 ? 100.0 * double(hits) / double(hits + misses) : 0.0;
    };
    state.counters["entry_hit_pct"] = percent(figures.EntryHits, figures.EntryParses);
    state.counters["answer_hit_pct"] = percent(figures.AnswerHits, figures.AnswerMisses);
    state.counters["entry_cache_MB"] = figures.EntryMegabytes;
    state.counters["answer_cache_MB"] = figures.AnswerMegabytes;
    benchmark::DoNotOptimize(output);
    state.counters["words"] =
        benchmark::Counter(double(words) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["source_words"] = static_cast<double>(words);
    // What is resident at the end, split into the process's own memory and mapped file pages.
    state.counters["anon_MB"] = statusMegabytes("RssAnon");
    state.counters["file_MB"] = statusMegabytes("RssFile");
}

void BM_RealText_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, true, false);
}
void BM_Generated_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, false, false);
}
void BM_RealText_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, true, false);
}
void BM_Generated_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, false, false);
}
// The same text in sentences of about 800 words: the cost per word is that of the ordinary sentences.
void BM_LongSentences_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, true, false, 800);
}
void BM_LongSentences_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, true, false, 800);
}
// A long document: 100,000 words of the same sentences, and one line of 16,000 words (the first 16,000
// words joined into one sentence). Their peak_MB is the peak of the run's caches at that length: run each
// on its own (--benchmark_filter='^BM_RealText100k_EnglishGerman$'), as any case run before it in the same
// process adds to the peak.
void BM_RealText100k_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, true, false, 0, 100000);
}
void BM_RealText100k_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, true, false, 0, 100000);
}
void BM_OneLine16k_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, true, false, 16000, 16000, true);
}
void BM_OneLine16k_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, true, false, 16000, 16000, true);
}
// Opening one direction and translating one sentence, in a process of its own (run each case alone: an
// earlier case's dictionaries and pages stay): what is resident then (peak_MB, anon_MB, file_MB). The
// checks at open read the key-index files rather than their mappings, so file_MB is the program, its
// libraries and the pages the sentence's searches touched, not the key indexes.
void opened(benchmark::State& state, int pair) {
    const QString problem = OpenBenchDictionaries(pair);
    if (!problem.isEmpty()) {
        state.SkipWithError(LastingMessage(problem));
        return;
    }
    const QStringList lines{pair == PairGermanEnglish ? u"Das Haus ist schön."_s : u"The house is nice."_s};
    const auto settings = BenchSettings();
    qint64 output = 0;
    for (auto _ : state) {
        if (!TranslateBenchLines(pair, lines, settings, output, nullptr)) {
            state.SkipWithError("the worker failed");
            return;
        }
    }
    benchmark::DoNotOptimize(output);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["anon_MB"] = statusMegabytes("RssAnon");
    state.counters["file_MB"] = statusMegabytes("RssFile");
}
void BM_OpenOneSentence_EnglishGerman(benchmark::State& state) {
    opened(state, PairEnglishGerman);
}
void BM_OpenOneSentence_GermanEnglish(benchmark::State& state) {
    opened(state, PairGermanEnglish);
}
void BM_BothOpen_RealText_EnglishGerman(benchmark::State& state) {
    translate(state, PairEnglishGerman, true, true);
}
void BM_BothOpen_RealText_GermanEnglish(benchmark::State& state) {
    translate(state, PairGermanEnglish, true, true);
}

// The real-text cases translate 20,000 words once: a second pass over the same text would be answered
// from the answers the dictionaries keep of recent lookups, which ordinary text is not. Run the program a
// few times for a spread.
BENCHMARK(BM_RealText_EnglishGerman)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Generated_EnglishGerman)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RealText_GermanEnglish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Generated_GermanEnglish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_LongSentences_EnglishGerman)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_LongSentences_GermanEnglish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_RealText100k_EnglishGerman)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_RealText100k_GermanEnglish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_OneLine16k_EnglishGerman)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_OneLine16k_GermanEnglish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_OpenOneSentence_EnglishGerman)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_OpenOneSentence_GermanEnglish)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_BothOpen_RealText_EnglishGerman)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_BothOpen_RealText_GermanEnglish)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

} // namespace

// Notes: figures on the development machine
// ------------------------------------------
// Release build, one core pinned with taskset, a shared machine under load (figures of one run to the
// next spread by 10-25 %); two runs each, before and after the same day. "Before" is the engine that
// decoded every key at open (held in memory) or read each probe's record (from disk); "after" maps the
// key-index files the importer writes, keeps category answers per word in a short list and keeps the
// recent-lookup answers in a flat table. The translations are the same byte for byte (the quality sets
// and 4,670 of these sentences through tools/translate).
//
//                                       before                     after
//   RealText_EnglishGerman (one open)   5,300-6,200 w/s, 156 MB    7,300-7,800 w/s, 165 MB
//   RealText_GermanEnglish (one open)   12,600-14,700 w/s, 187 MB  17,600-17,800 w/s, 209 MB
//   Generated_EnglishGerman (alone)     15,300-16,100 w/s, 67 MB   16,600-18,800 w/s, 78 MB
//   Generated_GermanEnglish (alone)     45,300-82,900 w/s, 99 MB   80,300-86,400 w/s, 140 MB
//   BothOpen_RealText_EnglishGerman     5,200-6,300 w/s, 197 MB    7,600 w/s, 165 MB
//   BothOpen_RealText_GermanEnglish     10,900-13,200 w/s, 293 MB  14,700-16,200 w/s, 327 MB
//
//   LongSentences_EnglishGerman         (not measured)             8,600-8,700 w/s (RealText in the
//   LongSentences_GermanEnglish         (not measured)             20,200-21,800 w/s  same run: 8,400-
//                                                                   8,700 and 19,700-20,400)
// German sentences of 1,600 words through tools/translate cost ten times what the same words cost in
// ordinary sentences while every move of a word measured the bounds of every group over the whole
// sentence (2.12 s against 0.24 s for 1,600 words); with the bounds measured in one walk, 0.23 s against
// 0.25 s.
//
// tools/translate over the same 20,000 words (CPU time of the whole run, opening included; best of three,
// alternating): English to German 3.24 s -> 2.53-2.78 s, German to English 2.98 s -> 2.28-2.60 s.
//
// bench_dictionary_lookup on the same dictionaries (mixed lookups per second on one core; open of a full
// set; both pairs open):
//   in memory       English-German 211,000-226,000 -> 262,000-285,000; German-English 124,000-137,000
//                   -> 146,000-165,000
//   from disk       English-German 108,000-116,000 -> 243,000-319,000; German-English 59,000-62,000
//                   -> 150,000-175,000
//   open full set   English-German 135-146 ms -> 2-6 ms; German-English 392-395 ms -> 2-16 ms
//   both pairs open 238 MB resident (108 MB heap) -> 162 MB resident (no heap: the keys are mapped)
//
// Peak memory counts the mapped dictionary pages a run has touched (clean pages of the page cache, shared
// with every other process reading the same files). The heap of one direction fell by the copies of the
// record indexes and the decoded keys; German text now touches all of deu1.so.keys (47 MB, UTF-16 keys),
// which the compound splitting's quick "not found" filter reads once now that a store read from disk has
// a key index too, hence the higher German peak of the translate tool. The translator holds its
// dictionaries in memory: there the decoded keys (over 100 MB of heap with both pairs) are gone.
//
// Not reached: 30,000 words per CPU-second on ordinary text, under 150 MB with one direction open,
// 1,000,000 lookups a second. What a profile of ordinary text shows next: the phrase search at every word
// (FindNearest and the reference dictionary's Find, a fifth of the time), the collation walk of the key
// search (walkAndBreakTies, TPreparedCompare), allocating and copying entries and meanings
// (TParsedEntries, TTransDictionaryMeaning::Assign), the categories' first answer for each new word, and
// malloc overall (about a tenth).

// Second round (same machine, busier: runs of one binary now spread by up to 20 %). tools/translate over
// 20,000 words of the lexicon's example sentences each way (CPU time of the whole run; before -> after,
// alternating runs pinned to one core), translations byte for byte the same (the 20,000 words each way and
// both quality sets):
//   - a word's categories line kept with its category answers (a first answer in another category no
//     longer looks the word up again), and the nearest-headword walk comparing through one prepared
//     comparison of the word: English to German 2.47-2.96 s -> 2.44-2.94 s, German to English 2.32-3.01 s
//     -> 2.26-2.82 s; peak memory unchanged (166 MB / 236 MB). Instructions of a 300-sentence run
//     (callgrind, opening included): -1.0 % English to German, -1.1 % German to English.
//   - tried and left out: answers of 32,768 recent lookups in place of 8,192 (no faster, +14 MB); fetching
//     the key texts of the next probes ahead in the key search (half of the key search's time is the first
//     read of a probed key's text, a cache miss in the mapped index; fetching ahead did not show in the
//     run times).
// What the profile shows next, outside the lookup layers: German separable verbs build a string per
// phrase candidate and test (item.startsWith(text + ' ')) for every phrase of the verb (about 2-5 % of
// German to English), and read the verb's split keys from the reference dictionary per new verb; the
// categories' member sets are found by hashing the category's name for each first answer.

// Third round (same machine, heavily loaded: 8 cores, load 8-10; CPU times of one binary spread by up to
// 25 %, so the instruction counts below are the steadier measure). Before: the engine as the second round
// left it, with its key-index files (format 1); after: records read through the file, walk prefixes in the
// key-index files (format 2), the separable verbs' keys prepared once per base form. The translations are
// the same byte for byte (both quality sets and the 20,000 words each way through tools/translate).
//
//                                       before                     after
//   RealText_EnglishGerman (one open)   6,200-7,000 w/s, 165 MB    6,400-6,800 w/s, 128 MB
//   RealText_GermanEnglish (one open)   13,200-15,100 w/s, 208 MB  14,900-16,700 w/s, 138 MB
//   Generated_EnglishGerman (alone)     15,200-17,500 w/s, 72 MB   16,000 w/s, 54 MB
//   Generated_GermanEnglish (alone)     63,600-69,000 w/s, 101 MB  64,700-67,000 w/s, 71 MB
//   LongSentences_EnglishGerman         6,500 w/s, 170 MB          6,100-6,500 w/s, 133 MB
//   LongSentences_GermanEnglish         11,300-12,500 w/s, 213 MB  11,200-14,100 w/s, 143 MB
//   BothOpen_RealText_EnglishGerman     6,800-7,400 w/s, 165 MB    6,500-7,300 w/s, 128 MB
//   BothOpen_RealText_GermanEnglish     13,500-17,300 w/s, 209 MB  15,700-18,100 w/s, 138 MB
//
// tools/translate over the same 20,000 words, pinned to one core, best of three alternating runs (CPU
// time, opening included; peak memory): English to German 3.02 s, 166 MB -> 2.84 s, 128 MB; German to
// English 2.71 s, 236 MB -> 2.36 s, 164 MB. Instructions (callgrind, 500 sentences each way, opening
// included): English to German 2,309 M -> 2,038 M (-11.7 %), German to English 2,459 M -> 2,055 M
// (-16.4 %).
//
// Where the memory went: the peak of a run is mostly mapped dictionary pages, and the system maps the
// pages around a touched one (here about 90 KB a touch), so after a few thousand lookups every mapped
// store was resident whole (German to English: deu1.so 64 MB of its 65, deu1.so.keys 46 of 47,
// deueng1.sg 18 of 18 ...), beside some 60 MB of heap (parsed entries and their meanings, strings, the
// recent-lookup answers). The stores now read a record and its index triple with positioned reads (two
// reads a record; 60,000 reads for the 20,000 German words), which leave the pages in the page cache
// only; the key indexes, which every search probes, stay mapped. Their walk prefixes (8 bytes a key)
// add 11 MB to German to English and settle most probes of a binary search by comparing two numbers.
//
// bench_dictionary_lookup under the same load: mixed lookups 190,000-270,000 a second English to German
// and 93,000-150,000 German to English both before and after (the spread of the load hides any
// difference); opening a full set 2-5 ms; both pairs' key indexes 98-100 MB resident.
//
// Not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 lookups a second. What the profile
// shows next: allocation (malloc and free about a tenth), the tag-list tests of the rules with lists given
// as plain text (IsWordInTagList, 6 % of German to English: the lists of the rule files, not yet made
// prepared TTagList sets), the phrase search at every word (FindPhraseAt, 16 %), parsing entries the first
// time (ParseLine, 7 %), the category tests (HasCategory, 5 %), and the separable verbs' run of keys
// around a base form (each key read through the file to compare its word form).
//
// Fourth round (same machine, load average 13-20 from other builds; figures vary by a fifth between runs).
// The tag lists prepared once (TTagList) answer from a table of their own with a quick hash of the word
// (QuickTextHash) and a mask of the item lengths that turns most words away before any hashing; the
// recent-lookups table and the category cache (lines, member sets, answers per word) use the same hash
// in place of Qt's seeded string hash, which the profile showed at a tenth of English to German. The
// translations are the same byte for byte (both quality sets and the 20,000 words each way through
// tools/translate).
//
//                                       before (third round)   after
//   RealText_EnglishGerman (one open)   6,400-6,800 w/s        7,800-8,700 w/s, 128 MB
//   RealText_GermanEnglish (one open)   14,900-16,700 w/s      16,600-17,700 w/s, 137 MB
//   Generated_EnglishGerman (alone)     16,000 w/s             12,200-19,000 w/s, 128 MB
//   Generated_GermanEnglish (alone)     64,700-67,000 w/s      52,400-72,300 w/s, 137 MB
//
// tools/translate over the same 20,000 words, three alternating runs of the binaries before and after
// (CPU time, opening and closing included): English to German 2.73-3.16 s -> 2.35-2.46 s, German to
// English 2.46-2.67 s -> 2.26-2.46 s; peak memory unchanged (128 MB, 163 MB).
//
// Still not reached: 30,000 words per CPU-second on ordinary text. What the profile shows next: allocation
// and copying (malloc, free and memmove about a sixth: the meanings copied per lookup, Assign and the
// list destructor), the recent-lookups probe (3 %: a cache miss per word), the tag-list scans of lists
// still given as plain text at the call sites (IsWordInTagList, 2.6 %), the key search (FindKeyInIndex
// with its tie-breaking, 2-4 %).

// Fifth round (same machine, load average 12-14 from other builds: CPU times of one binary spread by up
// to a quarter, so the instruction counts are the steadier measure). The long tag lists written into the
// rules as literals are answered by a prepared set made once per process (IsWordInTagList recognises a
// list in the program's read-only data; any other list is scanned as before); words, dictionary meanings
// and subentries come from blocks each thread keeps for reuse (a word's block from the general heap swept
// the heap's small free blocks every time: a twentieth of German to English); the recent-lookup keys are
// written on the stack and compared as memory; the prepared comparison folds the other text in a buffer
// the thread keeps; grammar-code classes, the phrase-start memo and the code categories hash with the
// quick text hash; the translate tool ends without taking the dictionaries apart (a twentieth of its run).
// The translations are the same byte for byte (both quality sets and the 20,000 words each way through
// tools/translate).
//
//                                       before (fourth round)       after (alternating runs, load 8-14)
//   RealText_EnglishGerman (one open)   7,200-8,600 w/s, 128 MB     7,800-8,800 w/s, 128 MB
//   RealText_GermanEnglish (one open)   13,000-17,900 w/s, 137 MB   17,000-19,600 w/s, 137 MB
//   Generated_EnglishGerman (alone)     21,300 w/s, 47 MB           25,300 w/s, 47 MB
//   Generated_GermanEnglish (alone)     84,800 w/s, 55 MB           92,000 w/s, 56 MB
//   LongSentences_EnglishGerman         8,500 w/s, 133 MB           9,900 w/s, 134 MB
//   LongSentences_GermanEnglish         13,300 w/s, 142 MB          16,900 w/s, 142 MB
//   BothOpen_RealText_EnglishGerman     8,200 w/s, 128 MB           9,500 w/s, 129 MB
//   BothOpen_RealText_GermanEnglish     17,700 w/s, 217 MB          17,300 w/s, 218 MB
//
// tools/translate over the same 20,000 words, three alternating runs pinned to one core (CPU time, opening
// included): English to German 2.40-2.57 s -> 2.13-2.31 s; German to English 2.20-2.36 s -> 2.20-2.24 s
// (within the spread); peak memory 128 MB and 163 MB, as before.
//
// Instructions (callgrind, tools/translate over the first 500 sentences each way, opening included):
// English to German 2,051 M -> 1,950 M (-4.9 %), German to English 2,224 M -> 2,099 M (-5.6 %).
// bench_dictionary_lookup, 1,000,000 mixed German-English lookups: 16,290 M -> 14,870 M instructions in
// Find (-8.7 %); under this load the lookups per second of one run to the next spread more than that
// (120,000-210,000 a second German to English, 200,000-470,000 English to German, before and after
// alike); opening a full set 2-4 ms; both pairs' key indexes 44 MB resident after opening.
//
// Still not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 lookups a second. What the
// profile shows next: the collation walk of the key search (walkAndBreakTies, a fifth of a lookup's
// instructions, with the key traits and walk prefix computed for the looked-up text at every lookup);
// copying meanings into each word (TTransDictionaryMeaning::Assign and the lists' teardown, 3-4 %); the
// recent-lookups probe (a cache miss per word, 3 %); the tag-list scans of short lists (under 48
// characters, 2-3 %: hundreds of thousands of calls); the category answers and member sets (hash tables
// of 100,000 answers: a cache miss each, 3 %); German separable verbs reading the keys around a base form
// (readSplitKeys); parsing an entry the first time it is met (ParseLine, 5-6 %).

// Sixth round (same machine, load 8-16 from other builds; instruction counts from callgrind are the steady
// figure, CPU times of one binary spread by a fifth). The German cases now run the German analysis, as the
// translate tool and the programs do: until this round they ran the plain classes, so the German figures of
// the earlier rounds above measured the German to English transfer without its analysis (and its memory).
// Changes: the translating programs and the benchmarks link mimalloc; the key-index files hold a second
// walk prefix per key and the probe tree of the binary search's first levels, and a lookup prepares the
// looked-up text once for all its passes and copies no key; the run's parsed entries share the entries the
// dictionary keeps, parsing uses a character table and shared empty slot lists; category answers are kept
// per word as bits, collocation records per headword, tag lists of 8 characters or more are prepared; the
// phrase search builds its candidates once per position and asks the strict question only after the
// relaxed one found something; verb and noun paradigms, English verb and noun forms and the word class of
// grammar codes are kept per thread; collocation lines are read once per sentence; rules with a word list
// are skipped by one prepared list test for the words none of them names; the analysis dump is built only
// where it is shown; affix tables are read when first asked for. Translations are the same byte for byte
// (both quality sets and 20,000 words of lexicon example sentences each way through tools/translate).
//
//                                       before (fifth round, fixed     after (two alternating runs
//                                       benchmark, glibc malloc)       each, dictionaries copied)
//   RealText_EnglishGerman (one open)   7,000-9,300 w/s, 129 MB        12,500-14,200 w/s, 104 MB
//   RealText_GermanEnglish (one open)   7,100-9,300 w/s, 162 MB        10,400-12,900 w/s, 149 MB
//   Generated_EnglishGerman (alone)     16,700-21,400 w/s, 47 MB       25,800-32,000 w/s, 53-60 MB
//   Generated_GermanEnglish (alone)     20,400-22,200 w/s, 59 MB       35,500-36,500 w/s, 66 MB
//   LongSentences_EnglishGerman         9,200-9,400 w/s, 134 MB        14,500-15,200 w/s, 111 MB
//   LongSentences_GermanEnglish         9,200-9,500 w/s, 167 MB        14,100-14,700 w/s, 155 MB
//   BothOpen_RealText_EnglishGerman     8,500-8,700 w/s, 130 MB        13,600-14,400 w/s, 105 MB
//   BothOpen_RealText_GermanEnglish     8,200-8,300 w/s, 243 MB        13,200-13,600 w/s, 218 MB
//
// bench_dictionary_lookup, mixed real lookups on one core: English to German 455,000-495,000 -> 791,000 a
// second, German to English 239,000-254,000 -> 427,000-439,000; instructions per lookup 7.1k -> 4.6k and
// 17.9k -> 10.5k. A full set opens in 1-3 ms. Both pairs open with one lookup each: 45 -> 59 MB resident
// (the larger key files).
// tools/translate over the 20,000 words (CPU time best of three, opening included; instructions over the
// first 300 lines, callgrind): English to German 2.49 s -> 1.59 s (8,000 -> 12,600 words per CPU-second),
// 1,339 M -> 796 M instructions; German to English 2.57 s -> 1.41 s (7,800 -> 14,200), 1,457 M -> 806 M;
// peak 129 -> 104 MB and 164 -> 152 MB.
//
// A note on peak memory: the key indexes are mapped files, and a file the import tool has just written sits
// in the page cache apparently in large blocks, so that touching one page maps a whole block: the same
// dictionaries measured right after the import show up to twice the resident memory of a copy of them (a
// one-word German to English translation 100 MB against 51 MB). Measure memory on dictionaries that were
// copied or read back, as an installed set is.
//
// Still not reached: 30,000 words per CPU-second on ordinary text (the generated text passes it), 1,000,000
// lookups a second, and German to English long sentences stay over 150 MB. What the profiles show next:
// the key lookups of the phrase search (FindNearest, a tenth of English to German), preparing the key for
// each relaxed pass and the recent-lookups layer's settings checks, first-time entry parsing (small
// allocations per meaning), copying entries into words (copy-on-write sharing would need read-only access
// the passes cannot bypass), the category questions of the name passes, about seventy English clause rules
// each passing over every word, compound modifiers found through reference lookups with affix analysis.

// Seventh round (same machine, load 8-13 from other builds; alternating runs of the two builds, one process
// per case, dictionaries copied). Changes: key-index files (version 4) hold the key text one byte a
// character where the key is Latin-1 (UTF-16 for the 0.1 % others), read into the caller's buffer, and the
// relaxed passes read a key's text only where the packed prefixes cannot decide (German to English key
// files 69 -> 49 MB for the main store); the phrase search walks the key index without the recent-lookups
// layer and prepares the looked-up text once for all dictionaries; store records are read through a few
// blocks kept per thread (positioned reads per German to English run 143,000 -> 26,000) and unscrambled
// into a per-thread buffer; the English tag-list literals are one prepared list per text, refused by their
// first letters; the German separable verbs' keys are read from the key index, lazily, name-category
// answers are kept for the run, and the English clause rules are skipped unless the sentence holds one of
// their words; suffix rules run in one walk; German form memories hold 1,024 verbs and 2,048 other words.
// Translations are the same byte for byte (both quality sets and 20,000 words each way).
//
//                                       before (sixth round)           after
//   RealText_EnglishGerman (one open)   14,900-17,900 w/s, 104 MB      20,100-20,300 w/s, 98 MB
//   RealText_GermanEnglish (one open)   14,000-18,400 w/s, 149 MB      20,500-20,600 w/s, 124 MB
//   Generated_EnglishGerman (alone)     37,700-38,500 w/s, 53 MB       39,600-39,900 w/s, 48 MB
//   Generated_GermanEnglish (alone)     42,500-43,100 w/s, 67 MB       46,200-47,100 w/s, 61 MB
//   LongSentences_EnglishGerman         19,500-21,500 w/s, 111 MB      23,800-24,700 w/s, 105 MB
//   LongSentences_GermanEnglish         18,700-20,200 w/s, 155 MB      23,100-23,300 w/s, 130 MB
//   BothOpen_RealText_EnglishGerman     16,700-17,800 w/s, 150 MB      18,700-20,200 w/s, 124 MB
//   BothOpen_RealText_GermanEnglish     17,800-18,100 w/s, 150 MB      19,100-20,200 w/s, 124 MB
//
// tools/translate over the 20,000 words: English to German 1.13 s -> 0.99 s, German to English 1.13 s ->
// 0.97 s; instructions over the first 300 lines 797.7 M -> 702.5 M and 799.5 M -> 678.9 M. Mixed real
// lookups on one core: about the same (1,025,000 a second English to German, 552,000 German to English at
// this load). With one direction open every case now stays under 150 MB.
//
// Left for later: German to English lookups cost twice the English ones (the series of relaxed passes for
// sharp s and umlauts and the retry with ae/oe/ue); the category questions (HasCategory, a few hundred
// instructions a call) and the word tests of the passes (WordIs); the heap grows with the vocabulary met
// (parsed meanings kept for the run: 4,900 -> 33,000 live meanings over a run).

// Eighth round (another machine of the same kind, slower: the seventh round's build gives 12,800 words
// per CPU-second on RealText English to German here when the machine is quiet, 9,000-10,000 under load).
// Changes: entries are parsed from views of the record (copies only where a step cuts text out), their
// markers found by searching for their first character, grammar codes with nothing to clean taken as they
// are, English subentry merges skipped when no subentry can merge; a key written with typographic quotes
// or soft hyphens is rewritten once on its own side instead of sending every comparison of the key search
// down the rewriting path (copying both texts), and sharp s is expanded only where there is one; the German
// keys ending in a hyphen are found by searching the key index's text for hyphens; the German and shared
// passes ask their fixed tag lists as prepared lists (as the English passes did) and look at the word list
// once per question; the category answers, the recent lookups and the other per-word memos take a light
// lock instead of a mutex, and find a word's record by the address of its text; the collation tables are
// built from the capitals table (a twelfth of the start-up work). Translations are the same byte for byte.
//
// Instructions over the first 300 lines of the 20,000 words (callgrind, the steady figure here): English to
// German 649.0 M -> 570.9 M (-12 %), German to English 658.6 M -> 529.2 M (-20 %). tools/translate over the
// 20,000 words (best of three, opening included): 1.81 s -> 1.59 s and 1.58 s -> 1.39 s; peak 95 MB and
// 121 MB, unchanged. The benchmark's cases, two alternating rounds (load 5-8; a round's figures spread by a
// quarter here, so compare within a round):
//
//                                       before (seventh round)       after
//   RealText_EnglishGerman (one open)   13,400 / 10,200 w/s, 98 MB   13,800 / 12,000 w/s, 98 MB
//   RealText_GermanEnglish (one open)   14,300 / 10,700 w/s, 123 MB  15,300 / 12,000 w/s, 124 MB
//   Generated_EnglishGerman (alone)     35,200 / 23,300 w/s, 48 MB   34,900 / 22,900 w/s, 48 MB
//   Generated_GermanEnglish (alone)     45,400 / 29,200 w/s, 61 MB   55,500 / 39,200 w/s, 61 MB
//   LongSentences_EnglishGerman         15,200 / 12,600 w/s, 104 MB  15,200 / 13,100 w/s, 105 MB
//   LongSentences_GermanEnglish         15,400 / 12,800 w/s, 130 MB  17,100 / 14,500 w/s, 130 MB
//
// Mixed real lookups on one core change within the noise (about 780,000 a second English to German and
// 410,000 German to English on this machine); a full set opens in 16-19 ms.
//
// Left for later: TTagList::containsPrepared (about 140 instructions a question) and WordIs in the English
// passes; the deep copies of entries into words (sharing subentries until a pass writes them needs the
// passes' writes found first); a store's Count() takes its recursive mutex on every lookup; a word with
// sharp s gets no walk prefix, so each step of its key search compares in full.

// Ninth round (same machine as the eighth). Changes: English word forms kept per thread by every argument
// of the generation (it is pure: its tables and word lists are constant), long ending-rule lists read
// through a per-thread index by the last letter of their endings, German endings appended in one
// allocation and the declension tables found by class through an index; the affix rules of a compiled-in
// table sorted into lists by the word's edge characters, so a word walks only the rules that can cut it;
// the separable verbs' run of keys tested on the key index's own bytes; the texts a thread's lookups
// prepared for comparison kept (by text, language and options), so a word asked of the main, reference
// and phrase dictionaries is prepared once; a prepared text with sharp s given a walk prefix; WordIs,
// WordHasFeature and the tag-list questions answered inline, the prepared tag lists turning away words of
// a length no item has before hashing, and rules that ask about many texts of one word first asking one
// indexed list of all of them. Translations are the same byte for byte.
//
// Instructions over the first 300 lines of the 20,000 words (callgrind): English to German 571.2 M ->
// 519.7 M (-9.0 %), German to English 530.5 M -> 482.2 M (-9.1 %). Peaks unchanged (95 MB and 122 MB).
// CPU times on this machine spread by a quarter between runs of one binary, and the benchmark's cases
// moved within that spread: tools/translate over the 20,000 words, seven alternating runs each, median
// (fastest) English to German 1.98 s (1.65 s) -> 1.94 s (1.47 s), German to English 1.69 s (1.35 s) ->
// 1.45 s (1.34 s); the instruction counts are the figure to compare. Mixed
// lookups on one core are unchanged within the noise (a kept prepared text rarely helps random words).
//
// Left for later: the German verb conjugation fills all of a verb's rows on first use (about 9 M of the
// English to German 300 lines); category questions (HasCategory, about 2,000 instructions a call; the
// name and person passes ask up to 15 categories a word, so one question for all of a word's categories
// would help most); TExprWordDe::Normalize looks a word with a final full stop up again; one-time loads
// of data tables and case tables (6-12 M a direction) could read into views.

// Tenth round (same machine). Changes: one question answers a list of categories of a word (looked up once,
// its answer bits kept with the word), and the name and person passes ask it once per word; German verb
// rows, the comparison of adjectives and the plural of regular nouns made when a form first needs them
// instead of the whole paradigm on first use; long word-list literals turned into prepared lists (their
// lengths were measured on every call); the address test of a token finds its marks in one pass and
// searches only tokens with a dot or a colon; the splitter's character sets as bits, its words copied once;
// number words read from a per-language table; a shared search that looks for a rare character first
// (the code mark " *", "{NOPRIOR}", blank cleanup); an ASCII text skips folding, sharp s and lowering when
// it is prepared for comparison; a store's count read without its lock; several German passes compare in
// place and ask their cheap tests first. Translations are the same byte for byte.
//
// Instructions over the first 300 lines (callgrind): English to German 519.8 M -> 474.2 M (-8.8 %),
// German to English 478.8 M -> 442.2 M (-7.6 %). tools/translate over the 20,000 words, seven paired
// runs on one core while a test build ran on two others: CPU time A/B median 0.964 English to German
// (B 1.69 s), 0.984 German to English (B 1.61 s); peaks 93 MB and 121 MB. About a sixth of that CPU time
// is the system's: some 14,000 page faults a run, three quarters of them first touches of heap pages as
// the parsed vocabulary grows (the allocator's large OS pages halve the faults at 7 MB more peak).
// Mixed lookups on one core, three alternating runs, median: 953,000 -> 1,063,000 a second English to
// German, 514,000 -> 570,000 German to English (callgrind: 4,109 -> 3,964 and 8,412 -> 7,734
// instructions a lookup).
//
// Left for later: TExprWordDe::Normalize is almost all first lookups of words (about 80 M of the German
// to English 300 lines); keeping a word's whole lookup result would need all the word state it writes.
// German lookups prepare the word once per relaxed pass (about 2,100 instructions a lookup); sharing the
// prefix walk between the case-only passes would help most. The first category question builds the
// reverse member list (3-4.5 M a process); MapCaseCode loads the tables of every pair (about 3 M).

// Eleventh round (same machine). Changes: the programs ask mimalloc for 2 MiB heap pages at start; the
// phrase search keeps what each dictionary answered about a run of words (forgotten when a dictionary
// changes); a word's repeated lookup builds fewer search records and filters its readings with kept code
// categories; the transfer stage reads texts without quotation marks or placed texts instead of copying
// them, and German and English generation read rendering lines through views; the German passes ask their
// word lists as prepared tag lists and collect a meaning's tiers once, as bits; the prepared tag-list test
// reads four characters at a time; grammar-code answers share one per-thread slot table. Translations are
// the same byte for byte.
//
// Instructions (callgrind), main -> this round: the first 300 lines, English to German 474.2 M -> 442.5 M
// (-6.7 %), German to English 438.7 M -> 408.9 M (-6.8 %); the same 300 lines a second time (every word
// seen before), 321.5 M -> 273.2 M (-15 %) and 232.6 M -> 194.6 M (-16 %); the whole 20,000 words,
// 3,144 M -> 2,869 M (-8.8 %) and 2,760 M -> 2,522 M (-8.6 %).
// The large heap pages: page faults of a run about 14,000 -> 8,100, peaks 94 -> 98 MB and 122 -> 125 MB.
// tools/translate over the 20,000 words, nine paired runs on one core while a clean test build ran on two
// others, CPU time A/B median: 0.911 English to German (B 2.35 s), 0.918 German to English (B 2.16 s);
// the heap pages alone gave 0.82 and 0.86 in a noisier hour, and the rest of the round against the heap
// pages alone 0.986: on this machine the time follows memory more than instructions. The benchmark's
// RealText cases, two alternating rounds: English to German 12,900-13,300 -> 14,800-15,000 words per
// CPU-second, German to English 13,400-14,100 -> 15,900-16,300. Mixed lookups: the same instructions a
// lookup (2,883 English to German, headwords); their times moved only within this machine's spread.
//
// Left for later: the deep copies of parsed entries into a word's readings (AssignHomograph and addReading,
// about 12 M of a second pass English to German) need copy-on-write subentry and meaning lists, since the
// readings are changed later; a whole-word lookup cache would have to capture all the word state LookUp
// writes; first sight of a word pair in the phrase search asks seven dictionaries (about 3,200
// instructions a FindNearestUnkept); JoinPhrasalVerb's reference lookups (11,000 instructions a call);
// GetGroup resetting the shared empty group on every call; German absent words run up to five relaxed
// passes, each preparing the key anew (about 850 instructions) and walking.

// Twelfth round (same machine). Changes: the subentry, meaning and phrase lists of a parsed entry share
// their rows and items between copies and copy them on the first write, so a word's readings no longer
// deep-copy the parsed entry (the readings read through const lists and make a subentry or meaning their
// own only where they write); readings in a row with one base form ask the dictionaries about it once;
// the phrase search keeps the tests of a hit with the dictionary's answer and checks refused word pairs
// without a string of their own; several English passes read their word lists and reading classes
// without building sets or copies; a German lookup's relaxed passes take the folded and lowered texts and
// the walk prefixes over from the previous pass where they are the same. Translations are the same byte
// for byte.
//
// Instructions (callgrind), main -> this round: the first 300 lines, English to German 442.8 M -> 417.4 M
// (-5.7 %), German to English 409.1 M -> 400.5 M (-2.1 %); the same 300 lines a second time, 273.8 M ->
// 242.2 M (-11.5 %) and 194.0 M -> 181.4 M (-6.5 %); the whole 20,000 words, 2,866 M -> 2,639 M (-7.9 %)
// and 2,525 M -> 2,432 M (-3.7 %). Allocations of a second pass English to German: operator new[] calls
// 101,000 -> 88,000, frees 188,000 -> 161,000. tools/translate over the 20,000 words, nine paired runs on
// one core while a clean test build ran on two others, CPU time A/B median: 0.985 English to German
// (B 1.41 s), 0.960-0.984 German to English (B 1.24-1.81 s); user time alone 0.94 and 0.92-0.95; peaks
// 98 -> 96.5 MB and 125 MB. The benchmark's RealText cases moved only within this machine's spread
// (13,000-14,400 words per CPU-second English to German, 14,600-15,500 German to English, for either
// build). Mixed lookups (callgrind): 7,734 -> 7,388 instructions a lookup German to English, 3,964 ->
// 3,991 English to German; their times stayed within the spread (900,000-1,100,000 a second English to
// German, 530,000-615,000 German to English, for either build).
//
// Left for later: a whole-word lookup cache (LookUp is about 9,700 instructions a call in a German to
// English second pass, but it writes much word state); the key comparisons of a lookup (walkAndBreakTies
// about 1,300 instructions when two keys differ only in case, some 1.5 full comparisons of about 800 in
// the relaxed passes, walkPrefixes about 570); ae/oe/ue/ss spellings still run every relaxed pass before
// the lookup with the umlauts restored finds them; the derived-form analysis of the reference search
// (about 112 M of the whole German to English run).

// Thirteenth round (same machine). Changes: a run keeps the answers of a word's dictionary steps (user,
// kind-6, reference, other-pair, main and fallback dictionaries) for the same question - text, switches,
// sentence start, languages, readings already held - and writes them again on a hit, bound to the state of
// every dictionary of the subset and the run's settings (any change empties it; at most 30,000 answers);
// the entry parser classes a subentry's characters through one table kept per thread and runs a meaning's
// steps only for the marks it holds, and shares note lists; the reference search restores kept readings in
// place and runs the affix analysis on the request itself; the key search walks prefixes and ties through
// tables and reuses the full comparisons of a relaxed pass that keeps its prepared key; the German passes
// read a word's group and texts without copies and ask their rare clause rules only where the sentence
// may hold them; English renderings and collocations read their texts and records in place. Translations
// are the same byte for byte.
//
// Instructions (callgrind), main -> this round: the first 300 lines, English to German 422.5 M -> 393.4 M
// (-6.9 %), German to English 403.1 M -> 369.7 M (-8.3 %); the whole 20,000 words, 2,680 M -> 2,454 M
// (-8.4 %) and 2,445 M -> 2,190 M (-10.4 %). A word's lookup in a second pass: 8,660 -> 4,400 instructions
// English to German, 6,930 -> 2,990 German to English; parsing an entry 30,600 -> 22,000 and 25,400 ->
// 18,800. Mixed lookups: 3,979 -> 3,427 instructions a lookup English to German, 7,379 -> 6,279 German to
// English. Peaks (one direction open): 96 -> 104 MB English to German and 124 -> 132 MB German to English,
// the word lookup cache.
// tools/translate over the 20,000 words, nine paired runs on one core while a clean test build ran on two
// others, CPU time A/B median: 0.954 English to German (B 1.48 s), 0.960 German to English (B 1.43 s).
// The benchmark's RealText cases, two alternating rounds beside that build: English to German
// 13,100-14,200 -> 14,800-17,700 words per CPU-second, German to English 14,900-16,300 -> 14,400-16,100
// (within this machine's spread). Mixed lookups, three alternating runs: English to German 813,000-967,000
// -> 899,000-1,037,000 a second, German to English 434,000-456,000 -> 488,000-519,000.
//
// Still not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 German to English lookups a
// second. What is left: words seen for the first time (about a third of a run's lookups, some 30,000
// instructions each, most of it the first parse of their entries and the reference search's derived-form
// analysis, whose answers are almost all new); preparing a German key (about 1,400 instructions a lookup)
// and the recent-lookups hash around every search (about 650); the compound search's first questions
// about each candidate part.
//
// Fourteenth round (same machine). Changes: the German passes ask their category questions through the
// run's memo of category answers (seventeen categories, a base form's name categories read at once) and
// their clause and rendering rules only in sentences that hold the rules' words; the category dictionary
// keeps whole-list answers per word, and tag lists turn most words away by length and first letters before
// hashing; separable verbs keep the first words of a base form's split keys, and compound hyphen tries
// compare only the prefixes that begin like them; the key search reads the rewritten prefixes of quoted and
// sharp-s keys instead of comparing them in full; a reading run ends by the index's key prefixes; the phrase
// search makes a candidate's state only when the candidate is found and skips empty dictionaries; the word
// form memories are keyed by what a form reads and hold more forms; target codes are stripped in place;
// store entries decode into one string, with the index triples in blocks of their own. Translations are
// the same byte for byte.
//
// Instructions (callgrind), main -> this round: the whole 20,000 words, English to German 2,445.5 M ->
// 2,346.6 M (-4.0 %), German to English 2,184.2 M -> 1,921.3 M (-12.0 %); the first 300 lines 388.7 M ->
// 373.4 M and 367.3 M -> 332.6 M. Whole German to English run: the English clause rules 159.6 M -> 101.3 M,
// reordering verb complements 167.9 M -> 109.7 M, the key search (findImpl) 247.8 M -> 198.8 M, the phrase
// search 305.9 M -> 234.5 M, storing translation texts 163.9 M -> 130.3 M. Simulated caches (cachegrind,
// English to German): D1 misses 19.9 M -> 19.3 M, last-level misses 1.06 M -> 1.09 M. Peaks (one direction
// open): 103 -> 105 MB English to German, 130 -> 134 MB German to English (larger memos).
// tools/translate over the 20,000 words, nine paired runs on one core, quiet machine, A/B median: user time
// 0.967 and CPU time 1.025 English to German (B 1.41 s: the system time, mostly first touches of fresh
// heap pages, varies by +-30 % on this machine), user 0.920 and CPU 0.873 German to English (B 1.65 s).
// The benchmark's RealText cases, two alternating rounds beside a clean test build: English to German
// 14,200-14,700 -> 15,600-16,000 words per CPU-second, German to English 14,700-15,400 -> 15,800-17,100.
// Mixed lookups, three alternating runs: unchanged within the spread (English to German 1.05-1.10 M a
// second, German to English 470,000-620,000); about 2 % fewer instructions a German to English lookup.
//
// Still not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 German to English lookups a
// second. On this machine a fresh heap page costs about as much as 45,000 instructions, so the system time
// of a run (0.2-0.3 s of about 1.4 s) follows how much memory the caches first touch.
//
// Fifteenth round (a fresh machine of the same kind). Changes: the compound search skips the modifier
// tests whose heads the cheap refusals reject (no vowel, refusal lists), tests the heads of a level's
// longest modifiers first and leaves out the modifiers past a level's last vowel, where the restart they
// would cause reads the same modifiers (its searches 4,256 -> about 2,400 in German to English); the
// phrase search takes the second main dictionary's answer from the first where both read one store, parses
// no longest hit that cannot beat the result, keeps its memo binding for a sentence and holds the refused
// word pairs in one open-addressed table; German lookups leave out the series of passes that writes ß as
// ss for a word it cannot find, the nearest-headword walk reuses the prepared word and tells a headword's
// start from the walk prefixes, the prepared-text cache is split by text, and the first levels of the key
// search skip the general comparison where the prefixes decide; the affix analysis searches a failed stem
// once per analysis, cuts the word once per distinct ending list and compares ASCII affixes without case
// folding; record decoding runs eight bytes at a time, and entry parsing reads views, reserves a
// subentry's meanings and tests short codes in place; the category dictionary answers a word that is no
// key without a search, and the German name categories refuse a word in none of the asked lists without a
// record; subentry codes of one to three digits take their category from a shared table; phrasal verb joins
// skip the lookups of texts whose length and first and last letters no key has; the German and English
// rule lists the passes ask word by word are prepared tag lists, rules skip the words that start none of
// them, and the word accessors are inline; the target passes read their list once per thread and join the
// German verb bracket without empty texts. Translations are the same byte for byte (both quality sets and
// the 20,000 words each way through tools/translate, and a text translated twice in one run).
//
// Instructions (callgrind, QT_HASH_SEED=0), main -> this round: the whole 20,000 words, English to German
// 2,353.5 M -> 2,052.3 M (-12.8 %), German to English 1,924.5 M -> 1,679.1 M (-12.8 %); the first 300 lines
// 375.0 M -> 332.4 M and 333.5 M -> 284.8 M. Whole runs, inclusive: the phrase search 271.3 M -> 178.8 M
// and 234.5 M -> 156.4 M, the key search (findImpl) 158.1 M -> 111.0 M and 198.8 M -> 138.2 M, German
// compound splitting 157.9 M -> 74.0 M, the reference search 197.6 M -> 134.9 M (German to English), entry
// parsing (getEntry) 170.2 M -> 142.9 M and 139.8 M -> 117.1 M, phrasal verb joins 93.1 M -> 63.4 M, the
// English passes (runPass) 1,147.2 M -> 980.6 M. Peaks of tools/translate: 105 -> 104 MiB English to
// German, 135 -> 130 MiB German to English.
// tools/translate over the 20,000 words, nine paired runs on one core while a clean test build ran on two
// others, A/B median: CPU time 0.926 English to German (B 1.47 s), 0.895 German to English (B 1.76 s): the
// time falls by less than the instructions, since what is left is more of it waiting on memory (first
// reads of key indexes and records, first touches of heap pages). The benchmark's RealText cases, two
// alternating rounds beside that build: English to German 13,000-13,400 -> 14,100-14,500 words per
// CPU-second, German to English 14,800-15,000 -> 15,900-20,500. Mixed lookups, three alternating runs on a
// quiet machine: unchanged within the spread (English to German 1.13-1.24 M a second, German to English
// 630,000-670,000).
//
// Still not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 German to English lookups a
// second. What is left: words met for the first time (their first parse, about 7.7 meanings an entry, and
// the reference search's derived-form analysis, whose answers are almost all "none": 57 of 4,245 succeed
// in the German text); the key search's preparation of each new text (about 600 instructions, half of it
// walk prefixes); the separable verbs' reading of stored keys (about 1,000 instructions a key); the
// category questions that repeat (about 440 instructions a call).
//
// Sixteenth round (the same machine). Changes: the programs have each thread's first heap segment
// committed at once, which the 2 MiB heap pages they ask for need (before, a translation thread's heap
// stayed on 4 KiB pages: 8,700 page faults in a run of 20,000 words, now 1,700-2,200, and the first
// touches and TLB misses cost less); Qt's string searches on the hot paths give way to in-place tests of
// short texts (a closing dot read from the last two characters, marks found at dots and colons, prefixes
// and suffixes compared in place, words appended to the output without a joined copy); entry parsing keeps
// a meaning's slots as views, finds its markers in one pass over the article and reads the subject
// qualifiers from a fixed table; the German clause rules skip a sentence without the words they need and
// read their word lists once per process; the target word forms are kept by what they depend on and a
// spelling-variant mask turns away most words before a hash; the English passes answer a base form in no
// category once per analysis, turn away words without collocation lines (English and German) by the
// dictionary's set of headwords, and the noun groups build their word-class sets once per program; stores
// with a key index skip the recent-lookups cache and the reading-run cache, which cost more than they saved
// there, and a reading's base form takes the main dictionaries' answers from the reference search; the
// German separable verbs take a split key from the key index as its normalised key and read the stored key
// only where a verb asks about its first word; the target rules read a word's main translation once per
// group, and only for the target that needs it. Translations are the same byte for byte (both quality sets
// and the 20,000 words each way through tools/translate, and a text translated twice in one run).
//
// Instructions (callgrind, QT_HASH_SEED=0, inclusive in TCustomTransThreadPlain::TranslateText), main ->
// this round: the whole 20,000 words, English to German 2,026.9 M -> 1,797.2 M (-11.3 %), German to English
// 1,654.3 M -> 1,461.9 M (-11.6 %); the first 300 lines 318.6 M -> 284.4 M and 270.7 M -> 235.0 M. Whole
// runs: entry parsing (getEntry) 143.0 M -> 126.6 M and 117.2 M -> 103.8 M, the German clause rules
// 96.7 M -> 70.7 M, the English noun groups 76.1 M -> 58.8 M, the German collocations 28.7 M -> 13.1 M,
// the meaning filters of replayed readings 62.6 M -> 24.2 M and 30.5 M -> 17.2 M, Qt's string searches
// (findString, qustrchr, indexOf) 76.5 M -> 20.5 M in German to English. The page faults of the heap do
// not show in these counts: tools/translate over the 20,000 words, nine paired runs on one core beside a
// clean test build, A/B median CPU time 0.768 English to German (B 1.47 s), 0.777 German to English
// (B 1.38 s); the allocator setting alone gave 0.83 and 0.81. Peaks of tools/translate: 104 -> 101 MiB
// English to German, 129 -> 132 MiB German to English. The benchmark's RealText cases, alternating with the
// old build: English to German 13,200-18,500 -> 18,300-23,400 words per CPU-second (about 1.3 times, round
// by round), German to English 15,300-20,500 -> 18,500-25,700 (1.2-1.27 times). Mixed lookups, alternating:
// English to German 0.83-1.06 M -> 0.96-1.31 M a second, German to English 484,000-631,000 -> 521,000-678,000.
//
// Still not reached: 30,000 words per CPU-second on ordinary text, 1,000,000 German to English lookups a
// second. What is left: the first parse of a word's entry (allocation of each text and list, now most of
// it), the key search's preparation of new texts, the reference search's derived-form analysis (2 % of it
// succeeds), WordIs/WordInList overhead per call (about 42 instructions of checks and virtual calls), and
// the store reads: half of the 22,000 positioned reads of a run are index triples, which a compact
// in-memory form of the record index would serve (tried this round: 45 % fewer reads, but no CPU time
// measurably gained against the added decoding, so it was left out).
//
// Seventeenth round (the same machine). Changes: the stores read the triples of their record index a chunk of
// 1,024 records at a time into a compact form of about two bytes a record (positioned reads of a
// 20,000-word run: 22,600 -> 12,400 English to German, 26,500 -> 15,200 German to English; a positioned read
// costs 3 microseconds or more on this virtual machine, and the reads were 6-8 % of a run's time); a
// profile-guided release build, scripts/build-pgo.sh, trained on the development sets' source sentences
// (not on this benchmark's text); the phrase-start memo, the whole-word lookup answers, the category
// look-up cache, the form memories and the recent paradigm parses keep their entries in one flat table of
// our own (a std::unordered_map with a noexcept hash keeps no hash in its nodes, so each probe read the key
// text of every node it passed: cache misses that instruction counts do not show); TTextSet keeps each
// text's length and half its hash; tag lists turn away most short words by their start bits and index the
// short lists too, and WordIs/WordInList read the word in place; entry parsing shares the short grammar
// codes and rection texts and fills a meaning's lists by exchange; the English negation pass skips a
// sentence without a negation word, and the phrasal-verb particles, sentence-start capitals, number-unit
// compounds and lexical homographs do less per word; the German separable verbs turn away a following word
// no stored key can begin with before writing the candidate; the affix-rule tables load faster; German key
// searches leave out the folded passes for words that cannot find anything there. Translations are the
// same byte for byte (both quality sets, the 20,000 words each way, a text translated twice in one run; the
// profile-guided build too).
//
// Instructions (callgrind, QT_HASH_SEED=0, inclusive in TCustomTransThreadPlain::TranslateText, plain
// release build), main -> this round: the whole 20,000 words, English to German 1,797.2 M -> 1,730.2 M
// (-3.7 %), German to English 1,461.9 M -> 1,444.3 M (-1.2 %; decoding the triples' chunks adds 28 M there
// and takes 11,000 system calls away); the first 300 lines 284.4 M -> 281.9 M and 235.0 M -> 241.7 M (a
// short text decodes chunks it uses once: its CPU time stayed the same, A/B 1.01 over 15 runs).
// tools/translate over the 20,000 words, eleven paired runs on one core, A/B median CPU time against the
// old main: plain build 0.909 English to German, 0.933 German to English; profile-guided build 0.786 and
// 0.797. Peaks: 101 -> 103-106 MiB English to German, 132 -> 132-135 MiB German to English (the kept
// triples take 2-4 MiB). The benchmark's RealText cases, the old main, this round's plain build and its
// profile-guided build in turn on one core: on a quiet host English to German 23,400 (old, at the start
// of the round), 26,500-29,300 and 28,700-32,700 words per CPU-second, German to English 23,900-25,400,
// 28,500-30,900 and 31,300-34,400; later, on a busy host (the same binaries all slower), 15,000-18,000,
// 16,500-18,700 and 21,300-23,200 English to German, 13,900-18,900, 18,200-20,100 and 21,100-21,900
// German to English. Mixed lookups, in turn: English to German 1.48-1.55 M (old), 1.45-1.52 M (plain),
// 1.47-1.76 M (profile-guided) a second; German to English 749,000-788,000, 708,000-757,000 and
// 769,000-805,000.
//
// Still not reached: 1,000,000 German to English lookups a second. A German miss costs about 7,700
// instructions against 2,300 for a word found directly: the benchmark's German lookups also accept ß as ss
// and ae/oe/ue for umlauts and ignore case, so a miss runs two case passes and three folded ones, each
// preparing the word again; leaving the folded passes out for more words changes what 40 of 3.2 M lookups
// find. 30,000 words per CPU-second is reached by the profile-guided build on a quiet host (German to
// English in every run, English to German in half of them), not by the plain build.
//
// Eighteenth round (the same machine). Changes: below the probe tree a key search asks at once for the
// prefixes, next prefixes, entries and key texts of the range left (a few cache lines each), so that its last
// probes, each waiting on the one before, find them; a lookup pass whose case options lower nothing in a
// Latin-1 word without capitals compares with the word as prepared before (as an ASCII word already did);
// the German name-category answers, the lookup memo, the collocation records, the split keys of separable
// verbs, the parsed entries of a run, the English class index, word lists and spellings keep their entries
// in the flat cache table, and a category store turns words away through a text set; fewer tag-list tests
// (cheap conditions first, answers asked once per pass, fixed lists indexed); fewer string copies (entry and
// reading copies, the search key, the worker's result buffer, words kept untranslated); the lists made for
// passages in brackets or quotes share their run's German caches (split keys, compound answers, name
// categories) instead of starting their own; the English passes fetch a word once for their verb and noun
// group questions; a key-index file is mapped only once its header and key handling match (15 unmappings a
// run fewer), and tools/translate writes into a file or a pipe without a flush per line. The lookup benchmark's
// mixed list now keeps each probe's word in a copy of its own, made in the order of the list: a probe that
// shared the letters of a headword picked at random read its own text from a cold cache line at every
// lookup, which a word just read from a text does not. Translations are the same byte for byte (both
// quality sets, the 20,000 words each way, a text translated twice in one run; the profile-guided build too).
//
// Instructions (callgrind, QT_HASH_SEED=0, inclusive in TCustomTransThreadPlain::TranslateText, plain
// release build), the seventeenth round -> this one, the whole 20,000 words: English to German 1,730.2 M ->
// 1,667.1 M (-3.6 %), German to English 1,444.3 M -> 1,412.4 M (-2.2 %). tools/translate over the 20,000
// words, eleven paired runs on one core of a loaded host, A/B median CPU time against the seventeenth round:
// 0.913 English to German (twice), 0.882 and 0.883 German to English. Peaks: 103 MiB English to German and
// 132 MiB German to English, as before. The RealText cases, the seventeenth round, this round's plain build
// and its profile-guided build in turn on one core (the host's speed changed from run to run): English to
// German 16,000-26,500, 17,500-27,200 and 19,100-32,200 words per CPU-second; German to English
// 23,500-26,200, 25,800-26,800 and 28,700-30,000. Mixed lookups, medians of three alternations (the
// seventeenth round with the old list, the seventeenth round with the list of copies, this round, its
// profile-guided build): English to German 807, 657, 530 and 508 ns a lookup (1.89 M a second for this
// round); German to English 1,485, 1,275, 1,060 and 1,047 ns (943,000 a second; 998,000 in the run before
// it, when the seventeenth round took 1,368 ns, and about 1.2 M on the quiet host of this round's start, where
// the seventeenth round took 1,060-1,160 ns, judged by that ratio, not measured).
//
// Still not shown on this machine: 1,000,000 German to English lookups a second measured directly (the host
// was not quiet once the round's work began), and 30,000 words per CPU-second in the plain build.
//
// Nineteenth round (the same machine). Changes: a German lookup that misses no longer walks a relaxed pass
// again with the key as the walk before it prepared it, from where that walk ended without a hit; a relaxed
// hit is checked against the word's accent folding written into a buffer on the stack, a hit that leaves the
// word as it is skips the check, and a Latin-1 word's lowered and capitalised checks share one lowering;
// a prepared comparison keeps its folded and final texts apart only where they differ from the text; each
// tag list keeps its first-letter and start-bit filters, its item lengths and its item table's address in
// its own first cache line (the index's case-blind fields in the index's first line, items of up to four
// characters in their slot), so that a word turned away reads no other allocation; the run keeps the
// exact main-dictionary lookups of capitalised sentence openers and the phrase search's base-form lookups;
// a word's lookup checks the run cache's dictionary state in place instead of building a record of it;
// phrasal verbs and idioms decode a dictionary line once; number texts and Roman numerals turn away words
// that cannot be one at once; fewer string copies (the splitter's working copy, rendering records, empty
// output pieces, ASCII lowering); German pruning reads the categories of digit codes from a table and keeps
// word types per thread. Translations are the same byte for byte (both quality sets, the 20,000 words each
// way, a text translated twice in one run; the profile-guided build too); a sampled differential check of
// indexed lookups against plain store reads compared 2 x 11.7 M and 2 x 53.6 M results, all the same.
//
// Instructions (callgrind, QT_HASH_SEED=0, inclusive in TCustomTransThreadPlain::TranslateText), the
// eighteenth round -> this one, the whole 20,000 words: English to German 1,667.5 M -> 1,608.7 M (-3.5 %),
// German to English 1,412.7 M -> 1,386.7 M (-1.8 %). tools/translate over the 20,000 words, eleven paired
// runs on one core while another job kept two cores busy: A/B median CPU time 0.993 each way (the spread of
// the pairs, 0.82-1.10, is the host's). Peaks: 103 MiB and 132 MiB, as before. Opening a full set: 22 and
// 26 ms. The RealText cases, the eighteenth round, this round and its profile-guided build in turn on one
// core: English to German 17,100-20,000, 17,400-20,700 and 21,100-25,400 words per CPU-second; German to
// English 15,900-21,300, 18,800-20,900 and 23,000-23,200 (the host ran slower than in the eighteenth
// round). Mixed lookups, six alternations on one core (the eighteenth round, this round, its profile-guided
// build): German to English medians 1,036 / 1,029 ns, 943 / 979 ns (1.02-1.06 M a second, measured
// directly; runs of 939-1,077 ns) and 910 / 947 ns; English to German 475-498, 429-491 and 393-411 ns.
//
// Still not shown: 30,000 words per CPU-second on real text, in either build. About a tenth of a German to
// English run is spent in the system's positioned reads of store records (15,000 a run, one per record
// block; 18,900 of the 21,600 records read are distinct, so a larger cache of blocks would save little);
// the stores are read, not mapped, to keep the run's resident memory under its limit.
//
// Twentieth round (the same machine). Changes: the key-index file beside each store (version 5) holds the
// store's record bounds in the compact form the stores keep them in, written by the importer and mapped
// read-only at open, so a run no longer reads the record index a chunk at a time (a German to English run of
// 20,000 words makes 13,660 positioned reads instead of 15,271, none of them of 12 KiB); a word's group is
// handed out inline unless it is the list's empty group; the passes run under a step trace go through
// functions of their own; parsed meanings note that no translation holds a slash and no note is a code 7 or
// 8, so the German slash check and the English target-code strip skip them. Translations are the same byte
// for byte (both quality sets, the 20,000 words each way, a text translated twice in one run).
//
// Instructions (callgrind, QT_HASH_SEED=0, inclusive in TCustomTransThreadPlain::TranslateText), the
// nineteenth round -> this one, the whole 20,000 words: English to German 1,608.7 M -> 1,581.3 M (-1.7 %),
// German to English 1,386.7 M -> 1,351.6 M (-2.5 %); on 300 lines, where the record index's chunks weigh
// more, -4.5 % and -7.6 % from the record bounds alone. tools/translate over the 20,000 words, eleven paired
// runs on one core in a quiet hour (without the meanings' notes): A/B median CPU time 0.966 (German to
// English, 0.670 s: about 29,900 words per CPU-second with start-up and opening included) and 0.983 (English
// to German, 0.775 s); in a busy hour 0.969 and 1.054 (pairs from 0.77 to 1.13). Peaks: 103 MiB and 134 MiB
// (+2.5 MiB: the mapped record bounds are resident once read, like the arrays they replace, which reused
// freed heap). Opening a full set: 11.5 and 14-16 ms (the nineteenth round on the same host: 10.4-10.8 and
// 12.6-12.9 ms); mixed lookups as before (German to English 825-835 ns, English to German 392-397 ns, in a
// quiet hour). The RealText cases, the nineteenth round and this one in turn on one core (in the quiet hour
// this one without the meanings' notes, which save 0.14 % of instructions): in a quiet hour German to English
// 27,300-30,300 and 26,300-32,500 words per CPU-second (medians 27,500 and 30,600), English to German
// 23,600-28,600 and 25,700-28,300 (medians 27,700 and 27,600); in a busy hour German to English 20,800-29,200
// and 22,900-29,800, English to German 18,000-21,900 and 18,300-22,300.
//
// In the busy hours a cpu-clock profile of the English to German case puts an eighth of the time inside
// TranslateText in the kernel's zeroing of fresh heap pages: the run's caches of parsed entries and readings
// grow with the text (about 50 MB over 20,000 words), and on this virtual machine first touches cost far more
// than on a desktop. Leaving freed memory committed (MIMALLOC_ALLOW_DECOMMIT=0) changed nothing, so the cost
// is the growth, not churn.
//
// Twenty-first round (the same machine, a middling hour). Change: the run's parsed entries, the one cache of
// a run without a bound, start again with the lookup answers that share their meanings once 16,384 are kept,
// between texts only (the sentence list, cleared, with no nested list sharing them). Neither text below
// reaches the bound, so translations and figures are unchanged; the bound caps a long document's growth.
//
// Text length. 100,000 words of the lexicon's example sentences each way (the selection above, the same
// seeds, drawn on to 100,000 words), tools/translate on one core, two runs of each build: English to German
// 21,300-22,400 words per CPU-second plain and 26,600-27,500 profile-guided, German to English
// 23,400-24,700 and 27,000-28,500; peaks 164 MB and 202 MB (heap about 110 MB each, against about 50 MB
// after 20,000 words). A word costs a twentieth to a tenth more than in the 20,000-word text: the caches'
// working set grows. With a bound of 8,192 entries the peaks fall to 142 MB and 178 MB, but English to
// German then takes 4.4 % more instructions (7,127.8 M -> 7,444.5 M: entries parsed and words looked up
// again after each new start), so the bound sits above what 100,000 words keep (12,300 and 13,900 entries).
//
// The 20,000 words, the benchmark's cases, two runs of each build in turn on one core: RealText English to
// German 23,500-25,500 plain and 28,800-30,700 profile-guided, German to English 18,900-26,300 and
// 28,000-28,700; BothOpen 24,600-27,700 / 31,400-32,100 and 22,500-26,500 / 28,500-29,000; LongSentences
// (800-word sentences) 29,300-34,400 / 34,400-36,800 and 32,200-37,100 / 39,300-39,400 words per CPU-second.
// Peaks through tools/translate: 103 MiB and 134 MiB. Mixed lookups: English to German 453-456 ns (2.2 M a
// second), German to English 1,003-1,009 ns (991,000-997,000 a second; 825-835 ns in the last round's quiet
// hour); a full set opens in 17-19 ms and 20-21 ms; both pairs open keep 58 MB resident, all of it mapped
// dictionary pages.
//
// Where English to German spends its time outside the engine's own code (cpu-clock, four runs): a tenth in
// the kernel, about half of that in the positioned reads of store records (11,667 a run) and a third in the
// zeroing of fresh heap pages. Half of those reads fetch a 4 KiB block read before (5,729 distinct of
// 11,468), mostly a neighbour of a record read earlier; a per-thread cache of the last 1,024 blocks of each
// store would serve a third of them for 8 MB more, under 2 % of the run, so it was not built.
//
// Short sentences. The same 20,000 English words joined into 25 sentences of about 800 words take a quarter
// less CPU time through tools/translate than in their 2,327 ordinary sentences (0.54-0.56 s against 0.74 s in
// one hour, 0.84-0.90 s against 1.03-1.16 s in a busier one), though they take a tenth more instructions
// (1,761.3 M against 1,606.9 M for the whole run): a short sentence runs each of the many passes over a few
// words, so the processor keeps fetching code it has not run lately. The profile-guided build, which lays out
// the code by how it ran, narrows the gap to about a tenth. Two ways to help the plain build gave nothing
// measurable: the program's code moved onto 2 MB pages at start (0.81-0.86 s against 0.82-0.87 s), and the
// functions laid out hottest first from a sampled profile (-ffunction-sections with a symbol ordering file:
// 0.90-0.98 s against 0.90-0.94 s). Nor did smaller code: -O2 in place of -O3 ran as fast (English to German
// 0.62-0.68 s against 0.62-0.65 s), and -Os a third slower (0.85-0.88 s).

// Twenty-second round (the same machine, very busy: load average 21-28 on 8 cores from other builds; no
// hardware counters in this virtual machine, so CPU times only, and they spread by a fifth to a third
// between runs of one binary). The engine as the twenty-first round left it, measured with the cases added
// this round (RealText100k, OneLine16k, and the heap and mapped-file split of what is resident at the end):
//
//                                  words/CPU-s   peak_MB   anon_MB (heap)   file_MB (mapped pages)
//   RealText_EnglishGerman         18,300        106       60               46
//   RealText_GermanEnglish         16,400        135       56               79
//   RealText100k_EnglishGerman     26,900        161       115              46
//   RealText100k_GermanEnglish     22,600        195       117              79
//   OneLine16k_EnglishGerman       18,600        168       120              46
//   OneLine16k_GermanEnglish       14,900        197       119              79
//
// tools/translate (CPU time with opening, peak): 20,000 words 0.90-1.12 s / 103 MiB English to German and
// 0.80-1.25 s / 134 MiB German to English; one word 55-66 ms / 51 MiB and 61-83 ms / 59 MiB (opening the
// dictionaries costs well under 200 ms of CPU in a fresh process).
//
// What the split shows about the 120 MB goal:
//  - The mapped pages are the same at 20,000 and at 100,000 words: German to English keeps 79 MB of mapped
//    files resident (deu1.so.keys 50.5 of its 51.7 MB, deueng1.sg.keys 8.9 of 9.0, deueng1.szw.keys 3.9 of
//    3.9, besides the program and its libraries), English to German 46 MB. No walk over all keys makes them
//    so (a page-fault profile of 1,500 German lines shows only the searches and the checks at open): the
//    kernel maps the page cache's large blocks of a file whole at a fault, so a few thousand searches leave
//    the index resident. Advice on the mapping (MADV_RANDOM, MADV_NOHUGEPAGE) changed neither the peak nor
//    the mapped pages measured at the end; giving back the pages behind a walk over all keys (MADV_DONTNEED)
//    changed nothing either, as no such walk runs in these texts. Tried and left out. Under 120 MB German to
//    English needs the key text read otherwise than through the mapping (positioned reads into a small
//    cache, as the records are read) or a smaller index, besides a smaller heap.
//  - The heap of one 16,000-word line (119-120 MB) is as large as that of 100,000 words in 4,600 lines
//    (115-117 MB): the run's caches start again only between texts, and one line is one text, so a bound
//    between texts cannot lower that peak. The words of the sentence and their readings themselves are the
//    rest.
// Twenty-second round (the same machine, very busy: load average 21-28 on 8 cores from other builds; no
// hardware counters in this virtual machine, so CPU times only, and they spread by a fifth to a third
// between runs of one binary). The engine as the twenty-first round left it, measured with the cases added
// this round (RealText100k, OneLine16k, and the heap and mapped-file split of what is resident at the end):
//
//                                  words/CPU-s   peak_MB   anon_MB (heap)   file_MB (mapped pages)
//   RealText_EnglishGerman         18,300        106       60               46
//   RealText_GermanEnglish         16,400        135       56               79
//   RealText100k_EnglishGerman     26,900        161       115              46
//   RealText100k_GermanEnglish     22,600        195       117              79
//   OneLine16k_EnglishGerman       18,600        168       120              46
//   OneLine16k_GermanEnglish       14,900        197       119              79
//
// tools/translate (CPU time with opening, peak): 20,000 words 0.90-1.12 s / 103 MiB English to German and
// 0.80-1.25 s / 134 MiB German to English; one word 55-66 ms / 51 MiB and 61-83 ms / 59 MiB (opening the
// dictionaries costs well under 200 ms of CPU in a fresh process).
//
// What the split shows about the 120 MB goal:
//  - The mapped pages are the same at 20,000 and at 100,000 words: German to English keeps 79 MB of mapped
//    files resident (deu1.so.keys 50.5 of its 51.7 MB, deueng1.sg.keys 8.9 of 9.0, deueng1.szw.keys 3.9 of
//    3.9, besides the program and its libraries), English to German 46 MB. No walk over all keys makes them
//    so (a page-fault profile of 1,500 German lines shows only the searches and the checks at open): the
//    kernel maps the page cache's large blocks of a file whole at a fault, so a few thousand searches leave
//    the index resident. Advice on the mapping (MADV_RANDOM, MADV_NOHUGEPAGE) changed neither the peak nor
//    the mapped pages measured at the end; giving back the pages behind a walk over all keys (MADV_DONTNEED)
//    changed nothing either, as no such walk runs in these texts. Tried and left out. Under 120 MB German to
//    English needs the key text read otherwise than through the mapping (positioned reads into a small
//    cache, as the records are read) or a smaller index, besides a smaller heap.
//  - The heap of one 16,000-word line (119-120 MB) is as large as that of 100,000 words in 4,600 lines
//    (115-117 MB): the run's caches start again only between texts, and one line is one text, so a bound
//    between texts cannot lower that peak. The words of the sentence and their readings themselves are the
//    rest.

// Twenty-second round (same machine, load from seven other builds: CPU times of one binary spread by up to
// a half between runs, so every figure is paired, the binaries before and after run one after the other).
// The run's caches are bounded in bytes and forget their oldest answers as the text goes (two generations,
// an answer asked again moving to the newer one: TBoundedCacheTable), so one long line is bounded too; the
// key-index files are no longer mapped but read with positioned reads into 8 MB of 1 KB blocks a thread,
// their record bounds read at open. The translations are the same byte for byte (the four quality sets,
// the 100,000 words and the 16,000-word line each way through tools/translate).
//
//                                  words/CPU-s (two pairs)           peak_MB        anon_MB        file_MB
//   RealText100k_EnglishGerman     22,800 / 18,300 -> 14,100 / 18,300  161 -> 91   115 -> 74   46 -> 17
//   RealText100k_GermanEnglish     25,100 / 27,200 -> 16,300 / 19,000  195 -> 103  117 -> 87   79 -> 16
//   OneLine16k_EnglishGerman       19,200 / 22,200 -> 16,700 / 23,000  169 -> 146  120 -> 127  46 -> 17
//   OneLine16k_GermanEnglish       22,100 / 15,900 -> 21,100 / 16,600  197 -> 147  119 -> 131  79 -> 16
//
// Hit rates against the bounds (RealText100k, English to German / German to English; WRENFIELD_BENCH_ENTRY_MB
// and WRENFIELD_BENCH_ANSWER_MB set other bounds, entry_hit_pct and answer_hit_pct report them):
//   entries / answers   entry hits    answer hits   heap at the end
//   none / none         64 / 47 %     80 / 78 %     115 / 125 MB
//   2 / 3 MB            45 / 22 %     54 / 55 %     60 / 69 MB
//   4 / 6 MB            46 / 23 %     62 / 62 %     63 / 73 MB
//   6 / 8 MB (chosen)   47 / 25 %     65 / 65 %     64 / 75 MB
//   12 / 16 MB          50 / 29 %     72 / 72 %     77 / 91 MB
//   24 / 32 MB          56 / 36 %     78 / 77 %     102 / 117 MB
//
// bench_dictionary_lookup, paired (lookups a second; the kind lists are 65,536 headwords drawn uniformly,
// the worst case for a block cache): English plain 1.75-2.72 M -> 0.51 M, accented 1.48-2.24 M -> 1.49 M,
// missing 1.49-2.74 M -> 1.01-1.38 M; German plain 1.78-1.93 M -> 0.36-0.38 M, accented 1.71-1.86 M ->
// 0.37-0.38 M, transcribed 0.56-0.60 M -> 0.20 M, missing 0.61-0.73 M -> 0.24-0.25 M. Opening a full set
// 25 / 35 ms -> 4 / 5 ms; both pairs open 61 MB resident -> 1 MB. tools/translate on one word (a fresh
// process, CPU time): 0.12-0.25 s -> 0.14-0.27 s each way.
//
// What it shows: the peak at 100,000 words is under 120 MB each way. The 16,000-word line's heap is no
// longer the caches' (they hold 8-10 MB there too) but the sentence's own: 16,000 words with their
// readings, each a full copy of its meaning (TMeaning, 736 bytes) -- a compact reading is what brings that
// line under 120 MB. The speed paid for it: the key reads miss a block about once in thirty on real text
// (63,000 reads of the file for 20,000 English words, 92,000 for German, against 11,000-14,000 reads of
// records before) and nearly every probe of a random headword list misses (about 1 us a read from the page
// cache), and the bounded caches parse more entries again; on real text that is 0-35 % more CPU time in these
// paired runs, on the uniform lookup lists three to five times. Not done: the probe's collation keys
// prepared once per lookup (the transcribed and missing German lookups still run the relaxed passes and
// the umlaut retry after the exact search), a second in-memory level of sampled prefixes below the probe
// tree (one block read a search in place of three or four), compact readings in the caches and the words.
//
// Twenty-third round (same machine, loaded by seven other builds: wall times two to five times the CPU
// times). Reading the key index in place did not pay on this machine: every block a run has not read yet
// costs a system call, and a run reads most of its blocks only once (20,000 German words made 108,000
// reads against 14,000 with the mapped file; a cache four times larger still made 102,000), so a cache of
// blocks cannot win them back. Held samples (the prefixes of every 16th key) narrowing each search to 16
// keys and blocks of 256 bytes brought it to about two reads a random lookup, still three to ten times
// slower than the mapping. The key-index files are therefore mapped again by default
// (TKeyIndex::SetReadInPlace keeps the reads in place on request; WRENFIELD_KEYS_IN_PLACE=1 here); the
// walks over every key read the file in runs instead of touching every page of the mapping. Paired against
// the previous main (whole process, five runs each in turn, medians; the translations of the four quality
// sets the same byte for byte):
//
//                                  CPU s (main -> branch, ratio)     peak MiB (main -> branch)
//   RealText100k_GermanEnglish     6.54 -> 6.80  (1.03, 0.99-1.07)   179.1 -> 150.9
//   RealText100k_EnglishGerman     9.08 -> 8.76  (1.02, 0.93-1.04)   130.4 -> 106.5
//   OneLine16k_EnglishGerman       (one pair) 0.85 -> 0.87           165.9 -> 164.4
//   OneLine16k_GermanEnglish       (one pair) 0.95 -> 0.53           197.4 -> 197.4
//
// The peak at 100,000 words falls by 24-28 MB each way (the bounded caches); the 16,000-word line's peak is
// the sentence's own readings and the mapped pages, unchanged. The CPU time is within the noise of these
// runs, the medians 2-3 % above main's (the bounded caches parse more entries again at 100,000 words).

// Twenty-fourth round (same machine, load average 20-34 from seven other builds; every figure paired against
// the previous main, whole process pinned to one core, medians). Change: a German lookup no longer prepares
// the word again nor walks for a relaxed pass that would start where an earlier walk ended without a hit and
// compare the entries there alike (see findImpl). Translations are the same byte for byte (the four quality
// sets and their reverse directions, the case tables, 60,000 words of lexicon example sentences each way)
// and 10.1 M lookups of the lookup benchmark's lists under four sets of options gave the same answers.
//
//                                          main -> branch (A/B CPU, median of the pairs)
//   tools/translate, 60,000 German words   3.43 s -> 3.45 s (1.006), peak 141.8 -> 141.8 MiB
//   tools/translate, 60,000 English words  4.11 s -> 3.82 s (0.954; 1.10 in a noisier run), 102.8 MiB
//   tools/translate, one German line of    1.50 s -> 1.69 s (0.94: the pairs spread 0.76-1.26, three
//     16,000 words                         each), peak 195.7 MiB both
//   tools/translate, one German word       0.163 s -> 0.160 s (1.00), 58.1 MiB both
//     (start-up and opening)
//
// Where the heap of the 16,000-word German line goes (a heap profile of tools/translate with the allocator's
// functions profiled, 104.7 MB at its peak): the words themselves 34.4 MB (about 18,500 TExprWordDe of 1,856
// bytes each: some fifty texts a word, most of them empty, and the generation and translation records), the
// readings 11.6 MB (TMeaning, 736 bytes), the parsed meanings of the bounded entry cache 10.5 MB, other texts
// 9.5 MB, the renderings 5.1 MB, and 16.7 MB in smaller places. A compact reading alone would take at most
// about 8 MB of that peak; the line comes under 120 MB only with smaller words too (their rarely used texts
// and records kept apart), besides the 75 MB of mapped key-index pages German to English keeps resident.

// Twenty-fifth round (same machine, load average 30-36 from other builds: wall times five to seven times the
// CPU times; every figure paired against the previous main, whole process, medians of the pairs). The
// key-index files read in place by default against mapped (main); the default stays mapped (see the end of
// this note), and WRENFIELD_KEYS_IN_PLACE=1 reads them in place here. Mapping them cannot keep them small:
// the system maps the page cache's large blocks of a file whole at a fault, so that ten random touches of
// deu1.so.keys made 12.5 MB of it resident, a hundred 30 MB, a thousand 43 MB of its 50 MB (advice on the
// mapping changed nothing), and translating one German word left 37 MB of it resident. The translations on
// the real dictionaries were the same byte for byte (the four quality sets and 20,000 words each way through
// tools/translate).
//
//                                    main (mapped) -> in place by default (CPU s, peak)
//   tools/translate, one German word     0.133 s, 58.0 MiB -> 0.091 s, 40.1 MiB (opening, fresh process)
//   tools/translate, one English word    0.113 s, 53.2 MiB -> 0.078 s, 36.1 MiB
//   tools/translate, 20,000 German       1.41 s, 123.9 MiB -> 2.32 s, 76.7 MiB (A/B 1.65, 1.30-1.81)
//   tools/translate, 20,000 English      1.63 s, 89.3 MiB -> 2.40 s, 71.7 MiB (A/B 1.49, 0.82-1.91)
//   RealText_GermanEnglish               1.85 s, 128.4 MiB -> 2.13 s, 80.1 MiB (A/B 1.08, 0.96-1.53)
//   RealText100k_GermanEnglish           7.76 s, 150.9 MiB -> 9.50 s, 102.9 MiB (A/B 1.23, 1.16-1.30;
//                                        user time 1.05: the rest is the system's reads)
//
// bench_dictionary_lookup, the same code with the files mapped and read in place (one run each, in turn;
// lookups a second on the uniform lists of 65,536 headwords, the worst case for the thread's blocks): English
// plain 2.10 M -> 0.18 M, accented 2.12 M -> 1.30 M, missing 2.11 M -> 0.40 M; German plain 1.12 M -> 0.09 M,
// accented 1.00 M -> 0.11 M, transcribed 0.38 M -> 0.07 M, missing 0.47 M -> 0.08 M (1.3-2.3 reads of the
// file a lookup). Opening a full set (in a process that opened it before): 36 -> 10 ms English, 43 -> 12 ms
// German.
//
// What it shows: the peak of 100,000 German words falls under 120 MB (the block caches hold 8 MB a thread of
// it), opening costs a third less CPU in a fresh process, but on this loaded machine every block a thread
// reads the first time costs a system call of about 3 us, and a run reads most of its blocks once: a fifth to
// two thirds more CPU time on real text, ten times more on the uniform lookup lists. What would win it back
// is fewer reads a search, not a larger cache: a layout in which a search's range of keys (their prefixes,
// entries and text) lies in one block, so that a search that misses costs one read, or a smaller index held
// in memory (front-coded keys in runs of sixteen under the samples). The 16,000-word line's peak (195 MiB
// German to English, 120 MB of it heap) is the sentence's own words and readings, untouched here.
//
// A fault found on the way: with the generated set of the lookup differential test read in place (it read its
// key-index files mapped only), 1,310 of 400,566 answers differed from the store read as text (853 German,
// 457 English, none French). The first: FindKey "Bçñßsté" found the key at 392 read in place, where the store
// read as text (and the mapped index, whose probe tree probes the same keys) inserts it at 399. The key is
// there: the comparison is no strict weak order over keys with ß, apostrophes and soft hyphens (their
// prefixes are 0), so a binary search that probes other keys may end elsewhere, and the samples narrowed the
// range to other keys than the store's search probes. A search read in place now probes the same keys (a
// sample's prefix is taken from memory where the search probes it), and the test compares the set read in
// place too.
//
// With that search, read in place against main's mapping (paired, the same load): RealText_GermanEnglish 2.03
// s, 128.7 MiB -> 2.58 s, 80.3 MiB (A/B 1.27, 1.27-1.44); lookups a second read in place (one run): English
// plain 0.11 M, accented 0.71 M, missing 0.19 M; German plain 0.08 M, accented 0.10 M, transcribed 0.06 M,
// missing 0.08 M; opening a full set 12 / 19 ms. The default stays mapped: read in place, the memory goal is
// met at the price of the CPU time goal, until a search that misses costs one read (see above).

// Twenty-sixth round (same machine, load average 30-38 from other builds). Tried and not kept: the key-index
// files mapped, their resident pages bounded. Searches noted the 64 KB blocks of keys they read; when a
// generation had noted half the budget, the blocks it had not noted were unmapped (MADV_DONTNEED on the
// read-only mapping: the next touch is a fault served from the page cache). MADV_COLD left every page
// mapped; MADV_PAGEOUT dropped the pages from the page cache too (the next touch reads the file) and gives
// back nothing another process maps as well. RealText_GermanEnglish (20,000 words, CPU s / peak MB / mapped
// file MB at the end): no bound 1.88 / 122.6 / 74.9; 40 MB 8.86 / 104.8 / 55.2; 32 MB 9.85 / 100.4 / 48.5;
// 16 MB 15.9 / 93.9 / 41.4. tools/translate with 16 MB: 60,000 German words 5.65 s, 139 MiB -> 34.9 s,
// 122 MiB; the German line of 16,000 words 1.70 s, 194 MiB -> 10.9 s, 163 MiB. The peak falls by 18-29 MB
// at four to eight times the CPU time: real text reads keys all over the index and a search reads four
// blocks far apart (prefixes, next prefixes, entries, text), so nearly every block is noted and most
// unmapped blocks fault back soon after. Only a layout in which a search reads one block would let any
// bound on the mapping pay.
//
// Main's figures in that round (whole process pinned to one core, medians of five runs, CPU user + system):
// RealText100k German to English 9.0 s, 147 MiB; English to German 7.3 s, 104 MiB; one line of 16,000 words
// 1.67 s, 194 MiB German to English, 1.57 s, 164 MiB English to German; opening in a fresh process (one
// word) 0.19 s German, 0.18 s English. bench_dictionary_lookup, lookups a second: English plain 1.74 M,
// accented 2.03 M, missing 1.95 M; German plain 1.00 M, accented 0.94 M, transcribed 0.36 M, missing 0.42 M.

// Twenty-seventh round (same machine, load average 34-40 from other builds). Looked at, not changed: the
// German lookups that miss or take an ae/oe/ue/ss spelling. No change to the engine was kept this round; the
// lookup benchmark counts its kind loops alone under callgrind (--collect-atstart=no), without the making of
// the lists. Figures of main (the plain release build, whole process on one core, one run; lookups a second):
// English plain 1.72 M, accented 2.03 M, missing 1.68 M; German plain 1.75 M, accented 1.18 M, transcribed
// 0.39 M, missing 0.54 M. tools/translate over 100,000 words: German to English 6.7 s, 149 MiB peak; English
// to German 10.4 s, 106 MiB.
//
// Where a German lookup goes (instructions a lookup, callgrind, the kind loops of 131,072 lookups): plain
// 2,427, accented 2,994, transcribed 10,036, missing 7,770. Of a transcribed lookup: the key searches 1,205
// (the exact search that misses and, for a third of the words, the search of the word with its umlauts
// restored), the preparations of the word for the passes about 1,630 (2.1 a lookup besides the search's, each
// a text, its traits and its walk prefixes), the full comparisons of the walks about 2,840 (3.9 a lookup,
// about 720 instructions each: the entry folded by the German expansion, the walk and its tie-break), and
// findImpl's own loops and checks 2,260. Passes a lookup (counted, the kind loop alone): a missing word
// considers 4.9 relaxed passes, leaves 2.2 out as ending alike where an earlier walk ended, walks 2.4 (first
// letter lowered 1.04, whole word lowered 0.24, folded 0.47, 0.31 and 0.31) and prepares 2.1 texts; 0.04 of
// them go on to the umlaut retry. A transcribed word walks 2.3 passes (1.01, 0.18, then folded 0.81, 0.13,
// 0.13), prepares 2.1 texts, compares 3.9 entries in full, and 0.38 of them go on to the umlaut retry (the
// rest are found before it: by the exact search, the accented words without ä, ö, ü or ß, or by a relaxed
// walk, the ß words).
//
// What it shows: the four kinds differ by their relaxed passes, not by the search: a missing German word
// costs three plain hits, a transcribed one four. Half the walks are folded ones, and there an entry outside
// ASCII is told apart by the walk prefixes only when the entry's first eight characters are ASCII letters
// (TPreparedCompare::startsWithAsciiLetters); a shorter entry such as "Bär" is folded and walked in full.
// Tried and not kept: telling such an entry apart by its ASCII letters up to the first weight that differs
// from the word's (they carry the same weights folded or not). The translations stayed the same byte for byte
// (the four quality sets, 100,000 words each way), but it saved little: instructions a lookup, missing
// 7,770 -> 7,455 (-4.0 %), transcribed 10,036 -> 10,026 (-0.1 %), accented unchanged: the full comparisons of
// the folded walks seem to be mostly with entries sharing the word's first letters. What is left to try: the
// preparations sharing one lowering and one set of traits for all the passes of a lookup, and the relaxed
// passes of a capitalised word (each prepares the word again) told apart at once where the entries around the
// insertion point cannot compare equal under any of them.

// Twenty-eighth round (same machine, load average 30-50 from other builds; whole process pinned to one core,
// every figure paired against the previous main, three or five pairs, medians). What made the key-index files
// resident at open was not the searches: the 64 keys sampled at open to check each file against its store
// read four parts of the mapping each, and every fault maps the 64 KB around the page it touched (measured
// here: one random touch of deueng1.sg.keys made 64 KB resident, ten 512 KB, a hundred 4.4 MB of its 8.8 MB;
// advice on the mapping changes none of it). Opening left 16 MB of deu1.so.keys and nearly all of the
// reference files resident before a word was translated. The checks now read the sampled keys from the file,
// and so do the walks over every key (the lookup and phrasal-verb key filters, the hyphen keys), mapped or
// not; a thread's key blocks (read in place) are no longer cleared when made. The translations are the same
// byte for byte (the four quality sets and 100,000 words each way through tools/translate).
//
//                                          main -> branch
//   tools/translate, one sentence          CPU 0.191 -> 0.211 s (A/B 0.95), peak 59.1 -> 33.5 MiB
//     German to English (fresh process)
//   tools/translate, one sentence          CPU 0.175 -> 0.137 s (A/B 0.84), peak 53.6 -> 31.0 MiB
//     English to German
//   RealText_GermanEnglish (20,000 words)  CPU 1.63 -> 1.67 s (A/B 1.04, 0.94-1.04), peak 122.8 -> 119.4 MiB;
//                                          14,500-15,500 -> 14,500-14,700 words per CPU-second
//   RealText_EnglishGerman                 CPU 1.89 -> 1.89 s (A/B 1.07, 0.87-1.10), peak 91.8 -> 88.5 MiB;
//                                          12,000-13,900 -> 11,400-14,200 words per CPU-second
//   RealText100k_GermanEnglish             CPU 7.65 -> 8.54 s (A/B 1.08, 0.90-1.12), peak 149.5 -> 145.8 MiB
//   RealText100k_EnglishGerman             CPU 7.85 -> 7.82 s (A/B 0.99, 0.96-1.06), peak 106.6 -> 103.1 MiB
//   OneLine16k_GermanEnglish               CPU 2.05 -> 1.94 s (A/B 1.03, 0.91-1.08), peak 197.8 -> 193.9 MiB
//   OneLine16k_EnglishGerman               CPU 2.03 -> 2.33 s (A/B 1.15, 0.97-1.26), peak 163.3 -> 159.8 MiB
//   OpenOneSentence (this file, branch)    German to English 33.3 MB peak (14.3 heap, 19.0 mapped files),
//                                          English to German 31.1 MB (12.6, 18.6)
//
// The CPU ratios are within the spread of these runs (the same binary's words per CPU-second spread from
// 8,100 to 16,100 at 100,000 German words). A long text still leaves the whole key index resident: the
// searches' own faults cover it (72 MB German to English at 100,000 words, against 75 MB before). Read in
// place (WRENFIELD_KEYS_IN_PLACE=1) the same run peaks at 101.3 MiB against 146.0 MiB mapped, but takes 13.1
// s of CPU against 10.0 s (paired, A/B 1.32, 1.31-1.42; system time 2.7 s against 1.0 s: a read for every key
// block a search misses), so the default stays mapped. Where the heap of 100,000 German words goes (heaptrack
// of tools/translate with the C library's allocator, 61 MB at its peak): texts 13 MB spread over many
// callers, parsed meanings 8 MB, the lookup key filter 4.7 MB, record bounds read at open 3.9 MB, the
// category lookup cache 3.5 + 1.4 MB, English word forms 2.4 MB, lookup memos 2.2 MB, the separable verbs'
// keys 1.5 + 1.5 MB, the phrase-start memo 1.5 + 1.3 MB; the tables of the exact-lookup and base-form answers
// (4,096 each) are not among the twenty largest (0.8 MB and less, about 1 MB each with their texts) and are
// left bounded in entries. The 16,000-word line's heap (117-122 MB) is the sentence's own words and readings.

// Twenty-ninth round (same machine, load average 30-40 from other builds). Where the 16,000-word line's
// memory goes (tools/translate, one line each way): German to English 116 MiB of the process's own memory and
// 73 MiB of mapped files at their highest (the key indexes and the libraries), English to German 114 and 40.
// A heap profile (heaptrack of the same binary with the C library's allocator, 102 MB at its peak German to
// English) names the sentence's words first: 34.4 MB for 18,536 words of 1,856 bytes, then the dictionary's
// parsed meanings 11.3 MB, texts 10.7 MB over many callers, the readings 11.8 MB (736 bytes each), the
// candidate renderings 5.3 MB, the groups 4.3 MB, the record bounds read at open 3.9 MB and the punctuation
// records 2.3 MB. The word's one-byte fields now lie together instead of each padding to the next field, and
// the fields nothing reads or writes are gone (the gender-case records of the word, the group and the
// reading, three rule texts of the word): a German word 1,856 -> 1,584 bytes, an English one 1,776 -> 1,504,
// a reading 736 -> 592, a group 472 -> 328. The translations are the same byte for byte (the four quality
// sets and the line each way).
//
//                                        main -> branch (tools/translate, VmHWM, two runs each)
//   one line of 16,000 words, German     192.2 MiB -> 184.5 MiB (heap at its peak 102.4 -> 93.6 MB)
//   one line of 16,000 words, English    159.7 MiB -> 149.6 MiB (heap 88.6 MB at its peak after)
//
// What remains at the German line's peak (heap 93.6 MB): the words 29.4 MB, the dictionary's parsed
// meanings 11.3 MB, texts 10.6 MB, the readings 9.3 MB, the renderings 5.3 MB, the record bounds 3.9 MB, the
// groups 3.0 MB. A word still holds 37 texts (24 bytes each, most of them null in most words), its
// rendering's record (240 bytes) and three feature sets of 32 bytes; the next step is the rarely set texts
// and records held out of line, which touches every pass that names them.
