/*
 * Owns the dictionary stores of one language pair and the subsets that look words up in them, and
 * carries user edits between memory and files. Load opens the stores, then the user data, and
 * finally tells the subsets. For a user store, m_userFiles keeps the lines last read or written
 * and the file's age; saving compares both with the present state to find edits and to spot a file
 * changed elsewhere. Lock guards loading, saving and swapping, and must be recursive, because Load
 * holds it while calling LoadUserData, which takes it again.
 */
#include "dictionary/sets/dictionaries_set.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionary_texts.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/program_modes.h"
#include "foundation/text/letter_classes.h"

#include <QFileInfo>

namespace wf {

namespace {

// In the plugin and file translator modes user files are read but not written, and the save
// methods then report success without doing anything.
bool writesUserFiles() {
    const int mode = ProgramMode();
    return mode != ProgramModePlugin && mode != ProgramModeFileTranslator;
}

// Null for a store that is not a line list. The callers take that as having no edits, so such a
// store is neither saved nor able to block a read.
const QStringList* storedLines(TBaseDictionaryEntries& store) {
    auto* list = dynamic_cast<TDictionaryEntriesLocalList*>(&store);
    return list ? &list->List : nullptr;
}

} // namespace

// The languages are set before CreateStores runs, since the stores take their identities from
// them.
TDictionariesSet::TDictionariesSet(int sourceLanguage, int targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage),
      UserDictionaries(std::make_unique<TUserDictionariesSettings>()) {
    CreateStores();
    UserDictionaries->SetFileOwner(this);
}

// Subsets go first because their dictionaries hold plain pointers to the stores.
TDictionariesSet::~TDictionariesSet() {
    Subsets.clear();
    FreeStores();
}

void TDictionariesSet::CreateStores() {
    MainStore = CreateEntryStore(0);
    SecondMainStore = CreateEntryStore(1);
    SzwStore = CreateEntryStore(2);
    ReferenceStore = CreateEntryStore(3);
    SpStore = CreateEntryStore(6);
    CollocationsStore = CreateEntryStore(10);
    Collocations2Store = CreateEntryStore(11);
    // Two stores of the same kind 8: assignIdentities tells them apart by giving the second the
    // reversed language pair.
    SourceCategoriesStore = CreateEntryStore(8);
    TargetCategoriesStore = CreateEntryStore(8);
    CommonCategoriesStore = CreateEntryStore(9);
    UserStore = CreateEntryStore(4);
    SentenceArchiveStore = CreateEntryStore(12);
    NotTranslatedStore = CreateEntryStore(18);
    NotesStore = CreateEntryStore(24);
    SourceInfoStore = CreateEntryStore(19);
    TargetInfoStore = CreateEntryStore(20);
    SnwStore = CreateEntryStore(13);
    CommonSnwStore = CreateEntryStore(14);
    SxStore = CreateEntryStore(15);
    SrStore = CreateEntryStore(16);
    SzStore = CreateEntryStore(17);
    RussianInfoStore = CreateEntryStore(21);
    SwmInfoStore = CreateEntryStore(25);
    // The map is keyed by store address, so entries of earlier stores must not be taken for the
    // new ones. Until openUserStore makes an entry, saveUserStore writes nothing for a store.
    m_userFiles.clear();
    assignIdentities();
}

// Ties the kind to the member, not to the object. Load calls this again, so stores exchanged by
// SwapMainStores get the identity of the place they now hold before their file names are worked
// out.
void TDictionariesSet::assignIdentities() {
    const int product = CurrentProductId();
    const int s = SourceLanguage;
    const int t = TargetLanguage;
    MainStore->SetIdentity(product, 0, s, t);
    SecondMainStore->SetIdentity(product, 1, s, t);
    SzwStore->SetIdentity(product, 2, s, t);
    // The second language repeats the source because this store does not depend on the target. In
    // the same way the stores of kinds 9 and 21 are fixed to English and Russian whatever the
    // pair.
    ReferenceStore->SetIdentity(product, 3, s, s);
    UserStore->SetIdentity(product, 4, s, t);
    SpStore->SetIdentity(product, 6, s, t);
    SourceCategoriesStore->SetIdentity(product, 8, s, t);
    TargetCategoriesStore->SetIdentity(product, 8, t, s);
    CommonCategoriesStore->SetIdentity(product, 9, LanguageEnglish, LanguageEnglish);
    CollocationsStore->SetIdentity(product, 10, s, t);
    Collocations2Store->SetIdentity(product, 11, s, t);
    SentenceArchiveStore->SetIdentity(product, 12, s, t);
    SnwStore->SetIdentity(product, 13, s, t);
    CommonSnwStore->SetIdentity(product, 14, s, t);
    SxStore->SetIdentity(product, 15, s, t);
    SrStore->SetIdentity(product, 16, s, t);
    SzStore->SetIdentity(product, 17, s, t);
    NotTranslatedStore->SetIdentity(product, 18, s, t);
    SourceInfoStore->SetIdentity(product, 19, s, t);
    TargetInfoStore->SetIdentity(product, 20, t, s);
    RussianInfoStore->SetIdentity(product, 21, LanguageRussian, LanguageRussian);
    NotesStore->SetIdentity(product, 24, s, t);
    SwmInfoStore->SetIdentity(product, 25, s, t);
}

// The file states are dropped before the stores, as their keys are the stores' addresses.
void TDictionariesSet::FreeStores() {
    m_userFiles.clear();
    for (auto* store : {&MainStore,
                        &SecondMainStore,
                        &SzwStore,
                        &ReferenceStore,
                        &SpStore,
                        &CollocationsStore,
                        &Collocations2Store,
                        &SourceCategoriesStore,
                        &TargetCategoriesStore,
                        &CommonCategoriesStore,
                        &UserStore,
                        &SentenceArchiveStore,
                        &NotTranslatedStore,
                        &NotesStore,
                        &SourceInfoStore,
                        &TargetInfoStore,
                        &SnwStore,
                        &CommonSnwStore,
                        &SxStore,
                        &SrStore,
                        &SzStore,
                        &RussianInfoStore,
                        &SwmInfoStore})
        store->reset();
}

// Finds the subset with this id or makes it. The set keeps ownership, and the pointer stays valid
// while other subsets are added, until FreeSubset or the destructor removes it.
TDictionariesSubset* TDictionariesSet::GetSubset(int id) {
    std::lock_guard guard(Lock);
    for (const auto& subset : Subsets)
        if (subset->Id == id) return subset.get();
    Subsets.push_back(std::make_unique<TDictionariesSubset>(this, SourceLanguage, TargetLanguage, id));
    TDictionariesSubset* subset = Subsets.back().get();
    // Load notifies just the subsets that exist when it runs, so one made later has to be notified
    // here. One made before loading waits for Load.
    if (m_loaded) subset->AfterLoad();
    return subset;
}

// Reserves a number without creating a subset; GetSubset does that. The increment happens under
// the lock so that two threads cannot get the same id.
int TDictionariesSet::NewSubsetId() {
    std::lock_guard guard(Lock);
    return NextSubsetId++;
}

// Pointers that GetSubset returned for this id dangle afterwards. An unknown id changes nothing.
void TDictionariesSet::FreeSubset(int id) {
    std::lock_guard guard(Lock);
    for (auto it = Subsets.begin(); it != Subsets.end(); ++it) {
        if ((*it)->Id == id) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            Subsets.erase(it);
            return;
        }
    }
}

