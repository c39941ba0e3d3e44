// WrenfieldExt, the plug-in server: the program over the windows of plugin-server/ui.
//
//   WrenfieldExt [/regserver | /unregserver] [--data DIR]
//
// Its clients start it unseen when nobody answers on the automation socket. "/regserver" writes the
// registration record through which they find it and ends, "/unregserver" removes it and ends; neither
// makes a window or opens a dictionary. Otherwise the server runs without a visible window until it has
// not been used for a while (--grace-ms, 10 s by default) or is sent SIGTERM.

#include "plugin-server/ui/ext_server_program.h"
#include "platform/heap_pages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    wf::PreferLargeHeapPages();
    // The registration switches come first: no application object, no window, no dictionary.
    const QStringList arguments = argumentList(argc, argv);
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const wf::TExtRegistrationOutcome registration =
        wf::HandleExtRegistration(arguments.mid(1), program.isEmpty() ? arguments.value(0) : program);
    if (registration.Handled) {
        std::fprintf(registration.ExitCode == 0 ? stdout : stderr, "%s\n", qPrintable(registration.Message));
        return registration.ExitCode;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WrenfieldExt"));
    QApplication::setDesktopFileName(QStringLiteral("WrenfieldExt"));
    // Closing a dialog never ends the server: only its lifetime does.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plug-in server of the translator."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the dictionaries."),
                                        QStringLiteral("folder"));
    QCommandLineOption graceOption(QStringLiteral("grace-ms"),
                                   QStringLiteral("How long to stay after the last client has gone (ms)."),
                                   QStringLiteral("ms"));
    QCommandLineOption socketOption(QStringLiteral("socket"), QStringLiteral("The socket to listen on."),
                                    QStringLiteral("path"));
    socketOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({dataOption, graceOption, socketOption});
    parser.addPositionalArgument(QStringLiteral("switch"), QStringLiteral("/regserver or /unregserver."),
                                 QStringLiteral("[/regserver|/unregserver]"));
    // Arguments a starter adds on other systems are ignored.
    parser.parse(QApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);

    wf::TExtServerOptions options;
    options.DataFolder = parser.value(dataOption);
    options.SocketPath = parser.value(socketOption);
    if (parser.isSet(graceOption)) {
        bool ok = false;
        const int grace = parser.value(graceOption).toInt(&ok);
        if (!ok || grace < 0) {
            std::fprintf(stderr, "WrenfieldExt: --grace-ms needs a number of milliseconds\n");
            return 2;
        }
        options.GraceMs = grace;
    }
    return wf::RunExtServer(options);
}
