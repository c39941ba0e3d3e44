// Sentence structure on looked-up sentences: the conjunction "that" opens its clause by itself, a
// question followed by a dependent clause marks its auxiliary and verb, and "to" before the person given
// to is a bare German dative.

#include "engine/english/analysis.h"

#include "dictionary/lookup/reference_line.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"

#include <gtest/gtest.h>

namespace wf::sentence_structure_test {
namespace {

using namespace Qt::StringLiterals;

// The entry of "that" holds two readings in one string, parted by '#': "das" and "dass". The
// conjunction test below needs both, so that the analysis has a choice to make. Verbs stand here
// as headwords only, and their -s forms come from Forms.
const QStringList Lexicon = {
    u"do_8 tun *50t;machen *40t"_s, u"you_50 du *60"_s,        u"he_50 er *60"_s,
    u"she_50 sie *60a"_s,           u"it_50 es *60"_s,         u"me_50 ich *60"_s,
    u"him_50 er *60"_s,             u"where_52 wo *62"_s,      u"live_7 leben *40i"_s,
    u"know_6 wissen *50t $4"_s,     u"have_6 haben *50t"_s,    u"give_6 geben *50t $4"_s,
    u"to_51 zu *61 $3"_s,           u"come_7 kommen *50s"_s,   u"that_50 das *60a#52 dass *62"_s,
};

// Builds one reference line that leads from an inflected form to its headword: the form, a single
// backslash (escaped in the source), one character for the class, then the base. For "lives" that
// is lives, backslash, the character of ClassEnVerbThirdPerson, live.
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// Each base named here has its headword in Lexicon (do_8, live_7, give_6, come_7); a new form
// needs both its line here and its headword there.
const QStringList Forms = {
    ref(u"does"_s, ClassEnVerbThirdPerson, u"do"_s),
    ref(u"lives"_s, ClassEnVerbThirdPerson, u"live"_s),
    ref(u"gives"_s, ClassEnVerbThirdPerson, u"give"_s),
    ref(u"comes"_s, ClassEnVerbThirdPerson, u"come"_s),
};

// Loads the lexicon and the forms first, because the analysis looks its words up in them, then
// runs the steps as far as the one named by last. A caller sees the sentence as that step left it.
TExpressionEn* analyse(testing::EnglishPair& en, const QString& text, QStringView last) {
    en.pair.main(Lexicon).reference(Forms);
    return en.analyseThrough(text, last);
}

TEST(EnglishSentenceStructure, ThatConjunctionOpensItsClauseAlone) {
    testing::EnglishPair en(LanguageGerman);
    TExpressionEn* s = analyse(en, u"I know that he comes."_s, u"MarkClauseBoundaries");
    ASSERT_NE(s, nullptr);
    // The text "that4" shows that the analysis has already picked a reading and renamed the word.
    // The assertion stops the test here, since the checks on words 2 and 3 mean nothing if another
    // reading won.
    ASSERT_EQ(s->GetWords()->WordAt(2)->Text, u"that4"_s);
    EXPECT_FALSE(s->IsInNounGroup(2));
    EXPECT_TRUE(s->WordHasFeature(2, FeatClauseStart));
    // The subject after it opens no clause of its own: the verb-final mark of "dass" reaches the verb.
    EXPECT_FALSE(s->WordHasFeature(3, FeatClauseStart));
}

TEST(EnglishSentenceStructure, QuestionsMarkTheirAuxiliaryAndVerb) {
    const struct {
        const char* sentence;
        int auxiliary;
        int verb;
    } rows[] = {
        {"Do you know where he lives?", 0, 2},
        {"Do you know him?", 0, 2},
    };
    // In both rows the subject "you" stands between auxiliary 0 and verb 2. The row without a
    // dependent clause is the control: the marks must not depend on "where he lives".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        testing::EnglishPair en(LanguageGerman);
        TExpressionEn* s = analyse(en, QString::fromUtf8(row.sentence), u"AnalyzeQuestions");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->WordHasFeature(row.auxiliary, FeatQuestionAuxiliary));
        EXPECT_TRUE(s->WordHasFeature(row.verb, FeatQuestionVerb));
        // German asks without a counterpart of "do", so the auxiliary stays in the word list but
        // gives no output.
        EXPECT_FALSE(s->GetWords()->WordAt(row.auxiliary)->ProducesOutput);
    }
}

TEST(EnglishSentenceStructure, ToBeforeThePersonGivenToIsAGermanDative) {
    testing::EnglishPair en(LanguageGerman);
    TExpressionEn* s = analyse(en, u"She gives it to me."_s, u"SelectPrepositionTranslations");
    ASSERT_NE(s, nullptr);
    // Words count from 0: She, gives, it, to, me. The silent "to" leaves the dative to the group
    // of "me", which German shows by its case alone.
    ASSERT_EQ(s->GetWords()->WordAt(3)->Text, u"to"_s);
    EXPECT_FALSE(s->GetWords()->WordAt(3)->ProducesOutput);
    ASSERT_TRUE(s->IsInNounGroup(4));
    EXPECT_EQ(s->GetWords()->WordAt(4)->GetGroup()->TargetCase, CaseDative);
}

} // namespace
} // namespace wf::sentence_structure_test
