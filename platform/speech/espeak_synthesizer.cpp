/*
 * Turns text into 16-bit samples through espeak-ng, whose process-wide state is set up on first
 * use and kept together with its voice list. The public EspeakSynthesizer calls take one lock, run
 * the setup if it has not been tried, then read the cached state or synthesize. During Synthesize,
 * espeak-ng calls back on the same thread with samples and events, and the callback turns these
 * into word positions for the caller's sink. The sink therefore runs with the lock held and must
 * not call EspeakSynthesizer itself, as the mutex is not recursive and the call would deadlock.
 */
#include "platform/speech/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <QtGlobal>

#include <cmath>
#include <mutex>

namespace wf {

namespace {

constexpr int MinimumWordsPerMinute = 80;
constexpr int MaximumWordsPerMinute = 450;
constexpr int NormalWordsPerMinute = 175;
constexpr int ChunkMilliseconds = 200;

std::mutex& espeakLock() {
    static std::mutex lock;
    return lock;
}

struct EspeakState {
    bool tried = false;
    // Stays 0 until the setup has succeeded; initializeLocked reads a value above 0 as ready.
    int sampleRate = 0;
    QString error;
    std::vector<SpeechVoiceToken> voices;
    QString defaultVoice;
};

EspeakState& state() {
    static EspeakState s;
    return s;
}

// What one synthesis hands to espeak-ng's callback (the callback has no other context than this).
struct SynthesisRun {
    // Both pointers are borrowed from Synthesize's arguments and hold only until espeak_Synth
    // returns.
    const QString* text = nullptr;
    const EspeakSynthesizer::ChunkSink* sink = nullptr;
    qint64 samples = 0;
    bool stopped = false;
};

// Runs inside espeak_Synth. The SynthesisRun comes back through the user_data of the first event;
// without it there is nowhere to deliver, so the chunk is passed over. Returning 1 tells espeak-ng
// to stop, 0 to go on.
int synthCallback(short* wave, int count, espeak_EVENT* events) {
    auto* run = static_cast<SynthesisRun*>(events ? events->user_data : nullptr);
    if (!run) return 0;
    std::vector<SynthesizedWord> words;
    for (espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        // espeak-ng also reports words of no text (after a text with a character it does not speak, one at
        // the end of every later text): they are no words of the text.
        if (event->type != espeakEVENT_WORD || event->text_position < 1 || event->length <= 0) continue;
        // espeak-ng counts characters (code points) from 1.
        const int first = Utf16OffsetOfCodePoint(*run->text, event->text_position - 1);
        // Both ends are converted, not just the start, because a word may itself hold surrogate
        // pairs. In "a 😀 hello" the last word has text_position 5 and length 5: code points 4 and
        // 9 become UTF-16 offsets 5 and 10, so its Length is 5.
        const int last = Utf16OffsetOfCodePoint(*run->text, event->text_position - 1 + qMax(0, event->length));
        words.push_back({event->sample, first, last - first});
    }
    QByteArray samples;
    if (wave && count > 0) samples = QByteArray(reinterpret_cast<const char*>(wave), qsizetype(count) * qsizetype(sizeof(short)));
    run->samples += qMax(0, count);
    // A chunk with samples but no words is still delivered, and so is one with words alone. With
    // an empty sink the synthesis runs to its end and the output is dropped.
    if ((samples.isEmpty() && words.empty()) || !*run->sink) return 0;
    if (!(*run->sink)(samples, words)) {
        run->stopped = true;
        return 1;
    }
    return 0;
}

// The caller must hold espeakLock(). The setup is tried once, and its outcome stays for the life
// of the process: after a failure, later calls return the same error without asking espeak-ng
// again. On success error is set to an empty string.
bool initializeLocked(QString* error) {
    EspeakState& s = state();
    if (!s.tried) {
        s.tried = true;
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, ChunkMilliseconds, nullptr, 0);
        if (rate <= 0) {
            s.error = QStringLiteral("espeak-ng could not find its data");
        } else {
            s.sampleRate = rate;
            espeak_SetSynthCallback(synthCallback);
            const espeak_VOICE** list = espeak_ListVoices(nullptr);
            for (int i = 0; list && list[i]; ++i) {
                const espeak_VOICE* voice = list[i];
                if (!voice->identifier || !voice->name) continue;
                SpeechVoiceToken token{QString::fromUtf8(voice->identifier), QString::fromUtf8(voice->name)};
                token.Description.replace(QLatin1Char('_'), QLatin1Char(' '));
                // The languages are a priority byte and a name each, ended by an empty name.
                const char* language = voice->languages ? voice->languages + 1 : "";
                if (s.defaultVoice.isEmpty() && qstrcmp(language, "en") == 0) s.defaultVoice = token.Id;
                s.voices.push_back(std::move(token));
            }
            // Without a voice for exactly "en" the first listed voice serves, so the default is
            // empty only when there are no voices at all.
            if (s.defaultVoice.isEmpty() && !s.voices.empty()) s.defaultVoice = s.voices.front().Id;
            if (s.voices.empty()) {
                s.sampleRate = 0;
                s.error = QStringLiteral("espeak-ng has no voices");
            }
        }
    }
    if (error) *error = s.error;
    return s.sampleRate > 0;
}

} // namespace

