#pragma once

// TGadanie, the text-to-speech component of the translator: reads text aloud through the speech engine
// the program installed (platform/speech_engine.h), selecting in an edit, word by word, the word being
// spoken and restoring the edit's selection when the speech ends. Its own scales are a volume of 0 to 10
// (the engine's 0 to 100 in tens) and a rate of -5 to 5 (the engine's -10 to 10 in steps of two). The
// engine is made on first use; without one, or when it cannot be set up, every operation reports that
// nothing was done. One instance lives in the translator (the global below), made by its main window.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QTextEdit;

namespace wf {

class RichTextView;
class SpeechEngine;

class TGadanie : public QObject {
    Q_OBJECT
public:
    explicit TGadanie(QObject* owner = nullptr);
    ~TGadanie() override;

    // true when the engine is set up and did not fail; sets it up on the first call only.
    bool EnsureVoice();

    int GetVolume();            // 0 .. 10; 0 without speech
    void SetVolume(int volume); // clamped to 0 .. 10
    int GetRate();              // -5 .. 5; -5 without speech
    void SetRate(int rate);     // clamped to -5 .. 5

    int GetVoiceCount();
    QString GetVoiceDescriptionAt(int index); // empty out of range or without speech
    int GetVoiceIndex();                      // -1 when unknown or without speech
    void SetVoiceIndex(int index);
    QString GetVoiceDescription();
    // Makes the first voice with exactly this description the voice; nothing when none has it.
    void SelectVoice(const QString& description);

    // Speaks the text asynchronously after stopping any speech in progress. With a target the text must
    // begin at the target's selection start: each spoken word is selected at that start plus its position
    // in the text, and the target's selection is put back when the speech ends. An empty text only stops
    // and gives true; false without speech or when the engine refuses the text (speakError is emitted).
    bool Speak(const QString& text);
    bool Speak(const QString& text, RichTextView* target);
    bool Speak(const QString& text, QTextEdit* target);
    bool Speak(const QString& text, QLineEdit* target);
    // Each gives whether it acted: pause while speaking, resume while paused, stop while speaking. The
    // speaking state ends with the end of the speech the engine reports after a stop.
    bool Pause();
    bool Resume();
    bool Stop();

    // The voice ("Voice", its description), "Loudness" and "Rate" under the key of the current user's
    // store. Loading applies what is stored (an unknown voice keeps the current one); saving writes nothing
    // while speech is unavailable, so the user's stored choice is not overwritten.
    void LoadSettings(const QString& key);
    void SaveSettings(const QString& key);

    bool Created() const { return m_created; }
    bool Failed() const { return m_failed; }
    bool Speaking() const { return m_speaking; }
    bool Paused() const { return m_paused; }
    // The engine, once made (null before the first use and when none could be made).
    SpeechEngine* Engine() const { return m_engine.get(); }

signals:
    // The speaking or the paused state changed.
    void stateChanged();
    // The engine refused a text, with its reason.
    void speakError(const QString& error);

private:
    struct Target {
        std::function<bool()> alive;
        std::function<int()> start;
        std::function<int()> length;
        std::function<void(int start, int length)> select;
    };
    bool speakTo(const QString& text, Target target);
    void streamStart(int stream);
    void word(int stream, int position, int length);
    void streamEnd(int stream);
    void setSpeaking(bool value);
    void setPaused(bool value);
    bool targetAlive() const;

    std::unique_ptr<SpeechEngine> m_engine;
    bool m_created = false;
    bool m_failed = false;
    bool m_speaking = false;
    bool m_paused = false;
    int m_stream = 0; // the stream of the last text spoken
    bool m_hasTarget = false;
    Target m_target;
    int m_savedStart = 0;
    int m_savedLength = 0;
};

// The translator's speech component; null in programs without speech and until the main window makes it.
extern TGadanie* Gadanie;

} // namespace wf
