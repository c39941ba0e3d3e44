/*
 * Splits and scans text by separators, character sets and wildcards, and supplies the program
 * folder and a data folder that can be set. The scanning routines count positions from 1, and a
 * walk that runs off the text stops at 0 or at length + 1, which inText reports as outside.
 * SplitToList repeats SplitAtText, TokenAt wraps ExtractToken, and FindAndSkipCharsOfSet chains a
 * find and a skip. The only lasting state is the data folder, which a mutex guards; while it is
 * empty, GetProgramDataFolder falls back to the program folder.
 */
#include "foundation/text/text_scanning.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <mutex>

#include <utility>

namespace wf {

namespace {

// The text between the 1-based positions from and to (both included), clamped to the text.
QString copyBetween(QStringView text, qsizetype from, qsizetype to) {
    from = qMax<qsizetype>(from, 1);
    to = qMin(to, text.size());
    // Callers produce a range such as 4 to 3 when the walk stops at its first character, and it
    // must give an empty text.
    if (to < from) return QString();
    return text.sliced(from - 1, to - from + 1).toString();
}

bool inText(QStringView text, qsizetype pos) {
    return pos >= 1 && pos <= text.size();
}

} // namespace

QChar LastChar(QStringView text) {
    // Calling back requires a non-empty text, so an empty one answers with U+0000.
    return text.isEmpty() ? QChar(0) : text.back();
}

// The out arguments may be the very string the text views, so each routine builds its results before it
// assigns any of them.

void SplitAtStarMark(QStringView text, QString& before, QString& after, bool dropStar) {
    const qsizetype at = FindText(text, u" *");
    QString head = at < 0 ? text.toString() : text.first(at).toString();
    // The space of the mark is dropped in both cases: "run *v" gives "run" with "v" or, when the
    // star is kept, "*v". Without a mark, before gets the whole text and after becomes empty.
    QString tail = at < 0 ? QString() : text.sliced(at + (dropStar ? 2 : 1)).toString();
    before = std::move(head);
    after = std::move(tail);
}

// "a=b" splits into "a=" and "b" with separatorToLeft, into "a" and "=b" without it, and into "a"
// and "b" with dropSeparator, which outranks separatorToLeft. When no usable separator is found,
// left gets the whole text and right becomes empty.
void SplitAtText(QStringView text, QStringView separator, QString& left, QString& right, bool separatorToLeft,
                 bool dropSeparator) {
    qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    // With the separator going to the right part, a leading separator would give an empty left part.
    if (at == 0 && !separatorToLeft && !dropSeparator) at = text.indexOf(separator, separator.size());
    QString head;
    QString tail;
    if (at < 0) {
        head = text.toString();
    } else if (dropSeparator) {
        head = text.first(at).toString();
        tail = text.sliced(at + separator.size()).toString();
    } else if (separatorToLeft) {
        head = text.first(at + separator.size()).toString();
        tail = text.sliced(at + separator.size()).toString();
    } else {
        head = text.first(at).toString();
        tail = text.sliced(at).toString();
    }
    left = std::move(head);
    right = std::move(tail);
}

void SplitAtIndex(QStringView text, qsizetype pos, QString& left, bool toLeft, QString& right) {
    // The cut is the number of characters that go left, clamped to the text. For "abcd" and
    // position 2 it is 2 with toLeft ("ab", "cd") and otherwise 1 ("a", "bcd").
    const qsizetype cut = qBound<qsizetype>(0, toLeft ? pos : pos - 1, text.size());
    QString head = text.first(cut).toString();
    QString tail = text.sliced(cut).toString();
    left = std::move(head);
    right = std::move(tail);
}

void SplitToList(QStringView text, QStringView separator, QStringList& list, bool separatorToLeft,
                 bool dropSeparator) {
    QStringList parts;
    QString rest = text.toString();
    QString left;
    while (!rest.isEmpty()) {
        // Here rest is both the text viewed and an output, which works because SplitAtText builds
        // its results first. Each round shortens rest: it loses at least a separator or the text
        // before one, or becomes empty when none is found.
        SplitAtText(rest, separator, left, rest, separatorToLeft, dropSeparator);
        // Empty pieces are left out, so "a,,b" split at dropped commas gives two items.
        if (!left.isEmpty()) parts.append(left);
    }
    list = std::move(parts);
}

// Moves pos to the nearest character outside the set, which may be the one it already stands on.
// False means that the walk left the text or that pos began outside it.
bool SkipCharsOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward) {
    const qsizetype step = backward ? -1 : 1;
    while (inText(text, pos) && set.contains(text[pos - 1]))
        pos += step;
    return inText(text, pos);
}

