/*
 * Checks that the captions of a living dialog change with the interface language, and that
 * changing the language after its destruction does no harm. The global TransSettings must be set
 * before the dialog is built, and it is reset at the end because the settings object belongs to
 * the test.
 */
#include "foundation/ui/ask_dialog.h"

#include "../settings_fixture.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace wf::ask_dialog_texts_test {
using wf::testing::SettingsTest;

TEST_F(SettingsTest, AskDialogTextsFollowTheInterfaceLanguage) {
    auto settings = started();
    settings->LoadForProgram(true);
    TransSettings = settings.get();
    {
        TfrmAskDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attention"));
        settings->SetGuiLanguage(LanguageGerman); // the dialog listens
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Achtung"));
        EXPECT_EQ(dialog.chbNiePokazuj->text(), QStringLiteral("Diese Meldung nicht mehr anzeigen"));
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Ja"));
            dialog.btnTak->click();
        });
        EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Frage?"), 1, 0, false, false), 6);
        // Kind 4 does not block, so its caption can be read right after the call, without a timer.
        dialog.Ask(nullptr, QStringLiteral("Übersetzung läuft"), 4, 0, false, false);
        EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("Ab&brechen"));
        dialog.HideQuestion();
    }
    settings->SetGuiLanguage(LanguageEnglish); // the dialog is gone: its listener does nothing
    TransSettings = nullptr;
}

} // namespace wf::ask_dialog_texts_test
