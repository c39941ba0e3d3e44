// Word generation: where a word takes its values from (related words along group chains, the agreement
// subject), what it records, and the texts placed around it.

#include "engine/words/word_generation.h"

#include "engine/german/common/verb_sets.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::word_agreement_test {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// Sets up one language pair with a default settings snapshot and an expression list that the
// builder fills word by word. Tests that need a changed setting build the same three objects by
// hand.
struct Fixture {
    explicit Fixture(int source = LanguageEnglish, int target = LanguageGerman)
        : pair(source, target), list(source, target, pair.subset(), testing::makeSnapshot()), builder(list) {}

    TBaseExprWords& words() { return *builder.words(); }
    TBaseExprWord& word(int i) { return *builder.words()->GetWord(i); }
    // The group pointer is dereferenced unchecked, so the word must already have been put into a
    // group by the builder.
    TBaseExprGroup& groupOf(int i) { return *word(i).GetGroup(); }

    // The order of these members matters: they are initialised as declared, the list takes the
    // pair's subset and the builder takes the list. Destruction runs the other way round.
    InMemoryPair pair;
    TExpressions list;
    SentenceBuilder builder;
};

// Two noun groups (words 0-1, head 1, and word 2) and a verb group (word 3); the flags go on word 2's
// group, the features on word 2.
TEST(RelatedWords, FlagChainsAndRepeatedSearch) {
    struct Case {
        const char* name;
        std::initializer_list<TGroupFlag> flags;
        std::initializer_list<TFeature> features;
        TRelatedWords expected; // gender, number, case, person, verb form
    };
    // Each number is a word index. 2 is the word asked about, so it stands for "uses its own
    // value"; 1 is the head of the noun group before, 3 the verb. The features in the "depth 2"
    // rows reach word 0 where the chain flags reach head 1. With GFlagCaseNotFromChain the case
    // alone returns to 2 while gender and number stay at 1.
    const Case cases[] = {
        {"no chain", {}, {}, {2, 2, 2, 2, 2}},
        {"shared back", {GFlagChainBack}, {}, {1, 1, 1, 2, 2}},
        {"shared back, own case", {GFlagChainBack, GFlagCaseNotFromChain}, {}, {1, 1, 2, 2, 2}},
        {"two back", {GFlagChainTwoBack}, {}, {2, 2, 2, 2, 2}}, // only one noun group before: the walk stops
        {"gender only", {GFlagChainGender1}, {}, {1, 2, 2, 2, 2}},
        {"number only", {GFlagChainNumber1}, {}, {2, 1, 2, 2, 2}},
        {"case only", {GFlagChainCase1}, {}, {2, 2, 1, 2, 2}},
        {"person and form forward", {GFlagVerbChainPersonForm2}, {}, {2, 2, 2, 3, 3}},
        {"form only", {GFlagVerbChainForm2}, {}, {2, 2, 2, 2, 3}},
        {"depth 2: gender from the group before", {}, {FeatRelatedGenderBack}, {0, 2, 2, 2, 2}},
        {"depth 2: all three", {}, {FeatRelatedGenderCaseNumberBack}, {0, 0, 0, 2, 2}},
        {"depth 2: nothing after", {}, {FeatRelatedForward}, {2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        // A fresh sentence for each row, because flags and features stay on the groups and words
        // once set.
        Fixture f;
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"women"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .word(u"tired"_s, ClassEnAdjective, CatAdjective)
            .word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb);
        // A group is given by its first and last word, both included, so (2, 2) is a group of one
        // word.
        f.builder.group(0, 1, GroupTypeNoun)
            .group(2, 2, GroupTypeNoun, KindNoFunction, c.flags)
            .group(3, 3, GroupTypeVerb);
        for (TFeature feature : c.features)
            f.word(2).AddFeature(feature);
        const TRelatedWords r = FindRelatedWords(f.words(), 2);
        EXPECT_EQ(r.GenderWord, c.expected.GenderWord) << c.name;
        EXPECT_EQ(r.NumberWord, c.expected.NumberWord) << c.name;
        EXPECT_EQ(r.CaseWord, c.expected.CaseWord) << c.name;
        EXPECT_EQ(r.PersonWord, c.expected.PersonWord) << c.name;
        EXPECT_EQ(r.VerbFormWord, c.expected.VerbFormWord) << c.name;
    }
    // Outside any group nothing is related; an index out of range neither.
    Fixture f;
    f.builder.word(u"tired"_s, ClassEnAdjective, CatAdjective);
    // -1 means there is no word to take the value from. It is not a usable index, so a caller has
    // to test for it before looking the word up.
    EXPECT_EQ(FindRelatedWords(f.words(), 0).GenderWord, -1);
    EXPECT_EQ(FindRelatedWords(f.words(), 5).NumberWord, -1);
}

// Word 2's group continues in word 4's (flags 18 and 19): the values start from word 4, and word 4's own
// chain flags lead on to the next noun group.
TEST(RelatedWords, ChainedGroupStart) {
    struct Case {
        const char* name;
        std::initializer_list<TGroupFlag> laterFlags;
        TRelatedWords expected; // gender, number, case, person, verb form
    };
    // The plain row gives 4 in all five places although word 2 is asked about. A forward flag then
    // moves just its own value on to word 5: with GFlagChainGender2 the gender comes from 5 and
    // the number stays at 4, and with GFlagChainNumber2 it is the other way round.
    const Case cases[] = {
        {"no chain flag on either part", {GFlagChainContinuesEarlier}, {4, 4, 4, 4, 4}},
        {"gender forward from the later part",
         {GFlagChainContinuesEarlier, GFlagChainGender2},
         {5, 4, 4, 4, 4}},
        {"number forward from the later part",
         {GFlagChainContinuesEarlier, GFlagChainNumber2},
         {4, 5, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"women"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .word(u"tired"_s, ClassEnAdjective, CatAdjective)
            .word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb)
            .word(u"men"_s, ClassEnNounSingular, CatNoun)
            .word(u"children"_s, ClassEnNounSingular, CatNoun);
        // The link has a flag at each end: this group says it continues later, and every row's
        // laterFlags says word 4's group continues an earlier one. The verb group at word 3 stands
        // between the two parts and does not break the link.
        f.builder.group(0, 1, GroupTypeNoun)
            .group(2, 2, GroupTypeNoun, KindNoFunction, {GFlagChainContinuesLater})
            .group(3, 3, GroupTypeVerb)
            .group(4, 4, GroupTypeNoun, KindNoFunction, c.laterFlags)
            .group(5, 5, GroupTypeNoun);
        const TRelatedWords r = FindRelatedWords(f.words(), 2);
        EXPECT_EQ(r.GenderWord, c.expected.GenderWord) << c.name;
        EXPECT_EQ(r.NumberWord, c.expected.NumberWord) << c.name;
        EXPECT_EQ(r.CaseWord, c.expected.CaseWord) << c.name;
        EXPECT_EQ(r.PersonWord, c.expected.PersonWord) << c.name;
        EXPECT_EQ(r.VerbFormWord, c.expected.VerbFormWord) << c.name;
    }
}

// "the women are tired and sleep": the subject of the second clause is the first clause's.
TEST(AgreementSubject, ClauseSubjectEarlierClauseAndForwardSearch) {
    struct Case {
        const char* name;
        int word;
        std::initializer_list<TFeature> linkFeatures; // of the clause start, word 4
        int head;
    };
    // Word 5 belongs to the clause that starts at word 4 and has no subject group of its own, so
    // without a link the answer is -1. Either link feature sends the search back into the first
    // clause, where it finds word 1. Word 2 needs no link, its subject being in its own clause.
    for (const Case& c : {Case{"own clause", 2, {}, 1}, Case{"next clause on its own", 5, {}, -1},
                          Case{"shared subject", 5, {FeatSharedSubject}, 1},
                          Case{"clause link", 5, {FeatSubjectFromPreviousClause}, 1}}) {
        Fixture f;
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .features({FeatClauseStart})
            .word(u"women"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb)
            .word(u"tired"_s, ClassEnAdjective, CatAdjective)
            .word(u"and"_s, ClassEnConjunction, CatNone)
            .features({FeatClauseStart})
            .word(u"sleep"_s, ClassEnVerbBase, CatVerb);
        // KindSubject picks the group and FeatGroupHead the word inside it, so the result is 1,
        // "women", and not the group's first word.
        f.builder.group(0, 1, GroupTypeNoun, KindSubject)
            .group(2, 2, GroupTypeVerb)
            .group(5, 5, GroupTypeVerb);
        // The link belongs on the word that opens the clause, not on the verb the question is
        // asked for.
        for (TFeature feature : c.linkFeatures)
            f.word(4).AddFeature(feature);
        const TAgreementSubject s = FindAgreementSubject(f.words(), c.word);
        EXPECT_EQ(s.Head, c.head) << c.name;
        // With this subject the number comes from the head itself; with no subject, both fields
        // are -1.
        EXPECT_EQ(s.NumberWord, c.head) << c.name;
    }
    // Feature 113 searches forward: "are the women".
    Fixture f;
    // The feature sits on the verb that is asked about. Its subject group, words 1 and 2, comes
    // after it, and the head there is word 2.
    f.builder.word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb)
        .features({FeatSubjectSearchForward})
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"women"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead});
    f.builder.group(0, 0, GroupTypeVerb).group(1, 2, GroupTypeNoun, KindSubject);
    EXPECT_EQ(FindAgreementSubject(f.words(), 0).Head, 2);
    EXPECT_EQ(FindAgreementSubject(f.words(), 9).Head, -1);
}

