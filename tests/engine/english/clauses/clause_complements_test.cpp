// The verb-complement rules of the clause pass: renderings and functions that the pattern after a verb
// decides ("fail to", "let us go", "saw him leave", "said he came", "I know what he wants").

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::clause_complements_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Renderings per target: a rule that replaces them puts its own in front.
const QStringList Lexicon = {
    u"fail_6 versagen *40i"_s,        u"chance_6 riskieren *40t"_s, u"succeed in_6 gelingen *40i"_s,
    u"be allowed to_6 dürfen *40i"_s, u"make_6 machen *40t $4"_s,   u"let_6 lassen *50t $4"_s,
    u"let1_6 lassen *50t $4"_s,       u"have1_6 haben *40t"_s,      u"have3_6 lassen *50t"_s,
    u"see_6 sehen *50t $4"_s,         u"know_6 wissen *40t"_s,      u"say_6 sagen *40t"_s,
    u"tell_6 sagen *40t $3"_s,        u"wish_6 wünschen *40t"_s,    u"realize_6 erkennen *40t"_s,
    u"CONJ1_52 dass *62"_s,           u"that2_50 das *60a"_s,       u"yesterday_3 gestern"_s,
};

// GetMainTranslation writes into its second argument. Callers compare just the start of the
// result, so whatever follows the verb in the rendering does not matter to them.
QString translation(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

// This helper shows no mark for silent words, so tests that care check ProducesOutput themselves.
// The count is read after the pass, which makes inserted words such as "CONJ1" and "that2" part of
// the result.
QString texts(Sentence& t) {
    QStringList out;
    for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
        out << t.word(i)->Text;
    return out.join(u' ');
}

// Sets up a transitive verb with its dictionary form and a tense code. "more" runs last, so it can
// add to these values or replace them.
std::function<void(TExprWordEn&)> verb(const char16_t* base, int tense = 2,
                                       std::function<void(TExprWordEn&)> more = {}) {
    // The pointer to the base form is captured, not the characters. That holds as long as callers
    // pass string literals, which last for the whole program; a pointer into a temporary string
    // would dangle by the time the callback runs.
    return [base, tense, more](TExprWordEn& w) {
        w.BaseForm = QString::fromUtf16(base);
        w.FormCode = tense;
        w.AddFeature(FeatTransitive);
        // Calling an empty std::function throws, and "more" is empty by default.
        if (more) more(w);
    };
}
// Meant for the verb of a dependent clause: it gives the tense code and leaves the base form and
// the transitive feature unset, unlike verb().
const auto finite = [](TExprWordEn& w) { w.FormCode = 2; };

TEST(EnglishClauseComplements, FailAtAndFailTo) {
    struct Row {
        const char* name;
        const char16_t* next; // "at" or "to"
        int target;
        // The Negation1 the verb enters with. The rows with 1 show that a negated "fail" keeps its
        // own rendering.
        int negation;
        const char16_t* rendering; // the start of the verb's rendering afterwards
        // The Negation2 expected afterwards. The Polish renderings carry their "nie" in the text
        // and leave the field at -1. The Italian "riuscire" means the opposite of failing, so the
        // negation has to come from the field, and it reads 1.
        int negationSource;
        bool polishParts; // subject dative, "at" silent, the object nominative
    };
    const Row rows[] = {
        {"he failed at the exam, Polish", u"at", TargetPolish, -1, u"nie udać", -1, true},
        {"Italian: riuscire, negated by flag", u"at", TargetItalian, -1, u"riuscire", 1, false},
        {"German: unchanged", u"at", TargetGerman, -1, u"versagen", -1, false},
        {"a negated fail at: no rule", u"at", TargetPolish, 1, u"versagen", -1, false},
        {"he failed to come, Polish", u"to", TargetPolish, -1, u"nie zdołać", -1, false},
        {"French", u"to", TargetFrench, -1, u"manquer", -1, false},
        {"Italian", u"to", TargetItalian, -1, u"riuscire", 1, false},
        {"a negated fail to: no rule", u"to", TargetItalian, 1, u"versagen", -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        const int negation = r.negation;
        // QStringView compares the characters; comparing the raw pointers would compare addresses.
        // The flag then picks the last word: the noun "exam" after "at", the verb "come" after
        // "to".
        const bool at = QStringView(r.next) == u"at";
        // The last word carries IngUseNominal in all rows, even as the plain noun "exam". The
        // check of FeatPerfectiveOfPair at the end therefore depends on the target and the rule,
        // not on the set-up.
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"fail", ClassEnPastForm, CatVerb,
                     verb(u"fail", 2, [negation](TExprWordEn& w) { w.Negation1 = negation; })},
                    {r.next, ClassNoOutput, CatPreposition},
                    {at ? u"exam" : u"come", at ? ClassEnNounSingular : ClassEnVerbBase,
                     at ? CatNoun : CatVerb, [](TExprWordEn& w) { w.CategoryMark2 = IngUseNominal; }}},
                   {{0, 0, KindSubject}});
        // "exam" gets a prepositional group, while "come" is a verb and stays outside any group.
        // Passing no words adds the group to the sentence that is already there.
        if (at) t.add({}, {{3, 3, KindPrepositional}});
        t.s->LinkClausesAndComplements();
        EXPECT_TRUE(translation(t.word(1)).startsWith(QString::fromUtf16(r.rendering)))
            << translation(t.word(1)).toStdString();
        EXPECT_EQ(t.word(1)->Negation2, r.negationSource);
        // Polish "nie udać się" turns the clause round: the one who fails stands in the dative and
        // the thing failed at in the nominative. "he" and "exam" change their cases together, and
        // "at" has nothing left to govern.
        EXPECT_EQ(t.groupCase(0), r.polishParts ? CaseDative : CaseNone);
        EXPECT_EQ(t.word(2)->ProducesOutput, r.polishParts ? 0 : 1);
        // Word 3 has a group only in the "at" rows, so its case can be asked for only there.
        if (at) {
            EXPECT_EQ(t.groupCase(3), r.polishParts ? CaseNominative : CaseNone);
        }
        // The Polish "fail to" row expects no such mark, because "zdołać" keeps "he" as an
        // ordinary subject.
        EXPECT_EQ(t.word(1)->HasFeature(FeatPersonFromSubjectNumber), r.polishParts);
        EXPECT_EQ(t.word(3)->HasFeature(FeatPerfectiveOfPair),
                  r.polishParts); // the nominal -ing object is perfective
    }
}

