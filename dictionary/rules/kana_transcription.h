#pragma once
// Japanese kana in Latin letters (Hepburn-style, with "*" marking doubled consonants and long vowels).

#include <QString>
#include <QStringView>

namespace wf {

// Converts every run of hiragana and of katakana (U+30A0-U+30FF) in the text; other characters stay in
// their places.
QString KanaToLatin(QStringView text);

// Convert the kana of the text in place and return it. With markup each converted run is enclosed in
// "<HIRA::" (or "<KATA::") and ">". A small tsu before a consonant doubles it ("kk*a", "tc*chi"), elsewhere
// it is "tsu*"; the long-vowel mark repeats the vowel before it ("o*"), or gives "X*" after anything else.
QString HiraganaToLatin(QStringView text, bool markup);
QString KatakanaToLatin(QStringView text, bool markup);

// The kana at the 1-based index (the one after it when the index holds "-") is written with a consonant.
bool HiraganaBeginsWithConsonant(QStringView text, qsizetype index);
bool KatakanaBeginsWithConsonant(QStringView text, qsizetype index);

} // namespace wf
