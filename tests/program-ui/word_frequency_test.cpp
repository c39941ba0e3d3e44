/*
 * Tests the counting of a text's words from the scan to the finished window. A text goes through
 * an edit view into the analysis, which splits it into tokens, looks them up in the main, user and
 * reference dictionaries and counts them as found or not found; the counts are then sorted and
 * written out as lines. The first fixture builds small dictionaries in memory and drives the
 * analysis alone, and a second one derived from it drives the window over the same words.
 * Dictionaries have to be set before a scan, and the kind and options as well. The last test goes
 * through Execute with dictionaries from the fixture environment.
 */
#include "tests/program-ui/function_prompts.h"
#include "program-ui/word_frequency_analysis.h"
#include "program-ui/word_frequency_window.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "platform/ui/text_edit_view.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using Counts = std::vector<std::pair<QString, qint64>>;

// Copies a list into pairs in its own order. Items with an empty text are left out, so the
// expected lists need not mention them.
Counts countsOf(const TWordCountList& list) {
    Counts result;
    for (int i = 0; i < list.Count(); ++i)
        if (!list.Item(i).isEmpty()) result.emplace_back(list.Item(i), list.CountAt(i));
    return result;
}

// Turns counts into one text such as "house=2 book=1 ", so that a failed comparison prints both
// lists readably and a different order fails as well.
std::string show(const Counts& counts) {
    std::string text;
    for (const auto& [item, count] : counts)
        text += item.toStdString() + "=" + std::to_string(count) + " ";
    return text;
}

// An English pair in memory: the main dictionary knows a few words, a proper name, an abbreviation and
// two phrases; the reference forms give plurals and a past tense; the user dictionary holds one phrase.
class WordFrequency : public ::testing::Test {
protected:
    // The stores are filled first and handed to the analysis last. Entries may be written in any
    // order, since fillStore sorts them.
    void SetUp() override {
        setUpStore(mainStore, main, KindMain,
                   {u"book_#1 Buch *31"_s, u"etc._#1 usw."_s, u"house_#1 Haus *324"_s,
                    u"look up_#6 nachschlagen *40t"_s, u"Paris_#1 Paris *34"_s, u"rock_#1 Fels *113"_s,
                    u"take_#6 nehmen *50t"_s, u"well-known_#4 bekannt *70"_s, u"word_#1 Wort *34"_s},
                   u'_');
        // The phrase is held by the user dictionary alone, so finding it proves that this
        // dictionary is searched too.
        setUpStore(userStore, user, KindUser, {u"by and large_#9 im Großen und Ganzen"_s}, u'_');
        // Set up step by step, because setUpStore takes only the main dictionary type.
        referenceStore.SetIdentity(19, KindReference, LanguageEnglish, LanguageGerman);
        references.SetStore(&referenceStore);
        // The numbers 2 and 30 are the codes of these forms. They come back as the counted items
        // in the kind that counts codes.
        fillStore(referenceStore,
                  {BuildReferenceLine(u"books"_s, 2, 0, u"book÷1"_s, false, DefaultReferencePriority),
                   BuildReferenceLine(u"houses"_s, 2, 0, u"house÷1"_s, false, DefaultReferencePriority),
                   BuildReferenceLine(u"took"_s, 30, 0, u"take"_s, false, DefaultReferencePriority)},
                  u'\\');
        analysis.SetDictionaries(&references, &main, &user, LanguageEnglish);
    }

    // Splits each line at the separator into key and value, sorts by the English comparison and
    // joins the line again before adding it. The separator must be the one the store's lines are
    // written with: an underscore for the main and user dictionaries, a backslash for the
    // reference forms.
    static void fillStore(TDictionaryEntriesLocalList& store, const QStringList& lines, QChar separator) {
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
        QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
        SortIndexedEntries(entries, options);
        for (const TIndexedEntry& entry : entries)
            store.Add(entry.Key + separator + entry.Value);
    }

