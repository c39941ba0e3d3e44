/*
 * Checks how a German word gets its text, class and readings, and which readings are left after
 * filtering and pruning. Sentences come from two sources: build() takes words made by hand, and
 * split() looks real text up in an in-memory dictionary. Several tests turn the resulting words or
 * readings into one string and compare it with a table row, so order, class and spacing are
 * checked at once. The dictionary pair is declared before the sentences that use its subset and so
 * outlives them. One test sets the active step trace, which is shared state and has to be cleared
 * again before the test ends.
 */
#include "engine/german/classes.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "dictionary/lookup/reference_line.h"
#include "engine/german/common/sets.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf::words_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

// Builds one reference line: the inflected form, a backslash, the class written through
// ClassToChar and the base form directly behind it.
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// "text class {features} <before|after> translate" of every word.
QString describe(TBaseExprWords& words) {
    // Only these features are printed, so other marks on a word do not disturb the expected
    // strings. They appear in the order of this array, each followed by a comma, as in "{93,}".
    static const TFeature shown[] = {FeatNoReading, FeatSplitPart, FeatSplitFirstPart, FeatSplitLastPart,
                                     FeatInnenPlural};
    QString out;
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord* w = words.WordAt(i);
        QString features;
        for (TFeature f : shown)
            if (w->HasFeature(f)) features += QString::number(FeatureCode(f)) + u',';
        // A plain "Haus" with a blank behind it becomes "Haus 12 {} <| >; ". The closing "; "
        // follows each word, the last one too, and the token table relies on it to cut the string
        // apart.
        out += w->Text + u' ' + QString::number(ClassCode(w->WordClass)) + u" {"_s + features + u"} <"_s +
               words.GetBeforeAfter(i).GetBefore() + u'|' + words.GetBeforeAfter(i).GetAfter() + u'>' +
               (w->Translate ? u""_s : u" untranslated"_s) + u"; "_s;
    }
    return out;
}

// The words of a sentence "Vorn <token> hinten" after the middle word was given the token's text.
QString retexted(testing::InMemoryPair& pair, const QString& previous, const QString& token) {
    // The middle word starts as "X" and gets its real text only through SetText. The normaliser
    // therefore works on a list in which both neighbours are already in place.
    GermanSentences g(pair.subset());
    TExpressionDe& s =
        g.build([&](SentenceBuilder& b) { b.word(previous).word(u"X"_s).word(u"hinten"_s).after(u""_s); });
    s.GetWords()->WordAt(1)->SetText(token);
    // Setting the text can turn one word into two, so the list is checked for consistency at once.
    // CheckInvariants returns an empty string when there is nothing to report, and otherwise the
    // text that is printed with the failure.
    EXPECT_TRUE(s.GetWords()->CheckInvariants().isEmpty()) << s.GetWords()->CheckInvariants().toStdString();
    return describe(*s.GetWords());
}

