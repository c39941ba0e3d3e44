/*
 * Checks how SplitText cuts a text into sentences and tokens, using dictionaries held in memory. A
 * test sets up a pair factory and an in-memory pair, builds a sentence list over the pair's
 * subset, splits, and reads the result through a printed form, a joined word list or the items
 * themselves. Repeated splits into one list append to it, while the subset outlives the lists and
 * keeps phrase answers from one split to the next. The later phrase tests rest on that shared
 * state: they clear it or edit dictionaries between splits and compare kept answers with fresh
 * ones. The last tests pass word factories of their own to reach abbreviations, titles and word
 * classes.
 */
#include "engine/sentences/expressions.h"

#include "dictionary/grammar/grammar_codes.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/plain_classes.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// One line per sentence: offsets, source, carried flags, leading and trailing text, then one line per
// token: text, source token, offsets, before- and after-text (nested lists indented).
QString describe(TExpressions& list, const QString& indent = QString()) {
    // Builds the whole dump by walking sentences, then their words, and calling itself for nested
    // lists. The expected strings in the tables are compared with it character by character, so a
    // change to a blank, a bracket or the order of the flags here means changing every table.
    QString out;
    for (int s = 0; s < list.GetCount(); ++s) {
        TBaseExpression* sentence = list.GetItem(s);
        TBaseExprWords* words = sentence->GetWords();
        // The source text is filled in last, so a percent sign followed by a digit inside it is
        // not taken for a place marker by a later arg() call.
        out +=
            indent +
            u"S %1-%2 [%3]"_s.arg(sentence->StartOffset).arg(sentence->EndOffset).arg(sentence->SourceText);
        // Flags are printed just when set, so an expected line without them also asserts that they
        // are false.
        if (sentence->AfterDash) out += u" dash"_s;
        if (sentence->AfterDoubleHyphen) out += u" dh"_s;
        if (sentence->AfterCommaQuote) out += u" cq"_s;
        if (sentence->EndsCommaQuote) out += u" endcq"_s;
        // The archive pair shows up only on a hit. Such a sentence may have no words at all, and
        // then this is the one place where its translation can be seen.
        if (sentence->ArchiveHit)
            out += u" archive=["_s + sentence->ArchiveSource + u"|"_s + sentence->ArchiveTranslation + u"]"_s;
        // What stands before the first word and after the last belongs to the word list, not to a
        // word: "Tom came." gives <|.>, with the dot in TextAfter, while "1. First item" gives <1.
        // |>.
        out += u" <"_s + words->TextBefore + u"|"_s + words->TextAfter + u">\n"_s;
        for (int i = 0; i < words->GetCount(); ++i) {
            TBaseExprWord* word = words->WordAt(i);
            // The punctuation record is fetched by the word's own index, so words and records run
            // in parallel. A gap between two words usually sits in the later word's before-text:
            // in "so... and" the word "and" prints <... |>.
            TBeforeAfter& record = words->GetBeforeAfter(i);
            // The trailing F marks SentenceStart. It is not simply the first word of a sentence:
            // "one" in "one of the best" is first but lower case and prints no F.
            out += indent +
                   u"  %1 (%2) %3-%4 <%5|%6>%7\n"_s.arg(word->Text, word->SourceToken)
                       .arg(word->StartPos)
                       .arg(word->EndPos)
                       .arg(record.GetBefore(), record.GetAfter(), word->SentenceStart ? u" F"_s : QString());
            // A bracketed passage hangs on the word before it as a list of its own. It is printed
            // four blanks deeper, directly under that word and before the words that follow the
            // bracket.
            if (word->SubExpressions) out += describe(*NestedSentences(word), indent + u"    "_s);
        }
    }
    return out;
}

// One row of a table: the text goes through split() and the printed list must equal the expected
// string exactly.
struct SplitCase {
    const char* name;
    QString text;
    QString expected;
    // Added to each printed offset. With base 100 the sentence "Tom came." runs from 100 to 109
    // and its second word from 104 to 108. Rows that leave it out count from 0.
    int base = 0;
};

// Gives each test its own English to German pair, so dictionary entries loaded by one test do not
// reach the next. The dictionaries start as the helper leaves them, and a test adds what it needs.
class TextSplitting : public ::testing::Test {
protected:
    // Declared before the pair, so it is constructed first and destroyed last; the factory guard
    // is in place for as long as the pair lives. Swapping the two members would change that.
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};

    // The words the pair's dictionaries split the English text into, joined with "|".
    QString tokens(const QString& text) {
        // The list is new on each call but the pair is the fixture's. Phrase answers kept by its
        // subset therefore carry over from one call to the next, which the tests on kept answers
        // depend on.
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        list.SplitText(text, true, 0, QString(), QString(), false, -1);
        QStringList out;
        // Reads the top level only; words inside a bracketed passage are not listed. Sentence
        // borders vanish too, since words of different sentences are joined by the same bar.
        for (int s = 0; s < list.GetCount(); ++s)
            for (int i = 0; i < list.GetItem(s)->GetWords()->GetCount(); ++i)
                out << list.GetItem(s)->GetWords()->WordAt(i)->Text;
        return out.join(u'|');
    }
};

// Splits into a list the caller owns and prints the whole list. Because SplitText appends, a list
// that already holds sentences would show them as well, so callers pass a fresh one.
QString split(TExpressions& list, const QString& text, int base = 0) {
    // The third argument is the base offset, the next two are the passage marks, then comes the
    // switch for appended source text, and last the limit, where -1 lets the split run to the end
    // of the text.
    list.SplitText(text, true, base, QString(), QString(), false, -1);
    return describe(list);
}

