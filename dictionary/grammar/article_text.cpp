/*
 * Cuts and cleans the pieces of an article line: the headword before the key separator,
 * sub-entries that start with "#", their grammar codes, and meanings. The functions keep no state
 * and return new strings. The shared text helpers count positions from 1, while Qt counts from 0,
 * so most offsets of one here are conversions between the two. Code extraction serves both the
 * sub-entry search and the article model, so a change to it alters which sub-entries are found as
 * well as how they are classified.
 */
#include "dictionary/grammar/article_text.h"

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

constexpr QStringView Blank = u" ";
constexpr QStringView PartMarks = u"†‡/";

// The 1-based position of the next blank from pos on, or length + 1.
qsizetype nextBlank(QStringView text, qsizetype pos) {
    // The search may end beyond the text, so the result is limited to length + 1, which callers
    // use as an end bound.
    FindCharOfSet(text, pos, Blank, false);
    return qMin(pos, text.size() + 1);
}

// 1-based position of the part in the text (0 when it is empty or missing).
qsizetype positionOf(QStringView text, QStringView part) {
    // An empty part would otherwise be found at the start and look like a real match.
    return part.isEmpty() ? 0 : text.indexOf(part) + 1;
}

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

} // namespace

// Must reject every code that ExtractCodeCore would change, so a new cleaning step there needs its
// characters here too. Rejecting too much is harmless: ">" is refused for each language though
// only language 3 trims it, and the full path then gives the right result.
bool IsCleanCodeCore(QStringView Code, quint8 LanguageNumber, QStringView ExtraStrip) {
    if (Code.isEmpty()) return false;
    bool plain = LanguageNumber != 2 || isAsciiDigit(Code.front());
    for (qsizetype i = 0; plain && i < Code.size(); ++i) {
        const QChar ch = Code[i];
        plain = ch != u'#' && ch != u'_' && ch != u' ' && ch != u'>' && ch != u'†' && ch != u'‡' && ch != u'/';
        for (QChar strip : ExtraStrip)
            plain = plain && strip != ch;
    }
    return plain;
}

QString ExtractCodeCore(QStringView Code, quint8 LanguageNumber, bool CutAtParts, QStringView ExtraStrip) {
    // Most codes hold none of the characters the steps below remove, trim or cut at (and for language 2
    // begin with a digit): the code as it is.
    if (IsCleanCodeCore(Code, LanguageNumber, ExtraStrip)) return Code.toString();
    QString code = RemoveCharsOfSet(Code, u"#_ ");
    DeleteCharsOfSet(code, ExtraStrip);
    if (LanguageNumber == 3) code = TrimRightChars(code, u">");
    if (LanguageNumber == 2 && !code.isEmpty()) {
        // For language 2 the code starts at its first digit, so "ab12" gives "12". Without a digit
        // only the last character is kept: "abc" gives "c". Stripping comes first, so removed
        // characters cannot count as the last one.
        qsizetype firstDigit = 0;
        while (firstDigit < code.size() && !isAsciiDigit(code[firstDigit]))
            ++firstDigit;
        code = firstDigit < code.size() ? code.sliced(firstDigit) : code.right(1);
    }
    if (CutAtParts) {
        for (qsizetype i = 0; i < code.size(); ++i) {
            if (PartMarks.contains(code[i])) {
                code.truncate(i);
                break;
            }
        }
    }
    // Trailing part marks go even when cutting is off: "n/" gives "n", while "n/m" stays whole.
    return TrimRightChars(code, PartMarks);
}

