// Word generation over an English-to-German sentence of 12 words in three noun groups (the first the
// subject) and a verb group: the German article, adjective, noun and verb lines generated for the current
// candidate of every word, with the searches for related words and the agreement subject.
#include "engine/words/word_generation.h"
#include "engine/engine_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wf;
using namespace Qt::StringLiterals;

// Builds the benchmark's input by hand, with no dictionary or parser: the words are appended
// first, then the groups are laid over them by word index.
struct Sentence {
    Sentence()
        : list(LanguageEnglish, LanguageGerman, nullptr, nullptr),
          words(*list.GetItem(list.AppendExpression(std::make_unique<TPlainExpression>(&list)))->GetWords()) {
        const struct {
            const char* text;
            const char* line;
            int category;
        } items[] = {{"the", "der", CatDeterminer},      {"big", "groß *7", CatAdjective},
                     {"old", "alt *7", CatAdjective},    {"house", "Haus *321", CatNoun},
                     {"has", "haben *9", CatVerb},       {"a", "ein", CatDeterminer},
                     {"small", "klein *7", CatAdjective}, {"garden", "Garten *120", CatNoun},
                     {"with", "mit", CatPreposition},    {"the", "der", CatDeterminer},
                     {"green", "grün *7", CatAdjective}, {"trees", "Baum *122", CatNoun}};
        // A row's position in the table becomes the word's index, which the group bounds and the
        // verb lines below rely on; inserting or moving a row means renumbering them.
        for (const auto& item : items) {
            auto word = words.CreateWord();
            word->Text = QString::fromUtf8(item.text);
            word->Category = quint8(item.category);
            TTranslation& t = word->Translations.GetItem(word->Translations.Add());
            t.Words = {QString::fromUtf8(item.line)};
            word->CurrentTranslation = 0;
            words.AppendWord(std::move(word), QString(), u" "_s);
        }
        // First and last are inclusive word indexes: {5, 7, 1, 1, 4} covers "a small garden". Word
        // 4 gets its own verb group below, and word 8, "with", stays outside every group.
        for (auto [first, last, gender, number, kasus] :
             {std::tuple{0, 3, 3, 1, 1}, std::tuple{5, 7, 1, 1, 4}, std::tuple{9, 11, 1, 2, 3}}) {
            const int g = words.AddGroup(first, GroupTypeNoun);
            TBaseExprGroup* group = words.GetGroup(g);
            group->SetLast(last);
            group->TargetGender = gender;
            group->TargetNumber = number;
            group->TargetCase = CaseFromCode(kasus);
            // The group starting at word 5 is the one that opens with "a"; the other two open with
            // "the", so they take the other kind.
            group->ArticleKind = first == 5 ? 2 : 1;
            group->DeclensionKind = group->ArticleKind;
            if (first == 0) group->SetKind(KindSubject);
            // The head mark goes on the last word, so each noun group in the table has to end with
            // its noun.
            words.GetWord(last)->AddFeature(FeatGroupHead);
        }
        words.GetGroup(words.AddGroup(4, GroupTypeVerb))->SetLast(4);
        words.GetWord(4)->TargetPersonNumber = 3;
        words.GetWord(4)->FormCode = 1;
    }
    // Must stay declared before words: members are initialised in declaration order, and words is
    // bound to the word list of an expression appended to list.
    TExpressions list;
    TBaseExprWords& words;
};

// The sentence is built once outside the timed loop and reused, so only generation is measured;
// each iteration passes over all 12 words.
void BM_GenerateSentenceWords(benchmark::State& state) {
    Sentence s;
    const int count = s.words.GetCount();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(GenerateTargetWord(s.words, i, 0));
    }
    state.SetItemsProcessed(state.iterations() * count); // items: words
}
BENCHMARK(BM_GenerateSentenceWords);

} // namespace
