// Renderings chosen from a word's neighbours: "number 5", "deputy minister", "a people", "your" with its
// own subject, "remembered", "he is right".

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::renderings_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The renderings here are German whatever the target language of a test. A German word expected in
// a Polish, French or Italian row therefore means that the dictionary rendering was left as it
// stood, while a word missing from this list, such as "numer" or "witryna", has to come from the
// selection pass. Words without an entry, such as "love" or "home", only give a sentence its
// structure.
const QStringList Lexicon = {u"number_1 Zahl *21"_s,
                             u"deputy_1 Stellvertreter *13"_s,
                             u"minister_1 Minister *13"_s,
                             u"people_1 Leute *20"_s,
                             u"remembered_4 unvergessen *70"_s,
                             u"right_4 richtig *70"_s,
                             u"is_8 sein *50s"_s,
                             u"your_56 dein *60"_s,
                             u"site_1 Stelle *27"_s,
                             u"point_1 Punkt *11"_s,
                             u"times_1 Zeiten *20"_s,
                             u"our_56 unser *60"_s,
                             u"rude_4 unhöflich *70"_s,
                             u"to_51 zu *61"_s,
                             u"years old_4 alt *70"_s,
                             u"bring_6 bringen *50t"_s,
                             u"care_7 sich kümmern *40r"_s,
                             u"do_6 tun *50t"_s};

// An analysis sentence whose words are looked up in the text's dictionary (text, base form, class and
// category stay as given).
struct Sentence {
    // The expression gets a bare pointer to the list, which stays owned by the text. Each test
    // therefore declares its text before its sentence, so that the text is destroyed last.
    explicit Sentence(EnglishText& text) : b(text, std::make_unique<TExpressionEn>(text.List.get())) {}
    // The unchecked cast holds because the constructor above hands the builder a TExpressionEn and
    // nothing else.
    TExpressionEn& s() { return static_cast<TExpressionEn&>(b.sentence()); }
    TBaseExprWord* w(int i) { return b.words().GetWord(i); }
    // The order matters: the lookup runs on the word just appended, and the four fields are
    // written afterwards, so whatever the lookup did to them, the caller's values stand. An empty
    // base falls back to the text: "number" gets the base form "number", while "is" is passed with
    // "be". Returning the sentence allows chained calls.
    Sentence& word(const QString& text, TWordClass wordClass, TCategory category, const QString& base = {}) {
        b.word(text, wordClass, category);
        TBaseExprWord* last = b.last();
        last->LookUpText();
        last->Text = text;
        last->BaseForm = base.isEmpty() ? text : base;
        last->WordClass = wordClass;
        last->Category = category;
        return *this;
    }
    // All indexes are positions in the sentence, not offsets in the group: group(0, 1,
    // KindSubject, 1) on "deputy minister" makes "minister" the head. The words have to be added
    // first, because the head is fetched and marked at once. Predicative adjectives get the noun
    // group type here too.
    Sentence& group(int first, int last, TGroupKind kind, int head) {
        b.group(first, last, GroupTypeNoun, kind);
        w(head)->AddFeature(FeatGroupHead);
        return *this;
    }
    // The rendering comes back through the out parameter. The call is made anew each time, so it
    // shows the state of the word after the pass that has just run.
    QString main(int i) {
        QString text;
        w(i)->GetMainTranslation(false, text);
        return text;
    }
    EnglishBuilder b;
};