TEST_F(TextSplitting, SentencesTokensAndOffsets) {
    // A blank between sentences belongs to the later one. In "Tom came. He saw it." the first
    // sentence is 0-9 and the second 9-20 with a leading blank, so its first word starts at 10.
    // The sentences of a row thus join without gaps, which the offsets in the expected strings
    // rely on.
    const SplitCase cases[] = {
        {"two plain sentences", u"Tom came. He saw it."_s,
         u"S 0-9 [Tom came.] <|.>\n  Tom (Tom) 0-3 <|> F\n  came (came) 4-8 < |>\n"
         "S 9-20 [ He saw it.] < |.>\n  He (He) 10-12 <|> F\n  saw (saw) 13-16 < |>\n  it (it) 17-19 < |>\n"_s},
        {"document offsets add the base", u"Tom came."_s,
         u"S 100-109 [Tom came.] <|.>\n  Tom (Tom) 100-103 <|> F\n  came (came) 104-108 < |>\n"_s, 100},
        {"dot before lower case, ellipsis before a capital", u"It was so... and Then. Ok"_s,
         u"S 0-22 [It was so... and Then.] <|.>\n  It (It) 0-2 <|> F\n  was (was) 3-6 < |>\n  so (so) 7-9 < "
         u"|>\n"
         "  and (and) 13-16 <... |>\n  Then (Then) 17-21 < |>\nS 22-25 [ Ok] < |>\n  Ok (Ok) 23-25 <|> F\n"_s},
        {"ellipsis before a capital ends", u"Wait\u2026 Then go"_s,
         u"S 0-5 [Wait\u2026] <|\u2026>\n  Wait (Wait) 0-4 <|> F\nS 5-13 [ Then go] < |>\n  Then (Then) 6-10 "
         u"<|> F\n"
         "  go (go) 11-13 < |>\n"_s},
        {"a bracketed passage after a word", u"A word (in brackets) and more."_s,
         u"S 0-30 [A word (in brackets) and more.] <|.>\n  A (A) 0-1 <|> F\n  word (word) 2-6 < | >\n"
         "    S 7-20 [(in brackets)] <(|)>\n      in (in) 8-10 <|>\n      brackets (brackets) 11-19 < |>\n"
         "  and (and) 21-24 < |>\n  more (more) 25-29 < |>\n"_s},
        {"a sentence opening with a bracket", u"(Open here) next one."_s,
         u"S 0-11 [(Open here)] <(|)>\n  Open (Open) 1-5 <|> F\n  here (here) 6-10 < |>\n"
         "S 11-21 [ next one.] < |.>\n  next (next) 12-16 <|>\n  one (one) 17-20 < |>\n"_s},
        {"double hyphen, semicolon and colon", u"He went -- then; left: Now"_s,
         u"S 0-8 [He went ] <| >\n  He (He) 0-2 <|> F\n  went (went) 3-7 < |>\n"
         "S 8-16 [-- then;] dh <-|;>\n  - (-) 9-10 <|>\n  then (then) 11-15 < |>\n"
         "S 16-22 [ left:] < |:>\n  left (left) 17-21 <|>\nS 22-26 [ Now] < |>\n  Now (Now) 23-26 <|> F\n"_s},
        {"times, decimals, URLs stay whole; a colon between letters splits",
         u"At 12:30 pay 1,5 at http://x or ftp:y a:b"_s,
         u"S 0-40 [At 12:30 pay 1,5 at http://x or ftp:y a:] <|:>\n  At (At) 0-2 <|> F\n"
         "  12:30 (12:30) 3-8 < |>\n  pay (pay) 9-12 < |>\n  1,5 (1,5) 13-16 < |>\n  at (at) 17-19 < |>\n"
         "  http://x (http://x) 20-28 < |>\n  or (or) 29-31 < |>\n  ftp:y (ftp:y) 32-37 < |>\n"
         "  a (a) 38-39 < |>\nS 40-41 [b] <|>\n  b (b) 40-41 <|>\n"_s},
        {"a list marker opening the text", u"1. First item"_s,
         u"S 0-13 [1. First item] <1. |>\n  First (First) 3-8 <|> F\n  item (item) 9-13 < |>\n"_s},
        {"quotes around a word", u"\u201EWort\u201C und dies."_s,
         u"S 0-16 [\u201EWort\u201C und dies.] <|.>\n  Wort (Wort) 1-5 <\u201E|\u201C> F\n"
         "  und (und) 7-10 < |>\n  dies (dies) 11-15 < |>\n"_s},
        {"a quoted sentence is quoted whole", u"\"Go home.\""_s,
         u"S 0-10 [\"Go home.\"] <\"|\">\n  Go (Go) 1-3 <|> F\n  home (home) 4-8 < |.>\n"_s},
        {"full-width and curly forms are read as ASCII, raw text kept", u"It\u2019s\u00A0ok"_s,
         u"S 0-7 [It\u2019s\u00A0ok] <|>\n  It (It) 0-2 <|'> F\n  s (s) 3-4 < |> F\n"
         "  ok (ok) 5-7 < |>\n"_s},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each row, since sentences left from the row before would appear in the
        // dump.
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        // Compared as std::string so that a mismatch is printed as readable text by the test
        // library.
        EXPECT_EQ(split(list, c.text, c.base).toStdString(), c.expected.toStdString());
    }
}

