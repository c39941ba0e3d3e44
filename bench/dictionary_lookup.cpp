// Speed of the dictionary lookup the translation engine makes for every word.
//
// Generated set: Find on an indexed, scrambled main dictionary of 200,000 entries, for words it holds and
// words it does not, with the file held in memory and read from disk (4,096 probe words, cycled).
//
// Real set: the dictionaries the import tool builds into the program folder (build/release/translator, or
// the folder named by WRENFIELD_DICTIONARY_DIR). A mixed list of one million words per direction (exact
// headwords, capitalised and all-capital words, German words written with ae/oe/ue/ss, inflected forms
// that are no headwords, typos) looked up the way the engine does, on one and on two threads sharing the
// stores (each thread with its own dictionary objects), in memory and from disk; the open of a pair's
// full set (main, phrase and reference dictionaries) and the resident memory with both pairs open.
// Without the real files the mixed lookups run on the generated set.

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "platform/heap_pages.h"
#include "tools/dictionary-import/reference_forms.h"
#include "tools/dictionary-import/store_output.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

// The heap as the programs set it up.
[[maybe_unused]] const bool largeHeapPages = wf::PreferLargeHeapPages();

using namespace Qt::StringLiterals;

constexpr int EntryCount = 200000;
constexpr int ProbeCount = 4096;
constexpr int ProductId = 19;
constexpr int MainVariant = 1;

// English-looking headwords built from syllables: single words, capitalised names, a few two-word
// phrases and homograph numbers, with a German-looking rendering line.
QString makeWord(std::mt19937& random) {
    static const QStringList onsets = {u""_s,   u"b"_s,  u"c"_s,  u"d"_s,  u"f"_s,  u"g"_s,  u"h"_s,
                                       u"l"_s,  u"m"_s,  u"n"_s,  u"p"_s,  u"r"_s,  u"s"_s,  u"t"_s,
                                       u"v"_s,  u"w"_s,  u"br"_s, u"ch"_s, u"cl"_s, u"dr"_s, u"fl"_s,
                                       u"gr"_s, u"pl"_s, u"sh"_s, u"st"_s, u"th"_s, u"tr"_s, u"str"_s};
    static const QStringList vowels = {u"a"_s,  u"e"_s,  u"i"_s,  u"o"_s,  u"u"_s,
                                       u"ea"_s, u"ou"_s, u"ai"_s, u"oo"_s, u"y"_s};
    static const QStringList codas = {u""_s,  u""_s,   u"n"_s,  u"r"_s,  u"s"_s,  u"t"_s,    u"l"_s,
                                      u"m"_s, u"ck"_s, u"nd"_s, u"ng"_s, u"st"_s, u"tion"_s, u"ness"_s};
    auto pick = [&](const QStringList& list) {
        return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
    };
    QString word;
    const int syllables = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < syllables; ++i)
        word += pick(onsets) + pick(vowels) + (i + 1 == syllables ? pick(codas) : QString());
    return word;
}

struct Corpus {
    QTemporaryDir dir;
    QString path;
    QStringList present;
    QStringList absent;
};

const Corpus& corpus() {
    static const std::unique_ptr<Corpus> data = [] {
        auto c = std::make_unique<Corpus>();
        std::mt19937 random(20240601);
        QList<wf::TIndexedEntry> entries;
        QSet<QString> keys;
        entries.reserve(EntryCount);
        while (entries.size() < EntryCount) {
            QString key = makeWord(random);
            const unsigned shape = random() % 20;
            if (shape == 0) key[0] = key[0].toUpper();
            if (shape == 1) key += u' ' + makeWord(random);
            if (shape == 2) key += u"~2"_s;
            keys.insert(key);
            entries.append({key, u"n|"_s + makeWord(random) + u"ung, "_s + makeWord(random) + u"heit"_s});
        }
        wf::TIndexedFileOptions options;
        options.CompareLanguage = wf::LanguageIndexToNumber(wf::LanguageEnglish);
        options.Scrambled = true;
        options.ProductId = ProductId;
        options.ScrambleVariant = MainVariant;
        options.SortKey = [](const QString& key) { return key.section(u'~', 0, 0); };
        c->path = c->dir.filePath(u"engdeu1.sg"_s);
        for (int i = 0; i < ProbeCount; ++i)
            c->present.append(entries[static_cast<qsizetype>(random() % EntryCount)].Key.section(u'~', 0, 0));
        while (c->absent.size() < ProbeCount) {
            const QString word = makeWord(random) + u"x"_s;
            if (!keys.contains(word)) c->absent.append(word);
        }
        if (!wf::WriteIndexedEntryFile(c->path, std::move(entries), options)) std::abort();
        return c;
    }();
    return *data;
}

