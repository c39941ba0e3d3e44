#pragma once

// Appends the runs of an article builder at the end of a view: each piece through AppendStyledEntryText
// with its style, small flag and language, blanks with the attributes of the piece before, paragraph ends
// and paragraph indents. The view's positions afterwards are those the builder counted.

namespace wf {

class RichTextView;
class TArticleBuilder;

void AppendArticleRuns(RichTextView* view, const TArticleBuilder& article);

} // namespace wf