// Runs "number 5" with both words in one group and with a group for each. French has no rendering
// of its own and keeps "Zahl", yet the feature and head checks below apply to that row as well, so
// they don't depend on the rendering being replaced.
TEST(EnglishNounRenderings, NumberBeforeANumeral) {
    const struct {
        int target;
        bool oneGroup;
        const char* expected;
    } rows[] = {{TargetGerman, true, "Nummer"},
                {TargetGerman, false, "Nummer"},
                {TargetPolish, true, "numer"},
                {TargetFrench, true, "Zahl"}};
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        t.word(u"number"_s, ClassEnNounSingular, CatNoun).word(u"5"_s, ClassEnNumeral, CatNumeral);
        // In the shared group the numeral starts as head, so the pass has to move the mark to
        // "number". In the split case each word already heads its own group.
        if (r.oneGroup)
            t.group(0, 1, KindObject, 1);
        else
            t.group(0, 0, KindObject, 0).group(1, 1, KindObject, 1);
        // Only the selection pass runs in this test, so the number feature is set by hand instead
        // of being left to an earlier step.
        t.w(1)->AddFeature(FeatNumberLike);
        t.s().SelectNounTranslations();
        EXPECT_EQ(t.main(0), QString::fromLatin1(r.expected)) << r.target << r.oneGroup;
        EXPECT_TRUE(t.w(0)->HasFeature(FeatConditionPrep));
        // When both share a group "number" becomes its head.
        EXPECT_TRUE(t.w(0)->HasFeature(FeatGroupHead));
        // The mark is moved and not copied: with one group "5" has to lose it, with two groups "5"
        // keeps it.
        EXPECT_EQ(t.w(1)->HasFeature(FeatGroupHead), !r.oneGroup);
    }
}

// Counterpart of the test above: the entry and the target are the same, but an article stands
// before "number" and no numeral follows, so neither the rendering nor the preposition feature may
// change.
TEST(EnglishNounRenderings, NumberWithoutANumeralKeepsItsRendering) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text);
    t.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"number"_s, ClassEnNounSingular, CatNoun)
        .group(0, 1, KindObject, 1);
    t.s().SelectNounTranslations();
    EXPECT_EQ(t.main(1), u"Zahl");
    EXPECT_FALSE(t.w(1)->HasFeature(FeatConditionPrep));
}

// The first two rows differ only in the title feature on "minister", which is what turns
// "Stellvertreter" into "Vize". The Polish row has the title and still keeps the dictionary word,
// so the short form depends on the target as well.
TEST(EnglishNounRenderings, DeputyBeforeATitle) {
    const struct {
        int target;
        bool title;
        const char* expected;
    } rows[] = {{TargetGerman, true, "Vize"},
                {TargetGerman, false, "Stellvertreter"},
                {TargetItalian, true, "vice-"},
                {TargetSpanish, true, "vice-"},
                {TargetPolish, true, "Stellvertreter"}};
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        t.word(u"deputy"_s, ClassEnNounSingular, CatNoun)
            .word(u"minister"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, KindSubject, 1);
        if (r.title) t.w(1)->AddFeature(FeatTitle);
        t.s().SelectNounTranslations();
        EXPECT_EQ(t.main(0), QString::fromLatin1(r.expected)) << r.target;
        // The feature is expected just when the rendering is one of the two short forms. The test
        // is a substring search: "Stellvertreter" does not occur in "Vize vice-", so those rows
        // expect no feature. An empty rendering would count as found, but the comparison above
        // already fails on it.
        EXPECT_EQ(t.w(0)->HasFeature(FeatKeptInPlace), QStringView(u"Vize vice-").contains(t.main(0)))
            << r.target;
    }
}

