// espeak-ng synthesis into samples with word positions in UTF-16, and the engine over it. Cases that need
// espeak-ng's data skip without it; none needs an audio device.

#include "platform/speech/espeak_speech_engine.h"
#include "platform/speech/espeak_synthesizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

// The engine plays through the audio output; where there is none it does not start and says why.
TEST_F(EspeakData, TheEngineStartsOnlyWithAnAudioOutput) {
    int argc = 1;
    char name[] = "espeak_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    EspeakSpeechEngine engine;
    if (!engine.Initialize()) {
        EXPECT_FALSE(engine.LastError().isEmpty());
        EXPECT_EQ(engine.Speak(QStringLiteral("hello")), 0);
        return;
    }
    // With an output: a short text reports its words and its end.
    std::vector<int> positions;
    bool ended = false;
    engine.OnWord = [&](int, int position, int) { positions.push_back(position); };
    engine.OnStreamEnd = [&](int) { ended = true; };
    engine.SetVolume(0);
    const int stream = engine.Speak(QStringLiteral("one two"));
    ASSERT_GT(stream, 0);
    QElapsedTimer clock;
    clock.start();
    while (!ended && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(ended);
    EXPECT_EQ(positions, (std::vector<int>{0, 4}));

    // Paused, no word comes; resumed, they go on; a purge ends the text and drops its other words.
    const auto runFor = [](int milliseconds) {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    positions.clear();
    std::vector<int> ends;
    engine.OnStreamEnd = [&](int number) { ends.push_back(number); };
    const int longer = engine.Speak(QStringLiteral("one two three four five six seven eight nine ten"));
    clock.restart();
    while (positions.empty() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(positions.empty());
    engine.Pause();
    runFor(100); // what the output still held
    const std::size_t heard = positions.size();
    runFor(700);
    EXPECT_EQ(positions.size(), heard);
    engine.Resume();
    clock.restart();
    while (positions.size() == heard && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(positions.size(), heard);
    engine.Purge();
    const std::size_t beforePurge = positions.size();
    runFor(600);
    EXPECT_EQ(ends, std::vector<int>{longer});
    EXPECT_EQ(positions.size(), beforePurge);
    EXPECT_LT(positions.size(), 10u);
    // And the engine speaks on afterwards.
    ended = false;
    engine.OnStreamEnd = [&](int) { ended = true; };
    ASSERT_GT(engine.Speak(QStringLiteral("again")), longer);
    clock.restart();
    while (!ended && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace wf
