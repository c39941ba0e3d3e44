/*
 * Formatted documents are turned into RTF bytes and back, and the two ends are compared. Sample
 * files and hand-written bytes check the reader against known text and formats; documents built in
 * code go through the writer first, so that a loss on either side shows. Malformed input must
 * either be read within fixed bounds or be refused with an error text, and a refusal leaves the
 * target document as it was. Random input runs from fixed seeds, so a failing round comes back on
 * the next run.
 */
#include "platform/rtf_format.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>

namespace wf::rtf_format_test {

namespace {

// The function returns a value, so it cannot use ASSERT. A missing sample gives empty bytes, which
// the reader then refuses, and the test fails with the file's name.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(WRENFIELD_TEST_DATA "/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

RichTextDocument read(const QByteArray& bytes) {
    RichTextDocument document;
    QString error;
    EXPECT_TRUE(ReadRtf(bytes, document, &error)) << error.toStdString();
    return document;
}

// The format of the run holding the first occurrence of text.
RichTextCharFormat formatOf(const RichTextDocument& document, const QString& text) {
    // A single character has to be the whole run, since it would turn up inside other words: "u"
    // would match the run "up" before the underlined "u". Longer texts may be part of a run.
    for (const RichTextParagraph& paragraph : document.paragraphs())
        for (const RichTextRun& run : paragraph.runs)
            if (run.text == text || (text.size() > 1 && run.text.contains(text))) return run.format;
    // Marks the test as failed and goes on with a default format, so the remaining checks still
    // report.
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

} // namespace

TEST(RtfFormat, RoundTripOfEverySupportedFeature) {
    RichTextDocument document;
    RichTextCharFormat plain;
    plain.fontName = QStringLiteral("Arial");
    // Sizes are in half-points, as in RTF's own \fs: 24 is 12 points.
    plain.halfPoints = 24;
    RichTextCharFormat fancy = plain;
    fancy.fontName = QStringLiteral("Times New Roman");
    fancy.charset = CharsetEastEurope;
    fancy.bold = fancy.italic = fancy.underline = fancy.strikeOut = true;
    fancy.colour = 0xFF8000;
    RichTextCharFormat raised = plain;
    // A point has 20 twips, so 60 raises the text by 3 points; the negative value below lowers it
    // by as much.
    raised.raiseTwips = 60;
    raised.halfPoints = 16;
    RichTextCharFormat lowered = plain;
    lowered.raiseTwips = -60;
    // Black set on purpose is not the same as no colour, and the difference has to survive the
    // round trip.
    lowered.colour = 0x000000;
    RichTextCharFormat defaults; // the view's own font

    // Braces and the backslash are RTF syntax, so the writer must escape them.
    document.append(QStringLiteral("Plain {braces} \\ back\tslash "), plain);
    // The Chinese characters are not in the East European code page of this font, and the emoji
    // needs two UTF-16 units. Both must survive the 7-bit output.
    document.append(QString::fromUtf8("Żółć gęślą – „cudzysłów” € 漢字 \U0001F600"), fancy);
    RichTextParagraphFormat centred{RichTextAlignment::Centre, 0, false};
    document.newParagraph(centred);
    document.append(QStringLiteral("x"), plain);
    document.append(QStringLiteral("2"), raised);
    document.append(QStringLiteral("low"), lowered);
    // The newline is a line break within the paragraph, not a new paragraph. The three special
    // characters look like a space, nothing or a plain hyphen, so a loss would be easy to miss on
    // screen.
    document.append(QString::fromUtf8("line\nbreak\u00A0nbsp\u00ADsoft\u2011hyphen"), defaults);
    // Left without text: an empty paragraph must keep its place and its format, here in the middle
    // and below at the end.
    document.newParagraph({RichTextAlignment::Right, 0, false});
    document.newParagraph({RichTextAlignment::Justify, 720, true});
    document.append(QString::fromUtf8("Привет"), defaults);
    document.newParagraph({RichTextAlignment::Left, 360, true});

    const QByteArray rtf = WriteRtf(document);
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the writer emits 7-bit ASCII only";
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const RichTextDocument back = read(rtf);
    EXPECT_EQ(back.plainText(), document.plainText());
    // Fatal, because the loop below uses one document's indexes on the other.
    ASSERT_EQ(back.paragraphs().size(), document.paragraphs().size());
    for (qsizetype i = 0; i < document.paragraphs().size(); ++i) {
        EXPECT_EQ(back.paragraphs()[i].format, document.paragraphs()[i].format) << "paragraph " << i;
        EXPECT_EQ(back.paragraphs()[i].runs, document.paragraphs()[i].runs) << "paragraph " << i;
    }
    // Writing the result again must give the same bytes, so repeated saves do not change the file.
    EXPECT_EQ(WriteRtf(back), rtf);
}

TEST(RtfFormat, WordPadFileInCodePage1250) {
    const RichTextDocument document = read(fixture("cp1250_wordpad.rtf"));
    ASSERT_EQ(document.paragraphs().size(), 3);
    EXPECT_EQ(document.paragraphs()[0].text(), QString::fromUtf8("Zażółć gęślą jaźń"));
    EXPECT_EQ(document.paragraphs()[1].text(), QStringLiteral("Pogrubiony i kursywa czerwony"));
    EXPECT_EQ(document.paragraphs()[2].text(), QString());
    const RichTextCharFormat first = formatOf(document, QString::fromUtf8("Zażółć"));
    EXPECT_EQ(first.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(first.charset, CharsetEastEurope);
    // 22 half-points are 11 points.
    EXPECT_EQ(first.halfPoints, 22);
    EXPECT_TRUE(formatOf(document, QStringLiteral("Pogrubiony")).bold);
    EXPECT_FALSE(formatOf(document, QStringLiteral(" i ")).bold);
    EXPECT_TRUE(formatOf(document, QStringLiteral("kursywa")).italic);
    // Red sits in the highest of the three bytes, so 0xFF0000 is pure red. The word before it has
    // no colour at all, which is reported as nullopt and not as black.
    EXPECT_EQ(formatOf(document, QStringLiteral("czerwony")).colour, std::optional<quint32>(0xFF0000));
    EXPECT_EQ(formatOf(document, QStringLiteral("kursywa")).colour, std::nullopt);
}

TEST(RtfFormat, WordFileWithUnicodeSkipsAndUnknownGroups) {
    const RichTextDocument document = read(fixture("unicode_word.rtf"));
    ASSERT_EQ(document.paragraphs().size(), 3);
    // \uc1 skips one fallback byte, \uc0 none, \uc2 two; info, list table, style sheet, field
    // instructions, objects, pictures (with binary data holding braces) and unknown "\*" groups are skipped.
    EXPECT_EQ(document.paragraphs()[0].text(), QString::fromUtf8("Café € При ве"));
    EXPECT_EQ(document.paragraphs()[1].text(), QStringLiteral("link"));
    EXPECT_EQ(formatOf(document, QStringLiteral("Caf")).fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(formatOf(document, QString::fromUtf8("ве")).charset, CharsetRussian);
}

TEST(RtfFormat, BulletsAlignmentIndentAndSpecialWords) {
    const RichTextDocument document = read(fixture("bullets_wordpad.rtf"));
    ASSERT_EQ(document.paragraphs().size(), 5);
    const auto& p = document.paragraphs();
    EXPECT_EQ(p[0].format.alignment, RichTextAlignment::Centre);
    EXPECT_EQ(p[0].text(), QStringLiteral("Title"));
    EXPECT_TRUE(p[1].format.bullet);
    // 720 twips are half an inch, at 1440 to the inch.
    EXPECT_EQ(p[1].format.leftIndentTwips, 720);
    EXPECT_EQ(p[1].text(), QStringLiteral("First\nline two")) << "the bullet text group is not content";
    EXPECT_TRUE(p[2].format.bullet) << "paragraph properties carry over until \\pard";
    EXPECT_EQ(p[2].text(), QStringLiteral("Second"));
    EXPECT_FALSE(p[3].format.bullet);
    EXPECT_EQ(p[3].format.alignment, RichTextAlignment::Left);
    EXPECT_EQ(p[3].text(), QString::fromUtf8("aup down s u\t—\u00A0"));
    EXPECT_EQ(formatOf(document, QStringLiteral("up")).raiseTwips, 60);
    EXPECT_EQ(formatOf(document, QStringLiteral("down")).raiseTwips, -60);
    EXPECT_TRUE(formatOf(document, QStringLiteral("s")).strikeOut);
    EXPECT_TRUE(formatOf(document, QStringLiteral("u")).underline);
    // The plain text puts a carriage return between paragraphs and none after the last, so five
    // paragraphs give four. Line breaks within a paragraph are newlines and do not count.
    EXPECT_EQ(document.plainText().count(u'\r'), 4);
}

TEST(RtfFormat, PlainTextIsNotRtf) {
    RichTextDocument document = RichTextDocument::fromPlainText(QStringLiteral("keep"));
    // Nothing, ordinary text, a signature cut short, text before the brace and a UTF-8 byte order
    // mark: none counts as RTF, and the quick check and the reader must agree on it.
    for (const char* text : {"", "hello", "{\\rt", "rtf1 {\\rtf1}", "\xEF\xBB\xBF{\\rtf1 x}"}) {
        EXPECT_FALSE(LooksLikeRtf(QByteArray(text))) << text;
        QString error;
        EXPECT_FALSE(ReadRtf(QByteArray(text), document, &error)) << text;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(document.plainText(), QStringLiteral("keep")) << "a refused file leaves the document alone";
    // White space before the first brace is allowed, and a successful read replaces the old
    // content instead of adding to it.
    EXPECT_TRUE(LooksLikeRtf(QByteArray("\r\n {\\rtf1 x}")));
    EXPECT_TRUE(ReadRtf(QByteArray("\r\n {\\rtf1 x}"), document));
    EXPECT_EQ(document.plainText(), QStringLiteral("x"));
}

TEST(RtfFormat, HostileFilesAreRefusedOrReadWithinBounds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        QString text; // when accepted
    };
    // 100001 groups open at once: the reader must stop at its bound rather than go down the whole
    // way.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    QByteArray manyFonts = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < RtfMaxFonts + 10; ++i)
        manyFonts += "{\\f" + QByteArray::number(i) + " A;}";
    manyFonts += "}x}";
    const Case cases[] = {
        {"nesting beyond the bound", deep, false, {}},
        {"nesting at the bound", "{\\rtf1 " + QByteArray(RtfMaxGroupDepth - 2, '{') + "x}", true, "x"},
        {"\\bin beyond the end", "{\\rtf1 a\\bin999999 abc}", false, {}},
        {"negative \\bin", "{\\rtf1 a\\bin-5 abc}", false, {}},
        {"\\bin within the file", "{\\rtf1 a\\bin2 }}b}", true, "ab"},
        {"huge parameters",
         "{\\rtf1\\fs99999999999999999999\\li-99999999999999\\uc99999999999 a\\u99999999999 b}", true,
         QString::fromUtf8("a\uFFFF")},
        {"too many fonts", manyFonts, false, {}},
        {"colour index beyond the table", "{\\rtf1{\\colortbl;\\red1;}\\cf7 x\\cf-3 y}", true, "xy"},
        {"truncated escape", "{\\rtf1 ab\\'", true, "ab"},
        {"truncated hex", "{\\rtf1 ab\\'4", true, "ab"},
        {"bad hex", "{\\rtf1 a\\'zzb}", true, "ab"},
        {"lone backslash", "{\\rtf1 ab\\", true, "ab"},
        {"unclosed groups", "{\\rtf1 a{\\b b{\\i c", true, "abc"},
        {"text after the last brace", "{\\rtf1 a}b}c", true, "a"},
        {"long control word", "{\\rtf1 " + QByteArray(5000, 'x').prepend('\\') + " y}", true, "y"},
        {"nul bytes", QByteArray("{\\rtf1 a\0b}", 11), true, "ab"},
        {"font table without semicolon", "{\\rtf1{\\fonttbl{\\f0 Arial}}\\f0 x}", true, "x"},
    };
    for (const Case& c : cases) {
        // Known content shows both outcomes: a refusal has to leave it, an accepted file has to
        // replace it.
        RichTextDocument document = RichTextDocument::fromPlainText(QStringLiteral("untouched"));
        QString error;
        const bool ok = ReadRtf(c.bytes, document, &error);
        EXPECT_EQ(ok, c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(document.plainText(), c.text) << c.name;
            EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        } else {
            EXPECT_EQ(document.plainText(), QStringLiteral("untouched")) << c.name;
            EXPECT_FALSE(error.isEmpty()) << c.name;
        }
    }
}

// Within the bounds every file that begins like RTF is read: the alphabet has no "\\bin" and 200 characters
// nest no deeper than the bound.
TEST(RtfFormat, RandomBytesNeverCrash) {
    // The standard fixes the output of mt19937, and a plain remainder is used instead of a
    // distribution, whose results may differ between libraries.
    std::mt19937 random(55);
    // The array also holds the closing zero, so the index is taken modulo its size less one.
    const char alphabet[] = "{}\\'*abcdefu0123456789-; \r\n\xE9\xBF";
    for (int round = 0; round < 2000; ++round) {
        // No space follows the word, so random digits can lengthen its number, as in \rtf15; that
        // must be read as well.
        QByteArray bytes = "{\\rtf1";
        const int n = int(random() % 200);
        for (int i = 0; i < n; ++i)
            bytes += alphabet[random() % (sizeof alphabet - 1)];
        RichTextDocument document;
        QString error;
        ASSERT_TRUE(ReadRtf(bytes, document, &error)) << bytes.toStdString() << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(RtfFormat, DoubleByteCodePagesDecodeConsecutiveBytesTogether) {
    // Shift_JIS: each character is two \'hh escapes; Simplified Chinese likewise in GBK.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fnil\\fcharset128 MS Mincho;}"
                           "{\\f1\\fnil\\fcharset134 SimSun;}}"
                           "\\f0 \\'82\\'a0\\'82\\'a2 \\f1 \\'d6\\'d0\\'ce\\'c4}";
    const RichTextDocument document = read(rtf);
    // 82 A0 and 82 A2 are the two kana, D6 D0 and CE C4 the two Chinese characters. The space
    // between them is the one before \f1, which is text, while the one after \f1 ends the control
    // word.
    EXPECT_EQ(document.plainText(), QString::fromUtf8("あい 中文"));
}

TEST(RtfFormat, BulletedParagraphsKeepTheirTextOverSaves) {
    RichTextDocument document;
    RichTextCharFormat bold;
    bold.bold = true;
    const RichTextParagraphFormat bullet{RichTextAlignment::Left, 0, true};
    document.newParagraph(bullet);
    document.append(QStringLiteral("First"), {});
    document.newParagraph(bullet);
    document.append(QStringLiteral("Second"), {}); // the format carries over: no control word before the text
    document.newParagraph(bullet);
    // One space ends a control word and is swallowed, so the text's own leading space has to be
    // written in addition to it.
    document.append(QStringLiteral(" spaced"), bold);
    document.newParagraph({RichTextAlignment::Right, 0, true});
    document.append(QStringLiteral("Right"), {});
    document.newParagraph(bullet); // empty
    RichTextDocument current = document;
    // Each save starts from the result of the one before, so a bullet or space taken into the text
    // would be caught, even one that shows up from the second save on.
    for (int save = 1; save <= 3; ++save) {
        const QByteArray rtf = WriteRtf(current);
        current = read(rtf);
        ASSERT_EQ(current, document) << "save " << save << ": " << rtf.toStdString();
    }
}

// What the reader takes as text the writer writes back: reading a saved document gives that document
// again, whatever the file held (control characters among it).
TEST(RtfFormat, ReadingWhatWasWrittenGivesTheSameDocument) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"raw control bytes", "{\\rtf1 a\x01" "b\x0B" "c\x1F" "d\x7F}", QString::fromUtf8("abcd\x7F")},
        {"escaped control bytes", "{\\rtf1 a\\'07b\\'0dc\\'1bd}", "abcd"},
        {"\\uN below 32", "{\\rtf1 a\\u7?b\\u13?c\\u31 ?d\\u-65535?e}", "abcde"},
        {"tabs and line breaks stay", "{\\rtf1 a\tb\\tab c\\u9?d\\line e\\u10?f\\'0ag}", "a\tb\tc\td\ne\nf\ng"},
    };
    for (const Case& c : cases) {
        const RichTextDocument first = read(c.bytes);
        EXPECT_EQ(first.plainText(), c.text) << c.name;
        // Compares the formats as well as the text.
        EXPECT_EQ(read(WriteRtf(first)), first) << c.name;
    }

    // The same over random files made of the tokens that matter.
    const char* const tokens[] = {
        "a",      "b ",    " ",      "\x01",   "\x1F",    "\t",     "\\'07",   "\\'e9",  "\\u7?",
        "\\u9?",  "\\u10?", "\\u233?", "\\u-3?", "\\tab ",  "\\line ", "\\par ",  "\\pard", "\\b ",
        "\\b0 ",  "\\i ",  "\\qr ",   "\\qc ",  "\\li360 ", "\\f1 ",   "\\plain ", "{",      "}",
        "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}",  "\\ls1 ", "\\~",    "\\-",     "\\{",    "\\\\",
    };
    std::mt19937 random(88);
    for (int round = 0; round < 1000; ++round) {
        // Two fonts with different charsets, so \f1 can change the code page in which a later \'e9
        // is decoded.
        QByteArray bytes = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset238 Tahoma;}}";
        const int n = int(random() % 40);
        for (int i = 0; i < n; ++i)
            bytes += tokens[random() % std::size(tokens)];
        bytes += '}';
        RichTextDocument first;
        ASSERT_TRUE(ReadRtf(bytes, first)) << bytes.toStdString();
        // The first read is the reference, not the random bytes: the writer puts the same content
        // in its own form, so the bytes may differ while the documents must not.
        const RichTextDocument second = read(WriteRtf(first));
        // The text is compared before the whole document, so a failure here means lost or added
        // characters and one on the next line a difference in structure or format.
        ASSERT_EQ(second.plainText(), first.plainText()) << bytes.toStdString();
        ASSERT_EQ(second, first) << bytes.toStdString();
    }
}

} // namespace wf::rtf_format_test
