// The late passes of the English analysis: Polish tenses after "said", "until" and "if", the negation a
// "don't think" hands on, the late word rules ("there is", "very much", "not yet", "I like", participle
// tenses) and the Polish verb aspect.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace wf::late_rules_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// A builder over an analysis sentence, so the passes can run on it.
struct Sentence {
    // The expression gets a raw pointer to the word list that the text holds, so the EnglishText
    // has to be declared before the Sentence and outlive it. The builder takes ownership of the
    // expression itself.
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    // The static cast holds because the constructor above puts a TExpressionEn into the builder.
    // The tests need the derived type, since the late passes are called on it and not on the
    // builder's sentence type.
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    // The index is a position in the current word list. After a pass has moved, merged or inserted
    // words, the same number may name another word, so checks made after a pass use the positions
    // of the new order.
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    // The argument is the position of a word, not the number of a group. Any member word leads to
    // its group, so after a reordering a test has to pick a word that belongs to the group it
    // wants to check.
    TBaseExprGroup* g(int i) { return b.words().GetWord(i)->GetGroup(); }
    // Joins the texts in list order with one space between them. Words without output are
    // included, because ProducesOutput is not consulted, so a silent comma or "not" still shows up
    // in an expected string.
    QString texts() {
        QStringList out;
        for (int i = 0; i < b.words().GetCount(); ++i)
            out << w(i)->Text;
        return out.join(u' ');
    }
    EnglishBuilder b;
};

// The verb after "that" gets a Polish form of its own, taken from its English tense: past 2 gives
// 1 and tense 4 gives 3. In the rows where the rule must not act, the target form stays at -1, the
// value for no form chosen.
TEST(EnglishLateRules, ReportedSpeechKeepsPolishTenses) {
    const struct {
        QString between;
        int tense;
        int aspect;
        int expected;
    } rows[] = {
        {u""_s, 2, 1, 1},        // "said that he went": present
        {u""_s, 4, 1, 3},        // "said that he would go": future
        {u"and"_s, 2, 1, -1},    // a conjunction closes the reported clause
        {u""_s, 2, 3, -1},       // a perfect keeps its own form
    };
    for (const auto& r : rows) {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"said"_s, ClassEnPastForm, CatVerb)
            .base(u"say"_s)
            .tense(2);
        t.b.word(u"that"_s, ClassEnConjunction, CatConjunction);
        if (!r.between.isEmpty()) t.b.word(r.between, ClassEnConjunction, CatConjunction);
        t.b.word(u"went"_s, ClassEnPastForm, CatVerb).base(u"go"_s).tense(r.tense).aspect(r.aspect);
        // The verb is the last word added, at index 3 without a word between and at index 4 when
        // "and" stands after "that". Taking the index from the count serves both shapes.
        const int verb = t.b.words().GetCount() - 1;
        t.s().KeepReportedSpeechTenses();
        EXPECT_EQ(t.w(verb)->TargetFormCode, r.expected) << r.tense << r.between.toStdString();
    }
}

// The layout is "wait" at 0, "until" at 1, the subject from 2 and the verb right behind it. For
// "the old train" the subject covers 2 to 4 and "arrives" is word 5. The pass has to skip the
// whole subject, however long it is, and then give the verb the future form 3.
TEST(EnglishLateRules, FutureAfterUntilReachesTheVerbAfterTheWholeSubject) {
    const struct {
        std::vector<QString> subject;
        int aspect;
        int target;
        int expected;
    } rows[] = {
        {{u"he"_s}, 1, TargetPolish, 3},
        {{u"the"_s, u"train"_s}, 1, TargetPolish, 3}, // the subject's last word is passed
        {{u"the"_s, u"old"_s, u"train"_s}, 1, TargetPolish, 3},
        {{u"the"_s, u"train"_s}, 3, TargetPolish, -1},  // perfect aspect
        {{u"the"_s, u"train"_s}, 1, TargetGerman, -1},  // Polish only
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        t.b.word(u"wait"_s, ClassEnVerbBase, CatVerb)
            .tense(7)
            .word(u"until"_s, ClassEnConjunction, CatConjunction);
        // Just "the" is told apart here, so "he" goes in as a singular noun like "train" and
        // "old". The subject is marked by the group set below, not by the classes of its words.
        for (const QString& word : r.subject)
            t.b.word(word, word == u"the" ? ClassEnDeterminingPronoun : ClassEnNounSingular,
                     word == u"the" ? CatDeterminer : CatNoun);
        // Taken before the verb is added, so that the group ends on the noun. The verb then stands
        // at last + 1, which is where the check looks for the future form.
        const int last = t.b.words().GetCount() - 1;
        t.b.group(2, last, GroupTypeNoun, KindSubject);
        t.b.word(u"arrives"_s, ClassEnVerbThirdPerson, CatVerb).base(u"arrive"_s).tense(1).aspect(r.aspect);
        t.s().SetFutureAfterUntil();
        EXPECT_EQ(t.w(last + 1)->TargetFormCode, r.expected) << r.subject.size();
        // The subject's last word must not receive the verb's form. The comparison accepts both 0
        // and -1, so it demands no particular empty value.
        EXPECT_LE(t.w(last)->TargetFormCode, 0);
    }
}

// The words are "I" 0, "think" 1, the opener 2, "he" 3 and "comes" 4. When the rule applies, the
// negation code of "think" is copied to "comes" unchanged, 1 as 1 and 2 as 2. A verb without a
// negation starts at -1.
TEST(EnglishLateRules, NegatedThinkHandsItsNegationToTheReportedVerb) {
    const struct {
        QString opener;
        int thinkNegation;
        int verbNegation;
        int expected;
    } rows[] = {
        {u"that"_s, 1, -1, 1},
        {u"that4"_s, 2, -1, 2},
        {u"that"_s, 3, -1, -1},     // codes 3, 5, 6 stay
        {u"that"_s, 1, 1, 1},       // the verb has its own
        {u"RELAT1"_s, 1, -1, -1},   // a relative word ends the scan
        {u"so"_s, 1, -1, -1},       // no opener: the clause is not reported
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman);
        Sentence t(text);
        t.b.word(u"I"_s, ClassEnPronoun, CatPronoun)
            .word(u"think"_s, ClassEnVerbBase, CatVerb)
            .base(u"think"_s)
            .tense(1)
            .negation(r.thinkNegation);
        t.b.word(r.opener, r.opener == u"RELAT1" ? ClassEnPronoun : ClassEnConjunction,
                 r.opener == u"RELAT1" ? CatPronoun : CatConjunction);
        t.b.word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"comes"_s, ClassEnVerbThirdPerson, CatVerb)
            .tense(1)
            .negation(r.verbNegation);
        t.s().MoveNegationFromThink();
        // A negation counts as moved if the row expects a code and the verb had none before. The
        // row where the verb has its own 1 also expects 1, yet nothing was handed over, so the
        // second condition keeps it out.
        const bool moved = r.expected >= 0 && r.verbNegation < 0;
        EXPECT_EQ(t.w(4)->Negation1, r.verbNegation < 0 ? r.expected : r.verbNegation) << r.opener.toStdString();
        // The original code stays on "think" even after the move. What changes is Negation2, which
        // goes from -1 to 0, so code that reads the negation of "think" has to look at both
        // fields.
        EXPECT_EQ(t.w(1)->Negation1, r.thinkNegation) << r.opener.toStdString();
        EXPECT_EQ(t.w(1)->Negation2, moved ? 0 : -1) << r.opener.toStdString();
    }
}

