/*
 * Checks which person, tense and voice the German verb passes give to the words of a sentence, and
 * how they choose between participle and finite form when one spelling can be both. The first
 * tests build sentences whose words already carry their classes, run a stretch of numbered steps
 * and compare the result as one string per word. The fixture at the end starts from plain text: it
 * splits the text, looks words up in a small in-memory dictionary and runs steps 1 to 80. Later
 * steps build on earlier ones, so where a run stops decides what a check can see.
 */
#include "engine/german/expression.h"

#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_line.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/german_verb_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::verb_tenses_test {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanVerbSentence;
using testing::GermanSentences;
using testing::verbFields;

// Steps are looked up by name, so the runs below keep their intended start and end when passes are
// added and the numbers shift.
const int StepMarkPerfectParticiples = testing::germanStep(u"MarkPerfectParticiples");
const int StepComposeVerbTenses = testing::germanStep(u"ComposeVerbTenses");
const int StepResolveParticipleOrFinite = testing::germanStep(u"ResolveParticipleOrFinite");
const int StepStoreAlternativeReading = testing::germanStep(u"StoreAlternativeReading");
// The 2 asks for the second pass of this name. The coordination test runs that one on its own,
// after the earlier steps have finished.
const int StepJoinCoordinatedParticiples2 = testing::germanStep(u"JoinCoordinatedParticiples", 2);

// Appends one reading to those the word already has, so the order of the calls is the order of the
// readings. The category is derived from the class and the priority is fixed; a test that needs
// another priority changes it afterwards.
void addReading(TBaseExprWord& w, TWordClass wordClass, const QString& base) {
    TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
    m.WordClass = wordClass;
    m.Priority = PriorityNormal;
    m.Category = CategoryOfClass(wordClass, LanguageGerman);
    m.BaseForm = base;
}

// The word index counts from 0, and a comma takes an index too: in "er würde kommen , gehen und
// lachen" kommen is 2, the comma 3, gehen 4 and lachen 6.
struct Expectation {
    int word;
    QString fields;
};

// One sentence with the words worth checking. Words that are not listed may change without failing
// the row, so a row for a new rule should list the auxiliary as well as the main verb if both
// matter.
struct TenseRow {
    const char* name;
    // Each word is written as text:class, optionally followed by /base form and by numbers marked
    // with +. So "hatte:120/haben+115" enters the text hatte with class 120, base form haben and
    // the mark 115, without any dictionary lookup.
    QString sentence;
    std::vector<Expectation> words;
};

// Runs each row from the marking of perfect participles through lastStep, that step included, and
// then compares the listed words. The fields are read after the last step only, so a value that an
// earlier step set and a later one replaced is not seen.
void checkRows(const std::vector<TenseRow>& rows, int lastStep) {
    for (const TenseRow& row : rows) {
        // A new sentence list for each row keeps the rows independent. The expression is used by
        // reference, so the list has to stay alive until the row's last comparison.
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runSteps(s, StepMarkPerfectParticiples, lastStep);
        for (const Expectation& e : row.words)
            EXPECT_EQ(verbFields(s, e.word), e.fields) << row.name;
    }
}

