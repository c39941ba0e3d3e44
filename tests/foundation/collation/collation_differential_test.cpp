// Differential test of the dictionary order: the fast CompareForLanguage against the reference copy of
// the implementation it replaced (collation_reference.cpp). Every shipped dictionary file is searched by
// binary search in this order, so the two must give the very same value for every input, not only the
// same sign.

#include "collation_reference.h"

#include "foundation/collation/collation.h"
#include "foundation/collation/collation_tables.h"
#include "foundation/text/letter_classes.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace wf {
namespace {

std::string show(const QString& text) {
    std::string out;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
            out += static_cast<char>(ch.unicode());
        } else {
            char buffer[12];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(ch.unicode()));
            out += buffer;
        }
    }
    return out;
}

// Single characters: every character of the order's tables and its other case, ASCII, Latin-1, Latin
// Extended-A, Greek, Cyrillic, combining marks, dashes, quotes, soft hyphen and a few odd case mappings.
QList<QChar> characterPool() {
    QList<QChar> pool;
    const auto add = [&](char16_t ch) {
        if (!pool.contains(QChar(ch))) pool.append(QChar(ch));
        const QChar lower = LowerChar(QChar(ch));
        const QChar upper = UpperChar(QChar(ch));
        if (!pool.contains(lower)) pool.append(lower);
        if (!pool.contains(upper)) pool.append(upper);
    };
    const auto addAll = [&](std::u16string_view text) {
        for (const char16_t ch : text)
            add(ch);
    };
    for (const auto& text : CollationAlphabets)
        addAll(text);
    for (const auto& text : CollationLetters)
        addAll(text);
    for (const TAccentFoldPair& pair : AccentFoldPairs) {
        addAll(pair.from);
        addAll(pair.to);
    }
    for (const THunDigraphMark& mark : HungarianDigraphMarks)
        addAll(mark.replacement);
    for (char16_t ch = 0x20; ch < 0x7F; ++ch)
        add(ch);
    for (char16_t ch = 0xA0; ch <= 0x17F; ++ch)
        add(ch);
    for (char16_t ch = 0x300; ch <= 0x36F; ch += 3)
        add(ch);
    for (char16_t ch = 0x391; ch <= 0x3C9; ch += 2)
        add(ch);
    for (char16_t ch = 0x400; ch <= 0x45F; ch += 2)
        add(ch);
    for (const char16_t ch : {u'\t', u'\u0096', u'\u0097', u'\u2012', u'\u2013', u'\u2014', u'\u2018',
                              u'\u2019', u'\u201C', u'\u201D', u'\u201E', u'\u1E9E', u'\u0130', u'\u0131',
                              u'\u01C5', u'\uFB01', u'\u0000', char16_t(0xD83D), char16_t(0xDE00)})
        add(ch);
    return pool;
}