// The list starts as "there are many books here" and ends as "there are here many books". "here"
// takes index 2 and the object group shifts from 2–3 to 3–4, which is why the group is checked
// through word 3.
TEST(EnglishLateRules, ThereIsBecomesEsGibtForGerman) {
    EnglishText text(TargetGerman);
    Sentence t(text);
    t.b.word(u"there"_s, ClassEnAdverb, CatAdverb)
        .word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb)
        .base(u"be"_s)
        .tense(1);
    t.b.word(u"many"_s, ClassEnAdjectivalPronoun, CatDeterminer)
        .word(u"books"_s, ClassEnNounPlural, CatNoun)
        .group(2, 3, GroupTypeNoun, KindNoFunction);
    t.b.word(u"here"_s, ClassEnAdverb, CatAdverb);
    t.s().ApplyLateWordRules();
    EXPECT_EQ(t.w(0)->FixedRendering, u"es"_s);
    EXPECT_EQ(t.w(0)->TargetGender, 3);
    // English "are" agrees with the plural "books", but German "gibt" agrees with "es". The verb
    // therefore gets third person 3 whatever the number of the object, and the object goes into
    // the accusative.
    EXPECT_EQ(t.w(1)->TargetPersonNumber, 3);
    // The place word goes before the object: "es gibt hier viele Bücher".
    EXPECT_EQ(t.w(2)->Text, u"here"_s);
    EXPECT_EQ(t.w(3)->Text, u"many"_s);
    EXPECT_EQ(t.g(3)->TargetCase, CaseAccusative);
}

// Here the verb to be rendered as "geben" is the last of a chain and not the word next to "there".
// In "there has not been a fire" the chain runs over indices 1 to 3 and "been" at 3 takes the
// person. "has gone" contains no form of "be", so "there" keeps an empty rendering.
TEST(EnglishLateRules, ThereWithHaveBeenAndWillBe) {
    const struct {
        std::vector<QString> verbs;
        int rendered; // index of the verb rendered "geben"
    } rows[] = {
        {{u"has"_s, u"been"_s}, 2},
        {{u"has"_s, u"not"_s, u"been"_s}, 3},
        {{u"will"_s, u"be"_s}, 2},
        {{u"has"_s, u"gone"_s}, -1},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman);
        Sentence t(text);
        t.b.word(u"there"_s, ClassEnAdverb, CatAdverb);
        // "not" goes in as an adverb and the other chain words share one participle class, "has"
        // and "will" included. No tense is set either, so class and tense do not tell "has been"
        // from "has gone".
        for (const QString& v : r.verbs)
            t.b.word(v, v == u"not" ? ClassEnAdverb : ClassEnPastParticiple,
                     v == u"not" ? CatAdverb : CatVerb);
        t.b.word(u"a"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"fire"_s, ClassEnNounSingular, CatNoun);
        // The object is the last two words, so its group is found from the count, whatever the
        // length of the verb chain. In the checked rows its last word is still at n - 1 after the
        // pass.
        const int n = t.b.words().GetCount();
        t.b.group(n - 2, n - 1, GroupTypeNoun, KindNoFunction);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.w(0)->FixedRendering, r.rendered > 0 ? u"es"_s : QString()) << r.verbs.size();
        if (r.rendered > 0) {
            EXPECT_EQ(t.w(r.rendered)->TargetPersonNumber, 3);
            EXPECT_EQ(t.g(n - 1)->TargetCase, CaseAccusative);
        }
    }
}

// There are two outcomes that exclude each other. Either the verb gets fixed agreement, with
// RuleValue7 at 1 and a gender of 3 or 4 in RuleValue8, or it agrees with a subject behind it,
// with FeatSubjectAfterVerb set and both values left at -1.
TEST(EnglishLateRules, ThereWasAgreement) {
    const struct {
        int target;
        QString next;
        testing::TKindArg groupKind;
        int gender;
        bool before;
    } rows[] = {
        {TargetGerman, u"a"_s, 0, 3, false},
        {TargetPolish, u"nothing"_s, -1, 4, false},
        // Polish "there was a fire ...": the existence rule makes "a fire" the subject first.
        {TargetPolish, u"a"_s, 0, -1, true},
        {TargetGerman, u"a"_s, KindSubject, -1, true},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        t.b.word(u"there"_s, ClassEnAdverb, CatAdverb)
            .word(u"was"_s, ClassEnPastForm, CatVerb)
            .base(u"be"_s)
            .tense(2);
        // A row with KindNone gets a lone pronoun such as "nothing" and no group at all. The other
        // rows get an article and "fire" in a group of the given kind, so the rule is tried on
        // both shapes of what follows "was".
        if (r.groupKind == KindNone) {
            t.b.word(r.next, ClassEnPronoun, CatPronoun);
        } else {
            t.b.word(r.next, ClassEnDeterminingPronoun, CatDeterminer)
                .word(u"fire"_s, ClassEnNounSingular, CatNoun);
            t.b.group(2, 3, GroupTypeNoun, r.groupKind);
        }
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.w(1)->RuleValue8, r.gender) << r.target;
        // RuleValue7 moves together with the gender. German "there was a fire" gives 1 and 3
        // without the feature, but once the group is already a subject both values stay -1 and the
        // feature is set instead.
        EXPECT_EQ(t.w(1)->RuleValue7, r.before ? -1 : 1) << r.target;
        EXPECT_EQ(t.w(1)->HasFeature(FeatSubjectAfterVerb), r.before) << r.target;
    }
}

// The negation starts on the verb as code 1. After the rule the verb has 0 in Negation2 and
// "there" at index 0 has 1, so the negation is carried by the first word, in line with Italian
// "non c'è", where "non" stands before "ci".
TEST(EnglishLateRules, ItalianThereIsCiAndTakesTheNegation) {
    EnglishText text(TargetItalian);
    Sentence t(text);
    t.b.word(u"there"_s, ClassEnAdverb, CatAdverb)
        .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
        .base(u"be"_s)
        .tense(1)
        .negation(1);
    t.b.word(u"not"_s, ClassEnAdverb, CatAdverb)
        .word(u"a"_s, ClassEnDeterminingPronoun, CatDeterminer)
        .word(u"fire"_s, ClassEnNounSingular, CatNoun);
    t.b.group(3, 4, GroupTypeNoun, KindNoFunction);
    t.s().ApplyLateWordRules();
    EXPECT_EQ(t.w(0)->TargetGender, 4);
    EXPECT_EQ(t.w(1)->Negation2, 0);
    EXPECT_EQ(t.w(0)->Negation2, 1);
}

