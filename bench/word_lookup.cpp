// Speed of a word's dictionary lookup as a translation run makes it: the words of typical sentences
// looked up (strict, then relaxed when nothing is found) through the user, kind-6, reference and main
// dictionaries of each direction, entries parsed included. The dictionaries are a generated set of text
// stores: 20,000 headwords with inflected forms in the reference dictionary. Counters: words per second
// and the entries parsed per run (one run is one sentence list of 40 sentences).

#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/english/classes.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/parsed_entries.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <benchmark/benchmark.h>

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

constexpr int HeadwordCount = 20000;
constexpr int SentencesPerRun = 40;
constexpr int WordsPerSentence = 12;

QString makeWord(std::mt19937& random, bool german) {
    static const QStringList onsets = {u"b"_s,  u"d"_s,  u"f"_s,  u"g"_s,   u"h"_s,  u"k"_s, u"l"_s,
                                       u"m"_s,  u"n"_s,  u"p"_s,  u"r"_s,   u"s"_s,  u"t"_s, u"w"_s,
                                       u"br"_s, u"st"_s, u"tr"_s, u"sch"_s, u"pl"_s, u"gr"_s};
    static const QStringList vowels = {u"a"_s,  u"e"_s,  u"i"_s, u"o"_s, u"u"_s,
                                       u"ei"_s, u"au"_s, u"ä"_s, u"ü"_s};
    static const QStringList codas = {u""_s,  u"n"_s,  u"r"_s,  u"t"_s, u"l"_s,
                                      u"m"_s, u"nd"_s, u"ng"_s, u"st"_s};
    auto pick = [&](const QStringList& list, int limit) {
        return list[qsizetype(random() % unsigned(qMin(limit, int(list.size()))))];
    };
    QString word;
    const int syllables = 1 + int(random() % 3);
    for (int i = 0; i < syllables; ++i)
        word += pick(onsets, 100) + pick(vowels, german ? 100 : 7) +
                (i + 1 == syllables ? pick(codas, 100) : QString());
    return word;
}

// The sorted lines of a store in the source language's order (a stable sort: the order is not strict).
void fill(wf::TBaseDictionaryEntries* store, std::vector<QString> lines, QChar separator, int language) {
    const int number = wf::LanguageIndexToNumber(language);
    auto key = [separator](const QString& line) { return line.section(separator, 0, 0); };
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return wf::CompareForLanguage(key(a), key(b), number, 0) < 0;
    });
    store->Clear();
    for (const QString& line : lines)
        store->Add(line);
}

// The generated pair of a direction and the sentences looked up in it.
struct Direction {
    int Source;
    int Target;
    std::vector<QStringList> Sentences;
    std::vector<QString> Main, Reference, Kind6;

    // Puts the lines into the stores of the pair's dictionary set.
    void Fill() const {
        wf::DictionariesSets().Clear();
        wf::TDictionariesSet* set = wf::DictionariesSets().SetForLanguages(Source, Target);
        fill(set->MainStore.get(), Main, u'_', Source);
        fill(set->ReferenceStore.get(), Reference, u'\\', Source);
        fill(set->SpStore.get(), Kind6, u'_', Source);
    }
};

Direction& direction(int source, int target) {
    static std::vector<std::unique_ptr<Direction>> made;
    for (auto& d : made)
        if (d->Source == source && d->Target == target) return *d;
    auto d = std::make_unique<Direction>();
    d->Source = source;
    d->Target = target;
    const bool german = source == wf::LanguageGerman;
    std::mt19937 random(german ? 4711u : 1701u);
    QSet<QString> seen;
    std::vector<QString>& main = d->Main;
    std::vector<QString>& reference = d->Reference;
    std::vector<QString>& kind6 = d->Kind6;
    QStringList headwords, forms;
    while (headwords.size() < HeadwordCount) {
        QString word = makeWord(random, german);
        if (german && random() % 3 == 0) word[0] = word[0].toUpper();
        if (seen.contains(word)) continue;
        seen.insert(word);
        headwords << word;
        const int code = int(random() % 3);
        // Noun, verb and adjective codes of the source language.
        const QString codes[] = {german ? u"1"_s : u"0"_s, german ? u"4"_s : u"6"_s,
                                 german ? u"7"_s : u"4"_s};
        main.push_back(word + u"_"_s + codes[code] + u' ' + makeWord(random, !german) + u", "_s +
                       makeWord(random, !german) + u" #"_s + codes[(code + 1) % 3] + u' ' +
                       makeWord(random, !german));
        const QString form = word + (german ? u"en"_s : u"s"_s);
        if (!seen.contains(form)) {
            seen.insert(form);
            reference.push_back(form + u'\\' + wf::ClassToChar(wf::DictionaryClassFromCode(1 + code)) + word);
            forms << form;
        }
        if (headwords.size() % 50 == 0) kind6.push_back(word + u"_0 "_s + makeWord(random, !german));
    }
    // Sentences: frequent words often, inflected forms, capitals at the start, now and then an unknown word.
    std::geometric_distribution<int> rank(0.01);
    for (int s = 0; s < 200; ++s) {
        QStringList sentence;
        for (int w = 0; w < WordsPerSentence; ++w) {
            const unsigned kind = random() % 10;
            QString word = kind < 6   ? headwords[qMin(rank(random), HeadwordCount - 1)]
                           : kind < 9 ? forms[qsizetype(random() % unsigned(forms.size()))]
                                      : makeWord(random, german) + u"q"_s;
            if (w == 0) word[0] = word[0].toUpper();
            sentence << word;
        }
        d->Sentences.push_back(sentence);
    }
    made.push_back(std::move(d));
    return *made.back();
}