// Each row gives one token and the words it must become. The previous word is part of the row
// because a leading hyphen depends on it: "-Halter" after "und" becomes "Halter" alone, while
// after "vor" it is split into "-" and "Halter". The unknown "-Zorbe" is split even after "und".
TEST(GermanNormaliser, TokenTable) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    // The entries decide which branch a token takes. "geht" is a headword and "kommt" has a
    // reference line, so "geht's" and "kommts" are split into verb and "es". The stem "steht" is
    // in neither list, so "steht's" stays one word.
    pair.main({u"Haus_13 house"_s, u"Halter_11 holder"_s, u"Lehrer_11o teacher"_s, u"geht_50i goes"_s,
               u"hinten_69 behind"_s, u"und_62 and"_s, u"vor_61 before"_s})
        .reference({ref(u"kommt"_s, ClassDeVerbFormWithoutPerson, u"kommen"_s)});
    const QString house = u"Haus 12 {}"_s;
    const struct {
        const char* name;
        QString previous;
        QString token;
        QString expected;
    } rows[] = {
        {"quotes", u"vor"_s, u"\u201EHaus\u201C"_s, u"Haus 12 {} <\u201E|\u201C >"_s},
        {"guillemets and ellipsis", u"vor"_s, u"\u00BBHaus\u2026\u00AB"_s,
         u"Haus 12 {} <\u00BB|\u2026\u00AB >"_s},
        {"final dot", u"vor"_s, u"Haus."_s, house + u" <|. >"_s},
        {"final apostrophe", u"vor"_s, u"Haus'"_s, house + u" <|' >"_s},
        {"geht's known", u"vor"_s, u"geht's"_s, u"geht 100 {} <| >; es 250 {93,} <| >"_s},
        {"geht's unknown stem", u"vor"_s, u"steht's"_s, u"steht's 250 {93,} <| >"_s},
        {"kommts", u"vor"_s, u"kommts"_s, u"kommt 250 {93,} <| >; es 250 {93,} <| >"_s},
        {"-Halter after und, found", u"und"_s, u"-Halter"_s, u"Halter 12 {} <| >"_s},
        {"-Halter after und, unknown", u"und"_s, u"-Zorbe"_s,
         u"- -1 {} <|> untranslated; Zorbe 12 {93,} <| >"_s},
        {"-Halter after another word", u"vor"_s, u"-Halter"_s,
         u"- -1 {} <|> untranslated; Halter 12 {} <| >"_s},
        {"LehrerInnen", u"vor"_s, u"LehrerInnen"_s, u"Lehrer 23 {167,} <| >"_s},
        {"Innen alone", u"vor"_s, u"Innen"_s, u"Innen 12 {93,} <| >"_s},
        {"I/O", u"vor"_s, u"I/O"_s, u"I/O 12 {93,} <| >"_s},
        {"slash alone", u"vor"_s, u"/"_s, u"/ -1 {} <| >"_s},
        {"hyphen alone", u"vor"_s, u"-"_s, u"- -1 {} <| > untranslated"_s},
        {"article", u"vor"_s, u"dem"_s, u"dem 250 {} <| >"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString all = retexted(pair, row.previous, row.token);
        // The middle words only: the neighbours stay as they were.
        const QString prefix = row.previous + u' ';
        // The cut below looks for the first "; ", so the string has to begin with the previous
        // word. The assertion ends the test if it does not.
        ASSERT_TRUE(all.startsWith(prefix));
        // Skips the first word with its "; " and then drops the rest from the last "hinten " on,
        // which leaves the middle words with their closing "; ". If "hinten " were missing,
        // lastIndexOf would give -1, the chop would empty the string and the comparison would
        // fail.
        QString middle = all.mid(all.indexOf(u"; "_s) + 2);
        middle.chop(middle.size() - middle.lastIndexOf(u"hinten "_s));
        EXPECT_EQ(middle.toStdString(), (row.expected + u"; "_s).toStdString());
    }
}

// Here the retexted word has a comma behind it, so the test can see where the old spacing goes
// when one word becomes two.
TEST(GermanNormaliser, InnerWordRetextedKeepsEsBehindIt) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"geht_50i goes"_s, u"hinten_69 behind"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"so"_s).word(u"X"_s).after(u", "_s).word(u"hinten"_s).after(u"!"_s);
    });
    s.GetWords()->WordAt(1)->SetText(u"geht's"_s);
    // "geht's" fills two places, so "hinten" moves from index 2 to index 3. The ", " that stood
    // behind the old word goes to "es", the last of the new words, and "geht" gets a plain blank.
    EXPECT_EQ(testing::wordTexts(*s.GetWords()), (QStringList{u"so"_s, u"geht"_s, u"es"_s, u"hinten"_s}));
    EXPECT_EQ(s.GetWords()->GetBeforeAfter(1).GetAfter(), u" "_s);
    EXPECT_EQ(s.GetWords()->GetBeforeAfter(2).GetAfter(), u", "_s);
    EXPECT_EQ(s.GetWords()->GetBeforeAfter(3).GetAfter(), u"!"_s);
    // An inner word with a final dot keeps the dot behind itself.
    s.GetWords()->WordAt(0)->SetText(u"Zorbe."_s);
    EXPECT_EQ(s.GetWords()->WordAt(0)->Text, u"Zorbe"_s);
    // The dot taken from the text is placed in front of the blank that already followed the word,
    // which gives ". ". The end mark behind "hinten" must stay as it was.
    EXPECT_EQ(s.GetWords()->GetBeforeAfter(0).GetAfter(), u". "_s);
    EXPECT_EQ(s.GetWords()->GetBeforeAfter(3).GetAfter(), u"!"_s);
}

