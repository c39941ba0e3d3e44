#pragma once

// The interface texts of the translator's windows: their ids in the suite's text table, and the lookup
// in the current interface language.

#include "foundation/product/gui_texts.h"

#include <QString>

namespace wf {

namespace texts {
inline constexpr int NotSaved = 103;           // "Text in %s window hasn't been saved. ..."
inline constexpr int FileMissing = 104;        // "File '%s' doesn't exists"
inline constexpr int StopTranslation = 111;    // "Stop translation"
inline constexpr int StopQuestion = 112;       // "This operation requires cancelling the translation ..."
inline constexpr int InterruptedByUser = 113;  // "Translation process was interrupted by user"
inline constexpr int OutOfMemory = 128;        // "Error: out of memory. ..."
inline constexpr int UnknownError = 129;       // "An unknown error has occured. ..."
inline constexpr int OpenFailed = 130;         // "An error occured while opening file"
inline constexpr int SaveFailed = 131;         // "An error occured while saving file"
inline constexpr int ConvertQuestion = 138;    // "The file may not be correctly displayed. ..."
inline constexpr int LoadingData = 148;        // "Loading data. Please wait..."
inline constexpr int FileMenu = 251;           // "&File"
inline constexpr int Open = 253;               // "&Open..."
inline constexpr int Exit = 260;               // "E&xit"
inline constexpr int ToolsMenu = 401;          // "&Tools"
inline constexpr int Translate = 402;          // "&Translate"
inline constexpr int Direction = 471;          // "Direction of translation"
inline constexpr int ConversionDuringTranslation = 482; // "Conversion during translation ..."
inline constexpr int UnitConverter = 505;      // "MUnit converter"
} // namespace texts

// The text of the id in the interface language of the settings object (the product's default interface
// language before there is one).
QString InterfaceText(int id);
// WithoutAccessKey and FormatGuiText (foundation/product/gui_texts.h) prepare the texts for the windows.

} // namespace wf
