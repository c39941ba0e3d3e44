/*
 * Exercises the small records behind a word's renderings: the coded lines of one translation, the
 * list that holds several, the grammar details attached to each, the texts kept around a word, and
 * the sentence variants with their choices. The containers hand out references even for an index
 * they do not hold, so several checks write through such a reference and read again to see whether
 * anything leaked. Steps within one test build on each other: the same object is changed and
 * re-read, so their order matters.
 */
#include "engine/words/possible_sentences.h"
#include "engine/words/translations.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(Translations, TextDropsTheGrammarCodes) {
    TTranslation t;
    // Each line loses its code, here " *1" and " *2", before the remaining texts are joined with a
    // blank.
    t.Words = {u"a *1"_s, u"b *2"_s};
    EXPECT_EQ(t.GetText(), u"a b"_s);
    t.Words = {u"das Haus *n"_s};
    EXPECT_EQ(t.GetText(), u"das Haus"_s);
    t.Words = {};
    EXPECT_EQ(t.GetText(), u""_s);
    // A line without a code, blanks around a line's text, an empty line among others.
    t.Words = {u"Haus"_s};
    EXPECT_EQ(t.GetText(), u"Haus"_s);
    t.Words = {u" Haus  *n"_s};
    EXPECT_EQ(t.GetText(), u"Haus"_s);
    // Two blanks stay between the words: GetText trims the ends but does not collapse a gap inside
    // the text.
    t.Words = {u"sich *60"_s, u""_s, u" freuen *5"_s};
    EXPECT_EQ(t.GetText(), u"sich  freuen"_s);
}

TEST(Translations, NoTextIsAnEmptyTrimmedText) {
    const QStringList cases[] = {
        {},
        {u""_s},
        {u"   "_s},
        {u" *5"_s},
        {u"  *5"_s, u""_s, u"\t *60"_s},
        {u"a"_s},
        {u"x *5"_s},
        {u" *5"_s, u"b *3"_s},
        {u"*5"_s},
        {u" Haus  *n"_s},
        {u"\t*5"_s},
        {u" \u00A0 *5"_s},
        {u"  * "_s},
        {u"a *b *c"_s},
        {u" ** *5"_s},
    };
    // The expected side is computed from GetText, so the two methods are tied to each other; a
    // change to how codes or blanks are cut has to keep them in step.
    for (const QStringList& words : cases) {
        SCOPED_TRACE(words.join(u'|').toStdString());
        TTranslation t;
        t.Words = words;
        EXPECT_EQ(t.HasNoText(), t.GetText().trimmed().isEmpty());
    }
    // Fixed answers as well, in case both sides of the comparison above go wrong together.
    TTranslation t;
    t.Words = {u" *5"_s, u" *60"_s};
    EXPECT_TRUE(t.HasNoText());
    t.Words = {u" *5"_s, u"b *3"_s};
    EXPECT_FALSE(t.HasNoText());
}

TEST(Translations, PlaceholderAndListOperations) {
    TTranslations list;
    TTranslation& placeholder = list.GetItem(0);
    placeholder.FixedText = u"leak"_s;
    placeholder.Info.TargetFormCode = 7;
    // What was written into the placeholder must be gone at the next lookup outside the list; for
    // the form code that means -1, not 0.
    EXPECT_TRUE(list.GetItem(-1).FixedText.isEmpty());
    EXPECT_EQ(list.GetItem(-1).Info.TargetFormCode, -1);

    EXPECT_EQ(list.Add(), 0);
    EXPECT_TRUE(list.InsertText(0, u"first"_s));
    // The index may equal the count: with two items, inserting at 2 appends.
    EXPECT_TRUE(list.InsertText(2, u"last"_s));
    EXPECT_FALSE(list.Insert(4));
    EXPECT_FALSE(list.Insert(-1));
    EXPECT_EQ(list.GetCount(), 3);
    // The target is counted before the item is taken out: moving 0 to 3 in a list of three puts
    // "first" at the end, index 2.
    EXPECT_TRUE(list.Move(0, 3));
    EXPECT_EQ(list.GetItem(2).FixedText, u"first"_s);
    EXPECT_FALSE(list.Move(1, 1));
    EXPECT_FALSE(list.Delete(3));
    // Removes the blank item that Add made, so "last" moves down to index 0.
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.GetItem(0).FixedText, u"last"_s);
}

TEST(Translations, InfoReset) {
    TTranslationInfo info;
    info.ArticleText = u"der"_s;
    info.Flags.set(3);
    info.JoinKind = 2;
    info.Bytes[0] = 1;
    info.TargetFormCode = 4;
    // Zeroing the record would not do, because the form code goes back to -1.
    info.Reset();
    EXPECT_TRUE(info.ArticleText.isEmpty());
    EXPECT_TRUE(info.Flags.none());
    EXPECT_EQ(info.JoinKind, 0);
    EXPECT_EQ(info.Bytes[0], 0);
    EXPECT_EQ(info.TargetFormCode, -1);
}

