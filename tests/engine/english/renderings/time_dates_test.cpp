// Time and measure groups, while/if clauses, dates and clock times of the English analysis: the inserted
// "praeptime1" and the second "what", "three years ago" and "ten miles away", "on the fifth of May", "at
// five o'clock", "half past six" (German "halb sieben"), "by 1990", "on Monday" and the word order of
// "May 5th".

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::time_dates_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// As the entries are German for every target, an expected "an", "von" or "zu" means that the
// preposition was not touched, while "um", "bis", "vor" or "am" has to come from the pass. Some
// rules give the same word as the dictionary, "nach" and "halb" among them; there the case, the
// silent words or the changed hour tell more than the rendering.
const QStringList Lexicon = {
    u"at_51 an *61 $3"_s,         u"on_51 auf *61 $3"_s,      u"of_51 von *61 $3"_s,
    u"by_51 von *61 $3"_s,        u"past_51 nach *61 $3"_s,   u"to_51 zu *61 $3"_s,
    u"half_55 halb *70"_s,        u"quarter_1 Viertel *31"_s, u"what_50 was *60"_s,
    u"five_55 fünf *65"_s,        u"six_55 sechs *65"_s,      u"seven_55 sieben *65"_s,
    u"twelve_55 zwölf *65"_s,     u"one_55 ein *65"_s,        u"come_6 kommen *40i"_s,
    u"happen_6 geschehen *40i"_s, u"Monday_1 Montag *11"_s,   u"May_1 Mai *11"_s,
    u"the_56 der *60"_s,          u"it_50 es *60"_s,          u"is_6 sein *50s"_s,
    u"year_1 Jahr *31"_s,         u"ago_5 her *69"_s,         u"mile_1 Meile *27"_s,
    u"away_5 weg *69"_s,          u"times_1 Mal *31"_s,       u"every_56 jeder *60"_s,
    u"day_1 Tag *11"_s,           u"while_52 während *62"_s,  u"if_52 wenn *62"_s,
    u"even_5 sogar *69"_s,        u"he_50 er *60"_s,          u"sleeps_6 schlafen *40i"_s,
    u"about_51 über *61 $4"_s,    u"meet_6 treffen *40t"_s,   u"three_55 drei *65"_s,
    u"ten_55 zehn *65"_s,
};

