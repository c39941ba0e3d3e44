/*
 * Runs single steps of the German analysis on small sentences and checks what each step leaves on
 * the words. Most tests put a sentence together word by word, with class, category and sometimes
 * readings given by hand, run one step by its number, and then look at text, class, base form,
 * features or fixed rendering. The last tests work differently: they look words up in an in-memory
 * dictionary, replace the readings by a known list and call the headword preference directly. The
 * sentence is a reference obtained from a GermanSentences object, so that object has to stay in
 * scope for as long as the sentence is used.
 */
#include "engine/german/expression.h"

#include "engine/german/common/verb_sets.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;
using testing::wordTexts;

// The step numbers are looked up by name while the program initialises its globals, so the tests
// do not depend on the place a step has in the sequence.
const int StepMarkImmerUmSo = testing::germanStep(u"MarkImmerUmSo");
const int StepTryShortFormE = testing::germanStep(u"TryShortFormE");
const int StepMarkSuspendedCompounds = testing::germanStep(u"MarkSuspendedCompounds");
const int StepMarkWordReadings = testing::germanStep(u"MarkWordReadings");
const int StepPreferAdjectiveClasses = testing::germanStep(u"PreferAdjectiveClasses");

// Returns a callable for the builder's set() that appends one more reading to the word. The
// arguments are captured by value because the callable is used after reading() has returned. The
// base form is copied from the word's text, so set() has to follow the word() it belongs to. With
// the defaults the reading is an adjective of normal priority.
auto reading(TWordClass wordClass, int priority = PriorityNormal, TCategory category = CatAdjective) {
    return [=](TBaseExprWord& w) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.WordClass = wordClass;
        m.Priority = priority;
        m.Category = category;
        m.BaseForm = w.Text;
    };
}

// There is no bounds check here because GetWord answers an index outside the sentence with an
// empty placeholder. A wrong index in a test therefore shows up as a failed comparison, not as a
// crash.
TExprWordDe* wordAt(TExpressionDe& s, int i) { return s.GetWords()->GetWord(i); }

// The comparative is told from the positive form by DerivedValue, set by hand to 1 for "besser"
// and to 0 for "gut". The two adverbs "so" and "immer" thus stand before different kinds of
// adjective.
TEST(GermanWordReadings, UmSoBeforeAComparative) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"um"_s, ClassDePreposition, CatPreposition)
            .word(u"so"_s, ClassDeAdverb, CatAdverb)
            .word(u"besser"_s, ClassDeComparative, CatAdjective)
            .set([](TBaseExprWord& w) { w.DerivedValue = 1; })
            .word(u"immer"_s, ClassDeAdverb, CatAdverb)
            .word(u"gut"_s, ClassDeAdjective, CatAdjective)
            .set([](TBaseExprWord& w) { w.DerivedValue = 0; });
    });
    g.runStep(s, StepMarkImmerUmSo);
    // Joining "um" and "so" turns five words into four, and the words behind them move down by
    // one. "immer" was built at index 3 and is found at index 2 afterwards.
    EXPECT_EQ(wordTexts(*s.GetWords()).join(u'|'), u"um so|besser|immer|gut"_s);
    // "immer" before a positive form is left alone.
    EXPECT_EQ(wordAt(s, 2)->Text, u"immer"_s);
}

// "hab" is built without class or readings, and the test switches no setting on. The step must
// then neither add a reading nor change the text, so both are checked.
TEST(GermanWordReadings, ShortFormEOnlyWithTheSetting) {
    GermanSentences g;
    TExpressionDe& s = g.build(
        [](SentenceBuilder& b) { b.word(u"ich"_s, ClassDePersonalPronoun, CatPronoun).word(u"hab"_s); });
    g.runStep(s, StepTryShortFormE);
    EXPECT_EQ(wordAt(s, 1)->Meanings.GetCount(), 0);
    EXPECT_EQ(wordAt(s, 1)->Text, u"hab"_s);
}

