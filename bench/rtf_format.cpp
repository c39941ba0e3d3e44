// Reading and writing a document of several megabytes in RTF (the editors' and workplaces' stream form).

#include "platform/rtf_format.h"

#include <benchmark/benchmark.h>

using namespace wf;

namespace {

// Each paragraph gets four runs in the order plain, bold, plain, polish, so neighbouring runs
// always differ in format and the writer and reader have to handle a change at every run.
RichTextDocument makeDocument(int paragraphs) {
    RichTextDocument document;
    RichTextCharFormat plain;
    plain.fontName = QStringLiteral("Arial");
    plain.halfPoints = 22;
    RichTextCharFormat bold = plain;
    bold.bold = true;
    bold.colour = 0x800000;
    RichTextCharFormat polish = plain;
    polish.charset = CharsetEastEurope;
    for (int i = 0; i < paragraphs; ++i) {
        // The first paragraph takes its text without a newParagraph call, so n paragraphs make n -
        // 1 calls. For example, i = 7 is centred with the last field false, i = 10 is left with it
        // true, and i = 35 is centred with it true.
        if (i > 0)
            document.newParagraph(
                {i % 7 == 0 ? RichTextAlignment::Centre : RichTextAlignment::Left, 0, i % 5 == 0});
        document.append(QStringLiteral("The translation of this sentence is written below it, "), plain);
        document.append(QStringLiteral("word for word"), bold);
        document.append(QString::fromUtf8(" und die Übersetzung enthält Umlaute: größer, Äpfel; "), plain);
        document.append(QString::fromUtf8("zażółć gęślą jaźń. "), polish);
    }
    return document;
}

void BM_WriteRtf(benchmark::State& state) {
    const RichTextDocument document = makeDocument(int(state.range(0)));
    // Summed over all passes, so the total goes to SetBytesProcessed as it is, without the
    // multiplication by the iterations that BM_ReadRtf needs.
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = WriteRtf(document);
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteRtf)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
    // The input is made by WriteRtf before the timing starts, so a change in the writer's output
    // also changes what this benchmark reads.
    const QByteArray rtf = WriteRtf(makeDocument(int(state.range(0))));
    state.counters["MB"] = double(rtf.size()) / 1e6;
    for (auto _ : state) {
        // A new document for each pass keeps text from piling up; creating and destroying it is
        // part of the measured time.
        RichTextDocument document;
        benchmark::DoNotOptimize(ReadRtf(rtf, document));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
