/*
 * Runs dictionary sets against real files in temporary folders: tests write a pair's files, load
 * the set, look words up or edit through its subsets, then compare store contents and the bytes on
 * disk. The stores belong to the set and are shared by its subsets, while a subset's dictionaries
 * keep positions of their own; many checks therefore change something through one subset and look
 * at another. Saving is tested as much for what it must leave alone, such as files changed
 * elsewhere or not readable, as for what it writes. The locking tests hold the set's lock and
 * watch a second thread wait for it.
 */
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionary_texts.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/program_modes.h"
#include "platform/registry_store.h"
#include "store_fixtures.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/qstring_printer.h"
#include "tests/thread_waits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The registry key handed to Load. The list of user dictionaries is stored below it in numbered
// subkeys, such as "\\Dictionary1" for the entry at index 1.
const QString PairKey = u"Software\\Orbelianworks\\Wrenfield\\ENGDEU"_s;

// A pair's data files in one temporary folder, the user's files in another, an in-memory settings store
// and a test-build product record that reads its data from the first folder.
class DictionariesSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(user.isValid());
        registry = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(registry);
        useRecord(false);
        // The program mode is global state, so it is read before being changed, and TearDown puts
        // it back even when a test has switched modes several times.
        savedMode = ProgramMode();
        SetProgramMode(ProgramModeTranslator);
    }
    void TearDown() override {
        SetProgramMode(savedMode);
        setRegistryStore(nullptr);
    }

    // With indexed set, the main dictionary opens as an indexed file and the user's files are read
    // and written scrambled. Tests that want this call it before they build the set.
    void useRecord(bool indexed) {
        // The old guard is destroyed before the new one is built. A plain assignment would
        // construct the new guard first and run the old destructor afterwards, so whatever that
        // one puts back would land on top of the new record.
        guard.reset();
        TOBWAppConst record = testing::testBuildRecord();
        record.TestDataFolder = data.path();
        record.IndexedStores = indexed;
        guard = std::make_unique<testing::ProductRecordGuard>(record);
    }

    // Kinds that belong to one language are addressed by passing that language twice, as with
    // kinds 3, 19 and 21 below.
    QString fileOf(int kind, int first = LanguageEnglish, int second = LanguageGerman) const {
        return TDictionariesSet::BuildFileName(kind, first, second, user.path(), LanguageGerman);
    }
    // A text file with a byte-order mark and CR LF lines.
    static void writeLines(const QString& path, const QStringList& lines) {
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        testing::writeBytes(path, bytes);
    }
    static QStringList readLines(const QString& path) {
        QByteArray bytes = testing::readBytes(path);
        // The mark is optional here because saved files are read back as well. Empty parts are
        // skipped, so the final CR LF adds no line and the size of the result counts the lines
        // that have content.
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        return QString::fromUtf8(bytes).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    static QString lookUp(TTransDictionary& dictionary, const QString& word) {
        int index = -1;
        return dictionary.FindWord(word, index) ? dictionary.GetLine(index) : u"<none>"_s;
    }

    // The English-German pair: main and second main dictionaries, the source information store, the
    // sentence archive, the words not translated and the default user dictionary.
    void writePair() {
        writeLines(fileOf(0), {u"dog_Hund"_s, u"house_Haus"_s, u"tree_Baum"_s});
        writeLines(fileOf(1), {u"house_Gebäude"_s});
        writeLines(fileOf(19, LanguageEnglish, LanguageEnglish), {u"info_one"_s});
        writeLines(fileOf(4), {u"cat_Katze"_s});
        // The character 0x14 separates a sentence from its translation. The literal is split after
        // it because a hex escape takes in all hex digits that follow, and the "E" of "Ein" would
        // become part of the character.
        writeLines(fileOf(12), {u"A sentence.\x14"
                                "Ein Satz."_s});
        writeLines(fileOf(18), {u"gizmo_"_s});
    }

    TDictionariesSet& loadedSet(bool full = true, bool notesOnly = false) {
        // A second call replaces the set and destroys the previous one, so references and subset
        // pointers taken from the earlier set must not be used afterwards.
        set = std::make_unique<TDictionariesSet>(LanguageEnglish, LanguageGerman);
        set->Load(full, notesOnly, PairKey, user.path(), false, true);
        return *set;
    }

    // Members are destroyed in reverse order of declaration: first the set, then the record guard,
    // the registry and finally the two folders. The set therefore goes while its record and files
    // still exist.
    QTemporaryDir data;
    QTemporaryDir user;
    std::shared_ptr<MemoryRegistryStore> registry;
    std::unique_ptr<testing::ProductRecordGuard> guard;
    std::unique_ptr<TDictionariesSet> set;
    int savedMode = 0;
};

TEST_F(DictionariesSetTest, SetsOfTheSameAndTheReversedPair) {
    TDictionariesSets sets;
    TDictionariesSet* enDe = sets.SetForLanguages(LanguageEnglish, LanguageGerman);
    EXPECT_EQ(sets.SetForLanguages(LanguageEnglish, LanguageGerman), enDe);
    // Direction matters: German-English gets a set of its own, and asking for English-German again
    // returns the existing one.
    TDictionariesSet* deEn = sets.SetForLanguages(LanguageGerman, LanguageEnglish);
    EXPECT_NE(deEn, enDe);
    EXPECT_EQ(deEn->SourceLanguage, LanguageGerman);
    EXPECT_EQ(sets.SetForPair(EncodeLanguagePair(LanguageEnglish, LanguageGerman)), enDe);
    EXPECT_EQ(sets.Count(), 2);
    EXPECT_EQ(sets.Items(1)->Set.get(), deEn);
    EXPECT_EQ(sets.Items(2), nullptr);
    // Asking for a set creates it without reading files; that is left to Load.
    EXPECT_FALSE(enDe->IsLoaded());
    EXPECT_FALSE(enDe->HasMainEntries());

    // Ids start at 5 and are counted for each set separately, so the reversed pair begins at 5
    // again.
    EXPECT_EQ(sets.NewSubsetId(LanguageEnglish, LanguageGerman), 5);
    EXPECT_EQ(sets.NewSubsetId(LanguageEnglish, LanguageGerman), 6);
    EXPECT_EQ(sets.NewSubsetId(LanguageGerman, LanguageEnglish), 5);

    TDictionariesSubset* subset = sets.SubsetForLanguages(LanguageEnglish, LanguageGerman, 5);
    EXPECT_EQ(subset->Id, 5);
    EXPECT_EQ(subset->Set, enDe);
    EXPECT_EQ(sets.SubsetForPair(EncodeLanguagePair(LanguageEnglish, LanguageGerman), 5), subset);
    EXPECT_NE(enDe->GetSubset(4), subset);
    // The set holds subsets 5 and 4. The id 6 handed out above reserved a number but created no
    // subset.
    EXPECT_EQ(enDe->Subsets.size(), 2u);
    enDe->FreeSubset(99); // none: nothing happens
    // Release takes the subset out of its set's list, so the pointer must be treated as gone from
    // here on.
    subset->Release();
    EXPECT_EQ(enDe->Subsets.size(), 1u);
    EXPECT_EQ(enDe->Subsets.front()->Id, 4);

    sets.Clear();
    EXPECT_EQ(sets.Count(), 0);
}

