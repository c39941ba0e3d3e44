// The last pass of the English analysis: the rules every target gets (names remembered across the text,
// "please" before an imperative, a leading "however,") and the German rule set (articles, "be going to",
// "von", words behind the noun, "um ... zu", "most of", "such as", "when", "fellow", the passive "be").

#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wf::target_sets_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishBuilder;
using testing::EnglishText;

// The builder returns its sentence as a base type. The cast to a reference throws std::bad_cast
// when the sentence is no TExpressionEn, so a builder used with this helper has to be given one.
TExpressionEn& en(EnglishBuilder& b) {
    return dynamic_cast<TExpressionEn&>(b.sentence());
}
// The index counts punctuation too: in "however , he came" the comma is word 1 and "he" is word 2.
// It is a position, not an identity, so after a rule that moves words the same index can give
// another word.
TBaseExprWord* word(EnglishBuilder& b, int i) {
    return b.words().WordAt(i);
}
TBaseExprGroup* group(EnglishBuilder& b, int i) {
    return b.words().WordAt(i)->GetGroup();
}
// Looks word i up in the text's dictionary, so that a rule's rendering has readings to replace.
QString mainOf(EnglishBuilder& b, int i) {
    QString text;
    word(b, i)->GetMainTranslation(false, text);
    return text;
}
// The lookup has to run before ApplyTargetRules. What comes back is the rendering before any rule
// has touched it; calling mainOf() after the pass shows what the rule made of it.
QString lookedUpMain(EnglishBuilder& b, int i) {
    word(b, i)->LookUpText();
    return mainOf(b, i);
}
// The text's name list holds the name.
bool named(EnglishText& text, const QString& name) {
    // Goes through the list and compares exactly, so "brown" would not match a stored "Brown".
    for (int n = 0; n < text.List->Names.Count(); ++n)
        if (text.List->Names.GetWord(n) == name) return true;
    return false;
}

// ---- the rules of every target ----

TEST(EnglishTargetRules, SurnameAfterTitleIsKeptInLaterSentences) {
    // The names are kept in the text's list, not in a sentence. The later builders must therefore
    // share this text, or the name found in the first sentence would be unknown to them.
    EnglishText text(TargetGerman);
    EnglishBuilder first(text, std::make_unique<TExpressionEn>(text.List.get()));
    // The two features mark "Mr" as a title and "Brown" as a last name; the checks below expect
    // the second word in the name list and not the first.
    first.word(u"Mr"_s, ClassEnNounSingular, CatNoun)
        .features({FeatTitle})
        .word(u"Brown"_s, ClassEnNounSingular, CatNoun)
        .features({FeatLastName});
    first.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
    en(first).ApplyTargetRules();
    EXPECT_TRUE(named(text, u"Brown"_s));
    EXPECT_FALSE(named(text, u"Mr"_s));

    // A later "Brown" with the capitalised-output mark keeps the name; with the add-time mark the name is
    // shown after the word's rendering.
    struct Row {
        const char* name;
        bool titleMark;
        bool addMark;
        QString kept;
        QString after;
        bool person;
    };
    const Row rows[] = {
        {"capitalised output", true, false, u"Brown"_s, QString(), true},
        {"add-time mark", false, true, QString(), u" {Brown}"_s, false},
        {"no mark", false, false, QString(), QString(), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new sentence for each row, on the same text: the words start without marks while the
        // remembered name stays.
        EnglishBuilder later(text, std::make_unique<TExpressionEn>(text.List.get()));
        // The word itself is the lower-case adjective and just its written form is "Brown". That
        // it ends up as a person in the first row therefore comes from the remembered name and the
        // mark, not from its class.
        later.word(u"brown"_s, ClassEnAdjective, CatAdjective).written(u"Brown"_s).set([&](TExprWordEn& w) {
            w.TitleCaseMark = r.titleMark;
            w.CapitalizedMark = r.addMark;
        });
        later.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
        en(later).ApplyTargetRules();
        EXPECT_EQ(word(later, 0)->FixedRendering, r.kept);
        EXPECT_EQ(word(later, 0)->WordsAfter, r.after);
        EXPECT_EQ(word(later, 0)->HasFeature(FeatPerson), r.person);
    }
}

TEST(EnglishTargetRules, PleaseBeforeImperativeAndLeadingHowever) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        // Index of the word to check, which is not always the word that gives the row its name:
        // the "however" rows check the comma.
        int word;
        std::optional<TFeature> feature; // none: the word must stop producing output
        bool expected;
    };
    const Row rows[] = {
        {"please come",
         [](EnglishBuilder& b) {
             // Form code 7 is the imperative. The row with code 1 has the same two words and
             // expects no feature, so "please" alone is not enough.
             b.word(u"please"_s, ClassNoOutput, CatInterjection)
                 .word(u"come"_s, ClassEnVerbBase, CatVerb)
                 .tense(7);
         },
         1, FeatNoProszeBeforeImperative, true},
        {"please, quickly come",
         [](EnglishBuilder& b) {
             // An adverb stands between "please" and the verb, so the rule has to reach past it
             // and mark word 2.
             b.word(u"please"_s, ClassNoOutput, CatInterjection).word(u"quickly"_s, ClassEnAdverb, CatAdverb);
             b.word(u"come"_s, ClassEnVerbBase, CatVerb).tense(7);
         },
         2, FeatNoProszeBeforeImperative, true},
        {"come without please",
         [](EnglishBuilder& b) {
             // An imperative without "please" in front must stay unmarked.
             b.word(u"now"_s, ClassEnAdverb, CatAdverb).word(u"come"_s, ClassEnVerbBase, CatVerb).tense(7);
         },
         1, FeatNoProszeBeforeImperative, false},
        {"please with a present tense",
         [](EnglishBuilder& b) {
             b.word(u"please"_s, ClassNoOutput, CatInterjection)
                 .word(u"come"_s, ClassEnVerbBase, CatVerb)
                 .tense(1);
         },
         1, FeatNoProszeBeforeImperative, false},
        {"however, at the start",
         [](EnglishBuilder& b) {
             // The comma is a word of its own. At the start of the sentence it is the comma, word
             // 1, that goes silent.
             b.word(u"however"_s, ClassEnAdverb, CatAdverb)
                 .word(u","_s)
                 .word(u"he"_s, ClassEnPronoun, CatPronoun);
             b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         1, std::nullopt, true},
        {"however, later",
         [](EnglishBuilder& b) {
             // Here "however" is the second word, so the comma behind it, word 2, keeps its
             // output.
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .word(u"however"_s, ClassEnAdverb, CatAdverb)
                 .word(u","_s);
             b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         2, std::nullopt, false},
    };
    // These rules do not depend on the target, so the same rows must give the same results for
    // each of the three.
    for (int target : {TargetGerman, TargetEnglish, TargetRussian}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + " target " + std::to_string(target));
            EnglishText text(target);
            EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
            r.build(b);
            en(b).ApplyTargetRules();
            // Both branches compare with the expected flag, so a row with false is a real check
            // that the rule stayed away, not a skipped one.
            if (!r.feature)
                EXPECT_EQ(word(b, r.word)->ProducesOutput == 0, r.expected);
            else
                EXPECT_EQ(word(b, r.word)->HasFeature(*r.feature), r.expected);
        }
    }
}

