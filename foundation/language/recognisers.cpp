#include "foundation/language/recognisers.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <cmath>
#include <string_view>
#include <vector>

namespace wf {

// The table as the number recogniser has always read it, misspellings included; the correct spellings of
// those words stand beside them so that both are recognised.
const std::array<TLiczbaWartosc, 155> NumberWords = {{
    // English
    {1, u"one", 1},
    {1, u"two", 2},
    {1, u"three", 3},
    {1, u"four", 4},
    {1, u"five", 5},
    {1, u"six", 6},
    {1, u"seven", 7},
    {1, u"eight", 8},
    {1, u"nine", 9},
    {1, u"ten", 10},
    {1, u"eleven", 11},
    {1, u"twelve", 12},
    {1, u"thirteen", 13},
    {1, u"fourteen", 14},
    {1, u"fifteen", 15},
    {1, u"sixteen", 16},
    {1, u"seventeen", 17},
    {1, u"eighteen", 18},
    {1, u"nineteen", 19},
    {1, u"twenty", 20},
    {1, u"thirty", 30},
    {1, u"fourty", 40},
    {1, u"forty", 40}, // correct spelling beside the form above
    {1, u"fifty", 50},
    {1, u"sixty", 60},
    {1, u"seventy", 70},
    {1, u"eigthy", 80},
    {1, u"eighty", 80}, // correct spelling beside the form above
    {1, u"ninety", 90},
    {1, u"hundred", 100},
    {1, u"thousand", 1000},
    {1, u"million", 1000000},
    {1, u"billion", 1000000000},
    {1, u"trillion", 1000000000000},
    {1, u"dozen", 12},
    // German
    {2, u"eins", 1},
    {2, u"zwei", 2},
    {2, u"drei", 3},
    {2, u"vier", 4},
    {2, u"fünf", 5},
    {2, u"sechs", 6},
    {2, u"sieben", 7},
    {2, u"acht", 8},
    {2, u"neun", 9},
    {2, u"zehn", 10},
    {2, u"elf", 11},
    {2, u"zwölf", 12},
    {2, u"dreizehn", 13},
    {2, u"vierzehn", 14},
    {2, u"fünfzehn", 15},
    {2, u"sechszehn", 16},
    {2, u"sechzehn", 16}, // correct spelling beside the form above
    {2, u"siebzehn", 17},
    {2, u"achtzehn", 18},
    {2, u"neunzehn", 19},
    {2, u"zwanzig", 20},
    {2, u"dreißig", 30},
    {2, u"vierzig", 40},
    {2, u"fünfzig", 50},
    {2, u"sechzig", 60},
    {2, u"siebzig", 70},
    {2, u"achtzig", 80},
    {2, u"neunzig", 90},
    {2, u"hundert", 100},
    {2, u"tausend", 1000},
    {2, u"Million", 1000000},
    {2, u"Milliarde", 1000000000},
    // German counts in the long scale: a Billion is a million millions, a Trillion a million Billions.
    {2, u"Billion", 1000000000000},
    {2, u"Trillion", 1000000000000000000},
    // Polish
    {0, u"zero", 0},
    {0, u"jeden", 1},
    {0, u"dwa", 2},
    {0, u"trzy", 3},
    {0, u"cztery", 4},
    {0, u"pięć", 5},
    {0, u"sześć", 6},
    {0, u"siedem", 7},
    {0, u"osiem", 8},
    {0, u"dziewięć", 9},
    {0, u"dziesięć", 10},
    {0, u"jedenaście", 11},
    {0, u"dwanaście", 12},
    {0, u"trzynaście", 13},
    {0, u"czternaście", 14},
    {0, u"piętnaście", 15},
    {0, u"szesnaście", 16},
    {0, u"siedemnaście", 17},
    {0, u"osiemnaście", 18},
    {0, u"dziewiętnaście", 19},
    {0, u"dwadzieścia", 20},
    {0, u"trzydzieści", 30},
    {0, u"czterdzieści", 40},
    {0, u"pięćdziesiąt", 50},
    {0, u"sześćdziesiąt", 60},
    {0, u"siedemdziesiąt", 70},
    {0, u"osiemdziesiąt", 80},
    {0, u"dziewięćdziesiąt", 90},
    {0, u"sto", 100},
    {0, u"dwieście", 200},
    {0, u"trzysta", 300},
    {0, u"czterysta", 400},
    {0, u"pięćset", 500},
    {0, u"sześćset", 600},
    {0, u"siedemset", 700},
    {0, u"osiemset", 800},
    {0, u"dziewięćset", 900},
    {0, u"tysiąc", 1000},
    {0, u"milion", 1000000},
    {0, u"miliard", 1000000000},
    {0, u"bilion", 1000000000000},
    // Spanish
    {5, u"cero", 0},
    {5, u"uno", 1},
    {5, u"una", 1},
    {5, u"dos", 2},
    {5, u"tres", 3},
    {5, u"cuatro", 4},
    {5, u"cinco", 5},
    {5, u"seis", 6},
    {5, u"siete", 7},
    {5, u"ocho", 8},
    {5, u"nueve", 9},
    {5, u"diez", 10},
    {5, u"once", 11},
    {5, u"doce", 12},
    {5, u"trece", 13},
    {5, u"catorce", 14},
    {5, u"quince", 15},
    {5, u"dieciséis", 16},
    {5, u"diecisiete", 17},
    {5, u"dieciocho", 18},
    {5, u"diecinueve", 19},
    {5, u"veinte", 20},
    {5, u"veintiuno", 21},
    {5, u"veintidós", 22},
    {5, u"veintinueve", 29},
    {5, u"treinta", 30},
    {5, u"cuarenta", 40},
    {5, u"cincuenta", 50},
    {5, u"sesenta", 60},
    {5, u"setenta", 70},
    {5, u"ochenta", 80},
    {5, u"noventa", 90},
    {5, u"ciento", 100},
    {5, u"cien", 100},
    {5, u"doscientos", 200},
    {5, u"trescientos", 300},
    {5, u"cuatrocientos", 400},
    {5, u"quinientos", 500},
    {5, u"seiscientos", 600},
    {5, u"setecientos", 700},
    {5, u"ochocientos", 800},
    {5, u"nuevecientos", 900},
    {5, u"novecientos", 900}, // correct spelling beside the form above
    {5, u"mil", 1000},
    {5, u"millón", 1000000},
}};

namespace {

bool allCharsIn(const QString& text, std::u16string_view set) {
    for (QChar c : text)
        if (set.find(c.unicode()) == std::u16string_view::npos) return false;
    return true;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool hasAsciiDigit(const QString& text) {
    for (QChar c : text)
        if (isAsciiDigit(c)) return true;
    return false;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A number of plain digits, or 99 when the part is anything else.
int partValue(QStringView part) {
    if (part.isEmpty()) return 99;
    for (QChar c : part)
        if (!isAsciiDigit(c)) return 99;
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 99;
}

bool isCurrencySign(QChar c) {
    return std::u16string_view(CurrencySigns).find(c.unicode()) != std::u16string_view::npos;
}

bool isNumberWordSeparator(QChar c) {
    return c == u' ' || c == u'-' || c == QChar(0x0096) || c == QChar(0x00AD) || c == QChar(0x2012) ||
           c == QChar(0x2013);
}

// The number words of one language by length, each length's words in the order of NumberWords (so the
// first entry of a spelling is found first).
struct NumberWordView {
    QStringView word;
    double value;
};
struct NumberWordTable {
    static constexpr std::size_t Lengths = 32;
    std::array<std::vector<NumberWordView>, Lengths> byLength;
    // For each length, a bit for each first letter of its words (the letter's code modulo 64): a word
    // whose bit is not set is none of them.
    std::array<quint64, Lengths> firstLetters{};
    // The same bits for the words of every length.
    quint64 anyFirstLetter = 0;
};

const NumberWordTable* numberWordsOf(int languageIndex) {
    static const std::array<NumberWordTable, 256> tables = [] {
        std::array<NumberWordTable, 256> result;
        for (const TLiczbaWartosc& entry : NumberWords) {
            const QStringView word(entry.word);
            if (std::size_t(word.size()) < NumberWordTable::Lengths) {
                NumberWordTable& table = result[entry.language];
                table.byLength[std::size_t(word.size())].push_back({word, static_cast<double>(entry.value)});
                table.firstLetters[std::size_t(word.size())] |= quint64(1) << (word.front().unicode() & 63);
                table.anyFirstLetter |= quint64(1) << (word.front().unicode() & 63);
            }
        }
        return result;
    }();
    return languageIndex >= 0 && languageIndex < 256 ? &tables[size_t(languageIndex)] : nullptr;
}

// Whether a word of the length that begins with the letter may be a number word of the table (false:
// it is none).
bool mayBeNumberWord(const NumberWordTable& table, QChar first, qsizetype length) {
    return length > 0 && std::size_t(length) < NumberWordTable::Lengths &&
           ((table.firstLetters[std::size_t(length)] >> (first.unicode() & 63)) & 1) != 0;
}

// Whether a text that is no single token may name a number: one with a digit may; one without names a
// number only with number words, the first of which begins where the clean-up of ParseNumberText lets
// the text begin (past thousands separators, "%" and white space), so a text whose first character there
// is no first letter of a number word names none (a punctuation mark, "well-known", "give up").
bool mayNameNumber(const QString& text, QChar thousandsSeparator, const NumberWordTable* table) {
    QChar first;
    for (const QChar c : text) {
        if (c.isDigit()) return true;
        if (first.isNull() && c != thousandsSeparator && c != u'%' && !c.isSpace()) first = c;
    }
    return table && !first.isNull() && first.isLetter() &&
           ((table->anyFirstLetter >> (first.unicode() & 63)) & 1) != 0;
}

bool findNumberWord(QStringView word, int languageIndex, double& value) {
    const NumberWordTable* table = numberWordsOf(languageIndex);
    if (!table || std::size_t(word.size()) >= NumberWordTable::Lengths) return false;
    for (const NumberWordView& entry : table->byLength[std::size_t(word.size())])
        if (entry.word.front() == word.front() && word == entry.word) {
            value = entry.value;
            return true;
        }
    return false;
}

// Number words: below one hundred they add up, "hundred" multiplies the group before it, the scale words
// from a thousand up multiply the group before them and close it ("two thousand five hundred" is 2500).
double parseNumberWords(const QString& text, int languageIndex, double defaultValue) {
    double total = 0;
    double group = 0;
    bool any = false;
    qsizetype p = 0;
    const qsizetype n = text.size();
    while (p < n) {
        qsizetype q = p;
        while (q < n && !isNumberWordSeparator(text[q]))
            ++q;
        double value = 0;
        if (!findNumberWord(QStringView(text).mid(p, q - p), languageIndex, value)) return defaultValue;
        if (value >= 1000) {
            total += (group > 0 ? group : 1) * value;
            group = 0;
        } else if (value == 100 && group > 0 && group < 100) {
            group *= 100;
        } else {
            group += value;
        }
        any = true;
        while (q < n && isNumberWordSeparator(text[q]))
            ++q;
        p = q;
    }
    return any ? total + group : defaultValue;
}

// A word read as one token just as written: no digit, and none of the characters the clean-up of
// ParseNumberText removes, reads or splits at.
bool isSingleToken(const QString& text, QChar thousandsSeparator, QChar decimalSeparator) {
    // The ASCII characters among them (all below 64): digits, white space, the separators of both
    // languages, the per cent sign, the hyphen and the dollar sign.
    constexpr quint64 asciiStops = [] {
        quint64 bits = 0;
        for (const char16_t c : std::u16string_view(u"0123456789\t\n\v\f\r %,.-$"))
            bits |= quint64(1) << c;
        return bits;
    }();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            if (u < 64 && ((asciiStops >> u) & 1)) return false;
            continue;
        }
        if (c.isDigit() || c == thousandsSeparator || c == decimalSeparator || c.isSpace() ||
            isNumberWordSeparator(c) || isCurrencySign(c))
            return false;
    }
    return true;
}

} // namespace

bool IsNumberText(const QString& text, bool strict) {
    if (strict) return allCharsIn(text, u"0123456789");
    return hasAsciiDigit(text) && allCharsIn(text, u"0123456789 ,.-%\u0096\u00AD\u2012\u2013");
}

bool IsRomanNumeral(const QString& text) {
    return allCharsIn(text, u"mdclxviMDCLXVI");
}

bool IsTimeText(const QString& text) {
    const qsizetype n = text.size();
    if (n != 4 && n != 5) return false;
    if (!allCharsIn(text, u"0123456789:h.")) return false;
    const QChar separator = text[n - 3];
    if (separator != u'.' && separator != u':' && separator != u'h') return false;
    const int hours = partValue(QStringView(text).left(n - 3));
    const int minutes = partValue(QStringView(text).right(2));
    return hours <= 24 && minutes <= 59;
}

bool IsDateText(const QString& text) {
    int digits = 0;
    for (QChar c : text)
        if (isAsciiDigit(c)) ++digits;
    if (digits <= 2) return false;
    for (const char16_t separator : {u'.', u'/'})
        if (text.count(QChar(separator)) == 2 && digits + 2 == text.size()) return true;
    return false;
}

bool IsCurrencyAmount(const QString& text) {
    bool sign = false;
    for (QChar c : text)
        if (isCurrencySign(c)) sign = true;
    return sign && allCharsIn(text, u"0123456789¤Ł$€¢£¥ .,-");
}

bool IsYearInRange(const QString& text, int low, int high) {
    if (text.size() != 4 || !allCharsIn(text, u"0123456789")) return false;
    const int year = text.toInt();
    return low <= year && year <= high;
}

bool IsListMarker(const QString& text) {
    const qsizetype n = text.size();
    if (n == 0) return false;
    const auto isMark = [](QChar c) { return c == u'.' || c == u')'; };
    if (isAsciiDigit(text[0])) {
        // Digits and a mark, repeated; the text may end after digits once a mark has been seen.
        qsizetype p = 0;
        bool marked = false;
        while (p < n) {
            if (!isAsciiDigit(text[p])) return false;
            while (p < n && isAsciiDigit(text[p]))
                ++p;
            if (p == n) return marked;
            if (!isMark(text[p])) return false;
            ++p;
            marked = true;
        }
        return true;
    }
    if (!isAsciiLetter(text[0])) return false;
    qsizetype p = 0;
    while (p < n && isAsciiLetter(text[p]))
        ++p;
    if (p != n - 1 || !isMark(text[p])) return false;
    if (n == 2) return true;
    const QString letters = text.left(p);
    bool upper = true;
    for (QChar c : letters)
        if (c < u'A' || c > u'Z') upper = false;
    return upper && IsRomanNumeral(letters);
}

bool IsDottedInitials(const QString& text, int /*languageIndex*/, bool atLeastTwo) {
    const qsizetype n = text.size();
    if (n == 0 || n % 2 != 0) return false;
    if (atLeastTwo && n < 4) return false;
    for (qsizetype p = 0; p < n; p += 2)
        if (!IsUpperLetter(text[p]) || text[p + 1] != u'.') return false;
    return true;
}

double ParseNumberText(const QString& text, int languageIndex, double defaultValue) {
    const QChar decimalSeparator = languageIndex == 0 ? u',' : u'.';
    const QChar thousandsSeparator = languageIndex == 0 ? u'.' : u',';
    const NumberWordTable* table = numberWordsOf(languageIndex);
    if (!text.isEmpty() && isSingleToken(text, thousandsSeparator, decimalSeparator)) {
        // The common case of a plain word: the clean-up below leaves it as it is but for an ordinal ending,
        // and it names a number when it is one number word. An ending can only be stripped when the last
        // letter is an ending's last letter.
        // The word the table is asked about is the text or, for English and French, the text without an
        // ending of two or three letters, and begins as the text does: without a table word of one of
        // those lengths with that first letter (most words), the text names no number.
        const qsizetype n = text.size();
        if (!table ||
            (!mayBeNumberWord(*table, text.front(), n) && !mayBeNumberWord(*table, text.front(), n - 2) &&
             !mayBeNumberWord(*table, text.front(), n - 3)))
            return defaultValue;
        const QChar last = text.back();
        const bool ascii = last.unicode() < 128;
        const auto mayEndIn = [&](std::u16string_view letters) {
            return !ascii || letters.find(last.unicode()) != std::u16string_view::npos;
        };
        QString stripped;
        bool strip = false;
        if (languageIndex == 1 && mayEndIn(u"tdhTDH") &&
            !text.endsWith(QStringLiteral("thousand"), Qt::CaseInsensitive))
            strip = ApplySuffixRules(text, QStringLiteral("st=,nd=,rd=,th="), stripped, false);
        else if (languageIndex == 3 && mayEndIn(u"reRE"))
            strip = ApplySuffixRules(text, QStringLiteral("er=,ère=,ème="), stripped, false);
        const QStringView word = strip ? QStringView(stripped) : QStringView(text);
        double value = 0;
        return !word.isEmpty() && findNumberWord(word, languageIndex, value) ? value : defaultValue;
    }
    if (!mayNameNumber(text, thousandsSeparator, table)) return defaultValue;
    QString s = text;
    s.remove(thousandsSeparator);
    s.remove(u'%');
    s = s.trimmed();

    QString stripped;
    if (languageIndex == 1 && !s.endsWith(QStringLiteral("thousand"), Qt::CaseInsensitive)) {
        if (ApplySuffixRules(s, QStringLiteral("st=,nd=,rd=,th="), stripped, false)) s = stripped;
    } else if (languageIndex == 3) {
        if (ApplySuffixRules(s, QStringLiteral("er=,ère=,ème="), stripped, false)) s = stripped;
    }

    if (s.size() >= 2 && isCurrencySign(s[0]) && IsDigitChar(s[1])) s.remove(0, 1);
    s.replace(decimalSeparator, u'.');

    if (!s.isEmpty() && IsDigitChar(s[0])) {
        bool ok = false;
        const double value = s.toDouble(&ok);
        return ok && std::isfinite(value) ? value : defaultValue;
    }
    return parseNumberWords(s, languageIndex, defaultValue);
}

QString CharsOfSetIn(const QString& text, const QString& set) {
    // Collected on the stack and copied once (the texts are case codes, a few characters long).
    QVarLengthArray<QChar, 16> result;
    for (QChar c : text)
        if (textmatch::hasChar(set, c) &&
            !textmatch::hasChar(QStringView(result.constData(), result.size()), c))
            result.append(c);
    return result.isEmpty() ? QString() : QString(result.constData(), result.size());
}

bool HasCharsOfSet(const QString& text, const QString& set) {
    for (QChar c : text)
        if (textmatch::hasChar(set, c)) return true;
    return false;
}

QString AddCharsToSet(const QString& set, const QString& chars, bool sorted) {
    QString result = set;
    for (QChar c : chars) {
        if (textmatch::hasChar(result, c)) continue;
        if (!sorted) {
            result += c;
            continue;
        }
        qsizetype at = 0;
        while (at < result.size() && result[at].unicode() < c.unicode())
            ++at;
        result.insert(at, c);
    }
    return result;
}

int CountCharsOfSet(const QString& text, const QString& set) {
    int count = 0;
    for (QChar c : text)
        if (set.contains(c)) ++count;
    return count;
}

int CountTokens(const QString& text, const QString& set) {
    int count = 0;
    bool inToken = false;
    for (QChar c : text) {
        const bool outside = !set.contains(c);
        if (outside && !inToken) ++count;
        inToken = outside;
    }
    return count;
}

bool HasTokenCount(const QString& text, int n, const QString& set) {
    return CountTokens(text, set) == n;
}

} // namespace wf
