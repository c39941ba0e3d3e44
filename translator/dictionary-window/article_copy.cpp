/*
 * Copies an article, or the selected part of it, with its hidden ranges cut out. The article is
 * duplicated into the scratch editor and cut there, so the source keeps its text; the result goes
 * to the target editor or, without one, to the clipboard. Text and selection are both adjusted
 * from the last range to the first, so the positions of ranges still to come stay valid. This
 * relies on ranges in ascending order that do not overlap.
 */
#include "translator/dictionary-window/article_copy.h"

#include "foundation/product/product_record.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace wf {

TArticleSelection SelectionWithoutHidden(const QList<QPair<int, int>>& hidden, int length, int start) {
    int a = length;
    int b = start;
    for (qsizetype i = hidden.size() - 1; i >= 0; --i) {
        const int d = hidden[i].first;
        const int e = hidden[i].second;
        if (d >= e) continue;
        // The range lies wholly before the selection, so only the start moves back and the length
        // stays.
        if (b >= e) {
            b -= e - d;
        } else if (a + b >= d) {
            // With the range 5..8, a selection of 6 from 6 becomes 6 + 6 - 8 = 4 from 5; one of 1
            // from 6 lies wholly inside and gives -1, which selects nothing.
            if (b >= d)
                a = a + b - e; // starts inside: what lies after the range
            else if (a + b < e)
                a = d - b; // ends inside: what lies before the range
            else
                a = a + d - e; // spans the range
            if (b >= d) b = d;
        }
    }
    return {a, b};
}

namespace {

// The characters from..to of a document removed (clamped to its text).
void removeRange(QTextDocument* document, int from, int to) {
    // The count includes the final paragraph separator, so the last valid cursor position is one
    // less.
    const int last = document->characterCount() - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    if (from >= to) return;
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

bool CopyArticleText(QTextEdit* source, const QList<QPair<int, int>>& hidden, QTextEdit* scratch,
                     QTextEdit* target, int length, int start) {
    if (!source || !scratch) return false;
    if (!target && !HasAppFeature(0)) return false;
    scratch->clear();
    {
        QTextCursor into(scratch->document());
        into.insertFragment(QTextDocumentFragment(source->document()));
    }
    for (qsizetype i = hidden.size() - 1; i >= 0; --i)
        removeRange(scratch->document(), hidden[i].first, hidden[i].second);
    bool copied = false;
    if (target) {
        target->clear();
        QTextCursor into(target->document());
        into.insertFragment(QTextDocumentFragment(scratch->document()));
        copied = true;
    } else {
        // The selection was made over the uncut article, but scratch has already lost the ranges.
        const TArticleSelection selection = SelectionWithoutHidden(hidden, length, start);
        const int last = scratch->document()->characterCount() - 1;
        const int from = std::clamp(selection.Start, 0, last);
        // The lower bound is from, so a negative length gives an empty span, not a reversed one.
        const int to = std::clamp(selection.Start + selection.Length, from, last);
        if (selection.Length > 0 && to > from) {
            QTextCursor cursor(scratch->document());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            const QTextDocumentFragment fragment = cursor.selection();
            auto data = std::make_unique<QMimeData>();
            data->setText(fragment.toPlainText());
            data->setHtml(fragment.toHtml());
            // The clipboard takes ownership of the data, hence the release.
            QGuiApplication::clipboard()->setMimeData(data.release());
            copied = true;
        }
    }
    scratch->clear();
    return copied;
}

} // namespace wf