// Two separate rules meet here. After a numeral the Romance targets take their word for persons,
// but "one" does not trigger it, and Polish keeps "Leute". After "a" or "another" Polish takes
// "lud", and the noun's class turns from plural to singular.
TEST(EnglishNounRenderings, People) {
    const struct {
        int target;
        const char* before; // the word before "people"
        TWordClass beforeClass;
        const char* expected;
    } rows[] = {
        {TargetItalian, "two", ClassEnNumeral, "persone"},
        {TargetFrench, "two", ClassEnNumeral, "personnes"},
        {TargetSpanish, "two", ClassEnNumeral, "personas"},
        {TargetPortuguese, "two", ClassEnNumeral, "pessoas"},
        {TargetPolish, "two", ClassEnNumeral, "Leute"},
        {TargetItalian, "one", ClassEnNumeral, "Leute"},
        {TargetPolish, "a", ClassEnDefiniteArticle, "lud"},
        {TargetPolish, "another", ClassEnDefiniteArticle, "lud"},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        const QString before = QString::fromLatin1(r.before);
        t.word(before, r.beforeClass, r.beforeClass == ClassEnNumeral ? CatNumeral : CatDeterminer);
        t.word(u"people"_s, ClassEnNounPlural, CatNoun).group(0, 1, KindSubject, 1);
        // "one" gets the number feature just as "two" does, so the row with "one" shows that the
        // feature alone does not select "persone".
        if (r.beforeClass == ClassEnNumeral) t.w(0)->AddFeature(FeatNumberLike);
        t.s().SelectNounTranslations();
        EXPECT_EQ(t.main(1), QString::fromLatin1(r.expected)) << r.target << r.before;
        // "a people" is a singular noun.
        EXPECT_EQ(t.w(1)->WordClass,
                  r.beforeClass == ClassEnDefiniteArticle ? ClassEnNounSingular : ClassEnNounPlural)
            << r.before;
    }
}

TEST(EnglishNounRenderings, SiteRemembersAnInternetSiteOfAnEarlierSentence) {
    for (bool earlier : {true, false}) {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        // The term goes into the list that belongs to the text, not into the sentence, which holds
        // only "the site" in both runs. The difference between "witryna" and "Stelle" can thus
        // come only from what the list remembers. Each run builds a new text, so nothing carries
        // over from the first.
        if (earlier) text.List->Terms << u"web site"_s;
        Sentence t(text);
        t.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"site"_s, ClassEnNounSingular, CatNoun)
            .group(0, 1, KindObject, 1);
        t.s().SelectNounTranslations();
        EXPECT_EQ(t.main(1), earlier ? u"witryna"_s : u"Stelle"_s);
    }
}

TEST(EnglishNounRenderings, PolishNumberAndPoint) {
    // "a number of books": "pewna liczba"; "3 point 5": "kropka" in the nominative singular; "point"
    // without numerals on both sides keeps its rendering.
    {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text);
        t.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"number"_s, ClassEnNounSingular, CatNoun)
            .word(u"of"_s, ClassEnPreposition, CatPreposition);
        // "of" at position 2 stays outside both groups: "a number" covers 0 to 1 and "books"
        // stands alone at 3.
        t.word(u"books"_s, ClassEnNounPlural, CatNoun)
            .group(0, 1, KindSubject, 1)
            .group(3, 3, KindPrepositional, 3);
        t.s().SelectNounTranslations();
        // Both Polish words are the rendering of "number" itself, at position 1.
        EXPECT_EQ(t.main(1), u"pewna liczba");
    }
    for (bool both : {true, false}) {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text);
        // Only the word before "point" changes between the runs; "5" follows in both. The second
        // run, "the point 5", shows that a numeral on one side is not enough.
        t.word(both ? u"3"_s : u"the"_s, both ? ClassEnNumeral : ClassEnDefiniteArticle,
               both ? CatNumeral : CatDeterminer);
        t.word(u"point"_s, ClassEnNounSingular, CatNoun)
            .word(u"5"_s, ClassEnNumeral, CatNumeral)
            .group(0, 2, KindObject, 1);
        if (both) t.w(0)->AddFeature(FeatNumberLike);
        t.w(2)->AddFeature(FeatNumberLike);
        t.s().SelectNounTranslations();
        EXPECT_EQ(t.main(1), both ? u"kropka"_s : u"Punkt"_s);
        // With numerals on both sides the pass also fixes number and case on the word. Otherwise
        // they keep -1 and CaseUnset, which shows that the word was left alone and not merely
        // given the same rendering.
        EXPECT_EQ(t.w(1)->TargetNumber, both ? 1 : -1);
        EXPECT_EQ(t.w(1)->RuleValue2, both ? CaseNominative : CaseUnset);
    }
}

