// Scenes of the plug-in configuration program WrenfieldPlugIn.

#include "scene_registry.h"

#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "setup/plugin-config/plugin_config_window.h"
#include "program-ui/install_modules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace wf::shots::setup_plugin_config_scenes {
namespace {

// Two office suites, the first with the extension: stand-ins for their package managers in a folder
// of the tool's own.
QStringList sampleHosts() {
    // Static, because the host lines returned below point into this folder: it has to last until
    // the program ends, not just until the call returns.
    static QTemporaryDir folder;
    const QString with = folder.filePath(QStringLiteral("with/unopkg"));
    const QString without = folder.filePath(QStringLiteral("without/unopkg"));
    // Runs on the first call only, so the English and the German scene share the two scripts. A
    // script that cannot be opened ends the work early, and the host lines are returned all the
    // same.
    static const bool made = [&] {
        for (const auto& [path, listed] : {std::pair{with, true}, std::pair{without, false}}) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile script(path);
            if (!script.open(QIODevice::WriteOnly)) return false;
            script.write("#!/bin/sh\n");
            // For the first suite, the script prints an identifier line when its first argument is
            // "list". The closing "exit 0" makes both scripts report success whatever the test
            // before it gave.
            if (listed)
                script.write("[ \"$1\" = list ] && echo '  Identifier: "
                             "example.orbelianworks.wrenfield.OBWMarlowen'\n");
            script.write("exit 0\n");
            script.close();
            // A file made by QFile is not executable, and the script can be started as a program
            // only with this permission.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        return true;
    }();
    Q_UNUSED(made);
    return {QStringLiteral("LibreOffice 7.4=") + with, QStringLiteral("LibreOffice 24.2=") + without,
            QLatin1String(BrowserHostLine), QLatin1String(MailHostLine)};
}

std::unique_ptr<QWidget> pluginConfig(int language) {
    CreateInstallModules();
    // The window's constructor gets no language: it is stored under the product's key instead, so
    // this has to come before the window is made.
    RegWriteInteger(HKEY_CURRENT_USER, CurrentAppConst().ProductKey, QStringLiteral("ExtLang"), language);
    TPluginHostEnvironment environment;
    environment.HostList = sampleHosts();
    // The browsers' and the mail client's folders of the tool's own, empty: their plug-ins show as absent.
    static QTemporaryDir home;
    environment.Browsers.Home = home.path();
    // The path is only named here: no ".config" folder is created inside the home folder.
    environment.Browsers.ConfigHome = home.filePath(QStringLiteral(".config"));
    return std::make_unique<TfrmMainPlugins>(environment);
}

const WindowSceneRegistration
    english(QStringLiteral("plugin-config"),
            QStringLiteral("Plug-in configuration with two office suites, the browsers and the mail client (English)"),
            [] { return pluginConfig(LanguageEnglish); });
const WindowSceneRegistration german(QStringLiteral("plugin-config-de"),
                                     QStringLiteral("Plug-in configuration with two office suites, the browsers and the mail client (German)"),
                                     [] { return pluginConfig(LanguageGerman); });

} // namespace
} // namespace wf::shots::setup_plugin_config_scenes
