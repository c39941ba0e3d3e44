// Random and damaged outside input through the foundation's readers: word-frequency files, HTML and XML
// markup with charset declarations and character references, encoded bytes, and the text formats of the
// interface-text table, number lists and byte sets. Every call ends, raises only its documented error,
// and gives results within bounds.

#include "foundation/io/data_table.h"
#include "foundation/encodings/encodings.h"
#include "foundation/product/gui_texts.h"
#include "foundation/encodings/html_text.h"
#include "foundation/text/list_set_routines.h"
#include "foundation/io/word_frequency.h"
#include "tests/foundation/random_input.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::RandomInput;

// ---- Word-frequency files ----

QByteArray savedFrequencies(RandomInput& random) {
    // Builds a well-formed file through the normal calls, so that mutation damages real structure
    // instead of noise. A table may get no words at all, because below(6) can give 0, and empty
    // tables are then part of the saved bytes.
    TFrequency frequency;
    const int tables = 1 + random.below(3);
    for (int t = 0; t < tables; ++t) {
        TFrequencyList* list = frequency.GetList(frequency.AddList());
        for (int w = random.below(6); w > 0; --w)
            list->SetFrequency(random.textFrom(u"abcäöß", 6), random.below(1000));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frequency.SaveToStream(buffer);
    return buffer.data();
}

TEST(WordFrequencyRobustness, DamagedAndRandomFiles) {
    RandomInput random(0xf4e9u);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"frequency.dat"_s);
    for (int i = 0; i < 600; ++i) {
        const QByteArray bytes =
            random.chance(70) ? random.mutateBytes(savedFrequencies(random)) : random.bytes(60);
        // Truncate drops the bytes of the previous round, and close() flushes Qt's write buffer,
        // so LoadFromFile sees exactly this round's bytes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        TFrequency frequency;
        frequency.LoadFromFile(path);
        ASSERT_LE(frequency.Count(), TFrequency::MaxTables);
        // Counts the words as loaded. Each table is added to the sum before the edits below change
        // its size.
        qsizetype words = 0;
        for (int t = 0; t < frequency.Count(); ++t) {
            TFrequencyList* list = frequency.GetList(t);
            ASSERT_NE(list, nullptr);
            words += list->Count();
            for (int w = 0; w < list->Count(); ++w)
                ASSERT_LE(list->GetWord(w).size(), bytes.size());
            // A loaded table may be out of order or hold duplicates; the changes must still work.
            list->AddWord(random.textFrom(u"abcäöß", 4));
            list->SetFrequency(list->GetWord(random.below(list->Count())), random.below(5));
            list->FrequencyOf(random.textFrom(u"abc", 3));
            // The index runs from -1 to Count(), one past the valid range at both ends: with three
            // words it is -1 to 3, where only 0 to 2 exist.
            list->Delete(random.below(list->Count() + 2) - 1);
            list->DeleteRare(random.below(500));
            list->SortByFrequency();
        }
        // Each loaded word must be covered by at least one byte of the file, so a damaged counter
        // cannot make the loader invent entries.
        ASSERT_LE(words, bytes.size());
        QStringList report;
        frequency.ReportLines(report, true);
    }
}

// ---- HTML and XML text ----

constexpr QStringView MarkupAlphabet =
    u"<>&;#x=\"' /?!-metaxmlhttp-equivcontenttypecharsetencodingutf-8ISO88592&amp;&#x41;&#65;&nbsp;"
    u"0123456789abcdefABCDEFXZ\t\r\n";

// Built once and returned by reference. The samples differ in quoting: double quotes, single
// quotes and an unquoted upper-case attribute. The last also holds references without valid digits
// and a number too large for 32 bits.
const QStringList& realMarkup() {
    static const QStringList documents{
        u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">"
        u"</head><body>a &amp; b &#x41; &#65; &lt;p&gt; &nbsp;</body></html>"_s,
        u"<?xml version=\"1.0\" encoding=\"windows-1250\"?><root a='1'>&#1234;&quot;</root>"_s,
        u"<META HTTP-EQUIV=content-type CONTENT='text/html;charset=KOI8-R'><p>&amp;lt;&#xZZ;&#;&#99999999999;"_s,
    };
    return documents;
}