bool TDictionariesSet::IsLoaded() {
    std::lock_guard guard(Lock);
    return m_loaded;
}

// Clears the flag alone: the stores keep their contents, and subsets made from now on wait for the
// next Load.
void TDictionariesSet::MarkNotLoaded() {
    std::lock_guard guard(Lock);
    m_loaded = false;
}

bool TDictionariesSet::HasMainEntries() {
    std::lock_guard guard(Lock);
    return MainStore->Count() > 0;
}

bool TDictionariesSet::HasExtraEntries() {
    std::lock_guard guard(Lock);
    return SecondMainStore->Count() > 0;
}

void TDictionariesSet::Load(bool full, bool notesOnly, const QString& pairKey, const QString& userFolder,
                            bool onlyIfNewer, bool inMemory) {
    std::lock_guard guard(Lock);

    // The settings come first because the user dictionary opened at the end is found through their
    // Active index and its Location.
    UserDictionaries->LoadFromRegistry(
        pairKey, BuildFileName(KindUser, SourceLanguage, TargetLanguage, userFolder, LanguageEnglish),
        GetDictionaryText(AppFunctions().LoadGuiLanguage(false, ProgramMode())), false);

    assignIdentities();

    // With clear set, nothing of an earlier load remains even if the file does not open.
    // tryFallback affects the choice of file name and is not passed to Open.
    auto open = [&](TBaseDictionaryEntries& store, bool clear, bool tryFallback, bool newer, bool memory,
                    const TBaseDictionaryEntries* mainStore = nullptr) {
        if (clear) store.Clear();
        store.Open(StoreFileName(store, tryFallback, userFolder, mainStore), newer, memory);
    };

    open(*MainStore, false, false, onlyIfNewer, inMemory);
    open(*SecondMainStore, false, false, onlyIfNewer, inMemory);
    open(*SzwStore, false, false, onlyIfNewer, inMemory);
    // The file name is chosen with the main store at hand, so the main store is opened before this
    // one.
    if (full) open(*ReferenceStore, false, false, onlyIfNewer, inMemory, MainStore.get());

    open(*SourceInfoStore, true, false, onlyIfNewer, true);
    open(*TargetInfoStore, true, false, onlyIfNewer, true);
    open(*RussianInfoStore, false, false, onlyIfNewer, true);
    open(*SwmInfoStore, true, false, onlyIfNewer, inMemory);
    open(*SnwStore, true, false, onlyIfNewer, inMemory);
    open(*CommonSnwStore, true, false, onlyIfNewer, inMemory);

    // Emptied outside the condition, so a load that is not full leaves no entries from an earlier
    // full one.
    SxStore->Clear();
    SrStore->Clear();
    SzStore->Clear();
    if (full) {
        open(*SxStore, false, false, onlyIfNewer, inMemory);
        open(*SrStore, false, true, onlyIfNewer, inMemory);
        open(*SzStore, false, true, onlyIfNewer, inMemory);

        open(*SpStore, false, true, onlyIfNewer, true);
        // From here on the stores are cleared and opened with fixed flags, whatever onlyIfNewer
        // and inMemory say.
        open(*CollocationsStore, true, false, true, true);
        open(*Collocations2Store, true, false, true, true);
        open(*SourceCategoriesStore, true, false, true, true);
        open(*TargetCategoriesStore, true, false, true, true);
        open(*CommonCategoriesStore, true, false, true, true);
    }

    LoadUserData(full, notesOnly, userFolder);
    // Set before the subsets are notified, so that code run from AfterLoad on this thread already
    // sees the set as loaded.
    m_loaded = true;
    for (const auto& subset : Subsets)
        subset->AfterLoad();
}

