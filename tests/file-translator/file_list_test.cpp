/*
 * Checks how the list of files to translate is kept in the registry store, and how a file's name
 * decides its kind and the name proposed for its translation. The list tests put entries under
 * numbered keys by hand, let TListaPlikow load or save them, and compare the result with the keys
 * and files that exist. They work on the fixture's store in memory; one test swaps in a store
 * whose writes run out. The two tests of names at the end need neither store nor fixture.
 */
#include "file_translator_fixture.h"

#include "file-translator/file_list.h"
#include "file-translator/target_names.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/program_modes.h"
#include "platform/registry_accessor.h"

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

class FileListTest : public FileTranslatorTest {
protected:
    static QString baseKey() { return AppFunctions().GetModeKey(ProgramModeFileTranslator); }
    static bool keyExists(int n) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        return registry.keyExists(TListaPlikow::EntryKey(baseKey(), n));
    }
    // Each value differs from what a new entry is saved with (9, 1 and 1 against 0, 0 and 0), so a
    // test can tell a stored value from an initial one.
    static void storeEntry(int n, const QString& source, int encoding) {
        RegistryAccessor registry;
        ASSERT_TRUE(registry.openKey(TListaPlikow::EntryKey(baseKey(), n), true));
        registry.writeString(u"Nazwa"_s, source);
        registry.writeString(u"NazwaZapisz"_s, source + u".out"_s);
        registry.writeInteger(u"Kierunek"_s, 9);
        registry.writeInteger(u"Przetlumaczony"_s, 1);
        registry.writeInteger(u"ZmienKodowanieHTML"_s, 1);
        registry.writeInteger(u"KodowanieHTML"_s, encoding);
        registry.closeKey();
    }
};

TEST_F(FileListTest, StoredListSkipsAFileThatIsGoneAndKeepsTheOrderAndValuesOfTheRest) {
    storeEntry(0, write(u"a.txt"_s, "a"), 4);
    // path() only composes a name, so entry 1 points to a file that does not exist. The encodings
    // 4, 6 and 8 tell the three entries apart after loading.
    storeEntry(1, path(u"gone.txt"_s), 6);
    storeEntry(2, write(u"c.html"_s, "c"), 8);

    TListaPlikow list;
    list.LoadFromRegistry(baseKey());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Source, path(u"a.txt"_s));
    EXPECT_EQ(list.GetItem(1)->Source, path(u"c.html"_s));
    // The third key's own values, not the deleted second's.
    EXPECT_EQ(list.GetItem(1)->HtmlEncoding, 8);
    EXPECT_EQ(list.GetItem(1)->Target, path(u"c.html.out"_s));
    EXPECT_EQ(list.GetItem(1)->Pair, 9);
    EXPECT_TRUE(list.GetItem(1)->Translated);
    EXPECT_TRUE(list.GetItem(1)->ChangeHtmlEncoding);
}

TEST_F(FileListTest, ShorterListLeavesNoOldKeyAndANewEntryIsStoredWithItsInitialValues) {
    for (int n = 0; n < 4; ++n)
        storeEntry(n, write(u"f%1.txt"_s.arg(n), "x"), 4);
    TListaPlikow list;
    list.GetItem(list.Add())->Source = write(u"new.txt"_s, "n");
    ASSERT_TRUE(list.SaveToRegistry(baseKey()));
    EXPECT_TRUE(keyExists(0));
    // Keys 1 to 3 are left over from the four stored entries and have to go; key 4 was never
    // written and shows that nothing is added past the end.
    for (int n = 1; n < 5; ++n)
        EXPECT_FALSE(keyExists(n)) << n;

    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
    ASSERT_TRUE(registry.openKey(TListaPlikow::EntryKey(baseKey(), 0), false));
    EXPECT_EQ(registry.readInteger(u"Kierunek"_s), 0);
    EXPECT_EQ(registry.readInteger(u"Przetlumaczony"_s), 0);
    EXPECT_EQ(registry.readInteger(u"ZmienKodowanieHTML"_s), 0);
    // Key 0 held 4 from storeEntry, so the 2 proves that the save wrote over the old value.
    EXPECT_EQ(registry.readInteger(u"KodowanieHTML"_s), 2);
    registry.closeKey();

    TListaPlikow loaded;
    loaded.LoadFromRegistry(baseKey());
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.GetItem(0)->Source, path(u"new.txt"_s));
}

