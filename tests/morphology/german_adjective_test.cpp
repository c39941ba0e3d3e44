/*
 * Checks the German adjective code in two stages: parsing a lemma and class code into a paradigm
 * of numbered rows, and picking or building one declined form from case, number, gender, article
 * kind and degree. The parse tests read rows straight from the filled info structure, while the
 * declension tests see just the returned string. The last test joins the two, using a full parse
 * as the reference for what the declension returns. The expectations lean on the row layout, in
 * which the rows with endings follow one another in the order e, en, er, es, em.
 */
#include "morphology/german_adjective.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <thread>

namespace wf::german_adjective_test {

namespace {

// The expectation is non-fatal, so a refused word is reported with its lemma and the caller still
// gets the info structure, whose rows then fail their own checks. Tests that expect a refusal call
// ParseGermanAdjective directly instead.
TOdmianaPrzymDeuInfo parse(const QString& lemma, const QString& code) {
    TOdmianaPrzymDeuInfo info;
    EXPECT_EQ(ParseGermanAdjective(lemma, code, info), 0) << lemma.toStdString();
    return info;
}

// Main form and variant of one row, written "main|variant" (or just "main") for compact tables.
QString row(const TOdmianaPrzymDeuInfo& info, int r) {
    // The bar appears only when there is a variant, so an expected value without a bar also
    // asserts that the variant is empty. For "nass" the comparative row reads "nässer|nasser", for
    // "alt" just "älter".
    const AdjectiveForm& f = info.Forms[r];
    return f.Variant.isEmpty() ? f.Main : f.Main + u'|' + f.Variant;
}

// Both predicative flags are fixed to false here, so this helper covers attributive forms; tests
// of the predicative call DeclineGermanAdjective themselves. The degree counts 0 positive, 1
// comparative, 2 superlative. The result is a single form with no variant attached.
QString decline(const QString& lemma, const QString& code, int grammaticalCase, int number, int gender,
                int articleKind, int degree = 0) {
    return DeclineGermanAdjective(lemma, code, grammaticalCase, number, gender, articleKind, degree, false,
                                  false);
}

} // namespace

// Covers how the class code and the spelling of the lemma together decide the comparison, looking
// at the base row and at the first row of each group.
TEST(GermanAdjectiveParse, ComparisonClassesAndStems) {
    struct Case {
        const char* lemma;
        const char* code;
        const char* stem;        // "ad"
        const char* comparative; // "sladjcomp"
        const char* superlative; // "sladjsup"
    };
    // The stem column is the form with -e, where spelling changes show: "dunkel" loses its inner e
    // in "dunkle" and "dunkler" but keeps it in "dunkelste", "hoch" becomes "hohe", and "naß"
    // becomes "nasse". Empty comparison strings mean the word parses successfully yet has no such
    // forms, as with "tot" under 75 or "schön" under 71.
    const Case cases[] = {
        {"gut", "71", "gute", "besser", "beste"},
        {"alt", "70", "alte", "älter", "älteste"},
        {"dunkel", "70", "dunkle", "dunkler", "dunkelste"},
        {"teuer", "70", "teure", "teurer", "teuerste"},
        {"sauer", "70", "saure", "saurer", "sauerste"},
        {"leise", "70", "leise", "leiser", "leiseste"},
        {"hoch", "70", "hohe", "höher", "höchste"},
        {"nahe", "70", "nahe", "näher", "nächste"},
        {"nah", "70", "nahe", "näher", "nächste"},
        {"frisch", "70", "frische", "frischer", "frischeste"},
        {"kurz", "70", "kurze", "kürzer", "kürzeste"},
        {"heiß", "70", "heiße", "heißer", "heißeste"},
        {"süß", "70", "süße", "süßer", "süßeste"},
        // Both forms: the umlauted one first.
        {"nass", "72", "nasse", "nässer|nasser", "nässeste|nasseste"},
        {"naß", "73", "nasse", "nässer|nasser", "nässeste|nasseste"},
        {"gesund", "70", "gesunde", "gesünder|gesunder", "gesündeste|gesundeste"},
        // Class 2 umlauts, class 7 keeps the plain form first.
        {"stumpf", "72", "stumpfe", "stümpfer", "stümpfste"},
        {"zart", "77", "zarte", "zarter|zärter", "zarteste|zärteste"},
        // Class 1 knows only "gut"; "viel" has its own comparison whatever its class.
        {"viel", "71", "viele", "mehr", "meiste"},
        {"viel", "70", "viele", "mehr", "meiste"},
        {"schön", "71", "schöne", "", ""},
        {"tot", "75", "tote", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lemma);
        // The code is passed as written in the table, and the parse must succeed even for the
        // words without comparison.
        const TOdmianaPrzymDeuInfo info = parse(c.lemma, c.code);
        EXPECT_EQ(row(info, AdjBase), c.lemma);
        EXPECT_EQ(row(info, AdjStem), c.stem);
        EXPECT_EQ(row(info, AdjComparative), c.comparative);
        EXPECT_EQ(row(info, AdjSuperlative), c.superlative);
    }
}

TEST(GermanAdjectiveParse, GrossHasTheSuperlativeGroesste) {
    // The general ending rule would give "größeste".
    const TOdmianaPrzymDeuInfo info = parse("groß", "70");
    EXPECT_EQ(row(info, AdjComparative), "größer");
    EXPECT_EQ(row(info, AdjSuperlative), "größte");
    // AdjSupStem is the -e row of the superlative, so one further on is the -en row. The short
    // superlative therefore has to reach the declined rows too, and the "am" form below.
    EXPECT_EQ(row(info, AdjSupStem + 1), "größten");
    EXPECT_EQ(DeclineGermanAdjective("groß", "70", 1, 1, 1, 1, 2, true, false), "am größten");
}

// Fixes the whole row layout, which other tests rely on when they add an offset to a stem row.
TEST(GermanAdjectiveParse, StemRowsAndVariantsFollowTheBaseRow) {
    const TOdmianaPrzymDeuInfo info = parse("nass", "72");
    // Row 0 is the base and rows 1 to 5 its endings; row 6 is the comparative with 7 to 11 its
    // endings; row 12 is the superlative with 13 to 17 its endings; row 18 is the neuter pronoun,
    // empty here. "nässeste" stands twice because the superlative already ends in -e and so equals
    // its own first ending row. Reordering the rows means reordering this list.
    const char* const expected[AdjRowCount] = {"nass",
                                               "nasse",
                                               "nassen",
                                               "nasser",
                                               "nasses",
                                               "nassem",
                                               "nässer|nasser",
                                               "nässere|nassere",
                                               "nässeren|nasseren",
                                               "nässerer|nasserer",
                                               "nässeres|nasseres",
                                               "nässerem|nasserem",
                                               "nässeste|nasseste",
                                               "nässeste|nasseste",
                                               "nässesten|nassesten",
                                               "nässester|nassester",
                                               "nässestes|nassestes",
                                               "nässestem|nassestem",
                                               ""};
    for (int r = 0; r < AdjRowCount; ++r)
        EXPECT_EQ(row(info, r), expected[r]) << AdjectiveRowName(r).toStdString();
    EXPECT_FALSE(info.NoComparison);
}

TEST(GermanAdjectiveParse, RecordCodesAndMultiWordPrefix) {
    TOdmianaPrzymDeuInfo info;
    // Blanks around both arguments and the digit after the lemma are dropped for Lemma and Code,
    // while GivenLemma keeps the text exactly as passed.
    EXPECT_EQ(ParseGermanAdjective(" alt2 ", " 70 ", info), 0);
    EXPECT_EQ(info.Lemma, "alt");
    EXPECT_EQ(info.GivenLemma, " alt2 ");
    EXPECT_EQ(info.Code, "70");

    // Code 8: the ending is dropped and the word is read with code 7.
    info = parse("großer", "8");
    // The stored code is the one actually used for reading, not the 8 that was passed in. "großer"
    // is cut to "groß", and the -er row then builds "großer" again.
    EXPECT_EQ(info.Code, "7");
    EXPECT_EQ(row(info, AdjBase), "groß");
    EXPECT_EQ(row(info, AdjStem + 2), "großer");
    EXPECT_EQ(row(info, AdjComparative), "größer");

    // Code 74: the words before the last blank go in front of every form.
    info = parse("nicht eindeutig", "74");
    // The prefix belongs to the base row as well, so the whole phrase comes back there. Only the
    // last word is inflected and compared.
    EXPECT_EQ(row(info, AdjBase), "nicht eindeutig");
    EXPECT_EQ(row(info, AdjStem + 1), "nicht eindeutigen");
    EXPECT_EQ(row(info, AdjComparative), "nicht eindeutiger");
    EXPECT_EQ(row(info, AdjSuperlative), "nicht eindeutigste");
    EXPECT_EQ(row(info, AdjNeuterPronoun), ""); // empty rows stay empty

    info = parse("tot", "75");
    EXPECT_TRUE(info.NoComparison);
    // These are rows 6 to 17, the comparative and superlative with all their endings. NoComparison
    // and the empty rows must agree, since the declension returns an empty string for such
    // degrees.
    for (int r = AdjComparative; r < AdjNeuterPronoun; ++r)
        EXPECT_EQ(row(info, r), "");
}

TEST(GermanAdjectiveParse, RefusedInput) {
    TOdmianaPrzymDeuInfo info;
    // The return value tells the refusals apart: 1 for a lemma that is blank or becomes empty, 2
    // for a blank code, 3 for a code that is not accepted as an adjective's, such as "112".
    EXPECT_EQ(ParseGermanAdjective("  ", "70", info), 1);
    EXPECT_EQ(ParseGermanAdjective("alt", " ", info), 2);
    EXPECT_EQ(ParseGermanAdjective("alt", "112", info), 3);
    EXPECT_EQ(ParseGermanAdjective("e", "8", info), 1); // nothing left once the ending is gone
    // A refused word gives its lemma back.
    EXPECT_EQ(decline("Haus2", "312", 2, 1, 3, 0), "Haus");
    // Names run from row 0 to row 18; the index just past the end gives an empty name.
    EXPECT_EQ(AdjectiveRowName(0), "sladj");
    EXPECT_EQ(AdjectiveRowName(18), "adnzaim");
    EXPECT_EQ(AdjectiveRowName(19), "");
}

TEST(GermanAdjectiveDecline, StrongWeakAndMixedTables) {
    // Columns masculine, feminine, neuter, plural; rows nominative ... accusative.
    const char* const strong[4][4] = {{"guter", "gute", "gutes", "gute"},
                                      {"guten", "guter", "guten", "guter"},
                                      {"gutem", "guter", "gutem", "guten"},
                                      {"guten", "gute", "gutes", "gute"}};
    const char* const weak[4][4] = {{"gute", "gute", "gute", "guten"},
                                    {"guten", "guten", "guten", "guten"},
                                    {"guten", "guten", "guten", "guten"},
                                    {"guten", "gute", "gute", "guten"}};
    const char* const mixed[4][4] = {{"guter", "gute", "gutes", "guten"},
                                     {"guten", "guten", "guten", "guten"},
                                     {"guten", "guten", "guten", "guten"},
                                     {"guten", "gute", "gutes", "guten"}};
    // The position in this array is the article kind passed to the declension: 0 strong, 1 weak, 2
    // mixed. The order must not change without the kinds changing too.
    const char* const(*tables[3])[4] = {strong, weak, mixed};
    for (int kind = 0; kind < 3; ++kind) {
        for (int k = 1; k <= 4; ++k) {
            for (int g = 1; g <= 4; ++g) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " case " << k << " gender " << g);
                // The fourth column is the plural, asked for as number 2 with gender 1, so it is
                // the number that selects it. For example, kind 1, case 4, g 1 expects weak[3][0],
                // "guten", while g 4 in kind 0 and case 3 expects strong[2][3], also "guten".
                const int number = g == 4 ? 2 : 1;
                const int gender = g == 4 ? 1 : g;
                EXPECT_EQ(decline("gut", "71", k, number, gender, kind), tables[kind][k - 1][g - 1]);
            }
        }
    }
    // Gender 0 takes the plural column as well.
    EXPECT_EQ(decline("gut", "71", 3, 1, 0, 0), "guten");
}

