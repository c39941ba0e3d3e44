// The word and clause questions of the rule passes: the edge contract (a test outside the sentence is
// false and changes nothing, a search that runs off answers -1 or count), tag lists with their flags,
// compounds, walks, searches, clause bounds and sections, and the phrase walk.
#include "engine/sentences/base_expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// "The old man runs into the house that4 he built."
//   0 The  1 old  2 man(head)  | 3 runs | 4 into  5 the  6 house | 7 that4 (opens a clause)  8 he | 9 built
// groups: 0-2 subject, 3 verb, 5-6 prepositional, 8 subject, 9 verb
struct Sentence {
    // Each features() and after() call applies to the word added just before it, so the order of
    // the chain matters. Group bounds are inclusive word indexes and are given once all the words
    // exist. Word 4, the preposition, is left outside every group. Word 0 also opens a clause
    // although nothing here says so: the clause tests have to clear FeatClauseStart from it as
    // well as from word 7.
    Sentence() {
        b.word(u"The"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"old"_s, ClassEnAdjective, CatAdjective)
            .word(u"man"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead})
            .word(u"runs"_s, ClassEnVerbThirdPerson, CatVerb)
            .word(u"into"_s, ClassEnPreposition, CatPreposition)
            .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"house"_s, ClassEnNounSingular, CatNoun)
            .word(u"that4"_s, ClassEnPronoun, CatPronoun)
            .features({FeatClauseStart})
            .word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"built"_s, ClassEnPastForm, CatVerb)
            .after(u"."_s)
            .group(0, 2, GroupTypeNoun, KindSubject)
            .group(3, 3, GroupTypeVerb)
            .group(5, 6, GroupTypeNoun, KindPrepositional)
            .group(8, 8, GroupTypeNoun, KindSubject)
            .group(9, 9, GroupTypeVerb);
    }
    // The references point into the sentence held by the builder, so they stay usable only as long
    // as this fixture lives.
    TBaseExpression& s() { return *b.sentence(); }
    TBaseExprWords& words() { return *b.words(); }
    // Counted afresh on each call, because a test may append words through b. It starts at 10, so
    // 9 is the last valid index and 10 the first one outside.
    int count() { return words().GetCount(); }

    // Must stay declared before b: members are initialized in declaration order, and b's
    // initializer uses both list and its address. Destruction runs in reverse, so the sentence
    // goes before its list.
    TExpressions list{LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot()};
    SentenceBuilder b{list, std::make_unique<testing::TestSentence>(&list)};
};

// Everything a test could change: texts, punctuation, groups, features and the placeholders' values.
QString stateOf(TBaseExprWords& words) {
    // The '#' keeps the parts apart, so a change in one part can't be hidden by text moving into
    // the next.
    QString state = testing::punctuationOf(words) + u'#' + testing::groupsOf(words);
    // Features are written as the full bit string for each word, so setting or clearing a single
    // feature changes the result.
    for (int i = 0; i < words.GetCount(); ++i)
        state += u'#' + QString::fromStdString(words.WordAt(i)->Features.to_string());
    return state;
}

using Probe = std::function<bool(TBaseExpression&, int)>;

