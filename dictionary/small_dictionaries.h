#pragma once

// Line formats of the small dictionaries: the words the user marked as not to be translated
// (word " _ " flag letters), the notes on words (word "_" note, line breaks stored as two U+0002) and the
// word categories (word "=" categories separated by ","; a category ending in "$" names an entry whose
// categories stand in for it).

#include <QString>

#include <functional>

namespace wf {

// The flag pair of a not-translated word: the low byte is the W flag, the high byte the F flag.
inline constexpr int NotTranslatedFlagW = 0x0001;
inline constexpr int NotTranslatedFlagF = 0x0100;

// "W" when the low byte is set, then "F" when the high byte is set.
QString NotTranslatedFlagLetters(int flags);
// The flag pair of a stored value: W when it holds a "W", F when it holds an "F".
int NotTranslatedFlagsOf(const QString& value);

// Every CR LF becomes U+0002 U+0002 (toStored) or the reverse. A lone CR or LF is stored as a line break
// as well, so a note never splits its line.
QString EncodeNoteLineBreaks(const QString& text, bool toStored);

// The categories text of a category entry; empty when there is none.
using CategoriesOf = std::function<QString(const QString& reference)>;

// Expands the references of a category line: after the first "=", each reference (the text from the
// character after the nearest "," or "=" before a "$" up to and including that "$") is replaced by its
// categories, and the inserted text is scanned again. A reference is expanded at most once per line (a
// reference to itself is expanded once and then stays); a bare "$" or a reference without categories
// stays as written.
QString ExpandCategoryReferences(const QString& line, const CategoriesOf& categoriesOf);

} // namespace wf
