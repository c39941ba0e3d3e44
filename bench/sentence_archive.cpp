// Speed of the sentence archive's search that the translation engine makes for every sentence it
// translates: FindSentence on an archive of 10,000 lines, at the exact level (a binary search) and below
// it (every stored source compared in its form for the level), for sentences the archive holds and
// sentences it does not. The goal below the exact level: under 0.5 ms per query.

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <map>
#include <memory>
#include <random>

namespace {

using namespace Qt::StringLiterals;

constexpr int LineCount = 10000;
constexpr int ProbeCount = 256;

QString pick(std::mt19937& random, const QStringList& list) {
    return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
}

QString tag(const QString& words, const QString& type) {
    return u"<info tekst=\""_s + words + u"\" typ=\"%"_s + type + u"%\">"_s;
}

// A sentence of eight to fourteen words, some of them placeholder tags as the archive stores them.
QString makeSentence(std::mt19937& random, bool tagged) {
    static const QStringList words = {u"house"_s,   u"garden"_s,  u"river"_s, u"window"_s, u"letter"_s,
                                      u"quietly"_s, u"green"_s,   u"old"_s,   u"small"_s,  u"near"_s,
                                      u"under"_s,   u"before"_s,  u"after"_s, u"train"_s,  u"station"_s,
                                      u"morning"_s, u"evening"_s, u"table"_s, u"paper"_s,  u"bridge"_s};
    static const QStringList names = {u"Smith"_s, u"Miller"_s, u"Jones"_s, u"Taylor"_s};
    static const QStringList verbs = {u"sees"_s, u"finds"_s, u"opens"_s, u"keeps"_s};
    QStringList parts;
    parts << (tagged ? tag(u"The"_s, u"article"_s) : u"The"_s);
    const int length = 8 + static_cast<int>(random() % 7);
    for (int i = 1; i < length; ++i) {
        const unsigned kind = random() % 10;
        if (kind == 0)
            parts << (tagged ? tag(QString::number(random() % 1000), u"number"_s)
                             : QString::number(random() % 1000));
        else if (kind == 1)
            parts << (tagged ? tag(pick(random, names), u"propname"_s) : pick(random, names));
        else if (kind == 2)
            parts << (tagged ? tag(pick(random, verbs), u"verb"_s) : pick(random, verbs));
        else
            parts << pick(random, words);
    }
    return parts.join(u' ') + u'.';
}

struct Archive {
    Archive()
        : archive(std::make_unique<wf::TTransSentencesDictionary>(12, 4, wf::LanguageEnglish,
                                                                  wf::LanguageGerman)) {
        store.SetIdentity(19, 12, wf::LanguageEnglish, wf::LanguageGerman);
        archive->SetStore(&store);
        std::mt19937 random(72);
        QStringList sources;
        for (int i = 0; i < LineCount; ++i) {
            const QString source = makeSentence(random, true);
            store.Add(source + u" \x14 Ein Satz "_s + QString::number(i) + u'.');
            if (i % (LineCount / ProbeCount) == 0) sources << source;
        }
        int index = 0;
        archive->FindSentence(u"warm up"_s, 100, index); // puts the lines in key order once
        // Held sentences in the form each level compares, and sentences the archive does not hold.
        for (const QString& source : sources) {
            wf::TTransSentenceDictionarySentenceBase record;
            record.SetText(source, false);
            for (const int level : {100, 90, 80, 70})
                held[level] << wf::SentenceTextForLevel(record, level);
        }
        std::mt19937 other(74);
        for (int i = 0; i < ProbeCount; ++i)
            missing << makeSentence(other, false);
    }

    wf::TDictionaryEntriesLocalList store;
    std::unique_ptr<wf::TTransSentencesDictionary> archive;
    std::map<int, QStringList> held;
    QStringList missing;
};

Archive& archive() {
    static Archive instance;
    return instance;
}

void findSentences(benchmark::State& state, bool present) {
    Archive& a = archive();
    const int level = static_cast<int>(state.range(0));
    const QStringList& probes = present ? a.held[level] : a.missing;
    qsizetype next = 0;
    int found = 0;
    for (auto _ : state) {
        int index = 0;
        found += a.archive->FindSentence(probes[next], level, index) ? 1 : 0;
        next = (next + 1) % probes.size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_FindHeldSentence(benchmark::State& state) {
    findSentences(state, true);
}
void BM_FindMissingSentence(benchmark::State& state) {
    findSentences(state, false);
}

BENCHMARK(BM_FindHeldSentence)->Arg(100)->Arg(90)->Arg(80)->Arg(70)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindMissingSentence)->Arg(100)->Arg(80)->Unit(benchmark::kMicrosecond);

} // namespace
