/*
 * Interprets the numeric word types of the dictionary, whose meaning depends on the language. One
 * function per language, or group of close languages, maps a type to a category; other functions
 * give the set of possible categories, verb-form flags, a default type and the form slots.
 * Ambiguous English types can be narrowed to one reading or reduced by it. The default types and
 * form slots come from resource tables loaded on first use, while the number ranges are written in
 * code. Ranges changed in one function usually have counterparts in the others.
 */
#include "dictionary/grammar/word_types.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace wf {

namespace {

// Both ends belong to the range.
constexpr bool in(int t, int low, int high) {
    return t >= low && t <= high;
}

bool isOneOf(int t, std::initializer_list<int> values) {
    for (int v : values)
        if (t == v) return true;
    return false;
}

CategorySet categories(std::initializer_list<int> members) {
    CategorySet set;
    for (int m : members)
        set.set(size_t(m));
    return set;
}

// Russian verb types: 1-7, 11, 12, 14-18, 20-33, 35, 36, 38-86, 88-99, 121-150, 179.
constexpr std::array<bool, 256> russianVerbTypes = [] {
    // Built at compile time. All entries start false, so the gaps between the marked ranges, such
    // as 34, 37 and 87, are not verbs.
    std::array<bool, 256> table{};
    auto mark = [&table](int low, int high) {
        for (int t = low; t <= high; ++t)
            table[t] = true;
    };
    mark(1, 7);
    mark(11, 12);
    mark(14, 18);
    mark(20, 33);
    mark(35, 36);
    mark(38, 86);
    mark(88, 99);
    mark(121, 150);
    mark(179, 179);
    return table;
}();

// The closed word types 160 .. 170 that Polish and Russian number alike; 0 for any other type.
int categoryOfClosedTypes(int t) {
    switch (t) {
    case 160: return 4;
    case 161: return 5;
    case 162: return 6;
    case 163: return 10;
    case 164: return 7;
    case 168: return 3;
    case 169: return 12;
    case 170: return 26;
    default: return 0;
    }
}

int categoryPolish(int t) {
    // Types that no test claims, including the noun range 181 to 250, end at 0 through the shared
    // helper.
    if (in(t, 1, 99)) return 1;
    if (in(t, 100, 150)) return 2;
    // 165 is added here and not in the shared helper, because Russian does not give it category 9.
    if (in(t, 151, 159) || t == 165) return 9;
    return categoryOfClosedTypes(t);
}

int categoryEnglish(int t) {
    // Category 15 marks a type with several readings. WordTypeFeatures lists the separate
    // categories of these types, except for 97, which keeps 15.
    if (in(t, 2, 6) || in(t, 8, 14) || t == 17 || in(t, 23, 27) || t == 81 || in(t, 95, 97)) return 15;
    if (isOneOf(t, {21, 28, 29})) return 2;
    if (t == 22) return 11;
    if (isOneOf(t, {31, 32, 35, 41, 56, 57}) || in(t, 51, 53)) return 1;
    // Some types here can be read as 4 or 8, but this function must name one: 105 gives 8 and 106
    // gives 4, while WordTypeFeatures gives both categories for each.
    if (isOneOf(t, {80, 104, 105}) || in(t, 116, 130)) return 8;
    if (t == 82 || in(t, 101, 103) || in(t, 106, 115)) return 4;
    switch (t) {
    case 86: return 7;
    case 87: return 10;
    case 90: return 5;
    case 91: return 6;
    case 98:
    case 250:
    case 251: return 12;
    case 99: return 3;
    case 252: return 26;
    case 253: return 24;
    default: return 0;
    }
}

int categoryGerman(int t) {
    // The range stops at 80 and 90 is added singly, so 81 to 89 fall through to 0.
    if (in(t, 50, 80) || t == 90) return 2;
    if (in(t, 98, 200)) return 1;
    if (in(t, 201, 209)) return 9;
    if (in(t, 210, 230) || t == 246 || t == 247) return 8;
    if (in(t, 231, 238)) return 4;
    switch (t) {
    case 241: return 5;
    case 242: return 6;
    case 243: return 10;
    case 244: return 7;
    case 250:
    case 252:
    case 253: return 3;
    case 251: return 26;
    case 255: return 12;
    default: return 0;
    }
}

int categoryFrench(int t) {
    // 210 and 215 lie next to the ranges of category 4 below, which leave exactly these two
    // numbers out.
    if (in(t, 31, 49) || t == 210 || t == 215) return 8;
    if (in(t, 50, 79)) return 2;
    if (in(t, 80, 205)) return 1;
    if (in(t, 211, 214) || in(t, 216, 235)) return 4;
    switch (t) {
    case 241: return 5;
    case 242: return 6;
    case 243: return 10;
    case 244: return 7;
    case 245: return 9;
    case 250: return 3;
    case 252: return 26;
    case 255: return 12;
    default: return 0;
    }
}

// Italian, Spanish and Portuguese; Italian has a shorter verb range and no 251, 252, 255.
int categoryItalianSpanish(int t, bool italian) {
    if (in(t, 31, 49) || t == 216) return 8;
    if (in(t, 50, 79)) return 2;
    // 197 and 198 are verbs in Spanish and Portuguese, but in Italian they match nothing and give
    // 0.
    if (in(t, 80, italian ? 196 : 198)) return 1;
    if (in(t, 201, 210)) return 4;
    switch (t) {
    case 211:
    case 221: return 5;
    case 212: return 6;
    case 213: return 10;
    case 214: return 7;
    case 215: return 9;
    case 250: return 3;
    default: break;
    }
    // Italian ends here, so 251, 252 and 255 give 0 for it.
    if (italian) return 0;
    switch (t) {
    case 251: return 24;
    case 252: return 26;
    case 255: return 12;
    default: return 0;
    }
}

int categoryDutch(int t) {
    if (in(t, 0, 6)) return 0;
    if (in(t, 40, 71)) return 2;
    if (in(t, 80, 183) || in(t, 200, 208)) return 1;
    if (in(t, 220, 223)) return 4;
    if (t == 230) return 18;
    if (t == 231) return 5;
    // Unlisted Dutch types give 13. Hungarian, Chinese and Japanese do the same, while the other
    // languages fall back to 0, so here the nouns need a test of their own.
    return 13;
}

int categoryRussian(int t) {
    if (in(t, 181, 250)) return 0;
    if (in(t, 100, 120) || t == 171 || t == 172) return 2;
    if (in(t, 151, 159)) return 9;
    // The size test must stand first: a type can be as large as 65535 and the table has 256
    // entries.
    if (t < 256 && russianVerbTypes[t]) return 1;
    return categoryOfClosedTypes(t);
}

int categoryHungarian(int t) {
    if (in(t, 20, 29)) return 0;
    if (in(t, 30, 39)) return 2;
    if (in(t, 40, 49)) return 9;
    if (in(t, 50, 59)) return 4;
    // The gaps 87 to 89 and 97 to 99 are not verbs and reach the default 13.
    if (in(t, 60, 86) || in(t, 90, 96) || in(t, 100, 106)) return 1;
    if (in(t, 110, 116) || in(t, 119, 126) || t == 201) return 21;
    if (in(t, 130, 139)) return 8;
    if (in(t, 140, 149)) return 23;
    switch (t) {
    case 202: return 6;
    case 203: return 7;
    case 204: return 10;
    case 208: return 3;
    case 209: return 22;
    default: return 13;
    }
}

int categoryChinese(int t) {
    // Types are matched one by one, not by range, so a number between two listed ones, such as 35,
    // gives 13.
    switch (t) {
    case 30: return 0;
    case 40: return 11;
    case 50: return 26;
    case 60: return 2;
    case 70: return 3;
    case 80: return 30;
    case 90:
    case 100:
    case 110:
    case 120: return 1;
    case 130:
    case 140: return 4;
    case 141: return 29;
    case 150:
    case 160: return 9;
    case 170: return 23;
    case 180:
    case 181: return 8;
    case 190: return 6;
    case 200: return 31;
    case 210: return 5;
    case 220: return 10;
    case 230: return 7;
    case 240: return 12;
    case 250: return 24;
    default: return 13;
    }
}

int categoryJapanese(int t) {
    switch (t) {
    case 1: return 0;
    case 5: return 4;
    case 10: return 3;
    case 11: return 9;
    case 12: return 23;
    case 15: return 8;
    case 19: return 33;
    case 91: return 6;
    case 92: return 31;
    case 93: return 10;
    case 94: return 7;
    case 95: return 12;
    case 96: return 24;
    default: break;
    }
    if (in(t, 21, 35)) return 2;
    if (in(t, 151, 166)) return 32;
    // There is no upper limit: every type above 200 counts as category 1, whereas 150 and 167 to
    // 200 give 13.
    if (in(t, 101, 149) || t > 200) return 1;
    return 13;
}

// Readings of an ambiguous English type: per category, the narrowed and the remaining type.
struct Reading {
    // The reading that is picked out of the ambiguous type.
    int category;
    // The type for this reading alone. Type 5 covers categories 0, 1 and 2; its reading 1 narrows
    // to 31.
    int narrowed;
    // The type that covers what is left. Taking reading 1 out of type 5 leaves 2, which stands for
    // categories 0 and 2.
    int remaining;
};

struct AmbiguousType {
    // Types with identical readings share one entry; a type must appear in one entry only, because
    // the search stops at the first.
    std::vector<int> types;
    std::vector<Reading> readings;
};

const std::vector<AmbiguousType>& englishAmbiguousTypes() {
    // Remaining types are often ambiguous themselves, so readings can be removed step by step:
    // type 9 without category 0 is 26, without 1 it is 25, and without 2 it is 22.
    static const std::vector<AmbiguousType> table = {
        {{2}, {{0, 1, 21}, {2, 21, 1}}},
        {{3}, {{0, 1, 22}, {11, 22, 1}}},
        {{4}, {{0, 1, 31}, {1, 31, 1}}},
        {{5}, {{0, 1, 23}, {1, 31, 2}, {2, 21, 4}}},
        {{6}, {{0, 1, 24}, {1, 31, 3}, {11, 22, 4}}},
        {{8}, {{0, 1, 25}, {2, 21, 3}, {11, 22, 2}}},
        {{9}, {{0, 1, 26}, {1, 31, 8}, {2, 21, 6}, {11, 22, 5}}},
        {{10}, {{0, 1, 52}, {1, 52, 1}}},
        {{11}, {{0, 1, 51}, {1, 51, 1}}},
        {{12}, {{0, 1, 53}, {1, 53, 1}}},
        {{13}, {{0, 1, 56}, {1, 56, 1}}},
        {{14}, {{0, 1, 57}, {1, 57, 1}}},
        {{17}, {{0, 15, 32}, {1, 32, 15}}},
        {{23}, {{1, 31, 21}, {2, 21, 31}}},
        {{24}, {{1, 31, 22}, {11, 22, 31}}},
        {{25}, {{2, 21, 22}, {11, 22, 21}}},
        {{26}, {{1, 31, 25}, {2, 21, 24}, {11, 22, 23}}},
        {{27}, {{2, 21, 99}, {3, 99, 21}}},
        // Type 113 has the same readings but is not converted.
        {{81, 105, 106, 109, 110, 115, 118, 119, 120, 121, 122, 123, 124, 125, 126, 129},
         {{4, 82, 80}, {8, 80, 82}}},
        {{95}, {{5, 90, 91}, {6, 91, 90}}},
        {{96}, {{3, 99, 95}, {5, 90, 96}, {6, 91, 96}}},
    };
    return table;
}

// The result points into the static table and stays valid; null means that the type is not
// ambiguous or lacks this reading.
const Reading* englishReading(int type, quint8 category) {
    for (const AmbiguousType& ambiguous : englishAmbiguousTypes()) {
        if (std::find(ambiguous.types.begin(), ambiguous.types.end(), type) == ambiguous.types.end())
            continue;
        for (const Reading& reading : ambiguous.readings)
            if (reading.category == category) return &reading;
        // The type was found but has no such category, and no later entry can hold it.
        return nullptr;
    }
    return nullptr;
}

// Columns of the default word type table.
int defaultTypeColumn(quint8 language) {
    // The numbers follow the column order of the data file. Italian, Spanish and Portuguese share
    // one column, so their defaults are always equal.
    switch (language) {
    case LanguagePolish: return 0;
    case LanguageEnglish: return 1;
    case LanguageGerman: return 2;
    case LanguageFrench: return 3;
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese: return 4;
    case LanguageDutch: return 5;
    case LanguageRussian: return 6;
    case LanguageHungarian: return 7;
    case LanguageChinese: return 8;
    case LanguageJapanese: return 9;
    default: return -1;
    }
}

constexpr int DefaultTypeColumns = 10;
// Lies outside the range of stored types, so a type 0 from the file still counts as a real
// default.
constexpr int NoDefaultType = -1;
using DefaultTypeTable = std::array<std::array<int, DefaultTypeColumns>, CategoryCount>;

const DefaultTypeTable& defaultTypeTable() {
    static const DefaultTypeTable table = [] {
        DefaultTypeTable result;
        // The array's integers start uninitialised, so every cell needs the marker before the file
        // is read.
        for (auto& row : result)
            row.fill(NoDefaultType);
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/grammar/default_word_types.tsv"))) {
            bool ok = false;
            // Reading through value() gives an empty text for an empty row; the conversion then
            // fails and the row is skipped without an index error.
            const uint category = row.value(0).toUInt(&ok);
            if (!ok || category >= uint(CategoryCount) || row.size() != DefaultTypeColumns + 1) continue;
            for (int column = 0; column < DefaultTypeColumns; ++column) {
                const uint type = row[column + 1].toUInt(&ok);
                // A cell that is not a number, or does not fit into 16 bits, leaves the marker or
                // an earlier value in place.
                if (ok && type <= 0xFFFF) result[category][column] = int(type);
            }
        }
        return result;
    }();
    return table;
}

