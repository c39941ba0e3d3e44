/*
 * Checks the data units for Spanish, French, Italian and Portuguese by size and by sample. The
 * size test adds up the cells of tables fetched by name and compares the sums and the lengths of
 * two plural lists with fixed numbers, so a lost or extra cell shows. The sample test then reads
 * rows and cells by index and looks up plurals by their singular, which catches cells that are
 * present but moved or misspelt. A change to the data therefore has to be matched by the numbers
 * and words written here.
 */
#include "morphology/inflection/language_data_units.h"
#include "morphology/inflection/portuguese_inflection.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf::language_data_units_test {

namespace {
// Counts cells instead of rows, because rows can differ in length: one row of 3 and one of 4 give
// 7. A table without rows gives 0.
int Cells(const QList<QStringList>& rows) {
    int n = 0;
    for (const QStringList& r : rows)
        n += int(r.size());
    return n;
}
} // namespace

TEST(LanguageDataUnits, TableSizes) {
    struct Case {
        const LanguageDataUnit& unit;
        const char* table;
        int cells;
    } cases[] = {
        {SpanishDataUnit(), "verb slots", 61},
        {SpanishDataUnit(), "adjective slots", 10},
        {SpanishDataUnit(), "articles", 8},
        {SpanishDataUnit(), "personal pronouns", 44},
        {SpanishDataUnit(), "reflexive pronouns", 6},
        {SpanishDataUnit(), "haber", 54},
        {FrenchDataUnit(), "determiners", 92},
        {FrenchDataUnit(), "personal pronouns", 48},
        {FrenchDataUnit(), "verb slots", 54},
        {FrenchDataUnit(), "être", 42},
        {FrenchDataUnit(), "avoir", 42},
        {FrenchDataUnit(), "gender names", 7},
        {FrenchDataUnit(), "number names", 4},
        {FrenchContractionsUnit(), "contractions", 10},
        {ItalianDataUnit(), "verb slots", 53},
        {ItalianDataUnit(), "adjective slots", 10},
        {ItalianDataUnit(), "articles", 8},
        {ItalianDataUnit(), "personal pronouns", 40},
        {ItalianDataUnit(), "reflexive pronouns", 12},
        {ItalianDataUnit(), "essere", 42},
        {ItalianDataUnit(), "avere", 42},
        {PortugueseDataUnit(), "articles", 8},
    };
    // The failure message names the table but not the language. For "personal pronouns" the
    // expected count tells which row failed: 44 Spanish, 48 French, 40 Italian.
    for (const Case& c : cases)
        EXPECT_EQ(Cells(c.unit.Table(QString::fromUtf8(c.table))), c.cells) << c.table;
    // The plurals are a member of the unit, not a named table, so the cell counts above do not
    // reach them.
    EXPECT_EQ(FrenchDataUnit().plurals.size(), 53);
    EXPECT_EQ(ItalianDataUnit().plurals.size(), 149);
}

TEST(LanguageDataUnits, SampleAgainstGrammar) {
    const auto& es = SpanishDataUnit().Table(QStringLiteral("haber"));
    // A row holds one tense, its columns the six persons, both counted from 0: es[2][5] is the
    // sixth person in the third row, "hubieron".
    EXPECT_EQ(es[0], (QStringList{"he", "has", "ha", "hemos", "habéis", "han"}));
    EXPECT_EQ(es[2][5], "hubieron");
    EXPECT_EQ(es[8][3], "hubiéremos");
    const auto& etre = FrenchDataUnit().Table(QStringLiteral("être"));
    EXPECT_EQ(etre[2], (QStringList{"fus", "fus", "fut", "fûmes", "fûtes", "furent"}));
    EXPECT_EQ(etre[6][2], "fût");
    EXPECT_EQ(FrenchDataUnit().Table(QStringLiteral("avoir"))[5][2], "ait");
    EXPECT_EQ(FrenchDataUnit().Table(QStringLiteral("determiners"))[2],
              (QStringList{"mon", "ma", "mes", "mes"}));
    EXPECT_EQ(FrenchDataUnit().Table(QStringLiteral("determiners"))[20][1], "laquelle");
    EXPECT_EQ(ItalianDataUnit().Table(QStringLiteral("avere"))[2][0], "ebbi");
    EXPECT_EQ(ItalianDataUnit().Table(QStringLiteral("essere"))[4][2], "sarebbe");
    EXPECT_EQ(SpanishDataUnit().Table(QStringLiteral("articles"))[0].last(), "");

    // Several plurals of one noun share a single string, joined by slashes in a fixed order, as in
    // "ali/ale".
    struct Plural {
        const LanguageDataUnit& unit;
        const char *singular, *plural;
    } plurals[] = {
        {FrenchDataUnit(), "arc-en-ciel", "arcs-en-ciel"},
        {FrenchDataUnit(), "bétail", "bestiaux"},
        {FrenchDataUnit(), "wattman", "wattmen"},
        {FrenchDataUnit(), "pot-pourri", "pots-pourris"},
        {FrenchDataUnit(), "chou-fleur", "choux-fleurs"},
        {FrenchDataUnit(), "pot-pourris", ""},
        {ItalianDataUnit(), "ala", "ali/ale"},
        {ItalianDataUnit(), "capocomico", "capocomici/capicomici/capicomico"},
        {ItalianDataUnit(), "uomo", "uomini"},
        {ItalianDataUnit(), "bue", "buoi"},
        {ItalianDataUnit(), "cassaforte", "casseforti"},
        {ItalianDataUnit(), "performance", "performance"},
        {ItalianDataUnit(), "perfomance", ""},
        {ItalianDataUnit(), "", ""},
    };
    for (const Plural& p : plurals)
        EXPECT_EQ(p.unit.Plural(QString::fromUtf8(p.singular)), QString::fromUtf8(p.plural)) << p.singular;
    // The same language number that PortugueseInflector() has to report in the inflection tests.
    EXPECT_EQ(PortugueseDataUnitInflector().language, 6);
}

} // namespace wf::language_data_units_test
