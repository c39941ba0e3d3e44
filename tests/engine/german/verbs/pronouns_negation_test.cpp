/*
 * Checks the steps that settle German pronouns, negation, verb readings and word-specific
 * renderings. Sentences come either from a layout, which states classes, groups and features
 * directly, or from plain text split against a small in-memory dictionary when the wording of the
 * result matters. The steps leave their decisions on the words and groups: BaseForm names the
 * chosen reading, Negation1 holds the negation code, and ProducesOutput tells whether the word is
 * spoken. Readings, remembered subjects and settings therefore have to be in place before runStep,
 * and renderings are read after it.
 */
#include "engine/german/expression.h"

#include "engine/german/common/verb_sets.h"

#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::pronouns_negation_test {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;

// Steps are asked for by name, so a step that is renamed has to be renamed here as well.
const int StepMarkZuInfinitiveUses = testing::germanStep(u"MarkZuInfinitiveUses");
const int StepChooseIhrReadings = testing::germanStep(u"ChooseIhrReadings");
const int StepChooseSieReadings = testing::germanStep(u"ChooseSieReadings");
const int StepMarkReflexivePronouns = testing::germanStep(u"MarkReflexivePronouns");
const int StepSetPronounGenders = testing::germanStep(u"SetPronounGenders");
const int StepRecheckPersonByClauseSubject = testing::germanStep(u"RecheckPersonByClauseSubject");
const int StepChooseIntransitiveReading = testing::germanStep(u"ChooseIntransitiveReading");
const int StepMarkNegations = testing::germanStep(u"MarkNegations");
const int StepChooseLexicalReadings = testing::germanStep(u"ChooseLexicalReadings");
const int StepChooseWordRenderings = testing::germanStep(u"ChooseWordRenderings");
const int StepMarkAdjectiveUse = testing::germanStep(u"MarkAdjectiveUse");
const int StepChooseAdverbRenderings = testing::germanStep(u"ChooseAdverbRenderings");
const int StepRenderAlsObConditional = testing::germanStep(u"RenderAlsObConditional");

TExprWordDe* wordAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i);
}

// Adds a reading of the class with the meaning flags to word i.
void addReading(TExpressionDe& s, int i, TWordClass wordClass, std::initializer_list<int> flags,
                const QString& base) {
    // Readings are appended, so the order of the calls is the order of the readings: the first one
    // added has index 0. Several tests rely on this to show that a step chose a reading by its
    // content and not by its place.
    TExprWordDe* w = wordAt(s, i);
    TMeaning& m = w->Meanings.GetItem(w->Meanings.Add());
    m.WordClass = wordClass;
    m.BaseForm = base;
    for (int f : flags)
        IncludeInSet(m.Features2, f);
}

// n remembered subjects of earlier sentences with the person-number.
void rememberSubjects(GermanSentences& g, int n, int personNumber, const QString& text = u"Mann"_s) {
    // Gender, number and features keep their defaults, which is enough for the "Sie" tests. The
    // "Ihr" test depends on those fields and builds its own subjects.
    for (int k = 0; k < n; ++k) {
        TSentenceSubject subject;
        subject.Text = text;
        subject.PersonNumber = personNumber;
        g.subject(subject);
    }
}

// The first rendering the word would offer.
QString firstRendering(TExpressionDe& s, int i) {
    TExprWordDe* w = wordAt(s, i);
    // The list of translations is built from what the steps left on the word, so this helper
    // belongs after runStep. An empty string means that the word offers nothing.
    w->BuildTranslations();
    if (w->Translations.GetCount() == 0) return QString();
    const TTranslation& t = w->Translations.GetItem(0);
    // A fixed text takes precedence over the dictionary's words, which are otherwise joined with
    // spaces.
    return t.FixedText.isEmpty() ? t.Words.join(u' ') : t.FixedText;
}

// ---- reflexive pronouns ----

TEST(GermanReflexives, ReflexiveReadingOfTheVerbTakesThePronoun) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 wäscht:111 { sich:231 }@4:12"_s);
    wordAt(s, 1)->PersonNumber = 3;
    addReading(s, 1, ClassDeThirdSingularOnly, {MeaningFlagTransitive}, u"waschen"_s);
    addReading(s, 1, ClassDeThirdSingularOnly, {MeaningFlagReflexive}, u"waschen"_s);
    g.runStep(s, StepMarkReflexivePronouns);
    EXPECT_TRUE(s.WordHasFeature(1, FeatReflexiveVerb));
    // The transitive reading was added first, so a reflexive flag at index 0 proves that the step
    // brought the matching reading to the front or removed the other one.
    EXPECT_TRUE(InSet(wordAt(s, 1)->Meanings.GetItem(0).Features2, MeaningFlagReflexive));
    // The verb's reading now includes "sich". If the pronoun still produced output, it would be
    // translated a second time.
    EXPECT_EQ(wordAt(s, 2)->WordClass, ClassNoOutput);
    EXPECT_FALSE(wordAt(s, 2)->ProducesOutput);
}