    // The identity has to agree with the kind and languages the dictionary was constructed with.
    static void setUpStore(TDictionaryEntriesLocalList& store, TTransMainDictionary& dictionary, int kind,
                           const QStringList& lines, QChar separator) {
        store.SetIdentity(19, kind, LanguageEnglish, LanguageGerman);
        dictionary.SetStore(&store);
        fillStore(store, lines, separator);
    }

    // Scans the text (paragraph ends as CR) in a kind and joins case variants as the window does; the
    // lists stay in the order the items were met (the sort has its own tests).
    void analyse(const QString& text, int kind) {
        // The edit and its view live only for this call; the results stay in the analysis and can
        // be read afterwards.
        QTextEdit widget;
        TextEditView view(&widget);
        view.setText(text);
        analysis.SetKind(kind);
        // Clear drops the counts of the former run but not the options, nor a stop that was
        // requested: tests set these before calling and rely on them here.
        analysis.Clear();
        analysis.Scan(&view);
        // Only the quick kind needs this step. The kind of all forms already counts different
        // spellings under the first one while scanning.
        if (kind == TWordFrequencyAnalysis::KindQuick && analysis.JoinCase()) analysis.JoinCaseVariants();
    }

    // The stores are declared before the dictionaries and the analysis that point to them, and so
    // are destroyed after them.
    TDictionaryEntriesLocalList mainStore;
    TDictionaryEntriesLocalList userStore;
    TDictionaryEntriesLocalList referenceStore;
    TTransMainDictionary main{KindMain, 1, LanguageEnglish, LanguageGerman};
    TTransMainDictionary user{KindUser, 1, LanguageEnglish, LanguageGerman};
    TTransReferenceDictionary references{KindReference, 2, LanguageEnglish, LanguageGerman};
    TWordFrequencyAnalysis analysis;
};

// The first row shows the rule for full stops. "house." is no entry, so it is tried again as
// "house" and found; "etc." is an entry with its stop and keeps it. The second "house" makes the
// count 2.
TEST_F(WordFrequency, TheScanOfTokens) {
    const struct {
        const char* what;
        QString text;
        bool keepApostrophe;
        Counts found;
        Counts notFound;
    } cases[] = {
        {"a full stop is tried with the word, then without it",
         u"house. etc. house"_s,
         false,
         {{u"house"_s, 2}, {u"etc."_s, 1}},
         {}},
        {"an unknown word is counted once with its stop", u"zorb. zorb"_s, false, {}, {{u"zorb"_s, 2}}},
        {"split after the apostrophe, the rest is the next token",
         u"house's rock'n'roll"_s,
         false,
         {{u"house"_s, 1}, {u"rock"_s, 1}},
         {{u"s"_s, 1}, {u"n"_s, 1}, {u"roll"_s, 1}}},
        {"kept whole with the apostrophe option",
         u"house's rock'n'roll"_s,
         true,
         {},
         {{u"house's"_s, 1}, {u"rock'n'roll"_s, 1}}},
        {"a leading apostrophe is passed over", u"'house"_s, false, {{u"house"_s, 1}}, {}},
        {"a double hyphen separates, a single one joins, a trailing one is dropped",
         u"house--book well-known book- house"_s,
         false,
         {{u"house"_s, 2}, {u"book"_s, 2}, {u"well-known"_s, 1}},
         {}},
        {"two spellings count under the first", u"Word word WORD"_s, false, {{u"Word"_s, 3}}, {}},
        {"unknown spellings too", u"zorb Zorb ZORB"_s, false, {}, {{u"zorb"_s, 3}}},
        {"digits are words without a letter", u"house 42 42"_s, false, {{u"house"_s, 1}}, {}},
    };
    for (const auto& c : cases) {
        // Set for each row, because all rows share one analysis and the option would otherwise
        // carry over from the row before.
        analysis.SetKeepApostrophe(c.keepApostrophe);
        analyse(c.text, TWordFrequencyAnalysis::KindAllForms);
        // Both lists are compared as text, so the order in which the items were met is checked
        // along with the counts.
        EXPECT_EQ(show(countsOf(analysis.Found())), show(c.found)) << c.what;
        EXPECT_EQ(show(countsOf(analysis.NotFound())), show(c.notFound)) << c.what;
    }
}

