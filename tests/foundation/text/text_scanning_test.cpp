/*
 * Checks the helpers that split, scan and match text, and those that report the program's file and
 * folders. The scanning helpers take a position counted from 1 by reference and move it, so a
 * following call can go on from there; a search that finds nothing leaves it just outside the
 * text, at size + 1 going forward or 0 going backward. The wildcard tests run tables of text and
 * mask pairs, and then a long text that punishes a matcher which retries every split. The data
 * folder is a setting that outlasts the call, so the last test clears it again.
 */
#include "foundation/text/text_primitives.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace wf::text_scanning_test {

namespace {

// The first flag leaves the separator at the end of the left part, the second drops it. With
// neither, it opens the right part.
TEST(SplitTest, SplitAtText) {
    // The dashes differ from the results expected of the first call, so an output that it failed
    // to write would show.
    QString left = u"-"_qs, right = u"-"_qs;
    // Neither flag: a leading separator is skipped; the used one goes to the right part.
    SplitAtText(u",a,b", u",", left, right, false, false);
    EXPECT_EQ(left, u",a");
    EXPECT_EQ(right, u",b");
    SplitAtText(u"a,b", u",", left, right, false, false);
    EXPECT_EQ(left, u"a");
    EXPECT_EQ(right, u",b");
    SplitAtText(u"a,b,c", u",", left, right, true, false);
    EXPECT_EQ(left, u"a,");
    EXPECT_EQ(right, u"b,c");
    // When the separator is dropped, a leading one counts as a split point and the left part is
    // empty, unlike in the first call above.
    SplitAtText(u",a,b", u",", left, right, false, true);
    EXPECT_EQ(left, u"");
    EXPECT_EQ(right, u"a,b");
    SplitAtText(u"a::b", u"::", left, right, false, true);
    EXPECT_EQ(left, u"a");
    EXPECT_EQ(right, u"b");
    SplitAtText(u"ab", u",", left, right, false, true);
    EXPECT_EQ(left, u"ab");
    EXPECT_EQ(right, u"");
    SplitAtText(u",ab", u",", left, right, false, false); // only the skipped one
    EXPECT_EQ(left, u",ab");
    EXPECT_EQ(right, u"");
    // An empty separator matches nowhere, so the whole text goes to the left part.
    SplitAtText(u"ab", u"", left, right, false, false);
    EXPECT_EQ(left, u"ab");
    EXPECT_EQ(right, u"");
}

// Input and output share one QString here, so both parts must be taken from the input before
// either output is assigned. The first call overwrites the input with the right part, the second
// with the left part, where writing "b" too early would lose the "c".
TEST(SplitTest, OutArgumentMayBeTheInput) {
    QString rest = u"a,b,c"_qs;
    QString head;
    SplitAtText(rest, u",", head, rest, false, true);
    EXPECT_EQ(head, u"a");
    EXPECT_EQ(rest, u"b,c");
    SplitAtText(rest, u",", rest, head, false, true);
    EXPECT_EQ(rest, u"b");
    EXPECT_EQ(head, u"c");
}

TEST(SplitTest, SplitToListAndOthers) {
    // The old entry must be gone after the call, as the list is replaced and not extended.
    QStringList list{u"old"_qs};
    SplitToList(u"a,b,,c", u",", list, false, true);
    EXPECT_EQ(list, (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    // The second item keeps its comma in front. Were that leading comma not skipped in the search,
    // ",b" would split into nothing and itself again.
    SplitToList(u"a,b", u",", list, false, false);
    EXPECT_EQ(list, (QStringList{u"a"_qs, u",b"_qs}));
    SplitToList(u"a,b", u",", list, true, false);
    EXPECT_EQ(list, (QStringList{u"a,"_qs, u"b"_qs}));
    SplitToList(u"", u",", list, false, true);
    // An empty text gives no items, not one empty item.
    EXPECT_TRUE(list.isEmpty());

    QString before, after;
    // The mark is a star with a space before it, and that space belongs to neither part. The flag
    // decides whether the star is dropped; "foo*bar" has no space and stays whole.
    SplitAtStarMark(u"foo *bar", before, after, true);
    EXPECT_EQ(before, u"foo");
    EXPECT_EQ(after, u"bar");
    SplitAtStarMark(u"foo *bar", before, after, false);
    EXPECT_EQ(after, u"*bar");
    SplitAtStarMark(u"foo*bar", before, after, false);
    EXPECT_EQ(before, u"foo*bar");
    EXPECT_EQ(after, u"");

    QString left, right;
    // The flag puts the character at the index, here c, into the left part when true and into the
    // right part when false. An index beyond either end leaves one part empty.
    SplitAtIndex(u"abcd", 3, left, false, right);
    EXPECT_EQ(left, u"ab");
    EXPECT_EQ(right, u"cd");
    SplitAtIndex(u"abcd", 3, left, true, right);
    EXPECT_EQ(left, u"abc");
    EXPECT_EQ(right, u"d");
    SplitAtIndex(u"abcd", 99, left, false, right);
    EXPECT_EQ(left, u"abcd");
    EXPECT_EQ(right, u"");
    SplitAtIndex(u"abcd", -5, left, true, right);
    EXPECT_EQ(left, u"");
    EXPECT_EQ(right, u"abcd");

    EXPECT_EQ(LastChar(u"ab"), u'b');
    EXPECT_EQ(LastChar(u""), QChar(0));
}

TEST(ScanTest, FindAndSkip) {
    // The position is deliberately carried from one call to the next: the second search starts on
    // the comma that the first one found.
    qsizetype pos = 1;
    EXPECT_TRUE(FindCharOfSet(u"ab,cd", pos, u",", false));
    EXPECT_EQ(pos, 3);
    EXPECT_TRUE(FindCharOfSet(u"ab,cd", pos, u",", false)); // the start counts
    EXPECT_EQ(pos, 3);
    pos = 4;
    EXPECT_FALSE(FindCharOfSet(u"ab,cd", pos, u",", false));
    EXPECT_EQ(pos, 6);
    pos = 5;
    EXPECT_TRUE(FindCharOfSet(u"ab,cd", pos, u",", true));
    EXPECT_EQ(pos, 3);
    pos = 2;
    EXPECT_FALSE(FindCharOfSet(u"ab,cd", pos, u",", true));
    EXPECT_EQ(pos, 0);
    pos = 0;
    EXPECT_FALSE(FindCharOfSet(u"ab,cd", pos, u"a", false)); // below 1: false at once
    EXPECT_EQ(pos, 0);

    pos = 1;
    EXPECT_TRUE(SkipCharsOfSet(u"  ab", pos, u" ", false));
    EXPECT_EQ(pos, 3);
    // When the skipped characters reach the end, the result is false and the position is 5, one
    // past the four characters.
    pos = 3;
    EXPECT_FALSE(SkipCharsOfSet(u"ab  ", pos, u" ", false));
    EXPECT_EQ(pos, 5);
    pos = 4;
    EXPECT_TRUE(SkipCharsOfSet(u"ab  ", pos, u" ", true));
    EXPECT_EQ(pos, 2);

    pos = 1;
    // The search stops at the comma in position 3, then the comma, space and semicolon are skipped
    // together, which leaves 6, the c.
    EXPECT_TRUE(FindAndSkipCharsOfSet(u"ab, ;cd", pos, u",; ", false));
    EXPECT_EQ(pos, 6);

    pos = 1;
    EXPECT_TRUE(FindAlphaNum(u"-- x", pos, 1));
    EXPECT_EQ(pos, 4);
    pos = 1;
    EXPECT_FALSE(FindAlphaNum(u"--", pos, 1));
}

// After a call, start is on the token's first character and end is one past its last, so setting
// start to end continues with the next token.
TEST(ScanTest, ExtractToken) {
    qsizetype start = 1, end = 0;
    QString token;
    ExtractToken(u"  ab  cd", start, end, token, false, u" ");
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(token, u"ab");
    start = end;
    ExtractToken(u"  ab  cd", start, end, token, false, u" ");
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(token, u"cd");

    start = 8;
    // Going backward from the trailing spaces still reports the token in reading order: start 5
    // lies before end 7, and the text is "cd", not reversed.
    ExtractToken(u"ab  cd  ", start, end, token, true, u" ");
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(token, u"cd");

    start = 1;
    ExtractToken(u"a, b ,c", start, end, token, false, u",");
    EXPECT_EQ(token, u"a");
    start = end;
    ExtractToken(u"a, b ,c", start, end, token, false, u",");
    EXPECT_EQ(token, u"b"); // trimmed

    start = 99;
    ExtractToken(u"ab", start, end, token, false, u" ");
    EXPECT_EQ(token, u"");
    // A start far outside is pulled back to size + 1, here 3, and the token is empty.
    EXPECT_EQ(start, 3);

    TokenAt(u"one two", 5, u" ", token, false);
    EXPECT_EQ(token, u"two");
    // Position 3 is the last character of "one", and the backward search collects the word that
    // ends there.
    TokenAt(u"one two", 3, u" ", token, true);
    EXPECT_EQ(token, u"one");
}

TEST(ScanTest, SmallExtractions) {
    // Trimming comes before the cut, so the space in front of the bracket survives.
    EXPECT_EQ(TrimAndCutAt(u"  word (note) ", u"("), u"word ");
    EXPECT_EQ(TrimAndCutAt(u"  word ", u"("), u"word");
    EXPECT_EQ(SecondToken(u"  ab  cd ef", u" "), u"cd");
    EXPECT_EQ(SecondToken(u"ab", u" "), u"");
    EXPECT_EQ(TextAfterLastOf(u" a/b/c ", u"/"), u"c");
    EXPECT_EQ(TextAfterLastOf(u" abc ", u"/"), u"abc");
    EXPECT_EQ(CopyUpToCharOfSet(u"key=value", u"=", 1, false), u"key");
    EXPECT_EQ(CopyUpToCharOfSet(u"key=value", u"=", 1, true), u"key=");
    // No "=" follows position 5, so the rest of the text is the answer. Positions outside the nine
    // characters, 0 and 10, give an empty text.
    EXPECT_EQ(CopyUpToCharOfSet(u"key=value", u"=", 5, true), u"value");
    EXPECT_EQ(CopyUpToCharOfSet(u"key=value", u"=", 0, true), u"");
    EXPECT_EQ(CopyUpToCharOfSet(u"key=value", u"=", 10, true), u"");
}

// Going forward, pos ends on the separator whether or not the part includes it, so the next part
// begins at pos + 1. When no separator follows, pos is size + 1. The last argument receives the
// position where the call began.
TEST(ScanTest, ExtractToCharOfSet) {
    QString part;
    qsizetype pos = 1, other = 0;
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, false, false, other);
    EXPECT_EQ(part, u"ab");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(other, 1);
    pos = 4;
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, true, false, other);
    EXPECT_EQ(part, u"cd;");
    EXPECT_EQ(pos, 6);
    pos = 7;
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, true, false, other);
    EXPECT_EQ(part, u"ef");
    EXPECT_EQ(pos, 9);