// Each probe asks for what an empty placeholder word would most likely satisfy: an empty text, a
// class or category that is not set, kind 0, a set holding everything. A test that forgot its
// range check and read the placeholder would then tend to answer true and show up. A new predicate
// belongs in this table with the same kind of generous argument.
TEST(WordPredicates, EveryTestOutsideTheSentenceIsFalseAndChangesNothing) {
    // The sets and the list are captured by reference in the probes, so they must be declared
    // before the table and outlive it.
    const FeatureSet any = FeatureSetOf({FeatGroupHead, FeatClauseStart});
    const TCategorySet allCategories = TCategorySet().set();
    const TWordClassSet allClasses = TWordClassSet().set();
    const TGroupKindSet allKinds = TGroupKindSet().set();
    // The leading empty item <> is deliberate bait: it matches the empty text of a placeholder, so
    // only the range check can make the list tests false.
    const QString list = u"<><the><The><runs><that>"_s;
    // The name is printed when an expectation fails, which is the only way to tell which probe of
    // the loop it was. The probes take the sentence as a parameter, so the table can be built
    // before the sentence.
    const std::vector<std::pair<const char*, Probe>> tests = {
        {"IsValidIndex", [](TBaseExpression& s, int i) { return s.IsValidIndex(i); }},
        {"WordIs empty", [](TBaseExpression& s, int i) { return s.WordIs(i, QString(), true, true); }},
        {"WordIs", [](TBaseExpression& s, int i) { return s.WordIs(i, u"The"_s, true, true); }},
        {"WordInList", [&](TBaseExpression& s, int i) { return s.WordInList(i, list, true, true); }},
        {"WordPartInList", [&](TBaseExpression& s, int i) { return s.WordPartInList(i, list, true, true); }},
        {"WordFirstPartInList",
         [&](TBaseExpression& s, int i) { return s.WordFirstPartInList(i, list, true, true); }},
        {"WordsAre", [](TBaseExpression& s, int i) { return s.WordsAre(i, {QString()}); }},
        {"WordsAre none", [](TBaseExpression& s, int i) { return s.WordsAre(i, {}); }},
        {"WordSequenceInList", [](TBaseExpression& s, int i) { return s.WordSequenceInList(i, 1, u"<>"_s); }},
        {"BaseFormIs", [](TBaseExpression& s, int i) { return s.BaseFormIs(i, QString()); }},
        {"BaseFormInList", [&](TBaseExpression& s, int i) { return s.BaseFormInList(i, list); }},
        {"LeadingTextInList", [&](TBaseExpression& s, int i) { return s.LeadingTextInList(i, list); }},
        {"WordClassIs", [](TBaseExpression& s, int i) { return s.WordClassIs(i, ClassNotSet); }},
        {"WordClassInSet", [&](TBaseExpression& s, int i) { return s.WordClassInSet(i, allClasses); }},
        {"AltWordClassIs", [](TBaseExpression& s, int i) { return s.AltWordClassIs(i, ClassNotSet); }},
        {"InitialWordClassIs",
         [](TBaseExpression& s, int i) { return s.InitialWordClassIs(i, ClassNotSet); }},
        {"WordCategoryIs", [](TBaseExpression& s, int i) { return s.WordCategoryIs(i, CatNone); }},
        {"WordCategoryInSet",
         [&](TBaseExpression& s, int i) { return s.WordCategoryInSet(i, allCategories); }},
        {"WordClassAllowsAnyCategory",
         [&](TBaseExpression& s, int i) { return s.WordClassAllowsAnyCategory(i, allCategories); }},
        {"WordClassInSetNotInList",
         [&](TBaseExpression& s, int i) {
             // All classes are allowed and <x> names no text a placeholder could have, so neither
             // half of the question explains a false answer; that leaves the index.
             return s.WordClassInSetNotInList(i, allClasses, u"<x>"_s, false, false);
         }},
        {"WordHasFeature", [](TBaseExpression& s, int i) { return s.WordHasFeature(i, FeatClauseStart); }},
        {"WordHasAllFeatures empty", [](TBaseExpression& s, int i) { return s.WordHasAllFeatures(i, {}); }},
        {"WordHasAnyFeature", [&](TBaseExpression& s, int i) { return s.WordHasAnyFeature(i, any); }},
        {"IsCompoundPart", [](TBaseExpression& s, int i) { return s.IsCompoundPart(i); }},
        {"IsHyphenCompound", [](TBaseExpression& s, int i) { return s.IsHyphenCompound(i); }},
        {"IsUnknownCapitalized", [](TBaseExpression& s, int i) { return s.IsUnknownCapitalized(i); }},
        {"IsAtClauseStart",
         [&](TBaseExpression& s, int i) { return s.IsAtClauseStart(i, allCategories, true); }},
        {"InClauseOf", [](TBaseExpression& s, int i) { return s.InClauseOf(i, 0); }},
        {"IsWordInGroup", [](TBaseExpression& s, int i) { return s.IsWordInGroup(i); }},
        {"InSameGroup", [](TBaseExpression& s, int i) { return s.InSameGroup(i, i); }},
        {"IsInNounGroup", [](TBaseExpression& s, int i) { return s.IsInNounGroup(i); }},
        {"IsInVerbGroup", [](TBaseExpression& s, int i) { return s.IsInVerbGroup(i); }},
        {"IsInBareNounGroup", [](TBaseExpression& s, int i) { return s.IsInBareNounGroup(i); }},
        {"IsInPrepositionalGroup", [](TBaseExpression& s, int i) { return s.IsInPrepositionalGroup(i); }},
        {"IsPrepositionBeforeGroup",
         [](TBaseExpression& s, int i) { return s.IsPrepositionBeforeGroup(i, true); }},
        {"IsNounGroupHead", [](TBaseExpression& s, int i) { return s.IsNounGroupHead(i); }},
        {"IsGroupFirst", [](TBaseExpression& s, int i) { return s.IsGroupFirst(i); }},
        {"IsOneWordGroup", [](TBaseExpression& s, int i) { return s.IsOneWordGroup(i); }},
        {"IsInSubjectGroup", [](TBaseExpression& s, int i) { return s.IsInSubjectGroup(i, false); }},
        {"GroupKindIs 0", [](TBaseExpression& s, int i) { return s.GroupKindIs(i, KindNoFunction); }},
        {"GroupKindInSet", [&](TBaseExpression& s, int i) { return s.GroupKindInSet(i, allKinds); }},
        {"GroupKindVariantIs", [](TBaseExpression& s, int i) { return s.GroupKindVariantIs(i, 0); }},
        {"GroupHasFlags empty", [](TBaseExpression& s, int i) { return s.GroupHasFlags(i, {}); }},
        {"NounGroupCaseIn", [](TBaseExpression& s, int i) { return s.NounGroupCaseIn(i, u"nd"_s, false); }},
        {"PersonNumberMatches", [](TBaseExpression& s, int i) { return s.PersonNumberMatches(i, 123456); }},
        {"TenseIs", [](TBaseExpression& s, int i) { return s.TenseIs(i, 0); }},
        {"VoiceIs", [](TBaseExpression& s, int i) { return s.VoiceIs(i, 0); }},
        {"IsNegated", [](TBaseExpression& s, int i) { return s.IsNegated(i); }},
        {"IsPassive", [](TBaseExpression& s, int i) { return s.IsPassive(i); }},
        {"IsReflexiveVerb", [](TBaseExpression& s, int i) { return s.IsReflexiveVerb(i); }},
        {"IsParticiple", [](TBaseExpression& s, int i) { return s.IsParticiple(i); }},
        {"IsAdjectival", [](TBaseExpression& s, int i) { return s.IsAdjectival(i); }},
        {"IsNominal", [](TBaseExpression& s, int i) { return s.IsNominal(i); }},
        {"IsOrdinal", [](TBaseExpression& s, int i) { return s.IsOrdinal(i); }},
        {"IsFiniteVerb", [](TBaseExpression& s, int i) { return s.IsFiniteVerb(i); }},
        {"IsVerb", [](TBaseExpression& s, int i) { return s.IsVerb(i); }},
        {"IsInfinitive", [](TBaseExpression& s, int i) { return s.IsInfinitive(i); }},
        {"IsVerbWord", [](TBaseExpression& s, int i) { return s.IsVerbWord(i); }},
        {"HasIngFormMark3", [](TBaseExpression& s, int i) { return s.HasIngFormMark3(i); }},
        {"IsPredicativeGroup", [](TBaseExpression& s, int i) { return s.IsPredicativeGroup(i); }},
    };
    Sentence f;
    // Taken once and not renewed. After one probe changes something, every later comparison fails
    // too, so the first name reported is the one to look at.
    const QString before = stateOf(f.words());
    // One below the start, then the first and second index past the end: -1, 10 and 11. Index 10
    // is the usual off-by-one case, as it equals the count.
    for (const int i : {-1, f.count(), f.count() + 1}) {
        for (const auto& [name, test] : tests) {
            EXPECT_FALSE(test(f.s(), i)) << name << " at " << i;
            // Compared after every single call, not once at the end, so that a change can be put
            // down to one probe and one index.
            EXPECT_EQ(stateOf(f.words()), before) << name << " at " << i;
        }
    }
    // Ungrouped and placeholder reads hand out fresh values.
    EXPECT_EQ(f.s().GetTargetGender(-1), -1);
    // A missing word has gender -1 but number 0, so callers can't use one common value to
    // recognise it.
    EXPECT_EQ(f.s().GetTargetNumber(f.count()), 0);
    EXPECT_FALSE(f.s().HasFixedOutput(-1));
}

