// The German surface rules over builder sentences whose words already carry their German output and,
// for verbs, the parts word generation recorded.
#include "engine/target/german_rules.h"

#include "dictionary/grammar/grammar_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_rules.h"
#include "engine/words/base_expr_group.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::german_rules_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// Source and target are parameters because the rules depend on the target language, and one test
// runs them for French. The builder's sentence points at the list, so the fixture has to outlive
// the builder.
struct Fixture {
    explicit Fixture(int source = LanguageEnglish, int target = LanguageGerman)
        : list(source, target, nullptr, testing::makeSnapshot()) {}
    SentenceBuilder make() { return SentenceBuilder(list, std::make_unique<testing::TestSentence>(&list)); }
    TExpressions list;
};

// A word of a test sentence: source text, category, German output, main translation, features.
struct W {
    QString text;
    TCategory category = CatNone;
    // Null means that the source text is written; verb words often leave it so because setParts
    // replaces it afterwards.
    QString output = {};
    QString rendering = {}; // the main translation the rules test
    std::vector<TFeature> features = {};
    bool producesOutput = true;
};

// The parts generation recorded for a German verb.
struct Parts {
    // Auxiliary and main form are the two parts most rows use: "hat" with "gemacht", or an empty
    // auxiliary with "ruft".
    QString auxiliary;
    QString main;
    // The separable prefix, such as "an" for "ruft". It goes to the clause end in a main clause
    // ("ruft mich an") and is joined to the front of the verb in a verb-final one ("anruft").
    QString trailing = {};
    QString reflexive = {};
    QString middle = {};
    QString fixed = {};
};

// Appends to the sentence and doesn't replace what is there, so a test may call it twice, as the
// contraction test does to put "er" in front. Positions count on from the first call.
void addWords(SentenceBuilder& b, const std::vector<W>& words) {
    for (const W& w : words)
        b.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            word.OutputText = w.output.isNull() ? w.text : w.output;
            if (!w.rendering.isEmpty()) word.FixedRendering = w.rendering;
            word.ProducesOutput = w.producesOutput ? 1 : 0;
            for (TFeature f : w.features)
                word.AddFeature(f);
        });
}

// Must follow addWords, because it replaces the output text set there. The parts are what the
// passes place; the joined text is only the starting state.
void setParts(TBaseExprWord& w, const Parts& p) {
    w.TranslationInfo.Auxiliary = p.auxiliary;
    w.TranslationInfo.MainForm = p.main;
    w.TranslationInfo.TrailingPart = p.trailing;
    w.TranslationInfo.ReflexiveText = p.reflexive;
    w.TranslationInfo.MiddlePart = p.middle;
    w.TranslationInfo.FixedWords = p.fixed;
    // What the generator wrote in plain order.
    QStringList plain;
    // The reflexive isn't in this list, so "sich" appears in a result only if a pass writes it:
    // "wäscht" with the reflexive "sich" starts as "wäscht" and ends as "wäscht sich". Empty parts
    // are skipped so that they leave no double blanks.
    for (const QString& part : {p.fixed.trimmed(), p.auxiliary, p.middle, p.main, p.trailing})
        if (!part.isEmpty()) plain << part;
    w.OutputText = plain.join(u' ');
}

// The six German passes in their order, then the blank clean-up, as the transfer step runs them.
void runGermanPasses(TBaseExpression& s) {
    for (const TTargetPass& pass : TStandardTargetRules().PassesFor(TargetGerman))
        pass.Run(s);
    s.GetWords()->FixPunctuationSpacing();
}

// Keeps blanks as they are, for the tests that check the spacing itself. The other tests compare
// through text(), which would hide a doubled or trailing blank.
QString rawText(TBaseExprWords& words) {
    QString text;
    for (int i = 0; i < words.GetCount(); ++i)
        text += words.WordAt(i)->GetOutputText();
    return text;
}

QString text(TBaseExprWords& words) {
    return rawText(words).simplified();
}

// ---- compounds ----