// The auxiliary falls silent and the participle takes over its person. In "ich habe es gelesen"
// habe has pn:1 and becomes silent, and gelesen gets pn:1 with vc:6; after hatte the participle
// gets vc:7 instead. A form entered as the ambiguous class 109 is settled as 170 on the way. The
// state passive differs: ist is not silenced and has Vox:1, while geöffnet becomes class 198 with
// Vox:3 and no person.
TEST(GermanVerbTenses, HabenAndSein) {
    checkRows(
        {
            {"haben without a participle keeps its output",
             u"ich:231 habe:103/haben+115 ein:246 Haus:13"_s,
             {{1, u"habe [103] pn:1 vt:1 va:0 Vox:0 vc:0"_s}}},
            {"perfect",
             u"ich:231 habe:103/haben+115 es:231 gelesen:170/lesen"_s,
             {{1, u"habe [103] pn:1 vt:1 va:0 Vox:0 vc:0 +126 silent"_s},
              {3, u"gelesen [170] pn:1 vt:0 va:0 Vox:0 vc:6 +127"_s}}},
            {"pluperfect of a participle-like form",
             u"er:231 hatte:120/haben+115 es:231 gehört:109/hören"_s,
             {{3, u"gehört [170] pn:3 vt:0 va:0 Vox:0 vc:7 +127"_s}}},
            {"a silenced gehabt is passed over",
             u"weil:242 er:231 es:231 gemacht:109 gehabt:170/haben hat:111/haben+115"_s,
             {{3, u"gemacht [170] pn:3 vt:0 va:0 Vox:0 vc:6 +127"_s},
              {4, u"gehabt [0] pn:0 vt:0 va:0 Vox:0 vc:0 silent"_s},
              {5, u"hat [111] pn:3 vt:1 va:0 Vox:0 vc:0 +126 silent"_s}}},
            {"replacement infinitive",
             u"er:231 hat:111/haben+115 kommen:100 wollen:100/wollen+129+118"_s,
             {{1, u"hat [111] pn:3 vt:1 va:0 Vox:0 vc:0 +126 silent"_s},
              {2, u"kommen [99] pn:0 vt:17 va:0 Vox:0 vc:0 +127"_s},
              {3, u"wollen [170] pn:3 vt:21 va:0 Vox:0 vc:6 +128"_s}}},
            {"sein without a sein verb: the state passive",
             u"die:247 Tür:16 ist:111/sein+116 geöffnet:109/öffnen"_s,
             {{2, u"ist [111] pn:3 vt:1 va:0 Vox:1 vc:0"_s},
              {3, u"geöffnet [198] pn:0 vt:0 va:0 Vox:3 vc:25"_s}}},
        },
        StepComposeVerbTenses);
}

// With an infinitive werden falls silent like haben: wird or werden gives the infinitive vc:8,
// würde gives vc:10, and a participle followed by haben gives vc:9 with haben silenced too. In the
// passive wurde stays in the output with Vox:1 and the participle becomes 197 with Vox:2. In the
// list row kommen and gehen both receive pn:3 and vc:10, but lachen belongs to "zu wollen" and
// keeps pn:0 and vc:0.
TEST(GermanVerbTenses, WerdenFutureConditionalAndPassive) {
    checkRows(
        {
            {"future",
             u"sie:231 werden:100/werden+117+118 kommen:100"_s,
             {{1, u"werden [117] pn:6 vt:1 va:0 Vox:0 vc:0 +126 silent"_s},
              {2, u"kommen [99] pn:6 vt:17 va:0 Vox:0 vc:8 +127"_s}}},
            {"Futur II with haben",
             u"er:231 wird:111/werden+117+118 es:231 gelesen:170/lesen haben:100/haben+115"_s,
             {{1, u"wird [111] pn:3 vt:1 va:0 Vox:0 vc:0 +126 silent"_s},
              {3, u"gelesen [170] pn:3 vt:18 va:0 Vox:0 vc:9 +127"_s},
              {4, u"haben [0] pn:0 vt:17 va:0 Vox:0 vc:0 silent"_s}}},
            {"wurde: the passive (no werden1 entry here: the reading stays)",
             u"das:247 Haus:13 wurde:120/werden+117+118 gebaut:170/bauen"_s,
             {{2, u"wurde [120] pn:3 vt:2 va:0 Vox:1 vc:2 +126"_s},
              {3, u"gebaut [197] pn:0 vt:0 va:0 Vox:2 vc:0 +127"_s}}},
            {"worden without a participle changes nothing",
             u"es:231 worden:170/werden"_s,
             {{1, u"worden [170] pn:0 vt:0 va:0 Vox:0 vc:0"_s}}},
            {"worden after a participle",
             u"es:231 ist:111/sein+116 gebaut:170/bauen worden:170/werden"_s,
             {{2, u"gebaut [197] pn:0 vt:0 va:0 Vox:2 vc:0"_s}}},
            {"conditional over a list ending at zu and a modal",
             u"er:231 würde:130/werden+117+118 kommen:100 , gehen:100 und:242 lachen:100 zu:241 "
             u"wollen:100/wollen+129+118"_s,
             {{1, u"würde [130] pn:3 vt:16 va:0 Vox:0 vc:0 +126 silent"_s},
              {2, u"kommen [99] pn:3 vt:17 va:0 Vox:0 vc:10 +127"_s},
              {4, u"gehen [99] pn:3 vt:17 va:0 Vox:0 vc:10 +127"_s},
              {6, u"lachen [99] pn:0 vt:17 va:0 Vox:0 vc:0"_s}}},
        },
        StepComposeVerbTenses);
}