// Pieces that the rewriting steps look for: digraphs, geminates, elisions, quotes, colons, sharp s.
const QStringList& piecePool() {
    static const QStringList pieces = [] {
        QStringList list;
        for (const char16_t* piece : {u"ch",
                                      u"Ch",
                                      u"CH",
                                      u"cH",
                                      u"ll",
                                      u"Ll",
                                      u"LL",
                                      u"cs",
                                      u"Cs",
                                      u"CS",
                                      u"dzs",
                                      u"Dzs",
                                      u"DZS",
                                      u"dz",
                                      u"DZ",
                                      u"gy",
                                      u"Gy",
                                      u"ly",
                                      u"ny",
                                      u"NY",
                                      u"sz",
                                      u"Sz",
                                      u"ty",
                                      u"TY",
                                      u"zs",
                                      u"Zs",
                                      u"ZS",
                                      u"ccs",
                                      u"CCS",
                                      u"ddzs",
                                      u"ddz",
                                      u"ggy",
                                      u"lly",
                                      u"nny",
                                      u"ssz",
                                      u"tty",
                                      u"TTY",
                                      u"nyl",
                                      u"Nyl",
                                      u"NYL",
                                      u"G^",
                                      u"g^",
                                      u"^",
                                      u"'h",
                                      u"'H",
                                      u"'",
                                      u"`",
                                      u"\u00B4",
                                      u"\u2019",
                                      u"\u201E",
                                      u"ss",
                                      u"SS",
                                      u"\u00DF",
                                      u"\u00DF\u00DF",
                                      u"ae",
                                      u"Ae",
                                      u"AE",
                                      u"oe",
                                      u"ue",
                                      u"\u00C4",
                                      u"\u00E4",
                                      u"\u00D6",
                                      u"\u00FC",
                                      u"\u0152",
                                      u"\u0153",
                                      u"\u00ED",
                                      u"\u00CD",
                                      u":",
                                      u"::",
                                      u"-",
                                      u"--",
                                      u" ",
                                      u"  ",
                                      u".",
                                      u"/",
                                      u"\u00AD",
                                      u"\u00AD\u00AD",
                                      u"e\u0301",
                                      u"\u00EB",
                                      u"\u00CB",
                                      u"\u00E9",
                                      u"\u00C9",
                                      u"\u00E8",
                                      u"\u00C8",
                                      u"0",
                                      u"9",
                                      u"~2",
                                      u"a",
                                      u"A",
                                      u"b",
                                      u"z",
                                      u"Z"})
            list.append(QString::fromUtf16(piece));
        return list;
    }();
    return pieces;
}

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : m_random(seed), m_chars(characterPool()) {}

    unsigned next(unsigned bound) { return static_cast<unsigned>(m_random() % bound); }

    QChar anyChar() { return m_chars[static_cast<qsizetype>(next(static_cast<unsigned>(m_chars.size())))]; }
    QChar asciiLetter() {
        const char16_t base = next(4) == 0 ? u'A' : u'a';
        return QChar(static_cast<char16_t>(base + next(26)));
    }
    QString piece() {
        const QStringList& pieces = piecePool();
        return pieces[static_cast<qsizetype>(next(static_cast<unsigned>(pieces.size())))];
    }

    // A random text of up to maxLength pieces; the mix leans on plain ASCII words like most keys.
    QString text(int maxLength) {
        QString result;
        const int length = static_cast<int>(next(static_cast<unsigned>(maxLength + 1)));
        const unsigned flavour = next(4);
        for (int k = 0; k < length; ++k) {
            const unsigned kind = next(10);
            if (flavour == 0 || kind < 4) {
                result += asciiLetter();
            } else if (kind < 7) {
                result += anyChar();
            } else {
                result += piece();
            }
        }
        return result;
    }

    // Two texts that differ only in the two spellings of a pair, at the same place.
    std::pair<QString, QString> twins(const QString& text) {
        const auto& spellings = spellingPairs();
        const auto& [a, b] = spellings[next(static_cast<unsigned>(spellings.size()))];
        const qsizetype at = static_cast<qsizetype>(next(static_cast<unsigned>(text.size() + 1)));
        QString first = text;
        QString second = text;
        first.insert(at, a);
        second.insert(at, b);
        return {first, second};
    }

    // A text close to the given one: a few characters changed in case, accent, kind, or inserted,
    // deleted or appended.
    QString near(const QString& text) {
        QString result = text;
        const int changes = 1 + static_cast<int>(next(3));
        for (int k = 0; k < changes; ++k) {
            const qsizetype at =
                result.isEmpty() ? 0 : static_cast<qsizetype>(next(static_cast<unsigned>(result.size())));
            switch (next(10)) {
            case 8:
            case 9: swapSpelling(result); break;
            case 0:
                if (!result.isEmpty())
                    result[at] =
                        UpperChar(result[at]) == result[at] ? LowerChar(result[at]) : UpperChar(result[at]);
                break;
            case 1:
                if (!result.isEmpty()) result[at] = accentVariant(result[at]);
                break;
            case 2:
                if (!result.isEmpty()) result[at] = anyChar();
                break;
            case 3: result.insert(at, anyChar()); break;
            case 4: result.insert(at, piece()); break;
            case 5:
                if (!result.isEmpty()) result.remove(at, 1);
                break;
            case 6: result += next(2) ? piece() : QString(anyChar()); break;
            default: result.truncate(at); break;
            }
        }
        return result;
    }

private:
    // Spellings that some step rewrites into one another.
    static const std::vector<std::pair<QString, QString>>& spellingPairs() {
        static const std::vector<std::pair<QString, QString>> spellings = [] {
            std::vector<std::pair<QString, QString>> list;
            for (const auto& [a, b] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
                     {u"\u00ED", u"\u00FD"}, {u"\u00CD", u"\u00DD"}, {u"G^", u"Q"},
                     {u"g^", u"q"},          {u"\u0152", u"Oe"},     {u"\u0153", u"oe"},
                     {u"\u2018", u"'"},      {u"\u2019", u"'"},      {u"\u00B4", u"'"},
                     {u"`", u"'"},           {u"\u201C", u"\""},     {u"\u201E", u"\""},
                     {u"a:", u"aa"},         {u"b::", u"bbb"},       {u"'h", u"h"},
                     {u"'H", u"H"},          {u"ch", u"\u0107"},     {u"Ch", u"\u0106"},
                     {u"ll", u"\u0142"},     {u"LL", u"\u0141"},     {u"ch", u"\u0163"},
                     {u"CH", u"\u0162"},     {u"cs", u"c\u017A"},    {u"dzs", u"d\u017C"},
                     {u"ccs", u"cscs"},      {u"tty", u"tyty"},      {u"nyl", u"nzl"},
                     {u"\u00DF", u"ss"},     {u"\u00DF", u"SS"},     {u"\u00E4", u"ae"},
                     {u"\u00C4", u"AE"},     {u"\u00C4", u"Ae"},     {u"\u00FC", u"ue"},
                     {u"\u00EB", u"e"},      {u"\u00CB", u"E"},      {u"\u00E9", u"e"},
                     {u"\u00C1", u"A"},      {u"\u00AD", u""},       {u"A", u"a"},
                     {u"\u00C9", u"\u00E9"}})
                list.emplace_back(QString::fromUtf16(a), QString::fromUtf16(b));
            return list;
        }();
        return spellings;
    }

    // One occurrence of either side of a spelling pair is turned into the other, or the first side is
    // inserted.
    void swapSpelling(QString& text) {
        const auto& spellings = spellingPairs();
        const auto& [a, b] = spellings[next(static_cast<unsigned>(spellings.size()))];
        const bool forward = next(2) == 0;
        const QString& from = forward ? a : b;
        const QString& to = forward ? b : a;
        const qsizetype at = from.isEmpty() ? -1 : text.indexOf(from);
        if (at >= 0)
            text.replace(at, from.size(), to);
        else
            text.insert(text.isEmpty() ? 0 : static_cast<qsizetype>(next(static_cast<unsigned>(text.size()))),
                        a);
    }

    // Another character of a fold row that folds to or from the same letter, else the character.
    QChar accentVariant(QChar ch) {
        const TAccentFoldPair& pair = AccentFoldPairs[next(21)];
        std::vector<QChar> candidates;
        for (std::size_t k = 0; k < pair.from.size(); ++k)
            if (QChar(pair.from[k]) == ch || QChar(pair.to[k]) == ch) {
                candidates.push_back(QChar(pair.from[k]));
                candidates.push_back(QChar(pair.to[k]));
            }
        if (candidates.empty()) return ch;
        return candidates[next(static_cast<unsigned>(candidates.size()))];
    }

    std::mt19937 m_random;
    QList<QChar> m_chars;
};

