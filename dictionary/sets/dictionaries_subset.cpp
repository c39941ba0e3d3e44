/*
 * Builds the dictionary objects that one window or translation run works with, over entry stores
 * owned by the set. The constructor creates the objects and binds them to the stores, then
 * ApplyMarkup gives them languages, markup and spelling. AfterLoad has to follow a load of the
 * stores: it converts text stores and drops cached lines and positions. TDictionaryList merges the
 * displayed dictionaries of the main kinds into one list, ordered by the place each entry has in
 * the main dictionary. TTranslatedDictionaries joins the dictionaries of two language pairs
 * through an intermediate language.
 */
#include "dictionary/sets/dictionaries_subset.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/entry/markup_characters.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QDir>
#include <QFileInfo>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// A dictionary of the main kinds; the constructor gives it the separators and the brackets of its kind.
std::unique_ptr<TTransMainDictionary> mainKind(int kind, int variant, int source, int target) {
    return std::make_unique<TTransMainDictionary>(kind, variant, source, target);
}

// The keyword marker of the collocation, category and sentence-archive lines.
const QString NulMarker = QString(QChar(0));

bool internalSpelling(int language) {
    return InAppLanguageSet(language, 2);
}

void setLanguages(TTransDictionary& d, int source, int target) {
    // One product switch decides both whether stores are indexed and whether their lines count as
    // scrambled.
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

// Gives the first dictionary of the kind, or -1, which Items and mainKind turn into null.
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

// Only dictionaries of the main kinds carry the Displayed flag and the main positions: every other
// dictionary stays out of the merged list.
TTransMainDictionary* TDictionaryList::mainKind(int index) const {
    return dynamic_cast<TTransMainDictionary*>(Items(index));
}

// Keeps the list index beside each dictionary because CollectEntries writes it into the
// references.
std::vector<std::pair<int, TTransMainDictionary*>> TDictionaryList::others(int main) const {
    std::vector<std::pair<int, TTransMainDictionary*>> result;
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (i != main && d && d->Displayed) result.emplace_back(i, d);
    }
    return result;
}

int TDictionaryList::TotalCount() const {
    int total = 0;
    for (int i = 0; i < Count(); ++i) {
        const TTransMainDictionary* d = mainKind(i);
        if (d && d->Displayed) total += d->Count();
    }
    return total;
}

bool TDictionaryList::IsKindEnabled(int kind) const {
    // A kind that is not in the list gives index -1, then a null pointer, and so counts as not
    // enabled.
    const TTransMainDictionary* d = mainKind(IndexOfKind(kind));
    return d && d->Displayed;
}

// Switches every main-kind dictionary of this kind in the list, while IsKindEnabled looks only at
// the first one.
void TDictionaryList::EnableKind(int kind, bool on) {
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (!d || d->Kind != kind) continue;
        d->Displayed = on;
        // The merge orders entries by their main positions, so these are brought up to date when a
        // dictionary is shown. Kind 0 is skipped because the positions refer to that dictionary
        // itself.
        if (on && kind != 0) d->UpdateMainPositions(false);
    }
}

void TDictionaryList::SetSecondary(bool on) {
    // One dictionary on its search results is enough to count as on. Asking for the state already
    // in force returns here and recomputes no positions.
    if (on == AnySecondary()) return;
    for (TTransDictionary* d : List)
        d->UseSecondaryStore(on);
    // The positions now belong to the search results (or back to the store).
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (d && d->Kind != 0) d->UpdateMainPositions(true);
    }
}

// Hidden dictionaries are neither searched nor counted, so the total fits what the merged list can
// show.
int TDictionaryList::CountMatches(const QString& pattern, bool wholeWords, bool caseSensitive) {
    int total = 0;
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (d && d->Displayed) total += d->FindPatternConverted(pattern, wholeWords, caseSensitive);
    }
    return total;
}

