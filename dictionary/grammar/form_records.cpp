#include "dictionary/grammar/form_records.h"

namespace wf {

void AddConjugatorRow(TConjugatorTabArray& Rows, const QString& Caption, const QString& Singular,
                      const QString& Plural) {
    Rows.append(TConjugatorTab{Caption, Singular, Plural});
}

void TGenderCasus::Clear() {
    for (QString& text : Texts)
        text.clear();
}

void TGenderCasus::Assign(const TGenderCasus& Source) {
    // Most records hold no text at all (a reading copied into a new one): a null text over a null one
    // is left as it is.
    for (int i = 0; i < Count; ++i)
        if (!Texts[i].isNull() || !Source.Texts[i].isNull()) Texts[i] = Source.Texts[i];
}

} // namespace wf
