// The shared test helpers themselves: the in-memory dictionary pair answers through the real dictionary
// objects, and the sentence builder's words find their entries there.
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

QString lookUp(TTransDictionary& dictionary, const QString& word) {
    int index = -1;
    return dictionary.FindWord(word, index) ? dictionary.GetLine(index) : u"<none>"_s;
}

// Fills several kinds of store and asks each through its own dictionary object of the subset, so a
// line that landed in the wrong store shows up as a miss.
TEST(EngineTestSupport, InMemoryPairAnswersThroughTheDictionaryObjects) {
    testing::InMemoryPair pair;
    // The lines are deliberately not in dictionary order; fill sorts them by key before they go
    // into the store.
    pair.main({u"tree_Baum"_s, u"house_Haus"_s, u"dog_Hund"_s})
        .user({u"cat_Katze"_s})
        .kind6({u"old_alt"_s})
        .pairNames({u"London_London"_s})
        .commonNames({u"Paris_Paris"_s})
        .kind17({u"in order to_um zu"_s})
        .notTranslated({u"gizmo _ "_s})
        .reference({u"houses\\house"_s, u"dogs\\dog"_s})
        .categories({u"dog=animal$,pet"_s, u"animal$=mammal"_s})
        .archive({u"A house.\x14Ein Haus."_s});
    // Taken after the last fill, since this call resets the subset's caches.
    TDictionariesSubset* subset = pair.subset();
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(subset, nullptr);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"house"_s), u"Haus"_s);
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"dog"_s), u"Hund"_s);
    // "cat" was given to the user store alone, so the main dictionary must not answer for it.
    EXPECT_EQ(lookUp(*subset->MainDictionary, u"cat"_s), u"<none>"_s);
    EXPECT_EQ(lookUp(*subset->UserDictionary, u"cat"_s), u"Katze"_s);
    EXPECT_EQ(lookUp(*subset->SpDictionary, u"old"_s), u"alt"_s);
    EXPECT_EQ(lookUp(*subset->SnwDictionary, u"London"_s), u"London"_s);
    EXPECT_EQ(lookUp(*subset->CommonSnwDictionary, u"Paris"_s), u"Paris"_s);
    EXPECT_EQ(subset->NotTranslatedWords->IsListed(u"gizmo"_s, false), 1);
    EXPECT_EQ(subset->NotTranslatedWords->IsListed(u"house"_s, false), 0);
    EXPECT_EQ(subset->ReferenceDictionary->Count(), 2);
    EXPECT_EQ(subset->ReferenceDictionary->GetEntryText(0), u"dogs"_s); // sorted by key
    EXPECT_TRUE(subset->SourceCategories->HasCategory(u"pet"_s, u"dog"_s));
    // Reached in two steps: "dog" lists "animal$", and the line of "animal$" lists "mammal". "pet"
    // above is listed for "dog" directly.
    EXPECT_TRUE(subset->SourceCategories->HasCategory(u"mammal"_s, u"dog"_s));
    EXPECT_EQ(subset->SentenceArchive->Count(), 1);
}

// Checks that list, word and pair share one subset, so that rule tests can look up the words they
// build.
TEST(EngineTestSupport, BuilderWordFoundThroughThePair) {
    testing::InMemoryPair pair;
    pair.main({u"house_Haus"_s});
    testing::PairFactoryGuard factory;
    TExpressions list(nullptr, LanguageEnglish, LanguageGerman, testing::makeSnapshot());
    // The list is not handed the pair; equal pointers show that it found the subset in the global
    // collection by its languages.
    ASSERT_EQ(list.Subset, pair.subset());
    testing::SentenceBuilder builder(list);
    builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .after(u"."_s)
        .group(0, 1, GroupTypeNoun, KindSubject);
    TBaseExprWord* house = builder.words()->GetWord(1);
    ASSERT_EQ(house->Subset, pair.subset());
    EXPECT_EQ(lookUp(*house->Subset->MainDictionary, house->Text), u"Haus"_s);
    // Two blanks stand between the words: one is the after-text that word() gives "the", the other
    // joins the items. The full stop replaced the blank behind "house".
    EXPECT_EQ(testing::punctuationOf(*builder.words()), u"|the|  |house|."_s);
    // First word 0, last word 1, and group type 0, the number of GroupTypeNoun.
    EXPECT_EQ(testing::groupsOf(*builder.words()), u"0-1:0"_s);
    EXPECT_EQ(builder.words()->GetGroup(0)->Kind, KindSubject);
    EXPECT_TRUE(builder.words()->GetWord(0)->HasFeature(FeatClauseStart));
    // CheckInvariants describes what it finds broken, so an empty string means a consistent word
    // list.
    EXPECT_EQ(builder.words()->CheckInvariants(), QString());
}

} // namespace
} // namespace wf
