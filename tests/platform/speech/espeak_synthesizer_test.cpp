// espeak-ng synthesis into samples with word positions in UTF-16, and the engine over it, playing into a
// buffer the test empties. Cases that need espeak-ng's data skip without it (the test command installs it);
// none needs an audio device.

#include "platform/speech/espeak_speech_engine.h"
#include "platform/speech/espeak_synthesizer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <memory>

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(EspeakSynthesis, RatesBecomeWordsPerMinuteWithinTheEnginesRange) {
    const struct {
        int rate;
        int words;
    } cases[] = {{0, 175}, {10, 450}, {-10, 80}, {5, 303}, {-5, 101}, {3, 243}, {40, 450}, {-40, 80}};
    for (const auto& c : cases) EXPECT_EQ(EspeakWordsPerMinute(c.rate), c.words) << c.rate;
}

TEST(EspeakSynthesis, CodePointsBecomeUtf16Offsets) {
    const QString text = QStringLiteral("a𝄞b𝄞");
    const int offsets[] = {0, 1, 3, 4, 6, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Utf16OffsetOfCodePoint(text, i), offsets[i]) << i;
    EXPECT_EQ(Utf16OffsetOfCodePoint(QString(), 3), 0);
    // A lone high surrogate at the end counts as one unit.
    EXPECT_EQ(Utf16OffsetOfCodePoint(QString(QChar(0xD834)), 1), 1);
}

class EspeakData : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        if (!EspeakSynthesizer::Initialize(&error)) GTEST_SKIP() << "espeak-ng data missing: " << error.toStdString();
    }
};

TEST_F(EspeakData, WordsAtTheirUtf16Offsets) {
    const QString text = QStringLiteral("Grüße aus Köln 𝄞 heute");
    std::vector<SynthesizedWord> words;
    qint64 samples = 0;
    const bool made = EspeakSynthesizer::Synthesize(text, QString(), 175, [&](const QByteArray& chunk, const std::vector<SynthesizedWord>& found) {
        for (SynthesizedWord word : found) words.push_back(word);
        samples += chunk.size() / 2;
        return true;
    });
    ASSERT_TRUE(made);
    EXPECT_GT(samples, EspeakSynthesizer::SampleRate() / 2); // more than half a second of speech
    QStringList spoken;
    for (const SynthesizedWord& word : words) spoken.append(text.mid(word.Position, word.Length));
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("Grüße"), QStringLiteral("aus"), QStringLiteral("Köln"), QStringLiteral("heute")}));
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[3].Position, 18);
    // The words follow each other in the samples.
    for (std::size_t i = 1; i < words.size(); ++i) EXPECT_GT(words[i].Sample, words[i - 1].Sample);
    EXPECT_LT(words.back().Sample, samples);
}

// After a text with a character espeak-ng does not speak, it reports a word of no text at the end of the next
// one; such a word is dropped.
TEST_F(EspeakData, OnlyWordsOfTheTextAreReported) {
    const auto wordsOf = [](const QString& text) {
        std::vector<std::pair<int, int>> words;
        EXPECT_TRUE(EspeakSynthesizer::Synthesize(text, QString(), 175, [&](const QByteArray&, const std::vector<SynthesizedWord>& found) {
            for (const SynthesizedWord& word : found) words.emplace_back(word.Position, word.Length);
            return true;
        }));
        return words;
    };
    EXPECT_EQ(wordsOf(QStringLiteral("Grüße aus Köln 𝄞 heute")).size(), 4u);
    EXPECT_EQ(wordsOf(QStringLiteral("one two")), (std::vector<std::pair<int, int>>{{0, 3}, {4, 3}}));
    EXPECT_EQ(wordsOf(QStringLiteral("one two")), (std::vector<std::pair<int, int>>{{0, 3}, {4, 3}}));
}

TEST_F(EspeakData, AFasterRateGivesFewerSamplesAndASinkCanStop) {
    const QString text = QStringLiteral("This is a test of the text-to-speech engine.");
    const auto length = [&](int wordsPerMinute) {
        qint64 samples = 0;
        EspeakSynthesizer::Synthesize(text, QString(), wordsPerMinute, [&](const QByteArray& chunk, const std::vector<SynthesizedWord>&) {
            samples += chunk.size() / 2;
            return true;
        });
        return samples;
    };
    EXPECT_LT(length(400), length(120));
    int chunks = 0;
    QString error;
    EXPECT_FALSE(EspeakSynthesizer::Synthesize(text, QString(), 175, [&](const QByteArray&, const std::vector<SynthesizedWord>&) {
        ++chunks;
        return false;
    }, &error));
    EXPECT_EQ(chunks, 1);
    // Markup is read as text, never as instructions.
    std::vector<SynthesizedWord> words;
    const QString markup = QStringLiteral("<speak>hello</speak>");
    EXPECT_TRUE(EspeakSynthesizer::Synthesize(markup, QString(), 175, [&](const QByteArray&, const std::vector<SynthesizedWord>& found) {
        words.insert(words.end(), found.begin(), found.end());
        return true;
    }));
    EXPECT_FALSE(words.empty());
}

