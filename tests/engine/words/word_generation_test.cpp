/*
 * Checks how one target word is produced from a dictionary line such as "Haus *321" and the
 * grammar set on the word and its group. Typically a test builds a small sentence, writes gender,
 * number, case, person or form code into it, and asks GenerateTargetWord for the text of one word
 * and one candidate. Generation also leaves articles, auxiliaries, fixed words and join codes in
 * the word's TranslationInfo, so some tests read that record after the call. The grammar has to be
 * in place before the call, and a group has to exist before its fields are set.
 */
#include "engine/words/word_generation.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::word_generation_test {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// Members are constructed in declaration order and lean on each other: list takes pair.subset()
// and builder takes list. Moving pair below list would ask for the subset of an object that is not
// built yet.
struct Fixture {
    // The default direction is English to German, so German words are generated. Tests of English
    // output pass the languages the other way round.
    explicit Fixture(int source = LanguageEnglish, int target = LanguageGerman)
        : pair(source, target), list(source, target, pair.subset(), testing::makeSnapshot()), builder(list) {}

    TBaseExprWords& words() { return *builder.words(); }
    TBaseExprWord& word(int i) { return *builder.words()->GetWord(i); }
    // Reaches the group through one of its words, so the builder must have grouped that word
    // first. A word outside any group shares the list's empty group, and values written there
    // would not belong to one phrase.
    TBaseExprGroup& groupOf(int i) { return *word(i).GetGroup(); }

    InMemoryPair pair;
    TExpressions list;
    SentenceBuilder builder;
};

// Kind 2 asks for the indefinite article, kind 1 for "the" and kind 0 for none. Only kind 2
// depends on sound, and there the spelling of the first letter is not enough: "hour" takes "an"
// and "university" takes "a".
TEST(EnglishArticle, KindAndSoundOfTheFirstWordDecide) {
    struct Case {
        const char* text;
        int kind;
        const char* expected;
    };
    // The rows pair words that share their first letters but not their sound: "honour" against
    // "house", "unit" against "umbrella", "one" against "onion". "honest man" shows that the words
    // after the first have no say. "An hour" and "the house" already start with an article and
    // must not get a second one, whatever its capital.
    const Case cases[] = {
        {"hour", 2, "an"},         {"honour", 2, "an"},    {"honest man", 2, "an"}, {"hours", 2, "an"},
        {"honestly meant", 2, "an"}, {"heir", 2, "an"},    {"university", 2, "a"},  {"user", 2, "a"},
        {"users", 2, "a"},          {"European", 2, "a"},  {"one", 2, "a"},         {"unit", 2, "a"},
        {"useful tool", 2, "a"},    {"apple", 2, "an"},    {"élan", 2, "an"},       {"idea", 2, "an"},
        {"umbrella", 2, "an"},      {"house", 2, "a"},     {"onion", 2, "an"},      {"house", 1, "the"},
        {"hour", 1, "the"},         {"a house", 2, ""},    {"An hour", 2, ""},      {"the house", 1, ""},
        {"house", 0, ""},           {"", 2, ""},
    };
    // The table holds plain char strings, so both sides are decoded as UTF-8. Without that the
    // accented first letter of "élan" would not reach the function as one vowel.
    for (const Case& c : cases)
        EXPECT_EQ(EnglishArticleFor(QString::fromUtf8(c.text), c.kind), QString::fromUtf8(c.expected)) << c.text;
}

