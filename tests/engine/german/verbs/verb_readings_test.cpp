/*
 * Checks how the German engine marks clause starts, joins "es gibt", settles ambiguous verb forms
 * and builds verb groups. Sentences are mostly written as tokens of text, colon and word class,
 * with an optional slash and base form, and turned into an expression. Each expression then gets
 * one runStep call for one named step, and the test reads back classes, features, groups or the
 * printed verb fields. What a step needs beforehand, such as a noun group or a second reading, is
 * therefore put into the sentence by the test. Most tests are tables with a new sentence holder
 * per row, so no row sees the results of another.
 */
#include "engine/german/expression.h"

#include "dictionary/grammar/word_types.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/german_verb_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanVerbSentence;
using testing::GermanSentences;
using testing::verbFields;

// The step indexes are looked up by name, so the tests hold no fixed positions in the step list.
const int StepMarkClauseStarts = testing::germanStep(u"MarkClauseStarts");
const int StepMarkEsGibt = testing::germanStep(u"MarkEsGibt");
const int StepResolveVerbForms = testing::germanStep(u"ResolveVerbForms");
const int StepMarkPerfectParticiples = testing::germanStep(u"MarkPerfectParticiples");
const int StepFormVerbGroups = testing::germanStep(u"FormVerbGroups");

// The indexes of the words after the first that open a clause.
QString clauseStarts(TExpressionDe& s) {
    // Collects the texts of the marked words, joined by spaces, so the expected value can be
    // written as plain text. An empty result means no word after the first is marked. The loop
    // starts at 1, so a mark on word 0 never shows up here.
    QStringList marked;
    for (int i = 1; i < s.GetWords()->GetCount(); ++i)
        if (s.WordHasFeature(i, FeatClauseStart)) marked << s.GetWords()->WordAt(i)->Text;
    return marked.join(u' ');
}

// Appends one more reading to a word and leaves the word's own WordClass alone; a caller that
// wants a current class must set it as well. An empty base falls back to the word's text, and the
// category is derived from the class.
void addReading(TBaseExprWord& w, TWordClass wordClass, const QString& base = QString()) {
    TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
    m.WordClass = wordClass;
    m.Priority = PriorityNormal;
    m.Category = CategoryOfClass(wordClass, LanguageGerman);
    m.BaseForm = base.isEmpty() ? w.Text : base;
}

TEST(GermanClauseStarts, EachConditionAlone) {
    struct Row {
        const char* name;
        QString sentence, marked;
    };
    // When a comma precedes the opener, the comma carries the mark and the opener does not: "lacht
    // , weil" gives ",", while "lacht weil" gives "weil". The same shift happens with "und" before
    // "in dem". The rows expecting an empty string are near misses: each resembles a marking row
    // but lacks one condition, such as the verb after "wie".
    const Row rows[] = {
        {"opener", u"er:231 lacht:111 weil:242 er:231 kommt:111"_s, u"weil"_s},
        {"opener after a comma marks the comma", u"er:231 lacht:111 , weil:242 er:231 kommt:111"_s, u","_s},
        {"opener of the list in another case is none", u"er:231 lacht:111 Weil:242"_s, u""_s},
        {"relative after a preposition after a comma",
         u"das:247 Haus:13 , in:241 dem:247/der4 er:231 wohnt:111"_s, u","_s},
        {"relative after a preposition", u"das:247 Haus:13 in:241 dem:247/der4 er:231 wohnt:111"_s, u"in"_s},
        {"relative after a preposition after und",
         u"das:247 Haus:13 und:242 in:241 dem:247/der4 er:231 wohnt:111"_s, u"und"_s},
        {"comma between verb forms", u"er:231 will:101 kommen:100 , er:231 geht:111"_s, u","_s},
        {"comma after no verb", u"er:231 will:101 Brot:13 , er:231 geht:111"_s, u""_s},
        {"damit after a comma", u"er:231 kommt:111 , damit:250 er:231 isst:111"_s, u","_s},
        {"damit alone", u"er:231 kommt:111 damit:250"_s, u""_s},
        {"wie after a comma before a verb", u"er:231 fragt:111 , wie:242 geht:111 es:231"_s, u","_s},
        {"wie after a comma before no verb", u"er:231 ist:111 groß:50 , wie:242 ein:246 Baum:11"_s, u""_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepMarkClauseStarts);
        // The whole list is compared, so an extra mark fails the row just as a missing one does.
        EXPECT_EQ(clauseStarts(s), row.marked) << row.name;
    }
}

