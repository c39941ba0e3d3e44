#include "engine/words/parsed_entries.h"

#include "dictionary/lookup/main_dictionary.h"

namespace wf {

const TTransDictionaryEntry* TParsedEntries::Get(TTransMainDictionary* dictionary, int index) {
    if (!dictionary || index < 0 || index >= dictionary->Count()) return nullptr;
    if (dictionary->Kind == 4) return dictionary->GetEntry(index);
    const std::pair<const void*, int> key{dictionary, index};
    if (auto found = Entries.constFind(key); found != Entries.cend()) return found->get();
    std::shared_ptr<const TTransDictionaryEntry> parsed = dictionary->SharedEntry(index);
    if (!parsed) return nullptr;
    ++Parses;
    const TTransDictionaryEntry* entry = parsed.get();
    Entries.insert(key, std::move(parsed));
    return entry;
}

void TParsedEntries::Clear() {
    Entries.clear();
    Lookups.Clear();
}

} // namespace wf