// Article, adjective and noun of one German noun group agree in gender, number and case.
TEST(GenerateWord, GermanNounGroupAgrees) {
    // Number 1 is singular and 2 plural. Article kind 1 is definite and 2 indefinite, as the
    // expected texts show.
    struct Case {
        TCase grammaticalCase;
        int number;
        int articleKind;
        QString expected;
    };
    // The adjective ending depends on the article as well as on the case. In the nominative
    // singular "das" already shows the gender, so the adjective is "große"; "ein" does not, so it
    // becomes "großes". The dative plural changes the noun too: "Haus" turns into "Häusern".
    for (const Case& c :
         {Case{CaseNominative, 1, 1, u"das große Haus"_s}, Case{CaseDative, 1, 1, u"dem großen Haus"_s},
          Case{CaseNominative, 1, 2, u"ein großes Haus"_s}, Case{CaseDative, 2, 1, u"den großen Häusern"_s},
          Case{CaseGenitive, 1, 1, u"des großen Hauses"_s}, Case{CaseDative, 1, 2, u"einem großen Haus"_s}}) {
        Fixture f;
        f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .translations({c.articleKind == 1 ? u"der"_s : u"ein"_s})
            .word(u"big"_s, ClassEnAdjective, CatAdjective)
            .translations({u"groß *7"_s})
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .translations({u"Haus *321"_s})
            .features({FeatGroupHead})
            .group(0, 2, GroupTypeNoun);
        // The grammar is written once, on the group, and the three words are generated from it.
        // Gender 3 is the neuter that gives "das". None of the words carries values of its own, so
        // a wrong ending points at how the group's values are read.
        TBaseExprGroup& g = f.groupOf(0);
        g.TargetGender = 3;
        g.TargetNumber = c.number;
        g.TargetCase = c.grammaticalCase;
        g.ArticleKind = c.articleKind;
        // The declension kind picks the set of adjective endings and here has the same number as
        // the article kind: 1 gives "große" and 2 gives "großes" in the nominative.
        g.DeclensionKind = c.articleKind;
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << GenerateTargetWord(f.words(), i, 0);
        EXPECT_EQ(out.join(u' '), c.expected) << CaseCode(c.grammaticalCase) << " " << c.number;
    }
}

// Without a determiner of its own the group's first output word gets the article from the group.
TEST(GenerateWord, GermanArticleForGroupWithoutDeterminer) {
    Fixture f;
    f.builder.word(u"house"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Haus *321"_s})
        .features({FeatGroupHead})
        .group(0, 0, GroupTypeNoun);
    TBaseExprGroup& g = f.groupOf(0);
    g.TargetGender = 3;
    g.TargetNumber = 1;
    g.TargetCase = CaseDative;
    g.ArticleKind = 1;
    // ArticleFor works on grammar that was gathered beforehand for one candidate, so the group's
    // fields must be set before this line. Neuter, singular and dative with article kind 1 give
    // "dem".
    const TWordGrammar grammar = GatherWordGrammar(f.words(), 0, &f.word(0).Translations.GetItem(0));
    EXPECT_EQ(ArticleFor(f.words(), 0, u"Haus"_s, grammar), u"dem"_s);
}

// The dictionary line says "der", yet the output is "dem", because the group's neuter dative
// singular decides the form. The same text is also expected in the word's record, for code that
// reads the article from there.
TEST(GenerateWord, GermanArticleFromGroupGrammar) {
    Fixture f;
    f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .translations({u"der"_s})
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Haus *321"_s})
        .features({FeatGroupHead})
        .group(0, 1, GroupTypeNoun);
    f.groupOf(0).TargetGender = 3;
    f.groupOf(0).TargetNumber = 1;
    f.groupOf(0).TargetCase = CaseDative;
    f.groupOf(0).ArticleKind = 1;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"dem"_s);
    EXPECT_EQ(f.word(0).TranslationInfo.ArticleText, u"dem"_s);
    // Outside a group the line stays as written.
    Fixture alone;
    alone.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).translations({u"der"_s});
    EXPECT_EQ(GenerateTargetWord(alone.words(), 0, 0), u"der"_s);
}

// A bar separates the words of one dictionary line, so "was|für|ein" is three words. "ein" has no
// plural, so number 2 drops it and leaves "was für". The number is set on the word itself, since
// this sentence has no group.
TEST(GenerateWord, GermanPluralWasFuerEinLosesEin) {
    Fixture f;
    f.builder.word(u"what"_s, ClassEnPronoun, CatPronoun).translations({u"was|für|ein"_s});
    f.word(0).TargetNumber = 2;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"was für"_s);
    Fixture singular;
    singular.builder.word(u"what"_s, ClassEnPronoun, CatPronoun).translations({u"was|für|ein"_s});
    singular.word(0).TargetNumber = 1;
    // Only the beginning is compared, so an ending added to "ein" does not fail the test.
    EXPECT_TRUE(GenerateTargetWord(singular.words(), 0, 0).startsWith(u"was für ein"_s));
}

// A sentence whose verb test passes no word: only the word's own marks put its verb in inverted order.
class NoVerbSentence : public TPlainExpression {
public:
    using TPlainExpression::TPlainExpression;
    // Answers no for any index, so the sentence cannot call for inverted order by itself. The
    // sentence at the end of the next test has the ordinary verb test and shows the difference.
    bool IsVerb(int) override { return false; }
};

