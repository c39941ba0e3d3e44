// The marking passes on sentences the normaliser and lookup prepared.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Stops the analysis before the join and then runs JoinNewspaperTitles by itself, so that the
// words can be recorded in between. "The" and "Times" at 2 and 3 become one word, leaving five of
// the six.
TEST(EnglishMarkingPipeline, NewspaperNameAfterNormalisation) {
    testing::EnglishPair en;
    en.pair.main({u"times_1 Mal *27"_s, u"read_7 lesen *50i"_s, u"day_1 Tag *11"_s});
    TExpressionEn* s = en.analyseThrough(u"I read The Times every day."_s, u"ResolvePrepositionsAndParticiples");
    ASSERT_NE(s, nullptr);
    // Taken before the join and printed only when the comparison below fails; it shows the capital
    // and sentence-start marks the step had to work with.
    QStringList dump;
    for (int i = 0; i < s->GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = s->GetWords()->WordAt(i);
        dump << u"%1[%2|%3|cap%4|ss%5]"_s.arg(w->Text, w->SourceToken, w->SurfaceText).arg(w->CapitalizedMark).arg(w->SentenceStart);
    }
    s->RunStep(u"JoinNewspaperTitles");
    QStringList after;
    for (int i = 0; i < s->GetWords()->GetCount(); ++i)
        after << s->GetWords()->WordAt(i)->Text;
    EXPECT_EQ(after.join(u'|'), u"I|read|The Times|every|day"_s) << dump.join(u' ').toStdString();
    EXPECT_EQ(s->GetWords()->WordAt(2)->FixedRendering, u"The Times"_s);
}

// A capital on the first word says nothing about a title, so "The Times" is not joined here. Four
// words means that The, Times, said and so are all still separate.
TEST(EnglishMarkingPipeline, NewspaperNameOpeningTheSentenceStays) {
    testing::EnglishPair en;
    en.pair.main({u"times_1 Mal *27"_s, u"said_7 sagen *50i"_s});
    TExpressionEn* s = en.analyseThrough(u"The Times said so."_s, u"JoinNewspaperTitles");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetWords()->GetCount(), 4);
}

} // namespace
} // namespace wf
