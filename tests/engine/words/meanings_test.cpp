/*
 * Exercises an ordered list of readings, TMeanings, along with the single TMeaning and the
 * per-thread store behind SubentryCodeCategory. Lists are filled from rows of priority, class and
 * code, and where order matters it is read back through the base forms. Order counts because
 * searches return the first matching index and can stop where priorities fall. Codes too large for
 * the class and category sets get checks of their own. The last test compares kept answers with a
 * direct classification, also from several threads.
 */
#include "engine/words/meanings.h"

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

struct MeaningRow {
    int priority;
    TWordClass wordClass;
    QString code;
    int kind = DictKindMain;
};

// Appends one meaning per row without sorting, so a row's position is its index in the tests
// below. The code goes into BaseForm, which order() prints, and into the Code of a single
// subentry.
void fill(TMeanings& meanings, const std::vector<MeaningRow>& rows) {
    for (const MeaningRow& row : rows) {
        TMeaning& m = meanings.GetItem(meanings.Add());
        m.Priority = row.priority;
        m.WordClass = row.wordClass;
        m.DictionaryKind = row.kind;
        m.BaseForm = row.code;
        const int s = m.Entry.Subentries.Add();
        m.Entry.Subentries.Items(s)->Code = row.code;
    }
}

QString order(TMeanings& meanings) {
    QStringList items;
    for (int i = 0; i < meanings.GetCount(); ++i)
        items << meanings.GetItem(i).BaseForm;
    return items.join(u' ');
}

TEST(Meanings, PlaceholderHasCreationValuesAndForgetsWrites) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    // The list is still empty, so 0 is as far out of range as -1 and 5. Each round checks before
    // it writes, so a priority, class or subentry that survived would fail the next round.
    for (int probe : {0, -1, 5}) {
        TMeaning& placeholder = meanings.GetItem(probe);
        EXPECT_EQ(placeholder.Priority, 50);
        EXPECT_EQ(placeholder.WordClass, ClassNotSet);
        EXPECT_EQ(placeholder.Category, CatNone);
        EXPECT_EQ(placeholder.DictionaryKind, 22);
        EXPECT_EQ(placeholder.SubClass, 255);
        EXPECT_EQ(placeholder.TargetFormCode, -1);
        EXPECT_EQ(placeholder.Degree, -1);
        EXPECT_EQ(placeholder.Entry.Subentries.Count(), 0);
        // A rule writes into what it got; the next probe must not see it.
        placeholder.Priority = 100;
        placeholder.WordClass = ClassEnVerbBase;
        // Features and the headword are not checked inside the loop; the probes of index 3 after
        // it would catch a leftover.
        placeholder.Features.set(42);
        placeholder.Entry.Headword = u"ghost"_s;
        placeholder.Entry.Subentries.Add();
    }
    fill(meanings, {{50, ClassEnNounSingular, u"n"_s}});
    EXPECT_EQ(meanings.GetItem(3).Priority, 50);
    EXPECT_TRUE(meanings.GetItem(3).Features.none());
    EXPECT_TRUE(meanings.GetItem(3).Entry.Headword.isEmpty());
    EXPECT_EQ(meanings.GetItem(0).WordClass, ClassEnNounSingular); // the real meaning is untouched
    EXPECT_EQ(meanings.GetCount(), 1);
}