struct Dictionary {
    wf::TDictionaryEntriesLocalFile store;
    std::unique_ptr<wf::TTransDictionary> dictionary;
};

std::unique_ptr<Dictionary> openDictionary(bool inMemory) {
    auto d = std::make_unique<Dictionary>();
    d->store.SetIdentity(ProductId, 0, wf::LanguageEnglish, wf::LanguageGerman);
    d->dictionary =
        std::make_unique<wf::TTransDictionary>(0, MainVariant, wf::LanguageEnglish, wf::LanguageGerman, u'|',
                                               u';', u',', u'/', u'@', QString(), u"~"_s);
    d->dictionary->Scrambled = true;
    d->dictionary->SetStore(&d->store);
    d->store.ProductId = ProductId;
    if (!d->store.Open(corpus().path, false, inMemory) || d->store.Count() != EntryCount) std::abort();
    return d;
}

void runFind(benchmark::State& state, bool inMemory, bool present) {
    const auto d = openDictionary(inMemory);
    const QStringList& words = present ? corpus().present : corpus().absent;
    std::size_t i = 0;
    std::size_t found = 0;
    wf::TDictFindOptions request;
    for (auto _ : state) {
        wf::InitFindOptions(words[static_cast<qsizetype>(i++ % ProbeCount)], true, request);
        found += d->dictionary->Find(request) ? 1 : 0;
    }
    if (present ? found != i : found != 0) state.SkipWithError("unexpected lookup result");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_FindPresentInMemory(benchmark::State& state) {
    runFind(state, true, true);
}
void BM_FindAbsentInMemory(benchmark::State& state) {
    runFind(state, true, false);
}
void BM_FindPresentFromFile(benchmark::State& state) {
    runFind(state, false, true);
}
void BM_FindAbsentFromFile(benchmark::State& state) {
    runFind(state, false, false);
}
BENCHMARK(BM_FindPresentInMemory);
BENCHMARK(BM_FindAbsentInMemory);
BENCHMARK(BM_FindPresentFromFile);
BENCHMARK(BM_FindAbsentFromFile);

// ---- The real dictionaries ----

QString realDataFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QString();
    return QString::fromStdString((exe.parent_path() / "translator").string());
}

struct PairFiles {
    int Source;
    int Target;
    QString Main, Phrases, Reference;
};

// The files of the two pairs, or nothing when one is missing.
std::vector<PairFiles> realPairs() {
    const QDir dir(realDataFolder());
    std::vector<PairFiles> pairs = {
        {wf::LanguageEnglish, wf::LanguageGerman, dir.filePath(u"engdeu1.sg"_s),
         dir.filePath(u"engdeu1.szw"_s), dir.filePath(u"eng1.so"_s)},
        {wf::LanguageGerman, wf::LanguageEnglish, dir.filePath(u"deueng1.sg"_s),
         dir.filePath(u"deueng1.szw"_s), dir.filePath(u"deu1.so"_s)},
    };
    for (const PairFiles& p : pairs)
        for (const QString& f : {p.Main, p.Phrases, p.Reference})
            if (!QFileInfo::exists(f)) return {};
    return pairs;
}

// One pair's stores and, per thread, the dictionary objects over them (one thread at a time uses an
// object; the stores are shared).
struct PairSet {
    wf::TDictionaryEntriesLocalFile Main, Phrases, Reference;
    std::vector<std::unique_ptr<wf::TTransDictionary>> MainDictionaries;
    std::vector<std::unique_ptr<wf::TTransDictionary>> PhraseDictionaries;
    std::vector<std::unique_ptr<wf::TTransReferenceDictionary>> ReferenceDictionaries;
    bool Opened = false;
};

constexpr int MaxThreads = 2;

