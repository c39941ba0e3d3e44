#pragma once

// The letters of the dictionary window's letter tool bar: per source language the letters its buttons show,
// and the table that names each letter's glyph. Both are read once from the window library's data
// (":/translator_dictionary_window/letters.tsv") and shared read-only.

#include <QString>

#include <vector>

namespace wf {

// The upper-case letters of the tool bar for a source language (language index); empty for a language
// without letters and for an index outside the table.
QString DictionaryLetters(int language);

// One row of the glyph table.
struct TLiterySlownikImage {
    QString Letter;
    int Glyph = -1;
    quint32 Languages = 0; // bit n: the row applies to language n
    quint32 Excluded = 0;  // bit n: the row never applies to language n
};

// Every row in table order.
const std::vector<TLiterySlownikImage>& LiterySlownikImages();

// The glyph of the first row whose letter equals the letter, whose languages hold the language and whose
// exclusions do not; -1 when no row fits.
int LetterGlyphIndex(const QString& letter, int language);

} // namespace wf
