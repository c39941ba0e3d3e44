// WrenfieldUpdate: checks for updates of the product, downloads and starts them.
//
//   WrenfieldUpdate [/lang:CODE] [/s] [/showres]
//
// Without "/s" the window shows and waits for the user; with it the check runs at once without a window,
// asking only when updates were found ("/showres": telling also when none were).

#include "foundation/product/product_record.h"
#include "updater/update_command_line.h"
#include "updater/update_window.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace wf;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("WrenfieldUpdate"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2")
                                                .arg(ThisBuildAppConst().VersionMajor)
                                                .arg(ThisBuildAppConst().VersionMinor));
    InstallAppConst();

    QCommandLineParser parser;
    AddUpdaterOptions(parser);
    parser.parse(QCoreApplication::arguments()); // arguments it does not know are ignored
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

    // The program ends when its window closes, also when the window was never shown (a silent run).
    QApplication::setQuitOnLastWindowClosed(false);
    TfrmUpdate window(ReadUpdaterCommandLine(parser));
    QObject::connect(&window, &TfrmUpdate::Finished, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    window.Start();
    return QApplication::exec();
}
