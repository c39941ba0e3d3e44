#include "foundation/collation/collation.h"

#include "foundation/collation/collation_tables.h"
#include "foundation/language/language_table.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace wf {

namespace {

constexpr char16_t SoftHyphen = 0x00AD;
// Code units below this bound are looked up in flat tables; the rest by a search in the table strings.
constexpr char16_t FlatLimit = 0x0300;

// One fold row (AccentFoldPairs) prepared for lookups: replacement and 1-based place in the row's source.
struct FoldRow {
    std::u16string_view from;
    std::u16string_view to;
    std::array<char16_t, FlatLimit> replacement{}; // 0 when the character is not in the row
    std::array<std::uint8_t, FlatLimit> place{};

    void build(const TAccentFoldPair& pair) {
        from = pair.from;
        to = pair.to;
        for (std::size_t k = from.size(); k-- > 0;) { // the first occurrence decides
            const char16_t c = from[k];
            if (c < FlatLimit) {
                replacement[c] = to[k];
                place[c] = static_cast<std::uint8_t>(k + 1);
            }
        }
    }

    // Folds ch when it occurs in the row; place gets its 1-based place in the source, 0 when absent.
    char16_t fold(char16_t ch, int& where) const {
        if (ch < FlatLimit) {
            where = place[ch];
            return where ? replacement[ch] : ch;
        }
        const std::size_t k = from.find(ch);
        if (k == std::u16string_view::npos) {
            where = 0;
            return ch;
        }
        where = static_cast<int>(k + 1);
        return to[k];
    }
};

// The alphabet and letter set of one language number, keyed by the character before upper-casing.
struct LetterOrder {
    std::u16string_view alphabet;
    std::u16string_view letters;
    std::array<std::uint8_t, FlatLimit> rank{};
    std::array<bool, FlatLimit> letter{};

    // upper: UpperChar of the code units below FlatLimit.
    void build(int number, const std::array<char16_t, FlatLimit>& upper) {
        alphabet = CollationAlphabets[number];
        letters = CollationLetters[number];
        // The place of each character of the alphabet (its first one) and the letter set, read once for
        // the capitals below FlatLimit; the few capitals above it are searched for in the texts.
        std::array<std::uint8_t, FlatLimit> rankOfUpper{};
        std::array<bool, FlatLimit> letterUpper{};
        for (std::size_t r = alphabet.size(); r-- > 0;)
            if (alphabet[r] < FlatLimit) rankOfUpper[alphabet[r]] = static_cast<std::uint8_t>(r + 1);
        for (const char16_t l : letters)
            if (l < FlatLimit) letterUpper[l] = true;
        for (char16_t c = 0; c < FlatLimit; ++c) {
            const char16_t up = upper[c];
            if (up < FlatLimit) {
                rank[c] = rankOfUpper[up];
                letter[c] = letterUpper[up];
                continue;
            }
            const std::size_t r = alphabet.find(up);
            rank[c] = r == std::u16string_view::npos ? 0 : static_cast<std::uint8_t>(r + 1);
            letter[c] = letters.find(up) != std::u16string_view::npos;
        }
    }

    bool isLetter(char16_t c) const {
        if (c < FlatLimit) return letter[c];
        return letters.find(UpperChar(QChar(c)).unicode()) != std::u16string_view::npos;
    }

    int rankOf(char16_t c) const {
        if (c < FlatLimit) return rank[c];
        const std::size_t r = alphabet.find(UpperChar(QChar(c)).unicode());
        return r == std::u16string_view::npos ? 0 : static_cast<int>(r + 1);
    }
};

struct CollationData {
    std::array<LetterOrder, 21> orders;
    std::array<FoldRow, 21> rows;
    std::array<char16_t, FlatLimit> upper{}; // UpperChar of the code units below FlatLimit
    // What CollationWalkPrefix sees in the code units below FlatLimit, per language number: the walk
    // weight (walkWeight, or 0) in the low byte, with the WalkClass bits above it.
    std::array<std::array<std::uint16_t, FlatLimit>, 21> walkClasses{};
    // Whether the walk classes of the ASCII capitals are those of the small letters: then lowering an
    // ASCII text leaves its walk prefixes as they are.
    std::array<bool, 21> asciiCaseAlike{};
    // What the walk compares a differing code unit below FlatLimit by, per language number: its capital
    // (UpperChar) for a letter of the language that is no dash, 0 for any other (one the walk passes over,
    // or a dash letter, which it passes over at the start of a text).
    std::array<std::array<char16_t, FlatLimit>, 21> walkLetterCapitals{};
    // The walk weight of each code unit below FlatLimit, per language number, for a letter that is no dash
    // and that no rewriting step changes (the walk prefix weighs it as it is); 0 for any other.
    std::array<std::array<std::uint8_t, FlatLimit>, 21> plainWeights{};
    // The secondary fold row of each language number (SecondaryFoldRow: -1 without one).
    std::array<std::int8_t, 21> secondaryRows{};

    const FoldRow* secondaryRow(int number) const {
        const int row = secondaryRows[number];
        return row >= 0 ? &rows[row] : nullptr;
    }

