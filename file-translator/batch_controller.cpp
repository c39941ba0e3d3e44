/*
 * Translates the marked files of a list one after another, driven by events on the main thread.
 * TranslateFiles marks entries, asks about existing targets, keeps the sources that would be
 * overwritten and calls startNext, which reads the file at m_index and starts a worker for it.
 * When that thread finishes, workerFinished saves the result, settles the entry and calls
 * startNext again, until no marked entry is left and finishBatch resets the state. StopTranslation
 * only asks for the end: the running worker still comes through workerFinished. m_index, m_running
 * and m_busy carry the batch from one event to the next.
 */
#include "file-translator/batch_controller.h"

#include "engine/workers/html_trans_thread.h"
#include "file-translator/document_files.h"
#include "file-translator/document_lines_thread.h"
#include "file-translator/target_names.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/html_text.h"
#include "foundation/encodings/language_names.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace wf {

TFileTransActionStates FileTransActionStates(bool busy, int selected, bool empty) {
    TFileTransActionStates states;
    states.Open = !busy;
    // Stays enabled during a batch, whatever is selected, because the command then serves to stop
    // it.
    states.TranslateCurrent = busy || selected == 1;
    states.TranslateSelected = states.Rename = states.DeleteSelected = states.DirectionMenu =
        !busy && selected >= 1;
    states.TranslateAll = states.DeleteTranslated = !busy && !empty;
    states.TranslateButton = states.TranslateCurrent || states.TranslateSelected || states.TranslateAll;
    states.CurrentStops = busy;
    return states;
}

// The file being translated: its worker and the text the worker works on.
struct TFileTranslatorController::Running {
    std::unique_ptr<TCustomTransThread2> Worker;
    // The same object as Worker, not owned, kept for its ResultHtml; null for files that are not
    // HTML or XML.
    TTransThreadHTML* HtmlWorker = nullptr;
    bool Html = false;
    QStringList Lines;
    RichTextDocument Document;
    TextEncoding Encoding = TextEncoding::UTF8;
    bool ByteOrderMark = true;
};

