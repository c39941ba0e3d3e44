#pragma once

#include <QList>
#include <QString>

#include <array>

namespace wf {

// One row of a form table as the inflection views show it. The heading row is (empty, "Singular",
// "Plural").
struct TConjugatorTab {
    QString Caption;  // a person, a case or a tense name; empty in the heading row
    QString Singular; // the singular form
    QString Plural;   // the plural form
};

// A form table; the caller owns it.
using TConjugatorTabArray = QList<TConjugatorTab>;

// Appends one row at the end of the table.
void AddConjugatorRow(TConjugatorTabArray& Rows, const QString& Caption, const QString& Singular,
                      const QString& Plural);

// Six texts (indexes 0-5) that the meanings and words of the translation engine carry for gender and
// case; all empty after construction.
class TGenderCasus {
public:
    static constexpr int Count = 6;

    // Empties all six texts.
    void Clear();
    // Copies the six texts of source in index order.
    void Assign(const TGenderCasus& Source);

    std::array<QString, Count> Texts;
};

} // namespace wf