std::unique_ptr<PairSet> openPair(const PairFiles& files, bool inMemory, int threads) {
    auto set = std::make_unique<PairSet>();
    const int product = wf::CurrentProductId();
    set->Main.SetIdentity(product, wf::KindMain, files.Source, files.Target);
    set->Phrases.SetIdentity(product, 2, files.Source, files.Target);
    set->Reference.SetIdentity(product, wf::KindReference, files.Source, files.Target);
    for (int t = 0; t < threads; ++t) {
        set->MainDictionaries.push_back(
            wf::CreatePairDictionary(wf::KindMain, files.Source, files.Target, true));
        set->MainDictionaries.back()->SetStore(&set->Main);
        set->PhraseDictionaries.push_back(wf::CreatePairDictionary(2, files.Source, files.Target, true));
        set->PhraseDictionaries.back()->SetStore(&set->Phrases);
        set->ReferenceDictionaries.push_back(wf::CreateReferenceDictionary(files.Source, files.Target, true));
        set->ReferenceDictionaries.back()->SetStore(&set->Reference);
    }
    set->Opened = set->Main.Open(files.Main, false, inMemory) &&
                  set->Phrases.Open(files.Phrases, false, inMemory) &&
                  set->Reference.Open(files.Reference, false, inMemory);
    return set;
}

struct Probe {
    QString Word;
    bool CapitalStart = false;
    int Kind = 0; // 0 headword, 1 capitalised, 2 all capitals, 3 ae/oe/ue/ss, 4 inflected form, 5 typo
};

// A request as the engine makes it with the default options: German ignores the case of a first letter
// and takes ss and ae/oe/ue spellings, both ignore the case of all-capital words.
void makeRequest(const Probe& probe, int source, wf::TDictFindOptions& request) {
    std::bitset<16> flags;
    if (source == wf::LanguageGerman) {
        flags.set(wf::FindSharpS);
        flags.set(wf::FindUmlauts);
        flags.set(10);
        flags.set(11);
        flags.set(12);
    }
    wf::InitFindOptionsEx(probe.Word, probe.CapitalStart, source == wf::LanguageGerman, true, flags, false,
                          false, request);
}

constexpr int MixedCount = 1000000;

QString withDigraphs(const QString& word) {
    QString out;
    for (const QChar ch : word) {
        switch (ch.unicode()) {
        case u'ä': out += u"ae"_s; break;
        case u'ö': out += u"oe"_s; break;
        case u'ü': out += u"ue"_s; break;
        case u'Ä': out += u"Ae"_s; break;
        case u'Ö': out += u"Oe"_s; break;
        case u'Ü': out += u"Ue"_s; break;
        case u'ß': out += u"ss"_s; break;
        default: out += ch;
        }
    }
    return out;
}

// The mixed list: 35% headwords as written, 15% capitalised, 10% all capitals, 10% ae/oe/ue/ss spellings
// (German; English takes headwords instead), 20% inflected forms from the reference dictionary that are no
// headwords, 10% typos (one letter replaced).
std::vector<Probe> mixedProbes(const QStringList& headwords, const QStringList& forms, bool german,
                               unsigned seed) {
    std::mt19937 random(seed);
    QStringList umlautWords;
    for (const QString& h : headwords)
        if (withDigraphs(h) != h) umlautWords.append(h);
    auto pick = [&](const QStringList& list) {
        return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
    };
    std::vector<Probe> probes;
    probes.reserve(MixedCount);
    while (probes.size() < MixedCount) {
        const unsigned kind = random() % 20;
        Probe p;
        if (kind < 7) {
            p.Word = pick(headwords);
        } else if (kind < 10) {
            p.Word = wf::CapitalizeText(pick(headwords), false);
            p.CapitalStart = true;
            p.Kind = 1;
        } else if (kind < 12) {
            p.Word = wf::UpperText(pick(headwords));
            p.Kind = 2;
        } else if (kind < 14) {
            p.Word = german && !umlautWords.isEmpty() ? withDigraphs(pick(umlautWords)) : pick(headwords);
            p.Kind = 3;
        } else if (kind < 18) {
            p.Word = forms.isEmpty() ? pick(headwords) + u"s"_s : pick(forms);
            p.Kind = 4;
        } else {
            p.Kind = 5;
            p.Word = pick(headwords);
            const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(p.Word.size()));
            p.Word[at] = QChar(u'a' + static_cast<char16_t>(random() % 26));
        }
        if (p.Word.isEmpty()) continue;
        // A probe keeps a copy of its own, made in the order of the list as the words of a text come: a
        // probe sharing the letters of a headword picked at random would read its own text from memory
        // far from the last one at every lookup, which a word just read from a text does not.
        p.Word = QString(p.Word.constData(), p.Word.size());
        probes.push_back(std::move(p));
    }
    return probes;
}

