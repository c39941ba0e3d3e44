#pragma once

#include <QString>
#include <array>

namespace wf {

// Slots of the English verb form table.
enum EnglishVerbSlot : int {
    EnBase = 0,          // base form
    EnPresent1Sg = 1,    // first person singular present
    EnPresent3Sg = 2,    // third person singular present
    EnPresentPlural = 3, // plural present (and second person)
    EnUnused = 4,        // not filled
    EnIng = 5,           // -ing form
    EnIng2 = 6,          // second -ing spelling
    EnPastSingular = 7,  // past singular (was)
    EnPast = 8,          // past
    EnPast2 = 9,         // second past spelling
    EnPast3 = 10,        // third past spelling
    EnParticiple = 11,   // past participle
    EnParticiple2 = 12,  // second participle spelling
    EnParticiple3 = 13,  // third participle spelling
    EnAgentNoun = 14,    // stem + "er"
    EnglishVerbSlotCount = 15
};

using EnglishVerbForms = std::array<QString, EnglishVerbSlotCount>;

// Builds the 15 forms of an English verb phrase ("go", "give up", "not to smoke"). Each slot is
// prefix word, negation word before, verb form, negation word after and the rest of the phrase.
// A phrase starting with "not" gets "don't"/"doesn't"/"didn't" forms unless Negated is set, in
// which case the two negations cancel. Code is the form code of the caller; the table does not
// depend on it.
EnglishVerbForms BuildEnglishVerbForms(const QString& Phrase, bool Negated, int Code);

// True for "will", "can", "must" ... and their contracted negatives.
bool IsEnglishModalVerb(const QString& word);

} // namespace wf
