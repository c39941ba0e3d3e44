#include "plugin-server/translator_ie.h"

#include "foundation/product/app_functions.h"

#include <QtGlobal>

#include <cmath>

namespace wf {

namespace {

// Frames nested deeper than this are left as they are (a page cannot nest frames without end, but a
// snapshot could claim to).
constexpr int MaxFrameDepth = 16;

template <typename F>
void swallow(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace

TTranslatorIE::TTranslatorIE(QObject* parent) : QObject(parent) {}

QString TTranslatorIE::run(const QString& html, bool withProgress) {
    if (!m_runner) return html;
    TWorkerProgress mapped;
    if (withProgress) mapped = [this](int a, int b, int c) { MapProgress(a, b, c); };
    m_workerRunning = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_workerRunning};
    return m_runner->RunHtml(html, m_pair, mapped);
}

void TTranslatorIE::progress(int position) {
    emit progressChanged(m_start, qBound(0, position, 1000), m_total);
}

void TTranslatorIE::TranslateDocument(THtmlDocument& document, int pair) {
    m_pair = pair;
    m_start = 0;
    m_total = 1000;
    m_busy = true;
    m_stopped = false;
    emit started();
    m_position = 0;
    emit progressStarted(0, 0, 1000);
    swallow([&] {
        QString output = run(document.Title(), false);
        // The title is plain text the browser shows: the translated-page marker belongs in the markup.
        const QString& marker = AppFunctions().TranslatedMarker;
        if (!marker.isEmpty()) output.remove(marker, Qt::CaseInsensitive);
        if (!m_stopped) document.SetTitle(output);
    });
    translateFrames(document, 1000, 0, 1);
    m_position = 1000;
    emit progressChanged(0, 1000, 1000);
    m_busy = false;
    m_stopped = false;
    emit finished();
}

void TTranslatorIE::translateFrames(THtmlDocument& document, int upper, int lower, int depth) {
    progress(lower);
    if (!m_stopped && depth <= MaxFrameDepth) {
        swallow([&] {
            if (!document.HasBody()) return;
            QString outer;
            swallow([&] { outer = document.BodyOuterHtml(); });
            if (!outer.startsWith(QLatin1String("<FRAMESET "), Qt::CaseInsensitive)) {
                const QString output = run(document.BodyInnerHtml(), true);
                // Also after a stop: the body is then translated up to where the worker stopped.
                swallow([&] { document.SetBodyInnerHtml(output); });
            }
        });
        swallow([&] {
            const int n = document.FrameCount();
            if (n <= 0) return;
            const int share = (upper - lower) / n;
            const int embedded = document.EmbeddedCount();
            for (int e = 0; e < embedded; ++e) {
                THtmlDocument* frame = document.EmbeddedDocument(e);
                if (!frame) continue;
                translateFrames(*frame, lower + share * (e + 1), lower + share * e, depth + 1);
            }
        });
    }
    progress(upper);
}

void TTranslatorIE::MapProgress(int start, int position, int total) {
    if (start < total) {
        const double mapped = static_cast<double>(position) / (total - start) * (m_total - m_start);
        // Halves go to the even neighbour (the default rounding mode).
        m_position = static_cast<int>(std::nearbyint(mapped));
    }
    emit progressChanged(m_start, m_position, m_total);
}

void TTranslatorIE::Stop() {
    if (!m_busy || m_stopped) return;
    m_stopped = true;
    if (m_workerRunning && m_runner) m_runner->StopWorker();
}

} // namespace wf
