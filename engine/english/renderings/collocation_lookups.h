#pragma once

// The collocation lines one analysis of a sentence reads: the renderings of prepositions, the "of"
// phrases and the collocations pass ask for the headwords of most words. The dictionary keeps each
// headword's records shared; in front of it the analysis keeps the dictionary's set of headwords, which
// turns away the words without lines before the dictionary's lock and table. A pass that only reads the
// records reads them in place; one that edits a record copies that record.

#include "dictionary/archive/collocation.h"

#include <QString>

#include <memory>
#include <vector>

namespace wf {

class TTextSet;
class TTransCollocationsDictionary;

class TCollocationLookups {
public:
    // What dictionary.FindRecords(headword, records) answers: the headword's lines, in line order,
    // appended to records; false (records untouched) when the dictionary does not hold the headword.
    bool Find(TTransCollocationsDictionary& dictionary, const QString& headword, std::vector<TCollocation>& records);
    // The dictionary's own records of each headword asked, shared (null for a headword it does not hold).
    using TRecords = std::shared_ptr<const std::vector<TCollocation>>;
    // The same lines without a copy: the records kept for the headword, in line order (null when the
    // dictionary does not hold it). They never change.
    TRecords Records(TTransCollocationsDictionary& dictionary, const QString& headword);

private:
    // The headwords below are this dictionary's; another one asks its own.
    const TTransCollocationsDictionary* m_dictionary = nullptr;
    // The dictionary's headwords, which turn most words away before any look-up (null: they cannot).
    std::shared_ptr<const TTextSet> m_headwords;
};

} // namespace wf
