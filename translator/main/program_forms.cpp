#include "translator/main/program_forms.h"

#include "foundation/ui/ask_dialog.h"
#include "translator/main/intro_form.h"
#include "translator/tools/html_file_dialogs.h"
#include "translator/tools/unit_conversion.h"
#include "foundation/settings/trans_settings.h"

#include <QObject>
#include <QWidget>

#include <algorithm>

namespace wf {

TfrmMain* frmMain = nullptr;
TfrmIntro* frmIntro = nullptr;
TfrmAskDialog* frmAskDialog = nullptr;
TfrmHTMLEncodingDialog* frmHTMLEncodingDialog = nullptr;
TfrmTranslateHTMLFileDialog* frmTranslateHTMLFileDialog = nullptr;

namespace {

std::vector<QObject*>& createdForms() {
    static std::vector<QObject*> forms;
    return forms;
}

AskInterface* askStandIn = nullptr;

// The ask dialog made on first use when the program's start-up has not made it (a window used alone).
TfrmAskDialog* askDialog() {
    if (!frmAskDialog) {
        frmAskDialog = new TfrmAskDialog();
        createdForms().push_back(frmAskDialog);
    }
    return frmAskDialog;
}

// The unit windows work on the settings object; without one (a window used alone) they are not made.
TfrmUnitConversion* unitConverter() {
    return TransSettings ? new TfrmUnitConversion(*TransSettings) : nullptr;
}

TfrmUnitConversionList* unitConversionList() {
    return TransSettings ? new TfrmUnitConversionList(*TransSettings) : nullptr;
}

} // namespace

const std::vector<TProgramFormEntry>& ProgramFormTable() {
    static const std::vector<TProgramFormEntry> table = {
        {"TfrmIntro", [] { return static_cast<QObject*>(frmIntro = new TfrmIntro()); }},
        {"TfrmOptionsTrans", nullptr},
        {"TfrmTranslateModeManual", nullptr},
        {"TfrmAskDialog", [] { return static_cast<QObject*>(askDialog()); }},
        {"TfrmSentenceConfirmDialog", nullptr},
        {"TfrmSpellCheckOld", nullptr},
        {"TfrmWordFrequency", nullptr},
        {"TfrmInfo", nullptr},
        {"TfrmFun", nullptr},
        {"TfrmTranslateModePickSentence", nullptr},
        {"TfrmTesterDialog", nullptr},
        {"TfrmProfileAdd", nullptr},
        {"TfrmDictSearchDialog", nullptr},
        {"TfrmDictNotes", nullptr},
        {"TfrmOptionsExtDict", nullptr},
        {"TfrmDictSpecialOutput", nullptr},
        {"TfrmTester", nullptr},
        {"TfrmSpellCheckNew", nullptr},
        {"TfrmUnitConversion", [] { return static_cast<QObject*>(frmUnitConversion = unitConverter()); }},
        {"TfrmSpellCheckOptions", nullptr},
        {"TfrmSentenceArchive", nullptr},
        {"TfrmSentenceArchiveAdd", nullptr},
        {"TfrmUserDictionaries", nullptr},
        {"TfrmUserDictionariesAdd", nullptr},
        {"TfrmWordsNotTranslated", nullptr},
        {"TfrmFindTextDialog", nullptr},
        {"TfrmReplaceTextDialog", nullptr},
        {"TfrmInflectionGenerator", nullptr},
        {"TfrmTesterFrequency", nullptr},
        {"TfrmUserDictionariesBackup", nullptr},
        {"TfrmUserDict", nullptr},
        {"TfrmUserDictAdd", nullptr},
        {"TdmTrans", nullptr},
        {"TfrmTranslateModeTable", nullptr},
        {"TfrmSpeechRecognitionDialog", nullptr},
        {"TfrmOBWInputBox", nullptr},
        {"TfrmHTMLEncodingDialog",
         [] { return static_cast<QObject*>(frmHTMLEncodingDialog = new TfrmHTMLEncodingDialog()); }},
        {"TfrmTranslateHTMLFileDialog", [] { return static_cast<QObject*>(ProgramHtmlFileDialog(nullptr)); }},
        {"TfrmUnitConversionList", [] { return static_cast<QObject*>(frmUnitConversionList = unitConversionList()); }},
        {"TfrmUserDictExport", nullptr},
        {"TdmTransDialogs", nullptr},
    };
    return table;
}

void CreateProgramForms() {
    for (const TProgramFormEntry& entry : ProgramFormTable()) {
        if (!entry.Create) continue;
        QObject* form = entry.Create();
        auto& forms = createdForms();
        if (form && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
}

void DestroyProgramForms() {
    auto& forms = createdForms();
    while (!forms.empty()) {
        QObject* form = forms.back();
        forms.pop_back();
        delete form;
    }
    frmIntro = nullptr;
    frmAskDialog = nullptr;
    frmHTMLEncodingDialog = nullptr;
    frmTranslateHTMLFileDialog = nullptr;
    frmUnitConversion = nullptr;
    frmUnitConversionList = nullptr;
}

TfrmAskDialog* ProgramAskDialog() {
    return askStandIn ? nullptr : askDialog();
}

TfrmTranslateHTMLFileDialog* ProgramHtmlFileDialog(QWidget* owner) {
    if (!frmTranslateHTMLFileDialog) {
        frmTranslateHTMLFileDialog = new TfrmTranslateHTMLFileDialog();
        createdForms().push_back(frmTranslateHTMLFileDialog);
    }
    if (owner) {
        // Centred on the window that asks.
        const QRect frame = owner->window()->frameGeometry();
        frmTranslateHTMLFileDialog->adjustSize();
        frmTranslateHTMLFileDialog->move(frame.center() - frmTranslateHTMLFileDialog->rect().center());
    }
    return frmTranslateHTMLFileDialog;
}

AskInterface& ProgramAsk() {
    if (askStandIn) return *askStandIn;
    return *askDialog();
}

void SetProgramAsk(AskInterface* ask) {
    askStandIn = ask;
}

int AskOver(QWidget* owner, const QString& text, int kind, bool checkBox) {
    if (askStandIn) return askStandIn->AskUser(text, kind, AskAlignLeft, checkBox, false);
    return askDialog()->Ask(owner, text, kind, AskAlignLeft, checkBox, false);
}

} // namespace wf
