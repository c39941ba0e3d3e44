// WrenfieldFile, the batch file translator: the program over the windows of file-translator/ui.
//
//   WrenfieldFile [/trfile<pair>] [--data DIR]
//
// The list of files, their targets and directions is kept between runs. --data names the folder of the
// dictionaries (by default the program's folder, or share/wrenfield of an installed tree).

#include "file-translator/ui/file_translator_program.h"
#include "platform/heap_pages.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    wf::PreferLargeHeapPages();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WrenfieldFile"));
    QApplication::setDesktopFileName(QStringLiteral("WrenfieldFile"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Batch translator of English and German documents."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the dictionaries."),
                                        QStringLiteral("folder"));
    parser.addOption(dataOption);
    parser.addPositionalArgument(QStringLiteral("switch"),
                                 QStringLiteral("A mode switch with its pair letters."),
                                 QStringLiteral("[/trfile<pair>]"));
    parser.process(application);

    wf::TFileTranslatorOptions options;
    options.Arguments = parser.positionalArguments();
    options.DataFolder = parser.value(dataOption);
    return wf::RunFileTranslator(application, options);
}
