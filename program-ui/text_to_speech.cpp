/*
 * Wraps a speech engine made on first use: the public operations go through EnsureVoice, which
 * remembers success or failure. The Speak overloads turn a view or edit into a set of callbacks
 * and hand it to speakTo, which stops the running speech, saves the target's selection and starts
 * a stream. From then on the engine drives the state through its start, word and end events, which
 * count only when their number equals m_stream. The saved selection and the target are shared
 * between speakTo and these handlers, so they must be in place before the engine starts. Voice,
 * volume and rate can be stored per user.
 */
#include "program-ui/text_to_speech.h"

#include "foundation/io/registry_routines.h"
#include "platform/registry_accessor.h"
#include "platform/rich_text_view.h"
#include "platform/speech_engine.h"
#include "platform/ui/text_edit_view.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace wf {

TGadanie* Gadanie = nullptr;

namespace {

const QString StoredVoice = QStringLiteral("Voice");
const QString StoredLoudness = QStringLiteral("Loudness");
const QString StoredRate = QStringLiteral("Rate");

// The unavailable rate equals the lowest real one, so a result of -5 doesn't show by itself that
// speech is missing; Created() does.
constexpr int UnavailableVolume = 0;
constexpr int UnavailableRate = -5;

} // namespace

TGadanie::TGadanie(QObject* owner) : QObject(owner) {}

TGadanie::~TGadanie() {
    // The engine is a member and is destroyed after this body, so clearing the handlers here also
    // covers events raised while it shuts down.
    if (m_engine) {
        // No event may reach a component that is gone.
        m_engine->OnStreamStart = nullptr;
        m_engine->OnWord = nullptr;
        m_engine->OnStreamEnd = nullptr;
    }
}

bool TGadanie::EnsureVoice() {
    // Both outcomes are final: after a failure the factory isn't asked again for the life of this
    // object.
    if (m_created || m_failed) return m_created && !m_failed;
    const SpeechEngineFactory& factory = InstalledSpeechEngineFactory();
    // With no factory installed the pointer stays null and takes the same failure path as an
    // engine that can't be initialized.
    if (factory) m_engine = factory();
    if (!m_engine || !m_engine->Initialize()) {
        m_engine.reset();
        m_failed = true;
        return false;
    }
    m_engine->OnStreamStart = [this](int stream) { streamStart(stream); };
    m_engine->OnWord = [this](int stream, int position, int length) { word(stream, position, length); };
    m_engine->OnStreamEnd = [this](int stream) { streamEnd(stream); };
    m_created = true;
    return true;
}

// ---- scales ----

int TGadanie::GetVolume() {
    // The division drops the remainder: an engine volume of 57 reads 5.
    return EnsureVoice() ? m_engine->Volume() / 10 : UnavailableVolume;
}

void TGadanie::SetVolume(int volume) {
    if (EnsureVoice()) m_engine->SetVolume(qBound(0, volume, 10) * 10);
}

// Halving toward zero: an engine rate of 7 reads 3, one of -7 reads -3.
int TGadanie::GetRate() {
    return EnsureVoice() ? m_engine->Rate() / 2 : UnavailableRate;
}

void TGadanie::SetRate(int rate) {
    // Clamping comes before scaling, so 9 becomes 5 and reaches the engine as 10; 4 reaches it as
    // 8 and reads back as 4.
    if (EnsureVoice()) m_engine->SetRate(qBound(-5, rate, 5) * 2);
}

// ---- voices ----

int TGadanie::GetVoiceCount() {
    return EnsureVoice() ? static_cast<int>(m_engine->Voices().size()) : 0;
}

QString TGadanie::GetVoiceDescriptionAt(int index) {
    if (!EnsureVoice()) return QString();
    const auto voices = m_engine->Voices();
    if (index < 0 || index >= static_cast<int>(voices.size())) return QString();
    return voices[static_cast<std::size_t>(index)].Description;
}

int TGadanie::GetVoiceIndex() {
    if (!EnsureVoice()) return -1;
    const QString current = m_engine->VoiceId();
    const auto voices = m_engine->Voices();
    for (std::size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].Id == current) return static_cast<int>(i);
    }
    return -1;
}

