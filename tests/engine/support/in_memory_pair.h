#pragma once

// An in-memory dictionary pair for engine tests: the global dictionary set of the two languages, its
// stores filled from a few lines in the real line syntax of each kind and read through the real store and
// dictionary classes. The product record is switched to text stores for the life of the object, and every
// dictionary set is freed before and after, so a test starts from and leaves a clean collection. Declare
// it before the sentence lists that take its subsets: a list with a subset of its own releases it when it
// goes, which must happen while the set still exists.
//
//   InMemoryPair pair;
//   pair.main({u"house_0 Haus"_s, u"tree_0 Baum"_s}).user({u"cat_Katze"_s}).notTranslated({u"gizmo"_s});
//   TDictionariesSubset* subset = pair.subset();   // id 1, the subset a sentence list takes

#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "foundation/language/language_table.h"
#include "tests/foundation/product_record_guard.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace wf::testing {

class InMemoryPair {
public:
    InMemoryPair(int sourceLanguage = LanguageEnglish, int targetLanguage = LanguageGerman);
    ~InMemoryPair();
    InMemoryPair(const InMemoryPair&) = delete;
    InMemoryPair& operator=(const InMemoryPair&) = delete;

    // Each fills the store of its kind (lines sorted by their keys in the source language's order).
    InMemoryPair& main(const QStringList& lines);          // kind 0
    InMemoryPair& user(const QStringList& lines);          // kind 4
    InMemoryPair& kind6(const QStringList& lines);         // kind 6
    InMemoryPair& pairNames(const QStringList& lines);     // kind 13
    InMemoryPair& commonNames(const QStringList& lines);   // kind 14
    InMemoryPair& kind15(const QStringList& lines);        // kind 15: phrases
    InMemoryPair& kind17(const QStringList& lines);        // kind 17
    InMemoryPair& secondMain(const QStringList& lines);    // the second main dictionary (kind 0)
    InMemoryPair& reference(const QStringList& lines);     // kind 3: form\base lines
    InMemoryPair& categories(const QStringList& lines);    // kind 8, source language: name=members
    InMemoryPair& notTranslated(const QStringList& lines); // kind 18
    InMemoryPair& archive(const QStringList& lines);       // kind 12: source, char 20, translation
    InMemoryPair& collocations(const QStringList& lines);  // kind 10: key, "_", the rest of the line

    // The subset with the id, its caches reset after the stores were filled.
    TDictionariesSubset* subset(int id = 1);
    TDictionariesSet* set() const { return m_set; }

    int SourceLanguage;
    int TargetLanguage;

private:
    InMemoryPair& fill(TBaseDictionaryEntries* store, const QStringList& lines, QChar separator);

    std::unique_ptr<ProductRecordGuard> m_guard;
    TDictionariesSet* m_set = nullptr;
};

} // namespace wf::testing

namespace wf {

// The class character of a reference line ("form\<class>base") for a class of the engine's languages.
inline QChar ClassToChar(TWordClass wordClass) {
    return ClassToChar(DictionaryClassFromCode(ClassCode(wordClass)));
}

} // namespace wf
