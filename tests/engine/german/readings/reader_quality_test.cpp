// English wording of everyday German clauses: places one goes to without an article ("zur Arbeit" to
// work) and "sich freuen auf" (look forward to).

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

// The preposition's English and whether the place's group goes without an article, by preposition, case
// and group.
TEST(GermanReaderQuality, PlacesWithoutArticle) {
    struct Row {
        const char* name;
        const char16_t* layout;
        const char16_t* rendering; // the preposition's fixed rendering
        bool bare;                 // the head (word 4) takes no English article
    } rows[] = {
        {"zur Arbeit", u"^ich:231 gehe:103/gehen zu:241 { der:247 Arbeit:16/Arbeit }@3f:5", u"to", true},
        {"in die Schule", u"^ich:231 gehe:103/gehen in2:241 { die:247 Schule:16/Schule }@4f:5", u"to", true},
        {"in der Schule", u"^ich:231 bin:103/sein in1:241 { der:247 Schule:16/Schule }@3f:5", u"at", true},
        {"im Bett", u"^ich:231 liege:103/liegen in1:241 { dem:247 Bett:13/Bett }@3n:5", u"in", true},
        {"bei der Arbeit", u"^ich:231 bin:103/sein bei:241 { der:247 Arbeit:16/Arbeit }@3f:5", u"at", true},
        {"nach der Schule", u"^ich:231 komme:103/kommen nach:241 { der:247 Schule:16/Schule }@3f:5", u"after",
         true},
        {"von der Arbeit", u"^ich:231 komme:103/kommen von:241 { der:247 Arbeit:16/Arbeit }@3f:5", u"from",
         true},
        {"another noun keeps its article",
         u"^ich:231 gehe:103/gehen zu:241 { dem:247 Bahnhof:11/Bahnhof }@3m:5", u"", false},
        {"another preposition", u"^ich:231 spiele:103/spielen mit:241 { der:247 Schule:16/Schule }@3f:5", u"",
         false},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.RenderInstitutionPlaces();
        EXPECT_EQ(s.GetWords()->GetWord(2)->FixedRendering, QString::fromUtf16(r.rendering)) << r.name;
        EXPECT_EQ(s.ReadsWithoutEnglishArticle(4), r.bare) << r.name;
    }
    // An adjective in the group: the place keeps its article ("zur neuen Schule" to the new school).
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"^ich:231 gehe:103/gehen zu:241 { der:247 neuen:50 Schule:16/Schule }@3f:5"_s);
    s.RenderInstitutionPlaces();
    EXPECT_TRUE(s.GetWords()->GetWord(2)->FixedRendering.isEmpty());
    EXPECT_FALSE(s.ReadsWithoutEnglishArticle(5));
}

// "sich freuen auf" with its object is be looking forward to; without "auf" the verb keeps its reading.
TEST(GermanReaderQuality, LookForwardTo) {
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
