#pragma once

// The subject a text's own words give it, for the meanings chosen when the user set no kind of text: a
// software text (messages, settings, help lines, manuals of programs and devices) is about computing and
// takes the meanings the dictionaries mark for computing ("table" a Tabelle, "cache" a Cache).

#include <QStringView>

namespace wf {

// The subject field of computing (the dictionaries' qualifier "i", the open lexicon's "[comp.]").
inline constexpr int SubjectFieldComputing = 19;

// A text is about computing when at least this many of its words are words of computing (or tokens that
// are not language: paths, options, identifiers)...
inline constexpr int ComputingWordsAtLeast = 2;
// ...and at least one word in this many is one.
inline constexpr int ComputingWordsOneIn = 12;

// SubjectFieldComputing when the text of the language (English or German) reads as a software text, else
// 0 (other subjects are left to the user's choice of the kind of text).
int DetectSubjectOfText(QStringView text, int language);

} // namespace wf
