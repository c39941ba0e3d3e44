/*
 * Pins down how dictionary lines such as "take_care of sb = x" are cut up, rewritten and stored.
 * Parse fills a TCollocation from one line, and TCollocations holds such records by index. The
 * free functions work on the text itself: they replace "==head" references through a lookup
 * callback, split off what follows a ";" and multiply out comma groups. PrepareCollocationLine
 * returns the finished lines for the first variant and hands the remainder back through its last
 * argument, so a caller feeds that back in until it is empty.
 */
#include "dictionary/archive/collocation.h"

#include <gtest/gtest.h>

#include <QHash>

namespace wf {
namespace {

// The condition is cut out of the translation but the blank before it stays, hence "sich kümmern "
// with a trailing blank. Text is not touched by Parse, so a value set beforehand survives.
TEST(Collocation, ParseHeadPartsTranslationAndCondition) {
    TCollocation c;
    c.Text = QStringLiteral("kept");
    c.Parse(QStringLiteral("take_ care of sb = sich kümmern {pl}"), u'_');
    EXPECT_EQ(c.Head, u"take");
    EXPECT_EQ(c.Parts, (QStringList{u"care"_qs, u"of"_qs, u"sb"_qs}));
    EXPECT_EQ(c.Translation, u"sich kümmern ");
    EXPECT_EQ(c.Condition, u"{pl}");
    EXPECT_EQ(c.Text, u"kept");
    EXPECT_TRUE(c.Tags.isEmpty());
    EXPECT_TRUE(c.Abbreviation.isEmpty());
}

TEST(Collocation, ParseWordKinds) {
    struct Case {
        const char16_t* line;
        QStringList parts;
        const char16_t* tags;
        const char16_t* forms;
        const char16_t* abbreviation;
    };
    // "W" binds one following word and "WW" two, so "WW to bed now" gives "W:to bed" and then
    // "now". The first brace group becomes a part, while the later {x} goes to Tags and {F:pl} to
    // Forms. "$1" joins the next word unless a "+" follows that word, in which case all of them
    // stay separate.
    const Case cases[] = {
        {u"go_W home = x", {u"W:home"_qs}, u"", u"", u""},
        {u"go_WW to bed now = x", {u"W:to bed"_qs, u"now"_qs}, u"", u"", u""},
        {u"run_out of sth = x", {u"out of"_qs, u"sth"_qs}, u"", u"", u""},
        {u"look_as if = x", {u"as if"_qs}, u"", u"", u""},
        {u"give_DD = x", {u"DC"_qs, u"D"_qs}, u"", u"", u""},
        {u"sagen_{dat} vt {F:pl} {x} = x", {u"{dat}"_qs}, u"<vt><{x}>", u"<pl>", u""},
        {u"make_sb etc. sth usw. = x", {u"sb"_qs, u"sth"_qs}, u"", u"", u"usw."},
        {u"put_$1 sb off = x", {u"$1 sb"_qs, u"off"_qs}, u"", u"", u""},
        {u"put_$1 sb + off = x", {u"$1"_qs, u"sb"_qs, u"+"_qs, u"off"_qs}, u"", u"", u""},
        {u"put_$1 = x", {u"$1"_qs}, u"", u"", u""},
        // "|" and blanks around commas make one comma group.
        {u"tell_sb | sth , it = x", {u"sb,sth,it"_qs}, u"", u"", u""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.line).toStdString());
        TCollocation c;
        c.Parse(QString::fromUtf16(k.line), u'_');
        EXPECT_EQ(c.Parts, k.parts);
        EXPECT_EQ(c.Tags, QString::fromUtf16(k.tags));
        EXPECT_EQ(c.Forms, QString::fromUtf16(k.forms));
        EXPECT_EQ(c.Abbreviation, QString::fromUtf16(k.abbreviation));
        EXPECT_EQ(c.Translation, u"x");
    }
}

// With a null separator the head ends at the first blank, after leading blanks are skipped.
// Parsing a null string into the used object must also clear the old Head and Parts.
TEST(Collocation, ParseWithoutSeparatorOrTranslation) {
    TCollocation c;
    c.Parse(QStringLiteral("  take care of sb  "), QChar());
    EXPECT_EQ(c.Head, u"take");
    EXPECT_EQ(c.Parts, (QStringList{u"care"_qs, u"of"_qs, u"sb"_qs}));
    EXPECT_TRUE(c.Translation.isEmpty());
    c.Parse(QString(), u'_');
    EXPECT_TRUE(c.Head.isEmpty());
    EXPECT_TRUE(c.Parts.isEmpty());
}

TEST(Collocation, AssignAndListBounds) {
    TCollocations list;
    EXPECT_EQ(list.Items(0), nullptr);
    TCollocation* c = list.Items(list.Add());
    c->Parse(QStringLiteral("a_b = c {d}"), u'_');
    c->Text = QStringLiteral("t");
    TCollocation copy;
    copy.Assign(*c);
    EXPECT_EQ(copy.Head, u"a");
    EXPECT_EQ(copy.Parts, QStringList{u"b"_qs});
    EXPECT_EQ(copy.Condition, u"{d}");
    EXPECT_EQ(copy.Text, u"t");
    // With one item, index 0 is the sole valid one: -1 yields nullptr and Delete(1) returns false
    // without removing anything.
    EXPECT_EQ(list.Items(-1), nullptr);
    EXPECT_FALSE(list.Delete(1));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Count(), 0);
}

