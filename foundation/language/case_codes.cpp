#include "foundation/language/case_codes.h"

namespace wf {

namespace {

bool isGender(QChar c) {
    return c == u'm' || c == u'f' || c == u'n';
}

// The first gender letter at or after position from; a null character when none.
QChar genderFrom(const QString& codes, qsizetype from) {
    for (qsizetype k = from; k < codes.size(); ++k)
        if (isGender(codes[k])) return codes[k];
    return QChar();
}

} // namespace

QString IntersectCaseCodes(const QString& a, const QString& b) {
    QString result;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const QChar c = a[k];
        if (c >= u'5' && c <= u'8') {
            if (b.contains(c)) result += c;
        } else if (c >= u'1' && c <= u'4') {
            const QChar genderA = genderFrom(a, k);
            for (qsizetype at = b.indexOf(c); at >= 0; at = b.indexOf(c, at + 1)) {
                const QChar genderB = genderFrom(b, at);
                if (genderA.isNull()) {
                    result += c;
                    if (!genderB.isNull()) result += genderB;
                } else if (genderB.isNull() || genderA == genderB) {
                    result += c;
                    result += genderA;
                }
            }
        }
    }
    return result;
}

QString ExpandCaseCodes(const QString& codes, int languageIndex) {
    if (languageIndex == 0 || languageIndex == 8) return AddCaseLetterCodes(codes);
    if (languageIndex == 2) return AddPairedCaseCodes(codes);
    return codes;
}

QString AddPairedCaseCodes(const QString& codes) {
    QString result = codes;
    for (const char16_t* pair : {u"15", u"26", u"37", u"48"}) {
        const QChar first(pair[0]);
        const QChar second(pair[1]);
        const bool hasFirst = result.contains(first);
        const bool hasSecond = result.contains(second);
        if (hasFirst && !hasSecond)
            result += second;
        else if (hasSecond && !hasFirst)
            result += first;
    }
    return result;
}

QString AddCaseLetterCodes(const QString& codes) {
    static constexpr char16_t letters[] = u"ABCDEFA"; // for the digits 1-7
    QString result = codes;
    for (int digit = 1; digit <= 7; ++digit) {
        const QChar letter(letters[digit - 1]);
        if (codes.contains(QChar(u'0' + digit)) && !result.contains(letter)) result += letter;
    }
    return result;
}

} // namespace wf
