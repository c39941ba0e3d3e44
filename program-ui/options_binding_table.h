#pragma once

// The binding tables of the options dialog's own pages (translation, preferences, English, German, French
// and Italian grammar) and of the Russian, Spanish and Polish grammar frames.

#include "program-ui/option_bindings.h"

#include <vector>

namespace wf {

// Save steps of the options dialog's rows, in the order confirming stores them.
namespace save_step {
inline constexpr int None = 0;
inline constexpr int TranslationOptions = 10;
inline constexpr int Accents = 20;       // the French and Italian accent options
inline constexpr int EnglishOutput = 21; // archaic text, articles, output text
inline constexpr int Highlights = 30;
inline constexpr int HighlightFonts = 31;
inline constexpr int CopySource = 40;
inline constexpr int Preferences = 50;
inline constexpr int AutosaveInterval = 51;
inline constexpr int AutosaveSwitch = 52;
inline constexpr int UpdateCheck = 53;
inline constexpr int EnglishPronouns = 60;
inline constexpr int EnglishSubject = 61;
inline constexpr int EnglishAspects = 62;
inline constexpr int EnglishWordOrder = 63;
inline constexpr int German = 70;
inline constexpr int French = 80;
inline constexpr int Italian = 90;
} // namespace save_step

const std::vector<TOptionBinding>& OptionsDialogBindings();
const std::vector<TOptionBinding>& RussianGrammarBindings();
const std::vector<TOptionBinding>& SpanishGrammarBindings();
const std::vector<TOptionBinding>& PolishGrammarBindings();

} // namespace wf