TEST(EnglishClauseComplements, PolishChanceSucceedAndAllowed) {
    struct Row {
        const char* name;
        int target;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* rendering;
        // "be allowed to" is the one verb here that also changes the kind of the subject's group;
        // "chance" and "succeed in" change its case and leave it KindSubject.
        testing::TKindArg subjectKind;
        TCase subjectCase;
    };
    // The German and French rows expect the dictionary's own rendering and an untouched subject,
    // which ties these rules to Polish. The third row is used again by its index after the loop,
    // so new rows belong after it.
    const std::vector<Row> rows = {
        {"he chanced to see it",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"chance", ClassEnPastForm, CatVerb, verb(u"chance")},
          {u"to", ClassNoOutput, CatPreposition},
          {u"see", ClassEnVerbBase, CatVerb}},
         {{0, 0, KindSubject}},
         u"zdarzyć",
         KindSubject,
         CaseDative},
        {"chance, German: unchanged",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"chance", ClassEnPastForm, CatVerb, verb(u"chance")},
          {u"to", ClassNoOutput, CatPreposition},
          {u"see", ClassEnVerbBase, CatVerb}},
         {{0, 0, KindSubject}},
         u"riskieren",
         KindSubject,
         CaseNone},
        {"he never succeeded in finding it",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"never", ClassNoOutput, CatAdverb},
          {u"succeed in", ClassEnPastForm, CatVerb, verb(u"succeed in")},
          {u"finding", ClassEnIngForm, CatNoun, [](TExprWordEn& w) { w.CategoryMark2 = IngUseNominal; }}},
         {{0, 0, KindSubject}, {3, 3, KindObject}},
         u"udać",
         KindSubject,
         CaseDative},
        {"he was allowed to go",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"be allowed to", ClassEnPastForm, CatVerb, verb(u"be allowed to")},
          {u"go", ClassEnVerbBase, CatVerb}},
         {{0, 0, KindSubject}},
         u"móc",
         KindInfinitiveClauseSubject,
         CaseDative},
        {"allowed, French: unchanged",
         TargetFrench,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"be allowed to", ClassEnPastForm, CatVerb, verb(u"be allowed to")},
          {u"go", ClassEnVerbBase, CatVerb}},
         {{0, 0, KindSubject}},
         u"dürfen",
         KindSubject,
         CaseNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->LinkClausesAndComplements();
        // The verb is word 1 unless an adverb comes before it. "he never succeeded in finding" has
        // four words with an adverb at 1, so the verb is at 2. "he chanced to see" also has four
        // words, but word 1 is the verb itself.
        const int v = r.words.size() == 4 && r.words[1].category == CatAdverb ? 2 : 1;
        EXPECT_TRUE(translation(t.word(v)).startsWith(QString::fromUtf16(r.rendering)))
            << translation(t.word(v)).toStdString();
        EXPECT_EQ(t.word(0)->GetGroup()->Kind, r.subjectKind);
        EXPECT_EQ(t.groupCase(0), r.subjectCase);
    }
    // succeed in: the object is the Polish subject, a nominal -ing form perfective
    EnglishText text(TargetPolish, {.Main = Lexicon});
    // The sentences of the loop are gone by now, so the row is built and run once more for checks
    // that fit this row alone.
    Sentence t(text, {}, {});
    t.add(rows[2].words, rows[2].groups);
    t.s->LinkClausesAndComplements();
    EXPECT_EQ(t.groupCase(3), CaseNominative);
    EXPECT_TRUE(t.word(3)->HasFeature(FeatPerfectiveOfPair));
    // The verb now agrees with the object "finding", which has become its subject, and no longer
    // with "he", which is in the dative.
    EXPECT_EQ(t.word(2)->TargetPersonNumber, 3);
}