// The verb has just a transitive reading, so "sich" is a real object: it must get a group of its
// own, take the object kind and stay in the output.
TEST(GermanReflexives, SichWithoutAReflexiveVerb) {
    for (const int target : {LanguageEnglish, LanguagePolish}) {
        GermanSentences g(nullptr, nullptr, target);
        TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 sieht:111 sich:231"_s);
        addReading(s, 1, ClassDeThirdSingularOnly, {MeaningFlagTransitive}, u"sehen"_s);
        g.runStep(s, StepMarkReflexivePronouns);
        // The next line goes through the word's group, so the test has to stop here if the step
        // made none.
        ASSERT_TRUE(s.IsInNounGroup(2));
        EXPECT_EQ(wordAt(s, 2)->GetGroup()->Kind, KindObject);
        EXPECT_TRUE(wordAt(s, 2)->ProducesOutput);
        // English picks "himself", "herself" or "themselves" by the subject, so gender, number and
        // person are marked to be taken from there. Polish uses one reflexive for all persons and
        // needs none of the three flags.
        const bool english = target == LanguageEnglish;
        EXPECT_EQ(s.GroupHasFlag(2, GFlagGenderFromSubject), english);
        EXPECT_EQ(s.GroupHasFlag(2, GFlagNumberFromSubject), english);
        EXPECT_EQ(s.GroupHasFlag(2, GFlagPersonFromSubjectNumber), english);
    }
}

TEST(GermanReflexives, PronounMustAgreeWithTheVerb) {
    GermanSentences g;
    // "mir" belongs to a first-person verb only.
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 kauft:111 mir:231"_s);
    wordAt(s, 1)->PersonNumber = 3;
    addReading(s, 1, ClassDeThirdSingularOnly, {MeaningFlagReflexiveBigR}, u"kaufen"_s);
    g.runStep(s, StepMarkReflexivePronouns);
    // The verb has person 3 and "mir" is first person, so the reflexive reading is refused
    // although it is the verb's sole reading. "mir" then stays an ordinary personal pronoun with
    // its own output.
    EXPECT_FALSE(s.WordHasFeature(1, FeatGermanReflexiveBigR));
    EXPECT_EQ(wordAt(s, 2)->WordClass, ClassDePersonalPronoun);
    EXPECT_TRUE(wordAt(s, 2)->ProducesOutput);
    TExpressionDe& first = buildGermanClauseSentence(g, u"{ ich:231 }@1:7 kaufe:103 mir:231"_s);
    wordAt(first, 1)->PersonNumber = 1;
    addReading(first, 1, ClassDeFirstSingularOrImperative, {MeaningFlagReflexiveBigR}, u"kaufen"_s);
    // The same reading with person 1 agrees with "mir": the verb takes the reflexive feature and
    // the pronoun falls silent.
    g.runStep(first, StepMarkReflexivePronouns);
    EXPECT_TRUE(first.WordHasFeature(1, FeatGermanReflexiveBigR));
    EXPECT_FALSE(wordAt(first, 2)->ProducesOutput);
}

TEST(GermanReflexives, IntransitiveReadingWithoutAnObject) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ er:231 }@1:7 fährt:111"_s);
    // One reading carries both flags, so nothing but the missing object can make the verb
    // intransitive. The second sentence keeps the reading and adds "das Auto", and the feature
    // must stay off.
    addReading(s, 1, ClassDeThirdSingularOnly, {MeaningFlagTransitive, MeaningFlagIntransitive}, u"fahren"_s);
    g.runStep(s, StepChooseIntransitiveReading);
    EXPECT_TRUE(s.WordHasFeature(1, FeatIntransitive));
    TExpressionDe& object = buildGermanClauseSentence(g, u"{ er:231 }@1:7 fährt:111 { das:247 Auto:13 }@4:12"_s);
    addReading(object, 1, ClassDeThirdSingularOnly, {MeaningFlagTransitive, MeaningFlagIntransitive},
               u"fahren"_s);
    g.runStep(object, StepChooseIntransitiveReading);
    EXPECT_FALSE(object.WordHasFeature(1, FeatIntransitive));
}

// ---- negation ----

