/*
 * Builds one group of dictionary objects over the stores of a set, gives them the settings of
 * their language pair and clears their caches after a load. The constructor runs
 * CreateDictionaries, which binds new objects to stores the set owns, and then ApplyMarkup, which
 * needs those objects and ends by configuring the stores. AfterLoad relies on both: with text
 * stores it first converts the loaded lines and may write them out, then drops remembered
 * positions. Both steps reach the objects through Dictionaries(), while the pivot dictionaries of
 * other pairs are handled on their own.
 */
#include "dictionary/dictionaries_subset.h"

#include "dictionary/collocations_dictionary.h"
#include "dictionary/dictionaries_set.h"
#include "dictionary/dictionaries_sets.h"
#include "dictionary/markup_characters.h"
#include "dictionary/sentences_dictionary.h"
#include "dictionary/small_dictionaries.h"
#include "foundation/language_pairs.h"
#include "foundation/language_table.h"
#include "foundation/product_record.h"

#include <QDir>
#include <QFileInfo>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The separators of the main-dictionary line: key, subentry, item, phrase, rection mark.
constexpr QChar KeySeparator = u'_';
constexpr QChar SubentrySeparator = u'#';
constexpr QChar ItemSeparator = u';';
constexpr QChar PhraseSeparator = u'×';
constexpr QChar RectionMark = u'$';

// Dictionaries of kinds 0 and 2 are built with these two sets; the other kinds made through
// mainKind get only the round bracket and nothing to skip.
const QString MainContextBrackets = QStringLiteral("({[");
const QString MainSkipBrackets = QStringLiteral("[");
const QString RoundBracket = QStringLiteral("(");

std::unique_ptr<TTransDictionary> mainKind(int kind, int variant, int source, int target,
                                           const QString& contextBrackets, const QString& skipBrackets) {
    return std::make_unique<TTransDictionary>(kind, variant, source, target, KeySeparator, SubentrySeparator,
                                              ItemSeparator, PhraseSeparator, RectionMark, QString(),
                                              QString(), QString(), QString(), contextBrackets, skipBrackets);
}

// The keyword marker of the collocation, category and sentence-archive lines.
const QString NulMarker = QString(QChar(0));

bool internalSpelling(int language) {
    return InAppLanguageSet(language, 2);
}

void setLanguages(TTransDictionary& d, int source, int target) {
    d.Scrambled = CurrentAppConst().IndexedStores;
    d.SetLanguage(source);
    d.SetTargetLanguage(target);
}

void setSpelling(TTransDictionary& d, int source, int target) {
    d.SourceInternalSpelling = internalSpelling(source);
    d.TargetInternalSpelling = internalSpelling(target);
}

} // namespace

TTransDictionary* TDictionaryList::Items(int index) const {
    return index >= 0 && index < Count() ? List[static_cast<size_t>(index)] : nullptr;
}

// Kinds can repeat in a list, and the lowest index wins. In the list that CreateDictionaries
// fills, the kinds are 0, 4, 13 and 14, so kind 13 gives index 2.
int TDictionaryList::IndexOfKind(int kind) const {
    for (int i = 0; i < Count(); ++i)
        if (List[static_cast<size_t>(i)]->Kind == kind) return i;
    return -1;
}

bool TDictionaryList::AnySecondary() const {
    for (const TTransDictionary* d : List)
        if (d->UsingResults) return true;
    return false;
}

TTranslatedDictionaries::TTranslatedDictionaries(int sourceLanguage, int targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

void TTranslatedDictionaries::Reset() {
    FirstLeg.clear();
    SecondLeg.clear();
    CachedPosition = -1;
}

// Each dictionary starts from the copy, since a failed search may have changed the request. With
// 1000 entries in the first dictionary and a hit at index 5 of the second, Index becomes 1005.
// After a miss everywhere the request is as the last dictionary left it, and with no first leg it
// is unchanged.
bool TTranslatedDictionaries::Find(TDictFindOptions& request) {
    const TDictFindOptions asItCame = request;
    int before = 0;
    for (const auto& dictionary : FirstLeg) {
        request = asItCame;
        if (dictionary->Find(request)) {
            request.Index += before;
            return true;
        }
        before += dictionary->Count();
    }
    return false;
}

TDictionariesSubset::TDictionariesSubset(TDictionariesSet* set, int sourceLanguage, int targetLanguage,
                                         int id)
    : Set(set), SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage), Id(id) {
    CreateDictionaries();
    ApplyMarkup();
}

TDictionariesSubset::~TDictionariesSubset() {
    FreeDictionaries();
}

void TDictionariesSubset::Release() {
    Set->FreeSubset(Id);
}

