#pragma once

#include <QStringList>

namespace wf {

// What a program of the suite checks before it starts work: the foundation's data tables are linked in
// and hold rows, and the platform has every code-page converter the encodings need. One message per
// problem; empty on a sound installation. A program shows the messages and stops instead of running
// with tables that would silently give wrong text.
QStringList FoundationStartupProblems();

// The foundation's data tables (resource paths).
QStringList FoundationDataTables();

} // namespace wf
