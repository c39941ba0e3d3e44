// Speed of noun-group agreement: the code on which a determiner, an adjective and a noun with four
// readings agree ("der alten Leiter": two masculine, a feminine and a plural reading), without and with
// storing the codes and preferring the agreeing readings. Goal: under 1 microsecond a call.

#include "engine/german/classes.h"
#include "engine/german/expression.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

struct Sentence {
    std::unique_ptr<wf::TExpressions> list;
    wf::TExpressionDe* sentence = nullptr;
};

void addWord(wf::TBaseExprWords& words, const QString& text, int wordClass, int category) {
    std::unique_ptr<wf::TBaseExprWord> w = words.CreateWord();
    w->WordList = &words;
    w->Text = w->SourceToken = w->SurfaceText = w->BaseForm = text;
    w->WordClass = wordClass;
    w->Category = quint8(category);
    words.AppendWord(std::move(w), QString(), u" "_s);
}

Sentence makeSentence() {
    Sentence s;
    auto snapshot = std::make_shared<const wf::TSettingsSnapshot>();
    s.list = std::make_unique<wf::TExpressions>(wf::LanguageGerman, wf::LanguageEnglish, nullptr, snapshot);
    s.list->Factory = std::make_shared<wf::TGermanPairFactory>();
    const int index = s.list->AddExpression();
    s.sentence = static_cast<wf::TExpressionDe*>(s.list->GetItem(index));
    wf::TBaseExprWords& words = *s.sentence->GetWords();
    addWord(words, u"der"_s, 247, wf::CatDeterminer);
    addWord(words, u"alten"_s, 52, wf::CatAdjective);
    addWord(words, u"Leiter"_s, 13, wf::CatNoun);
    wf::TBaseExprWord* noun = words.WordAt(2);
    const int readings[4][2] = {{13, 1}, {11, 2}, {13, 1}, {9, 4}};
    for (const auto& r : readings) {
        wf::TMeaning& m = noun->Meanings.GetItem(noun->Meanings.Add());
        m.WordClass = r[0];
        m.Gender = r[1];
        m.Category = wf::CatNoun;
    }
    return s;
}

void BM_DeterminerAdjectiveNounCodes(benchmark::State& state) {
    Sentence s = makeSentence();
    const bool store = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.sentence->DeterminerAdjectiveNounCodes(0, 1, store, 2));
}

BENCHMARK(BM_DeterminerAdjectiveNounCodes)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

} // namespace
