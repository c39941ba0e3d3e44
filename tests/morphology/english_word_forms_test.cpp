/*
 * Pins down the English word forms that the generator builds from a dictionary text and a set of
 * grammatical values, by comparing them with literal strings. Most tests fill a Call, whose
 * defaults stand for a plain present or nominative singular, change only the values under test,
 * and let run() hand them to the generator in its argument order. Small helpers prepare a Call for
 * verbs, nouns and pronouns. Noun records, comparison and derived adverbs and nouns are also asked
 * for directly. Some tests repeat a question on purpose, since forms are kept between calls and a
 * kept form must not answer a different question.
 */
#include "morphology/english_comparison.h"
#include "morphology/english_noun_forms.h"
#include "morphology/english_word_forms.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The values of one call, defaulting to a third person singular nominative.
struct Call {
    // The entry text, which may carry its class code after " *": verbs here end in " *6", ordinary
    // nouns in " *1".
    QString text;
    // Zero suits both nouns and verbs here, because the code inside the text tells them apart;
    // "mouse" with no code and class 0 is still inflected as a noun.
    int classCode = 0;
    // 2 asks for the plural; the other values used here, 0 and 1, give the singular.
    int number = 1;
    // As the cases show, 3 gives feminine forms such as "herself", 4 the forms of a thing such as
    // "which", and 0 gives "his" and "himself".
    int gender = 0;
    int subjectGender = 0;
    // 1 to 3 are the singular persons and 4 to 6 the plural ones, so 6 gives "they go" forms and 4
    // gives "let us go".
    int person = 3;
    int formCode = 1;
    // 1 is the nominative and 3 turns "he" into "him"; a value below 1 is taken as 1.
    int grammaticalCase = 1;
    int negation = 0;
    int groupKind = 0;
    FeatureSet features;
    quint32 options = 0;
    quint64 groupFlags = 0;

    // Reads the fields at the moment of the call, so a test may change one field of a Call and run
    // it again.
    QString run() const {
        return GenerateEnglishForm(text, classCode, number, gender, subjectGender, person, formCode,
                                   grammaticalCase, negation, groupKind, features, options, groupFlags);
    }
};

// Builds a verb call by adding the code " *6" to the text; the class code stays 0, so it is the
// text that makes this a verb. Features, options and flags keep their empty defaults until a test
// sets them.
Call verb(const char* text, int formCode, int person = 3, int negation = 0) {
    Call c;
    c.text = QString::fromUtf8(text) + QStringLiteral(" *6");
    c.formCode = formCode;
    c.person = person;
    c.negation = negation;
    return c;
}

