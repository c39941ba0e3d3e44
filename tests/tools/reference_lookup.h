#pragma once
// Opens a reference store written by WriteReferenceStore the way a dictionary subset opens it, and looks
// word forms up through the reference dictionary.
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "foundation/product/product_record.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace wf::testing {

class ReferenceLookup {
public:
    ReferenceLookup(const QString& path, int language, int targetLanguage, bool plainText)
        : Dictionary(KindReference, 2, language, targetLanguage) {
        if (plainText)
            Store = std::make_unique<TDictionaryEntriesLocalList>();
        else
            Store = std::make_unique<TDictionaryEntriesLocalFile>();
        Store->SetIdentity(CurrentProductId(), KindReference, language, targetLanguage);
        Dictionary.Scrambled = !plainText;
        Dictionary.SetStore(Store.get());
        Opened = Store->Open(path, false, true);
    }

    // The readings of a word form as "base/class", highest priority first; empty when not found.
    QStringList readings(const QString& word) {
        TDictFindOptions request;
        InitFindOptionsEx(word, false, false, false, {}, false, false, request);
        QStringList result;
        if (!Dictionary.Find(request)) return result;
        for (int i = 0; i < Dictionary.References->Count(); ++i) {
            const auto* item = Dictionary.References->Items(i);
            result.append(item->BaseForm + u'/' + QString::number(item->WordClass));
        }
        return result;
    }

    bool Opened = false;
    std::unique_ptr<TBaseDictionaryEntriesLocal> Store;
    TTransReferenceDictionary Dictionary;
};

} // namespace wf::testing
