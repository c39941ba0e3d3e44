#pragma once
// Elision and article forms before the next word: French (aspirated and mute h), Italian and Spanish.

#include <QString>
#include <QStringView>

namespace wf {

// French (3): FrenchVowelOrMuteH (word); Italian (4): ItalianElides (previousWord, word); other languages
// false.
bool StartsWithVowelSound(QStringView previousWord, QStringView word, int languageIndex);

// The word begins with a vowel letter, or with an h that is mute (FrenchHIsMute).
bool FrenchVowelOrMuteH(QStringView word);
// The word begins with "h" or "H" and its first part (up to the first blank) is not a form of a word with an
// aspirated h.
bool FrenchHIsMute(QStringView word);
// The word begins with "h" or "H" and the whole word, ignoring case, is an aspirated-h word: one of the base
// forms when baseFormsOnly, else one of all the inflected forms.
bool IsFrenchAspiratedH(QStringView word, bool baseFormsOnly);

// The Italian word asks for "lo", "gli", "uno" (z, x, gn, ps, s plus consonant, i/j/y plus vowel).
bool ItalianNeedsLo(QStringView word);
// The article or pronoun before the word elides; after "ci" only before e and i.
bool ItalianElides(QStringView previousWord, QStringView word);
// The Spanish word begins with a stressed a or ha, so a feminine noun takes "el" ("el agua", "el hambre").
bool SpanishStressedInitialA(QStringView word);

// The article's form before the next word: Italian lo/gli/uno and l'/un', French l', Spanish el. Anything
// else is returned unchanged.
QString ItalianSpanishArticle(QStringView article, QStringView nextWord, int languageIndex);

} // namespace wf
