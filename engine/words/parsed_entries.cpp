#include "engine/words/parsed_entries.h"

#include "dictionary/lookup/main_dictionary.h"

namespace wf {

const TTransDictionaryEntry* TParsedEntries::Get(TTransMainDictionary* dictionary, int index) {
    if (!dictionary || index < 0 || index >= dictionary->Count()) return nullptr;
    if (dictionary->Kind == 4) return dictionary->GetEntry(index);
    const std::pair<const void*, int> key{dictionary, index};
    if (auto found = Entries.constFind(key); found != Entries.cend()) return found->get();
    const TTransDictionaryEntry* parsed = dictionary->GetEntry(index);
    if (!parsed) return nullptr;
    ++Parses;
    auto copy = std::make_shared<TTransDictionaryEntry>(parsed->DictionaryKind);
    copy->Assign(*parsed);
    Entries.insert(key, copy);
    return copy.get();
}

void TParsedEntries::Clear() {
    Entries.clear();
}

} // namespace wf
