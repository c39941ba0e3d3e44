/*
 * Pins down how a dictionary kind number decides the file code, the folder, the store class and
 * finally the file name on disk. The first tests read the kind table and create stores directly;
 * the DataFileNames tests build names in a temporary folder and create empty files there to see
 * which name wins. Results depend on the installed product record, above all on its data version,
 * test folder and IndexedStores flag, so each test that needs particular values installs a record
 * through a guard before asking for names or stores.
 */
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// ---- Kind table ----

TEST(DictionaryKinds, Table) {
    struct Row {
        int kind;
        const char16_t* code;
        bool withTarget;
        bool fixedPrefix;
        bool inUserFolder;
    };
    // A code alone does not identify a kind: 8 and 9 share skt and differ in the fixed prefix,
    // while 6 and 26 share sp and differ in the target code. The user's own kinds are 4, 5, 12, 18
    // and 24.
    const Row rows[] = {
        {0, u"sg", true, false, false},    {1, u"sgx", true, false, false},
        {2, u"szw", true, false, false},   {3, u"so", false, false, false},
        {4, u"su", true, false, true},     {5, u"suz", true, false, true},
        {6, u"sp", true, false, false},    {7, u"spl", false, false, false},
        {8, u"skt", false, false, false},  {9, u"skt", false, true, false},
        {10, u"skl", true, false, false},  {11, u"skp", true, false, false},
        {12, u"szd", true, false, true},   {13, u"snw", true, false, false},
        {14, u"snw", true, true, false},   {15, u"sx", false, false, false},
        {16, u"sr", true, false, false},   {17, u"sz", true, false, false},
        {18, u"snt", true, false, true},   {19, u"sdt", false, false, false},
        {20, u"sdt", false, false, false}, {21, u"str", false, false, false},
        {22, u"xxx", true, false, false},  {23, u"sg", true, false, false},
        {24, u"not", true, false, true},   {25, u"swm", false, false, false},
        {26, u"sp", false, false, false},  {27, u"sz", false, false, false},
    };
    for (const Row& row : rows) {
        const TDictionaryTypeInfo& info = DictionaryTypeInfo(row.kind);
        EXPECT_EQ(info.Code, QStringView(row.code)) << row.kind;
        EXPECT_EQ(info.WithTargetCode, row.withTarget) << row.kind;
        EXPECT_EQ(info.HasFixedPrefix, row.fixedPrefix) << row.kind;
        EXPECT_EQ(info.FixedPrefix, row.fixedPrefix ? QStringView(u"common") : QStringView()) << row.kind;
        EXPECT_EQ(info.InUserFolder, row.inUserFolder) << row.kind;
        EXPECT_EQ(IsUserFileKind(row.kind), row.inUserFolder) << row.kind;
    }
    // Numbers just outside the table on either side must give an entry with an empty code, so
    // callers can test for that.
    EXPECT_TRUE(DictionaryTypeInfo(28).Code.isEmpty());
    EXPECT_TRUE(DictionaryTypeInfo(-1).Code.isEmpty());
}

TEST(DictionaryKinds, UserDictionaryStoreKind) {
    // The five user dictionary types map onto exactly the five kinds that belong in the user
    // folder, but not in rising order: type 2 gives 24 and type 3 gives 12.
    EXPECT_EQ(UserDictionaryStoreKind(0), 4);
    EXPECT_EQ(UserDictionaryStoreKind(1), 5);
    EXPECT_EQ(UserDictionaryStoreKind(2), 24);
    EXPECT_EQ(UserDictionaryStoreKind(3), 12);
    EXPECT_EQ(UserDictionaryStoreKind(4), 18);
    EXPECT_EQ(UserDictionaryStoreKind(0x80 | 2), 24); // only the low seven bits count
    // 5 is the first type past the known ones. With only the low seven bits counting, -1 becomes
    // 0x7F, so it has to be refused just like 0x7F itself.
    for (int type : {5, 0x7F, -1}) {
        try {
            UserDictionaryStoreKind(type);
            ADD_FAILURE() << type;
        } catch (const std::invalid_argument& error) {
            // The message holds a letter outside ASCII, so the bytes from what() have to be
            // decoded as UTF-8 before comparing.
            EXPECT_EQ(QString::fromUtf8(error.what()), u"Nieznany rodzaj słownika"_s);
        }
    }
}

