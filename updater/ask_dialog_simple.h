#pragma once

// The ask dialog of the updater: the suite's ask dialog with its texts taken from an interface language
// the caller names, since the updater has no settings object to take them from.

#include "foundation/product/gui_text_ids.h"
#include "foundation/ui/ask_dialog.h"

namespace wf {

class TfrmAskDialogSimple : public TfrmAskDialog {
    Q_OBJECT
public:
    explicit TfrmAskDialogSimple(QWidget* parent = nullptr);

    // The ask dialog's question (kinds, layout and results as TfrmAskDialog::Ask) in the language's texts.
    // Kind 4's Abort button emits abortPressed.
    int Ask(QWidget* owner, int language, bool progressBar, bool checkBox, int alignment, int kind,
            const QString& text);

    // Questions through the ask interface use the language of the last Ask (the default interface
    // language before any) and centre over the parent window while it is shown.
    int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override;
    void SetLanguage(int language) { m_language = language; }
    int Language() const { return m_language; }

signals:
    void abortPressed();

protected:
    QString InterfaceText(TGuiText id, const char* fallback) const override;

private:
    int m_language;
};

} // namespace wf
