// Speed of the English analysis of typical sentences: splitting into words (normalisation, lookup, the
// English meaning filter), the analysis steps, the transfer passes, pruning and the building of
// translations, over a small text-store dictionary of the words the sentences use. The baseline the
// English passes are measured against as they land. Counter: microseconds per word.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/english/analysis.h"
#include "engine/sentences/expressions.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The order here is free, because sortedFill sorts by the part before the first underscore:
// "house_1 Haus *1" is filed under "house". Some words of the sentences, such as "Mary's" and
// "1990", have no line of their own.
const QStringList Lexicon = {
    u"the_56 der *60"_s,           u"a_56 ein *60"_s,           u"house_1 Haus *1"_s,
    u"is_88 sein *50s"_s,          u"small_4 klein *70"_s,      u"he_50 er *60"_s,
    u"she_50 sie *60"_s,           u"car_1 Auto *1"_s,          u"go_7 gehen *50s"_s,
    u"to_51 zu *61"_s,             u"school_1 Schule *27"_s,    u"every_56 jeder *60"_s,
    u"day_1 Tag *113"_s,           u"we_50 wir *60"_s,          u"have_6 haben *50t#88 haben *50t"_s,
    u"been_88 gewesen *50s"_s,     u"here_5 hier *69"_s,        u"old_4 alt *70"_s,
    u"friend_1 Freund *113"_s,     u"and_52 und *62"_s,         u"in_51 in *61"_s,
    u"garden_1 Garten *13"_s,      u"don't_V do not;nicht"_s,   u"do_88 tun *50t"_s,
    u"not_5 nicht *69"_s,          u"know_6 wissen *50t"_s,     u"he's_V he is;he has"_s,
    u"trip_1 Reise *27"_s,         u"rather_5 lieber *69"_s,    u"I_50 ich *60"_s,
    u"make_6 machen *40t"_s,       u"decision_1 Entscheidung *21"_s, u"take_6 nehmen *50t"_s,
    u"place_1 Ort *11"_s,          u"pay_6 bezahlen *40t"_s,    u"attention_1 Aufmerksamkeit *21"_s,
    u"care_1 Sorge *27"_s,         u"of_51 von *61"_s,          u"they_50 sie *60"_s,
    u"built_6 bauen *50t"_s,       u"said_6 sagen *50t"_s,      u"that_56 jener *60#52 dass *62"_s,
    u"used_6 benutzen *50t"_s,     u"called_6 nennen *50t"_s,   u"book_1 Buch *1"_s,
    u"read_6 lesen *50t"_s,        u"firm_1 Firma *27"_s,       u"founded_6 gründen *50t"_s,
};

// Collocation lines: several per headword, most of which fail on a given sentence, so that a hit walks
// the lines in order and a miss stays an index probe.
const QStringList Collocations = {
    u"make_a mistake = begehen *50t"_s,     u"make_friends = finden *50t"_s,
    u"make_progress = machen *40t"_s,       u"make_decision = treffen *50t"_s,
    u"take_care of sb = kümmern *40r"_s,    u"take_part in sth = teilnehmen *82t"_s,
    u"take_place = stattfinden *92i"_s,     u"pay_W attention = schenken *40t"_s,
    u"house_W number s. = Hausnummer *21"_s, u"friend_ s. {plur} = Freunde *113"_s,
    u"go_W home = heimgehen *92s"_s,
};

// Each sentence holds a word that heads lines in Collocations, as it stands or inflected. "make"
// heads four lines, and "make_decision", which fits the first sentence, is listed after the three
// that do not.
const QStringList CollocationSentences = {
    u"We make a decision and they take care of the house."_s,
    u"He pays attention to the old friend."_s,
    u"They make the decision in the garden every day."_s,
    u"She takes place of my friend and we go to school."_s,
};

// BM_EnglishParticipleAndThatProbes splits the same list, so a change here moves the figures of
// two benchmarks.
const QStringList Sentences = {
    u"The house is small."_s,
    u"He's been here every day."_s,
    u"Mary's old friend goes to school."_s,
    u"I don't know the garden."_s,
    u"We have a 5-day trip and she's in the garden."_s,
    u"I'd rather go to the house of my old friend."_s,
    u"He said that the house was built in 1990."_s,
    u"The book that he read was used by the firm that he founded."_s,
    u"Founded in 1900, the firm called the house that I know small."_s,
};

// Sorts a copy of the lines by the collation of English, not by plain string order, and adds them
// one after another. An empty source leaves the store empty.
void sortedFill(wf::TBaseDictionaryEntries* store, const QStringList& source) {
    std::vector<QString> lines(source.begin(), source.end());
    const int number = wf::LanguageIndexToNumber(wf::LanguageEnglish);
    const auto key = [](const QString& line) { return line.section(u'_', 0, 0); };
    // The sort has to be stable: all "make_" lines have the key "make" and compare as equal, so
    // their listed order is the order in which they are added.
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return wf::CompareForLanguage(key(a), key(b), number, 0) < 0;
    });
    store->Clear();
    for (const QString& line : lines)
        store->Add(line);
}