TEST(DictionaryKinds, StoreIdentity) {
    // The identity joins its four parts with hyphens in argument order. The store writes its
    // languages as language numbers and not as table indexes, as the check of FirstLanguageNumber
    // shows.
    EXPECT_EQ(BuildStoreId(19, 0, 2, 1), u"19-0-2-1"_s);
    TDictionaryEntriesLocalList store;
    store.SetIdentity(19, 20, LanguageEnglish, LanguageGerman);
    EXPECT_EQ(store.Identity, u"19-20-1-2"_s);
    EXPECT_EQ(store.Kind, 20);
    EXPECT_EQ(store.FirstLanguageNumber, LanguageIndexToNumber(LanguageEnglish));
}

TEST(DictionaryKinds, CreateEntryStore) {
    TOBWAppConst record = ThisBuildAppConst();
    record.IndexedStores = true;
    {
        testing::ProductRecordGuard guard(record);
        for (int kind = 0; kind < DictionaryKindCount; ++kind) {
            const auto store = CreateEntryStore(kind);
            // With indexed stores switched on, only the user's own kinds get the text list; the
            // other kinds must get a different class.
            const bool text = dynamic_cast<TDictionaryEntriesLocalList*>(store.get()) != nullptr;
            EXPECT_EQ(text, IsUserFileKind(kind)) << kind;
            EXPECT_EQ(store->Count(), 0);
        }
    }
    // With the flag off, every kind falls back to the text list. The first guard has already gone
    // out of scope, so the two records do not overlap.
    record.IndexedStores = false;
    testing::ProductRecordGuard guard(record);
    for (int kind = 0; kind < DictionaryKindCount; ++kind)
        EXPECT_NE(dynamic_cast<TDictionaryEntriesLocalList*>(CreateEntryStore(kind).get()), nullptr) << kind;
}

// ---- File names ----

class DataFileNames : public ::testing::Test {
protected:
    // A test build whose data folder is the temporary folder, named without a trailing separator.
    void install(int dataVersion, bool indexedStores = true) {
        TOBWAppConst record = testing::testBuildRecord();
        record.TestDataFolder = dir.path();
        record.DataVersion = dataVersion;
        record.IndexedStores = indexedStores;
        guard.reset(); // the previous record goes back before the next one is installed
        // Without the reset above, this assignment would build the new guard first and destroy the
        // old one afterwards, and the old guard would then put its saved record over the new one.
        guard = std::make_unique<testing::ProductRecordGuard>(record);
    }
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    // An empty file is enough, since these tests only ask whether a name exists and do not read
    // the contents.
    void touch(const QString& name) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The defaults describe the usual case, German to English with no user folder, so a test
    // spells out only what it varies.
    static QString name(int kind, int first = LanguageGerman, int second = LanguageEnglish,
                        const QString& userFolder = QString(), int reference = LanguageEnglish) {
        return TDictionariesSet::BuildFileName(kind, first, second, userFolder, reference);
    }

    // Members are destroyed in reverse order, so the guard restores the record before the folder
    // that the record names is deleted.
    QTemporaryDir dir;
    std::unique_ptr<testing::ProductRecordGuard> guard;
};

TEST_F(DataFileNames, NamesOfTheKinds) {
    // The folder is still empty, so these are the names given when no file is found: first
    // language code, second code if the kind has one, data version, then the kind's code as
    // extension.
    install(1);
    EXPECT_EQ(name(0), path(u"deueng1.sg"_s));
    EXPECT_EQ(name(3), path(u"deu1.so"_s));
    EXPECT_EQ(name(9), path(u"common1.skt"_s));
    EXPECT_EQ(name(14), path(u"common1.snw"_s)); // the fixed prefix wins over the target code
    EXPECT_EQ(name(19), path(u"deu1.sdt"_s));
    // Kind 20's store has the target language first.
    EXPECT_EQ(name(20, LanguageEnglish, LanguageGerman), path(u"eng1.sdt"_s));
    EXPECT_EQ(name(24), path(u"deueng1.not"_s));
}

