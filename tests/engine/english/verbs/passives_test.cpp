// Passive clauses restructured for the targets, and predicative particles.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::passives_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// Marks a form of "be" as the auxiliary of a passive, to go with a word set up by passive(). The
// tests give it the tense of the text, 1 for "is" and 2 for "was". The negation stays -1 unless a
// test passes one, as the Polish saying test does to see where it ends up.
std::function<void(TExprWordEn&)> aux(int tense, int negation = -1) {
    return [tense, negation](TExprWordEn& w) {
        w.FormCode = tense;
        w.Negation1 = negation;
        w.AuxiliaryMark = 1;
        w.AddFeature(FeatBeOfPassive);
    };
}
// Sets up the participle of a passive clause. The base form is turned into a QString before the
// lambda is made and captured by value, so the returned function does not depend on the caller's
// pointer. The tense is written on the participle as well as on the auxiliary, so both calls
// should get the same one: aux(2) goes with passive(u"give", 2).
std::function<void(TExprWordEn&)> passive(const char16_t* base, int tense = 1) {
    const QString b = QString::fromUtf16(base);
    return [b, tense](TExprWordEn& w) {
        w.BaseForm = b;
        w.Voice = 2;
        w.FormCode = tense;
        w.AddFeature(FeatPassiveParticiple);
    };
}
// Sets up the verb after "to". Form code 9 is the starting value that the German saying test later
// expects to be replaced by the tense of the auxiliary.
std::function<void(TExprWordEn&)> infinitive() {
    return [](TExprWordEn& w) {
        w.FormCode = 9;
        w.RuleValue6 = 1;
    };
}

// Reads the word list as it stands at the call, so moved and inserted words show in the result.
// Silent words are listed like the others: the German saying test finds "is" here although its
// ProducesOutput is 0.
QString texts(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// "He was given a book": the book is the subject, "he" a dative.
TEST(EnglishPassives, GivingVerbByTarget) {
    // The fields hold what differs between the targets. What holds for all four, such as the
    // nominative of the book, is checked in the loop without a field.
    struct Row {
        int target;
        TCase subjectCase;
        int verbPerson;
        int voice;
        QString before;
    };
    // French is the odd one out: it puts "on" before the dative and expects voice 99 where the
    // others expect 0. Spanish keeps the rest of the pattern but sets no case on the old subject.
    const std::vector<Row> rows = {
        {TargetGerman, CaseDative, 3, 0, QString()},
        {TargetPolish, CaseDative, 3, 0, QString()},
        {TargetFrench, CaseDative, 3, 99, u"on"_s},
        {TargetSpanish, CaseNone, 3, 0, QString()},
    };
    for (const Row& row : rows) {
        EnglishText text(row.target);
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"was", ClassEnPastForm, CatVerb, aux(2)},
                    {u"given", ClassEnPastParticiple, CatVerb, passive(u"give", 2)},
                    {u"a", ClassEnIndefiniteArticle, CatDeterminer},
                    {u"book", ClassEnNounSingular, CatNoun}},
                   {{0, 0, KindSubject}, {3, 4, KindObject}});
        t.s->RestructurePassives();
        // The groups are fetched after the pass by their input positions: word 0 is "he", word 3
        // is "a", the first word of the object group 3 to 4.
        const TBaseExprGroup* subject = t.word(0)->GetGroup();
        const TBaseExprGroup* book = t.word(3)->GetGroup();
        EXPECT_EQ(book->TargetCase, CaseNominative) << row.target;
        EXPECT_EQ(book->Kind, KindRetainedObject) << row.target;
        EXPECT_EQ(subject->Kind, KindDativeSubject) << row.target;
        EXPECT_EQ(subject->TargetCase, row.subjectCase) << row.target;
        // The verb agrees with the book and no longer with "he". Both are singular here, so the
        // plural test below is the one that tells the two apart.
        EXPECT_EQ(t.word(2)->PersonNumber, row.verbPerson) << row.target;
        EXPECT_EQ(t.word(2)->TargetVoice, row.voice) << row.target;
        EXPECT_TRUE(t.word(2)->HasFeature(FeatRelatedForward)) << row.target;
        // Joining with a bar shows the number of texts too: no text gives an empty string, which
        // equals QString(), and a second text after "on" would give "on|" and more.
        EXPECT_EQ(subject->TextsBefore.join(u'|'), row.before) << row.target;
    }
}

