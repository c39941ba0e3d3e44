#include "engine/splitting/technical_tokens.h"

#include "foundation/language/language_table.h"

#include <QList>

namespace wf {

namespace {

bool isAsciiLetter(QChar ch) {
    const char16_t c = ch.unicode();
    return (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
}
bool isAsciiDigit(QChar ch) {
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}
bool isAsciiUpper(QChar ch) {
    return ch.unicode() >= u'A' && ch.unicode() <= u'Z';
}
bool isAsciiLower(QChar ch) {
    return ch.unicode() >= u'a' && ch.unicode() <= u'z';
}
bool isAsciiAlnum(QChar ch) {
    return isAsciiLetter(ch) || isAsciiDigit(ch);
}
// A character of a name in code: letters, digits and the underscore.
bool isNameChar(QChar ch) {
    return isAsciiAlnum(ch) || ch == u'_';
}
// A character a path, address or option value may hold.
bool isPathChar(QChar ch) {
    if (isAsciiAlnum(ch)) return true;
    switch (ch.unicode()) {
    case u'/':
    case u'\\':
    case u'.':
    case u'_':
    case u'-':
    case u'~':
    case u'+':
    case u'@':
    case u'%':
    case u'=':
    case u':':
    case u'#':
    case u'?':
    case u'&':
    case u'*':
    case u'$':
    case u'{':
    case u'}':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u',':
    case u';':
    case u'!': return true;
    default: return ch.isLetterOrNumber();
    }
}
// Punctuation a sentence or a bracket puts right after a token.
bool isClosingPunctuation(QChar ch) {
    switch (ch.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u')':
    case u']':
    case u'}':
    case u'"':
    case u'\'':
    case u'\u201C':
    case u'\u201D':
    case u'\u2019':
    case u'\u00BB':
    case u'\u00AB': return true;
    default: return false;
    }
}

// The run of characters a technical token can span from the start: up to a blank or a character no token
// holds, less the closing punctuation at its end (a bracket it opened itself stays).
QStringView candidateRun(QStringView text) {
    qsizetype n = 0;
    while (n < text.size() && isPathChar(text[n]))
        ++n;
    QStringView run = text.first(n);
    while (!run.isEmpty() && isClosingPunctuation(run.back())) {
        const QChar last = run.back();
        if (last == u')' && run.count(u'(') >= run.count(u')')) break;
        if (last == u']' && run.count(u'[') >= run.count(u']')) break;
        if (last == u'}' && run.count(u'{') >= run.count(u'}')) break;
        run.chop(1);
    }
    return run;
}

QList<QStringView> parts(QStringView run, QChar separator) {
    QList<QStringView> out;
    qsizetype from = 0;
    for (qsizetype k = 0; k <= run.size(); ++k) {
        if (k == run.size() || run[k] == separator) {
            out.append(run.sliced(from, k - from));
            from = k + 1;
        }
    }
    return out;
}

bool allOf(QStringView text, bool (*test)(QChar)) {
    if (text.isEmpty()) return false;
    for (QChar ch : text)
        if (!test(ch)) return false;
    return true;
}

// "/usr/share/", "~/.config", "./configure", "../lib", "C:\Windows".
bool isPath(QStringView run) {
    if (run.size() < 2) return false;
    qsizetype body = -1;
    if (run.startsWith(u"~/") || run.startsWith(u"./"))
        body = 2;
    else if (run.startsWith(u"../"))
        body = 3;
    else if (run.front() == u'/' && run[1] != u'/')
        body = 1;
    else if (run.size() > 3 && isAsciiLetter(run[0]) && run[1] == u':' && run[2] == u'\\')
        body = 3;
    if (body < 0 || body >= run.size()) return body >= 0 && run.size() > 1 && run != u"./";
    const QChar first = run[body];
    return isNameChar(first) || first == u'.' || first == u'-' || first == u'~';
}

// "--help", "--output=FILE", "-v", "-rf", "-O2".
bool isOption(QStringView run) {
    if (run.startsWith(u"--")) {
        if (run.size() < 4 || !isAsciiLetter(run[2])) return false;
        for (qsizetype k = 3; k < run.size(); ++k) {
            if (run[k] == u'=') return k + 1 < run.size();
            if (!isNameChar(run[k]) && run[k] != u'-') return false;
        }
        return true;
    }
    if (run.size() < 2 || run.size() > 4 || run.front() != u'-' || !isAsciiLetter(run[1])) return false;
    // A suffix written on its own ("the suffix -ish", "-ung") is a word of the text, not an option.
    static const QStringView suffixes[] = {u"ish", u"ing", u"ed",  u"ly",  u"er",  u"est", u"ful", u"ism",
                                           u"ist", u"ize", u"ise", u"ung", u"bar", u"los", u"ig",  u"lich"};
    for (QStringView suffix : suffixes)
        if (run.sliced(1) == suffix) return false;
    return allOf(run.sliced(1), isAsciiAlnum);
}

// "support@example.org", "https://example.org/help", "www.example.org".
bool isAddress(QStringView run) {
    if (run.contains(u"://")) {
        const qsizetype colon = run.indexOf(u"://");
        return colon > 0 && allOf(run.first(colon), isAsciiLetter) && colon + 3 < run.size();
    }
    if (run.startsWith(u"www.", Qt::CaseInsensitive) && run.size() > 6) return true;
    const qsizetype at = run.indexOf(u'@');
    if (at <= 0 || at != run.lastIndexOf(u'@')) return false;
    const QStringView domain = run.sliced(at + 1);
    const qsizetype dot = domain.indexOf(u'.');
    return dot > 0 && dot + 1 < domain.size();
}

// "text/calendar", "application/vnd.oasis.opendocument.text", "image/svg+xml".
bool isMimeType(QStringView run) {
    const qsizetype slash = run.indexOf(u'/');
    if (slash <= 0 || slash != run.lastIndexOf(u'/') || slash + 1 >= run.size()) return false;
    const QStringView type = run.first(slash);
    static const QStringView types[] = {u"text",      u"image",   u"audio", u"video", u"application",
                                        u"multipart", u"message", u"font",  u"model"};
    bool known = false;
    for (QStringView t : types)
        known = known || type == t;
    if (!known) return false;
    const QStringView subtype = run.sliced(slash + 1);
    if (!isAsciiLower(subtype.front()) && !isAsciiDigit(subtype.front())) return false;
    for (QChar ch : subtype)
        if (!(isAsciiLower(ch) || isAsciiDigit(ch) || ch == u'.' || ch == u'+' || ch == u'-' || ch == u'_'))
            return false;
    return true;
}

// "TCP/IP", "I/O"; in English also labels of a user interface ("Move/Restore", "Start/Pause").
bool isSlashPair(QStringView run, int language) {
    if (!run.contains(u'/')) return false;
    const QList<QStringView> pieces = parts(run, u'/');
    bool capitals = true;
    bool longPiece = false;
    for (QStringView p : pieces) {
        if (p.isEmpty() || !isAsciiUpper(p.front())) return false;
        bool upper = true;
        for (QChar ch : p) {
            if (!isAsciiAlnum(ch)) return false;
            upper = upper && (isAsciiUpper(ch) || isAsciiDigit(ch));
        }
        capitals = capitals && upper;
        longPiece = longPiece || p.size() > 1;
    }
    if (capitals) return longPiece || pieces.size() == 2;
    if (language != LanguageEnglish) return false;
    // A label: each piece a capitalised word.
    for (QStringView p : pieces)
        if (p.size() < 2 || !allOf(p.sliced(1), isAsciiLower)) return false;
    return true;
}

// "2.4.1", "v1.2", "10.0.19041", "1.0.3-beta", "192.168.0.1"; not a date ("30.06.2025", "1.2.24").
bool isVersion(QStringView run) {
    QStringView body = run;
    const bool marked = !body.isEmpty() && (body.front() == u'v' || body.front() == u'V');
    if (marked) body = body.sliced(1);
    qsizetype end = 0;
    while (end < body.size() && (isAsciiDigit(body[end]) || body[end] == u'.'))
        ++end;
    QStringView numbers = body.first(end);
    const QStringView suffix = body.sliced(end);
    if (!suffix.isEmpty()) {
        if (suffix.size() < 2 || (suffix.front() != u'-' && suffix.front() != u'+')) return false;
        for (QChar ch : suffix.sliced(1))
            if (!isAsciiAlnum(ch) && ch != u'.' && ch != u'-') return false;
    }
    const QList<QStringView> groups = parts(numbers, u'.');
    for (QStringView g : groups)
        if (g.isEmpty() || !allOf(g, isAsciiDigit)) return false;
    if (groups.size() < 2 || (groups.size() == 2 && !marked && suffix.isEmpty())) return false;
    // Thousands after a first group of at most three digits are a number ("3.000.000").
    bool thousands = !marked && suffix.isEmpty() && groups.front().size() <= 3;
    for (qsizetype k = 1; k < groups.size() && thousands; ++k)
        thousands = groups[k].size() == 3;
    if (thousands) return false;
    if (!marked && groups.size() == 3 && suffix.isEmpty()) {
        const int day = groups[0].toInt();
        const int month = groups[1].toInt();
        const qsizetype yearDigits = groups[2].size();
        const bool date = groups[0].size() <= 2 && groups[1].size() <= 2 && day >= 1 && day <= 31 &&
                          month >= 1 && month <= 12 && (yearDigits == 2 || yearDigits == 4);
        if (date) return false;
    }
    return true;
}

// "read_config_file", "MAX_PATH", "__init__", "maxRetries", "org.example.Viewer", "config.json", ".bashrc",
// "main()".
bool isIdentifier(QStringView run) {
    QStringView body = run;
    if (body.endsWith(u"()")) body.chop(2);
    if (body.size() < 3) return false;
    bool hiddenFile = false;
    if (body.front() == u'.') {
        body = body.sliced(1);
        hiddenFile = true;
    }
    const QList<QStringView> pieces = parts(body, u'.');
    for (QStringView p : pieces) {
        if (p.isEmpty()) return false;
        for (QChar ch : p)
            if (!isNameChar(ch) && ch != u'-') return false;
        if (p.front() == u'-' || p.back() == u'-') return false;
    }
    if (hiddenFile)
        return pieces.size() >= 1 && pieces.front().size() >= 2 && isAsciiLetter(pieces.front()[0]);
    // snake_case: an underscore with a letter or digit beside it.
    for (qsizetype k = 0; k < body.size(); ++k)
        if (body[k] == u'_' &&
            ((k > 0 && isAsciiAlnum(body[k - 1])) || (k + 1 < body.size() && isAsciiAlnum(body[k + 1]))))
            return true;
    if (pieces.size() == 1) {
        // camelCase: a small letter first, a capital after a small letter inside.
        const QStringView p = pieces.front();
        if (!isAsciiLower(p.front()) || p.contains(u'-')) return false;
        for (qsizetype k = 1; k < p.size(); ++k)
            if (isAsciiUpper(p[k]) && isAsciiLower(p[k - 1])) return allOf(p, isAsciiAlnum);
        return run.endsWith(u"()") && allOf(p, isAsciiAlnum);
    }
    // A dotted name or a file name: the last piece opens with a letter; abbreviations ("z.B", "e.g",
    // "Ph.D") have no piece longer than two letters; two words run together at a sentence end ("end.Next")
    // are left to the splitter.
    if (!isAsciiLetter(pieces.back().front())) return false;
    bool longPiece = false;
    for (QStringView p : pieces) {
        if (!isAsciiLetter(p.front()) && !isAsciiDigit(p.front()) && p.front() != u'_') return false;
        longPiece = longPiece || p.size() > 2;
    }
    if (!longPiece) return false;
    if (pieces.size() == 2 && isAsciiUpper(pieces[1].front()) && allOf(pieces[1].sliced(1), isAsciiLower))
        return false;
    return true;
}

} // namespace

int TechnicalTokenLength(QStringView text, int language) {
    if (text.isEmpty()) return 0;
    // Text in backquotes, up to the closing backquote on the same line.
    if (text.front() == u'`') {
        for (qsizetype k = 1; k < text.size(); ++k) {
            const QChar ch = text[k];
            if (ch == u'\n' || ch == u'\r') return 0;
            if (ch == u'`') return k > 1 ? int(k + 1) : 0;
        }
        return 0;
    }
    const QStringView run = candidateRun(text);
    if (run.size() < 2) return 0;
    if (isPath(run) || isOption(run) || isAddress(run) || isMimeType(run) || isSlashPair(run, language) ||
        isVersion(run) || isIdentifier(run))
        return int(run.size());
    return 0;
}

} // namespace wf
