/*
 * Loads the affix rule tables from embedded resources, hands out single rules by language,
 * partner, kind and number, and generates the stem spellings to look up for them. A request
 * becomes a table name, the name an entry of one static list, and the entry reads its rows once,
 * on first use, into rules that stay unchanged in memory. Row numbers are the rule numbers callers
 * pass, so loading insists on an unbroken sequence. The stem functions hold no state: they turn a
 * cut stem into an ordered list, and a rule's variant bits choose among them.
 */
#include "dictionary/rules/affix_rules.h"

#include "foundation/text/case_patterns.h"
#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/text/list_set_routines.h"

#include <QHash>

#include <array>
#include <atomic>
#include <mutex>
#include <span>
#include <utility>

namespace wf {

namespace {

// Sets one bit per listed number, so "3,4" with size 16 gives 0x18. A number of size or more fails
// the whole text, and bits may then hold the numbers before it.
bool parseBits(const QString& text, int size, quint64& bits) {
    bits = 0;
    QList<int> numbers;
    if (!ParseNumberList(text, numbers)) return false;
    for (int n : numbers) {
        if (n >= size) return false;
        bits |= quint64(1) << n;
    }
    return true;
}

// Accepts decimal, or hexadecimal after a lower-case "0x": "0x18" gives 24. Both limits are
// inclusive and may reach beyond a byte, as the gender field does with -1 to 1000. The value is
// written even when the result is false, so it counts only together with the result.
bool parseByte(QStringView text, int low, int high, int& value) {
    bool ok = false;
    value = text.startsWith(u"0x") ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok);
    return ok && value >= low && value <= high;
}

// LanguageIndexByCode, with the answers for the few codes of the tables' text keys kept: a table names
// the same languages row after row.
int languageOfTextKey(QStringView code) {
    struct Known {
        QString Code;
        int Language = -1;
    };
    // Each thread has its own list, so no lock is needed. Unknown codes are kept too, as -1; once
    // all 20 places are taken, further codes are looked up anew each time.
    thread_local std::array<Known, 20> known;
    thread_local std::size_t count = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (known[i].Code == code) return known[i].Language;
    const int language = LanguageIndexByCode(code, -1);
    if (count < known.size()) known[count++] = {code.toString(), language};
    return language;
}

// The texts of one rendering slot kind ("before", "after", ...) by target language.
std::array<QString, 17>* textSlots(TSimulatedData& rule, QStringView kind) {
    if (kind == u"before") return &rule.TextBefore;
    if (kind == u"after") return &rule.TextAfter;
    if (kind == u"wordsbefore") return &rule.WordsBefore;
    if (kind == u"wordsafter") return &rule.WordsAfter;
    return nullptr;
}

// Table names by language, kind and (for Polish prefix rules) partner language.
QString tableName(int language, int partner, int kind) {
    // Indexed by language number, so the order must follow the language constants. The empty entry
    // keeps the later names in their places, and the test below returns before Dutch is looked up.
    static const char* const suffixNames[] = {"polish",  "english",    "german", "french",  "italian",
                                              "spanish", "portuguese", "",       "russian", "hungarian"};
    if (language < 0 || language > LanguageHungarian || language == LanguageDutch) return {};
    const QString lang = QString::fromLatin1(suffixNames[language]);
    switch (kind) {
    case AffixKindSuffix: return lang + QStringLiteral("_suffix");
    case AffixKindEnding:
        if (language == LanguageGerman || language == LanguageHungarian)
            return lang + QStringLiteral("_ending");
        return {};
    case AffixKindDegree:
        if (language == LanguageGerman) return lang + QStringLiteral("_degree");
        return {};
    case AffixKindPrefix:
        if (language == LanguagePortuguese) return {};
        if (language == LanguagePolish) {
            switch (partner) {
            case LanguageEnglish:
            case LanguageGerman:
            case LanguageFrench:
            case LanguageItalian:
            case LanguageSpanish:
            case LanguageRussian:
                return QStringLiteral("polish_prefix_") + QString::fromLatin1(suffixNames[partner]);
            default: return {};
            }
        }
        return lang + QStringLiteral("_prefix");
    default: return {};
    }
}

// The tables, each read the first time a dictionary asks for it: a program that translates one pair reads
// the few tables of its source language and leaves the others unread.
struct AffixTable {
    const char* Name;
    std::once_flag Read{};
    QList<TSimulatedData> Rules{};
    QStringList Problems{};
};

std::span<AffixTable> affixTables() {
    static AffixTable tables[] = {
        {"polish_suffix"},         {"polish_prefix_english"}, {"polish_prefix_german"},
        {"polish_prefix_french"},  {"polish_prefix_italian"}, {"polish_prefix_spanish"},
        {"polish_prefix_russian"}, {"english_suffix"},        {"english_prefix"},
        {"german_suffix"},         {"german_ending"},         {"german_prefix"},
        {"german_degree"},         {"french_suffix"},         {"french_prefix"},
        {"italian_suffix"},        {"italian_prefix"},        {"spanish_suffix"},
        {"spanish_prefix"},        {"portuguese_suffix"},     {"russian_suffix"},
        {"russian_prefix"},        {"hungarian_suffix"},      {"hungarian_ending"},
        {"hungarian_prefix"}};
    return tables;
}

// Reads the table on the first call; threads arriving meanwhile wait in call_once until the rules
// are complete. Later calls only read, so the returned list needs no lock.
const QList<TSimulatedData>& rulesOf(AffixTable& table) {
    std::call_once(table.Read, [&table] {
        const QString path = QStringLiteral(":/dictionary/rules/affix_rules/") +
                             QString::fromLatin1(table.Name) + QStringLiteral(".tsv");
        table.Rules = ReadAffixRuleTable(path, table.Problems);
    });
    return table.Rules;
}

// Gives null both for a combination without a name and for a name missing from the list, so a new
// table needs an entry in affixTables as well as a name from tableName.
AffixTable* findRuleTable(int language, int partner, int kind) {
    const QString name = tableName(language, partner, kind);
    if (name.isEmpty()) return nullptr;
    for (AffixTable& table : affixTables())
        if (name == QLatin1StringView(table.Name)) return &table;
    return nullptr;
}

// The analysis asks for every rule of a table in turn: the table of each language, partner and kind is
// found once.
const QList<TSimulatedData>* ruleTable(int language, int partner, int kind) {
    constexpr int Kinds = 4;
    // Numbers outside the slot array take the slow search instead of being refused: only Polish
    // prefix rules look at the partner, so the German suffix table is still found with partner -1.
    if (language < 0 || language >= LanguageCount || partner < 0 || partner >= LanguageCount || kind < 0 ||
        kind >= Kinds) {
        AffixTable* table = findRuleTable(language, partner, kind);
        return table ? &rulesOf(*table) : nullptr;
    }
    // Each combination is looked up when first asked for (a program asks for a few of them); a
    // combination without a table is remembered as the empty marker. Threads that race store the same
    // answer.
    static AffixTable noTable{""};
    static std::array<std::atomic<AffixTable*>, std::size_t(LanguageCount * LanguageCount * Kinds)>
        resolved{};
    std::atomic<AffixTable*>& slot =
        resolved[std::size_t((language * LanguageCount + partner) * Kinds + kind)];
    AffixTable* table = slot.load(std::memory_order_acquire);
    if (!table) {
        table = findRuleTable(language, partner, kind);
        if (!table) table = &noTable;
        slot.store(table, std::memory_order_release);
    }
    return table != &noTable ? &rulesOf(*table) : nullptr;
}

bool isVowel(QChar c) {
    return QStringView(u"aeiouyéAEIOUYÉ").contains(c);
}

} // namespace

