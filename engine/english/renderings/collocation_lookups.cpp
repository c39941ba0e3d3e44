#include "engine/english/renderings/collocation_lookups.h"

#include "dictionary/archive/collocations_dictionary.h"

namespace wf {

bool TCollocationLookups::Find(TTransCollocationsDictionary& dictionary, const QString& headword,
                               std::vector<TCollocation>& records) {
    if (m_dictionary != &dictionary) {
        m_lookups.clear();
        m_dictionary = &dictionary;
    }
    auto found = m_lookups.find(headword);
    if (found == m_lookups.end()) {
        TLookup lookup;
        lookup.Found = dictionary.FindRecords(headword, lookup.Records);
        found = m_lookups.insert(headword, std::move(lookup));
    }
    if (!found->Found) return false;
    records.insert(records.end(), found->Records.begin(), found->Records.end());
    return true;
}

} // namespace wf
