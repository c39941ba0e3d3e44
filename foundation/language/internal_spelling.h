#pragma once

#include <QString>

namespace wf {

// Russian and Arabic dictionary text is held in a Latin transliteration (the internal spelling); French,
// Italian, Portuguese, Swedish and Turkish hold a few letters as other accented Latin letters. These
// routines convert between that spelling and the native script. Unlisted characters pass unchanged.

// One character through the map of a language number, to or from the script.
QChar TranslitChar(QChar ch, bool fromScript, int languageNumber);
// Internal spelling to script, character by character (Arabic: a word-initial alef before a kasra
// becomes alef with hamza below).
QString TranslitToScript(const QString& text, int languageNumber);
// Script to internal spelling (Arabic: a word-initial alef becomes "`", sukun marks are dropped).
QString ScriptToTranslit(const QString& text, int languageNumber);
QString TranslitToScriptIdx(const QString& text, int languageIndex);
QString ScriptToTranslitIdx(const QString& text, int languageIndex);
// Convert only French, Italian, Russian, Swedish, Turkish and Arabic (indexes 3, 4, 8, 10, 13, 16).
QString TranslitToScriptFor(const QString& text, int languageIndex);
QString ScriptToTranslitFor(const QString& text, int languageIndex);
// Convert only Russian and Arabic (indexes 8 and 16).
QString TranslitToScriptRuAr(const QString& text, int languageIndex);
QString ScriptToTranslitRuAr(const QString& text, int languageIndex);
// Converts part of a dictionary field to script, one character for one so positions stay valid: mode 1
// the part before the first "_" (nothing without one), mode 2 the part after it (all without one), mode 4
// every span after a run of startSet characters up to the next endSet character, any other mode all.
QString TranslitToScriptPart(const QString& text, int languageNumber, int mode, const QString& startSet,
                             const QString& endSet);
// Arabic (index 16): removes the short vowels and tanwin marks "aiuâîû^".
QString StripArabicVowels(const QString& text, int languageIndex);
// The vowel with an accent: Russian stress (the stressed internal letters), else a diaeresis, else a grave
// (Y takes the acute), else an acute; other characters unchanged.
QChar AccentVowel(QChar vowel, bool diaeresis, bool grave, bool russianStress);

} // namespace wf
