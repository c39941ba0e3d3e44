// The English sentence's analysis dump: the German layout, for a sentence built by hand (every part of
// the layout) and for one analysed from text.

#include "engine/english/analysis.h"
#include "engine/english/classes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishBuilder;
using testing::EnglishText;

// Five words and two groups are set by hand and the whole dump is compared as one string, so a
// changed space or a changed order of fields fails too.
TEST(EnglishDump, GroupsWordsAndClauseStartsInTheGermanLayout) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
    b.word(u"The"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"woman"_s, ClassEnNounSingular, CatNoun);
    // These values follow the class number as (pn:3,vt:1,va:2,Vox:1,neg:0). The zero is written
    // like the others, not left out.
    b.word(u"reads"_s, ClassEnVerbThirdPerson, CatVerb).set([](TExprWordEn& w) {
        w.PersonNumber = 3;
        w.FormCode = 1;
        w.Aspect = 2;
        w.Voice = 1;
        w.Negation1 = 0;
    });
    // The feature puts the single bar before this word; the double bar opens the sentence.
    b.word(u"when"_s, ClassEnConjunction, CatConjunction).features({FeatClauseStart});
    // The base form differs from the text on purpose: the dump shows it2.
    b.word(u"it"_s, ClassEnPronoun, CatPronoun).set([](TExprWordEn& w) { w.BaseForm = u"it2"_s; });
    // A noun group is written in braces and the verb group below in angle brackets. The last two
    // words belong to no group and stand bare.
    b.group(0, 1, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) {
        g.Gender = 2;
        g.CaseText = u"1"_s;
        g.TargetGender = 2;
        g.Number = 1;
        g.TargetCase = CaseNominative;
    });
    b.group(2, 2, GroupTypeVerb, KindEnglishPassive, {}, [](TBaseExprGroup& g) { g.VerbForm = 7; });
    b.sentence().DumpAnalysis();
    EXPECT_EQ(b.sentence().AnalysisText.toStdString(),
              "  ||  { (S)  (gender:2,fall:1,rdzdoc:2,lba:1,casus:1) The [116] woman [1] } "
              "< (VB)  (vc:7) reads [32] (pn:3,vt:1,va:2,Vox:1,neg:0) > "
              "  |  when [91] it2 [82] ");
}

TEST(EnglishDump, AnAnalysedSentenceListsItsWords) {
    testing::EnglishPair en;
    en.pair.main({u"the_56 der *60"_s, u"woman_1 Frau *12"_s, u"reads_1 liest"_s, u"book_1 Buch *13"_s,
                  u"a_56 ein *60"_s});
    en.list().SplitText(u"The woman reads a book."_s, true, 0, QString(), QString(), false, -1);
    ASSERT_EQ(en.list().GetCount(), 1);
    TBaseExpression* sentence = en.list().GetItem(0);
    // The three calls run in this order, and the dump is read only after the last.
    sentence->Analyze(0);
    sentence->Transfer();
    sentence->Finish();
    const QString dump = sentence->AnalysisText;
    EXPECT_TRUE(dump.startsWith(u"  ||  "_s)) << dump.toStdString();
    qsizetype from = 0;
    // Each search starts where the previous word was found, so the words must come in sentence
    // order. A missing word gives -1, which fails the check but leaves the start unchanged for the
    // next ones.
    for (const QString& word : {u"woman"_s, u"reads"_s, u"a"_s, u"book"_s}) {
        // The space and bracket tie the match to the end of a written word, so the a inside "reads
        // [" is not taken for the article.
        const qsizetype at = dump.indexOf(word + u" ["_s, from);
        EXPECT_GE(at, from) << word.toStdString() << " in " << dump.toStdString();
        if (at >= 0) from = at;
    }
}

} // namespace
} // namespace wf
