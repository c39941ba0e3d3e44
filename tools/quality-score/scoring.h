// Translation quality scores against one reference per line: corpus BLEU-4, chrF2 and the word error rate,
// computed the way the common evaluation tools compute them, so figures can be compared with published ones.
//
// BLEU: 13a tokenisation (punctuation split from words), case-sensitive, clipped 1..4-gram precisions with
// uniform weights, brevity penalty, 'exp' smoothing for an order without a match.
// chrF: character 1..6-grams with whitespace removed, statistics summed over the lines, precision and recall
// averaged over the orders present, then F-beta with beta 2.
// WER: word edit distance over lowercased tokens with punctuation split off, divided by the reference words.
// Characters are counted as code points, whitespace is what Python's str.split() splits on.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace wf::quality {

inline constexpr int BleuOrder = 4;
inline constexpr int ChrfOrder = 6;
inline constexpr double ChrfBeta = 2.0;

QStringList Tokenize13a(const QString& line);
QStringList TokenizeWer(const QString& line);

struct BleuStats {
    std::array<qint64, BleuOrder> Correct{};
    std::array<qint64, BleuOrder> Total{};
    qint64 HypothesisLength = 0;
    qint64 ReferenceLength = 0;

    BleuStats& operator+=(const BleuStats& other);
};

struct BleuScore {
    double Score = 0.0;                         // 0..100
    std::array<double, BleuOrder> Precisions{}; // per cent
    double BrevityPenalty = 0.0;
    qint64 HypothesisLength = 0;
    qint64 ReferenceLength = 0;
};

BleuStats BleuStatsOf(const QString& hypothesis, const QString& reference);
BleuScore BleuFromStats(const BleuStats& stats);
BleuScore CorpusBleu(const QStringList& hypotheses, const QStringList& references);

// Per order 1..6: hypothesis n-grams, reference n-grams, matches.
struct ChrfStats {
    std::array<qint64, 3 * ChrfOrder> Counts{};

    ChrfStats& operator+=(const ChrfStats& other);
};

ChrfStats ChrfStatsOf(const QString& hypothesis, const QString& reference);
double ChrfFromStats(const ChrfStats& stats, double beta = ChrfBeta);
double CorpusChrf(const QStringList& hypotheses, const QStringList& references, double beta = ChrfBeta);
double SentenceChrf(const QString& hypothesis, const QString& reference);

struct WerScore {
    double Score = 0.0; // per cent, can exceed 100
    qint64 Edits = 0;
    qint64 ReferenceWords = 0;
};

WerScore CorpusWer(const QStringList& hypotheses, const QStringList& references);

// The three scores of one set of lines.
struct Scores {
    int Lines = 0;
    BleuScore Bleu;
    double Chrf = 0.0;
    WerScore Wer;
};

Scores ScoreAll(const QStringList& hypotheses, const QStringList& references);

} // namespace wf::quality