// "you ... your": feature 15 only when the clause's finite verb is the sentence's only one.
TEST(EnglishAdjectiveRenderings, YourWithItsOwnSubject) {
    // The possessive has to belong to the same person as the subject: "we ... our" passes, "we ...
    // your" and "he ... your" do not. The second row has a matching pair and fails only through
    // the added verb.
    const struct {
        const char* subject;
        const char* possessive;
        bool secondVerb;
        bool expected;
    } rows[] = {
        {"you", "your", false, true}, {"you", "your", true, false}, {"we", "our", false, true},
        {"we", "your", false, false}, {"he", "your", false, false},
    };
    for (int target : {TargetGerman, TargetPolish}) {
        for (const auto& r : rows) {
            EnglishText text(target, {.Main = Lexicon});
            Sentence t(text);
            t.word(QString::fromLatin1(r.subject), ClassEnPronoun, CatPronoun)
                .word(u"love"_s, ClassEnVerbBase, CatVerb);
            t.word(QString::fromLatin1(r.possessive), ClassEnNeuterNominal, CatDeterminer)
                .word(u"home"_s, ClassEnNounSingular, CatNoun);
            t.group(0, 0, KindSubject, 0).group(2, 3, KindObject, 3);
            // The class and category of "love" don't make it the finite verb of the clause; the
            // form code does, so it is set on each verb that should count.
            t.w(1)->FormCode = 1;
            // "and stay" takes positions 4 and 5 and comes after the groups are made, so the
            // earlier indexes still hold. The second finite verb is what takes the feature away in
            // "you love your home and stay".
            if (r.secondVerb) {
                t.word(u"and"_s, ClassEnConjunction, CatConjunction)
                    .word(u"stay"_s, ClassEnVerbBase, CatVerb);
                t.w(5)->FormCode = 1;
            }
            t.s().SelectAdjectiveTranslations();
            EXPECT_EQ(t.w(2)->HasFeature(FeatReflexivePossessive), r.expected)
                << target << r.subject << r.possessive << r.secondVerb;
            // The feature is set for German too, but only Polish has its rendering checked: "swój"
            // replaces both "dein" and "unser", so one word serves the "you" row and the "we" row.
            if (target == TargetPolish && r.expected) {
                EXPECT_EQ(t.main(2), u"swój");
            }
        }
    }
}

TEST(EnglishAdjectiveRenderings, RememberedInAClauseWithAndWithoutNegation) {
    // Here -1 stands for a clause without negation and 1 for a negated one. Without negation
    // "remembered" becomes "nicht vergessen". With it the dictionary's "unvergessen" stays, so
    // that the adjective brings no second "nicht" into a clause that is already negated.
    for (int negation : {-1, 1}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text);
        t.word(u"he"_s, ClassEnPronoun, CatPronoun).word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s);
        t.word(u"remembered"_s, ClassEnPastParticiple, CatAdjective, u"remember"_s)
            .group(0, 0, KindSubject, 0);
        t.group(2, 2, KindPredicative, 2);
        t.w(1)->FormCode = 1;
        t.w(1)->Negation1 = negation;
        // The word has the class of a participle but the category of an adjective. This mark
        // records the adjectival use, which an earlier step would otherwise have to settle.
        t.w(2)->CategoryMark1 = EdUseAdjectival;
        t.s().SelectAdjectiveTranslations();
        EXPECT_EQ(t.main(2), negation < 0 ? u"nicht vergessen"_s : u"unvergessen"_s) << negation;
    }
}

