// Scenes of the installation programs' ask dialog.

#include "scene_registry.h"

#include "foundation/language/language_table.h"
#include "setup/install_texts.h"
#include "setup/ui/ask_dialog_install.h"

namespace wf::shots::setup_ui_scenes {
namespace {

std::unique_ptr<QWidget> askInstall(int language, int textId, int kind) {
    // A font is chosen only while none has a name yet, so a scene rendered later keeps the one
    // already there.
    if (InstallFontName().isEmpty()) ChooseInstallFont();
    auto dialog = std::make_unique<TfrmAskDialogInstall>();
    // The language goes two ways: to the dialog through SetLanguage, and to GetInstallText for the
    // question, which Arrange receives as finished text.
    dialog->SetLanguage(language);
    dialog->Arrange(GetInstallText(language, textId), kind);
    return dialog;
}

// Only the function is stored at start-up; the dialog is made when the scene is rendered. A
// QWidget made during static initialisation would come before the QApplication it needs.
const WindowSceneRegistration yesNo(QStringLiteral("install-ask-yes-no"),
                                    QStringLiteral("Installation question with Yes and No (English)"),
                                    [] { return askInstall(LanguageEnglish, InstallTextCancelUninstall, AskInstallYesNo); });
const WindowSceneRegistration yesNoGerman(QStringLiteral("install-ask-yes-no-de"),
                                          QStringLiteral("Installation question with Yes and No (German)"),
                                          [] { return askInstall(LanguageGerman, InstallTextCancelUninstall, AskInstallYesNo); });
// Text 321 serves both languages of this question, so the English and the German picture differ
// only in the language passed.
const WindowSceneRegistration yesNoCancel(QStringLiteral("install-ask-yes-no-cancel"),
                                          QStringLiteral("Installation question with Yes, No and Cancel, wrapped (English)"),
                                          [] { return askInstall(LanguageEnglish, 321, AskInstallYesNoCancel); });
const WindowSceneRegistration yesNoCancelGerman(QStringLiteral("install-ask-yes-no-cancel-de"),
                                                QStringLiteral("Installation question with Yes, No and Cancel (German)"),
                                                [] { return askInstall(LanguageGerman, 321, AskInstallYesNoCancel); });

} // namespace
} // namespace wf::shots::setup_ui_scenes