TEST(Meanings, MoveDeleteDuplicate) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    fill(meanings, {{50, ClassEnNounSingular, u"a"_s},
                    {50, ClassEnNounOrAdjective, u"b"_s},
                    {50, ClassEnNounOrModifier, u"c"_s}});
    // The second index names a gap: the meaning goes in front of the one standing there, counted
    // before it is taken out, and the list's count means the end. With a b c, Move(0, 3) gives b c
    // a.
    EXPECT_TRUE(meanings.Move(0, meanings.GetCount()));
    EXPECT_EQ(order(meanings), u"b c a"_s);
    EXPECT_FALSE(meanings.Move(1, 1));
    EXPECT_FALSE(meanings.Move(3, 0));
    EXPECT_FALSE(meanings.Move(0, 4));
    EXPECT_TRUE(meanings.Move(2, 0));
    EXPECT_EQ(order(meanings), u"a b c"_s);
    EXPECT_TRUE(meanings.Move(0, 2)); // in front of the one that stood at 2
    EXPECT_EQ(order(meanings), u"b a c"_s);
    EXPECT_TRUE(meanings.Duplicate(1, ClassEnVerbBase));
    EXPECT_EQ(order(meanings), u"b a a c"_s);
    EXPECT_EQ(meanings.GetItem(2).WordClass, ClassEnVerbBase);
    EXPECT_EQ(meanings.GetItem(1).WordClass, ClassEnNounSingular);
    EXPECT_EQ(meanings.GetItem(2).Entry.Subentries.Items(0)->Code, u"a"_s); // deep copy
    // ClassNoOutput is not written into the copy: the second b, at index 1, has the class of the
    // first. The list now holds five, so Delete(5) is just out of range.
    EXPECT_TRUE(meanings.Duplicate(0, ClassNoOutput));
    EXPECT_EQ(meanings.GetItem(1).WordClass, ClassEnNounOrAdjective);
    EXPECT_FALSE(meanings.Delete(5));
    EXPECT_TRUE(meanings.Delete(0));
    EXPECT_EQ(meanings.GetCount(), 4);
}

TEST(Meanings, SortByPriorityIsStable) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    fill(meanings, {{20, ClassEnNounSingular, u"a"_s},
                    {50, ClassEnNounSingular, u"b"_s},
                    {20, ClassEnNounSingular, u"c"_s},
                    {100, ClassEnNounSingular, u"d"_s},
                    {50, ClassEnNounSingular, u"e"_s},
                    {0, ClassEnNounSingular, u"f"_s},
                    {100, ClassEnNounSingular, u"g"_s}});
    // The highest priority comes first and equal ones keep their order: 100 gives d g, 50 gives b
    // e, 20 gives a c, and f ends the list.
    meanings.SortByPriority();
    EXPECT_EQ(order(meanings), u"d g b e a c f"_s);
}

TEST(Meanings, WordClassesByTier) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    // The user-dictionary meaning and the class 300 must not show up in the results. 300 does not
    // fit the 256 places of a set; wrapped round, it would appear as 44.
    fill(meanings, {{100, ClassEnVerbBase, u"v"_s},
                    {50, ClassEnNounSingular, u"n"_s},
                    {30, ClassEnAdjective, u"a"_s},
                    {0, ClassEnAdverb, u"adv"_s},
                    {100, ClassEnPreposition, u"p"_s, DictKindUser},
                    {60, WordClassFromCode(300), u"x"_s}});
    auto classes = [](const TWordClassSet& set) {
        QStringList items;
        for (int c = 0; c < 256; ++c)
            if (set.test(size_t(c))) items << QString::number(c);
        return items.join(u' ');
    };
    EXPECT_EQ(classes(meanings.GetWordClasses(false, true)), u"31"_s);
    // The first flag leaves out low readings while better ones exist: the 30 and the 0 go, the 100
    // and the 50 stay.
    EXPECT_EQ(classes(meanings.GetWordClasses(true, false)), u"1 31"_s);
    EXPECT_EQ(classes(meanings.GetWordClasses(false, false)), u"1 21 31 99"_s);

    TMeanings demoted(LanguageEnglish, LanguageGerman);
    fill(demoted, {{30, ClassEnAdjective, u"a"_s},
                   {0, ClassEnAdverb, u"adv"_s},
                   {100, ClassEnPreposition, u"p"_s, DictKindUser}});
    // With nothing better from the main dictionary, the 30 becomes the best tier and the 0 is
    // still left out. The user meaning's 100 does not influence the choice.
    EXPECT_EQ(classes(demoted.GetWordClasses(true, false)), u"21"_s);
    EXPECT_EQ(classes(demoted.GetWordClasses(false, true)), u"21"_s);
    TMeanings lowest(LanguageEnglish, LanguageGerman);
    fill(lowest, {{0, ClassEnAdverb, u"adv"_s}, {-5, ClassEnPronoun, u"pron"_s}});
    EXPECT_EQ(classes(lowest.GetWordClasses(true, false)), u"82 99"_s);
    TMeanings userOnly(LanguageEnglish, LanguageGerman);
    fill(userOnly, {{100, ClassEnPreposition, u"p"_s, DictKindUser}});
    EXPECT_TRUE(userOnly.GetWordClasses(false, false).none());
    EXPECT_TRUE(userOnly.GetWordClasses(false, true).none());
}