// GetWord makes the word it returns the current one. Outside the range, here -1 and 2 in a
// sentence of two words, it returns an empty placeholder and leaves the current word alone.
TEST(GermanWordList, PlaceholdersAndCurrentItems) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Das"_s, ClassDePossessive, CatDeterminer)
            .word(u"Haus"_s, ClassDeNounLikeMann, CatNoun)
            .group(0, 1, GroupTypeNoun, KindSubject);
    });
    TExprWordsDe* words = s.GetWords();
    TExprWordDe* second = words->GetWord(1);
    EXPECT_EQ(words->CurrentWord, second);
    for (int i : {-1, 2}) {
        TExprWordDe* placeholder = words->GetWord(i);
        EXPECT_NE(placeholder, second);
        EXPECT_TRUE(placeholder->Text.isEmpty());
        EXPECT_EQ(words->CurrentWord, second);
        // The queries on the sentence accept the same indexes and answer false or -1. A rule may
        // therefore ask about the neighbour before the first or behind the last word without
        // checking the range first.
        EXPECT_FALSE(s.IsVerbForm(i, false));
        EXPECT_FALSE(s.IsBareAdjective(i));
        EXPECT_EQ(s.FindClauseSubjectDe(i, true, true), -1);
    }
    // Groups follow the same pattern: GetGroup(0) makes the group current, while GetGroup(5), with
    // only one group built, returns one that IsRealGroup rejects and keeps the current group.
    TExprGroupDe* group = words->GetGroup(0);
    EXPECT_EQ(words->CurrentGroup, group);
    EXPECT_EQ(group->GetWordAt(1), second);
    EXPECT_EQ(second->GetGroupDe(), group);
    EXPECT_TRUE(group->IsSubjectKind());
    EXPECT_FALSE(group->IsPrepositionalKind());
    TExprGroupDe* empty = words->GetGroup(5);
    EXPECT_FALSE(words->IsRealGroup(empty));
    EXPECT_EQ(words->CurrentGroup, group);
}

// Passing ClassNotSet makes SetWordClass guess from the text. The capitalised "Zorbe" becomes a
// name and noun, while "zorbig" and the empty text become adverbs, so the guess must also work
// without a first letter. For the noun the guess puts 255 into the gender set as well.
TEST(GermanWord, GuessedClasses) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"Zorbe"_s).word(u"zorbig"_s).word(u""_s); });
    TExprWordsDe* words = s.GetWords();
    const struct {
        int index;
        TWordClass wordClass;
        TCategory category;
    } rows[] = {
        {0, ClassDeGuessedName, CatNoun}, {1, ClassDeAdverb, CatAdverb}, {2, ClassDeAdverb, CatAdverb}};
    for (const auto& row : rows) {
        TExprWordDe* w = words->GetWord(row.index);
        w->SetWordClass(ClassNotSet);
        EXPECT_EQ(w->WordClass, row.wordClass) << row.index;
        EXPECT_EQ(w->Category, row.category) << row.index;
        EXPECT_TRUE(w->Guessed);
    }
    EXPECT_TRUE(InSet(words->GetWord(0)->Genders, 255));
    // A class with the pronoun or determiner mark keeps the forced category.
    TExprWordDe* w = words->GetWord(1);
    // The mark has to be on the word before the class is set, since SetWordClass reads it when it
    // chooses the category. The class says pronoun but the mark makes the category determiner.
    // Giving an explicit class also clears the Guessed flag the loop above had left on this word.
    w->AddFeature(FeatUsedAsDeterminer);
    w->SetWordClass(ClassDePersonalPronoun);
    EXPECT_EQ(w->Category, CatDeterminer);
    EXPECT_FALSE(w->Guessed);
}

