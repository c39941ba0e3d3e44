// The dictation window over the scripted recogniser and a scripted worker: sentences inserted and
// cleared, translation after every sentence, a stop by a second Translate click, the panel buttons, the
// status texts and the failed set-up.

#include "foundation/product/gui_text_ids.h"
#include "settings_fixture.h"

#include "foundation/base/base_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "program-ui/speech_recognition_dialog.h"
#include "tests/form_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <utility>

namespace wf::testing {
namespace {

// Translates its range by upper-casing it in brackets; held while hold is set, until terminated.
class ScriptedWorker : public TBaseThread {
public:
    // Copies the run but keeps a reference to the flag, so the flag must outlive the worker and
    // the test can change it while the worker waits.
    ScriptedWorker(const TDictationRun& run, std::atomic<bool>& hold) : m_run(run), m_hold(hold) {}
    // The thread is stopped and joined here, before m_run and m_hold go out of existence, because
    // Execute() uses both. Terminate() also releases a worker that is still held.
    ~ScriptedWorker() override {
        Terminate();
        WaitFor();
    }

protected:
    // Reads its part of the source, waits while held and appends the result to the target. Both
    // widgets are touched inside Synchronize(), since Qt widgets may be used on the main thread
    // alone. For a run from 5 to 18 it takes 13 characters, "Mumble. Two. ", and adds "[MUMBLE.
    // TWO. ]".
    void Execute() override {
        QString text;
        Synchronize(
            [&] { text = m_run.Source->toPlainText().mid(m_run.Position, m_run.End - m_run.Position); });
        while (m_hold.load() && !Terminated())
            QThread::msleep(5);
        // Tested after the wait, so a run stopped while held leaves the target as it was. This is
        // what lets a test tell a stopped run from a complete one by the output text.
        if (Terminated()) return;
        Synchronize([&] {
            // Uses a cursor of its own on the document, so the text goes to the end wherever the
            // widget's visible cursor stands.
            QTextCursor cursor(m_run.Target->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u'[' + text.toUpper() + u']');
        });
    }

private:
    TDictationRun m_run;
    std::atomic<bool>& m_hold;
};

// Puts the dialog between a fake recogniser, which the tests make speak, and a factory that
// records each run before it hands out a scripted worker. A sentence travels from the recogniser
// to the input edit, from there as a range in a run to the worker, and back as bracketed capitals
// in the output edit.
class SpeechRecognitionDialogTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        SetProgramMode(ProgramModeTranslator);
        settings = started();
        settings->GUILang = LanguageEnglish;
        dialog = std::make_unique<TfrmSpeechRecognitionDialog>(*settings);
        dialog->SetRecognizer(&recognizer);
        dialog->SetPair(EncodeLanguagePair(LanguageEnglish, LanguageGerman));
        // Each run is copied into runs before its worker is made, so a test can check the ranges
        // afterwards, stopped runs included. The worker gets the fixture's hold flag and not a
        // copy.
        dialog->SetWorkerFactory([this](const TDictationRun& run) -> std::unique_ptr<TBaseThread> {
            runs.push_back(run);
            return std::make_unique<ScriptedWorker>(run, hold);
        });
        // Automatic translation starts off, so a recognised sentence causes no run unless a test
        // ticks the box or clicks Translate.
        FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(false);
    }
    void TearDown() override {
        // The dialog goes first, explicitly: runs and hold are declared after it and would
        // otherwise be destroyed while the dialog and its worker factory still refer to them. The
        // recogniser factory is global, so it is cleared to keep one test's factory out of the
        // next.
        dialog.reset();
        InstallSpeechRecognizerFactory({});
        SettingsTest::TearDown();
    }
    QString text(TGuiText id) const { return GetGuiText(settings->GUILang, id); }
    QString input() const { return FormPart<QTextEdit>(dialog, "redInput")->toPlainText(); }
    QString output() const { return FormPart<QTextEdit>(dialog, "redOutput")->toPlainText(); }

    std::unique_ptr<TTransSettings> settings;
    FakeSpeechRecognizer recognizer;
    std::unique_ptr<TfrmSpeechRecognitionDialog> dialog;
    std::vector<TDictationRun> runs;
    // Atomic because the test writes it on the main thread while the worker polls it on its own.
    // While it is true a worker stays in its waiting loop.
    std::atomic<bool> hold{false};
};