// A store whose writes fail from a point on.
class FailingStore : public MemoryRegistryStore {
public:
    int WritesLeft = 1 << 30;
    bool setValue(RegistryRoot root, const QString& path, const QString& name,
                  const RegistryValue& value) override {
        // The count is tested before it drops: with 6 left, six calls see 6 down to 1 and pass,
        // the seventh sees 0 and fails, and so does each one after it.
        if (WritesLeft-- <= 0) return false;
        return MemoryRegistryStore::setValue(root, path, name, value);
    }
};

TEST_F(FileListTest, SaveThatFailsMidwayLosesNoStoredEntry) {
    auto failing = std::make_shared<FailingStore>();
    setRegistryStore(failing);
    for (int n = 0; n < 3; ++n)
        storeEntry(n, write(u"f%1.txt"_s.arg(n), "x"), 4);
    TListaPlikow list;
    for (int i = 0; i < 2; ++i)
        list.GetItem(list.Add())->Source = path(u"f%1.txt"_s.arg(i));
    // The first entry's six values are written, the second's fail.
    failing->WritesLeft = 6;
    EXPECT_FALSE(list.SaveToRegistry(baseKey()));
    failing->WritesLeft = 1 << 30;
    // The stored entries beyond the first are still there.
    TListaPlikow loaded;
    loaded.LoadFromRegistry(baseKey());
    // Three is more than the two entries of the list being saved, so the third can only come from
    // the keys stored before.
    EXPECT_EQ(loaded.Count(), 3);
    setRegistryStore(store);
}

TEST(FileTargetNames, ProposedNames) {
    const TFormatSet kept = ThisBuildAppConst().FileTranslatorSaveFormats;
    // A dot starts a suffix only after the last slash or backslash, so "/a.b/notes" gets the mark
    // at its end. Of "x.tar.gz" only ".gz" is set off. A PDF turns into ".txt", in upper case too.
    const struct {
        QString source;
        QString target;
    } cases[] = {
        {u"/docs/report.pdf"_s, u"/docs/report_trans.txt"_s},
        {u"/docs/page.html"_s, u"/docs/page_trans.html"_s},
        {u"/docs/letter.rtf"_s, u"/docs/letter_trans.rtf"_s},
        {u"/a.b/notes"_s, u"/a.b/notes_trans"_s},
        {u"C:\\a.b\\notes"_s, u"C:\\a.b\\notes_trans"_s},
        {u"x.tar.gz"_s, u"x.tar_trans.gz"_s},
        {u"/docs/REPORT.PDF"_s, u"/docs/REPORT_trans.txt"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposeTargetName(c.source, u"_trans"_s, kept), c.target) << c.source.toStdString();
}

TEST(FileKinds, SuffixTestsIgnoreCase) {
    TPlik entry;
    entry.Source = u"/x/Page.HTM"_s;
    EXPECT_TRUE(entry.IsHtmlOrXml());
    EXPECT_FALSE(entry.IsXml());
    // The same entry is used again with another Source, so the kind has to follow the current name
    // and not an earlier answer.
    entry.Source = u"/x/data.Xml"_s;
    EXPECT_TRUE(entry.IsHtmlOrXml());
    EXPECT_TRUE(entry.IsXml());
    entry.Source = u"/x/old.DOC"_s;
    EXPECT_TRUE(entry.IsWordDocument());
    EXPECT_FALSE(entry.IsHtmlOrXml());
}

} // namespace
} // namespace wf::testing
