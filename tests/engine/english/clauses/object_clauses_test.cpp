// An object and its to-infinitive as a Polish subordinate clause ("chcę, żeby poszedł"), the
// pretend-to clause, and the distributive "a" of "twice a day".

#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::object_clauses_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// RunStep() and the clause routines are called on TExpressionEn, while the builder gives the base
// type. The reference leads to the builder's own sentence, so clauseState(b) shows what the call
// changed.
TExpressionEn& en(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// "<text before>text" per word with "p<person>" and "f<target form>" when set, the clause features in
// braces, "-" for a silent word and ":<kind>" on the first word of a group with a kind.
QString clauseState(EnglishBuilder& b) {
    QStringList items;
    for (int i = 0; i < b.words().GetCount(); ++i) {
        const TBaseExprWord* w = b.words().WordAt(i);
        // Nothing is put between the two parts, so the expected text shows the stored spacing too:
        // ", żeby " and "him" give ", żeby him". A missing blank in WordsBefore would fail the
        // comparison.
        QString line = w->WordsBefore + w->Text;
        QStringList bits;
        // The codes print in the order of this list, not in the order they were set. With all four
        // present the result is {147,195,203,204}, so {147,195,204} means that
        // FeatTenseFromVerbBefore is absent.
        for (TFeature f :
             {FeatReportedClauseOpener, FeatNoClauseComma, FeatTenseFromVerbBefore, FeatPersonFromVerbBefore})
            if (w->HasFeature(f)) bits << QString::number(FeatureCode(f));
        if (!bits.isEmpty()) line += u'{' + bits.join(u',') + u'}';
        if (w->PersonNumber > 0) line += u" p"_s + QString::number(w->PersonNumber);
        // The two limits differ: a person of 0 counts as unset, but a form code of 0 would be
        // printed, and a negative one means that no form was chosen.
        if (w->TargetFormCode >= 0) line += u" f"_s + QString::number(w->TargetFormCode);
        if (!w->ProducesOutput) line += u" -"_s;
        const TBaseExprGroup* g = w->GetGroup();
        // The kind is shown once per group, on its first word. The helpers' kinds print as 7 for
        // the subject, 12 for an object and 11 after a preposition; 10 appears when an object has
        // become the subject of the new clause.
        if (g && g->First == i && g->Kind != KindNoFunction)
            line += u":"_s + QString::number(GroupKindCode(g->Kind));
        items << line;
    }
    return items.join(u" | "_s);
}

// A targetPerson of 0 leaves the word's target person alone. The index is taken before the word is
// added, so the group covers exactly the new pronoun.
void pronoun(EnglishBuilder& b, const QString& t, testing::TKindArg kind, int targetPerson = 0) {
    const int at = b.words().GetCount();
    b.word(t, ClassEnPronoun, CatPronoun);
    if (targetPerson) b.targetPerson(targetPerson);
    b.group(at, at, GroupTypeNoun, kind);
}

// The class is the same for "want", "wants" and "pretended", so what tells the rows apart is the
// base form and the tense: 1 in the present sentences, 2 in the past ones.
void verb(EnglishBuilder& b, const QString& t, const QString& base, int tense) {
    b.word(t, ClassEnVerbThirdPerson, CatVerb).base(base).tense(tense).aspect(1);
}

// This adds two words, and base and tense go to the second one. After subject, verb and object,
// "to" has index 3 and the infinitive index 4, the numbers that the direct calls further down pass
// in.
void toInfinitive(EnglishBuilder& b, const QString& t) {
    b.word(u"to"_s, ClassEnParticle, CatNone)
        .word(t, ClassEnVerbBase, CatVerb)
        .base(t)
        .tense(TenseInfinitive);
}

// The step is a view that owns no text. The rows fill it with string literals, which live as long
// as the program, so the view stays valid.
struct ClauseRow {
    const char* name;
    int target;
    QStringView step;
    std::function<void(EnglishBuilder&)> build;
    QString expected;
};

TEST(EnglishObjectClauses, Cases) {
    const ClauseRow rows[] = {
        {"I want him to go: żeby before the object, now the clause's subject", TargetPolish,
         u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"want"_s, u"want"_s, 1);
             pronoun(b, u"him"_s, KindObject);
             toInfinitive(b, u"go"_s);
         },
         u"I:7 | want | , żeby him:10 | to | go p3 f11"_s},
        {"He wants me to go: the first person's conjunction, me silent", TargetPolish,
         u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s, KindSubject);
             verb(b, u"wants"_s, u"want"_s, 1);
             // The conjunction żebym already shows the first person, so the pronoun itself falls
             // silent. It still becomes the clause's subject, kind 10, and gives the verb person
             // 1.
             pronoun(b, u"me"_s, KindObject);
             toInfinitive(b, u"go"_s);
         },
         u"He:7 | wants | , żebym me -:10 | to | go p1 f11"_s},
        {"I want them to go: a plural subject", TargetPolish, u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"want"_s, u"want"_s, 1);
             // The group is built by hand because pronoun() cannot set Number. Subject and verb
             // take indexes 0 and 1, hence the fixed index 2 here.
             b.word(u"them"_s, ClassEnPronoun, CatPronoun)
                 .group(2, 2, GroupTypeNoun, KindObject, {}, [](TBaseExprGroup& g) { g.Number = 2; });
             toInfinitive(b, u"go"_s);
         },
         u"I:7 | want | , żeby them:10 | to | go p6 f11"_s},
        {"I want myself to go: a reflexive object makes no clause", TargetPolish, u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"want"_s, u"want"_s, 1);
             // A reflexive object names the same person as the subject, so it must not become a
             // new subject: it keeps kind 12 and the infinitive gets neither person nor form.
             pronoun(b, u"myself"_s, KindObject);
             toInfinitive(b, u"go"_s);
         },
         u"I:7 | want | myself:12 | to | go"_s},
        {"I count on him to come: żebyP, the conjunction before the verb", TargetPolish,
         u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"count"_s, u"count"_s, 1);
             b.word(u"on"_s, ClassEnPreposition, CatPreposition);
             // After a preposition the pronoun stays where it is with kind 11, since "on" still
             // needs it. The conjunction therefore goes in front of "come" and not in front of the
             // pronoun.
             pronoun(b, u"him"_s, KindPrepositional);
             toInfinitive(b, u"come"_s);
         },
         u"I:7 | count | on | him:11 | to | , żeby come p3 f11"_s},
        {"I count on you to come: you of the plural person 5", TargetPolish, u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"count"_s, u"count"_s, 1);
             b.word(u"on"_s, ClassEnPreposition, CatPreposition);
             // Person 5 picks the plural conjunction żebyście, yet the verb's person is still 2.
             // The number shows in the conjunction and not in PersonNumber.
             pronoun(b, u"you"_s, KindPrepositional, 5);
             toInfinitive(b, u"come"_s);
         },
         u"I:7 | count | on | you:11 | to | , żebyście come p2 f11"_s},
        {"I count on you to come: you of the combined code 36 keeps the conjunction as written", TargetPolish,
         u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"count"_s, u"count"_s, 1);
             b.word(u"on"_s, ClassEnPreposition, CatPreposition);
             // With the combined code the person is not settled, so no ending can be chosen and
             // the conjunction keeps its final P. The verb gets person 2 as in the row above.
             pronoun(b, u"you"_s, KindPrepositional, PersonUndecidedThird);
             toInfinitive(b, u"come"_s);
         },
         u"I:7 | count | on | you:11 | to | , żebyP come p2 f11"_s},
        {"She makes him laugh: make with a bare infinitive", TargetPolish, u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s, KindSubject);
             verb(b, u"makes"_s, u"make"_s, 1);
             pronoun(b, u"him"_s, KindObject);
             // There is no "to" in this sentence, so the verb stands right after the object at
             // index 3, and the clause has to be made without that word.
             b.word(u"laugh"_s, ClassEnVerbBase, CatVerb).tense(TenseInfinitive).dependent(1);
         },
         u"She:7 | makes | , żeby him:10 | laugh p3 f11"_s},
        {"She makes him a cake: no infinitive, no clause", TargetPolish, u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s, KindSubject);
             verb(b, u"makes"_s, u"make"_s, 1);
             pronoun(b, u"him"_s, KindObject);
             // A noun takes the place where the row above has its infinitive. "make" alone must
             // not open a clause, so both objects keep kind 12.
             b.word(u"cake"_s, ClassEnNounSingular, CatNoun).group(3, 3, GroupTypeNoun, KindObject);
         },
         u"She:7 | makes | him:12 | cake:12"_s},
        {"German: RenderWantSomebodyTo leaves I want him to go as it is", TargetGerman,
         u"RenderWantSomebodyTo",
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s, KindSubject);
             verb(b, u"want"_s, u"want"_s, 1);
             pronoun(b, u"him"_s, KindObject);
             // The sentence is the one from the first row and just the target differs, so any
             // change in the output would show that the step had acted for German.
             toInfinitive(b, u"go"_s);
         },
         u"I:7 | want | him:12 | to | go"_s},
        {"He pretended to sleep: że-clause, present form after a past verb", TargetPolish,
         u"RenderPretendToAsThatClause",
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s, KindSubject);
             // After a past verb the infinitive gets form 3 directly and no
             // FeatTenseFromVerbBefore. Taking the tense from "pretended" would put the sleeping
             // in the past as well.
             verb(b, u"pretended"_s, u"pretend"_s, 2);
             toInfinitive(b, u"sleep"_s);
         },
         u"He:7 | pretended | to - | , że sleep{147,195,204} f3"_s},
        {"He pretends to sleep: both tense marks", TargetPolish, u"RenderPretendToAsThatClause",
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s, KindSubject);
             verb(b, u"pretends"_s, u"pretend"_s, 1);
             // After a present verb no form is written. The verb gets both marks, 203 for the
             // tense and 204 for the person, in place of a fixed form.
             toInfinitive(b, u"sleep"_s);
         },
         u"He:7 | pretends | to - | , że sleep{147,195,203,204}"_s},
        {"He pretended to have slept: the perfect infinitive takes the past", TargetPolish,
         u"RenderPretendToAsThatClause",
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s, KindSubject);
             verb(b, u"pretended"_s, u"pretend"_s, 2);
             toInfinitive(b, u"slept"_s);
             // aspect() applies to the last word added, here "slept", so it has to follow the
             // helper. Aspect 3 changes the form from 3 to 2 compared with "He pretended to
             // sleep".
             b.aspect(3);
         },
         u"He:7 | pretended | to - | , że slept{147,195,204} f2"_s},
        {"German: He threatened to leave keeps its infinitive (no conjunction to carry a clause)",
         TargetGerman, u"RenderPretendToAsThatClause",
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s, KindSubject);
             verb(b, u"threatened"_s, u"threaten"_s, 2);
             toInfinitive(b, u"leave"_s);
         },
         u"He:7 | threatened | to | leave"_s},
    };
    for (const ClauseRow& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        row.build(b);
        // Each row names the step it tests, so the two steps can share one table and the state
        // printed next is the result of that step.
        en(b).RunStep(row.step);
        EXPECT_EQ(clauseState(b), row.expected);
    }
}

