#include "foundation/gui_texts.h"

#include "foundation/language_table.h"

#include <QFile>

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
    out.replace(u"\\n"_s, u"\r\n"_s);
    return out;
}

const std::vector<GuiTextRow>& guiTextTable() {
    static const std::vector<GuiTextRow> table = [] {
        QFile file(u":/foundation/gui_texts.tsv"_s);
        if (!file.open(QIODevice::ReadOnly)) return std::vector<GuiTextRow>(GuiTextMaxId + 1);
        return ParseGuiTextTable(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

// Text ids of the unit names, by measurement unit 1-29.
constexpr std::array<int, MeasureUnitCount + 1> UnitTextIds = {
    0,    2072, 2100, 2073, 2102, 2074, 2075, 2076, 2077, 2079, 2080, 2081, 2082, 2083, 2084,
    2086, 2085, 2089, 2099, 2087, 2090, 2091, 2101, 2092, 2093, 2094, 2095, 2096, 2097, 2098};

} // namespace

std::vector<GuiTextRow> ParseGuiTextTable(QStringView text) {
    std::vector<GuiTextRow> table(GuiTextMaxId + 1);
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        qsizetype field = 0;
        int id = 0;
        GuiTextRow row;
        for (QStringView cell : line.tokenize(u'\t')) {
            if (field == 0) {
                bool ok = false;
                id = cell.toInt(&ok);
                if (!ok || id < 1 || id > GuiTextMaxId) break;
            } else if (field <= GuiTextColumnCount) {
                row[field - 1] = decodeCell(cell);
            }
            ++field;
        }
        if (id >= 1 && id <= GuiTextMaxId) table[id] = std::move(row);
    }
    return table;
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

} // namespace wf