TEST_F(WordFrequency, ParagraphsAndProgress) {
    // Starts below any real maximum, so a range signal that never came would be noticed.
    std::vector<qint64> positions;
    qint64 maximum = -1;
    QObject::connect(&analysis, &TWordFrequencyAnalysis::progressRange, [&](qint64 m) { maximum = m; });
    QObject::connect(&analysis, &TWordFrequencyAnalysis::progressPosition,
                     [&](qint64 p) { positions.push_back(p); });
    int idles = 0;
    QObject::connect(&analysis, &TWordFrequencyAnalysis::working, [&] { ++idles; });
    // One paragraph without a break.
    analyse(u"house book house"_s, TWordFrequencyAnalysis::KindAllForms);
    EXPECT_EQ(show(countsOf(analysis.Found())), show({{u"house"_s, 2}, {u"book"_s, 1}}));
    // The range is the length of the text: 5 + 1 + 4 + 1 + 5 = 16. With a single paragraph the
    // position goes straight from 0 to the end.
    EXPECT_EQ(maximum, 16);
    EXPECT_EQ(positions, (std::vector<qint64>{0, 16}));
    // Empty paragraphs are passed over: house CR CR CR book.
    positions.clear();
    // Put back to 0, as the first run has already counted here through the same connection.
    idles = 0;
    analyse(u"house\r\r\rbook"_s, TWordFrequencyAnalysis::KindAllForms);
    // Three paragraph ends make four paragraphs, two of them empty. The empty ones run events too,
    // but add no word.
    EXPECT_EQ(idles, 4 + 2) << "events run once per paragraph and once per word looked up";
    EXPECT_EQ(show(countsOf(analysis.Found())), show({{u"house"_s, 1}, {u"book"_s, 1}}));
    EXPECT_EQ(maximum, 12);
    // Each position includes the paragraph end just passed: 5 + 1 = 6, then 7 and 8 for the empty
    // paragraphs, and 8 + 4 = 12 at the end.
    EXPECT_EQ(positions, (std::vector<qint64>{0, 6, 7, 8, 12}));
    // A typographic apostrophe reads as a plain one.
    analysis.SetKeepApostrophe(true);
    // The item is kept with the plain apostrophe, not with the sign that was in the text.
    analyse(u"house’s"_s, TWordFrequencyAnalysis::KindAllForms);
    EXPECT_EQ(show(countsOf(analysis.NotFound())), show({{u"house's"_s, 1}}));
    // Stop is tested before each paragraph.
    analysis.SetStop(true);
    // The stop is requested before the scan starts, so not even the first paragraph is read.
    analyse(u"house\rbook"_s, TWordFrequencyAnalysis::KindAllForms);
    EXPECT_TRUE(analysis.Found().Items().isEmpty());
}

