#pragma once

// The twenty-eight kinds of dictionary data file. A kind decides the file name extension, whether the
// target language takes part in the name, whether the file belongs to the user (and lies in the user's
// data folder) and which store class reads it.

#include <QString>
#include <QStringView>

#include <memory>

namespace wf {

class TBaseDictionaryEntries;

// Kind numbers that code refers to by name.
inline constexpr int KindMain = 0;
inline constexpr int KindSecondMain = 1;
inline constexpr int KindReference = 3;
inline constexpr int KindUser = 4;
inline constexpr int KindUserDictionaryProgram = 5;
inline constexpr int KindPhrases = 6;
inline constexpr int KindCategories = 8;
inline constexpr int KindCommonCategories = 9;
inline constexpr int KindCollocations = 10;
inline constexpr int KindSentenceArchive = 12;
inline constexpr int KindSpecial = 17;
inline constexpr int KindNotTranslated = 18;
inline constexpr int KindSourceInformation = 19;
inline constexpr int KindTargetInformation = 20;
inline constexpr int KindResults = 23;
inline constexpr int KindNotes = 24;
inline constexpr int KindPhrasesSingleLanguage = 26;
inline constexpr int KindSpecialSingleLanguage = 27;
inline constexpr int DictionaryKindCount = 28;

struct TDictionaryTypeInfo {
    QStringView Code;    // the kind code, used as the file name extension
    bool WithTargetCode; // the second language's three-letter code follows the first one's in the name
    bool HasFixedPrefix; // the name begins with FixedPrefix instead of language codes
    QStringView FixedPrefix;
    bool InUserFolder; // the user's own file, kept in the user's data folder when one is given
};

// The record of a kind; a kind outside 0-27 gives a record with an empty code and every flag off.
const TDictionaryTypeInfo& DictionaryTypeInfo(int kind);

// Whether the kind is one of the user's own files (4, 5, 12, 18, 24); these always get a text store.
bool IsUserFileKind(int kind);

// The kind of a user-dictionary type 0-4 (only the low seven bits of the type count): 0 -> 4, 1 -> 5,
// 2 -> 24, 3 -> 12, 4 -> 18. Any other type throws std::invalid_argument("Nieznany rodzaj słownika").
int UserDictionaryStoreKind(int type);

// The identity text of a store: product id, kind, first and second language joined by "-" ("19-0-2-1").
QString BuildStoreId(int productId, int kind, int firstLanguage, int secondLanguage);

// A new, empty store for the kind: a text store for the user's files, otherwise an indexed file store when
// the current product record has IndexedStores and a text store when it does not.
std::unique_ptr<TBaseDictionaryEntries> CreateEntryStore(int kind);

} // namespace wf
