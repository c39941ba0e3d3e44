/*
 * Checks the basic text helpers with fixed inputs and exact results: character and substring
 * tests, searches, cuts, replacements and the deletion of bracketed parts. CharAtInSet,
 * TextAtEquals and the editing helpers that take a position count from 1, while FindText and
 * textmatch::charIndex use Qt's offsets from 0. Two tests take Qt's own answers as the expected
 * values, over all pairings of their sample texts and parts. Helpers that edit a QString in place
 * are called in sequence on one variable, so each expected text there builds on the calls before
 * it.
 */
#include "foundation/text/text_primitives.h"

#include "foundation/text/text_match.h"

#include <gtest/gtest.h>

namespace wf::text_primitives_test {

namespace {

// The set comes first and the text second. CharAtInSet counts from 1, whereas the other two take
// an offset from the first or the last character: in "ba", offset 0 from the end is a, -1 is b,
// and -2 or 1 falls outside and gives false.
TEST(CharTestTest, PositionsAreOneBasedAndFalseOutside) {
    EXPECT_TRUE(CharAtInSet(u"a", u"ba", 2));
    EXPECT_FALSE(CharAtInSet(u"a", u"ba", 1));
    EXPECT_FALSE(CharAtInSet(u"a", u"ba", 0));
    EXPECT_FALSE(CharAtInSet(u"a", u"ba", 3));
    EXPECT_FALSE(CharAtInSet(u"a", u"", 1));
    EXPECT_TRUE(CharFromStartInSet(u"b", u"ba", 0));
    EXPECT_FALSE(CharFromStartInSet(u"b", u"ba", -1));
    EXPECT_TRUE(CharFromEndInSet(u"a", u"ba", 0));
    EXPECT_TRUE(CharFromEndInSet(u"b", u"ba", -1));
    EXPECT_FALSE(CharFromEndInSet(u"b", u"ba", -2));
    EXPECT_FALSE(CharFromEndInSet(u"a", u"ba", 1));
    EXPECT_FALSE(IsCharOfSet(u'a', u""));
    EXPECT_TRUE(ContainsCharOfSet(u"x,y", u";,"));
    EXPECT_FALSE(ContainsCharOfSet(u"x,y", u""));
}

TEST(CharTestTest, SubstringTests) {
    EXPECT_TRUE(TextAtEquals(u"Hund", u"der hund", 5, false));
    EXPECT_FALSE(TextAtEquals(u"Hund", u"der hund", 5, true));
    EXPECT_FALSE(TextAtEquals(u"hundx", u"der hund", 5, false)); // runs past the end
    EXPECT_FALSE(TextAtEquals(u"d", u"der", 0, true));
    // The position must lie on a character even when the part is empty: 3 is the last one of
    // "der", and 4 is already too far.
    EXPECT_FALSE(TextAtEquals(u"", u"der", 4, true));
    EXPECT_TRUE(TextAtEquals(u"", u"der", 3, true));

    EXPECT_TRUE(HasSubstring(u"HUND", u"der hund", false));
    EXPECT_FALSE(HasSubstring(u"HUND", u"der hund", true));
    // An empty part counts as not found here, and ContainsAnyOf treats an empty entry the same
    // way, while StartsWithText and EndsWithText accept an empty part for "abc".
    EXPECT_FALSE(HasSubstring(u"", u"der hund", true));
    EXPECT_TRUE(HasSubstring(u"ÖL", u"heizöl", false));
    EXPECT_TRUE(ContainsAnyOf(u"der Hund", {u"katze"_qs, u"HUND"_qs}, false));
    EXPECT_FALSE(ContainsAnyOf(u"der Hund", {u"katze"_qs, u""_qs}, false));

    EXPECT_TRUE(StartsWithText(u"abc", u"", true));
    EXPECT_TRUE(EndsWithText(u"abc", u"", true));
    EXPECT_TRUE(StartsWithText(u"Abc", u"aB", false));
    EXPECT_FALSE(StartsWithText(u"Abc", u"aB", true));
    EXPECT_FALSE(StartsWithText(u"ab", u"abc", false));
    EXPECT_TRUE(EndsWithText(u"abC", u"Bc", false));

    EXPECT_TRUE(StartsWithUpper(u"Ärger"));
    EXPECT_FALSE(StartsWithUpper(u""));
    EXPECT_FALSE(StartsWithUpper(u"1A"));
    EXPECT_TRUE(StartsWithLower(u"ärger"));
    EXPECT_TRUE(StartsWithUpperFor(u"Ärger", 2));
    // Characters without case, such as the hyphen and the digit, do not stand in the way, but a
    // text with no characters at all is not upper case.
    EXPECT_TRUE(IsUpperText(u"ABC-1"));
    EXPECT_FALSE(IsUpperText(u"ABc"));
    EXPECT_FALSE(IsUpperText(u""));
    // Both bounds belong to the range, so 5 lies in 5 to 5. The next row works at the very top of
    // the 64-bit range, where adding one to a bound would overflow.
    EXPECT_TRUE(InRange64(5, 5, 5));
    EXPECT_FALSE(InRange64(INT64_MAX, 0, INT64_MAX - 1));
}

// The search by first character and the single spacing answer as Qt's search and the replace loop do.
TEST(CharTestTest, FindTextAndSingleSpacedAgreeWithQt) {
    // The samples hold near misses: "{NOPRI}" breaks off before the full "{NOPRIOR}", and in
    // "aaab" the part "aab" starts at offset 1, inside a first attempt that fails at its third
    // character. The last text is longer than 64 characters.
    const QString texts[] = {u""_qs, u" "_qs, u"  "_qs, u"a  b"_qs, u"  a   b  "_qs, u"{NOPRIOR}"_qs,
                             u"x {NOPRI} {NOPRIOR}y"_qs, u"{{NOPRIOR"_qs, u"aaab"_qs, u"\u00DF  \u00DF"_qs,
                             u"*a *b  *"_qs,
                             u"a long rendering line of more than sixty-four characters, "
                             u"then *n  {NOPRIOR}"_qs};
    const QString parts[] = {u""_qs, u" "_qs, u"  "_qs, u"{NOPRIOR}"_qs, u"aab"_qs, u"b"_qs, u"a  b  "_qs, u" *"_qs, u"  *"_qs};
    for (const QString& text : texts) {
        // Start offsets run to size() + 1, so both the end of the text and the place beyond it are
        // compared, for the empty part too.
        for (const QString& part : parts)
            for (qsizetype from = 0; from <= text.size() + 1; ++from)
                EXPECT_EQ(FindText(text, part, from), QStringView(text).indexOf(part, from))
                    << text.toStdString() << " / " << part.toStdString() << " from " << from;
        QString replaced = text;
        // One replace pass does not finish a longer run: the three spaces inside "  a   b  "
        // become two, and a second pass makes them one. Single spaces at either end stay, as
        // nothing is trimmed.
        while (replaced.contains(u"  "_qs))
            replaced.replace(u"  "_qs, u" "_qs);
        EXPECT_EQ(SingleSpaced(text), replaced) << text.toStdString();
    }
}

// The in-place character, prefix and suffix tests answer as Qt's searches do.
TEST(CharTestTest, TextMatchInPlaceTestsAgreeWithQt) {
    const QString texts[] = {QString(), u""_qs, u"a"_qs, u"Ihren"_qs, u"a b  c"_qs, u"\u00F7n"_qs, u"  *5"_qs};
    const QString parts[] = {u""_qs, u"a"_qs, u" "_qs, u"Ihr"_qs, u"c"_qs, u"b  c"_qs, u"\u00F7"_qs, u"*5"_qs};
    for (const QString& text : texts) {
        for (const QString& part : parts) {
            EXPECT_EQ(textmatch::hasPrefix(text, part), text.startsWith(part)) << text.toStdString();
            EXPECT_EQ(textmatch::hasSuffix(text, part), text.endsWith(part)) << text.toStdString();
            // The character tests take one QChar, so longer parts and the empty one, which has no
            // front(), stop here.
            if (part.size() != 1) continue;
            // Qt reads a negative start as counted from the end, but charIndex is expected to
            // begin at 0 then, hence the qMax on the expected side.
            for (qsizetype from = -1; from <= text.size() + 1; ++from)
                EXPECT_EQ(textmatch::charIndex(text, part.front(), from),
                          QStringView(text).indexOf(part.front(), qMax<qsizetype>(from, 0)))
                    << text.toStdString() << " from " << from;
            EXPECT_EQ(textmatch::hasChar(text, part.front()), text.contains(part.front()));
        }
    }
}

// Counts are limited to the text: 9 from the left of "abc" gives all of it, dropping 5 leaves
// nothing, and a negative count takes or drops nothing.
TEST(EditingTest, Cuts) {
    EXPECT_EQ(LeftChars(u"abc", 2), u"ab");
    EXPECT_EQ(LeftChars(u"abc", 9), u"abc");
    EXPECT_EQ(LeftChars(u"abc", -1), u"");
    EXPECT_EQ(RightChars(u"abc", 2), u"bc");
    EXPECT_EQ(DropLeftChars(u"abc", 1), u"bc");
    EXPECT_EQ(DropLeftChars(u"abc", 5), u"");
    EXPECT_EQ(DropRightChars(u"abc", 1), u"ab");
    EXPECT_EQ(DropRightChars(u"abc", -3), u"abc");
}

// Just the run of digits at the end goes, so the 2 inside "b2b" stays. In "12" the cut stops
// before the first character and leaves "1".
TEST(EditingTest, StripTrailingDigitsKeepsFirstCharacter) {
    EXPECT_EQ(StripTrailingDigits(u"bank2"), u"bank");
    EXPECT_EQ(StripTrailingDigits(u"bank12"), u"bank");
    EXPECT_EQ(StripTrailingDigits(u"2"), u"2");
    EXPECT_EQ(StripTrailingDigits(u"12"), u"1");
    EXPECT_EQ(StripTrailingDigits(u"b2b"), u"b2b");
    EXPECT_EQ(StripTrailingDigits(u""), u"");
}

TEST(EditingTest, ReplaceAllTextRules) {
    // Equal or empty pattern: unchanged.
    EXPECT_EQ(ReplaceAllText(u"abc", u"b", u"b"), u"abc");
    EXPECT_EQ(ReplaceAllText(u"abc", u"", u"x"), u"abc");
    // The replacement holds the pattern: one pass, each a doubled once.
    EXPECT_EQ(ReplaceAllText(u"banana", u"a", u"aa"), u"baanaanaa");
    // Otherwise the search restarts at each replacement: runs of spaces collapse.
    EXPECT_EQ(ReplaceAllText(u"a    b", u"  ", u" "), u"a b");
    EXPECT_EQ(ReplaceAllText(u"    ", u"  ", u" "), u" ");
    // Each new a meets the next b: abbb becomes abb, then ab, then a.
    EXPECT_EQ(ReplaceAllText(u"abbb", u"ab", u"a"), u"a"); // a one-pass replace would give abb
    // A match can also form across the seam: the first replacement gives bba followed by b, whose
    // last two characters are ab again, and replacing those gives bbbba.
    EXPECT_EQ(ReplaceAllText(u"abb", u"ab", u"bba"), u"bbbba");
    EXPECT_EQ(ReplaceAllText(u"Ab ab", u"ab", u"x"), u"Ab x"); // case-sensitive
    EXPECT_EQ(ReplaceAllText(u"", u"a", u"b"), u"");
    // Besides shrinking inner runs this trims both ends, the tab included, which SingleSpaced does
    // not do.
    EXPECT_EQ(CollapseSpaces(u"  a   b \t"), u"a b");
}

TEST(EditingTest, InsertAndOverwrite) {
    QString text = u"abc"_qs;
    InsertOrAppend(text, u"X", 2);
    EXPECT_EQ(text, u"aXbc");
    // Position 5 is just behind the four characters, so the text is appended, as it is for 99.
    // Position 0 puts it in front.
    InsertOrAppend(text, u"Y", 5);
    EXPECT_EQ(text, u"aXbcY");
    InsertOrAppend(text, u"Z", 99);
    EXPECT_EQ(text, u"aXbcYZ");
    InsertOrAppend(text, u"<", 0);
    EXPECT_EQ(text, u"<aXbcYZ");

    text = u"abcdef"_qs;
    // The last argument is how many old characters give way, here b and c.
    OverwriteAt(text, u"XY", 2, 2);
    EXPECT_EQ(text, u"aXYdef");
    OverwriteAt(text, u"!", 99, 5);
    EXPECT_EQ(text, u"aXYdef!");
    // From position 6 just two characters, "f!", are left, so a count of 50 is cut down to them.
    OverwriteAt(text, u"Q", 6, 50);
    EXPECT_EQ(text, u"aXYdeQ");
}

TEST(EditingTest, CharacterSets) {
    QString text = u"a-b_c"_qs;
    DeleteCharsOfSet(text, u"-_");
    EXPECT_EQ(text, u"abc");
    DeleteCharsOfSet(text, u"");
    EXPECT_EQ(text, u"abc");
    EXPECT_EQ(RemoveCharsOfSet(u"a-b", u"-"), u"ab");
    EXPECT_EQ(TrimLeftChars(u"..a.", u"."), u"a.");
    EXPECT_EQ(TrimRightChars(u"..a.", u"."), u"..a");
    EXPECT_EQ(TrimChars(u"..a.", u"."), u"a");
    EXPECT_EQ(TrimChars(u"...", u"."), u"");
    EXPECT_EQ(ReplaceCharsOfSet(u"a-b", u"-", u"--"), u"a--b"); // inserted text not scanned again
    text = u"a-b_c"_qs;
    ReplaceCharsWithChar(text, u"-_", u' ');
    EXPECT_EQ(text, u"a b c");
    // Removal is a single pass: taking both "ab" out of "aabbab" leaves an a and a b that now
    // touch, and this new pair stays. The empty entry has no effect.
    EXPECT_EQ(DeleteAllOf(u"aabbab", {u"ab"_qs, u""_qs}), u"ab");
}

TEST(EditingTest, DeleteToAndFromCharsOfSet) {
    // Deletes from position 2 up to the semicolon; the flag decides whether the semicolon goes as
    // well. With no semicolon at or after the position, the text stays as it is.
    EXPECT_EQ(DeleteToCharOfSet(u"abc;def", 2, u";", false), u"a;def");
    EXPECT_EQ(DeleteToCharOfSet(u"abc;def", 2, u";", true), u"adef");
    EXPECT_EQ(DeleteToCharOfSet(u"abc;def", 5, u";", true), u"abc;def"); // none follows
    EXPECT_EQ(DeleteToCharOfSet(u"abc;def", 0, u";", true), u"abc;def");
    EXPECT_EQ(DeleteToCharOfSet(u"abc;def", 4, u";", false), u"abc;def");

    // With true each cut ends before the next space, so the spaces around "#x" both remain; with
    // false the first # takes all the rest with it.
    EXPECT_EQ(DeleteFromCharsOfSet(u"a #x b #y", u"#", true), u"a  b ");
    EXPECT_EQ(DeleteFromCharsOfSet(u"a #x b #y", u"#", false), u"a ");
    EXPECT_EQ(DeleteFromCharsOfSet(u"abc", u"#", false), u"abc");
    // A space in the set cannot make the loop stand still.
    EXPECT_EQ(DeleteFromCharsOfSet(u"a b c", u" ", true), u"a");
}

// Anything that is not a known opening bracket, a closing one included, gives a space and not a
// null character.
TEST(BracketTest, ClosingBracket) {
    EXPECT_EQ(ClosingBracket(u'('), u')');
    EXPECT_EQ(ClosingBracket(u'<'), u'>');
    EXPECT_EQ(ClosingBracket(u'\u3010'), u'\u3011');
    EXPECT_EQ(ClosingBracket(u'\uFF3B'), u'\uFF3D');
    EXPECT_EQ(ClosingBracket(u')'), u' ');
    EXPECT_EQ(ClosingBracket(u'x'), u' ');
}

// Inner brackets of the same kind are counted, so "a(b(c)d)e" loses everything up to the second
// closing one. An unclosed bracket deletes to the end, and a stray closing one stays. Kinds
// outside the set do not nest: in "a[b(c]d)e" the ] ends the cut although ( is still open.
TEST(BracketTest, DeleteNestedBrackets) {
    const struct {
        const char16_t* text;
        const char16_t* set;
        const char16_t* expected;
    } cases[] = {
        {u"a(b(c)d)e", u"(", u"ae"},
        {u"a(b", u"(", u"a"},
        {u"x[y]z(w)v", u"([", u"xzv"},
        {u"x[y]z(w)v", u"[", u"xz(w)v"},
        {u"a)b", u"()", u"a)b"},
        {u"(a)(b)c", u"(", u"c"},
        {u"a[b(c]d)e", u"[", u"ad)e"},
        {u"a\u3010b\u3011c", u"\u3010", u"ac"},
        {u"", u"(", u""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        DeleteNestedBrackets(text, c.set);
        EXPECT_EQ(text, QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
    }
}

// The set names opening brackets, and their partners follow from them. Unlike
// DeleteNestedBrackets, an unclosed bracket here removes nothing.
TEST(BracketTest, DeleteBracketedTextsKeepsSpaces) {
    EXPECT_EQ(DeleteBracketedTexts(u"Haus [Note] Tür", u"[", u"", false), u"Haus  Tür");
    EXPECT_EQ(DeleteBracketedTexts(u"a [b] (c) d", u"[", u"", false), u"a  (c) d");
    EXPECT_EQ(DeleteBracketedTexts(u"a [b] (c) d", u"([", u"", false), u"a   d");
    EXPECT_EQ(DeleteBracketedTexts(u"a [b", u"[", u"", false), u"a [b"); // unclosed stays
    EXPECT_EQ(DeleteBracketedTexts(u"a（b）c", u"（", u"", false), u"ac");
}

// The last two flags choose whether the opening and the closing text go along with the content.
// The flag before them matters once a stop character turns up before the closing text.
TEST(BracketTest, DeleteBetweenBrackets) {
    // Keeping the brackets.
    EXPECT_EQ(DeleteBetweenBrackets(u"f(x)+g(y)", u"(", u")", u"", false, false, false), u"f()+g()");
    EXPECT_EQ(DeleteBetweenBrackets(u"f(x)+g(y)", u"(", u")", u"", false, true, false), u"f)+g)");
    EXPECT_EQ(DeleteBetweenBrackets(u"f(x)+g(y)", u"(", u")", u"", false, false, true), u"f(+g(");
    // A longer opening text; a first character without the rest is passed over.
    EXPECT_EQ(DeleteBetweenBrackets(u"a<b<!--c-->d", u"<!--", u">", u"", false, true, true), u"a<bd");
    EXPECT_EQ(DeleteBetweenBrackets(u"abc", u"", u")", u"", false, true, true), u"abc");
    // Stop characters.
    EXPECT_EQ(DeleteBetweenBrackets(u"a (b. c) d", u"(", u")", u".", true, true, true), u"a . c) d");
    // With the first flag true the deletion ends in front of the stop character, so just the b
    // goes, and the closing bracket survives although its flag is set.
    EXPECT_EQ(DeleteBetweenBrackets(u"a (b. c) d", u"(", u")", u".", true, false, true), u"a (. c) d");
    // With the first flag false a bracket whose content holds a stop character stays whole, and
    // the search goes on to "(d)".
    EXPECT_EQ(DeleteBetweenBrackets(u"a (b. c) (d) e", u"(", u")", u".", false, true, true), u"a (b. c)  e");
}

} // namespace

} // namespace wf::text_primitives_test
