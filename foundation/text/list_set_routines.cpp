/*
 * Drops repeated strings from a list, parses number sets, and offers small integer and point
 * helpers. The functions share no state; the set parser works through one position that readItem
 * and skipSeparators both move forward.
 */
#include "foundation/text/list_set_routines.h"

#include <QSet>

#include <utility>

namespace wf {

int RemoveDuplicateStrings(QStringList& list) {
    if (list.size() < 2) return 0;
    QSet<QString> seen;
    QStringList kept;
    kept.reserve(list.size());
    for (const auto& line : std::as_const(list)) {
        if (!seen.contains(line)) {
            seen.insert(line);
            kept.append(line);
        }
    }
    // Counted before kept is moved from: a, b, a keeps two lines and returns 1.
    const int deleted = int(list.size() - kept.size());
    list = std::move(kept);
    return deleted;
}

namespace {

bool isByteSetSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// Reads the item from pos up to the next separator; -1 when it is not a decimal number.
int readItem(const QString& text, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < text.size() && !isByteSetSeparator(text.at(pos)))
        ++pos;
    qsizetype from = start;
    qsizetype to = pos;
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    bool ok = false;
    const int number = QStringView(text).mid(from, to - from).toInt(&ok, 10);
    // Empty, non-numeric and int-overflowing items all fail the conversion and become -1, which
    // the caller's range checks reject.
    return ok ? number : -1;
}

void skipSeparators(const QString& text, qsizetype& pos) {
    while (pos < text.size() && isByteSetSeparator(text.at(pos)))
        ++pos;
}

} // namespace

ByteSet ParseByteSet(const QString& text) {
    ByteSet set;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const int first = readItem(text, pos);
        if (first >= 0 && first <= 255) {
            // pos now lies on a separator or at the end, which tells a range from a single number:
            // "1..5" adds 1 to 5, "1.5" just 1 and 5.
            const QStringView rest = QStringView(text).mid(pos);
            if (rest.startsWith(QLatin1String("..")) || rest.startsWith(QLatin1Char('-'))) {
                skipSeparators(text, pos);
                const int last = readItem(text, pos);
                // An unreadable end is -1, below any first. The end is consumed even when the
                // range is refused, so "9-5" does not add 5 by itself.
                if (last >= first && last <= 255) {
                    for (int n = first; n <= last; ++n)
                        set.set(std::size_t(n));
                }
            } else {
                set.set(std::size_t(first));
            }
        }
        // readItem stops in front of a separator, so without this skip the loop would not advance.
        skipSeparators(text, pos);
    }
    return set;
}

int StepPosition(int position, bool step, bool backward) {
    if (!step) return position;
    return backward ? position - 1 : position + 1;
}

void SwapIntegers(int& a, int& b) {
    std::swap(a, b);
}

bool SamePoint(const QPoint& point, int x, int y) {
    return point.x() == x && point.y() == y;
}

} // namespace wf