TEST_F(DataFileNames, UserFolderIsJoinedWithASeparator) {
    install(1);
    QTemporaryDir user;
    EXPECT_EQ(name(4, LanguageGerman, LanguageEnglish, user.path()), user.path() + u"/deueng1.su"_s);
    // A folder that already ends in a separator must not get a second one.
    EXPECT_EQ(name(4, LanguageGerman, LanguageEnglish, user.path() + u'/'), user.path() + u"/deueng1.su"_s);
    // Only the user's own kinds go to the user folder.
    EXPECT_EQ(name(0, LanguageGerman, LanguageEnglish, user.path()), path(u"deueng1.sg"_s));
    // A user kind without a user folder is looked for in the data folder.
    EXPECT_EQ(name(12), path(u"deueng1.szd"_s));
}

TEST_F(DataFileNames, ProgramFolderOutsideTestBuilds) {
    TOBWAppConst record = ThisBuildAppConst();
    // The test folder stays filled in on purpose: outside a test build it must be ignored, and the
    // name must lead to another folder.
    record.TestBuild = false;
    record.TestDataFolder = dir.path();
    record.DataVersion = 1;
    testing::ProductRecordGuard product(record);
    const QString program = name(0);
    EXPECT_TRUE(program.endsWith(u"/deueng1.sg"_s));
    EXPECT_FALSE(program.startsWith(dir.path()));
}

TEST_F(DataFileNames, OlderDataVersions) {
    install(1);
    touch(u"deueng.sg"_s);
    EXPECT_EQ(name(0), path(u"deueng.sg"_s)); // version 1 tries the name without a number
    touch(u"deueng1.sg"_s);
    EXPECT_EQ(name(0), path(u"deueng1.sg"_s));

    // Installing another record leaves the folder as it is, so deueng.sg and deueng1.sg from the
    // steps above still exist.
    install(3);
    QFile::remove(path(u"deueng1.sg"_s));
    EXPECT_EQ(name(0), path(u"deueng3.sg"_s)); // version 3 never tries the bare name
    touch(u"deueng1.sg"_s);
    EXPECT_EQ(name(0), path(u"deueng1.sg"_s));
    // The search runs downwards from the record's version: with 3 installed, file 1 is used until
    // file 2 appears, and file 2 until file 3 does.
    touch(u"deueng2.sg"_s);
    EXPECT_EQ(name(0), path(u"deueng2.sg"_s));
    touch(u"deueng3.sg"_s);
    EXPECT_EQ(name(0), path(u"deueng3.sg"_s));

    // The file deueng3.sg is still in the folder, but version 2 does not look upwards. Once files
    // 1 and 2 are gone, the version's own name is returned although no such file exists.
    install(2);
    QFile::remove(path(u"deueng1.sg"_s));
    EXPECT_EQ(name(0), path(u"deueng2.sg"_s));
    QFile::remove(path(u"deueng2.sg"_s));
    EXPECT_EQ(name(0), path(u"deueng2.sg"_s)); // deueng.sg is never tried
}

TEST_F(DataFileNames, ReferenceLanguageInTheName) {
    TOBWAppConst record = testing::testBuildRecord();
    record.TestDataFolder = dir.path();
    record.DataVersion = 1;
    record.ReferenceSourceLanguages.set(LanguageGerman);
    record.ReferenceTargetLanguages.set(LanguageEnglish);
    testing::ProductRecordGuard product(record);
    // The reference code joins the name only if the source language is in the first set and the
    // reference language in the second. French fails the second condition, English as source the
    // first, and 40 also leaves the plain name.
    EXPECT_EQ(name(3, LanguageGerman, LanguageGerman, QString(), LanguageEnglish), path(u"deueng1.so"_s));
    EXPECT_EQ(name(3, LanguageGerman, LanguageGerman, QString(), LanguageFrench), path(u"deu1.so"_s));
    EXPECT_EQ(name(3, LanguageEnglish, LanguageEnglish, QString(), LanguageEnglish), path(u"eng1.so"_s));
    EXPECT_EQ(name(3, LanguageGerman, LanguageGerman, QString(), 40), path(u"deu1.so"_s));
}