// The prefix runs through the first blank after the "_", so in "take _ care" it stops before the
// lead word. If there is no such blank, the whole line is taken and a blank is added.
TEST(CollocationLines, HeadLeadWordAndPrefix) {
    const QString line = QStringLiteral("take _ care of = x");
    EXPECT_EQ(CollocationHead(line), u"take");
    EXPECT_EQ(CollocationLeadWord(line), u"care");
    EXPECT_EQ(CollocationPrefix(line), u"take _ ");
    EXPECT_EQ(CollocationPrefix(u"take_care"_qs), u"take_care ");
}

class CollocationReferences : public ::testing::Test {
protected:
    QHash<QString, QStringList> lines;
    // The lambda reads the fixture's hash when it is called, so lines added later are seen. An
    // unknown headword gives an empty list.
    CollocationLinesOf linesOf() {
        return [this](const QString& head) { return lines.value(head); };
    }
};

// The lead word "care" skips "take_part" and picks "take_care"; what follows that lead word
// replaces "==take", with a blank after it.
TEST_F(CollocationReferences, InlinesTheLineWithTheSameLeadWord) {
    lines[u"take"_qs] = QStringList{u"take_part in sth = teilnehmen"_qs, u"take_care of sb = sorgen"_qs};
    EXPECT_EQ(ResolveCollocationReferences(u"mind_care ==take"_qs, linesOf()), u"mind_care of sb = sorgen ");
    // No line with the lead word, or no such headword: the headword itself stands in.
    EXPECT_EQ(ResolveCollocationReferences(u"mind_fun ==take;x"_qs, linesOf()), u"mind_fun take ;x");
    EXPECT_EQ(ResolveCollocationReferences(u"mind_care ==nothing"_qs, linesOf()), u"mind_care nothing ");
}

// The line's own headword counts as seen from the start: "a_w ==b" becomes "a_w ==a" through b,
// and there a is written out instead of being looked up again.
TEST_F(CollocationReferences, CyclesEnd) {
    lines[u"a"_qs] = QStringList{u"a_w ==b"_qs};
    lines[u"b"_qs] = QStringList{u"b_w ==a"_qs};
    lines[u"c"_qs] = QStringList{u"c_w ==c"_qs};
    EXPECT_EQ(ResolveCollocationReferences(u"a_w ==b"_qs, linesOf()), u"a_w a ");
    EXPECT_EQ(ResolveCollocationReferences(u"c_w ==c"_qs, linesOf()), u"c_w c ");
    // A chain through headwords not seen before keeps going until it meets one seen.
    lines[u"d"_qs] = QStringList{u"d_w ==e"_qs};
    lines[u"e"_qs] = QStringList{u"e_w x ==d"_qs};
    EXPECT_EQ(ResolveCollocationReferences(u"f_w ==d"_qs, linesOf()), u"f_w x d ");
}

TEST_F(CollocationReferences, LongChainsStopAtTheCap) {
    // Ten lines more than the cap, so the chain is stopped by the cap and not by running out of
    // headwords. Each lookup moves the number up by one, which leaves the cap itself as the final
    // word.
    for (int i = 0; i < CollocationReferencesCap + 10; ++i)
        lines[QString::number(i)] = QStringList{u"%1_w ==%2"_qs.arg(i).arg(i + 1)};
    const QString resolved = ResolveCollocationReferences(u"x_w ==0"_qs, linesOf());
    EXPECT_EQ(resolved.trimmed(), u"x_w %1"_qs.arg(CollocationReferencesCap));
}

