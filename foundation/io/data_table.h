#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wf {

// Splits the text of a tab-separated table into rows of fields: each non-empty line (LF or CR LF) that
// does not start with "#" gives one row.
QList<QStringList> ParseDataTable(QStringView text);
// Reads a UTF-8 tab-separated table compiled into the program (a ":/..." resource path) with
// ParseDataTable. A missing resource gives no rows; as that means a broken build (the resource was not
// linked), it is reported loudly and remembered for MissingDataTables().
QList<QStringList> ReadDataTable(const QString& resourcePath);
// The text of such a table, for a reader that keeps views into it; a missing resource gives an empty text,
// reported and remembered as ReadDataTable does.
QString ReadDataTableText(const QString& resourcePath);
// The resource paths that ReadDataTable was asked for and did not find, in the order asked.
QStringList MissingDataTables();
// One message for each of the tables that is missing or holds no rows; empty when all are sound. A
// program checks its tables with this at start-up and refuses to run on a broken build.
QStringList CheckDataTables(const QStringList& resourcePaths);

// Parses a comma list of unsigned numbers ("53,110,121"); false when any item is not a number.
bool ParseNumberList(const QString& text, QList<int>& numbers);

} // namespace wf
