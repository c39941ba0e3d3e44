/*
 * Fills the line syntax in two independent steps, the language pair and the markup characters,
 * which write different fields and so can be called in either order.
 */
#include "dictionary/entry/line_syntax.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"

namespace wf {

void TLineSyntax::SetLanguages(int sourceLanguage, int targetLanguage) {
    SourceLanguage = sourceLanguage;
    TargetLanguage = targetLanguage;
    SourceNumber = LanguageIndexToNumber(sourceLanguage);
    TargetNumber = LanguageIndexToNumber(targetLanguage);
}

void TLineSyntax::SetFullMarkup(const TMarkupCharacters& markup) {
    NoteMarks = markup.NoteMarks;
    MeaningSeparators = RemoveCharsOfSet(u",;|¦#", markup.WordStripChars);
    KeywordMarker = u"``"_qs;
    HeadwordTailChars = markup.HeadwordTailChars;
    SkipBrackets = markup.SkipBrackets;
    GrammarOpenChars = markup.GrammarOpenChars;
    CodeStripChars = markup.CodeStripChars;
    HeadwordStripChars = markup.HeadwordStripChars;
    WordStripChars = markup.WordStripChars;
    QualifierBrackets = markup.QualifierBrackets;
    MarkedEndChars = markup.MarkedEndChars;
    // A bracket that the markup skips or strips is not kept as a context bracket: with "{" in
    // SkipBrackets and none of the three in WordStripChars, "([" remains.
    ContextBrackets = RemoveCharsOfSet(RemoveCharsOfSet(u"({[", markup.SkipBrackets), markup.WordStripChars);
    SubjectMarks = u"+"_qs;
    // Emptied so that characters set earlier do not outlast the switch to full markup.
    HeadwordBracketChars.clear();
}

} // namespace wf
