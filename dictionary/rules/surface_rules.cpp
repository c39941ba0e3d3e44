/*
 * Rewrites words, inflection codes and sentence pairs with small fixed tables and letter tests.
 * The English spelling functions share two tables that are read from resources on first use; the
 * other functions work from their arguments and constants. ConvertEnglishSpelling goes through
 * OtherEnglishSpelling, which filters a word by first letter and length before hashing it.
 * MarkPlaceholderTokens edits its two arguments in place, walking both with the same tokenizer, so
 * its positions have to be moved past every mark it inserts.
 */
#include "dictionary/rules/surface_rules.h"

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>
#include <array>

namespace wf {

namespace {

// A spelling table (exact lookup, the first row of a key winning) and, for each first letter (its low six
// bits) and length (63 for any longer), whether a word of the table has them: nearly every word of a text
// has no other spelling, and the test turns it away without hashing it.
struct SpellingTable {
    // Rows without exactly two fields are skipped. Looking a key up before adding it is what lets
    // the first row win, and the shape bit is set for the added keys, so the filter and the pairs
    // agree.
    explicit SpellingTable(const QString& path) {
        for (const QStringList& row : ReadDataTable(path)) {
            if (row.size() != 2) continue;
            const std::size_t hash = QuickTextHash(row[0]);
            if (Find(hash, row[0])) continue;
            Pairs.Add(hash, row[0], row[1]);
            Shapes[slot(row[0])] |= bit(row[0]);
        }
    }
    // May say yes to a word that is not in the table, but not no to one that is, so a positive
    // answer still needs Find.
    bool mayHold(QStringView word) const { return (Shapes[slot(word)] & bit(word)) != 0; }
    const QString* Find(std::size_t hash, QStringView word) const {
        return Pairs.Find(hash, [word](const QString& kept) { return kept == word; });
    }