// The routine as the collocations call it for other targets: the comma alone (Hungarian "hogy"), the
// subject of a passive keeps its kind, the form from the governing verb outside infinitive mode.
TEST(EnglishObjectClauses, SubordinateClauseForOtherTargets) {
    // All three blocks use the same five words: I 0, want 1, him 2, to 3, go 4. The numbers 1, 4
    // and 2 in the calls below are the governing verb, the infinitive and the object.
    const auto build = [](EnglishBuilder& b) {
        pronoun(b, u"I"_s, KindSubject);
        verb(b, u"want"_s, u"want"_s, 2);
        pronoun(b, u"him"_s, KindObject);
        toInfinitive(b, u"go"_s);
    };
    {
        SCOPED_TRACE("German, infinitive mode");
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        build(b);
        en(b).BuildSubordinateClause(u"żeby"_s, 1, true, 4, 2);
        // The form is worked out with the same mapping the engine offers, so this check follows
        // the mapping table and does not pin a number as the Hungarian block does with 7.
        const int form = MapCaseCode(LanguageEnglish, LanguageGerman, 0, false, 0, 0, 2);
        EXPECT_EQ(clauseState(b), u"I:7 | want | , him:10 | to | go p3 f"_s + QString::number(form));
    }
    {
        SCOPED_TRACE("Hungarian, infinitive mode");
        EnglishText text(TargetHungarian);
        EnglishBuilder b(text);
        build(b);
        // The caller passes the Polish conjunction for Hungarian too. The result has to be ", hogy
        // ", so the word written depends on the target and not on the argument alone.
        en(b).MakeSubordinateClause(u"żeby"_s, 1, true, 4, 2);
        EXPECT_EQ(clauseState(b), u"I:7 | want | , hogy him:10 | to | go p3 f7"_s);
    }
    {
        SCOPED_TRACE("Polish, żebyC after a passive participle: dative subject, kind kept");
        EnglishText text(TargetPolish);
        EnglishBuilder b(text);
        build(b);
        // The voice is set on the finished word because verb() has no parameter for it. It must be
        // in place before the call, as it decides whether the object keeps its kind.
        b.words().WordAt(1)->Voice = 2;
        en(b).MakeSubordinateClause(u"żebyC"_s, 1, false, 4, 2);
        // In the two blocks above the object turns into kind 10. Here it stays an object and the
        // dative goes into TargetCase instead.
        EXPECT_EQ(b.words().WordAt(2)->GetGroup()->Kind, KindObject);
        EXPECT_EQ(b.words().WordAt(2)->GetGroup()->TargetCase, CaseDative);
        // The final C of żebyC steers the routine and must not reach the output. The conjunction
        // stands before the verb, not before the pronoun.
        EXPECT_EQ(b.words().WordAt(4)->WordsBefore, u", żeby "_s);
        // With infinitive mode off, the last two arguments are 1 and 2, equal to the aspect and
        // tense that verb() gave "want". The German block above, in infinitive mode, has 0 in the
        // aspect's place.
        EXPECT_EQ(b.words().WordAt(4)->TargetFormCode,
                  MapCaseCode(LanguageEnglish, LanguagePolish, 0, false, 0, 1, 2));
    }
}

