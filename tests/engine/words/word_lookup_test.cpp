// The dictionary lookup of a word through the in-memory pair: which dictionary answers, the priority of
// each reading, the case marks, the low-priority retry, the parse cache of the run, the subentry choice
// and the reading operations.
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/parsed_entries.h"
#include "engine/words/word_lookup_cache.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The Polish dictionary's class of a singular noun (the engine names the classes of its own languages only).
constexpr TWordClass PolishNounSingular = WordClassFromCode(1);

// A reference line: form, class, base form and an optional priority mark.
QString ref(const QString& form, TWordClass wordClass, const QString& base, const QString& mark = {}) {
    // No separator stands between the class character and the base form, so the class must take
    // exactly one character. The mark at the end sets the priority that the tests below expect of
    // the reading: none gives 50, "@" 20, "*" 80 and "¤" 70.
    return form + u'\\' + ClassToChar(wordClass) + base + mark;
}

// The pair filled first, then a run over it whose words are looked up.
class LookupRun {
public:
    // Only the pair is made here; the other members stay null until start, which leaves the test
    // time to fill the dictionaries.
    explicit LookupRun(int source = LanguageEnglish, int target = LanguageGerman) : pair(source, target) {}
    // The order matters: the guard for the pair's two languages comes first and pair.subset() is
    // called before the list is constructed, and the builder comes last because it works on that
    // list. The optional change edits the settings snapshot that the list is made with.
    void start(const std::function<void(TSettingsSnapshot&)>& change = {}) {
        factory = std::make_unique<testing::PairFactoryGuard>(pair.SourceLanguage, pair.TargetLanguage);
        pair.subset();
        list = std::make_unique<TExpressions>(nullptr, pair.SourceLanguage, pair.TargetLanguage,
                                              testing::makeSnapshot(change));
        builder = std::make_unique<testing::SentenceBuilder>(*list);
    }
    // A new word of the sentence, looked up with the text.
    TBaseExprWord* lookUp(const QString& text, bool relaxed, bool* found = nullptr) {
        // Each call appends a word, so the first text looked up stands at the start of the
        // sentence and later ones inside it. Tests that care about the position put another word
        // in front.
        builder->word(text);
        TBaseExprWord* word = builder->last();
        // The return value of LookUp is handed out through found, because most tests want the word
        // itself and read its Meanings.
        const bool result = word->LookUp(text, relaxed, false);
        if (found) *found = result;
        return word;
    }
    // Can be used only after start, since list is null before.
    TDictionariesSubset* subset() const { return list->Subset; }

    // The members are destroyed in reverse order: the builder goes before the list it refers to,
    // then the guard, and the pair with its dictionaries last. Keep the declarations in this
    // order.
    testing::InMemoryPair pair;
    std::unique_ptr<testing::PairFactoryGuard> factory;
    std::unique_ptr<TExpressions> list;
    std::unique_ptr<testing::SentenceBuilder> builder;
};

// "key:kind:priority" of every reading.
QString readings(TBaseExprWord& word) {
    // Keeps the order of Meanings, so a plain comparison checks the order as well. A word without
    // readings gives an empty text, which several tests use to say that nothing was found.
    QStringList parts;
    for (int i = 0; i < word.Meanings.GetCount(); ++i) {
        const TMeaning& m = word.Meanings.GetItem(i);
        parts << u"%1:%2:%3"_s.arg(m.BaseForm).arg(m.DictionaryKind).arg(m.Priority);
    }
    return parts.join(u' ');
}

// Both dictionaries hold "cat". The user dictionary answers with kind 4 and priority 100, and the
// main entry adds no second reading of kind 0.
TEST(WordLookup, UserDictionaryHitHasPriority100AndNoPlainMainReading) {
    LookupRun run;
    run.pair.user({u"cat_0 Katze"_s}).main({u"cat_0 Kater"_s});
    run.start();
    bool found = false;
    TBaseExprWord* word = run.lookUp(u"cat"_s, false, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(readings(*word), u"cat:4:100"_s);
    // The category follows from the code after the underscore in the headword, here 0 for a noun.
    EXPECT_EQ(word->Meanings.GetItem(0).Category, CatNoun);
}

TEST(WordLookup, ReferenceReadingsAndThePlainMainReading) {
    // The classes are made from the same grammar codes that the dictionary lines carry after the
    // underscore, so a reference and the entry it leads to agree: 0 for the nouns and 6 for the
    // verbs.
    const TWordClass noun = WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true));
    const TWordClass verb = WordClassFromCode(GrammarCodeToWordType(u"6", LanguageEnglish, true, true));
    struct Case {
        const char* name;
        int source;
        QString word;
        QString expected;
    };
    const Case cases[] = {
        // The base form differs from the form: the main entry of the form itself comes last, priority 20.
        {"base differs", LanguageEnglish, u"leaves"_s, u"leaf:0:50 leave:0:20 leaves:0:20"_s},
        // A base form equal to the form: no plain main reading.
        {"base equals form", LanguageEnglish, u"saw"_s, u"saw:0:50 see:0:80"_s},
    };
    for (const Case& c : cases) {
        LookupRun run(c.source, LanguageGerman);
        // Both cases run over the same dictionaries. "leaves" is a noun form of "leaf" and, with
        // the lowering mark, a verb form of "leave", and it has a main entry of its own. "saw" is
        // its own base form as a noun and also a form of "see", which the "*" raises to 80.
        run.pair
            .main({u"leaf_0 Blatt"_s, u"leave_6 verlassen"_s, u"leaves_0 Laub"_s, u"saw_0 Säge"_s,
                   u"see_6 sehen"_s})
            .reference({ref(u"leaves"_s, noun, u"leaf"_s), ref(u"leaves"_s, verb, u"leave"_s, u"@"_s),
                        ref(u"saw"_s, noun, u"saw"_s), ref(u"saw"_s, verb, u"see"_s, u"*"_s)});
        run.start();
        TBaseExprWord* word = run.lookUp(c.word, false);
        // Readings come in the order of the references (highest priority first).
        QStringList got = readings(*word).split(u' ');
        QStringList want = c.expected.split(u' ');
        // Sorting both sides makes the comparison one of content: it fails on a missing, extra or
        // wrongly ranked reading but not on the order in which they came.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
        // The dictionaries linked for the search must be unlinked when it ends, since the same
        // reference dictionary serves the following words.
        EXPECT_TRUE(run.subset()->ReferenceDictionary->LinkedDictionaries.isEmpty()) << c.name;
    }
}

TEST(WordLookup, ReadingsSharingABaseFormEachGetTheirEntry) {
    // References of one form in a row with one base form (and the base form again after another one):
    // every reading has its own class and the entry of its base form, in the order of the references.
    LookupRun run(LanguageGerman, LanguageEnglish);
    // No main entry has the headword "Reisex", so its two references give nothing and six
    // references leave four readings. The capitalised "Reisen" is in the main dictionary as well,
    // but no reading may take it.
    run.pair.main({u"Reise_0 journey"_s, u"reisen_6 travel"_s, u"Reisen_0 travelling"_s})
        .reference({ref(u"reisen"_s, ClassDeInfinitive, u"reisen"_s),
                    ref(u"reisen"_s, ClassDePresentFirstSingular, u"reisen"_s),
                    ref(u"reisen"_s, ClassDeNounSingularNominative, u"Reise"_s),
                    ref(u"reisen"_s, ClassDeFirstSingularOrSubjunctive, u"reisen"_s),
                    ref(u"reisen"_s, ClassDeNounPluralNominative, u"Reisex"_s),
                    ref(u"reisen"_s, ClassDeNounPluralGenitive, u"Reisex"_s)});
    run.start();
    TBaseExprWord* word = run.lookUp(u"reisen"_s, false);
    const struct {
        QString base;
        TWordClass wordClass;
    } want[] = {{u"reisen"_s, ClassDeInfinitive},
                {u"reisen"_s, ClassDePresentFirstSingular},
                {u"Reise"_s, ClassDeNounSingularNominative},
                {u"reisen"_s, ClassDeFirstSingularOrSubjunctive}};
    ASSERT_EQ(word->Meanings.GetCount(), int(std::size(want)));
    // The entry index of the first reading stands for the entry of "reisen". The later readings
    // with that base form must have the same index, and the one for "Reise" between them must have
    // another.
    const int verbEntry = word->Meanings.GetItem(0).EntryIndex;
    for (int i = 0; i < word->Meanings.GetCount(); ++i) {
        const TMeaning& m = word->Meanings.GetItem(i);
        EXPECT_EQ(m.BaseForm, want[i].base) << i;
        EXPECT_EQ(m.WordClass, want[i].wordClass) << i;
        // The headword is checked apart from the base form: a reading that kept the entry of its
        // neighbour would have the right BaseForm and class but the wrong headword.
        EXPECT_EQ(m.Entry.Headword, want[i].base) << i;
        EXPECT_EQ(m.EntryIndex == verbEntry, want[i].base == u"reisen"_s) << i;
    }
}

// With Polish as the source the form's own main entry gets 50, where the English "leaves" above
// gets 20, so here it ranks level with the reading through the reference.
TEST(WordLookup, PolishPlainMainReadingHasPriority50) {
    LookupRun run(LanguagePolish, LanguageEnglish);
    run.pair.main({u"domy_0 houses"_s, u"dom_0 house"_s}).reference({ref(u"domy"_s, PolishNounSingular, u"dom"_s)});
    run.start();
    TBaseExprWord* word = run.lookUp(u"domy"_s, false);
    // A search within the text leaves the order of the two readings open.
    EXPECT_TRUE(readings(*word).contains(u"domy:0:50"_s)) << readings(*word).toStdString();
    EXPECT_TRUE(readings(*word).contains(u"dom:0:50"_s)) << readings(*word).toStdString();
}

