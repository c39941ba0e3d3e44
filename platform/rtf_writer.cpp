/*
 * Writes a RichTextDocument out as RTF in two passes. The first goes through the runs and numbers
 * each distinct font and colour; the second, after the header tables built from those numbers,
 * writes the paragraphs. Character formatting is written only where it differs from the run
 * before, paragraph formatting for each paragraph afresh.
 */
#include "platform/rtf_format.h"

#include <QHash>

namespace wf {

namespace {

void appendNumber(QByteArray& out, const char* word, qint64 value) {
    out += word;
    out += QByteArray::number(value);
}

void appendEscaped(QByteArray& out, QStringView text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u == '\t') {
            // The blank ends the control word, or a letter after it would join the word; a reader
            // swallows it.
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u == 0x00AD) {
            out += "\\-";
        } else if (u == 0x2011) {
            out += "\\_";
        } else if (u == '\r' || u < 0x20) {
            // Control characters have no place in the text.
        } else {
            appendNumber(out, "\\u", qint16(u));
            out += '?';
        }
    }
}

struct FontKey {
    QString name;
    int charset;
    bool operator==(const FontKey&) const = default;
};

// Has to cover the same members as operator==, so that equal keys hash alike.
size_t qHash(const FontKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.charset);
}

} // namespace

QByteArray WriteRtf(const RichTextDocument& document) {
    QHash<FontKey, int> fontNumbers;
    QList<FontKey> fonts;
    QHash<quint32, int> colourNumbers;
    QList<quint32> colours;
    // Font 0 is the nameless one that \deff0 points to; a font's number is its place in the list.
    fonts.append({QString(), CharsetAnsi});
    fontNumbers.insert(fonts.first(), 0);
    for (const RichTextParagraph& paragraph : document.paragraphs()) {
        for (const RichTextRun& run : paragraph.runs) {
            const FontKey key{run.format.fontName, run.format.charset};
            if (!fontNumbers.contains(key)) {
                fontNumbers.insert(key, int(fonts.size()));
                fonts.append(key);
            }
            if (run.format.colour && !colourNumbers.contains(*run.format.colour)) {
                // Numbers start at 1 because the table opens with an empty entry 0.
                colourNumbers.insert(*run.format.colour, int(colours.size()) + 1);
                colours.append(*run.format.colour);
            }
        }
    }

    QByteArray out;
    out.reserve(document.length() + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        appendNumber(out, "{\\f", i);
        appendNumber(out, "\\fnil\\fcharset", fonts[i].charset);
        out += ' ';
        for (const QChar ch : fonts[i].name) {
            const char16_t u = ch.unicode();
            // A ; would end the entry early, so it goes out as \'3b. Characters above 0xFF do not
            // fit two hex digits and become ?.
            if (u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}' && u != ';') {
                out += char(u);
            } else {
                out += "\\'";
                out += QByteArray::number(u <= 0xFF ? u : '?', 16).rightJustified(2, '0');
            }
        }
        out += ";}";
    }
    out += "}";
    if (!colours.isEmpty()) {
        out += "{\\colortbl ;";
        for (const quint32 colour : colours) {
            appendNumber(out, "\\red", (colour >> 16) & 0xFF);
            appendNumber(out, "\\green", (colour >> 8) & 0xFF);
            appendNumber(out, "\\blue", colour & 0xFF);
            out += ';';
        }
        out += '}';
    }
    out += "\\uc1\n";

    // Kept across paragraphs, since \pard resets no character formatting; empty at first, so the
    // first run writes its format in full.
    std::optional<RichTextCharFormat> current;
    const QList<RichTextParagraph>& paragraphs = document.paragraphs();
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const RichTextParagraph& paragraph = paragraphs[p];
        // \pard clears the format of the paragraph before, so only values other than the default
        // need to follow. It has to stand before the bullet group, whose effect it would wipe out.
        out += "\\pard";
        if (paragraph.format.bullet) out += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}";
        switch (paragraph.format.alignment) {
        case RichTextAlignment::Left: break;
        case RichTextAlignment::Right: out += "\\qr"; break;
        case RichTextAlignment::Centre: out += "\\qc"; break;
        case RichTextAlignment::Justify: out += "\\qj"; break;
        }
        if (paragraph.format.leftIndentTwips != 0)
            appendNumber(out, "\\li", paragraph.format.leftIndentTwips);
        if (paragraph.format.firstLineIndentTwips != 0)
            appendNumber(out, "\\fi", paragraph.format.firstLineIndentTwips);
        // A blank ends the last control word; after the closing brace of the bullet group a reader takes
        // it as text, so the paragraph would gain a leading blank at every save.
        if (!out.endsWith('}')) out += ' ';
        for (const RichTextRun& run : paragraph.runs) {
            const RichTextCharFormat& f = run.format;
            if (!current || !(*current == f)) {
                // \plain switches everything off first, so no attribute needs an explicit off.
                out += "\\plain";
                appendNumber(out, "\\f", fontNumbers.value({f.fontName, f.charset}));
                if (f.halfPoints > 0) appendNumber(out, "\\fs", f.halfPoints);
                if (f.bold) out += "\\b";
                if (f.italic) out += "\\i";
                if (f.underline) out += "\\ul";
                if (f.strikeOut) out += "\\strike";
                if (f.isProtected) out += "\\protect";
                if (f.colour) appendNumber(out, "\\cf", colourNumbers.value(*f.colour));
                if (f.raiseTwips > 0)
                    appendNumber(out, "\\up", f.raiseTwips / 10);
                else if (f.raiseTwips < 0)
                    appendNumber(out, "\\dn", -f.raiseTwips / 10);
                out += ' ';
                current = f;
            }
            appendEscaped(out, run.text);
        }
        // \par separates paragraphs; one after the last would add an empty paragraph on reading.
        if (p + 1 < paragraphs.size()) out += "\\par\n";
    }
    out += "}\n";
    return out;
}

} // namespace wf
