/*
 * Scores translated lines against one reference line each, with BLEU, chrF and the word error
 * rate. Hypothesis i is paired with reference i, and surplus lines of the longer list are ignored.
 * For every score the text becomes tokens or n-grams, these become integer counts, the counts are
 * summed over the lines, and the ratio is taken once from the sums. A corpus score is therefore
 * not the mean of its line scores, and long lines weigh more.
 */
#include "tools/quality-score/scoring.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace wf::quality {

namespace {

using CodePoints = std::u32string;

// Going through UCS-4 makes a surrogate pair one character, so it can't be cut in half by an
// n-gram.
CodePoints codePointsOf(const QString& text) {
    CodePoints out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        out.push_back(c);
    return out;
}

QString textOf(const CodePoints& points) {
    return QString::fromUcs4(points.data(), qsizetype(points.size()));
}

// The characters Python's str.split() and str.isspace() take for whitespace: Qt's spaces and the four
// information separators.
bool isSpace(char32_t c) {
    return QChar::isSpace(c) || (c >= 0x1C && c <= 0x1F);
}

// Python's str.isdigit(): decimal digits and the other characters with a digit value (superscripts).
bool isDigit(char32_t c) {
    // digitValue is -1 for a character without a digit value, which keeps fractions such as one
    // half out.
    return QChar::isDigit(c) || (QChar::category(c) == QChar::Number_Other && QChar::digitValue(c) >= 0);
}

bool isPunctuationOrSymbol(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other: return true;
    default: return false;
    }
}

// A run of spaces ends one token at most, so no empty tokens arise; the tokenizers may therefore
// insert spaces freely.
QStringList splitOnSpace(const QString& text) {
    QStringList out;
    CodePoints token;
    for (const char32_t c : codePointsOf(text)) {
        if (isSpace(c)) {
            if (!token.empty()) out << textOf(token);
            token.clear();
        } else {
            token.push_back(c);
        }
    }
    if (!token.empty()) out << textOf(token);
    return out;
}

template <typename Key>
using Counts = std::map<Key, qint64>;

// All orders share one map, and a key's length tells its order. Three tokens give 3 + 2 + 1
// n-grams and none of order 4.
Counts<QStringList> tokenNgrams(const QStringList& tokens) {
    Counts<QStringList> counts;
    for (int n = 1; n <= BleuOrder; ++n)
        for (qsizetype i = 0; i + n <= tokens.size(); ++i)
            ++counts[tokens.mid(i, n)];
    return counts;
}

Counts<CodePoints> characterNgrams(const CodePoints& text, int n) {
    Counts<CodePoints> counts;
    // The sum is compared rather than size() - n, which would wrap round for a text shorter than
    // n.
    for (size_t i = 0; i + size_t(n) <= text.size(); ++i)
        ++counts[text.substr(i, size_t(n))];
    return counts;
}

// With the spaces gone, n-grams run across word boundaries: "a bc" yields "ab" and "bc".
CodePoints withoutSpace(const QString& text) {
    CodePoints out;
    for (const char32_t c : codePointsOf(text))
        if (!isSpace(c)) out.push_back(c);
    return out;
}

// Levenshtein distance over whole tokens, keeping two rows of the table instead of all of it. In
// round i, previous[j] is the distance from the first i - 1 tokens of a to the first j tokens of
// b.
qint64 editDistance(const QStringList& a, const QStringList& b) {
    if (a.isEmpty()) return b.size();
    if (b.isEmpty()) return a.size();
    std::vector<qint64> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    // Row 0: reaching j tokens from none takes j insertions.
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = qint64(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = i;
        // The cheapest of dropping a's token, inserting b's token, and keeping or replacing it.
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j) - 1] + 1,
                                           previous[size_t(j) - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    // The last swap moved the finished row into previous.
    return previous.back();
}

} // namespace

// The replacements build on each other, so their order matters. "It costs 1,200.50 (net)."
// becomes: It, costs, 1,200.50, (, net, ), and the full stop.
QStringList Tokenize13a(const QString& input) {
    // ASCII punctuation and symbols other than ' , - . become tokens; a full stop or comma is split off
    // unless it stands between digits; a hyphen after a digit is split off.
    static const QRegularExpression symbols(QStringLiteral("([\\x{7B}-\\x{7E}\\x{5B}-\\x{60}\\x{20}-\\x{26}"
                                                           "\\x{28}-\\x{2B}\\x{3A}-\\x{40}/])"));
    static const QRegularExpression pointAfter(QStringLiteral("([^0-9])([.,])"));
    static const QRegularExpression pointBefore(QStringLiteral("([.,])([^0-9])"));
    static const QRegularExpression digitDash(QStringLiteral("([0-9])(-)"));
    QString line = input;
    line.replace(QStringLiteral("<skipped>"), QString());
    // Must come before the line break turns into a space, so that "trans-\nlation" is joined to
    // "translation".
    line.replace(QStringLiteral("-\n"), QString());
    line.replace(u'\n', u' ');
    // Entities are decoded before the symbols are split; otherwise "&lt;" would fall apart into
    // "&", "lt" and ";".
    line.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    line.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    line.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    line.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The padding gives a mark at either end a non-digit neighbour to match: the final "5." splits
    // into "5" and "." only because a space follows.
    line = u' ' + line + u' ';
    line.replace(symbols, QStringLiteral(" \\1 "));
    line.replace(pointAfter, QStringLiteral("\\1 \\2 "));
    line.replace(pointBefore, QStringLiteral(" \\1 \\2"));
    // "1990-2000" becomes three tokens, while "well-known" stays whole.
    line.replace(digitDash, QStringLiteral("\\1 \\2 "));
    return splitOnSpace(line);
}