// The dialog lowers the text, raises its first letter and adds a full stop and a space. "Hello
// world. " is 13 characters long, so the second sentence starts at 13, and clearing the last one
// cuts the input back to that position.
TEST_F(SpeechRecognitionDialogTest, SentencesAreCapitalisedAndClearLastRemovesOnlyTheLast) {
    dialog->show();
    recognizer.EmitRecognition(QStringLiteral("hello WORLD"));
    recognizer.EmitRecognition(QStringLiteral("gO fOrward TEN meters"));
    EXPECT_EQ(input(), QStringLiteral("Hello world. Go forward ten meters. "));
    EXPECT_EQ(dialog->LastSentenceStart(), 13);
    EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), text(TGuiText::DictationRecognized));
    // An empty recognition inserts nothing.
    recognizer.EmitRecognition(QString());
    EXPECT_EQ(input(), QStringLiteral("Hello world. Go forward ten meters. "));
    FormPart<QPushButton>(dialog, "btnUsunOstatnie")->click();
    EXPECT_EQ(input(), QStringLiteral("Hello world. "));
    FormPart<QPushButton>(dialog, "btnDoSchowka")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hello world. "));
    // With the automatic box off, two recognitions, a removal and a copy have started no run.
    EXPECT_TRUE(runs.empty());
    FormPart<QPushButton>(dialog, "btnCzysc")->click();
    EXPECT_TRUE(input().isEmpty());
    // Clearing the input also takes the translated position back to 0; an old position would point
    // past the end of the new text.
    EXPECT_EQ(dialog->TranslatedPosition(), 0);
}

TEST_F(SpeechRecognitionDialogTest, AutomaticTranslationTranslatesEachRecognitionButNotAFalseOne) {
    FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(true);
    dialog->show();
    recognizer.EmitRecognition(QStringLiteral("one"));
    EXPECT_EQ(output(), QStringLiteral("[ONE. ]"));
    // The second argument marks a false recognition. Its text is still inserted, but it starts no
    // run and the status line says it was not recognised.
    recognizer.EmitRecognition(QStringLiteral("mumble"), true);
    EXPECT_EQ(input(), QStringLiteral("One. Mumble. "));
    EXPECT_EQ(output(), QStringLiteral("[ONE. ]"));
    EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), text(TGuiText::DictationNotRecognized));
    recognizer.EmitRecognition(QStringLiteral("two"));
    // Each run covers the text added since the last complete one.
    EXPECT_EQ(output(), QStringLiteral("[ONE. ][MUMBLE. TWO. ]"));
    ASSERT_EQ(runs.size(), 2u);
    // The first run covered "One. ", 5 characters, so the second starts at 5. It ends at 18
    // because "Mumble. " adds 8 and "Two. " another 5: the sentence passed over earlier is caught
    // up by the next good one.
    EXPECT_EQ(runs[1].Position, 5);
    EXPECT_EQ(runs[1].End, 18);
    EXPECT_EQ(runs[1].Pair, dialog->Pair());
    EXPECT_EQ(runs[1].Source, FormPart<QTextEdit>(dialog, "redInput"));
    EXPECT_EQ(runs[1].Target, FormPart<QTextEdit>(dialog, "redOutput"));
    EXPECT_EQ(FormPart<QPushButton>(dialog, "btnTlumacz")->text(), text(TGuiText::DictationTranslate));
}

