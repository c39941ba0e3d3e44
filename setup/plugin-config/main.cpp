// WrenfieldPlugIn: chooses the host programs that get the translation plug-in and the language of its
// dialogs.

#include "foundation/product/product_record.h"
#include "setup/plugin-config/plugin_config_window.h"
#include "program-ui/install_modules.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace wf;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The window carries the title ("Plug-In Configuration" in its caption).
    QCoreApplication::setApplicationName(QStringLiteral("WrenfieldPlugIn"));
    QGuiApplication::setDesktopFileName(QStringLiteral("WrenfieldPlugIn"));
    InstallAppConst();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Chooses the programs that get the Wrenfield plug-in."));
    parser.addHelpOption();
    parser.process(application);

    CreateInstallModules();
    int result = 0;
    {
        TfrmMainPlugins window;
        window.show();
        result = QApplication::exec();
    }
    FreeInstallModules();
    return result;
}
