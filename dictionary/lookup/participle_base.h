#pragma once

// A Polish adjectival participle ("czytającego", "napisana") read through the adverbial or the passive
// participle of its verb in the reference dictionary: the ending is replaced by that of the base
// participle and the readings of the base's class are kept, re-classed to the case and gender the ending
// gives.

#include <QString>

namespace wf {

class TTransReferenceDictionary;

struct TParticipleEnding {
    const char16_t* Ending;
    const char16_t* Replacement;
    int WordClass; // class of the base participle's readings
    int NewClass;  // class the kept readings get
};

// The 34 endings, tried in this order.
extern const TParticipleEnding PolishParticipleEndings[34];

// The first ending that ends the word (ignoring case) is replaced and the result looked up; of the
// dictionary's References the readings of the ending's class are kept, with its new class and the word
// as their word form. False when no ending fits, the changed word is unknown or no reading is left.
bool FindPolishParticipleBase(TTransReferenceDictionary& references, const QString& word);

} // namespace wf