// Single-word normalised keys of a store, and those of the reference store that are no headwords.
QStringList singleWords(wf::TBaseDictionaryEntries& store) {
    QStringList words;
    for (int i = 0; i < store.Count(); ++i) {
        const QString key = store.GetNormalizedKey(i);
        if (!key.isEmpty() && !key.contains(u' ')) words.append(key);
    }
    return words;
}

struct MixedData {
    bool Real = false;
    std::vector<PairFiles> Files;
    std::array<std::unique_ptr<PairSet>, 2> InMemory;
    std::array<std::unique_ptr<PairSet>, 2> FromDisk;
    std::array<std::vector<Probe>, 2> Probes;
    std::array<int, 2> Sources{};
};

const MixedData& mixedData() {
    static const std::unique_ptr<MixedData> data = [] {
        auto d = std::make_unique<MixedData>();
        // WRENFIELD_KEYS_IN_PLACE=0: the key-index files mapped instead of read in place.
        if (qEnvironmentVariableIsSet("WRENFIELD_KEYS_IN_PLACE"))
            wf::TKeyIndex::SetReadInPlace(qEnvironmentVariableIntValue("WRENFIELD_KEYS_IN_PLACE") != 0);
        d->Files = realPairs();
        d->Real = !d->Files.empty();
        if (!d->Real) {
            // The generated set stands in for both directions.
            const Corpus& c = corpus();
            PairFiles f{wf::LanguageEnglish, wf::LanguageGerman, c.path, QString(), QString()};
            for (int p = 0; p < 2; ++p) {
                for (int m = 0; m < 2; ++m) {
                    auto set = std::make_unique<PairSet>();
                    set->Main.SetIdentity(ProductId, 0, wf::LanguageEnglish, wf::LanguageGerman);
                    for (int t = 0; t < MaxThreads; ++t) {
                        auto dictionary = std::make_unique<wf::TTransDictionary>(
                            0, MainVariant, wf::LanguageEnglish, wf::LanguageGerman, u'|', u';', u',', u'/',
                            u'@', QString(), u"~"_s);
                        dictionary->Scrambled = true;
                        dictionary->SetStore(&set->Main);
                        set->MainDictionaries.push_back(std::move(dictionary));
                    }
                    set->Main.ProductId = ProductId;
                    set->Opened = set->Main.Open(c.path, false, m == 0);
                    (m == 0 ? d->InMemory : d->FromDisk)[p] = std::move(set);
                }
                d->Sources[p] = wf::LanguageEnglish;
                d->Probes[p] = mixedProbes(singleWords(d->InMemory[p]->Main), {}, false, 7 + p);
            }
            return d;
        }
        for (int p = 0; p < 2; ++p) {
            d->InMemory[p] = openPair(d->Files[p], true, MaxThreads);
            d->FromDisk[p] = openPair(d->Files[p], false, MaxThreads);
            d->Sources[p] = d->Files[p].Source;
            const QStringList headwords = singleWords(d->InMemory[p]->Main);
            const QSet<QString> known(headwords.begin(), headwords.end());
            QStringList forms;
            for (const QString& form : singleWords(d->InMemory[p]->Reference))
                if (!known.contains(form)) forms.append(form);
            d->Probes[p] = mixedProbes(headwords, forms, d->Sources[p] == wf::LanguageGerman, 7 + p);
        }
        return d;
    }();
    return *data;
}

