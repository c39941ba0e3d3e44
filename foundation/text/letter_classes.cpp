/*
 * Sorts characters into classes (letters, vowels, case, digits, dashes, word characters) and maps
 * the case of texts and single characters. The tests taking a text and a 1-based position fetch
 * the character through one bounds-checked helper and pass it on to the single-character tests,
 * which build on each other from the language's letter test upwards. Case and vowel membership
 * comes from bit sets filled on first use and only read afterwards. UpperText and LowerText share
 * one mapper that keeps the length of the text, so positions stay valid across the mapping;
 * ToLowerText gives no such promise.
 */
#include "foundation/text/letter_classes.h"

#include "foundation/language/language_table.h"

#include <bitset>

namespace wf {

// Constant-initialised, so the bit sets built from these strings on first use find them complete
// even when a test is called during the program's static initialisation.
constinit const QStringView LowerLetters = u"abcdefghijklmnopqrstuvwxyzßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿāă"
                                           u"ąćĉċčďđēĕėęěĝğġģĥħĩīĭįİıĳĵķĸĺļľŀłńņňŉŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷ"
                                           u"źżžſƒơưǎǐǒǔǖǘǚǜǻǽǿəΐάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώабвгд"
                                           u"ежзийклмнопрстуфхцчшщъыьэюяѐёђѓєѕіїјљњћќўџґғҗқҝңүұҳҹһәө";
constinit const QStringView UpperLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßĀĂĄ"
                                           u"ĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮİıĲĴĶĸĹĻĽĿŁŃŅŇŉŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶŸ"
                                           u"ŹŻŽſƏƠƯǍǏǑǓǕǗǙǛǺǼǾΆΈΉΊΌΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫΰЁЂЃЄЅІЇ"
                                           u"ЈЉЊЋЌЍЎЏАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯҐҒҖҚҜҢҮҰҲҸҺӘӨ";
constinit const QStringView VowelLetters = u"aeiouyAEIOUYÀÁÂÃÄÅÆÈÉÊËÌÍÎÏÒÓÔÕÖØÙÚÛÜÝàáâãäåæèéêëìíîïòóôõöøù"
                                           u"úûüýÿĀāĂăĄąĒēĔĕĖėĘęĚěĨĩĪīĬĭĮįİıŌōŎŏŐőŒœŨũŪūŬŭŮůŰűŲųŶŷŸƠơƯưǍǎ"
                                           u"ǏǐǑǒǓǔǕǖǗǘǙǚǛǜǺǻǼǽǾǿəАЕИОУЫЭЮЯаеиоуыэюяё";
constinit const QStringView DashChars = u"\u002D\u0096\u00AD\u2012\u2013\u0097\u2014";
// Repeats the dashes of DashChars, so a dash added to one belongs in the other. An ASCII character
// added to either string has no effect until the ASCII shortcut in IsDashChar or IsJoinerChar
// accepts it too.
constinit const QStringView JoinerChars = u",&\u002D\u0096\u00AD\u2012\u2013\u0097\u2014";
constinit const QStringView InWordSigns = u"&-/'\u00B4";

namespace {

// Membership bit sets over the UTF-16 code units, built once from the letter strings.
struct CharSet {
    // One bit for every possible 16-bit code unit, 8 KiB per set, so no character can fall outside
    // the range that test accepts.
    std::bitset<0x10000> bits;
    explicit CharSet(QStringView chars) {
        for (QChar ch : chars)
            bits.set(ch.unicode());
    }
    bool contains(QChar ch) const { return bits.test(ch.unicode()); }
};

// A function-local static is built once, on the first call, even when several threads arrive
// together.
const CharSet& lowerSet() {
    static const CharSet set(LowerLetters);
    return set;
}
const CharSet& upperSet() {
    static const CharSet set(UpperLetters);
    return set;
}
const CharSet& vowelSet() {
    static const CharSet set(VowelLetters);
    return set;
}

// The character at a 1-based position, or nothing when the position lies outside the text.
bool charAt(QStringView text, qsizetype pos, QChar& ch) {
    if (pos < 1 || pos > text.size()) return false;
    ch = text[pos - 1];
    return true;
}

bool inRange(char16_t c, char16_t first, char16_t last) {
    return c >= first && c <= last;
}

enum class CaseDirection { Upper, Lower };

// The result may be longer than the text, as the library maps ß to SS; mapCaseOneToOne deals with
// that.
QString mapWhole(const QString& text, CaseDirection direction, bool turkish) {
    if (!turkish) return direction == CaseDirection::Upper ? text.toUpper() : text.toLower();
    // Turkish pairs dotted i with İ and dotless ı with I; every other letter maps as usual.
    QString prepared = text;
    for (QChar& ch : prepared) {
        if (direction == CaseDirection::Upper && ch == u'i')
            ch = QChar(u'\u0130');
        else if (direction == CaseDirection::Lower && ch == u'I')
            ch = QChar(u'\u0131');
        else if (direction == CaseDirection::Lower && ch == u'\u0130')
            ch = QChar(u'i');
    }
    return direction == CaseDirection::Upper ? prepared.toUpper() : prepared.toLower();
}

// Maps each character (a surrogate pair as one) by the Unicode case mapping, never by the process
// locale, keeping a character whose mapping has a different length so that positions in the result
// match those of the text.
QString mapCaseOneToOne(const QString& text, CaseDirection direction, bool turkish) {
    // Lowering Latin-1 text (the dictionary searches lower every key they compare) needs no case tables:
    // A-Z and À-Þ but × move up by 32, every other character stays, and a text with nothing to lower
    // is returned shared.
    if (direction == CaseDirection::Lower && !turkish) {
        const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype n = text.size();
        const auto lowers = [](char16_t c) {
            return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        };
        // Finds the first capital and checks for Latin-1 in one pass. The pass ends at the first
        // unit from 0x100 up, and such a text goes to the general mapping below.
        qsizetype first = -1;
        bool latin1 = true;
        for (qsizetype k = 0; k < n && latin1; ++k) {
            latin1 = data[k] < 0x100;
            if (first < 0 && lowers(data[k])) first = k;
        }
        if (latin1) {
            if (first < 0) return text;
            QString result = text;
            // The non-const data() detaches the copy, so the caller's string keeps its capitals. É
            // (0xC9) becomes é (0xE9).
            char16_t* out = reinterpret_cast<char16_t*>(result.data());
            for (qsizetype k = first; k < n; ++k)
                if (lowers(out[k])) out[k] = char16_t(out[k] + 32);
            return result;
        }
    }
    QString whole = mapWhole(text, direction, turkish);
    // Equal length means that nothing expanded, and the whole mapping can be used. Upper-casing
    // "straße" gives the seven units of "STRASSE" for six, so it is redone piece by piece and ends
    // as "STRAßE".
    if (whole.size() == text.size()) return whole;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair must be mapped together, since neither half has a case mapping alone.
        // An unpaired half counts as a piece of its own.
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QString piece = text.mid(i, len);
        const QString mapped = mapWhole(piece, direction, turkish);
        result += mapped.size() == len ? mapped : piece;
        i += len;
    }
    return result;
}

bool usesTurkishCase(int languageIndex) {
    return languageIndex == LanguageTurkish;
}

} // namespace