// A word with readings made by hand: (store, entry, class, priority, base form).
struct Reading {
    // Store and entry number together identify a dictionary entry. Readings with 0 and 7 belong to
    // the same one, while 6 and 7 name an entry in another store.
    int kind;
    int entry;
    TWordClass wordClass;
    int priority;
    QString base;
};

// The readings are appended to the first word and older ones are not removed, so the function
// needs a freshly built sentence. Only the listed fields are filled in; the entry itself stays at
// its defaults.
TExprWordDe* wordWithReadings(TExpressionDe& s, const std::vector<Reading>& readings) {
    TExprWordDe* w = s.GetWords()->GetWord(0);
    for (const Reading& r : readings) {
        TMeaning& m = w->Meanings.GetItem(w->Meanings.Add());
        m.DictionaryKind = r.kind;
        m.EntryIndex = r.entry;
        m.WordClass = r.wordClass;
        m.Priority = r.priority;
        m.BaseForm = r.base;
    }
    return w;
}

// In the tests with handmade readings the base forms serve as labels, so the joined string shows
// which readings survived and in what order.
QString baseForms(TExprWordDe& w) {
    QStringList forms;
    for (int i = 0; i < w.Meanings.GetCount(); ++i)
        forms << w.Meanings.GetItem(i).BaseForm;
    return forms.join(u',');
}

// Two readings are duplicates when store, entry and class agree, and then the one with the lower
// priority goes, whichever comes first. Equal priorities keep both. The last row checks the
// sorting: from 20, 60, 100 in store 4 and 60, the result is "user", then the two with 60 in their
// given order, then 20.
TEST(GermanWord, DuplicatesAndOrder) {
    GermanSentences g;
    const struct {
        const char* name;
        std::vector<Reading> readings;
        QString expected;
    } rows[] = {
        {"100/50 keeps the first",
         {{0, 7, ClassDeNounLikeMann, 100, u"a"_s}, {0, 7, ClassDeNounLikeMann, 50, u"b"_s}},
         u"a"_s},
        {"50/100 keeps the second",
         {{0, 7, ClassDeNounLikeMann, 50, u"a"_s}, {0, 7, ClassDeNounLikeMann, 100, u"b"_s}},
         u"b"_s},
        {"50/50 keeps both",
         {{0, 7, ClassDeNounLikeMann, 50, u"a"_s}, {0, 7, ClassDeNounLikeMann, 50, u"b"_s}},
         u"a,b"_s},
        {"other class keeps both",
         {{0, 7, ClassDeNounLikeMann, 100, u"a"_s}, {0, 7, ClassDeSuperlative, 50, u"b"_s}},
         u"a,b"_s},
        {"other store keeps both",
         {{0, 7, ClassDeNounLikeMann, 100, u"a"_s}, {6, 7, ClassDeNounLikeMann, 50, u"b"_s}},
         u"a,b"_s},
        {"user first, then falling priority, ties in order",
         {{0, 1, ClassDeNounLikeMann, 20, u"low"_s},
          {0, 2, ClassDeNounLikeMann, 60, u"high"_s},
          {4, 3, ClassDeNounLikeMann, 100, u"user"_s},
          {0, 4, ClassDeNounLikeMann, 60, u"high2"_s}},
         u"user,high,high2,low"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new sentence, as the readings of the row before would otherwise still be
        // on the word.
        TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
        TExprWordDe* w = wordWithReadings(s, row.readings);
        w->FilterMeanings();
        EXPECT_EQ(baseForms(*w), row.expected);
    }
}

// Under a step trace the filter names each duplicate reading it drops, as the pruning does.
TEST(GermanWord, TheTraceNamesTheDuplicateReadingDropped) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    TExprWordDe* w = wordWithReadings(
        s, {{0, 7, ClassDeNounLikeMann, 50, u"a"_s}, {0, 7, ClassDeNounLikeMann, 100, u"b"_s}});
    // Only the first reading needs a headword, because it is the one that gets dropped and the
    // trace line quotes the headword of the dropped reading.
    w->Meanings.GetItem(0).Entry.Headword = u"x"_s;
    QStringList blocks;
    TStepTrace trace;
    trace.Write = [&blocks](const QString& text) { blocks << text; };
    // The trace and the list it writes to are locals of this test. The trace is therefore switched
    // off straight after the phase, since a later phase would otherwise write through objects that
    // no longer exist.
    SetActiveStepTrace(&trace);
    RunTracedPhase(s, u"German analysis", u"PruneMeanings", u"german/pruning.cpp",
                   [&] { w->DeleteDuplicateMeanings(); });
    SetActiveStepTrace(nullptr);
    EXPECT_EQ(baseForms(*w), u"b"_s);
    // The blocks are joined before the search, so the test does not depend on how the trace
    // divides its output among calls to Write.
    const QString all = blocks.join(QString());
    EXPECT_TRUE(
        all.contains(u"  rule DeleteDuplicateMeanings 0 x: reading 0 \"x\" c13 dropped: a later reading of "
                     u"the same entry and class has a higher priority\n"_s))
        << all.toStdString();
}

