/*
 * Translates a source word's case and form codes into those of the target language, through two
 * data tables and fixed switches. MapCaseCode takes one of two routes: an English source reads a
 * table by key, target and value B, while other sources read the rule list of their language pair,
 * except between Polish and Russian. Value A may then shift the result for some targets. Both
 * tables are loaded together on first use into one shared constant object, so no call has to come
 * before another. Form codes, pair adjustments, gender letters and Hungarian suffixes are worked
 * out in code, without those tables.
 */
#include "dictionary/grammar/case_form_mapping.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <QList>
#include <QVarLengthArray>

#include <array>
#include <climits>
#include <initializer_list>
#include <optional>

namespace wf {

namespace {

// Read by MapFormCode for English targets, where it decides between two answers for the same code.
constexpr int FeaturePerson = PERS;

// Both ends are inclusive; a range whose low end is above its high end contains nothing.
struct Range {
    int low;
    int high;
    bool contains(int value) const { return value >= low && value <= high; }
};

// "1,21,27-29" -> ranges; nullopt when an item is no number or range.
std::optional<QList<Range>> parseRanges(QStringView text) {
    QList<Range> ranges;
    for (QStringView item : text.tokenize(u',')) {
        // The search starts at the second character, so a leading minus stays part of the number:
        // "27-29" splits into 27 and 29, while "-5" is read as the single value -5.
        const qsizetype dash = item.indexOf(u'-', 1);
        bool ok1 = false;
        bool ok2 = false;
        const int low = (dash > 0 ? item.first(dash) : item).toInt(&ok1);
        const int high = dash > 0 ? item.sliced(dash + 1).toInt(&ok2) : low;
        // One bad item rejects the whole list, and an empty item is bad because toInt fails on it.
        // A list that parses therefore holds at least one range, which leaves empty keys free to
        // mark the "other" rule.
        if (!ok1 || (dash > 0 && !ok2)) return std::nullopt;
        ranges.append({low, high});
    }
    return ranges;
}

bool inRanges(const QList<Range>& ranges, int value) {
    for (const Range& range : ranges)
        if (range.contains(value)) return true;
    return false;
}

// One rule of a pair's case table.
struct CaseRule {
    QList<Range> keys; // empty for the "other" rule
    int code = 0;
    bool fallback = false; // the code is the fallback argument
    char variant = 0;      // 'f': flagCode with the feature flag; 'b': variantCode when value B is 2
    int variantCode = 0;
};

// When two rules list the same key the earlier row wins, but a second "other" row replaces the
// first.
struct PairTable {
    bool present = false;
    QList<CaseRule> rules; // listed keys first, in file order
    std::optional<CaseRule> other;
};

// One cell of the English-source table: value-B ranges and their codes.
struct EnglishCell {
    QList<std::pair<Range, int>> items;
};

constexpr int EnglishKeyCount = 35; // keys 0-34

// Indexed as pairs[source][target] and english[key][target]. The lookups check their indexes
// before they come here.
struct CaseTables {
    std::array<std::array<PairTable, LanguageCount>, LanguageCount> pairs;
    std::array<std::array<EnglishCell, LanguageCount>, EnglishKeyCount> english;
};

// A row of a data table: its fields as views into the table's text.
using TableRow = QVarLengthArray<QStringView, 8>;

// The rows of a data table as ParseDataTable gives them, read in place: lines split at LF (a CR before it
// dropped), empty lines and lines starting with "#" skipped, fields split at tabs.
template <typename Visit>
void forEachTableRow(QStringView text, Visit visit) {
    // One buffer serves every line and its fields point into the text, so visit must copy what it
    // wants to keep after it returns.
    TableRow row;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        row.clear();
        for (QStringView field : line.tokenize(u'\t'))
            row.append(field);
        visit(row);
    }
}

// Needs a row of at least four fields, which the caller checks. One malformed field drops the
// whole rule.
std::optional<CaseRule> parseCaseRule(const TableRow& row) {
    CaseRule rule;
    if (row[2] != u"other") {
        const auto keys = parseRanges(row[2]);
        if (!keys) return std::nullopt;
        rule.keys = *keys;
    }
    bool ok = true;
    if (row[3] == u"fallback")
        rule.fallback = true;
    else
        rule.code = row[3].toInt(&ok);
    if (!ok) return std::nullopt;
    if (row.size() > 4) {
        const QList<QStringView> variant = row[4].split(u' ');
        // The optional fifth field is a word and a code with exactly one blank between: "flag 12"
        // gives variant 'f' with code 12, "b2 12" gives 'b'. A second blank, or an empty fifth
        // field left by a trailing tab, rejects the row.
        if (variant.size() != 2 || (variant[0] != u"flag" && variant[0] != u"b2")) return std::nullopt;
        rule.variant = variant[0] == u"flag" ? 'f' : 'b';
        rule.variantCode = variant[1].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return rule;
}

// Parses items such as "1:4 2-3:5 *:7". With that cell a value B of 1 gives 4, 3 gives 5 and 4
// gives 7. The lookup takes the first item that contains the value, so a "*" item hides those
// after it. An empty text gives an empty cell, not a failure.
std::optional<EnglishCell> parseEnglishCell(QStringView text) {
    EnglishCell cell;
    for (QStringView item : text.tokenize(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(u':');
        if (colon <= 0) return std::nullopt;
        bool ok = false;
        const int code = item.sliced(colon + 1).toInt(&ok);
        if (!ok) return std::nullopt;
        Range range{INT_MIN, INT_MAX};
        if (item.first(colon) != u"*") {
            const auto ranges = parseRanges(item.first(colon));
            // An item takes a single range: "1,2:5" rejects the whole cell and has to be written
            // "1:5 2:5".
            if (!ranges || ranges->size() != 1) return std::nullopt;
            range = ranges->front();
        }
        cell.items.append({range, code});
    }
    return cell;
}

const CaseTables& caseTables() {
    // A function-local static is initialised once, even when several threads arrive together. The
    // parsed tables hold numbers and no views, so both texts can be freed when the lambda ends.
    static const CaseTables tables = [] {
        CaseTables result;
        // The tables are read in place, without a list of copied fields.
        const QString pairText = ReadDataTableText(QStringLiteral(":/dictionary/grammar/case_code_mapping.tsv"));
        forEachTableRow(pairText, [&result](const TableRow& row) {
            // Must come before parseCaseRule, which reads the third and fourth fields without
            // checking that they exist.
            if (row.size() < 4) return;
            const int source = LanguageIndexByEnglishName(row[0], -1);
            const int target = LanguageIndexByEnglishName(row[1], -1);
            const auto rule = parseCaseRule(row);
            // A row with an unknown language or a malformed rule is skipped silently, and the
            // remaining rows still count.
            if (source < 0 || target < 0 || !rule) return;
            PairTable& table = result.pairs[source][target];
            table.present = true;
            if (rule->keys.isEmpty())
                table.other = *rule;
            else
                table.rules.append(*rule);
        });
        const QString englishText = ReadDataTableText(QStringLiteral(":/dictionary/grammar/english_case_codes.tsv"));
        forEachTableRow(englishText, [&result](const TableRow& row) {
            if (row.size() != 3) return;
            const auto keys = parseRanges(row[0]);
            const int target = LanguageIndexByEnglishName(row[1], -1);
            const auto cell = parseEnglishCell(row[2]);
            if (!keys || target < 0 || !cell) return;
            // Clips each range to the keys the table has: "30-40" fills 30 to 34. A later row for
            // the same key and target replaces the earlier cell.
            for (const Range& range : *keys)
                for (int key = qMax(range.low, 0); key <= range.high && key < EnglishKeyCount; ++key)
                    result.english[key][target] = *cell;
        });
        return result;
    }();
    return tables;
}

int applyRule(const CaseRule& rule, bool featureFlag, int valueB, int fallback) {
    // The variant is tested before the ordinary answer, so it also overrides a "fallback" rule. A
    // rule with code 5 and variant "b2 12" gives 12 for value B 2 and 5 for other values.
    if (rule.variant == 'f' && featureFlag) return rule.variantCode;
    if (rule.variant == 'b' && valueB == 2) return rule.variantCode;
    return rule.fallback ? fallback : rule.code;
}

// The pair's table applied to the key; nullopt when the pair has none.
std::optional<int> lookUpPair(int source, int target, int key, bool featureFlag, int valueB, int fallback) {
    // The source has been folded into 0-127 at most, which can still lie past the last language,
    // so both indexes are checked before the array access.
    if (!IsValidLanguageIndex(source) || !IsValidLanguageIndex(target)) return std::nullopt;
    const PairTable& table = caseTables().pairs[source][target];
    if (!table.present) return std::nullopt;
    for (const CaseRule& rule : table.rules)
        if (inRanges(rule.keys, key)) return applyRule(rule, featureFlag, valueB, fallback);
    // A pair with a table but no rule for the key gives 0, not nullopt; the callers turn nullopt
    // into 0 as well.
    return table.other ? applyRule(*table.other, featureFlag, valueB, fallback) : 0;
}

int englishCaseCode(int key, int target, int valueB) {
    if (key < 0 || key >= EnglishKeyCount || !IsValidLanguageIndex(target)) return 0;
    // For keys 1 to 4 a value B above 4 ends here, so even a "*" item in the cell cannot answer
    // it.
    if (key >= 1 && key <= 4 && valueB > 4) return 0;
    for (const auto& [range, code] : caseTables().english[key][target].items)
        if (range.contains(valueB)) return code;
    return 0;
}

struct CodeChange {
    int from;
    int to;
};

int changed(int code, std::initializer_list<CodeChange> changes) {
    // Stops at the first match, so a changed code is not mapped a second time within one list.
    for (const CodeChange& change : changes)
        if (code == change.from) return change.to;
    return code;
}

// French, Italian and Spanish targets: value A 1 moves some codes to their variants.
int adjustRomance(int target, int code, int valueA) {
    if (valueA != 1) return code;
    // Codes without an entry pass unchanged. The lists differ: 3 becomes 16 for French and Italian
    // but 7 for Spanish, and 13 moves for Italian alone.
    switch (target) {
    case LanguageFrench: return changed(code, {{1, 6}, {2, 7}, {3, 16}, {11, 16}, {12, 17}});
    case LanguageItalian: return changed(code, {{1, 6}, {2, 7}, {3, 16}, {11, 16}, {12, 17}, {13, 17}});
    case LanguageSpanish: return changed(code, {{1, 6}, {2, 7}, {3, 7}, {11, 16}, {12, 17}});
    default: return code;
    }
}

int adjustHungarian(int code, int valueA) {
    if (code == 0) return 0;
    // Value A 8 runs both steps, and their order matters: 1 becomes 18 here and 19 in the next
    // step. The other way round 1 would become 2, which this list does not contain. Value A 4
    // stops at 18, and value A 2 turns 1 into 2.
    if (valueA == 4 || valueA == 8)
        code = changed(code, {{1, 18}, {3, 20}, {5, 22}, {7, 24}, {9, 26}, {11, 28}});
    if (valueA == 2 || valueA == 8)
        code = changed(code, {{1, 2},
                              {3, 4},
                              {5, 6},
                              {7, 8},
                              {9, 10},
                              {11, 12},
                              {18, 19},
                              {20, 21},
                              {22, 23},
                              {24, 25},
                              {26, 27},
                              {28, 29}});
    return code;
}

// Narrower than isFisp: Portuguese is left out, so value A does not change its codes.
bool isRomanceTarget(int target) {
    return target == LanguageFrench || target == LanguageItalian || target == LanguageSpanish;
}

// French, Italian, Spanish or Portuguese.
bool isFisp(int language) {
    // Relies on the indexes of Italian and Spanish lying between those of French and Portuguese;
    // another language numbered in between would be taken for one of the four.
    return language >= LanguageFrench && language <= LanguagePortuguese;
}

int sourceLanguage(int source) {
    // In C++ the remainder of a negative number is negative or zero, hence the addition: -126
    // becomes 2, and so does 130.
    return ((source % 128) + 128) % 128;
}

} // namespace

int MapCaseCode(int Source, int Target, int Code, bool FeatureFlag, int ValueA, int ValueB, int Fallback) {
    const int source = sourceLanguage(Source);
    if (source == LanguageEnglish) {
        // This route ignores Code and FeatureFlag. Fallback is the key and has to lie in 0-34 to
        // find a cell.
        const int code = englishCaseCode(Fallback, Target, ValueB);
        if (isRomanceTarget(Target)) return adjustRomance(Target, code, ValueA);
        if (Target == LanguageHungarian) return adjustHungarian(code, ValueA);
        return code;
    }
    // Fallback has two roles: it is the key when Code is not positive, and it is also the answer
    // of a rule marked "fallback".
    const int key = Code > 0 ? Code : Fallback;
    // Between Polish and Russian the key itself is the answer and no table is read. The exception
    // is 79, which becomes 7 for Polish, also when it comes from Fallback.
    if (source == LanguagePolish && Target == LanguageRussian) return key;
    if (source == LanguageRussian && Target == LanguagePolish) return key == 79 ? 7 : key;
    const std::optional<int> code = lookUpPair(source, Target, key, FeatureFlag, ValueB, Fallback);
    if (!code) return 0;
    // A Hungarian target gets the table's code as it is here; its value A shift belongs to the
    // English route above.
    return isRomanceTarget(Target) ? adjustRomance(Target, *code, ValueA) : *code;
}

int MapCaseCodeDefault(int Source, int Target, int Fallback, int ValueB) {
    // Value A 0 switches off the shifts for Romance and Hungarian targets, while value B still
    // chooses between variants.
    return MapCaseCode(Source, Target, 0, false, 0, ValueB, Fallback);
}

int MapCaseCodePolishGerman(int Code, int Fallback) {
    const int key = Code > 0 ? Code : Fallback;
    // The table read has German as source and Polish as target. With the flag false and value B 0,
    // neither kind of variant code can be chosen.
    return lookUpPair(LanguageGerman, LanguagePolish, key, false, 0, Fallback).value_or(0);
}

int MapCaseCodePolishEnglish(int Key, int ValueB) {
    // No shift by value A is needed, because Polish is neither a Romance target nor Hungarian.
    return englishCaseCode(Key, LanguagePolish, ValueB);
}

int MapFormCode(int Source, int Target, int Code, const FeatureSet& Features) {
    const int source = sourceLanguage(Source);
    const bool person = Features.test(FeaturePerson);
    // Branches on the source, then on the target. Some branches answer -1 for a code they do not
    // list, others a default of 1, and a pair without a branch hands back the code itself,
    // whatever its value.
    switch (source) {
    case LanguagePolish:
        if (Target == LanguageEnglish) {
            switch (Code) {
            case 0:
            case 2: return 0;
            case 1:
            case 4: return 4;
            case 3: return person ? 3 : 4;
            default: return -1;
            }
        }
        if (isFisp(Target)) {
            if ((Code >= 0 && Code <= 2) || (Code >= 4 && Code <= 6)) return 1;
            return Code == 3 ? 2 : -1;
        }
        if (Target == LanguageRussian) {
            switch (Code) {
            case 0:
            case 6: return 0;
            case 1:
            case 2:
            case 5: return 1;
            case 3: return 3;
            case 4: return 4;
            default: return -1;
            }
        }
        return Code;
    case LanguageEnglish:
        if (Target == LanguagePolish) return Code == 0 || Code == 1 || Code == 3 || Code == 4 ? Code : -1;
        if (Target == LanguageGerman) {
            switch (Code) {
            case 0:
            case 1: return 1;
            case 3: return 2;
            case 4: return 3;
            default: return -1;
            }
        }
        // Unlisted codes become 1 here, while the Polish and German targets above give -1 for
        // them.
        if (isFisp(Target)) return Code == 3 ? 2 : Code == 4 ? 4 : 1;
        return Code;
    case LanguageGerman:
        // Targets below 2, negative ones included, share this answer: 2 gives 3, 3 gives 4, 10
        // gives 0, and other codes such as 7 give 1.
        if (Target < 2) return Code == 2 ? 3 : Code == 3 ? 4 : Code == 10 ? 0 : 1;
        if (isFisp(Target)) return Code == 2 ? 2 : 1;
        return Code;
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese:
        if (Target == LanguagePolish) {
            switch (Code) {
            case 0:
            case 1: return 1;
            case 2: return 3;
            case 4: return 4;
            case 10: return 0;
            default: return -1;
            }
        }
        if (Target == LanguageEnglish) {
            switch (Code) {
            // With the person feature codes 1, 2 and 3 give 0, 3 and 0; without it they give 1, 4
            // and 4.
            case 1: return person ? 0 : 1;
            case 2: return person ? 3 : 4;
            case 3: return person ? 0 : 4;
            case 4: return 4;
            case 10: return 0;
            default: return -1;
            }
        }
        if (Target == LanguageGerman) return Code == 2 ? 2 : Code == 4 ? 3 : 1;
        return Code;
    case LanguageRussian:
        if (Target == LanguagePolish) {
            // Not the exact reverse of Polish to Russian: there 2 becomes 1, while here 2 becomes
            // 3.
            switch (Code) {
            case 0:
            case 6: return 0;
            case 1:
            case 5: return 1;
            case 2:
            case 3: return 3;
            case 4: return 4;
            default: return -1;
            }
        }
        return Code;
    default: return Code;
    }
}

int PairFormAdjustment(int Source, int Target, int Value) {
    const int source = sourceLanguage(Source);
    // Keeps 2 and turns other values into 0. Only the source is folded; the target is compared as
    // given.
    const int sameTwo = Value == 2 ? 2 : 0;
    const auto targetIn = [Target](std::initializer_list<int> targets) {
        for (int target : targets)
            if (Target == target) return true;
        return false;
    };
    switch (source) {
    case LanguagePolish:
        if (targetIn({LanguageEnglish, LanguageFrench, LanguageItalian, LanguageSpanish, LanguagePortuguese,
                      LanguageRussian}))
            return Value >= 2 && Value <= 4 ? 2 : 0;
        // German keeps 3 apart, where the targets above merge 2, 3 and 4 into 2.
        if (Target == LanguageGerman) return Value == 2 || Value == 4 ? 2 : Value == 3 ? 3 : 0;
        return 0;
    case LanguageEnglish:
        if (targetIn({LanguageGerman, LanguageFrench, LanguageSpanish, LanguagePortuguese})) return sameTwo;
        if (Target == LanguageItalian) return Value == 2 ? 2 : Value == 3 ? 3 : 0;
        return 0;
    case LanguageGerman:
        if (Target == LanguageItalian) return Value == 1 ? 3 : Value == 2 || Value == 3 ? 2 : 0;
        if (targetIn({LanguageEnglish, LanguageFrench, LanguageSpanish, LanguagePortuguese, LanguageRussian}))
            return Value == 2 || Value == 3 ? 2 : 0;
        return 0;
    case LanguageFrench:
    case LanguageItalian:
        if (Target == LanguagePolish) return Value == 2 ? 3 : 0;
        if (Target == LanguageEnglish) return sameTwo;
        // Has to stand before the Italian test: an Italian source with an Italian target would
        // otherwise get 2 or 3 instead of 0.
        if (Target == source) return 0;
        if (Target == LanguageItalian) return Value == 2 ? 2 : Value == 3 ? 3 : 0; // from French
        if (targetIn({LanguageGerman, LanguageFrench, LanguageSpanish, LanguagePortuguese, LanguageRussian}))
            return sameTwo;
        return 0;
    case LanguageSpanish:
    case LanguagePortuguese:
        if (targetIn({LanguageEnglish, LanguageGerman, LanguageFrench})) return sameTwo;
        if (Target == LanguageItalian) return Value == 2 ? 2 : Value == 3 ? 3 : 0;
        // Between these two languages the value passes through, so the result is not limited to 0,
        // 2 and 3.
        if (targetIn({LanguageSpanish, LanguagePortuguese})) return Value;
        return 0;
    case LanguageRussian:
        if (targetIn({LanguageEnglish, LanguageGerman, LanguageFrench, LanguageItalian, LanguageSpanish,
                      LanguagePortuguese}))
            return sameTwo;
        return 0;
    case LanguageChinese:
    case LanguageJapanese: return Target == LanguageEnglish && Value == 1 ? 2 : 0;
    default: return 0;
    }
}

int PairNeedsSpecialForm(int /*Source*/, int /*Target*/, int /*Value*/) {
    return 0;
}

int AdjustCodeEnglishHungarian(int Source, int Target, int Code) {
    if (sourceLanguage(Source) != LanguageEnglish || Target != LanguageHungarian) return Code;
    return Code == 3 ? 3 : Code == 4 ? 2 : 1;
}

int FormCodeForType(int Type, int Kind) {
    // Type goes before Kind: type 2 with kind 3 gives 2, while type 5 with kind 3 gives 33.
    if (Type == 1) return 31;
    if (Type == 2) return 2;
    switch (Kind) {
    case 1: return 30;
    case 2: return 32;
    case 3: return 33;
    default: return 0;
    }
}

QString GenderLetterForLanguage(int Language, int GenderType) {
    if (isFisp(Language)) {
        switch (GenderType) {
        case 1: return QStringLiteral("m");
        case 2: return QStringLiteral("f");
        case 3: return QStringLiteral("mf");
        default: return QString();
        }
    }
    // The numbers are read differently from the branch above: 3 is "mf" there but "f" here, and 0
    // gives "m" here but nothing there.
    if (Language == LanguageRussian) {
        switch (GenderType) {
        case 0:
        case 1: return QStringLiteral("m");
        case 2:
        case 3: return QStringLiteral("f");
        case 4: return QStringLiteral("n");
        default: return QString();
        }
    }
    return QString();
}

int HungarianCaseSuffixCode(QStringView Suffix) {
    // Whole suffixes are compared, so the order of entries does not matter and "be" does not catch
    // "ben". Both "t" and "4" give 2, and no entry gives 15.
    static const std::pair<const char16_t*, int> suffixes[] = {
        {u"t", 2},    {u"4", 2},   {u"nek", 3},   {u"vel", 4},     {u"n", 5},     {u"re", 6},   {u"ről", 7},
        {u"hez", 8},  {u"nél", 9}, {u"től", 10},  {u"be", 11},     {u"ben", 12},  {u"ből", 13}, {u"ig", 14},
        {u"ért", 16}, {u"vé", 17}, {u"képp", 18}, {u"képpen", 19}, {u"ként", 20}, {u"kor", 21}, {u"ül", 22},
    };
    for (const auto& [suffix, code] : suffixes)
        if (Suffix == QStringView(suffix)) return code;
    return 0;
}

} // namespace wf
