// The scorer against figures of the reference scorer the development sets come with (and the sacreBLEU
// test-suite values it checks itself against), computed on the same lines.
#include "tools/quality-score/quality_report.h"
#include "tools/quality-score/scoring.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

using namespace wf::quality;

namespace {

const QStringList kReferences{QStringLiteral("The cat sat on the mat."),
                              QStringLiteral("Das ist z. B. ein Test, oder?"),
                              QStringLiteral("Er hat 1.200 Euro (netto) bezahlt.")};

TEST(QualityScoring, IdenticalLinesScoreFullMarks) {
    const Scores scores = ScoreAll(kReferences, kReferences);
    EXPECT_DOUBLE_EQ(scores.Bleu.Score, 100.0);
    EXPECT_DOUBLE_EQ(scores.Chrf, 100.0);
    EXPECT_DOUBLE_EQ(scores.Wer.Score, 0.0);
    EXPECT_EQ(scores.Lines, 3);
}

TEST(QualityScoring, EmptyLinesScoreNothing) {
    const Scores scores = ScoreAll({QString(), QString(), QString()}, kReferences);
    EXPECT_DOUBLE_EQ(scores.Bleu.Score, 0.0);
    EXPECT_DOUBLE_EQ(scores.Bleu.BrevityPenalty, 0.0);
    EXPECT_DOUBLE_EQ(scores.Chrf, 0.0);
    EXPECT_DOUBLE_EQ(scores.Wer.Score, 100.0);  // every reference word deleted
}

TEST(QualityScoring, BleuFromStatisticsAndExpSmoothing) {
    BleuStats stats;
    stats.Correct = {9, 7, 5, 3};
    stats.Total = {10, 8, 6, 4};
    stats.HypothesisLength = stats.ReferenceLength = 11;
    EXPECT_NEAR(BleuFromStats(stats).Score / 100, 0.8375922397, 1e-8);

    const BleuStats counted =
        BleuStatsOf(QStringLiteral("am I am a character sequence"), QStringLiteral("I am a symbol string sequence a a"));
    EXPECT_EQ(counted.Correct, (std::array<qint64, 4>{4, 2, 1, 0}));
    EXPECT_EQ(counted.Total, (std::array<qint64, 4>{6, 5, 4, 3}));
    // No 4-gram matches: 'exp' smoothing counts it as 1/(2*3); the hypothesis is short of the reference.
    const double want = std::exp(1 - 8.0 / 6) * std::pow(4.0 / 6 * 2 / 5 * 1 / 4 * 1 / 6, 0.25) * 100;
    EXPECT_NEAR(BleuFromStats(counted).Score, want, 1e-8);

    const BleuScore one = CorpusBleu({QStringLiteral("Das ist ein Test.")}, {QStringLiteral("Das ist kein Test.")});
    EXPECT_NEAR(one.Score, 30.213753973567677, 1e-9);
    EXPECT_DOUBLE_EQ(one.BrevityPenalty, 1.0);
}

TEST(QualityScoring, ChrfWithBetaThree) {
    struct Case {
        QStringList hyp, ref;
        double want;
    };
    const Case cases[] = {
        {{QStringLiteral("aa")}, {QStringLiteral("ab")}, 25.0},
        {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("a"), QStringLiteral("c")}, 50.0},
        {{QStringLiteral("a b c")}, {QStringLiteral("abc")}, 100.0},  // whitespace ignored
        {{QStringLiteral("a")}, {QStringLiteral("a")}, 100.0},
        {{QString()}, {QStringLiteral("reference")}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CorpusChrf(c.hyp, c.ref, 3.0), c.want, 1e-9) << c.hyp.join(u'|').toStdString();
}

TEST(QualityScoring, SentenceChrfCountsCodePoints) {
    EXPECT_NEAR(SentenceChrf(QStringLiteral("Das ist ein Test."), QStringLiteral("Das ist kein Test.")),
                70.64217653798427, 1e-9);
    // A character outside the basic plane is one character, not two.
    EXPECT_NEAR(SentenceChrf(QStringLiteral("Ich sehe \U0001F600 dich"), QStringLiteral("Ich sehe \U0001F600 euch")),
                60.745550745550744, 1e-9);
}

TEST(QualityScoring, Tokenisation) {
    EXPECT_EQ(Tokenize13a(QStringLiteral("Er hat 1.200 Euro (netto) bezahlt, z. B. 3-4 mal.")),
              QStringList({"Er", "hat", "1.200", "Euro", "(", "netto", ")", "bezahlt", ",", "z", ".", "B", ".", "3",
                           "-", "4", "mal", "."}));
    // Only ASCII punctuation is split off for BLEU; the apostrophe and a hyphen between letters stay.
    EXPECT_EQ(Tokenize13a(QStringLiteral("„Es sind 2,4 Prozent.“ Don't! a--b $5 <x> &amp; {y}")),
              QStringList({"„Es", "sind", "2,4", "Prozent", ".", "“", "Don't", "!", "a--b", "$", "5", "<", "x", ">",
                           "&", "{", "y", "}"}));
    // For the word error rate every punctuation mark and symbol is a token, numbers stay whole.
    EXPECT_EQ(TokenizeWer(QStringLiteral("„Es sind 2,4 Prozent.“ Don't! a--b $5")),
              QStringList({"„", "es", "sind", "2,4", "prozent", ".", "“", "don", "'", "t", "!", "a", "-", "-", "b",
                           "$", "5"}));
}

TEST(QualityScoring, WordErrorRate) {
    // Six reference tokens plus the full stop; one word missing, one substituted.
    EXPECT_NEAR(CorpusWer({QStringLiteral("The dog sat on mat .")}, {QStringLiteral("the cat sat on the mat.")}).Score,
                200.0 / 7, 1e-9);
}

TEST(QualityReport, FilesAndFloors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto writeFile = [&](const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    QString error;
    // A byte-order mark and Windows line ends are read away; a line without a tab is a bare reference.
    const auto set = ReadReferenceSet(writeFile("set.tsv", "\xEF\xBB\xBFHello.\tHallo.\r\nonly a reference\n"), error);
    ASSERT_TRUE(set.has_value()) << error.toStdString();
    EXPECT_EQ(set->Sources, QStringList({"Hello.", ""}));
    EXPECT_EQ(set->References, QStringList({"Hallo.", "only a reference"}));
    EXPECT_FALSE(ReadReferenceSet(writeFile("bad.tsv", "a\tb\tc\n"), error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("more than one tab")));

    const QString floorsPath = writeFile("floors.tsv", "# pair\tBLEU\tchrF\nen-de\t17.5\t46\nde-en\t20\t50.5\n");
    const auto floors = ReadFloors(floorsPath, QStringLiteral("de-en"), error);
    ASSERT_TRUE(floors.has_value());
    EXPECT_DOUBLE_EQ(floors->Bleu, 20.0);
    EXPECT_DOUBLE_EQ(floors->Chrf, 50.5);
    EXPECT_FALSE(ReadFloors(floorsPath, QStringLiteral("en-fr"), error).has_value());
    EXPECT_FALSE(ReadFloors(writeFile("broken.tsv", "en-de\tseventeen\t46\n"), QStringLiteral("en-de"), error));

    Scores scores;
    scores.Bleu.Score = 19.99;
    scores.Chrf = 52.0;
    QString report;
    EXPECT_FALSE(CheckFloors(scores, *floors, report));
    EXPECT_TRUE(report.contains(QStringLiteral("FAIL BLEU 19.99")));
    EXPECT_TRUE(report.contains(QStringLiteral("raise the floor")));  // chrF is 1.5 above its floor
    scores.Bleu.Score = 20.0;
    report.clear();
    EXPECT_TRUE(CheckFloors(scores, *floors, report));
}

TEST(QualityReport, WorstLinesFirst) {
    ReferenceSet set;
    set.Sources = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    set.References = {QStringLiteral("Das Haus."), QStringLiteral("Der Hund."), QStringLiteral("Die Katze.")};
    const QStringList hyps{QStringLiteral("Das Haus."), QStringLiteral("Xyz."), QStringLiteral("Die Katz.")};
    const QString text = LinesText(set, hyps, true, 2);
    const QStringList rows = text.trimmed().split(u'\n');
    ASSERT_EQ(rows.size(), 3);  // header and the two worst
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2\t")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("3\t")));
}

} // namespace