// Polish has no counterpart for "there" in such sentences, so the word loses its output in both
// cases and the noun group becomes the subject. The two cases differ in the case of that group and
// in how the verb agrees.
TEST(EnglishLateRules, PolishThereIsGivesSubjectOrNoOutput) {
    // "there is a cat on the roof": the cat becomes the subject.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"there"_s, ClassEnAdverb, CatAdverb)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .base(u"be"_s)
            .tense(1)
            .person(36);
        t.b.word(u"a"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"cat"_s, ClassEnNounSingular, CatNoun)
            .group(2, 3, GroupTypeNoun, KindNoFunction);
        t.b.word(u"on"_s, ClassEnPreposition, CatPreposition)
            .word(u"the"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"roof"_s, ClassEnNounSingular, CatNoun);
        // The group begins at "the" and leaves the preposition at index 4 outside. Its
        // prepositional kind sets it apart from the cat's group at 2–3, which has no function yet
        // and is the one expected to become the subject.
        t.b.group(5, 6, GroupTypeNoun, KindPrepositional);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.w(0)->ProducesOutput, 0);
        EXPECT_EQ(t.g(3)->Kind, KindSubject);
        EXPECT_TRUE(t.w(1)->HasFeature(FeatSubjectAfterVerb));
    }
    // "there is no time": genitive, neuter agreement.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"there"_s, ClassEnAdverb, CatAdverb)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .base(u"be"_s)
            .tense(1);
        // "no" stays outside the group, which holds just "time" at index 3. The checks below
        // therefore reach the group through word 3 and not through word 2.
        t.b.word(u"no"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"time"_s, ClassEnNounSingular, CatNoun)
            .group(3, 3, GroupTypeNoun, KindNoFunction);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.w(0)->ProducesOutput, 0);
        EXPECT_EQ(t.g(3)->Kind, KindSubject);
        EXPECT_EQ(t.g(3)->TargetCase, CaseGenitive);
        EXPECT_EQ(t.w(1)->RuleValue8, 4);
    }
}

TEST(EnglishLateRules, VeryMuchInBothContexts) {
    const struct {
        std::vector<std::pair<QString, TEnClass>> words; // text, class
        QString expected;
    } rows[] = {
        {{{u"I"_s, ClassEnPronoun},
          {u"like"_s, ClassEnVerbBase},
          {u"it"_s, ClassEnPronoun},
          {u"very"_s, ClassEnAdverb},
          {u"much"_s, ClassEnAdverb}},
         u"I like it verymuch1"_s},
        {{{u"he"_s, ClassEnPronoun},
          {u"is"_s, ClassEnVerbThirdPerson},
          {u"very"_s, ClassEnAdverb},
          {u"much"_s, ClassEnAdverb},
          {u"loved"_s, ClassEnPastParticiple}},
         u"he is verymuch1 loved"_s},
        {{{u"very"_s, ClassEnAdverb},
          {u"much"_s, ClassEnAdverb},
          {u"the"_s, ClassEnDeterminingPronoun},
          {u"best"_s, ClassEnSuperlative}},
         u"verymuch1 the best"_s},
        {{{u"it"_s, ClassEnPronoun},
          {u"is"_s, ClassEnVerbThirdPerson},
          {u"very"_s, ClassEnAdverb},
          {u"much"_s, ClassEnAdverb},
          {u"better"_s, ClassEnComparative}},
         u"it is very much better"_s},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman);
        Sentence t(text);
        // Verbs and pronouns get their own category and all the rest become adverbs, even "the",
        // "best", "loved" and "better". What distinguishes the rows after "very much" is therefore
        // the word class and the text, not the category.
        for (const auto& [word, cls] : r.words)
            t.b.word(word, cls,
                     cls == ClassEnVerbBase || cls == ClassEnVerbThirdPerson ? CatVerb
                     : cls == ClassEnPronoun                                 ? CatPronoun
                                                                             : CatAdverb);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.texts(), r.expected);
    }
}

// "not" and "yet" end up side by side with "yet" first, the order of German "noch nicht". This
// holds whether "yet" stood directly behind the negation or at the end of the clause with a
// participle between them.
TEST(EnglishLateRules, NotYetBecomesYetNot) {
    EnglishText text(TargetGerman);
    Sentence t(text);
    t.b.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"has"_s, ClassEnVerbThirdPerson, CatVerb)
        .word(u"not"_s, ClassEnAdverb, CatAdverb);
    t.b.word(u"yet"_s, ClassEnAdverb, CatAdverb).word(u"come"_s, ClassEnPastParticiple, CatVerb);
    t.s().ApplyLateWordRules();
    EXPECT_EQ(t.texts(), u"he has yet not come"_s);
    // "has not come yet": "yet" comes to the negation; a finite verb between keeps them apart.
    for (const bool finite : {false, true}) {
        EnglishText other(TargetGerman);
        Sentence v(other);
        v.b.word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"has"_s, ClassEnVerbThirdPerson, CatVerb)
            .tense(1)
            .word(u"not"_s, ClassEnAdverb, CatAdverb);
        v.b.word(u"come"_s, ClassEnPastParticiple, CatVerb).ed(EdUseVerbal);
        // The modifiers act on the word added last, so this turns "come" into a finite verb while
        // its text stays the same. The two runs differ in class and tense alone, which shows that
        // the rule looks at the kind of verb and not at its spelling.
        if (finite) v.b.tense(1).set([](TExprWordEn& w) { w.WordClass = ClassEnVerbThirdPerson; });
        v.b.word(u"yet"_s, ClassEnAdverb, CatAdverb);
        v.s().ApplyLateWordRules();
        EXPECT_EQ(v.texts(), finite ? u"he has not come yet"_s : u"he has yet not come"_s);
    }
    // A silent "not" stays.
    EnglishText text2(TargetGerman);
    // The variable is named u, which does not disturb the literals below: a u directly before a
    // quote is read as the string prefix, and u.b as the variable. noOutput has to follow "not" at
    // once, before "yet" becomes the last word.
    Sentence u(text2);
    u.b.word(u"not"_s, ClassEnAdverb, CatAdverb).noOutput().word(u"yet"_s, ClassEnAdverb, CatAdverb);
    u.s().ApplyLateWordRules();
    EXPECT_EQ(u.texts(), u"not yet"_s);
}

// The -ing form enters with form code 32, the code that the participle rows further down expect
// for ing use 2. The rule leaves its result in the target form, 19, and sets FeatVerbFormDecided
// to mark that the choice has been made.
TEST(EnglishLateRules, ContinueWithANominalIngForm) {
    EnglishText text(TargetGerman);
    Sentence t(text);
    t.b.word(u"continue"_s, ClassEnVerbBase, CatVerb)
        .tense(7)
        .word(u"reading"_s, ClassEnIngForm, CatVerb)
        .ing(IngUseNominal)
        .tense(32);
    t.s().ApplyLateWordRules();
    EXPECT_EQ(t.w(1)->TargetFormCode, 19);
    EXPECT_TRUE(t.w(1)->HasFeature(FeatVerbFormDecided));
}

