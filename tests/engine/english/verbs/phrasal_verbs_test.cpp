// Phrasal verbs joined with their particles, prepositional idioms and preposition readings.

#include "engine/english/analysis.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/dictionary/store_fixtures.h"
#include "tests/engine/support/english_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf::phrasal_verbs_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Builds one line of the reference dictionary: the inflected form, a backslash, one character for
// the word class, then the base form with nothing between. For "gave up" the line leads to the
// headword "give up".
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// The verb phrases need both lists: Reference leads from the form in the text to the headword, and
// Main holds the entry under that headword, as "gave up" leads to "give up". The two "in one's"
// phrases have no reference line. "give away" and "come in" are in neither list, and tests below
// count on the first of these gaps.
EnglishText::Data pairData() {
    return {.Main = {u"give up_6 aufgeben *50"_s, u"look up_6 nachschlagen *50"_s,
                     u"start in_6 anfangen *50"_s, u"set off_6 aufbrechen *50"_s,
                     u"in one's opinion_598 meiner Meinung nach"_s, u"in one's house_0 bei sich"_s,
                     u"be over_6 vorbei sein *50"_s, u"play in_6 mitspielen *82i"_s,
                     u"look after_6 sich *60 kümmern *40r um $4"_s},
            .Reference = {ref(u"gave up"_s, ClassEnVerbBase, u"give up"_s),
                          ref(u"looked up"_s, ClassEnVerbBase, u"look up"_s),
                          ref(u"started in"_s, ClassEnVerbBase, u"start in"_s),
                          ref(u"set off"_s, ClassEnVerbBase, u"set off"_s),
                          ref(u"was over"_s, ClassEnVerbBase, u"be over"_s),
                          ref(u"play in"_s, ClassEnVerbBase, u"play in"_s),
                          ref(u"look after"_s, ClassEnVerbBase, u"look after"_s)}};
}

// The cast is not checked at run time, so the builder must hold an English sentence. The result
// refers to the builder's own sentence and must not be used after the builder is gone.
TExpressionEn& en(EnglishBuilder& b) {
    return static_cast<TExpressionEn&>(b.sentence());
}

// Words are parted by a bar because a joined verb has a space in its text: "He|gave up" is two
// words, "He|gave|up" three. Parentheses mark a word that stays in the list but produces no
// output.
QString texts(EnglishBuilder& b) {
    QStringList out;
    for (int i = 0; i < b.words().GetCount(); ++i) {
        TBaseExprWord* w = b.words().WordAt(i);
        out << (w->ProducesOutput ? w->Text : u"("_s + w->Text + u")"_s);
    }
    return out.join(u'|');
}

