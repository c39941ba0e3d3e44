#include "foundation/product/gui_texts.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/io/stored_text.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Undoes the cell escapes: \t tab, \r CR, \n LF, \\ backslash. A backslash before any other character,
// or at the end of the cell, is kept as it is.
QString decodeCell(QStringView cell) {
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != u'\\' || i + 1 >= cell.size()) {
            out += c;
            continue;
        }
        switch (cell[i + 1].unicode()) {
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'n': out += u'\n'; break;
        case u'\\': out += u'\\'; break;
        default: out += c; continue; // not an escape: keep the backslash, read the next character normally
        }
        ++i;
    }
    // The two characters backslash and n inside a text mark a line break.
    return UnescapeLineBreaks(out);
}

std::vector<GuiTextRow> guiTextTableFromRows(const QList<QStringList>& rows) {
    std::vector<GuiTextRow> table(GuiTextMaxId + 1);
    for (const QStringList& cells : rows) {
        bool ok = false;
        const int id = cells.first().toInt(&ok);
        if (!ok || id < 1 || id > GuiTextMaxId) continue;
        GuiTextRow row;
        for (qsizetype column = 0; column < GuiTextColumnCount && column + 1 < cells.size(); ++column)
            row[std::size_t(column)] = decodeCell(cells[column + 1]);
        table[id] = std::move(row);
    }
    return table;
}

const std::vector<GuiTextRow>& guiTextTable() {
    static const std::vector<GuiTextRow> table =
        guiTextTableFromRows(ReadDataTable(u":/foundation/product/gui_texts.tsv"_s));
    return table;
}

// Text ids of the unit names, by measurement unit 1-29.
constexpr std::array<int, MeasureUnitCount + 1> UnitTextIds = {
    0,    2072, 2100, 2073, 2102, 2074, 2075, 2076, 2077, 2079, 2080, 2081, 2082, 2083, 2084,
    2086, 2085, 2089, 2099, 2087, 2090, 2091, 2101, 2092, 2093, 2094, 2095, 2096, 2097, 2098};

} // namespace

std::vector<GuiTextRow> ParseGuiTextTable(QStringView text) {
    return guiTextTableFromRows(ParseDataTable(text));
}

QString GetGuiText(int languageIndex, int id) {
    if (id < 1 || id > GuiTextMaxId) return {};
    const int column = LanguageToTextColumn(languageIndex);
    if (column < 0 || column >= GuiTextColumnCount) return {};
    return guiTextTable()[id][column];
}

int UnitNameTextId(int unit) {
    if (unit < 1 || unit > MeasureUnitCount) return 0;
    return UnitTextIds[unit];
}

QString GetUnitName(int languageIndex, int unit) {
    const int id = UnitNameTextId(unit);
    return id == 0 ? QString() : GetGuiText(languageIndex, id);
}

QString WithoutAccessKey(const QString& caption) {
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += caption[i];
    }
    return result;
}

QString FormatGuiText(const QString& pattern, const QStringList& values) {
    QString result;
    result.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()) {
            const QChar kind = pattern[i + 1];
            if (kind == u'%') {
                result += u'%';
                ++i;
                continue;
            }
            if ((kind == u's' || kind == u'd') && next < values.size()) {
                result += values[next++];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace wf
