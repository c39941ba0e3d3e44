/*
 * Tests the lists kept in the settings: languages, translation pairs, open temporary files and
 * help files. The fixture puts an empty in-memory registry in place for each test and removes it
 * afterwards. Temporary files are saved as a count plus one numbered sub-key per file, and the
 * tests plant gaps, wrong types and absurd counts to show that loading copes with them. Help
 * captions are worked out from the kind and language of an item.
 */
#include "foundation/product/gui_texts.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/settings_lists.h"
#include "platform/registry_accessor.h"
#include "platform/registry_store.h"

#include <gtest/gtest.h>

namespace wf::settings_lists_test {
namespace {

const QString Key = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen\\Trans");

class SettingsLists : public ::testing::Test {
protected:
    void SetUp() override { setRegistryStore(store); }
    void TearDown() override { setRegistryStore(nullptr); }
    // Creates the key before writing, which lets a test build a numbered sub-key while leaving out
    // the one before it.
    void putInt(const QString& key, const QString& name, qint32 value) {
        store->createKey(HKEY_CURRENT_USER, key);
        store->setValue(HKEY_CURRENT_USER, key, name, RegistryValue::fromInteger(value));
    }
    std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();
};

TEST_F(SettingsLists, LanguagesAndPairsFindTheFirstItem) {
    TJezyki languages;
    languages.Add(LanguageEnglish);
    languages.Add(LanguageGerman);
    EXPECT_EQ(languages.IndexOfLanguage(LanguageGerman), 1);
    EXPECT_EQ(languages.IndexOfLanguage(LanguagePolish), -1);
    EXPECT_TRUE(languages.HasLanguage(LanguageEnglish));
    EXPECT_EQ(languages.GetItem(2), nullptr);

    TTranslationPairs pairs;
    // Pair 14 runs from English to German. Pair 13 is added twice so that the search must return
    // the first position, 1, and not 2.
    pairs.Add(14);
    pairs.Add(13);
    pairs.Add(13);
    EXPECT_EQ(pairs.IndexOfPair(13), 1);
    EXPECT_EQ(pairs.IndexOfPair(5), -1);
    EXPECT_EQ(pairs.GetItem(0)->SourceLanguage(), LanguageEnglish);
    EXPECT_EQ(pairs.GetItem(0)->TargetLanguage(), LanguageGerman);
    EXPECT_EQ(pairs.GetItem(-1), nullptr);
}

TEST_F(SettingsLists, TemporaryFilesRoundTrip) {
    TPlikiTymczasowe files;
    files.Items.resize(2);
    files.Items[0].TempFileName = "/tmp/tab0.rtf";
    files.Items[0].Direction = 13;
    files.Items[0].HorizontalView = false;
    files.Items[0].WindowSentencesLeftWidth = 120;
    files.Items[1].DictionaryInWindow = 2;
    files.Items[1].MatchSentences = true;
    files.Items[1].MatchWords = false;
    ASSERT_TRUE(files.SaveToRegistry(Key));

    TPlikiTymczasowe loaded;
    loaded.LoadFromRegistry(Key);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Items[0].TempFileName, "/tmp/tab0.rtf");
    EXPECT_EQ(loaded.Items[0].Direction, 13);
    EXPECT_FALSE(loaded.Items[0].HorizontalView);
    EXPECT_EQ(loaded.Items[0].WindowSentencesLeftWidth, 120);
    // The ratio was not set before saving, so this is the default of a new item after a round
    // trip.
    EXPECT_EQ(loaded.Items[0].MainRatio, 50);
    EXPECT_EQ(loaded.Items[1].DictionaryInWindow, 2);
    EXPECT_TRUE(loaded.Items[1].MatchSentences);
    EXPECT_FALSE(loaded.Items[1].MatchWords);

    // A shorter list leaves the higher sub-keys, which the count keeps from being read.
    files.Items.resize(1);
    ASSERT_TRUE(files.SaveToRegistry(Key));
    EXPECT_TRUE(store->keyExists(HKEY_CURRENT_USER, Key + "\\TempFile1"));
    loaded.LoadFromRegistry(Key);
    EXPECT_EQ(loaded.Count(), 1);
}

TEST_F(SettingsLists, TemporaryFilesSkipMissingKeysAndBadValues) {
    // The count says three, but the sub-key TempFile1 is never created. It is skipped without
    // leaving an empty entry, so the data of TempFile2 ends up at index 1.
    putInt(Key, "TempFilesCount", 3);
    // A value of 3 is outside the accepted range and is loaded as 0.
    putInt(Key + "\\TempFile0", "DictionaryInWindow", 3);
    putInt(Key + "\\TempFile2", "MainRatio", 70);
    // A number stored where text is expected leaves the file name empty, and the rest of the item
    // is still read.
    store->setValue(HKEY_CURRENT_USER, Key + "\\TempFile2", "TempFileName", RegistryValue::fromInteger(4));
    TPlikiTymczasowe files;
    files.LoadFromRegistry(Key);
    ASSERT_EQ(files.Count(), 2);
    EXPECT_EQ(files.Items[0].DictionaryInWindow, 0);
    EXPECT_EQ(files.Items[1].MainRatio, 70);
    EXPECT_TRUE(files.Items[1].TempFileName.isEmpty());

    putInt(Key, "TempFilesCount", 2000000000); // never trusted for a loop of that size
    files.LoadFromRegistry(Key);
    // The two sub-keys that exist are still found, and since the earlier items are replaced the
    // count is 2 and not 4.
    EXPECT_EQ(files.Count(), 2);
    putInt(Key, "TempFilesCount", -1);
    files.LoadFromRegistry(Key);
    EXPECT_EQ(files.Count(), 0);
}

TEST_F(SettingsLists, HelpFileCaptions) {
    // For kind 0 and language 0 the third argument decides: 2 gives the Polish grammar and 1 gives
    // no caption.
    EXPECT_EQ(HelpCaptionTextId(0, 0, 2), TGuiText::PolishGrammar);
    EXPECT_EQ(HelpCaptionTextId(0, 0, 1), TGuiText::None);
    EXPECT_EQ(HelpCaptionTextId(0, 8, 0), TGuiText::RussianGrammar);
    EXPECT_EQ(HelpCaptionTextId(1, 2, 0), TGuiText::GermanIrregularVerbs);
    EXPECT_EQ(HelpCaptionTextId(1, 5, 0), TGuiText::None);
    EXPECT_EQ(HelpCaptionTextId(2, 1, 0), TGuiText::None);

    TPlikiPomocy help;
    help.Items.resize(2);
    help.Items[0].HelpKind = 1;
    help.Items[0].HelpLanguage = LanguageEnglish;
    // No caption belongs to kind 7, so the update must clear the old text rather than leave it
    // standing.
    help.Items[1].HelpKind = 7;
    help.Items[1].Caption = "old";
    help.UpdateCaptions(LanguageGerman);
    EXPECT_EQ(help.Items[0].Caption, GetGuiText(LanguageGerman, TGuiText::EnglishIrregularVerbs));
    EXPECT_TRUE(help.Items[1].Caption.isEmpty());
    EXPECT_TRUE(HelpFileTable().empty());
}

} // namespace
} // namespace wf::settings_lists_test
