/*
 * Keeps the list of scenes that static objects in other files add to, and hands it out as a copy
 * sorted by name. It also holds the start folder and the one settings object a scene can have in
 * place. All of it sits in function-local statics, built on first use, so registering works
 * whatever order the files' static objects are initialised in.
 */
#include "scene_registry.h"

#include "foundation/settings/trans_settings.h"

#include <QDir>

#include <algorithm>

namespace wf::shots {

namespace {

std::vector<WindowScene>& scenes() {
    static std::vector<WindowScene> registered;
    return registered;
}

std::unique_ptr<TTransSettings>& sceneSettings() {
    static std::unique_ptr<TTransSettings> settings;
    return settings;
}

QString& startFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString StartFolder() {
    return startFolder().isEmpty() ? QDir::currentPath() : startFolder();
}

void SetStartFolder(const QString& folder) {
    startFolder() = folder;
}

TTransSettings& MakeSceneSettings() {
    FreeSceneSettings();
    sceneSettings() = std::make_unique<TTransSettings>();
    TransSettings = sceneSettings().get();
    return *TransSettings;
}

void FreeSceneSettings() {
    if (!sceneSettings()) return;
    // The global is cleared only while it still points here, so settings put in place by other
    // means stay.
    if (TransSettings == sceneSettings().get()) TransSettings = nullptr;
    sceneSettings().reset();
}

std::vector<WindowScene> RegisteredScenes() {
    std::vector<WindowScene> sorted = scenes();
    std::sort(sorted.begin(), sorted.end(),
              [](const WindowScene& a, const WindowScene& b) { return a.Name < b.Name; });
    return sorted;
}

WindowSceneRegistration::WindowSceneRegistration(const QString& name, const QString& description,
                                                 std::function<std::unique_ptr<QWidget>()> make) {
    scenes().push_back({name, description, std::move(make)});
}

} // namespace wf::shots
