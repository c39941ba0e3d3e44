/*
 * Covers the text side of HTML and XML import: entity references, escaping, URLs, hex numbers,
 * attributes, and the encoding a document declares about itself. The tag and attribute searches
 * report 1-based positions, so the tests subtract 1 before calling QString::mid. The charset
 * functions look for the declaration in a meta tag or XML header, map its name to an encoding id,
 * and can rewrite it in place. DetectDocumentEncoding and SetDocumentEncoding choose between the
 * HTML and XML variants by document kind. Detection takes a default that comes back when nothing
 * is declared.
 */
#include "foundation/encodings/html_text.h"

#include "foundation/encodings/encodings.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(HtmlEntitiesTest, TableHasTheDocumentedShape) {
    const QVector<HTMLEntityRow>& rows = HTMLEntities();
    // ASSERT ends the test on a wrong size, so the fixed indexes below cannot run past a shorter
    // table.
    ASSERT_EQ(rows.size(), 249);
    // The order matters: "&nbsp;" is listed twice, first as a plain space and then as U+00A0.
    // References are decoded to the plain space, as the next tests show.
    const std::pair<const char16_t*, char16_t> first[] = {
        {u"&quot;", u'"'}, {u"&apos;", u'\''}, {u"&amp;", u'&'},  {u"&lt;", u'<'},
        {u"&gt;", u'>'},   {u"&nbsp;", u' '},  {u"&nbsp;", 0xA0}, {u"&iexcl;", 0xA1},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rows[i].HTMLEntityToChar, QStringView(first[i].first)) << i;
        EXPECT_EQ(rows[i].Char, first[i].second) << i;
    }
    for (const HTMLEntityRow& row : rows) {
        for (const char16_t* missing : {u"&frasl;", u"&image;", u"&lang;", u"&rang;", u"&real;", u"&weierp;"})
            EXPECT_NE(row.HTMLEntityToChar, QStringView(missing));
    }
}

TEST(HtmlEntitiesTest, SingleReferences) {
    EXPECT_EQ(HtmlEntityToText(u"&amp;"_s), u"&");
    EXPECT_EQ(HtmlEntityToText(u"&nbsp;"_s), u" ");
    EXPECT_EQ(HtmlEntityToText(u"&exists;"_s), u"\u2203"_s);
    EXPECT_EQ(HtmlEntityToText(u"&exist;"_s), u"\u2203"_s);
    EXPECT_EQ(HtmlEntityToText(u"&euro;"_s), u"€");
    EXPECT_EQ(HtmlEntityToText(u"&Eacute;"_s), u"É");
    EXPECT_EQ(HtmlEntityToText(u"&eacute;"_s), u"é");
    EXPECT_EQ(HtmlEntityToText(u"&AMP;"_s), u"&AMP;"); // case-sensitive
    EXPECT_EQ(HtmlEntityToText(u"&frasl;"_s), u"&frasl;");
    EXPECT_EQ(HtmlEntityToText(u"&#233;"_s), u"é");
    EXPECT_EQ(HtmlEntityToText(u"&#xe9;"_s), u"é");
    EXPECT_EQ(HtmlEntityToText(u"&#XE9;"_s), u"é");
    // 65601 is 0x10041, above U+FFFF, so it needs two UTF-16 units: D800 and DC41.
    EXPECT_EQ(HtmlEntityToText(u"&#65601;"_s), u"\U00010041"_s); // a surrogate pair
    EXPECT_EQ(HtmlEntityToText(u"&#x;"_s), u"&#x;");             // 0 is no character
    // A single reference with a missing, oversized or invalid number throws. DecodeHtmlEntities,
    // used for running text, leaves "&#;" and "&#99999999999;" as written instead, so one bad
    // reference cannot stop a whole document.
    EXPECT_THROW(HtmlEntityToText(u"&#;"_s), ConversionError);
    EXPECT_THROW(HtmlEntityToText(u"&#99999999999;"_s), ConversionError);
    EXPECT_THROW(HtmlEntityToText(u"&#xZ;"_s), ConversionError);
}

