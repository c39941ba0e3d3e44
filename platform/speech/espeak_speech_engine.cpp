/*
 * Speaks queued texts through a synthesizer and an audio output without blocking the caller. A
 * worker thread takes jobs from a queue and turns them into samples and timed events on one common
 * timeline; a timer on the engine's thread feeds the samples to the output and reports an event
 * once playback has reached its sample. One mutex guards the queue, the samples and the events.
 * Setup must succeed before a text is accepted, and dropping the queue raises a generation number
 * by which the worker recognises outdated work.
 */
#include "platform/speech/espeak_speech_engine.h"

#include "platform/speech/espeak_synthesizer.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wf {

namespace {

constexpr int PumpMilliseconds = 15;
constexpr qint64 BytesPerSample = 2;

} // namespace

struct EspeakSpeechEngine::Private {
    // Nested here rather than in the anonymous namespace: Private is declared in the header and so has
    // external linkage, which members of a type local to this file would contradict.
    struct TimedEvent {
        enum Kind { Start, Word, End };
        int stream = 0;
        Kind kind = Start;
        qint64 sample = 0; // on the playback's timeline
        int position = 0;
        int length = 0;
    };

    // Holds its own copy of voice and speed, so later changes of the settings affect only texts
    // spoken after them.
    struct SpeakJob {
        int stream = 0;
        QString text;
        QString voice;
        int wordsPerMinute = 175;
    };

    // ---- the engine's thread only ----
    bool initialized = false;
    std::vector<SpeechVoiceToken> voices;
    QString voice;
    int volume = 100;
    int rate = 0;
    QString error;
    int nextStream = 1;
    bool paused = false;
    int sampleRate = 0;
    SpeechAudioOutputFactory openOutput;
    std::unique_ptr<SpeechAudioOutput> sink;
    bool playing = false; // the sink has been started
    qint64 written = 0; // samples handed to the sink since it started
    std::vector<int> open; // streams spoken and not yet ended
    QTimer pump;

    // ---- shared with the worker, under lock ----
    std::mutex lock;
    std::condition_variable wake;
    std::deque<SpeakJob> jobs;
    QByteArray samples;       // synthesized, not yet handed to the sink
    std::deque<TimedEvent> events;
    qint64 synthesized = 0;   // samples on the timeline so far
    quint64 generation = 0;   // bumped by a purge: older work is dropped
    bool quit = false;
    std::thread worker;

    void work();
};

// Body of the worker thread. The lock is held to take a job and to store a chunk, not during
// synthesis itself, so a long text does not hold up the engine's thread.
void EspeakSpeechEngine::Private::work() {
    for (;;) {
        SpeakJob job;
        quint64 ownGeneration = 0;
        {
            std::unique_lock<std::mutex> guard(lock);
            wake.wait(guard, [this] { return quit || !jobs.empty(); });
            if (quit) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            ownGeneration = generation;
        }
        bool started = false;
        qint64 base = 0;
        // Call with the lock held. Fixes the job's place on the timeline at its first chunk, or
        // after synthesis if no chunk came, so that even a text without sound reports Start and
        // End.
        const auto begin = [&] {
            if (started) return;
            started = true;
            base = synthesized;
            events.push_back({job.stream, TimedEvent::Start, base, 0, 0});
        };
        const EspeakSynthesizer::ChunkSink sink = [&](const QByteArray& chunk, const std::vector<SynthesizedWord>& words) {
            const std::lock_guard<std::mutex> guard(lock);
            // A purge during synthesis changed the generation; refusing the chunk keeps the old
            // text out of the cleared buffers.
            if (quit || generation != ownGeneration) return false;
            begin();
            // Word samples count from the start of the job, hence base. The lower bound keeps a
            // word from falling before audio already stored: with base 1000, word sample 200 and
            // synthesized 1500, the event lands at 1500. pump() stops at the first event not yet
            // due, so it relies on ascending order.
            for (const SynthesizedWord& word : words)
                events.push_back({job.stream, TimedEvent::Word, qMax(base + word.Sample, synthesized), word.Position, word.Length});
            samples.append(chunk);
            synthesized += chunk.size() / BytesPerSample;
            return true;
        };
        EspeakSynthesizer::Synthesize(job.text, job.voice, job.wordsPerMinute, sink);
        const std::lock_guard<std::mutex> guard(lock);
        if (quit) return;
        if (generation != ownGeneration) continue; // a purge reports the end itself
        begin();
        events.push_back({job.stream, TimedEvent::End, synthesized, 0, 0});
    }
}

