/*
 * Reads the line-based inputs of a quality run, obtains translations from an external tool and
 * lays out scores as text. The file readers share one line reader, and a failure comes back as an
 * empty optional with the reason in the caller's error string. Source, hypothesis, reference and
 * kind label are tied together only by their line index, so the readers keep empty lines and the
 * tables count by index. The scoring itself is left to the functions of the scoring header, which
 * are called for a whole set, for one kind or for a single sentence.
 */
#include "tools/quality-score/quality_report.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <vector>

namespace wf::quality {

std::optional<QStringList> ReadLines(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringList lines = QString::fromUtf8(data).split(u'\n');
    // Text that ends in a newline splits into one empty item too many: "a\nb\n" gives "a", "b" and
    // "". Only that one is dropped, so a real empty line before it keeps its place. An empty file
    // gives an empty list, which is not an error.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

std::optional<ReferenceSet> ReadReferenceSet(const QString& path, QString& error) {
    const std::optional<QStringList> lines = ReadLines(path, error);
    if (!lines) return std::nullopt;
    ReferenceSet set;
    for (qsizetype n = 0; n < lines->size(); ++n) {
        const QString& line = lines->at(n);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            // Both lists grow by one for each line, here with an empty source, so the same index
            // always means the same line.
            set.Sources << QString();
            set.References << line;
            continue;
        }
        // A second tab leaves open where the reference starts, so the whole set is refused. The
        // message counts lines from 1.
        if (line.indexOf(u'\t', tab + 1) >= 0) {
            error = QStringLiteral("%1:%2: more than one tab").arg(path).arg(n + 1);
            return std::nullopt;
        }
        set.Sources << line.left(tab);
        set.References << line.mid(tab + 1);
    }
    return set;
}

QString SummaryText(const Scores& scores) {
    const BleuScore& bleu = scores.Bleu;
    // A set without reference tokens gets the ratio 0 instead of a division by zero.
    const double ratio =
        bleu.ReferenceLength > 0 ? double(bleu.HypothesisLength) / double(bleu.ReferenceLength) : 0.0;
    QString text = QString::asprintf("lines %d\n", scores.Lines);
    text += QString::asprintf("BLEU  %6.2f  (precisions %.1f/%.1f/%.1f/%.1f, BP %.3f, length ratio %.3f, "
                              "hyp %lld / ref %lld tokens)\n",
                              bleu.Score, bleu.Precisions[0], bleu.Precisions[1], bleu.Precisions[2],
                              bleu.Precisions[3], bleu.BrevityPenalty, ratio,
                              qlonglong(bleu.HypothesisLength), qlonglong(bleu.ReferenceLength));
    text += QString::asprintf("chrF  %6.2f\n", scores.Chrf);
    text += QString::asprintf("WER   %6.2f  (%lld edits / %lld reference words)\n", scores.Wer.Score,
                              qlonglong(scores.Wer.Edits), qlonglong(scores.Wer.ReferenceWords));
    return text;
}

QString KindsText(const QStringList& kinds, const QStringList& hypotheses, const QStringList& references) {
    QStringList order;
    std::map<QString, std::pair<QStringList, QStringList>> groups;
    // The shortest list sets the limit, which keeps every index below valid when the lengths
    // differ.
    const qsizetype lines = std::min({kinds.size(), hypotheses.size(), references.size()});
    for (qsizetype i = 0; i < lines; ++i) {
        auto [group, added] = groups.try_emplace(kinds[i]);
        if (added) order << kinds[i];
        group->second.first << hypotheses[i];
        group->second.second << references[i];
    }
    QString text = QString::asprintf("\n%-12s %5s %7s %7s %7s\n", "kind", "lines", "BLEU", "chrF", "WER");
    for (const QString& kind : order) {
        const auto& [hyps, refs] = groups[kind];
        // Each group is scored anew as a set of its own, with the same function that scores the
        // whole set.
        const Scores scores = ScoreAll(hyps, refs);
        text += QString::asprintf("%-12s %5d %7.2f %7.2f %7.2f\n", kind.toUtf8().constData(), scores.Lines,
                                  scores.Bleu.Score, scores.Chrf, scores.Wer.Score);
    }
    return text;
}

QString LinesText(const ReferenceSet& set, const QStringList& hypotheses, bool sorted, int limit) {
    struct Row {
        // The original index travels with the score, so the texts can still be found after
        // sorting.
        qsizetype Line;
        double Chrf;
    };
    std::vector<Row> rows;
    const qsizetype lines = std::min(hypotheses.size(), set.References.size());
    for (qsizetype i = 0; i < lines; ++i)
        rows.push_back({i, SentenceChrf(hypotheses[i], set.References[i])});
    // A stable sort leaves lines with equal chrF in file order.
    if (sorted)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.Chrf < b.Chrf; });
    // Cutting after the sort makes the limit keep the worst lines; unsorted, it keeps the first
    // ones. The test for a negative limit has to come before the cast to an unsigned size.
    if (limit >= 0 && rows.size() > size_t(limit)) rows.resize(size_t(limit));
    QString text = QStringLiteral("\nline\tchrF\tsource\thypothesis\treference\n");
    for (const Row& row : rows)
        text += QString::asprintf("%lld\t%.2f\t", qlonglong(row.Line + 1), row.Chrf) + set.Sources[row.Line] +
                u'\t' + hypotheses[row.Line] + u'\t' + set.References[row.Line] + u'\n';
    return text;
}

