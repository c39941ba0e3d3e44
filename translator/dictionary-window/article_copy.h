#pragma once

// Copying a dictionary article without the pieces written as hidden text (grammar codes and other
// details the article keeps for itself). The article is copied into a scratch editor, the hidden ranges
// are cut out of it from the last to the first, and a selection made over the article is moved to the
// same text in the cut copy.

#include <QList>
#include <QPair>

class QTextEdit;

namespace wf {

// A selection of the article: Length characters from Start.
struct TArticleSelection {
    int Length = 0;
    int Start = 0;
    bool operator==(const TArticleSelection&) const = default;
};

// The selection over the article moved to the text without the hidden ranges (start, end; taken from
// the last to the first, a range with start >= end left alone). A length of 0 or less selects nothing.
TArticleSelection SelectionWithoutHidden(const QList<QPair<int, int>>& hidden, int length, int start);

// Copies the article in source without its hidden ranges through scratch (emptied before and after).
// With a target the whole cut copy goes into the target (its text replaced) and the result is true.
// Without one the selection (length characters from start, moved as above) goes to the clipboard, only
// when the product record has feature 0; the result says whether the clipboard got anything.
bool CopyArticleText(QTextEdit* source, const QList<QPair<int, int>>& hidden, QTextEdit* scratch,
                     QTextEdit* target, int length, int start);

} // namespace wf
