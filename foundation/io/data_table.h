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
// ParseDataTable. A missing resource gives no rows.
QList<QStringList> ReadDataTable(const QString& resourcePath);

// Parses a comma list of unsigned numbers ("53,110,121"); false when any item is not a number.
bool ParseNumberList(const QString& text, QList<int>& numbers);

} // namespace wf