TEST(EnglishClauseComplements, LetUsTakesTheChainTail) {
    // let us be seen: "be" heads a chain; the verb it ends in takes the form and the person
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // "be" and "seen" belong to no group, while "us" and "them" enter with kind 0, so the kind
    // checked at the end comes from the pass.
    Sentence t(text,
               {{u"let", ClassEnVerbBase, CatVerb},
                {u"us", ClassEnPronoun, CatPronoun},
                {u"be", ClassNoOutput, CatVerb,
                 [](TExprWordEn& w) {
                     // The current class of "be" is ClassNoOutput, so the initial class is where
                     // it can still be recognised as a base form.
                     w.InitialWordClass = ClassEnVerbBase;
                     w.AddFeature(FeatHaveOfPerfect);
                 }},
                {u"seen", ClassEnPastParticiple, CatVerb, [](TExprWordEn& w) { w.AddFeature(FeatPerfect); }},
                {u"them", ClassEnPronoun, CatPronoun}},
               {{1, 1, 0}, {4, 4, 0}});
    t.s->LinkClausesAndComplements();
    EXPECT_EQ(t.word(0)->BaseForm, u"let1"_s);
    // "let" and "us" both drop out of the output. What "us" said survives as the first person
    // plural on the verbs of the chain.
    EXPECT_EQ(t.word(0)->WordClass, ClassNoOutput);
    EXPECT_EQ(t.word(1)->ProducesOutput, 0);
    // The words "be" and "seen" must agree: a form code or person set on just one of them would
    // leave the chain half changed.
    for (int k : {2, 3}) {
        EXPECT_EQ(t.word(k)->FormCode, TenseFiniteUnlessDependent) << k;
        EXPECT_EQ(t.word(k)->PersonNumber, PersonFirstPlural) << k;
    }
    EXPECT_EQ(t.word(4)->GetGroup()->Kind, KindObject); // the object after the chain's verb
}

