// Dictation over pocketsphinx, fed a recorded sample in place of the microphone. Skips where the recogniser
// or the sample is not installed.

#include "platform/speech/pocketsphinx_recognizer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace wf {
namespace {

// The path is fixed, so the sentence test checks that the file exists and skips without it. The
// missing-model test passes the same path unchecked, because there the start has to fail in either
// case.
const QString SampleFile = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

TEST(PocketSphinxRecognizer, OnlyEnglishHasAModel) {
    if (!PocketSphinxAvailable()) GTEST_SKIP() << "built without pocketsphinx";
    const SpeechRecognizerFactory factory = PocketSphinxRecognizerFactory();
    ASSERT_TRUE(factory);
    // The factory answers per language, and a null result means there is no recogniser for it, so
    // a caller has to test the pointer before using it.
    EXPECT_NE(factory(QStringLiteral("en")), nullptr);
    EXPECT_EQ(factory(QStringLiteral("de")), nullptr);
}

#if WRENFIELD_POCKETSPHINX
// A failed start is remembered: Failed() holds afterwards, EnsureRecognizer() keeps returning
// false, and a stop without a running dictation has to be harmless.
TEST(PocketSphinxRecognizer, AMissingModelFailsForGood) {
    PocketSphinxRecognizer recognizer(QStringLiteral("/nonexistent/model"), RawFileAudioSource(SampleFile));
    EXPECT_FALSE(recognizer.StartDictation());
    EXPECT_TRUE(recognizer.Failed());
    EXPECT_FALSE(recognizer.EnsureRecognizer());
    EXPECT_FALSE(recognizer.IsListening());
    recognizer.StopDictation(); // nothing to stop
    for (int kind = 0; kind < SpeechUiKindCount; ++kind) EXPECT_FALSE(recognizer.IsSpeechUiSupported(kind));
}

TEST(PocketSphinxRecognizer, ARecordedSentenceIsRecognised) {
    if (!QFileInfo::exists(SampleFile)) GTEST_SKIP() << "pocketsphinx-testdata is not installed";
    int argc = 1;
    char name[] = "pocketsphinx_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // Qt allows one application object per process, so one is made here when none exists yet. It
    // keeps references to argc and argv, which are therefore declared before it and destroyed
    // after it.
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);

    PocketSphinxRecognizer recognizer(PocketSphinxEnglishModelFolder(), RawFileAudioSource(SampleFile));
    QStringList recognised;
    int falseRecognitions = 0;
    // Starts below the valid range of 0 to 100, so the final check fails both when no level
    // arrives and when each one is 0.
    int highest = -1;
    recognizer.OnRecognition = [&](const QString& text, bool falseRecognition) {
        if (falseRecognition)
            ++falseRecognitions;
        else
            recognised.append(text);
    };
    recognizer.OnAudioLevel = [&](int level) {
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 100);
        highest = std::max(highest, level);
    };
    ASSERT_TRUE(recognizer.StartDictation());
    EXPECT_TRUE(recognizer.IsListening());
    const QDeadlineTimer deadline(120000);
    // The results are joined first, because the sentence may arrive in several pieces. One word is
    // enough to pass, and the deadline ends the wait after two minutes.
    while (!recognised.join(u' ').contains(u"forward") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    recognizer.StopDictation();
    EXPECT_FALSE(recognizer.IsListening());
    EXPECT_TRUE(recognised.join(u' ').contains(u"forward")) << recognised.join(u'|').toStdString();
    EXPECT_GT(highest, 0);
    // Dictation can be switched on again.
    EXPECT_TRUE(recognizer.StartDictation());
    recognizer.StopDictation();
}
#endif

} // namespace
} // namespace wf
