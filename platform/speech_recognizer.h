#pragma once

// Dictation: an offline speech recogniser that listens while dictation is on and reports, on the thread
// that owns it (the main thread), the audio level, hypotheses while a sentence is spoken, interference
// (noise, no signal, ...), and each sentence recognised or heard but not recognised. Setting it up is
// tried once: a recogniser that failed stays failed. The recogniser of the desktop is made by the
// factory the program installs; without one there is no dictation. Tests use the scripted fake.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace wf {

// The recogniser's own settings panels, by kind: 0 engine, 1 user profile, 2 add/remove word, 3 user
// training, 4 microphone training, 5 audio properties, 6 audio volume.
inline constexpr int SpeechUiKindCount = 7;
// The type name of a panel kind ("EngineProperties" ...); "" for any other kind.
QString SpeechUiTypeName(int kind);

// Interference kinds: 0 none, 1 noise, 2 no signal, 3 too loud, 4 too quiet, 5 too fast, 6 too slow.
inline constexpr int SpeechInterferenceNone = 0;
inline constexpr int SpeechInterferenceNoise = 1;
inline constexpr int SpeechInterferenceNoSignal = 2;
inline constexpr int SpeechInterferenceTooLoud = 3;
inline constexpr int SpeechInterferenceTooQuiet = 4;
// What listeners are given: the level within 0 .. 100, and kinds 0 .. 6 as they are, any other as 0.
int ClampAudioLevel(int level);
int ReportedInterference(int kind);

class SpeechRecognizer {
public:
    virtual ~SpeechRecognizer() = default;

    // true when the recogniser is set up; sets it up on the first call, never again after a failure.
    bool EnsureRecognizer();
    bool Failed() const { return m_failed; }
    // Switches dictation on; false when the recogniser is not available.
    virtual bool StartDictation() = 0;
    // Switches dictation off (a sentence being spoken is finished first); nothing when not set up.
    virtual void StopDictation() = 0;
    virtual bool IsListening() const = 0;
    virtual bool IsSpeechUiSupported(int kind) = 0;
    // Shows a settings panel over the parent with the title; false when the kind has no panel or the
    // panel could not be shown.
    virtual bool ShowSpeechUi(QWidget* parent, int kind, const QString& title) = 0;

    // The events; each may be left empty.
    std::function<void(int level)> OnAudioLevel;
    std::function<void(const QString& text)> OnHypothesis;
    std::function<void(int kind)> OnInterference;
    std::function<void(const QString& text, bool falseRecognition)> OnRecognition;

protected:
    // Sets the recogniser up (once); false on failure.
    virtual bool SetUp() = 0;
    bool IsSetUp() const { return m_created && !m_failed; }

    // Report the events on the owner's thread, clamping as described above.
    void ReportAudioLevel(int level);
    void ReportHypothesis(const QString& text);
    void ReportInterference(int kind);
    void ReportRecognition(const QString& text, bool falseRecognition);

private:
    bool m_created = false;
    bool m_failed = false;
};

// Makes the recogniser of a language ("en", "de", ...); null when it has no model for the language.
using SpeechRecognizerFactory = std::function<std::unique_ptr<SpeechRecognizer>(const QString& language)>;

// The factory in use (empty until a program installs one); installing an empty one puts it back.
const SpeechRecognizerFactory& InstalledSpeechRecognizerFactory();
void InstallSpeechRecognizerFactory(SpeechRecognizerFactory factory);

// A scripted recogniser: it records what it is asked and reports what a test emits.
class FakeSpeechRecognizer : public SpeechRecognizer {
public:
    bool StartDictation() override;
    void StopDictation() override;
    bool IsListening() const override { return Listening; }
    bool IsSpeechUiSupported(int kind) override;
    bool ShowSpeechUi(QWidget* parent, int kind, const QString& title) override;

    void EmitAudioLevel(int level) { ReportAudioLevel(level); }
    void EmitHypothesis(const QString& text) { ReportHypothesis(text); }
    void EmitInterference(int kind) { ReportInterference(kind); }
    void EmitRecognition(const QString& text, bool falseRecognition = false) {
        ReportRecognition(text, falseRecognition);
    }

    bool FailSetUp = false;
    // The panel kinds the recogniser has (none by default).
    QList<int> SupportedPanels;
    bool Listening = false;
    int SetUps = 0;
    int Starts = 0;
    int Stops = 0;
    // The panels shown: "kind:title".
    QStringList PanelsShown;

protected:
    bool SetUp() override {
        ++SetUps;
        return !FailSetUp;
    }
};

} // namespace wf