    char16_t upperOf(char16_t c) const { return c < FlatLimit ? upper[c] : UpperChar(QChar(c)).unicode(); }
};

// The walk's weight of a letter: the rank it is compared by when it differs from the other text's letter
// (after the secondary fold). 0 when the letter has no rank, or when its capital has another weight (the
// walk passes over a difference of case before folding, so the two must weigh the same).
int walkWeight(const CollationData& data, const LetterOrder& order, const FoldRow* row, char16_t ch) {
    const auto weight = [&](char16_t c) {
        int where = 0;
        return order.rankOf(row ? row->fold(c, where) : c);
    };
    const int own = weight(ch);
    return own != 0 && own == weight(data.upperOf(ch)) ? own : 0;
}

// The WalkClass bits of walkClass: a character some rewriting step changes, the sharp s, a letter of the
// language and a dash.
enum WalkClass : std::uint16_t {
    WalkRewritten = 0x100,
    WalkSharpS = 0x200,
    WalkLetter = 0x400,
    WalkDash = 0x800,
};

// What the walk prefix makes of a character (WalkClass bits over the walk weight); dash: IsDashChar(ch).
std::uint16_t walkClass(const CollationData& data, const LetterOrder& order, const FoldRow* row, char16_t ch,
                        bool dash);

// The tables, built once (out of line: collationData itself is a guarded load wherever it is called).
[[gnu::noinline]] CollationData buildCollationData() {
    CollationData d;
    for (char16_t k = 0; k < FlatLimit; ++k)
        d.upper[k] = UpperChar(QChar(k)).unicode();
    for (int n = 0; n < 21; ++n)
        d.orders[n].build(n, d.upper);
    for (int r = 0; r < 21; ++r)
        d.rows[r].build(AccentFoldPairs[r]);
    std::array<bool, FlatLimit> dashes{}; // the same for every language
    for (char16_t k = 0; k < FlatLimit; ++k)
        dashes[k] = IsDashChar(QChar(k));
    for (int n = 0; n < 21; ++n) {
        const int secondary = SecondaryFoldRow(n);
        const FoldRow* row = secondary >= 0 ? &d.rows[secondary] : nullptr;
        for (char16_t k = 0; k < FlatLimit; ++k)
            d.walkClasses[n][k] = walkClass(d, d.orders[n], row, k, dashes[k]);
        d.secondaryRows[n] = static_cast<std::int8_t>(secondary);
        for (char16_t k = 0; k < FlatLimit; ++k) {
            const std::uint16_t bits = d.walkClasses[n][k];
            d.walkLetterCapitals[n][k] = (bits & WalkLetter) && !(bits & WalkDash) ? d.upper[k] : char16_t(0);
            const bool plain = (bits & WalkLetter) && !(bits & (WalkDash | WalkRewritten | WalkSharpS));
            d.plainWeights[n][k] = plain ? static_cast<std::uint8_t>(bits & 0xFFu) : std::uint8_t(0);
        }
        d.asciiCaseAlike[n] = true;
        for (char16_t k = u'A'; k <= u'Z'; ++k)
            if (d.walkClasses[n][k] != d.walkClasses[n][k + 32]) d.asciiCaseAlike[n] = false;
    }
    return d;
}

inline const CollationData& collationData() {
    static const CollationData data = buildCollationData();
    return data;
}

bool hasOption(unsigned options, unsigned bit) {
    return (options & bit) != 0;
}

// UpperChar of one code unit; the common ones from a table built from UpperChar itself.
char16_t upper(char16_t c) {
    return collationData().upperOf(c);
}

// Replaces every occurrence of pattern (ReplaceAllText rules) in both texts; untouched texts stay shared.
void replaceInBoth(QString& t1, QString& t2, const QString& pattern, const QString& replacement) {
    if (t1.contains(pattern)) t1 = ReplaceAllText(t1, pattern, replacement);
    if (t2.contains(pattern)) t2 = ReplaceAllText(t2, pattern, replacement);
}

// Replaces every character of the set by one character, without detaching a text that holds none.
void replaceChars(QString& text, std::initializer_list<char16_t> set, char16_t by) {
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype first = -1;
    for (qsizetype k = 0; k < n && first < 0; ++k)
        for (char16_t c : set)
            if (data[k] == c) {
                first = k;
                break;
            }
    if (first < 0) return;
    QChar* out = text.data();
    for (qsizetype k = first; k < n; ++k)
        for (char16_t c : set)
            if (out[k].unicode() == c) {
                out[k] = QChar(by);
                break;
            }
}

// Arabic: a ":" after a letter stands for that letter again; the scan starts at the second character.
void repeatBeforeColon(QString& text) {
    if (!text.contains(u':')) return;
    for (qsizetype k = 1; k < text.size(); ++k)
        if (text[k] == u':') text[k] = text[k - 1];
}

int compareCodeUnits(QStringView t1, QStringView t2) {
    const std::u16string_view a(reinterpret_cast<const char16_t*>(t1.constData()), t1.size());
    const std::u16string_view b(reinterpret_cast<const char16_t*>(t2.constData()), t2.size());
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// French: a leading "'h" (an elided article before h) is not part of the sort key.
void dropElisionBeforeH(QString& text) {
    if (text.size() >= 2 && upper(text.at(0).unicode()) == u'\'' && upper(text.at(1).unicode()) == u'H')
        text.remove(0, 1);
}

// German and Dutch spelling without ß (and, with umlauts, without ä ö ü), written into out (at most
// twice as long as the text; out is resized to fit). False, with out untouched, when the text holds
// nothing to rewrite. An inserted "ss" or "e" is a capital when the next character of the text is a
// capital, or when the last character written is a capital and the one before it no space.
// Whether the German expansion rewrites the code unit (ß, and with umlauts ä ö ü Ä Ö Ü: all from U+00C4 on).
inline bool germanRewritten(char16_t c, bool umlauts) {
    if (c < 0x00C4) return false;
    return c == u'ß' ||
           (umlauts && (c == u'ä' || c == u'ö' || c == u'ü' || c == u'Ä' || c == u'Ö' || c == u'Ü'));
}

// The place of the first code unit the German expansion rewrites; n when there is none.
qsizetype firstGermanRewritten(const char16_t* in, qsizetype n, bool umlauts) {
    qsizetype first = 0;
    while (first < n && !germanRewritten(in[first], umlauts))
        ++first;
    return first;
}

// Writes the German expansion of the n code units into out (room for 2 n), the units before first
// (where the first rewritten one is) copied as they are; returns the length written.
qsizetype writeGermanExpansion(const char16_t* in, qsizetype n, qsizetype first, bool umlauts, char16_t* out) {
    char16_t* const begin = out;
    char16_t* w = std::copy(in, in + first, begin);
    const auto capitalContext = [&](qsizetype next) {
        if (next < n && IsUpperLetter(QChar(in[next]))) return true;
        return w - begin >= 2 && IsUpperLetter(QChar(w[-1])) && w[-2] != u' ';
    };
    for (qsizetype q = first; q < n; ++q) {
        const char16_t c = in[q];
        if (!germanRewritten(c, umlauts)) {
            *w++ = c;
            continue;
        }
        if (c == u'ß') {
            const bool capital = capitalContext(q + 1);
            *w++ = capital ? u'S' : u's';
            *w++ = capital ? u'S' : u's';
            continue;
        }
        const bool capitalE = upper(c) == c && capitalContext(q + 1);
        switch (c) {
        case u'Ä':
        case u'ä': *w++ = c == u'Ä' ? u'A' : u'a'; break;
        case u'Ö':
        case u'ö': *w++ = c == u'Ö' ? u'O' : u'o'; break;
        default: *w++ = c == u'Ü' ? u'U' : u'u'; break;
        }
        *w++ = capitalE ? u'E' : u'e';
    }
    return w - begin;
}

// German and Dutch spelling without ß (and, with umlauts, without ä ö ü), written into out (at most
// twice as long as the text; out is resized to fit). False, with out untouched, when the text holds
// nothing to rewrite. An inserted "ss" or "e" is a capital when the next character of the text is a
// capital, or when the last character written is a capital and the one before it no space.
bool expandGermanInto(QStringView text, bool umlauts, QString& out) {
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype n = text.size();
    const qsizetype first = firstGermanRewritten(in, n, umlauts);
    if (first == n) return false;
    out.resize(2 * n);
    out.resize(writeGermanExpansion(in, n, first, umlauts, reinterpret_cast<char16_t*>(out.data())));
    return true;
}

void expandGerman(QString& text, bool umlauts) {
    QString out;
    if (expandGermanInto(text, umlauts, out)) text = out;
}

// Sharp s against the other text: a ß without a ß at the same place in the other text becomes "ss".
// Returns the 1-based position of the first such ß, 0 when none.
int expandSharpS(QString& text, const QString& other) {
    int first = 0;
    qsizetype p = text.indexOf(u'ß');
    while (p >= 0) {
        if (p < other.size() && other[p] == u'ß') {
            p = text.indexOf(u'ß', p + 1);
            continue;
        }
        text[p] = u's';
        text.insert(p + 1, u's');
        if (first == 0) first = static_cast<int>(p + 1);
        p = text.indexOf(u'ß', p + 2);
    }
    return first;
}

// Steps 13-16 on the rewritten texts t1 and t2; s1 and s2 are the texts as passed (for the final accent).
int walkAndBreakTies(QStringView t1, QStringView t2, int c, QStringView s1, QStringView s2) {
    // 13. The walk over both texts (0-based j and i; recorded positions are 1-based).
    const CollationData& data = collationData();
    const LetterOrder& order = data.orders[c];
    const FoldRow* row = data.secondaryRow(c);
    const QChar* a = t1.data();
    const QChar* b = t2.data();
    const qsizetype n1 = t1.size();
    const qsizetype n2 = t2.size();
    qsizetype j = 0;
    qsizetype i = 0;
    int count1 = 0, count2 = 0, skip1 = 0, skip2 = 0, acc1 = 0, acc2 = 0, k1 = 0, k2 = 0;
    bool caseUp = false, caseLow = false;
    // The walk passes over characters that are no letters of the language, and over a leading dash.
    const std::array<std::uint16_t, FlatLimit>& classes = data.walkClasses[c];
    const std::array<char16_t, FlatLimit>& capitals = data.walkLetterCapitals[c];
    const auto passedOver = [&](char16_t ch, qsizetype at) {
        if (ch < FlatLimit) {
            const std::uint16_t bits = classes[ch];
            return !(bits & WalkLetter) || (at == 0 && (bits & WalkDash));
        }
        return !order.isLetter(ch) || (at == 0 && IsDashChar(QChar(ch)));
    };
    // The walk passes over equal code units (runs of them four at a time) without noting anything.
    while (j + 4 <= n1 && i + 4 <= n2 && std::memcmp(a + j, b + i, 4 * sizeof(QChar)) == 0) {
        j += 4;
        i += 4;
    }
    while (j < n1 && i < n2) {
        char16_t x = a[j].unicode();
        char16_t y = b[i].unicode();
        if (x == y) {
            ++j;
            ++i;
            while (j + 4 <= n1 && i + 4 <= n2 && std::memcmp(a + j, b + i, 4 * sizeof(QChar)) == 0) {
                j += 4;
                i += 4;
            }
            continue;
        }
        // Two letters of the language that are no dashes (the common case) are neither passed over.
        char16_t ux = 0;
        char16_t uy = 0;
        if (x < FlatLimit && y < FlatLimit) {
            ux = capitals[x];
            uy = capitals[y];
        }
        if (ux == 0 || uy == 0) {
            bool ignored = false;
            while (j < n1 && passedOver(a[j].unicode(), j)) {
                if (skip1 == 0) skip1 = static_cast<int>(j + 1);
                ++count1;
                ++j;
                ignored = true;
            }
            while (i < n2 && passedOver(b[i].unicode(), i)) {
                if (skip2 == 0) skip2 = static_cast<int>(i + 1);
                ++count2;
                ++i;
                ignored = true;
            }
            if (ignored) continue;
            // Nothing ignored: both are letters of the language and differ.
            ux = data.upperOf(x);
            uy = data.upperOf(y);
        }
        if (ux == uy) {
            if (!caseUp && !caseLow) {
                caseUp = x == ux;
                caseLow = !caseUp;
            }
            ++j;
            ++i;
            continue;
        }
        if (row) {
            int where = 0;
            x = row->fold(x, where);
            if (where && acc1 == 0) {
                acc1 = static_cast<int>(j + 1);
                k1 = where;
            }
            y = row->fold(y, where);
            if (where && acc2 == 0) {
                acc2 = static_cast<int>(i + 1);
                k2 = where;
            }
            if (data.upperOf(x) == data.upperOf(y)) {
                ++j;
                ++i;
                continue;
            }
        }
        return order.rankOf(x) < order.rankOf(y) ? -1 : 1;
    }

    // 14. Trailing characters that are no letters.
    while (j < n1 && !order.isLetter(a[j].unicode())) {
        if (skip1 == 0) skip1 = static_cast<int>(j + 1);
        ++count1;
        ++j;
    }
    while (i < n2 && !order.isLetter(b[i].unicode())) {
        if (skip2 == 0) skip2 = static_cast<int>(i + 1);
        ++count2;
        ++i;
    }

    // 15. Letter counts.
    const qsizetype l1 = n1 - count1;
    const qsizetype l2 = n2 - count2;
    if (l1 < l2) return -1;
    if (l1 > l2) return 1;

    // 16. Tie-breaks.
    if ((c == 2 || c == 4) && acc1 > 0 && acc2 > 0 && !s1.isEmpty() && !s2.isEmpty()) {
        const char16_t last1 = upper(s1.back().unicode());
        const char16_t last2 = upper(s2.back().unicode());
        const auto isE = [](char16_t ch) { return ch == u'É' || ch == u'È'; };
        if (last1 != last2 && (isE(last1) || isE(last2))) return isE(last1) ? 1 : -1;
    }
    if (c == 13 || c == 14) {
        if (caseUp) return 1;
        if (caseLow) return -1;
    }
    if (caseUp) return -1;
    if (caseLow) return 1;
    if (c == 10) {
        if (acc1 == 0 && acc2 > 0 && k2 > 2) return 1;
        if (acc2 == 0 && acc1 > 0 && k1 > 2) return -1;
    }
    if (acc1 == 0 && acc2 > 0) return -1;
    if (acc2 == 0 && acc1 > 0) return 1;
    if (acc1 < acc2) return 1;
    if (acc1 > acc2) return -1;
    if (acc1 > 0) return k1 < k2 ? -1 : 1; // acc1 = acc2 > 0
    if (skip1 > 0 && (skip2 == 0 || skip1 < skip2)) return 1;
    if (skip2 > 0 && (skip1 == 0 || skip2 < skip1)) return -1;
    if (n1 > n2) return 1;
    if (n1 < n2) return -1;
    if (skip1 > 0 && skip1 == skip2) return a[skip1 - 1].unicode() - b[skip2 - 1].unicode();
    return -1;
}

} // namespace

unsigned MakeCompareFlags(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6) {
    return (b1 ? 0x0001u : 0u) | (b2 ? 0x0002u : 0u) | (b3 ? 0x0004u : 0u) | (b4 ? 0x0008u : 0u) |
           (b5 ? 0x0010u : 0u) | (b6 ? 0x0020u : 0u);
}

void MarkHungarianDigraphs(QString& text) {
    for (const THunDigraphMark& mark : HungarianDigraphMarks) {
        const QString digraph = QString::fromRawData(reinterpret_cast<const QChar*>(mark.digraph.data()),
                                                     static_cast<qsizetype>(mark.digraph.size()));
        if (!text.contains(digraph)) continue;
        text = ReplaceAllText(text, digraph,
                              QString::fromRawData(reinterpret_cast<const QChar*>(mark.replacement.data()),
                                                   static_cast<qsizetype>(mark.replacement.size())));
    }
}

void ExpandHungarianGeminates(QString& text) {
    qsizetype p = 0; // 0-based position of the walk
    while (p < text.size()) {
        const THunSortZamienAlt* match = nullptr;
        for (const THunSortZamienAlt& row : HungarianGeminates) {
            if (row.onlyAtStart && p != 0) continue;
            const QStringView pattern(row.pattern.data(), static_cast<qsizetype>(row.pattern.size()));
            if (p + pattern.size() <= text.size() &&
                QStringView(text).mid(p, pattern.size()).compare(pattern, Qt::CaseInsensitive) == 0) {
                match = &row;
                break;
            }
        }
        if (!match) {
            ++p;
            continue;
        }
        p += match->step - 1;
        QString replacement =
            QString::fromUtf16(match->replacement.data(), static_cast<qsizetype>(match->replacement.size()));
        if (p < text.size()) {
            const QChar now = text.at(p);
            if (LowerChar(now) != now && UpperChar(now) == now) replacement = UpperText(replacement);
        }
        if (match->deleteCount > 0) text.remove(p, match->deleteCount);
        text.insert(p, replacement);
        p += match->advance;
    }
}

namespace {

// The full comparison: every rewriting step on working copies of both texts, then the walk.
int compareRewriting(const QString& s1, const QString& s2, int c, unsigned o) {
    QString t1;
    QString t2;
    // 1. Russian stress marks.
    if (c == 10 && (!hasOption(o, 0x0040) || hasOption(o, 0x0200))) {
        const bool yo = hasOption(o, 0x0080);
        t1 = RemoveAccents(s1, 8, yo, false, false);
        t2 = RemoveAccents(s2, 8, yo, false, false);
    } else {
        t1 = s1;
        t2 = s2;
    }

    // 2. Soft hyphens.
    if (hasOption(o, 0x0800) && c != 18 && c != 19) {
        if (t1.contains(QChar(SoftHyphen))) t1.remove(QChar(SoftHyphen));
        if (t2.contains(QChar(SoftHyphen))) t2.remove(QChar(SoftHyphen));
    }

    // 3. Plain code-unit order.
    if (c == 0 || c == 18 || c == 19) return compareCodeUnits(t1, t2);

    // 4. Letters written with substitutes.
    if (c == 17) {
        replaceChars(t1, {u'í'}, u'ý');
        replaceChars(t2, {u'í'}, u'ý');
        replaceChars(t1, {u'Í'}, u'Ý');
        replaceChars(t2, {u'Í'}, u'Ý');
        replaceInBoth(t1, t2, QStringLiteral("G^"), QStringLiteral("Q"));
        replaceInBoth(t1, t2, QStringLiteral("g^"), QStringLiteral("q"));
    } else if (c == 4) {
        replaceInBoth(t1, t2, QStringLiteral("Œ"), QStringLiteral("Oe"));
        replaceInBoth(t1, t2, QStringLiteral("œ"), QStringLiteral("oe"));
    }

    // 5. Apostrophes and quotes.
    if (c == 20) {
        replaceChars(t1, {0x2018, 0x2019, 0x00B4}, u'\'');
        replaceChars(t2, {0x2018, 0x2019, 0x00B4}, u'\'');
        repeatBeforeColon(t1);
        repeatBeforeColon(t2);
    } else {
        replaceChars(t1, {0x0060, 0x2018, 0x2019, 0x00B4}, u'\'');
        replaceChars(t2, {0x0060, 0x2018, 0x2019, 0x00B4}, u'\'');
    }
    replaceChars(t1, {0x201C, 0x201D, 0x201E}, u'"');
    replaceChars(t2, {0x201C, 0x201D, 0x201E}, u'"');
    if (t1 == t2) return 0;
    if (t1.isEmpty()) return 1; // an empty text sorts after every other
    if (t2.isEmpty()) return -1;

    // 6. Letters written with two characters.
    switch (c) {
    case 4:
        dropElisionBeforeH(t1);
        dropElisionBeforeH(t2);
        if (t1 == t2) return 0;
        break;
    case 6:
        replaceInBoth(t1, t2, QStringLiteral("ch"), QStringLiteral("ć"));
        replaceInBoth(t1, t2, QStringLiteral("Ch"), QStringLiteral("Ć"));
        replaceInBoth(t1, t2, QStringLiteral("CH"), QStringLiteral("Ć"));
        replaceInBoth(t1, t2, QStringLiteral("ll"), QStringLiteral("ł"));
        replaceInBoth(t1, t2, QStringLiteral("Ll"), QStringLiteral("Ł"));
        replaceInBoth(t1, t2, QStringLiteral("LL"), QStringLiteral("Ł"));
        break;
    case 11:
        if (hasOption(o, 0x0400)) {
            ExpandHungarianGeminates(t1);
            ExpandHungarianGeminates(t2);
        }
        MarkHungarianDigraphs(t1);
        MarkHungarianDigraphs(t2);
        break;
    case 15:
        replaceInBoth(t1, t2, QStringLiteral("ch"), QStringLiteral("ţ"));
        replaceInBoth(t1, t2, QStringLiteral("Ch"), QStringLiteral("Ţ"));
        replaceInBoth(t1, t2, QStringLiteral("CH"), QStringLiteral("Ţ"));
        break;
    default: break;
    }

    const CollationData& data = collationData();

    // 8. Primary folding (only the first applicable branch).
    const int primary = PrimaryFoldRow(c);
    if (hasOption(o, 0x0008) && primary >= 0) {
        const FoldRow& row = data.rows[primary];
        int where = 0;
        for (QString* t : {&t1, &t2})
            for (qsizetype k = 0; k < t->size(); ++k) {
                const char16_t folded = row.fold(t->at(k).unicode(), where);
                if (where) (*t)[k] = QChar(folded);
            }
    } else if (hasOption(o, 0x0004) && (c == 2 || c == 4)) {
        const FoldRow& row = data.rows[12];
        int where = 0;
        const qsizetype n = std::min(t1.size(), t2.size());
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t folded = row.fold(t2.at(k).unicode(), where);
            if (where && upper(t1.at(k).unicode()) == t1.at(k).unicode()) t2[k] = QChar(folded);
        }
    } else if ((hasOption(o, 0x0010) || hasOption(o, 0x0020)) && (c == 3 || c == 8)) {
        // 9. German expansion.
        const bool umlauts = hasOption(o, 0x0020);
        expandGerman(t1, umlauts);
        expandGerman(t2, umlauts);
    }
    if (t1 == t2) return 0;