// Compares the whole list with the one kept at the last read or save, so an edit that was undone
// again does not count.
bool TDictionariesSet::hasUnsavedEdits(TBaseDictionaryEntries& store) {
    const auto found = m_userFiles.find(&store);
    // Lines added to a store whose file could not be read have nowhere to go: they never block a read.
    if (found == m_userFiles.end() || found->second.state != UserFileState::State::Read) return false;
    const QStringList* lines = storedLines(store);
    return lines && *lines != found->second.lines;
}

// Returns false when pending edits could not be saved; the store and its edits are then left as
// they were. A file that fails to read still gives true, the failure being kept in the state.
bool TDictionariesSet::openUserStore(TBaseDictionaryEntries& store, const QString& fileName) {
    // Edits not yet written go to the file they were made for before the store is emptied.
    if (writesUserFiles() && hasUnsavedEdits(store) && !saveUserStore(store)) return false;
    store.Clear();
    UserFileState& state = m_userFiles[&store];
    // The age is taken before reading: a file changed meanwhile then counts as newer, never as read.
    const QFileInfo info(fileName);
    // A missing file leaves the age invalid, which saveUserStore later uses to recognise a file
    // that has appeared since.
    const bool existed = !fileName.isEmpty() && info.isFile();
    state.age = existed ? info.lastModified() : QDateTime();
    const bool opened = store.Open(fileName, true, true);
    // A missing file counts as read and empty, so a new dictionary can be saved under that name. A
    // file that exists but fails to open is marked ReadFailed, which stops a save from replacing
    // contents that were not loaded.
    state.state = existed && !opened ? UserFileState::State::ReadFailed : UserFileState::State::Read;
    if (existed && !opened) {
        const auto* local = dynamic_cast<TBaseDictionaryEntriesLocal*>(&store);
        if (local && (local->LoadError == TBaseDictionaryEntriesLocal::LoadErrorNotUtf8 ||
                      local->LoadError == TBaseDictionaryEntriesLocal::LoadErrorNotScrambled))
            UnreadableFiles.append(fileName);
    }
    // Taken after Open, so the lines that came from the file are the reference and only later
    // changes count as edits.
    const QStringList* lines = storedLines(store);
    state.lines = lines ? *lines : QStringList();
    return true;
}

