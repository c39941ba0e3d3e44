/*
 * Checks how a German compound without an entry of its own is cut into known parts, and what the
 * word holds afterwards. Some tests ask SplitCompound for a single split, others run the
 * SplitCompounds step over a built sentence and look at its words. In a split word the last part
 * supplies the base form and the meanings, while the parts before it are kept with the word and
 * rendered first. Answers about single parts are stored with the run, so repeated and nested
 * splits can use them again.
 */
#include "engine/german/words/compounds.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/word_generation.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::compounds_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

// Joins form, backslash, class character and base form into one reference line, so Kinder is found
// as a form of Kind.
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// The heads and modifiers of the cases below; no entry for any compound.
void fillDictionary(testing::InMemoryPair& pair) {
    // Several entries are there to tempt a wrong split: Bahns and Teig would also cover Bahnsteig,
    // and Bäcker and Ei would cover Bäckerei. The meanings of Frage, Acker, Bauer, frei and jährig
    // differ on purpose from the renderings expected in the built-in test; with equal texts that
    // test could not tell the two sources apart.
    pair.main({u"Haus_13 house"_s,       u"Tür_12 door"_s,
               u"Bahn_12 railway"_s,     u"Steig_11 path"_s,
               u"Teig_11 dough"_s,       u"Zeitung_12 newspaper"_s,
               u"Verlag_11 publisher"_s, u"Arbeit_12 work"_s,
               u"Zimmer_13 room"_s,      u"Schule_12 school"_s,
               u"Buch_13 book"_s,        u"Bäcker_11 baker"_s,
               u"Ei_13 egg"_s,           u"Kind_13 child"_s,
               u"Fenster_13 window"_s,   u"Kfz_13 motor vehicle"_s,
               u"Steuer_12 tax"_s,       u"Same_11 seed"_s,
               u"Maschine_12 machine"_s, u"Bauer_11 peasant"_s,
               u"Acker_11 farmland"_s,   u"Frage_12 query"_s,
               u"Fahrer_11 driver"_s,    u"Lkw_11 lorry"_s,
               u"Platz_11 place"_s,      u"Vorsteher_11 head"_s,
               u"Bahnhof_11 station"_s,  u"Str_12 street"_s,
               u"Schnee_11 snow"_s,      u"weiß_70 white"_s,
               u"Zucker_11 sugar"_s,     u"frei_70 free"_s,
               u"jährig_70 aged"_s,      u"zehn_65 ten"_s,
               u"lax_70 slack"_s})
        .reference({ref(u"Kinder"_s, ClassDeNounLikeMann, u"Kind"_s),
                    ref(u"Bahns"_s, ClassDeGuessedName, u"Bahn"_s),
                    ref(u"Maschinen"_s, ClassDeGuessedName, u"Maschine"_s),
                    ref(u"Bauern"_s, ClassDeNounSingular, u"Bauer"_s)});
}

// With two parts, first is the modifier, second the head and third is empty. With three, the head
// moves to third: Kinderzimmerfenster gives Kinder, Zimmer, Fenster.
struct Split {
    bool found = false;
    // The modifiers text follows the spelling in the compound, not the base form: Schulbuch gives
    // the part Schule but the modifiers text Schul. A linking s is left out, as in Zeitung from
    // Zeitungsverlag.
    QString modifiers, third, second, first;
};

// Asks for one split without running a pass. The text must not be empty, because its first
// character is read to tell whether the word is capitalised. That capital and sentenceStart are
// passed separately, since a capital at the start of a sentence does not mark a noun.
Split splitOf(TExpressionDe& s, int mode, const QString& text, bool sentenceStart = false) {
    Split r;
    // The output arguments run from modifiers and third back to first, all of type QString, so a
    // swapped pair would still compile and show up only as wrong parts.
    r.found = s.SplitCompound(mode, text, int(text.size()), r.modifiers, r.third, r.second, r.first,
                              sentenceStart, text.front().isUpper());
    return r;
}