    pos = 5;
    // Going backward, pos ends on the first character of the part: 4 for "cd", or 3 when the
    // separator is included. At the start of the text it stops at 1, with no separator to include.
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, false, true, other);
    EXPECT_EQ(part, u"cd");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(other, 5);
    pos = 5;
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, true, true, other);
    EXPECT_EQ(part, u";cd");
    EXPECT_EQ(pos, 3);
    pos = 2;
    ExtractToCharOfSet(u"ab;cd;ef", u";", pos, part, true, true, other);
    EXPECT_EQ(part, u"ab");
    EXPECT_EQ(pos, 1);
}

// For "abcbc" and "a*bc" the run first takes nothing and bc matches in the middle, but text is
// left over; the run must then grow to "bc" so that the mask ends together with the text.
TEST(WildcardTest, Cases) {
    const struct {
        const char16_t* text;
        const char16_t* mask;
        bool caseSensitive;
        bool matches;
    } cases[] = {
        {u"report.txt", u"*.TXT", false, true},
        {u"report.txt", u"*.TXT", true, false},
        {u"abc", u"a?c", true, true},
        {u"ab", u"abc", true, false},
        {u"abc", u"ab", true, false},
        {u"", u"*", true, true},
        {u"", u"", true, true},
        {u"", u"?", true, false},
        {u"a", u"", true, false},
        {u"abc", u"*", true, true},
        {u"abc", u"a*", true, true},
        {u"abc", u"*c", true, true},
        {u"abc", u"*b*", true, true},
        {u"abc", u"*d*", true, false},
        {u"aXbXc", u"a*b*c", true, true},
        {u"abcbc", u"a*bc", true, true}, // the run must give back text
        {u"abcbd", u"a*bc", true, false},
        {u"a", u"a**", true, true}, // consecutive runs are one run
        {u"", u"**", true, true},
        {u"*ab", u"*b", true, true},  // a literal star in the text is no obstacle
        {u"Äb", u"äB", false, false}, // only a-z are folded
        {u"x", u"?*", true, true},
        {u"", u"?*", true, false},
    };
    for (const auto& c : cases) {
        // The caller names the two wildcard characters, so they are passed in each call.
        EXPECT_EQ(WildcardMatch(c.text, c.mask, c.caseSensitive, u'?', u'*'), c.matches)
            << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.mask).toStdString();
    }
}

