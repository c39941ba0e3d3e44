#pragma once

// TTransThreadHTML: translates the text parts of an HTML or XML document line by line and leaves tags,
// scripts, styles and comments as they are. A comment is copied unchanged up to its "-->", across lines
// and whatever it holds; a ">" inside a quoted attribute value ends no tag.

#include "engine/workers/plain_trans_thread.h"

#include <QStringList>

namespace wf {

class TTransThreadHTML : public TCustomTransThreadPlain {
public:
    using TCustomTransThreadPlain::TCustomTransThreadPlain;

    QString Html;
    QString ResultHtml;
    // Lists of the creator (may be none), filled by the word step.
    QStringList* WordTargets = nullptr;
    QStringList* WordContexts = nullptr;
    QStringList* WordSources = nullptr;
    QStringList* WordRenderings = nullptr;
    quint8 DocumentKind = 0; // 0 HTML, 1 XML
    quint8 DetectEncoding = 0;
    quint8 ConvertOutput = 0;
    quint8 OutputEncoding = 0;
    quint8 KeepDocumentEncoding = 0;
    quint8 MarkTranslated = 0;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    // The walk over the document.
    void MainStep() override;
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    // With WordTargets: each blank-separated part of the written word's translation, with its context
    // (left neighbour "," right neighbour), the word and the whole translation in the other lists.
    void WordStep() override;

private:
    struct WalkState {
        bool InText = true;
        bool InScript = false;
        bool InStyle = false;
        bool InComment = false;
        QChar Quote; // the open quote of an attribute value of a tag that goes on to the next line
    };
    QString WalkLine(const QString& line, WalkState& state, int documentEncoding);
    QString TranslateSegment(const QString& text, int documentEncoding);
    QString CopyTag(const QString& tag);
};

} // namespace wf
