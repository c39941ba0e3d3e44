/*
 * Keeps the shared globals and makes the ask dialog and the HTML file dialog when they are first
 * asked for. Forms made here are also entered in ProgramFormsMade(), which the shut-down works
 * through. Questions go to askStandIn while it is set, otherwise to the ask dialog.
 */
#include "program-ui/common_forms.h"

#include "foundation/base/ask_interface.h"
#include "foundation/ui/ask_dialog.h"
#include "program-ui/html_file_dialogs.h"

#include <QObject>
#include <QRect>
#include <QWidget>

namespace wf {

TfrmIntro* frmIntro = nullptr;
TfrmAskDialog* frmAskDialog = nullptr;
TfrmHTMLEncodingDialog* frmHTMLEncodingDialog = nullptr;
TfrmTranslateHTMLFileDialog* frmTranslateHTMLFileDialog = nullptr;

namespace {

AskInterface* askStandIn = nullptr;
TDictionaryOpening* programOpening = nullptr;

} // namespace

std::vector<QObject*>& ProgramFormsMade() {
    static std::vector<QObject*> forms;
    return forms;
}

void SetProgramDictionaryOpening(TDictionaryOpening* opening) {
    programOpening = opening;
}

TDictionaryOpening* ProgramDictionaryOpening() {
    return programOpening;
}

TfrmAskDialog* ProgramMadeAskDialog() {
    // A dialog already in the global is used as it stands and is not entered in the list again.
    if (!frmAskDialog) {
        frmAskDialog = new TfrmAskDialog();
        ProgramFormsMade().push_back(frmAskDialog);
    }
    return frmAskDialog;
}

TfrmAskDialog* ProgramAskDialog() {
    return askStandIn ? nullptr : ProgramMadeAskDialog();
}

TfrmTranslateHTMLFileDialog* ProgramHtmlFileDialog(QWidget* owner) {
    if (!frmTranslateHTMLFileDialog) {
        frmTranslateHTMLFileDialog = new TfrmTranslateHTMLFileDialog();
        ProgramFormsMade().push_back(frmTranslateHTMLFileDialog);
    }
    if (owner) {
        // Centred on the window that asks.
        const QRect frame = owner->window()->frameGeometry();
        // Sized first, because the move below needs the final size: a frame centre of (500, 400)
        // less a dialog centre of (150, 100) gives (350, 300).
        frmTranslateHTMLFileDialog->adjustSize();
        frmTranslateHTMLFileDialog->move(frame.center() - frmTranslateHTMLFileDialog->rect().center());
    }
    return frmTranslateHTMLFileDialog;
}

AskInterface& ProgramAsk() {
    if (askStandIn) return *askStandIn;
    return *ProgramMadeAskDialog();
}

void SetProgramAsk(AskInterface* ask) {
    askStandIn = ask;
}

int AskOver(QWidget* owner, const QString& text, int kind, bool checkBox) {
    if (askStandIn) return askStandIn->AskUser(text, kind, AskAlignLeft, checkBox, false);
    return ProgramMadeAskDialog()->Ask(owner, text, kind, AskAlignLeft, checkBox, false);
}

} // namespace wf
