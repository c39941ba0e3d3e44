// English renderings of German phrases for an English target: places one goes to without an article
// ("zur Arbeit" to work), and the first of two words a rendering joins with a slash.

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
TEST(GermanEnglishPhraseRenderings, PlacesWithoutArticle) {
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

// A rendering that joins words with a slash writes the first; a rendering without one, a word written with
// a slash and a word with a fixed rendering keep theirs.
TEST(GermanEnglishPhraseRenderings, SlashAlternatives) {
    struct Row {
        const char* name;
        const char16_t* layout;
        const char16_t* lookUp;   // the text word 1 is looked up as (none: left as built)
        const char16_t* fixed;    // word 1's fixed rendering before the rule (none: empty)
        const char16_t* expected; // word 1's main rendering after it
    } rows[] = {
        {"two words", u"^es:231 Aussicht:16/Aussicht", u"Aussicht", nullptr, u"prospect"},
        {"three words", u"^es:231 Zusage:16/Zusage", u"Zusage", nullptr, u"promise"},
        {"no slash", u"^es:231 Tisch:11/Tisch", u"Tisch", nullptr, u"table"},
        {"figures keep theirs", u"^es:231 Zeit:16/Zeit", u"Zeit", nullptr, u"24/7"},
        {"fixed rendering", u"^es:231 Aussicht:16/Aussicht", u"Aussicht", u"view", u"view"},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Aussicht_16 prospect/promise *1"_s, u"Tisch_11 table *1"_s, u"Zeit_16 24/7 *1"_s,
               u"Zusage_16 promise/pledge/commitment *1"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        TExprWordDe* w = s.GetWords()->GetWord(1);
        ASSERT_TRUE(w->LookUp(QString::fromUtf16(r.lookUp), false, false)) << r.name;
        if (r.fixed) w->FixedRendering = QString::fromUtf16(r.fixed);
        s.DropSlashAlternatives();
        QString main;
        w->GetMainTranslation(true, main);
        EXPECT_EQ(main.section(u'*', 0, 0).trimmed(), QString::fromUtf16(r.expected)) << r.name;
    }
}

} // namespace
} // namespace wf
