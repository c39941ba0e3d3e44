/*
 * Checks how groups of words keep their bounds, kinds and flags in step with the word list that
 * holds them. A fixture supplies six words without groups; the tests lay groups over them, change
 * a group or the list, and read back bounds, membership per word or the calls made to the change
 * callbacks. After structural changes CheckInvariants must return an empty string, which means
 * that words and groups still agree.
 */
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/encodings/cjk_punctuation.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::base_expr_group_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

struct Fixture {
    Fixture() : list(LanguageEnglish, LanguageGerman, nullptr, nullptr), builder(list) {
        for (const char16_t* text : {u"w0", u"w1", u"w2", u"w3", u"w4", u"w5"})
            builder.word(QString::fromUtf16(text));
    }
    TBaseExprWords& words() { return *builder.words(); }
    // The group index of every word ("-" for none).
    QString membership() {
        QString text;
        for (int i = 0; i < words().GetCount(); ++i) {
            const int g = words().IndexOfGroup(words().GetWord(i)->GetGroup());
            // One character per word keeps the text aligned with the word indexes. Six words
            // cannot hold ten groups, so no index takes two digits.
            text += g < 0 ? QStringLiteral("-") : QString::number(g);
        }
        return text;
    }

    // Members are built in the order of their declaration, so the list must stand before the
    // builder that is constructed from it.
    TExpressions list;
    SentenceBuilder builder;
};

TEST(BaseExprGroup, SetFirstAndSetLast) {
    struct Case {
        int first;
        int last;
        // -2 means "leave this bound alone". -1 cannot serve for that, because it is itself an
        // input under test.
        int newFirst;
        int newLast;
        QString expected;
        QString bounds;
    };
    const Case cases[] = {
        {1, 3, 2, -2, u"--00--"_s, u"2-3"_s}, // first moves in: word 1 leaves
        {1, 3, 0, -2, u"0000--"_s, u"0-3"_s}, // first moves out: word 0 joins
        {1, 3, -1, 4, u"-0000-"_s, u"1-4"_s}, // SetFirst(-1) is ignored
        {1, 3, -2, 1, u"-0----"_s, u"1-1"_s}, // last moves in
        {2, 2, -2, 5, u"--0000"_s, u"2-5"_s}, // last moves out
    };
    for (const Case& c : cases) {
        Fixture f;
        f.builder.group(c.first, c.last, GroupTypeNoun);
        TBaseExprGroup* group = f.words().GetGroup(0);
        // In the first row the group 1-3 reads "-000--"; SetFirst(2) takes word 1 out of it and
        // leaves "--00--" with the bounds 2-3. Words must follow the bounds in both directions.
        if (c.newFirst != -2) group->SetFirst(c.newFirst);
        if (c.newLast != -2) group->SetLast(c.newLast);
        EXPECT_EQ(f.membership(), c.expected) << c.first << "-" << c.last;
        EXPECT_EQ(QStringLiteral("%1-%2").arg(group->First).arg(group->Last), c.bounds);
        EXPECT_EQ(f.words().CheckInvariants(), QString());
    }
}

TEST(BaseExprGroup, KindRunsAlongTheChain) {
    Fixture f;
    // Groups: 0-1 with flag 18, 2 plain, 3-4 with flag 19 and 18, 5 with flag 19.
    f.builder.group(0, 1, GroupTypeNoun, KindNoFunction, {GFlagChainContinuesLater})
        .group(2, 2)
        .group(3, 4, GroupTypeNoun, KindNoFunction, {GFlagChainContinuesLater, GFlagChainContinuesEarlier})
        .group(5, 5, GroupTypeNoun, KindNoFunction, {GFlagChainContinuesEarlier});
    std::vector<int> changed;
    for (int g = 0; g < f.words().GetGroupCount(); ++g)
        f.words().GetGroup(g)->OnChange = [&changed, &f](TBaseExprGroup* group) {
            changed.push_back(f.words().IndexOfGroup(group));
        };
    // The kind goes from group 0 to the next group with flag 19, so plain group 1 is passed over.
    // Group 2 takes it and hands it on through its own flag 18; group 3 has no flag 18 and ends
    // the chain.
    f.words().GetGroup(0)->SetKind(KindSubject);
    EXPECT_EQ(f.words().GetGroup(0)->Kind, KindSubject);
    EXPECT_EQ(f.words().GetGroup(1)->Kind, KindNoFunction);
    EXPECT_EQ(f.words().GetGroup(2)->Kind, KindSubject);
    EXPECT_EQ(f.words().GetGroup(3)->Kind, KindSubject);
    EXPECT_EQ(changed, (std::vector<int>{0, 2, 3}));

    // Without flag 18 the kind stays with the group; kinds outside 0-63 are ignored.
    changed.clear();
    f.words().GetGroup(3)->SetKind(KindObject);
    EXPECT_EQ(f.words().GetGroup(3)->Kind, KindObject);
    f.words().GetGroup(0)->SetKind(GroupKindFromCode(70));
    f.words().GetGroup(0)->SetKind(GroupKindFromCode(-1));
    EXPECT_EQ(f.words().GetGroup(0)->Kind, KindSubject);
    // Only group 3 reports: the ignored codes 70 and -1 raise no callback, and a kind set at the
    // end of the chain does not run back to group 2.
    EXPECT_EQ(changed, (std::vector<int>{3}));
}