// ---- German ----

TEST(EnglishGermanTargetRules, ArticlesGoSilentAndSetTheirGroupsCodes) {
    // An article in front of its noun's group is silenced and leaves its kind on the group: 1 for
    // "the", 2 for "a" and "an", 0 when nothing was set.
    struct Row {
        const char* name;
        const char16_t* article;
        bool kept; // feature 69
        int output;
        int articleKind;
    };
    const Row rows[] = {
        {"the", u"the", false, 0, 1},
        {"a", u"a", false, 0, 2},
        {"an", u"an", false, 0, 2},
        {"kept article", u"the", true, 1, 0},
        {"article outside a group", u"the", false, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).word(u"see"_s, ClassEnVerbBase, CatVerb).tense(1);
        // Each article gets the same class and category, so the kind can come from nothing but the
        // word's text.
        b.word(QString::fromUtf16(r.article), ClassEnNumeral, CatDeterminer);
        // Builder calls such as this one apply to the word added last, so the feature has to be
        // set before "house" is added.
        if (r.kept) b.features({FeatArticleKeptAsWritten});
        b.word(u"house"_s, ClassEnNounSingular, CatNoun);
        // The row's name selects the case without a group. If the name changes, this string has to
        // change with it.
        const bool grouped = std::string(r.name) != "article outside a group";
        if (grouped) b.group(2, 3, GroupTypeNoun, KindObject);
        en(b).ApplyTargetRules();
        EXPECT_EQ(word(b, 2)->ProducesOutput, r.output);
        // Read through the noun, word 3, because the article itself may stand outside the group.
        EXPECT_EQ(group(b, 3)->ArticleKind, r.articleKind);
    }
}

// In the present, "is going to" goes silent and the verb behind it gets target form 8. In the past
// the phrase keeps its output and the verb's target form stays at -1, unset.
TEST(EnglishGermanTargetRules, BeGoingToBecomesTheFuture) {
    struct Row {
        const char* name;
        int tense;
        int output;
        int targetForm;
    };
    const Row rows[] = {{"present", 1, 0, 8}, {"past", 2, 1, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"he"_s, ClassEnPronoun, CatPronoun);
        // The whole phrase is a single word with the base "be going to", so "leave" is word 2.
        b.word(u"is going to"_s, ClassEnNounAdjectiveOrModifier, CatVerb)
            .base(u"be going to"_s)
            .tense(r.tense);
        // Form code 9 is the infinitive, and dependent(1) ties it to the phrase at index 1, the
        // word whose tense decides the outcome.
        b.word(u"leave"_s, ClassEnVerbBase, CatVerb).tense(9).dependent(1);
        en(b).ApplyTargetRules();
        EXPECT_EQ(word(b, 1)->ProducesOutput, r.output);
        EXPECT_EQ(word(b, 2)->TargetFormCode, r.targetForm);
    }
}

