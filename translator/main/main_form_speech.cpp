// The main window's speech commands: the one text-to-speech object of the program, made and released by
// the window, and the read-all, read, pause and stop commands that follow its state.

#include "translator/main/main_form.h"

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/text_to_speech.h"

#include <QAction>
#include <QTextCursor>
#include <QTextEdit>

#include <exception>

namespace wf {

namespace {

// Keeps one speech object, Gadanie, and the commands that drive it in step with the current tab.
// CreateSpeech makes it and connects its state signal to UpdateSpeechActions, which enables the
// commands by voice, language and run; FreeSpeech saves its settings and deletes it. New speech
// starts only from an editor whose language is English. Loading and saving share the key found
// here, and an empty key, also the result of an exception, means that neither takes place.
QString speechKey() {
    try {
        return AppFunctions().GetModeKey(ProgramMode());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void TfrmMain::CreateSpeech() {
    // An object that already exists is left alone and its ownership is not taken over.
    if (Gadanie || !HasAppFeature(FeatureSpeechOutput)) return;
    try {
        Gadanie = new TGadanie(this);
        m_ownsSpeech = true;
        const QString key = speechKey();
        if (!key.isEmpty()) Gadanie->LoadSettings(key);
        connect(Gadanie, &TGadanie::stateChanged, this, &TfrmMain::UpdateSpeechActions);
        connect(Gadanie, &TGadanie::speakError, this, &TfrmMain::SpeechErrorMessage);
    } catch (...) {
        // The window works without speech.
        delete Gadanie;
        Gadanie = nullptr;
        m_ownsSpeech = false;
    }
    UpdateSpeechActions();
}

void TfrmMain::FreeSpeech() {
    // Only the window that made the object may delete it. The flag is cleared first, so a nested
    // call returns here.
    if (!Gadanie || !m_ownsSpeech) return;
    m_ownsSpeech = false;
    try {
        // Cut off before saving and deleting, so that late state changes do not reach a window
        // being torn down.
        disconnect(Gadanie, nullptr, this, nullptr);
        if (TransSettings && TransSettings->AutosavePreferences && !m_speechStartupPending) {
            const QString key = speechKey();
            if (!key.isEmpty()) Gadanie->SaveSettings(key);
        }
    } catch (...) {
    }
    // Reached even if saving threw, as the exception is swallowed above.
    delete Gadanie;
    Gadanie = nullptr;
}

void TfrmMain::SpeechErrorMessage() {
    ProgramAsk().AskUser(InterfaceText(TGuiText::SpeechError), AskKindOk, 0, false, false);
}

// Any active editor other than the target counts as the source; -1 stands for no tab.
int TfrmMain::activeEditorLanguage() const {
    if (!CurrentFrame) return -1;
    const int index = CurrentFrame->activeEditorIndex() == TfraTranslationWindow::TargetEditor
                          ? TfraTranslationWindow::TargetEditor
                          : TfraTranslationWindow::SourceEditor;
    return CurrentFrame->editorData(index).Language;
}

void TfrmMain::UpdateSpeechActions() {
    QAction* all = actGadajAll;
    QAction* read = actGadaj;
    QAction* pause = actGadajPause;
    QAction* stop = actGadajStop;
    // CreateSpeech ends with a call to this method, possibly before the actions exist; the first
    // one is tested for all four.
    if (!all) return;
    if (!HasAppFeature(FeatureSpeechOutput)) {
        for (QAction* action : {all, read, pause, stop})
            action->setEnabled(false);
        return;
    }
    const bool voice = Gadanie && !Gadanie->Failed();
    const bool speaking = Gadanie && Gadanie->Speaking();
    const bool paused = Gadanie && Gadanie->Paused();
    const bool speakable = CurrentFrame && activeEditorLanguage() == LanguageEnglish && !Translating && voice;
    all->setEnabled(speakable && !speaking);
    // This command also resumes. While paused it stays enabled even if the user has moved to a tab
    // in another language or a run has begun.
    read->setEnabled((speakable && !speaking) || paused);
    stop->setEnabled(speaking);
    pause->setEnabled(speaking && !paused);
}

void TfrmMain::speakAll() {
    if (!Gadanie || !CurrentFrame || activeEditorLanguage() != LanguageEnglish) return;
    const TDaneOkna& editor = CurrentFrame->editorData((CurrentFrame->activeEditorIndex() == 1 ? 1 : 0));
    if (!editor.Editor) return;
    QTextCursor cursor = editor.Editor->textCursor();
    // Moving to the start also drops the selection, so the caret stands where the reading begins.
    cursor.movePosition(QTextCursor::Start);
    editor.Editor->setTextCursor(cursor);
    Gadanie->Speak(editor.Editor->toPlainText(), editor.Editor);
}

void TfrmMain::speakSelection() {
    if (!Gadanie) return;
    // Resuming comes before the checks of tab and language, since it continues a text taken
    // earlier.
    if (Gadanie->Paused()) {
        Gadanie->Resume();
        return;
    }
    if (!CurrentFrame || activeEditorLanguage() != LanguageEnglish) return;
    const TDaneOkna& editor = CurrentFrame->editorData((CurrentFrame->activeEditorIndex() == 1 ? 1 : 0));
    if (!editor.Editor || !editor.View) return;
    const QTextCursor cursor = editor.Editor->textCursor();
    const int start = cursor.selectionStart(); // 0-based; the range below counts from 1
    // Without a selection the reading goes from the caret to the end: with 20 characters and the
    // caret at 5, count is 15 and the range begins at 6.
    const int count = cursor.hasSelection() ? cursor.selectionEnd() - start
                                            : int(editor.Editor->toPlainText().size()) - start;
    const QString text = GetEditRangeConverted(editor.View.get(), start + 1, count, LanguageEnglish, 0, 9);
    if (!text.isEmpty()) Gadanie->Speak(text, editor.Editor);
}

void TfrmMain::createSpeechCommands() {
    bindCommand(actGadajAll, [this] { speakAll(); });
    bindCommand(actGadaj, [this] { speakSelection(); });
    // The object is looked up at each click, so the command does nothing before it is made or
    // after it is freed.
    bindCommand(actGadajPause, [] {
        if (Gadanie) Gadanie->Pause();
    });
    bindCommand(actGadajStop, [] {
        if (Gadanie) Gadanie->Stop();
    });
}

} // namespace wf
