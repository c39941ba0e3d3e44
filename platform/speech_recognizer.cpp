/*
 * Holds the factory in use, the one-time setup shared by recognisers, and the filters between a
 * recogniser and its listeners. The Report methods bring levels and interference kinds into range
 * and skip callbacks left empty. The scripted recogniser goes through EnsureRecognizer before it
 * starts dictation or answers about panels, so its first such call triggers SetUp.
 */
#include "platform/speech_recognizer.h"

#include <algorithm>

namespace wf {

namespace {

SpeechRecognizerFactory& factoryInUse() {
    static SpeechRecognizerFactory factory;
    return factory;
}

} // namespace

QString SpeechUiTypeName(int kind) {
    static const char* const names[SpeechUiKindCount] = {"EngineProperties", "RecoProfileProperties",
                                                         "AddRemoveWord",    "UserTraining",
                                                         "MicTraining",      "AudioProperties",
                                                         "AudioVolume"};
    // Checked before indexing: kind 6 gives "AudioVolume", while 7 or -1 gives an empty string,
    // which ShowSpeechUi treats as no such panel.
    if (kind < 0 || kind >= SpeechUiKindCount) return {};
    return QString::fromLatin1(names[kind]);
}

int ClampAudioLevel(int level) {
    return std::clamp(level, 0, 100);
}

int ReportedInterference(int kind) {
    return kind >= 0 && kind <= 6 ? kind : SpeechInterferenceNone;
}

bool SpeechRecognizer::EnsureRecognizer() {
    // One flag is set after the first attempt, so later calls return that outcome without running
    // SetUp again.
    if (m_created || m_failed) return m_created && !m_failed;
    if (SetUp())
        m_created = true;
    else
        m_failed = true;
    return m_created;
}

void SpeechRecognizer::ReportAudioLevel(int level) {
    if (OnAudioLevel) OnAudioLevel(ClampAudioLevel(level));
}

void SpeechRecognizer::ReportHypothesis(const QString& text) {
    if (OnHypothesis) OnHypothesis(text);
}

void SpeechRecognizer::ReportInterference(int kind) {
    if (OnInterference) OnInterference(ReportedInterference(kind));
}

void SpeechRecognizer::ReportRecognition(const QString& text, bool falseRecognition) {
    if (OnRecognition) OnRecognition(text, falseRecognition);
}

const SpeechRecognizerFactory& InstalledSpeechRecognizerFactory() {
    return factoryInUse();
}

void InstallSpeechRecognizerFactory(SpeechRecognizerFactory factory) {
    factoryInUse() = std::move(factory);
}

bool FakeSpeechRecognizer::StartDictation() {
    if (!EnsureRecognizer()) return false;
    ++Starts;
    Listening = true;
    return true;
}

void FakeSpeechRecognizer::StopDictation() {
    // Tests IsSetUp rather than calling EnsureRecognizer, so switching off never sets a recogniser
    // up.
    if (!IsSetUp()) return;
    ++Stops;
    Listening = false;
}

bool FakeSpeechRecognizer::IsSpeechUiSupported(int kind) {
    return EnsureRecognizer() && SupportedPanels.contains(kind);
}

bool FakeSpeechRecognizer::ShowSpeechUi(QWidget*, int kind, const QString& title) {
    if (!EnsureRecognizer() || SpeechUiTypeName(kind).isEmpty() || !SupportedPanels.contains(kind)) return false;
    PanelsShown.append(QStringLiteral("%1:%2").arg(kind).arg(title));
    return true;
}

} // namespace wf