EspeakSpeechEngine::EspeakSpeechEngine(SpeechAudioOutputFactory output) : d(std::make_unique<Private>()) {
    d->openOutput = std::move(output);
    d->pump.setInterval(PumpMilliseconds);
    connect(&d->pump, &QTimer::timeout, this, [this] { pump(); });
}

// The worker is told to quit under the lock but joined with the lock released, since it needs the
// lock to see the flag.
EspeakSpeechEngine::~EspeakSpeechEngine() {
    {
        const std::lock_guard<std::mutex> guard(d->lock);
        d->quit = true;
        ++d->generation;
    }
    d->wake.notify_all();
    if (d->worker.joinable()) d->worker.join();
    d->pump.stop();
    if (d->sink && d->playing) d->sink->Stop();
}

// Can be called again after a failure and does nothing after a success. initialized is set last,
// once the worker runs.
bool EspeakSpeechEngine::Initialize() {
    if (d->initialized) return true;
    if (!EspeakSynthesizer::Initialize(&d->error)) return false;
    d->sampleRate = EspeakSynthesizer::SampleRate();
    d->sink = d->openOutput ? d->openOutput(d->sampleRate, &d->error) : nullptr;
    if (!d->sink) {
        if (d->error.isEmpty()) d->error = QStringLiteral("no audio output");
        return false;
    }
    d->sink->SetVolume(d->volume / 100.0);
    d->voices = EspeakSynthesizer::Voices();
    d->voice = EspeakSynthesizer::DefaultVoiceId();
    d->worker = std::thread([this] { d->work(); });
    d->initialized = true;
    return true;
}

std::vector<SpeechVoiceToken> EspeakSpeechEngine::Voices() const { return d->voices; }
QString EspeakSpeechEngine::VoiceId() const { return d->voice; }

// Accepts only an id from the list, which is empty until Initialize() has succeeded.
bool EspeakSpeechEngine::SetVoiceId(const QString& id) {
    for (const SpeechVoiceToken& voice : d->voices) {
        if (voice.Id == id) {
            d->voice = id;
            return true;
        }
    }
    return false;
}

int EspeakSpeechEngine::Volume() const { return d->volume; }

void EspeakSpeechEngine::SetVolume(int volume) {
    d->volume = qBound(0, volume, 100);
    if (d->sink) d->sink->SetVolume(d->volume / 100.0);
}

int EspeakSpeechEngine::Rate() const { return d->rate; }
void EspeakSpeechEngine::SetRate(int rate) { d->rate = qBound(-10, rate, 10); }
QString EspeakSpeechEngine::LastError() const { return d->error; }

// Returns the stream number, counted from 1, or 0 on failure with the reason in LastError().
int EspeakSpeechEngine::Speak(const QString& text) {
    if (!d->initialized) {
        if (d->error.isEmpty()) d->error = QStringLiteral("speech is not set up");
        return 0;
    }
    if (!d->playing) {
        d->written = 0;
        d->playing = d->sink->Start();
        if (!d->playing) {
            d->error = QStringLiteral("the audio output could not be opened");
            return 0;
        }
        // A pause asked for earlier also holds for an output started just now.
        if (d->paused) d->sink->Suspend();
    }
    const int stream = d->nextStream++;
    {
        const std::lock_guard<std::mutex> guard(d->lock);
        d->jobs.push_back({stream, text, d->voice, EspeakWordsPerMinute(d->rate)});
    }
    d->wake.notify_one();
    d->open.push_back(stream);
    d->pump.start();
    return stream;
}

