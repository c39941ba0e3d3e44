/*
 * Checks the searches that move through a German sentence by word index: over prepositional
 * groups, to the subject, to the verb that carries a clause and to the limits of an infinitive
 * construction. The builder sets classes, features and groups by hand, so clause borders and
 * expected indexes can be read off the word list. A search for a verb, subject or construction
 * gives -1 when it finds none, whereas the skipping methods return their starting index if there
 * is nothing to skip. The last tests leave the searches and replace or reorder the readings of a
 * word.
 */
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

TEST(GermanSearches, SkipPrepositionalGroups) {
    GermanSentences g;
    // er ging [mit dem Hund] [in den Park] heute
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // The words have the indexes 0 to 8. The groups span 3 to 4 and 6 to 7 and leave out their
        // prepositions at 2 and 5, which is why backward steps subtract two from a group's start.
        b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"ging"_s, ClassDePastSingular, CatVerb)
            .word(u"mit"_s, ClassDePreposition, CatPreposition)
            .word(u"dem"_s, ClassDePossessive, CatDeterminer)
            .word(u"Hund"_s, ClassDeGuessedName, CatNoun)
            .word(u"in"_s, ClassDePreposition, CatPreposition)
            .word(u"den"_s, ClassDePossessive, CatDeterminer)
            .word(u"Park"_s, ClassDeGuessedName, CatNoun)
            .word(u"heute"_s, ClassDeAdverb, CatAdverb)
            .group(3, 4, GroupTypeNoun, KindPrepositional)
            .group(6, 7, GroupTypeNoun, KindPrepositional);
    });
    // Forwards a chain of groups is skipped whole.
    EXPECT_EQ(s.SkipPrepositionalGroups(3, false), 5);
    EXPECT_EQ(s.SkipPrepositionalGroups(6, false), 8);
    // Backwards from a group's word: two before the group's first word (the word before its
    // preposition); a chain lands before the first preposition.
    EXPECT_EQ(s.SkipPrepositionalGroups(4, true), 1);
    // From "Park" the group starts at 6, which leads to 4; that lies in the group starting at 3,
    // which leads to 1.
    EXPECT_EQ(s.SkipPrepositionalGroups(7, true), 1);
    // "ging" is in no prepositional group, so the index comes back unchanged.
    EXPECT_EQ(s.SkipPrepositionalGroups(1, true), 1);
    // Adverbial phrases: forwards over the preposition and its group, then the adverb.
    EXPECT_EQ(s.SkipAdverbialPhrases(2, false), 9);
    EXPECT_EQ(s.SkipAdverbialPhrases(1, false), 1);
    // Goes back over the adverb itself and then over both prepositional phrases to the verb.
    EXPECT_EQ(s.SkipAdverbialPhrases(8, true), 1);
    // The result can be one past the last word, so it has to be checked before it is used as an
    // index.
    EXPECT_EQ(s.SkipAdverbialPhrases(8, false), 9);
}

TEST(GermanSearches, ClauseSubjectCarriesOverSeveralClauses) {
    GermanSentences g;
    // Der Mann | kommt | und geht | und lacht: the last two clauses share the first one's subject.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Clauses start at 3, 5 and 7. Those at 3 and 5 carry FeatSubjectFromPreviousClause, which
        // lets a search go on into the clause before; the one at 7 does not.
        b.word(u"Der"_s, ClassDePossessive, CatDeterminer)
            .word(u"Mann"_s, ClassDeGuessedName, CatNoun)
            .word(u"kommt"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"und"_s, ClassDeConjunction, CatConjunction)
            .features({FeatClauseStart, FeatSubjectFromPreviousClause})
            .word(u"geht"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"und"_s, ClassDeConjunction, CatConjunction)
            .features({FeatClauseStart, FeatSubjectFromPreviousClause})
            .word(u"lacht"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"Peter"_s, ClassDeGuessedName, CatNoun)
            .features({FeatClauseStart})
            .group(0, 1, GroupTypeNoun, KindSubject)
            .group(7, 7, GroupTypeNoun, KindSD);
    });
    // From "lacht" the search passes the clauses at 5 and 3, both without a subject, and ends at
    // the group that starts at 0.
    EXPECT_EQ(s.FindClauseSubjectDe(6, true, true), 0);
    // With the last argument false it stays in its own clause and finds nothing.
    EXPECT_EQ(s.FindClauseSubjectDe(6, true, false), -1);
    EXPECT_EQ(s.FindClauseSubjectDe(4, false, true), 0);
    // Kind 16 counts only when not asked for kind 7 alone.
    EXPECT_EQ(s.FindClauseSubjectDe(7, true, true), -1);
    // "Peter" is found by its own group. When that kind is not accepted, as in the call before,
    // the answer is -1 and not 0, because this clause takes no subject from an earlier one.
    EXPECT_EQ(s.FindClauseSubjectDe(7, false, true), 7);
    EXPECT_EQ(s.FindSubjectBackward(6, true), 0);
}