TEST(HtmlEntitiesTest, DecodeTextRuns) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    // Results are not scanned again, so "&amp;amp;lt;" loses just one level and becomes
    // "&amp;lt;". Numeric references are checked against their full value: 0x100000041 would wrap
    // to 0x41, the letter "A", in 32 bits, but stays as written. Leading zeros do no harm, as
    // "&#x00000041;" shows.
    const Case cases[] = {
        {u"&lt;b&gt;", u"<b>"},
        {u"caf&#233; caf&#xe9;", u"café café"},
        {u"caf&#xE9;", u"café"},
        {u"caf&#Xe9;", u"caf&#Xe9;"}, // capital X is not recognised in running text
        {u"a&nbsp;b", u"a b"},
        {u"&unknown; &amp", u"&unknown; &amp"},
        // One pass: a page that shows "&lt;b&gt;" as text keeps it as text.
        {u"&amp;lt;b&amp;gt;", u"&lt;b&gt;"},
        {u"&amp;amp;lt;", u"&amp;lt;"},
        {u"&amp;#60;", u"&#60;"},
        {u"&amp;", u"&"},
        {u"&&amp;;", u"&&;"},
        {u"R&D; &#; &#99999999999;", u"R&D; &#; &#99999999999;"},
        {u"x &quot;y&quot; &apos;z&apos;", u"x \"y\" 'z'"},
        {u"", u""},
        {u"&", u"&"},
        // Characters beyond U+FFFF as surrogate pairs; numbers that are no character stay as written.
        {u"&#128512; &#x1F600;", u"\U0001F600 \U0001F600"},
        {u"&#1114111;", u"\U0010FFFF"},
        {u"a&#0;b &#x0;", u"a&#0;b &#x0;"},
        {u"&#xD800;&#55296;&#xDFFF;", u"&#xD800;&#55296;&#xDFFF;"},
        {u"&#1114112; &#x110000; &#xFFFFFFFF; &#x100000041;",
         u"&#1114112; &#x110000; &#xFFFFFFFF; &#x100000041;"},
        {u"&#x00000041;", u"A"},
    };
    for (const Case& c : cases) {
        const QString in = QStringView(c.in).toString();
        EXPECT_EQ(DecodeHtmlEntities(in), QStringView(c.out).toString()) << in.toStdString();
    }
    EXPECT_EQ(DecodeHtmlEntities(u"&#x;"_s), u"&#x;");
}

TEST(HtmlEscapeTest, EscapesMarkupAndLineBreaks) {
    // A line break becomes a line break element, not the visible text "<br>".
    EXPECT_EQ(EscapeHtmlText(u"a\r\nb"_s), u"a<br>b");
    // CR LF is one break, while LF CR is two, because only the first order forms a pair. That is
    // why "c" and "d" end up with two elements between them.
    EXPECT_EQ(EscapeHtmlText(u"a\rb\nc\n\rd"_s), u"a<br>b<br>c<br><br>d");
    EXPECT_EQ(DecodeHtmlEntities(EscapeHtmlText(u"<&amp;> \"q\""_s)), u"<&amp;> \"q\"");
    EXPECT_EQ(EscapeHtmlText(u"a<b"_s), u"a&lt;b");
    // Apostrophes are left alone, so the result suits text and double-quoted attributes but would
    // end a single-quoted one.
    EXPECT_EQ(EscapeHtmlText(u"<\"x\" & 'y'>"_s), u"&lt;&quot;x&quot; &amp; 'y'&gt;");
    EXPECT_EQ(EscapeHtmlText(QString()), QString());
}

TEST(UrlTest, EncodeAndMakeAbsolute) {
    EXPECT_EQ(UrlEncodeUTF8(u"ü a"_s), u"%C3%BC%20a");
    // Letters, digits and "-", ".", "_" and "~" pass through, and the other characters tested
    // become percent escapes of their UTF-8 bytes. "ü" therefore takes two escapes and the emoji
    // below four.
    EXPECT_EQ(UrlEncodeUTF8(u"*#%<>+[]\t/?=&"_s), u"%2A%23%25%3C%3E%2B%5B%5D%09%2F%3F%3D%26");
    // Nothing a word holds can add query parameters or a fragment to the URL it is put into.
    EXPECT_EQ(UrlEncodeUTF8(u"a&b=c?d/e#f"_s), u"a%26b%3Dc%3Fd%2Fe%23f");
    EXPECT_EQ(UrlEncodeUTF8(u"AZaz09-._~"_s), u"AZaz09-._~");
    EXPECT_EQ(UrlEncodeUTF8(u"it's (1:2),!;@$"_s), u"it%27s%20%281%3A2%29%2C%21%3B%40%24");
    EXPECT_EQ(UrlEncodeUTF8(QString::fromUtf8("\xF0\x9F\x98\x80")), u"%F0%9F%98%80");
    // The base is simply put in front, which works here because it ends with a slash. An address
    // that already has a scheme is returned as it is, whatever the case of its letters.
    EXPECT_EQ(MakeAbsoluteUrl(u"page.html"_s, u"http://example.org/dir/"_s),
              u"http://example.org/dir/page.html");
    EXPECT_EQ(MakeAbsoluteUrl(u"HTTP://other.org/x"_s, u"http://example.org/"_s), u"HTTP://other.org/x");
    EXPECT_EQ(MakeAbsoluteUrl(u"ftp://x"_s, QString()), u"ftp://x");
}

