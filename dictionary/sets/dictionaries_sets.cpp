/*
 * Hands out dictionary sets and their subsets by language indexes or by pair number. The other
 * lookups go through SetForLanguages, which searches the list for the same source and target in
 * that order, so a reversed pair is another set. The collection owns what it returns, and the
 * pointers hold until Clear.
 */
#include "dictionary/sets/dictionaries_sets.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/language_pairs.h"

namespace wf {

TDictionariesSetItem::TDictionariesSetItem(int sourceLanguage, int targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage),
      Set(std::make_unique<TDictionariesSet>(sourceLanguage, targetLanguage)) {}

TDictionariesSets::~TDictionariesSets() {
    Clear();
}

TDictionariesSet* TDictionariesSets::SetForLanguages(int sourceLanguage, int targetLanguage) {
    std::lock_guard guard(Lock);
    for (const auto& item : m_items)
        if (item->SourceLanguage == sourceLanguage && item->TargetLanguage == targetLanguage)
            return item->Set.get();
    // The vector holds pointers to the items, so growing it moves no set and pointers returned
    // earlier stay valid.
    m_items.push_back(std::make_unique<TDictionariesSetItem>(sourceLanguage, targetLanguage));
    return m_items.back()->Set.get();
}

TDictionariesSet* TDictionariesSets::SetForPair(int pair) {
    int source = 0;
    int target = 0;
    DecodeLanguagePair(pair, source, target);
    return SetForLanguages(source, target);
}

TDictionariesSubset* TDictionariesSets::SubsetForLanguages(int sourceLanguage, int targetLanguage,
                                                           int subsetId) {
    return SetForLanguages(sourceLanguage, targetLanguage)->GetSubset(subsetId);
}

TDictionariesSubset* TDictionariesSets::SubsetForPair(int pair, int subsetId) {
    return SetForPair(pair)->GetSubset(subsetId);
}

int TDictionariesSets::NewSubsetId(int sourceLanguage, int targetLanguage) {
    return SetForLanguages(sourceLanguage, targetLanguage)->NewSubsetId();
}

bool TDictionariesSets::SaveAll(bool full, bool notesOnly) {
    bool ok = true;
    // Items locks only for the lookup, so SaveUserData runs without the collection's Lock. The
    // call stands before "&& ok", so one failure does not keep the later sets from being saved.
    for (int i = 0; TDictionariesSetItem* item = Items(i); ++i)
        ok = item->Set->SaveUserData(full, notesOnly) && ok;
    return ok;
}

TDictionariesSetItem* TDictionariesSets::Items(int index) {
    std::lock_guard guard(Lock);
    return index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}

int TDictionariesSets::Count() {
    std::lock_guard guard(Lock);
    return static_cast<int>(m_items.size());
}

void TDictionariesSets::Clear() {
    std::vector<std::unique_ptr<TDictionariesSetItem>> items;
    {
        // The list is swapped out under Lock and freed outside it.
        std::lock_guard guard(Lock);
        items.swap(m_items);
    }
    for (const auto& item : items) {
        // The guard ends with each pass, before items.clear() destroys the set together with this
        // mutex.
        std::lock_guard guard(item->Set->Lock);
        item->Set->Subsets.clear();
    }
    items.clear();
}

TDictionariesSets& DictionariesSets() {
    static TDictionariesSets sets;
    return sets;
}

} // namespace wf
