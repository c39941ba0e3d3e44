#pragma once

// The rendering of a word's own parts list (the modifiers of a split compound and the like): each part
// takes the grammar its class calls for, is pruned, gets its candidate renderings and its output text,
// and the texts are joined in order.

#include <QString>

namespace wf {

class TBaseExprWords;

// Appends the rendered parts of word i of the list to text, blank-separated (no blank before a piece
// that starts with one or with "-"); number, gender and grammaticalCase are the word's own target
// grammar. Nothing for a word without parts.
void RenderSubWords(TBaseExprWords& list, int i, int number, int gender, int grammaticalCase, QString& text);

} // namespace wf