TEST_F(SpeechRecognitionDialogTest,
       ASecondTranslateClickStopsTheRunAndTheNextRunStartsWhereTheLastCompleteOneEnded) {
    dialog->show();
    recognizer.EmitRecognition(QStringLiteral("first sentence"));
    FormPart<QPushButton>(dialog, "btnTlumacz")->click();
    EXPECT_EQ(output(), QStringLiteral("[FIRST SENTENCE. ]"));
    recognizer.EmitRecognition(QStringLiteral("second sentence"));

    // Listening is off while a run goes and comes back after it.
    FormPart<QPushButton>(dialog, "btnStart")->click();
    ASSERT_TRUE(dialog->Listening());
    // Holds the next worker in its loop, so the run is certain to be going when the second click
    // comes.
    hold = true;
    QString captionWhileRunning;
    // Both flags start with the value the test does not expect, so the checks fail if the handler
    // is not reached.
    bool listeningWhileRunning = true;
    bool startEnabledWhileRunning = true;
    const QMetaObject::Connection whileRunning =
        QObject::connect(dialog.get(), &TfrmSpeechRecognitionDialog::translationStarted, [&] {
            captionWhileRunning = FormPart<QPushButton>(dialog, "btnTlumacz")->text();
            listeningWhileRunning = dialog->Listening();
            startEnabledWhileRunning = FormPart<QPushButton>(dialog, "btnStart")->isEnabled();
            // The stop has to be planned from inside the run, because the Translate click below
            // returns after the run has ended. The dialog handles events while it waits, so the
            // timer fires 20 ms later and the second click arrives as a user's would.
            QTimer::singleShot(20, dialog.get(),
                               [&] { FormPart<QPushButton>(dialog, "btnTlumacz")->click(); });
        });
    FormPart<QPushButton>(dialog, "btnTlumacz")->click();
    EXPECT_EQ(captionWhileRunning, settings->Texts.Text(TGuiText::Abort));
    EXPECT_FALSE(listeningWhileRunning);
    EXPECT_FALSE(startEnabledWhileRunning);
    // By the time click() returns, the run is over and everything it changed is back: listening
    // resumed, the Start button enabled and the Translate caption restored.
    EXPECT_FALSE(dialog->TranslationRunning());
    EXPECT_TRUE(dialog->Listening());
    EXPECT_TRUE(FormPart<QPushButton>(dialog, "btnStart")->isEnabled());
    EXPECT_EQ(FormPart<QPushButton>(dialog, "btnTlumacz")->text(), text(TGuiText::DictationTranslate));
    EXPECT_EQ(output(), QStringLiteral("[FIRST SENTENCE. ]"));
    // "First sentence. " is 16 characters long. The stopped run does not move the position, so its
    // text is still due for translation.
    EXPECT_EQ(dialog->TranslatedPosition(), 16);

    hold = false;
    // Without this the handler would plan another click for the next run as well, and that run is
    // meant to finish.
    QObject::disconnect(whileRunning);
    FormPart<QPushButton>(dialog, "btnTlumacz")->click();
    EXPECT_EQ(output(), QStringLiteral("[FIRST SENTENCE. ][SECOND SENTENCE. ]"));
    // The three runs are the complete one, the stopped one and the repeat, and the repeat starts
    // at the same position as the stopped one.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].Position, runs[1].Position);
    EXPECT_EQ(dialog->TranslatedPosition(), input().size());
}

// The last sentence heard as listening stops for a run arrives while the run goes: it neither stops the run
// nor is lost, and the clear buttons wait for the run's end.
TEST_F(SpeechRecognitionDialogTest, ASentenceArrivingDuringARunIsTranslatedAfterIt) {
    FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(true);
    dialog->show();
    hold = true;
    bool clearEnabledWhileRunning = true;
    bool first = true;
    const QMetaObject::Connection once =
        QObject::connect(dialog.get(), &TfrmSpeechRecognitionDialog::translationStarted, [&] {
            // The late sentence brings a run of its own, which sends this signal again. The
            // exchange lets the first signal through and returns on later ones, so the two timers
            // are planned once.
            if (!std::exchange(first, false)) return;
            clearEnabledWhileRunning = FormPart<QPushButton>(dialog, "btnCzysc")->isEnabled() ||
                                       FormPart<QPushButton>(dialog, "btnUsunOstatnie")->isEnabled();
            // The sentence arrives at 10 ms, while the worker is held, and the hold ends at 40 ms.
            // The first run keeps the range it started with, which gives "[FIRST. ]", and a second
            // run picks up "Late. ".
            QTimer::singleShot(10, dialog.get(), [&] { recognizer.EmitRecognition(QStringLiteral("late")); });
            QTimer::singleShot(40, dialog.get(), [&] { hold = false; });
        });
    recognizer.EmitRecognition(QStringLiteral("first"));
    EXPECT_FALSE(clearEnabledWhileRunning);
    EXPECT_EQ(input(), QStringLiteral("First. Late. "));
    EXPECT_EQ(output(), QStringLiteral("[FIRST. ][LATE. ]"));
    QObject::disconnect(once);
    EXPECT_EQ(dialog->TranslatedPosition(), input().size());
    EXPECT_TRUE(FormPart<QPushButton>(dialog, "btnCzysc")->isEnabled());
}

