#pragma once
// The markup characters of a language pair: which characters structure the dictionary lines of that pair
// (what is stripped from headwords, codes and words, which brackets hold qualifiers, grammar texts or
// skipped text, which characters end a marked meaning, where an article is cut).

#include <QString>

namespace wf {

struct TMarkupCharacters {
    QString HeadwordStripChars;
    QString CodeStripChars;
    QString WordStripChars;
    QString HeadwordTailChars;
    QString QualifierBrackets;
    QString GrammarOpenChars;
    QString SkipBrackets;
    QString MarkedEndChars;
    QString NoteMarks;
    QString ArticleCutMarker;
};

// The markup of a pair of language indexes. NoteMarks is "*@" for every pair; the other texts are empty
// for a pair that has no row of its own.
TMarkupCharacters GetMarkupCharacters(int sourceLanguage, int targetLanguage);

} // namespace wf