TEST(GermanEsGibt, PhraseJoinedAndVerbSilenced) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The pair holds "es gibt" as an entry of its own next to plain "es", so the step has a phrase
    // to join to.
    pair.main({u"es gibt_69 there is *5"_s, u"es gab_69 there was *5"_s, u"es_60 it *50"_s});
    for (const QString& sentence :
         {u"es:231 gibt:111/geben einen:246 Hund:11"_s, u"gibt:111/geben es:231"_s}) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = buildGermanVerbSentence(g, sentence);
        g.runStep(s, StepMarkEsGibt);
        // Both words sit at positions 0 and 1, so finding "gibt" fixes both indexes. For "gibt
        // es", es is 1 and verb is 0; for "es gibt einen Hund" it is the other way round. The
        // phrase is expected at the place of "es" in both orders.
        const int es = s.WordIs(0, u"gibt"_s) ? 1 : 0;
        const int verb = 1 - es;
        TExprWordDe* phrase = s.GetWords()->GetWord(es);
        EXPECT_EQ(phrase->Text, u"es gibt"_s) << sentence.toStdString();
        EXPECT_TRUE(phrase->HasFeature(FeatEsGibt));
        // An ASSERT, because the next line reads meaning 0 and must not run on an empty list.
        ASSERT_GT(phrase->Meanings.GetCount(), 0);
        EXPECT_EQ(phrase->Meanings.GetItem(0).BaseForm, u"es gibt"_s);
        // The phrase now stands for both words, so the verb must lose its class and its output;
        // otherwise it would be translated a second time.
        EXPECT_EQ(s.GetWords()->GetWord(verb)->WordClass, ClassNoOutput);
        EXPECT_FALSE(s.GetWords()->GetWord(verb)->ProducesOutput);
    }
}

// The same form "gebe" is tested both ways: with "ich" as its subject it is ordinary giving, with
// "es" in front it is the existential.
TEST(GermanEsGibt, GebeWithIchIsNoExistential) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"es_60 it *50"_s, u"gebe_50t give *6"_s, u"ich_60 I *50"_s, u"ihm_60 him *50"_s,
               u"keinen_60 no *56"_s, u"Grund_11 reason *1"_s});
    GermanSentences g(pair.subset());
    // Plain text goes through split here, so the word classes come from the dictionary pair and
    // not from the sentence string. "gebe" is word 1 and "es" word 2.
    TExpressionDe& own = g.split(u"ich gebe es ihm"_s);
    g.runStep(own, StepMarkEsGibt);
    EXPECT_FALSE(own.WordHasFeature(1, FeatEsGibt));
    EXPECT_FALSE(own.WordHasFeature(1, FeatTranslationSetByRule));
    EXPECT_EQ(own.GetWords()->GetWord(2)->Text, u"es"_s);

    // Nothing reads the first sentence after this split, although both come from the same holder.
    TExpressionDe& reported = g.split(u"es gebe keinen Grund"_s);
    g.runStep(reported, StepMarkEsGibt);
    EXPECT_TRUE(reported.WordHasFeature(1, FeatEsGibt));
    // The English target: "es" becomes "there", the verb "be".
    EXPECT_TRUE(reported.WordHasFeature(0, FeatTranslationSetByRule));
    // The pair has no joined entry for "es gebe", so the result differs from "es gibt": both words
    // get a translation set by rule, "es" keeps its text, and the verb goes on producing output.
    EXPECT_TRUE(reported.WordHasFeature(1, FeatTranslationSetByRule));
    EXPECT_EQ(reported.GetWords()->GetWord(0)->Text, u"es"_s);
    EXPECT_TRUE(reported.GetWords()->GetWord(1)->ProducesOutput);
}

