// The files a batch writes: their encodings, byte-order marks and line ends, the HTML declarations, the
// sources a batch replaces while it runs, and files that are no text.

#include "file_translator_fixture.h"

#include "file-translator/document_files.h"
#include "foundation/encodings/encodings.h"
#include "foundation/encodings/html_text.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "platform/rtf_format.h"
#include "tests/translator/support/scripted_pair.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace wf::batch_files_test {

using testing::FileTranslatorTest;
using testing::ScriptedPair;
using testing::TranslationScript;

bool validUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error, instead of
    // being kept for a following call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode converts lazily, at the moment its result becomes a string. Without this variable
    // nothing would be decoded and hasError would have no error to report.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray latin1(const QString& text) {
    return text.toLatin1();
}

// Every line break of the bytes is CR LF.
bool crLfOnly(const QByteArray& bytes) {
    // A LF needs a CR before it and a CR needs a LF after it, so "a\n", a lone CR at the end and
    // "\r\r\n" all fail. Bytes without a line break pass, empty ones included.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    }
    return true;
}

class BatchFilesTest : public FileTranslatorTest {
protected:
    void SetUp() override {
        FileTranslatorTest::SetUp();
        controller = std::make_unique<TFileTranslatorController>(list, ask());
        controller->SetCurrentPair(englishGerman());
        controller->SetRemoveTranslated(false);
        // The ä of Geschäft is one byte, E4, in Latin-1 and Windows-1252 but two, C3 A4, in UTF-8,
        // so an output shows which encoding it was written in. "café" has no rendering, and the
        // tests expect it back in capitals.
        script->Renderings = {{u"house"_s, u"Haus"_s}, {u"shop"_s, u"Geschäft"_s}, {u"The"_s, u"Das"_s}};
    }
    void TearDown() override {
        script->Open();
        controller.reset();
        FileTranslatorTest::TearDown();
    }
    int add(const QString& name, const QByteArray& bytes) { return controller->AddFile(write(name, bytes)); }
    // A failed ASSERT leaves this helper alone, so the calling test still runs its own checks
    // afterwards.
    void translateAll() {
        ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
        ASSERT_TRUE(waitIdle(*controller));
    }
    static QString en(TGuiText id) { return GetGuiText(LanguageEnglish, id); }

    TListaPlikow list;
    std::unique_ptr<TFileTranslatorController> controller;
};

// ---- HTML: the encoding the document declares, or the one chosen ----