TEST(Translations, InfoCopyTakesEveryField) {
    TTranslationInfo from;
    QString* const texts[] = {&from.ArticleText,   &from.Auxiliary,    &from.MainForm,  &from.ReflexiveText,
                              &from.FixedWords,    &from.TrailingPart, &from.MiddlePart};
    // Numbered texts, "t0" to "t6", so a copy that mixes up two fields shows.
    for (int k = 0; k < 7; ++k)
        *texts[k] = u"t%1"_s.arg(k);
    from.MiddlePart = QString(); // a null text over a set one
    from.Value = 1;
    from.DeclensionState = 2;
    from.TargetCaseCode = CaseDative;
    from.ExtraCode = 4;
    from.TargetNumberCode = 5;
    from.TargetGenderCode = 6;
    from.TargetFormCode = 7;
    from.Flags.set(9);
    from.Bytes = {1, 2, 3, 4};
    from.JoinKind = 3;
    // Into a fresh record, one with texts of the same length, and one that already shares some texts.
    TTranslationInfo sameLength;
    // "xx" is as long as the incoming "t0": a copy that skipped texts of equal length would leave
    // it standing.
    sameLength.ArticleText = u"xx"_s;
    sameLength.MainForm = u"yy"_s;
    sameLength.MiddlePart = u"zz"_s;
    TTranslationInfo sharing;
    // QString shares its data on copy, so these two fields already point at the source's text when
    // the assignment runs.
    sharing.ArticleText = from.ArticleText;
    sharing.Auxiliary = from.Auxiliary;
    for (TTranslationInfo to : {TTranslationInfo(), sameLength, sharing}) {
        to = from;
        EXPECT_EQ(to.ArticleText, u"t0"_s);
        EXPECT_EQ(to.Auxiliary, u"t1"_s);
        EXPECT_EQ(to.MainForm, u"t2"_s);
        EXPECT_EQ(to.ReflexiveText, u"t3"_s);
        EXPECT_EQ(to.FixedWords, u"t4"_s);
        EXPECT_EQ(to.TrailingPart, u"t5"_s);
        EXPECT_TRUE(to.MiddlePart.isNull());
        EXPECT_EQ(to.Value, 1);
        EXPECT_EQ(to.DeclensionState, 2);
        EXPECT_EQ(to.TargetCaseCode, CaseDative);
        EXPECT_EQ(to.ExtraCode, 4);
        EXPECT_EQ(to.TargetNumberCode, 5);
        EXPECT_EQ(to.TargetGenderCode, 6);
        EXPECT_EQ(to.TargetFormCode, 7);
        EXPECT_EQ(to.Flags, from.Flags);
        EXPECT_EQ(to.Bytes, from.Bytes);
        EXPECT_EQ(to.JoinKind, 3);
    }
}

TEST(BeforeAfter, OverridesWinOnlyWhenSet) {
    TBeforeAfter record(1, 2);
    record.Before = u" ("_s;
    record.After = u","_s;
    EXPECT_EQ(record.GetBefore(), u" ("_s);
    // Replaces the "," set above and leaves the text before the word alone.
    record.SetAfter(QString());
    EXPECT_EQ(record.GetAfter(), u""_s); // an empty override is still an override
    EXPECT_EQ(record.GetBefore(), u" ("_s);
}

TEST(PossibleSentences, NeverNullAndChoices) {
    TPossibleSentences sentences;
    TPossibleSentence& empty = sentences.GetItem(3);
    EXPECT_EQ(empty.GetCount(), 0);
    TPossibleSentenceWord& none = empty.GetWord(0);
    none.Choice = 9;
    EXPECT_EQ(sentences.GetItem(0).GetWord(0).Choice, 0);

    // Both values are set before Add, since a new sentence takes its size and its first word
    // number from them.
    sentences.WordCount = 2;
    sentences.FirstWord = 4;
    EXPECT_EQ(sentences.Add(), 0);
    EXPECT_EQ(sentences.Add(), 1);
    TPossibleSentence& second = sentences.GetItem(1);
    EXPECT_EQ(second.FirstWord, 4);
    EXPECT_EQ(second.GetCount(), 2);
    // Words go by their number in the sentence, not from zero: with FirstWord 4 and two words, the
    // valid numbers are 4 and 5.
    second.GetWord(5).Choice = 3;
    EXPECT_EQ(&sentences.GetItem(7), &second); // out of range: the current one
    EXPECT_EQ(second.GetWord(99).Choice, 3);   // out of range: the current word
    EXPECT_EQ(second.GetWord(4).Choice, 0);

    TPossibleSentenceWord word;
    word.SetLength(3);
    EXPECT_EQ(word.Length(), 3);
    EXPECT_EQ(word.GetChoice(2), 0);
    word.SetChoice(1, 5);
    // Three slots are numbered 0 to 2, so this write is dropped and slot 3 reads 0.
    word.SetChoice(3, 7);
    EXPECT_EQ(word.GetChoice(1), 5);
    EXPECT_EQ(word.GetChoice(3), 0);
    word.SetLength(3); // same length: kept
    EXPECT_EQ(word.GetChoice(1), 5);
    // A different length clears the choices, even in slot 1, which still exists after shrinking.
    word.SetLength(2);
    EXPECT_EQ(word.GetChoice(1), 0);

    // Clear also zeroes WordCount, so it must be set again before new sentences are added.
    sentences.Clear();
    EXPECT_EQ(sentences.GetCount(), 0);
    EXPECT_EQ(sentences.WordCount, 0);
}

} // namespace
} // namespace wf