// Every row runs across the whole sentence in both directions. The Find rows ask for something no
// word has, the Skip rows pass over everything, since a skip ends at the first word that does not
// fit.
TEST(WordPredicates, SearchesRunningOffTheSentence) {
    Sentence f;
    TBaseExpression& s = f.s();
    // Kept as the expected answer of a forward search that finds nothing: 10 for this sentence.
    const int count = f.count();
    struct Row {
        const char* name;
        // One lambda serves both directions: forwards it starts at word 0, backwards at word 9. A
        // longer fixture sentence would need the 9 changed in every row.
        std::function<int(bool backward)> search;
    };
    const std::vector<Row> rows = {
        {"FindWordInList", [&](bool back) { return s.FindWordInList(back ? 9 : 0, u"<zebra>"_s, back); }},
        {"FindBaseFormInList",
         [&](bool back) { return s.FindBaseFormInList(back ? 9 : 0, u"<zebra>"_s, back); }},
        {"FindCategoryInSet",
         [&](bool back) { return s.FindCategoryInSet(back ? 9 : 0, CategorySetOf({CatNumeral}), back); }},
        {"FindWordClassInSet",
         [&](bool back) { return s.FindWordClassInSet(back ? 9 : 0, TWordClassSet{}, back, false); }},
        {"FindWordWithFeatures",
         [&](bool back) { return s.FindWordWithFeatures(back ? 9 : 0, FeatureSetOf({FeatOrdinal}), back); }},
        {"SkipCategories",
         [&](bool back) { return s.SkipCategories(back ? 9 : 0, TCategorySet().set(), back); }},
        {"SkipWordClasses",
         [&](bool back) { return s.SkipWordClasses(back ? 9 : 0, TWordClassSet().set(), back); }},
    };
    for (const Row& row : rows) {
        // A forward miss is the count, not -1, so a caller who checks only for a negative index
        // would take it for a word. Both ends are therefore tested for every search.
        EXPECT_EQ(row.search(false), count) << row.name;
        EXPECT_EQ(row.search(true), -1) << row.name;
    }
    // A search started outside stays there.
    EXPECT_EQ(s.FindNounGroupWord(3, false), 5);
    // From the preposition at 4 the walk passes the verb at 3 and lands on the last word of the
    // subject group, not on its first.
    EXPECT_EQ(s.FindNounGroupWord(4, true), 2);
    // Word 9 is in a verb group and nothing follows it, so the search leaves the sentence.
    EXPECT_EQ(s.FindNounGroupWord(9, false), count);
    // Word 0 is "The", yet a forward search from -1 does not step onto it. The starting index
    // comes back unchanged.
    EXPECT_EQ(s.FindWordInList(-1, u"<The>"_s, false), -1);
    EXPECT_EQ(s.FindWordInList(count, u"<The>"_s, true), count);
    // A range whose end lies before its start is empty, even though word 3 itself is "runs".
    EXPECT_EQ(s.FindWordInRange(3, 2, u"<runs>"_s), -1);
    // Bounds beyond the sentence are allowed here and the words inside them are still searched. A
    // miss in a range is -1, unlike a miss of the forward searches above.
    EXPECT_EQ(s.FindWordInRange(-5, 50, u"<runs>"_s), 3);
    EXPECT_EQ(s.FindWordInSentence(u"<he>"_s), 8);
    // Word 8 is "he", but it belongs to the clause 7 to 9 while word 1 belongs to 0 to 6, so it is
    // out of reach.
    EXPECT_EQ(s.FindWordInClause(1, u"<he>"_s), -1);
    // The match lies in front of the given word: the index selects the clause, and the whole
    // clause is searched rather than the words after it.
    EXPECT_EQ(s.FindWordInClause(9, u"<he>"_s), 8);
    EXPECT_EQ(s.FindWordInClause(-1, u"<he>"_s), -1);
    EXPECT_EQ(s.FindBaseFormInClause(0, u"<the>"_s, -1), 5);
    EXPECT_EQ(s.FindBaseFormInClause(0, u"<The><the>"_s, 1), 5);
    // An index past the sentence belongs to no clause, so the answer is -1 although "the" stands
    // at word 5.
    EXPECT_EQ(s.FindBaseFormInClause(count, u"<the>"_s, -1), -1);
}