// Returns an empty string for a word that writes nothing; the date cases rely on this to check
// silent prepositions.
QString rendering(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

// Joins the source texts and not the renderings, so that inserted, doubled or moved words show up
// in a single comparison.
QString texts(const Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// The features are copied into a vector that the returned function owns. An initializer_list only
// refers to a temporary array that is gone once the calling expression ends, and the function runs
// later, when the word is set up.
std::function<void(TExprWordEn&)> with(std::initializer_list<TFeature> features) {
    const std::vector<TFeature> bits(features);
    return [bits](TExprWordEn& w) {
        for (TFeature b : bits)
            w.AddFeature(b);
    };
}
const auto finite = [](TExprWordEn& w) { w.FormCode = 1; };

// A number word (its numeral code reads as a determiner's) or a number token.
Word number(const char16_t* text) {
    // The first character decides: "5" becomes a number token with the number feature and no
    // category, "six" gets the category of a determiner and no feature. "5th" also starts with a
    // digit but needs the ordinal feature, so the test that uses it writes it out by hand.
    if (QChar(text[0]).isDigit()) return {text, ClassEnNumeral, CatNone, with({FeatNumberLike})};
    return {text, ClassEnNumeral, CatDeterminer};
}

// ---- bare time groups, measure groups, while/if ----

TEST(EnglishTimeGroups, DayNameAsAdverbialGetsTheInvisiblePreposition) {
    // The preposition is inserted when the day follows the verb, or when the group is already a
    // time adverbial and there is no verb at all. The third row puts a finite verb behind
    // "Monday", which makes the day a subject, so nothing may be inserted.
    const struct {
        const char* name;
        std::vector<Word> words;
        testing::TKindArg kind;
        bool inserted;
    } rows[] = {
        {"He came Monday.",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"came", ClassEnPastForm, CatVerb, finite},
          {u"Monday", ClassEnNounSingular, CatNoun, with({FeatDayName})}},
         0,
         true},
        {"kind 51 without a verb before",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"Monday", ClassEnNounSingular, CatNoun, with({FeatDayName})}},
         KindTimeAdverbial,
         true},
        {"Monday is the day: a subject",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"came", ClassEnPastForm, CatVerb, finite},
          {u"Monday", ClassEnNounSingular, CatNoun, with({FeatDayName})},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite}},
         0,
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // The day stands at 1 in the row without a verb and at 2 in the others. Its group and all
        // checks below use this index.
        const int day = r.words[1].text == std::u16string_view(u"Monday") ? 1 : 2;
        Sentence t(text, {}, {});
        t.add(r.words, {{0, 0, 7}, {day, day, r.kind}});
        t.s->MarkBareTimeGroups();
        // The new word takes the old position of the day and pushes "Monday" one further. The
        // group turns prepositional but starts at the noun, so the inserted preposition stays
        // outside it, like a written one. In the other branch the unchanged word count proves that
        // nothing was inserted.
        if (r.inserted) {
            EXPECT_EQ(t.word(day)->Text, u"praeptime1"_s);
            EXPECT_EQ(t.word(day + 1)->Text, u"Monday"_s);
            EXPECT_EQ(t.word(day + 1)->GetGroup()->Kind, KindPrepositional);
            EXPECT_EQ(t.word(day + 1)->GetGroup()->First, day + 1);
        } else {
            EXPECT_EQ(t.s->GetWords()->GetCount(), int(r.words.size()));
        }
    }
}

// "about what happened" needs two words in the targets: one that the preposition governs and one
// that opens the clause. The pass doubles "what", so the first copy can become "der", "ten" or
// "ce" while the second starts the clause.
TEST(EnglishTimeGroups, WhatOpeningAClauseAfterAPrepositionIsDoubled) {
    const struct {
        int target;
        QString first;
        QString after;
    } rows[] = {
        {TargetGerman, u"der"_s, u","_s},
        {TargetPolish, u"ten"_s, u","_s},
        {TargetFrench, u"ce"_s, QString()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"about", ClassEnPreposition, CatPreposition},
                    {u"what", ClassEnPronoun, CatPronoun},
                    {u"happened", ClassEnPastForm, CatVerb, finite}},
                   {{1, 1, KindPrepositional}});
        t.s->MarkBareTimeGroups();
        // The checks below use the positions after the insertion, so a different word sequence
        // ends the test here instead of producing misleading follow-up errors.
        ASSERT_EQ(texts(t), u"about what what happened"_s);
        EXPECT_EQ(rendering(t.word(1)), r.first);
        // Only whether a comma follows is compared, so the column in the table counts as a flag:
        // German and Polish set off the clause, French does not.
        EXPECT_EQ(t.word(1)->WordsAfter.contains(u','), !r.after.isEmpty());
        // The copies may not share a group, since they belong to different clauses. The second one
        // has to have a real group of its own, not merely be cut out of the first.
        EXPECT_NE(t.word(2)->GetGroup(), t.word(1)->GetGroup());
        EXPECT_TRUE(t.s->GetWords()->IsRealGroup(t.word(2)->GetGroup()));
        if (r.target == TargetFrench) {
            EXPECT_EQ(rendering(t.word(2)), u"que"_s);
        }
    }
}