// "anfangen" splits in the present: "fängt" stands in the verb's place and "an" goes to the end.
// The fixed word "gleich" comes before the verb in plain order and between its parts in inverted
// order. In the perfect the participle "angefangen" stays whole and "hat" is the part that moves.
TEST(GenerateWord, GermanVerbPartsInPlainAndInvertedOrder) {
    struct Case {
        int formCode;
        bool inverted;
        bool auxiliaryLast;
        QString expected;
    };
    // Form 1 present, 6 perfect with "hat".
    for (const Case& c : {Case{1, false, false, u"gleich fängt an"_s}, Case{1, true, false, u"fängt gleich an"_s},
                          Case{6, false, false, u"gleich hat angefangen"_s},
                          Case{6, true, false, u"hat gleich angefangen"_s},
                          Case{6, false, true, u"gleich angefangen hat"_s},
                          Case{6, true, true, u"gleich angefangen hat"_s}}) {
        InMemoryPair pair(LanguageEnglish, LanguageGerman);
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        SentenceBuilder builder(list, std::make_unique<NoVerbSentence>(&list));
        // Offers the same accessors as Fixture, whose builder makes its own kind of sentence and
        // so cannot be used here. The lines below can then read like those of the other tests.
        struct {
            SentenceBuilder& builder;
            TBaseExprWords& words() { return *builder.words(); }
            TBaseExprWord& word(int i) { return *builder.words()->GetWord(i); }
            TBaseExprGroup& groupOf(int i) { return *word(i).GetGroup(); }
        } f{builder};
        f.builder.word(u"starts"_s, ClassEnVerbThirdPerson, CatVerb)
            .translations({u"gleich|anfangen *9"_s})
            .group(0, 0, GroupTypeVerb);
        TBaseExprWord& w = f.word(0);
        // A word's own target form code of 1-16 puts the verb in inverted order; its group's does not.
        if (c.inverted)
            w.TargetFormCode = c.formCode;
        else
            f.groupOf(0).TargetVerbForm = c.formCode;
        w.TargetPersonNumber = 3;
        // With this mark the auxiliary closes the phrase, and it outranks inversion: both rows
        // that set it expect "gleich angefangen hat", whether the form code sits on the word or on
        // the group.
        if (c.auxiliaryLast) w.AddFeature(FeatAuxiliaryLast);
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), c.expected) << c.formCode << " " << c.inverted;
        // The fixed words are kept with their trailing space, and the order of the verb parts does
        // not change them. The auxiliary is recorded just for form 6, since the present has none.
        EXPECT_EQ(w.TranslationInfo.FixedWords, u"gleich "_s);
        EXPECT_EQ(w.TranslationInfo.Auxiliary, c.formCode == 6 ? u"hat"_s : QString());
    }
    // A finite verb of the sentence takes the inverted order by itself.
    Fixture f;
    f.builder.word(u"starts"_s, ClassEnVerbThirdPerson, CatVerb)
        .translations({u"gleich|anfangen *9"_s})
        .group(0, 0, GroupTypeVerb);
    // These are the settings of the first table row, form 1 on the group and person 3, which gave
    // "gleich fängt an". Only the kind of sentence differs, so the new order comes from its verb
    // test.
    f.groupOf(0).TargetVerbForm = 1;
    f.word(0).TargetPersonNumber = 3;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"fängt gleich an"_s);
}

// A reflexive line is the record's reflexive text and no fixed word: the target rules place both, so it
// must not stand in both ("Wir entscheiden uns", not "uns uns").
TEST(GenerateWord, GermanReflexiveIsKeptApartFromTheFixedWords) {
    Fixture f;
    f.builder.word(u"decide"_s, ClassEnVerbBase, CatVerb)
        .translations({u"sich *60|entscheiden *51r"_s})
        .group(0, 0, GroupTypeVerb);
    f.groupOf(0).TargetVerbForm = 1;
    f.word(0).TargetPersonNumber = 4;
    // The returned text is ignored, because the test is about where "uns" is recorded. Person 4
    // turns the "sich" of the line into "uns", and the fixed words must stay empty although "sich"
    // stands in front of the verb.
    GenerateTargetWord(f.words(), 0, 0);
    EXPECT_EQ(f.word(0).TranslationInfo.ReflexiveText, u"uns"_s);
    EXPECT_EQ(f.word(0).TranslationInfo.FixedWords, QString());
}