// The expected answers are those of wrapping the word in brackets and looking for that in the
// list. For "The" this means finding <The>: it is inside <a<The> and <The>>, but not inside <Theo>
// or <aThe>. Lists with odd brackets therefore still have a defined answer, which the rows hold in
// place.
TEST(WordPredicates, TagListsWithNumberAndCaseFlags) {
    Sentence f;
    TBaseExpression& s = f.s();
    struct Row {
        int i;
        QString list;
        bool ignoreCase, ignoreNumber, expected;
    };
    // Word 7 is "that4". With ignoreNumber its trailing digit is dropped and <that> fits; without
    // it only <that4> does. Word 5 against <th> shows that neither flag allows a partial match.
    const std::vector<Row> rows = {
        {7, u"<that>"_s, false, true, true},   {7, u"<that>"_s, false, false, false},
        {7, u"<that4>"_s, false, false, true}, {0, u"<the>"_s, false, false, false},
        {0, u"<the>"_s, true, false, true},    {0, u"<The>"_s, false, false, true},
        {5, u"<THE>"_s, true, true, true},     {5, u"<th>"_s, true, true, false},
        // A shorter word is a unit only of an item holding brackets.
        {0, u"<The><a>"_s, false, false, true}, {0, u"<a><The>"_s, false, false, true},
        {0, u"<Theo>"_s, false, false, false},  {0, u"<x><the>"_s, true, false, true},
        {0, u"<a><The><b>"_s, false, false, true}, {0, u"<The>>"_s, false, false, true},
        {0, u"<<The>"_s, false, false, true},   {0, u"<a<The>"_s, false, false, true},
        {0, u"<x><They>"_s, false, false, false}, {0, u"<aThe>"_s, false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(s.WordInList(row.i, row.list, row.ignoreCase, row.ignoreNumber), row.expected)
            << row.i << ' ' << row.list.toStdString() << row.ignoreCase << row.ignoreNumber;
        // One bracket is cut from each end, so <a><The> becomes the item a><The. WordIs must agree
        // with WordInList for such items too, that is, treat its text as if the outer brackets
        // were put back.
        const QString item = row.list.mid(1, row.list.size() - 2);
        EXPECT_EQ(s.WordIs(row.i, item, row.ignoreCase, row.ignoreNumber), row.expected) << row.i;
    }
    // A homograph number is never the whole word.
    f.b.word(u"4"_s, ClassEnNumeral, CatNumeral);
    // Word 10 is the "4" just appended. Dropping the number would leave nothing, so the digit is
    // kept and the word still equals itself.
    EXPECT_TRUE(s.WordIs(10, u"4"_s, false, true));
    // The counterpart: the word must not turn into an empty text that an empty item would match.
    EXPECT_FALSE(s.WordIs(10, QString(), false, true));
}

// The same words are asked in two languages, so a difference can only come from the source
// language. The flag russian serves as the expected answer: without its mark the tag fits in
// Russian, while English compares the letters exactly.
TEST(WordPredicates, RussianStressMarksDoNotCount) {
    for (const int language : {LanguageRussian, LanguageEnglish}) {
        // The source language is given when the list is built, so each round needs its own list
        // and builder.
        TExpressions list(language, LanguageGerman, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list);
        b.word(u"molokó"_s).word(u"est"_s);
        TBaseExpression& s = *b.sentence();
        const bool russian = language == LanguageRussian;
        EXPECT_EQ(s.WordInList(0, u"<moloko>"_s), russian);
        EXPECT_EQ(s.WordIs(0, u"moloko"_s), russian);
        EXPECT_EQ(s.BaseFormIs(0, u"moloko"_s), russian);
        EXPECT_EQ(s.BaseFormInList(0, u"<moloko>"_s), russian);
        EXPECT_EQ(s.WordsAre(0, {u"moloko"_s, u"est"_s}), russian);
        EXPECT_EQ(s.WordSequenceInList(0, 2, u"<moloko est>"_s), russian);
        // A tag written with the mark fits in both languages. In Russian the mark is thus optional
        // in the list, not forbidden.
        EXPECT_TRUE(s.WordInList(0, u"<molokó>"_s));
    }
}

// Word 0 is one sentence word that holds three parts separated by blanks, while "New" and "York"
// are two words of the sentence. The part tests look inside a word; the sequence tests join
// several words.
TEST(WordPredicates, PartsSequencesAndTexts) {
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list);
    b.word(u"in spite of"_s, ClassEnPreposition, CatPreposition)
        .word(u"New"_s)
        .word(u"York"_s)
        .after(u"?\""_s);
    // The checks below count on no text in front of word 0 and a blank between neighbours; that
    // blank is also what joins "New York" for the sequence test.
    b.sentenceTexts(QString(), u" "_s);
    TBaseExpression& s = *b.sentence();
    EXPECT_TRUE(s.WordPartInList(0, u"<spite>"_s));
    // Parts are compared one at a time, so an item made of two parts matches none of them.
    EXPECT_FALSE(s.WordPartInList(0, u"<in spite>"_s));
    EXPECT_TRUE(s.WordFirstPartInList(0, u"<in>"_s));
    EXPECT_FALSE(s.WordFirstPartInList(0, u"<spite>"_s));
    EXPECT_TRUE(s.WordSequenceInList(1, 2, u"<a><New York>"_s));
    // The joined text must match as a whole. "New York" is not found through its first word.
    EXPECT_FALSE(s.WordSequenceInList(1, 2, u"<New>"_s));
    // Past the end the placeholder's empty text joins in.
    EXPECT_TRUE(s.WordSequenceInList(2, 2, u"<York >"_s));
    // One word past the end was still joined above, but a length far beyond the sentence must
    // simply answer false.
    EXPECT_FALSE(s.WordSequenceInList(2, 1 << 30, u"<York >"_s));
    EXPECT_FALSE(s.WordSequenceInList(-1, 1, u"<New>"_s));
    // Only the start index has to be inside the sentence. From -1 or 3 even the empty item fails,
    // although the text there would be empty.
    EXPECT_FALSE(s.WordSequenceInList(-1, 1, u"<>"_s));
    EXPECT_FALSE(s.WordSequenceInList(3, 1, u"<>"_s));
    EXPECT_TRUE(s.WordsAre(1, {u"New"_s, u"York"_s}));
    // The third text is compared with the placeholder behind "York", whose text is empty, so an
    // empty text fits there and "City" in the next check does not.
    EXPECT_TRUE(s.WordsAre(1, {u"New"_s, u"York"_s, QString()}));
    EXPECT_FALSE(s.WordsAre(1, {u"New"_s, u"York"_s, u"City"_s}));
    EXPECT_FALSE(s.WordsAre(1, {u"new"_s}));
    // With no texts to compare, a valid start is enough. The same call with an index outside the
    // sentence is false, as the first test shows.
    EXPECT_TRUE(s.WordsAre(1, {}));
    // Empty texts are never contained; the punctuation of both neighbours counts.
    EXPECT_FALSE(s.TextBeforeContains(0, QString()));
    EXPECT_FALSE(s.TextBeforeContains(0, u" "_s));
    // The blank between words 0 and 1 is seen from both sides: as the text before word 1 and, for
    // the pair 1 and 2, as the text after word 1.
    EXPECT_TRUE(s.TextBeforeContains(1, u" "_s));
    EXPECT_FALSE(s.TextAfterContains(2, QString()));
    EXPECT_TRUE(s.TextAfterContains(1, u" "_s));
    EXPECT_FALSE(s.SentenceEndContains(QString()));
    EXPECT_TRUE(s.SentenceEndContains(u"?"_s));
    // Any one character suffices here. The end text is a question mark and a quote, so "!?" fits
    // by its second character, although it does not occur there as a whole.
    EXPECT_TRUE(s.SentenceEndHasAnyChar(u"!?"_s));
    EXPECT_FALSE(s.SentenceEndHasAnyChar(u"!."_s));
    EXPECT_FALSE(s.SentenceEndHasAnyChar(QString()));
    // The closing quote after the question mark does not stop the sentence from being a question.
    EXPECT_TRUE(s.IsQuestion());
    // "New" was added without a class or category, which makes it count as unknown; word 0 has
    // both and starts with a small letter.
    EXPECT_TRUE(s.IsUnknownCapitalized(1));
    EXPECT_FALSE(s.IsUnknownCapitalized(0));
}