TEST(EnglishPhrasalVerbs, JoinsByTheDictionary) {
    // acrossObject is the mark expected on word 1, which is the verb in every row, joined or not.
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> build;
        const char16_t* result;
        bool acrossObject;
    };
    const std::vector<Row> rows = {
        {"He gave up",
         [](EnglishBuilder& b) {
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             // The text is "gave" and the base "give"; the reference line for "gave up" links the
             // pair to its entry.
             b.word(u"gave"_s, ClassEnPastForm, CatVerb).base(u"give"_s).tense(2);
             b.word(u"up"_s, ClassEnAdverb, CatAdverb);
         },
         u"He|gave up", false},
        {"She looked it up",
         [](EnglishBuilder& b) {
             b.word(u"She"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"looked"_s, ClassEnPastForm, CatVerb).base(u"look"_s).tense(2);
             // The object stands between verb and particle. The verb takes the particle into its
             // text, while "up" keeps its place as a silent word, so the list still has four
             // words: "She|looked up|it2|(up)".
             b.word(u"it2"_s, ClassEnPronoun, CatPronoun).group(2, 2);
             b.word(u"up"_s, ClassEnAdverb, CatAdverb);
         },
         u"She|looked up|it2|(up)", true},
        {"She looked it up the street: no join across an object before a noun group",
         [](EnglishBuilder& b) {
             b.word(u"She"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"looked"_s, ClassEnPastForm, CatVerb).base(u"look"_s).tense(2);
             b.word(u"it2"_s, ClassEnPronoun, CatPronoun).group(2, 2);
             b.word(u"up"_s, ClassEnAdverb, CatAdverb);
             // This group is all that differs from the row before. With a noun group right behind
             // it, "up" belongs to "the street" and the verb must stay plain.
             b.word(u"the"_s, ClassEnNumeral).word(u"street"_s, ClassEnNounSingular, CatNoun).group(4, 5);
         },
         u"She|looked|it2|up|the|street", false},
        {"We started in May: a time noun after in",
         [](EnglishBuilder& b) {
             b.word(u"We"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"started"_s, ClassEnPastForm, CatVerb).base(u"start"_s).tense(2);
             b.word(u"in"_s, ClassEnPreposition, CatPreposition);
             // "start in" is in the dictionary, so the lookup alone would allow the join. The time
             // mark on "May" is what speaks against it.
             b.word(u"May"_s, ClassEnNounSingular, CatNoun).features({FeatTimeExpression});
             b.group(3, 3, GroupTypeNoun, KindPrepositional);
         },
         u"We|started|in|May", false},
        {"They set off: a phrase the splitter takes whole is not joined again",
         [](EnglishBuilder& b) {
             // "set off" has both its entry and its reference line, so the three separate words do
             // not come from a gap in the data.
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"set"_s, ClassEnPastForm, CatVerb).base(u"set"_s).tense(2);
             b.word(u"off"_s, ClassEnAdverb, CatAdverb);
         },
         u"They|set|off", false},
        {"They play in the garden: a verb without object keeps the preposition of the group",
         [](EnglishBuilder& b) {
             // Verb, preposition and a noun group at 3 to 4, the same layout as the "look after"
             // row below, with the opposite result. The entries differ: "play in" has no object in
             // its translation, "look after" has one with "um".
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"play"_s, ClassEnVerbBase, CatVerb).base(u"play"_s);
             b.word(u"in"_s, ClassEnPreposition, CatPreposition);
             b.word(u"the"_s, ClassEnNumeral).word(u"garden"_s, ClassEnNounSingular, CatNoun).group(3, 4);
         },
         u"They|play|in|the|garden", false},
        {"They look after the children: a verb with its object joins",
         [](EnglishBuilder& b) {
             // The preposition goes into the verb, and the noun group behind it is left as the
             // object, so five words become four.
             b.word(u"They"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"look"_s, ClassEnVerbBase, CatVerb).base(u"look"_s);
             b.word(u"after"_s, ClassEnPreposition, CatPreposition);
             b.word(u"the"_s, ClassEnNumeral).word(u"children"_s, ClassEnNounPlural, CatNoun).group(3, 4);
         },
         u"They|look after|the|children", false},
        {"He gave it: nothing in the dictionary",
         [](EnglishBuilder& b) {
             // Same layout as the first row with another particle. Neither list knows "gave away"
             // or "give away", so the verb must stay as it is.
             b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
             b.word(u"gave"_s, ClassEnPastForm, CatVerb).base(u"give"_s).tense(2);
             b.word(u"away"_s, ClassEnAdverb, CatAdverb);
         },
         u"He|gave|away", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own text and dictionary data, so no row sees what an earlier one
        // looked up. The builder is made from the text, which is therefore declared first and
        // destroyed last.
        EnglishText text(TargetGerman, pairData());
        EnglishBuilder b(text);
        row.build(b);
        en(b).JoinPhrasalVerbs();
        EXPECT_EQ(texts(b), QString::fromUtf16(row.result));
        EXPECT_EQ(b.words().WordAt(1)->HasFeature(FeatPhrasalAcrossObject), row.acrossObject);
    }
}