TEST(EnglishLateRules, ILikeBecomesPleasesMe) {
    const struct {
        int target;
        QString subject;
        bool changed;
    } rows[] = {
        {TargetGerman, u"I"_s, true},
        {TargetItalian, u"they"_s, true},
        {TargetPolish, u"I"_s, false},
        {TargetGerman, u"John"_s, false},
    };
    for (const auto& r : rows) {
        // The dictionary entry provides "like1a", the base form that the turned verb changes to.
        // The verb starts with "like1", which the test sets directly.
        EnglishText text(r.target, {.Main = {u"like1a_1 gefallen *52"_s}});
        Sentence t(text);
        // "John" is entered with the same pronoun class and the same group as "I" and "they". The
        // row that must stay unchanged thus differs in the text of the subject and in nothing
        // else.
        t.b.word(r.subject, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        t.b.word(u"like"_s, ClassEnVerbBase, CatVerb).base(u"like1"_s).tense(1);
        t.b.word(u"the"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .group(2, 3, GroupTypeNoun, KindObject);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.g(0)->Kind, r.changed ? KindInfinitiveClauseSubject : KindSubject)
            << r.subject.toStdString();
        EXPECT_EQ(t.g(0)->TargetCase, r.changed ? CaseDative : CaseNone) << r.subject.toStdString();
        EXPECT_EQ(t.w(1)->TargetPersonNumber, r.changed ? 36 : 0) << r.subject.toStdString();
        // Both features are needed together: one takes the person from the subject's number, the
        // other makes the search for that subject run forward, since it now stands behind the
        // verb. The expected value is a single bool, so in the unchanged rows it is enough that
        // one of them is missing.
        EXPECT_EQ(t.w(1)->HasFeature(FeatPersonFromSubjectNumber) &&
                      t.w(1)->HasFeature(FeatSubjectSearchForward),
                  r.changed)
            << r.subject.toStdString();
        EXPECT_EQ(t.w(1)->BaseForm, r.changed ? u"like1a"_s : u"like1"_s) << r.subject.toStdString();
        EXPECT_EQ(t.g(3)->TargetCase, r.changed ? CaseNominative : CaseNone) << r.subject.toStdString();
    }
}

// Two rules share one sentence. "and" at index 1 takes form and person from the verb before it,
// and the participles from index 2 on get form codes from their use marks. After "having" the ing
// uses 1 and 3 both give 34, while without that feature they give 30 and 33.
TEST(EnglishLateRules, ClauseTenseWordsAndParticipleTenses) {
    EnglishText text(TargetPolish);
    Sentence t(text);
    // The form code 2 and the target form 5 differ on purpose of the check: "and" must end with 2
    // in one field and 5 in the other, so the two values have to be copied separately.
    t.b.word(u"went"_s, ClassEnPastForm, CatVerb).tense(2).targetForm(5).person(3).targetPerson(3);
    t.b.word(u"and"_s, ClassEnConjunction, CatConjunction)
        .features({FeatTenseFromVerbBefore, FeatPersonFromVerbBefore});
    const struct {
        int ed, ing;
        std::initializer_list<TFeature> features;
        int expected;
    } rows[] = {
        {1, 0, {}, 31},
        {1, 0, {FeatNoNominativeSubject}, 0},
        {2, 0, {}, 2},
        {0, 2, {}, 32},
        {0, 1, {FeatParticipleAfterHaving}, 34},
        {0, 3, {FeatParticipleAfterHaving}, 34},
        {0, 1, {}, 30},
        {0, 3, {}, 33},
    };
    // Each row adds one word with the same text and the -ing class, even the rows with an ed use.
    // The expected code thus depends on the ed and ing marks and the features. Row k becomes word
    // k + 2, behind "went" and "and".
    for (const auto& r : rows)
        t.b.word(u"x"_s, ClassEnIngForm, CatVerb).ed(r.ed).ing(r.ing).features(r.features);
    t.s().ApplyLateWordRules();
    EXPECT_EQ(t.w(1)->FormCode, 2);
    EXPECT_EQ(t.w(1)->TargetFormCode, 5);
    EXPECT_EQ(t.w(1)->PersonNumber, 3);
    EXPECT_EQ(t.w(1)->TargetPersonNumber, 3);
    // The offset of 2 skips "went" and "and". It holds because the rules run here neither insert
    // nor move words, so the rows are still in their original order.
    for (size_t k = 0; k < std::size(rows); ++k)
        EXPECT_EQ(t.w(int(k) + 2)->FormCode, rows[k].expected) << k;
}

// The text is created once and shared by both sentences, because Terms belongs to its word list
// and outlives a single sentence. Two runs over "web sites" must leave one entry, stored as the
// base form "web site" and not as the plural.
TEST(EnglishLateRules, SiteMemoryKeepsBaseFormsOnceAcrossSentences) {
    EnglishText text(TargetGerman);
    for (int n = 0; n < 2; ++n) {
        Sentence t(text);
        t.b.word(u"web sites"_s, ClassEnNounPlural, CatNoun).base(u"web site"_s);
        t.s().ApplyLateWordRules();
    }
    EXPECT_EQ(text.List->Terms, QStringList{u"web site"_s});
}

// The aspect table: each row with the perfective options off and on.
TEST(EnglishLateRules, VerbAspectTable) {
    using Set = std::function<void(EnglishBuilder&)>;
    // The numbers stand for features: 24 is FeatPerfectiveOfPair, 25 is FeatImperfectiveOfPair and
    // 0 is neither. A row with equal columns is decided by the verb form or by an exception,
    // whatever the options say. A row going from 0 to 24, such as "past", becomes perfective
    // through the options.
    const struct {
        const char* name;
        Set make;
        int off; // feature with every option off (0 none)
        int on;  // with every option on
    } rows[] = {
        {"target present",
         [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(2).targetForm(1); }, 25, 25},
        {"ing 1", [](EnglishBuilder& b) { b.word(u"going"_s, ClassEnIngForm, CatVerb).ing(1); }, 25, 25},
        {"ing 34", [](EnglishBuilder& b) { b.word(u"having"_s, ClassEnIngForm, CatVerb).ing(3).tense(34); },
         24, 24},
        {"ed state",
         [](EnglishBuilder& b) {
             // Together with FeatNoNominativeSubject the passive participle becomes imperfective.
             // The "ed plain" row uses the same word without the two features and becomes
             // perfective, also with the options off.
             b.word(u"done"_s, ClassEnPastParticiple, CatVerb)
                 .ed(1)
                 .features({FeatPassiveParticiple, FeatNoNominativeSubject});
         },
         25, 25},
        {"ed continuous",
         [](EnglishBuilder& b) {
             // Here the continuous aspect 2 leads to the imperfective, as it does for the ordinary
             // verb in the "aspect 2" row. FeatNoNominativeSubject is absent, so the aspect has to
             // be enough by itself.
             b.word(u"done"_s, ClassEnPastParticiple, CatVerb)
                 .ed(1)
                 .features({FeatPassiveParticiple})
                 .aspect(2);
         },
         25, 25},
        {"ed see",
         [](EnglishBuilder& b) {
             // This participle has neither the continuous aspect nor FeatNoNominativeSubject. The
             // base form "see" is set explicitly, since this row covers a verb that gets the
             // imperfective as a word of its own.
             b.word(u"seen"_s, ClassEnPastParticiple, CatVerb)
                 .base(u"see"_s)
                 .ed(1)
                 .features({FeatPassiveParticiple});
         },
         25, 25},
        {"ed plain", [](EnglishBuilder& b) { b.word(u"done"_s, ClassEnPastParticiple, CatVerb).ed(1); }, 24,
         24},
        {"aspect 2", [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(2).aspect(2); },
         25, 25},
        {"aspect 3", [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(2).aspect(3); },
         24, 24},
        {"present", [](EnglishBuilder& b) { b.word(u"goes"_s, ClassEnVerbThirdPerson, CatVerb).tense(1); },
         25, 25},
        {"imperative", [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(7); }, 24, 24},
        {"other aspect",
         [](EnglishBuilder& b) { b.word(u"went"_s, ClassEnPastForm, CatVerb).tense(2).aspect(5); }, 0, 0},
        {"past", [](EnglishBuilder& b) { b.word(u"went"_s, ClassEnPastForm, CatVerb).tense(2); }, 0, 24},
        {"past included", [](EnglishBuilder& b) { b.word(u"included"_s, ClassEnPastForm, CatVerb).tense(2); },
         0, 0},
        {"future", [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(3); }, 0, 24},
        {"modal",
         [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).features({FeatGovernedByModal}); },
         0, 24},
        {"infinitive", [](EnglishBuilder& b) { b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(9); }, 0, 24},
        {"infinitive after seem",
         [](EnglishBuilder& b) {
             // "seem" brings its own FeatPerfectiveOfPair, but the result is read from the last
             // word, "go". That infinitive must get neither feature even with the options on,
             // while the plain infinitive row goes from 0 to 24.
             b.word(u"seem"_s, ClassEnVerbBase, CatVerb)
                 .features({FeatPerfectiveOfPair})
                 .word(u"to"_s, ClassEnPreposition, CatParticle);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(9);
         },
         0, 0},
    };
    for (const bool on : {false, true}) {
        for (const auto& r : rows) {
            // The callback gives all four options the same value, so a row states the result for
            // all of them off or all of them on. The off run writes false explicitly and does not
            // lean on the default settings.
            EnglishText text(TargetPolish, {}, [on](TSettingsSnapshot& s) {
                s.EnPlPerfectForPast = s.EnPlPerfectForFuture = s.EnPlPerfectForModal =
                    s.EnPlPerfectForInfinitive = on;
            });
            Sentence t(text);
            r.make(t.b);
            // The verb under test is the last word in every row. In most rows it is also the only
            // one, but in the "seem" row it is word 2, behind "seem" and "to".
            const int last = t.b.words().GetCount() - 1;
            t.s().ChooseVerbAspect();
            // The perfective is tested first, so a word that carried both features would be
            // reported as 24. Comparing one number checks at the same time that the expected
            // feature is set and that no perfective takes the place of an imperfective.
            const int got = t.w(last)->HasFeature(FeatPerfectiveOfPair)     ? 24
                            : t.w(last)->HasFeature(FeatImperfectiveOfPair) ? 25
                                                                            : 0;
            EXPECT_EQ(got, on ? r.on : r.off) << r.name << " on=" << on;
        }
    }
}