TEST_F(BatchFilesTest, HtmlIsWrittenInTheEncodingItDeclaresOrTheOneChosenWhichTheDeclarationThenNames) {
    const QByteArray utf8Meta = "<meta charset=\"utf-8\">";
    const QByteArray latin1Meta =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">";
    // Without a chosen encoding the output keeps that of its source, known from the mark or the
    // declaration. With a chosen one the bytes change and the declaration is rewritten to name the
    // new encoding.
    const struct {
        const char* name;
        QByteArray head;    // before <html>
        QByteArray meta;    // the declaration in the source
        bool change;        // an encoding chosen in the dialog
        int encoding;       // the one chosen
        bool utf8;          // the output is UTF-8 (else one byte a character), tags and text alike
        QByteArray written; // the declaration in the output
    } cases[] = {
        {"declared-utf8.html", "", utf8Meta, false, 0, true, utf8Meta},
        {"declared-latin1.html", "", latin1Meta, false, 0, false, latin1Meta},
        {"marked-utf8.html", "\xEF\xBB\xBF", "<meta name=\"x\" content=\"y\">", false, 0, true,
         "<meta name=\"x\" content=\"y\">"},
        {"utf8-to-1252.html", "", utf8Meta, true, EncodingWindows1252, false, "<meta charset=Windows-1252>"},
        {"latin1-to-utf8.html", "", latin1Meta, true, EncodingUTF8, true,
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"},
    };
    for (const auto& c : cases) {
        // An attribute value in the document's own encoding.
        const bool utf8Source = c.head.startsWith("\xEF") || c.meta.contains("utf-8");
        const QByteArray title = utf8Source ? "caf\xC3\xA9" : "caf\xE9";
        const QByteArray source = c.head + "<html><head>" + c.meta + "</head>\r\n<body title=\"" + title +
                                  "\"><p>The shop.</p></body></html>\r\n";
        const int row = add(QString::fromLatin1(c.name), source);
        // Puts on the entry directly what an answer to the encoding question would have set.
        list.GetItem(row)->ChangeHtmlEncoding = c.change;
        list.GetItem(row)->HtmlEncoding = quint8(c.encoding);
    }
    translateAll();
    for (int row = 0; row < list.Count(); ++row) {
        // Rows and cases run in step, because the entries were added in table order and translated
        // ones stay on the list.
        const auto& c = cases[row];
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(list.GetItem(row)->Translated);
        const QByteArray html = read(list.GetItem(row)->Target);
        // A mark is neither added nor lost: latin1-to-utf8.html is written in UTF-8 and still gets
        // none.
        EXPECT_EQ(html.startsWith("\xEF\xBB\xBF"), QByteArray(c.head).startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(html.contains(c.written)) << html.constData();
        if (c.utf8) {
            EXPECT_TRUE(validUtf8(html)) << html.toHex(' ').constData();
            // Octal escapes, because after a hex escape the f of "ft" would be read as one more
            // hex digit.
            EXPECT_TRUE(html.contains("Gesch\303\244ft")) << html.constData();
            // The attribute is not translated but has to be in the same encoding as the text; an é
            // left in its old bytes would give a document in two encodings.
            EXPECT_TRUE(html.contains("title=\"caf\xC3\xA9\"")) << html.constData();
        } else {
            EXPECT_TRUE(html.contains("Gesch\344ft")) << html.toHex(' ').constData();
            EXPECT_TRUE(html.contains("title=\"caf\xE9\"")) << html.toHex(' ').constData();
        }
        EXPECT_TRUE(crLfOnly(html));
        EXPECT_TRUE(html.endsWith("</body></html>\r\n"));
    }
}

TEST(RecodeMarkupDocument, DecodesByMarkOrDeclarationAndNamesTheNewEncoding) {
    const struct {
        QString document; // one character a byte
        int kind;
        int encoding;
        bool recoded;
        QString result;
    } cases[] = {
        // Nothing says what the bytes are, or they are to be no bytes: they stay.
        {u"<p>caf\u00E9</p>"_s, DocumentKindHtml, EncodingUTF8, false, u"<p>caf\u00E9</p>"_s},
        {u"<meta charset=\"utf-8\"><p>caf\u00C3\u00A9</p>"_s, DocumentKindHtml, EncodingDefault, false,
         u"<meta charset=\"utf-8\"><p>caf\u00C3\u00A9</p>"_s},
        {u"<meta charset=\"utf-8\"><p>caf\u00C3\u00A9</p>"_s, DocumentKindHtml, EncodingUnknown, false,
         u"<meta charset=\"utf-8\"><p>caf\u00C3\u00A9</p>"_s},
        {u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"caf\u00E9\"/>"_s, DocumentKindXml,
         EncodingUTF8, true, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"caf\u00C3\u00A9\"/>"_s},
        // A UTF-8 mark tells the encoding; it stays only in UTF-8.
        {u"\u00EF\u00BB\u00BF<p>caf\u00C3\u00A9</p>"_s, DocumentKindHtml, EncodingWindows1252, true,
         u"<p>caf\u00E9</p>"_s},
        {u"\u00EF\u00BB\u00BF<p>caf\u00C3\u00A9</p>"_s, DocumentKindHtml, EncodingUTF8, true,
         u"\u00EF\u00BB\u00BF<p>caf\u00C3\u00A9</p>"_s},
    };
    // In the XML case é is the one character E9 under the declared ISO-8859-1. Recoding to UTF-8
    // turns it into the two characters C3 and A9 and writes UTF-8 into the declaration. The marked
    // document goes the other way for Windows-1252: C3 A9 becomes E9, and the three characters of
    // the mark are dropped.
    for (const auto& c : cases) {
        // A copy, since the function rewrites its argument. Where it returns false, the text must
        // come back unchanged.
        QString document = c.document;
        EXPECT_EQ(RecodeMarkupDocument(document, c.kind, c.encoding, LanguageEnglish), c.recoded)
            << c.document.toStdString();
        EXPECT_EQ(document, c.result) << c.document.toStdString();
    }
}

// ---- plain text: the mark of the source, line ends CR LF ----

TEST_F(BatchFilesTest, TextGetsAByteOrderMarkOnlyWhenItsSourceHadOne) {
    // This source is plain ASCII, so its bytes do not tell one encoding from another; the ä of the
    // output must then be UTF-8, and without a mark.
    add(u"bare.txt"_s, "The shop.\r\nThe house.\r\n");
    add(u"marked.txt"_s, "\xEF\xBB\xBFThe shop.\r\nThe house.\r\n");
    add(u"unix.txt"_s, "The shop.\nThe house.\n");
    translateAll();
    const QByteArray bare = read(path(u"bare_trans.txt"_s));
    EXPECT_FALSE(bare.startsWith("\xEF\xBB\xBF")) << bare.toHex(' ').constData();
    EXPECT_TRUE(bare.contains("Gesch\303\244ft"));
    const QByteArray marked = read(path(u"marked_trans.txt"_s));
    EXPECT_TRUE(marked.startsWith("\xEF\xBB\xBF"));
    // Past the three bytes of the mark the file equals the unmarked one byte for byte, so the mark
    // is the sole difference.
    EXPECT_EQ(marked.mid(3), bare);
    // Lines end CR LF, as many as the source has.
    EXPECT_TRUE(crLfOnly(bare));
    EXPECT_EQ(bare.count("\r\n"), 2);
    // A source with bare LF gives the same bytes as the one with CR LF: its two breaks are
    // converted and none is added.
    EXPECT_EQ(read(path(u"unix_trans.txt"_s)), bare);
}

// ---- a target that is a source on the list ----

TEST_F(BatchFilesTest, ATargetThatIsAnotherEntrysSourceIsNamedAndThatEntryReadsItsTextOfTheStart) {
    // The fixture's script translates English to German, so the second entry needs renderings and
    // a pair of its own for the other direction.
    auto reverseScript = std::make_shared<TranslationScript>();
    reverseScript->Renderings = {{u"Das"_s, u"The"_s}, {u"Haus"_s, u"house"_s}, {u"klein"_s, u"small"_s}};
    ScriptedPair reverse(reverseScript, LanguageGerman, LanguageEnglish);

    // English to German into german.txt, which the second entry translates German to English.
    const int first = add(u"english.txt"_s, "The shop.\r\n");
    const int second = controller->AddFile(write(u"german.txt"_s, "Das Haus klein.\r\n"));
    // The first entry now writes over the file that the second one translates. If the second read
    // its source only when its turn came, it would find the text with Geschäft in it and not "Das
    // Haus klein."
    list.GetItem(first)->Target = path(u"german.txt"_s);
    list.GetItem(second)->Pair = quint8(germanEnglish());
    answer({AskResultYes});
    translateAll();

    ASSERT_EQ(questions().size(), 1);
    // The question names the file by its full path and the entry whose source it is by a number
    // counted from one: row 1 gives 2.
    EXPECT_EQ(questions()[0].text,
              FormatGuiText(en(TGuiText::OverwriteSourceQuestion),
                            {QFileInfo(path(u"german.txt"_s)).absoluteFilePath(), u"2"_s}));
    EXPECT_TRUE(list.GetItem(first)->Translated);
    EXPECT_TRUE(list.GetItem(second)->Translated);
    EXPECT_TRUE(QString::fromUtf8(read(path(u"german.txt"_s))).contains(u"Geschäft"_s));
    // The second entry translated German to English, from the text german.txt held at the start.
    const QString english = QString::fromUtf8(read(path(u"german_trans.txt"_s)));
    EXPECT_TRUE(english.contains(u"house small"_s)) << english.toStdString();
    // Case is ignored because a word without a rendering can come out in capitals, so text leaking
    // from the first entry might read GESCHÄFT.
    EXPECT_FALSE(english.contains(u"gesch"_s, Qt::CaseInsensitive)) << english.toStdString();
}

TEST_F(BatchFilesTest, AnEntryWhoseTargetIsItsOwnSourceIsAskedAboutByItsNumber) {
    add(u"other.txt"_s, "The house.\r\n");
    const int row = add(u"self.txt"_s, "The shop.\r\n");
    // One entry is both sides of the conflict here. It stands in row 1, so the question again
    // carries the number 2, and after the Yes the file holds its own translation.
    list.GetItem(row)->Target = list.GetItem(row)->Source;
    answer({AskResultYes});
    translateAll();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text,
              FormatGuiText(en(TGuiText::OverwriteSourceQuestion),
                            {QFileInfo(path(u"self.txt"_s)).absoluteFilePath(), u"2"_s}));
    EXPECT_TRUE(QString::fromUtf8(read(path(u"self.txt"_s))).contains(u"Geschäft"_s));
}

// ---- files that are no text ----

TEST_F(BatchFilesTest, BinaryFilesAreRefusedWithTheReasonInTheirStatus) {
    QByteArray withNul;
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats; NUL is among them,
    // the first time at i = 0.
    for (int i = 0; i < 4096; ++i)
        withNul.append(char((i * 37) & 0xFF));
    QByteArray controls;
    // The values 1 to 8 hold no NUL, tab or line break. A letter follows one in three of them,
    // which makes 600 control characters to 200 letters, three quarters of the data.
    for (int i = 0; i < 600; ++i)
        controls.append(char(1 + i % 8)).append(i % 3 == 0 ? "a" : "");
    const int nul = add(u"data.txt"_s, withNul);
    const int control = add(u"control.txt"_s, controls);
    // The length is given because without it the array would end at the first NUL.
    const int page = add(u"page.html"_s, QByteArray("<html>\0\0\0</html>", 17));
    // Tab, form feed and line break are control characters too, but ones that text uses, so this
    // file must be accepted.
    const int text = add(u"text.txt"_s, "The shop.\tThe house.\f\r\n");
    controller->SetRemoveTranslated(true);
    translateAll();

    // The three binary ones stay on the list untranslated with the reason; the text left it.
    ASSERT_EQ(list.Count(), 3);
    // text.txt was added last, so its removal leaves the refused files in the rows that add
    // returned for them.
    for (const int row : {nul, control, page}) {
        EXPECT_FALSE(list.GetItem(row)->Translated) << row;
        EXPECT_EQ(list.GetItem(row)->ErrorTextId, TGuiText::BinaryFile) << row;
        // The row shows the message up to its first line break.
        EXPECT_EQ(controller->RowStatus(row), en(TGuiText::BinaryFile).section(u"\r\n"_s, 0, 0)) << row;
        EXPECT_FALSE(QFileInfo::exists(list.GetItem(row)->Target)) << row;
    }
    EXPECT_TRUE(QFileInfo::exists(path(u"text_trans.txt"_s)));
    (void)text;
}

TEST(BinaryData, NulOrMostlyControlCharactersButNotTextInAnyEncoding) {
    // Writes the mark first and then two bytes a character in the order the mark announces: T is
    // 00 54 in big endian and 54 00 in little endian.
    const auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : text) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xFF);
            if (bigEndian)
                bytes.append(high).append(low);
            else
                bytes.append(low).append(high);
        }
        return bytes;
    };
    // The limit lies above one half: three control characters out of six are still text, four out
    // of six are not. ESC and DEL count as well, as three out of five show. UTF-16 is judged by
    // its characters: the zero bytes within "The house." do no harm, while a character of two zero
    // bytes makes the data binary.
    const struct {
        QByteArray bytes;
        bool binary;
    } cases[] = {
        {"", false},
        {"The house.\r\n\tSmall.\f", false},
        {"Gesch\344ft", false},
        {"Gesch\303\244ft", false},
        {"{\\rtf1\\ansi The house.\\par}", false},
        {utf16(u"The house.\r\n"_s, false), false},
        {utf16(u"The house.\r\n"_s, true), false},
        {QByteArray("The\0house", 9), true},
        {"\1\2\3\4ab", true},
        {"\1\2\3abc", false},
        {"\33\177\33ab", true},
        {utf16(u"\1\2\3a"_s, false), true},
        {QByteArray("\377\376a\0\0\0", 6), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBinaryData(c.bytes), c.binary) << c.bytes.toHex(' ').constData();
}