TEST_F(DictionariesSetTest, LoadsAPairAndLooksWordsUpThroughASubset) {
    writePair();
    TDictionariesSet& s = loadedSet();
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_TRUE(s.HasMainEntries());
    EXPECT_TRUE(s.HasExtraEntries());
    // A store's identity combines product, kind and languages. Kind 20 names the target language
    // first, and kind 21 is Russian on both sides even for this English-German pair.
    EXPECT_EQ(s.MainStore->Identity, BuildStoreId(CurrentProductId(), 0, LanguageEnglish, LanguageGerman));
    EXPECT_EQ(s.ReferenceStore->Identity,
              BuildStoreId(CurrentProductId(), 3, LanguageEnglish, LanguageEnglish));
    EXPECT_EQ(s.TargetInfoStore->Identity,
              BuildStoreId(CurrentProductId(), 20, LanguageGerman, LanguageEnglish));
    EXPECT_EQ(s.RussianInfoStore->Identity,
              BuildStoreId(CurrentProductId(), 21, LanguageRussian, LanguageRussian));

    // The default user dictionary was registered and opened.
    ASSERT_EQ(s.UserDictionaries->Count(), 1);
    // The registry starts out empty, so Load itself enters the pair's kind-4 file as entry 0 and
    // makes it the active one.
    EXPECT_EQ(s.UserDictionaries->Items(0)->Location, fileOf(4));
    EXPECT_EQ(s.UserDictionaries->Active, 0);

    TDictionariesSubset* subset = s.GetSubset(s.NewSubsetId());
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"house"_s), u"Haus"_s);
    // "tree" stands in the kind-0 file but not in the kind-1 file, so finding it here shows that
    // MainDictionary2 is another view of the main store and not a view of the second main store.
    EXPECT_EQ(lookUp(*subset->MainDictionary2, u"tree"_s), u"Baum"_s);
    EXPECT_EQ(lookUp(*subset->UserDictionary, u"cat"_s), u"Katze"_s);
    EXPECT_EQ(lookUp(*subset->SourceInfo, u"info"_s), u"one"_s);
    EXPECT_EQ(lookUp(*subset->NotTranslatedWords, u"gizmo"_s), u""_s);
    EXPECT_EQ(subset->SentenceArchive->Count(), 1);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"cat"_s), u"<none>"_s);
    // A subset created after the load is ready at once; a second one has positions of its own.
    TDictionariesSubset* other = s.GetSubset(s.NewSubsetId());
    // -1 means that no position is cached. The lookups through the first subset have left this one
    // untouched, although both read the same store.
    EXPECT_EQ(other->MainDictionary->CachedIndex, -1);
    EXPECT_EQ(lookUp(*other->MainDictionary, u"dog"_s), u"Hund"_s);
    EXPECT_NE(other->MainDictionary.get(), subset->MainDictionary.get());
    EXPECT_EQ(other->MainDictionary->Store, subset->MainDictionary->Store);

    // The window's list: main, user and the two snw dictionaries; no pivot dictionaries for this pair.
    ASSERT_EQ(subset->Displayed->Count(), 4);
    EXPECT_EQ(subset->Displayed->Items(1), subset->UserDictionary.get());
    // The order is main, user, kind 13, kind 14. These positions also appear as the dictionary
    // numbers in the references that CollectEntries returns.
    EXPECT_EQ(subset->Displayed->IndexOfKind(14), 3);
    EXPECT_EQ(subset->Displayed->IndexOfKind(6), -1);
    EXPECT_EQ(subset->Displayed->Items(4), nullptr);
    TDictFindOptions request;
    InitFindOptions(u"house"_s, false, request);
    // Without pivot dictionaries there is no first leg to search, so Find fails even for "house",
    // which the main dictionary does contain.
    EXPECT_TRUE(subset->Translated->FirstLeg.empty());
    EXPECT_FALSE(subset->Translated->Find(request));
}

TEST_F(DictionariesSetTest, IndexedMainDictionary) {
    useRecord(true);
    // The indexed source lines separate headword and translation with "|" instead of "_". No user
    // file is written, so the user store starts empty and its file first appears with the save
    // below.
    ASSERT_TRUE(testing::writeIndexedLines(fileOf(0), {u"dog|Hund"_s, u"house|Haus"_s},
                                           LanguageIndexToNumber(LanguageEnglish), true, CurrentProductId(),
                                           1));
    TDictionariesSet& s = loadedSet();
    ASSERT_NE(dynamic_cast<TDictionaryEntriesLocalFile*>(s.MainStore.get()), nullptr);
    // The user store remains a list in memory even with indexed stores, because it has to take
    // edits.
    ASSERT_NE(dynamic_cast<TDictionaryEntriesLocalList*>(s.UserStore.get()), nullptr);
    TDictionariesSubset* subset = s.GetSubset(5);
    EXPECT_TRUE(subset->MainDictionary->Scrambled);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"house"_s), u"Haus"_s);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"dog"_s), u"Hund"_s);

    // The user's own files are scrambled too and read back through the set.
    subset->UserDictionary->Store->Add(u"cat_Katze"_s);
    ASSERT_TRUE(s.SaveUserData(true, false));
    // The raw bytes are searched, since reading through a store would unscramble them and hide a
    // file saved as plain text.
    EXPECT_FALSE(testing::readBytes(fileOf(4)).contains("Katze"));
    // This destroys the first set, so s and subset are dangling from here on. The word can now
    // come from the saved file alone.
    TDictionariesSet& again = loadedSet();
    EXPECT_EQ(lookUp(*again.GetSubset(5)->UserDictionary, u"cat"_s), u"Katze"_s);
}

