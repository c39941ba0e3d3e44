/*
 * Converts text between numbered spellings of Russian and Arabic, and respells Polish in a Latin
 * form of Russian. ConvertTextFormat uses the script as its hub: it first brings the source format
 * to script, then writes the script in the target format. The Latin schemes 2-6 work from letter
 * tables indexed by scheme - 2, while the Polish transcription also looks at neighbouring letters
 * and repairs its output in later passes. The tables are constants or are built on first use, and
 * no call changes them.
 */
#include "foundation/encodings/text_formats.h"

#include "foundation/text/accent_folding.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>

namespace wf {

namespace {

bool isNonLatinLanguage(int language) {
    return language == LanguageRussian || language == LanguageArabic;
}

// Latin spellings of the Cyrillic letters that differ between the schemes 2-6, lower case. Column 0 is
// scheme 2. The capital letter of scheme 6's х is spelled "kh" (its small letter "h").
struct SchemeRow {
    char16_t letter; // small Cyrillic letter
    // Indexed by scheme - 2, so щ in scheme 4 is spelling[2], "shh".
    std::array<const char16_t*, 5> spelling;
};

// An empty spelling drops the letter, as for ь in scheme 5. Schemes 2 and 3 differ only in щ, ю
// and я.
constexpr std::array<SchemeRow, 13> schemeRows = {{
    {u'ё', {u"ë", u"ë", u"jo", u"e", u"e"}},
    {u'ж', {u"ž", u"ž", u"zh", u"zh", u"zh"}},
    {u'й', {u"j", u"j", u"jj", u"y", u"y"}},
    {u'х', {u"h", u"h", u"kh", u"kh", u"h"}},
    {u'ц', {u"c", u"c", u"c", u"ts", u"ts"}},
    {u'ч', {u"č", u"č", u"ch", u"ch", u"ch"}},
    {u'ш', {u"š", u"š", u"sh", u"sh", u"sh"}},
    {u'щ', {u"ř", u"šč", u"shh", u"shch", u"sht"}},
    {u'ъ', {u"\u02BA", u"\u02BA", u"\u02BA", u"\u02BA", u"a"}},
    {u'ь', {u"\u02B9", u"\u02B9", u"\u02B9", u"", u"a"}},
    {u'э', {u"è", u"è", u"eh", u"e", u"e"}},
    {u'ю', {u"ű", u"ju", u"ju", u"yu", u"yu"}},
    {u'я', {u"â", u"ja", u"ja", u"ya", u"ya"}},
}};

// Letters spelled the same in every scheme.
constexpr std::u16string_view commonCyrillic = u"абвгдезиклмнопрстуфы";
// Paired with commonCyrillic by position, so both strings must keep the same length and order; a
// letter added to one alone would shift those after it.
constexpr std::u16string_view commonLatin = u"abvgdeziklmnoprstufy";

// The lower-case spelling of a small Cyrillic letter in a scheme; false when the letter has none.
bool schemeSpelling(char16_t lower, int scheme, QString& spelling) {
    // The scheme must already be 2-6, because it indexes the row unchecked further down. A true
    // result with an empty spelling means that the letter is to be left out, which differs from
    // false, where the caller copies the character.
    const size_t common = commonCyrillic.find(lower);
    if (common != std::u16string_view::npos) {
        spelling = QChar(commonLatin[common]);
        return true;
    }
    for (const SchemeRow& row : schemeRows) {
        if (row.letter == lower) {
            spelling = QString::fromUtf16(row.spelling[size_t(scheme - 2)]);
            return true;
        }
    }
    return false;
}

bool isCyrillicUpper(QChar ch) {
    const char16_t c = ch.unicode();
    // Ё (U+0401) lies outside the run А-Я (U+0410 to U+042F) and needs its own test.
    return (c >= 0x0410 && c <= 0x042F) || c == 0x0401;
}

// Russian letters, small, with their capitals.
QChar cyrillicLower(QChar ch) {
    const char16_t c = ch.unicode();
    // Capitals А-Я lie 0x20 below their small letters, but Ё and ё are 0x50 apart, hence the
    // separate case.
    if (c >= 0x0410 && c <= 0x042F) return QChar(char16_t(c + 0x20));
    if (c == 0x0401) return QChar(char16_t(0x0451));
    return ch;
}

// The single-character map of CyrillicFromLatinScheme, capitals included.
const QHash<char16_t, char16_t>& latinToCyrillic() {
    static const QHash<char16_t, char16_t> map = [] {
        QHash<char16_t, char16_t> m;
        // The four strings run in parallel and the loop takes its length from the first, so all
        // must stay equally long. Several Latin letters may share a target: V and W both give В, Ž
        // and Ż both give Ж.
        const std::u16string_view upperLatin = u"ABCDEFGIJKLMNOPRSTUVWYZÂÈÉËČŠŰŽŻ";
        const std::u16string_view lowerLatin = u"abcdefgijklmnoprstuvwyzâèéëčšűžż";
        const std::u16string_view upperCyrillic = u"АБЦДЕФГИЙКЛМНОПРСТУВВЫЗЯЭЭЁЧШЮЖЖ";
        const std::u16string_view lowerCyrillic = u"абцдефгийклмнопрстуввызяээёчшюжж";
        for (size_t i = 0; i < upperLatin.size(); ++i) {
            m.insert(upperLatin[i], upperCyrillic[i]);
            m.insert(lowerLatin[i], lowerCyrillic[i]);
        }
        // The soft sign marks have no case, so they always give the small ь.
        m.insert(u'\'', u'ь');
        m.insert(char16_t(0x02B9), u'ь');
        return m;
    }();
    return map;
}

struct Digraph {
    const char16_t* latin;
    char16_t cyrillic; // small letter
    // Indexed by scheme - 2, like the spellings in SchemeRow.
    std::array<bool, 5> schemes;
    // Set for pairs of marks, which have no case to carry over to the Cyrillic letter.
    bool alwaysSmall;
};

// Tried in this order at each position.
const std::array<Digraph, 14>& latinDigraphs() {
    constexpr std::array<bool, 5> only2 = {true, false, false, false, false};
    constexpr std::array<bool, 5> only3 = {false, true, false, false, false};
    constexpr std::array<bool, 5> only4 = {false, false, true, false, false};
    constexpr std::array<bool, 5> three4 = {false, true, true, false, false};
    constexpr std::array<bool, 5> all = {true, true, true, true, true};
    // A longer entry must precede its own beginning: with "sh" ahead of "shh", scheme 4 would read
    // "shh" as ш and a left-over h.
    static const std::array<Digraph, 14> digraphs = {{
        {u"jo", u'ё', only4, false},
        {u"zh", u'ж', only4, false},
        {u"jj", u'й', only4, false},
        {u"kh", u'х', only4, false},
        {u"ch", u'ч', only4, false},
        {u"s^", u'щ', only2, false},
        {u"šč", u'щ', only3, false},
        {u"shh", u'щ', only4, false},
        {u"sh", u'ш', only4, false},
        {u"''", u'ъ', all, true},
        {u"´´", u'ъ', all, true},
        {u"eh", u'э', only4, false},
        {u"ju", u'ю', three4, false},
        {u"ja", u'я', three4, false},
    }};
    return digraphs;
}

// Tests the end of the Polish output, where ш and ч have already become "sz" and "cz", in whatever
// case they were written.
bool endsWithDigraph(const QString& out, std::initializer_list<const char16_t*> digraphs) {
    for (const char16_t* d : digraphs) {
        if (out.endsWith(QStringView(d), Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool inSet(QStringView set, QChar ch) {
    // A null character stands for a missing neighbour at either end of the text and belongs to no
    // set.
    return !ch.isNull() && set.contains(ch);
}

} // namespace

// Works in two steps through the script: "ja" from format 3 to 5 becomes я and then "ya". Text in
// other languages, or with a format outside 0-9, comes back unchanged.
QString ConvertTextFormat(const QString& text, int language, int fromFormat, int toFormat) {
    if (fromFormat == toFormat || !isNonLatinLanguage(language)) return text;
    if (fromFormat < 0 || fromFormat > 9 || toFormat < 0 || toFormat > 9) return text;
    QString script;
    switch (fromFormat) {
    case 0: script = text; break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: script = CyrillicFromLatinScheme(text, fromFormat); break;
    case 9: script = TranslitToScriptFor(text, language); break;
    default: return text; // 1, 7, 8: transcriptions cannot be reversed
    }
    switch (toFormat) {
    case 0: return script;
    case 1:
    case 7:
    case 8: return TranscribeRussianToPolish(script, false);
    case 9: return ScriptToTranslitFor(script, language);
    // Only 2-6 can arrive here, since the range check and the cases above take the other numbers.
    default: return TransliterateCyrillicToLatin(script, toFormat, false);
    }
}

QString TransliterateCyrillicToLatin(const QString& text, int scheme, bool fromInternal) {
    const QString source = fromInternal ? TranslitToScriptFor(text, LanguageRussian) : text;
    // Also keeps the table index in range. With fromInternal set, the text returned here has
    // already been turned into script.
    if (scheme < 2 || scheme > 6) return source;
    // Taken once from the whole text, because a single capital Щ cannot show whether its spelling
    // should be "Shch" or "SHCH".
    const int pattern = GetCasePattern(source);
    QString result;
    result.reserve(source.size());
    for (QChar ch : source) {
        const bool upper = isCyrillicUpper(ch);
        const char16_t lower = cyrillicLower(ch).unicode();
        QString latin;
        if (!schemeSpelling(lower, scheme, latin)) {
            // Digits, punctuation, Latin letters and other characters without a spelling pass
            // through.
            result += ch;
            continue;
        }
        if (upper) {
            // Has to come before the capitalisation, so that the replaced spelling gets its
            // capital and, being two letters long, the case pattern too.
            if (scheme == 6 && lower == u'х') latin = QStringLiteral("kh");
            latin = CapitalizeText(latin, true);
            if (latin.size() >= 2) latin = ApplyCasePattern(latin, pattern, true);
        }
        result += latin;
    }
    return result;
}

// At each position the digraphs of the scheme are tried first, then the single-letter map; a
// character found in neither is copied. In scheme 4 "ja" therefore becomes я, not й followed by а.
QString CyrillicFromLatinScheme(const QString& text, int scheme) {
    const bool knownScheme = scheme >= 2 && scheme <= 6;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const Digraph& d : latinDigraphs()) {
            // An unknown scheme skips all digraphs before the index is computed, yet the single
            // letters are still converted.
            if (!knownScheme || !d.schemes[size_t(scheme - 2)]) continue;
            const QStringView latin(d.latin);
            if (!QStringView(text).sliced(i).startsWith(latin, Qt::CaseInsensitive)) continue;
            const QString cyrillic(QChar(d.cyrillic));
            result += d.alwaysSmall
                          ? cyrillic
                          : ApplyCasePattern(cyrillic,
                                             GetCasePattern(QStringView(text).sliced(i, latin.size())), true);
            i += latin.size();
            matched = true;
            break;
        }
        if (matched) continue;
        const auto it = latinToCyrillic().constFind(text.at(i).unicode());
        result += it != latinToCyrillic().constEnd() ? QChar(*it) : text.at(i);
        ++i;
    }
    return result;
}

// Builds the Polish text letter by letter, judging the letter before from the output and the
// letter after from the source. A soft sign is either kept for a while as a marker or written as
// an apostrophe, which a second pass merges: "конь" gives "kon'" and then "koń". The markers are
// deleted last.
QString TranscribeRussianToPolish(const QString& text, bool fromInternal) {
    const QString source = fromInternal ? TranslitToScriptFor(text, LanguageRussian) : text;
    // After a space, an apostrophe or a hard or soft sign, as after a vowel, е and ё take a "j".
    // The second set lacks the apostrophe, so я after one copied from the source gives "ia", where
    // е gives "je".
    static const QString vowels = QStringLiteral("aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ 'ЬьЪъ");
    static const QString vowelsNoApostrophe = QStringLiteral("aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ ЬьЪъ");
    // Letters whose spelling does not depend on their neighbours, keyed by the small letter.
    static const QHash<char16_t, const char16_t*> plain = {
        {u'х', u"ch"}, {u'ч', u"cz"}, {u'ш', u"sz"}, {u'щ', u"szcz"}, {u'в', u"w"},
        {u'ж', u"ż"},  {u'а', u"a"},  {u'б', u"b"},  {u'г', u"g"},    {u'д', u"d"},
        {u'з', u"z"},  {u'й', u"j"},  {u'к', u"k"},  {u'м', u"m"},    {u'н', u"n"},
        {u'о', u"o"},  {u'п', u"p"},  {u'р', u"r"},  {u'с', u"s"},    {u'т', u"t"},
        {u'у', u"u"},  {u'ф', u"f"},  {u'ц', u"c"},  {u'ы', u"y"},    {u'э', u"e"},
    };
    // Decides for the whole text whether a capital Щ becomes "SZCZ" or "Szcz".
    const bool allCapitals = GetCasePattern(source) == CaseAllCapitals;

    QString out;
    out.reserve(source.size() + source.size() / 2);
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar ch = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        const QChar previous = out.isEmpty() ? QChar() : out.back();
        const char16_t lower = cyrillicLower(ch).unicode();
        QString polish;
        switch (lower) {
        case u'ё':
        case u'е': {
            const QString vowel = lower == u'ё' ? QStringLiteral("o") : QStringLiteral("e");
            if (out.isEmpty() || inSet(vowels, previous))
                polish = u'j' + vowel;
            else if (inSet(u"lLżŻcC", previous) || endsWithDigraph(out, {u"sz", u"cz"}))
                polish = vowel;
            else
                polish = u'i' + vowel;
            break;
        }
        case u'и':
            if (previous == u'Ь' || previous == u'ь') {
                // The waiting soft sign is used up here, so "чьи" gives "czji".
                out.chop(1);
                polish = QStringLiteral("ji");
            } else if (inSet(u"żŻcC", previous) || endsWithDigraph(out, {u"sz"})) {
                polish = QStringLiteral("y");
            } else {
                polish = QStringLiteral("i");
            }
            break;
        // Looks ahead in the source: "лес" gives "les", while "лампа" gives "łampa". At the end of
        // the text there is no next letter, so "стол" gives "stoł".
        case u'л': polish = inSet(u"ЕеЁёЯяЮюИиЬь", next) ? QStringLiteral("l") : QStringLiteral("ł"); break;
        case u'ю':
        case u'я': {
            const QString vowel = lower == u'ю' ? QStringLiteral("u") : QStringLiteral("a");
            if (out.isEmpty() || inSet(vowelsNoApostrophe, previous))
                polish = u'j' + vowel;
            else if (previous == u'l' || previous == u'L')
                polish = vowel;
            else
                polish = u'i' + vowel;
            break;
        }
        case u'ь':
            // Before a listed vowel the sign stays in the output so that the vowel sees it:
            // "семья" passes through "siemьja" to "siemja". After l, ż, "sz" or "cz" it has no
            // Polish spelling of its own and simply disappears at the end.
            if (inSet(u"ЁёАаЕеИиОоУуЫыЭэЮюЯя", next) || inSet(u"LlŻż", previous) ||
                endsWithDigraph(out, {u"sz", u"cz"}))
                out += ch; // left for the following letter, removed at the end
            else
                out += u'\'';
            continue;
        default: {
            const auto it = plain.constFind(lower);
            if (it == plain.constEnd()) {
                // Also keeps ъ in the output, where it makes a following е write "je": "объект"
                // gives "objekt" once the sign is removed.
                out += ch;
                continue;
            }
            polish = QString::fromUtf16(*it);
            break;
        }
        }
        if (isCyrillicUpper(ch)) polish = allCapitals ? UpperText(polish) : CapitalizeText(polish, true);
        out += polish;
    }

    // Soft signs written as "'" merge with the consonant before them.
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (out.at(i) != u'\'') continue;
        const QChar before = out.at(i - 1);
        const QChar beforeThat = i >= 2 ? out.at(i - 2) : QChar();
        QChar merged;
        switch (before.unicode()) {
        case u'N': merged = u'Ń'; break;
        case u'S': merged = u'Ś'; break;
        case u'n': merged = u'ń'; break;
        case u's': merged = u'ś'; break;
        case u'Z':
            // A z after c or s may be the second half of "cz" or "sz" and is left alone; otherwise
            // it merges, as in "князь", "kniaz'", "kniaź".
            if (!inSet(u"CcSs", beforeThat)) merged = u'Ź';
            break;
        case u'z':
            if (!inSet(u"CcSs", beforeThat)) merged = u'ź';
            break;
        default: break;
        }
        if (!merged.isNull()) {
            out[i - 1] = merged;
            out.remove(i, 1);
            // The removal moves the next character to index i; stepping back makes the loop look
            // at it.
            --i;
        }
    }
    // Cannot happen earlier, because the rules for the vowels read these signs as the previous
    // letter.
    out.removeIf([](QChar ch) { return ch == u'Ь' || ch == u'ь' || ch == u'Ъ' || ch == u'ъ'; });
    return out;
}

// The first pass opens up the nasal vowels, turns ó into u and sets off j with an apostrophe; the
// second maps letters and pairs. So "piątek" becomes "piontek" and then "pëntěk".
QString PolishSpellingToRussianLatin(const QString& text) {
    // Pass one: separations, ó and the nasal vowels.
    QString first;
    first.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const char16_t c = ch.unicode();
        // The apostrophe survives the second pass, which copies it: "zjazd" gives "z'jazd" and
        // then "z'âzd".
        if ((c == u'j' || c == u'J') && inSet(u"cCzZsS", first.isEmpty() ? QChar() : first.back())) {
            first += u'\'';
            first += ch;
            continue;
        }
        if (c == u'Ó' || c == u'ó') {
            // Done in the first pass so that the second sees plain u after i, j or l: "lód"
            // becomes "lud" and then "lűd".
            first += c == u'Ó' ? u'U' : u'u';
            continue;
        }
        if (c == u'Ą' || c == u'ą' || c == u'Ę' || c == u'ę') {
            first += c == u'Ą' ? u'O' : c == u'ą' ? u'o' : c == u'Ę' ? u'E' : u'e';
            const QStringView rest = QStringView(text).sliced(i + 1);
            const QChar following = rest.isEmpty() ? QChar() : rest.front();
            const QChar afterFollowing = rest.size() > 1 ? rest.at(1) : QChar();
            QChar consonant;
            // The soft groups come first, since the wider test for d, t and c below would
            // otherwise claim them and give n for ń.
            if (rest.startsWith(u"dź", Qt::CaseInsensitive) || rest.startsWith(u"dzi", Qt::CaseInsensitive) ||
                rest.startsWith(u"ć", Qt::CaseInsensitive) || rest.startsWith(u"ci", Qt::CaseInsensitive))
                consonant = u'ń';
            else if (rest.startsWith(u"cz", Qt::CaseInsensitive) || inSet(u"dDTt", following) ||
                     (inSet(u"cC", following) && afterFollowing != u'h' && afterFollowing != u'H'))
                consonant = u'n';
            else if (inSet(u"bBpP", following))
                consonant = u'm';
            else
                consonant = u'~';
            // The added consonant follows the case of the next letter, so "ZĄB" gives "ZOMB".
            if (IsUpperLetter(following)) consonant = UpperChar(consonant);
            first += consonant;
            continue;
        }
        first += ch;
    }

