// Scenes of the uninstaller WrenfieldUnInstall.

#include "scene_registry.h"

#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "program-ui/install_modules.h"
#include "setup/uninstall/uninstall_window.h"

#include <QTimer>

namespace wf::shots::setup_uninstall_scenes {
namespace {

std::unique_ptr<QWidget> uninstaller(int language, bool result) {
    CreateInstallModules();
    // The constructor takes no language, so the value is stored under the product's key before the
    // window is made.
    RegWriteInteger(HKEY_CURRENT_USER, CurrentAppConst().ProductKey, QStringLiteral("GUILang"), language);
    auto window = std::make_unique<TfrmMainDeinstall>();
    if (result) {
        // The result step of a removal that left a file behind (shown once the window has its language).
        TfrmMainDeinstall* shown = window.get();
        // A zero timer fires once events are processed again, which is after this function has
        // returned. The window is also the timer's context object, so the call is dropped if the
        // window is destroyed first. The result is filled in before the step moves on by one.
        QTimer::singleShot(0, shown, [shown] {
            TUninstallResult sample;
            sample.FolderPresent = true;
            // The path is only text for the list of failures: the scene removes nothing and needs
            // no such file.
            sample.Failures = {QStringLiteral("/home/user/.local/share/wrenfield/share/wrenfield/engdeu.sg")};
            shown->ShowResult(sample);
            shown->ShowStep(+1);
        });
    }
    return window;
}

const WindowSceneRegistration options(QStringLiteral("uninstall-options"),
                                      QStringLiteral("Uninstaller, step 1: the options (English)"),
                                      [] { return uninstaller(LanguageEnglish, false); });
const WindowSceneRegistration optionsGerman(QStringLiteral("uninstall-options-de"),
                                            QStringLiteral("Uninstaller, step 1: the options (German)"),
                                            [] { return uninstaller(LanguageGerman, false); });
const WindowSceneRegistration remaining(QStringLiteral("uninstall-result"),
                                        QStringLiteral("Uninstaller, step 2: a file remains (English)"),
                                        [] { return uninstaller(LanguageEnglish, true); });
const WindowSceneRegistration remainingGerman(QStringLiteral("uninstall-result-de"),
                                              QStringLiteral("Uninstaller, step 2: a file remains (German)"),
                                              [] { return uninstaller(LanguageGerman, true); });

} // namespace
} // namespace wf::shots::setup_uninstall_scenes
