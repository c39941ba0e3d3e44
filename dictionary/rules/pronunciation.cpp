#include "dictionary/rules/pronunciation.h"

#include "dictionary/rules/russian_pronunciation.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

// Characters of the phonetic display font that have no letter of their own.
constexpr QChar FontSchwaA = QChar(140);
constexpr QChar FontLongA = QChar(175);
constexpr QChar FontOpenE = QChar(135);
constexpr QChar FontEng = QChar(179);
constexpr QChar FontNasalO = QChar(151);
constexpr QChar FontNasalE = QChar(154);

// Searches backwards from before the 0-based index for the nearest character of the set; QChar() if none.
QChar nearestBefore(const QString& text, qsizetype index, QStringView set) {
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (IsCharOfSet(text[i], set)) return text[i];
    }
    return QChar();
}

QChar charAt(const QString& text, qsizetype index) {
    return index >= 0 && index < text.size() ? text[index] : QChar();
}

} // namespace

QString InsertBeforeStressMark(QStringView text, QChar ch) {
    QString result = text.toString();
    if (result.endsWith(u'´'))
        result.insert(result.size() - 1, ch);
    else
        result.append(ch);
    return result;
}

QString PhoneticTranscription(QStringView text, int languageIndex, int mode, int category) {
    QString t = textmatch::trimmed(text).toString();
    t.replace(u'{', u'[');
    t.replace(u'}', u']');
    switch (languageIndex) {
    case LanguageEnglish: return EnglishPronunciation(t, mode);
    case LanguageFrench: return FrenchPronunciation(t, mode != 0);
    case LanguageRussian: return RussianPronunciation(t, category);
    default: return t;
    }
}

QString EnglishPronunciation(QStringView text, int mode) {
    const bool codes = mode == PronunciationDisplayCodes;
    const bool respell = mode == PronunciationRespelling;
    QString t = text.toString();
    t.replace(QStringLiteral("o:r"), QStringLiteral("or"));
    // A long i that does not follow the stress mark loses its colon and becomes î.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != u'i' || t[i + 1] != u':') continue;
        if (nearestBefore(t, i, u"ëioueäě#*î") == u'*') continue;
        t[i] = u'î';
        t.remove(i + 1, 1);
    }
    // An ë whose nearest preceding vowel is the stress mark is the stressed â.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'ë' && nearestBefore(t, i, u"úioueäě#*â") == u'*') t[i] = u'â';
    }
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar ch = t[i];
        const QChar next = charAt(t, i + 1);
        switch (ch.unicode()) {
        case u'#':
            if (codes)
                t[i] = FontSchwaA;
            else if (respell)
                t[i] = u'a';
            break;
        case u'\'': t[i] = u'ê'; break;
        case u'*': t[i] = u'\''; break;
        case u'i':
            if (next == u':') {
                if (respell) {
                    t[i + 1] = u'j';
                    ++i; // the colon was replaced
                }
            } else if (codes) {
                t[i] = u'é';
            } else if (respell) {
                t[i] = IsCharOfSet(charAt(t, i - 1), u"aoe") ? u'j' : u'i';
            }
            break;
        case u'o':
            if (next == u':') {
                if (codes)
                    t[i] = u'¿';
                else if (respell)
                    t.remove(i + 1, 1);
            }
            break;
        case u'u':
            if (next == u':') {
                if (IsCharOfSet(charAt(t, i + 2), u"ěë")) t.remove(i + 1, 1);
                if (respell && charAt(t, i + 1) == u':') {
                    t[i + 1] = QChar(163);
                    ++i;
                }
            } else if (codes) {
                t[i] = u'è';
            } else if (respell && IsCharOfSet(charAt(t, i - 1), u"ao")) {
                t[i] = QChar(163);
            }
            break;
        case u'v':
            if (respell) t[i] = u'w';
            break;
        case u'w':
            if (respell) t[i] = QChar(163);
            break;
        case u'y':
            t[i] = u'j';
            // A stress mark right before the j moves in front of the sound before it.
            if (i >= 3 && (t[i - 1] == u'\'' || t[i - 1] == u'ê')) std::swap(t[i - 1], t[i - 2]);
            break;
        case u'{': t[i] = u'['; break;
        case u'}': t[i] = u']'; break;
        case 226: t[i] = FontLongA; break; // â
        case 228: t[i] = FontOpenE; break; // ä
        case 235: t[i] = u'ú'; break;      // ë
        case 238: t[i] = u'i'; break;      // î
        case 273: t[i] = u'ì'; break;      // đ
        case 283: t[i] = u'Ý'; break;      // ě
        case 328: t[i] = FontEng; break;   // ň
        case 353:                          // š
            if (codes) {
                t[i] = u'Æ';
            } else if (respell) {
                if (charAt(t, i - 1) == u't') {
                    t[i - 1] = u'c';
                    t[i] = u'z';
                } else {
                    t[i] = u's';
                    t.insert(i + 1, u'z');
                    ++i;
                }
            }
            break;
        case 355: t[i] = u'Ä'; break; // ţ
        case 382:                     // ž
            if (codes)
                t[i] = u'ï';
            else if (respell)
                t[i] = u'¿';
            break;
        default: break;
        }
        ++i;
    }
    return t;
}

