/*
 * Backs a pair of languages with dictionary stores filled from lines in memory. The constructor
 * switches the product record, empties the global collection and takes the set of the two
 * languages from it; the fill methods then write into that set's stores. The code relies on this
 * order: record first, set second, stores third, and subset() last. The destructor goes the other
 * way, freeing the sets before the record is restored.
 */
#include "tests/engine/support/in_memory_pair.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/collation/collation.h"

#include <algorithm>
#include <vector>

namespace wf::testing {

namespace {

// A changed copy of the current record: the other settings stay as they are, while indexed stores
// and the test data folder are switched off.
TOBWAppConst textStoreRecord() {
    TOBWAppConst record = CurrentAppConst();
    record.IndexedStores = false;
    record.TestDataFolder.clear();
    return record;
}

} // namespace

InMemoryPair::InMemoryPair(int sourceLanguage, int targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage),
      m_guard(std::make_unique<ProductRecordGuard>(textStoreRecord())) {
    // The guard was made in the initialiser list, so the set is created here with the text store
    // record already in force.
    DictionariesSets().Clear();
    m_set = DictionariesSets().SetForLanguages(sourceLanguage, targetLanguage);
}

InMemoryPair::~InMemoryPair() {
    // The sets are freed while the text store record still holds; resetting the guard first would
    // free them under the restored record.
    DictionariesSets().Clear();
    m_guard.reset();
}

InMemoryPair& InMemoryPair::fill(TBaseDictionaryEntries* store, const QStringList& lines, QChar separator) {
    // A null store drops its lines without a message and the call chain goes on.
    if (!store) return *this;
    const int languageNumber = LanguageIndexToNumber(SourceLanguage);
    std::vector<QString> sorted(lines.begin(), lines.end());
    // The key is the part before the first separator, "house" for "house_0 Haus"; a line without a
    // separator is its own key.
    auto key = [separator](const QString& line) {
        const qsizetype at = line.indexOf(separator);
        return at < 0 ? line : line.left(at);
    };
    // The dictionary order is not a strict weak order: a stable sort only.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
        // Only the keys are compared, so lines with the same key stay in the order the test gave
        // them.
        return CompareForLanguage(key(a), key(b), languageNumber, 0) < 0;
    });
    // A second call for the same kind replaces the earlier lines; it does not add to them.
    store->Clear();
    for (const QString& line : sorted)
        store->Add(line);
    return *this;
}

InMemoryPair& InMemoryPair::main(const QStringList& lines) {
    return fill(m_set->MainStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::user(const QStringList& lines) {
    return fill(m_set->UserStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::kind6(const QStringList& lines) {
    return fill(m_set->SpStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::pairNames(const QStringList& lines) {
    return fill(m_set->SnwStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::commonNames(const QStringList& lines) {
    return fill(m_set->CommonSnwStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::kind15(const QStringList& lines) {
    return fill(m_set->SxStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::kind17(const QStringList& lines) {
    return fill(m_set->SzStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::secondMain(const QStringList& lines) {
    return fill(m_set->SrStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::reference(const QStringList& lines) {
    return fill(m_set->ReferenceStore.get(), lines, u'\\');
}
InMemoryPair& InMemoryPair::categories(const QStringList& lines) {
    return fill(m_set->SourceCategoriesStore.get(), lines, u'=');
}
InMemoryPair& InMemoryPair::notTranslated(const QStringList& lines) {
    return fill(m_set->NotTranslatedStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::collocations(const QStringList& lines) {
    return fill(m_set->CollocationsStore.get(), lines, u'_');
}
InMemoryPair& InMemoryPair::archive(const QStringList& lines) {
    // The key ends at char 20 here, so an underscore in an archived sentence stays part of the
    // key.
    return fill(m_set->SentenceArchiveStore.get(), lines, QChar(20));
}

TDictionariesSubset* InMemoryPair::subset(int id) {
    TDictionariesSubset* result = DictionariesSets().SubsetForLanguages(SourceLanguage, TargetLanguage, id);
    // AfterLoad runs here and not in fill, so ask for the subset again after filling a store
    // later. A null result is handed on to the caller.
    if (result) result->AfterLoad();
    return result;
}

} // namespace wf::testing