// Slot rows of one word type: the first row whose genders hold the gender argument gives the slotText.
struct SlotRow {
    // When set, the gender list is not consulted and the row fits every gender.
    bool anyGender = false;
    std::vector<int> genders;
    QString slotText;
};

constexpr int SlotTypes = 256;
using SlotTable = std::array<std::vector<SlotRow>, SlotTypes>;

struct FormSlotTables {
    SlotTable polish;
    SlotTable russian;
    SlotTable german;
};

const FormSlotTables& formSlotTables() {
    static const FormSlotTables tables = [] {
        FormSlotTables result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/grammar/form_slots.tsv"))) {
            if (row.size() != 4) continue;
            SlotTable* table = row[0] == u"Polish"    ? &result.polish
                               : row[0] == u"Russian" ? &result.russian
                               : row[0] == u"German"  ? &result.german
                                                      : nullptr;
            QList<int> types;
            // An unknown language name or an unreadable type list drops the whole row.
            if (!table || !ParseNumberList(row[1], types)) continue;
            SlotRow slotRow;
            slotRow.slotText = row[3];
            if (row[2] == u"any") {
                slotRow.anyGender = true;
            } else {
                QList<int> genders;
                if (!ParseNumberList(row[2], genders)) continue;
                slotRow.genders.assign(genders.begin(), genders.end());
            }
            // Each listed type gets its own copy, appended in file order. That order decides which
            // row wins in the lookup.
            for (int type : types)
                if (type < SlotTypes) (*table)[type].push_back(slotRow);
        }
        return result;
    }();
    return tables;
}