// Every thread walks the whole mixed list from its own starting point, with its own dictionary object.
void runMixed(benchmark::State& state, int pair, bool inMemory) {
    const MixedData& data = mixedData();
    const PairSet& set = inMemory ? *data.InMemory[pair] : *data.FromDisk[pair];
    if (!set.Opened) {
        state.SkipWithError("the dictionaries did not open");
        return;
    }
    wf::TTransDictionary& dictionary = *set.MainDictionaries[static_cast<std::size_t>(state.thread_index())];
    const std::vector<Probe>& probes = data.Probes[pair];
    const int source = data.Sources[pair];
    std::size_t i = static_cast<std::size_t>(state.thread_index()) * probes.size() / MaxThreads;
    std::int64_t found = 0;
    wf::TDictFindOptions request;
    for (auto _ : state) {
        makeRequest(probes[i], source, request);
        found += dictionary.Find(request) ? 1 : 0;
        if (++i == probes.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["found_percent"] =
        benchmark::Counter(100.0 * static_cast<double>(found) / static_cast<double>(state.iterations()),
                           benchmark::Counter::kAvgThreads);
    if (state.thread_index() == 0) state.SetLabel(data.Real ? "real dictionaries" : "generated set");
}

void BM_MixedEnglishGerman(benchmark::State& state) {
    runMixed(state, 0, true);
}
void BM_MixedGermanEnglish(benchmark::State& state) {
    runMixed(state, 1, true);
}
void BM_MixedEnglishGermanFromDisk(benchmark::State& state) {
    runMixed(state, 0, false);
}
void BM_MixedGermanEnglishFromDisk(benchmark::State& state) {
    runMixed(state, 1, false);
}
// One kind of the mixed list at a time (the list's order kept), to see which kind costs what.
void runMixedKind(benchmark::State& state, int pair) {
    const MixedData& data = mixedData();
    const PairSet& set = *data.InMemory[pair];
    if (!set.Opened) {
        state.SkipWithError("the dictionaries did not open");
        return;
    }
    wf::TTransDictionary& dictionary = *set.MainDictionaries[0];
    std::vector<const Probe*> probes;
    for (const Probe& p : data.Probes[pair])
        if (p.Kind == state.range(0)) probes.push_back(&p);
    const int source = data.Sources[pair];
    std::size_t i = 0;
    std::int64_t found = 0;
    wf::TDictFindOptions request;
    for (auto _ : state) {
        makeRequest(*probes[i], source, request);
        found += dictionary.Find(request) ? 1 : 0;
        if (++i == probes.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["found_percent"] =
        100.0 * static_cast<double>(found) / static_cast<double>(state.iterations());
}
void BM_MixedKindEnglishGerman(benchmark::State& state) {
    runMixedKind(state, 0);
}
void BM_MixedKindGermanEnglish(benchmark::State& state) {
    runMixedKind(state, 1);
}
// One kind of lookup at a time, each a list of 65,536 words in a fixed order:
//  0 plain: headwords as written, every letter A-Z or a-z;
//  1 accented: headwords as written with a letter outside A-Z (ä, é, ß ...);
//  2 transcribed: German only, the accented headwords with ae/oe/ue/ss in place of ä/ö/ü/ß (English takes
//    no such spellings: its list is that of kind 1);
//  3 missing: the headwords with one letter replaced, only those the dictionary does not find.
// found_percent says what the list found (100 for 0-2, 0 for 3).
constexpr int KindProbeCount = 65536;

struct KindProbes {
    std::array<std::vector<Probe>, 4> Lists;
};

const KindProbes& kindProbes(int pair) {
    static std::array<std::unique_ptr<KindProbes>, 2> made;
    std::unique_ptr<KindProbes>& kept = made[static_cast<std::size_t>(pair)];
    if (kept) return *kept;
    kept = std::make_unique<KindProbes>();
    const MixedData& data = mixedData();
    const PairSet& set = *data.InMemory[pair];
    if (!set.Opened) return *kept;
    const int source = data.Sources[pair];
    const bool german = source == wf::LanguageGerman;
    wf::TTransDictionary& dictionary = *set.MainDictionaries[0];
    QStringList plain;
    QStringList accented;
    for (const QString& word : singleWords(const_cast<wf::TDictionaryEntriesLocalFile&>(set.Main))) {
        const bool ascii = std::all_of(word.begin(), word.end(), [](QChar ch) {
            return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
        });
        const bool letters = std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isLetter(); });
        if (ascii)
            plain.append(word);
        else if (letters)
            accented.append(word);
    }
    std::mt19937 random(20 + static_cast<unsigned>(pair));
    wf::TDictFindOptions request;
    const auto found = [&](const Probe& probe) {
        makeRequest(probe, source, request);
        return dictionary.Find(request);
    };
    const auto fill = [&](std::vector<Probe>& list, const QStringList& words, int kind, bool wanted) {
        if (words.isEmpty()) return;
        for (int tries = 0; list.size() < std::size_t(KindProbeCount) && tries < 50 * KindProbeCount; ++tries) {
            Probe p;
            p.Word = words[static_cast<qsizetype>(random() % static_cast<unsigned>(words.size()))];
            if (kind == 2 && german) p.Word = withDigraphs(p.Word);
            if (kind == 3) {
                const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(p.Word.size()));
                p.Word[at] = QChar(u'a' + static_cast<char16_t>(random() % 26));
            }
            p.Word = QString(p.Word.constData(), p.Word.size());
            if (found(p) == wanted) list.push_back(std::move(p));
        }
    };
    fill(kept->Lists[0], plain, 0, true);
    fill(kept->Lists[1], accented, 1, true);
    fill(kept->Lists[2], accented, 2, true);
    QStringList all = plain;
    all += accented;
    fill(kept->Lists[3], all, 3, false);
    return *kept;
}

void runKind(benchmark::State& state, int pair, int kind) {
    const KindProbes& probes = kindProbes(pair);
    const std::vector<Probe>& list = probes.Lists[static_cast<std::size_t>(kind)];
    const MixedData& data = mixedData();
    if (!data.Real || list.empty()) {
        state.SkipWithError("the real dictionaries are not built");
        return;
    }
    wf::TTransDictionary& dictionary = *data.InMemory[pair]->MainDictionaries[0];
    const int source = data.Sources[pair];
    std::size_t i = 0;
    std::int64_t found = 0;
    wf::TDictFindOptions request;
    const quint64 readsBefore = wf::TKeyIndex::PagedFileReads();
    // Under callgrind --collect-atstart=no the loop alone is counted (not the making of the lists).
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        makeRequest(list[i], source, request);
        found += dictionary.Find(request) ? 1 : 0;
        if (++i == list.size()) i = 0;
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    // The reads of key-index files a lookup made (those the thread's blocks did not hold).
    state.counters["key_file_reads"] = static_cast<double>(wf::TKeyIndex::PagedFileReads() - readsBefore) /
                                       static_cast<double>(state.iterations());
    state.counters["found_percent"] =
        100.0 * static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_LookupEnglishGerman_Plain(benchmark::State& state) {
    runKind(state, 0, 0);
}
void BM_LookupEnglishGerman_Accented(benchmark::State& state) {
    runKind(state, 0, 1);
}
void BM_LookupEnglishGerman_Missing(benchmark::State& state) {
    runKind(state, 0, 3);
}
void BM_LookupGermanEnglish_Plain(benchmark::State& state) {
    runKind(state, 1, 0);
}
void BM_LookupGermanEnglish_Accented(benchmark::State& state) {
    runKind(state, 1, 1);
}
void BM_LookupGermanEnglish_Transcribed(benchmark::State& state) {
    runKind(state, 1, 2);
}
void BM_LookupGermanEnglish_Missing(benchmark::State& state) {
    runKind(state, 1, 3);
}
BENCHMARK(BM_LookupEnglishGerman_Plain)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupEnglishGerman_Accented)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupEnglishGerman_Missing)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupGermanEnglish_Plain)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupGermanEnglish_Accented)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupGermanEnglish_Transcribed)->Iterations(2 * KindProbeCount);
BENCHMARK(BM_LookupGermanEnglish_Missing)->Iterations(2 * KindProbeCount);

