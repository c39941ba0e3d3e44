/*
 * Exercises the settings collections (topics, file formats, fonts, tab defaults and unit
 * conversions) against an in-memory registry that can be told to start refusing writes. The
 * fixture installs that store globally, so collections that are given only a key path, or nothing
 * at all, still reach it. The usual pattern is to fill a collection, save it, load it into a
 * second object and compare, or to plant raw values and see which are accepted. Values that are
 * missing, of the wrong type or out of range must leave a usable default rather than fail the
 * load.
 */
#include "foundation/settings/settings_collections.h"
#include "platform/registry_store.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

const QString Key = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen\\Profiles");

// A store that refuses every value write after the first `allowed` ones (keys may still be created and
// deleted), like a store that fills up in the middle of a save.
class FailingStore : public MemoryRegistryStore {
public:
    // High enough that writes succeed until a test lowers it.
    int allowed = 1 << 30;
    bool setValue(RegistryRoot root, const QString& path, const QString& name,
                  const RegistryValue& value) override {
        // A refused write leaves the store untouched and the counter at zero, so later writes fail
        // as well until the test raises the limit again.
        if (allowed <= 0) return false;
        --allowed;
        return MemoryRegistryStore::setValue(root, path, name, value);
    }
};

class SettingsCollections : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // store. TearDown takes it out again so that nothing leaks into the next test.
    void SetUp() override { setRegistryStore(store); }
    void TearDown() override { setRegistryStore(nullptr); }
    std::shared_ptr<FailingStore> store = std::make_shared<FailingStore>();
};

TEST_F(SettingsCollections, TopicsAddDeleteAndChosenCodes) {
    TProfileTekstu topics;
    EXPECT_EQ(topics.Count(), 0);
    EXPECT_TRUE(topics.GetChosenCodes().none());
    EXPECT_EQ(topics.Add("computers", 19), 0);
    EXPECT_EQ(topics.Add("technology", 39), 1);
    EXPECT_EQ(topics.Add("economy", 8), 2);
    // Code 19, which belongs to topic 0, is put into the other two topics so that the later steps
    // can tell membership from a topic's own code.
    topics.GetItem(1)->Contains.set(19);
    topics.GetItem(2)->Contains.set(19);
    // No topic chosen: {0}.
    EXPECT_EQ(topics.GetChosenCodes(), ByteSet().set(0));

    // Codes 39 and 8 choose topics 1 and 2. Topic 0 stays unchosen, yet 19 is in the result
    // because the chosen codes are the union of the members of the chosen topics: {39, 19} and {8,
    // 19}.
    topics.SetChosenCodes(ByteSet().set(39).set(8));
    EXPECT_FALSE(topics.GetItem(0)->Chosen);
    EXPECT_EQ(topics.GetChosenCodes(), ByteSet().set(39).set(19).set(8));

    // Deleting the topic with code 19 also takes 19 out of the remaining topics, which move down
    // to indexes 0 and 1. Index 2 is therefore past the end and the next delete is refused.
    EXPECT_TRUE(topics.Delete(0));
    EXPECT_FALSE(topics.GetItem(0)->Contains.test(19));
    EXPECT_FALSE(topics.GetItem(1)->Contains.test(19));
    EXPECT_FALSE(topics.Delete(2));
    EXPECT_FALSE(topics.Delete(-1));

    // Out of range: the current topic as it was.
    TProfilTekstu* current = topics.GetItem(1);
    EXPECT_EQ(topics.GetItem(7), current);
    // After Clear there is no current topic to fall back on, so even index 0 gives null.
    topics.Clear();
    EXPECT_EQ(topics.Count(), 0);
    EXPECT_EQ(topics.GetItem(0), nullptr);
}