// Rate 0 gives 175, 5 gives 303 and -5 gives 101. The range is reached before the ends of the
// scale: 8 gives 421 but 9 would be 470 and is held at 450, while -8 would be 73 and is held at
// 80.
int EspeakWordsPerMinute(int rate) {
    const double words = NormalWordsPerMinute * std::pow(3.0, qBound(-10, rate, 10) / 10.0);
    return qBound(MinimumWordsPerMinute, static_cast<int>(std::lround(words)), MaximumWordsPerMinute);
}

// Walks the text from its start, so the cost grows with the index. In "a😀b" index 2 gives offset
// 3. A surrogate without its partner counts as one code point of one unit, and a negative index
// gives 0.
int Utf16OffsetOfCodePoint(const QString& text, int codePointIndex) {
    int offset = 0;
    for (int point = 0; point < codePointIndex && offset < text.size(); ++point) {
        const bool pair = text.at(offset).isHighSurrogate() && offset + 1 < text.size() && text.at(offset + 1).isLowSurrogate();
        offset += pair ? 2 : 1;
    }
    return offset;
}

bool EspeakSynthesizer::Initialize(QString* error) {
    const std::lock_guard<std::mutex> guard(espeakLock());
    return initializeLocked(error);
}

int EspeakSynthesizer::SampleRate() {
    const std::lock_guard<std::mutex> guard(espeakLock());
    return initializeLocked(nullptr) ? state().sampleRate : 0;
}

std::vector<SpeechVoiceToken> EspeakSynthesizer::Voices() {
    const std::lock_guard<std::mutex> guard(espeakLock());
    initializeLocked(nullptr);
    return state().voices;
}

QString EspeakSynthesizer::DefaultVoiceId() {
    const std::lock_guard<std::mutex> guard(espeakLock());
    initializeLocked(nullptr);
    return state().defaultVoice;
}

bool EspeakSynthesizer::Synthesize(const QString& text, const QString& voiceId, int wordsPerMinute,
                                   const ChunkSink& sink, QString* error) {
    const std::lock_guard<std::mutex> guard(espeakLock());
    if (!initializeLocked(error)) return false;
    const QByteArray voice = (voiceId.isEmpty() ? state().defaultVoice : voiceId).toUtf8();
    if (espeak_SetVoiceByName(voice.constData()) != EE_OK) {
        if (error) *error = QStringLiteral("espeak-ng has no voice \"%1\"").arg(QString::fromUtf8(voice));
        return false;
    }
    espeak_SetParameter(espeakRATE, qBound(MinimumWordsPerMinute, wordsPerMinute, MaximumWordsPerMinute), 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    // May live on the stack because the synchronous mode makes its callbacks before espeak_Synth
    // returns.
    SynthesisRun run{&text, &sink, 0, false};
    const QByteArray utf8 = text.toUtf8();
    unsigned int identifier = 0;
    // The size includes the terminating zero that QByteArray keeps after its data.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, &identifier, &run);
    // Checked before the result, so a stop asked for by the sink is reported as "stopped" whatever
    // espeak_Synth returned.
    if (run.stopped) {
        if (error) *error = QStringLiteral("stopped");
        return false;
    }
    if (result != EE_OK) {
        if (error) *error = QStringLiteral("espeak-ng could not speak the text");
        return false;
    }
    if (error) error->clear();
    return true;
}

} // namespace wf
