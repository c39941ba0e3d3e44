#pragma once

// Small comparison helpers shared by the text routines. Case-insensitive comparison lower-cases one
// character at a time, so nothing is copied.

#include "foundation/text/letter_classes.h"

#include <QChar>
#include <QStringView>

#include <string>

namespace wf::textmatch {

inline bool sameChar(QChar a, QChar b, bool caseSensitive) {
    return a == b || (!caseSensitive && LowerChar(a) == LowerChar(b));
}

// Texts of any length; equal lengths required.
inline bool equalText(QStringView a, QStringView b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    if (caseSensitive) return a == b;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameChar(a[i], b[i], false)) return false;
    }
    return true;
}

inline bool startsWith(QStringView text, QStringView prefix, bool caseSensitive) {
    return prefix.size() <= text.size() && equalText(text.first(prefix.size()), prefix, caseSensitive);
}

inline bool endsWith(QStringView text, QStringView suffix, bool caseSensitive) {
    return suffix.size() <= text.size() && equalText(text.last(suffix.size()), suffix, caseSensitive);
}

// 0-based index of the first occurrence of a non-empty part at or after from; -1 when there is none.
inline qsizetype indexOf(QStringView text, QStringView part, qsizetype from, bool caseSensitive) {
    if (part.isEmpty()) return -1;
    if (caseSensitive) return text.indexOf(part, from);
    const QChar first = LowerChar(part[0]);
    for (qsizetype i = from < 0 ? 0 : from; i + part.size() <= text.size(); ++i) {
        if (LowerChar(text[i]) == first && equalText(text.sliced(i, part.size()), part, false)) return i;
    }
    return -1;
}

// 0-based index of the first ch at or after from in a short text (a word, a rendering); -1 when there is
// none. A plain loop: on a few characters cheaper than the library's search and its call.
inline qsizetype charIndex(QStringView text, QChar ch, qsizetype from = 0) {
    for (qsizetype i = from < 0 ? 0 : from; i < text.size(); ++i)
        if (text[i] == ch) return i;
    return -1;
}

inline bool hasChar(QStringView text, QChar ch) {
    return charIndex(text, ch) >= 0;
}

// Case-sensitive prefix and suffix tests compared in place (no library call): for the short fixed texts
// asked of every word. As in Qt, a null text starts and ends only with a null text.
inline bool hasPrefix(QStringView text, QStringView prefix) {
    if (text.isNull()) return prefix.isNull();
    return prefix.size() <= text.size() &&
           std::char_traits<char16_t>::compare(text.utf16(), prefix.utf16(), size_t(prefix.size())) == 0;
}

inline bool hasSuffix(QStringView text, QStringView suffix) {
    if (text.isNull()) return suffix.isNull();
    return suffix.size() <= text.size() &&
           std::char_traits<char16_t>::compare(text.utf16() + (text.size() - suffix.size()), suffix.utf16(),
                                               size_t(suffix.size())) == 0;
}

// Calls visit (item) for every item of a comma-style list, in order, until it returns true; a separator at
// the very start gives an empty first item, one at the end gives no further item. Returns whether an item
// stopped the walk.
template <typename Visit>
bool anyItem(QStringView list, QChar separator, Visit&& visit) {
    qsizetype pos = 0;
    while (pos < list.size()) {
        qsizetype next = list.indexOf(separator, pos);
        if (next < 0) next = list.size();
        if (visit(list.sliced(pos, next - pos))) return true;
        pos = next + 1;
    }
    return false;
}

// a + b in one allocation (QString + QStringView has no operator in this Qt).
inline QString concat(QStringView a, QStringView b) {
    QString result;
    result.reserve(a.size() + b.size());
    result.append(a);
    result.append(b);
    return result;
}

// Without trailing decimal digits, but never without the first character (bank2 -> bank, 2 -> 2).
inline QStringView withoutTrailingDigits(QStringView text) {
    qsizetype n = text.size();
    while (n > 1 && IsDigitChar(text[n - 1]))
        --n;
    return text.first(n);
}

// Without leading and trailing spaces and control characters (code units up to U+0020).
inline QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// Splits a rule item into key (up to the first "=") and value (after it); an item without "=" is all key.
inline void splitRule(QStringView item, QStringView& key, QStringView& value) {
    const qsizetype eq = item.indexOf(u'=');
    if (eq < 0) {
        key = item;
        value = QStringView();
    } else {
        key = item.first(eq);
        value = item.sliced(eq + 1);
    }
}

} // namespace wf::textmatch