TEST_F(SettingsCollections, TopicsSurviveTheRegistry) {
    TProfileTekstu topics;
    topics.Add("chemistry", 6);
    // An empty name must not make the topic disappear on the way through the store.
    topics.Add("", 25);
    topics.GetItem(0)->Contains.set(200);
    topics.GetItem(0)->Chosen = true;
    ASSERT_TRUE(topics.SaveToRegistry(Key));
    // Members are stored under numbered names in ascending order, so 200 comes second, after the
    // topic's own code 6.
    EXPECT_EQ(store->value(HKEY_CURRENT_USER, Key + "\\Topic0", "Contains1"),
              RegistryValue::fromInteger(200));

    TProfileTekstu loaded;
    loaded.LoadFromRegistry(Key);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.GetItem(0)->Name, "chemistry");
    // A topic made while loading starts with its index as a member.
    EXPECT_EQ(loaded.GetItem(0)->Contains, ByteSet().set(0).set(6).set(200));
    EXPECT_TRUE(loaded.GetItem(0)->Chosen);
    EXPECT_EQ(loaded.GetItem(1)->Code, 25);
    EXPECT_FALSE(loaded.GetItem(1)->Chosen);

    // Nothing chosen in the store: {0} is chosen afterwards (no topic with code 0 here, so none).
    store->setValue(HKEY_CURRENT_USER, Key + "\\Topic0", "TopicChosen", RegistryValue::fromInteger(0));
    TProfileTekstu unchosen;
    unchosen.LoadFromRegistry(Key);
    EXPECT_EQ(unchosen.GetChosenCodes(), ByteSet().set(0));
}

TEST_F(SettingsCollections, SavingFewerTopicsRemovesTheRestOnlyAfterWriting) {
    TProfileTekstu three;
    three.Add("a", 1);
    three.Add("b", 2);
    three.Add("c", 3);
    three.GetItem(0)->Contains.set(50).set(60);
    ASSERT_TRUE(three.SaveToRegistry(Key));

    TProfileTekstu one;
    one.Add("x", 9);
    // Two value writes are let through and the third is refused. Surplus topics may be removed
    // only once the new data is complete, otherwise a failed save would lose the old list.
    store->allowed = 2; // the write breaks off inside the first topic
    EXPECT_FALSE(one.SaveToRegistry(Key));
    // The stored topics are all still there.
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(store->keyExists(HKEY_CURRENT_USER, Key + QStringLiteral("\\Topic%1").arg(n)));

    store->allowed = 1 << 30;
    ASSERT_TRUE(one.SaveToRegistry(Key));
    EXPECT_FALSE(store->keyExists(HKEY_CURRENT_USER, Key + "\\Topic1"));
    TProfileTekstu loaded;
    loaded.LoadFromRegistry(Key);
    ASSERT_EQ(loaded.Count(), 1);
    // The 0 is the index the topic was made with and 9 is its own code.
    EXPECT_EQ(loaded.GetItem(0)->Contains, ByteSet().set(0).set(9)); // the old members 50 and 60 are gone
}

TEST_F(SettingsCollections, TopicLoadKeepsWhatCannotBeRead) {
    store->createKey(HKEY_CURRENT_USER, Key + "\\Topic0");
    // The code is stored as text, so it cannot be read as a number. The member 999 does not fit a
    // set of 0 to 255 and is dropped, but reading goes on to the next member, 31.
    store->setValue(HKEY_CURRENT_USER, Key + "\\Topic0", "TopicCode", RegistryValue::fromString("x"));
    store->setValue(HKEY_CURRENT_USER, Key + "\\Topic0", "TopicName", RegistryValue::fromString("law"));
    store->setValue(HKEY_CURRENT_USER, Key + "\\Topic0", "Contains0", RegistryValue::fromInteger(999));
    store->setValue(HKEY_CURRENT_USER, Key + "\\Topic0", "Contains1", RegistryValue::fromInteger(31));
    TProfileTekstu topics;
    topics.LoadFromRegistry(Key);
    ASSERT_EQ(topics.Count(), 1);
    EXPECT_EQ(topics.GetItem(0)->Code, 0); // made with code n
    EXPECT_EQ(topics.GetItem(0)->Name, "law");
    EXPECT_EQ(topics.GetItem(0)->Contains, ByteSet().set(0).set(31));
}