// state.range(0): 1 retries a word that the strict lookup does not find in the relaxed lookup, as a run
// does; 0 looks every word up strictly only. With english the words are the English words of the English
// classes, each normalised as a run does it (lookup, meaning filter, splits), the range not read.
void runLookup(benchmark::State& state, int source, int target, bool english = false) {
    const bool retryRelaxed = state.range(0) != 0;
    wf::TOBWAppConst record = wf::CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    wf::SetAppConst(record, {});
    Direction& d = direction(source, target);
    d.Fill();
    if (english)
        wf::InstallPairFactory(source, target, std::make_shared<wf::TEnglishPairFactory>());
    else
        wf::InstallPairFactory(source, target, std::make_shared<wf::TPlainPairFactory>());
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(source, target, 1)) subset->AfterLoad();
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    std::size_t sentence = 0;
    std::int64_t words = 0, parses = 0, runs = 0, found = 0;
    for (auto _ : state) {
        wf::TExpressions list(nullptr, source, target, snapshot);
        for (int s = 0; s < SentencesPerRun; ++s) {
            wf::TBaseExpression* expression = list.GetItem(list.AddExpression());
            wf::TBaseExprWords* wordList = expression->GetWords();
            for (const QString& text : d.Sentences[sentence++ % d.Sentences.size()]) {
                std::unique_ptr<wf::TBaseExprWord> w = wordList->CreateWord();
                w->WordList = wordList;
                w->Text = text;
                const int index = wordList->AppendWord(std::move(w), QString(), u" "_s);
                wf::TBaseExprWord* word = wordList->WordAt(index);
                if (index == 0) word->SentenceStart = 1;
                if (english) {
                    word->Normalize();
                    found += word->Meanings.GetCount() > 0 ? 1 : 0;
                    ++words;
                    continue;
                }
                bool ok = word->LookUp(text, false, false);
                if (!ok && retryRelaxed) ok = word->LookUp(text, true, false);
                found += ok ? 1 : 0;
                ++words;
            }
        }
        parses += list.ParsedEntries->Parses;
        ++runs;
    }
    state.SetItemsProcessed(words);
    state.counters["parses_per_run"] =
        benchmark::Counter(double(parses) / double(qMax<std::int64_t>(runs, 1)));
    state.counters["words_per_run"] = double(SentencesPerRun * WordsPerSentence);
    state.counters["found_share"] = benchmark::Counter(double(found) / double(qMax<std::int64_t>(words, 1)));
    state.counters["us_per_word"] =
        benchmark::Counter(double(words), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    wf::InstallPairFactory(source, target, nullptr);
    wf::DictionariesSets().Clear();
}

void BM_WordLookupEnglishGerman(benchmark::State& state) {
    runLookup(state, wf::LanguageEnglish, wf::LanguageGerman);
}
void BM_WordLookupGermanEnglish(benchmark::State& state) {
    runLookup(state, wf::LanguageGerman, wf::LanguageEnglish);
}

// The English words: normaliser and meaning filter over the same sentences.
void BM_WordNormaliseEnglishWords(benchmark::State& state) {
    runLookup(state, wf::LanguageEnglish, wf::LanguageGerman, true);
}

BENCHMARK(BM_WordLookupEnglishGerman)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordNormaliseEnglishWords)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordLookupGermanEnglish)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