TEST(Meanings, FindByCodesStopsAtTheFirstDemotedMeaning) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    fill(meanings, {{50, ClassEnVerbBase, u"vt"_s},
                    {50, ClassEnNounSingular, u"n"_s},
                    {20, ClassEnAdjective, u"adj"_s},
                    {60, ClassEnVerbBase, u"vi/vr"_s}});
    struct Case {
        QString list;
        bool stop;
        int expected;
    };
    // A stopping search ends at index 2, where the priority falls to 20. That meaning is not tried
    // itself, so <adj> gives -1, and <vr> gives -1 although index 3 has 60. With several codes the
    // first matching meaning counts: <vt><n> gives 0.
    const Case cases[] = {
        {u"<n>"_s, false, 1},    {u"<n>"_s, true, 1},   {u"<adj>"_s, false, 2},
        {u"<adj>"_s, true, -1},  {u"<vr>"_s, false, 3}, {u"<vr>"_s, true, -1},
        {u"<vt><n>"_s, true, 0}, {u""_s, false, -1},    {u"<xyz>"_s, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(meanings.FindByCodes(c.list, c.stop), c.expected) << c.list.toStdString() << c.stop;
    EXPECT_EQ(meanings.FindByCode(u"adj"_s, false), 2);
    // The first meaning never stops the search, however low.
    TMeanings low(LanguageEnglish, LanguageGerman);
    // Both have 10 and the second is still found, so a low number alone does not end the search;
    // above, the 20 came after a 50.
    fill(low, {{10, ClassEnNounSingular, u"n"_s}, {10, ClassEnAdjective, u"adj"_s}});
    EXPECT_EQ(low.FindByCodes(u"<adj>"_s, true), 1);
}

TEST(Meanings, ClassAndCategorySearchesIgnoreValuesOutsideTheSets) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    fill(
        meanings,
        {{50, WordClassFromCode(300), u"x"_s}, {50, ClassEnNounSingular, u"n"_s}, {50, ClassNotSet, u"y"_s}});
    meanings.GetItem(0).Category = CategoryFromCode(45);
    meanings.GetItem(1).Category = CatNoun;
    EXPECT_EQ(meanings.FindClassInSet(WordClassSetOf({ClassEnNounSingular}), 0), 1);
    EXPECT_EQ(meanings.FindClassInSet(WordClassSetOf({ClassEnNounSingular}), 2), -1);
    // 300 % 256 is 44, where the code would land if it were cut to eight bits. A set holding 44
    // must not match it.
    EXPECT_FALSE(meanings.HasClassInSet(WordClassSetOf({WordClassFromCode(300 % 256)})));
    EXPECT_EQ(meanings.FindCategoryInSet(CategorySetOf({CatNoun}), 0), 1);
    meanings.KeepClasses(WordClassSetOf({ClassEnNounSingular}));
    EXPECT_EQ(order(meanings), u"n"_s);
}

TEST(Meanings, Priorities) {
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    fill(meanings, {{50, ClassEnNounSingular, u"a"_s},
                    {20, ClassEnVerbBase, u"b"_s},
                    {60, ClassEnNounSingular, u"c"_s}});
    // Index 0 is exempt and keeps 50. Of the others, the 60 drops to 10, while the 20, already
    // under the bound of 30, is left alone.
    meanings.SetPriorityExcept(10, 0, 30);
    EXPECT_EQ(meanings.GetItem(0).Priority, 50);
    EXPECT_EQ(meanings.GetItem(1).Priority, 20);
    EXPECT_EQ(meanings.GetItem(2).Priority, 10);
    meanings.SetPriorityForClasses(WordClassSetOf({ClassEnVerbBase}), 90, 0, true);
    EXPECT_EQ(order(meanings), u"b a c"_s);
    EXPECT_TRUE(meanings.GetItem(0).IsPreferred());
}