// Makes the objects, then binds them to their stores. The set's stores and its two pair selections
// must be ready before this runs, because they are read here once; a store object replaced later
// would have to be bound again. Some objects of one kind read different stores: SourceInfo and
// SwmInfo are both of kind 19, SourceCategories and TargetCategories both of kind 8.
void TDictionariesSubset::CreateDictionaries() {
    const int s = SourceLanguage;
    const int t = TargetLanguage;
    NotTranslatedWords = std::make_unique<TTransWordsNotTranslatedDictionary>(18, 4, s, u'_');
    Notes = std::make_unique<TTransNotesDictionary>(24, 4, s, u'_');
    Notes->SetTargetLanguage(t);
    SourceInfo = std::make_unique<TTransInfoDictionary>(19, 4, s, u'_');
    TargetInfo = std::make_unique<TTransInfoDictionary>(20, 4, t, u'_');
    RussianInfo = std::make_unique<TTransInfoDictionary>(21, 4, LanguageRussian, u'_');
    SwmInfo = std::make_unique<TTransInfoDictionary>(19, 4, s, u'_');
    SentenceArchive = std::make_unique<TTransSentencesDictionary>(12, 4, s, t);
    TDictionariesSet* set = Set;
    SentenceArchive->OnChange = [set](TTransSentencesDictionary* sender, int change, int index) {
        set->ArchiveChanged(sender, change, index);
    };
    UserDictionary = mainKind(4, 3, s, t, RoundBracket, QString());
    MainDictionary = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SzwDictionary = mainKind(2, 4, s, t, MainContextBrackets, MainSkipBrackets);
    SpDictionary = mainKind(6, 4, s, t, RoundBracket, QString());
    SourceCategories = std::make_unique<TTransCategoriesDictionary>(8, 4, s, t);
    TargetCategories = std::make_unique<TTransCategoriesDictionary>(8, 4, s, t);
    CommonCategories = std::make_unique<TTransCategoriesDictionary>(9, 4, LanguageEnglish, LanguageEnglish);
    Collocations = std::make_unique<TTransCollocationsDictionary>(10, 4, s, t);
    Collocations2 = std::make_unique<TTransCollocationsDictionary>(10, 4, s, t);
    for (TTransDictionary* d : std::initializer_list<TTransDictionary*>{
             SentenceArchive.get(), SourceCategories.get(), TargetCategories.get(), CommonCategories.get(),
             Collocations.get(), Collocations2.get()})
        d->KeywordMarker = NulMarker;
    ReferenceDictionary = std::make_unique<TTransReferenceDictionary>(3, 2, s, t, u'\\');
    MainDictionary2 = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SnwDictionary = mainKind(13, 4, s, t, RoundBracket, QString());
    CommonSnwDictionary = mainKind(14, 4, s, t, RoundBracket, QString());
    SxDictionary = mainKind(15, 4, s, t, RoundBracket, QString());
    SrDictionary = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SzDictionary = mainKind(17, 4, s, t, RoundBracket, QString());
    Displayed = std::make_unique<TDisplayedDictionaries>();
    Translated = std::make_unique<TTranslatedDictionaries>(s, t);

    // The objects get plain pointers and the set keeps ownership, so the stores must outlive the
    // subset. MainDictionary and MainDictionary2 read the same store, but each has its own cache;
    // SrDictionary is also of kind 0 yet has a store of its own.
    MainDictionary->SetStore(Set->MainStore.get());
    SzwDictionary->SetStore(Set->SzwStore.get());
    MainDictionary2->SetStore(Set->MainStore.get());
    SpDictionary->SetStore(Set->SpStore.get());
    UserDictionary->SetStore(Set->UserStore.get());
    SnwDictionary->SetStore(Set->SnwStore.get());
    CommonSnwDictionary->SetStore(Set->CommonSnwStore.get());
    SxDictionary->SetStore(Set->SxStore.get());
    SrDictionary->SetStore(Set->SrStore.get());
    SzDictionary->SetStore(Set->SzStore.get());
    ReferenceDictionary->SetStore(Set->ReferenceStore.get());
    Collocations->SetStore(Set->CollocationsStore.get());
    Collocations2->SetStore(Set->Collocations2Store.get());
    SourceCategories->SetStore(Set->SourceCategoriesStore.get());
    TargetCategories->SetStore(Set->TargetCategoriesStore.get());
    CommonCategories->SetStore(Set->CommonCategoriesStore.get());
    SentenceArchive->SetStore(Set->SentenceArchiveStore.get());
    NotTranslatedWords->SetStore(Set->NotTranslatedStore.get());
    Notes->SetStore(Set->NotesStore.get());
    SourceInfo->SetStore(Set->SourceInfoStore.get());
    TargetInfo->SetStore(Set->TargetInfoStore.get());
    RussianInfo->SetStore(Set->RussianInfoStore.get());
    SwmInfo->SetStore(Set->SwmInfoStore.get());

    // The window shows the main and the user dictionary until the user switches the others on.
    for (TTransDictionary* d :
         {MainDictionary.get(), UserDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get()})
        Displayed->Add(d);

    Translated->Reset();
    // Second-leg dictionaries are of use only after a first leg, so without one none are made.
    if (Set->FirstLegPairs.none()) return;
    for (int pair = 0; pair <= 51; ++pair) {
        const bool first = Set->FirstLegPairs.test(static_cast<size_t>(pair));
        if (!first && !Set->SecondLegPairs.test(static_cast<size_t>(pair))) continue;
        auto pivot = mainKind(0, 1, PairSourceLanguage(pair), PairTargetLanguage(pair), MainContextBrackets,
                              MainSkipBrackets);
        // The entries belong to the other pair's set, which must keep its main store as long as
        // this pivot uses it.
        pivot->SetStore(DictionariesSets().SetForPair(pair)->MainStore.get());
        (first ? Translated->FirstLeg : Translated->SecondLeg).push_back(std::move(pivot));
    }
}