TEST(BaseExprGroup, KindSetsAndFlags) {
    Fixture f;
    f.builder.group(0, 0);
    TBaseExprGroup* group = f.words().GetGroup(0);
    struct Case {
        testing::TKindArg kind;
        bool set0;
        bool set1;
        bool set2;
    };
    const Case cases[] = {{5, true, false, false},  {55, true, false, false}, {7, false, true, false},
                          {10, false, true, false}, {16, false, false, true}, {12, false, false, false}};
    for (const Case& c : cases) {
        group->SetKind(c.kind);
        EXPECT_EQ(group->InKindSet0(), c.set0) << c.kind;
        EXPECT_EQ(group->InKindSet1(), c.set1) << c.kind;
        EXPECT_EQ(group->InKindSet2(), c.set2) << c.kind;
        EXPECT_EQ(group->InKindSet1or2(), c.set1 || c.set2) << c.kind;
    }
    // 63 is the highest flag code that is stored. Including 64 does nothing, and the empty set
    // after 63 is removed shows that it did not land on another bit either.
    group->IncludeFlag(GroupFlagFromCode(63));
    group->IncludeFlag(GroupFlagFromCode(64));
    EXPECT_TRUE(group->HasFlag(GroupFlagFromCode(63)));
    EXPECT_FALSE(group->HasFlag(GroupFlagFromCode(64)));
    EXPECT_TRUE(group->HasAnyFlag(GroupFlagSetOf({GFlagMeasureGroup, GroupFlagFromCode(63)})));
    group->ExcludeFlags(GroupFlagSetOf({GroupFlagFromCode(63)}));
    EXPECT_TRUE(group->Flags.none());
    EXPECT_EQ(group->GetIndex(), 0);
    EXPECT_EQ(f.words().GetEmptyGroup()->GetIndex(), -1);
}

TEST(BaseExprWords, GroupChangesAreReported) {
    Fixture f;
    f.builder.group(2, 3, GroupTypeNoun).group(4, 4, GroupTypeVerb);
    std::vector<std::pair<int, int>> reports;
    f.words().OnGroupChange = [&reports, &f](TBaseExprWords* list, int group, int first) {
        EXPECT_EQ(list, &f.words());
        reports.push_back({group, first});
    };
    // A report names the group's index and its first word, in the order of the changes: group 1
    // covers 4-4 and gives {1, 4}, group 0 covers 2-3 and gives {0, 2}.
    f.words().GetGroup(1)->SetKind(KindObject);
    f.words().GetGroup(0)->SetKind(KindSubject);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 4}, {0, 2}}));
}

TEST(BaseExprWords, SentenceTextsForACjkTarget) {
    TExpressions list(LanguageEnglish, LanguageJapanese, nullptr, nullptr);
    SentenceBuilder b(list);
    b.word(u"a"_s).sentenceTexts(u"("_s, u"."_s);
    EXPECT_NE(b.words()->GetSentenceAfter(), u"."_s);
    EXPECT_EQ(b.words()->GetSentenceAfter(),
              ConvertCJKPunctuation(u"."_s, LanguageEnglish, LanguageJapanese, true, false));
    // A text set on the list directly is kept as given, while the one from the builder was
    // converted for the target.
    b.words()->SetSentenceBefore(u"["_s);
    EXPECT_EQ(b.words()->GetSentenceBefore(), u"["_s);
}

TEST(BaseExprWords, AddGroupKeepsTheGroupsInOrder) {
    Fixture f;
    // The result is the index of the new group, sorted by word. Word 1 goes in front of word 4 and
    // gets 0, word 2 lands between them at 1, and word 6 does not exist, so the call gives -1.
    // Earlier indexes may shift with each call.
    EXPECT_EQ(f.words().AddGroup(4, GroupTypeVerb), 0);
    EXPECT_EQ(f.words().AddGroup(1, GroupTypeNoun), 0);
    EXPECT_EQ(f.words().AddGroup(2, GroupTypePlain), 1);
    EXPECT_EQ(f.words().AddGroup(6, GroupTypePlain), -1);
    EXPECT_EQ(testing::groupsOf(f.words()), u"1-1:0 2-2:2 4-4:1"_s);
    EXPECT_EQ(f.words().CheckInvariants(), QString());
    // A word that gets a group of its own leaves the one it was in.
    EXPECT_TRUE(f.words().DeleteGroup(1));
    // Group 0 grows from 1-1 to 1-3, so that the next AddGroup finds word 3 taken and has to cut
    // the group back to 1-2.
    f.words().GetGroup(0)->SetLast(3);
    EXPECT_EQ(f.words().CheckInvariants(), QString());
    EXPECT_EQ(f.words().AddGroup(3, GroupTypeNoun), 1);
    EXPECT_EQ(testing::groupsOf(f.words()), u"1-2:0 3-3:0 4-4:1"_s);
    EXPECT_EQ(f.words().CheckInvariants(), QString());

    f.words().GetWord(4)->AddFeature(FeatGroupHead);
    // Deleting the group also clears the head mark on its word. A second call finds no group there
    // and returns false.
    EXPECT_TRUE(f.words().DeleteGroupOfWord(4));
    EXPECT_FALSE(f.words().GetWord(4)->HasFeature(FeatGroupHead));
    EXPECT_FALSE(f.words().DeleteGroupOfWord(4));
    EXPECT_FALSE(f.words().DeleteGroup(5));
    EXPECT_EQ(f.words().CheckInvariants(), QString());
    EXPECT_EQ(f.membership(), u"-001--"_s);
}

} // namespace
} // namespace wf::base_expr_group_test
