#pragma once

// The name proposed for the translation of a file: the file's own name with the output suffix before its
// extension ("report.rtf" -> "report_trans.rtf"); a format the batch translator does not write keeps its
// name but gets ".txt". A name without an extension gets the suffix at its end; a dot in a folder name
// is not an extension ("C:\a.b\notes" -> "C:\a.b\notes_trans").

#include "foundation/product/product_record.h"

#include <QString>

namespace wf {

QString ProposeTargetName(const QString& source, const QString& suffix, const TFormatSet& keptFormats);

} // namespace wf
