/*
 * Supplies the short grammar texts for display and for the analysis dump. Names and abbreviations
 * come from a resource table that is read once and then indexed by category and text language.
 * Gender labels, role labels and feature tags are built in code from numbers. A separate helper
 * turns entry option bits into a set of categories. A language or code without a text gives an
 * empty string, while an unlisted role gets a visible placeholder.
 */
#include "dictionary/grammar/part_of_speech_texts.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <array>
#include <utility>

namespace wf {

namespace {

// Columns of the name table: Polish, English, German, French, Italian, Spanish, Hungarian.
constexpr int NameColumns = 7;
// Equal to the range of a seven-bit value, so a category masked with 0x7F always stays inside the
// tables.
constexpr int NameCategories = 128;

// The numbers must follow the order of the text columns in the data file. Callers have to test for
// -1 before indexing.
int nameColumn(int textLanguage) {
    switch (textLanguage) {
    case LanguagePolish: return 0;
    case LanguageEnglish: return 1;
    case LanguageGerman: return 2;
    case LanguageFrench: return 3;
    case LanguageItalian: return 4;
    case LanguageSpanish: return 5;
    case LanguageHungarian: return 6;
    default: return -1;
    }
}

using NameTable = std::array<std::array<QString, NameColumns>, NameCategories>;

struct NameTables {
    NameTable names;
    NameTable abbreviations;
};

const NameTables& nameTables() {
    // Filled on the first call and kept until the program ends; the language guarantees that
    // concurrent first calls build it only once.
    static const NameTables tables = [] {
        NameTables result;
        for (const QStringList& row :
             ReadDataTable(QStringLiteral(":/dictionary/grammar/part_of_speech_names.tsv"))) {
            // A row holds the table kind, a category list and one cell per language; a row of
            // another width is ignored.
            if (row.size() != NameColumns + 2) continue;
            // An unknown kind leaves the pointer null, and the row is dropped below.
            NameTable* table = row[0] == u"name"           ? &result.names
                               : row[0] == u"abbreviation" ? &result.abbreviations
                                                           : nullptr;
            QList<int> categories;
            if (!table || !ParseNumberList(row[1], categories)) continue;
            for (int category : categories) {
                // One row may serve several categories; those beyond the table are skipped while
                // the others are still stored.
                if (category >= NameCategories) continue;
                for (int column = 0; column < NameColumns; ++column) {
                    const QString& cell = row[column + 2];
                    // A dash leaves the cell as it is: empty, or holding the text of an earlier
                    // row. Any other text replaces what was there.
                    if (cell != u"-") (*table)[category][column] = cell;
                }
            }
        }
        return result;
    }();
    return tables;
}

QString roleLabel(int role, int variant) {
    // Roles 46, 55 to 58 and those from 60 on have no label and fall to "GN?".
    switch (role) {
    case 0: return QStringLiteral("-");
    case 1: return QStringLiteral("PR");
    case 2: return QStringLiteral("ZL");
    case 3: return QStringLiteral("POM");
    case 4: return QStringLiteral("X");
    case 5: return QStringLiteral("P");
    case 6: return QStringLiteral("PD");
    case 7: return QStringLiteral("S");
    case 8: return QStringLiteral("SDz");
    case 9: return QStringLiteral("SE");
    case 10: return QStringLiteral("SC");
    case 11: return QStringLiteral("SP");
    case 12:
        // Variant 5 has no case here and takes plain "D"; the caller then appends its own ending.
        switch (variant) {
        case 2: return QStringLiteral("Dący");
        case 3: return QStringLiteral("Dąc");
        case 4: return QStringLiteral("Dinf");
        default: return QStringLiteral("D");
        }
    case 13: return QStringLiteral("DD");
    case 14: return QStringLiteral("DE");
    case 15: return QStringLiteral("CD");
    case 16: return QStringLiteral("SD");
    case 17: return QStringLiteral("C");
    case 18: return QStringLiteral("A");
    case 19: return QStringLiteral("AD");
    case 20: return QStringLiteral("APoz");
    case 21: return variant == 1 ? QStringLiteral("GR") : QStringLiteral("G");
    case 22: return QStringLiteral("GD");
    case 23: return QStringLiteral("M");
    case 24: return QStringLiteral("GC");
    case 25: return QStringLiteral("W");
    case 26: return QStringLiteral("WC");
    case 27: return QStringLiteral("WD");
    case 28: return QStringLiteral("E");
    case 29: return QStringLiteral("Y");
    case 30: return QStringLiteral("O");
    case 31: return QStringLiteral("OD");
    case 32: return QStringLiteral("SU");
    case 33: return QStringLiteral("SVB");
    case 34: return QStringLiteral("DVB");
    case 35: return QStringLiteral("SDU");
    case 36: return QStringLiteral("SH");
    case 37: return QStringLiteral("SG");
    case 38: return QStringLiteral("VB");
    case 39: return QStringLiteral("DU");
    case 40: return QStringLiteral("DN");
    case 41: return QStringLiteral("I");
    case 42: return QStringLiteral("GI");
    case 43: return QStringLiteral("AI");
    case 44: return QStringLiteral("AGI");
    // This label carries its own space, so the wrapped text becomes "(ID ) ".
    case 45: return QStringLiteral("ID ");
    case 47: return QStringLiteral("V");
    case 48: return QStringLiteral("D2");
    case 49: return QStringLiteral("D3");
    case 50: return QStringLiteral("D5");
    case 51: return QStringLiteral("DCZAS");
    case 52: return QStringLiteral("DMIARA");
    case 53: return QStringLiteral("CCD");
    case 54: return QStringLiteral("CDD");
    case 59: return QStringLiteral("WD2");
    default: return QStringLiteral("GN?");
    }
}

// Feature tags of the analysis dump, in the order they are written.
const std::pair<int, const char16_t*> firstGroupTags[] = {
    {58, u"ZW "},   {42, u"PERF "}, {43, u"CONT "}, {41, u"HAV "}, {24, u"DOK "},
    {77, u"SUBJ "}, {64, u"T"},     {65, u"I"},     {66, u"N"},    {67, u"R"},
};

// Each tag here ends with a space, so tags can be appended without separators; the last space is
// trimmed at the end.
const std::pair<int, const char16_t*> secondGroupTags[] = {
    {68, u"Sa "},      {73, u"SaP "},       {70, u"P "},         {74, u"PP "},         {75, u"Z "},
    {76, u"O "},       {26, u"LICZ "},      {35, u"DATA "},      {115, u"HAB "},       {117, u"WER "},
    {116, u"SEI "},    {118, u"BZU "},      {123, u"NS2 "},      {122, u"NS1 "},       {80, u"ORZ "},
    {131, u"PRZYSL "}, {126, u"PERFOPER "}, {127, u"PERFCZAS "}, {128, u"PERFMODAL "}, {133, u"SUB "},
    {134, u"SUB2 "},   {181, u"IMIE "},     {184, u"NAZW "},     {180, u"TYT "},
};

} // namespace

QString PartOfSpeechName(quint8 category, quint8 textLanguage) {
    // The top bit is dropped, so 0x81 and 1 name the same category.
    const int c = category & 0x7F;
    int language = textLanguage & 0x7F;
    // Russian has no column of its own. It borrows the Polish one, but only up to category 11;
    // higher categories return empty before the lookup.
    if (language == LanguageRussian) {
        if (c > 11) return QString();
        language = LanguagePolish;
    }
    const int column = nameColumn(language);
    return column < 0 ? QString() : nameTables().names[c][column];
}

QString PartOfSpeechAbbreviation(quint8 category, quint8 textLanguage) {
    // There is no Polish substitute for Russian here, so Russian gives an empty abbreviation.
    const int column = nameColumn(textLanguage & 0x7F);
    return column < 0 ? QString() : nameTables().abbreviations[category & 0x7F][column];
}

QString GrammarCodeAbbreviation(QStringView code, quint8 language, quint8 textLanguage) {
    // The code is first classified in its own language, and the resulting category is then worded
    // in the text language; the two languages may differ.
    return PartOfSpeechAbbreviation(ClassifyGrammarCode(code, language, true, false), textLanguage);
}

QString GenderLabel(QStringView code, quint8 language, bool stripStar) {
    if (code.isEmpty()) return QString();
    // English asks only for the number, so its gender stays at NoGender and the label can only be
    // "pl" or empty.
    int gender = NoGender;
    int number = 0;
    if (language == LanguageEnglish)
        number = GrammarCodeNumber(code, language, stripStar);
    else
        GrammarCodeGenderNumber(code, language, stripStar, gender, number);
    const bool plural = number == PluralNumber;
    // Gender numbers mean different things per language: 3 is "mf" in French, "f" in Polish and
    // "n" in German. They must not be compared across cases.
    switch (language) {
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese: {
        QString label = gender == 1   ? QStringLiteral("m")
                        : gender == 2 ? QStringLiteral("f")
                        : gender == 3 ? QStringLiteral("mf")
                                      : QString();
        // Only this group shows gender and plural together: gender 1 in the plural gives "m pl",
        // and a plural without gender gives "pl" with no leading space.
        if (plural) {
            if (!label.isEmpty()) label += u' ';
            label += QStringLiteral("pl");
        }
        return label;
    }
    case LanguagePolish:
        // The plural replaces the gender here, as in the Russian and German cases, so it is tested
        // first.
        if (plural) return QStringLiteral("pl");
        // Gender 0 is a real masculine value in this case, not a sign of a missing gender.
        if (gender >= 0 && gender <= 2) return QStringLiteral("m");
        if (gender == 3) return QStringLiteral("f");
        if (gender == 4) return QStringLiteral("n");
        return QString();
    case LanguageRussian:
        if (plural) return QStringLiteral("pl");
        if (gender == 0 || gender == 1) return QStringLiteral("m");
        if (gender == 2 || gender == 3) return QStringLiteral("f");
        if (gender == 4) return QStringLiteral("n");
        return QString();
    case LanguageGerman:
        if (plural) return QStringLiteral("pl");
        if (gender == 1) return QStringLiteral("m");
        if (gender == 2) return QStringLiteral("f");
        if (gender == 3) return QStringLiteral("n");
        return QString();
    case LanguageEnglish: return plural ? QStringLiteral("pl") : QString();
    default: return QString();
    }
}

QString GrammarCategoryAbbreviation(quint8 role, quint8 variant) {
    QString label = roleLabel(role & 0x7F, variant);
    // Added to any role label: role 12 with variant 5 gives "(Ddz) ", and role 1 gives "(PRdz) ".
    if (variant == 5) label += QStringLiteral("dz");
    return QStringLiteral("(") + label + QStringLiteral(") ");
}

QString WordPropertiesText(const FeatureSet& features, quint8 mark1, quint8 mark2) {
    QString text;
    if (mark1 != 0) {
        text += mark1 == 1   ? QStringView(u"@A")
                : mark1 == 2 ? QStringView(u"@S")
                : mark1 == 3 ? QStringView(u"@D")
                             : QStringView();
        // The space is added even when the mark has no text; the trims below remove it where it
        // stands at an end.
        text += u' ';
    }
    if (mark2 != 0) {
        text += mark2 == 1 ? QStringView(u"#A") : mark2 == 2 ? QStringView(u"#V") : QStringView();
        text += u' ';
    }
    for (const auto& [feature, tag] : firstGroupTags)
        if (features.test(size_t(feature))) text += QStringView(tag);
    // The last four tags of the first group have no space and run together, so one space is put
    // after the group. Features 42, 64, 66 and 68 give "PERF TN Sa".
    if (!text.isEmpty()) text = text.trimmed() + u' ';
    for (const auto& [feature, tag] : secondGroupTags)
        if (features.test(size_t(feature))) text += QStringView(tag);
    return text.trimmed();
}

// Verb and noun bits together, 0x0A, give categories 1 and 0. The entry's own category is left out
// then, unless the extra bit asks for it.
CategorySet FlagsToPropertySet(int entryOptions, quint8 category) {
    CategorySet categories;
    if (entryOptions & EntryOptionVerb) categories.set(1);
    if (entryOptions & EntryOptionAdjective) categories.set(2);
    if (entryOptions & EntryOptionNoun) categories.set(0);
    if (entryOptions & EntryOptionNumeral) categories.set(9);
    if (entryOptions & EntryOptionExtraCategory) {
        categories.set(14);
        // The bound keeps an out-of-range category from being used as a set index.
        if (category < CategoryCount) categories.set(category);
    }
    // Without any class bit the entry's own category stands alone. If that is out of range too,
    // the set stays empty.
    if (categories.none() && category < CategoryCount) categories.set(category);
    return categories;
}

} // namespace wf
