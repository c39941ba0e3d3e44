/*
 * Collects dictated sentences in an input text and has a worker thread translate the part not yet
 * translated into an output text. Open picks the recogniser for the source language, showing the
 * window hooks its callbacks, and SetListening starts and stops it. AddRecognizedText appends a
 * sentence and, with the automatic option on, calls TranslateInput, which runs one worker at a
 * time and waits for it in a nested event loop. Clicks, recognised text and closing can therefore
 * arrive in the middle of a run; m_translating, m_stopRequested and m_translateAfterRun decide
 * what they do then.
 */
#include "program-ui/speech_recognition_dialog.h"
#include "foundation/product/gui_text_ids.h"

#include "foundation/base/base_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace wf {

namespace {

// Texts of the settings object.

// The group's margin and the gap between its buttons.
constexpr int DictationPanelMargin = 8;

// The recogniser's name of a language; "" for a language it is never asked for.
QString dictationRecognizerLanguage(int language) {
    switch (language) {
    case LanguageEnglish: return QStringLiteral("en");
    case LanguageGerman: return QStringLiteral("de");
    default: return {};
    }
}

} // namespace

TfrmSpeechRecognitionDialog::TfrmSpeechRecognitionDialog(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmSpeechRecognitionDialog"));
    auto* layout = new QVBoxLayout(this);
    lblInfo = new QLabel(this);
    layout->addWidget(lblInfo);
    redInput = new QTextEdit(this);
    redInput->setObjectName(QStringLiteral("redInput"));
    redInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redInput->setAcceptRichText(false);
    layout->addWidget(redInput, 1);

    auto* buttons = new QHBoxLayout;
    btnStart = new QPushButton(this);
    btnUsunOstatnie = new QPushButton(this);
    btnCzysc = new QPushButton(this);
    btnTlumacz = new QPushButton(this);
    btnDoSchowka = new QPushButton(this);
    for (QPushButton* button : {btnStart, btnUsunOstatnie, btnCzysc, btnTlumacz, btnDoSchowka})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    chbAutoTlumacz = new QCheckBox(this);
    layout->addWidget(chbAutoTlumacz);

    redOutput = new QTextEdit(this);
    redOutput->setObjectName(QStringLiteral("redOutput"));
    redOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(redOutput, 1);

    auto* volume = new QHBoxLayout;
    lblVolume = new QLabel(this);
    prbVolume = new QProgressBar(this);
    prbVolume->setRange(0, 100);
    prbVolume->setValue(0);
    prbVolume->setTextVisible(false);
    volume->addWidget(lblVolume);
    volume->addWidget(prbVolume, 1);
    layout->addLayout(volume);

    // The panel buttons are placed by ArrangeUiButtons, which shares the group's width among the panels
    // the recogniser has.
    gbxUI = new QGroupBox(this);
    gbxUI->setMinimumHeight(64);
    btnEngineProps = new QPushButton(gbxUI);
    btnUserSettings = new QPushButton(gbxUI);
    btnLexicon = new QPushButton(gbxUI);
    btnTrainGeneral = new QPushButton(gbxUI);
    btnTrainMic = new QPushButton(gbxUI);
    btnAudioProps = new QPushButton(gbxUI);
    btnAudioVol = new QPushButton(gbxUI);
    // The place in this array is the panel's kind: the same number goes to IsSpeechUiSupported and
    // ShowSpeechUi, is added to DictationFirstPanel for the caption, and is written out in the
    // click handlers as 0 to 6. A change of order here must be made in all of them.
    m_panelButtons = {btnEngineProps, btnUserSettings, btnLexicon, btnTrainGeneral,
                      btnTrainMic,    btnAudioProps,   btnAudioVol};
    layout->addWidget(gbxUI);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose = new QPushButton(this);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);
    resize(640, 520);
    const std::pair<QObject*, const char*> parts[] = {{btnStart, "btnStart"},
                                                      {btnUsunOstatnie, "btnUsunOstatnie"},
                                                      {btnCzysc, "btnCzysc"},
                                                      {btnTlumacz, "btnTlumacz"},
                                                      {btnDoSchowka, "btnDoSchowka"},
                                                      {chbAutoTlumacz, "chbAutoTlumacz"},
                                                      {lblInfo, "lblInfo"},
                                                      {lblVolume, "lblVolume"},
                                                      {prbVolume, "prbVolume"},
                                                      {gbxUI, "gbxUI"},
                                                      {btnEngineProps, "btnEngineProps"},
                                                      {btnUserSettings, "btnUserSettings"},
                                                      {btnLexicon, "btnLexicon"},
                                                      {btnTrainGeneral, "btnTrainGeneral"},
                                                      {btnTrainMic, "btnTrainMic"},
                                                      {btnAudioProps, "btnAudioProps"},
                                                      {btnAudioVol, "btnAudioVol"},
                                                      {btnClose, "btnClose"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnUsunOstatnie, &QPushButton::clicked, this, [this] { btnUsunOstatnieClick(); });
    connect(btnCzysc, &QPushButton::clicked, this, [this] { btnCzyscClick(); });
    connect(btnTlumacz, &QPushButton::clicked, this, [this] { btnTlumaczClick(); });
    connect(btnDoSchowka, &QPushButton::clicked, this, [this] { btnDoSchowkaClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnEngineProps, &QPushButton::clicked, this, [this] { btnEnginePropsClick(); });
    connect(btnUserSettings, &QPushButton::clicked, this, [this] { btnUserSettingsClick(); });
    connect(btnLexicon, &QPushButton::clicked, this, [this] { btnLexiconClick(); });
    connect(btnTrainGeneral, &QPushButton::clicked, this, [this] { btnTrainGeneralClick(); });
    connect(btnTrainMic, &QPushButton::clicked, this, [this] { btnTrainMicClick(); });
    connect(btnAudioProps, &QPushButton::clicked, this, [this] { btnAudioPropsClick(); });
    connect(btnAudioVol, &QPushButton::clicked, this, [this] { btnAudioVolClick(); });
    // Comes last because it fills the check box, captions and texts, so all the parts must exist.
    FormCreate();
}

void TfrmSpeechRecognitionDialog::SetWorkerFactory(TDictationWorkerFactory factory) {
    m_workerFactory = std::move(factory);
}

TfrmSpeechRecognitionDialog::~TfrmSpeechRecognitionDialog() {
    // The worker of a run still going goes first: it writes into the windows of this dialog.
    if (m_worker) {
        m_worker->Terminate();
        m_worker->WaitFor();
    }
    // The handlers go before the dictation stops, so that a late result cannot reach a dialog
    // being destroyed; the QPointer in them is not yet null while this body runs. A recogniser
    // given through SetRecognizer is not owned and may live on, so it must not keep them.
    if (m_recognizer) {
        m_recognizer->OnAudioLevel = nullptr;
        m_recognizer->OnHypothesis = nullptr;
        m_recognizer->OnInterference = nullptr;
        m_recognizer->OnRecognition = nullptr;
        if (m_listening) m_recognizer->StopDictation();
    }
}

void TfrmSpeechRecognitionDialog::FormCreate() {
    m_listening = false;
    m_translating = false;
    m_stopRequested = false;
    m_lastSentenceStart = 0;
    m_translatedPosition = 0;
    const int mode = ProgramMode();
    // In other program modes the dialog does not follow the settings object: it reads the settings
    // once below and writes nothing back.
    if (mode == ProgramModeTranslator || mode == ProgramModePlugin || mode == ProgramModeFileTranslator) {
        QPointer<TfrmSpeechRecognitionDialog> self(this);
        m_settings.AddLoadListener([self] {
            if (self) self->LoadSettings();
        });
        m_settings.AddSaveListener([self] {
            if (self) self->SaveSettings();
        });
        m_settings.AddLanguageListener([self] {
            if (self) self->ApplyLanguage();
        });
    }
    LoadSettings();
    ApplyLanguage();
    ClearTexts();
}

void TfrmSpeechRecognitionDialog::LoadSettings() {
    chbAutoTlumacz->setChecked(m_settings.SpeechRecoAutoTranslate);
}

void TfrmSpeechRecognitionDialog::SaveSettings() {
    m_settings.SpeechRecoAutoTranslate = chbAutoTlumacz->isChecked();
}

void TfrmSpeechRecognitionDialog::ApplyLanguage() {
    const int language = m_settings.GUILang;
    const auto text = [language](TGuiText id) { return GetGuiText(language, id); };
    setWindowTitle(text(TGuiText::DictationCaption));
    // Buttons with two meanings take their caption from the present state, so a change of language
    // during dictation or a run keeps the stop captions.
    btnStart->setText(text(m_listening ? TGuiText::DictationStop : TGuiText::DictationStart));
    btnUsunOstatnie->setText(text(TGuiText::DictationClearLast));
    btnCzysc->setText(text(TGuiText::DictationClearAll));
    btnTlumacz->setText(m_translating ? m_settings.Texts.Text(TGuiText::Abort)
                                      : text(TGuiText::DictationTranslate));
    btnDoSchowka->setText(text(TGuiText::DictationCopy));
    chbAutoTlumacz->setText(text(TGuiText::DictationAutoTranslate));
    lblInfo->setText(text(TGuiText::DictationStatus));
    lblVolume->setText(text(TGuiText::DictationVolume));
    gbxUI->setTitle(text(TGuiText::DictationSettings).trimmed());
    // The panel captions have consecutive text numbers: kind 2 takes DictationFirstPanel + 2.
    for (int kind = 0; kind < SpeechUiKindCount; ++kind)
        m_panelButtons[size_t(kind)]->setText(text(TGuiText::DictationFirstPanel + kind));
    btnClose->setText(m_settings.Texts.Text(TGuiText::Close));
}

void TfrmSpeechRecognitionDialog::Open(int pair) {
    const QString language = dictationRecognizerLanguage(PairSourceLanguage(pair));
    // The recogniser is kept while the source language stays the same. When none could be made
    // last time, each opening tries again.
    if (!m_ownRecognizer || language != m_recognizerLanguage) {
        // Listening ends while the old recogniser still exists, and the plain pointer to it is
        // dropped before it is freed.
        if (m_listening) SetListening(false);
        if (m_recognizer == m_ownRecognizer.get()) m_recognizer = nullptr;
        m_ownRecognizer.reset();
        if (const SpeechRecognizerFactory& factory = InstalledSpeechRecognizerFactory();
            factory && !language.isEmpty())
            m_ownRecognizer = factory(language);
        m_recognizerLanguage = language;
        // This also replaces a recogniser set from outside. It is null when no factory is
        // installed, the factory made none, or the language is neither English nor German; the
        // window still opens then.
        m_recognizer = m_ownRecognizer.get();
    }
    m_pair = pair;
    show();
    raise();
    activateWindow();
}

void TfrmSpeechRecognitionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event also comes when a minimised window is restored. FormShow can run again, as it
    // sets the same handlers and places the buttons anew.
    FormShow();
}

void TfrmSpeechRecognitionDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (isVisible()) ArrangeUiButtons();
}

void TfrmSpeechRecognitionDialog::closeEvent(QCloseEvent* event) {
    // Closing by the title bar ends a run and the listening as the Close button does.
    if (m_translating) {
        // The flag tells the TranslateInput call further down the stack that its run was broken
        // off, so it leaves m_translatedPosition alone and the next run begins at the same place.
        m_stopRequested = true;
        if (m_worker) m_worker->Terminate();
        // This wait is nested in the one of TranslateInput. Both end by the same flag, and
        // TranslateInput frees the worker once control is back there.
        waitForWorker();
    }
    SetListening(false);
    QDialog::closeEvent(event);
}

void TfrmSpeechRecognitionDialog::FormShow() {
    if (m_recognizer) {
        QPointer<TfrmSpeechRecognitionDialog> self(this);
        m_recognizer->OnAudioLevel = [self](int level) {
            if (self) self->ShowAudioLevel(level);
        };
        // Hypotheses are dropped; dictated text enters the input through OnRecognition alone.
        m_recognizer->OnHypothesis = [](const QString&) {};
        m_recognizer->OnInterference = [self](int kind) {
            if (self) self->ShowInterference(kind);
        };
        m_recognizer->OnRecognition = [self](const QString& text, bool falseRecognition) {
            if (self) self->AddRecognizedText(text, falseRecognition);
        };
    }
    ArrangeUiButtons();
}