// Returns up to count rows of the merged list from row first on. An entry of another dictionary
// with main position p stands directly before main entry p. With main entries A to E and user
// entries u0 and u1 at positions 1 and 3, the rows are A, u0, B, C, u1, D, E. The merge counts on
// main positions that never fall as the entry index rises.
void TDictionaryList::CollectEntries(int first, int count, QStringList& headwords, QStringList& references) {
    headwords.clear();
    references.clear();
    if (List.empty()) return;
    int m = IndexOfKind(0);
    // Without a kind-0 dictionary the first one in the list leads the merge.
    if (m < 0) m = 0;
    TTransMainDictionary* main = mainKind(m);
    if (!main) return;
    const auto rest = others(m);
    // The cursors live in the dictionary objects and still hold the values of the previous call.
    for (const auto& [index, d] : rest)
        d->MergeCursor = 0;

    // Skip the entries of the other dictionaries that stand before the first merged position: each one
    // taken moves the main cursor back by one.
    int c = first;
    // In the example above, first = 3 starts with c = 3. u0 at position 1 lies before it and is
    // skipped, which makes c 2; u1 at 3 is not before 2, so the loop stops. Output then starts at
    // main entry 2, which is C, the row with index 3.
    for (;;) {
        TTransMainDictionary* next = nullptr;
        int smallest = 0;
        for (const auto& [index, d] : rest) {
            if (d->MergeCursor >= d->Count()) continue;
            const int position = d->MainPositionOf(d->MergeCursor);
            // The strict comparison leaves a tie to the dictionary that comes first in the list.
            // The output loop below prefers the same one, so a page starting between tied entries
            // neither repeats nor loses a row.
            if (!next || position < smallest) {
                next = d;
                smallest = position;
            }
        }
        if (!next || smallest >= c) break;
        ++next->MergeCursor;
        --c;
    }
    main->MergeCursor = c;

    const int total = TotalCount();
    int added = 0;
    auto add = [&](int listIndex, TTransMainDictionary* d, int entry) {
        headwords.append(d->GetEntryText(entry));
        // A reference names the list index and the entry: entry 7 of the dictionary at index 1
        // becomes "1=7". LocalIndex turns such a pair back into a row.
        references.append(QStringLiteral("%1=%2").arg(listIndex).arg(entry));
        ++added;
    };
    while (added < count && first + added < total) {
        const int d = main->MergeCursor;
        bool took = false;
        for (const auto& [index, other] : rest) {
            // Entries of the other dictionaries are tried before the main entry at the same
            // position. Only an equal position matches, so a cursor left behind the main one would
            // never move again.
            if (other->MergeCursor < other->Count() && other->MainPositionOf(other->MergeCursor) == d) {
                add(index, other, other->MergeCursor);
                ++other->MergeCursor;
                took = true;
                break;
            }
        }
        // Starts over with the main cursor unmoved, so further entries at this position come out
        // before the main entry does.
        if (took) continue;
        // Tested only after the other dictionaries, so that entries positioned behind the last
        // main entry are still added.
        if (d >= main->Count()) break;
        const TTransDictionaryEntry* entry = main->GetEntry(d);
        // An invisible main entry moves the cursor on but fills no row.
        if (entry && entry->Visible) add(m, main, d);
        main->MergeCursor = d + 1;
    }
}

// Turns an index in the main dictionary into a row by adding the entries of the other displayed
// dictionaries that stand before it. With strict, entries at the very same position are left out,
// which gives the row where their group starts. With others at positions 1 and 3, index 3 gives 3
// + 2 = 5, or 3 + 1 = 4 when strict.
int TDictionaryList::GlobalIndex(int mainIndex, bool strict) {
    int result = mainIndex;
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (!d || !d->Displayed || d->Kind == 0) continue;
        for (int n = 0; n < d->Count(); ++n) {
            const int position = d->MainPositionOf(n);
            // Leaving at the first entry past the limit is right only while main positions rise
            // with the entry index.
            if (strict ? position >= mainIndex : position > mainIndex) break;
            ++result;
        }
    }
    return result;
}

// Finds the row of an entry given by list index and entry index. With user entries at positions 1,
// 3 and 3 and nothing else shown beside the main dictionary, user entry 2 has a = 3 and one user
// entry before that position, so the result is 3 + 1, plus 2 - 1 for the entry sharing its
// position: row 5. A list index without a main-kind dictionary returns entryIndex unchanged.
int TDictionaryList::LocalIndex(int listIndex, int entryIndex) {
    TTransMainDictionary* own = mainKind(listIndex);
    if (!own) return entryIndex;
    const int a = own->Kind != 0 ? own->MainPositionOf(entryIndex) : entryIndex;
    int result = a;
    int ownLeading = 0;
    for (int i = 0; i < Count(); ++i) {
        TTransMainDictionary* d = mainKind(i);
        if (!d || !d->Displayed || d->Kind == 0) continue;
        int leading = 0;
        while (leading < d->Count() && d->MainPositionOf(leading) < a)
            ++leading;
        result += leading;
        if (d == own) ownLeading = leading;
    }
    // The entries of the dictionary itself that share the main position and come before the entry.
    if (own->Kind != 0 && entryIndex > ownLeading) result += entryIndex - ownLeading;
    return result;
}