// The gathered values come from the subject and the related words when the word has none of its own.
TEST(GatherWordGrammar, SubjectAndRelatedWordValues) {
    Fixture f;
    f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"police"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb)
        .word(u"tired"_s, ClassEnAdjective, CatAdjective);
    f.builder.group(0, 1, GroupTypeNoun, KindSubject)
        .group(2, 2, GroupTypeVerb)
        .group(3, 3, GroupTypeNoun, KindNoFunction, {GFlagChainBack});
    // The subject's source and target numbers differ on purpose, plural 2 against singular 1, so a
    // result shows which side it was taken from.
    TBaseExprGroup& subject = f.groupOf(0);
    subject.TargetGender = 2;
    subject.TargetNumber = 1;
    subject.Number = 2;
    subject.TargetCase = CaseNominative;
    f.word(1).BaseForm = u"police"_s;
    // Person and number share one code, with the plural three above the singular: 3 is the third
    // person singular, 6 the third person plural.
    f.word(2).PersonNumber = 6;

    const TWordGrammar verb = GatherWordGrammar(f.words(), 2, nullptr);
    EXPECT_EQ(verb.SubjectGender, 2);
    EXPECT_EQ(verb.SubjectNumber, 1);
    EXPECT_EQ(verb.PersonNumber, 3); // "police" counted singular in the target: third singular

    // The adjective has no values of its own. GFlagChainBack leads past the verb group to the
    // subject's group, which supplies gender 2, number 1 and the nominative.
    const TWordGrammar adjective = GatherWordGrammar(f.words(), 3, nullptr);
    EXPECT_EQ(adjective.Gender, 2);
    EXPECT_EQ(adjective.Number, 1);
    EXPECT_EQ(adjective.Case, CaseNominative);

    // Flag 12: a singular subject counts as plural; flag 39 then makes the person-number plural.
    subject.IncludeFlag(GFlagSubjectCountsPlural);
    // Starts from the singular 3, so that a wrongly applied plural would show up as 6.
    f.word(2).PersonNumber = 3;
    f.word(2).AddFeature(FeatPersonFromSubjectNumber);
    EXPECT_EQ(GatherWordGrammar(f.words(), 2, nullptr).SubjectNumber, 2);
    EXPECT_EQ(GatherWordGrammar(f.words(), 2, nullptr).PersonNumber, 3); // flag 12 keeps it
    // Without the flag the target number decides: it is now 2, so FeatPersonFromSubjectNumber
    // turns 3 into 6. Both changes are needed, since the flag would hold the person-number at 3.
    subject.ExcludeFlag(GFlagSubjectCountsPlural);
    subject.TargetNumber = 2;
    EXPECT_EQ(GatherWordGrammar(f.words(), 2, nullptr).PersonNumber, 6);

    // An English source gender value is carried over for the pair (feminine 3 becomes German 2).
    Fixture g;
    g.builder.word(u"she"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun);
    g.groupOf(0).Gender = 3;
    EXPECT_EQ(GatherWordGrammar(g.words(), 0, nullptr).Gender, 2);
}