TEST(GermanCompounds, JoinKinds) {
    // The kind sits on the first word and says how the second one is attached. The second word
    // loses its capital when joined directly but keeps it behind a hyphen: "Bahn" and "Hof" give
    // "Bahnhof", "Haus" and "Tür" give "Haus-Tür".
    struct Row {
        const char* name;
        QString first;
        int kind;
        QString second;
        QString expected;
    };
    // Kinds 1 and 2 switch to a hyphen before "EU", since an abbreviation can't be lowercased into
    // the compound. Kind 3 depends on the first word's ending: "Eingang" takes a linking s, "Haus"
    // a hyphen, and "Haus-" must not get a second one.
    const Row rows[] = {
        {"kind 1 joins directly", u"Bahn"_s, 1, u"Hof"_s, u"Bahnhof"_s},
        {"kind 1 before all capitals takes a hyphen", u"Recht"_s, 1, u"EU"_s, u"Recht-EU"_s},
        {"kind 2 before all capitals takes a hyphen", u"Recht"_s, 2, u"EU"_s, u"Recht-EU"_s},
        {"kind 2 drops the dash", u"Kinder-"_s, 2, u"Garten"_s, u"Kindergarten"_s},
        {"kind 2 drops a soft hyphen", u"Kinder\u00AD"_s, 2, u"Garten"_s, u"Kindergarten"_s},
        {"kind 3 after gang links with s", u"Eingang"_s, 3, u"Halle"_s, u"Eingangshalle"_s},
        {"kind 3 otherwise a hyphen", u"Haus"_s, 3, u"Tür"_s, u"Haus-Tür"_s},
        {"kind 3 keeps an existing hyphen", u"Haus-"_s, 3, u"Tür"_s, u"Haus-Tür"_s},
        {"kind 0 leaves the words apart", u"Haus"_s, 0, u"Tür"_s, u"Haus Tür"_s},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        addWords(b, {{u"first"_s, CatNoun, row.first}, {u"second"_s, CatNoun, row.second}});
        // Only the first word is given a kind; the second is joined because it follows.
        b.words()->GetWord(0)->TranslationInfo.JoinKind = row.kind;
        JoinGermanCompounds(*b.sentence());
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// The same words with kind 3 give "Eingangshalle" for German. With French as the target the rule
// has to leave them apart, even though the kind is set.
TEST(GermanCompounds, OtherTargetUntouched) {
    Fixture f(LanguageEnglish, LanguageFrench);
    SentenceBuilder b = f.make();
    addWords(b, {{u"entrance"_s, CatNoun, u"Eingang"_s}, {u"hall"_s, CatNoun, u"Halle"_s}});
    b.words()->GetWord(0)->TranslationInfo.JoinKind = 3;
    JoinGermanCompounds(*b.sentence());
    EXPECT_EQ(text(*b.words()), u"Eingang Halle"_s);
}

TEST(GermanCompounds, HyphenatedFirstPart) {
    struct Row {
        const char* name;
        // Chooses which of two marks the first word gets. True sets the feature and leads to
        // "Eingangsbereich"; false sets the entry option and leads to "Eingangs-Bereich", with
        // hyphen and capital kept.
        bool endsWithHyphen;
        TWordClass nextClass;
        QString expected;
    };
    // The joining classes are read whatever the source: the English ones among them are the
    // conjunctions to the adverbs (HyphenJoiningClasses).
    const Row rows[] = {
        {"an ending hyphen drops the hyphen and the capital", true, ClassEnConjunction, u"Eingangsbereich"_s},
        {"entry option keeps both", false, ClassEnConjunction, u"Eingangs-Bereich"_s},
        {"the last joining class", true, ClassEnAdverb, u"Eingangsbereich"_s},
        {"a next word of another class stays apart", true, ClassEnAdjective, u"Eingangs- Bereich"_s},
        {"a noun stays apart", true, ClassEnNounSingular, u"Eingangs- Bereich"_s},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        addWords(b, {{u"entrance"_s, CatNoun, u"Eingangs-"_s}, {u"area"_s, CatNoun, u"Bereich"_s}});
        // Both words are in one noun group, so the rows differ only in the mark on the first word
        // and the class of the second.
        b.group(0, 1, GroupTypeNoun, KindObject);
        TBaseExprWord* first = b.words()->GetWord(0);
        if (row.endsWithHyphen)
            first->AddFeature(FeatEndsWithHyphen);
        else
            first->IncludeEntryOption(EntryOptionHyphenStartOrMovableAdjective);
        // Set after addWords, which creates words without a class. The class alone decides between
        // joining and staying apart here: with the same feature, an adverb class gives
        // "Eingangsbereich" and an adjective class "Eingangs- Bereich".
        b.words()->GetWord(1)->WordClass = row.nextClass;
        JoinGermanHyphenCompounds(*b.sentence());
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// ---- subordinate clauses ----

TEST(GermanSubordinateClauses, MarksByList) {
    // The two flags stand for two features that are set independently: "dass" gets only the
    // verb-final mark, while "wo" and "wenn" get the comma mark too. Both are checked in each row,
    // so a word moved to the wrong list fails.
    struct Row {
        const char* name;
        std::vector<W> words;
        // Position of the word whose features are checked, since the conjunction isn't first in
        // some rows.
        int word;
        bool verbFinalClauseStart;
        bool subordinateClauseStart;
    };
    const W he{u"he"_s, CatPronoun, u"er"_s};
    // A listed word normally has to open its clause, either as the first word or behind a comma
    // that carries the clause start. "dass" at 1 behind "er" is therefore not marked, while "weil"
    // at 2 behind such a comma is. "nachdem" is marked at 1 without either condition. For "bis"
    // the category decides, because the same text is also a preposition.
    const Row rows[] = {
        {"dass", {{u"that"_s, CatConjunction, u"dass"_s, u"dass"_s}, he}, 0, true, false},
        {"wo also marks 197", {{u"where"_s, CatAdverb, u"wo"_s, u"wo"_s}, he}, 0, true, true},
        {"wenn also marks 197", {{u"if"_s, CatConjunction, u"wenn"_s, u"wenn"_s}, he}, 0, true, true},
        {"bis as a conjunction", {{u"until"_s, CatConjunction, u"bis"_s, u"bis"_s}, he}, 0, true, false},
        {"bis as a preposition", {{u"until"_s, CatPreposition, u"bis"_s, u"bis"_s}, he}, 0, false, false},
        {"lists are case-sensitive",
         {{u"that"_s, CatConjunction, u"Dass"_s, u"Dass"_s}, he},
         0,
         false,
         false},
        {"not clause-initial", {he, {u"that"_s, CatConjunction, u"dass"_s, u"dass"_s}}, 1, false, false},
        {"after a comma that starts the clause",
         {he,
          {u","_s, CatNone, u","_s, {}, {FeatClauseStart}},
          {u"because"_s, CatConjunction, u"weil"_s, u"weil"_s}},
         2,
         true,
         false},
        {"a non-initial after",
         {he, {u"after"_s, CatConjunction, u"nachdem"_s, u"nachdem"_s}},
         1,
         true,
         false},
        {"noch", {{u"still"_s, CatAdverb, u"noch"_s, u"noch"_s}, he}, 0, true, false},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        addWords(b, row.words);
        MarkGermanSubordinateClauses(*b.sentence());
        TBaseExprWord* w = b.words()->GetWord(row.word);
        EXPECT_EQ(w->HasFeature(FeatVerbFinalClauseStart), row.verbFinalClauseStart) << row.name;
        EXPECT_EQ(w->HasFeature(FeatCommaClauseStart), row.subordinateClauseStart) << row.name;
    }
}

// "der" isn't a conjunction but opens a relative clause when a pronoun stands alone in its group.
// The counterpart below has the same text and group with a determiner, so the category has to make
// the difference.
TEST(GermanSubordinateClauses, RelativeDerAndExcludedBaseForms) {
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b,
             {{u"who"_s, CatPronoun, u"der"_s, u"der"_s}, {u"like"_s, CatConjunction, u"wie"_s, u"wie"_s}});
    b.group(0, 0, GroupTypeNoun, KindSubject);
    // The base form excludes this "wie". The clause start is added to the same word so that its
    // position can't be the reason why it stays unmarked.
    b.words()->GetWord(1)->BaseForm = u"like2"_s;
    b.words()->GetWord(1)->AddFeature(FeatClauseStart);
    MarkGermanSubordinateClauses(*b.sentence());
    EXPECT_TRUE(b.words()->GetWord(0)->HasFeature(FeatVerbFinalClauseStart));
    EXPECT_FALSE(b.words()->GetWord(1)->HasFeature(FeatVerbFinalClauseStart));
    // An article alone in its group that writes itself ("the" whose noun the analysis cut off) opens no
    // clause.
    Fixture g;
    SentenceBuilder article = g.make();
    addWords(article, {{u"the"_s, CatDeterminer, u"der"_s, u"der"_s}, {u"last"_s, CatVerb, u"bleiben"_s}});
    article.group(0, 0, GroupTypeNoun, KindSubject);
    MarkGermanSubordinateClauses(*article.sentence());
    EXPECT_FALSE(article.words()->GetWord(0)->HasFeature(FeatVerbFinalClauseStart));
}

// ---- verb parts ----

struct VerbRow {
    // Describes a sentence with one verb that has recorded parts. The last three fields have
    // defaults, so a row without groups can leave them out.
    const char* name;
    std::vector<W> words;
    // Position of the word that receives the parts. It refers to the order before the passes,
    // which may move the word.
    int verb;
    Parts parts;
    QString expected;
    std::vector<std::pair<int, int>> groups = {}; // noun groups first..last
    // Groups are recognised by their first word, so this must equal the first number of one of the
    // pairs in groups. With -1 no group becomes the subject.
    int subjectGroup = -1;                        // the first word of the subject group
    int prepositionalGroup = -1;                  // the first word of a prepositional group
};

// Words, groups and parts are set in this order because the last two look words up by position.
// The name and expected text aren't read here, so a caller may leave them empty.
void buildVerbSentence(SentenceBuilder& b, const VerbRow& row) {
    addWords(b, row.words);
    // The subject is tested first, then the prepositional group, and what is left becomes an
    // object. For "Nach der Arbeit" the pairs are 1..1 and 3..3 with subject 3 and prepositional
    // 1, so no object is made.
    for (const auto& [first, last] : row.groups)
        b.group(first, last, GroupTypeNoun,
                first == row.subjectGroup         ? KindSubject
                : first == row.prepositionalGroup ? KindPrepositional
                                                  : KindObject);
    setParts(*b.words()->GetWord(row.verb), row.parts);
}

// The clause kind decides where the parts go. "ruft" and "an" become "anruft" behind "dass", but
// "ruft mich an" in a main clause; "hat" and "gemacht" become "gemacht hat" and "hat es gemacht".
// Auxiliaries with "zu" are the exception: the parts stay together, participle first, with the
// object behind them.
TEST(GermanVerbParts, PlacedByClauseKind) {
    const W that{u"that"_s, CatConjunction, u"dass"_s, u"dass"_s};
    const W he{u"he"_s, CatPronoun, u"er"_s};
    const W He{u"He"_s, CatPronoun, u"Er"_s};
    const W me{u"me"_s, CatPronoun, u"mich"_s};
    const W it{u"it"_s, CatPronoun, u"es"_s};
    const W calls{u"calls"_s, CatVerb};
    const W done{u"done"_s, CatVerb};
    // The fronted rows give the verb behind its subject, in English order, and expect it before:
    // "Heute", "er", "kommt" becomes "Heute kommt er". In the prepositional row the source comma
    // has to vanish as well, because German puts none between a fronted phrase and the verb.
    const VerbRow rows[] = {
        {"verb-final with a separable prefix",
         {that, he, calls, me},
         2,
         {{}, u"ruft"_s, u"an"_s},
         u"dass er mich anruft"_s,
         {{1, 1}, {3, 3}},
         1},
        {"verb-final with an auxiliary",
         {that, he, done, it},
         2,
         {u"hat"_s, u"gemacht"_s},
         u"dass er es gemacht hat"_s,
         {{1, 1}, {3, 3}},
         1},
        {"main clause splits the prefix",
         {He, calls, me},
         1,
         {{}, u"ruft"_s, u"an"_s},
         u"Er ruft mich an"_s,
         {{0, 0}, {2, 2}},
         0},
        {"main clause sends the participle to the end",
         {He, done, it},
         1,
         {u"hat"_s, u"gemacht"_s},
         u"Er hat es gemacht"_s,
         {{0, 0}, {2, 2}},
         0},
        {"zu haben keeps the parts together",
         {He, done, it},
         1,
         {u"zu haben"_s, u"gemacht"_s},
         u"Er gemacht zu haben es"_s,
         {{0, 0}, {2, 2}},
         0},
        {"zu sein keeps the parts together",
         {He, done, it},
         1,
         {u"zu sein"_s, u"gegangen"_s},
         u"Er gegangen zu sein es"_s,
         {{0, 0}, {2, 2}},
         0},
        {"reflexive after the finite verb",
         {He, {u"washes"_s, CatVerb}},
         1,
         {{}, u"wäscht"_s, {}, u"sich"_s},
         u"Er wäscht sich"_s,
         {{0, 0}},
         0},
        {"fronted adverb",
         {{u"Today"_s, CatAdverb, u"Heute"_s}, he, {u"comes"_s, CatVerb}},
         2,
         {{}, u"kommt"_s},
         u"Heute kommt er"_s,
         {{1, 1}},
         1},
        {"fronted prepositional group and a comma",
         {{u"After"_s, CatPreposition, u"Nach"_s},
          {u"work"_s, CatNoun, u"der Arbeit"_s},
          {u","_s},
          he,
          {u"comes"_s, CatVerb}},
         4,
         {{}, u"kommt"_s},
         u"Nach der Arbeit kommt er"_s,
         {{1, 1}, {3, 3}},
         3,
         1},
        {"fronted adverb before a capitalised subject",
         {{u"Today"_s, CatAdverb, u"Heute"_s}, {u"I"_s, CatPronoun, u"ich"_s}, {u"come"_s, CatVerb}},
         2,
         {{}, u"komme"_s},
         u"Heute komme ich"_s,
         {{1, 1}},
         1},
        {"question: the finite part opens the sentence",
         {{u"Does"_s, CatVerb, QString(u""_s), {}, {FeatQuestionAuxiliary}, false},
          he,
          {u"call"_s, CatVerb, {}, {}, {FeatQuestionVerb}},
          me},
         2,
         {{}, u"ruft"_s, u"an"_s},
         u"Ruft er mich an"_s,
         {{1, 1}, {3, 3}},
         1},
        {"fronted object",
         {{u"This"_s, CatPronoun, u"Das"_s}, he, {u"knows"_s, CatVerb}},
         2,
         {{}, u"weiß"_s},
         u"Das weiß er"_s,
         {{0, 0}, {1, 1}},
         1},
        {"fronted adverb with a separable verb",
         {{u"Today"_s, CatAdverb, u"Heute"_s}, he, calls, me},
         2,
         {{}, u"ruft"_s, u"an"_s},
         u"Heute ruft er mich an"_s,
         {{1, 1}, {3, 3}},
         1},
    };
    for (const VerbRow& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        buildVerbSentence(b, row);
        // Runs the full pass list, since a verb-final row depends on an earlier pass marking
        // "dass" before the verb parts are placed.
        runGermanPasses(*b.sentence());
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// The finite verb placed before the word that carried the sentence's capital takes it over; a noun and
// the polite "Sie" keep theirs ("Ruft er mich an?", "Ruft Sie mich an?").
TEST(GermanVerbParts, VerbBeforeTheFirstWordTakesTheCapital) {
    // The two subjects differ only in whether their capital belongs to the word. "Er" was
    // capitalised for its position and becomes "er"; the polite "Sie" stays as it is. "Ruft" gets
    // a capital in both.
    for (const auto& [subject, expected] :
         {std::pair{u"Er"_s, u"Ruft er mich an"_s}, std::pair{u"Sie"_s, u"Ruft Sie mich an"_s}}) {
        const VerbRow row{"question",
                          {{u"Does"_s, CatVerb, QString(u""_s), {}, {FeatQuestionAuxiliary}, false},
                           {u"He"_s, CatPronoun, subject},
                           {u"call"_s, CatVerb, {}, {}, {FeatQuestionVerb}},
                           {u"me"_s, CatPronoun, u"mich"_s}},
                          2,
                          {{}, u"ruft"_s, u"an"_s},
                          expected,
                          {{1, 1}, {3, 3}},
                          1};
        Fixture f;
        SentenceBuilder b = f.make();
        buildVerbSentence(b, row);
        // The mark goes on word 1, not on word 0, because "Does" writes no output and the subject
        // is the first visible word. The verb that passes it has to take the capital from there.
        b.words()->GetWord(1)->SentenceStart = 1;
        runGermanPasses(*b.sentence());
        EXPECT_EQ(text(*b.words()), row.expected) << subject.toStdString();
    }
}

// Without the feature the same words give "Er hat es gemacht", as in the table above. With it on
// any earlier word, here word 0, the parts stay next to each other with the participle first, and
// the object isn't pulled between or before them.
TEST(GermanVerbParts, FeatureKeepsTheVerbTogether) {
    Fixture f;
    SentenceBuilder b = f.make();
    buildVerbSentence(b,
                      {"",
                       {{u"He"_s, CatPronoun, u"Er"_s}, {u"done"_s, CatVerb}, {u"it"_s, CatPronoun, u"es"_s}},
                       1,
                       {u"hat"_s, u"gemacht"_s},
                       {},
                       {{0, 0}, {2, 2}},
                       0});
    b.words()->GetWord(0)->AddFeature(FeatKeepGermanVerbTogether);
    // Asked before the passes run. "gemacht hat" has the order of a verb-final clause, but the
    // clause itself must not count as one, or the verb would go behind "es".
    EXPECT_FALSE(NeedsGermanVerbFinal(*b.sentence(), 1));
    runGermanPasses(*b.sentence());
    EXPECT_EQ(text(*b.words()), u"Er gemacht hat es"_s);
}

// Neither category nor text is enough for a word to have parts. "going" and "gone" are both nouns
// here, and the form code separates them: 17, the bare infinitive in the tests below, has nothing
// to place, while 3 with "ist" and "gegangen" does.
TEST(GermanVerbParts, WhichWordsHaveParts) {
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b, {{u"goes"_s, CatVerb}, {u"going"_s, CatNoun}, {u"went"_s, CatVerb}, {u"gone"_s, CatNoun}});
    TBaseExprWords& words = *b.words();
    setParts(*words.GetWord(0), {{}, u"geht"_s});
    setParts(*words.GetWord(1), {{}, u"gehen"_s});
    words.GetWord(1)->GenerationRecord.VerbFormCode = 17;
    setParts(*words.GetWord(2), {{}, u"ging"_s});
    words.GetWord(2)->Translations.Add();
    words.GetWord(2)->Translations.Add(); // two candidates shown: nothing is split
    setParts(*words.GetWord(3), {u"ist"_s, u"gegangen"_s});
    words.GetWord(3)->GenerationRecord.VerbFormCode = 3;
    TBaseExpression& s = *b.sentence();
    EXPECT_TRUE(HasGermanVerbParts(s, 0));
    EXPECT_FALSE(HasGermanVerbParts(s, 1));
    EXPECT_FALSE(HasGermanVerbParts(s, 2));
    EXPECT_TRUE(HasGermanVerbParts(s, 3));
    words.GetWord(3)->TargetFormCode = 17; // an own target form wins over the recorded one
    EXPECT_FALSE(HasGermanVerbParts(s, 3));
    // Word 0 passed the first check above. Switching off its output is the only change, so a word
    // that writes nothing must be refused even with its parts still recorded.
    words.GetWord(0)->ProducesOutput = 0;
    EXPECT_FALSE(HasGermanVerbParts(s, 0));
}

// ---- infinitives ----

// 0 verb "können" | fillers | infinitive "gehen" | fillers; the infinitive's distance from the verb.
struct InfinitiveRow {
    const char* name;
    // The distance is one more than the number of fillers: 6 fillers put the verb 7 words back,
    // the last distance that counts, and 7 put it 8 back. The same holds for the words ahead,
    // where 2 fillers mean 3.
    int before;      // fillers between a verb before it and the infinitive; -1: no verb before
    int after;       // fillers between the infinitive and a verb after it; -1: no verb after
    // Kept apart from movedToEnd because a verb behind the infinitive governs it without moving
    // it.
    bool governed;   // the form becomes the bare infinitive
    bool movedToEnd; // it went to the end of the clause
};

// The rows sit on both sides of each limit: 7 back and 3 ahead govern, 8 back and 4 ahead don't.
// The last row has a verb on both sides, each just out of reach, so the two must not add up to a
// governor.
TEST(GermanInfinitives, GoverningVerbWithinReach) {
    const InfinitiveRow rows[] = {
        {"verb 7 back", 6, -1, true, true},
        {"verb 8 back counts as none", 7, -1, false, false},
        {"verb 3 ahead", -1, 2, true, false},
        {"verb 4 ahead counts as none", -1, 3, false, false},
        {"8 back and 4 ahead: none", 7, 3, false, false},
    };
    for (const InfinitiveRow& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        std::vector<W> words;
        if (row.before >= 0) words.push_back({u"can"_s, CatVerb, u"kann"_s, u"können"_s});
        // The lower bound of 0 turns the -1 for "no verb" into no fillers. The number appended to
        // the source text keeps the fillers distinct.
        for (int k = 0; k < std::max(row.before, 0); ++k)
            words.push_back({u"very"_s + QString::number(k), CatAdverb, u"sehr"_s});
        // Taken before the infinitive is added, so it is the infinitive's position: 7 in the first
        // row, with the verb at 0 and six fillers, and 0 in the rows without a verb before it.
        const int a = int(words.size());
        words.push_back({u"go"_s, CatVerb, u"gehen"_s});
        for (int k = 0; k < std::max(row.after, 0); ++k)
            words.push_back({u"soon"_s + QString::number(k), CatAdverb, u"bald"_s});
        if (row.after >= 0) words.push_back({u"must"_s, CatVerb, u"muss"_s, u"müssen"_s});
        // Gives the infinitive something to go behind. Without this word the first row would
        // already end in "gehen", and a missing move would pass unnoticed.
        words.push_back({u"home"_s, CatAdverb, u"heim"_s});
        addWords(b, words);
        TBaseExprWord* infinitive = b.words()->GetWord(a);
        infinitive->RuleValue6 = 1;
        // Set back after addWords made it a verb, so that the search for a governing verb can't
        // find the infinitive itself.
        infinitive->Category = CatNone; // not a verb itself
        PlaceGermanInfinitives(*b.sentence());
        EXPECT_EQ(infinitive->TargetFormCode == 17, row.governed) << row.name;
        // Looked up by pointer because the position a may no longer be right after the rule has
        // run.
        const int now = b.words()->IndexOfWord(infinitive);
        if (row.movedToEnd) {
            EXPECT_EQ(now, b.words()->GetCount() - 1) << row.name;
            // The feature is set on the governing verb, not on the infinitive.
            // FindGermanVerbFieldEnd reads it later, so it must appear only when an infinitive
            // really moved, which the other branch checks on every word.
            EXPECT_TRUE(b.words()->GetWord(0)->HasFeature(FeatMovedInfinitiveVerb)) << row.name;
        } else {
            for (int k = 0; k < b.words()->GetCount(); ++k)
                EXPECT_FALSE(b.words()->GetWord(k)->HasFeature(FeatMovedInfinitiveVerb)) << row.name;
        }
    }
}

// "können" governs a bare infinitive, so two things happen: the form code becomes 17, and "lesen"
// at 2 goes behind the object group 3..4. The group has to be passed as a whole, or the infinitive
// would end up between "das" and "Buch".
TEST(GermanInfinitives, ModalSendsTheInfinitiveBehindItsObject) {
    // "he can the book read" -> "er kann das Buch lesen"
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b, {{u"he"_s, CatPronoun, u"er"_s},
                 {u"can"_s, CatVerb, u"kann"_s, u"können"_s},
                 {u"read"_s, CatVerb, u"lesen"_s},
                 {u"the"_s, CatDeterminer, u"das"_s},
                 {u"book"_s, CatNoun, u"Buch"_s}});
    b.group(0, 0, GroupTypeNoun, KindSubject).group(3, 4, GroupTypeNoun, KindObject);
    TBaseExprWord* read = b.words()->GetWord(2);
    read->RuleValue6 = 1;
    read->Category = CatNone;
    read->Translations.GetItem(read->Translations.Add()).Words = QStringList{u"lesen"_s};
    read->CurrentTranslation = 0;
    PlaceGermanInfinitives(*b.sentence());
    EXPECT_EQ(read->TargetFormCode, 17);
    EXPECT_EQ(text(*b.words()), u"er kann das Buch lesen"_s);
}

// The move and the form are separate decisions. "zu lesen" at 3 goes behind the group 4..5 as it
// would after a modal, but it keeps its "zu".
TEST(GermanInfinitives, UngovernedInfinitiveGoesBehindThePhraseAfterIt) {
    // "it is hard to read the book": "sein" governs no bare infinitive -> "es ist schwer das Buch zu lesen"
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b, {{u"it"_s, CatPronoun, u"es"_s},
                 {u"is"_s, CatVerb, u"ist"_s, u"sein"_s},
                 {u"hard"_s, CatAdjective, u"schwer"_s},
                 {u"read"_s, CatNone, u"zu lesen"_s},
                 {u"the"_s, CatDeterminer, u"das"_s},
                 {u"book"_s, CatNoun, u"Buch"_s}});
    b.group(0, 0, GroupTypeNoun, KindSubject).group(4, 5, GroupTypeNoun, KindObject);
    TBaseExprWord* read = b.words()->GetWord(3);
    read->RuleValue6 = 1;
    PlaceGermanInfinitives(*b.sentence());
    EXPECT_EQ(text(*b.words()), u"es ist schwer das Buch zu lesen"_s);
    // The form code is still unset, so no bare infinitive was asked for. The verb "ist" doesn't
    // get the moved-infinitive feature either, since it doesn't govern the word that moved.
    EXPECT_EQ(read->TargetFormCode, -1);
    EXPECT_FALSE(b.words()->GetWord(1)->HasFeature(FeatMovedInfinitiveVerb));
}

// The infinitive goes behind its object 2..3 with no verb in the sentence at all; "um" at 0 is
// enough. The features that record the clause go on that opening word, and the infinitive itself
// must not get the one for a following "zu" infinitive.
TEST(GermanInfinitives, PurposeClauseWithUm) {
    // "in order to the bread buy" -> "um das Brot zu kaufen"
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b, {{u"in order to"_s, CatConjunction, u"um"_s},
                 {u"buy"_s, CatNone, u"zu kaufen"_s},
                 {u"the"_s, CatDeterminer, u"das"_s},
                 {u"bread"_s, CatNoun, u"Brot"_s}});
    b.group(2, 3, GroupTypeNoun, KindObject);
    TBaseExprWord* buy = b.words()->GetWord(1);
    buy->RuleValue6 = 1;
    buy->GenerationRecord.VerbFormCode = 19;
    PlaceGermanInfinitives(*b.sentence());
    EXPECT_EQ(text(*b.words()), u"um das Brot zu kaufen"_s);
    EXPECT_TRUE(b.words()->GetWord(0)->HasFeature(FeatUmOpenerOrUmInfinitive));
    EXPECT_TRUE(b.words()->GetWord(0)->HasFeature(FeatCommaClauseStart));
    EXPECT_FALSE(buy->HasFeature(FeatBeforeZuInfinitive));
}

// The comma at 3 decides most of these cases. Seen from the verb at 1 the field ends at 2, on
// "Bücher", and a walk that starts and ends on the comma also falls back to 2. The result is thus
// a word of the clause and not the comma behind it.
TEST(GermanVerbFieldEnd, StopsAtAClauseBreakAndReadsPastTheEnd) {
    Fixture f;
    SentenceBuilder b = f.make();
    // 0 he 1 reads 2 books 3 , 4 because ...
    addWords(b, {{u"he"_s, CatPronoun, u"er"_s},
                 {u"reads"_s, CatVerb, u"liest"_s},
                 {u"books"_s, CatNoun, u"Bücher"_s},
                 {u","_s},
                 {u"because"_s, CatConjunction, u"weil"_s}});
    TBaseExpression& s = *b.sentence();
    EXPECT_EQ(FindGermanVerbFieldEnd(s, 1, 1, 4), 2);
    // Near the end the walk reads the words beyond it (placeholders) without harm.
    EXPECT_EQ(FindGermanVerbFieldEnd(s, 1, 4, 4), 4);
    // A walk that ends on a comma ends before it.
    EXPECT_EQ(FindGermanVerbFieldEnd(s, 1, 3, 3), 2);
    // A verb whose infinitive went to the clause end passes the comma before a conjunction.
    b.words()->GetWord(1)->AddFeature(FeatMovedInfinitiveVerb);
    // Same call as the first one; only the feature on the verb has changed, and the end goes from
    // 2 to 4.
    EXPECT_EQ(FindGermanVerbFieldEnd(s, 1, 1, 4), 4);
}

// ---- contractions ----

TEST(GermanContractions, PrepositionAndArticle) {
    struct Row {
        const char* name;
        std::vector<W> words;
        // Positions within the row's own words. The loop adds one when "er" is put in front, so
        // rows don't have to count that word.
        int groupFirst; // the group with the article kind
        int groupLast;
        // Only 1, the definite article, allows a contraction. The row with 2 has the same German
        // text "in dem Haus" and has to keep it, so the rule can't go by the text alone.
        int articleKind;
        QString expected;
        bool atStart = false; // the preposition starts the sentence
    };
    // The article reaches the rule in three shapes: at the start of the noun's text ("dem Haus"),
    // as a word of its own, or already behind the preposition in one output ("in dem", "bei dem
    // Bäcker"). The contraction must take over the preposition's case, giving "Im" and "IM". "in
    // die" has no contracted form here and stays.
    const Row rows[] = {
        {"in + dem Haus",
         {{u"in"_s, CatPreposition, u"in"_s}, {u"the house"_s, CatNoun, u"dem Haus"_s}},
         1,
         1,
         1,
         u"er im Haus"_s},
        {"zu + der Schule",
         {{u"to"_s, CatPreposition, u"zu"_s}, {u"school"_s, CatNoun, u"der Schule"_s}},
         1,
         1,
         1,
         u"er zur Schule"_s},
        {"an + dem + Tag",
         {{u"on"_s, CatPreposition, u"an"_s},
          {u"the"_s, CatDeterminer, u"dem"_s},
          {u"day"_s, CatNoun, u"Tag"_s}},
         1,
         2,
         1,
         u"er am Tag"_s},
        {"sentence start",
         {{u"In"_s, CatPreposition, u"In"_s}, {u"the house"_s, CatNoun, u"dem Haus"_s}},
         1,
         1,
         1,
         u"Im Haus"_s,
         true},
        {"all capitals",
         {{u"IN"_s, CatPreposition, u"IN"_s}, {u"the house"_s, CatNoun, u"dem Haus"_s}},
         1,
         1,
         1,
         u"er IM Haus"_s},
        {"no definite article",
         {{u"in"_s, CatPreposition, u"in"_s}, {u"a house"_s, CatNoun, u"dem Haus"_s}},
         1,
         1,
         2,
         u"er in dem Haus"_s},
        {"output in dem",
         {{u"in the"_s, CatPreposition, u"in dem"_s}, {u"house"_s, CatNoun, u"Haus"_s}},
         0,
         1,
         1,
         u"er im Haus"_s},
        {"output beginning with bei dem",
         {{u"at the baker"_s, CatNoun, u"bei dem Bäcker"_s}},
         0,
         0,
         1,
         u"er beim Bäcker"_s},
        {"no contraction for die",
         {{u"in"_s, CatPreposition, u"in"_s}, {u"the house"_s, CatNoun, u"die Stadt"_s}},
         1,
         1,
         1,
         u"er in die Stadt"_s},
    };
    for (const Row& row : rows) {
        Fixture f;
        SentenceBuilder b = f.make();
        // The preposition is word 1 behind "er", or word 0 when the row tests the sentence start.
        // The group positions below are shifted by the same amount.
        const int lead = row.atStart ? 0 : 1;
        if (lead) addWords(b, {{u"he"_s, CatPronoun, u"er"_s}});
        addWords(b, row.words);
        b.group(row.groupFirst + lead, row.groupLast + lead, GroupTypeNoun, KindPrepositional);
        b.words()->GetWord(row.groupFirst + lead)->GetGroup()->ArticleKind = row.articleKind;
        // The comparison goes through std::string because two const char pointers would be
        // compared by address. Word 1 is the preposition, as this row has "er" in front of it.
        if (row.name == std::string("all capitals")) b.words()->GetWord(1)->UpperCaseMark = 1;
        ContractGermanPrepositionArticle(*b.sentence());
        EXPECT_EQ(text(*b.words()), row.expected) << row.name;
    }
}

// The article is a word of its own here, and its text is absorbed into "am". What could remain is
// its blank, next to the one behind the preposition, so the raw text is compared after the
// clean-up and must have exactly one.
TEST(GermanContractions, SingleBlankAfterTheCleanUp) {
    Fixture f;
    SentenceBuilder b = f.make();
    addWords(b, {{u"he"_s, CatPronoun, u"er"_s},
                 {u"is"_s, CatVerb, u"ist"_s},
                 {u"at"_s, CatPreposition, u"an"_s},
                 {u"the"_s, CatDeterminer, u"dem"_s},
                 {u"station"_s, CatNoun, u"Bahnhof"_s}});
    // Removes the blank behind the last word, so that the exact comparison below needs none at its
    // end.
    b.after(QString());
    b.group(3, 4, GroupTypeNoun, KindPrepositional);
    b.words()->GetWord(3)->GetGroup()->ArticleKind = 1;
    ContractGermanPrepositionArticle(*b.sentence());
    b.words()->FixPunctuationSpacing();
    EXPECT_EQ(rawText(*b.words()), u"er ist am Bahnhof"_s);
}

// The position counts from 1 and is itself left out: 4 is the blank in "dem Haus", so the three
// characters before it are returned. 1 has nothing before it, and 0, as a failed search in a
// 1-based count would give, must yield an empty text too.
TEST(GermanTextPositions, FirstCharactersBeforeAPosition) {
    EXPECT_EQ(TextBeforePosition(u"dem Haus"_s, 4), u"dem"_s);
    EXPECT_EQ(TextBeforePosition(u"dem Haus"_s, 1), QString());
    EXPECT_EQ(TextBeforePosition(u"dem Haus"_s, 0), QString());
}

// ---- wohin ----

TEST(GermanWohin, MotionVerbsAskWhereTo) {
    struct Row {
        const char* name;
        int target;
        QString verb;
        // Matters for "fahren", which asks "wohin" only when it has no object. "gehen" and
        // "kommen" do so with this flag unset.
        bool intransitive;
        QString expected;
    };
    // The rows change the verb's main translation and leave its output at "geh", so the rule has
    // to test the translation. The French row repeats "gehen" to show that the target is checked
    // too.
    const Row rows[] = {
        {"gehen", LanguageGerman, u"gehen"_s, false, u"wohin"_s},
        {"kommen", LanguageGerman, u"kommen"_s, false, u"wohin"_s},
        {"fahren used intransitively", LanguageGerman, u"fahren"_s, true, u"wohin"_s},
        {"fahren with an object", LanguageGerman, u"fahren"_s, false, u"wo"_s},
        {"another verb", LanguageGerman, u"wohnen"_s, false, u"wo"_s},
        {"another target", LanguageFrench, u"gehen"_s, false, u"wo"_s},
    };
    for (const Row& row : rows) {
        // Supplies the dictionary that the entry below is parsed with. The list is given its
        // subset, so the pair is declared first and outlives it.
        testing::InMemoryPair pair(LanguageEnglish, row.target);
        TExpressions list(LanguageEnglish, row.target, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        addWords(b, {{u"where"_s, CatAdverb, u"wo"_s}, {u"go"_s, CatVerb, u"geh"_s, row.verb}});
        TBaseExprWord* where = b.words()->GetWord(0);
        // Gives "where" a dictionary reading with the translation "wo". The result is read back
        // through GetMainTranslation and not from the output text, so the word needs more than the
        // output addWords gave it.
        TMeaning& reading = where->Meanings.GetItem(where->Meanings.Add());
        reading.Entry.ParseLine(u"where_#"_s + CategoryCodeList(quint8(CategoryCode(CatAdverb)), quint8(LanguageEnglish)) +
                                    u" wo"_s,
                                false, *pair.subset()->MainDictionary);
        if (row.intransitive) b.words()->GetWord(1)->AddFeature(FeatIntransitive);
        // The arguments after the sentence are the positions of the question word and of the verb.
        UseWohinWithMotionVerb(*b.sentence(), 0, 1);
        QString main;
        where->GetMainTranslation(false, main);
        EXPECT_EQ(main, row.expected) << row.name;
    }
}

} // namespace
} // namespace wf::german_rules_test

