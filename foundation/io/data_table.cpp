#include "foundation/io/data_table.h"

#include <QFile>

namespace wf {

QList<QStringList> ParseDataTable(QStringView text) {
    QList<QStringList> rows;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList fields;
        for (QStringView field : line.split(u'\t'))
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

QList<QStringList> ReadDataTable(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParseDataTable(QString::fromUtf8(file.readAll()));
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
