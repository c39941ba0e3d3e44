// The English order of German clauses for an English target: "was" with a subject of its own, the polite
// imperative, the accusative of time and day adverbs at the clause end, "jetzt" and "hier" behind the
// object, the silent comma before a dependent question, and "ganz" before a noun of time.

#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;

// The words in their order, a silent one in brackets.
QString writtenOrder(TExpressionDe& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
        const TExprWordDe* w = s.GetWords()->GetWord(i);
        out << (w->ProducesOutput ? w->Text : u'(' + w->Text + u')');
    }
    return out.join(u' ');
}

// The words in their order.
QString wordOrder(TExpressionDe& s) {
    return testing::wordTexts(*s.GetWords()).join(u' ');
}

// The words that write output, in order.
QString writtenTexts(TExpressionDe& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        if (s.GetWords()->GetWord(i)->ProducesOutput) out << s.GetWords()->GetWord(i)->Text;
    return out.join(u' ');
}

TEST(GermanEnglishClauseOrder, EnglishOrderOfEverydayClauses) {
    struct Row {
        const char16_t* layout;
        const char16_t* expected;
    } rows[] = {
        // "was" before a subject of its own is the object: the verb goes behind "er"; no comma before
        // the dependent question.
        {u"{ ich:231 }@1:7 [ weiß:104/wissen ] ,+59+123 { was:231+133 }@1:7 { er:231 }@1:7 [ will:104/wollen ]",
         u"ich weiß (,) was er will"},
        // "wer" is the subject itself ("wer kommt"): it keeps the verb behind it.
        {u"{ ich:231 }@1:7 [ weiß:104/wissen ] ,+59+123 { wer:231+133 }@1:7 [ kommt:111/kommen ]",
         u"ich weiß (,) wer kommt"},
        // The polite imperative keeps the verb first, "Sie" is not written.
        {u"^Schließen:117/schließen { Sie:232 }@1:7 { die:247 Tür:11/Tür }@4:12", u"Schließen (Sie) die Tür"},
        // A question is no imperative.
        {u"^Schließen:117/schließen { Sie:232 }@1:7 { die:247 Tür:11/Tür }@4:12 ?", u"Schließen Sie die Tür"},
        // An accusative of time behind the verb goes behind the object and the phrases of place.
        {u"{ wir:231 }@1:7 [ besuchen:117/besuchen ] { nächstes:54 Wochenende:13/Wochenende }@4:12 "
         u"{ unsere:215 Großeltern:23/Großeltern }@4:12",
         u"wir besuchen unsere Großeltern nächstes Wochenende"},
        {u"{ die:247 Kinder:10/Kind }@1:7 [ spielten:134/spielen ] { den:247 ganzen:52 Nachmittag:13/Nachmittag }@4:12 "
         u"in:241#3 { dem:247 Garten:13/Garten }@3:5",
         u"die Kinder spielten in dem Garten den ganzen Nachmittag"},
        // Opening the clause it stays; without anything behind it too.
        {u"{ nächstes:54 Jahr:13/Jahr }@4:12 [ fahren:117/fahren ] { wir:231 }@1:7",
         u"nächstes Jahr wir fahren"},
        {u"{ er:231 }@1:7 [ arbeitet:111/arbeiten ] { jeden:219 Tag:13/Tag }@4:12", u"er arbeitet jeden Tag"},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        g.runSteps(s, testing::germanStep(u"ReorderFiniteVerb"),
                   testing::germanStep(u"ReorderVerbComplements"));
        EXPECT_EQ(writtenOrder(s), QString::fromUtf16(r.expected)) << QString::fromUtf16(r.layout).toStdString();
        EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    }
}

// "ganz" before a noun of time takes no English article ("den ganzen Nachmittag" all afternoon); before
// another noun the article stays ("das ganze Haus" the whole house).
TEST(GermanEnglishClauseOrder, WholeTimeSpanWithoutArticle) {
    struct Row {
        const char16_t* layout;
        int head;
        bool whole;
    } rows[] = {
        {u"{ den:247 ganzen:52 Nachmittag:13/Nachmittag }@4:12", 2, true},
        {u"{ die:247 ganze:51 Woche:11/Woche }@4:12", 2, true},
        {u"{ das:247 ganze:51 Haus:13/Haus }@4:12", 2, false},
        {u"{ den:247 langen:52 Nachmittag:13/Nachmittag }@4:12", 2, false},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        EXPECT_EQ(s.IsWholeTimeSpan(r.head), r.whole) << QString::fromUtf16(r.layout).toStdString();
    }
}