TEST_F(TextSplitting, ReplacedCharactersSplitAsTheirAsciiForms) {
    // Each text's words, with their punctuation, are those of its ASCII form, wherever the replaced
    // characters stand; a text without one is read as it is. (The sentence lines keep the raw text.)
    const struct {
        // Holds the replaced character as typed; the other field spells the same text in plain
        // ASCII. Each replacement is one character for one, so word offsets must agree as well as
        // the words.
        QString text;
        QString ascii;
    } cases[] = {
        {u"We saw it\u2019s end"_s, u"We saw it's end"_s},
        {u"We saw it\u2018s end"_s, u"We saw it's end"_s},
        {u"We saw it`s end"_s, u"We saw it's end"_s},
        {u"We saw it\uFF07s end"_s, u"We saw it's end"_s},
        {u"We saw it\uFF40s end"_s, u"We saw it's end"_s},
        {u"We saw\u3000it"_s, u"We saw it"_s},
        {u"We saw\u00A0it\u2019s end"_s, u"We saw it's end"_s},
        {u"\u3000We saw it"_s, u" We saw it"_s},
        {u"We saw it\u00A0"_s, u"We saw it "_s},
        {u"We saw its end"_s, u"We saw its end"_s},
    };
    // Keeps just the word lines of the dump, which start with two blanks. The sentence lines quote
    // the raw source and would differ between the two spellings even when the split is the same.
    // The empty piece after the last line break is dropped by the same test.
    const auto wordLines = [this](const QString& text) {
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        QStringList lines = split(list, text).split(u'\n');
        lines.removeIf([](const QString& line) { return !line.startsWith(u"  "); });
        return lines.join(u'\n').toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::string ascii = wordLines(c.ascii);
        // Without this check two empty results would compare as equal and the row would pass
        // without having tested a word.
        EXPECT_FALSE(ascii.empty());
        EXPECT_EQ(wordLines(c.text), ascii);
    }
}

TEST_F(TextSplitting, DeepBracketsStopNestingAtSixteenLevels) {
    // Builds "w a( a( ... a(z)))" with 40 opening and 40 closing brackets, well past the 16 levels
    // under test. The length is 1 + 40 * 3 + 1 + 40 = 162 characters.
    QString text = u"w"_s;
    for (int k = 0; k < 40; ++k)
        text += u" a("_s;
    text += u"z"_s + QString(40, u')');
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The return value is the number of characters consumed. The whole text must be used up even
    // though the nesting stops early.
    EXPECT_EQ(list.SplitText(text, true, 0, QString(), QString(), false, -1), text.size());
    // Counts the lists below the top one. Each turn of the loop looks for a word with a nested
    // list in the first sentence of the current level and steps into it, ending when there is
    // none.
    int depth = 0;
    TExpressions* level = &list;
    while (level && level->GetCount() > 0) {
        TBaseExprWords* words = level->GetItem(0)->GetWords();
        TExpressions* next = nullptr;
        // Runs through to the end without a break, so if several words had nested lists the last
        // one would be followed.
        for (int i = 0; i < words->GetCount(); ++i)
            if (words->WordAt(i)->SubExpressions) next = NestedSentences(words->WordAt(i));
        if (!next) break;
        ++depth;
        level = next;
    }
    EXPECT_EQ(depth, 16);
}

TEST_F(TextSplitting, APassageDeeperThanTheNestingIsCarriedThroughAsItStands) {
    // The same 40-bracket text as in the test before; that one counts the levels, this one looks
    // at what is left at the bottom.
    QString text = u"w"_s;
    for (int k = 0; k < 40; ++k)
        text += u" a("_s;
    text += u"z"_s + QString(40, u')');
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    EXPECT_EQ(list.SplitText(text, true, 0, QString(), QString(), false, -1), text.size());
    // Down to the deepest nested sentence: one word, the passage beyond it in its punctuation, whole.
    TExpressions* level = &list;
    // Steps down exactly 16 times through the last word of each level. ASSERT is needed because a
    // missing nested list would make the next step read through a null pointer.
    for (int depth = 0; depth < 16; ++depth) {
        TBaseExprWords* words = level->GetItem(0)->GetWords();
        ASSERT_TRUE(words->WordAt(words->GetCount() - 1)->SubExpressions) << depth;
        level = NestedSentences(words->WordAt(words->GetCount() - 1));
        ASSERT_TRUE(level) << depth;
    }
    // After 16 steps the list is the one inside the 16th bracket, holding the 17th "a".
    ASSERT_EQ(level->GetCount(), 1);
    TBaseExprWords* deepest = level->GetItem(0)->GetWords();
    ASSERT_EQ(deepest->GetCount(), 1);
    EXPECT_EQ(deepest->WordAt(0)->Text, u"a"_s);
    EXPECT_FALSE(deepest->WordAt(0)->SubExpressions);
    // The brackets add up: 16 were opened as levels, the 17th stands right after this word, and 23
    // more follow in the text, 40 in all. The carried passage ends with the first closing bracket
    // after "z".
    EXPECT_EQ(deepest->GetBeforeAfter(0).After, u"("_s + u" a("_s.repeated(23) + u"z)"_s);
}

TEST_F(TextSplitting, EverySentenceConsumesACharacter) {
    // Texts of punctuation only, stray closing brackets and dashes end without looping.
    for (const QString& text :
         {u")"_s, u"--"_s, u"- "_s, u"((("_s, u"&&"_s, u"\u3002\u3001"_s, u" "_s, u"a)b)c)"_s}) {
        SCOPED_TRACE(text.toStdString());
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        // Equality with the text size shows that no character was skipped or left over, even where
        // the text has no word in it.
        EXPECT_EQ(list.SplitText(text, true, 0, QString(), QString(), false, -1), text.size());
        ASSERT_GE(list.GetCount(), 1);
        // If each sentence takes at least one character, there can be no more sentences than
        // characters. A higher count would mean that an empty sentence was added.
        EXPECT_LE(list.GetCount(), text.size());
        // The last sentence must reach the end of the text, so the consumed count and the stored
        // offsets tell the same story.
        EXPECT_EQ(list.GetItem(list.GetCount() - 1)->EndOffset, text.size());
    }
}

