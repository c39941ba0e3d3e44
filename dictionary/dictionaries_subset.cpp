#include "dictionary/dictionaries_subset.h"

#include "dictionary/dictionaries_set.h"
#include "dictionary/dictionaries_sets.h"
#include "foundation/language_pairs.h"
#include "foundation/language_table.h"
#include "foundation/product_record.h"

namespace wf {

namespace {

// The characters that structure the dictionary lines of a pair.
struct TMarkupCharacters {
    QString HeadwordStripChars;
    QString CodeStripChars;
    QString WordStripChars;
    QString HeadwordTailChars;
    QString QualifierBrackets;
    QString GrammarOpenChars;
    QString SkipBrackets;
    QString MarkedEndChars;
    QString NoteMarks;
    QString ArticleCutMarker;
};

// Only the marks every pair shares; the rows of the pairs with markup of their own follow.
TMarkupCharacters GetMarkupCharacters(int, int) {
    TMarkupCharacters markup;
    markup.NoteMarks = QStringLiteral("*@");
    return markup;
}

// The separators of the main-dictionary line: key, subentry, item, phrase, rection mark.
constexpr QChar KeySeparator = u'_';
constexpr QChar SubentrySeparator = u'#';
constexpr QChar ItemSeparator = u';';
constexpr QChar PhraseSeparator = u'×';
constexpr QChar RectionMark = u'$';

const QString MainContextBrackets = QStringLiteral("({[");
const QString MainSkipBrackets = QStringLiteral("[");
const QString RoundBracket = QStringLiteral("(");

std::unique_ptr<TTransDictionary> mainKind(int kind, int variant, int source, int target,
                                           const QString& contextBrackets, const QString& skipBrackets) {
    return std::make_unique<TTransDictionary>(kind, variant, source, target, KeySeparator, SubentrySeparator,
                                              ItemSeparator, PhraseSeparator, RectionMark, QString(),
                                              QString(), QString(), QString(), contextBrackets, skipBrackets);
}

std::unique_ptr<TTransDictionary> simpleKind(int kind, int source, int target, QChar keySeparator,
                                             QChar itemSeparator = QChar(), bool keywordMarker = false) {
    return std::make_unique<TTransDictionary>(kind, 4, source, target, keySeparator, QChar(), itemSeparator,
                                              QChar(), QChar(),
                                              keywordMarker ? QString(QChar(0)) : QString());
}

QString without(const QString& text, const QString& characters) {
    QString result;
    for (QChar c : text)
        if (!characters.contains(c)) result += c;
    return result;
}

// The full markup of the pair's characters.
void applyFullMarkup(TTransDictionary& d, const TMarkupCharacters& m) {
    d.NoteMarks = m.NoteMarks;
    d.MeaningSeparators = without(QStringLiteral(",;|¦#"), m.WordStripChars);
    d.KeywordMarker = QStringLiteral("``");
    d.HeadwordTailChars = m.HeadwordTailChars;
    d.SkipBrackets = m.SkipBrackets;
    d.GrammarOpenChars = m.GrammarOpenChars;
    d.CodeStripChars = m.CodeStripChars;
    d.HeadwordStripChars = m.HeadwordStripChars;
    d.WordStripChars = m.WordStripChars;
    d.QualifierBrackets = m.QualifierBrackets;
    d.MarkedEndChars = m.MarkedEndChars;
    d.ContextBrackets = without(without(MainContextBrackets, m.SkipBrackets), m.WordStripChars);
    d.SubjectMarks = QStringLiteral("+");
    d.HeadwordBracketChars.clear();
}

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

void TDictionariesSubset::CreateDictionaries() {
    const int s = SourceLanguage;
    const int t = TargetLanguage;
    NotTranslatedWords = simpleKind(18, s, s, u'_');
    Notes = simpleKind(24, s, t, u'_');
    SourceInfo = simpleKind(19, s, s, u'_');
    TargetInfo = simpleKind(20, t, t, u'_');
    RussianInfo = simpleKind(21, LanguageRussian, LanguageRussian, u'_');
    SwmInfo = simpleKind(19, s, s, u'_');
    SentenceArchive = simpleKind(12, s, t, QChar(20), QChar(21), true);
    UserDictionary = mainKind(4, 3, s, t, RoundBracket, QString());
    MainDictionary = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SzwDictionary = mainKind(2, 4, s, t, MainContextBrackets, MainSkipBrackets);
    SpDictionary = mainKind(6, 4, s, t, RoundBracket, QString());
    SourceCategories = simpleKind(8, s, t, u'=', u',', true);
    TargetCategories = simpleKind(8, s, t, u'=', u',', true);
    CommonCategories = simpleKind(9, LanguageEnglish, LanguageEnglish, u'=', u',', true);
    Collocations = simpleKind(10, s, t, u'_', u';', true);
    Collocations2 = simpleKind(10, s, t, u'_', u';', true);
    ReferenceDictionary =
        std::make_unique<TTransDictionary>(3, 2, s, t, u'\\', QChar(), QChar(), QChar(), QChar());
    MainDictionary2 = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SnwDictionary = mainKind(13, 4, s, t, RoundBracket, QString());
    CommonSnwDictionary = mainKind(14, 4, s, t, RoundBracket, QString());
    SxDictionary = mainKind(15, 4, s, t, RoundBracket, QString());
    SrDictionary = mainKind(0, 1, s, t, MainContextBrackets, MainSkipBrackets);
    SzDictionary = mainKind(17, 4, s, t, RoundBracket, QString());
    Displayed = std::make_unique<TDisplayedDictionaries>();
    Translated = std::make_unique<TTranslatedDictionaries>(s, t);

    TDictionariesSet& set = *Set;
    MainDictionary->SetStore(set.MainStore.get());
    SzwDictionary->SetStore(set.SzwStore.get());
    MainDictionary2->SetStore(set.MainStore.get());
    SpDictionary->SetStore(set.SpStore.get());
    UserDictionary->SetStore(set.UserStore.get());
    SnwDictionary->SetStore(set.SnwStore.get());
    CommonSnwDictionary->SetStore(set.CommonSnwStore.get());
    SxDictionary->SetStore(set.SxStore.get());
    SrDictionary->SetStore(set.SrStore.get());
    SzDictionary->SetStore(set.SzStore.get());
    ReferenceDictionary->SetStore(set.ReferenceStore.get());
    Collocations->SetStore(set.CollocationsStore.get());
    Collocations2->SetStore(set.Collocations2Store.get());
    SourceCategories->SetStore(set.SourceCategoriesStore.get());
    TargetCategories->SetStore(set.TargetCategoriesStore.get());
    CommonCategories->SetStore(set.CommonCategoriesStore.get());
    SentenceArchive->SetStore(set.SentenceArchiveStore.get());
    NotTranslatedWords->SetStore(set.NotTranslatedStore.get());
    Notes->SetStore(set.NotesStore.get());
    SourceInfo->SetStore(set.SourceInfoStore.get());
    TargetInfo->SetStore(set.TargetInfoStore.get());
    RussianInfo->SetStore(set.RussianInfoStore.get());
    SwmInfo->SetStore(set.SwmInfoStore.get());

    // The window shows the main and the user dictionary until the user switches the others on.
    for (TTransDictionary* d :
         {MainDictionary.get(), UserDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get()})
        Displayed->Add(d);

    Translated->Reset();
    if (set.FirstLegPairs.none()) return;
    for (int pair = 0; pair <= 51; ++pair) {
        const bool first = set.FirstLegPairs.test(static_cast<size_t>(pair));
        if (!first && !set.SecondLegPairs.test(static_cast<size_t>(pair))) continue;
        auto pivot = mainKind(0, 1, PairSourceLanguage(pair), PairTargetLanguage(pair), MainContextBrackets,
                              MainSkipBrackets);
        pivot->SetStore(DictionariesSets().SetForPair(pair)->MainStore.get());
        (first ? Translated->FirstLeg : Translated->SecondLeg).push_back(std::move(pivot));
    }
}

void TDictionariesSubset::FreeDictionaries() {
    for (auto* d : {&MainDictionary,
                    &SzwDictionary,
                    &MainDictionary2,
                    &SpDictionary,
                    &UserDictionary,
                    &SnwDictionary,
                    &CommonSnwDictionary,
                    &SxDictionary,
                    &SrDictionary,
                    &SzDictionary,
                    &ReferenceDictionary,
                    &Collocations,
                    &Collocations2,
                    &SourceCategories,
                    &TargetCategories,
                    &CommonCategories,
                    &SentenceArchive,
                    &NotTranslatedWords,
                    &Notes,
                    &SourceInfo,
                    &TargetInfo,
                    &RussianInfo,
                    &SwmInfo})
        d->reset();
    Displayed.reset();
    if (Translated) Translated->Reset();
    Translated.reset();
}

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
    // The category dictionaries compare in their own language on both sides.
    setLanguages(*SourceCategories, s, s);
    setLanguages(*TargetCategories, t, t);
    setLanguages(*CommonCategories, LanguageEnglish, LanguageEnglish);

