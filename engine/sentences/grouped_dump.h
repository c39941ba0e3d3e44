#pragma once

// The bracketed picture of an analysed sentence that the English and German sentences write into their
// AnalysisText for the test build's code displays: noun groups in braces with their kind, gender, case
// code, target gender, number and target case; verb groups in angle brackets with their verb code; every
// word with its reading's number, class and marks; "||" before the first word, "|" before a clause
// start; nested sentences after their word.

#include <QString>

namespace wf {

class TBaseExpression;

void AppendGroupedAnalysis(TBaseExpression& sentence, QString& out);

} // namespace wf
