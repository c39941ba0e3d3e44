#pragma once
// A by-ear respelling of a Russian word in Polish letters.

#include <QString>
#include <QStringView>

namespace wf {

// The word is in the dictionaries' internal Latin spelling of Russian with its stressed vowel accented;
// category is its word-class category. The respelling writes reduced vowels as "e^", palatalisation with
// "i", "j" or "'" and the stress with an acute ("´" where no accented letter exists). Empty when the word
// has no stress mark (a word of one vowel gets its stress implied unless it is a preposition, conjunction
// or particle) and for "posle".
QString RussianPronunciation(QStringView word, int category);

} // namespace wf
