#pragma once

// The collocation dictionaries: every line of a headword is a multi-word pattern with its translation.
// A lookup returns all collocations of the headword, parsed, in line order. A text store of collocations
// is normalised once after loading (PrepareLines).

#include "dictionary/archive/collocation.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/text/text_hash.h"

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

namespace wf {

class TTransCollocationsDictionary : public TTransDictionary {
public:
    // Key separator "_", item separator ";", no subentry or phrase separator.
    TTransCollocationsDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage);

    // Find with every relaxation off. Collocations stays filled until the next search: a caller that may
    // share the object with another thread takes FindRecords instead.
    bool FindWord(const QString& word, int& index);
    // The collocations of the headword, parsed, in line order, appended to records; false (records
    // untouched) when the headword is not in the dictionary. The whole search runs under Lock and touches
    // neither Current nor Collocations, so threads that share the object through this lookup do not race,
    // and the caller owns what it gets and may edit it. A miss costs the index search alone.
    bool FindRecords(const QString& word, std::vector<TCollocation>& records);
    // The same records shared instead of copied, for a caller that keeps them (null when the headword is
    // not in the dictionary). They never change: new lines of the dictionary give new records.
    using TSharedRecords = std::shared_ptr<const std::vector<TCollocation>>;
    TSharedRecords SharedRecords(const QString& word);
    // The base lookup; on success Collocations holds every line of the headword found, parsed, in line
    // order, and the request's Index names the first of them.
    bool Find(TDictFindOptions& request);
    // Current parsed from the line of the index; unchanged for an index outside the entries.
    TCollocation& GetCollocation(int index);
    // Inlines references, splits variants into lines and multiplies out alternatives; lines without a
    // translation are removed.
    void PrepareLines();

    TCollocation Current;
    TCollocations Collocations;

private:
    QStringList linesOf(const QString& headword);

    // The analyses ask for the same headwords (prepositions, "of", frequent verbs) sentence after
    // sentence: FindRecords keeps what it found per word asked, parsed, until the store's lines change
    // (another store, another generation of it, or Results standing in for it), under Lock.
    // A headword not in the dictionary keeps a null pointer.
    const TBaseDictionaryEntries* m_recordsStore = nullptr;
    quint64 m_recordsGeneration = 0;
    std::unordered_map<QString, TSharedRecords, TQStringHash> m_records;
};

} // namespace wf
