/*
 * Keeps the windows of the dictionary program in function-local QPointers, so a window deleted
 * elsewhere reads as null instead of dangling. The main window is created first, and not at all
 * outside the dictionary mode; the search dialog and the notes are made when first asked for. The
 * connecting step then joins whatever exists by that time, so it has to follow the others. The
 * main form is chosen by the shared window pointer, not by the mode.
 */
#include "translator/main/dictionary_program.h"

#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "program-ui/about_box.h"
#include "translator/side-windows/inflection_window.h"
#include "translator/side-windows/side_windows.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace wf {

namespace {

QPointer<TfrmExtDict>& programWindow() {
    static QPointer<TfrmExtDict> window;
    return window;
}

QPointer<TfrmDictSearchDialog>& searchDialog() {
    static QPointer<TfrmDictSearchDialog> dialog;
    return dialog;
}

QPointer<TfrmDictNotes>& notesWindow() {
    static QPointer<TfrmDictNotes> notes;
    return notes;
}

} // namespace

TfrmExtDict* DictionaryProgramWindow() {
    return programWindow();
}

TfrmDictSearchDialog* DictionaryProgramSearchDialog() {
    return searchDialog();
}

TfrmDictNotes* DictionaryProgramNotes() {
    return notesWindow();
}

QObject* MakeDictionaryProgramSearchDialog() {
    if (!searchDialog()) searchDialog() = new TfrmDictSearchDialog();
    return searchDialog();
}

QObject* MakeDictionaryProgramNotes() {
    if (!notesWindow()) notesWindow() = new TfrmDictNotes();
    return notesWindow();
}

TfrmExtDict* CreateDictionaryProgramWindow() {
    if (ProgramMode() != ProgramModeDictionary) return nullptr;
    // A repeated call keeps the existing window and sets the global pointer to it again.
    if (!programWindow()) programWindow() = new TfrmExtDict();
    // The translator window and the start-up forms use this window too (they make none of their own).
    frmExtDict = programWindow();
    // Hidden in the notification area the program has no window shown, yet it runs on; it ends by its
    // window's exit.
    QApplication::setQuitOnLastWindowClosed(false);
    return programWindow();
}

void ConnectDictionaryProgramWindow() {
    TfrmExtDict* window = programWindow();
    if (!window) return;
    window->SetAsk(&ProgramAsk());
    // Notes are optional: without them the window still gets its search dialog, help and signals.
    if (TfrmDictNotes* notes = notesWindow()) {
        notes->SetDictionaryWindow(window);
        notes->SetAsk(&ProgramAsk());
        window->SetNotesWindow(notes);
    }
    window->SetSearchDialog(searchDialog());
    QObject::connect(window, &TfrmExtDict::helpRequested, window, ShowDictionaryProgramHelp);
    // The product's help files after the Help menu's own items.
    AddHelpFilesToMenu(window->HelpMenu(), int(window->HelpMenu()->actions().size()));
    // The generator is looked up when the signal arrives, so one created after this connection is
    // still found, and without one the request does nothing.
    QObject::connect(window, &TfrmExtDict::inflectionRequested, window, [](int pair) {
        if (frmInflectionGenerator) frmInflectionGenerator->Open(pair);
    });
    QObject::connect(window, &TfrmExtDict::aboutRequested, window, [] {
        if (frmInfo) frmInfo->exec();
    });
}

QWidget* ProgramMainForm() {
    if (programWindow()) return programWindow();
    return frmMain;
}

void DestroyDictionaryProgramWindow() {
    // Deleting null does nothing, so this may run where no window was made. Qt's default of
    // quitting with the last window is put back.
    delete programWindow().data();
    programWindow() = nullptr;
    QApplication::setQuitOnLastWindowClosed(true);
}

void ShowDictionaryProgramHelp(int context) {
    ShowHelpTopic(TransSettings ? TransSettings->HelpFile : QString(), context, false);
}

} // namespace wf
