#pragma once

// Joining the lines of a text broken at every line (mail, fixed-width documents) back into paragraphs.
// The breaks that end a sentence before a new line, those between list lines and empty lines stay.
// The text's paragraph ends are "\r" ("\r\n" counts as one break of two characters).

#include <QList>
#include <QString>

#include <functional>

namespace wf {

// One edit: the Length characters at Position (of the text handed in) become Replacement.
struct TLineJoinEdit {
    int Position = 0;
    int Length = 0;
    QString Replacement;
    friend bool operator==(const TLineJoinEdit&, const TLineJoinEdit&) = default;
};

// The edits that join the single line breaks of the text, in text order. The words are read in the
// given language (Chinese and Japanese lines are joined without a blank). progress (position in the
// text) runs once a break and may return false to stop: the edits found so far are returned.
QList<TLineJoinEdit> LineJoinEdits(const QString& text, int language,
                                   const std::function<bool(int position)>& progress = {});

// The text with the edits made.
QString ApplyLineJoinEdits(const QString& text, const QList<TLineJoinEdit>& edits);

// A position of the text before the edits, mapped onto the text after them: an edit before it moves it by
// its change of length; a position inside an edited stretch goes to the stretch's start.
int MapPositionThroughEdits(int position, const QList<TLineJoinEdit>& edits);

} // namespace wf