// "text [modifiers] (part, part)" of word i after the pass.
QString described(TExpressionDe& s, int i) {
    TBaseExprWord* w = s.GetWords()->WordAt(i);
    QString out = w->Text + u" ["_s + w->CompoundPrefix + u"] ("_s;
    // A word that was not split has no Parts list and is described with empty brackets, as in
    // "Hauslax [] ()".
    if (w->Parts)
        for (int k = 0; k < w->Parts->GetCount(); ++k)
            out += (k ? u", "_s : u""_s) + w->Parts->WordAt(k)->Text;
    return out + u")"_s;
}

// Cases for the choice among possible cuts. Bahnsteig must become Bahn and Steig although Bahns
// and Teig are both known. Schulbuch needs the dropped -e restored to find Schule. Bäckerei,
// Kfzsteuer and Eiei are refused although their parts have entries, so known parts alone are not
// enough.
TEST(GermanCompounds, SplitTable) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    // The one-word sentence merely provides an expression to call SplitCompound on; x takes no
    // part in the cases.
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    const struct {
        const char* name;
        QString text;
        bool found;
        QString first, second, third, modifiers;
    } cases[] = {
        {"two nouns", u"Haustür"_s, true, u"Haus"_s, u"Tür"_s, u""_s, u"Haus"_s},
        {"Bahns is passed over before steig", u"Bahnsteig"_s, true, u"Bahn"_s, u"Steig"_s, u""_s, u"Bahn"_s},
        {"linking s after -ung", u"Zeitungsverlag"_s, true, u"Zeitung"_s, u"Verlag"_s, u""_s, u"Zeitung"_s},
        {"linking s", u"Arbeitszimmer"_s, true, u"Arbeit"_s, u"Zimmer"_s, u""_s, u"Arbeit"_s},
        {"linking s before a head", u"Arbeitsplatz"_s, true, u"Arbeit"_s, u"Platz"_s, u""_s, u"Arbeit"_s},
        {"modifier with its -e", u"Schulbuch"_s, true, u"Schule"_s, u"Buch"_s, u""_s, u"Schul"_s},
        {"an -er modifier before ei", u"Bäckerei"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"a vowel-less modifier", u"Kfzsteuer"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"a vowel-less head", u"Hausstr"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"three parts", u"Kinderzimmerfenster"_s, true, u"Kinder"_s, u"Zimmer"_s, u"Fenster"_s,
         u"kinderzimmer"_s},
        {"a known modifier form and a head", u"Bahnhofsvorsteher"_s, true, u"Bahnhof"_s, u"Vorsteher"_s,
         u""_s, u"Bahnhof"_s},
        {"an unknown word", u"Xyzhaus"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"short parts only", u"Eiei"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"an adjective", u"schneeweiß"_s, true, u"Schnee"_s, u"weiß"_s, u""_s, u"schnee"_s},
        {"a noun head does not end a lower-case word", u"haustür"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"an adjective head does not end a noun token", u"Hauslax"_s, false, u""_s, u""_s, u""_s, u""_s},
        {"an adjective head ends a lower-case word", u"hauslax"_s, true, u"Haus"_s, u"lax"_s, u""_s,
         u"haus"_s},
    };
    // The cases share one expression and with it the stored part answers. A case must give the
    // same result whatever cases ran before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Split r = splitOf(s, 1, c.text);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.second, c.second);
        EXPECT_EQ(r.third, c.third);
        EXPECT_EQ(r.modifiers, c.modifiers);
    }
}

