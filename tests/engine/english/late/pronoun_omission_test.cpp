// Subject pronouns left out for the targets that let the subject drop; French "des" and "le".

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The code is captured by value, so the returned callback still works after this call has ended
// and can sit in a row's word list until the sentence is filled.
std::function<void(TExprWordEn&)> tense(int code) {
    return [code](TExprWordEn& w) { w.FormCode = code; };
}

// Which words produce output, as "1"/"0" per word.
QString outputs(Sentence& t) {
    // One character per word in sentence order, so the position of a wrong digit tells which word
    // differs. A nonzero ProducesOutput counts as "1".
    QString out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out += t.word(i)->ProducesOutput ? u'1' : u'0';
    return out;
}

TEST(EnglishPronounOmission, SubjectPronouns) {
    struct Row {
        const char* name;
        int target;
        bool omit;
        // Goes to EnPronounYouEnPl. With "you1 think", 0 gives "01" and 3 gives "11".
        int you;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* expected;
    };
    const std::vector<Row> rows = {
        {"I think: the verb alone",
         TargetPolish,
         true,
         0,
         {{u"I", ClassEnPronoun, CatPronoun}, {u"think", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"01"},
        {"the setting off keeps it",
         TargetPolish,
         false,
         0,
         {{u"I", ClassEnPronoun, CatPronoun}, {u"think", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"11"},
        {"you and I think: I stays",
         TargetPolish,
         true,
         0,
         {{u"you1", ClassEnPronoun, CatPronoun},
          {u"and", ClassNoOutput, CatConjunction},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"think", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}, {2, 2, KindSubject}},
         u"1111"},
        {"only I know: I stays",
         TargetPolish,
         true,
         0,
         {{u"only", ClassNoOutput, CatAdverb},
          {u"I", ClassEnPronoun, CatPronoun},
          {u"know", ClassEnVerbBase, CatVerb, tense(1)}},
         {{1, 1, KindSubject}},
         u"111"},
        {"he thinks: never left out",
         TargetPolish,
         true,
         0,
         {{u"he", ClassEnPronoun, CatPronoun}, {u"thinks", ClassEnVerbThirdPerson, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"11"},
        {"you: left out below choice 3",
         TargetPolish,
         true,
         0,
         {{u"you1", ClassEnPronoun, CatPronoun}, {u"think", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"01"},
        {"you: kept from choice 3",
         TargetPolish,
         true,
         3,
         {{u"you1", ClassEnPronoun, CatPronoun}, {u"think", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"11"},
        {"Italian with its setting",
         TargetItalian,
         true,
         0,
         {{u"we", ClassEnPronoun, CatPronoun}, {u"go", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"01"},
        {"German never",
         TargetGerman,
         true,
         0,
         {{u"we", ClassEnPronoun, CatPronoun}, {u"go", ClassEnVerbBase, CatVerb, tense(1)}},
         {{0, 0, KindSubject}},
         u"11"},
    };
    for (const Row& row : rows) {
        EnglishText text(row.target, {}, [&](TSettingsSnapshot& s) {
            // The Polish and the Italian setting get the same value, so the German row runs with
            // both switched on and still expects "11": there the target decides, not the setting.
            s.PlPomijajZaimkiOsoboweXxPl = row.omit;
            s.ItOmitPersonalPronounsXxIt = row.omit;
            s.EnPronounYouEnPl = row.you;
        });
        Sentence t(text, {}, {});
        t.add(row.words, row.groups);
        // The pass is called directly rather than through the whole analysis, so the group kinds
        // and form codes it reads have to come from the row.
        t.s->OmitSubjectPronouns();
        EXPECT_EQ(outputs(t), QString::fromUtf16(row.expected)) << row.name;
    }
}

// Before a number and a month name the preposition "on" is rendered by the French article: "on 5
// May" starts with "le". The two features on the words behind it tell the rule that a date
// follows.
TEST(EnglishPronounOmission, FrenchOnBeforeDayAndMonth) {
    EnglishText text(TargetFrench);
    Sentence t(text,
               {{u"on", ClassNoOutput, CatPreposition},
                {u"5", ClassEnNumeral, CatNumeral, [](TExprWordEn& w) { w.AddFeature(FeatNumberLike); }},
                {u"May", ClassEnNounSingular, CatNoun, [](TExprWordEn& w) { w.AddFeature(FeatMonthName); }}},
               {});
    t.s->SetFrenchArticles();
    EXPECT_EQ(t.word(0)->FixedRendering, u"le");

    // The same three words for German: the method may be called for another target and must then
    // leave the rendering empty.
    EnglishText german(TargetGerman);
    Sentence g(german,
               {{u"on", ClassNoOutput, CatPreposition},
                {u"5", ClassEnNumeral, CatNumeral, [](TExprWordEn& w) { w.AddFeature(FeatNumberLike); }},
                {u"May", ClassEnNounSingular, CatNoun, [](TExprWordEn& w) { w.AddFeature(FeatMonthName); }}},
               {});
    g.s->SetFrenchArticles();
    EXPECT_TRUE(g.word(0)->FixedRendering.isEmpty());
}

// The object group covers words 1 to 2, "the apples", so it has two words and the noun must get no
// text in front of it.
TEST(EnglishPronounOmission, FrenchPluralArticleNeedsAOneWordGroup) {
    EnglishText text(TargetFrench);
    Sentence t(text,
               {{u"eat", ClassEnVerbBase, CatVerb, tense(1)},
                {u"the", ClassEnDefiniteArticle, CatDeterminer},
                {u"apples", ClassEnNounPlural, CatNoun}},
               {{1, 2, KindObject}});
    // Marks the group as plural by hand, so that a missing plural cannot be the reason why the
    // noun gets no article.
    t.word(1)->GetGroup()->Number = 2;
    t.s->SetFrenchArticles();
    EXPECT_TRUE(t.word(2)->PreText.isEmpty());
}

} // namespace
} // namespace wf