// Checks that the ending is attached to the stem of the requested degree, and that the predicative
// forms take no ending from case, number or gender.
TEST(GermanAdjectiveDecline, ComparativeSuperlativeAndPredicative) {
    EXPECT_EQ(decline("alt", "70", 1, 1, 1, 0, 1), "älterer");
    EXPECT_EQ(decline("alt", "70", 3, 1, 2, 1, 2), "ältesten");
    EXPECT_EQ(decline("alt", "70", 1, 1, 3, 2, 2), "ältestes");
    EXPECT_EQ(decline("gut", "71", 1, 1, 2, 1, 1), "bessere");
    EXPECT_EQ(decline("dunkel", "70", 4, 1, 1, 1), "dunklen");
    EXPECT_EQ(decline("teuer", "70", 1, 1, 3, 0), "teures");

    // The first flag gives the predicative: the superlative becomes "am" plus the form in -n, the
    // other degrees stay undeclined. The second flag also gives the bare comparative on the next
    // line. In the third call dative plural and the weak article are ignored, leaving "gut".
    EXPECT_EQ(DeclineGermanAdjective("gut", "71", 1, 1, 1, 0, 2, true, false), "am besten");
    EXPECT_EQ(DeclineGermanAdjective("gut", "71", 1, 1, 1, 0, 1, false, true), "besser");
    EXPECT_EQ(DeclineGermanAdjective("gut", "71", 3, 2, 1, 1, 0, true, false), "gut");
    EXPECT_EQ(DeclineGermanAdjective("alt", "70", 1, 1, 1, 0, 2, true, false), "am ältesten");
    // The paradigm row holds "nässer|nasser"; the declension hands out only the main form.
    EXPECT_EQ(DeclineGermanAdjective("nass", "72", 1, 1, 1, 0, 1, true, false), "nässer");

    // No comparison: the comparative and the predicative superlative are empty.
    EXPECT_EQ(decline("tot", "75", 1, 1, 1, 1, 1), "");
    // A missing superlative must give an empty string rather than a lone "am" with an ending, and
    // a word whose class yields no comparison behaves like one marked as having none.
    EXPECT_EQ(DeclineGermanAdjective("tot", "75", 1, 1, 1, 0, 1, true, false), "");
    EXPECT_EQ(DeclineGermanAdjective("tot", "75", 1, 1, 1, 0, 2, true, false), "");
    EXPECT_EQ(decline("schön", "71", 1, 1, 1, 1, 2), "");
}

