#pragma once

// The batch translator without its window: the file list's commands (adding files with their proposed
// target names and HTML encodings, deleting, renaming, giving rows a direction), the state table of the
// window's commands, and the batch that translates the marked files one after another.
//
// The batch is driven by events: each file gets its own worker, and the next file starts when the
// worker of the previous one has finished, so the window stays responsive throughout. HTML and XML files
// go raw (one byte per character) through TTransThreadHTML; every other file is read into a rich-text
// document whose paragraphs TTransThreadDocument translates in place.
//
// What the user is asked goes through the ask interface and the encoding chooser, so the controller can
// be driven without windows. Everything here runs on the main thread.

#include "file-translator/file_list.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/encodings/encodings.h"
#include "foundation/product/product_record.h"
#include "platform/rich_text_document.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace wf {

class AskInterface;
class TCustomTransThread2;

// Which commands of the window are enabled (busy: a batch runs; selected: selected rows; empty: no rows).
struct TFileTransActionStates {
    bool Open = false;
    bool TranslateCurrent = false;
    bool TranslateSelected = false;
    bool TranslateAll = false;
    bool Rename = false;
    bool DeleteSelected = false;
    bool DeleteTranslated = false;
    bool DirectionMenu = false;
    bool TranslateButton = false;
    // The current-file command then reads "Stop translation".
    bool CurrentStops = false;

    bool operator==(const TFileTransActionStates&) const = default;
};
TFileTransActionStates FileTransActionStates(bool busy, int selected, bool empty);

// The kinds of TranslateFiles.
inline constexpr int TranslateKindCurrent = 1;
inline constexpr int TranslateKindSelected = 2;
inline constexpr int TranslateKindAll = 3;

// The question of the encoding of an HTML or XML file added to the list (the window's dialog; tests answer
// it themselves).
class HtmlEncodingChooser {
public:
    virtual ~HtmlEncodingChooser() = default;
    // False when cancelled; else whether an encoding was chosen, which, and whether the answer applies to
    // every further HTML file of the same addition.
    virtual bool ChooseHtmlEncoding(bool& chosen, int& encoding, bool& applyToAll) = 0;
};

class TFileTranslatorController : public QObject {
    Q_OBJECT
public:
    TFileTranslatorController(TListaPlikow& list, AskInterface& ask, QObject* parent = nullptr);
    ~TFileTranslatorController() override;

    TListaPlikow& List() const { return m_list; }

    // ---- options ----
    // The pair new entries get and the direction menu sets.
    int CurrentPair() const { return m_currentPair; }
    void SetCurrentPair(int pair) { m_currentPair = pair; }
    // Whether an existing target is asked about before it is overwritten, and whether a translated entry
    // leaves the list.
    bool AskIfOverwrite() const { return m_askIfOverwrite; }
    void SetAskIfOverwrite(bool ask) { m_askIfOverwrite = ask; }
    bool RemoveTranslated() const { return m_removeTranslated; }
    void SetRemoveTranslated(bool remove) { m_removeTranslated = remove; }

    // Who is asked the encoding of each HTML file added (not owned); none: never asked.
    void SetEncodingChooser(HtmlEncodingChooser* chooser) { m_encodingChooser = chooser; }

    // ---- the list ----
    // Appends an entry for the file with its proposed target and the current pair; its index.
    int AddFile(const QString& fileName);
    // AddFile for each name in order, with the encoding question for HTML and XML files, then
    // listChanged and, when a Word document was among them, one warning.
    void AddFiles(const QStringList& fileNames);
    // Deletes the rows (indexes into the list, any order).
    void DeleteEntries(QList<int> rows);
    void DeleteTranslated();
    // Gives the rows the current pair.
    void SetPairOfEntries(const QList<int>& rows);
    void SetTarget(int row, const QString& target);
    // The status column of a row: the first line of what went wrong, else its state.
    QString RowStatus(int row) const;
    // The whole of it (the cell's tooltip).
    QString RowStatusTip(int row) const;

    // ---- the batch ----
    // Marks the entries (kind 1 and 2: the selected rows, 3: all), asks about existing targets and starts
    // the batch; false when nothing was started. A source that the target of a marked entry would
    // replace is read first, so that every entry is translated from its text as it was when the batch
    // began. A file that holds binary data is refused (BinaryFile).
    bool TranslateFiles(int kind, const QList<int>& selectedRows);
    // True when no batch runs or the user confirmed stopping it. The worker is held at its pause gate
    // while the question is open.
    bool StopTranslation();
    bool Busy() const { return m_busy; }
    bool StopRequested() const { return m_stopRequested; }
    int CurrentIndex() const { return m_index; }
    TCustomTransThread2* CurrentWorker() const;
    QString StatusText() const { return m_status; }

signals:
    // Rows were added or the list was rebuilt: every row is drawn again.
    void listChanged();
    void rowChanged(int row);
    void rowRemoved(int row);
    void busyChanged(bool busy);
    void statusChanged(const QString& text);
    void progressRange(int minimum, int maximum, int position);
    void progressPosition(int position);
    // A batch has ended and the worker is gone.
    void batchEnded();
    // The stop question is about to be put, the worker held at its pause gate.
    void aboutToAskStop();

private:
    QString text(TGuiText id) const;
    HtmlEncodingChooser* m_encodingChooser = nullptr;
    void setStatus(const QString& status);
    void startNext();
    void workerFinished();
    void finishBatch();
    bool saveCurrent(TPlik& entry);
    void entryFailed(TPlik& entry, TGuiText textId);
    // The first entry whose source is the file, else -1.
    int listedSourceIndex(const QString& fileName) const;
    // Reads the sources that a target of the marked entries would replace.
    void snapshotSources();
    // The bytes of the entry's source: as read at the start of the batch, else as they are now.
    bool readSource(const TPlik& entry, QByteArray& bytes) const;

    struct Running;

    TListaPlikow& m_list;
    AskInterface& m_ask;
    // What a proposed target's name gets before its extension, and the formats whose extension it keeps
    // (others get ".txt").
    QString m_outputSuffix = QStringLiteral("_trans");
    TFormatSet m_keptTargetFormats;
    int m_currentPair = 0;
    bool m_askIfOverwrite = true;
    bool m_removeTranslated = true;
    bool m_busy = false;
    bool m_stopRequested = false;
    // The stop question is open; a worker that ends meanwhile is dealt with after it.
    bool m_asking = false;
    bool m_finishPending = false;
    int m_index = -1;
    int m_count = 0;
    int m_total = 0;
    QString m_status;
    std::unique_ptr<Running> m_running;
    // The sources read at the start of the batch (an empty optional: it could not be read).
    std::unordered_map<const TPlik*, std::optional<QByteArray>> m_snapshots;
};

} // namespace wf