TEST(WordLookup, NoPriorityEntriesNeverGiveAReading) {
    struct Case {
        const char* name;
        std::function<void(testing::InMemoryPair&)> fill;
    };
    // The same marked entry is put into one dictionary after another. In the last case it can also
    // be reached from "gadgets", whose reference leads to the base form "gadget".
    const Case cases[] = {
        {"main", [](testing::InMemoryPair& p) { p.main({u"gadget_0 {NOPRIOR}Ding"_s}); }},
        {"kind 6", [](testing::InMemoryPair& p) { p.kind6({u"gadget_0 {NOPRIOR}Ding"_s}); }},
        {"proper names through a reference",
         [](testing::InMemoryPair& p) {
             p.pairNames({u"gadget_0 {NOPRIOR}Ding"_s}).reference({ref(u"gadgets"_s, ClassEnNounSingular, u"gadget"_s)});
         }},
    };
    for (const Case& c : cases) {
        LookupRun run;
        c.fill(run.pair);
        run.start();
        // The form and its base form are both tried, strict and relaxed, which covers the direct
        // hit, the way through a reference and the fallback pass.
        for (const QString& text : {u"gadget"_s, u"gadgets"_s})
            for (bool relaxed : {false, true}) {
                // Starts as true so that the check below fails unless the lookup really reports
                // that it found nothing.
                bool found = true;
                TBaseExprWord* word = run.lookUp(text, relaxed, &found);
                // The kind-17 and second main fallbacks do not test the mark; there is nothing in them.
                EXPECT_FALSE(found) << c.name << ' ' << text.toStdString() << ' ' << relaxed;
                EXPECT_EQ(readings(*word), QString()) << c.name;
            }
    }
}

TEST(WordLookup, ExtraDictionariesOfAnotherPair) {
    // The main dictionary of another pair, offered to this one.
    TDictionaryEntriesLocalList store;
    // The store is declared outside the loop and so outlives each round's dictionary, which only
    // points to it. With the setting off, the same dictionary is attached but must give no reading
    // at all.
    for (bool on : {true, false}) {
        LookupRun run;
        run.pair.reference({ref(u"gadgets"_s, ClassEnNounSingular, u"gadget"_s), ref(u"gizmos"_s, ClassEnNounSingular, u"gizmo"_s)});
        run.start([on](TSettingsSnapshot& s) { s.UseExtraDictionaries = on; });
        // Its target language differs from that of the pair, which makes it a dictionary of
        // another pair, and its source language is the same, so it can answer English words.
        auto extra = std::make_unique<TTransMainDictionary>(0, 1, LanguageEnglish, LanguagePolish);
        extra->SetStore(&store);
        // Emptied in each round, because the entries of the round before are still in the shared
        // store.
        store.Clear();
        store.Add(u"gadget_0 gadżet"_s);
        store.Add(u"gizmo_0 {NOPRIOR}dynks"_s);
        // Ownership passes to the subset, so extra is null from here on and the dictionary can be
        // reached only through FirstLeg.
        run.subset()->Translated->FirstLeg.push_back(std::move(extra));
        struct Case {
            QString text;
            bool relaxed;
            QString expected;
        };
        const Case cases[] = {
            {u"gadget"_s, true, u"gadget:0:50"_s},  // the fallback pass
            {u"gadgets"_s, true, u"gadget:0:50"_s}, // through the reference dictionary
            {u"gadget"_s, false, QString()},        // only relaxed
            {u"gizmo"_s, true, QString()},          // "{NOPRIOR}"
            {u"gizmos"_s, true, QString()},
        };
        for (const Case& c : cases) {
            TBaseExprWord* word = run.lookUp(c.text, c.relaxed);
            // One run serves all five cases, and each adds a word to its sentence. A reading left
            // over from an earlier case cannot hide a miss, as every word starts with no readings
            // of its own.
            EXPECT_EQ(readings(*word), on ? c.expected : QString()) << c.text.toStdString() << ' ' << on;
            EXPECT_TRUE(run.subset()->ReferenceDictionary->LinkedDictionaries.isEmpty());
        }
        run.subset()->Translated->Reset();
    }
}

TEST(WordLookup, KindSixHitTakesItsClassesFromTheReferenceDictionary) {
    const TWordClass noun = WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true));
    const TWordClass adjective = WordClassFromCode(GrammarCodeToWordType(u"4", LanguageEnglish, true, true));
    LookupRun run;
    // The kind-6 dictionary has one entry for "light", but two references name that base form, so
    // two readings of kind 6 come out: the adjective with 50 and the noun, lowered by "@", with
    // 20. The main entry "Licht" adds none.
    run.pair.kind6({u"light_4 leicht"_s})
        .main({u"light_0 Licht"_s, u"lights_0 Lichter"_s})
        .reference({ref(u"light"_s, adjective, u"light"_s), ref(u"light"_s, noun, u"light"_s, u"@"_s)});
    run.start();
    TBaseExprWord* word = run.lookUp(u"light"_s, false);
    // No reference search of the main dictionaries and no plain main reading after a kind-6 hit.
    EXPECT_EQ(readings(*word), u"light:6:50 light:6:20"_s);
    // The entry line carries code 4 in both readings, yet the second one is a noun: class and
    // category are those of the reference, not of the entry.
    EXPECT_EQ(word->Meanings.GetItem(0).WordClass, adjective);
    EXPECT_EQ(word->Meanings.GetItem(0).Category, CatAdjective);
    EXPECT_EQ(word->Meanings.GetItem(1).WordClass, noun);
    EXPECT_EQ(word->Meanings.GetItem(1).Category, CatNoun);
    // A word the kind-6 dictionary does not hold: the plain main reading.
    TBaseExprWord* other = run.lookUp(u"lights"_s, false);
    EXPECT_EQ(readings(*other), u"lights:0:20"_s);
}

TEST(WordLookup, SecondMainDictionary) {
    struct Case {
        const char* name;
        QString text;
        bool relaxed;
        QString expected;
    };
    // Entries of the second main dictionary show kind 0 like those of the first, so the kind alone
    // does not tell them apart. The first main dictionary is left empty here, which means that a
    // reading of kind 0 must come from the second.
    const Case cases[] = {
        // A base form in the second main dictionary only; its mark "{NOPRIOR}" is not tested.
        {"base form", u"doodads"_s, false, u"doodad:0:50"_s},
        // Low priority there in a strict pass: the proper-name dictionary is tried instead.
        {"low priority, strict", u"widgets"_s, false, u"widget:13:50"_s},
        {"low priority, relaxed", u"widgets"_s, true, u"widget:0:50"_s},
        // The fallback pass of a relaxed lookup.
        {"fallback", u"thingamajig"_s, true, u"thingamajig:0:50"_s},
        {"no fallback when strict", u"thingamajig"_s, false, QString()},
    };
    for (const Case& c : cases) {
        LookupRun run;
        // "widget" is in two dictionaries, and its two cases differ only in the relaxed flag:
        // strict passes over the low-priority entry and takes the proper name of kind 13, while
        // relaxed accepts that entry. "thingamajig" has no reference, so only the fallback pass
        // can reach it.
        run.pair
            .secondMain({u"doodad_0 {NOPRIOR}Dingsda"_s, u"widget_0 {LOWPRIOR}Apparat"_s,
                         u"thingamajig_0 Dingsbums"_s})
            .pairNames({u"widget_0 Widget"_s})
            .reference({ref(u"doodads"_s, ClassEnNounSingular, u"doodad"_s), ref(u"widgets"_s, ClassEnNounSingular, u"widget"_s)});
        run.start();
        TBaseExprWord* word = run.lookUp(c.text, c.relaxed);
        EXPECT_EQ(readings(*word), c.expected) << c.name;
    }
}