// The candidate's own codes from its reading decide, and survive generating it again.
TEST(GenerateWord, CandidateCodesSurviveRegeneration) {
    Fixture f;
    f.builder.word(u"houses"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Haus *321"_s})
        .features({FeatGroupHead})
        .group(0, 0, GroupTypeNoun);
    f.groupOf(0).TargetGender = 3;
    // The group asks for the nominative, while the candidate's own codes below ask for the dative
    // plural. "Häusern" can only come from the candidate.
    f.groupOf(0).TargetCase = CaseNominative;
    TTranslationInfo& info = f.word(0).Translations.GetItem(0).Info;
    info.TargetCaseCode = CaseDative;
    info.TargetNumberCode = 2;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"Häusern"_s);
    // The second call must start from the same codes as the first, so generating a word may not
    // use up or overwrite what the candidate's reading set.
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"Häusern"_s);
    // The record holds the values that were used, whatever their origin: case and number from the
    // candidate, gender 3 from the group. Its WordClass is the code of the category, not the noun
    // class the word was built with.
    const TGenerationRecord& r = f.word(0).GenerationRecord;
    EXPECT_EQ(r.Case, 3);
    EXPECT_EQ(r.Number, 2);
    EXPECT_EQ(r.Gender, 3);
    EXPECT_EQ(r.WordClass, CategoryCode(CatNoun));
}

// The rendering a group head takes gives its group the German gender and number of its code: "Haus" neuter
// singular ("das Haus"), "Frau" feminine singular ("die Frau", not a plural), "Leute" plural, "wir" plural.
TEST(GenerateWord, HeadRenderingGivesItsGroupGenderAndNumber) {
    const struct {
        QString rendering;
        int gender;
        int number;
    } rows[] = {
        {u"Haus *321"_s, 3, 1},
        {u"Frau *21"_s, 2, 1},
        {u"Mann *11"_s, 1, 1},
        {u"Leute *0"_s, 4, 2},
        {u"wir *60"_s, -1, 2},
    };
    for (const auto& row : rows) {
        Fixture f;
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .translations({u"der"_s})
            .word(u"head"_s, ClassEnNounSingular, CatNoun)
            .translations({row.rendering})
            .features({FeatGroupHead})
            .group(0, 1, GroupTypeNoun);
        // The word itself says singular, yet "Leute" and "wir" must still give their group number
        // 2: the rendering's code outranks this value.
        f.word(1).TargetNumber = 1;
        // Selecting the rendering is enough to fill in the group's rendered values; no word is
        // generated in this test.
        f.word(1).SelectTranslation(0);
        EXPECT_EQ(f.groupOf(0).RenderedGender, row.gender) << row.rendering.toStdString();
        EXPECT_EQ(f.groupOf(0).RenderedNumber, row.number) << row.rendering.toStdString();
    }
}

