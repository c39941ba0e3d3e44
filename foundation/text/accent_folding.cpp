/*
 * Replaces accented letters by plain ones according to the language, and converts between umlauts,
 * their digraphs and ligatures. RemoveAccents() sends Russian to a table of stressed vowels,
 * returns pure ASCII text untouched and passes the rest to RemoveAccentsInto(), which expands the
 * German letters itself and asks foldLatin() about the others. In both tables 0 means that the
 * character stays. SeparateStressMarks() uses the same Russian table but can keep the stress as a
 * separate sign. The remaining functions stand alone, and none of them keeps state between calls.
 */
#include "foundation/text/accent_folding.h"

#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Stress marks of the internal Latin spelling of Russian: the stressed vowel -> its plain vowel, or 0
// when ch is no stressed vowel. Ë/ë count only with withYo.
char16_t russianPlainVowel(char16_t ch, bool withYo) {
    switch (ch) {
    case u'Á': return u'A';
    case u'á': return u'a';
    // The plain vowel need not be an ASCII letter: in this spelling "ä" loses its stress and
    // becomes "â", "ü" becomes "ű" and "ę" becomes "ě". The Latin folds further down would give
    // other results, so the two tables cannot be merged.
    case u'Ä': return u'Â';
    case u'ä': return u'â';
    case u'É': return u'E';
    case u'é': return u'e';
    case u'Í': return u'I';
    case u'í': return u'i';
    case u'Ó': return u'O';
    case u'ó': return u'o';
    case u'Ú': return u'U';
    case u'ú': return u'u';
    case u'Ü': return u'Ű';
    case u'ü': return u'ű';
    case u'Ý': return u'Y';
    case u'ý': return u'y';
    case u'Ę': return u'Ě';
    case u'ę': return u'ě';
    case u'Ë': return withYo ? u'E' : 0;
    case u'ë': return withYo ? u'e' : 0;
    default: return 0;
    }
}

// The one-character folds of every language but Russian (the German expansions are handled by the
// caller); 0 when ch stays.
char16_t foldLatin(char16_t ch, int index, bool polishFlag, bool czechFlag) {
    const bool polishLetters = index == LanguagePolish && polishFlag;
    // False only for Polish without polishFlag. So "ó" becomes "o" in French whatever the flag
    // says, but stays "ó" in Polish until the flag is set.
    const bool polishAcOFolded = index != LanguagePolish || polishFlag;
    const bool czech = index == LanguageCzech;
    switch (ch) {
    case u'À':
    case u'Á':
    case u'Â': return u'A';
    case u'à':
    case u'á':
    case u'â': return u'a';
    case u'Ç': return u'C';
    case u'ç': return u'c';
    case u'È':
    case u'É':
    case u'Ê':
    case u'Ë': return u'E';
    case u'è':
    case u'é':
    case u'ê':
    case u'ë': return u'e';
    case u'Ì':
    case u'Í':
    case u'Î':
    case u'Ï': return u'I';
    case u'ì':
    case u'í':
    case u'î':
    case u'ï': return u'i';
    case u'Ò':
    case u'Ô':
    case u'Ő': return u'O';
    case u'ò':
    case u'ô':
    case u'ő': return u'o';
    case u'Ù':
    case u'Ú':
    case u'Ů':
    case u'Ű': return u'U';
    case u'ù':
    case u'ú':
    case u'ů':
    case u'ű': return u'u';
    case u'Ý':
    case u'Ỳ': return u'Y';
    case u'ý':
    case u'ỳ': return u'y';

    case u'Ą': return polishAcOFolded ? u'A' : 0;
    case u'Ć': return polishAcOFolded ? u'C' : 0;
    case u'Ó': return polishAcOFolded ? u'O' : 0;
    case u'ą': return polishAcOFolded ? u'a' : 0;
    case u'ć': return polishAcOFolded ? u'c' : 0;
    case u'ó': return polishAcOFolded ? u'o' : 0;

    // These two follow polishFlag alone, in whatever language, unlike the group above.
    case u'Ę': return polishFlag ? u'E' : 0;
    case u'ę': return polishFlag ? u'e' : 0;

    // These letters need both the Polish language and the flag; in other languages they stay as
    // they are.
    case u'Ł': return polishLetters ? u'L' : 0;
    case u'Ń': return polishLetters ? u'N' : 0;
    case u'Ś': return polishLetters ? u'S' : 0;
    case u'Ź':
    case u'Ż': return polishLetters ? u'Z' : 0;
    case u'ł': return polishLetters ? u'l' : 0;
    case u'ń': return polishLetters ? u'n' : 0;
    case u'ś': return polishLetters ? u's' : 0;
    case u'ź':
    case u'ż': return polishLetters ? u'z' : 0;

    case u'Ñ': return index == LanguageSpanish ? u'N' : 0;
    case u'ñ': return index == LanguageSpanish ? u'n' : 0;

    // Czech folds these without asking czechFlag, while the letters with a caron in the next group
    // need the flag too. With the flag off "ň" becomes "n" but "č" stays "č".
    case u'Ď': return czech ? u'D' : 0;
    case u'Ě': return czech ? u'E' : 0;
    case u'Ň': return czech ? u'N' : 0;
    case u'Ť': return czech ? u'T' : 0;
    case u'ď': return czech ? u'd' : 0;
    case u'ě': return czech ? u'e' : 0;
    case u'ň': return czech ? u'n' : 0;
    case u'ť': return czech ? u't' : 0;

    case u'Č': return czech && czechFlag ? u'C' : 0;
    case u'Ř': return czech && czechFlag ? u'R' : 0;
    case u'Š': return czech && czechFlag ? u'S' : 0;
    case u'Ž': return czech && czechFlag ? u'Z' : 0;
    case u'č': return czech && czechFlag ? u'c' : 0;
    case u'ř': return czech && czechFlag ? u'r' : 0;
    case u'š': return czech && czechFlag ? u's' : 0;
    case u'ž': return czech && czechFlag ? u'z' : 0;

    // German expands these itself.
    case u'Ä': return index != LanguageGerman ? u'A' : 0;
    case u'Ö': return index != LanguageGerman ? u'O' : 0;
    case u'Ü': return index != LanguageGerman ? u'U' : 0;
    case u'ä': return index != LanguageGerman ? u'a' : 0;
    case u'ö': return index != LanguageGerman ? u'o' : 0;
    case u'ü': return index != LanguageGerman ? u'u' : 0;
    default: return 0;
    }
}