unsigned randomOptions(TextMaker& maker) {
    switch (maker.next(6)) {
    case 0: return DefaultCompareOptions;
    case 1: return 0;
    case 2:
        return DefaultCompareOptions | MakeCompareFlags(maker.next(2), maker.next(2), maker.next(2),
                                                        maker.next(2), maker.next(2), maker.next(2));
    case 3: return 1u << maker.next(13);
    default: return maker.next(0x2000);
    }
}

struct Mismatch {
    int count = 0;
    std::string first;
};

void check(const QString& a, const QString& b, int language, unsigned options, Mismatch& mismatch) {
    const QString a0 = a;
    const QString b0 = b;
    const int expected = reference::ReferenceCompareForLanguage(a, b, language, options);
    const int actual = CompareForLanguage(a, b, language, options);
    if (expected != actual || a != a0 || b != b0) {
        if (mismatch.count++ < 20)
            mismatch.first += "  lang " + std::to_string(language) + " options 0x" +
                              QString::number(options, 16).toStdString() + ": \"" + show(a) + "\" vs \"" +
                              show(b) + "\" reference " + std::to_string(expected) + " fast " +
                              std::to_string(actual) + "\n";
    }
}

TEST(CompareForLanguageDifferential, MatchesTheReferenceOnRandomTexts) {
    TextMaker maker(20240611);
    Mismatch mismatch;
    int checked = 0;
    for (int round = 0; round < 12000; ++round) {
        for (int language = -1; language <= 21; ++language) {
            const unsigned options = randomOptions(maker);
            QString first = maker.text(9);
            QString second;
            switch (maker.next(6)) {
            case 0: second = maker.text(9); break;
            case 1: second = first; break;
            case 2: std::tie(first, second) = maker.twins(first); break;
            default: second = maker.near(first); break;
            }
            check(first, second, language, options, mismatch);
            check(second, first, language, options, mismatch);
            checked += 2;
        }
    }
    EXPECT_EQ(mismatch.count, 0) << "of " << checked << " comparisons:\n" << mismatch.first;
}

// Keys as a binary search meets them: plain words that share long prefixes, in every language and with
// every option word built from the six relaxed flags.
TEST(CompareForLanguageDifferential, MatchesTheReferenceOnSimilarWords) {
    TextMaker maker(7);
    Mismatch mismatch;
    for (int round = 0; round < 400; ++round) {
        QString stem;
        const int length = 1 + static_cast<int>(maker.next(8));
        for (int k = 0; k < length; ++k)
            stem += maker.asciiLetter();
        const QString other = maker.near(stem);
        const QString longer = stem + maker.text(3);
        for (int language = 0; language <= 20; ++language)
            for (unsigned flags = 0; flags < 64; flags += 1 + maker.next(4)) {
                const unsigned options = DefaultCompareOptions | flags;
                check(stem, other, language, options, mismatch);
                check(other, stem, language, options, mismatch);
                check(stem, longer, language, options, mismatch);
                check(longer, other, language, options, mismatch);
                check(stem, stem, language, options ^ 0x0800, mismatch);
            }
    }
    EXPECT_EQ(mismatch.count, 0) << mismatch.first;
}

TEST(CompareForLanguageDifferential, HungarianHelpersMatchTheReference) {
    TextMaker maker(99);
    for (int round = 0; round < 20000; ++round) {
        const QString text = maker.text(8);
        QString marked = text;
        QString markedReference = text;
        MarkHungarianDigraphs(marked);
        reference::ReferenceMarkHungarianDigraphs(markedReference);
        ASSERT_EQ(marked, markedReference) << show(text);
        QString expanded = text;
        QString expandedReference = text;
        ExpandHungarianGeminates(expanded);
        reference::ReferenceExpandHungarianGeminates(expandedReference);
        ASSERT_EQ(expanded, expandedReference) << show(text);
    }
}