QString slotsFromTable(const SlotTable& table, quint16 type, quint8 gender) {
    // Types can go up to 65535, but the table holds only 256 lists.
    if (type >= SlotTypes) return QString();
    for (const SlotRow& row : table[type]) {
        // A row for any gender hides all rows after it, so gender-specific rows of the same type
        // must come earlier in the file.
        if (row.anyGender) return row.slotText;
        for (int g : row.genders)
            if (g == gender) return row.slotText;
    }
    return QString();
}

} // namespace

// Types are widened to int for the range tests, and the small category numbers are narrowed back.
// A language without a table gives CategoryNone.
quint8 WordTypeCategory(quint16 type, quint8 language) {
    const int t = type;
    switch (language) {
    case LanguagePolish: return quint8(categoryPolish(t));
    case LanguageEnglish: return quint8(categoryEnglish(t));
    case LanguageGerman: return quint8(categoryGerman(t));
    case LanguageFrench: return quint8(categoryFrench(t));
    case LanguageItalian: return quint8(categoryItalianSpanish(t, true));
    case LanguageSpanish:
    case LanguagePortuguese: return quint8(categoryItalianSpanish(t, false));
    case LanguageDutch: return quint8(categoryDutch(t));
    case LanguageRussian: return quint8(categoryRussian(t));
    case LanguageHungarian: return quint8(categoryHungarian(t));
    case LanguageChinese: return quint8(categoryChinese(t));
    case LanguageJapanese: return quint8(categoryJapanese(t));
    default: return CategoryNone;
    }
}