TEST(EnglishPassives, GivingVerbPluralObjectAndPronounObject) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"was", ClassEnPastForm, CatVerb, aux(2)},
                {u"given", ClassEnPastParticiple, CatVerb, passive(u"give", 2)},
                {u"books", ClassEnNounPlural, CatNoun}},
               {{0, 0, KindSubject}, {3, 3, KindObject}});
    // The group number is set by hand so that the agreement can be seen: a plural object must give
    // the verb person number 6, against 3 for "a book" above.
    t.word(3)->GetGroup()->Number = 2;
    t.s->RestructurePassives();
    EXPECT_EQ(t.word(2)->PersonNumber, 6);

    // a pronoun after the verb is no retained object
    Sentence u(text,
               {{u"it", ClassEnPronoun, CatPronoun},
                {u"was", ClassEnPastForm, CatVerb, aux(2)},
                {u"given", ClassEnPastParticiple, CatVerb, passive(u"give", 2)},
                {u"him", ClassEnPronoun, CatPronoun}},
               {{0, 0, KindSubject}, {3, 3, KindObject}});
    u.s->RestructurePassives();
    // The clause has the same layout as the one with "books", but neither group is recast: the
    // object does not become KindRetainedObject, and so the subject does not become
    // KindDativeSubject.
    EXPECT_EQ(u.word(3)->GetGroup()->Kind, KindObject);
    EXPECT_EQ(u.word(0)->GetGroup()->Kind, KindSubject);
}

// "He is said to be rich": "man sagt, dass er reich ist".
TEST(EnglishPassives, SayingVerbGerman) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"is", ClassEnVerbThirdPerson, CatVerb, aux(1)},
                {u"said", ClassEnPastParticiple, CatVerb, passive(u"say")},
                {u"to", ClassEnParticle, CatNone},
                {u"be", ClassEnVerbBase, CatVerb, infinitive()},
                {u"rich", ClassEnAdjective, CatAdjective}},
               {{0, 0, KindSubject}, {5, 5, KindPredicative}});
    t.s->RestructurePassives();
    // Six words become seven. "he" leaves position 0 and lands behind the inserted CONJ1, which
    // follows "to". The later checks use the new positions: "is" 0, "said" 1, "to" 2, CONJ1 3,
    // "he" 4, "be" 5, "rich" 6.
    EXPECT_EQ(texts(t), u"is said to CONJ1 he be rich");
    const TBaseExprWord* said = t.word(1);
    EXPECT_EQ(said->Text, u"said");
    // The main clause has lost its subject to the dependent clause, so the verb itself has to
    // carry the marks for "man" and for the missing nominative.
    EXPECT_TRUE(said->HasFeature(FeatGermanMan));
    EXPECT_TRUE(said->HasFeature(FeatNoNominativeSubject));
    EXPECT_TRUE(said->HasFeature(FeatImpersonalVerb));
    // Word 3 is the inserted conjunction. The clause marks sit on it and not on "he", since it
    // opens the dependent clause.
    EXPECT_TRUE(t.word(3)->HasFeature(FeatVerbFinalClauseStart));
    EXPECT_TRUE(t.word(3)->HasFeature(FeatClauseStart));
    // The infinitive came in with form code 9.
    EXPECT_EQ(t.word(5)->FormCode, 1); // "be" takes the tense of "is"
    EXPECT_TRUE(t.word(5)->HasFeature(FeatPersonFromVerbBefore));
    // the silent "is"
    EXPECT_EQ(t.word(0)->ProducesOutput, 0);
}

TEST(EnglishPassives, SayingVerbPolishAndNegation) {
    EnglishText text(TargetPolish);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"is", ClassEnVerbThirdPerson, CatVerb, aux(1, 1)},
                {u"said", ClassEnPastParticiple, CatVerb, passive(u"say")},
                {u"to", ClassEnParticle, CatNone},
                {u"be", ClassEnVerbBase, CatVerb, infinitive()},
                {u"rich", ClassEnAdjective, CatAdjective}},
               {{0, 0, KindSubject}, {5, 5, KindPredicative}});
    t.s->RestructurePassives();
    // For Polish "he" stays in front and only CONJ1 is inserted, so "said" keeps position 2 and
    // the conjunction is word 4.
    EXPECT_EQ(texts(t), u"he is said to CONJ1 be rich");
    const TBaseExprGroup* subject = t.word(0)->GetGroup();
    EXPECT_EQ(subject->TargetCase, CaseGenitive);
    // The old subject stays in the main clause as a phrase with "od", which is why it is checked
    // for the genitive and not for a nominative.
    EXPECT_EQ(subject->TextsBefore.join(u'|'), u"od");
    EXPECT_TRUE(t.word(4)->HasFeature(FeatCommaClauseStart));
    // The "man" mark belongs to the German rendering, so the same English clause must not get it
    // here.
    EXPECT_FALSE(t.word(2)->HasFeature(FeatGermanMan));
    // the passive "be" is silent and hands its negation to the verb
    EXPECT_EQ(t.word(1)->ProducesOutput, 0);
    // passive() sets no negation, so the 1 found here can only come from aux(1, 1). Without the
    // transfer the negation would be lost along with the silent "is".
    EXPECT_EQ(t.word(2)->Negation1, 1);
}