TEST(GermanSearches, ClauseVerbComplementAndMainVerb) {
    GermanSentences g;
    // er will [das Buch] lesen | um2 es zu lesen
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Indexes 0 to 4 form the main clause with the modal at 1 and its infinitive at 4; 5 to 8
        // form the infinitive construction opened by "um2".
        b.word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"will"_s, ClassDeFirstOrThirdSingular, CatVerb)
            .features({FeatGermanModal})
            .word(u"das"_s, ClassDePossessive, CatDeterminer)
            .word(u"Buch"_s, ClassDeGuessedName, CatNoun)
            .word(u"lesen"_s, ClassDeInfinitive, CatVerb)
            .features({FeatGermanModalInfinitive})
            .word(u"um2"_s, ClassDeConjunction, CatConjunction)
            .features({FeatClauseStart})
            .word(u"es"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"zu"_s, ClassDeParticle, CatParticle)
            .word(u"lesen"_s, ClassDeInfinitiveWithZu, CatVerb);
    });
    const TWordClassSet& finite = german::FiniteVerbClasses();
    EXPECT_EQ(s.FindClauseVerbComplement(0, finite, -1, false), 1);
    // The last argument makes the search go on from the modal "will" to the infinitive that
    // depends on it.
    EXPECT_EQ(s.FindClauseVerbComplement(0, finite, -1, true), 4);
    EXPECT_TRUE(s.IsVerbWord(1));
    // "lesen" is entered as a verb, but a plain infinitive does not count as one here.
    EXPECT_FALSE(s.IsVerbWord(4));
    // With a modal in the clause the main verb is the infinitive at 4, not "will" at 1.
    EXPECT_EQ(s.FindMainVerbOfClause(3, 0, 4), 4);
    // Through the opener "um2" to the infinitive of class 150.
    EXPECT_EQ(s.FindMainVerbOfClause(6, 5, 8), 8);
    int p = 0, q = 0;
    // Returns the limits through p and q, both inclusive: the opener at 5 and the infinitive at 8.
    s.GetInfinitiveClause(6, p, q);
    EXPECT_EQ(p, 5);
    EXPECT_EQ(q, 8);
    EXPECT_TRUE(s.InInfinitiveClause(8));
    EXPECT_FALSE(s.InInfinitiveClause(2));
    EXPECT_EQ(s.FindInfinitiveVerb(7), -1); // class 150 is no plain infinitive
    // Changes the class in place, so it has to come after the checks that need word 8 as an
    // infinitive with "zu".
    s.GetWords()->WordAt(8)->WordClass = ClassDeInfinitive;
    EXPECT_EQ(s.FindInfinitiveVerb(7), 8);
}

TEST(GermanSearches, InfinitiveBetweenOpenerAndWord) {
    GermanSentences g;
    // ohne2 zu fragen zu gehen: the first infinitive closes the construction before the second.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // The only opener is word 0; the second "zu" at 3 has none of its own.
        b.word(u"ohne2"_s, ClassDeConjunction, CatConjunction)
            .word(u"zu"_s, ClassDeParticle, CatParticle)
            .word(u"fragen"_s, ClassDeInfinitiveWithZu, CatVerb)
            .word(u"zu"_s, ClassDeParticle, CatParticle)
            .word(u"gehen"_s, ClassDeInfinitiveWithZu, CatVerb);
    });
    int p = 0, q = 0;
    s.GetInfinitiveClause(1, p, q);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 2);
    // The construction ends with "fragen" at 2, so word 3 lies outside it. Both limits must be
    // overwritten with -1, as p and q still hold 0 and 2 from the first call.
    s.GetInfinitiveClause(3, p, q);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(q, -1);
    s.GetInfinitiveClause(4, p, q);
    EXPECT_EQ(p, -1);
}