    for (TTransDictionary* d : {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get(),
                                SpDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get(),
                                SxDictionary.get(), SzDictionary.get(), SrDictionary.get()}) {
        applyFullMarkup(*d, m);
        setSpelling(*d, s, t);
    }
    for (TTransDictionary* d :
         {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get(), SrDictionary.get()})
        d->ArticleCutMarker = m.ArticleCutMarker;
    CommonSnwDictionary->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
    CommonCategories->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);

    setSpelling(*SourceInfo, s, s);
    SourceInfo->QualifierBrackets = m.QualifierBrackets;
    setSpelling(*TargetInfo, t, t);
    RussianInfo->CompareLanguage = 0;
    RussianInfo->SourceInternalSpelling = internalSpelling(LanguageRussian);
    SwmInfo->SourceInternalSpelling = internalSpelling(s);
    SwmInfo->TargetInternalSpelling = false;

    for (TTransDictionary* d : Dictionaries())
        d->ConfigureStore();

    for (auto* leg : {&Translated->FirstLeg, &Translated->SecondLeg}) {
        for (const auto& d : *leg) {
            const TMarkupCharacters own = GetMarkupCharacters(d->SourceLanguage, d->TargetLanguage);
            setLanguages(*d, d->SourceLanguage, d->TargetLanguage);
            applyFullMarkup(*d, own);
            setSpelling(*d, d->SourceLanguage, d->TargetLanguage);
            d->ArticleCutMarker = own.ArticleCutMarker;
            d->ConfigureStore();
        }
    }
}

void TDictionariesSubset::AfterLoad() {
    for (TTransDictionary* d : Dictionaries())
        d->CachedIndex = -1;
    ResetUserCache();
    Translated->CachedPosition = -1;
}

void TDictionariesSubset::ResetUserCache() {
    if (UserDictionary->Store) UserDictionary->CachedIndex = -1;
}

} // namespace wf
