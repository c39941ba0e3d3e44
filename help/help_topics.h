#pragma once

// Help for every program: which page explains a window, and opening it.
//
// Every window names its help context, an integer kept in the widget property "helpContext" (set it with
// SetHelpContext in the window's language listener, where its captions are set). The contexts of this
// suite: 1000 main window, 1910 HTML file dialog, 2000 dictionary program, 2400 dictionary window of the
// translator, 2010 find, 2020 replace, 2030 pattern search, 2040 notes, 2050-2054 options of the dictionary
// program (dialog and its four pages), 2060 and 2500 user-dictionary editor (dictionary program,
// translator), 2310 user dictionaries, 2320 sentence archive, 2330 words not translated, 2340 backup of user
// dictionaries, 2700 options dialog and 2800-3800 its pages, 4800 file translator. A window without a page
// of its own gives 1 (the book's contents).
//
// How a program uses it:
//   - the Help command of a window:  ShowHelpTopic(TransSettings->HelpFile, 2400, false);
//     or, for the window that has the focus, ShowProgramHelp() (what F1 does);
//   - F1 in every window of the program: InstallHelpKey() once at start-up. A window whose own action
//     already has F1 (the main window's "Help topics") keeps it;
//   - the help files of the product in a Help menu: AddHelpFilesToMenu(menu, 1).
//
// The book is TransSettings->HelpFile ("<data folder>/help/trans_<code>/index.html", "extdict" in the
// dictionary program; the default interface language's book when the interface language has none).

#include "foundation/settings/settings_lists.h"

#include <QString>
#include <QWidget>

#include <functional>

class QMenu;

namespace wf {

inline constexpr const char* HelpContextProperty = "helpContext";

// The context a widget names (0 when it names none). Inline, so that a window library only naming its
// contexts needs nothing else of this one.
inline int HelpContextOfWidget(const QWidget* widget) {
    return widget ? widget->property(HelpContextProperty).toInt() : 0;
}
inline void SetHelpContext(QWidget* widget, int context) {
    if (widget) widget->setProperty(HelpContextProperty, context);
}

// The context that explains a widget: walks from the widget up through its parents, stopping at its
// window, while the context is 0; 1 when none names one (or for null).
int HelpContextOf(const QWidget* widget);

// Opens the help book (its index file) at a context. With fromActiveControl the context is that of the
// focused widget (else the active window) by the walk above. A context of 0 or less becomes 1. A context of
// 1000 or more shows its page in the viewer (the book's contents when the book does not list it); below
// that, or when the viewer is not available, the desktop opens the book's file (never through a shell).
void ShowHelpTopic(const QString& file, int context, bool fromActiveControl);

// ShowHelpTopic with the settings' help file, from the active control.
void ShowProgramHelp();

// Whether the viewer can be shown (a widget application is running). Tests may force it either way;
// ResetHelpViewerAvailable puts the automatic answer back.
bool HelpViewerAvailable();
void SetHelpViewerAvailable(bool available);
void ResetHelpViewerAvailable();

// F1 anywhere in the program opens the help of the focused window (ShowProgramHelp), unless a shortcut of
// the window took the key. Installing twice installs once.
void InstallHelpKey();

// Puts one item per help file into the menu from the position (once per menu: the items are renewed, not
// added again, each time the menu opens, with the captions of the current interface language). A click
// opens that help file: an HTML book in the viewer at the file's help data as context, any other file with
// the desktop.
// The files are those of the settings (TransSettings->HelpFiles), or those the given function names when the
// menu opens (null: none).
void AddHelpFilesToMenu(QMenu* menu, int position);
void AddHelpFilesToMenu(QMenu* menu, int position, std::function<const TPlikiPomocy*()> files);
// What a click on a help file's item does.
void OpenHelpFile(const TPlikPomocyItem& item);

} // namespace wf
