/*
 * Converts between pair numbers, language indexes and four-letter codes by way of one constant
 * table. Decoding indexes the table directly, while encoding searches it, and reversing a pair
 * does one after the other. Whether a pair is enabled is not in the table: that comes from the
 * current product record, so those answers change when another record is installed.
 */
#include "foundation/product/language_pairs.h"

#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <array>

namespace wf {

namespace {

struct PairLanguages {
    int source;
    int target;
};

constexpr int pl = LanguagePolish;
constexpr int en = LanguageEnglish;
constexpr int de = LanguageGerman;
constexpr int fr = LanguageFrench;
constexpr int it = LanguageItalian;
constexpr int es = LanguageSpanish;
constexpr int pt = LanguagePortuguese;
constexpr int nl = LanguageDutch;
constexpr int ru = LanguageRussian;
constexpr int hu = LanguageHungarian;
constexpr int zh = LanguageChinese;
constexpr int jp = LanguageJapanese;
constexpr int ar = LanguageArabic;

// Row n - 1 holds pair n.
constexpr std::array<PairLanguages, LastLanguagePair> PairTable = {{
    {en, pl}, {pl, en}, {de, pl}, {pl, de}, {fr, pl}, {pl, fr}, {it, pl}, {pl, it}, // 1-8
    {es, pl}, {pl, es}, {ru, pl}, {pl, ru}, {de, en}, {en, de}, {fr, en}, {en, fr}, // 9-16
    {it, en}, {en, it}, {es, en}, {en, es}, {pt, en}, {en, pt}, {nl, en}, {en, nl}, // 17-24
    {ru, en}, {en, ru}, {fr, de}, {de, fr}, {it, de}, {de, it}, {ru, de}, {de, ru}, // 25-32
    {es, de}, {de, es}, {it, fr}, {fr, it}, {es, fr}, {fr, es}, {es, it}, {it, es}, // 33-40
    {zh, en}, {en, zh}, {jp, en}, {en, jp}, {ar, en}, {en, ar}, {hu, en}, {en, hu}, // 41-48
    {fr, en}, {en, fr}, {de, en},                                                   // bundles 49-51
}};

bool isDecodable(int pair) {
    return pair >= 1 && pair <= LastLanguagePair;
}

// Does no check, so the pair must already be known to lie in 1 to 51; 0 would wrap round to a huge
// index.
const PairLanguages& row(int pair) {
    return PairTable[static_cast<std::size_t>(pair - 1)];
}

} // namespace

void DecodeLanguagePair(int pair, int& source, int& target) {
    if (!isDecodable(pair)) return;
    source = row(pair).source;
    target = row(pair).target;
}

int EncodeLanguagePair(int source, int target) {
    // The search stops at 48 because the bundles repeat earlier rows. French to English is
    // therefore found as 15 and not as 49.
    for (int pair = 1; pair <= LastRealLanguagePair; ++pair) {
        if (row(pair).source == source && row(pair).target == target) return pair;
    }
    return NoLanguagePair;
}

int ReverseLanguagePair(int pair) {
    if (!isDecodable(pair)) return NoLanguagePair;
    // A bundle reverses to a real pair: 49 is French to English, so the result is 16.
    return EncodeLanguagePair(row(pair).target, row(pair).source);
}

int PairSourceLanguage(int pair) {
    return isDecodable(pair) ? row(pair).source : LanguagePolish;
}

int PairTargetLanguage(int pair) {
    return isDecodable(pair) ? row(pair).target : LanguagePolish;
}

bool IsLanguagePairEnabled(int pair, bool includeExtra) {
    // bitset::test throws for a position outside the set, so the number is checked first. Pairs 52
    // to 55 pass here although they have no row in the table.
    if (pair < 0 || pair > MaxLanguagePairSet) return false;
    const TOBWAppConst& record = CurrentAppConst();
    const auto bit = static_cast<std::size_t>(pair);
    if (record.Pairs.test(bit)) return true;
    return includeExtra && HasTestFeature(TestFeatureExtraPairs) && record.ExtraPairs.test(bit);
}

qint32 GetEnabledLanguagesMask() {
    quint32 mask = 0;
    // Stops at 51, the last pair with a row to read. With this build's record only 13 and 14
    // count, which gives the bits of English and German.
    for (int pair = 1; pair <= LastLanguagePair; ++pair) {
        if (!IsLanguagePairEnabled(pair, true)) continue;
        mask |= 1u << row(pair).source;
        mask |= 1u << row(pair).target;
    }
    return static_cast<qint32>(mask);
}

QString GetLanguagePairCode(int pair) {
    if (!isDecodable(pair)) return QString();
    return GetPairCodeOfLanguages(row(pair).source, row(pair).target);
}

QString GetPairCodeOfLanguages(int source, int target) {
    return LangConsts(source).Code2 + LangConsts(target).Code2;
}

// A code whose first half is unknown and whose second is "en" reads as Polish to English, pair 2.
// Two unknown halves give Polish twice, which has no row, so the result is 0.
int LanguagePairOfCode(QStringView code) {
    const int source = LanguageIndexByCode(code.mid(0, 2), LanguagePolish);
    const int target = LanguageIndexByCode(code.mid(2, 2), LanguagePolish);
    return EncodeLanguagePair(source, target);
}

} // namespace wf
