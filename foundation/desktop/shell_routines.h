#pragma once

// Small routines that connect the programs to the desktop: special folders, hot-key modifier
// conversions, the keyboard state, scripted key strokes, starting documents and programs, mail messages
// and encyclopedia links, and the names of the classic font character sets. The desktop itself is
// reached through the services of platform/desktop_services.h.

#include <QString>
#include <QUrl>

#include <vector>

namespace wf {

struct TKeyStroke;

// Folder ids of GetSpecialFolder.
inline constexpr int FolderDesktop = 0;
inline constexpr int FolderPrograms = 2;
inline constexpr int FolderCommonPrograms = 23;
inline constexpr int FolderCommonDesktop = 25;
inline constexpr int FolderAppData = 26;

// The folder with a trailing "/", or empty for an id without one: the desktop (0 and 25), the user's
// application entries (2) and those of every user (23), and the data folder of the current product (26).
QString GetSpecialFolder(int folderId);

// Shift-state bits as the editors report them.
inline constexpr int ShiftStateShift = 1;
inline constexpr int ShiftStateAlt = 2;
inline constexpr int ShiftStateCtrl = 4;

int ShiftStateToHotKeyModifiers(int shiftState);
int HotKeyModifiersToShiftState(int modifiers);
// Ctrl 4 and Alt 2 when down, and Shift 1 when exactly one of Shift down and Caps Lock on holds.
int GetKeyboardShiftState();
bool AnyModifierDown();
// Processes the application's events until the time has passed.
void WaitMilliseconds(int milliseconds);

// Key-script markers: each character of a script is one key action.
inline constexpr char16_t KeyScriptShiftDown = 250;
inline constexpr char16_t KeyScriptShiftUp = 251;
inline constexpr char16_t KeyScriptCtrlDown = 252;
inline constexpr char16_t KeyScriptCtrlUp = 253;
inline constexpr char16_t KeyScriptAltDown = 254;
inline constexpr char16_t KeyScriptAltUp = 255;

// The key strokes of a script: 0..109 the virtual key of that code pressed and released; 110..227 the key
// that types the character (Shift around it is the layout's business unless a marker holds a modifier
// down); 228..239 F1..F12; 240..249 Home, End, Up, Down, Left, Right, Page Up, Page Down, Insert,
// Delete; 250..255 Shift, Ctrl and Alt down and up. Characters above 255 are skipped.
std::vector<TKeyStroke> ExpandKeyScript(const QString& script);
// Sends the script's strokes to the program that has the focus; false when the desktop takes none.
bool SendKeyStrokes(const QString& script);
// Alt up: sent before copying another program's selection, so that the Alt of a hot key does not
// combine with the copy shortcut.
bool SendMarkerKeyStroke();

// Opens a document or link with the desktop's handler; with parameters, the file is a program started
// with them (split like a command line, never run through a shell). The result is ignored by callers that
// do not need it.
bool ShellOpen(const QString& file, const QString& parameters = QString());
// "mailto:" address, then "?subject=" and "&body=" with both values percent-encoded in UTF-8, every line
// break of the body (CR LF, CR, LF) as "%0D%0A".
QUrl BuildMailUrl(const QString& body, const QString& address, const QString& subject);
bool OpenMailMessage(const QString& body, const QString& address, const QString& subject);
// The encyclopedia article of the word in the edition of the language (its two-letter code).
QUrl BuildWikipediaUrl(const QString& word, int language);
bool OpenWikipedia(const QString& word, int language);

// The classic font character sets: name of a number, number of a name (-1 for an unknown name).
QString CharsetName(int charset);
int CharsetOfName(const QString& name);

// Quoting for the Exec line of a desktop entry: an argument with reserved characters is put in double
// quotes with '"', '`', '$' and '\' escaped, and every '%' written '%%'. SplitDesktopExec reads such a
// line back into its arguments (an empty list for a malformed line).
QString QuoteDesktopExecArgument(const QString& argument);
QStringList SplitDesktopExec(const QString& exec);
// The value escapes of a desktop-entry string ("\\", "\n", "\t", "\r", "\s").
QString EscapeDesktopValue(const QString& value);
QString UnescapeDesktopValue(const QString& value);

} // namespace wf
