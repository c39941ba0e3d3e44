#pragma once

// What a lookup leaves behind, kept by the memos of answers (TLookupMemo, TRecentLookups) and given back
// on a repeated lookup: its result, the request members it sets and the dictionary's current index.

#include "dictionary/lookup/trans_dictionary.h"

namespace wf {

// The answer of a lookup just made (found its result, currentIndex the dictionary's after it).
template <class TOutcome>
void KeepOutcome(bool found, const TDictFindOptions& request, int currentIndex, TOutcome& outcome) {
    outcome.Found = found;
    outcome.Word = request.Word;
    outcome.Suffix = request.Suffix;
    outcome.Index = request.Index;
    outcome.FirstLetterCaseIgnored = request.FirstLetterCaseIgnored;
    outcome.CaseIgnored = request.CaseIgnored;
    outcome.CurrentIndex = currentIndex;
}

// The request and the current index as the lookup kept in outcome left them. A miss leaves the suffix
// as it came in.
template <class TOutcome>
void ApplyOutcome(const TOutcome& outcome, TDictFindOptions& request, int& currentIndex) {
    request.Word = outcome.Word;
    if (outcome.Found) request.Suffix = outcome.Suffix;
    request.Index = outcome.Index;
    request.FirstLetterCaseIgnored = outcome.FirstLetterCaseIgnored;
    request.CaseIgnored = outcome.CaseIgnored;
    currentIndex = outcome.CurrentIndex;
}

} // namespace wf