    // Made once, then only read.
    TFlatCacheTable<QString, QString> Pairs;

private:
    // The front of an empty view must not be read, hence slot 0. For "colour", "c" is 99 and 99 &
    // 63 = 35, and the length 6 sets bit 6 of Shapes[35].
    static std::size_t slot(QStringView word) { return word.isEmpty() ? 0 : word.front().unicode() & 63u; }
    static quint64 bit(QStringView word) { return quint64(1) << std::min<qsizetype>(word.size(), 63); }
    std::array<quint64, 64> Shapes{};
};

const SpellingTable& americanToBritish() {
    static const SpellingTable table(QStringLiteral(":/dictionary/rules/spelling_us_to_uk.tsv"));
    return table;
}

const SpellingTable& britishToAmerican() {
    static const SpellingTable table(QStringLiteral(":/dictionary/rules/spelling_uk_to_us.tsv"));
    return table;
}

constexpr std::array<std::pair<QStringView, QStringView>, 4> MexicanSpellings = {{
    {u"mejicano", u"mexicano"},
    {u"mejicana", u"mexicana"},
    {u"mejicanos", u"mexicanos"},
    {u"mejicanas", u"mexicanas"},
}};

constexpr std::array<QStringView, 7> ProtectedTokens = {u"Ada95", u"Base64", u"km2", u"m2",
                                                        u"m3",    u"mp3",    u"mp4"};

constexpr QStringView WholeTokenEndings = u" -/.ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr QStringView GermanVowels = u"aäeoöuüiyAÄEOÖUÜIY";

constexpr QStringView SyllabicNounCodes =
    u"<1><11><2><21><8><78><18><19><28><29><88><89><30><961><981><958><991><985><984>";

constexpr QStringView TokenSeparators = u" ,.!?:;";

bool isSeparator(QChar ch) {
    return IsCharOfSet(ch, TokenSeparators);
}

// The next token at or after the 0-based index: start and length; false when there is none.
bool nextToken(const QString& text, qsizetype from, qsizetype& start, qsizetype& length) {
    qsizetype i = from;
    while (i < text.size() && isSeparator(text[i]))
        ++i;
    if (i >= text.size()) return false;
    qsizetype end = i;
    while (end < text.size() && !isSeparator(text[end]))
        ++end;
    start = i;
    length = end - i;
    return true;
}

bool readsAsNumber(const QString& token) {
    if (token.isEmpty() || !IsDigitChar(token[0])) return false;
    bool ok = false;
    token.toDouble(&ok);
    return ok;
}

// Both arguments go into one arg call, which substitutes in a single pass: a "%2" inside the token
// stays text and is not replaced by the kind.
QString placeholderMark(const QString& token, QStringView kind) {
    return QStringLiteral("<info tekst=\"%1\" typ=\"%2\">").arg(token.toHtmlEscaped(), kind);
}

} // namespace

// The result points into a table that lives as long as the program, so the caller may keep it but
// does not own it.
const QString* OtherEnglishSpelling(QStringView word, int variant) {
    const SpellingTable* table = nullptr;
    if (variant == EnglishVariantBritish)
        table = &americanToBritish();
    else if (variant == EnglishVariantAmerican)
        table = &britishToAmerican();
    if (table == nullptr || !table->mayHold(word)) return nullptr;
    // The word is looked up in place (nothing copied).
    return table->Find(QuickTextHash(word), word);
}

QString ConvertEnglishSpelling(QStringView word, int variant) {
    if (const QString* other = OtherEnglishSpelling(word, variant)) return *other;
    return word.toString();
}

QString SpanishPluralAddress(QStringView word, QStringView precedingText, QStringView sourceWord,
                             int variant) {
    if (variant != EnglishVariantAmerican) return word.toString();
    if (IsWordInTagList(sourceWord, u"<wy><wasz>", false, false)) {
        if (word == u"vosotros") return QStringLiteral("ustedes");
        if (word == u"el vuestro") return QStringLiteral("el suyo");
        if (word == u"os") return QStringLiteral("les");
        // The article decides: after exactly "el" the long form is needed ("el suyo"), otherwise
        // the short one ("su"). A rendering that carries its own article was handled above as "el
        // vuestro".
        if (word == u"vuestro") return precedingText == u"el" ? QStringLiteral("suyo") : QStringLiteral("su");
        return word.toString();
    }
    for (const auto& [from, to] : MexicanSpellings) {
        if (word == from) return to.toString();
    }
    return word.toString();
}

// The listed tokens are tested first because stripping would turn "mp3" into "mp", whose last
// letter gives no reason to keep the digit. "A4" is kept by the second test, as "A" is a capital,
// while "bank2" becomes "bank".
QString KeepProtectedToken(QStringView word) {
    for (QStringView token : ProtectedTokens) {
        if (word == token) return word.toString();
    }
    const QString stripped = StripTrailingDigits(word);
    if (!stripped.isEmpty() && IsCharOfSet(LastChar(stripped), WholeTokenEndings)) return word.toString();
    return stripped;
}

// The trimming comes first so that the comparisons see the bare code: "1xn" becomes "1x", then
// "1", and with the headword "Platz" gives "19". With "Tasse", "3" gives "35".
QString DeriveGermanInflectionCode(QStringView headword, QStringView code) {
    QString result = TrimRightChars(code, u"n");
    if (result.size() >= 2 && result[1] == u'x') result.remove(1, 1);
    if (result == u"1" || result == u"3") {
        if (EndsWithAnyOf(headword, u"z,s", true))
            result += u'9';
        else if (EndsWithText(headword, u"e", true))
            result += u'5';
        return result;
    }
    // The list is matched against the code without its first character, and the empty test keeps
    // sliced(1) within range. For "Lehrer" with "111n" the code is "111", "11" is listed, the two
    // vowels form no diphthong, and the result is "113".
    if (result.isEmpty() || !IsWordInTagList(QStringView(result).sliced(1), SyllabicNounCodes, false, false))
        return result;
    qsizetype vowels = 0;
    for (QChar ch : headword) {
        if (IsCharOfSet(ch, GermanVowels)) ++vowels;
    }
    // Vowel letters stand in for syllables here. A single one settles the matter, so the diphthong
    // test is left to words with exactly two, such as "Baum", which keeps its code.
    if (vowels == 1) return result;
    const bool endsInSch = EndsWithText(headword, u"sch", true);
    // Two vowel letters make one syllable when they are a diphthong; a capital counts ("Eis", "Auge").
    const bool diphthong =
        vowels == 2 &&
        ContainsAnyOf(headword, {QStringLiteral("au"), QStringLiteral("eu"), QStringLiteral("ei")}, false);
    if (!diphthong && !endsInSch) result = result.left(1) + QStringLiteral("13");
    return result;
}

int GrammarCodeFormFlag(QStringView /*text*/, QStringView code, int defaultFlag) {
    if (ClassifyGrammarCode(code, LanguageGerman, false, false) != CategoryNoun) return 0;
    if (!CharAtInSet(u"0123", code, 1)) return 0;
    if (code.contains(u'$')) return 1;
    return defaultFlag;
}

void MarkPlaceholderTokens(QString& source, QString& target) {
    qsizetype sourcePos = 0;
    qsizetype targetPos = 0;
    bool first = true;
    qsizetype start = 0;
    qsizetype length = 0;
    while (nextToken(source, sourcePos, start, length)) {
        const QString token = source.mid(start, length);
        sourcePos = start + length;
        QStringView kind;
        if (readsAsNumber(token))
            kind = u"%number%";
        else if (!first && StartsWithUpper(token))
            kind = u"%propname%";
        // Cleared after the first token of whatever kind. A capital there may merely open the
        // sentence, so it proves no name, but a number in that place is still marked.
        first = false;
        if (kind.isEmpty()) continue;
        qsizetype targetStart = 0;
        qsizetype targetLength = 0;
        qsizetype scan = targetPos;
        bool found = false;
        // The search moves its own position, so a token that is not found leaves targetPos alone
        // and later tokens can still match. Marks therefore keep the same order in both texts:
        // with "to Anna i Jan" and "Jan and Anna", Anna is marked and Jan is not.
        while (nextToken(target, scan, targetStart, targetLength)) {
            if (QStringView(target).sliced(targetStart, targetLength) == token) {
                found = true;
                break;
            }
            scan = targetStart + targetLength;
        }
        if (!found) continue;
        const QString mark = placeholderMark(token, kind);
        source.replace(start, length, mark);
        // The mark itself contains blanks, so resuming inside it would split it into tokens and
        // could mark parts of it again.
        sourcePos = start + mark.size();
        target.replace(targetStart, targetLength, mark);
        targetPos = targetStart + mark.size();
    }
}

} // namespace wf
