// The authored English-German collocation lines of the core lexicon, run through the collocation pass on
// the phrases they are written for: each word of the phrase gets the rendering the German phrase needs
// (or none), and the words outside the phrase keep their own.

#include "engine/english/analysis.h"

#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::collocation_lines_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The lines as data/lexicon/collocations_engdeu.txt holds them (without its notes).
const QStringList Lines = {
    u"make_mistake v. = machen *40t $4"_s,
    u"make_friend v. = finden *50t $4"_s,
    u"make_W sense v. = ergeben *51t $4"_s,
    u"make_effort v. = unternehmen *51t $4"_s,
    u"make_W progress v. = vorankommen *92s"_s,
    u"make_decision = treffen *50t $4"_s,
    u"take_photo v. = machen *40t $4"_s,
    u"take_picture v. = machen *40t $4"_s,
    u"take_W place v. = stattfinden *92i"_s,
    u"take_W part v. = teilnehmen *92i"_s,
    u"take_W care of v. = sich *60 kümmern *40r"_s,
    u"pay_W attention to v. = achten *40i"_s,
    u"pay_W attention = schenken *40t $34"_s,
    u"have_look at v. = werfen *50t $4"_s,
    u"give_W up v. = aufgeben *92t $4"_s,
    u"look_W forward to v. = sich *60 freuen *40r"_s,
    u"look_W have at VO s. = Blick *11"_s,
    u"lie_ v. {lay} = liegen *50i"_s,
    u"arm_ s. {plur} = Waffe *27"_s,
    u"sense_W make BEF s. = Sinn *11"_s,
    u"effort_W make VO s. = Anstrengung *21"_s,
    u"progress_W make BEF s. = (nicht übersetzen)"_s,
    u"place_W take BEF s. = (nicht übersetzen)"_s,
    u"part_W take BEF s. = (nicht übersetzen)"_s,
    u"care_W take of BEF s. = (nicht übersetzen)"_s,
    u"attention_W pay to BEF s. = (nicht übersetzen)"_s,
    u"in_take part BEF2 p. = an *61 $3"_s,
    u"of_take care BEF2 p. = um *61 $4"_s,
    u"to_pay attention BEF2 p. = auf *61 $4"_s,
    u"to_look BEF2 p. = auf *61 $4"_s,
    u"at_look BEF p. = auf *61 $4"_s,
    u"up_give BEF p. = (nicht übersetzen) $4"_s,
    u"up_give BEF b. = (nicht übersetzen)"_s,
    u"forward_look BEF b. = (nicht übersetzen)"_s,
};

// The renderings the words have before the pass. A phrase may ask for the same verb the word
// already has: make is machen here and also in the line make_mistake. Comparing text alone would
// then not show whether a line was applied, so the test looks at FeatTranslationSetByRule too.
const QStringList Lexicon = {
    u"we_50 wir *60"_s,           u"it_50 es *60"_s,
    u"him_50 ihn *60"_s,          u"a_56 ein *60"_s,
    u"the_56 der *60"_s,          u"make_6 machen *40t $4"_s,
    u"take_6 nehmen *50t $4"_s,   u"pay_6 bezahlen *40t $4"_s,
    u"have_8 haben *50t"_s,       u"give_6 geben *50t $34"_s,
    u"see_6 sehen *50t $4"_s,     u"look_7 schauen *40i#1 Aussehen *11"_s,
    u"mistake_1 Fehler *13"_s,    u"friend_1 Freund *11"_s,
    u"sense_1 Verstand *13"_s,    u"effort_1 Mühe *27"_s,
    u"progress_1 Fortschritt *11"_s, u"decision_1 Entscheidung *21"_s,
    u"photo_1 Foto *11"_s,        u"place_1 Platz *11"_s,
    u"part_1 Teil *11"_s,         u"care_1 Sorge *27"_s,
    u"attention_1 Aufmerksamkeit *21"_s, u"game_1 Spiel *11"_s,
    u"film_1 Film *11"_s,         u"house_1 Haus *11"_s,
    u"smoking_1 Rauchen *11"_s,   u"in_51 in *61 $3"_s,
    u"of_51 von *61 $3"_s,        u"to_51 zu *61 $3"_s,
    u"at_51 an *61 $3"_s,         u"up_51 hinauf *61 $4#5 herauf *69"_s,
    u"forward_5 vorwärts *69"_s,
};