TEST_F(TextSplitting, LimitStopsAfterTheSentenceThatReachesIt) {
    // Grows in whole sentences until it passes 6000 characters: 353 sentences of 17 make 6001,
    // comfortably beyond the limit of 4000.
    QString text;
    while (text.size() < 6000)
        text += u"Aaaa bbbb ccccc. "_s; // 17 characters a sentence
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The limit is tested at sentence ends, not inside a sentence, so the split may run past it.
    // The return value tells the caller where to go on.
    const int consumed = list.SplitText(text, true, 0, QString(), QString(), false, 4000);
    // The blank after a dot goes to the next sentence, so sentence n ends at 17 * n - 1. Number
    // 235 ends at 3994, still below 4000; number 236 ends at 4011 and stops the split.
    EXPECT_EQ(consumed, 236 * 17 - 1); // the sentence ending at offset 4011 crossed 4000
    EXPECT_EQ(list.GetCount(), 236);
    EXPECT_EQ(list.GetItem(235)->EndOffset, consumed);
    // Resumes as a caller would: pass the text from the consumed position on and give that
    // position as the base, so that offsets stay those of the whole document.
    TExpressions rest(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The count returned is relative to the text passed in and does not include the base: 6001 -
    // 4011 = 1990 here.
    EXPECT_EQ(rest.SplitText(text.mid(consumed), true, consumed, QString(), QString(), false, -1),
              text.size() - consumed);
    EXPECT_EQ(rest.GetItem(0)->StartOffset, consumed);
    // The remainder opens with the blank left over from the cut, so its first word starts one
    // character after the sentence does.
    EXPECT_EQ(rest.GetItem(0)->GetWords()->WordAt(0)->StartPos, consumed + 1);
}

TEST_F(TextSplitting, CommaQuoteEndsTheSentence) {
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The mark is kept on both sides of the cut: the first sentence carries endcq and the next one
    // cq. The comma and the quote stay together as the first sentence's trailing text.
    EXPECT_EQ(split(list, u"Yes,\" he said"_s).toStdString(),
              "S 0-5 [Yes,\"] endcq <|,\">\n  Yes (Yes) 0-3 <|> F\n"
              "S 5-13 [ he said] cq < |>\n  he (he) 6-8 <|>\n  said (said) 9-13 < |>\n");
}

TEST_F(TextSplitting, ListMarkerOpensEachSplitTextOnly) {
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(u"Intro"_s, true, 0, QString(), QString(), false, -1);
    // Appends to the same list. Base 6 puts this text behind "Intro", which covers 0 to 5, with
    // one position between them.
    list.SplitText(u"1. First. 2. Second"_s, true, 6, QString(), QString(), false, -1);
    // One sentence from the first call and three from the second: "1. First.", " 2." and "
    // Second".
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetItem(1)->GetWords()->TextBefore, u"1. "_s);
    // Inside the text "2." is a number with a dot (which may end a sentence), not leading text; at the
    // sentence end the dot leaves the word.
    EXPECT_EQ(list.GetItem(2)->SourceText, u" 2."_s);
    EXPECT_EQ(list.GetItem(2)->GetWords()->TextBefore, u" "_s);
    EXPECT_EQ(list.GetItem(2)->GetWords()->WordAt(0)->Text, u"2"_s);
    EXPECT_EQ(list.GetItem(2)->GetWords()->TextAfter, u"."_s);
    // The digit stands at index 10 of its text and ends at 11; with the base of 6 that gives 17.
    // The dot is no longer part of the word, so it is not counted.
    EXPECT_EQ(list.GetItem(2)->GetWords()->WordAt(0)->EndPos, 17);
}

TEST_F(TextSplitting, WithSourceAppendsTheSourceText) {
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The sixth argument is on here: each sentence gets its own source appended in double braces.
    list.SplitText(u"Go home. Now"_s, true, 0, QString(), QString(), true, -1);
    ASSERT_EQ(list.GetCount(), 2);
    // The sentence's own dot comes first, then the braces with a blank on either side. In the next
    // sentence the leading blank of " Now" is left out inside the braces.
    EXPECT_EQ(list.GetItem(0)->GetWords()->TextAfter, u". {{Go home.}} "_s);
    EXPECT_EQ(list.GetItem(1)->GetWords()->TextAfter, u" {{Now}} "_s);
    TExpressions marked(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    marked.SplitText(u"2. Go"_s, true, 0, QString(), QString(), true, -1);
    // A list marker stays in front of the sentence and is not repeated in the braces, which hold
    // "Go" alone.
    EXPECT_EQ(marked.GetItem(0)->GetWords()->TextBefore, u"2. "_s);
    EXPECT_EQ(marked.GetItem(0)->GetWords()->TextAfter, u" {{Go}} "_s);
}

TEST_F(TextSplitting, WorkMode17SplitsOnlyMarkedPassages) {
    // The work mode comes from the snapshot handed to the list; the marks are passed to SplitText.
    // This test supplies both.
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::snapshotForMode(WorkModeTester));
    const QString text = u"keep this [[go home]] keep [[run]]"_s;
    // Text outside the marks is consumed too, so the return value is still the full length.
    EXPECT_EQ(list.SplitText(text, true, 0, u"[["_s, u"]]"_s, false, -1), text.size());
    // Unmarked text ends up in the leading text of a sentence, together with the marks. The
    // stretch "]] keep " at 19-27 becomes a sentence without words, and "go" starts at 12, right
    // behind the opening mark.
    EXPECT_EQ(describe(list).toStdString(),
              "S 0-19 [keep this [[go home] <keep this [[|>\n  go (go) 12-14 <|>\n  home (home) 15-19 < |>\n"
              "S 19-27 []] keep ] <]] keep |>\nS 27-32 [[[run] <[[|>\n  run (run) 29-32 <|>\n"
              "S 32-34 []]] <]]|>\n");
}