TEST(EnglishClauseComplements, LetNegatedPolishPassesTheNegationOn) {
    EnglishText text(TargetPolish, {.Main = Lexicon});
    // Unlike "us", "him" keeps its place in the sentence. Its group becomes the nominative subject
    // of "go", in the third person.
    Sentence t(text,
               {{u"let", ClassEnVerbBase, CatVerb, [](TExprWordEn& w) { w.Negation1 = 1; }},
                {u"him", ClassEnPronoun, CatPronoun},
                {u"go", ClassEnVerbBase, CatVerb}},
               {{1, 1, 0}});
    t.s->LinkClausesAndComplements();
    EXPECT_EQ(t.word(1)->GetGroup()->Kind, KindSubject);
    EXPECT_EQ(t.word(1)->GetGroup()->PersonNumber, PersonThird);
    EXPECT_EQ(t.groupCase(1), CaseNominative);
    // The negation moves from "let" to "go". "let" enters with Negation1 at 1 and ends with
    // Negation2 at 0, so the sentence is not negated twice.
    EXPECT_EQ(t.word(2)->Negation1, 1);
    EXPECT_EQ(t.word(0)->Negation2, 0);
    EXPECT_EQ(t.word(2)->FormCode, TenseFiniteFirst);
}

TEST(EnglishClauseComplements, ObjectAndBareInfinitive) {
    struct Row {
        const char* name;
        const char16_t* verbText;
        const char16_t* base;
        int target;
        int infinitiveTense; // the tense code of the word after the object
        // The kind expected for the group of "him", which enters as 0. It becomes the subject of a
        // clause for Polish "see", the first object for "make", "let" and "have", and stays 0 for
        // German "see".
        testing::TKindArg objectKind;
        // The Polish conjunction goes into the text before the object and is not a word of its
        // own. The sentence therefore keeps its 4 words and the indexes below hold for all rows.
        const char16_t* before; // before the object
        const char16_t* rendering;
        const char16_t* baseAfter;
    };
    // Two pairs mark the limits of the Polish rules: "make" becomes "kazać" but "let" before "go"
    // does not, and "see" opens a clause for Polish while German changes nothing. "have1" is the
    // only verb whose base form changes.
    const Row rows[] = {
        {"I saw him leave, Polish: a clause", u"see", u"see", TargetPolish, 2, KindInfinitiveClauseSubject,
         u", jak ", u"sehen", u"see"},
        {"German: nothing changes", u"see", u"see", TargetGerman, 9, 0, u"", u"sehen", u"see"},
        {"they made him go, Polish: kazać", u"make", u"make", TargetPolish, 9, KindFirstObject, u"", u"kazać",
         u"make"},
        {"German: second object, infinitive", u"make", u"make", TargetGerman, 9, KindFirstObject, u"",
         u"machen", u"make"},
        {"they let him go, Polish: no kazać before go", u"let", u"let", TargetPolish, 9, KindFirstObject, u"",
         u"lassen", u"let"},
        {"had him come: have3", u"have1", u"have1", TargetGerman, 9, KindFirstObject, u"", u"lassen",
         u"have3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"they", ClassEnPronoun, CatPronoun},
                    {r.verbText, ClassEnPastForm, CatVerb, verb(r.base)},
                    {u"him", ClassEnPronoun, CatPronoun},
                    {u"go", ClassEnVerbBase, CatVerb,
                     [](TExprWordEn& w) {
                         // "go" gets a mark in CategoryMark2 so that there is something to clear:
                         // when "him go" turns into a clause, the field must be 0 afterwards.
                         w.FormCode = TenseInfinitive;
                         w.RuleValue6 = 1;
                         w.CategoryMark2 = IngUseAdjectival;
                     }}},
                   {{0, 0, KindSubject}, {2, 2, 0}});
        t.word(0)->GetGroup()->PersonNumber = PersonThirdPlural; // "let" after a subject is no "let1"
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(t.word(3)->FormCode, r.infinitiveTense);
        EXPECT_EQ(t.word(2)->GetGroup()->Kind, r.objectKind);
        EXPECT_EQ(t.word(2)->WordsBefore, QString::fromUtf16(r.before));
        EXPECT_TRUE(translation(t.word(1)).startsWith(QString::fromUtf16(r.rendering)))
            << translation(t.word(1)).toStdString();
        EXPECT_EQ(t.word(1)->BaseForm, QString::fromUtf16(r.baseAfter));
        // Only the Polish "see" row makes a clause. Its verb is finite there, so it needs a
        // person, and it takes that from "him".
        if (r.objectKind == KindInfinitiveClauseSubject) {
            EXPECT_EQ(t.word(3)->PersonNumber, PersonThird); // "him"
            EXPECT_EQ(t.word(3)->CategoryMark2, 0);
        }
        EXPECT_EQ(t.s->GetWords()->GetCount(), 4); // no conjunction inserted
    }
    // a finite verb after the object of "see": the rule holds the word, no "CONJ1" for German either
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // There is no subject before "see" here and "go" is already finite, so this could pass for a
    // reported clause. The text must come back without an inserted word.
    Sentence t(text,
               {{u"see", ClassEnPastForm, CatVerb, verb(u"see")},
                {u"him", ClassEnPronoun, CatPronoun},
                {u"go", ClassEnPastForm, CatVerb, finite}},
               {{1, 1, 0}});
    t.s->LinkClausesAndComplements();
    EXPECT_EQ(texts(t), u"see him go"_s);
}