// A main dictionary read from a store with a key index: the texts no key has are answered without a
// lookup, from what was read of the store's keys; a headword added to the store, opened anew, joins.
TEST(EnglishPhrasalVerbs, JoinsByAMainStoreWithAKeyIndex) {
    const QStringList before = {u"give up|6 aufgeben *50"_s, u"look up|6 nachschlagen *50"_s,
                                u"give|6 geben *50"_s};
    // The second list is the first plus "give in". These lines put a bar between headword and
    // class where the text data above has an underscore.
    const QStringList after = before + QStringList{u"give in|6 nachgeben *50"_s};
    EnglishText::Data data = pairData();
    // The reference line for "gave in" is there for both versions, so whether the words join
    // depends on the main store alone.
    data.Reference << ref(u"gave in"_s, ClassEnVerbBase, u"give in"_s);
    EnglishText text(TargetGerman, data);
    TDictionariesSubset* subset = text.Pair.subset();
    ASSERT_NE(subset, nullptr);
    TTransMainDictionary& main = *subset->MainDictionary;
    // The original store is kept so that it can be put back at the end of each round.
    TBaseDictionaryEntries* const textStore = main.Store;
    QTemporaryDir dir;
    const struct {
        const QStringList* lines;
        const char16_t* gaveIn; // "He gave in" after the joins
    } versions[] = {{&before, u"He|gave|in"}, {&after, u"He|gave in"}};
    for (const auto& version : versions) {
        SCOPED_TRACE(version.lines->size());
        // The number of lines names the file, 3 and then 4, so the second version gets a file of
        // its own and does not write over the first.
        const QString path = dir.filePath(QString::number(version.lines->size()) + u".so"_s);
        ASSERT_TRUE(testing::writeIndexedLines(path, *version.lines, LanguageIndexToNumber(LanguageEnglish)));
        TDictionaryEntriesLocalFile indexed;
        indexed.SetIdentity(19, 0, LanguageEnglish, LanguageGerman);
        // From here until the store is put back, the main dictionary works on an object that lives
        // only for this round of the loop.
        main.SetStore(&indexed);
        ASSERT_TRUE(indexed.Open(path, false, true));
        // The test is about the path through the key index; without one, the joins below would say
        // nothing about it.
        ASSERT_NE(indexed.KeyIndex(), nullptr);
        // Each particle comes twice, so a repeated question to the same open store must get the
        // same answer as the first, for a hit as well as for a miss.
        for (const char16_t* particle : {u"up", u"in", u"up", u"in"}) {
            EnglishBuilder b(text);
            b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
            b.word(u"gave"_s, ClassEnPastForm, CatVerb).base(u"give"_s).tense(2);
            b.word(QString::fromUtf16(particle), ClassEnAdverb, CatAdverb);
            en(b).JoinPhrasalVerbs();
            // "give up" is in both versions and joins each time; "in" joins only in the second.
            // The string view makes this a comparison of characters and not of pointers.
            EXPECT_EQ(texts(b), particle == std::u16string_view(u"up") ? u"He|gave up"_s
                                                                       : QString::fromUtf16(version.gaveIn));
        }
        // Must come before the end of the round, where the indexed store is destroyed; otherwise
        // the dictionary would be left pointing to a dead object.
        main.SetStore(textStore);
    }
}

TEST(EnglishPhrasalVerbs, JoinedVerbTakesThePhraseReadingsAndTheEnd) {
    EnglishText text(TargetGerman, pairData());
    EnglishBuilder b(text);
    b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    // Positions as in "He gave up": "gave" runs from 3 to 7 and "up" from 8 to 10, the end being
    // one past the last letter.
    b.word(u"gave"_s, ClassEnPastForm, CatVerb).base(u"give"_s).tense(2).set([](TExprWordEn& w) {
        w.StartPos = 3;
        w.EndPos = 7;
    });
    b.word(u"up"_s, ClassEnAdverb, CatAdverb).features({FeatModalGoverning}).set([](TExprWordEn& w) {
        w.StartPos = 8;
        w.EndPos = 10;
    });
    en(b).JoinPhrasalVerbs();
    // Stops the test if the words were not joined, since the checks below take word 1 for the
    // whole phrase.
    ASSERT_EQ(b.words().GetCount(), 2);
    TBaseExprWord* v = b.words().WordAt(1);
    EXPECT_EQ(v->Text, u"gave up"_s);
    // The phrase is entered as a base form in the reference line, but the joined verb must keep
    // the past form it had in the sentence.
    EXPECT_EQ(v->WordClass, ClassEnPastForm);
    // The end moves from 7, the end of "gave", to 10, the end of "up", so the joined word covers
    // the whole phrase in the text.
    EXPECT_EQ(v->EndPos, 10);
    EXPECT_GT(v->Meanings.GetCount(), 0);
    EXPECT_TRUE(v->HasFeature(FeatModalGoverning)); // chain marks of the last particle
}

