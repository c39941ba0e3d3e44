#pragma once

// German test sentences for the clause, preposition and group-kind passes: the word syntax of the verb
// sentences (text[:class][/base][+feature...]) with
//
//   ^text...        the word opened the sentence (sentence-start flag)
//   ...#34          the cases the word governs (a preposition's case digits)
//   ...~            the word produces no output (after the other marks)
//   { ... }         a noun group; "}@14n" gives it that case code, "}@14n:16" that code and kind
//   [ ... ]         a verb group
//   ?               as the last token: the sentence ends with "?" (likewise "!")
//
//   "^er:231 geht:111 in:241#34 { das:247 Haus:13 }@14n"

#include "engine/german/expression.h"
#include "tests/engine/support/german_sentence.h"

#include <QString>

namespace wf::testing {

TExpressionDe& buildGermanClauseSentence(GermanSentences& g, const QString& layout);

// The clause marks of word i: "text [class] +59 +122 +123 +133" (those it carries), then " silent" when
// it produces no output.
QString clauseMarks(TExpressionDe& s, int i);

// The noun group of word i: "kind:K fall:CODE lba:N casus:C gender:G" ("none" when ungrouped).
QString groupFields(TExpressionDe& s, int i);

// The words of the sentence with the homograph numbers of their readings ("in2 das Haus").
QString readingTexts(TExpressionDe& s);

} // namespace wf::testing