// In "dom_#rz house #cz home" the first code is "rz". If it matches, the result is "#rz house "
// with the code, or " house " without it, the blank after the code included. An empty code list
// accepts the first sub-entry. Each code has to be followed by a blank, because the code is read
// up to there.
QString FindSubentryByCode(QStringView Line, QStringView CodeList, quint8 LanguageNumber, bool WithCode) {
    const qsizetype keyEnd = Line.indexOf(u'_');
    if (keyEnd < 0) return QString();
    const qsizetype size = Line.size();
    qsizetype pos = keyEnd + 2; // 1-based, just after the "_"
    while (pos <= size) {
        const qsizetype start = pos;
        SkipCharsOfSet(Line, pos, u"#", false);
        const qsizetype blank = nextBlank(Line, pos);
        const QString code =
            ExtractCodeCore(Line.sliced(pos - 1, blank - pos).toString(), LanguageNumber, false, {});
        qsizetype end = blank;
        FindCharOfSet(Line, end, u"#", false);
        end = qMin(end, size + 1);
        if (CodeList.isEmpty() || IsWordInTagList(code, CodeList, false, false)) {
            const qsizetype from = WithCode ? start : blank;
            // A last sub-entry that is only a code has nothing after it, so without the code the
            // result is empty.
            return from < end ? Line.sliced(from - 1, end - from).toString() : QString();
        }
        pos = end;
    }
    return QString();
}

// Two unknown codes do not count as the same category.
bool SameGrammarCategory(quint8 LanguageA, QStringView CodeA, quint8 LanguageB, QStringView CodeB) {
    const quint8 a = ClassifyGrammarCode(CodeA, LanguageA, true, false);
    const quint8 b = ClassifyGrammarCode(CodeB, LanguageB, true, false);
    return a != CategoryNone && a == b;
}

QString FindMarkedPart(QStringView Text, QStringView TagList) {
    qsizetype start = 1;
    while (start <= Text.size()) {
        qsizetype end = 0;
        QString part;
        ExtractToken(Text, start, end, part, false, PartMarks);
        // Only part marks were left, so there is no further part to test.
        if (start > Text.size()) break;
        if (IsWordInTagList(part, TagList, false, false)) return part;
        start = end;
    }
    return QString();
}

// Replaces the word before each "<...>" group by the group's content: "big house <home>" becomes
// "big home". The result is empty if no group with content was found, which tells the caller that
// nothing was replaced; removing empty groups alone does not count.
QString KeepBracketedForms(QStringView Text, QStringView SkipChars) {
    QString text = Text.toString();
    bool found = false;
    qsizetype from = 0; // 0-based search start
    qsizetype open;
    while ((open = text.indexOf(u'<', from)) >= 0) {
        qsizetype inner = open + 1;
        while (inner < text.size() && QStringView(u" ±µ").contains(text[inner]))
            ++inner;
        if (inner < text.size() && text[inner] == u'>') {
            text.remove(open, inner + 1 - open); // an empty group
            from = open;
            continue;
        }
        const qsizetype close = text.indexOf(u'>', inner);
        // The closing bracket goes first, as removing the opening one would shift its position.
        if (close >= 0) text.remove(close, 1);
        text.remove(open, 1);
        // Back over the blanks before the group to the blank before the word it replaces (1-based).
        qsizetype pos = open;
        // A 1-based blank position is also the 0-based index of the character after it. In the
        // example the search stops at blank 4, and index 4 is the "h" of "house", so text[pos] is
        // the start of the word.
        SkipCharsOfSet(text, pos, Blank, true);
        FindCharOfSet(text, pos, Blank, true);
        if (pos >= 0 && pos < text.size() && !SkipChars.isEmpty() && SkipChars.contains(text[pos])) {
            // The word starts with a note mark: it goes with the word before it.
            SkipCharsOfSet(text, pos, Blank, true);
            FindCharOfSet(text, pos, Blank, true);
        }
        // With no blank before the word the replacement starts at the beginning of the text.
        const qsizetype wordStart = qMax<qsizetype>(pos, 0); // 0-based start of the replaced words
        text.remove(wordStart, open - wordStart);
        from = wordStart;
        found = true;
    }
    if (!found) return QString();
    DeleteCharsOfSet(text, u"<>±µ");
    return text;
}

