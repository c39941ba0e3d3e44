/*
 * Parses two tab-separated resource tables into row structs and picks the caption that fits the
 * interface language. Both accessors go through readTable on their first call, keep the result in
 * a function-local static and return that same list by reference from then on. The caption
 * functions share one column rule, so the order Polish, English, German has to match in the files,
 * the structs and the fixed captions.
 */
#include "translator/dictionary-window/user_word_tables.h"

#include "foundation/language/language_table.h"

#include <QFile>
#include <QStringList>

namespace wf {

namespace {

// The result indexes three-element arrays without a check, so it has to stay within 0 to 2.
int captionColumn(int interfaceLanguage) {
    if (interfaceLanguage == LanguageEnglish) return 1;
    if (interfaceLanguage == LanguageGerman) return 2;
    return 0;
}

// The data lines of a table file split at tabs; comments and short lines are skipped.
QList<QStringList> readTable(const QString& path, int columns) {
    QList<QStringList> rows;
    QFile file(path);
    // An unreadable file gives an empty list, which the accessors' statics then keep until the
    // program ends.
    if (!file.open(QIODevice::ReadOnly)) return rows;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(u'\n')) {
        QString trimmed = line;
        // Without this the last caption of a file with CRLF line ends would carry the carriage
        // return.
        if (trimmed.endsWith(u'\r')) trimmed.chop(1);
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        const QStringList cells = trimmed.split(u'\t');
        // columns is a minimum that lets the accessors index cells unchecked; empty cells count,
        // and extra ones are ignored.
        if (cells.size() < columns) continue;
        rows.append(cells);
    }
    return rows;
}

} // namespace

QString TSlowoRodzajInfo::Caption(int interfaceLanguage) const { return Captions[captionColumn(interfaceLanguage)]; }

QString TSlowoOdmianaInfo::Caption(int interfaceLanguage) const {
    return Captions[captionColumn(interfaceLanguage)];
}

const QList<TSlowoRodzajInfo>& GenderChoices() {
    static const QList<TSlowoRodzajInfo> table = [] {
        QList<TSlowoRodzajInfo> rows;
        for (const QStringList& cells : readTable(QStringLiteral(":/translator_dictionary_window/user_word_genders.tsv"), 6)) {
            TSlowoRodzajInfo row;
            // A cell that does not read as a number becomes 0.
            row.Language = quint8(cells[0].toInt());
            row.WordClass = quint8(cells[1].toInt());
            row.Code = cells[2];
            for (int i = 0; i < 3; ++i)
                row.Captions[i] = cells[3 + i];
            rows.append(row);
        }
        return rows;
    }();
    return table;
}

const QList<TSlowoOdmianaInfo>& InflectionChoices() {
    static const QList<TSlowoOdmianaInfo> table = [] {
        QList<TSlowoOdmianaInfo> rows;
        for (const QStringList& cells :
             readTable(QStringLiteral(":/translator_dictionary_window/user_word_inflections.tsv"), 7)) {
            TSlowoOdmianaInfo row;
            row.Language = quint8(cells[0].toInt());
            row.WordClass = quint8(cells[1].toInt());
            row.GenderCode = cells[2];
            row.InflectionCode = cells[3];
            // Captions start one column later than in the gender table, after the extra code; 4 +
            // 2 = 6 is the last of the seven cells required.
            for (int i = 0; i < 3; ++i)
                row.Captions[i] = cells[4 + i];
            rows.append(row);
        }
        return rows;
    }();
    return table;
}

QString DoNotInflectCaption(int interfaceLanguage) {
    static const QString captions[3] = {QStringLiteral("(nie odmieniaj)"), QStringLiteral("(do not inflect)"),
                                        QStringLiteral("(nicht flektieren)")};
    return captions[captionColumn(interfaceLanguage)];
}

} // namespace wf
