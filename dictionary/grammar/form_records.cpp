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
    for (int i = 0; i < Count; ++i)
        Texts[i] = Source.Texts[i];
}

} // namespace wf