std::optional<Floors> ReadFloors(const QString& path, const QString& pair, QString& error) {
    const std::optional<QStringList> lines = ReadLines(path, error);
    if (!lines) return std::nullopt;
    // Stops at the first row of the wanted name, so a later duplicate is ignored. A malformed row
    // above it fails the whole read, while rows below it are not looked at.
    for (qsizetype n = 0; n < lines->size(); ++n) {
        const QString line = lines->at(n).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        bool bleuOk = false, chrfOk = false;
        Floors floors;
        // Both flags stay false unless there are exactly three columns, so a wrong column count
        // and a bad number end in the same error. Trimming the line also removes a trailing tab,
        // so a row with an empty last column counts as two columns.
        if (cols.size() == 3) {
            floors.Bleu = cols[1].trimmed().toDouble(&bleuOk);
            floors.Chrf = cols[2].trimmed().toDouble(&chrfOk);
        }
        if (!bleuOk || !chrfOk) {
            error =
                QStringLiteral("%1:%2: bad line (pair<TAB>BLEU<TAB>chrF): %3").arg(path).arg(n + 1).arg(line);
            return std::nullopt;
        }
        if (cols[0].trimmed() == pair) return floors;
    }
    error = QStringLiteral("%1: no floors for %2").arg(path, pair);
    return std::nullopt;
}

bool CheckFloors(const Scores& scores, const Floors& floors, QString& report) {
    bool passed = true;
    auto check = [&](const char* name, double score, double floor) {
        // A score equal to its floor passes. The comparison uses the full value and the report
        // shows two decimals, so 29.996 against 30 fails although it prints as 30.00.
        const bool below = score < floor;
        // Both measures are checked even after a failure, so the report always has both lines.
        // With a floor of 30, a score of 31 passes and gets the note about raising it.
        passed = passed && !below;
        report += QString::asprintf("%s %s %.2f, floor %.2f", below ? "FAIL" : "ok  ", name, score, floor);
        // A floor far below the score no longer guards what was reached.
        if (!below && score >= floor + 1.0) report += QStringLiteral(" (raise the floor)");
        report += u'\n';
    };
    check("BLEU", scores.Bleu.Score, floors.Bleu);
    check("chrF", scores.Chrf, floors.Chrf);
    return passed;
}

std::optional<QStringList> TranslateLines(const QString& tool, const QString& data, const QString& pair,
                                          const QStringList& lines, QString& error) {
    // The folder is removed with its contents when this object goes out of scope, on every return
    // path.
    QTemporaryDir work;
    if (!work.isValid()) {
        error = QStringLiteral("cannot make a temporary folder");
        return std::nullopt;
    }
    const QString inputPath = work.filePath(QStringLiteral("input.txt"));
    QFile input(inputPath);
    if (!input.open(QIODevice::WriteOnly) || input.write((lines.join(u'\n') + u'\n').toUtf8()) < 0) {
        error = QStringLiteral("cannot write %1").arg(inputPath);
        return std::nullopt;
    }
    // Closing writes out what is still buffered, so the tool finds the complete input when it
    // starts.
    input.close();
    QProcess process;
    // The tool reads the user's settings: a folder of its own keeps the run apart from them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(env);
    // The arguments go to the program as a list without a shell, so paths with spaces need no
    // quoting.
    process.start(tool, {QStringLiteral("--pair"), pair, QStringLiteral("--data"), data, inputPath});
    // Waits for up to one hour. A tool that cannot be started, runs too long, crashes or returns a
    // code other than 0 ends here.
    if (!process.waitForFinished(60 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Only the last 4000 characters of the tool's error output are kept in the message.
        error = QStringLiteral("translate failed (%1): %2")
                    .arg(process.exitCode())
                    .arg(QString::fromUtf8(process.readAllStandardError()).right(4000));
        return std::nullopt;
    }
    QStringList outputs = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (outputs.size() < lines.size()) {
        error = QStringLiteral("translate wrote %1 lines for %2").arg(outputs.size()).arg(lines.size());
        return std::nullopt;
    }
    // Output that ends in a newline has one empty item too many: three lines split into four.
    // Cutting to the input count drops it, so outputs[i] pairs with lines[i].
    outputs.resize(lines.size());
    return outputs;
}

} // namespace wf::quality