    // 10. Case options.
    if (hasOption(o, 0x1000)) {
        t1 = LowerText(t1);
        t2 = LowerText(t2);
        if (t1 == t2) return 0;
    } else {
        bool lowered = false;
        if (hasOption(o, 0x0002)) {
            const QString lower1 = LowerText(t1);
            if (lower1 != t1) {
                t1 = lower1;
                lowered = true;
                if (t1 == LowerText(t2)) return 0;
            }
        }
        if (!lowered && hasOption(o, 0x0001)) {
            const QString lowerFirst = LowerFirstChar(t1);
            if (lowerFirst != t1) t1 = lowerFirst;
        }
    }
    if (t1 == t2) return 0;

    // 11. Russian ë and stress-free equality.
    if (c == 10) {
        if (hasOption(o, 0x0080)) {
            replaceChars(t1, {u'Ë'}, u'E');
            replaceChars(t2, {u'Ë'}, u'E');
            replaceChars(t1, {u'ë'}, u'e');
            replaceChars(t2, {u'ë'}, u'e');
            if (t1 == t2) return 0;
        } else if (hasOption(o, 0x0100)) {
            if (t1 == RemoveAccents(t2, 8, true, false, false)) return 0;
        }
    }

    // 12. Sharp s: the text whose ß came first sorts first ("Maße" before "Masse").
    if (t1.contains(u'ß') || t2.contains(u'ß')) {
        const int ss1 = expandSharpS(t1, t2);
        const int ss2 = expandSharpS(t2, t1);
        if ((ss1 > 0 || ss2 > 0) && t1 == t2) {
            if (ss1 == ss2) return 0;
            if (ss1 > 0 && (ss2 == 0 || ss1 < ss2)) return -1;
            return 1;
        }
    }