// The same entry is asked for twice: the strict lookup reports nothing, and the relaxed one gives
// the plain main reading with its usual priority of 20.
TEST(WordLookup, LowPriorityMainEntryOnlyInTheRelaxedPass) {
    LookupRun run;
    run.pair.main({u"widget_0 {LOWPRIOR}Apparat"_s});
    run.start();
    // Checks first that the parsed entry counts as one of low priority; otherwise the strict miss
    // below would have another cause.
    EXPECT_TRUE(TBaseExprWord::IsLowPriorityEntry(*run.subset()->MainDictionary->GetEntry(0)));
    bool found = true;
    run.lookUp(u"widget"_s, false, &found);
    EXPECT_FALSE(found);
    TBaseExprWord* relaxed = run.lookUp(u"widget"_s, true, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(readings(*relaxed), u"widget:0:20"_s);
}

TEST(WordLookup, CaseMarksOfARelaxedHit) {
    struct Case {
        QString text;
        QString key;
        int capitalized, title, upper;
    };
    // At most one of the three marks is set for a text. "HOUSE" sets only the upper-case mark and
    // not the capitalised one as well, and "New Town", with a capital on each word, sets only the
    // title mark.
    const Case cases[] = {
        {u"HOUSE"_s, u"house"_s, 0, 0, 1},
        {u"House"_s, u"house"_s, 1, 0, 0},
        {u"New Town"_s, u"new town"_s, 0, 1, 0},
        {u"house"_s, u"house"_s, 0, 0, 0},
    };
    // At the start of the sentence (a capital start allowed) and inside it.
    for (const Case& c : cases)
        for (bool inside : {false, true}) {
            // A fresh run for each case keeps the position under control: the text is either the
            // first word or follows "the", which is in no dictionary and only takes the first
            // place.
            LookupRun run;
            run.pair.main({u"house_0 Haus"_s, u"new town_0 Neustadt"_s});
            run.start();
            if (inside) run.lookUp(u"the"_s, false);
            bool found = false;
            TBaseExprWord* word = run.lookUp(c.text, true, &found);
            ASSERT_TRUE(found) << c.text.toStdString();
            // A relaxed hit replaces Text with the key found in the dictionary, while SurfaceText
            // keeps the spelling of the sentence. The marks record the difference, and they come
            // out the same in both positions.
            EXPECT_EQ(word->Text, c.key) << c.text.toStdString();
            EXPECT_EQ(word->SurfaceText, c.text) << c.text.toStdString();
            EXPECT_EQ(word->CapitalizedMark, c.capitalized) << c.text.toStdString();
            EXPECT_EQ(word->TitleCaseMark, c.title) << c.text.toStdString();
            EXPECT_EQ(word->UpperCaseMark, c.upper) << c.text.toStdString();
        }
}

TEST(WordLookup, CapitalisedPolishLowPriorityWordLookedUpAgainInLowerCase) {
    // The capitalised entry is found but has low priority, so the word is looked up once more in
    // lower case. Both readings stay: "Bank" first, with its priority down to 0, then "bank",
    // whose spelling also becomes the Text.
    for (bool sentenceStart : {false, true}) {
        LookupRun run(LanguagePolish, LanguageEnglish);
        run.pair.main({u"Bank_0 {LOWPRIOR}Bank"_s, u"bank_0 bank"_s});
        run.start();
        run.builder->word(u"Bank"_s);
        TBaseExprWord* word = run.builder->last();
        // The flag has to be set before the lookup, so the word is built by hand here and not
        // through run.lookUp.
        word->SentenceStart = sentenceStart ? 1 : 0;
        EXPECT_TRUE(word->LookUp(u"Bank"_s, true, false));
        ASSERT_EQ(word->Meanings.GetCount(), 2);
        EXPECT_EQ(word->Meanings.GetItem(0).Priority, 0);
        EXPECT_EQ(word->Meanings.GetItem(1).BaseForm, u"bank"_s);
        EXPECT_EQ(word->Text, u"bank"_s);
        // A capital at the start of a sentence says nothing about the word, so the mark is set
        // only away from it.
        EXPECT_EQ(word->CapitalizedMark, sentenceStart ? 0 : 1);
    }
}

TEST(WordLookup, GermanDoubleSAgainstSharpS) {
    LookupRun run(LanguageGerman, LanguageEnglish);
    run.pair.main({u"schließen_4 close"_s});
    // With this setting on, a double s in the text can match a sharp s in the dictionary. The text
    // differs from the key in its capital too, so both differences must be bridged in one lookup.
    run.start([](TSettingsSnapshot& s) { s.DeWritingSS = true; });
    bool found = false;
    TBaseExprWord* word = run.lookUp(u"Schliessen"_s, true, &found);
    ASSERT_TRUE(found);
    // Text takes the spelling of the dictionary, sharp s included, and the capital survives only
    // as the mark below.
    EXPECT_EQ(word->Text, u"schließen"_s);
    EXPECT_EQ(word->CapitalizedMark, 1);
}

TEST(WordLookup, EnglishCrossReferenceAddsTheReferencedBaseForm) {
    const TWordClass verb = WordClassFromCode(GrammarCodeToWordType(u"6", LanguageEnglish, true, true));
    LookupRun run;
    // The text of the entry for "left" refers to "leave". That word then gets a reading with the
    // class and the priority of its own reference line, where "¤" stands for 70, although the
    // sentence contains no such word.
    run.pair.main({u"left_4 links #Ą ===% leave"_s, u"leave_6 verlassen"_s})
        .reference({ref(u"leave"_s, verb, u"leave"_s, u"¤"_s)});
    run.start();
    TBaseExprWord* word = run.lookUp(u"left"_s, false);
    // The reading of the word itself stays in front even though the added one has the higher
    // priority.
    EXPECT_EQ(readings(*word), u"left:0:20 leave:0:70"_s);
    EXPECT_EQ(word->Meanings.GetItem(1).WordClass, verb);
    // The cross reference is one more path that searches the reference dictionary, so its links
    // must be gone here as well.
    EXPECT_TRUE(run.subset()->ReferenceDictionary->LinkedDictionaries.isEmpty());
}

TEST(WordLookup, AcceptedDictionariesClearedOnEveryPath) {
    LookupRun run;
    run.pair.main({u"house_0 Haus"_s}).kind6({u"old_4 alt"_s}).reference({ref(u"houses"_s, ClassEnNounSingular, u"house"_s)});
    run.start();
    // The texts take different paths: "houses" goes through a reference, "old" hits the kind-6
    // dictionary, "nothing" is in no dictionary and "house" is found directly. The strict and
    // relaxed lookups share one run, so a link left behind by one would still be there for the
    // next.
    for (const QString& text : {u"houses"_s, u"old"_s, u"nothing"_s, u"house"_s})
        for (bool relaxed : {false, true}) {
            run.lookUp(text, relaxed);
            EXPECT_TRUE(run.subset()->ReferenceDictionary->LinkedDictionaries.isEmpty())
                << text.toStdString();
        }
}

TEST(WordLookup, LookupAddsAndNeverClears) {
    LookupRun run;
    run.pair.main({u"house_0 Haus"_s});
    run.start();
    TBaseExprWord* word = run.lookUp(u"house"_s, false);
    // Looking up the same text again adds the same reading a second time. Duplicates are not
    // removed, so a caller that wants a fresh result must clear Meanings first.
    EXPECT_TRUE(word->LookUp(u"house"_s, false, false));
    EXPECT_EQ(word->Meanings.GetCount(), 2);
    // The result says whether the word has readings, not whether this lookup found one: "nothing"
    // is in no dictionary, and the answer is still true.
    EXPECT_TRUE(word->LookUp(u"nothing"_s, false, false)); // readings from before stay
    EXPECT_EQ(word->Meanings.GetCount(), 2);
}

TEST(WordLookup, AWordMetTwiceInARunIsParsedOnce) {
    LookupRun run;
    run.pair.main({u"house_0 Haus"_s, u"tree_0 Baum"_s});
    run.start();
    TBaseExprWord* first = run.lookUp(u"house"_s, false);
    // A reading's own copy may be edited: the cache keeps the entry as parsed.
    first->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Items(0)->SetTranslation(0, u"Hütte"_s);
    TBaseExprWord* second = run.lookUp(u"house"_s, false);
    run.lookUp(u"tree"_s, false);
    // Three lookups of two different words cost two parses.
    EXPECT_EQ(run.list->ParsedEntries->Parses, 2);
    EXPECT_EQ(second->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0),
              u"Haus"_s);
    // A nested list of the run shares the cache.
    TExpressions nested(*run.list);
    EXPECT_EQ(nested.ParsedEntries, run.list->ParsedEntries);
}

// The run's entries and lookup answers are bounded: once the entries reach the limit they start again, but
// only between texts and only when no nested list shares them (a word of a live sentence may hold an
// entry). What is looked up afterwards is parsed again, with the same readings.
TEST(WordLookup, TheRunsCachesStartAgainBetweenTextsOnceFull) {
    LookupRun run;
    run.pair.main({u"house_0 Haus"_s, u"tree_0 Baum"_s});
    run.start();
    // The reference stays valid through the whole test, because starting again empties the cache
    // object and does not replace it.
    TParsedEntries& cache = *run.list->ParsedEntries;
    cache.EntryLimit = 2;
    // Ends one text and begins the next. Clear is the only point where the caches may start again,
    // and the builder is made anew because the old one was building the sentence that is now gone.
    const auto newText = [&run] {
        run.list->Clear();
        run.builder = std::make_unique<testing::SentenceBuilder>(*run.list);
    };
    // The readings are kept as text, not as a pointer to the word, since the word does not outlive
    // newText.
    const QString first = readings(*run.lookUp(u"house"_s, false));
    newText();
    EXPECT_EQ(cache.Count(), 1); // under the limit: kept
    run.lookUp(u"tree"_s, false);
    // The second entry brings the count to the limit of 2. Nothing is dropped at that moment,
    // because the words of the sentence are still there.
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Lookups.Count(), 2);
    run.lookUp(u"house"_s, false); // full, but a sentence is alive: only Clear may start again
    // Still two parses: the third lookup was served from the full cache.
    EXPECT_EQ(cache.Parses, 2);
    {
        // The nested list lives only to the end of this block. While it shares the cache, the new
        // text must leave the entries alone; once it is gone, the next newText empties them.
        const TExpressions nested(*run.list);
        newText();
        EXPECT_EQ(cache.Count(), 2) << "a nested list shares the cache";
    }
    newText();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.Lookups.Count(), 0);
    TBaseExprWord* again = run.lookUp(u"house"_s, false);
    // The parse count runs on when the entries are dropped, so it goes from 2 to 3 here and does
    // not begin again at 1.
    EXPECT_EQ(cache.Parses, 3);
    EXPECT_EQ(readings(*again), first);
    EXPECT_EQ(again->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0),
              u"Haus"_s);
}

// The run's caches are bounded in bytes within a text as well: with small bounds, a long sentence of words
// looked up again and again keeps the caches under their bounds (forgetting as it goes, with no Clear
// between texts), and every lookup gives the readings and entry an unbounded run gives.
TEST(WordLookup, TheRunsCachesForgetWithinATextAndNeverGiveAnotherWordsAnswer) {
    // Each word has a rendering with its own number, "word7" and "Wort7" for instance, so an
    // answer that belongs to another word shows at once.
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << u"word%1_0 Wort%1"_s.arg(i);
    struct Outcome {
        QStringList Results;
        int Parses = 0;
        int Answers = 0;
        std::size_t OneEntryBytes = 0;
    };
    // One run at a time (each sets up the dictionaries of its pair).
    const auto lookUpAll = [&lines](std::size_t entryBytes, std::size_t answerBytes) {
        // Returns what one run over the sixty words gives under the two byte bounds. A bound of 0
        // means none, and the checks of the size are then left out.
        LookupRun run;
        run.pair.main(lines);
        run.start();
        TParsedEntries& cache = *run.list->ParsedEntries;
        // The bounds are set before the first lookup, so no entry or answer gets in while the
        // cache is without them.
        cache.SetEntryBytes(entryBytes);
        cache.Lookups.SetByteBound(answerBytes);
        Outcome outcome;
        // Every word three times in one text, the later rounds in another order.
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 60; ++i) {
                // Multiplying by 7 visits each of the sixty words once, because 7 and 60 have no
                // common factor: 0, 7, 14 and so on up to 56, then 3. The middle round runs from
                // 59 down to 0, so words forgotten at different times are asked for again.
                const int k = round == 1 ? 59 - i : (i * 7) % 60;
                TBaseExprWord* word = run.lookUp(u"word%1"_s.arg(k), false);
                const TTransDictionaryEntry& entry = word->Meanings.GetItem(0).Entry;
                const QString translation = entry.Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0);
                // Adds one line for each lookup, 180 in all, in the order of asking. Two runs ask
                // in the same order, so their lists can be compared directly.
                outcome.Results << readings(*word) + u' ' + translation;
                EXPECT_EQ(translation, u"Wort%1"_s.arg(k));
                // Checked after each lookup and not just at the end, since the bounds must hold at
                // every point within the text.
                if (entryBytes > 0) EXPECT_LE(cache.EntryBytes(), entryBytes);
                if (answerBytes > 0) EXPECT_LE(cache.Lookups.Bytes(), answerBytes);
                // Overwritten each time, so the estimate of the last entry is what remains. The
                // entries are nearly alike in size, which makes one of them good enough as a unit
                // for the bounded run.
                outcome.OneEntryBytes = TParsedEntries::EstimatedEntryBytes(entry);
            }
        outcome.Parses = cache.Parses;
        outcome.Answers = cache.Lookups.Count();
        return outcome;
    };
    const Outcome unbounded = lookUpAll(0, 0);
    // Each word is parsed once although it is asked for three times; this is the measure for the
    // bounded run.
    EXPECT_EQ(unbounded.Parses, 60);
    // About eight entries' and six answers' worth of bytes.
    const Outcome bounded = lookUpAll(8 * unbounded.OneEntryBytes, 6 * (sizeof(TMeaning) + 400));
    // The bounds may cost time but must not change a result: the readings and renderings of all
    // 180 lookups have to agree.
    EXPECT_EQ(bounded.Results, unbounded.Results);
    EXPECT_GT(bounded.Parses, 60) << "the bounded run forgot entries within the text and parsed them again";
    // Fewer answers at the end show that the second bound, the one on the lookup answers, was at
    // work as well.
    EXPECT_LT(bounded.Answers, unbounded.Answers);
}

