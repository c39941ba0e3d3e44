/*
 * Serves parsed dictionary entries and remembered lookup answers, so that repeated words cost no
 * second parse or search. Get looks in the entry table first and on a miss has the dictionary
 * parse the entry, then stores it with an estimate of its heap size, which the byte bound works
 * with. The exact-index and base-form answers share one pair of template functions, whose key
 * joins the text with the dictionary's present state. Entries give way by bytes, the two answer
 * tables are emptied at a fixed count, and Clear drops everything together.
 */
#include "engine/words/parsed_entries.h"

#include "dictionary/lookup/main_dictionary.h"
#include "foundation/text/text_hash.h"

#include <cstdint>
#include <initializer_list>

namespace wf {

// The bound is in place before the first entry can be added; SetEntryBytes may change it later.
TParsedEntries::TParsedEntries() {
    Entries.SetByteBound(DefaultEntryBytes);
}

namespace {

// Counts capacity rather than length, since reserved room takes memory too, at two bytes a
// character: a capacity of 10 gives 44 bytes. Text shared with another owner is counted in full.
std::size_t textBytes(const QString& text) {
    // The text's characters and the header of its shared data (none for an empty text).
    return text.isEmpty() ? 0 : std::size_t(text.capacity()) * 2 + 24;
}

// The array of QString objects is counted here and the characters of each text on top of it.
std::size_t textBytes(const QStringList& texts) {
    std::size_t bytes = texts.isEmpty() ? 0 : std::size_t(texts.capacity()) * sizeof(QString) + 24;
    for (const QString& text : texts)
        bytes += textBytes(text);
    return bytes;
}

} // namespace

// Each object's sizeof already covers its QString members, so textBytes adds only what they hold
// on the heap. Every item also costs one pointer for its place in the list, and null items count
// nothing. A new text field in any of these types needs a term here, or the byte bound will count
// too little.
std::size_t TParsedEntries::EstimatedEntryBytes(const TTransDictionaryEntry& entry) {
    std::size_t bytes = sizeof(TTransDictionaryEntry) + textBytes(entry.Headword) +
                        textBytes(entry.HeadwordBracket) + textBytes(entry.BraceTags) +
                        textBytes(entry.AuxText) + textBytes(entry.HeadwordTail) + textBytes(entry.Keyword);
    for (const TTransDictionarySubentries* list : {&entry.Subentries, &entry.ExtraSubentries}) {
        for (int i = 0; i < list->Count(); ++i) {
            const TTransDictionarySubentry* subentry = list->Items(i);
            if (!subentry) continue;
            bytes += sizeof(TTransDictionarySubentry) + sizeof(void*) + textBytes(subentry->Code) +
                     textBytes(subentry->HomographLabel) + textBytes(subentry->Label);
            for (int m = 0; m < subentry->Meanings.Count(); ++m) {
                const TTransDictionaryMeaning* meaning = subentry->Meanings.Items(m);
                if (!meaning) continue;
                bytes += sizeof(TTransDictionaryMeaning) + sizeof(void*) + textBytes(meaning->Translations) +
                         textBytes(meaning->Notes) + textBytes(meaning->Prefixes) +
                         textBytes(meaning->Suffixes) + textBytes(meaning->Grammars);
            }
        }
    }
    for (int i = 0; i < entry.Phrases.Count(); ++i) {
        const TTransDictionaryPhrase* phrase = entry.Phrases.Items(i);
        if (!phrase) continue;
        bytes += sizeof(TTransDictionaryPhrase) + sizeof(void*) + textBytes(phrase->Key) +
                 textBytes(phrase->Code) + textBytes(phrase->Text) + textBytes(phrase->HiddenFirstItem) +
                 textBytes(phrase->HiddenItem);
    }
    return bytes;
}

const TTransDictionaryEntry* TParsedEntries::Get(TTransMainDictionary* dictionary, int index) {
    if (!dictionary || index < 0 || index >= dictionary->Count()) return nullptr;
    // Kind 4 is answered by the dictionary itself, so it touches neither the table nor the
    // counters.
    if (dictionary->Kind == 4) return dictionary->GetEntry(index);
    const Key key{dictionary, index};
    const std::size_t hash = hashOf(key);
    const auto same = [&key](const Key& kept) { return kept == key; };
    const auto makeKey = [&key] { return key; };
    if (const auto* found = Entries.Promote(hash, same, makeKey)) {
        ++EntryHits;
        return found->get();
    }
    // Remembers the table's change count, so that after the parse a second search is needed only
    // if something altered the table in between.
    const std::uint64_t changes = Entries.Changes();
    std::shared_ptr<const TTransDictionaryEntry> parsed = dictionary->SharedEntry(index);
    // A failed parse is neither kept nor counted, so the next request for this index tries again.
    if (!parsed) return nullptr;
    ++Parses;
    // Taken before parsed is moved from: the size estimate and the return value both go through
    // this pointer, and the object lives on because the table now holds it.
    const TTransDictionaryEntry* entry = parsed.get();
    // A later parse of the same entry takes the place of the one kept (as an insert into a map would).
    auto* kept = Entries.Changes() != changes ? Entries.Promote(hash, same, makeKey) : nullptr;
    if (kept) *kept = std::move(parsed);
    else
        Entries.Add(hash, key, EstimatedEntryBytes(*entry), std::move(parsed));
    return entry;
}

// The multiplication spreads neighbouring indexes over the high bits before they are mixed with
// the address. The hash only narrows the search; comparing the keys decides.
std::size_t TParsedEntries::hashOf(const Key& key) {
    return QuickTextHashEnd(std::uint64_t(reinterpret_cast<std::uintptr_t>(key.first)) ^
                            (std::uint64_t(quint32(key.second)) * 0x9e3779b97f4a7c15ULL));
}

// Epoch and generation get different multipliers, because plain XOR would cancel them whenever
// they are equal. The count passes through quint32, so a negative one does not fill the upper half
// with sign bits.
std::size_t TParsedEntries::hashOf(const ExactKey& key) {
    const std::uint64_t state = std::uint64_t(reinterpret_cast<std::uintptr_t>(key.State.Dictionary)) ^
                                (key.State.Epoch * 0x9e3779b97f4a7c15ULL) ^
                                (key.State.Generation * 0xc2b2ae3d27d4eb4fULL) ^
                                std::uint64_t(quint32(key.State.Count));
    return QuickTextHash(key.Text) ^ QuickTextHashEnd(state);
}

// The state is read at the time of asking, so an answer kept under an earlier state no longer
// matches, though it stays in the table until that is emptied. The result points into the table
// and should be used before the next answer is kept.
template <typename Answer>
const Answer* TParsedEntries::findAnswer(const TFlatCacheTable<ExactKey, Answer>& table,
                                         const TTransMainDictionary* dictionary, const QString& key) {
    if (!dictionary || dictionary->Kind == 4 || table.Empty()) return nullptr;
    const ExactKey wanted{TPhraseStartMemo::PartOf(dictionary), key};
    return table.Find(hashOf(wanted), [&wanted](const ExactKey& held) { return held == wanted; });
}

template <typename Answer>
void TParsedEntries::keepAnswer(TFlatCacheTable<ExactKey, Answer>& table, const TTransMainDictionary* dictionary,
                                const QString& key, Answer answer) {
    if (!dictionary || dictionary->Kind == 4) return;
    // Tested before the search, so the table never grows past ExactLimit: with 4096 answers held,
    // the next one empties it and is then the only one, even if its key was there before.
    if (table.Size() >= std::size_t(ExactLimit)) table.Clear();
    ExactKey kept{TPhraseStartMemo::PartOf(dictionary), key};
    // Must be computed before kept is moved into the table.
    const std::size_t hash = hashOf(kept);
    if (Answer* held = table.Find(hash, [&kept](const ExactKey& other) { return other == kept; }))
        *held = answer;
    else
        table.Add(hash, std::move(kept), answer);
}

// True with index -1 is a real answer, a key known to have no entry. On false, index is left
// untouched and the caller has to ask the dictionary.
bool TParsedEntries::FindExactIndex(const TTransMainDictionary* dictionary, const QString& key,
                                    int& index) const {
    const int* kept = findAnswer(ExactIndexes, dictionary, key);
    if (!kept) return false;
    index = *kept;
    return true;
}

void TParsedEntries::KeepExactIndex(const TTransMainDictionary* dictionary, const QString& key, int index) {
    keepAnswer(ExactIndexes, dictionary, key, index);
}

const TParsedEntries::BaseFormAnswer* TParsedEntries::FindBaseForm(const TTransMainDictionary* dictionary,
                                                                   const QString& key) const {
    return findAnswer(BaseForms, dictionary, key);
}

void TParsedEntries::KeepBaseForm(const TTransMainDictionary* dictionary, const QString& key,
                                  BaseFormAnswer answer) {
    keepAnswer(BaseForms, dictionary, key, answer);
}

void TParsedEntries::StartAgainWhenFull() {
    // A negative limit switches this off, while a limit of 0 clears on every call.
    if (EntryLimit >= 0 && Entries.Size() >= std::size_t(EntryLimit)) Clear();
}

// Parses and EntryHits keep counting across a clear. Pointers from Get are no longer kept alive by
// this cache afterwards.
void TParsedEntries::Clear() {
    Entries.Clear();
    Lookups.Clear();
    ExactIndexes.Clear();
    BaseForms.Clear();
}

} // namespace wf