    return walkAndBreakTies(t1, t2, c, s1, s2);
}

// What a text holds that the rewriting steps before the walk look at.
enum TextTraits : unsigned {
    HasNonAscii = 0x1,   // a code unit from U+0080 on
    HasUpperAscii = 0x2, // A-Z
    HasRewritten = 0x4,  // a character some step replaces or removes (see rewrittenChar), except ß
    HasSharpS = 0x8,     // ß
};

// Characters a rewriting step replaces or removes in some language: soft hyphen, quotes and apostrophes,
// the Arabic colon, the Turkish caret and dotless-i substitutes, the French ligature (ß is kept apart).
constexpr bool rewrittenChar(char16_t ch) {
    switch (ch) {
    case u'`':
    case u':':
    case u'^':
    case SoftHyphen:
    case 0x00B4:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case u'Œ':
    case u'œ':
    case u'í':
    case u'Í': return true;
    default: return false;
    }
}

static_assert(HasNonAscii == TPreparedCompare::NonAsciiTrait);
static_assert(HasUpperAscii == TPreparedCompare::UpperAsciiTrait);

constexpr std::array<std::uint8_t, 128> AsciiTraits = [] {
    std::array<std::uint8_t, 128> t{};
    for (char16_t ch = 0; ch < 128; ++ch)
        t[ch] = static_cast<std::uint8_t>((ch >= u'A' && ch <= u'Z' ? HasUpperAscii : 0u) |
                                          (rewrittenChar(ch) ? HasRewritten : 0u));
    return t;
}();

unsigned textTraits(QStringView text) {
    unsigned traits = 0;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch < 128)
            traits |= AsciiTraits[ch];
        else
            traits |= HasNonAscii | (rewrittenChar(ch) ? HasRewritten : 0u) | (ch == u'ß' ? HasSharpS : 0u);
    }
    return traits;
}

enum class Rewriting {
    None,       // no step 1-12 changes either text: the walk on the texts as passed gives the same result
    SharpSOnly, // only the sharp-s step 12 can change them
    Full,       // some earlier step may change them (or it is not worth finding out)
};

Rewriting neededRewriting(QStringView t1, QStringView t2, unsigned traits1, unsigned traits2, int c,
                          unsigned o) {
    // Russian (stress marks, ë), Spanish and Czech (digraphs), Hungarian (digraph marks).
    if (c == 6 || c == 10 || c == 11 || c == 15) return Rewriting::Full;
    const unsigned both = traits1 | traits2;
    if (both & HasRewritten) return Rewriting::Full;
    // French: a leading apostrophe may be an elided article before h.
    if (c == 4 && (t1.startsWith(u'\'') || t2.startsWith(u'\''))) return Rewriting::Full;
    // Accent folding, ß and umlaut expansion touch only characters outside ASCII (ß among them, so that
    // when ß is left over only step 12 can change the texts).
    if ((o & 0x003C) && (both & HasNonAscii)) return Rewriting::Full;
    // Lower-casing leaves ASCII without capitals unchanged in every locale.
    if ((o & 0x1000) && (both & (HasNonAscii | HasUpperAscii))) return Rewriting::Full;
    if ((o & 0x0002) && (traits1 & (HasNonAscii | HasUpperAscii))) return Rewriting::Full;
    if ((o & 0x0001) && !t1.isEmpty()) {
        const char16_t first = t1.front().unicode();
        if (first >= 128 || (first >= u'A' && first <= u'Z')) return Rewriting::Full;
    }
    return (both & HasSharpS) ? Rewriting::SharpSOnly : Rewriting::None;
}