BENCHMARK(BM_MixedKindEnglishGerman)->DenseRange(0, 5)->Iterations(100000);
BENCHMARK(BM_MixedKindGermanEnglish)->DenseRange(0, 5)->Iterations(100000);

BENCHMARK(BM_MixedEnglishGerman)->Iterations(MixedCount)->Threads(1)->Threads(2)->UseRealTime();
BENCHMARK(BM_MixedGermanEnglish)->Iterations(MixedCount)->Threads(1)->Threads(2)->UseRealTime();
BENCHMARK(BM_MixedEnglishGermanFromDisk)->Iterations(100000)->UseRealTime();
BENCHMARK(BM_MixedGermanEnglishFromDisk)->Iterations(100000)->UseRealTime();

long residentKilobytes(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ')[0].toLong();
    return 0;
}

// The full set of one pair opened in memory, as a translation run needs it.
void runOpen(benchmark::State& state, int pair) {
    const std::vector<PairFiles> files = realPairs();
    if (files.empty()) {
        state.SkipWithError("the real dictionaries are not built");
        return;
    }
    for (auto _ : state) {
        auto set = openPair(files[static_cast<std::size_t>(pair)], true, 1);
        if (!set->Opened) state.SkipWithError("the dictionaries did not open");
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
}

void BM_OpenFullSetEnglishGerman(benchmark::State& state) {
    runOpen(state, 0);
}
void BM_OpenFullSetGermanEnglish(benchmark::State& state) {
    runOpen(state, 1);
}
BENCHMARK(BM_OpenFullSetEnglishGerman)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenFullSetGermanEnglish)->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory with both pairs' full sets open and one lookup made in each (first in the run, so the
// other cases' sets are not counted): all of it, the process's own (anonymous) memory, and the pages of
// files (mapped files are shared with the page cache and other processes).
void BM_ResidentBothPairsOpen(benchmark::State& state) {
    const std::vector<PairFiles> files = realPairs();
    if (files.empty()) {
        state.SkipWithError("the real dictionaries are not built");
        return;
    }
    const long before = residentKilobytes("VmRSS:");
    const long anonymousBefore = residentKilobytes("RssAnon:");
    const long fileBefore = residentKilobytes("RssFile:");
    std::array<std::unique_ptr<PairSet>, 2> sets;
    for (auto _ : state) {
        for (int p = 0; p < 2; ++p) {
            sets[p] = openPair(files[static_cast<std::size_t>(p)], true, 1);
            int index = 0;
            sets[p]->MainDictionaries[0]->FindWord(u"house"_s, index);
        }
    }
    state.counters["resident_MB"] = static_cast<double>(residentKilobytes("VmRSS:") - before) / 1024.0;
    state.counters["anonymous_MB"] =
        static_cast<double>(residentKilobytes("RssAnon:") - anonymousBefore) / 1024.0;
    state.counters["file_MB"] = static_cast<double>(residentKilobytes("RssFile:") - fileBefore) / 1024.0;
}
BENCHMARK(BM_ResidentBothPairsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// Lookups by kind (BM_Lookup<pair>_<kind>, the same busy machine as the notes of the translation benchmark's
// twenty-second round, one run; CPU time per lookup): English to German plain 697 ns (1.43 M a second),
// accented 820 ns (1.22 M), missing 618 ns (1.62 M); German to English plain 579 ns (1.73 M), accented 745 ns
// (1.34 M), transcribed (ae/oe/ue/ss) 2,034 ns (0.49 M), missing 2,071 ns (0.48 M). Opening a full set:
// 37 ms English to German, 47 ms German to English (CPU, in a process that has opened them before). The
// German transcribed spellings and misses are the kinds under a million a second: each runs the relaxed
// passes (first letter lowered, then the umlaut and ß folding) and the umlaut retry after the exact search.
//
// A later round (load average 20-34): a German lookup leaves out the relaxed passes that would start where an
// earlier walk ended without a hit and compare the entries there alike (an ASCII word against ASCII entries
// under the German folding, and against entries its walk prefixes tell apart under other case options).
// Instructions a lookup (callgrind, the loop alone): German transcribed 10,045 -> 9,850 (-1.9 %), German
// missing 8,211 -> 7,709 (-6.1 %). Three alternating runs of main and this build (lookups a second): German
// transcribed 545,000-553,000 -> 515,000-596,000, missing 610,000-690,000 -> 690,000-716,000, the mixed
// German list 893,000-904,000 -> 794,000-928,000, plain 2.09-2.25 M -> 1.82-2.33 M (the spread of the host).
// Still under a million a second at this load: a transcribed or missing German word still runs three to four
// preparations and walks (each case pass of a capitalised word, the folded passes wherever an entry near it
// has an umlaut or ß) and the umlaut retry's second search.
//
// A later round (load average 30-40; the figures are instructions a lookup under callgrind, the loop alone,
// main -> this build): a capitalised German word's pass that lowers the whole word is no longer walked where
// the pass before lowered its first letter to the same text, ended without a hit, and neither the entry
// there nor its neighbours lowers to that text (the two passes compare every other entry alike). German
// transcribed 10,037 -> 9,936 (-1.0 %), missing 7,770 -> 7,775 (the check costs what it saves there), plain
// 2,427 -> 2,428, accented 2,994 -> 2,995. Where the rest goes (transcribed): the walks' full comparisons of
// entries with umlauts or ß under the folding 22 % (about 570 instructions each: the entry folded, then
// walked), the exact searches 12 % (two for the 38 % the umlaut retry finds), the preparations of the word
// 10 % (2.1 a lookup besides the search's), the retry 11 %. Still under a million a second: what remains is
// the folded walks' comparisons with non-ASCII entries, which the walk prefixes cannot tell (an entry's
// prefix is that of its text as written, not as folded).
//
// A later round (load average 26-40; instructions a lookup under callgrind, the loop alone, main -> this build):
// a German key index holds the walk prefixes of each key outside ASCII as the folding writes it (ä as ae, ß as
// ss), which tell such entries in the folded passes; and a relaxed pass is neither prepared for nor walked where
// the prefixes of the entry it starts at and of its neighbours show an ASCII word's walk ending there without
// a hit (every pass of one folding compares alike there). German transcribed 9,936 -> 7,313 (-26 %), missing
// 7,775 -> 6,055 (-22 %), plain 2,427 -> 2,441, accented 2,994 -> 3,002. Three alternating runs (CPU time a
// lookup): transcribed 1,878-2,011 ns -> 1,660-1,927 ns, missing 1,555-1,612 ns -> 1,189-1,368 ns (0.63 M ->
// 0.73-0.84 M a second); the English kinds and the German plain and accented ones unchanged (0.42-0.72 us).
// The German key-index files grow by a tenth (deu1.so.keys 51.7 -> 57.7 MB, deueng1.sg.keys 9.0 -> 10.0 MB).
// Still under a million a second: the transcribed spellings the passes do not find (their umlaut retry
// searches a second time) and the words whose neighbours the prefixes cannot tell (ß spellings, keys sharing
// their first seven letters) still run up to five preparations and walks, and the retry's word, which is
// not ASCII, has its passes walked in full.

// A later round (load average 30-37; instructions a lookup under callgrind, the loop alone, main -> this
// build): the relaxed passes take the request's folding options and whether the language folds German once
// per lookup instead of once per pass. German transcribed 7,312 -> 7,280 (-0.4 %), missing 6,055 -> 5,999
// (-0.9 %), plain 2,441 and accented 3,002 unchanged, English missing 2,514 -> 2,524 (the function's code
// laid out otherwise; an English lookup takes neither path). Two alternating runs (lookups a second): German
// transcribed 0.62-0.68 M both, missing 0.79-0.92 M -> 0.86-0.93 M, the rest within the host's spread. Where
// the German kinds still go (after): a transcribed lookup spends 1,729 in the key searches (the exact one
// and, where the passes find nothing, the umlaut retry's), 1,431 preparing the word (the search's own
// preparation, its traits and walk prefixes, and those of the passes taken from it), 1,423 in findImpl's own
// loops and checks (spread over the pass loop, no one hot spot), 681 in full comparisons, 439 in the prefix
// decisions of the passes (373 of them reading folded prefixes), 346 in MatchesFoundKey (the ß spellings a
// folded walk finds), 159 writing the umlauts back; the retry as a whole 1,044. A missing one: preparations
// 1,713 (823 for the passes, 385 of walk prefixes), findImpl's own 1,507, searches 1,049. Both stay under a
// million a second at this load: what is left is one preparation serving every pass of a lookup (case and
// folding told per comparison instead of per prepared text), and a search that needs no second preparation
// for the umlaut retry's word.
