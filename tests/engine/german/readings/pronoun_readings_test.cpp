// The readings of German pronouns: a sentence-initial "Sie" read as "you" takes the polite person for an
// English target.

#include "engine/german/expression.h"

#include "foundation/language/language_table.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;

const int StepSetPronounGenders = testing::germanStep(u"SetPronounGenders");

// A sentence-initial "Sie" read as "you" with a plural verb ("Sie3") takes the polite person for English,
// so that its verb and reflexive agree ("You wash yourself"); other targets keep the reading as it is.
TEST(GermanPronounReadings, SieReadAsYouTakesThePolitePerson) {
    struct Row {
        const char16_t* pronoun;
        int target;
        int personNumber;
    } rows[] = {
        {u"Sie3", LanguageEnglish, 2},
        {u"Sie", LanguageEnglish, 2},
        {u"Sie2", LanguageEnglish, 0},
        {u"Sie3", LanguageFrench, 0},
    };
    for (const Row& r : rows) {
        GermanSentences g(nullptr, nullptr, r.target);
        const QString layout =
            u"{ "_s + QString::fromUtf16(r.pronoun) + u":231 }@1:7 [ waschen:100 ] { sich:234 }@4:12"_s;
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        g.runStep(s, StepSetPronounGenders);
        EXPECT_EQ(s.GetWords()->GetWord(0)->GetGroup()->TargetPersonNumber, r.personNumber)
            << layout.toStdString();
    }
}

} // namespace
} // namespace wf