// One call has to change two words: "rude" gets its Polish adjective, and the preposition after it
// turns from "zu" into "dla". The preposition at 3 belongs to no group; only "me" at 4 is in the
// prepositional one.
TEST(EnglishAdjectiveRenderings, PolishAdjectiveWithPreposition) {
    EnglishText text(TargetPolish, {.Main = Lexicon});
    Sentence t(text);
    t.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s)
        .word(u"rude"_s, ClassEnAdjective, CatAdjective);
    t.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"me"_s, ClassEnPronoun, CatPronoun);
    t.group(0, 0, KindSubject, 0).group(2, 2, KindPredicative, 2).group(4, 4, KindPrepositional, 4);
    t.s().SelectAdjectiveTranslations();
    EXPECT_EQ(t.main(2), u"niegrzeczny");
    EXPECT_EQ(t.main(3), u"dla");
}

// "he is right" / "it is right".
TEST(EnglishVerbRenderings, BeRight) {
    const struct {
        int target;
        bool person;
        const char* be;
        bool rightSilent;
    } rows[] = {
        {TargetGerman, true, "Recht haben", true}, {TargetGerman, false, "sein", false},
        {TargetPolish, true, "mieć rację", true},  {TargetFrench, true, "avoir raison", true},
        {TargetItalian, true, "sein", false},
    };
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        t.word(r.person ? u"he"_s : u"it"_s, ClassEnPronoun, CatPronoun)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s);
        // Only the subject gets a group, so the predicative group checked at the end is made by
        // the pass. The Italian row expects it although "be" keeps "sein": the grouping follows
        // the person feature, not the target.
        t.word(u"right"_s, ClassEnAdjective, CatAdjective).group(0, 0, KindSubject, 0);
        if (r.person) t.w(0)->AddFeature(FeatPerson);
        t.w(1)->FormCode = 1;
        t.s().SelectVerbTranslations();
        EXPECT_EQ(t.main(1), QString::fromUtf8(r.be)) << r.target << r.person;
        // "Recht haben" already contains the sense of "right", so the adjective has to fall silent
        // or it would be written a second time. Where "be" stays "sein", the adjective is still
        // needed and keeps its output.
        EXPECT_EQ(t.w(2)->ProducesOutput == 0, r.rightSilent) << r.target << r.person;
        // A person's "right" forms a predicative group of its own.
        EXPECT_EQ(t.s().GroupKindIs(2, KindPredicative), r.person) << r.target;
    }
}

TEST(EnglishVerbRenderings, BeRightNeedsTheComplementAlone) {
    // "he is right here": a noun group after "right" leaves "be" alone; "not" and adverbs are passed.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text);
    t.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s)
        .word(u"not"_s, ClassEnAdverb, CatAdverb);
    // "not" at position 2 moves "right" to 3, so the complement has to be searched for past the
    // adverb and cannot be taken from the next position.
    t.word(u"right"_s, ClassEnAdjective, CatAdjective).group(0, 0, KindSubject, 0);
    t.w(0)->AddFeature(FeatPerson);
    t.w(1)->FormCode = 1;
    t.s().SelectVerbTranslations();
    EXPECT_EQ(t.main(1), u"Recht haben");

    EnglishText second(TargetGerman, {.Main = Lexicon});
    Sentence u(second);
    u.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s)
        .word(u"right"_s, ClassEnAdjective, CatAdjective);
    // The object group right behind the adjective is what blocks the change. The person feature
    // and the form code are the same as in the first sentence, so they cannot explain "sein".
    u.word(u"minister"_s, ClassEnNounSingular, CatNoun)
        .group(0, 0, KindSubject, 0)
        .group(3, 3, KindObject, 3);
    u.w(0)->AddFeature(FeatPerson);
    u.w(1)->FormCode = 1;
    u.s().SelectVerbTranslations();
    EXPECT_EQ(u.main(1), u"sein");
}

