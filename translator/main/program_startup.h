#pragma once

// The translator's start-up and shut-down: one function that creates the program's global objects in
// their order (product record, settings object, dictionary opening, the language analysers), the main
// window, then the forms of the start-up table; shows the intro window while the options and the
// dictionaries load; runs the event loop; and frees everything in the reverse order.

#include "foundation/product/product_record.h"
#include "program-ui/startup_support.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

namespace wf {

class TDictionaryOpening;

struct TStartupOptions {
    // The program's arguments without the program file: a mode switch with its pair ("/trans" + "ende"),
    // "/m", and the files to open.
    QStringList Arguments;
    // The folder of the dictionaries; empty: found from the program's place (FindProgramDataFolder).
    QString DataFolder;
    // The product record to run with in place of this build's (tests of the modes a record refuses).
    std::optional<TOBWAppConst> Record;
};

class TTranslatorProgram {
public:
    explicit TTranslatorProgram(TStartupOptions options);
    // Frees what Start made, in reverse order.
    ~TTranslatorProgram();
    TTranslatorProgram(const TTranslatorProgram&) = delete;
    TTranslatorProgram& operator=(const TTranslatorProgram&) = delete;

    // Everything before the event loop. False (with the problems shown) when the program's own data
    // tables are broken.
    bool Start();
    // Shows the main window (unless the program starts hidden), opens the file named on the command line
    // and runs the event loop; its result is the program's exit code.
    int Run(QApplication& application);
    // The dictionaries are still being opened behind the shown window.
    bool DictionariesOpening() const;

private:
    TStartupOptions m_options;
    // The mode switch and pair, "/m" (what the settings object reads), and the files named.
    QStringList m_switches;
    QStringList m_files;
    std::unique_ptr<TDictionaryOpening> m_opening;
    bool m_started = false;
};

// Start, Run and the shut-down in one.
int RunTranslator(QApplication& application, const TStartupOptions& options);

} // namespace wf
