#include "engine/splitting/text_subject.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QString>

namespace wf::text_subject_test {
namespace {

struct SubjectCase {
    int language;
    const char* text;
    int subject;
};

class TextSubject : public ::testing::TestWithParam<SubjectCase> {};

TEST_P(TextSubject, SoftwareTextsAreAboutComputing) {
    const SubjectCase& c = GetParam();
    EXPECT_EQ(DetectSubjectOfText(QString::fromUtf8(c.text), c.language), c.subject) << c.text;
}

constexpr int En = LanguageEnglish;
constexpr int De = LanguageGerman;
constexpr int Computing = SubjectFieldComputing;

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
        // Only English and German texts are classified.
        SubjectCase{LanguageFrench, "Le fichier config.json est sur le serveur.", 0},
        SubjectCase{En, "", 0}));

} // namespace
} // namespace wf::text_subject_test
