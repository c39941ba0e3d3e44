// quality-score: scores translations against a reference set (corpus BLEU-4, chrF2, WER), per kind of
// sentence and per line, and checks the scores against the floors kept for the set.
//
//   quality-score [options] HYPOTHESES REFERENCE_TSV
//   quality-score [options] --tool TRANSLATE --data DIR --pair en-de|de-en REFERENCE_TSV
//
// The floors are read from the row of the pair, or of the set --set names (en-de-2 for the second set).
// The second form translates the sources of the set in one run of the translate tool first.
// Exit codes: 0 scored (and every floor reached), 1 a score below its floor or the translation failed,
// 2 bad arguments or files, 77 skipped (the lexicon the dictionaries are built from is not installed).

#include "tools/quality-score/quality_report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

using namespace wf::quality;

namespace {

// Writes UTF-8 bytes whatever the locale is. The flush puts each part out before the next step
// begins, so a later message on stderr does not overtake it.
void write(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Hands the code back so that a check in main can report and leave in one return statement.
int fail(const QString& message, int code) {
    std::fprintf(stderr, "quality-score: %s\n", qPrintable(message));
    return code;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scores translations against a reference set."));
    parser.addHelpOption();
    const QCommandLineOption kinds(QStringLiteral("kinds"),
                                   QStringLiteral("Scores per kind (one label a line)."),
                                   QStringLiteral("file"));
    const QCommandLineOption lines(QStringLiteral("lines"),
                                   QStringLiteral("One row per line with its chrF."));
    const QCommandLineOption sort(QStringLiteral("sort"), QStringLiteral("With --lines: worst lines first."));
    const QCommandLineOption worst(QStringLiteral("worst"), QStringLiteral("The n worst lines by chrF."),
                                   QStringLiteral("n"));
    const QCommandLineOption tool(QStringLiteral("tool"),
                                  QStringLiteral("Translate the sources with this tool."),
                                  QStringLiteral("program"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("The dictionaries of the translation."),
                                  QStringLiteral("folder"));
    const QCommandLineOption pair(QStringLiteral("pair"),
                                  QStringLiteral("The language pair (en-de or de-en)."),
                                  QStringLiteral("pair"));
    const QCommandLineOption lexicon(QStringLiteral("lexicon"),
                                     QStringLiteral("Skip when this lexicon is not installed."),
                                     QStringLiteral("path"));
    const QCommandLineOption floors(QStringLiteral("floors"), QStringLiteral("Fail below the set's floors."),
                                    QStringLiteral("file"));
    const QCommandLineOption setName(QStringLiteral("set"),
                                     QStringLiteral("The set's row in the floors (default: the pair)."),
                                     QStringLiteral("name"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Write the translations here."),
                                    QStringLiteral("file"));
    parser.addOptions({kinds, lines, sort, worst, tool, data, pair, lexicon, floors, setName, output});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("[HYPOTHESES] REFERENCE_TSV"));
    parser.process(app);

    const bool translating = parser.isSet(tool);
    const QStringList files = parser.positionalArguments();
    // The reference set is the last file in both forms, which is why it is read with constLast
    // below. The hypotheses file exists only in the form without --tool.
    if (files.size() != (translating ? 1 : 2))
        return fail(QStringLiteral("give HYPOTHESES and REFERENCE_TSV, or --tool with REFERENCE_TSV"), 2);
    if (translating && (!parser.isSet(data) || !parser.isSet(pair)))
        return fail(QStringLiteral("--tool needs --data and --pair"), 2);
    // The pair is required even when --set names the row.
    if (parser.isSet(floors) && !parser.isSet(pair)) return fail(QStringLiteral("--floors needs --pair"), 2);
    // This comes before any file is read, so without the lexicon the program ends with 77 even if
    // the reference set could not be read.
    if (parser.isSet(lexicon) && !QFileInfo::exists(parser.value(lexicon))) {
        write(QStringLiteral("SKIPPED: the lexicon is not installed\n"));
        return 77;
    }
    // -1 means that the option was not given. 0 is a valid count and prints the table's heading
    // alone.
    int worstCount = -1;
    if (parser.isSet(worst)) {
        bool ok = false;
        worstCount = parser.value(worst).toInt(&ok);
        if (!ok || worstCount < 0) return fail(QStringLiteral("--worst needs a number"), 2);
    }

    QString error;
    const std::optional<ReferenceSet> set = ReadReferenceSet(files.constLast(), error);
    if (!set) return fail(error, 2);
    // Floors and labels are read and checked before the translation, which may take long, so a
    // mistake in either file shows at once.
    std::optional<Floors> floorValues;
    if (parser.isSet(floors)) {
        // The pair still names the translation direction when --set picks another row: --pair
        // en-de --set en-de-2 translates en-de and takes the floors of en-de-2.
        const QString row = parser.isSet(setName) ? parser.value(setName) : parser.value(pair);
        floorValues = ReadFloors(parser.value(floors), row, error);
        if (!floorValues) return fail(error, 2);
    }
    std::optional<QStringList> labels;
    if (parser.isSet(kinds)) {
        labels = ReadLines(parser.value(kinds), error);
        if (!labels) return fail(error, 2);
        // Labels belong to lines by position alone, so one missing label would shift every label
        // after it to the wrong sentence.
        if (labels->size() != set->References.size())
            return fail(QStringLiteral("%1 kind labels but %2 reference lines")
                            .arg(labels->size())
                            .arg(set->References.size()),
                        2);
    }

    std::optional<QStringList> hypotheses;
    if (translating) {
        hypotheses =
            TranslateLines(parser.value(tool), parser.value(data), parser.value(pair), set->Sources, error);
        // A failed translation ends with 1, while a hypotheses file that cannot be read ends with
        // 2 like the other bad files.
        if (!hypotheses) return fail(error, 1);
    } else {
        hypotheses = ReadLines(files.constFirst(), error);
        if (!hypotheses) return fail(error, 2);
    }
    // Hypotheses and references are also matched by position. Translated lines already have the
    // count of the sources, which equals that of the references, so this check matters for
    // hypotheses read from a file.
    if (hypotheses->size() != set->References.size())
        return fail(QStringLiteral("%1 hypothesis lines but %2 reference lines")
                        .arg(hypotheses->size())
                        .arg(set->References.size()),
                    2);
    // The translations are saved before scoring, so they can be looked at even when a floor is
    // missed. Opening, writing and committing are tried in that order, and the target is replaced
    // only by the last step.
    if (parser.isSet(output)) {
        QSaveFile file(parser.value(output));
        if (!file.open(QIODevice::WriteOnly) || file.write((hypotheses->join(u'\n') + u'\n').toUtf8()) < 0 ||
            !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(parser.value(output)), 2);
    }

    const Scores scores = ScoreAll(*hypotheses, set->References);
    write(SummaryText(scores));
    if (labels) write(KindsText(*labels, *hypotheses, set->References));
    // --lines takes precedence: with it --worst has no effect, and --sort decides the order.
    // --worst alone always sorts, so --worst 5 prints the five lines with the lowest chrF.
    if (parser.isSet(lines))
        write(LinesText(*set, *hypotheses, parser.isSet(sort)));
    else if (worstCount >= 0)
        write(LinesText(*set, *hypotheses, true, worstCount));
    // Without floors the scores are only reported, and the exit code is 0 however low they are.
    if (!floorValues) return 0;
    QString verdict;
    // The verdict is printed whether or not the scores pass, so the log shows how far each one is
    // from its floor.
    const bool passed = CheckFloors(scores, *floorValues, verdict);
    write(u'\n' + verdict);
    return passed ? 0 : 1;
}
