#pragma once

// Two guesses about the text of an editor: its subject, and which language of a pair it is written in.

#include "platform/rich_text_view.h"

#include <QList>
#include <QString>

namespace wf {

// Words typical of a subject in one language, as a tag list ("<computer><disk>...").
struct TProfileSlowa {
    int Language = 0; // language index
    int Subject = 0;  // subject code
    QString Words;
};

// The 54 lists in their fixed order (read once from the program's data).
const QList<TProfileSlowa>& SubjectWordLists();

// The subject whose words (of the language's lists, the first list holding a word counting) occur ten
// times, looking at whole lines until 200 words were read; 0 when none does.
int DetectTextSubject(const RichTextView* edit, int language);

// Which of the two languages the text is in, by the languages' frequent words (and, when one of them is
// Russian, by the letters of the first line, which may also give 8).
int ChooseTextLanguageOfPair(const RichTextView* edit, int first, int second, int displayFormat);

} // namespace wf
