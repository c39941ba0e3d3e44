// The text-to-speech component over a scripted engine: its scales, voices, the selection it follows while
// speaking, stopping, pausing and its stored values.

#include "speech_fixture.h"
#include "settings_fixture.h"

#include "platform/registry_accessor.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/text_to_speech.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace wf::testing {
namespace {

// Drives the speech component against a fake engine, checking both what the component reports and
// what reaches the engine. The engine appears on first need through EnsureVoice; from then on a
// test calls the component, inspects the fake's counters and values, and plays the engine's part
// by emitting start, word and end events. Speaking and paused states belong to the component, but
// a spoken text counts as finished when the engine's end event arrives, so tests emit it before
// expecting idle. Settings tests write values under one registry key first, then load or save
// through the component.
const QString SpeechKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen\\Trans");

// Googletest builds a new fixture for each test, so the counters, the component and the scripted
// engine start afresh every time.
class TextToSpeechTest : public SettingsTest {
protected:
    // Declared before the component because members are destroyed in reverse order: speech goes
    // away while the fake it was driven by still exists.
    FakeSpeechInstaller fake;
    TGadanie speech;
    int stateChanges = 0;

    void SetUp() override {
        SettingsTest::SetUp();
        QObject::connect(&speech, &TGadanie::stateChanged, [this] { ++stateChanges; });
    }
    // EnsureVoice runs first because the fake's engine pointer is dereferenced right after it.
    // Calling this therefore also starts the engine, which matters in tests that count engine
    // activity or set flags before speaking.
    FakeSpeechEngine& engine() {
        EXPECT_TRUE(speech.EnsureVoice());
        return *fake.engine;
    }
};

TEST_F(TextToSpeechTest, WithoutAnEngineEverythingReportsNothingDone) {
    InstallSpeechEngineFactory(nullptr);
    // Built after the factory is removed, so it has no engine to obtain; the fixture's own
    // component was constructed earlier and is left out of this test.
    TGadanie none;
    EXPECT_FALSE(none.EnsureVoice());
    EXPECT_TRUE(none.Failed());
    EXPECT_EQ(none.GetVolume(), 0);
    // With no engine the rate reads as the lowest step of the -5 to 5 scale, not as the neutral 0,
    // so it cannot be taken for a real middle setting.
    EXPECT_EQ(none.GetRate(), -5);
    EXPECT_EQ(none.GetVoiceCount(), 0);
    EXPECT_EQ(none.GetVoiceIndex(), -1);
    EXPECT_EQ(none.GetVoiceDescriptionAt(0), QString());
    EXPECT_EQ(none.GetVoiceDescription(), QString());
    EXPECT_FALSE(none.Speak(QStringLiteral("Hello")));
    EXPECT_FALSE(none.Pause());
    EXPECT_FALSE(none.Resume());
    EXPECT_FALSE(none.Stop());
}

TEST_F(TextToSpeechTest, AnEngineThatCannotStartIsTriedOnce) {
    fake.script.FailInitialize = true;
    EXPECT_FALSE(speech.EnsureVoice());
    EXPECT_FALSE(speech.EnsureVoice());
    EXPECT_FALSE(speech.Speak(QStringLiteral("Hello")));
    // Three calls needed a voice, yet one engine was created: the failure is remembered and not
    // retried.
    EXPECT_EQ(fake.engines, 1);
}

TEST_F(TextToSpeechTest, ScalesConvertBetweenTheEngineAndTheComponent) {
    const struct {
        int engineRate;
        int shown;
    } rates[] = {{7, 3}, {-7, -3}, {10, 5}, {-10, -5}, {1, 0}, {-1, 0}, {0, 0}};
    // The engine's rate is halved and cut toward zero, so 7 shows as 3 and -7 as -3, not -4. Both
    // 1 and -1 show as 0, which means several engine rates share one shown step.
    for (const auto& c : rates) {
        engine().RateValue = c.engineRate;
        EXPECT_EQ(speech.GetRate(), c.shown) << c.engineRate;
    }
    // Setting goes the other way by doubling the rate and multiplying the volume by ten, so every
    // step in range maps to an exact engine value.
    speech.SetRate(5);
    EXPECT_EQ(engine().RateValue, 10);
    speech.SetRate(-2);
    EXPECT_EQ(engine().RateValue, -4);
    speech.SetVolume(7);
    EXPECT_EQ(engine().VolumeValue, 70);
    // 95 lies between two steps and is cut, not rounded: it reads as 9.
    engine().VolumeValue = 95;
    EXPECT_EQ(speech.GetVolume(), 9);
    // Values outside the scales are held at their ends.
    speech.SetRate(9);
    EXPECT_EQ(engine().RateValue, 10);
    speech.SetRate(-80);
    EXPECT_EQ(engine().RateValue, -10);
    speech.SetVolume(12);
    EXPECT_EQ(engine().VolumeValue, 100);
    speech.SetVolume(-3);
    EXPECT_EQ(engine().VolumeValue, 0);
}

TEST_F(TextToSpeechTest, VoicesByIndexAndDescription) {
    EXPECT_EQ(speech.GetVoiceCount(), 3);
    EXPECT_EQ(speech.GetVoiceDescriptionAt(2), QStringLiteral("German"));
    EXPECT_EQ(speech.GetVoiceDescriptionAt(3), QString());
    EXPECT_EQ(speech.GetVoiceDescriptionAt(-1), QString());
    EXPECT_EQ(speech.GetVoiceIndex(), 0);
    speech.SetVoiceIndex(1);
    EXPECT_EQ(engine().CurrentVoice, QStringLiteral("en-us"));
    EXPECT_EQ(speech.GetVoiceDescription(), QStringLiteral("English (America)"));
    // The count is taken after the real change to voice 1, so the three calls below must add
    // nothing to it.
    const int changes = engine().VoiceChanges;
    speech.SetVoiceIndex(1);  // the current one
    speech.SetVoiceIndex(-1); // none
    speech.SetVoiceIndex(3);  // beyond the list
    EXPECT_EQ(engine().VoiceChanges, changes);
    speech.SelectVoice(QStringLiteral("German"));
    EXPECT_EQ(speech.GetVoiceIndex(), 2);
    speech.SelectVoice(QStringLiteral("german"));
    EXPECT_EQ(speech.GetVoiceIndex(), 2);
    // The index is looked up from the engine's current voice at each call. A voice that is not in
    // the list gives -1 and an empty description, not the last known one.
    engine().CurrentVoice = QStringLiteral("gone");
    EXPECT_EQ(speech.GetVoiceIndex(), -1);
    EXPECT_EQ(speech.GetVoiceDescription(), QString());
}

TEST_F(TextToSpeechTest, AnEmptyTextStopsAndGivesTrue) {
    ASSERT_TRUE(speech.Speak(QStringLiteral("One two")));
    EXPECT_TRUE(speech.Speaking());
    EXPECT_TRUE(speech.Speak(QString()));
    EXPECT_EQ(engine().Purges, 1);
    EXPECT_EQ(engine().Spoken, QStringList{QStringLiteral("One two")});
    // The speaking state ends with the end the engine reports.
    EXPECT_TRUE(speech.Speaking());
    engine().EmitEnd();
    EXPECT_FALSE(speech.Speaking());
    // Idle, an empty text does not even purge.
    EXPECT_TRUE(speech.Speak(QString()));
    EXPECT_EQ(engine().Purges, 1);
}

TEST_F(TextToSpeechTest, ASecondTextPurgesTheFirst) {
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("first text second text"));
    TextEditView view(&edit);
    view.setSelection(0, 10);
    ASSERT_TRUE(speech.Speak(QStringLiteral("first text"), &view));
    engine().EmitStart();
    // The second text starts at offset 11, after the ten characters of the first and a space. The
    // selection has to be moved before Speak, because word positions are counted from where it
    // starts.
    view.setSelection(11, 11);
    ASSERT_TRUE(speech.Speak(QStringLiteral("second text"), &view));
    EXPECT_EQ(engine().Purges, 1);
    EXPECT_EQ(engine().Spoken, (QStringList{QStringLiteral("first text"), QStringLiteral("second text")}));
    // The first text's words and end, reported late, touch neither the state nor the edit.
    engine().EmitWord(6, 4, 1);
    engine().EmitEnd(1);
    EXPECT_TRUE(speech.Speaking());
    EXPECT_EQ(view.selectionStart(), 11);
    EXPECT_EQ(view.selectionLength(), 11);
    // Seven characters, "second " with its space, precede the word, so it is selected at 11 + 7 =
    // 18.
    engine().EmitWord(7, 4);
    EXPECT_EQ(view.selectedText(), QStringLiteral("text"));
    EXPECT_EQ(view.selectionStart(), 18);
}

