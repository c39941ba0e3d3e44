#pragma once

// Speech synthesis with espeak-ng into samples, without playing them: the text goes in, 16-bit mono
// samples come out in chunks, each with the words that start in it (their sample and their UTF-16
// position and length in the text). espeak-ng keeps one state per process, so every call here is
// serialised; it is set up once, in its synchronous mode, on first use.

#include "platform/speech_engine.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace wf {

struct SynthesizedWord {
    qint64 Sample = 0; // from the start of the text's samples
    int Position = 0;  // UTF-16 offset in the text
    int Length = 0;    // UTF-16 length
    bool operator==(const SynthesizedWord&) const = default;
};

// The words per minute espeak-ng speaks at for a rate of -10 .. 10: 175 times 3 to the power rate / 10,
// held within espeak-ng's range of 80 to 450.
int EspeakWordsPerMinute(int rate);

// The UTF-16 offset of a code-point index of the text (a character outside the basic plane is two UTF-16
// units); an index beyond the text gives the text's length.
int Utf16OffsetOfCodePoint(const QString& text, int codePointIndex);

class EspeakSynthesizer {
public:
    // Sets espeak-ng up (once per process); false with the reason when its data cannot be found.
    static bool Initialize(QString* error = nullptr);
    static int SampleRate();
    // The installed voices: id is espeak-ng's identifier ("gmw/en"), the description its name.
    static std::vector<SpeechVoiceToken> Voices();
    // The voice speakers of English are given first: the one for the language "en", else the first.
    static QString DefaultVoiceId();

    // Called with each chunk of samples (16-bit, native order) and the words starting in it; returning
    // false stops the synthesis.
    using ChunkSink = std::function<bool(const QByteArray& samples, const std::vector<SynthesizedWord>& words)>;
    // Synthesizes the text with the voice at the words per minute; false with the reason when espeak-ng
    // refuses (an unknown voice, a failure inside it) or the sink stopped it.
    static bool Synthesize(const QString& text, const QString& voiceId, int wordsPerMinute, const ChunkSink& sink,
                           QString* error = nullptr);
};

} // namespace wf