// The words before the head agree with the gender of the head's German rendering, not with the English
// group's: "his mother" is "seine Mutter", "a red car" "ein rotes Auto" though English calls both "it"-like.
TEST(GenerateWord, ModifiersTakeTheGenderOfTheHeadsRendering) {
    const struct {
        QString modifier;
        TWordClass modifierClass;
        int declension;
        QString head;
        QString expected;
    } rows[] = {
        {u"sein *60"_s, ClassEnNumeral, 2, u"Mutter *241"_s, u"seine"_s},
        {u"rot *70"_s, ClassEnAdjective, 2, u"Auto *321"_s, u"rotes"_s},
        {u"rot *70"_s, ClassEnAdjective, 1, u"Auto *321"_s, u"rote"_s},
        {u"mein *60"_s, ClassEnNumeral, 2, u"Haus *321"_s, u"mein"_s},
    };
    for (const auto& row : rows) {
        Fixture f;
        f.builder
            .word(u"modifier"_s, row.modifierClass,
                  row.modifierClass == ClassEnAdjective ? CatAdjective : CatDeterminer)
            .translations({row.modifier})
            .word(u"head"_s, ClassEnNounSingular, CatNoun)
            .translations({row.head})
            .features({FeatGroupHead})
            .group(0, 1, GroupTypeNoun);
        // Chosen to mislead: if the modifier followed this value, the first row would give "sein",
        // just as "mein" stays bare before "Haus".
        f.groupOf(0).Gender = 3; // the English neuter
        f.groupOf(0).DeclensionKind = row.declension;
        f.word(1).TargetNumber = 1;
        // Has to come before word 0 is generated, because choosing the head's rendering is what
        // gives the group the German gender its modifiers agree with.
        f.word(1).SelectTranslation(0);
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), row.expected) << row.head.toStdString();
    }
}

// An unknown English noun keeps its text but is written as a German noun, with the neuter article its
// group asks for ("das Zorblax", "ein Zorblax"); a code with digits stays as written.
TEST(GenerateWord, UnknownNounTakesCapitalAndNeuterArticle) {
    const struct {
        QString text;
        int article;
        QString expected;
    } rows[] = {
        {u"zorblax"_s, 1, u"das Zorblax"_s},
        {u"zorblax"_s, 2, u"ein Zorblax"_s},
        {u"x1b"_s, 1, u"das x1b"_s},
    };
    for (const auto& row : rows) {
        Fixture f;
        // The article word is kept from writing anything itself. "das" or "ein" comes out together
        // with the noun, chosen by the group's ArticleKind, so one call for word 1 returns both
        // words.
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .set([](TBaseExprWord& w) { w.ProducesOutput = 0; })
            .word(row.text, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(0, 1, GroupTypeNoun);
        // The noun is given no translations at all; its own text is what gets rendered.
        f.word(1).Guessed = 1;
        f.groupOf(0).ArticleKind = row.article;
        f.groupOf(0).Number = 1;
        EXPECT_EQ(GenerateTargetWord(f.words(), 1, 0), row.expected) << row.text.toStdString();
    }
}

// Generating another candidate leaves the word's record alone unless that candidate is the current one.
TEST(GenerateWord, OtherCandidateRecordOnlyWhenCurrent) {
    Fixture f;
    f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .translations({u"der"_s, u"ein"_s})
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Haus *321"_s})
        .features({FeatGroupHead})
        .group(0, 1, GroupTypeNoun);
    // Neuter, singular and dative together make "der" come out as "dem" and "ein" as "einem".
    f.groupOf(0).TargetGender = 3;
    f.groupOf(0).TargetNumber = 1;
    f.groupOf(0).TargetCase = CaseDative;
    TBaseExprWord& w = f.word(0);
    w.SelectTranslation(0);
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"dem"_s);
    // Candidate 1 is rendered for its text alone while candidate 0 stays selected, so the check
    // below still finds "dem" in the word's record.
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 1), u"einem"_s);
    EXPECT_EQ(w.TranslationInfo.ArticleText, u"dem"_s);
    // The same call now writes to the record, because the candidate it renders has become the
    // current one.
    w.SelectTranslation(1);
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 1), u"einem"_s);
    EXPECT_EQ(w.TranslationInfo.ArticleText, u"einem"_s);
    EXPECT_EQ(w.CurrentTranslation, 1);
    // The stored line is still "ein": the inflected form goes to the result and never back into
    // the candidate, otherwise a later call would inflect "einem" again.
    EXPECT_EQ(w.Translations.GetItem(1).Words, QStringList{u"ein"_s});
}

