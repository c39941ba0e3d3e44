/*
 * Works out the result a cancelled question gives and plays back scripted answers, falling back to
 * that result once the script runs out.
 */
#include "foundation/base/ask_interface.h"

namespace wf {

int AskCancelResult(int kind) {
    switch (kind) {
    case AskKindOk: return AskResultYes;
    case AskKindYesNo: return AskResultNo;
    case AskKindWait: return 0;
    case AskKindAbort: return 0;
    default: return AskResultCancel;
    }
}

int ScriptedAsk::AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) {
    m_questions.append({text, kind, alignment, checkBox, progressBar});
    m_stop = false;
    // Shown questions take no answer from the script, so it lists answers for modal kinds only.
    if (kind == AskKindWait || kind == AskKindAbort) {
        m_shown = true;
        return 0;
    }
    if (m_answers.isEmpty()) return AskCancelResult(kind);
    return m_answers.takeFirst();
}

void ScriptedAsk::PressAbort() {
    if (m_shown && !m_questions.isEmpty() && m_questions.last().kind == AskKindAbort) m_stop = true;
}

} // namespace wf
