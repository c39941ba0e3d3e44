// The entry parser over real dictionary objects: the settings come from the dictionary's own fields and
// the phrases from its phrase dictionary.
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/markup_characters.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"
#include "tests/dictionary/store_fixtures.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// A main dictionary as the subset makes it: the five separators, "({[" and "[", then the pair's markup.
std::unique_ptr<TTransDictionary> mainDictionary(int kind, int source, int target) {
    auto dictionary =
        std::make_unique<TTransDictionary>(kind, 1, source, target, u'_', u'#', u';', u'×', u'$', QString(),
                                           QString(), QString(), QString(), u"({["_qs, u"["_qs);
    // The markup depends on the language pair, so an entry is parsed with the signs that fit its
    // source and target.
    const TMarkupCharacters markup = GetMarkupCharacters(source, target);
    dictionary->SetFullMarkup(markup);
    dictionary->ArticleCutMarker = markup.ArticleCutMarker;
    return dictionary;
}

TEST(DictionaryEntryOverDictionary, SettingsAndPhrasesFromTheDictionaryObjects) {
    auto main = mainDictionary(0, LanguageEnglish, LanguageGerman);
    auto phrases = mainDictionary(2, LanguageEnglish, LanguageGerman);
    TDictionaryEntriesLocalList phraseStore;
    phrases->SetStore(&phraseStore);
    // The cat line must not contribute: the entry for dog is expected to have the two phrases of
    // its own line, not three.
    testing::fillList(phraseStore, {u"cat_×fat cat_0 Bonze"_qs, u"dog_×hot dog_0 Hotdog ×top dog_0 Chef"_qs});
    // Only the raw pointer is passed on; phrases keeps ownership and has to live until ParseLine
    // has read from it.
    main->PhraseDictionary = phrases.get();

    TTransDictionaryEntry entry;
    // Each # opens a subentry with its code, so this gives 0 and 8. The comma splits the first
    // into two meanings, the + marks Hund as preferred, and $4 becomes a rection of verfolgen.
    entry.ParseLine(u"dog_#0 + Hund, Köter [alt] #8 verfolgen $4"_qs, true, *main);
    EXPECT_EQ(entry.Headword, u"dog"_qs);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 2);
    EXPECT_TRUE(entry.Subentries.Items(0)->Meanings.Items(0)->Preferred);
    // The bracketed remark is kept out of the translation text.
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Items(1)->TranslationsText(), u"Köter"_qs);
    ASSERT_EQ(entry.Subentries.Items(1)->Meanings.Items(0)->Rections.Count(), 1);
    ASSERT_EQ(entry.Phrases.Count(), 2);
    EXPECT_EQ(entry.Phrases.Items(1)->Key, u"top dog"_qs);
    EXPECT_EQ(entry.Phrases.Items(1)->Text, u"Chef"_qs);
}

TEST(DictionaryEntryOverDictionary, UserDictionaryRoundTrip) {
    auto user = mainDictionary(4, LanguageEnglish, LanguageGerman);
    user->ContextBrackets = u"("_qs;
    TTransDictionaryEntry entry(4);
    entry.ParseLine(u"dog_#0 +3 Hund (Tier), Köter"_qs, false, *user);
    const QString line = entry.AsLine(*user);
    TTransDictionaryEntry back(4);
    back.ParseLine(line, false, *user);
    // The second line is compared with the first, not with the literal above, so AsLine may
    // normalise the spelling as long as its output is stable.
    EXPECT_EQ(back.AsLine(*user), line);
    ASSERT_EQ(back.Subentries.Items(0)->Meanings.Count(), 2);
    EXPECT_EQ(back.Subentries.Items(0)->Meanings.Items(0)->GetSuffix(0), u"(Tier)"_qs);
    // The +3 before Hund arrives as qualifier bit 3, and reading it from back shows that it
    // survived being written.
    EXPECT_TRUE(back.Subentries.Items(0)->Meanings.Items(0)->Qualifiers.test(3));
}

} // namespace
} // namespace wf