TEST(EnglishPhrasalVerbs, BeWithItsParticle) {
    EnglishText text(TargetGerman, pairData());
    EnglishBuilder b(text);
    b.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    b.word(u"was"_s, ClassEnPastForm, CatVerb).base(u"be"_s).tense(2);
    b.word(u"over"_s, ClassEnAdverb, CatAdverb);
    // This is the separate pass for be and have; the same sentence goes through the plain pass
    // below.
    en(b).JoinBeHavePhrasalVerbs();
    EXPECT_EQ(texts(b), u"It|was over"_s);
    // The plain pass leaves be and have alone.
    EnglishText text2(TargetGerman, pairData());
    EnglishBuilder b2(text2);
    b2.word(u"It"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
    b2.word(u"was"_s, ClassEnPastForm, CatVerb).base(u"be"_s).tense(2);
    b2.word(u"over"_s, ClassEnAdverb, CatAdverb);
    en(b2).JoinPhrasalVerbs();
    // The data has "be over" and the form "was over" here too, so the words stay apart because of
    // the pass and not for want of an entry.
    EXPECT_EQ(texts(b2), u"It|was|over"_s);
}

// "be cold" says how a person feels (frieren); said of "it" or of a thing it stays "be" and the adjective
// ("Es ist kalt", "Das Meer ist kalt").
TEST(EnglishPhrasalVerbs, BeWithAnAdjectiveJoinsAfterAPersonOnly) {
    // person puts the person mark on the head noun. It is false for "I", which must join all the
    // same: a pronoun is judged without the mark, and "it1" is the one that must not join.
    const struct {
        const char* name;
        std::vector<QString> subject;
        TCategory category;
        bool person;
        const char16_t* result;
    } rows[] = {
        {"I am cold", {u"I"_s}, CatPronoun, false, u"I|is cold"},
        {"the child is cold", {u"the"_s, u"child"_s}, CatNoun, true, u"the|child|is cold"},
        {"it is cold", {u"it1"_s}, CatPronoun, false, u"it1|is|cold"},
        {"the sea is cold", {u"the"_s, u"sea"_s}, CatNoun, false, u"the|sea|is|cold"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = {u"be cold_7 frieren *50i"_s},
                                        .Reference = {ref(u"is cold"_s, ClassEnVerbBase, u"be cold"_s)}});
        EnglishBuilder b(text);
        const int n = int(r.subject.size());
        for (int k = 0; k < n; ++k) {
            // The last word of the subject is its head and takes the category of the row; words
            // before it are entered as determiners. For "the child" n is 2, so "the" is the
            // determiner and "child" the marked noun.
            const bool head = k == n - 1;
            b.word(r.subject[size_t(k)],
                   head ? (r.category == CatNoun ? ClassEnNounSingular : ClassEnPronoun) : ClassEnNumeral,
                   head ? r.category : CatDeterminer);
            if (head && r.person) b.features({FeatPerson});
        }
        // The group closes before the verb is added, so it spans exactly the subject and "is"
        // follows at position n.
        b.group(0, n - 1, GroupTypeNoun, KindSubject);
        b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).base(u"be"_s).tense(1);
        b.word(u"cold"_s, ClassEnAdjective, CatAdjective);
        en(b).JoinBeHavePhrasalVerbs();
        // In all four rows the verb, the adjective and the dictionary are the same, so the subject
        // alone decides the result.
        EXPECT_EQ(texts(b), QString::fromUtf16(r.result));
    }
}