// Removes bracket groups first, then each mark with everything up to the next blank: "metr *1
// long" loses "*1", "house, home" loses just the comma, and "a,b c" becomes "a c". Separators must
// not contain a blank, as the loop relies on each removal taking at least one character.
QString CleanMeaningText(QStringView Text, quint8 TargetNumber, bool RemoveBrackets, bool SkipMarkedWords,
                         QStringView KeepBrackets, QStringView Separators, QStringView StripChars) {
    const QString separators = Separators.isEmpty() ? QStringLiteral(",;|¦#") : Separators.toString();
    QString text = RemoveCharsOfSet(Text, StripChars);
    // Bracket kinds listed in KeepBrackets are taken out of the set, so their groups stay in the
    // text.
    if (RemoveBrackets) DeleteNestedBrackets(text, RemoveCharsOfSet(u"([{<", KeepBrackets));
    const QString marks = QStringLiteral("*@+$`") + separators;
    qsizetype i = 0; // 0-based
    while (i < text.size()) {
        const QChar ch = text[i];
        if (!marks.contains(ch)) {
            ++i;
        } else if (TargetNumber == 10 && i > 0 && ch == u'$' && text[i - 1] != u' ') {
            ++i; // a Russian "$" inside a word is a letter of the transliteration
        } else if (SkipMarkedWords && (ch == u'*' || ch == u'@')) {
            // With SkipMarkedWords the words marked by "*" or "@" stay in the text; the scan just
            // jumps past them.
            i = nextBlank(text, i + 1) - 1;
        } else if (ch == u'`' && !(i + 1 < text.size() && text[i + 1] == u'`')) {
            // A single backquote is ordinary text; only a doubled one starts a removal.
            ++i;
        } else {
            text.remove(i, nextBlank(text, i + 1) - 1 - i);
        }
    }
    if (text.contains(u'/'))
        text = DeleteAllOf(text, {QStringLiteral("///"), QStringLiteral("//"), QStringLiteral("/-/")});
    // Removed words leave the blanks from both their sides behind, which are merged here.
    return CollapseSpaces(text);
}

// Mode matters only when the separator is missing: 0 takes the whole text, 1 the first word, and
// other values give an empty headword. Strip characters go before the brackets, so a bracket
// character in StripChars is already gone when groups are looked for.
QString HeadwordBeforeSeparator(QStringView Text, QStringView Separator, quint8 Mode, QStringView StripChars,
                                QStringView Brackets) {
    const qsizetype p = positionOf(Text, Separator);
    QString headword;
    if (p > 0) {
        headword = Text.first(p - 1).trimmed().toString();
    } else if (Mode == 0) {
        headword = Text.toString();
    } else if (Mode == 1) {
        const qsizetype blank = Text.indexOf(u' ');
        headword = (blank >= 1 ? Text.first(blank) : Text).toString();
    }
    if (!StripChars.isEmpty()) headword = RemoveCharsOfSet(headword, StripChars).trimmed();
    if (!Brackets.isEmpty()) {
        DeleteNestedBrackets(headword, Brackets);
        headword = CollapseSpaces(headword);
    }
    return headword;
}

// Counterpart of HeadwordBeforeSeparator: in mode 1 without a separator, "dom house" gives "house"
// here and "dom" there. With FromNextBlank the word right after the separator is left out, so
// "dom_#rz house" gives " house".
QString TextAfterSeparator(QStringView Text, QStringView Separator, quint8 Mode, bool FromNextBlank) {
    const qsizetype p = positionOf(Text, Separator);
    if (p == 0) {
        const qsizetype blank = Text.indexOf(u' ');
        return Mode == 1 && blank >= 0 ? Text.sliced(blank + 1).toString() : QString();
    }
    qsizetype from = p + Separator.size(); // 1-based
    if (FromNextBlank) from = nextBlank(Text, from);
    return Text.sliced(qMin(from - 1, Text.size())).toString();
}

// A missing marker and one at the very start both give an empty text, so the caller cannot tell
// them apart.
QString TextBeforeMarker(QStringView Text, QStringView Marker) {
    const qsizetype p = positionOf(Text, Marker);
    return p > 1 ? Text.first(p - 1).toString() : QString();
}

} // namespace wf