TEST_F(EspeakData, VoicesAndAnUnknownOne) {
    const auto voices = EspeakSynthesizer::Voices();
    ASSERT_FALSE(voices.empty());
    const QString english = EspeakSynthesizer::DefaultVoiceId();
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [&](const SpeechVoiceToken& v) { return v.Id == english; }));
    for (const SpeechVoiceToken& voice : voices) EXPECT_FALSE(voice.Description.contains(QLatin1Char('_'))) << voice.Id.toStdString();
    QString error;
    EXPECT_FALSE(EspeakSynthesizer::Synthesize(QStringLiteral("hello"), QStringLiteral("no/such-voice"), 175,
                                               [](const QByteArray&, const std::vector<SynthesizedWord>&) { return true; }, &error));
    EXPECT_FALSE(error.isEmpty());
}

// An audio output that plays only when the test says so: what the engine writes waits in a buffer until
// play() takes it, as a sound card would take it at its own pace.
struct BufferOutputState {
    QByteArray queued;
    qint64 played = 0;
    qint64 capacity = 8192; // bytes the buffer takes
    bool started = false;
    bool suspended = false;
    int starts = 0;
    int polls = 0; // how often the engine asked how far it played (once a turn of its pump)
    double volume = 1.0;

    // Plays up to samples of what is queued, unless suspended.
    void play(qint64 samples) {
        if (!started || suspended) return;
        const qint64 bytes = qMin<qint64>(samples * 2, queued.size());
        queued.remove(0, bytes);
        played += bytes / 2;
    }
};

class BufferOutput : public SpeechAudioOutput {
public:
    explicit BufferOutput(std::shared_ptr<BufferOutputState> state) : m_state(std::move(state)) {}
    bool Start() override {
        m_state->queued.clear();
        m_state->played = 0;
        m_state->started = true;
        m_state->suspended = false;
        ++m_state->starts;
        return true;
    }
    void Stop() override {
        m_state->queued.clear();
        m_state->started = false;
    }
    qint64 BytesFree() const override {
        return m_state->started ? qMax<qint64>(0, m_state->capacity - m_state->queued.size()) : 0;
    }
    qint64 Write(const QByteArray& bytes) override {
        const qint64 took = qMin<qint64>(bytes.size(), BytesFree());
        m_state->queued.append(bytes.left(took));
        return took;
    }
    qint64 PlayedSamples() const override {
        ++m_state->polls;
        return m_state->played;
    }
    bool Idle() const override { return m_state->started && !m_state->suspended && m_state->queued.isEmpty(); }
    void Suspend() override { m_state->suspended = true; }
    void Resume() override { m_state->suspended = false; }
    void SetVolume(double volume) override { m_state->volume = volume; }

private:
    std::shared_ptr<BufferOutputState> m_state;
};

class EspeakEngine : public EspeakData {
protected:
    void SetUp() override {
        EspeakData::SetUp();
        if (IsSkipped()) return;
        if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
        engine = std::make_unique<EspeakSpeechEngine>([this](int rate, QString*) {
            sampleRate = rate;
            return std::make_unique<BufferOutput>(output);
        });
        ASSERT_TRUE(engine->Initialize()) << engine->LastError().toStdString();
        engine->OnWord = [this](int, int position, int) { positions.push_back(position); };
        engine->OnStreamEnd = [this](int stream) { ends.push_back(stream); };
    }
    // Runs the engine's pump, the output playing a tenth of a second a turn, until done holds.
    template <typename Predicate>
    bool playUntil(Predicate done) {
        QDeadlineTimer deadline(60000);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            output->play(sampleRate / 10);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // Lets the engine's pump turn n more times (the output playing, if it is not suspended).
    void turns(int n) {
        const int until = output->polls + n;
        ASSERT_TRUE(playUntil([&] { return output->polls >= until; }));
    }

    int argc = 1;
    char name[12] = "espeak_test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    std::shared_ptr<BufferOutputState> output = std::make_shared<BufferOutputState>();
    int sampleRate = 0;
    std::unique_ptr<EspeakSpeechEngine> engine;
    std::vector<int> positions;
    std::vector<int> ends;
};

// Without an audio output the engine does not start, and says why.
TEST_F(EspeakData, TheEngineStartsOnlyWithAnAudioOutput) {
    int argc = 1;
    char name[] = "espeak_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    EspeakSpeechEngine engine([](int, QString* error) -> std::unique_ptr<SpeechAudioOutput> {
        *error = QStringLiteral("no audio output");
        return nullptr;
    });
    EXPECT_FALSE(engine.Initialize());
    EXPECT_EQ(engine.LastError(), QStringLiteral("no audio output"));
    EXPECT_EQ(engine.Speak(QStringLiteral("hello")), 0);
}