TEST(EnglishObjectClauses, TwiceADayReadsAsPreposition) {
    EnglishText text(TargetGerman, {.Main = {u"a2_51 pro *61 $4"_s}});
    EnglishBuilder b(text);
    b.word(u"twice"_s, ClassEnAdverb, CatAdverb)
        .word(u"a"_s, ClassEnIndefiniteArticle, CatDeterminer)
        .word(u"day"_s, ClassEnNounSingular, CatNoun);
    // The article starts out inside the noun's group. Once it reads as a preposition it has to
    // leave, which is why the group is expected to begin at 2 afterwards.
    b.group(1, 2, GroupTypeNoun, KindNoFunction);
    en(b).MakeA2Preposition(1);
    const TBaseExprWord* a = b.words().WordAt(1);
    EXPECT_EQ(a->Text, u"a2"_s);
    EXPECT_EQ(a->Category, CatPreposition);
    EXPECT_TRUE(a->ProducesOutput);
    // The group is fetched through the noun after the call, since the call changes its bounds.
    // ASSERT stops the test on null, as the lines below read from the pointer.
    const TBaseExprGroup* g = b.words().WordAt(2)->GetGroup();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->First, 2);
    EXPECT_EQ(g->Kind, KindPrepositional);
    EXPECT_NE(g->TargetCase, CaseAccusative); // the accusative is Polish only
}

