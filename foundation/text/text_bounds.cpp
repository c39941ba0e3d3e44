/*
 * Cuts the sentence or the word around a 1-based position out of a text and hands its bounds back
 * through reference parameters. The sentence search walks back to the previous end, then forward
 * from the asked position; a dot counts as an end depending on what follows it and on the word
 * before it. The word search widens left, then right, then trims.
 */
#include "foundation/text/text_bounds.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <QStringList>

namespace wf {

const QStringView SentenceEndChars = u".!;:?|¦\u0097\u2014\r\n";

namespace {

// The character at a 1-based position; a null character outside the text.
QChar charAt(const QString& text, qsizetype pos) {
    return pos >= 1 && pos <= text.size() ? text[pos - 1] : QChar();
}

// The word ending with the dot at dotPos (1-based) is one of the abbreviations that do not end a sentence.
bool isAbbreviationDot(const QString& text, qsizetype dotPos, int languageIndex) {
    const qsizetype wordStart = FindWordStart(text, dotPos, languageIndex);
    // The length includes the dot, as the entries below do: wordStart 1 and dotPos 3 in "Mr. Kot"
    // give "mr.".
    const QString word = text.mid(wordStart - 1, dotPos - wordStart + 1).toLower();
    static const QStringList common = {QStringLiteral("mr."), QStringLiteral("st."), QStringLiteral("mrs.")};
    static const QStringList polish = {QStringLiteral("ds."), QStringLiteral("ws."), QStringLiteral("r."),
                                       QStringLiteral("pp.")};
    return common.contains(word) || (languageIndex == 0 && polish.contains(word));
}

// A dot ends a sentence when, after the run of end characters that follows it, come spaces and a capital,
// and the word before it is no abbreviation.
bool dotEndsSentence(const QString& text, qsizetype dotPos, int languageIndex) {
    qsizetype p = dotPos + 1;
    while (p <= text.size() && SentenceEndChars.contains(text[p - 1]))
        ++p;
    qsizetype q = p;
    while (q <= text.size() && text[q - 1] == u' ')
        ++q;
    // In "Kot. Pies" the dot is at 4, p is 5 and q is 6, the capital; q equal to p means that no
    // space follows.
    if (q == p || q > text.size() || !IsUpperLetter(text[q - 1])) return false;
    return !isAbbreviationDot(text, dotPos, languageIndex);
}

} // namespace

QString GetSentenceAt(const QString& text, int languageIndex, qsizetype& start, qsizetype& end,
                      bool searchBack) {
    const qsizetype length = text.size();
    static const QString endOrSpace = SentenceEndChars.toString() + u' ';
    // Taken before start moves back, so that the forward search begins at the asked position.
    end = start;
    if (searchBack && start > 1) {
        do {
            --start;
            FindCharOfSet(text, start, SentenceEndChars, true);
            if (start < 1 || charAt(text, start) != u'.') break;
            qsizetype t = start;
            SkipCharsOfSet(text, t, endOrSpace, false);
            if (t > start + 1 && IsUpperLetter(charAt(text, t)) &&
                !isAbbreviationDot(text, start, languageIndex))
                break;
        } while (start > 1);
        ++start;
    }
    if (start < 1) start = 1;
    do {
        ++end;
        FindAndSkipCharsOfSet(text, end, SentenceEndChars, false);
        // A dot with a letter or digit right after it, as in "3.14", does not end the sentence, so
        // the search runs on.
        while (charAt(text, end - 1) == u'.' && IsAlphaNumAt(text, end, languageIndex)) {
            ++end;
            FindAndSkipCharsOfSet(text, end, SentenceEndChars, false);
        }
        if (charAt(text, end - 1) != u'.') break;
        if (dotEndsSentence(text, end - 1, languageIndex)) break;
    } while (end <= length);
    if (end > length + 1) end = length + 1;
    return text.mid(start - 1, end - start);
}

QString GetWordAt(const QString& text, int languageIndex, qsizetype position, qsizetype& start,
                  qsizetype& length) {
    const qsizetype n = text.size();
    if (position < 1 || position > n) {
        start = -1;
        length = -1;
        return {};
    }
    const auto inside = [n](qsizetype p) { return p >= 1 && p <= n; };
    const auto wordChar = [&](qsizetype p) { return IsInWordChar(text[p - 1], languageIndex); };
    qsizetype s = position;
    qsizetype e = position;
    if (IsWordEdgeChar(text[s - 1], languageIndex)) --s;
    while (inside(s) && wordChar(s))
        --s;
    do {
        ++s;
    } while (inside(s) && !IsAlphaNumChar(text[s - 1], languageIndex) && wordChar(s));
    // The word begins at position itself: its first character is taken even if the loop below
    // would refuse it.
    if (e == s) ++e;
    while (inside(e) && wordChar(e))
        ++e;
    if (inside(e) && IsWordEdgeChar(text[e - 1], languageIndex)) ++e;
    // If a word character follows the edge character just taken, e steps back and leaves that edge
    // character out: in "e.g" from position 1, e goes 2, 3, 2 and the word is "e".
    while (inside(e) && e >= position && wordChar(e))
        --e;
    start = s;
    // On the space of "a b" s ends at 3 and e at 2, so the length is -1 and the result empty.
    length = e - s;
    return length > 0 ? text.mid(s - 1, length) : QString();
}

} // namespace wf
