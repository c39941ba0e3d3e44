#pragma once
// The vocalic forms of Polish and Russian prepositions ("w" -> "we", "z" -> "ze", "v" -> "vo", "o" -> "ob").

#include <QString>
#include <QStringView>

namespace wf {

// The Polish preposition (the last word of the text) takes its vocalic form ("we", "ze", "beze", "przeze",
// ...) before the next word: before "mnie" and "mną", and "w"/"z" before consonant clusters that would be
// hard to say ("we wtorek", "ze szkoły", "ze względu", "we Lwowie").
bool PolishVocalicPreposition(QStringView preposition, QStringView nextWord);

// What to append to a Russian preposition (internal spelling) before the next word: "o" ("vo", "so", "ko",
// "nado", "bezo", ...), "b" or "bo" for "o" ("ob", "obo"), or the empty text. The base form of the next word
// decides for "bez" before forms of "vsâkij" and "ves'".
QString RussianPrepositionForm(QStringView preposition, QStringView nextWord, QStringView nextBaseForm);

} // namespace wf