TEST_F(EspeakEngine, WordsAndTheEndComeAsPlaybackReachesThem) {
    EXPECT_EQ(sampleRate, EspeakSynthesizer::SampleRate());
    engine->SetVolume(40);
    EXPECT_DOUBLE_EQ(output->volume, 0.4);
    std::vector<int> starts;
    engine->OnStreamStart = [&](int stream) { starts.push_back(stream); };
    const int stream = engine->Speak(QStringLiteral("one two"));
    ASSERT_GT(stream, 0);
    EXPECT_TRUE(output->started);
    ASSERT_TRUE(playUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(starts, std::vector<int>{stream});
    EXPECT_EQ(positions, (std::vector<int>{0, 4}));
    EXPECT_EQ(ends, std::vector<int>{stream});
    EXPECT_GT(output->played, sampleRate / 4) << "the samples went to the output";
}

TEST_F(EspeakEngine, NoWordBeforeTheOutputPlaysIt) {
    const int stream = engine->Speak(QStringLiteral("one two three"));
    ASSERT_GT(stream, 0);
    // The output is written but plays nothing: the first word may come (it starts at the first sample), the
    // others not.
    const auto idle = [&](int n) {
        const int until = output->polls + n;
        QDeadlineTimer deadline(60000);
        while (output->polls < until && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    idle(30);
    EXPECT_LE(positions.size(), 1u);
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(playUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(positions, (std::vector<int>{0, 4, 8}));
}

TEST_F(EspeakEngine, PauseResumeAndPurge) {
    const int longer = engine->Speak(QStringLiteral("one two three four five six seven eight nine ten"));
    ASSERT_TRUE(playUntil([&] { return !positions.empty(); }));
    // Paused, the output stops and no word comes, however long the pump runs.
    engine->Pause();
    EXPECT_TRUE(output->suspended);
    turns(2); // what was due before the pause
    const std::size_t heard = positions.size();
    turns(40);
    EXPECT_EQ(positions.size(), heard);
    EXPECT_TRUE(ends.empty());
    // Resumed, they go on.
    engine->Resume();
    EXPECT_FALSE(output->suspended);
    ASSERT_TRUE(playUntil([&] { return positions.size() > heard; }));
    // A purge ends the text at once, drops its other words and starts the output afresh.
    const int startsBefore = output->starts;
    engine->Purge();
    EXPECT_EQ(output->starts, startsBefore + 1);
    EXPECT_TRUE(output->queued.isEmpty());
    const std::size_t beforePurge = positions.size();
    ASSERT_TRUE(playUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<int>{longer});
    EXPECT_EQ(positions.size(), beforePurge);
    EXPECT_LT(positions.size(), 10u);
    // And the engine speaks on afterwards, with no word of the dropped text among the new ones.
    positions.clear();
    const int again = engine->Speak(QStringLiteral("again and again"));
    ASSERT_GT(again, longer);
    ASSERT_TRUE(playUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends, (std::vector<int>{longer, again}));
    EXPECT_EQ(positions, (std::vector<int>{0, 6, 10}));
}

TEST_F(EspeakEngine, PausedBeforeSpeakingStartsSuspended) {
    engine->Pause();
    const int stream = engine->Speak(QStringLiteral("one two"));
    ASSERT_GT(stream, 0);
    EXPECT_TRUE(output->suspended);
    turns(20);
    EXPECT_EQ(output->played, 0);
    EXPECT_TRUE(ends.empty());
    engine->Resume();
    ASSERT_TRUE(playUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(positions, (std::vector<int>{0, 4}));
}

} // namespace
} // namespace wf
