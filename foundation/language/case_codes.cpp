#include "foundation/language/case_codes.h"

#include "foundation/text/text_match.h"

#include <QVarLengthArray>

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
    // Collected on the stack and copied once: most intersections are a few characters or none.
    QVarLengthArray<QChar, 32> result;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const QChar c = a[k];
        if (c >= u'5' && c <= u'8') {
            if (textmatch::hasChar(b, c)) result.append(c);
        } else if (c >= u'1' && c <= u'4') {
            const QChar genderA = genderFrom(a, k);
            for (qsizetype at = textmatch::charIndex(b, c); at >= 0;
                 at = textmatch::charIndex(b, c, at + 1)) {
                const QChar genderB = genderFrom(b, at);
                if (genderA.isNull()) {
                    result.append(c);
                    if (!genderB.isNull()) result.append(genderB);
                } else if (genderB.isNull() || genderA == genderB) {
                    result.append(c);
                    result.append(genderA);
                }
            }
        }
    }
    return result.isEmpty() ? QString() : QString(result.constData(), result.size());
}

QString ExpandCaseCodes(const QString& codes, int languageIndex) {
    if (languageIndex == 0 || languageIndex == 8) return AddCaseLetterCodes(codes);
    if (languageIndex == 2) return AddPairedCaseCodes(codes);
    return codes;
}

QString AddPairedCaseCodes(const QString& codes) {
    // Which of the digits 1-8 the codes hold, in one pass; a pair's missing partner is appended (a pair
    // never adds a digit of another pair, so the answers hold to the end).
    unsigned present = 0;
    for (QChar c : codes)
        if (c >= u'1' && c <= u'8') present |= 1u << (c.unicode() - u'1');
    QChar added[4];
    int count = 0;
    for (const char16_t* pair : {u"15", u"26", u"37", u"48"}) {
        const bool hasFirst = present & (1u << (pair[0] - u'1'));
        const bool hasSecond = present & (1u << (pair[1] - u'1'));
        if (hasFirst && !hasSecond)
            added[count++] = QChar(pair[1]);
        else if (hasSecond && !hasFirst)
            added[count++] = QChar(pair[0]);
    }
    if (count == 0) return codes;
    QString result;
    result.reserve(codes.size() + count);
    result.append(codes);
    result.append(added, count);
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