// Splits off apostrophes and hyphens too, unlike Tokenize13a: "It's 2,4." gives it, ', s, 2,4 and
// the full stop.
QStringList TokenizeWer(const QString& line) {
    const CodePoints chars = codePointsOf(line);
    QStringList out;
    CodePoints token;
    auto flush = [&] {
        if (!token.empty()) out << textOf(token);
        token.clear();
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (isSpace(c)) {
            flush();
            continue;
        }
        if (isPunctuationOrSymbol(c)) {
            // A full stop or comma between two digits stays inside the number (2,4 / 1.200).
            if ((c == U'.' || c == U',') && i > 0 && i + 1 < chars.size() && isDigit(chars[i - 1]) &&
                isDigit(chars[i + 1])) {
                token.push_back(c);
                continue;
            }
            // The first flush ends the word before the mark, the second makes the mark a token of
            // its own.
            flush();
            token.push_back(c);
            flush();
            continue;
        }
        token.push_back(c);
    }
    flush();
    for (QString& t : out)
        t = t.toLower();
    return out;
}

BleuStats& BleuStats::operator+=(const BleuStats& other) {
    for (int n = 0; n < BleuOrder; ++n) {
        Correct[n] += other.Correct[n];
        Total[n] += other.Total[n];
    }
    HypothesisLength += other.HypothesisLength;
    ReferenceLength += other.ReferenceLength;
    return *this;
}

// Matches are clipped to the reference's count, so repeating a word earns nothing: "the the the"
// against "the cat" has Total[0] = 3 but Correct[0] = min(3, 1) = 1.
BleuStats BleuStatsOf(const QString& hypothesis, const QString& reference) {
    const QStringList hypothesisTokens = Tokenize13a(hypothesis);
    const QStringList referenceTokens = Tokenize13a(reference);
    const Counts<QStringList> referenceCounts = tokenNgrams(referenceTokens);
    BleuStats stats;
    for (const auto& [ngram, count] : tokenNgrams(hypothesisTokens)) {
        const qsizetype n = ngram.size();
        stats.Total[n - 1] += count;
        const auto found = referenceCounts.find(ngram);
        if (found != referenceCounts.end()) stats.Correct[n - 1] += std::min(count, found->second);
    }
    stats.HypothesisLength = hypothesisTokens.size();
    stats.ReferenceLength = referenceTokens.size();
    return stats;
}

BleuScore BleuFromStats(const BleuStats& stats) {
    BleuScore result;
    result.HypothesisLength = stats.HypothesisLength;
    result.ReferenceLength = stats.ReferenceLength;
    // 9 tokens against 10 give exp(1 - 10/9), about 0.895. An empty hypothesis gets 0 without
    // dividing by its length.
    if (stats.HypothesisLength < stats.ReferenceLength)
        result.BrevityPenalty =
            stats.HypothesisLength > 0
                ? std::exp(1.0 - double(stats.ReferenceLength) / double(stats.HypothesisLength))
                : 0.0;
    else
        result.BrevityPenalty = 1.0;
    // Without this exit, smoothing would give a positive score to a text that shares no token with
    // its reference.
    if (std::all_of(stats.Correct.begin(), stats.Correct.end(), [](qint64 c) { return c == 0; }))
        return result;
    // 'exp' smoothing: the k-th order without a match counts as 1 / 2^k matches.
    double smooth = 1.0;
    for (int n = 0; n < BleuOrder; ++n) {
        // No line was long enough for this order. Its precision stays 0, which makes the whole
        // score 0 below.
        if (stats.Total[n] == 0) break;
        if (stats.Correct[n] == 0) {
            // Correct 3, 1, 0, 0 of Total 5, 4, 3, 2 gives 60, 25, 100 / (2 * 3) = 16.7 and 100 /
            // (4 * 2) = 12.5.
            smooth *= 2;
            result.Precisions[n] = 100.0 / (smooth * double(stats.Total[n]));
        } else {
            result.Precisions[n] = 100.0 * double(stats.Correct[n]) / double(stats.Total[n]);
        }
    }
    // The geometric mean is taken through logarithms, so a zero precision has to leave first. The
    // four values above give about 23.6 before the brevity penalty.
    double logSum = 0.0;
    for (const double p : result.Precisions) {
        if (p <= 0.0) return result;
        logSum += std::log(p);
    }
    result.Score = result.BrevityPenalty * std::exp(logSum / BleuOrder);
    return result;
}

