#pragma once

// The collocation dictionaries: every line of a headword is a multi-word pattern with its translation.
// A lookup returns all collocations of the headword, parsed, in line order. A text store of collocations
// is normalised once after loading (PrepareLines).

#include "dictionary/archive/collocation.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/text/text_hash.h"

#include <QString>

#include <memory>
#include <vector>

namespace wf {

class TTextSet;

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
    // The headwords of the store in use, for a caller asking about many words to turn away without a
    // search those the store has no lines for (HasNoLines); the set stays as it is while the caller keeps
    // it. Null when they cannot tell: another source language than English or German, search results standing in
    // for the store, a store too big to read whole, or a headword the comparison may find in other ways
    // than TTextSet::AddSearchKey follows.
    std::shared_ptr<const TTextSet> Headwords();
    // True only when SharedRecords(word) is null for the store whose headwords are given: a plain word
    // (TTextSet::IsPlainSearchText) that is none of them.
    static bool HasNoLines(const TTextSet& headwords, QStringView word);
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
    TFlatCacheTable<QString, TSharedRecords> m_records;
    // Headwords() of that store and generation, under Lock (null with m_headwordsKnown: none can be given).
    const TBaseDictionaryEntries* m_headwordsStore = nullptr;
    quint64 m_headwordsGeneration = 0;
    bool m_headwordsKnown = false;
    std::shared_ptr<const TTextSet> m_headwords;
};

} // namespace wf