CategorySet WordTypeFeatures(quint16 type, quint8 language) {
    const int t = type;
    // A case that finds no ambiguous type leaves the switch, and the type then gets just its
    // single category. Polish type 120 gives four categories, while type 50 gives only category 1.
    switch (language) {
    case LanguageEnglish:
        if (t == 2) return categories({0, 2});
        if (t == 3) return categories({0, 11});
        if (t == 4 || in(t, 10, 14) || t == 17) return categories({0, 1});
        if (t == 5) return categories({0, 1, 2});
        if (t == 6) return categories({0, 1, 11});
        if (t == 8) return categories({0, 2, 11});
        if (t == 9) return categories({0, 1, 2, 11});
        if (t == 23) return categories({1, 2});
        if (t == 24) return categories({1, 11});
        if (t == 25) return categories({2, 11});
        if (t == 26) return categories({1, 2, 11});
        if (t == 27) return categories({2, 3});
        // Type 113 belongs here although the reading table leaves it out, so both categories are
        // reported but conversion returns it unchanged.
        if (isOneOf(t, {81, 105, 106, 109, 110, 113, 115, 129}) || in(t, 118, 126)) return categories({4, 8});
        if (t == 95) return categories({5, 6});
        if (t == 96) return categories({3, 5, 6});
        break;
    case LanguagePolish:
        if (in(t, 100, 150)) return categories({2, 4, 8, 9});
        if (in(t, 181, 250)) return categories({0, 4, 8});
        break;
    case LanguageRussian:
        if (in(t, 100, 120) || t == 171 || t == 172) return categories({2, 4, 8, 9});
        if (in(t, 181, 250)) return categories({0, 4, 8});
        break;
    case LanguageGerman:
        if (t == 50 || t == 60) return categories({2, 3});
        if (in(t, 210, 230)) return categories({4, 8, 9});
        if (t == 246 || t == 247) return categories({4, 8});
        break;
    case LanguageSpanish:
    case LanguagePortuguese:
        if (in(t, 51, 69)) return categories({2, 8});
        break;
    default: break;
    }
    CategorySet single;
    single.set(WordTypeCategory(type, language));
    return single;
}