TEST_F(TextSplitting, DictionaryPhrasesAndArchivedSentences) {
    // Loaded once for all the rows below. "of the" is entered on purpose although it must not be
    // joined, so the row "one of the best" shows a refusal and not a missing entry. The archive
    // line holds source and translation with one separator character between them.
    pair.main(
            {u"New York_0 New York"_s, u"of the_0 des"_s, u"Neu_0 Neu"_s, u"rock and roll_0 Rock and Roll"_s})
        .user({u"Big Apple_0 Big Apple"_s})
        .archive({u"Good morning."_s + QChar(20) + u"Guten Morgen."_s});
    // Upper and lower case matter here: "New York" is joined as written in the headword, but "in
    // new york" stays three words.
    const SplitCase cases[] = {
        {"a phrase of the main dictionary is one token", u"In New York now"_s,
         u"S 0-15 [In New York now] <|>\n  In (In) 0-2 <|> F\n  New York (New York) 3-11 < |>\n"
         "  now (now) 12-15 < |>\n"_s},
        {"the user dictionary wins", u"The Big Apple"_s,
         u"S 0-13 [The Big Apple] <|>\n  The (The) 0-3 <|> F\n  Big Apple (Big Apple) 4-13 < |>\n"_s},
        {"a never-one-token phrase is refused", u"one of the best"_s,
         u"S 0-15 [one of the best] <|>\n  one (one) 0-3 <|>\n  of (of) 4-6 < |>\n  the (the) 7-10 < |>\n"
         "  best (best) 11-15 < |>\n"_s},
        {"a lower-case phrase does not take a capitalised headword", u"in new york"_s,
         u"S 0-11 [in new york] <|>\n  in (in) 0-2 <|>\n  new (new) 3-6 < |>\n  york (york) 7-11 < |>\n"_s},
        {"sentences run together are cut before the known part", u"Ende.Neu kommt"_s,
         u"S 0-5 [Ende.] <|.>\n  Ende (Ende) 0-4 <|> F\nS 5-14 [Neu kommt] <|>\n  Neu (Neu) 5-8 <|> F\n"
         "  kommt (kommt) 9-14 < |>\n"_s},
        {"an archived sentence is one sentence without words", u"Good morning. Hi"_s,
         u"S 0-13 [Good morning.] archive=[Good morning.|Guten Morgen.] <|>\nS 13-16 [ Hi] < |>\n"
         "  Hi (Hi) 14-16 <|> F\n"_s},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
        EXPECT_EQ(split(list, c.text, c.base).toStdString(), c.expected.toStdString());
    }
    // Double blanks inside a phrase close up in the token; the offsets still cover the source.
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // Two blanks between the words, whereas the headword has one.
    list.SplitText(u"In New  York"_s, true, 0, QString(), QString(), false, -1);
    TBaseExprWords* words = list.GetItem(0)->GetWords();
    ASSERT_EQ(words->GetCount(), 2);
    EXPECT_EQ(words->WordAt(1)->Text, u"New York"_s);
    EXPECT_EQ(words->WordAt(1)->StartPos, 3);
    // The source passage "New  York" is nine characters long and runs from 3 to 12, though the
    // token's text has eight. A word's end therefore cannot be worked out from its start and the
    // length of its text.
    EXPECT_EQ(words->WordAt(1)->EndPos, 12);
}

TEST_F(TextSplitting, PhrasesOfVerbsAreRefused) {
    // The class code is taken from the grammar table instead of being written out, so the entries
    // below stay verb entries if the codes change.
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    // With an empty code the entries below would not be marked as verbs, and the test would no
    // longer be about verb phrases.
    ASSERT_FALSE(verb.isEmpty());
    pair.main({u"give up_"_s + verb + u" aufgeben"_s, u"thank you_"_s + verb + u" danke"_s});
    // "give up" is a headword of the main dictionary, yet it comes out as two words: the class of
    // the entry decides, not its presence.
    EXPECT_EQ(tokens(u"We give up now"_s), u"We|give|up|now"_s);
    EXPECT_EQ(tokens(u"Thank you all"_s), u"Thank|you|all"_s);
}

// A headword in lower case is found for a capitalised phrase only where a capital is allowed: at the start
// of a sentence (the token takes the headword's spelling), not inside it; the longest phrase of two, three
// or four words is found whole.
TEST_F(TextSplitting, CapitalisedPhrasesOnlyAtTheSentenceStart) {
    // "at the" also begins "at the end of". Both are entered so that the search has to choose
    // between a short phrase and a longer one.
    pair.main({u"of course_0 natürlich"_s, u"at the end of_0 am Ende"_s, u"at the_0 am"_s});
    // The token reads "of course", as the headword is spelled, although the text has a capital
    // there.
    EXPECT_EQ(tokens(u"Of course it is"_s), u"of course|it|is"_s);
    EXPECT_EQ(tokens(u"It is of course true"_s), u"It|is|of course|true"_s);
    // The same capital inside a sentence finds nothing, and the two words stay apart with their
    // own spelling.
    EXPECT_EQ(tokens(u"It is Of course true"_s), u"It|is|Of|course|true"_s);
    EXPECT_EQ(tokens(u"We met at the end of May"_s), u"We|met|at the end of|May"_s);
    EXPECT_EQ(tokens(u"At the end of May"_s), u"at the end of|May"_s);
    // The longer phrase fails at "station", so the search has to come back to the two-word one.
    EXPECT_EQ(tokens(u"We met at the station"_s), u"We|met|at the|station"_s);
}

