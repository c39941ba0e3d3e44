/*
 * Fills a snapshot of the store a dictionary searches, for comparing with a later one by ==.
 */
#include "dictionary/lookup/store_identity.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"

namespace wf {

bool TStoreKeysIdentity::Of(TTransDictionary* dictionary, TStoreKeysIdentity& identity) {
    // While UsingResults is set, Store points at the dictionary's own Results list.
    if (!dictionary || !dictionary->Store || dictionary->UsingResults) return false;
    const auto* store = dynamic_cast<const TBaseDictionaryEntriesLocal*>(dictionary->Store);
    const TKeyIndex* index = dictionary->Store->KeyIndex();
    const int count = dictionary->Count();
    if (!store || !index || index->Count() != count) return false;
    // Written only after all checks pass: on false the caller's identity keeps its old contents.
    identity.Store = store;
    identity.Index = index;
    identity.Generation = store->Generation;
    identity.FileName = store->FileName;
    identity.FileAge = store->FileAge;
    identity.Count = count;
    return true;
}

} // namespace wf
