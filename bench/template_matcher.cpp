// Trying the collocation templates of one head word: 200 entries (none of which matches) on the anchor of
// a 30-word sentence, through the whole try (conditions, position code on a copy, match). Reports the
// time per template and the heap allocations per template (none wanted when nothing matches).
#include "dictionary/archive/collocation.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/plain_classes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace wf;

// 30 words in groups of three (subject, verb, object, prepositional ...), a clause start every ten words;
// the anchor is the verb at word 4.
struct Sentence {
    Sentence() : sentence(nullptr) {
        TBaseExprWords* words = sentence.GetWords();
        static const int categories[] = {CatDeterminer, CatNoun, CatPreposition, CatVerb, CatAdverb, CatNoun};
        for (int i = 0; i < 30; ++i) {
            auto word = words->CreateWord();
            word->WordList = words;
            word->Text = word->BaseForm = QStringLiteral("word%1").arg(i % 7);
            word->Category = quint8(i == 4 ? CatVerb : categories[i % 6]);
            if (i % 10 == 0) word->AddFeature(FeatClauseStart);
            if (i % 3 == 2) word->AddFeature(FeatGroupHead);
            words->AppendWord(std::move(word), QString(), QStringLiteral(" "));
        }
        static const TGroupKind kinds[] = {KindSubject, KindNoFunction, KindObject, KindPrepositional};
        for (int first = 0; first < 30; first += 3) {
            const int g = words->AddGroup(first, (first / 3) % 4 == 1 ? GroupTypeVerb : GroupTypeNoun);
            TBaseExprGroup* group = words->GetGroup(g);
            group->SetLast(first + 2);
            group->Kind = kinds[(first / 3) % 4];
        }
        // The kinds of entries a verb carries, with words that are not in the sentence.
        static const char16_t* lines[] = {
            u"take_sth into account = x", u"take_vt sb to task = x",
            u"take_about inf$ = x",       u"take_that = x",
            u"take_W home = x",           u"take_vi off = x",
            u"take_D over = x",           u"take_{neg} sth lightly = x",
            u"take_$4 sb + along = x",    u"take_out of sth = x",
        };
        for (int k = 0; k < 200; ++k) {
            TCollocation c;
            c.Parse(QString::fromUtf16(lines[k % 10])
                        .replace(QStringLiteral(" x"), QStringLiteral(" x%1").arg(k)),
                    u'_');
            entries.push_back(c);
        }
    }
    TPlainExpression sentence;
    std::vector<TCollocation> entries;
};

void BM_TryTemplates(benchmark::State& state) {
    Sentence s;
    long matches = 0;
    const long before = allocations.load();
    for (auto _ : state)
        for (const TCollocation& c : s.entries)
            matches += s.sentence.ApplyTemplate(4, c);
    const double templates = double(state.iterations()) * double(s.entries.size());
    state.counters["allocs_per_template"] =
        benchmark::Counter(double(allocations.load() - before) / templates);
    state.counters["matches"] = benchmark::Counter(double(matches));
    state.counters["per_template"] =
        benchmark::Counter(templates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TryTemplates);

} // namespace
