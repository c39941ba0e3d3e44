#include "tools/dictionary-import/store_output.h"

#include "foundation/collation.h"

#include <QSaveFile>
#include <algorithm>

namespace wf {

QString LineHeadword(const QString& line) {
    const qsizetype sep = line.indexOf(u'_');
    return sep < 0 ? line : line.left(sep);
}

void SortDictionaryLines(QStringList& lines, int languageNumber) {
    struct Keyed {
        QString Key;
        QString Line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        keyed.push_back({LineHeadword(line), line});
    std::stable_sort(keyed.begin(), keyed.end(), [languageNumber](const Keyed& a, const Keyed& b) {
        return CompareForLanguage(a.Key, b.Key, languageNumber, DefaultCompareOptions) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        lines[qsizetype(i)] = std::move(keyed[i].Line);
}

bool WritePlainTextStore(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QByteArray data("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }
    if (file.write(data) != data.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace wf