// Readings share the parsed entry of the run until they write: whatever a reading changes, the same word
// looked up again gets the entry as parsed, and so does a reading that took it before the change.
TEST(WordLookup, AReadingChangedAfterTheLookupLeavesTheParsedEntry) {
    // Writes the codes and renderings of an entry as text, so that entries are compared by what
    // they hold and not by whether they share storage.
    const auto shape = [](const TTransDictionaryEntry& entry) {
        QString text;
        for (int s = 0; s < entry.Subentries.Count(); ++s) {
            const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
            text += u'#' + sub->Code;
            for (int m = 0; m < sub->Meanings.Count(); ++m)
                text += u' ' + sub->Meanings.Items(m)->TranslationsWithNotes();
        }
        return text;
    };
    struct Case {
        const char* name;
        std::function<void(TBaseExprWord&)> write;
    };
    // Each case writes through a different way into the entry: a rendering, a field, a deletion at
    // two levels, an exchange, a clear, and two operations of the word itself. Each of these has
    // to separate the reading from the shared entry before it writes. A new operation that changes
    // entries belongs in this list.
    const Case cases[] = {
        {"translation",
         [](TBaseExprWord& w) {
             w.Meanings.GetItem(0).Entry.Subentries.Items(1)->Meanings.Items(0)->SetTranslation(0,
                                                                                                u"Hütte"_s);
         }},
        {"code", [](TBaseExprWord& w) { w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Code = u"1"_s; }},
        {"meaning deleted",
         [](TBaseExprWord& w) { w.Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Delete(1); }},
        {"subentry deleted", [](TBaseExprWord& w) { w.Meanings.GetItem(0).Entry.Subentries.Delete(0); }},
        {"subentries exchanged",
         [](TBaseExprWord& w) { w.Meanings.GetItem(0).Entry.Subentries.Exchange(0, 1); }},
        {"entry cleared", [](TBaseExprWord& w) { w.Meanings.GetItem(0).Entry.Clear(); }},
        {"renderings replaced", [](TBaseExprWord& w) { w.ReplaceTranslations(u"Hütte/Heim"_s, true); }},
        {"target codes stripped", [](TBaseExprWord& w) { w.StripTargetCodes(); }},
    };
    for (const Case& c : cases) {
        LookupRun run;
        // The line gives the cases what they index: two subentries, codes 0 and 6, with a second
        // meaning in the first one for the case that deletes it.
        run.pair.main({u"house_0 Haus, Gebäude *7 #6 unterbringen, beherbergen *8"_s});
        run.start();
        TBaseExprWord* first = run.lookUp(u"house"_s, false);
        ASSERT_EQ(first->Meanings.GetCount(), 1) << c.name;
        const QString parsed = shape(first->Meanings.GetItem(0).Entry);
        ASSERT_EQ(first->Meanings.GetItem(0).Entry.Subentries.Count(), 2) << c.name;
        // Taken before the write, so it holds the same parsed entry as the first reading when that
        // one is changed. It must still show the old content afterwards.
        TBaseExprWord* before = run.lookUp(u"house"_s, false);
        c.write(*first);
        // Makes sure that the write changed something; without this the checks below would hold
        // even for a case that does nothing.
        EXPECT_NE(shape(first->Meanings.GetItem(0).Entry), parsed) << c.name;
        TBaseExprWord* after = run.lookUp(u"house"_s, false);
        // One parse for three lookups proves that the third word got the kept entry and not a new
        // one parsed from the dictionary line.
        EXPECT_EQ(run.list->ParsedEntries->Parses, 1) << c.name;
        EXPECT_EQ(shape(before->Meanings.GetItem(0).Entry), parsed) << c.name;
        EXPECT_EQ(shape(after->Meanings.GetItem(0).Entry), parsed) << c.name;
    }
}

// What a lookup leaves in a word: the fields it writes and every reading with its entry.
QString lookupState(TBaseExprWord& w) {
    // Text and SurfaceText are both included, because a relaxed hit rewrites the first and leaves
    // the second. The case marks follow as three digits, "100" for a word with only the capital
    // mark.
    QStringList parts{w.Text,
                      w.SurfaceText,
                      u"%1%2%3"_s.arg(w.CapitalizedMark).arg(w.TitleCaseMark).arg(w.UpperCaseMark),
                      u"%1 %2 %3"_s.arg(w.DerivationKind).arg(w.DerivedValue).arg(w.EntryOptions),
                      QStringList{w.DerivedText1, w.DerivedText2, w.DerivedText3, w.DerivedText4}.join(u'/'),
                      QString::fromStdString(w.Features.to_string()).remove(u'0'),
                      QString::number(w.TargetGender)};
    for (int i = 0; i < w.Meanings.GetCount(); ++i) {
        const TMeaning& m = w.Meanings.GetItem(i);
        // Goes further than readings(): entry index, class, subclass, category, gender and number
        // are in it too, so two readings with the same key, kind and priority still differ if they
        // come from different entries.
        QString reading = u"%1:%2:%3:%4:%5:%6:%7:%8:%9"_s.arg(m.BaseForm)
                              .arg(m.DictionaryKind)
                              .arg(m.EntryIndex)
                              .arg(m.Priority)
                              .arg(ClassCode(m.WordClass))
                              .arg(m.SubClass)
                              .arg(CategoryCode(m.Category))
                              .arg(m.Gender)
                              .arg(m.Number);
        reading += u' ' + m.Entry.Headword + u' ' + m.CaseDigits;
        // The content of the entry is written out as well, so an answer with the right index but a
        // changed or wrong entry is noticed.
        for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
            const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(s);
            reading += u" #"_s + sub->Code + u'/' + sub->Label;
            for (int k = 0; k < sub->Meanings.Count(); ++k)
                reading += u' ' + sub->Meanings.Items(k)->TranslationsWithNotes();
        }
        parts << reading;
    }
    return parts.join(u'|');
}

// The run's cache of the dictionary steps gives a word what the steps give it, in another context than
// the one they were asked in: after a word in capitals or not (a one-letter key's case mark follows it),
// at the sentence start or not, with the word's own Text or another text, with a reading already or not.
TEST(WordLookup, TheRunsCacheGivesWhatTheDictionaryStepsGive) {
    struct Case {
        QString text;
        bool relaxed;
    };
    // What surrounds the text when it is looked up. An answer is kept for the text, so none of
    // these may leak from the context in which it was first asked into the next word.
    struct Context {
        bool sentenceStart, ownText, withReading;
    };
    // The first context has nothing special, the next two switch on one condition each, and the
    // last combines the word's own Text with a reading already present.
    const Context contexts[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, true, true}};
    // Makes eight comparisons for each case: four contexts, each with the first lookup after a
    // word in capitals and after one in small letters.
    const auto check = [&contexts](LookupRun& run, std::initializer_list<Case> cases) {
        TWordLookupCache& cache = run.list->ParsedEntries->Lookups;
        for (const Case& c : cases)
            for (const Context& context : contexts)
                for (bool capitalsFirst : {false, true}) {
                    // Appends two words, of which only the second is looked up. The upper-case
                    // mark of the first is set by hand, as it would otherwise come from a lookup
                    // of its own.
                    const auto lookUp = [&](bool afterCapitals) {
                        run.builder->word(afterCapitals ? u"THE"_s : u"the"_s);
                        run.builder->last()->UpperCaseMark = afterCapitals ? 1 : 0;
                        run.builder->word(c.text);
                        TBaseExprWord* word = run.builder->last();
                        word->Text = c.text;
                        word->SentenceStart = context.sentenceStart ? 1 : 0;
                        // The reading that is there already must stay in front with its own
                        // values, whether the added ones come from the dictionaries or from the
                        // cache.
                        if (context.withReading) {
                            TMeaning& reading = word->Meanings.GetItem(word->Meanings.Add());
                            reading.BaseForm = u"given"_s;
                            reading.Priority = 10;
                        }
                        // In the first form the argument is the word's own Text, the field that a
                        // relaxed hit rewrites during the same call.
                        const bool found = context.ownText ? word->LookUp(word->Text, c.relaxed, false)
                                                           : word->LookUp(c.text, c.relaxed, false);
                        return QString::number(found) + u'|' + lookupState(*word);
                    };
                    const std::string name = c.text.toStdString() + ' ' + std::to_string(c.relaxed) +
                                             std::to_string(context.sentenceStart) +
                                             std::to_string(context.ownText) +
                                             std::to_string(context.withReading) +
                                             std::to_string(capitalsFirst);
                    // The cache is filled after one kind of neighbour and asked after the other,
                    // so the kept answer has to serve a context it was not made in. It is then
                    // emptied and the same lookup goes to the dictionaries, and both states must
                    // agree.
                    cache.Clear();
                    lookUp(capitalsFirst);
                    const qint64 hits = cache.Hits;
                    const QString kept = lookUp(!capitalsFirst);
                    // Exactly one hit more proves that the second lookup was answered from the
                    // cache; without it the comparison would set the dictionaries against
                    // themselves.
                    EXPECT_EQ(cache.Hits, hits + 1) << name;
                    cache.Clear();
                    const QString asked = lookUp(!capitalsFirst);
                    EXPECT_EQ(kept, asked) << name;
                }
    };
    const TWordClass noun = WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true));
    const TWordClass verb = WordClassFromCode(GrammarCodeToWordType(u"6", LanguageEnglish, true, true));
    const TWordClass adjective = WordClassFromCode(GrammarCodeToWordType(u"4", LanguageEnglish, true, true));
    LookupRun english;
    // The entries give each kind of answer a word of its own: "cat" from the user dictionary,
    // "light" from kind 6, "left" with a cross reference, "thingamajig" from the second main
    // dictionary, "houses" through a reference, and "nothing" for a miss, which is kept as well.
    english.pair.user({u"cat_0 Katze"_s})
        .main({u"a_0 A"_s, u"house_0 Haus"_s, u"leaf_0 Blatt"_s, u"leave_6 verlassen"_s, u"leaves_0 Laub"_s,
               u"left_4 links #Ą ===% leave"_s, u"new town_0 Neustadt"_s, u"light_0 Licht"_s})
        .kind6({u"light_4 leicht"_s})
        .secondMain({u"thingamajig_0 Dingsbums"_s})
        .reference({ref(u"leaves"_s, noun, u"leaf"_s), ref(u"leaves"_s, verb, u"leave"_s, u"@"_s),
                    ref(u"leave"_s, verb, u"leave"_s, u"¤"_s), ref(u"houses"_s, noun, u"house"_s),
                    ref(u"light"_s, adjective, u"light"_s)});
    english.start();
    check(english, {{u"houses"_s, false}, {u"leaves"_s, true}, {u"House"_s, true}, {u"HOUSES"_s, true},
                    {u"A"_s, true}, {u"cat"_s, false}, {u"Cat"_s, true}, {u"light"_s, false},
                    {u"left"_s, false}, {u"New Town"_s, true}, {u"thingamajig"_s, true},
                    {u"nothing"_s, true}});
    LookupRun german(LanguageGerman, LanguageEnglish);
    // Adds what only German brings: the sharp s against a double s, and nouns whose keys start
    // with a capital, asked for in capitals and in small letters.
    german.pair.main({u"schließen_4 close"_s, u"Haus_0 house"_s, u"links_4 left"_s, u"Link_0 link"_s});
    german.start([](TSettingsSnapshot& s) { s.DeWritingSS = true; });
    check(german, {{u"Schliessen"_s, true}, {u"HAUS"_s, true}, {u"haus"_s, true}, {u"Links"_s, true}});
}