int ConvertWordType(int type, quint8 category, quint8 language) {
    // Only English has ambiguous types to resolve; other languages get their type back as it came.
    if (language != LanguageEnglish) return type;
    const Reading* reading = englishReading(type & 0xFFFF, category);
    // Only the low 16 bits hold the type; the upper bits are carried over. 0x10005 with category 1
    // becomes 0x1001F, that is 31 with the same upper half.
    return reading ? (type & ~0xFFFF) | reading->narrowed : type;
}

int ConvertWordTypeNumber(int type, quint8 category, quint8 language) {
    if (language != LanguageEnglish) return type;
    const Reading* reading = englishReading(type & 0xFFFF, category);
    // The counterpart of ConvertWordType: 0x10005 with category 1 becomes 0x10002 here. A type
    // without that reading comes back unchanged from both functions, so an equal result does not
    // prove that a reading was removed.
    return reading ? (type & ~0xFFFF) | reading->remaining : type;
}

// Returns 0 for no special kind, otherwise 1 to 3. WordTypeFlags uses the number as a bit
// position, so a new kind must stay below 8 and must not collide with the bits set there.
int WordTypeVerbFormKind(quint16 type, quint8 language) {
    const int t = type;
    switch (language) {
    case LanguagePolish:
        if (in(t, 53, 62)) return 1;
        if (in(t, 64, 74)) return 2;
        if (in(t, 91, 99)) return 3;
        return 0;
    case LanguageEnglish:
        // 11 and 12 are the ambiguous types whose verb readings narrow to 51 and 53, so they share
        // the kind of those two.
        if (isOneOf(t, {11, 12, 51, 53})) return 2;
        if (t == 41) return 3;
        return 0;
    case LanguageFrench:
        if (in(t, 200, 204)) return 1;
        if (in(t, 190, 199)) return 2;
        return 0;
    case LanguageItalian:
        if (isOneOf(t, {181, 182, 195, 196})) return 1;
        if (in(t, 191, 194)) return 2;
        return 0;
    case LanguageSpanish:
    case LanguagePortuguese: return in(t, 191, 199) ? 2 : 0;
    case LanguageRussian:
        if (in(t, 53, 69) || in(t, 121, 133)) return 1;
        if (in(t, 70, 86) || in(t, 134, 150)) return 2;
        if (in(t, 91, 99)) return 3;
        return 0;
    default: return 0;
    }
}