namespace {

// The same file, when both names are there.
bool sameFile(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a file that does not exist, so without the test below two
    // missing files would count as the same.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

TFileTranslatorController::TFileTranslatorController(TListaPlikow& list, AskInterface& ask, QObject* parent)
    : QObject(parent), m_list(list), m_ask(ask) {
    m_keptTargetFormats = CurrentAppConst().FileTranslatorSaveFormats;
}

TFileTranslatorController::~TFileTranslatorController() {
    // A worker still running stops after its line; its calls to this thread are not served any more.
    if (m_running) {
        QObject::disconnect(m_running->Worker.get(), nullptr, this, nullptr);
        m_running->Worker->Terminate();
        // A suspended worker has to wake to see the stop. The wait is cut into short turns with
        // events served between them, because a worker blocked in Synchronize waits for this
        // thread and a plain wait would then hang both.
        m_running->Worker->Resume();
        while (!m_running->Worker->wait(10))
            QCoreApplication::processEvents();
    }
}

QString TFileTranslatorController::text(TGuiText id) const {
    return GetGuiText(TransSettings ? TransSettings->GUILang : LanguageEnglish, id);
}

void TFileTranslatorController::setStatus(const QString& status) {
    m_status = status;
    emit statusChanged(status);
}

TCustomTransThread2* TFileTranslatorController::CurrentWorker() const {
    return m_running ? m_running->Worker.get() : nullptr;
}

int TFileTranslatorController::AddFile(const QString& fileName) {
    const int index = m_list.Add();
    TPlik& entry = *m_list.GetItem(index);
    entry.Source = fileName;
    entry.Target = ProposeTargetName(fileName, m_outputSuffix, m_keptTargetFormats);
    entry.Pair = static_cast<quint8>(m_currentPair);
    entry.Translated = false;
    return index;
}

void TFileTranslatorController::AddFiles(const QStringList& fileNames) {
    bool wordDocument = false;
    bool answered = false;
    bool answerForAll = false;
    bool answerChosen = false;
    int lastEncoding = 0;
    for (const QString& name : fileNames) {
        TPlik& entry = *m_list.GetItem(AddFile(name));
        wordDocument = wordDocument || entry.IsWordDocument();
        if (!entry.IsHtmlOrXml()) continue;
        if (answered && answerForAll) {
            entry.ChangeHtmlEncoding = answerChosen;
            entry.HtmlEncoding = static_cast<quint8>(lastEncoding);
            continue;
        }
        if (!m_encodingChooser) continue;
        bool chosen = false;
        int encoding = 0;
        bool forAll = false;
        if (!m_encodingChooser->ChooseHtmlEncoding(chosen, encoding, forAll))
            continue; // the next HTML file asks again
        // An answer without a chosen encoding keeps the former number: after 5 was chosen for the
        // first file, a second one answered with none gets HtmlEncoding 5 but ChangeHtmlEncoding
        // false, and startNext recodes the text only when that flag is set.
        if (chosen) lastEncoding = encoding;
        entry.ChangeHtmlEncoding = chosen;
        entry.HtmlEncoding = static_cast<quint8>(lastEncoding);
        answered = true;
        answerForAll = forAll;
        answerChosen = chosen;
    }
    emit listChanged();
    if (wordDocument) m_ask.AskUser(text(TGuiText::WordWarning), AskKindOk, AskAlignCentre, false, false);
}

void TFileTranslatorController::DeleteEntries(QList<int> rows) {
    // The batch walks the list by index: nothing leaves it while one runs.
    if (m_busy) return;
    // Highest row first, so that a deletion does not shift the rows still to go; sorting also
    // brings duplicates together for unique. Rows 1, 3, 3 become 3, 1; deleting 3 twice would take
    // the entry that moved up into its place.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows)
        m_list.Delete(row);
    emit listChanged();
}

void TFileTranslatorController::DeleteTranslated() {
    if (m_busy) return;
    QList<int> rows;
    for (int i = 0; i < m_list.Count(); ++i)
        if (m_list.GetItem(i)->Translated) rows << i;
    DeleteEntries(rows);
}

void TFileTranslatorController::SetPairOfEntries(const QList<int>& rows) {
    for (const int row : rows) {
        if (TPlik* entry = m_list.GetItem(row)) {
            entry->Pair = static_cast<quint8>(m_currentPair);
            emit rowChanged(row);
        }
    }
}

void TFileTranslatorController::SetTarget(int row, const QString& target) {
    if (TPlik* entry = m_list.GetItem(row); entry && !target.isEmpty()) {
        entry->Target = target;
        emit rowChanged(row);
    }
}

QString TFileTranslatorController::RowStatus(int row) const {
    // The first line of the message (the memory message goes on with advice).
    const QString message = RowStatusTip(row);
    const qsizetype end = message.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? message : message.left(end);
}

QString TFileTranslatorController::RowStatusTip(int row) const {
    const TPlik* entry = m_list.GetItem(row);
    if (!entry) return QString();
    if (entry->ErrorTextId != TGuiText::None) {
        QString message = text(entry->ErrorTextId);
        while (message.endsWith(u'\n') || message.endsWith(u'\r'))
            message.chop(1);
        return message;
    }
    return text(entry->Translated ? TGuiText::FileTranslated : TGuiText::FileNotTranslated);
}

int TFileTranslatorController::listedSourceIndex(const QString& fileName) const {
    for (int i = 0; i < m_list.Count(); ++i)
        if (sameFile(fileName, m_list.GetItem(i)->Source)) return i;
    return -1;
}

// Finds the marked entries whose source is also the target of a marked entry, and keeps their
// bytes from before the batch. If entry 1 writes b.txt and entry 2 reads it, entry 2 would
// otherwise translate the output of entry 1. The first pass gathers the targets that exist, the
// second reads the sources among them.
void TFileTranslatorController::snapshotSources() {
    m_snapshots.clear();
    QSet<QString> targets;
    for (int i = 0; i < m_list.Count(); ++i) {
        const TPlik& entry = *m_list.GetItem(i);
        if (!entry.Marked) continue;
        const QString target = QFileInfo(entry.Target).canonicalFilePath();
        // An empty path stays out of the set; otherwise every missing source would match it below.
        if (!target.isEmpty()) targets.insert(target);
    }
    if (targets.isEmpty()) return;
    for (int i = 0; i < m_list.Count(); ++i) {
        const TPlik& entry = *m_list.GetItem(i);
        if (!entry.Marked || !targets.contains(QFileInfo(entry.Source).canonicalFilePath())) continue;
        // Left empty when the read fails, and stored all the same: readSource then reports a
        // failure instead of reading a file that may have been overwritten by now.
        std::optional<QByteArray> bytes;
        QFile file(entry.Source);
        if (QFileInfo(entry.Source).isFile() && file.open(QIODevice::ReadOnly)) {
            QByteArray read = file.readAll();
            if (file.error() == QFileDevice::NoError) bytes = std::move(read);
        }
        // The key is the entry's address and not its index, because indexes shift when translated
        // entries leave the list.
        m_snapshots.emplace(&entry, std::move(bytes));
    }
}

bool TFileTranslatorController::readSource(const TPlik& entry, QByteArray& bytes) const {
    if (const auto snapshot = m_snapshots.find(&entry); snapshot != m_snapshots.end()) {
        if (!snapshot->second) return false;
        bytes = *snapshot->second;
        return true;
    }
    QFile file(entry.Source);
    if (!QFileInfo(entry.Source).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool TFileTranslatorController::TranslateFiles(int kind, const QList<int>& selectedRows) {
    if (m_busy) return false;
    int marked = 0;
    for (int i = 0; i < m_list.Count(); ++i) {
        TPlik& entry = *m_list.GetItem(i);
        // Rewritten for each entry, so marks of an earlier call do not survive; a kind other than
        // the three marks nothing, and the call returns false.
        entry.Marked =
            kind == TranslateKindAll ||
            ((kind == TranslateKindCurrent || kind == TranslateKindSelected) && selectedRows.contains(i));
        if (entry.Marked) ++marked;
    }
    for (int i = 0; i < m_list.Count(); ++i) {
        TPlik& entry = *m_list.GetItem(i);
        if (!entry.Marked || !QFileInfo::exists(entry.Target)) continue;
        // A target that is a source on the list (its own or another entry's) is never replaced without
        // asking, and the question says which entry reads it.
        const int source = listedSourceIndex(entry.Target);
        if (!m_askIfOverwrite && source < 0) continue;
        const QString target = QFileInfo(entry.Target).absoluteFilePath();
        const QString question = source < 0 ? FormatGuiText(text(TGuiText::OverwriteQuestion), {target})
                                            : FormatGuiText(text(TGuiText::OverwriteSourceQuestion),
                                                            {target, QString::number(source + 1)});
        const int answer = m_ask.AskUser(question, AskKindYesNoCancel, AskAlignCentre, false, false);
        // An answer other than yes or no counts as cancel: it drops all marks, also those of
        // entries already confirmed, while no takes out just this entry.
        if (answer == AskResultCancel || (answer != AskResultYes && answer != AskResultNo)) {
            for (int j = 0; j < m_list.Count(); ++j)
                m_list.GetItem(j)->Marked = false;
            return false;
        }
        if (answer == AskResultNo) {
            entry.Marked = false;
            --marked;
        }
    }
    if (marked <= 0) return false;

    snapshotSources();
    m_busy = true;
    m_stopRequested = false;
    m_total = marked;
    m_count = 0;
    m_index = 0;
    for (int i = 0; i < m_list.Count(); ++i) {
        if (m_list.GetItem(i)->ErrorTextId != TGuiText::None) {
            m_list.GetItem(i)->ErrorTextId = TGuiText::None;
            emit rowChanged(i);
        }
    }
    emit busyChanged(true);
    // When each marked file fails before its worker starts, the batch ends inside this call:
    // busyChanged(false) and batchEnded come before TranslateFiles returns true.
    startNext();
    return true;
}

void TFileTranslatorController::entryFailed(TPlik& entry, TGuiText textId) {
    entry.ErrorTextId = textId;
    entry.Translated = false;
    entry.Marked = false;
    // The signal goes out before the step to the next entry, as m_index must still name this one;
    // the failed entry stays on the list.
    emit rowChanged(m_index);
    ++m_index;
}

void TFileTranslatorController::startNext() {
    for (;;) {
        while (m_index < m_list.Count() && !m_list.GetItem(m_index)->Marked)
            ++m_index;
        if (m_index >= m_list.Count()) {
            finishBatch();
            return;
        }
        TPlik& entry = *m_list.GetItem(m_index);
        // Counts files begun, failed ones included: with 3 marked and the first unreadable, the
        // second is announced with 2 and 3.
        ++m_count;
        setStatus(FormatGuiText(text(TGuiText::BatchTranslatingFile),
                                {QString::number(m_count), QString::number(m_total)}));

        auto running = std::make_unique<Running>();
        running->Html = entry.IsHtmlOrXml();
        QByteArray bytes;
        bool read = readSource(entry, bytes);
        m_snapshots.erase(&entry);
        if (read && IsBinaryData(bytes)) {
            // Its bytes are no text to translate; nothing is written.
            entryFailed(entry, TGuiText::BinaryFile);
            continue;
        }
        if (read && running->Html) {
            // One character per byte; in the encoding chosen for the translation, when there is one.
            QString document = QString::fromLatin1(bytes);
            if (entry.ChangeHtmlEncoding)
                RecodeMarkupDocument(document, entry.IsXml() ? DocumentKindXml : DocumentKindHtml,
                                     entry.HtmlEncoding, PairSourceLanguage(entry.Pair));
            running->Lines = SplitTextLines(document);
        } else if (read) {
            const TSourceReading reading =
                ReadSourceDocument(bytes, FileFormatOfExtension(entry.Source), PairSourceLanguage(entry.Pair),
                                   running->Document);
            read = reading.Ok;
            running->Encoding = reading.Encoding;
            running->ByteOrderMark = reading.ByteOrderMark;
        }
        bytes.clear();
        if (!read) {
            // Nothing is written for a source that cannot be read.
            entryFailed(entry, TGuiText::OpenFailed);
            continue;
        }

        if (TransSettings && TransSettings->OpenPairDictionariesHook)
            TransSettings->OpenPairDictionariesHook(entry.Pair);

        if (running->Html) {
            auto worker = std::make_unique<TTransThreadHTML>();
            worker->Html = running->Lines.join(QStringLiteral("\r\n"));
            worker->DocumentKind = entry.IsXml() ? DocumentKindXml : DocumentKindHtml;
            worker->DetectEncoding = 1;
            // The translated text goes back into bytes: of the encoding the user chose (the declaration
            // then names it), else of the one the document declares and was read in.
            worker->ConvertOutput = 1;
            worker->KeepDocumentEncoding = entry.ChangeHtmlEncoding ? 0 : 1;
            worker->OutputEncoding = entry.HtmlEncoding;
            worker->ReportWords = false;
            running->HtmlWorker = worker.get();
            running->Worker = std::move(worker);
        } else {
            auto worker = std::make_unique<TTransThreadDocument>();
            // The worker works on this Document in place. Moving running into m_running later
            // moves just the pointer, so the address stays good.
            worker->SetDocument(&running->Document);
            running->Worker = std::move(worker);
        }
        TCustomTransThread2& worker = *running->Worker;
        worker.SetLanguagePair(entry.Pair);
        worker.Settings = TransSettings ? TransSettings->TakeSnapshot() : nullptr;
        worker.OnProgressStart = [this](TCustomTransThread2&, int start, int position, int end) {
            emit progressRange(start, std::max(start, end), position);
        };
        worker.OnProgress = [this](TCustomTransThread2&, int, int position, int) {
            emit progressPosition(position);
        };
        TCustomTransThread2* self = &worker;
        // Queued, so workerFinished runs from this thread's event loop and can destroy the worker.
        // The comparison drops a late signal of a worker that is no longer the current one; self
        // is compared there and not dereferenced.
        connect(
            self, &QThread::finished, this,
            [this, self] {
                if (m_running && m_running->Worker.get() == self) workerFinished();
            },
            Qt::QueuedConnection);
        m_running = std::move(running);
        worker.Start();
        return;
    }
}

bool TFileTranslatorController::saveCurrent(TPlik& entry) {
    if (m_running->Html) return SaveStringsToFileRaw(m_running->Lines, entry.Target);
    return SaveTargetDocument(m_running->Document, entry.Target, m_running->Encoding,
                              m_running->ByteOrderMark, PairTargetLanguage(entry.Pair));
}

void TFileTranslatorController::workerFinished() {
    if (m_asking) {
        // The stop question is open: the batch goes on (or ends) once it is answered.
        m_finishPending = true;
        return;
    }
    TCustomTransThread2& worker = *m_running->Worker;
    // QThread emits finished from the thread while it is still ending; wait makes sure it has
    // ended before the worker is destroyed.
    worker.wait();
    const int error = worker.ErrorCode;
    // The result is taken over here because the worker is destroyed just below; the save works on
    // what m_running still holds.
    if (m_running->HtmlWorker) m_running->Lines = SplitTextLines(m_running->HtmlWorker->ResultHtml);
    m_running->HtmlWorker = nullptr;
    m_running->Worker.reset();

    TPlik* entry = m_list.GetItem(m_index);
    // A stop goes before both the error and the save, so even a file translated to its end is
    // dropped once the stop was confirmed.
    if (m_stopRequested || !entry) {
        // This file is neither saved nor marked; the files after it are untouched.
        m_running.reset();
        finishBatch();
        return;
    }
    if (error != 0) {
        entryFailed(*entry, error == 1 ? TGuiText::OutOfMemory : TGuiText::UnknownError);
    } else if (!saveCurrent(*entry)) {
        entryFailed(*entry, TGuiText::SaveFailed);
    } else if (m_removeTranslated) {
        // m_index stays where it is: with row 2 gone, the former row 3 is now row 2 and comes
        // next. The entry must not be used after the deletion.
        m_list.Delete(m_index);
        emit rowRemoved(m_index);
    } else {
        entry->Translated = true;
        entry->Marked = false;
        emit rowChanged(m_index);
        ++m_index;
    }
    m_running.reset();
    startNext();
}

void TFileTranslatorController::finishBatch() {
    m_snapshots.clear();
    for (int i = 0; i < m_list.Count(); ++i)
        m_list.GetItem(i)->Marked = false;
    setStatus(text(m_stopRequested ? TGuiText::InterruptedByUser : TGuiText::TranslationFinished));
    emit progressRange(0, 1, 1);
    // Reset before the two signals below, so that a receiver finds the controller idle.
    m_busy = false;
    m_stopRequested = false;
    emit busyChanged(false);
    emit batchEnded();
}

bool TFileTranslatorController::StopTranslation() {
    if (!m_busy) return true;
    QPointer<TCustomTransThread2> held = CurrentWorker();
    // Only a pause made here is ended here: a worker that was already suspended, or is not
    // running, leaves held null and is not resumed below.
    if (held && held->isRunning() && !held->IsSuspended())
        held->Suspend();
    else
        held = nullptr;
    // Set before events are served, so that a worker ending from now on is put off by
    // workerFinished, and the batch does not go on behind the question.
    m_asking = true;
    QCoreApplication::processEvents();
    emit aboutToAskStop();
    const int answer =
        m_ask.AskUser(text(TGuiText::StopQuestion), AskKindYesNo, AskAlignCentre, false, false);
    if (held) held->Resume();
    m_asking = false;
    const bool stop = answer == AskResultYes;
    if (stop) {
        // Set before the postponed workerFinished below, which then ends the batch instead of
        // saving the file.
        m_stopRequested = true;
        if (TCustomTransThread2* worker = CurrentWorker()) worker->Terminate();
        setStatus(text(TGuiText::BatchFinishing));
    }
    // The finished signal does not come a second time, so the handling that was put off is made up
    // here after either answer.
    if (m_finishPending) {
        m_finishPending = false;
        workerFinished();
    }
    QCoreApplication::processEvents();
    // True means the stop was confirmed, not that the batch is over: the worker may still be
    // running, and batchEnded tells when it is gone.
    return stop;
}

} // namespace wf