// The sets have a fixed number of places, while a category or kind field can hold a larger code.
// Such a code is in no set, not even a full one, but a direct comparison still recognises it.
TEST(WordPredicates, SetsLeaveOutValuesBeyondTheirRange) {
    Sentence f;
    TBaseExpression& s = f.s();
    TBaseExprWord& word = *f.words().GetWord(1);
    word.Category = CategoryFromCode(45);
    EXPECT_FALSE(s.WordCategoryInSet(1, TCategorySet().set()));
    EXPECT_TRUE(s.WordCategoryIs(1, CategoryFromCode(45)));
    // Word 1 lies in the first group, so this is the same group that index 0 names in the
    // GroupIndexHasFlags checks.
    TBaseExprGroup& group = *f.words().GetWord(1)->GetGroup();
    group.Kind = static_cast<TGroupKind>(70);
    EXPECT_FALSE(s.GroupKindInSet(1, TGroupKindSet().set()));
    EXPECT_TRUE(s.GroupKindIs(1, static_cast<TGroupKind>(70)));
    // Flags are 64 bits wide.
    group.IncludeFlag(GroupFlagFromCode(60));
    EXPECT_TRUE(s.GroupHasFlag(1, GroupFlagFromCode(60)));
    EXPECT_TRUE(s.GroupHasFlags(1, GroupFlagSetOf({GroupFlagFromCode(60)})));
    EXPECT_TRUE(s.GroupIndexHasFlags(0, GroupFlagSetOf({GroupFlagFromCode(60)})));
    // The sentence has five groups, 0 to 4, so 5 is the first index outside. The empty flag set
    // asks for nothing and would hold for any real group, which leaves the index as the reason for
    // false.
    EXPECT_FALSE(s.GroupIndexHasFlags(5, {}));
    EXPECT_FALSE(s.GroupIndexHasFlags(-1, {}));
    // Bits run from 0 to 63, so code 64 is the first without a place. It has to be a plain false,
    // not a shift by the full width.
    EXPECT_FALSE(s.GroupHasFlag(1, GroupFlagFromCode(64)));
    // Feature codes beyond either end are likewise answered with false instead of being looked up.
    EXPECT_FALSE(s.WordHasFeature(1, FeatureFromCode(256)));
    EXPECT_FALSE(s.WordHasFeature(1, FeatureFromCode(-1)));
}

TEST(WordPredicates, PersonNumberDigits) {
    // Each decimal digit sets the bit of its own value: 123 sets bits 1, 2 and 3, which is 0b1110.
    // Order and repetition of the digits are lost.
    static_assert(PersonNumberDigits(123) == 0b1110);
    // Zero and negative codes give an empty mask; the digit 0 does not set bit 0.
    static_assert(PersonNumberDigits(0) == 0 && PersonNumberDigits(-3) == 0);
    Sentence f;
    TBaseExpression& s = f.s();
    struct Row {
        int wordCode, code;
        bool expected;
    };
    // Two codes match when their masks share a bit. 456 and 61 share the 6, while 12 and 3 share
    // nothing. 33 is just the digit 3 and so fits 3. Two zeros are equal as numbers but their
    // masks are empty, so they do not match.
    for (const Row& row : std::vector<Row>{{123, 3, true},
                                           {12, 3, false},
                                           {456, 61, true},
                                           {0, 0, false},
                                           {123456, 0, false},
                                           {3, 33, true}}) {
        f.words().GetWord(3)->PersonNumber = row.wordCode;
        EXPECT_EQ(s.PersonNumberMatches(3, row.code), row.expected) << row.wordCode << ' ' << row.code;
    }
}

// The two runs touch at words 2 and 3, and all five words carry FeatSplitPart. Only the first-part
// and last-part features tell where one run ends and the next begins.
TEST(WordPredicates, CompoundRuns) {
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list);
    // "e - mail" a three-part run, "well known" a two-part run, then a word outside any run.
    b.word(u"e"_s)
        .features({FeatSplitPart, FeatSplitFirstPart})
        .word(u"-"_s)
        .features({FeatSplitPart})
        .word(u"mail"_s)
        .features({FeatSplitPart, FeatSplitLastPart})
        .word(u"well"_s)
        .features({FeatSplitPart, FeatSplitFirstPart})
        .word(u"known"_s)
        .features({FeatSplitPart, FeatSplitLastPart})
        .word(u"x"_s);
    TBaseExpression& s = *b.sentence();
    // The whole run must answer alike from any of its words, the hyphen included.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.GetCompoundFirst(i), 0) << i;
        EXPECT_EQ(s.GetCompoundLast(i), 2) << i;
        EXPECT_TRUE(s.IsHyphenCompound(i)) << i;
        EXPECT_TRUE(s.IsHyphenCompoundWord(i)) << i;
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(s.GetCompoundFirst(i), 3) << i;
        EXPECT_EQ(s.GetCompoundLast(i), 4) << i;
        // A run of parts is not enough: this one has no "-" in it.
        EXPECT_FALSE(s.IsHyphenCompound(i)) << i;
    }
    // A word outside any run is its own first and last part, so callers can use the bounds without
    // asking first whether there is a run.
    EXPECT_EQ(s.GetCompoundFirst(5), 5);
    EXPECT_EQ(s.GetCompoundLast(5), 5);
    EXPECT_FALSE(s.IsHyphenCompound(5));
    EXPECT_TRUE(s.IsCompoundStart(3));
    EXPECT_TRUE(s.IsCompoundEnd(4));
}

