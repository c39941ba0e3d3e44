/*
 * Feeds the paragraphs of a rich-text document to the line worker one by one. Counting sets the
 * range, reading copies the paragraph at ItemIndex into SourceText, and writing puts ResultText
 * back at that same index. Without a document there are no items, and reading gives an empty text.
 */
#include "file-translator/document_lines_thread.h"

namespace wf {

// The worker is stopped and awaited here, while this class's overrides still exist; by the time
// the base destructor runs they are gone.
TTransThreadDocument::~TTransThreadDocument() {
    Terminate();
    WaitFor();
}

void TTransThreadDocument::ReplaceParagraphText(RichTextParagraph& paragraph, const QString& text) {
    // Unchanged text returns early, which keeps all runs and their different formats; a
    // replacement leaves one run at most.
    if (paragraph.text() == text) return;
    RichTextCharFormat format;
    if (!paragraph.runs.isEmpty()) format = paragraph.runs.first().format;
    paragraph.runs.clear();
    if (!text.isEmpty()) paragraph.runs.append(RichTextRun{text, format});
}

void TTransThreadDocument::CountItems() {
    ZeroBased = true;
    ItemCount = m_document ? qint32(m_document->paragraphs().size()) : 0;
    ProgressStart = 0;
    ProgressEnd = ItemCount;
    ProgressPosition = 0;
}

void TTransThreadDocument::ReadItem() {
    SourceText = m_document && ItemIndex >= 0 && ItemIndex < m_document->paragraphs().size()
                     ? m_document->paragraphs().at(ItemIndex).text()
                     : QString();
}

void TTransThreadDocument::WriteItem() {
    if (m_document && ItemIndex >= 0 && ItemIndex < m_document->paragraphs().size())
        ReplaceParagraphText(m_document->paragraphs()[ItemIndex], ResultText);
}

} // namespace wf