TEST(EnglishClauseComplements, TheySawOrLetHimGoTakeTheVerbsGovernment) {
    // The clause pass makes "him" the causative's object; the government of the German rendering
    // ("lassen $4", "sehen $4") gives it the accusative before any default by kind could give the dative.
    for (const char16_t* base : {u"let", u"make", u"see"}) {
        SCOPED_TRACE(QString::fromUtf16(base).toStdString());
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"they", ClassEnPronoun, CatPronoun},
                    {base, ClassEnPastForm, CatVerb, verb(base)},
                    {u"him", ClassEnPronoun, CatPronoun},
                    {u"go", ClassEnVerbBase, CatVerb,
                     [](TExprWordEn& w) {
                         w.FormCode = TenseInfinitive;
                         w.RuleValue6 = 1;
                     }}},
                   {{0, 0, KindSubject, CaseNominative}, {2, 2, 0}});
        t.word(0)->GetGroup()->PersonNumber = PersonThirdPlural;
        t.s->LinkClausesAndComplements();
        // The order matters: the clause pass first settles the kind of "him", and the cases are
        // then assigned from the kinds and the verb's government.
        t.s->AssignGovernedCases();
        // The accusative does not hang on the kind: "him" after "see" has no function and still
        // gets the same case as the first object of "let" and "make".
        EXPECT_EQ(t.word(2)->GetGroup()->Kind,
                  QStringView(base) == u"see" ? KindNoFunction : KindFirstObject);
        EXPECT_EQ(t.groupCase(2), CaseAccusative);
        EXPECT_EQ(t.word(1)->BaseForm, QString::fromUtf16(base)); // after a subject: no "let1"
    }
}

