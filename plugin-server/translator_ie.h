#pragma once

// TTranslatorIE translates a browser page in place: its title, its body and, recursively, the documents of
// its frames, each through an HTML worker. A body that is a frameset is not translated itself; its frames
// are. Progress runs over 0 to 1000 for the whole page: each frame gets an equal share of its parent's
// range, and a worker's own progress is spread over the whole range (MapProgress).
//
// The page comes as a THtmlDocument: the browser's live document, or a snapshot of it that the page
// extension sent (plugin-server/page_snapshot.h). Everything here runs on the main thread; only the
// workers run elsewhere, and the translator processes events while it waits for each.

#include <QObject>
#include <QString>

#include <functional>

namespace wf {

// A browser's HTML document as the page translator sees it.
class THtmlDocument {
public:
    virtual ~THtmlDocument() = default;
    virtual QString Title() const = 0;
    // False when the document refused the new title.
    virtual bool SetTitle(const QString& title) = 0;
    // Whether the document has a body that is an HTML element.
    virtual bool HasBody() const = 0;
    virtual QString BodyOuterHtml() const = 0;
    virtual QString BodyInnerHtml() const = 0;
    virtual bool SetBodyInnerHtml(const QString& html) = 0;
    // The length of the document's frames collection.
    virtual int FrameCount() const = 0;
    // The objects embedded in the document, in the browser's order, and the HTML document of object e when
    // it is a web browser (null for any other object).
    virtual int EmbeddedCount() const = 0;
    virtual THtmlDocument* EmbeddedDocument(int e) = 0;
};

// A worker's progress: start, position, total.
using TWorkerProgress = std::function<void(int start, int position, int total)>;

// Runs the HTML workers of the page translator (the server's queue of translations; tests a script).
class HtmlWorkerRunner {
public:
    virtual ~HtmlWorkerRunner() = default;
    // Runs an HTML worker over the text with the pair and waits for it; its progress goes to progress when
    // one is given. Answers the worker's output: as far as it got when it was asked to stop, the text
    // itself when it failed.
    virtual QString RunHtml(const QString& html, int pair, const TWorkerProgress& progress) = 0;
    // Asks the running worker to end.
    virtual void StopWorker() = 0;
};

class TTranslatorIE : public QObject {
    Q_OBJECT
public:
    explicit TTranslatorIE(QObject* parent = nullptr);

    // Who runs the workers (not owned); none: every text stays as it is.
    void SetRunner(HtmlWorkerRunner* runner) { m_runner = runner; }

    void TranslateDocument(THtmlDocument& document, int pair);
    void Stop();
    // A worker's progress, spread over the translator's range.
    void MapProgress(int start, int position, int total);

    bool Busy() const { return m_busy; }
    bool Stopped() const { return m_stopped; }
    int Pair() const { return m_pair; }
    int Position() const { return m_position; }

signals:
    void started();
    void finished();
    // The range of the page's progress (start, position, total), then each new position in it.
    void progressStarted(int start, int position, int total);
    void progressChanged(int start, int position, int total);

private:
    void translateFrames(THtmlDocument& document, int upper, int lower, int depth);
    QString run(const QString& html, bool withProgress);
    void progress(int position);

    HtmlWorkerRunner* m_runner = nullptr;
    int m_pair = 0;
    int m_start = 0;
    int m_total = 1000;
    int m_position = 0;
    bool m_busy = false;
    bool m_stopped = false;
    bool m_workerRunning = false;
};

} // namespace wf
