#pragma once

// The updater's window: a status line and two buttons. Started with "/s" it stays hidden and runs the
// check at the first idle moment, showing itself only when the user accepts a download; otherwise it
// shows and waits for the user to press "Check for updates". It closes itself when the check is over,
// which ends the program.

#include "foundation/product/gui_text_ids.h"
#include "updater/ask_dialog_simple.h"
#include "updater/update_command_line.h"
#include "updater/updater.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace wf {

class AskInterface;

class TfrmUpdate : public QWidget, private UpdateQuestion {
    Q_OBJECT
public:
    explicit TfrmUpdate(const TUpdaterCommandLine& commandLine, QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    // Shows the window, unless silent; in silent mode the check starts at the first idle moment instead.
    void Start();
    // The button's action: aborts a running check, else runs one; then the window closes.
    void CheckAndDownload();

    int Language() const { return m_language; }
    bool Silent() const { return m_silent; }
    bool ShowResults() const { return m_showResults; }
    bool Started() const { return m_started; }
    bool Running() const { return m_running; }
    TUpdater& Updater() { return *m_updater; }
    TfrmAskDialogSimple& AskDialog() { return *m_askDialog; }
    // Questions and messages go to ask (tests) instead of the window's own dialog; null puts it back.
    void SetAsk(AskInterface* ask) { m_ask = ask; }

    // The updater's progress.
    void UpdaterProgress(qint64 done, qint64 total);
    // The buttons as they are while a check runs (Cancel, Close disabled) or not.
    void ShowRunning(bool running);

signals:
    // The window has closed: the program ends.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks whether the updates found are downloaded, or tells that there are none.
    bool DownloadUpdates(TUpdater& updater, int count, qint64 totalSize) override;
    int ask(const QString& text, int kind);
    QString text(TGuiText id) const;
    void reportFailures();

    std::unique_ptr<TUpdater> m_updater;
    TfrmAskDialogSimple* m_askDialog;
    AskInterface* m_ask = nullptr;
    int m_language;
    bool m_silent;
    bool m_showResults;
    bool m_started = false;
    bool m_running = false;
    bool m_finished = false;

    // ---- parts (reached from outside by their object names) ----
    QGroupBox* gbxStatus = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* btnSprawdzAktualizacje = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