TTranslatedDictionaries::TTranslatedDictionaries(int sourceLanguage, int targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

// Positions run through the first-leg dictionaries one after another: with 100 and 50 entries,
// position 120 is entry 20 of the second. The reference returned is to the one shared Entry, which
// the next successful call for another position overwrites. A position that is negative, past the
// end or without a parsed entry leaves Entry as it was.
const TTransDictionaryEntry& TTranslatedDictionaries::GetEntry(int position) {
    if (position == CachedPosition) return Entry;
    if (position < 0) return Entry;
    TTransMainDictionary* found = nullptr;
    int index = position;
    for (const auto& d : FirstLeg) {
        if (index < d->Count()) {
            found = d.get();
            break;
        }
        index -= d->Count();
    }
    if (!found) return Entry;
    const TTransDictionaryEntry* parsed = found->GetEntry(index);
    if (!parsed) return Entry;
    Entry.Assign(*parsed);
    // On from the intermediate language with the dictionary that starts there.
    TTransMainDictionary* second = nullptr;
    // The dictionary for the second step is the first whose source language is the target language
    // of the one where the entry was found.
    for (const auto& d : SecondLeg) {
        if (d->SourceLanguage == found->TargetLanguage) {
            second = d.get();
            break;
        }
    }
    Entry.TranslateThrough(*found, second, found->TargetLanguage, SourceLanguage);
    // Set only once Entry is complete, so a failed lookup is not taken for a cached one.
    CachedPosition = position;
    return Entry;
}

// The cached position counts across the first leg, so it means nothing once the legs change.
void TTranslatedDictionaries::Reset() {
    FirstLeg.clear();
    SecondLeg.clear();
    CachedPosition = -1;
}

// Only the first leg is searched. The index found is raised by the sizes of the dictionaries
// before it, so it is a position GetEntry accepts: entry 20 behind a dictionary of 100 entries
// becomes 120.
bool TTranslatedDictionaries::Find(TDictFindOptions& request) {
    const TDictFindOptions asItCame = request;
    int before = 0;
    for (const auto& dictionary : FirstLeg) {
        // Each dictionary gets the request as the caller made it, free of anything a failed search
        // before it wrote there.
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
    // Has to come first, since ApplyMarkup dereferences the dictionaries without testing them.
    CreateDictionaries();
    ApplyMarkup();
}

TDictionariesSubset::~TDictionariesSubset() {
    FreeDictionaries();
}

void TDictionariesSubset::Release() {
    // The set owns this object and destroys it in this call, so neither the subset nor its
    // dictionaries may be used afterwards.
    Set->FreeSubset(Id);
}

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
    // The callbacks capture the set and not this subset; the set outlives its subsets, so the
    // pointer stays good for as long as they can be called.
    TDictionariesSet* set = Set;
    SentenceArchive->OnChange = [set](TTransSentencesDictionary* sender, int change, int index) {
        set->ArchiveChanged(sender, change, index);
    };
    UserDictionary = mainKind(4, 3, s, t);
    UserDictionary->OnEntriesChanged = [set](TTransMainDictionary* sender, int change, int index) {
        set->UserDictionaryChanged(sender, change, index);
    };
    // Edits of the user dictionary run under the set's lock, so a translation run holding the set never
    // sees the user store's lines move.
    if (set) UserDictionary->EditLock = &set->Lock;
    MainDictionary = mainKind(0, 1, s, t);
    SzwDictionary = mainKind(2, 4, s, t);
    SpDictionary = mainKind(6, 4, s, t);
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
    MainDictionary2 = mainKind(0, 1, s, t);
    SnwDictionary = mainKind(13, 4, s, t);
    CommonSnwDictionary = mainKind(14, 4, s, t);
    SxDictionary = mainKind(15, 4, s, t);
    // Created as kind 0 although its store is of kind 16, because ApplyMarkup makes it read lines
    // like the main dictionary. It is not added to Displayed, so looking for kind 0 there still
    // finds the main one.
    SrDictionary = mainKind(0, 1, s, t);
    SzDictionary = mainKind(17, 4, s, t);
    Displayed = std::make_unique<TDisplayedDictionaries>();
    Translated = std::make_unique<TTranslatedDictionaries>(s, t);

    // The dictionaries get plain pointers to stores that belong to the set. The stores must
    // therefore exist before a subset is created and outlive it, and exchanging them calls for
    // binding again.
    MainDictionary->SetStore(Set->MainStore.get());
    SzwDictionary->SetStore(Set->SzwStore.get());
    // A second object over the same main store, with a cached line of its own, so reading through
    // one does not displace the line cached in the other.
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

    // The user and snw dictionaries keep the positions of their entries in the main dictionary.
    for (TTransMainDictionary* d : {UserDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get()})
        d->MainDictionary = MainDictionary.get();

    // The window shows the main and the user dictionary until the user switches the others on.
    for (TTransDictionary* d :
         {MainDictionary.get(), UserDictionary.get(), SnwDictionary.get(), CommonSnwDictionary.get()})
        Displayed->Add(d);
    // EnableKind only reaches dictionaries already in the list, so it has to follow the Add calls.
    Displayed->EnableKind(13, false);
    Displayed->EnableKind(14, false);

    Translated->Reset();
    // A pair without first-leg pairs needs no intermediate language, and both legs stay empty.
    if (Set->FirstLegPairs.none()) return;
    for (int pair = 0; pair <= 51; ++pair) {
        // A pair that is in both sets serves as a first leg only.
        const bool first = Set->FirstLegPairs.test(static_cast<size_t>(pair));
        if (!first && !Set->SecondLegPairs.test(static_cast<size_t>(pair))) continue;
        auto pivot = mainKind(0, 1, PairSourceLanguage(pair), PairTargetLanguage(pair));
        // This store belongs to the set of another pair, which is created empty here if nobody has
        // asked for it yet. That set must not be freed while this subset lives.
        pivot->SetStore(DictionariesSets().SetForPair(pair)->MainStore.get());
        (first ? Translated->FirstLeg : Translated->SecondLeg).push_back(std::move(pivot));
    }
}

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
    // Tested because Reset is called through the pointer; the plain reset() calls accept an empty
    // one, so calling this method again does nothing.
    if (Translated) Translated->Reset();
    Translated.reset();
}