// A character that upper-casing leaves alone: a capital, a digit, a sign.
bool isUnchangedByUpper(QChar ch) {
    return UpperChar(ch) == ch;
}

QString removeRussianStress(const QString& text, bool yoFlag) {
    QString result = text;
    for (QChar& ch : result) {
        // One unit replaces one unit, so the length does not change and the text can be altered in
        // place.
        if (const char16_t plain = russianPlainVowel(ch.unicode(), yoFlag)) ch = QChar(plain);
    }
    return result;
}

} // namespace

// Writes the folded text to out and returns the number of units written, with no terminating zero.
// The caller must provide room for twice the text's length in German and for its full length
// otherwise. In German out must not be the text's own buffer, since an expansion would overwrite
// units not yet read.
qsizetype RemoveAccentsInto(QStringView text, int languageIndex, char16_t* out, bool polishFlag, bool czechFlag) {
    const bool german = languageIndex == LanguageGerman;
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    char16_t* const begin = out;
    char16_t* w = begin;
    const auto two = [&w](char16_t a, char16_t b) {
        *w++ = a;
        *w++ = b;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = in[i];
        if (ch < 0x80) {
            *w++ = ch; // folded by no language
            continue;
        }
        if (german) {
            char16_t base = 0;
            switch (ch) {
            case u'ä': two(u'a', u'e'); continue;
            case u'ö': two(u'o', u'e'); continue;
            case u'ü': two(u'u', u'e'); continue;
            // For a capital only the first letter is settled here; the case of the following E
            // depends on the next character and is chosen after the switch.
            case u'Ä': base = u'A'; break;
            case u'Ö': base = u'O'; break;
            case u'Ü': base = u'U'; break;
            // The case is taken from the last unit written, not from the input. "STRAß" gives
            // "STRASS" and "Straße" gives "Strasse"; at the start of the text there is nothing
            // before it, so it becomes "ss".
            case u'ß':
                // Upper case after a character that is itself unchanged by upper-casing.
                if (w != begin && isUnchangedByUpper(QChar(w[-1])))
                    two(u'S', u'S');
                else
                    two(u's', u's');
                continue;
            default: break;
            }
            if (base != 0) {
                // Looks ahead in the input: "ÄRGER" gives "AERGER", "Ärger" gives "Aerger". A
                // digit counts as unchanged by upper-casing, so "Ä1" gives "AE1", while an umlaut
                // at the very end gets a small "e".
                const bool nextIsCapital = i + 1 < n && isUnchangedByUpper(QChar(in[i + 1]));
                two(base, nextIsCapital ? u'E' : u'e');
                continue;
            }
        }
        // German text comes here too, for letters other than its umlauts and "ß": "é" still
        // becomes "e".
        const char16_t folded = foldLatin(ch, languageIndex, polishFlag, czechFlag);
        *w++ = folded ? folded : ch;
    }
    return w - begin;
}

