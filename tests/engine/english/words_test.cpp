/*
 * Checks what English splitting, dictionary lookup and the meaning filter leave in words and
 * groups. Most tests install the English factory, fill an in-memory pair, let TExpressions split a
 * text and compare the words; a few fill a TExprWordEn directly. The factory guard and the pair
 * are set up before the list, and the lexicon lines are added before SplitText, because the
 * splitting itself consults them. Helper functions turn words and readings into one string, so
 * that a table row can pin down many fields at once.
 */
#include "engine/english/classes.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_line.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/parsed_entries.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// "text class {features} =fixed start-end <before|after> surface/source" of every word of the text.
QString describeEnglish(const QString& text, const QStringList& mainLines = {}) {
    // The guard is declared before the list and is therefore destroyed after it, so the factory
    // stays installed for as long as the list exists.
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    // Without lexicon lines the pair stays empty, and the output shows what the splitting does
    // with unknown words.
    if (!mainLines.isEmpty()) pair.main(mainLines);
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(text, false, 0, QString(), QString(), false, -1);
    // Only these features are printed. Others may be set on a word without showing up in the
    // expected strings.
    static const TFeature shown[] = {
        FeatNumberLike,      FeatRomanNumeral,          FeatSplitPart, FeatSplitFirstPart, FeatSplitLastPart,
        FeatPrefixSplitPart, FeatHyphenatedFoundJoined, FeatPerson,    FeatLastName};
    QString out;
    // The words of all sentences go into one string with no mark between sentences.
    for (int s = 0; s < list.GetCount(); ++s) {
        TBaseExprWords* words = list.GetItem(s)->GetWords();
        EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
        for (int i = 0; i < words->GetCount(); ++i) {
            TBaseExprWord* w = words->WordAt(i);
            // Proves that the installed factory made the words, and not the general word class.
            EXPECT_NE(dynamic_cast<TExprWordEn*>(w), nullptr);
            QString features;
            for (TFeature f : shown)
                if (w->HasFeature(f)) features += QString::number(FeatureCode(f)) + u',';
            // Each arg() call fills the lowest numbered markers still left, so the calls have to
            // follow the order of the markers. A text that itself held a marker such as "%5" would
            // be filled by a later call.
            out += u"%1 %2 {%3} =%4 %5-%6 <%7|%8> %9/%10; "_s.arg(w->Text)
                       .arg(ClassCode(w->WordClass))
                       .arg(features, w->FixedRendering)
                       .arg(w->StartPos)
                       .arg(w->EndPos)
                       .arg(words->GetBeforeAfter(i).GetBefore(), words->GetBeforeAfter(i).GetAfter(),
                            w->SurfaceText, w->SourceToken);
        }
    }
    return out;
}

