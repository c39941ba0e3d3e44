// dictionary-import: builds engdeu1.sg, deueng1.sg, the phrase files engdeu1.szw, deueng1.szw and the
// reference dictionaries deu1.so, eng1.so from the installed open lexicon, with the authored core lexicon
// merged in, and writes the core's word categories (eng1.skt, deu1.skt, common1.skt) and collocations
// (engdeu1.skl, deueng1.skl). Beside each indexed store it writes the store's key index ("<store>.keys").
//
//   dictionary-import [--lexicon FILE] [--core DIR] [--output DIR] [--plain] [--quiet] [--progress]
//                     [--report FILE]
//
// --progress prints one line as each stage of the run begins (the whole import takes about a minute).
//
// --report writes the run's figures to FILE in sections ("[import]", "[core]", "[stores]", "[deu1.so]",
// "[eng1.so]", "[refused]", "[round trip]"), one "label  value" row each; the end-to-end tests read the
// dictionaries of one run and these figures instead of importing the lexicon again.
#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "tools/dictionary-import/core_lexicon.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/reference_forms.h"
#include "tools/dictionary-import/store_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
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
    QCommandLineOption coreOption(QStringLiteral("core"),
                                  QStringLiteral("Folder of the authored core lexicon."),
                                  QStringLiteral("dir"), DefaultCoreLexiconFolder());
    QCommandLineOption reportOption(QStringLiteral("report"),
                                    QStringLiteral("File the run's figures are written to."),
                                    QStringLiteral("file"));
    QCommandLineOption progressOption(QStringLiteral("progress"),
                                      QStringLiteral("Print a line as each stage of the import begins."));
    parser.addOptions(
        {lexiconOption, coreOption, outputOption, plainOption, quietOption, progressOption, reportOption});
    parser.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    // The stages: reading, importing, then each file written (4 stores, 3 category files, 2 collocation
    // files, 2 reference dictionaries).
    constexpr int stageCount = 13;
    int stage = 0;
    const bool showProgress = parser.isSet(progressOption);
    auto progress = [&](const QString& what) {
        if (!showProgress) return;
        out << u"[%1/%2] "_s.arg(++stage, 2).arg(stageCount) << what << Qt::endl;
    };
    QFile file(parser.value(lexiconOption));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read the lexicon " << file.fileName() << ": " << file.errorString() << "\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    // The core lexicon, read before the long import so that a missing file stops the run at once.
    const QDir coreFolder(parser.value(coreOption));
    QHash<QString, QStringList> core;
    progress(u"Reading the core lexicon in "_s + coreFolder.path() + u" and the lexicon "_s +
             file.fileName());
    for (const char* name : {TCoreLexiconFiles::EnglishGerman, TCoreLexiconFiles::GermanEnglish,
                             TCoreLexiconFiles::EnglishCategories, TCoreLexiconFiles::GermanCategories,
                             TCoreLexiconFiles::CommonCategories, TCoreLexiconFiles::EnglishCollocations,
                             TCoreLexiconFiles::GermanCollocations, TCoreLexiconFiles::EnglishGermanSubjects,
                             TCoreLexiconFiles::GermanEnglishSubjects}) {
        QString error;
        const QString path = coreFolder.filePath(QString::fromLatin1(name));
        if (!ReadCoreLexiconFile(path, core[QString::fromLatin1(name)], &error)) {
            err << "Cannot read the core lexicon file " << path << ": " << error << "\n";
            return 1;
        }
    }
    auto coreLines = [&core](const char* name) { return core.value(QString::fromLatin1(name)); };

    // The import model is freed before the reference dictionaries are generated, and the lexicon's text
    // as soon as it is read: each step holds only what it needs.
    auto import = std::make_unique<TDictionaryImport>();
    {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        file.close();
        progress(u"Importing %1 lexicon lines"_s.arg(lines.size()));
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
        const char* core;     // the core file merged in, or none
        const char* subjects; // the core file of subject marks applied after it, or none
    };
    const Store stores[] = {
        {"engdeu1.sg", ImportStore::EnglishGerman, KindMain, LanguageEnglish, LanguageGerman,
         TCoreLexiconFiles::EnglishGerman, TCoreLexiconFiles::EnglishGermanSubjects},
        {"deueng1.sg", ImportStore::GermanEnglish, KindMain, LanguageGerman, LanguageEnglish,
         TCoreLexiconFiles::GermanEnglish, TCoreLexiconFiles::GermanEnglishSubjects},
        {"engdeu1.szw", ImportStore::EnglishPhrases, 2, LanguageEnglish, LanguageGerman, nullptr, nullptr},
        {"deueng1.szw", ImportStore::GermanPhrases, 2, LanguageGerman, LanguageEnglish, nullptr, nullptr},
    };
    const bool quiet = parser.isSet(quietOption);
    qint64 checkFailures = 0;
    QString report;
    QString storeReport; // per main dictionary: the lexicon's lines and the lines written
    TCoreMergeStatistics coreStatistics;
    QHash<int, QStringList> mainLines; // the written main dictionary lines by source language
    for (const Store& store : stores) {
        progress(u"Writing "_s + output.filePath(QString::fromLatin1(store.name)));
        auto dictionary = CreatePairDictionary(store.kind, store.source, store.target, scrambled);
        auto user = CreatePairDictionary(KindUser, store.source, store.target, scrambled);
        QStringList lines = import->lines(store.store);
        const qsizetype lexiconLines = lines.size();
        import->checkRoundTrip(store.store, *dictionary, user.get());
        if (store.core) {
            const QStringList coreEntries = coreLines(store.core);
            for (const QString& problem : CheckCoreLines(coreEntries, *dictionary)) {
                err << store.core << ": " << problem << "\n";
                ++checkFailures;
            }
            lines = MergeCoreLines(lines, coreEntries, store.source == LanguageGerman, &coreStatistics);
            if (store.target == LanguageEnglish)
                for (QString& line : lines)
                    line = DropStrayVarietyMarks(line);
            if (store.subjects) {
                TSubjectMarkStatistics marks;
                lines = ApplySubjectMarks(lines, coreLines(store.subjects), &marks);
                for (const QString& line : marks.NotApplied)
                    err << store.subjects << ": not applied (no rendering or grammar code): " << line << "\n";
                storeReport += (QString::fromLatin1(store.subjects) + u" marked"_s).leftJustified(34) +
                               QString::number(marks.Marked) + u'\n';
                storeReport += (QString::fromLatin1(store.subjects) + u" appended"_s).leftJustified(34) +
                               QString::number(marks.Appended) + u'\n';
                storeReport += (QString::fromLatin1(store.subjects) + u" cleared"_s).leftJustified(34) +
                               QString::number(marks.Cleared) + u'\n';
                storeReport += (QString::fromLatin1(store.subjects) + u" new headwords"_s).leftJustified(34) +
                               QString::number(marks.NewHeadwords) + u'\n';
                for (const QString& headword : marks.NewHeadwordNames)
                    err << store.subjects << ": new headword (not in the lexicon): " << headword << "\n";
            }
            mainLines.insert(store.source, lines);
        }

        const QString path = output.filePath(QString::fromLatin1(store.name));
        if (!writeAndCheck(path, lines, *dictionary, plain, err, checkFailures, report)) return 1;
        storeReport += (QString::fromLatin1(store.name) + u" lexicon lines"_s).leftJustified(28) +
                       QString::number(lexiconLines) + u'\n';
        storeReport += (QString::fromLatin1(store.name) + u" lines"_s).leftJustified(28) +
                       QString::number(lines.size()) + u'\n';
    }
    // The word categories: the authored lines, with members seeded from the marks of the main
    // dictionaries, expanded; the common file holds names the same in both languages.
    struct Categories {
        const char* name;
        const char* core;
        int kind;
        int language;
        bool seeded;
    };
    const Categories categories[] = {
        {"eng1.skt", TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, true},
        {"deu1.skt", TCoreLexiconFiles::GermanCategories, 8, LanguageGerman, true},
        {"common1.skt", TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, false},
    };
    for (const Categories& c : categories) {
        progress(u"Writing "_s + output.filePath(QString::fromLatin1(c.name)));
        QStringList source = coreLines(c.core);
        if (c.seeded) source += SeedCategoryLines(mainLines.value(c.language), c.language == LanguageGerman);
        if (c.kind == 9)
            source += SharedCategoryLines(coreLines(TCoreLexiconFiles::EnglishCategories)) +
                      SharedCategoryLines(coreLines(TCoreLexiconFiles::GermanCategories));
        const QStringList lines = BuildCategoryLines(source, c.language);
        TTransCategoriesDictionary dictionary(c.kind, 4, c.language, c.language);
        dictionary.Scrambled = scrambled;
        dictionary.ConfigureStore();
        report += QString::fromLatin1(c.name).leftJustified(28) + QString::number(lines.size()) +
                  u" categories\n"_s;
        const QString path = output.filePath(QString::fromLatin1(c.name));
        if (!writeAndCheck(path, lines, dictionary, plain, err, checkFailures, report)) return 1;
    }
    // The collocations of both directions.
    struct Collocations {
        const char* name;
        const char* core;
        int source;
        int target;
    };
    const Collocations collocations[] = {
        {"engdeu1.skl", TCoreLexiconFiles::EnglishCollocations, LanguageEnglish, LanguageGerman},
        {"deueng1.skl", TCoreLexiconFiles::GermanCollocations, LanguageGerman, LanguageEnglish},
    };
    for (const Collocations& c : collocations) {
        progress(u"Writing "_s + output.filePath(QString::fromLatin1(c.name)));
        const QStringList lines = BuildCollocationLines(coreLines(c.core), c.source, c.target);
        TTransCollocationsDictionary dictionary(10, 4, c.source, c.target);
        dictionary.Scrambled = scrambled;
        dictionary.ConfigureStore();
        report += QString::fromLatin1(c.name).leftJustified(28) + QString::number(lines.size()) +
                  u" collocations\n"_s;
        const QString path = output.filePath(QString::fromLatin1(c.name));
        if (!writeAndCheck(path, lines, dictionary, plain, err, checkFailures, report)) return 1;
    }
    // The core lexicon's headwords count as much as the lexicon's: a closed word the core codes anew ("his" a
    // determiner where the lexicon has a pronoun) is found with the core's class.
    QList<TReferenceHeadword> germanHeadwords =
        import->referenceHeadwords(ImportStore::GermanEnglish, mainLines.value(LanguageGerman));
    QList<TReferenceHeadword> englishHeadwords =
        import->referenceHeadwords(ImportStore::EnglishGerman, mainLines.value(LanguageEnglish));
    const TImportStatistics statistics = import->statistics();
    const QStringList roundTripExamples = import->roundTripExamples();
    mainLines.clear();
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
        progress(u"Writing "_s + output.filePath(QString::fromLatin1(reference.name)));
        TReferenceStatistics referenceStatistics;
        const QStringList lines =
            BuildReferenceLines(*reference.headwords, reference.language, &referenceStatistics);
        reference.headwords->clear();
        auto dictionary = CreateReferenceDictionary(reference.language, reference.target, scrambled);
        const QString path = output.filePath(QString::fromLatin1(reference.name));
        report += QString::fromLatin1(reference.name) + u":\n"_s + referenceStatistics.report();
        storeReport += u'[' + QString::fromLatin1(reference.name) + u"]\n"_s + referenceStatistics.report();
        if (!writeAndCheck(path, lines, *dictionary, plain, err, checkFailures, report)) return 1;
    }
    if (parser.isSet(reportOption)) {
        QString text = u"[import]\n"_s + statistics.report() + u"[core]\n"_s + coreStatistics.report() +
                       u"[stores]\n"_s + storeReport + u"[refused]\n"_s;
        for (const QString& refused : statistics.RefusedLines)
            text += refused + u'\n';
        text += u"[round trip]\n"_s;
        for (const QString& example : roundTripExamples)
            text += example + u'\n';
        QSaveFile reportFile(parser.value(reportOption));
        if (!reportFile.open(QIODevice::WriteOnly) || reportFile.write(text.toUtf8()) < 0 ||
            !reportFile.commit()) {
            err << "Cannot write " << reportFile.fileName() << ": " << reportFile.errorString() << "\n";
            return 1;
        }
    }
    if (!quiet) {
        out << statistics.report() << coreStatistics.report() << report << "time (ms)                   " << timer.elapsed() << "\n";
        for (const QString& example : roundTripExamples)
            out << "round trip: " << example << "\n";
    }
    if (checkFailures > 0) return 2;
    return 0;
}
