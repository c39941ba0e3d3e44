// Scenes of the plug-in server WrenfieldExt: the pair dialog and the progress and wait notices, in English
// and German. The settings object is made afresh for each scene over the tool's empty in-memory store.

#include "scene_registry.h"

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "plugin-server/ui/translation_pair_dialog.h"

#include <QProgressBar>

namespace wf::shots::plugin_server_ui_scenes {
namespace {

// Settings of the plug-in server, the scene's own (the tool frees them once the scene's window has gone).
void pluginSettings(int language) {
    MakeSceneSettings();
    InstallAppConst();
    TransSettings->SetDefaults(ProgramModePlugin, {});
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(language);
}

std::unique_ptr<QWidget> pairDialog(int language) {
    pluginSettings(language);
    TransSettings->TranslationPairTrans = PairEnglishGerman;
    auto dialog = std::make_unique<TfrmTranslationPairDialog>();
    dialog->Fill();
    return dialog;
}

// The ask dialog as the dispatcher shows it: text 143 with the progress bar and Abort, a third done;
// or text 134 alone.
std::unique_ptr<QWidget> notice(int language, bool progress) {
    pluginSettings(language);
    auto dialog = std::make_unique<TfrmAskDialog>();
    const TGuiText text = progress ? TGuiText::Translating : TGuiText::PleaseWait;
    dialog->Ask(nullptr, GetGuiText(language, text), progress ? AskKindAbort : AskKindWait, AskAlignCentre, false,
                progress);
    dialog->hide();
    if (progress) {
        dialog->SetProgressRange(nullptr, 0, 30, 0);
        dialog->SetProgressPosition(nullptr, 0, 0, 10);
    }
    return dialog;
}

const WindowSceneRegistration pairEnglish(QStringLiteral("ext-pair-dialog"),
                                          QStringLiteral("Plug-in server: the pair dialog (English)"),
                                          [] { return pairDialog(LanguageEnglish); });
const WindowSceneRegistration pairGerman(QStringLiteral("ext-pair-dialog-de"),
                                         QStringLiteral("Plug-in server: the pair dialog (German)"),
                                         [] { return pairDialog(LanguageGerman); });
const WindowSceneRegistration progressEnglish(QStringLiteral("ext-progress"),
                                              QStringLiteral("Plug-in server: translation in progress (English)"),
                                              [] { return notice(LanguageEnglish, true); });
const WindowSceneRegistration progressGerman(QStringLiteral("ext-progress-de"),
                                             QStringLiteral("Plug-in server: translation in progress (German)"),
                                             [] { return notice(LanguageGerman, true); });
const WindowSceneRegistration waitEnglish(QStringLiteral("ext-wait"),
                                          QStringLiteral("Plug-in server: please wait (English)"),
                                          [] { return notice(LanguageEnglish, false); });

} // namespace
} // namespace wf::shots::plugin_server_ui_scenes