void TGadanie::SetVoiceIndex(int index) {
    if (!EnsureVoice()) return;
    const auto voices = m_engine->Voices();
    // Choosing the current voice again makes no call to the engine.
    if (index < 0 || index >= static_cast<int>(voices.size()) || index == GetVoiceIndex()) return;
    m_engine->SetVoiceId(voices[static_cast<std::size_t>(index)].Id);
}

QString TGadanie::GetVoiceDescription() {
    if (!EnsureVoice()) return QString();
    const QString current = m_engine->VoiceId();
    for (const SpeechVoiceToken& voice : m_engine->Voices()) {
        if (voice.Id == current) return voice.Description;
    }
    return QString();
}

void TGadanie::SelectVoice(const QString& description) {
    if (!EnsureVoice()) return;
    for (const SpeechVoiceToken& voice : m_engine->Voices()) {
        if (voice.Description == description) {
            m_engine->SetVoiceId(voice.Id);
            return;
        }
    }
}

// ---- speaking ----

bool TGadanie::Speak(const QString& text) {
    return speakTo(text, Target{});
}

bool TGadanie::Speak(const QString& text, RichTextView* target) {
    if (!target) return Speak(text);
    // A view over a widget is followed only while the widget lives.
    QPointer<QTextEdit> widget;
    if (auto* view = dynamic_cast<TextEditView*>(target)) widget = view->widget();
    // Remembers whether there was a widget at the start, so that a null pointer later means it was
    // destroyed. A view without a widget always counts as alive, so it must outlive the speech.
    const bool guarded = !widget.isNull();
    return speakTo(text, Target{[widget, guarded] { return !guarded || !widget.isNull(); },
                                [target] { return target->selectionStart(); },
                                [target] { return target->selectionLength(); },
                                [target](int start, int length) { target->setSelection(start, length); }});
}

bool TGadanie::Speak(const QString& text, QTextEdit* target) {
    if (!target) return Speak(text);
    QPointer<QTextEdit> edit(target);
    return speakTo(text, Target{[edit] { return !edit.isNull(); },
                                [edit] { return edit->textCursor().selectionStart(); },
                                [edit] {
                                    const QTextCursor cursor = edit->textCursor();
                                    return cursor.selectionEnd() - cursor.selectionStart();
                                },
                                [edit](int start, int length) {
                                    QTextCursor cursor = edit->textCursor();
                                    // The character count includes the final paragraph separator,
                                    // so the last cursor position is one less; an empty document
                                    // gives 0. With a count of 21, start 18 and length 5 select 18
                                    // to 20.
                                    const int end = edit->document()->characterCount() - 1;
                                    cursor.setPosition(qBound(0, start, end));
                                    cursor.setPosition(qBound(0, start + length, end),
                                                       QTextCursor::KeepAnchor);
                                    // textCursor() returns a copy, so the selection shows only
                                    // once the cursor is set back.
                                    edit->setTextCursor(cursor);
                                }});
}

bool TGadanie::Speak(const QString& text, QLineEdit* target) {
    if (!target) return Speak(text);
    QPointer<QLineEdit> edit(target);
    return speakTo(
        text,
        Target{[edit] { return !edit.isNull(); },
               [edit] { return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(); },
               [edit] { return edit->hasSelectedText() ? edit->selectionLength() : 0; },
               [edit](int start, int length) {
                   const int end = edit->text().size();
                   start = qBound(0, start, end);
                   // The text may have become shorter during the speech: with 10 characters, start
                   // 8 and length 5 select 2.
                   edit->setSelection(start, qBound(0, length, end - start));
               }});
}

bool TGadanie::speakTo(const QString& text, Target target) {
    if (!EnsureVoice()) return false;
    Stop();
    if (text.isEmpty()) return true;
    // Must be read before the move, which leaves the callbacks of the parameter unspecified.
    m_hasTarget = static_cast<bool>(target.select);
    m_target = std::move(target);
    // Taken before the engine starts, because the word events overwrite the selection.
    if (targetAlive()) {
        m_savedStart = m_target.start();
        m_savedLength = m_target.length();
    }
    const int stream = m_engine->Speak(text);
    // A stream number of zero or less means refusal; the target is released so that no later event
    // moves its selection.
    if (stream <= 0) {
        m_hasTarget = false;
        m_target = Target{};
        emit speakError(m_engine->LastError());
        return false;
    }
    m_stream = stream;
    setSpeaking(true);
    // The end of a replaced stream is ignored by streamEnd, so a paused state left from it has to
    // be cleared here.
    setPaused(false);
    return true;
}

