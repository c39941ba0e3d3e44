/*
 * Checks how the engine decides what a text is about. A table of English, German and French
 * sentences goes through DetectSubjectOfText, and the answer must equal the subject given beside
 * the sentence, with 0 for no subject. A second, plain test covers SubjectFieldsOfText, which
 * turns one subject into the set of fields whose meanings a text may take. The tests share no
 * state, so a row can be added or removed on its own.
 */
#include "engine/splitting/text_subject.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QString>

namespace wf::text_subject_test {
namespace {

// One row of the table. The text is UTF-8, and subject holds the expected answer, where 0 stands
// for a text that belongs to no subject.
struct SubjectCase {
    int language;
    const char* text;
    int subject;
};

class TextSubject : public ::testing::TestWithParam<SubjectCase> {};

// Runs once for each row. The bytes are decoded with fromUtf8 so that the ü of "Küche" reaches the
// detector as one character, and a failure prints the sentence, since the index of the row alone
// would not tell which one broke.
TEST_P(TextSubject, ATextIsAboutTheSubjectMostOfItsWordsBelongTo) {
    const SubjectCase& c = GetParam();
    EXPECT_EQ(DetectSubjectOfText(QString::fromUtf8(c.text), c.language), c.subject) << c.text;
}

constexpr int En = LanguageEnglish;
constexpr int De = LanguageGerman;
constexpr int Computing = SubjectFieldComputing;

// Rows that must give a subject stand against rows that must give 0, so a detector that has become
// too eager fails here as well as one that misses texts. The sentence with judge, jury, defendant
// and contract must give law, while a lone lawyer or a lone court must give 0. When the detection
// changes, both kinds of row have to hold together.
INSTANTIATE_TEST_SUITE_P(
    Table, TextSubject,
    ::testing::Values(
        // Software texts: messages, settings, help lines.
        SubjectCase{En, "The file could not be saved because the disk is full.", Computing},
        SubjectCase{En, "Flush the cache before you restart the server.", Computing},
        SubjectCase{En, "Your session has expired. Please log in again.", Computing},
        SubjectCase{En, "The plugin is loaded when the program starts.", Computing},
        SubjectCase{En, "Run the script with --verbose to see every step.", Computing},
        SubjectCase{En, "Edit config.json and set maxRetries to three.", Computing},
        SubjectCase{De, "Die Datei konnte nicht gespeichert werden, weil der Datenträger voll ist.",
                    Computing},
        SubjectCase{De, "Der Dienst lädt eine nicht geladene Erweiterung.", Computing},
        SubjectCase{De, "Leeren Sie den Cache und starten Sie den Server neu.", Computing},
        SubjectCase{De, "Falls die App abstürzt, melden Sie sich erneut an.", Computing},
        SubjectCase{De, "Öffnen Sie /etc/hosts mit einem Editor.", Computing},
        // Other texts, also with a single word of computing among many.
        SubjectCase{En, "We sat at the table in the kitchen and talked about the weather.", 0},
        SubjectCase{En, "She opened the window and looked at the garden.", 0},
        SubjectCase{En,
                    "The minister said that the government would publish its data on unemployment next "
                    "month, after the figures of the regions had been checked by the statistics office.",
                    0},
        SubjectCase{De, "Wir saßen am Tisch in der Küche.", 0},
        SubjectCase{De, "Der Laden an der Ecke hat heute geschlossen.", 0},
        SubjectCase{De, "Das Programm des Abends beginnt um acht Uhr.", 0},
        // Texts of other subjects, by words of the subject around the words it decides.
        SubjectCase{En, "The judge told the jury that the defendant had never signed the contract.",
                    SubjectFieldLaw},
        SubjectCase{En, "After the surgery the doctor gave the patient a higher dose.", SubjectFieldMedicine},
        SubjectCase{En, "The loans were paid from her savings before inflation rose.", SubjectFieldEconomy},
        SubjectCase{En, "Tighten the screws and check the cable before you start the motor.",
                    SubjectFieldTechnology},
        SubjectCase{En, "The train left the station late, so the passengers missed their flight.",
                    SubjectFieldTransport},
        SubjectCase{En, "Stir the flour into the butter and bake it in the oven.", SubjectFieldCooking},
        SubjectCase{De, "Der Richter hat den Vertrag des Klägers für ungültig erklärt.", SubjectFieldLaw},
        SubjectCase{De, "Der Arzt verschrieb dem Patienten ein Medikament gegen die Schmerzen.",
                    SubjectFieldMedicine},
        SubjectCase{De, "Die Zinsen für den Kredit steigen mit der Inflation.", SubjectFieldEconomy},
        SubjectCase{De, "Prüfen Sie die Kabel und die Schrauben am Motor.", SubjectFieldTechnology},
        SubjectCase{De, "Der Bus zum Flughafen fährt am Bahnhof ab.", SubjectFieldTransport},
        // One word of a subject, or the word the subject would decide, makes no subject.
        SubjectCase{En, "We sat on the bank of the river and watched the boats.", 0},
        SubjectCase{En, "The lawyer lives in a small house near the old church by the river.", 0},
        SubjectCase{En, "The court was full of children playing in the afternoon sun.", 0},
        SubjectCase{De, "Sie saß auf einer Bank im Park und las die Zeitung.", 0},
        SubjectCase{De, "Das Gericht schmeckte nach Knoblauch.", 0},
        // Only English and German texts are classified.
        SubjectCase{LanguageFrench, "Le fichier config.json est sur le serveur.", 0},
        SubjectCase{En, "", 0}));

// Has the suite name of the table above without a clash, because gtest lists the rows of the table
// under Table/TextSubject.
TEST(TextSubject, ATextTakesTheMeaningsOfItsSubjectAndItsNearFields) {
    EXPECT_TRUE(SubjectFieldsOfText(0).none());
    const ByteSet finance = SubjectFieldsOfText(SubjectFieldEconomy);
    EXPECT_TRUE(finance.test(SubjectFieldEconomy) && finance.test(52)) << "finance with economy";
    // With the line above, this pins the set exactly: economy itself and field 52. A third field
    // near economy would fail here.
    EXPECT_EQ(finance.count(), 2u);
    const ByteSet medicine = SubjectFieldsOfText(SubjectFieldMedicine);
    EXPECT_TRUE(medicine.test(SubjectFieldMedicine) && medicine.test(60)) << "medicine with pharmacy";
    // The medicine set is not counted, so a further near field would pass; law is excluded by
    // name.
    EXPECT_FALSE(medicine.test(SubjectFieldLaw));
    EXPECT_EQ(SubjectFieldsOfText(SubjectFieldComputing).count(), 1u);
    // 143 must give the same empty set as 0 does.
    EXPECT_TRUE(SubjectFieldsOfText(143).none()) << "a spelling mark is no subject";
}

} // namespace
} // namespace wf::text_subject_test