TEST(WildcardTest, DeliberateDifferencesFromAPlainReading) {
    // Trailing run wildcards match nothing once the text is used up, however many there are.
    EXPECT_TRUE(WildcardMatch(u"ab", u"ab**", true, u'?', u'*'));
    EXPECT_TRUE(WildcardMatch(u"ab", u"a*b***", true, u'?', u'*'));
    // A question mark still needs a character of its own, and the text has none left after "ab".
    EXPECT_FALSE(WildcardMatch(u"ab", u"ab**?", true, u'?', u'*'));
    // A star in the mask is a run also where the text has a star of its own.
    EXPECT_TRUE(WildcardMatch(u"a*bc", u"a*c", true, u'?', u'*'));
    EXPECT_TRUE(WildcardMatch(u"x*", u"x*", true, u'?', u'*'));
    // The run takes x, the question mark takes the star as an ordinary character, and y matches
    // itself.
    EXPECT_TRUE(WildcardMatch(u"x*y", u"*?y", true, u'?', u'*'));
    EXPECT_FALSE(WildcardMatch(u"a*bc", u"a*d", true, u'?', u'*'));
}

TEST(WildcardTest, ManyRunWildcardsStayLinear) {
    // An exponential matcher tries every way of spreading the text over the stars before it fails.
    const QString text(5000, u'a');
    QString mask;
    for (int i = 0; i < 40; ++i)
        mask += u"*a"_qs;
    EXPECT_TRUE(WildcardMatch(text, mask + u'*', true, u'?', u'*'));
    EXPECT_FALSE(WildcardMatch(text, mask + u'b', true, u'?', u'*'));
    // The text holds no b, so this mask and the one before can fail at their last character after
    // all forty stars have found a place.
    EXPECT_FALSE(WildcardMatch(text, mask + u"*b"_qs, true, u'?', u'*'));
}