// A full load opens the archive and the not-translated list, and notesOnly matters only without
// full. The active user dictionary is opened in either case.
bool TDictionariesSet::LoadUserData(bool full, bool notesOnly, const QString& userFolder) {
    std::lock_guard guard(Lock);
    SkippedFiles.clear();
    UnreadableFiles.clear();
    bool ok = true;
    if (full) {
        // The call stands before "&& ok" so that a failure of one store does not keep the next
        // from being opened.
        ok = openUserStore(*SentenceArchiveStore,
                           StoreFileName(*SentenceArchiveStore, false, userFolder, nullptr)) &&
             ok;
        ok = openUserStore(*NotTranslatedStore,
                           StoreFileName(*NotTranslatedStore, false, userFolder, nullptr)) &&
             ok;
    } else if (notesOnly) {
        ok = openUserStore(*NotesStore, StoreFileName(*NotesStore, false, userFolder, nullptr)) && ok;
    }
    return loadActiveUserDictionary() && ok;
}

// Starts new lists of skipped and unreadable files. The private method of nearly the same name
// does not, or it would lose what LoadUserData has just gathered from the other stores.
bool TDictionariesSet::LoadActiveUserDictionary() {
    std::lock_guard guard(Lock);
    SkippedFiles.clear();
    UnreadableFiles.clear();
    return loadActiveUserDictionary();
}

bool TDictionariesSet::loadActiveUserDictionary() {
    bool ok = true;
    // Without an active dictionary the user store keeps what it holds and the result is still
    // true.
    if (const TUserDictionarySettings* active = UserDictionaries->Items(UserDictionaries->Active))
        ok = openUserStore(*UserStore, active->Location);
    // The caches are reset even when the opening failed.
    for (const auto& subset : Subsets)
        subset->ResetUserCache();
    return ok;
}

bool TDictionariesSet::RenameUserDictionary(int index, const QString& fileName, const QString& description) {
    std::lock_guard guard(Lock);
    return UserDictionaries->RenameDictionary(index, fileName, description);
}

// Moves stores over to a file that has already been renamed, without reading it again.
void TDictionariesSet::UserDictionaryFileRenamed(const QString& oldName, const QString& newName) {
    std::lock_guard guard(Lock);
    for (auto& [store, state] : m_userFiles) {
        auto* local = dynamic_cast<TBaseDictionaryEntriesLocal*>(const_cast<TBaseDictionaryEntries*>(store));
        // The names are compared without regard to case. A store without a file is passed over, so
        // an empty old name cannot match it.
        if (!local || local->FileName.isEmpty() || LowerText(local->FileName) != LowerText(oldName)) continue;
        // The new file holds what the old one held: the lines last read stay the reference, so edits not
        // yet written are still seen as such and go to the new file.
        std::lock_guard storeGuard(local->Lock);
        local->FileName = newName;
        const QFileInfo moved(newName);
        // Without the new age, a later save could take the renamed file for one changed elsewhere
        // and skip it.
        state.age = moved.exists() ? moved.lastModified() : QDateTime();
        local->FileAge = state.age;
    }
}