// English order: in a question the infinitive goes behind the subject after the modal; a day adverb right
// after the verb goes to the end of its clause when only a complement follows.
TEST(GermanEnglishClauseOrder, EnglishOrderOfQuestionsAndDayAdverbs) {
    struct Row {
        const char16_t* layout;
        const char16_t* expected;
    } rows[] = {
        {u"[ kannst:106+129 ] { du:231 }@1:7 { mir:233 }@3:17 [ helfen:99+130 ] ?", u"kannst du helfen mir"},
        {u"[ kannst:106+129 ] { du:231 }@1:7 { mir:233 }@3:17 [ helfen:99+130 ]", u"kannst helfen du mir"},
        {u"{ das:247 Wetter:13 }@1:7 [ ist:111 ] heute:250 schön:50", u"das Wetter ist schön heute"},
        {u"{ wir:231 }@1:7 [ gehen:100 ] morgen:250 in:241 { das:247 Kino:13 }@4:5",
         u"wir gehen in das Kino morgen"},
        // A question, a clause that goes on after a comma, and an adverb not after the verb stay.
        {u"{ wir:231 }@1:7 [ gehen:100 ] morgen:250 in:241 { das:247 Kino:13 }@4:5 ?",
         u"wir gehen morgen in das Kino"},
        {u"{ wir:231 }@1:7 [ gehen:100 ] heute:250 ,+59 weil:242+133 { es:231 }@1:7 [ regnet:111 ]",
         u"wir gehen heute , weil es regnet"},
        {u"heute:250 { wir:231 }@1:7 [ gehen:100 ] in:241 { das:247 Kino:13 }@4:5",
         u"heute wir gehen in das Kino"},
    };
    for (const Row& r : rows) {
        const QString layout = QString::fromUtf16(r.layout);
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        g.runStep(s, testing::germanStep(u"ReorderVerbComplements"));
        EXPECT_EQ(wordOrder(s), QString::fromUtf16(r.expected)) << layout.toStdString();
        EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    }
}

// "jetzt", "hier" and "dort" go behind an object at the clause end, not across a phrase with a
// preposition; after "gibt es" also in a question.
TEST(GermanEnglishClauseOrder, NowAndHereBehindTheObject) {
    struct Row {
        const char* name;
        const char16_t* layout;
        const char16_t* order;
    } rows[] = {
        {"hat jetzt keine Zeit", u"^er:231 hat:111/haben jetzt:250 { keine:215 Zeit:16 }@4f:12",
         u"er hat keine Zeit jetzt"},
        {"habe hier einen Hund", u"^ich:231 habe:103/haben hier:250 { einen:246 Hund:11 }@4m:12",
         u"ich habe einen Hund hier"},
        {"arbeitet jetzt in Berlin", u"^er:231 arbeitet:111 jetzt:250 in:241 { Berlin:12 }@3:5",
         u"er arbeitet jetzt in Berlin"},
        {"hat jetzt in a question", u"^hat:111/haben { er:231 }@1:7 jetzt:250 { keine:215 Zeit:16 }@4f:12 ?",
         u"hat er jetzt keine Zeit"},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.MoveDayAdverbsToClauseEnd();
        QString order = writtenTexts(s);
        order.remove(u" ?"_s);
        EXPECT_EQ(order, QString::fromUtf16(r.order)) << r.name;
    }
}

// The rules for an English target skip a sentence without the words they look for, known once for the
// sentence: a word in other capitals (where the rule ignores case) or with a sense number is still found.
// Outside the rules every rule looks at every sentence.
TEST(GermanEnglishClauseOrder, RulesFindTheirWordsInAnyCaseAndWithASenseNumber) {
    struct Row {
        const char* name;
        QString word;     // the word the rule looks for, third in "es steigt <word> <figure>"
        QString figure;
        QString expected; // the word's fixed rendering after the rules
    } rows[] = {
        {"a preposition before a figure", u"auf"_s, u"5"_s, u"to"_s},
        {"with a sense number", u"auf2"_s, u"5"_s, u"to"_s},
        {"in other capitals, where case counts", u"AUF"_s, u"5"_s, u""_s},
        {"half an hour", u"halb"_s, u"drei"_s, u"half past"_s},
        {"half an hour in capitals", u"HALB"_s, u"drei"_s, u"half past"_s},
        {"neither", u"bis"_s, u"5"_s, u""_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GermanSentences g;
        TExpressionDe& s = g.build([&](testing::SentenceBuilder& b) {
            b.word(u"es"_s, ClassDePersonalPronoun, CatPronoun)
                .word(u"steigt"_s, ClassDeThirdSingularOnly, CatVerb)
                .word(row.word, ClassDePreposition, CatPreposition)
                .word(row.figure, ClassDeCardinalNumeral, CatNumeral)
                .after(u"."_s);
        });
        EXPECT_TRUE(s.MayHoldWordOf(u"<nowhere>"));
        s.ApplyEnglishClauseRules();
        EXPECT_TRUE(s.MayHoldWordOf(u"<nowhere>"));
        EXPECT_EQ(s.GetWords()->GetWord(2)->FixedRendering.toStdString(), row.expected.toStdString());
    }
}

} // namespace
} // namespace wf