TEST_F(TextToSpeechTest, WordsAreSelectedFromTheSelectionStartAndTheEndRestoresIt) {
    QTextEdit edit;
    // Positions are UTF-16 units. "Say: " takes 5, so the selection runs from 5 to 28, and the
    // clef sign occupies two units, which puts "heute" at 18 within the spoken text instead of 17.
    edit.setPlainText(QStringLiteral("Say: Grüße aus Köln 𝄞 heute\nnext"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(5);
    cursor.setPosition(28, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    const QString text = edit.textCursor().selectedText();
    ASSERT_EQ(text, QStringLiteral("Grüße aus Köln 𝄞 heute"));
    ASSERT_TRUE(speech.Speak(text, &edit));
    engine().EmitStart();
    // The start event collapses the selection to its beginning, leaving the cursor at 5 until the
    // first word arrives.
    EXPECT_EQ(edit.textCursor().selectionStart(), 5);
    EXPECT_FALSE(edit.textCursor().hasSelection());
    const struct {
        int position;
        int length;
        const char* word;
    } words[] = {{0, 5, "Grüße"}, {6, 3, "aus"}, {10, 4, "Köln"}, {18, 5, "heute"}};
    for (const auto& w : words) {
        engine().EmitWord(w.position, w.length);
        EXPECT_EQ(edit.textCursor().selectedText(), QString::fromUtf8(w.word));
    }
    // A word reported beyond the text stays inside it.
    engine().EmitWord(40, 3);
    // The character count includes the closing paragraph separator, so the last valid position is
    // 33. The reported word would begin at 5 + 40 = 45 and has to be held back.
    EXPECT_LE(edit.textCursor().selectionEnd(), edit.document()->characterCount() - 1);
    engine().EmitEnd();
    EXPECT_EQ(edit.textCursor().selectionStart(), 5);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 28);
    EXPECT_FALSE(speech.Speaking());
}

TEST_F(TextToSpeechTest, ALineEditTargetAndOneThatIsGone) {
    auto edit = std::make_unique<QLineEdit>(QStringLiteral("This is a test."));
    edit->selectAll();
    ASSERT_TRUE(speech.Speak(edit->text(), edit.get()));
    engine().EmitWord(5, 2);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("is"));
    engine().EmitEnd();
    EXPECT_EQ(edit->selectedText(), QStringLiteral("This is a test."));
    ASSERT_TRUE(speech.Speak(edit->text(), edit.get()));
    // The widget is destroyed in mid-speech. The later events must not reach it, yet the end still
    // has to clear the speaking state.
    edit.reset();
    engine().EmitWord(5, 2); // nothing to select any more
    engine().EmitEnd();
    EXPECT_FALSE(speech.Speaking());
}

TEST_F(TextToSpeechTest, PauseResumeAndStopActOnlyWhenTheyCan) {
    EXPECT_FALSE(speech.Pause());  // idle
    EXPECT_FALSE(speech.Resume()); // not paused
    EXPECT_FALSE(speech.Stop());   // idle
    // Refused requests are not passed on to the engine.
    EXPECT_EQ(engine().Pauses, 0);
    ASSERT_TRUE(speech.Speak(QStringLiteral("Hello there")));
    EXPECT_FALSE(speech.Resume()); // speaking, not paused
    EXPECT_TRUE(speech.Pause());
    EXPECT_TRUE(speech.Paused());
    EXPECT_FALSE(speech.Pause());
    EXPECT_TRUE(speech.Resume());
    EXPECT_FALSE(speech.Paused());
    EXPECT_TRUE(speech.Pause());
    // Stopping while paused lets the engine run on so that the purge takes effect.
    const int resumes = engine().Resumes;
    EXPECT_TRUE(speech.Stop());
    EXPECT_EQ(engine().Purges, 1);
    EXPECT_EQ(engine().Resumes, resumes + 1);
    // The purge alone does not end the speaking state; the engine's end event clears speaking and
    // paused together.
    engine().EmitEnd();
    EXPECT_FALSE(speech.Speaking());
    EXPECT_FALSE(speech.Paused());
    // Two pauses were accepted; the repeated one while already paused was not forwarded.
    EXPECT_EQ(engine().Pauses, 2);
}

TEST_F(TextToSpeechTest, StateChangesAreToldOnlyWhenTheyChange) {
    ASSERT_TRUE(speech.Speak(QStringLiteral("Hello")));
    EXPECT_EQ(stateChanges, 1);
    engine().EmitStart(); // already speaking
    EXPECT_EQ(stateChanges, 1);
    speech.Pause();
    speech.Resume();
    // One change each for the pause and the resume, on top of the one for starting to speak.
    EXPECT_EQ(stateChanges, 3);
    engine().EmitEnd();
    EXPECT_EQ(stateChanges, 4);
}

TEST_F(TextToSpeechTest, ARefusedTextIsReported) {
    QString reported;
    QObject::connect(&speech, &TGadanie::speakError, [&](const QString& error) { reported = error; });
    // Set on the running engine before Speak, so that starting succeeds and the text itself is
    // refused.
    engine().FailSpeak = true;
    engine().Error = QStringLiteral("no audio output");
    QLineEdit edit(QStringLiteral("abc"));
    EXPECT_FALSE(speech.Speak(QStringLiteral("abc"), &edit));
    EXPECT_EQ(reported, QStringLiteral("no audio output"));
    EXPECT_FALSE(speech.Speaking());
}

TEST_F(TextToSpeechTest, StoredSettingsLoadAndSave) {
    putString(SpeechKey, QStringLiteral("Voice"), QStringLiteral("Klingon"));
    putInt(SpeechKey, QStringLiteral("Loudness"), 4);
    putInt(SpeechKey, QStringLiteral("Rate"), -2);
    // Voice 2 is chosen beforehand so that keeping it can be told apart from falling back to the
    // first voice.
    speech.SetVoiceIndex(2);
    speech.LoadSettings(SpeechKey);
    // An unknown voice keeps the current one; loudness and rate are applied.
    EXPECT_EQ(speech.GetVoiceIndex(), 2);
    EXPECT_EQ(engine().VolumeValue, 40);
    EXPECT_EQ(engine().RateValue, -4);

    putString(SpeechKey, QStringLiteral("Voice"), QStringLiteral("English (America)"));
    speech.LoadSettings(SpeechKey);
    EXPECT_EQ(speech.GetVoiceIndex(), 1);
    speech.SetVolume(9);
    speech.SetRate(3);
    speech.SaveSettings(SpeechKey);
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Voice")),
              RegistryValue::fromString(QStringLiteral("English (America)")));
    // Stored in the component's own steps, 9 and 3, not as the engine's 90 and 6, so loading
    // converts them once.
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Loudness")), RegistryValue::fromInteger(9));
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Rate")), RegistryValue::fromInteger(3));

    // A missing key changes nothing.
    speech.LoadSettings(SpeechKey + QStringLiteral("\\Missing"));
    EXPECT_EQ(speech.GetVolume(), 9);
}

TEST_F(TextToSpeechTest, NothingIsSavedWhileSpeechIsUnavailable) {
    putString(SpeechKey, QStringLiteral("Voice"), QStringLiteral("English (America)"));
    putInt(SpeechKey, QStringLiteral("Loudness"), 8);
    putInt(SpeechKey, QStringLiteral("Rate"), 2);
    InstallSpeechEngineFactory(nullptr);
    TGadanie none;
    none.LoadSettings(SpeechKey);
    // Without an engine the component reads volume 0, rate -5 and no voice. Saving those would
    // overwrite the user's 8, 2 and chosen voice, so the save must leave the key alone.
    none.SaveSettings(SpeechKey);
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Voice")),
              RegistryValue::fromString(QStringLiteral("English (America)")));
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Loudness")), RegistryValue::fromInteger(8));
    EXPECT_EQ(stored(SpeechKey, QStringLiteral("Rate")), RegistryValue::fromInteger(2));
}

} // namespace
} // namespace wf::testing
