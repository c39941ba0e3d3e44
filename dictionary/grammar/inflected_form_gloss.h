#pragma once

#include <QString>
#include <QStringView>

namespace wf {

// The gloss that tells which form of which word a dictionary rendering is ("forma pl od", "(~ się)",
// "(sich ~)", "(lavarsi) "); empty when the code calls for none. code is the rendering's grammar code,
// rawCode the same code before any cleaning (its star kept); spare is not read. elided picks the French
// reflexive form before a vowel.
QString InflectedFormGloss(QStringView headword, QStringView code, QStringView rawCode, quint8 language,
                           int spare, bool elided);

} // namespace wf