TEST(EnglishGermanTargetRules, VonBeforeAVerbalObjectGroup) {
    // The head of the group and the form of the word before it decide together. A guessed head
    // gets "von" and article kind 1, unless it is a last name. Form 50 in front brings "von" even
    // for a known head, and form 19 prevents both "von" and the article.
    struct Row {
        const char* name;
        bool guessed;
        std::vector<TFeature> headFeatures;
        int previousForm;
        bool von;
        int articleKind;
    };
    const Row rows[] = {
        {"guessed head", true, {}, -1, true, 1},
        {"known head", false, {}, -1, false, 1},
        {"guessed name", true, {FeatLastName}, -1, false, 0},
        {"after form 50", false, {}, 50, true, 0},
        {"after form 19: no article", true, {}, 19, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        // The form belongs to "seeing", the word just before the group, not to the group's own
        // head.
        b.word(u"seeing"_s, ClassEnIngForm, CatVerb).targetForm(r.previousForm);
        b.word(u"zorbs"_s, ClassEnNounPlural, CatNoun).set([&](TExprWordEn& w) {
            w.Guessed = r.guessed;
            for (TFeature f : r.headFeatures)
                w.AddFeature(f);
        });
        b.group(1, 1, GroupTypeNoun, KindNominalObject);
        en(b).ApplyTargetRules();
        TBaseExprGroup* g = group(b, 1);
        // "von" comes as a bundle: the text before the group, the dative and the preposition flag
        // are set together or not at all, so the three checks share one expected value.
        EXPECT_EQ(g->TextsBefore.contains(u"von"_s), r.von);
        EXPECT_EQ(g->TargetCase == CaseDative, r.von);
        EXPECT_EQ(g->HasFlag(GFlagTargetPreposition), r.von);
        EXPECT_EQ(g->ArticleKind, r.articleKind);
    }
}

// An adjective behind the head of its group is not declined, while one in front of it is. Word 1,
// "big", must stay unmarked; word 3, "nearby", and word 6, "nice", must get the feature.
TEST(EnglishGermanTargetRules, WordsBehindTheNoun) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    // "a big house nearby", "something nice"
    b.word(u"a"_s, ClassEnNumeral, CatDeterminer)
        .word(u"big"_s, ClassEnAdjective, CatAdjective)
        .word(u"house"_s, ClassEnNounSingular, CatNoun);
    b.word(u"nearby"_s, ClassEnAdjective, CatAdjective).group(0, 3, GroupTypeNoun, KindObject);
    b.word(u"and"_s, ClassEnConjunction, CatConjunction);
    b.word(u"something"_s, ClassEnPronoun, CatPronoun).word(u"nice"_s, ClassEnAdjective, CatAdjective);
    b.group(5, 6, GroupTypeNoun, KindObject);
    // The heads are marked by hand because "behind the noun" is measured from them: word 2 in the
    // group 0 to 3, and word 5 in the group 5 to 6.
    word(b, 2)->AddFeature(FeatGroupHead);
    word(b, 5)->AddFeature(FeatGroupHead);
    en(b).ApplyTargetRules();
    EXPECT_FALSE(word(b, 1)->HasFeature(FeatUndeclinedForm));
    EXPECT_TRUE(word(b, 3)->HasFeature(FeatUndeclinedForm));
    EXPECT_TRUE(word(b, 6)->HasFeature(FeatUndeclinedForm));
    EXPECT_FALSE(word(b, 5)->HasFeature(FeatUndeclinedForm));
}

// An adjective that stands as a neuter noun after "something" heads its own group and is declined ("etwas
// Neues"): it is no word behind a noun.
TEST(EnglishGermanTargetRules, AdjectiveStandingAsANounIsDeclined) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    b.word(u"something"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindObject);
    // A group of its own, with "new" as its head, is what sets this apart from "something nice"
    // above, where both words share one group.
    b.word(u"new"_s, ClassEnAdjective, CatAdjective).group(1, 1, GroupTypeNoun, KindPostposedAttribute);
    word(b, 1)->AddFeature(FeatGroupHead);
    word(b, 1)->TargetGender = 3;
    en(b).ApplyTargetRules();
    EXPECT_FALSE(word(b, 1)->HasFeature(FeatUndeclinedForm));
}