// Runs the steps in two stages to show which one changes the class. After the verb groups are
// formed machen already has pn:4 and vt:1 but is still class 100; composing the tenses then turns
// it into 117.
TEST(GermanVerbTenses, PluralPresentMarkedAfterComposition) {
    GermanSentences g;
    TExpressionDe& s = buildGermanVerbSentence(g, u"wir:231 machen:100 es:231"_s);
    g.runSteps(s, StepMarkPerfectParticiples, testing::germanStep(u"FormVerbGroups"));
    EXPECT_EQ(verbFields(s, 1), u"machen [100] pn:4 vt:1 va:0 Vox:0 vc:0"_s);
    g.runStep(s, StepComposeVerbTenses);
    EXPECT_EQ(verbFields(s, 1), u"machen [117] pn:4 vt:1 va:0 Vox:0 vc:0"_s);
}

// ---- participle or finite ----

TEST(GermanParticipleOrFinite, ByContext) {
    // The same spelling is settled by its surroundings. Alone, gehört becomes the finite 107 with
    // pn:3; after the finite sagt it becomes the participle 170 with vt:25. After hat it was
    // already composed as a perfect in an earlier step, which shows in vc:6 and vt:0, and the
    // later decision leaves it alone.
    checkRows(
        {
            {"no -t: rules 4; no other verb form: finite",
             u"sie:231 gefallen:115/gefallen mir:231"_s,
             {{1, u"gefallen [116] pn:6 vt:1 va:0 Vox:0 vc:0"_s}}},
            {"-t form without another finite verb: finite",
             u"es:231 gehört:109/gehören"_s,
             {{1, u"gehört [107] pn:3 vt:1 va:0 Vox:0 vc:0"_s}}},
            {"-t form after a finite verb: participle",
             u"er:231 sagt:111 es:231 gehört:109/hören"_s,
             {{3, u"gehört [170] pn:0 vt:25 va:0 Vox:0 vc:0"_s}}},
            {"composed before: not reconsidered",
             u"er:231 hat:111/haben+115 es:231 gehört:109/hören"_s,
             {{3, u"gehört [170] pn:3 vt:0 va:0 Vox:0 vc:6 +127"_s}}},
        },
        StepStoreAlternativeReading);
    // Two of the sentences above are run again, this time to check the reading that was not
    // chosen, which is kept in the Alt fields and does not appear in the compared strings.
    GermanSentences g;
    TExpressionDe& s = buildGermanVerbSentence(g, u"sie:231 gefallen:115/gefallen mir:231"_s);
    g.runSteps(s, StepMarkPerfectParticiples, StepStoreAlternativeReading);
    const TExprWordDe* w = s.GetWords()->GetWord(1);
    // Here gefallen was taken as finite, so the alternative is the participle, with the form code
    // 25 that a chosen participle shows as vt:25.
    EXPECT_EQ(w->AltWordClass, ClassDePastParticiple);
    EXPECT_EQ(w->AltFormCode, 25);
    TExpressionDe& p = buildGermanVerbSentence(g, u"er:231 sagt:111 es:231 gehört:109/hören"_s);
    g.runSteps(p, StepMarkPerfectParticiples, StepStoreAlternativeReading);
    const TExprWordDe* participle = p.GetWords()->GetWord(3);
    // The reverse case: gehört was taken as a participle, so the finite -t form is kept, complete
    // with form code 1 and person 3. These match the vt:1 and pn:3 that "es gehört" gets when the
    // finite form wins.
    EXPECT_EQ(participle->AltWordClass, ClassDeTForm);
    EXPECT_EQ(participle->AltFormCode, 1);
    EXPECT_EQ(participle->AltPersonNumber, 3);
}

