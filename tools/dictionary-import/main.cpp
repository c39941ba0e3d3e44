// dictionary-import: builds engdeu1.sg, deueng1.sg and the phrase files engdeu1.szw, deueng1.szw from the
// installed open lexicon.
//
//   dictionary-import [--lexicon FILE] [--output DIR] [--plain] [--quiet]
#include "foundation/language_table.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/store_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

using namespace wf;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the English-German dictionaries from the open lexicon."));
    parser.addHelpOption();
    QCommandLineOption lexiconOption(QStringLiteral("lexicon"), QStringLiteral("Lexicon file."),
                                     QStringLiteral("file"), QStringLiteral("/usr/share/trans/de-en"));
    QCommandLineOption outputOption(QStringLiteral("output"),
                                    QStringLiteral("Folder the dictionaries go to."), QStringLiteral("dir"),
                                    QStringLiteral("."));
    QCommandLineOption plainOption(QStringLiteral("plain"), QStringLiteral("Write plain text stores."));
    QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Print no statistics."));
    parser.addOptions({lexiconOption, outputOption, plainOption, quietOption});
    parser.process(app);

    QTextStream err(stderr);
    QFile file(parser.value(lexiconOption));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read the lexicon " << file.fileName() << ": " << file.errorString() << "\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();

    TDictionaryImport import;
    import.importLines(lines);

    const QDir output(parser.value(outputOption));
    if (!output.exists() && !QDir().mkpath(output.path())) {
        err << "Cannot create " << output.path() << "\n";
        return 1;
    }
    struct Store {
        const char* name;
        QStringList lines;
        int language;
    };
    Store stores[] = {
        {"engdeu1.sg", import.englishGermanLines(), LanguageEnglish},
        {"deueng1.sg", import.germanEnglishLines(), LanguageGerman},
        {"engdeu1.szw", import.englishPhraseLines(), LanguageEnglish},
        {"deueng1.szw", import.germanPhraseLines(), LanguageGerman},
    };
    for (Store& store : stores) {
        SortDictionaryLines(store.lines, store.language);
        QString error;
        const QString path = output.filePath(QString::fromLatin1(store.name));
        if (!WritePlainTextStore(path, store.lines, &error)) {
            err << "Cannot write " << path << ": " << error << "\n";
            return 1;
        }
    }
    if (!parser.isSet(quietOption)) {
        QTextStream out(stdout);
        out << import.statistics().report() << "time (ms)                   " << timer.elapsed() << "\n";
    }
    return 0;
}
