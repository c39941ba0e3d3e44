#pragma once
// Grammar codes of the English side and the codes of the German word classes that do not inflect.
#include "tools/dictionary-import/ding_lexicon.h"

#include <QString>

namespace wf {

// The English code of a part of speech: nouns 1, verbs 6 (vt) 7 (vi) 8 (both or unmarked) and 71 with
// "oneself", adjectives 4, adverbs 5, pronouns 50, prepositions 51, conjunctions 52, interjections 53,
// particles 54, numerals 55, articles 56, anything else a phrase 591.
QString EnglishCodeForPos(const TDingPos& pos, const QString& englishText);

// The English noun code from the plural the lexicon gives: "0" for a plural-only noun (the German side
// says "{pl}" and the English word ends in s), "10" when the plural equals the singular, else "1".
// `mismatch` is set when a plural was given and the generator's plural differs from it.
QString EnglishNounCode(const QString& singular, const QString& plural, bool pluralOnly, bool& mismatch);

// The German code of a word class that does not inflect or is declined by its own table: adverbs 69,
// pronouns and articles 60, prepositions 61, conjunctions 62, particles 63, interjections 64, numerals 65;
// empty for the other classes.
QString GermanClosedClassCode(DingPos pos);

} // namespace wf
