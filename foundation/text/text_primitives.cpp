/*
 * Tests, cuts and edits UTF-16 text and removes bracketed parts from it. Positions arrive counted
 * from 1 and are turned into 0-based indexes inside, while searches such as FindText work with
 * 0-based indexes throughout. Several routines share indexOfCharOfSet for their scans, and plain
 * comparisons go through the textmatch helpers. DeleteBracketedTexts is built on
 * DeleteBetweenBrackets, and both it and DeleteNestedBrackets take the partner of a bracket from
 * ClosingBracket. No changeable state is shared between calls, so they need no particular order.
 */
#include "foundation/text/text_primitives.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_match.h"

#include <string>

namespace wf {

using textmatch::equalText;
using textmatch::indexOf;

namespace {

// Index (0-based) of the first character at or after from that is in the set; -1 when there is none.
qsizetype indexOfCharOfSet(QStringView text, QStringView set, qsizetype from) {
    // An empty set has no members, so the walk is skipped. A negative from counts as 0, and one
    // past the end finds nothing.
    if (set.isEmpty()) return -1;
    for (qsizetype i = from < 0 ? 0 : from; i < text.size(); ++i) {
        if (set.contains(text[i])) return i;
    }
    return -1;
}

} // namespace

// ---- Character and substring tests ----

bool IsCharOfSet(QChar ch, QStringView set) {
    return set.contains(ch);
}

// The range check must come before the access. The two offset routines below only convert their
// offset to a position and rely on this check for values outside the text.
bool CharAtInSet(QStringView set, QStringView text, qsizetype pos) {
    return pos >= 1 && pos <= text.size() && set.contains(text[pos - 1]);
}

bool CharFromStartInSet(QStringView set, QStringView text, qsizetype offset) {
    return CharAtInSet(set, text, offset + 1);
}

// With a text of 3 characters, offset -2 gives position 1. A positive offset gives a position past
// the end and therefore false.
bool CharFromEndInSet(QStringView set, QStringView text, qsizetype offset) {
    return CharAtInSet(set, text, text.size() + offset);
}

bool ContainsCharOfSet(QStringView text, QStringView set) {
    return indexOfCharOfSet(text, set, 0) >= 0;
}

bool TextAtEquals(QStringView part, QStringView text, qsizetype pos, bool caseSensitive) {
    // The position is tested first, so an empty part matches at 1 to length but not at length + 1.
    if (pos < 1 || pos > text.size()) return false;
    // Compares with the room left, which also keeps sliced within the text. In "abcd" at position
    // 3 the room is 4 - 2 = 2 characters, so "cd" is compared and "cde" is refused.
    if (part.size() > text.size() - (pos - 1)) return false;
    return equalText(text.sliced(pos - 1, part.size()), part, caseSensitive);
}

bool HasSubstring(QStringView part, QStringView text, bool caseSensitive) {
    return indexOf(text, part, 0, caseSensitive) >= 0;
}

qsizetype FindText(QStringView text, QStringView part, qsizetype from) {
    if (from < 0) from = 0;
    // An empty part has no character to search for, so it is answered here. A from equal to the
    // length is still a hit, one beyond it is not.
    if (part.isEmpty()) return from <= text.size() ? from : -1;
    // Blanks are common: the character looked for is the first one of part that is not a blank.
    qsizetype anchor = 0;
    // Stops at the last character at the latest, so a part made only of blanks uses its last blank
    // as the key. For " *" the anchor is 1 and the key is the star.
    while (anchor + 1 < part.size() && part[anchor] == u' ')
        ++anchor;
    const QChar key = part[anchor];
    // The last index at which part still fits. It is negative when part is longer than text, and
    // then the loop does not run.
    const qsizetype last = text.size() - part.size();
    // Most texts asked are a rendering line of a few words: a plain walk finds the key without the
    // library's call; a long text is searched by the library.
    const bool shortText = text.size() <= 64;
    while (from <= last) {
        // A match at from has its key anchor characters further on, so the search starts there.
        // For " *" in "a b *x" the star is found at 4, and the candidate starts at 4 - 1 = 3.
        const qsizetype found =
            shortText ? textmatch::charIndex(text, key, from + anchor) : text.indexOf(key, from + anchor);
        // Past last the comparison below would read beyond the end of text. Later keys lie even
        // further right, so the search can end here.
        if (found < 0 || found - anchor > last) return -1;
        const qsizetype at = found - anchor;
        if (std::char_traits<char16_t>::compare(text.utf16() + at, part.utf16(), size_t(part.size())) == 0)
            return at;
        // Moves on by one character only, so that a match overlapping the failed candidate is
        // still found.
        from = at + 1;
    }
    return -1;
}

bool ContainsAnyOf(QStringView text, const QStringList& parts, bool caseSensitive) {
    for (const QString& part : parts) {
        if (indexOf(text, part, 0, caseSensitive) >= 0) return true;
    }
    return false;
}

bool StartsWithText(QStringView text, QStringView prefix, bool caseSensitive) {
    return textmatch::startsWith(text, prefix, caseSensitive);
}

bool EndsWithText(QStringView text, QStringView suffix, bool caseSensitive) {
    return textmatch::endsWith(text, suffix, caseSensitive);
}

bool StartsWithLower(QStringView text) {
    return !text.isEmpty() && IsLowerLetter(text[0]);
}

bool StartsWithUpper(QStringView text) {
    return !text.isEmpty() && IsUpperLetter(text[0]);
}

bool StartsWithUpperFor(QStringView text, int /*languageIndex*/) {
    return StartsWithUpper(text);
}

// Tests that upper-casing changes nothing, not that letters are present: a character that
// UpperChar returns unchanged passes.
bool IsUpperText(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar ch : text) {
        if (UpperChar(ch) != ch) return false;
    }
    return true;
}