TEST(HexTest, HexToIntAndIntPower) {
    EXPECT_EQ(HexToInt(u""), 0);
    EXPECT_EQ(HexToInt(u"e9"), 0xE9);
    EXPECT_EQ(HexToInt(u"FfFf"), 0xFFFF);
    EXPECT_EQ(HexToInt(u"FFFFFFFF"), -1);
    // The ninth digit is shifted out: 0x100000041 modulo 2^32 is 0x41. FFFFFFFF wraps to -1 for
    // the same reason, and 16 to the power of 8 is exactly 2^32, so IntPower gives 0.
    EXPECT_EQ(HexToInt(u"100000041"), 0x41); // 32-bit arithmetic
    EXPECT_THROW(HexToInt(u"1g"), ConversionError);
    // EXPECT_THROW checks only the type, so the call is repeated to compare the message, which
    // names the offending character.
    try {
        HexToInt(u"1g");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Error - unknown character in hex/dec conversion: g");
    }
    EXPECT_EQ(IntPower(16, 0), 1);
    EXPECT_EQ(IntPower(16, 2), 256);
    EXPECT_EQ(IntPower(10, 9), 1000000000);
    EXPECT_EQ(IntPower(16, 8), 0);
    // A reference with a huge number of digits is handled in linear time.
    EXPECT_EQ(HexToInt(QString(200000, u'0') + u"41"_s), 0x41);
}

TEST(HtmlAttributeTest, FindsAttributesAfterSpaces) {
    const QString tag = u"<a href=\"x y.html\" title='t' id=n7 class = c>"_s;
    // The 1-based position of ">". The limit is exclusive, so the bracket itself is never taken
    // into a value.
    const int limit = int(tag.indexOf(u'>')) + 1;
    QString value;
    int length = -1;
    int position = -1;
    ASSERT_TRUE(FindHtmlAttribute(tag, u"HREF", 1, value, length, position, limit));
    EXPECT_EQ(value, u"x y.html");
    // Position 4 is the "h" of href, after "<", "a" and the space. The length counts 6 characters
    // for the name, equals sign and opening quote, 8 for the value and 1 for the closing quote.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(length, 15); // href="x y.html" with its closing quote
    ASSERT_TRUE(FindHtmlAttribute(tag, u"title", 1, value, length, position, limit));
    EXPECT_EQ(value, u"t");
    EXPECT_EQ(tag.mid(position - 1, length), u"title='t'");
    ASSERT_TRUE(FindHtmlAttribute(tag, u"id", 1, value, length, position, limit));
    EXPECT_EQ(value, u"n7");
    EXPECT_EQ(tag.mid(position - 1, length), u"id=n7");

    // Spaces around "=" hide the attribute; the out arguments stay as they were.
    value = u"keep"_s;
    length = position = 99;
    EXPECT_FALSE(FindHtmlAttribute(tag, u"class", 1, value, length, position, limit));
    EXPECT_EQ(value, u"keep");
    EXPECT_EQ(length, 99);
    EXPECT_EQ(position, 99);
    // An unquoted value runs to the next space or to the limit, and here there is neither before
    // the end, so ">" belongs to the value. Callers that want it left out must pass a limit, as
    // above.
    EXPECT_EQ(GetHtmlAttribute(u"<img src=a.png>"_s, u"src"), u"a.png>");
    EXPECT_EQ(GetHtmlAttribute(u"<imgsrc=a.png"_s, u"src"), QString());
    EXPECT_EQ(GetHtmlAttribute(u"<img alt=\"unclosed"_s, u"alt"), u"unclosed");
    EXPECT_EQ(GetHtmlAttribute(QString(), u"alt"), QString());
    // Nothing beyond the limit is found, not even after a run of spaces that crosses it.
    EXPECT_FALSE(FindHtmlAttribute(u"<b  x=1"_s, u"x", 1, value, length, position, 4));
    // The value ends at the limit.
    ASSERT_TRUE(FindHtmlAttribute(u"<b x=12345"_s, u"x", 1, value, length, position, 8));
    EXPECT_EQ(value, u"12");
}