// The kind in each row is the one expected after the pass, and the marked word may lie outside the
// group: "ago" and "away" are at 2 while their groups end at 1. In "three times" it is the noun
// itself, and "every day" marks no word.
TEST(EnglishTimeGroups, TimeAndMeasureAdverbials) {
    const struct {
        const char* name;
        std::vector<Word> words;
        int groupLast;
        testing::TKindArg kind;
        int markedWord; // the word that gets feature 6, -1 for none
    } rows[] = {
        {"three years ago",
         {number(u"three"),
          {u"years", ClassEnNounPlural, CatNoun},
          {u"ago", ClassEnNounOrModifier, CatAdverb}},
         1,
         KindTimeAdverbial,
         2},
        {"ten miles away",
         {number(u"ten"),
          {u"miles", ClassEnNounPlural, CatNoun, with({FeatMeasureUnit})},
          {u"away", ClassEnNounOrModifier, CatAdverb}},
         1,
         KindMeasureAdverbial,
         2},
        {"three times",
         {number(u"three"), {u"times", ClassEnNounPlural, CatNoun}},
         1,
         KindMeasureAdverbial,
         1},
        {"every day",
         {{u"every", ClassEnFiniteOrParticiple, CatDeterminer},
          {u"day", ClassEnNounSingular, CatNoun, with({FeatTimeExpression})}},
         1,
         KindTimeAdverbial,
         -1},
        {"three years later, an attribute",
         {number(u"three"),
          {u"years", ClassEnNounPlural, CatNoun},
          {u"later", ClassEnNounOrModifier, CatAdverb}},
         1,
         KindAttribute,
         -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // The attribute row starts with its final kind, which shows that the pass leaves a
        // function already given alone. The other rows start without one, so their kind has to
        // come from the pass.
        const TGroupKind kindBefore = r.kind == KindAttribute ? KindAttribute : KindNoFunction;
        t.add(r.words, {{0, r.groupLast, kindBefore}});
        // "years" is reduced to "year", the form under which the dictionary lists it. "miles",
        // "times" and "day" keep their text as base form; "miles" has the measure unit feature and
        // "day" the time feature to go by.
        t.word(1)->BaseForm = t.word(1)->Text == u"years" ? u"year"_s : t.word(1)->Text;
        t.s->MarkTimeAndMeasureGroups();
        EXPECT_EQ(t.word(0)->GetGroup()->Kind, r.kind);
        // All words are checked and not just the marked one, so a feature set on a neighbour as
        // well would fail.
        for (int i = 0; i < int(r.words.size()); ++i)
            EXPECT_EQ(t.word(i)->HasFeature(FeatOutsideIdioms), i == r.markedWord) << i;
    }
}

// With "even if" the clause starts at "even", not at the conjunction, so the whole opening belongs
// to the clause. Without a finite verb behind it "while" opens nothing.
TEST(EnglishTimeGroups, WhileAndIfOpenClauses) {
    const struct {
        const char* name;
        std::vector<Word> words;
        int marked; // the word with the clause start, -1 for none
    } rows[] = {
        {"..., while he sleeps",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"while", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"sleeps", ClassEnVerbThirdPerson, CatVerb, finite}},
         1},
        {"... even if he sleeps",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"even", ClassEnAdverb, CatAdverb},
          {u"if", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"sleeps", ClassEnVerbThirdPerson, CatVerb, finite}},
         1},
        {"while he, no verb",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"while", ClassEnConjunction, CatConjunction},
          {u"he", ClassEnPronoun, CatPronoun}},
         -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // Finds "he" from the end: with a verb after it, it is the second to last word, position 2
        // of 4 or 3 of 5; in the row without a verb it is the last, 2 of 3.
        const int he = int(r.words.size()) - (r.marked < 0 ? 1 : 2);
        t.add(r.words, {{he, he, 0}});
        t.s->MarkWhileIfClauses();
        // The first word is left out, since the rows are about a clause that opens inside the
        // sentence.
        for (int i = 1; i < int(r.words.size()); ++i)
            EXPECT_EQ(t.word(i)->HasFeature(FeatClauseStart), i == r.marked) << i;
    }
}

// ---- dates and clock times ----

