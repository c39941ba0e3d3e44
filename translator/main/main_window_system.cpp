/*
 * Answers the main window's requests to the system by passing each one to the settings, Qt, a
 * dialog or the program's dictionary opening. The methods share no fields, so they need no call
 * order among themselves. Objects reached through a pointer that may be null are tested first, and
 * the request then does nothing.
 */
#include "translator/main/main_window_system.h"

#include "dictionary/sets/dictionary_opening.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "translator/main/program_forms.h"
#include "translator/main/word_processor.h"
#include "program-ui/html_file_dialogs.h"
#include "program-ui/tester_windows.h"
#include "program-ui/word_frequency_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinterInfo>

namespace wf {

void TMainWindowSystem::CheckUpdates() {
    if (TransSettings) TransSettings->CheckUpdatesIfDue(true, false);
}

bool TMainWindowSystem::UsesDefaultPair() const {
    return CurrentAppConst().UseDefaultPair;
}

std::unique_ptr<TWordProcessor> TMainWindowSystem::CreateWordProcessor() {
    return TOfficeWordProcessor::Detect();
}

bool TMainWindowSystem::PrintersInstalled() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TMainWindowSystem::ApplicationActive() const {
    // Inactive, hidden and suspended states all give false.
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QString TMainWindowSystem::CopyForeignText() {
    return CopyForeignSelection(false);
}

bool TMainWindowSystem::ChooseHtmlFile(QWidget* owner, THtmlFileRequest& request) {
    TfrmTranslateHTMLFileDialog* dialog = ProgramHtmlFileDialog(owner);
    bool chosen = false;
    int encoding = 1;
    // Leaving here keeps the caller's request exactly as it was, since its fields are filled only
    // after this test.
    if (!dialog->Execute(chosen, encoding)) return false;
    request.InputFile = dialog->InputFile();
    request.OutputFile = dialog->OutputFile();
    // The request holds the pair in eight bits, so only 0 to 255 survive the cast; 256 would
    // become 0.
    request.Pair = quint8(dialog->ChosenPair());
    request.EncodingChosen = chosen;
    request.Encoding = encoding;
    request.OpenAfterwards = dialog->OpenAfterwards();
    return true;
}

void TMainWindowSystem::AnalyseFrequencies(QWidget* owner, int pair, RichTextView* edit) {
    // A local object with a parent: it is destroyed on return, before the owner could delete it.
    TfrmWordFrequency analysis(owner);
    analysis.Execute(pair, edit);
}

void TMainWindowSystem::LoadAllDictionaries(int currentPair) {
    TDictionaryOpening* opening = ProgramDictionaryOpening();
    if (!opening) return;
    // Every set is freed at the end: the current pair's set is opened again.
    opening->TestLoadAllDictionaries();
    // Pair 0 is a real pair and is opened again; only negative values skip this step.
    if (currentPair >= 0) opening->OpenPairDictionaries(currentPair, true, false, false);
}

void TMainWindowSystem::ReloadPairDictionaries(int pair) {
    if (TDictionaryOpening* opening = ProgramDictionaryOpening())
        opening->OpenPairDictionaries(pair, false, true, false);
}

QString TMainWindowSystem::ChooseFolderFile(QWidget* owner, const QString& title, bool save) {
    return save ? QFileDialog::getSaveFileName(owner, title) : QFileDialog::getOpenFileName(owner, title);
}

void TMainWindowSystem::ShowTesterDialog(TfrmTesterDialog& dialog) {
    // Blocks until the dialog closes; its result code is dropped, and the dialog stays the
    // caller's.
    dialog.exec();
}

} // namespace wf
