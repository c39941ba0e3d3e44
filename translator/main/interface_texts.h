#pragma once

// The interface texts of the translator's windows: their ids in the suite's text table, and the lookup
// in the current interface language.

#include "foundation/product/gui_texts.h"

#include <QString>

namespace wf {

namespace texts {
inline constexpr int Abort = 32;               // "&Abort"
inline constexpr int NotSaved = 103;           // "Text in %s window hasn't been saved. ..."
inline constexpr int FileMissing = 104;        // "File '%s' doesn't exists"
inline constexpr int LineBreaksQuestion = 110; // "There's a possibility of incorrect text formatting. ..."
inline constexpr int StopTranslation = 111;    // "Stop translation"
inline constexpr int StopQuestion = 112;       // "This operation requires cancelling the translation ..."
inline constexpr int InterruptedByUser = 113;  // "Translation process was interrupted by user"
inline constexpr int OutOfMemory = 128;        // "Error: out of memory. ..."
inline constexpr int UnknownError = 129;       // "An unknown error has occured. ..."
inline constexpr int OpenFailed = 130;         // "An error occured while opening file"
inline constexpr int SaveFailed = 131;         // "An error occured while saving file"
inline constexpr int ClipboardEmpty = 136;     // "The clipboard is empty!"
inline constexpr int NotADocument = 2170;      // "File '%s' is not a document: it holds binary data ..."
inline constexpr int ConvertQuestion = 138;
inline constexpr int DirectionQuestion = 145;  // "The text to translate is probably written in the destination ..."
inline constexpr int EditMenu = 301;           // "&Edit"
inline constexpr int TranslateHtmlFile = 268;  // "Translate HTML file ..."
inline constexpr int SelectSentence = 311;     // "Select sentence"
inline constexpr int TranslateFromCursor = 403;
inline constexpr int TranslateToCursor = 404;
inline constexpr int TranslateSelection = 405;
inline constexpr int SentenceApproval = 406;
inline constexpr int RetranslateSentence = 416; // "Re-translate selected sentence"
inline constexpr int TranslateCurrentSentence = 423;
inline constexpr int TranslateClipboard = 424;
inline constexpr int ClipboardAppend = 425;    // "Append to current translation"
inline constexpr int ClipboardNewDocument = 426; // "Translate in new document"
inline constexpr int AddSelectedToArchive = 432; // "Add selected sentence to archive"
inline constexpr int ParagraphApproval = 445;
inline constexpr int TranslationFinished = 1275; // "Translation process has finished"
inline constexpr int TranslatingFile = 2130;   // "Translating file: %s ..."
    // "The file may not be correctly displayed. ..."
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
