#pragma once

// Reading-order repairs of the English word's meaning filter: everyday readings before the narrower
// headwords the open lexicon lists under the same spelling.

#include "engine/words/meanings.h"

#include <QString>

namespace wf {

// A plural noun headword of the word's own spelling ("friends": Freundeskreis, "minutes": Protokoll,
// "dogs": Hunderennen) goes behind the plural of another noun headword ("friend", "minute", "dog"): the
// readings of that headword move in front, in their order. Plurals whose own headword is the everyday
// reading ("glasses", "parents") keep their order, and so do words with a reading of their own spelling
// that is no noun ("times", to multiply) and capitalised words ("Mrs" is no plural of "Mr"). True when
// readings moved.
bool PutPluralOfOtherHeadwordFirst(TMeanings& meanings, const QString& text);

// The numeral reading of a number word goes before its noun readings ("ten": zehn, not "Zehner", the
// note or the figure). True when readings moved.
bool PutNumeralFirst(TMeanings& meanings);

} // namespace wf
