#pragma once

// Where the speech engine's samples go: the desktop's audio output through Qt Multimedia, or any other sink
// of the same shape (the tests' buffer). Samples are signed 16-bit mono at the rate the output was opened
// with. An output lives on the engine's thread.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace wf {

class SpeechAudioOutput {
public:
    virtual ~SpeechAudioOutput() = default;
    // Starts playing, again after a stop, with nothing queued and nothing played; false when it cannot.
    virtual bool Start() = 0;
    // Stops at once and drops what is queued.
    virtual void Stop() = 0;
    // How many bytes a write takes now; Write hands over bytes and says how many it took.
    virtual qint64 BytesFree() const = 0;
    virtual qint64 Write(const QByteArray& bytes) = 0;
    // Samples played since the start.
    virtual qint64 PlayedSamples() const = 0;
    // Whether it ran out of samples (and is not suspended).
    virtual bool Idle() const = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    // 0.0 silent .. 1.0 full.
    virtual void SetVolume(double volume) = 0;
};

// Opens an output for the samples of the rate; null, with the reason in error, when there is none.
using SpeechAudioOutputFactory = std::function<std::unique_ptr<SpeechAudioOutput>(int sampleRate, QString* error)>;

// The desktop's default audio output (Qt Multimedia): null without one, or when it cannot play the format.
std::unique_ptr<SpeechAudioOutput> OpenDesktopAudioOutput(int sampleRate, QString* error);

} // namespace wf
