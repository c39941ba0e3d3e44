// Shifting the segment tracking of an editor after a keystroke (runs on every edit of a long text).

#include "foundation/tracking/track_window.h"

#include <benchmark/benchmark.h>

using namespace wf;

namespace {

TTrackWindow makeWindow(int segments) {
    TTrackWindow window;
    QList<TTrackWord> words;
    for (int w = 0; w < 12; ++w) {
        TTrackWord word;
        word.start = w * 6;
        word.end = w * 6 + 5;
        word.number = w;
        word.baseText = QStringLiteral("base");
        words.append(word);
    }
    for (int s = 0; s < segments; ++s)
        window.AddSegment(s * 80, s * 80 + 72, words);
    window.SetTextLength(segments * 80);
    return window;
}

// Typing one character and deleting it again at a place given as a share of the text.
void BM_ShiftAfterKeystroke(benchmark::State& state) {
    const int segments = int(state.range(0));
    TTrackWindow window = makeWindow(segments);
    const qint32 at = qint32(qint64(segments) * 80 * state.range(1) / 100) + 3;
    for (auto _ : state) {
        window.ShiftAfterEdit(at + 1, window.TextLength() + 1);
        window.ShiftAfterEdit(at, window.TextLength() - 1);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ShiftAfterKeystroke)
    ->Args({10000, 0})
    ->Args({10000, 50})
    ->Args({10000, 99})
    ->Unit(benchmark::kMicrosecond);

} // namespace