// Texts rules placed around a word: its own ones directly, the listed ones as stored.
TEST(GenerateWord, PlacedTextsAndCaseMark) {
    Fixture f(LanguageGerman, LanguageEnglish);
    f.builder.word(u"dieses"_s, ClassNotSet, CatPronoun).translations({u"this"_s});
    TBaseExprWord& w = f.word(0);
    // The listed texts go outside and the word's own two inside, in this order: "of ", "all ",
    // "(", "this", ")", " too". No blanks are added between them, so each text has to bring its
    // own.
    w.RuleList1 = {u"of "_s, u"all "_s};
    w.RuleList2 = {u" too"_s};
    w.RuleText3 = u"("_s;
    w.RuleText4 = u")"_s;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"of all (this) too"_s);
    Fixture c(LanguageGerman, LanguageEnglish);
    c.builder.word(u"er"_s, ClassDePersonalPronoun, CatPronoun).translations({u"he"_s});
    // The capital is put on the finished text; the stored rendering is "he".
    c.word(0).CapitalizedMark = 1;
    EXPECT_EQ(GenerateTargetWord(c.words(), 0, 0), u"He"_s);
    // Untranslated: the searched text as written.
    Fixture u(LanguageGerman, LanguageEnglish);
    u.builder.word(u"zorblax"_s, ClassDeNounSingular, CatNoun);
    // The word's text is in lower case, so the capital in the result shows that the surface text
    // was used.
    u.word(0).SurfaceText = u"Zorblax"_s;
    EXPECT_EQ(GenerateTargetWord(u.words(), 0, 0), u"Zorblax"_s);
}

// A word's parts are rendered into its Prefix, or its Suffix when a rule marked it so.
TEST(RenderSubWords, PartsGoToPrefixOrSuffix) {
    for (const bool after : {false, true}) {
        Fixture f(LanguageGerman, LanguageEnglish);
        f.builder.word(u"Haus"_s, ClassDeNounSingular, CatNoun).translations({u"house *1"_s});
        TBaseExprWord& w = f.word(0);
        // The parts are a word list of their own, owned by the word, with the same subset and
        // language pair as the sentence around it.
        w.Parts = std::make_unique<TBaseExprWords>(nullptr, w.Subset, LanguageGerman, LanguageEnglish);
        for (const QString& text : {u"New"_s, u"York"_s}) {
            std::unique_ptr<TBaseExprWord> part = w.Parts->CreateWord();
            part->Text = text;
            part->WordClass = ClassDeNounSingularNominative;
            // Ownership passes to the list here, so the part's fields must be filled in before
            // this call.
            w.Parts->AppendWord(std::move(part), QString(), QString());
        }
        w.PartsMark = after ? 1 : 0;
        // The parts have no translations, so their own texts come back, joined with a blank.
        EXPECT_EQ(RenderSubWords(f.words(), 0, 1, 1, CaseNominative), u"New York"_s);
        // The parts are not in the returned text: it is "house" alone, and whoever assembles the
        // sentence has to add Prefix and Suffix.
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"house"_s);
        EXPECT_EQ(after ? w.Suffix : w.Prefix, u"New York"_s);
        EXPECT_TRUE((after ? w.Prefix : w.Suffix).isEmpty());
    }
    Fixture none;
    none.builder.word(u"Haus"_s, ClassDeNounSingular, CatNoun);
    // A word without parts and an index outside the sentence both give an empty text.
    EXPECT_EQ(RenderSubWords(none.words(), 0, 1, 1, CaseNominative), QString());
    EXPECT_EQ(RenderSubWords(none.words(), 3, 1, 1, CaseNominative), QString());
}

// The targets whose negation is a word of its own.
TEST(GenerateWord, NegationParticles) {
    struct Case {
        int target;
        QString rendering;
        int negation;
        QString expected;
    };
    // "|" separates the lines of one rendering, and the particle goes between them where the
    // language needs it. Polish puts "nie" after a leading "niech" and after "to", otherwise in
    // front. French wraps the conjugated verb: "suis|allé" becomes "ne suis pas allé", and with
    // "se|lave" the pronoun stays inside, "ne se lave pas". Not every negation value writes the
    // full form: 3 leaves French with "ne" alone, and 5 adds nothing in Italian.
    for (const Case& c :
         {Case{LanguagePolish, u"niech *0|iść"_s, 1, u"niech nie iść"_s},
          Case{LanguagePolish, u"to"_s, 1, u"to nie"_s}, Case{LanguagePolish, u"iść"_s, 1, u"nie iść"_s},
          Case{LanguagePolish, u"iść"_s, 0, u"iść"_s}, Case{LanguageItalian, u"andare"_s, 1, u"non andare"_s},
          Case{LanguageItalian, u"andare"_s, 5, u"andare"_s}, Case{LanguageSpanish, u"ir"_s, 1, u"no ir"_s},
          Case{LanguageFrench, u"vais"_s, 1, u"ne vais pas"_s},
          Case{LanguageFrench, u"suis|allé"_s, 1, u"ne suis pas allé"_s},
          Case{LanguageFrench, u"se|lave"_s, 2, u"ne se lave pas"_s},
          Case{LanguageFrench, u"vais"_s, 3, u"ne vais"_s}}) {
        Fixture f(LanguageGerman, c.target);
        f.builder.word(u"gehen"_s, ClassDeInfinitive, CatVerb).translations({c.rendering});
        f.word(0).Negation1 = c.negation;
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), c.expected) << c.rendering.toStdString();
    }
}