QString UpperText(const QString& text) {
    if (text.isEmpty()) return text;
    return mapCaseOneToOne(text, CaseDirection::Upper, false);
}

QString LowerText(const QString& text) {
    if (text.isEmpty()) return text;
    return mapCaseOneToOne(text, CaseDirection::Lower, false);
}

QString UpperText(const QString& text, int languageIndex) {
    if (text.isEmpty()) return text;
    return mapCaseOneToOne(text, CaseDirection::Upper, usesTurkishCase(languageIndex));
}

QString LowerText(const QString& text, int languageIndex) {
    if (text.isEmpty()) return text;
    return mapCaseOneToOne(text, CaseDirection::Lower, usesTurkishCase(languageIndex));
}

// Falls back to the library for the whole text at the first character beyond ASCII, so the result
// may differ in length from the text. Use LowerText where positions must carry over.
QString ToLowerText(const QString& text) {
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    qsizetype firstCapital = -1;
    for (qsizetype k = 0; k < size; ++k) {
        const char16_t c = data[k].unicode();
        if (c >= 0x80) return text.toLower();
        if (firstCapital < 0 && c >= u'A' && c <= u'Z') firstCapital = k;
    }
    if (firstCapital < 0) return text;
    QString lower = text;
    QChar* const out = lower.data();
    for (qsizetype k = firstCapital; k < size; ++k) {
        const char16_t c = out[k].unicode();
        if (c >= u'A' && c <= u'Z') out[k] = QChar(char16_t(c + 32));
    }
    return lower;
}

QChar UpperChar(QChar ch) {
    return ch.toUpper();
}

// The ranges must match those that mapCaseOneToOne lowers, or callers relying on this answer would
// skip a text that LowerText changes. An empty text gives true.
bool IsLatin1WithoutCapital(QStringView text) {
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch >= 0x100 || (ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) return false;
    }
    return true;
}

QChar LowerChar(QChar ch) {
    // ASCII answers without the library's Unicode tables (the tag-list scans lower every letter).
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return ch.toLower();
}

bool IsLetterForLanguage(QChar ch, int languageIndex) {
    // Most ideographs and kana are Unicode letters and pass here for every language. The ranges
    // below add the other characters of those blocks, such as the Katakana middle dot U+30FB,
    // which counts as a letter for Japanese only.
    if (ch.isLetter()) return true;
    const char16_t c = ch.unicode();
    if (languageIndex == LanguageChinese) return IsCJKIdeograph(ch);
    if (languageIndex == LanguageJapanese) {
        return IsCJKIdeograph(ch) || IsHiragana(ch) || IsKatakana(ch, false) || c == 0x3005;
    }
    return false;
}