// The word stands at index 2, where a capital letter is a hint at a noun and not just the start of
// the sentence. "Links" has no noun entry of its own, so the noun reading must be reached through
// "Link".
TEST(GermanWord, CapitalisedLinksMayBeTheNounLink) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"links_69 on the left"_s, u"Link_13 link"_s});
    for (bool capital : {true, false}) {
        SCOPED_TRACE(capital);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(capital ? u"Er geht Links."_s : u"Er geht links."_s);
        TExprWordDe* w = s.GetWords()->GetWord(2);
        // With the capital the noun reading has to come first, with gender 1 and normal priority,
        // and the word takes over its base form, class and category. In lower case exactly one
        // reading may be present, which shows that the noun was not added behind the adverb.
        if (capital) {
            EXPECT_EQ(w->BaseForm, u"Link"_s);
            EXPECT_EQ(w->WordClass, ClassDeInnenPlural);
            EXPECT_EQ(w->Category, CatNoun);
            EXPECT_EQ(w->Meanings.GetItem(0).Gender, 1);
            EXPECT_EQ(w->Meanings.GetItem(0).Priority, PriorityNormal);
        } else {
            EXPECT_EQ(w->BaseForm, u"links"_s);
            EXPECT_EQ(w->Meanings.GetCount(), 1);
        }
    }
}