struct DateCase {
    const char* name;
    int target;
    std::vector<Word> words;
    std::vector<Group> groups;
    int checked;       // the word whose rendering is checked
    // An empty string is a real expectation, namely that the word is silent, and does not mean
    // that the check is skipped.
    QString expected;  // its main rendering (empty: it writes nothing)
    // With -1 the case is not checked, and the default of the next field is then never read.
    int caseWord = -1; // a word whose group's target case is checked
    TCase expectedCase = CaseNone;
};

// Each case builds its own text and sentence and checks one rendering. To check two words of the
// same phrase, the table lists the phrase twice, as with Polish "half past six", once for "half"
// and once for "past".
void checkDate(const DateCase& c) {
    SCOPED_TRACE(c.name);
    EnglishText text(c.target, {.Main = Lexicon});
    Sentence t(text, {}, {});
    t.add(c.words, c.groups);
    t.s->RenderDatesAndClockTimes();
    EXPECT_EQ(rendering(t.word(c.checked)), c.expected);
    if (c.caseWord >= 0) {
        EXPECT_EQ(t.groupCase(c.caseWord), c.expectedCase);
    }
}

// The positions are fixed: "at" is 1, the hour 2 and "o'clock" 3 if present. Callers have to
// choose the group to match, 2 to 3 with "o'clock" and 2 to 2 without, or the group would reach
// past the last word.
std::vector<Word> atFive(const char16_t* hour, bool oclock) {
    std::vector<Word> w = {
        {u"meet", ClassEnVerbBase, CatVerb}, {u"at", ClassEnPreposition, CatPreposition}, number(hour)};
    if (oclock) w.push_back({u"o'clock", ClassEnNounSingular, CatNoun});
    return w;
}

// "half" is 2, "past" 3 and the hour 4, which is the only word that the callers put into a group.
// "half" is built as a number word, so it has the class of a numeral.
std::vector<Word> halfPast(const char16_t* hour) {
    return {{u"it", ClassEnPronoun, CatPronoun},
            {u"is", ClassEnVerbThirdPerson, CatVerb, finite},
            number(u"half"),
            {u"past", ClassEnPreposition, CatPreposition},
            number(hour)};
}

