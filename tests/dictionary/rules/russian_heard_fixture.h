#pragma once

// A small Russian-Polish dictionary set in the internal spelling of Russian, for the by-ear spelling
// converter: main, user and reference stores held in memory, each in the dictionary order. The benchmark
// of the converter uses it too.

#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace wf::testing {

// The headwords of the main dictionary (with a Polish gloss), the user dictionary and the word forms of
// the reference dictionary (form, base form).
inline QStringList russianHeardMainLines() {
    using namespace Qt::StringLiterals;
    return {
        u"s_z, ze"_s,         u"eto_to"_s,          u"požalujsta_proszę"_s, u"drožži_drożdże"_s,
        u"vožži_lejce"_s,     u"doma_w domu"_s,     u"dom_dom"_s,           u"hata_chata"_s,
        u"šina_opona"_s,      u"Moskva_Moskwa"_s,   u"ob$ëm_objętość"_s,    u"idët_idzie"_s,
        u"űg_południe"_s,     u"dub_dąb"_s,         u"doč'_córka"_s,        u"veş'_rzecz"_s,
        u"obed_obiad"_s,      u"tak_tak"_s,         u"moloko_mleko"_s,      u"horošo_dobrze"_s,
        u"zdravstvujte_dzień dobry"_s,               u"spasibo_dziękuję"_s,  u"bacha_(słowo próbne)"_s,
        u"dë_(słowo próbne)"_s,  u"dostoprimečatel'nosti_osobliwości"_s,
    };
}
inline QStringList russianHeardUserLines() {
    using namespace Qt::StringLiterals;
    return {u"myš'_mysz"_s, u"kot_kot"_s};
}
inline QStringList russianHeardReferenceForms() {
    using namespace Qt::StringLiterals;
    // form, base form
    return {u"rež'"_s, u"rezat'"_s, u"doma"_s, u"dom"_s, u"stola"_s, u"stol"_s};
}

// Puts the lines into a store in the dictionary order of the language.
inline void fillRussianHeardStore(TBaseDictionaryEntries& store, const QStringList& lines, QChar separator, int language) {
    TIndexedFileOptions options;
    options.CompareLanguage = LanguageIndexToNumber(language);
    QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
    SortIndexedEntries(entries, options);
    store.Clear();
    for (const TIndexedEntry& entry : entries)
        store.Add(entry.Key + separator + entry.Value);
}

// The set with plain text stores and its subset 3, made while the product record asks for neither indexed
// stores nor scrambled lines (the record is put back afterwards).
class RussianHeardFixture {
public:
    explicit RussianHeardFixture(bool withEntries = true) {
        const TOBWAppConst saved = CurrentAppConst();
        TOBWAppConst record = saved;
        record.IndexedStores = false;
        SetAppConst(record, {});
        Set = std::make_unique<TDictionariesSet>(LanguageRussian, LanguagePolish);
        if (withEntries) {
            fillRussianHeardStore(*Set->MainStore, russianHeardMainLines(), u'_', LanguageRussian);
            fillRussianHeardStore(*Set->UserStore, russianHeardUserLines(), u'_', LanguageRussian);
            QStringList references;
            const QStringList forms = russianHeardReferenceForms();
            for (qsizetype i = 0; i + 1 < forms.size(); i += 2)
                references.append(BuildReferenceLine(forms[i], 1, 0, forms[i + 1], false, 50));
            fillRussianHeardStore(*Set->ReferenceStore, references, u'\\', LanguageRussian);
        }
        Subset = Set->GetSubset(3);
        Subset->AfterLoad();
        SetAppConst(saved, {});
    }

    std::unique_ptr<TDictionariesSet> Set;
    TDictionariesSubset* Subset = nullptr;
};

} // namespace wf::testing