bool IsLetterAt(QStringView text, qsizetype pos, int languageIndex) {
    QChar ch;
    return charAt(text, pos, ch) && IsLetterForLanguage(ch, languageIndex);
}

bool IsHiragana(QChar ch) {
    return inRange(ch.unicode(), 0x3040, 0x309F);
}

bool IsKatakana(QChar ch, bool restricted) {
    const char16_t c = ch.unicode();
    if (inRange(c, 0x30A0, 0x30FF)) return true;
    if (restricted) return false;
    return inRange(c, 0x31F0, 0x31FF) || inRange(c, 0xFF65, 0xFF9F);
}

// Tests a single UTF-16 unit, so ideographs beyond U+FFFF, which are stored as surrogate pairs,
// are not recognised.
bool IsCJKIdeograph(QChar ch) {
    const char16_t c = ch.unicode();
    return inRange(c, 0x3400, 0x9FFF) || inRange(c, 0xF900, 0xFAFF);
}

bool IsVowelAt(QStringView text, qsizetype pos) {
    QChar ch;
    return charAt(text, pos, ch) && vowelSet().contains(ch);
}

// Goes by the fixed list and not by the Unicode category, so a small letter missing from
// LowerLetters gives false.
bool IsLowerLetter(QChar ch) {
    return lowerSet().contains(ch);
}

bool IsLowerChar(QChar ch) {
    return IsLowerLetter(ch);
}

bool IsUpperLetter(QChar ch) {
    return upperSet().contains(ch);
}

bool IsUpperChar(QChar ch, int /*languageIndex*/) {
    return IsUpperLetter(ch);
}

bool IsUpperAt(QStringView text, qsizetype pos, int /*languageIndex*/) {
    QChar ch;
    return charAt(text, pos, ch) && IsUpperLetter(ch);
}

bool IsDigitChar(QChar ch) {
    return ch.isDigit();
}

bool IsDigitAt(QStringView text, qsizetype pos) {
    QChar ch;
    return charAt(text, pos, ch) && IsDigitChar(ch);
}

bool IsDashChar(QChar ch) {
    // The hyphen-minus is the only dash in ASCII (the collation asks for every first letter).
    if (ch.unicode() < 0x80) return ch == u'-';
    return DashChars.contains(ch);
}

bool IsDashAt(QStringView text, qsizetype pos) {
    QChar ch;
    return charAt(text, pos, ch) && IsDashChar(ch);
}

bool IsJoinerChar(QChar ch) {
    // Of ASCII only the comma, "&" and the hyphen-minus join (asked of many first characters).
    if (ch.unicode() < 0x80) return ch == u',' || ch == u'&' || ch == u'-';
    return JoinerChars.contains(ch);
}

bool IsAlphaNumChar(QChar ch, int languageIndex) {
    return IsLetterForLanguage(ch, languageIndex) || IsDigitChar(ch);
}

bool IsLetterOrDigit(QChar ch, int languageIndex) {
    return IsAlphaNumChar(ch, languageIndex);
}

bool IsAlphaNumAt(QStringView text, qsizetype pos, int languageIndex) {
    QChar ch;
    return charAt(text, pos, ch) && IsAlphaNumChar(ch, languageIndex);
}

bool IsWordChar(QChar ch, int languageIndex) {
    return IsAlphaNumChar(ch, languageIndex) || IsDashChar(ch);
}

bool IsWordCharAt(QStringView text, qsizetype pos, int languageIndex) {
    QChar ch;
    return charAt(text, pos, ch) && IsWordChar(ch, languageIndex);
}

bool IsWordOrJoinerChar(QChar ch, int languageIndex) {
    return IsAlphaNumChar(ch, languageIndex) || IsJoinerChar(ch);
}

// Narrower than IsWordChar for dashes, since of these only the hyphen-minus is among InWordSigns,
// but it also takes the apostrophe, the slash, "&" and the acute sign.
bool IsInWordChar(QChar ch, int languageIndex) {
    return IsAlphaNumChar(ch, languageIndex) || InWordSigns.contains(ch);
}

// The language's marks are looked up only when the character is neither a letter nor a digit.
bool IsWordEdgeChar(QChar ch, int languageIndex) {
    return IsAlphaNumChar(ch, languageIndex) || LangConsts(languageIndex).WordEndMarks.contains(ch);
}

// The character at pos itself is not tested, so pos may be one past the end to find the start of
// the last word. In "ab cd", 5 and 6 both give 4, while 3, the space, gives 1.
qsizetype FindWordStart(QStringView text, qsizetype pos, int languageIndex) {
    while (pos > 1 && IsAlphaNumAt(text, pos - 1, languageIndex))
        --pos;
    return pos;
}

} // namespace wf
