#pragma once

// The forms and data modules of the translator: created once at start-up in a fixed order (which also
// fixes the order in which their settings listeners run), reached through these globals for the whole
// run, and destroyed in the reverse order at the end. The forms the other programs share with it (the
// intro, the ask dialog, the HTML file dialogs) and the program's dictionary opening are in
// program-ui/common_forms.h.

#include "program-ui/common_forms.h"

#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace wf {

class TfrmExtDict;
class TfrmMain;
class TfrmSpellCheckNew;
class TfrmSpellCheckOld;

// The main window (created before the table below) and the forms of the table built so far.
extern TfrmMain* frmMain;
// The spell check of a tab's source (CheckEdit) and the line joining (RemoveLineBreaks).
extern TfrmSpellCheckOld* frmSpellCheckOld;
extern TfrmSpellCheckNew* frmSpellCheckNew;
// The dictionary window beside the main window (made with it at start-up; null in a window used alone).
extern TfrmExtDict* frmExtDict;

// The length of the longest phrase of the pair's dictionaries (subset 3) at the start of a text, the set
// loaded first through the program's opening; 0 when there is none. The main window's dictionary command
// looks that much of a selection up.
int ProgramPhraseLengthAtStart(const QString& text, int pair);

// One form or data module of the start-up order: its class name and how it is made. Forms that are not
// part of the program yet have no maker and are skipped.
struct TProgramFormEntry {
    const char* ClassName;
    QObject* (*Create)();
};

// The forms and data modules made after the two main windows, in their order (41 of them).
const std::vector<TProgramFormEntry>& ProgramFormTable();

// Makes every form of the table that has a maker, in order; DestroyProgramForms frees them in reverse.
void CreateProgramForms();
void DestroyProgramForms();

} // namespace wf