bool HasNounClass(const WordClassSet& classes) {
    static const WordClassSet nouns = [] {
        WordClassSet set;
        for (size_t c = 1; c <= 49; ++c)
            set.set(c);
        return set;
    }();
    return (classes & nouns).any();
}

namespace {

// ParseAffixRuleFields into a rule with no fields set.
bool parseRuleFields(std::span<const QString> fields, TSimulatedData& rule, QString& error) {
    // Stops at the first bad field; what earlier fields set stays in the rule. A repeated key
    // overwrites the earlier value, except features, whose numbers add up.
    for (const QString& field : fields) {
        if (field.isEmpty()) continue;
        const qsizetype eq = field.indexOf(u'=');
        // Only the first "=" splits the field, so "classmap=2=1,3=1" has the key classmap and the
        // value "2=1,3=1". A leading "=" leaves no key and is refused like a missing one.
        if (eq <= 0) {
            error = QStringLiteral("field without key: ") + field;
            return false;
        }
        // The key is compared in place; the value becomes a text of its own where the rule keeps it.
        const QStringView key = QStringView(field).left(eq);
        const QStringView value = QStringView(field).mid(eq + 1);
        int number = 0;
        quint64 bits = 0;
        bool ok = true;
        if (key == u"rules")
            rule.EndingRules = value.toString();
        else if (key == u"any")
            rule.AffixList = value.toString();
        else if (key == u"affix")
            rule.Affix = value.toString();
        else if (key == u"restore")
            rule.RestoreText = value.toString();
        else if (key == u"classmap")
            rule.ClassMap = value.toString();
        else if (key == u"classes")
            rule.BaseClasses = ParseByteSet(value.toString());
        else if (key == u"secondclasses")
            rule.BaseSecondClasses = ParseByteSet(value.toString());
        else if (key == u"needs") {
            ok = parseBits(value.toString(), 16, bits);
            rule.RequiredFlags = std::bitset<16>(bits);
        } else if (key == u"flags") {
            ok = parseBits(value.toString(), 32, bits);
            rule.AddedFlags = std::bitset<32>(bits);
        } else if (key == u"features") {
            QList<int> numbers;
            ok = ParseNumberList(value.toString(), numbers);
            for (int n : numbers) {
                if (n > 255)
                    ok = false;
                else
                    rule.AddedFeatures.set(size_t(n));
            }
        } else if (key == u"variants") {
            ok = parseByte(value, 0, 255, number);
            rule.VariantFlags = quint8(number);
        } else if (key == u"class") {
            ok = parseByte(value, 0, 255, number);
            rule.NewClass = quint8(number);
        } else if (key == u"class+") {
            ok = parseByte(value, 0, 255, number);
            rule.ClassDelta = quint8(number);
        } else if (key == u"secondclass") {
            ok = parseByte(value, 0, 255, number);
            rule.NewSecondClass = quint8(number);
        } else if (key == u"secondclass+") {
            ok = parseByte(value, 0, 255, number);
            rule.SecondClassDelta = quint8(number);
        } else if (key == u"gender") {
            ok = parseByte(value, -1, 1000, number);
            rule.GenderCode = number;
        } else if (key == u"degree") {
            ok = parseByte(value, 0, 2, number);
            rule.Degree = number;
        } else {
            // What is left must be a text key such as "before.xx": the part before the dot picks
            // the array, the code after it the language.
            const qsizetype dot = key.indexOf(u'.');
            std::array<QString, 17>* textArray = dot > 0 ? textSlots(rule, key.left(dot)) : nullptr;
            const int language = dot > 0 ? languageOfTextKey(key.mid(dot + 1)) : -1;
            if (!textArray || language < 0 || language >= LanguageCount) {
                error = QStringLiteral("unknown key: ") + key.toString();
                return false;
            }
            (*textArray)[size_t(language)] = value.toString();
        }
        if (!ok) {
            error = QStringLiteral("bad value: ") + field;
            return false;
        }
    }
    return true;
}

} // namespace