// The prepared side of a comparison (a search word compared with many keys) gives the reference value too.
void checkPrepared(const QString& a, const QString& b, int language, unsigned options, Mismatch& mismatch) {
    const int expected = reference::ReferenceCompareForLanguage(a, b, language, options);
    const TPreparedCompare prepared(a, language, options);
    const int actual = prepared.Compare(b, CollationTextTraits(b));
    if (expected != actual) {
        if (mismatch.count++ < 20)
            mismatch.first += "  lang " + std::to_string(language) + " options 0x" +
                              QString::number(options, 16).toStdString() + ": \"" + show(a) + "\" vs \"" +
                              show(b) + "\" reference " + std::to_string(expected) + " prepared " +
                              std::to_string(actual) + "\n";
    }
    // Where the prepared text's walk prefixes and the other's tell the order, it is the comparison's; the
    // same for the text prepared from its preparation for the search.
    const TPreparedCompare searched(a, language, DefaultCompareOptions);
    const TPreparedCompare fromSearched(searched, options);
    const int fromActual = fromSearched.Compare(b, CollationTextTraits(b));
    for (const TPreparedCompare* p : {&prepared, &fromSearched}) {
        const int sign = p->ComparePrefix(b, CollationWalkPrefix(b, language), CollationTextTraits(b),
                                          CollationWalkPrefixNext(b, language));
        // The same with the prefixes of the other text as the comparison walks it (a key's own are 0 where
        // a rewriting step changes it): where they tell the order, it is the comparison's.
        int rewrittenSign = 0;
        if (p->TakesRewrittenPrefix(CollationTextTraits(b))) {
            quint64 next = 0;
            const quint64 rewritten = CollationRewrittenWalkPrefix(b, language, next);
            rewrittenSign = p->ComparePrefix(QStringView(), rewritten, CollationTextTraits(b), next);
        }
        // Under the German folding, the prefixes of the other text as folded (an index holds them for its
        // keys outside ASCII): where they tell the order, it is the comparison's.
        int foldedSign = 0;
        const unsigned traits = CollationTextTraits(b);
        if (p->TakesFoldedPrefix() && (traits & TPreparedCompare::NonAsciiTrait) &&
            !(traits & TPreparedCompare::RewrittenTrait)) {
            quint64 next = 0;
            const quint64 folded = CollationGermanFoldedWalkPrefix(b, language, next);
            foldedSign = p->CompareFoldedPrefix(folded, next);
        }
        const auto contradicts = [&](int s) { return s != 0 && (expected == 0 || (expected < 0) != (s < 0)); };
        if (contradicts(sign) || contradicts(rewrittenSign) || contradicts(foldedSign) ||
            fromActual != expected) {
            if (mismatch.count++ < 20)
                mismatch.first += "  lang " + std::to_string(language) + " options 0x" +
                                  QString::number(options, 16).toStdString() + ": \"" + show(a) + "\" vs \"" +
                                  show(b) + "\" reference " + std::to_string(expected) + " prefixes " +
                                  std::to_string(sign) + " rewritten " + std::to_string(rewrittenSign) +
                                  " folded " + std::to_string(foldedSign) + " from the search's " +
                                  std::to_string(fromActual) + "\n";
        }
    }
}

TEST(CompareForLanguageDifferential, PreparedTextMatchesTheReference) {
    TextMaker maker(71);
    Mismatch mismatch;
    int checked = 0;
    for (int round = 0; round < 6000; ++round) {
        for (int language = -1; language <= 21; ++language) {
            const unsigned options = randomOptions(maker);
            QString first = maker.text(9);
            QString second;
            switch (maker.next(6)) {
            case 0: second = maker.text(9); break;
            case 1: second = first; break;
            case 2: std::tie(first, second) = maker.twins(first); break;
            default: second = maker.near(first); break;
            }
            checkPrepared(first, second, language, options, mismatch);
            checkPrepared(second, first, language, options, mismatch);
            checked += 2;
        }
    }
    // Words against keys as the lookup passes compare them: every option word of the six relaxed flags.
    for (int round = 0; round < 100; ++round) {
        QString stem;
        const int length = 1 + static_cast<int>(maker.next(8));
        for (int k = 0; k < length; ++k)
            stem += maker.asciiLetter();
        const QString other = maker.near(stem);
        const QString upper = UpperText(stem);
        // A capitalised word against a key sharing its first letters, and against an umlaut spelling.
        const QString capital = UpperText(stem.left(1)) + stem.mid(1);
        const QString longer = stem + maker.text(3);
        const QString umlaut = stem.left(1) + QStringLiteral("ä") + stem.mid(1);
        // ... and against a longer key with an umlaut or ß after its first letters.
        const QString lateUmlaut = stem + QStringLiteral("abcdefgh").left(9 - std::min<int>(8, stem.size())) +
                                   (maker.next(2) ? QStringLiteral("ö") : QStringLiteral("ß"));
        for (int language = 0; language <= 20; ++language)
            for (unsigned flags = 0; flags < 64; ++flags) {
                const unsigned options = DefaultCompareOptions | flags;
                checkPrepared(stem, other, language, options, mismatch);
                checkPrepared(other, stem, language, options, mismatch);
                checkPrepared(upper, other, language, options, mismatch);
                checkPrepared(other, upper, language, options, mismatch);
                checkPrepared(capital, longer, language, options, mismatch);
                checkPrepared(capital, umlaut, language, options, mismatch);
                checkPrepared(upper, umlaut, language, options, mismatch);
                checkPrepared(stem, lateUmlaut, language, options, mismatch);
                checkPrepared(capital, lateUmlaut, language, options, mismatch);
                checked += 9;
            }
    }
    EXPECT_EQ(mismatch.count, 0) << "of " << checked << " comparisons:\n" << mismatch.first;
}