// The variant is the prefix "take_care " plus everything after the first ";", which explains the
// double blank; later semicolons wait for the next split. When only blanks follow the ";", the
// result is false, yet the line is still shortened.
TEST(CollocationVariants, SplitAtTheFirstSemicolon) {
    QString line = QStringLiteral("take_care of sb = x; with sth = y;");
    QString variant;
    EXPECT_TRUE(SplitCollocationVariant(line, variant));
    EXPECT_EQ(line, u"take_care of sb = x");
    EXPECT_EQ(variant, u"take_care  with sth = y;");
    QString blank = QStringLiteral("take_a = b;   ");
    QString none;
    EXPECT_FALSE(SplitCollocationVariant(blank, none));
    EXPECT_EQ(blank, u"take_a = b");
    EXPECT_TRUE(none.isEmpty());
}

// A ";" before the first blank after the "_" (inside the lead word, or with no blank at all) stays out
// of the variant's prefix, so splitting the variants of a line ends.
TEST(CollocationVariants, SemicolonInTheLeadWordEndsTheSplitting) {
    QString line = QStringLiteral("go_;x = y");
    QString variant;
    EXPECT_TRUE(SplitCollocationVariant(line, variant));
    EXPECT_EQ(line, u"go_");
    EXPECT_EQ(variant, u"go_  x = y");
    line = QStringLiteral("go_out;off = y");
    EXPECT_TRUE(SplitCollocationVariant(line, variant));
    EXPECT_EQ(variant, u"go_out  off = y");

    int rounds = 0;
    QString pending = QStringLiteral("a_;b;c;d = e");
    // The pending line goes "a_;b;c;d = e", "a_ b;c;d = e", "a_ c;d = e", "a_ d = e", then empty:
    // four rounds. The limit of 10 turns a split that never ends into a failed check instead of a
    // hang.
    while (!pending.isEmpty() && rounds < 10) {
        ++rounds;
        PrepareCollocationLine(pending, CollocationLinesOf(), variant);
        pending = variant;
    }
    EXPECT_EQ(rounds, 4);
}

// The last group varies fastest, and commas after the "=" are left alone.
TEST(CollocationAlternatives, GroupsMultiply) {
    EXPECT_EQ(ExpandCollocationAlternatives(u"give_sb,sth to a$,b$ = x"_qs),
              (QStringList{u"give_sb to a$ = x"_qs, u"give_sb to b$ = x"_qs, u"give_sth to a$ = x"_qs,
                           u"give_sth to b$ = x"_qs}));
    // Items that are not alternatives are dropped from a group that has some; a group without any stays.
    EXPECT_EQ(ExpandCollocationAlternatives(u"give_sb,it = jdm,etw"_qs),
              QStringList{u"give_sb = jdm,etw"_qs});
    EXPECT_EQ(ExpandCollocationAlternatives(u"give_it = x"_qs), QStringList{u"give_it = x"_qs});
}

// Twelve groups of two would give 4096 lines. The first line kept takes the first item of each
// group.
TEST(CollocationAlternatives, ExpansionIsCapped) {
    QString line = QStringLiteral("x_");
    for (int i = 0; i < 12; ++i)
        line += QStringLiteral(" sb,sth");
    line += QStringLiteral(" = y");
    const QStringList expanded = ExpandCollocationAlternatives(line);
    EXPECT_EQ(expanded.size(), CollocationAlternativesCap);
    EXPECT_EQ(expanded.front(), QStringLiteral("x_") + QStringLiteral(" sb").repeated(12) + u" = y"_qs);
}

TEST(CollocationPrepare, WholeLine) {
    const CollocationLinesOf none = [](const QString&) { return QStringList(); };
    QString variant;
    EXPECT_EQ(PrepareCollocationLine(u"a_sb,sth b = c; d = e"_qs, none, variant),
              (QStringList{u"a_sb b = c"_qs, u"a_sth b = c"_qs}));
    // Splitting comes before expansion, so the variant carries the group "sb,sth" unexpanded and
    // needs its own pass.
    EXPECT_EQ(variant, u"a_sb,sth  d = e");
    // A line without "=" is dropped.
    EXPECT_TRUE(PrepareCollocationLine(u"a_b c"_qs, none, variant).isEmpty());
    // The variant from the previous call must be emptied, or a loop that runs until it is empty
    // would not end.
    EXPECT_TRUE(variant.isEmpty());
}

} // namespace
} // namespace wf
