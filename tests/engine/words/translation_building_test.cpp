/*
 * Drives single words of a sentence through the pruning of their dictionary readings, the building
 * of target candidates and the rendering of the result, and checks what each step leaves behind. A
 * test sets up a work mode and a language pair, adds a word through the sentence builder, appends
 * readings parsed from dictionary lines, and then calls the step under test on that word. Pruning
 * changes the word's list of readings in place and building turns what is left into candidates, so
 * where both run, pruning comes first. Many tests skip pruning and name the chosen subentry by
 * hand, and some fill candidates or rection lists directly. Tables of cases run the same input
 * under contrasting modes or settings, so that a differing result can be put down to that one
 * difference.
 */
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::translation_building_test {
namespace {

using namespace Qt::StringLiterals;
using testing::InMemoryPair;
using testing::SentenceBuilder;

// Words of one sentence whose readings are parsed from dictionary lines of the pair's main syntax.
struct Fixture {
    // The mode goes into the snapshot before `change` runs, so a test's own change sees the
    // finished mode and may overwrite it. An empty `change` is skipped, because calling an empty
    // std::function throws.
    explicit Fixture(TWorkMode mode = WorkModeContextAutomatic, int source = LanguageEnglish,
                     int target = LanguageGerman, const std::function<void(TSettingsSnapshot&)>& change = {})
        : pair(source, target),
          list(source, target, pair.subset(), testing::makeSnapshot([&](TSettingsSnapshot& s) {
                   s.WorkMode = quint8(WorkModeCode(mode));
                   if (change) change(s);
               })),
          builder(list) {}

    // Refers to the word inside the sentence, not to a copy, so what a test sets on it is what the
    // next step reads. Index 0 is the default because most tests build a sentence of one word.
    TBaseExprWord& word(int i = 0) { return *builder.words()->GetWord(i); }
    // Appends a reading parsed from the line; its index.
    int reading(TBaseExprWord& w, const QString& line, int priority = PriorityNormal, int subentry = -1,
                int kind = DictKindMain) {
        const int i = w.Meanings.Add();
        TMeaning& m = w.Meanings.GetItem(i);
        // The line is parsed in the main dictionary's syntax even for a user reading; the kind set
        // on the next line is what makes it one. Parsing fills the entry only: a reading that
        // needs a word class gets it from the test afterwards.
        m.Entry.ParseLine(line, false, *pair.subset()->MainDictionary);
        m.DictionaryKind = kind;
        // Each reading gets an entry number of its own, so none counts as another's duplicate. A
        // test that wants a duplicate copies the number over afterwards.
        m.EntryIndex = i;
        m.Priority = priority;
        // -1 means that no subentry is chosen yet, which leaves the choice to pruning. Tests that
        // go straight to building, or that want a reading to arrive already decided, pass the
        // index instead.
        m.SubentryIndex = subentry;
        return i;
    }
    QString rendered(TBaseExprWord& w) {
        QString text;
        w.GetCurrentTranslationText(text);
        return text;
    }
    // Reads the meanings gathered by the last collection, in their order and with repeats, because
    // the tier tests check both. Trimming takes off the blanks left around the commas of the
    // dictionary line.
    QStringList workList(TBaseExprWord& w) {
        QStringList texts;
        for (const TTransDictionaryMeaning* m : w.WorkList)
            texts << m->TranslationsText().trimmed();
        return texts;
    }

    // Members are initialised in the order of their declaration: the sentence list takes its
    // dictionaries from the pair, and the builder works on the list. Moving one of these lines
    // would hand an unbuilt object to the next constructor. Destruction runs the other way round,
    // so the pair outlives the list that uses it.
    InMemoryPair pair;
    TExpressions list;
    SentenceBuilder builder;
};

// The code depends on the language as well as on the category. Called with the source language it
// opens a subentry after "_#" or "#"; with the target language it would stand in a "*" note behind
// a rendering.
QString nounCode(int language) {
    return CategoryCodeList(quint8(CategoryCode(CatNoun)), quint8(language));
}

QString verbCode(int language) {
    return CategoryCodeList(quint8(CategoryCode(CatVerb)), quint8(language));
}

TEST(TranslationBuilding, AllRenderingsInBracesInModeZeroAndOneInModeOne) {
    struct Case {
        TWorkMode mode;
        QString expected;
        int candidates;
    };
    for (const Case& c : {Case{WorkModeContextAutomatic, u"Haus {Heim, Gebäude}"_s, 4},
                          Case{WorkModeSentenceAnalysis, u"Haus"_s, 4}}) {
        Fixture f(c.mode);
        f.builder.word(u"house"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        // "Haus" twice with different notes: two candidates, one rendering.
        f.reading(w, u"house_#"_s + nounCode(LanguageEnglish) + u" + Haus, + Heim, + Haus *n, + Gebäude"_s);
        w.PruneMeanings();
        w.BuildTranslations();
        // Both modes build the same four candidates, "Haus", "Heim", "Haus *n" and "Gebäude"; the
        // mode only decides how many of them are written. In the first mode the second "Haus" is
        // left out of the braces, since without its note it reads like the first.
        EXPECT_EQ(w.GetTranslationCount(), c.candidates) << WorkModeCode(c.mode);
        EXPECT_EQ(f.rendered(w), c.expected) << WorkModeCode(c.mode);
        // Storing goes through the same rendering as the text read above, so OutputText has to
        // match it in braces and all.
        w.StoreTranslationText();
        EXPECT_EQ(w.OutputText, c.expected);
    }
}

TEST(TranslationBuilding, WordWithoutCandidatesIsWrittenAsItStands) {
    Fixture f;
    f.builder.word(u"Zorblax"_s);
    TBaseExprWord& w = f.word();
    // With no reading at all, pruning and building still have to run through: they leave no
    // candidate and mark the word as guessed, and rendering falls back to the source text.
    w.PruneMeanings();
    w.BuildTranslations();
    EXPECT_EQ(w.GetTranslationCount(), 0);
    EXPECT_EQ(w.Guessed, 1);
    EXPECT_EQ(f.rendered(w), u"Zorblax"_s);
}

TEST(MeaningPruning, LowPriorityReadingDroppedAfterAKeptOneInModeZero) {
    for (TWorkMode mode : {WorkModeContextAutomatic, WorkModeSentenceAnalysis}) {
        Fixture f(mode);
        f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank"_s, PriorityNormal, 0);
        f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer"_s, PriorityPlainMainHit, 0);
        w.PruneMeanings();
        // Automatic mode makes a choice: once the normal reading is kept, the one of lower
        // priority goes, leaving 1. Sentence analysis keeps both. In either mode the normal
        // reading has to stand first, as the next line checks.
        ASSERT_EQ(w.Meanings.GetCount(), mode == WorkModeContextAutomatic ? 1 : 2) << WorkModeCode(mode);
        EXPECT_EQ(w.Meanings.GetItem(0).Priority, PriorityNormal);
    }
}

// Under a step trace, pruning names each reading it drops and each subentry it chooses, building names the
// candidate a word takes and where it came from, and generating names the lines and values of the form
// written: "banks" keeps its first reading ("Bank"), drops the second ("Ufer").
TEST(MeaningPruning, TheTraceNamesTheReadingDroppedTheCandidateBuiltAndTheFormGenerated) {
    Fixture f;
    f.builder.word(u"banks"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    w.TargetNumber = 2;
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank *f"_s);
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer *n"_s);
    QStringList blocks;
    TStepTrace trace;
    // The lambda holds `blocks` by reference and the trace itself is handed over by address, so
    // both have to live until tracing is switched off. No ASSERT stands between switching on and
    // off, because an early return there would leave a pointer to a dead local for the tests that
    // follow.
    trace.Write = [&blocks](const QString& text) { blocks << text; };
    SetActiveStepTrace(&trace);
    TBaseExpression& sentence = *f.builder.sentence();
    // The phase, the step name and the path given here make up the heading "analysis step
    // PruneMeanings [words/meaning_pruning.cpp]", under which the rules of the step are listed.
    // Transfer, called further down, writes its own heading for the generated words, so it needs
    // no wrapper here.
    RunTracedPhase(sentence, u"analysis", u"PruneMeanings", u"words/meaning_pruning.cpp",
                   [&] { w.PruneMeanings(); });
    RunTracedPhase(sentence, u"analysis", u"BuildTranslations", u"words/translation_building.cpp",
                   [&] { w.BuildTranslations(); });
    sentence.Transfer();
    SetActiveStepTrace(nullptr);
    // Joined into one text because the checks look for a heading followed directly by its rule
    // line, however the trace split them into blocks.
    const QString all = blocks.join(QString());
    EXPECT_TRUE(all.contains(u"analysis step PruneMeanings [words/meaning_pruning.cpp]\n"
                             u"  rule chooseSubentries 0 banks: reading 0 \"bank\" c-1 subentry 0 (code "_s +
                             nounCode(LanguageEnglish) + u"): the first that fits\n"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(
        u"  rule keepBestReadings 0 banks: reading 1 \"bank\" c-1 dropped: an earlier reading is kept\n"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(
        u"analysis step BuildTranslations [words/translation_building.cpp]\n"
        u"  rule BuildTranslations 0 banks: \"Bank *f\" <- reading 0 \"bank\" c-1 subentry 0\n"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(u"transfer step GenerateWords [words/word_generation.cpp]\n"
                             u"  rule GenerateTargetWord 0 banks: German forms of \"Bank *f\" class 0 case 0 "
                             u"gender -1 number 2 person 0 form 0 -> \"Bank\"\n"_s))
        << all.toStdString();
    // A candidate's line has the form "text <- reading", so this looks for the dropped reading as
    // the source of a candidate. The line that reports the drop names only the headword and cannot
    // match.
    EXPECT_FALSE(all.contains(u"\"Ufer *n\" <-"_s));
    // Off, the same pruning writes nothing.
    const qsizetype written = blocks.size();
    // The first pruning removed this reading, so it is added again; otherwise the second pruning
    // would have nothing to drop, and its silence would prove nothing.
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer *n"_s);
    w.PruneMeanings();
    EXPECT_EQ(blocks.size(), written);
}

TEST(MeaningPruning, PreferredReadingMovesBeforeReadingsWithoutChoice) {
    Fixture f;
    f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    // Reading 0 was found as a verb form (its class keeps its verb subentry), so a noun finds no subentry
    // in it and it stays without choice.
    const int verbReading = f.reading(w, u"bank_#"_s + verbCode(LanguageEnglish) + u" lagern"_s, 60, -1);
    w.Meanings.GetItem(verbReading).WordClass =
        WordClassFromCode(GrammarCodeToWordType(verbCode(LanguageEnglish), LanguageEnglish, true, true));
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer"_s, 70, 0);
    w.PruneMeanings();
    // Nothing is dropped here, only the order changes: the noun reading with priority 70 was added
    // second and ends up first. Later steps that take reading 0 thus get the one with a chosen
    // subentry.
    ASSERT_EQ(w.Meanings.GetCount(), 2);
    EXPECT_EQ(w.Meanings.GetItem(0).Priority, 70);
}

TEST(MeaningPruning, StrictModeKeepsFirstSubentryOfReadingZero) {
    Fixture f(WorkModeMostProbable);
    f.builder.word(u"walk"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    w.Category = CatNoun;
    f.reading(w, u"walk_#"_s + verbCode(LanguageEnglish) + u" gehen #"_s + verbCode(LanguageEnglish) +
                     u" laufen"_s);
    f.reading(w, u"walks_#"_s + verbCode(LanguageEnglish) + u" wandern"_s);
    // The word is a noun, yet all its subentries are verbs, so a plain category filter would empty
    // the list. The strict mode leaves reading 0 cut down to its first subentry: "gehen" stays,
    // while "laufen" and the whole "walks" reading go.
    w.PruneMeanings();
    ASSERT_EQ(w.Meanings.GetCount(), 1);
    ASSERT_EQ(w.Meanings.GetItem(0).Entry.Subentries.Count(), 1);
    EXPECT_EQ(
        w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Items(0)->TranslationsText().trimmed(),
        u"gehen"_s);
}

TEST(MeaningPruning, StrictModeDeletesLaterReadingsWithTheSameKey) {
    for (TWorkMode mode : {WorkModeMostProbable, WorkModeSentenceAnalysis}) {
        Fixture f(mode);
        f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        w.Category = CatNoun;
        // All three readings have priority 60 and a noun subentry, so neither priority nor
        // category can explain a loss. Only the first two share the headword "bank".
        f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank"_s, 60, 0);
        f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer"_s, 60, 0);
        f.reading(w, u"banks_#"_s + nounCode(LanguageEnglish) + u" Banken"_s, 60, 0);
        w.PruneMeanings();
        // Mode 9 keeps the readings above priority 50 too, but not a second one with reading 0's key.
        EXPECT_EQ(w.Meanings.GetCount(), mode == WorkModeMostProbable ? 2 : 3) << WorkModeCode(mode);
        // Position 1 shows which reading went. When the second "bank" is deleted, "banks" moves up
        // from index 2 to 1; when all three stay, the second "bank" is still there.
        EXPECT_EQ(w.Meanings.GetItem(1).Entry.Headword,
                  mode == WorkModeMostProbable ? u"banks"_s : u"bank"_s);
    }
}

TEST(MeaningPruning, KeepAllReadingsFeatureMakesAStrictKeepAllModeChoose) {
    for (bool feature : {false, true}) {
        Fixture f(WorkModeProbableSemantic);
        f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        w.Category = CatNoun;
        if (feature) w.AddFeature(FeatKeepAllReadings);
        // The two headwords differ, so the deletion of readings with equal keys cannot cause the
        // drop. Without the feature both stay; with it the mode chooses and one is left.
        f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank"_s, PriorityNormal, 0);
        f.reading(w, u"banking_#"_s + nounCode(LanguageEnglish) + u" Bankwesen"_s, PriorityNormal, 0);
        w.PruneMeanings();
        EXPECT_EQ(w.Meanings.GetCount(), feature ? 1 : 2);
    }
}

TEST(MeaningPruning, FittingUserReadingStaysAlone) {
    Fixture f;
    f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank"_s, PriorityNormal, 0);
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Sitzbank"_s, PriorityUser, 0, DictKindUser);
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Ufer"_s, 80, 0);
    // The rule holds for a user reading that fits the word's profile. Asserting that first keeps a
    // changed profile check from looking like a fault in pruning.
    ASSERT_TRUE(w.MeaningFitsProfile(1));
    w.PruneMeanings();
    // The user reading stood between two main ones, so pruning has to clear readings on both sides
    // of it: from three readings, index 1 becomes index 0.
    ASSERT_EQ(w.Meanings.GetCount(), 1);
    EXPECT_EQ(w.Meanings.GetItem(0).DictionaryKind, DictKindUser);
}

TEST(MeaningPruning, FeatureNinetyFiveClearsAndFallbackKeepsReadingZero) {
    Fixture f;
    f.builder.word(u"bank"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    w.Category = CatNoun;
    f.reading(w, u"bank_#"_s + nounCode(LanguageEnglish) + u" Bank"_s, PriorityNormal, 0);
    w.AddFeature(FeatNoMeanings);
    w.PruneMeanings();
    // The reading is a noun like the word and would normally stay, so the empty list comes from
    // the feature alone. Nor is reading 0 given back here, unlike for a word that loses its
    // readings to the category filter.
    EXPECT_EQ(w.Meanings.GetCount(), 0);
}

// A word whose category none of its subentries has loses every reading to the category filter and gets
// reading 0 back as it came, with its first subentry only: also when reading 0 had gone before as a
// duplicate of lower priority, or a fitting user reading was among them.
TEST(MeaningPruning, WordLeftWithoutReadingsGetsReadingZeroWithItsFirstSubentry) {
    struct Case {
        const char* name;
        int subentry;         // reading 0's chosen subentry
        bool duplicate;       // reading 1 is reading 0's entry with a higher priority
        bool user;            // reading 1 is a user reading that fits the profile
        int expectedSubentry; // of the reading given back
    };
    // The expected subentry follows from the cut to one subentry. A choice of 0 still points at
    // the subentry that is left and is kept; a choice of 1 would point past the end, so it becomes
    // -1; a reading without a choice stays at -1.
    const Case cases[] = {
        {"no choice", -1, false, false, -1},
        {"first subentry chosen", 0, false, false, 0},
        {"second subentry chosen", 1, false, false, -1},
        {"reading 0 went as a duplicate", 0, true, false, 0},
        {"a fitting user reading", 1, false, true, -1},
    };
    for (const Case& c : cases) {
        for (TWorkMode mode : {WorkModeContextAutomatic, WorkModeSentenceAnalysis}) {
            Fixture f(mode);
            f.builder.word(u"house"_s, ClassNotSet, CatAdverb);
            TBaseExprWord& w = f.word();
            w.Category = CatAdverb;
            f.reading(w,
                      u"house_#"_s + nounCode(LanguageEnglish) + u" Haus, Gebäude #"_s +
                          verbCode(LanguageEnglish) + u" hausen"_s,
                      PriorityNormal, c.subentry);
            // This reading is a noun too, so it fails the adverb filter like reading 0 and cannot
            // be what survives. Its different headword lets the test tell which of the two came
            // back. As a duplicate it gets priority 70, above reading 0, so that reading 0 is the
            // one removed first.
            const int other = f.reading(w, u"home_#"_s + nounCode(LanguageEnglish) + u" Heim"_s,
                                        c.duplicate ? 70 : PriorityNormal, 0, c.user ? DictKindUser : DictKindMain);
            // Sharing the entry number is what makes the two readings duplicates, although their
            // headwords and texts differ.
            if (c.duplicate) w.Meanings.GetItem(other).EntryIndex = w.Meanings.GetItem(0).EntryIndex;
            if (c.user) {
                ASSERT_TRUE(w.MeaningFitsProfile(other)) << c.name;
            }
            w.PruneMeanings();
            ASSERT_EQ(w.Meanings.GetCount(), 1) << c.name << " " << WorkModeCode(mode);
            const TMeaning& back = w.Meanings.GetItem(0);
            EXPECT_EQ(back.Entry.Headword, u"house"_s) << c.name;
            EXPECT_EQ(back.Priority, PriorityNormal) << c.name;
            ASSERT_EQ(back.Entry.Subentries.Count(), 1) << c.name;
            // The cut is made between subentries, not within one: the noun subentry keeps both
            // "Haus" and "Gebäude", while the verb subentry with "hausen" is gone.
            EXPECT_EQ(back.Entry.Subentries.Items(0)->Meanings.Count(), 2) << c.name;
            EXPECT_EQ(back.Entry.Subentries.Items(0)->Meanings.Items(1)->TranslationsText().trimmed(),
                      u"Gebäude"_s)
                << c.name;
            // Cutting the entry down to one subentry must not count as an edit of the entry.
            EXPECT_FALSE(back.Entry.Modified) << c.name;
            EXPECT_EQ(back.SubentryIndex, c.expectedSubentry) << c.name << " " << WorkModeCode(mode);
            EXPECT_EQ(back.SecondSubentryIndex, -1) << c.name;
        }
    }
}

TEST(MeaningPruning, OtherModesKeepSubentriesOfTheWordsCategories) {
    struct Case {
        TCategory forcedCategory;
        QStringList expected;
    };
    for (const Case& c : {Case{CatNone, {u"Haus"_s}}, Case{CatVerb, {u"Haus"_s, u"hausen"_s}}}) {
        Fixture f(WorkModeSentenceAnalysis);
        f.builder.word(u"house"_s, ClassNotSet, CatNoun);
        TBaseExprWord& w = f.word();
        w.Category = CatNoun;
        // The forced category adds to the word's own instead of replacing it. With a forced verb
        // the noun "Haus" stays and "hausen" joins it; with no forced category only "Haus" is
        // left. The adjective "häuslich" belongs to neither and goes in both cases.
        w.ForcedCategory = c.forcedCategory;
        f.reading(w, u"house_#"_s + nounCode(LanguageEnglish) + u" Haus #"_s + verbCode(LanguageEnglish) +
                         u" hausen #"_s + CategoryCodeList(quint8(CategoryCode(CatAdjective)), LanguageEnglish) + u" häuslich"_s);
        w.PruneMeanings();
        ASSERT_EQ(w.Meanings.GetCount(), 1);
        QStringList kept;
        const TTransDictionarySubentries& subs = w.Meanings.GetItem(0).Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s)
            kept << subs.Items(s)->Meanings.Items(0)->TranslationsText().trimmed();
        EXPECT_EQ(kept, c.expected) << CategoryCode(c.forcedCategory);
        // Every subentry of a kept reading gives candidates in a mode that keeps everything.
        w.BuildTranslations();
        EXPECT_EQ(w.GetTranslationCount(), c.expected.size());
    }
}

// Meaning flags by letter: E engine preference, P "+" preference, A/B pairing flags, X not for translation,
// a digit: that subject field.
void flagMeanings(TBaseExprWord& w, const QStringList& flags) {
    // Only the first subentry of reading 0 is touched, so that reading must already be added.
    // Meanings beyond the end of `flags` keep what parsing gave them, and surplus flags are
    // ignored.
    TTransDictionaryMeanings& meanings = w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings;
    for (int m = 0; m < flags.size() && m < meanings.Count(); ++m) {
        TTransDictionaryMeaning* meaning = meanings.Items(m);
        for (const QChar c : flags[m]) {
            if (c == u'E') meaning->EnginePreferred = true;
            if (c == u'P') meaning->Preferred = true;
            if (c == u'A') meaning->AlternativeA = true;
            if (c == u'B') meaning->AlternativeB = true;
            if (c == u'X') meaning->Excluded = true;
            if (c.isDigit()) {
                // A digit clears the qualifiers before setting its own, so the meaning belongs to
                // that one subject and to nothing the parser found. Letters add up, but of two
                // digits only the last would count.
                meaning->Qualifiers.reset();
                meaning->Qualifiers.set(size_t(c.digitValue()));
            }
        }
    }
}

TEST(MeaningCollection, TiersAndPairing) {
    struct Case {
        QString name;
        QStringList flags;
        std::vector<TFeature> features;
        bool collectAll;
        bool tierComplete;
        QStringList expected;
    };
    // The rows show the order of the tiers. An engine preference on "b" beats a "+" on "c", and a
    // chosen subject on "c" beats a "+" on "b". With "+" on "a" and "c", a complete tier gives
    // both, otherwise only "a". Collecting every tier does not remove repeats: "b" comes for E,
    // "c" for P, and "a", whose subject 6 is not chosen, stands twice at the end.
    const std::vector<Case> cases = {
        {u"last tier takes the first"_s, {u""_s, u""_s, u""_s}, {}, false, true, {u"a"_s}},
        {u"engine preference"_s, {u""_s, u"E"_s, u"P"_s}, {}, false, false, {u"b"_s}},
        {u"profile subject"_s, {u""_s, u"P"_s, u"5"_s}, {}, false, false, {u"c"_s}},
        {u"plus preference, whole tier"_s, {u"P"_s, u""_s, u"P"_s}, {}, false, true, {u"a"_s, u"c"_s}},
        {u"plus preference, first only"_s, {u"P"_s, u""_s, u"P"_s}, {}, false, false, {u"a"_s}},
        {u"flagged meaning left out"_s, {u"X"_s, u""_s, u""_s}, {}, false, false, {u"b"_s}},
        {u"feature 24 takes the paired one"_s,
         {u""_s, u"A"_s, u""_s},
         {FeatPerfectiveOfPair},
         false,
         false,
         {u"b"_s}},
        {u"feature 25 keeps the first"_s,
         {u""_s, u"A"_s, u""_s},
         {FeatImperfectiveOfPair},
         false,
         false,
         {u"a"_s}},
        {u"every tier with CollectAll"_s,
         {u"6"_s, u"E"_s, u"P"_s},
         {},
         true,
         false,
         {u"b"_s, u"c"_s, u"a"_s, u"a"_s}},
    };
    for (const Case& c : cases) {
        // Subject 5 is the only topic switched on. A meaning flagged 5 thus matches the profile,
        // while one flagged 6 carries a subject that does not.
        Fixture f(WorkModeContextAutomatic, LanguageEnglish, LanguageGerman,
                  [](TSettingsSnapshot& s) { s.ChosenTopicCodes.set(5); });
        f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        for (TFeature bit : c.features)
            w.AddFeature(bit);
        f.reading(w, u"x_#"_s + nounCode(LanguageEnglish) + u" a, b, c"_s);
        flagMeanings(w, c.flags);
        // The fourth argument asks for every tier and the sixth for the whole of the tier that
        // matched. The result says whether anything was collected.
        EXPECT_EQ(w.CollectTranslations(0, 0, true, c.collectAll, false, c.tierComplete),
                  !c.expected.isEmpty())
            << c.name.toStdString();
        EXPECT_EQ(f.workList(w), c.expected) << c.name.toStdString();
    }
}

TEST(MeaningCollection, OutputVariantTierAndTheRest) {
    Fixture f(WorkModeContextAutomatic, LanguageGerman, LanguageEnglish,
              [](TSettingsSnapshot& s) { s.EnOutputText = 1; });
    f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    f.reading(w, u"x_#"_s + nounCode(LanguageGerman) + u" a, b, c"_s);
    TTransDictionaryMeanings& meanings = w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings;
    // Output setting 1 goes with qualifier 142; the next test pairs setting 0 with 143. Marking
    // the last meaning shows that the match, not the position, decides.
    meanings.Items(2)->Qualifiers.set(142);
    EXPECT_TRUE(w.CollectTranslations(0, 0, true, false, false, false));
    EXPECT_EQ(f.workList(w), QStringList{u"c"_s});
    // With the fifth argument set, the meanings outside the matching tier follow it in dictionary
    // order: "c" first, then "a" and "b".
    EXPECT_TRUE(w.CollectTranslations(0, 0, true, false, true, false));
    EXPECT_EQ(f.workList(w), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    // Indexes past the end, here subentry 5 and reading 3, are answered with false, so a caller
    // need not check them beforehand.
    EXPECT_FALSE(w.CollectTranslations(0, 5, true, false, false, false));
    EXPECT_FALSE(w.CollectTranslations(3, 0, true, false, false, false));
}

// Two words of the chosen English spelling for one sense ("walk", "ramble" both British) are no second
// meaning: the whole tier offers only the first of them; the dictionary's preferred meanings still come
// whole.
TEST(MeaningCollection, OutputVariantTierOffersItsFirstOnly) {
    Fixture f(WorkModeContextAutomatic, LanguageGerman, LanguageEnglish,
              [](TSettingsSnapshot& s) { s.EnOutputText = 0; });
    f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    f.reading(w, u"x_#"_s + nounCode(LanguageGerman) + u" a, b, c"_s);
    TTransDictionaryMeanings& meanings = w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings;
    meanings.Items(0)->Qualifiers.set(143);
    meanings.Items(2)->Qualifiers.set(143);
    // The whole tier is asked for and both "a" and "c" carry the qualifier, yet only "a" may come.
    // A "+" tier asked in the same way gives all its meanings.
    EXPECT_TRUE(w.CollectTranslations(0, 0, true, false, false, true));
    EXPECT_EQ(f.workList(w), QStringList{u"a"_s});
    // Only the head of the list is checked: even when every tier is collected, the meaning of the
    // chosen spelling has to come first.
    EXPECT_TRUE(w.CollectTranslations(0, 0, true, true, false, false));
    EXPECT_EQ(f.workList(w).first(), u"a"_s);
}

TEST(TranslationBuilding, GermanAdjectivalNotes) {
    struct Case {
        QString meaning;
        QString category; // noun or verb subentry
        QString expectedLines;
    };
    // Each word of a rendering becomes a line of its own, shown here joined by "|", and a note
    // stays with the word before it. In a noun subentry "8" survives on "neue" and on "guten"
    // after "die", but not on "Haus", on "guten" alone or after "den". In a verb subentry "8" and
    // the codes opening with 7 are taken off, whatever the word.
    const std::vector<Case> cases = {
        {u"neue *8"_s, u"noun"_s, u"neue *8"_s},        {u"Haus *8"_s, u"noun"_s, u"Haus"_s},
        {u"guten *8"_s, u"noun"_s, u"guten"_s},         {u"die guten *8"_s, u"noun"_s, u"die|guten *8"_s},
        {u"den guten *8"_s, u"noun"_s, u"den|guten"_s}, {u"Alte *7a"_s, u"noun"_s, u"Alte *7a"_s},
        {u"neue *8"_s, u"verb"_s, u"neue"_s},           {u"Alte *7a"_s, u"verb"_s, u"Alte"_s},
        // The code as cleaned: its marks "đ" dropped; only "8" alone and codes opening with 7 count.
        {u"neue *đ8"_s, u"verb"_s, u"neue"_s},          {u"Haus *8đ"_s, u"noun"_s, u"Haus"_s},
        {u"neue *88"_s, u"verb"_s, u"neue *88"_s},      {u"neue *87"_s, u"verb"_s, u"neue *87"_s},
        {u"Alte *78"_s, u"verb"_s, u"Alte"_s},          {u"Alte *đ7a"_s, u"verb"_s, u"Alte"_s},
        {u"neue *97"_s, u"verb"_s, u"neue *97"_s},      {u"neue *@8"_s, u"verb"_s, u"neue *@8"_s},
    };
    for (const Case& c : cases) {
        Fixture f(WorkModeSentenceAnalysis);
        f.builder.word(u"x"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        const QString code = c.category == u"noun"_s ? nounCode(LanguageEnglish) : verbCode(LanguageEnglish);
        f.reading(w, u"x_#"_s + code + u' ' + c.meaning, PriorityNormal, 0);
        // Pruning is skipped and subentry 0 is given by hand, because the code in the line varies
        // between noun and verb while the word stays a noun; a category filter would interfere
        // with the verb rows.
        w.BuildTranslations();
        ASSERT_EQ(w.GetTranslationCount(), 1) << c.meaning.toStdString();
        EXPECT_EQ(w.Translations.GetItem(0).Words.join(u'|'), c.expectedLines)
            << c.meaning.toStdString() << " " << c.category.toStdString();
    }
}

TEST(TranslationBuilding, FrequentWordKeepsOneCandidateInModeFour) {
    for (TWorkMode mode : {WorkModeContextManualSimplified, WorkModeSentenceAnalysis}) {
        Fixture f(mode);
        f.builder.word(u"day"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        // The list of frequent words is asked by base form, so the test sets it itself. In the
        // simplified manual mode "day" then keeps only "Tag"; sentence analysis keeps "Tag" and
        // "Zeit".
        w.BaseForm = u"day"_s;
        f.reading(w, u"day_#"_s + nounCode(LanguageEnglish) + u" Tag, Zeit"_s, PriorityNormal, 0);
        w.BuildTranslations();
        EXPECT_EQ(w.GetTranslationCount(), mode == WorkModeContextManualSimplified ? 1 : 2) << WorkModeCode(mode);
    }
}

// The list of frequent words is asked without regard to case, alike for every word built in a thread.
TEST(TranslationBuilding, FrequentWordListAskedForEveryWord) {
    // The second round repeats the same words in the same thread, so an answer that depended on
    // the first use of the list would show up as a different count.
    for (int round = 0; round < 2; ++round)
        for (const auto& [base, count] :
             {std::pair{u"day"_s, 1}, std::pair{u"DAY"_s, 1}, std::pair{u"days"_s, 2}}) {
            Fixture f(WorkModeContextManualSimplified);
            f.builder.word(u"day"_s, ClassEnNounSingular, CatNoun);
            TBaseExprWord& w = f.word();
            // Only the base form changes between the rows; word and dictionary line stay the same.
            // "DAY" is found like "day" and leaves one candidate, while "days" is not on the list
            // and keeps both.
            w.BaseForm = base;
            f.reading(w, u"day_#"_s + nounCode(LanguageEnglish) + u" Tag, Zeit"_s, PriorityNormal, 0);
            w.BuildTranslations();
            EXPECT_EQ(w.GetTranslationCount(), count) << base.toStdString() << " " << round;
        }
}

// A rendering whose (last) line opens with a preposition of the target is marked (first bit of its info),
// for either target, and again when the word is built anew (the target's list is indexed once).
TEST(TranslationBuilding, RenderingOpenedByATargetPrepositionIsMarked) {
    struct Case {
        int source, target;
        const char16_t* word;
        const char16_t* renderings;
        bool marked;
    };
    for (const Case& c : {Case{LanguageGerman, LanguageEnglish, u"darüber", u"about", true},
                          Case{LanguageGerman, LanguageEnglish, u"etwa", u"approximately", false},
                          // Of several words, the last line's first word is read.
                          Case{LanguageGerman, LanguageEnglish, u"darüber", u"about it", false},
                          Case{LanguageGerman, LanguageEnglish, u"etwa", u"roughly about", true},
                          Case{LanguageEnglish, LanguageGerman, u"about", u"über", true},
                          Case{LanguageEnglish, LanguageGerman, u"about", u"etwa", false}}) {
        Fixture f(WorkModeContextAutomatic, c.source, c.target);
        const QString word = QString::fromUtf16(c.word);
        f.builder.word(word, ClassEnNounSingular, CatAdverb);
        TBaseExprWord& w = f.word();
        f.reading(w, word + u"_#"_s + CategoryCodeList(quint8(CategoryCode(CatAdverb)), quint8(c.source)) + u' ' +
                         QString::fromUtf16(c.renderings),
                  PriorityNormal, 0);
        // The second pass builds the same word again, and the mark must come out the same. The
        // ASSERT on the count guards the access to candidate 0 below it.
        for (int pass = 0; pass < 2; ++pass) {
            w.BuildTranslations();
            ASSERT_GT(w.GetTranslationCount(), 0) << word.toStdString();
            // Only the lowest bit is compared, so other bits in the same byte may be set without
            // failing the test.
            EXPECT_EQ(w.Translations.GetItem(0).Info.Bytes[0] & 1, c.marked ? 1 : 0) << word.toStdString();
        }
    }
}

TEST(TranslationBuilding, SameLinesWithDifferentFlagBothStay) {
    Fixture f(WorkModeAllGrammarSemantic, LanguageGerman, LanguageEnglish);
    f.builder.word(u"anfangen"_s, ClassDeParticipleOrTForm, CatVerb);
    TBaseExprWord& w = f.word();
    w.SeparableMark = 1;
    const int r =
        f.reading(w, u"anfangen_#"_s + verbCode(LanguageGerman) + u" begin, begin"_s, PriorityNormal, 0);
    // The helper sets no word class on a reading, so it is given here to match the word's own
    // class.
    w.Meanings.GetItem(r).WordClass = ClassDeParticipleOrTForm;
    w.BuildTranslations();
    // Both meanings read "begin", so their lines are equal and only the flag tells the candidates
    // apart, 0 on the first and 1 on the second. Dropping duplicates by comparing lines alone
    // would leave one and lose the flagged variant.
    ASSERT_EQ(w.GetTranslationCount(), 2);
    EXPECT_EQ(w.Translations.GetItem(0).Flag, 0);
    EXPECT_EQ(w.Translations.GetItem(1).Flag, 1);
    EXPECT_EQ(w.Translations.GetItem(1).Words, w.Translations.GetItem(0).Words);
    EXPECT_EQ(w.Translations.GetItem(1).ReadingIndex, 0);
}

TEST(TranslationBuilding, FixedRenderingAndUntranslatedWord) {
    Fixture f(WorkModeSentenceAnalysis);
    f.builder.word(u"x"_s).word(u"y"_s).word(u"z"_s);
    // The three words take three ways without any reading. "fest" has no grammar note and is kept
    // as finished text. "Haus *n" has one and becomes a line that is still to be generated, which
    // is why it is written without its note. The untranslated word takes its surface text "Zed",
    // not the "z" it was built with.
    f.word(0).FixedRendering = u"fest"_s;
    f.word(1).FixedRendering = u"Haus *n"_s;
    f.word(2).Translate = 0;
    f.word(2).SurfaceText = u"Zed"_s;
    for (int i = 0; i < 3; ++i)
        f.word(i).BuildTranslations();
    EXPECT_EQ(f.word(0).Translations.GetItem(0).FixedText, u"fest"_s);
    EXPECT_EQ(f.word(1).Translations.GetItem(0).Words, QStringList{u"Haus *n"_s});
    EXPECT_EQ(f.word(2).Translations.GetItem(0).FixedText, u"Zed"_s);
    EXPECT_EQ(f.rendered(f.word(1)), u"Haus"_s);
}

TEST(TranslationRendering, CasingOfTheSource) {
    struct Case {
        QString name;
        std::function<void(TBaseExprWord&)> set;
        QString expected;
    };
    // The first row is the baseline: the stored words are in lower case, so each capital in the
    // later rows comes from a mark on the word. At a sentence start only the first letter is
    // raised, title case raises each word, and text put before the word takes the sentence start
    // away from it.
    const std::vector<Case> cases = {
        {u"plain"_s, [](TBaseExprWord&) {}, u"neues haus"_s},
        {u"sentence start"_s, [](TBaseExprWord& w) { w.SentenceStart = 1; }, u"Neues haus"_s},
        {u"sentence start after words"_s,
         [](TBaseExprWord& w) {
             w.SentenceStart = 1;
             w.WordsBefore = u"ein "_s;
         },
         u"neues haus"_s},
        {u"capitals"_s, [](TBaseExprWord& w) { w.UpperCaseMark = 1; }, u"NEUES HAUS"_s},
        {u"title case"_s, [](TBaseExprWord& w) { w.TitleCaseMark = 1; }, u"Neues Haus"_s},
        {u"prefix and suffix"_s,
         [](TBaseExprWord& w) {
             w.Prefix = u"ganz"_s;
             w.Suffix = u"-artig"_s;
         },
         u"ganz neues haus-artig"_s},
    };
    for (const Case& c : cases) {
        Fixture f(WorkModeSentenceAnalysis);
        f.builder.word(u"new house"_s).translations({u"neues *8|haus *n"_s});
        TBaseExprWord& w = f.word();
        // These values are set before the row's own change, so that a row can switch the sentence
        // start on again.
        w.SentenceStart = 0;
        w.TargetGender = 3; // neuter, so the generated adjective reads "neues"
        c.set(w);
        EXPECT_EQ(f.rendered(w), c.expected) << c.name.toStdString();
    }
}

TEST(TranslationRendering, ParenthesisWordAndSilentWord) {
    Fixture f(WorkModeSentenceAnalysis);
    f.builder.word(u"a"_s).translations({u"eins"_s}).word(u"b"_s).translations({u"zwei"_s}).word(u"-"_s);
    f.word(0).SentenceStart = 0;
    f.word(0).ParenthesisWord = 1;
    EXPECT_EQ(f.rendered(f.word(0)), u"eins (zwei)"_s);
    // Now the two words name each other. Rendering word 0 must put word 1 in parentheses without
    // following the link back, or it would never end; the text therefore stays "eins (zwei)".
    f.word(1).ParenthesisWord = 0; // naming each other
    EXPECT_EQ(f.rendered(f.word(0)), u"eins (zwei)"_s);
    f.word(2).ProducesOutput = 0;
    EXPECT_EQ(f.rendered(f.word(2)), QString());
    // A silent word normally writes nothing. As a split part it still writes a single space.
    f.word(2).AddFeature(FeatSplitPart);
    EXPECT_EQ(f.rendered(f.word(2)), u" "_s);
}

TEST(TranslationRendering, SelectingAHeadSetsTheGroupsRenderedValues) {
    Fixture f(WorkModeSentenceAnalysis);
    f.builder.word(u"we"_s).translations({u"Haus *n"_s, u"wir *60"_s}).features({FeatGroupHead}).group(0, 0);
    TBaseExprWord& w = f.word();
    int calls = 0;
    // The callback selects again from inside the selection. The count of 1 shows that this inner
    // call does not notify, without which the two would call each other endlessly.
    w.OnTranslationChange = [&](TBaseExprWord* word, int) {
        ++calls;
        word->SelectTranslation(1); // a re-entry does not call back again
    };
    w.SelectTranslation(1);
    EXPECT_EQ(calls, 1);
    // Selecting a rendering on a group head also updates the group: "wir *60" gives it the number
    // 2.
    EXPECT_EQ(f.builder.words()->GetGroup(0)->RenderedNumber, 2);
    w.OnTranslationChange = nullptr;
    // The word has two candidates, so 7 is out of range. The selection becomes -1 instead of
    // keeping the old one.
    w.SelectTranslation(7);
    EXPECT_EQ(w.CurrentTranslation, -1);
}

TEST(TranslationRendering, PolishLettersMarkTheOutputLanguage) {
    for (const QString& rendering : {u"żaba"_s, u"frog"_s}) {
        TExpressions list(LanguagePolish, LanguageEnglish, nullptr,
                          testing::snapshotForMode(WorkModeSentenceAnalysis));
        SentenceBuilder builder(list);
        builder.word(u"żaba"_s).translations({rendering});
        TBaseExprWord& w = *builder.words()->GetWord(0);
        // Without this the sentence start could raise the first letter, and the text would no
        // longer equal the rendering.
        w.SentenceStart = 0;
        w.StoreTranslationText();
        EXPECT_EQ(w.OutputText, rendering);
        // The language pair translates into English, but a rendering spelled with Polish letters,
        // "żaba", is marked as Polish output. "frog" keeps the target language.
        EXPECT_EQ(w.OutputLanguage, rendering == u"frog"_s ? LanguageEnglish : LanguagePolish);
    }
}

TEST(Governments, SilentRenderingKeepsItsCase) {
    Fixture f;
    f.builder.word(u"help"_s, ClassEnNounSingular, CatVerb);
    TBaseExprWord& w = f.word();
    f.reading(w, u"help_#"_s + verbCode(LanguageEnglish) + u" helfen $3"_s, PriorityNormal, 0);
    QString prep;
    TRection rection;
    // No building is needed for this: the rection is read straight from the dictionary line, where
    // "$3" names the dative.
    ASSERT_TRUE(w.GetRection(prep, rection));
    EXPECT_EQ(rection, (TRection{CaseDative, CaseNone}));
    w.ReplaceTranslations(u"(nie tłumacz) $2"_s, false);
    EXPECT_EQ(w.ProducesOutput, 0);
    EXPECT_TRUE(w.HasFeature(FeatTranslationSetByRule));
    // The preposition is passed by reference, so it is emptied to show that the second call leaves
    // it empty on its own account. "$2" on the replacement now gives the genitive, although the
    // word itself is silent.
    prep.clear();
    ASSERT_TRUE(w.GetRection(prep, rection));
    EXPECT_EQ(rection, (TRection{CaseGenitive, CaseNone}));
    EXPECT_EQ(prep, QString());
    w.BuildTranslations();
    EXPECT_EQ(f.rendered(w), QString());
}

TEST(Governments, ReplacedRenderingsComeFirst) {
    Fixture f(WorkModeSentenceAnalysis);
    f.builder.word(u"help"_s, ClassEnNounSingular, CatVerb);
    TBaseExprWord& w = f.word();
    f.reading(w, u"help_#"_s + verbCode(LanguageEnglish) + u" helfen"_s, PriorityNormal, 0);
    // The slash separates two renderings. They come before the dictionary's "helfen", so the main
    // translation is "unterstützen" even before building, and building gives 2 + 1 = 3 candidates.
    w.ReplaceTranslations(u"unterstützen/beistehen"_s, false);
    QString text;
    w.GetMainTranslation(false, text);
    EXPECT_EQ(text, u"unterstützen"_s);
    w.BuildTranslations();
    EXPECT_EQ(w.GetTranslationCount(), 3);
}

TEST(Governments, RectionForAPrepositionAndMainTranslation) {
    Fixture f;
    f.builder.word(u"wait"_s, ClassEnNounSingular, CatVerb);
    TBaseExprWord& w = f.word();
    f.reading(w, u"wait_#"_s + verbCode(LanguageEnglish) + u" Ausharren"_s, PriorityUser, 0, DictKindUser);
    f.reading(w, u"wait_#"_s + verbCode(LanguageEnglish) + u" warten $for:auf4"_s, PriorityNormal, 0);
    QString prep = u"for"_s;
    TRection rection;
    // The preposition goes in as the source's and comes out as the target's: "$for:auf4" turns
    // "for" into "auf" with case 4, the accusative. The user reading in front has no rection, so
    // the search has to go on to the next reading. When nothing matches, the preposition is left
    // untouched.
    ASSERT_TRUE(w.GetRectionFor(prep, QString(), false, rection));
    EXPECT_EQ(prep, u"auf"_s);
    EXPECT_EQ(rection, (TRection{CaseAccusative, CaseNone}));
    prep = u"about"_s;
    EXPECT_FALSE(w.GetRectionFor(prep, QString(), false, rection));
    EXPECT_EQ(prep, u"about"_s);

    QString text;
    w.GetMainTranslation(false, text);
    // The user reading comes first, yet the main translation is taken from the main dictionary's
    // "warten".
    EXPECT_EQ(text, u"warten"_s);
    w.Translate = 0;
    w.SurfaceText = u"Wait"_s;
    w.GetMainTranslation(false, text);
    EXPECT_EQ(text, u"Wait"_s);
    // Silence outranks the rest: the word is still marked as untranslated with the surface text
    // "Wait", but once it produces no output its main translation is empty.
    w.ProducesOutput = 0;
    w.GetMainTranslation(false, text);
    EXPECT_EQ(text, QString());
}

TEST(Governments, FindAndPickRection) {
    TTransDictionaryRections rections;
    const auto add = [&](const QString& source, const QString& sourceCase, const QString& target,
                         const QString& targetCase) {
        TTransDictionaryRection* r = rections.Items(rections.Add());
        r->SourcePreposition = source;
        r->SourceCaseText = sourceCase;
        r->TargetPreposition = target;
        r->TargetCaseText = targetCase;
    };
    add(u"about2"_s, QString(), u"über"_s, u"4"_s);
    add(u"for"_s, u"3"_s, u"für"_s, u"4"_s);
    add(u"for"_s, QString(), u"wegen"_s, u"2"_s);
    add(u"with"_s, QString(), u"mit"_s, QString());

    struct Case {
        QString prep;
        bool stripDigits;
        QString marks;
        QString expectedPrep;
        TCase expectedCase;
    };
    // "about" misses the entry "about2" until digits are stripped. For "for", the mark "3" picks
    // the entry asking for that case, while "12" does not contain it and falls to the entry
    // without a source case.
    for (const Case& c : {Case{u"about"_s, false, QString(), QString(), CaseNone},
                          Case{u"about"_s, true, QString(), u"über"_s, CaseAccusative},
                          Case{u"for"_s, false, u"3"_s, u"für"_s, CaseAccusative},
                          Case{u"for"_s, false, u"12"_s, u"wegen"_s, CaseGenitive}}) {
        QString prep = c.prep;
        // Started with a case that no row expects, so that a call leaving the rection untouched
        // would fail. Even the row without a match has to clear both the preposition and the
        // cases.
        TRection rection{CaseVocative, CaseVocative};
        TBaseExprWord::PickRection(rections, LanguageGerman, prep, c.stripDigits, rection, c.marks);
        EXPECT_EQ(prep, c.expectedPrep) << c.prep.toStdString() << c.marks.toStdString();
        EXPECT_EQ(rection, (TRection{c.expectedCase, CaseNone}));
    }
    QString prep = u"with"_s;
    TRection rection;
    // An entry that names a target preposition but no case still counts as found and gives the
    // nominative.
    EXPECT_TRUE(TBaseExprWord::FindRection(rections, LanguageGerman, prep, rection));
    EXPECT_EQ(prep, u"mit"_s);
    EXPECT_EQ(rection, (TRection{CaseNominative, CaseNone}));
    prep = u"into"_s;
    EXPECT_FALSE(TBaseExprWord::FindRection(rections, LanguageGerman, prep, rection));
    // A failed search leaves CaseUnset here, whereas picking a rection without a match gives
    // CaseNone; callers of the two have to test for different values.
    EXPECT_EQ(rection.First, CaseUnset);
}

// A case number of two digits names the cases of a verb's two objects ("give": "$34"), except for a
// Hungarian target, whose case numbers run past 9 ("ben" the inessive, 12); a case text that is no
// number names none.
TEST(Governments, TwoDigitCaseNumbers) {
    struct Row {
        const char* name;
        const char16_t* caseText;
        int target;
        bool found;
        TRection expected;
    };
    // The target decides how two digits are read. "34" for German splits into 3 and 4, one case
    // for each object; "12" for Hungarian stays the single case 12 and is not split into 1 and 2.
    const Row rows[] = {
        {"two objects: dative, then accusative", u"34", LanguageGerman, true, {CaseDative, CaseAccusative}},
        {"one digit: one object", u"3", LanguageGerman, true, {CaseDative, CaseNone}},
        {"Hungarian: one case past 9", u"12", LanguageHungarian, true, {CaseFromCode(12), CaseNone}},
        {"no number: no case", u"x", LanguageGerman, false, {CaseUnset, CaseNone}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TTransDictionaryRections rections;
        TTransDictionaryRection* rection = rections.Items(rections.Add());
        rection->TargetCaseText = QString::fromUtf16(r.caseText);
        // Neither the preposition asked for nor the entry's own source preposition is set, so the
        // two match and only the case text decides the result.
        QString prep;
        TRection found;
        EXPECT_EQ(TBaseExprWord::FindRection(rections, r.target, prep, found), r.found);
        EXPECT_EQ(found, r.expected);
    }
}

TEST(TargetCodes, ScanStopsAfterAPrepositionLine) {
    const QString prepositionCode = CategoryCodeList(quint8(CategoryCode(CatPreposition)), LanguageGerman);
    struct Case {
        QString meaning;
        int gender;
    };
    // German codes: the first digit gives the gender.
    for (const Case& c : {Case{u"Blick *1 auf *"_s + prepositionCode + u" Sache *2"_s, 1},
                          Case{u"Blick *1 Sache *2"_s, 2}, Case{u"Blick *3"_s, 3}}) {
        Fixture f;
        f.builder.word(u"look"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        f.reading(w, u"look_#"_s + nounCode(LanguageEnglish) + u' ' + c.meaning, PriorityNormal, 0);
        int number = -1;
        int gender = -1;
        w.GetTargetCodes(number, gender);
        EXPECT_EQ(gender, c.gender) << c.meaning.toStdString();
        EXPECT_EQ(w.GetTargetGender(), c.gender);
        // A gender set on the word goes before the one from the codes. The value 0 counts as set
        // too, so it must not be taken for "not known".
        w.TargetGender = 0;
        EXPECT_EQ(w.GetTargetGender(), 0);
    }
}

TEST(TargetCodes, UserMeaningTakesTheGermanGenderFromItsGrammarCode) {
    // The user word dialog stores a German translation's gender in the grammar code; the inflection
    // code stays empty, as German has no inflection patterns. An inflection code still wins.
    struct Case {
        QString info;
        int gender;
        int number;
    };
    // The first three rows take the gender from "qual" as it stands. In the fourth the inflection
    // code 1 goes before "qual:2". The rows with other "pos" values give no gender, so -1 comes
    // back even though one of them has a "qual" of 41.
    for (const Case& c : {Case{u"pos:0 qual:2 forms:0 inflqual:"_s, 2, 0},
                          Case{u"pos:0 qual:1 forms:0 inflqual:"_s, 1, 0},
                          Case{u"pos:0 qual:3 forms:0 inflqual:"_s, 3, 0},
                          Case{u"pos:0 qual:2 forms:0 inflqual:1"_s, 1, 0},
                          Case{u"pos:1 qual:41 forms:0 inflqual:"_s, -1, 0},
                          Case{u"pos:13 qual: forms:0 inflqual:"_s, -1, 0}}) {
        SCOPED_TRACE(c.info.toStdString());
        Fixture f;
        f.builder.word(u"gizmo"_s, ClassEnNounSingular, CatNoun);
        TBaseExprWord& w = f.word();
        const int i =
            f.reading(w, u"gizmo_#"_s + nounCode(LanguageEnglish) + u" Dingsda"_s, PriorityUser, 0, DictKindUser);
        TTransDictionaryEntry& entry = w.Meanings.GetItem(i).Entry;
        ASSERT_GT(entry.Subentries.Count(), 0);
        ASSERT_GT(entry.Subentries.Items(0)->Meanings.Count(), 0);
        // A dictionary line carries no such user data, so it is parsed onto the meaning directly.
        // The two ASSERTs above make sure that the subentry and the meaning exist before they are
        // used.
        entry.Subentries.Items(0)->Meanings.Items(0)->UserInfo.Parse(c.info);
        int number = -1;
        int gender = -1;
        w.GetTargetCodes(number, gender);
        EXPECT_EQ(gender, c.gender);
        EXPECT_EQ(w.GetTargetGender(), c.gender);
    }
}

TEST(TargetCodes, NoteWithCodeOfACategory) {
    const QString prepositionCode = CategoryCodeList(quint8(CategoryCode(CatPreposition)), LanguageGerman);
    Fixture f;
    f.builder.word(u"look"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    f.reading(w, u"look_#"_s + nounCode(LanguageEnglish) + u" Blick *1/x auf *"_s + prepositionCode,
              PriorityNormal, 0);
    QString code;
    // The note is chosen by the category of its code, so the search passes over "*1/x" on "Blick"
    // and returns the code on "auf", here without its star.
    w.GetTranslationWithCode(false, CategorySetOf({CatPreposition}), code, true);
    EXPECT_EQ(code, prepositionCode);
    w.GetTranslationWithCode(true, CategorySetOf({CategoryFromCode(30)}), code, true);
    EXPECT_EQ(code, u"*1"_s);
    // This call differs from the one before only in the last argument: true cuts the note at the
    // slash and gives "*1", false returns it whole as "*1/x".
    w.GetTranslationWithCode(true, CategorySetOf({CategoryFromCode(30)}), code, false);
    EXPECT_EQ(code, u"*1/x"_s);
}

TEST(TargetCodes, PolishVerbalNounIsNeuter) {
    Fixture f(WorkModeContextAutomatic, LanguageEnglish, LanguagePolish);
    f.builder.word(u"reading"_s, ClassEnNounSingular, CatNoun);
    TBaseExprWord& w = f.word();
    f.reading(w, u"reading_#"_s + nounCode(LanguageEnglish) + u" czytanie"_s, PriorityNormal, 0);
    // The line has no note, so the gender has to come from the Polish word itself. The numbers
    // depend on the target: neuter is 4 here but 3 for German.
    EXPECT_EQ(w.GetTargetGender(), 4);
}

TEST(TranslationLists, PolishAndRussianEdits) {
    const QString polishVerb = verbCode(LanguagePolish);
    struct Case {
        int source;
        std::vector<TFeature> features;
        bool reflexiveOption;
        QStringList lines;
        QStringList expected;
    };
    // For a reflexive entry "się" goes right after the line marked as a verb, or to the end when
    // no line is a verb, and is not added a second time when it already stands there. The feature
    // for the language adverb replaces one line by two, so the edit may change the length of the
    // list.
    const std::vector<Case> cases = {
        {LanguageRussian, {}, false, {u"Radziecki *5"_s}, {u"Sowiecki *5"_s}},
        {LanguageRussian, {}, false, {u"ZSRR"_s}, {u"ZSRS"_s}},
        {LanguageEnglish, {FeatPolishLanguageAdverb}, false, {u"polski *5"_s}, {u"po"_s, u"polsku"_s}},
        {LanguageGerman,
         {},
         true,
         {u"bać *"_s + polishVerb, u"o *5"_s},
         {u"bać *"_s + polishVerb, u"się"_s, u"o *5"_s}},
        {LanguageGerman, {}, true, {u"o *5"_s}, {u"o *5"_s, u"się"_s}},
        {LanguageGerman, {}, true, {u"bać *"_s + polishVerb, u"się"_s}, {u"bać *"_s + polishVerb, u"się"_s}},
    };
    for (const Case& c : cases) {
        // The setting is switched off so that the first two rows see their words replaced:
        // "Radziecki" becomes "Sowiecki" with its note kept, and "ZSRR" becomes "ZSRS".
        TExpressions list(c.source, LanguagePolish, nullptr, testing::makeSnapshot([](TSettingsSnapshot& s) {
                              s.RuSovetskijRadziecki = false;
                          }));
        SentenceBuilder builder(list);
        builder.word(u"x"_s);
        TBaseExprWord& w = *builder.words()->GetWord(0);
        for (TFeature bit : c.features)
            w.AddFeature(bit);
        if (c.reflexiveOption) w.IncludeEntryOption(EntryOptionReflexive);
        QStringList lines = c.lines;
        // The list is edited in place, so the row's lines are copied first and stay intact for the
        // failure message.
        w.AdjustTranslationList(lines);
        EXPECT_EQ(lines, c.expected) << c.lines.join(u'|').toStdString();
    }
}

} // namespace
} // namespace wf::translation_building_test