TEST(EnglishDates, PrepositionsOfDatesAndClockTimes) {
    // The limits are tested next to the rules: 5 is a clock time and gets "um" with the
    // accusative, but 25 keeps "an" and no case. In the same way 1990, entered as a year, gets
    // "bis", while the plain number 3000 keeps "von". For "quarter past six" the rendering equals
    // the dictionary's, so the dative on the hour is the telling check.
    const DateCase cases[] = {
        {"at five o'clock, German", TargetGerman, atFive(u"five", true), {{2, 3, 5}}, 1, u"um"_s},
        {"at five o'clock, Polish", TargetPolish, atFive(u"five", true), {{2, 3, 5}}, 1, u"o"_s},
        {"at 5, German", TargetGerman, atFive(u"5", false), {{2, 2, 5}}, 1, u"um"_s, 2, CaseAccusative},
        {"at 25 is no clock time", TargetGerman, atFive(u"25", false), {{2, 2, 5}}, 1, u"an"_s, 2, CaseNone},
        {"on Monday, German",
         TargetGerman,
         {{u"came", ClassEnPastForm, CatVerb},
          {u"on", ClassEnPreposition, CatPreposition},
          {u"Monday", ClassEnNounSingular, CatNoun, with({FeatDayName})}},
         {{2, 2, 5}},
         1,
         u"am"_s,
         2,
         CaseDative},
        {"on Monday, French: silent",
         TargetFrench,
         {{u"came", ClassEnPastForm, CatVerb},
          {u"on", ClassEnPreposition, CatPreposition},
          {u"Monday", ClassEnNounSingular, CatNoun, with({FeatDayName})}},
         {{2, 2, 5}},
         1,
         QString()},
        {"by 1990, German",
         TargetGerman,
         {{u"done", ClassEnPastParticiple, CatVerb},
          {u"by", ClassEnPreposition, CatPreposition},
          {u"1990", ClassEnNounSingular, CatNoun, with({FeatYear})}},
         {{2, 2, 5}},
         1,
         u"bis"_s,
         2,
         CaseAccusative},
        {"by 1990, Polish",
         TargetPolish,
         {{u"done", ClassEnPastParticiple, CatVerb},
          {u"by", ClassEnPreposition, CatPreposition},
          {u"1990", ClassEnNounSingular, CatNoun, with({FeatYear})}},
         {{2, 2, 5}},
         1,
         u"do"_s,
         2,
         CaseGenitive},
        {"by 3000 is no time limit",
         TargetGerman,
         {{u"done", ClassEnPastParticiple, CatVerb},
          {u"by", ClassEnPreposition, CatPreposition},
          number(u"3000")},
         {{2, 2, 5}},
         1,
         u"von"_s,
         2,
         CaseNone},
        {"half past six, Polish: half",
         TargetPolish,
         halfPast(u"six"),
         {{4, 4, 0}},
         2,
         u"trzydzieści minut"_s},
        {"half past six, Polish: past",
         TargetPolish,
         halfPast(u"six"),
         {{4, 4, 0}},
         3,
         u"po"_s,
         4,
         CaseLocative},
        {"half past six, German: half", TargetGerman, halfPast(u"six"), {{4, 4, 0}}, 2, u"halb"_s},
        {"half past six, German: past is silent", TargetGerman, halfPast(u"six"), {{4, 4, 0}}, 3, QString()},
        {"quarter past six, German",
         TargetGerman,
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite},
          {u"quarter", ClassEnNounSingular, CatNoun},
          {u"past", ClassEnPreposition, CatPreposition},
          number(u"six")},
         {{2, 2, 0}, {4, 4, 0}},
         3,
         u"nach"_s,
         4,
         CaseDative},
    };
    for (const DateCase& c : cases)
        checkDate(c);
}

// German counts the half hour towards the next hour, so the pass replaces the hour in the
// sentence: "six" becomes "seven" and "6" becomes "7". Both ways of writing wrap around, "twelve"
// to "one" and "24" to "1", and a word stays a word just as a digit stays a digit.
TEST(EnglishDates, GermanHalfPastNamesTheComingHour) {
    const struct {
        const char16_t* hour;
        QString expected;
    } rows[] = {{u"six", u"seven"_s}, {u"6", u"7"_s}, {u"twelve", u"one"_s}, {u"24", u"1"_s}};
    for (const auto& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.hour).toStdString());
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(halfPast(r.hour), {{4, 4, 0}});
        t.s->RenderDatesAndClockTimes();
        // The replacement is still an English text; its German rendering is a matter for the
        // dictionary, which is why the lexicon above has entries for "seven" and "one".
        EXPECT_EQ(t.word(4)->Text, r.expected);
        EXPECT_TRUE(t.word(4)->HasFeature(FeatClockTime));
        // "halb" stands directly before the hour in German, so "past" must be silent while "half"
        // goes on writing.
        EXPECT_EQ(t.word(3)->ProducesOutput, 0);
        EXPECT_EQ(t.word(2)->ProducesOutput, 1);
    }
    // Polish keeps the hour.
    EnglishText text(TargetPolish, {.Main = Lexicon});
    // Polish says thirty minutes past the hour, so moving the hour on would make the time wrong by
    // a full hour.
    Sentence t(text, {}, {});
    t.add(halfPast(u"six"), {{4, 4, 0}});
    t.s->RenderDatesAndClockTimes();
    EXPECT_EQ(t.word(4)->Text, u"six"_s);
}