TEST_F(SpeechRecognitionDialogTest, SupportedPanelsShareTheGroupsWidth) {
    recognizer.SupportedPanels = {1, 3, 5};
    dialog->resize(700, 520);
    dialog->show();
    const int client = FormPart<QGroupBox>(dialog, "gbxUI")->contentsRect().width();
    // Follows the dialog's arithmetic: a margin of 8 at the left and a gap of 8 after each button.
    // With a client width of 680, (680 - 8) / 3 is 224 and each button gets 216, so the three
    // stand at 8, 232 and 456 and the last ends at 672, 8 short of the edge.
    const int width = int(std::lround((client - 8) / 3.0)) - 8;
    int left = 8;
    for (int kind = 0; kind < SpeechUiKindCount; ++kind) {
        QPushButton* button = dialog->PanelButtons()[size_t(kind)];
        const bool supported = recognizer.SupportedPanels.contains(kind);
        EXPECT_EQ(button->isVisible(), supported) << kind;
        EXPECT_EQ(button->isEnabled(), supported) << kind;
        // An unsupported kind takes up no room: left does not advance, so the supported buttons
        // close up without holes.
        if (!supported) continue;
        EXPECT_EQ(button->x(), left) << kind;
        EXPECT_EQ(button->width(), width) << kind;
        left += width + 8;
    }
    // A panel opens with the button's caption and switches listening off.
    FormPart<QPushButton>(dialog, "btnStart")->click();
    FormPart<QPushButton>(dialog, "btnTrainGeneral")->click();
    EXPECT_FALSE(dialog->Listening());
    // The fake notes the kind and the title of each panel: kind 3, under the caption of the
    // training button.
    EXPECT_EQ(recognizer.PanelsShown, QStringList{QStringLiteral("3:") + text(TGuiText::VoiceTraining)});

    recognizer.SupportedPanels.clear();
    // Arranging again reads the recogniser's list anew; with nothing supported every button is
    // hidden and there is no width to share.
    dialog->ArrangeUiButtons();
    for (QPushButton* button : dialog->PanelButtons())
        EXPECT_FALSE(button->isVisible());
}

TEST_F(SpeechRecognitionDialogTest, InterferenceKindsAndAudioLevels) {
    dialog->show();
    // Kinds 1 to 6 have texts of their own. Kinds 0 and 7 and the negative one all fall back to
    // the general status text, so an unknown kind does not leave an earlier warning standing.
    const struct {
        int kind;
        TGuiText id;
    } rows[] = {{0, TGuiText::DictationStatus}, {1, TGuiText::DictationFirstInterference},
                {2, TGuiText::WarningNoSignal}, {3, TGuiText::WarningTooLoud},
                {4, TGuiText::WarningTooQuiet}, {5, TGuiText::WarningTooFast},
                {6, TGuiText::WarningTooSlow},  {7, TGuiText::DictationStatus},
                {-1, TGuiText::DictationStatus}};
    for (const auto& row : rows) {
        recognizer.EmitInterference(row.kind);
        EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), text(row.id)) << row.kind;
    }
    // Levels outside 0 to 100 are cut to the nearest end: -5 shows 0 and 150 shows 100.
    const struct {
        int level;
        int shown;
    } levels[] = {{-5, 0}, {0, 0}, {42, 42}, {100, 100}, {150, 100}};
    for (const auto& row : levels) {
        recognizer.EmitAudioLevel(row.level);
        EXPECT_EQ(FormPart<QProgressBar>(dialog, "prbVolume")->value(), row.shown) << row.level;
    }
    EXPECT_EQ(SpeechUiTypeName(0), QStringLiteral("EngineProperties"));
    EXPECT_EQ(SpeechUiTypeName(6), QStringLiteral("AudioVolume"));
    // Names exist up to index 6; an index past the end gives an empty string.
    EXPECT_TRUE(SpeechUiTypeName(7).isEmpty());
}