TEST(GermanSearches, MainVerbThroughSplitGroups) {
    GermanSentences g;
    // hat [er] gesehen: the verb group opened by "hat" (flag 18) continues at "gesehen" (flag 19).
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // The two flags link the verb groups at 0 and 2 across the subject between them.
        b.word(u"hat"_s, ClassDeThirdSingularOnly, CatVerb)
            .word(u"er"_s, ClassDePersonalPronoun, CatPronoun)
            .word(u"gesehen"_s, ClassDePastParticipleE, CatVerb)
            .group(0, 0, GroupTypeVerb, KindNoFunction, {GFlagChainContinuesLater})
            .group(1, 1, GroupTypeNoun, KindSubject)
            .group(2, 2, GroupTypeVerb, KindNoFunction, {GFlagChainContinuesEarlier});
    });
    EXPECT_EQ(s.FindMainVerbOfClause(1, 0, 2), 2);
    // The negation is put on the participle alone, so the next check passes only if the main verb
    // is found at 2.
    s.GetWords()->WordAt(2)->Negation1 = 1;
    EXPECT_TRUE(s.IsClauseVerbNegated(1));
    // Without the flags the finite verb carries the clause.
    s.GetWords()->GetGroup(0)->Flags.reset();
    EXPECT_EQ(s.FindMainVerbOfClause(1, 0, 2), 0);
    // Word 2 is still negated, but "hat" now carries the clause and has no negation.
    EXPECT_FALSE(s.IsClauseVerbNegated(1));
}

TEST(GermanSearches, WordTests) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        // Seven words, 0 to 6. The clause start at 5 separates "wer kam" from the words before it.
        b.word(u"und"_s, ClassDeConjunction, CatConjunction)
            .word(u","_s)
            .word(u"laufend"_s, ClassDePresentParticiple, CatAdjective)
            .word(u"gelaufen"_s, ClassDePastParticipleE, CatVerb)
            .features({FeatPerfTense})
            .word(u"dritte"_s, ClassDeSuperlativeEm, CatAdjective)
            .features({FeatOrdinal})
            .word(u"wer"_s, ClassDePersonalPronoun, CatPronoun)
            .features({FeatClauseStart, FeatRelativeClauseStart})
            .word(u"kam"_s, ClassDePastSingular, CatVerb)
            .set([](TBaseExprWord& w) { w.FormCode = 7; });
    });
    EXPECT_TRUE(s.IsAndOrComma(0));
    EXPECT_TRUE(s.IsAndOrComma(1));
    EXPECT_FALSE(s.IsAndOrComma(2));
    // The three flags choose which forms count. "laufend" passes with the first one, "gelaufen"
    // with the last one alone, and setting the middle flag as well excludes "gelaufen".
    EXPECT_TRUE(s.IsVerbFormClass(2, true, false, false));
    EXPECT_FALSE(s.IsVerbFormClass(2, false, false, true));
    EXPECT_TRUE(s.IsVerbFormClass(3, false, false, true));
    EXPECT_FALSE(s.IsVerbFormClass(3, false, true, true));
    EXPECT_TRUE(s.IsOrdinalDe(4));
    EXPECT_FALSE(s.IsOrdinalDe(5));
    // Asked about "kam", the method answers from the word that opens its clause, "wer" at 5.
    EXPECT_TRUE(s.ClauseStartHasFeature(6, true, false));
    EXPECT_FALSE(s.ClauseStartHasFeature(6, false, true));
    EXPECT_FALSE(s.ClauseStartHasFeature(2, true, true));
    EXPECT_TRUE(s.VerbCodeInSet(6, CodeSetOf({7})));
    // The word's own FormCode 7 counts only while the word has no group. Once it has one, the
    // group's VerbForm decides, so the check for 7 above has to come first.
    s.GetWords()->AddGroup(6, GroupTypeVerb);
    s.GetWords()->WordAt(6)->GetGroup()->VerbForm = 3;
    EXPECT_FALSE(s.VerbCodeInSet(6, CodeSetOf({7})));
    EXPECT_TRUE(s.VerbCodeInSet(6, CodeSetOf({3})));
    // The two indexes just outside the sentence must give false or -1.
    for (int i : {-1, 7}) {
        EXPECT_FALSE(s.IsAndOrComma(i));
        EXPECT_FALSE(s.IsOrdinalDe(i));
        // The set contains 0, so a zero code returned for an absent word would show up as a match.
        EXPECT_FALSE(s.VerbCodeInSet(i, CodeSetOf({0})));
        EXPECT_FALSE(s.ClauseStartHasFeature(i, true, true));
        EXPECT_EQ(s.FindNextClassInClause(i, german::FiniteVerbClasses()), -1);
    }
    // The finite verb at 6 lies beyond the clause start at 5, so a search from 0 does not reach
    // it; from 5 it does.
    EXPECT_EQ(s.FindNextClassInClause(0, german::FiniteVerbClasses()), -1);
    EXPECT_EQ(s.FindNextClassInClause(5, german::FiniteVerbClasses()), 6);
    EXPECT_EQ(s.FindClassWithFeatures(2, german::PastParticipleClasses(), FeatureSetOf({FeatPerfTense})), 3);
    // There is no noun group in the sentence, and this search then returns the word count 7, not
    // -1.
    EXPECT_EQ(s.FindNounGroupStart(0, false), 7);
}

