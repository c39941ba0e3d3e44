#include "platform/speech/pocketsphinx_recognizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#if WRENFIELD_POCKETSPHINX
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <pocketsphinx.h>
#endif

#include <cmath>
#include <vector>

namespace wf {

#if WRENFIELD_POCKETSPHINX

namespace {

constexpr int SampleRate = 16000;
// About 64 ms of audio per step.
constexpr int ChunkSamples = 1024;

class MicrophoneSource : public RecognizerAudioSource {
public:
    // The returned device belongs to m_source, so it must not be used after Close.
    QIODevice* Open() override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) return nullptr;
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return nullptr;
        m_source = std::make_unique<QAudioSource>(device, format);
        QIODevice* io = m_source->start();
        if (!io) m_source.reset();
        return io;
    }
    void Close() override {
        if (m_source) m_source->stop();
        m_source.reset();
    }

private:
    std::unique_ptr<QAudioSource> m_source;
};

class FileSource : public RecognizerAudioSource {
public:
    explicit FileSource(QString path) : m_file(std::move(path)) {}
    QIODevice* Open() override { return m_file.open(QIODevice::ReadOnly) ? &m_file : nullptr; }
    void Close() override { m_file.close(); }

private:
    QFile m_file;
};

} // namespace

struct PocketSphinxRecognizer::Decoder {
    cmd_ln_t* Config = nullptr;
    ps_decoder_t* Ps = nullptr;
    // Either pointer may be null: when ps_init fails in SetUp, only Config is there to be
    // released.
    ~Decoder() {
        if (Ps) ps_free(Ps);
        if (Config) cmd_ln_free_r(Config);
    }
};

// Lives on the recogniser's worker thread: reads the audio, feeds the decoder and reports.
class PocketSphinxCapture : public QObject {
public:
    PocketSphinxCapture(PocketSphinxRecognizer& owner, ps_decoder_t* ps) : m_owner(&owner), m_ps(ps) {}