    // Pass two: letter by letter, each replacement in the case of the two source characters.
    QString out;
    out.reserve(first.size() + first.size() / 4);
    qsizetype i = 0;
    while (i < first.size()) {
        // Four characters are enough for the longest group, "szcz". The loop condition leaves at
        // least one, so front() is valid.
        const QString lowered = LowerText(first.mid(i, 4));
        const QStringView at(lowered);
        const char16_t c = at.front().unicode();
        QString replacement;
        qsizetype consumed = 1;
        // Tries the second character against the pairs and takes two characters on a match;
        // otherwise it uses the fallback and takes one. For r, "rz" gives "ž" and a lone r stays
        // "r".
        const auto pairOf = [&](std::initializer_list<std::pair<char16_t, const char16_t*>> pairs,
                                const char16_t* otherwise) {
            for (const auto& [second, spelling] : pairs) {
                if (at.size() > 1 && at.at(1) == second) {
                    replacement = QString::fromUtf16(spelling);
                    consumed = 2;
                    return;
                }
            }
            replacement = QString::fromUtf16(otherwise);
        };
        switch (c) {
        case u'v':
        case u'w': replacement = QStringLiteral("v"); break;
        case u'c': pairOf({{u'h', u"h"}, {u'z', u"č"}}, u"c"); break;
        case u'e': replacement = QStringLiteral("ě"); break;
        // The i merges with the vowel, so "nie" gives "ne", whereas an e with no i, j or l before
        // it becomes "ě".
        case u'i': pairOf({{u'e', u"e"}, {u'a', u"â"}, {u'o', u"ë"}, {u'u', u"ű"}}, u"i"); break;
        case u'j': pairOf({{u'e', u"e"}, {u'a', u"â"}, {u'o', u"ë"}, {u'u', u"ű"}}, u"j"); break;
        case u'l':
            // Polish l counts as soft: "las" gives "lâs" and "bal" gives "bal'", while ł below
            // gives a plain "l".
            pairOf({{u'a', u"lâ"}, {u'e', u"le"}, {u'o', u"lë"}, {u'u', u"lű"}, {u'i', u"li"}}, u"l'");
            break;
        case u'q': pairOf({{u'u', u"kv"}}, u"k"); break;
        case u'r': pairOf({{u'z', u"ž"}}, u"r"); break;
        case u's':
        case u'ś':
            // Must be tested before "sz", which would otherwise take the first half and leave "cz"
            // to become "č".
            if (at.startsWith(u"szcz")) {
                replacement = QStringLiteral("ş");
                consumed = 4;
            } else if (at.startsWith(u"sz")) {
                replacement = QStringLiteral("š");
                consumed = 2;
            } else {
                replacement = c == u'ś' ? QStringLiteral("s'") : QStringLiteral("s");
            }
            break;
        case u'x': replacement = QStringLiteral("ks"); break;
        case u'y':
            // Reads the output, so "ży" and "rzy" are treated alike: both have already produced
            // "ž", and y becomes "i".
            replacement = inSet(u"šŠžŽşŞ", out.isEmpty() ? QChar() : out.back()) ? QStringLiteral("i")
                                                                                 : QStringLiteral("y");
            break;
        case u'ć': replacement = QStringLiteral("c'"); break;
        case u'ł': replacement = QStringLiteral("l"); break;
        case u'ń': replacement = QStringLiteral("n'"); break;
        case u'ź': replacement = QStringLiteral("z'"); break;
        case u'ż': replacement = QStringLiteral("ž"); break;
        default:
            out += first.at(i);
            ++i;
            continue;
        }
        // Two characters are read for the case even when one or four are consumed; the minimum
        // keeps the slice inside the text at its last character.
        const QStringView source = QStringView(first).sliced(i, std::min<qsizetype>(2, first.size() - i));
        out += ApplyCasePattern(replacement, GetCasePattern(source), true);
        i += consumed;
    }
    return out;
}

QString ToScriptSpelling(const QString& text, int language) {
    return TranslitToScriptFor(text, language);
}

QString ToScriptSpellingIfNonLatin(const QString& text, int language) {
    return TranslitToScriptRuAr(text, language);
}

QString ToInternalSpellingIfNonLatin(const QString& text, int language) {
    return ScriptToTranslitRuAr(text, language);
}

QChar CharToInternalSpellingIfNonLatin(QChar ch, int language) {
    if (!isNonLatinLanguage(language)) return ch;
    // TranslitChar is given a language number, so the index has to be converted first.
    return TranslitChar(ch, true, LanguageIndexToNumber(language));
}

bool SameTextIgnoringDiacritics(const QString& a, const QString& b, int language, bool fold, bool option) {
    // Both sides are folded with the same arguments, so only differences that RemoveAccents keeps
    // still count. For other languages, or without fold, the comparison is exact and option has no
    // effect.
    if (language == LanguageRussian && fold)
        return RemoveAccents(a, language, option) == RemoveAccents(b, language, option);
    return a == b;
}

} // namespace wf
