#pragma once

#include <QString>

namespace wf {

// Accent folding. Each routine returns a new text and leaves its argument unchanged.

// Folds accented letters for a language index. Russian (8) folds only the stress marks of the internal
// Latin spelling of Russian (Ë/ë only with yoFlag). Every other index folds the common Latin accents;
// Ą Ć Ó unless the index is Polish without polishFlag, Ę with polishFlag, the other Polish letters for
// Polish with polishFlag, Ñ for Spanish, Ď Ě Ň Ť for Czech and Č Ř Š Ž for Czech with czechFlag.
// German expands umlauts to "ae"/"AE"/"Ae" and ß to "ss"/"SS"; other languages fold umlauts to the bare
// vowel and keep ß.
QString RemoveAccents(const QString& text, int languageIndex, bool yoFlag = false, bool polishFlag = false,
                      bool czechFlag = false);
// RemoveAccents for any language but Russian (8), written to out (room for twice the text's length, or
// its length outside German) whatever the text holds: the number of units written.
qsizetype RemoveAccentsInto(QStringView text, int languageIndex, char16_t* out, bool polishFlag = false,
                            bool czechFlag = false);

// Russian (8) only: replaces each stressed vowel of the internal spelling by its plain vowel (Ë/ë are
// never touched); with signFlag a separate acute sign "´" is put right after (afterFlag) or right before
// the vowel. Any other index gives the text unchanged.
QString SeparateStressMarks(const QString& text, int languageIndex, bool signFlag, bool afterFlag);

// ä ö ü Ä Ö Ü -> a o u A O U; with sharpS also ß -> "ss".
QString StripUmlauts(const QString& text, bool sharpS);

// "AE"/"Ae" -> Ä, "ae" -> ä, "OE"/"Oe" -> Ö, "oe" -> ö, "UE"/"Ue" -> Ü, "ue" -> ü, in this order.
QString DigraphsToUmlauts(const QString& text);

// French (3) only: Œ -> "Oe", œ -> "oe"; other languages unchanged.
QString ExpandOeLigature(const QString& text, int languageIndex);

} // namespace wf