// Keys with quotes, apostrophes and soft hyphens (rewritten on the key's side alone) against German
// lookup words: with ß, umlauts and their digraphs, hyphens and capitals, under every option word of the
// six relaxed flags, with and without soft hyphens removed.
TEST(CompareForLanguageDifferential, PreparedWordsMatchTheReferenceOnQuotedKeys) {
    using namespace Qt::StringLiterals;
    const QString texts[] = {
        u"„Das Hünengrab“"_s, u"Das Hünengrab"_s,  u"das Huenengrab"_s,  u"Hamilton’sches Verfahren"_s,
        u"hamilton's"_s,      u"Scheu\u00ADer"_s,  u"Scheuer"_s,         u"„Straße“"_s,
        u"STRASSE"_s,         u"Strasse"_s,        u"“Öl”"_s,            u"Oel"_s,
        u"öl"_s,              u"`Über´"_s,         u"ueber"_s,           u"„ß“"_s,
        u"ss"_s,              u"e\u00AD"_s,        u"\u00AD"_s,          u"„“"_s,
        u"Café‘"_s,           u"CAFÉ"_s,           u"„Ärger-“"_s,        u"Ärger-"_s,
        u"aerger-"_s,         u"Was geschah:"_s,   u"x^y„"_s,            u"„Maß-“\u00AD"_s,
        u"Mass-"_s,           u"‘s"_s,             u"E-Mail"_s,          u"„e-mail“"_s,
    };
    Mismatch mismatch;
    for (const QString& a : texts)
        for (const QString& b : texts)
            for (int language : {1, 2, 3, 8})
                for (unsigned flags = 0; flags < 64; ++flags) {
                    checkPrepared(a, b, language, DefaultCompareOptions | flags, mismatch);
                    checkPrepared(a, b, language, flags, mismatch);
                }
    EXPECT_EQ(mismatch.count, 0) << mismatch.first;
}

// A text prepared from its preparation for other options (as the relaxed lookup passes prepare one word
// after another, the options differing in the case options or in the folding too) compares every key as
// the text prepared for its options directly, and has the same walk prefixes.
TEST(CompareForLanguageDifferential, PreparedFromAnotherPreparationMatchesTheDirectOne) {
    using namespace Qt::StringLiterals;
    const QString words[] = {
        u"Häusern"_s,  u"häusern"_s,  u"HÄUSERN"_s,    u"Haeusern"_s,     u"haeusern"_s,    u"Straße"_s,
        u"STRASSE"_s,  u"straße"_s,   u"GROẞE"_s,      u"Größenordnung"_s, u"größenordnungen"_s,
        u"Haus"_s,     u"haus"_s,     u"HAUS"_s,       u"gehst"_s,        u"Über"_s,        u"ÜBERSETZUNG"_s,
        u"ÜberSetzung"_s, u"Öl-Ölung"_s, u"Ärger Über"_s, u"Çedille"_s, u"ÉLAN"_s,        u"Élan"_s,
        u"Ωμέγα"_s,    u"ΣΟΦΊΑ"_s,    u"Москва"_s,     u"İstanbul"_s,     u"ǅemal"_s,       u"-Abend"_s,
        u"ab"_s,       u"AB"_s,       u"Abendessenszeit"_s, u"ABENDESSENSZEIT"_s, u"Mäßigung"_s,
    };
    // The options the lookup prepares one word for, one after the other.
    const unsigned chain[] = {0, 1, 2, 0x30, 0x31, 0x32, 0x08, 0x09, 0x0A, 0x0C, 0x0D, 0x0E, 0x04, 0x05, 0x06};
    struct Key {
        QString Text;
        unsigned Traits;
        quint64 Prefix;
        quint64 Next;
    };
    std::vector<Key> keys;
    Mismatch mismatch;
    int checked = 0;
    const auto same = [&](const TPreparedCompare& derived, const QString& word, int language, unsigned options,
                          unsigned from) {
        const TPreparedCompare direct(word, language, options);
        const auto report = [&](const char* what, const QString& key) {
            if (mismatch.count++ < 20)
                mismatch.first += "  lang " + std::to_string(language) + " options 0x" +
                                  QString::number(options, 16).toStdString() + " from 0x" +
                                  QString::number(from, 16).toStdString() + ": \"" + show(word) + "\" " + what +
                                  " \"" + show(key) + "\"\n";
        };
        if (derived.WalkPrefix() != direct.WalkPrefix() || derived.WalkPrefixNext() != direct.WalkPrefixNext())
            report("walk prefixes", word);
        for (const Key& key : keys) {
            ++checked;
            if (derived.Compare(key.Text, key.Traits) != direct.Compare(key.Text, key.Traits))
                report("compares otherwise with", key.Text);
            if (derived.ComparePrefix(key.Text, key.Prefix, key.Traits, key.Next) !=
                direct.ComparePrefix(key.Text, key.Prefix, key.Traits, key.Next))
                report("prefix-compares otherwise with", key.Text);
        }
    };
    for (const int language : {0, 2, 3, 4, 10}) {
        keys.clear();
        for (const QString& word : words)
            keys.push_back({word, CollationTextTraits(word), CollationWalkPrefix(word, language),
                            CollationWalkPrefixNext(word, language)});
        for (const QString& word : words) {
            // Option words of the six relaxed flags, each from the ones that differ from it in the case
            // options alone or in the German folding.
            for (const unsigned from : {0x00u, 0x03u, 0x04u, 0x08u, 0x0Bu, 0x0Cu, 0x10u, 0x13u, 0x20u, 0x22u,
                                        0x30u, 0x31u, 0x3Fu}) {
                const TPreparedCompare first(word, language, DefaultCompareOptions | from);
                for (unsigned cases = 0; cases < 4; ++cases) {
                    const unsigned options = DefaultCompareOptions | (from & ~3u) | cases;
                    same(TPreparedCompare(first, options), word, language, options, DefaultCompareOptions | from);
                    const unsigned refolded = DefaultCompareOptions | (from ^ 0x30u);
                    same(TPreparedCompare(first, refolded), word, language, refolded, DefaultCompareOptions | from);
                }
            }
            // The lookup's series, each preparation made from the one before.
            std::optional<TPreparedCompare> previous;
            previous.emplace(word, language, DefaultCompareOptions);
            for (const unsigned flags : chain) {
                TPreparedCompare next(*previous, DefaultCompareOptions | flags);
                same(next, word, language, DefaultCompareOptions | flags, 0);
                previous.emplace(std::move(next));
            }
        }
    }
    EXPECT_EQ(mismatch.count, 0) << "of " << checked << " comparisons:\n" << mismatch.first;
}

