/*
 * Works out the numbers shown to the user, sizes in KB and progress in percent, and puts them into
 * the texts of the chosen language.
 */
#include "updater/update_texts.h"

#include "foundation/product/gui_texts.h"

#include <algorithm>

namespace wf {

// Comparing twice the remainder with the denominator finds the half without fractions: 1536 / 1024
// is 1 remainder 512, a half after an odd 1, so 2; 2560 / 1024 is 2 remainder 512, so it stays 2.
qint64 DivideRoundHalfEven(qint64 numerator, qint64 denominator) {
    if (denominator <= 0) return 0;
    const qint64 quotient = numerator / denominator;
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

QString UpdatesFoundText(int language, int count, qint64 totalBytes) {
    return FormatGuiText(GetGuiText(language, TGuiText::UpdatesFound),
                         {QString::number(count), QString::number(DivideRoundHalfEven(totalBytes, 1024))});
}

QString DownloadProgressText(int language, qint64 done, qint64 total) {
    // The cap matters when more arrives than the total says: 3000 of 1024 bytes would be 293
    // percent. Rounding can also show 100 early, as for 199 of 200.
    const qint64 percent = std::min<qint64>(100, DivideRoundHalfEven(std::max<qint64>(done, 0) * 100, total));
    return FormatGuiText(GetGuiText(language, TGuiText::UpdateDownloading), {QString::number(percent)});
}

} // namespace wf
