// The sentence-archive look-up with its abstracted numbers and one-pass slot filling, the title test and
// the marking of names the text already recognised.
#include "engine/sentences/base_expression.h"

#include "dictionary/archive/sentences_dictionary.h"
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
using testing::SentenceBuilder;

// A dictionary pair with two archived sentences and an English to German list on top of it. The
// archive level and the use switch go into the settings snapshot at construction, so each
// combination needs an ArchiveRun of its own.
struct ArchiveRun {
    ArchiveRun(int percent, bool useArchive)
        : list(LanguageEnglish, LanguageGerman, subset(), testing::makeSnapshot([=](TSettingsSnapshot& s) {
                   s.ArchivePercent = percent;
                   s.UseArchive = useArchive;
               })) {}
    // Runs while list is still being constructed, so it may touch only pair. The count check keeps
    // a repeated call from adding the two sentences a second time.
    TDictionariesSubset* subset() {
        TDictionariesSubset* result = pair.subset();
        if (result->SentenceArchive->Count() == 0) {
            result->SentenceArchive->AddSentence(u"Tom has 5 dogs."_s, u"Tom hat 5 Hunde."_s);
            result->SentenceArchive->AddSentence(u"I have 2 cats and 3 dogs."_s,
                                                 u"Ich habe 2 Katzen und 3 Hunde."_s);
        }
        return result;
    }
    // "Tom has <n> dogs." with the number token marked.
    TBaseExpression& tomHas(const QString& number) {
        // The reference is used after this builder is gone, so the sentence has to live in list
        // and not in the builder.
        SentenceBuilder b(list);
        // features() applies to the word added last, here the number. The full stop is attached to
        // "dogs" and is no word of its own, which is why a miss later counts four words.
        b.word(u"Tom"_s).word(u"has"_s).word(number).features({FeatNumberLike}).word(u"dogs"_s).after(u"."_s);
        return *b.sentence();
    }

    // Has to stay above list: members are constructed in declaration order, and the initialiser of
    // list calls subset(), which reads pair.
    testing::InMemoryPair pair;
    TExpressions list;
};

TEST(ArchiveMatch, LevelsAndTheUseSwitch) {
    struct Row {
        int percent;
        bool useArchive;
        QString number;
        bool hit;
        QString translation;
    };
    // The archive holds "Tom has 5 dogs.". At 90 the number is replaced by a slot, so "7" matches
    // and is put into the German text. At 95 the digits count, so "7" misses and only "5" hits.
    const std::vector<Row> rows = {
        {100, true, u"5"_s, false, QString()},           // the exact level never asks here
        {90, false, u"7"_s, false, QString()},           // the archive switched off
        {90, true, u"7"_s, true, u"Tom hat 7 Hunde."_s}, // numbers abstracted
        {95, true, u"7"_s, false, QString()},            // numbers kept as written
        {95, true, u"5"_s, true, u"Tom hat 5 Hunde."_s},
    };
    for (const Row& row : rows) {
        ArchiveRun run(row.percent, row.useArchive);
        TBaseExpression& s = run.tomHas(row.number);
        s.FindInSentenceArchive();
        EXPECT_EQ(s.ArchiveHit, row.hit) << row.percent << row.useArchive;
        EXPECT_EQ(s.ArchiveTranslation, row.translation) << row.percent;
        // A hit empties the word list, because the archived translation stands for the whole
        // sentence. A miss has to leave all four words for the normal steps.
        EXPECT_EQ(s.GetWords()->GetCount(), row.hit ? 0 : 4) << row.percent;
        // Only the level with abstracted numbers is expected to give the slot form as source. The
        // hit at 95 is left out of this check.
        if (row.hit && row.percent <= 90) {
            EXPECT_EQ(s.ArchiveSource, u"Tom has %number% dogs."_s);
        }
    }
}

// The first number is itself written like a slot. Filling the slots one after another over the
// growing text could take the inserted "%2%" for the second slot and put 4 before "Katzen" as
// well. One pass leaves it as it stands.
TEST(ArchiveMatch, SlotsAreFilledInOnePass) {
    ArchiveRun run(90, true);
    SentenceBuilder b(run.list);
    b.word(u"I"_s)
        .word(u"have"_s)
        .word(u"%2%"_s)
        .features({FeatNumberLike})
        .word(u"cats"_s)
        .word(u"and"_s)
        .word(u"4"_s)
        .features({FeatNumberLike})
        .word(u"dogs"_s)
        .after(u"."_s);
    TBaseExpression& s = *b.sentence();
    s.FindInSentenceArchive();
    ASSERT_TRUE(s.ArchiveHit);
    EXPECT_EQ(s.ArchiveTranslation, u"Ich habe %2% Katzen und 4 Hunde."_s);
}

// The archive is on and at the abstracting level, so the look-up does run here. A sentence it
// doesn't find must keep its words and get no source text.
TEST(ArchiveMatch, MissChangesNothing) {
    ArchiveRun run(90, true);
    SentenceBuilder b(run.list);
    b.word(u"Nothing"_s).word(u"here"_s);
    TBaseExpression& s = *b.sentence();
    s.FindInSentenceArchive();
    EXPECT_FALSE(s.ArchiveHit);
    EXPECT_TRUE(s.ArchiveSource.isEmpty());
    EXPECT_EQ(s.GetWords()->GetCount(), 2);
}