TEST(EnglishNormaliser, TokenTable) {
    // The default class of an unknown word is asked for and not written as a number, so most rows
    // follow it if it changes. Classes that the splitting sets by itself, such as 15 or 80, are
    // written out.
    const int noun = DefaultWordType(0, LanguageEnglish, false);
    const int conjunction = DefaultWordType(6, LanguageEnglish, false);
    const QString n = QString::number(noun);
    const struct {
        QString token;
        // Positions count characters of the token, with the end exclusive. "Smith's" gives 0-5 and
        // 5-7, so the parts touch without a gap. In "dogs'" the apostrophe is not part of the
        // word: the end stays at 4 and the mark moves to the text after it.
        QString expected;
    } cases[] = {
        {u"&"_s, u"& %1 {} =& 0-1 <|> /&; "_s.arg(conjunction)},
        {u"Smith's"_s, u"Smith %1 {} = 0-5 <|> Smith/Smith; skrot1 -1 {} = 5-7 <|> 's/'s; "_s.arg(n)},
        {u"he'd"_s, u"he %1 {} = 0-2 <|> he/he; skrot2 -1 {} = 2-4 <|> 'd/'d; "_s.arg(n)},
        {u"I"_s, u"I %1 {} = 0-1 <|> I/I; "_s.arg(n)},
        {u"mid"_s, u"mid %1 {} = 0-3 <|> mid/mid; "_s.arg(n)},
        {u"O'Neil"_s, u"O'Neil -1 {170,184,} =O'Neil 0-6 <|> /O'Neil; "_s},
        {u"dogs'"_s, u"dogs %1 {} = 0-4 <|'> dogs/dogs; "_s.arg(n)},
        {u"ABCs"_s, u"ABCs 15 {} = 0-4 <|> ABCs/ABCs; "_s},
        {u"re-enter"_s, u"re-enter %1 {} = 0-8 <|> re-enter/re-enter; "_s.arg(n)},
        // Dotted initials keep their dots.
        {u"U.S."_s, u"U.S. 1 {} = 0-4 <|> /U.S.; "_s},
        // "-like" words stay whole; other unknown hyphenated words split into three parts.
        {u"child-like"_s, u"child-like %1 {} = 0-10 <|> child-like/child-like; "_s.arg(n)},
        {u"well-known"_s, u"well %1 {157,158,} = 0-4 <|> well/well; - -1 {157,} = 4-5 <|> -/-; "
                          u"known %1 {157,159,} = 5-10 <|> known/known; "_s.arg(n)},
        // Roman numerals of several capitals.
        {u"XIV"_s, u"XIV 80 {26,34,} =XIV 0-3 <|> /XIV; "_s},
        {u"I/Os"_s, u"I/Os %1 {} = 0-4 <|> I/Os/I/Os; "_s.arg(n)},
        // An unknown "n't" form: the stem and "not", which keeps the written "n't".
        {u"mayn't"_s, u"may %1 {} = 0-3 <|> may/may; not %1 {} = 3-6 < |> not/n't; "_s.arg(n)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        // Called without lexicon lines, so the result comes from the shape of the token alone.
        // This is why "well-known" falls apart here.
        EXPECT_EQ(describeEnglish(c.token).toStdString(), c.expected.toStdString());
    }
}

// The lower limit is two letters: "XIV" gets itself as fixed rendering, while a lone "V" stays an
// ordinary word.
TEST(EnglishNormaliser, RomanNumeralsOfTwoOrMoreCapitals) {
    const QString out = describeEnglish(u"XIV"_s);
    EXPECT_TRUE(out.contains(u"=XIV"_s)) << out.toStdString();
    // Looks for the "=" of the fixed rendering field, since the letter V appears in the output in
    // either case.
    EXPECT_FALSE(describeEnglish(u"V"_s).contains(u"=V"_s));
}

// "year-old" has an entry, so the second hyphen stays inside a word and only the first one is cut
// out: "ten", "-", "year-old".
TEST(EnglishNormaliser, YearOldBecomesThreeWords) {
    const QString out = describeEnglish(u"ten-year-old"_s, {u"year-old_0 j\u00E4hrig"_s});
    SCOPED_TRACE(out.toStdString());
    EXPECT_TRUE(out.startsWith(u"ten "_s)) << out.toStdString();
    // The "; " in front ties the match to the start of a word's description. Without it, a hyphen
    // in another field, such as the one between the positions, could be taken for the word.
    EXPECT_TRUE(out.contains(u"; - "_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"; year-old "_s)) << out.toStdString();
}

TEST(EnglishNormaliser, Contractions) {
    const QStringList lexicon = {u"I'm_E I am"_s, u"don't_V do not;nicht"_s, u"he's_V he is;he has"_s,
                                 u"'s_0 des"_s};
    const struct {
        QString token;
        QString expected;
    } cases[] = {
        // One meaning: the words of its translation.
        {u"I'm"_s, u"I|am"_s},
        // Several meanings: the stem and "not", or the stem and the pseudo-word.
        {u"don't"_s, u"do|not"_s},
        {u"he's"_s, u"he|skrot1"_s},
        // A lone found "'s" becomes the pseudo-word too.
        {u"'s"_s, u"skrot1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman,
                                          std::make_shared<TEnglishPairFactory>());
        testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
        pair.main(lexicon);
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        // The extra "go" gives every token a right-hand neighbour, which must come through the
        // replacement unharmed.
        list.SplitText(c.token + u" go"_s, false, 0, QString(), QString(), false, -1);
        TBaseExprWords* words = list.GetItem(0)->GetWords();
        QStringList texts = testing::wordTexts(*words);
        ASSERT_FALSE(texts.isEmpty());
        // Takes the neighbour off again, so that the expected texts name only the parts of the
        // contraction. The check before it matters because takeLast() needs a list that is not
        // empty.
        EXPECT_EQ(texts.takeLast(), u"go"_s);
        EXPECT_EQ(texts.join(u'|').toStdString(), c.expected.toStdString());
        EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
        // The written form stays with the pseudo-word and with "not".
        for (int i = 0; i < words->GetCount(); ++i) {
            TBaseExprWord* w = words->WordAt(i);
            if (w->Text == u"skrot1"_s) {
                EXPECT_EQ(w->SourceToken, u"'s"_s);
            }
            if (w->Text == u"not"_s) {
                EXPECT_EQ(w->SourceToken, u"n't"_s);
            }
        }
    }
}

// A mixed type needs precisely its own set of classes. Noun with verb base matches, but adding an
// adverb gives ClassNoOutput, and so does adding an adverb to the set of four. A single class or
// an empty list is no mixture and gives ClassNoOutput too.
TEST(EnglishMixedTypes, ExactSetsOnly) {
    const struct {
        std::vector<TWordClass> classes;
        TWordClass type;
    } cases[] = {
        {{ClassEnNounSingular, ClassEnVerbBase}, ClassEnNounOrVerb},
        {{ClassEnNounSingular, ClassEnAdjective, ClassEnVerbBase}, ClassEnNounVerbOrAdjective},
        {{ClassEnAdjective, ClassEnVerbBase, ClassEnAdverb}, ClassEnAdjectiveOrAdverb},
        {{ClassEnPreposition, ClassEnConjunction, ClassEnAdverb}, ClassEnAdverbPrepositionOrConjunction},
        {{ClassEnNounSingular, ClassEnModifier, ClassEnVerbBase}, ClassEnNounModifierOrVerb},
        {{ClassEnNounSingular}, ClassNoOutput},
        {{ClassEnNounSingular, ClassEnVerbBase, ClassEnAdverb}, ClassNoOutput},
        {{}, ClassNoOutput},
        {{ClassEnVerbBase, ClassEnPastForm, ClassEnPastParticiple}, ClassEnFiniteOrParticiple},
        {{ClassEnNounSingular, ClassEnAdjective, ClassEnModifier, ClassEnVerbBase},
         ClassEnNounVerbAdjectiveOrModifier},
        {{ClassEnNounSingular, ClassEnAdjective, ClassEnModifier, ClassEnVerbBase, ClassEnAdverb},
         ClassNoOutput},
        {{ClassEnVerbBase}, ClassNoOutput},
    };
    // The rows are not all in the order of the class codes, so a change to MixedWordTypeOf must
    // not start to depend on how callers sort their list.
    for (const auto& c : cases)
        EXPECT_EQ(MixedWordTypeOf(c.classes), c.type);
}

// One reading of the table below. The position of a row in its list is also its position in the
// word before the filter runs, which matters for readings of equal priority.
struct ReadingSpec {
    QString base;
    // The plain number of the class, turned into a TWordClass when the reading is built.
    int wordClass;
    int priority;
};

// Builds a detached word from the rows, runs the filter and writes the readings in their new order
// as "base:class". A row of the table can thus show a changed class and a changed place together.
QString filtered(const QString& text, const std::vector<ReadingSpec>& readings) {
    TExprWordEn word(nullptr);
    word.SourceLanguage = LanguageEnglish;
    word.Text = text;
    for (const ReadingSpec& r : readings) {
        // Add() returns the index of the new reading, so the readings keep the order of the rows
        // until the filter runs.
        TMeaning& m = word.Meanings.GetItem(word.Meanings.Add());
        // Every reading holds the whole entry of its headword: a subentry for each class of it.
        for (const ReadingSpec& other : readings) {
            // Skips rows of another headword but not the reading's own row. For "walk" with
            // classes 1 and 31, both readings get two subentries; for "x" and "y" each gets one.
            if (other.base != r.base) continue;
            // A subentry stores grammar codes and not a class, so the class is turned into its
            // category and that into the category's list of codes.
            const TCategory category = CategoryFromCode(WordTypeCategory(quint16(other.wordClass), LanguageEnglish));
            m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = CategoryCodeList(quint8(CategoryCode(category)), LanguageEnglish);
        }
        // A negative priority stands for a user reading.
        m.DictionaryKind = r.priority < 0 ? DictKindUser : DictKindMain;
        m.BaseForm = r.base;
        m.WordClass = WordClassFromCode(r.wordClass);
        // A negative number only marks the row; the reading itself gets the priority reserved for
        // user entries.
        m.Priority = r.priority < 0 ? PriorityUser : r.priority;
    }
    // The readings must be complete at this point, since the filter looks at subentries, classes,
    // priorities and base forms together.
    word.FilterMeanings();
    QString out;
    for (int i = 0; i < word.Meanings.GetCount(); ++i)
        out += u"%1:%2 "_s.arg(word.Meanings.GetItem(i).BaseForm)
                   .arg(ClassCode(word.Meanings.GetItem(i).WordClass));
    return out.trimmed();
}

// In these rows the filter changes classes and order but drops no reading. Three effects meet:
// readings of one headword take a common mixed class, higher priorities move forward, and single
// readings are moved by rules of their own. Classes 1 and 31 both turn into 4; with 21 beside them
// all three turn into 5.
TEST(EnglishMeaningFilter, ReadingTable) {
    const struct {
        QString text;
        std::vector<ReadingSpec> readings;
        QString expected;
    } cases[] = {
        {u"walk"_s, {{u"walk"_s, 1, 50}, {u"walk"_s, 31, 50}}, u"walk:4 walk:4"_s},
        {u"walk"_s, {{u"walk"_s, 1, 50}, {u"walk"_s, 31, 50}, {u"walk"_s, 21, 50}}, u"walk:5 walk:5 walk:5"_s},
        // A reading of priority 20 takes no part and keeps its class.
        {u"walk"_s, {{u"walk"_s, 1, 50}, {u"walk"_s, 31, 20}}, u"walk:1 walk:31"_s},
        {u"walk"_s, {{u"walk"_s, 31, 20}, {u"walk"_s, 1, 50}}, u"walk:1 walk:31"_s},
        // {21, 31, 99}: the reading of class 31 keeps its class.
        {u"x"_s, {{u"x"_s, 21, 50}, {u"x"_s, 31, 50}, {u"x"_s, 99, 50}}, u"x:27 x:31 x:27"_s},
        // Different headwords do not mix.
        {u"x"_s, {{u"x"_s, 1, 50}, {u"y"_s, 31, 50}}, u"x:1 y:31"_s},
        // Higher priority first, equals keep their order.
        {u"x"_s, {{u"a"_s, 40, 30}, {u"b"_s, 40, 60}, {u"c"_s, 40, 30}}, u"b:40 a:40 c:40"_s},
        // A user reading takes no part in the mixed types; one whose meanings fit no profile of the
        // run moves behind the others.
        {u"x"_s, {{u"x"_s, 1, 50}, {u"x"_s, 31, 50}, {u"x"_s, 41, -1}}, u"x:4 x:4 x:41"_s},
        // "found": the reading of "find" moves in front of the first plain reading.
        {u"found"_s, {{u"founds"_s, 40, 60}, {u"found"_s, 40, 50}, {u"find"_s, 41, 50}}, u"founds:40 find:41 found:40"_s},
        // Reading 0 is the word itself: nothing moves.
        {u"found"_s, {{u"found"_s, 40, 50}, {u"find"_s, 41, 50}}, u"found:40 find:41"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Compares as std::string so that a failure prints readable text next to the expected row.
        EXPECT_EQ(filtered(c.text, c.readings).toStdString(), c.expected.toStdString());
    }
}

// What the lookup and the filter leave in a word: Text, features, target gender and every reading.
QString lookedUp(TBaseExprWord& w) {
    // Writes down the word's own fields first and the readings after them, so that two occurrences
    // of a word can be compared as one string.
    QString out = w.Text + u'|' + QString::fromStdString(w.Features.to_string()).remove(u'0') + u'|' +
                  QString::number(w.TargetGender);
    for (int i = 0; i < w.Meanings.GetCount(); ++i) {
        const TMeaning& m = w.Meanings.GetItem(i);
        out += u"|%1:%2:%3:%4:%5:%6"_s.arg(m.BaseForm)
                   .arg(m.DictionaryKind)
                   .arg(m.Priority)
                   .arg(ClassCode(m.WordClass))
                   .arg(CategoryCode(m.Category))
                   .arg(m.Gender);
        // Goes down to the single translations with their notes, because a reading taken from the
        // cache must agree in its whole entry and not just in its head.
        for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
            const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(s);
            out += u" #"_s + sub->Code;
            for (int k = 0; k < sub->Meanings.Count(); ++k)
                out += u' ' + sub->Meanings.Items(k)->TranslationsWithNotes();
        }
    }
    return out;
}

// A word met again in a run takes its readings from the run's lookup cache, from its third time on as
// the filter left them the second time: every occurrence after the first (the sentence start) ends as
// the second.
TEST(EnglishMeaningFilter, RepeatedWordsTakeWhatTheFilterMadeOfTheirReadings) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman,
                                      std::make_shared<TEnglishPairFactory>());
    // The classes are derived from the grammar codes 0 and 6, the same codes that the lines for
    // "leaf" and "leave" use, so the references fit those entries.
    const TWordClass noun = WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true));
    const TWordClass verb = WordClassFromCode(GrammarCodeToWordType(u"6", LanguageEnglish, true, true));
    const auto ref = [](const QString& form, TWordClass wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    pair.main({u"leaf_0 Blatt"_s, u"leave_6 verlassen"_s, u"leaves_0 Laub"_s, u"left_4 links #Ą ===% leave"_s,
               u"house_0 Haus #7 unterbringen"_s})
        .reference({ref(u"leaves"_s, noun, u"leaf"_s), ref(u"leaves"_s, verb, u"leave"_s)});
    // Three kinds of input: "leaves" has an entry of its own and references to two headwords,
    // "left" has an entry that names "leave", and "house" has one entry with two subentries.
    for (const QString& text : {u"leaves"_s, u"left"_s, u"house"_s}) {
        SCOPED_TRACE(text.toStdString());
        // A list for each text, so that the words and the hit count below belong to this text.
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        // Five copies joined by spaces, as in "house house house house house". They have to stay
        // one sentence, which the next check makes sure of.
        list.SplitText(QStringList(5, text).join(u' '), false, 0, QString(), QString(), false, -1);
        ASSERT_EQ(list.GetCount(), 1);
        TBaseExprWords* words = list.GetItem(0)->GetWords();
        ASSERT_EQ(words->GetCount(), 5);
        // Index 1 is the model and not index 0, because the first copy opens the sentence and may
        // be treated differently.
        const QString second = lookedUp(*words->WordAt(1));
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(lookedUp(*words->WordAt(i)).toStdString(), second.toStdString()) << i;
        ASSERT_NE(list.ParsedEntries, nullptr);
        // Equal readings alone would also come out if each copy were looked up anew. The three
        // copies after the second must account for at least three hits, which shows that the cache
        // was really used.
        EXPECT_GE(list.ParsedEntries->Lookups.Hits, 3);
    }
}