TEST(GermanReadings, ChooseMeaningOfClassSetLeavesTheLaterMatchFirst) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    TExprWordDe* w = s.GetWords()->GetWord(0);
    // Two matching readings, "a" and "c", alternate with two others, so the order afterwards shows
    // which match was moved.
    for (auto [cls, base] : {std::pair{70, u"a"_s}, {12, u"b"_s}, {71, u"c"_s}, {13, u"d"_s}}) {
        TMeaning& m = w->Meanings.GetItem(w->Meanings.Add());
        m.WordClass = WordClassFromCode(cls);
        m.BaseForm = base;
    }
    EXPECT_TRUE(s.ChooseMeaningOfClassSet(0, DeClassSetOf({ClassDeSuperlative, ClassDeSuperlativeE})));
    QStringList order;
    for (int i = 0; i < w->Meanings.GetCount(); ++i)
        order << w->Meanings.GetItem(i).BaseForm;
    // "a" matches and is already first; "c" matches later and moves ahead of it. The rest keep
    // their relative order.
    EXPECT_EQ(order, (QStringList{u"c"_s, u"a"_s, u"b"_s, u"d"_s}));
    EXPECT_EQ(w->BaseForm, u"c"_s);
    EXPECT_EQ(w->WordClass, ClassDeSuperlativeE);
    // No reading has this class, so the answer is false. The next call gets false for an index
    // past the only word.
    EXPECT_FALSE(s.ChooseMeaningOfClass(0, ClassDeDependentInfinitive));
    EXPECT_FALSE(s.ChooseMeaningOfClass(1, ClassDeSuperlative));
}

TEST(GermanReadings, ReplaceReadingByEntry) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"von_61 from"_s, u"von1_61 of *51 $3"_s, u"Bank_13 bench#13 bank"_s});
    GermanSentences g(pair.subset());
    // The sentence is split from text here, so the readings come from the entries above and not
    // from the builder.
    TExpressionDe& s = g.split(u"von Bank"_s);
    TExprWordDe* von = s.GetWords()->GetWord(0);
    ASSERT_GT(von->Meanings.GetCount(), 0);
    // A second reading that goes.
    von->Meanings.GetItem(von->Meanings.Add()).Assign(von->Meanings.GetItem(0));
    // Both old readings go, the copy included, and the reading from the entry "von1" takes their
    // place.
    EXPECT_TRUE(s.ReplaceReadingByEntry(0, u"von1"_s));
    ASSERT_EQ(von->Meanings.GetCount(), 1);
    EXPECT_EQ(von->BaseForm, u"von1"_s);
    EXPECT_EQ(von->Meanings.GetItem(0).BaseForm, u"von1"_s);
    // A text no dictionary has: nothing changes and the answer is false.
    TExprWordDe* bank = s.GetWords()->GetWord(1);
    // Remembered so that the failed lookup can be shown to leave the readings alone.
    const int readings = bank->Meanings.GetCount();
    EXPECT_FALSE(s.ReplaceReadingByEntry(1, u"Bank7"_s));
    EXPECT_EQ(bank->Meanings.GetCount(), readings);
    EXPECT_EQ(bank->BaseForm, u"Bank"_s);
    // Only user readings: the base form alone changes.
    bank->Meanings.GetItem(0).DictionaryKind = DictKindUser;
    // Leaves just the first reading, marked as a user reading above; any other reading would break
    // the condition under test.
    while (bank->Meanings.GetCount() > 1)
        bank->Meanings.Delete(1);
    // False means here that no reading was replaced, not that nothing changed: the word's base
    // form becomes "von1", while the reading keeps "Bank".
    EXPECT_FALSE(s.ReplaceReadingByEntry(1, u"von1"_s));
    EXPECT_EQ(bank->BaseForm, u"von1"_s);
    EXPECT_EQ(bank->Meanings.GetItem(0).BaseForm, u"Bank"_s);
    // The sentence has two words, so index 5 is out of range and gives false.
    EXPECT_FALSE(s.ReplaceReadingByEntry(5, u"von1"_s));
}

} // namespace
} // namespace wf