TEST(WordLookup, AnEditOfTheUserDictionaryIsSeenByTheNextLookup) {
    LookupRun run;
    run.pair.user({u"cat_0 Katze"_s}).main({u"cat_0 Kater"_s});
    run.start();
    run.builder->word(u"the"_s); // the words looked up do not start the sentence
    // Returns the reading together with its first rendering, because an edit of the entry changes
    // the rendering while key, kind and priority stay the same.
    const auto firstRendering = [&] {
        TBaseExprWord* word = run.lookUp(u"cat"_s, false);
        return readings(*word) + u' ' +
               word->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0);
    };
    TTransMainDictionary& user = *run.subset()->UserDictionary;
    EXPECT_EQ(firstRendering(), u"cat:4:100 Katze"_s);
    // The second lookup is the one hit that the counter shows in the next line.
    EXPECT_EQ(firstRendering(), u"cat:4:100 Katze"_s);
    EXPECT_EQ(run.list->ParsedEntries->Lookups.Hits, 1);
    // The line keeps its place and the number of lines stays the same, so the kept answer must be
    // dropped because the content changed.
    ASSERT_TRUE(user.ReplaceMeaningRaw(0, 0, QString(), QString(), {}, u"Mieze"_s, 0));
    EXPECT_EQ(firstRendering(), u"cat:4:100 Mieze"_s);
    // With the line gone the user dictionary has no answer any more, and the word falls through to
    // the main dictionary: kind 0, priority 20.
    ASSERT_TRUE(user.Delete(0));
    EXPECT_EQ(firstRendering(), u"cat:0:20 Kater"_s);
    // The counter has not moved since the first repeat, so both lookups after an edit asked the
    // dictionaries again.
    EXPECT_EQ(run.list->ParsedEntries->Lookups.Hits, 1);
}

TEST(WordLookup, UserDictionaryIsNotCached) {
    LookupRun run;
    run.pair.user({u"cat_0 Katze"_s});
    run.start();
    run.lookUp(u"cat"_s, false);
    run.lookUp(u"cat"_s, false);
    // Two lookups and no parse counted: entries of the user dictionary do not pass through the
    // run's parsed entries, although the test above shows that a lookup answer from it can be
    // kept.
    EXPECT_EQ(run.list->ParsedEntries->Parses, 0);
}

// What a run's kept answers must follow: the main dictionary unchanged (kept), a changed line or one line
// fewer (asked again), and the user dictionary (never kept). The run holds "bat" and "cat" in its main
// dictionary and "dog" in its user dictionary.
struct DictionaryEditCase {
    const char* name;
    bool user;
    std::function<bool(TTransMainDictionary&)> edit; // none: the dictionary stays as it is
    // Whether an answer stored before the edit must still be found after it. For the user
    // dictionary this is false even without an edit.
    bool kept;
};

std::vector<DictionaryEditCase> dictionaryEditCases() {
    return {
        {"unchanged", false, {}, true},
        {"line changed", false,
         [](TTransMainDictionary& d) {
             return d.ReplaceMeaningRaw(1, 0, QString(), QString(), {}, u"Kater"_s, 0);
         },
         false},
        {"line deleted", false, [](TTransMainDictionary& d) { return d.Delete(0); }, false},
        {"user dictionary", true, {}, false},
    };
}

// Runs check on each case with a run of its own over those dictionaries, the run's kept answers and the
// dictionary the case edits.
void forEachDictionaryEdit(
    const std::function<void(const DictionaryEditCase&, TParsedEntries&, TTransMainDictionary&)>& check) {
    // A run of its own for each case keeps the edit of one case and its kept answers out of the
    // next.
    for (const DictionaryEditCase& c : dictionaryEditCases()) {
        LookupRun run;
        run.pair.main({u"bat_0 Schl\u00e4ger"_s, u"cat_0 Katze"_s}).user({u"dog_0 Hund"_s});
        run.start();
        check(c, *run.list->ParsedEntries,
              c.user ? *run.subset()->UserDictionary : *run.subset()->MainDictionary);
    }
}

// The run keeps the answers of exact lookups for a dictionary in one state: an edit of the main
// dictionary (a changed line, or one line fewer) makes it ask the dictionary again, and the user
// dictionary is never kept.
TEST(WordLookup, ExactLookupsKeptForTheRunFollowTheDictionary) {
    forEachDictionaryEdit([](const DictionaryEditCase& c, TParsedEntries& parsed,
                             TTransMainDictionary& dictionary) {
        // Starts at a value that neither stored answer uses, so a call that reports success
        // without writing the index is noticed.
        int index = -2;
        EXPECT_FALSE(parsed.FindExactIndex(&dictionary, u"cat"_s, index)) << c.name;
        // Index 1 is where "cat" stands in the main dictionary. The -1 for "cow" records that a
        // word is absent; this is an answer too and must be found again like any other.
        parsed.KeepExactIndex(&dictionary, u"cat"_s, 1);
        parsed.KeepExactIndex(&dictionary, u"cow"_s, -1);
        if (c.edit) {
            ASSERT_TRUE(c.edit(dictionary)) << c.name;
        }
        EXPECT_EQ(parsed.FindExactIndex(&dictionary, u"cat"_s, index), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(index, 1) << c.name;
        }
        EXPECT_EQ(parsed.FindExactIndex(&dictionary, u"cow"_s, index), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(index, -1) << c.name;
        }
        // The text is compared with its case, so the answer for "cat" may not serve "Cat".
        EXPECT_FALSE(parsed.FindExactIndex(&dictionary, u"Cat"_s, index)) << c.name;
    });
}

// The phrase search's base-form answers kept for the run follow the dictionary the same way: an edit
// makes it ask again, and the user dictionary is never kept.
TEST(WordLookup, BaseFormAnswersKeptForTheRunFollowTheDictionary) {
    forEachDictionaryEdit([](const DictionaryEditCase& c, TParsedEntries& parsed,
                             TTransMainDictionary& dictionary) {
        EXPECT_EQ(parsed.FindBaseForm(&dictionary, u"cat"_s), nullptr) << c.name;
        // An answer holds the index and the NoPrior flag. The two stored ones differ in both, so a
        // mix-up between them shows in the checks below.
        parsed.KeepBaseForm(&dictionary, u"cat"_s, {1, true});
        parsed.KeepBaseForm(&dictionary, u"cow"_s, {-1, false});
        if (c.edit) {
            ASSERT_TRUE(c.edit(dictionary)) << c.name;
        }
        // A null pointer means that nothing is kept and the dictionary must be asked. An absent
        // word comes back as a real answer with index -1, so the two situations stay apart.
        const TParsedEntries::BaseFormAnswer* cat = parsed.FindBaseForm(&dictionary, u"cat"_s);
        const TParsedEntries::BaseFormAnswer* cow = parsed.FindBaseForm(&dictionary, u"cow"_s);
        EXPECT_EQ(cat != nullptr, c.kept) << c.name;
        EXPECT_EQ(cow != nullptr, c.kept) << c.name;
        if (cat) {
            EXPECT_TRUE(cat->Index == 1 && cat->NoPrior) << c.name;
        }
        if (cow) {
            EXPECT_TRUE(cow->Index == -1 && !cow->NoPrior) << c.name;
        }
        EXPECT_EQ(parsed.FindBaseForm(&dictionary, u"Cat"_s), nullptr) << c.name;
        // Clearing the parsed entries drops the base-form answers with them, also where no edit
        // had done so.
        parsed.Clear();
        EXPECT_EQ(parsed.FindBaseForm(&dictionary, u"cat"_s), nullptr) << c.name;
    });
}

