/*
 * Runs one update check from a small window and ends the program's work by closing it.
 * CheckAndDownload calls the updater's Execute, which returns when the check is over; meanwhile
 * the updater asks its question through DownloadUpdates and reports through UpdaterProgress. User
 * events still arrive during that call, so m_running tells the button and closeEvent whether a
 * check is under way. Failures are told afterwards, then close() leads to closeEvent, which emits
 * Finished once.
 */
#include "updater/update_window.h"

#include "foundation/base/ask_interface.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_texts.h"
#include "updater/update_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wf {

namespace {

constexpr int InfoWidth = 360;

} // namespace

TfrmUpdate::TfrmUpdate(const TUpdaterCommandLine& commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_updater(std::make_unique<TUpdater>()),
      m_language(ChooseUpdaterLanguage(commandLine)),
      m_silent(commandLine.Silent),
      m_showResults(commandLine.ShowResults) {
    setObjectName(QStringLiteral("frmUpdate"));
    // The window itself answers the updater's question, through its private base UpdateQuestion.
    m_updater->SetQuestion(this);
    connect(m_updater.get(), &TUpdater::progress, this, &TfrmUpdate::UpdaterProgress);

    gbxStatus = new QGroupBox(this);
    gbxStatus->setObjectName(QStringLiteral("gbxStatus"));
    lblInfo = new QLabel(gbxStatus);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setMinimumWidth(InfoWidth);
    // Room for two lines is kept from the start, so the window does not change its height when the
    // empty label gets a short progress text.
    lblInfo->setMinimumHeight(2 * lblInfo->fontMetrics().lineSpacing());
    auto* statusLayout = new QVBoxLayout(gbxStatus);
    statusLayout->addWidget(lblInfo);

    btnSprawdzAktualizacje = new QPushButton(this);
    btnSprawdzAktualizacje->setObjectName(QStringLiteral("btnSprawdzAktualizacje"));
    btnSprawdzAktualizacje->setDefault(true);
    btnZamknij = new QPushButton(this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSprawdzAktualizacje);
    buttons->addWidget(btnZamknij);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbxStatus, 1);
    layout->addLayout(buttons);
    // Ties the window's size to the layout's size hint, so it follows longer texts of other
    // languages and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnSprawdzAktualizacje, &QPushButton::clicked, this, &TfrmUpdate::CheckAndDownload);
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);

    m_askDialog = new TfrmAskDialogSimple(this);
    m_askDialog->SetLanguage(m_language);

    const QString caption =
        FormatGuiText(text(TGuiText::UpdateCaption), {AppFunctions().GetProductName(m_language)});
    setWindowTitle(caption);
    gbxStatus->setTitle(text(TGuiText::Status));
    lblInfo->clear();
    // Also gives the check button its first text, which is set nowhere else in the constructor.
    ShowRunning(false);
    btnZamknij->setText(text(TGuiText::Close));
}

TfrmUpdate::~TfrmUpdate() = default;

QString TfrmUpdate::text(TGuiText id) const {
    return GetGuiText(m_language, id);
}

int TfrmUpdate::ask(const QString& question, int kind) {
    // A substitute set with SetAsk goes first. The dialog otherwise gets this window only while it
    // is visible; a silent run passes null.
    if (m_ask) return m_ask->AskUser(question, kind, AskAlignCentre, false, false);
    return m_askDialog->Ask(isVisible() ? this : nullptr, m_language, false, false, AskAlignCentre, kind, question);
}

void TfrmUpdate::Start() {
    if (!m_silent) {
        show();
        return;
    }
    // A timer of 0 fires once the event loop runs, and main calls Start before exec. With this
    // window as context, the timer is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_started) return;
        m_started = true;
        CheckAndDownload();
    });
}

// One button serves as both Check and Cancel. Close is disabled during a check, but the title bar
// can still close the window, which closeEvent handles.
void TfrmUpdate::ShowRunning(bool running) {
    btnSprawdzAktualizacje->setText(text(running ? TGuiText::Cancel : TGuiText::UpdateCheck));
    btnZamknij->setEnabled(!running);
}

void TfrmUpdate::CheckAndDownload() {
    // Reached when the button is pressed again while Execute below has not returned. This inner
    // call only asks for the abort; the outer one does the rest.
    if (m_running) {
        m_updater->Abort();
        return; // the running check closes the window when it has ended
    }
    m_running = true;
    ShowRunning(true);
    m_updater->Execute();
    ShowRunning(false);
    // Must be cleared before close(), or closeEvent would ask whether to cancel a check that is
    // already over.
    m_running = false;
    // A user who aborted gets no failure messages.
    if (!m_updater->Aborted()) reportFailures();
    close();
}

void TfrmUpdate::reportFailures() {
    if (m_updater->ListFailed())
        ask(FormatGuiText(text(TGuiText::UpdateListFailed), {m_updater->ListAddress()}), AskKindOk);
    // At most one message for an item: a failed download hides a failed start.
    for (const TUpdateItem& item : m_updater->Items()) {
        if (item.Failed)
            ask(FormatGuiText(text(TGuiText::UpdateDownloadFailed), {item.DisplayName()}), AskKindOk);
        else if (item.StartFailed)
            ask(FormatGuiText(text(TGuiText::UpdateStartFailed), {item.DisplayName()}), AskKindOk);
    }
}

bool TfrmUpdate::DownloadUpdates(TUpdater& updater, int count, qint64 totalSize) {
    if (count > 0) {
        const int answer = ask(UpdatesFoundText(m_language, count, totalSize), AskKindYesNo);
        const bool download = answer != AskResultNo;
        // A silent run stays hidden until the user accepts; from here on the window shows the
        // progress and offers Cancel.
        if (download && m_silent) show(); // the download's progress is seen
        return download;
    }
    // A list that could not be read is told after the check, not as "no new updates".
    if (updater.ListFailed()) return false;
    // A silent run tells this only with "/showres"; a run with the window tells it in either case.
    if (!m_silent || m_showResults) ask(text(TGuiText::UpdateNoneFound), AskKindOk);
    return false;
}

void TfrmUpdate::UpdaterProgress(qint64 done, qint64 total) {
    // Shown when the download's event loop paints next: events are not processed from within the
    // transfer's signals.
    lblInfo->setText(DownloadProgressText(m_language, done, total));
}

void TfrmUpdate::closeEvent(QCloseEvent* event) {
    if (m_running) {
        // An answer other than Yes keeps the window open and the check running.
        if (ask(text(TGuiText::UpdateCancelQuestion), AskKindYesNo) != AskResultYes) {
            event->ignore();
            return;
        }
        m_updater->Abort();
    }
    event->accept();
    // After a cancelled check the window closes here first and again when CheckAndDownload reaches
    // its own close(); the flag keeps Finished to one signal.
    if (!m_finished) {
        m_finished = true;
        emit Finished();
    }
}

} // namespace wf
