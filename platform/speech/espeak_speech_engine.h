#pragma once

// The desktop's speech engine: espeak-ng synthesizes each text into samples on a worker thread and Qt
// Multimedia plays them, so that speech can be paused and resumed where it stands and a purge drops what
// is queued. The words, start and end of a text are reported on the engine's thread when playback
// reaches them. Without espeak-ng data or without an audio output the engine does not start. The output is
// the desktop's unless another is given (the tests play into a buffer).

#include "platform/speech/speech_audio_output.h"
#include "platform/speech_engine.h"

#include <QObject>

#include <memory>

namespace wf {

class EspeakSpeechEngine : public QObject, public SpeechEngine {
    Q_OBJECT
public:
    explicit EspeakSpeechEngine(SpeechAudioOutputFactory output = OpenDesktopAudioOutput);
    ~EspeakSpeechEngine() override;

    bool Initialize() override;
    std::vector<SpeechVoiceToken> Voices() const override;
    QString VoiceId() const override;
    bool SetVoiceId(const QString& id) override;
    int Volume() const override;
    void SetVolume(int volume) override;
    int Rate() const override;
    void SetRate(int rate) override;
    int Speak(const QString& text) override;
    void Purge() override;
    void Pause() override;
    void Resume() override;
    QString LastError() const override;

private:
    struct Private;
    void pump();
    std::unique_ptr<Private> d;
};

// A factory for InstallSpeechEngineFactory.
std::unique_ptr<SpeechEngine> MakeEspeakSpeechEngine();

} // namespace wf