void TfrmSpeechRecognitionDialog::ArrangeUiButtons() {
    std::array<bool, SpeechUiKindCount> supported{};
    int count = 0;
    for (int kind = 0; kind < SpeechUiKindCount; ++kind) {
        supported[size_t(kind)] = m_recognizer && m_recognizer->IsSpeechUiSupported(kind);
        if (supported[size_t(kind)]) ++count;
    }
    // A recogniser without panels leaves no empty frame behind.
    gbxUI->setVisible(count > 0);
    // The width is shared evenly with a margin of 8 before each button. With 616 pixels and 4
    // panels, 608 / 4 = 152 less 8 gives buttons of 144 at 8, 160, 312 and 464, and the last one
    // ends at 608. With no panel the division is avoided and the width is used by no button.
    const int client = gbxUI->contentsRect().width();
    const int width =
        count == 0 ? client - DictationPanelMargin
                   : int(std::lround(double(client - DictationPanelMargin) / count)) - DictationPanelMargin;
    // The buttons start below the group's title, whose height is taken from the font when the
    // contents rectangle begins higher.
    const int top = std::max(gbxUI->contentsRect().top(), gbxUI->fontMetrics().height()) + 4;
    int left = DictationPanelMargin;
    for (int kind = 0; kind < SpeechUiKindCount; ++kind) {
        QPushButton* button = m_panelButtons[size_t(kind)];
        button->setVisible(supported[size_t(kind)]);
        button->setEnabled(supported[size_t(kind)]);
        // A panel the recogniser lacks takes no room: the next supported one gets its place.
        if (!supported[size_t(kind)]) continue;
        button->setGeometry(left, top, std::max(width, 0), button->sizeHint().height());
        left += width + DictationPanelMargin;
    }
}