// A preparation that claims to compare alike under other case options (the lookup then walks on with it
// instead of preparing the word again) compares every key as the word prepared for those options directly,
// with the same walk prefixes; Latin-1 words without capitals claim it, outside ASCII too.
TEST(CompareForLanguageDifferential, ComparesAlikeUnderMeansTheSameComparisons) {
    using namespace Qt::StringLiterals;
    const QString words[] = {
        u"häusern"_s, u"Häusern"_s, u"HÄUSERN"_s, u"straße"_s,  u"Straße"_s,  u"größe"_s,   u"gröẞe"_s,
        u"haus"_s,    u"Haus"_s,    u"élan"_s,    u"Élan"_s,    u"ça"_s,      u"µ-wert"_s,  u"ÿ"_s,
        u"äöü"_s,     u"aeoeue"_s,  u"ωμέγα"_s,   u"москва"_s,  u"ǆemal"_s,   u"-ärger"_s,  u"über alles"_s,
    };
    Mismatch mismatch;
    int alike = 0;
    for (const int language : {0, 2, 3, 4, 10}) {
        for (const QString& word : words) {
            for (const unsigned from : {0x00u, 0x01u, 0x02u, 0x03u, 0x08u, 0x0Cu, 0x10u, 0x20u, 0x30u, 0x31u}) {
                const TPreparedCompare prepared(word, language, DefaultCompareOptions | from);
                for (unsigned cases = 0; cases < 4; ++cases) {
                    const unsigned options = DefaultCompareOptions | (from & ~3u) | cases;
                    if (!prepared.ComparesAlikeUnder(options)) continue;
                    ++alike;
                    const TPreparedCompare direct(word, language, options);
                    bool differs = prepared.WalkPrefix() != direct.WalkPrefix() ||
                                   prepared.WalkPrefixNext() != direct.WalkPrefixNext();
                    for (const QString& key : words) {
                        const unsigned traits = CollationTextTraits(key);
                        const quint64 prefix = CollationWalkPrefix(key, language);
                        const quint64 next = CollationWalkPrefixNext(key, language);
                        differs = differs || prepared.Compare(key, traits) != direct.Compare(key, traits) ||
                                  prepared.ComparePrefix(key, prefix, traits, next) !=
                                      direct.ComparePrefix(key, prefix, traits, next);
                    }
                    if (differs && mismatch.count++ < 20)
                        mismatch.first += "  lang " + std::to_string(language) + " \"" + show(word) +
                                          "\" from 0x" + QString::number(from, 16).toStdString() + " to 0x" +
                                          QString::number(cases, 16).toStdString() + "\n";
                }
            }
        }
    }
    EXPECT_EQ(mismatch.count, 0) << mismatch.first;
    EXPECT_GT(alike, 0);
    // German lookups: a word with umlauts or ß and no capital needs no new preparation for the case passes;
    // one with a capital, or a capital ß, does.
    const auto claims = [](const QString& word, unsigned from, unsigned to) {
        return TPreparedCompare(word, 3, DefaultCompareOptions | from).ComparesAlikeUnder(DefaultCompareOptions | to);
    };
    EXPECT_TRUE(claims(u"häusern"_s, 0, 1));
    EXPECT_TRUE(claims(u"straße"_s, 1, 2));
    EXPECT_TRUE(claims(u"größe"_s, 0x30, 0x32));
    EXPECT_FALSE(claims(u"Häusern"_s, 0, 1));
    EXPECT_FALSE(claims(u"gröẞe"_s, 0, 2));
    EXPECT_FALSE(claims(u"häusern"_s, 0, 0x30));
}