// The two blocks cover the two ways the hyphen can arrive: as part of the first word, or as a word
// of its own. Each block has its own GermanSentences object, so no mark can carry over from one to
// the other.
TEST(GermanWordReadings, SuspendedCompounds) {
    {
        GermanSentences g;
        // Ein- und Ausgang: one joined run of three words.
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            b.word(u"Ein-"_s, ClassDeGuessedName, CatNoun)
                .word(u"und"_s, ClassDeConjunction, CatConjunction)
                .word(u"Ausgang"_s, ClassDeNounSingular, CatNoun);
        });
        g.runStep(s, StepMarkSuspendedCompounds);
        // The first and last words get a mark for their position in addition to the common
        // FeatSplitPart. The conjunction in the middle carries the common mark too, which is why
        // the loop runs over all three indexes.
        EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatSplitFirstPart));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(wordAt(s, i)->HasFeature(FeatSplitPart)) << i;
        EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatSplitLastPart));
    }
    {
        GermanSentences g;
        // Haupt - und Nebeneingang: four words, the "-" printing as a blank.
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            b.word(u"Haupt"_s, ClassDeNounSingular, CatNoun)
                .word(u"-"_s, ClassDeLocution, CatNone)
                .word(u"und"_s, ClassDeConjunction, CatConjunction)
                .word(u"Nebeneingang"_s, ClassDeNounSingular, CatNoun);
        });
        g.runStep(s, StepMarkSuspendedCompounds);
        // The separate hyphen stays in the list as a word and only gets a fixed rendering. The
        // sentence therefore keeps its four words, and the last part is at index 3 instead of 2.
        EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatSplitFirstPart));
        EXPECT_EQ(wordAt(s, 1)->FixedRendering, u" "_s);
        EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatSplitLastPart));
    }
}

// Each row builds "er kam", a preposition, "ihr" and a following word, so the preposition is at
// index 2 and "ihr" at index 3. The step has to turn the personal pronoun into a possessive and to
// record the case in its text.
TEST(GermanWordReadings, IhrAfterPrepositionsAndNach) {
    // The preposition brings its case digits, and nextClass and nextGender describe the word after
    // "ihr". That word has the text "Haus" in each row, so the outcome must come from its class
    // and gender and not from its spelling.
    struct Row {
        QString preposition, prepositionCases;
        TWordClass nextClass;
        int nextGender;
        QString ihr;
    };
    // One case digit settles the matter: "3" gives "ihr6" and "4" gives "ihr3". With "34" the
    // preposition leaves the case open and the next word decides: the nominative-accusative class
    // with gender 3 gives "ihr3", the plain singular with gender 2 gives "ihr6". The -en
    // participle is the counterpart to the three -es rows. With "2" the text stays "ihr".
    const Row rows[] = {
        {u"mit"_s, u"3"_s, ClassDeNounSingular, 1, u"ihr6"_s},
        {u"für"_s, u"4"_s, ClassDeNounSingular, 1, u"ihr3"_s},
        {u"in"_s, u"34"_s, ClassDeNounSingularNominativeAccusative, 3, u"ihr3"_s},
        {u"in"_s, u"34"_s, ClassDeNounSingular, 2, u"ihr6"_s},
        // Before a form in -es (adjective, participle, zu-participle) "ihr" is the accusative of "sie".
        {u"in"_s, u"34"_s, ClassDeAdjectiveEs, 0, u"ihr3"_s},
        {u"in"_s, u"34"_s, ClassDePastParticipleEs, 0, u"ihr3"_s},
        {u"in"_s, u"34"_s, ClassDeZuParticipleEs, 0, u"ihr3"_s},
        {u"in"_s, u"34"_s, ClassDeZuParticipleEn, 0, u"ihr6"_s},
        {u"wegen"_s, u"2"_s, ClassDeNounSingular, 1, u"ihr"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"kam"_s, ClassDePastSingular, CatVerb)
                .word(row.preposition, ClassDePreposition, CatPreposition)
                .set([&](TBaseExprWord& w) { static_cast<TExprWordDe&>(w).CaseCodes = row.prepositionCases; })
                .word(u"ihr"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"Haus"_s, row.nextClass, CatNoun)
                .set([&](TBaseExprWord& w) {
                    // The builder hands the word over as its base type, while the gender set is
                    // reached through the German type. The cast holds because a German sentence is
                    // made of TExprWordDe words. Gender 0 in the -es and -en rows is put into the
                    // set like the other numbers.
                    IncludeInSet(static_cast<TExprWordDe&>(w).Genders, row.nextGender);
                });
        });
        g.runStep(s, StepMarkWordReadings);
        EXPECT_EQ(wordAt(s, 3)->Text, row.ihr) << row.preposition.toStdString();
        // The class is checked in each row because the text alone would not prove that the step
        // acted: in the "wegen" row it is "ihr" before and after.
        EXPECT_EQ(wordAt(s, 3)->WordClass, ClassDePossessive);
    }
    // "nach" stands alone in its sentence, so the step must also cope with a preposition that has
    // no word behind it. Here the digit goes into the base form, not into the text as with "ihr".
    GermanSentences g;
    TExpressionDe& s =
        g.build([](SentenceBuilder& b) { b.word(u"nach"_s, ClassDePreposition, CatPreposition); });
    g.runStep(s, StepMarkWordReadings);
    EXPECT_EQ(wordAt(s, 0)->BaseForm, u"nach5"_s);
}