bool InRange64(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

// ---- Plain cuts ----

QString LeftChars(QStringView text, qsizetype n) {
    if (n <= 0) return QString();
    // The minimum is needed because first accepts at most the length, so an n that is too large
    // gives the whole text.
    return text.first(qMin(n, text.size())).toString();
}

QString RightChars(QStringView text, qsizetype n) {
    if (n <= 0) return QString();
    return text.last(qMin(n, text.size())).toString();
}

QString DropLeftChars(QStringView text, qsizetype n) {
    if (n <= 0) return text.toString();
    if (n >= text.size()) return QString();
    return text.sliced(n).toString();
}

QString DropRightChars(QStringView text, qsizetype n) {
    if (n <= 0) return text.toString();
    if (n >= text.size()) return QString();
    return text.first(text.size() - n).toString();
}

// ---- Editing ----

QString StripTrailingDigits(QStringView text) {
    return textmatch::withoutTrailingDigits(text).toString();
}

QString SingleSpaced(const QString& text) {
    qsizetype at = FindText(text, u"  ");
    if (at < 0) return text;
    QString result;
    // At least one space will be dropped, so the length less one is enough room.
    result.reserve(text.size() - 1);
    // The first space of the run is copied too, so result is not empty when back is called below.
    // For "a   b" it starts as "a ", the next two spaces are skipped and the b is added.
    result.append(QStringView(text).first(at + 1));
    for (qsizetype k = at + 1; k < text.size(); ++k) {
        const QChar ch = text[k];
        if (ch == u' ' && result.back() == u' ') continue;
        result.append(ch);
    }
    return result;
}

// Only U+0020 is collapsed inside the text, while the trim also takes control characters from the
// ends. A tab between two words therefore stays.
QString CollapseSpaces(QStringView text) {
    return textmatch::trimmed(SingleSpaced(text.toString())).toString();
}

void InsertOrAppend(QString& text, QStringView part, qsizetype pos) {
    // Position length + 1 is the first one that appends. In "abc", 4 appends and 3 inserts before
    // the c.
    if (pos - 1 >= text.size()) {
        text.append(part);
    } else {
        text.insert(pos < 1 ? 0 : pos - 1, part);
    }
}

void OverwriteAt(QString& text, QStringView part, qsizetype pos, qsizetype count) {
    // Clamps as InsertOrAppend does, but keeps the index because the removal needs it too.
    const qsizetype at = pos - 1 >= text.size() ? text.size() : (pos < 1 ? 0 : pos - 1);
    text.insert(at, part);
    // The old characters now stand behind the inserted part. With "abcdef", "XY", position 3 and
    // count 2 the text becomes "abXYcdef" and then "abXYef". A count reaching past the end removes
    // what is left.
    if (count > 0) text.remove(at + part.size(), count);
}

void DeleteCharsOfSet(QString& text, QStringView set) {
    if (set.isEmpty()) return;
    text.removeIf([set](QChar ch) { return set.contains(ch); });
}

QString RemoveCharsOfSet(QStringView text, QStringView set) {
    QString result = text.toString();
    DeleteCharsOfSet(result, set);
    return result;
}

QString TrimLeftChars(QStringView text, QStringView set) {
    qsizetype begin = 0;
    while (begin < text.size() && set.contains(text[begin]))
        ++begin;
    return text.sliced(begin).toString();
}

QString TrimRightChars(QStringView text, QStringView set) {
    qsizetype end = text.size();
    while (end > 0 && set.contains(text[end - 1]))
        --end;
    return text.first(end).toString();
}

QString TrimChars(QStringView text, QStringView set) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && set.contains(text[begin]))
        ++begin;
    // When the whole text consists of set characters, begin has already reached end, so this loop
    // does not run and the slice is empty.
    while (end > begin && set.contains(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString ReplaceCharsOfSet(QStringView text, QStringView set, QStringView replacement) {
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        if (set.contains(ch)) {
            result.append(replacement);
        } else {
            result.append(ch);
        }
    }
    return result;
}

void ReplaceCharsWithChar(QString& text, QStringView set, QChar ch) {
    // Indexing a non-const QString detaches it from shared data, so an empty set returns before
    // the loop.
    if (set.isEmpty()) return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (set.contains(text[i])) text[i] = ch;
    }
}

