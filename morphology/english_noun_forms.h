#pragma once

#include <QString>

namespace wf {

// The number forms of an English noun entry; an empty text means the form does not exist.
struct EnglishNounForms {
    QString Singular;
    QString Plural;
    QString Plural2; // second plural spelling, often empty
};

// Builds singular and plural of a noun or noun phrase under its grammar code (without the star):
// "10" has a plural equal to the singular; "2", "24", "N" and "32" have no plural; "0", "04" and
// "30" have no singular. A phrase with a preposition ("bill of lading") inflects the word before it.
EnglishNounForms BuildEnglishNounForms(const QString& Noun, const QString& Code);

// True for the prepositions that end the head of a noun phrase ("of", "in", "with" ...).
bool IsEnglishHeadEndingPreposition(const QString& word);

} // namespace wf
