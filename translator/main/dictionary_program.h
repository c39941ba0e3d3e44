#pragma once

// The dictionary program: the same program started with "/extdict" and the pair letters (program mode 5,
// when the product record offers it). Its dictionary window is made before the translator window, so that
// it is the main form: ending it ends the program, while the translator window is not shown at start and
// closing it ends nothing. The window lives in the notification area when hidden; "/m" (the log-on
// entry) starts it there.

class QObject;
class QWidget;

namespace wf {

class TfrmDictNotes;
class TfrmDictSearchDialog;
class TfrmExtDict;

// The dictionary window of the dictionary program (null in every other mode).
TfrmExtDict* DictionaryProgramWindow();
// The pattern-search dialog and the notes window (made by the start-up table).
TfrmDictSearchDialog* DictionaryProgramSearchDialog();
TfrmDictNotes* DictionaryProgramNotes();
QObject* MakeDictionaryProgramSearchDialog();
QObject* MakeDictionaryProgramNotes();

// In program mode 5: makes the dictionary window (before the translator window) and lets the application
// run on when its last window closes; the window ends the program itself. Nothing in other modes.
TfrmExtDict* CreateDictionaryProgramWindow();
// After the forms of the start-up table: the window's notes, pattern search, help, verbs, about and the
// way it ends the program.
void ConnectDictionaryProgramWindow();
// The window that ends the program when it ends: the dictionary window in mode 5, else the translator's.
QWidget* ProgramMainForm();
// Frees the dictionary program's window (after the forms of the table).
void DestroyDictionaryProgramWindow();

// Opens the help book at a context (the seam the help viewer fills; without it nothing opens).
void ShowDictionaryProgramHelp(int context);

} // namespace wf