// "um" needs an infinitive with form code 11 and a verb before it that is not passive. Code 9 or
// voice 2 on its own is enough to prevent it.
TEST(EnglishGermanTargetRules, UmBeforeAPurposeInfinitive) {
    struct Row {
        const char* name;
        const char16_t* verb;
        int voice;
        int infinitiveTense;
        bool um;
    };
    const Row rows[] = {
        {"works hard to earn", u"works", 0, 11, true},
        {"infinitive 9", u"works", 0, 9, false},
        {"is considered to be", u"considered", 2, 11, false},
        {"considers to: active", u"considered", 0, 11, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(QString::fromUtf16(r.verb), ClassEnVerbThirdPerson, CatVerb)
            .base(r.voice == 2 ? u"consider"_s : u"work"_s)
            .tense(1);
        b.voice(r.voice);
        // "to" starts without output, so an output of 1 after the pass proves that the rule
        // switched it on again to carry "um".
        b.word(u"to"_s, ClassEnPreposition, CatPreposition).noOutput();
        b.word(u"earn"_s, ClassEnVerbBase, CatVerb).tense(r.infinitiveTense).dependent(1);
        en(b).ApplyTargetRules();
        // The rendering, the feature and the output have to change together; a rule that set just
        // one of them would fail in the first row.
        EXPECT_EQ(word(b, 2)->FixedRendering == u"um"_s, r.um);
        EXPECT_EQ(word(b, 2)->HasFeature(FeatUmOpenerOrUmInfinitive), r.um);
        EXPECT_EQ(word(b, 2)->ProducesOutput == 1, r.um);
    }
}

// "most" becomes "meist" in each row, and the third word decides the rest. With "them", "von"
// stays and the pronoun gets the dative. With "it", "davon" takes over the preposition, so "of"
// goes silent. With a noun, "of" goes silent too, and the noun's group is tied to that of "most"
// and set to the nominative.
TEST(EnglishGermanTargetRules, MostOf) {
    struct Row {
        const char* name;
        const char16_t* third;
        TCategory category;
        const char16_t* thirdMain; // rendering of the third word ("" unchanged)
        int ofOutput;
        int mostNumber;
        TCase thirdCase;
        bool chainNumber2;
    };
    const Row rows[] = {
        {"most of them", u"them", CatPronoun, u"", 1, 2, CaseDative, false},
        {"most of it", u"it", CatPronoun, u"davon", 0, 0, CaseUnset, false},
        {"most of the books", u"books", CatNoun, u"", 0, 0, CaseUnset, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The lexicon gives "meiste" for "most" and "es" for "it", so "meist" and "davon" in the
        // checks can come from the rule alone.
        EnglishText text(TargetGerman, {.Main = {u"most_56 meiste *70"_s, u"of_51 von *61$3"_s,
                                                 u"it_50 es *60"_s, u"them_50 sie *60"_s}});
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"most"_s, ClassEnAdjectivalPronoun, CatDeterminer).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"of"_s, ClassEnPreposition, CatPreposition);
        b.word(QString::fromUtf16(r.third), r.category == CatPronoun ? ClassEnPronoun : ClassEnNounPlural,
               r.category);
        // The third word is a group of its own at index 2 in each row; there is no article word
        // before "books".
        b.group(2, 2, GroupTypeNoun, KindAttribute);
        b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        // All three words are looked up before the pass, since the rule may replace the rendering
        // of "most" and of the third word.
        for (int i : {0, 1, 2})
            lookedUpMain(b, i);
        en(b).ApplyTargetRules();
        EXPECT_EQ(mainOf(b, 0), u"meist"_s);
        EXPECT_TRUE(group(b, 0)->HasFlag(GFlagChainGender2));
        EXPECT_EQ(group(b, 0)->ArticleKind, 1);
        EXPECT_EQ(word(b, 1)->ProducesOutput, r.ofOutput);
        // A silent "of" is not asked for its rendering.
        if (r.ofOutput) {
            EXPECT_EQ(mainOf(b, 1), u"von"_s);
        }
        EXPECT_EQ(group(b, 0)->TargetNumber, r.mostNumber);
        // For "them" the case is expected on the word, in RuleValue2, while the group's own
        // TargetCase stays at CaseNone. For the noun it is the other way round.
        EXPECT_EQ(word(b, 2)->RuleValue2, r.thirdCase);
        if (r.thirdMain[0]) {
            EXPECT_EQ(mainOf(b, 2), QString::fromUtf16(r.thirdMain));
        }
        EXPECT_EQ(group(b, 0)->HasFlag(GFlagChainNumber2), r.chainNumber2);
        EXPECT_EQ(group(b, 2)->TargetCase, r.chainNumber2 ? CaseNominative : CaseNone);
    }
}