// Can be called twice: resetting an empty pointer does nothing and Translated is tested first.
// Afterwards Dictionaries() returns null pointers, so ApplyMarkup and AfterLoad must wait for a
// new CreateDictionaries.
void TDictionariesSubset::FreeDictionaries() {
    MainDictionary.reset();
    SzwDictionary.reset();
    MainDictionary2.reset();
    SpDictionary.reset();
    UserDictionary.reset();
    SnwDictionary.reset();
    CommonSnwDictionary.reset();
    SxDictionary.reset();
    SrDictionary.reset();
    SzDictionary.reset();
    ReferenceDictionary.reset();
    Collocations.reset();
    Collocations2.reset();
    SourceCategories.reset();
    TargetCategories.reset();
    CommonCategories.reset();
    SentenceArchive.reset();
    NotTranslatedWords.reset();
    Notes.reset();
    SourceInfo.reset();
    TargetInfo.reset();
    RussianInfo.reset();
    SwmInfo.reset();
    Displayed.reset();
    if (Translated) Translated->Reset();
    Translated.reset();
}

// A new dictionary member must be added to this list, or ApplyMarkup will not configure its store
// and AfterLoad will not reset its cache. The pointers are not owned and end with
// FreeDictionaries.
std::vector<TTransDictionary*> TDictionariesSubset::Dictionaries() const {
    return {NotTranslatedWords.get(),  Notes.get(),
            SourceInfo.get(),          TargetInfo.get(),
            RussianInfo.get(),         SwmInfo.get(),
            SentenceArchive.get(),     UserDictionary.get(),
            MainDictionary.get(),      SzwDictionary.get(),
            SpDictionary.get(),        SourceCategories.get(),
            TargetCategories.get(),    CommonCategories.get(),
            Collocations.get(),        Collocations2.get(),
            ReferenceDictionary.get(), MainDictionary2.get(),
            SnwDictionary.get(),       CommonSnwDictionary.get(),
            SxDictionary.get(),        SrDictionary.get(),
            SzDictionary.get()};
}