namespace wf::german_rules_test {
namespace {

// The verb parts as German word generation leaves them, placed by the passes.
TEST(GermanRulesWithGeneration, VerbPartsFromTheGenerator) {
    // The rows combine both clause kinds with a simple and a compound form, since each pair places
    // the parts differently: "ruft" and "an" split or join, "hat" and "angerufen" stand around the
    // object or close the clause in reverse.
    struct Row {
        const char* name;
        bool subordinate;
        int formCode; // 1 present, 6 perfect with "hat"
        QString expected;
    };
    const Row rows[] = {
        {"main clause, present", false, 1, u"Er ruft mich an"_s},
        {"main clause, perfect", false, 6, u"Er hat mich angerufen"_s},
        {"verb-final, present", true, 1, u"Dass er mich anruft"_s},
        {"verb-final, perfect", true, 6, u"Dass er mich angerufen hat"_s},
    };
    for (const Row& row : rows) {
        testing::InMemoryPair pair;
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
        if (row.subordinate)
            b.word(u"that"_s, ClassNotSet, CatConjunction)
                .translations({u"dass"_s})
                .set([](TBaseExprWord& w) { w.FixedRendering = u"dass"_s; });
        // Position of the subject, 1 behind "dass" and otherwise 0. Verb and object follow it
        // directly, so the groups are set at first and first + 2.
        const int first = row.subordinate ? 1 : 0;
        b.word(row.subordinate ? u"he"_s : u"He"_s, ClassNotSet, CatPronoun).translations({u"er"_s});
        // Only the infinitive and the form wanted are given, with no parts set by hand. If the
        // generator recorded them differently from setParts, the hand-built tables above would
        // still pass and this test would fail.
        b.word(u"calls"_s, ClassEnVerbThirdPerson, CatVerb)
            .translations({u"anrufen *9"_s})
            .set([&](TBaseExprWord& w) {
                w.TargetFormCode = row.formCode;
                w.TargetPersonNumber = 3;
            });
        b.word(u"me"_s, ClassNotSet, CatPronoun).translations({u"mich"_s});
        b.group(first, first, GroupTypeNoun, KindSubject)
            .group(first + 2, first + 2, GroupTypeNoun, KindObject);
        TBaseExprWords& words = *b.words();
        // Generates the output and the verb parts. It has to come after the groups and form codes
        // are set and before the passes, which place what is recorded here.
        for (int i = 0; i < words.GetCount(); ++i)
            words.WordAt(i)->StoreTranslationText();
        runGermanPasses(*b.sentence());
        EXPECT_EQ(text(words), row.expected) << row.name;
    }
}

// "in the house": the generator writes the group's article, the contraction folds it into the preposition.
TEST(GermanRulesWithGeneration, ContractionOfAGeneratedArticle) {
    // Must outlive the list, which is built on its subset.
    testing::InMemoryPair pair;
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    b.word(u"he"_s, ClassNotSet, CatPronoun).translations({u"er"_s});
    b.word(u"lives"_s, ClassNotSet, CatNone).translations({u"wohnt"_s});
    b.word(u"in"_s, ClassEnPreposition, CatPreposition).translations({u"in"_s});
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).translations({u"der"_s});
    b.word(u"house"_s, ClassEnNounSingular, CatNoun).translations({u"Haus *321"_s}).features({FeatGroupHead});
    b.group(3, 4, GroupTypeNoun, KindPrepositional);
    TBaseExprGroup& g = *b.words()->GetWord(3)->GetGroup();
    // Gender, number and case turn the article's translation "der" into "dem", which is the form
    // that contracts with "in". The article kind 1 is needed as well: without a definite article
    // the contraction rule leaves the words alone.
    g.TargetGender = 3;
    g.TargetNumber = 1;
    g.TargetCase = CaseDative;
    g.ArticleKind = 1;
    g.DeclensionKind = 1;
    TBaseExprWords& words = *b.words();
    for (int i = 0; i < words.GetCount(); ++i)
        words.WordAt(i)->StoreTranslationText();
    // Checked before the passes to show that the generator writes "in dem" in full. The "im"
    // further down is then the work of the contraction rule alone.
    EXPECT_EQ(text(words), u"Er wohnt in dem Haus"_s);
    runGermanPasses(*b.sentence());
    // Compares the raw text, so the blank left by the folded article would show between "im" and
    // "Haus". The blank at the end is the builder's own behind the last word, which this test
    // doesn't remove.
    EXPECT_EQ(rawText(words), u"Er wohnt im Haus "_s);
}

} // namespace
} // namespace wf::german_rules_test