// The adverb stands between two verbs, with "went" at 0 and "done" at 2, and it affects both
// directions. The verb before it must not become perfective and the passive participle after it
// becomes imperfective. "every day" is entered as one word whose text contains a space.
TEST(EnglishLateRules, FrequencyAdverbVetoesThePerfective) {
    for (const QString& adverb : {u"often"_s, u"every day"_s}) {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"went"_s, ClassEnPastForm, CatVerb).tense(2).word(adverb, ClassEnAdverb, CatAdverb);
        t.b.word(u"done"_s, ClassEnPastParticiple, CatVerb).ed(1).features({FeatPassiveParticiple});
        t.s().ChooseVerbAspect();
        EXPECT_FALSE(t.w(0)->HasFeature(FeatPerfectiveOfPair)) << adverb.toStdString();
        EXPECT_TRUE(t.w(2)->HasFeature(FeatImperfectiveOfPair)) << adverb.toStdString();
    }
}


// A participle phrase after a person becomes a relative clause, as in German "der Mann, der im
// Auto sitzt". The new word PRON2 goes in at index 2, so "sitting" moves from 2 to 3 and the main
// verb "is" from 6 to 7.
TEST(EnglishLateRules, RelativeSubjectBeforeAnIngPhraseAfterAPerson) {
    const struct {
        int target;
        bool person;
        bool inserted;
    } rows[] = {
        {TargetGerman, true, true},
        {TargetSpanish, true, true},
        {TargetPolish, true, false},
        {TargetGerman, false, false}, // "the car standing in the street"
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        t.b.word(u"the"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"man"_s, ClassEnNounSingular, CatNoun);
        // This acts on "man", the word added last, so it has to run before "sitting" is added. The
        // rows for "man" and for the car in the street differ by this feature alone; the text
        // stays "man" in both.
        if (r.person) t.b.features({FeatPerson});
        t.b.group(0, 1, GroupTypeNoun, KindSubject);
        t.b.word(u"sitting"_s, ClassEnIngForm, CatVerb).ing(IngUseAdjectival);
        t.b.word(u"in"_s, ClassEnPreposition, CatPreposition)
            .word(u"the"_s, ClassEnDeterminingPronoun, CatDeterminer)
            .word(u"car"_s, ClassEnNounSingular, CatNoun);
        t.b.group(4, 5, GroupTypeNoun, KindPrepositional);
        t.b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .base(u"be"_s)
            .tense(1)
            .word(u"my"_s, ClassEnAdjectivalPronoun, CatPronoun)
            .word(u"father"_s, ClassEnNounSingular, CatNoun);
        t.s().InsertRelativeSubjects();
        if (!r.inserted) {
            EXPECT_EQ(t.texts(), u"the man sitting in the car is my father"_s) << r.target;
            continue;
        }
        EXPECT_EQ(t.texts(), u"the man PRON2 sitting in the car is my father"_s) << r.target;
        // The inserted word is a group by itself, from 2 to 2, and the nominative subject of the
        // new clause. The group of "the man" keeps its own role and does not grow to include the
        // pronoun.
        EXPECT_EQ(t.g(2)->Kind, KindSubject);
        EXPECT_EQ(t.g(2)->First, 2);
        EXPECT_EQ(t.g(2)->Last, 2);
        EXPECT_EQ(t.g(2)->TargetCase, CaseNominative);
        EXPECT_TRUE(t.g(2)->HasFlag(GFlagChainGender1) && t.g(2)->HasFlag(GFlagChainNumber1));
        EXPECT_TRUE(t.w(2)->HasFeature(FeatVerbFieldBreak));
        // German sets a relative clause off with a comma, so the inserted word carries the mark
        // for it there. The Spanish row gets the same pronoun without the mark.
        EXPECT_EQ(t.w(2)->HasFeature(FeatCommaClauseStart), r.target == TargetGerman);
        // With a subject in front of it, "sitting" can no longer be rendered as a participle. It
        // has to count as a verb and take its person from that subject, otherwise the new clause
        // would have no finite verb.
        EXPECT_TRUE(t.w(3)->HasFeature(FeatPersonFromSubjectNumber) &&
                    t.w(3)->HasFeature(FeatRenderedAsVerb));
        // Any positive value will do: the check asks that some target form has been chosen for the
        // verb and leaves open which one.
        EXPECT_GT(t.w(3)->TargetFormCode, 0);
        EXPECT_TRUE(t.w(7)->HasFeature(FeatVerbFieldBreak)); // the clause verb "is"
    }
}