bool TGadanie::Pause() {
    if (!EnsureVoice() || !m_speaking || m_paused) return false;
    m_engine->Pause();
    setPaused(true);
    return true;
}

bool TGadanie::Resume() {
    if (!EnsureVoice() || !m_speaking || !m_paused) return false;
    m_engine->Resume();
    setPaused(false);
    return true;
}

bool TGadanie::Stop() {
    // The speaking and paused flags stay as they are here; streamEnd clears them when the engine
    // reports the end.
    if (!EnsureVoice() || !m_speaking) return false;
    m_engine->Purge();
    // A paused engine must run on for the purge to take effect.
    if (m_paused) m_engine->Resume();
    return true;
}

// Must be asked before start, length or select is called, since those use the target's pointer
// unchecked. A target without an alive test counts as alive.
bool TGadanie::targetAlive() const {
    return m_hasTarget && (!m_target.alive || m_target.alive());
}

// ---- engine events ----

void TGadanie::streamStart(int stream) {
    if (stream != m_stream) return;
    // Collapses the selection to its start, so the whole text isn't left marked until the first
    // word arrives.
    if (targetAlive()) m_target.select(m_savedStart, 0);
    setSpeaking(true);
}

void TGadanie::word(int stream, int position, int length) {
    if (stream != m_stream || !targetAlive()) return;
    // Positions count from the start of the spoken text: with a saved start of 10, a word at 4 of
    // length 3 selects 14 to 17.
    m_target.select(m_savedStart + position, length);
}

void TGadanie::streamEnd(int stream) {
    // The end of a text dropped for a newer one says nothing about the newer one.
    if (stream != m_stream) return;
    setSpeaking(false);
    setPaused(false);
    if (targetAlive()) m_target.select(m_savedStart, m_savedLength);
    m_hasTarget = false;
    m_target = Target{};
}

void TGadanie::setSpeaking(bool value) {
    if (m_speaking == value) return;
    m_speaking = value;
    // Emitted on real changes only, once per flag, so the end of a paused speech emits twice.
    emit stateChanged();
}

void TGadanie::setPaused(bool value) {
    if (m_paused == value) return;
    m_paused = value;
    emit stateChanged();
}

// ---- stored settings ----

void TGadanie::LoadSettings(const QString& key) {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
    try {
        if (!registry.openKey(key, false)) return;
        QString voice;
        qint32 number = 0;
        // Each value is applied on its own, so a missing one leaves that setting alone; numbers
        // out of range are clamped by the setters.
        if (RegTryReadString(registry, StoredVoice, voice)) SelectVoice(voice);
        if (RegTryReadInteger(registry, StoredLoudness, number)) SetVolume(number);
        if (RegTryReadInteger(registry, StoredRate, number)) SetRate(number);
    } catch (const std::exception&) {
        // A store that cannot be read leaves the voice as it is.
    }
}

void TGadanie::SaveSettings(const QString& key) {
    // Without speech the values would be the unavailable ones (no voice, 0, -5) over the user's choice.
    if (!EnsureVoice()) return;
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    try {
        if (!registry.openKey(key, true)) return;
        // The description is stored, not the engine's id, because SelectVoice looks voices up by
        // it; among voices with equal descriptions, loading picks the first.
        registry.writeString(StoredVoice, GetVoiceDescription());
        registry.writeInteger(StoredLoudness, GetVolume());
        // Stored in this component's scale, so an odd engine rate is rounded: 7 is saved as 3 and
        // loads as 6.
        registry.writeInteger(StoredRate, GetRate());
        registry.closeKey();
    } catch (const std::exception&) {
        // A store that refuses the values keeps what it had.
    }
}

} // namespace wf
