#pragma once

// The installation parts that a program with installation duties creates at start-up, after its own
// forms and the suite's ask dialog: the installation ask dialog (frmAskDialogInstall) and the zip module
// (dmCompress). The plug-in configuration program, the uninstaller and the plug-in server WrenfieldExt call
// CreateInstallModules in their start-up and FreeInstallModules in their shut-down.

namespace wf {

// Chooses the installation font and creates the two modules (nothing when they exist already).
void CreateInstallModules();
// Frees them; the globals become null.
void FreeInstallModules();

} // namespace wf
