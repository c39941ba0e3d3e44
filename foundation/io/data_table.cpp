/*
 * Turns tab-separated tables into rows of fields. Text flows from ReadDataTableText through
 * ParseDataTable to the caller; a resource that cannot be opened becomes an empty text and so
 * gives no rows, while its path goes into a process-wide list guarded by a mutex. CheckDataTables
 * tries a set of paths in advance and turns what it finds into messages.
 */
#include "foundation/io/data_table.h"

#include <QFile>
#include <QVarLengthArray>
#include <QtDebug>

#include <mutex>
#include <utility>

namespace wf {

QList<QStringList> ParseDataTable(QStringView text) {
    QList<QStringList> rows;
    // Lines and fields are found with the character search (the tables are read whole, some on the first
    // sentence); the fields are made in a list of their number.
    QVarLengthArray<qsizetype, 32> tabs;
    // start may equal the size: a text ending in a line break then yields a last empty line, which
    // is skipped, and start moves to size + 1, which ends the loop.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        QStringView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        tabs.clear();
        for (qsizetype tab = line.indexOf(u'\t'); tab >= 0; tab = line.indexOf(u'\t', tab + 1))
            tabs.append(tab);
        // The line's end acts as a closing tab, so n tabs give n + 1 fields: "a\t\tb" has the
        // stops 1, 2 and 4 and gives "a", "" and "b".
        tabs.append(line.size());
        QStringList fields;
        fields.reserve(tabs.size());
        qsizetype from = 0;
        for (const qsizetype to : tabs) {
            fields.append(line.sliced(from, to - from).toString());
            from = to + 1;
        }
        rows.append(std::move(fields));
    }
    return rows;
}

namespace {

struct MissingTables {
    std::mutex mutex;
    QStringList paths;
};

MissingTables& missingTables() {
    static MissingTables missing;
    return missing;
}

} // namespace

QString ReadDataTableText(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Data table %s is missing from the program: the build is incomplete",
                  qPrintable(resourcePath));
        std::lock_guard lock(missingTables().mutex);
        if (!missingTables().paths.contains(resourcePath)) missingTables().paths.append(resourcePath);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QList<QStringList> ReadDataTable(const QString& resourcePath) {
    return ParseDataTable(ReadDataTableText(resourcePath));
}

QStringList MissingDataTables() {
    std::lock_guard lock(missingTables().mutex);
    return missingTables().paths;
}

QStringList CheckDataTables(const QStringList& resourcePaths) {
    QStringList problems;
    for (const QString& path : resourcePaths) {
        // Testing existence first keeps a missing table from being reported as empty; one with
        // nothing but "#" lines does count as empty.
        if (!QFile::exists(path))
            problems.append(QStringLiteral("Data table %1 is missing").arg(path));
        else if (ReadDataTable(path).isEmpty())
            problems.append(QStringLiteral("Data table %1 is empty").arg(path));
    }
    return problems;
}

// Items may have spaces around them and must lie in 0 to 65535. On false, numbers keeps the items
// before the bad one: "53,x" leaves 53. An empty text is one empty item, so it fails too.
bool ParseNumberList(const QString& text, QList<int>& numbers) {
    numbers.clear();
    for (QStringView item : QStringView(text).split(u',')) {
        bool ok = false;
        const uint value = item.trimmed().toUInt(&ok);
        if (!ok || value > 0xFFFF) return false;
        numbers.append(int(value));
    }
    return true;
}

} // namespace wf
