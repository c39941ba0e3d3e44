#pragma once

// The dictionaries of one language pair: the entry stores of every kind the pair uses, the user
// dictionaries registered for it and the subsets, independent groups of dictionary objects over the same
// stores (one per window or translation run). A set is created empty by the global collection
// (dictionaries_sets.h) and loaded by the settings object.
//
// Locks: Lock is held through a whole Load (the subsets' AfterLoad included), around LoadUserData,
// SaveUserData, the rename of a user dictionary, SwapMainStores and the change events, and around every
// edit of a subset's user dictionary (each subset's user dictionary takes it as its EditLock), so user
// data is never reloaded, written or edited under a translation run that holds it. It is taken before any
// dictionary object's or store's lock. A translation run that holds it must not wait for the interface
// thread while doing so.
//
// User files: a store with edits not yet written is never emptied by a reload. LoadUserData and
// LoadActiveUserDictionary first write such edits to the file they belong to; when that cannot be done
// the store keeps its lines and its file, and the file is listed in SkippedFiles. A user file that is not
// the UTF-8 text (or, for a scrambled store, the scrambled lines) it should be is not loaded, never
// written back, and listed in UnreadableFiles.

#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/product/product_record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace wf {

class TBaseDictionaryEntries;
class TDictionariesSubset;
class TTransDictionary;

// A change event of a dictionary object: sender, change code, index of the line (-1 for several).
using TDictionaryChangeEvent = std::function<void(TTransDictionary* sender, int changeCode, int index)>;

class TDictionariesSet : private TUserDictionaryFileOwner {
public:
    // An empty set with every store created (no file opened yet).
    TDictionariesSet(int sourceLanguage, int targetLanguage);
    // Frees every subset first, then the stores and the user-dictionary list.
    ~TDictionariesSet();
    TDictionariesSet(const TDictionariesSet&) = delete;
    TDictionariesSet& operator=(const TDictionariesSet&) = delete;

    // The full name of the data file of a kind for two language indexes:
    //   folder + prefix + data version + "." + code.
    // The folder is the user folder for the user's own kinds when one is given, else the product record's
    // test-data folder in a test build when it is set, else the program's folder; a folder is joined with
    // a "/" when it does not end with one. The prefix is the kind's fixed prefix, or the three-letter code
    // of the first language followed, for kinds with the target code, by that of the second; reference
    // files (kind code "so") get the reference language's code too when the product record's reference
    // language sets hold both languages. When that file is missing, the names of older data versions are
    // tried down to 1 (for version 1: the name without a version number); the first that exists is the
    // result, else the name of the current version. A test build without indexed stores takes the main
    // dictionary (kind 0) from the last of the files prefix + "*" without extension and prefix + "*.txt".
    static QString BuildFileName(int kind, int firstLanguage, int secondLanguage, const QString& userFolder,
                                 int referenceLanguage);
    // BuildFileName for a configured store (its kind and languages); the reference language is the second
    // language of mainStore, or English without one. With tryFallback, a kind-6 or kind-17 store whose file
    // is missing gets the single-language name of kind 26 or 27 instead, and is marked FromFallback when
    // that file exists.
    static QString StoreFileName(TBaseDictionaryEntries& store, bool tryFallback, const QString& userFolder,
                                 const TBaseDictionaryEntries* mainStore);
    // The main dictionary (kind 0) of the set's pair exists.
    bool MainFileExists() const;

    // The subset with the id, or a new one appended (a new subset of a loaded set is made ready at once).
    TDictionariesSubset* GetSubset(int id);
    // The next free id (5, 6, ...); ids below 5 are fixed ids the callers choose.
    int NewSubsetId();
    // Frees the first subset with the id; nothing when there is none.
    void FreeSubset(int id);

    void CreateStores();
    void FreeStores();

    bool IsLoaded();
    // Counts the set as not loaded, so the next opening loads it again (after a load that failed half
    // way); the stores keep what they hold until then.
    void MarkNotLoaded();
    // The kind-0 (main) store, the kind-1 (second main) store holds at least one entry.
    bool HasMainEntries();
    bool HasExtraEntries();

    // Resolves every file name, opens every store of the pair, reads the user's files and the active user
    // dictionary, then refreshes every subset. A file that does not exist leaves its store empty (kinds
    // 0-3, 6 and 21 keep what they held). Nothing is reported for missing or unreadable files.
    void Load(bool full, bool notesOnly, const QString& pairKey, const QString& userFolder, bool onlyIfNewer,
              bool inMemory);
    // Reads the sentence archive and the words not translated (full) or the notes (notesOnly), then the
    // active user dictionary. False when a store kept unwritten edits instead of being read again (see
    // SkippedFiles).
    bool LoadUserData(bool full, bool notesOnly, const QString& userFolder);
    // Writes the user-dictionary list and the user's stores (nothing in program modes 3 and 7). A store is
    // written only when it was read (or had no file) and has changed since; an empty one has its file
    // deleted. A store whose file existed but could not be read is never written or deleted, and a file
    // that another program saved after it was read is not overwritten. False when some store was left
    // unwritten for one of these reasons or the write failed (see SkippedFiles).
    bool SaveUserData(bool full, bool notesOnly);
    // Opens the active entry of UserDictionaries into the user-dictionary store (when there is one), then
    // resets the user caches of every subset. Edits of the store not yet written go to their own file
    // first; when they cannot be written, the store keeps them and its file, the file is listed in
    // SkippedFiles and the result is false.
    bool LoadActiveUserDictionary();
    // Writes the user-dictionary store under the rules of SaveUserData.
    bool SaveUserDictionary();

