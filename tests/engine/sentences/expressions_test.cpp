/*
 * Checks the list that holds the sentences of one translation run, from lookup by index to the
 * dictionary subset the run works on. Adding a sentence needs a factory for the language pair, so
 * tests that fill a list first create a guard that has to live as long as the list. The same list
 * passes stop requests from a worker thread on to lists built from it. With private subsets
 * switched on, a list registers its own subset in the set and takes it out when it is destroyed.
 */
#include "engine/sentences/expressions.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/base_expression.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Searches the set by id instead of comparing pointers, so it can be asked about a subset whose
// owner is already destroyed.
bool hasSubset(TDictionariesSet* set, int id) {
    for (const auto& subset : set->Subsets)
        if (subset->Id == id) return true;
    return false;
}

TEST(Expressions, GettersOutOfRangeAnswerNull) {
    testing::PairFactoryGuard factory;
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    EXPECT_EQ(list.GetItem(0), nullptr);
    ASSERT_EQ(list.AddExpression(), 0);
    ASSERT_EQ(list.AddExpression(), 1);
    TBaseExpression* first = list.GetItem(0);
    TBaseExpression* second = list.GetItem(1);
    // The second sentence is the last one added and the last one fetched. The two failing lookups
    // below must not move Current away from it.
    EXPECT_EQ(list.Current, second);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(list.GetCount()), nullptr);
    EXPECT_EQ(list.Current, second);
    EXPECT_EQ(list.GetPreviousOf(first), nullptr);
    EXPECT_EQ(list.GetPreviousOf(second), first);
    EXPECT_EQ(second->GetPrevious(), first);
    EXPECT_TRUE(second->HasPrevious());
    EXPECT_FALSE(first->HasPrevious());
    TExpressions other(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    other.AddExpression();
    EXPECT_EQ(list.GetPreviousOf(other.GetItem(0)), nullptr);
    // Two sentences take the indexes 0 and 1, so 2 is one past the end and is refused. Deleting 0
    // moves the second sentence down to index 0.
    EXPECT_FALSE(list.Delete(2));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.GetItem(0), second);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(Expressions, NoSentenceForAPairWithoutFactory) {
    TExpressions list(LanguageFrench, LanguageGerman, nullptr, nullptr);
    EXPECT_EQ(list.AddExpression(), -1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(Expressions, StopRequests) {
    TExpressions alone(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    EXPECT_FALSE(alone.IsTerminated());
    testing::IdleWorker worker;
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, nullptr);
    // The list keeps a plain pointer to the worker, which is declared first and therefore outlives
    // it.
    list.Thread = &worker;
    EXPECT_FALSE(list.IsTerminated());
    worker.Terminate();
    EXPECT_TRUE(list.IsTerminated());
    TExpressions nested(list);
    EXPECT_TRUE(nested.IsTerminated());
}

TEST(Expressions, SubjectMemoryHoldsThirty) {
    TSentenceSubjects subjects;
    EXPECT_EQ(subjects.GetItem(0), nullptr);
    EXPECT_EQ(subjects.GetCurrent(), nullptr);
    // One more than fits: the 31st entry pushes out the oldest, so index 0 holds "2" and index 29
    // holds "31".
    for (int k = 1; k <= 31; ++k) {
        TSentenceSubject subject;
        subject.Text = QString::number(k);
        subjects.Add(subject);
    }
    EXPECT_EQ(subjects.GetCount(), 30);
    EXPECT_EQ(subjects.GetItem(0)->Text, u"2"_s);
    EXPECT_EQ(subjects.GetItem(29)->Text, u"31"_s);
    EXPECT_EQ(subjects.GetItem(30), nullptr);
    EXPECT_EQ(subjects.GetItem(-1), nullptr);
    EXPECT_EQ(subjects.GetCurrent()->Text, u"31"_s);
}

TEST(Expressions, SubsetsOfTheRun) {
    testing::InMemoryPair pair;
    pair.main({u"house_Haus"_s});
    testing::PairFactoryGuard factory;
    TDictionariesSet* set = pair.set();
    // Phrase parsing must be on beforehand, otherwise the check that building a list turns it off
    // in the four dictionaries would prove nothing.
    ASSERT_TRUE(pair.subset()->MainDictionary->ParsePhrases);
    {
        TExpressions shared(nullptr, LanguageEnglish, LanguageGerman, testing::makeSnapshot());
        EXPECT_EQ(shared.SubsetId, 1);
        EXPECT_EQ(shared.Subset, pair.subset());
        for (TTransMainDictionary* d :
             {shared.Subset->MainDictionary.get(), shared.Subset->SnwDictionary.get(),
              shared.Subset->CommonSnwDictionary.get(), shared.Subset->SzDictionary.get()})
            EXPECT_FALSE(d->ParsePhrases) << d->Kind;
    }
    EXPECT_TRUE(hasSubset(set, 1)); // the shared subset stays

    auto perRun = testing::makeSnapshot([](TSettingsSnapshot& s) { s.PrivateSubsetPerRun = true; });
    // Held by pointer so that each run can be ended at a chosen moment while the other goes on.
    auto first = std::make_unique<TExpressions>(nullptr, LanguageEnglish, LanguageGerman, perRun);
    auto second = std::make_unique<TExpressions>(nullptr, LanguageEnglish, LanguageGerman, perRun);
    // The ids are copied because they are still needed after the lists are gone.
    const int firstId = first->SubsetId;
    const int secondId = second->SubsetId;
    EXPECT_NE(firstId, 1);
    EXPECT_NE(firstId, secondId);
    EXPECT_NE(first->Subset, second->Subset);
    EXPECT_TRUE(hasSubset(set, firstId));
    EXPECT_TRUE(hasSubset(set, secondId));

    // A passage nested under a word shares its owner's subset and leaves it alone.
    testing::SentenceBuilder builder(*first);
    builder.word(u"house"_s).nested([](testing::SentenceBuilder& inner) { inner.word(u"inner"_s); });
    TExpressions* nested = NestedSentences(builder.last());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Subset, first->Subset);
    EXPECT_EQ(nested->SubsetId, firstId);
    // Sentence 0 goes together with its nested passage, but the run that owns the subset is still
    // alive.
    first->Delete(0);
    EXPECT_TRUE(hasSubset(set, firstId));

    first.reset();
    EXPECT_FALSE(hasSubset(set, firstId));
    EXPECT_TRUE(hasSubset(set, secondId));
    second.reset();
    EXPECT_FALSE(hasSubset(set, secondId));
}

TEST(Expressions, GermanContractions) {
    EXPECT_EQ(GermanContractions()[8].Full, u"von dem"_s);
    EXPECT_EQ(GermanContractions()[8].Short, u"vom"_s);
    EXPECT_EQ(&GermanContractions(), &GermanContractions()); // built once
}

} // namespace
} // namespace wf