// The builder is given only text, class and category, so the base forms the verbs need are set by
// hand. "laufende" gets none, as only its class matters here.
TEST(GermanWordReadings, VerbFeatures) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"kann"_s, ClassDeFirstOrThirdSingular, CatVerb)
            .set([](TBaseExprWord& w) { w.BaseForm = u"können"_s; })
            .word(u"hat"_s, ClassDeThirdSingularOnly, CatVerb)
            .set([](TBaseExprWord& w) { w.BaseForm = u"haben"_s; })
            .word(u"ist"_s, ClassDeThirdSingularOnly, CatVerb)
            .set([](TBaseExprWord& w) { w.BaseForm = u"sein"_s; })
            .word(u"wird"_s, ClassDeThirdSingularOnly, CatVerb)
            .set([](TBaseExprWord& w) { w.BaseForm = u"werden"_s; })
            .word(u"laufende"_s, ClassDePastSingularOpen, CatVerb);
    });
    g.runStep(s, StepMarkWordReadings);
    // "kann" gets both the label and the modal mark. "wird" shares the label but must not count as
    // a modal, so code that asks for one of the two marks cannot use the other in its place.
    EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatBzuLabel));
    EXPECT_TRUE(wordAt(s, 0)->HasFeature(FeatGermanModal));
    EXPECT_TRUE(wordAt(s, 1)->HasFeature(FeatHabLabel));
    EXPECT_TRUE(wordAt(s, 2)->HasFeature(FeatSeiLabel));
    EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatWerLabel));
    EXPECT_TRUE(wordAt(s, 3)->HasFeature(FeatBzuLabel));
    EXPECT_FALSE(wordAt(s, 3)->HasFeature(FeatGermanModal));
    // After the step the class the word was built with must be found in AltWordClass as well.
    EXPECT_EQ(wordAt(s, 4)->AltWordClass, ClassDePastSingularOpen);
}

