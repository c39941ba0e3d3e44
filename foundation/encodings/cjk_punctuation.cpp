/*
 * Changes text between full-width and ASCII forms and between CJK and Latin punctuation. Each
 * conversion swaps one UTF-16 unit for one other, so the length and all positions stay the same.
 * ConvertCJKPunctuation picks the direction from the two languages and chains the four converters,
 * and the two punctuation converters read one shared table in opposite directions.
 */
#include "foundation/encodings/cjk_punctuation.h"

#include "foundation/language/language_table.h"

#include <array>
#include <utility>

namespace wf {

namespace {

bool isCJKLanguage(int language) {
    return language == LanguageChinese || language == LanguageJapanese;
}

// Two CJK brackets may share one ASCII character: U+3010 and U+3016 both become "[", but "[" goes
// back to U+3010 alone because the second pair has toCJK false.
struct PunctuationPair {
    char16_t cjk;
    char16_t ascii;
    bool toCJK; // false: read back only
};

// The parentheses become the tortoise-shell brackets U+3014 and U+3015, their neighbours in the U+3000
// block.
constexpr std::array<PunctuationPair, 13> punctuation = {{
    {0x3000, u' ', true},
    {0x3001, u',', true},
    {0x3002, u'.', true},
    {0x3008, u'<', true},
    {0x3009, u'>', true},
    {0x300A, u'«', true},
    {0x300B, u'»', true},
    {0x3010, u'[', true},
    {0x3011, u']', true},
    {0x3014, u'(', true},
    {0x3015, u')', true},
    {0x3016, u'[', false},
    {0x3017, u']', false},
}};

} // namespace

QString ConvertCJKPunctuation(const QString& text, int fromLanguage, int toLanguage, bool toCJKPunctuation,
                              bool toFullWidth) {
    const bool fromCJK = isCJKLanguage(fromLanguage);
    const bool toCJK = isCJKLanguage(toLanguage);
    if (fromCJK && !toCJK) return CJKPunctuationToAscii(FullWidthToHalfWidth(text));
    if (!fromCJK && toCJK) {
        // The order matters: after widening, a comma is already U+FF0C and the punctuation table
        // no longer finds it. With both flags set, only « and » are left for that second step.
        QString result = toFullWidth ? HalfWidthToFullWidth(text) : text;
        return toCJKPunctuation ? AsciiPunctuationToCJK(result) : result;
    }
    return text;
}

QString FullWidthToHalfWidth(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        // Both ranges run in parallel at a distance of FEE0: U+FF21 becomes 41, "A".
        if (c >= 0xFF01 && c <= 0xFF5E)
            ch = QChar(char16_t(c - 0xFEE0));
        else if (c == 0x3000)
            ch = QChar(u' ');
    }
    return result;
}

QString HalfWidthToFullWidth(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        if (c >= 0x21 && c <= 0x7E)
            ch = QChar(char16_t(c + 0xFEE0));
        else if (c == u' ')
            ch = QChar(char16_t(0x3000));
    }
    return result;
}

QString CJKPunctuationToAscii(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        for (const PunctuationPair& pair : punctuation) {
            if (ch.unicode() == pair.cjk) {
                ch = QChar(pair.ascii);
                break;
            }
        }
    }
    return result;
}

QString AsciiPunctuationToCJK(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        for (const PunctuationPair& pair : punctuation) {
            if (pair.toCJK && ch.unicode() == pair.ascii) {
                ch = QChar(pair.cjk);
                break;
            }
        }
    }
    return result;
}

} // namespace wf