TEST_F(SettingsCollections, FormatsFilterAndFileNames) {
    TFormatyPlikow formats;
    auto add = [&](int type, const char* name, const char* mask, const char* extension) {
        // Add returns the index of the new entry, which GetItem turns into a pointer for filling
        // in.
        TFormatPliku* format = formats.GetItem(formats.Add());
        format->Type = type;
        format->Name = name;
        format->Mask = mask;
        format->DefaultExtension = extension;
    };
    add(3, "RTF documents", "*.rtf", "rtf");
    add(4, "Text files", "*.txt", "txt");
    // Every format contributes "name (mask)|mask|", so the filter ends with a bar.
    EXPECT_EQ(formats.GetDialogFilter(1), "RTF documents (*.rtf)|*.rtf|Text files (*.txt)|*.txt|");
    EXPECT_EQ(formats.IndexOfType(4), 1);
    EXPECT_EQ(formats.IndexOfType(10), -1);
    EXPECT_EQ(formats.GetItem(2), nullptr);

    // The name is passed by reference: the call returns the format's index and may also cut the
    // extension off the caller's string. That is why the name is set again before the calls that
    // follow.
    QString name = "report.rtf";
    EXPECT_EQ(formats.IndexOfFileName(name, 3), 0);
    EXPECT_EQ(name, "report");
    name = "notes.TXT";
    EXPECT_EQ(formats.IndexOfFileName(name, 3), 1); // the extension's format when the type has none
    EXPECT_EQ(name, "notes");
    // No format has this extension, so the format of the requested type 3 is used and the name is
    // left whole.
    name = "photo.png";
    EXPECT_EQ(formats.IndexOfFileName(name, 3), 0);
    EXPECT_EQ(name, "photo.png");
    name = "v1.2.rtf"; // a dot in the base: the name stays
    EXPECT_EQ(formats.IndexOfFileName(name, 3), 0);
    EXPECT_EQ(name, "v1.2.rtf");
    name = "";
    EXPECT_EQ(formats.IndexOfFileName(name, 4), 1);
    // Neither the empty name nor type 9 finds a format, and the answer falls back to index 0
    // rather than -1.
    EXPECT_EQ(formats.IndexOfFileName(name, 9), 0);

    // With an any-file format in the list, an unknown extension now selects that entry, index 2,
    // where the same call gave 0 before.
    add(10, "Any file", "*.*", "");
    name = "photo.png";
    EXPECT_EQ(formats.IndexOfFileName(name, 3), 2);
    EXPECT_EQ(name, "photo.png"); // any file: the extension stays
    // An index past the end is ignored; only the second call removes an entry, leaving two of
    // three.
    formats.Delete(5);
    formats.Delete(0);
    EXPECT_EQ(formats.Count(), 2);
}

TEST_F(SettingsCollections, FontsInTheRegistry) {
    store->createKey(HKEY_CURRENT_USER, "K");
    RegistryAccessor registry;
    ASSERT_TRUE(registry.openKey("K", false));
    TFontSpec font{"Verdana", 10, 238, fsBold | fsStrikeOut, clTeal};
    // The mask 31 covers all the parts of a font, as the equality check after the full load shows.
    // The style is stored as letters, here B for bold and S for strikeout.
    ASSERT_TRUE(SaveFontToRegistry(registry, font, "FontX", 31));
    EXPECT_EQ(registry.readString("FontXStyle"), "BS");
    EXPECT_EQ(registry.readInteger("FontXCharset"), 238);

    TFontSpec loaded;
    LoadFontFromRegistry(registry, loaded, "FontX", FontPartName | FontPartStyle);
    EXPECT_EQ(loaded.Name, "Verdana");
    // Only name and style were requested, so the size keeps the default of a fresh font.
    EXPECT_EQ(loaded.Size, 8); // not asked for
    EXPECT_EQ(loaded.Style, fsBold | fsStrikeOut);
    LoadFontFromRegistry(registry, loaded, "FontX", 31);
    EXPECT_EQ(loaded, font);

    registry.writeString("FontYStyle", "BI");
    LoadFontFromRegistry(registry, loaded, "FontY", FontPartStyle);
    EXPECT_EQ(loaded.Style, fsBold | fsItalic);
    LoadFontFromRegistry(registry, loaded, "FontZ", 31); // nothing stored: unchanged
    EXPECT_EQ(loaded.Style, fsBold | fsItalic);
    // Text where a number is expected counts as unreadable, so the size stays at the 10 loaded
    // earlier.
    registry.writeString("FontZSize", "big");
    LoadFontFromRegistry(registry, loaded, "FontZ", FontPartSize);
    EXPECT_EQ(loaded.Size, 10);

    TFontSpec target{"Arial", 9, 0, 0, clBlack};
    AssignFontParts(target, font, FontPartCharset | FontPartColour);
    EXPECT_EQ(target.Charset, 0);
    // The colour is among the requested parts and is taken over, while the name is not and stays
    // Arial.
    EXPECT_EQ(target.Colour, clTeal);
    EXPECT_EQ(target.Name, "Arial");
}