// German: a wanted action is a dass-clause ("Ich will, dass er geht"); its subject in the nominative, the
// verb finite in the tense of "want"; a reflexive object or another verb keeps the infinitive.
TEST(EnglishObjectClauses, GermanDassClause) {
    // The expected text of a made clause stops after "f", because the form number is computed in
    // the loop. Rows without a clause hold the complete text.
    const struct {
        const char* name;
        const char16_t* verb;
        const char16_t* base;
        const char16_t* object;
        bool made;
        const char16_t* expected;
    } rows[] = {
        {"I want him to go", u"want", u"want", u"him", true, u"I:7 | want | , dass him:10 | to - | go p3 f"},
        {"I expect them to go", u"expect", u"expect", u"them", true,
         u"I:7 | expect | , dass them:10 | to - | go p6 f"},
        {"I want myself to go", u"want", u"want", u"myself", false, u"I:7 | want | myself:12 | to | go"},
        {"I ask him to go", u"ask", u"ask", u"him", false, u"I:7 | ask | him:12 | to | go"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        pronoun(b, u"I"_s, KindSubject);
        verb(b, QString::fromUtf16(row.verb), QString::fromUtf16(row.base), 1);
        pronoun(b, QString::fromUtf16(row.object), KindObject);
        // toInfinitive() does not fit here: it sets TenseInfinitive, and these sentences need
        // TenseInfinitive2.
        b.word(u"to"_s, ClassEnParticle, CatNone)
            .word(u"go"_s, ClassEnVerbBase, CatVerb)
            .base(u"go"_s)
            .tense(TenseInfinitive2);
        // The argument is the index of "to": 3 after a one-word object, 4 in the next test, where
        // the object has an article. The return value tells whether the clause was made.
        EXPECT_EQ(en(b).RenderGermanDassClause(3), row.made);
        QString expected = QString::fromUtf16(row.expected);
        // The last two arguments are the aspect 1 and tense 1 given to the governing verb, so the
        // finite verb is expected in the tense of "want" or "expect".
        if (row.made)
            expected += QString::number(MapCaseCode(LanguageEnglish, LanguageGerman, 0, false, 0, 1, 1));
        EXPECT_EQ(clauseState(b), expected);
        if (row.made) {
            EXPECT_EQ(b.words().WordAt(2)->GetGroup()->TargetCase, CaseNominative);
            // The mark sits on the first word of the new clause. The next test shows that this can
            // be a different word from the one that carries the conjunction.
            EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatVerbFinalClauseStart));
        }
    }
}