BleuScore CorpusBleu(const QStringList& hypotheses, const QStringList& references) {
    BleuStats total;
    const qsizetype lines = std::min(hypotheses.size(), references.size());
    for (qsizetype i = 0; i < lines; ++i)
        total += BleuStatsOf(hypotheses[i], references[i]);
    return BleuFromStats(total);
}

ChrfStats& ChrfStats::operator+=(const ChrfStats& other) {
    for (size_t i = 0; i < Counts.size(); ++i)
        Counts[i] += other.Counts[i];
    return *this;
}

// "ab c" against "abd" gives 3, 3, 2 for order 1, then 2, 2, 1 and 1, 1, 0; the longer orders stay
// zero.
ChrfStats ChrfStatsOf(const QString& hypothesis, const QString& reference) {
    const CodePoints hyp = withoutSpace(hypothesis);
    const CodePoints ref = withoutSpace(reference);
    ChrfStats stats;
    for (int n = 1; n <= ChrfOrder; ++n) {
        const Counts<CodePoints> hypCounts = characterNgrams(hyp, n);
        const Counts<CodePoints> refCounts = characterNgrams(ref, n);
        qint64 hypTotal = 0, refTotal = 0, matches = 0;
        for (const auto& [ngram, count] : hypCounts) {
            hypTotal += count;
            const auto found = refCounts.find(ngram);
            if (found != refCounts.end()) matches += std::min(count, found->second);
        }
        for (const auto& entry : refCounts)
            refTotal += entry.second;
        // Each order owns three neighbouring slots, order 2 those from 3 to 5; ChrfFromStats reads
        // the same layout.
        stats.Counts[3 * size_t(n - 1)] = hypTotal;
        stats.Counts[3 * size_t(n - 1) + 1] = refTotal;
        stats.Counts[3 * size_t(n - 1) + 2] = matches;
    }
    return stats;
}

double ChrfFromStats(const ChrfStats& stats, double beta) {
    double precision = 0.0, recall = 0.0;
    int orders = 0;
    for (size_t n = 0; n < ChrfOrder; ++n) {
        const qint64 hyp = stats.Counts[3 * n], ref = stats.Counts[3 * n + 1],
                     matches = stats.Counts[3 * n + 2];
        // An order missing on either side is left out of the average instead of counting as zero.
        // In the "abd" example three orders remain: (2/3 + 1/2 + 0) / 3, or 38.9 per cent.
        if (hyp > 0 && ref > 0) {
            precision += double(matches) / double(hyp);
            recall += double(matches) / double(ref);
            ++orders;
        }
    }
    if (orders == 0) return 0.0;
    precision /= orders;
    recall /= orders;
    // Without any match the formula below would divide zero by zero.
    if (precision + recall == 0.0) return 0.0;
    const double b2 = beta * beta;
    // A beta above 1 favours recall: with beta 2, precision 0.5 and recall 1 give 83.3, the
    // reverse 55.6.
    return 100.0 * (1 + b2) * precision * recall / (b2 * precision + recall);
}

double CorpusChrf(const QStringList& hypotheses, const QStringList& references, double beta) {
    ChrfStats total;
    const qsizetype lines = std::min(hypotheses.size(), references.size());
    for (qsizetype i = 0; i < lines; ++i)
        total += ChrfStatsOf(hypotheses[i], references[i]);
    return ChrfFromStats(total, beta);
}

double SentenceChrf(const QString& hypothesis, const QString& reference) {
    return ChrfFromStats(ChrfStatsOf(hypothesis, reference));
}

// Edits and reference words are summed first: 1 edit in 2 words and 2 edits in 8 make 3 / 10, or
// 30 per cent.
WerScore CorpusWer(const QStringList& hypotheses, const QStringList& references) {
    WerScore result;
    const qsizetype lines = std::min(hypotheses.size(), references.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const QStringList reference = TokenizeWer(references[i]);
        result.Edits += editDistance(TokenizeWer(hypotheses[i]), reference);
        result.ReferenceWords += reference.size();
    }
    // With no reference words there is nothing to divide by: extra hypothesis tokens count as 100,
    // two empty sides as 0.
    if (result.ReferenceWords == 0)
        result.Score = result.Edits == 0 ? 0.0 : 100.0;
    else
        result.Score = 100.0 * double(result.Edits) / double(result.ReferenceWords);
    return result;
}

// Each score tokenizes the lines anew in its own way. Lines is the number of pairs scored, not the
// length of either list.
Scores ScoreAll(const QStringList& hypotheses, const QStringList& references) {
    Scores scores;
    scores.Lines = int(std::min(hypotheses.size(), references.size()));
    scores.Bleu = CorpusBleu(hypotheses, references);
    scores.Chrf = CorpusChrf(hypotheses, references);
    scores.Wer = CorpusWer(hypotheses, references);
    return scores;
}

} // namespace wf::quality
