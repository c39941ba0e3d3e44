// WrenfieldInstall: installs the tree that "cmake --install" staged.
//
//   WrenfieldInstall [--all-users] [--source DIR] [--prefix DIR]
//
// Without --source the staged tree is the one this program runs from (the folder above its bin folder).

#include "foundation/product/product_record.h"
#include "foundation/text/text_scanning.h"
#include "installation/installer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace wf;

// Copies the parsed options into TInstallOptions, makes one RunInstallation call with them and
// prints the report it returns. The exit status is 0 when the report's Ok is set and 1 otherwise,
// so a calling script can test it.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("WrenfieldInstall"));
    InstallAppConst();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Installs Wrenfield from a staged tree."));
    parser.addHelpOption();
    const QCommandLineOption allUsersOption(QStringLiteral("all-users"),
                                            QStringLiteral("Install for every user into /opt/wrenfield (as root)."));
    const QCommandLineOption sourceOption(QStringLiteral("source"),
                                          QStringLiteral("The staged tree (default: the one this program is in)."),
                                          QStringLiteral("folder"));
    const QCommandLineOption prefixOption(QStringLiteral("prefix"),
                                          QStringLiteral("The folder to install into (default: <XDG data folder>/wrenfield, "
                                                         "or /opt/wrenfield for all users)."),
                                          QStringLiteral("folder"));
    parser.addOption(allUsersOption);
    parser.addOption(sourceOption);
    parser.addOption(prefixOption);
    // process() ends the program itself on --help or an unknown option, so RunInstallation is
    // never reached with a command line the parser rejected.
    parser.process(application);

    TInstallOptions options;
    options.AllUsers = parser.isSet(allUsersOption);
    // The ".." is appended without a separator, so this relies on GetProgramFolder ending in one:
    // "/tmp/stage/bin/" becomes "/tmp/stage/bin/..", which cleanPath shortens to "/tmp/stage".
    options.SourceRoot =
        parser.isSet(sourceOption) ? parser.value(sourceOption) : QDir::cleanPath(GetProgramFolder() + QStringLiteral(".."));
    // Without --prefix the value is an empty string, which TInstallOptions defines as the default
    // root for the chosen AllUsers.
    options.TargetRoot = parser.value(prefixOption);

    const TInstallReport report = RunInstallation(options);
    // What was done is printed before Ok is looked at, because a failed run may already have
    // created entries or registered servers. Errors go to stderr, apart from this list on stdout.
    for (const QString& note : report.Notes) std::printf("%s\n", qPrintable(note));
    for (const QString& entry : report.DesktopEntries) std::printf("Desktop entry: %s\n", qPrintable(entry));
    for (const QString& server : report.ServersRegistered) std::printf("Registered: %s\n", qPrintable(server));
    for (const QString& error : report.Errors) std::fprintf(stderr, "WrenfieldInstall: %s\n", qPrintable(error));
    if (!report.Ok) return 1;
    std::printf("Installed %d files into %s (manifest %s)\n", report.FilesInstalled, qPrintable(report.TargetRoot),
                qPrintable(report.ManifestPath));
    return 0;
}