TEST(EnglishObjectClauses, GermanDassBeforeTheWordAfterTheArticle) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text);
    pronoun(b, u"I"_s, KindSubject);
    verb(b, u"want"_s, u"want"_s, 1);
    b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
        .word(u"boy"_s, ClassEnNounSingular, CatNoun)
        .group(2, 3, GroupTypeNoun, KindObject);
    b.word(u"to"_s, ClassEnParticle, CatNone)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .base(u"go"_s)
        .tense(TenseInfinitive2);
    // ASSERT is used because the checks below make sense only for a clause that was made.
    ASSERT_TRUE(en(b).RenderGermanDassClause(4));
    // The object is "the boy", so two words share the work: the article at 2 carries the clause
    // mark but no text, and the conjunction is stored on "boy" at 3.
    EXPECT_EQ(b.words().WordAt(2)->WordsBefore, QString());
    EXPECT_EQ(b.words().WordAt(3)->WordsBefore, u", dass "_s);
    EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatVerbFinalClauseStart));
}

TEST(EnglishObjectClauses, GermanCommaBeforeNegatedZuInfinitive) {
    const struct {
        const char* name;
        int target;
        bool auxiliary;
        const char16_t* expected;
    } rows[] = {
        {"He tries not to go", TargetGerman, false, u"He:7 | tries | , not | to | go"},
        {"Polish: no comma", TargetPolish, false, u"He:7 | tries | not | to | go"},
        {"an auxiliary before not: no comma", TargetGerman, true, u"He:7 | tries | not | to | go"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        pronoun(b, u"He"_s, KindSubject);
        verb(b, u"tries"_s, u"try"_s, 1);
        // aux() applies to the word added last, so this must come before "not" is added. It turns
        // "tries" into the auxiliary that rules the comma out.
        if (row.auxiliary) b.aux();
        b.word(u"not"_s, ClassEnAdverb, CatAdverb);
        toInfinitive(b, u"go"_s);
        // The index is that of "to", while the comma goes to "not" one word earlier, so that the
        // negation stays with the infinitive: ", not to go".
        en(b).MarkGermanInfinitiveComma(3);
        // The repeated call has to notice the comma that is already there. Adding another one
        // would change the text before "not" and fail the first row.
        en(b).MarkGermanInfinitiveComma(3); // once only
        EXPECT_EQ(clauseState(b), QString::fromUtf16(row.expected));
    }
}

} // namespace
} // namespace wf::object_clauses_test
