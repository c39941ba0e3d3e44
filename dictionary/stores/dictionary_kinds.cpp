#include "dictionary/stores/dictionary_kinds.h"

#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/product/product_record.h"

#include <array>
#include <stdexcept>

namespace wf {

namespace {

constexpr TDictionaryTypeInfo info(QStringView code, bool withTarget, bool inUserFolder = false) {
    return {code, withTarget, false, QStringView(), inUserFolder};
}

constexpr TDictionaryTypeInfo common(QStringView code, bool withTarget) {
    return {code, withTarget, true, u"common", false};
}

constexpr std::array<TDictionaryTypeInfo, DictionaryKindCount> DictionaryTypes = {
    info(u"sg", true),        // 0 main dictionary
    info(u"sgx", true),       // 1 second main dictionary
    info(u"szw", true),       // 2
    info(u"so", false),       // 3 reference dictionary
    info(u"su", true, true),  // 4 user dictionary
    info(u"suz", true, true), // 5 user dictionary of the dictionary program
    info(u"sp", true),        // 6
    info(u"spl", false),      // 7
    info(u"skt", false),      // 8 word categories of one language
    common(u"skt", false),    // 9 language-independent word categories
    info(u"skl", true),       // 10 collocations
    info(u"skp", true),       // 11 second collocations store
    info(u"szd", true, true), // 12 sentence archive
    info(u"snw", true),       // 13
    common(u"snw", true),     // 14 (the fixed prefix wins over the target code)
    info(u"sx", false),       // 15
    info(u"sr", true),        // 16
    info(u"sz", true),        // 17
    info(u"snt", true, true), // 18 words not translated
    info(u"sdt", false),      // 19 information of the source language
    info(u"sdt", false),      // 20 information of the target language
    info(u"str", false),      // 21 information of Russian
    info(u"xxx", true),       // 22
    info(u"sg", true),        // 23 search results of a dictionary object, never a file
    info(u"not", true, true), // 24 notes
    info(u"swm", false),      // 25
    info(u"sp", false),       // 26 single-language name tried for kind 6
    info(u"sz", false),       // 27 single-language name tried for kind 17
};

} // namespace

const TDictionaryTypeInfo& DictionaryTypeInfo(int kind) {
    static constexpr TDictionaryTypeInfo none{QStringView(), false, false, QStringView(), false};
    if (kind < 0 || kind >= DictionaryKindCount) return none;
    return DictionaryTypes[static_cast<std::size_t>(kind)];
}

bool IsUserFileKind(int kind) {
    return DictionaryTypeInfo(kind).InUserFolder;
}

int UserDictionaryStoreKind(int type) {
    switch (type & 0x7F) {
    case 0: return KindUser;
    case 1: return KindUserDictionaryProgram;
    case 2: return KindNotes;
    case 3: return KindSentenceArchive;
    case 4: return KindNotTranslated;
    default: throw std::invalid_argument("Nieznany rodzaj słownika");
    }
}

QString BuildStoreId(int productId, int kind, int firstLanguage, int secondLanguage) {
    return QStringLiteral("%1-%2-%3-%4").arg(productId).arg(kind).arg(firstLanguage).arg(secondLanguage);
}

std::unique_ptr<TBaseDictionaryEntries> CreateEntryStore(int kind) {
    if (!IsUserFileKind(kind) && CurrentAppConst().IndexedStores)
        return std::make_unique<TDictionaryEntriesLocalFile>();
    return std::make_unique<TDictionaryEntriesLocalList>();
}

} // namespace wf