// The first reading of each word repeats the class the word already has, and the step decides
// whether an adjective reading may replace it. For "bekannter" the three readings have the same
// priority and ClassDeAdjectiveEr comes earlier in the list, yet ClassDeComparativeOrErForm wins.
// The order in which the step tries the classes counts, not the order of the readings.
TEST(GermanWordReadings, AdjectiveReadingsOfParticipleForms) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"bekannter"_s, ClassDePastParticipleEr, CatVerb)
            .set(reading(ClassDePastParticipleEr, PriorityNormal, CatVerb))
            .set(reading(ClassDeAdjectiveEr))
            .set(reading(ClassDeComparativeOrErForm))
            .word(u"reizend"_s, ClassDePresentParticiple, CatVerb)
            .set(reading(ClassDePresentParticiple, PriorityNormal, CatVerb))
            .set(reading(ClassDeAdjective, 10))
            .word(u"gehend"_s, ClassDePresentParticiple, CatVerb)
            .set(reading(ClassDePresentParticiple, PriorityNormal, CatVerb));
    });
    g.runStep(s, StepPreferAdjectiveClasses);
    // 57 is tried before 53.
    EXPECT_EQ(wordAt(s, 0)->WordClass, ClassDeComparativeOrErForm);
    // A reading below the best tier does not count.
    EXPECT_EQ(wordAt(s, 1)->WordClass, ClassDePresentParticiple);
    // "gehend" has no adjective reading at all, so the step has nothing to switch to and must
    // leave the class alone.
    EXPECT_EQ(wordAt(s, 2)->WordClass, ClassDePresentParticiple);
}

// The dictionary has the phrase as "kalter Krieg" while the sentence says "kalte Krieg", so the
// match cannot rest on the inflected text. The adjective's base form "kalt" is set by hand for
// this reason.
TEST(GermanWordReadings, AdjectiveNounEntryBecomesOneWord) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // "Krieg" also has an entry of its own. The pair "warme Krieg" thus stays apart because no
    // phrase entry covers it, not because the noun is unknown.
    pair.main({u"kalter Krieg_13 cold war"_s, u"Krieg_13 war"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"der"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"kalte"_s, ClassDeAdjectiveE, CatAdjective)
            .set([](TBaseExprWord& w) { w.BaseForm = u"kalt"_s; })
            .word(u"Krieg"_s, ClassDeNounLikeMann, CatNoun)
            .set([](TBaseExprWord& w) {
                TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
                m.WordClass = ClassDeNounLikeMann;
                m.Gender = 1;
                m.BaseForm = u"Krieg"_s;
            })
            .word(u"warme"_s, ClassDeAdjectiveE, CatAdjective)
            .set([](TBaseExprWord& w) { w.BaseForm = u"warm"_s; })
            .word(u"Krieg"_s, ClassDeNounLikeMann, CatNoun)
            .set([](TBaseExprWord& w) {
                TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
                m.WordClass = ClassDeNounLikeMann;
                m.Gender = 1;
                m.BaseForm = u"Krieg"_s;
            });
    });
    g.runStep(s, testing::germanStep(u"JoinAdjectiveNounEntries"));
    // Five words become four. The joined word keeps the text as it stood in the sentence, "kalte
    // Krieg", and takes over the class of the noun.
    EXPECT_EQ(wordTexts(*s.GetWords()).join(u'|'), u"der|kalte Krieg|warme|Krieg"_s);
    EXPECT_EQ(wordAt(s, 1)->WordClass, ClassDeNounLikeMann);
}