void TDictionariesSubset::ApplyMarkup() {
    const int s = SourceLanguage;
    const int t = TargetLanguage;
    const TMarkupCharacters m = GetMarkupCharacters(s, t);

    for (TTransDictionary* d : Dictionaries())
        setLanguages(*d, d->SourceLanguage, d->TargetLanguage);
    ReferenceDictionary->RenumberSwitch = CurrentAppConst().RenumberCodes;
    // The category dictionaries compare in their own language on both sides.
    setLanguages(*SourceCategories, s, s);
    setLanguages(*TargetCategories, t, t);
    setLanguages(*CommonCategories, LanguageEnglish, LanguageEnglish);

    // UserDictionary is not in this list, so it keeps the separators and the round bracket it was
    // constructed with.
    for (TTransDictionary* d : {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get(),
                                SpDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get(),
                                SxDictionary.get(), SzDictionary.get(), SrDictionary.get()}) {
        d->SetFullMarkup(m);
        setSpelling(*d, s, t);
    }
    for (TTransDictionary* d :
         {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get(), SrDictionary.get()})
        d->ArticleCutMarker = m.ArticleCutMarker;
    // Phrases of a main-dictionary headword are looked up in the phrase dictionary.
    MainDictionary->PhraseDictionary = SzwDictionary.get();
    SrDictionary->PhraseDictionary = SzwDictionary.get();
    // CompareLanguage takes a language number, not the index used elsewhere, hence the conversion.
    // These two compare as English whatever the pair is.
    CommonSnwDictionary->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
    CommonCategories->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);

    setSpelling(*SourceInfo, s, s);
    SourceInfo->QualifierBrackets = m.QualifierBrackets;
    setSpelling(*TargetInfo, t, t);
    RussianInfo->CompareLanguage = 0;
    RussianInfo->SourceInternalSpelling = internalSpelling(LanguageRussian);
    // SwmInfo shares its kind and language with SourceInfo but keeps the internal spelling off on
    // the target side.
    SwmInfo->SourceInternalSpelling = internalSpelling(s);
    SwmInfo->TargetInternalSpelling = false;

    // This comes after the settings above because ConfigureStore takes no arguments and has to
    // work from what the object already holds. MainDictionary and MainDictionary2 both configure
    // the one main store, so a setting changed for one of them belongs in the other too.
    for (TTransDictionary* d : Dictionaries())
        d->ConfigureStore();

    for (auto* leg : {&Translated->FirstLeg, &Translated->SecondLeg}) {
        for (const auto& d : *leg) {
            // A pivot's lines follow the markup of its own pair, not that of the subset, so the
            // characters are fetched for each one. ConfigureStore again comes at the end.
            const TMarkupCharacters own = GetMarkupCharacters(d->SourceLanguage, d->TargetLanguage);
            setLanguages(*d, d->SourceLanguage, d->TargetLanguage);
            d->SetFullMarkup(own);
            setSpelling(*d, d->SourceLanguage, d->TargetLanguage);
            d->ArticleCutMarker = own.ArticleCutMarker;
            d->ConfigureStore();
        }
    }
}

void TDictionariesSubset::AfterLoad() {
    if (!CurrentAppConst().IndexedStores) {
        // Text stores hold the lines as written: expand the category references and prepare the
        // collocations, then keep the converted files when the data folder asks for them.
        SourceCategories->BuildIndex();
        TargetCategories->BuildIndex();
        CommonCategories->BuildIndex();
        Collocations->PrepareLines();
        Collocations2->PrepareLines();
        saveConvertedStores();
    }
    // After a load an index may name another entry, so the remembered ones are dropped for indexed
    // and text stores alike.
    for (TTransDictionary* d : Dictionaries())
        d->CachedIndex = -1;
    ResetUserCache();
    Translated->CachedPosition = -1;
}

void TDictionariesSubset::saveConvertedStores() {
    const QString categoriesFile = Set->SourceCategoriesStore->FileName;
    // The folder beside the source-categories file switches the whole saving on; a folder beside
    // another store's file alone has no effect.
    if (categoriesFile.isEmpty() || !QFileInfo(QFileInfo(categoriesFile).absolutePath(), u"konw"_s).isDir())
        return;
    // Each converted store goes to the "konw" folder beside its own file; failures are ignored.
    auto save = [](TBaseDictionaryEntries& store, const QString& fileName) {
        if (fileName.isEmpty()) return;
        const QFileInfo info(fileName);
        // A file /data/a.dat is written as /data/konw/a.dat. The folder is not created here.
        const QString target = QDir(info.absolutePath()).filePath(u"konw/"_s + info.fileName());
        // True skips a store without entries, so no empty file replaces an earlier one.
        store.Save(target, true);
    };
    save(*Set->SourceCategoriesStore, Set->SourceCategoriesStore->FileName);
    save(*Set->CommonCategoriesStore, Set->CommonCategoriesStore->FileName);
    save(*Set->CollocationsStore, Set->CollocationsStore->FileName);
    save(*Set->Collocations2Store, Set->Collocations2Store->FileName);
    // A store read from the single-language file is kept under the name of its pair kind.
    for (TBaseDictionaryEntries* store : {Set->SpStore.get(), Set->SzStore.get()}) {
        if (!store->FromFallback || store->FileName.isEmpty()) continue;
        // The fallback is turned off to get the name for the store's own kind. Only its last part
        // is used: a store read from /data/b.dat with the pair name c.dat is passed on as
        // /data/c.dat and written to /data/konw/c.dat.
        const QString pairName =
            QFileInfo(TDictionariesSet::StoreFileName(*store, false, QString(), nullptr)).fileName();
        save(*store, QFileInfo(store->FileName).absolutePath() + u'/' + pairName);
    }
}

// Clears the user dictionary's cache alone; an object without a store is left as it is.
void TDictionariesSubset::ResetUserCache() {
    if (UserDictionary->Store) UserDictionary->CachedIndex = -1;
}

} // namespace wf
