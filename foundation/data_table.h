#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wf {

// Reads a UTF-8 tab-separated table compiled into the program (a ":/..." resource path). Each non-empty
// line that does not start with "#" gives one row of fields. A missing resource gives no rows.
QList<QStringList> ReadDataTable(const QString& resourcePath);

// Parses a comma list of unsigned numbers ("53,110,121"); false when any item is not a number.
bool ParseNumberList(const QString& text, QList<int>& numbers);

} // namespace wf
