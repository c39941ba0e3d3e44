/*
 * Asks the base dialog's questions in the language held in m_language: Ask replaces it, AskUser
 * reuses it, and InterfaceText looks texts up in it.
 */
#include "updater/ask_dialog_simple.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"

namespace wf {

TfrmAskDialogSimple::TfrmAskDialogSimple(QWidget* parent)
    : TfrmAskDialog(parent), m_language(CurrentAppConst().DefaultGuiLanguage) {
    setObjectName(QStringLiteral("frmAskDialogSimple"));
    OnButton = [this] { emit abortPressed(); };
    // During the base constructor a virtual call cannot reach this class's InterfaceText, and
    // m_language is not yet set.
    ApplyTexts();
}

int TfrmAskDialogSimple::Ask(QWidget* owner, int language, bool progressBar, bool checkBox, int alignment,
                             int kind, const QString& text) {
    m_language = language;
    return TfrmAskDialog::Ask(owner, text, kind, alignment, checkBox, progressBar);
}

int TfrmAskDialogSimple::AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) {
    // A hidden parent counts as no owner.
    QWidget* owner = parentWidget() && parentWidget()->isVisible() ? parentWidget() : nullptr;
    return Ask(owner, m_language, progressBar, checkBox, alignment, kind, text);
}

QString TfrmAskDialogSimple::InterfaceText(TGuiText id, const char* fallback) const {
    const QString text = GetGuiText(m_language, id);
    // An empty text yields the caller's fallback, read as UTF-8.
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

} // namespace wf