TEST(EnglishClauseComplements, ReportedClauses) {
    struct Row {
        const char* name;
        int target;
        std::vector<Word> words;
        std::vector<Group> groups;
        const char16_t* expected; // the words afterwards
        int marked;               // the word that opens the reported clause afterwards (-1 none)
        const char16_t* before;   // the texts before the marked word's group, or the word
        // Says whether word 0 must end up with FeatIntransitive, although verb() makes it
        // transitive. That is the case in the two "know" rows, where a clause takes the place of
        // an object.
        bool knowIntransitive;
    };
    // These two words are copied into the rows that use them. Their indexes differ from row to
    // row, so each row lists its own groups.
    const auto he = Word{u"he", ClassEnPronoun, CatPronoun};
    const auto came = Word{u"came", ClassEnPastForm, CatVerb, finite};
    // The two targets open a clause differently. German gets the word "CONJ1", which moves the
    // rest on by one: "he came" goes from 1 and 2 to 2 and 3. Polish gets a text such as ", że"
    // before the clause and keeps its word count. "which" already opens its clause, so nothing is
    // added there.
    const std::vector<Row> rows = {
        {"he realized he was wrong: a verb of the full list",
         TargetGerman,
         {{u"realize", ClassEnPastForm, CatVerb, verb(u"realize")}, he, came},
         {{1, 1, 0}},
         u"realize CONJ1 he came",
         1,
         u"",
         false},
        {"I know which he chose: no conjunction, a clause start",
         TargetGerman,
         {{u"know", ClassEnPastForm, CatVerb, verb(u"know")}, {u"which", ClassEnPronoun, CatPronoun}, came},
         {{1, 1, 0}},
         u"know which came",
         1,
         u"",
         true},
        {"he knew there was a way, Polish",
         TargetPolish,
         {{u"know", ClassEnPastForm, CatVerb, verb(u"know")},
          {u"there", ClassNoOutput, CatAdverb},
          {u"was", ClassEnPastForm, CatVerb, verb(u"be")}},
         {},
         u"know there was",
         1,
         u", że ",
         true},
        {"saying he came, Polish",
         TargetPolish,
         {{u"saying", ClassEnIngForm, CatVerb,
           [](TExprWordEn& w) {
               // "saying" is set up without verb(), so it has neither a tense code nor the
               // transitive feature. The adverbial use is what the row is about.
               w.BaseForm = u"say"_s;
               w.CategoryMark2 = IngUseAdverbial;
           }},
          he,
          came},
         {{1, 1, 0}},
         u"saying he came",
         1,
         u", że",
         false},
        {"saying he came, German: nothing",
         TargetGerman,
         {{u"saying", ClassEnIngForm, CatVerb,
           [](TExprWordEn& w) {
               // The same input as the Polish row before it. For German no clause start may be
               // set, which the -1 in this row stands for.
               w.BaseForm = u"say"_s;
               w.CategoryMark2 = IngUseAdverbial;
           }},
          he,
          came},
         {{1, 1, 0}},
         u"saying he came",
         -1,
         u"",
         false},
        {"told me he came, Polish",
         TargetPolish,
         {{u"tell", ClassEnPastForm, CatVerb, verb(u"tell")}, {u"me", ClassEnPronoun, CatPronoun}, he, came},
         {{1, 1, 0}, {2, 2, KindSubject}},
         u"tell me he came",
         2,
         u", że",
         false},
        {"said yesterday he came, Polish",
         TargetPolish,
         {{u"say", ClassEnPastForm, CatVerb, verb(u"say")},
          {u"yesterday", ClassEnNounSingular, CatNoun},
          he,
          came},
         {{1, 1, 0}, {2, 2, 0}},
         u"say yesterday he came",
         2,
         u", że",
         false},
        {"I wish he came: a comma and a clause",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"wish", ClassEnVerbBaseOrPresent, CatVerb, verb(u"wish", 1)},
          he,
          came},
         {{0, 0, KindSubject}, {2, 2, 0}},
         u"I wish he came",
         2,
         u", ",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The category makes "yesterday" a time word. It stands as a noun where an object could
        // be, and the clause must still open at "he", word 2.
        EnglishText text(r.target, {.Main = Lexicon, .Categories = {u"yesterday=time$"_s}});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
        if (r.marked >= 0) {
            EXPECT_TRUE(t.word(r.marked)->HasFeature(FeatClauseStart));
            // The text before a clause is kept in one of two places: with the group if the marked
            // word has one, otherwise with the word. "there" belongs to no group, so the null
            // check is needed. An empty list in the group also falls back to the word.
            TBaseExprGroup* g = t.word(r.marked)->GetGroup();
            const QString before = g && g->GetIndex() >= 0 && !g->TextsBefore.isEmpty()
                                       ? g->TextsBefore.join(u' ')
                                       : t.word(r.marked)->WordsBefore;
            EXPECT_EQ(before, QString::fromUtf16(r.before));
        } else {
            // Word 1 is "he", the place where the Polish row with the same words has its clause
            // start.
            EXPECT_FALSE(t.word(1)->HasFeature(FeatClauseStart));
        }
        EXPECT_EQ(t.word(0)->HasFeature(FeatIntransitive), r.knowIntransitive);
    }
}

