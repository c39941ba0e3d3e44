// dictionary-import: builds engdeu1.sg, deueng1.sg, the phrase files engdeu1.szw, deueng1.szw and the
// reference dictionaries deu1.so, eng1.so from the installed open lexicon.
//
//   dictionary-import [--lexicon FILE] [--output DIR] [--plain] [--quiet]
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/reference_forms.h"
#include "tools/dictionary-import/store_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

using namespace wf;
using namespace Qt::Literals::StringLiterals;

namespace {

// Writes one store and reads it back through the store classes. False when it cannot be written; a
// failed self-check is counted and reported, and the run goes on with the next store.
bool writeAndCheck(const QString& path, const QStringList& lines, TTransDictionary& dictionary, bool plain,
                   QTextStream& err, qint64& checkFailures, QString& report) {
    QString error;
    if (!WriteDictionaryStore(path, lines, dictionary, plain, &error)) {
        err << "Cannot write " << path << ": " << error << "\n";
        return false;
    }
    qint64 openMs = 0;
    const int failed = CheckDictionaryStore(path, lines, dictionary, plain, 997, &error, &openMs);
    if (failed != 0) {
        err << "Self-check of " << path << " failed: " << error << "\n";
        checkFailures += failed < 0 ? 1 : failed;
    }
    report +=
        u"open %1 (ms)"_s.arg(QFileInfo(path).fileName()).leftJustified(28) + QString::number(openMs) + u'\n';
    return true;
}

} // namespace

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
    QCommandLineOption plainOption(
        QStringLiteral("plain"),
        QStringLiteral("Write plain text stores for inspection (the programs read indexed stores)."));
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
    // The import model is freed before the reference dictionaries are generated, and the lexicon's text
    // as soon as it is read: each step holds only what it needs.
    auto import = std::make_unique<TDictionaryImport>();
    {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        file.close();
        import->importLines(lines);
    }
    for (const QString& refused : import->statistics().RefusedLines)
        err << "Refused lexicon " << refused << "\n";

    const QDir output(parser.value(outputOption));
    if (!output.exists() && !QDir().mkpath(output.path())) {
        err << "Cannot create " << output.path() << "\n";
        return 1;
    }
    // The stores are written as this build's programs read them: indexed and scrambled when the product
    // record asks for indexed stores, else as text; --plain writes text for inspection.
    const bool plain = parser.isSet(plainOption) || !CurrentAppConst().IndexedStores;
    const bool scrambled = !plain;
    struct Store {
        const char* name;
        ImportStore store;
        int kind;
        int source;
        int target;
    };
    const Store stores[] = {
        {"engdeu1.sg", ImportStore::EnglishGerman, KindMain, LanguageEnglish, LanguageGerman},
        {"deueng1.sg", ImportStore::GermanEnglish, KindMain, LanguageGerman, LanguageEnglish},
        {"engdeu1.szw", ImportStore::EnglishPhrases, 2, LanguageEnglish, LanguageGerman},
        {"deueng1.szw", ImportStore::GermanPhrases, 2, LanguageGerman, LanguageEnglish},
    };
    QTextStream out(stdout);
    const bool quiet = parser.isSet(quietOption);
    qint64 checkFailures = 0;
    QString report;
    for (const Store& store : stores) {
        auto dictionary = CreatePairDictionary(store.kind, store.source, store.target, scrambled);
        auto user = CreatePairDictionary(KindUser, store.source, store.target, scrambled);
        const QStringList lines = import->lines(store.store);
        import->checkRoundTrip(store.store, *dictionary, user.get());

        const QString path = output.filePath(QString::fromLatin1(store.name));
        if (!writeAndCheck(path, lines, *dictionary, plain, err, checkFailures, report)) return 1;
    }
    QList<TReferenceHeadword> germanHeadwords = import->referenceHeadwords(ImportStore::GermanEnglish);
    QList<TReferenceHeadword> englishHeadwords = import->referenceHeadwords(ImportStore::EnglishGerman);
    const TImportStatistics statistics = import->statistics();
    const QStringList roundTripExamples = import->roundTripExamples();
    import.reset();
    // The reference dictionaries: every form the generators make from the headwords of the main
    // dictionaries, leading back to its headword.
    struct Reference {
        const char* name;
        QList<TReferenceHeadword>* headwords;
        int language;
        int target;
    };
    const Reference references[] = {
        {"deu1.so", &germanHeadwords, LanguageGerman, LanguageEnglish},
        {"eng1.so", &englishHeadwords, LanguageEnglish, LanguageGerman},
    };
    for (const Reference& reference : references) {
        TReferenceStatistics referenceStatistics;
        const QStringList lines =
            BuildReferenceLines(*reference.headwords, reference.language, &referenceStatistics);
        reference.headwords->clear();
        auto dictionary = CreateReferenceDictionary(reference.language, reference.target, scrambled);
        const QString path = output.filePath(QString::fromLatin1(reference.name));
        report += QString::fromLatin1(reference.name) + u":\n"_s + referenceStatistics.report();
        if (!writeAndCheck(path, lines, *dictionary, plain, err, checkFailures, report)) return 1;
    }
    if (!quiet) {
        out << statistics.report() << report << "time (ms)                   " << timer.elapsed() << "\n";
        for (const QString& example : roundTripExamples)
            out << "round trip: " << example << "\n";
    }
    if (checkFailures > 0) return 2;
    return 0;
}
