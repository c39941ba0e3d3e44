/*
 * Find copies what Records returns, so both answer alike: a null from the headword set or from the
 * dictionary becomes false.
 */
#include "engine/english/renderings/collocation_lookups.h"

#include "dictionary/archive/collocations_dictionary.h"

namespace wf {

TCollocationLookups::TRecords TCollocationLookups::Records(TTransCollocationsDictionary& dictionary,
                                                           const QString& headword) {
    // Dictionaries are compared by address, so alternating between two fetches the headword set
    // again at each switch.
    if (m_dictionary != &dictionary) {
        m_dictionary = &dictionary;
        m_headwords = dictionary.Headwords();
    }
    if (m_headwords && TTransCollocationsDictionary::HasNoLines(*m_headwords, headword)) return nullptr;
    return dictionary.SharedRecords(headword);
}

bool TCollocationLookups::Find(TTransCollocationsDictionary& dictionary, const QString& headword,
                               std::vector<TCollocation>& records) {
    // Holding the shared pointer keeps the records alive during the copy.
    const TRecords kept = Records(dictionary, headword);
    if (!kept) return false;
    records.insert(records.end(), kept->begin(), kept->end());
    return true;
}

} // namespace wf