TEST(EnglishDates, DayOfMonthAndClockFeatures) {
    // Polish "on the fifth of May": "on" and "of" silent, the month in the genitive.
    EnglishText text(TargetPolish, {.Main = Lexicon});
    // The group of the day covers "the fifth", 2 to 3, and the month has its own at 5. "of" lies
    // between them in neither group, so silencing it takes nothing out of a group.
    Sentence t(text,
               {{u"came", ClassEnPastForm, CatVerb},
                {u"on", ClassEnPreposition, CatPreposition},
                {u"the", ClassEnDeterminingPronoun, CatDeterminer},
                {u"fifth", ClassEnNumeral, CatDeterminer, with({FeatOrdinal})},
                {u"of", ClassEnPreposition, CatPreposition},
                {u"May", ClassEnNounSingular, CatNoun, with({FeatMonthName})}},
               {{2, 3, 5}, {5, 5, 0}});
    t.s->RenderDatesAndClockTimes();
    EXPECT_EQ(t.word(1)->ProducesOutput, 0);
    EXPECT_EQ(t.word(4)->ProducesOutput, 0);
    // With "of" silent, the case is all that ties the month to the day, so it is set on the word
    // itself.
    EXPECT_EQ(t.word(5)->RuleValue2, CaseGenitive);
    EXPECT_TRUE(t.word(3)->HasFeature(FeatTimeExpression));
    EXPECT_TRUE(t.word(3)->HasFeature(FeatDateTimeExpression));

    // "at five o'clock" marks the hour; "at 25" does not.
    for (const auto& [hour, clock] : {std::pair{u"five", true}, std::pair{u"25", false}}) {
        EnglishText german(TargetGerman, {.Main = Lexicon});
        // Compares the characters through a string view; two plain pointers would only compare
        // addresses. The result decides both whether "o'clock" is added and where the group ends.
        const bool word = hour == std::u16string_view(u"five");
        Sentence s(german, {}, {});
        s.add(atFive(hour, word), {{2, word ? 3 : 2, 5}});
        s.s->RenderDatesAndClockTimes();
        EXPECT_EQ(s.word(2)->HasFeature(FeatClockTime), clock) << QString::fromUtf16(hour).toStdString();
    }
}

TEST(EnglishDates, NumberWordReadAsANounBeforeOClockIsTheNumeral) {
    // "at ten o'clock" with "ten" taken for the noun ("Zehner"): the numeral reading comes back.
    EnglishText text(TargetGerman, {.Main = {u"ten_1 Zehner *13#55 zehn *65"_s, u"at_51 an *61 $3"_s}});
    Sentence t(text, {}, {});
    t.add({{u"meet", ClassEnVerbBase, CatVerb},
           {u"at", ClassEnPreposition, CatPreposition},
           {u"ten", ClassEnNounSingular, CatNoun, with({FeatNounModifier})},
           {u"o'clock", ClassEnNounSingular, CatNoun}},
          {{2, 3, 5}});
    t.s->RenderDatesAndClockTimes();
    EXPECT_EQ(rendering(t.word(1)), u"um"_s);
    // Going back to the numeral means more than a new class: the category becomes the one that
    // number() gives to a number word, and the modifier feature of the noun reading has to go.
    // Only then does the word count as the hour, as the last check shows.
    EXPECT_EQ(t.word(2)->WordClass, ClassEnNumeral);
    EXPECT_EQ(t.word(2)->Category, CatDeterminer);
    EXPECT_FALSE(t.word(2)->HasFeature(FeatNounModifier));
    EXPECT_TRUE(t.word(2)->HasFeature(FeatClockTime));
}

