// Scenes of the updater WrenfieldUpdate.

#include "scene_registry.h"

#include "updater/update_command_line.h"
#include "updater/update_window.h"

namespace wf::shots::updater_scenes {
namespace {

std::unique_ptr<QWidget> midDownload(const QString& language) {
    // The language is passed as a command-line switch behind the program name, so en arrives as
    // /lang:en and takes the same route as a typed argument.
    auto window = std::make_unique<TfrmUpdate>(
        ParseUpdaterCommandLine({QStringLiteral("WrenfieldUpdate"), QStringLiteral("/lang:") + language}));
    // Put in its running state before progress is reported to it.
    window->ShowRunning(true);
    // Two updates of 2 MB and 1 MB, the first one half-way.
    window->UpdaterProgress(1024 * 1024, 3 * 1024 * 1024);
    return window;
}

// Constructed during static initialization; the window itself is not built until the lambda is
// called, and whoever calls it owns the result.
const WindowSceneRegistration updaterMidDownload(QStringLiteral("updater-mid-download"),
                                                 QStringLiteral("The updater downloading, a third done (English)"),
                                                 [] { return midDownload(QStringLiteral("en")); });
const WindowSceneRegistration updaterMidDownloadGerman(QStringLiteral("updater-mid-download-de"),
                                                       QStringLiteral("The updater downloading (German)"),
                                                       [] { return midDownload(QStringLiteral("de")); });

} // namespace
} // namespace wf::shots::updater_scenes
