#pragma once

// TTransThreadDocument: the item-by-item worker over the paragraphs of a rich-text document. Counting,
// reading and writing run on the main thread (the document belongs to it); a write replaces the text of a
// paragraph and keeps its paragraph format and the character format of its first run.

#include "engine/workers/lines_trans_thread.h"
#include "platform/rich_text_document.h"

namespace wf {

class TTransThreadDocument : public TCustomTransThreadLines {
public:
    using TCustomTransThreadLines::TCustomTransThreadLines;
    ~TTransThreadDocument() override;

    // The document, given by the creator and not owned; none (the default) gives no items.
    void SetDocument(RichTextDocument* document) { m_document = document; }

    // The paragraph with its text replaced (formats kept as above).
    static void ReplaceParagraphText(RichTextParagraph& paragraph, const QString& text);

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
    void CountItems() override;
    void ReadItem() override;
    void WriteItem() override;

private:
    RichTextDocument* m_document = nullptr;
};

} // namespace wf