TEST_F(WordFrequency, PhrasesAreOneItem) {
    // A phrase is matched without regard to capitals but keeps the spelling of the text, "Look
    // up". Its words are used up by it: neither "up" nor "large" appears on its own.
    analyse(u"Look up the word by and large."_s, TWordFrequencyAnalysis::KindAllForms);
    EXPECT_EQ(show(countsOf(analysis.Found())),
              show({{u"Look up"_s, 1}, {u"word"_s, 1}, {u"by and large"_s, 1}}));
    EXPECT_EQ(show(countsOf(analysis.NotFound())), show({{u"the"_s, 1}}));
    QStringList found, phrases, notFound;
    // With true the items of several words go into a list of their own; with false they stay among
    // the found words, in the order they were met.
    analysis.OutputLines(true, found, phrases, notFound);
    EXPECT_EQ(found, QStringList{u"word - 1"_s});
    EXPECT_EQ(phrases, (QStringList{u"Look up - 1"_s, u"by and large - 1"_s}));
    EXPECT_EQ(notFound, QStringList{u"the - 1"_s});
    // Emptied so that the second call's lines can be judged by themselves.
    found.clear(), phrases.clear(), notFound.clear();
    analysis.OutputLines(false, found, phrases, notFound);
    EXPECT_EQ(found, (QStringList{u"Look up - 1"_s, u"word - 1"_s, u"by and large - 1"_s}));
    EXPECT_TRUE(phrases.isEmpty());

    // Without the phrase search the words are counted one by one.
    analysis.SetFindPhrases(false);
    // "Look" and "up" now count as unknown words, because the dictionary knows them only together.
    analyse(u"Look up the word"_s, TWordFrequencyAnalysis::KindAllForms);
    EXPECT_EQ(show(countsOf(analysis.NotFound())), show({{u"Look"_s, 1}, {u"up"_s, 1}, {u"the"_s, 1}}));

    // The quick kind counts a phrase once, not its words as well.
    analysis.SetFindPhrases(true);
    // The comma separates the two phrases, and each adds one to the same item. Phrase search is
    // switched on again first, as the analysis still has it off.
    analyse(u"look up, look up"_s, TWordFrequencyAnalysis::KindQuick);
    EXPECT_EQ(show(countsOf(analysis.Found())), show({{u"look up"_s, 2}}));
}

// One text runs through all kinds, so the rows differ only by the way of counting. "took" shows it
// well: it counts as "take" among the base forms, as "took" among all forms and as "30" among the
// codes.
TEST_F(WordFrequency, TheFiveKinds) {
    const QString text = u"Paris took the books. The houses in Paris"_s;
    // The expected code is worked out from the "1" in the entry of "Paris", so the test holds no
    // literal number for it.
    const QString parisCode = QString::number(GrammarCodeToWordType(u"1", LanguageEnglish, true, true));
    // Rows of the quick kind expect nothing in the second list: words the dictionaries lack, such
    // as "the" and "in", go into the first one too. In the row of codes, "books" and "houses"
    // share the code 2, which makes its count 2.
    const struct {
        const char* what;
        int kind;
        bool join;
        Counts found;
        Counts notFound;
    } cases[] = {
        {"standard: base forms",
         0,
         false,
         {{u"Paris"_s, 2}, {u"take"_s, 1}, {u"book"_s, 1}, {u"house"_s, 1}},
         {{u"the"_s, 2}, {u"in"_s, 1}}},
        {"all forms: as typed",
         1,
         false,
         {{u"Paris"_s, 2}, {u"took"_s, 1}, {u"books"_s, 1}, {u"houses"_s, 1}},
         {{u"the"_s, 2}, {u"in"_s, 1}}},
        {"quick: every spelling apart",
         2,
         false,
         {{u"Paris"_s, 2},
          {u"took"_s, 1},
          {u"the"_s, 1},
          {u"books"_s, 1},
          {u"The"_s, 1},
          {u"houses"_s, 1},
          {u"in"_s, 1}},
         {}},
        {"quick: capitals joined into the lower-case spelling",
         2,
         true,
         {{u"Paris"_s, 2}, {u"took"_s, 1}, {u"the"_s, 2}, {u"books"_s, 1}, {u"houses"_s, 1}, {u"in"_s, 1}},
         {}},
        {"codes as numbers",
         3,
         false,
         {{parisCode, 2}, {u"30"_s, 1}, {u"2"_s, 2}},
         {{u"the"_s, 2}, {u"in"_s, 1}}},
        {"names: capitalised words only", 4, false, {{u"Paris"_s, 2}}, {{u"The"_s, 1}}},
    };
    for (const auto& c : cases) {
        // Matters only for the quick kind, the one in which the helper joins spellings.
        analysis.SetJoinCase(c.join);
        analyse(text, c.kind);
        EXPECT_EQ(show(countsOf(analysis.Found())), show(c.found)) << c.what;
        EXPECT_EQ(show(countsOf(analysis.NotFound())), show(c.notFound)) << c.what;
    }
    // Runs the standard kind once more, since the last row left the results of another kind. The
    // map then holds lines of the form "typed form=base form".
    analyse(text, 0);
    EXPECT_TRUE(analysis.FormMap().contains(u"books=book"_s));
    EXPECT_TRUE(analysis.FormMap().contains(u"took=take"_s));
}

