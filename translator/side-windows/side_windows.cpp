/*
 * Creates the side windows, keeps each in a global and links those that work together: the archive
 * browser with its pair dialog, and the about box with its hidden box. The windows of such a
 * couple can be made in either order, since each maker looks for the partner and links it when
 * present. The globals are plain pointers that do not notice a deleted window, so they have to be
 * cleared through ForgetSideWindows.
 */
#include "translator/side-windows/side_windows.h"

#include "program-ui/about_box.h"
#include "translator/side-windows/inflection_window.h"
#include "translator/side-windows/sentence_archive_window.h"
#include "translator/side-windows/sentence_pair_dialog.h"
#include "translator/side-windows/words_not_translated_window.h"

namespace wf {

TfrmSentenceArchive* frmSentenceArchive = nullptr;
TfrmSentenceArchiveAdd* frmSentenceArchiveAdd = nullptr;
TfrmWordsNotTranslated* frmWordsNotTranslated = nullptr;
TfrmInflectionGenerator* frmInflectionGenerator = nullptr;
TfrmInfo* frmInfo = nullptr;
TfrmFun* frmFun = nullptr;

TfrmSentenceArchive* MakeSentenceArchive() {
    frmSentenceArchive = new TfrmSentenceArchive();
    if (frmSentenceArchiveAdd) frmSentenceArchive->SetAddDialog(frmSentenceArchiveAdd);
    return frmSentenceArchive;
}

TfrmSentenceArchiveAdd* MakeSentenceArchiveAdd() {
    frmSentenceArchiveAdd = new TfrmSentenceArchiveAdd();
    // A dialog already set on the browser is kept, and the new one is then reachable only through
    // its global.
    if (frmSentenceArchive && !frmSentenceArchive->HasAddDialog())
        frmSentenceArchive->SetAddDialog(frmSentenceArchiveAdd);
    return frmSentenceArchiveAdd;
}

TfrmWordsNotTranslated* MakeWordsNotTranslated() {
    return frmWordsNotTranslated = new TfrmWordsNotTranslated();
}

TfrmInflectionGenerator* MakeInflectionGenerator() {
    return frmInflectionGenerator = new TfrmInflectionGenerator();
}

TfrmInfo* MakeInfo() {
    frmInfo = new TfrmInfo();
    if (frmFun) frmInfo->SetFun(frmFun);
    return frmInfo;
}

TfrmFun* MakeFun() {
    frmFun = new TfrmFun();
    if (frmInfo && !frmInfo->HasFun()) frmInfo->SetFun(frmFun);
    return frmFun;
}

void ForgetSideWindows() {
    frmSentenceArchive = nullptr;
    frmSentenceArchiveAdd = nullptr;
    frmWordsNotTranslated = nullptr;
    frmInflectionGenerator = nullptr;
    frmInfo = nullptr;
    frmFun = nullptr;
}

} // namespace wf