// The expected words are chosen so that a wrong fallback mostly shows: strong "guter" for gender 7
// could not be feminine "gute" or neuter "gutes", and "alte" could not be "ältere" or "älteste".
TEST(GermanAdjectiveDecline, OutOfRangeArgumentsAreNormalised) {
    EXPECT_EQ(decline("gut", "71", 9, 1, 3, 1), "gute");     // case 9: nominative
    EXPECT_EQ(decline("gut", "71", 1, 1, 7, 0), "guter");    // gender 7: masculine
    EXPECT_EQ(decline("gut", "71", 1, 1, -3, 0), "guter");   // negative gender: masculine
    EXPECT_EQ(decline("gut", "71", 1, 1, 1, 5), "guter");    // article kind 5: none
    EXPECT_EQ(decline("alt", "70", 1, 1, 1, 1, 3), "alte");  // degree 3: positive
    EXPECT_EQ(decline("alt", "70", 1, 1, 1, 1, -1), "alte"); // negative degree: positive
}

TEST(GermanAdjectiveDecline, PronominalWords) {
    struct Case {
        const char* lemma;
        int grammaticalCase;
        int number;
        int gender;
        const char* expected;
    };
    // Possessives and "kein" stand without an ending in the nominative masculine and the
    // nominative and accusative neuter, where "dieser" and its like take one. Stems also differ:
    // "euer" drops its inner e in "eures" but "unser" keeps it in "unserem", and the capital of
    // "Ihr" survives in "Ihrer".
    const Case cases[] = {
        {"dieser", 1, 1, 3, "dieses"},   {"jeder", 1, 1, 3, "jedes"},
        {"jeder", 4, 1, 3, "jedes"},     {"mein", 1, 1, 3, "mein"},
        {"kein", 4, 1, 3, "kein"},       {"mein", 1, 1, 1, "mein"},
        {"dieser", 1, 1, 1, "dieser"},   {"dieser", 1, 1, 2, "diese"},
        {"dieser", 2, 1, 1, "dieses"},   {"dieser", 2, 1, 2, "dieser"},
        {"dieser", 3, 1, 3, "diesem"},   {"dieser", 3, 2, 1, "diesen"},
        {"dieser", 4, 1, 1, "diesen"},   {"aller", 1, 1, 3, "alles"},
        {"aller", 1, 2, 1, "alle"},      {"unser", 1, 1, 2, "unsere"},
        {"unser", 3, 1, 1, "unserem"},   {"euer", 2, 1, 3, "eures"},
        {"welcher", 1, 1, 3, "welches"}, {"irgendwelcher", 1, 1, 3, "irgendwelches"},
        {"Ihr", 3, 1, 2, "Ihrer"},       {"solcher", 4, 1, 3, "solches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lemma << " " << c.grammaticalCase << c.number << c.gender);
        // The article kind is 1, which for an ordinary adjective would give weak endings; "dieses"
        // in the neuter nominative shows that these words do not follow it.
        EXPECT_EQ(decline(c.lemma, "70", c.grammaticalCase, c.number, c.gender, 1), c.expected);
    }
    // Their own table: the article kind, the degree and the predicative flags are not consulted.
    EXPECT_EQ(DeclineGermanAdjective("dieser", "70", 1, 1, 3, 0, 2, true, true), "dieses");
}

TEST(GermanAdjective, AbstractNoun) {
    // Adjectives in -ig, -lich and -bar take -keit, the others here -heit. A final e is dropped,
    // as in "Trägheit", and the noun gets one capital whatever the case of the input, so "GESUND"
    // gives "Gesundheit".
    const std::pair<const char*, const char*> cases[] = {
        {"frei", "Freiheit"},       {"ewig", "Ewigkeit"},       {"ehrlich", "Ehrlichkeit"},
        {"dankbar", "Dankbarkeit"}, {"träge", "Trägheit"},      {"GESUND", "Gesundheit"},
        {"schön", "Schönheit"},     {"möglich", "Möglichkeit"},
    };
    for (const auto& [adjective, noun] : cases)
        EXPECT_EQ(DeriveGermanAbstractNoun(adjective), noun);
}

// The declension makes the comparison rows only when a comparative or superlative is first asked for; its
// forms, asked for in the positive first and then in the other degrees, equal those of the full paradigm.
TEST(GermanAdjectiveDecline, ComparisonRowsMadeOnDemandEqualTheFullParadigm) {
    // The mix covers regular and irregular comparison, rows with variants, a word without
    // comparison, a prefixed phrase, code 8 and pronominal words.
    const QString adjectives[][2] = {{"alt", "70"},    {"gut", "71"},    {"nass", "72"},       {"groß", "70"},
                                     {"dunkel", "70"}, {"süß", "73"},    {"viel", "70"},       {"hoch", "70"},
                                     {"tot", "75"},    {"rot", "77"},    {"sehr schön", "74"}, {"lila", "8"},
                                     {"dieser", "70"}, {"andere", "70"}, {"fidel", "70"}};
    // A thread of its own starts with no paradigm kept, so each adjective is first asked for in the positive.
    std::thread([&] {
        for (const auto& adjective : adjectives) {
            TOdmianaPrzymDeuInfo full;
            // A failed assertion returns from the lambda, so it ends the thread's work for the
            // remaining adjectives too, not just for this one.
            ASSERT_EQ(ParseGermanAdjective(adjective[0], adjective[1], full), 0)
                << adjective[0].toStdString();
            const AdjectiveForms& f = full.Forms;
            // The lemma is wrapped in angle brackets so that it matches a whole list entry and not
            // part of a longer one. "andere" is left out of the special treatment and is compared
            // with its paradigm rows like an ordinary adjective.
            const bool pronominal =
                QStringView(PronominalAdjectiveList).contains(u'<' + f[AdjBase].Main + u'>') &&
                f[AdjBase].Main != u"andere";
            // The degree must stay the outermost of these loops and start at 0: all 48 positive
            // forms (3 articles, 4 cases, 4 columns) are then asked for before any comparative,
            // which is the order that makes the later rows be added to a paradigm already in use.
            for (int degree = 0; degree <= 2; ++degree) {
                for (int article = 0; article <= 2; ++article) {
                    for (int grammaticalCase = 1; grammaticalCase <= 4; ++grammaticalCase) {
                        for (int column = 1; column <= 4; ++column) {
                            // The column is also passed on as the gender, so the plural is
                            // requested here as gender 4 with number 2.
                            const int number = column == 4 ? 2 : 1;
                            // The first of the five ending rows of this degree;
                            // GermanAdjectiveEnding supplies the offset from it.
                            const int stemRow = degree == 1   ? AdjCompStem
                                                : degree == 2 ? AdjSupStem
                                                              : AdjStem;
                            // For "alt" in the comparative, strong dative masculine needs -em,
                            // offset 4, so the expected row is AdjCompStem + 4, "älterem".
                            // Pronominal words have no such rows to compare with; their expected
                            // value is the form at degree 0, which checks that the degree changes
                            // nothing.
                            const QString expected =
                                pronominal
                                    ? DeclineGermanAdjective(adjective[0], adjective[1], grammaticalCase,
                                                             number, column, article, 0, false, false)
                                    : f[stemRow + GermanAdjectiveEnding(article, grammaticalCase, column)]
                                          .Main;
                            EXPECT_EQ(DeclineGermanAdjective(adjective[0], adjective[1], grammaticalCase,
                                                             number, column, article, degree, false, false),
                                      expected)
                                << adjective[0].toStdString() << " degree " << degree;
                        }
                    }
                }
                // The superlative row ends in -e, so "älteste" becomes "am ältesten" by adding n.
                // The empty check keeps "tot" from being expected as "am n".
                const QString predicative =
                    degree == 1   ? f[AdjComparative].Main
                    : degree == 2 ? (f[AdjSuperlative].Main.isEmpty()
                                         ? QString()
                                         : QStringLiteral("am ") + f[AdjSuperlative].Main + u'n')
                                  : f[AdjBase].Main;
                // Pronominal words ignore the predicative flag and return a declined form, so the
                // bare rows do not apply to them.
                if (!pronominal) {
                    EXPECT_EQ(
                        DeclineGermanAdjective(adjective[0], adjective[1], 1, 1, 1, 0, degree, true, false),
                        predicative)
                        << adjective[0].toStdString() << " degree " << degree;
                }
            }
        }
    }).join();
}

} // namespace wf::german_adjective_test