// The line changes of the targets without a generator of their own.
TEST(OtherTargetLines, CodesAndReplacements) {
    struct Case {
        const char* name;
        int source;
        int target;
        QString lines;
        int number;
        std::initializer_list<TFeature> features;
        QString expected;
    };
    // Input and expected lines are joined with "|", each with its code after the "*". In the first
    // row "aller" keeps 7 and the "voir" after it changes to 99; after "être" nothing changes. The
    // Spanish row shows that a line with no code can gain one: "a" becomes "a *99". In two Polish
    // rows the word is replaced along with its code, "wszystko *51" by "wszystek *52" and "denen"
    // by "który *52".
    const Case cases[] = {
        {"French: after the verb as written",
         LanguageEnglish,
         LanguageFrench,
         u"aller *7|voir *7"_s,
         0,
         {},
         u"aller *7|voir *99"_s},
        {"French: not after être",
         LanguageEnglish,
         LanguageFrench,
         u"être *7|allé *4"_s,
         0,
         {},
         u"être *7|allé *4"_s},
        {"French: plural un",
         LanguageEnglish,
         LanguageFrench,
         u"un|livres *1"_s,
         2,
         {},
         u"un *96|livres *1"_s},
        {"French: own se",
         LanguageEnglish,
         LanguageFrench,
         u"se|laver *7"_s,
         0,
         {FeatReflexiveVerb},
         u"se *90|laver *7"_s},
        {"French: other se", LanguageEnglish, LanguageFrench, u"se|laver *7"_s, 0, {}, u"se *99|laver *7"_s},
        {"Italian: far",
         LanguageEnglish,
         LanguageItalian,
         u"far *7|vedere *7"_s,
         0,
         {},
         u"far *6|vedere *99"_s},
        {"Italian: not after essere",
         LanguageEnglish,
         LanguageItalian,
         u"essere *7|andato *4"_s,
         0,
         {},
         u"essere *7|andato *4"_s},
        {"Spanish", LanguageEnglish, LanguageSpanish, u"ir *7|a|ver *7"_s, 0, {}, u"ir *7|a *99|ver *99"_s},
        {"Polish: się loses its code",
         LanguageEnglish,
         LanguagePolish,
         u"myć *9|się *51"_s,
         0,
         {},
         u"myć *9|się"_s},
        {"Polish: plural wszystko",
         LanguageEnglish,
         LanguagePolish,
         u"wszystko *51"_s,
         2,
         {},
         u"wszystek *52"_s},
        {"Polish: denen", LanguageGerman, LanguagePolish, u"denen"_s, 0, {}, u"który *52"_s},
    };
    for (const Case& c : cases) {
        Fixture f(c.source, c.target);
        f.builder.word(u"x"_s, ClassEnVerbBase, CatVerb);
        for (TFeature feature : c.features)
            f.word(0).AddFeature(feature);
        TWordGrammar g;
        // 0 leaves the number open; the rows for "un" and "wszystko" need 2, since those changes
        // belong to the plural.
        g.Number = c.number;
        g.PersonNumber = 3;
        // Receives any text that must stand in front of the word. None of these rows may produce
        // one, which is checked for each of them.
        QString before;
        const QStringList out = AdjustOtherTargetLines(f.words(), 0, c.lines.split(u'|'), g, before);
        EXPECT_EQ(out.join(u'|'), c.expected) << c.name;
        EXPECT_TRUE(before.isEmpty()) << c.name;
    }
    // The definite article's "le" before "plus" goes.
    Fixture f(LanguageEnglish, LanguageFrench);
    // ArticleKind is kept on the group, so even this single word needs one.
    f.builder.word(u"biggest"_s, ClassEnAdjective, CatAdjective).group(0, 0);
    f.groupOf(0).ArticleKind = 1;
    TWordGrammar g;
    QString before;
    EXPECT_EQ(AdjustOtherTargetLines(f.words(), 0, {u"le"_s, u"plus"_s, u"grand *4"_s}, g, before).join(u'|'),
              u"plus|grand *4"_s);
    // A polite Polish imperative: "proszę " in front, the polite form code.
    InMemoryPair pair(LanguageEnglish, LanguagePolish);
    TExpressions list(LanguageEnglish, LanguagePolish, pair.subset(),
                      testing::makeSnapshot([](TSettingsSnapshot& s) { s.PlImperativProszeXxPl = true; }));
    SentenceBuilder builder(list);
    builder.word(u"go"_s, ClassEnVerbBase, CatVerb).translations({u"iść *9"_s});
    builder.last()->TargetFormCode = 55;
    // Goes through the whole generation, unlike the rows above, so that the text placed in front
    // is part of the result.
    EXPECT_EQ(GenerateTargetWord(*builder.words(), 0, 0), u"proszę iść"_s);
}

