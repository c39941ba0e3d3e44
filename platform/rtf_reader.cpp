/*
 * Turns RTF bytes into a RichTextDocument in a single pass. A loop splits the input into braces,
 * control words, escapes and plain characters; braces push and pop a stack of group states, and
 * control words change the state on top. Characters wait in two buffers, undecoded bytes and
 * decoded text, which are flushed into the document before a change of format, paragraph or group
 * takes effect. The destination of the current group decides whether characters become body text,
 * table entries or nothing. The entry point hands over the result only when the whole parse
 * succeeded.
 */
#include "platform/rtf_format.h"

#include <QHash>
#include <QStringDecoder>

#include <limits>
#include <memory>
#include <vector>

namespace wf {

namespace {

// Says what the characters of a group are for. Only Normal text reaches the document. A nested
// group starts with the destination of the group around it, so skipping a group skips everything
// inside it.
enum class Destination {
    Normal,
    Skip,
    FontTable,
    ColourTable,
    Bullet, // \pn: paragraph numbering; only the bullet kind is kept
};

// What RTF scopes to a pair of braces. An opening brace copies the top entry and the closing brace
// drops the copy, so a change made inside a group ends with it: in {\b x}y only x is bold.
struct GroupState {
    Destination destination = Destination::Normal;
    RichTextCharFormat format;
    RichTextParagraphFormat paragraph;
    int fontNumber = -1; // -1: the default font
    int unicodeSkip = 1; // \ucN
    bool bulletSeen = false;
};

struct FontEntry {
    QString name;
    int charset = CharsetAnsi;
};

// Gives the name under which Qt is asked for a decoder, so 1251 becomes windows-1251 and 866
// becomes IBM866. A name Qt does not know is dealt with in decode().
QByteArray decoderName(int codePage) {
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 437:
    case 850:
    case 852:
    case 855:
    case 866: return "IBM" + QByteArray::number(codePage);
    default: return "windows-" + QByteArray::number(codePage);
    }
}

// Tests for destinations whose content is not body text. Callers ask only at the start of a group,
// where such a word applies to the whole group. A destination this parser does not know at all is
// read as text unless \* came before it.
bool isSkippedDestination(QByteArrayView word) {
    static const char* const words[] = {
        "info",
        "stylesheet",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "fldinst",
        "pntext",
        "pntxtb",
        "pntxta",
        "listtext",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "xmlnstbl",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "filetbl",
        "bkmkstart",
        "bkmkend",
        "shp",
        "shpinst",
        "nonshppict",
        "author",
        "operator",
        "title",
        "comment",
        "doccomm",
        "keywords",
        "subject",
        "generator",
        "txe",
        "xe",
        "tc",
        "template",
        "pgdsctbl",
        "atnid",
        "atnauthor",
        "mmathPr",
        "blipuid",
        "userprops",
        "docvar",
        "fchars",
        "lchars",
        "company",
        "category",
        "manager",
        "hlinkbase",
        "private",
        "ftnsep",
        "ftnsepc",
        "aftnsep",
        "aftnsepc",
    };
    for (const char* w : words)
        if (word == QByteArrayView(w)) return true;
    return false;
}

// Returns -1 for anything but a hex digit, which the \'XX branch takes as a malformed escape and
// drops.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Serves one document and one call of parse(): position, stack and tables are not reset, and the
// result is moved out at the end.
class RtfParser {
public:
    // Keeps a pointer into the caller's array instead of a copy, so the array must outlive the
    // parser and stay unchanged.
    explicit RtfParser(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

    bool parse(RichTextDocument& out, QString& error);
    const QString& error() const { return m_error; }

private:
    // Needs a non-empty stack; parse() pushes a base entry first and stops before that one would
    // be popped.
    GroupState& state() { return m_stack.back(); }
    bool fail(const QString& message) {
        m_error = message;
        return false;
    }

    void controlWord(QByteArrayView word, bool hasParam, qint32 param);
    void text(const QString& t);
    void textByte(char byte);
    void flushBytes();
    void flushText();
    RichTextCharFormat effectiveFormat();
    int currentCodePage();
    QString decode(const QByteArray& bytes, int codePage);
    void endParagraph();
    // Writes the paragraph format to the document at once, so a paragraph that never gets any text
    // has it too.
    void paragraphChanged() { m_document.paragraphs().last().format = state().paragraph; }
    bool skipping() const { return m_stack.back().destination == Destination::Skip; }
    // Consumes one fallback character after \uN; true when it was consumed.
    bool consumeFallback() {
        if (m_fallbackLeft <= 0) return false;
        --m_fallbackLeft;
        return true;
    }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_stack;
    RichTextDocument m_document;
    QString m_error;

    QHash<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_ansiCodePage = 1252;
    // The font table entry being read: filled by \f, \fcharset and the name characters, and stored
    // in m_fonts at the ; that ends it.
    int m_tableFontNumber = 0;
    int m_tableFontCharset = CharsetAnsi;
    QByteArray m_tableFontName;
    // The place in the list is the number that \cf refers to.
    QList<std::optional<quint32>> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    // Tells black, \red0\green0\blue0, from an empty entry, since the components are 0 in both.
    bool m_colourSet = false;

    // Bytes not decoded yet; in reading order they come after m_pendingText. They are held back
    // because one character may take two bytes, as \'83\'65 does in code page 932.
    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    QString m_pendingText;
    int m_fallbackLeft = 0;
    bool m_groupStart = false; // the last token was "{"
    bool m_ignorable = false;  // "\*" began this group
    // Decoders by code page, made at first use. Held by pointer because a QStringDecoder cannot be
    // copied, which QHash asks of its values.
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;
};

// Code page for bytes in the current font. A font number absent from the table counts as
// CharsetDefault, and a charset without a code page of its own ends up at the \ansicpg value.
int RtfParser::currentCodePage() {
    const GroupState& s = state();
    const int number = s.fontNumber >= 0 ? s.fontNumber : m_defaultFont;
    auto it = m_fonts.constFind(number);
    return CodePageOfCharset(it == m_fonts.constEnd() ? CharsetDefault : it->charset, m_ansiCodePage);
}

QString RtfParser::decode(const QByteArray& bytes, int codePage) {
    // Code page 0 means no decoding: a byte becomes the character of the same number, so B7 turns
    // into U+00B7.
    if (codePage == 0) return QString::fromLatin1(bytes);
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end()) {
        auto decoder = std::make_shared<QStringDecoder>(decoderName(codePage).constData());
        // The substitute is cached under the number asked for, so the failed lookup is not
        // repeated for later text.
        if (!decoder->isValid()) decoder = std::make_shared<QStringDecoder>("windows-1252");
        it = m_decoders.insert(codePage, decoder);
    }
    QStringDecoder& decoder = **it;
    QString result = decoder.decode(bytes);
    // Forgets a lead byte left over at the end, which would otherwise swallow the first byte of
    // the next, unrelated stretch.
    decoder.resetState();
    return result;
}

// Groups carry just the font number; name and charset are looked up here, when text is flushed. An
// unknown number leaves both as the format has them.
RichTextCharFormat RtfParser::effectiveFormat() {
    RichTextCharFormat format = state().format;
    const int number = state().fontNumber >= 0 ? state().fontNumber : m_defaultFont;
    auto it = m_fonts.constFind(number);
    if (it != m_fonts.constEnd()) {
        format.fontName = it->name;
        format.charset = it->charset;
    }
    return format;
}

// Has to run before anything is added to m_pendingText, or these bytes would land behind text that
// follows them.
void RtfParser::flushBytes() {
    if (m_pendingBytes.isEmpty()) return;
    m_pendingText += decode(m_pendingBytes, m_pendingCodePage);
    m_pendingBytes.clear();
}

// Hands the collected text to the document under the format and paragraph now on top of the stack.
// It must therefore run before that state changes or its group is popped. With nothing pending it
// leaves the document alone.
void RtfParser::flushText() {
    flushBytes();
    // Of the control characters the writer keeps only the tab and the line break: the others (raw bytes,
    // \'XX or \uN below 32) are not read either, so a document reads the same before and after a save.
    m_pendingText.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    if (m_pendingText.isEmpty()) return;
    m_document.append(m_pendingText, effectiveFormat());
    m_document.paragraphs().last().format = state().paragraph;
    m_pendingText.clear();
}

void RtfParser::text(const QString& t) {
    flushBytes();
    m_pendingText += t;
}

// Bytes gather as long as the code page stays the same. When it differs, those held so far are
// decoded first, with the page they were added under.
void RtfParser::textByte(char byte) {
    const int codePage = currentCodePage();
    if (!m_pendingBytes.isEmpty() && codePage != m_pendingCodePage) flushBytes();
    m_pendingCodePage = codePage;
    m_pendingBytes += byte;
}

// The finished paragraph takes the format in force at its end, and the next one starts with the
// same format, since in RTF it lasts until \pard.
void RtfParser::endParagraph() {
    flushText();
    m_document.paragraphs().last().format = state().paragraph;
    m_document.newParagraph(state().paragraph);
}

void RtfParser::controlWord(QByteArrayView word, bool hasParam, qint32 param) {
    GroupState& s = state();
    // Taken before the flag is cleared, since only the first word of a group can name its
    // destination.
    const bool atGroupStart = m_groupStart;
    m_groupStart = false;
    // Toggle rule: \b and \b1 switch on, \b0 switches off.
    const bool on = !hasParam || param != 0;

    if (s.destination == Destination::Skip) return;

    if (s.destination == Destination::FontTable) {
        if (word == "f") {
            // \f opens a new entry, so charset and name left from the one before are dropped.
            m_tableFontNumber = param;
            m_tableFontCharset = CharsetAnsi;
            m_tableFontName.clear();
        } else if (word == "fcharset") {
            m_tableFontCharset = param;
        } else if (atGroupStart && (m_ignorable || word == "panose" || word == "falt")) {
            // Keeps an alternative name or other extras out of the font name being collected. The
            // nested group closes as Skip and so stores no entry.
            s.destination = Destination::Skip;
        }
        return;
    }
    if (s.destination == Destination::ColourTable) {
        if (word == "red")
            m_red = param, m_colourSet = true;
        else if (word == "green")
            m_green = param, m_colourSet = true;
        else if (word == "blue")
            m_blue = param, m_colourSet = true;
        return;
    }
    // Characters in such a group are dropped because its destination is not Normal. All that
    // remains is whether \pnlvlblt was seen, which parse() reads at the closing brace.
    if (s.destination == Destination::Bullet) {
        if (word == "pnlvlblt")
            s.bulletSeen = true;
        else if (atGroupStart && (m_ignorable || isSkippedDestination(word)))
            s.destination = Destination::Skip;
        return;
    }

    // Destinations.
    if (atGroupStart) {
        if (word == "fonttbl") {
            flushText();
            s.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            flushText();
            s.destination = Destination::ColourTable;
            // A second table replaces the first, so \cf numbers count from its own start.
            m_colours.clear();
            return;
        }
        if (word == "pn") {
            flushText();
            s.destination = Destination::Bullet;
            return;
        }
        if (isSkippedDestination(word)) {
            flushText();
            s.destination = Destination::Skip;
            return;
        }
    }

    // The fallback of \uN is skipped: a control word counts as one character.
    if (m_fallbackLeft > 0 && word != "u") {
        --m_fallbackLeft;
        return;
    }

    // Flushes first, so that text already read keeps its format: in \b x\b0 y the x goes out bold
    // before bold is cleared.
    const auto setFormat = [&](auto apply) {
        flushText();
        apply(state().format);
    };
    if (word == "u") {
        const int code = param < 0 ? param + 65536 : param;
        text(QString(QChar(char16_t(code & 0xFFFF))));
        m_fallbackLeft = s.unicodeSkip;
    } else if (word == "uc") {
        // The clamp keeps a broken count from swallowing more than 16 characters of text.
        s.unicodeSkip = std::clamp(param, 0, 16);
    } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
        // Ends of sections, pages and table rows count as plain paragraph ends, and the end of a
        // cell below as a tab.
        endParagraph();
    } else if (word == "line") {
        text(QStringLiteral("\n"));
    } else if (word == "tab" || word == "cell") {
        text(QStringLiteral("\t"));
    } else if (word == "emdash") {
        text(QString(QChar(0x2014)));
    } else if (word == "endash") {
        text(QString(QChar(0x2013)));
    } else if (word == "emspace") {
        text(QString(QChar(0x2003)));
    } else if (word == "enspace") {
        text(QString(QChar(0x2002)));
    } else if (word == "qmspace") {
        text(QString(QChar(0x2005)));
    } else if (word == "bullet") {
        text(QString(QChar(0x2022)));
    } else if (word == "lquote") {
        text(QString(QChar(0x2018)));
    } else if (word == "rquote") {
        text(QString(QChar(0x2019)));
    } else if (word == "ldblquote") {
        text(QString(QChar(0x201C)));
    } else if (word == "rdblquote") {
        text(QString(QChar(0x201D)));
    } else if (word == "zwj") {
        text(QString(QChar(0x200D)));
    } else if (word == "zwnj") {
        text(QString(QChar(0x200C)));
    } else if (word == "ltrmark") {
        text(QString(QChar(0x200E)));
    } else if (word == "rtlmark") {
        text(QString(QChar(0x200F)));
    } else if (word == "ansicpg") {
        if (param > 0) m_ansiCodePage = param;
    } else if (word == "deff") {
        m_defaultFont = param;
    } else if (word == "plain") {
        setFormat([](RichTextCharFormat& f) { f = {}; });
        // \plain also goes back to the default font, whose number is not part of the format just
        // reset.
        state().fontNumber = -1;
    } else if (word == "pard") {
        flushText();
        state().paragraph = {};
        paragraphChanged();
    } else if (word == "f") {
        flushText();
        state().fontNumber = param;
    } else if (word == "fs") {
        setFormat([&](RichTextCharFormat& f) { f.halfPoints = std::clamp(param, 0, 3276); });
    } else if (word == "b") {
        setFormat([&](RichTextCharFormat& f) { f.bold = on; });
    } else if (word == "i") {
        setFormat([&](RichTextCharFormat& f) { f.italic = on; });
    } else if (word == "ul" || word == "ulw" || word == "uld" || word == "uldb" || word == "ulth" ||
               word == "ulwave" || word == "uldash") {
        setFormat([&](RichTextCharFormat& f) { f.underline = on; });
    } else if (word == "ulnone") {
        setFormat([](RichTextCharFormat& f) { f.underline = false; });
    } else if (word == "strike" || word == "striked") {
        setFormat([&](RichTextCharFormat& f) { f.strikeOut = on; });
    } else if (word == "protect") {
        setFormat([&](RichTextCharFormat& f) { f.isProtected = on; });
    } else if (word == "up") {
        // Half points; 10 twips each.
        setFormat(
            [&](RichTextCharFormat& f) { f.raiseTwips = hasParam ? std::clamp(param, 0, 3276) * 10 : 60; });
    } else if (word == "dn") {
        setFormat([&](RichTextCharFormat& f) {
            f.raiseTwips = -(hasParam ? std::clamp(param, 0, 3276) * 10 : 60);
        });
    } else if (word == "cf") {
        setFormat([&](RichTextCharFormat& f) {
            // A number outside the table gives no colour. The lookup happens here and not at the
            // flush, so the table has to come before the text that uses it.
            f.colour = param >= 0 && param < m_colours.size() ? m_colours[param] : std::nullopt;
        });
    } else if (word == "ql") {
        flushText();
        state().paragraph.alignment = RichTextAlignment::Left;
        paragraphChanged();
    } else if (word == "qr") {
        flushText();
        state().paragraph.alignment = RichTextAlignment::Right;
        paragraphChanged();
    } else if (word == "qc") {
        flushText();
        state().paragraph.alignment = RichTextAlignment::Centre;
        paragraphChanged();
    } else if (word == "qj") {
        flushText();
        state().paragraph.alignment = RichTextAlignment::Justify;
        paragraphChanged();
    } else if (word == "li") {
        flushText();
        state().paragraph.leftIndentTwips = std::clamp(param, -31680, 31680);
        paragraphChanged();
    } else if (word == "fi") {
        flushText();
        state().paragraph.firstLineIndentTwips = std::clamp(param, -31680, 31680);
        paragraphChanged();
    } else if (word == "ls") {
        flushText();
        // A reference to a list makes a bullet whatever the kind of list, because the list tables
        // themselves are skipped.
        state().paragraph.bullet = true;
        paragraphChanged();
    } else if (atGroupStart && m_ignorable) {
        // An unknown destination marked as ignorable.
        flushText();
        state().destination = Destination::Skip;
    }
}