TEST_F(TextSplitting, PhrasesThroughTheReferenceDictionary) {
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    // The main dictionary holds base forms only. The reference lines lead from an inflected form
    // to its base form, written as form, \A, base.
    pair.main({u"give up_"_s + verb + u" aufgeben"_s, u"beef up_"_s + verb + u" aufpeppen"_s,
               u"kick the bucket_0 abkratzen"_s})
        .reference(
            {u"gave up\\Agive up"_s, u"beefed up\\Abeef up"_s, u"kicked the bucket\\Akick the bucket"_s});
    // The inflected form is no headword itself; it is joined because its reference line leads to a
    // phrase that is one. The token keeps the form found in the text.
    EXPECT_EQ(tokens(u"he kicked the bucket"_s), u"he|kicked the bucket"_s);
    EXPECT_EQ(tokens(u"he gave up"_s), u"he|gave|up"_s);           // a verb phrase
    EXPECT_EQ(tokens(u"he beefed up it"_s), u"he|beefed up|it"_s); // accepted by the language's list
}

TEST_F(TextSplitting, AUnitAfterANumberIsNoPhraseWithItsSizeWord) {
    // All three are headwords, so a split result below comes from the rule on numbers and not from
    // a missing entry.
    pair.main({u"miles long_0 kilometerlang"_s, u"feet high_0 haushoch"_s, u"miles per hour_0 Meilen pro Stunde"_s});
    EXPECT_EQ(tokens(u"The road is 5 miles long"_s), u"The|road|is|5|miles|long"_s);
    // Figures with a thousands comma count as a number, and so does a number written as a word in
    // the next check.
    EXPECT_EQ(tokens(u"The road is 1,234 miles long"_s), u"The|road|is|1,234|miles|long"_s);
    EXPECT_EQ(tokens(u"A wall five feet high"_s), u"A|wall|five|feet|high"_s);
    // Without a number the phrase stands; after one, only the words of size are held apart.
    EXPECT_EQ(tokens(u"Queues miles long"_s), u"Queues|miles long"_s);
    EXPECT_EQ(tokens(u"At 60 miles per hour"_s), u"At|60|miles per hour"_s);
}

// Word pairs found to begin no headword are remembered by the subset; a later edit of any dictionary
// the phrase search asks must bring its phrases back.
TEST_F(TextSplitting, PhrasesFollowDictionaryEdits) {
    // Later steps replace this content: a call to main() or user() sets the whole dictionary,
    // which is how the steps take phrases out again.
    pair.main({u"house_0 Haus"_s, u"kick the bucket_0 abkratzen"_s});
    // One edit followed by one split. An empty edit means that the text is split again with the
    // dictionaries as they are.
    struct Step {
        const char* name;
        std::function<void()> edit;
        QString text;
        QString expected;
    };
    // The order matters, as each step starts from what the steps before it left. "asked again"
    // meets an answer already kept, and the reference line added in one step is still there when a
    // later one removes its base form, which alone must undo the phrase.
    const Step steps[] = {
        {"no phrase yet", {}, u"The Big Apple"_s, u"The|Big|Apple"_s},
        {"asked again", {}, u"The Big Apple"_s, u"The|Big|Apple"_s},
        {"added to the user dictionary", [&] { pair.user({u"Big Apple_0 Big Apple"_s}); }, u"The Big Apple"_s,
         u"The|Big Apple"_s},
        {"taken out again", [&] { pair.user({}); }, u"The Big Apple"_s, u"The|Big|Apple"_s},
        {"added to the main dictionary",
         [&] { pair.main({u"Big Apple_0 Big Apple"_s, u"kick the bucket_0 abkratzen"_s}); }, u"The Big Apple"_s,
         u"The|Big Apple"_s},
        {"a word form without its reference line", {}, u"he kicked the bucket"_s, u"he|kicked|the|bucket"_s},
        {"the reference line added",
         [&] { pair.reference({u"kicked the bucket\\Akick the bucket"_s}); }, u"he kicked the bucket"_s,
         u"he|kicked the bucket"_s},
        {"its base form taken out of the main dictionary", [&] { pair.main({u"Big Apple_0 Big Apple"_s}); },
         u"he kicked the bucket"_s, u"he|kicked|the|bucket"_s},
        {"the phrase taken out of the main dictionary", [&] { pair.main({u"house_0 Haus"_s}); },
         u"The Big Apple"_s, u"The|Big|Apple"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Calling an empty std::function throws, so steps without an edit are skipped here.
        if (step.edit) step.edit();
        EXPECT_EQ(tokens(step.text).toStdString(), step.expected.toStdString());
    }
    ASSERT_TRUE(pair.subset()->PhraseStarts);
    // Shows that answers were in fact being kept. With nothing stored, the steps above would pass
    // without testing that an edit gets past old answers.
    EXPECT_GT(pair.subset()->PhraseStarts->Count(), 0);
}

// What the phrase search found out about each run of words is kept by the subset: a text searched with
// those answers kept splits exactly as with none kept, whatever was searched before.
TEST_F(TextSplitting, KeptPhraseAnswersSplitAsAFreshSearch) {
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    pair.main({u"New York_0 New York"_s, u"New York City_0 New York City"_s, u"of course_0 natürlich"_s,
               u"at the end of_0 am Ende"_s, u"at the_0 am"_s, u"give up_"_s + verb + u" aufgeben"_s,
               u"kick the bucket_0 abkratzen"_s, u"one of the_0 einer der"_s})
        .user({u"Big Apple_0 Big Apple"_s})
        .reference({u"kicked the bucket\\Akick the bucket"_s, u"gave up\\Agive up"_s});
    // The texts share word runs on purpose: the same pair occurs at a sentence start and inside
    // one, in both cases, with wider gaps, and as the beginning of a longer phrase. An answer kept
    // for one could be wrongly used for another.
    const QString texts[] = {
        u"In New York now"_s,           u"In New York City now"_s,    u"in new york"_s,
        u"Of course it is"_s,           u"It is of course true"_s,    u"It is Of course true"_s,
        u"We met at the end of May"_s,  u"At the end of May"_s,       u"We met at the station"_s,
        u"he kicked the bucket"_s,      u"he gave up"_s,              u"We give up now"_s,
        u"The Big Apple"_s,             u"The  Big   Apple is big"_s, u"one of the best"_s,
        u"New York, New York City"_s,   u"at the end"_s,              u"Kicked the bucket, he said"_s,
    };
    QStringList fresh;
    for (const QString& text : texts) {
        // Cleared before each text, not once before the loop; otherwise the later results would
        // already lean on answers from the earlier texts and could not serve as the measure.
        pair.subset()->PhraseStarts->Clear();
        fresh << tokens(text);
    }
    // No clearing from here on. Going through the texts in both directions puts different searches
    // in front of each one, so an answer that depends on what came before would show up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "in order" : "backwards");
        for (qsizetype k = 0; k < fresh.size(); ++k) {
            // In the second round k = 0 gives the last text and the highest k gives the first.
            const qsizetype i = round == 0 ? k : fresh.size() - 1 - k;
            EXPECT_EQ(tokens(texts[i]).toStdString(), fresh[i].toStdString()) << texts[i].toStdString();
        }
    }
    // At least one probe must be stored after the rounds, or the comparison would have been
    // between two fresh searches.
    EXPECT_GT(pair.subset()->PhraseStarts->ProbeCount(), 0);
}