TEST(EnglishGermanTargetRules, WhenSuchAsFellowAndToo) {
    // "when" has two renderings here, so the rule has a choice to make between "wenn" and "als".
    const QStringList lexicon = {u"when_52 wenn *62;als *62"_s, u"fellow_4 Mit- *70"_s};
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        int word;
        // An empty text means the rendering found by the lookup must still be there after the
        // pass; it is not compared at all when the word is expected to go silent.
        const char16_t* main; // expected main translation ("" none asked)
        int output;
    };
    const Row rows[] = {
        {"when at the start",
         [](EnglishBuilder& b) {
             // A "when" that opens the sentence before a present-tense clause gives "wenn".
             b.word(u"when"_s, ClassEnConjunction, CatConjunction).word(u"he"_s, ClassEnPronoun, CatPronoun);
             b.word(u"comes"_s, ClassEnVerbThirdPerson, CatVerb)
                 .tense(1)
                 .word(u","_s)
                 .word(u"we"_s, ClassEnPronoun, CatPronoun);
             b.word(u"eat"_s, ClassEnVerbBase, CatVerb).tense(1);
         },
         0, u"wenn", 1},
        {"when in a past clause",
         [](EnglishBuilder& b) {
             // The same sentence in the past: "als" fits a single event that is over.
             b.word(u"when"_s, ClassEnConjunction, CatConjunction).word(u"he"_s, ClassEnPronoun, CatPronoun);
             b.word(u"came"_s, ClassEnPastForm, CatVerb)
                 .tense(2)
                 .word(u","_s)
                 .word(u"we"_s, ClassEnPronoun, CatPronoun);
             b.word(u"ate"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         0, u"als", 1},
        {"when ever in a past clause",
         [](EnglishBuilder& b) {
             b.word(u"when"_s, ClassEnConjunction, CatConjunction).word(u"he"_s, ClassEnPronoun, CatPronoun);
             // "ever" turns the past clause into a repeated event, so the result goes back to
             // "wenn" although the form code is still 2.
             b.word(u"ever"_s, ClassEnAdverb, CatAdverb).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         0, u"wenn", 1},
        {"when as a question word",
         [](EnglishBuilder& b) {
             // As a question word "when" opens no clause, so neither "wenn" nor "als" is forced on
             // it.
             b.word(u"when"_s, ClassEnAdverb, CatAdverb).features({FeatQuestionWord});
             b.word(u"did"_s, ClassEnPastForm, CatVerb).tense(2).word(u"he"_s, ClassEnPronoun, CatPronoun);
             b.word(u"come"_s, ClassEnVerbBase, CatVerb).tense(9);
         },
         0, u"", 1},
        {"when inside a clause",
         [](EnglishBuilder& b) {
             // "when" is word 2 here and not the start of the sentence, so the rule leaves it as
             // it was looked up.
             b.word(u"we"_s, ClassEnPronoun, CatPronoun).word(u"eat"_s, ClassEnVerbBase, CatVerb).tense(1);
             b.word(u"when"_s, ClassEnConjunction, CatConjunction).word(u"he"_s, ClassEnPronoun, CatPronoun);
         },
         2, u"", 1},
        {"such as",
         [](EnglishBuilder& b) {
             // The check is on "such", word 1, which goes silent before "as".
             b.word(u"birds"_s, ClassEnNounPlural, CatNoun).word(u"such"_s, ClassEnAdjective, CatAdjective);
             b.word(u"as"_s, ClassEnPreposition, CatPreposition).word(u"owls"_s, ClassEnNounPlural, CatNoun);
         },
         1, u"", 0},
        {"fellow citizens",
         [](EnglishBuilder& b) {
             // With a noun behind it "fellow" becomes the prefix "Mit-". The next row ends with
             // "fellow" and keeps the looked-up rendering.
             b.word(u"fellow"_s, ClassEnAdjective, CatAdjective)
                 .word(u"citizens"_s, ClassEnNounPlural, CatNoun);
         },
         0, u"Mit-", 1},
        {"fellow alone",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnNumeral, CatDeterminer).word(u"fellow"_s, ClassEnAdjective, CatAdjective);
         },
         1, u"", 1},
        {", too",
         [](EnglishBuilder& b) {
             // Word 1 is the comma: it is dropped before "too2", as German writes none there.
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .word(u","_s)
                 .word(u"too2"_s, ClassEnAdverb, CatAdverb);
         },
         1, u"", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = lexicon});
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        r.build(b);
        // Taken before the pass, because the rules may replace the very reading it shows.
        const QString before = lookedUpMain(b, r.word);
        en(b).ApplyTargetRules();
        const QString expected = r.main[0] ? QString::fromUtf16(r.main) : before;
        if (r.output) {
            EXPECT_EQ(mainOf(b, r.word), expected);
        }
        EXPECT_EQ(word(b, r.word)->ProducesOutput, r.output);
    }
}