TEST_F(DictionariesSetTest, ReloadKeepsTheShippedStoresWhoseFilesAreGone) {
    writePair();
    const QString kinds3 = fileOf(3, LanguageEnglish, LanguageEnglish);
    writeLines(kinds3, {u"houses\\house"_s});
    writeLines(fileOf(2), {u"big house_großes Haus"_s});
    writeLines(fileOf(6), {u"old_alt"_s});
    writeLines(fileOf(21, LanguageRussian, LanguageRussian), {u"дом_x"_s});
    writeLines(fileOf(13), {u"a_b"_s});
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* subset = s.GetSubset(5);
    // Stores expected to survive a reload without their files, with the line counts they must
    // keep. The raw pointers stay usable because the reload refills the store objects and does not
    // replace them.
    const std::vector<std::pair<TBaseDictionaryEntries*, int>> kept = {
        {s.MainStore.get(), 3},      {s.SecondMainStore.get(), 1}, {s.SzwStore.get(), 1},
        {s.ReferenceStore.get(), 1}, {s.SpStore.get(), 1},         {s.RussianInfoStore.get(), 1}};
    for (const auto& [store, count] : kept)
        ASSERT_EQ(store->Count(), count) << store->Kind;
    ASSERT_EQ(s.SourceInfoStore->Count(), 1);
    ASSERT_EQ(s.SnwStore->Count(), 1);

    for (const QString& name : {fileOf(0), fileOf(1), fileOf(2), kinds3, fileOf(6),
                                fileOf(21, LanguageRussian, LanguageRussian), fileOf(13)})
        ASSERT_TRUE(QFile::remove(name)) << name.toStdString();
    writeLines(fileOf(19, LanguageEnglish, LanguageEnglish), {u"info_two"_s, u"more_three"_s});
    // A position is planted so that the reload can be seen to reset it; otherwise a stale index
    // might point at the wrong line of a store that was read again.
    subset->MainDictionary->CachedIndex = 2;

    // The fifth argument is true for a reload of a set that is already loaded. Main and reference
    // stores keep their lines when the file is gone, whereas SnwStore is emptied and
    // SourceInfoStore takes the two lines of its new file.
    s.Load(true, false, PairKey, user.path(), true, true);
    for (const auto& [store, count] : kept)
        EXPECT_EQ(store->Count(), count) << store->Kind;
    EXPECT_EQ(s.SourceInfoStore->Count(), 2); // read again
    EXPECT_EQ(s.SnwStore->Count(), 0);        // cleared, its file is gone
    EXPECT_EQ(subset->MainDictionary->CachedIndex, -1);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"house"_s), u"Haus"_s);
}

TEST_F(DictionariesSetTest, SwapMainStoresTwiceRestoresTheStores) {
    writePair();
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* a = s.GetSubset(5);
    TDictionariesSubset* b = s.GetSubset(6);
    TBaseDictionaryEntries* main = s.MainStore.get();
    TBaseDictionaryEntries* second = s.SecondMainStore.get();

    // Index 1 is "house" in the three-line main store but lies past the end of the one-line second
    // store, so a position that outlived the swap would be wrong.
    a->MainDictionary->CachedIndex = 1;
    // The two owning pointers change places and the main dictionaries of both subsets are pointed
    // at the new main store. Dictionaries of other kinds, such as SzwDictionary, keep their store.
    s.SwapMainStores();
    EXPECT_EQ(s.MainStore.get(), second);
    EXPECT_EQ(s.SecondMainStore.get(), main);
    for (TDictionariesSubset* subset : {a, b}) {
        EXPECT_EQ(subset->MainDictionary->Store, second);
        EXPECT_EQ(subset->MainDictionary2->Store, second);
        EXPECT_EQ(subset->MainDictionary->CachedIndex, -1);
        EXPECT_EQ(lookUp(*subset->MainDictionary, u"house"_s), u"Gebäude"_s);
    }
    EXPECT_EQ(a->SzwDictionary->Store, s.SzwStore.get());

    s.SwapMainStores();
    EXPECT_EQ(s.MainStore.get(), main);
    EXPECT_EQ(s.SecondMainStore.get(), second);
    EXPECT_EQ(a->MainDictionary->Store, main);
    // The swap is its own inverse: after two calls both subsets read the original store again,
    // through either main dictionary.
    EXPECT_EQ(lookUp(*b->MainDictionary2, u"house"_s), u"Haus"_s);

    s.ToggleSecondPass();
    EXPECT_TRUE(s.SecondPassActive);
    s.ToggleSecondPass();
    EXPECT_FALSE(s.SecondPassActive);
}

TEST_F(DictionariesSetTest, SavesOnlyWhatWasReadAndChanged) {
    writePair();
    TDictionariesSet& s = loadedSet();
    const QString archive = fileOf(12);
    // The modification time serves as the witness: a rewrite with identical content would not show
    // in the lines but would change the time.
    const QDateTime archiveAge = QFileInfo(archive).lastModified();

    // Nothing changed: nothing is written.
    EXPECT_TRUE(s.SaveUserData(true, false));
    EXPECT_EQ(QFileInfo(archive).lastModified(), archiveAge);

    // An added user-dictionary line is written; the emptied words-not-translated store loses its file.
    s.UserStore->Add(u"mouse_Maus"_s);
    // Clearing a store that was read counts as a change made by the user, so saving removes the
    // file instead of leaving an empty one.
    s.NotTranslatedStore->Clear();
    EXPECT_TRUE(s.SaveUserData(true, false));
    EXPECT_EQ(readLines(fileOf(4)), (QStringList{u"cat_Katze"_s, u"mouse_Maus"_s}));
    EXPECT_FALSE(QFileInfo::exists(fileOf(18)));
    EXPECT_EQ(QFileInfo(archive).lastModified(), archiveAge);

    // A set that was never loaded has nothing to write and deletes nothing.
    TDictionariesSet fresh(LanguageEnglish, LanguageGerman);
    // The stores of this set are empty as well, but they were never read. If saving did not tell
    // this apart from the cleared store above, it would delete the user's files.
    EXPECT_TRUE(fresh.SaveUserData(true, false));
    EXPECT_TRUE(QFileInfo::exists(fileOf(4)));
    EXPECT_TRUE(QFileInfo::exists(archive));
}