TEST(HtmlAttributeTest, FindHtmlTag) {
    const QString text = u"<metadata><META>x<meta name=a>"_s;
    // "<metadata>" fills positions 1 to 10 and is passed over, since the name must end where the
    // tag name ends. Not found is reported as the size plus 1, the first position behind the text,
    // rather than 0 or -1.
    EXPECT_EQ(FindHtmlTag(text, u"meta", 1), 11);
    EXPECT_EQ(FindHtmlTag(text, u"meta", 12), 18);
    EXPECT_EQ(FindHtmlTag(text, u"meta", 19), text.size() + 1);
    EXPECT_EQ(FindHtmlTag(text, u"body", 1), text.size() + 1);
    // The text ends right after the name, so nothing closes it off and the tag does not count. The
    // result is 5 + 1, not 1.
    EXPECT_EQ(FindHtmlTag(u"<meta"_s, u"meta", 1), 6);
}

// The first meta tag has no charset and must be skipped, and the "charset=utf-8" in the body is
// plain text that must not be taken for a declaration.
const QString htmlPage = u"<html><head><meta name=\"x\" content=\"y\">\n"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\n"
                         "</head><body>charset=utf-8</body></html>"_s;

TEST(HtmlCharsetTest, DetectsAndRewritesTheMetaDeclaration) {
    int position = 0;
    int length = 0;
    ASSERT_TRUE(FindMetaCharset(htmlPage, position, length));
    EXPECT_EQ(htmlPage.mid(position - 1, length), u"charset=iso-8859-2");
    EXPECT_EQ(DetectHtmlCharset(htmlPage, 4), 6);
    EXPECT_TRUE(FindEncodingDeclaration(DocumentKindHtml, htmlPage));

    QString page = htmlPage;
    SetHtmlCharset(page, EncodingUTF8);
    EXPECT_TRUE(page.contains(u"content=\"text/html; charset=UTF-8\">"));
    EXPECT_EQ(DetectHtmlCharset(page, 4), 8);
    SetDocumentEncoding(DocumentKindHtml, page, EncodingKOI8R);
    EXPECT_TRUE(page.contains(u"charset=KOI8R\">"));
    EXPECT_EQ(DetectDocumentEncoding(DocumentKindHtml, page, 0), 9);
}

TEST(HtmlCharsetTest, DocumentsWithoutADeclarationKeepTheirText) {
    // These look like declarations but are not accepted: body text alone, spaces around the equals
    // sign of http-equiv, a refresh tag, and an empty page. Detection returns the default 4, and
    // rewriting must not insert anything.
    const QString pages[] = {
        u"<html><body>charset=utf-8</body></html>"_s,
        u"<meta http-equiv = \"Content-Type\" content=\"text/html; charset=utf-8\">"_s,
        u"<meta http-equiv=\"refresh\" content=\"5\"><p>charset=utf-8</p>"_s,
        QString(),
    };
    for (const QString& page : pages) {
        QString copy = page;
        EXPECT_EQ(DetectHtmlCharset(page, 4), 4) << page.toStdString();
        SetHtmlCharset(copy, EncodingUTF8);
        EXPECT_EQ(copy, page);
        EXPECT_FALSE(FindEncodingDeclaration(DocumentKindHtml, page));
    }
}