// A negated Polish "niech" imperative to the polite "you": the form of address the setting names.
TEST(GenerateWord, PolishPoliteNegatedImperative) {
    struct Case {
        int source;
        int setting;
        QString expected;
    };
    // The same setting value means something different for each source: 4 gives "Państwo" from
    // German but "Pani" from English, and 0 gives "Pan" from German but no address at all from
    // English. The address goes after "niech" and before "nie".
    for (const Case& c : {Case{LanguageGerman, 0, u"niech Pan nie idzie"_s},
                          Case{LanguageGerman, 4, u"niech Państwo nie idzie"_s},
                          Case{LanguageEnglish, 4, u"niech Pani nie idzie"_s},
                          Case{LanguageEnglish, 0, u"niech nie idzie"_s}}) {
        InMemoryPair pair(c.source, LanguagePolish);
        TExpressions list(c.source, LanguagePolish, pair.subset(),
                          testing::makeSnapshot([&](TSettingsSnapshot& s) {
                              // Both settings get the row's value; the source language decides
                              // which of them is used.
                              s.DePronounSie = quint8(c.setting);
                              s.EnPronounYouEnPl = quint8(c.setting);
                          }));
        SentenceBuilder builder(list);
        builder.word(u"gehen"_s, ClassDeInfinitive, CatVerb).translations({u"niech|idzie"_s});
        // These three values make the case: the form code, the second person being addressed, and
        // the negation. The German word class stays the same for the rows with an English source.
        builder.last()->TargetFormCode = 52;
        builder.last()->TargetPersonNumber = 2;
        builder.last()->Negation1 = 1;
        EXPECT_EQ(GenerateTargetWord(*builder.words(), 0, 0), c.expected) << c.source << " " << c.setting;
    }
}

// "÷" marks a rendering that joins the next word: German ends it with a hyphen, English puts "of" before
// the last word of its group or, with "÷÷", a hyphen after another.
TEST(GenerateWord, JoinMarks) {
    struct Case {
        int target;
        QString line;
        bool last;
        QString expected;
        bool hyphenFeature;
    };
    // "Peter÷" appears twice to show that the place in the group decides: as the last word it
    // becomes "of Peter", before another word just "Peter". The doubled mark in the same place
    // gives "Peter-".
    for (const Case& c : {Case{LanguageGerman, u"EU÷"_s, false, u"EU-"_s, true},
                          Case{LanguageEnglish, u"Peter÷"_s, true, u"of Peter"_s, false},
                          Case{LanguageEnglish, u"Peter÷"_s, false, u"Peter"_s, false},
                          Case{LanguageEnglish, u"Peter÷÷"_s, false, u"Peter-"_s, true}}) {
        // The source is simply the other language of the two, so each row runs on an English and
        // German pair.
        Fixture f(c.target == LanguageGerman ? LanguageEnglish : LanguageGerman, c.target);
        f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun).translations({c.line});
        // The second word exists only to make the first one not the last of its group, which is
        // why the group's end below depends on the same value.
        if (!c.last) f.builder.word(u"y"_s, ClassEnNounSingular, CatNoun).translations({u"house *1"_s});
        f.builder.group(0, c.last ? 0 : 1, GroupTypeNoun);
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), c.expected) << c.line.toStdString();
        // The feature must match the text: it is set exactly in the rows whose result ends with a
        // hyphen.
        EXPECT_EQ(f.word(0).HasFeature(FeatEndsWithHyphen), c.hyphenFeature) << c.line.toStdString();
    }
}

// The generation record's first mark, a word after a preposition: the word before is one, or a French,
// Italian or Spanish target placed the pronoun where no verb governs it (whatever the source).
TEST(GenerateWord, RecordMarksAWordAfterAPreposition) {
    struct Case {
        int source;
        int target;
        bool afterPreposition; // a preposition stands before the pronoun
        int position;          // the pronoun's PronounPosition
        bool marked;
    };
    // The first three rows are marked through the position alone. Another position, or a target
    // outside those three languages such as Portuguese or German, leaves the mark unset. A
    // preposition before the pronoun sets it for the German target too, and for French even when
    // the position is conjoint.
    for (const Case& c : {Case{LanguageEnglish, LanguageFrench, false, PositionUngoverned, true},
                          Case{LanguageEnglish, LanguageItalian, false, PositionUngoverned, true},
                          Case{LanguageGerman, LanguageSpanish, false, PositionUngoverned, true},
                          Case{LanguageEnglish, LanguageFrench, false, PositionConjoint, false},
                          Case{LanguageEnglish, LanguageFrench, false, 0, false},
                          Case{LanguageEnglish, LanguagePortuguese, false, PositionUngoverned, false},
                          Case{LanguageEnglish, LanguageGerman, false, PositionUngoverned, false},
                          Case{LanguageEnglish, LanguageGerman, true, 0, true},
                          Case{LanguageEnglish, LanguageFrench, true, PositionConjoint, true}}) {
        Fixture f(c.source, c.target);
        if (c.afterPreposition) f.builder.word(u"with"_s, ClassEnPreposition, CatPreposition);
        // The preposition, when there is one, takes index 0 and moves the pronoun to 1.
        const int at = c.afterPreposition ? 1 : 0;
        f.builder.word(u"him"_s, ClassEnObjectPronoun, CatPronoun).translations({u"lui"_s});
        f.word(at).PronounPosition = quint8(c.position);
        // Called for its side effect: the word is the current rendering, so its generation record
        // is filled in. The returned text does not matter here.
        GenerateTargetWord(f.words(), at, 0);
        EXPECT_EQ(f.word(at).GenerationRecord.Marks[0], c.marked)
            << c.source << " " << c.target << " " << c.afterPreposition << " " << c.position;
    }
}