TEST_F(SettingsCollections, TabDefaultsAndUnitConversions) {
    store->createKey(HKEY_CURRENT_USER, "K");
    RegistryAccessor registry;
    ASSERT_TRUE(registry.openKey("K", false));
    // The value 5 is out of range and becomes 0, whereas the 2 written later is accepted.
    registry.writeInteger("DefDictionaryInWindow", 5);
    registry.writeBool("DefMatchSentences", true);
    TTranslationWindowDefaults defaults;
    defaults.Load(registry);
    EXPECT_EQ(defaults.DefDictionaryInWindow, 0);
    EXPECT_TRUE(defaults.DefMatchSentences);
    registry.writeInteger("DefDictionaryInWindow", 2);
    defaults.Load(registry);
    EXPECT_EQ(defaults.DefDictionaryInWindow, 2);

    // The count decides how many numbered entries are read. Entry 0 has no precision and gets 2,
    // while entry 1 has a stored 0 that must be kept, so a missing value and a zero are told
    // apart.
    registry.writeInteger("ConversionCount", 2);
    registry.writeInteger("ConversionFrom0", 3);
    registry.writeInteger("ConversionTo0", 4);
    registry.writeInteger("ConversionFrom1", 5);
    registry.writeInteger("ConvertPrecision1", 0);
    TUnitConversionCollection conversions;
    conversions.Load(registry);
    ASSERT_EQ(conversions.Items.size(), 2u);
    EXPECT_EQ(conversions.Items[0].Precision, 2); // missing: 2
    EXPECT_EQ(conversions.Items[0].ToUnit, 4);
    EXPECT_EQ(conversions.Items[1].Precision, 0);
    // A negative count reads as an empty list, and loading replaces the two entries already held
    // instead of adding to them.
    registry.writeInteger("ConversionCount", -4);
    conversions.Load(registry);
    EXPECT_TRUE(conversions.Items.empty());
}

TEST_F(SettingsCollections, UnitConversionsPerPair) {
    TLanguagePairUnitConversionCollection all;
    all.Items.resize(2);
    all.Items[0].Pair = 14;
    all.Items[1].Pair = 13;
    all.Items[1].Conversions.Items.push_back({1, 2, 3});
    ASSERT_TRUE(all.SaveAll());
    // The entries of a pair go under a sub-key named after its languages: pair 13 is German to
    // English, hence "deen".
    EXPECT_EQ(store->value(HKEY_CURRENT_USER, "SOFTWARE\\Orbelianworks\\Marlowen\\deen", "ConvertPrecision0"),
              RegistryValue::fromInteger(3));
    // The lists in memory are swapped round before loading. Pair 14 was saved empty and must lose
    // its new entry, and pair 13 must get back the one that was stored.
    all.Items[1].Conversions.Items.clear();
    all.Items[0].Conversions.Items.push_back({7, 8, 1});
    all.LoadAll();
    EXPECT_TRUE(all.Items[0].Conversions.Items.empty());
    ASSERT_EQ(all.Items[1].Conversions.Items.size(), 1u);
    EXPECT_EQ(all.Items[1].Conversions.Items[0].FromUnit, 1);
}

TEST(SettingsCollectionsPlain, RussianLatinScheme) {
    // Options 0 to 3 give schemes 1 to 4, and an option outside that range gives 0.
    EXPECT_EQ(RussianLatinSchemeOfOption(0), 1);
    EXPECT_EQ(RussianLatinSchemeOfOption(3), 4);
    EXPECT_EQ(RussianLatinSchemeOfOption(4), 0);
    EXPECT_EQ(RussianLatinSchemeOfOption(-1), 0);
}

} // namespace
} // namespace wf
