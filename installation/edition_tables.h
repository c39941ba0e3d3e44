#pragma once

// What each edition of the product installs, as constant tables: the application-menu folder, the
// shortcuts (desktop entries), the server programs to register, the plug-in files of the office suite and
// of the second web browser, the toolbar buttons of the first web browser, the mail-client add-in and the
// mail-client launcher. Every row carries the set of product ids it belongs to, so one table serves several
// editions; a program picks the rows of the running product.
//
// The tables are built once, on first use, and shared read-only between threads.

#include "foundation/product/product_record.h"

#include <QString>

#include <bitset>
#include <vector>

namespace wf {

// A set of product ids 0-255 (bit n is product id n).
using TEditionSet = std::bitset<256>;

// Whether the product id belongs to the set; an id outside 0-255 belongs to no set.
bool InEditionSet(const TEditionSet& editions, int productId);
// Whether the interface-language index is in the set; an index outside 0-31 never is.
bool InInstallLanguageSet(const TLanguageSet& languages, int language);

// Placement flags of a shortcut (a set in one byte): members 0, 1 and 3 mean a desktop shortcut,
// members 2 and 4 an application-menu shortcut.
inline constexpr int ShortcutDesktop = 0;
inline constexpr int ShortcutMenu = 2;

// Host kinds of the plug-in table (TPluginData::HostKind), not the plug-in server's HostKind* codes.
inline constexpr int PluginHostOffice = 0; // the office suite (its extension package)
inline constexpr int PluginHostSpreadsheet = 2;
inline constexpr int PluginHostPresentation = 3;
inline constexpr int PluginHostSecondBrowser = 4;
inline constexpr int PluginHostMailLauncher = 6;

// The application-menu folder per interface language: relative to the menu's folder of application
// entries, sub-folders separated by "\".
struct TMenuStartFolder {
    TEditionSet Editions;
    TLanguageSet Languages;
    QString Folder;
};

struct TShortcutData {
    std::bitset<8> Placement;
    TEditionSet Editions;
    QString TargetFile; // in the installation folder
    QString Captions;   // lines "en=...", "de=...", "fr=...", "it=...", "es=..." (PickLanguageText)
    QString Categories; // of the desktop entry, each followed by ";"

    bool OnDesktop() const { return Placement[0] || Placement[1] || Placement[3]; }
    bool InMenu() const { return Placement[2] || Placement[4]; }
};

// A server program that the installation registers.
struct TDllData {
    TEditionSet Editions;
    QString FileName;
};

struct TPluginData {
    TEditionSet Editions;
    quint8 HostKind = 0;
    qint32 BrowserVersion = 0; // kind 4: 1 for the browser versions 1.0-3.x, else 4, 5 or 6
    TLanguageSet Languages;
    QString File;
    QString Name; // the office add-in name, the browser extension id or the launcher's Run value name
};

// A toolbar button of the first web browser. The text lists are code=text lines, each ending with CR LF.
struct TPlugInIEData {
    TEditionSet Editions;
    TLanguageSet Languages;
    QString ButtonId;
    QString ExtensionClassId;
    QString Icon;
    QString HotIcon;
    QString ButtonTexts;
    QString MenuTexts;
    QString StatusTexts;
    QString ScriptPage;
};

struct TPluginOutlookData {
    TEditionSet Editions;
    TLanguageSet Languages;
    QString ProgId;
    QString FriendlyName;
    QString Description;
    qint32 LoadBehavior = 0;
};

struct TPluginOEData {
    TEditionSet Editions;
    QString LauncherFile;
    QString RunValueName;
    QString RegistryKey;
    QString Value;
};

struct TEditionTables {
    std::vector<TMenuStartFolder> MenuStartFolders;
    std::vector<TShortcutData> Shortcuts;
    std::vector<TDllData> ServerFiles;
    std::vector<TPluginData> Plugins;
    std::vector<TPlugInIEData> IEButtons;
    std::vector<TPluginOutlookData> OutlookAddIns;
    std::vector<TPluginOEData> MailLaunchers;
};

// Fills the seven tables from the constant rows, in table order.
TEditionTables BuildEditionTables();
// The tables of this build, built on first use.
const TEditionTables& EditionTables();

// The menu folder of the first row of the product whose language set holds the language or is empty;
// an empty text when there is none.
QString GetMenuStartFolder(int productId, int language);

} // namespace wf
