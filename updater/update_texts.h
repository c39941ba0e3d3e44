#pragma once

// The texts the updater fills in (its text ids are named in foundation/product/gui_text_ids.h).

#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"

#include <QString>
#include <QStringList>

namespace wf {

// numerator / denominator rounded to the nearest whole number, halves to the even one; 0 when the
// denominator is not above 0. For numerators of 0 or more.
qint64 DivideRoundHalfEven(qint64 numerator, qint64 denominator);

// The question before the download: the number of updates and their size in KB.
QString UpdatesFoundText(int language, int count, qint64 totalBytes);
// The progress line: done of total in percent, at most 100; 0 % when the total is 0.
QString DownloadProgressText(int language, qint64 done, qint64 total);

} // namespace wf