// Returns false with error set if the signature is missing, and with m_error set through fail()
// for anything later. Input that ends with groups still open counts as success and gives what was
// read so far.
bool RtfParser::parse(RichTextDocument& out, QString& error) {
    if (!LooksLikeRtf(QByteArray::fromRawData(m_data, m_size))) {
        error = QStringLiteral("not an RTF file");
        return false;
    }
    while (m_pos < m_size && m_data[m_pos] != '{')
        ++m_pos; // the blanks before "{\rtf"
    m_stack.reserve(64);
    m_stack.push_back(GroupState{}); // below the outermost group
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            flushText();
            // The base entry is part of the size, so RtfMaxGroupDepth groups may be open at once
            // and the next one fails.
            if (int(m_stack.size()) > RtfMaxGroupDepth)
                return fail(QStringLiteral("groups nested too deeply"));
            m_stack.push_back(m_stack.back());
            m_stack.back().bulletSeen = false;
            m_fallbackLeft = 0;
            m_groupStart = true;
            m_ignorable = false;
            continue;
        }
        if (c == '}') {
            ++m_pos;
            // Must come before the pop: the last text of the group needs the format of that group.
            flushText();
            const GroupState closed = m_stack.back();
            if (closed.destination == Destination::FontTable && !m_tableFontName.isEmpty()) {
                // An entry without its closing ";".
                if (m_fonts.size() < RtfMaxFonts)
                    m_fonts.insert(m_tableFontNumber,
                                   {QString::fromLatin1(m_tableFontName).trimmed(), m_tableFontCharset});
                m_tableFontName.clear();
            }
            m_stack.pop_back();
            m_fallbackLeft = 0;
            m_groupStart = false;
            if (m_stack.size() <= 1) break; // the outermost group closed: the document ends here
            // A bullet group describes the paragraph around it, so the finding moves to the outer
            // state, where it lasts until \pard.
            if (closed.destination == Destination::Bullet && closed.bulletSeen &&
                m_stack.back().destination == Destination::Normal) {
                m_stack.back().paragraph.bullet = true;
                paragraphChanged();
            }
            continue;
        }
        // Line ends in the file are layout, not text; they leave m_groupStart and the fallback
        // count alone.
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        if (c == '\\') {
            ++m_pos;
            if (m_pos >= m_size) break;
            const char d = m_data[m_pos];
            if (isLetter(d)) {
                const qsizetype wordStart = m_pos;
                while (m_pos < m_size && isLetter(m_data[m_pos]))
                    ++m_pos;
                QByteArrayView word(m_data + wordStart, std::min<qsizetype>(m_pos - wordStart, 32));
                bool negative = false;
                bool hasParam = false;
                qint64 value = 0;
                if (m_pos < m_size && m_data[m_pos] == '-') {
                    negative = true;
                    ++m_pos;
                }
                int digits = 0;
                while (m_pos < m_size && m_data[m_pos] >= '0' && m_data[m_pos] <= '9') {
                    hasParam = true;
                    // At most ten digits are taken in, 9999999999 at the largest, which fits a
                    // qint64; further digits are stepped over, and the result is capped to the
                    // qint32 range.
                    if (++digits <= 10) value = value * 10 + (m_data[m_pos] - '0');
                    ++m_pos;
                }
                value = std::min<qint64>(value, std::numeric_limits<qint32>::max());
                if (negative) value = -value;
                // One blank belongs to the control word; any further one is text.
                if (m_pos < m_size && m_data[m_pos] == ' ') ++m_pos;
                // \binN is followed by N raw bytes that may contain braces and backslashes. They
                // are jumped over here, whatever the destination, because controlWord() ignores
                // words in a skipped group.
                if (word == "bin") {
                    if (value < 0 || value > m_size - m_pos)
                        return fail(QStringLiteral("binary data beyond the end of the file"));
                    m_pos += value;
                    m_groupStart = false;
                    consumeFallback();
                    continue;
                }
                if (word == "rtf" && m_stack.size() == 2) {
                    m_groupStart = false;
                    continue;
                }
                controlWord(word, hasParam, qint32(value));
                continue;
            }
            ++m_pos;
            const bool atGroupStart = m_groupStart;
            m_groupStart = false;
            if (d == '*') {
                // Puts the group start back, so that the word after \* still counts as the first
                // of its group.
                m_groupStart = atGroupStart;
                m_ignorable = atGroupStart;
                continue;
            }
            if (d == '\'') {
                if (m_pos + 2 > m_size) break;
                const int hi = hexValue(m_data[m_pos]);
                const int lo = hexValue(m_data[m_pos + 1]);
                m_pos += 2;
                // A malformed escape is dropped without counting as fallback; a good one counts as
                // one character.
                if (hi < 0 || lo < 0 || consumeFallback()) continue;
                GroupState& s = state();
                if (s.destination == Destination::Normal)
                    textByte(char(hi * 16 + lo));
                else if (s.destination == Destination::FontTable)
                    m_tableFontName += char(hi * 16 + lo);
                continue;
            }
            if (state().destination != Destination::Normal) {
                // Escaped backslashes and braces may be part of a font name; the other special
                // destinations have no use for symbols.
                if (state().destination == Destination::FontTable && (d == '\\' || d == '{' || d == '}'))
                    m_tableFontName += d;
                continue;
            }
            if (consumeFallback()) continue;
            switch (d) {
            case '\\':
            case '{':
            case '}': text(QString(QLatin1Char(d))); break;
            case '~': text(QString(QChar(0x00A0))); break;
            case '-': text(QString(QChar(0x00AD))); break;
            case '_': text(QString(QChar(0x2011))); break;
            // A backslash right before a line end means the same as \par.
            case '\r':
            case '\n': endParagraph(); break;
            case '\t': text(QStringLiteral("\t")); break;
            default: break;
            }
            continue;
        }

        // Plain characters.
        m_groupStart = false;
        GroupState& s = state();
        if (s.destination == Destination::Normal) {
            if (m_fallbackLeft > 0) {
                --m_fallbackLeft;
                ++m_pos;
                continue;
            }
            if (c == '\t') {
                text(QStringLiteral("\t"));
                ++m_pos;
                continue;
            }
            if (static_cast<unsigned char>(c) >= 0x80 || c == 0) {
                if (c != 0) textByte(c);
                ++m_pos;
                continue;
            }
            // A stretch of plain ASCII at once.
            const qsizetype from = m_pos;
            // The tests above have ruled out every stop character for the first byte, so at least
            // one byte is taken and the outer loop moves on.
            while (m_pos < m_size) {
                const char e = m_data[m_pos];
                if (e == '\\' || e == '{' || e == '}' || e == '\r' || e == '\n' || e == '\t' || e == 0 ||
                    static_cast<unsigned char>(e) >= 0x80)
                    break;
                ++m_pos;
            }
            flushBytes();
            m_pendingText += QLatin1StringView(m_data + from, m_pos - from);
            continue;
        }
        ++m_pos;
        if (s.destination == Destination::FontTable) {
            if (c == ';') {
                // A full table still accepts a new definition of a number it already has.
                if (m_fonts.size() >= RtfMaxFonts && !m_fonts.contains(m_tableFontNumber))
                    return fail(QStringLiteral("too many fonts"));
                m_fonts.insert(m_tableFontNumber,
                               {QString::fromLatin1(m_tableFontName).trimmed(), m_tableFontCharset});
                m_tableFontName.clear();
            } else {
                m_tableFontName += c;
            }
        } else if (s.destination == Destination::ColourTable && c == ';') {
            if (m_colours.size() >= RtfMaxColours) return fail(QStringLiteral("too many colours"));
            // \red255\green0\blue0; is stored as 0xFF0000, while a bare ; gives an entry without a
            // colour.
            if (m_colourSet)
                m_colours.append(quint32((std::clamp(m_red, 0, 255) << 16) |
                                         (std::clamp(m_green, 0, 255) << 8) | std::clamp(m_blue, 0, 255)));
            else
                m_colours.append(std::nullopt);
            m_red = m_green = m_blue = 0;
            m_colourSet = false;
        }
    }
    if (!m_stack.empty()) flushText();
    out = std::move(m_document);
    return true;
}

} // namespace

// Maps the charset of a font to the code page of its bytes, such as 204 to 1251. A result of 0
// tells decode() to take bytes as they are, and an unlisted charset gets the caller's page.
int CodePageOfCharset(int charset, int defaultCodePage) {
    switch (charset) {
    case 0: return 1252;
    case 2: return 0;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return defaultCodePage;
    }
}

// Looks only at the beginning: optional blanks, tabs and line ends, then {\rtf. No version number
// is asked for, and empty input gives false.
bool LooksLikeRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

// Parses into a result of its own, so a failure leaves document untouched. error may be null; the
// message comes from parse() or, if that left it empty, from fail().
bool ReadRtf(const QByteArray& bytes, RichTextDocument& document, QString* error) {
    RtfParser parser(bytes);
    QString message;
    RichTextDocument result;
    if (!parser.parse(result, message)) {
        if (message.isEmpty()) message = parser.error();
        if (error) *error = message;
        return false;
    }
    document = std::move(result);
    return true;
}

} // namespace wf