// Runs of words with more than one blank between some of them are the phrases of their single-spaced
// words, wherever the wider gap stands (before the text, between the first two words, further on), and
// the runs before a wider gap are told as they are.
TEST_F(TextSplitting, PhrasesAcrossWiderGaps) {
    pair.main({u"New York_0 New York"_s, u"New York City_0 New York City"_s, u"of course_0 natürlich"_s})
        .user({u"Big Apple_0 Big Apple"_s});
    // "New York  City" is the telling row: the wider gap comes after a run that is a phrase by
    // itself, and the longer phrase must still win.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u"In New York now"_s, u"In|New York|now"_s},
        {u"In New York  City now"_s, u"In|New York City|now"_s},
        {u"In New  York City now"_s, u"In|New York City|now"_s},
        {u"In New   York  now"_s, u"In|New York|now"_s},
        {u"  New York City now"_s, u"New York City|now"_s},
        {u"The  Big   Apple is big"_s, u"The|Big Apple|is|big"_s},
        {u"It is  of   course true"_s, u"It|is|of course|true"_s},
    };
    for (const auto& c : cases) {
        // Emptied so that the first split of the row searches afresh; the second one then runs on
        // the answers which the first has left.
        pair.subset()->PhraseStarts->Clear();
        EXPECT_EQ(tokens(c.text).toStdString(), c.expected.toStdString()) << c.text.toStdString();
        // The same with the answers kept.
        EXPECT_EQ(tokens(c.text).toStdString(), c.expected.toStdString()) << c.text.toStdString();
    }
}

// A pair that begins no headword is kept for every place in a sentence, and what the tests of a hit (the
// phrase lists, the word classes of its entry) found is kept with the dictionary's answer: texts split
// with those answers kept, at a sentence start and inside one, split as with none kept, and after an edit
// of a dictionary the kept answers give way at once.
TEST_F(TextSplitting, KeptPairsAndHitTestsFollowTheDictionaries) {
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    // Kept as a list so that the steps can replace single entries by index and leave the others as
    // loaded.
    const QStringList main = {u"New York_0 New York"_s, u"kick the bucket_0 abkratzen"_s,
                              u"give up_"_s + verb + u" aufgeben"_s, u"at the end of_0 am Ende"_s};
    pair.main(main).reference({u"kicked the bucket\\Akick the bucket"_s, u"gave up\\Agive up"_s});
    // Most phrases appear both at a sentence start and further in, because the same words may be
    // judged differently in the two places.
    const QString texts[] = {
        u"at the station we met"_s, u"we met at the station"_s, u"new york is big"_s,
        u"we like new york"_s,      u"he kicked the bucket"_s,  u"kicked the bucket"_s,
        u"kick the bucket now"_s,   u"we kick the bucket"_s,    u"he gave up"_s,
        u"give up now"_s,           u"at the end of May"_s,     u"we met at the end of May"_s,
    };
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    // Each edit sets the main dictionary anew, so the changes do not add up: when "give up"
    // becomes a phrase, "kick the bucket" is back to its loaded entry. The last step restores the
    // start, so an answer kept from the emptied dictionary would be noticed.
    const Step steps[] = {
        {"as loaded", {}},
        {"kick the bucket made a verb",
         [&] { pair.main({main[0], u"kick the bucket_"_s + verb + u" abkratzen"_s, main[2], main[3]}); }},
        {"give up made a phrase", [&] { pair.main({main[0], main[1], u"give up_0 aufgeben"_s, main[3]}); }},
        {"the phrases taken out", [&] { pair.main({u"house_0 Haus"_s}); }},
        {"back as loaded", [&] { pair.main(main); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.edit) step.edit();
        // With the answers kept from before the edit first, then twice more with the answers kept now.
        QStringList kept[3];
        // All three rounds are gathered before anything is cleared. Moving the fresh splits below
        // into this loop would wipe the kept answers that the rounds are meant to use.
        for (QStringList& round : kept)
            for (const QString& text : texts)
                round << tokens(text);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            // Gives the measure for this text: a search with nothing kept, on the dictionaries as
            // they stand after the step's edit.
            pair.subset()->PhraseStarts->Clear();
            const QString fresh = tokens(texts[i]);
            for (const QStringList& round : kept)
                EXPECT_EQ(round[i].toStdString(), fresh.toStdString()) << texts[i].toStdString();
        }
    }
}