    // Runs on the worker thread, so that the audio source and the timer are created on the thread
    // that uses them. When nothing can be opened it reports no signal and starts no timer; End
    // still has to be called to clean up.
    void Begin(const RecognizerAudioSourceFactory& audio) {
        m_source = audio ? audio() : nullptr;
        m_device = m_source ? m_source->Open() : nullptr;
        if (!m_device) {
            post([](PocketSphinxRecognizer& r) { r.ReportInterference(SpeechInterferenceNoSignal); });
            return;
        }
        ps_start_utt(m_ps);
        m_inUtterance = false;
        m_timer = new QTimer(this);
        // A file is read as fast as it decodes; a device is read as its samples come.
        m_timer->setInterval(m_device->isSequential() ? 30 : 0);
        connect(m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer->start();
    }

    // Must run on the worker thread, where the timer and the source live. It also copes with a
    // Begin that found no device: then there is no sentence to finish and only the source is
    // dropped.
    void End() {
        if (m_timer) m_timer->stop();
        if (m_device) {
            finishUtterance(true);
            m_source->Close();
        }
        m_device = nullptr;
        m_source.reset();
    }

private:
    template <typename F>
    void post(F f) {
        QPointer<QObject> owner(m_owner);
        PocketSphinxRecognizer* recognizer = m_owner;
        QMetaObject::invokeMethod(
            m_owner, [owner, recognizer, f] {
                if (owner) f(*recognizer);
            },
            Qt::QueuedConnection);
    }

    // Handles at most one chunk per timer tick. Speech starting sets m_inUtterance, speech
    // continuing reports the words so far, and speech ending finishes the sentence and opens the
    // next.
    void step() {
        if (!m_device) return;
        std::vector<qint16> samples(ChunkSamples);
        const qint64 bytes = m_device->read(reinterpret_cast<char*>(samples.data()), ChunkSamples * 2);
        // On a microphone this only means no samples have come yet, so the next tick tries again.
        if (bytes <= 0) {
            if (!m_device->isSequential() && m_device->atEnd()) {
                // The end of a file ends its last sentence.
                m_timer->stop();
                finishUtterance(false);
            }
            return;
        }
        const int count = int(bytes / 2);
        reportLevel(samples.data(), count);
        // The two FALSE arguments ask for the search to run now and say that this chunk is not the
        // whole utterance.
        ps_process_raw(m_ps, samples.data(), size_t(count), FALSE, FALSE);
        const bool speech = ps_get_in_speech(m_ps) != 0;
        if (speech && !m_inUtterance) {
            m_inUtterance = true;
        } else if (speech) {
            int32 score = 0;
            if (const char* hyp = ps_get_hyp(m_ps, &score)) {
                const QString text = QString::fromUtf8(hyp);
                post([text](PocketSphinxRecognizer& r) { r.ReportHypothesis(text); });
            }
        } else if (m_inUtterance) {
            finishUtterance(true);
        }
    }

    // Ends the sentence being decoded and reports it; restart begins the next one.
    void finishUtterance(bool restart) {
        // After the end of a file the utterance is already closed, so the later call from End must
        // not end it or report it again.
        if (!m_utteranceOpen) return;
        ps_end_utt(m_ps);
        m_utteranceOpen = false;
        // An utterance in which no speech was detected ends without a report.
        if (m_inUtterance) {
            int32 score = 0;
            const char* hyp = ps_get_hyp(m_ps, &score);
            const QString text = hyp ? QString::fromUtf8(hyp).trimmed() : QString();
            // Voice that gave no words is a sentence heard but not recognised.
            post([text](PocketSphinxRecognizer& r) { r.ReportRecognition(text, text.isEmpty()); });
        }
        m_inUtterance = false;
        if (restart && ps_start_utt(m_ps) >= 0) m_utteranceOpen = true;
    }

    // Measures one chunk. The level is posted for each chunk, the interference only when it
    // differs from the last one, which includes the return to none.
    void reportLevel(const qint16* samples, int count) {
        double sum = 0;
        int clipped = 0;
        for (int i = 0; i < count; ++i) {
            sum += double(samples[i]) * samples[i];
            if (samples[i] >= 32700 || samples[i] <= -32700) ++clipped;
        }
        // The max avoids dividing by zero when a read gave a single byte and so no whole sample.
        const double rms = std::sqrt(sum / std::max(count, 1));
        // -60 dB full scale and below show as 0, full scale as 100.
        const int level = rms < 1 ? 0 : int(std::lround((20 * std::log10(rms / 32768.0) + 60) * 100 / 60));
        int kind = SpeechInterferenceNone;
        if (rms < 1)
            kind = SpeechInterferenceNoSignal;
        else if (clipped * 100 > count)
            kind = SpeechInterferenceTooLoud;
        post([level](PocketSphinxRecognizer& r) { r.ReportAudioLevel(level); });
        if (kind != m_interference) {
            m_interference = kind;
            post([kind](PocketSphinxRecognizer& r) { r.ReportInterference(kind); });
        }
    }

    PocketSphinxRecognizer* m_owner;
    ps_decoder_t* m_ps;
    std::unique_ptr<RecognizerAudioSource> m_source;
    // Owned by m_source; null while no audio is open.
    QIODevice* m_device = nullptr;
    QTimer* m_timer = nullptr;
    bool m_inUtterance = false;
    // Starts true to match the ps_start_utt that Begin makes itself.
    bool m_utteranceOpen = true;
    int m_interference = SpeechInterferenceNone;
};

RecognizerAudioSourceFactory MicrophoneAudioSource() {
    return [] { return std::make_unique<MicrophoneSource>(); };
}

RecognizerAudioSourceFactory RawFileAudioSource(const QString& path) {
    return [path] { return std::make_unique<FileSource>(path); };
}

bool PocketSphinxAvailable() {
    return true;
}

QString PocketSphinxEnglishModelFolder() {
    return QStringLiteral(WRENFIELD_POCKETSPHINX_MODEL);
}

SpeechRecognizerFactory PocketSphinxRecognizerFactory() {
    return [](const QString& language) -> std::unique_ptr<SpeechRecognizer> {
        // "en-GB" is accepted and gets the US model too; "eng" and "EN" are refused.
        if (language != u"en" && !language.startsWith(u"en-")) return nullptr;
        return std::make_unique<PocketSphinxRecognizer>();
    };
}

PocketSphinxRecognizer::PocketSphinxRecognizer(QString modelFolder, RecognizerAudioSourceFactory audio)
    : m_modelFolder(std::move(modelFolder)), m_audio(std::move(audio)) {}

// Stops here, while m_decoder and m_thread still exist. A last sentence posted by this stop is not
// delivered, since its receiver is being destroyed.
PocketSphinxRecognizer::~PocketSphinxRecognizer() {
    StopDictation();
}

// Checks the model's files first and hands the decoder to m_decoder only once it is complete, so a
// failure leaves m_decoder as it was.
bool PocketSphinxRecognizer::SetUp() {
    const QDir folder(m_modelFolder);
    const QByteArray hmm = QFile::encodeName(folder.filePath(QStringLiteral("en-us")));
    const QByteArray lm = QFile::encodeName(folder.filePath(QStringLiteral("en-us.lm.bin")));
    const QByteArray dict = QFile::encodeName(folder.filePath(QStringLiteral("cmudict-en-us.dict")));
    if (!QFileInfo(QString::fromLocal8Bit(hmm)).isDir() || !QFileInfo::exists(QString::fromLocal8Bit(lm)) ||
        !QFileInfo::exists(QString::fromLocal8Bit(dict)))
        return false;
    auto decoder = std::make_unique<Decoder>();
    decoder->Config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                  dict.constData(), "-logfn", "/dev/null", nullptr);
    if (!decoder->Config) return false;
    decoder->Ps = ps_init(decoder->Config);
    if (!decoder->Ps) return false;
    m_decoder = std::move(decoder);
    return true;
}