TEST(GermanVerbForms, TFormBySubject) {
    struct Row {
        QString sentence;
        int verb;
        QString fields;
    };
    // One ambiguous class, 108, ends as 112 with "ihr" or "euch", 106 with "du" and 107 with "er".
    // In the "ihr Sie" row the result is 107, so a preceding "ihr" alone does not decide. The
    // "kommt euch" row shows that a word after the verb counts too.
    const Row rows[] = {
        {u"ihr:231 kommt:108"_s, 1, u"kommt [112] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        {u"ihr:231 Sie:231 kommt:108"_s, 2, u"kommt [107] pn:3 vt:1 va:0 Vox:0 vc:0"_s},
        {u"du:231 kommt:108"_s, 1, u"kommt [106] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        {u"er:231 kommt:108"_s, 1, u"kommt [107] pn:3 vt:1 va:0 Vox:0 vc:0"_s},
        {u"kommt:108 euch:231"_s, 0, u"kommt [112] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        // Class 112 without "ihr" is the third person only.
        {u"er:231 kommt:112"_s, 1, u"kommt [111] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        {u"ihr:231 kommt:112"_s, 1, u"kommt [112] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepResolveVerbForms);
        // The full field string also pins the codes: the rows ending in class 107 get pn:3 vt:1 at
        // this step, while 106, 111 and 112 leave every code at 0.
        EXPECT_EQ(verbFields(s, row.verb), row.fields) << row.sentence.toStdString();
    }
}

TEST(GermanVerbForms, InfinitiveLikeAndParticipleOrAdjective) {
    struct Row {
        QString sentence;
        int word;
        TWordClass wordClass;
    };
    // Class 115 can be an infinitive or a participle, and the neighbours decide: "um zu" before it
    // gives the infinitive, a following "sein" the participle.
    const Row rows[] = {
        {u"um:241 zu:241 kommen:115"_s, 2, ClassDeInfinitive},
        {u"gekommen:115 sein:100/sein"_s, 0, ClassDePastParticiple},
        {u"gebaut:115 werden:100/werden"_s, 0, ClassDeInfinitive}, // not transitive: no entry says so
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepResolveVerbForms);
        EXPECT_EQ(s.GetWords()->GetWord(row.word)->WordClass, row.wordClass) << row.sentence.toStdString();
    }
    // Adjective (50) or participle (170): the participle next to haben or werden, else the adjective.
    const struct {
        QString sentence;
        TWordClass wordClass;
    } pairs[] = {
        {u"er:231 hat:111/haben+115 es:231 geöffnet"_s, ClassDePastParticiple},
        {u"er:231 wird:111/werden+117 geöffnet"_s, ClassDePastParticiple},
        {u"er:231 sieht:111/sehen es:231 geöffnet"_s, ClassDeAdjective},
        {u"geöffnet worden"_s, ClassDePastParticiple},
        {u"die:247 geöffnet Tür:16"_s, ClassDeAdjective},
    };
    for (const auto& row : pairs) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        // The position differs by row, for example 3 in "er hat es geöffnet" and 0 in "geöffnet
        // worden", so the word is searched for from the start.
        const int i = s.FindWordInList(0, u"<geöffnet>"_s, false);
        TBaseExprWord* w = s.GetWords()->WordAt(i);
        // The sentence string gives this word no class, so both competing readings are added by
        // hand, each with its own base form.
        addReading(*w, ClassDePastParticiple, u"öffnen"_s);
        addReading(*w, ClassDeAdjective, u"geöffnet"_s);
        // The word starts as a participle. The adjective rows thus prove that the step switches
        // the class, and the other rows that it leaves the participle in place.
        w->WordClass = ClassDePastParticiple;
        g.runStep(s, StepResolveVerbForms);
        EXPECT_EQ(w->WordClass, row.wordClass) << row.sentence.toStdString();
    }
}

TEST(GermanVerbForms, FiniteOrParticipleOf121) {
    struct Row {
        const char* name;
        QString sentence;
        TWordClass wordClass;
    };
    // Class 121 is either a finite past form or a participle ending in -e. A following noun or -e
    // adjective makes it the participle, as in "der gelobte Mann"; a following article starts an
    // object and makes it finite, as in "er lobte den Mann". With no clue either way the finite
    // form is the default.
    const Row rows[] = {
        {"capital", u"Gelobte:121/loben"_s, ClassDePastParticipleE},
        {"clause end", u"er:231 lobte:121/loben"_s, ClassDePastSingular},
        {"article after", u"er:231 lobte:121/loben den:247 Mann:11"_s, ClassDePastSingular},
        {"-e adjective after", u"der:247 gelobte:121/loben große:51 Mann:11"_s, ClassDePastParticipleE},
        {"noun after", u"der:247 gelobte:121/loben Mann:11 kam:120"_s, ClassDePastParticipleE},
        {"comma and finite verb after", u"er:231 lobte:121/loben , kam:120 er:231"_s, ClassDePastSingular},
        {"nothing decides", u"lobte:121/loben sehr:250 oft:250"_s, ClassDePastSingular},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        // The capital row depends on this mark, which is set by hand and must be there before the
        // step runs.
        if (row.sentence.startsWith(u"Gelobte"_s)) s.GetWords()->WordAt(0)->CapitalizedMark = 1;
        const int i = s.FindWordInList(0, u"<lobte><gelobte><Gelobte>"_s, false);
        g.runStep(s, StepResolveVerbForms);
        EXPECT_EQ(s.GetWords()->GetWord(i)->WordClass, row.wordClass) << row.name;
    }
    // Reported speech after a quotation: the finite reading although a verb form stands before it.
    GermanSentences g;
    // The closing quotation mark has to hang on "Nein", so this sentence is put together with the
    // builder. The mark is no word of its own: "Nein" is 0, the comma 1 and "erklärte" 2, the
    // index checked below.
    TExpressionDe& s = g.build([](testing::SentenceBuilder& b) {
        b.word(u"Nein"_s, ClassDeAdverb, CatAdverb)
            .after(u"“"_s)
            .word(u","_s)
            .word(u"erklärte"_s, ClassDePastSingularOpen, CatVerb)
            .set([](TBaseExprWord& w) { w.BaseForm = u"erklären"_s; })
            .word(u"Peter"_s, ClassDeGuessedName, CatNoun)
            .word(u"laut"_s, ClassDeAdjective, CatAdjective);
    });
    g.runStep(s, StepResolveVerbForms);
    EXPECT_EQ(s.GetWords()->GetWord(2)->WordClass, ClassDePastSingular);
}

// ---- verb groups ----

TEST(GermanVerbGroups, ParticiplesBeforeAuxiliaries) {
    {
        // "gehabt" opening the sentence has no word before it.
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, u"gehabt:170/haben hat:111/haben"_s);
        g.runStep(s, StepMarkPerfectParticiples);
        // With nothing in front of it, "gehabt" keeps its class and its output. In "gemacht
        // gehabt" further down, the same word is silenced.
        EXPECT_EQ(s.GetWords()->GetWord(0)->WordClass, ClassDePastParticiple);
        EXPECT_TRUE(s.GetWords()->GetWord(0)->ProducesOutput);
    }
    struct Row {
        QString sentence;
        QString before, aux;
    };
    // Class 109 becomes 170 before "haben", while 115 in the same place stays 115. Before "gehabt"
    // that 115 does become 170, and "gehabt" drops to class 0 and falls silent.
    const Row rows[] = {
        {u"gemacht:109 haben:100/haben"_s, u"gemacht [170] pn:0 vt:0 va:0 Vox:0 vc:0"_s,
         u"haben [100] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        // 115, 121 and 131 stay before werden, haben and bleiben ...
        {u"gemacht:115 haben:100/haben"_s, u"gemacht [115] pn:0 vt:0 va:0 Vox:0 vc:0"_s,
         u"haben [100] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        {u"lobte:121 werden:100/werden"_s, u"lobte [121] pn:0 vt:0 va:0 Vox:0 vc:0"_s,
         u"werden [100] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
        // ... but count before "gewesen" and "gehabt".
        {u"lobte:121 gewesen:170/sein"_s, u"lobte [198] pn:0 vt:0 va:0 Vox:3 vc:0"_s,
         u"gewesen [170] pn:0 vt:0 va:0 Vox:1 vc:0"_s},
        {u"gemacht:115 gehabt:170/haben"_s, u"gemacht [170] pn:0 vt:0 va:0 Vox:0 vc:0"_s,
         u"gehabt [0] pn:0 vt:0 va:0 Vox:0 vc:0 silent"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepMarkPerfectParticiples);
        // Both words are compared, since the step can change either: in "lobte gewesen" the first
        // gets class 198 and Vox:3, the second Vox:1.
        EXPECT_EQ(verbFields(s, 0), row.before) << row.sentence.toStdString();
        EXPECT_EQ(verbFields(s, 1), row.aux) << row.sentence.toStdString();
    }
    // The feature is not part of the printed fields, so the "gehabt" sentence is built again to
    // check it.
    GermanSentences g;
    TExpressionDe& s = buildGermanVerbSentence(g, u"gemacht:115 gehabt:170/haben"_s);
    g.runStep(s, StepMarkPerfectParticiples);
    EXPECT_TRUE(s.WordHasFeature(0, FeatParticipleBeforeGehabt));
}

TEST(GermanVerbGroups, OwnGroupsWithTenseAndPerson) {
    struct Row {
        QString sentence;
        int verb;
        QString fields;
    };
    // The subject decides pn where the form leaves it open: "lobten" gives 6 with "sie" and 4 with
    // "wir". The clause position can change vt: "komme" of class 147 gives vt:4 after "ich" or "er
    // sagt", but vt:3 with pn:2 when it opens the sentence.
    const Row rows[] = {
        {u"ich:231 habe:103/haben"_s, 1, u"habe [103] pn:1 vt:1 va:0 Vox:0 vc:0"_s},
        // 103 and 147 opening a clause without "ich": the imperative.
        {u"komme:103 her:250"_s, 0, u"komme [103] pn:2 vt:3 va:0 Vox:0 vc:0"_s},
        {u"er:231 sagt:111 komme:147"_s, 2, u"komme [147] pn:3 vt:4 va:0 Vox:0 vc:0"_s},
        {u"komme:147 her:250"_s, 0, u"komme [147] pn:2 vt:3 va:0 Vox:0 vc:0"_s},
        {u"ich:231 komme:147"_s, 1, u"komme [147] pn:1 vt:4 va:0 Vox:0 vc:0"_s},
        {u"ich:231 lobte:120"_s, 1, u"lobte [120] pn:1 vt:2 va:0 Vox:0 vc:0"_s},
        {u"sie:231 lobten:124"_s, 1, u"lobten [124] pn:6 vt:2 va:0 Vox:0 vc:0"_s},
        {u"wir:231 lobten:124"_s, 1, u"lobten [124] pn:4 vt:2 va:0 Vox:0 vc:0"_s},
        {u"du:231 lobtest:122"_s, 1, u"lobtest [122] pn:2 vt:2 va:0 Vox:0 vc:0"_s},
        {u"er:231 kommt:107"_s, 1, u"kommt [107] pn:3 vt:1 va:0 Vox:0 vc:0"_s},
        {u"wir:231 machen:100 es:231"_s, 1, u"machen [100] pn:4 vt:1 va:0 Vox:0 vc:0"_s},
        {u"er:231 gelobt:170"_s, 1, u"gelobt [170] pn:0 vt:0 va:0 Vox:0 vc:0"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepFormVerbGroups);
        EXPECT_EQ(verbFields(s, row.verb), row.fields) << row.sentence.toStdString();
        // Even the bare participle in "er gelobt" must end up in a verb group, although its codes
        // all stay 0.
        EXPECT_TRUE(s.IsInVerbGroup(row.verb)) << row.sentence.toStdString();
    }
    // A verb form an earlier pass grouped gets no group and no codes.
    GermanSentences g;
    // Words 0 and 1 are already bound in a noun group, so "Essen" has the class of an infinitive
    // but serves as a noun.
    TExpressionDe& s = g.build([](testing::SentenceBuilder& b) {
        b.word(u"das"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"Essen"_s, ClassDeInfinitive, CatVerb)
            .group(0, 1, GroupTypeNoun, KindSubject);
    });
    g.runStep(s, StepFormVerbGroups);
    EXPECT_EQ(verbFields(s, 1), u"Essen [100] pn:0 vt:0 va:0 Vox:0 vc:0"_s);
    // The count stays at the one group made above, so a second group anywhere in the sentence
    // would fail.
    EXPECT_EQ(s.GetWords()->GetGroupCount(), 1);
}

TEST(GermanVerbGroups, InfinitiveReadings) {
    struct Row {
        const char* name;
        QString sentence;
        int verb;
        QString fields;
    };
    // The same infinitive "kommen" ends in three ways: class 99 with vt:17 next to a modal, before
    // or after it; class 150 with vt:19 when "zu" stands between; and the finite class 100 with
    // pn:6 vt:1 after "sie". In the row with "hat", the word checked is the modal "wollen" at the
    // end, which gets vt:21.
    const Row rows[] = {
        // "zu" is silenced and the form becomes a zu-infinitive before any modal rule.
        {"zu before a modal rule", u"er:231 kann:101/können+129+118 zu:241 kommen:100"_s, 3,
         u"kommen [150] pn:0 vt:19 va:0 Vox:0 vc:0"_s},
        {"after a modal", u"er:231 kann:101/können+129+118 kommen:100"_s, 2,
         u"kommen [99] pn:0 vt:17 va:0 Vox:0 vc:0"_s},
        {"modal after an infinitive with haben",
         u"er:231 hat:111/haben+115 kommen:100 wollen:100/wollen+129+118"_s, 3,
         u"wollen [99] pn:0 vt:21 va:0 Vox:0 vc:0"_s},
        {"before a finite form", u"weil:242 er:231 kommen:100 muss:101/müssen+129+118"_s, 2,
         u"kommen [99] pn:0 vt:17 va:0 Vox:0 vc:0"_s},
        {"with sie", u"sie:231 kommen:100 heute:250"_s, 1, u"kommen [100] pn:6 vt:1 va:0 Vox:0 vc:0"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        g.runStep(s, StepFormVerbGroups);
        EXPECT_EQ(verbFields(s, row.verb), row.fields) << row.name;
    }
    GermanSentences g;
    // The table looks only at the verb, so the sentence is run once more to see that "zu", word 2,
    // loses its class and its output.
    TExpressionDe& s = buildGermanVerbSentence(g, u"er:231 kann:101/können+129+118 zu:241 kommen:100"_s);
    g.runStep(s, StepFormVerbGroups);
    EXPECT_EQ(verbFields(s, 2), u"zu [0] pn:0 vt:0 va:0 Vox:0 vc:0 silent"_s);
}

TEST(GermanVerbGroups, InstructionSentence) {
    struct Row {
        const char* name;
        QString sentence;
        int verb;
        QString fields;
        testing::TKindArg objectKind;
    };
    // "den Tisch decken": an accusative group and a final infinitive, no subject, verb or clause mark.
    const Row rows[] = {
        {"instruction", u"den:247 Tisch:11 decken:100"_s, 2, u"decken [99] pn:0 vt:0 va:0 Vox:0 vc:0"_s,
         KindObject},
        {"with wir", u"wir:231 den:247 Tisch:11 decken:100"_s, 3, u"decken [100] pn:4 vt:1 va:0 Vox:0 vc:0"_s,
         0},
        {"with Sie", u"Sie:231 den:247 Tisch:11 decken:100"_s, 3, u"decken [100] pn:6 vt:1 va:0 Vox:0 vc:0"_s,
         0},
    };
    for (const Row& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanVerbSentence(g, row.sentence);
        // Each row ends in article, noun and verb, so the article is two before the verb: 0 for
        // the bare instruction, 1 when a pronoun comes first.
        const int article = row.verb - 2;
        TBaseExprWords* words = s.GetWords();
        // The noun group is made by hand before the step runs. It must reach to the noun and carry
        // the accusative case, because the instruction reading depends on such a group.
        const int group = words->AddGroup(article, GroupTypeNoun);
        words->GetGroup(group)->SetLast(article + 1);
        words->GetGroup(group)->CaseText = u"4m"_s;
        g.runStep(s, StepFormVerbGroups);
        EXPECT_EQ(verbFields(s, row.verb), row.fields) << row.name;
        // Only the sentence without a subject turns the group into the object at this step. With
        // "wir" or "Sie" the infinitive is read as a finite verb and the kind must be 0.
        EXPECT_EQ(s.GetWords()->WordAt(article)->GetGroup()->Kind, row.objectKind) << row.name;
    }
}

} // namespace
} // namespace wf