// The run's answers are forgotten on any change of the state of a dictionary the lookup asks: its epoch, its
// store, the store's generation or count, its compare language, or the reference dictionary's switches.
TEST(WordLookup, TheRunsCacheForgetsOnEveryChangeOfADictionary) {
    // Pairs a name with one change to one dictionary. An empty function marks the case in which
    // the answer has to survive.
    struct Case {
        const char* name;
        std::function<void(TDictionariesSubset&)> edit; // none: nothing changes
    };
    // Each edit touches one part of the state, mostly by raising a counter directly, so a part
    // that the cache fails to watch is named by its case. A dictionary or switch that the lookup
    // begins to ask needs a line here.
    const Case cases[] = {
        {"unchanged", {}},
        {"main epoch", [](TDictionariesSubset& s) { ++s.MainDictionary->LookupEpoch; }},
        {"main generation", [](TDictionariesSubset& s) { ++s.MainDictionary->Store->Generation; }},
        {"main count", [](TDictionariesSubset& s) { ASSERT_TRUE(s.MainDictionary->Delete(0)); }},
        {"main store",
         [](TDictionariesSubset& s) {
             // The two stores must differ beforehand, or putting one in the place of the other
             // would change nothing.
             ASSERT_NE(s.MainDictionary->Store, s.SpDictionary->Store);
             s.MainDictionary->Store = s.SpDictionary->Store;
         }},
        {"main compare language", [](TDictionariesSubset& s) { s.MainDictionary->CompareLanguage += 1; }},
        {"second main epoch", [](TDictionariesSubset& s) { ++s.MainDictionary2->LookupEpoch; }},
        {"second main generation", [](TDictionariesSubset& s) { ++s.MainDictionary2->Store->Generation; }},
        {"kind 6 epoch", [](TDictionariesSubset& s) { ++s.SpDictionary->LookupEpoch; }},
        {"reference epoch", [](TDictionariesSubset& s) { ++s.ReferenceDictionary->LookupEpoch; }},
        {"reference generation", [](TDictionariesSubset& s) { ++s.ReferenceDictionary->Store->Generation; }},
        {"second class switch",
         [](TDictionariesSubset& s) { s.ReferenceDictionary->SecondClassSwitch = true; }},
        {"renumber switch", [](TDictionariesSubset& s) { s.ReferenceDictionary->RenumberSwitch = true; }},
    };
    for (const Case& c : cases) {
        LookupRun run;
        run.pair.main({u"a_0 A"_s, u"house_0 Haus"_s})
            .kind6({u"light_4 leicht"_s})
            .secondMain({u"thingamajig_0 Dingsbums"_s})
            .reference(
                {ref(u"houses"_s, WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true)), u"house"_s)});
        run.start();
        // Takes the first place in the sentence, so the three lookups that follow are all made
        // inside it and differ in nothing but the edit.
        run.builder->word(u"the"_s);
        TDictionariesSubset& subset = *run.subset();
        // The edits reach into these four dictionaries without asking whether they exist, so this
        // has to be settled first.
        ASSERT_TRUE(subset.MainDictionary && subset.MainDictionary2 && subset.SpDictionary &&
                    subset.ReferenceDictionary)
            << c.name;
        const TWordLookupCache& cache = run.list->ParsedEntries->Lookups;
        run.lookUp(u"houses"_s, false);
        run.lookUp(u"houses"_s, false);
        // The first lookup fills the cache and the second one is answered from it. This shows that
        // the answer was there to be forgotten before the edit is made.
        const qint64 hits = cache.Hits;
        EXPECT_EQ(hits, 1) << c.name;
        if (c.edit) c.edit(subset);
        run.lookUp(u"houses"_s, false);
        // After an edit the count must stand still, because the lookup has to ask the
        // dictionaries; without one it goes from 1 to 2.
        EXPECT_EQ(cache.Hits, c.edit ? hits : hits + 1) << c.name;
    }
}

// The word was found as "kind" but stands for "kindness". The record of the derivation hands over
// the longer word and its features, while the reading found for the base stays.
TEST(WordLookup, ApplyFindOptionsTakesTheDerivedWordsResults) {
    LookupRun run;
    run.pair.main({u"kind_4 freundlich"_s});
    run.start();
    TBaseExprWord* word = run.lookUp(u"kind"_s, false);
    TDictFindOptions record;
    InitFindOptions(u"kindness"_s, false, record);
    word->ApplyFindOptions(record); // no derivation: nothing happens
    EXPECT_EQ(word->Text, u"kind"_s);
    // At least one applied rule is what makes the record count as a derivation. The same call with
    // no bit set left the word as it was.
    record.AppliedRuleKinds.set(1);
    record.SurfaceWord = u"kindness"_s;
    record.RuleInputWord = u"kindness"_s;
    record.BaseKey = u"kind"_s;
    record.GenderCode = 2;
    record.Degree = 2;
    record.Features.set(21);
    record.ResultFlags.set(12);
    record.WordsBefore = u"before"_s;
    record.WordsAfter = u"after"_s;
    word->ApplyFindOptions(record);
    // Bit 1 of the applied rules comes out as kind 2.
    EXPECT_EQ(word->DerivationKind, 2);
    // The surface word replaces Text, and the base key "kind" is still to be had from
    // DerivedText4.
    EXPECT_EQ(word->Text, u"kindness"_s);
    EXPECT_EQ(word->DerivedText3, u"kindness"_s);
    EXPECT_EQ(word->DerivedText4, u"kind"_s);
    // The gender goes into the first reading, whereas the degree lands in DerivedValue of the word
    // itself.
    EXPECT_EQ(word->Meanings.GetItem(0).Gender, 2);
    EXPECT_EQ(word->DerivedValue, 2);
    EXPECT_TRUE(word->HasFeature(FeatSecondPersonPast));
    // The result flags are taken over as a number in which bit n counts 2^n, so bit 12 gives 4096.
    EXPECT_EQ(word->EntryOptions, 1u << 12);
    EXPECT_EQ(word->DerivedText1, u"before"_s);
    EXPECT_EQ(word->DerivedText2, u"after"_s);
}

// The plain search record of a word (not relaxed, or ending in a dot) is what InitFindOptions makes of a
// record that served another search before.
TEST(WordLookup, PlainSearchRecordIsTheInitialisedOne) {
    LookupRun run;
    run.pair.main({u"kind_4 freundlich"_s});
    run.start();
    TBaseExprWord* word = run.lookUp(u"kind"_s, false);
    // The rows cover both ways into the plain record: the strict ones, a capitalised and a null
    // text among them, and "etc.", which is relaxed but ends in a dot.
    const struct {
        QString text;
        bool relaxed;
    } cases[] = {{u"kind"_s, false}, {u"Kind"_s, false}, {u"etc."_s, true}, {QString(), false}};
    for (const auto& c : cases) {
        const TDictFindOptions plain = word->PrepareFindOptions(c.text, c.relaxed, true, true);
        TDictFindOptions used;
        // Fills the record with a search that has its switches on, and the lines after it put
        // something into the result fields too. Whatever InitFindOptions failed to reset would
        // then differ from the plain record.
        InitFindOptionsEx(u"other"_s, true, true, true, std::bitset<16>().set(5), true, true, used);
        used.Suffix = used.SurfaceWord = used.RuleInputWord = used.BaseKey = u"x"_s;
        used.TextBefore = used.TextAfter = used.WordsBefore = used.WordsAfter = u"x"_s;
        used.AppliedRuleKinds.set(1);
        used.Features.set(21);
        used.ResultFlags.set(12);
        used.GenderCode = 2;
        used.Degree = 2;
        used.ArchaicFormTest = true;
        InitFindOptions(c.text, false, used);
        EXPECT_EQ(plain.Word, used.Word);
        EXPECT_EQ(plain.Index, used.Index);
        // The texts are compared in pairs, in each of which the used side held "x" before it was
        // initialised.
        for (const auto& [a, b] : {std::pair(plain.Suffix, used.Suffix), std::pair(plain.SurfaceWord, used.SurfaceWord),
                                   std::pair(plain.RuleInputWord, used.RuleInputWord),
                                   std::pair(plain.BaseKey, used.BaseKey), std::pair(plain.TextBefore, used.TextBefore),
                                   std::pair(plain.TextAfter, used.TextAfter),
                                   std::pair(plain.WordsBefore, used.WordsBefore),
                                   std::pair(plain.WordsAfter, used.WordsAfter)})
            EXPECT_EQ(a, b) << c.text.toStdString();
        // The remaining fields are compared one by one, so a failure names the field. A field
        // added to the record needs a line here and a value among those set above.
        EXPECT_EQ(plain.CapitalStartAllowed, used.CapitalStartAllowed);
        EXPECT_EQ(plain.FirstLetterCaseIgnored, used.FirstLetterCaseIgnored);
        EXPECT_EQ(plain.CaseIgnored, used.CaseIgnored);
        EXPECT_EQ(plain.RequestFlags, used.RequestFlags);
        EXPECT_EQ(plain.DerivedAnalysis, used.DerivedAnalysis);
        EXPECT_EQ(plain.PrefixAnalysis, used.PrefixAnalysis);
        EXPECT_EQ(plain.AppliedRuleKinds, used.AppliedRuleKinds);
        EXPECT_EQ(plain.GenderCode, used.GenderCode);
        EXPECT_EQ(plain.Degree, used.Degree);
        EXPECT_EQ(plain.Features, used.Features);
        EXPECT_EQ(plain.ResultFlags, used.ResultFlags);
        EXPECT_EQ(plain.ArchaicFormTest, used.ArchaicFormTest);
    }
}

