#pragma once

// Answers of recent lookups of one dictionary object, kept across sentences and runs. A lookup (Find,
// and FindNearest of the dictionary window and the phrase search) depends only on the store's lines, the
// key handling of the store and the dictionary, and the request's word and switches; the key of an answer
// names all of them, the store's Generation included, so an edit of a user dictionary (or any store
// loaded again) is never answered from before it. The cache is bounded: when it is full it starts again.
// Any number of threads may use it at once.

#include <QHash>
#include <QString>

#include <mutex>

namespace wf {

class TBaseDictionaryEntries;
struct TDictFindOptions;

class TLookupCache {
public:
    // Most answers kept before the cache starts again.
    static constexpr int Limit = 30000;

    // What a lookup leaves behind: its result and the request members and positions it sets.
    struct Outcome {
        bool Found = false;
        QString Word;
        QString Suffix;
        int Index = 0;
        bool FirstLetterCaseIgnored = false;
        bool CaseIgnored = false;
        int CurrentIndex = 0;
        int Position = 0; // FindNearest's position
    };

    // The key of a lookup of kind ('F' Find, 'N' FindNearest) of the request in the store; settings
    // names the dictionary's own key handling (languages, separators, characters cut or stripped).
    static QString Key(QChar kind, TBaseDictionaryEntries& store, const QString& settings,
                       const TDictFindOptions& request);
    bool Get(const QString& key, Outcome& outcome) const;
    void Put(const QString& key, const Outcome& outcome);
    void Clear();
    int Count() const;

private:
    mutable std::mutex m_lock;
    QHash<QString, Outcome> m_outcomes;
};

} // namespace wf