// The modifiers whose heads cannot be accepted are passed over untested; a split reads as if they had
// been tested, restarts included: "Hammerein" (found) restarts the search at "Hammerei", where "Hammer"
// is refused before "ei", and "Öls" (found) ends the search before the two-letter "Öl".
TEST(GermanCompounds, SplitsReadAsWithEveryModifierTested) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // Hammerein is an invented headword that covers the beginning of Hammereinzug beyond the real
    // boundary. Together with Öls in the reference dictionary it creates the two situations in
    // which a longer known beginning prevents the obvious split.
    pair.main({u"Hammer_11 hammer"_s, u"Hammerein_11 hammer"_s, u"Einzug_11 entry"_s, u"Öl_13 oil"_s,
               u"Sand_11 sand"_s})
        .reference({ref(u"Öls"_s, ClassDeNounLikeMann, u"Öl"_s)});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    // The first two cases are the counterparts: Hammer, Einzug and Öl can all take part in a
    // split. The two refusals therefore come from the way the search runs and not from a part that
    // is not found.
    const struct {
        const char* name;
        QString text;
        bool found;
        QString first, second;
    } cases[] = {
        {"known parts", u"Sandhammer"_s, true, u"Sand"_s, u"Hammer"_s},
        {"a two-letter modifier", u"Öleinzug"_s, true, u"Öl"_s, u"Einzug"_s},
        {"a restart before ei", u"Hammereinzug"_s, false, u""_s, u""_s},
        {"a three-letter modifier ends the search", u"Ölsand"_s, false, u""_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Split r = splitOf(s, 1, c.text);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.second, c.second);
    }
}

// Runs the whole pass over ten words of which two may be split. Fensterhaus, Türhaus and Hausbahn
// consist of known parts too, so what keeps them whole is their mark or, for Türhaus, the reading
// it already has.
TEST(GermanCompounds, PassSplitsUnknownWords) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    // A call to features or set applies to the word added just before it, so FeatLastName belongs
    // to Schmidthaus and FeatProperName to Hausbahn. Inserting a word shifts the indices used in
    // the checks below.
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"die"_s)
            .word(u"Haustür"_s)
            .word(u"Kinderzimmerfenster"_s)
            .word(u"Schmidthaus"_s)
            .features({FeatLastName})
            .word(u"Fensterhaus"_s)
            .features({FeatKeptUntranslated})
            .word(u"Türhaus"_s)
            .set([](TBaseExprWord& w) { w.LookUp(u"Haus"_s, false, false); })
            .word(u"zwoelf"_s)
            .word(u"Bäckerei"_s)
            .word(u"Annahaus"_s)
            .features({FeatFirstName})
            .word(u"Hausbahn"_s)
            .features({FeatProperName});
    });
    g.runStep(s, testing::germanStep(u"SplitCompounds"));
    TExprWordsDe* words = s.GetWords();
    // The compound keeps its text and reads as its head; its modifiers are its parts, in order.
    EXPECT_EQ(described(s, 1), u"Haustür [Haus] (Haus)"_s);
    TExprWordDe* tuer = words->GetWord(1);
    // The base form is the head as the dictionary writes it, Tür, not the lower-case tür that
    // stands in the compound.
    EXPECT_EQ(tuer->BaseForm, u"Tür"_s);
    ASSERT_GT(tuer->Meanings.GetCount(), 0);
    QString main;
    tuer->GetMainTranslation(true, main);
    EXPECT_EQ(main, u"door"_s);
    EXPECT_EQ(tuer->CapitalizedMark, 0);
    ASSERT_TRUE(tuer->Parts);
    // The modifier is looked up as well and has meanings of its own, which it needs to be rendered
    // before the head.
    EXPECT_GT(tuer->Parts->WordAt(0)->Meanings.GetCount(), 0);
    // Parts lists the modifiers alone. The head Fenster is missing from it because the word itself
    // now stands for the head, as the next check shows.
    EXPECT_EQ(described(s, 2), u"Kinderzimmerfenster [kinderzimmer] (Kinder, Zimmer)"_s);
    EXPECT_EQ(words->GetWord(2)->BaseForm, u"Fenster"_s);
    // Names, untranslated words, words with readings and the never-split list stay as they are.
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) {
        // Both traces of a split are checked, the parts and the modifier text, so a split that was
        // begun and then dropped would be noticed.
        SCOPED_TRACE(i);
        EXPECT_FALSE(words->GetWord(i)->Parts);
        EXPECT_TRUE(words->GetWord(i)->CompoundPrefix.isEmpty());
    }
    EXPECT_EQ(words->GetWord(5)->Text, u"Türhaus"_s);
}