// ApplyMarkup and AfterLoad reach the dictionaries through this list, so a new member has to be
// entered here to get its languages, its store settings and its cache reset. The pivot
// dictionaries in Translated are not included and are handled separately. After FreeDictionaries
// the pointers are null.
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

    // Each dictionary is given its own languages again instead of s and t, since the target info
    // dictionary starts from t and the Russian one from Russian.
    for (TTransDictionary* d : Dictionaries())
        setLanguages(*d, d->SourceLanguage, d->TargetLanguage);
    ReferenceDictionary->RenumberSwitch = CurrentAppConst().RenumberCodes;
    // The category dictionaries compare in their own language on both sides.
    setLanguages(*SourceCategories, s, s);
    setLanguages(*TargetCategories, t, t);
    setLanguages(*CommonCategories, LanguageEnglish, LanguageEnglish);

    for (TTransMainDictionary* d : {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get(),
                                    SpDictionary.get(), SnwDictionary.get()}) {
        d->SetFullMarkup(m);
        setSpelling(*d, s, t);
    }
    for (TTransMainDictionary* d : {MainDictionary.get(), SzwDictionary.get(), MainDictionary2.get()})
        d->ArticleCutMarker = m.ArticleCutMarker;
    MainDictionary->ParsePhrases = true;
    // The snw and main dictionaries are the models for the CopySettings calls below, so their own
    // settings must be finished before those run.
    SnwDictionary->ParsePhrases = true;
    // Phrases of a main-dictionary headword are looked up in the phrase dictionary.
    MainDictionary->PhraseDictionary = SzwDictionary.get();
    // The other extra dictionaries read their lines as the snw dictionary does, the kind-16 one as the main
    // dictionary (its phrases come from the phrase dictionary too).
    for (TTransMainDictionary* d : {CommonSnwDictionary.get(), SxDictionary.get(), SzDictionary.get()})
        d->CopySettings(*SnwDictionary);
    // Set after CopySettings, so that the copy cannot replace it.
    CommonSnwDictionary->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
    SrDictionary->CopySettings(*MainDictionary);
    SrDictionary->PhraseDictionary = SzwDictionary.get();
    CommonCategories->CompareLanguage = LanguageIndexToNumber(LanguageEnglish);

    setSpelling(*SourceInfo, s, s);
    SourceInfo->QualifierBrackets = m.QualifierBrackets;
    setSpelling(*TargetInfo, t, t);
    RussianInfo->CompareLanguage = 0;
    RussianInfo->SourceInternalSpelling = internalSpelling(LanguageRussian);
    SwmInfo->SourceInternalSpelling = internalSpelling(s);
    SwmInfo->TargetInternalSpelling = false;

    // Comes after the settings above, so that ConfigureStore works with their final values.
    for (TTransDictionary* d : Dictionaries())
        d->ConfigureStore();

    for (auto* leg : {&Translated->FirstLeg, &Translated->SecondLeg}) {
        for (const auto& d : *leg) {
            // A pivot reads the lines of another pair, so markup and spelling come from its own
            // two languages and not from those of the subset.
            const TMarkupCharacters own = GetMarkupCharacters(d->SourceLanguage, d->TargetLanguage);
            setLanguages(*d, d->SourceLanguage, d->TargetLanguage);
            d->SetFullMarkup(own);
            setSpelling(*d, d->SourceLanguage, d->TargetLanguage);
            d->ArticleCutMarker = own.ArticleCutMarker;
            d->ParsePhrases = true;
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
        // A store read from the single-language file keeps only the text meant for this pair.
        for (TTransMainDictionary* d : {SpDictionary.get(), SzDictionary.get()})
            if (d->Store && d->Store->FromFallback) d->ApplyLanguageFilters();
        // Runs last in this branch, so the files receive the expanded, prepared and filtered
        // lines.
        saveConvertedStores();
    }
    // The stores may hold different lines now, and a cached index would return an entry parsed
    // from the old ones.
    for (TTransDictionary* d : Dictionaries())
        d->CachedIndex = -1;
    ResetUserCache();
    Translated->CachedPosition = -1;
}