TEST(GermanNegations, WhichVerbIsNegated) {
    // The negation moves from its word to the verb as a code in Negation1 that also tells where it
    // came from: "nicht" gives 1, "nirgends" 6 and a negative subject 5. In "ich komme nicht" the
    // verb at index 1 gets 1, while "nicht" takes the reading "nicht2" and is silenced so that the
    // negation is not said twice.
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"{ ich:231 }@1:7 komme:103 nicht:255"_s);
    g.runStep(s, StepMarkNegations);
    EXPECT_EQ(wordAt(s, 1)->Negation1, 1);
    EXPECT_EQ(wordAt(s, 2)->BaseForm, u"nicht2"_s);
    EXPECT_FALSE(wordAt(s, 2)->ProducesOutput);
    // "nirgends" negates like the other negation words (code 6).
    TExpressionDe& nowhere = buildGermanClauseSentence(g, u"{ er:231 }@1:7 wohnt:111 nirgends:250"_s);
    g.runStep(nowhere, StepMarkNegations);
    EXPECT_EQ(wordAt(nowhere, 1)->Negation1, 6);
    // A negative subject gives code 5 to the verb after its group.
    TExpressionDe& nobody = buildGermanClauseSentence(g, u"{ niemand:231 }@1:7 kommt:111"_s);
    g.runStep(nobody, StepMarkNegations);
    EXPECT_EQ(wordAt(nobody, 1)->Negation1, 5);
}

TEST(GermanNegations, BracketsAndColonCutTheScan) {
    GermanSentences g;
    for (const QString& layout : {u"{ er:231 }@1:7 kommt:111 ( nicht:255 )"_s, u"{ er:231 }@1:7 sagt:111 : nicht:255"_s}) {
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        g.runStep(s, StepMarkNegations);
        // Zero or less counts as not negated. "nicht" is word 3 in both layouts, behind the
        // bracket or colon at 2, so the same indexes serve for both; cut off from the verb, it
        // must remain in the output.
        EXPECT_LE(wordAt(s, 1)->Negation1, 0) << layout.toStdString();
        EXPECT_TRUE(wordAt(s, 3)->ProducesOutput) << layout.toStdString();
    }
}

TEST(GermanNegations, SilencedAuxiliaryPassesTheCodeOn) {
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 kann:104+129~ nicht:255 schwimmen:100+130"_s);
    g.runStep(s, StepMarkNegations);
    // The tilde in the layout silences "kann", so a code left there alone would be lost in the
    // translation. The infinitive at index 3 gets the same 1, and the auxiliary keeps its own.
    EXPECT_EQ(wordAt(s, 1)->Negation1, 1);
    EXPECT_EQ(wordAt(s, 3)->Negation1, 1);
    // An auxiliary whose participle follows the negation word is passed over (English: the participle).
    TExpressionDe& perfect =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 hat:111+126 nicht:255 geschlafen:170+127"_s);
    g.runStep(perfect, StepMarkNegations);
    EXPECT_LE(wordAt(perfect, 1)->Negation1, 0);
    EXPECT_EQ(wordAt(perfect, 3)->Negation1, 1);
}

// ---- sie, Sie, ihr, Ihr ----

TEST(GermanPronounReadings, SentenceInitialSie) {
    // A singular verb gives "Sie1" and a plural verb the polite "Sie3". With a plural verb, five
    // remembered third-person subjects turn it into "Sie2", "they"; the rows with 4 and 5 pin that
    // threshold. In lower case the polite reading is not chosen, and a capital "Sie" as an object
    // inside the sentence becomes "Sie7".
    struct Row {
        const char16_t* layout;
        int remembered;
        const char16_t* reading;
    } rows[] = {
        {u"{ ^Sie:231 }@1:7 schläft:111", 0, u"Sie1"},
        {u"{ ^Sie:231 }@1:7 schlafen:116", 0, u"Sie3"},
        {u"{ ^Sie:231 }@1:7 schlafen:116", 4, u"Sie3"},
        {u"{ ^Sie:231 }@1:7 schlafen:116", 5, u"Sie2"},
        {u"{ sie:231 }@1:7 schlafen:116", 0, u"sie2"},
        {u"{ sie:231 }@1:7 schläft:111", 0, u"sie1"},
        {u"er:231 sieht:111 { Sie:231 }@4:12", 0, u"Sie7"},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        rememberSubjects(g, r.remembered, 3);
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        // The row that starts with "er" has its pronoun at index 2; in the others it is the first
        // word.
        const int i = s.WordIs(0, u"er"_s) ? 2 : 0;
        g.runStep(s, StepChooseSieReadings);
        EXPECT_EQ(wordAt(s, i)->BaseForm, QString::fromUtf16(r.reading))
            << QString::fromUtf16(r.layout).toStdString() << " " << r.remembered;
    }
    // A first person among the five newest subjects keeps the polite reading.
    GermanSentences mixed;
    // Four third persons and then one "ich" make five subjects, so the count is reached and the
    // result depends on the first person alone. If the step only counted subjects, this would give
    // "Sie2".
    rememberSubjects(mixed, 4, 3);
    rememberSubjects(mixed, 1, 1, u"ich"_s);
    TExpressionDe& s = buildGermanClauseSentence(mixed, u"{ ^Sie:231 }@1:7 schlafen:116"_s);
    mixed.runStep(s, StepChooseSieReadings);
    EXPECT_EQ(wordAt(s, 0)->BaseForm, u"Sie3"_s);
}