// One word of a test sentence: text, base form, class and category; head of a noun group ("head")
// and the group's kind when it closes one (kind 0: no group ends here).
struct Word {
    // The form as it stands in the sentence, such as "took"; base holds the form used for the
    // lookup, here "take". The lexicon above has no entry for the inflected forms, so a row with a
    // wrong base would find no rendering.
    const char* text;
    const char* base;
    TWordClass wordClass;
    TCategory category;
};
// A noun group given by the zero-based indexes of its first and last word, both included. In "we
// make a mistake" the object is 2 to 3, "a mistake". The last word is the one marked as head, so a
// group must end on its noun or pronoun.
struct Group {
    int first;
    int last;
    testing::TKindArg kind;
};

// What a word shows after the pass: "" for a word left as it was, "-" for a word that produces no
// output, else the start of its new rendering.
struct Row {
    // One sentence and its expected outcome. The phrase is only the label in failure messages; the
    // sentence itself is built from words, so the two have to be kept in step by hand.
    const char* phrase;
    std::vector<Word> words;
    // May be empty: the second "it took place" row has no groups at all and must still give
    // stattfinden, so the pass may not depend on groups having been formed.
    std::vector<Group> groups;
    // Parallel to words, one entry for each. For "we take care of him" this reads: we unchanged,
    // take starts with "sich", care gives no output, of becomes "um", him unchanged.
    std::vector<const char*> expected;
};

// Words that recur unchanged in many rows; their base equals their text, so they are looked up
// just as they are written.
const Word We{"we", "we", ClassEnPronoun, CatPronoun};
const Word A{"a", "a", ClassEnDefiniteArticle, CatDeterminer};
const Word The{"the", "the", ClassEnDefiniteArticle, CatDeterminer};