// Without a dot in the name "*." matches and "*.*" does not, which differs from the Windows shell
// habit of letting "*.*" stand for all files.
TEST(WildcardTest, FileNames) {
    EXPECT_TRUE(WildcardMatchFileName(u"README", u"*.", false, u'?', u'*'));
    EXPECT_FALSE(WildcardMatchFileName(u"a.txt", u"*.", false, u'?', u'*'));
    EXPECT_TRUE(WildcardMatchFileName(u"a.txt", u"*.*", false, u'?', u'*'));
    EXPECT_FALSE(WildcardMatchFileName(u"README", u"*.*", false, u'?', u'*'));
    EXPECT_TRUE(WildcardMatchFileName(u"DATA.DIC", u"*.dic", false, u'?', u'*'));
}

// The folder ends with a slash, so a file name can be appended directly.
TEST(ProgramFileTest, NameAndFolder) {
    const QString name = GetProgramFileName();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(QFileInfo(name).isFile());
    const QString folder = GetProgramFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_TRUE(name.startsWith(folder));
}

TEST(ProgramFileTest, DataFolderIsTheProgramFolderUnlessSet) {
    EXPECT_EQ(GetProgramDataFolder(), GetProgramFolder());
    // The path is given without a final slash, and the getter must return it with one.
    SetProgramDataFolder(QStringLiteral("/opt/wrenfield/share/wrenfield"));
    EXPECT_EQ(GetProgramDataFolder(), QStringLiteral("/opt/wrenfield/share/wrenfield/"));
    // An empty path brings back the program folder, which also keeps the setting from reaching
    // tests that run later in this process.
    SetProgramDataFolder(QString());
    EXPECT_EQ(GetProgramDataFolder(), GetProgramFolder());
}

} // namespace

} // namespace wf::text_scanning_test