// The lookup leaves out a pass that would walk from where an earlier walk ended without a hit when the
// pass compares the entries around that place alike: an ASCII word compares ASCII entries alike under the
// German folding (and under the case options where it has no capital), and under any case options and
// German folding keeps its walk prefixes, which tell an entry as before wherever they told it (an ASCII
// entry under other folding; any entry without a character the rewriting changes under the same folding).
TEST(CompareForLanguageDifferential, AsciiWordsCompareAlikeUnderTheGermanFolding) {
    using namespace Qt::StringLiterals;
    const QString words[] = {u"haus"_s, u"Haus"_s,   u"HAUS"_s,     u"gross"_s,    u"Strasse"_s, u"baer"_s,
                             u"Baer"_s, u"aeoeue"_s, u"hausxaum"_s, u"Hausxaum"_s, u"x"_s,       u"über"_s};
    const QString keys[] = {u"haus"_s,     u"Haus"_s,  u"HAUS"_s,    u"Häuser"_s, u"hausen"_s,  u"Hausbau"_s,
                            u"groß"_s,     u"gross"_s, u"Größe"_s,   u"Straße"_s, u"Strasse"_s, u"Bär"_s,
                            u"Baer"_s,     u"bar"_s,   u"Bärchen"_s, u"aeoeue"_s, u"äöü"_s,     u"hausxaun"_s,
                            u"Hauszelt"_s, u"x"_s,     u"X-Achse"_s, u"élan"_s,   u"über"_s,    u"ueber"_s};
    constexpr unsigned plainTraits =
        TPreparedCompare::NonAsciiTrait | TPreparedCompare::RewrittenTrait | TPreparedCompare::SharpSTrait;
    const unsigned optionSets[] = {0x00u, 0x01u, 0x02u, 0x03u, 0x10u, 0x11u,
                                   0x12u, 0x20u, 0x21u, 0x22u, 0x30u, 0x08u};
    Mismatch mismatch;
    int alike = 0;
    int walksAlike = 0;
    for (const int language : {2, 3}) {
        for (const QString& word : words) {
            for (const unsigned from : optionSets) {
                const TPreparedCompare prepared(word, language, DefaultCompareOptions | from);
                for (const unsigned to : optionSets) {
                    const unsigned options = DefaultCompareOptions | to;
                    const bool comparesAlike = prepared.ComparesAsciiAlikeUnder(options);
                    const bool walks = prepared.WalksAsciiAlikeUnder(options);
                    if (!comparesAlike && !walks) continue;
                    alike += comparesAlike ? 1 : 0;
                    walksAlike += walks ? 1 : 0;
                    const TPreparedCompare direct(word, language, options);
                    const bool sameFolding = ((from ^ to) & 0x3Cu) == 0;
                    bool differs = false;
                    for (const QString& key : keys) {
                        const unsigned traits = CollationTextTraits(key);
                        const quint64 prefix = CollationWalkPrefix(key, language);
                        const quint64 next = CollationWalkPrefixNext(key, language);
                        if (comparesAlike && !(traits & plainTraits))
                            differs = differs || prepared.Compare(key, traits) != direct.Compare(key, traits);
                        const unsigned refused =
                            sameFolding ? plainTraits & ~TPreparedCompare::NonAsciiTrait : plainTraits;
                        const bool told = walks && !(traits & refused);
                        if (!told) continue;
                        const int sign = prepared.ComparePrefix(key, prefix, traits, next);
                        if (sign == 0) continue;
                        differs = differs || direct.ComparePrefix(key, prefix, traits, next) != sign ||
                                  (direct.Compare(key, traits) < 0) != (sign < 0) ||
                                  direct.Compare(key, traits) == 0;
                    }
                    if (differs && mismatch.count++ < 20)
                        mismatch.first += "  lang " + std::to_string(language) + " \"" + show(word) +
                                          "\" from 0x" + QString::number(from, 16).toStdString() + " to 0x" +
                                          QString::number(to, 16).toStdString() + "\n";
                }
            }
        }
    }
    EXPECT_EQ(mismatch.count, 0) << mismatch.first;
    EXPECT_GT(alike, 0);
    EXPECT_GT(walksAlike, 0);
    // A German ASCII word: the folding changes nothing of it; case options only where it has no capital; a
    // word outside ASCII or the accent fold rules it out.
    const auto claims = [](const QString& word, unsigned from, unsigned to) {
        return TPreparedCompare(word, 3, DefaultCompareOptions | from)
            .ComparesAsciiAlikeUnder(DefaultCompareOptions | to);
    };
    EXPECT_TRUE(claims(u"haus"_s, 0x00, 0x32));
    EXPECT_TRUE(claims(u"Haus"_s, 0x01, 0x31));
    EXPECT_FALSE(claims(u"Haus"_s, 0x01, 0x32));
    EXPECT_FALSE(claims(u"häuser"_s, 0x00, 0x30));
    EXPECT_FALSE(claims(u"haus"_s, 0x00, 0x08));
    EXPECT_TRUE(TPreparedCompare(u"Haus"_s, 3, DefaultCompareOptions | 0x01)
                    .WalksAsciiAlikeUnder(DefaultCompareOptions | 0x32));
    EXPECT_FALSE(TPreparedCompare(u"Häus"_s, 3, DefaultCompareOptions | 0x01)
                     .WalksAsciiAlikeUnder(DefaultCompareOptions | 0x32));
}

