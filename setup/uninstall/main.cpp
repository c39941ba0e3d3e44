// WrenfieldUnInstall: removes the installation of the product, and the user's dictionaries when asked.
//
//   WrenfieldUnInstall [/doit]
//
// A running program's file can be deleted here, so the program runs from where it lies; "/doit" (the
// switch of a run from a temporary copy) is accepted and changes nothing.

#include "foundation/product/app_functions.h"
#include "foundation/product/product_record.h"
#include "program-ui/install_modules.h"
#include "setup/uninstall/uninstall_window.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace wf;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("WrenfieldUnInstall"));
    QGuiApplication::setDesktopFileName(QStringLiteral("WrenfieldUnInstall"));
    InstallAppConst();

    QCommandLineParser parser;
    parser.setApplicationDescription(AppFunctions().GetProductTitle(CurrentAppConst().DefaultGuiLanguage) +
                                     QStringLiteral(" Uninstall"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("/doit"),
                                 QStringLiteral("Accepted for compatibility; no effect."),
                                 QStringLiteral("[/doit]"));
    parser.process(application);

    CreateInstallModules();
    int result = 0;
    {
        TfrmMainDeinstall window;
        window.show();
        result = QApplication::exec();
    }
    FreeInstallModules();
    return result;
}
