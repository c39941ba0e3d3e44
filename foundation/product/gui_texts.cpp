/*
 * Serves interface wordings from a table that is decoded once from tab-separated rows and then
 * looked up by text id and language column. The built-in data and any text given to
 * ParseGuiTextTable both go through guiTextTableFromRows, which decodes the cells and files each
 * row under its id. GetGuiText turns the language index into a column before it reads the table,
 * and unit names first go from unit number to text id. WithoutAccessKey and FormatGuiText do not
 * touch the table; they rework a text the caller already has.
 */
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
        // A backslash at the very end also takes this branch, so the read of cell[i + 1] below
        // stays in range.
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
        // Steps over the second character of an escape. The default case does not get here,
        // because its continue starts the next turn of the loop.
        ++i;
    }
    // The two characters backslash and n inside a text mark a line break.
    return UnescapeLineBreaks(out);
}

// The table has one row more than the highest id, so an id is its own index and no offset is
// needed. Each list in rows must hold at least one cell, because first() is called on it
// unchecked.
std::vector<GuiTextRow> guiTextTableFromRows(const QList<QStringList>& rows) {
    std::vector<GuiTextRow> table(GuiTextMaxId + 1);
    for (const QStringList& cells : rows) {
        bool ok = false;
        const int id = cells.first().toInt(&ok);
        // This check also keeps the write below inside the table.
        if (!ok || id < 1 || id > GuiTextMaxId) continue;
        // A fresh row for each line means that a repeated id replaces the earlier row whole. Cells
        // missing from the later line become empty instead of keeping the earlier text.
        GuiTextRow row;
        // Cell 0 is the id, so column c is read from cell c + 1. A line with an id and three texts
        // has 4 cells and fills columns 0 to 2; the loop ends at column 3 because 3 + 1 is not
        // below 4.
        for (qsizetype column = 0; column < GuiTextColumnCount && column + 1 < cells.size(); ++column)
            row[std::size_t(column)] = decodeCell(cells[column + 1]);
        table[id] = std::move(row);
    }
    return table;
}

const std::vector<GuiTextRow>& guiTextTable() {
    // Initialisation of a local static is thread-safe: the first caller builds the table while
    // others wait, and since it is const, later reads need no lock.
    static const std::vector<GuiTextRow> table =
        guiTextTableFromRows(ReadDataTable(u":/foundation/product/gui_texts.tsv"_s));
    return table;
}

// Text ids of the unit names, by measurement unit 1-29.
constexpr std::array<TGuiText, MeasureUnitCount + 1> UnitTextIds = {TGuiText::None,
                                                                    TGuiText::Metre,
                                                                    TGuiText::Millimetre,
                                                                    TGuiText::Centimetre,
                                                                    TGuiText::Kilometre,
                                                                    TGuiText::Inch,
                                                                    TGuiText::Foot,
                                                                    TGuiText::Yard,
                                                                    TGuiText::NauticalMile,
                                                                    TGuiText::LandMile,
                                                                    TGuiText::SquareMetre,
                                                                    TGuiText::Are,
                                                                    TGuiText::Hectare,
                                                                    TGuiText::Acre,
                                                                    TGuiText::Litre,
                                                                    TGuiText::UsGallon,
                                                                    TGuiText::UkGallon,
                                                                    TGuiText::UsQuart,
                                                                    TGuiText::UkQuart,
                                                                    TGuiText::FluidOunce,
                                                                    TGuiText::Kilogram,
                                                                    TGuiText::Gram,
                                                                    TGuiText::Tonne,
                                                                    TGuiText::Pound,
                                                                    TGuiText::AvoirdupoisOunce,
                                                                    TGuiText::TroyOunce,
                                                                    TGuiText::Carat,
                                                                    TGuiText::DegreeCelsius,
                                                                    TGuiText::DegreeFahrenheit,
                                                                    TGuiText::DegreeKelvin};

} // namespace

// Builds a new table on each call; the built-in one that GetGuiText reads is not affected.
std::vector<GuiTextRow> ParseGuiTextTable(QStringView text) {
    return guiTextTableFromRows(ParseDataTable(text));
}

QString GetGuiText(int languageIndex, TGuiText id) {
    const int number = static_cast<int>(id);
    if (number < 1 || number > GuiTextMaxId) return {};
    const int column = LanguageToTextColumn(languageIndex);
    // The array's operator[] does no range check, so a column outside the table must be stopped
    // here.
    if (column < 0 || column >= GuiTextColumnCount) return {};
    return guiTextTable()[std::size_t(number)][column];
}

TGuiText UnitNameTextId(int unit) {
    if (unit < 1 || unit > MeasureUnitCount) return TGuiText::None;
    // The array has a None entry at index 0, so the unit number is the index: 1 gives Metre and 29
    // gives DegreeKelvin.
    return UnitTextIds[std::size_t(unit)];
}

// Needs no range check of its own: an unknown unit becomes None, for which GetGuiText returns an
// empty text.
QString GetUnitName(int languageIndex, int unit) {
    return GetGuiText(languageIndex, UnitNameTextId(unit));
}

QString WithoutAccessKey(const QString& caption) {
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                result += u'&';
                // Steps over the second "&" so that it does not start a new pair. "&&&&" therefore
                // gives "&&"; without this step it would give "&&&".
                ++i;
            }
            continue;
        }
        result += caption[i];
    }
    return result;
}

// "%s" and "%d" are treated alike, as the values are already text. "%s of %d%%" with "3" and "10"
// gives "3 of 10%". Inserted values are not scanned again, so a "%s" inside a value stays, and
// surplus values are ignored.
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
        // A "%" that starts no usable marker is copied alone here, and the character after it is
        // handled on the next turn.
        result += c;
    }
    return result;
}

} // namespace wf