    // UserDictionaries->RenameDictionary under the set's lock. Renaming the file the user-dictionary store
    // holds moves the store to the new file, so edits not yet written are saved there (the list calls
    // back into the set for this, whoever asks it to rename).
    bool RenameUserDictionary(int index, const QString& fileName, const QString& description);

    // Exchanges the main and the second main store and rebinds the main dictionaries of every subset;
    // twice restores the first order.
    void SwapMainStores();
    void ToggleSecondPass();

    // Installed on every subset's user dictionary: resets the user-dictionary caches of every subset, then
    // calls OnUserDataChange.
    void UserDictionaryChanged(TTransDictionary* sender, int changeCode, int index);
    // Installed on every subset's sentence archive: calls OnArchiveChange.
    void ArchiveChanged(TTransDictionary* sender, int changeCode, int index);

    std::vector<std::unique_ptr<TDictionariesSubset>> Subsets;
    std::recursive_mutex Lock;
    int NextSubsetId = 5;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    TPairSet FirstLegPairs;
    TPairSet SecondLegPairs;

    // The stores, one per use.
    std::unique_ptr<TBaseDictionaryEntries> MainStore;             // kind 0
    std::unique_ptr<TBaseDictionaryEntries> SecondMainStore;       // kind 1
    std::unique_ptr<TBaseDictionaryEntries> SzwStore;              // kind 2
    std::unique_ptr<TBaseDictionaryEntries> ReferenceStore;        // kind 3
    std::unique_ptr<TBaseDictionaryEntries> SpStore;               // kind 6
    std::unique_ptr<TBaseDictionaryEntries> CollocationsStore;     // kind 10
    std::unique_ptr<TBaseDictionaryEntries> Collocations2Store;    // kind 11
    std::unique_ptr<TBaseDictionaryEntries> SourceCategoriesStore; // kind 8, source language
    std::unique_ptr<TBaseDictionaryEntries> TargetCategoriesStore; // kind 8, target language
    std::unique_ptr<TBaseDictionaryEntries> CommonCategoriesStore; // kind 9
    std::unique_ptr<TBaseDictionaryEntries> UserStore;             // kind 4
    std::unique_ptr<TBaseDictionaryEntries> SentenceArchiveStore;  // kind 12
    std::unique_ptr<TBaseDictionaryEntries> NotTranslatedStore;    // kind 18
    std::unique_ptr<TBaseDictionaryEntries> NotesStore;            // kind 24
    std::unique_ptr<TBaseDictionaryEntries> SourceInfoStore;       // kind 19
    std::unique_ptr<TBaseDictionaryEntries> TargetInfoStore;       // kind 20
    std::unique_ptr<TBaseDictionaryEntries> SnwStore;              // kind 13
    std::unique_ptr<TBaseDictionaryEntries> CommonSnwStore;        // kind 14
    std::unique_ptr<TBaseDictionaryEntries> SxStore;               // kind 15
    std::unique_ptr<TBaseDictionaryEntries> SrStore;               // kind 16
    std::unique_ptr<TBaseDictionaryEntries> SzStore;               // kind 17
    std::unique_ptr<TBaseDictionaryEntries> RussianInfoStore;      // kind 21
    std::unique_ptr<TBaseDictionaryEntries> SwmInfoStore;          // kind 25

    std::unique_ptr<TUserDictionariesSettings> UserDictionaries;
    TDictionaryChangeEvent OnArchiveChange;
    TDictionaryChangeEvent OnUserDataChange;
    bool SecondPassActive = false;

    // The user files the last SaveUserData or SaveUserDictionary left unwritten, or whose unwritten edits
    // the last LoadUserData or LoadActiveUserDictionary kept instead of reading the file again.
    QStringList SkippedFiles;
    // The user files the last reads found in a wrong encoding (not UTF-8, or plain text where scrambled
    // lines were expected); they are left untouched and their stores stay empty.
    QStringList UnreadableFiles;

private:
    // What is known of a user store's file since it was last read or written.
    struct UserFileState {
        enum class State { NotRead, Read, ReadFailed };
        State state = State::NotRead;
        QStringList lines; // the stored lines as read or written, to tell whether they changed
        QDateTime age;     // the file's last write when read or written; invalid when there was none
    };

    void assignIdentities();
    // Reads the store from the file; false (store untouched) when it holds edits that cannot be written.
    bool openUserStore(TBaseDictionaryEntries& store, const QString& fileName);
    bool saveUserStore(TBaseDictionaryEntries& store);
    // The store holds lines other than those last read or written.
    bool hasUnsavedEdits(TBaseDictionaryEntries& store);
    bool loadActiveUserDictionary();
    // The list renamed a user dictionary's file: a store open on the old file moves to the new one.
    void UserDictionaryFileRenamed(const QString& oldName, const QString& newName) override;

    bool m_loaded = false;
    std::map<const TBaseDictionaryEntries*, UserFileState> m_userFiles;
};

} // namespace wf