TEST(GermanCompounds, NameLikeNounTokenStaysWhole) {
    // "Der Hauslax ist hier.": a capitalised word inside the sentence is not read as a modifier and an
    // adjective head; it stays an unknown word as written, and its article stays with it.
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // Both haus and lax are known from this dictionary and "hauslax" does split, so the capital
    // inside the sentence is what keeps this word whole.
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build(
        [](SentenceBuilder& b) { b.word(u"Der"_s).word(u"Hauslax"_s).word(u"ist"_s).word(u"hier"_s); });
    g.runStep(s, testing::germanStep(u"SplitCompounds"));
    TExprWordDe* w = s.GetWords()->GetWord(1);
    EXPECT_EQ(described(s, 1), u"Hauslax [] ()"_s);
    EXPECT_EQ(w->Meanings.GetCount(), 0);
    // Either an empty base form or the word as written is accepted; the check rules out a base
    // form taken from a part, such as lax.
    EXPECT_TRUE(w->BaseForm.isEmpty() || w->BaseForm == u"Hauslax"_s) << w->BaseForm.toStdString();
}

// Each setting is tried on the same three words: a two-part compound, a three-part compound and
// one whose beginning is unknown.
TEST(GermanCompounds, Settings) {
    const struct {
        const char* name;
        std::function<void(TSettingsSnapshot&)> change;
        // Expected splits of words 0, 1 and 2 in that order. Switching off three-part splits
        // leaves Kinderzimmerfenster whole; it is not cut into two parts instead.
        bool two, three, permissive;
    } cases[] = {
        {"defaults", {}, true, true, false},
        {"off", [](TSettingsSnapshot& o) { o.DeCompoundsOff = true; }, false, false, false},
        {"no three-part splits", [](TSettingsSnapshot& o) { o.DeCompounds3Off = true; }, true, false, false},
        {"permissive", [](TSettingsSnapshot& o) { o.DeCompoundsAll = true; }, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
        fillDictionary(pair);
        // For the defaults the change is an empty function, so the snapshot is made without any
        // setting altered. Dictionary and sentence list are new in each round, which keeps part
        // answers found under one setting out of the next.
        GermanSentences g(pair.subset(), testing::makeSnapshot(c.change));
        TExpressionDe& s = g.build([](SentenceBuilder& b) {
            b.word(u"Haustür"_s).word(u"Kinderzimmerfenster"_s).word(u"Xyzhaus"_s);
        });
        g.runStep(s, testing::germanStep(u"SplitCompounds"));
        EXPECT_EQ(bool(s.GetWords()->GetWord(0)->Parts), c.two);
        EXPECT_EQ(bool(s.GetWords()->GetWord(1)->Parts), c.three);
        EXPECT_EQ(bool(s.GetWords()->GetWord(2)->Parts), c.permissive);
        if (c.permissive) {
            // Any beginning before a known head; no modifier text of its own.
            EXPECT_EQ(described(s, 2), u"Xyzhaus [] (Xyz)"_s);
            // The unknown Xyz is kept as a part, but base form and meaning still come from the
            // known head.
            EXPECT_EQ(s.GetWords()->GetWord(2)->BaseForm, u"Haus"_s);
        }
    }
}

// Whether a word counts as a noun depends on its capital together with its position, and the same
// letters get opposite answers. Haussame splits inside a sentence and is refused at its start,
// while Hauslax is refused inside and splits at the start.
TEST(GermanCompounds, NounTokenDecidesTheHeadRefusals) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    // "Same" is refused as the head of a word that is no noun token: a capital at the start of a
    // sentence does not make one.
    EXPECT_TRUE(splitOf(s, 1, u"Haussame"_s, false).found);
    // At the start of a sentence the word gets the same answer as the lower-case haussame in the
    // next check.
    EXPECT_FALSE(splitOf(s, 1, u"Haussame"_s, true).found);
    EXPECT_FALSE(splitOf(s, 1, u"haussame"_s, false).found);
    // A noun token ends in a noun; at the start of a sentence the capital says nothing.
    EXPECT_FALSE(splitOf(s, 1, u"Hauslax"_s, false).found);
    const Split initial = splitOf(s, 1, u"Hauslax"_s, true);
    EXPECT_TRUE(initial.found);
    // The head takes over the capital of the compound: Hauslax gives Lax, whereas the lower-case
    // hauslax in the split table gives lax.
    EXPECT_EQ(initial.second, u"Lax"_s);
}