TEST(GenerateWord, EnglishPluralsAndVerbForms) {
    struct Case {
        QString line;
        TCategory category;
        int number;
        int person;
        int formCode;
        QString expected;
    };
    // Person and form code are 0 in these rows, so number alone decides. The regular "house" gives
    // "houses", the irregular "mouse" gives "mice", and number 1 leaves "mouse" as it is.
    for (const Case& c : {Case{u"house *1"_s, CatNoun, 2, 0, 0, u"houses"_s},
                          Case{u"mouse *1"_s, CatNoun, 2, 0, 0, u"mice"_s},
                          Case{u"mouse *1"_s, CatNoun, 1, 0, 0, u"mouse"_s}}) {
        Fixture f(LanguageGerman, LanguageEnglish);
        f.builder.word(u"x"_s, ClassEnNounSingular, c.category).translations({c.line});
        f.word(0).TargetNumber = c.number;
        f.word(0).TargetPersonNumber = c.person;
        f.word(0).TargetFormCode = c.formCode;
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), c.expected) << c.line.toStdString();
    }
}

// Generating the words of a sentence is a traced phase: each word with the lines it came from, the generator
// and the values that inflected them, and the text written.
TEST(GenerateWord, TheTraceNamesEachWordsLinesValuesAndText) {
    Fixture f(LanguageGerman, LanguageEnglish);
    f.builder.word(u"Mäuse"_s, ClassDeNounPluralNominative, CatNoun).translations({u"mouse *1"_s});
    f.word(0).TargetNumber = 2;
    QStringList blocks;
    TStepTrace trace;
    // The writer appends to blocks by reference, so blocks must outlive the trace's use.
    trace.Write = [&blocks](const QString& text) { blocks << text; };
    SetActiveStepTrace(&trace);
    f.builder.sentence()->Transfer();
    // The trace is a local object handed over by pointer, so it is switched off before the checks.
    // A failing ASSERT leaves the function at once and would otherwise keep a pointer to a
    // destroyed trace active for later tests.
    SetActiveStepTrace(nullptr);
    ASSERT_EQ(blocks.size(), 1);
    // The phase arrives as one block, and only a part of it is compared, so further lines in the
    // block do no harm. Gender -1 appears because the test set no gender, while number 2 is the
    // value set above and explains "mice".
    EXPECT_TRUE(
        blocks[0].contains(u"transfer step GenerateWords [words/word_generation.cpp]\n"
                           u"  rule GenerateTargetWord 0 Mäuse: English forms of \"mouse *1\" class 0 case 0 "
                           u"gender -1 number 2 person 0 form 0 -> \"mice\"\n"_s))
        << blocks[0].toStdString();
}

// Form code 99 gives the infinitive in both sentences. What changes is the word before it: after
// "can" the result is "go", after "tries" it is "to go".
TEST(GenerateWord, EnglishInfinitiveAfterCanIsBare) {
    Fixture f(LanguageGerman, LanguageEnglish);
    f.builder.word(u"kann"_s, ClassDeFirstOrThirdSingular, CatVerb)
        .translations({u"can"_s})
        .word(u"gehen"_s, ClassDeInfinitive, CatVerb)
        .translations({u"go *6"_s});
    f.word(1).TargetFormCode = 99;
    EXPECT_EQ(GenerateTargetWord(f.words(), 1, 0), u"go"_s);
    Fixture plain(LanguageGerman, LanguageEnglish);
    plain.builder.word(u"versucht"_s, ClassDeThirdSingularOnly, CatVerb)
        .translations({u"tries"_s})
        .word(u"gehen"_s, ClassDeInfinitive, CatVerb)
        .translations({u"go *6"_s});
    plain.word(1).TargetFormCode = 99;
    EXPECT_EQ(GenerateTargetWord(plain.words(), 1, 0), u"to go"_s);
}