QString ReplaceAllText(QStringView text, QStringView pattern, QStringView replacement) {
    if (pattern.isEmpty() || pattern == replacement) return text.toString();
    if (replacement.contains(pattern)) {
        // One pass; the inserted text is not searched again (it would match forever).
        QString result;
        qsizetype from = 0;
        // The variable from marks the end of the last occurrence handled, so the text between
        // occurrences is copied once. Replacing a by ab in "a-a" gives "ab-ab".
        for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, from)) {
            result.append(text.sliced(from, at - from));
            result.append(replacement);
            from = at + pattern.size();
        }
        result.append(text.sliced(from));
        return result;
    }
    // The search restarts where the replacement was put, so the replacement and the text after it may form
    // the pattern again. Every replacement uses up at least one character of the original text (the
    // replacement alone never holds the pattern), so this ends.
    QString result = text.toString();
    // Text before the replacement is not searched again. Replacing ab by b in "aab" leaves "ab"
    // after one round, and the search from index 1 finds nothing more.
    for (qsizetype at = result.indexOf(pattern); at >= 0; at = result.indexOf(pattern, at)) {
        result.replace(at, pattern.size(), replacement.data(), replacement.size());
    }
    return result;
}

QString DeleteAllOf(QStringView text, const QStringList& parts) {
    QString result = text.toString();
    // The order of parts matters, because one deletion can join characters into a later part. With
    // "b" and then "ac", "abc" becomes "ac" and then empty.
    for (const QString& part : parts) {
        if (!part.isEmpty()) result.remove(part, Qt::CaseSensitive);
    }
    return result;
}

QString DeleteToCharOfSet(QStringView text, qsizetype pos, QStringView set, bool inclusive) {
    if (pos < 1 || pos > text.size()) return text.toString();
    // The character at pos itself is tested too. If it is in the set, the exclusive form deletes
    // nothing and the inclusive form deletes just that character.
    const qsizetype found = indexOfCharOfSet(text, set, pos - 1);
    if (found < 0) return text.toString();
    const qsizetype cut = inclusive ? found + 1 : found;
    return textmatch::concat(text.first(pos - 1), text.sliced(cut));
}

QString DeleteFromCharsOfSet(QStringView text, QStringView set, bool toSpace) {
    if (!toSpace) {
        const qsizetype found = indexOfCharOfSet(text, set, 0);
        return found < 0 ? text.toString() : text.first(found).toString();
    }
    QString result = text.toString();
    for (qsizetype found = indexOfCharOfSet(result, set, 0); found >= 0;
         found = indexOfCharOfSet(result, set, found)) {
        // The search for the space starts after the set character, so each round deletes something.
        qsizetype space = result.indexOf(u' ', found + 1);
        if (space < 0) space = result.size();
        // The space itself stays, and the next search goes on from the cut. With / as the set,
        // "ab/c de/f" becomes "ab de/f" and then "ab de".
        result.remove(found, space - found);
    }
    return result;
}

// ---- Brackets ----