// True means the file was written or nothing needed writing. On false the file name has been added
// to SkippedFiles and the edits stay in memory, still counted as unsaved.
bool TDictionariesSet::saveUserStore(TBaseDictionaryEntries& store) {
    const auto found = m_userFiles.find(&store);
    const QString fileName = store.FileName;
    if (found == m_userFiles.end() || fileName.isEmpty()) return true; // never read: nothing to write
    UserFileState& state = found->second;
    if (state.state == UserFileState::State::ReadFailed) {
        SkippedFiles.append(fileName);
        return false;
    }
    const QStringList* lines = storedLines(store);
    if (!lines || *lines == state.lines) return true; // unchanged
    // A file written by another program after this store read it is theirs to keep.
    const QFileInfo info(fileName);
    // With a kept age of 9:00, a file modified at 9:05 is skipped. An invalid age means there was
    // no file at reading time, so one that exists now came from elsewhere.
    if (info.exists() && (!state.age.isValid() || info.lastModified() > state.age)) {
        SkippedFiles.append(fileName);
        return false;
    }
    bool written = true;
    // An empty store removes its file instead of writing an empty one; if there is no file, that
    // already counts as done.
    if (store.Count() == 0) {
        if (info.exists()) written = store.DeleteFile(fileName);
    } else {
        written = store.Save(fileName, false);
    }
    if (!written) {
        SkippedFiles.append(fileName);
        return false;
    }
    // Lines and age are renewed together after a success: the lines so that the next save finds
    // nothing to do, the age so that this write is not taken for another program's.
    state.lines = *lines;
    const QFileInfo now(fileName);
    state.age = now.exists() ? now.lastModified() : QDateTime();
    return true;
}

bool TDictionariesSet::SaveUserDictionary() {
    if (!writesUserFiles()) return true;
    std::lock_guard guard(Lock);
    SkippedFiles.clear();
    return saveUserStore(*UserStore);
}

// The list of dictionaries is stored even if a store then fails to save. As in LoadUserData, each
// save is called before "&& ok" so that a failure does not hold back the others.
bool TDictionariesSet::SaveUserData(bool full, bool notesOnly) {
    if (!writesUserFiles()) return true;
    std::lock_guard guard(Lock);
    SkippedFiles.clear();
    UserDictionaries->SaveToRegistry();
    bool ok = saveUserStore(*UserStore);
    if (full) {
        ok = saveUserStore(*SentenceArchiveStore) && ok;
        ok = saveUserStore(*NotTranslatedStore) && ok;
    } else if (notesOnly) {
        ok = saveUserStore(*NotesStore) && ok;
    }
    return ok;
}

// Exchanges the owners, not the contents, so every subset must be pointed at the new main store.
// Both of its main dictionaries use that one.
void TDictionariesSet::SwapMainStores() {
    std::lock_guard guard(Lock);
    std::swap(MainStore, SecondMainStore);
    for (const auto& subset : Subsets) {
        for (TTransDictionary* dictionary : {subset->MainDictionary.get(), subset->MainDictionary2.get()}) {
            dictionary->SetStore(MainStore.get());
            // A cached index is a position in the former store and would name a different entry in
            // this one.
            dictionary->CachedIndex = -1;
        }
    }
}

void TDictionariesSet::ToggleSecondPass() {
    SecondPassActive = !SecondPassActive;
}

// An edit can shift positions in the user store shared by the subsets, so the cached index is
// dropped in all of them, not just in the sender. The handler runs with Lock held and must not
// wait for a thread that needs this set.
void TDictionariesSet::UserDictionaryChanged(TTransDictionary* sender, int changeCode, int index) {
    std::lock_guard guard(Lock);
    for (const auto& subset : Subsets)
        subset->UserDictionary->CachedIndex = -1;
    if (OnUserDataChange) OnUserDataChange(sender, changeCode, index);
}

// Passes the change on without touching cached indexes and without taking Lock.
void TDictionariesSet::ArchiveChanged(TTransDictionary* sender, int changeCode, int index) {
    if (OnArchiveChange) OnArchiveChange(sender, changeCode, index);
}

} // namespace wf