bool FindCharOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward) {
    if (pos < 1) return false;
    const qsizetype step = backward ? -1 : 1;
    while (inText(text, pos) && !set.contains(text[pos - 1]))
        pos += step;
    return inText(text, pos);
}

// The skip runs only after a successful find and goes the same way. In "a, b" with comma and space
// as the set, position 1 moves to 2 and then to 4.
bool FindAndSkipCharsOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward) {
    return FindCharOfSet(text, pos, set, backward) && SkipCharsOfSet(text, pos, set, backward);
}

bool FindAlphaNum(QStringView text, qsizetype& pos, int languageIndex) {
    // A position below 1 is raised to the start here, whereas FindCharOfSet refuses it.
    if (pos < 1) pos = 1;
    while (inText(text, pos) && !IsAlphaNumChar(text[pos - 1], languageIndex))
        ++pos;
    return inText(text, pos);
}

// Skips delimiters, then takes characters up to the next delimiter. In both directions start
// becomes the first position of the token and end the one just after it. To go on, pass end as the
// next start when moving forward, or start - 1 when moving backward.
void ExtractToken(QStringView text, qsizetype& start, qsizetype& end, QString& token, bool backward,
                  QStringView delimiters) {
    const qsizetype size = text.size();
    qsizetype from;
    qsizetype to;
    if (!backward) {
        // The bound length + 1 lets a start past the end give an empty token at that position.
        from = qBound<qsizetype>(1, start, size + 1);
        while (from <= size && delimiters.contains(text[from - 1]))
            ++from;
        to = from;
        while (to <= size && !delimiters.contains(text[to - 1]))
            ++to;
    } else {
        qsizetype p = qBound<qsizetype>(0, start, size);
        while (p >= 1 && delimiters.contains(text[p - 1]))
            --p;
        to = p + 1;
        while (p >= 1 && !delimiters.contains(text[p - 1]))
            --p;
        from = p + 1;
    }
    // Only the token is trimmed, not the positions. In "ab, cd" from 3 with a comma as delimiter,
    // the token is "cd", but start is 4, the space, and end is 7.
    QString found = textmatch::trimmed(text.sliced(from - 1, to - from)).toString();
    start = from;
    end = to;
    token = std::move(found);
}

void TokenAt(QStringView text, qsizetype pos, QStringView delimiters, QString& token, bool backward) {
    // Since pos is passed by value, the new start that ExtractToken writes does not reach the
    // caller.
    qsizetype end = 0;
    ExtractToken(text, pos, end, token, backward, delimiters);
}

QString TrimAndCutAt(QStringView text, QStringView set) {
    // Trimming comes first, so a leading blank cannot cause a cut even if the set holds blanks.
    // Blanks just before the cut character stay in the result.
    const QStringView trimmed = textmatch::trimmed(text);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (set.contains(trimmed[i])) return trimmed.first(i).toString();
    }
    return trimmed.toString();
}

// Nothing is trimmed beyond the set characters, and a text with fewer than two tokens gives an
// empty result.
QString SecondToken(QStringView text, QStringView set) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && set.contains(text[i]))
        ++i; // before the first token
    while (i < size && !set.contains(text[i]))
        ++i; // the first token
    while (i < size && set.contains(text[i]))
        ++i; // between the two
    const qsizetype begin = i;
    while (i < size && !set.contains(text[i]))
        ++i;
    return text.sliced(begin, i - begin).toString();
}

// "a/b/c " with / gives "c", and "a/" gives an empty text. Without a set character the whole
// trimmed text is returned.
QString TextAfterLastOf(QStringView text, QStringView set) {
    const QStringView trimmed = textmatch::trimmed(text);
    for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
        if (set.contains(trimmed[i])) return trimmed.sliced(i + 1).toString();
    }
    return trimmed.toString();
}

void ExtractToCharOfSet(QStringView text, QStringView set, qsizetype& pos, QString& part, bool inclusive,
                        bool backward, qsizetype& otherEnd) {
    const qsizetype size = text.size();
    const qsizetype start = pos;
    qsizetype moved;
    QString found;
    if (!backward) {
        qsizetype q = qMax<qsizetype>(start, 1);
        while (q <= size && !set.contains(text[q - 1]))
            ++q;
        found = copyBetween(text, start, inclusive && q <= size ? q : q - 1);
        // Going forward, pos lands on the set character itself, or on length + 1, whether or not
        // it was copied. For "abc,de" from 2, part is "bc" or "bc," and pos is 4.
        moved = q;
    } else {
        qsizetype q = qMin(start, size);
        while (q >= 1 && !set.contains(text[q - 1]))
            --q;
        // Going backward, pos is the first position copied. For "ab,cd" from 5 that is 3 with
        // ",cd" when inclusive, otherwise 4 with "cd". Without a set character it is 1.
        moved = inclusive && q >= 1 ? q : q + 1;
        found = copyBetween(text, moved, start);
    }
    part = std::move(found);
    pos = moved;
    otherEnd = start;
}