TEST(HtmlCharsetTest, ShortFormAndContentWithoutABlank) {
    struct Case {
        const char16_t* page;
        int id;
        const char16_t* span;
    };
    // The span is what gets replaced. It includes quotes that belong to the charset value itself,
    // but stops before a following ";" or the quote that closes the content attribute.
    const Case cases[] = {
        {u"<head><meta charset=\"utf-8\"></head>", EncodingUTF8, u"charset=\"utf-8\""},
        {u"<META CHARSET=koi8-r>", EncodingKOI8R, u"CHARSET=koi8-r"},
        {u"<meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-2\">", 6,
         u"charset=iso-8859-2"},
        {u"<meta http-equiv=Content-Type content='text/html;charset=utf-8;x=1'>", EncodingUTF8,
         u"charset=utf-8"},
        {u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=\'utf-8\'\">", EncodingUTF8,
         u"charset='utf-8'"},
        // A short form after a content-type element without a charset is not read.
        {u"<meta http-equiv=\"Content-Type\" content=\"text/html\"><meta charset=utf-8>", 4, nullptr},
        {u"<meta name=x><meta charset=utf-8>", EncodingUTF8, u"charset=utf-8"},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromUtf16(c.page);
        SCOPED_TRACE(page.toStdString());
        EXPECT_EQ(DetectHtmlCharset(page, 4), c.id);
        int position = 0;
        int length = 0;
        ASSERT_EQ(FindMetaCharset(page, position, length), c.span != nullptr);
        if (c.span) {
            EXPECT_EQ(page.mid(position - 1, length), QString::fromUtf16(c.span));
            QString rewritten = page;
            SetHtmlCharset(rewritten, EncodingKOI8R);
            // Detecting again after the rewrite shows that the new name landed inside the
            // declaration with its quoting still readable.
            EXPECT_EQ(DetectHtmlCharset(rewritten, 4), EncodingKOI8R) << rewritten.toStdString();
        }
    }
}

TEST(HtmlCharsetTest, UnclosedTagsEndAtTheNextTag) {
    // A meta tag that never closes is searched only up to the next tag, so the declaration after it
    // is found and nothing beyond a tag is read as its attribute.
    QString page;
    // Each of these tags opens a quote and never closes it. If the quote were followed to its end,
    // it would swallow later tags and hide the real declaration.
    for (int i = 0; i < 2000; ++i)
        page += u"<meta http-equiv=\"x "_s;
    page += u"<meta http-equiv=content-type content=\"text/html; charset=utf-8\">"_s;
    EXPECT_EQ(DetectHtmlCharset(page, 4), EncodingUTF8);
    EXPECT_EQ(DetectHtmlCharset(u"<meta <p charset=utf-8>"_s, 4), 4);
}

TEST(HtmlCharsetTest, UnknownCharsetNameGivesZero) {
    const QString page = u"<meta http-equiv=content-type content=\"text/html; charset=shift_jis\">"_s;
    // A declared but unrecognised name gives 0, not the default 4. Callers can thus tell an
    // unknown charset from a missing one.
    EXPECT_EQ(DetectHtmlCharset(page, 4), 0);
    // The search stops at the first content-type element even without a charset.
    const QString two = u"<meta http-equiv=\"Content-Type\" content=\"text/html\">"
                        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"_s;
    EXPECT_EQ(DetectHtmlCharset(two, 4), 4);
}

TEST(XmlEncodingTest, DetectsAndRewritesTheDeclaration) {
    const QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<root/>"_s;
    EXPECT_EQ(DetectXmlEncoding(xml, 8), 3);
    EXPECT_EQ(DetectDocumentEncoding(DocumentKindXml, xml, 8), 3);
    EXPECT_TRUE(FindEncodingDeclaration(DocumentKindXml, xml));
    QString copy = xml;
    SetXmlEncoding(copy, EncodingUTF8);
    EXPECT_EQ(copy, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>");
    SetDocumentEncoding(DocumentKindXml, copy, EncodingISO88592);
    EXPECT_EQ(copy, u"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<root/>");

    // The encoding attribute here belongs to the root element, behind the end of the XML header,
    // so it is neither read nor rewritten.
    const QString noEncoding = u"<?xml version=\"1.0\"?>\n<doc encoding=\"koi8-r\"/>"_s;
    EXPECT_EQ(DetectXmlEncoding(noEncoding, 8), 8);
    EXPECT_FALSE(FindEncodingDeclaration(DocumentKindXml, noEncoding));
    copy = noEncoding;
    SetXmlEncoding(copy, EncodingKOI8R);
    EXPECT_EQ(copy, noEncoding);
    EXPECT_EQ(DetectXmlEncoding(u"<root/>"_s, 5), 5);
}

TEST(DocumentKindTest, OtherKinds) {
    // A kind that is neither HTML nor XML gives 18, the id named "Unknown", and the default 4 is
    // ignored. Rewriting such a document leaves it unchanged.
    EXPECT_EQ(DetectDocumentEncoding(2, htmlPage, 4), 18);
    EXPECT_FALSE(FindEncodingDeclaration(-1, htmlPage));
    QString copy = htmlPage;
    SetDocumentEncoding(5, copy, EncodingUTF8);
    EXPECT_EQ(copy, htmlPage);
}

} // namespace
} // namespace wf