TEST_F(WordFrequency, AfterAFullStopANewSentenceBegins) {
    // "Word." ends a sentence, so "Paris" after it is a name and "The" is a sentence start, not a name.
    analyse(u"Word. The book. Paris"_s, TWordFrequencyAnalysis::KindNames);
    // "book" is in neither list, although the dictionary has it: without a capital it isn't
    // considered as a name.
    EXPECT_EQ(show(countsOf(analysis.Found())), show({{u"Word"_s, 1}, {u"Paris"_s, 1}}));
    EXPECT_EQ(show(countsOf(analysis.NotFound())), show({{u"The"_s, 1}}));
}

// The sort isn't stable, and the order of ties is part of what is expected: four equal counts go
// in as a, b, c, d and come out as d, c, a, b. A change to the partitioning shows up here even if
// the counts are still in order.
TEST(WordFrequencySort, HighestCountFirstWithTheFirstElementAsPivot) {
    const struct {
        Counts in;
        Counts out;
    } cases[] = {
        // ties come out in the order the partitions leave them
        {{{u"a"_s, 2}, {u"b"_s, 3}, {u"c"_s, 1}, {u"d"_s, 2}, {u"e"_s, 3}},
         {{u"b"_s, 3}, {u"e"_s, 3}, {u"d"_s, 2}, {u"a"_s, 2}, {u"c"_s, 1}}},
        {{{u"a"_s, 1}, {u"b"_s, 1}, {u"c"_s, 1}, {u"d"_s, 1}},
         {{u"d"_s, 1}, {u"c"_s, 1}, {u"a"_s, 1}, {u"b"_s, 1}}},
        {{{u"a"_s, 5}, {u"b"_s, 4}, {u"c"_s, 3}}, {{u"a"_s, 5}, {u"b"_s, 4}, {u"c"_s, 3}}},
        {{{u"a"_s, 1}, {u"b"_s, 2}, {u"c"_s, 3}}, {{u"c"_s, 3}, {u"b"_s, 2}, {u"a"_s, 1}}},
        {{{u"a"_s, 1}}, {{u"a"_s, 1}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        TWordCountList list;
        for (const auto& [item, count] : c.in)
            list.Append(item, count);
        int partitions = 0;
        TWordFrequencyAnalysis::Sort(list, [&] { ++partitions; });
        EXPECT_EQ(show(countsOf(list)), show(c.out));
        // Looks each count up by its item, which fails if the sort moved counts without their
        // texts or left the lookup with old positions.
        for (const auto& [item, count] : c.out)
            EXPECT_EQ(list.CountOf(item), count) << "items and counts together";
    }
    // Lists in order and reversed (the pivot's worst case), and a long list of few distinct counts.
    for (const bool reversed : {false, true}) {
        TWordCountList many;
        for (int i = 0; i < 1000; ++i)
            many.Append(QString::number(i), reversed ? i : 1000 - i);
        // An empty callback is allowed; the sort must not call it then.
        TWordFrequencyAnalysis::Sort(many, {});
        // Read from the back the counts must not fall, which means highest first, with equal
        // neighbours allowed.
        EXPECT_TRUE(std::is_sorted(many.Counts().rbegin(), many.Counts().rend()));
    }
    TWordCountList ties;
    // Gives 100000 items only five different counts, 1 to 5. The largest product is about 792
    // million and still fits an int.
    for (int i = 0; i < 100000; ++i)
        ties.Append(QString::number(i), 1 + (i * 7919) % 5);
    TWordFrequencyAnalysis::Sort(ties, {});
    EXPECT_TRUE(std::is_sorted(ties.Counts().rbegin(), ties.Counts().rend()));
    // 7919 leaves 4 when divided by 5, so item "1" must still have the count 5 after all the
    // moves.
    EXPECT_EQ(ties.CountOf(u"1"_s), 1 + 7919 % 5);
}

// The estimate is elapsed × maximum ÷ position − elapsed. Half way this is 10 × 100 ÷ 50 − 10 =
// 10. A position of 0 counts as 1, which gives 1000 − 10 = 990 and avoids a division by zero. When
// the product is too large for the type, the answer is 0.
TEST(WordFrequencyTime, RemainingTimeAndClock) {
    const struct {
        qint64 elapsed, maximum, position, remaining;
    } cases[] = {
        {10, 100, 0, 990},                                                              // nothing done yet
        {10, 100, 50, 10},                                                              // half
        {10, 100, 100, 0},                                                              // the end
        {7, 3, 2, 4},                                                                   // 3.5 rounds up
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 0, 0}, // calculation error
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordFrequencyRemainingSeconds(c.elapsed, c.maximum, c.position), c.remaining)
            << c.elapsed << " " << c.maximum << " " << c.position;
    EXPECT_EQ(WordFrequencyClock(0), u"00:00"_s);
    EXPECT_EQ(WordFrequencyClock(75), u"01:15"_s);
    // Minutes aren't carried into hours; the field simply grows to three digits.
    EXPECT_EQ(WordFrequencyClock(6000), u"100:00"_s);
}

// The window over the same pair, driven directly (not through Execute).
class WordFrequencyWindow : public WordFrequency {
protected:
    // The window has an analysis of its own, so the dictionaries of the base fixture are handed
    // over again. Messages are gathered in a list, as a real message box would hold up the test.
    // Prompts, dictionaries and edit all have to be in place before a run is started.
    void SetUp() override {
        WordFrequency::SetUp();
        window.Analysis().SetDictionaries(&references, &main, &user, LanguageEnglish);
        prompts.Message = [this](const QString& text) { messages.append(text); };
        window.SetPrompts(&prompts);
        view.setText(u"house book house\rbook\rhouse word"_s);
        window.SetEdit(&view);
    }

    // Prompts and view are declared before the window, which holds pointers to them, so they are
    // destroyed after it.
    testing::FunctionPrompts prompts;
    QTextEdit widget;
    TextEditView view{&widget};
    TfrmWordFrequency window;
    QStringList messages;
};

TEST_F(WordFrequencyWindow, ARunShowsTheListsAndTheEnd) {
    EXPECT_EQ(testing::FormPart<QPushButton>(&window, "btnAnalizuj")->text(), u"&Analizuj"_s);
    EXPECT_FALSE(testing::FormPart<QCheckBox>(&window, "chbLacz")->isEnabled());
    // The buttons are numbered like the kinds. 2 is the quick kind, where joining spellings has a
    // meaning, so the check box is enabled there and disabled again with 1.
    testing::FormPart<QButtonGroup>(&window, "rgpAnalizaItems")->button(2)->click();
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbLacz")->isEnabled());
    testing::FormPart<QButtonGroup>(&window, "rgpAnalizaItems")->button(1)->click();
    EXPECT_FALSE(testing::FormPart<QCheckBox>(&window, "chbLacz")->isEnabled());
    // The click returns only when the whole run is over, so the results can be read right after
    // it.
    testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
    // Counts from all three paragraphs, highest first: "house" twice in the first and once in the
    // third.
    EXPECT_EQ(testing::FormPart<QPlainTextEdit>(&window, "redZnal")->toPlainText(),
              u"house - 3\nbook - 2\nword - 1"_s);
    EXPECT_EQ(testing::FormPart<QPushButton>(&window, "btnAnalizuj")->text(), u"&Process"_s);
    EXPECT_EQ(testing::FormPart<QLabel>(&window, "lblPostep")->text(), u"Koniec analizy"_s);
    EXPECT_EQ(messages, QStringList{u"Analiza zakończona"_s});
    EXPECT_TRUE(testing::FormPart<QGroupBox>(&window, "rgpAnaliza")->isEnabled());
    // The window must be ready for another run: the choice of kind is enabled again and no run is
    // marked as going on.
    EXPECT_FALSE(window.Running());
}

// A stopped run still goes through the remaining steps: the words counted so far are sorted and
// listed, and the end is reported as usual.
TEST_F(WordFrequencyWindow, StoppingEarlyStillSortsAndLists) {
    int paragraphs = 0;
    bool sawRunningState = false;
    // This runs in the middle of the scan, inside the first click on the button. The first signal
    // is the starting position 0, so the second one means that the first paragraph is done.
    QObject::connect(&window.Analysis(), &TWordFrequencyAnalysis::progressPosition, [&](qint64) {
        // after the first paragraph the button stops the run
        if (++paragraphs == 2) {
            // The state while running can be seen only from in here: the button offers to stop,
            // the timer runs and the choice of kind is locked. It is kept in a flag and checked
            // after the run.
            sawRunningState =
                testing::FormPart<QPushButton>(&window, "btnAnalizuj")->text() == u"&Przerwij"_s &&
                testing::FormPart<QTimer>(&window, "Timer")->isActive() &&
                !testing::FormPart<QGroupBox>(&window, "rgpAnaliza")->isEnabled() &&
                testing::FormPart<QLabel>(&window, "lblPostep")->text() == u"Krok 1 z 3: szukanie słów"_s;
            // The same button that started the run now asks it to stop.
            testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
        }
    });
    testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
    EXPECT_TRUE(sawRunningState);
    EXPECT_FALSE(testing::FormPart<QTimer>(&window, "Timer")->isActive());
    // Only the first paragraph, "house book house", was counted. The other two would have made it
    // 3 and 2.
    EXPECT_EQ(testing::FormPart<QPlainTextEdit>(&window, "redZnal")->toPlainText(), u"house - 2\nbook - 1"_s);
    EXPECT_EQ(messages, QStringList{u"Analiza zakończona"_s});
    EXPECT_EQ(testing::FormPart<QPushButton>(&window, "btnAnalizuj")->text(), u"&Process"_s);
}

TEST_F(WordFrequencyWindow, TheTimerShowsElapsedAndRemainingTime) {
    window.show();
    EXPECT_EQ(testing::FormPart<QLabel>(&window, "lblCzasElapsed")->text(), u"Czas działania: 00:00"_s);
    EXPECT_EQ(testing::FormPart<QLabel>(&window, "lblCzasLeft")->text(), u"Czas pozostały: 00:00"_s);
    // The remaining time is worked out from the progress bar, so its range and value stand in for
    // a real run.
    testing::FormPart<QProgressBar>(&window, "prbPostep")->setRange(0, 100);
    testing::FormPart<QProgressBar>(&window, "prbPostep")->setValue(25);
    // Each call counts as one second, so 61 seconds pass without waiting for the real timer.
    for (int tick = 0; tick < 61; ++tick)
        window.TimerTimer();
    EXPECT_EQ(testing::FormPart<QLabel>(&window, "lblCzasElapsed")->text(), u"Czas działania: 01:01"_s);
    // 244 seconds in all less the 61 that have passed leave 183, which is 3 minutes and 3 seconds.
    EXPECT_EQ(testing::FormPart<QLabel>(&window, "lblCzasLeft")->text(),
              u"Czas pozostały: 03:03"_s); // 61 × 100 ÷ 25 − 61
}

TEST_F(WordFrequencyWindow, ClosingDuringARunStopsItFirst) {
    window.show();
    int paragraphs = 0;
    QObject::connect(&window.Analysis(), &TWordFrequencyAnalysis::progressPosition, [&](qint64) {
        // Closes the window from inside the scan, after the first paragraph, while the analysis is
        // still in use further up the call stack.
        if (++paragraphs == 2) window.close();
    });
    testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
    // No further position arrived after closing. Unlike a stop by the button, closing shows no
    // message and leaves no results.
    EXPECT_EQ(paragraphs, 2) << "the scan stopped";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(testing::FormPart<QPlainTextEdit>(&window, "redZnal")->toPlainText().isEmpty())
        << "closing clears the results";
}

TEST_F(WordFrequencyWindow, SavingWritesUtf8WithCrLf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"znalezione.txt"_s);
    prompts.SaveFile = [&] { return path; };
    // "Größe" isn't in the dictionaries; the quick kind chosen below lists it all the same, so the
    // file gets letters outside ASCII.
    view.setText(u"Größe house house"_s);
    testing::FormPart<QButtonGroup>(&window, "rgpAnalizaItems")->button(2)->click();
    testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
    // Calls the handler directly; the path comes from the prompt set above, so no file dialog
    // opens.
    window.btnZnalPlikClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The literal is split before the "e" because a hexadecimal escape takes in every hex digit
    // that follows, and "e" is one. The bytes C3 B6 and C3 9F are the UTF-8 forms of "ö" and "ß".
    EXPECT_EQ(file.readAll(), QByteArray("house - 2\r\nGr\xc3\xb6\xc3\x9f"
                                         "e - 1\r\n"));
    // A file that cannot be written is passed over without a message.
    prompts.SaveFile = [&] { return folder.filePath(u"missing/folder/list.txt"_s); };
    window.btnNieZnalPlikClick();
    // The one message is the end of the run; the failed save added none.
    EXPECT_EQ(messages.size(), 1);
    // The missing folders aren't created either.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"missing/folder/list.txt"_s)));
}

