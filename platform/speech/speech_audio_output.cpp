/*
 * Plays the speech samples on the default audio output through a QAudioSink in push mode: Start
 * yields the device that Write fills, and Stop gives it up. OpenDesktopAudioOutput checks the
 * device and the format before it builds an output, and the caller then has to call Start before
 * writing.
 */
#include "platform/speech/speech_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace wf {

namespace {

class DesktopAudioOutput : public SpeechAudioOutput {
public:
    DesktopAudioOutput(const QAudioDevice& device, const QAudioFormat& format)
        : m_sink(device, format), m_sampleRate(format.sampleRate()) {}
    ~DesktopAudioOutput() override { m_sink.stop(); }

    bool Start() override {
        m_device = m_sink.start();
        return m_device != nullptr;
    }
    void Stop() override {
        m_sink.stop();
        m_device = nullptr;
    }
    // With no device, before Start or after Stop, there is no room and Write returns -1.
    qint64 BytesFree() const override { return m_device ? m_sink.bytesFree() : 0; }
    qint64 Write(const QByteArray& bytes) override { return m_device ? m_device->write(bytes) : -1; }
    // Multiplies before dividing to keep fractions of a second: 500,000 µs at 22,050 Hz gives
    // 11,025 samples.
    qint64 PlayedSamples() const override { return m_sink.processedUSecs() * m_sampleRate / 1000000; }
    // A suspended or stopped sink is in another state, so a pause is not taken for the end of the
    // samples.
    bool Idle() const override { return m_sink.state() == QAudio::IdleState; }
    void Suspend() override { m_sink.suspend(); }
    void Resume() override { m_sink.resume(); }
    void SetVolume(double volume) override { m_sink.setVolume(volume); }

private:
    QAudioSink m_sink;
    QIODevice* m_device = nullptr;
    qint64 m_sampleRate;
};

} // namespace

std::unique_ptr<SpeechAudioOutput> OpenDesktopAudioOutput(int sampleRate, QString* error) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (error) *error = QStringLiteral("no audio output");
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        if (error) *error = QStringLiteral("the audio output cannot play the speech's samples");
        return nullptr;
    }
    return std::make_unique<DesktopAudioOutput>(device, format);
}

} // namespace wf