// ---- a folder of one file per kind ----

// A source made of pieces: the fixed ones come back byte for byte, each translated one is one sentence.
struct Piece {
    QByteArray bytes;
    // False by default, so a fixed piece can be written as its bytes alone.
    bool translated = false;
};

QByteArray joined(const QList<Piece>& pieces) {
    QByteArray bytes;
    for (const Piece& piece : pieces)
        bytes += piece.bytes;
    return bytes;
}

// The translated spans of output when, outside them, it is the pieces' fixed bytes; else nothing.
std::optional<QList<QByteArray>> translatedSpans(const QByteArray& output, const QList<Piece>& pieces) {
    // Fixed pieces go into the expression literally and a translated piece becomes a group.
    // Latin-1 maps a byte to one character and back, so the comparison is by bytes and a captured
    // span comes back as the bytes it was. The pieces of utf8.txt give a group, two line breaks, a
    // group and one line break, hence two spans.
    QString pattern = u"^"_s;
    for (const Piece& piece : pieces)
        pattern +=
            piece.translated ? u"(.+?)"_s : QRegularExpression::escape(QString::fromLatin1(piece.bytes));
    pattern += u"$"_s;
    // Without this option the dot stops at a line break, and a translated span that held one would
    // not match.
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(QString::fromLatin1(output));
    if (!match.hasMatch()) return std::nullopt;
    QList<QByteArray> spans;
    // Group 0 is the whole match, so the spans start at 1.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        spans << match.captured(i).toLatin1();
    return spans;
}