// expandSharpS on a view, written into out only when a ß is expanded: expanded is then out, else the
// text itself. Up to the first ß expanded the text and its expansion have the same places, and from there
// on a ß is compared with the other text's unit at its place in the expansion, as expandSharpS does.
int expandSharpSInto(QStringView text, QStringView other, QString& out, QStringView& expanded) {
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* o = reinterpret_cast<const char16_t*>(other.data());
    const qsizetype n = text.size();
    const qsizetype m = other.size();
    expanded = text;
    qsizetype q = 0;
    while (q < n && !(in[q] == u'ß' && !(q < m && o[q] == u'ß')))
        ++q;
    if (q == n) return 0;
    out.resize(2 * n);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* w = std::copy(in, in + q, begin);
    const int first = static_cast<int>(q + 1);
    for (; q < n; ++q) {
        const char16_t ch = in[q];
        const qsizetype at = w - begin;
        if (ch == u'ß' && !(at < m && o[at] == u'ß')) {
            *w++ = u's';
            *w++ = u's';
        } else {
            *w++ = ch;
        }
    }
    out.resize(w - begin);
    expanded = out;
    return first;
}

// Steps 12-16 on texts t1 and t2 that are rewritten up to step 11; s1 and s2 are the texts as passed.
int compareSharpS(QStringView r1, QStringView r2, int c, QStringView s1, QStringView s2) {
    // The expansions in buffers the thread keeps (no allocation once they have grown), written only for
    // a text with a ß to expand; r1, r2, s1 and s2 never point into them (nothing calls this function
    // from within itself).
    thread_local QString b1;
    thread_local QString b2;
    QStringView t1;
    QStringView t2;
    const int ss1 = expandSharpSInto(r1, r2, b1, t1);
    const int ss2 = expandSharpSInto(r2, t1, b2, t2);
    if ((ss1 > 0 || ss2 > 0) && t1 == t2) {
        if (ss1 == ss2) return 0;
        if (ss1 > 0 && (ss2 == 0 || ss1 < ss2)) return -1;
        return 1;
    }
    return walkAndBreakTies(t1, t2, c, s1, s2);
}

// CompareForLanguage of two views; the traits are computed when not given (nullptr).
int compareViews(QStringView t1, QStringView t2, int c, unsigned o, const unsigned* givenTraits1,
                 const unsigned* givenTraits2) {
    // A number outside the table has no alphabet: it is compared like number 0, by code units.
    if (c < 0 || c > 20) c = 0;

    // Plain code-unit order; only soft hyphens are removed before it.
    if (c == 0 || c == 18 || c == 19) {
        if (c == 0 && (o & 0x0800) && (t1.contains(QChar(SoftHyphen)) || t2.contains(QChar(SoftHyphen))))
            return compareRewriting(t1.toString(), t2.toString(), c, o);
        return compareCodeUnits(t1, t2);
    }

    const unsigned traits1 = givenTraits1 ? *givenTraits1 : textTraits(t1);
    const unsigned traits2 = givenTraits2 ? *givenTraits2 : textTraits(t2);
    const Rewriting rewriting = neededRewriting(t1, t2, traits1, traits2, c, o);
    if (rewriting == Rewriting::Full) return compareRewriting(t1.toString(), t2.toString(), c, o);
    // No step before 12 changes either text: the equality and empty-text checks, then ß and the walk.
    if (t1 == t2) return 0;
    if (t1.isEmpty()) return 1; // an empty text sorts after every other
    if (t2.isEmpty()) return -1;
    if (rewriting == Rewriting::SharpSOnly) return compareSharpS(t1, t2, c, t1, t2);
    return walkAndBreakTies(t1, t2, c, t1, t2);
}

// Languages whose steps 1-6 rewrite nothing beyond soft hyphens, quotes and apostrophes (which the traits
// show): every language but Russian, Spanish, Czech, Hungarian, French, Turkish and Arabic, and the
// code-unit orders.
bool plainRewritingLanguage(int c) {
    return c >= 1 && c <= 17 && c != 4 && c != 6 && c != 10 && c != 11 && c != 15 && c != 17;
}


} // namespace

namespace {

// LowerText (text) == lowered, for texts of the same length, without a copy for a Latin-1 text (lowered
// there as LowerText does: A-Z and À-Þ but × move up by 32); any other text is lowered as a whole.
bool lowersTo(QStringView text, const QString& lowered) {
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* want = reinterpret_cast<const char16_t*>(lowered.constData());
    // A character outside Latin-1 anywhere makes the whole text go through the case tables; otherwise
    // each character lowered is compared. One walk over the text without a branch per character notes
    // both (most texts are Latin-1, and the answer is known only at the end either way).
    unsigned wide = 0;
    unsigned differs = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const unsigned ch = in[k];
        wide |= ch >> 8;
        const bool capital = ch - u'A' < 26u || (ch - 0xC0u < 0x1Fu && ch != 0xD7u);
        differs |= (ch + (capital ? 32u : 0u)) ^ want[k];
    }
    if (wide) return lowered == LowerText(text.toString());
    return differs == 0;
}

} // namespace

namespace {

std::uint16_t walkClass(const CollationData& data, const LetterOrder& order, const FoldRow* row, char16_t ch,
                        bool dash) {
    std::uint16_t bits = 0;
    if (ch < 128 ? (AsciiTraits[ch] & HasRewritten) : rewrittenChar(ch)) bits |= WalkRewritten;
    if (ch == u'ß') bits |= WalkSharpS;
    if (dash) bits |= WalkDash;
    if (order.isLetter(ch)) {
        bits |= WalkLetter;
        const int weight = walkWeight(data, order, row, ch);
        if (weight > 0 && weight <= 0xFF) bits |= static_cast<std::uint16_t>(weight);
    }
    return bits;
}

} // namespace

namespace {

// CollationWalkPrefix, and in next CollationWalkPrefixNext; clean: the text is known to hold no character
// some rewriting step changes (then only its first letters are read).
//
// The letters are read in three stretches: the first WalkPrefixLetters (each must have a weight, and a
// sharp s among them gives no prefix), the next ones up to 2 * WalkPrefixLetters + 1 (a sharp s or a
// letter without a weight ends the next word there), then the rest, only searched for a character some
// rewriting step changes.
quint64 walkPrefixes(QStringView text, int c, bool clean, quint64& next) {
    next = 0;
    if (!plainRewritingLanguage(c) || text.isEmpty()) return 0;
    const CollationData& data = collationData();
    const std::array<std::uint16_t, FlatLimit>& classes = data.walkClasses[c];
    const auto classOf = [&](char16_t ch) -> std::uint16_t {
        if (ch < FlatLimit) [[likely]]
            return classes[ch];
        const int secondary = SecondaryFoldRow(c);
        const FoldRow* row = secondary >= 0 ? &data.rows[secondary] : nullptr;
        return walkClass(data, data.orders[c], row, ch, IsDashChar(QChar(ch)));
    };
    constexpr int Word = WalkPrefixLetters; // letters weighed per word; one more is only counted
    quint64 first = 0;
    quint64 second = 0;
    int letters = 0;
    bool nextValid = true; // no sharp s and no letter without a weight among the next word's letters
    const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype n = text.size();
    qsizetype k = 0;
    // The first word: a character some rewriting step changes, a sharp s or a letter without a weight
    // gives no prefix.
    const std::array<std::uint8_t, FlatLimit>& plainWeights = data.plainWeights[c];
    // Word letters from k on that are all weighed as they are (the common case), packed at once as the
    // loops below pack them one by one; false (nothing changed) otherwise.
    const auto plainWord = [&](quint64& packed) {
        if (n - k < Word) return false;
        quint64 word = 0;
        bool plain = true;
        for (int i = 0; i < Word; ++i) {
            const char16_t ch = units[k + i];
            const unsigned weight = ch < FlatLimit ? plainWeights[ch] : 0u;
            plain = plain && weight != 0;
            word |= quint64(weight) << (8 * (Word - i));
        }
        if (!plain) return false;
        packed = word;
        k += Word;
        letters += Word;
        return true;
    };
    plainWord(first);
    for (; k < n && letters < Word; ++k) {
        const char16_t ch = units[k];
        if (ch < FlatLimit) {
            // A letter weighed as it is (the common case).
            if (const unsigned weight = plainWeights[ch]) {
                ++letters;
                first |= quint64(weight) << (8 * (8 - letters));
                continue;
            }
        }
        const std::uint16_t bits = classOf(ch);
        if (bits & (WalkRewritten | WalkSharpS)) return 0;
        if (!(bits & WalkLetter) || (k == 0 && (bits & WalkDash))) continue;
        const unsigned weight = bits & 0xFFu;
        if (weight == 0) return 0;
        ++letters;
        first |= quint64(weight) << (8 * (8 - letters));
    }
    // The next word, and the one letter after it that is only counted.
    if (letters == Word) plainWord(second);
    for (; k < n && letters <= 2 * Word && nextValid; ++k) {
        const char16_t ch = units[k];
        if (ch < FlatLimit && letters < 2 * Word) {
            if (const unsigned weight = plainWeights[ch]) {
                ++letters;
                second |= quint64(weight) << (8 * (8 - (letters - Word)));
                continue;
            }
        }
        const std::uint16_t bits = classOf(ch);
        if (bits & WalkRewritten) return 0;
        if (bits & WalkSharpS) {
            if (letters < Word + 1) return 0;
            nextValid = false;
            continue;
        }
        if (!(bits & WalkLetter)) continue;
        ++letters;
        if (letters == 2 * Word + 1) continue; // counted only
        const unsigned weight = bits & 0xFFu;
        if (weight == 0)
            nextValid = false;
        else
            second |= quint64(weight) << (8 * (8 - (letters - Word)));
    }
    // The rest is read only for a character some rewriting step changes (a clean text only up to the
    // character after the letters read).
    const qsizetype end = clean ? std::min(n, k + 1) : n;
    for (; k < end; ++k) {
        const char16_t ch = units[k];
        if (ch < FlatLimit ? (classes[ch] & WalkRewritten) != 0 : rewrittenChar(ch)) return 0;
    }
    if (letters == 0) return 0;
    if (letters > Word && nextValid) next = second | quint64(std::min(letters - Word, Word + 1));
    return first | quint64(std::min(letters, Word + 1));
}

} // namespace

