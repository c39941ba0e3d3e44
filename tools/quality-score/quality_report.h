// The quality report of a development set: the reference file, the translations (read from a file or made by
// one run of the translate tool), the scores of the whole set and per kind, the lines by sentence chrF and
// the floors a set's scores must reach.
#pragma once

#include "tools/quality-score/scoring.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wf::quality {

// The lines of a UTF-8 file (a leading byte-order mark dropped, "\r\n" read as "\n", no empty last line).
std::optional<QStringList> ReadLines(const QString& path, QString& error);

// A reference set: "source<TAB>reference" a line; a line without a tab is a reference without its source.
struct ReferenceSet {
    QStringList Sources;
    QStringList References;
};

std::optional<ReferenceSet> ReadReferenceSet(const QString& path, QString& error);

// The summary: line count, BLEU with its precisions, brevity penalty and lengths, chrF and WER.
QString SummaryText(const Scores& scores);
// One row per kind, in the order the kinds first occur; kinds[i] labels line i.
QString KindsText(const QStringList& kinds, const QStringList& hypotheses, const QStringList& references);
// One row per line: number, sentence chrF, source, hypothesis, reference; worst first when sorted, at most
// limit rows (all with limit < 0).
QString LinesText(const ReferenceSet& set, const QStringList& hypotheses, bool sorted, int limit = -1);

// The lowest scores a pair's set must reach, from a floors file: "pair<TAB>BLEU<TAB>chrF" a line, "#" lines
// and empty lines are notes.
struct Floors {
    double Bleu = 0.0;
    double Chrf = 0.0;
};

std::optional<Floors> ReadFloors(const QString& path, const QString& pair, QString& error);

// The verdict on the scores: one line per measure; false when a score is below its floor.
bool CheckFloors(const Scores& scores, const Floors& floors, QString& report);

// Translates the lines in one run of the translate tool (its settings kept apart from the user's); the
// output has one line per input line.
std::optional<QStringList> TranslateLines(const QString& tool, const QString& data, const QString& pair,
                                          const QStringList& lines, QString& error);

} // namespace wf::quality