TEST_F(SpeechRecognitionDialogTest, AFailedSetUpShowsTheErrorAndIsNotTriedAgain) {
    recognizer.FailSetUp = true;
    dialog->show();
    for (int i = 0; i < 2; ++i) {
        FormPart<QPushButton>(dialog, "btnStart")->click();
        EXPECT_FALSE(dialog->Listening());
        EXPECT_EQ(FormPart<QPushButton>(dialog, "btnStart")->text(), text(TGuiText::DictationStart));
        EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), text(TGuiText::DictationSetUpError));
    }
    // Two clicks, one attempt: after a failure the dialog does not set the same recogniser up
    // again, and the error text stays.
    EXPECT_EQ(recognizer.SetUps, 1);
    for (QPushButton* button : dialog->PanelButtons())
        EXPECT_FALSE(button->isVisible());

    // QPushButton::click() does nothing on a disabled button, so the button is enabled by hand
    // before the working recogniser is tried.
    FormPart<QPushButton>(dialog, "btnStart")->setEnabled(true);
    recognizer.FailSetUp = false;
    FakeSpeechRecognizer working;
    // The remembered failure belongs to the recogniser that failed; a new one gets its own set-up,
    // and Start works.
    dialog->SetRecognizer(&working);
    FormPart<QPushButton>(dialog, "btnStart")->click();
    EXPECT_TRUE(dialog->Listening());
    EXPECT_EQ(FormPart<QPushButton>(dialog, "btnStart")->text(), text(TGuiText::DictationStop));
    FormPart<QPushButton>(dialog, "btnStart")->click();
    EXPECT_FALSE(working.Listening);
    // The dialog keeps a plain pointer, and working ends with this function, so the fixture's
    // recogniser has to be back in place before that.
    dialog->SetRecognizer(&recognizer);
}

TEST_F(SpeechRecognitionDialogTest, OpenMakesTheRecogniserOfThePairsSourceLanguage) {
    auto* made = new int(0);
    std::unique_ptr<int> count(made);
    InstallSpeechRecognizerFactory([made](const QString& language) -> std::unique_ptr<SpeechRecognizer> {
        // The language arrives as a short code. Returning null for all but English plays the part
        // of a language without a model.
        if (language != u"en") return nullptr;
        ++*made;
        return std::make_unique<FakeSpeechRecognizer>();
    });
    const int englishGerman = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
    // Takes the fixture's recogniser away, so Open() has to make one through the factory. The
    // second Open() with the same pair keeps the recogniser it has, which is why the counter stays
    // at 1.
    dialog->SetRecognizer(nullptr);
    dialog->Open(englishGerman);
    dialog->Open(englishGerman);
    EXPECT_EQ(*made, 1);
    EXPECT_EQ(dialog->Pair(), englishGerman);
    ASSERT_NE(dialog->Recognizer(), nullptr);
    FormPart<QPushButton>(dialog, "btnStart")->click();
    EXPECT_TRUE(dialog->Listening());
    // The cast holds because the factory above returns this one type.
    static_cast<FakeSpeechRecognizer*>(dialog->Recognizer())->EmitRecognition(QStringLiteral("yes"));
    EXPECT_EQ(input(), QStringLiteral("Yes. "));

    // No German model: the set-up fails as a recogniser's would.
    dialog->Open(EncodeLanguagePair(LanguageGerman, LanguageEnglish));
    // The pair now starts from German, so the English recogniser is dropped and the factory gives
    // nothing. Open() itself reports no error; that comes with the click on Start.
    EXPECT_EQ(dialog->Recognizer(), nullptr);
    FormPart<QPushButton>(dialog, "btnStart")->click();
    EXPECT_FALSE(dialog->Listening());
    EXPECT_EQ(FormPart<QLabel>(dialog, "lblInfo")->text(), text(TGuiText::DictationSetUpError));
}

TEST_F(SpeechRecognitionDialogTest, TheOptionFollowsTheSettingsObject) {
    settings->SpeechRecoAutoTranslate = true;
    // Calling the listeners by hand stands in for a load or save of the settings: the load
    // listeners copy the option into the box and the save listeners copy the box back. Between the
    // two the box can change without touching the settings.
    for (const auto& listener : settings->LoadListeners)
        listener();
    EXPECT_TRUE(FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->isChecked());
    FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(false);
    for (const auto& listener : settings->SaveListeners)
        listener();
    EXPECT_FALSE(settings->SpeechRecoAutoTranslate);
}

} // namespace
} // namespace wf::testing
