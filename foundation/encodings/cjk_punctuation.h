#pragma once

#include <QString>

namespace wf {

// Width and punctuation changes for text passing to or from Chinese (14) and Japanese (15).

// From a CJK language to another: FullWidthToHalfWidth, then CJKPunctuationToAscii. From another
// language to a CJK one: HalfWidthToFullWidth when toFullWidth, then AsciiPunctuationToCJK when
// toCJKPunctuation. Otherwise the text is unchanged.
QString ConvertCJKPunctuation(const QString& text, int fromLanguage, int toLanguage, bool toCJKPunctuation,
                              bool toFullWidth);

// U+FF01-U+FF5E to U+0021-U+007E, the ideographic space U+3000 to a space.
QString FullWidthToHalfWidth(const QString& text);
// U+0021-U+007E to U+FF01-U+FF5E, a space to the ideographic space U+3000.
QString HalfWidthToFullWidth(const QString& text);
// CJK punctuation of the U+3000 block to ASCII and Latin-1 punctuation.
QString CJKPunctuationToAscii(const QString& text);
// ASCII and Latin-1 punctuation to CJK punctuation of the U+3000 block.
QString AsciiPunctuationToCJK(const QString& text);

} // namespace wf
