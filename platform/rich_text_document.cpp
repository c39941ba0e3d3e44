/*
 * Builds paragraphs of formatted runs and flattens them to plain text. Text goes in at the last
 * paragraph, so content is built from front to back, and paragraph ends are never stored but
 * counted and written out between paragraphs.
 */
#include "platform/rich_text_document.h"

namespace wf {

QString RichTextParagraph::text() const {
    QString result;
    for (const RichTextRun& run : runs)
        result += run.text;
    return result;
}

RichTextDocument RichTextDocument::fromPlainText(const QString& text, const RichTextCharFormat& format) {
    RichTextDocument document;
    qsizetype from = 0;
    const qsizetype n = text.size();
    // Runs one step past the text so that the piece after the last break is added too. "a\r\nb"
    // gives "a" and "b"; "a\r" gives "a" and an empty paragraph.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != u'\r' && text[i] != u'\n' && text[i] != QChar(0x2029)) continue;
        document.append(text.mid(from, i - from), format);
        if (i == n) break;
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        document.newParagraph({});
        from = i + 1;
    }
    return document;
}

void RichTextDocument::append(const QString& text, const RichTextCharFormat& format) {
    if (text.isEmpty()) return;
    // Needs at least one paragraph, so code editing the list through paragraphs() must not leave
    // it empty.
    QList<RichTextRun>& runs = m_paragraphs.last().runs;
    if (!runs.isEmpty() && runs.last().format == format)
        runs.last().text += text;
    else
        runs.append({text, format});
}

void RichTextDocument::newParagraph(const RichTextParagraphFormat& format) {
    RichTextParagraph paragraph;
    paragraph.format = format;
    m_paragraphs.append(paragraph);
}

QString RichTextDocument::plainText() const {
    QString result;
    result.reserve(length());
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        if (i > 0) result += u'\r';
        for (const RichTextRun& run : m_paragraphs[i].runs)
            result += run.text;
    }
    return result;
}

qsizetype RichTextDocument::length() const {
    // The last paragraph has no end character: "ab" and "c" give 1 + 3 = 4.
    qsizetype total = m_paragraphs.size() - 1;
    for (const RichTextParagraph& paragraph : m_paragraphs)
        for (const RichTextRun& run : paragraph.runs)
            total += run.text.size();
    return total;
}

} // namespace wf