TEST(TitleCase, Cases) {
    struct Row {
        QStringList texts;
        bool title;
    };
    // In "History of rome" the preposition may be lower case but the noun "rome" may not, so the
    // answer is false. Punctuation between capitalised words does no harm, and a sentence without
    // words is no title.
    const std::vector<Row> rows = {
        {{u"Gone"_s, u"With"_s, u"The"_s, u"Wind"_s}, true},
        {{u"History"_s, u"of"_s, u"Rome"_s}, true},
        {{u"History"_s, u"of"_s, u"rome"_s}, false},
        {{u"Lonely"_s}, true},
        {{u"Romeo"_s, u","_s, u"Juliet"_s, u"-"_s, u"Verona"_s}, true},
        {{u"the"_s, u"End"_s}, true}, // word 0 has SentenceStart
        {{}, false},
    };
    for (const Row& row : rows) {
        TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list);
        // Only "of" becomes a preposition; everything else, even "The" and the comma, is entered
        // as a noun. A lower-case word therefore passes either by this category or by standing
        // first.
        for (const QString& text : row.texts)
            b.word(text, ClassNotSet, text == u"of" ? CatPreposition : CatNoun);
        // Starts from the opposite of the expected value, so a CheckTitleCase that left the flag
        // alone would fail in each row.
        b.sentence()->IsTitle = !row.title;
        b.sentence()->CheckTitleCase();
        EXPECT_EQ(b.sentence()->IsTitle, row.title) << row.texts.join(u' ').toStdString();
    }
    // A lower-case word that was capitalised in the source counts as capitalised.
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list);
    // Without the mark, "man" would be a lower-case noun and fail like "rome" above.
    b.word(u"Old"_s).word(u"man"_s).set([](TBaseExprWord& w) { w.CapitalizedMark = 1; });
    b.sentence()->CheckTitleCase();
    EXPECT_TRUE(b.sentence()->IsTitle);
}

TEST(RecurringName, Marks) {
    // word is the index handed to MarkRecurringName. In each marked row exactly one of fixed and
    // ruleText is filled: the name is either kept as written or appended in braces.
    struct Row {
        int language;
        QStringList texts;
        int word;
        bool guessed;
        bool marked;
        QString fixed, ruleText;
    };
    const std::vector<Row> rows = {
        // German: the form without its final "s" is the name, appended after the word.
        {LanguageGerman, {u"Wir"_s, u"sahen"_s, u"Müllers"_s}, 2, false, true, QString(), u" {Müller}"_s},
        {LanguageGerman, {u"Wir"_s, u"sahen"_s, u"Müller"_s}, 2, false, true, QString(), u" {Müller}"_s},
        // Not after an article, not for an unknown form, not in an English text.
        {LanguageGerman,
         {u"Wir"_s, u"sahen"_s, u"die"_s, u"Müllers"_s},
         3,
         false,
         false,
         QString(),
         QString()},
        {LanguageGerman, {u"Die"_s, u"Müllers"_s}, 1, false, false, QString(), QString()},
        {LanguageGerman, {u"Wir"_s, u"sahen"_s, u"Meier"_s}, 2, false, false, QString(), QString()},
        {LanguageEnglish, {u"We"_s, u"saw"_s, u"Müller"_s}, 2, false, false, QString(), QString()},
        // French: kept as written; a word at the sentence start gets the appended form instead.
        {LanguageFrench, {u"Nous"_s, u"voyons"_s, u"Müller"_s}, 2, false, true, u"Müller"_s, QString()},
        {LanguageFrench, {u"Müller"_s, u"voit"_s}, 0, false, true, QString(), u" {Müller}"_s},
        {LanguageFrench, {u"Müller"_s, u"voit"_s}, 0, true, true, u"Müller"_s, QString()},
        // Only "s" endings are cut, and only in German.
        {LanguageFrench, {u"Nous"_s, u"voyons"_s, u"Müllers"_s}, 2, false, false, QString(), QString()},
    };
    for (const Row& row : rows) {
        TExpressions list(row.language, LanguageEnglish, nullptr, testing::makeSnapshot());
        // The only known name, so "Müllers" can be recognised solely by cutting its "s", and
        // "Meier" not at all.
        list.Names.AddWord(u"Müller"_s);
        SentenceBuilder b(list);
        // Capitals decide the category, so "sahen" becomes a determiner and "Die" a noun. The name
        // is still marked after "sahen" and not after "Die", so this category alone doesn't make a
        // word count as an article.
        for (const QString& text : row.texts)
            b.word(text, ClassNotSet, text.front().isUpper() ? CatNoun : CatDeterminer);
        TBaseExprWord& word = *b.words()->GetWord(row.word);
        word.Guessed = row.guessed;
        b.sentence()->MarkRecurringName(row.word);
        const std::string name = row.texts.join(u' ').toStdString();
        EXPECT_EQ(word.HasFeature(FeatLastName), row.marked) << name;
        EXPECT_EQ(word.FixedRendering, row.fixed) << name;
        EXPECT_EQ(word.RuleText4, row.ruleText) << name;
    }
    // A word already marked as a name, or one outside the sentence, is left alone.
    TExpressions list(LanguageGerman, LanguageEnglish, nullptr, testing::makeSnapshot());
    list.Names.AddWord(u"Müller"_s);
    SentenceBuilder b(list);
    // Without FeatProperName, "Müller" after "Wir" would be marked, as in the table. Valid indexes
    // are 0 and 1, so the calls with 2 and -1 test both ends.
    b.word(u"Wir"_s).word(u"Müller"_s, ClassNotSet, CatNoun).features({FeatProperName});
    b.sentence()->MarkRecurringName(1);
    b.sentence()->MarkRecurringName(2);
    b.sentence()->MarkRecurringName(-1);
    EXPECT_FALSE(b.words()->GetWord(1)->HasFeature(FeatLastName));
}

} // namespace
} // namespace wf