bool ParseAffixRuleFields(const QStringList& fields, TSimulatedData& rule, QString& error) {
    // Clears whatever the caller's rule held, so no field of an earlier row shows through.
    rule = TSimulatedData();
    return parseRuleFields(fields, rule, error);
}

QList<TSimulatedData> ReadAffixRuleTable(const QString& resourcePath, QStringList& problems) {
    QList<TSimulatedData> rules;
    const QList<QStringList> rows = ReadDataTable(resourcePath);
    rules.reserve(rows.size());
    for (const QStringList& row : rows) {
        bool ok = false;
        const int number = row.value(0).toInt(&ok);
        // Rows must count 1, 2, 3 without gaps, because GetAffixRule finds a rule by its place. A
        // rejected row doesn't advance the count: after rows 1 and 2, a row 4 is refused, and so
        // is 5, since 3 is still expected.
        if (!ok || number != rules.size() + 1) {
            problems.append(resourcePath + QStringLiteral(": row out of sequence: ") + row.value(0));
            continue;
        }
        // The rule is read in its place in the list, from the row's fields after the number.
        TSimulatedData& rule = rules.emplace_back();
        QString error;
        // A number was read from the first field, so there is one for subspan to skip. A rule with
        // a bad field stays in the list, partly filled, which keeps the later numbers in step.
        if (!parseRuleFields(std::span<const QString>(row).subspan(1), rule, error))
            problems.append(resourcePath + QStringLiteral(" row ") + QString::number(number) +
                            QStringLiteral(": ") + error);
    }
    return rules;
}

