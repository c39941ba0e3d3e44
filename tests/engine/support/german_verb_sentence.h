#pragma once

// German test sentences for the verb passes, written word by word in one line:
//
//   "er:231 hat:111/haben+115 gemacht:109 ,"
//
// each blank-separated token is text[:class][/base form][+feature...] ("_" inside a text stands for a
// blank); a token without a class keeps the builder's open class. verbFields gives the analysis dump's
// verb codes of a word: "text [class] pn vt va Vox vc" plus the auxiliary marks.

#include "engine/german/expression.h"
#include "tests/engine/support/german_sentence.h"

#include <QString>

namespace wf::testing {

TExpressionDe& buildGermanVerbSentence(GermanSentences& g, const QString& layout);

// "gelesen [170] pn:1 vt:0 va:0 Vox:0 vc:6 +127" (126, 127 and 128 when set; "silent" when the word
// produces no output).
QString verbFields(TExpressionDe& s, int i);

// The whole analysis dump of the sentence, made afresh.
QString germanDump(TExpressionDe& s);

} // namespace wf::testing
