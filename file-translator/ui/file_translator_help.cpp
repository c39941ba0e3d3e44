#include "file-translator/ui/file_translator_help.h"

#include "foundation/settings/trans_settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace wf {

namespace {

// The widget property that holds a window's or control's help context (shared by every program).
constexpr const char* helpContextProperty = "helpContext";

int contextOf(const QWidget* widget) {
    return widget ? widget->property(helpContextProperty).toInt() : 0;
}

} // namespace

int HelpContextFromFocus(QWidget* window) {
    QWidget* control = QApplication::focusWidget();
    if (!control || (window && control->window() != window->window())) control = window;
    while (control && contextOf(control) == 0 && control->parentWidget())
        control = control->parentWidget();
    const int context = contextOf(control);
    return context > 0 ? context : 1;
}

int OpenFileTranslatorHelp(QWidget* window) {
    const int context = HelpContextFromFocus(window);
    // The help book opens with the desktop at its first page.
    const QString file = TransSettings ? TransSettings->HelpFile : QString();
    if (!file.isEmpty() && QFileInfo(file).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return context;
}

} // namespace wf