// Some heads get fixed renderings inside a compound in place of the dictionary's own. Hausfrage
// must give "question" and "issue" although the entry for Frage says "query". The renderings
// depend on the target language, and the inflected Bauern keeps the dictionary's "peasant".
TEST(GermanCompounds, BuiltInRenderings) {
    const struct {
        const char* name;
        int target;
        QString text;
        QStringList renderings; // the first meanings of the head, "translation code"
    } cases[] = {
        {"Frage", LanguageEnglish, u"Hausfrage"_s, {u"question"_s, u"issue"_s}},
        {"Acker", LanguageEnglish, u"Hausacker"_s, {u"field"_s}},
        {"frei after a noun", LanguageEnglish, u"zuckerfrei"_s, {u"free from"_s}},
        {"jährig", LanguageEnglish, u"zehnjährig"_s, {u"year-old"_s}},
        {"jährig, Italian", LanguageItalian, u"zehnjährig"_s, {u"anni"_s}},
        {"Bauer as builder", LanguageEnglish, u"Maschinenbauer"_s, {u"farmer"_s, u"builder"_s}},
        // An inflected -bauern keeps the dictionary's renderings (no "meal").
        {"Bauern", LanguageEnglish, u"Maschinenbauern"_s, {u"peasant"_s}},
        {"Bauer, Polish", LanguagePolish, u"Maschinenbauer"_s, {u"chłop *0"_s, u"budowniczy *0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InMemoryPair pair(LanguageGerman, c.target);
        // The same entries with English meanings are used for the Italian and Polish targets too.
        // An expected "anni" or "budowniczy" therefore cannot have come from this dictionary.
        fillDictionary(pair);
        GermanSentences g(pair.subset(), nullptr, c.target);
        TExpressionDe& s = g.build([&](SentenceBuilder& b) { b.word(c.text); });
        g.runStep(s, testing::germanStep(u"SplitCompounds"));
        TExprWordDe* w = s.GetWords()->GetWord(0);
        ASSERT_TRUE(w->Parts);
        ASSERT_GT(w->Meanings.GetCount(), 0);
        const TTransDictionarySubentry* sub = w->Meanings.GetItem(0).Entry.Subentries.Items(0);
        ASSERT_TRUE(sub);
        QStringList got;
        // Compares as many meanings as the case lists, so further ones may follow unnoticed. If
        // there are fewer, the list comes out shorter and the comparison fails.
        for (int k = 0; k < sub->Meanings.Count() && k < c.renderings.size(); ++k) {
            const TTransDictionaryMeaning* m = sub->Meanings.Items(k);
            QString t = m->Translations.join(u' ');
            // For Polish the notes are part of the expected text, so "chłop *0" checks the
            // translation and its code together.
            if (c.target == LanguagePolish) t += u' ' + m->Notes.join(u' ');
            got << t.trimmed();
        }
        EXPECT_EQ(got, c.renderings);
    }
}

// The answer is not a plain count of vowel letters: Zimmer and Kinder are refused with an i and an
// e, while Fenster passes with two e. Haus and Baum, with one diphthong each, are refused as well,
// and Hauptbau with two passes.
TEST(GermanCompounds, TwoVowelsAndPositions) {
    const struct {
        QString text;
        bool two;
    } cases[] = {
        {u"Haus"_s, false},   {u"Häuser"_s, true},  {u"Fenster"_s, true}, {u"Zimmer"_s, false},
        {u"Stift"_s, false},  {u"Kinder"_s, false}, {u"Haupt"_s, false},  {u"Hauptbau"_s, true},
        {u"Zeitung"_s, true}, {u"Café"_s, true},    {u"Baum"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompoundPartHasTwoVowels(c.text), c.two) << c.text.toStdString();
    // Positions count from 1: the fifth character of Haustür is the t, which gives tür. A position
    // past the end gives an empty text, and 0 gives the whole text.
    EXPECT_EQ(TextFromCharacter(u"Haustür"_s, 5), u"tür"_s);
    EXPECT_EQ(TextFromCharacter(u"Haus"_s, 5), u""_s);
    EXPECT_EQ(TextFromCharacter(u"Haus"_s, 0), u"Haus"_s);
}

// Splits the same word twice and counts the stored part answers. An equal count shows that the
// second split asked nothing new, and its result must still be complete.
TEST(GermanCompounds, PartAnswersAreRemembered) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    EXPECT_TRUE(splitOf(s, 1, u"Haustür"_s).found);
    // Checked after the first split because the next line reads through the pointer; ASSERT ends
    // the test here if it is null.
    ASSERT_TRUE(g.list().CompoundParts->Cache);
    const int count = g.list().CompoundParts->Cache->Count();
    EXPECT_GT(count, 0);
    const Split again = splitOf(s, 1, u"Haustür"_s);
    EXPECT_TRUE(again.found);
    // The outputs have to be filled from stored answers too, so the head is compared again and not
    // just the success of the split.
    EXPECT_EQ(again.second, u"Tür"_s);
    EXPECT_EQ(g.list().CompoundParts->Cache->Count(), count);
    // The reference dictionary is left unlinked.
    EXPECT_TRUE(pair.subset()->ReferenceDictionary->LinkedDictionaries.isEmpty());
}

// A list nested under a word of the run, made before the run's first part test (a text is split before
// its sentences are analysed), keeps its part answers where the run keeps them.
TEST(GermanCompounds, NestedListSharesThePartAnswersOfTheRun) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    TExpressionDe& outer = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    TExpressions nested(g.list());
    // The nested list must share the holder of the answers from the moment it is made, while no
    // split has been tried yet. Had it copied a still empty cache, the two lists would go on to
    // fill separate ones.
    ASSERT_EQ(nested.CompoundParts, g.list().CompoundParts);
    nested.SplitText(u"x."_s, true, 0, QString(), QString(), false, -1);
    auto* inner = dynamic_cast<TExpressionDe*>(nested.GetItem(0));
    ASSERT_NE(inner, nullptr);
    // The first split is made in the nested sentence, yet the answers are then looked for in the
    // outer list.
    EXPECT_TRUE(splitOf(*inner, 1, u"Haustür"_s).found);
    ASSERT_TRUE(g.list().CompoundParts->Cache);
    const int count = g.list().CompoundParts->Cache->Count();
    EXPECT_GT(count, 0);
    // Now the outer sentence splits the same word. The unchanged count in the next check shows
    // that the nested sentence's answers served for it.
    EXPECT_EQ(splitOf(outer, 1, u"Haustür"_s).second, u"Tür"_s);
    EXPECT_EQ(g.list().CompoundParts->Cache->Count(), count);
}

// Follows a split word to its output text. Kinder is rendered through its base form Kind as
// "child" and Zimmer as "room", and the head adds "window" at the end.
TEST(GermanCompounds, ModifiersRenderBeforeTheHead) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    fillDictionary(pair);
    GermanSentences g(pair.subset());
    TExpressionDe& s =
        g.build([](SentenceBuilder& b) { b.word(u"das"_s).word(u"Kinderzimmerfenster"_s).after(u""_s); });
    g.runStep(s, testing::germanStep(u"SplitCompounds"));
    TExprWordsDe* words = s.GetWords();
    // Renders the modifiers of word 1 without the head, which makes it possible to tell a wrong
    // modifier from a wrong joining with the head.
    EXPECT_EQ(RenderSubWords(*words, 1, 1, 1, CaseNominative), u"child room"_s);
    TExprWordDe* w = words->GetWord(1);
    // The order matters: the meanings are cut down first, the translations are built from those
    // left, and the last call stores the text that OutputText is compared with.
    w->PruneMeanings();
    w->BuildTranslations();
    w->StoreTranslationText();
    EXPECT_EQ(w->OutputText, u"child room window"_s);
}

} // namespace
} // namespace wf::compounds_test