TEST_F(DictionariesSetTest, SaveAllWritesTheListsAndStoresOfEverySet) {
    writePair();
    TDictionariesSets sets;
    TDictionariesSet* enDe = sets.SetForLanguages(LanguageEnglish, LanguageGerman);
    sets.SetForLanguages(LanguageGerman, LanguageEnglish); // never loaded: writes nothing
    enDe->Load(true, false, PairKey, user.path(), false, true);
    // Adding a dictionary does not make it active: the next line still goes to the default
    // dictionary's store, which is why fileOf(4) ends up with two lines.
    ASSERT_TRUE(enDe->UserDictionaries->AddDictionary(user.filePath(u"second.txt"_s), u"second"_s, true));
    enDe->UserStore->Add(u"mouse_Maus"_s);
    EXPECT_TRUE(sets.SaveAll(true, false));
    EXPECT_EQ(readLines(fileOf(4)).size(), 2);
    // The entry at index 1 is stored under "Dictionary1", so the list counts from zero. SaveAll
    // writes this list along with the stores.
    auto location = registry->value(RegistryRoot::CurrentUser, PairKey + u"\\Dictionary1"_s, u"Location"_s);
    ASSERT_TRUE(location && location->string());
    EXPECT_EQ(*location->string(), user.filePath(u"second.txt"_s));
    EXPECT_FALSE(QFileInfo::exists(fileOf(4, LanguageGerman, LanguageEnglish)));
}

TEST_F(DictionariesSetTest, NotesOnlyAndTheModesThatNeverWrite) {
    writePair();
    writeLines(fileOf(24), {u"note_text"_s});
    SetProgramMode(ProgramModeDictionary);
    TDictionariesSet& s = loadedSet(false, true);
    EXPECT_EQ(s.NotesStore->Count(), 1);
    EXPECT_EQ(s.SentenceArchiveStore->Count(), 0); // not read in this mode
    s.NotesStore->Add(u"other_note"_s);
    // The archive store is changed without its file having been read. A save would replace the
    // user's sentence with this one line, so the file must still hold its original line
    // afterwards.
    s.SentenceArchiveStore->Add(u"x\x14y"_s);
    EXPECT_TRUE(s.SaveUserData(false, true));
    EXPECT_EQ(readLines(fileOf(24)).size(), 2);
    EXPECT_EQ(readLines(fileOf(12)).size(), 1);

    // In these two modes even emptied stores, which would otherwise cost their files, leave the
    // disk alone. The save still returns true: that means nothing was refused, not that something
    // was written.
    for (int mode : {ProgramModePlugin, ProgramModeFileTranslator}) {
        SetProgramMode(mode);
        s.NotesStore->Clear();
        s.UserStore->Clear();
        EXPECT_TRUE(s.SaveUserData(false, true));
        EXPECT_TRUE(s.SaveUserDictionary());
        EXPECT_EQ(readLines(fileOf(24)).size(), 2);
        EXPECT_TRUE(QFileInfo::exists(fileOf(4)));
    }
}

TEST_F(DictionariesSetTest, AFileAnotherProgramSavedIsNotOverwritten) {
    writePair();
    TDictionariesSet& s = loadedSet();
    s.UserStore->Add(u"mouse_Maus"_s);
    // Another copy of the program saves the same user dictionary meanwhile.
    writeLines(fileOf(4), {u"cat_Katze"_s, u"horse_Pferd"_s});
    QFile file(fileOf(4));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Both writes may fall within one step of the file system's clock. Moving the time a minute
    // ahead makes sure that it differs from the one seen at loading.
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();

    // The save compares the file with the state seen at loading, leaves the other program's
    // version in place and names the file in SkippedFiles. The edit stays in the store.
    EXPECT_FALSE(s.SaveUserData(true, false));
    EXPECT_EQ(s.SkippedFiles, QStringList{fileOf(4)});
    EXPECT_EQ(readLines(fileOf(4)), (QStringList{u"cat_Katze"_s, u"horse_Pferd"_s}));

    // Reading the user data again would drop the edit that could not be written: the store keeps it and
    // reports the file. Once the edit is taken back, reading takes their version; then saving works again.
    EXPECT_FALSE(s.LoadUserData(true, false, user.path()));
    EXPECT_EQ(s.SkippedFiles, QStringList{fileOf(4)});
    ASSERT_EQ(s.UserStore->Count(), 2);
    EXPECT_EQ(s.UserStore->GetEntry(1), u"mouse_Maus"_s);
    // Deleting the added line brings the store back to the content it was read with, so there is
    // no edit left to lose and the reload may take "horse_Pferd" from the file.
    s.UserStore->Delete(1);
    EXPECT_TRUE(s.LoadUserData(true, false, user.path()));
    EXPECT_EQ(s.UserStore->Count(), 2);
    EXPECT_EQ(s.UserStore->GetEntry(1), u"horse_Pferd"_s);
    s.UserStore->Add(u"mouse_Maus"_s);
    // The reload has also taken over the file's new time, so this save is no longer refused and
    // writes cat, horse and mouse.
    EXPECT_TRUE(s.SaveUserDictionary());
    EXPECT_EQ(readLines(fileOf(4)).size(), 3);
}