// Words that know a few abbreviations (with feature 28 when the dot may end a sentence).
class AbbreviationWord : public TPlainExprWord {
public:
    using TPlainExprWord::TPlainExprWord;
    // Returning true makes the word with its dot a known one, so the dot stays on it. The feature
    // added for some of them decides separately whether that dot may also close the sentence.
    bool LookUp(const QString& text, bool, bool) override {
        // Titles are known but get no feature, so "Mr. Smith came." stays one sentence despite the
        // capital after the dot.
        if (text == u"Mr."_s || text == u"Dr."_s) return true;
        // Both get the same feature; that "etc." ends a sentence in the test and "z.B." does not
        // is due to the source language.
        if (text == u"etc."_s || text == u"z.B."_s) {
            AddFeature(FeatNumberWithDot);
            return true;
        }
        return false;
    }
};

// Hands the splitter words of the class above, so that its LookUp is the one asked; the rest is
// inherited from the plain factory.
class AbbreviationFactory : public TPlainPairFactory {
public:
    // The new word is tied to the list it is made for, and the caller receives ownership.
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override {
        return std::make_unique<AbbreviationWord>(&list);
    }
};

TEST(TextSplittingAbbreviations, KeptDotsAndSentenceEnds) {
    const struct {
        // The source language differs by row, so the factory guard, the pair and the list are set
        // up inside the loop.
        int source;
        QString text;
        QString expected;
    } cases[] = {
        // A title keeping its dot without feature 28 does not end the sentence.
        {LanguageEnglish, u"Mr. Smith came."_s,
         u"S 0-15 [Mr. Smith came.] <|.>\n  Mr. (Mr.) 0-3 <|> F\n  Smith (Smith) 4-9 < |>\n"
         "  came (came) 10-14 < |>\n"_s},
        // Feature 28 lets it end an English sentence; at the sentence end the dot leaves the word.
        {LanguageEnglish, u"We buy etc. Then go"_s,
         u"S 0-11 [We buy etc.] <|.>\n  We (We) 0-2 <|> F\n  buy (buy) 3-6 < |>\n  etc (etc) 7-10 < |>\n"
         "S 11-19 [ Then go] < |>\n  Then (Then) 12-16 <|> F\n  go (go) 17-19 < |>\n"_s},
        // A German abbreviation keeping its dot never ends the sentence.
        {LanguageGerman, u"Wir kaufen z.B. Brot"_s,
         u"S 0-20 [Wir kaufen z.B. Brot] <|>\n  Wir (Wir) 0-3 <|> F\n  kaufen (kaufen) 4-10 < |>\n"
         "  z.B. (z.B.) 11-15 < |>\n  Brot (Brot) 16-20 < |>\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Guard, pair and list must name the same two languages, or the words would not come from
        // the factory given here. The guard is made first and, being a local, goes last at the end
        // of each turn.
        testing::PairFactoryGuard factory(c.source, LanguagePolish, std::make_shared<AbbreviationFactory>());
        testing::InMemoryPair pair(c.source, LanguagePolish);
        TExpressions list(c.source, LanguagePolish, pair.subset(), testing::makeSnapshot());
        EXPECT_EQ(split(list, c.text).toStdString(), c.expected.toStdString());
    }
}

// Every completed sentence gets its title test (and its archive lookup) from the splitter.
TEST(TextSplittingSentenceClose, EachSentenceGetsItsTitleTest) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TPlainPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // The first sentence has a capital on each word and the second does not, so a flag set for all
    // sentences alike would fail.
    list.SplitText(u"War And Peace. We read it."_s, true, 0, QString(), QString(), false, -1);
    ASSERT_EQ(list.GetCount(), 2);
    // Nothing but SplitText has run on the list, so the flag must have been set during the split.
    EXPECT_TRUE(list.GetItem(0)->IsTitle);
    EXPECT_FALSE(list.GetItem(1)->IsTitle);
}

// A token found in the dictionary takes its class from the first reading.
TEST(TextSplittingSentenceClose, FoundTokensTakeTheirFirstReading) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman, std::make_shared<TPlainPairFactory>());
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    // Just one of the two words below is entered; the other is there to show what a word without
    // an entry looks like.
    pair.main({u"house_0 Haus"_s});
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(u"house gizmo"_s, true, 0, QString(), QString(), false, -1);
    ASSERT_EQ(list.GetCount(), 1);
    const TBaseExprWords& words = *list.GetItem(0)->GetWords();
    ASSERT_EQ(words.GetCount(), 2);
    EXPECT_EQ(words.WordAt(0)->Category, CatNoun);
    // Readings count from 1, so this is the first one. The unknown word beside it stays at 0, with
    // no reading chosen.
    EXPECT_EQ(words.WordAt(0)->ReadingChosen, 1);
    EXPECT_EQ(words.WordAt(1)->ReadingChosen, 0);
}

} // namespace
} // namespace wf
