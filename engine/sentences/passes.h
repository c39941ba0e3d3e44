#pragma once

// TPass: one pass of a sentence's analysis or of its target rules, as the tables that order them hold it:
// its number in its table (from 1), its name, the source file that holds it (from engine/, such as
// "english/tokens/homographs.cpp") and what runs it. The English and German analysis steps, the German
// analysis's rules for an English target and the target rules are tables of this one type; the step trace
// writes the file beside the name, so that "which pass, which file" needs no search.

#include <QStringView>

#include <optional>
#include <span>

namespace wf {

template <class TRun>
struct TPass {
    int Number = 0;
    QStringView Name;
    QStringView File;
    TRun Run{};
};

// TNamedRule: one row of a decision function's table of named rules. The rows are asked in order and the
// first whose Apply answers decides (first match wins); the function names that row in the step trace
// (TraceRule), so that a trace line says which rule of which function chose, say, a word's reading. Apply
// reads the question the function prepared (the word, the sentence) and answers nothing when its rule does
// not apply.
template <class TQuestion, class TAnswer>
struct TNamedRule {
    QStringView Name;
    std::optional<TAnswer> (*Apply)(TQuestion&) = nullptr;
};

// The first row of rules that answers the question, its answer in answer; null (answer untouched) when none
// does.
template <class TQuestion, class TAnswer>
const TNamedRule<TQuestion, TAnswer>* FirstMatchingRule(std::span<const TNamedRule<TQuestion, TAnswer>> rules,
                                                        TQuestion& question, TAnswer& answer) {
    for (const TNamedRule<TQuestion, TAnswer>& rule : rules)
        if (std::optional<TAnswer> a = rule.Apply(question)) {
            answer = *a;
            return &rule;
        }
    return nullptr;
}

} // namespace wf