void EspeakSpeechEngine::Purge() {
    {
        const std::lock_guard<std::mutex> guard(d->lock);
        // Raised under the same lock that covers the clearing, so the worker cannot add a chunk of
        // the old text in between or afterwards.
        ++d->generation;
        d->jobs.clear();
        d->samples.clear();
        d->events.clear();
        d->synthesized = 0;
    }
    // A fresh start drops what the sink still holds and starts the timeline at 0 again.
    if (d->sink && d->playing) {
        d->sink->Stop();
        d->playing = d->sink->Start();
        d->written = 0;
        d->paused = false;
    }
    // Every dropped text still reports its end, after the caller has gone on.
    const std::vector<int> dropped = std::move(d->open);
    d->open.clear();
    if (dropped.empty()) return;
    QPointer<EspeakSpeechEngine> self(this);
    QTimer::singleShot(0, this, [self, dropped] {
        if (!self) return;
        for (int stream : dropped) {
            if (self->OnStreamEnd) self->OnStreamEnd(stream);
        }
    });
}

void EspeakSpeechEngine::Pause() {
    d->paused = true;
    if (d->sink && d->playing) d->sink->Suspend();
}

void EspeakSpeechEngine::Resume() {
    d->paused = false;
    if (d->sink && d->playing) d->sink->Resume();
}

// One tick: moves samples to the output, works out how far playback has come, and reports the
// events up to there.
void EspeakSpeechEngine::pump() {
    using TimedEvent = Private::TimedEvent;
    if (!d->sink || !d->playing) return;
    // Hand the sink what it has room for.
    QByteArray chunk;
    std::vector<TimedEvent> due;
    bool allWritten = false;
    {
        const std::lock_guard<std::mutex> guard(d->lock);
        if (!d->paused && !d->samples.isEmpty()) {
            // Rounded down to whole samples: 1001 free bytes give room for 1000.
            const qint64 room = d->sink->BytesFree() / BytesPerSample * BytesPerSample;
            if (room > 0) {
                chunk = d->samples.left(room);
                d->samples.remove(0, chunk.size());
            }
        }
        allWritten = d->samples.isEmpty() && d->jobs.empty();
    }
    if (!chunk.isEmpty()) {
        const qint64 took = d->sink->Write(chunk);
        if (took < chunk.size()) {
            const std::lock_guard<std::mutex> guard(d->lock);
            // What the output did not take goes back to the front, ahead of samples the worker may
            // have appended meanwhile. Of 4000 bytes with 3000 taken, 1000 return and written
            // grows by 1500.
            d->samples.prepend(chunk.mid(qMax<qint64>(took, 0)));
        }
        d->written += qMax<qint64>(took, 0) / BytesPerSample;
    }
    // What has been played: the sink's processed time, or everything once it ran dry.
    qint64 played = d->sink->PlayedSamples();
    const bool drained = allWritten && d->sink->Idle();
    if (drained) played = d->written;
    {
        const std::lock_guard<std::mutex> guard(d->lock);
        // Due events are copied out and reported after the lock is released, because a callback
        // may call Speak() or Purge(), which take the same mutex.
        while (!d->events.empty()) {
            const TimedEvent& next = d->events.front();
            const bool reached = next.sample <= played || (drained && next.sample <= d->synthesized);
            if (!reached) break;
            due.push_back(next);
            d->events.pop_front();
        }
    }
    for (const TimedEvent& event : due) {
        switch (event.kind) {
        case TimedEvent::Start:
            if (OnStreamStart) OnStreamStart(event.stream);
            break;
        case TimedEvent::Word:
            if (OnWord) OnWord(event.stream, event.position, event.length);
            break;
        case TimedEvent::End:
            // Removed before the callback runs; if that speaks a new text, open is not empty below
            // and the timer keeps running.
            d->open.erase(std::remove(d->open.begin(), d->open.end(), event.stream), d->open.end());
            if (OnStreamEnd) OnStreamEnd(event.stream);
            break;
        }
    }
    if (d->open.empty()) d->pump.stop();
}

// The engine comes back not set up; Initialize() has to succeed before Speak() accepts a text.
std::unique_ptr<SpeechEngine> MakeEspeakSpeechEngine() { return std::make_unique<EspeakSpeechEngine>(); }

} // namespace wf
