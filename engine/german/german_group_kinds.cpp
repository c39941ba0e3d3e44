// Subject and object kinds of German noun groups, from their case codes and clause by clause.

#include "engine/german/german_expression.h"

namespace wf {

bool german::CaseCodeHasPair(const QString& code, QChar low, QChar high) {
    QString seen;
    for (QChar c : code)
        if ((c == low || c == high) && !seen.contains(c)) seen += c;
    return seen.size() == 2 && seen.at(0) == low && seen.at(1) == high;
}

void TExpressionDe::JoinCoordinatedPrepositionalGroups() {}
void TExpressionDe::InsertPartitivePreposition() {}
void TExpressionDe::SetRelativeDieNumber() {}
void TExpressionDe::MarkGenitivePluralGroups() {}
void TExpressionDe::AssignSubjectAndObjectKinds() {}

} // namespace wf