TEST(EnglishClauseComplements, PolishWhatClauseTakesThat2) {
    struct Row {
        const char* name;
        const char16_t* verbBase;
        int target;
        const char16_t* expected;
        // The kind of the group made for "that2". The value -1 in the German row means that no
        // such word is added and the checks after the text are skipped.
        testing::TKindArg kind;
    };
    // The function of "that2" follows the verb: an object after "know", a predicative noun after
    // "be". The clause always reads "what he came"; the row names give the pattern and not the
    // exact words.
    const Row rows[] = {
        {"I know what he wants", u"know", TargetPolish, u"I know that2 what he came", KindObject},
        {"it is what he wants", u"be", TargetPolish, u"I be that2 what he came", KindPredicativeNoun},
        {"German: nothing", u"know", TargetGerman, u"I know what he came", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {r.verbBase, ClassEnPastForm, CatVerb, verb(r.verbBase, 2)},
                    {u"what", ClassEnPronoun, CatPronoun},
                    {u"he", ClassEnPronoun, CatPronoun},
                    {u"came", ClassEnPastForm, CatVerb, finite}},
                   {{0, 0, KindSubject}, {3, 3, KindSubject}});
        t.s->LinkClausesAndComplements();
        EXPECT_EQ(texts(t), QString::fromUtf16(r.expected));
        if (r.kind == KindNone) continue;
        EXPECT_EQ(t.word(2)->GetGroup()->Kind, r.kind);
        // "that2" takes index 2 and a group of its own, one word long. "what" moves from 2 to 3,
        // so the clause marks are looked for there.
        EXPECT_EQ(t.word(2)->GetGroup()->First, 2);
        EXPECT_EQ(t.word(2)->GetGroup()->Last, 2);
        EXPECT_TRUE(t.word(3)->HasFeature(FeatClauseStart));
        EXPECT_TRUE(t.word(3)->HasFeature(FeatCommaClauseStart));
    }
}

TEST(EnglishClauseComplements, RelativeWordOfGiveTakesItsCaseFromTheAntecedent) {
    const auto person = [](TExprWordEn& w) { w.AddFeature(FeatPerson); };
    struct Row {
        const char* name;
        Word antecedent;
        Word object;
        // With a person as antecedent and a thing as object, the relative word is the receiver and
        // takes the dative. With "book" as antecedent and "him" as object the roles are swapped,
        // and it takes the accusative.
        TCase relativeCase;
        testing::TKindArg objectKind;
    };
    const Row rows[] = {
        {"the man I gave the book: dem",
         {u"man", ClassEnNounSingular, CatNoun, person},
         {u"book", ClassEnNounSingular, CatNoun},
         CaseDative,
         KindFirstObject},
        {"the book I gave him: das; him the other object",
         {u"book", ClassEnNounSingular, CatNoun},
         {u"him", ClassEnPronoun, CatPronoun},
         CaseAccusative,
         KindFirstObject},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // This test brings its own dictionary, because the shared list has no "give" and the cases
        // to share out come from that verb's government, "$34".
        EnglishText text(TargetGerman, {.Main = {u"give_6 geben *50t $34"_s, u"man_0 Mann"_s,
                                                 u"book_0 Buch"_s, u"I_50 ich *60"_s, u"him_50 er *60"_s}});
        Sentence t(text, {}, {});
        // The groups use the indexes before the pass. Once "RELAT1" is inserted at 1, "I" is at 2,
        // "give" at 3 and the object at 4, which are the places checked below.
        t.add({r.antecedent,
               {u"I", ClassEnPronoun, CatPronoun},
               {u"give", ClassEnPastForm, CatVerb, verb(u"give")},
               r.object,
               {u"is", ClassEnVerbThirdPerson, CatVerb, finite}},
              {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}});
        t.s->LinkClausesAndComplements();
        // This must stop the test when it fails. Without the inserted word, index 4 would be "is",
        // which has no group, and the last check would go through a null pointer.
        ASSERT_EQ(t.word(1)->Text, u"RELAT1"_s);
        EXPECT_EQ(t.groupCase(1), r.relativeCase);
        EXPECT_EQ(t.groupCase(2), CaseNominative);
        EXPECT_EQ(t.word(4)->GetGroup()->Kind, r.objectKind);
    }
}

} // namespace
} // namespace wf::clause_complements_test