TEST(GenerateWord, OtherCandidateKeepsOrderAndCurrent) {
    Fixture f(LanguageGerman, LanguageEnglish);
    f.builder.word(u"Haus"_s, ClassDeNounSingular, CatNoun)
        .translations({u"house *1"_s, u"home *1"_s, u"building *1"_s});
    TBaseExprWord& w = f.word(0);
    // The third candidate is made current on purpose, so that asking for another one would show
    // any change left behind in the selection.
    w.SelectTranslation(2);
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 1), u"home"_s);
    EXPECT_EQ(w.CurrentTranslation, 2);
    // The candidates must still stand in their old order with their codes, such as "house *1".
    // Other code refers to them by index, so a generated text or a swapped entry left here would
    // make CurrentTranslation mean another word.
    EXPECT_EQ(w.Translations.GetItem(0).Words, QStringList{u"house *1"_s});
    EXPECT_EQ(w.Translations.GetItem(1).Words, QStringList{u"home *1"_s});
    EXPECT_EQ(w.Translations.GetItem(2).Words, QStringList{u"building *1"_s});
    // The last candidate goes back to the end.
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 2), u"building"_s);
    EXPECT_EQ(w.CurrentTranslation, 2);
    EXPECT_EQ(w.Translations.GetItem(0).Words, QStringList{u"house *1"_s});
    EXPECT_EQ(w.Translations.GetItem(2).Words, QStringList{u"building *1"_s});
    // Out of range: the untranslated path.
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 7), w.GetTranslationText(-1));
}

// With Polish as the target the words are not inflected: the code "*0" is dropped, the bar becomes
// a space, and "niech *0|nie" comes out as "niech nie".
TEST(GenerateWord, TargetWithoutGeneratorGivesTheLemmas) {
    Fixture f(LanguageGerman, LanguagePolish);
    f.builder.word(u"nicht"_s, ClassDeAdverb, CatAdverb).translations({u"niech *0|nie"_s});
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"niech nie"_s);
}

TEST(GenerateWord, WordWithoutOutputIsEmpty) {
    Fixture f;
    f.builder.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).translations({u"der"_s});
    // The word has a usable translation, so an empty result can only come from this switch.
    f.word(0).ProducesOutput = 0;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), QString());
}

// A noun before another noun of its group in the same case joins it as a compound part.
TEST(GenerateWord, GermanCompoundJoinCodes) {
    // Join code 1 is a part that takes a linking "s" ("Zeitungs"), 2 a part that brings its own
    // hyphen ("EU-"), 3 a part joined as it is ("Haus"), and 0 a word that does not join.
    struct Case {
        QString line;
        int join;
        QString text;
    };
    for (const Case& c : {Case{u"Zeitung *22"_s, 1, u"Zeitungs"_s}, Case{u"EU-"_s, 2, u"EU-"_s},
                          Case{u"Haus *321"_s, 3, u"Haus"_s}}) {
        Fixture f;
        f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun)
            .translations({c.line})
            .word(u"article"_s, ClassEnNounSingular, CatNoun)
            .translations({u"Artikel *110"_s})
            .group(0, 1, GroupTypeNoun);
        // Both nouns get the same case, which together with the shared group is the condition for
        // joining.
        f.word(0).RuleValue2 = CaseNominative;
        f.word(1).RuleValue2 = CaseNominative;
        const QString text = GenerateTargetWord(f.words(), 0, 0);
        EXPECT_EQ(f.word(0).TranslationInfo.JoinKind, c.join) << c.line.toStdString();
        EXPECT_EQ(text, c.text);
    }
    // A name does not join.
    Fixture f;
    f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Haus *321"_s})
        .features({FeatFirstName})
        .word(u"article"_s, ClassEnNounSingular, CatNoun)
        .translations({u"Artikel *110"_s})
        .group(0, 1, GroupTypeNoun);
    GenerateTargetWord(f.words(), 0, 0);
    EXPECT_EQ(f.word(0).TranslationInfo.JoinKind, 0);
}

// The group's article goes to the candidate's record; an untranslated first word gets it in front.
TEST(GenerateWord, EnglishArticleInRecordAndBeforeUntranslatedWord) {
    struct Case {
        QString line;
        int kind;
        QString article;
    };
    // The article is looked up from the translation, so the source word "x" has no influence:
    // "hour" gives "an" and "user" gives "a". Here the article is checked in the record and the
    // returned text is ignored.
    for (const Case& c : {Case{u"hour *1"_s, 2, u"an"_s}, Case{u"university *1"_s, 2, u"a"_s},
                          Case{u"honour *1"_s, 2, u"an"_s}, Case{u"user *1"_s, 2, u"a"_s},
                          Case{u"house *1"_s, 1, u"the"_s}, Case{u"house *1"_s, 0, QString()}}) {
        Fixture f(LanguageGerman, LanguageEnglish);
        f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun)
            .translations({c.line})
            .features({FeatGroupHead})
            .group(0, 0);
        f.groupOf(0).ArticleKind = c.kind;
        GenerateTargetWord(f.words(), 0, 0);
        EXPECT_EQ(f.word(0).TranslationInfo.ArticleText, c.article) << c.line.toStdString();
    }
    Fixture f(LanguageGerman, LanguageEnglish);
    // No translation is added, so the source word itself is written. There the article has to be
    // part of the returned text: "an Olympia".
    f.builder.word(u"Olympia"_s, ClassDeNounSingular, CatNoun).group(0, 0);
    f.groupOf(0).ArticleKind = 2;
    EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), u"an Olympia"_s);
}

