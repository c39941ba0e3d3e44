// Wrenfield, the translator: the program over the windows of translator/main.
//
//   Wrenfield [/trans<pair>|/extdict<pair>|/trintplugin<pair>|/trfile<pair>] [/m] [--data DIR] [FILE]
//
// The mode switch and its pair letters ("/transende") choose the program mode and the language pair; a
// file named is opened in the first tab. --data names the folder of the dictionaries (by default the
// program's folder, or share/wrenfield of an installed tree).

#include "translator/main/program_startup.h"
#include "platform/heap_pages.h"

#if WRENFIELD_SPEECH
#include "platform/speech/espeak_speech_engine.h"
#include "platform/speech/pocketsphinx_recognizer.h"
#endif

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    wf::PreferLargeHeapPages();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wrenfield"));
    QApplication::setDesktopFileName(QStringLiteral("wrenfield"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("English and German translator."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the dictionaries."),
                                        QStringLiteral("folder"));
    parser.addOption(dataOption);
    parser.addPositionalArgument(QStringLiteral("arguments"),
                                 QStringLiteral("A mode switch with its pair letters (/transende), /m, a file."),
                                 QStringLiteral("[/trans<pair>] [/m] [FILE]"));
    parser.process(application);

#if WRENFIELD_SPEECH
    wf::InstallSpeechEngineFactory(wf::MakeEspeakSpeechEngine);
    // Dictation where the recogniser was built in (an empty factory otherwise).
    wf::InstallSpeechRecognizerFactory(wf::PocketSphinxRecognizerFactory());
#endif

    wf::TStartupOptions options;
    options.Arguments = parser.positionalArguments();
    options.DataFolder = parser.value(dataOption);
    return wf::RunTranslator(application, options);
}