void TfrmSpeechRecognitionDialog::btnStartClick() {
    SetListening(!m_listening);
}

void TfrmSpeechRecognitionDialog::SetListening(bool on) {
    const int language = m_settings.GUILang;
    if (!on) {
        // Switching off may be asked for at any time, as closeEvent, Open and ShowEngineUi do; the
        // recogniser is called only when dictation is really on.
        if (m_recognizer && m_listening) m_recognizer->StopDictation();
        m_listening = false;
        btnStart->setText(GetGuiText(language, TGuiText::DictationStart));
        return;
    }
    // The state follows the recogniser's answer, not the wish. A missing recogniser counts as a
    // failed start and gives the same message.
    m_listening = m_recognizer && m_recognizer->StartDictation();
    if (m_listening) {
        btnStart->setText(GetGuiText(language, TGuiText::DictationStop));
    } else {
        btnStart->setText(GetGuiText(language, TGuiText::DictationStart));
        lblInfo->setText(GetGuiText(language, TGuiText::DictationSetUpError));
    }
}

void TfrmSpeechRecognitionDialog::ShowAudioLevel(int level) {
    // QProgressBar ignores a value outside its range, here 0 to 100, so the level goes through the
    // clamp first.
    prbVolume->setValue(ClampAudioLevel(level));
}

void TfrmSpeechRecognitionDialog::ShowInterference(int kind) {
    kind = ReportedInterference(kind);
    // Kind 0 brings back the normal status line. The others have consecutive texts starting with
    // kind 1, so kind 3 takes DictationFirstInterference + 2.
    lblInfo->setText(GetGuiText(m_settings.GUILang, kind == 0
                                                        ? TGuiText::DictationStatus
                                                        : TGuiText::DictationFirstInterference + (kind - 1)));
}