// An untranslated Russian word is written in the spelling the setting chooses; a kept one stays.
TEST(GenerateWord, UntranslatedRussianSpelling) {
    struct Case {
        int setting;
        bool kept;
        QString expected;
    };
    // Russian words are held in a Latin internal spelling. It is computed here and not written
    // out, so the test follows the conversion table.
    const QString internal = ScriptToTranslitFor(u"Лев"_s, LanguageRussian);
    for (const Case& c : {Case{0, false, u"Lew"_s}, Case{0, true, internal}}) {
        InMemoryPair pair(LanguageRussian, LanguagePolish);
        TExpressions list(
            LanguageRussian, LanguagePolish, pair.subset(),
            testing::makeSnapshot([&](TSettingsSnapshot& s) { s.RuXxConvertUnknown = quint8(c.setting); }));
        SentenceBuilder builder(list);
        // The word gets no translations, which is what makes it untranslated. The setting is 0 in
        // both rows, so the feature alone makes the difference.
        builder.word(internal, ClassEnNounSingular, CatNoun);
        if (c.kept) builder.last()->AddFeature(FeatRussianKeptUntranslated);
        EXPECT_EQ(GenerateTargetWord(*builder.words(), 0, 0), c.expected) << c.setting << " " << c.kept;
        // A respelled word still counts as Russian output, while a kept one counts as a word of
        // the target language.
        EXPECT_EQ(builder.last()->OutputLanguage, c.kept ? LanguagePolish : LanguageRussian);
    }
}

// Imperatives between Russian and Polish take the forms the settings choose.
TEST(OtherTargetLines, RussianAndPolishImperatives) {
    struct Case {
        int source;
        int target;
        int mood;
        int formCode;
        int person;
        int expectedForm;
        int expectedPerson;
        int expectedSubjectGender;
    };
    // Reading the first row: mood 1 turns form 55, person 2 into form 71, person 3 and sets the
    // subject's gender to 3. Mood 2 gives the same form but person 6 and gender 0. Mood 6 keeps
    // form 55 and brings person 5 back to 2. In the last row mood 0 changes nothing, and -1 there
    // means that no subject gender was set.
    for (const Case& c : {Case{LanguageRussian, LanguagePolish, 1, 55, 2, 71, 3, 3},
                          Case{LanguageRussian, LanguagePolish, 2, 55, 2, 71, 6, 0},
                          Case{LanguageRussian, LanguagePolish, 6, 55, 5, 55, 2, -1},
                          Case{LanguagePolish, LanguageRussian, 1, 52, 2, 5, 5, -1},
                          Case{LanguagePolish, LanguageRussian, 2, 5, 2, 27, 2, -1},
                          Case{LanguagePolish, LanguageRussian, 0, 52, 2, 52, 2, -1}}) {
        InMemoryPair pair(c.source, c.target);
        TExpressions list(c.source, c.target, pair.subset(), testing::makeSnapshot([&](TSettingsSnapshot& s) {
                              // Both settings receive the row's number, so the table need not say
                              // which one a direction reads.
                              s.RusImperativeMood = quint8(c.mood);
                              s.PlImperativeMoodPlRu = quint8(c.mood);
                          }));
        SentenceBuilder builder(list);
        builder.word(u"idti"_s, WordClassFromCode(100), CatVerb);
        TWordGrammar g;
        g.FormCode = c.formCode;
        g.PersonNumber = c.person;
        QString before;
        // The returned lines are ignored: the form, person and gender are changed in g, which is
        // passed by reference and read afterwards by the caller.
        AdjustOtherTargetLines(*builder.words(), 0, {u"iść *9"_s}, g, before);
        EXPECT_EQ(g.FormCode, c.expectedForm) << c.source << " " << c.mood;
        EXPECT_EQ(g.PersonNumber, c.expectedPerson) << c.source << " " << c.mood;
        EXPECT_EQ(g.SubjectGender, c.expectedSubjectGender) << c.source << " " << c.mood;
    }
}

// English renderings come out in the spelling the output setting chooses.
TEST(GenerateWord, EnglishSpellingSetting) {
    // The stored rendering is "color" in both rows, so variant 0 has to respell it as "colour" on
    // output, while variant 1 leaves it as it is.
    for (const auto& [variant, expected] : {std::pair{0, u"colour"_s}, std::pair{1, u"color"_s}}) {
        InMemoryPair pair(LanguageGerman, LanguageEnglish);
        // The lambda copies the variant under a new name because a structured binding cannot be
        // captured directly before C++20.
        TExpressions list(LanguageGerman, LanguageEnglish, pair.subset(),
                          testing::makeSnapshot([v = variant](TSettingsSnapshot& s) { s.EnOutputText = v; }));
        SentenceBuilder builder(list);
        builder.word(u"Farbe"_s, ClassDeNounSingular, CatNoun).translations({u"color *1"_s});
        EXPECT_EQ(GenerateTargetWord(*builder.words(), 0, 0), expected) << variant;
    }
}

} // namespace
} // namespace wf::word_agreement_test
