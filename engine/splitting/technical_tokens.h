#pragma once

// Tokens of technical text that are not language: paths, addresses, command-line options, identifiers,
// file names, MIME types, version strings, text in backquotes and acronyms joined by a slash. The splitter
// takes each as one token that passes through the translation exactly as written.

#include <QStringView>

namespace wf {

// The length of the technical token that opens TEXT (the text from a token's first character to the end
// of its line or sentence), or 0 when none does. Punctuation that closes the sentence or a bracket right
// after the token is not part of it. LANGUAGE is the source language: a slash between capitalised English
// words ("Move/Restore") is a label of its own, between German nouns a choice of words.
int TechnicalTokenLength(QStringView text, int language);

} // namespace wf