QStringList AffixTableProblems() {
    QStringList problems;
    for (AffixTable& table : affixTables()) {
        // The load fills Problems, so it must come before the line that collects them. The call
        // therefore reads every table not read so far.
        rulesOf(table);
        problems << table.Problems;
    }
    return problems;
}

// Each bit is 1 shifted left by the kind: 0x05 is suffix (0x01) plus prefix (0x04), and German's
// 0x0F is all four. The masks must agree with the names tableName gives; Polish has prefix rules
// only for the partners listed there.
int AffixRuleKinds(int language, int partner) {
    switch (language) {
    case LanguagePolish:
        return (partner >= LanguageEnglish && partner <= LanguageSpanish) || partner == LanguageRussian
                   ? 0x05
                   : 0x01;
    case LanguageEnglish:
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguageRussian: return 0x05;
    case LanguageGerman: return 0x0F;
    case LanguagePortuguese: return 0x01;
    case LanguageHungarian: return 0x07;
    default: return 0;
    }
}

int AffixRuleCount(int language, int partner, int kind) {
    const QList<TSimulatedData>* table = ruleTable(language, partner, kind);
    return table ? int(table->size()) : 0;
}

const TSimulatedData& EmptyAffixRule() {
    static const TSimulatedData empty;
    return empty;
}

const TSimulatedData& GetAffixRule(int language, int partner, int kind, int i) {
    const QList<TSimulatedData>* table = ruleTable(language, partner, kind);
    if (!table || i < 1 || i > table->size()) return EmptyAffixRule();
    return table->at(i - 1);
}

// Only rules that cross between noun and other classes change the case. With a noun among the base
// classes and a new class of 50 or more, "freund" becomes "Freund"; with no noun base and a new
// class from 1 to 49, an upper-case first letter is lowered. New class 0 leaves the stem alone.
void AdjustGermanStemCase(int language, int /*partner*/, QString& stem, const TSimulatedData& rule) {
    if (language != LanguageGerman || stem.isEmpty()) return;
    const bool nounBase = HasNounClass(rule.BaseClasses);
    if (nounBase && rule.NewClass >= 50 && stem.at(0).isLower())
        stem = CapitalizeText(stem, true);
    else if (!nounBase && rule.NewClass >= 1 && rule.NewClass <= 49 && stem.at(0).isUpper())
        stem = LowerFirstChar(stem);
}

// Unless the last letter is doubled, the form with e comes first when a vowel is followed by a
// last letter other than a vowel, w, x or y: "mak" gives make before mak, but "walk" has l before
// its k and gives walk, walke.
QStringList EnglishStemVariants(const QString& stem) {
    if (stem.size() < 2) return {};
    const QChar last = stem.back();
    const QChar before = stem.at(stem.size() - 2);
    if (last.isLetter() && last.toLower() == before.toLower())
        return {stem.left(stem.size() - 1), stem, stem + u'e'};
    if (QStringView(u"wxyWXYaeiouyéAEIOUYÉ").contains(last) || !isVowel(before)) return {stem, stem + u'e'};
    return {stem + u'e', stem};
}

