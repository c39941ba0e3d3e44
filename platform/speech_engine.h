#pragma once

// Speech output: a voice engine that speaks text asynchronously and reports, per spoken text (a stream),
// its start, each word as it is heard (its UTF-16 position and length in the text handed in) and its end.
// Every event arrives on the thread that owns the engine (the main thread). The engine of the desktop is
// made by the factory the program installs; without one (headless programs, tests that install nothing)
// there is no speech. Tests use the scripted fake.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace wf {

struct SpeechVoiceToken {
    QString Id;          // stable identifier of the voice
    QString Description; // what the user is shown
    bool operator==(const SpeechVoiceToken&) const = default;
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Sets the engine up; false when it cannot speak (no engine data, no audio output).
    virtual bool Initialize() = 0;

    virtual std::vector<SpeechVoiceToken> Voices() const = 0;
    // The id of the voice in use; empty when none.
    virtual QString VoiceId() const = 0;
    // false when no voice has the id.
    virtual bool SetVoiceId(const QString& id) = 0;

    // Loudness 0 .. 100 and rate -10 .. 10 (0 the voice's normal pace); setters clamp.
    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;
    virtual int Rate() const = 0;
    virtual void SetRate(int rate) = 0;

    // Queues the text behind any text still being spoken and returns at once with the number of its
    // stream (from 1 up), or 0 when it cannot be spoken (the reason in LastError).
    virtual int Speak(const QString& text) = 0;
    // Drops every queued and sounding text; each stream dropped still reports its end.
    virtual void Purge() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual QString LastError() const = 0;

    std::function<void(int stream)> OnStreamStart;
    std::function<void(int stream, int position, int length)> OnWord;
    std::function<void(int stream)> OnStreamEnd;
};

using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

// The factory in use (empty until a program installs one); installing an empty one puts it back.
const SpeechEngineFactory& InstalledSpeechEngineFactory();
void InstallSpeechEngineFactory(SpeechEngineFactory factory);

// A scripted engine: it records what it is asked and reports the events a test emits.
class FakeSpeechEngine : public SpeechEngine {
public:
    bool Initialize() override {
        ++Initializations;
        return !FailInitialize;
    }
    std::vector<SpeechVoiceToken> Voices() const override { return VoiceList; }
    QString VoiceId() const override { return CurrentVoice; }
    bool SetVoiceId(const QString& id) override;
    int Volume() const override { return VolumeValue; }
    void SetVolume(int volume) override;
    int Rate() const override { return RateValue; }
    void SetRate(int rate) override;
    int Speak(const QString& text) override;
    void Purge() override;
    void Pause() override { ++Pauses; }
    void Resume() override { ++Resumes; }
    QString LastError() const override { return Error; }

    // Reports the events of a stream (the last one spoken by default).
    void EmitStart(int stream = 0);
    void EmitWord(int position, int length, int stream = 0);
    void EmitEnd(int stream = 0);

    bool FailInitialize = false;
    bool FailSpeak = false;
    // Purge reports the end of every stream not yet ended at once (a real engine reports it later).
    bool EndOnPurge = false;
    QString Error;
    std::vector<SpeechVoiceToken> VoiceList;
    QString CurrentVoice;
    int VolumeValue = 100;
    int RateValue = 0;
    QStringList Spoken;       // the texts of Speak, in order
    std::vector<int> Open;    // streams spoken and not yet ended
    int Initializations = 0;
    int Purges = 0;
    int Pauses = 0;
    int Resumes = 0;
    int VoiceChanges = 0;
    int VolumeChanges = 0;
    int RateChanges = 0;

private:
    int stream(int given) const { return given > 0 ? given : static_cast<int>(Spoken.size()); }
};

} // namespace wf
