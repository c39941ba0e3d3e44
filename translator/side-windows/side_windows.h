#pragma once

// The side windows of the translating program, made once at start-up through the program's form table and
// reached through these globals for the whole run (null until made and after ForgetSideWindows).

namespace wf {

class TfrmFun;
class TfrmInfo;
class TfrmInflectionGenerator;
class TfrmSentenceArchive;
class TfrmSentenceArchiveAdd;
class TfrmWordsNotTranslated;

extern TfrmSentenceArchive* frmSentenceArchive;
extern TfrmSentenceArchiveAdd* frmSentenceArchiveAdd;
extern TfrmWordsNotTranslated* frmWordsNotTranslated;
extern TfrmInflectionGenerator* frmInflectionGenerator;
extern TfrmInfo* frmInfo;
extern TfrmFun* frmFun;

// Each makes its window (no parent) and keeps it in its global; the archive browser and the about box take
// the pair dialog and the hidden box when those exist.
TfrmSentenceArchive* MakeSentenceArchive();
TfrmSentenceArchiveAdd* MakeSentenceArchiveAdd();
TfrmWordsNotTranslated* MakeWordsNotTranslated();
TfrmInflectionGenerator* MakeInflectionGenerator();
TfrmInfo* MakeInfo();
TfrmFun* MakeFun();

// Clears the globals (the program deletes the windows).
void ForgetSideWindows();

} // namespace wf