TEST(GermanPronounReadings, IhrReadings) {
    // Gives the noun a masculine reading in its own class, since the layout supplies the class but
    // no gender.
    const auto masculineNoun = [](TExpressionDe& s, int i) {
        TExprWordDe* w = s.GetWords()->GetWord(i);
        TMeaning& m = w->Meanings.GetItem(w->Meanings.Add());
        m.WordClass = w->WordClass;
        m.Gender = 1;
    };
    // The five newest subjects: "Ihr" is "her" or "their" only when one of them can own it (a woman, people,
    // or things in the plural right before); after men or things alone it is the reader's.
    struct Row {
        int remembered;
        const char16_t* text;
        int gender;
        int number;
        // Separates people from things of the same grammatical gender: "Frau" and "Datei" are both
        // feminine singular, but the first gives "ihr7" and the second "Ihr8". For a plural it
        // makes no difference here, since "Preise" gives "ihr7" without it.
        bool person;
        const char16_t* reading;
    } rows[] = {{0, u"Frau", german::GenderFeminine, 1, true, u"Ihr8"},
                {5, u"Frau", german::GenderFeminine, 1, true, u"ihr7"},
                {5, u"Kinder", german::GenderNeuter, 2, true, u"ihr7"},
                {5, u"Preise", german::GenderMasculine, 2, false, u"ihr7"},
                {5, u"Mann", german::GenderMasculine, 1, true, u"Ihr8"},
                {5, u"Datei", german::GenderFeminine, 1, false, u"Ihr8"}};
    for (const Row& r : rows) {
        GermanSentences g;
        for (int k = 0; k < r.remembered; ++k) {
            TSentenceSubject subject;
            subject.Text = QString::fromUtf16(r.text);
            subject.PersonNumber = 3;
            subject.Gender = r.gender;
            subject.Number = r.number;
            if (r.person) subject.Features.set(size_t(FeatPerson));
            g.subject(subject);
        }
        // In the layout "Ihr" stands outside the group of "Vater". The check at the end of the
        // loop shows that the step also draws it in as the noun's determiner, whichever reading it
        // chose.
        TExpressionDe& s = buildGermanClauseSentence(g, u"^Ihr:220 { Vater:11 }@1:7 kommt:111"_s);
        masculineNoun(s, 1);
        g.runStep(s, StepChooseIhrReadings);
        EXPECT_EQ(wordAt(s, 0)->BaseForm, QString::fromUtf16(r.reading))
            << r.remembered << " " << QString::fromUtf16(r.text).toStdString();
        EXPECT_TRUE(s.InSameGroup(0, 1));
    }
    // No finite verb: "ihr5" with the case code "57".
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"danke:244 , { ihr:231 }@1"_s);
    g.runStep(s, StepChooseIhrReadings);
    EXPECT_EQ(wordAt(s, 2)->BaseForm, u"ihr5"_s);
    // The layout gives this group a kind but no case, so the "57" must come from the step.
    EXPECT_EQ(wordAt(s, 2)->GetGroup()->CaseText, u"57"_s);
    // "Ihr" inside the sentence is the polite possessive.
    TExpressionDe& inner = buildGermanClauseSentence(g, u"ich:231 kenne:103 Ihr:220 { Auto:13 }@4:12"_s);
    g.runStep(inner, StepChooseIhrReadings);
    EXPECT_EQ(wordAt(inner, 2)->BaseForm, u"Ihr9"_s);
}

