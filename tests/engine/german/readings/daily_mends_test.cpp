// English order of everyday German clauses, second round: "was" with a subject of its own, the polite
// imperative, the accusative of time at the clause end and the silent comma before a dependent question.

#include "engine/german/expression.h"

#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;

// The words in their order, a silent one in brackets.
QString writtenOrder(TExpressionDe& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
        const TExprWordDe* w = s.GetWords()->GetWord(i);
        out << (w->ProducesOutput ? w->Text : u'(' + w->Text + u')');
    }
    return out.join(u' ');
}

TEST(GermanDailyMends, EnglishOrderOfEverydayClauses) {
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
        g.runSteps(s, 70, 71);
        EXPECT_EQ(writtenOrder(s), QString::fromUtf16(r.expected)) << QString::fromUtf16(r.layout).toStdString();
        EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    }
}

// "ganz" before a noun of time takes no English article ("den ganzen Nachmittag" all afternoon); before
// another noun the article stays ("das ganze Haus" the whole house).
TEST(GermanDailyMends, WholeTimeSpanWithoutArticle) {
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

} // namespace
} // namespace wf
