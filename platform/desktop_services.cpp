/*
 * Starts links and programs as detached processes, and keeps one pointer each for the launcher and
 * the keyboard service in use. A null pointer selects a built-in default, a static made at first
 * use. Installed objects are not owned here, so each must stay alive until it is replaced.
 */
#include "platform/desktop_services.h"

#include <QProcess>
#include <QStandardPaths>

namespace wf {

// True means that xdg-open started, not that it found a handler. A space in the link is passed as
// %20.
bool DesktopShellLauncher::OpenUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    // The link is one argument: nothing in it reaches a shell.
    return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

bool DesktopShellLauncher::StartProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

namespace {
DesktopShellLauncher& desktopLauncher() {
    static DesktopShellLauncher launcher;
    return launcher;
}
ShellLauncher* g_launcher = nullptr;

NullKeyboardService& nullKeyboard() {
    static NullKeyboardService service;
    return service;
}
KeyboardService* g_keyboard = nullptr;
} // namespace

ShellLauncher& InstalledShellLauncher() { return g_launcher ? *g_launcher : desktopLauncher(); }
void InstallShellLauncher(ShellLauncher* launcher) { g_launcher = launcher; }

KeyboardService& InstalledKeyboardService() { return g_keyboard ? *g_keyboard : nullKeyboard(); }
void InstallKeyboardService(KeyboardService* service) { g_keyboard = service; }

} // namespace wf