TEST(WordPredicates, FeatureWalkBackwardStopsAtTheClause) {
    Sentence f;
    TBaseExpression& s = f.s();
    const FeatureSet head = FeatureSetOf({FeatGroupHead});
    // The start word need not fit: "house" is passed, and the walk goes back to the head "man".
    EXPECT_EQ(s.FindFeaturesBackward(6, head), 2);
    // The clause start at 7 is reached first and lacks the feature.
    EXPECT_EQ(s.FindFeaturesBackward(9, head), -1);
    EXPECT_EQ(s.FindFeaturesBackward(-1, head), -1);
    // The word that opens the clause is tested before the walk stops there. Stopping first would
    // turn this hit into -1.
    EXPECT_EQ(s.FindFeaturesBackward(9, FeatureSetOf({FeatClauseStart})), 7);
}

// Each row gives a word one dictionary code and states which of the three features it should carry
// afterwards. In the fourth row the word is already a thing, and that keeps the same code from
// adding the person feature it adds in the first row.
TEST(WordPredicates, PersonFeaturesFromTheReadingsCode) {
    struct Row {
        QString code;
        std::optional<TFeature> before; // a feature the word carries already
        bool person, thing, animal;
    };
    const std::vector<Row> rows = {
        {u"1o"_s, std::nullopt, true, false, false},  {u"3"_s, std::nullopt, false, true, false},
        {u"10"_s, std::nullopt, false, false, false}, // an animal alone is neither person nor thing
        {u"1o"_s, FeatThing, false, true, false},     {QString(), std::nullopt, false, false, false},
    };
    for (const Row& row : rows) {
        // Everything is built anew for each row, as features added in one row would otherwise
        // affect the next.
        TExpressions list(LanguagePolish, LanguageEnglish, nullptr, testing::makeSnapshot());
        SentenceBuilder b(list);
        b.word(u"lekarz"_s, WordClassFromCode(1), CatNoun); // a Polish noun class
        TBaseExprWord& word = *b.last();
        if (row.before) word.AddFeature(*row.before);
        word.Meanings.SourceLanguage = LanguagePolish;
        // An empty code stands for a word with no meaning at all, not for a meaning whose code is
        // empty.
        if (!row.code.isEmpty()) {
            TMeaning& meaning = word.Meanings.GetItem(word.Meanings.Add());
            meaning.Entry.Subentries.Items(meaning.Entry.Subentries.Add())->Code = row.code;
        }
        b.sentence()->AddPersonFeatures(0);
        // The call outside the sentence comes before the checks, so it must neither fail nor touch
        // the word.
        b.sentence()->AddPersonFeatures(-1);
        EXPECT_EQ(word.HasFeature(FeatPerson), row.person) << row.code.toStdString();
        EXPECT_EQ(word.HasFeature(FeatThing), row.thing) << row.code.toStdString();
        EXPECT_EQ(word.HasFeature(FeatAnimal), row.animal) << row.code.toStdString();
    }
}

// WordInCategory looks up the text as written, BaseFormInCategory the base form. "Mondays" is
// therefore in no category by its text but is a weekday by its base form "Monday".
TEST(WordPredicates, CategoryDictionariesAndClassCategories) {
    // Declared before the list that is given its subset, so that it is destroyed after it.
    testing::InMemoryPair pair;
    pair.categories({u"Monday=weekday$,time$"_s, u"noon=time$"_s});
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list);
    b.word(u"Monday"_s, ClassEnNounSingular, CatNoun)
        .word(u"Mondays"_s, ClassEnNounSingular, CatNoun)
        .set([](TBaseExprWord& w) { w.BaseForm = u"Monday"_s; });
    TBaseExpression& s = *b.sentence();
    EXPECT_TRUE(s.WordInCategory(0, u"weekday$"_s));
    EXPECT_TRUE(s.WordInCategory(0, u"time$"_s));
    // The trailing $ is part of the category's name and may not be left out when asking.
    EXPECT_FALSE(s.WordInCategory(0, u"time"_s));
    EXPECT_FALSE(s.WordInCategory(1, u"weekday$"_s));
    EXPECT_TRUE(s.BaseFormInCategory(1, u"weekday$"_s));
    EXPECT_TRUE(s.TextInCategory(u"noon"_s, u"time$"_s));
    // The dictionary is asked by exact case: it holds "noon", not "Noon".
    EXPECT_FALSE(s.TextInCategory(u"Noon"_s, u"time$"_s));
    EXPECT_FALSE(s.WordInCategory(2, u"time$"_s));
    EXPECT_TRUE(s.WordClassAllowsCategory(0, CatNoun));
    EXPECT_FALSE(s.WordClassAllowsCategory(0, CatVerb));
    // One allowed category in the set is enough, so the verb that fails alone does no harm next to
    // the noun.
    EXPECT_TRUE(s.WordClassAllowsAnyCategory(0, CategorySetOf({CatVerb, CatNoun})));
    EXPECT_FALSE(s.WordClassAllowsCategory(0, CategoryFromCode(40)));
}

TEST(WordPredicates, BaseFormsInNoCategoryKeptWhileAnalysing) {
    // An analysis's memo of the base forms in no category leaves every answer as the dictionaries give it,
    // also after a base form is replaced or edited in place (a text on the heap, asked before the edit).
    testing::InMemoryPair pair;
    // The second entry names the category first and its members after it. "noon" occurs only
    // there, so the row that expects a hit depends on this direction being read as well.
    pair.categories({u"Monday=weekday$,time$"_s, u"time$=noon,Monday"_s});
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list);
    b.word(u"house"_s, ClassEnNounSingular, CatNoun).word(u"Monday"_s, ClassEnNounSingular, CatNoun);
    TBaseExpression& s = *b.sentence();
    TNoCategoryMemo memo;
    // The sentence holds a bare pointer to the local memo. It is set back to null at the end
    // because memo, declared later, is destroyed before the builder and its sentence.
    s.NoCategoryMemo = &memo;
    // The position in this array decides the bit in the answer of BaseFormCategories: weekday$
    // gives 1, time$ gives 2, both together 3.
    static const QString asked[] = {u"weekday$"_s, u"time$"_s};
    TBaseExprWord& house = *s.GetWords()->WordAt(0);
    struct Row {
        const char* edit;
        std::function<void()> apply;
        bool time;
    };
    // The rows build on one another and must run in this order: "house", "hoon", "noon", "house".
    // The third changes one character of a text already asked about, so length and possibly
    // storage stay the same. A memo that recognised texts by address alone would go on reporting
    // no category.
    const Row rows[] = {
        {"as built", [] {}, false},
        {"text on the heap", [&] { house.BaseForm = QString(u"hoo"_s) + u"n"_s; }, false},
        {"edited in place", [&] { house.BaseForm[0] = u'n'; }, true},
        {"replaced", [&] { house.BaseForm = QString(u"hou"_s) + u"se"_s; }, false},
    };
    for (const Row& row : rows) {
        row.apply();
        // Asked twice, so that the second round runs with whatever the first one left in the memo.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(s.BaseFormInCategory(0, u"time$"_s), row.time) << row.edit;
            EXPECT_EQ(s.BaseFormCategories(0, asked), row.time ? 2u : 0u) << row.edit;
            // "Monday" is in both categories and must stay so while the memo takes in the other
            // word.
            EXPECT_EQ(s.BaseFormCategories(1, asked), 3u) << row.edit;
        }
    }
    s.NoCategoryMemo = nullptr;
}

