#pragma once

// The installation programs' own text table (ids 1-329 in seven language columns: Polish, English,
// French, German, Italian, Spanish, Russian) and the product title they show in window titles.

#include <QString>

namespace wf {

inline constexpr int FirstInstallTextId = 1;
inline constexpr int LastInstallTextId = 329;

// The ids of the texts the installation programs show, one name per id; GetInstallText takes a
// TInstallText, so a bare number is no text id. The numbers are the ids of the table's data file
// (data/installation/install_texts.tsv); the comment gives the English text.
enum class TInstallText : int {
    None = 0,                     // no text: every lookup gives ""
    Close = 5,                    // "Close"
    Cancel = 6,                   // "Cancel"
    Finish = 7,                   // "Finish"
    Language = 10,                // "Language"
    Step = 21,                    // "Step %d of %d: %s"
    CancelUninstallQuestion = 42, // "The uninstallation process has not finished. Do you want to cancel ..."
    Attention = 181,              // "Attention"
    Yes = 182,                    // "Yes"
    No = 183,                     // "No"
    UninstallTitle = 241,         // "%s - Uninstallation"
    Uninstall = 243,              // "Deinstall"
    UninstallOptionsStep = 244,   // "Uninstall options" (the caption of step 1)
    UninstallFinishedStep = 245,  // "Uninstall finished" (the caption of step 2)
    UninstallOptions = 246,       // "Uninstall options:"
    DeleteUserDictionaries = 247, // "Delete user dictionaries"
    DeletingFiles = 251,          // "Deleting files..."
    DeletingShortcuts = 252,      // "Deleting shortcuts..."
    DeletingRegistry = 253,       // "Deleting registry entries..."
    UninstallSucceeded = 256,     // "Uninstallation process has finished successfully. Press "Finish" ..."
    UninstallEnded = 257,         // "Uninstallation process has finished."
    FilesRemain = 258,            // "The program could not delete the following files. ..."
    FolderMissing = 259,          // "The program directory could not be found. The files were not deleted."
    Update = 264,                 // "Update"
    PluginsTitle = 320,           // "%s - Plug-In configuration"
    PluginsInstruction = 321,     // "Check the plug-ins you want to install, ... closed before updating."
    PluginUpdated = 322,          // "Plug-in for %s successfully updated."
    PluginUpdateFailed = 323,     // "An error occured during updating plug-in for %s."
};

// The text of the id in the column of the interface language (LanguageToTextColumn: languages without a
// column of their own read the Polish one), escaped line breaks turned into line breaks; empty for an id
// outside 1-329 or one the column does not hold.
QString GetInstallText(int language, TInstallText id);

// The product's title for window titles: the English title for English when the record has one, else
// the first title for the source language of the default pair and the second for any other language.
QString GetInstallProductName(int language);

} // namespace wf