quint64 CollationWalkPrefix(QStringView text, int c) {
    quint64 next = 0;
    return walkPrefixes(text, c, false, next);
}

quint64 CollationWalkPrefixNext(QStringView text, int c) {
    quint64 next = 0;
    walkPrefixes(text, c, false, next);
    return next;
}

quint64 CollationRewrittenWalkPrefix(QStringView text, int c, quint64& next) {
    next = 0;
    // What Compare makes of the other text: the quotes and soft hyphens of TPreparedCompare::rewriteOther,
    // then each ß written out by the sharp-s step (the prepared text has none where it is taken).
    QVarLengthArray<char16_t, 128> units;
    units.reserve(2 * text.size());
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        switch (ch) {
        case SoftHyphen: break;
        case 0x0060:
        case 0x2018:
        case 0x2019:
        case 0x00B4: units.append(u'\''); break;
        case 0x201C:
        case 0x201D:
        case 0x201E: units.append(u'"'); break;
        case u'ß':
            units.append(u's');
            units.append(u's');
            break;
        default: units.append(ch); break;
        }
    }
    // walkPrefixes reads the whole text for a character some rewriting step changes (0 with one).
    return walkPrefixes(QStringView(units.data(), units.size()), c, false, next);
}

bool CollationFoldsGerman(int c) {
    return (c == 3 || c == 8) && plainRewritingLanguage(c);
}

quint64 CollationGermanFoldedWalkPrefix(QStringView text, int c, quint64& next) {
    next = 0;
    if (!CollationFoldsGerman(c)) return 0;
    // What TPreparedCompare::foldOther makes of the other text under coUmlautToDigraph.
    QString folded;
    if (!expandGermanInto(text, true, folded)) return walkPrefixes(text, c, false, next);
    return walkPrefixes(folded, c, false, next);
}

bool CollationWeighsAsFirstLetter(QChar ch, int c) {
    const char16_t unit = ch.unicode();
    if (c < 0 || c > 20 || unit >= FlatLimit || !plainRewritingLanguage(c)) return false;
    return collationData().plainWeights[c][unit] != 0;
}

int CompareForLanguage(const QString& s1, const QString& s2, int c, unsigned o) {
    return compareViews(s1, s2, c, o, nullptr, nullptr);
}

unsigned CollationTextTraits(QStringView text) {
    return textTraits(text);
}

TPreparedCompare::TPreparedCompare(const QString& text, int languageNumber, unsigned options)
    : TPreparedCompare(text, languageNumber, options, textTraits(text)) {}

TPreparedCompare::TPreparedCompare(const QString& text, int languageNumber, unsigned options, unsigned traits)
    : m_text(text), m_language(languageNumber < 0 || languageNumber > 20 ? 0 : languageNumber),
      m_options(options), m_traits(traits) {
    prepare(nullptr);
}

TPreparedCompare::TPreparedCompare(const TPreparedCompare& sameText, unsigned options)
    : m_text(sameText.m_text), m_language(sameText.m_language), m_options(options),
      m_traits(sameText.m_traits) {
    prepare(&sameText);
}