quint8 WordTypeFlags(quint16 type, quint8 language) {
    const int t = type;
    int flags = 0;
    switch (language) {
    case LanguageEnglish:
        // This list is a subset of the next one and must be tested first; otherwise its types
        // would get 0x80 without 0x40.
        if (t <= 63 && isOneOf(t, {4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57}))
            flags = 0xC0;
        else if (t <= 63 &&
                 isOneOf(t, {4, 5, 6, 9, 10, 11, 12, 13, 14, 17, 23, 24, 26, 31, 32, 35, 51, 52, 56, 57}))
            flags = 0x80;
        // Added to the value above: type 11 ends as 0x84, type 13 as 0xC4, and type 53, which is
        // in neither list, as 0x04 alone.
        if (in(t, 11, 14) || isOneOf(t, {51, 53, 56, 57})) flags |= 0x04;
        if (t == 41) flags |= 0x0A;
        break;
    case LanguageGerman:
        // 115 is cut out of the range below and gets 0x40; the next step then adds 0x04, making
        // 0x44.
        if (in(t, 98, 100) || t == 115)
            flags = 0x40;
        else if (in(t, 101, 114) || in(t, 116, 147) || t == 149)
            flags = 0x80;
        if (isOneOf(t, {109, 113, 115, 125, 135, 197, 198}) || in(t, 170, 175)) flags |= 0x04;
        if (in(t, 160, 165)) flags |= 0x02;
        break;
    case LanguageFrench:
        if (t == 80)
            flags = 0x40;
        else if (in(t, 81, 189))
            flags = 0x80;
        // Types 190 to 199 lie beyond the 0x80 range and carry only this bit, while 86 carries
        // both and gives 0x84.
        if (isOneOf(t, {86, 87, 88, 98, 99, 106, 115, 121}) || in(t, 190, 199)) flags |= 0x04;
        if (in(t, 200, 204)) flags |= 0x02;
        break;
    case LanguageItalian:
        if (t == 80)
            flags = 0x40;
        else if (in(t, 81, 179))
            flags = 0x80;
        if (isOneOf(t, {94, 95, 121, 124}) || in(t, 191, 194)) flags |= 0x04;
        if (isOneOf(t, {181, 182, 195, 196})) flags |= 0x02;
        break;
    case LanguageSpanish:
    case LanguagePortuguese:
        // 90 to 99 are taken out of the middle of the 0x80 range, so 89 and 100 get 0x80 but 95
        // gets 0x40.
        if (t == 80 || in(t, 90, 99))
            flags = 0x40;
        else if (in(t, 81, 89) || in(t, 100, 179))
            flags = 0x80;
        if (in(t, 191, 199)) flags |= 0x04;
        break;
    default: break;
    }
    // Polish and Russian have no case above and always arrive here. Kind 0 gives 0x01, and Polish
    // type 70 of kind 2 gives 0x04. The result is therefore never zero.
    if (flags == 0) flags = 1 << WordTypeVerbFormKind(type, language);
    return quint8(flags);
}