TEST(EnglishLateRules, FutureInConditionClauses) {
    const struct {
        bool ifFirst;
        int target;
        bool expected;
    } rows[] = {
        {true, TargetPolish, true},   // "if he comes, I go(future)"
        {false, TargetPolish, false}, // "I go(future) if he comes": the other clause stands before
        {true, TargetGerman, false},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        // Filled in by the condition lambda, which captures it by reference. Both branches below
        // call that lambda once, so the -1 is replaced by the real index of "comes" before the
        // checks use it.
        int d = -1;
        const auto condition = [&]() {
            t.b.word(u"if"_s, ClassEnConjunction, CatConjunction);
            // The word has just been added, so a count above 1 means that another clause stands
            // before it. The clause that opens the sentence gets no start mark, and the one that
            // follows does, in either order.
            if (t.b.words().GetCount() > 1) t.b.features({FeatClauseStart});
            t.b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                .word(u"comes"_s, ClassEnVerbThirdPerson, CatVerb)
                .tense(1)
                .aspect(1);
            d = t.b.words().GetCount() - 1;
        };
        const auto main = [&]() {
            t.b.word(u"I"_s, ClassEnPronoun, CatPronoun);
            if (t.b.words().GetCount() > 1) t.b.features({FeatClauseStart});
            t.b.word(u"go"_s, ClassEnVerbThirdPerson, CatVerb).tense(3).aspect(1);
        };
        if (r.ifFirst) {
            condition();
            main();
        } else {
            main();
            condition();
        }
        t.s().SetFutureInConditionClauses();
        EXPECT_EQ(t.w(d)->TargetFormCode, r.expected ? 3 : -1) << r.ifFirst;
        // The perfective goes together with the future form, since Polish forms the simple future
        // from perfective verbs. Both are expected in the same row and both are missing in the
        // others.
        EXPECT_EQ(t.w(d)->HasFeature(FeatPerfectiveOfPair), r.expected) << r.ifFirst;
    }
}

// In the French row the words go from "a 5 - year-old boy" to "a boy 5 - year-old". The noun moves
// up to index 1, and the run from 2 to 4 becomes an attribute group of its own. German keeps the
// order, as it can put the age before the noun.
TEST(EnglishLateRules, AgeRunMovesBehindTheNounButNotForGerman) {
    const struct {
        int target;
        bool split; // "5 - year - old" rather than "5 - year-old"
        QString expected;
        QString prefix;
    } rows[] = {
        {TargetFrench, false, u"a boy 5 - year-old"_s, u"de "_s},
        {TargetItalian, true, u"a boy 5 - year - old"_s, u"di "_s},
        {TargetPolish, false, u"a boy 5 - year-old"_s, u""_s},
        {TargetGerman, false, u"a 5 - year-old boy"_s, u""_s},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        t.b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"5"_s, ClassEnNumeral, CatNumeral)
            .features({FeatNumberLike})
            .set([](TExprWordEn& w) {
                // The builder is given just the text "5", so the test fills in the number fields
                // by hand. NumberValueKnown is set along with them to mark the values as usable.
                w.NumberValueKnown = true;
                w.NumberValue = 5;
                w.IntegerValue = 5;
            });
        t.b.word(u"-"_s, ClassNoOutput, CatNone);
        if (r.split)
            t.b.word(u"year"_s, ClassEnNounSingular, CatNoun)
                .features({FeatTimeExpression})
                .word(u"-"_s, ClassNoOutput, CatNone)
                .word(u"old"_s, ClassEnAdjective, CatAdjective);
        else
            t.b.word(u"year-old"_s, ClassEnAdjective, CatAdjective);
        t.b.word(u"boy"_s, ClassEnNounSingular, CatNoun).features({FeatGroupHead});
        const int n = t.b.words().GetCount();
        t.b.group(0, n - 1, GroupTypeNoun, KindSubject);
        t.s().MoveAgeModifiers();
        EXPECT_EQ(t.texts(), r.expected) << r.target;
        // The German row ends here. Its words have not moved, so there is no separate age group at
        // index 2 for the checks below.
        if (r.target == TargetGerman) continue;
        TBaseExprGroup* age = t.g(2);
        EXPECT_EQ(age->First, 2) << r.target;
        EXPECT_EQ(age->Last, n - 1) << r.target;
        EXPECT_EQ(age->Kind, KindAttribute) << r.target;
        EXPECT_TRUE(age->HasFlag(GFlagChainWalkThrough)) << r.target;
        EXPECT_EQ(age->TargetNumber, 2) << r.target;
        // French and Italian link the age with a preposition, written before the group with its
        // trailing space. Polish needs none, and the expectation is then an empty list and not a
        // list holding one empty text.
        EXPECT_EQ(age->TextsBefore, r.prefix.isEmpty() ? QStringList() : QStringList{r.prefix}) << r.target;
        EXPECT_EQ(t.g(0)->Last, 1) << r.target; // "a boy"
        if (r.split) {
            // In the split form the age run ends in "-" and "old". The sum is 0 when both are
            // silent, so "year" is left to express the age, as in Italian "di 5 anni".
            EXPECT_EQ(t.w(n - 1)->ProducesOutput + t.w(n - 2)->ProducesOutput, 0);
        }
    }
}

// Whether the name moves depends on what stands before it. Without an article it goes behind its
// head and forms a genitive group, as in "die Regierung Clintons". With an article it keeps its
// place and the genitive is noted on the words.
TEST(EnglishLateRules, GermanNameModifierMovesBehindItsHead) {
    // "Clinton administration" → "administration Clinton", a genitive group.
    {
        EnglishText text(TargetGerman);
        Sentence t(text);
        t.b.word(u"Clinton"_s, ClassEnNounSingular, CatNoun)
            .features({FeatNameModifier, FeatFirstName})
            .word(u"administration"_s, ClassEnNounSingular, CatNoun);
        // The features go to "administration", which is still the last word although a new
        // statement begins here. The group is built over both words as one subject, and the rule
        // later splits it in two.
        t.b.features({FeatGroupHead}).group(0, 1, GroupTypeNoun, KindSubject);
        t.b.word(u"works"_s, ClassEnVerbThirdPerson, CatVerb).tense(1);
        t.s().MoveGenitiveModifiersGerman();
        EXPECT_EQ(t.texts(), u"administration Clinton works"_s);
        EXPECT_TRUE(t.w(1)->HasFeature(FeatMovedNameModifier) && t.w(1)->HasFeature(FeatMovedByRule));
        EXPECT_EQ(t.w(1)->RuleValue2, CaseGenitive);
        EXPECT_EQ(t.g(1)->Kind, KindAttribute);
        EXPECT_EQ(t.g(1)->TargetCase, CaseGenitive);
        EXPECT_EQ(t.g(1)->First, 1);
        EXPECT_EQ(t.g(1)->ArticleKind, 0); // a person's name takes no article
        // The original subject group has shrunk to the head alone, from 0 to 0, because the moved
        // name left it for its own attribute group at index 1.
        EXPECT_EQ(t.g(0)->First, 0);
        EXPECT_EQ(t.g(0)->Last, 0);
    }
    // After an article the modifier stays, in the genitive.
    {
        EnglishText text(TargetGerman);
        Sentence t(text);
        t.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"Clinton"_s, ClassEnNounSingular, CatNoun)
            .features({FeatNameModifier, FeatFirstName});
        t.b.word(u"administration"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .group(0, 2, GroupTypeNoun, KindSubject);
        t.s().MoveGenitiveModifiersGerman();
        EXPECT_EQ(t.texts(), u"the Clinton administration"_s);
        EXPECT_FALSE(t.w(1)->HasFeature(FeatMovedNameModifier));
        // The one group covers the article, the name and the head, so its case cannot be used for
        // the modifier alone. The genitive is therefore set on "the" and "Clinton" word by word.
        EXPECT_EQ(t.w(0)->RuleValue2, CaseGenitive);
        EXPECT_EQ(t.w(1)->RuleValue2, CaseGenitive);
    }
}