namespace {

struct BracketPair {
    char16_t opening;
    char16_t closing;
};

// Looked up by the opening character only. A bracket named in kBracketOrder needs a row here, or
// ClosingBracket answers with a space.
constexpr BracketPair kBracketPairs[] = {
    {u'(', u')'},           {u'<', u'>'},           {u'[', u']'},           {u'{', u'}'},
    {u'\u3008', u'\u3009'}, {u'\u300A', u'\u300B'}, {u'\u3010', u'\u3011'}, {u'\u3014', u'\u3015'},
    {u'\uFF08', u'\uFF09'}, {u'\uFF3B', u'\uFF3D'},
};

// The opening brackets in the order DeleteBracketedTexts handles them.
constexpr char16_t kBracketOrder[] = u"([{<\uFF08\u3010\u300A\u3008\u3014\uFF3B";

} // namespace

QChar ClosingBracket(QChar ch) {
    for (const BracketPair& pair : kBracketPairs) {
        if (ch.unicode() == pair.opening) return QChar(pair.closing);
    }
    return QChar(u' ');
}

// Deletes from an opening bracket to the partner that brings the depth back to 0: "a(b(c)d)e"
// becomes "ae". The index p stays at the cut, so a group that follows directly is found next.
void DeleteNestedBrackets(QString& text, QStringView openingSet) {
    qsizetype p = 0;
    while ((p = indexOfCharOfSet(text, openingSet, p)) >= 0) {
        const QChar open = text[p];
        const QChar close = ClosingBracket(open);
        // A set character without a partner is stepped over. Without the step the search would
        // find it again forever.
        if (close == u' ') {
            ++p;
            continue;
        }
        int depth = 1;
        qsizetype i = p + 1;
        for (; i < text.size(); ++i) {
            // Only brackets of the same kind change the depth. In "(a[b)c]" the group opened by (
            // ends at the first ), whatever the square brackets do.
            if (text[i] == open) {
                ++depth;
            } else if (text[i] == close && --depth == 0) {
                break;
            }
        }
        // An unclosed group runs to the end of the text.
        text.remove(p, (i < text.size() ? i + 1 : text.size()) - p);
    }
}

QString DeleteBetweenBrackets(QStringView text, QStringView opening, QStringView closingSet,
                              QStringView stopSet, bool stopDeletes, bool dropOpening, bool dropClosing) {
    QString result = text.toString();
    if (opening.isEmpty()) return result;
    qsizetype p = 0;
    while ((p = result.indexOf(opening[0], p)) >= 0) {
        // The search above matches only the first character of opening, so the rest is checked
        // here.
        if (!QStringView(result).sliced(p).startsWith(opening)) {
            ++p;
            continue;
        }
        qsizetype q = p + opening.size();
        // The nearest closing or stop character ends the span, and inner openings are not counted.
        // With both brackets dropped, "a(b(c)d)e" becomes "ad)e", unlike in DeleteNestedBrackets.
        while (q < result.size() && !closingSet.contains(result[q]) && !stopSet.contains(result[q]))
            ++q;
        if (q >= result.size()) {
            ++p; // an unclosed bracket stays
            continue;
        }
        const qsizetype start = dropOpening ? p : p + 1;
        // The closing set is tested first, so a character that is in both sets closes the span.
        if (closingSet.contains(result[q])) {
            const qsizetype end = dropClosing ? q + 1 : q; // exclusive
            if (end > start) result.remove(start, end - start);
            p = start;
        } else if (stopDeletes) {
            result.remove(start, q - start);
            p = start;
        } else {
            // The span stays, and the search resumes at the stop character because an opening may
            // begin there.
            p = q;
        }
    }
    return result;
}

QString DeleteBracketedTexts(QStringView text, QStringView openingSet, QStringView stopSet,
                             bool stopDeletes) {
    QString result = text.toString();
    for (char16_t open : kBracketOrder) {
        // The loop also visits the terminating zero of the literal, which is no bracket and must
        // be skipped.
        if (open == 0 || !openingSet.contains(QChar(open))) continue;
        const QChar close = ClosingBracket(QChar(open));
        // Each round works on the result of the one before. A bracket inside a group that is
        // already deleted is gone before its own turn comes.
        result = DeleteBetweenBrackets(result, QStringView(&open, 1), QStringView(&close, 1), stopSet,
                                       stopDeletes, true, true);
    }
    return result;
}

} // namespace wf