TEST_F(DataFileNames, TestBuildTextMainFile) {
    install(1, false);
    touch(u"deueng_a.txt"_s);
    touch(u"deueng_c"_s);
    touch(u"deueng_b.TXT"_s);
    touch(u"deueng_z.sg"_s);
    // Without indexed stores the main file may be a text file with a suffix after the language
    // codes. The one without an extension is chosen here over both text extensions, and
    // deueng_z.sg is passed over although it sorts last.
    EXPECT_EQ(name(0), path(u"deueng_c"_s));
    EXPECT_EQ(name(1), path(u"deueng1.sgx"_s));
    // The text files are still there, but with indexed stores they no longer count and the regular
    // name comes back.
    install(1, true);
    EXPECT_EQ(name(0), path(u"deueng1.sg"_s));
}

TEST_F(DataFileNames, SingleLanguageFallback) {
    install(1);
    TDictionaryEntriesLocalFile phrases;
    phrases.SetIdentity(19, KindPhrases, LanguageGerman, LanguageEnglish);
    // Neither file: the single-language name, not marked.
    EXPECT_EQ(TDictionariesSet::StoreFileName(phrases, true, QString(), nullptr), path(u"deu1.sp"_s));
    EXPECT_FALSE(phrases.FromFallback);
    // Without the fall-back the pair name stays.
    EXPECT_EQ(TDictionariesSet::StoreFileName(phrases, false, QString(), nullptr), path(u"deueng1.sp"_s));
    touch(u"deu1.sp"_s);
    EXPECT_EQ(TDictionariesSet::StoreFileName(phrases, true, QString(), nullptr), path(u"deu1.sp"_s));
    // The mark is set only when the single-language file was really found, not merely when its
    // name was returned, as in the first step.
    EXPECT_TRUE(phrases.FromFallback);
    // The pair's own file wins when it exists.
    TDictionaryEntriesLocalFile special;
    // A second store is used so that its mark does not carry over from the phrases store.
    special.SetIdentity(19, KindSpecial, LanguageGerman, LanguageEnglish);
    touch(u"deu1.sz"_s);
    touch(u"deueng1.sz"_s);
    EXPECT_EQ(TDictionariesSet::StoreFileName(special, true, QString(), nullptr), path(u"deueng1.sz"_s));
    EXPECT_FALSE(special.FromFallback);
}

TEST_F(DataFileNames, StoreFileNameOfTheReferenceStore) {
    TOBWAppConst record = testing::testBuildRecord();
    record.TestDataFolder = dir.path();
    record.DataVersion = 1;
    record.ReferenceSourceLanguages.set(LanguageGerman);
    record.ReferenceTargetLanguages.set(LanguageFrench);
    testing::ProductRecordGuard product(record);
    TDictionaryEntriesLocalFile main;
    main.SetIdentity(19, KindMain, LanguageGerman, LanguageFrench);
    TDictionaryEntriesLocalFile reference;
    reference.SetIdentity(19, KindReference, LanguageGerman, LanguageGerman);
    // The reference store has German on both sides, so the reference language comes from the main
    // store's second language, French. Without a main store there is nothing to add and the name
    // stays deu1.so.
    EXPECT_EQ(TDictionariesSet::StoreFileName(reference, false, QString(), &main), path(u"deufra1.so"_s));
    EXPECT_EQ(TDictionariesSet::StoreFileName(reference, false, QString(), nullptr), path(u"deu1.so"_s));
}

TEST_F(DataFileNames, MainFileExists) {
    install(1);
    const TDictionariesSet set(LanguageGerman, LanguageEnglish);
    // The same set object answers no and then yes, so the answer has to come from the disk at each
    // call and not from construction. The reversed pair needs a file of its own.
    EXPECT_FALSE(set.MainFileExists());
    touch(u"deueng1.sg"_s);
    EXPECT_TRUE(set.MainFileExists());
    EXPECT_FALSE(TDictionariesSet(LanguageEnglish, LanguageGerman).MainFileExists());
}

} // namespace
} // namespace wf