TEST_F(DictionariesSetTest, AUserFileThatCouldNotBeReadIsNeverSavedBack) {
    writePair();
    // A user dictionary whose file exists but cannot be read: a link to a file whose reading fails.
    const QString broken = user.filePath(u"broken.txt"_s);
    ASSERT_TRUE(QFile::link(u"/proc/self/mem"_s, broken));
    {
        // The probe checks that the file opens but fails while being read. Where the system has no
        // such file, the test is skipped instead of failing for an unrelated reason.
        QFile probe(broken);
        if (!probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no unreadable file on this system";
        probe.readAll();
        if (probe.error() == QFileDevice::NoError) GTEST_SKIP() << "no unreadable file on this system";
    }
    TDictionariesSet& s = loadedSet();
    ASSERT_TRUE(s.UserDictionaries->AddDictionary(broken, u"broken"_s, true));
    // SetActive changes the choice in the list; the store keeps its old content until
    // LoadActiveUserDictionary reads the file.
    s.UserDictionaries->SetActive(1);
    s.LoadActiveUserDictionary();
    EXPECT_EQ(s.UserStore->Count(), 0);

    EXPECT_FALSE(s.SaveUserDictionary());
    EXPECT_EQ(s.SkippedFiles, QStringList{broken});
    // A save that put a new file in this place would turn the link into an ordinary file, so the
    // link still being there shows that nothing was replaced.
    EXPECT_TRUE(QFileInfo(broken).isSymLink());
    // Changes made meanwhile do not replace it either.
    s.UserStore->Add(u"x_y"_s);
    EXPECT_FALSE(s.SaveUserData(true, false));
    EXPECT_TRUE(QFileInfo(broken).isSymLink());

    // Back to the default dictionary: that one loads and saves normally.
    s.UserDictionaries->SetActive(0);
    s.LoadActiveUserDictionary();
    // The line "x_y", which could not be saved, does not hold the store on the broken file: the
    // default dictionary has been read in its place.
    EXPECT_EQ(lookUp(*s.GetSubset(5)->UserDictionary, u"cat"_s), u"Katze"_s);
}

// An edit made through the dictionary window's user dictionary, followed by what the window does next.
TEST_F(DictionariesSetTest, AUserEditSurvivesASwitchAReloadAndARename) {
    writePair();
    TDictionariesSet& s = loadedSet();
    // The reference stays good through the switches and reloads below, since they refill the store
    // and leave the subset and its dictionaries in place.
    TTransMainDictionary& words = *s.GetSubset(5)->UserDictionary;
    const QString other = user.filePath(u"other.txt"_s);
    writeLines(other, {u"bird_Vogel"_s});
    ASSERT_TRUE(s.UserDictionaries->AddDictionary(other, u"other"_s, true));
    // AddEntryRaw returns the new entry's index, or a negative number when nothing was added. A
    // failed ASSERT leaves the lambda but not the test.
    auto addWord = [&](const QString& word, const QString& translation) {
        ASSERT_GE(words.AddEntryRaw(word, translation, QString(), QString(), false, QString(), false, false,
                                    FeatureSet(), 0),
                  0);
    };
    // Comparing the part before the first "_" keeps the checks independent of how AddEntryRaw
    // writes the rest of the line.
    auto headwordsIn = [](const QString& path) {
        QStringList words;
        for (const QString& line : readLines(path))
            words << line.section(u'_', 0, 0).trimmed();
        return words;
    };

    // Switch: the edit goes to the dictionary it was made in before the other one is read.
    addWord(u"mouse"_s, u"Maus"_s);
    s.UserDictionaries->SetActive(1);
    EXPECT_TRUE(s.LoadActiveUserDictionary());
    EXPECT_EQ(headwordsIn(fileOf(4)), (QStringList{u"cat"_s, u"mouse"_s}));
    EXPECT_EQ(lookUp(words, u"bird"_s), u"Vogel"_s);

    // Reload of the user data (another program asked for it): the edit is written first and read back.
    addWord(u"fish"_s, u"Fisch"_s);
    EXPECT_TRUE(s.LoadUserData(true, false, user.path()));
    EXPECT_EQ(headwordsIn(other), (QStringList{u"bird"_s, u"fish"_s}));
    EXPECT_NE(lookUp(words, u"fish"_s), u"<none>"_s);

    // Rename of the active dictionary with an edit not yet saved: the save goes to the new file only.
    addWord(u"ant"_s, u"Ameise"_s);
    const QString renamed = user.filePath(u"renamed.txt"_s);
    // The renamed entry is the active one, so the store's FileName has to follow. If it kept the
    // old path, the next save would bring the old file back beside the new one.
    EXPECT_TRUE(s.RenameUserDictionary(1, renamed, u"renamed"_s));
    EXPECT_EQ(s.UserStore->FileName, renamed);
    EXPECT_TRUE(s.SaveUserData(true, false));
    EXPECT_TRUE(s.SkippedFiles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(other));
    // "ant" was added last but stands first, because new words go to their sorted place and not to
    // the end.
    EXPECT_EQ(headwordsIn(renamed), (QStringList{u"ant"_s, u"bird"_s, u"fish"_s}));

    // The list itself renamed (as the window may do): the store follows as well.
    addWord(u"bee"_s, u"Biene"_s);
    const QString again = user.filePath(u"again.txt"_s);
    // This goes through the list and not through the set, so the store is not told directly. The
    // save must still find the new path and must not create the old file again.
    EXPECT_TRUE(s.UserDictionaries->RenameDictionary(1, again, u"again"_s));
    EXPECT_TRUE(s.SaveUserDictionary());
    EXPECT_FALSE(QFileInfo::exists(renamed));
    EXPECT_EQ(headwordsIn(again), (QStringList{u"ant"_s, u"bee"_s, u"bird"_s, u"fish"_s}));
}

TEST_F(DictionariesSetTest, WrongEncodingUserFilesAreReportedAndLeftAsTheyWere) {
    writePair();
    // A Latin-1 file: "Käse" with the single byte E4.
    const QString latin1 = user.filePath(u"latin1.txt"_s);
    const QByteArray latin1Bytes("cheese_K\xE4se\r\nmilk_Milch\r\n");
    // The bytes are written directly because writeLines would encode the text as UTF-8. In UTF-8
    // the byte E4 announces two continuation bytes, and the "s" that follows is not one.
    testing::writeBytes(latin1, latin1Bytes);
    // The same with a byte-order mark that promises UTF-8.
    const QString marked = user.filePath(u"marked.txt"_s);
    const QByteArray markedBytes = QByteArray("\xEF\xBB\xBF") + latin1Bytes;
    testing::writeBytes(marked, markedBytes);
    // One whose only Latin-1 byte is its very last, with no line break after it.
    const QString ending = user.filePath(u"ending.txt"_s);
    // E9 opens a three-byte UTF-8 sequence that never comes. A decoder can treat this as input
    // still to be continued, so the error shows only if the end of the data is checked as well.
    const QByteArray endingBytes("milk_Milch\r\ncoffee_Caf\xE9");
    testing::writeBytes(ending, endingBytes);

    TDictionariesSet& s = loadedSet();
    for (const QString& path : {latin1, marked, ending}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(s.UserDictionaries->AddDictionary(path, u"old"_s, true));
        s.UserDictionaries->SetActive(s.UserDictionaries->IndexOfFile(path));
        // The result is true although nothing was taken from the file; the failure is reported
        // through UnreadableFiles. That list holds just the current path in every round, so it
        // starts afresh with each load.
        EXPECT_TRUE(s.LoadActiveUserDictionary());
        EXPECT_EQ(s.UnreadableFiles, QStringList{path});
        EXPECT_EQ(s.UserStore->Count(), 0);
        // Neither an edit nor a save replaces the file.
        s.UserStore->Add(u"bread_Brot"_s);
        // The store now holds one line while the file holds text that was never read. Writing
        // would lose that text, so the save is refused and the bytes are compared with the
        // original.
        EXPECT_FALSE(s.SaveUserData(true, false));
        EXPECT_EQ(s.SkippedFiles, QStringList{path});
        EXPECT_EQ(testing::readBytes(path),
                  path == latin1 ? latin1Bytes : path == marked ? markedBytes : endingBytes);
    }
    // A good UTF-8 file, also one holding U+FFFD itself, loads.
    s.UserDictionaries->SetActive(0);
    EXPECT_TRUE(s.LoadActiveUserDictionary());
    EXPECT_TRUE(s.UnreadableFiles.isEmpty());
    // Decoders put U+FFFD in place of bad bytes, so a check that merely looked for this character
    // in the decoded text would reject a valid file.
    writeLines(fileOf(4), {u"odd_\uFFFD"_s});
    s.LoadActiveUserDictionary();
    EXPECT_TRUE(s.UnreadableFiles.isEmpty());
    EXPECT_EQ(s.UserStore->Count(), 1);
}

TEST_F(DictionariesSetTest, APlainFileWhereScrambledLinesBelongIsReported) {
    useRecord(true); // scrambled user files
    writePair();
    // The set is built by hand here because loadedSet loads at once, and the scrambled setting is
    // to be checked before any file is read.
    set = std::make_unique<TDictionariesSet>(LanguageEnglish, LanguageGerman);
    set->GetSubset(5); // configures the stores
    ASSERT_TRUE(set->UserStore->Scrambled);
    set->Load(true, false, PairKey, user.path(), false, true);
    // The pair's user files were all written as plain text.
    EXPECT_EQ(set->UnreadableFiles, (QStringList{fileOf(12), fileOf(18), fileOf(4)}));
    EXPECT_EQ(set->UserStore->Count(), 0);
    // The plain text was not accepted, so the store is empty. Saving it would wipe out the line
    // "cat_Katze", which the next check finds still in place.
    EXPECT_FALSE(set->SaveUserData(true, false));
    EXPECT_EQ(readLines(fileOf(4)), QStringList{u"cat_Katze"_s});

    // The store's own scrambled lines read back.
    const QString scrambled = user.filePath(u"scrambled.txt"_s);
    set->UserStore->Clear();
    set->UserStore->Add(u"dog_Hund"_s);
    // A line with letters outside ASCII shows that scrambling and reading back preserve more than
    // plain letters.
    set->UserStore->Add(u"käse_Käse ü"_s);
    ASSERT_TRUE(set->UserStore->Save(scrambled, false));
    // The first line on disk must differ from the plain text, or reading it back would prove
    // nothing about scrambling. value(0) gives an empty string instead of asserting if there is no
    // line.
    ASSERT_NE(readLines(scrambled).value(0), u"dog_Hund"_s);
    ASSERT_TRUE(set->UserDictionaries->AddDictionary(scrambled, u"scrambled"_s, true));
    set->UserDictionaries->SetActive(1);
    EXPECT_TRUE(set->LoadActiveUserDictionary());
    EXPECT_TRUE(set->UnreadableFiles.isEmpty());
    EXPECT_EQ(set->UserStore->GetEntry(1), u"käse_Käse ü"_s);
}

TEST_F(DictionariesSetTest, TheDefaultUserDictionaryHasItsDescription) {
    writePair();
    TDictionariesSet& s = loadedSet();
    const QString expected = GetDictionaryText(AppFunctions().LoadGuiLanguage(false, ProgramMode()));
    // Without this check, two empty texts would compare equal and the test would pass without a
    // description.
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_GE(s.UserDictionaries->Count(), 1);
    EXPECT_EQ(s.UserDictionaries->Items(0)->Description, expected);
}

// Runs what on a thread of its own while this thread holds the set's lock: it must wait for the lock (the
// thread is seen blocked on it) and have done nothing before the lock is released, and finish after.
void expectWaitsForTheLock(TDictionariesSet& s, const std::function<void()>& what, const std::function<bool()>& done) {
    // A unique_lock is used because it must be released before the join. Joining while still
    // holding the lock would block both threads for good.
    std::unique_lock hold(s.Lock);
    std::atomic<pid_t> thread{0};
    std::atomic<bool> finished{false};
    std::thread other([&] {
        // The id is published before the work starts, as the test thread needs it to see what this
        // thread is blocked on. Zero means that the thread has not got this far yet.
        thread = testing::currentThreadId();
        what();
        finished = true;
    });
    while (thread == 0)
        std::this_thread::yield();
    // These checks are EXPECT and not ASSERT: an early return would destroy a std::thread that has
    // not been joined, which terminates the program.
    EXPECT_TRUE(testing::waitUntilThreadWaitsFor(thread, s.Lock)) << "the thread never asked for the lock";
    EXPECT_FALSE(finished);
    EXPECT_FALSE(done());
    hold.unlock();
    // The join orders the other thread's writes before the checks below, so the callers may read
    // plain variables such as swaps and changed after it.
    other.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(done());
}

TEST_F(DictionariesSetTest, SwapsEventsAndUserEditsWaitForARunHoldingTheSet) {
    writePair();
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* subset = s.GetSubset(5);
    const int before = s.UserStore->Count();
    int swaps = 0;
    // The counter goes up after the swap has returned, so a value of 0 while the lock is held
    // shows that the call has not come through.
    expectWaitsForTheLock(s, [&] { s.SwapMainStores(); ++swaps; }, [&] { return swaps == 1; });
    bool changed = false;
    expectWaitsForTheLock(
        s, [&] { s.UserDictionaryChanged(subset->UserDictionary.get(), 2, -1); changed = true; },
        [&] { return changed; });
    // An edit through a subset's dictionary must take the set's lock by itself. The witness is the
    // shared store's count, which may grow by one only after the release.
    expectWaitsForTheLock(
        s,
        [&] {
            subset->UserDictionary->AddEntryRaw(u"mouse"_s, u"Maus"_s, QString(), QString(), false, QString(), false,
                                                false, FeatureSet(), 0);
        },
        [&] { return s.UserStore->Count() == before + 1; });
}

TEST_F(DictionariesSetTest, UserDataIsNotReloadedUnderARunHoldingTheSet) {
    writePair();
    TDictionariesSet& s = loadedSet();
    std::atomic<bool> reloaded{false};
    // A reload replaces the lines of the user stores, so a run that is reading them under the lock
    // must finish first.
    expectWaitsForTheLock(s, [&] { s.LoadUserData(true, false, user.path()); reloaded = true; },
                          [&] { return reloaded.load(); });
}

TEST_F(DictionariesSetTest, ASubsetCreatedAfterTheLoadHasItsIndexesReady) {
    writePair();
    const QString categories = fileOf(8, LanguageEnglish, LanguageGerman);
    // A name ending in "$" stands for a list of categories that other rows can use:
    // "dog=animal$,pet" expands to mammal, vertebrate and pet.
    writeLines(categories, {u"animal$=mammal,vertebrate"_s, u"dog=animal$,pet"_s});
    // A "konw" folder beside the data asks for the converted files.
    ASSERT_TRUE(QDir(data.path()).mkdir(u"konw"_s));
    TDictionariesSet& s = loadedSet();
    // The subset is first requested after the load, so its category index has to be built at this
    // point and not just for subsets that existed during loading.
    TDictionariesSubset* subset = s.GetSubset(5);
    EXPECT_EQ(subset->SourceCategories->GetCategories(u"dog"_s), u"mammal,vertebrate,pet"_s);
    EXPECT_TRUE(subset->SourceCategories->HasCategory(u"pet"_s, u"dog"_s));
    const QString converted = QDir(data.path()).filePath(u"konw/"_s + QFileInfo(categories).fileName());
    // In the converted file the reference inside the "dog" row is replaced by its categories,
    // while the row that defines "animal$" is kept.
    EXPECT_EQ(readLines(converted),
              (QStringList{u"animal$=mammal,vertebrate"_s, u"dog=mammal,vertebrate,pet"_s}));
    // The original file stays as it was.
    EXPECT_EQ(readLines(categories), (QStringList{u"animal$=mammal,vertebrate"_s, u"dog=animal$,pet"_s}));
}

TEST_F(DictionariesSetTest, ChangeEventsReachEverySubset) {
    writePair();
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* a = s.GetSubset(5);
    TDictionariesSubset* b = s.GetSubset(6);
    // Positions are planted in both subsets so that the event's effect can be seen: a change
    // reported by one must also clear the other's, because they share the store.
    a->UserDictionary->CachedIndex = 0;
    b->UserDictionary->CachedIndex = 0;
    // Without listeners nothing else happens.
    s.UserDictionaryChanged(a->UserDictionary.get(), 0, 3);
    EXPECT_EQ(b->UserDictionary->CachedIndex, -1);

    std::vector<std::tuple<TTransDictionary*, int, int>> userChanges;
    std::vector<std::tuple<TTransDictionary*, int, int>> archiveChanges;
    s.OnUserDataChange = [&](TTransDictionary* d, int code, int index) {
        userChanges.emplace_back(d, code, index);
    };
    s.OnArchiveChange = [&](TTransDictionary* d, int code, int index) {
        archiveChanges.emplace_back(d, code, index);
    };
    a->UserDictionary->CachedIndex = 0;
    s.UserDictionaryChanged(b->UserDictionary.get(), 2, -1);
    EXPECT_EQ(a->UserDictionary->CachedIndex, -1);
    // The two listeners are separate: an archive event must not add to userChanges, which still
    // holds one entry.
    s.ArchiveChanged(a->SentenceArchive.get(), 1, 7);
    ASSERT_EQ(userChanges.size(), 1u);
    EXPECT_EQ(userChanges[0], std::make_tuple(b->UserDictionary.get(), 2, -1));
    ASSERT_EQ(archiveChanges.size(), 1u);
    EXPECT_EQ(archiveChanges[0], std::make_tuple(a->SentenceArchive.get(), 1, 7));

    // The sentence archive of any subset reports through the set.
    const int added = b->SentenceArchive->AddSentence(u"The dog sleeps."_s, u"Der Hund schläft."_s);
    ASSERT_EQ(archiveChanges.size(), 2u);
    // Code 0 reports an added entry together with its index, as AddEntry does for the user
    // dictionary further down. Deleting reports code 1.
    EXPECT_EQ(archiveChanges[1],
              std::make_tuple(static_cast<TTransDictionary*>(b->SentenceArchive.get()), 0, added));
}

// The window's merged list: user entries stand before the main entry at their main position.
TEST_F(DictionariesSetTest, MergedListOfTheMainAndTheUserDictionary) {
    writeLines(fileOf(0), {u"dog_Hund"_s, u"house_Haus"_s, u"smith_{surname} #0 Schmied"_s, u"tree_Baum"_s});
    writeLines(fileOf(4), {u"cat_Katze"_s, u"house_Wohnhaus"_s, u"zebra_Zebra"_s});
    writeLines(fileOf(13), {u"house_Bude"_s});
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* subset = s.GetSubset(5);
    TDisplayedDictionaries& list = *subset->Displayed;
    // The user dictionary's positions were computed when it was loaded.
    EXPECT_TRUE(subset->UserDictionary->MainPositionsValid);
    // A position is the index of the main entry before which the user's entry belongs. Main holds
    // dog 0, house 1, smith 2 and tree 3, so cat gets 0, house gets 1, and zebra, behind all four,
    // gets 4.
    EXPECT_EQ(subset->UserDictionary->MainPositions, (QStringList{u"0"_s, u"1"_s, u"4"_s}));
    EXPECT_EQ(subset->UserDictionary->MainDictionary, subset->MainDictionary.get());
    EXPECT_EQ(subset->SnwDictionary->MainDictionary, subset->MainDictionary.get());
    EXPECT_EQ(subset->CommonSnwDictionary->MainDictionary, subset->MainDictionary.get());

    // The snw dictionaries are hidden until switched on.
    EXPECT_TRUE(list.IsKindEnabled(0));
    EXPECT_TRUE(list.IsKindEnabled(4));
    EXPECT_FALSE(list.IsKindEnabled(13));
    EXPECT_FALSE(list.IsKindEnabled(14));
    EXPECT_FALSE(list.IsKindEnabled(6)); // not in the list
    // Four main and three user entries make 7; the one in the hidden kind-13 dictionary is not
    // counted.
    EXPECT_EQ(list.TotalCount(), 7);

    QStringList headwords;
    QStringList references;
    list.CollectEntries(0, 20, headwords, references);
    EXPECT_EQ(headwords,
              (QStringList{u"cat"_s, u"dog"_s, u"house"_s, u"house"_s, u"smith"_s, u"tree"_s, u"zebra"_s}));
    // A reference is the dictionary's place in the list, "=", and the entry's index in that
    // dictionary. "1=1" is the user's "house", which stands before the main one, "0=1".
    EXPECT_EQ(references,
              (QStringList{u"1=0"_s, u"0=0"_s, u"1=1"_s, u"0=1"_s, u"0=2"_s, u"0=3"_s, u"1=2"_s}));
    // Pages starting inside the list.
    const std::vector<std::tuple<int, int, QStringList>> pages = {
        {2, 2, {u"1=1"_s, u"0=1"_s}}, {3, 1, {u"0=1"_s}}, {1, 1, {u"0=0"_s}}, {6, 5, {u"1=2"_s}}, {7, 5, {}},
    };
    for (const auto& [first, count, expected] : pages) {
        // The output lists are reused without being cleared, so CollectEntries has to replace
        // their content. A page running past the end is cut short, and one starting at 7 is empty.
        list.CollectEntries(first, count, headwords, references);
        EXPECT_EQ(references, expected) << first;
    }
    // Merged positions of main and user entries.
    EXPECT_EQ(list.GlobalIndex(1, false), 3);
    // The second argument picks the user dictionary. Main entry 1 lands at 3, behind cat, dog and
    // the user's "house"; user entry 1 lands at 2.
    EXPECT_EQ(list.GlobalIndex(1, true), 2);
    EXPECT_EQ(list.GlobalIndex(0, true), 0);
    EXPECT_EQ(list.GlobalIndex(0, false), 1);
    EXPECT_EQ(list.LocalIndex(0, 1), 2); // the group of "house" starts with the user's entry
    EXPECT_EQ(list.LocalIndex(0, 3), 5);
    EXPECT_EQ(list.LocalIndex(1, 0), 0);
    EXPECT_EQ(list.LocalIndex(1, 1), 2);
    EXPECT_EQ(list.LocalIndex(1, 2), 6);

    // A main entry with a hidden feature is left out of the page.
    subset->MainDictionary->HiddenFeatures.set(PERS);
    // The cached position is dropped by hand whenever the filter changes, so that the entry is
    // read again under the new setting.
    subset->MainDictionary->CachedIndex = -1;
    list.CollectEntries(3, 3, headwords, references);
    // Positions 3 to 5 would be "0=1", "0=2" and "0=3". With smith hidden the page is filled up
    // with the next entry, zebra, and still holds three.
    EXPECT_EQ(references, (QStringList{u"0=1"_s, u"0=3"_s, u"1=2"_s}));
    subset->MainDictionary->HiddenFeatures.reset();
    subset->MainDictionary->CachedIndex = -1;

    // Switching the snw dictionary on places its entry among the others.
    list.EnableKind(13, true);
    EXPECT_TRUE(list.IsKindEnabled(13));
    EXPECT_TRUE(subset->SnwDictionary->MainPositionsValid);
    EXPECT_EQ(list.TotalCount(), 8);
    list.CollectEntries(2, 3, headwords, references);
    // The entry from kind 13 has main position 1, like the user's "house". At equal positions the
    // user's entry comes first, then this one, then the main entry.
    EXPECT_EQ(references, (QStringList{u"1=1"_s, u"2=0"_s, u"0=1"_s}));
    list.EnableKind(13, false);
    EXPECT_EQ(list.TotalCount(), 7);

    // The pattern search: the displayed dictionaries show their results instead of their stores.
    EXPECT_EQ(list.CountMatches(u"house"_s, true, false), 2);
    EXPECT_FALSE(list.AnySecondary());
    list.SetSecondary(true);
    EXPECT_TRUE(list.AnySecondary());
    EXPECT_EQ(list.TotalCount(), 2);
    list.CollectEntries(0, 10, headwords, references);
    EXPECT_EQ(headwords, (QStringList{u"house"_s, u"house"_s}));
    EXPECT_EQ(references, (QStringList{u"1=0"_s, u"0=0"_s}));
    list.SetSecondary(true); // already on: nothing changes
    EXPECT_EQ(list.TotalCount(), 2);
    list.SetSecondary(false);
    EXPECT_FALSE(list.AnySecondary());
    EXPECT_EQ(list.TotalCount(), 7);
    // Leaving the pattern search must bring back the positions computed for the whole store, or
    // the merged list would place the user's entries by those of the results.
    EXPECT_EQ(subset->UserDictionary->MainPositions, (QStringList{u"0"_s, u"1"_s, u"4"_s}));
}

TEST_F(DictionariesSetTest, UserEditsRaiseTheChangeEventOfTheSet) {
    writePair();
    TDictionariesSet& s = loadedSet();
    TDictionariesSubset* a = s.GetSubset(5);
    TDictionariesSubset* b = s.GetSubset(6);
    std::vector<std::tuple<TTransDictionary*, int, int>> changes;
    s.OnUserDataChange = [&](TTransDictionary* d, int code, int index) {
        changes.emplace_back(d, code, index);
    };

    // Reading an entry through the second subset fills its cached position, which the edit made
    // through the first one must then invalidate.
    ASSERT_NE(b->UserDictionary->GetEntry(0), nullptr);
    EXPECT_EQ(b->UserDictionary->CachedIndex, 0);
    const int added = a->UserDictionary->AddEntry(u"bird"_s, u"Vogel"_s, QString(), QString(), false,
                                                  QString(), false, false, FeatureSet(), 13);
    // "bird" sorts before "cat" and so becomes entry 0, and the event reports the same index.
    EXPECT_EQ(added, 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_tuple(static_cast<TTransDictionary*>(a->UserDictionary.get()), 0, 0));
    // The other subset reads the changed store again.
    EXPECT_EQ(b->UserDictionary->CachedIndex, -1);
    EXPECT_EQ(lookUp(*b->UserDictionary, u"bird"_s).contains(u"Vogel"_s), true);
    // Both "bird" and "cat" sort before "dog", the first main entry, so both get position 0. The
    // positions were recomputed as part of the edit.
    EXPECT_EQ(a->UserDictionary->MainPositions, (QStringList{u"0"_s, u"0"_s}));

    // Index 1 is "cat", moved there by the insertion. The deletion goes through the other subset,
    // and the first one sees the smaller count because the store is shared.
    ASSERT_TRUE(b->UserDictionary->Delete(1));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_tuple(static_cast<TTransDictionary*>(b->UserDictionary.get()), 1, 1));
    EXPECT_EQ(a->UserDictionary->Count(), 1);
    // A dictionary of another kind reports nothing.
    a->MainDictionary->Delete(0);
    EXPECT_EQ(changes.size(), 2u);
}

// A kind-6 store read from the single-language file keeps only the text meant for the pair's target.
TEST_F(DictionariesSetTest, FallbackStoresKeepTheTextOfTheirPair) {
    writePair();
    const QString single = fileOf(26);
    // Text under "{lang:all}" is meant for every target language, text under another tag for that
    // one language. For this pair "old" must give "alt", with the French part cut off.
    writeLines(single, {u"new_{lang:all}neu"_s, u"old_{lang:de}alt{lang:fr}vieux"_s});
    TDictionariesSet& s = loadedSet();
    // writePair creates no kind-6 file, so the store falls back to the single-language one and
    // records this in FromFallback. Without this check the lookups below could pass for another
    // reason.
    ASSERT_TRUE(s.SpStore->FromFallback);
    ASSERT_EQ(s.SpStore->FileName, single);
    TDictionariesSubset* subset = s.GetSubset(5);
    EXPECT_EQ(lookUp(*subset->SpDictionary, u"old"_s), u"alt"_s);
    EXPECT_EQ(lookUp(*subset->SpDictionary, u"new"_s), u"neu"_s);
}

} // namespace
} // namespace wf
