#pragma once

// The plug-in server's dialogs behind the dispatcher's interface: the ask dialog as the wait notice
// (text without buttons) and as the progress panel (progress bar and Abort), both shown without being
// modal and centred on the screen; the pair dialog; the options dialog at a page (made on first use, when
// the settings object exists); messages with OK. The server runs in the background, so each of them comes
// forward and stays on top while it is shown. Closing any of them never ends the program.

#include "plugin-server/comm_dialogs.h"

#include <memory>

namespace wf {

class TfrmAskDialog;
class TfrmMainComServer;
class TfrmOptionsTrans;
class TfrmTranslationPairDialog;

class TExtServerDialogs : public TCommDialogs {
public:
    TExtServerDialogs();
    ~TExtServerDialogs() override;

    // The windows the dialogs use (not owned; they outlive this object); the ask dialog is made on first
    // use when not set.
    void SetAskDialog(TfrmAskDialog* ask);
    void SetMainForm(TfrmMainComServer* form) { m_mainForm = form; }
    TfrmAskDialog& AskDialog();
    TfrmTranslationPairDialog& PairDialog();
    // Null until the first showing of the options.
    TfrmOptionsTrans* OptionsDialog() const { return m_options.get(); }
    QString ApplicationTitle() const { return m_title; }
    // Hides the notices and closes the modal dialogs that are open (for an orderly end).
    void CloseAll();

    void ShowWait(const QString& text) override;
    void HideWait() override;
    void ShowProgress(const QString& text, const QString& abortCaption, std::function<void()> onAbort) override;
    void SetProgressRange(int start, int total, int position) override;
    void SetProgressPosition(int position) override;
    void HideProgress() override;
    bool ChoosePair(int& pair) override;
    bool ShowOptionsPage(int page, int& guiLanguage) override;
    void ShowMessage(const QString& text) override;
    void CancelDialog() override;
    void SetApplicationTitle(const QString& title) override;

private:
    TfrmAskDialog* m_ask = nullptr;
    std::unique_ptr<TfrmAskDialog> m_ownAsk;
    std::unique_ptr<TfrmTranslationPairDialog> m_pair;
    std::unique_ptr<TfrmOptionsTrans> m_options;
    TfrmMainComServer* m_mainForm = nullptr;
    QString m_title;
};

} // namespace wf