// Determiner and pronoun use cannot both hold. Adding one removes the other and moves Category
// along with it, so the feature added last decides.
TEST(EnglishWord, FeaturesThatExcludeEachOther) {
    TExprWordEn word(nullptr);
    word.AddFeature(FeatUsedAsDeterminer);
    word.AddFeature(FeatUsedAsPronoun);
    EXPECT_TRUE(word.HasFeature(FeatUsedAsPronoun));
    EXPECT_FALSE(word.HasFeature(FeatUsedAsDeterminer));
    EXPECT_EQ(word.Category, CatPronoun);
    // The same exchange the other way round, to show that neither of the two has lasting
    // precedence.
    word.AddFeature(FeatUsedAsDeterminer);
    EXPECT_FALSE(word.HasFeature(FeatUsedAsPronoun));
    EXPECT_EQ(word.Category, CatDeterminer);
    // After a reset the grouping class is back at its unset value, so the word can be filled
    // again.
    word.Reset(u"x"_s);
    EXPECT_EQ(word.GroupingClass, ClassNotSet);
    // Numbers: feature 26 without 35.
    word.AddFeature(FeatNumberLike);
    EXPECT_TRUE(word.IsCardinalLike());
    // A date keeps its number feature but no longer counts as a cardinal.
    word.AddFeature(FeatDate);
    EXPECT_FALSE(word.IsCardinalLike());
    // The mark and the alternative class are set together here. The question is then answered by
    // comparing with the stored class, so a noun is refused while the adjective is accepted.
    word.ProvisionalMark = 1;
    word.AltWordClass = ClassEnAdjective;
    EXPECT_TRUE(word.HasProvisionalClass(ClassEnAdjective));
    EXPECT_FALSE(word.HasProvisionalClass(ClassEnNounSingular));
}