// All four combinations of switch and target are run, and the words change places in just one of
// them, Polish with the switch on. "Hudson river" then becomes "river Hudson", the order of Polish
// "rzeka Hudson".
TEST(EnglishLateRules, PolishWordMovesBeforeAnUntranslatedNameWhileTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        for (const int target : {TargetPolish, TargetGerman}) {
            EnglishText text(target, {}, [on](TSettingsSnapshot& s) { s.MoveWordsBeforeNames = on; });
            Sentence t(text);
            t.b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                .word(u"Hudson"_s, ClassEnNounSingular, CatNoun)
                .guessed()
                .set([](TExprWordEn& w) { w.SurfaceText = w.SourceToken = u"Hudson"_s; });
            // The group starts at 1 and leaves "the" outside. The two words swap within it, so its
            // bounds of 1 and 2 are the same before and after, and the final checks hold for moved
            // and unmoved rows alike.
            t.b.word(u"river"_s, ClassEnNounSingular, CatNoun)
                .features({FeatNameApposition})
                .group(1, 2, GroupTypeNoun, KindSubject);
            t.s().MoveWordBeforeName();
            const bool moved = on && target == TargetPolish;
            EXPECT_EQ(t.texts(), moved ? u"the river Hudson"_s : u"the Hudson river"_s) << on << target;
            EXPECT_EQ(t.g(1)->First, 1) << on << target;
            EXPECT_EQ(t.g(1)->Last, 2) << on << target;
        }
    }
}


// A word with the parts written before it: each part a text, class and category.
void setParts(TBaseExprWord& w, std::initializer_list<std::tuple<QString, TWordClass, TCategory>> parts) {
    // The word owns its list of parts, and assigning a new one drops any earlier list. The
    // languages are fixed as English and German for every caller, including the tests with a
    // Polish target.
    w.Parts = std::make_unique<TBaseExprWords>(nullptr, nullptr, LanguageEnglish, LanguageGerman);
    for (const auto& [text, cls, cat] : parts) {
        std::unique_ptr<TBaseExprWord> p = w.Parts->CreateWord();
        // A part points back to the list it is going to live in. The pointer is raw and does not
        // own the list, which belongs to the word through Parts.
        p->WordList = w.Parts.get();
        p->Text = p->BaseForm = text;
        p->WordClass = cls;
        p->Category = cat;
        // Appending hands the part over to the list, and p is empty afterwards. All fields are
        // therefore filled in before this line.
        w.Parts->AppendWord(std::move(p), QString(), QString());
    }
}

// What a part becomes depends on the main word behind the hyphen. Before an -ed form a noun is the
// agent, before a noun it is a genitive modifier, and before an adjective the parts are given a
// class or a use that fits them.
TEST(EnglishLateRules, HyphenatedParts) {
    // "tree-lined": a noun and "-" before an -ed form; Polish renders the agent with "przez".
    for (const int target : {TargetPolish, TargetGerman}) {
        EnglishText text(target);
        Sentence t(text);
        t.b.word(u"lined"_s, ClassEnPastParticiple, CatVerb).ed(EdUseAdjectival);
        setParts(*t.w(0), {{u"tree"_s, ClassEnNounSingular, CatNoun}, {u"-"_s, ClassNoOutput, CatNone}});
        t.b.word(u"street"_s, ClassEnNounSingular, CatNoun);
        t.s().ResolveHyphenatedParts();
        TBaseExprWord* noun = t.w(0)->Parts->GetWord(0);
        EXPECT_EQ(noun->RuleValue2, target == TargetPolish ? CaseAccusative : CaseUnset);
        EXPECT_EQ(noun->WordsBefore, target == TargetPolish ? u"przez "_s : QString());
        // The mark 1 puts the agent behind the participle, so that Polish reads "lined by tree"
        // with "przez" before the noun. In German the part keeps its place, its unset case and its
        // empty prefix.
        EXPECT_EQ(t.w(0)->PartsMark, target == TargetPolish ? 1 : 0); // the agent after the participle
    }
    // "a bus-stop": the noun part takes the genitive for Polish.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"stop"_s, ClassEnNounSingular, CatNoun);
        setParts(*t.w(0), {{u"bus"_s, ClassEnNounSingular, CatNoun}, {u"-"_s, ClassNoOutput, CatNone}});
        t.s().ResolveHyphenatedParts();
        EXPECT_EQ(t.w(0)->Parts->GetWord(0)->RuleValue2, CaseGenitive);
        EXPECT_EQ(t.w(0)->PartsMark, 0);
    }
    // Participle and article parts; a class-27 part before the hyphen of an adjective is an adverb.
    {
        EnglishText text(TargetPolish);
        Sentence t(text);
        t.b.word(u"known"_s, ClassEnAdjective, CatAdjective);
        // The parts keep their order in the list, so the checks address them as 0 to 3, with the
        // hyphen at 4. One word covers four kinds of part at once, which shows that the pass goes
        // through the whole list and does not stop at the first match.
        setParts(*t.w(0), {{u"a"_s, ClassEnDefiniteArticle, CatDeterminer},
                           {u"going"_s, ClassEnIngForm, CatVerb},
                           {u"broken"_s, ClassEnPastParticiple, CatVerb},
                           {u"well"_s, ClassEnAdjectiveOrAdverb, CatAdverb},
                           {u"-"_s, ClassNoOutput, CatNone}});
        t.s().ResolveHyphenatedParts();
        TBaseExprWords& parts = *t.w(0)->Parts;
        EXPECT_EQ(parts.GetWord(0)->ProducesOutput, 0);
        // The use of an -ing form and that of an -ed form are kept in separate marks,
        // CategoryMark2 for "going" and CategoryMark1 for "broken". Both are set to the adjectival
        // use here.
        EXPECT_EQ(parts.GetWord(1)->CategoryMark2, IngUseAdjectival);
        EXPECT_EQ(parts.GetWord(2)->CategoryMark1, EdUseAdjectival);
        EXPECT_EQ(parts.GetWord(3)->WordClass, ClassEnAdverb);
    }
}