// The phrase is handed over as text and need not occur in the sentence, as "make even" and "give
// up" show. The number is the position of its last word, and the answer depends on both the phrase
// and what follows there.
TEST(EnglishPhrasalVerbs, AcceptanceBeforeTheNextWord) {
    EnglishText text(TargetGerman, pairData());
    EnglishBuilder b(text);
    b.word(u"come"_s, ClassEnVerbBase, CatVerb).word(u"in"_s, ClassEnPreposition, CatPreposition);
    b.word(u"the"_s, ClassEnNumeral)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(2, 3, GroupTypeNoun, KindPrepositional);
    b.word(u"even"_s, ClassEnAdjective, CatAdjective);
    // Position 1 is "in", with the prepositional group "the house" right behind it, so "in" is
    // taken as belonging to the group.
    EXPECT_FALSE(en(b).AcceptPhrasalVerb(u"come in"_s, 1));
    // Position 4 is the last word. With nothing behind it, the same phrase is accepted.
    EXPECT_TRUE(en(b).AcceptPhrasalVerb(u"come in"_s, 4));
    // The place that was fine for "come in" is refused for this phrase, so the end of the sentence
    // is not enough by itself.
    EXPECT_FALSE(en(b).AcceptPhrasalVerb(u"make even"_s, 4));
    // Here the noun group that ruled out "come in" does no harm.
    EXPECT_TRUE(en(b).AcceptPhrasalVerb(u"give up"_s, 1));
}

TEST(EnglishPrepositionalIdioms, JoinedByTheirIdiomCode) {
    // count is the number of words the phrase leaves, without the comma behind it: 1 when joined,
    // 3 when not.
    struct Row {
        const char16_t* possessive;
        const char16_t* noun;
        const char16_t* text; // the first word afterwards
        int count;
    };
    for (const Row& row :
         {Row{u"my", u"opinion", u"in one's opinion", 1}, Row{u"their", u"opinion", u"in one's opinion", 1},
          Row{u"my", u"house", u"in", 3}, Row{u"my", u"garden", u"in", 3}}) {
        SCOPED_TRACE(QString::fromUtf16(row.noun).toStdString());
        EnglishText text(TargetGerman, pairData());
        EnglishBuilder b(text);
        // The possessive of the text stands where the headword has "one's", so "my" and "their"
        // must both lead to the same entry. "in one's house" is in the dictionary too but with
        // code 0 instead of 598 and must not join; "in one's garden" has no entry at all.
        b.word(u"in"_s, ClassEnPreposition, CatPreposition);
        b.word(QString::fromUtf16(row.possessive), ClassEnPossessiveDeterminer, CatPronoun);
        b.word(QString::fromUtf16(row.noun), ClassEnNounSingular, CatNoun)
            .group(1, 2, GroupTypeNoun, KindPrepositional);
        b.word(u","_s);
        en(b).JoinPrepositionalIdioms();
        // The comma is a word of its own and must survive the join, hence the 1 added: two words
        // for "opinion", four for the others.
        EXPECT_EQ(b.words().GetCount(), row.count + 1);
        EXPECT_EQ(b.words().WordAt(0)->Text, QString::fromUtf16(row.text));
        if (row.count == 1) {
            // Text becomes the headword with "one's", while SurfaceText keeps what was written,
            // for instance "in my opinion".
            EXPECT_EQ(b.words().WordAt(0)->SurfaceText,
                      u"in "_s + QString::fromUtf16(row.possessive) + u" "_s + QString::fromUtf16(row.noun));
        }
    }
}

TEST(EnglishPrepositionReadings, AdverbBeforeANounGroupIsAPreposition) {
    EnglishText text(TargetGerman);
    EnglishBuilder b(text);
    // The mark goes on "down", the word added last, and says that the adverb class given here is
    // open to another reading.
    b.word(u"went"_s, ClassEnPastForm, CatVerb)
        .word(u"down"_s, ClassEnAdverb, CatAdverb)
        .features({FeatAdverbMayBePreposition});
    b.word(u"the"_s, ClassEnNumeral).word(u"hill"_s, ClassEnNounSingular, CatNoun).group(2, 3);
    en(b).ResolvePrepositionReadings();
    // Once the reading is settled the mark has to go, or the word would still count as undecided.
    EXPECT_FALSE(b.words().WordAt(1)->HasFeature(FeatAdverbMayBePreposition));
    // The group was entered without a kind. It takes the prepositional one from the adverb in
    // front of it, so the new reading shows on the group as well as on the word.
    EXPECT_EQ(b.words().WordAt(2)->GetGroup()->Kind, KindPrepositional);
}

} // namespace
} // namespace wf::phrasal_verbs_test