// "bring him to do it" (Polish): "nakłonić", "him" accusative, "do " before the verbal noun in the
// genitive; a negated infinitive gets "nie do " and no longer counts as negated by itself.
TEST(EnglishVerbRenderings, PolishBringSomebodyTo) {
    const struct {
        int target;
        int negation;
        const char* before;
    } rows[] = {{TargetPolish, -1, "do "}, {TargetPolish, 1, "nie do "}, {TargetGerman, -1, ""}};
    for (const auto& r : rows) {
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text);
        // "to" is entered with the category of a particle here, unlike the "to" of "rude to me",
        // which is a preposition.
        t.word(u"bring"_s, ClassEnVerbBase, CatVerb)
            .word(u"him"_s, ClassEnPronoun, CatPronoun)
            .word(u"to"_s, ClassEnPreposition, CatParticle);
        t.word(u"do"_s, ClassEnVerbBase, CatVerb).group(1, 1, KindFirstObject, 1);
        t.w(1)->AddFeature(FeatPerson);
        t.w(3)->FormCode = TenseInfinitive;
        t.w(3)->Negation1 = r.negation;
        t.s().SelectVerbTranslations();
        const bool polish = r.target == TargetPolish;
        EXPECT_EQ(t.main(0), polish ? u"nakłonić"_s : u"bringen"_s);
        // The inserted text ends in a blank because it is put directly before the word; with
        // negation 1 the expected string is "nie do ".
        EXPECT_EQ(t.w(3)->WordsBefore, QString::fromLatin1(r.before));
        EXPECT_EQ(t.w(1)->GetGroup()->TargetCase, polish ? CaseAccusative : CaseNone);
        EXPECT_EQ(t.w(3)->TargetFormCode, polish ? TargetFormVerbalNoun : -1);
        // The negation moves into "nie", so Negation2 becomes 0 only in the negated Polish row.
        // The other two rows keep -1: in one there is nothing to move, and in German the rule
        // doesn't apply.
        EXPECT_EQ(t.w(3)->Negation2, r.negation > 0 && polish ? 0 : -1);
    }
}

// "would you care for tea?" only as a question.
TEST(EnglishVerbRenderings, PolishWouldYouCareFor) {
    for (bool question : {true, false}) {
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(text);
        t.word(u"would"_s, ClassEnNounAdjectiveOrModifier, CatVerb)
            .word(u"you"_s, ClassEnPronoun, CatPronoun)
            .word(u"care"_s, ClassEnVerbBase, CatVerb);
        t.word(u"for"_s, ClassEnPreposition, CatPreposition).word(u"tea"_s, ClassEnNounSingular, CatNoun);
        t.w(0)->AddFeature(FeatWillWouldGoverning);
        // The end mark is the only difference between the two runs. Without the question mark
        // "care" keeps the dictionary's "sich kümmern", although "would you ... for" is all there.
        t.b.end(question ? u"?"_s : u"."_s);
        t.s().SelectVerbTranslations();
        EXPECT_EQ(t.main(2), question ? u"mieć ochotę"_s : u"sich kümmern"_s) << question;
    }
}

TEST(EnglishVerbRenderings, PolishYearsOld) {
    EnglishText text(TargetPolish, {.Main = Lexicon});
    Sentence t(text);
    t.word(u"she"_s, ClassEnPronoun, CatPronoun)
        .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb, u"be"_s)
        .word(u"20"_s, ClassEnNumeral, CatNumeral);
    // "years old" is a single word of the sentence, blank included, so it has one position, 3, and
    // one rendering. The pass changes the verb and this word together, giving "mieć ... lat",
    // while the numeral between them, which has no dictionary entry, comes out as its own text.
    t.word(u"years old"_s, ClassEnAdjective, CatAdjective).group(0, 0, KindSubject, 0);
    t.w(0)->AddFeature(FeatPerson);
    t.w(1)->FormCode = 1;
    t.w(2)->AddFeature(FeatNumberLike);
    t.s().SelectVerbTranslations();
    EXPECT_EQ(t.main(1), u"mieć");
    EXPECT_EQ(t.main(3), u"lat");
    EXPECT_EQ(t.main(2), u"20");
}

} // namespace
} // namespace wf::renderings_test