// Two texts whose walk prefixes differ (neither 0) compare as the prefixes do, in every language, on
// random texts (accents, case, dashes, ß, characters the rewriting changes) and on plain words that
// share their first letters; a prepared text has the prefix of its text under the search's options.
TEST(CompareForLanguageDifferential, WalkPrefixesOrderAsTheComparison) {
    TextMaker maker(4711);
    Mismatch mismatch;
    int decided = 0;
    const auto checkPrefixes = [&](const QString& a, const QString& b, int language) {
        const quint64 pa = CollationWalkPrefix(a, language);
        const quint64 pb = CollationWalkPrefix(b, language);
        const TPreparedCompare prepared(a, language, DefaultCompareOptions);
        // A prepared text is walked with each ß written out (a text without a capital ß).
        QString walked = a;
        if (!a.contains(QChar(0x1E9E))) walked.replace(QChar(u'ß'), QStringLiteral("ss"));
        if (prepared.WalkPrefix() != 0 && prepared.WalkPrefix() != CollationWalkPrefix(walked, language) &&
            mismatch.count++ < 20)
            mismatch.first +=
                "  lang " + std::to_string(language) + ": prepared prefix of \"" + show(a) + "\"\n";
        if (prepared.WalkPrefix() != 0 &&
            prepared.WalkPrefixNext() != CollationWalkPrefixNext(walked, language) && mismatch.count++ < 20)
            mismatch.first +=
                "  lang " + std::to_string(language) + ": prepared next prefix of \"" + show(a) + "\"\n";
        // The prepared text's prefixes against the other's order as the comparison.
        if (const int sign =
                prepared.ComparePrefix(b, pb, CollationTextTraits(b), CollationWalkPrefixNext(b, language))) {
            ++decided;
            const int expected =
                reference::ReferenceCompareForLanguage(a, b, language, DefaultCompareOptions);
            if ((expected == 0 || (expected < 0) != (sign < 0)) && mismatch.count++ < 20)
                mismatch.first += "  lang " + std::to_string(language) + ": prepared \"" + show(a) +
                                  "\" vs \"" + show(b) + "\" reference " + std::to_string(expected) + "\n";
        }
        if (pa == 0 || pb == 0) return;
        // The same first letters: the next prefixes tell the order where both are known and differ.
        const quint64 na = CollationWalkPrefixNext(a, language);
        const quint64 nb = CollationWalkPrefixNext(b, language);
        if (pa == pb && (na == 0 || nb == 0 || na == nb)) return;
        const bool before = pa != pb ? pa < pb : na < nb;
        ++decided;
        const int expected = reference::ReferenceCompareForLanguage(a, b, language, DefaultCompareOptions);
        if ((expected < 0) != before || expected == 0) {
            if (mismatch.count++ < 20)
                mismatch.first += "  lang " + std::to_string(language) + ": \"" + show(a) + "\" vs \"" +
                                  show(b) + "\" reference " + std::to_string(expected) +
                                  (pa == pb ? " (next prefixes)" : "") + "\n";
        }
    };
    for (int round = 0; round < 6000; ++round) {
        for (int language = -1; language <= 21; ++language) {
            QString first = maker.text(9);
            QString second;
            switch (maker.next(4)) {
            case 0: second = maker.text(9); break;
            case 1: std::tie(first, second) = maker.twins(first); break;
            default: second = maker.near(first); break;
            }
            checkPrefixes(first, second, language);
            checkPrefixes(second, first, language);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        QString stem;
        const int length = 1 + static_cast<int>(maker.next(10));
        for (int k = 0; k < length; ++k)
            stem += maker.asciiLetter();
        // Long words sharing their first letters (told apart by the next prefixes), with a ß, an umlaut,
        // a capital or a blank among the later letters.
        const QString longStem = stem + QStringLiteral("abcdefgh").left(9 - std::min<int>(8, stem.size()));
        const QString others[] = {maker.near(stem),
                                  stem + maker.text(3),
                                  UpperText(stem),
                                  QStringLiteral("-") + maker.near(stem),
                                  longStem + maker.text(9),
                                  maker.near(longStem + maker.text(4)),
                                  longStem + QStringLiteral("ß") + maker.text(2),
                                  longStem + QStringLiteral(" ") + maker.text(4),
                                  UpperText(longStem) + maker.text(3)};
        for (int language = 0; language <= 20; ++language)
            for (const QString& other : others) {
                checkPrefixes(stem, other, language);
                checkPrefixes(other, stem, language);
                checkPrefixes(longStem, other, language);
                checkPrefixes(other, longStem, language);
            }
    }
    EXPECT_EQ(mismatch.count, 0) << "of " << decided << " pairs told apart by their prefixes:\n"
                                 << mismatch.first;
    EXPECT_GT(decided, 100000); // the prefixes decide most pairs
}

} // namespace
} // namespace wf
