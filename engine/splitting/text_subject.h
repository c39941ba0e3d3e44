#pragma once

// The subject a text's own words give it, for the meanings chosen when the user set no kind of text: a
// software text (messages, settings, help lines, manuals of programs and devices) is about computing and
// takes the meanings the dictionaries mark for computing ("table" a Tabelle, "cache" a Cache); a text
// about a court case takes those marked for law ("court" a Gericht), one about a patient those of
// medicine, one about money those of finance ("bank" a Bank, "Mittel" funds), and so on for the subject
// fields below.

#include "foundation/text/list_set_routines.h"

#include <QStringView>

namespace wf {

// Subject fields of the dictionaries' qualifiers (the open lexicon's labels in brackets).
inline constexpr int SubjectFieldEconomy = 8;     // "e", "[econ.]"
inline constexpr int SubjectFieldComputing = 19;  // "i", "[comp.]"
inline constexpr int SubjectFieldMedicine = 25;   // "m", "[med.]"
inline constexpr int SubjectFieldMusic = 27;      // "mz", "[mus.]"
inline constexpr int SubjectFieldPolitics = 29;   // "pt", "[pol.]"
inline constexpr int SubjectFieldLaw = 30;        // "p", "[jur.]"
inline constexpr int SubjectFieldSport = 35;      // "sp", "[sport]"
inline constexpr int SubjectFieldCooking = 37;    // "kh", "[cook.]"
inline constexpr int SubjectFieldTechnology = 39; // "t", "[techn.]"
inline constexpr int SubjectFieldTransport = 116; // "kn", "[transp.]"
// The last number of a subject field; the numbers above it mark the English spellings (British,
// American ...), not subjects.
inline constexpr int LastSubjectField = 141;

// A text is about a subject when at least this many of its words are words of the subject (for
// computing also tokens that are not language: paths, options, identifiers)...
inline constexpr int SubjectWordsAtLeast = 2;
// ...and at least one word in this many is one. The subject with the most such words wins; of two with
// as many, the one listed first above in the detector's table (computing first).
inline constexpr int SubjectWordsOneIn = 12;

// The subject field of the text of the language (English or German) as its words give it (one of the
// SubjectField... numbers above), else 0: a text of no particular subject.
int DetectSubjectOfText(QStringView text, int language);

// The fields whose meanings a text of `subject` takes: the subject's own and its near fields (finance
// with economy, medicine with anatomy and pharmacy ...). Empty for 0.
ByteSet SubjectFieldsOfText(int subject);

// Whether `field` is a subject of everyday texts (money and trade, cooking, travel, sport, music,
// politics): a word the dictionaries mark only for such subjects ("goods", economy) is an everyday word,
// not a specialist's.
bool IsEverydaySubjectField(int field);

// Whether `field` is a subject field (1 to LastSubjectField), not "none" or an English spelling mark.
inline bool IsSubjectField(int field) {
    return field >= 1 && field <= LastSubjectField;
}

} // namespace wf