// The base forms of the word's readings after the headword preference, the preferred ones marked "!".
QString preferredReadings(const QString& text, const QList<std::pair<QString, QString>>& readings,
                          const QStringList& categories = {}) {
    // Each reading from a pair of its own, read before the sentence's pair: a new pair replaces the
    // dictionaries the earlier ones opened.
    std::vector<TMeaning> meanings(size_t(readings.size()));
    // Each pass opens a dictionary with a single entry, looks up its headword and copies the first
    // reading found. The copy is needed because the sentence and its dictionary go away at the end
    // of the pass, while the readings are used after the loop.
    for (qsizetype r = 0; r < readings.size(); ++r) {
        const auto& [base, code] = readings[r];
        testing::InMemoryPair one(LanguageGerman, LanguageEnglish);
        one.main({base + u'_' + code + u" x *1"_s});
        GermanSentences h(one.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
        TExprWordDe* source = h.split(base).GetWords()->GetWord(0);
        // A headword without a reading returns a message in place of the list. The caller's
        // comparison then fails and prints which base form was not found.
        if (source->Meanings.GetCount() == 0) return u"no reading of "_s + base;
        meanings[size_t(r)].Assign(source->Meanings.GetItem(0));
    }
    // The sentence's own pair holds the entries together. Base "Lade" with code "27" gives the
    // line "Lade_27 x *1", the same form as in the loop above. Categories are set only when the
    // caller passes some.
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    QStringList lines;
    for (const auto& [base, code] : readings)
        lines << base + u'_' + code + u" x *1"_s;
    pair.main(lines);
    if (!categories.isEmpty()) pair.categories(categories);
    GermanSentences g(pair.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
    TExpressionDe& s = g.split(text);
    // Only the first word is looked at, so the text passed in has to be a single word.
    TExprWordDe* w = s.GetWords()->GetWord(0);
    // The word's readings in the given order, each under its own base form.
    w->Meanings.Clear();
    for (const TMeaning& meaning : meanings)
        w->Meanings.GetItem(w->Meanings.Add()).Assign(meaning);
    // The preference is called directly, so no other step can reorder or drop the readings put in
    // just before.
    s.PreferHeadwordNounReadings();
    // The readings are listed in the order the call left them in, so one string shows both which
    // reading moved to the front and which had its priority raised.
    QStringList out;
    for (int m = 0; m < w->Meanings.GetCount(); ++m) {
        const TMeaning& meaning = w->Meanings.GetItem(m);
        out << meaning.BaseForm + (meaning.Priority > PriorityNormal ? u"!"_s : QString());
    }
    return out.join(u' ');
}

// The two "Laden" rows give the same readings in opposite order and expect the same result, so the
// preference must not depend on the order of the lookup. In the "Häuser" row there is no rival
// reading, so nothing is raised and no "!" appears.
TEST(GermanWordReadings, OwnHeadwordBeforeAnotherHeadwordsForm) {
    const struct {
        QString text;
        QList<std::pair<QString, QString>> readings;
        QString expected;
    } rows[] = {
        // "Laden": the shop before the plural of "Lade".
        {u"Laden"_s, {{u"Lade"_s, u"27"_s}, {u"Laden"_s, u"13"_s}}, u"Laden! Lade"_s},
        {u"Laden"_s, {{u"Laden"_s, u"13"_s}, {u"Lade"_s, u"27"_s}}, u"Laden! Lade"_s},
        // A plural-only headword ("Bücher" accounts) gives way to the plural of "Buch".
        {u"Bücher"_s, {{u"Bücher"_s, u"03"_s}, {u"Buch"_s, u"13"_s}}, u"Buch! Bücher"_s},
        // One headword only: nothing changes.
        {u"Häuser"_s, {{u"Haus"_s, u"13"_s}}, u"Haus"_s},
    };
    // The strings are compared as std::string so that a failure prints readable text.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(preferredReadings(row.text, row.readings).toStdString(), row.expected.toStdString());
    }
}

// A plural-only headword the category "pluralfirst$" lists goes before another noun's plural ("Daten" data,
// not the plural of "Datum"); one it does not list still gives way.
TEST(GermanWordReadings, ListedPluralHeadwordFirst) {
    // "Datum" is put first on purpose: "Daten" can then reach the front only if the step moves it.
    // The category exists in both runs and only its members differ, so the result depends on
    // whether the word is listed and not on whether the list is there.
    const QList<std::pair<QString, QString>> readings{{u"Datum"_s, u"13"_s}, {u"Daten"_s, u"03"_s}};
    EXPECT_EQ(preferredReadings(u"Daten"_s, readings, {u"pluralfirst$=Daten,Masern"_s}), u"Daten! Datum"_s);
    EXPECT_EQ(preferredReadings(u"Daten"_s, readings, {u"pluralfirst$=Masern"_s}), u"Datum! Daten"_s);
}

} // namespace
} // namespace wf