TEST(HtmlTextRobustness, RandomMarkup) {
    RandomInput random(0x4a11u);
    const QStringList& real = realMarkup();
    for (int i = 0; i < 2500; ++i) {
        QString text = random.chance(50)
                           ? random.textFrom(MarkupAlphabet, 80)
                           : random.mutate(real.at(random.below(int(real.size()))), MarkupAlphabet);
        const qsizetype length = text.size();
        // A reference is never shorter than the text it stands for, so decoding may only shrink:
        // the five characters of &#65; become one.
        ASSERT_LE(DecodeHtmlEntities(text).size(), length);
        for (int kind : {DocumentKindHtml, DocumentKindXml, 7}) {
            // The id must be usable as an index below EncodingIdCount for each kind tried, the
            // bare 7 included.
            const int id = DetectDocumentEncoding(kind, text, EncodingUTF8);
            ASSERT_GE(id, 0);
            ASSERT_LT(id, EncodingIdCount);
            FindEncodingDeclaration(kind, text);
            // SetDocumentEncoding edits its argument in place, so each kind gets its own copy and
            // the later checks still see the original text. The id passed runs from -1 to
            // EncodingIdCount, one step outside the range at each end.
            QString rewritten = text;
            SetDocumentEncoding(kind, rewritten, random.below(EncodingIdCount + 2) - 1);
            ASSERT_LE(rewritten.size(), length + 32);
        }
        QString value;
        int foundLength = -1;
        int position = -1;
        // Both bounds run from -1 to length + 1 and are drawn independently, so the limit may lie
        // before the start. For 10 characters the values are -1 to 11.
        const int start = random.below(int(length) + 3) - 1;
        const int limit = random.below(int(length) + 3) - 1;
        if (FindHtmlAttribute(text, u"charset", start, value, foundLength, position, limit)) {
            // Positions count from 1, so the last character found is position + foundLength - 1:
            // five characters found at 1 end at 5.
            ASSERT_GE(position, 1);
            ASSERT_LE(position + foundLength - 1, length);
        }
        GetHtmlAttribute(text, u"content");
        const int tag = FindHtmlTag(text, u"meta", random.below(int(length) + 3) - 1);
        // Unlike the attribute position above, 0 is an accepted result here.
        ASSERT_GE(tag, 0);
        ASSERT_LE(tag, length + 2);
        int declaration = 0;
        int declarationLength = 0;
        // The second search runs only if the first finds nothing. Both write to the same two
        // variables, so the bounds below hold for whichever succeeded.
        if (FindMetaCharset(text, declaration, declarationLength) ||
            FindXmlEncoding(text, declaration, declarationLength)) {
            ASSERT_GE(declaration, 1);
            ASSERT_LE(declaration + declarationLength - 1, length);
        }
        // The results are dropped: these calls only have to return, since an uncaught exception
        // fails the test.
        EscapeHtmlText(text);
        UrlEncodeUTF8(text);
    }
}

TEST(HtmlTextRobustness, EscapedTextDecodesBackInOnePass) {
    // Whatever a text holds - references, ampersands, markup - escaping it and decoding the result
    // gives it back: decoding never reads what it produced itself.
    RandomInput random(0x4a13u);
    for (int i = 0; i < 3000; ++i) {
        const QString text = random.textFrom(u"&;#x0123456789abAZltgmpquo<>\"' \u00e9\u20ac", 40);
        // The text &lt; must be escaped to &amp;lt; and come back as &lt;. A decoder that read its
        // own output again would go on to a bare < and fail here.
        ASSERT_EQ(DecodeHtmlEntities(EscapeHtmlText(text)), text) << text.toStdString();
    }
}

TEST(HtmlTextRobustness, SingleReferencesRaiseOnlyConversionError) {
    RandomInput random(0x4a12u);
    for (int i = 0; i < 3000; ++i) {
        const QString entity = u'&' + random.textFrom(u"#xX0123456789abcdefgAZ;&", 14);
        try {
            ASSERT_LE(HtmlEntityToText(entity).size(), entity.size());
        } catch (const ConversionError&) {}
        // A separate try block, so that a ConversionError from the reference above does not skip
        // the number check. Any other exception type leaves the test and fails it.
        try {
            // Twelve hex digits hold 48 bits, more than a 32-bit integer takes, and g is not a hex
            // digit, so both overflow and bad characters occur.
            HexToInt(random.textFrom(u"0123456789abcdefABCDEFg", 12));
        } catch (const ConversionError&) {}
    }
}