TEST(WordFrequencyExecute, AnalysesTheEditOfAPairWithItsDictionaries) {
    testing::FixtureEnvironment environment;
    ASSERT_TRUE(environment.Valid());
    // Settings are loaded before the window is made, and only after the environment has proved
    // usable.
    environment.LoadSettings();
    TfrmWordFrequency window;
    testing::FunctionPrompts prompts;
    // Opens the dictionaries of a pair when the window asks for them; here nobody hands them to
    // the analysis beforehand, as the fixtures above do.
    prompts.OpenSet = [&](int source, int target) { environment.OpenDictionarySet(source, target); };
    QStringList messages;
    prompts.Message = [&](const QString& text) { messages.append(text); };
    window.SetPrompts(&prompts);
    QTextEdit widget;
    TextEditView view(&widget);
    view.setText(u"The houses by the lake.\rA house."_s);
    QString found;
    // Execute doesn't return until the window is closed, so the work is queued before it and runs
    // from the event loop inside it.
    QTimer::singleShot(0, &window, [&] {
        testing::FormPart<QPushButton>(&window, "btnAnalizuj")->click();
        // Read before the window is closed, because closing clears the results.
        found = testing::FormPart<QPlainTextEdit>(&window, "redZnal")->toPlainText();
        testing::FormPart<QPushButton>(&window, "btnZamknij")->click();
    });
    window.Execute(EncodeLanguagePair(LanguageEnglish, LanguageGerman), &view);
    EXPECT_EQ(messages, QStringList{u"Analiza zakończona"_s});
    // "houses" in the first paragraph and "house" in the second count as one base form, which
    // needs the pair's dictionaries. Only the start and one more line are checked, so the test
    // doesn't depend on which other words those dictionaries hold.
    EXPECT_TRUE(found.startsWith(u"house - 2\n"_s)) << found.toStdString();
    EXPECT_TRUE(found.contains(u"lake - 1"_s)) << found.toStdString();
}

} // namespace
} // namespace wf
