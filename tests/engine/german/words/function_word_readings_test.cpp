// Readings of German function words the lexicon leaves wrong: declined determiners, the object forms of
// the personal pronouns, and a function word rather than the bare imperative of a rare verb.

#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::function_word_readings_test {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;

const int StepMarkArticlesAndNumerals = testing::germanStep(u"MarkArticlesAndNumerals");

// Declined possessives and demonstratives before their noun take the determiner class of their ending
// and the entry of their base form; object pronouns take the class of their case.
TEST(GermanFunctionWordReadings, DeclinedDeterminersAndObjectPronouns) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"mein_60 my *56"_s, u"dein_60 your *56"_s, u"dieser_60 this *56"_s, u"jeder_60 every *56"_s,
               u"unser_60 our *56"_s, u"meinen_40 mean *6"_s, u"er_60 he *50"_s, u"ich_60 I *50"_s,
               u"sieht_52t see *6"_s, u"Bruder_13 brother *1"_s, u"Haus_13 house *1"_s, u"mir_60 me *50"_s,
               u"sich_60 oneself *50"_s, u"mich_60 me *50"_s, u"ihm_60 him *50"_s});
    struct Row {
        const char16_t* text;
        int word;
        TWordClass wordClass;
        const char16_t* base; // empty: the word keeps its base form
    } rows[] = {
        {u"Mein Bruder sieht.", 0, ClassDePossessive, u"mein"},
        {u"Er sieht meinen Bruder.", 2, ClassDeDeterminerEn, u"mein"},
        {u"Er sieht meinem Bruder.", 2, ClassDeDeterminerEm, u"mein"},
        {u"Er sieht meine Bruder.", 2, ClassDeDeterminerE, u"mein"},
        {u"Er sieht deines Hauses.", 2, ClassDePossessiveEs, u"dein"},
        {u"Er sieht unsere Bruder.", 2, ClassDeDeterminerE, u"unser"},
        {u"Er sieht diesem Bruder.", 2, ClassDeDeterminerEm, u"dieser"},
        {u"Er sieht jeden Bruder.", 2, ClassDeSingularDeterminerEn, u"jeder"},
        {u"Er sieht jedes Haus.", 2, ClassDeDeterminerEs, u"jeder"},
        // Not before a noun: left alone.
        {u"Ich meine, er sieht.", 1, ClassNotSet, u""},
        // Object pronouns: dative, dative or accusative, accusative.
        {u"Er sieht mir.", 2, ClassDePronounDative, u""},
        {u"Er sieht sich.", 2, ClassDePronounDativeOrAccusative, u""},
        {u"Er sieht mich.", 2, ClassDePronounAccusative, u""},
        {u"Er sieht ihm.", 2, ClassDePronounDative, u""},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        const TWordClass before = s.GetWords()->GetWord(r.word)->WordClass;
        g.runSteps(s, 1, StepMarkArticlesAndNumerals);
        TExprWordDe* w = s.GetWords()->GetWord(r.word);
        if (r.wordClass == ClassNotSet) {
            EXPECT_EQ(w->WordClass, before) << text.toStdString();
            continue;
        }
        EXPECT_EQ(w->WordClass, r.wordClass) << text.toStdString();
        if (*r.base) {
            EXPECT_EQ(StripTrailingDigits(w->BaseForm), QString::fromUtf16(r.base)) << text.toStdString();
            ASSERT_GT(w->Meanings.GetCount(), 0) << text.toStdString();
            EXPECT_EQ(w->Meanings.GetItem(0).WordClass, r.wordClass) << text.toStdString();
        }
    }
}

// A function word whose spelling is also the bare imperative of a rare verb is read as the function word,
// unless the sentence is a command or the word has no such reading.
TEST(GermanFunctionWordReadings, FunctionWordRatherThanImperative) {
    const auto reading = [](TBaseExprWord& w, const QString& base, TWordClass wordClass, TCategory category) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.BaseForm = base;
        m.WordClass = wordClass;
        m.Category = category;
    };
    struct Row {
        const char16_t* text;
        const char16_t* verb;
        TWordClass ownClass; // ClassNoOutput: no reading of its own
        TCategory ownCategory;
        const char16_t* end;
        TWordClass expectedClass;
    } rows[] = {
        {u"weil", u"weilen", ClassDeConjunction, CatConjunction, u".", ClassDeConjunction},
        {u"schon", u"schonen", ClassDeAdverb, CatAdverb, u".", ClassDeAdverb},
        {u"trotz", u"trotzen", ClassDePreposition, CatPreposition, u".", ClassDePreposition},
        {u"schon", u"schonen", ClassDeAdverb, CatAdverb, u"!", ClassDeImperativeSingular},
        {u"komm", u"kommen", ClassNoOutput, CatNone, u".", ClassDeImperativeSingular},
        // A noun of the same spelling is no function word: the imperative stays.
        {u"schau", u"schauen", ClassDeNounSingular, CatNoun, u".", ClassDeImperativeSingular},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        const QString text = QString::fromUtf16(r.text);
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun);
            b.word(u"ist"_s, ClassDeThirdSingularOnly, CatVerb);
            b.word(text, ClassDeImperativeSingular, CatVerb).set([&](TBaseExprWord& w) {
                reading(w, QString::fromUtf16(r.verb), ClassDeImperativeSingular, CatVerb);
                if (r.ownClass != ClassNoOutput) reading(w, text, r.ownClass, r.ownCategory);
            });
            b.sentenceTexts(QString(), QString::fromUtf16(r.end));
        });
        g.runStep(s, StepMarkArticlesAndNumerals);
        TExprWordDe* w = s.GetWords()->GetWord(2);
        EXPECT_EQ(w->WordClass, r.expectedClass)
            << text.toStdString() << QString::fromUtf16(r.end).toStdString();
        if (r.expectedClass != ClassDeImperativeSingular) {
            EXPECT_EQ(w->BaseForm, text);
            EXPECT_EQ(w->Meanings.GetCount(), 1) << text.toStdString();
        }
    }
}

} // namespace
} // namespace wf::function_word_readings_test