bool PocketSphinxRecognizer::StartDictation() {
    if (!EnsureRecognizer()) return false;
    if (m_listening) return true;
    m_capture = new PocketSphinxCapture(*this, m_decoder->Ps);
    // Has to come before Begin is queued, so that the call is run by the worker's event loop.
    m_capture->moveToThread(&m_thread);
    m_thread.start();
    RecognizerAudioSourceFactory audio = m_audio;
    PocketSphinxCapture* capture = m_capture;
    QMetaObject::invokeMethod(capture, [capture, audio] { capture->Begin(audio); }, Qt::QueuedConnection);
    // Set before the audio has been opened: a true result means that dictation was started, and a
    // source that fails to open shows up later as a no-signal report.
    m_listening = true;
    return true;
}

// Blocks until the worker has run End, so it must not be called from that thread, where it would
// deadlock. The last sentence is only queued by then and arrives once the caller's event loop runs
// again.
void PocketSphinxRecognizer::StopDictation() {
    if (!IsSetUp() || !m_listening) return;
    PocketSphinxCapture* capture = m_capture;
    // The sentence being spoken is finished and reported; the capture goes with its thread.
    QMetaObject::invokeMethod(
        capture,
        [capture] {
            capture->End();
            delete capture;
        },
        Qt::BlockingQueuedConnection);
    m_capture = nullptr;
    m_thread.quit();
    m_thread.wait();
    m_listening = false;
}

#else

// Built without pocketsphinx: no recogniser.
bool PocketSphinxAvailable() {
    return false;
}

QString PocketSphinxEnglishModelFolder() {
    return {};
}

// An empty factory, not one that returns null, so it has to be tested before it is called.
SpeechRecognizerFactory PocketSphinxRecognizerFactory() {
    return {};
}

#endif

} // namespace wf