// A pronoun heading its group is its own article; with the capital of the sentence start it is still
// written once ("Wir essen", not "Wir Wir essen").
TEST(GenerateWord, PronounIsNotWrittenAgainAsItsArticle) {
    for (const int capital : {0, 1}) {
        Fixture f;
        f.builder.word(capital ? u"We"_s : u"we"_s, ClassEnPronoun, CatPronoun)
            .translations({u"wir *60"_s})
            .features({FeatGroupHead})
            .group(0, 0, GroupTypeNoun);
        f.word(0).CapitalizedMark = capital;
        f.word(0).SentenceStart = true;
        QString text;
        // Goes through the word's own text method, where a recorded article and the pronoun could
        // both be written.
        f.word(0).GetTranslationText(0, text);
        // "ir" occurs in "wir" and in "Wir", so one count serves both rounds of the loop. A
        // doubled "Wir Wir" would count 2.
        EXPECT_EQ(text.count(u"ir"_s), 1) << text.toStdString();
    }
}

TEST(ChainEnd, FollowsFlaggedGroupsBackward) {
    Fixture f;
    // Three noun groups; the last two carry GFlagChainBack: the chain from word 2 reaches word 0.
    f.builder.word(u"a"_s, ClassEnNounSingular, CatNoun)
        .word(u"b"_s, ClassEnNounSingular, CatNoun)
        .word(u"c"_s, ClassEnNounSingular, CatNoun);
    f.builder.group(0, 0, GroupTypeNoun)
        .group(1, 1, GroupTypeNoun, KindNoFunction, {GFlagChainBack})
        .group(2, 2, GroupTypeNoun, KindNoFunction, {GFlagChainBack});
    // From word 2 the walk passes group 2, which has the flag, then group 1, which has it too, and
    // ends at group 0, which has not. Starting at word 1 just leaves out the first step, so both
    // give 0.
    EXPECT_EQ(FindChainEnd(f.words(), 2, GroupTypeNoun, GFlagChainBack, 1, true), 0);
    EXPECT_EQ(FindChainEnd(f.words(), 1, GroupTypeNoun, GFlagChainBack, 1, true), 0);
    // A group without the flag, and a walk that runs off the sentence.
    EXPECT_EQ(FindChainEnd(f.words(), 0, GroupTypeNoun, GFlagChainBack, 1, true), -1);
    // The result tells two failures apart. A walk that leaves the sentence gives back its start,
    // here 2, while a start that is no word of the sentence, such as 9, gives -1.
    EXPECT_EQ(FindChainEnd(f.words(), 2, GroupTypeNoun, GFlagChainBack, 5, true), 2);
    EXPECT_EQ(FindChainEnd(f.words(), 9, GroupTypeNoun, GFlagChainBack, 1, true), -1);
}

// "of% " marks a rendering that takes "of" only as the last word of its group.
TEST(GenerateWord, EnglishOfMark) {
    for (const bool last : {true, false}) {
        Fixture f(LanguageGerman, LanguageEnglish);
        f.builder.word(u"Peters"_s, ClassDeNounSingular, CatNoun).translations({u"of% Peter"_s});
        if (!last) f.builder.word(u"Haus"_s, ClassDeNounSingular, CatNoun).translations({u"house *1"_s});
        // The group is added after its words, and its end decides the outcome. With 0-0 "Peter"
        // closes the group and keeps "of"; with 0-1 "Haus" follows and "of" is dropped. The
        // percent mark is not written in either case.
        f.builder.group(0, last ? 0 : 1, GroupTypeNoun);
        EXPECT_EQ(GenerateTargetWord(f.words(), 0, 0), last ? u"of Peter"_s : u"Peter"_s);
    }
}

} // namespace
} // namespace wf::word_generation_test