// A word met again in a run takes its readings from the run's lookup cache, from its third time on as
// the filter left them the second time: every occurrence after the first (the sentence start) ends as
// the second, with the same genders and case digits.
TEST(GermanWord, RepeatedWordsTakeWhatTheFilterMadeOfTheirReadings) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Haus_0 house"_s, u"links_69 on the left"_s, u"Link_13 link"_s, u"mit_61 with *51 $3"_s,
               u"Dings_ thing"_s, u"laufen_6t run"_s});
    // Writes out what a reading taken from the cache could lose or change: the word's text, case
    // digits, genders and derived value, then for each reading its main fields, its flags and the
    // subentries with their translations. Comparing two such strings compares the words in depth.
    const auto state = [](TExprWordDe& w) {
        QString out = w.Text + u'|' + w.CaseCodes + u'|' +
                      QString::fromStdString(w.Genders.to_string()).remove(u'0') + u'|' +
                      QString::number(w.DerivedValue);
        for (int i = 0; i < w.Meanings.GetCount(); ++i) {
            const TMeaning& m = w.Meanings.GetItem(i);
            out += u"|%1:%2:%3:%4:%5:%6 "_s.arg(m.BaseForm)
                       .arg(ClassCode(m.WordClass))
                       .arg(CategoryCode(m.Category))
                       .arg(m.Gender)
                       .arg(m.CaseDigits)
                       .arg(QString::fromStdString((m.Features | m.Features2).to_string()).remove(u'0'));
            for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
                const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(s);
                out += u" #"_s + sub->Code;
                for (int k = 0; k < sub->Meanings.Count(); ++k)
                    out += u' ' + sub->Meanings.Items(k)->TranslationsWithNotes();
            }
        }
        return out;
    };
    for (const QString& text : {u"Haus"_s, u"links"_s, u"mit"_s, u"Dings"_s, u"laufen"_s}) {
        SCOPED_TRACE(text.toStdString());
        GermanSentences g(pair.subset());
        // The text is the same word five times, for example "mit mit mit mit mit". Index 0 is left
        // out as the sentence start, index 1 is the model, and indexes 2 to 4 are compared with
        // it.
        TExpressionDe& s = g.split(QStringList(5, text).join(u' '));
        // The count has to be certain before the comparison. Were the sentence shorter, GetWord
        // would hand out empty placeholders, and comparing those with each other would prove
        // nothing.
        ASSERT_EQ(s.GetWords()->GetCount(), 5);
        const QString second = state(*s.GetWords()->GetWord(1));
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(state(*s.GetWords()->GetWord(i)).toStdString(), second.toStdString()) << i;
    }
}

// The entry gives four subentries, "travel", "drive", "ride" and "go", numbered 0 to 3.
// FindSubentry answers with such a number, or with -1 when none fits.
TEST(GermanWord, VerbMarksAndSubentryChoice) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"fahren_50 travel#50 drive#50 ride#50 go"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"fahren"_s);
    TExprWordDe* w = s.GetWords()->GetWord(0);
    ASSERT_EQ(w->Meanings.GetCount(), 1);
    // This is a reference into the word's own reading, so the labels set below, and those changed
    // later in the test, are what MarkVerbMeanings and FindSubentry see.
    TTransDictionaryEntry& entry = w->Meanings.GetItem(0).Entry;
    ASSERT_EQ(entry.Subentries.Count(), 4);
    entry.Subentries.Items(1)->Label = u"*t"_s;
    entry.Subentries.Items(2)->Label = u"*i"_s;
    entry.Subentries.Items(3)->Label = u"*h"_s;
    // The marks are gathered from the labels of the subentries into Features2 of the reading. With
    // "*t", "*i" and "*h" present the reading counts as transitive and intransitive, but not as
    // reflexive.
    w->MarkVerbMeanings();
    const TMeaning& m = w->Meanings.GetItem(0);
    EXPECT_TRUE(InSet(m.Features2, MeaningFlagTransitive));
    EXPECT_TRUE(InSet(m.Features2, MeaningFlagIntransitive));
    EXPECT_FALSE(InSet(m.Features2, MeaningFlagReflexive));
    EXPECT_TRUE(InSet(m.Features, MeaningFlagCodeZero) == false);

    // The fallback value matters only when no subentry suits the verb's marks: the reflexive rows
    // give -1 with 0, and the first subentry with 1. It does not reach across categories, as the
    // noun row stays at -1 in spite of it. A transitive verb gets the unlabelled first subentry,
    // not the "*t" one.
    const struct {
        const char* name;
        std::vector<TFeature> features;
        TCategory category;
        int fallback;
        int expected;
    } rows[] = {
        {"verb without marks: the first verb subentry", {}, CatVerb, 0, 0},
        {"transitive", {FeatTransitive}, CatVerb, 0, 0},
        {"reflexive without a reflexive subentry, no fallback", {FeatReflexiveVerb}, CatVerb, 0, -1},
        {"reflexive without a reflexive subentry, fallback", {FeatReflexiveVerb}, CatVerb, 1, 0},
        {"noun wanted: none", {}, CatNoun, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one word, so the marks of the row before have to be cleared first.
        w->Features.reset();
        for (TFeature f : row.features)
            w->AddFeature(f);
        w->Category = row.category;
        EXPECT_EQ(w->FindSubentry(0, false, 0, row.fallback), row.expected);
    }
    // With reflexive and transitive marks the "*t" subentry, then "*h" as the last resort.
    w->Features.reset();
    w->AddFeature(FeatReflexiveVerb);
    w->AddFeature(FeatTransitive);
    w->Category = CatVerb;
    EXPECT_EQ(w->FindSubentry(0, false, 0, 0), 1);
    w->Features.reset();
    w->AddFeature(FeatReflexiveVerb);
    w->AddFeature(FeatIntransitive);
    // With the intransitive mark the choice moves to "*i" at index 2. Once that label is cleared,
    // the "*t" subentry is still passed over and "*h" at index 3 is taken.
    EXPECT_EQ(w->FindSubentry(0, false, 0, 0), 2);
    entry.Subentries.Items(2)->Label.clear();
    EXPECT_EQ(w->FindSubentry(0, false, 0, 0), 3);
    // Adverbial use takes the last "*d" subentry.
    w->Features.reset();
    w->AddFeature(FeatGermanAdverbialUse);
    entry.Subentries.Items(1)->Label = u"*d"_s;
    entry.Subentries.Items(3)->Label = u"*ad"_s;
    // The labels are now "*d" at index 1 and "*ad" at index 3. The result 3 shows that "*ad"
    // counts for adverbial use as well and that the later subentry wins over the earlier one.
    EXPECT_EQ(w->FindSubentry(0, false, 0, 0), 3);
}