TEST(WordLookup, InitFindOptionsFromSettingsByLanguage) {
    struct Case {
        int language;
        std::function<void(TTransOptions&)> change;
        bool archaic;
        std::vector<int> flags;
        bool firstLetter;
    };
    // Each row lists the bits that must be set in the request. For English the archaic argument
    // alone sets none, the option EnArchaicText sets 5, and both together set 5 and 6. Switching
    // TranslateCapitalized off clears the first-letter freedom for French but not for German.
    const Case cases[] = {
        {LanguagePolish, {}, false, {3, 4}, true},
        {LanguageEnglish, {}, true, {}, true},
        {LanguageEnglish, [](TTransOptions& o) { o.EnArchaicText = true; }, false, {5}, true},
        {LanguageEnglish, [](TTransOptions& o) { o.EnArchaicText = true; }, true, {5, 6}, true},
        {LanguageGerman,
         [](TTransOptions& o) {
             o.TranslateCapitalized = false;
             o.DeWritingSS = false;
             o.DeArchaicText = true;
         },
         false,
         {9, 10, 11, 12},
         true},
        {LanguageFrench, [](TTransOptions& o) { o.TranslateCapitalized = false; }, false, {1, 13}, false},
        {LanguageFrench, [](TTransOptions& o) { o.FrNoAccents = true; }, false, {1, 2, 13}, true},
        {LanguageItalian, [](TTransOptions& o) { o.ItNoAccents = true; }, false, {1, 2, 14}, true},
        {LanguageSpanish, {}, false, {1, 2}, true},
        {LanguageRussian, {}, false, {}, true},
    };
    for (const Case& c : cases) {
        TTransOptions options;
        if (c.change) c.change(options);
        TDictFindOptions request;
        // The suffix and the gender code are left over from an earlier search. The initialisation
        // must bring them back to empty and -1, as the checks at the end of the loop show.
        request.Suffix = u"÷1"_s;
        request.GenderCode = 3;
        InitFindOptionsFromSettings(c.language, u"word"_s, true, options, c.archaic, request);
        // The set is built from the listed bits and compared as a whole, so a flag too many fails
        // just like a missing one.
        std::bitset<16> want;
        for (int f : c.flags)
            want.set(size_t(f));
        EXPECT_EQ(request.RequestFlags, want) << c.language;
        EXPECT_EQ(request.FirstLetterCaseIgnored, c.firstLetter) << c.language;
        EXPECT_TRUE(request.CaseIgnored);
        EXPECT_TRUE(request.CapitalStartAllowed);
        EXPECT_EQ(request.Word, u"word"_s);
        EXPECT_TRUE(request.Suffix.isEmpty());
        EXPECT_EQ(request.GenderCode, -1);
        EXPECT_EQ(request.ArchaicFormTest, c.archaic);
    }
}

// A reading with subentries given as (code, label, r-flag); each has one meaning.
void setSubentries(TBaseExprWord& word, const std::vector<std::tuple<QString, QString, bool>>& subs) {
    // Replaces whatever readings the word had with a single one, which is why the callers can ask
    // for reading 0. Add returns the index of the new item, and GetItem turns it into the
    // reference that is filled.
    word.Meanings.Clear();
    TMeaning& m = word.Meanings.GetItem(word.Meanings.Add());
    for (const auto& [code, label, r] : subs) {
        TTransDictionarySubentry* s = m.Entry.Subentries.Items(m.Entry.Subentries.Add());
        s->Code = code;
        s->Label = label;
        s->RMarked = r;
        // One meaning is enough, but it is needed: a subentry without any is passed over by
        // FindSubentry.
        s->Meanings.Add();
    }
}

TEST(WordLookup, FindSubentryByVerbFeatures) {
    LookupRun run(LanguageGerman, LanguageEnglish);
    run.start();
    // The word is made a verb by hand, since its category decides which subentries are considered:
    // those with code 4 here, the German code for verbs.
    run.builder->word(u"lassen"_s, ClassNotSet, CatVerb);
    TBaseExprWord* word = run.builder->last();
    // By index these are the one with the r-flag, the one labelled "*C", the plain verb and the
    // noun. A verb without features skips the first two and takes 2, the features for reflexive
    // use lead to 0, and FeatWantsCTSubentry leads to 1.
    const std::vector<std::tuple<QString, QString, bool>> subs = {{u"4"_s, u"*r"_s, true},
                                                                  {u"4"_s, u"*C"_s, false},
                                                                  {u"4"_s, QString(), false},
                                                                  {u"0"_s, QString(), false}};
    struct Case {
        const char* name;
        std::optional<TFeature> feature;
        int expected;
    };
    const Case cases[] = {{"none", std::nullopt, 2},
                          {"83", FeatWantsCTSubentry, 1},
                          {"67", FeatReflexiveVerb, 0},
                          {"82", FeatReflexiveSubentry, 0}};
    for (const Case& c : cases) {
        // Subentries and features are set afresh, so that no case builds on what the one before it
        // left.
        setSubentries(*word, subs);
        word->Features.reset();
        if (c.feature) word->AddFeature(*c.feature);
        EXPECT_EQ(word->FindSubentry(0, false, 0, 0), c.expected) << c.name;
    }
    word->Features.reset();
    // No plain verb subentry: -1 without fallback, the first verb subentry with it.
    setSubentries(*word, {{u"4"_s, u"*r"_s, true}, {u"4"_s, u"*T"_s, false}});
    EXPECT_EQ(word->FindSubentry(0, false, 0, 0), -1);
    // The last argument allows the fallback, which gives up the demand for a plain subentry and
    // takes the first one of the verb.
    EXPECT_EQ(word->FindSubentry(0, false, 0, 1), 0);
    // Subentries without meanings never qualify.
    setSubentries(*word, {{u"4"_s, QString(), false}, {u"4"_s, QString(), false}});
    word->Meanings.GetItem(0).Entry.Subentries.Items(0)->Meanings.Clear();
    EXPECT_EQ(word->FindSubentry(0, false, 0, 0), 1);
    // With feature 83 and no "*C"/"*T" subentry, the relaxed search takes the plain one.
    setSubentries(*word, {{u"4"_s, u"*r"_s, true}, {u"4"_s, QString(), false}});
    word->AddFeature(FeatWantsCTSubentry);
    EXPECT_EQ(word->FindSubentry(0, false, 0, 0), -1);
    EXPECT_EQ(word->FindSubentry(0, true, 0, 0), 1);
    // A noun word takes the first noun subentry; out of range -1.
    word->Features.reset();
    // The same readings are now judged for a noun, so code 0 is wanted and the verb subentry at
    // index 0 is passed over.
    word->Category = CatNoun;
    setSubentries(*word, {{u"4"_s, QString(), false}, {u"0"_s, QString(), false}});
    EXPECT_EQ(word->FindSubentry(0, false, 0, 0), 1);
    // There is just one reading, so index 3 does not exist and the answer is -1, the same as for
    // no match.
    EXPECT_EQ(word->FindSubentry(3, false, 0, 0), -1);
}

TEST(WordLookup, ReadingOperations) {
    LookupRun run;
    run.start();
    run.builder->word(u"lead"_s);
    TBaseExprWord* word = run.builder->last();
    const TWordClass noun = WordClassFromCode(GrammarCodeToWordType(u"0", LanguageEnglish, true, true));
    const TWordClass verb = WordClassFromCode(GrammarCodeToWordType(u"6", LanguageEnglish, true, true));
    // The category is derived from the class, so the two agree in each reading as they would after
    // a lookup.
    auto add = [&](const QString& key, TWordClass wordClass, int kind = DictKindMain) {
        TMeaning& m = word->Meanings.GetItem(word->Meanings.Add());
        m.BaseForm = key;
        m.WordClass = wordClass;
        m.Category = CategoryOfClass(wordClass, LanguageEnglish);
        m.DictionaryKind = kind;
    };
    add(u"lead"_s, noun);
    add(u"led"_s, verb);
    // Copies base form and class of the first reading into the word and marks it as having a
    // chosen reading.
    word->ApplyFirstMeaning();
    EXPECT_EQ(word->BaseForm, u"lead"_s);
    EXPECT_EQ(word->WordClass, noun);
    EXPECT_EQ(word->ReadingChosen, 1);
    // The result follows the order of the readings: -1 while the noun comes before the verb, and 1
    // after the verb has been brought to the front.
    EXPECT_EQ(word->CompareCategories(CatNoun, CatVerb), -1);
    EXPECT_TRUE(word->HasMeaningOfCategory(CatVerb));
    // Choosing a reading also moves it to index 0, and the word takes over its class.
    EXPECT_TRUE(word->SelectMeaningByBaseForm(u"led"_s, false));
    EXPECT_EQ(word->Meanings.GetItem(0).BaseForm, u"led"_s);
    EXPECT_EQ(word->WordClass, verb);
    EXPECT_EQ(word->CompareCategories(CatNoun, CatVerb), 1);
    // No reading has this category, so the call reports false and the next check starts from an
    // unchanged word.
    EXPECT_FALSE(word->ChooseMeaningOfCategory(CatNone));
    EXPECT_TRUE(word->ChooseMeaningOfCategory(CatNoun));
    EXPECT_EQ(word->BaseForm, u"lead"_s);
    // With true as the second argument the base form changes to "led" while the class of the word
    // stays that of the noun chosen before.
    EXPECT_TRUE(word->ChooseMeaningOfClass(WordClassSetOf({verb}), true));
    EXPECT_EQ(word->BaseForm, u"led"_s);
    EXPECT_EQ(word->WordClass, noun); // class kept
    word->DeleteMeaningsOfCategory(CatVerb);
    EXPECT_EQ(word->Meanings.GetCount(), 1);
    EXPECT_EQ(word->BaseForm, u"lead"_s); // the first reading went: the next is applied
    word->SelectMeaning(5, false);        // out of range: back to no reading
    // An index that does not exist is not ignored: it drops the remaining reading too, so a caller
    // must check the range if it wants to keep them.
    EXPECT_EQ(word->Meanings.GetCount(), 0);
    EXPECT_EQ(word->ReadingChosen, 0);
}

// Every field of a reading as text, null texts told from empty ones, the entry's lists by what they hold.
QString everyField(const TMeaning& m) {
    // Qt treats a null and an empty text as equal when it compares them, so the difference has to
    // be written out to be seen.
    const auto text = [](const QString& t) { return t.isNull() ? u"<null>"_s : u'"' + t + u'"'; };
    QStringList fields;
    for (const qint32 number :
         {m.DictionaryKind, m.EntryIndex, m.Priority, ClassCode(m.WordClass), m.SubClass, qint32(m.Category),
          m.Gender, m.TargetFormCode, m.TargetGenderCode, m.Number, m.TargetNumberCode, m.PersonNumber,
          m.DeclensionState, m.FormCode, CaseCode(m.TargetCaseCode), m.ExtraCode, m.SubentryIndex,
          m.SecondSubentryIndex, m.Degree})
        fields << QString::number(number);
    for (const QString* t : {&m.BaseForm, &m.Labels, &m.FormText, &m.CaseDigits})
        fields << text(*t);
    // The sets are written bit by bit in full, which shows a bit that has moved to another place.
    for (const FeatureSet* set : {&m.FormSets[0], &m.FormSets[1], &m.FormSets[2], &m.Features, &m.Features2})
        fields << QString::fromStdString(set->to_string());
    const TTransDictionaryEntry& e = m.Entry;
    for (const QString* t :
         {&e.Headword, &e.HeadwordBracket, &e.BraceTags, &e.AuxText, &e.HeadwordTail, &e.Keyword})
        fields << text(*t);
    fields << QString::number(e.Index) << QString::number(e.DictionaryKind)
           << QString::fromStdString(e.Features.to_string())
           << QString::number(e.Modified) + QString::number(e.Edited) + QString::number(e.NoPriorityA) +
                  QString::number(e.NoPriorityB) + QString::number(e.Visible);
    // Subentries appear by their codes alone and the other two lists by their counts. That entries
    // share their content is checked separately by EntriesShareEverything.
    for (int i = 0; i < e.Subentries.Count(); ++i)
        fields << u"sub "_s + e.Subentries.Items(i)->Code;
    fields << QString::number(e.ExtraSubentries.Count()) << QString::number(e.Phrases.Count());
    return fields.join(u'|');
}

