// Speed of the text routines that run inside every grammar pass.

#include "foundation/text/text_primitives.h"

#include <benchmark/benchmark.h>

namespace {

// The item wird stands fourth from the end, so a scan from the front passes nearly the whole list
// to reach it.
const QString kTagList =
    u"<aber><alle><als><also><am><an><auch><auf><aus><bei><bin><bis><bist><da><dann><das>"
    "<dass><dein><dem><den><der><des><dich><die><doch><du><durch><ein><eine><einem><einen>"
    "<einer><er><es><für><hat><hatte><ich><ihr><im><in><ist><ja><kann><mit><nach><nicht>"
    "<noch><nur><oder><sich><sie><sind><so><um><und><uns><von><vor><war><was><wenn><wie>"
    "<wir><wird><zu><zum><zur>"_qs;

void BM_IsWordInTagList(benchmark::State& state) {
    const bool ignoreCase = state.range(0) != 0;
    // Differs from the item wird in its capital and in the digit at its end; the argument 0 or 1
    // switches ignoreCase.
    const QString word = u"Wird2"_qs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wf::IsWordInTagList(word, kTagList, ignoreCase, true));
    }
}
BENCHMARK(BM_IsWordInTagList)->Arg(0)->Arg(1);

void BM_ApplySuffixRules(benchmark::State& state) {
    // Taken in order as ending=replacement, the first three rules do not fit Freundschaft; the
    // fourth, schaft=schaften, does.
    const QString rules = u"ung=ungen,heit=heiten,keit=keiten,schaft=schaften,e=en,er=er,el=eln,=e"_qs;
    const QString word = u"Freundschaft"_qs;
    QString result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wf::ApplySuffixRules(word, rules, result, false));
    }
}
BENCHMARK(BM_ApplySuffixRules);

void BM_GetCasePattern(benchmark::State& state) {
    const QString word = u"Bundesverfassungsgericht"_qs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wf::GetCasePattern(word));
    }
}
BENCHMARK(BM_GetCasePattern);

void BM_WildcardManyStars(benchmark::State& state) {
    const QString text(state.range(0), u'a');
    QString mask;
    for (int i = 0; i < 20; ++i)
        mask += u"*a"_qs;
    // The text holds only a, so this last b can never match. A matcher that tries every way of
    // placing the twenty stars would slow down steeply as the text grows.
    mask += u'b';
    for (auto _ : state) {
        benchmark::DoNotOptimize(wf::WildcardMatch(text, mask, true, u'?', u'*'));
    }
    // Gives the text length as N, against which Complexity() fits the growth of the time.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WildcardManyStars)->Range(64, 4096)->Complexity();

} // namespace
