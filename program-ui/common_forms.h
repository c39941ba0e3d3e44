#pragma once

// The forms every program with windows shares and reaches through these globals: the intro window, the
// ask dialog (or a stand-in a test installs), the HTML file dialogs, and the program's dictionary opening.
// A program's start-up makes them (or they are made on first use) and its shut-down frees them in reverse
// order with the rest of the forms it made (ProgramFormsMade).

#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace wf {

class AskInterface;
class TDictionaryOpening;
class TfrmAskDialog;
class TfrmHTMLEncodingDialog;
class TfrmIntro;
class TfrmTranslateHTMLFileDialog;

extern TfrmIntro* frmIntro;
extern TfrmAskDialog* frmAskDialog;
extern TfrmHTMLEncodingDialog* frmHTMLEncodingDialog;
extern TfrmTranslateHTMLFileDialog* frmTranslateHTMLFileDialog;

// The forms made so far, in the order they were made (the shut-down frees them from the back).
std::vector<QObject*>& ProgramFormsMade();

// The program's dictionary opening, set by the start-up before the forms are made: the windows that
// restore or change user dictionaries reopen the sets through it. Null when the program has none.
void SetProgramDictionaryOpening(TDictionaryOpening* opening);
TDictionaryOpening* ProgramDictionaryOpening();

// Questions and messages of the windows go to the ask dialog, or to a stand-in a test installs.
AskInterface& ProgramAsk();
void SetProgramAsk(AskInterface* ask);
// The ask dialog (made on first use when the start-up has not made it), or null while a stand-in answers
// the questions.
TfrmAskDialog* ProgramAskDialog();
TfrmAskDialog* ProgramMadeAskDialog();
// The HTML file dialog (made on first use when the start-up has not made it).
TfrmTranslateHTMLFileDialog* ProgramHtmlFileDialog(QWidget* owner);
// Asks centred over the owner window when the ask dialog answers, else through the stand-in.
int AskOver(QWidget* owner, const QString& text, int kind, bool checkBox = false);

} // namespace wf
