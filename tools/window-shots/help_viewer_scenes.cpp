// Scenes of the help viewer every program opens at a window's help context.

#include "scene_registry.h"

#include "help/help_viewer.h"

namespace wf::shots::help_viewer_scenes {
namespace {

// Builds one scene for each interface language: the two-letter code picks the help set compiled
// into the Qt resources, so "de" opens :/help/trans_de/index.html. The registrations below only
// store lambdas while the program starts up; a viewer is made when the tool runs its scene, and
// the caller owns and shows it.
std::unique_ptr<QWidget> mainWindowPage(const QString& code) {
    auto viewer = std::make_unique<THelpViewer>();
    viewer->ShowTopic(QStringLiteral(":/help/trans_%1/index.html").arg(code), 1000);
    return viewer;
}

const WindowSceneRegistration helpMainWindow(QStringLiteral("help-main-window"),
                                             QStringLiteral("The help viewer on the translator window's page (English)"),
                                             [] { return mainWindowPage(QStringLiteral("en")); });
const WindowSceneRegistration helpMainWindowGerman(QStringLiteral("help-main-window-de"),
                                                   QStringLiteral("The help viewer on the translator window's page (German)"),
                                                   [] { return mainWindowPage(QStringLiteral("de")); });

} // namespace
} // namespace wf::shots::help_viewer_scenes