TEST(Meanings, FlagsAndLabels) {
    TMeaning meaning;
    EXPECT_TRUE(meaning.HasAllFlags(FeatureSet()));
    meaning.Features.set(5);
    meaning.Features2.set(9);
    // The flags asked for may be spread over both sets: 5 is in Features, 9 in Features2.
    EXPECT_TRUE(meaning.HasAllFlags(CodeSetOf({5, 9})));
    EXPECT_FALSE(meaning.HasAllFlags(CodeSetOf({5, 10})));
    // 77 is in neither set, yet a non-empty Features2 is enough. Once that is reset, the flag
    // itself must be in Features, as 5 is.
    EXPECT_TRUE(meaning.HasFlagOrSecondSet(CodeSetOf({77})));
    meaning.Features2.reset();
    EXPECT_FALSE(meaning.HasFlagOrSecondSet(CodeSetOf({77})));
    EXPECT_TRUE(meaning.HasFlagOrSecondSet(CodeSetOf({5})));
    const int s = meaning.Entry.Subentries.Add();
    meaning.Entry.Subentries.Items(s)->Label = u"*r"_s;
    EXPECT_TRUE(meaning.HasSubentryLabel(u"<*t><*r>"_s));
    EXPECT_FALSE(meaning.HasSubentryLabel(u""_s));
    EXPECT_FALSE(meaning.HasMarkedSubentry());
    meaning.Entry.Subentries.Items(s)->Reflexive = true;
    EXPECT_TRUE(meaning.HasMarkedSubentry());
}

// The category of a subentry code is kept per thread: asked again, in another order, after many other
// codes or from other threads, it is what the classification itself gives, for each language apart.
TEST(Meanings, KeptCodeCategoriesAreThoseOfTheClassification) {
    QStringList codes = {u"1"_s,  u"15"_s, u"31"_s,  u"455"_s, u"55"_s, u"88"_s,  u"*1"_s,
                         u"7"_s,  u"75"_s, u"8"_s,   u"40"_s,  u"5s"_s, u"60"_s,  u"<1"_s,
                         u""_s,   u"x"_s,  u"1/2"_s, u"96"_s,  u"65"_s, u"\u0111" u"1"_s};
    const int languages[] = {LanguageEnglish, LanguageGerman, LanguagePolish, LanguageFrench};
    // Counts wrong answers instead of asserting, so worker threads can run it and the main thread
    // judges the sums. The step of 7 mixes the order yet reaches all 20 codes, because 7 and 20
    // share no factor: round 3 visits 3, 10, 17, 4 and so on. If the number of codes became
    // divisible by 7, this loop would skip some.
    auto mismatches = [&](int round) {
        int wrong = 0;
        for (int k = 0; k < codes.size(); ++k) {
            const QString& code = codes[(k * 7 + round) % codes.size()];
            for (const int language : languages)
                if (SubentryCodeCategory(code, language) != CodeCategory(code, language, true))
                    ++wrong;
        }
        // With an unknown code read as none the headword plays no part: the kept answer stands for a
        // reading's classification with its base form too.
        for (const QString& code : codes)
            for (const int language : languages)
                for (const QString& headword : {u"run"_s, u"run out"_s, QString()})
                    if (SubentryCodeCategory(code, language) !=
                        CodeCategory(code, language, true, headword))
                        ++wrong;
        return wrong;
    };
    EXPECT_EQ(mismatches(0), 0);
    EXPECT_EQ(mismatches(3), 0);
    // More codes than are kept: the memory starts afresh and still answers right.
    for (int n = 0; n < 5000; ++n)
        SubentryCodeCategory(QString::number(n), LanguageEnglish);
    EXPECT_EQ(mismatches(5), 0);
    // The -1 makes a thread that stored nothing show up as a failure. Each thread writes to its
    // own element, so the vector needs no lock, and it is read after the joins.
    std::vector<int> byThread(4, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { byThread[size_t(t)] = mismatches(t) + mismatches(t + 1); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(byThread, std::vector<int>(4, 0));
    // The same code classifies differently by language, so the languages are kept apart.
    EXPECT_NE(SubentryCodeCategory(u"5s"_s, LanguageGerman), SubentryCodeCategory(u"5s"_s, LanguagePolish));
}

} // namespace
} // namespace wf