TEST(EnglishCollocationLines, EachWordOfThePhraseGetsItsGermanPart) {
    // Several rows work as pairs that differ in one point. "pay attention to him" needs achten and
    // silences the noun, while "pay attention" without "to" needs schenken and keeps it. "give up"
    // is tried with "up" as preposition and as adverb, since each has its own line. The last three
    // rows must stay untouched: "take the place" has an article inside the phrase, "see the part
    // in" has another verb, and "pay to him" lacks the noun. A new line in the list should bring a
    // row for its phrase and, where it could reach too far, one of this last kind.
    const Row rows[] = {
        {"we make a mistake",
         {We,
          {"make", "make", ClassEnVerbBase, CatVerb},
          A,
          {"mistake", "mistake", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {"", "machen", "", ""}},
        {"we make friends",
         {We,
          {"make", "make", ClassEnVerbBase, CatVerb},
          {"friends", "friend", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         {"", "finden", ""}},
        {"it makes sense",
         {{"it", "it", ClassEnPronoun, CatPronoun},
          {"makes", "make", ClassEnVerbBase, CatVerb},
          {"sense", "sense", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         {"", "ergeben", "Sinn"}},
        {"we make an effort",
         {We,
          {"make", "make", ClassEnVerbBase, CatVerb},
          {"an", "a", ClassEnDefiniteArticle, CatDeterminer},
          {"effort", "effort", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {"", "unternehmen", "", "Anstrengung"}},
        {"we make progress",
         {We,
          {"make", "make", ClassEnVerbBase, CatVerb},
          {"progress", "progress", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         {"", "vorankommen", "-"}},
        {"we make a decision",
         {We,
          {"make", "make", ClassEnVerbBase, CatVerb},
          A,
          {"decision", "decision", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {"", "treffen", "", ""}},
        {"we take a photo",
         {We,
          {"take", "take", ClassEnVerbBase, CatVerb},
          A,
          {"photo", "photo", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {"", "machen", "", ""}},
        {"it took place",
         {{"it", "it", ClassEnPronoun, CatPronoun},
          {"took", "take", ClassEnPastForm, CatVerb},
          {"place", "place", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         {"", "stattfinden", "-"}},
        {"we take part in the game",
         {We,
          {"take", "take", ClassEnVerbBase, CatVerb},
          {"part", "part", ClassEnNounSingular, CatNoun},
          {"in", "in", ClassEnPreposition, CatPreposition},
          The,
          {"game", "game", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}, {4, 5, KindPrepositional}},
         {"", "teilnehmen", "-", "an", "", ""}},
        {"we take care of him",
         {We,
          {"take", "take", ClassEnVerbBase, CatVerb},
          {"care", "care", ClassEnNounSingular, CatNoun},
          {"of", "of", ClassEnPreposition, CatPreposition},
          {"him", "him", ClassEnPronoun, CatPronoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}, {4, 4, KindPrepositional}},
         {"", "sich", "-", "um", ""}},
        {"we pay attention to him",
         {We,
          {"pay", "pay", ClassEnVerbBase, CatVerb},
          {"attention", "attention", ClassEnNounSingular, CatNoun},
          {"to", "to", ClassEnPreposition, CatPreposition},
          {"him", "him", ClassEnPronoun, CatPronoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}, {4, 4, KindPrepositional}},
         {"", "achten", "-", "auf", ""}},
        {"we pay attention",
         {We,
          {"pay", "pay", ClassEnVerbBase, CatVerb},
          {"attention", "attention", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 2, KindObject}},
         {"", "schenken", ""}},
        {"we have a look at the house",
         {We,
          {"have", "have", ClassEnVerbBase, CatVerb},
          A,
          {"look", "look", ClassEnNounSingular, CatNoun},
          {"at", "at", ClassEnPreposition, CatPreposition},
          The,
          {"house", "house", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}, {5, 6, KindPrepositional}},
         {"", "werfen", "", "Blick", "auf", "", ""}},
        {"we give up smoking (up a preposition)",
         {We,
          {"give", "give", ClassEnVerbBase, CatVerb},
          {"up", "up", ClassEnPreposition, CatPreposition},
          {"smoking", "smoking", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {3, 3, KindPrepositional}},
         {"", "aufgeben", "-", ""}},
        {"we give up (up an adverb)",
         {We,
          {"give", "give", ClassEnVerbBase, CatVerb},
          {"up", "up", ClassEnNounVerbOrAdjective, CatAdverb}},
         {{0, 0, KindSubject}},
         {"", "aufgeben", "-"}},
        {"we look forward to the game",
         {We,
          {"look", "look", ClassEnVerbBase, CatVerb},
          {"forward", "forward", ClassEnNounVerbOrAdjective, CatAdverb},
          {"to", "to", ClassEnPreposition, CatPreposition},
          The,
          {"game", "game", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {4, 5, KindPrepositional}},
         {"", "sich", "-", "auf", "", ""}},
        {"it took place, before noun groups are formed",
         {{"it", "it", ClassEnPronoun, CatPronoun},
          {"took", "take", ClassEnPastForm, CatVerb},
          {"place", "place", ClassEnNounSingular, CatNoun}},
         {},
         {"", "stattfinden", "-"}},
        // Outside the phrases the words keep their own renderings.
        {"we take the place",
         {We,
          {"take", "take", ClassEnVerbBase, CatVerb},
          The,
          {"place", "place", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {"", "", "", ""}},
        {"we see the part in the film",
         {We,
          {"see", "see", ClassEnVerbBase, CatVerb},
          The,
          {"part", "part", ClassEnNounSingular, CatNoun},
          {"in", "in", ClassEnPreposition, CatPreposition},
          The,
          {"film", "film", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}, {5, 6, KindPrepositional}},
         {"", "", "", "", "", "", ""}},
        {"we pay to him",
         {We,
          {"pay", "pay", ClassEnVerbBase, CatVerb},
          {"to", "to", ClassEnPreposition, CatPreposition},
          {"him", "him", ClassEnPronoun, CatPronoun}},
         {{0, 0, KindSubject}, {3, 3, KindPrepositional}},
         {"", "", "", ""}},
    };
    for (const Row& r : rows) {
        // Built anew for each row with all the lines loaded, so a row also shows that the lines
        // written for other phrases do not interfere with its own.
        EnglishText text(TargetGerman, {.Main = Lexicon, .Collocations = Lines});
        // The expression works on the raw pointer to text.List, so text has to be declared first;
        // it is then destroyed after the builder.
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        for (const Word& w : r.words) {
            // Looked up by the base form, as the analysis finds an inflected word.
            b.word(QString::fromLatin1(w.base), w.wordClass, w.category);
            TBaseExprWord* last = b.last();
            // The lookup has to run while the word still carries its base form. For "took" it
            // finds the entry of "take"; the inflected text is put in only afterwards.
            last->LookUpText();
            last->Text = QString::fromLatin1(w.text);
            last->BaseForm = QString::fromLatin1(w.base);
            // Class and category are set once more after the lookup, so the pass sees the row's
            // values whatever the lookup left in the word. This matters for "up", which one row
            // wants as preposition and another as adverb.
            last->WordClass = w.wordClass;
            last->Category = w.category;
        }
        // Groups refer to words by index, so they can be added only once all words of the row are
        // in place.
        for (const Group& g : r.groups) {
            b.group(g.first, g.last, GroupTypeNoun, g.kind);
            // The head is put on the last word of the group: for 2 to 3 in "we make a decision"
            // that is "decision", not the article.
            b.words().GetWord(g.last)->AddFeature(FeatGroupHead);
        }
        auto& s = static_cast<TExpressionEn&>(b.sentence());
        // Each word's own rendering, read before the pass runs. It is the yardstick for the words
        // expected to stay as they were, so this loop must stay ahead of ApplyCollocations.
        std::vector<QString> before;
        for (size_t i = 0; i < r.words.size(); ++i) {
            QString own;
            b.words().GetWord(int(i))->GetMainTranslation(false, own);
            before.push_back(own);
        }
        // One call handles the whole sentence, so the verb, noun and preposition of a phrase are
        // all judged from the same run.
        s.ApplyCollocations();
        // Guards the indexing of expected in the loop below. Being an ASSERT, it leaves the test
        // function at once, so the rows after a mismatched one are not run.
        ASSERT_EQ(r.expected.size(), r.words.size()) << r.phrase;
        for (size_t i = 0; i < r.words.size(); ++i) {
            TBaseExprWord* w = b.words().GetWord(int(i));
            const QString expected = QString::fromUtf8(r.expected[i]);
            QString now;
            w->GetMainTranslation(false, now);
            // Names phrase and word in each message, for example "we make a mistake: make", since
            // the checks go on after a failure.
            const std::string where = std::string(r.phrase) + ": " + r.words[i].text;
            if (expected.isEmpty()) {
                // An untouched word must satisfy three things: no mark from a rule, the same
                // rendering as before the pass, and output still on. The mark catches a line that
                // was applied by mistake but happened to give the same rendering.
                EXPECT_FALSE(w->HasFeature(FeatTranslationSetByRule)) << where;
                EXPECT_EQ(now, before[i]) << where;
                EXPECT_EQ(w->ProducesOutput, 1) << where;
            } else if (expected == u"-") {
                // A silenced word counts as set by a rule too. Its rendering is not compared,
                // because with ProducesOutput at 0 only the suppression matters: in "it took
                // place" the German verb stattfinden already covers "place".
                EXPECT_TRUE(w->HasFeature(FeatTranslationSetByRule)) << where;
                EXPECT_EQ(w->ProducesOutput, 0) << where;
            } else {
                EXPECT_TRUE(w->HasFeature(FeatTranslationSetByRule)) << where;
                // Only the start is compared, because the rendering may go on after the expected
                // word. For "take care of" the line gives "sich" first and then "kümmern", and the
                // row names just "sich".
                EXPECT_TRUE(now.startsWith(expected)) << where << " gives " << now.toStdString();
                // A replaced word must still speak: "effort" in "make an effort" changes from Mühe
                // to Anstrengung and keeps its output, unlike "progress" in "make progress", which
                // is dropped.
                EXPECT_EQ(w->ProducesOutput, 1) << where;
            }
        }
    }
}

} // namespace
} // namespace wf::collocation_lines_test