// Clauses are cut at the words carrying FeatClauseStart: the first runs from 0 to 6, right before
// "that4", and the second from 7 to the sentence's end. An index outside the sentence gives -1 for
// both bounds.
TEST(ClausePredicates, BoundsWithAndWithoutClauseStarts) {
    Sentence f;
    TBaseExpression& s = f.s();
    struct Row {
        int i, first, last;
    };
    for (const Row& row : std::vector<Row>{
             {0, 0, 6}, {3, 0, 6}, {6, 0, 6}, {7, 7, 9}, {9, 7, 9}, {-1, -1, -1}, {10, -1, -1}}) {
        // 99 is no possible answer, so a call that left an out parameter untouched would be
        // noticed.
        int first = 99, last = 99;
        s.GetClauseBounds(row.i, first, last);
        EXPECT_EQ(first, row.first) << row.i;
        EXPECT_EQ(last, row.last) << row.i;
        EXPECT_EQ(s.GetClauseFirst(row.i), row.first);
        EXPECT_EQ(s.GetClauseLast(row.i), row.last);
    }
    EXPECT_TRUE(s.IsClauseEnd(6));
    EXPECT_TRUE(s.IsClauseEnd(9));
    // Past the last word the answer is true, unlike the predicates of the first test, which are
    // false outside the sentence.
    EXPECT_TRUE(s.IsClauseEnd(10));
    EXPECT_FALSE(s.IsClauseEnd(5));
    EXPECT_TRUE(s.InClauseOf(3, 6));
    EXPECT_FALSE(s.InClauseOf(7, 6));
    // The second index is checked as well; a clause that does not exist contains no word.
    EXPECT_FALSE(s.InClauseOf(3, -1));
    // Without any clause start the clause is the sentence.
    for (int i : {0, 7})
        f.words().GetWord(i)->ExcludeFeature(FeatClauseStart);
    int first, last;
    // With no start left to cut at, word 8 gets the bounds 0 and 9.
    s.GetClauseBounds(8, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 9);
}

TEST(ClausePredicates, ClassSearchStoppingAtTheClause) {
    Sentence f;
    TBaseExpression& s = f.s();
    // No class can pass this set, so the answers with it show just where the walk stops.
    const TWordClassSet none = TWordClassSet{};
    const TWordClassSet verbs = WordClassSetOf({ClassEnVerbThirdPerson, ClassEnPastForm});
    // Forwards: the clause's last word, which need not pass.
    EXPECT_EQ(s.FindWordClassInSet(1, none, false, true), 6);
    // The last clause ends at the sentence's last word.
    EXPECT_EQ(s.FindWordClassInSet(7, none, false, true), 9);
    // The next verb is word 9, beyond the clause, so the walk ends on "house" at 6. The answer
    // looks like a hit; a caller has to test the class of that word again to tell the two apart.
    EXPECT_EQ(s.FindWordClassInSet(4, verbs, false, true), 6);
    EXPECT_EQ(s.FindWordClassInSet(0, verbs, false, true), 3);
    // Backwards: the clause's first word, untested.
    EXPECT_EQ(s.FindWordClassInSet(9, none, true, true), 7);
    // The start word is itself a candidate: "built" is a past form, so the walk ends where it
    // began.
    EXPECT_EQ(s.FindWordClassInSet(9, verbs, true, true), 9);
    // Word i opening its clause: the walk ends at the start of the clause before.
    EXPECT_EQ(s.FindWordClassInSet(7, none, true, true), 0);
    // Starting on the opening word 7 leads into the clause before, where "runs" at 3 passes.
    EXPECT_EQ(s.FindWordClassInSet(7, verbs, true, true), 3);
    EXPECT_EQ(s.FindWordClassInSet(-1, none, true, true), -1);
    EXPECT_EQ(s.FindWordClassInSet(10, none, false, true), 10);
}

// The last flag ends a section at the next verb, the one before it ends it in front of the next
// subject group. Both stay inside the clause of the given word.
TEST(ClausePredicates, SectionsAndClauseStarts) {
    Sentence f;
    TBaseExpression& s = f.s();
    int first, last;
    s.GetClauseSection(0, first, last, false, true);
    // The verb "runs" is the section's last word, not the first word after it.
    EXPECT_EQ(last, 3);
    s.GetClauseSection(4, first, last, false, true);
    // After the preposition the clause has no further verb, so the section reaches the clause's
    // end.
    EXPECT_EQ(last, 6);
    s.GetClauseSection(-1, first, last, true, true);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    // With word 7 no longer opening a clause, the clause runs to 9. The limit of 7 in the next
    // checks then comes from the subject "he" at 8.
    f.words().GetWord(7)->ExcludeFeature(FeatClauseStart);
    s.GetClauseSection(3, first, last, true, false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 7);
    // From inside a subject group the section starts after it.
    s.GetClauseSection(1, first, last, true, false);
    EXPECT_EQ(last, 7);
    // Put back because the checks below rely on word 7 opening a clause again.
    f.words().GetWord(7)->AddFeature(FeatClauseStart);

    const TCategorySet pronouns = CategorySetOf({CatPronoun});
    EXPECT_TRUE(s.IsAtClauseStart(0, {}, false));
    EXPECT_TRUE(s.IsAtClauseStart(7, {}, false));
    EXPECT_FALSE(s.IsAtClauseStart(8, {}, false));
    // The set names categories that may be passed on the way back to the clause start, including
    // that of the opening word. Here "that4" is a pronoun, so "he" counts as standing at the
    // start.
    EXPECT_TRUE(s.IsAtClauseStart(8, pronouns, false));
    EXPECT_TRUE(s.IsAtClauseStart(2, CategorySetOf({CatAdjective, CatDeterminer}), false));
    // "old" may be passed but "The" may not, although it is the word that opens the clause.
    EXPECT_FALSE(s.IsAtClauseStart(2, CategorySetOf({CatAdjective}), false));
    EXPECT_TRUE(s.IsAtClauseStart(9, pronouns, false));
    EXPECT_FALSE(s.IsAtClauseStart(9, CategorySetOf({CatNoun}), false));
    // A comma passes only with AllowCommas.
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list);
    b.word(u","_s).word(u"so"_s, ClassEnAdverb, CatAdverb);
    EXPECT_TRUE(b.sentence()->IsAtClauseStart(1, CategorySetOf({CatAdverb}), true));
    EXPECT_FALSE(b.sentence()->IsAtClauseStart(1, CategorySetOf({CatAdverb}), false));
}