bool WordTypeHasFeature(quint16 type, quint8 bit, quint8 language) {
    // The flags fill eight bits, and a shift by the full width of an int or more would be
    // undefined.
    if (bit > 7) return false;
    return (WordTypeFlags(type, language) >> bit) & 1;
}

quint16 DefaultWordType(quint8 category, quint8 language, bool unknownIsNone) {
    const int column = defaultTypeColumn(language);
    // Both indexes are checked before the table is touched, since a language without a column
    // gives -1.
    if (column >= 0 && category < CategoryCount) {
        const int type = defaultTypeTable()[category][column];
        if (type != NoDefaultType) return quint16(type);
    }
    // A caller that asks for it gets 0 when the table has no entry; a 0 stored in the table looks
    // the same to that caller.
    if (unknownIsNone) return 0;
    switch (language) {
    case LanguageEnglish:
    case LanguageGerman:
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese:
    case LanguageDutch: return 1;
    // Hungarian needs its own number, because its category 0 starts at type 20 and type 1 would
    // give 13.
    case LanguageHungarian: return 20;
    default: return 255;
    }
}

QString WordTypeFormSlots(quint16 type, quint8 language, quint8 gender) {
    const FormSlotTables& tables = formSlotTables();
    QString slotText;
    switch (language) {
    case LanguagePolish: slotText = slotsFromTable(tables.polish, type, gender); break;
    case LanguageRussian:
        // The noun types 181-250 share the Polish rows.
        slotText = slotsFromTable(type >= 181 && type <= 250 ? tables.polish : tables.russian, type, gender);
        break;
    // German slots are returned as stored, without the treatment of "G" that Polish and Russian
    // get below.
    case LanguageGerman: return slotsFromTable(tables.german, type, gender);
    default: return QString();
    }
    // The vocative plural counts only where it is the form's one slot.
    if (slotText != u"G") slotText.remove(u'G');
    // A stored "4G" comes out as "4", while "G" alone is kept.
    return slotText;
}

bool FirstFormSlot(quint16 type, quint8 language, quint8 gender, int& caseNumber, int& number) {
    const QString slotText = WordTypeFormSlots(type, language, gender);
    // Both output arguments keep their old values here, so a caller must look at the result before
    // using them.
    if (slotText.isEmpty()) return false;
    // Only the first slot counts, so the order of characters in the slot text decides the answer
    // for a form with several slots.
    const char16_t first = slotText.front().unicode();
    if (language == LanguageGerman) {
        number = (first >= u'5' && first <= u'8') ? 2 : 1;
        // The digit is passed on unchanged, so German plural slots keep the numbers 5 to 8: "7"
        // gives number 2 and case 7, not case 3.
        caseNumber = first - u'0';
    } else if (first >= u'A' && first <= u'G') {
        number = 2;
        // Letters count from 1 in the plural, so "C" gives number 2 and case 3, the same case
        // number that "3" gives in the singular.
        caseNumber = first - u'A' + 1;
    } else {
        number = 1;
        caseNumber = first - u'0';
    }
    return true;
}

} // namespace wf
