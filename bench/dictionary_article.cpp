// An article of the dictionary window, which is rendered again on every debounced keystroke: a long entry
// (six subentries, 120 meanings with genders, context texts and a hidden one, and 30 phrases) rendered into
// styled runs (BM_ArticleRuns) and, as the window does, into runs appended to a rich-text view
// (BM_ArticleDocument). Aim: under 5 ms for the document. Runs offscreen.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "foundation/language/language_table.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-articles/article_builder.h"
#include "translator/dictionary-articles/article_renderer.h"
#include "translator/dictionary-window/article_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>

namespace {

using namespace wf;

// Times the rendering of one fixed, large entry at two depths. The entry is built once and shared
// read-only by both benchmarks, as is the language pair they render it for. Each iteration gives a
// fresh TArticleBuilder to a TArticleRenderer, which writes the entry into it; one benchmark stops
// there, the other passes the runs on to a TextEditView over a QTextEdit. Only the latter needs
// the QApplication, which must exist before its widget.
QApplication& application() {
    // QApplication keeps referring to argc and argv while it lives, so they are static like the
    // application itself.
    static int argc = 1;
    static char name[] = "bench_dictionary_article";
    static char* argv[] = {name, nullptr};
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

const TTransDictionaryEntry& longEntry() {
    static TTransDictionaryEntry entry;
    // The subentry count tells whether the static entry is already filled, so later calls return
    // it unchanged.
    if (entry.Subentries.Count() > 0) return entry;
    entry.Headword = QStringLiteral("take");
    const char16_t* const codes[] = {u"6", u"1", u"6", u"1", u"4", u"6"};
    int n = 0;
    for (const char16_t* code : codes) {
        TTransDictionarySubentry* subentry = entry.Subentries.Items(entry.Subentries.Add());
        subentry->Code = QString::fromUtf16(code);
        // n runs on across subentries and keeps the translations distinct: m = 3 in the third
        // subentry gives number 43.
        for (int m = 0; m < 20; ++m, ++n) {
            TTransDictionaryMeaning* meaning = subentry->Meanings.Items(subentry->Meanings.Add());
            const int slot = meaning->AddTranslationSlot();
            meaning->SetTranslation(slot, QStringLiteral("Übersetzung%1").arg(n));
            meaning->SetNote(slot, QStringLiteral("*27"));
            // Within a subentry m = 0, 4, 8, 12, 16 get a prefix and m = 0, 5, 10, 15 a suffix, so
            // only m = 0 has both.
            if (m % 4 == 0) meaning->Prefixes[slot] = QStringLiteral("(context)");
            if (m % 5 == 0) meaning->Suffixes[slot] = QStringLiteral("(usage)");
            meaning->ProductHidden = m == 19;
        }
    }
    for (int p = 0; p < 30; ++p) {
        TTransDictionaryPhrase* phrase = entry.Phrases.Items(entry.Phrases.Add());
        phrase->Key = QStringLiteral("take phrase %1").arg(p);
        phrase->Text = QStringLiteral("Wendung Nummer %1").arg(p);
        phrase->HiddenItem = QStringLiteral("verborgen");
    }
    return entry;
}

TArticleContext context() {
    TArticleContext c;
    c.Source = LanguageEnglish;
    c.Target = LanguageGerman;
    return c;
}

void BM_ArticleRuns(benchmark::State& state) {
    const TTransDictionaryEntry& entry = longEntry();
    const TArticleContext c = context();
    for (auto _ : state) {
        TArticleBuilder article;
        TArticleRenderer(c, article).RenderEntry(entry, 0, false, true, QString());
        benchmark::DoNotOptimize(article.Position());
    }
}
BENCHMARK(BM_ArticleRuns)->Unit(benchmark::kMicrosecond);

void BM_ArticleDocument(benchmark::State& state) {
    application();
    const TTransDictionaryEntry& entry = longEntry();
    const TArticleContext c = context();
    QTextEdit edit;
    edit.setReadOnly(true);
    TextEditView view(&edit);
    for (auto _ : state) {
        view.beginUpdate();
        edit.clear();
        // The start position is read after the clear; taken earlier, it would still count the
        // previous article.
        TArticleBuilder article(view.length());
        TArticleRenderer(c, article).RenderEntry(entry, 0, false, true, QString());
        AppendArticleRuns(&view, article);
        view.endUpdate();
        benchmark::DoNotOptimize(view.length());
    }
}
BENCHMARK(BM_ArticleDocument)->Unit(benchmark::kMicrosecond);

} // namespace
