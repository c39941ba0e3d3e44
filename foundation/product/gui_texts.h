#pragma once

#include "foundation/language/measure_units.h"
#include "foundation/product/gui_text_ids.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace wf {

// The interface text table: every interface wording that is not fixed in a form, by text id (1-2171) and
// interface column (0 pl, 1 en, 2 fr, 3 de, 4 it, 5 es, 6 ru). It is compiled in from
// data/foundation/gui_texts.tsv, read once on first use and shared read-only between threads.

inline constexpr int GuiTextMaxId = 2171;
inline constexpr int GuiTextColumnCount = 7;
// Measurement units named by GetUnitName are 1 .. MeasureUnitCount (foundation/language/measure_units.h).

// The text of id (named in foundation/product/gui_text_ids.h) in the interface column of the language index
// (LanguageToTextColumn; languages without a column of their own read the Polish one), with each
// two-character marker "\n" turned into CR LF. Real CR LF pairs in a text stay as they are. None, an id
// outside 1-2171 or a cell without text gives "".
QString GetGuiText(int languageIndex, TGuiText id);
// A caption without its access key ("Ü&bernehmen" -> "Übernehmen"; "&&" stays one "&").
QString WithoutAccessKey(const QString& caption);
// A text of the table with its "%s" and "%d" filled in order from values and "%%" written "%". A
// marker without a value left stays as it is.
QString FormatGuiText(const QString& pattern, const QStringList& values);

// The name of a measurement unit (1-29) in the language's interface column; "" for any other unit.
QString GetUnitName(int languageIndex, int unit);
// The interface text naming a measurement unit (1-29), None for any other unit.
TGuiText UnitNameTextId(int unit);

// One id's texts, indexed by interface column.
using GuiTextRow = std::array<QString, GuiTextColumnCount>;

// Reads the table's text format (described at the top of the data file): lines "id<TAB>pl<TAB>en<TAB>...",
// "#" comment lines, escapes \t \r \n \\ in cells. Cells come back decoded, with the "\n" marker already
// turned into CR LF. The result has GuiTextMaxId + 1 rows, indexed by id (row 0 stays empty). Lines
// whose id is not a number in 1-2171 are skipped; missing trailing cells are empty and cells beyond the
// seventh are ignored; a later line for the same id replaces the earlier one.
std::vector<GuiTextRow> ParseGuiTextTable(QStringView text);

} // namespace wf