// The silent "be" hands its tense, aspect, person and negation to the participle, which then
// stands for the whole verb. Its target form is handed over just when the participle has none: -1
// becomes 4, but 6 stays 6.
TEST(EnglishGermanTargetRules, PassiveBeMergesIntoItsParticiple) {
    struct Row {
        const char* name;
        int target;
        int participleTargetForm;
        int mergedTargetForm;
    };
    const Row rows[] = {
        {"German, participle without a form", TargetGerman, -1, 4},
        {"German, participle keeps its form", TargetGerman, 6, 6},
        {"French", TargetFrench, -1, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"it"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        // "was" gets a value in each field that is checked on the participle later, so that a
        // field which was not copied shows up.
        b.word(u"was"_s, ClassEnPastForm, CatVerb)
            .features({FeatBeOfPassive})
            .tense(2)
            .aspect(1)
            .person(3)
            .negation(1);
        // Still part of "was": both values must be set before "not" is added, since they go to the
        // latest word.
        b.targetForm(4).targetPerson(3);
        b.word(u"not"_s, ClassEnAdverb, CatAdverb);
        // The participle gets no tense, person or negation of its own, so what the checks find
        // there must have come from "was".
        b.word(u"seen"_s, ClassEnPastParticiple, CatVerb)
            .features({FeatPassiveParticiple})
            .targetForm(r.participleTargetForm);
        en(b).ApplyTargetRules();
        // The adverb placement may have moved "not": find the words by their text.
        TBaseExprWord* be = nullptr;
        TBaseExprWord* seen = nullptr;
        for (int i = 0; i < b.words().GetCount(); ++i) {
            if (word(b, i)->Text == u"was"_s) be = word(b, i);
            if (word(b, i)->Text == u"seen"_s) seen = word(b, i);
        }
        // Ends the test here if one of the words was not found, as the checks below go through
        // both pointers.
        ASSERT_TRUE(be && seen);
        EXPECT_EQ(be->ProducesOutput, 0);
        EXPECT_EQ(seen->FormCode, 2);
        EXPECT_EQ(seen->Aspect, 1);
        EXPECT_EQ(seen->PersonNumber, 3);
        EXPECT_EQ(seen->Negation1, 1);
        EXPECT_EQ(seen->TargetFormCode, r.mergedTargetForm);
        EXPECT_EQ(seen->TargetPersonNumber, 3);
        EXPECT_TRUE(seen->HasFeature(FeatRenderedAsVerb));
    }
}

// "the house" serves as the probe. For German the article would go silent and leave kind 1 on its
// group; here it keeps its output and the group keeps 0.
TEST(EnglishGermanTargetRules, OtherTargetsLeaveGermanRulesAlone) {
    for (int target : {TargetEnglish, TargetRussian, TargetPolish}) {
        SCOPED_TRACE(target);
        EnglishText text(target);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, GroupTypeNoun, KindSubject);
        en(b).ApplyTargetRules();
        EXPECT_EQ(word(b, 0)->ProducesOutput, 1);
        EXPECT_EQ(group(b, 1)->ArticleKind, 0);
    }
}

// ---- the other targets ----

QString textsOf(EnglishBuilder& b) {
    // Joins the words' own texts, not their renderings, in their present order. Silent words are
    // included, so the result shows moves and renamed words but not what is left out.
    QStringList texts;
    for (int i = 0; i < b.words().GetCount(); ++i)
        texts << word(b, i)->Text;
    return texts.join(u' ');
}

TEST(EnglishRomanceTargetRules, FrenchItAndReflexiveAndAgo) {
    EnglishText text(TargetFrench);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    // The rule changes the word's text itself: before "is late", "it1" becomes "it11".
    b.word(u"it1"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1).person(3);
    b.word(u"late"_s, ClassEnAdjective, CatAdjective);
    en(b).ApplyTargetRules();
    EXPECT_EQ(word(b, 0)->Text, u"it11"_s);

    EnglishBuilder c(text, std::make_unique<TExpressionEn>(text.List.get()));
    c.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    c.word(u"washes"_s, ClassEnVerbThirdPerson, CatVerb).base(u"wash"_s).tense(1).person(3);
    // The reflexive word follows its verb in English and has to end up in front of it, between
    // subject and verb.
    c.word(u"self1V"_s, ClassEnPronoun, CatPronoun);
    en(c).ApplyTargetRules();
    EXPECT_EQ(textsOf(c), u"he self1V washes"_s);

    // "two years ago": French and Spanish put "ago" before the time group, Italian and Portuguese do not.
    for (int target : {TargetFrench, TargetSpanish, TargetItalian, TargetPortuguese}) {
        SCOPED_TRACE(target);
        EnglishText t(target);
        EnglishBuilder d(t, std::make_unique<TExpressionEn>(t.List.get()));
        d.word(u"he"_s, ClassEnPronoun, CatPronoun).word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        // The time group covers words 2 to 3 and "ago" is word 4. Where it is moved it must pass
        // the whole group and not just the noun, which gives "came ago two days".
        d.word(u"two"_s, ClassEnNumeral, CatNumeral)
            .word(u"days"_s, ClassEnNounPlural, CatNoun)
            .group(2, 3, GroupTypeNoun, KindTimeAdverbial);
        d.word(u"ago"_s, ClassEnAdverb, CatAdverb);
        en(d).ApplyTargetRules();
        const bool moved = target == TargetFrench || target == TargetSpanish;
        EXPECT_EQ(textsOf(d), moved ? u"he came ago two days"_s : u"he came two days ago"_s);
    }
}