QString FrenchPronunciation(QStringView text, bool raw) {
    if (raw) return text.toString();
    const QString source = RemoveCharsOfSet(text, u"[]");
    QString t;
    t.reserve(source.size() + 4);
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar ch = source[i];
        const QChar next = charAt(source, i + 1);
        if (ch == u'(' && i > 0 && source[i - 1] == u' ') {
            // A bracketed remark after a blank is copied as it is, up to its closing bracket.
            qsizetype close = source.indexOf(u')', i);
            const qsizetype end = close < 0 ? source.size() : close + 1;
            t += QStringView(source).sliced(i, end - i);
            i = end;
            continue;
        }
        switch (ch.unicode()) {
        case u'@': t += u'ú'; break;
        case u'a': t += next == u'~' ? FontSchwaA : u'a'; break;
        case u'e': t += u'ä'; break;
        case u'o': t += next == u'~' ? FontNasalO : u'¿'; break;
        case u's':
            if (next == u'z') {
                t += u'Æ';
                ++i;
            } else {
                t += u's';
            }
            break;
        case u'w': t += u'v'; break;
        case 226: t += FontSchwaA; break;                             // â
        case 233: t += u'e'; break;                                   // é
        case 244: t += u'o'; break;                                   // ô
        case 246: t += FontNasalO; break;                             // ö
        case 261: t += QStringLiteral("¿~"); break;                   // ą
        case 281: t += QStringLiteral("ä~"); break;                   // ę
        case 322: t += u'w'; break;                                   // ł
        case 324: t += u'ø'; break;                                   // ń
        case 337: t += next == u'~' ? FontNasalO : FontNasalE; break; // ő
        case 380: t += u'ï'; break;                                   // ż
        default: t += ch; break;
        }
        ++i;
    }
    // ü is a semivowel before a vowel that is not nasal, a vowel otherwise.
    for (qsizetype k = 0; k < t.size(); ++k) {
        if (t[k] != u'ü') continue;
        const bool glide =
            IsCharOfSet(charAt(t, k + 1), QStringView(u"a\u008Cäei")) && charAt(t, k + 2) != u'~';
        t[k] = glide ? u'ó' : u'y';
    }
    // The stress falls on the last vowel: a colon follows it when it is nasal or open, or when it is closed
    // by a final r, ï, z or v or by a final "vr".
    constexpr QStringView stressable = u"~o\u008C\u009Aäe¿aiuy\u0097";
    qsizetype last = -1;
    for (qsizetype k = t.size() - 1; k >= 0; --k) {
        if (IsCharOfSet(t[k], stressable)) {
            last = k;
            break;
        }
    }
    if (last >= 0 && last < t.size() - 1) {
        const QStringView rest = QStringView(t).sliced(last + 1);
        if (IsCharOfSet(t[last], u"~o\u008C\u009Aa")) {
            t.insert(last + 1, u':');
        } else if ((rest.size() == 1 && IsCharOfSet(rest[0], u"rïzv")) || rest == u"vr") {
            t.insert(last + 1, u':');
        }
    }
    // The nasal mark goes before its vowel.
    for (qsizetype k = 1; k < t.size(); ++k) {
        if (t[k] == u'~') {
            std::swap(t[k], t[k - 1]);
            ++k;
        }
    }
    return u'[' + t + u']';
}

} // namespace wf
