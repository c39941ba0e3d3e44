#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>
#include <stdexcept>

namespace wf {

// Text and charset processing around the translation of HTML and XML documents: the declared character
// set, attributes of tag text, character references, escaping and URLs. Positions are 1-based.

// A number that cannot be read (HexToInt, HtmlEntityToText).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Kinds of document for the encoding declaration.
inline constexpr int DocumentKindHtml = 0; // a meta element
inline constexpr int DocumentKindXml = 1;  // the encoding of the "<?xml" declaration

// One row of HTMLEntities.
struct HTMLEntityRow {
    QString HTMLEntityToChar; // the reference, such as "&amp;"
    char16_t Char;
};

// The named character references, in table order ("&nbsp;" stands twice: first as a plain space).
const QVector<HTMLEntityRow>& HTMLEntities();

// Declarations -------------------------------------------------------------------------------------

// Looks for an attribute name=value at the end of a run of spaces, from start up to limit (the exclusive
// end, usually the position of the tag's ">"). On success sets value (quotes stripped), position (of the
// name) and length (name to the end of the value, a closing quote included); otherwise leaves them.
bool FindHtmlAttribute(const QString& text, QStringView name, int start, QString& value, int& length,
                       int& position, int limit);
// The value of an attribute of a tag text; empty when absent.
QString GetHtmlAttribute(const QString& tagText, QStringView name);
// Position of the "<" that opens the tag (name followed by a space or ">"), from start; a position past
// the end of the text when there is none.
int FindHtmlTag(const QString& text, QStringView tagName, int start);

// The span of the first meta element's charset declaration: "charset=..." inside the content attribute
// of an element with http-equiv "content-type" (after a blank or a semicolon), or the element's own
// charset attribute (<meta charset="utf-8">). The search stops at the first element with http-equiv
// "content-type". Each tag is searched up to its ">" or, when it never closes, up to the next "<", so
// the scan takes time in proportion to the text.
bool FindMetaCharset(const QString& text, int& position, int& length);
// The span of the encoding attribute of the "<?xml" declaration.
bool FindXmlEncoding(const QString& text, int& position, int& length);
// The declared encoding id (EncodingIdOfName; 0 for an unknown name), or defaultId without a
// declaration.
int DetectHtmlCharset(const QString& text, int defaultId);
int DetectXmlEncoding(const QString& text, int defaultId);
// Rewrites the declaration, if there is one, with GetEncodingName(id).
void SetHtmlCharset(QString& text, int id);
void SetXmlEncoding(QString& text, int id);
// Kind 0 HTML, 1 XML; any other kind gives 18 ("Unknown") / does nothing / false.
int DetectDocumentEncoding(int kind, const QString& text, int defaultId);
void SetDocumentEncoding(int kind, QString& text, int id);
bool FindEncodingDeclaration(int kind, const QString& text);

// Text runs ----------------------------------------------------------------------------------------

// One reference (named, "&#" decimal or "&#x" hexadecimal, from "&" to ";") to its character; one above
// U+FFFF as its surrogate pair. A name not in HTMLEntities, and a number that is no character (0, a
// surrogate half, above U+10FFFF), come back unchanged. Throws ConversionError for a decimal reference
// without digits, a decimal number that does not fit 32 bits, or a bad hexadecimal digit.
QString HtmlEntityToText(const QString& entity);
// Replaces the character references of a text run in one pass: what a replacement gives is never read
// again, so "&amp;lt;" gives the text "&lt;". A reference that cannot be converted is left as it is.
QString DecodeHtmlEntities(const QString& text);
// "<" "&lt;", ">" "&gt;", "&" "&amp;", '"' "&quot;"; each line break (CR LF, CR or LF) becomes a line
// break element "<br>".
QString EscapeHtmlText(const QString& text);
// UTF-8 with every byte other than the unreserved characters A-Z, a-z, 0-9 and "-._~" written as %XX
// (upper-case hexadecimal), so the result is safe as one path segment or query value.
QString UrlEncodeUTF8(const QString& text);
// The link when it contains "://", else base directly followed by the link.
QString MakeAbsoluteUrl(const QString& link, const QString& base);
// Hexadecimal digits to a number in 32-bit arithmetic; the empty text gives 0. Throws ConversionError
// for any other character.
std::int32_t HexToInt(QStringView digits);
// base to the power of exponent in 32-bit arithmetic; exponent 0 (or below) gives 1.
std::int32_t IntPower(std::int32_t base, int exponent);

} // namespace wf