TEST(GermanPronounReadings, PoliteSieForPolishAndSpeakerGender) {
    // With the setting at 4, polite "Sie" addresses several people: number and target number are
    // 2, and the target person is 6, the third person plural in the count from 1 to 6.
    GermanSentences polish(nullptr, testing::makeSnapshot([](TSettingsSnapshot& s) { s.DePronounSie = 4; }),
                           LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(polish, u"{ Sie:231 }@1:7 kommen:116"_s);
    polish.runStep(s, StepSetPronounGenders);
    const TBaseExprGroup* g = wordAt(s, 0)->GetGroup();
    EXPECT_EQ(g->Number, 2);
    EXPECT_EQ(g->TargetGender, 0);
    EXPECT_EQ(g->TargetPersonNumber, 6);
    EXPECT_EQ(g->TargetNumber, 2);

    // With the male-subject setting off, lower-case "ich" becomes feminine. Gender reads 2 and
    // TargetGender 3, so the two fields number the genders differently and must not be compared or
    // copied directly.
    GermanSentences female(nullptr, testing::makeSnapshot([](TSettingsSnapshot& s) { s.DeMaleSubject = false; }),
                           LanguagePolish);
    TExpressionDe& lower = buildGermanClauseSentence(female, u"{ ich:231 }@1:7 komme:103"_s);
    female.runStep(lower, StepSetPronounGenders);
    EXPECT_EQ(wordAt(lower, 0)->GetGroup()->Gender, 2);
    EXPECT_EQ(wordAt(lower, 0)->GetGroup()->TargetGender, 3);
    TExpressionDe& upper = buildGermanClauseSentence(female, u"{ ^Ich:231 }@1:7 komme:103"_s);
    female.runStep(upper, StepSetPronounGenders);
    // The capitalized "Ich" keeps gender 1 under the same setting, so the spelling of the word
    // takes part in the decision.
    EXPECT_EQ(wordAt(upper, 0)->GetGroup()->Gender, 1);
}

// ---- word-specific renderings ----

TEST(GermanWordRenderings, AberWohlAndJaehrig) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"aber_62 but *52"_s, u"wohl_69 probably *5;well *5"_s, u"er_60 he *50"_s,
               u"kommt_6 comes *6"_s, u"jährig_70 year *4"_s});
    GermanSentences g(pair.subset());
    // The dictionary knows "aber" just as "but". At the start of the clause that is kept; later in
    // the clause the step supplies "however", as the next sentence shows.
    TExpressionDe& first = g.split(u"aber er kommt"_s);
    g.runStep(first, StepChooseLexicalReadings);
    EXPECT_EQ(firstRendering(first, 0), u"but"_s);
    TExpressionDe& middle = g.split(u"er kommt aber"_s);
    g.runStep(middle, StepChooseLexicalReadings);
    EXPECT_EQ(firstRendering(middle, 2), u"however"_s);

    TExpressionDe& wohl = g.split(u"er kommt wohl"_s);
    // The step runs on its own here, so the class of the verb in front of "wohl" is set by hand.
    wordAt(wohl, 1)->SetWordClass(ClassDeThirdSingularOnly);
    g.runStep(wohl, StepChooseWordRenderings);
    EXPECT_EQ(firstRendering(wohl, 2), u"perhaps"_s);
    // Before an adjective "wohl" is left to the dictionary.
    TExpressionDe& before = g.split(u"er kommt wohl jährig"_s);
    wordAt(before, 1)->SetWordClass(ClassDeThirdSingularOnly);
    wordAt(before, 3)->SetWordClass(ClassDeAdjective);
    g.runStep(before, StepChooseWordRenderings);
    // The dictionary's first rendering is expected, and startsWith leaves room for whatever else
    // that entry brings along.
    EXPECT_TRUE(firstRendering(before, 2).startsWith(u"probably"_s));

    TExpressionDe& age = g.split(u"5 jährig"_s);
    // The text has to split into exactly the number and the adjective, or the indexes below would
    // point at the wrong words.
    ASSERT_EQ(age.GetWords()->GetCount(), 2);
    // The number is given as a value, not just as text, because the rule tells one year from
    // several; the hyphen test further down covers the value 1.
    wordAt(age, 0)->SetNumberValue(5);
    g.runStep(age, StepChooseWordRenderings);
    EXPECT_EQ(firstRendering(age, 1), u"year-old"_s);
    // Not after a number: left to the dictionary.
    TExpressionDe& plain = g.split(u"er jährig"_s);
    g.runStep(plain, StepChooseWordRenderings);
    EXPECT_TRUE(firstRendering(plain, 1).startsWith(u"year"_s));
}

TEST(GermanWordRenderings, GeradeAndWhoAfterAPerson) {
    GermanSentences g;
    // The base form behind the slash decides: after "sein" the adjective is predicative and
    // becomes "gerade1", after "kommen" it is an adverb and becomes "gerade2".
    TExpressionDe& copula = buildGermanClauseSentence(g, u"{ er:231 }@1:7 ist:111/sein gerade:50"_s);
    g.runStep(copula, StepMarkAdjectiveUse);
    EXPECT_EQ(wordAt(copula, 2)->BaseForm, u"gerade1"_s);
    EXPECT_TRUE(copula.WordHasFeature(2, FeatPredicativeUse));
    TExpressionDe& adverb = buildGermanClauseSentence(g, u"{ er:231 }@1:7 kommt:111/kommen gerade:50"_s);
    g.runStep(adverb, StepMarkAdjectiveUse);
    EXPECT_EQ(wordAt(adverb, 2)->BaseForm, u"gerade2"_s);
    EXPECT_TRUE(adverb.WordHasFeature(2, FeatGermanAdverbialUse));
    EXPECT_TRUE(adverb.WordHasFeature(2, FeatAdverbialReading));
    // The list of adverbial adjectives spells "schnurgerade" correctly too.
    TExpressionDe& straight =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 ist:111/sein schnurgerade:50 gewachsen:170"_s);
    // The verb is "sein" again, but the participle "gewachsen" follows, so the adjective describes
    // how it grew and must be adverbial rather than predicative.
    wordAt(straight, 2)->AltWordClass = ClassDePositiveOrEForm;
    g.runStep(straight, StepMarkAdjectiveUse);
    EXPECT_TRUE(straight.WordHasFeature(2, FeatGermanAdverbialUse));

    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The entry offers "which" and "that" but no "who", so the "who" expected below can only come
    // from the step.
    pair.main({u"der4_60 which *50;that *50"_s});
    GermanSentences withPair(pair.subset());
    TExpressionDe& s = buildGermanClauseSentence(withPair, u"{ den:247 Mann:11+170 } , { der:231/der4 } wohnt:111"_s);
    // The layout names the reading but brings no dictionary entry, so the meanings of "der4" are
    // looked up here. The group head is then set on "Mann", and both must be done before the step
    // runs.
    s.LookUpWordAs(3, u"der4"_s, QString(), ClassDePersonalPronoun);
    s.GetWords()->GetWord(1)->AddFeature(FeatGroupHead);
    withPair.runStep(s, StepChooseAdverbRenderings);
    EXPECT_EQ(firstRendering(s, 3), u"who"_s);
    // The person feature is set on the pronoun itself, and its group is flagged to take its gender
    // from the antecedent right before it.
    EXPECT_TRUE(s.WordHasFeature(3, FeatPerson));
    EXPECT_TRUE(s.GroupHasFlag(3, GFlagChainGender1));
}


