// Parsing a dictionary line runs for every word the engine looks up and every article the window shows.
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"
#include "dictionary/entry/markup_characters.h"
#include "foundation/language/language_table.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

// Times parsing dictionary lines into a TTransDictionaryEntry and writing an entry back as a line.
// BenchDictionary gives the parser the syntax of a language pair and a key normaliser with no
// store behind them, so its lookup methods find nothing. Each direction passes its own fixed lines
// to parseLines, while the writing benchmark parses one line up front and times only AsLine.
class BenchDictionary : public wf::TParseDictionary {
public:
    BenchDictionary(int source, int target) {
        syntax.SetLanguages(source, target);
        const wf::TMarkupCharacters markup = wf::GetMarkupCharacters(source, target);
        syntax.SetFullMarkup(markup);
        syntax.ArticleCutMarker = markup.ArticleCutMarker;
    }
    const wf::TLineSyntax& LineSyntax() const override { return syntax; }
    // The key is the trimmed text before the first underscore: "dog_#0 + Hund" gives "dog". A line
    // without an underscore gives an empty key.
    QString NormalizeKey(const QString& text) const override {
        const qsizetype separator = text.indexOf(u'_');
        return separator < 0 ? QString() : text.left(separator).trimmed();
    }
    bool FindWord(const QString&, int&) override { return false; }
    QString GetLine(int) override { return {}; }
    const wf::TTransDictionaryEntry* GetEntry(int) override { return nullptr; }

    // Public so that a benchmark can change the syntax after construction, as BM_WriteUserLine
    // does with Kind.
    wf::TLineSyntax syntax;
};

// Typical main-dictionary lines: one to three subentries, a few meanings each, with subject fields,
// notes, context, rections and a skipped comment.
const QStringList& englishLines() {
    static const QStringList lines = {
        u"dog_#0 + Hund *m ; +zool Rüde *m ; (ugs.) Kerl *m #8 verfolgen $4 , nachspüren $3"_qs,
        u"house_#0 + Haus *n ; Heim *n ; +parl Kammer *f [selten] #8 unterbringen $4"_qs,
        u"run_#8 + laufen ; rennen ; (Firma) leiten $4 ; fahren $mit3 #0 Lauf *m ; Serie *f"_qs,
        u"quick_#4 schnell, rasch ; flink #5 schnell"_qs,
        u"bank_#0 + +fin Bank *f ; Ufer *n (Fluss) ; +aviat Querneigung *f"_qs,
    };
    return lines;
}

const QStringList& germanLines() {
    static const QStringList lines = {
        u"Hund_#1 + dog ; hound ; +zool canine"_qs,
        u"gehen_#41 + go ; walk ; leave #*s work (sich) ; be possible"_qs,
        u"helfen_#41 + help $3 ; aid $3 #*d assist"_qs,
        u"schnell_#7 fast, quick ; rapid #8 quickly"_qs,
    };
    return lines;
}

// One iteration parses the whole list, so the time per iteration covers five English or four
// German lines.
void parseLines(benchmark::State& state, int source, int target, const QStringList& lines) {
    BenchDictionary dictionary(source, target);
    wf::TTransDictionaryEntry entry;
    for (auto _ : state) {
        for (const QString& line : lines) {
            // The same entry takes every line in turn, so each parse after the first starts from
            // an entry already used.
            entry.ParseLine(line, true, dictionary);
            benchmark::DoNotOptimize(entry.Subentries.Count());
        }
    }
    // Counts lines, not passes over the list: 1000 iterations over the five English lines are 5000
    // items.
    state.SetItemsProcessed(state.iterations() * lines.size());
}

void BM_ParseEnglishGermanLine(benchmark::State& state) {
    parseLines(state, wf::LanguageEnglish, wf::LanguageGerman, englishLines());
}
BENCHMARK(BM_ParseEnglishGermanLine);

void BM_ParseGermanEnglishLine(benchmark::State& state) {
    parseLines(state, wf::LanguageGerman, wf::LanguageEnglish, germanLines());
}
BENCHMARK(BM_ParseGermanEnglishLine);

void BM_WriteUserLine(benchmark::State& state) {
    BenchDictionary dictionary(wf::LanguageEnglish, wf::LanguageGerman);
    // Set before the parse, and matched by the 4 given to the entry, so that parsing and writing
    // work under the same kind.
    dictionary.syntax.Kind = 4;
    wf::TTransDictionaryEntry entry(4);
    entry.ParseLine(englishLines().first(), false, dictionary);
    for (auto _ : state)
        benchmark::DoNotOptimize(entry.AsLine(dictionary));
}
BENCHMARK(BM_WriteUserLine);

} // namespace
