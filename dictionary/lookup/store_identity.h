#pragma once
// What names the keys a dictionary looks up in: its local store together with the store's key index over
// all its entries. The keys of a store do not change while it keeps its key index (a store that is
// cleared, reloaded or keyed anew gets another one, and keeps the old one as long as it lives); the file,
// the file's age when it was loaded and the store's change count tell a store made anew in the same place
// apart, as they tell the store itself whether to load a file again. What a pass over every key found is
// kept under this record.

#include <QDateTime>
#include <QString>

namespace wf {

class TBaseDictionaryEntries;
class TTransDictionary;
struct TKeyIndex;

struct TStoreKeysIdentity {
    const TBaseDictionaryEntries* Store = nullptr;
    const TKeyIndex* Index = nullptr;
    quint64 Generation = 0;
    QString FileName;
    QDateTime FileAge;
    int Count = 0;

    bool operator==(const TStoreKeysIdentity& other) const = default;

    // The record of the dictionary's keys; false when it looks up in results, or its store is not a local
    // one or has no key index for all its entries.
    static bool Of(TTransDictionary* dictionary, TStoreKeysIdentity& identity);
};

} // namespace wf