// Changes state that the whole process shares. The settings go in first, so that the set created
// further down is made under them.
void fillMain(const QStringList& collocations = {}) {
    wf::TOBWAppConst record = wf::CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    wf::SetAppConst(record, {});
    wf::DictionariesSets().Clear();
    wf::TDictionariesSet* set = wf::DictionariesSets().SetForLanguages(wf::LanguageEnglish, wf::LanguageGerman);
    sortedFill(set->MainStore.get(), Lexicon);
    // A set may come without a collocation store, and the lines are then left out. With the
    // default empty list the store is just cleared.
    if (set->CollocationsStore) sortedFill(set->CollocationsStore.get(), collocations);
}

// Dictionary, factory and settings snapshot are made once, ahead of the loop, so the time covers
// building the list, splitting, analysing and destroying the list.
void runAnalysis(benchmark::State& state, const QStringList& sentences, const QStringList& collocations) {
    fillMain(collocations);
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, std::make_shared<wf::TEnglishPairFactory>());
    // AfterLoad has to follow the filling of the stores and come before the first text is split.
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(wf::LanguageEnglish, wf::LanguageGerman, 1))
        subset->AfterLoad();
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    std::int64_t words = 0;
    for (auto _ : state) {
        // A new list for each iteration keeps Analyze from running on words it has already worked
        // on.
        wf::TExpressions list(nullptr, wf::LanguageEnglish, wf::LanguageGerman, snapshot);
        for (const QString& sentence : sentences)
            list.SplitText(sentence + u' ', true, 0, QString(), QString(), false, -1);
        for (int s = 0; s < list.GetCount(); ++s) {
            wf::TBaseExpression* sentence = list.GetItem(s);
            // Counted before Analyze, so the figure rests on the words as they were split,
            // whatever the analysis does to the list.
            words += sentence->GetWords()->GetCount();
            sentence->Analyze(0);
        }
    }
    state.SetItemsProcessed(words);
    // kIsRate divides by the measured seconds and kInvert turns the result over, which gives
    // seconds per word: 1000 words in 0.002 s make 500000 per second, then 0.000002, or two
    // microseconds.
    state.counters["us_per_word"] =
        benchmark::Counter(double(words), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Takes back the shared registration, so that a benchmark that runs later does not inherit
    // this factory or these dictionaries.
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, nullptr);
    wf::DictionariesSets().Clear();
}

void BM_EnglishAnalysis(benchmark::State& state) {
    runAnalysis(state, Sentences, {});
}

// The same with a collocation dictionary and sentences whose verbs and nouns have lines in it.
void BM_EnglishAnalysisCollocations(benchmark::State& state) {
    // The sentences differ from those of BM_EnglishAnalysis as well as the dictionary, so the gap
    // between the two figures is not the cost of the collocations alone.
    runAnalysis(state, CollocationSentences, Collocations);
}

BENCHMARK(BM_EnglishAnalysis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnglishAnalysisCollocations)->Unit(benchmark::kMicrosecond);

// The -ed forms and the "that" words of the analysed sentences asked again and again, as the passes that
// probe them inside their loops do.
void BM_EnglishParticipleAndThatProbes(benchmark::State& state) {
    fillMain();
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, std::make_shared<wf::TEnglishPairFactory>());
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(wf::LanguageEnglish, wf::LanguageGerman, 1))
        subset->AfterLoad();
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    // Split once, outside the loop, and never passed to Analyze here: the probes meet the words as
    // splitting left them, and their time holds no splitting.
    wf::TExpressions list(nullptr, wf::LanguageEnglish, wf::LanguageGerman, snapshot);
    for (const QString& sentence : Sentences)
        list.SplitText(sentence + u' ', true, 0, QString(), QString(), false, -1);
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (int s = 0; s < list.GetCount(); ++s) {
            auto* sentence = dynamic_cast<wf::TExpressionEn*>(list.GetItem(s));
            if (!sentence) continue;
            const int count = sentence->GetWords()->GetCount();
            for (int i = 0; i < count; ++i) {
                // Both probes are asked for every word, not just for -ed forms and "that", so
                // quick refusals count in the average too. DoNotOptimize keeps the compiler from
                // dropping a call whose result is unused.
                benchmark::DoNotOptimize(sentence->ResolveParticiple(i, true));
                QString reading;
                sentence->ResolveThat(i, true, reading);
                benchmark::DoNotOptimize(reading);
                // Items are probes, not words: a sentence of five words adds ten for each
                // iteration.
                calls += 2;
            }
        }
    }
    state.SetItemsProcessed(calls);
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, nullptr);
    wf::DictionariesSets().Clear();
}

BENCHMARK(BM_EnglishParticipleAndThatProbes)->Unit(benchmark::kMicrosecond);


} // namespace
