#pragma once

// Small list, set and number helpers.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <bitset>

namespace wf {

using ByteSet = std::bitset<256>;

// Deletes every later line exactly equal (case-sensitive) to an earlier one; the first occurrence of
// each text stays in place. Returns the number of lines deleted.
int RemoveDuplicateStrings(QStringList& list);

// Reads a set of numbers 0-255 written as "1,3,5-9,10..12": items separated by ",", ";", "." or "-";
// "a-b" and "a..b" add the whole range when a <= b <= 255 (else nothing); numbers outside 0-255 and
// items that are not numbers add nothing.
ByteSet ParseByteSet(const QString& text);

// position + 1 (position - 1 when backward) when step is set, else position.
int StepPosition(int position, bool step, bool backward);
void SwapIntegers(int& a, int& b);
bool SamePoint(const QPoint& point, int x, int y);

} // namespace wf