void TDictionariesSubset::saveConvertedStores() {
    // The folder of the source categories file decides for all the stores: without a "konw" folder
    // there, nothing is written.
    const QString categoriesFile = Set->SourceCategoriesStore->FileName;
    if (categoriesFile.isEmpty() || !QFileInfo(QFileInfo(categoriesFile).absolutePath(), u"konw"_s).isDir())
        return;
    // Each converted store goes to the "konw" folder beside its own file; failures are ignored.
    auto save = [](TBaseDictionaryEntries& store, const QString& fileName) {
        if (fileName.isEmpty()) return;
        const QFileInfo info(fileName);
        const QString target = QDir(info.absolutePath()).filePath(u"konw/"_s + info.fileName());
        store.Save(target, true);
    };
    save(*Set->SourceCategoriesStore, Set->SourceCategoriesStore->FileName);
    save(*Set->CommonCategoriesStore, Set->CommonCategoriesStore->FileName);
    save(*Set->CollocationsStore, Set->CollocationsStore->FileName);
    save(*Set->Collocations2Store, Set->Collocations2Store->FileName);
    // A store read from the single-language file is kept under the name of its pair kind.
    for (TBaseDictionaryEntries* store : {Set->SpStore.get(), Set->SzStore.get()}) {
        // The pair's own file needs no filtering, so only a store that came from the
        // single-language file is kept.
        if (!store->FromFallback || store->FileName.isEmpty()) continue;
        // With tryFallback off, the name is the one for the store's own kind and pair. Only its
        // last part is used, joined to the folder the store was read from: "/data/single.27" with
        // pair name "pair.17" ends up as "/data/konw/pair.17".
        const QString pairName =
            QFileInfo(TDictionariesSet::StoreFileName(*store, false, QString(), nullptr)).fileName();
        save(*store, QFileInfo(store->FileName).absolutePath() + u'/' + pairName);
    }
}

// Has to run after the lines of the user store or the main store change. It recomputes where the
// user entries stand in the main dictionary, which the merged list relies on, and forgets the
// cached line. Without a store there is nothing to recompute.
void TDictionariesSubset::ResetUserCache() {
    if (!UserDictionary->Store) return;
    UserDictionary->UpdateMainPositions(true);
    UserDictionary->CachedIndex = -1;
}

} // namespace wf
