#pragma once

// Collocation records: one line of a collocation dictionary names a headword, the pattern words around it
// (slots for a person or a thing, fixed words, government and form tags) and, after "=", the translation
// with an optional condition group.
//
// The line normalisation that a text store of collocations gets once after loading (references to other
// headwords inlined, variants after ";" split into lines of their own, comma groups of alternatives
// multiplied out) is given here as routines over single lines, so the dictionary object only moves lines.

#include "foundation/base/base_list.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

class TCollocation {
public:
    // Reads a line: Head, Parts, Abbreviation, Tags, Forms, Translation and Condition are refilled; Text is
    // kept. The head ends at the first key separator or, without one, at the first blank.
    void Parse(const QString& line, QChar keySeparator);
    void Assign(const TCollocation& other);

    QString Text;         // free text carried by the record; never set by Parse
    QString Head;         // the headword
    QString Abbreviation; // the last pattern word ending with "."
    QStringList Parts;    // the pattern words in order
    QString Translation;  // the words after "=" without the condition
    QString Condition;    // the group from the first "{" of the translation to its end
    QString Tags;         // tag words of the pattern, each between "<" and ">"
    QString Forms;        // form tags ("{F:...}") of the pattern, each between "<" and ">"
};

class TCollocations : public TOBWBaseList<TCollocation> {
public:
    // nullptr outside the list.
    TCollocation* Items(int index) const { return GetItem(index); }
};

// Most lines one collocation line may multiply into through its comma groups of alternatives; further
// copies are not made.
inline constexpr int CollocationAlternativesCap = 256;
// Most references inlined into one collocation line; a further reference stays as its headword.
inline constexpr int CollocationReferencesCap = 64;

// The parts of a line the normalisation works with: the head (text before the first "_", trimmed), the
// lead word (the first word after the "_") and the prefix (the line up to and including the first blank
// after the "_"; the whole line followed by a blank when there is none).
QString CollocationHead(const QString& line);
QString CollocationLeadWord(const QString& line);
QString CollocationPrefix(const QString& line);

// The lines of a headword in store order; empty when the headword is not in the dictionary.
using CollocationLinesOf = std::function<QStringList(const QString& headword)>;

// Replaces every "==" reference (the headword after it, up to the next ";") by the rest of the referenced
// headword's line that has the same lead word as this line, or by the referenced headword itself when it
// has no such line or is not in the dictionary; each replacement is followed by a blank. References inside
// inlined text are expanded too; a headword already inlined on the way (or the line's own head) is put
// back as the plain headword, so reference cycles end.
QString ResolveCollocationReferences(const QString& line, const CollocationLinesOf& linesOf);

// Splits off the first variant: when the line holds a ";", the line is cut there and, when the text after
// it is not blank, variant := prefix, a blank and that text (true). Otherwise false and nothing changes.
bool SplitCollocationVariant(QString& line, QString& variant);

// One line per alternative: a comma group (a blank-delimited word holding ",") whose items include "sb",
// "sth" or items ending with "$" gives a copy for each such item with the whole group replaced by it, and
// every copy is expanded again, so several groups multiply (at most CollocationAlternativesCap lines). A
// group without such an item stays as it is.
QStringList ExpandCollocationAlternatives(const QString& line);

// The whole normalisation of one line: references, then alternatives of the line cut at its first
// variant, keeping only the expanded lines that hold "=". The split-off variant (empty when none) is a
// new line to be normalised after these.
QStringList PrepareCollocationLine(const QString& line, const CollocationLinesOf& linesOf, QString& variant);

} // namespace wf
