#include "file-translator/document_lines_thread.h"

namespace wf {

TTransThreadDocument::~TTransThreadDocument() {
    Terminate();
    WaitFor();
}

void TTransThreadDocument::ReplaceParagraphText(RichTextParagraph& paragraph, const QString& text) {
    if (paragraph.text() == text) return;
    RichTextCharFormat format;
    if (!paragraph.runs.isEmpty()) format = paragraph.runs.first().format;
    paragraph.runs.clear();
    if (!text.isEmpty()) paragraph.runs.append(RichTextRun{text, format});
}

void TTransThreadDocument::CountItems() {
    ZeroBased = true;
    ItemCount = Document ? qint32(Document->paragraphs().size()) : 0;
    ProgressStart = 0;
    ProgressEnd = ItemCount;
    ProgressPosition = 0;
}

void TTransThreadDocument::ReadItem() {
    SourceText = Document && ItemIndex >= 0 && ItemIndex < Document->paragraphs().size()
                     ? Document->paragraphs().at(ItemIndex).text()
                     : QString();
}

void TTransThreadDocument::WriteItem() {
    if (Document && ItemIndex >= 0 && ItemIndex < Document->paragraphs().size())
        ReplaceParagraphText(Document->paragraphs()[ItemIndex], ResultText);
}

} // namespace wf
