/*
 * Shows the server's dialogs, building each one on first use and keeping it for later calls.
 * Waiting notices, progress and messages share a single ask window, which is either supplied
 * through SetAskDialog or created here. Its OnButton callback holds the abort action while
 * progress is shown, and is cleared when progress is hidden, on CloseAll and on destruction. The
 * pair and options dialogs write their result to the caller's variable only when accepted.
 */
#include "plugin-server/ui/ext_server_dialogs.h"

#include "foundation/base/ask_interface.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "plugin-server/ui/front_window.h"
#include "plugin-server/ui/main_com_server.h"
#include "plugin-server/ui/translation_pair_dialog.h"
#include "program-ui/options_dialog.h"

#include <QApplication>
#include <QPushButton>

namespace wf {

TExtServerDialogs::TExtServerDialogs() = default;

TExtServerDialogs::~TExtServerDialogs() {
    // A supplied ask window can outlive this object, and its button must not call an abort action
    // that belongs to finished work.
    if (m_ask) m_ask->OnButton = nullptr;
}

void TExtServerDialogs::SetAskDialog(TfrmAskDialog* ask) {
    // Ownership stays with the caller; only a window made by AskDialog is held in m_ownAsk.
    m_ask = ask;
    if (ask) KeepInFront(*ask);
}

TfrmAskDialog& TExtServerDialogs::AskDialog() {
    if (!m_ask) {
        m_ownAsk = std::make_unique<TfrmAskDialog>();
        SetAskDialog(m_ownAsk.get());
    }
    return *m_ask;
}

TfrmTranslationPairDialog& TExtServerDialogs::PairDialog() {
    if (!m_pair) m_pair = std::make_unique<TfrmTranslationPairDialog>();
    return *m_pair;
}

void TExtServerDialogs::CloseAll() {
    if (m_ask) {
        // Cleared before the window closes, so closing it cannot set off the abort action.
        m_ask->OnButton = nullptr;
        if (m_ask->isModal() && m_ask->isVisible())
            m_ask->reject();
        else
            m_ask->hide();
    }
    if (m_pair && m_pair->isVisible()) m_pair->reject();
    if (m_options && m_options->isVisible()) m_options->reject();
}

void TExtServerDialogs::ShowWait(const QString& text) {
    AskDialog().Ask(nullptr, text, AskKindWait, AskAlignCentre, false, false);
}

void TExtServerDialogs::HideWait() {
    if (m_ask) m_ask->hide();
}

void TExtServerDialogs::ShowProgress(const QString& text, const QString& abortCaption,
                                     std::function<void()> onAbort) {
    TfrmAskDialog& ask = AskDialog();
    // Set before Ask, so the button already has its action when the window is shown. An empty
    // caption leaves the button's text alone.
    ask.OnButton = std::move(onAbort);
    ask.Ask(nullptr, text, AskKindAbort, AskAlignCentre, false, true);
    if (!abortCaption.isEmpty()) ask.btnTak->setText(abortCaption);
}

// The order here is start, total, position, while TTranslatorIE's progress signals carry start,
// position, total. With no ask window yet the call does nothing.
void TExtServerDialogs::SetProgressRange(int start, int total, int position) {
    if (!m_ask) return;
    m_ask->SetProgressRange(nullptr, start, total, 0);
    m_ask->SetProgressPosition(nullptr, 0, 0, position);
}

void TExtServerDialogs::SetProgressPosition(int position) {
    if (m_ask) m_ask->SetProgressPosition(nullptr, 0, 0, position);
}

void TExtServerDialogs::HideProgress() {
    if (!m_ask) return;
    // The same window later serves messages and waiting notices, whose buttons must not run an old
    // abort action.
    m_ask->OnButton = nullptr;
    m_ask->hide();
}

bool TExtServerDialogs::ChoosePair(int& pair) {
    TfrmTranslationPairDialog& dialog = PairDialog();
    // The pair is narrowed to 8 bits, so it has to lie within 0 to 255. On cancel the caller's
    // pair is untouched.
    dialog.SetPair(static_cast<quint8>(pair));
    if (!dialog.Execute()) return false;
    pair = dialog.Pair();
    return true;
}

bool TExtServerDialogs::ShowOptionsPage(int page, int& guiLanguage) {
    if (!TransSettings) return false;
    if (!m_options) {
        // The speech page is inert here: the server has no speech component, so nothing is loaded into
        // the page or applied from it.
        m_options = std::make_unique<TfrmOptionsTrans>(*TransSettings);
        m_options->SetAsk(&AskDialog());
        KeepInFront(*m_options);
    }
    m_options->ShowPage(page);
    // The dialog object is reused, so its outcome is read right after ShowPage; guiLanguage
    // changes only on acceptance.
    if (m_options->result() != QDialog::Accepted) return false;
    guiLanguage = m_options->ChosenGuiLanguage();
    return true;
}

void TExtServerDialogs::ShowMessage(const QString& text) {
    AskDialog().Ask(nullptr, text, AskKindOk, AskAlignCentre, false, false);
}

// Unlike CloseAll, this leaves the ask window and its callback alone, so a progress display stays
// up.
void TExtServerDialogs::CancelDialog() {
    if (m_pair && m_pair->isVisible()) m_pair->reject();
    if (m_options && m_options->isVisible()) m_options->reject();
}

void TExtServerDialogs::SetApplicationTitle(const QString& title) {
    // The title is kept even when there is no main form to show it.
    m_title = title;
    if (m_mainForm) m_mainForm->setWindowTitle(title);
}

} // namespace wf
