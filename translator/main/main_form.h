#pragma once

// TfrmMain: the translator's main window. A menu bar, the translate tool bar with the translate button
// and the language pair, a page control with one translation tab per document, and a status bar whose
// first panel draws the progress of the running translation and whose next two show its elapsed and
// remaining time. It owns the single translation run of the program (TTranslatorThread).

#include "translator/main/translator_thread.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStatusBar>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace wf {

class TfraTranslationWindow;

// Rounds to the nearest integer, a tie to the even one.
qint64 RoundHalfEven(double value);

// The window's bounds before stored ones replace them: a tenth of the screen's width and height from its
// corner and 80 % of its size; below 800 pixels of width half that margin and 90 % of the size.
QRect DefaultMainWindowBounds(int screenWidth, int screenHeight);
// The right edge of the filled part of the progress panel: left + (right - left) * (position -
// minimum) / (maximum - minimum) rounded, or the right edge when maximum <= minimum.
int ProgressFillRight(int left, int right, qint32 position, qint32 minimum, qint32 maximum);
// The percentage the caption shows: (position - minimum) * 100 / (maximum - minimum) rounded, 0 when
// maximum <= minimum.
int ProgressPercent(qint32 position, qint32 minimum, qint32 maximum);

// The status bar of four panels: panel 0 drawn by the window (the progress), 1 and 2 centred texts
// (elapsed and remaining time), 3 a narrow one without a bevel.
class TStatusPanels : public QStatusBar {
public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    int PanelCount() const { return 4; }
    int PanelWidth(int panel) const;
    void SetPanelWidth(int panel, int width);
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // The rectangle of a panel inside the bar.
    QRect PanelRect(int panel) const;

    // Draws panel 0.
    std::function<void(QPainter& painter, const QRect& rect)> OnDrawPanel;
    // Called after the bar changed its size.
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_widths[4] = {650, 60, 60, 20};
    QString m_texts[4];
};

class TfrmMain : public QMainWindow, public TTranslationHost {
    Q_OBJECT
public:
    // screenSize: the screen the default bounds are computed for (the primary screen when empty).
    explicit TfrmMain(QWidget* parent = nullptr, QSize screenSize = QSize());
    ~TfrmMain() override;

    // ---- settings listeners ----
    void ApplySettings();
    void StoreSettings();
    void ApplyGuiTexts();

    // ---- window state ----
    void UpdateTitle();
    void UpdateCaption();
    void UpdatePairControls();
    void UpdateCurrentTab();
    // The first idle of the application: the update check, once.
    void AppEventsIdle();

    // ---- tabs ----
    // Opens a new tab for the translator's current pair and makes it the current one.
    TfraTranslationWindow* NewTab();

    // ---- translation ----
    // The translate command: stops a running translation, or translates the current tab's source.
    void actTlumaczExecute();
    void StartTranslation(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos, quint8 scope,
                          bool retranslate, bool append);
    void TlumaczTerminate();
    void SetTranslating(bool on);
    // Asks to stop a running translation (the worker held meanwhile); true when none runs or the user
    // agreed, and then the run is asked to stop.
    bool ConfirmStopTranslation();
    // Processes events until no translation runs (a local event loop, never a busy wait).
    void WaitUntilNotTranslating();
    void UpdateTranslationTimes();

    // ---- TTranslationHost ----
    void SetProgressMin(qint32 value) override;
    void SetProgressMax(qint32 value) override;
    void SetProgressPosition(qint32 value) override;
    void SetProgressMoved() override { ProgressMoved = true; }
    void SetWaitingForUser(bool waiting) override;
    void ShowMessage(const QString& text) override;

    // ---- controls ----
    QMenuBar* mnuMain;
    QMenu* mniPlik;
    QMenu* mniNarzedzia;
    QToolBar* tbrLanguagePair;
    QToolButton* btnTlumacz;
    QMenu* pmnTlumacz;
    QComboBox* cmbLanguagePair;
    TStatusPanels* stbMain;
    QWidget* pnlTransMain;
    QTabWidget* pgcTrans;
    QTimer* tmrTlumaczenie;
    QAction* actOtworz;
    QAction* actPlikZakoncz;
    QAction* actTlumacz;
    // The unit converter and the conversions during translation (offered with feature bit 5 only).
    QAction* actKonwerterJedn;
    QAction* actKonwersjaPodczasTlumaczenia;

    // ---- state ----
    bool FirstIdleDone = false;
    qint64 ElapsedSeconds = 0;
    qint64 RemainingSeconds = 0;
    qint32 ProgressMin = 0;
    qint32 ProgressMax = 100;
    qint32 ProgressPosition = 100;
    qint32 PreviousPosition = 0;
    bool ProgressMoved = false;
    bool Translating = false;
    bool WaitingForUser = false;
    bool StopRequested = false;
    bool HTMLStopRequested = false;
    bool ModalBusy = false;
    QString TitleText;
    TfraTranslationWindow* CurrentFrame = nullptr;
    QPointer<TfraTranslationWindow> TranslatingFrame;
    QPointer<QWidget> TranslatingSheet;
    quint8 CurrentPair = 0;
    // The run going on, null between runs.
    QPointer<TTranslatorThread> Worker;

    // The update check of the first idle; by default the settings object's (a seam for tests).
    std::function<void()> CheckUpdates;
    // Called with every worker before it starts (tests read its state at the end through it).
    std::function<void(TTranslatorThread&)> OnWorkerCreated;

signals:
    // A run ended and the window is idle again.
    void TranslationEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void stbMainDrawPanel(QPainter& painter, const QRect& rect);
    void stbMainResize();
    void cmbLanguagePairChange(int index);
    void actOtworzExecute();
    void actKonwerterJednExecute();
    void actKonwersjaPodczasTlumaczeniaExecute();
    void updateFeatureActions();
    QString text(int id) const;

    bool m_firstShowDone = false;
};

} // namespace wf
