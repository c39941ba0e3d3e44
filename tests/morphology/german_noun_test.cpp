#include "morphology/german_noun.h"
#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <thread>

namespace wf::german_noun_test {

namespace {

// A noun form through the generator's entry point, as the transfer step asks for it.
QString nounForm(const QString& entry, int grammaticalCase, int number, int articleKind = 0, int gender = 1) {
    return GenerateGermanForm(entry, gender, number, 3, grammaticalCase, 0, 0, 0, 0, articleKind, 0, 0, false,
                              false, false, false);
}

QString compoundPart(const QString& entry) {
    return GenerateGermanForm(entry, 1, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, false, false, true, false);
}

NounForms parse(const QString& lemma, const QString& code) {
    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    EXPECT_EQ(ParseGermanNoun(lemma, code, forms, info), 0)
        << lemma.toStdString() << " *" << code.toStdString();
    return forms;
}

std::vector<QString> mains(const NounForms& forms) {
    std::vector<QString> out;
    for (const NounForm& f : forms.Slots)
        out.push_back(f.Main);
    return out;
}

} // namespace

// Whole paradigms of the main declension classes: nom, gen, dat, acc singular, then plural.
TEST(GermanNounParadigm, DeclensionClasses) {
    struct Case {
        const char* lemma;
        const char* code;
        std::vector<QString> forms;
    };
    const Case cases[] = {
        {"Tisch", "112", {"Tisch", "Tisches", "Tisch", "Tisch", "Tische", "Tische", "Tischen", "Tische"}},
        {"Mann", "121", {"Mann", "Mannes", "Mann", "Mann", "Männer", "Männer", "Männern", "Männer"}},
        {"Stuhl", "111", {"Stuhl", "Stuhles", "Stuhl", "Stuhl", "Stühle", "Stühle", "Stühlen", "Stühle"}},
        {"Vogel", "131", {"Vogel", "Vogels", "Vogel", "Vogel", "Vögel", "Vögel", "Vögeln", "Vögel"}},
        // Nouns ending in "ss" (current spelling) double no further; "ß" and a single "s" become "ss".
        {"Fluss", "117", {"Fluss", "Flusses", "Fluss", "Fluss", "Flüsse", "Flüsse", "Flüssen", "Flüsse"}},
        {"Fluß", "117", {"Fluß", "Flusses", "Fluß", "Fluß", "Flüsse", "Flüsse", "Flüssen", "Flüsse"}},
        {"Schloss",
         "327",
         {"Schloss", "Schlosses", "Schloss", "Schloss", "Schlösser", "Schlösser", "Schlössern", "Schlösser"}},
        {"Bus", "116", {"Bus", "Busses", "Bus", "Bus", "Busse", "Busse", "Bussen", "Busse"}},
        {"Nuss", "237", {"Nuss", "Nuss", "Nuss", "Nuss", "Nüsse", "Nüsse", "Nüssen", "Nüsse"}},
        {"Lehrer", "13", {"Lehrer", "Lehrers", "Lehrer", "Lehrer", "Lehrer", "Lehrer", "Lehrern", "Lehrer"}},
        {"Junge", "15", {"Junge", "Jungen", "Jungen", "Jungen", "Jungen", "Jungen", "Jungen", "Jungen"}},
        {"Mensch",
         "16",
         {"Mensch", "Menschen", "Menschen", "Menschen", "Menschen", "Menschen", "Menschen", "Menschen"}},
        {"Name", "191", {"Name", "Namens", "Namen", "Namen", "Namen", "Namen", "Namen", "Namen"}},
        {"Herz", "392", {"Herz", "Herzens", "Herzen", "Herz", "Herzen", "Herzen", "Herzen", "Herzen"}},
        {"Haus", "321", {"Haus", "Hauses", "Haus", "Haus", "Häuser", "Häuser", "Häusern", "Häuser"}},
        {"Buch", "321", {"Buch", "Buches", "Buch", "Buch", "Bücher", "Bücher", "Büchern", "Bücher"}},
        {"Auto", "34", {"Auto", "Autos", "Auto", "Auto", "Autos", "Autos", "Autos", "Autos"}},
        {"Museum", "394", {"Museum", "Museums", "Museum", "Museum", "Museen", "Museen", "Museen", "Museen"}},
        {"Frau", "22", {"Frau", "Frau", "Frau", "Frau", "Frauen", "Frauen", "Frauen", "Frauen"}},
        {"Blume", "2", {"Blume", "Blume", "Blume", "Blume", "Blumen", "Blumen", "Blumen", "Blumen"}},
        {"Lehrerin",
         "21",
         {"Lehrerin", "Lehrerin", "Lehrerin", "Lehrerin", "Lehrerinnen", "Lehrerinnen", "Lehrerinnen",
          "Lehrerinnen"}},
        {"Nacht", "231", {"Nacht", "Nacht", "Nacht", "Nacht", "Nächte", "Nächte", "Nächten", "Nächte"}},
        {"Mutter", "241", {"Mutter", "Mutter", "Mutter", "Mutter", "Mütter", "Mütter", "Müttern", "Mütter"}},
        {"Kamera",
         "25",
         {"Kamera", "Kamera", "Kamera", "Kamera", "Kameras", "Kameras", "Kameras", "Kameras"}},
        {"Firma", "291", {"Firma", "Firma", "Firma", "Firma", "Firmen", "Firmen", "Firmen", "Firmen"}},
        {"Zeugnis",
         "316",
         {"Zeugnis", "Zeugnisses", "Zeugnis", "Zeugnis", "Zeugnisse", "Zeugnisse", "Zeugnissen",
          "Zeugnisse"}},
        // Plural only: the singular slots stay empty.
        {"Leute", "03", {"", "", "", "", "Leute", "Leute", "Leuten", "Leute"}},
        // Indeclinable.
        {"Pastell",
         "39",
         {"Pastell", "Pastell", "Pastell", "Pastell", "Pastell", "Pastell", "Pastell", "Pastell"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mains(parse(c.lemma, c.code)), c.forms) << c.lemma << " *" << c.code;
    }
}

TEST(GermanNounParadigm, VariantsOfGenitiveAndDative) {
    const NounForms tisch = parse("Tisch", "112");
    EXPECT_EQ(tisch.Slots[2].Variant, "Tische"); // dem Tische
    EXPECT_TRUE(tisch.Slots[1].Variant.isEmpty());
    EXPECT_TRUE(tisch.Slots[3].Variant.isEmpty()); // no accusative in -e

    const NounForms mann = parse("Mann", "121");
    EXPECT_EQ(mann.Slots[1].Variant, "Manns");
    EXPECT_EQ(mann.Slots[2].Variant, "Manne");

    // Feminine class 20: the genitive of a family word ("Mutters Geburtstag"), no plural.
    const NounForms mutter = parse("Mutter", "220");
    EXPECT_EQ(mutter.Slots[1].Main, "Mutters");
    EXPECT_EQ(mutter.Slots[1].Variant, "Mutter");
    EXPECT_TRUE(mutter.Slots[4].Main.isEmpty());

    const NounForms montag = parse("Montag", "11");
    EXPECT_EQ(montag.Slots[1].Main, "Montags");
    EXPECT_EQ(montag.Slots[1].Variant, "Montages");

    // The dative in -e of a noun in -nis doubles the s once ("dem Zeugnisse", "dem Busse").
    EXPECT_EQ(parse("Zeugnis", "316").Slots[2].Variant, "Zeugnisse");
    EXPECT_EQ(parse("Bus", "116").Slots[2].Variant, "Busse");
}

TEST(GermanNounParadigm, SpecialPlurals) {
    const NounForms cherub = parse("Cherub", "1994");
    EXPECT_EQ(cherub.Slots[4].Main, "Cherubim");
    EXPECT_EQ(cherub.Slots[4].Variant, "Cherubinen");

    const NounForms maedel = parse("Mädel", "33");
    EXPECT_EQ(maedel.Slots[4].Main, "Mädel");
    EXPECT_EQ(maedel.Slots[4].Variant, "Mädels");

    // A plural by whole-word rule keeps the capital of the headword.
    EXPECT_EQ(parse("Rat", "1991").Slots[4].Main, "Ratschläge");

    // Class "39" keeps its nominative plural in the dative.
    EXPECT_EQ(parse("Kiefer", "139").Slots[6].Main, "Kiefer");
    EXPECT_EQ(parse("Kiefer", "13").Slots[6].Main, "Kiefern");
}

TEST(GermanNounParadigm, MultiwordAndHomonymNumbers) {
    const NounForms hilfe = parse("Erste Hilfe", "962");
    EXPECT_EQ(hilfe.Slots[0].Main, "Erste Hilfe");
    EXPECT_EQ(hilfe.Slots[4].Main, "Erste Hilfen");

    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    ASSERT_EQ(ParseGermanNoun(" Bank2 ", "22", forms, info), 0);
    EXPECT_EQ(info.Lemma, "Bank");
    EXPECT_EQ(info.GivenLemma, " Bank2 ");
    EXPECT_EQ(forms.Slots[4].Main, "Banken");

    // Digits that belong to the word are not a homonym number.
    ASSERT_EQ(ParseGermanNoun("MP3", "32", forms, info), 0);
    EXPECT_EQ(info.Lemma, "MP3");
}

TEST(GermanNounParadigm, RefusedInput) {
    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    EXPECT_EQ(ParseGermanNoun("", "112", forms, info), 1);
    EXPECT_EQ(ParseGermanNoun("Tisch", "", forms, info), 3);
    EXPECT_EQ(ParseGermanNoun("Tisch", "712", forms, info), 3);
    EXPECT_EQ(ParseGermanNoun("Tisch", "96", forms, info), 3);
    // A code the parser refuses gives the cleaned lemma.
    EXPECT_EQ(DeclineGermanNoun("Tisch2", "x1", 2, 1, 1, 0, false), "Tisch");
}

TEST(GermanNounForm, CaseAndNumberSelection) {
    EXPECT_EQ(nounForm("Tisch *112", 2, 1), "Tisches");
    EXPECT_EQ(nounForm("Tisch *112", 1, 2), "Tische");
    EXPECT_EQ(nounForm("Mann *121", 1, 2), "Männer");
    EXPECT_EQ(nounForm("Mann *121", 3, 2), "Männern");
    EXPECT_EQ(nounForm("Tisch *112", 9, 1), "Tisch"); // a case outside 1-4 is the nominative
    // A noun without plural stays singular; a plural-only noun is always plural.
    EXPECT_EQ(nounForm("Mutter *220", 1, 2), "Mutter");
    EXPECT_EQ(nounForm("Leute *03", 3, 1), "Leuten");
    // Further codes and notes after the first code are ignored.
    EXPECT_EQ(nounForm("Tisch *112/113", 2, 1), "Tisches");
    EXPECT_EQ(nounForm("Tisch *112\u2020x", 2, 1), "Tisches");
}

TEST(GermanNounForm, AdjectivalNouns) {
    // The dictionary gives the strong nominative; the article decides the ending.
    EXPECT_EQ(nounForm("Beamter *10", 3, 1, 1), "Beamten");
    EXPECT_EQ(nounForm("Beamter *10", 1, 1, 1), "Beamte");
    EXPECT_EQ(nounForm("Beamter *10", 1, 1, 0), "Beamter");
    EXPECT_EQ(nounForm("Beamter *10", 1, 1, 2), "Beamter");
    EXPECT_EQ(nounForm("Beamter *10", 3, 2, 0), "Beamten");
    EXPECT_EQ(nounForm("Bekannte *20", 2, 1, 0, 2), "Bekannter");
    EXPECT_EQ(nounForm("Neues *30", 1, 1, 1, 3), "Neue");
    EXPECT_EQ(nounForm("Neues *30", 3, 1, 0, 3), "Neuem");

    // The noun parser's own strong paradigm of these nouns.
    EXPECT_EQ(mains(parse("Beamter", "10")),
              (std::vector<QString>{"Beamter", "Beamten", "Beamtem", "Beamten", "Beamte", "Beamter",
                                    "Beamten", "Beamte"}));
}

TEST(GermanNounForm, CompoundFirstPart) {
    EXPECT_EQ(compoundPart("Sonne *22"), "Sonnen");
    EXPECT_EQ(compoundPart("Zeitung *22"), "Zeitungs");
    EXPECT_EQ(compoundPart("Nation *22"), "Nations");
    EXPECT_EQ(compoundPart("Tisch *112"), "Tisch");
    EXPECT_EQ(compoundPart("Idee *2"), "Idee"); // e after a vowel takes nothing
}

TEST(GermanWordForm, EntriesWithoutCodeOrInflection) {
    auto genitive = [](const QString& entry, int grammaticalCase = 2) {
        return GenerateGermanForm(entry, 1, 1, 3, grammaticalCase, 0, 0, 0, 0, 0, 0, 0, false, false, false,
                                  true);
    };
    EXPECT_EQ(genitive("Peter"), "Peters");
    EXPECT_EQ(genitive("Peter", 3), "Peter");
    for (const char* unchanged : {"Hans", "Fritz", "Max", "Strauß", "peter", "MAX"})
        EXPECT_EQ(genitive(unchanged), unchanged) << unchanged;
    // Without the flag a word without code is returned as it is.
    EXPECT_EQ(GenerateGermanForm("Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, false),
              "Peter");

    EXPECT_EQ(nounForm("rund *78", 2, 1), "rund");
    EXPECT_EQ(nounForm("", 2, 1), "");
    EXPECT_EQ(nounForm("  ", 2, 1), "");
}

// The declension makes the plural of a regular noun when a plural form is first asked for; its forms, asked
// for in the singular first and then in the plural, equal the slots of the full paradigm.
TEST(GermanNounForm, PluralMadeOnDemandEqualsTheFullParadigm) {
    const QString nouns[][2] = {
        {"Tisch", "112"},   {"Mann", "121"},        {"Frau", "22"},     {"Kind", "32"},
        {"Cherub", "1994"}, {"Mädel", "33"},        {"Rat", "1991"},    {"Kiefer", "139"},
        {"Junge", "15"},    {"Erste Hilfe", "962"}, {"Leute", "0"},     {"Obst", "320"},
        {"Menü", "39"},     {"Zebra", "3n"},        {"Schloss", "327"}, {"Bank2", "22"}};
    // A thread of its own starts with no paradigm kept, so each noun is first asked for in the singular.
    std::thread([&] {
        for (const auto& noun : nouns) {
            NounForms full;
            TOdmianaRzeczDeuInfo info;
            ASSERT_EQ(ParseGermanNoun(noun[0], noun[1], full, info), 0) << noun[0].toStdString();
            for (int number = 1; number <= 2; ++number) {
                for (int grammaticalCase = 1; grammaticalCase <= 4; ++grammaticalCase) {
                    const int n = info.PluralOnly ? 2 : info.NoPlural ? 1 : number;
                    EXPECT_EQ(DeclineGermanNoun(noun[0], noun[1], grammaticalCase, number, 1, 0, false),
                              full.Slots[NounForms::slotOf(n, grammaticalCase)].Main)
                        << noun[0].toStdString() << " number " << number << " case " << grammaticalCase;
                }
            }
        }
    }).join();
}

} // namespace wf::german_noun_test
