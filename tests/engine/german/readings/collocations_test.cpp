#include "engine/german/expression.h"

#include "engine/german/common/verb_sets.h"

#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;

const int StepApplyCollocations = testing::germanStep(u"ApplyCollocations");

QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// The first rendering of word i's first reading ("" when none).
QString firstRendering(TExpressionDe& s, int i) {
    TExprWordDe* w = s.GetWords()->GetWord(i);
    if (w->Meanings.GetCount() == 0) return {};
    const TTransDictionarySubentry* sub = w->Meanings.GetItem(0).Entry.Subentries.Items(0);
    if (!sub || sub->Meanings.Count() == 0) return {};
    const QStringList& texts = sub->Meanings.Items(0)->Translations;
    return texts.join(u' ');
}

int find(TExpressionDe& s, const QString& text) {
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        if (StripTrailingDigits(s.GetWords()->GetWord(i)->Text) == text) return i;
    return -1;
}

class GermanCollocations : public ::testing::Test {
protected:
    GermanCollocations() : pair(LanguageGerman, LanguageEnglish) {
        pair.main({u"er_60 he *50"_s, u"vor_61 before *51 $3"_s, u"vor1_61 before *51 $3"_s,
                   u"Angst_16 anxiety *1"_s, u"Hund_11 dog *1"_s, u"Katze_16 cat *1"_s,
                   u"zittern_40 tremble *7"_s, u"geben_52t give *6"_s, u"kommen_52s come *7"_s,
                   u"bellen_40 bark *7"_s})
            .reference({ref(u"zittert"_s, ClassDeThirdSingularOnly, u"zittern"_s),
                        ref(u"gibt"_s, ClassDeThirdSingularOnly, u"geben"_s),
                        ref(u"kommt"_s, ClassDeThirdSingularOnly, u"kommen"_s),
                        ref(u"bellt"_s, ClassDeThirdSingularOnly, u"bellen"_s)})
            .collocations({
                // No mark: a verb entry, never tried on the noun.
                u"Hund_ = hound"_s,
                // The first entry that fits wins.
                u"Hund_s. = doggy"_s,
                u"Hund_s. = pooch"_s,
                // An empty pattern matches wherever the part of speech and conditions fit.
                u"geben_ = hand over"_s,
                // "vi" without both transitivity marks on the word's readings is not tested.
                u"bellen_vi = yap"_s,
                // "D" under scope code 1 is searched as the subject.
                u"kommen_vi D = arrive"_s,
                // A preposition and "X" on a noun: the noun's own preposition.
                u"Angst_s. vor X = fear"_s,
                // An unknown mark: the entry is passed over.
                u"Katze_q. = kitty"_s,
            });
    }

    TExpressionDe& analyse(const QString& text, int lastStep = StepApplyCollocations) {
        lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
        GermanSentences& g = *lists.back();
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, lastStep);
        return s;
    }

    testing::InMemoryPair pair;
    std::vector<std::unique_ptr<GermanSentences>> lists;
};

TEST_F(GermanCollocations, EntriesByPartOfSpeechAndOrder) {
    struct Row {
        QString text;
        QString word;
        QString rendering;
        bool set; // feature 200 after the pass
    } rows[] = {
        {u"Der Hund bellt."_s, u"Hund"_s, u"doggy"_s, true},
        {u"Der Hund bellt."_s, u"bellt"_s, u"yap"_s, true},
        {u"Er gibt."_s, u"gibt"_s, u"hand over"_s, true},
        {u"Er kommt."_s, u"kommt"_s, u"arrive"_s, true},
        {u"Die Katze kommt."_s, u"Katze"_s, u"cat"_s, false},
        {u"Er zittert vor Angst."_s, u"Angst"_s, u"fear"_s, true},
    };
    for (const Row& row : rows) {
        TExpressionDe& s = analyse(row.text);
        const int i = find(s, row.word);
        ASSERT_GE(i, 0) << row.text.toStdString();
        EXPECT_EQ(firstRendering(s, i), row.rendering) << row.text.toStdString();
        EXPECT_EQ(s.WordHasFeature(i, FeatTranslationSetByRule), row.set) << row.text.toStdString();
    }
}

TEST_F(GermanCollocations, PrepositionAndXEntryKeepsItsTokenForTheNextSentence) {
    // The scope step drops "X" from the copy it matches with: the entry fits two sentences in a row.
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& first = g.split(u"Er zittert vor Angst. Er zittert vor Angst."_s);
    g.runSteps(first, 1, StepApplyCollocations);
    TExpressionDe& second = g.sentence(1);
    g.runSteps(second, 1, StepApplyCollocations);
    EXPECT_EQ(firstRendering(first, find(first, u"Angst"_s)), u"fear"_s);
    EXPECT_EQ(firstRendering(second, find(second, u"Angst"_s)), u"fear"_s);
}

TEST_F(GermanCollocations, PrepositionAndXNeedsTheGroupHead) {
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& s = g.split(u"Er zittert vor Angst."_s);
    g.runSteps(s, 1, StepApplyCollocations - 1);
    const int angst = find(s, u"Angst"_s);
    ASSERT_GE(angst, 0);
    s.GetWords()->GetWord(angst)->ExcludeFeature(FeatGroupHead);
    g.runStep(s, StepApplyCollocations);
    EXPECT_EQ(firstRendering(s, angst), u"anxiety"_s);
    EXPECT_FALSE(s.WordHasFeature(angst, FeatTranslationSetByRule));
}

TEST_F(GermanCollocations, RenderingSetByARuleIsKept) {
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& s = g.split(u"Er gibt."_s);
    g.runSteps(s, 1, StepApplyCollocations - 1);
    const int gibt = find(s, u"gibt"_s);
    ASSERT_GE(gibt, 0);
    s.GetWords()->GetWord(gibt)->AddFeature(FeatTranslationSetByRule);
    g.runStep(s, StepApplyCollocations);
    EXPECT_EQ(firstRendering(s, gibt), u"give"_s);
}

TEST(GermanCollocationMatch, WordAfterZuInfinitiveIsNotSoughtAtTheSentenceStart) {
    // "bitten D infzu$ sb": after the zu-infinitive the walk goes on behind it, never back to word 0,
    // where the subject would be a person.
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"bitten_52t ask *6"_s})
        .collocations({u"bitten_D infzu$ sb = ask a person"_s, u"bitten_D infzu$ = ask to"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = buildGermanClauseSentence(
        g, u"{ er:231+170+198 }@1:7 bittet:111/bitten { ihn:231+198 }@4:12 zu:241/zu kommen:150/kommen"_s);
    ASSERT_TRUE(s.LookUpWordAs(1, u"bitten"_s, QString(), ClassNotSet));
    s.GetWords()->GetWord(1)->SetWordClass(ClassDeThirdSingularOnly);
    s.GetWords()->GetWord(1)->BaseForm = u"bitten"_s;
    g.runStep(s, StepApplyCollocations);
    EXPECT_EQ(firstRendering(s, 1), u"ask to"_s);
}

} // namespace
} // namespace wf
