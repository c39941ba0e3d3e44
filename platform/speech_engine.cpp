/*
 * Keeps the process-wide engine factory and the behaviour of the scripted engine. Speak records a
 * text and opens a numbered stream, the Emit methods hand that number to the callbacks that are
 * set, and EmitEnd closes it again. The setters store clamped values and count their calls.
 */
#include "platform/speech_engine.h"

#include <QtGlobal>

#include <algorithm>

namespace wf {

namespace {
SpeechEngineFactory& factory() {
    static SpeechEngineFactory installed;
    return installed;
}
} // namespace

const SpeechEngineFactory& InstalledSpeechEngineFactory() { return factory(); }
void InstallSpeechEngineFactory(SpeechEngineFactory made) { factory() = std::move(made); }

bool FakeSpeechEngine::SetVoiceId(const QString& id) {
    const bool known = std::any_of(VoiceList.begin(), VoiceList.end(), [&](const SpeechVoiceToken& voice) {
        return voice.Id == id;
    });
    if (!known) return false;
    CurrentVoice = id;
    ++VoiceChanges;
    return true;
}

void FakeSpeechEngine::SetVolume(int volume) {
    VolumeValue = qBound(0, volume, 100);
    ++VolumeChanges;
}

void FakeSpeechEngine::SetRate(int rate) {
    RateValue = qBound(-10, rate, 10);
    ++RateChanges;
}

int FakeSpeechEngine::Speak(const QString& text) {
    if (FailSpeak) return 0;
    Spoken.append(text);
    // Counted after the append, so the first text is stream 1 and 0 stays free to mean failure.
    const int number = static_cast<int>(Spoken.size());
    Open.push_back(number);
    return number;
}

void FakeSpeechEngine::Purge() {
    ++Purges;
    if (!EndOnPurge) return;
    // Iterates over a copy, since EmitEnd erases from Open while the loop runs.
    const std::vector<int> ending = Open;
    for (int number : ending) EmitEnd(number);
}

void FakeSpeechEngine::EmitStart(int given) {
    if (OnStreamStart) OnStreamStart(stream(given));
}

void FakeSpeechEngine::EmitWord(int position, int length, int given) {
    if (OnWord) OnWord(stream(given), position, length);
}

void FakeSpeechEngine::EmitEnd(int given) {
    const int number = stream(given);
    // Closed before the callback, so a listener already sees the stream gone from Open.
    Open.erase(std::remove(Open.begin(), Open.end(), number), Open.end());
    if (OnStreamEnd) OnStreamEnd(number);
}

} // namespace wf