namespace wf::clause_complements_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;

TEST(EnglishClauseComplements, AdverbAfterTheRelativeClauseVerbIsTheVerbsDegree) {
    // the man I love most is old: "most" is read as the adverb of degree of "love"
    const auto readings = [](TExprWordEn& w) {
        // Gives "most" two main dictionary readings that share text and category and differ in
        // word class. The pass can then choose between them, and the class it leaves shows its
        // choice.
        for (TWordClass c : {ClassEnAdverb, ClassEnPreposition}) {
            TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
            m.DictionaryKind = DictKindMain;
            m.WordClass = c;
            m.Category = CatAdverb;
            m.BaseForm = w.Text;
            m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = u"5"_s;
        }
        // The word starts out as the adverb, so the preposition class expected at the end cannot
        // be left over from the set-up.
        w.WordClass = ClassEnAdverb;
    };
    EnglishText text(TargetGerman, {.Main = {u"man_0 Mann"_s, u"I_50 ich *60"_s, u"RELAT1_50 der *60b"_s}});
    Sentence t(text,
               {{u"man", ClassEnNounSingular, CatNoun},
                {u"I", ClassEnPronoun, CatPronoun},
                {u"love", ClassEnPastForm, CatVerb,
                 [](TExprWordEn& w) {
                     w.FormCode = 1;
                     w.AddFeature(FeatTransitive);
                 }},
                {u"most", ClassEnAdverb, CatAdverb, readings},
                {u"is", ClassEnVerbThirdPerson, CatVerb, [](TExprWordEn& w) { w.FormCode = 1; }}},
               {{0, 0, 0}, {1, 1, 0}});
    t.s->LinkClausesAndComplements();
    // The check below relies on the insertion: "most" is entered at 3 and stands at 4 only if
    // "RELAT1" was put in at 1. Otherwise index 4 would be "is".
    ASSERT_EQ(t.word(1)->Text, u"RELAT1"_s);
    EXPECT_EQ(t.word(4)->WordClass, ClassEnPreposition);
}

TEST(EnglishClauseComplements, AfterToldTheContactClauseIsAReportedClause) {
    // told the man I came: "CONJ1", and "I" the subject of the reported clause
    EnglishText text(TargetGerman, {.Main = {u"man_0 Mann"_s, u"I_50 ich *60"_s, u"CONJ1_52 dass *62"_s}});
    Sentence t(text,
               {{u"tell", ClassEnPastForm, CatVerb,
                 [](TExprWordEn& w) {
                     w.FormCode = 2;
                     w.AddFeature(FeatTransitive);
                 }},
                {u"man", ClassEnNounSingular, CatNoun},
                {u"I", ClassEnPronoun, CatPronoun},
                {u"came", ClassEnPastForm, CatVerb,
                 [](TExprWordEn& w) {
                     w.FormCode = 2;
                     w.AddFeature(FeatIntransitive);
                 }}},
               {{1, 1, 0}, {2, 2, 0}});
    t.s->LinkClausesAndComplements();
    // "I" moves from 2 to 3 through the insertion. Without it, word 3 would be "came", which has
    // no group to ask for its kind, so the test has to stop here.
    ASSERT_EQ(t.word(2)->Text, u"CONJ1"_s);
    EXPECT_EQ(t.word(3)->GetGroup()->Kind, KindSubject);
    EXPECT_EQ(t.groupCase(3), CaseNominative);
}

} // namespace
} // namespace wf::clause_complements_test
