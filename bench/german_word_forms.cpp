// Speed of the German word-form generator, which runs for every word of every German target sentence.

#include "morphology/german_word_forms.h"
#include "dictionary/rules/affix_rules.h"
#include "foundation/language/language_table.h"
#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_verb.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

// The word and its code reach the generator as one string, "Mann *121". BM_GermanNounDeclension
// passes the same pair as two separate strings to DeclineGermanNoun, so the two timings cover
// different entry points for one noun.
void BM_GermanNounForm(benchmark::State& state) {
    // Built before the loop, so the cost of making the string stays out of the timing.
    const QString entry = QStringLiteral("Mann *121");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            wf::GenerateGermanForm(entry, 1, 2, 3, 3, 0, 0, 0, 0, 1, 0, 0, false, false, false, false));
    }
}
BENCHMARK(BM_GermanNounForm);

void BM_GermanArticle(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::GetGermanArticle(1, 2, 1, 3));
}
BENCHMARK(BM_GermanArticle);

void BM_GermanPossessive(benchmark::State& state) {
    const QString entry = QStringLiteral("sein *60");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            wf::GenerateGermanForm(entry, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, false, false, false, false));
    }
}
BENCHMARK(BM_GermanPossessive);

// One lemma and code are repeated on every pass, so a parse kept from the call before can be
// reused. BM_GermanVerbFormChangingVerbs makes the same call with the verb changing, and the gap
// between the two shows what parsing costs.
void BM_GermanVerbForm(benchmark::State& state) {
    const QString lemma = QStringLiteral("anfangen");
    const QString code = QStringLiteral("9");
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::BuildGermanVerbForm(lemma, code, 6, 0, 3, 1, 1, 1, 0, 0, 0, false));
}
BENCHMARK(BM_GermanVerbForm);

// Each call asks for another verb than the last few, so every call parses its verb.
void BM_GermanVerbFormChangingVerbs(benchmark::State& state) {
    // Rows of lemma and code. The rows must stay distinct, and a shorter table brings a verb back
    // sooner, which could let a remembered parse answer the call.
    const QString verbs[][2] = {{"anfangen", "9"},  {"machen", "40"},  {"gehen", "5s"},    {"lesen", "5"},
                                {"arbeiten", "40"}, {"aufhören", "8"}, {"verstehen", "5"}, {"bleiben", "5s"}};
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks the table in a circle: i = 0 takes "anfangen", i = 7 takes "bleiben" and i = 8 is
        // back at "anfangen", so seven other verbs lie between two uses of the same one.
        const QString* verb = verbs[i++ % std::size(verbs)];
        benchmark::DoNotOptimize(wf::BuildGermanVerbForm(verb[0], verb[1], 6, 0, 3, 1, 1, 1, 0, 0, 0, false));
    }
}
BENCHMARK(BM_GermanVerbFormChangingVerbs);

// The fourth argument is 2 here and 0 in BM_GermanVerbForm. The verb differs as well ("machen"
// with "40"), so the difference between the two timings is not due to that argument alone.
void BM_GermanPassive(benchmark::State& state) {
    const QString lemma = QStringLiteral("machen");
    const QString code = QStringLiteral("40");
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::BuildGermanVerbForm(lemma, code, 6, 2, 3, 1, 1, 1, 0, 0, 0, false));
}
BENCHMARK(BM_GermanPassive);

// Declension of an adjective: every call builds the form from the lemma and its code.
void BM_GermanAdjectiveDeclension(benchmark::State& state) {
    const QString lemma = QStringLiteral("schnell");
    const QString code = QStringLiteral("7");
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DeclineGermanAdjective(lemma, code, 3, 1, 1, 1, 1, false, false));
}
BENCHMARK(BM_GermanAdjectiveDeclension);

void BM_GermanNounDeclension(benchmark::State& state) {
    const QString lemma = QStringLiteral("Mann");
    const QString code = QStringLiteral("121");
    for (auto _ : state)
        benchmark::DoNotOptimize(wf::DeclineGermanNoun(lemma, code, 3, 2, 1, 1, false));
}
BENCHMARK(BM_GermanNounDeclension);

// Reads every German suffix rule once, as the affix analysis does for a word no rule matches.
void BM_AffixRuleLookup(benchmark::State& state) {
    // Read once outside the loop, so that only the rule look-ups are timed.
    const int count = wf::AffixRuleCount(wf::LanguageGerman, wf::LanguageEnglish, wf::AffixKindSuffix);
    for (auto _ : state) {
        qsizetype total = 0;
        // Rules are numbered from 1, so the last index is count itself. With a count of 0 the loop
        // does nothing and the benchmark reports no items.
        for (int i = 1; i <= count; ++i)
            total += wf::GetAffixRule(wf::LanguageGerman, wf::LanguageEnglish, wf::AffixKindSuffix, i)
                         .EndingRules.size();
        // The sum of the rule sizes makes the result of each look-up needed, so the compiler
        // cannot drop the calls.
        benchmark::DoNotOptimize(total);
    }
    // Counts rules, not passes: with 200 rules, 1,000 passes give 200,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AffixRuleLookup);

} // namespace