// ---- verb person, zu-infinitives, es gibt, als ob ----

TEST(GermanVerbReadings, PersonBySubjectAndZuInfinitiveUse) {
    // PersonNumber counts 1 to 3 for the singular persons and 4 to 6 for the plural ones. "kamen"
    // fits both "wir" and "sie", and "kam" both "ich" and "er", so the verb form leaves the person
    // open and the subject has to settle it: 4, 6 and 1.
    GermanSentences g;
    TExpressionDe& wir = buildGermanClauseSentence(g, u"{ wir:231 }@1:7 kamen:124"_s);
    TExpressionDe& they = buildGermanClauseSentence(g, u"{ die:247 Kinder:13 }@5:7 kamen:124"_s);
    TExpressionDe& ich = buildGermanClauseSentence(g, u"{ ich:231 }@1:7 kam:120"_s);
    for (TExpressionDe* s : {&wir, &they, &ich})
        g.runStep(*s, StepRecheckPersonByClauseSubject);
    EXPECT_EQ(wordAt(wir, 1)->PersonNumber, 4);
    EXPECT_EQ(wordAt(they, 2)->PersonNumber, 6);
    EXPECT_EQ(wordAt(ich, 1)->PersonNumber, 1);
    EXPECT_EQ(wordAt(ich, 1)->FormCode, 2);

    // "Das ist zu machen": for English the zu-infinitive is marked and takes the zu-infinitive tense.
    const QString layout = u"{ das:231 }@1:7 ist:111/sein zu:255 machen:150"_s;
    TExpressionDe& english = buildGermanClauseSentence(g, layout);
    g.runStep(english, StepMarkZuInfinitiveUses);
    EXPECT_TRUE(english.WordHasFeature(3, FeatGermanVerbReadingForTransfer));
    EXPECT_EQ(wordAt(english, 3)->FormCode, 19);
    // The same layout is used again, so the target language is the only difference. Polish gets a
    // word class of its own with the perfective feature and an entry option, where English gets a
    // feature and a form code.
    GermanSentences polish(nullptr, nullptr, LanguagePolish);
    TExpressionDe& p = buildGermanClauseSentence(polish, layout);
    polish.runStep(p, StepMarkZuInfinitiveUses);
    EXPECT_EQ(wordAt(p, 3)->WordClass, ClassDePolishInfinitiveUse);
    EXPECT_TRUE(p.WordHasFeature(3, FeatPerfectiveOfPair));
    EXPECT_TRUE(wordAt(p, 3)->HasEntryOption(EntryOptionPolishInfinitiveUse));
}

TEST(GermanPronounReadings, EsGibtWithAPluralOrNegativeObject) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"es_gibt:111+154 { keine:220 Hunde:11 }@58:16"_s);
    g.runStep(s, StepChooseSieReadings);
    // "es_gibt" is a single word at index 0, so the noun group starts at 1. "there are" already
    // contains the grammatical subject, and the group gives up its clause role.
    EXPECT_EQ(wordAt(s, 1)->GetGroup()->Kind, KindNoClauseRole);
    // "Hunde" is plural, which calls for "there are" and person 6; "keine" adds the negation code
    // 6 to the verb.
    EXPECT_EQ(wordAt(s, 0)->FixedRendering, u"there are"_s);
    EXPECT_EQ(wordAt(s, 0)->TargetPersonNumber, 6);
    EXPECT_EQ(wordAt(s, 0)->Negation1, 6);
    // With "nicht" the negation moves onto the verb and "nicht" is silent.
    TExpressionDe& n = buildGermanClauseSentence(g, u"es_gibt:111+154 { das:247 Buch:13 }@14:16 nicht:255"_s);
    g.runStep(n, StepChooseSieReadings);
    EXPECT_EQ(wordAt(n, 0)->Negation1, 1);
    EXPECT_FALSE(wordAt(n, 3)->ProducesOutput);
    // "Buch" is singular, so no fixed rendering is needed and the field stays empty.
    EXPECT_TRUE(wordAt(n, 0)->FixedRendering.isEmpty());
}

