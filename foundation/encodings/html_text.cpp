#include "foundation/encodings/html_text.h"

#include "foundation/io/data_table.h"
#include "foundation/encodings/encodings.h"

#include <QHash>
#include <QtDebug>

#include <algorithm>

namespace wf {

namespace {

// The character at a 1-based position, or 0 outside the text.
char16_t charAt(const QString& text, int position) {
    return position >= 1 && position <= text.size() ? text.at(position - 1).unicode() : 0;
}

// Whether the text at a 1-based position begins with what, ignoring case.
bool startsAt(const QString& text, int position, QStringView what) {
    return position >= 1 && QStringView(text).sliced(position - 1).startsWith(what, Qt::CaseInsensitive);
}

// 1-based position of the next ch at or after from; 0 when there is none.
int findFrom(const QString& text, char16_t ch, int from) {
    if (from < 1) from = 1;
    if (from > text.size()) return 0;
    return int(text.indexOf(QChar(ch), from - 1)) + 1;
}

// 1-based position of the next ch at or after from and before limit (exclusive); 0 when there is none.
int findBefore(const QString& text, char16_t ch, int from, int limit) {
    if (from < 1) from = 1;
    limit = std::min(limit, int(text.size()) + 1);
    if (from >= limit) return 0;
    const qsizetype at = QStringView(text).sliced(from - 1, limit - from).indexOf(QChar(ch));
    return at < 0 ? 0 : from + int(at);
}

// The next ch at or after a position that only grows between calls: a search is repeated only once
// the position passes the last character found, so a scan over the whole text stays linear.
class NextChar {
public:
    NextChar(const QString& text, char16_t ch) : m_text(text), m_ch(ch) {}
    int at(int from) {
        if (m_found < 0 || (m_found > 0 && m_found < from)) m_found = findFrom(m_text, m_ch, from);
        return m_found;
    }

private:
    const QString& m_text;
    char16_t m_ch;
    int m_found = -1; // -1 not searched yet, 0 none left
};

bool isQuote(char16_t ch) {
    return ch == u'"' || ch == u'\'';
}

const QHash<QString, char16_t>& entityLookup() {
    static const QHash<QString, char16_t> lookup = [] {
        QHash<QString, char16_t> h;
        for (const HTMLEntityRow& row : HTMLEntities()) {
            if (!h.contains(row.HTMLEntityToChar)) h.insert(row.HTMLEntityToChar, row.Char);
        }
        return h;
    }();
    return lookup;
}

int hexDigitValue(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    return -1;
}

bool isAsciiLetterOrDigit(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9');
}

} // namespace

const QVector<HTMLEntityRow>& HTMLEntities() {
    static const QVector<HTMLEntityRow> rows = [] {
        QVector<HTMLEntityRow> result;
        const QList<QStringList> table = ReadDataTable(QStringLiteral(":/foundation/encodings/html_entities.tsv"));
        if (table.isEmpty()) qWarning("The HTML entity table is missing");
        for (const QStringList& row : table) {
            bool ok = false;
            const uint code = row.size() == 2 ? row[1].toUInt(&ok, 16) : 0;
            const QString name = row[0].trimmed();
            if (!ok || code > 0xFFFF || name.isEmpty()) {
                qWarning("Bad line in the HTML entity table: %s", qPrintable(row.join(u'\t')));
                continue;
            }
            result.append({name, char16_t(code)});
        }
        return result;
    }();
    return rows;
}

// ---------------------------------------------------------------------------------------------------
// Declarations

bool FindHtmlAttribute(const QString& text, QStringView name, int start, QString& value, int& length,
                       int& position, int limit) {
    const int size = int(text.size());
    int pos = start < 1 ? 1 : start;
    const QString key = name.toString() + u'=';
    for (;;) {
        if (pos > limit || pos > size) return false;
        while (charAt(text, pos) == u' ')
            ++pos;
        // The name and its "=" must lie before the limit (an attribute of the next tag is no match).
        if (startsAt(text, pos, key) && pos + int(key.size()) <= limit) break;
        ++pos;
        while (pos <= size && charAt(text, pos) != u' ')
            ++pos;
    }

    const int valueStart = pos + int(key.size());
    int end = size + 1; // exclusive
    const char16_t first = charAt(text, valueStart);
    // The value never reaches past the limit, so neither search looks beyond it.
    if (isQuote(first)) {
        const int closing = findBefore(text, first, valueStart + 1, limit);
        if (closing > 0) end = closing + 1;
    } else {
        const int space = findBefore(text, u' ', valueStart, limit);
        if (space > 0) end = space;
    }
    if (end > limit) end = limit;
    if (end < valueStart) end = valueStart;

    QStringView raw = QStringView(text).sliced(valueStart - 1, end - valueStart);
    while (!raw.isEmpty() && isQuote(raw.front().unicode()))
        raw = raw.sliced(1);
    while (!raw.isEmpty() && isQuote(raw.back().unicode()))
        raw.chop(1);
    value = raw.toString();
    length = end - pos;
    position = pos;
    return true;
}

QString GetHtmlAttribute(const QString& tagText, QStringView name) {
    QString value;
    int length = 0;
    int position = 0;
    if (!FindHtmlAttribute(tagText, name, 1, value, length, position, int(tagText.size()) + 1)) return {};
    return value;
}

int FindHtmlTag(const QString& text, QStringView tagName, int start) {
    const int size = int(text.size());
    for (int pos = findFrom(text, u'<', start); pos > 0; pos = findFrom(text, u'<', pos + 1)) {
        if (!startsAt(text, pos + 1, tagName)) continue;
        const char16_t after = charAt(text, pos + 1 + int(tagName.size()));
        if (after == u' ' || after == u'>') return pos;
    }
    return size + 1;
}

namespace {

bool isCharsetSeparator(char16_t ch) {
    return ch == u' ' || ch == u';' || ch == u'\t';
}

// "charset=" after a blank or a semicolon inside a content value from start up to limit (exclusive):
// the span from the name to the end of the value (a blank, a semicolon, a quote or the limit).
bool findCharsetInContent(const QString& text, int start, int limit, int& position, int& length) {
    static constexpr QStringView key = u"charset=";
    const int keyLength = int(key.size());
    for (int pos = start + 1; pos + keyLength <= limit; ++pos) {
        if (!isCharsetSeparator(charAt(text, pos - 1)) || !startsAt(text, pos, key)) continue;
        int end = pos + keyLength;
        const char16_t first = charAt(text, end);
        if (end < limit && isQuote(first)) {
            const int closing = findBefore(text, first, end + 1, limit);
            end = closing > 0 ? closing + 1 : limit;
        } else {
            while (end < limit && !isCharsetSeparator(charAt(text, end)) && !isQuote(charAt(text, end)))
                ++end;
        }
        position = pos;
        length = end - pos;
        return true;
    }
    return false;
}

// The short form <meta charset="...">: a charset attribute of the tag itself (not text inside another
// attribute's quoted value) from the tag's "<" up to tagEnd (exclusive).
bool findShortCharset(const QString& text, int tag, int tagEnd, int& position, int& length) {
    char16_t quote = 0;
    for (int pos = tag + 1; pos < tagEnd; ++pos) {
        const char16_t ch = charAt(text, pos);
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (isQuote(ch) && charAt(text, pos - 1) == u'=') {
            quote = ch;
        } else if ((ch == u'c' || ch == u'C') && charAt(text, pos - 1) == u' ' &&
                   startsAt(text, pos, u"charset=")) {
            QString value;
            return FindHtmlAttribute(text, u"charset", pos, value, length, position, tagEnd);
        }
    }
    return false;
}

} // namespace

bool FindMetaCharset(const QString& text, int& position, int& length) {
    const int size = int(text.size());
    NextChar nextClose(text, u'>');
    NextChar nextOpen(text, u'<');
    for (int tag = FindHtmlTag(text, u"meta", 1); tag <= size; tag = FindHtmlTag(text, u"meta", tag + 1)) {
        // The tag ends at its ">"; one that never closes ends where the next tag begins, so that no
        // attribute search of one tag runs on through the rest of the document.
        const int closing = nextClose.at(tag);
        const int following = nextOpen.at(tag + 1);
        int tagEnd = closing > 0 ? closing : size + 1;
        if (following > 0 && following < tagEnd) tagEnd = following;

        QString httpEquiv;
        int attrLength = 0;
        int attrPosition = 0;
        if (FindHtmlAttribute(text, u"http-equiv", tag, httpEquiv, attrLength, attrPosition, tagEnd) &&
            httpEquiv.toLower() == u"content-type") {
            QString content;
            int contentLength = 0;
            int contentPosition = 0;
            if (!FindHtmlAttribute(text, u"content", tag, content, contentLength, contentPosition, tagEnd))
                return false;
            if (contentLength > 0 && isQuote(charAt(text, contentPosition + contentLength - 1)))
                --contentLength;
            // The charset follows a blank or, written without one, the semicolon ("text/html;charset=").
            return findCharsetInContent(text, contentPosition, contentPosition + contentLength, position,
                                        length);
        }
        if (findShortCharset(text, tag, tagEnd, position, length)) return true;
    }
    return false;
}

bool FindXmlEncoding(const QString& text, int& position, int& length) {
    const int size = int(text.size());
    const int declaration = FindHtmlTag(text, u"?xml", 1);
    if (declaration > size) return false;
    const int closing = findFrom(text, u'>', declaration);
    QString value;
    return FindHtmlAttribute(text, u"encoding", declaration, value, length, position,
                             closing > 0 ? closing : size + 1);
}

namespace {

int declaredEncoding(const QString& text, bool found, int position, int length, QStringView name,
                     int defaultId) {
    if (!found) return defaultId;
    QString value;
    int valueLength = 0;
    int valuePosition = 0;
    if (!FindHtmlAttribute(text, name, position, value, valueLength, valuePosition, position + length))
        return EncodingDefault;
    return EncodingIdOfName(value);
}

} // namespace

int DetectHtmlCharset(const QString& text, int defaultId) {
    int position = 0;
    int length = 0;
    const bool found = FindMetaCharset(text, position, length);
    return declaredEncoding(text, found, position, length, u"charset", defaultId);
}

int DetectXmlEncoding(const QString& text, int defaultId) {
    int position = 0;
    int length = 0;
    const bool found = FindXmlEncoding(text, position, length);
    return declaredEncoding(text, found, position, length, u"encoding", defaultId);
}

void SetHtmlCharset(QString& text, int id) {
    int position = 0;
    int length = 0;
    if (FindMetaCharset(text, position, length))
        text.replace(position - 1, length, QStringLiteral("charset=") + GetEncodingName(id));
}

void SetXmlEncoding(QString& text, int id) {
    int position = 0;
    int length = 0;
    if (FindXmlEncoding(text, position, length))
        text.replace(position - 1, length, QStringLiteral("encoding=\"") + GetEncodingName(id) + u'"');
}

int DetectDocumentEncoding(int kind, const QString& text, int defaultId) {
    switch (kind) {
    case DocumentKindHtml: return DetectHtmlCharset(text, defaultId);
    case DocumentKindXml: return DetectXmlEncoding(text, defaultId);
    default: return EncodingUnknown;
    }
}

void SetDocumentEncoding(int kind, QString& text, int id) {
    switch (kind) {
    case DocumentKindHtml: SetHtmlCharset(text, id); break;
    case DocumentKindXml: SetXmlEncoding(text, id); break;
    default: break;
    }
}

bool FindEncodingDeclaration(int kind, const QString& text) {
    int position = 0;
    int length = 0;
    switch (kind) {
    case DocumentKindHtml: return FindMetaCharset(text, position, length);
    case DocumentKindXml: return FindXmlEncoding(text, position, length);
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Text runs

QString HtmlEntityToText(const QString& entity) {
    if (!entity.startsWith(u"&#")) {
        const auto it = entityLookup().constFind(entity);
        return it == entityLookup().constEnd() ? entity : QString(QChar(*it));
    }
    QStringView number(entity);
    const auto isMark = [](QChar ch) { return ch == u'&' || ch == u'#' || ch == u';'; };
    while (!number.isEmpty() && isMark(number.front()))
        number = number.sliced(1);
    while (!number.isEmpty() && isMark(number.back()))
        number.chop(1);
    std::int32_t code = 0;
    if (number.startsWith(u'x') || number.startsWith(u'X')) {
        const QStringView digits = number.sliced(1);
        code = HexToInt(digits);
        // More than eight significant digits wrap around in 32 bits: such a number is no character.
        qsizetype significant = digits.size();
        for (QChar ch : digits) {
            if (ch != u'0') break;
            --significant;
        }
        if (significant > 8) return entity;
    } else {
        bool ok = false;
        code = number.toInt(&ok);
        if (!ok)
            throw ConversionError("'" + number.toString().toStdString() + "' is not a valid integer value");
    }
    // NUL, a surrogate half and a number beyond the last code point are no characters: the reference
    // stays as written. A character beyond U+FFFF becomes its surrogate pair.
    const auto codePoint = char32_t(code);
    if (code <= 0 || codePoint > 0x10FFFF || QChar::isSurrogate(codePoint)) return entity;
    return QString::fromUcs4(&codePoint, 1);
}

QString DecodeHtmlEntities(const QString& text) {
    // One pass over the text: a reference is read from the text as given, never from what an earlier
    // replacement produced, so "&amp;lt;" gives the text "&lt;", not a "<".
    const qsizetype size = text.size();
    qsizetype i = text.indexOf(u'&');
    if (i < 0) return text;
    QString result;
    result.reserve(size);
    qsizetype copied = 0; // text before this position is in the result
    while (i >= 0) {
        qsizetype j = i + 1;
        if (j < size && text.at(j) == u'#') {
            ++j;
            if (j < size && text.at(j) == u'x') {
                ++j;
                while (j < size && hexDigitValue(text.at(j).unicode()) >= 0)
                    ++j;
            } else {
                while (j < size && text.at(j) >= u'0' && text.at(j) <= u'9')
                    ++j;
            }
        } else {
            while (j < size && isAsciiLetterOrDigit(text.at(j).unicode()))
                ++j;
        }
        qsizetype next = j;
        if (j < size && text.at(j) == u';') {
            result += QStringView(text).sliced(copied, i - copied);
            if (text.at(i + 1) == u'#') {
                // Read here rather than through HtmlEntityToText, with the same outcome: a number that
                // is no character (none, 0, a surrogate half, above U+10FFFF) stays as written.
                const bool hex = text.at(i + 2) == u'x';
                char32_t code = 0;
                for (qsizetype k = i + (hex ? 3 : 2); k < j && code <= 0x10FFFF; ++k) {
                    const int digit = hexDigitValue(text.at(k).unicode());
                    code = code * (hex ? 16 : 10) + char32_t(digit);
                }
                if (code == 0 || code > 0x10FFFF || QChar::isSurrogate(code)) {
                    result += QStringView(text).sliced(i, j - i + 1);
                } else if (QChar::requiresSurrogates(code)) {
                    result += QChar(QChar::highSurrogate(code));
                    result += QChar(QChar::lowSurrogate(code));
                } else {
                    result += QChar(char16_t(code));
                }
            } else {
                result += HtmlEntityToText(text.sliced(i, j - i + 1));
            }
            copied = j + 1;
            next = j + 1;
        }
        i = next < size ? text.indexOf(u'&', next) : -1;
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QString EscapeHtmlText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        switch (ch.unicode()) {
        case u'<': result += u"&lt;"; break;
        case u'>': result += u"&gt;"; break;
        case u'&': result += u"&amp;"; break;
        case u'"': result += u"&quot;"; break;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            result += u"<br>";
            break;
        case u'\n': result += u"<br>"; break;
        default: result += ch; break;
        }
    }
    return result;
}

QString UrlEncodeUTF8(const QString& text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString result;
    result.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = std::uint8_t(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            result += QLatin1Char(c);
        } else {
            result += u'%';
            result += QLatin1Char(hexDigits[byte >> 4]);
            result += QLatin1Char(hexDigits[byte & 0xF]);
        }
    }
    return result;
}

QString MakeAbsoluteUrl(const QString& link, const QString& base) {
    if (link.contains(u"://", Qt::CaseInsensitive)) return link;
    return base + link;
}

std::int32_t HexToInt(QStringView digits) {
    // Digit times 16 to the power of its place, from the right, wrapping like 32-bit arithmetic (the
    // place value becomes 0 from the ninth digit on).
    std::uint32_t result = 0;
    std::uint32_t placeValue = 1;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar ch = digits.at(i);
        const int digit = hexDigitValue(ch.unicode());
        if (digit < 0)
            throw ConversionError("Error - unknown character in hex/dec conversion: " +
                                  QString(ch).toStdString());
        result += std::uint32_t(digit) * placeValue;
        placeValue *= 16;
    }
    return std::int32_t(result);
}

std::int32_t IntPower(std::int32_t base, int exponent) {
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= std::uint32_t(base);
    return std::int32_t(result);
}

} // namespace wf
