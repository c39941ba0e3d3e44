#include "engine/words/parsed_entries.h"

#include "dictionary/lookup/main_dictionary.h"
#include "foundation/text/text_hash.h"

#include <cstdint>

namespace wf {

const TTransDictionaryEntry* TParsedEntries::Get(TTransMainDictionary* dictionary, int index) {
    if (!dictionary || index < 0 || index >= dictionary->Count()) return nullptr;
    if (dictionary->Kind == 4) return dictionary->GetEntry(index);
    const Key key{dictionary, index};
    const std::size_t hash = hashOf(key);
    const auto same = [&key](const Key& kept) { return kept == key; };
    if (const auto* found = Entries.Find(hash, same)) return found->get();
    const std::uint64_t changes = Entries.Changes();
    std::shared_ptr<const TTransDictionaryEntry> parsed = dictionary->SharedEntry(index);
    if (!parsed) return nullptr;
    ++Parses;
    const TTransDictionaryEntry* entry = parsed.get();
    // A later parse of the same entry takes the place of the one kept (as an insert into a map would).
    auto* kept = Entries.Changes() != changes ? Entries.Find(hash, same) : nullptr;
    if (kept) *kept = std::move(parsed);
    else Entries.Add(hash, key, std::move(parsed));
    return entry;
}

std::size_t TParsedEntries::hashOf(const Key& key) {
    return QuickTextHashEnd(std::uint64_t(reinterpret_cast<std::uintptr_t>(key.first)) ^
                            (std::uint64_t(quint32(key.second)) * 0x9e3779b97f4a7c15ULL));
}

void TParsedEntries::Clear() {
    Entries.Clear();
    Lookups.Clear();
}

} // namespace wf
