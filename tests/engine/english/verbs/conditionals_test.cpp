// Participle phrases as German relative clauses, gerund forms after prepositions, conditional clauses.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::conditionals_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// Builds the setter that a Word row takes as its optional fourth field, so a table can preset a
// mark the word class alone does not carry. The use is captured by value because the lambda is
// stored in the row and runs after this call has returned.
std::function<void(TExprWordEn&)> ed(int use) {
    return [use](TExprWordEn& w) { w.CategoryMark1 = use; };
}
// Same pattern for -ing words, but the use goes into CategoryMark2, so a participle and a gerund
// in one sentence, as in "being built", are set through separate fields.
std::function<void(TExprWordEn&)> ing(int use) {
    return [use](TExprWordEn& w) { w.CategoryMark2 = use; };
}
// Both fields are written on each run, so leaving out the person stores 0 explicitly. Tests pass a
// person only where the expected rendering has a personal ending.
std::function<void(TExprWordEn&)> verb(int tense, int person = 0) {
    return [tense, person](TExprWordEn& w) {
        w.FormCode = tense;
        w.PersonNumber = person;
    };
}

// Joins the text of each word in the list, silent ones included, since ProducesOutput is not
// consulted. One comparison therefore covers insertions, removals and order together.
QString texts(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// Before the pass the indexes are: the 0, book 1, written 2, by 3, Tom 4, is 5, good 6. Each call
// returns a new list, so the German and the Polish case start from identical words.
std::vector<Word> bookWrittenByTom() {
    return {
        {u"the", ClassEnDefiniteArticle, CatDeterminer}, {u"book", ClassEnNounSingular, CatNoun},
        {u"written", ClassEnEdForm, CatVerb, ed(1)},     {u"by", ClassNoOutput, CatPreposition},
        {u"Tom", ClassEnNounSingular, CatNoun},          {u"is", ClassEnVerbThirdPerson, CatVerb, verb(1)},
        {u"good", ClassEnAdjective, CatAdjective}};
}

TEST(EnglishConditionals, ParticiplePhraseBecomesRelativeClause) {
    EnglishText text(TargetGerman);
    Sentence t(text, {}, {});
    // The participle sits inside the subject group 0-2, behind its noun. The pass has to take it
    // out of that group before it can serve as the verb of a new clause.
    t.add(bookWrittenByTom(), {{0, 2, KindSubject}, {4, 4, KindPrepositional}, {6, 6, KindPredicative}});
    // The group reached through index -1 belongs to no real word. It is fetched before the pass so
    // that the same pointer can be inspected afterwards for stray writes.
    TBaseExprGroup* empty = t.s->GetWords()->GetWord(-1)->GetGroup();
    t.s->ExpandParticiplePhrase();
    // Three tokens are inserted: a comma at 2, the pronoun at 3 and a closing comma at 7. That
    // moves "written" from 2 to 4 and "is" from 5 to 8, and the later checks use these new
    // indexes.
    EXPECT_EQ(texts(t), u"the book , PRON2 written by Tom , is good");
    EXPECT_TRUE(t.word(8)->HasFeature(FeatClauseStart));
    // The subject group shrinks from 0-2 to 0-1, because "written" now belongs to the relative
    // clause.
    EXPECT_EQ(t.word(1)->GetGroup()->Last, 1);
    const TBaseExprGroup* pronoun = t.word(3)->GetGroup();
    EXPECT_EQ(pronoun->Kind, KindSubject);
    // The two chain flags sit on the pronoun's own group, which is separate from the group of
    // "book".
    EXPECT_TRUE(pronoun->HasFlag(GFlagChainGender1) && pronoun->HasFlag(GFlagChainNumber1));
    EXPECT_TRUE(t.word(3)->HasFeature(FeatVerbFinalClauseStart));
    // The opening is marked on two neighbouring words: the comma at 2 starts the clause, and the
    // pronoun at 3 asks for the verb-final order of a German relative clause.
    EXPECT_TRUE(t.word(2)->HasFeature(FeatClauseStart));
    const TBaseExprWord* participle = t.word(4);
    EXPECT_EQ(participle->TargetVoice, 3);
    EXPECT_EQ(participle->TargetFormCode, 1);
    EXPECT_TRUE(participle->HasFeature(FeatPersonFromSubjectNumber) &&
                participle->HasFeature(FeatRenderedAsVerb) && participle->HasFeature(FeatVerbFormDecided));
    // the list's shared empty group is left as it was
    EXPECT_EQ(empty->TargetVerbForm, 0);
    // Kind and bounds must still be those of a group that covers nothing; as the group is shared,
    // a value written here would be seen by each of its users.
    EXPECT_EQ(empty->Kind, KindNoFunction);
    EXPECT_EQ(empty->First, -1);


    // other targets keep the phrase
    EnglishText polish(TargetPolish);
    Sentence p(polish, {}, {});
    // The words are the same as in the German case, so an unchanged text shows that the target
    // language alone decides whether the clause is built.
    p.add(bookWrittenByTom(), {{0, 2, KindSubject}, {4, 4, KindPrepositional}});
    p.s->ExpandParticiplePhrase();
    EXPECT_EQ(texts(p), u"the book written by Tom is good");
}

TEST(EnglishConditionals, GermanGerunds) {
    EnglishText text(TargetGerman);
    // The prepositional group covers only the gerund at 1; the preposition at 0 stays outside it,
    // which is how the pass meets the phrase in each prepositional case of this test.
    Sentence without(
        text, {{u"without", ClassNoOutput, CatPreposition}, {u"asking", ClassEnIngForm, CatVerb, ing(2)}},
        {{1, 1, KindPrepositional}});
    without.s->RenderGerundsAndParticiples();
    EXPECT_EQ(without.word(1)->TargetFormCode, 19);
    EXPECT_TRUE(without.word(1)->HasFeature(FeatVerbFormDecided));

    Sentence way(text,
                 {{u"the", ClassEnDefiniteArticle, CatDeterminer},
                  {u"way", ClassEnNounSingular, CatNoun},
                  {u"of", ClassNoOutput, CatPreposition},
                  {u"doing", ClassEnIngForm, CatVerb, ing(2)},
                  {u"things", ClassEnNounPlural, CatNoun}},
                 {{0, 1, KindSubject}, {3, 3, KindPrepositional}, {4, 4, KindNominalObject}});
    way.s->RenderGerundsAndParticiples();
    // "of" is silenced, not removed, so "doing" is still word 3 and "things" still word 4 when the
    // next checks run.
    EXPECT_EQ(way.word(2)->ProducesOutput, 0);
    EXPECT_EQ(way.word(3)->TargetFormCode, 19);
    // The sentence has just three groups, so the 4 is a word index: it selects the group of
    // "things", the object of "doing".
    EXPECT_EQ(way.groupCase(4), CaseAccusative);

    Sentence being(text,
                   {{u"being", ClassEnIngForm, CatVerb, ing(2)}, {u"built", ClassEnEdForm, CatVerb, ed(1)}},
                   {{0, 1, KindSubject}});
    being.s->RenderGerundsAndParticiples();
    EXPECT_EQ(being.word(0)->ProducesOutput, 0);
    // With "being" silent, "built" has to express the passive by itself, so both the form code and
    // the voice are set on the participle.
    EXPECT_EQ(being.word(1)->TargetFormCode, 35);
    EXPECT_EQ(being.word(1)->TargetVoice, 99);

    EnglishText french(TargetFrench);
    Sentence before(
        french, {{u"before", ClassNoOutput, CatPreposition}, {u"leaving", ClassEnIngForm, CatVerb, ing(2)}},
        {{1, 1, KindPrepositional}});
    // Preposition plus -ing form is the same pattern as "without asking", yet French expects form
    // code 10 where German expects 19.
    before.s->RenderGerundsAndParticiples();
    EXPECT_EQ(before.word(1)->TargetFormCode, 10);
}

TEST(EnglishConditionals, ConditionalClauses) {
    EnglishText text(TargetGerman);
    Sentence unless(text,
                    {{u"I", ClassEnPronoun, CatPronoun},
                     {u"will", ClassNoOutput, CatVerb, verb(8)},
                     {u"go", ClassEnVerbBase, CatVerb, verb(9)},
                     {u"unless", ClassNoOutput, CatConjunction},
                     {u"he", ClassEnPronoun, CatPronoun},
                     {u"comes", ClassEnVerbThirdPerson, CatVerb, verb(1)}},
                    {{0, 0, KindSubject}, {4, 4, KindSubject}});
    unless.s->MarkConditionalClauses();
    // The conjunction's text is changed to a numbered entry, and the negation contained in
    // "unless" moves to the verb of its own clause, "comes" at 5, not to the main verb "go" at 2.
    EXPECT_EQ(unless.word(3)->Text, u"unless1");
    EXPECT_EQ(unless.word(5)->Negation1, 1);

    // German keeps the present after "when"; Polish takes the future
    Sentence whenGerman(text,
                        {{u"when", ClassNoOutput, CatConjunction},
                         {u"he", ClassEnPronoun, CatPronoun},
                         {u"comes", ClassEnVerbThirdPerson, CatVerb, verb(1)},
                         {u"we", ClassEnPronoun, CatPronoun},
                         {u"will", ClassNoOutput, CatVerb, verb(8)},
                         {u"eat", ClassEnVerbBase, CatVerb, verb(9)}},
                        {{1, 1, KindSubject}, {3, 3, KindSubject}});
    whenGerman.s->MarkConditionalClauses();
    EXPECT_EQ(whenGerman.word(2)->FormCode, 1);

    // These are the same six words as in the German sentence above, so the target is the only
    // difference between the two results.
    EnglishText polishWhen(TargetPolish);
    Sentence when(polishWhen,
                  {{u"when", ClassNoOutput, CatConjunction},
                   {u"he", ClassEnPronoun, CatPronoun},
                   {u"comes", ClassEnVerbThirdPerson, CatVerb, verb(1)},
                   {u"we", ClassEnPronoun, CatPronoun},
                   {u"will", ClassNoOutput, CatVerb, verb(8)},
                   {u"eat", ClassEnVerbBase, CatVerb, verb(9)}},
                  {{1, 1, KindSubject}, {3, 3, KindSubject}});
    when.s->MarkConditionalClauses();
    // The change is made in the source FormCode, which goes from 1 to 3, and not in
    // TargetFormCode.
    EXPECT_EQ(when.word(2)->FormCode, 3);

    // Without the main clause "we will eat" the present stays at 1 even for Polish, so "when"
    // alone is not enough to trigger the future.
    Sentence plain(polishWhen,
                   {{u"when", ClassNoOutput, CatConjunction},
                    {u"he", ClassEnPronoun, CatPronoun},
                    {u"comes", ClassEnVerbThirdPerson, CatVerb, verb(1)}},
                   {{1, 1, KindSubject}});
    plain.s->MarkConditionalClauses();
    EXPECT_EQ(plain.word(2)->FormCode, 1);

    EnglishText polish(TargetPolish);
    Sentence ifWent(polish,
                    {{u"if", ClassNoOutput, CatConjunction},
                     {u"I", ClassEnPronoun, CatPronoun},
                     {u"went", ClassEnPastForm, CatVerb, verb(2, 1)},
                     {u"I", ClassEnPronoun, CatPronoun},
                     {u"would", ClassNoOutput, CatVerb, verb(8)},
                     {u"stay", ClassEnVerbBase, CatVerb, verb(9)}},
                    {{1, 1, KindSubject}, {3, 3, KindSubject}});
    ifWent.s->MarkConditionalClauses();
    EXPECT_EQ(ifWent.word(0)->Text, u"if2");
    // Polish attaches the personal ending of the conditional to the conjunction: "gdyby" plus the
    // first person singular "m". The person matches the 1 given to "went", and the verb itself
    // receives only a form code.
    EXPECT_EQ(ifWent.word(0)->FixedRendering, u"gdybym");
    EXPECT_EQ(ifWent.word(2)->TargetFormCode, 11);

    Sentence soThat(polish,
                    {{u"so", ClassNoOutput, CatAdverb},
                     {u"that", ClassNoOutput, CatConjunction},
                     {u"you1", ClassEnPronoun, CatPronoun},
                     {u"can", ClassNoOutput, CatVerb, verb(8, 2)}},
                    {{2, 2, KindSubject}});
    soThat.s->MarkConditionalClauses();
    EXPECT_EQ(soThat.word(0)->ProducesOutput, 0);
    EXPECT_EQ(soThat.word(0)->WordClass, ClassEnParticle);
    // "That" carries the rendering for both words, which is why "so" is silenced. The ending "ś"
    // is the second person singular, matching the person 2 given to "can".
    EXPECT_EQ(soThat.word(1)->FixedRendering, u"abyś");
}

} // namespace
} // namespace wf::conditionals_test