QStringList EnglishStemVariantsY(const QString& stem) {
    if (stem.size() < 2) return {};
    const QChar last = stem.back();
    const QChar before = stem.at(stem.size() - 2);
    if (last.toLower() != before.toLower() && last == u'i')
        return {stem.left(stem.size() - 1) + u'y', stem + u'e', stem};
    return EnglishStemVariants(stem);
}

QStringList EnglishPluralStemVariants(const QString& stem) {
    if (stem.size() < 2 || stem.back().toLower() == u's') return {};
    QStringList list{stem};
    if (stem.back().toLower() == u'e') {
        const QString withoutE = stem.left(stem.size() - 1);
        list.append(withoutE);
        if (!withoutE.isEmpty() && withoutE.back().toLower() == u'i') {
            const bool upper = withoutE.back().isUpper();
            list.append(withoutE.left(withoutE.size() - 1) + (upper ? u'Y' : u'y'));
        }
    }
    return list;
}

QStringList FrenchGraveVariant(const QString& stem) {
    // Only the last é changes: "célébr" gives "célèbr". The stem itself isn't part of the result.
    const qsizetype at = stem.lastIndexOf(u'é');
    if (at < 0) return {};
    QString variant = stem;
    variant[at] = u'è';
    return {variant};
}

// Works on the last vowel of each item: an umlaut there loses its dots, and "äu" counts as one
// vowel, so "häus" gives "haus". When the last vowel is a plain one, as the e in "bücher", nothing
// is added. The count is taken before the loop so that added items aren't processed in turn.
void AddUnumlautedVariants(QStringList& list) {
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        QString item = list.at(i);
        qsizetype at = item.size() - 1;
        while (at >= 0 && !QStringView(u"aäeoöuüiyAÄEOÖUÜIY").contains(item.at(at)))
            --at;
        if (at < 0) continue;
        bool changed = true;
        switch (item.at(at).unicode()) {
        case u'ä': item[at] = u'a'; break;
        case u'ö': item[at] = u'o'; break;
        case u'ü': item[at] = u'u'; break;
        case u'Ä': item[at] = u'A'; break;
        case u'Ö': item[at] = u'O'; break;
        case u'Ü': item[at] = u'U'; break;
        case u'u':
        case u'U':
            changed = at > 0 && (item.at(at - 1) == u'ä' || item.at(at - 1) == u'Ä');
            if (changed) item[at - 1] = item.at(at - 1) == u'ä' ? u'a' : u'A';
            break;
        default: changed = false;
        }
        if (changed) list.append(item);
    }
}

void AddFinalEVariants(QStringList& list) {
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& item = list.at(i);
        // The item is a reference into the list being extended; it must not be used after the
        // append, which can move the elements.
        if (!item.endsWith(u'e') && !item.endsWith(u'E')) list.append(item + u'e');
    }
}

// At most one of the English and French bits takes effect, the first in the order tested. The
// German bits then extend whatever list there is, unumlauting first, so that the e is added to
// both forms: 0x18 on "häus" gives häus, haus, häuse, hause.
QStringList StemCandidates(const QString& stem, quint8 variantFlags) {
    QStringList list;
    if (variantFlags & VariantEnglish)
        list = EnglishStemVariants(stem);
    else if (variantFlags & VariantEnglishY)
        list = EnglishStemVariantsY(stem);
    else if (variantFlags & VariantEnglishPlural)
        list = EnglishPluralStemVariants(stem);
    else if (variantFlags & VariantFrenchGrave)
        list = FrenchGraveVariant(stem);
    else
        list = QStringList{stem};
    if (variantFlags & VariantGermanUnumlauted) AddUnumlautedVariants(list);
    if (variantFlags & VariantGermanFinalE) AddFinalEVariants(list);
    return list;
}

} // namespace wf
