/*
 * Finds the help context from the focused control, or from the given window when the focus is
 * elsewhere, and opens the help book there.
 */
#include "file-translator/ui/file_translator_help.h"

#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"

#include <QApplication>
#include <QWidget>

namespace wf {

int HelpContextFromFocus(QWidget* window) {
    QWidget* control = QApplication::focusWidget();
    // A focused control of another top-level window is ignored; with a null window, whatever
    // control has the focus counts.
    if (!control || (window && control->window() != window->window())) control = window;
    return HelpContextOf(control);
}

int OpenFileTranslatorHelp(QWidget* window) {
    const int context = HelpContextFromFocus(window);
    ShowHelpTopic(TransSettings ? TransSettings->HelpFile : QString(), context, false);
    return context;
}

} // namespace wf