// "they" has no gender of its own, but Polish must choose between "oni" and "one". The rule takes
// the gender from an earlier plural subject, and gender 3 leads to "one".
TEST(EnglishPolishTargetRules, TheyFindsItsAntecedent) {
    const EnglishText::Data data{.Main = {u"they_50 oni *51"_s}};
    // From the previous sentence's subject.
    {
        EnglishText text(TargetPolish, data);
        // This sentence never goes through the rules itself; it just has to stand before the
        // second one in the same text, with number and gender set on its subject group.
        EnglishBuilder first(text, std::make_unique<TExpressionEn>(text.List.get()));
        first.word(u"women"_s, ClassEnNounPlural, CatNoun)
            .group(0, 0, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) {
                g.Number = 2;
                g.TargetGender = 3;
            });
        first.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"they"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
        lookedUpMain(b, 0);
        en(b).ApplyTargetRules();
        EXPECT_EQ(group(b, 0)->TargetGender, 3);
        EXPECT_EQ(mainOf(b, 0), u"one"_s);
    }
    // From the text's subject list, and nothing on a first sentence without one.
    for (bool recorded : {true, false}) {
        // Without a recorded subject there is nothing to refer to: the gender stays at -1 and the
        // looked-up "oni" is kept.
        SCOPED_TRACE(recorded);
        EnglishText text(TargetPolish, data);
        if (recorded) {
            TSentenceSubject subject;
            subject.Number = 2;
            subject.TargetGender = 3;
            // Filled in directly, without a sentence to go with it, so the list is the one source
            // the rule can take the gender from.
            text.List->Subjects.Add(subject);
        }
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"they"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"left"_s, ClassEnPastForm, CatVerb).tense(2);
        lookedUpMain(b, 0);
        en(b).ApplyTargetRules();
        EXPECT_EQ(group(b, 0)->TargetGender, recorded ? 3 : -1);
        EXPECT_EQ(mainOf(b, 0), recorded ? u"one"_s : u"oni"_s);
    }
}

// The point becomes a comma when the number has one and a big-number word follows: "1.5 million"
// gives "1,5". "1.5 metres" lacks the big number and "15 million" lacks the point, so both keep an
// empty fixed rendering.
TEST(EnglishPolishTargetRules, DecimalCommaBeforeABigNumber) {
    struct Row {
        const char16_t* number;
        const char16_t* next;
        const char16_t* kept;
    };
    const Row rows[] = {
        {u"1.5", u"million", u"1,5"},
        {u"2.25", u"thousand", u"2,25"},
        {u"1.5", u"metres", u""},
        {u"15", u"million", u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.number).toStdString() + " " +
                     QString::fromUtf16(r.next).toStdString());
        // The category entries are what make "million" and "thousand" big numbers. "metres" is not
        // listed, which is why its row expects no change.
        EnglishText text(TargetPolish, {.Categories = {u"million=bignumber$"_s, u"thousand=bignumber$"_s}});
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(QString::fromUtf16(r.number), ClassEnNumeral, CatNumeral).features({FeatNumberLike});
        b.word(QString::fromUtf16(r.next), ClassEnNounSingular, CatNoun);
        en(b).ApplyTargetRules();
        EXPECT_EQ(word(b, 0)->FixedRendering, QString::fromUtf16(r.kept));
    }
}

// Two independent rules in one sentence. The object "you2" is expressed by the verb, which gets
// target person 7, so the pronoun goes silent. The preposition "in" moves behind its group.
TEST(EnglishHungarianTargetRules, YouObjectAndPostposition) {
    EnglishText text(TargetHungarian, {.Main = {u"in_51 in *61"_s}});
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    b.word(u"see"_s, ClassEnVerbBase, CatVerb).tense(1).person(1);
    b.word(u"you2"_s, ClassEnPronoun, CatPronoun).group(2, 2, GroupTypeNoun, KindObject);
    b.word(u"in"_s, ClassEnPreposition, CatPreposition);
    b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(4, 5, GroupTypeNoun, KindPrepositional);
    lookedUpMain(b, 3);
    en(b).ApplyTargetRules();
    // Words 1 and 2 can still be read by index after the pass, because "in" moves from position 3
    // to the end and nothing before it shifts.
    EXPECT_EQ(word(b, 1)->TargetPersonNumber, 7);
    EXPECT_EQ(word(b, 2)->ProducesOutput, 0);
    // "you2" is silent but keeps its place, so it still appears in this list.
    EXPECT_EQ(textsOf(b), u"I see you2 the house in"_s);
}

