#pragma once

// The start-up and shut-down of the batch translator WrenfieldFile. The program always runs in the file
// translator's mode: its options, window position and file list live under that mode's key.
//
// Start-up, in order: the product record and the settings object (the mode from the command line, the
// file translator's by default), the window (the main window: closing it ends the program), then the
// options dialog, the ask dialog, the about box and the hidden box, the intro window, the profile dialog,
// the HTML encoding dialog and the unit-conversion list, in this order (which is the order their settings
// listeners run in). The intro window stands while the options, the dictionaries opened at start and the
// file list load. Shut-down frees everything in the reverse order.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QApplication;
class QObject;

namespace wf {

class FileTranslatorHost;
class TDictionaryOpening;

struct TFileTranslatorOptions {
    // The program's arguments without the program file (a mode switch with its pair, as the translator).
    QStringList Arguments;
    // The folder of the dictionaries; empty: found from the program's place.
    QString DataFolder;
    // With false the data folder, the dictionary opening and the pair factories are left as the caller
    // prepared them (tests and the window pictures).
    bool InstallEngine = true;
};

class TFileTranslatorProgram {
public:
    explicit TFileTranslatorProgram(TFileTranslatorOptions options);
    ~TFileTranslatorProgram();
    TFileTranslatorProgram(const TFileTranslatorProgram&) = delete;
    TFileTranslatorProgram& operator=(const TFileTranslatorProgram&) = delete;

    // Everything before the event loop; false when the program's own tables are broken.
    bool Start();
    // Shows the window and runs the event loop; the exit code.
    int Run(QApplication& application);

    // The class names of the forms made after the window, in the order they were made.
    QStringList FormOrder() const { return m_formOrder; }

private:
    TFileTranslatorOptions m_options;
    std::unique_ptr<TDictionaryOpening> m_opening;
    // The options and about boxes the window opens.
    std::unique_ptr<FileTranslatorHost> m_host;
    std::vector<QObject*> m_forms;
    QStringList m_formOrder;
    bool m_started = false;
};

int RunFileTranslator(QApplication& application, const TFileTranslatorOptions& options);

} // namespace wf
