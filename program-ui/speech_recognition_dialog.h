#pragma once

// The dictation window: sentences the recogniser hears are appended to the input, the input is translated
// into the output by the translator's worker (after every sentence when the user wishes), and the
// recogniser's own settings panels can be opened. The worker is made by a factory the translator installs
// (this library knows nothing of the main window); without one the Translate button does nothing.

#include "platform/speech_recognizer.h"

#include <QDialog>
#include <QPointer>
#include <QTextEdit>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace wf {

class TBaseThread;
class TTransSettings;

// What one translation run of the window is given: the range [Position, End) of the source translated
// and appended to the target, in the pair's direction.
struct TDictationRun {
    QTextEdit* Source = nullptr;
    QTextEdit* Target = nullptr;
    QWidget* Owner = nullptr;
    int Pair = 0;
    qint32 Position = 0;
    qint32 End = 0;
};
// Makes the worker of a run, not yet started (null when none can be made). The window starts it, asks it
// to terminate on a stop request, waits for its end (QThread::finished) and frees it.
using TDictationWorkerFactory = std::function<std::unique_ptr<TBaseThread>(const TDictationRun&)>;

class TfrmSpeechRecognitionDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSpeechRecognitionDialog(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmSpeechRecognitionDialog() override;

    // Opens the window for the pair: the recogniser of the pair's source language is made on first use
    // (through the installed recogniser factory) and the pair kept for the translations.
    void Open(int pair);

    // The recogniser the window listens to (the one Open made, or one a test sets); may be null.
    SpeechRecognizer* Recognizer() const { return m_recognizer; }
    void SetRecognizer(SpeechRecognizer* recognizer) { m_recognizer = recognizer; }
    // The maker of the translation workers (the translator installs it).
    void SetWorkerFactory(TDictationWorkerFactory factory);
    // The pair the input is translated in.
    int Pair() const { return m_pair; }
    void SetPair(int pair) { m_pair = pair; }

    // Handlers.
    void FormShow();
    void btnStartClick();
    void btnCloseClick();
    void btnTlumaczClick();
    void btnCzyscClick();
    void btnUsunOstatnieClick();
    void btnDoSchowkaClick();
    void btnEnginePropsClick();
    void btnUserSettingsClick();
    void btnLexiconClick();
    void btnTrainGeneralClick();
    void btnTrainMicClick();
    void btnAudioPropsClick();
    void btnAudioVolClick();

    // Internal operations.
    void SetListening(bool on);
    void TranslateInput();
    void AddRecognizedText(const QString& text, bool falseRecognition);
    void ShowAudioLevel(int level);
    void ShowInterference(int kind);
    void ArrangeUiButtons();
    void ShowEngineUi(int kind, const QString& title);
    void ClearTexts();
    void LoadSettings();
    void SaveSettings();
    void ApplyLanguage();

    bool Listening() const { return m_listening; }
    bool TranslationRunning() const { return m_translating; }
    qint32 LastSentenceStart() const { return m_lastSentenceStart; }
    qint32 TranslatedPosition() const { return m_translatedPosition; }

    // The seven panel buttons by kind.
    const std::array<QPushButton*, SpeechUiKindCount>& PanelButtons() const { return m_panelButtons; }

signals:
    // A translation run has started (and is awaited until it ends).
    void translationStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void clickPanel(int kind);
    void waitForWorker();

    TTransSettings& m_settings;
    std::unique_ptr<SpeechRecognizer> m_ownRecognizer;
    QString m_recognizerLanguage;
    bool m_listening = false;
    bool m_translating = false;
    bool m_stopRequested = false;
    bool m_translateAfterRun = false;
    qint32 m_lastSentenceStart = 0;
    qint32 m_translatedPosition = 0;
    TBaseThread* m_worker = nullptr;
    bool m_workerEnded = true;
    SpeechRecognizer* m_recognizer = nullptr;
    TDictationWorkerFactory m_workerFactory;
    int m_pair = 0;
    std::array<QPushButton*, SpeechUiKindCount> m_panelButtons{};

    // ---- parts (reached from outside by their object names) ----
    QTextEdit* redInput = nullptr;
    QTextEdit* redOutput = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnUsunOstatnie = nullptr;
    QPushButton* btnCzysc = nullptr;
    QPushButton* btnTlumacz = nullptr;
    QPushButton* btnDoSchowka = nullptr;
    QCheckBox* chbAutoTlumacz = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblVolume = nullptr;
    QProgressBar* prbVolume = nullptr;
    QGroupBox* gbxUI = nullptr;
    QPushButton* btnEngineProps = nullptr;
    QPushButton* btnUserSettings = nullptr;
    QPushButton* btnLexicon = nullptr;
    QPushButton* btnTrainGeneral = nullptr;
    QPushButton* btnTrainMic = nullptr;
    QPushButton* btnAudioProps = nullptr;
    QPushButton* btnAudioVol = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace wf
