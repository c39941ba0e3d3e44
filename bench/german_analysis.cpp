// Speed of the German word classes and driver: 20-word German sentences split, normalised and looked up
// through the German factory and then analysed (the 80 steps of the German analysis, the transfer passes,
// the pruning and the candidate renderings), each against the same through the plain classes. The
// differences are what the German overrides cost beyond lookup and translation building. The dictionary
// is a generated set of text stores (8,000 headwords with inflected forms). Counter: us_per_word.

#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/german/classes.h"
#include "engine/german/expression.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_words.h"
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

// Number of distinct headwords, reached exactly because duplicates are drawn again. It also bounds
// the index when words are picked for the sentences.
constexpr int HeadwordCount = 8000;
constexpr int SentencesPerRun = 20;
// With 20 sentences to a text this makes 400 words per text, and 4000 over the ten texts.
constexpr int WordsPerSentence = 20;

// Builds a word of one to three syllables, each an onset and a vowel, with a coda after the last
// one only. Two syllables can give "st" + "ei" + "b" + "a" + "nd", or "steiband". Words may
// repeat, so a caller that needs distinct ones has to check.
QString makeWord(std::mt19937& random, bool german) {
    static const QStringList onsets = {u"b"_s,  u"d"_s,  u"f"_s,  u"g"_s,   u"h"_s,  u"k"_s, u"l"_s,
                                       u"m"_s,  u"n"_s,  u"p"_s,  u"r"_s,   u"s"_s,  u"t"_s, u"w"_s,
                                       u"br"_s, u"st"_s, u"tr"_s, u"sch"_s, u"pl"_s, u"gr"_s};
    static const QStringList vowels = {u"a"_s,  u"e"_s,  u"i"_s, u"o"_s, u"u"_s,
                                       u"ei"_s, u"au"_s, u"ä"_s, u"ü"_s};
    static const QStringList codas = {u""_s,  u"n"_s,  u"r"_s,  u"t"_s, u"l"_s,
                                      u"m"_s, u"nd"_s, u"ng"_s, u"st"_s};
    // The limit is cut to the length of the list, so 100 means the whole list. A limit of 7 on the
    // nine vowels leaves out the last two, "ä" and "ü", for words that are not German.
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

// Takes the lines by value, because sorting reorders them and the shared data must stay as it is
// for the next call. The separator ends the sort key: an underscore in main lines, a backslash in
// reference lines.
void fill(wf::TBaseDictionaryEntries* store, std::vector<QString> lines, QChar separator) {
    const int number = wf::LanguageIndexToNumber(wf::LanguageGerman);
    auto key = [separator](const QString& line) { return line.section(separator, 0, 0); };
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return wf::CompareForLanguage(key(a), key(b), number, 0) < 0;
    });
    store->Clear();
    for (const QString& line : lines)
        store->Add(line);
}

struct Data {
    std::vector<QString> Main, Reference;
    std::vector<QString> Texts; // one text of SentencesPerRun sentences per entry
};

// Built on the first call and kept for the whole process, so the German and the plain runs work on
// the same dictionary and texts.
const Data& data() {
    static const Data made = [] {
        Data d;
        // The fixed seed repeats the data from run to run. Another standard library may still give
        // other texts, since the results of geometric_distribution are not fixed by the standard.
        // Adding or moving a draw changes everything generated after it.
        std::mt19937 random(4711u);
        QSet<QString> seen;
        QStringList headwords, forms;
        const QString codes[] = {u"13"_s, u"50t"_s, u"70"_s, u"69"_s};
        while (headwords.size() < HeadwordCount) {
            QString word = makeWord(random, true);
            const int code = int(random() % 4);
            // Done before the duplicate check, which respects case, so "Bau" and "bau" can both
            // become headwords.
            if (code == 0) word[0] = word[0].toUpper();
            if (seen.contains(word)) continue;
            seen.insert(word);
            headwords << word;
            // For a word "baut" with code 1 the line reads "baut_50t", two translations, then
            // "#70" and a third. The modulo wraps code 3 round to the first entry, "13".
            d.Main.push_back(word + u"_"_s + codes[code] + u' ' + makeWord(random, false) + u", "_s +
                             makeWord(random, false) + u" #"_s + codes[(code + 1) % 4] + u' ' +
                             makeWord(random, false));
            const QString form = word + u"en"_s;
            // Forms go into the same set as headwords, so a form never equals a headword,
            // whichever of the two was drawn first.
            if (!seen.contains(form)) {
                seen.insert(form);
                d.Reference.push_back(
                    form + u'\\' + wf::ClassToChar(wf::DictionaryClassFromCode(code == 0 ? 12 : 100)) + word);
                forms << form;
            }
        }
        // The mean rank is 99, so the sentences keep coming back to the early headwords and seldom
        // reach the later ones. The distribution has no upper end, hence the qMin where it is
        // used.
        std::geometric_distribution<int> rank(0.01);
        for (int t = 0; t < 10; ++t) {
            QString text;
            for (int s = 0; s < SentencesPerRun; ++s) {
                QStringList sentence;
                for (int w = 0; w < WordsPerSentence; ++w) {
                    // 0 to 5 picks a headword, 6 to 8 an inflected form and 9 an unknown word.
                    // None of the syllable parts contains a "q", so a word with "q" added matches
                    // no headword or form in the stores.
                    const unsigned kind = random() % 10;
                    QString word = kind < 6   ? headwords[qMin(rank(random), HeadwordCount - 1)]
                                   : kind < 9 ? forms[qsizetype(random() % unsigned(forms.size()))]
                                              : makeWord(random, true) + u"q"_s;
                    if (w == 0) word[0] = word[0].toUpper();
                    sentence << word;
                }
                text += sentence.join(u' ') + u". "_s;
            }
            d.Texts.push_back(text);
        }
        return d;
    }();
    return made;
}