TEST(GermanPronounReadings, ConditionalSoAndPoliteEnglishSie) {
    GermanSentences g;
    TExpressionDe& s = buildGermanClauseSentence(g, u"kommt:111 { er:231 }@1:7 , so:250+59 gehen:116 { wir:231 }@1:7"_s);
    g.runStep(s, StepChooseSieReadings);
    // The layout has six words. For a condition expressed by putting the verb first, the step
    // inserts "wenn" at the front, which makes seven and moves the rest up by one: "so" goes from
    // 3 to 4 and "wir" from 5 to 6. The test stops here if nothing was inserted, because index 6
    // would not exist.
    ASSERT_EQ(s.GetWords()->GetCount(), 7);
    EXPECT_EQ(wordAt(s, 0)->BaseForm, u"wenn1"_s);
    EXPECT_EQ(wordAt(s, 4)->BaseForm, u"so1"_s);
    EXPECT_EQ(wordAt(s, 6)->GetGroup()->Number, 2);

    TExpressionDe& polite = buildGermanClauseSentence(g, u"ich:231 sehe:103 { Sie:231 }@4:12"_s);
    g.runStep(polite, StepChooseSieReadings);
    EXPECT_EQ(wordAt(polite, 2)->BaseForm, u"Sie7"_s);
    // The second step works on the same sentence after "Sie7" has been chosen. The German group
    // stays plural to match its verb, while the target side becomes second person with number 1,
    // as English "you" needs for one reader.
    g.runStep(polite, StepSetPronounGenders);
    const TBaseExprGroup* group = wordAt(polite, 2)->GetGroup();
    EXPECT_EQ(group->Number, 2);
    EXPECT_EQ(group->TargetNumber, 1);
    EXPECT_EQ(group->TargetPersonNumber, 2);
}

TEST(GermanWordRenderings, AlsObForPolish) {
    GermanSentences g(nullptr, nullptr, LanguagePolish);
    TExpressionDe& s = buildGermanClauseSentence(g, u"er:231 tut:111 , als_ob:242+59 ich:231 schliefe:130"_s);
    g.runStep(s, StepRenderAlsObConditional);
    // Polish puts the personal ending on the conjunction, as in "jakbym", so the "m" for "ich"
    // goes to "als_ob" at index 3. The verb at 5 gets a target form of its own to go with it.
    EXPECT_EQ(wordAt(s, 3)->Suffix, u"m"_s);
    EXPECT_EQ(wordAt(s, 5)->TargetFormCode, 11);
    // Other targets are left alone.
    GermanSentences english;
    TExpressionDe& e = buildGermanClauseSentence(english, u"er:231 tut:111 , als_ob:242+59 ich:231 schliefe:130"_s);
    english.runStep(e, StepRenderAlsObConditional);
    EXPECT_TRUE(wordAt(e, 3)->Suffix.isEmpty());
}

TEST(GermanWordRenderings, EsHeisstAndMoegenWithAnInfinitive) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"es_60 it *50"_s, u"heißt_6 is called *6"_s, u"mag_6 likes *6"_s, u"kommen_6 come *6"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"es heißt"_s);
    // A sentence made by split has no groups here, so "es" is given one and made the subject by
    // hand. The rule depends on that and on the base form "heißen" set below.
    s.GetWords()->AddGroup(0, GroupTypeNoun);
    wordAt(s, 0)->GetGroup()->SetKind(KindSubject);
    wordAt(s, 1)->BaseForm = u"heißen"_s;
    g.runStep(s, StepChooseLexicalReadings);
    // "be said" is not in the dictionary above, which has "is called", so this result shows that
    // the step replaced the entry's wording.
    EXPECT_EQ(firstRendering(s, 1), u"be said"_s);
    // Not at the clause end: the dictionary's rendering.
    TExpressionDe& more = g.split(u"es heißt kommen"_s);
    more.GetWords()->AddGroup(0, GroupTypeNoun);
    wordAt(more, 0)->GetGroup()->SetKind(KindSubject);
    wordAt(more, 1)->BaseForm = u"heißen"_s;
    g.runStep(more, StepChooseLexicalReadings);
    EXPECT_TRUE(firstRendering(more, 1).startsWith(u"is called"_s));

    TExpressionDe& may = g.split(u"es mag kommen"_s);
    wordAt(may, 1)->BaseForm = u"mögen"_s;
    // The feature ties "kommen" to "mag" as its infinitive. With it "mögen" means a possibility,
    // "may", instead of the dictionary's "likes".
    wordAt(may, 2)->AddFeature(FeatGermanModalInfinitive);
    g.runStep(may, StepChooseLexicalReadings);
    EXPECT_EQ(firstRendering(may, 1), u"may"_s);
}

