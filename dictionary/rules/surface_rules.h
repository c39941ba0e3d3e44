#pragma once
// Small surface rules that the word generation applies after choosing a rendering: English spelling
// variants, the Latin-American forms of Spanish address, protected tokens, German inflection codes of
// headwords and the placeholder marks of the sentence archive.

#include <QString>
#include <QStringView>

namespace wf {

// English output variants (the "EnOutputText" setting).
inline constexpr int EnglishVariantBritish = 0;
inline constexpr int EnglishVariantAmerican = 1;

// Variant 0 gives the British spelling of an American word, variant 1 the American spelling of a British
// word. The word is matched exactly (case included); no match or another variant gives the word unchanged.
QString ConvertEnglishSpelling(QStringView word, int variant);
// The spelling ConvertEnglishSpelling gives a word it changes (held by the table); nullptr when the table
// has no other spelling of the word for the variant.
const QString* OtherEnglishSpelling(QStringView word, int variant);

// With variant 1 (Latin-American Spanish): the plural "you" forms become the "ustedes" forms when the
// source word is "wy" or "wasz" ("vuestro" becomes "suyo" after "el", else "su"); for any other source word
// "mejicano" and its inflections get their "mexicano" spelling. Other variants leave the word unchanged.
QString SpanishPluralAddress(QStringView word, QStringView precedingText, QStringView sourceWord,
                             int variant);

// A word without its homonym number ("bank2" -> "bank"). Tokens whose digits belong to them ("mp3", "km2",
// "Base64", ...) and tokens whose remaining part ends in a capital letter, a blank, "-", "/" or "." stay
// whole.
QString KeepProtectedToken(QStringView word);

// The German inflection code of a headword derived from its grammar code: trailing "n" marks and an "x" in
// second place go; the plain codes "1" and "3" get "9" after a final "z" or "s" and "5" after a final "e";
// the listed noun codes of a word of several syllables become their first character plus "13".
QString DeriveGermanInflectionCode(QStringView headword, QStringView code);

// 0 for a code that is not a German noun code or does not begin with "0".."3"; 1 for such a code that holds
// "$"; otherwise defaultFlag. The text argument is not used.
int GrammarCodeFormFlag(QStringView text, QStringView code, int defaultFlag);

// Marks numbers and proper names that the source and target sentence share. Tokens are the runs between
// " ,.!?:;". A source token that is a number (kind "%number%") or, past the first token, begins with a
// capital letter (kind "%propname%") is looked for among the target tokens from the current target position
// on; when found, both are replaced by <info tekst="token" typ="kind"> (the token escaped for an attribute)
// and the target position moves past the mark.
void MarkPlaceholderTokens(QString& source, QString& target);

} // namespace wf