// The answer is the first word that no longer belongs to the phrase, seen in the walking
// direction: -1 backwards or the count forwards if the phrase reaches the edge. The fourth
// argument makes clause starts stop the walk, the last one turns it backwards.
TEST(ClausePredicates, PhraseWalks) {
    Sentence f;
    TBaseExpression& s = f.s();
    const int count = f.count();
    // Backwards over a prepositional group and its preposition.
    EXPECT_EQ(s.FindPhraseEnd(6, false, false, false, true), 3);
    // Backwards over the bare subject group off the sentence.
    EXPECT_EQ(s.FindPhraseEnd(2, false, false, false, true), -1);
    // Forwards from a preposition before its group.
    EXPECT_EQ(s.FindPhraseEnd(4, false, false, false, false), 7);
    // Forwards off the end from the last bare group.
    TExpressions list(LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot());
    // The object group is the end of this sentence of four words, so the walk leaves it at 4,
    // whether it starts on the group's first or last word.
    SentenceBuilder b(list);
    b.word(u"He"_s, ClassEnPronoun, CatPronoun)
        .word(u"sees"_s, ClassEnVerbThirdPerson, CatVerb)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(2, 3, GroupTypeNoun, KindObject);
    EXPECT_EQ(b.sentence()->FindPhraseEnd(3, false, false, false, false), 4);
    EXPECT_EQ(b.sentence()->FindPhraseEnd(2, true, true, true, false), 4);
    // A locution takes every following word: up to count + 1, or up to a clause start.
    SentenceBuilder c(list);
    c.word(u"according to"_s, ClassEnPreposition, CatPrepositionalLocution)
        .word(u"him"_s)
        .word(u"it"_s)
        .features({FeatClauseStart})
        .word(u"is"_s);
    // The sentence has four words, so 5 is one beyond the count. A caller must compare with >= and
    // not test for equality with the count.
    EXPECT_EQ(c.sentence()->FindPhraseEnd(0, false, false, false, false), 5);
    // The start word itself stops the walk when it opens a clause.
    EXPECT_EQ(c.sentence()->FindPhraseEnd(0, false, false, true, false), 0);
    // The builder's first word opens a clause without being told to. Once that is cleared, the
    // walk gets past word 0 and ends at "it", which opens the next clause.
    c.words()->GetWord(0)->ExcludeFeature(FeatClauseStart);
    EXPECT_EQ(c.sentence()->FindPhraseEnd(0, false, false, true, false), 2);
    // Backwards the locution test looks at the start word only.
    EXPECT_EQ(c.sentence()->FindPhraseEnd(3, false, false, false, true), 3);
    // Adverbs only with WithAdverbs; a clause start stops the forward walk on its own word.
    SentenceBuilder d(list);
    // Two adverbs and then a word that is none and opens a clause, so either reason can end a
    // forward walk at 2.
    d.word(u"very"_s, ClassEnAdverb, CatAdverb)
        .word(u"often"_s, ClassEnAdverb, CatAdverb)
        .word(u"he"_s)
        .features({FeatClauseStart});
    EXPECT_EQ(d.sentence()->FindPhraseEnd(0, false, false, false, false), 0);
    EXPECT_EQ(d.sentence()->FindPhraseEnd(0, true, false, false, false), 2);
    // Walking back, the clause start at word 0 ends the walk even though "very" is an adverb.
    // Without the clause flag, as in the next check, it is taken too and the answer is -1.
    EXPECT_EQ(d.sentence()->FindPhraseEnd(1, true, false, true, true), 0);
    EXPECT_EQ(d.sentence()->FindPhraseEnd(1, true, false, false, true), -1);
    EXPECT_EQ(d.sentence()->FindPhraseEnd(2, true, false, true, false), 2);
    EXPECT_EQ(s.FindPhraseEnd(count, false, false, false, false), count);
}

// These skips also answer with the first word beyond what was skipped, and with the start itself
// if it does not fit.
TEST(ClausePredicates, PrepositionalAndVerbGroupSkips) {
    Sentence f;
    TBaseExpression& s = f.s();
    // Backwards the preposition "into" at 4 goes with its group 5 to 6, so the walk ends on the
    // verb at 3.
    EXPECT_EQ(s.SkipPrepositionalGroups(6, true), 3);
    EXPECT_EQ(s.SkipPrepositionalGroups(5, false), 7);
    // "man" is in a subject group, so nothing is skipped.
    EXPECT_EQ(s.SkipPrepositionalGroups(2, false), 2);
    EXPECT_EQ(s.SkipVerbGroups(3, false), 4);
    EXPECT_EQ(s.SkipVerbGroups(9, true), 8);
    // The verb group closes the sentence, so the answer is the count, 10, and not a word.
    EXPECT_EQ(s.SkipVerbGroups(9, false), 10);
    EXPECT_EQ(s.SkipWordsInList(0, u"<The><old>"_s, false), 2);
    // Both listed words are passed going back, which leads off the front of the sentence.
    EXPECT_EQ(s.SkipWordsInList(1, u"<The><old>"_s, true), -1);
}

} // namespace
} // namespace wf