// "Anna" and "Haus" have the same code 13, so the first name can be recognised only by the rest of
// the entry, where "Anna" has a note in parentheses.
TEST(GermanWord, FirstNameEntryAndCategoryQueries) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Anna_13 (imię żeńskie) Anna"_s, u"Haus_13 house"_s, u"klein_70 small"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"Anna Haus klein"_s);
    TExprWordsDe* words = s.GetWords();
    ASSERT_EQ(words->GetCount(), 3);
    EXPECT_TRUE(words->GetWord(0)->IsFirstNameEntry());
    EXPECT_FALSE(words->GetWord(1)->IsFirstNameEntry());
    // FindMeaningOfCategory returns the index of a reading and -1 when there is none. A hit on the
    // first reading is 0, so the result must be compared with -1 and not used as a truth value.
    EXPECT_EQ(words->GetWord(1)->FindMeaningOfCategory(CatNoun, false), 0);
    EXPECT_EQ(words->GetWord(1)->FindMeaningOfCategory(CatVerb, false), -1);
    EXPECT_EQ(words->GetWord(2)->FindMeaningOfCategory(CatAdjective, true), 0);
    EXPECT_EQ(words->GetWord(2)->FindMeaningOfCategory(CategoryFromCode(40), false), -1);
}

} // namespace
} // namespace wf::words_test