void TPreparedCompare::prepare(const TPreparedCompare* sameText) {
    const int c = m_language;
    const unsigned o = m_options;
    // Steps 8-10 fold and lower each text on its own, except the folding under the capitals of the
    // other text (option 4 for English and French without a primary fold), and lowering both texts.
    const int primary = PrimaryFoldRow(c);
    const bool foldRow = hasOption(o, 0x0008) && primary >= 0;
    const bool underCapitals = !foldRow && hasOption(o, 0x0004) && (c == 2 || c == 4);
    const bool german =
        !foldRow && !underCapitals && (hasOption(o, 0x0010) || hasOption(o, 0x0020)) && (c == 3 || c == 8);
    // Folding is skipped for ASCII texts: a fold row that maps ASCII characters rules that out.
    const bool rowKeepsAscii =
        !foldRow || std::none_of(AccentFoldPairs[primary].from.begin(), AccentFoldPairs[primary].from.end(),
                                 [](char16_t ch) { return ch < 128; });
    m_simple = plainRewritingLanguage(c) && !(m_traits & HasRewritten) && !underCapitals &&
               !hasOption(o, 0x1000) && rowKeepsAscii;
    if (!m_simple) return;
    m_folds = foldRow || german;
    m_foldsUmlauts = german && hasOption(o, 0x0020);
    // Folding and lowering map ASCII to ASCII: an ASCII text is searched for no ß and no capital ß, and
    // without a capital it has nothing to lower.
    const bool ascii = !(m_traits & HasNonAscii);
    // The folded and the final text are kept apart only where they differ from the text (the folded one)
    // as it is: most are the text itself, and are read from it without a copy of their own.
    m_foldedIsText = true;
    m_finalIsFolded = true;
    // The final text with its first character replaced: a text of its own, written from the folded one
    // with that character in place (one allocation, no shared copy to detach).
    const auto lowerFirstOfFinal = [this](QChar lowered) {
        if (m_finalIsFolded) {
            const QString& from = folded();
            QString own(from.size(), Qt::Uninitialized);
            QChar* out = own.data();
            out[0] = lowered;
            std::copy(from.constBegin() + 1, from.constEnd(), out + 1);
            m_final = std::move(own);
            m_finalIsFolded = false;
        } else {
            m_final[0] = lowered;
        }
    };
    if (!sameText) {
        // A text prepared on its own.
        if (m_folds && !ascii) {
            m_folded = foldText(m_text);
            // Folding gives the text itself back when it has nothing to fold.
            if (m_folded.isSharedWith(m_text))
                m_folded = QString();
            else
                m_foldedIsText = false;
        }
        m_caseless = ascii ? !(m_traits & HasUpperAscii) : IsLatin1WithoutCapital(folded());
        if (hasOption(o, 0x0002) && !(ascii && !(m_traits & HasUpperAscii))) {
            const QString lower = LowerText(folded());
            // LowerText gives the text itself back when it has nothing to lower.
            if (!lower.isSharedWith(folded()) && lower != folded()) {
                m_final = lower;
                m_finalIsFolded = false;
                m_lowered = true;
            }
        }
        if (!m_lowered && hasOption(o, 0x0001) && !finalText().isEmpty()) {
            const QChar first = finalText().at(0);
            const QChar lowered = LowerChar(first);
            if (lowered != first) lowerFirstOfFinal(lowered);
        }
        m_finalHasSharpS = !ascii && textmatch::hasChar(finalText(), u'ß');
        if (m_finalHasSharpS && !m_folds && !m_lowered && !m_text.contains(QChar(0x1E9E))) {
            // Against any other text the walk sees this one with every ß written out (as below).
            m_prefixWay = PrefixOfSharpSWritten;
            QString expanded = finalText();
            expanded.replace(QChar(u'ß'), QStringLiteral("ss"));
            m_prefix = walkPrefixes(expanded, c, true, m_prefixNext);
        } else {
            m_prefixWay = foldRow ? PrefixOfFoldedText : PrefixOfText;
            m_prefix = walkPrefixes(finalText(), c, !foldRow, m_prefixNext);
        }
        return;
    }
    // The lookup prepares one text for options that differ in the case options alone: what the other
    // preparation made of the text under the same folding is taken over instead of being made again.
    // An ASCII text is folded alike under every folding option (this one is simple, so no fold row maps
    // ASCII), so its preparation for other folding options serves as well.
    constexpr unsigned caseOptions = coLowerFirstCapital | coLowerIfCapital;
    constexpr unsigned foldOptions = coFoldUnderCapital | coFoldAccents | coSharpSToSs | coUmlautToDigraph;
    const unsigned otherOptions = sameText ? (sameText->m_options ^ o) & ~caseOptions : 0;
    const bool sameFolding = sameText && sameText->m_simple && sameText->m_language == c &&
                             (otherOptions == 0 || (ascii && (otherOptions & ~foldOptions) == 0));
    // (sameText holds this text: a folded text that is its text is this one's.)
    if (sameFolding) {
        if (!sameText->m_foldedIsText) {
            m_folded = sameText->m_folded;
            m_foldedIsText = false;
        }
    } else if (m_folds && !ascii) {
        m_folded = foldText(m_text);
        if (m_folded.isSharedWith(m_text))
            m_folded = QString();
        else
            m_foldedIsText = false;
    }
    m_caseless = ascii ? !(m_traits & HasUpperAscii)
                       : sameFolding ? sameText->m_caseless : IsLatin1WithoutCapital(folded());
    if (hasOption(o, 0x0002) && !(ascii && !(m_traits & HasUpperAscii))) {
        if (sameFolding && hasOption(sameText->m_options, 0x0002)) {
            // Lowered by the other preparation already (when it lowered nothing, there is nothing to lower).
            if (sameText->m_lowered) {
                m_final = sameText->finalText();
                m_finalIsFolded = false;
                m_lowered = true;
            }
        } else {
            // The other preparation's final text when it is this one lowered (only its first letter was
            // lowered, and nothing else has a capital: a capital second letter, as in a word written in
            // capitals, rules that out at once).
            const auto capital = [](QChar ch) {
                const char16_t u = ch.unicode();
                return (u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
            };
            const QString& current = folded();
            const QString lower = sameFolding && hasOption(sameText->m_options, 0x0001) &&
                                          sameText->finalText().size() == current.size() &&
                                          !(current.size() > 1 && capital(current.at(1))) &&
                                          lowersTo(current, sameText->finalText())
                                      ? sameText->finalText()
                                      : LowerText(current);
            // LowerText gives the text itself back when it has nothing to lower.
            if (!lower.isSharedWith(current) && lower != current) {
                m_final = lower;
                m_finalIsFolded = false;
                m_lowered = true;
            }
        }
    }
    if (!m_lowered && hasOption(o, 0x0001) && !finalText().isEmpty()) {
        // (A final text equal to the folded one compares alike whether or not the two share their
        // characters.)
        const QChar first = finalText().at(0);
        const QChar lowered = LowerChar(first);
        if (lowered != first) {
            const QString& other = sameText->finalText();
            if (sameFolding && other.size() == finalText().size() && other.front() == lowered &&
                QStringView(other).sliced(1) == QStringView(finalText()).sliced(1)) {
                m_final = other;
                m_finalIsFolded = false;
            } else {
                lowerFirstOfFinal(lowered);
            }
        }
    }
    m_finalHasSharpS = !ascii && textmatch::hasChar(finalText(), u'ß');
    if (sameText && sameText->m_simple && !(m_traits & HasNonAscii) && collationData().asciiCaseAlike[c]) {
        // An ASCII text: folding leaves it as it is, and lowering it changes none of its walk classes.
        m_prefix = sameText->m_prefix;
        m_prefixNext = sameText->m_prefixNext;
    } else if (m_finalHasSharpS && !m_folds && !m_lowered && !m_text.contains(QChar(0x1E9E))) {
        // The sharp-s step writes each ß of this text as "ss" unless the other text has a ß at the same
        // place, and there the two texts walk alike either way: against any other text the walk sees this
        // one with every ß written out, so the prefix is that text's. (A ß that lowering made of a capital
        // one may make the text equal to one with the capital: no prefix then.)
        m_prefixWay = PrefixOfSharpSWritten;
        if (!sameText || !takePrefixes(sameText)) {
            QString expanded = finalText();
            expanded.replace(QChar(u'ß'), QStringLiteral("ss"));
            m_prefix = walkPrefixes(expanded, c, true, m_prefixNext);
        }
    } else {
        // The text has no character the rewriting steps change (m_simple), and neither the German
        // expansion nor lowering brings one in.
        m_prefixWay = foldRow ? PrefixOfFoldedText : PrefixOfText;
        if (!sameText || !takePrefixes(sameText))
            m_prefix = walkPrefixes(finalText(), c, !foldRow, m_prefixNext);
    }
}

bool TPreparedCompare::takePrefixes(const TPreparedCompare* sameText) {
    // The prefixes are read from the walk classes of the final text's characters alone (each ß written
    // out in the one way): another final text with the same classes at every place has the same ones.
    if (!sameText || !sameText->m_simple || sameText->m_language != m_language ||
        sameText->m_prefixWay != m_prefixWay)
        return false;
    const QString& other = sameText->finalText();
    const qsizetype n = finalText().size();
    if (other.size() != n) return false;
    const char16_t* a = reinterpret_cast<const char16_t*>(finalText().constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(other.constData());
    if (a != b) {
        const std::array<std::uint16_t, FlatLimit>& classes = collationData().walkClasses[m_language];
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t x = a[k];
            const char16_t y = b[k];
            if (x == y) continue;
            if (x >= FlatLimit || y >= FlatLimit || x == u'ß' || y == u'ß' || classes[x] != classes[y])
                return false;
        }
    }
    m_prefix = sameText->m_prefix;
    m_prefixNext = sameText->m_prefixNext;
    return true;
}

bool TPreparedCompare::startsWithAsciiLetters(QStringView text) const {
    if (text.size() <= WalkPrefixLetters) return false;
    const std::array<std::uint16_t, FlatLimit>& classes = collationData().walkClasses[m_language];
    for (qsizetype k = 0; k <= WalkPrefixLetters; ++k) {
        const char16_t ch = text[k].unicode();
        if (ch >= 128 || !(classes[ch] & WalkLetter) || (classes[ch] & WalkDash)) return false;
    }
    return true;
}

bool TPreparedCompare::ComparesAlikeUnder(unsigned options) const {
    constexpr unsigned caseOptions = coLowerFirstCapital | coLowerIfCapital;
    // A text that is, as folded, Latin-1 without capitals: neither lowering changes it, on the prepared
    // path as on the full one (the preparation for the other options makes the same final text, walk
    // prefixes and flags; Compare reads no case option of a simple text).
    return m_simple && ((m_options ^ options) & ~caseOptions) == 0 && m_caseless;
}

bool TPreparedCompare::ComparesAsciiAlikeUnder(unsigned options) const {
    constexpr unsigned caseOptions = coLowerFirstCapital | coLowerIfCapital;
    constexpr unsigned germanFolding = coSharpSToSs | coUmlautToDigraph;
    // Neither German folding option changes whether a text is simple, and both leave ASCII as it is; an
    // ASCII text without capitals is lowered by neither case option.
    if (!m_simple || (m_traits & HasNonAscii)) return false;
    const unsigned differing = (m_options ^ options) & ~(m_caseless ? caseOptions : 0u);
    return (differing & ~germanFolding) == 0;
}

bool TPreparedCompare::WalksAsciiAlikeUnder(unsigned options) const {
    constexpr unsigned caseOptions = coLowerFirstCapital | coLowerIfCapital;
    constexpr unsigned germanFolding = coSharpSToSs | coUmlautToDigraph;
    // The preparation of an ASCII text for such options takes the prefixes over (see prepare), and
    // ComparePrefix reads no option for another text outside the folding.
    if (!m_simple || (m_traits & HasNonAscii) || m_prefix == 0 || !collationData().asciiCaseAlike[m_language])
        return false;
    return ((m_options ^ options) & ~(caseOptions | germanFolding)) == 0;
}

bool TPreparedCompare::ComparesAlikeBeyondLowering(const TPreparedCompare& walked) const {
    constexpr unsigned caseOptions = coLowerFirstCapital | coLowerIfCapital;
    // Compare reads the options only through the preparation for a simple text: the folded text (the same
    // under the same folding), the final one, whether the whole text was lowered, and the prefixes.
    return m_simple && walked.m_simple && m_language == walked.m_language &&
           ((m_options ^ walked.m_options) & ~caseOptions) == 0 && m_folds == walked.m_folds &&
           m_foldedIsText == walked.m_foldedIsText && m_finalIsFolded == walked.m_finalIsFolded &&
           m_finalHasSharpS == walked.m_finalHasSharpS && m_prefix == walked.m_prefix &&
           m_prefixNext == walked.m_prefixNext && m_text == walked.m_text && folded() == walked.folded() &&
           finalText() == walked.finalText();
}

bool TPreparedCompare::MayLowerToFinal(QStringView other, unsigned otherTraits) const {
    if (otherTraits & HasRewritten) return true;
    if (!m_lowered || !(otherTraits & (HasNonAscii | HasUpperAscii))) return false;
    // (As compareRewritten folds and lowers it.)
    const QStringView t2 = m_folds && (otherTraits & HasNonAscii) ? foldOther(other) : other;
    return t2.size() == finalText().size() && lowersTo(t2, finalText());
}

// Step 8 (or 9) on one text: the primary fold row or the German expansion; ASCII is never changed.
// (A text without a character outside ASCII is never folded: its callers leave it as it is.)
QString TPreparedCompare::foldText(const QString& text) const {
    QString t = text;
    foldInPlace(t);
    return t;
}

// Step 8 (or 9) on the other text of a comparison, in a buffer the thread keeps (no allocation once it
// has grown): the view is valid until the next call on this thread.
QStringView TPreparedCompare::foldOther(QStringView text) const {
    // The caller folds only a text with a character outside ASCII (by its traits), and folding leaves
    // ASCII as it is: the text is not scanned again.
    if (!m_folds) return text;
    thread_local QString buffer;
    if (!hasOption(m_options, 0x0008) || PrimaryFoldRow(m_language) < 0) {
        // The German expansion; a key of ordinary length into a fixed buffer of the thread.
        const bool umlauts = hasOption(m_options, 0x0020);
        const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
        const qsizetype n = text.size();
        const qsizetype first = firstGermanRewritten(in, n, umlauts);
        if (first == n) return text;
        constexpr qsizetype Room = 128;
        thread_local char16_t units[2 * Room];
        if (n <= Room) return QStringView(units, writeGermanExpansion(in, n, first, umlauts, units));
        return expandGermanInto(text, umlauts, buffer) ? QStringView(buffer) : text;
    }
    buffer.resize(text.size());
    std::copy(text.begin(), text.end(), buffer.begin());
    foldInPlace(buffer);
    return buffer;
}

void TPreparedCompare::foldInPlace(QString& t) const {
    const int c = m_language;
    const unsigned o = m_options;
    const int primary = PrimaryFoldRow(c);
    if (hasOption(o, 0x0008) && primary >= 0) {
        const FoldRow& row = collationData().rows[primary];
        int where = 0;
        for (qsizetype k = 0; k < t.size(); ++k) {
            const char16_t folded = row.fold(t.at(k).unicode(), where);
            if (where) t[k] = QChar(folded);
        }
    } else {
        expandGerman(t, hasOption(o, 0x0020));
    }
}

quint64 TPreparedCompare::WalkPrefix() const {
    // The other text is folded too: its own prefix may not be the one of the text walked.
    return m_folds ? 0 : m_prefix;
}

int TPreparedCompare::Compare(QStringView other, unsigned otherTraits) const {
    if (!m_simple) return compareViews(m_text, other, m_language, m_options, &m_traits, &otherTraits);
    if (!(otherTraits & HasRewritten)) return compareRewritten(other, otherTraits, other);
    // Keys with quotes or soft hyphens (a title in quotes, a marked hyphenation point): steps 1-6 of a
    // plain language rewrite the other text on its own and leave this one as it is, so the other is
    // rewritten once into a buffer the thread keeps instead of both texts being copied.
    QStringView rewritten;
    unsigned rewrittenTraits = 0;
    if (rewriteOther(other, rewritten, rewrittenTraits))
        return compareRewritten(rewritten, rewrittenTraits, other);
    return compareViews(m_text, other, m_language, m_options, &m_traits, &otherTraits);
}

// Steps 2 and 5 on the other text of a comparison in a plain language (m_simple): soft hyphens removed
// (with the option) and quotes and apostrophes replaced, into a buffer the thread keeps (the view is
// valid until the next call on this thread). False when the text keeps a character some step of another
// language rewrites: the full comparison takes it.
bool TPreparedCompare::rewriteOther(QStringView text, QStringView& rewritten, unsigned& traits) const {
    thread_local QString buffer;
    const bool dropSoftHyphens = hasOption(m_options, 0x0800);
    buffer.resize(text.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(buffer.data());
    char16_t* w = begin;
    unsigned t = 0;
    for (const QChar qc : text) {
        char16_t ch = qc.unicode();
        if (ch < 128) {
            if (ch == 0x0060) ch = u'\'';
            *w++ = ch;
            t |= AsciiTraits[ch];
            continue;
        }
        switch (ch) {
        case SoftHyphen:
            if (dropSoftHyphens) continue;
            break;
        case 0x2018:
        case 0x2019:
        case 0x00B4: ch = u'\''; break;
        case 0x201C:
        case 0x201D:
        case 0x201E: ch = u'"'; break;
        default: break;
        }
        *w++ = ch;
        if (ch < 128)
            t |= AsciiTraits[ch]; // a quote made ASCII
        else
            t |= HasNonAscii | (rewrittenChar(ch) ? HasRewritten : 0u) | (ch == u'ß' ? HasSharpS : 0u);
    }
    if (t & HasRewritten) return false;
    buffer.resize(w - begin);
    rewritten = buffer;
    traits = t;
    return true;
}

// The steps of the full comparison from step 5 on, with this text's side done in the constructor. Steps
// 1-4 and 6 change neither text (no soft hyphen, quote or substitute letter; a language without digraph
// letters), and step 11 is Russian only.
int TPreparedCompare::compareRewritten(QStringView other, unsigned otherTraits, QStringView passed) const {
    const int c = m_language;
    const QStringView t1(m_text);
    if (t1 == other) return 0;
    if (t1.isEmpty()) return 1; // an empty text sorts after every other
    if (other.isEmpty()) return -1;

    // Step 8: only a text with characters outside ASCII is folded. (When neither text was folded, the
    // equality was just checked.)
    QStringView t2 = other;
    const bool otherFolded = m_folds && (otherTraits & HasNonAscii);
    if (otherFolded) t2 = foldOther(other);
    if ((otherFolded || !m_foldedIsText) && QStringView(folded()) == t2) return 0;

    // Step 10: the other text is lowered only for the equality check after a whole-text lowering
    // (LowerText keeps the length, so only a text of the same length can be equal).
    if (m_lowered) {
        if (!(otherTraits & (HasNonAscii | HasUpperAscii))) {
            if (QStringView(finalText()) == t2) return 0;
        } else if (finalText().size() == t2.size() && lowersTo(t2, finalText())) {
            return 0;
        }
    }
    const QStringView f1(finalText());
    if (!m_finalIsFolded && f1 == t2) return 0;

    // Step 12 and the walk. Folding never brings a ß in.
    if (m_finalHasSharpS || ((otherTraits & HasSharpS) && t2.contains(u'ß')))
        return compareSharpS(f1, t2, c, t1, passed);
    return walkAndBreakTies(f1, t2, c, t1, passed);
}

int CompareForLanguageIdx(const QString& s1, const QString& s2, int languageIndex, unsigned options) {
    return CompareForLanguage(s1, s2, LanguageIndexToNumber(languageIndex), options);
}

} // namespace wf