// Here the clause has no object group at all: what was told is the infinitive, and "she" is the
// person told, hence the dative.
TEST(EnglishPassives, TellingVerbWithInfinitive) {
    struct Row {
        int target;
        TCase subjectCase;
        int hVoice;
    };
    for (const Row& row : std::vector<Row>{
             {TargetGerman, CaseDative, 0}, {TargetPolish, CaseDative, 0}, {TargetFrench, CaseDative, 99}}) {
        EnglishText text(row.target);
        Sentence t(text,
                   {{u"she", ClassEnPronoun, CatPronoun},
                    {u"was", ClassEnPastForm, CatVerb, aux(2)},
                    {u"told", ClassEnPastParticiple, CatVerb, passive(u"tell", 2)},
                    {u"to", ClassEnParticle, CatNone},
                    {u"leave", ClassEnVerbBase, CatVerb, infinitive()}},
                   {{0, 0, KindSubject}});
        t.s->RestructurePassives();
        EXPECT_EQ(t.word(0)->GetGroup()->TargetCase, row.subjectCase) << row.target;
        EXPECT_TRUE(t.word(2)->HasFeature(FeatNoNominativeSubject)) << row.target;
        // The form of the infinitive is checked for Polish alone.
        if (row.target == TargetPolish) {
            EXPECT_EQ(t.word(4)->TargetFormCode, 27);
        }
        // The search may give a negative number or the participle's own position 2. The voice is
        // compared only when it finds another word, which also keeps a negative index out of
        // word().
        const int h = t.s->FindChainPartner(2, true);
        if (h >= 0 && h != 2) {
            EXPECT_EQ(t.word(h)->TargetVoice, row.hVoice) << row.target;
        }
    }
}

// The counterpart to the giving tests: the same verb and object in the active. "gave" has neither
// Voice 2 nor the participle mark, and there is no auxiliary, so the groups must keep their kind
// and case.
TEST(EnglishPassives, ClauseWithoutPassiveIsLeftAlone) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"gave", ClassEnPastForm, CatVerb,
                 [](TExprWordEn& w) {
                     w.FormCode = 2;
                     w.BaseForm = u"give"_s;
                 }},
                {u"a", ClassEnIndefiniteArticle, CatDeterminer},
                {u"book", ClassEnNounSingular, CatNoun}},
               {{0, 0, KindSubject}, {2, 3, KindObject}});
    t.s->RestructurePassives();
    EXPECT_EQ(t.word(2)->GetGroup()->Kind, KindObject);
    EXPECT_EQ(t.word(0)->GetGroup()->TargetCase, CaseNone);
}

TEST(EnglishPassives, PredicativeOver) {
    // "Game over": Polish renders the closing adverb as an adjective
    EnglishText text(TargetPolish);
    // The group covers "game" alone, so "over" stands outside it as the last word.
    Sentence t(text, {{u"game", ClassEnNounSingular, CatNoun}, {u"over", ClassNoOutput, CatAdverb}},
               {{0, 0, KindNoFunction}});
    t.s->JoinPredicativeParticles();
    EXPECT_TRUE(t.word(1)->HasFeature(FeatTranslationSetByRule));

    // The same two words for German must come through without the mark, which ties the rule to the
    // target and not to the English wording.
    EnglishText german(TargetGerman);
    Sentence g(german, {{u"game", ClassEnNounSingular, CatNoun}, {u"over", ClassNoOutput, CatAdverb}},
               {{0, 0, KindNoFunction}});
    g.s->JoinPredicativeParticles();
    EXPECT_FALSE(g.word(1)->HasFeature(FeatTranslationSetByRule));
}

} // namespace
} // namespace wf::passives_test
