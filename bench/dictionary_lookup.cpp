// Speed of the dictionary lookup the translation engine makes for every word: Find on an indexed,
// scrambled main dictionary of 200,000 entries, for words it holds and words it does not, with the file
// held in memory and read from disk.

#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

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

} // namespace
