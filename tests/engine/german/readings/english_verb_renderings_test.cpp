// English renderings of German verb constructions for an English target: the present perfect of "sein"
// (negated, or with "schon einmal") and "sich freuen auf" (look forward to).

#include "engine/german/expression.h"

#include "foundation/language/language_table.h"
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

// The word's rendering; "" while it has none of its own (a built word renders its text).
QString ownRendering(TExpressionDe& s, int i) {
    TExprWordDe* w = s.GetWords()->GetWord(i);
    w->Translate = 1;
    QString main;
    w->GetMainTranslation(true, main);
    main = main.replace(u'|', u' ').trimmed();
    return main == w->Text ? QString() : main;
}

// The words that write output, in order.
QString writtenWords(TExpressionDe& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        if (s.GetWords()->GetWord(i)->ProducesOutput) out << s.GetWords()->GetWord(i)->Text;
    return out.join(u' ');
}

// The perfect of "sein" negated by "nicht" is the English present perfect; with a finished time or another
// verb it keeps its reading.
TEST(GermanEnglishVerbRenderings, NegatedPerfectOfSein) {
    struct Row {
        const char* name;
        const char16_t* layout;
        int participle;
        const char16_t* rendering; // the participle's rendering ("" unchanged: "be")
    } rows[] = {
        {"er ist nicht hier gewesen", u"^er:231 ist:111/sein gewesen:170/sein nicht:255 hier:250", 2,
         u"has not been"},
        {"ich bin nicht dort gewesen", u"^ich:231 bin:101/sein gewesen:170/sein nicht:255 dort:250", 2,
         u"have not been"},
        {"gestern: a finished time", u"^er:231 ist:111/sein gewesen:170/sein gestern:250 nicht:255 hier:250",
         2, u""},
        {"not negated", u"^er:231 ist:111/sein gewesen:170/sein hier:250", 2, u""},
        {"another participle", u"^er:231 ist:111/sein gekommen:170/kommen nicht:255", 2, u""},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"sein_50s be *8"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.GetWords()->GetWord(r.participle)->LookUp(u"sein"_s, false, false);
        if (s.WordIs(3, u"nicht"_s) || s.WordIs(4, u"nicht"_s))
            s.GetWords()->GetWord(r.participle)->Negation1 = 1;
        s.RenderPerfectOfExperience();
        // Unchanged, the participle keeps the reading it was given.
        EXPECT_EQ(ownRendering(s, r.participle), *r.rendering ? QString::fromUtf16(r.rendering) : u"be"_s)
            << r.name;
        if (*r.rendering) {
            EXPECT_EQ(s.GetWords()->GetWord(r.participle)->Negation1, 0) << r.name;
        }
    }
}

// "schon einmal" with "sein" is "have been ... before": "schon" falls silent, "einmal" says "before" at
// the clause end, and a city after "in" is the place one has been to.
TEST(GermanEnglishVerbRenderings, BeenBefore) {
    struct Row {
        const char* name;
        const char16_t* layout;
        int written; // the word that writes the verb
        int once;    // "einmal"
        const char16_t* rendering;
        const char16_t* order;
    } rows[] = {
        {"war schon einmal", u"^ich:231 war:120/sein schon:250 einmal:250 hier:250", 1, 3, u"have been",
         u"ich war hier einmal"},
        {"ist schon einmal gewesen", u"^er:231 ist:111/sein schon:250 gewesen:170/sein einmal:250 hier:250",
         3, 4, u"has been", u"er ist gewesen hier einmal"},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"sein_50s be *8"_s, u"einmal_69 once *5"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.GetWords()->GetWord(r.written)->LookUp(u"sein"_s, false, false);
        s.GetWords()->GetWord(r.once)->LookUp(u"einmal"_s, false, false);
        s.RenderPerfectOfExperience();
        EXPECT_EQ(ownRendering(s, r.written), QString::fromUtf16(r.rendering)) << r.name;
        EXPECT_EQ(writtenWords(s), QString::fromUtf16(r.order)) << r.name;
        const int last = s.GetWords()->GetCount() - 1;
        EXPECT_EQ(ownRendering(s, last), u"before"_s) << r.name;
    }
}

// "sich freuen auf" with its object is be looking forward to; without "auf" the verb keeps its reading.
TEST(GermanEnglishVerbRenderings, LookForwardTo) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"freuen_40r (sich) be happy *7"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"^ich:231 freue:103/freuen { mich:235 }@4:12 auf2:241 { das:247 Wochenende:13 }@4n:5"_s);
    s.GetWords()->GetWord(1)->LookUp(u"freuen"_s, false, false);
    s.RenderLookForwardTo();
    QString main;
    s.GetWords()->GetWord(1)->GetMainTranslation(true, main);
    EXPECT_EQ(main, u"be looking forward"_s);
    EXPECT_EQ(s.GetWords()->GetWord(3)->FixedRendering, u"to"_s);
    TExpressionDe& alone = buildGermanClauseSentence(g, u"^ich:231 freue:103/freuen { mich:235 }@4:12"_s);
    alone.GetWords()->GetWord(1)->LookUp(u"freuen"_s, false, false);
    alone.RenderLookForwardTo();
    alone.GetWords()->GetWord(1)->GetMainTranslation(true, main);
    EXPECT_EQ(main, u"be happy"_s);
}

} // namespace
} // namespace wf