TEST(EnglishWordForms, ActiveTensesAndAspects) {
    // Text, form code, person and negation are the only inputs that vary here; the remaining
    // values come from the defaults of Call.
    struct Case {
        const char* text;
        int code;
        int person;
        int negation;
        const char* expected;
    };
    // Codes 1 to 4 are present, past, future and conditional, and the same order starts again at 5
    // for the progressive, 9 for the perfect and 13 for the perfect progressive. So code 10, the
    // second of the perfect group, gives "had gone". Code 30 is the imperative, where person 4
    // needs "let us". A leading "to" in the text is dropped before inflection, and in "give up"
    // only the first word changes.
    const Case cases[] = {
        {"go", 1, 3, 0, "goes"},
        {"go", 1, 1, 0, "go"},
        {"go", 1, 6, 0, "go"},
        {"go", 2, 3, 0, "went"},
        {"be", 2, 1, 0, "was"},
        {"be", 2, 2, 0, "were"},
        {"go", 3, 3, 0, "will go"},
        {"go", 4, 3, 0, "would go"},
        {"go", 5, 1, 0, "am going"},
        {"go", 6, 6, 0, "were going"},
        {"go", 7, 3, 0, "will be going"},
        {"go", 9, 3, 0, "has gone"},
        {"go", 9, 1, 0, "have gone"},
        {"go", 10, 3, 0, "had gone"},
        {"go", 11, 3, 0, "will have gone"},
        {"go", 12, 3, 0, "would have gone"},
        {"go", 13, 3, 0, "has been going"},
        {"go", 16, 3, 0, "would have been going"},
        {"go", 17, 3, 0, "have gone"},
        {"go", 18, 3, 0, "to have gone"},
        {"go", 30, 2, 0, "go"},
        {"go", 30, 4, 0, "let us go"},
        {"go", 31, 3, 0, "must go"},
        {"go", 90, 3, 0, "going"},
        {"go", 91, 3, 0, "gone"},
        {"go", 93, 3, 0, "having gone"},
        {"go", 95, 3, 0, "might have gone"},
        {"go", 96, 3, 0, "let's go"},
        {"go", 97, 3, 0, "of going"},
        {"go", 98, 3, 0, "go"},
        {"go", 99, 3, 0, "to go"},
        {"go", 0, 3, 0, "to go"}, // an unset code is the infinitive
        {"to go", 1, 3, 0, "goes"},
        {"teach", 94, 3, 0, "teacher"},
        {"give up", 2, 3, 0, "gave up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verb(c.text, c.code, c.person, c.negation).run(), QString::fromUtf8(c.expected))
            << c.text << " code " << c.code << " person " << c.person;
}

TEST(EnglishWordForms, NegationOfActiveForms) {
    // There is no negation column, since the loop below passes 1 for each row.
    struct Case {
        const char* text;
        int code;
        int person;
        const char* expected;
    };
    // An ordinary verb takes "do", which then carries person and tense while the verb goes back to
    // its base: "goes" becomes "does not go". "be" and the modals take "not" directly, except that
    // "must go" in the present turns into "need not go", while code 31 keeps "must not go". In the
    // infinitive "not" stands before "to".
    const Case cases[] = {
        {"go", 1, 3, "does not go"},
        {"go", 1, 1, "do not go"},
        {"be", 1, 1, "am not"},
        {"be late", 1, 3, "is not late"},
        {"can swim", 1, 3, "cannot swim"},
        {"must go", 1, 3, "need not go"},
        {"may go", 1, 3, "may not go"},
        {"should go", 1, 1, "should not go"},
        {"go", 2, 3, "did not go"},
        {"be", 2, 3, "was not"},
        {"go", 3, 3, "will not go"},
        {"go", 4, 3, "would not go"},
        {"go", 5, 3, "is not going"},
        {"go", 7, 3, "will not be going"},
        {"go", 9, 3, "has not gone"},
        {"go", 11, 3, "will not have gone"},
        {"go", 13, 3, "has not been going"},
        {"go", 30, 2, "do not go"},
        {"go", 30, 4, "let us not go"},
        {"go", 31, 3, "must not go"},
        {"go", 90, 3, "not going"},
        {"go", 99, 3, "not to go"},
        {"go", 98, 3, "not go"},
    };
    // The last argument is the negation, the one value that separates these rows from the active
    // forms above.
    for (const Case& c : cases)
        EXPECT_EQ(verb(c.text, c.code, c.person, 1).run(), QString::fromUtf8(c.expected))
            << c.text << " code " << c.code << " person " << c.person;
}

TEST(EnglishWordForms, ModalSubstitutes) {
    // "can" in the past gives "could"; in the future "be able to" after "will".
    EXPECT_EQ(verb("can", 2).run(), QStringLiteral("could"));
    // The words after the modal are kept as they are; only the modal itself is replaced.
    EXPECT_EQ(verb("can swim", 2).run(), QStringLiteral("could swim"));
    EXPECT_EQ(verb("can swim", 2, 3, 1).run(), QStringLiteral("could not swim"));
    // With no verb after it, the substitute still ends in "to", so a bare "can" gives "will be
    // able to".
    EXPECT_EQ(verb("can", 3).run(), QStringLiteral("will be able to"));
    EXPECT_EQ(verb("can swim", 3).run(), QStringLiteral("will be able to swim"));
    // The conditional of "can" has the same form as its past, not "would be able to".
    EXPECT_EQ(verb("can swim", 4).run(), QStringLiteral("could swim"));
    EXPECT_EQ(verb("can swim", 4, 3, 1).run(), QStringLiteral("could not swim"));
    EXPECT_EQ(verb("can swim", 99).run(), QStringLiteral("to be able to swim"));
    // The exchange also works the other way: in the present, "be able to" goes back to "can" and
    // "have to" to "must".
    EXPECT_EQ(verb("be able to swim", 1).run(), QStringLiteral("can swim"));
    EXPECT_EQ(verb("have to go", 1).run(), QStringLiteral("must go"));
    // "must" borrows its past from "have to". Because "have" is then an ordinary verb, the
    // negation goes through "did": "did not have to go".
    EXPECT_EQ(verb("must go", 2).run(), QStringLiteral("had to go"));
    EXPECT_EQ(verb("must go", 2, 3, 1).run(), QStringLiteral("did not have to go"));
    // Past and conditional of "may" meet in the same form, "might".
    EXPECT_EQ(verb("may go", 2).run(), QStringLiteral("might go"));
    EXPECT_EQ(verb("may go", 4).run(), QStringLiteral("might go"));
    // A word that merely starts with a modal's letters is no modal.
    EXPECT_EQ(verb("canvass", 2).run(), QStringLiteral("canvassed"));
}

TEST(EnglishWordForms, NotPhrasesAndDoubleNegation) {
    // A "not" that belongs to the text gives the contracted form, "doesn't smoke", whereas
    // negation by argument gives the full "does not".
    EXPECT_EQ(verb("not smoke", 1, 3).run(), QStringLiteral("doesn't smoke"));
    EXPECT_EQ(verb("not smoke", 1, 6).run(), QStringLiteral("don't smoke"));
    EXPECT_EQ(verb("not smoke", 2, 3).run(), QStringLiteral("didn't smoke"));
    // The gerund has no auxiliary to contract with, so "not" stays a separate word in front.
    EXPECT_EQ(verb("not smoke", 90, 3).run(), QStringLiteral("not smoking"));
    // Negated once more: the plain verb.
    EXPECT_EQ(verb("not smoke", 1, 3, 1).run(), QStringLiteral("smokes"));
    // The two negations cancel before the tense is built, so the past shows on the verb itself and
    // no "did" is left.
    EXPECT_EQ(verb("not smoke", 2, 3, 1).run(), QStringLiteral("smoked"));
}

TEST(EnglishWordForms, PassiveForms) {
    // The text is "see" in all rows, so the participle "seen" stays fixed and only the form of
    // "be" and its auxiliaries vary.
    struct Case {
        int code;
        int person;
        int negation;
        const char* expected;
    };
    // The tense, person and negation fall on "be". The negated imperative still takes "do", giving
    // "do not be seen", and in code 97 the "not" goes between "of" and "being".
    const Case cases[] = {
        {1, 3, 0, "is seen"},           {1, 1, 0, "am seen"},
        {1, 6, 0, "are seen"},          {1, 3, 1, "is not seen"},
        {2, 3, 0, "was seen"},          {2, 6, 0, "were seen"},
        {2, 3, 1, "was not seen"},      {3, 3, 0, "will be seen"},
        {3, 3, 1, "will not be seen"},  {4, 3, 0, "would be seen"},
        {30, 2, 0, "be seen"},          {30, 2, 1, "do not be seen"},
        {30, 4, 0, "let us be seen"},   {31, 3, 1, "must not be seen"},
        {90, 3, 0, "being seen"},       {99, 3, 0, "to be seen"},
        {99, 3, 1, "not to be seen"},   {98, 3, 0, "be seen"},
        {93, 3, 0, "having been seen"}, {95, 3, 1, "might not have been seen"},
        {96, 3, 0, "let's be seen"},    {97, 3, 1, "of not being seen"},
    };
    for (const Case& c : cases) {
        Call call = verb("see", c.code, c.person, c.negation);
        // The group kind is what turns the active call into a passive one; verb() leaves it at 0.
        call.groupKind = EnglishPassiveGroupKind;
        EXPECT_EQ(call.run(), QString::fromUtf8(c.expected)) << "code " << c.code << " person " << c.person;
    }
    // Feature 214 asks for the passive by itself, with the group kind left at 0.
    Call byFeature = verb("see", 2);
    byFeature.features.set(214);
    EXPECT_EQ(byFeature.run(), QStringLiteral("was seen"));
}

TEST(EnglishWordForms, AspectFeaturesGroupFlagsAndFeatures) {
    // Feature 43 adds the progressive to whatever tense the form code names, so code 1 gives the
    // same text as code 5 would.
    Call progressive = verb("go", 1);
    progressive.features.set(43);
    EXPECT_EQ(progressive.run(), QStringLiteral("is going"));
    // Feature 42 adds the perfect in the same way: past plus perfect is "had gone", the form of
    // code 10.
    Call perfect = verb("go", 2);
    perfect.features.set(42);
    EXPECT_EQ(perfect.run(), QStringLiteral("had gone"));
    // Both aspects join on one tense: code 3 with features 42 and 43 gives the future perfect
    // progressive.
    Call both = verb("go", 3);
    both.features.set(42);
    both.features.set(43);
    EXPECT_EQ(both.run(), QStringLiteral("will have been going"));
    // Feature 57 holds the progressive back, so "have" stays "has" even though feature 43 is set.
    Call stative = verb("have", 1);
    stative.features.set(43);
    stative.features.set(57);
    EXPECT_EQ(stative.run(), QStringLiteral("has"));

    // Group flag bit 7 makes the form ignore both tense and person: past, third person and
    // negated, it still gives "do not go" instead of "did not go".
    Call bare = verb("go", 2, 3, 1);
    bare.groupFlags = quint64(1) << 7;
    EXPECT_EQ(bare.run(), QStringLiteral("do not go"));

    // Feature 91 brings in "do" without a negation, and "do" then takes over the ending: "goes"
    // becomes "does go".
    Call emphatic = verb("go", 1);
    emphatic.features.set(91);
    EXPECT_EQ(emphatic.run(), QStringLiteral("does go"));
    Call emphaticPast = verb("go", 2);
    emphaticPast.features.set(91);
    EXPECT_EQ(emphaticPast.run(), QStringLiteral("did go"));

    // Code 92 treats the gerund as a noun, so it follows number; the plural ending goes on the
    // gerund and not on the particle after it.
    Call gerundPlural = verb("go out", 92);
    gerundPlural.number = 2;
    EXPECT_EQ(gerundPlural.run(), QStringLiteral("goings out"));

    // Feature 86 puts "one" before the infinitive, and "can" has already given way to "be able to"
    // because it has no infinitive.
    Call withOne = verb("can do", 99);
    withOne.features.set(86);
    EXPECT_EQ(withOne.run(), QStringLiteral("one to be able to do"));
    // Feature 97 drops the "to" that code 99 would put after "not".
    Call noTo = verb("go", 99, 3, 1);
    noTo.features.set(97);
    EXPECT_EQ(noTo.run(), QStringLiteral("not go"));
}

TEST(EnglishWordForms, ImpersonalSubjectsAndReflexives) {
    // A leading subject such as "it" or "one" is left in place and the verb after it is inflected.
    EXPECT_EQ(verb("it is necessary", 1).run(), QStringLiteral("it is necessary"));
    EXPECT_EQ(verb("it is necessary", 2).run(), QStringLiteral("it was necessary"));
    EXPECT_EQ(verb("it is necessary", 3).run(), QStringLiteral("it will be necessary"));
    EXPECT_EQ(verb("one can see", 2).run(), QStringLiteral("one could see"));
    // The text may start with a finite form of "be"; it is recognised and inflected like the base
    // form, here to a plural past.
    EXPECT_EQ(verb("is visible", 2, 6).run(), QStringLiteral("were visible"));

    // "oneself" follows the person of the call, and the verb agrees with the same person.
    EXPECT_EQ(verb("wash oneself", 1, 1).run(), QStringLiteral("wash myself"));
    Call herself = verb("wash oneself", 2, 3);
    herself.gender = 3;
    EXPECT_EQ(herself.run(), QStringLiteral("washed herself"));
    // A verb without a person's gender of its own agrees with its subject's; a thing stays "itself".
    for (const auto& [subjectGender, expected] : {std::pair{0, "washes himself"}, std::pair{3, "washes herself"},
                                                  std::pair{4, "washes itself"}}) {
        // The verb's own gender is set to 4, so the choice between the three reflexives has to
        // come from the subject's gender.
        Call c = verb("wash oneself", 1, 3);
        c.gender = 4;
        c.subjectGender = subjectGender;
        EXPECT_EQ(c.run(), QString::fromUtf8(expected)) << subjectGender;
    }
    // "one's" inside a verb phrase follows the person too, while the noun after it keeps its
    // number: "their mind", not "their minds".
    EXPECT_EQ(verb("make up one's mind", 1, 6).run(), QStringLiteral("make up their mind"));
    EXPECT_EQ(verb("make up one's mind", 1, 5).run(), QStringLiteral("make up your mind"));
    // " oneselfish" is no reflexive.
    EXPECT_EQ(verb("be oneselfish", 1, 1).run(), QStringLiteral("am oneselfish"));
}

// Builds a noun call. Unlike verb() it adds no code, so the caller writes one into the text or
// leaves it out to test the default.
Call noun(const char* text, int number) {
    Call c;
    c.text = QString::fromUtf8(text);
    c.number = number;
    return c;
}

TEST(EnglishWordForms, NounPlurals) {
    // The plural goes on the head of a phrase: before "of" in "bill of lading", on the last word
    // in "traffic light". Capitals matter, as "Harry" only adds "s" while "harry" turns "y" into
    // "ies". Words such as "money" and "news" stay unchanged even under code 1, and code 2 leaves
    // "water" as it is.
    const char* const cases[][2] = {
        {"cat *1", "cats"},
        {"box *1", "boxes"},
        {"city *1", "cities"},
        {"day *1", "days"},
        {"knife *1", "knives"},
        {"church *1", "churches"},
        {"piano *1", "pianos"},
        {"mouse *1", "mice"},
        {"analysis *1", "analyses"},
        {"policeman *1", "policemen"},
        {"bill of lading *1", "bills of lading"},
        {"cup of tea *1", "cups of tea"},
        {"man of war *1", "men of war"},
        {"traffic light *1", "traffic lights"},
        {"old child *1", "old children"},
        {"KO *1", "KOs"},
        {"OS *1", "OSes"},
        {"Harry *1", "Harrys"},
        {"harry *1", "harries"},
        {"old OS *1", "old OSes"},
        {"aircraft *10", "aircraft"},
        {"money *1", "money"},
        {"Japanese *1", "Japanese"},
        {"Chinese *1", "Chinese"},
        {"news *1", "news"},
        {"a lot *1", "a lot"},
        {"etc. *1", "etc."},
        {"water *2", "water"},
        {"statistics *1", "statistics"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noun(c[0], 2).run(), QString::fromUtf8(c[1])) << c[0];
    // In the singular the code is still removed from the text, though the word does not change.
    EXPECT_EQ(noun("mouse *1", 1).run(), QStringLiteral("mouse"));
    // Without a code the class code decides.
    EXPECT_EQ(noun("mouse", 2).run(), QStringLiteral("mice"));
}

TEST(EnglishWordForms, NounCodesAndRecords) {
    // Code "30" has no singular; code "10" a plural equal to the singular.
    const EnglishNounForms scissors = BuildEnglishNounForms(QStringLiteral("scissors"), QStringLiteral("30"));
    // The record itself keeps the missing singular empty; only the generator puts the text in its
    // place.
    EXPECT_TRUE(scissors.Singular.isEmpty());
    EXPECT_EQ(scissors.Plural, QStringLiteral("scissors"));
    EXPECT_EQ(noun("scissors *30", 1).run(), QStringLiteral("scissors")); // an empty result gives the text
    const EnglishNounForms sheep = BuildEnglishNounForms(QStringLiteral("deer"), QStringLiteral("10"));
    EXPECT_EQ(sheep.Singular, QStringLiteral("deer"));
    EXPECT_EQ(sheep.Plural, QStringLiteral("deer"));
    // Code "2" leaves the plural empty, in contrast to code "10", which fills it with the
    // singular.
    const EnglishNounForms water = BuildEnglishNounForms(QStringLiteral("water"), QStringLiteral("2"));
    EXPECT_TRUE(water.Plural.isEmpty());

    // With an empty code the noun is treated as countable, and the record can hold two plurals,
    // the preferred one first.
    const EnglishNounForms abacus = BuildEnglishNounForms(QStringLiteral("abacus"), QString());
    EXPECT_EQ(abacus.Plural, QStringLiteral("abaci"));
    EXPECT_EQ(abacus.Plural2, QStringLiteral("abacuses"));
    const EnglishNounForms hero = BuildEnglishNounForms(QStringLiteral("tomato sauce"), QString());
    EXPECT_EQ(hero.Plural, QStringLiteral("tomato sauces"));
    // Nouns in "o" differ: "volcano" prefers "oes" and keeps "os" second, "halo" has "oes" as its
    // second form, and "piano" has no second form at all.
    const EnglishNounForms volcano = BuildEnglishNounForms(QStringLiteral("volcano"), QString());
    EXPECT_EQ(volcano.Plural, QStringLiteral("volcanoes"));
    EXPECT_EQ(volcano.Plural2, QStringLiteral("volcanos"));
    EXPECT_EQ(BuildEnglishNounForms(QStringLiteral("halo"), QString()).Plural2, QStringLiteral("haloes"));
    EXPECT_TRUE(BuildEnglishNounForms(QStringLiteral("piano"), QString()).Plural2.isEmpty());
    const EnglishNounForms stadium = BuildEnglishNounForms(QStringLiteral("auditorium"), QString());
    EXPECT_EQ(stadium.Plural, QStringLiteral("auditoriums"));
    EXPECT_EQ(stadium.Plural2, QStringLiteral("auditoria"));
    // The record follows the same head rule as the generator, so "of state" stays untouched.
    const EnglishNounForms phrase = BuildEnglishNounForms(QStringLiteral("head of state"), QString());
    EXPECT_EQ(phrase.Plural, QStringLiteral("heads of state"));
}

// The forms built are kept for the next ask, by noun and code: the same noun under another code gets its
// own forms, and past the memo's bound the forms are still right.
// The memory of forms is keyed by the values a form reads: values it does not read (other features, entry
// options and group flags, a group kind other than the passive, a number other than the plural) give the
// form of the plain call, and the values it reads still change the form after a form without them is kept.
TEST(EnglishWordForms, ValuesTheFormDoesNotReadShareItsForm) {
    // The five calls built here each set one value that the form does read: a feature, the passive
    // group kind or a group flag.
    Call emphatic = verb("go", 1);
    emphatic.features.set(91);
    Call possessive = noun("cat *1", 1);
    possessive.features.set(149);
    Call passive = verb("write", 2);
    passive.groupKind = EnglishPassiveGroupKind;
    Call bare = verb("go", 2, 3, 1);
    bare.groupFlags = quint64(1) << 7;
    Call invariable = noun("cat *1", 2);
    invariable.features.set(96);
    // Each row holds a call without its marked value, the form it gives, and the form expected
    // once that value is set.
    const struct {
        Call call;
        QString plain;
        QString marked;
    } cases[] = {
        {verb("go", 1), QStringLiteral("goes"), QStringLiteral("does go")},
        {noun("cat *1", 1), QStringLiteral("cat"), QStringLiteral("cat's")},
        {verb("write", 2), QStringLiteral("wrote"), QStringLiteral("was written")},
        {verb("go", 2, 3, 1), QStringLiteral("did not go"), QStringLiteral("do not go")},
        {noun("cat *1", 2), QStringLiteral("cats"), QStringLiteral("cat")},
    };
    // The order must match the rows above, as both arrays are read with the same index.
    const Call marked[] = {emphatic, possessive, passive, bare, invariable};
    for (size_t k = 0; k < std::size(cases); ++k) {
        // This copy gets only values that should have no effect, so it must give the plain form.
        Call other = cases[k].call;
        other.features.set(1).set(100).set(255);
        other.options |= 1u << 4;
        other.groupFlags |= quint64(1) << 3;
        other.groupKind = 5;
        // The plural is read by the form, so 2 has to stay; the other rows get 0, which counts as
        // singular.
        if (other.number != 2) other.number = 0;
        // The noisy call comes before the plain one, so a form kept for the first can serve the
        // second. The marked calls come last, when a plain form is already kept and would be
        // returned wrongly if the marked value were missing from the key.
        EXPECT_EQ(other.run(), cases[k].plain) << k;
        EXPECT_EQ(cases[k].call.run(), cases[k].plain) << k;
        Call markedOther = marked[k];
        markedOther.features.set(1).set(100);
        EXPECT_EQ(markedOther.run(), cases[k].marked) << k;
        EXPECT_EQ(marked[k].run(), cases[k].marked) << k;
    }
}

TEST(EnglishWordForms, RepeatedNounAsksGiveTheSameForms) {
    EXPECT_EQ(BuildEnglishNounForms(QStringLiteral("sheep"), QStringLiteral("10")).Plural, QStringLiteral("sheep"));
    // The same noun is asked with codes "10", "2" and "10" again; a memory keyed by the noun alone
    // would return "sheep" here instead of an empty plural.
    EXPECT_TRUE(BuildEnglishNounForms(QStringLiteral("sheep"), QStringLiteral("2")).Plural.isEmpty());
    EXPECT_EQ(BuildEnglishNounForms(QStringLiteral("sheep"), QStringLiteral("10")).Plural, QStringLiteral("sheep"));
    // Ten thousand different nouns push the memory past its bound; the results are not needed,
    // only the filling.
    for (int n = 0; n < 10000; ++n)
        BuildEnglishNounForms(QStringLiteral("zork%1").arg(n), QString());
    // An early noun of the loop and a noun asked before it must both come out right, whether they
    // are still kept or are built anew.
    EXPECT_EQ(BuildEnglishNounForms(QStringLiteral("zork77"), QString()).Plural, QStringLiteral("zork77s"));
    EXPECT_TRUE(BuildEnglishNounForms(QStringLiteral("sheep"), QStringLiteral("2")).Plural.isEmpty());
}

TEST(EnglishWordForms, PossessiveFeature) {
    Call cat = noun("cat *1", 1);
    cat.features.set(149);
    EXPECT_EQ(cat.run(), QStringLiteral("cat's"));
    // The feature stays set on the same Call. A plural that ends in "s" takes only the apostrophe,
    // giving "cats'".
    cat.number = 2;
    EXPECT_EQ(cat.run(), QStringLiteral("cats'"));
    // A plural without a final "s" takes "'s" like a singular.
    Call children = noun("child *1", 2);
    children.features.set(149);
    EXPECT_EQ(children.run(), QStringLiteral("children's"));
}

// Here the class code names the word class, not a code in the text as with verb() and noun().
Call pronoun(const char* text) {
    Call c;
    c.text = QString::fromUtf8(text);
    c.classCode = 4;
    return c;
}

TEST(EnglishWordForms, PronounRules) {
    // The ending "RELAT" marks the relative pronoun and does not reach the result. Gender and case
    // then choose the word: 4 gives "which", 0 gives "who", and case 2 gives "whom" for genders 0
    // and 1.
    Call who = pronoun("whoRELAT");
    who.gender = 4;
    EXPECT_EQ(who.run(), QStringLiteral("which"));
    who.gender = 0;
    EXPECT_EQ(who.run(), QStringLiteral("who"));
    who.grammaticalCase = 2;
    EXPECT_EQ(who.run(), QStringLiteral("whom"));
    who.gender = 1;
    EXPECT_EQ(who.run(), QStringLiteral("whom"));
    who.grammaticalCase = 0; // below 1 becomes nominative
    EXPECT_EQ(who.run(), QStringLiteral("that"));
    who.gender = -7; // out of range becomes 1
    EXPECT_EQ(who.run(), QStringLiteral("that"));
    // The text already has the object form, which is kept in the nominative for a person, while
    // gender 4 still turns it into "which".
    Call whom = pronoun("whomRELAT");
    whom.gender = 3;
    EXPECT_EQ(whom.run(), QStringLiteral("whom"));
    whom.gender = 4;
    EXPECT_EQ(whom.run(), QStringLiteral("which"));

    // The possessive follows the gender of the subject, not the pronoun's own gender, which stays
    // 0 throughout.
    Call its = pronoun("its");
    its.subjectGender = 3;
    EXPECT_EQ(its.run(), QStringLiteral("her"));
    its.subjectGender = 0;
    EXPECT_EQ(its.run(), QStringLiteral("his"));
    its.subjectGender = 4;
    EXPECT_EQ(its.run(), QStringLiteral("its"));
    // A plural person outweighs the gender: the subject's gender is still 4, yet the result is
    // "their".
    its.person = 6;
    EXPECT_EQ(its.run(), QStringLiteral("their"));

    Call these = pronoun("this");
    these.number = 2;
    EXPECT_EQ(these.run(), QStringLiteral("these"));
    Call another = pronoun("another");
    another.number = 2;
    EXPECT_EQ(another.run(), QStringLiteral("other"));

    // Case 3 gives the object form of the personal pronouns and of "who".
    for (const auto& pair : {std::pair{"I", "me"},
                             {"he", "him"},
                             {"she", "her"},
                             {"we", "us"},
                             {"they", "them"},
                             {"who", "whom"}}) {
        Call c = pronoun(pair.first);
        c.grammaticalCase = 3;
        EXPECT_EQ(c.run(), QString::fromUtf8(pair.second)) << pair.first;
    }
    // Feature 90 asks for the form that stands without a noun, so "my" becomes "mine" and "no"
    // becomes "none".
    Call mine = pronoun("my");
    mine.features.set(90);
    EXPECT_EQ(mine.run(), QStringLiteral("mine"));
    Call none = pronoun("no");
    none.features.set(90);
    EXPECT_EQ(none.run(), QStringLiteral("none"));

    Call self = pronoun("oneself");
    const char* const reflexives[] = {"myself",    "yourself",   "herself",
                                      "ourselves", "yourselves", "themselves"};
    // The gender shows only in the third person singular, "herself"; the other five persons ignore
    // it.
    self.gender = 3;
    // Persons count from 1 and the array from 0, hence the index person - 1; person 4 reads entry
    // 3, "ourselves".
    for (int person = 1; person <= 6; ++person) {
        self.person = person;
        EXPECT_EQ(self.run(), QString::fromUtf8(reflexives[person - 1])) << person;
    }
    Call ones = pronoun("one's");
    ones.person = 6;
    EXPECT_EQ(ones.run(), QStringLiteral("their"));
    // Person 6 is still set, so the feature turns "their" into "theirs". It also stays set for the
    // next check, where person 3 and gender 3 give "hers".
    ones.features.set(90);
    EXPECT_EQ(ones.run(), QStringLiteral("theirs"));
    ones.person = 3;
    ones.gender = 3;
    EXPECT_EQ(ones.run(), QStringLiteral("hers"));
    // Only "one's" is replaced; the words after it are carried over, here "own" and below "name
    // is".
    Call own = pronoun("one's own");
    own.person = 1;
    EXPECT_EQ(own.run(), QStringLiteral("my own"));
    Call name = pronoun("one's name is");
    name.person = 3;
    name.gender = 0;
    EXPECT_EQ(name.run(), QStringLiteral("his name is"));

    // The verb in such a phrase agrees with the person, so person 6 turns "is" into "are" after
    // "there".
    Call there = pronoun("there is");
    there.person = 6;
    EXPECT_EQ(there.run(), QStringLiteral("there are"));
    // The two negations contract differently: "was" joins with "not", while "is" joins with "it"
    // and leaves "not" whole.
    Call itWas = pronoun("it was");
    itWas.negation = 1;
    EXPECT_EQ(itWas.run(), QStringLiteral("it wasn't"));
    Call itIs = pronoun("it is");
    itIs.negation = 1;
    EXPECT_EQ(itIs.run(), QStringLiteral("it's not"));
}

TEST(EnglishWordForms, PhrasesSuffixesAndDerivedAdverbs) {
    // Class 12 is a set phrase: nothing is inflected except "one's", which follows the person.
    Call phrase;
    phrase.text = QStringLiteral("at one's expense");
    phrase.classCode = 12;
    phrase.person = 1;
    EXPECT_EQ(phrase.run(), QStringLiteral("at my expense"));

    // A trailing compound mark is kept aside and put back.
    EXPECT_EQ(noun("mouse÷ *1", 2).run(), QStringLiteral(u"mice÷"));
    EXPECT_EQ(noun("mouse÷÷ *1", 2).run(), QStringLiteral(u"mice÷÷"));
    EXPECT_EQ(noun("child- *1", 2).run(), QStringLiteral("children-"));

    // The option bit, not the form code, asks for the adverb of an adjective.
    Call adverb;
    adverb.text = QStringLiteral("quick");
    adverb.classCode = 2;
    adverb.options = 1u << EnglishEntryOptionAdverb;
    EXPECT_EQ(adverb.run(), QStringLiteral("quickly"));
    // The second option bit goes through the "ing" form first: "surprise", "surprising",
    // "surprisingly".
    Call ing;
    ing.text = QStringLiteral("surprise");
    ing.classCode = 2;
    ing.options = 1u << EnglishEntryOptionIngForm;
    EXPECT_EQ(ing.run(), QStringLiteral("surprisingly"));
    // Category 3 takes the adverb only with option bit 2.
    Call already;
    already.text = QStringLiteral("fast");
    already.classCode = 3;
    already.options = 1u << EnglishEntryOptionAdverb;
    EXPECT_EQ(already.run(), QStringLiteral("fast"));
    already.options |= 1u << 2;
    EXPECT_EQ(already.run(), QStringLiteral("fast")); // "fast" is its own adverb

    // The shorter entry point takes neither features nor options. An empty text, or one of blanks
    // only, gives an empty result.
    EXPECT_TRUE(GenerateEnglishFormDefault(QString(), 0, 1, 0, 0, 3, 1, 1, 0).isEmpty());
    EXPECT_TRUE(GenerateEnglishFormDefault(QStringLiteral("   "), 0, 1, 0, 0, 3, 1, 1, 0).isEmpty());
    EXPECT_EQ(GenerateEnglishFormDefault(QStringLiteral("go *6"), 0, 1, 0, 0, 3, 2, 1, 0),
              QStringLiteral("went"));
    // Person 9, form code 0 and case -3 are out of the usual range, yet the noun still gets its
    // plural from number 2.
    EXPECT_EQ(GenerateEnglishFormDefault(QStringLiteral("goose *1"), 0, 2, 0, 0, 9, 0, -3, 0),
              QStringLiteral("geese"));
}

// Every code of a line is taken out (from its " *" to the next blank); the first that is not empty
// classifies the line.
TEST(EnglishWordForms, EveryCodeOfALineIsTakenOut) {
    // Verb texts go through noun() as well, so it is the code in the line that decides: "go *6 *1"
    // is a verb and gives "goes". An empty code as in "mouse * *1" is skipped. A code runs up to
    // the next blank, so "*6*1" is the single code "6*1" and "go" stays unchanged. A star with no
    // blank before it, as at the start of "* mouse *1", is ordinary text.
    const struct {
        const char* text;
        int number;
        const char* form;
    } cases[] = {
        {"mouse *1", 2, "mice"},
        {"go *6 out", 1, "goes out"},
        {"mouse *1 *6", 2, "mice"},
        {"go *6 *1", 1, "goes"},
        {"go *6 *1 out *2", 1, "goes out"},
        {"  mouse *1  ", 2, "mice"},
        {"mouse * *1", 2, "mice"},
        {"go *6*1 out", 1, "go out"},
        {"mouse *", 2, "mice"},
        {"* mouse *1", 2, "* mice"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noun(c.text, c.number).run(), QString::fromUtf8(c.form)) << c.text;
}

TEST(EnglishComparison, BuiltInShortAndLongAdjectives) {
    struct Case {
        const char* word;
        const char* comparative;
        const char* superlative;
    };
    // Short adjectives take endings, with spelling changes: "big" doubles its consonant, "happy"
    // turns "y" into "i", "large" does not repeat its "e". "beautiful" takes "more" and "most".
    // For "far" a single form is returned, "farther".
    const Case cases[] = {
        {"good", "better", "best"},
        {"bad", "worse", "worst"},
        {"far", "farther", "farthest"},
        {"big", "bigger", "biggest"},
        {"happy", "happier", "happiest"},
        {"hot", "hotter", "hottest"},
        {"dry", "drier", "driest"},
        {"large", "larger", "largest"},
        {"busy", "busier", "busiest"},
        {"young", "younger", "youngest"},
        {"late", "later", "latest"},
        {"many", "more", "most"},
        {"beautiful", "more beautiful", "most beautiful"},
        {"wet", "wetter", "wettest"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetEnglishComparison(QString::fromUtf8(c.word), 1), QString::fromUtf8(c.comparative))
            << c.word;
        EXPECT_EQ(GetEnglishComparison(QString::fromUtf8(c.word), 2), QString::fromUtf8(c.superlative))
            << c.word;
    }
    // Degrees other than 1 and 2 give the word back unchanged.
    EXPECT_EQ(GetEnglishComparison(QStringLiteral("good"), 0), QStringLiteral("good"));
    EXPECT_EQ(GetEnglishComparison(QStringLiteral("good"), 3), QStringLiteral("good"));
    EXPECT_TRUE(GetEnglishComparison(QString(), 1).isEmpty());
}

TEST(EnglishComparison, DerivedNounsAndAdverbs) {
    // A final "y" after a consonant becomes "i" before "ness"; a phrase of several words takes
    // "being" in front instead of an ending.
    EXPECT_EQ(DeriveEnglishNessNoun(QStringLiteral("happy")), QStringLiteral("happiness"));
    EXPECT_EQ(DeriveEnglishNessNoun(QStringLiteral("kind")), QStringLiteral("kindness"));
    EXPECT_EQ(DeriveEnglishNessNoun(QStringLiteral("well known")), QStringLiteral("being well known"));
    // "basic" takes "ally", "possible" turns its "le" into "ly", and "happy" changes "y" to "i".
    // Words such as "better" and "English", and the phrase "very well", come back unchanged.
    const char* const adverbs[][2] = {
        {"quick", "quickly"}, {"basic", "basically"},   {"typical", "typically"},
        {"happy", "happily"}, {"possible", "possibly"}, {"better", "better"},
        {"little", "little"}, {"English", "English"},   {"very well", "very well"},
    };
    for (const auto& c : adverbs)
        EXPECT_EQ(DeriveEnglishAdverb(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_TRUE(DeriveEnglishAdverb(QString()).isEmpty());
}

} // namespace
} // namespace wf