void TfrmSpeechRecognitionDialog::AddRecognizedText(const QString& text, bool falseRecognition) {
    if (!text.isEmpty()) {
        // Works on a copy of the cursor moved to the end, so a sentence is appended wherever the
        // user's caret stands and replaces no selection.
        QTextCursor cursor = redInput->textCursor();
        cursor.movePosition(QTextCursor::End);
        // Remembered for the button that removes the last sentence. If the capitalised text has 12
        // characters and the input was empty, this is 0 and the next sentence starts at 14, after
        // the full stop and the space.
        m_lastSentenceStart = cursor.position();
        cursor.insertText(CapitalizeText(text, true) + QStringLiteral(". "));
        redInput->setTextCursor(cursor);
    }
    const int language = m_settings.GUILang;
    // A doubtful result has already been appended but starts no translation itself. It lies behind
    // m_translatedPosition, so the next run takes it along.
    if (falseRecognition) {
        lblInfo->setText(GetGuiText(language, TGuiText::DictationNotRecognized));
        return;
    }
    lblInfo->setText(GetGuiText(language, TGuiText::DictationRecognized));
    if (!chbAutoTlumacz->isChecked()) return;
    // A sentence that comes while a run goes (the last one heard as listening stopped) is translated after
    // it; it is no stop request.
    if (m_translating)
        m_translateAfterRun = true;
    else
        TranslateInput();
}

void TfrmSpeechRecognitionDialog::btnUsunOstatnieClick() {
    // Removes from the start of the last dictated sentence to the end, including anything typed
    // after it. The start is not moved back, so a second click does not take the sentence before.
    QTextCursor cursor = redInput->textCursor();
    // The user may have shortened the input by hand, so the remembered start is held within it.
    // The character count includes the closing paragraph mark: 14 characters count as 15, and 14
    // is the last valid position.
    cursor.setPosition(std::clamp(m_lastSentenceStart, 0, int(redInput->document()->characterCount() - 1)));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    redInput->setTextCursor(cursor);
    // A translation never covers more than the input holds.
    m_translatedPosition = std::min(m_translatedPosition, qint32(redInput->document()->characterCount() - 1));
}

void TfrmSpeechRecognitionDialog::btnCzyscClick() {
    ClearTexts();
}

void TfrmSpeechRecognitionDialog::ClearTexts() {
    QFont font = redInput->font();
    // This class reads the edition font here alone, so a change of it shows after the next
    // clearing. An empty name or a size of 0 keeps the present value.
    if (!m_settings.FontEdition.Name.isEmpty()) font.setFamily(m_settings.FontEdition.Name);
    if (m_settings.FontEdition.Size > 0) font.setPointSize(m_settings.FontEdition.Size);
    for (QTextEdit* edit : {redInput, redOutput}) {
        edit->clear();
        edit->setFont(font);
        edit->document()->setDefaultFont(font);
    }
    // Both positions refer to the text just removed; left as they were, the next run would start
    // beyond the end of the input.
    m_lastSentenceStart = 0;
    m_translatedPosition = 0;
}

void TfrmSpeechRecognitionDialog::btnDoSchowkaClick() {
    // Copies the dictated input, not the translation.
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(redInput->toPlainText());
}

void TfrmSpeechRecognitionDialog::clickPanel(int kind) {
    // The panel's title is the button's caption in the interface language, without its access key
    // mark.
    ShowEngineUi(kind, WithoutAccessKey(m_panelButtons[size_t(kind)]->text()));
}

void TfrmSpeechRecognitionDialog::btnEnginePropsClick() {
    clickPanel(0);
}
void TfrmSpeechRecognitionDialog::btnUserSettingsClick() {
    clickPanel(1);
}
void TfrmSpeechRecognitionDialog::btnLexiconClick() {
    clickPanel(2);
}
void TfrmSpeechRecognitionDialog::btnTrainGeneralClick() {
    clickPanel(3);
}
void TfrmSpeechRecognitionDialog::btnTrainMicClick() {
    clickPanel(4);
}
void TfrmSpeechRecognitionDialog::btnAudioPropsClick() {
    clickPanel(5);
}
void TfrmSpeechRecognitionDialog::btnAudioVolClick() {
    clickPanel(6);
}

void TfrmSpeechRecognitionDialog::ShowEngineUi(int kind, const QString& title) {
    // Dictation stops before a panel opens and is not resumed afterwards; the user starts it
    // again.
    SetListening(false);
    if (m_recognizer) m_recognizer->ShowSpeechUi(this, kind, title);
}