namespace wf::words_test {
namespace {

// "kind:subentries:chosen" of every reading of the word after pruning.
QString prunedReadings(TWorkMode mode, bool withUser) {
    // The entry has a subentry under 13 and one under 70, while "Laut" is read as a noun. A count
    // of 1 in the result therefore means that the second subentry was pruned.
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Laut_13 sound#70 loud"_s});
    GermanSentences g(pair.subset(), testing::snapshotForMode(mode));
    TExpressionDe& s = g.split(u"Laut"_s);
    TExprWordDe* w = s.GetWords()->GetWord(0);
    if (withUser) {
        // A user reading in front (the lookup reads no further dictionary after a user hit).
        const int at = w->Meanings.Add();
        // The user reading is a copy of the looked-up one, so both start with the same subentries
        // and differ only in store and priority. The copy is made before the move, while index 0
        // still holds the original.
        w->Meanings.GetItem(at).Assign(w->Meanings.GetItem(0));
        w->Meanings.GetItem(at).DictionaryKind = DictKindUser;
        w->Meanings.GetItem(at).Priority = PriorityUser;
        w->Meanings.Move(at, 0);
    }
    w->PruneMeanings();
    QStringList out;
    for (int i = 0; i < w->Meanings.GetCount(); ++i) {
        const TMeaning& m = w->Meanings.GetItem(i);
        out << QString::number(m.DictionaryKind) + u':' + QString::number(m.Entry.Subentries.Count()) + u':' +
                   QString::number(m.SubentryIndex);
    }
    return out.join(u' ');
}

// The lookup gives a single reading, so the rows without a user reading expect "0:1:0" in both
// groups of modes. The rows with one tell the groups apart: "4:1:0 0:1:0" where both readings
// stay, and "4:1:0" where only the user's does.
TEST(GermanPruning, ModesWithAndWithoutUserMeaning) {
    const struct {
        TWorkMode mode;
        bool user;
        QString expected;
    } rows[] = {
        // Modes 7, 8 and 12 keep every reading, but only subentries of the word's own category.
        {WorkModeProbableSemantic, false, u"0:1:0"_s},
        {WorkModeProbableSemanticSimplified, false, u"0:1:0"_s},
        {WorkModeProbableGrammarSimplified, false, u"0:1:0"_s},
        {WorkModeProbableSemantic, true, u"4:1:0 0:1:0"_s},
        {WorkModeProbableSemanticSimplified, true, u"4:1:0 0:1:0"_s},
        {WorkModeProbableGrammarSimplified, true, u"4:1:0 0:1:0"_s},
        // Modes 0, 13 and 16 keep one reading: the user's, or the first with a chosen subentry.
        {WorkModeContextAutomatic, false, u"0:1:0"_s},
        {WorkModeNonContextAutomatic, false, u"0:1:0"_s},
        {WorkModeNoSpacing, false, u"0:1:0"_s},
        {WorkModeContextAutomatic, true, u"4:1:0"_s},
        {WorkModeNonContextAutomatic, true, u"4:1:0"_s},
        {WorkModeNoSpacing, true, u"4:1:0"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(WorkModeCode(row.mode)) + (row.user ? " with user meaning" : ""));
        EXPECT_EQ(prunedReadings(row.mode, row.user).toStdString(), row.expected.toStdString());
    }
}

// The text has the same word twice, so both cases start from the same entry and differ only in
// what the test changes on the word. FeatNoMeanings must leave the list empty, which shows that
// the fallback tested below does not undo it.
TEST(GermanPruning, NoMeaningsFeatureAndFallback) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Laut_13 sound#70 loud"_s});
    GermanSentences g(pair.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
    TExpressionDe& s = g.split(u"Laut Laut"_s);
    TExprWordDe* gone = s.GetWords()->GetWord(0);
    gone->AddFeature(FeatNoMeanings);
    gone->PruneMeanings();
    EXPECT_EQ(gone->Meanings.GetCount(), 0);
    // A word of a category no subentry has gets its first reading back with the first subentry.
    TExprWordDe* verb = s.GetWords()->GetWord(1);
    verb->Category = CatVerb;
    verb->PruneMeanings();
    // The next checks read the first reading, so the test stops here if the fallback did not bring
    // one back.
    ASSERT_EQ(verb->Meanings.GetCount(), 1);
    EXPECT_EQ(verb->Meanings.GetItem(0).Entry.Subentries.Count(), 1);
    // The subentry that comes back is the noun's, under code 13, although the word is marked as a
    // verb. The fallback takes the first subentry whatever its category and drops the one under
    // 70.
    EXPECT_EQ(verb->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"13"_s);
}

} // namespace
} // namespace wf::words_test