// The participle gehört can belong to gehören or to hören, and the auxiliary helps to rank the
// two. With hat both readings are left equal; with ist gehören is moved behind hören.
TEST(GermanParticipleOrFinite, GehoertKeepsBothMeaningsWithHaben) {
    const auto run = [](const QString& sentence, int i) {
        auto g = std::make_unique<GermanSentences>();
        TExpressionDe& s = buildGermanVerbSentence(*g, sentence);
        TBaseExprWord* w = s.GetWords()->WordAt(i);
        addReading(*w, ClassDePastParticiple, u"gehören"_s);
        addReading(*w, ClassDePastParticiple, u"hören"_s);
        // Starting gehören at 60 makes a change visible in both sentences, since the steps leave
        // it at 100 with hat and at 50 with ist.
        w->Meanings.GetItem(0).Priority = 60;
        g->runSteps(s, StepMarkPerfectParticiples, StepResolveParticipleOrFinite);
        QStringList order;
        // Writes the readings in their stored order with their priorities, so the comparison
        // catches a wrong order as well as a wrong number.
        for (int m = 0; m < w->Meanings.GetCount(); ++m)
            order << w->Meanings.GetItem(m).BaseForm + u':' +
                         QString::number(w->Meanings.GetItem(m).Priority);
        return order.join(u' ');
    };
    EXPECT_EQ(run(u"er:231 hat:111/haben+115 es:231 gehört:170/hören"_s, 3), u"gehören:100 hören:100"_s);
    EXPECT_EQ(run(u"es:231 ist:111/sein+116 gehört:170/gehören"_s, 2), u"hören:100 gehören:50"_s);
}

// The same pair of readings, participle or -t form first and adjective second, is given to
// geöffnet in three sentences, so the auxiliary alone decides the outcome: ist selects the
// adjective, hat the perfect participle and wurde the passive participle.
TEST(GermanParticipleOrFinite, AdjectiveUnlessHabenOrWerden) {
    struct Row {
        QString sentence;
        int word;
        TWordClass wordClass;
    };
    const Row rows[] = {
        {u"die:247 Tür:16 ist:111/sein+116 geöffnet:109/öffnen"_s, 3, ClassDeAdjective},
        {u"er:231 hat:111/haben+115 es:231 geöffnet:109/öffnen"_s, 3, ClassDePastParticiple},
        {u"es:231 wurde:120/werden+117 geöffnet:109/öffnen"_s, 2, ClassDeWerdenPassiveParticiple},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        TBaseExprWord* w = s.GetWords()->WordAt(row.word);
        addReading(*w, ClassDeParticipleOrTForm, u"öffnen"_s);
        addReading(*w, ClassDeAdjective, u"geöffnet"_s);
        g.runSteps(s, 14, StepResolveParticipleOrFinite);
        // Compares the class of the word itself, which has to follow the reading that won, not
        // just the order of its readings.
        EXPECT_EQ(w->WordClass, row.wordClass) << row.sentence.toStdString();
    }
}

// In "er hat gelacht und weinte" the last verb starts as the finite class 120 and is therefore not
// joined to gelacht. Once its class is changed by hand, the second joining pass has to extend the
// perfect over und.
TEST(GermanParticipleOrFinite, CoordinatedParticiplesJoinedAgainLater) {
    GermanSentences g;
    TExpressionDe& s = buildGermanVerbSentence(
        g, u"er:231 hat:111/haben+115 gelacht:170/lachen und:242 weinte:120/weinen"_s);
    // Up to the verb passes only: the clause boundary pass would put a clause start at "und" between
    // the two finite forms.
    g.runSteps(s, StepMarkPerfectParticiples, StepStoreAlternativeReading);
    // Confirms the starting point: without this check the final result could come from the first
    // run and would say nothing about the second joining pass.
    EXPECT_FALSE(s.WordHasFeature(4, FeatPerfTense));
    // A later pass made the last form a participle: step 33 joins it to the first.
    s.GetWords()->GetWord(4)->SetWordClass(ClassDePastParticiple);
    g.runStep(s, StepJoinCoordinatedParticiples2);
    // The joined weinte now has pn:3, the person of hat, although it has no auxiliary of its own.
    EXPECT_EQ(verbFields(s, 4), u"weinte [170] pn:3 vt:0 va:0 Vox:0 vc:0 +127"_s);
    // Word 3 is und: the joining pass marks the conjunction as well as the participle after it.
    EXPECT_TRUE(s.WordHasFeature(3, FeatVerbFieldBreak));
    EXPECT_TRUE(s.GetWords()->WordAt(4)->GetGroup()->HasFlag(GFlagJoinedParticiple));
}