// A reading kept compact for the run's lookup answers gives back every field as TMeaning::Assign copies
// it, over a reading that held anything before: the fresh one, one with every field set, texts empty but
// not null, and one with a feature set only in part.
TEST(KeptReading, GivesBackEveryFieldAsACopy) {
    // Gives the fields values other than those of a fresh reading, so one that is not carried over
    // shows. A field added to TMeaning has to be set here and written in everyField, or its loss
    // goes unnoticed.
    const auto everySet = [](TMeaning& m) {
        m.DictionaryKind = 3;
        m.EntryIndex = 4711;
        m.Priority = 77;
        m.BaseForm = u"house"_s;
        m.WordClass = ClassEnVerbBase;
        m.SubClass = 12;
        m.Category = CatPreposition;
        m.Labels = u"<a><b>"_s;
        m.Gender = 2;
        m.TargetFormCode = 8;
        m.FormText = u"houses"_s;
        m.TargetGenderCode = 3;
        m.Number = 1;
        m.TargetNumberCode = 2;
        m.PersonNumber = 6;
        m.DeclensionState = 1;
        m.FormCode = 33;
        m.TargetCaseCode = CaseAccusative;
        m.ExtraCode = 9;
        // The three sets get a low, a middle and a high bit, so that a compact form which cuts off
        // either end would lose one of them.
        m.FormSets[0].set(0);
        m.FormSets[1].set(128);
        m.FormSets[2].set(255);
        m.SubentryIndex = 1;
        m.SecondSubentryIndex = 2;
        m.Features.set(7).set(200);
        m.Features2.set(31);
        m.Degree = 2;
        m.CaseDigits = u"14"_s;
        m.Entry.Headword = u"house"_s;
        m.Entry.Index = 4711;
        m.Entry.HeadwordBracket = u"(n)"_s;
        m.Entry.BraceTags = u"T"_s;
        m.Entry.AuxText = u"aux"_s;
        m.Entry.HeadwordTail = u"~2"_s;
        m.Entry.Keyword = u"key"_s;
        m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = u"0"_s;
        m.Entry.ExtraSubentries.Add();
        m.Entry.Phrases.Add();
        m.Entry.Features.set(4);
        m.Entry.Modified = m.Entry.Edited = m.Entry.NoPriorityA = m.Entry.NoPriorityB = true;
        m.Entry.Visible = false;
    };
    // The first shape leaves the reading as it was made. The texts of the third are empty but not
    // null, and the fourth sets a bit in one feature set while the other stays bare.
    const std::vector<std::function<void(TMeaning&)>> shapes = {
        [](TMeaning&) {},
        everySet,
        [](TMeaning& m) {
            m.BaseForm = m.Labels = m.FormText = m.CaseDigits = u""_s;
            m.Entry.Keyword = u""_s;
        },
        [](TMeaning& m) { m.Features.set(1); },
    };
    // All sixteen pairs of source and target are tried. The target matters because a value it held
    // before must be overwritten even where the source has only the default.
    for (std::size_t from = 0; from < shapes.size(); ++from)
        for (std::size_t over = 0; over < shapes.size(); ++over) {
            TMeaning source;
            shapes[from](source);
            TKeptReading::SharedEntries entries;
            const TKeptReading kept(source, entries);
            TMeaning copied;
            shapes[over](copied);
            // The ordinary copy, made over the same starting shape, is the yardstick for the
            // compact one.
            copied.Assign(source);
            TMeaning given;
            shapes[over](given);
            kept.AssignTo(given);
            EXPECT_EQ(everyField(given), everyField(copied)) << from << " over " << over;
            // Equal content is not enough: the reading given back must share the entry's lists
            // with the source and not hold copies of them.
            EXPECT_TRUE(EntriesShareEverything(given.Entry, source.Entry)) << from;
        }
}

// The readings of one answer share an entry where theirs are alike; an entry changed since (a subentry
// deleted) is kept apart. What is kept outlives the readings and the parsed entry it came from, and a
// reading given from it may write without reaching what is kept.
TEST(KeptReading, AlikeEntriesAreSharedAndOutliveTheirSources) {
    // Held by a pointer so that it can be destroyed before the kept readings are used.
    auto parsed = std::make_unique<TTransDictionaryEntry>();
    parsed->Headword = u"leave"_s;
    for (const QString& code : {u"0"_s, u"6"_s})
        parsed->Subentries.Items(parsed->Subentries.Add())->Code = code;
    TKeptReading::SharedEntries entries;
    std::vector<std::unique_ptr<TKeptReading>> kept;
    {
        TMeanings meanings(LanguageEnglish, LanguageGerman);
        // All three take over the same parsed entry and differ only in their priorities of 50, 51
        // and 52.
        for (int i = 0; i < 3; ++i) {
            TMeaning& m = meanings.GetItem(meanings.Add());
            m.Entry.Assign(*parsed);
            m.Priority = 50 + i;
        }
        // This write separates the third reading from the shared entry, which leaves it with the
        // subentry of code 6 alone.
        meanings.GetItem(2).Entry.Subentries.Delete(0);
        // The same entries collection goes into each construction; it is what lets a later reading
        // find an entry that an earlier one has already kept.
        for (int i = 0; i < 3; ++i)
            kept.push_back(std::make_unique<TKeptReading>(meanings.GetItem(i), entries));
    }
    // With the readings gone at the end of the block above and the parsed entry gone here, what
    // follows can rest only on what was kept.
    parsed.reset();
    // Three readings but two entries: the first two share one, and the third has its own because
    // of the deleted subentry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(kept[0]->Entry(), kept[1]->Entry());
    EXPECT_NE(kept[0]->Entry(), kept[2]->Entry());
    EXPECT_FALSE(kept[0]->SameAs(*kept[1])) << "the priorities differ";
    TMeanings again(LanguageEnglish, LanguageGerman);
    for (const auto& reading : kept)
        reading->AssignTo(again.GetItem(again.Add()));
    // Writes into a reading that was given out. Neither the kept entry nor the second reading,
    // which was given the same one, may change with it.
    again.GetItem(0).Entry.Subentries.Items(0)->Code = u"written"_s;
    EXPECT_EQ(kept[0]->Entry()->Subentries.Items(0)->Code, u"0"_s);
    EXPECT_EQ(again.GetItem(1).Entry.Subentries.Items(0)->Code, u"0"_s);
    EXPECT_EQ(again.GetItem(2).Entry.Subentries.Count(), 1);
    EXPECT_EQ(again.GetItem(2).Entry.Subentries.Items(0)->Code, u"6"_s);
    EXPECT_GT(sizeof(TMeaning), 2 * kept[0]->OwnBytes()) << "kept in less than half a reading's room";
}

// An answer keeps a filtered reading apart only where the filter changed it: one alike to a reading of the
// answer is that reading (and an entry alike is that entry), counted once in the answer's bytes.
TEST(KeptReading, FilteredReadingsShareTheAnswersAlikeReadings) {
    TTransDictionaryEntry parsed;
    parsed.Headword = u"house"_s;
    parsed.Subentries.Items(parsed.Subentries.Add())->Code = u"0"_s;
    TMeanings meanings(LanguageEnglish, LanguageGerman);
    // Two readings with one entry and the priorities 50 and 51, so they share the entry but are
    // not alike themselves.
    for (int i = 0; i < 2; ++i) {
        TMeaning& m = meanings.GetItem(meanings.Add());
        m.Entry.Assign(parsed);
        m.BaseForm = u"house"_s;
        m.Priority = 50 + i;
    }
    const TWordLookupCache::Key key{u"house"_s, 0};
    TWordLookupCache::Answer answer;
    TWordLookupCache::KeepReadings(answer, meanings, 0, false);
    ASSERT_EQ(answer.Readings.size(), 2u);
    EXPECT_EQ(answer.Readings[0]->Entry(), answer.Readings[1]->Entry());
    // Measured before the filtered readings exist, so the difference further down is what they
    // alone add.
    const std::size_t unfiltered = TWordLookupCache::EstimatedBytes(key, answer);
    // Plays the part of the filter: it changes the second reading and leaves the first as it was
    // kept.
    meanings.GetItem(1).Priority = 0;
    TWordLookupCache::KeepReadings(answer, meanings, 0, true);
    ASSERT_EQ(answer.Filtered.size(), 2u);
    // Compares the pointers: the unchanged reading must be the same object, the changed one must
    // be another, and even that one still points to the common entry.
    EXPECT_EQ(answer.Filtered[0], answer.Readings[0]);
    EXPECT_NE(answer.Filtered[1], answer.Readings[1]);
    EXPECT_EQ(answer.Filtered[1]->Entry(), answer.Readings[1]->Entry());
    // The filtered list costs its own storage, counted by capacity because that is what the vector
    // has allocated, plus the one changed reading. The shared reading and the entry are already
    // counted.
    EXPECT_EQ(TWordLookupCache::EstimatedBytes(key, answer) - unfiltered,
              answer.Filtered.capacity() * sizeof(TWordLookupCache::Reading) +
                  answer.Filtered[1]->OwnBytes());
    TMeanings given(LanguageEnglish, LanguageGerman);
    for (const TWordLookupCache::Reading& reading : answer.Filtered)
        reading->AssignTo(given.GetItem(given.Add()));
    // The changed priority comes back from the filtered list, while the first reading, though
    // shared with the unfiltered one, still gives 50.
    EXPECT_EQ(given.GetItem(0).Priority, 50);
    EXPECT_EQ(given.GetItem(1).Priority, 0);
}

} // namespace
} // namespace wf
