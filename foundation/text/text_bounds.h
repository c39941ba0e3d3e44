#pragma once

#include <QString>
#include <QStringView>

namespace wf {

// Characters that end a sentence: . ! ; : ? | ¦ U+0097 U+2014 CR LF.
extern const QStringView SentenceEndChars;

// The sentence around position start (1-based). With searchBack the start moves back to just after the
// previous sentence end; a dot ends a sentence only before spaces and a capital and not after the
// abbreviations "mr.", "st.", "mrs." (Polish also "ds.", "ws.", "r.", "pp."). On return start is the first
// position of the sentence and end the position after it.
QString GetSentenceAt(const QString& text, int languageIndex, qsizetype& start, qsizetype& end,
                      bool searchBack);

// The word around position (1-based) with one trailing abbreviation dot (or English apostrophe); start and
// length are -1 when the position lies outside the text, and the length is negative when there is no word.
QString GetWordAt(const QString& text, int languageIndex, qsizetype position, qsizetype& start,
                  qsizetype& length);

} // namespace wf
