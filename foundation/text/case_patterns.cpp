#include "foundation/text/case_patterns.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_match.h"

#include <algorithm>

namespace wf {

namespace {

bool isWordSeparator(QChar ch) {
    return ch == u' ' || IsDashChar(ch);
}

bool startsTitleWord(QStringView text, qsizetype i) {
    return i == 0 || isWordSeparator(text[i - 1]);
}

// TitleCaseText (text, true) keeps the text's own case (but for the word starts) when the second character
// is already a small letter; otherwise it starts from the lower-cased text.
bool titleKeepsCase(QStringView text) {
    return text.size() >= 2 && IsLowerLetter(text[1]);
}

} // namespace

int GetCasePattern(QStringView text) {
    // Each test compares character by character, which is what comparing the text with its re-cased copy
    // amounts to, since case mapping here is one character for one.
    const bool allSmall = std::all_of(text.begin(), text.end(), [](QChar ch) { return LowerChar(ch) == ch; });
    if (allSmall) return CaseAllSmall;
    const bool allCapitals =
        std::all_of(text.begin(), text.end(), [](QChar ch) { return UpperChar(ch) == ch; });
    if (allCapitals) return text.size() == 1 ? CaseCapitalized : CaseAllCapitals;

    // From here the text has at least two characters (one character is either all small or all capitals).
    const bool capitalized =
        UpperChar(text[0]) == text[0] &&
        std::all_of(text.begin() + 1, text.end(), [](QChar ch) { return LowerChar(ch) == ch; });
    if (capitalized) return CaseCapitalized;

    const bool keepCase = titleKeepsCase(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = keepCase ? text[i] : LowerChar(text[i]);
        if (startsTitleWord(text, i)) ch = UpperChar(ch);
        if (ch != text[i]) return CaseMixed;
    }
    return CaseTitle;
}

int CasePatternFromFlags(bool capitalized, bool allCapitals, bool title) {
    if (allCapitals) return CaseAllCapitals;
    if (title) return CaseTitle;
    if (capitalized) return CaseCapitalized;
    return CaseAllSmall;
}

bool IsCasePatternIn(QStringView text, std::initializer_list<int> codes) {
    const int pattern = GetCasePattern(text);
    return std::find(codes.begin(), codes.end(), pattern) != codes.end();
}

QString ApplyCasePattern(QStringView text, int code, bool flag) {
    switch (code) {
    case CaseAllCapitals: {
        // Written text has no capital of ß: an upper-case word spells it SS (STRASSE), as readers expect.
        // UpperText itself stays one character for one.
        QString upper = UpperText(text.toString());
        if (upper.contains(u'\u00DF')) upper.replace(u'\u00DF', QStringLiteral("SS"));
        return upper;
    }
    case CaseCapitalized: return CapitalizeText(text, flag);
    case CaseAllSmall: return flag ? LowerText(text.toString()) : text.toString();
    case CaseTitle: return TitleCaseText(text, true);
    case CaseSwap: return SwapCaseText(text);
    default: return text.toString();
    }
}

QString LowerFirstChar(QStringView text) {
    QString result = text.toString();
    if (!result.isEmpty()) result[0] = LowerChar(result[0]);
    return result;
}

QString CapitalizeText(QStringView text, bool lowerRest) {
    if (text.size() < 2) return UpperText(text.toString());
    QString result = lowerRest ? LowerText(text.toString()) : text.toString();
    result[0] = UpperChar(text[0]);
    return result;
}

QString TitleCaseText(QStringView text, bool lowerRest) {
    QString result = lowerRest && !titleKeepsCase(text) ? LowerText(text.toString()) : text.toString();
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (startsTitleWord(result, i)) result[i] = UpperChar(result[i]);
    }
    return result;
}

QString SwapCaseText(QStringView text) {
    QString result = text.toString();
    for (QChar& ch : result) {
        const QChar upper = UpperChar(ch);
        ch = upper == ch ? LowerChar(ch) : upper;
    }
    return result;
}

QString PrependKeepingCase(QStringView word, QStringView prefix) {
    switch (GetCasePattern(word)) {
    case CaseAllCapitals: return textmatch::concat(UpperText(prefix.toString()), word);
    case CaseCapitalized:
    case CaseTitle: {
        const QString capitalizedPrefix = CapitalizeText(prefix, true);
        const bool separated = (!word.isEmpty() && isWordSeparator(word[0])) ||
                               (!prefix.isEmpty() && isWordSeparator(prefix.back()));
        return textmatch::concat(capitalizedPrefix, separated ? word.toString() : LowerFirstChar(word));
    }
    default: return textmatch::concat(prefix, word);
    }
}

QString AppendKeepingCase(QStringView word, QStringView suffix) {
    if (GetCasePattern(word) == CaseAllCapitals) return textmatch::concat(word, UpperText(suffix.toString()));
    return textmatch::concat(word, suffix);
}

} // namespace wf