QString CopyUpToCharOfSet(QStringView text, QStringView set, qsizetype pos, bool inclusive) {
    // A position outside the text gives an empty result instead of being clamped as in
    // ExtractToCharOfSet.
    if (!inText(text, pos)) return QString();
    qsizetype q = pos;
    while (q <= text.size() && !set.contains(text[q - 1]))
        ++q;
    return copyBetween(text, pos, inclusive && q <= text.size() ? q : q - 1);
}

bool WildcardMatch(QStringView text, QStringView mask, bool caseSensitive, QChar singleWildcard,
                   QChar runWildcard) {
    // Only the letters a to z are folded, so other letters must match exactly even when case is
    // ignored.
    const auto fold = [caseSensitive](QChar ch) {
        return !caseSensitive && ch >= u'a' && ch <= u'z' ? QChar(ch.unicode() - (u'a' - u'A')) : ch;
    };
    // Greedy matching with one backtrack point: the latest run wildcard. When a later run wildcard is
    // reached, earlier ones never need to take more text, because the later one can take it instead.
    qsizetype t = 0;
    qsizetype m = 0;
    qsizetype runAt = -1;    // mask index of the latest run wildcard
    qsizetype runTextAt = 0; // text index where that run currently ends
    while (t < text.size()) {
        if (m < mask.size()) {
            const QChar mc = fold(mask[m]);
            // Tested before the run wildcard, so if both are the same character it stands for
            // exactly one character.
            if (mc == singleWildcard) {
                ++t;
                ++m;
                continue;
            }
            if (mc == runWildcard) {
                runAt = m++;
                runTextAt = t;
                continue;
            }
            if (mc == fold(text[t])) {
                ++t;
                ++m;
                continue;
            }
        }
        if (runAt < 0) return false;
        // Let the latest run take one more character and try again from there.
        m = runAt + 1;
        // For "abcbd" and "a*bd" with * as the run, the run first takes nothing, fails at the c,
        // and grows until it holds "bc". Then "bd" matches the rest.
        t = ++runTextAt;
    }
    // The text is used up, so only run wildcards may remain, as they can match nothing. A
    // character serving as both wildcards still needs a character and does not count here.
    while (m < mask.size() && fold(mask[m]) == runWildcard && runWildcard != singleWildcard)
        ++m;
    return m == mask.size();
}

bool WildcardMatchFileName(QStringView name, QStringView mask, bool caseSensitive, QChar singleWildcard,
                           QChar runWildcard) {
    // A mask ending in a dot can thus match a name without one: with * as the run, "*." accepts
    // "readme" but not "read.me".
    if (mask.endsWith(u'.') && !name.contains(u'.')) {
        const QString dotted = name.toString() + u'.';
        return WildcardMatch(dotted, mask, caseSensitive, singleWildcard, runWildcard);
    }
    return WildcardMatch(name, mask, caseSensitive, singleWildcard, runWildcard);
}

QString GetProgramFileName() {
    // Qt needs an application object to report the path. Before one exists, the link that Linux
    // keeps to the running executable is read instead.
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationFilePath();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QString GetProgramFolder() {
    const QString fileName = GetProgramFileName();
    // Without this check a slash would be appended even though no file name is known.
    if (fileName.isEmpty()) return QString();
    return QFileInfo(fileName).absolutePath() + u'/';
}

namespace {

// Mutex guards Folder, and an empty Folder means that no data folder is set.
struct ProgramDataFolder {
    std::mutex Mutex;
    QString Folder;
};

ProgramDataFolder& programDataFolder() {
    // Created on first use, and the language makes that initialisation thread-safe.
    static ProgramDataFolder folder;
    return folder;
}

} // namespace

QString GetProgramDataFolder() {
    ProgramDataFolder& data = programDataFolder();
    {
        // The returned copy is made under the lock, which is released before GetProgramFolder does
        // its path lookup.
        std::lock_guard lock(data.Mutex);
        if (!data.Folder.isEmpty()) return data.Folder;
    }
    return GetProgramFolder();
}

void SetProgramDataFolder(const QString& folder) {
    ProgramDataFolder& data = programDataFolder();
    std::lock_guard lock(data.Mutex);
    // Stores the folder with a closing slash, as GetProgramFolder returns it: "/data" becomes
    // "/data/". An empty folder stays empty, which restores the fallback.
    data.Folder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace wf