// Sets up the shared state for one run. Both variants get the same stores and differ in the
// factory alone. Calling data() here keeps its one-time generation out of the measured loops.
void prepare(bool german) {
    wf::TOBWAppConst record = wf::CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    wf::SetAppConst(record, {});
    const Data& d = data();
    wf::DictionariesSets().Clear();
    wf::TDictionariesSet* set =
        wf::DictionariesSets().SetForLanguages(wf::LanguageGerman, wf::LanguageEnglish);
    fill(set->MainStore.get(), d.Main, u'_');
    fill(set->ReferenceStore.get(), d.Reference, u'\\');
    if (german)
        wf::InstallPairFactory(wf::LanguageGerman, wf::LanguageEnglish,
                               std::make_shared<wf::TGermanPairFactory>());
    else
        wf::InstallPairFactory(wf::LanguageGerman, wf::LanguageEnglish,
                               std::make_shared<wf::TPlainPairFactory>());
    // Comes last, once the stores are filled and the factory is chosen.
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(wf::LanguageGerman, wf::LanguageEnglish, 1))
        subset->AfterLoad();
}

void finish() {
    wf::InstallPairFactory(wf::LanguageGerman, wf::LanguageEnglish, nullptr);
    wf::DictionariesSets().Clear();
}

int wordCount(wf::TExpressions& list) {
    int n = 0;
    for (int s = 0; s < list.GetCount(); ++s)
        n += list.GetItem(s)->GetWords()->GetCount();
    return n;
}

// range(0): 1 the German classes, 0 the plain ones. Splitting, normalisation and lookup.
void BM_GermanSplitAndLookUp(benchmark::State& state) {
    prepare(state.range(0) != 0);
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    std::size_t text = 0;
    std::int64_t words = 0;
    for (auto _ : state) {
        wf::TExpressions list(nullptr, wf::LanguageGerman, wf::LanguageEnglish, snapshot);
        // Steps through the ten texts in turn and starts again after the last, so the figure does
        // not hang on a single text.
        list.SplitText(data().Texts[text++ % data().Texts.size()], true, 0, QString(), QString(), false, -1);
        words += wordCount(list);
    }
    state.counters["us_per_word"] =
        benchmark::Counter(double(words), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    finish();
}

// range(0) as above. The analysis of split sentences: steps, transfer passes, pruning, renderings.
void BM_GermanAnalyze(benchmark::State& state) {
    prepare(state.range(0) != 0);
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    std::size_t text = 0;
    std::int64_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the list can be destroyed inside the pause below. A local object
        // would be destroyed after the timer had been resumed.
        auto list =
            std::make_unique<wf::TExpressions>(nullptr, wf::LanguageGerman, wf::LanguageEnglish, snapshot);
        list->SplitText(data().Texts[text++ % data().Texts.size()], true, 0, QString(), QString(), false, -1);
        words += wordCount(*list);
        state.ResumeTiming();
        for (int s = 0; s < list->GetCount(); ++s)
            list->GetItem(s)->Analyze(0);
        state.PauseTiming();
        list.reset();
        // The timer has to be running again when the iteration ends, because the next one begins
        // by pausing it.
        state.ResumeTiming();
    }
    state.counters["us_per_word"] =
        benchmark::Counter(double(words), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    finish();
}

// The German classes run first, then the plain ones; the difference between the two figures is
// what the German classes add.
BENCHMARK(BM_GermanSplitAndLookUp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GermanAnalyze)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