TEST_F(BatchFilesTest, AFolderOfOneFilePerKindKeepsItsEncodingsAndMarksByteForByteOutsideTheTranslation) {
    const QByteArray mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        QList<Piece> pieces;
        bool utf8; // the translated spans are UTF-8, else one byte a character
    } kinds[] = {
        {"utf8.txt", {{"The shop.", true}, {"\r\n\r\n"}, {"The caf\xC3\xA9 house.", true}, {"\r\n"}}, true},
        {"utf8-bom.txt",
         {{mark}, {"The shop.", true}, {"\r\n"}, {"The caf\xC3\xA9 house.", true}, {"\r\n"}},
         true},
        {"latin1.txt", {{"The shop.", true}, {"\r\n"}, {"The caf\xE9 house.", true}, {"\r\n"}}, false},
        {"page-utf8.html",
         {{"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>"},
          {"The shop.", true},
          {"</title></head>\r\n<body class=\"x\">\r\n  <p>"},
          {"The caf\xC3\xA9 house.", true},
          {"</p>\r\n  <!-- caf\xC3\xA9 -->\r\n</body></html>\r\n"}},
         true},
        {"page-latin1.html",
         {{"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
           "</head>\r\n<body alt=\"caf\xE9\">\r\n<p>"},
          {"The shop.", true},
          {"</p><p>"},
          {"The caf\xE9 house.", true},
          {"</p>\r\n</body></html>\r\n"}},
         false},
    };
    // Added in table order and before the RTF file, so that row i belongs to kinds[i] in the loop
    // over the results.
    for (const auto& kind : kinds)
        add(QString::fromLatin1(kind.name), joined(kind.pieces));
    // \'e9 is the RTF hex form of é. The \b0 before the first \par ends the bold, so the second
    // paragraph is plain.
    add(u"doc.rtf"_s,
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b The shop.\\b0\\par The caf\\'e9 house.\\par}");
    translateAll();

    for (int i = 0; i < int(std::size(kinds)); ++i) {
        const auto& kind = kinds[i];
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(list.GetItem(i)->Translated);
        const QByteArray output = read(list.GetItem(i)->Target);
        const auto spans = translatedSpans(output, kind.pieces);
        // An empty result means that bytes outside the translated sentences have changed. The test
        // must end here then, since spans is dereferenced below.
        ASSERT_TRUE(spans.has_value()) << output.toHex(' ').constData();
        ASSERT_EQ(spans->size(), 2);
        // The first sentence holds the translation of "shop", the second "café", in the file's encoding.
        const QString first = kind.utf8 ? QString::fromUtf8(spans->at(0)) : QString::fromLatin1(spans->at(0));
        const QString second =
            kind.utf8 ? QString::fromUtf8(spans->at(1)) : QString::fromLatin1(spans->at(1));
        EXPECT_TRUE(first.contains(u"Geschäft"_s)) << first.toStdString();
        EXPECT_TRUE(second.contains(u"Haus"_s)) << second.toStdString();
        // Finding É shows that é was decoded before it was put into capitals; read in the wrong
        // encoding, its bytes would have given other characters.
        EXPECT_TRUE(second.contains(u"CAFÉ"_s)) << second.toStdString();
        // In a one-byte file the E4 of Geschäft is followed by a plain f, which UTF-8 does not
        // allow. Failing the check therefore shows that the output was not switched to UTF-8.
        if (kind.utf8)
            EXPECT_TRUE(validUtf8(output));
        else
            EXPECT_FALSE(validUtf8(output));
    }

    // The RTF document comes back as RTF with its paragraphs and their formats.
    const QByteArray rtf = read(path(u"doc_trans.rtf"_s));
    ASSERT_TRUE(rtf.startsWith("{\\rtf"));
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, document));
    // The first two paragraphs are indexed below; the bound leaves room for a further one after
    // the last \par.
    ASSERT_GE(document.paragraphs().size(), 2);
    EXPECT_TRUE(document.paragraphs()[0].text().contains(u"Geschäft"_s));
    EXPECT_TRUE(document.paragraphs()[0].runs.first().format.bold);
    EXPECT_TRUE(document.paragraphs()[1].text().contains(u"CAFÉ"_s));
    EXPECT_FALSE(document.paragraphs()[1].runs.first().format.bold);
}

} // namespace wf::batch_files_test
