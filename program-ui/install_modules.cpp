/*
 * Creates the installation ask dialog and the zip module behind two global pointers, filling only
 * those that are null, and deletes them again.
 */
#include "program-ui/install_modules.h"

#include "program-ui/ask_dialog_install.h"
#include "installation/zip_extraction.h"

namespace wf {

void CreateInstallModules() {
    if (InstallFontName().isEmpty()) ChooseInstallFont();
    if (!frmAskDialogInstall) frmAskDialogInstall = new TfrmAskDialogInstall();
    if (!dmCompress) dmCompress = new TdmCompress();
}

// Resetting the pointers makes a repeated call harmless and lets CreateInstallModules build both
// modules anew.
void FreeInstallModules() {
    delete frmAskDialogInstall;
    frmAskDialogInstall = nullptr;
    delete dmCompress;
    dmCompress = nullptr;
}

} // namespace wf