TEST(EnglishDates, GermanQuarterHourAfterAt) {
    // "at a quarter to six": "um Viertel vor sechs", the article silent and out of the group.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text, {}, {});
    // The article and "quarter" share the prepositional group at the start, and the hour has its
    // own at 5. "to" stands between them as an ordinary preposition, which the dictionary would
    // render "zu".
    t.add({{u"met", ClassEnPastForm, CatVerb, finite},
           {u"at", ClassEnPreposition, CatPreposition},
           {u"a", ClassEnDeterminingPronoun, CatDeterminer},
           {u"quarter", ClassEnNounSingular, CatNoun},
           {u"to", ClassEnPreposition, CatPreposition},
           number(u"six")},
          {{2, 3, KindPrepositional}, {5, 5, 0}});
    t.s->RenderDatesAndClockTimes();
    EXPECT_EQ(rendering(t.word(1)), u"um"_s);
    EXPECT_EQ(t.word(2)->ProducesOutput, 0);
    // Silencing the article is not enough: it also has to leave the group, which afterwards holds
    // "quarter" without it.
    EXPECT_FALSE(t.s->GetWords()->IsRealGroup(t.word(2)->GetGroup()));
    EXPECT_EQ(rendering(t.word(3)), u"Viertel"_s);
    EXPECT_EQ(rendering(t.word(4)), u"vor"_s);
    // The dative belongs to "vor", the preposition before the hour, and not to the "um" that opens
    // the phrase.
    EXPECT_EQ(t.groupCase(5), CaseDative);
    EXPECT_TRUE(t.word(5)->HasFeature(FeatClockTime));
}

TEST(EnglishDates, MonthMovesBehindTheDay) {
    // "opened May 5th": the month goes behind the ordinal and joins its group.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"opened", ClassEnPastForm, CatVerb},
                    {u"May", ClassEnNounSingular, CatNoun, with({FeatMonthName})},
                    {u"5th", ClassEnNumeral, CatNone, with({FeatOrdinal, FeatNumberLike})},
                    {u"here", ClassEnAdverb, CatAdverb}},
                   {{1, 1, 0}, {2, 2, 0}});
        // All positions below are those after the move: the ordinal has gone from 2 to 1 and the
        // month from 1 to 2, while "here" keeps its place at 3.
        t.s->RenderDatesAndClockTimes();
        EXPECT_EQ(texts(t), u"opened 5th May here"_s);
        EXPECT_EQ(t.word(1)->GetGroup(), t.word(2)->GetGroup());
        // The month had a group of its own before; now the group of the ordinal reaches to 2 and
        // takes it in.
        EXPECT_EQ(t.word(1)->GetGroup()->Last, 2);
        // No preposition stands before this date, so the month is nominative; the next block has
        // "on" and expects the dative.
        EXPECT_EQ(t.word(2)->RuleValue2, CaseNominative);
    }
    // "on May 5, 1990": "am 5 Mai 1990", the comma silent.
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        // The month at 2 has no group at first, only the day at 3 and the year at 5 do. Day and
        // month then change places, and the comma and the year stay where they were.
        Sentence t(text,
                   {{u"came", ClassEnPastForm, CatVerb},
                    {u"on", ClassEnPreposition, CatPreposition},
                    {u"May", ClassEnNounSingular, CatNoun, with({FeatMonthName})},
                    number(u"5"),
                    {u",", ClassNoOutput, CatNone},
                    {u"1990", ClassEnNounSingular, CatNoun, with({FeatYear})}},
                   {{3, 3, 5}, {5, 5, 0}});
        t.s->RenderDatesAndClockTimes();
        EXPECT_EQ(texts(t), u"came on 5 May , 1990"_s);
        EXPECT_EQ(rendering(t.word(1)), u"am"_s);
        EXPECT_EQ(t.word(3)->RuleValue2, CaseDative);
        EXPECT_EQ(t.word(4)->ProducesOutput, 0);
        // Position 2 now holds "5", so the date feature is checked on the day and not on the
        // month.
        EXPECT_TRUE(t.word(2)->HasFeature(FeatDate));
        EXPECT_TRUE(t.word(5)->HasFeature(FeatKeptInPlace));
        // The group ends with the month at 3. The silent comma and the year stay outside, and the
        // year is marked to keep its place instead of being drawn into the date.
        EXPECT_EQ(t.word(2)->GetGroup()->Last, 3);
    }
}

} // namespace
} // namespace wf::time_dates_test
