/*
 * Converts dictionary text between its internal Latin spelling and the native script by looking up
 * one character at a time. Each language number has two maps, one per direction, built together on
 * the first call of mapFor and only read from then on. TranslitToScript and ScriptToTranslit walk
 * the text and add the Arabic rules that depend on neighbouring characters. The wrappers that take
 * a language index turn it into a number first, and some return the text of other languages as it
 * is.
 */
#include "foundation/language/internal_spelling.h"

#include "foundation/language/language_table.h"

#include <QHash>

#include <array>
#include <string_view>

namespace wf {

namespace {

using CharMap = QHash<char16_t, char16_t>;

// Script characters of the word-initial alef rule in TranslitToScript, which tests the text after
// conversion.
constexpr char16_t Alef = 0x0627;
constexpr char16_t AlefHamzaBelow = 0x0625;
constexpr char16_t Kasra = 0x0650;

// Adds the pairs of two equally long strings: from[k] -> to[k].
void addPairs(CharMap& map, std::u16string_view from, std::u16string_view to) {
    // The length comes from "from" alone, so a shorter "to" would be read past its end. Each
    // letter must be a single UTF-16 unit, since a separate combining mark would shift every later
    // pair. On a repeated key the last insert wins.
    for (std::size_t k = 0; k < from.size(); ++k)
        map.insert(from[k], to[k]);
}

// Russian letters, capital and small: native script and internal spelling at the same place.
constexpr std::u16string_view RussianNative =
    u"АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЫыЭэЮюЯя";
// Keys in one direction and values in the other, so a letter added here needs its partner at the
// same place in RussianNative.
constexpr std::u16string_view RussianInternal =
    u"AaBbVvGgDdEeËëŽžZzIiJjKkLlMmNnOoPpRrSsTtUuFfHhCcČčŠšŞşYyĚěŰűÂâ";

void buildRussian(CharMap& toScript, CharMap& fromScript) {
    addPairs(toScript, RussianInternal, RussianNative);
    addPairs(fromScript, RussianNative, RussianInternal);
    // The hard and soft signs have one internal form each.
    addPairs(toScript, u"$'", u"ъь");
    // Capital and small sign share one internal character, so a capital "Ъ" becomes "$" and
    // returns as small "ъ".
    addPairs(fromScript, u"ЪъЬь", u"$$''");
    // Stressed vowels lose their stress on the way to the script.
    addPairs(toScript, u"ÁáÉéÍíÓóÚúÝýÄäÜüĘę", u"АаЕеИиОоУуЫыЯяЮюЭэ");
}

void buildArabic(CharMap& toScript, CharMap& fromScript) {
    // Several internal letters may share one script letter: "ǧ" and "j" both give U+062C, and "w",
    // "ú" and "ū" all give U+0648. The reverse map can name only one of them, so "j" comes back as
    // "ǧ" after a round trip.
    static constexpr std::u16string_view internal =
        u"btθṯǧjḥḫxdðḏrzsšṣḍṭẓʕ|ġfqklmnhŧwúūyíīáāǎ`aiuâ^îû°:?ãảủỉä";
    static constexpr char16_t script[] = {
        0x0628, 0x062A, 0x062B, 0x062B, 0x062C, 0x062C, 0x062D, 0x062E, 0x062E, 0x062F, 0x0630, 0x0630,
        0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639, 0x0639, 0x063A, 0x0641,
        0x0642, 0x0643, 0x0644, 0x0645, 0x0646, 0x0647, 0x0629, 0x0648, 0x0648, 0x0648, 0x064A, 0x064A,
        0x064A, 0x0627, 0x0627, 0x0627, 0x0627, 0x064E, 0x0650, 0x064F, 0x064B, 0x064B, 0x064D, 0x064C,
        0x0652, 0x0651, 0x0621, 0x0622, 0x0623, 0x0624, 0x0626, 0x0649};
    // The two lists are matched by position, so a missing entry would pair every later letter
    // wrongly; the assertion turns unequal lengths into a build error.
    static_assert(sizeof(script) / sizeof(script[0]) == internal.size());
    addPairs(toScript, internal, std::u16string_view(script, internal.size()));

    // Each script character is a key once, while values may repeat: U+0627 and U+0670 both become
    // "á".
    static constexpr char16_t fromCodes[] = {
        0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C,
        0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638,
        0x0639, 0x063A, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645, 0x0646, 0x0647, 0x0648, 0x0649, 0x064A,
        0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0651, 0x0652, 0x0670};
    static constexpr std::u16string_view fromInternal = u"?ãảủ`ỉábŧtθǧḥḫdðrzsšṣḍṭẓ|ġfqklmnhwäyâûîaui:°á";
    static_assert(sizeof(fromCodes) / sizeof(fromCodes[0]) == fromInternal.size());
    addPairs(fromScript, std::u16string_view(fromCodes, fromInternal.size()), fromInternal);
}

// The substitute letters of the Latin-script languages.
void buildSubstitutes(int number, CharMap& toScript, CharMap& fromScript) {
    // Portuguese returns before the common swap: it holds à as "ä", which leaves "á" free to stand
    // for itself.
    if (number == 7) { // Portuguese
        addPairs(fromScript, u"ÀàÈèÒòÙù", u"ÄäÌìÕõÚú");
        addPairs(toScript, u"ÄäÌìÕõÚú", u"ÀàÊêÒòÙù");
        return;
    }
    // The common swap, also used for number 0. The cases below add letters to it and replace none
    // of its entries.
    addPairs(fromScript, u"ÀàÈèÒòÙù", u"ÁáÌìÕõÚú");
    addPairs(toScript, u"ÁáÌìÕõÚú", u"ÀàÈèÒòÙù");
    switch (number) {
    case 4: // French
        addPairs(fromScript, u"Ïï", u"Íí");
        addPairs(toScript, u"Íí", u"Ïï");
        break;
    case 5: // Italian
        // The common swap already uses "ì" for è, so Italian ì is held as "í". A character is
        // looked up only once, so è stops at "ì" and does not run on to "í".
        addPairs(fromScript, u"Ìì", u"Íí");
        addPairs(toScript, u"Íí", u"Ìì");
        break;
    case 9: // Swedish
        addPairs(fromScript, u"Åå", u"Ãã");
        addPairs(toScript, u"Ãã", u"Åå");
        break;
    case 17: // Turkish
        addPairs(fromScript, u"Ðð", u"Qq");
        addPairs(toScript, u"QqÍí", u"ÐðÝý");
        break;
    default: break;
    }
}

// Indexed directly by language number, hence one place more than the highest number.
struct SpellingMaps {
    std::array<CharMap, MaxLanguageNumber + 1> toScript;
    std::array<CharMap, MaxLanguageNumber + 1> fromScript;
};

const CharMap& mapFor(int number, bool fromScript) {
    // Built once, on the first call; C++ makes concurrent first calls wait for the initialiser.
    // The maps are const afterwards, so the returned references stay valid.
    static const SpellingMaps maps = [] {
        SpellingMaps m;
        for (int n = 0; n <= MaxLanguageNumber; ++n) {
            if (n == 10)
                buildRussian(m.toScript[n], m.fromScript[n]);
            else if (n == 20)
                buildArabic(m.toScript[n], m.fromScript[n]);
            else
                buildSubstitutes(n, m.toScript[n], m.fromScript[n]);
        }
        return m;
    }();
    // Numbers outside the table are "other" languages: the common swap of number 0.
    if (number < 0 || number > MaxLanguageNumber) number = 0;
    return fromScript ? maps.fromScript[number] : maps.toScript[number];
}

// Only the start of the text or a plain space counts: a letter after a bracket, hyphen or tab is
// treated as inside a word.
bool atWordStart(const QString& text, qsizetype k) {
    return k == 0 || text[k - 1] == u' ';
}

} // namespace

QChar TranslitChar(QChar ch, bool fromScript, int languageNumber) {
    // A lone character has no neighbours, so the Arabic word-start rules and the dropping of sukun
    // do not apply here: an alef gives "á" wherever it stood.
    const CharMap& map = mapFor(languageNumber, fromScript);
    const auto it = map.constFind(ch.unicode());
    return it == map.constEnd() ? ch : QChar(*it);
}

QString TranslitToScript(const QString& text, int languageNumber) {
    const CharMap& map = mapFor(languageNumber, false);
    QString result = text;
    for (qsizetype k = 0; k < result.size(); ++k) {
        const auto it = map.constFind(result.at(k).unicode());
        if (it != map.constEnd()) result[k] = QChar(*it);
        // The character before k is already converted, so the test compares script characters. For
        // "`i" the first step gives an alef, the second a kasra, and the alef is then changed to
        // U+0625.
        if (languageNumber == 20 && k >= 1 && result.at(k) == QChar(Kasra) &&
            result.at(k - 1) == QChar(Alef) && atWordStart(result, k - 1))
            result[k - 1] = QChar(AlefHamzaBelow);
    }
    return result;
}

QString ScriptToTranslit(const QString& text, int languageNumber) {
    const CharMap& map = mapFor(languageNumber, true);
    QString result = text;
    for (qsizetype k = 0; k < result.size(); ++k) {
        const auto it = map.constFind(result.at(k).unicode());
        if (it != map.constEnd()) result[k] = QChar(*it);
        // Alef (U+0627) and alef with hamza above (U+0623) both end as "`" at a word start, so the
        // difference between them is lost there: TranslitToScript gives a plain alef back.
        if (languageNumber == 20 && (result.at(k) == u'á' || result.at(k) == u'ả') && atWordStart(result, k))
            result[k] = u'`';
    }
    // The result may be shorter than the input, so positions in the script text do not carry over,
    // unlike in TranslitToScript.
    if (languageNumber == 20) result.remove(u'°');
    return result;
}

QString TranslitToScriptIdx(const QString& text, int languageIndex) {
    // An index outside the table becomes number 0, so the common swap is still applied to the
    // text.
    return TranslitToScript(text, LanguageIndexToNumber(languageIndex));
}

QString ScriptToTranslitIdx(const QString& text, int languageIndex) {
    return ScriptToTranslit(text, LanguageIndexToNumber(languageIndex));
}

namespace {

bool usesInternalSpelling(int languageIndex) {
    // The gate matters because the other languages have maps too: the common swap would turn a
    // Spanish "á" into "à". Portuguese is not listed, so the For functions return its text
    // unchanged.
    switch (languageIndex) {
    case LanguageFrench:
    case LanguageItalian:
    case LanguageRussian:
    case LanguageSwedish:
    case LanguageTurkish:
    case LanguageArabic: return true;
    default: return false;
    }
}

bool isRussianOrArabic(int languageIndex) {
    return languageIndex == LanguageRussian || languageIndex == LanguageArabic;
}

} // namespace

QString TranslitToScriptFor(const QString& text, int languageIndex) {
    return usesInternalSpelling(languageIndex) ? TranslitToScriptIdx(text, languageIndex) : text;
}

QString ScriptToTranslitFor(const QString& text, int languageIndex) {
    return usesInternalSpelling(languageIndex) ? ScriptToTranslitIdx(text, languageIndex) : text;
}

QString TranslitToScriptRuAr(const QString& text, int languageIndex) {
    return isRussianOrArabic(languageIndex) ? TranslitToScriptIdx(text, languageIndex) : text;
}

QString ScriptToTranslitRuAr(const QString& text, int languageIndex) {
    return isRussianOrArabic(languageIndex) ? ScriptToTranslitIdx(text, languageIndex) : text;
}

QString TranslitToScriptPart(const QString& text, int languageNumber, int mode, const QString& startSet,
                             const QString& endSet) {
    const qsizetype underscore = text.indexOf(u'_');
    switch (mode) {
    case 1:
        if (underscore < 0) return text;
        // Each part is converted as a text of its own, so for Arabic its first character counts as
        // a word start.
        return TranslitToScript(text.left(underscore), languageNumber) + text.mid(underscore);
    case 2:
        if (underscore < 0) return TranslitToScript(text, languageNumber);
        return text.left(underscore + 1) + TranslitToScript(text.mid(underscore + 1), languageNumber);
    case 4: {
        QString result = text;
        qsizetype p = 0;
        for (;;) {
            // With "[" as startSet, "]" as endSet and number 10, "x[da]y" becomes "x[да]y". A span
            // without an end character runs to the end of the text, and an empty startSet converts
            // nothing.
            while (p < result.size() && !startSet.contains(result.at(p)))
                ++p;
            if (p >= result.size()) break;
            while (p < result.size() && startSet.contains(result.at(p)))
                ++p;
            qsizetype q = p;
            while (q < result.size() && !endSet.contains(result.at(q)))
                ++q;
            // The replacement has the same length, so the rest of the text stays in place. p
            // remains at the start of the span, yet the loop ends because each round first steps
            // over at least one startSet character.
            result.replace(p, q - p, TranslitToScript(result.mid(p, q - p), languageNumber));
        }
        return result;
    }
    default: return TranslitToScript(text, languageNumber);
    }
}

QString StripArabicVowels(const QString& text, int languageIndex) {
    // This is the language index; the Arabic language number, 20, would leave the text unchanged.
    if (languageIndex != 16) return text;
    QString result = text;
    for (QChar c : QStringLiteral("aiuâîû^"))
        result.remove(c);
    return result;
}

QChar AccentVowel(QChar vowel, bool diaeresis, bool grave, bool russianStress) {
    std::u16string_view from;
    std::u16string_view to;
    // These stressed letters are the ones buildRussian maps back to plain vowels: "â" becomes "ä",
    // which TranslitToScript writes as "я".
    if (russianStress) {
        from = u"AaEeIiOoUuYyÂâĚěŰű";
        to = u"ÁáÉéÍíÓóÚúÝýÄäĘęÜü";
    } else if (diaeresis) {
        from = u"AEIOUYaeiouy";
        to = u"ÄËÏÖÜŸäëïöüÿ";
    } else if (grave) {
        from = u"AEIOUYaeiouy";
        to = u"ÀÈÌÒÙÝàèìòùý";
    } else {
        from = u"AEIOUYaeiouy";
        to = u"ÁÉÍÓÚÝáéíóúý";
    }
    const std::size_t k = from.find(vowel.unicode());
    return k == std::u16string_view::npos ? vowel : QChar(to[k]);
}

} // namespace wf