// Two rules meet in one sentence. French moves "enough" from index 3 to 2, before the adjective as
// in "assez bon", while German keeps the order of "gut genug". The comma before "and" goes silent
// for both targets.
TEST(EnglishLateRules, CommaBeforeAndAndEnoughAfterAnAdjective) {
    for (const int target : {TargetFrench, TargetGerman}) {
        EnglishText text(target);
        Sentence t(text);
        t.b.word(u"it"_s, ClassEnPronoun, CatPronoun).word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).tense(1);
        t.b.word(u"good"_s, ClassEnAdjective, CatAdjective).group(2, 2, GroupTypeNoun, KindNoFunction);
        t.b.word(u"enough"_s, ClassEnAdverb, CatAdverb)
            .word(u","_s, ClassNoOutput, CatNone)
            .word(u"and"_s, ClassEnConjunction, CatConjunction);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.texts(), target == TargetGerman ? u"it is good enough , and"_s : u"it is enough good , and"_s);
        // The swap stays within indices 2 and 3, so the comma is word 4 in either order. It is
        // still in the list, as the joined text shows, and has merely lost its output.
        EXPECT_EQ(t.w(4)->ProducesOutput, 0);
    }
}

// "it is John who came" is turned into an emphasis: the verb's translation changes from "jest" to
// "właśnie" and the relative word at index 3 goes silent. This needs "it1" in front, "who1" or
// "which1" behind the noun, and at least one word after that.
TEST(EnglishLateRules, PolishItIsWhoLosesTheRelativeWord) {
    const struct {
        int target;
        QString first;
        QString relative;
        bool more; // a word after the relative word
        bool applies;
    } rows[] = {
        {TargetPolish, u"it1"_s, u"who1"_s, true, true},   // "it is John who came"
        {TargetPolish, u"it1"_s, u"which1"_s, true, true},
        {TargetPolish, u"it1"_s, u"who1"_s, false, false}, // nothing after the relative word
        {TargetPolish, u"it1"_s, u"that4"_s, true, false},
        {TargetPolish, u"it"_s, u"who1"_s, true, false},
        {TargetGerman, u"it1"_s, u"who1"_s, true, false},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = {u"is_1 jest"_s}});
        Sentence t(text);
        t.b.word(r.first, ClassEnPronoun, CatPronoun)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .base(u"be"_s)
            .tense(1);
        t.b.word(u"John"_s, ClassEnNounSingular, CatNoun)
            .group(2, 2, GroupTypeNoun, KindNoFunction)
            .word(r.relative, ClassEnPronoun, CatPronoun);
        if (r.more) t.b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        // The lookup has to run before the rules, because it loads "jest" from the small
        // dictionary above. The rule replaces that translation, and the rows where it does not
        // apply must still show it.
        t.w(1)->LookUpText();
        t.s().ApplyLateWordRules();
        QString main;
        t.w(1)->GetMainTranslation(false, main);
        EXPECT_EQ(main, r.applies ? u"właśnie"_s : u"jest"_s) << r.relative.toStdString() << r.target;
        EXPECT_EQ(t.w(3)->ProducesOutput, r.applies ? 0 : 1) << r.relative.toStdString() << r.target;
    }
}

// Polish weather verbs take no subject word, so "it" loses its output. The base form of the main
// verb decides, and "provide" is treated in the same way as "rain" and "hail". With "come", or
// when the group of "it" is not a subject, the word is kept.
TEST(EnglishLateRules, PolishWeatherItIsSilent) {
    const struct {
        int target;
        QString verb; // base form of the main verb
        testing::TKindArg groupKind;
        bool aux;     // "it will rain"
        bool silent;
    } rows[] = {
        {TargetPolish, u"rain"_s, KindSubject, false, true},
        {TargetPolish, u"hail"_s, KindSubject, true, true},
        {TargetPolish, u"provide"_s, KindSubject, false, true},
        {TargetPolish, u"rain"_s, KindObject, false, false}, // not a subject group
        {TargetPolish, u"come"_s, KindSubject, false, false},
        {TargetGerman, u"rain"_s, KindSubject, false, false},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        t.b.word(u"it"_s, ClassEnPronoun, CatPronoun).base(u"it1"_s).group(0, 0, GroupTypeNoun, r.groupKind);
        if (r.aux) {
            // In "it will hail" the verb next to "it" is the auxiliary, and the deciding base form
            // sits one word further on. The paired governing and governed features tie the two
            // together, so the rule has to get from "will" to "hail".
            t.b.word(u"will"_s, ClassNoOutput, CatVerb).aux().tense(3).features({FeatWillWouldGoverning});
            t.b.word(r.verb, ClassEnVerbBase, CatVerb)
                .base(r.verb)
                .features({FeatGovernedWillWould})
                .tense(9);
        } else {
            // The inflected text is made by adding "s", as in "rains", while the base form stays
            // "rain". The rule is thus tested against a verb whose text and base form differ.
            t.b.word(r.verb + u"s"_s, ClassEnVerbThirdPerson, CatVerb).base(r.verb).tense(1);
        }
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.w(0)->ProducesOutput, r.silent ? 0 : 1) << r.verb.toStdString() << r.target;
    }
}

// In Polish such an adjective follows its noun, as in "malarstwo angielskie", so "the English
// painting" becomes "the painting English". The art noun has to be the last word of the group: in
// "English art school" the order stays.
TEST(EnglishLateRules, PolishNationalityGoesBehindTheArtNoun) {
    const struct {
        int target;
        std::vector<QString> words;
        QString expected;
    } rows[] = {
        {TargetPolish, {u"the"_s, u"English"_s, u"painting"_s}, u"the painting English"_s},
        {TargetPolish, {u"Dutch"_s, u"arts"_s}, u"arts Dutch"_s},
        {TargetPolish, {u"English"_s, u"art"_s, u"school"_s}, u"English art school"_s}, // "art" not last
        {TargetPolish, {u"English"_s, u"music"_s}, u"English music"_s},
        {TargetGerman, {u"the"_s, u"English"_s, u"painting"_s}, u"the English painting"_s},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target);
        Sentence t(text);
        for (const QString& word : r.words)
            t.b.word(word,
                     word == u"the"                           ? ClassEnDeterminingPronoun
                     : word == u"English" || word == u"Dutch" ? ClassEnAdjective
                                                              : ClassEnNounSingular,
                     word == u"the"                           ? CatDeterminer
                     : word == u"English" || word == u"Dutch" ? CatAdjective
                                                              : CatNoun);
        const int n = int(r.words.size());
        // The verb behind the group shows where the move ends. The adjective goes to the last
        // place inside the group and must not slip past "hangs", which stays the last word of the
        // expected text.
        t.b.group(0, n - 1, GroupTypeNoun, KindSubject)
            .word(u"hangs"_s, ClassEnVerbThirdPerson, CatVerb)
            .tense(1);
        t.s().ApplyLateWordRules();
        EXPECT_EQ(t.texts(), r.expected + u" hangs"_s) << r.target;
        // The group keeps every word, the nationality included.
        EXPECT_EQ(t.g(0)->First, 0) << r.target;
        EXPECT_EQ(t.g(0)->Last, n - 1) << r.target;
        // Compares the two pointers, so the first and the last word must share the same group
        // object. The moved adjective has not been split off into a group of its own, unlike the
        // age run and the German name above.
        EXPECT_EQ(t.g(n - 1), t.g(0)) << r.target;
    }
}

} // namespace
} // namespace wf::late_rules_test
