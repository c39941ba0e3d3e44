#pragma once

// The updater's interface texts (ids of the suite's text table) and the texts it fills in.

#include "foundation/product/gui_texts.h"

#include <QString>
#include <QStringList>

namespace wf {

inline constexpr int TextUpdateAttention = 101;
inline constexpr int TextUpdateYes = 21;
inline constexpr int TextUpdateNo = 22;
inline constexpr int TextUpdateCancel = 23;
inline constexpr int TextUpdateClose = 25;
inline constexpr int TextUpdateAbort = 32;
inline constexpr int TextUpdateDontShowAgain = 142;
inline constexpr int TextUpdateStatus = 1255;
inline constexpr int TextUpdateCaption = 2152;       // "Check for updates - %s"
inline constexpr int TextUpdateCheck = 2153;         // "Check for updates"
inline constexpr int TextUpdateNoneFound = 2154;     // "No new updates"
inline constexpr int TextUpdatesFound = 2155;        // "Updates found: %d (size: %dKB). ..."
inline constexpr int TextUpdateDownloading = 2156;   // "Downloading updates: %d%%..."
inline constexpr int TextUpdateCancelQuestion = 2157; // "Updates are being downloaded. Do you want to cancel?"
inline constexpr int TextUpdateListFailed = 2158;    // the list could not be read from %s
inline constexpr int TextUpdateDownloadFailed = 2159; // update %s not downloaded or not passing its check
inline constexpr int TextUpdateStartFailed = 2160;   // update %s could not be started

// numerator / denominator rounded to the nearest whole number, halves to the even one; 0 when the
// denominator is not above 0. For numerators of 0 or more.
qint64 DivideRoundHalfEven(qint64 numerator, qint64 denominator);

// The question before the download: the number of updates and their size in KB.
QString UpdatesFoundText(int language, int count, qint64 totalBytes);
// The progress line: done of total in percent, at most 100; 0 % when the total is 0.
QString DownloadProgressText(int language, qint64 done, qint64 total);

} // namespace wf