// ---- Encodings ----

TEST(EncodingsRobustness, RandomBytesAndTexts) {
    RandomInput random(0xe2c0u);
    // The list mixes single-byte pages, multi-byte pages and a name that no codec has.
    const QByteArray pages[] = {
        "windows-1250", "windows-1251", "windows-1252", "GBK", "Shift_JIS", "no-such-page", ""};
    const TextEncoding encodings[] = {TextEncoding::UTF8, TextEncoding::UTF16LE, TextEncoding::UTF16BE,
                                      TextEncoding::Ansi};
    for (int i = 0; i < 1500; ++i) {
        const QByteArray bytes = random.bytes(48);
        const QByteArray page = pages[random.below(std::size(pages))];
        // The literal 4 must match the number of entries in encodings: a fifth entry would never
        // be drawn.
        const TextEncoding encoding = encodings[random.below(4)];
        ASSERT_LE(DecodeTextBytes(bytes, encoding, page).size(), bytes.size());
        const QString text = random.anyText(24);
        // UTF-8 needs at most three bytes for one UTF-16 unit, so this is a loose ceiling: 24
        // units allow 100 bytes.
        ASSERT_LE(EncodeTextBytes(text, encoding, page, random.chance(50)).size(), 4 * text.size() + 4);

        // Gives language numbers from -2 to 17, so negative ones are tried too.
        const int language = random.below(20) - 2;
        // Exactly one byte for each UTF-16 unit, even for characters the code page lacks.
        ASSERT_EQ(StringToCodePageBytes(text, language).size(), text.size());
        ASSERT_LE(CodePageBytesToString(bytes, language, random.chance(50)).size(), 4 * bytes.size());
        const QString byteString = BytesToStringDirect(bytes);
        // The direct pair must keep all 256 byte values, zero included, whatever the code page.
        ASSERT_EQ(StringToBytesDirect(byteString), bytes);
        const int from = random.below(EncodingIdCount + 2) - 1;
        const int to = random.below(EncodingIdCount + 2) - 1;
        const QString source = random.chance(50) ? byteString : text;
        ASSERT_LE(ConvertEncoding(source, from, to, language).size(), 4 * source.size() + 4);
        // Three bytes per unit is the exact worst case; a surrogate pair takes four bytes for two
        // units.
        ASSERT_LE(EncodeUTF8Chars(text).size(), 3 * text.size());
        // These functions replace character by character, so the length must stay the same even
        // for characters outside their tables.
        for (auto decode : {DecodeISO88595, DecodeKOI8R, DecodeCP850, DecodeCP852, DecodeCP855, DecodeCP866,
                            EncodeISO88592, EncodeISO88595})
            ASSERT_EQ(decode(source).size(), source.size());
        EncodingIdOfName(random.textFrom(u"UTF-8 iso88592windows-1250KOI", 14));
        GetEncodingName(random.below(40) - 10);
    }
}

// ---- Text tables and lists ----

TEST(TextTableRobustness, InterfaceTextTableAndLists) {
    RandomInput random(0x7ab1u);
    const QString real =
        u"# comment\n1\tTak\tYes\tJa\n2171\ta\\tb\\nc\\\\\t\t\t\t\t\t\textra\n0\tx\n9999\ty\n"_s;
    constexpr QStringView alphabet = u"0123456789\t\\ntr#\r\n x-";
    for (int i = 0; i < 1000; ++i) {
        const QString text =
            random.chance(50) ? random.textFrom(alphabet, 80) : random.mutate(real, alphabet);
        const std::vector<GuiTextRow> rows = ParseGuiTextTable(text);
        // The number of rows is fixed whatever the text holds, so a row can be looked up by its id
        // without a size check.
        ASSERT_EQ(rows.size(), size_t(GuiTextMaxId + 1));
        QList<int> numbers;
        ParseNumberList(random.textFrom(u"0123456789,- x", 20), numbers);
        ParseByteSet(random.textFrom(u"0123456789,.- x[]#$", 20));
    }
}

} // namespace
} // namespace wf
