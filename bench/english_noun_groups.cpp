// Speed of the English noun groups and the homograph passes after them (analysis steps 20 to 27): on
// typical sentences, and on one long chunk of about 700 words that are nearly all undecided between noun
// and verb, where every late change reruns two whole passes. The steps before 20 run outside the timing.
// Counter: microseconds per word.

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

// "work", "plans", "report" and "sleeps" each have two lines with different codes after the
// underscore. The long text of BM_NounGroupsLongUndecided is built on these four, so they need to
// keep both lines.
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
    u"work_1 Arbeit *27"_s,        u"work_7 arbeiten *50"_s,    u"plans_1 Plan *11"_s,
    u"plans_6 planen *50t"_s,      u"report_1 Bericht *11"_s,   u"report_6 berichten *50t"_s,
    u"sleeps_1 Schlaf *11"_s,      u"sleeps_7 schlafen *50"_s,  u"man_1 Mann *11"_s,
    u"too_5 zu *69"_s,             u"big_4 groß *70"_s,         u"something_50 etwas *60"_s,
    u"new_4 neu *70"_s,            u"want_6 wollen *50t"_s,     u"when_52 wenn *62"_s,
    u"comes_7 kommen *50s"_s,      u"eat_6 essen *50t"_s,       u"two_55 zwei *65"_s,
    u"dozen_1 Dutzend *15"_s,      u"eggs_1 Ei *15"_s,          u"some_56 einige *60"_s,
    u"of_51 von *61"_s,            u"girls_1 Mädchen *15"_s,
};

const QStringList Sentences = {
    u"The old man sleeps."_s,
    u"too big a house"_s,
    u"I want something new."_s,
    u"When he comes, we eat."_s,
    u"Some of the girls work and plan two dozen eggs."_s,
    u"The house is small."_s,
    u"He's been here every day."_s,
    u"Mary's old friend goes to school."_s,
    u"I don't know the garden."_s,
    u"We have a 5-day trip and she's in the garden."_s,
    u"I'd rather go to the house of my old friend."_s,
};

// Replaces the shared settings and dictionary sets, then fills the main store alone. The settings
// come first, so that the set is created under them.
void fillMain() {
    wf::TOBWAppConst record = wf::CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    wf::SetAppConst(record, {});
    wf::DictionariesSets().Clear();
    wf::TDictionariesSet* set = wf::DictionariesSets().SetForLanguages(wf::LanguageEnglish, wf::LanguageGerman);
    std::vector<QString> lines(Lexicon.begin(), Lexicon.end());
    const int number = wf::LanguageIndexToNumber(wf::LanguageEnglish);
    const auto key = [](const QString& line) { return line.section(u'_', 0, 0); };
    // Compares headwords only, in English collation. Being stable, the sort adds "work_1" before
    // "work_7", as they are listed.
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return wf::CompareForLanguage(key(a), key(b), number, 0) < 0;
    });
    set->MainStore->Clear();
    for (const QString& line : lines)
        set->MainStore->Add(line);
}


// Splits the text, runs steps 1-19 untimed, then times steps 20-27 over every sentence.
std::int64_t runGroupSteps(benchmark::State& state, const QString& text) {
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    // The pause covers the splitting and steps 1 to 19. It expects a running timer, which is why
    // both callers resume the timer at the end of each iteration.
    state.PauseTiming();
    wf::TExpressions list(nullptr, wf::LanguageEnglish, wf::LanguageGerman, snapshot);
    list.SplitText(text + u' ', true, 0, QString(), QString(), false, -1);
    std::int64_t words = 0;
    // All sentences go through the early steps before the timer restarts. That takes one pause for
    // the whole text instead of one per sentence, and so adds less timer overhead to the result.
    for (int s = 0; s < list.GetCount(); ++s) {
        // The unchecked cast relies on setUp having installed the English factory before the list
        // was built.
        auto* sentence = static_cast<wf::TExpressionEn*>(list.GetItem(s));
        words += sentence->GetWords()->GetCount();
        sentence->RunSteps(1, 19);
    }
    state.ResumeTiming();
    for (int s = 0; s < list.GetCount(); ++s)
        static_cast<wf::TExpressionEn*>(list.GetItem(s))->RunSteps(20, 27);
    // The function returns with the timer stopped, so that destroying the list is not measured.
    // The caller has to resume it.
    state.PauseTiming();
    return words;
}

// The order matters: the stores are filled first, then the factory is installed, and AfterLoad
// runs last, when both are in place.
void setUp() {
    fillMain();
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, std::make_shared<wf::TEnglishPairFactory>());
    if (auto* subset = wf::DictionariesSets().SubsetForLanguages(wf::LanguageEnglish, wf::LanguageGerman, 1))
        subset->AfterLoad();
}

// Expects the words summed over all iterations, because the rate is taken over the whole measured
// time. It then removes the factory and the dictionaries that setUp installed.
void tearDown(benchmark::State& state, std::int64_t words) {
    state.SetItemsProcessed(words);
    state.counters["us_per_word"] =
        benchmark::Counter(double(words), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    wf::InstallPairFactory(wf::LanguageEnglish, wf::LanguageGerman, nullptr);
    wf::DictionariesSets().Clear();
}

void BM_NounGroupsTypical(benchmark::State& state) {
    setUp();
    const QString text = Sentences.join(u' ');
    std::int64_t words = 0;
    for (auto _ : state) {
        words += runGroupSteps(state, text);
        // Pairs with the pause at the end of runGroupSteps.
        state.ResumeTiming();
    }
    tearDown(state, words);
}

// One sentence of about 700 words of noun-or-verb homographs.
void BM_NounGroupsLongUndecided(benchmark::State& state) {
    setUp();
    QStringList parts;
    // Seven entries, five of them homographs, since "work" stands twice. The 700 words are exactly
    // 100 rounds: 500 homographs, 100 "the" and 100 "and".
    const QStringList cycle = {u"work"_s, u"plans"_s, u"report"_s, u"sleeps"_s, u"the"_s, u"work"_s, u"and"_s};
    for (int i = 0; i < 700; ++i)
        parts << cycle[i % cycle.size()];
    // The one full stop comes at the very end, so no punctuation breaks the words up earlier.
    const QString text = parts.join(u' ') + u'.';
    std::int64_t words = 0;
    for (auto _ : state) {
        words += runGroupSteps(state, text);
        state.ResumeTiming();
    }
    tearDown(state, words);
}

BENCHMARK(BM_NounGroupsTypical)->Unit(benchmark::kMicrosecond);
// Milliseconds, because one iteration handles about 700 words in a single sentence; the counter
// per word still compares with the typical case.
BENCHMARK(BM_NounGroupsLongUndecided)->Unit(benchmark::kMillisecond);

} // namespace