TEST(GermanPronounReadings, PoliteSieRenderedByThePolishSetting) {
    testing::InMemoryPair pair(LanguageGerman, LanguagePolish);
    pair.main({u"Sie_60 pan *50"_s, u"kommen_6 przychodzić *6"_s});
    // Setting 0 addresses one man, "Pan" with the third person singular, 3; setting 4 addresses
    // several people, "Państwo" with the third person plural, 6. The dictionary has just the
    // lower-case "pan", so neither expected text is a plain copy of the entry.
    for (const int setting : {0, 4}) {
        GermanSentences g(pair.subset(),
                          testing::makeSnapshot([setting](TSettingsSnapshot& s) { s.DePronounSie = quint8(setting); }),
                          LanguagePolish);
        TExpressionDe& s = g.split(u"Sie kommen"_s);
        // The target person is stored on the group, so the pronoun needs one before the step runs.
        s.GetWords()->AddGroup(0, GroupTypeNoun);
        g.runStep(s, StepSetPronounGenders);
        const QString rendering = firstRendering(s, 0);
        EXPECT_TRUE(rendering.startsWith(setting == 4 ? u"Państwo"_s : u"Pan"_s)) << rendering.toStdString();
        EXPECT_EQ(wordAt(s, 0)->GetGroup()->TargetPersonNumber, setting == 4 ? 6 : 3);
    }
}

TEST(GermanWordRenderings, JaehrigAfterANumberAndAHyphen) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"jährig_70 year *4"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = buildGermanClauseSentence(g, u"5:201 - jährig:50"_s);
    // The hyphen is a word of its own at index 1, so the number is two places before "jährig" and
    // the step has to look past the hyphen to find it.
    wordAt(s, 0)->SetNumberValue(5);
    ASSERT_TRUE(s.LookUpWordAs(2, u"jährig"_s, QString(), ClassNotSet));
    g.runStep(s, StepChooseWordRenderings);
    EXPECT_EQ(firstRendering(s, 2), u"year-old"_s);
    // One year: no "year-old".
    TExpressionDe& one = buildGermanClauseSentence(g, u"1:201 - jährig:50"_s);
    wordAt(one, 0)->SetNumberValue(1);
    // The lookup must succeed for the check below to mean anything: a word without translations
    // gives an empty string, which also differs from "year-old".
    ASSERT_TRUE(one.LookUpWordAs(2, u"jährig"_s, QString(), ClassNotSet));
    g.runStep(one, StepChooseWordRenderings);
    EXPECT_NE(firstRendering(one, 2), u"year-old"_s);
}

TEST(GermanWordRenderings, GehoertByItsComplement) {
    // "gehört" is the participle of both "hören" and "gehören", so the form cannot decide and the
    // complements in the clause must.
    GermanSentences g;
    // A dative anywhere in the clause makes it "gehören"; the other reading is demoted.
    TExpressionDe& belongs =
        buildGermanClauseSentence(g, u"{ mir:231 }@3:17 hat:111+126 { das:247 Buch:13 }@1:7 gehört:170+127"_s);
    addReading(belongs, 4, ClassDePastParticiple, {}, u"hören"_s);
    addReading(belongs, 4, ClassDePastParticiple, {}, u"gehören"_s);
    // "hören" stands first and is given priority 60, so "gehören" has to be chosen because of the
    // dative "mir" at the start and not by the order of the readings.
    belongs.GetWords()->GetWord(4)->Meanings.GetItem(0).Priority = 60;
    g.runStep(belongs, StepChooseLexicalReadings);
    EXPECT_EQ(wordAt(belongs, 4)->BaseForm, u"gehören"_s);
    EXPECT_EQ(wordAt(belongs, 4)->Meanings.GetItem(1).Priority, PriorityNormal);
    // An object and no dative: "hören".
    TExpressionDe& heard =
        buildGermanClauseSentence(g, u"{ er:231 }@1:7 hat:111+126 { das:247 Lied:13 }@4:12 gehört:170+127"_s);
    // The readings are added in the opposite order, which again puts the expected one second, so
    // it cannot win by its position alone.
    addReading(heard, 4, ClassDePastParticiple, {}, u"gehören"_s);
    addReading(heard, 4, ClassDePastParticiple, {}, u"hören"_s);
    g.runStep(heard, StepChooseLexicalReadings);
    EXPECT_EQ(wordAt(heard, 4)->BaseForm, u"hören"_s);
}

} // namespace
} // namespace wf::pronouns_negation_test