// The two modals take different ways. "must" stays as the impersonal "kell", with its subject in
// the dative and target form 33 on the infinitive. "can" goes silent and the infinitive carries
// it, with conjugation 4, or 8 when the object "it2" follows.
TEST(EnglishHungarianTargetRules, ModalsAndDefiniteObjects) {
    struct Row {
        const char* name;
        const char16_t* modal;
        const char16_t* object; // "" none
        int modalOutput;
        TCase subjectCase;
        int tailForm;
        int conjugation;
    };
    const Row rows[] = {
        {"he must go", u"must", u"", 1, CaseDative, 33, 0},
        {"he can go", u"can", u"", 0, CaseUnset, -1, 4},
        {"he can see it2", u"can", u"it2", 0, CaseUnset, -1, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The looked-up renderings differ from "kell", so finding "kell" afterwards shows that the
        // rule put it there.
        EnglishText text(TargetHungarian, {.Main = {u"must_8 müssen *50"_s, u"can_8 können *50"_s}});
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(QString::fromUtf16(r.modal), ClassNoOutput, CatVerb)
            .base(QString::fromUtf16(r.modal))
            .aux()
            .features({FeatModalGoverning});
        b.tense(1).person(3);
        b.word(u"go"_s, ClassEnVerbBase, CatVerb).features({FeatGovernedByModal}).tense(9).dependent(1);
        // Adds the object as word 3 just for the row that has one. The words checked below, 0 to
        // 2, keep their places either way.
        if (r.object[0])
            b.word(QString::fromUtf16(r.object), ClassEnPronoun, CatPronoun)
                .group(3, 3, GroupTypeNoun, KindObject);
        lookedUpMain(b, 1);
        en(b).ApplyTargetRules();
        EXPECT_EQ(word(b, 1)->ProducesOutput, r.modalOutput);
        if (r.modalOutput) {
            EXPECT_EQ(mainOf(b, 1), u"kell"_s);
            EXPECT_EQ(word(b, 1)->TargetPersonNumber, 3);
        }
        EXPECT_EQ(word(b, 0)->RuleValue2, r.subjectCase);
        EXPECT_EQ(word(b, 2)->TargetFormCode, r.tailForm);
        EXPECT_EQ(word(b, 2)->ConjugationForm, r.conjugation);
        if (!r.modalOutput) {
            // The infinitive was built with form code 9. A 1 here means it took over the tense of
            // the silent modal and now acts as the finite verb.
            EXPECT_EQ(word(b, 2)->FormCode, 1);
        }
    }
}

TEST(EnglishRomanceTargetRules, SharedRulesOfTheRomanceTargets) {
    for (int target : {TargetFrench, TargetItalian, TargetSpanish, TargetPortuguese}) {
        SCOPED_TRACE(target);
        EnglishText text(target);
        // "May you live long": "may" goes behind its subject.
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        // inverted() marks the question-like order with the verb in front of its subject, which
        // this rule undoes.
        b.word(u"may"_s, ClassNoOutput, CatVerb).base(u"may"_s).inverted();
        b.word(u"you"_s, ClassEnPronoun, CatPronoun).group(1, 1, GroupTypeNoun, KindSubject);
        b.word(u"live"_s, ClassEnVerbBase, CatVerb).tense(9);
        en(b).ApplyTargetRules();
        EXPECT_EQ(textsOf(b), u"you may live"_s);

        // Articles, superlatives, "be born" in the past.
        EnglishBuilder c(text, std::make_unique<TExpressionEn>(text.List.get()));
        // The words are "a" 0, "child" 1, "was born" 2, "in" 3, "biggest" 4 and "city" 5; the past
        // phrase counts as one word.
        c.word(u"a"_s, ClassEnNumeral, CatDeterminer)
            .word(u"child"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, GroupTypeNoun, KindSubject);
        c.word(u"was born"_s, ClassEnPastForm, CatVerb).base(u"be born"_s).tense(2);
        c.word(u"in"_s, ClassEnPreposition, CatPreposition);
        // No article is written before the superlative, so the kind 1 expected on its group has to
        // come from the superlative itself.
        c.word(u"biggest"_s, ClassEnSuperlative, CatAdjective)
            .degree(2)
            .word(u"city"_s, ClassEnNounSingular, CatNoun);
        c.group(4, 5, GroupTypeNoun, KindPrepositional);
        en(c).ApplyTargetRules();
        EXPECT_EQ(word(c, 0)->ProducesOutput, 0);
        // The article's kind moves to its group before the word goes silent, with the same codes
        // as in the German rules: 2 for "a", 1 for the definite article.
        EXPECT_EQ(group(c, 1)->ArticleKind, 2);
        EXPECT_EQ(word(c, 2)->TargetFormCode, 1);
        EXPECT_EQ(group(c, 5)->ArticleKind, 1);
    }
}

} // namespace
} // namespace wf::target_sets_test
