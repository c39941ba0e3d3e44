#pragma once

#include <QString>

namespace wf {

// Umlauts the last a, o or u of a German stem: Haus -> Häus (au -> äu), Saal -> Säl, Buch -> Büch.
QString UmlautLastVowel(const QString& stem);
// The note shown beside a German headword for an inflected form: "-s", "-(e)s", "-:er", "-:sse", or the
// full form when the form does not continue the headword.
QString GermanEndingNote(const QString& headword, const QString& form, const QString& secondForm);
// Spanish (index 5): prefixes "¡" or "¿" for the final mark "!" or "?" unless the sentence has it already.
QString AddSpanishOpeningMark(const QString& sentence, QChar finalMark, int languageIndex);
// Syllables of a word by the vowel letters of the language (0 for Chinese and Japanese).
int CountSyllables(const QString& word, int languageIndex);

} // namespace wf
