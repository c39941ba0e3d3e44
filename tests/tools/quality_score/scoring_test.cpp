// The scorer against figures of the reference scorer the development sets come with (and the sacreBLEU
// test-suite values it checks itself against), computed on the same lines.
#include "tools/quality-score/quality_report.h"
#include "tools/quality-score/scoring.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

using namespace wf::quality;

namespace {

// Shared by the two tests of the extremes. The lines bring in abbreviations, a number with a
// separator and brackets, so full marks also need both sides to be tokenised alike.
const QStringList kReferences{QStringLiteral("The cat sat on the mat."),
                              QStringLiteral("Das ist z. B. ein Test, oder?"),
                              QStringLiteral("Er hat 1.200 Euro (netto) bezahlt.")};

TEST(QualityScoring, IdenticalLinesScoreFullMarks) {
    // The hypotheses come first and the references second, here and in the other scoring calls.
    const Scores scores = ScoreAll(kReferences, kReferences);
    EXPECT_DOUBLE_EQ(scores.Bleu.Score, 100.0);
    EXPECT_DOUBLE_EQ(scores.Chrf, 100.0);
    // This is an error rate, so the best value is 0 where the other two scores reach 100.
    EXPECT_DOUBLE_EQ(scores.Wer.Score, 0.0);
    EXPECT_EQ(scores.Lines, 3);
}

TEST(QualityScoring, EmptyLinesScoreNothing) {
    const Scores scores = ScoreAll({QString(), QString(), QString()}, kReferences);
    EXPECT_DOUBLE_EQ(scores.Bleu.Score, 0.0);
    // With no hypothesis tokens at all the brevity penalty is 0, not a division by the zero
    // length.
    EXPECT_DOUBLE_EQ(scores.Bleu.BrevityPenalty, 0.0);
    EXPECT_DOUBLE_EQ(scores.Chrf, 0.0);
    EXPECT_DOUBLE_EQ(scores.Wer.Score, 100.0); // every reference word deleted
}

TEST(QualityScoring, BleuFromStatisticsAndExpSmoothing) {
    // The precisions 0.9, 0.875, 0.8333 and 0.75 multiply to 0.4922, whose fourth root is 0.8376.
    // Equal lengths keep the brevity penalty at 1, so it does not enter the figure. The score is a
    // percentage, hence the division by 100.
    BleuStats stats;
    stats.Correct = {9, 7, 5, 3};
    stats.Total = {10, 8, 6, 4};
    stats.HypothesisLength = stats.ReferenceLength = 11;
    EXPECT_NEAR(BleuFromStats(stats).Score / 100, 0.8375922397, 1e-8);

    const BleuStats counted = BleuStatsOf(QStringLiteral("am I am a character sequence"),
                                          QStringLiteral("I am a symbol string sequence a a"));
    EXPECT_EQ(counted.Correct, (std::array<qint64, 4>{4, 2, 1, 0}));
    EXPECT_EQ(counted.Total, (std::array<qint64, 4>{6, 5, 4, 3}));
    // No 4-gram matches: 'exp' smoothing counts it as 1/(2*3); the hypothesis is short of the reference.
    const double want = std::exp(1 - 8.0 / 6) * std::pow(4.0 / 6 * 2 / 5 * 1 / 4 * 1 / 6, 0.25) * 100;
    EXPECT_NEAR(BleuFromStats(counted).Score, want, 1e-8);

    const BleuScore one =
        CorpusBleu({QStringLiteral("Das ist ein Test.")}, {QStringLiteral("Das ist kein Test.")});
    // Both sides have five tokens. The precisions are 4/5 and 2/4, then no trigram or 4-gram
    // matches. Smoothing halves once more for each further order without a match, giving 1/(2*3)
    // and 1/(4*2). The fourth root of 0.8 * 0.5 * 1/6 * 1/8 is 0.30214.
    EXPECT_NEAR(one.Score, 30.213753973567677, 1e-9);
    EXPECT_DOUBLE_EQ(one.BrevityPenalty, 1.0);
}

TEST(QualityScoring, ChrfWithBetaThree) {
    struct Case {
        QStringList hyp, ref;
        double want;
    };
    // For "aa" against "ab" one of two single characters matches and the one pair does not. Orders
    // longer than the text are left out, so the mean is (50 + 0) / 2 = 25. In the second case the
    // two lines together give one match in two characters, 50.
    const Case cases[] = {
        {{QStringLiteral("aa")}, {QStringLiteral("ab")}, 25.0},
        {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("a"), QStringLiteral("c")}, 50.0},
        {{QStringLiteral("a b c")}, {QStringLiteral("abc")}, 100.0}, // whitespace ignored
        {{QStringLiteral("a")}, {QStringLiteral("a")}, 100.0},
        {{QString()}, {QStringLiteral("reference")}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CorpusChrf(c.hyp, c.ref, 3.0), c.want, 1e-9) << c.hyp.join(u'|').toStdString();
}

// QString stores the emoji below as two UTF-16 units. Counting units would change the n-gram
// counts on both sides and so the expected figure.
TEST(QualityScoring, SentenceChrfCountsCodePoints) {
    EXPECT_NEAR(SentenceChrf(QStringLiteral("Das ist ein Test."), QStringLiteral("Das ist kein Test.")),
                70.64217653798427, 1e-9);
    // A character outside the basic plane is one character, not two.
    EXPECT_NEAR(
        SentenceChrf(QStringLiteral("Ich sehe \U0001F600 dich"), QStringLiteral("Ich sehe \U0001F600 euch")),
        60.745550745550744, 1e-9);
}

// Ten lines of a run of the translate tool over the English-German set, with their references, and the
// figures the reference scorer gives for them.
TEST(QualityScoring, LinesOfARealRun) {
    // The hypotheses, the references and the sentence figures further down belong together by
    // index, so a line added or moved in one list has to be followed in the others.
    const QStringList hyps{
        QStringLiteral("Kannst du mir das Salz abschieben?"),
        QStringLiteral("Ich'Ll knacken heute die Kinder hinauf."),
        QStringLiteral("Kater, es ist deine Reihenfolge, um zu spülen."),
        QStringLiteral("Die Bedienung sprach re-ein Lob dem Fisch des Tages aus, der hervorragend war."),
        QStringLiteral("Sie stieg zu Stück-Verkäufen auf."),
        QStringLiteral("Nimm den Prüfcode geschickt zu deinem Hörer auf."),
        QStringLiteral("Bitte versetze insgesamt gebotenes freieses Feld stark mit einem Stern."),
        QStringLiteral("Niemand sagte dir über den Wechsel von Plan, tat sie?"),
        QStringLiteral("Ich'Ve bekam keine Idee, was geschah."),
        QStringLiteral("Das Geschäft ist offener Mon zu gesessen von 9 bin zu 8 Pm."),
    };
    const QStringList refs{
        QStringLiteral("Kannst du mir mal das Salz geben?"),
        QStringLiteral("Ich hole heute die Kinder ab."),
        QStringLiteral("Tom, du bist mit dem Abwasch dran."),
        QStringLiteral("Der Kellner hat uns den Tagesfisch empfohlen, und der war ausgezeichnet."),
        QStringLiteral("Sie wurde zur Vertriebsleiterin befördert."),
        QStringLiteral("Geben Sie den Bestätigungscode ein, den wir an Ihr Telefon gesendet haben."),
        QStringLiteral("Bitte füllen Sie alle mit einem Sternchen gekennzeichneten Pflichtfelder aus."),
        QStringLiteral("Dir hat niemand von der Planänderung erzählt, oder?"),
        QStringLiteral("Ich habe keine Ahnung, was passiert ist."),
        QStringLiteral("Der Laden ist Mo. bis Sa. von 9 bis 20 Uhr geöffnet."),
    };
    const Scores scores = ScoreAll(hyps, refs);
    EXPECT_NEAR(scores.Bleu.Score, 4.758783905288645, 1e-9);
    EXPECT_EQ(scores.Bleu.HypothesisLength, 100);
    EXPECT_EQ(scores.Bleu.ReferenceLength, 102);
    // The corpus figure is not the mean of the sentence figures below, which would be about 27.67.
    // Corpus chrF is computed from the counts of all lines together.
    EXPECT_NEAR(scores.Chrf, 25.36020742882294, 1e-9);
    EXPECT_NEAR(scores.Wer.Score, 82.3529411764706, 1e-9);
    // 84 edits over 102 reference tokens give the 82.35 percent above.
    EXPECT_EQ(scores.Wer.Edits, 84);
    const double sentence[] = {61.72989842691844,  55.827130830497225, 13.417933203887104, 23.60278811321744,
                               12.102908874687715, 12.63914380575854,  30.634628662015313, 22.833258630195676,
                               22.936717168131352, 20.986525748382444};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(SentenceChrf(hyps[i], refs[i]), sentence[i], 1e-9) << i;
}

// The two tokenisers differ on purpose: the BLEU one keeps case and leaves "Don't" whole, while
// the word error rate one lower-cases and makes three tokens of it. The BLEU one also turns the
// entity &amp; back into "&" before splitting; otherwise "amp" and ";" would appear as tokens.
TEST(QualityScoring, Tokenisation) {
    // A full stop between digits stays, so "1.200" is one token, while "B." is split. A hyphen
    // after a digit is split off, which makes three tokens of "3-4".
    EXPECT_EQ(Tokenize13a(QStringLiteral("Er hat 1.200 Euro (netto) bezahlt, z. B. 3-4 mal.")),
              QStringList({"Er", "hat", "1.200", "Euro", "(", "netto", ")", "bezahlt", ",", "z", ".", "B",
                           ".", "3", "-", "4", "mal", "."}));
    // Only ASCII punctuation is split off for BLEU; the apostrophe and a hyphen between letters stay.
    EXPECT_EQ(Tokenize13a(QStringLiteral("„Es sind 2,4 Prozent.“ Don't! a--b $5 <x> &amp; {y}")),
              QStringList({"„Es", "sind", "2,4", "Prozent", ".", "“", "Don't", "!", "a--b", "$", "5", "<",
                           "x", ">", "&", "{", "y", "}"}));
    // For the word error rate every punctuation mark and symbol is a token, numbers stay whole.
    EXPECT_EQ(TokenizeWer(QStringLiteral("„Es sind 2,4 Prozent.“ Don't! a--b $5")),
              QStringList({"„", "es", "sind", "2,4", "prozent", ".", "“", "don", "'", "t", "!", "a", "-", "-",
                           "b", "$", "5"}));
}

// Two edits over seven reference tokens give 200/7, about 28.57 percent. "The" against "the" and
// the detached full stop cost nothing, because both sides are lower-cased and split first.
TEST(QualityScoring, WordErrorRate) {
    // Six reference tokens plus the full stop; one word missing, one substituted.
    EXPECT_NEAR(
        CorpusWer({QStringLiteral("The dog sat on mat .")}, {QStringLiteral("the cat sat on the mat.")})
            .Score,
        200.0 / 7, 1e-9);
}

TEST(QualityReport, FilesAndFloors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the lambda returns, so its text is on disk before a reader opens the
    // returned path. The check is an EXPECT because ASSERT macros need a function returning void.
    auto writeFile = [&](const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    QString error;
    // A byte-order mark and Windows line ends are read away; a line without a tab is a bare reference.
    const auto set =
        ReadReferenceSet(writeFile("set.tsv", "\xEF\xBB\xBFHello.\tHallo.\r\nonly a reference\n"), error);
    ASSERT_TRUE(set.has_value()) << error.toStdString();
    // The bare reference gets an empty source, which keeps both lists the same length and aligned
    // by line.
    EXPECT_EQ(set->Sources, QStringList({"Hello.", ""}));
    EXPECT_EQ(set->References, QStringList({"Hallo.", "only a reference"}));
    EXPECT_FALSE(ReadReferenceSet(writeFile("bad.tsv", "a\tb\tc\n"), error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("more than one tab")));

    const QString floorsPath =
        writeFile("floors.tsv", "# pair\tBLEU\tchrF\nen-de\t17.5\t46\nde-en\t20\t50.5\n");
    const auto floors = ReadFloors(floorsPath, QStringLiteral("de-en"), error);
    ASSERT_TRUE(floors.has_value());
    EXPECT_DOUBLE_EQ(floors->Bleu, 20.0);
    EXPECT_DOUBLE_EQ(floors->Chrf, 50.5);
    // A pair without a row yields no floors instead of floors of zero, which any score would pass.
    // A floor that is not a number is refused likewise.
    EXPECT_FALSE(ReadFloors(floorsPath, QStringLiteral("en-fr"), error).has_value());
    EXPECT_FALSE(
        ReadFloors(writeFile("broken.tsv", "en-de\tseventeen\t46\n"), QStringLiteral("en-de"), error));

    Scores scores;
    scores.Bleu.Score = 19.99;
    scores.Chrf = 52.0;
    QString report;
    // One score below its floor fails the whole check, even though chrF is well above its own. The
    // report carries both notes.
    EXPECT_FALSE(CheckFloors(scores, *floors, report));
    EXPECT_TRUE(report.contains(QStringLiteral("FAIL BLEU 19.99")));
    EXPECT_TRUE(report.contains(QStringLiteral("raise the floor"))); // chrF is 1.5 above its floor
    // The floor itself still passes: 20.0 is enough where 19.99 was not.
    scores.Bleu.Score = 20.0;
    report.clear();
    EXPECT_TRUE(CheckFloors(scores, *floors, report));
}

TEST(QualityReport, WorstLinesFirst) {
    ReferenceSet set;
    set.Sources = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    set.References = {QStringLiteral("Das Haus."), QStringLiteral("Der Hund."), QStringLiteral("Die Katze.")};
    const QStringList hyps{QStringLiteral("Das Haus."), QStringLiteral("Xyz."), QStringLiteral("Die Katz.")};
    // The second line shares least with its reference, the third misses one letter and the first
    // is identical. With a limit of two rows the identical line drops out.
    const QString text = LinesText(set, hyps, true, 2);
    const QStringList rows = text.trimmed().split(u'\n');
    ASSERT_EQ(rows.size(), 3); // header and the two worst
    // Rows start with the line's number in the set, counted from 1, so a sorted row can still be
    // traced to its source line.
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2\t")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("3\t")));
}

} // namespace