// ---- the examples over a small dictionary ----

QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    // Builds one reference line: the inflected form, a backslash, one character for the class and
    // then the base form, with nothing between class and base.
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// Holds the dictionary for the tests that start from plain text. GoogleTest makes a new fixture
// object for each test, so the sentences of one test do not reach the next.
class GermanVerbExamples : public ::testing::Test {
protected:
    GermanVerbExamples() : pair(LanguageGerman, LanguageEnglish) {
        // The main dictionary holds base forms and the reference dictionary leads inflected forms
        // to them. The entry werden1 is needed for the passive checks, which expect that base form
        // on the auxiliary. There is no entry for geben, so the phrase "es gibt" has to come from
        // its own entry.
        pair.main({u"ich_60 I *50"_s,
                   u"er_60 he *50"_s,
                   u"es_60 it *50"_s,
                   u"wir_60 we *50"_s,
                   u"haben_50t have *6#50 have *8"_s,
                   u"sein_50s be *8"_s,
                   u"werden_50s become *7;get *7#50 will *8"_s,
                   u"werden1_50s be *8"_s,
                   u"werden2_50s become *7;get *7"_s,
                   u"lesen_50t read *6"_s,
                   u"kommen_50s come *7"_s,
                   u"bauen_50t build *6"_s,
                   u"machen_50t make *6;do *6"_s,
                   u"erhalten_50t receive *6"_s,
                   u"gefallen_50 please *6"_s,
                   u"es gibt_69 there is *5"_s,
                   u"Haus_13 house *1"_s,
                   u"Hund_11 dog *1"_s,
                   u"das_60 the *56"_s,
                   u"einen_60 a *56"_s})
            .reference({ref(u"habe"_s, ClassDeFirstSingularOrImperative, u"haben"_s),
                        ref(u"gelesen"_s, ClassDePastParticiple, u"lesen"_s),
                        ref(u"ist"_s, ClassDeThirdSingularOnly, u"sein"_s),
                        ref(u"gekommen"_s, ClassDePastParticiple, u"kommen"_s),
                        ref(u"wird"_s, ClassDeThirdSingularOnly, u"werden"_s),
                        ref(u"kommen"_s, ClassDeInfinitive, u"kommen"_s),
                        ref(u"würde"_s, ClassDePastSubjunctiveSingular, u"werden"_s),
                        ref(u"wurde"_s, ClassDePastSingular, u"werden"_s),
                        ref(u"gebaut"_s, ClassDePastParticiple, u"bauen"_s),
                        ref(u"gibt"_s, ClassDeThirdSingularOnly, u"geben"_s),
                        ref(u"machen"_s, ClassDeInfinitive, u"machen"_s),
                        ref(u"sein"_s, ClassDeInfinitive, u"sein"_s),
                        ref(u"erhalten"_s, ClassDeInfinitiveOrParticiple, u"erhalten"_s),
                        ref(u"gefallen"_s, ClassDeInfinitiveOrParticiple, u"gefallen"_s)});
    }

    // Returns a reference into a list that the fixture keeps, so results of earlier calls stay
    // usable while further texts are analysed: the vector may move its pointers when it grows, but
    // not the lists they point to.
    TExpressionDe& analyse(const QString& text) {
        lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
        GermanSentences& g = *lists.back();
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, 80);
        return s;
    }

    // Declared before the lists because members are destroyed in reverse order: the lists were
    // made from this pair's dictionaries and go first.
    testing::InMemoryPair pair;
    std::vector<std::unique_ptr<GermanSentences>> lists;
};

