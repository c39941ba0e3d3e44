#include "foundation/io/data_table.h"

#include <QFile>
#include <QtDebug>

#include <mutex>
#include <utility>

namespace wf {

QList<QStringList> ParseDataTable(QStringView text) {
    QList<QStringList> rows;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // The fields are made in a list of their number, without a list of views first.
        QStringList fields;
        fields.reserve(line.count(u'\t') + 1);
        for (QStringView field : line.tokenize(u'\t'))
            fields.append(field.toString());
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
        if (!QFile::exists(path))
            problems.append(QStringLiteral("Data table %1 is missing").arg(path));
        else if (ReadDataTable(path).isEmpty())
            problems.append(QStringLiteral("Data table %1 is empty").arg(path));
    }
    return problems;
}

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