QString RemoveAccents(const QString& text, int languageIndex, bool yoFlag, bool polishFlag, bool czechFlag) {
    // Russian has to branch off first, because its letters follow their own table. yoFlag matters
    // only here, and the Polish and Czech flags only below.
    if (languageIndex == LanguageRussian) return removeRussianStress(text, yoFlag);
    // Only characters outside ASCII are folded or expanded: an ASCII text comes back as it is (an empty
    // one goes the long way, which gives an empty text that is not null).
    if (!text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; }))
        return text;

    // Written in place (at most two units for one: the German expansions), without an append per unit.
    const qsizetype n = text.size();
    // The buffer has the largest possible size and is cut to the count that comes back, which also
    // removes the units never written. For German "Öl" 4 units are set aside, "Oel" is written and
    // 3 remain.
    QString result(languageIndex == LanguageGerman ? 2 * n : n, Qt::Uninitialized);
    result.resize(RemoveAccentsInto(text, languageIndex, reinterpret_cast<char16_t*>(result.data()), polishFlag,
                                    czechFlag));
    return result;
}

// Acts on Russian only. For "má" it gives "ma" without signFlag, "ma´" with signFlag and
// afterFlag, and "m´a" with signFlag alone.
QString SeparateStressMarks(const QString& text, int languageIndex, bool signFlag, bool afterFlag) {
    if (languageIndex != LanguageRussian) return text;
    constexpr char16_t acuteSign = u'\u00B4';
    QString result;
    result.reserve(text.size() * (signFlag ? 2 : 1));
    for (QChar ch : text) {
        // With false the table does not treat "Ë" and "ë" as stressed, so they pass through
        // unchanged and get no sign.
        const char16_t plain = russianPlainVowel(ch.unicode(), false);
        if (plain == 0) {
            result += ch;
        } else if (!signFlag) {
            result += QChar(plain);
        } else if (afterFlag) {
            result += QChar(plain);
            result += QChar(acuteSign);
        } else {
            result += QChar(acuteSign);
            result += QChar(plain);
        }
    }
    return result;
}

// Gives one letter for each umlaut, where RemoveAccents() writes two for German: "für" becomes
// "fur" here and "fuer" there. "ß" becomes "ss" only with sharpS, and the text may then grow past
// the reserved length.
QString StripUmlauts(const QString& text, bool sharpS) {
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'ä': result += u'a'; break;
        case u'ö': result += u'o'; break;
        case u'ü': result += u'u'; break;
        case u'Ä': result += u'A'; break;
        case u'Ö': result += u'O'; break;
        case u'Ü': result += u'U'; break;
        case u'ß':
            if (sharpS)
                result += u"ss";
            else
                result += ch;
            break;
        default: result += ch; break;
        }
    }
    return result;
}

QString DigraphsToUmlauts(const QString& text) {
    // The digraphs are a vowel A, O or U followed by "e" (or a capital vowel followed by "E"). No digraph
    // ends with a letter another one begins with, and each becomes a letter that no digraph holds, so
    // one pass from the left replaces the same digraphs as replacing each kind in turn.
    const auto umlaut = [](char16_t vowel, char16_t e) -> char16_t {
        // A small "e" goes with either case of vowel, but a capital "E" only with a capital one:
        // "Ae" and "AE" both give "Ä", while "aE" is left alone.
        if (e == u'e') {
            switch (vowel) {
            case u'A': return u'Ä';
            case u'a': return u'ä';
            case u'O': return u'Ö';
            case u'o': return u'ö';
            case u'U': return u'Ü';
            case u'u': return u'ü';
            default: return 0;
            }
        }
        if (e == u'E') {
            switch (vowel) {
            case u'A': return u'Ä';
            case u'O': return u'Ö';
            case u'U': return u'Ü';
            default: return 0;
            }
        }
        return 0;
    };
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    // k points at the second letter of the pair being tested, so it starts at 1 and k - 1 is
    // always a valid index. An empty text, a single letter or a text without a digraph ends with k
    // >= n and is returned without building a new one.
    qsizetype k = 1;
    while (k < n && !umlaut(units[k - 1], units[k]))
        ++k;
    if (k >= n) return text;
    QString result(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    // Everything before the first digraph is copied in one go. In "Haeuser" the search stops at k
    // = 2, so "H" is copied and the loop goes on at index 1, turning "ae" into "ä" and ending with
    // "Häuser".
    qsizetype length = k - 1;
    std::copy(units, units + length, out);
    for (qsizetype at = k - 1; at < n;) {
        // The last unit has no partner, and the bound keeps the pair test from reading past the
        // end.
        const char16_t replaced = at + 1 < n ? umlaut(units[at], units[at + 1]) : 0;
        if (replaced) {
            out[length++] = replaced;
            at += 2;
        } else {
            out[length++] = units[at++];
        }
    }
    // Each digraph saves one unit, so n units were enough; "Haeuser" started with 7 and is cut to
    // 6.
    result.truncate(length);
    return result;
}

// Changes French text only. The capital ligature becomes "O" with a small "e" whatever letters
// follow. foldLatin() has no entry for either ligature, so RemoveAccents() leaves them in place.
QString ExpandOeLigature(const QString& text, int languageIndex) {
    if (languageIndex != LanguageFrench) return text;
    QString result = text;
    result.replace(QChar(u'Œ'), u"Oe"_s);
    result.replace(QChar(u'œ'), u"oe"_s);
    return result;
}

} // namespace wf