// Repeats the main tense patterns with classes that come from the lookup. A difference from the
// hand-built sentences above can therefore stem from the dictionary, the splitting or one of the
// steps those tests do not run.
TEST_F(GermanVerbExamples, PerfectFutureConditionalPassive) {
    struct Row {
        QString text;
        int word;
        QString fields;
    };
    const Row rows[] = {
        {u"Ich habe gelesen."_s, 2, u"gelesen [170] pn:1 vt:0 va:0 Vox:0 vc:6 +127"_s},
        {u"Er ist gekommen."_s, 2, u"gekommen [170] pn:3 vt:0 va:2 Vox:0 vc:6 +127"_s},
        {u"Er wird kommen."_s, 2, u"kommen [99] pn:3 vt:17 va:0 Vox:0 vc:8 +127"_s},
        {u"Er würde kommen."_s, 2, u"kommen [99] pn:3 vt:17 va:0 Vox:0 vc:10 +127"_s},
        // The final marks give passive participles (197) the participle tense code 25, in their group too.
        {u"Das Haus wurde gebaut."_s, 3, u"gebaut [197] pn:0 vt:25 va:0 Vox:2 vc:25 +127"_s},
        {u"Er wird gekommen sein."_s, 2, u"gekommen [170] pn:3 vt:18 va:2 Vox:0 vc:9 +127"_s},
        {u"Es wird erhalten."_s, 2, u"erhalten [197] pn:0 vt:25 va:0 Vox:2 vc:25 +127"_s},
        // Still of class 115 after the future was composed: the participle reading is chosen afterwards.
        {u"Es wird gefallen."_s, 2, u"gefallen [170] pn:0 vt:25 va:0 Vox:0 vc:8 +127"_s},
        {u"Wir machen es."_s, 1, u"machen [117] pn:4 vt:1 va:0 Vox:0 vc:0"_s},
    };
    for (const Row& row : rows) {
        TExpressionDe& s = analyse(row.text);
        EXPECT_EQ(verbFields(s, row.word), row.fields) << row.text.toStdString() << "\n"
                                                       << testing::germanDump(s).toStdString();
    }
    // The auxiliaries: silent, or the passive auxiliary with the reading "werden1".
    EXPECT_EQ(verbFields(analyse(u"Ich habe gelesen."_s), 1),
              u"habe [103] pn:1 vt:1 va:0 Vox:0 vc:0 +126 silent"_s);
    // Unlike habe, which is silenced, wurde stays in the output, so its base form matters: it must
    // have changed from werden to werden1, the entry that reads "be". The present tense form wird
    // is checked for the same change.
    TExpressionDe& passive = analyse(u"Das Haus wurde gebaut."_s);
    EXPECT_EQ(passive.GetWords()->GetWord(2)->BaseForm, u"werden1"_s);
    EXPECT_EQ(verbFields(passive, 2), u"wurde [120] pn:3 vt:2 va:0 Vox:1 vc:2 +126"_s);
    EXPECT_EQ(analyse(u"Es wird erhalten."_s).GetWords()->GetWord(1)->BaseForm, u"werden1"_s);
}

TEST_F(GermanVerbExamples, EsGibtOneWord) {
    // The lookup already joins the phrase the dictionary holds; the pass marks it.
    TExpressionDe& s = analyse(u"Es gibt einen Hund."_s);
    // Four words become three because "Es gibt" counts as one; the full stop is not a word.
    EXPECT_EQ(s.GetWords()->GetCount(), 3);
    EXPECT_EQ(s.GetWords()->GetWord(0)->Text, u"es gibt"_s);
    EXPECT_TRUE(s.WordHasFeature(0, FeatEsGibt));
    // The joined phrase is handled as a unit of its own, so it must not end up in a verb group as
    // a lone gibt might.
    EXPECT_FALSE(s.IsInVerbGroup(0));
}

} // namespace
} // namespace wf::verb_tenses_test