void TfrmSpeechRecognitionDialog::btnTlumaczClick() {
    TranslateInput();
}

// Translates the input from m_translatedPosition to its end and returns when the worker has ended.
// Events are handled during the wait, so this method can be entered again while it runs; such a
// call only asks the worker to stop.
void TfrmSpeechRecognitionDialog::TranslateInput() {
    // A second click while a run goes is its stop button.
    if (m_translating) {
        m_stopRequested = true;
        if (m_worker) m_worker->Terminate();
        return;
    }
    // Leaves before any state or button is changed, so there is nothing to put back.
    if (!m_workerFactory) return;
    m_stopRequested = false;
    // Set before listening stops: a last sentence delivered by the stop then finds a run going and
    // is marked for a later run instead of starting one inside this one.
    m_translating = true;
    btnTlumacz->setText(m_settings.Texts.Text(TGuiText::Abort));
    const bool wasListening = m_listening;
    SetListening(false);
    btnStart->setEnabled(false);
    // The run reads the input: it is not cleared under it.
    btnUsunOstatnie->setEnabled(false);
    btnCzysc->setEnabled(false);
    QTextCursor end = redOutput->textCursor();
    end.movePosition(QTextCursor::End);
    redOutput->setTextCursor(end);

    TDictationRun run;
    run.Source = redInput;
    run.Target = redOutput;
    run.Owner = this;
    run.Pair = m_pair;
    run.Position = m_translatedPosition;
    // The closing paragraph mark is left out. With 14 characters translated before and a count of
    // 41, the run covers 14 to 40.
    run.End = redInput->document()->characterCount() - 1;
    std::unique_ptr<TBaseThread> worker = m_workerFactory(run);
    if (worker) {
        // The local unique_ptr owns the worker; this pointer lets a stop click, closeEvent and the
        // destructor reach it during the wait.
        m_worker = worker.get();
        m_workerEnded = false;
        // Connected before the start, so that even a very short run cannot end unnoticed. The
        // queued call is handled in the dialog's thread, and its arrival wakes the sleeping loop
        // in waitForWorker.
        connect(
            worker.get(), &QThread::finished, this, [this] { m_workerEnded = true; }, Qt::QueuedConnection);
        worker->Start();
        // QThread accepts a priority only for a running thread, so this follows the start.
        worker->setPriority(QThread::HighPriority);
        emit translationStarted();
        waitForWorker();
        // The finished signal is sent shortly before the thread has really ended, and a QThread
        // must not be destroyed while it runs; this waits for the true end.
        worker->WaitFor();
        m_worker = nullptr;
        worker.reset();
    } else {
        // A worker that could not be made counts as a stopped run: the position stays and no
        // further run follows.
        m_stopRequested = true;
    }
    // Must be cleared before the repeated call below, which would otherwise be taken for a stop
    // request.
    m_translating = false;
    // The run covered its range: text added while it went is left for the next run.
    if (!m_stopRequested) m_translatedPosition = run.End;
    if (wasListening) SetListening(true);
    btnStart->setEnabled(true);
    btnUsunOstatnie->setEnabled(true);
    btnCzysc->setEnabled(true);
    btnTlumacz->setText(GetGuiText(m_settings.GUILang, TGuiText::DictationTranslate));
    // Sentences that came during the run get one more run, unless this one was stopped. The mark
    // is cleared first, so only new sentences can ask for another. If this run ended at 40 and the
    // text now reaches 60, the next covers 40 to 60.
    const bool again = m_translateAfterRun && !m_stopRequested;
    m_translateAfterRun = false;
    if (again) TranslateInput();
}

// Returns at once when there is no worker. Otherwise it sleeps between events until the queued
// handler of the finished signal sets m_workerEnded, so it must run in the dialog's own thread.
void TfrmSpeechRecognitionDialog::waitForWorker() {
    // The windows stay live meanwhile: a click on Translate or Close asks the worker to stop.
    while (m_worker && !m_workerEnded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TfrmSpeechRecognitionDialog::btnCloseClick() {
    // Stopping a run and the dictation is left to closeEvent, which this call triggers.
    close();
}

} // namespace wf