TEST(EnglishGroups, PrepositionalKindAfterOf) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    // The empty pair is enough here: the words and groups are made by the builder, and no text is
    // split or looked up.
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    testing::SentenceBuilder b(list);
    // "cup of tea and cake , milk" with groups: "tea" kind 12, "cake" kind 13, "milk" kind 22.
    b.word(u"cup"_s)
        .word(u"of"_s)
        .word(u"tea"_s)
        .word(u"and"_s)
        .word(u"cake"_s)
        .word(u","_s)
        .word(u"milk"_s)
        .group(2, 2, GroupTypeNoun, KindObject)
        .group(4, 4, GroupTypeNoun, KindCoordinatedObject)
        .group(6, 6, GroupTypeNoun, KindCoordinatedAttribute)
        .group(0, 0, GroupTypeNoun, KindObject);
    // The positions count the comma as a word: "tea" is 2, "cake" 4 and "milk" 6, matching the
    // ranges given to group().
    TBaseExprWords* words = b.words();
    // "tea" follows "of" directly. "cake" and "milk" are reached only through the coordination,
    // over "and" and over the comma, and must still count as belonging to the "of".
    EXPECT_TRUE(words->GetWord(2)->GetGroup()->InKindSet0());
    EXPECT_TRUE(words->GetWord(4)->GetGroup()->InKindSet0());
    EXPECT_TRUE(words->GetWord(6)->GetGroup()->InKindSet0());
    // "cup" has the same kind as "tea" but no "of" in front of it. The kind alone must therefore
    // not be enough for the set.
    EXPECT_FALSE(words->GetWord(0)->GetGroup()->InKindSet0());
    // The groups, too, must come from the English factory.
    EXPECT_NE(dynamic_cast<TExprGroupEn*>(words->GetWord(2)->GetGroup()), nullptr);
}

} // namespace
} // namespace wf

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Three words cover the cases: a verb entry with code 71, a noun entry without it, and "xyzzy",
// which has no entry at all.
TEST(EnglishWord, PrimaryCategoryAndCode71) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    pair.main({u"houses_1 H\u00E4user"_s, u"look_71 aussehen"_s});
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(u"look houses xyzzy"_s, false, 0, QString(), QString(), false, -1);
    TBaseExprWords* words = list.GetItem(0)->GetWords();
    ASSERT_EQ(words->GetCount(), 3);
    auto* look = dynamic_cast<TExprWordEn*>(words->WordAt(0));
    auto* houses = dynamic_cast<TExprWordEn*>(words->WordAt(1));
    auto* unknown = dynamic_cast<TExprWordEn*>(words->WordAt(2));
    // A failed cast gives null, so this has to stop the test before the pointers are used.
    ASSERT_TRUE(look && houses && unknown);
    EXPECT_TRUE(look->HasCode71Subentry());
    EXPECT_FALSE(houses->HasCode71Subentry());
    EXPECT_EQ(look->GetPrimaryCategory(), CatVerb);
    EXPECT_EQ(houses->GetPrimaryCategory(), CatNoun);
    // Without an entry there is no category to report. The word gets CatNone, which the last check
    // shows to lie outside a set of nouns and verbs.
    EXPECT_EQ(unknown->GetPrimaryCategory(), CatNone);
    EXPECT_TRUE(houses->PrimaryCategoryInSet(CategorySetOf({CatNoun})));
    EXPECT_FALSE(unknown->PrimaryCategoryInSet(CategorySetOf({CatNoun, CatVerb})));
}

} // namespace
} // namespace wf

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// "have" and "hold" get entries of the same shape, 6 first and 88 second. Only the word differs,
// so the different choice must come from "have" being an auxiliary and not from the entry.
TEST(EnglishWord, AuxiliaryTakesItsCode88Subentry) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    pair.main({u"have_6 besitzen#88 haben"_s, u"hold_6 halten#88 haben"_s});
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(u"have hold"_s, false, 0, QString(), QString(), false, -1);
    TBaseExprWords* words = list.GetItem(0)->GetWords();
    ASSERT_EQ(words->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TBaseExprWord* w = words->WordAt(i);
        // The checks below read reading 0, so the word must have been found in the lexicon.
        ASSERT_GT(w->Meanings.GetCount(), 0);
        ASSERT_TRUE(InSet(w->GetAllowedCategories(), 1)) << w->Text.toStdString();
        const int s = w->FindSubentry(0, false, 0, 1);
        // A negative result would mean that nothing was chosen, and it must not be used as an
        // index in the next check.
        ASSERT_GE(s, 0);
        // Index 0 is "have" and takes the later subentry 88; index 1 is "hold" and stays with its
        // first subentry 6, although it has an 88 as well.
        EXPECT_EQ(w->Meanings.GetItem(0).Entry.Subentries.Items(s)->Code, i == 0 ? u"88"_s : u"6"_s)
            << w->Text.toStdString();
    }
}

} // namespace
} // namespace wf
